// The four-channel x/y recorder: channels, buffers, drawing of the points, form files.
#include "charts/xygraph.h"

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "classlib/components/formfile.h"
#include "tests/charts/xygraph_fixture.h"

namespace korvan {
namespace {

// The display area of a frameless recorder at the default size of 270 by 280; it does not fit
// graphs made in another size.
constexpr TRect kDisp = {39, 25, 265, 243};

using XyGraphTest = XyTest;

TEST_F(XyGraphTest, CreatedWithTheDefaultsOfTheTable) {
  TxyGraph g(nullptr);
  EXPECT_EQ(g.Width(), 270);
  EXPECT_EQ(g.Height(), 280);
  EXPECT_EQ(g.Caption(), "x/y Graph");
  EXPECT_EQ(g.BufferLen(), 1000);
  EXPECT_EQ(g.UnitNameX(), "Volt");
  EXPECT_EQ(g.UnitNameY(), "Amp");
  EXPECT_TRUE(g.PositionShow());
  EXPECT_TRUE(g.ZoomEnable());
  // Channels count from 1, so channel ch has its colour at index ch - 1.
  const TColor cols[] = {clRed, clBlue, clFuchsia, clGreen};
  for (int ch = 1; ch <= 4; ++ch) {
    EXPECT_FALSE(g.ChanEna(ch));
    EXPECT_TRUE(g.ChanVis(ch));
    EXPECT_TRUE(g.ChanRes(ch));
    EXPECT_EQ(g.ChanName(ch), "Chan " + std::to_string(ch));
    EXPECT_EQ(g.ChanCol(ch), cols[ch - 1]);
  }
  EXPECT_FALSE(g.SetCh1Buff(1, 2)) << "disabled until Chan1Ena";
  // A channel number outside 1 to 4 raises, whereas a valid but disabled channel just refuses the
  // point with false.
  EXPECT_THROW(g.SetChBuff(5, 1, 2), ERangeError);
  EXPECT_THROW(g.ChanEna(0), ERangeError);
}

TEST_F(XyGraphTest, BufferRoomAndReadingPoints) {
  TxyGraph g(nullptr);
  g.SetBufferLen(9000);
  // Lengths are clamped to 0 through 8000 instead of being refused.
  EXPECT_EQ(g.BufferLen(), 8000);
  g.SetBufferLen(-5);
  EXPECT_EQ(g.BufferLen(), 0) << "no room, rather than a negative one";
  g.SetBufferLen(1000);
  g.SetChan1Ena(true);
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(g.SetCh1Buff(Single(i), Single(-i)));
  EXPECT_FALSE(g.SetCh1Buff(0, 0)) << "the 1001st point";
  EXPECT_EQ(g.Chan1Fill(), 1000);

  g.ResetChan1();
  for (int i = 0; i < 10; ++i) g.SetCh1Buff(Single(i), 1);
  struct Case {
    int index;
    bool ok;
    Single x;
  } cases[] = {{-1, false, 42}, {0, true, 0}, {9, true, 9}, {500, true, 0}, {999, true, 0}, {1000, false, 42}};
  for (const Case& c : cases) {
    // The marker 42 shows that a refused read leaves the caller's variables alone.
    Single x = 42, y = 42;
    EXPECT_EQ(g.GetCh1Buff(c.index, x, y), c.ok) << c.index;
    EXPECT_EQ(x, c.x) << c.index;
  }
}

TEST_F(XyGraphTest, ChangingPointsRaisesTheFillOnly) {
  TxyGraph g(nullptr);
  g.SetChan2Ena(true);
  for (int i = 0; i < 3; ++i) g.SetCh2Buff(1, 1);
  EXPECT_TRUE(g.ChangeCh2Buff(5, 7, 8));
  // Writing at index 5 lifts the fill from 3 to 5 + 1 = 6. Writing at index 1 afterwards must not
  // lower it again.
  EXPECT_EQ(g.Chan2Fill(), 6);
  EXPECT_TRUE(g.ChangeCh2Buff(1, 3, 4));
  EXPECT_EQ(g.Chan2Fill(), 6);
  EXPECT_FALSE(g.ChangeCh2Buff(1000, 1, 1));
  EXPECT_FALSE(g.ChangeCh2Buff(-1, 1, 1));
  Single x, y;
  g.GetCh2Buff(4, x, y);
  EXPECT_EQ(x, 0.0f) << "points between keep what the buffer holds";
}

TEST_F(XyGraphTest, EnablingAndBufferLengthEmptyTheChannels) {
  TxyGraph g(nullptr);
  g.SetChan1Ena(true);
  g.SetChan3Ena(true);
  g.SetCh1Buff(1, 1);
  g.SetCh3Buff(1, 1);
  g.SetBufferLen(1000);  // the same length keeps the points
  EXPECT_EQ(g.Chan1Fill(), 1);
  // A new length empties the channels, here from one point each to none.
  g.SetBufferLen(500);
  EXPECT_EQ(g.Chan1Fill(), 0);
  EXPECT_EQ(g.Chan3Fill(), 0);
  Single x = 1, y = 1;
  // Index 499 is the last one of the new length of 500, and it can be read although the channel is
  // empty.
  EXPECT_TRUE(g.GetCh3Buff(499, x, y));
  EXPECT_FALSE(g.GetCh3Buff(500, x, y));

  g.SetCh1Buff(5, 5);
  g.SetChan1Ena(false);  // the count goes with the buffer: nothing reads freed points
  EXPECT_EQ(g.Chan1Fill(), 0);
  // With the channel disabled there is no buffer, so reading and changing both return false, even
  // at index 0.
  EXPECT_FALSE(g.GetCh1Buff(0, x, y));
  EXPECT_FALSE(g.ChangeCh1Buff(0, 1, 1));
  g.SetChan1Ena(true);
  EXPECT_TRUE(g.GetCh1Buff(0, x, y));
  EXPECT_EQ(x, 0.0f) << "a fresh, zeroed buffer";

  g.SetCh3Buff(2, 2);
  // The property works as a trigger: writing it empties the channel, and reading it still gives
  // true.
  g.SetChan3Res(false);  // any value empties
  EXPECT_TRUE(g.Chan3Res());
  // The fill cannot be set from outside; the 99 is ignored.
  g.SetChan3Fill(99);
  EXPECT_EQ(g.Chan3Fill(), 0);
}

TEST_F(XyGraphTest, PointsAreDrawnWhenTheyArrive) {
  TTestXyGraph* g = MakePainted();
  g->SetChan1Ena(true);
  g->SetChan2Ena(true);
  int px, py;
  // Dot mode: every point is a pixel in its channel's colour, the first one too.
  g->SetCh1Buff(20, 40);
  // ScalePnt turns axis values into control pixels, so the test need not repeat the scaling.
  g->ScalePnt(20, 40, px, py);
  EXPECT_EQ(Pixel(g, px, py), clRed);
  g->SetCh1Buff(70, 40);
  g->ScalePnt(70, 40, px, py);
  EXPECT_EQ(Pixel(g, px, py), clRed);
  int qx, qy;
  // Halfway between x = 20 and x = 70, a pixel that only a connecting line would colour.
  g->ScalePnt(45, 40, qx, qy);
  EXPECT_NE(Pixel(g, qx, qy), clRed) << "no line without Joined";
  // Joined: the line from the previous point of the same channel.
  g->SetJoined(true);
  EXPECT_EQ(Pixel(g, qx, qy), clRed) << "the refresh joins the stored points";
  g->SetCh2Buff(10, 90);
  g->SetCh2Buff(90, 90);
  g->ScalePnt(50, 90, qx, qy);
  EXPECT_EQ(Pixel(g, qx, qy), clBlue);
  // A point outside the ranges is not drawn outside the display.
  int outside = Count(g, Rect(0, 0, 270, 25), clBlue);
  g->SetCh2Buff(50, 300);
  EXPECT_EQ(Count(g, Rect(0, 0, 270, 25), clBlue), outside);
  // Nor is a line to or from a point far off (the canvas would walk all of its pixels).
  g->SetCh2Buff(50, 1e30f);
  g->SetCh2Buff(60, 90);
  EXPECT_EQ(Count(g, Rect(0, 0, 270, 25), clBlue), outside);
  // A point that is not a number is stored between ordinary ones. Toggling Joined below then
  // redraws the stored points with it among them.
  g->SetCh2Buff(std::nanf(""), 50);
  g->SetCh2Buff(70, 90);
  g->SetJoined(false);
  g->SetJoined(true);
  // Hidden channels are not drawn; a refresh brings them back.
  g->SetChan2Vis(false);
  // Hiding takes effect at once and keeps the points, as the count after showing the channel again
  // proves.
  EXPECT_EQ(Count(g, kDisp, clBlue), 0);
  g->SetChan2Vis(true);
  EXPECT_GT(Count(g, kDisp, clBlue), 70);
  g->ResetChan2();
  EXPECT_EQ(Count(g, kDisp, clBlue), 0);
}

TEST_F(XyGraphTest, RefreshesFollowChangedPointsAndAxes) {
  TTestXyGraph* g = MakePainted();
  g->SetJoined(true);
  g->SetChan1Ena(true);
  for (int i = 0; i <= 10; ++i) g->SetCh1Buff(Single(10 * i), 20);
  int x, y;
  // Halfway between points 5 and 6, the two that are moved below, so the old line has to vanish
  // from here.
  g->ScalePnt(55, 20, x, y);
  ASSERT_EQ(Pixel(g, x, y), clRed);
  // A point changed in place shows at the next refresh, and only there.
  g->ChangeCh1Buff(5, 50, 80);
  g->ChangeCh1Buff(6, 60, 80);
  // Changing the grid colour serves to force a refresh. Every such call in this test passes a
  // colour other than the current one.
  g->SetColGrid(clGray);
  EXPECT_NE(Pixel(g, x, y), clRed);
  g->ScalePnt(55, 80, x, y);
  EXPECT_EQ(Pixel(g, x, y), clRed);
  // New ranges move every point.
  g->SetLinEndY(200);
  // The same values now fall on another pixel, so they have to be scaled again after the range has
  // changed.
  g->ScalePnt(55, 80, x, y);
  EXPECT_EQ(Pixel(g, x, y), clRed);
  g->ScalePnt(25, 20, x, y);
  EXPECT_EQ(Pixel(g, x, y), clRed);
  // Emptied and refilled, the channel shows the new points only.
  g->ResetChan1();
  g->SetCh1Buff(0, 50);
  g->SetCh1Buff(100, 50);
  // The old curve must not come back from anything kept for the earlier points.
  g->SetColGrid(clSilver);
  g->ScalePnt(25, 20, x, y);
  EXPECT_NE(Pixel(g, x, y), clRed);
  g->ScalePnt(25, 50, x, y);
  EXPECT_EQ(Pixel(g, x, y), clRed);
  // Points added after a refresh join the curve kept from it at the next one.
  g->SetCh1Buff(100, 90);
  g->SetCh1Buff(0, 90);
  g->SetColGrid(clGray);
  // The four points run right along y = 50, up the edge at x = 100 and back left along y = 90, so
  // both level lines are tested at a quarter and three quarters of their length.
  for (double v : {25.0, 75.0}) {
    g->ScalePnt(v, 50, x, y);
    EXPECT_EQ(Pixel(g, x, y), clRed) << v;
    g->ScalePnt(v, 90, x, y);
    EXPECT_EQ(Pixel(g, x, y), clRed) << v;
  }
  g->ScalePnt(100, 70, x, y);
  EXPECT_EQ(Pixel(g, x, y), clRed) << "the upright segment at the right edge";
}

TEST_F(XyGraphTest, ChannelNamesFillTheReadoutsWhileNoPositionIsShown) {
  TTestXyGraph* g = MakePainted();
  // The area where the name of channel 3 is written; its text pixels are counted by colour.
  TRect box3 = Rect(111, 265, 163, 278);
  EXPECT_GT(Count(g, box3, clFuchsia), 5) << "Chan 3 in its colour";
  g->SetChan3Col(clBlack);
  g->SetChan3Name("");
  // Both changes together must leave no trace of the old name behind.
  EXPECT_EQ(Count(g, box3, clFuchsia), 0);
  g->SetUnitColX(clRed);
  g->SetMeasEnable(true);
  Host.Process();
  // While measuring, the same area shows a readout instead of the channel name, and takes its
  // colour from the x unit.
  EXPECT_GT(Count(g, box3, clRed), 5) << "the x difference in UnitColX";
}

TEST_F(XyGraphTest, FormFileRoundTrip) {
  TxyGraph g(nullptr);
  g.SetName("Graph1");
  g.SetCaption("Lissajous");
  g.SetChan2Ena(true);
  g.SetChan3Name("Probe");
  g.SetChan4Col(clTeal);
  g.SetBufferLen(4000);
  g.SetJoined(true);
  g.SetScalaDigsY(2);  // before the ranges: it shows the full view and puts the positions
  g.SetNonLinearY(true);
  g.SetLinEndX(250);
  g.SetLogStartY(0.1);
  g.SetUnitNameX("Hz");
  g.SetColZeroLine(clRed);
  std::string text = WriteComponentToText(&g);
  // Channel 1 was left alone, so its enabling property must not appear in the text.
  EXPECT_EQ(text.find("Chan1Ena"), std::string::npos) << "defaults are not stored";
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TxyGraph*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Caption(), "Lissajous");
  EXPECT_TRUE(r->Chan2Ena());
  EXPECT_EQ(r->Chan3Name(), "Probe");
  EXPECT_EQ(r->Chan4Col(), clTeal);
  EXPECT_EQ(r->BufferLen(), 4000);
  EXPECT_TRUE(r->Joined());
  EXPECT_TRUE(r->NonLinearY());
  EXPECT_DOUBLE_EQ(r->LinEndX(), 250);
  EXPECT_DOUBLE_EQ(r->LogStartY(), 0.1);
  EXPECT_EQ(r->ScalaDigsY(), 2);
  EXPECT_EQ(r->UnitNameX(), "Hz");
  EXPECT_EQ(r->ColZeroLine(), clRed);
  // Writing the copy again must give the identical text, which also covers stored properties that
  // are not compared one by one above.
  EXPECT_EQ(WriteComponentToText(r), text);
}

TEST_F(XyGraphTest, PicturesForAPerson) {
  TTestXyGraph* g = Make(400, 320);
  Host.Process();
  g->SetJoined(true);
  for (int ch = 1; ch <= 4; ++ch) g->SetChanEna(ch, true);
  // The 400 points per channel fit the default buffer of 1000. They give a 3:2 Lissajous figure
  // between 5 and 95, a circle of radius 30 around (50, 50), a rising line and a sine wave.
  for (int i = 0; i < 400; ++i) {
    double t = i / 400.0 * 2 * M_PI;
    g->SetCh1Buff(Single(50 + 45 * std::sin(3 * t)), Single(50 + 45 * std::sin(2 * t)));
    g->SetCh2Buff(Single(50 + 30 * std::cos(t)), Single(50 + 30 * std::sin(t)));
    g->SetCh3Buff(Single(i / 4.0), Single(10 + i / 5.0));
    g->SetCh4Buff(Single(i / 4.0), Single(50 + 40 * std::sin(4 * t)));
  }
  // The only check in this test; the pictures are there to be looked at.
  EXPECT_GT(Count(g, g->GetDispRect(), clRed), 100);
  testing::DumpImage(g->Surface(), "lines");
  g->SetMeasEnable(true);
  Drag(g, {100, 100}, {250, 150});
  testing::DumpImage(g->Surface(), "measuring");
  // Measuring is switched off before the next drag, which is made with Shift held and is meant to
  // zoom.
  g->SetMeasEnable(false);
  Drag(g, {80, 60}, {200, 180}, mbLeft, {ssShift});
  testing::DumpImage(g->Surface(), "zoomed");
  g->SetNonLinearX(true);
  g->SetNonLinearY(true);
  testing::DumpImage(g->Surface(), "logarithmic");
}

}  // namespace
}  // namespace korvan
