// plane_show loaded headless from its form resources: the four-channel recorder's stored
// settings, the tests both x/y demos share (fills, buttons, files, prints), the graph's axis
// buttons, and the save that keeps the chosen name.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "demos/plane_show/xymain.h"
#include "tests/demos/xyshow_tests.h"

namespace korvan::test {

// Adapts the four-channel demo to the tests shared by both x/y demos, which reach the form, its
// graph and its expected figures only through these static members. Channel settings and points
// all go through the one TxyGraph, with the channel number as an argument. Channels count from 1,
// while Ends and the result of LoadFills() count from 0. The tests after the struct cover what
// this demo has alone: its stored settings, one pair of axis buttons for the whole graph, and
// saving under the name exactly as chosen.
struct PlaneShow {
  using Form = demo::plane::TxyForm;
  static constexpr const char* Name = "plane_show";
  static constexpr const char* RecordExt = ".xyg";
  static constexpr const char* SaveFilter = "Graphs|*.xyg|Bitmap|*.bmp|alle|*.*";
  static constexpr const char* LoadFilter = "Graphs|*.xyg|alle|*.*";
  // Has to equal the length stored in the form, which the settings test checks, because the ends
  // below depend on it.
  static constexpr int BufferLen = 8000;
  // With room for 8000 points channels 3 and 4 reach their last x: the x summed up from 0.1
  // steps passes 340 just after 339.9 (340.0000000000088) and stays below 150 at 150.
  static constexpr XyFillEnd Ends[kXyFillChannels] = {{318, 31.7}, {101, 10.0}, {3400, 339.9}, {1501, 150.0}};
  // Returns a reference to the program's global, so that the shared fixture can assign it as well
  // as read it.
  static Form*& Var() { return demo::plane::xyForm; }
  static int Fill(Form* F, int Ch) { return F->xyGraph->ChanFill(Ch); }
  static bool Point(Form* F, int Ch, int I, Single& X, Single& Y) { return F->xyGraph->GetChBuff(Ch, I, X, Y); }
  static bool Add(Form* F, int Ch, Single X, Single Y) { return F->xyGraph->SetChBuff(Ch, X, Y); }
  static void Reset(Form* F, int Ch) { F->xyGraph->SetChanRes(Ch, true); }
  static bool Visible(Form* F, int Ch) { return F->xyGraph->ChanVis(Ch); }
  static void Enable(Form* F, int Ch, bool On) { F->xyGraph->SetChanEna(Ch, On); }
  static bool Joined(Form* F) { return F->xyGraph->Joined(); }
  static TColor Colour(Form* F, int Ch) { return F->xyGraph->ChanCol(Ch); }
  // Reads a saved file into a fresh graph without a form, so the counts come from the file and not
  // from data still in the window.
  static std::array<int, kXyFillChannels> LoadFills(const std::string& File) {
    TxyGraph g(nullptr);
    // Set before loading, so that channel 3 with its 3400 points has room whatever length a new
    // graph starts with.
    g.SetBufferLen(BufferLen);
    // An ASSERT_ macro returns without a value and cannot stand in a function with a result, so a
    // failed load is noted and the counts are still returned.
    EXPECT_TRUE(g.LoadFromFile(File));
    return {g.ChanFill(1), g.ChanFill(2), g.ChanFill(3), g.ChanFill(4)};
  }
};

// Runs every shared test against this demo.
INSTANTIATE_TYPED_TEST_SUITE_P(PlaneShow, XyShowTest, PlaneShow);

namespace {

using PlaneShowTest = XyShowTest<PlaneShow>;

TEST_F(PlaneShowTest, FormHoldsTheRecorderSettings) {
  auto* f = Main();
  TxyGraph* g = f->xyGraph;
  EXPECT_EQ(f->Caption(), "Z-VOR Korvan xyGraph-Demo  [ ]");
  EXPECT_EQ(g->Align(), alClient);
  EXPECT_EQ(f->RightPanel->Align(), alRight);
  EXPECT_EQ(f->FindComponent("BottomPanel"), nullptr) << "the one panel is at the right";
  // The spacing differs between the names because the form stores them so; the comparison is
  // exact.
  const char* names[] = {"Chan 1", "Chan 2", "Chan3", "Chan4"};
  const TColor cols[] = {clRed, clBlue, clFuchsia, clGreen};
  for (int ch = 1; ch <= 4; ++ch) {
    EXPECT_TRUE(g->ChanEna(ch)) << ch;
    EXPECT_TRUE(g->ChanVis(ch)) << ch;
    EXPECT_EQ(g->ChanName(ch), names[ch - 1]);
    EXPECT_EQ(g->ChanCol(ch), cols[ch - 1]) << ch;
    EXPECT_EQ(g->ChanFill(ch), 0) << ch;
    EXPECT_EQ(f->FillBtn[ch - 1]->Caption(), "fill");
    EXPECT_EQ(f->VisBtn[ch - 1]->Caption(), "vis");
  }
  EXPECT_EQ(g->BufferLen(), 8000);
  EXPECT_FALSE(g->NonLinearX());
  EXPECT_FALSE(g->NonLinearY());
  EXPECT_DOUBLE_EQ(g->LinStartX(), -1);
  EXPECT_DOUBLE_EQ(g->LinEndX(), 10);
  EXPECT_DOUBLE_EQ(g->LinStartY(), -20);
  EXPECT_DOUBLE_EQ(g->LinEndY(), 100);
  EXPECT_EQ(g->UnitNameX(), "Volt");
  EXPECT_EQ(g->UnitNameY(), "Amp");
  EXPECT_TRUE(g->Joined());
  EXPECT_TRUE(g->ZoomFull());
  EXPECT_EQ(g->Caption(), "x/y Graph");
  ASSERT_NE(f->xBtn, nullptr);
  ASSERT_NE(f->yBtn, nullptr);
  EXPECT_EQ(f->xBtn->Caption(), "x-Lin");
  EXPECT_EQ(f->xBtn->Caption1(), "x-Log");
  EXPECT_EQ(f->yBtn->Caption(), "y-Lin");
  EXPECT_EQ(f->yBtn->Caption1(), "y-Log");
  EXPECT_EQ(f->CloseBtn->Caption(), "OFF");
  EXPECT_EQ(f->CloseBtn->Caption1(), "ON");
  EXPECT_EQ(f->OpenDialog1->Filter(), PlaneShow::LoadFilter);
  EXPECT_EQ(f->SaveDialog1->Filter(), PlaneShow::SaveFilter);
}

// Each click toggles one axis: the first makes it logarithmic, the second linear again. The x
// button must leave y alone.
TEST_F(PlaneShowTest, AxisButtonsSwitchTheGraphsAxes) {
  auto* f = Main();
  // With points in all channels the picture dumped below shows curves on both logarithmic axes.
  FillAll();
  TxyGraph* g = f->xyGraph;
  ClickOn(f->xBtn);
  EXPECT_TRUE(g->NonLinearX());
  EXPECT_FALSE(g->NonLinearY());
  ClickOn(f->yBtn);
  EXPECT_TRUE(g->NonLinearY());
  Run(100);
  korvan::testing::DumpImage(Host->Image(), "plane_show-loglog");
  ClickOn(f->xBtn);
  ClickOn(f->yBtn);
  EXPECT_FALSE(g->NonLinearX());
  EXPECT_FALSE(g->NonLinearY());
}

TEST_F(PlaneShowTest, ANameWithoutExtensionIsSavedAsChosen) {
  auto* f = Main();
  FillAll();
  Dialogs().QueueFileName(Path("plain"));
  ClickOn(f->SaveBtn);
  ASSERT_TRUE(std::filesystem::exists(Path("plain")));
  // No extension is added here, unlike in the sixteen-channel demo.
  EXPECT_FALSE(std::filesystem::exists(Path("plain.xyg")));
  EXPECT_EQ(f->Caption(), "Z-VOR Korvan xyGraph-Demo  [plain]");
  // Index 3 is channel 4: from 0 to 150 in steps of 0.1 makes 1501 points. The full count shows
  // that the file is a graph record despite its bare name.
  EXPECT_EQ(PlaneShow::LoadFills(Path("plain"))[3], 1501);
}

}  // namespace
}  // namespace korvan::test
