// TCurveSynth: defaults, channel writers, the order rule, curves and their read-back, error
// reports, layout, drawing, point dragging and form files.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "tests/charts/curve_fixture.h"

namespace korvan {
namespace {

using CurveSynthTest = CurveTest;

// Collects the X of points 1 to n. The caller chooses n, so it may pass the channel's count; an
// index the control rejects fails the test but still adds a 0 to the list.
std::vector<double> Xs(const TCurveSynth& g, int ch, int n) {
  std::vector<double> xs;
  for (int i = 1; i <= n; ++i) {
    double x = 0, y = 0;
    EXPECT_TRUE(g.GetChBuff(ch, i, x, y));
    xs.push_back(x);
  }
  return xs;
}

TEST_F(CurveSynthTest, CreatedWithTheDefaultsOfTheTable) {
  TCurveSynth g(nullptr);
  EXPECT_EQ(g.Width(), 380);
  EXPECT_EQ(g.Height(), 280);
  EXPECT_EQ(g.Caption(), "Curve Synth");
  EXPECT_EQ(g.UnitNameX(), "Time");
  EXPECT_EQ(g.UnitNameY(), "Gain");
  EXPECT_DOUBLE_EQ(g.LinEndX(), 100);
  EXPECT_DOUBLE_EQ(g.LogStartY(), 0.01);
  EXPECT_EQ(g.ScalaPartX(), 10);
  EXPECT_EQ(g.MouseFunct(), TCurveSynth::none);
  EXPECT_TRUE(g.PositionShow());
  EXPECT_FALSE(g.ShowError());
  const TCurveTyp typ[4] = {ipLinear, ipBezier, ipSpline, ipBezier};
  const TColor col[4] = {clRed, clBlue, clFuchsia, clGreen};
  const double first[4][2] = {{5, 20}, {15, 20}, {20, 40}, {10, 50}};
  const double fourth[4][2] = {{70, 30}, {85, 20}, {180, 40}, {70, 80}};
  // Point 17 lies beyond the count of 4 but is stored all the same, with X and Y both equal to its
  // index plus the channel's shift: 17, 23, 25 and 28.
  const int shift[4] = {0, 6, 8, 11};
  for (int c = 1; c <= 4; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(g.ChanCurvTyp(c), typ[c - 1]);
    EXPECT_EQ(g.ChanCol(c), col[c - 1]);
    EXPECT_EQ(g.ChanName(c), "Chan " + std::to_string(c));
    EXPECT_EQ(g.ChanCurvPts(c), 4);
    EXPECT_TRUE(g.ChanVis(c));
    EXPECT_FALSE(g.ChanX_Succ(c));
    double x, y;
    ASSERT_TRUE(g.GetChBuff(c, 1, x, y));
    EXPECT_EQ(x, first[c - 1][0]);
    EXPECT_EQ(y, first[c - 1][1]);
    ASSERT_TRUE(g.GetChBuff(c, 4, x, y));
    EXPECT_EQ(x, fourth[c - 1][0]);
    EXPECT_EQ(y, fourth[c - 1][1]);
    ASSERT_TRUE(g.GetChBuff(c, 17, x, y));
    EXPECT_EQ(x, 17 + shift[c - 1]);
    EXPECT_EQ(y, 17 + shift[c - 1]);
  }
  // Channel numbers run from 1 to 4; a number outside raises ERangeError, while a bad point index
  // in the buffer methods only returns false.
  EXPECT_THROW(g.ChanName(5), ERangeError);
  EXPECT_THROW(g.SetChanVis(0, false), ERangeError);
}

TEST_F(CurveSynthTest, PointCountIsHeldAndAWriteOfTheSameValueDoesNothing) {
  TTestSynth* g = MakePainted<TTestSynth>();
  int refreshes = 0;
  g->onRefresh = [&](TObject*) { ++refreshes; };
  struct {
    // The cases run in order on one control, starting from a count of 4. The value as written is
    // compared with the stored one, before it is held to 4..30: writing 3 over 4 stores 4 again
    // but still refreshes, while 30 after the held 31 does nothing.
    int write, stored, refreshes;
  } cases[] = {{3, 4, 1}, {31, 30, 1}, {30, 30, 0}, {12, 12, 1}, {12, 12, 0}};
  for (auto c : cases) {
    refreshes = 0;
    g->SetChan1CurvPts(c.write);
    EXPECT_EQ(g->Chan1CurvPts(), c.stored) << c.write;
    EXPECT_EQ(refreshes, c.refreshes) << c.write;
  }
}

TEST_F(CurveSynthTest, OrderRuleKeepsAPointBetweenItsNeighbours) {
  TCurveSynth g(nullptr);
  g.SetChan1X_Succ(true);  // X 5, 15, 30, 70: already in order
  ASSERT_EQ(Xs(g, 1, 4), (std::vector<double>{5, 15, 30, 70}));
  struct {
    int index;
    // With X at 5, 15, 30 and 70, point 2 may move within 5..30, so 2 becomes 5 and 40 becomes 30.
    // The first point has no lower limit and keeps -3; Y is never held.
    double x, stored;
  } cases[] = {{1, 20, 15}, {4, 10, 30}, {2, 2, 5}, {2, 40, 30}, {3, 20, 20}, {1, -3, -3}};
  for (auto c : cases) {
    // A new control for each case, so that a stored X does not shift the limits of the next case.
    TCurveSynth h(nullptr);
    h.SetChan1X_Succ(true);
    ASSERT_TRUE(h.SetCh1Buff(c.index, c.x, 7));
    double x, y;
    h.GetCh1Buff(c.index, x, y);
    EXPECT_EQ(x, c.stored) << c.index << " " << c.x;
    EXPECT_EQ(y, 7);
  }
  double x = 1, y = 2;
  EXPECT_FALSE(g.SetCh1Buff(0, 1, 1));
  EXPECT_FALSE(g.SetCh1Buff(31, 1, 1));
  EXPECT_FALSE(g.GetCh1Buff(31, x, y));
  // A rejected read leaves the caller's variables as they were.
  EXPECT_EQ(x, 1);
  // Writing reaches all 30 stored points, although the channel's count is still 4.
  EXPECT_TRUE(g.SetCh4Buff(30, 1, 2));
  EXPECT_TRUE(g.GetCh4Buff(30, x, y));
  EXPECT_EQ(x, 1);
}

TEST_F(CurveSynthTest, SwitchingTheOrderOnSortsByAThirtiethOfTheRangeTakenAtThePaint) {
  // Point 2 lies left of point 1 and point 4 has the same X as point 3, so both ways of breaking
  // the order occur. Call it while the order rule is off, or the writes themselves would be held.
  auto load = [](TCurveSynth* g) {
    const double xs[4] = {10, 5, 20, 20};
    for (int i = 0; i < 4; ++i) g->SetCh1Buff(i + 1, xs[i], 1);
  };
  TCurveSynth before(nullptr);
  load(&before);
  before.SetChan1X_Succ(true);
  // Without a paint the step is 0, so a point out of order only moves up to its predecessor: 5
  // becomes 10.
  EXPECT_EQ(Xs(before, 1, 4), (std::vector<double>{10, 10, 20, 20})) << "no range before a paint";

  TTestSynth* g = MakePainted<TTestSynth>();
  g->SetChan3X_Succ(true);
  // Points already in order stay as they are, even the 180 that lies beyond the axis end of 100.
  EXPECT_EQ(Xs(*g, 3, 4), (std::vector<double>{20, 50, 100, 180}));
  load(g);
  g->SetChan1X_Succ(true);
  std::vector<double> xs = Xs(*g, 1, 4);
  // The axis range is 100, so the step is 100 / 30, about 3.33. Point 2 goes from 5 to 13.33 and
  // point 4 from 20 to 23.33; point 3 is already right of point 2 and stays.
  EXPECT_DOUBLE_EQ(xs[1], 10 + 100.0 / 30);
  EXPECT_DOUBLE_EQ(xs[3], 20 + 100.0 / 30);
  EXPECT_EQ(xs[2], 20);
}

TEST_F(CurveSynthTest, ValueQueriesFollowTheLineOfTheChannel) {
  TCurveSynth g(nullptr);
  double y = -1, x = -1;
  EXPECT_TRUE(g.GetCh1ValueY(10, y));
  // X 10 is halfway between (5, 20) and (15, 10), which gives Y 15.
  EXPECT_DOUBLE_EQ(y, 15);
  y = -1;
  // X 200 is right of the last point at 70. The query returns false and leaves y alone.
  EXPECT_FALSE(g.GetCh1ValueY(200, y));
  EXPECT_EQ(y, -1);
  // Y 15 is also crossed on the way up from (15, 10) to (30, 45); the first segment that contains
  // the value gives the answer.
  EXPECT_TRUE(g.GetCh1ValueX(15, x));
  EXPECT_DOUBLE_EQ(x, 10);
  EXPECT_FALSE(g.GetCh2ValueY(50, y)) << "a Bezier channel has no samples before it is drawn";
  g.SetChan4CurvTyp(ipLinear);
  EXPECT_TRUE(g.GetCh4ValueX(50, x));
  EXPECT_EQ(x, 10) << "a horizontal segment gives its first end";
  g.SetCh1Buff(2, 5, 0);  // from (5, 20) straight down to (5, 0)
  EXPECT_TRUE(g.GetCh1ValueY(5, y));
  EXPECT_EQ(y, 20) << "a vertical segment gives its first end";
}

TEST_F(CurveSynthTest, CurvesAreComputedWhenDrawnAndReadBack) {
  TTestSynth* g = Make<TTestSynth>();
  double x = -1, y = -1;
  // The samples come from the drawing code, so there are none until Host.Process has painted the
  // control.
  EXPECT_FALSE(g->GetCh2Point(1, x, y));
  Host.Process();
  ASSERT_TRUE(g->GetCh2Point(1, x, y));
  EXPECT_DOUBLE_EQ(x, 15);
  EXPECT_DOUBLE_EQ(y, 20);
  // A Bezier channel has 40 samples and a spline channel 64, both counted from 1. The first and
  // last samples lie on the end points of the curve.
  ASSERT_TRUE(g->GetCh2Point(40, x, y));
  EXPECT_NEAR(x, 85, 1e-9);
  EXPECT_NEAR(y, 20, 1e-9);
  EXPECT_FALSE(g->GetCh2Point(41, x, y));
  ASSERT_TRUE(g->GetCh3Point(1, x, y));
  EXPECT_NEAR(x, 20, 1e-9);
  ASSERT_TRUE(g->GetCh3Point(64, x, y));
  EXPECT_NEAR(x, 180, 1e-6);
  EXPECT_NEAR(y, 40, 1e-6);
  EXPECT_FALSE(g->GetCh3Point(65, x, y));
  EXPECT_FALSE(g->GetCh1Point(1, x, y)) << "a linear channel has no samples";
  // A Bezier curve: the value query follows the sample polyline.
  EXPECT_TRUE(g->GetCh2ValueY(50, y));
  // Both ends of the curve are at Y 20, so a value above 20 shows that the query follows the curve
  // and not the line between the ends.
  EXPECT_GT(y, 20);
  EXPECT_LT(y, 40);
}

TEST_F(CurveSynthTest, ABadPointSetReportsOncePerChangeAndDrawsNoCurve) {
  TTestSynth* g = MakePainted<TTestSynth>();
  // With the other channels hidden, only channel 3 can report an error or put its colour in the
  // plot.
  for (int c : {1, 2, 4}) g->SetChanVis(c, false);
  int errors = 0;
  g->onChan3Err = [&](TObject* s) {
    EXPECT_EQ(s, g);
    ++errors;
  };
  double x0, y0;
  // Keeps a sample of the good curve, to be compared after the failed computation.
  g->GetCh3Point(10, x0, y0);
  // A spline cannot be computed through two equal neighbouring points. The write only marks the
  // channel as changed; the error comes with the DispRefresh below.
  g->SetCh3Buff(3, 50, 90);  // the same as point 2
  // Frees the cursor first, so that the clipping seen next comes from the mouse press.
  ClipCursor(nullptr);
  Host.Press(g, 100, 100);
  ASSERT_TRUE(Clipped());
  g->DispRefresh();
  EXPECT_EQ(errors, 1);
  EXPECT_FALSE(Clipped()) << "the error releases the mouse";
  Host.Release(g, 100, 100);
  g->DispRefresh();
  EXPECT_EQ(errors, 1) << "no new computation without a change";
  double x, y;
  g->GetCh3Point(10, x, y);
  EXPECT_EQ(x, x0) << "the samples of the last good curve stay";
  g->SetChan3CurvTyp(ipBezier);  // a Bezier curve takes the same points
  EXPECT_EQ(errors, 1);
  g->onChan3Err = nullptr;

  // Without a handler: the message when ShowError is set, in the chosen language.
  g->SetChan3CurvTyp(ipSpline);
  EXPECT_TRUE(Dialogs().MessageBoxes().empty()) << "ShowError is off";
  g->SetShowError(true);
  for (bool eng : {true, false}) {
    english = eng;
    Dialogs().Clear();
    // These are the coordinates point 4 already has. Unlike the point count, a buffer write counts
    // as a change even when the values are equal, so each language gets its own report.
    g->SetCh3Buff(4, 180, 40);  // another change, the same bad pair
    g->DispRefresh();
    ASSERT_EQ(Dialogs().MessageBoxes().size(), 1u);
    EXPECT_EQ(Dialogs().MessageBoxes()[0].Text, eng ? "Chan3: illegal point" : "Chan3: illegaler Punkt");
  }
  // Handles stand (two in the plot area, their insides 4 x 4), the curve does not.
  TPoint p = At(g, 20, 40);
  EXPECT_EQ(Pixel(g, p.x, p.y), clFuchsia);
  // Points 2 and 3 share one handle and point 4 at X 180 is outside the axis, which leaves two
  // handles and at most 32 coloured pixels. A drawn curve would exceed that.
  EXPECT_LE(Count(g, g->GetDispRect(), clFuchsia), 2 * 16);
  // Moving point 3 off point 2 makes the set valid again, and the next refresh draws the curve.
  g->SetCh3Buff(3, 100, 40);
  g->DispRefresh();
  EXPECT_GT(Count(g, g->GetDispRect(), clFuchsia), 100);
}

TEST_F(CurveSynthTest, LayoutFollowsTheHeight) {
  struct {
    // Top and right edges stay at 25 and 375. The left edge grows from 29 to 39 and then holds,
    // while the space below the plot keeps growing: 32, 37 and 42 pixels.
    int h, left, bottom;
  } cases[] = {{180, 29, 148}, {280, 39, 243}, {320, 39, 278}};
  for (auto c : cases) {
    TTestSynth* g = MakePainted<TTestSynth>(380, c.h);
    EXPECT_EQ(g->GetDispRect(), Rect(c.left, 25, 375, c.bottom)) << c.h;
    delete g;
  }
}

TEST_F(CurveSynthTest, HandlesAndLinesOfTheChannels) {
  TTestSynth* g = MakePainted<TTestSynth>();
  for (int c : {2, 3, 4}) g->SetChanVis(c, false);
  TPoint p = At(g, 15, 10);
  // A handle covers 6 x 6 pixels, from p - 3 to p + 2 in each direction: a black border around a 4
  // x 4 inside in the channel's colour.
  EXPECT_EQ(Pixel(g, p.x - 3, p.y - 3), clBlack);
  EXPECT_EQ(Pixel(g, p.x + 2, p.y + 2), clBlack);
  EXPECT_EQ(Pixel(g, p.x + 1, p.y - 2), clRed);
  EXPECT_NE(Pixel(g, p.x + 3, p.y - 3), clBlack) << "right and bottom edges excluded";
  TPoint q = At(g, 22.5, 27.5);  // the middle of the line from point 2 to point 3
  EXPECT_EQ(Pixel(g, q.x, q.y), clRed);
  // The setter redraws at once, so the pixels can be read without running the host.
  g->SetChan1Vis(false);
  EXPECT_EQ(Pixel(g, q.x, q.y), clWhite);
  EXPECT_EQ(Pixel(g, p.x + 1, p.y - 2), clWhite);
}

TEST_F(CurveSynthTest, LogarithmicGridDividesEachDecadeInScalaPartSteps) {
  TTestSynth* g = MakePainted<TTestSynth>();
  // Hidden channels keep curves and handles from covering the grid pixels that are read below.
  for (int c = 1; c <= 4; ++c) g->SetChanVis(c, false);
  g->SetScalaPartX(5);
  g->SetNonLinearX(true);  // 0.01 .. 100: four decades
  const TRect d = g->GetDispRect();
  int row = d.Top + 10;
  // Five parts put lines at 2, 4, 6 and 8 times the start of each decade, so 0.02 and 8 have one
  // and 3 has none.
  for (double v : {0.02, 0.04, 0.06, 0.08, 2.0, 8.0}) {
    TPoint p = At(g, v, 50);
    EXPECT_EQ(Pixel(g, p.x, row), clSilver) << v;
  }
  TPoint three = At(g, 3.0, 50);
  EXPECT_EQ(Pixel(g, three.x, row), clWhite);
}

TEST_F(CurveSynthTest, DraggingPicksTheFirstPointUnderTheCursor) {
  TTestSynth* g = MakePainted<TTestSynth>();
  g->SetMouseFunct(TCurveSynth::mfDragPts);
  // Two points now share one place, so the cases also show which channel wins: channel 1, the
  // first in order.
  g->SetCh2Buff(1, 5, 20);  // under channel 1's first point
  TPoint p = At(g, 5, 20);
  TPoint to = At(g, 8, 60);
  struct {
    TPoint press;
    TShiftState mods;
    bool moves;
    const char* what;
  } cases[] = {{{p.x + 3, p.y - 3}, {}, true, "3 pixels off, edges included"},
               {{p.x + 4, p.y}, {}, false, "4 pixels off"},
               {p, {ssShift}, false, "with Shift"}};
  for (auto c : cases) {
    // An earlier case may have moved the point, so both are put back before each drag.
    g->SetCh1Buff(1, 5, 20);
    g->SetCh2Buff(1, 5, 20);
    Drag(g, c.press, to, c.mods);
    double x, y;
    g->GetCh1Buff(1, x, y);
    EXPECT_EQ(x != 5, c.moves) << c.what;
    g->GetCh2Buff(1, x, y);
    EXPECT_EQ(x, 5) << "channel 2 stays: " << c.what;
  }
  // The right button picks nothing.
  Host.Press(g, p.x, p.y, mbRight);
  Host.Move(g, to.x, to.y);
  Host.Release(g, to.x, to.y, mbRight);
  double x, y;
  g->GetCh1Buff(1, x, y);
  EXPECT_EQ(x, 5);
  // A hidden channel cannot be picked: channel 2 is dragged then.
  g->SetChan1Vis(false);
  Drag(g, p, to);
  g->GetCh1Buff(1, x, y);
  EXPECT_EQ(x, 5);
  g->GetCh2Buff(1, x, y);
  double ex, ey;
  // The expected position is converted back from the target pixel. Comparing with (8, 60) would
  // fail on the rounding to whole pixels.
  g->PointToScale(to.x, to.y, ex, ey);
  EXPECT_DOUBLE_EQ(x, ex);
  EXPECT_DOUBLE_EQ(y, ey);
}

TEST_F(CurveSynthTest, ADragRefreshesEachMoveAndStopsAtTheNeighboursWhileOrdered) {
  TTestSynth* g = MakePainted<TTestSynth>();
  g->SetMouseFunct(TCurveSynth::mfDragPts);
  g->SetChan1X_Succ(true);
  std::vector<std::string> events;
  g->onRefresh = [&](TObject*) { events.push_back("refresh"); };
  TPoint p = At(g, 15, 10);
  Host.Press(g, p.x, p.y);
  EXPECT_TRUE(Clipped());
  // Point 2 may move between its neighbours at 5 and 30. This move is held at 30 and refreshes
  // once, and the later move to X 1 is held at 5 and gives the second refresh.
  Host.Move(g, At(g, 60, 10).x, p.y);
  Host.Move(g, At(g, 60, 10).x, p.y);  // the same place: nothing
  Host.Move(g, At(g, 1, 10).x, p.y);
  Host.Release(g, At(g, 1, 10).x, p.y);
  EXPECT_FALSE(Clipped());
  EXPECT_EQ(events, (std::vector<std::string>{"refresh", "refresh"}));
  double x, y;
  g->GetCh1Buff(2, x, y);
  EXPECT_EQ(x, 5) << "held at point 1's X";
  TPoint first = At(g, 5, 20);
  Host.Press(g, first.x, first.y);
  // Points 1 and 2 now both have X 5, so point 1 has no room to the right and stays where it is.
  Host.Move(g, At(g, 60, 20).x, first.y);
  Host.Release(g, At(g, 60, 20).x, first.y);
  g->GetCh1Buff(1, x, y);
  EXPECT_EQ(x, 5) << "point 1 was picked, held at point 2's X";
  g->GetCh1Buff(2, x, y);
  EXPECT_EQ(x, 5);
  // After the release a move drags nothing.
  Host.Move(g, 200, 100);
  g->GetCh1Buff(1, x, y);
  EXPECT_EQ(x, 5);
}

TEST_F(CurveSynthTest, MeasuringMovesPointerAndMarkerAndTheReadoutsShowThem) {
  TTestSynth* g = MakePainted<TTestSynth>();
  std::string text;
  TColor col;
  // The readout index starts at 0, unlike the channel numbers, so 2 means channel 3.
  g->IdleReadout(2, text, col);
  EXPECT_EQ(text, "Chan 3");
  EXPECT_EQ(col, clFuchsia);
  const TRect box3 = Rect(153, 262, 228, 279);
  EXPECT_GT(Count(g, box3, clFuchsia), 5) << "channel names in the boxes";
  g->SetMouseFunct(TCurveSynth::mfMeas);
  TPoint p = At(g, 40, 60);
  Host.Click(g, p.x, p.y);
  // A click lands on a whole pixel, so the position can only be near the value aimed at.
  EXPECT_NEAR(g->PointerPosX(), 40, 0.5);
  EXPECT_NEAR(g->PointerPosY(), 60, 0.5);
  TPoint m = At(g, 20, 30);
  // The left button moves the pointer and the right button moves the marker.
  Host.Click(g, m.x, m.y, mbRight);
  EXPECT_NEAR(g->MarkerPosX(), 20, 0.5);
  EXPECT_EQ(Count(g, box3, clFuchsia), 0) << "the positions replace the names";
  std::string texts[4];
  g->PositionTexts(texts);
  // The first text gives an absolute position and the last one a relative position.
  EXPECT_NE(texts[0].find(" abs"), std::string::npos);
  EXPECT_NE(texts[3].find(" rel"), std::string::npos);
  // Leaving the mode erases the cross-hairs and brings the names back.
  g->SetMouseFunct(TCurveSynth::mfDragPts);
  Host.Process();
  EXPECT_GT(Count(g, box3, clFuchsia), 5);
}

TEST_F(CurveSynthTest, MeasuringOnAndOffLeavesThePlotAsItWas) {
  TTestSynth* g = MakePainted<TTestSynth>();
  const TRect d = g->GetDispRect();
  std::vector<TColor> before;
  for (int y = d.Top; y < d.Bottom; ++y)
    for (int x = d.Left; x < d.Right; ++x) before.push_back(Pixel(g, x, y));
  // Reads the plot in the same row order as the loop above, so equal indices mean the same pixel
  // in both lists.
  auto snapshot = [&] {
    std::vector<TColor> px;
    for (int y = d.Top; y < d.Bottom; ++y)
      for (int x = d.Left; x < d.Right; ++x) px.push_back(Pixel(g, x, y));
    return px;
  };
  g->SetMouseFunct(TCurveSynth::mfMeas);
  // The host is not run between the mode change and the reading, so the cross-hairs must be drawn
  // by the setter itself; the same holds for erasing them below.
  std::vector<TColor> during = snapshot();
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) changed += during[i] != before[i];
  EXPECT_GT(changed, 500) << "pointer and marker cross the plot";
  g->SetMouseFunct(TCurveSynth::none);
  EXPECT_EQ(snapshot(), before);
}

TEST_F(CurveSynthTest, ErrorEventsComeBeforeTheRefreshInChannelOrder) {
  TTestSynth* g = MakePainted<TTestSynth>();
  std::vector<std::string> events;
  g->onChan2Err = [&](TObject*) { events.push_back("err2"); };
  g->onChan3Err = [&](TObject*) { events.push_back("err3"); };
  g->onRefresh = [&](TObject*) { events.push_back("refresh"); };
  // Channel 2 is a Bezier curve by default, which accepts equal points. It must become a spline
  // before it can report an error.
  g->SetChan2CurvTyp(ipSpline);
  g->SetCh2Buff(2, 15, 20);  // on point 1
  g->SetCh3Buff(2, 20, 40);
  // The setter above may already have caused events; only those of the following DispRefresh are
  // to count.
  events.clear();
  g->DispRefresh();
  EXPECT_EQ(events, (std::vector<std::string>{"err2", "err3", "refresh"}));
  g->SetChan3Vis(false);
  // Marks channel 3 as changed while points 1 and 2 are still equal, so only its being hidden
  // keeps err3 away. Channel 2 is still bad too, but has not changed since its last report and
  // stays silent.
  g->SetCh3Buff(3, 0, 0);
  events.clear();
  g->DispRefresh();
  EXPECT_EQ(events, (std::vector<std::string>{"refresh"})) << "hidden channels are not computed";
}

TEST_F(CurveSynthTest, FormFileRoundTrip) {
  TCurveSynth g(nullptr);
  g.SetName("Synth1");
  g.SetCaption("Shaper");
  g.SetChan2CurvTyp(ipSpline);
  g.SetChan3CurvPts(12);
  g.SetChan4X_Succ(true);
  g.SetChan1Name("Attack");
  g.SetChan2Col(clTeal);
  g.SetChan3Vis(false);
  g.SetShowError(true);
  g.SetNonLinearX(true);
  g.SetLogEndX(1000);
  g.SetMouseFunct(TCurveSynth::mfDragPts);
  g.ParamChange();  // positions within the axes, as a paint leaves them
  std::string text = WriteComponentToText(&g);
  // Channel 1's curve type was left at its default, so its name must not appear in the text.
  EXPECT_EQ(text.find("Chan1CurvTyp"), std::string::npos) << "defaults are not stored";
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TCurveSynth*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Caption(), "Shaper");
  EXPECT_EQ(r->Chan2CurvTyp(), ipSpline);
  EXPECT_EQ(r->Chan3CurvPts(), 12);
  EXPECT_TRUE(r->Chan4X_Succ());
  EXPECT_EQ(r->Chan1Name(), "Attack");
  EXPECT_EQ(r->Chan2Col(), clTeal);
  EXPECT_FALSE(r->Chan3Vis());
  EXPECT_TRUE(r->ShowError());
  EXPECT_TRUE(r->NonLinearX());
  EXPECT_DOUBLE_EQ(r->LogEndX(), 1000);
  EXPECT_EQ(r->MouseFunct(), TCurveSynth::mfDragPts);
  // Writing the restored control again must give the same text, which also covers stored
  // properties that are not checked one by one above.
  EXPECT_EQ(WriteComponentToText(r), text);
}

TEST_F(CurveSynthTest, PicturesForAPerson) {
  TTestSynth* g = Make<TTestSynth>(420, 320);
  Host.Process();
  // Line, spline and Bezier channels on linear axes.
  g->SetChan1CurvPts(6);
  const double pts[6][2] = {{5, 20}, {15, 10}, {30, 45}, {50, 35}, {70, 30}, {95, 60}};
  // Buffer writes do not compute or draw the curves, so all points can be set first and shown by
  // the one DispRefresh below.
  for (int i = 0; i < 6; ++i) g->SetCh1Buff(i + 1, pts[i][0], pts[i][1]);
  g->SetChan3CurvPts(6);
  for (int i = 0; i < 6; ++i) g->SetCh3Buff(i + 1, 10 + 16 * i, 50 + 30 * std::sin(i));
  g->DispRefresh();
  // The pixel counts only make sure that the spline and Bezier channels were drawn; the look of
  // the dumped images is left to a person to judge.
  EXPECT_GT(Count(g, g->GetDispRect(), clFuchsia), 100);
  EXPECT_GT(Count(g, g->GetDispRect(), clBlue), 50);
  testing::DumpImage(g->Surface(), "four-channels");
  g->SetNonLinearX(true);
  testing::DumpImage(g->Surface(), "logarithmic-x");
  g->SetMouseFunct(TCurveSynth::mfMeas);
  testing::DumpImage(g->Surface(), "measuring");
}

}  // namespace
}  // namespace korvan
