// TKvAKspline: defaults, the sample table, segments, the order sweep, mouse edits with their
// limits and events, readouts and form files.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "tests/charts/curve_fixture.h"

namespace korvan {
namespace {

using AKsplineTest = CurveTest;

// ASSERT_TRUE needs a void function and on failure leaves only this helper, so the calling test
// goes on. The streamed index tells which sample failed when calls stand in a loop.
void ExpectSample(const TKvAKspline& g, int i, double x, double y) {
  double sx = 0, sy = 0;
  ASSERT_TRUE(g.GetChanPoint(i, sx, sy)) << i;
  EXPECT_NEAR(sx, x, 1e-9) << i;
  EXPECT_NEAR(sy, y, 1e-9) << i;
}

// Reads only the CurvPts() points in use, not the whole table of 50 entries, so the vector's size
// follows the point count.
std::vector<double> Xs(const TKvAKspline& g) {
  std::vector<double> v;
  for (int i = 0; i < g.CurvPts(); ++i) {
    double x, y, px, py;
    g.GetChanBuff(i, x, y, px, py);
    v.push_back(x);
  }
  return v;
}

// The table holds 4000 samples whatever the point count. With 6 points each of the 5 segments gets
// 4000 / 5 - 1 = 799 of them, 3995 in all, and the last 5 slots repeat the end point.
TEST_F(AKsplineTest, DefaultsAndTheirSampleTable) {
  TKvAKspline g(nullptr);
  EXPECT_EQ(g.Caption(), "AK-Spline");
  EXPECT_EQ(g.UnitNameX(), "cm");
  EXPECT_EQ(g.UnitNameY(), "Volt");
  EXPECT_DOUBLE_EQ(g.LinEndX(), 120);
  EXPECT_DOUBLE_EQ(g.LinEndY(), 50);
  EXPECT_DOUBLE_EQ(g.LogEndY(), 10);
  EXPECT_EQ(g.ScalaPartX(), 12);
  EXPECT_EQ(g.CurvPts(), 6);
  EXPECT_EQ(g.ChanName(), "Chan 1");
  EXPECT_EQ(g.ChanCol(), clRed);
  EXPECT_EQ(g.MouseFunct(), TKvAKspline::mfNone);
  EXPECT_FALSE(g.Consecutive());
  double x, y, px, py;
  ASSERT_TRUE(g.GetChanBuff(3, x, y, px, py));
  EXPECT_EQ(x, 52.5);
  EXPECT_EQ(px, 52.5);
  EXPECT_EQ(py, 1.5);
  ASSERT_TRUE(g.GetChanBuff(6, x, y, px, py));
  EXPECT_EQ(x + y + px + py, 0);
  ASSERT_TRUE(g.GetChanBuff(12, x, y, px, py));
  EXPECT_EQ(py, 12);
  ASSERT_TRUE(g.GetChanBuff(40, x, y, px, py));
  EXPECT_EQ(x, 0);
  // The polyline through the points, 799 samples a segment, before any paint.
  ExpectSample(g, 0, 10, 3.1);
  // Segment 0 covers samples 0 to 798, so 399 is its middle: x = (10 + 19) / 2 = 14.5 and y = (3.1
  // + 2.5) / 2 = 2.8.
  ExpectSample(g, 399, 14.5, 2.8);
  ExpectSample(g, 798, 19, 2.5);
  ExpectSample(g, 799, 19, 2.5);
  ExpectSample(g, 3994, 100, 0.7);
  for (int i = 3995; i < 4000; ++i) ExpectSample(g, i, 100, 0.7);
  EXPECT_TRUE(g.GetChanValueY(14.5, y));
  EXPECT_NEAR(y, 2.8, 1e-9);
  EXPECT_TRUE(g.GetChanValueX(2.8, x));
  EXPECT_NEAR(x, 14.5, 1e-9);
  // The curve ends at x = 100, so 200 has no value and the lookup reports that by its result.
  EXPECT_FALSE(g.GetChanValueY(200, y));
}

TEST_F(AKsplineTest, AccessorsOutsideTheirTablesRefuse) {
  TKvAKspline g(nullptr);
  double x = 7, y = 7, px = 7, py = 7;
  EXPECT_FALSE(g.GetChanBuff(50, x, y, px, py));
  EXPECT_FALSE(g.GetChanBuff(-1, x, y, px, py));
  EXPECT_FALSE(g.SetChanBuff(50, 1, 1, 1, 1));
  EXPECT_FALSE(g.GetChanPoint(4000, x, y));
  EXPECT_FALSE(g.GetChanPoint(-1, x, y));
  // Four values of 7 still add up to 28, so the refused reads have left their output arguments
  // alone.
  EXPECT_EQ(x + y + px + py, 28);
  // Entry 49 is the last of the table. It can be written and read although only 6 points are in
  // use.
  EXPECT_TRUE(g.SetChanBuff(49, 1, 2, 3, 4));
  EXPECT_TRUE(g.GetChanBuff(49, x, y, px, py));
  EXPECT_EQ(py, 4);
}

TEST_F(AKsplineTest, SampleCountsFollowThePointCount) {
  // The integer division decides the counts. For 50 points 4000 / 49 is 81, which gives 80 samples
  // a segment and 49 * 80 = 3920 computed ones; for 17 points it is 250, then 249, then 16 * 249 =
  // 3984.
  struct {
    int points, computed;  // samples per segment c + 1, computed = (n - 1)(c + 1)
  } cases[] = {{4, 3996}, {6, 3995}, {50, 3920}, {17, 3984}};
  for (auto c : cases) {
    TKvAKspline g(nullptr);
    // Each direction point lies on its own point, which makes the segments straight, and X equals
    // the index, so an expected position can be read off the point number.
    for (int i = 0; i < 50; ++i) g.SetChanBuff(i, i, i % 3, i, i % 3);
    g.SetCurvPts(c.points);
    double x, y;
    int n = c.points;
    // The last computed sample is the last point; the rest repeat it.
    g.GetChanPoint(c.computed - 1, x, y);
    EXPECT_NEAR(x, n - 1, 1e-9) << n;
    g.GetChanPoint(c.computed - 2, x, y);
    EXPECT_LT(x, n - 1) << n;
    ExpectSample(g, 3998, n - 1, (n - 1) % 3);
    ExpectSample(g, 3999, n - 1, (n - 1) % 3);
    // Each inner point stands twice.
    int per = 4000 / (n - 1) - 1;
    // Sample per - 1 ends segment 0 and sample per begins segment 1; both lie on point 1, which is
    // (1, 1) here.
    ExpectSample(g, per - 1, 1, 1);
    ExpectSample(g, per, 1, 1);
  }
  TKvAKspline g(nullptr);
  // The setter holds the count between 4 and 50. Three points can be reached only by deleting with
  // the mouse, as DeletingStopsAtThreePoints shows.
  g.SetCurvPts(3);
  EXPECT_EQ(g.CurvPts(), 4);
  g.SetCurvPts(51);
  EXPECT_EQ(g.CurvPts(), 50);
}

TEST_F(AKsplineTest, SegmentsUseTheMirroredDirectionPointAndJoinSmoothly) {
  TKvAKspline g(nullptr);
  // The direction point is the handle on the incoming side. The outgoing handle is its mirror
  // image, so (-1, 0) at the point (0, 0) acts as (1, 0) for segment 0.
  g.SetChanBuff(0, 0, 0, -1, 0);
  g.SetChanBuff(1, 4, 0, 3, 2);
  // Control points (0, 0), (1, 0), (3, 2), (4, 0): the middle of segment 0 is sample 399.
  ExpectSample(g, 399, 2, 0.75);
  // At point 1 the two segments share the tangent: slopes on both sides agree.
  double ax, ay, bx, by, cx, cy, dx, dy;
  // Samples 797 and 798 end segment 0, and 799 and 800 begin segment 1. The handle (3, 2) at the
  // point (4, 0) gives the tangent (1, -2), hence the slope of -2. The tolerance is wide because a
  // difference of neighbouring samples only approximates the tangent.
  g.GetChanPoint(797, ax, ay);
  g.GetChanPoint(798, bx, by);
  g.GetChanPoint(799, cx, cy);
  g.GetChanPoint(800, dx, dy);
  EXPECT_NEAR(bx, 4, 1e-12);
  EXPECT_GT(bx, ax);
  EXPECT_GT(dx, cx) << "the curve goes on forwards: the outgoing handle is mirrored";
  EXPECT_NEAR((by - ay) / (bx - ax), -2, 0.15);
  EXPECT_NEAR((dy - cy) / (dx - cx), -2, 0.15);
}

// With Consecutive set, a point that isn't right of its predecessor is moved to the predecessor's
// X plus a hundredth of the X range, here 120 / 100 = 1.2. Point 1 at 5 thus goes to 10 + 1.2, and
// point 6 at 0 goes to 100 + 1.2.
TEST_F(AKsplineTest, OrderSweepMovesByAHundredthOfTheRange) {
  TTestAKspline* g = MakePainted<TTestAKspline>();
  int refreshes = 0;
  g->onRefresh = [&](TObject*) { ++refreshes; };
  g->SetChanBuff(1, 5, 2.5, 5, 2.5);
  g->SetCurvPts(7);
  EXPECT_EQ(refreshes, 0) << "no redraw without Consecutive";
  g->SetConsecutive(true);
  std::vector<double> xs = Xs(*g);
  EXPECT_DOUBLE_EQ(xs[1], 11.2);
  EXPECT_DOUBLE_EQ(xs[6], 101.2) << "point 6 (all 0) follows point 5";
  EXPECT_EQ(refreshes, 1);
  g->SetConsecutive(false);
  g->SetConsecutive(true);
  EXPECT_EQ(refreshes, 1) << "nothing moved: no redraw";
  // While Consecutive is on, a write to the table is put in order at once, without switching the
  // property again.
  g->SetChanBuff(3, 0, 0, 0, 0);
  EXPECT_DOUBLE_EQ(Xs(*g)[3], 33 + 1.2);
}

class AKMouseTest : public AKsplineTest {
 protected:
  // The handlers are attached after the first paint, so nothing raised while the control is set up
  // gets into Events.
  void SetUp() override {
    AKsplineTest::SetUp();
    G = MakePainted<TTestAKspline>();
    G->OnChange = [this](TObject*) { Events.push_back("change"); };
    G->onRefresh = [this](TObject*) { Events.push_back("refresh"); };
  }
  // Scale points are rounded to whole pixels. A pixel is at least 120 / 380, about 0.32 units
  // wide, so tests compare the resulting positions with a tolerance of 0.5.
  void Click(double x, double y) {
    TPoint p = At(G, x, y);
    Host.Click(G, p.x, p.y);
  }
  double X(int i) const {
    double x, y, px, py;
    G->GetChanBuff(i, x, y, px, py);
    return x;
  }
  TTestAKspline* G = nullptr;
  std::vector<std::string> Events;
};

// The nearest point is found first, then the side of it on which the click lies picks the slot.
// The click at 12 is nearest to 10 and right of it, so the new point takes index 2 and 19 moves to
// 3.
TEST_F(AKMouseTest, InsertingGoesBeforeOrAfterTheNearestPoint) {
  G->SetMouseFunct(TKvAKspline::mfInsPnt);
  Click(4, 3);
  EXPECT_EQ(G->CurvPts(), 7);
  EXPECT_NEAR(X(0), 4, 0.5) << "left of the first point: first";
  EXPECT_EQ(X(1), 10);
  Click(12, 3);
  EXPECT_EQ(G->CurvPts(), 8);
  EXPECT_EQ(X(1), 10);
  EXPECT_NEAR(X(2), 12, 0.5) << "just right of it: after it";
  EXPECT_EQ(X(3), 19);
  // Each accepted click redraws first and reports the change afterwards. The list also shows that
  // switching the mouse function raised neither event.
  EXPECT_EQ(Events, (std::vector<std::string>{"refresh", "change", "refresh", "change"}));
  double x, y, px, py;
  G->GetChanBuff(2, x, y, px, py);
  // A point inserted by the mouse starts with its direction point on itself.
  EXPECT_EQ(px, x);
  EXPECT_EQ(py, y);
}

TEST_F(AKMouseTest, AppendingAndTheLimitsOfTheMouse) {
  G->SetMouseFunct(TKvAKspline::mfAppPnt);
  G->SetConsecutive(true);
  Click(50, 20);
  EXPECT_EQ(G->CurvPts(), 6) << "left of the last point while Consecutive";
  EXPECT_EQ(Dialogs().Beeps(), std::vector<UINT>{0});
  Click(110, 20);
  EXPECT_EQ(G->CurvPts(), 7);
  EXPECT_NEAR(X(6), 110, 0.5);
  // With Consecutive off, X order can no longer be the reason for a refusal, so the clicks below
  // meet only the limit on the count.
  G->SetConsecutive(false);
  G->SetCurvPts(49);
  Dialogs().Clear();
  Events.clear();
  Click(115, 20);
  G->SetMouseFunct(TKvAKspline::mfInsPnt);
  Click(50, 20);
  EXPECT_EQ(G->CurvPts(), 49) << "no 50th point by the mouse";
  EXPECT_TRUE(Dialogs().Beeps().empty()) << "refused silently";
  EXPECT_TRUE(Events.empty());
  G->SetCurvPts(50);
  EXPECT_EQ(G->CurvPts(), 50);
}

TEST_F(AKMouseTest, DeletingStopsAtThreePoints) {
  G->SetMouseFunct(TKvAKspline::mfDelPnt);
  // Four points are left: 10, 19, 33 and 52.5. Deleting the one at 19 moves 33 down to index 1.
  G->SetCurvPts(4);
  Click(19, 2.5);
  EXPECT_EQ(G->CurvPts(), 3);
  EXPECT_EQ(X(1), 33);
  Events.clear();
  Click(10, 3.1);
  EXPECT_EQ(G->CurvPts(), 3);
  EXPECT_EQ(Dialogs().Beeps(), std::vector<UINT>{0});
  EXPECT_TRUE(Events.empty()) << "a refused deletion reports no change";
  Click(70, 30);  // no point there
  EXPECT_EQ(G->CurvPts(), 3);
  // Three points: two segments of 1999 samples.
  ExpectSample(*G, 1998, 33, 2);
  ExpectSample(*G, 3997, 52.5, 1.5);
  ExpectSample(*G, 3999, 52.5, 1.5);
}

TEST_F(AKMouseTest, DraggingAPointTakesItsDirectionPointAlong) {
  G->SetMouseFunct(TKvAKspline::mfDragPnt);
  G->SetChanBuff(2, 33, 2, 30, 3);
  // Setting the direction point above is preparation; clearing here leaves only the drag's events
  // in the list.
  Events.clear();
  TPoint from = At(G, 33, 2), to = At(G, 40, 20);
  Host.Press(G, from.x, from.y);
  EXPECT_TRUE(Clipped());
  Host.Move(G, (from.x + to.x) / 2, (from.y + to.y) / 2);
  Host.Move(G, to.x, to.y);
  Host.Release(G, to.x, to.y);
  EXPECT_FALSE(Clipped());
  // Each of the two moves redraws, while the change is reported once, at the release.
  EXPECT_EQ(Events, (std::vector<std::string>{"refresh", "refresh", "change"}));
  double x, y, px, py;
  G->GetChanBuff(2, x, y, px, py);
  EXPECT_NEAR(x, 40, 0.5);
  EXPECT_NEAR(y, 20, 0.5);
  // The offset set above, (30 - 33, 3 - 2) = (-3, 1), must survive the drag exactly, even though
  // the point itself lands only within a pixel of its target.
  EXPECT_DOUBLE_EQ(px - x, -3);
  EXPECT_DOUBLE_EQ(py - y, 1);
  // Past a neighbour while Consecutive: a beep and the point stays.
  G->SetConsecutive(true);
  Dialogs().Clear();
  from = At(G, x, y);
  // The next point stands at 52.5, so a target of 60 would break the order.
  Drag(G, from, At(G, 60, 20));
  EXPECT_NEAR(X(2), 40, 0.5);
  EXPECT_EQ(Dialogs().Beeps(), std::vector<UINT>{0});
  // The right button drags nothing, and neither does a press beside every point.
  Host.Press(G, from.x, from.y, mbRight);
  Host.Move(G, from.x + 20, from.y);
  Host.Release(G, from.x + 20, from.y, mbRight);
  EXPECT_NEAR(X(2), 40, 0.5);
}

TEST_F(AKMouseTest, DirectionPointsShowAndDragInTheirMode) {
  const TRect d = G->GetDispRect();
  // The plot may hold blue pixels of its own, so the test compares counts instead of expecting
  // none.
  int blueBefore = Count(G, d, clBlue);
  G->SetChanBuff(2, 33, 2, 25, 10);
  G->SetMouseFunct(TKvAKspline::mfDirPnt);
  // No Host.Process() comes between the mode switch and the count, so the setter itself must have
  // redrawn the surface.
  EXPECT_GT(Count(G, d, clBlue), blueBefore) << "dotted lines to the direction points";
  TPoint dir = At(G, 25, 10);
  EXPECT_EQ(Pixel(G, dir.x, dir.y), clRed) << "a direction handle";
  double before;
  // X = 40 lies in the segment that leaves the point at 33, which is shaped by the mirrored
  // handle. Dragging the direction point from (25, 10) to (20, 30) moves that handle from (41, -6)
  // to (46, -26).
  G->GetChanValueY(40, before);
  Drag(G, dir, At(G, 20, 30));
  double x, y, px, py;
  G->GetChanBuff(2, x, y, px, py);
  EXPECT_EQ(x, 33) << "the point stays";
  EXPECT_NEAR(px, 20, 0.5);
  EXPECT_NEAR(py, 30, 0.5);
  double after;
  G->GetChanValueY(40, after);
  EXPECT_NE(after, before) << "the segments at the point bend";
  G->SetMouseFunct(TKvAKspline::mfNone);
  EXPECT_EQ(Count(G, d, clBlue), blueBefore);
}

TEST_F(AKMouseTest, EditingThroughOnEditRedrawsButReportsNoChange) {
  G->SetMouseFunct(TKvAKspline::mfEditPnt);
  // The four references are the point and its direction point; what the handler writes into them
  // becomes the new position.
  G->OnEdit = [this](TObject* s, double& x, double& y, double& px, double& py) {
    EXPECT_EQ(s, G);
    Events.push_back("edit");
    x = 25;
    y = 4;
    px = 24;
    py = 4;
  };
  Events.clear();
  Click(19, 2.5);
  EXPECT_EQ(Events, (std::vector<std::string>{"edit", "refresh"}));
  EXPECT_EQ(X(1), 25);
  // With Consecutive the edit gets copies; an X out of order is refused.
  G->SetConsecutive(true);
  // The following point stands at 33, so 60 is out of order. The refusal must leave the point at
  // 25, redraw nothing and beep once.
  G->OnEdit = [](TObject*, double& x, double&, double&, double&) { x = 60; };
  Events.clear();
  Click(25, 4);
  EXPECT_EQ(X(1), 25);
  EXPECT_TRUE(Events.empty());
  EXPECT_EQ(Dialogs().Beeps(), std::vector<UINT>{0});
}

TEST_F(AKMouseTest, ReadoutsShowTheMousePositionOutsideMeasuring) {
  G->SetMouseFunct(TKvAKspline::mfDragPnt);
  TPoint p = At(G, 60, 25);
  Host.Move(G, p.x, p.y);
  std::string text;
  TColor col;
  G->IdleReadout(0, text, col);
  EXPECT_EQ(text.rfind("X: ", 0), 0u) << text;
  EXPECT_NE(text.find("cm"), std::string::npos) << text;
  G->IdleReadout(1, text, col);
  EXPECT_EQ(text.rfind("Y: ", 0), 0u) << text;
  G->IdleReadout(3, text, col);
  EXPECT_EQ(text, "    ");
  EXPECT_NEAR(G->MouseScaleX(), 60, 0.5);
  G->SetMouseFunct(TKvAKspline::mfMeas);
  // In measuring mode the left button sets the pointer and the right button the marker.
  Host.Click(G, p.x, p.y);
  EXPECT_NEAR(G->PointerPosX(), 60, 0.5);
  Host.Click(G, p.x, p.y, mbRight);
  EXPECT_NEAR(G->MarkerPosY(), 25, 0.5);
  EXPECT_FALSE(Clipped()) << "measuring does not clip";
}

TEST_F(AKsplineTest, FormFileRoundTrip) {
  TKvAKspline g(nullptr);
  g.SetName("Spline1");
  g.SetCaption("Profile");
  g.SetCurvPts(9);
  g.SetConsecutive(true);
  g.SetChanName("Edge");
  g.SetChanCol(clNavy);
  g.SetMouseFunct(TKvAKspline::mfDirPnt);
  g.SetNonLinearY(true);
  g.SetUnitNameY("mV");
  g.ParamChange();  // positions within the axes, as a paint leaves them
  std::string text = WriteComponentToText(&g);
  EXPECT_EQ(text.find("ChanName = 'Chan 1'"), std::string::npos);
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  // The cast also proves that the text named the right class; the pointer stays owned by back.
  auto* r = dynamic_cast<TKvAKspline*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Caption(), "Profile");
  EXPECT_EQ(r->CurvPts(), 9);
  EXPECT_TRUE(r->Consecutive());
  EXPECT_EQ(r->ChanName(), "Edge");
  EXPECT_EQ(r->ChanCol(), clNavy);
  EXPECT_EQ(r->MouseFunct(), TKvAKspline::mfDirPnt);
  EXPECT_TRUE(r->NonLinearY());
  EXPECT_EQ(r->UnitNameY(), "mV");
  // Writing the copy again and comparing whole texts covers every streamed property, including
  // those not checked one by one above.
  EXPECT_EQ(WriteComponentToText(r), text);
}

TEST_F(AKsplineTest, PicturesForAPerson) {
  TTestAKspline* g = MakePainted<TTestAKspline>(420, 320);
  EXPECT_GT(Count(g, g->GetDispRect(), clRed), 100);
  testing::DumpImage(g->Surface(), "default");
  // The Y axis is cut from 50 to 5 so that curve values of a few units fill the height of the
  // picture.
  g->SetLinEndY(5);
  g->SetChanBuff(1, 19, 2.5, 14, 6);
  g->SetChanBuff(3, 52.5, 1.5, 45, 0.5);
  g->SetMouseFunct(TKvAKspline::mfDirPnt);
  testing::DumpImage(g->Surface(), "direction-points");
}

}  // namespace
}  // namespace korvan
