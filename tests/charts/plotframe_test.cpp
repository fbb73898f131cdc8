// The plot frame, on the four-channel recorder that shows one set of axes: layout,
// conversions, writers, cross-hairs, readouts, the zoom band and the hard copy.
#include "charts/plotframe.h"

#include <climits>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "classlib/backend/backend.h"
#include "classlib/components/formfile.h"
#include "tests/charts/xygraph_fixture.h"

namespace korvan {
namespace {

using testing::PixelIs;

// A frameless 270 x 280 recorder: the display inside its 2-pixel frame, the origin and spans
// of the conversions.
constexpr TRect kDisp = {39, 25, 265, 243};
// The x span is one less than the display's 226 columns, so full scale lands on column 264, the
// last one inside. The y span is the whole 218 rows, so the start of the y axis lands on row 243,
// one below the last display row.
constexpr int kX0 = 39, kY0 = 25, kW = 225, kH = 218;

using PlotFrameTest = XyTest;

// Samples pixels right on the borders of the areas, where a small shift of a frame or box shows. A
// rectangle excludes its right and bottom, which is why the frame already begins at column 265 and
// row 243.
TEST_F(PlotFrameTest, LayoutOfTheAreas) {
  TTestXyGraph* g = MakePainted();
  EXPECT_EQ(g->GetDispRect(), kDisp);
  // The sunken display frame: shadow left and top, light grey right and bottom, two wide.
  for (int x : {37, 38}) EXPECT_TRUE(PixelIs(g->Surface(), x, 100, clBtnShadow)) << x;
  for (int y : {23, 24}) EXPECT_TRUE(PixelIs(g->Surface(), 150, y, clBtnShadow)) << y;
  for (int x : {265, 266}) EXPECT_EQ(Pixel(g, x, 101), TColor(0xE6E6E6)) << x;
  EXPECT_EQ(Pixel(g, 150, 243), TColor(0xE6E6E6));
  // The caption box (117, 3, 190, 18) holds the caption background inside its frame.
  EXPECT_EQ(Pixel(g, 118, 4), clBlack);
  EXPECT_TRUE(PixelIs(g->Surface(), 115, 10, clBtnShadow));
  EXPECT_TRUE(PixelIs(g->Surface(), 190, 10, clBtnHighlight));
  // Readout boxes of the strip: (0, 264, 54, 279) and the next 55 pixels on, each framed.
  EXPECT_TRUE(PixelIs(g->Surface(), 0, 270, clBtnShadow));
  EXPECT_TRUE(PixelIs(g->Surface(), 53, 270, clBtnHighlight));
  EXPECT_TRUE(PixelIs(g->Surface(), 55, 270, clBtnShadow));
  // The fourth box starts at 3 x 55 = 165. The sample is its top left corner, so the top row 264
  // of the strip is checked as well.
  EXPECT_TRUE(PixelIs(g->Surface(), 165, 264, clBtnShadow));
}

// Linear axes run from 0 to 100 and logarithmic ones from 0.01 to 100, four decades, so a decade
// takes 56.25 columns or 54.5 rows. Rows count down from the top: 20 on the logarithmic y axis
// lies 3.30 decades up, 179.9 of 218 rows, which leaves an offset of 38.
TEST_F(PlotFrameTest, ScaleToPixelAndBackOnLinearAndLogarithmicAxes) {
  struct Case {
    bool logX, logY;
    double x, y;
    int px, py;
  } cases[] = {
      {false, false, 0, 0, kX0, kY0 + kH},
      {false, false, 100, 100, kX0 + kW, kY0},
      {false, false, 50, 50, kX0 + 112, kY0 + 109},  // 112.5 rounds to the even 112
      {false, false, 30, 70, kX0 + 68, kY0 + 65},    // 67.5 rounds to 68, 65.4 to 65
      {false, false, -20, 150, kX0 - 45, kY0 - 109},
      {true, true, 0.01, 0.01, kX0, kY0 + kH},
      {true, true, 100, 100, kX0 + kW, kY0},
      {true, true, 0.1, 1, kX0 + 56, kY0 + 109},   // a decade each: 56.25 and 109
      {true, false, 10, 25, kX0 + 169, kY0 + 164},  // 168.75; 163.5 rounds to the even 164
      {false, true, 75, 20, kX0 + 169, kY0 + 38},
  };
  for (const Case& c : cases) {
    TTestXyGraph* g = MakePainted();
    g->SetNonLinearX(c.logX);
    g->SetNonLinearY(c.logY);
    int px = 0, py = 0;
    g->ScalePnt(c.x, c.y, px, py);
    EXPECT_EQ(px, c.px) << c.x << " " << c.logX;
    EXPECT_EQ(py, c.py) << c.y << " " << c.logY;
    double x = 0, y = 0;
    g->PointToScale(px, py, x, y);
    // Back within the value of half a pixel.
    auto slack = [](bool log, double v, int span) {
      // The way back starts from a rounded pixel, so it can't return the exact value. A pixel is
      // worth 100 / span on a linear axis; on a logarithmic one it is worth a share of the value
      // itself, four decades times ln 10 (2.3026, taken as 2.31) over the span.
      return log ? v * 4 * 2.31 / span : 100.0 / span;
    };
    EXPECT_NEAR(x, c.x, slack(c.logX, c.x, kW)) << c.x;
    EXPECT_NEAR(y, c.y, slack(c.logY, c.y, kH)) << c.y;
    delete g;
  }
}

TEST_F(PlotFrameTest, ConversionEdges) {
  TTestXyGraph* g = MakePainted();
  double x = 1, y = 1;
  g->PointToScale(kX0, kY0 + kH, x, y);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(y, 0);
  g->SetNonLinearX(true);
  g->SetNonLinearY(true);
  int px, py;
  // Zero and negative values have no logarithm, so they get a fixed place instead of an infinite
  // pixel: 56.25 columns left of the start and 54.5 rows below it.
  g->ScalePnt(0, -5, px, py);  // one decade below the start, outside the display
  EXPECT_EQ(px, kX0 - 56);
  EXPECT_EQ(py, kY0 + kH + 54);  // 272.5 rounds to the even 272
  xyCoo far{1e7f, 50};
  // 1e7 lies five decades past the end of the logarithmic x range. The same point passes further
  // down, once both axes are linear.
  EXPECT_FALSE(g->CheckCoos(far));
  xyCoo near{50, 50};
  EXPECT_TRUE(g->CheckCoos(near));
  g->SetNonLinearX(false);
  g->SetNonLinearY(false);
  EXPECT_TRUE(g->CheckCoos(far)) << "a linear axis puts no bound on a point";
}

// A writer accepts a bound that crosses the opposite one and moves that one out of the way: by 1
// on a linear axis, by a factor of 1000 on a logarithmic one. Logarithmic bounds snap down to a
// power of ten first, so 250 becomes 100 and pushes the end to 100000.
TEST_F(PlotFrameTest, RangeWritersAndTheirLimits) {
  struct Case {
    const char* what;
    std::function<void(TxyGraph&)> write;
    // Often reads another property than the one written, because the side effect on the opposite
    // bound is what the case is about.
    std::function<double(TxyGraph&)> read;
    double expected;
  } cases[] = {
      {"LinStartX past the end moves it", [](TxyGraph& g) { g.SetLinEndX(100), g.SetLinStartX(150); },
       [](TxyGraph& g) { return g.LinEndX(); }, 151},
      {"LinEndX below the start moves it", [](TxyGraph& g) { g.SetLinEndX(-5); },
       [](TxyGraph& g) { return g.LinStartX(); }, -6},
      {"LinStartY past the end", [](TxyGraph& g) { g.SetLinStartY(300); },
       [](TxyGraph& g) { return g.LinEndY(); }, 301},
      {"LogStartX 0", [](TxyGraph& g) { g.SetLogStartX(0); },
       [](TxyGraph& g) { return g.LogStartX(); }, 1e-8},
      {"LogStartX negative", [](TxyGraph& g) { g.SetLogStartX(-3); },
       [](TxyGraph& g) { return g.LogStartX(); }, 0.001},
      {"LogStartX 250 snaps", [](TxyGraph& g) { g.SetLogStartX(250); },
       [](TxyGraph& g) { return g.LogStartX(); }, 100},
      {"LogStartX 250 moves the end", [](TxyGraph& g) { g.SetLogStartX(250); },
       [](TxyGraph& g) { return g.LogEndX(); }, 100000},
      {"LogEndY below the start", [](TxyGraph& g) { g.SetLogEndY(0.005); },
       [](TxyGraph& g) { return g.LogStartY(); }, 0.001 / 1000},
      {"LinStartX snaps while logarithmic", [](TxyGraph& g) { g.SetNonLinearX(true), g.SetLinStartX(37); },
       [](TxyGraph& g) { return g.LinStartX(); }, 10},
      {"ScalaPartX 0", [](TxyGraph& g) { g.SetScalaPartX(0); },
       [](TxyGraph& g) { return g.ScalaPartX(); }, 1},
      {"ScalaPartY 50", [](TxyGraph& g) { g.SetScalaPartY(50); },
       [](TxyGraph& g) { return g.ScalaPartY(); }, 20},
      {"ScalaDigsY -1", [](TxyGraph& g) { g.SetScalaDigsY(-1); },
       [](TxyGraph& g) { return g.ScalaDigsY(); }, 0},
      {"ScalaDigsY 12", [](TxyGraph& g) { g.SetScalaDigsY(12); },
       [](TxyGraph& g) { return g.ScalaDigsY(); }, 9},
  };
  for (const Case& c : cases) {
    // A graph without owner or parent is enough here: the limits are applied by the writers
    // themselves and need no window or paint.
    TxyGraph g(nullptr);
    c.write(g);
    EXPECT_DOUBLE_EQ(c.read(g), c.expected) << c.what;
  }
}

// Properties arrive one by one while a form is read, so a bound that moved its opposite would make
// the result depend on their order. The limits of a single value still hold: 500 snaps to 100,
// which leaves the y range with equal start and end.
TEST_F(PlotFrameTest, FormReadingSkipsTheRangeCrossChecks) {
  std::unique_ptr<TComponent> back(ReadComponentFromText(
      "object G: TxyGraph\n  LinEndX = -5\n  LogStartY = 500\nend\n"));
  auto* g = dynamic_cast<TxyGraph*>(back.get());
  ASSERT_NE(g, nullptr);
  EXPECT_DOUBLE_EQ(g->LinStartX(), 0);
  EXPECT_DOUBLE_EQ(g->LinEndX(), -5);
  EXPECT_DOUBLE_EQ(g->LogStartY(), 100);  // snapped, but the end is not moved
  EXPECT_DOUBLE_EQ(g->LogEndY(), 100);
}

// An axis change puts the pointer at 60 % and the marker at 30 % of the new range and drops what
// was set before. The pointer's 20 is lost when the end becomes 200: it goes to 0.6 x 200 = 120,
// the marker to 0.3 x 200 = 60.
TEST_F(PlotFrameTest, AxisChangesShowTheFullRangesAndResetThePositions) {
  TTestXyGraph* g = MakePainted();
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 60);
  EXPECT_DOUBLE_EQ(g->MarkerPosY(), 30);
  g->SetPointerPosX(20);
  g->SetLinEndX(200);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 120);
  EXPECT_DOUBLE_EQ(g->MarkerPosX(), 60);
  g->SetNonLinearY(true);  // arithmetic shares of the logarithmic range
  EXPECT_DOUBLE_EQ(g->PointerPosY(), 0.01 + 0.6 * (100 - 0.01));
  int px, py;
  // The end of the x range and the start of the y range fall on the display's edges, so the view
  // has followed both changes.
  g->ScalePnt(200, 0.01, px, py);
  EXPECT_EQ(px, kX0 + kW);
  EXPECT_EQ(py, kY0 + kH);
}

// A position outside its axis range isn't clamped to the nearer end. The pointer goes to the
// middle, 50; the marker's y reads 30 again, the value it had before the write.
TEST_F(PlotFrameTest, PositionWritersReplaceValuesOutsideTheirRanges) {
  TTestXyGraph* g = MakePainted();
  g->SetPointerPosX(150);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 50);
  g->SetPointerPosY(-1);
  EXPECT_DOUBLE_EQ(g->PointerPosY(), 50);
  g->SetMarkerPosY(120);
  EXPECT_DOUBLE_EQ(g->MarkerPosY(), 30);
  g->SetNonLinearX(true);
  g->SetMarkerPosX(1000);
  // The middle is the arithmetic one even on a logarithmic axis: 50.005, not the geometric mean 1.
  EXPECT_DOUBLE_EQ(g->MarkerPosX(), 0.01 + (100 - 0.01) / 2);
  g->SetNonLinearX(false);
  g->SetLinStartX(100);
  g->SetLinEndX(200);
  // 50 was a valid position in the old range but lies below the new one of 100 to 200, so the
  // middle, 150, replaces it.
  g->SetPointerPosX(50);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 150);
}

// The texts come in the order pointer x, pointer y, marker x, marker y, with the pointer marked as
// absolute and the marker as relative.
TEST_F(PlotFrameTest, ReadoutTextsOfThePositions) {
  TTestXyGraph* g = MakePainted();
  g->SetMeasEnable(true);
  std::string t[4];
  g->PositionTexts(t);
  EXPECT_EQ(t[0], "60.0Volt abs");
  EXPECT_EQ(t[1], "60.0Amp abs");
  EXPECT_EQ(t[2], "30.0Volt rel");
  EXPECT_EQ(t[3], "30.0Amp rel");
  g->SetUnitNameX("VeryLongUnitNameOfThirtyTwoChars");
  // The cut falls on number and unit together: 4 characters of "60.0" leave 16 for the unit. The
  // suffix is added afterwards, so a long unit can't push it out.
  g->PositionTexts(t);
  EXPECT_EQ(t[0], std::string("60.0VeryLongUnitName") + " abs") << "cut to 20, then 24";
}

// The cross-hairs are drawn by inverting the picture, so a second drawing with the same colour and
// place erases them. An erase with a changed colour or position would leave pixels behind, which
// the comparisons with the first snapshot would catch.
TEST_F(PlotFrameTest, CrossHairsInvertAndDrawingThemAgainRestoresThePicture) {
  TTestXyGraph* g = MakePainted();
  g->SetChan1Ena(true);
  for (int i = 0; i < 50; ++i) g->SetCh1Buff(Single(i * 2), Single(i));
  // Taken with a channel drawn, so the lines also have to restore the trace they cross, not just
  // the white background.
  std::vector<TColor> before = Snapshot(g, kDisp);
  g->SetMeasEnable(true);
  g->SetPointerPosX(33);  // column 113, off the grid
  g->SetPointerPosY(57);  // row 119
  g->SetMarkerPosX(77);   // column 212
  EXPECT_EQ(Pixel(g, 113, 100), clRed) << "NOT-XOR of red on white";
  EXPECT_EQ(Pixel(g, 212, 100), clPurple);
  EXPECT_EQ(Pixel(g, 150, 119), clRed);
  // Moving them by the mouse, then switching measuring off, leaves no trace.
  Drag(g, {60, 60}, {200, 180});
  Drag(g, {100, 200}, {120, 40}, mbRight);
  // Makes sure the cross-hairs are really visible; without it the comparison after switching off
  // could pass with nothing ever drawn.
  EXPECT_NE(Snapshot(g, kDisp), before);
  g->SetMeasEnable(false);
  EXPECT_EQ(Snapshot(g, kDisp), before);
  g->SetMeasEnable(true);
  // The old lines have to be erased in the old colour before the new one takes effect. The last
  // comparison of this test fails if that order is broken.
  g->SetPointerCol(clBlue);  // redrawn in the new colour
  double x, y;
  g->PointToScale(200, 180, x, y);
  int px, py;
  // The column is worked out from the pointer's current position rather than taken from the drag,
  // so the check follows wherever the pointer stands.
  g->ScalePnt(g->PointerPosX(), g->PointerPosY(), px, py);
  EXPECT_EQ(Pixel(g, px, 60), clBlue);
  g->SetMeasEnable(false);
  EXPECT_EQ(Snapshot(g, kDisp), before);
}

// The display's left column belongs to it while its right and bottom bounds don't. A modifier key
// held with the button also keeps the pointer still.
TEST_F(PlotFrameTest, MouseMovesPointerAndMarkerWithExactlyOneButton) {
  TTestXyGraph* g = MakePainted();
  g->SetMeasEnable(true);
  struct Case {
    const char* what;
    TPoint at;
    TMouseButton button;
    TShiftState mods;
    bool pointerMoves, markerMoves;
  } cases[] = {
      {"left", {100, 100}, mbLeft, {}, true, false},
      {"right", {150, 80}, mbRight, {}, false, true},
      {"left edge", {kX0, 140}, mbLeft, {}, true, false},
      {"ctrl + left", {120, 120}, mbLeft, {ssCtrl}, false, false},
      {"right edge", {kDisp.Right, 100}, mbLeft, {}, false, false},
      {"bottom row", {100, kDisp.Bottom}, mbLeft, {}, false, false},
  };
  for (const Case& c : cases) {
    // One graph serves all the cases and keeps its positions between them, so "did not move" is
    // judged against the values just before the click.
    double px0 = g->PointerPosX(), mx0 = g->MarkerPosX();
    Host.Click(g, c.at.x, c.at.y, c.button, c.mods);
    double x, y;
    g->PointToScale(c.at.x, c.at.y, x, y);
    if (c.pointerMoves) {
      EXPECT_DOUBLE_EQ(g->PointerPosX(), x) << c.what;
      EXPECT_DOUBLE_EQ(g->PointerPosY(), y) << c.what;
    } else {
      EXPECT_DOUBLE_EQ(g->PointerPosX(), px0) << c.what;
    }
    if (c.markerMoves)
      EXPECT_DOUBLE_EQ(g->MarkerPosX(), x) << c.what;
    else
      EXPECT_DOUBLE_EQ(g->MarkerPosX(), mx0) << c.what;
  }
  Host.Click(g, kX0, 140);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 0) << "the left edge is the view's start";
}

// The clip rectangle is in screen coordinates, so the display rectangle has to be shifted by the
// control's client origin. Moving the form first keeps that origin from being trivially zero.
TEST_F(PlotFrameTest, PressConfinesTheCursorToTheDisplayUntilTheRelease) {
  TTestXyGraph* g = MakePainted();
  Host->SetBounds(30, 20, 400, 340);
  Host.Press(g, 100, 100);
  TRect clip;
  ASSERT_TRUE(GetClipCursor(clip));
  TPoint o = g->ClientOrigin();
  EXPECT_EQ(clip, Rect(kDisp.Left + o.x, kDisp.Top + o.y, kDisp.Right + o.x, kDisp.Bottom + o.y));
  Host.Release(g, 100, 100);
  EXPECT_FALSE(GetClipCursor(clip));
}

// The band may be dragged from any corner but needs a width and more than one unit of y. A row is
// worth 100 / 218 = 0.46, so 2 rows give 0.92 and are refused, while 3 rows give 1.38 and are
// taken.
TEST_F(PlotFrameTest, ZoomBandAcceptanceRules) {
  struct Case {
    const char* what;
    TPoint from, to;
    TMouseButton button;
    TShiftState mods;
    bool accepted;
  } cases[] = {
      {"shift + left", {60, 50}, {200, 200}, mbLeft, {ssShift}, true},
      {"middle", {200, 200}, {60, 50}, mbMiddle, {}, true},
      {"flat band", {60, 100}, {200, 100}, mbLeft, {ssShift}, false},
      {"a line upright", {80, 50}, {80, 200}, mbLeft, {ssShift}, false},
      {"under one unit of y", {60, 100}, {200, 102}, mbLeft, {ssShift}, false},
      {"just over one unit", {60, 100}, {200, 103}, mbLeft, {ssShift}, true},
      {"ctrl + shift + left", {60, 50}, {200, 200}, mbLeft, {ssShift, ssCtrl}, false},
  };
  for (const Case& c : cases) {
    TTestXyGraph* g = MakePainted();
    int zoomed = 0;
    g->onZoomSet = [&](TObject* s) {
      EXPECT_EQ(s, g);
      ++zoomed;
    };
    std::vector<TColor> before = Snapshot(g, kDisp);
    Drag(g, c.from, c.to, c.button, c.mods);
    EXPECT_EQ(zoomed, c.accepted ? 1 : 0) << c.what;
    // Acceptance shows twice, in the event and in the view leaving full size; a refused band must
    // cause neither.
    EXPECT_EQ(g->ZoomFull(), !c.accepted) << c.what;
    if (c.accepted) {
      // The band's corners are now the display's corners.
      double x, y;
      g->PointToScale(kX0, kY0, x, y);
      // The smaller coordinate of each pair is the band's upper left corner, whichever way it was
      // dragged. For the first case that is x = 100 / 225 x 21 = 9.33 and y = 100 - 100 / 218 x 25
      // = 88.53.
      EXPECT_NEAR(x, 100.0 / kW * (std::min(c.from.x, c.to.x) - kX0), 1e-9) << c.what;
      EXPECT_NEAR(y, 100 - 100.0 / kH * (std::min(c.from.y, c.to.y) - kY0), 1e-9) << c.what;
    } else {
      EXPECT_EQ(Snapshot(g, kDisp), before) << c.what << ": the band is gone";
    }
    delete g;
  }
}

TEST_F(PlotFrameTest, BandIsDrawnWithAnXorPenWhileDragging) {
  TTestXyGraph* g = MakePainted();
  Host.Press(g, 60, 50, mbLeft, {ssShift});
  Host.Move(g, 200, 200, {ssShift});
  // Green is 0x008000, so XOR with white clears just that one bit and gives 0xFF7FFF. Drawing the
  // same edge again sets the bit back, which is how a move erases the old band.
  EXPECT_EQ(Pixel(g, 130, 50), TColor(0xFF7FFF)) << "green XOR white";
  Host.Move(g, 150, 150, {ssShift});
  EXPECT_EQ(Pixel(g, 130, 198), clWhite) << "the old band is erased";
  EXPECT_EQ(Pixel(g, 100, 149), TColor(0xFF7FFF));
  Host.Release(g, 150, 150, mbLeft, {ssShift});
  EXPECT_FALSE(g->ZoomFull());
}

// With no linear axis there is nothing to zoom, so the drag shows no band and raises no event.
TEST_F(PlotFrameTest, BothAxesLogarithmicRefuseEveryZoom) {
  TTestXyGraph* g = MakePainted();
  g->SetNonLinearX(true);
  g->SetNonLinearY(true);
  int zoomed = 0;
  g->onZoomSet = [&](TObject*) { ++zoomed; };
  std::vector<TColor> before = Snapshot(g, kDisp);
  Host.Press(g, 60, 50, mbLeft, {ssShift});
  Host.Move(g, 200, 200, {ssShift});
  EXPECT_EQ(Snapshot(g, kDisp), before) << "no band";
  Host.Release(g, 200, 200, mbLeft, {ssShift});
  EXPECT_EQ(zoomed, 0);
  // Writing the property is refused too and the view stays full, yet the handler does run on this
  // path, hence the count of 1.
  g->SetZoomFull(false);
  EXPECT_TRUE(g->ZoomFull());
  EXPECT_EQ(zoomed, 1);
}

TEST_F(PlotFrameTest, OneLogarithmicAxisZoomsTheOtherOnly) {
  TTestXyGraph* g = MakePainted();
  g->SetNonLinearX(true);
  Drag(g, {60, 50}, {200, 200}, mbLeft, {ssShift});
  ASSERT_FALSE(g->ZoomFull());
  int px, py;
  // The y window starts at the value of row 200, about 19.7, so 0 now falls some 62 rows below the
  // display.
  g->ScalePnt(100, 0, px, py);
  EXPECT_EQ(px, kX0 + kW) << "the logarithmic axis keeps its range";
  EXPECT_GT(py, kY0 + kH);
}

// Switching the light on shows the full view with the zoom window outlined where it was dragged;
// switching it off returns to the window. The window therefore has to survive while the view is
// full.
TEST_F(PlotFrameTest, ZoomLightOutlinesTheZoomWindowOverTheFullView) {
  TTestXyGraph* g = Make();
  g->SetZoomLight(true);
  EXPECT_FALSE(g->ZoomLight()) << "ignored before the first paint";
  Host.Process();
  std::vector<TColor> full = Snapshot(g, kDisp);
  Drag(g, {60, 50}, {200, 200}, mbLeft, {ssShift});
  ASSERT_FALSE(g->ZoomFull());
  std::vector<TColor> zoomed = Snapshot(g, kDisp);
  g->SetZoomLight(true);
  EXPECT_TRUE(g->ZoomFull());
  EXPECT_EQ(Pixel(g, 130, 50), TColor(0xFF7FFF));
  EXPECT_EQ(Pixel(g, 60, 120), TColor(0xFF7FFF));
  g->SetColGrid(clGray);  // a refresh while outlined draws the outline again
  EXPECT_EQ(Pixel(g, 130, 50), TColor(0xFF7FFF));
  // Puts back the grid colour the snapshots were taken with; otherwise the comparisons below would
  // differ in the grid lines.
  g->SetColGrid(clSilver);
  g->SetZoomLight(false);
  EXPECT_FALSE(g->ZoomFull()) << "back to the zoom window";
  EXPECT_EQ(Snapshot(g, kDisp), zoomed);
  // Leaves the zoom window for the full view, and no part of the outline may remain in it.
  g->SetZoomFull(true);
  EXPECT_EQ(Snapshot(g, kDisp), full);
}

// The graph owns the bitmap it returns, so the test doesn't delete it. The two sampled pixels are
// the caption background and the display frame, at the same places as in the layout test.
TEST_F(PlotFrameTest, HardCopyIsTheControlAndIsFreedOnce) {
  TTestXyGraph* g = MakePainted();
  TBitmap* a = g->FHardCopy();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Width(), 270);
  EXPECT_EQ(a->Height(), 280);
  EXPECT_EQ(ColorToRGB(a->Canvas()->Pixels(118, 4)), clBlack);
  EXPECT_EQ(ColorToRGB(a->Canvas()->Pixels(37, 100)), ColorToRGB(clBtnShadow));
  g->FHardCopy();  // the first one is freed, not leaked
  g->FClearBmp(nullptr);
  // There is nothing left to free here, so the pointer must have been cleared by the first call. A
  // double free or a leak has no expectation of its own and shows as a crash or under a memory
  // checker.
  g->FClearBmp(nullptr);
  g->FHardCopy();  // freed by the destructor
}

}  // namespace
}  // namespace korvan
