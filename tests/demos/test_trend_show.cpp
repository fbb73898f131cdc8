// trend_show loaded headless from its form resources: the stored settings, the record run
// with its simulated signal on the manual clock, pause, stop, replay to the end, eject,
// paging and winding, the time base spinner, the display buttons, the file dialog's save,
// load, bitmap and print, and the close.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "classlib/controls/printers.h"
#include "demos/trend_show/ytmain.h"
#include "tests/demos/demo_fixture.h"

namespace korvan::test {
namespace {

using demo::TytForm;
using korvan::testing::DumpImage;

class TrendShowTest : public DemoProgramTest<TytForm> {
 protected:
  void SetUp() override {
    DemoProgramTest::SetUp();
    demo::FilePrint = new demo::TFilePrint(Application);
  }
  void TearDown() override {
    DemoProgramTest::TearDown();
    delete demo::FilePrint;
    demo::FilePrint = nullptr;
  }
  std::vector<TForm*> ModalForms() override { return {demo::AboutBox, demo::FilePrint}; }
  TytForm* Main() {
    if (!demo::ytForm) {
      Open(demo::ytForm);
      Run(100);  // the greeting
    }
    return demo::ytForm;
  }
  TytGraph* Graph() { return Main()->ytGraph; }
  // A click on a button of the recorder bar; the buttons that start a run are released from
  // within it.
  void Bar(TrcBtnType Button) {
    TRecControl* r = Main()->RecControl;
    const int x = r->ButtonLeft(Button) + r->ButtonWidth() / 2, y = r->Height() / 2;
    if (Button == rcRecord || Button == rcPlay)
      PressRunning(r, x, y);
    else
      ClickOn(r, x, y);
  }
  // A click on a bar button from within a run, the clock left as it is.
  void Tap(TrcBtnType Button) {
    TRecControl* r = Main()->RecControl;
    const int x = r->ButtonLeft(Button) + r->ButtonWidth() / 2, y = r->Height() / 2;
    Host->Click(r, x, y);
  }
  // Records from now for Ms milliseconds, then stops.
  void Record(int Ms) {
    At(Ms, [this] { Tap(rcStop); });
    Bar(rcRecord);
  }
};

TEST_F(TrendShowTest, FormHoldsTheRecorderSettings) {
  TytGraph* g = Graph();
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan y/t-Graph Demo  [ ]");
  EXPECT_EQ(Main()->Position(), poScreenCenter);
  EXPECT_EQ(Main()->Step(), 10);
  EXPECT_TRUE(Main()->Stopped());
  EXPECT_FALSE(Main()->Paused());
  EXPECT_EQ(g->Align(), alClient);
  EXPECT_EQ(Main()->BottomPanel->Align(), alBottom);
  EXPECT_EQ(g->GraphMode(), ytGraphMode::gmScroll);
  EXPECT_EQ(g->DispSamples(), 1000);
  EXPECT_DOUBLE_EQ(g->TimeBase(), 0.01);
  EXPECT_EQ(g->BufferLen(), 8000);
  EXPECT_DOUBLE_EQ(g->LinStartY(), -100);
  EXPECT_DOUBLE_EQ(g->LinEndY(), 100);
  EXPECT_DOUBLE_EQ(g->LogStartY(), 0.01);
  EXPECT_DOUBLE_EQ(g->LogEndY(), 100);
  EXPECT_TRUE(g->DateTime());
  EXPECT_EQ(g->ZoomMode(), zmNormal);
  const TColor cols[] = {clRed, clBlue, clFuchsia, clGreen};
  for (int ch = 1; ch <= 4; ++ch) {
    EXPECT_EQ(g->ChanName(ch), "Chan " + std::to_string(ch));
    EXPECT_EQ(g->ChanCol(ch), cols[ch - 1]);
  }
  EXPECT_EQ(g->ColDisplay(), clWhite);
  EXPECT_EQ(g->ColGrid(), clSilver);
  EXPECT_EQ(g->ColZeroLine(), clBlack);
  EXPECT_EQ(g->PointerCol(), clRed);
  EXPECT_EQ(g->MarkerCol(), clPurple);
  EXPECT_EQ(g->UnitNameY(), "Amp");
  EXPECT_EQ(g->Caption(), "y/t Graph");
  EXPECT_EQ(Main()->RecControl->BtnVisible(), TrcBtnSet::All());
  EXPECT_EQ(Main()->RecControl->BtnEnabled(), TrcBtnSet::All());
  EXPECT_EQ(Main()->RecControl->BtnColored(), TrcBtnSet::All());
  EXPECT_TRUE(Main()->RecControl->BtnDown().Empty());
  EXPECT_EQ(Main()->TimerSpin->PosText()->Count(), 16);
  EXPECT_EQ(Main()->TimerSpin->PosString(), "10 msec");
  EXPECT_EQ(Main()->TimerSpin->PosInteger(), 10);
  EXPECT_TRUE(Main()->ZoomNormBtn->Down());
  EXPECT_TRUE(Main()->CloseBtn->Down());
  EXPECT_EQ(Main()->HelpBtn->Hint(), "File\rPrint\rHelp");
  EXPECT_EQ(demo::FilePrint->Caption(), "HardCopy + File Operation");
  EXPECT_EQ(demo::FilePrint->BorderStyle(), bsDialog);
  EXPECT_EQ(demo::FilePrint->FormStyle(), fsStayOnTop);
  EXPECT_EQ(demo::FilePrint->SaveDialog1->Filter(), "Graphs|*.ytg|Bitmap|*.bmp|alle|*.*");
  EXPECT_EQ(demo::FilePrint->OpenDialog1->Filter(), "Graphs|*.ytg|alle|*.*");
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], "Infos");
}

TEST_F(TrendShowTest, RecordRunSamplesEveryStepUntilStop) {
  Main();
  std::vector<bool> enabledDuring;
  std::string captionDuring;
  At(500, [&] {
    enabledDuring = {Main()->MeasBtn->Enabled(), Main()->ZoomInBtn->Enabled(), Main()->DotJoinBtn->Enabled(),
                     Main()->HelpBtn->Enabled(), Main()->TimerSpin->Enabled(), Main()->TimeModeBtn->Enabled()};
    captionDuring = Main()->Caption();
    EXPECT_TRUE(Main()->Running());
    EXPECT_TRUE(Graph()->StartRec());
  });
  Record(1000);
  EXPECT_EQ(enabledDuring, std::vector<bool>(6, false));
  EXPECT_EQ(captionDuring, "Z-VOR Korvan y/t-Graph Demo  ");
  EXPECT_FALSE(Main()->Running());
  EXPECT_FALSE(Graph()->StartRec());
  EXPECT_TRUE(Main()->Stopped());
  // One sample each 10 ms of the manual clock.
  EXPECT_NEAR(Graph()->BufferFill(), 100, 2);
  for (int i : {0, 1, 45, 90}) {
    Single v[4];
    ASSERT_TRUE(Graph()->GetBuffer(i, v[0], v[1], v[2], v[3]));
    const auto s = TytForm::Signal(i, i);
    EXPECT_FLOAT_EQ(v[0], s.Ch1) << i;
    EXPECT_FLOAT_EQ(v[1], s.Ch2) << i;
    EXPECT_FLOAT_EQ(v[2], s.Ch3) << i;
    EXPECT_FLOAT_EQ(v[3], s.Ch4) << i;
  }
  EXPECT_TRUE(Main()->MeasBtn->Enabled());
  EXPECT_TRUE(Main()->HelpBtn->Enabled());
  EXPECT_FALSE(Main()->TimerSpin->Enabled()) << "a recording holds the time base until Eject";
  EXPECT_FALSE(Main()->TimeModeBtn->Enabled());
  DumpImage(Host->Image(), "recorded");
  // The traces are on the white display: red (channel 1) and green (channel 4) pixels.
  auto px = Host->Pixels(Graph());
  const TRect d = Graph()->GetDispRect();
  int red = 0, green = 0;
  for (int y = d.Top; y < d.Bottom; ++y)
    for (int x = d.Left; x < d.Right; ++x) {
      red += px(x, y) == clRed;
      green += px(x, y) == clGreen;
    }
  EXPECT_GT(red, 20);
  EXPECT_GT(green, 20);
}

TEST_F(TrendShowTest, PauseLeavesAGapInTheAngle) {
  Main();
  At(500, [this] { Tap(rcPause); });
  At(1100, [this] {
    EXPECT_TRUE(Main()->Paused());
    Tap(rcPause);
  });
  Record(1500);
  EXPECT_FALSE(Main()->Paused());
  const int n = Graph()->BufferFill();
  EXPECT_NEAR(n, 90, 3);
  // Channel 2 climbs by 0.2 a sample, and by the paused steps once at the gap.
  int gaps = 0;
  double jump = 0;
  Single prev[4];
  Graph()->GetBuffer(0, prev[0], prev[1], prev[2], prev[3]);
  for (int i = 1; i < n; ++i) {
    Single v[4];
    Graph()->GetBuffer(i, v[0], v[1], v[2], v[3]);
    if (v[1] - prev[1] > 1) {
      ++gaps;
      jump = v[1] - prev[1];
      EXPECT_NEAR(v[3] - prev[3], jump / 20, 0.02) << "the sample count turned with the angle";
    }
    prev[1] = v[1];
    prev[3] = v[3];
  }
  EXPECT_EQ(gaps, 1);
  EXPECT_NEAR(jump, 0.2 * 61, 0.2 * 2);
}

TEST_F(TrendShowTest, ReplayStepsToTheEndAndReleasesTheBar) {
  Main();
  Record(600);
  const int fill = Graph()->BufferFill();
  ASSERT_GT(fill, 0);
  bool replaying = false;
  At(100, [&] {
    replaying = Main()->Running() && Graph()->StartPlay();
    EXPECT_FALSE(Main()->MeasBtn->Enabled());
  });
  Bar(rcPlay);
  EXPECT_TRUE(replaying);
  EXPECT_FALSE(Main()->Running());
  EXPECT_FALSE(Graph()->StartPlay());
  EXPECT_TRUE(Main()->RecControl->BtnDown().Empty());
  EXPECT_TRUE(Main()->MeasBtn->Enabled());
  EXPECT_EQ(Graph()->BufferFill(), fill) << "a replay keeps the recording";
}

TEST_F(TrendShowTest, EjectDuringReplayDiscardsTheRecording) {
  Main();
  Record(2000);
  ASSERT_GT(Graph()->BufferFill(), 0);
  // The bar locks Eject while it plays; the program's answer to it still ends the replay.
  At(200, [this] { Main()->RecControlBtnDown(Main()->RecControl, rcEject); });
  Bar(rcPlay);
  EXPECT_FALSE(Main()->Running());
  EXPECT_EQ(Graph()->BufferFill(), 0);
  EXPECT_TRUE(Main()->TimerSpin->Enabled());
  EXPECT_TRUE(Main()->TimeModeBtn->Enabled());
}

TEST_F(TrendShowTest, ASecondRecordWhileRecordingNestsNoRun) {
  Main();
  int fillBefore = 0, fillAfter = 0;
  At(400, [&] {
    fillBefore = Graph()->BufferFill();
    Main()->RecControlBtnDown(Main()->RecControl, rcRecord);
    Main()->RecControlBtnDown(Main()->RecControl, rcPlay);
    fillAfter = Graph()->BufferFill();
  });
  Record(800);
  EXPECT_GT(fillBefore, 30);
  EXPECT_EQ(fillAfter, fillBefore) << "the recording was not emptied";
  EXPECT_NEAR(Graph()->BufferFill(), 80, 2);
}

TEST_F(TrendShowTest, PagingAndWindingMoveTheWindow) {
  Main();
  Record(25000);  // 2500 samples, two and a half windows
  const double end = Graph()->WindowEnd();
  Bar(rcPgPrev);
  EXPECT_LT(Graph()->WindowEnd(), end);
  Bar(rcPgNext);
  EXPECT_NEAR(Graph()->WindowEnd(), end, 0.011) << "back where it was, within a sample";
  // Held, the step back winds to the start of the data; the release ends it.
  Bar(rcStepBack);
  EXPECT_LE(Graph()->WindowStart(), Graph()->DataStart() + 1e-9);
  EXPECT_TRUE(Main()->Stopped());
  Bar(rcStepForw);
  EXPECT_TRUE(Main()->Stopped());
  EXPECT_GE(Graph()->WindowEnd(), Graph()->DataEnd() - 1e-9);
}

TEST_F(TrendShowTest, TimerSpinSetsStepAndTimeBase) {
  Main();
  TTextSpin* s = Main()->TimerSpin;
  ClickOn(s, s->UpRect().Left + 2, s->UpRect().Top + 2);
  EXPECT_EQ(Main()->Step(), 20);
  EXPECT_DOUBLE_EQ(Graph()->TimeBase(), 0.02);
  EXPECT_EQ(s->PosInteger(), 20);
  // A parameter change of the recorder sets the spinner back from the time base.
  Graph()->SetTimeBase(0.5);
  EXPECT_EQ(Main()->Step(), 500);
  EXPECT_EQ(s->PosString(), "500 msec");
  // A time base below half a millisecond gives a step of 0; a run still sees its stop.
  Graph()->SetTimeBase(0.0001);
  EXPECT_EQ(Main()->Step(), 0);
  Record(100);
  EXPECT_FALSE(Main()->Running());
  EXPECT_GT(Graph()->BufferFill(), 5);
  Bar(rcEject);
  // At 20 ms a run of one second takes about 50 samples.
  Graph()->SetTimeBase(0.02);
  Record(1000);
  EXPECT_NEAR(Graph()->BufferFill(), 50, 2);
}

TEST_F(TrendShowTest, DisplayButtonsWriteTheRecorder) {
  Main();
  // The time mode only while the recorder is empty.
  ClickOn(Main()->TimeModeBtn);
  EXPECT_FALSE(Graph()->DateTime());
  ClickOn(Main()->TimeModeBtn);
  EXPECT_TRUE(Graph()->DateTime());
  Record(500);
  ClickOn(Main()->MeasBtn);
  EXPECT_TRUE(Graph()->MeasEnable());
  ClickOn(Main()->MeasBtn);
  EXPECT_FALSE(Graph()->MeasEnable());
  ClickOn(Main()->ZoomFullBtn);
  EXPECT_EQ(Graph()->ZoomMode(), zmFull);
  ClickOn(Main()->ZoomInBtn);
  EXPECT_EQ(Graph()->ZoomMode(), zmZoomed);
  ClickOn(Main()->ZoomNormBtn);
  EXPECT_EQ(Graph()->ZoomMode(), zmNormal);
  ClickOn(Main()->DotJoinBtn);
  EXPECT_TRUE(Graph()->Joined());
  ClickOn(Main()->DotJoinBtn);
  EXPECT_FALSE(Graph()->Joined());
  ClickOn(Main()->TimeModeBtn);
  EXPECT_TRUE(Graph()->DateTime()) << "disabled while the recording is kept";
  // The recorder's own zoom change presses the matching button.
  Graph()->SetZoomMode(zmFull);
  if (Graph()->onZoomSet) Graph()->onZoomSet(Graph());
  EXPECT_TRUE(Main()->ZoomFullBtn->Down());
  EXPECT_FALSE(Main()->ZoomNormBtn->Down());
}

TEST_F(TrendShowTest, FileDialogSavesLoadsAndPrints) {
  Main();
  Record(700);
  const int fill = Graph()->BufferFill();
  demo::TFilePrint* f = demo::FilePrint;
  // The help button stops and opens the dialog (answered at once here).
  ClickOn(Main()->HelpBtn);
  EXPECT_EQ(Shown.back(), "HardCopy + File Operation");
  const std::string file = Path("trend.ytg");
  Dialogs().QueueFileName(file);
  f->SaveBtnClick(f->SaveBtn);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan y/t-Graph Demo  [trend.ytg]");
  EXPECT_EQ(Main()->LastFileName(), file);
  Bar(rcEject);
  ASSERT_EQ(Graph()->BufferFill(), 0);
  Main()->SetCaption("x");
  Dialogs().QueueFileName(file);
  f->LoadBtnClick(f->LoadBtn);
  EXPECT_EQ(Graph()->BufferFill(), fill);
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan y/t-Graph Demo  [trend.ytg]");
  Single v[4];
  ASSERT_TRUE(Graph()->GetBuffer(30, v[0], v[1], v[2], v[3]));
  EXPECT_FLOAT_EQ(v[1], TytForm::Signal(30, 30).Ch2);
  EXPECT_EQ(Graph()->Cursor(), crDefault);
  TytGraph other(nullptr);
  ASSERT_TRUE(other.LoadFromFile(file)) << "a record file for any recorder";
  EXPECT_EQ(other.BufferFill(), fill);
  // A cancelled load closes the dialog too.
  Dialogs().QueueFileName(std::nullopt);
  f->LoadBtnClick(f->LoadBtn);
  EXPECT_FALSE(f->Visible());
  Dialogs().QueueFileName(Path("trend.BMP"));
  f->SaveBtnClick(f->SaveBtn);
  EXPECT_TRUE(std::filesystem::exists(Path("trend.BMP")));
  TPrintDialogRequest answer;
  answer.OutputFileName = Path("trend.pdf");
  Dialogs().QueuePrintAnswer(answer);
  f->Print11Click(f->Print11);
  EXPECT_TRUE(std::filesystem::exists(Path("trend.pdf")));
  Dialogs().QueuePrintAnswer(answer);
  f->PrintFullClick(f->PrintFull);
  EXPECT_EQ(Beeps(0xFFFF), 2);
  Printer()->SetOutputFileName("");
}

TEST_F(TrendShowTest, CloseButtonEndsARunAndSaysFarewell) {
  Main();
  At(300, [this] { Host->Click(Main()->CloseBtn, 10, 10); });
  Bar(rcRecord);
  EXPECT_FALSE(Main()->Running());
  EXPECT_TRUE(Main()->Stopped());
  EXPECT_FALSE(Main()->CloseBtn->Down());
  EXPECT_FALSE(Main()->CloseBtn->LedOn());
  EXPECT_EQ(Shown.size(), 2u);
  EXPECT_FALSE(Main()->Visible());
}

}  // namespace
}  // namespace korvan::test
