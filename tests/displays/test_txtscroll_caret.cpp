// The text scroller's caret shape, shared and counted, and its single system caret: sizes and
// offsets in the cell, linking with the focus, the blink time and the far position.

#include "classlib/backend/caret.h"
#include "tests/displays/txtscroll_fixture.h"

namespace korvan::test {
namespace {

TEST_F(ScrollerTest, ShapesFitTheCellAndAlignInIt) {
  TtsSingleCaret s(nullptr);
  s.SetCellHeight(16);
  s.SetCellWidth(8);
  TtsCaret* c = s.CaretType();
  EXPECT_EQ(c->Shape(), csVertLine);
  EXPECT_EQ(c->CaretHeight(), 16);
  EXPECT_EQ(c->CaretWidth(), 2);
  EXPECT_EQ(s.Offset(), (TPoint{0, 0}));
  c->SetShape(csHalfBlock);
  EXPECT_EQ(c->CaretHeight(), 8);
  EXPECT_EQ(c->CaretWidth(), 8);
  EXPECT_EQ(s.Offset(), (TPoint{0, 8}));
  c->SetShape(csHorzLine);
  EXPECT_EQ(c->CaretHeight(), 2);
  EXPECT_EQ(s.Offset(), (TPoint{0, 14}));
  c->SetShape(csVertLine);
  EXPECT_EQ(c->CaretWidth(), 2);
  EXPECT_EQ(c->CaretHeight(), 16);
  EXPECT_EQ(s.Offset(), (TPoint{0, 0}));
  c->SetShape(csBlock);
  EXPECT_EQ(c->CaretWidth(), 8);
  c->SetShape(csCustom);
  c->SetCaretWidth(4);
  c->SetCaretHeight(0);  // ignored
  EXPECT_EQ(c->CaretHeight(), 16);
  c->SetAlign(caCenter);
  EXPECT_EQ(s.Offset(), (TPoint{2, 0}));
  c->SetAlign(caRight);
  EXPECT_EQ(s.Offset(), (TPoint{4, 0}));
  TBitmap b(5, 9);
  c->SetBitmap(&b);
  c->SetBitmapHotSpotX(1);
  c->SetShape(csBitmap);
  EXPECT_EQ(c->CaretWidth(), 5);
  EXPECT_EQ(c->CaretHeight(), 9);
  EXPECT_EQ(s.Offset(), (TPoint{3 - 1, 3}));  // right-aligned, less the hot spot
}

TEST_F(ScrollerTest, ACaretShapeLivesWhileItHasUsers) {
  auto* shared = (new TtsCaret)->Register();
  {
    TtsSingleCaret a(nullptr), b(nullptr);
    a.SetCaretType(shared);
    b.SetCaretType(shared);
    EXPECT_EQ(shared->Users(), 3);
    shared->SetShape(csBlock);
    EXPECT_EQ(shared->CaretWidth(), 10);  // refitted to the 10 x 10 cell
  }
  EXPECT_EQ(shared->Users(), 1);
  shared->Deregister();  // the last user frees it
}

TEST_F(ScrollerTest, TheSystemCaretFollowsTheFocusAndKeepsTheBlinkTime) {
  auto* t = Make(400, 240, bsNone, ssNone);
  Fill(t, 5);
  Host->Process();
  TCaretState s = CaretState();
  EXPECT_EQ(s.Owner, t->Handle());
  EXPECT_EQ(s.Rect, Bounds(0, 0, 2, t->GetRowHeight()));
  const UINT blink = GetCaretBlinkTime();
  t->Caret()->SetBlinkTime(blink + 100);
  EXPECT_EQ(GetCaretBlinkTime(), blink + 100);
  t->Caret()->SetIsGray(true);
  EXPECT_EQ(CaretState().Shape, CARET_GRAY);
  t->SetCaretPosition(2, 3);
  EXPECT_EQ(CaretState().Rect.Left, 3 * 8);
  EXPECT_EQ(CaretState().Rect.Top, 2 * 15);
  // A negative position sends the caret far away without destroying it.
  t->SingleCaret()->SetPos({-1, 5});
  EXPECT_EQ(CaretState().Owner, t->Handle());
  EXPECT_EQ(CaretState().Rect.Left, TtsSingleCaret::kFar);
  // Losing the focus destroys the caret and gives the blink time back.
  auto* other = Host->Place<TTextScroller>(0, 250, 100, 40);
  other->SetFocus();
  Host->Process();
  EXPECT_FALSE(t->SingleCaret()->Linked());
  EXPECT_EQ(GetCaretBlinkTime(), blink);
  EXPECT_EQ(CaretState().Owner, other->Handle());
}

TEST_F(ScrollerTest, OverwriteModeShowsTheBitmapCaretAndRestoresTheShape) {
  auto* t = Make(400, 240, bsNone, ssNone);
  Fill(t, 5);
  t->Caret()->SetShape(csHalfBlock);
  t->SetShowCaret(false);
  t->SetOverWrite(true);
  EXPECT_TRUE(t->ShowCaret());
  EXPECT_EQ(t->Caret()->Shape(), csBitmap);
  EXPECT_EQ(t->Caret()->CaretWidth(), t->GetColumnWidth() + 2);
  EXPECT_EQ(t->Caret()->CaretHeight(), t->GetRowHeight());
  EXPECT_EQ(t->Caret()->BitmapHotSpotX(), 1);
  EXPECT_EQ(t->Caret()->BitmapHotSpotY(), 0);  // font size 10
  EXPECT_EQ(CaretState().Rect.Width(), t->GetColumnWidth() + 2);
  // White background: the overwrite caret is drawn in $808000.
  EXPECT_EQ(ColorToRGB(t->Caret()->Bitmap()->Canvas()->Pixels(1, 1)), 0x808000u);
  t->SetOverWrite(false);
  EXPECT_EQ(t->Caret()->Shape(), csHalfBlock);
  EXPECT_FALSE(t->ShowCaret());
  t->SetFontSize(8);
  t->SetOverWrite(true);
  EXPECT_EQ(t->Caret()->BitmapHotSpotY(), -2);
}

}  // namespace
}  // namespace korvan::test
