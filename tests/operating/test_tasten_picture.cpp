/*
 * Places picture buttons and slide switches on a hosted form, drives them by setters, clicks and
 * timer ticks, and reads the result back from pixels, rectangles and properties. Pixel checks
 * count one colour inside a rectangle the control itself reports, so they depend on the default
 * colours and on the sizes the controls are placed with. Where a test calls Host->Process()
 * between a setter and a check, the pending paint has to run first, since painting also settles
 * things such as fitted font sizes. The round trips save the whole form once and then compare the
 * controls by name.
 */
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using Log = std::vector<std::string>;

class PictureTest : public OperatingTest {
 protected:
  void SetUp() override {
    OperatingTest::SetUp();
    MakeHost(460, 260);
    Host->Form()->SetName("Host");
  }
  TPictButton* Pict(const std::string& Name, int Left, int W = 100, int H = 100) {
    auto* b = Place<TPictButton>(Name, Left, 10, W, H);
    b->OnDown = [this, Name](TObject*) { Events.push_back(Name + ".OnDown"); };
    b->OnUp = [this, Name](TObject*) { Events.push_back(Name + ".OnUp"); };
    b->onClick = [this, Name](TObject*) { Events.push_back(Name + ".onClick"); };
    return b;
  }
  // Clicks the middle of the control in its own coordinates. The clock moves on first so that
  // repeated clicks stay single ones.
  void ClickOn(TControl* C) {
    AdvanceTime(1000);
    Host->Click(C, C->Width() / 2, C->Height() / 2);
  }
  // Pixels of a row rectangle in a font colour.
  static int TextPixels(TPictButton* B, int Row, TColor Colour) {
    // With default colours, row 0 is drawn in aqua, row 1 in lime and row 2 in red.
    return CountOf(B, B->RowRect(Row), Colour);
  }
  Log Events;
};

TEST_F(PictureTest, CircleFaceLayout) {
  TPictButton* b = Pict("A", 10, 200, 100);
  b->SetShape(sstCircle);
  b->SetPictStyle(TPictStyle::threeRow);
  Host->Process();
  EXPECT_EQ(b->DrawingArea(), TRect(6, 6, 194, 94));
  // The logical height is fixed at 1000 to -1000 with y pointing up, and the width follows the
  // shape of the drawing area: 1000 * 188 / 88 gives 2136.
  EXPECT_EQ(b->LogicalWindow(), TRect(-2136, 1000, 2136, -1000));
  // The circle reaches (55, 6)-(144, 94); outside it the frame background shows.
  EXPECT_EQ(SurfacePixel(b, 100, 50) != ColorToRGB(clBtnFace), true);
  EXPECT_EQ(SurfacePixel(b, 52, 50), ColorToRGB(clBtnFace));
  EXPECT_EQ(SurfacePixel(b, 147, 50), ColorToRGB(clBtnFace));
  // A circle carries one row only.
  EXPECT_EQ(b->PictStyle(), TPictStyle::oneRow);
  int x, y;
  // The text row starts just inside the circle: (-700, 700) is about 990 from the centre, against
  // a radius of 1000.
  b->ScalePnt(-700, 700, x, y);
  EXPECT_EQ(b->RowRect(0).TopLeft(), TPoint(x, y));
}

TEST_F(PictureTest, RoundRectFaceAndOpenSide) {
  TPictButton* b = Pict("A", 10);
  EXPECT_EQ(b->RowRect(0), TRect(10, 10, 89, 89));
  EXPECT_EQ(SurfacePixel(b, 50, 6), ColorToRGB(clWhite));  // the face outline
  TPictButton* r = Pict("R", 150);
  r->SetShape(sstRectangle);
  r->SetBordLeft(false);
  Host->Process();
  // The face reaches a quarter of the shorter side beyond the open left edge, over the frame.
  EXPECT_EQ(SurfacePixel(r, 1, 50), ColorToRGB(clBlack));
  EXPECT_NE(SurfacePixel(b, 1, 50), ColorToRGB(clBlack));
}

TEST_F(PictureTest, NoShapeOnButtonFace) {
  TPictButton* b = Pict("A", 10);
  b->SetColBack(clBtnFace);
  Host->Process();
  // The strip is 4 columns by 88 rows and must be face colour throughout, which proves that no
  // outline is drawn. Only the text remains.
  EXPECT_EQ(CountOf(b, TRect(6, 6, 10, 94), clBtnFace), 4 * 88);
  EXPECT_GT(TextPixels(b, 0, clAqua), 0);
}

TEST_F(PictureTest, TextWritersFollowTheStyle) {
  TPictButton* b = Pict("A", 10);
  b->SetText1("other");
  // A writer whose row the current style does not show is ignored, so the default text stays. The
  // Picture style does the same to the first row below.
  EXPECT_EQ(b->Text1().str(), "Ein");  // a one-row face has no second row
  b->SetPictStyle(TPictStyle::Picture);
  Host->Process();
  b->SetText("gone");
  EXPECT_EQ(b->Text().str(), "Aus");
  b->SetPictStyle(TPictStyle::threeRow);
  Host->Process();
  b->SetText2(std::string(30, 'x'));
  // Texts are cut at 20 characters, here from 30.
  EXPECT_EQ(b->Text2().str(), std::string(20, 'x'));
  EXPECT_GT(TextPixels(b, 1, clLime), 0);
  EXPECT_GT(TextPixels(b, 2, clRed), 0);
  // Before the first paint every row takes its text.
  auto* fresh = new TPictButton(Host->Form());
  fresh->SetText1("early");
  EXPECT_EQ(fresh->Text1().str(), "early");
  delete fresh;
}

TEST_F(PictureTest, FittedSizesAreKeptWithoutARepaint) {
  TPictButton* b = Pict("A", 10);
  b->SetPictStyle(TPictStyle::twoRow);
  int paints = 0;
  b->OnRepaint = [&](TObject*) { ++paints; };
  b->Invalidate();
  Host->Process();
  // Painting fits the font sizes, and a font change normally asks for a repaint. The second pass
  // would run that paint, so a count of 1 shows that the fitting does not trigger itself.
  Host->Process();
  EXPECT_EQ(paints, 1);
  const int fitted = b->Font()->Size();
  // Differing from a default font proves that the paint really did change the sizes.
  EXPECT_NE(fitted, TFont().Size());
  EXPECT_NE(b->Font1()->Size(), TFont().Size());
  // A change from outside does repaint.
  b->Font()->SetColor(clYellow);
  Host->Process();
  EXPECT_EQ(paints, 2);
}

TEST_F(PictureTest, BlinkHidesTheTexts) {
  TPictButton* b = Pict("A", 10);
  const int shown = TextPixels(b, 0, clAqua);
  ASSERT_GT(shown, 0);
  b->SetBlinkOn(true);
  EXPECT_EQ(TextPixels(b, 0, clAqua), 0);  // at once
  bool sawShown = false, sawHidden = false;
  // The test does not fix the blink period; it only asks that both phases turn up within 21 ticks.
  for (int tick = 0; tick < 21; ++tick) {
    Ticks(1);
    const bool visible = TextPixels(b, 0, clAqua) > 0;
    (visible ? sawShown : sawHidden) = true;
  }
  EXPECT_TRUE(sawShown && sawHidden);
  EXPECT_EQ(SurfacePixel(b, 50, 6), ColorToRGB(clWhite));  // the shape stays
  b->SetBlinkOn(false);
  // The exact count from before has to return, so switching off during a hidden phase must not
  // leave the texts missing.
  EXPECT_EQ(TextPixels(b, 0, clAqua), shown);
}

TEST_F(PictureTest, PushPullKeysInAGroup) {
  TPictButton* a = Pict("A", 10);
  TPictButton* b = Pict("B", 120);
  for (TPictButton* k : {a, b}) {
    k->SetButtonStyle(tsPushPull);
    k->SetGroupIndex(3);
  }
  ClickOn(a);
  EXPECT_TRUE(a->Down());
  ClickOn(b);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  ClickOn(b);  // the down member stays down
  EXPECT_TRUE(b->Down());
  // Setting the state from code releases the other member of the group just as a click does.
  a->SetDown(true);
  EXPECT_FALSE(b->Down());
  // Group numbers are capped at 255.
  a->SetGroupIndex(999);
  EXPECT_EQ(a->GroupIndex(), 255);
}

TEST_F(PictureTest, PictureStyleStretchesTheSymbol) {
  TPictButton* b = Pict("A", 10);
  TBitmap sym;
  sym.SetSize(4, 4);
  sym.Canvas()->Brush()->SetColor(clFuchsia);
  sym.Canvas()->FillRect(TRect(0, 0, 4, 4));
  b->SetSymbol(&sym);
  b->SetPictStyle(TPictStyle::Picture);
  Host->Process();
  // Every pixel of the row rectangle has to be fuchsia, so the 4 by 4 symbol is stretched over it
  // and not merely centred.
  EXPECT_EQ(CountOf(b, b->RowRect(0), clFuchsia), b->RowRect(0).Width() * b->RowRect(0).Height());
}

class SlideSwitchTest : public OperatingTest {
 protected:
  void SetUp() override {
    OperatingTest::SetUp();
    MakeHost(300, 120);
    Host->Form()->SetName("Host");
  }
  // The half above the middle. For a slot from 6 to 59 and a half height of 26 it covers rows 6 to
  // 32, while Lower() covers 32 to 58, so the two share the middle row.
  static TRect Upper(TSlideButton* S) {
    TRect r = S->SlotRect();
    r.Bottom -= S->HalfHeight();
    return r;
  }
  static TRect Lower(TSlideButton* S) {
    TRect r = S->SlotRect();
    r.Top += S->HalfHeight();
    return r;
  }
};

TEST_F(SlideSwitchTest, EachPressMovesTheKnob) {
  auto* s = Place<TSlideButton>("S", 10, 10, 40, 65);
  int changes = 0;
  s->KeyChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(s->SlotRect(), TRect(6, 6, 34, 59));
  EXPECT_EQ(s->HalfHeight(), 26);
  // "ON" on red above, the knob below.
  EXPECT_GT(CountOf(s, Upper(s), clRed), 0);
  EXPECT_GT(CountOf(s, Upper(s), clLime), 0);
  EXPECT_EQ(CountOf(s, Lower(s), clRed), 0);
  // The place of the press does not matter. This click and the right click below hit the same
  // point, yet move the knob in opposite directions, each raising KeyChange once.
  Host->Click(s, 20, 30);
  EXPECT_EQ(s->Position(), swPos1);
  EXPECT_EQ(changes, 1);
  EXPECT_GT(CountOf(s, Lower(s), clBlue), 0);
  EXPECT_GT(CountOf(s, Lower(s), clYellow), 0);
  EXPECT_EQ(CountOf(s, Upper(s), clRed), 0);
  AdvanceTime(1000);
  Host->Click(s, 20, 30, mbRight);
  EXPECT_EQ(s->Position(), swPos2);
  EXPECT_EQ(changes, 2);
}

TEST_F(SlideSwitchTest, EmptyLabelIsOnlyItsColour) {
  auto* s = Place<TSlideButton>("S", 10, 10, 40, 65);
  // Label texts go by their place: TextPos2 is the one uncovered in the lower half at swPos1.
  // Bitmaps are numbered by position instead, as the bitmap test shows.
  s->SetTextPos2("");
  s->SetPosition(swPos1);
  TRect l = Lower(s);
  l.Top += 2;  // the knob's lower edge lies on the first rows
  // With the two knob rows left out, 28 columns by 25 rows must all be blue, 700 pixels.
  EXPECT_EQ(CountOf(s, l, clBlue), l.Width() * l.Height());
  s->SetTextPos1(std::string(40, 'y'));
  // Labels are cut at 32 characters, here from 40.
  EXPECT_EQ(s->TextPos1().str().size(), 32u);
}

TEST_F(SlideSwitchTest, BitmapsNamedAfterThePosition) {
  auto* s = Place<TSlideButton>("S", 10, 10, 40, 65);
  TBitmap one, two;
  for (auto [bmp, col] : {std::pair{&one, clFuchsia}, std::pair{&two, clTeal}}) {
    bmp->SetSize(3, 3);
    bmp->Canvas()->Brush()->SetColor(col);
    bmp->Canvas()->FillRect(TRect(0, 0, 3, 3));
  }
  s->SetBmpPos1(&one);
  s->SetBmpPos2(&two);
  s->SetBmpEnable(true);
  Host->Process();
  EXPECT_GT(CountOf(s, Upper(s), clTeal), 0);  // swPos2 shows BmpPos2
  s->SetPosition(swPos1);
  EXPECT_GT(CountOf(s, Lower(s), clFuchsia), 0);
}

TEST_F(SlideSwitchTest, RoundTripAndPicture) {
  auto* s1 = Place<TSlideButton>("S1", 10, 10, 40, 65);
  auto* s2 = Place<TSlideButton>("S2", 60, 10, 40, 65);
  s2->SetPosition(swPos1);
  s2->SetColButton(clSilver);
  s2->SetTextPos2("AUS");
  auto* s3 = Place<TSlideButton>("S3", 110, 10, 50, 90);
  s3->SetColorOn(clGreen);
  s3->SetColTextPos1(clWhite);
  s3->SetFontAutom(false);
  Host->Process();
  korvan::testing::DumpImage(Host->Image(), "slide-switches");
  TForm target(nullptr);
  // The call names s1, but the whole form is saved, so the other switches are looked up by name in
  // the target.
  ASSERT_TRUE(RoundTrip(Host->Form(), s1, &target));
  for (TSlideButton* s : {s1, s2, s3}) {
    auto* copy = dynamic_cast<TSlideButton*>(target.FindComponent(s->Name()));
    ASSERT_TRUE(copy);
    ExpectSameLeafProperties(s, copy, TSlideButton::StaticProps());
  }
}

TEST_F(PictureTest, RoundTripAndPicture) {
  const TShapeTypeT shapes[] = {sstRectangle, sstSquare, sstRoundRect, sstRoundSquare, sstCircle};
  TPictButton* keys[5];
  for (int i = 0; i < 5; ++i) {
    // Buttons 84 wide at a step of 88 leave gaps of 4. The last runs from 362 to 446, inside the
    // 460 wide host.
    keys[i] = Place<TPictButton>("P" + std::to_string(i), 10 + 88 * i, 10, 84, 60);
    keys[i]->SetShape(shapes[i]);
  }
  keys[0]->SetPictStyle(TPictStyle::twoRow);
  keys[1]->SetPictStyle(TPictStyle::threeRow);
  keys[2]->SetColBack(clNavy);
  keys[2]->SetText("Start");
  keys[3]->SetColBack(clBtnFace);
  keys[3]->Font()->SetColor(clBlack);
  keys[4]->SetColBack(clMaroon);
  keys[4]->SetButtonStyle(tsPushPull);
  keys[4]->SetDown(true);
  Host->Process();
  korvan::testing::DumpImage(Host->Image(), "picture-buttons");
  TForm target(nullptr);
  ASSERT_TRUE(RoundTrip(Host->Form(), keys[0], &target));
  for (TPictButton* k : keys) {
    // The cast gives null both for a missing component and for one of the wrong class, so the
    // assert covers either.
    auto* copy = dynamic_cast<TPictButton*>(target.FindComponent(k->Name()));
    ASSERT_TRUE(copy);
    ExpectSameLeafProperties(k, copy, TPictButton::StaticProps());
  }
}

}  // namespace
}  // namespace korvan::test
