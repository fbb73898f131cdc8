// TBoxLine: the layout tables, the clamps, the bit bytes both ways, the press with and without
// Toggle, the orientation swap, characters, glyphs and their embossed form, box assignment,
// form files and pictures of a column and a row.
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using Log = std::vector<std::string>;

// Fixture for a TBoxLine on a 420 by 260 host. Events receives the lines of both handlers that
// Row() hooks, so their order in the log is the order in which the control raised them.
class BoxLineTest : public OperatingTest {
 protected:
  void SetUp() override {
    OperatingTest::SetUp();
    MakeHost(420, 260);
    Host->Form()->SetName("Host");
  }
  // Box 2 is the one box with a handler of its own; a press on another box logs just the "click"
  // line. The row handler also records the state it was given, which shows whether the status had
  // changed before the event.
  TBoxLine* Row(const std::string& Name = "L", int Left = 10) {
    auto* l = Place<TBoxLine>(Name, Left, 10, 85, 160);
    l->onClick = [this](TObject*, int Box, bool State) {
      Events.push_back("click " + std::to_string(Box) + (State ? " on" : " off"));
    };
    l->OnBox2Click = [this](TObject*) { Events.push_back("box 2"); };
    return l;
  }
  static TPoint Middle(const TRect& R) { return {R.Left + R.Width() / 2, R.Top + R.Height() / 2}; }
  // The point is worked out from BoxRect at the moment of the press, so the helper keeps working
  // after the layout has changed.
  void PressBox(TBoxLine* L, int Box) {
    const TPoint p = Middle(L->Box(Box)->BoxRect());
    Click(L, p.x, p.y);
  }
  Log Events;
};

TEST_F(BoxLineTest, BoxesLieWhereTheTablesPutThem) {
  TBoxLine* l = Row();
  for (int k = 0; k < 8; ++k) {
    // The boxes are 15 pixels wide with 4 between them, a step of 19: box 0 covers rows 2 to 17,
    // box 1 rows 21 to 36 and box 7 rows 135 to 150, which fits the height of 160.
    const TRect outer = Rect(19, 2 + 19 * k, 34, 17 + 19 * k);
    const TRect inner = l->Box(k)->BoxRect();
    EXPECT_TRUE(inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top &&
                inner.Bottom <= outer.Bottom)
        << k;
    // Of the 15 pixels at least 11 are left for the face, so the border takes two at most on each
    // side.
    EXPECT_GE(inner.Width(), 11) << k;
  }
  // Box 0's outer edge from its end of the row, for each arrangement.
  struct Case { TOrientation o; bool up; int gap; } cases[] = {
      {orVertical, false, 2}, {orVertical, true, 2}, {orHorizontal, true, 2}, {orHorizontal, false, 7}};
  for (auto k : cases) {
    l->SetOrientation(k.o);
    l->SetOrderUp(k.up);
    Host->Process();
    const TRect b = l->Box(0)->BoxRect();
    int gap = 0;
    // The gap is measured from the end where box 0 lies. In a column that is the top, or the
    // bottom with OrderUp; in a row it is the left with OrderUp and the right without.
    if (k.o == orVertical) gap = k.up ? l->Height() - b.Bottom : b.Top;
    if (k.o == orHorizontal) gap = k.up ? b.Left : l->Width() - b.Right;
    // The inner face lies one to two pixels inside the outer box.
    EXPECT_GE(gap, k.gap) << k.o << " " << k.up;
    EXPECT_LE(gap, k.gap + 2) << k.o << " " << k.up;
  }
}

TEST_F(BoxLineTest, WritersHoldTheirRanges) {
  TBoxLine* l = Row();
  // Setter and getter are held as member pointers, so one loop serves both properties. Each has a
  // value beyond either end: the width is held to 10 to 30 and the space to 0 to 20.
  struct Case { void (TBoxLine::*set)(int); int (TBoxLine::*get)() const; int in, out; } cases[] = {
      {&TBoxLine::SetBoxWidth, &TBoxLine::BoxWidth, 5, 10},  {&TBoxLine::SetBoxWidth, &TBoxLine::BoxWidth, 40, 30},
      {&TBoxLine::SetBoxSpace, &TBoxLine::BoxSpace, -1, 0},  {&TBoxLine::SetBoxSpace, &TBoxLine::BoxSpace, 25, 20},
  };
  for (auto k : cases) {
    (l->*k.set)(k.in);
    EXPECT_EQ((l->*k.get)(), k.out) << k.in;
  }
  l->Box(1)->SetNumGlyphs(0);
  EXPECT_EQ(l->Box(1)->NumGlyphs(), 1);
  l->Box(1)->SetNumGlyphs(3);
  EXPECT_EQ(l->Box(1)->NumGlyphs(), 2);
  // A bad index is not pulled into range as the settings above are: 8 and -1, just outside the
  // eight boxes, both throw.
  EXPECT_THROW(l->Box(8), ERangeError);
  EXPECT_THROW(l->Box(-1), ERangeError);
}

TEST_F(BoxLineTest, BytesMirrorTheBoxesBothWays) {
  TBoxLine* l = Row();
  EXPECT_EQ(l->BoxStatByte(), 0);  // the boxes start off
  EXPECT_EQ(l->BoxEnaByte(), 255);
  // Bit k stands for box k: 5 is 1 + 4 and turns on boxes 0 and 2. Turning on box 3 by itself then
  // adds 8, which makes 13.
  l->SetBoxStatByte(5);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(l->Box(k)->Status(), k == 0 || k == 2) << k;
  l->Box(3)->SetStatus(true);
  EXPECT_EQ(l->BoxStatByte(), 13);
  l->SetBoxEnaByte(0xF0);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(l->Box(k)->Enabled(), k >= 4) << k;
  l->Box(0)->SetEnabled(true);
  EXPECT_EQ(l->BoxEnaByte(), 0xF1);
  // Boxes 1 to 3 are still disabled here, as the enable byte is 0xF1, and yet they take the
  // status: the two bytes do not affect each other.
  l->SetBoxStatByte(255);
  EXPECT_EQ(l->BoxStatByte(), 255);
  for (int k = 0; k < 8; ++k) EXPECT_TRUE(l->Box(k)->Status()) << k;
}

TEST_F(BoxLineTest, PressRaisesTheBoxEventThenTheRowEvent) {
  TBoxLine* l = Row();
  // Without Toggle a press is reported but changes nothing, hence "off" in the log and a status
  // that stays false.
  PressBox(l, 2);
  EXPECT_EQ(Events, (Log{"box 2", "click 2 off"}));
  EXPECT_FALSE(l->Box(2)->Status());
  l->SetToggle(true);
  Events.clear();
  // With Toggle the status flips before the row event, so the handler already sees "on". Boxes 2
  // and 5 give 4 + 32, which is 0x24.
  PressBox(l, 2);
  PressBox(l, 5);
  EXPECT_EQ(Events, (Log{"box 2", "click 2 on", "click 5 on"}));
  EXPECT_EQ(l->BoxStatByte(), 0x24);
  // A disabled box and the space between boxes take nothing.
  l->Box(5)->SetEnabled(false);
  Events.clear();
  PressBox(l, 5);
  // The boxes begin at column 19 and end at 34, so 5,5 lies to their left and 60,100 to their
  // right.
  Click(l, 5, 5);
  Host->Press(l, 60, 100, mbRight);
  Host->Release(l, 60, 100, mbRight);
  EXPECT_TRUE(Events.empty());
  // Any button presses.
  const TPoint p = Middle(l->Box(1)->BoxRect());
  AdvanceTime(1000);
  Host->Press(l, p.x, p.y, mbRight);
  Host->Release(l, p.x, p.y, mbRight);
  EXPECT_EQ(Events, (Log{"click 1 on"}));
}

TEST_F(BoxLineTest, OrientationSwapsTheShape) {
  TBoxLine* l = Row();
  l->SetOrientation(orHorizontal);
  EXPECT_EQ(l->Width(), 160);
  EXPECT_EQ(l->Height(), 85);
  // Going back has to restore the exact first size of 85 by 160; the swap loses nothing.
  l->SetOrientation(orVertical);
  EXPECT_EQ(l->Width(), 85);
  EXPECT_EQ(l->Height(), 160);
}

TEST_F(BoxLineTest, BoxesShowTheirStateInTheirColours) {
  TBoxLine* l = Row();
  l->SetColorOn(clLime);
  l->SetColorEnable(clYellow);
  l->SetColorDisable(clSilver);
  l->Box(1)->SetStatus(true);
  l->Box(2)->SetEnabled(false);
  Host->Process();
  // Reads a pixel close to the lower right corner of the face, away from the character in the
  // middle, so that it gives the background colour. It asks for BoxRect on each call.
  auto corner = [&](int k) {
    const TRect r = l->Box(k)->BoxRect();
    return SurfacePixel(l, r.Right - 2, r.Bottom - 2);
  };
  EXPECT_EQ(corner(0), ColorToRGB(clYellow));
  EXPECT_EQ(corner(1), ColorToRGB(clLime));
  EXPECT_EQ(corner(2), ColorToRGB(clSilver));
  EXPECT_GT(CountOf(l, l->Box(0)->BoxRect(), clBlack), 3);  // the "0"
  EXPECT_GT(CountOf(l, l->Box(2)->BoxRect(), static_cast<TColor>(0x808080)), 3);
  // The short caption left of the box, the long one to its right.
  const TRect b = l->Box(0)->BoxRect();
  EXPECT_GT(CountOf(l, Rect(0, b.Top, b.Left, b.Bottom), clBlack), 3);
  EXPECT_GT(CountOf(l, Rect(b.Right, b.Top, 85, b.Bottom), clBlack), 3);
  l->Box(0)->SetVisible(false);
  Host->Process();
  // Hiding a box takes its captions with it: the whole width is checked, with one more row above
  // and below the face.
  EXPECT_EQ(CountOtherThan(l, Rect(0, b.Top - 1, 85, b.Bottom + 1), clBtnFace), 0);
}

TEST_F(BoxLineTest, DisabledGlyphIsEmbossedFromItsBlackPixels) {
  TBitmap glyph;
  glyph.SetSize(4, 4);
  glyph.Canvas()->Brush()->SetColor(clRed);
  glyph.Canvas()->FillRect(Rect(0, 0, 4, 4));
  // Black marks the drawing and the red around it counts as background. The one black pixel at 1,1
  // must come out as shadow there and as highlight one pixel down and right, at 2,2.
  glyph.Canvas()->SetPixels(1, 1, clBlack);
  TBitmap out;
  EmbossGlyph(&glyph, &out);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      TColor want = clBtnFace;
      if (x == 1 && y == 1) want = clBtnShadow;
      if (x == 2 && y == 2) want = clBtnHighlight;
      // Both sides go through ColorToRGB because the system colours are symbolic values that
      // differ from the real colour of a pixel.
      EXPECT_EQ(ColorToRGB(out.Canvas()->Pixels(x, y)), ColorToRGB(want)) << x << "," << y;
    }
}

TEST_F(BoxLineTest, GlyphsStandInForTheCharacters) {
  TBoxLine* l = Row();
  TBitmap pair;  // enabled half blue on olive, disabled half green on olive
  // Two halves of 8 by 8 side by side, each with a 4 by 4 square in its middle; the square's
  // colour tells which half was drawn.
  pair.SetSize(16, 8);
  pair.Canvas()->Brush()->SetColor(static_cast<TColor>(0x008080));
  pair.Canvas()->FillRect(Rect(0, 0, 16, 8));
  pair.Canvas()->Brush()->SetColor(clBlue);
  pair.Canvas()->FillRect(Rect(2, 2, 6, 6));
  pair.Canvas()->Brush()->SetColor(clGreen);
  pair.Canvas()->FillRect(Rect(10, 2, 14, 6));
  // With two glyphs the box takes the left half while enabled and the right half while disabled.
  // GlyphOff is the one that shows, as the status of box 0 is off.
  l->Box(0)->SetNumGlyphs(2);
  l->Box(0)->SetGlyphOff(&pair);
  l->SetColorEnable(clYellow);
  Host->Process();
  const TRect r = l->Box(0)->BoxRect();
  EXPECT_GT(CountOf(l, r, clBlue), 4);
  EXPECT_GT(CountOf(l, r, clYellow), 4);  // olive lets the background through
  EXPECT_EQ(CountOf(l, r, static_cast<TColor>(0x008080)), 0);
  l->Box(0)->SetEnabled(false);
  EXPECT_GT(CountOf(l, r, clGreen), 4);
  EXPECT_EQ(CountOf(l, r, clBlue), 0);
  // Glyphs off for the row: the character again.
  l->SetGlyphmode(blGlyphDisable);
  Host->Process();
  EXPECT_EQ(CountOf(l, r, clGreen), 0);
  // Each box by its own choice.
  l->SetGlyphmode(blGlyphIndividual);
  l->Box(0)->SetEnableGlyphs(true);
  Host->Process();
  EXPECT_GT(CountOf(l, r, clGreen), 4);
}

TEST_F(BoxLineTest, WritingAWholeBoxCopiesItsSettings) {
  TBoxLine* l = Row();
  TBoxLBox* from = l->Box(1);
  from->SetCaptLong("RX");
  from->SetCaptShort('r');
  from->SetCharOn('+');
  from->SetStatus(true);
  from->SetEnabled(false);
  l->SetBox(6, from);
  EXPECT_EQ(l->Box(6)->CaptLong(), "RX");
  EXPECT_EQ(l->Box(6)->CaptShort(), 'r');
  EXPECT_EQ(l->Box(6)->CharOn(), '+');
  // The source keeps its own bits, so boxes 1 and 6 are both on, 2 + 64 = 0x42, and both disabled,
  // 255 - 0x42 = 0xBD.
  EXPECT_EQ(l->BoxStatByte(), 0x42);
  EXPECT_EQ(l->BoxEnaByte(), 0xBD);
}

TEST_F(BoxLineTest, RoundTripsThroughAFormFile) {
  TBoxLine* l = Row();
  l->SetOrientation(orHorizontal);
  l->SetCaptLeft(true);
  l->SetBoxWidth(18);
  l->SetToggle(true);
  l->SetBoxStatByte(0x81);
  l->Box(4)->SetEnabled(false);
  l->Box(3)->SetCaptLong("CTS");
  l->Box(7)->SetVisible(false);
  korvan::testing::FormHost target(420, 260);
  auto* copy = RoundTrip(Host->Form(), l, target.Form());
  ASSERT_NE(copy, nullptr);
  ExpectSameLeafProperties(l, copy, TBoxLine::StaticProps());
  // The boxes are objects with properties of their own, so each pair is compared separately from
  // the row.
  for (int k = 0; k < 8; ++k) ExpectSameLeafProperties(l->Box(k), copy->Box(k), TBoxLBox::StaticProps());
  // 0x81 is boxes 0 and 7. Box 7 is hidden but keeps its status bit and its enable bit; 0xEF lacks
  // just box 4.
  EXPECT_EQ(copy->BoxStatByte(), 0x81);
  EXPECT_EQ(copy->BoxEnaByte(), 0xEF);
}

TEST_F(BoxLineTest, AColumnAndARowInAFewStates) {
  TBoxLine* column = Row("C", 10);
  // 0x5A turns on boxes 1, 3, 4 and 6, and box 6 is then disabled, so the picture includes a box
  // that is on and disabled at once. This test makes a picture and checks nothing else.
  column->SetBoxStatByte(0x5A);
  column->Box(6)->SetEnabled(false);
  TBoxLine* row = Row("R", 110);
  row->SetOrientation(orHorizontal);
  row->SetOrderUp(true);
  row->SetBoxStatByte(0x0F);
  row->Box(1)->SetEnabled(false);
  TBoxLine* left = Row("K", 290);
  left->SetCaptLeft(true);
  left->SetOrderUp(true);
  left->SetBoxStatByte(0x81);
  korvan::testing::DumpImage(Host->Image(), "boxes");
}

}  // namespace
}  // namespace korvan::test
