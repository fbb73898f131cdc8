// The quarter dial: its layout on the default meter, the four corner arrangements by pixels at
// interior points, the range markers and LEDs on the screen, odd sizes, and a picture of a few
// meters for a person to look at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/rtl/sysutils.h"
#include "instruments/instrund.h"
#include "tests/instruments/meter_fixture.h"

namespace korvan::test {
namespace {

class Meter90Dial : public MeterTest {};

// Where a value's direction points on the screen for each corner arrangement: the start
// direction and whether the sweep turns clockwise.
struct TSweep {
  double StartX, StartY;
  bool Clockwise;
};
TSweep SweepOf(TOrient90 O) {
  switch (O) {
    case orTopLeft: return {1, 0, false};
    case orTopRight: return {-1, 0, true};
    case orBottomLeft: return {1, 0, true};
    case orBottomRight: return {-1, 0, false};
  }
  return {};
}

// The pixel at Radius dial units from the pivot in the direction of the value V (0..100 scale).
TPoint DialPoint(const TMeter90Probe& M, double V, double Radius) {
  const TSweep s = SweepOf(M.Orientation());
  const double a = (s.Clockwise ? 1 : -1) * 90.0 * V / 100 * M_PI / 180;
  const double x = s.StartX * std::cos(a) - s.StartY * std::sin(a);
  const double y = s.StartX * std::sin(a) + s.StartY * std::cos(a);
  const double r = Radius * M.FDialExt.x / 1200;
  return {M.FCentre.x + static_cast<int>(std::lround(x * r)),
          M.FCentre.y + static_cast<int>(std::lround(y * r))};
}

std::string Where(TOrient90 O, double V, double R) {
  return "orientation " + std::to_string(O) + " value " + std::to_string(V) + " radius " +
         std::to_string(R);
}

TEST_F(Meter90Dial, DefaultLayout) {
  auto m = PaintedMeter();
  EXPECT_EQ(m->FInnerRect, Rect(9, 9, 191, 191));
  EXPECT_EQ(m->FDialOrg, Point(9, 9));
  EXPECT_EQ(m->FDialExt, Point(182, 182));
  EXPECT_EQ(m->FCentre, Point(175, 175));
  EXPECT_EQ(m->FReadoutRect, Rect(97, 109, 175, 137));
  EXPECT_EQ(m->FLed1Pos, Point(24, 19));
  EXPECT_EQ(m->FLed2Pos, Point(46, 19));
  EXPECT_EQ(m->FLedRadius, 8);
  const TPointerPoly ptr = {TPoint{41, 175}, {163, 167}, {163, 183}};
  const TPointerPoly peak = {TPoint{53, 175}, {39, 166}, {39, 184}};
  const TPointerPoly trip = {TPoint{61, 175}, {75, 166}, {75, 184}};
  EXPECT_EQ(m->FPtrBase, ptr);
  EXPECT_EQ(m->FPeakBase, peak);
  EXPECT_EQ(m->FTripBase, trip);
  // The housing: a rounded rectangle in ColShape, its straight edge at column 9.
  EXPECT_EQ(PixelAt(*m, 9, 100), clWhite);
  EXPECT_EQ(PixelAt(*m, 10, 100), clNavy);
  // LED housings in grey around the dark LEDs.
  EXPECT_EQ(PixelAt(*m, 24, 19), ColorToRGB(clRed) & 0x606060);
  EXPECT_EQ(PixelAt(*m, 46, 19), ColorToRGB(clLime) & 0x606060);
  EXPECT_EQ(PixelAt(*m, 24 - 9, 19), clGray);
}

TEST_F(Meter90Dial, LabelsAreMeasuredInTheScaleFont) {
  // The scale font is fitted to the tick length (height 18 here); the label boxes of the
  // range markers are as wide as the labels drawn in it, plus their margin.
  auto m = PaintedMeter();
  TBitmap probe(10, 10);
  probe.Canvas()->SetFont(m->Font());
  probe.Canvas()->Font()->SetHeight(18);
  EXPECT_EQ(m->FFirstLabelRect.Width(), probe.Canvas()->TextWidth("0") + 5);
  EXPECT_EQ(m->FLastLabelRect.Width(), probe.Canvas()->TextWidth("100") + 5);
  EXPECT_EQ(m->FLastLabelRect.Height(), 18 + 3);
}

TEST_F(Meter90Dial, ValueTipAtTheEndPointsStraightUp) {
  auto m = PaintedMeter();
  m->SetValue(100);
  EXPECT_EQ(m->FPtrPoly[0], Point(175, 41));
}

TEST_F(Meter90Dial, DialWindowSitsInThePivotsCorner) {
  struct Case {
    int W, H;
    TOrient90 O;
    TPoint Org;
    int Side;
  } cases[] = {
      {300, 150, orTopRight, {157, 7}, 136},    {300, 150, orTopLeft, {7, 7}, 136},
      {150, 300, orTopRight, {7, 157}, 136},    {150, 300, orBottomRight, {7, 7}, 136},
      {200, 200, orBottomLeft, {9, 9}, 182},
  };
  for (const Case& c : cases) {
    auto m = PaintedMeter(c.W, c.H, c.O);
    EXPECT_EQ(m->FDialOrg, c.Org) << c.W << "x" << c.H << " " << c.O;
    EXPECT_EQ(m->FDialExt, Point(c.Side, c.Side)) << c.W << "x" << c.H;
  }
}

TEST_F(Meter90Dial, FourCornerArrangementsByPixels) {
  const struct {
    TOrient90 O;
    TPoint Pivot;
  } corners[] = {{orTopLeft, {24, 175}},
                 {orTopRight, {175, 175}},
                 {orBottomLeft, {24, 24}},
                 {orBottomRight, {175, 24}}};
  const struct {
    double V, R;
    TColor Color;
  } probes[] = {
      {5, 775, clYellow},   {30, 775, clNavy},  {62.5, 775, clLime}, {87.5, 775, clRed},
      {5, 500, clNavy},     {90, 600, clNavy},  {50, 850, clWhite},  {100, 850, clWhite},
      {35, 700, clRed},  // the pointer of 35
  };
  for (const auto& c : corners) {
    auto m = PaintedMeter(200, 200, c.O);
    m->SetValue(35);
    EXPECT_EQ(m->FCentre, c.Pivot) << c.O;
    for (const auto& p : probes) {
      const TPoint at = DialPoint(*m, p.V, p.R);
      EXPECT_EQ(PixelAt(*m, at.x, at.y), p.Color) << Where(c.O, p.V, p.R);
    }
    // The knob over the pivot.
    EXPECT_EQ(PixelAt(*m, c.Pivot.x + 5, c.Pivot.y + 5), clGray) << c.O;
  }
}

TEST_F(Meter90Dial, EmptyHighBandLeavesTheRingBackground) {
  auto m = PaintedMeter();
  m->SetValueMaxA(90);
  m->SetValueMaxE(90);
  EXPECT_EQ(m->ValueMaxE(), 90);
  const TPoint red = DialPoint(*m, 80, 775);
  EXPECT_EQ(PixelAt(*m, red.x, red.y), clNavy);
  const TPoint mid = DialPoint(*m, 60, 775);
  EXPECT_EQ(PixelAt(*m, mid.x, mid.y), clLime);
}

TEST_F(Meter90Dial, BandNarrowerThanAPixelPaintsNoRing) {
  // Its two radials round to one point, which the canvas would take for a full turn.
  auto m = PaintedMeter();
  m->SetValueMinE(0.05);
  EXPECT_EQ(m->ValueMinE(), 0.05);
  const TPoint back = DialPoint(*m, 30, 775), high = DialPoint(*m, 87.5, 775);
  EXPECT_EQ(PixelAt(*m, back.x, back.y), clNavy);
  EXPECT_EQ(PixelAt(*m, high.x, high.y), clRed);
}

TEST_F(Meter90Dial, OpenLeftSideLetsTheHousingRunOut) {
  auto framed = PaintedMeter();
  EXPECT_NE(PixelAt(*framed, 1, 100), clNavy);
  auto open = std::make_unique<TMeter90Probe>(nullptr);
  open->SetBordLeft(false);
  open->Paint();
  EXPECT_EQ(open->FInnerRect.Left, 0);
  EXPECT_EQ(PixelAt(*open, 1, 100), clNavy);
  EXPECT_EQ(PixelAt(*open, 0, 100), clNavy);
}

// Any pixel of the colour inside R.
bool AnyPixel(TCustomControl& C, const TRect& R, TColor Color) {
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x)
      if (PixelAt(C, x, y) == Color) return true;
  return false;
}

TEST_F(Meter90Dial, SwitchedOffReadoutKeepsTheCaption) {
  auto m = std::make_unique<TMeter90Probe>(nullptr);
  m->SetDispEnable(false);
  m->Paint();
  EXPECT_FALSE(AnyPixel(*m, m->FReadoutRect, clBlack)) << "no readout box";
  EXPECT_TRUE(AnyPixel(*m, Rect(100, 138, 175, 158), clWhite)) << "the caption";
}

TEST_F(Meter90Dial, SwitchedOffLedsKeepTheImprint) {
  auto m = std::make_unique<TMeter90Probe>(nullptr);
  m->SetLedEnable(false);
  m->Paint();
  EXPECT_EQ(PixelAt(*m, 24, 19), clNavy);
  EXPECT_EQ(PixelAt(*m, 46, 19), clNavy);
  // The imprint starts 4 pixels left of LED 1 below where the LEDs would be.
  EXPECT_TRUE(AnyPixel(*m, Rect(20, 33, 60, 45), clGray));
}

TEST_F(Meter90Dial, OrientationWriterOnlyInvalidates) {
  auto m = PaintedMeter();
  m->SetOrientation(orBottomLeft);
  EXPECT_EQ(m->FCentre, Point(175, 175));
  m->Paint();
  EXPECT_EQ(m->FCentre, Point(24, 24));
}

TEST_F(Meter90Dial, MinorTicksFollowScalaPart) {
  // One minor tick in each of 5 divisions, at 10, 30, ...; none with 10 divisions.
  auto five = PaintedMeter();
  five->SetScalaPart(5);
  auto ten = PaintedMeter();
  for (double v : {10.0, 30.0, 70.0}) {
    const TPoint p5 = DialPoint(*five, v, 850), p10 = DialPoint(*ten, v + 5, 850);
    EXPECT_EQ(PixelAt(*five, p5.x, p5.y), clWhite) << v;
    EXPECT_EQ(PixelAt(*ten, p10.x, p10.y), clNavy) << v + 5;
  }
}

// ---- range markers and LEDs on the screen -------------------------------------------------------

bool SameAsWork(TMeter90Probe& M, const TRect& R) {
  for (int y = R.Top; y < R.Bottom; ++y)
    for (int x = R.Left; x < R.Right; ++x)
      if (PixelAt(M, x, y) != M.FWorkBmp->Canvas()->Pixels(x, y)) return false;
  return true;
}

// The interior of the marker, clear of the fill rule at its edges.
TRect Inner(const TRect& R) { return {R.Left + 1, R.Top + 1, R.Right - 2, R.Bottom - 2}; }

TEST_F(Meter90Dial, MarkerBlinksByXorAndRestoresTheLabel) {
  auto m = PaintedMeter();
  const TRect label = m->FLastLabelRect;
  ASSERT_FALSE(label.IsEmpty());
  m->SetValue(150);
  EXPECT_FALSE(SameAsWork(*m, Inner(label))) << "marker drawn";
  m->TimerExpired(nullptr);
  EXPECT_TRUE(SameAsWork(*m, label)) << "drawn again: the label is back pixel for pixel";
  m->TimerExpired(nullptr);
  EXPECT_FALSE(SameAsWork(*m, Inner(label)));
  m->SetValue(-10);
  EXPECT_TRUE(SameAsWork(*m, label)) << "the redraw takes the over-range marker away";
  EXPECT_FALSE(SameAsWork(*m, Inner(m->FFirstLabelRect))) << "the under-range marker";
}

TEST_F(Meter90Dial, NoMarkerLeftWhenTheValueReturnsDuringTheHiddenPhase) {
  auto m = PaintedMeter();
  const TRect label = m->FLastLabelRect;
  m->SetValue(150);
  for (int i = 0; i < 3; ++i) m->TimerExpired(nullptr);  // hidden after the third blink
  EXPECT_TRUE(m->FOverMark);
  m->SetValue(50);
  m->TimerExpired(nullptr);
  EXPECT_TRUE(SameAsWork(*m, label));
  m->TimerExpired(nullptr);
  EXPECT_TRUE(SameAsWork(*m, label));
}

TEST_F(Meter90Dial, MarkerLeftByAnUnmovedPointerGoesWithTheNextBlink) {
  auto m = std::make_unique<TMeter90Probe>(nullptr);
  m->SetDispEnable(false);  // a changed readout text would redraw
  m->Paint();
  const TRect label = m->FLastLabelRect;
  m->SetValue(150);
  m->SetValue(100);  // in range, the pointer stays at the end: no redraw
  EXPECT_FALSE(SameAsWork(*m, Inner(label)));
  m->TimerExpired(nullptr);
  EXPECT_TRUE(SameAsWork(*m, label));
  m->TimerExpired(nullptr);
  EXPECT_TRUE(SameAsWork(*m, label));
}

TEST_F(Meter90Dial, MarkerIsWhiteOnBlackDials) {
  auto m = std::make_unique<TMeter90Probe>(nullptr);
  m->SetColBack(clBlack);
  m->Paint();
  m->SetValue(150);
  const TRect r = Inner(m->FLastLabelRect);
  const TColor work = m->FWorkBmp->Canvas()->Pixels(r.Left, r.Top);
  EXPECT_EQ(PixelAt(*m, r.Left, r.Top), work ^ clWhite);
}

TEST_F(Meter90Dial, BlinkingLedsFollowTheSharedPhase) {
  auto m = PaintedMeter();
  const TColor lit = clRed, dark = ColorToRGB(clRed) & 0x606060;
  m->SetLedOn1(true);
  EXPECT_EQ(PixelAt(*m, 24, 19), lit);
  m->SetLedBlink1(true);
  BlinkHigh = true;
  m->TimerExpired(nullptr);
  EXPECT_EQ(PixelAt(*m, 24, 19), dark) << "lit while BlinkHigh is False";
  BlinkHigh = false;
  m->TimerExpired(nullptr);
  EXPECT_EQ(PixelAt(*m, 24, 19), lit);
  // The LED survives in the work bitmap, so a pointer redraw keeps it.
  BlinkHigh = true;
  m->TimerExpired(nullptr);
  m->SetValue(40);
  EXPECT_EQ(PixelAt(*m, 24, 19), dark);
  // A colour write repaints with the state reset to LedOn1.
  m->SetColLed1(clRed);
  EXPECT_TRUE(m->LedOn1());
  EXPECT_TRUE(m->FLedState1);
  EXPECT_EQ(PixelAt(*m, 24, 19), lit);
}

// ---- partial redraws -------------------------------------------------------------------------

// Pixels where two surfaces of the same size differ, and the first of them.
struct TDiff {
  int Count = 0;
  TPoint First{-1, -1};
};
TDiff Compare(TBitmap& A, TBitmap& B) {
  TDiff d;
  for (int y = 0; y < A.Height(); ++y) {
    const std::uint8_t* a = A.ScanLine(y);
    const std::uint8_t* b = B.ScanLine(y);
    for (int x = 0; x < A.Width(); ++x, a += 4, b += 4)
      if (a[0] != b[0] || a[1] != b[1] || a[2] != b[2]) {
        if (d.Count++ == 0) d.First = {x, y};
      }
  }
  return d;
}

TEST_F(Meter90Dial, PartialRedrawsShowWhatAWholeRedrawShows) {
  // One meter redraws only what its writes change, the other redraws everything after each
  // write; their screens must agree pixel for pixel, readout, LEDs and markers included.
  struct Case {
    const char* What;
    int W, H;
    TOrient90 O;
    std::function<void(TMeter90Probe&)> Setup;
    std::vector<double> Values;
    bool Blink;
  } cases[] = {
      {"plain", 200, 200, orTopRight, [](TMeter90Probe&) {},
       {35, 40, 2.5, 7.5, 60, 90, 42.5, 47.5, 0, 100}, false},
      {"peak, trip and LEDs", 200, 200, orTopRight,
       [](TMeter90Probe& m) {
         m.SetPeakMode(ppPeak);
         m.SetTripPointer(true);
         m.SetValueTrip(60);
         m.SetLedOn1(true);
         m.SetLedBlink2(true);
       },
       {20, 85, 10, 55, 61, 3, 99}, true},
      {"out of range with markers", 250, 250, orBottomLeft,
       [](TMeter90Probe& m) { m.SetPeakMode(ppDrag); },
       {150, 140, 50, -20, -30, 30, 120, 100, 1}, true},
      {"wide, fixed decimals", 300, 150, orTopLeft,
       [](TMeter90Probe& m) { m.SetDispFixPnt(true); }, {12.5, 12.75, 80, 5, 95.5}, false},
  };
  for (const Case& c : cases) {
    auto partial = PaintedMeter(c.W, c.H, c.O);
    auto whole = PaintedMeter(c.W, c.H, c.O);
    c.Setup(*partial);
    c.Setup(*whole);
    for (double v : c.Values) {
      partial->SetValue(v);
      whole->SetValue(v);
      whole->Perform(WM_USER, 0, 1);
      for (int blink = 0; blink < (c.Blink ? 2 : 1); ++blink) {
        const TDiff d = Compare(*partial->Surface(), *whole->Surface());
        EXPECT_EQ(d.Count, 0) << c.What << ", value " << v << ", blink " << blink << ": first at "
                              << d.First.x << "," << d.First.y;
        if (!c.Blink) break;
        BlinkHigh = !BlinkHigh;
        partial->TimerExpired(nullptr);
        whole->TimerExpired(nullptr);
      }
    }
  }
}

// ---- odd sizes ------------------------------------------------------------------------------------

TEST_F(Meter90Dial, ControlTooSmallForItsDial) {
  const TSize sizes[] = {{0, 0}, {1, 1}, {8, 8}, {10, 10}, {30, 6}, {6, 30}, {12, 40}};
  for (TSize s : sizes) {
    for (TOrient90 o : {orTopLeft, orBottomRight}) {
      auto m = PaintedMeter(s.cx, s.cy, o);
      m->SetPeakMode(ppPeak);
      m->SetTripPointer(true);
      m->SetLedOn1(true);
      m->SetValue(50);
      m->SetValue(150);
      m->TimerExpired(nullptr);
      m->SetNonLinear(true);
      m->SetValue(3);
      EXPECT_EQ(m->FShownValue, 3) << s.cx << "x" << s.cy;
    }
  }
}

// ---- a picture for a person ---------------------------------------------------------------------------

TEST_F(Meter90Dial, PictureOfAFewMeters) {
  TBitmap sheet(4 * 210 + 10, 2 * 210 + 10);
  sheet.Canvas()->Brush()->SetColor(clSilver);
  sheet.Canvas()->FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
  auto place = [&](TMeter90Probe& m, int col, int row) {
    sheet.Canvas()->CopyRect(Bounds(10 + col * 210, 10 + row * 210, m.Width(), m.Height()),
                             m.Canvas(), m.ClientRect());
  };
  const TOrient90 orients[] = {orTopLeft, orTopRight, orBottomLeft, orBottomRight};
  for (int i = 0; i < 4; ++i) {
    auto m = PaintedMeter(200, 200, orients[i]);
    m->SetPeakMode(ppPeak);
    m->SetTripPointer(true);
    m->SetValueTrip(60);
    m->SetValue(85);
    m->SetValue(20 + 15 * i);
    m->SetLedOn1(i % 2 == 0);
    m->SetLedOn2(i % 2 == 1);
    place(*m, i, 0);
  }
  auto log = PaintedMeter();
  log->SetNonLinear(true);
  log->SetValue(2.5);
  place(*log, 0, 1);
  auto over = PaintedMeter();
  over->SetValue(150);
  place(*over, 1, 1);
  auto wide = PaintedMeter(200, 120, orBottomLeft);
  wide->SetShape(smtRectangle);
  wide->SetScalaPart(5);
  wide->SetValue(66.6);
  place(*wide, 2, 1);
  auto blackish = PaintedMeter(200, 200, orBottomRight);
  blackish->SetColBack(clBlack);
  blackish->SetValueStart(-1);
  blackish->SetValueEnd(1);
  blackish->SetValue(-1.5);
  place(*blackish, 3, 1);
  SaveArtefact(sheet, "meter90");
  // The default meter three times enlarged, pixel for pixel.
  auto plain = PaintedMeter();
  plain->SetValue(35);
  TBitmap zoom(600, 600);
  zoom.Canvas()->StretchDraw(Rect(0, 0, 600, 600), plain->Surface());
  SaveArtefact(zoom, "meter90_zoom");
}

}  // namespace
}  // namespace korvan::test

namespace korvan::test {
namespace {

// ---- the kept dial -----------------------------------------------------------------------------

std::vector<TColor> ScreenOf(TCustomControl& C) {
  std::vector<TColor> v;
  for (int y = 0; y < C.Height(); ++y)
    for (int x = 0; x < C.Width(); ++x) v.push_back(PixelAt(C, x, y));
  return v;
}

// A Paint while nothing the dial shows has changed copies the dial it kept; every change that
// the dial shows makes the next Paint draw it anew, and either way the screen is what a meter
// set up the same way shows on its first Paint.
TEST_F(Meter90Dial, AKeptDialPaintsWhatAFullPaintDoes) {
  struct Case {
    const char* Name;
    std::function<void(TMeter90Probe&)> Change;
    bool NewDial;
  };
  const Case cases[] = {
      {"nothing", [](TMeter90Probe&) {}, false},
      {"value", [](TMeter90Probe& m) { m.SetValue(42.5); }, false},
      {"pointer colour and peak", [](TMeter90Probe& m) {
         m.SetColPointer(clBlue);
         m.SetPeakMode(ppPeak);
         m.SetTripPointer(true);
         m.SetValueTrip(30);
         m.SetValue(60);
       }, false},
      {"LEDs", [](TMeter90Probe& m) {
         m.SetLedOn1(true);
         m.SetColLed2(clYellow);
       }, false},
      {"caption", [](TMeter90Probe& m) { m.SetCaption("rpm"); }, true},
      {"scale end", [](TMeter90Probe& m) { m.SetValueEnd(500); }, true},
      {"band colour", [](TMeter90Probe& m) { m.SetColMid(clBlue); }, true},
      {"shape", [](TMeter90Probe& m) { m.SetShape(smtRectangle); }, true},
      {"knob colour", [](TMeter90Probe& m) { m.SetColCircle(clTeal); }, true},
      {"readout off", [](TMeter90Probe& m) { m.SetDispEnable(false); }, true},
      {"logarithmic scale", [](TMeter90Probe& m) { m.SetNonLinear(true); }, true},
      {"orientation", [](TMeter90Probe& m) { m.SetOrientation(orBottomLeft); }, true},
      {"frame bevel", [](TMeter90Probe& m) { m.SetBevelIn(bvRaised); }, true},
      {"background", [](TMeter90Probe& m) { m.SetColBack(clGreen); }, true},
      {"font", [](TMeter90Probe& m) {
         m.SetFontAutom(false);
         m.Font()->SetSize(14);
       }, true},
      {"size", [](TMeter90Probe& m) { m.SetBounds(0, 0, 240, 180); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto kept = PaintedMeter();
    kept->Paint();
    EXPECT_EQ(kept->Dials, 1) << "a second Paint keeps the dial";
    c.Change(*kept);
    kept->Paint();
    EXPECT_EQ(kept->Dials, c.NewDial ? 2 : 1);

    TMeter90Probe fresh(nullptr);
    fresh.SetBounds(0, 0, 200, 200);
    c.Change(fresh);
    fresh.Paint();
    ASSERT_EQ(fresh.Width(), kept->Width());
    EXPECT_TRUE(ScreenOf(*kept) == ScreenOf(fresh));
  }
}

TEST_F(Meter90Dial, ANewDecimalSeparatorDrawsTheLabelsAnew) {
  auto m = PaintedMeter();
  m->SetValueEnd(2);  // labels 0.2, 0.4, ...
  const int dials = m->Dials;
  const char was = FormatSettings().DecimalSeparator;
  FormatSettings().DecimalSeparator = ',';
  m->Paint();
  EXPECT_EQ(m->Dials, dials + 1);
  TMeter90Probe fresh(nullptr);
  fresh.SetBounds(0, 0, 200, 200);
  fresh.SetValueEnd(2);
  fresh.Paint();
  EXPECT_TRUE(ScreenOf(*m) == ScreenOf(fresh));
  FormatSettings().DecimalSeparator = was;
}

TEST_F(Meter90Dial, ReadingAFormIntoAPaintedMeterDrawsTheDialAnew) {
  auto m = PaintedMeter();
  const int dials = m->Dials;
  // Read values are stored without a redraw; the end of reading lets the next Paint see them.
  m->SetLoadingState(true, true);
  m->SetValueEnd(300);
  m->SetLoadingState(false, true);
  m->Loaded();
  m->Paint();
  EXPECT_EQ(m->Dials, dials + 1);
}

}  // namespace
}  // namespace korvan::test
