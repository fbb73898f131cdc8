// The oscilloscope's interactive side: the zoom band and its rules, the zoom frame, the
// pointer and marker cross-hairs, the readouts and the size bar, driven through the form
// host's mouse on the manual clock.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "charts/oscillo.h"
#include "classlib/backend/backend.h"
#include "classlib/components/formfile.h"
#include "tests/charts/oscillo_fixture.h"

namespace korvan {
namespace {

using testing::PixelIs;

// A frameless 270 x 280 scope: display inside its 2-pixel frame.
constexpr TRect kDisp = {4, 25, 266, 243};
// The last column of the display is kX0 + kW, but kY0 + kH is the row just below it, so the lowest
// value of a window maps to a row that kDisp no longer contains.
constexpr int kX0 = 4, kY0 = 25, kW = 261, kH = 218;
// NOT-XOR of the default cross colours on the green display, XOR of the white band.
constexpr TColor kPointerOnGreen = 0xFF8000;  // ~(008000 ^ 00FFFF)
// Colours are written as blue, green, red: the pointer's 00FFFF is yellow and the marker's 0000FF
// red. For the marker, 008000 ^ 0000FF = 0080FF, and inverting all 24 bits gives FF7F00.
constexpr TColor kMarkerOnGreen = 0xFF7F00;   // ~(008000 ^ 0000FF)
// XOR with white flips every bit of a pixel, so drawing the same edge a second time brings the old
// colour back.
constexpr TColor kBandOnGreen = 0xFF7FFF;     // 008000 ^ FFFFFF
// Columns and rows off the dotted grid (which lies at multiples of W / 10 and H / 10).
constexpr int kFreeX = kX0 + 37, kFreeY = kY0 + 33;

// Adds a snapshot of the display, a drag that defaults to the zoom gesture, and a log of the
// events. Comparing two snapshots shows whether an inverting line was taken away exactly; the log
// shows the order in which handlers were called.
class OscilloZoomTest : public OscilloTest {
 protected:
  // Row by row from the upper left, kDisp only: the readouts and the size bar lie outside, so
  // changes to them do not make two snapshots differ.
  std::vector<TColor> Display(TOscillo* o) {
    std::vector<TColor> v;
    for (int y = kDisp.Top; y < kDisp.Bottom; ++y)
      for (int x = kDisp.Left; x < kDisp.Right; ++x) v.push_back(Pixel(o, x, y));
    return v;
  }
  void Drag(TOscillo* o, int x0, int y0, int x1, int y1, TMouseButton b = mbLeft,
            TShiftState mods = {ssShift}) {
    DragMouse(Host, o, x0, y0, x1, y1, b, mods);
  }
  // The events in the order they came.
  std::vector<std::string> Events;
  // The handlers write to the log of the fixture and do not empty it. A test that watches several
  // scopes, or checks several steps, clears Events itself.
  void Watch(TOscillo* o) {
    o->onRefresh = [this](TObject*) { Events.push_back("refresh"); };
    o->onZoomSet = [this](TObject*) { Events.push_back("zoom"); };
  }
};

TEST_F(OscilloZoomTest, BandGesturesZoomIntoTheBand) {
  struct Case {
    const char* what;
    TMouseButton button;
    TShiftState mods;
    bool zooms;
  } cases[] = {
      {"Shift + left", mbLeft, {ssShift}, true},
      {"middle alone", mbMiddle, {}, true},
      {"Ctrl + Shift + left", mbLeft, {ssShift, ssCtrl}, false},
      {"Shift + middle", mbMiddle, {ssShift}, false},
      {"left alone", mbLeft, {}, false},
  };
  int x0 = kX0 + 50, y0 = kY0 + 20, x1 = kX0 + 150, y1 = kY0 + 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TOscillo* o = MakePainted();
    Watch(o);
    Events.clear();
    double t0, t1, top, bottom;
    // The band's edges are turned into time and value before the drag, because the zoom changes
    // the mapping and the same pixels would then give other values.
    o->PointToScale(x0, y0, t0, top);
    o->PointToScale(x1, y1, t1, bottom);
    // Dragged from the lower right to the upper left: the edges count, not the corners.
    Drag(o, x1, y1, x0, y0, c.button, c.mods);
    EXPECT_EQ(o->ZoomFull(), !c.zooms);
    if (c.zooms) {
      // The new view is drawn before onZoomSet is called, and each event comes once.
      EXPECT_EQ(Events, (std::vector<std::string>{"refresh", "zoom"}));
      EXPECT_DOUBLE_EQ(o->TimeStart(), t0);
      EXPECT_DOUBLE_EQ(o->TimeEnd(), t1);
      EXPECT_DOUBLE_EQ(o->ZoomTop(), top);
      EXPECT_DOUBLE_EQ(o->ZoomBottom(), bottom);
      int x, y;
      // The band has become the window, so its upper left corner must map to the display's origin
      // and its lower right corner to the far ends.
      o->ScalePnt(t0, top, x, y);
      EXPECT_EQ(x, kX0);
      EXPECT_EQ(y, kY0);
      o->ScalePnt(t1, bottom, x, y);
      EXPECT_EQ(x, kX0 + kW);
      EXPECT_EQ(y, kY0 + kH);
    } else {
      EXPECT_TRUE(Events.empty());
      EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.01);
    }
    // Each gesture gets a scope of its own, so a zoom left by one case cannot affect the next.
    delete o;
  }
}

TEST_F(OscilloZoomTest, TheCursorIsHeldInTheDisplayWhileAButtonIsDown) {
  TOscillo* o = MakePainted();
  TRect clip;
  Host.Press(o, kX0 + 10, kY0 + 10);
  ASSERT_TRUE(GetClipCursor(clip));
  TRect expected = kDisp;
  TPoint origin = o->ClientOrigin();
  // The clip rectangle is in screen coordinates, whereas kDisp is relative to the control, so it
  // is moved by the control's origin before the comparison.
  OffsetRect(expected, origin.x, origin.y);
  EXPECT_EQ(clip, expected);
  Host.Release(o, kX0 + 10, kY0 + 10);
  EXPECT_FALSE(GetClipCursor(clip));
  Host.Press(o, 2, 2);  // outside the display: the cursor stays free
  EXPECT_FALSE(GetClipCursor(clip));
  Host.Release(o, 2, 2);
  Host.Press(o, kX0 + 10, kY0 + 10);
  // Destroying the scope has to lift the clip as a release would; otherwise the cursor would stay
  // locked in the area of a control that is gone.
  delete o;  // with the button down
  EXPECT_FALSE(GetClipCursor(clip));
}

TEST_F(OscilloZoomTest, RefusedBandsChangeNothing) {
  TOscillo* o = MakePainted();
  Watch(o);
  Host.Process();
  // Taken before the first drag. The band is painted while the mouse moves, so a refused one has
  // to be wiped as carefully as an accepted one.
  const std::vector<TColor> before = Display(o);
  struct Case {
    const char* what;
    int x0, y0, x1, y1;
  } cases[] = {
      {"no height", kX0 + 50, kY0 + 40, kX0 + 150, kY0 + 40},
      {"no width", kX0 + 50, kY0 + 40, kX0 + 50, kY0 + 140},
      // One row is 8190 / 218 = 37.6 raw units, less than a hundredth of 4095.
      {"one row", kX0 + 50, kY0 + 40, kX0 + 150, kY0 + 41},
  };
  Events.clear();
  for (const auto& c : cases) {
    Drag(o, c.x0, c.y0, c.x1, c.y1);
    EXPECT_TRUE(o->ZoomFull()) << c.what;
    EXPECT_EQ(Display(o), before) << c.what << ": the band is erased";
  }
  // With zooming off, both gestures that would start a band are tried: Shift with the left button
  // and the middle button alone.
  o->SetZoomEnable(false);
  Drag(o, kX0 + 50, kY0 + 20, kX0 + 150, kY0 + 100);
  Drag(o, kX0 + 50, kY0 + 20, kX0 + 150, kY0 + 100, mbMiddle, {});
  EXPECT_TRUE(o->ZoomFull());
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(Display(o), before);
  // Two rows are enough.
  o->SetZoomEnable(true);
  // Two rows are 2 x 37.6 = 75.1 raw units, above the limit of 4095 / 100 = 40.95.
  Drag(o, kX0 + 50, kY0 + 40, kX0 + 150, kY0 + 42);
  EXPECT_FALSE(o->ZoomFull());
}

TEST_F(OscilloZoomTest, ABandInTheZoomWindowZoomsFurtherDownToAHundredthOfADivision) {
  TOscillo* o = MakePainted();
  // A start other than 0 for the full view, so that the return to it at the end cannot be mistaken
  // for a reset.
  o->SetTimeStart(0.004);
  Watch(o);
  // 20 columns of the full view: 7.7e-4 s, so that one column of the zoom window is 2.9e-6 s.
  Drag(o, kX0 + 100, kY0 + 20, kX0 + 120, kY0 + 200);
  ASSERT_FALSE(o->ZoomFull());
  double span = o->TimeEnd() - o->TimeStart();
  EXPECT_NEAR(span, 20 * 0.01 / kW, 1e-12);
  Events.clear();
  // The limit is a hundredth of the 0.001 s division, 1e-5 s, however narrow the current window
  // is. Three columns fall below it and four are above.
  Drag(o, kX0 + 100, kY0 + 20, kX0 + 103, kY0 + 200);  // 8.8e-6 s < 1e-5 s
  EXPECT_TRUE(Events.empty());
  EXPECT_DOUBLE_EQ(o->TimeEnd() - o->TimeStart(), span);
  Drag(o, kX0 + 100, kY0 + 20, kX0 + 104, kY0 + 200);  // 1.2e-5 s
  EXPECT_EQ(Events, (std::vector<std::string>{"refresh", "zoom"}));
  // Four of the zoom window's 261 columns become the new window, so the second band is measured
  // against the first zoom and not against the full view.
  EXPECT_NEAR(o->TimeEnd() - o->TimeStart(), 4 * span / kW, 1e-15);
  // Back in the full view where it was left, not at the first zoom window's start.
  o->SetZoomFull(true);
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0.004);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.014);
  // The bands also cut the height, yet the full view shows its whole range from -4095 to 4095
  // again.
  EXPECT_DOUBLE_EQ(o->ShownValueSpan(), 8190);
}

TEST_F(OscilloZoomTest, TheBandIsDrawnInXorAndTakenAwayAgain) {
  TOscillo* o = MakePainted();
  const std::vector<TColor> before = Display(o);
  // Starts off the grid, so the pixels probed on the band's edges have plain green beneath them
  // and give one known colour.
  Host.Press(o, kFreeX, kFreeY, mbMiddle);
  Host.Move(o, kFreeX + 60, kFreeY + 80);
  EXPECT_TRUE(PixelIs(o->Surface(), kFreeX, kFreeY + 40, kBandOnGreen)) << "left edge";
  Host.Move(o, kFreeX + 90, kFreeY + 120);
  // The band's right edge is exclusive: a move to kFreeX + 60 had drawn it in column kFreeX + 59.
  // That column now lies inside the larger band, where nothing may remain of it.
  EXPECT_NE(Pixel(o, kFreeX + 59, kFreeY + 40), kBandOnGreen)
      << "the edge of the last move is gone";
  // Going back to the starting column makes the release a refused band, so the display must end up
  // as it began.
  Host.Move(o, kFreeX, kFreeY + 120);  // no width
  Host.Release(o, kFreeX, kFreeY + 120, mbMiddle);
  EXPECT_EQ(Display(o), before);
  EXPECT_TRUE(o->ZoomFull());
}

TEST_F(OscilloZoomTest, ZoomLightOutlinesTheZoomWindowOnTheFullView) {
  TOscillo o0(nullptr);
  o0.SetZoomLight(true);
  EXPECT_FALSE(o0.ZoomLight()) << "ignored before the first paint";

  TOscillo* o = MakePainted();
  const std::vector<TColor> full = Display(o);
  // The zoom view is chosen first, so that both halves of the rule can be seen: lighting the frame
  // switches to the full view, and putting it out returns to the zoom window.
  o->SetZoomFull(false);
  o->SetZoomLight(true);
  EXPECT_TRUE(o->ZoomLight());
  EXPECT_TRUE(o->ZoomFull());
  // The zoom window of a new scope: 0.001 .. 0.009 s and 3276 .. -3276.
  int x0, y0, x1, y1;
  o->ScalePnt(0.001, 3276, x0, y0);
  o->ScalePnt(0.009, -3276, x1, y1);
  EXPECT_TRUE(PixelIs(o->Surface(), x0, kFreeY, kBandOnGreen));
  // The frame's right edge is exclusive too, so its line stands one column before the mapped end.
  EXPECT_TRUE(PixelIs(o->Surface(), x1 - 1, kFreeY, kBandOnGreen));
  EXPECT_TRUE(PixelIs(o->Surface(), kFreeX, y0, kBandOnGreen));
  // A refresh while lit keeps the frame, and switching off takes it away.
  o->SetColRaster(clSilver);
  o->SetChan1Col(clRed);
  // The frame inverts what lies beneath it, so a refresh must draw it exactly once on the new
  // picture; a second pass would erase it.
  EXPECT_TRUE(PixelIs(o->Surface(), x0, kFreeY, kBandOnGreen));
  o->SetZoomLight(false);
  EXPECT_FALSE(o->ZoomFull()) << "back to the view it was lit from";
  o->SetZoomFull(true);
  // The colours changed above cannot disturb the comparison: the grid was silver already, and with
  // no samples stored there is no trace to turn red.
  EXPECT_EQ(Display(o), full);
}

TEST_F(OscilloZoomTest, PositionWritersKeepTheCrossHairsInTheWindow) {
  TOscillo* o = MakePainted();
  o->SetTimeStart(0.01);  // the window 0.01 .. 0.02 s
  struct Case {
    const char* what;
    // Setters and getters are kept as member pointers, so that one loop serves the four positions.
    // The ends of the window count as inside: 0.02 and 4095 are kept as written.
    void (TOscillo::*set)(double);
    double (TOscillo::*get)() const;
    double written, expected;
  } cases[] = {
      // Outside the window: its middle (not half its span, 0.005, which lies outside too).
      {"pointer before", &TOscillo::SetPointerPosX, &TOscillo::PointerPosX, 0.005, 0.015},
      {"pointer after", &TOscillo::SetPointerPosX, &TOscillo::PointerPosX, 0.03, 0.015},
      {"pointer inside", &TOscillo::SetPointerPosX, &TOscillo::PointerPosX, 0.012, 0.012},
      {"pointer end", &TOscillo::SetPointerPosX, &TOscillo::PointerPosX, 0.02, 0.02},
      {"pointer NaN", &TOscillo::SetPointerPosX, &TOscillo::PointerPosX, NAN, 0.02},
      {"marker before", &TOscillo::SetMarkerPosX, &TOscillo::MarkerPosX, 0.001, 0.015},
      {"marker inside", &TOscillo::SetMarkerPosX, &TOscillo::MarkerPosX, 0.019, 0.019},
      {"pointer above", &TOscillo::SetPointerPosY, &TOscillo::PointerPosY, 5000, 2047.5},
      {"pointer below", &TOscillo::SetPointerPosY, &TOscillo::PointerPosY, -4096, -2047.5},
      {"pointer top", &TOscillo::SetPointerPosY, &TOscillo::PointerPosY, 4095, 4095},
      {"marker below", &TOscillo::SetMarkerPosY, &TOscillo::MarkerPosY, -1e9, -2047.5},
      {"marker inside", &TOscillo::SetMarkerPosY, &TOscillo::MarkerPosY, -100, -100},
      {"marker NaN", &TOscillo::SetMarkerPosY, &TOscillo::MarkerPosY, NAN, -100},
  };
  // The order of the cases matters. NaN leaves the position alone, so each NaN row expects the
  // value stored by the row before it, 0.02 and -100. A value too high or too low goes to the
  // middle of its own half, 2047.5 or -2047.5.
  for (const auto& c : cases) {
    (o->*c.set)(c.written);
    EXPECT_DOUBLE_EQ((o->*c.get)(), c.expected) << c.what;
  }
}

TEST_F(OscilloZoomTest, APointerLeftOutsideGoesToTheNearerEndAndAMarkerIsNotDrawn) {
  TOscillo* o = MakePainted();
  o->SetTimeStart(0.01);
  o->SetPointerPosX(0.012);
  o->SetMarkerPosX(0.016);
  o->SetMeasEnable(true);
  int x, y;
  o->ScalePnt(0.016, 0, x, y);
  // The marker is visible at first, which gives meaning to the count of 0 after scrolling.
  EXPECT_TRUE(PixelIs(o->Surface(), x, kFreeY, kMarkerOnGreen));
  o->SetTimeStart(0);  // the window 0 .. 0.01 s
  // Scrolling treats the pointer differently from a write: 0.012 s lies past the new end and goes
  // to that end, 0.01, not to the middle of the window.
  EXPECT_DOUBLE_EQ(o->PointerPosX(), 0.01);
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + kW, kFreeY, kPointerOnGreen));
  EXPECT_DOUBLE_EQ(o->MarkerPosX(), 0.016) << "not moved";
  EXPECT_EQ(Count(o, kDisp, kMarkerOnGreen), 0) << "and not drawn";
  // The readout still uses the marker that is out of sight: 0.01 - 0.016 = -6 ms.
  EXPECT_EQ(o->ReadoutTexts().Time, "dT : -6.000ms");
}

TEST_F(OscilloZoomTest, ExactlyTheLeftOrRightButtonMovesPointerOrMarker) {
  TOscillo* o = MakePainted();
  o->SetMeasEnable(true);
  double t, v;
  // The expected position comes from the same mapping, read before the click, so the comparison
  // can be exact.
  o->PointToScale(kX0 + 91, kY0 + 30, t, v);
  Host.Click(o, kX0 + 91, kY0 + 30);
  EXPECT_DOUBLE_EQ(o->PointerPosX(), t);
  EXPECT_DOUBLE_EQ(o->PointerPosY(), v);
  // Probed three rows below the pointer's horizontal line, since at the crossing the two
  // inversions cancel out.
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + 91, kFreeY, kPointerOnGreen));
  o->PointToScale(kX0 + 20, kY0 + 150, t, v);
  Host.Click(o, kX0 + 20, kY0 + 150, mbRight);
  EXPECT_DOUBLE_EQ(o->MarkerPosX(), t);
  EXPECT_DOUBLE_EQ(o->MarkerPosY(), v);
  // Dragging with the left button carries the pointer along.
  Host.Press(o, kX0 + 100, kY0 + 50);
  Host.Move(o, kX0 + 140, kY0 + 60);
  o->PointToScale(kX0 + 140, kY0 + 60, t, v);
  EXPECT_DOUBLE_EQ(o->PointerPosX(), t);
  Host.Release(o, kX0 + 140, kY0 + 60);
  // Another key held, a zoom gesture with zooming off, a band with Ctrl as well, or a click
  // outside: nothing moves and nothing is drawn.
  const double px = o->PointerPosX(), mx = o->MarkerPosX();
  const std::vector<TColor> before = Display(o);
  // With zooming off, Shift and the left button must not fall back to moving the pointer; the
  // gesture simply does nothing.
  o->SetZoomEnable(false);
  Host.Click(o, kX0 + 200, kY0 + 50, mbLeft, {ssCtrl});
  Host.Click(o, kX0 + 200, kY0 + 50, mbLeft, {ssShift});
  Host.Click(o, kX0 + 200, kY0 + 50, mbRight, {ssShift, ssCtrl});
  o->SetZoomEnable(true);
  Drag(o, kX0 + 30, kY0 + 20, kX0 + 200, kY0 + 150, mbLeft, {ssShift, ssCtrl});
  // kDisp.Right is exclusive, so this click is on the first column outside the display.
  Host.Click(o, kDisp.Right, kY0 + 50);
  Host.Click(o, 2, 2, mbRight);
  EXPECT_DOUBLE_EQ(o->PointerPosX(), px);
  EXPECT_DOUBLE_EQ(o->MarkerPosX(), mx);
  EXPECT_EQ(Display(o), before);
}

TEST_F(OscilloZoomTest, CrossHairsInvertAndMeasuringOffRestoresTheDisplay) {
  TOscillo* o = MakePainted();
  // Flat traces in the top rows, clear of the places probed below.
  o->SetJoined(true);
  // The values run from 3500 to 3806, which puts the traces between rows 8 and 16 of the display,
  // well above kFreeY at row 33.
  Record(o, [](int c, int i) { return Single(3800 - 100 * c + (i % 7)); });
  const std::vector<TColor> before = Display(o);
  o->SetPointerPosX(0.0035);
  o->SetPointerPosY(1000);
  o->SetMarkerPosY(-1500);
  o->SetMeasEnable(true);
  int x, y;
  o->ScalePnt(0.0035, 1000, x, y);
  EXPECT_TRUE(PixelIs(o->Surface(), x, kFreeY, kPointerOnGreen)) << "the vertical line";
  EXPECT_TRUE(PixelIs(o->Surface(), kFreeX, y, kPointerOnGreen)) << "the horizontal line";
  EXPECT_NE(Pixel(o, x, y), kPointerOnGreen) << "inverted twice where they cross";
  o->SetColMarker(clBlue);  // redrawn in the new colour
  o->ScalePnt(0, -1500, x, y);
  // The inversion also sets the bits above the colour, so the result is masked to 24 bits: 008000
  // ^ FF0000 = FF8000, inverted 007FFF. The old cross must be removed in its old colour before the
  // new one is drawn, or remains of it would stay.
  EXPECT_TRUE(PixelIs(o->Surface(), kFreeX, y, ~(clGreen ^ clBlue) & 0xFFFFFF));
  EXPECT_EQ(Count(o, kDisp, kMarkerOnGreen), 0);
  Host.Click(o, kX0 + 60, kY0 + 70);
  // The marker's horizontal line at row 10 runs among the traces, so the comparison below also
  // covers pixels that were inverted on top of a trace.
  Host.Click(o, kX0 + 200, kY0 + 10, mbRight);
  o->SetMeasEnable(false);
  EXPECT_EQ(Display(o), before);
  o->SetMeasEnable(true);  // comes back where it was
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + 60, kFreeY, kPointerOnGreen));
}

TEST_F(OscilloZoomTest, ReadoutTexts) {
  TOscillo* o = MakePainted();
  o->SetChan2Gain(0.5);
  o->SetChan3Gain(20);
  // The cases build on each other: each changes the same scope and keeps what the earlier ones
  // set.
  struct Case {
    const char* what;
    std::function<void()> set;
    TOscillo::TReadouts expected;
  } cases[] = {
      {"gains", [] {}, {"dT : 10.00ms", "Ch1 1mV/d", "Ch2 500mV/d", "Ch3 20V/d", "Ch4 1mV/d"}},
      {"zoom window", [o] { o->SetZoomFull(false); },
       {"dT : 8.000ms", "Ch1 1mV/d", "Ch2 500mV/d", "Ch3 20V/d", "Ch4 1mV/d"}},
      {"measuring at one place", [o] { o->SetZoomFull(true); o->SetMeasEnable(true); },
       {"dT : 0.000s", "F: --Hz", "", "dV : 0.000V", "V   : 0.000V"}},
      // One raw unit is 10 x 0.001 / 8190 V.
      {"pointer after the marker", [o] {
         // dT is pointer minus marker, 2 ms, and F is the reciprocal of its size, 1 / 0.002 = 500
         // Hz, which stays positive when dT turns negative. The two values are 8190 raw units
         // apart, 10 mV; V is the pointer alone, 4095 units or 5 mV.
         o->SetPointerPosX(0.004);
         o->SetMarkerPosX(0.002);
         o->SetPointerPosY(4095);
         o->SetMarkerPosY(-4095);
       },
       {"dT : 2.000ms", "F: 500.00Hz", "", "dV : 10.00mV", "V   : 5.000mV"}},
      {"marker after the pointer", [o] { o->SetMarkerPosX(0.006); },
       {"dT : -2.000ms", "F: 500.00Hz", "", "dV : 10.00mV", "V   : 5.000mV"}},
      // Channel 3's gain and offset: (4095 - 2047.5) x 10 x 20 / 8190 V.
      {"channel 3 with an offset", [o] {
         // The offset cancels out in a difference, so dV is 8190 x 10 x 20 / 8190 = 200 V; only V
         // is lowered by it, to 50 V.
         o->SetChan3Offs(2047.5);
         o->SetMeasChan(3);
       },
       {"dT : -2.000ms", "F: 500.00Hz", "", "dV : 200.00V", "V   : 50.0V"}},
      {"MeasChan 7 is channel 1", [o] { o->SetMeasChan(7); },
       {"dT : -2.000ms", "F: 500.00Hz", "", "dV : 10.00mV", "V   : 5.000mV"}},
  };
  for (const auto& c : cases) {
    c.set();
    const TOscillo::TReadouts r = o->ReadoutTexts();
    EXPECT_EQ(r.Time, c.expected.Time) << c.what;
    EXPECT_EQ(r.Left1, c.expected.Left1) << c.what;
    EXPECT_EQ(r.Left2, c.expected.Left2) << c.what;
    EXPECT_EQ(r.Right1, c.expected.Right1) << c.what;
    EXPECT_EQ(r.Right2, c.expected.Right2) << c.what;
  }
  EXPECT_EQ(o->MeasChan(), 1);
  // The gains shown are the recorded ones: a knob turned during a recording is not.
  o->SetMeasEnable(false);
  o->SetRecStart(true);
  // The stored sample freezes the recorded gain at 0.001, so the gain of 2 written next does not
  // reach the readout.
  o->SetBuffer(0, 0, 0, 0);
  o->SetChan1Gain(2);
  EXPECT_EQ(o->ReadoutTexts().Left1, "Ch1 1mV/d");
}

TEST_F(OscilloZoomTest, ReadoutsWrittenDuringARecordingKeepTheTracesInside) {
  TOscillo* o = MakePainted();
  for (int ch = 2; ch <= 4; ++ch) o->SetChanOff(ch, true);
  o->SetChan1Col(clFuchsia);
  o->SetJoined(true);
  o->SetRecStart(true);
  for (int i = 0; i < 600; ++i) {
    // The three writes fall between samples, each followed by at least a hundred more swings to
    // 30000 in either direction. Any of them that lost the limits of the display would let the
    // traces run out of it.
    if (i == 100) o->SetMeasChan(2);
    if (i == 200) o->SetMeasEnable(true);
    if (i == 300) o->SetPointerPosY(1000);
    o->SetBuffer(i % 2 ? 30000.0f : -30000.0f, 0, 0, 0);
  }
  EXPECT_GT(Count(o, kDisp, clFuchsia), 0);
  EXPECT_EQ(CountOutside(o, kDisp, clFuchsia), 0);
}

TEST_F(OscilloZoomTest, CrossHairsComeBackWhenARecordingEnds) {
  for (bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "stopped" : "buffer full");
    TOscillo* o = MakePainted();
    // With all channels off, no trace can cover the column that is probed for the pointer.
    for (int ch = 1; ch <= 4; ++ch) o->SetChanOff(ch, true);
    o->SetBufferLen(1000);
    o->SetPointerPosX(0.0035);
    o->SetMeasEnable(true);
    int x, y;
    o->ScalePnt(0.0035, 0, x, y);
    o->SetRecStart(true);
    EXPECT_NE(Pixel(o, x, kFreeY), kPointerOnGreen) << "wiped by the start";
    // 1000 samples fill the buffer and end the recording by themselves; after 300 it has to be
    // stopped by hand. Both ways must bring the cross back.
    int n = stopped ? 300 : 1000;
    for (int i = 0; i < n; ++i) o->SetBuffer(0, 0, 0, 0);
    if (stopped) o->SetRecStart(false);
    EXPECT_TRUE(PixelIs(o->Surface(), x, kFreeY, kPointerOnGreen));
    o->SetMeasEnable(false);
    // An inverting cross drawn twice, or at a place that was not remembered, would leave pixels
    // here once measuring is switched off.
    EXPECT_EQ(Count(o, kDisp, kPointerOnGreen), 0) << "no cross left behind";
    delete o;
  }
}

TEST_F(OscilloZoomTest, SizeBarMarksTheZoomWindow) {
  TOscillo* o = MakePainted();
  o->SetZoomFull(false);  // samples 100 .. 899 of 2000
  // The size bar's inside runs from 187, 78 pixels wide: red from 190 to 221.
  struct Case {
    int x;
    TColor color;
  } cases[] = {{189, 0xC0C0C0}, {190, clRed}, {221, clRed}, {222, 0xC0C0C0}};
  // Sample 100 lies at 100 x 78 / 2000 = 3.9 and sample 899 at 35.06; both are cut to whole
  // columns, so red starts at 187 + 3 = 190 and grey begins again at 187 + 35 = 222.
  for (const auto& c : cases) EXPECT_TRUE(PixelIs(o->Surface(), c.x, 271, c.color)) << c.x;
}

TEST_F(OscilloZoomTest, FormFileRoundTripOfTheMeasuringProperties) {
  TOscillo o(nullptr);
  o.SetName("Scope1");
  o.SetZoomEnable(false);
  o.SetMeasEnable(true);
  o.SetMeasChan(3);
  // The positions lie inside both the full view and the zoom window of 0.001 .. 0.009 s and -3276
  // .. 3276, so none is moved to a middle, whichever view is active when they are set.
  o.SetPointerPosX(0.004);
  o.SetPointerPosY(-1000);
  o.SetMarkerPosX(0.0075);
  o.SetMarkerPosY(2000.5);
  o.SetColPointer(clAqua);
  o.SetColMarker(clFuchsia);
  o.SetZoomFull(false);
  std::string text = WriteComponentToText(&o);
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TOscillo*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_FALSE(r->ZoomEnable());
  EXPECT_TRUE(r->MeasEnable());
  EXPECT_EQ(r->MeasChan(), 3);
  EXPECT_DOUBLE_EQ(r->PointerPosX(), 0.004);
  EXPECT_DOUBLE_EQ(r->PointerPosY(), -1000);
  EXPECT_DOUBLE_EQ(r->MarkerPosX(), 0.0075);
  EXPECT_DOUBLE_EQ(r->MarkerPosY(), 2000.5);
  EXPECT_EQ(r->ColPointer(), clAqua);
  EXPECT_EQ(r->ColMarker(), clFuchsia);
  EXPECT_FALSE(r->ZoomFull());
  EXPECT_DOUBLE_EQ(r->TimeStart(), 0.001);
  EXPECT_DOUBLE_EQ(r->TimeEnd(), 0.009);
  // Writing the scope that was read must give the same text again, which also covers the
  // properties not compared one by one above.
  EXPECT_EQ(WriteComponentToText(r), text);
  // ZoomLight works on a painted scope only: a form never reads it as True.
  text.insert(text.rfind("end"), "  ZoomLight = True\n");
  // The extra line went in before the last "end", the one that closes the component, so the reader
  // takes it as one more of its properties.
  std::unique_ptr<TComponent> lit(ReadComponentFromText(text));
  EXPECT_FALSE(dynamic_cast<TOscillo*>(lit.get())->ZoomLight());
}

TEST_F(OscilloZoomTest, FullAndZoomViewsPictureForAPerson) {
  TOscillo* o = Make(600, 400);
  o->SetJoined(true);
  Host.Process();
  Record(o, Wave);
  o->SetPointerPosX(0.003);
  o->SetPointerPosY(2000);
  o->SetMarkerPosX(0.0045);
  o->SetMarkerPosY(-1500);
  o->SetMeasEnable(true);
  // At 600 x 400 the display is not kDisp, so the band and the pixel count use the rectangle the
  // scope reports.
  TRect d = o->GetDispRect();
  Drag(o, d.Left + 150, d.Top + 40, d.Left + 330, d.Top + 200);
  ASSERT_FALSE(o->ZoomFull());
  testing::DumpImage(o->Surface(), "zoom");
  // Lighting the frame from within the zoom shows the full view with the band's outline; putting
  // it out goes back to the zoom, so the full view has to be asked for before the last picture.
  o->SetZoomLight(true);
  testing::DumpImage(o->Surface(), "full-lit");
  o->SetZoomLight(false);
  o->SetMeasEnable(false);
  o->SetZoomFull(true);
  std::string png = testing::DumpImage(o->Surface(), "full");
  EXPECT_GT(Count(o, d, clYellow), 100);
  if (std::getenv("KORVAN_ARTIFACTS")) {
    EXPECT_FALSE(png.empty());
  }
}

}  // namespace
}  // namespace korvan
