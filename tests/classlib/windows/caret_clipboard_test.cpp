// The caret on the composed image (show and hide nesting, blinking on the application clock,
// moves) and the clipboard's text and bitmaps.
#include <gtest/gtest.h>

#include "classlib/backend/caret.h"
#include "classlib/backend/clock.h"
#include "classlib/controls/clipbrd.h"
#include "classlib/controls/extctrls.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::FormHost;
using testing::PixelIs;

// Checks the caret by reading pixels: it is drawn black over a white 120 by 60 panel, and its
// blinking is stepped with AdvanceTime instead of waited for. SetUp builds the form and the panel,
// and the tests create the caret on that panel. A separate test, which needs no form, puts text
// and then a bitmap on the clipboard and reads them back.
class Caret : public testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FHost = std::make_unique<FormHost>(200, 100);
    FPanel = new TPanel(FHost->Form());
    FPanel->SetParent(FHost->Form());
    FPanel->SetBounds(20, 10, 120, 60);
    FPanel->SetBevelOuter(bvNone);
    FPanel->SetColor(clWhite);
  }
  // Goes backwards through SetUp. FPanel is left alone because the form owns it and a test may
  // already have deleted it.
  void TearDown() override {
    DestroyCaret();
    FHost.reset();
    AppFixture::TearDown();
  }
  ::testing::AssertionResult CaretAt(int x, int y, bool drawn) {
    return PixelIs(*FHost, FPanel, x, y, drawn ? clBlack : clWhite);
  }
  std::unique_ptr<FormHost> FHost;
  TPanel* FPanel = nullptr;
};

TEST_F(Caret, ShowsBlinksMovesAndHides) {
  ASSERT_TRUE(CreateCaret(FPanel->Handle(), CARET_SOLID, 2, 14));
  EXPECT_TRUE(CaretAt(0, 0, false));  // created hidden
  ASSERT_TRUE(SetCaretPos(30, 5));
  ASSERT_TRUE(ShowCaret(FPanel->Handle()));
  EXPECT_TRUE(CaretAt(30, 5, true));
  // Two wide and 14 high from (30, 5) covers x 30 to 31 and y 5 to 18; the next two checks lie
  // just outside.
  EXPECT_TRUE(CaretAt(31, 18, true));
  EXPECT_TRUE(CaretAt(32, 5, false));
  EXPECT_TRUE(CaretAt(30, 19, false));
  AdvanceTime(static_cast<int>(GetCaretBlinkTime()));
  EXPECT_TRUE(CaretAt(30, 5, false));
  AdvanceTime(static_cast<int>(GetCaretBlinkTime()));
  EXPECT_TRUE(CaretAt(30, 5, true));
  // A third blink period turns the caret off again, so black at the new place can only come from
  // the move.
  AdvanceTime(static_cast<int>(GetCaretBlinkTime()));
  SetCaretPos(50, 5);  // a move shows the caret at once
  EXPECT_TRUE(CaretAt(50, 5, true));
  EXPECT_TRUE(CaretAt(30, 5, false));
  TPoint pos;
  ASSERT_TRUE(GetCaretPos(pos));
  EXPECT_EQ(pos, (TPoint{50, 5}));
  HideCaret(0);
  HideCaret(0);
  ShowCaret(0);
  EXPECT_TRUE(CaretAt(50, 5, false));  // hides nest
  ShowCaret(0);
  EXPECT_TRUE(CaretAt(50, 5, true));
  EXPECT_FALSE(ShowCaret(FHost->Form()->Handle()));  // not the owner
  SetCaretPos(118, 55);  // clipped to the owner's client area
  // Rows 55 to 68 of the caret run past the panel's last row 59, while columns 118 and 119 just
  // fit; column 120 belongs to the form.
  EXPECT_TRUE(CaretAt(119, 59, true));
  EXPECT_TRUE(PixelIs(*FHost, FPanel, 120, 59, clBtnFace));
}

TEST_F(Caret, DiesWithItsWindow) {
  ASSERT_TRUE(CreateCaret(FPanel->Handle(), CARET_SOLID, 1, 10));
  ShowCaret(0);
  EXPECT_EQ(CaretState().Owner, FPanel->Handle());
  delete FPanel;
  EXPECT_EQ(CaretState().Owner, 0);
  EXPECT_FALSE(SetCaretPos(1, 1));
}

TEST(ClipboardData, HoldsTextOrABitmap) {
  TClipboard* c = Clipboard();
  c->Clear();
  EXPECT_FALSE(c->HasFormat(CF_TEXT));
  c->SetAsText("U = 230 V");
  EXPECT_TRUE(c->HasText());
  EXPECT_EQ(c->AsText(), "U = 230 V");
  TBitmap picture(3, 2);
  picture.Canvas()->SetPixels(2, 1, clRed);
  c->Assign(&picture);
  EXPECT_FALSE(c->HasFormat(CF_TEXT));  // each put replaces the clipboard's content
  EXPECT_TRUE(c->HasFormat(CF_BITMAP));
  TBitmap copy;
  ASSERT_TRUE(c->AssignTo(&copy));
  EXPECT_EQ(copy.Width(), 3);
  EXPECT_EQ(copy.Canvas()->Pixels(2, 1), ColorToRGB(clRed));
  c->Clear();
  // With nothing to hand over, AssignTo fails and leaves the target bitmap as it was.
  EXPECT_FALSE(c->AssignTo(&copy));
  EXPECT_EQ(copy.Width(), 3);
}

}  // namespace
}  // namespace korvan
