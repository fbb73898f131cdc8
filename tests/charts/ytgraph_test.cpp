/*
 * Drives a four-channel strip recorder through a host that paints it, then checks its geometry,
 * ring, window, zoom and cursor lines by reading back properties and pixels. Samples go into a
 * ring. The visible time window then follows the drawing time, or is moved over the recorded data
 * by paging, stepping and zooming. Tests that look at pixels or the view first let the host paint,
 * because the first paint sets the window and the cursor positions. Derived fixtures add a long
 * recording and a mouse drag on top of the base one.
 */
#include "charts/ytgraph.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/controls/extctrls.h"
#include "classlib/components/formfile.h"
#include "tests/charts/ytgraph_fixture.h"

namespace korvan {
namespace {

using testing::PixelIs;

// A frameless 400 x 200 recorder: the display inside its 2-pixel frame.
constexpr int kX0 = 31, kY0 = 25, kW = 364, kH = 143;

// With 400 x 200 the display spans x 31 to 395 and y 25 to 167; the rectangle's right and bottom,
// 396 and 168, are exclusive. The default window of 10 s is spread over kW = 364 columns, about
// 0.0275 s each, and many expectations below rest on that figure.
TEST_F(YtGraphTest, LaysOutTheDisplayFromTheSizeRule) {
  TytGraph* g = MakePainted();
  EXPECT_EQ(g->GetDispRect(), Rect(kX0, kY0, kX0 + kW + 1, kY0 + kH));
  EXPECT_DOUBLE_EQ(g->TimePerColumn(), 10.0 / kW);
  EXPECT_TRUE(PixelIs(g->Surface(), kX0 - 1, 100, clBtnShadow));  // the frame's inner ring
  EXPECT_TRUE(PixelIs(g->Surface(), kX0 + kW + 1, 100, static_cast<TColor>(0xE6E6E6)));
  EXPECT_TRUE(PixelIs(g->Surface(), kX0 + 5, kY0 + 5, clWhite));
  // Full size gives the label rows to the display, so it runs from y 2 to 198, while the left edge
  // moves in by 3 pixels and the right edge stays.
  g->SetDisplayTyp(ytDispType::fullSize);
  Host.Process();
  EXPECT_EQ(g->GetDispRect(), Rect(kX0 + 3, 2, kX0 + kW + 1, 198));
}

TEST_F(YtGraphTest, FirstPaintResetsTheView) {
  TytGraph* g = Make();
  int changes = 0;
  // The handler has to be in place before Host.Process(), since that call does the first paint and
  // the reset raises the event exactly once.
  g->OnParmChange = [&](TObject*) { ++changes; };
  Host.Process();
  EXPECT_EQ(changes, 1);
  EXPECT_DOUBLE_EQ(g->WindowStart(), 0);
  EXPECT_DOUBLE_EQ(g->WindowEnd(), 10);
  // The marker starts at 30 % and the pointer at 60 % of both axes: 3 and 6 on the 10 s window, 30
  // and 60 on values from 0 to 100.
  EXPECT_DOUBLE_EQ(g->MarkerPosX(), 3);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 6);
  EXPECT_DOUBLE_EQ(g->MarkerPosY(), 30);
  EXPECT_DOUBLE_EQ(g->PointerPosY(), 60);
  EXPECT_EQ(g->ZoomMode(), zmNormal);
}

// The controls here have no owner and are never painted, so the limits must hold in the writers
// themselves. Out-of-range values are pulled to the nearest limit, not refused; only a bad channel
// number throws.
TEST_F(YtGraphTest, WritersHoldTheirLimits) {
  TytGraph g(nullptr);
  struct Case {
    const char* what;
    std::function<void()> write;
    std::function<double()> read;
    double expected;
  } cases[] = {
      {"BufferLen 0", [&] { g.SetBufferLen(0); }, [&] { return g.BufferLen(); }, 2},
      {"BufferLen -7", [&] { g.SetBufferLen(-7); }, [&] { return g.BufferLen(); }, 2},
      {"BufferLen 200000", [&] { g.SetBufferLen(200000); }, [&] { return g.BufferLen(); }, 100000},
      {"ScalaPartX 0", [&] { g.SetScalaPartX(0); }, [&] { return g.ScalaPartX(); }, 1},
      {"ScalaPartY 50", [&] { g.SetScalaPartY(50); }, [&] { return g.ScalaPartY(); }, 20},
      {"DispSamples 3", [&] { g.SetDispSamples(3); }, [&] { return g.DispSamples(); }, 10},
      {"DispSamples 1e6", [&] { g.SetDispSamples(1000000); }, [&] { return g.DispSamples(); }, 10000},
      {"TimeBase 0", [&] { g.SetTimeBase(0); }, [&] { return g.TimeBase(); }, 1e-8},
      {"TimeBase 5000", [&] { g.SetTimeBase(5000); }, [&] { return g.TimeBase(); }, 1000},
      {"LogStartY -5", [&] { g.SetLogStartY(-5); }, [&] { return g.LogStartY(); }, 0.001},
      {"LinStartY 150 pushes the end", [&] { g.SetLinStartY(150); }, [&] { return g.LinEndY(); }, 151},
      {"LinEndY -5 pushes the start", [&] { g.SetLinEndY(-5); }, [&] { return g.LinStartY(); }, -6},
  };
  // The cases share one control and run in order, which matters for the last two: a start of 150
  // pushes the end to 151, and an end of -5 then pushes that start of 150 down to -6, keeping a
  // gap of 1.
  for (const auto& c : cases) {
    c.write();
    EXPECT_DOUBLE_EQ(c.read(), c.expected) << c.what;
  }
  TytGraph h(nullptr);
  // 250 lies in the decade that begins at 100, and 100 times 1000 gives the end of 100000.
  h.SetLogStartY(250);  // snapped to its decade, and the end pushed a thousandfold
  EXPECT_DOUBLE_EQ(h.LogStartY(), 100);
  EXPECT_DOUBLE_EQ(h.LogEndY(), 100000);
  // Channels are numbered from 1 to 4, so 5 and 0 probe the first number past either end.
  EXPECT_THROW(h.SetChanCol(5, clRed), ERangeError);
  EXPECT_THROW(h.ChanVis(0), ERangeError);
}

// A ring of 4 places offers at most 3 samples. After six writes the oldest readable one is sample
// 4, which GetBuffer counts as index 0.
TEST_F(YtGraphTest, RingFillsAndWraps) {
  TytGraph* g = MakePainted();
  g->SetBufferLen(4);
  g->SetStartRec(true);
  for (int i = 1; i <= 6; ++i) g->SetBuffer(Single(i), Single(10 * i), 0, 0);
  EXPECT_EQ(g->BufferFill(), 3);  // the place written next is never counted
  Single a, b, c, d;
  ASSERT_TRUE(g->GetBuffer(0, a, b, c, d));
  EXPECT_EQ(a, 4.0f);
  ASSERT_TRUE(g->GetBuffer(2, a, b, c, d));
  EXPECT_EQ(a, 6.0f);
  EXPECT_EQ(b, 60.0f);
  // Time keeps counting from the first sample ever written: sample 1 stood at 0, so sample 4, now
  // the oldest, stands at 0.03 s.
  EXPECT_DOUBLE_EQ(g->DataStart(), 3 * 0.01);
  ASSERT_TRUE(g->GetBuffer(3, a, b, c, d));  // beyond the fill, still a place of the ring
  EXPECT_FALSE(g->GetBuffer(4, a, b, c, d));
  EXPECT_FALSE(g->GetBuffer(-1, a, b, c, d));
  // ChangeBuffer refuses an index at the ring's length just as GetBuffer does, and an accepted
  // change is read back under the same index.
  EXPECT_FALSE(g->ChangeBuffer(4, 1, 1, 1, 1));
  ASSERT_TRUE(g->ChangeBuffer(1, 7, 7, 7, 7));
  g->GetBuffer(1, a, b, c, d);
  EXPECT_EQ(d, 7.0f);
}

// The present fill, a larger one and a negative one are ignored without an error; only a smaller
// count takes effect.
TEST_F(YtGraphTest, BufferFillOnlyShortens) {
  TytGraph* g = MakePainted();
  Record(g, 20, Ramp);
  ASSERT_EQ(g->BufferFill(), 20);
  for (int v : {20, 25, -1}) {
    g->SetBufferFill(v);
    EXPECT_EQ(g->BufferFill(), 20) << v;
  }
  g->SetBufferFill(5);
  EXPECT_EQ(g->BufferFill(), 5);
}

TEST_F(YtGraphTest, SamplesAppendAfterTheNewestWhereverTheReadingPlaceIs) {
  TytGraph* g = MakePainted();
  Record(g, 10, [](int, int i) { return Single(i); });
  // If appending used the reading place, the next sample would overwrite index 0. It must land at
  // index 10, directly behind the ten recorded ones.
  g->SetTimeBase(0.02);  // a parameter change puts the reading place back at the oldest
  g->SetBuffer(99, 99, 99, 99);
  EXPECT_EQ(g->BufferFill(), 11);
  Single a, b, c, d;
  g->GetBuffer(0, a, b, c, d);
  EXPECT_EQ(a, 0.0f) << "the oldest sample is kept";
  g->GetBuffer(10, a, b, c, d);
  EXPECT_EQ(a, 99.0f);
}

// Column logic: with at least one time base per column the samples of a column share it;
// with fewer samples than columns a sample moves the drawing time by its own time base.
TEST_F(YtGraphTest, DrawingTimeFollowsTheColumns) {
  struct Case {
    int dispSamples;
    int samples;
  } cases[] = {{1000, 200}, {100, 40}, {10, 5}};
  for (const auto& c : cases) {
    TytGraph* g = MakePainted();
    g->SetDispSamples(c.dispSamples);
    g->SetGraphMode(ytGraphMode::gmScroll);
    g->SetStartRec(true);
    double tpc = g->TimePerColumn();
    ASSERT_DOUBLE_EQ(tpc, c.dispSamples * 0.01 / kW);
    for (int i = 0; i < c.samples; ++i) g->SetBuffer(50, 50, 50, 50);
    double spent = (c.samples - 1) * 0.01;  // the first sample stands at the start
    // The drawing time may lag the last sample by up to one column or one time base, whichever is
    // larger, but never lead it. For 200 samples it lies between about 1.9625 and 1.99 s.
    EXPECT_LE(g->DrawTime(), spent + 1e-9) << c.dispSamples;
    EXPECT_GT(g->DrawTime(), spent - std::max(tpc, 0.01) - 1e-9) << c.dispSamples;
    // A whole number of columns from the start.
    double cols = g->DrawTime() / tpc;
    EXPECT_NEAR(cols, std::round(cols), 1e-6) << c.dispSamples;
    EXPECT_DOUBLE_EQ(g->DataEnd(), g->DrawTime());
    // A fresh recorder for each case keeps one case's samples and drawing time out of the next.
    delete g;
  }
}

TEST_F(YtGraphTest, SampleInItsColumnDrawsOnlyItsSegment) {
  TytGraph* g = MakePainted();
  g->SetJoined(true);
  Host.Process();
  g->SetStartRec(true);
  // Both samples fall into the first column, as 0.01 s is less than its 0.0275 s. The joined trace
  // is then a single vertical stroke whose pixels can be counted exactly.
  g->SetBuffer(50, 150, 150, 150);  // channels 2..4 above the display: not drawn
  g->SetBuffer(60, 150, 150, 150);
  // Rows of 50 and 60: y0 - Round((v - 100) * H / 100).
  int y50 = kY0 + 72, y60 = kY0 + 57;  // 71.5 rounds to 72 (even), 57.2 to 57
  EXPECT_EQ(g->ScaleY(50), y50);
  EXPECT_EQ(g->ScaleY(60), y60);
  // The stroke runs from row 97 to row 82 and leaves out its last pixel, so 15 red pixels are
  // expected rather than 16.
  EXPECT_EQ(Count(g, g->GetDispRect(), clRed), y50 - y60) << "one vertical segment, end open";
  EXPECT_EQ(Count(g, g->GetDispRect(), clBlue), 0);
}

TEST_F(YtGraphTest, ScrollingMovesTheDisplayOneColumnLeft) {
  // Ten samples make a window of 0.1 s over 364 columns, so each sample moves the drawing time by
  // about 36 columns.
  TytGraph* g = MakePainted();
  g->SetDispSamples(10);  // several columns per sample
  g->SetGraphMode(ytGraphMode::gmScroll);
  g->SetStartRec(true);
  int n = 0;
  while (g->DrawTime() <= g->WindowEnd() && n < 100) g->SetBuffer(50, 50, 50, 50), ++n;
  ASSERT_GT(g->WindowStart(), 0) << "the recording ran past the right edge";
  EXPECT_DOUBLE_EQ(g->WindowEnd(), g->DrawTime());
  EXPECT_DOUBLE_EQ(g->WindowEnd() - g->WindowStart(), 0.1);
  // Mark a column, then scroll one more column's worth.
  int x = kX0 + 100;
  // The mark sits on row 10 of the display, well above the trace of 50 on row 72, so drawing new
  // samples does not paint over it.
  g->Canvas()->SetPixels(x, kY0 + 10, clAqua);
  double before = g->WindowEnd();
  g->SetBuffer(50, 50, 50, 50);
  // The shift is derived from the window's own movement. Pixels and time must agree: the mark has
  // to turn up exactly that many columns further left and be gone from its old place.
  int moved = static_cast<int>(std::round((g->WindowEnd() - before) / g->TimePerColumn()));
  ASSERT_GE(moved, 1);
  EXPECT_EQ(Pixel(g, x - moved, kY0 + 10), clAqua);
  EXPECT_NE(Pixel(g, x, kY0 + 10), clAqua);
}

TEST_F(YtGraphTest, GraphModeNoneStopsDrawingAtTheRightEdge) {
  TytGraph* g = MakePainted();
  g->SetStartRec(true);
  // 1500 samples are 15 s of data against a window of 10 s, so the recording clearly passes the
  // right edge.
  for (int i = 0; i < 1500; ++i) g->SetBuffer(50, 50, 50, 50);
  EXPECT_DOUBLE_EQ(g->WindowStart(), 0) << "no scrolling in gmNone";
  g->SetStartRec(false);  // the window moves to end at the data end
  // After the stop the window ends one time base, 0.01 s, past the data end and keeps its width of
  // 10 s.
  EXPECT_NEAR(g->WindowEnd(), g->DataEnd() + 0.01, 1e-9);
  EXPECT_NEAR(g->WindowEnd() - g->WindowStart(), 10, 1e-9);
}

class YtReplayTest : public YtGraphTest {
 protected:
  // 100 s of data at 0.01 s, shown 10 s at a time.
  TytGraph* Recorded() {
    TytGraph* g = MakePainted();
    // The ring has to be longer than the 9501 samples recorded, so that nothing wraps and the data
    // start stays at 0, which the paging and stepping tests count on.
    g->SetBufferLen(20000);
    g->SetGraphMode(ytGraphMode::gmScroll);
    Record(g, 9501, Ramp);
    return g;
  }
};

TEST_F(YtReplayTest, PagingKeepsTheWindowInsideTheData) {
  TytGraph* g = Recorded();
  double end = g->DataEnd();
  // The last sample has index 9500 and stands at 95 s; the tolerance allows for a data end that
  // sits on a whole column.
  ASSERT_NEAR(end, 95, 0.05);
  g->SetDispStart(80);
  EXPECT_DOUBLE_EQ(g->WindowStart(), 80);
  // The window is held at full width against the data end, so it starts near 85 s instead of 90 s.
  g->PageForw();  // 90 + 10 passes the data end: the window ends there
  EXPECT_DOUBLE_EQ(g->WindowEnd(), end);
  EXPECT_DOUBLE_EQ(g->WindowStart(), end - 10);
  g->PageForw();  // nothing further
  EXPECT_DOUBLE_EQ(g->WindowEnd(), end);
  g->SetDispStart(4);
  // A page back from 4 s would start at -6 s; it is stopped at 0 and the window still spans 10 s.
  g->PageBack();
  EXPECT_DOUBLE_EQ(g->WindowStart(), 0);
  EXPECT_DOUBLE_EQ(g->WindowEnd(), 10);
  g->SetDispStart(30);
  g->PageBack();
  EXPECT_DOUBLE_EQ(g->WindowStart(), 20);
  // Direct jumps are held to the same two ends as paging, however far out the request lies.
  g->SetDispStart(-50);
  EXPECT_DOUBLE_EQ(g->WindowStart(), 0);
  g->SetDispStart(1e9);
  EXPECT_DOUBLE_EQ(g->WindowEnd(), end);
}

TEST_F(YtReplayTest, StepsScrollOneColumnAndStopAtTheEnds) {
  TytGraph* g = Recorded();
  g->SetDispStart(0);
  // Steps only work between StartForw(true) and StartForw(false). Each one moves the window and
  // the drawing time together by one column, so five steps take the end from 10 s to about 10.137
  // s.
  g->StartForw(true);
  ASSERT_TRUE(g->Replaying());
  double tpc = g->TimePerColumn();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(g->StepForw());
  EXPECT_NEAR(g->WindowEnd(), 10 + 5 * tpc, 1e-9);
  EXPECT_NEAR(g->DrawTime(), 10 + 5 * tpc, 1e-9);
  g->StartForw(false);
  EXPECT_FALSE(g->Replaying());
  EXPECT_FALSE(g->StepForw()) << "not replaying";

  g->SetDispStart(1e9);  // at the end
  // Starting is refused when no data lies ahead, so Replaying() stays false and callers can stop
  // at once. From the same place a backward replay may still start.
  g->StartForw(true);
  EXPECT_FALSE(g->Replaying()) << "nothing after the data end";
  EXPECT_FALSE(g->StepForw());

  g->StartBack(true);
  ASSERT_TRUE(g->Replaying());
  double t0 = g->WindowStart();
  ASSERT_TRUE(g->StepBack());
  EXPECT_NEAR(g->WindowStart(), t0 - tpc, 1e-9);
  g->StartBack(false);
  g->SetDispStart(0);
  g->StartBack(true);
  EXPECT_FALSE(g->StepBack()) << "nothing before the data start";
}

TEST_F(YtReplayTest, StepsOnTheClockDrawTheReplay) {
  TytGraph* g = Recorded();
  g->SetDispStart(0);
  g->StartForw(true);
  // A replay driven by a timer, as a front end would do it.
  TTimer timer(nullptr);
  timer.SetInterval(55);
  int steps = 0;
  // StepForw returns whether it moved, so the sum counts successful steps and not just timer
  // ticks.
  timer.OnTimer = [&](TObject*) { steps += g->StepForw(); };
  timer.SetEnabled(true);
  // Twenty intervals of 55 ms give twenty ticks on the test clock without waiting, and so a window
  // end near 10.55 s.
  AdvanceTime(55 * 20);
  timer.SetEnabled(false);
  EXPECT_EQ(steps, 20);
  EXPECT_NEAR(g->WindowEnd(), 10 + 20 * g->TimePerColumn(), 1e-9);
  EXPECT_GT(Count(g, g->GetDispRect(), clRed), 100) << "the replayed channel 1";
  g->StartForw(false);
}

TEST_F(YtReplayTest, StartPlayShowsTheRecordingFromItsStart) {
  TytGraph* g = Recorded();
  // Measuring is switched on first because playing suspends it and has to give it back when it
  // stops.
  g->SetMeasEnable(true);
  g->SetDispStart(50);
  g->SetStartPlay(true);
  EXPECT_TRUE(g->Replaying());
  EXPECT_FALSE(g->MeasEnable());
  EXPECT_DOUBLE_EQ(g->WindowStart(), g->DataStart());
  g->SetStartPlay(false);
  EXPECT_FALSE(g->Replaying());
  EXPECT_TRUE(g->MeasEnable());
}

TEST_F(YtReplayTest, ViewsSwitchBetweenWindowRingAndZoom) {
  TytGraph* g = Recorded();
  g->SetDispStart(40);
  g->SetZoomMode(zmFull);
  // The full view spans the data from its start to its end. It must not overwrite the normal
  // view's start, which is needed again on the way back.
  EXPECT_DOUBLE_EQ(g->WindowStart(), 0);
  EXPECT_DOUBLE_EQ(g->WindowEnd(), g->DataEnd());
  g->SetZoomMode(zmNormal);
  EXPECT_DOUBLE_EQ(g->WindowStart(), 40) << "the normal view's start was kept";
  EXPECT_DOUBLE_EQ(g->WindowEnd(), 50);
}

TEST_F(YtGraphTest, ViewsNeedData) {
  TytGraph* g = MakePainted();
  int zooms = 0;
  g->onZoomSet = [&](TObject*) { ++zooms; };
  // Without data the full view is refused, yet onZoomSet still fires once, so a listener can put
  // its own controls back. Asking for the mode already in force raises nothing.
  g->SetZoomMode(zmFull);
  EXPECT_EQ(g->ZoomMode(), zmNormal);
  EXPECT_EQ(zooms, 1);
  g->SetZoomMode(zmNormal);
  EXPECT_EQ(zooms, 1);
  // One sample spans no time; the whole-ring view still has a width.
  Record(g, 1, Ramp);
  g->SetZoomMode(zmFull);
  EXPECT_GT(g->WindowEnd() - g->WindowStart(), 0);
}

class YtZoomTest : public YtReplayTest {
 protected:
  // Shift with the left button is the default gesture for a zoom band; the log axis test passes
  // another button and no modifier.
  void Drag(TytGraph* g, int x0, int y0, int x1, int y1, TMouseButton b = mbLeft,
            TShiftState mods = {ssShift}) {
    DragMouse(Host, g, x0, y0, x1, y1, b, mods);
  }
};

TEST_F(YtZoomTest, BandDraggedWithShiftZoomsIn) {
  TytGraph* g = Recorded();
  g->SetDispStart(20);
  int zooms = 0;
  g->onZoomSet = [&](TObject*) { ++zooms; };
  Host.Process();
  int x0 = kX0 + 50, x1 = kX0 + 150, y0 = kY0 + 20, y1 = kY0 + 100;
  double t0, t1, vTop, vBottom;
  // The corners are converted before the drag, because the zoom changes the scale and the same
  // pixels would then give other times and values.
  g->PointToScale(x0, y0, t0, vTop);
  g->PointToScale(x1, y1, t1, vBottom);
  Drag(g, x0, y0, x1, y1);
  EXPECT_EQ(zooms, 1);
  EXPECT_EQ(g->ZoomMode(), zmZoomed);
  // The band's corners become the new view exactly: 100 columns wide, it covers about 2.75 s, and
  // its upper and lower rows give the value range.
  EXPECT_DOUBLE_EQ(g->WindowStart(), t0);
  EXPECT_DOUBLE_EQ(g->WindowEnd(), t1);
  EXPECT_DOUBLE_EQ(g->ZoomTop(), vTop);
  EXPECT_DOUBLE_EQ(g->ZoomBottom(), vBottom);
  TRect clip;
  EXPECT_FALSE(GetClipCursor(clip)) << "the cursor is free after the release";
  g->SetZoomMode(zmNormal);
  EXPECT_DOUBLE_EQ(g->WindowStart(), 20) << "the saved normal start survives the zoom";
}

// A band must cover at least ten samples and more than a hundredth of the value axis. Three
// columns are about 0.082 s, short of 0.1 s, and one row of 143 is about 0.7 % of the axis.
TEST_F(YtZoomTest, RefusedBandsChangeNothing) {
  TytGraph* g = Recorded();
  int zooms = 0;
  g->onZoomSet = [&](TObject*) { ++zooms; };
  Host.Process();
  struct Case {
    const char* what;
    int x0, y0, x1, y1;
  } cases[] = {
      {"shorter than ten samples", kX0 + 50, kY0 + 20, kX0 + 53, kY0 + 100},  // 3 cols < 0.1 s
      {"flat", kX0 + 50, kY0 + 40, kX0 + 150, kY0 + 40},
      {"a hundredth of the values", kX0 + 50, kY0 + 40, kX0 + 150, kY0 + 41},
  };
  for (const auto& c : cases) {
    Drag(g, c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(zooms, 0) << c.what;
    EXPECT_EQ(g->ZoomMode(), zmNormal) << c.what;
  }
  // This is the band that zooms in the test above, so only the switch can be what refuses it.
  g->SetZoomEnable(false);
  Drag(g, kX0 + 50, kY0 + 20, kX0 + 150, kY0 + 100);
  EXPECT_EQ(zooms, 0);
}

TEST_F(YtZoomTest, MiddleButtonBandOnALogAxisZoomsTheTimeOnly) {
  TytGraph* g = Recorded();
  g->SetNonLinearY(true);
  Record(g, 9501, Ramp);
  Host.Process();
  // The middle button starts a band without any modifier.
  Drag(g, kX0 + 50, kY0 + 20, kX0 + 150, kY0 + 100, mbMiddle, {});
  ASSERT_EQ(g->ZoomMode(), zmZoomed);
  // The axis still runs over its four decades from 0.01 at the bottom to 100 at the top, though
  // the band covered only part of its height.
  EXPECT_EQ(g->ScaleY(100), kY0) << "the value axis keeps its decades";
  EXPECT_EQ(g->ScaleY(0.01), kY0 + kH);
}

TEST_F(YtZoomTest, BandErasesItselfWhileDragged) {
  TytGraph* g = Recorded();
  // Taking the focus may change the picture, so it happens before the reference is copied;
  // otherwise the final comparison could count it as a leftover of the band.
  Host.Click(g, 2, 2);  // outside the display: only the focus moves here
  Host.Process();
  TBitmap before;
  before.Assign(g->Surface());
  auto changed = [&](int x, int y) {
    return Pixel(g, x, y) != ColorToRGB(before.Canvas()->Pixels(x, y));
  };
  Host.Press(g, kX0 + 50, kY0 + 20, mbLeft, {ssShift});
  Host.Move(g, kX0 + 120, kY0 + 90, {ssShift});
  int edge = 0;
  // Five columns around the band's edge are probed, so the test does not depend on the exact
  // column the edge is drawn in.
  for (int x = kX0 + 117; x <= kX0 + 121; ++x) edge += changed(x, kY0 + 60);
  EXPECT_GT(edge, 0) << "the band's right edge is on screen";
  Host.Move(g, kX0 + 52, kY0 + 30, {ssShift});
  // The band is shrunk to about 0.055 s so that it is refused. An accepted zoom would redraw the
  // display and hide pixels the band failed to restore.
  Host.Release(g, kX0 + 52, kY0 + 30, mbLeft, {ssShift});  // two columns: refused
  TRect d = g->GetDispRect();
  int diff = 0;
  for (int y = d.Top; y < d.Bottom; ++y)
    for (int x = d.Left; x < d.Right; ++x) diff += changed(x, y);
  EXPECT_EQ(diff, 0);
}

TEST_F(YtGraphTest, PointerAndMarkerFollowTheMouse) {
  TytGraph* g = MakePainted();
  g->SetMeasEnable(true);
  Host.Process();
  int x = kX0 + 91, y = kY0 + 30;
  double t, v;
  g->PointToScale(x, y, t, v);
  // A plain left click moves the pointer and a plain right click the marker, both to the values
  // PointToScale gives for that pixel.
  Host.Click(g, x, y);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), t);
  EXPECT_DOUBLE_EQ(g->PointerPosY(), v);
  // Red 0x0000FF xor white 0xFFFFFF is 0xFFFF00, and its complement is 0x0000FF again.
  EXPECT_EQ(Pixel(g, x, kY0 + 5), clRed) << "NOT-XOR red on white stays red";
  Host.Click(g, kX0 + 20, kY0 + 100, mbRight);
  g->PointToScale(kX0 + 20, kY0 + 100, t, v);
  EXPECT_DOUBLE_EQ(g->MarkerPosX(), t);
  EXPECT_DOUBLE_EQ(g->MarkerPosY(), v);
  // Moving with a modifier, and clicks outside the display, leave both where they are.
  double px = g->PointerPosX();
  Host.Press(g, kX0 + 200, kY0 + 50, mbLeft, {ssCtrl});
  Host.Release(g, kX0 + 200, kY0 + 50, mbLeft, {ssCtrl});
  // The display's right bound is exclusive: column 395 is the last inside, and this click lands on
  // 396.
  Host.Click(g, kX0 + kW + 1, kY0 + 50);  // the right edge is outside
  Host.Click(g, 5, 5);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), px);
}

// The lines are drawn by inverting pixels, so drawing one twice restores what was below. Each
// setter therefore has to remove the line at its old place and in its old colour before drawing
// the new one; a missed step leaves pixels that the comparison finds.
TEST_F(YtGraphTest, MeasuringOnThenOffLeavesTheDisplayAsBefore) {
  TytGraph* g = MakePainted();
  Record(g, 500, Ramp);
  Host.Process();
  TBitmap before;
  before.Assign(g->Surface());
  g->SetMeasEnable(true);
  g->SetPointerPosX(2.5);
  g->SetMarkerPosY(75);
  g->SetPointerCol(clBlue);
  g->SetMeasEnable(false);
  TRect d = g->GetDispRect();
  int diff = 0;
  for (int y = d.Top; y < d.Bottom; ++y)
    for (int x = d.Left; x < d.Right; ++x)
      diff += Pixel(g, x, y) != ColorToRGB(before.Canvas()->Pixels(x, y));
  EXPECT_EQ(diff, 0);
}

TEST_F(YtGraphTest, PositionsOutsideTheWindowGoToItsMiddle) {
  TytGraph* g = MakePainted();
  g->SetBufferLen(20000);
  g->SetGraphMode(ytGraphMode::gmScroll);
  Record(g, 12000, Ramp);
  g->SetDispStart(100);
  ASSERT_DOUBLE_EQ(g->WindowStart(), 100);
  g->SetMeasEnable(true);
  // The window runs from 100 to 110 s, so both 3 and 500 lie outside it and become 105.
  g->SetPointerPosX(3);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 105);
  g->SetMarkerPosX(500);
  EXPECT_DOUBLE_EQ(g->MarkerPosX(), 105) << "the marker stays where it can be seen";
  g->SetPointerPosY(1000);
  EXPECT_DOUBLE_EQ(g->PointerPosY(), 50);
  // The marker's value does not go to the middle as the pointer's does: it reads 30, the same
  // value the first paint gives it.
  g->SetMarkerPosY(-1);
  EXPECT_DOUBLE_EQ(g->MarkerPosY(), 30);
}

TEST_F(YtGraphTest, ZoomLightOutlinesTheZoomWindowOnTheWholeRing) {
  TytGraph g0(nullptr);
  // Nothing has been painted yet, so the request is dropped and not remembered for later.
  g0.SetZoomLight(true);
  EXPECT_FALSE(g0.ZoomLight()) << "ignored before the first paint";
  TytGraph* g = MakePainted();
  Record(g, 800, Ramp);
  g->SetZoomLight(true);
  EXPECT_TRUE(g->ZoomLight());
  // The outline needs the whole ring in view, so switching the light on also changes the zoom
  // mode, and switching it off returns to the normal view.
  EXPECT_EQ(g->ZoomMode(), zmFull);
  int x = g->ScaleX(g->ZoomStart());
  EXPECT_NE(Pixel(g, x, kY0 + 60), clWhite) << "the outline's left edge";
  g->SetZoomLight(false);
  EXPECT_EQ(g->ZoomMode(), zmNormal);
}

TEST_F(YtGraphTest, SizeBarShowsWhereTheWindowLies) {
  TytGraph* g = MakePainted();
  g->SetBufferLen(20000);
  g->SetGraphMode(ytGraphMode::gmScroll);
  // The window is a quarter of the data wherever it stands, so the red part has to keep its size
  // and only change its place.
  Record(g, 4001, Ramp);  // 40 s of data, a window of 10 s
  g->SetDispStart(0);
  // The size bar stands in the label row below the display; count its red part.
  TRect row = Rect(0, kY0 + kH + 2, 400, 200);
  int first = Count(g, row, clRed);
  g->SetDispStart(30);
  EXPECT_EQ(Count(g, row, clRed), first) << "the same share of the data";
  EXPECT_GT(first, 0);
}

// Readouts switch to hours, minutes and seconds from a minute on in either direction: -75.5 s is 1
// min 15.5 s with a sign in front. Labels do so only for positive times, so -75.5 stays in
// seconds. 90000.25 s is 25 times 3600 plus 0.25.
TEST_F(YtGraphTest, TimeTextsOfReadoutsAndLabels) {
  struct Case {
    double seconds;
    const char* readout;
    const char* label;
  } cases[] = {
      {-75.5, "-00:01:15.50", "-75.500"},
      {75.5, "00:01:15.50", "00:01:15"},
      {6, "6.0sec", "6.000"},
      {-3, "-3.0sec", "-3.000"},
      {59.5, "59.5sec", "59.500"},
      // Past a day the hours count on instead of starting again at 0.
      {90000.25, "25:00:00.25", "25:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ytReadoutTime(c.seconds), c.readout) << c.seconds;
    EXPECT_EQ(ytLabelTime(c.seconds), c.label) << c.seconds;
  }
}

TEST_F(YtGraphTest, HardCopyIsKeptUntilCleared) {
  TytGraph* g = MakePainted();
  TBitmap* a = g->FHardCopy();
  ASSERT_NE(a, nullptr);
  TBitmap* b = g->FHardCopy();
  // The copy covers the whole control, 400 pixels wide, and not just the display inside it.
  EXPECT_EQ(b->Width(), 400);
  EXPECT_EQ(ColorToRGB(b->Canvas()->Pixels(kX0 + 3, kY0 + 3)), Pixel(g, kX0 + 3, kY0 + 3));
  g->FClearBmp(b);
  g->FHardCopy();  // the destructor frees a copy still held
}

TEST_F(YtGraphTest, FormFileRoundTrip) {
  TytGraph g(nullptr);
  g.SetName("Trend1");
  g.SetCaption("Boiler");
  g.SetDisplayTyp(ytDispType::bottomScreen);
  g.SetGraphMode(ytGraphMode::gmScroll);
  g.SetChan3Name("Flow");
  g.SetChan2Col(clOlive);
  g.SetChan4Vis(false);
  g.SetTimeBase(0.5);
  g.SetLinEndY(250);
  g.SetBufferLen(12345);
  g.SetJoined(true);
  std::string text = WriteComponentToText(&g);
  // Enumerated values are written by name, while a property left at its default, such as the first
  // channel's name, is omitted.
  EXPECT_NE(text.find("GraphMode = gmScroll"), std::string::npos) << text;
  EXPECT_EQ(text.find("Chan1Name"), std::string::npos) << "defaults are not stored";
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TytGraph*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Caption(), "Boiler");
  EXPECT_EQ(r->DisplayTyp(), ytDispType::bottomScreen);
  EXPECT_EQ(r->Chan3Name(), "Flow");
  EXPECT_EQ(r->Chan2Col(), clOlive);
  EXPECT_FALSE(r->Chan4Vis());
  EXPECT_DOUBLE_EQ(r->TimeBase(), 0.5);
  EXPECT_DOUBLE_EQ(r->LinEndY(), 250);
  EXPECT_EQ(r->BufferLen(), 12345);
  EXPECT_TRUE(r->Joined());
  auto withoutHints = [](std::string t) {
    const std::string line = "  ParentShowHint = False\n";
    for (std::size_t at; (at = t.find(line)) != std::string::npos;) t.erase(at, line.size());
    return t;
  };
  // Writing the reread control again also compares the properties not checked one by one above.
  // ParentShowHint lines are taken out of both texts, so a difference there does not count.
  EXPECT_EQ(withoutHints(WriteComponentToText(r)), withoutHints(text));
}

TEST_F(YtGraphTest, RecordingPictureForAPerson) {
  TytGraph* g = Make(600, 300);
  g->SetJoined(true);
  g->SetGraphMode(ytGraphMode::gmScroll);
  g->SetLinStartY(-100);
  Host.Process();
  g->SetStartRec(true);
  // The 14 s of data scroll a 10 s window. The four curves stay apart in shape: two waves, a
  // square wave that changes between -20 and 50 every 150 samples, and a sawtooth rising from -90
  // towards -10 every 3 s.
  for (int i = 0; i < 1400; ++i) {
    double t = i * 0.01;
    g->SetBuffer(Single(60 * std::sin(t)), Single(40 * std::cos(2.3 * t)),
                 Single((i / 150) % 2 ? 50 : -20), Single(80 * std::fmod(t / 3, 1.0) - 90));
  }
  g->SetStartRec(false);
  g->SetMeasEnable(true);
  EXPECT_GT(Count(g, g->GetDispRect(), clBlue), 100);
  std::string png = testing::DumpImage(g->Surface(), "recording");
  // The returned string is only required to be non-empty when the environment asks for artifacts.
  if (std::getenv("KORVAN_ARTIFACTS")) {
    EXPECT_FALSE(png.empty());
  }
  g->SetZoomMode(zmFull);
  testing::DumpImage(g->Surface(), "whole-ring");
}

}  // namespace
}  // namespace korvan
