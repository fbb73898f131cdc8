// The sixteen-channel x/y recorder: channel objects, the shown channel, selector buttons,
// separate and common grids, readout bitmaps and form files.
#include <cmath>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "charts/xygraph.h"
#include "classlib/components/formfile.h"
#include "tests/charts/xygraph_fixture.h"

namespace korvan {
namespace {

using XyGraphNTest = XyTest;

// A frameless 330 x 280 recorder: display (42, 25, 285, 257) inside its frame, buttons right.
constexpr int kX0 = 42, kY0 = 25, kW = 242, kH = 232;
// kW counts steps between columns, so the end of the x axis falls on column 42 + 242 = 284 and
// Right, which is exclusive, is one more. The y axis ends on row 25 + 232 = 257, which is Bottom
// itself.
constexpr TRect kDisp = {kX0, kY0, kX0 + kW + 1, kY0 + kH};

TEST_F(XyGraphNTest, CreatedWithSixteenChannelsOfWhichFourAreEnabled) {
  TxyGraphN g(nullptr);
  EXPECT_EQ(g.Width(), 330);
  EXPECT_EQ(g.Caption(), "xyGraphN");
  EXPECT_EQ(g.ChanCount(), 4);
  EXPECT_EQ(g.ChanShow(), 1);
  EXPECT_FALSE(g.PositionShow());
  for (int c = 1; c <= 16; ++c) {
    TxyChan* ch = g.Channel(c);
    EXPECT_EQ(ch->ChanName(), "Chan " + std::to_string(c));
    EXPECT_EQ(ch->ChanEna(), c <= 4);
    EXPECT_EQ(ch->ChanIndex(), c);
  }
  EXPECT_EQ(g.Channel(3)->ChanCol(), clFuchsia);
  EXPECT_EQ(g.Channel(9)->ChanCol(), clBlack);
  // A channel that exists but is disabled refuses the point through the return value; a number
  // outside 1..16 raises ERangeError instead, as 0, 17 and -3 do below.
  EXPECT_TRUE(g.SetChanBuff(4, 1, 2));
  EXPECT_FALSE(g.SetChanBuff(5, 1, 2)) << "disabled";
  for (int bad : {0, 17, -3}) {
    EXPECT_THROW(g.SetChanBuff(bad, 1, 2), ERangeError) << bad;
    EXPECT_THROW(g.Channel(bad), ERangeError) << bad;
    EXPECT_THROW(g.SetChanShow(bad), ERangeError) << bad;
  }
  Single x, y;
  EXPECT_THROW(g.GetChanBuff(17, 0, x, y), ERangeError);
}

// Each row writes a value beyond a limit and reads it back: the setter holds it at the nearest
// permitted value and does not throw. A buffer length of 50 becomes 100 and 50000 becomes 32000.
TEST_F(XyGraphNTest, HeldWriters) {
  struct Case {
    const char* what;
    std::function<void(TxyGraphN&)> write;
    std::function<int(TxyGraphN&)> read;
    int expected;
  } cases[] = {
      {"ChanCount 0", [](TxyGraphN& g) { g.SetChanCount(0); }, [](TxyGraphN& g) { return g.ChanCount(); }, 1},
      {"ChanCount 20", [](TxyGraphN& g) { g.SetChanCount(20); }, [](TxyGraphN& g) { return g.ChanCount(); }, 16},
      {"BufferLen 50", [](TxyGraphN& g) { g.SetBufferLen(50); }, [](TxyGraphN& g) { return g.BufferLen(); }, 100},
      {"BufferLen 50000", [](TxyGraphN& g) { g.SetBufferLen(50000); }, [](TxyGraphN& g) { return g.BufferLen(); }, 32000},
      {"SpaceLeft 10", [](TxyGraphN& g) { g.SetSpaceLeft(10); }, [](TxyGraphN& g) { return g.SpaceLeft(); }, 30},
      {"SpaceRight 500", [](TxyGraphN& g) { g.SetSpaceRight(500); }, [](TxyGraphN& g) { return g.SpaceRight(); }, 100},
      {"ScalaPartNX 0", [](TxyGraphN& g) { g.Channel(2)->SetScalaPartNX(0); },
       [](TxyGraphN& g) { return g.Channel(2)->ScalaPartNX(); }, 1},
      {"ScalaPartY 30", [](TxyGraphN& g) { g.Channel(2)->SetScalaPartY(30); },
       [](TxyGraphN& g) { return g.Channel(2)->ScalaPartY(); }, 20},
      {"ScalaDigsY 10", [](TxyGraphN& g) { g.Channel(2)->SetScalaDigsY(10); },
       [](TxyGraphN& g) { return g.Channel(2)->ScalaDigsY(); }, 9},
  };
  for (const Case& c : cases) {
    TxyGraphN g(nullptr);
    c.write(g);
    EXPECT_EQ(c.read(g), c.expected) << c.what;
  }
}

TEST_F(XyGraphNTest, ChannelCountAndTheShownChannel) {
  TxyGraphN* g = MakePainted<TxyGraphN>(330, 280);
  int changes = 0;
  g->onChanChange = [&](TObject* s) {
    EXPECT_EQ(s, g);
    ++changes;
  };
  g->SetChanShow(7);
  EXPECT_EQ(g->ChanShow(), 1) << "channel 7 is disabled";
  g->SetChanCount(6);
  g->Channel(5)->SetChanVis(false);
  g->SetChanShow(5);
  EXPECT_EQ(g->ChanShow(), 5);
  EXPECT_TRUE(g->Channel(5)->ChanVis()) << "the shown channel is made visible";
  EXPECT_EQ(changes, 1);
  g->SetChanShow(5);
  EXPECT_EQ(changes, 1);
  // One point in channel 6 lets the later fill of 0 prove that disabling a channel empties it.
  g->SetChanBuff(6, 1, 1);
  g->SetChanCount(3);
  EXPECT_EQ(g->ChanShow(), 1);
  EXPECT_FALSE(g->Channel(6)->ChanEna());
  EXPECT_EQ(g->Channel(6)->ChanFill(), 0);
}

TEST_F(XyGraphNTest, ChannelAxesAreShownWithTheChannel) {
  TxyGraphN* g = MakePainted<TxyGraphN>(330, 280);
  g->Channel(2)->SetLinEndX(1000);
  g->Channel(2)->SetNonLinearY(true);
  int px, py;
  g->ScalePnt(50, 50, px, py);
  EXPECT_EQ(px, kX0 + 121) << "channel 1 shown: its 0..100";
  g->SetChanShow(2);
  // On channel 2's 0..1000 axis 500 is halfway again. The y axis is logarithmic, so 1 in the
  // middle means ends equally many decades above and below it.
  g->ScalePnt(500, 1, px, py);
  EXPECT_EQ(px, kX0 + 121);
  EXPECT_EQ(py, kY0 + kH / 2);
  // The pointer keeps its place relative to the axis: 60 percent of the range is 600 here, where
  // it is 60 on 0..100.
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 600);
  // Channel settings cross-check their ranges only once the graph is laid out.
  TxyGraphN fresh(nullptr);
  fresh.Channel(1)->SetLinStartX(150);
  EXPECT_DOUBLE_EQ(fresh.Channel(1)->LinEndX(), 100);
  // On the painted graph a start above the end pushes the end to start + 1, so 150 gives 151.
  g->Channel(1)->SetLinStartX(150);
  EXPECT_DOUBLE_EQ(g->Channel(1)->LinEndX(), 151);
  g->Channel(1)->SetLogEndY(-2);
  EXPECT_DOUBLE_EQ(g->Channel(1)->LogEndY(), 0.001);
  EXPECT_DOUBLE_EQ(g->Channel(1)->LogStartY(), 0.001 / 1000);
}

TEST_F(XyGraphNTest, SeparateGridsZoomOnlyTheShownChannel) {
  TxyGraphN* g = MakePainted<TxyGraphN>(330, 280);
  // A range twice that of channel 1 tells the two apart: 50 is 121 steps along 0..100 but 60.5,
  // shown as 60, along 0..200.
  g->Channel(2)->SetLinEndX(200);
  g->SetChanShow(2);
  int p1x, p1y, p2x, p2y;
  g->ScalePnt(1, 50, 50, p1x, p1y);
  g->ScalePnt(2, 50, 50, p2x, p2y);
  EXPECT_EQ(p1x, kX0 + 121) << "channel 1 on its own full range";
  EXPECT_EQ(p2x, kX0 + 60);
  // The arguments run left, top, right, bottom: the corner (10, 80) lands on the display's top
  // left and (20, 40) on its bottom right.
  g->SetZoomArea(10, 80, 20, 40);
  EXPECT_FALSE(g->ZoomFull());
  int x0, y0, x1, y1;
  g->ScalePnt(2, 10, 80, x0, y0);
  g->ScalePnt(2, 20, 40, x1, y1);
  EXPECT_EQ(x0, kX0);
  EXPECT_EQ(y0, kY0);
  EXPECT_EQ(x1, kX0 + kW);
  EXPECT_EQ(y1, kY0 + kH);
  g->ScalePnt(1, 50, 50, p1x, p1y);
  EXPECT_EQ(p1x, kX0 + 121) << "channel 1 keeps its own full range";
  g->SetCommonGrid(true);
  g->ScalePnt(1, 10, 80, p1x, p1y);
  EXPECT_EQ(p1x, kX0) << "all channels on the shown axes";
  EXPECT_TRUE(g->CheckCoos(1, xyCoo{50, 50}));
  // A window of no width maps to the extreme pixels.
  g->SetZoomArea(10, 80, 10, 40);
  // A value right of the edge at 10 goes to the largest int and one left of it to the smallest, so
  // the direction survives although no width is left to divide by.
  g->ScalePnt(2, 20, 50, p2x, p2y);
  EXPECT_EQ(p2x, 2147483647);
  g->ScalePnt(2, 5, 50, p2x, p2y);
  EXPECT_EQ(p2x, -2147483647 - 1);
}

TEST_F(XyGraphNTest, SelectorAndCommonButtons) {
  TxyGraphN* g = MakePainted<TxyGraphN>(330, 280);
  g->SetMeasEnable(true);
  // Selector buttons from x 291, 17 high (at most), 3 apart from y 22; COM at the bottom.
  int bx = kDisp.Right + 10, by3 = kY0 - 3 + 2 * 20 + 5;
  // The buttons start at y 22 and repeat every 17 + 3 = 20, so number 3 begins at 62 and by3 = 67
  // is 5 rows into it; bx = 295 is past their left edge at 291.
  Host.Press(g, bx, by3);
  EXPECT_EQ(g->ChanShow(), 3);
  // The button is still down here and measuring is on, yet the pointer stays at 60: the press
  // belongs to the selector until its release.
  Host.Move(g, 100, 100);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), 60) << "moves are ignored after a selector press";
  Host.Release(g, 100, 100);
  Host.Click(g, bx, kDisp.Bottom - 5);
  EXPECT_TRUE(g->CommonGrid());
  Host.Click(g, bx, kDisp.Bottom - 5);
  EXPECT_FALSE(g->CommonGrid());
  // With measuring on, Shift + left moves the pointer and draws no band.
  Host.Press(g, 100, 100, mbLeft, {ssShift});
  Host.Move(g, 150, 120, {ssShift});
  Host.Release(g, 150, 120, mbLeft, {ssShift});
  double x, y;
  g->PointToScale(150, 120, x, y);
  EXPECT_DOUBLE_EQ(g->PointerPosX(), x);
  EXPECT_TRUE(g->ZoomFull());
}

TEST_F(XyGraphNTest, ZoomBandWhileMeasuringIsOff) {
  TxyGraphN* g = MakePainted<TxyGraphN>(330, 280);
  int zoomed = 0;
  g->onZoomSet = [&](TObject*) { ++zoomed; };
  Drag(g, {80, 60}, {200, 200});
  EXPECT_EQ(zoomed, 0) << "a plain left drag is no zoom gesture";
  g->SetMouseZoom(true);
  Drag(g, {80, 60}, {200, 200});
  EXPECT_EQ(zoomed, 1);
  EXPECT_FALSE(g->ZoomFull());
  // Zoom light goes back to the full view but keeps the window, so turning it off returns to the
  // zoom. Pixel (140, 60) lies on the top edge of the band dragged from x 80 to 200 at y 60.
  g->SetZoomLight(true);
  EXPECT_TRUE(g->ZoomFull());
  // The outline is the zoom window in the full view.
  EXPECT_EQ(Pixel(g, 140, 60), TColor(0xFF7FFF));
  g->SetZoomLight(false);
  EXPECT_FALSE(g->ZoomFull());
}

TEST_F(XyGraphNTest, ReadoutsAreRemovedWithTheCrossHairs) {
  TxyGraphN* g = MakePainted<TxyGraphN>(330, 280);
  g->SetPositionShow(true);
  g->SetJoined(true);
  for (int i = 0; i < 100; ++i) g->SetChanBuff(1, Single(i), Single(i));
  // Taken with the trace drawn and before measuring starts: the final comparison is pixel for
  // pixel, so cross hairs and readouts must put back the grid and trace they covered.
  std::vector<TColor> before = Snapshot(g, kDisp);
  g->SetMeasEnable(true);
  // The first box (45, 28, 125, ..) shows the pointer in the channel colour on white.
  EXPECT_GT(Count(g, Rect(45, 28, 125, 40), clRed), 20);
  Drag(g, {200, 100}, {220, 150});
  g->SetMeasEnable(false);
  EXPECT_EQ(Snapshot(g, kDisp), before);
}

TEST_F(XyGraphNTest, AssigningAChannelTakesOverItsSettings) {
  TxyGraphN* g = MakePainted<TxyGraphN>(330, 280);
  TxyChan* a = g->Channel(1);
  TxyChan* b = g->Channel(2);
  b->SetChanName("Flow");
  b->SetLinEndY(500);
  b->SetChanCol(clTeal);
  b->SetZeroLineStyl(psDot);
  // The point goes in before the assignment, which takes over name, range, colour and line style
  // but leaves the points and the index of channel 1 alone.
  g->SetChanBuff(1, 3, 4);
  g->SetChannel(1, b);
  EXPECT_EQ(a->ChanName(), "Flow");
  EXPECT_DOUBLE_EQ(a->LinEndY(), 500);
  EXPECT_EQ(a->ChanCol(), clTeal);
  EXPECT_EQ(a->ZeroLineStyl(), psDot);
  EXPECT_EQ(a->ChanFill(), 1) << "the points stay";
  EXPECT_EQ(a->ChanIndex(), 1);
  int px, py;
  g->ScalePnt(0, 500, px, py);
  EXPECT_EQ(py, kY0) << "the shown channel's new range";
}

TEST_F(XyGraphNTest, FormFileRoundTripWithChannelSettings) {
  TxyGraphN g(nullptr);
  g.SetName("GraphN");
  g.SetChanCount(6);
  // Channel 5 can be shown only because the count was raised to 6 first; the default four leave it
  // disabled.
  g.SetChanShow(5);
  g.SetCommonGrid(true);
  g.SetBufferLen(2000);
  g.SetSpaceLeft(50);
  g.Channel(3)->SetLinEndY(250);
  g.Channel(5)->SetChanName("Torque");
  g.Channel(5)->SetNonLinearX(true);
  g.Channel(16)->SetZeroLineStyl(psDash);
  std::string text = WriteComponentToText(&g);
  EXPECT_NE(text.find("Channel3.LinEndY = 250"), std::string::npos) << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TxyGraphN*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ChanCount(), 6);
  EXPECT_EQ(r->ChanShow(), 5);
  EXPECT_TRUE(r->CommonGrid());
  EXPECT_EQ(r->BufferLen(), 2000);
  EXPECT_EQ(r->SpaceLeft(), 50);
  EXPECT_DOUBLE_EQ(r->Channel(3)->LinEndY(), 250);
  EXPECT_EQ(r->Channel(5)->ChanName(), "Torque");
  EXPECT_TRUE(r->Channel(5)->NonLinearX());
  EXPECT_EQ(r->Channel(16)->ZeroLineStyl(), psDash);
  // Writing the copy again must give the same text, which also covers properties not compared one
  // by one above.
  EXPECT_EQ(WriteComponentToText(r), text);
}

TEST_F(XyGraphNTest, PicturesForAPerson) {
  TxyGraphN* g = MakePainted<TxyGraphN>(400, 320);
  g->SetChanCount(8);
  g->SetJoined(true);
  for (int c = 1; c <= 8; ++c) {
    g->Channel(c)->SetChanCol(TColor(0x202020 * c) ^ (c % 2 ? clRed : clBlue));
    for (int i = 0; i < 200; ++i) {
      // t covers one turn, so channel c shows c waves with an amplitude of 5 + 5c around 50:
      // channel 8 swings by 45, from 5 to 95.
      double t = i / 200.0 * 2 * M_PI;
      g->SetChanBuff(c, Single(i / 2.0), Single(50 + (5 + 5 * c) * std::sin(c * t)));
    }
  }
  Host.Process();
  testing::DumpImage(g->Surface(), "separate");
  g->Channel(1)->SetNonLinearY(true);
  g->SetCommonGrid(true);
  g->SetPositionShow(true);
  g->SetMeasEnable(true);
  testing::DumpImage(g->Surface(), "common-log-measuring");
  EXPECT_GT(Count(g, g->GetDispRect(), clRed), 0);
}

}  // namespace
}  // namespace korvan
