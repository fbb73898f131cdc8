// planes_show loaded headless from its form resources: the sixteen-channel recorder's stored
// settings, the tests both x/y demos share (fills, buttons, files, prints), each channel's own
// axis buttons, the vis button a channel chosen on the graph presses, and the save's rule
// for names without an extension.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "demos/planes_show/xynmain.h"
#include "tests/demos/xyshow_tests.h"

namespace korvan::test {

// Adapts the sixteen-channel demo to the shared x/y tests, with the same set of static members as
// the four-channel one. Here each channel is an object with its own settings, so fill, visibility,
// enabling and colour go through Chan(), while points are written and read through the graph with
// a channel number. Channels count from 1; the button arrays, Ends and the result of LoadFills()
// count from 0. The tests below add what this demo has alone: axes per channel, choosing a channel
// on the graph, and completing a file name on saving.
struct PlanesShow {
  using Form = demo::planes::TxyForm;
  static constexpr const char* Name = "planes_show";
  static constexpr const char* RecordExt = ".xyN";
  static constexpr const char* SaveFilter = "xyGraphN|*.xyN|Bitmap|*.bmp|alle|*.*";
  static constexpr const char* LoadFilter = "xyGraphN|*.xyN|alle|*.*";
  // Must match the length stored in the form. It is short enough that channels 3 and 4 stop at a
  // full buffer instead of at their last x.
  static constexpr int BufferLen = 1000;
  // Channel 2 ends at x = 10 (1002 after 972.3 at 9.9); channels 3 and 4 meet the full buffer
  // at the 1001st point, x = 100.
  static constexpr XyFillEnd Ends[kXyFillChannels] = {{318, 31.7}, {101, 10.0}, {1000, 99.9}, {1000, 99.9}};
  // A reference to the global pointer, so the fixture can set it too.
  static Form*& Var() { return demo::planes::xyForm; }
  static TxyChan* Chan(Form* F, int Ch) { return F->xyGraphN->Channel(Ch); }
  static int Fill(Form* F, int Ch) { return Chan(F, Ch)->ChanFill(); }
  static bool Point(Form* F, int Ch, int I, Single& X, Single& Y) { return F->xyGraphN->GetChanBuff(Ch, I, X, Y); }
  static bool Add(Form* F, int Ch, Single X, Single Y) { return F->xyGraphN->SetChanBuff(Ch, X, Y); }
  static void Reset(Form* F, int Ch) { Chan(F, Ch)->SetChanRes(true); }
  static bool Visible(Form* F, int Ch) { return Chan(F, Ch)->ChanVis(); }
  static void Enable(Form* F, int Ch, bool On) { Chan(F, Ch)->SetChanEna(On); }
  static bool Joined(Form* F) { return F->xyGraphN->Joined(); }
  static TColor Colour(Form* F, int Ch) { return Chan(F, Ch)->ChanCol(); }
  // Loads into a separate graph with the same buffer length, so the counts show what the file
  // holds and not what the window still has.
  static std::array<int, kXyFillChannels> LoadFills(const std::string& File) {
    TxyGraphN g(nullptr);
    g.SetBufferLen(BufferLen);
    EXPECT_TRUE(g.LoadFromFile(File));
    return {g.Channel(1)->ChanFill(), g.Channel(2)->ChanFill(), g.Channel(3)->ChanFill(), g.Channel(4)->ChanFill()};
  }
};

// Runs every shared test against this demo.
INSTANTIATE_TYPED_TEST_SUITE_P(PlanesShow, XyShowTest, PlanesShow);

namespace {

using PlanesShowTest = XyShowTest<PlanesShow>;

TEST_F(PlanesShowTest, FormHoldsTheRecorderSettings) {
  auto* f = Main();
  TxyGraphN* g = f->xyGraphN;
  EXPECT_EQ(f->Caption(), "Z-VOR Korvan xyGraphN-Demo  [ ]");
  EXPECT_EQ(g->Align(), alClient);
  EXPECT_EQ(f->RightPanel->Align(), alRight);
  EXPECT_EQ(f->BottomPanel->Align(), alBottom);
  EXPECT_EQ(g->ChanCount(), 4);
  EXPECT_EQ(g->BufferLen(), 1000);
  EXPECT_EQ(g->SpaceLeft(), 40);
  EXPECT_EQ(g->SpaceRight(), 55);
  EXPECT_EQ(g->ChanShow(), 1);
  EXPECT_TRUE(g->Joined());
  EXPECT_TRUE(g->ZoomFull());
  EXPECT_TRUE(g->ZoomEnable());
  EXPECT_TRUE(g->PositionShow());
  EXPECT_EQ(g->Caption(), "xyGraphN");
  // The expected colour and linear range of a channel, x start and end before y start and end.
  // Each channel has a range of its own, so mixed-up channels would show.
  struct Axes {
    TColor col;
    double x1, x2, y1, y2;
  } axes[] = {{clRed, -2.5, 25, -50, 500}, {clBlue, -1, 10, 0, 1000}, {clFuchsia, -2, 20, -50, 50}, {clGreen, -1, 6, -50, 100}};
  for (int ch = 1; ch <= 4; ++ch) {
    const TxyChan* c = g->Channel(ch);
    const Axes& a = axes[ch - 1];
    EXPECT_EQ(c->ChanName(), "Chan " + std::to_string(ch));
    EXPECT_EQ(c->ChanCol(), a.col) << ch;
    EXPECT_TRUE(c->ChanEna()) << ch;
    EXPECT_TRUE(c->ChanVis()) << ch;
    EXPECT_FALSE(c->NonLinearX()) << ch;
    EXPECT_FALSE(c->NonLinearY()) << ch;
    EXPECT_DOUBLE_EQ(c->LinStartX(), a.x1) << ch;
    EXPECT_DOUBLE_EQ(c->LinEndX(), a.x2) << ch;
    EXPECT_DOUBLE_EQ(c->LinStartY(), a.y1) << ch;
    EXPECT_DOUBLE_EQ(c->LinEndY(), a.y2) << ch;
    EXPECT_EQ(c->ChanFill(), 0) << ch;
    EXPECT_EQ(f->FillBtn[ch - 1]->Caption(), "fill");
    EXPECT_EQ(f->VisBtn[ch - 1]->Caption(), "vis");
    ASSERT_NE(f->xBtn[ch - 1], nullptr) << ch;
    EXPECT_EQ(f->xBtn[ch - 1]->Caption(), "x-Lin");
    EXPECT_EQ(f->xBtn[ch - 1]->Caption1(), "x-Log");
    EXPECT_EQ(f->yBtn[ch - 1]->Caption(), "y-Lin");
    EXPECT_EQ(f->yBtn[ch - 1]->Caption1(), "y-Log");
  }
  // A channel past ChanCount() can still be asked for; it is there but not enabled.
  EXPECT_FALSE(g->Channel(5)->ChanEna());
  EXPECT_EQ(f->ZoomBtn->Caption(), "Z-full");
  EXPECT_EQ(f->ZoomBtn->Caption1(), "zoom");
  EXPECT_EQ(f->LightBtn->Caption(), "show");
  EXPECT_EQ(f->LightBtn->ButtonStyle(), tsPush);
  EXPECT_EQ(f->JoinBtn->Caption(), "Dot");
  EXPECT_EQ(f->JoinBtn->Caption1(), "Join");
  EXPECT_EQ(f->Print11Btn->Caption(), "1:1");
  EXPECT_EQ(f->PrintFullBtn->Caption(), "full");
  EXPECT_EQ(f->CloseBtn->Caption(), "OFF");
  EXPECT_EQ(f->CloseBtn->Caption1(), "ON");
  EXPECT_EQ(f->OpenDialog1->Filter(), PlanesShow::LoadFilter);
  EXPECT_EQ(f->SaveDialog1->Filter(), PlanesShow::SaveFilter);
}

// Button index 1 belongs to channel 2 and index 3 to channel 4. The neighbours and the other axis
// are checked to stay linear.
TEST_F(PlanesShowTest, AxisButtonsSwitchTheirOwnChannel) {
  auto* f = Main();
  TxyGraphN* g = f->xyGraphN;
  ClickOn(f->xBtn[1]);
  EXPECT_TRUE(g->Channel(2)->NonLinearX());
  EXPECT_FALSE(g->Channel(1)->NonLinearX());
  EXPECT_FALSE(g->Channel(2)->NonLinearY());
  ClickOn(f->yBtn[3]);
  EXPECT_TRUE(g->Channel(4)->NonLinearY());
  EXPECT_FALSE(g->Channel(3)->NonLinearY());
  ClickOn(f->xBtn[1]);
  EXPECT_FALSE(g->Channel(2)->NonLinearX());
  ClickOn(f->yBtn[3]);
  EXPECT_FALSE(g->Channel(4)->NonLinearY());
}

TEST_F(PlanesShowTest, AChannelChosenOnTheGraphPressesItsVisButton) {
  auto* f = Main();
  FillAll();
  // Hides channel 3 first; otherwise its button would be down already and the choice on the graph
  // would change nothing to see.
  ClickOn(f->VisBtn[2]);
  ASSERT_FALSE(f->xyGraphN->Channel(3)->ChanVis());
  int changes = 0;
  const TNotifyEvent chanChange = f->xyGraphN->onChanChange;
  // Counts the event and then calls the form's own handler, which is the one that presses the vis
  // button.
  f->xyGraphN->onChanChange = [&](TObject* s) {
    ++changes;
    chanChange(s);
  };
  // The selector buttons stand in a column right of the display, 17 pixels high, 3 apart.
  const TRect d = f->xyGraphN->GetDispRect();
  // Height and gap make 20 pixels per button, so the third starts 2 * 20 below the first, which
  // begins 3 above the display. Adding 8 hits the middle of its 17 pixels: d.Top + 45 in all.
  ClickOn(f->xyGraphN, d.Right + 12, d.Top - 3 + 2 * 20 + 8);
  ASSERT_EQ(changes, 1);
  EXPECT_EQ(f->xyGraphN->ChanShow(), 3);
  EXPECT_TRUE(f->xyGraphN->Channel(3)->ChanVis());
  EXPECT_TRUE(f->VisBtn[2]->Down());
  Run(100);
  korvan::testing::DumpImage(Host->Image(), "planes_show-channel3");
  // A channel beyond the panel's four has no vis button to press.
  f->xyGraphN->SetChanCount(6);
  f->xyGraphN->SetChanShow(6);
  // Choosing a channel from code raises the event as a click does, once. The form's handler has to
  // cope with a number that has no button in VisBtn.
  EXPECT_EQ(changes, 2);
  for (int ch = 1; ch <= 4; ++ch) EXPECT_TRUE(f->VisBtn[ch - 1]->Down()) << ch;
}

// Walks names through the save button, then checks the naming rule by itself and the bitmap case.
TEST_F(PlanesShowTest, ANameWithoutExtensionSavesTheRecordFileAsXyN) {
  auto* f = Main();
  FillAll();
  // The dot in the folder name must not be taken for the start of an extension.
  std::filesystem::create_directories(Path("dir.v2"));
  struct Case {
    std::string chosen, written;
  } cases[] = {{Path("run"), Path("run.xyN")}, {Path("dir.v2/plain"), Path("dir.v2/plain.xyN")},
               {Path("odd.dat"), Path("odd.dat")}, {Path("upper.XYN"), Path("upper.XYN")}};
  for (const Case& c : cases) {
    Dialogs().QueueFileName(c.chosen);
    ClickOn(f->SaveBtn);
    ASSERT_TRUE(std::filesystem::exists(c.written)) << c.chosen;
    // Looks at the content: a foreign extension such as ".dat" still gets a record file, not a
    // picture.
    EXPECT_FALSE(IsBitmapFile(c.written)) << c.chosen;
    // The form remembers and shows the name actually written, which may differ from the one
    // chosen.
    EXPECT_EQ(f->LastFileName(), c.written);
    EXPECT_EQ(f->Caption(), Caption("[" + demo::FileNameOnly(c.written) + "]"));
    // Index 1 is channel 2 with its 101 points, x from 0 to 10 in steps of 0.1.
    EXPECT_EQ(PlanesShow::LoadFills(c.written)[1], 101) << c.chosen;
  }
  // The completed name replaces the chosen one, so no second file appears under the bare name.
  EXPECT_FALSE(std::filesystem::exists(Path("run")));
  // The rule works on the text alone, so these paths need not exist.
  EXPECT_EQ(demo::planes::TxyForm::SaveName("a/b.c/d"), "a/b.c/d.xyN");
  EXPECT_EQ(demo::planes::TxyForm::SaveName("x.bmp"), "x.bmp");
  // ".BMP" in capitals is the bitmap.
  Dialogs().QueueFileName(Path("PIC.BMP"));
  ClickOn(f->SaveBtn);
  EXPECT_TRUE(IsBitmapFile(Path("PIC.BMP")));
  // Saving a picture leaves the remembered record file as it was, here the last one from the loop.
  EXPECT_EQ(f->LastFileName(), Path("upper.XYN"));
}

}  // namespace
}  // namespace korvan::test
