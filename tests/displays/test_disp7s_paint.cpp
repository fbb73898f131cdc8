// Painting of the segment displays: layout, modes and the lamp test, raw patterns, blinking
// on the manual clock, the LEDs and the unit text; and a picture of a few displays.

#include <algorithm>
#include <string>
#include <vector>

#include "tests/displays/displays_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;
using korvan::testing::PixelIs;

using PaintTest = DisplayTest;

constexpr TColor kDark1 = 0x60;    // $FF AND $FF606060
constexpr TColor kDark2 = 0x6000;  // $FF00 AND $FF606060

// Whether any pixel of R on the display's surface has the colour.
bool AnyPixel(TCustomDispSeg* d, const TRect& R, TColor Color) {
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x)
      if (d->Canvas()->Pixels(x, y) == ColorToRGB(Color)) return true;
  return false;
}

// ---- Layout -------------------------------------------------------------------------------

TEST_F(PaintTest, LayoutAtTheCreationSize) {
  auto* d = new TDisp7Seg(Host->Form());
  d->SetParent(Host->Form());
  Process();
  // h = 72: e = 14, b = 3, c = 49; the frame leaves (4,4,140,68).
  EXPECT_EQ(d->WindowRect(), Rect(7, 7, 88, 65));
  EXPECT_EQ(d->DigitArea(), Rect(11, 11, 84, 61));
  EXPECT_EQ(d->UnitRect(), Rect(94, 12, 139, 46));
  EXPECT_EQ(d->LedCenter(0), (TPoint{105, 57}));
  EXPECT_EQ(d->LedCenter(1), (TPoint{126, 57}));
  EXPECT_EQ(d->LedRadius(), 6);

  // White window edge, ColBack between edge and digits, panel face outside.
  EXPECT_TRUE(PixelIs(d->Surface(), 7, 36, clWhite));
  EXPECT_TRUE(PixelIs(d->Surface(), 9, 36, 0xFF0000));
  EXPECT_TRUE(PixelIs(d->Surface(), 5, 36, clBtnFace));
  EXPECT_TRUE(PixelIs(d->Surface(), 90, 36, clBtnFace));
  // Dark LEDs in a grey ring, with a black edge.
  EXPECT_TRUE(PixelIs(d->Surface(), 105, 57, kDark1));
  EXPECT_TRUE(PixelIs(d->Surface(), 126, 57, kDark2));
  EXPECT_TRUE(PixelIs(d->Surface(), 105, 50, 0x808080));
  EXPECT_TRUE(PixelIs(d->Surface(), 105, 51, clBlack));
  // The maker tag in grey above the frame's inner top, right-aligned to its right edge.
  EXPECT_TRUE(AnyPixel(d, Rect(110, 4, 140, 12), 0x808080));
  EXPECT_FALSE(AnyPixel(d, Rect(90, 4, 108, 12), 0x808080));
  // The unit text in the font colour on the panel face.
  EXPECT_TRUE(AnyPixel(d, d->UnitRect(), clWindowText));
}

TEST_F(PaintTest, OpenSidesAndPlainWindows) {
  struct Case {
    const char* Name;
    bool BordRight, BordTop, LedEnable, TextEnable;
    TRect Window, Digits;
  };
  const Case cases[] = {
      {"all_bordered", true, true, true, true, Rect(7, 7, 88, 65), Rect(11, 11, 84, 61)},
      // An open side has its frame outside the control: the inner edge lies at the control's.
      {"right_open", false, true, true, true, Rect(7, 7, 158, 65), Rect(11, 11, 91, 61)},
      {"top_open", true, false, true, true, Rect(7, -14, 88, 65), Rect(11, 4, 84, 61)},
      {"no_column", true, true, false, false, Rect(7, 7, 137, 65), Rect(11, 11, 133, 61)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto* d = new TDisp7Seg(Host->Form());
    d->SetParent(Host->Form());
    d->SetBordRight(c.BordRight);
    d->SetBordTop(c.BordTop);
    d->SetLedEnable(c.LedEnable);
    d->SetTextEnable(c.TextEnable);
    Process();
    EXPECT_EQ(d->WindowRect(), c.Window);
    EXPECT_EQ(d->DigitArea(), c.Digits);
    // The maker tag stands only beside a LED or unit column.
    EXPECT_EQ(AnyPixel(d, Rect(90, 0, 140, 12), 0x808080), c.LedEnable || c.TextEnable);
    delete d;
  }
}

TEST_F(PaintTest, NoWindowOnTheButtonFace) {
  auto* d = Make<TDisp7Seg>(0, 0, 144, 72, 2);
  d->SetColBack(clBtnFace);
  d->SetShape(smtRectangle);
  Process();
  EXPECT_TRUE(PixelIs(d->Surface(), 7, 36, clBtnFace));
  d->SetColBack(clBlack);
  Process();
  EXPECT_TRUE(PixelIs(d->Surface(), 7, 36, clWhite));
  EXPECT_TRUE(PixelIs(d->Surface(), 7, 7, clWhite)) << "a rectangle has square corners";
}

// ---- Modes, raw patterns and the lamp test -------------------------------------------------

TEST_F(PaintTest, EverySegmentBitOnItsOwn) {
  auto* d7 = Make<TDisp7Seg>(10, 10, 400, 100, 4);
  auto* d14 = Make<TDisp14Seg>(10, 120, 400, 100, 4);
  Process();
  for (auto [d, bits] : {std::pair<TCustomDispSeg*, int>{d7, 10}, {d14, 15}}) {
    for (int bit = 0; bit < bits; ++bit) {
      SCOPED_TRACE(d->ClassName() + " bit " + std::to_string(bit));
      const Word m = static_cast<Word>(1u << bit);
      d->DrawSegments(bit % 4, m);
      EXPECT_EQ(SegmentReader(d).Mask(bit % 4 + 1), m);
    }
  }
}

TEST_F(PaintTest, DrawSegmentsStoresOnlyValidIndices) {
  auto* d = Make<TDisp7Seg>(10, 10, 400, 100, 4);
  d->SetValueStr("1234");
  Process();
  d->DrawSegments(-1, 0x3F);
  d->DrawSegments(4, 0x3F);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(d->RawMask(i), 0) << i;
  // Reading a digit or an LED that does not exist is the caller's error.
  for (int pos : {0, 9}) EXPECT_THROW(d->RawMask(pos), ERangeError) << pos;
  for (int led : {-1, 2}) {
    try {
      d->LedCenter(led);
      ADD_FAILURE() << led;
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), "LED index out of range (" + std::to_string(led) + "), must be 0..1");
    }
  }
  EXPECT_EQ(SegmentReader(d).Masks(), SegmentReader::Expected("1234", 4, false));

  // Painted at once in text mode too; the text comes back with the next redraw and the mask
  // in raw mode.
  d->DrawSegments(1, 0x249);
  EXPECT_EQ(d->RawMask(2), 0x249);
  EXPECT_EQ(SegmentReader(d).Mask(2), 0x249);
  d->DispString();
  EXPECT_EQ(SegmentReader(d).Masks(), SegmentReader::Expected("1234", 4, false));
  d->SetRawMode(true);
  Process();
  EXPECT_EQ(SegmentReader(d).Masks(), (std::vector<Word>{0, 0x249, 0, 0}));
  d->DispChar();  // nothing in raw mode
  EXPECT_EQ(SegmentReader(d).Mask(1), 0);
}

TEST_F(PaintTest, ModesInTextAndRawMode) {
  struct Case {
    bool Seg14, Raw;
    TKvDisp7_Mode Mode;
    Word Expected;  // in every cell
  };
  const Case cases[] = {
      {false, false, KvDisp7_Off, 0},      {false, true, KvDisp7_Off, 0},
      {false, false, KvDisp7_Test, 0x17F},  // "8.": segments and point
      {false, true, KvDisp7_Test, 0x1FF},   // and the centre bar, but not the upper dot
      {true, false, KvDisp7_Off, 0},       {true, true, KvDisp7_Off, 0},
      {true, false, KvDisp7_Test, 0x7FFF}, {true, true, KvDisp7_Test, 0x7FFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Seg14 ? "14" : "7") + (c.Raw ? " raw " : " text ") + std::to_string(c.Mode));
    TCustomDispSeg* d = c.Seg14 ? static_cast<TCustomDispSeg*>(Make<TDisp14Seg>(10, 10, 400, 100, 3))
                                : Make<TDisp7Seg>(10, 10, 400, 100, 3);
    d->SetValueStr("123");
    d->SetRawMode(c.Raw);
    Process();
    d->DrawSegments(0, 0x06);
    d->SetDispMode(c.Mode);  // the writer redraws the digits itself
    EXPECT_EQ(SegmentReader(d).Masks(), std::vector<Word>(3, c.Expected));
    d->SetDispMode(KvDisp7_On);
    const std::vector<Word> on =
        c.Raw ? std::vector<Word>{0x06, 0, 0} : SegmentReader::Expected("123", 3, c.Seg14);
    EXPECT_EQ(SegmentReader(d).Masks(), on);
    delete d;
  }
}

TEST_F(PaintTest, ItalicDigitsAreSlanted) {
  auto* d = Make<TDisp7Seg>(10, 10, 400, 100, 4);
  d->SetValueStr("1111");
  Process();
  // Between the upright b and c of a 1 lies a gap that the slanted b covers.
  SegmentReader r(d);
  const TRect cell = r.Cell(1);
  const int x = cell.Left + 50 * cell.Width() / kSeg7CellWidth;
  const int y = cell.Top + 45 * cell.Height() / kSeg7CellHeight;
  EXPECT_NE(d->Canvas()->Pixels(x, y), clYellow);
  d->SetDispItalic(true);
  Process();
  EXPECT_EQ(d->Canvas()->Pixels(x, y), clYellow);
  d->SetDispItalic(false);
  Process();
  EXPECT_NE(d->Canvas()->Pixels(x, y), clYellow);
}

// ---- Blinking on the shared blink phase ---------------------------------------------------

// The first display of a test has blink phase 0: it runs at ticks 7, 14, ... with BlinkHigh
// True at 7, 21, ... and False at 14, 28, ...
TEST_F(PaintTest, DigitsBlinkOnTheSharedPhase) {
  auto* d = Make<TDisp7Seg>(10, 10, 400, 100, 2);
  d->SetValueStr("12");
  Process();
  d->SetDigitBlink(1);
  const std::vector<Word> shown = SegmentReader::Expected("12", 2, false);
  const std::vector<Word> blanked = SegmentReader::Expected(" 2", 2, false);
  Ticks(6);
  EXPECT_EQ(SegmentReader(d).Masks(), shown) << "no blink before the blinker's turn";
  Ticks(1);
  EXPECT_TRUE(BlinkHigh);
  EXPECT_EQ(SegmentReader(d).Masks(), blanked);
  Ticks(6);
  EXPECT_EQ(SegmentReader(d).Masks(), blanked);
  Ticks(1);
  EXPECT_EQ(SegmentReader(d).Masks(), shown);

  // Switched off, nothing blinks.
  d->SetDispMode(KvDisp7_Off);
  for (int i = 0; i < 2; ++i) {
    Ticks(7);
    EXPECT_EQ(SegmentReader(d).Masks(), (std::vector<Word>{0, 0}));
  }
}

TEST_F(PaintTest, BlinkMaskCountsCharacterPositions) {
  auto* d = Make<TDisp7Seg>(10, 10, 400, 100, 3);
  struct Case {
    const char* Text;
    Byte Mask;
    const char* Blanked;  // what shows while BlinkHigh
  };
  // A "." riding on a digit is a position of its own; positions past the text are left alone.
  const Case cases[] = {
      {"123", 0x05, " 2 "},
      {"1.23", 0x02, "1 23"},
      {"12", 0xFC, "12 "},
  };
  Process();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    d->SetDigitBlink(0);
    d->SetValueStr(c.Text);
    d->SetDigitBlink(c.Mask);
    BlinkHigh = true;
    d->DispString();
    EXPECT_EQ(SegmentReader(d).Masks(), SegmentReader::Expected(c.Blanked, 3, false));
    BlinkHigh = false;
    d->DispString();
    EXPECT_EQ(SegmentReader(d).Masks(), SegmentReader::Expected(c.Text, 3, false));
  }
}

TEST_F(PaintTest, RawDigitsBlink) {
  auto* d = Make<TDisp7Seg>(10, 10, 400, 100, 2);
  d->SetRawMode(true);
  Process();
  d->DrawSegments(0, 0x3F);
  d->DrawSegments(1, 0x06);
  d->SetDigitBlink(2);
  Ticks(7);
  EXPECT_EQ(SegmentReader(d).Masks(), (std::vector<Word>{0x3F, 0}));
  Ticks(7);
  EXPECT_EQ(SegmentReader(d).Masks(), (std::vector<Word>{0x3F, 0x06}));
}

TEST_F(PaintTest, LedsBlinkAgainstTheirState) {
  auto* d = Make<TDisp7Seg>(0, 0, 144, 72, 2);
  Process();
  const TPoint c1 = d->LedCenter(0), c2 = d->LedCenter(1);
  auto led1 = [&] { return d->Canvas()->Pixels(c1.x, c1.y); };
  auto led2 = [&] { return d->Canvas()->Pixels(c2.x, c2.y); };

  d->SetLedOn2(true);
  EXPECT_EQ(led2(), clLime);
  d->SetLedBlink1(true);  // a dark LED starts lit
  d->SetLedBlink2(true);
  EXPECT_EQ(led1(), clRed);
  EXPECT_EQ(led2(), clLime);
  Ticks(7);  // BlinkHigh True: lit where it differs from LedOn
  EXPECT_EQ(led1(), clRed);
  EXPECT_EQ(led2(), kDark2);
  Ticks(7);
  EXPECT_EQ(led1(), kDark1);
  EXPECT_EQ(led2(), clLime);

  d->SetLedBlink1(false);
  EXPECT_EQ(led1(), kDark1);
  Ticks(7);
  EXPECT_EQ(led1(), kDark1) << "a LED that no longer blinks stays as it is";
}

// ---- LED writers --------------------------------------------------------------------------

TEST_F(PaintTest, LedWritersDrawAtOnce) {
  auto* d = Make<TDisp7Seg>(0, 0, 144, 72, 2);
  Process();
  const TPoint c1 = d->LedCenter(0);
  auto led1 = [&] { return d->Canvas()->Pixels(c1.x, c1.y); };
  d->SetLedOn1(true);
  EXPECT_EQ(led1(), clRed);
  d->SetColLed1(clBlue);
  EXPECT_EQ(led1(), clBlue);
  d->SetLedOn1(false);
  EXPECT_EQ(led1(), static_cast<TColor>(0x600000));
  d->SwitchLed1(true);
  EXPECT_EQ(led1(), clBlue);
  EXPECT_FALSE(d->LedOn1()) << "SwitchLed only draws";
}

TEST_F(PaintTest, LedWritesAreIgnoredWhileLedsAreOff) {
  auto* d = Make<TDisp7Seg>(0, 0, 144, 72, 2);
  d->SetLedEnable(false);
  Process();
  const TPoint c1 = d->LedCenter(0);
  const TColor face = d->Canvas()->Pixels(c1.x, c1.y);
  d->SetLedOn1(true);
  d->SetLedBlink2(true);
  d->SetColLed1(clBlue);
  d->SwitchLed1(true);
  EXPECT_EQ(d->Canvas()->Pixels(c1.x, c1.y), face);
  EXPECT_FALSE(d->LedOn1());
  EXPECT_FALSE(d->LedBlink2());
  EXPECT_EQ(d->ColLed1(), clBlue) << "the colour is kept";
  d->SetLedEnable(true);
  Process();
  EXPECT_FALSE(d->LedOn1()) << "the ignored write stays lost";
  EXPECT_EQ(d->Canvas()->Pixels(c1.x, c1.y), static_cast<TColor>(0x600000));
}

// ---- Unit text ----------------------------------------------------------------------------

TEST_F(PaintTest, UnitTextStaysInTheFontAfterThePaint) {
  auto* d = Make<TDisp7Seg>(0, 0, 144, 72, 2);
  d->Font()->SetColor(clRed);
  Process();
  const TRect u = d->UnitRect();
  EXPECT_TRUE(AnyPixel(d, u, clRed));
  // Written after the paint, when the maker tag's grey font was the canvas's last.
  d->SetTextEinh(string10("kV"));
  EXPECT_TRUE(AnyPixel(d, u, clRed));
  EXPECT_FALSE(AnyPixel(d, u, 0x808080));

  d->SetTextEinh(string10(""));
  EXPECT_FALSE(AnyPixel(d, u, clRed)) << "the box is cleared";
  EXPECT_TRUE(PixelIs(d->Surface(), u.Left + 2, u.Top + 2, clBtnFace));

  // Under an open right side the box stands in the window's colour.
  d->SetBordRight(false);
  d->SetTextEinh(string10("A"));
  Process();
  EXPECT_TRUE(PixelIs(d->Surface(), d->UnitRect().Right - 2, d->UnitRect().Bottom - 2, 0xFF0000));
  d->SetTextEnable(false);
  Process();
  EXPECT_FALSE(AnyPixel(d, d->UnitRect(), clRed));
}

TEST_F(PaintTest, RepaintsFollowStyleChanges) {
  auto* d = Make<TDisp7Seg>(0, 0, 144, 72, 2);
  int repaints = 0;
  d->OnRepaint = [&](TObject* s) {
    EXPECT_EQ(s, d);
    ++repaints;
  };
  Process();
  EXPECT_EQ(repaints, 1);
  d->StyleChanged(nullptr);
  d->SetColSegm(clRed);
  Process();
  EXPECT_EQ(repaints, 2);
  d->SetColSegm(clRed);
  d->SetDispSize(2);
  d->SetDispSize(0);  // becomes 1: a change
  Process();
  EXPECT_EQ(repaints, 3);
  Process();
  EXPECT_EQ(repaints, 3);
}

// ---- Mouse --------------------------------------------------------------------------------

TEST_F(PaintTest, ClicksReachTheEvents) {
  auto* d = Make<TDisp7Seg>(10, 10, 144, 72, 2);
  std::vector<std::string> events;
  d->onClick = [&](TObject* s) {
    EXPECT_EQ(s, d);
    events.push_back("click");
  };
  d->OnDblClick = [&](TObject* s) {
    EXPECT_EQ(s, d);
    events.push_back("dblclick");
  };
  Process();
  Host->Click(d, 40, 30);
  EXPECT_EQ(events, (std::vector<std::string>{"click"}));
  events.clear();
  Host->DoubleClick(d, 40, 30);
  EXPECT_NE(std::find(events.begin(), events.end(), "dblclick"), events.end());
}

// ---- A picture for a person to look at ----------------------------------------------------

TEST_F(PaintTest, GalleryPicture) {
  auto* a = Make<TDisp7Seg>(8, 8, 220, 72, 4);
  a->SetValueFloat(3.14159);
  a->SetLedOn1(true);

  auto* b = Make<TDisp7Seg>(240, 8, 220, 72, 5);
  b->SetDispItalic(true);
  b->SetValueInt(-1234);
  b->SetColSegm(clRed);
  b->SetColBack(clBlack);
  b->SetTextEinh(string10("V"));

  auto* c = Make<TDisp14Seg>(8, 90, 300, 80, 6);
  c->SetValueStr("Korvan");
  c->SetColSegm(clLime);
  c->SetColBack(0x202020);
  c->SetShape(smtRectangle);
  c->SetTextEinh(string10("txt"));

  auto* e = Make<TDisp7Seg>(320, 90, 140, 80, 3);
  e->SetDispMode(KvDisp7_Test);
  e->SetLedOn2(true);

  auto* f = Make<TDisp14Seg>(8, 190, 220, 72, 3);
  f->SetRawMode(true);
  f->SetBordRight(false);
  f->SetLedEnable(false);

  auto* g = Make<TDisp7Seg>(240, 190, 220, 72, 4);
  g->SetColBack(clBtnFace);
  g->SetColSegm(clNavy);
  g->SetValueStr("E-12");
  g->SetTextEnable(false);

  Process();
  f->DrawSegments(0, 0x2A80);  // +
  f->DrawSegments(1, 0x1540);  // X
  f->DrawSegments(2, 0x4000 | 0x0039);
  TBitmap* image = Host->Image();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(PixelIs(*Host, a, a->LedCenter(0).x, a->LedCenter(0).y, clRed));
  DumpImage(image, "gallery");
}

}  // namespace
}  // namespace korvan::test

namespace korvan::test {
namespace {

TEST_F(PaintTest, TinySizesPaintWithoutFault) {
  for (TSize s : {TSize{0, 0}, TSize{1, 1}, TSize{10, 5}, TSize{30, 12}, TSize{8, 200}}) {
    SCOPED_TRACE(std::to_string(s.cx) + "x" + std::to_string(s.cy));
    auto* d = Make<TDisp14Seg>(0, 0, s.cx, s.cy, 8);
    d->SetValueStr("12345678");
    d->SetLedOn1(true);
    d->SetLedBlink2(true);
    Process();
    d->SetDigitBlink(0xFF);
    Ticks(14);
    d->SetValueFloat(1.5);
    delete d;
  }
}

}  // namespace
}  // namespace korvan::test
