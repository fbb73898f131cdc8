// scope_show loaded headless from its form resources: the stored settings, the greeting and
// farewell, the trigger run with its simulated signal, the channel, time, measuring, sum and
// zoom controls through injected input, the pads' first and repeated steps, print, save and
// load of record files and bitmaps.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "classlib/controls/printers.h"
#include "classlib/rtl/safesave.h"
#include "demos/scope_show/scopemain.h"
#include "tests/demos/demo_fixture.h"

namespace korvan::test {
namespace {

using demo::TMainForm;
using korvan::testing::DumpImage;

// Plays the user at the oscilloscope form on a simulated clock and compares the control's state
// with what each button should have done. Tests begin with Main and a short Run, so that the first
// paint and its greeting are over before the first click. A trigger run fills the buffer from
// TMainForm::Signal, a function of the sample's place alone, which is why recordings can be
// checked by value even after a save and a load. Channels are numbered 1 to 4 in the control but 0
// to 3 in the form's Chan array, so the two differ by one throughout.
class ScopeShowTest : public DemoProgramTest<TMainForm> {
 protected:
  TMainForm* Main() {
    return Opened(demo::MainForm);
  }
  TOscillo* Scope() { return Main()->Oscillo; }
  void Trigger() { ClickOn(Main()->Trigger, 20, 20); }
  // Holds a pad button for Ms milliseconds of the repeat timer, then lets go.
  void HoldPad(TDirectionPad* Pad, int Button, int Ms) {
    const TRect r = Pad->ButtonRect(Button);
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    AdvanceTime(1000);
    Host->Press(Pad, x, y);
    Host->Process();
    // Ms decides how many repeats fall into the hold: 100 ends before the first one at 500 ms,
    // while 650 takes in those at 500 and 600 ms.
    Run(Ms, 10);
    Host->Release(Pad, x, y);
    Host->Process();
  }
};

TEST_F(ScopeShowTest, FormHoldsTheOscilloscopeSettings) {
  TOscillo* o = Scope();
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan Oscillo-Demo  []");
  EXPECT_EQ(Main()->LastFileName(), "");
  EXPECT_EQ(Main()->WindowState(), wsMaximized);
  EXPECT_EQ(o->Align(), alClient);
  EXPECT_EQ(Main()->ControlPanel->Align(), alRight);
  EXPECT_EQ(o->Caption(), "Oscilloscop");
  const TColor cols[] = {clYellow, clAqua, clWhite, clLime};
  for (int ch = 1; ch <= 4; ++ch) {
    // The colour table starts at 0 and the channels at 1, hence the subtraction; the same shift
    // applies to Chan below.
    EXPECT_EQ(o->ChanCol(ch), cols[ch - 1]) << ch;
    EXPECT_FALSE(o->ChanOff(ch)) << ch;
    EXPECT_EQ(o->ChanMode(ch), DC) << ch;
    EXPECT_DOUBLE_EQ(o->ChanGain(ch), 0.001) << ch;
    EXPECT_DOUBLE_EQ(o->ChanOffs(ch), 0) << ch;
    EXPECT_TRUE(Main()->Chan[ch - 1].DC->Down()) << ch;
    EXPECT_EQ(Main()->Chan[ch - 1].GainSelect->PosText()->Count(), 15) << ch;
    EXPECT_DOUBLE_EQ(Main()->Chan[ch - 1].GainSelect->PosFloat(), 0.001) << ch;
  }
  EXPECT_DOUBLE_EQ(o->TimeBase(), 0.001);
  // Ten divisions of 1 ms give the 0.01 s at which the window ends.
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.01);
  EXPECT_EQ(o->ScalaPartX(), 10);
  EXPECT_EQ(o->ScalaPartY(), 10);
  EXPECT_EQ(o->BufferLen(), 2000);
  EXPECT_DOUBLE_EQ(o->NormYsize(), 4095);
  // At 100 samples a division the ten divisions on screen take 1000 samples, so the buffer of 2000
  // holds twice the width first shown.
  EXPECT_EQ(o->SamplesXdiv(), 100);
  EXPECT_TRUE(o->ZoomEnable());
  EXPECT_TRUE(o->ZoomFull());
  EXPECT_FALSE(o->RecStart());
  EXPECT_EQ(o->ColDisplay(), clGreen);
  EXPECT_EQ(o->ColRaster(), clSilver);
  EXPECT_EQ(o->ColPointer(), clTeal);
  EXPECT_EQ(o->ColMarker(), clOlive);
  EXPECT_DOUBLE_EQ(o->PointerPosX(), 0.0075);
  EXPECT_DOUBLE_EQ(o->PointerPosY(), 1000);
  EXPECT_DOUBLE_EQ(o->MarkerPosX(), 0.0025);
  EXPECT_DOUBLE_EQ(o->MarkerPosY(), -1000);
  EXPECT_EQ(Main()->TimeSelect->PosText()->Count(), 22);
  EXPECT_EQ(Main()->TimeSelect->PosString(), "1 msec");
  EXPECT_DOUBLE_EQ(Main()->TimeSelect->PosFloat(), 0.001);
  EXPECT_EQ(Main()->AddSpin->PosText()->Count(), 7);
  EXPECT_EQ(Main()->MeasSpin->PosText()->Count(), 4);
  EXPECT_TRUE(Main()->CloseBtn->Down());
  EXPECT_EQ(Main()->CloseBtn->Text(), "ON");
  EXPECT_EQ(Main()->CloseBtn->Text1(), "Ein");
  EXPECT_EQ(Main()->CloseBtn->Text2(), "Stop");
  EXPECT_EQ(Main()->SaveDialog1->Filter(), "Scopes|*.OSC|BitMaps|*.BMP|Alle|*.*");
  EXPECT_EQ(Main()->OpenDialog1->Filter(), "Scopes|*.osc|Alle|*.*");
  EXPECT_EQ(Main()->SaveDialog1->DefaultExt(), "osc");
  // These controls are looked up by name and need only exist in the form resource; nothing is
  // asked of their behaviour.
  for (const char* inert : {"TrigSource1", "TrigSource4", "TrigExt", "TrigLevel", "TrigPol", "TrigFree"})
    EXPECT_NE(Main()->FindComponent(inert), nullptr) << inert;
}

TEST_F(ScopeShowTest, AboutBoxGreetsAtTheFirstPaintAndAtTheEnd) {
  Main();
  Run(200);
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], "Infos");
  // Forces a second paint, which a greeting tied to painting without a flag would answer with a
  // second box.
  Main()->Invalidate();
  Run(200);
  EXPECT_EQ(Shown.size(), 1u) << "only the first paint greets";
  // The help button shows the same box on request, so the count goes up even though the greeting
  // is spent.
  ClickOn(Main()->HelpBtn);
  EXPECT_EQ(Shown.size(), 2u);
  // The close button's release closes the window, which releases it and says farewell.
  ClickOn(Main()->CloseBtn, 40, 40);
  EXPECT_EQ(Shown.size(), 3u);
  EXPECT_FALSE(Main()->CloseBtn->Down());
  EXPECT_FALSE(Main()->Visible());
}

TEST_F(ScopeShowTest, AboutBoxHelpShowsTheDescription) {
  demo::TAboutBox* a = demo::AboutBox;
  EXPECT_EQ(a->Caption(), "Infos");
  EXPECT_EQ(a->FormStyle(), fsStayOnTop);
  EXPECT_EQ(a->Position(), poScreenCenter);
  EXPECT_FALSE(a->HilfeText->Visible());
  EXPECT_TRUE(a->HilfeText->ReadOnly());
  // The handlers are called directly, so the box need not be on screen. OK has to hide the text
  // again, otherwise the next showing would open with the description still out.
  a->HelpBtnClick(nullptr);
  EXPECT_TRUE(a->HilfeText->Visible());
  a->OKButtonClick(nullptr);
  EXPECT_FALSE(a->HilfeText->Visible());
}

TEST_F(ScopeShowTest, TriggerRecordsTheSimulatedSignalUntilTheBufferIsFull) {
  Main();
  Run(100);
  std::vector<bool> ledAtStart;
  // The form's own handler is kept and called first inside the replacement. Without that call the
  // form would miss the start, and the lamp would be read before it had been lit.
  const TNotifyEvent recStart = Scope()->onRecStart;
  Scope()->onRecStart = [&](TObject* s) {
    recStart(s);
    ledAtStart.push_back(Main()->Trigger->LedOn());
  };
  Trigger();
  // By the time Trigger returns the buffer is full and the lamp is out again, so the lit state can
  // only be seen from inside the event. A single entry also proves a single start.
  ASSERT_EQ(ledAtStart, std::vector<bool>{true}) << "the scope's start lights the trigger";
  EXPECT_FALSE(Main()->Trigger->LedOn()) << "the full buffer puts it out";
  EXPECT_FALSE(Scope()->RecStart());
  EXPECT_EQ(Scope()->BufferFill(), 2000);
  // A fresh recording belongs to no file, so even the empty brackets of the start caption are
  // gone.
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan Oscillo-Demo  ");
  EXPECT_EQ(Main()->ZoomBtn->Down(), !Scope()->ZoomFull());
  // One period is 360 samples. Channel 1 follows a cosine of 1000, channel 2 climbs by 4 a sample
  // from -2000 (index 90 gives -1640), and channel 4 changes between -3500 and -2700 from one
  // period to the next, which is why 360 and 720 differ there. The zeros in the last row are
  // placeholders that are not compared.
  struct Case { int index; float ch1, ch2, ch3, ch4; } cases[] = {
      {0, 1000, -2000, 3000, -3500},     {90, 0, -1640, 2000, -3500},   {180, -1000, -1280, 3000, -3500},
      {359, 999.848f, -564, 2999.848f, -3500}, {360, 1000, -2000, 3000, -2700}, {719, 999.848f, -564, 2999.848f, -2700},
      {720, 1000, -2000, 3000, -3500},  {1999, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Single v[4];
    ASSERT_TRUE(Scope()->GetBuffer(c.index, v[0], v[1], v[2], v[3])) << c.index;
    if (c.index == 1999) {
      // 1999 is 5 * 360 + 199, so the last sample is number 199 of a period with odd count: the
      // call comes to Signal(199, 1).
      const auto s = TMainForm::Signal(1999 % 360, (1999 / 360) % 2);
      EXPECT_FLOAT_EQ(v[3], s.Ch4);
      EXPECT_FLOAT_EQ(v[1], s.Ch2);
      continue;
    }
    // The cosine channels get an absolute tolerance, because a computed cosine of 90 degrees is
    // not exactly 0 and a relative comparison fails near zero.
    EXPECT_NEAR(v[0], c.ch1, 0.01) << c.index;
    EXPECT_FLOAT_EQ(v[1], c.ch2) << c.index;
    EXPECT_NEAR(v[2], c.ch3, 0.01) << c.index;
    EXPECT_FLOAT_EQ(v[3], c.ch4) << c.index;
  }
  // The main loop runs on for three seconds: the recording stays as it is.
  Run(3000);
  EXPECT_EQ(Scope()->BufferFill(), 2000);
  EXPECT_FALSE(Main()->Trigger->LedOn());
  // The traces are on the green screen: yellow (channel 1) and lime (channel 4) pixels.
  auto px = Host->Pixels(Scope());
  DumpImage(Host->Image(), "after-trigger");
  const TRect d = Scope()->GetDispRect();
  int yellow = 0, lime = 0, green = 0;
  for (int y = d.Top; y < d.Bottom; ++y)
    for (int x = d.Left; x < d.Right; ++x) {
      yellow += px(x, y) == clYellow;
      lime += px(x, y) == clLime;
      green += px(x, y) == clGreen;
    }
  // Half the width leaves room for pixels hidden where traces, raster and markers cross, yet a
  // missing trace would still be noticed.
  EXPECT_GT(yellow, d.Width() / 2);
  EXPECT_GT(lime, d.Width() / 2);
  EXPECT_GT(green, d.Width() * d.Height() / 2);
}

TEST_F(ScopeShowTest, ChannelButtonsWriteTheirChannel) {
  Main();
  Run(100);
  // Chan[1] is channel 2 and Chan[2] is channel 3, as the calls on the scope below show.
  auto& c2 = Main()->Chan[1];
  auto& c3 = Main()->Chan[2];
  ClickOn(c2.AC);
  EXPECT_EQ(Scope()->ChanMode(2), AC);
  // Reading the neighbour as well catches a button wired to the wrong channel, or to all of them.
  EXPECT_EQ(Scope()->ChanMode(1), DC);
  EXPECT_FALSE(c2.DC->Down());
  ClickOn(c3.GND);
  EXPECT_EQ(Scope()->ChanMode(3), GND);
  ClickOn(c2.DC);
  EXPECT_EQ(Scope()->ChanMode(2), DC);
  // Each latch is paired with a reader of the setting it drives, so one loop can check that the
  // first click sets both the button and the scope and that the second clears the setting.
  struct Case { TSpeedButton* button; std::function<bool()> read; } latches[] = {
      {c2.Inv, [&] { return Scope()->ChanInv(2); }},
      {c3.Off, [&] { return Scope()->ChanOff(3); }},
      {Main()->Chan[3].Lock, [&] { return Scope()->ChanLock(4); }},
      {Main()->MeasBtn, [&] { return Scope()->MeasEnable(); }},
  };
  for (auto& l : latches) {
    ClickOn(l.button);
    EXPECT_TRUE(l.button->Down()) << l.button->Name();
    EXPECT_TRUE(l.read()) << l.button->Name();
    ClickOn(l.button);
    EXPECT_FALSE(l.read()) << l.button->Name();
  }
  EXPECT_FALSE(Scope()->ChanInv(1));
  // A step up of the gain spinner: 2 mV/div for channel 2 only.
  TTextSpin* gain = c2.GainSelect;
  ClickOn(gain, gain->UpRect().Left + 2, gain->UpRect().Top + 2);
  EXPECT_DOUBLE_EQ(Scope()->ChanGain(2), 0.002);
  EXPECT_DOUBLE_EQ(Scope()->ChanGain(1), 0.001);
  // Set directly to a value other than 0, since the offset starts at 0 and the button would
  // otherwise have nothing to show.
  Scope()->SetChanOffs(3, 500);
  ClickOn(c3.ZeroOffs);
  EXPECT_DOUBLE_EQ(Scope()->ChanOffs(3), 0);
}

TEST_F(ScopeShowTest, OffsetPadMovesByAThreeHundredthFirstAndATwentiethRepeating) {
  Main();
  Run(100);
  // The steps are fractions of the value range on screen, so the expected offsets are worked out
  // from it and not written as fixed numbers.
  const double span = Scope()->ShownValueSpan();
  ASSERT_GT(span, 0);
  TUpDownT* pad = Main()->Chan[0].Pos;
  HoldPad(pad, 0, 100);  // released before the first repeat
  EXPECT_NEAR(Scope()->ChanOffs(1), span / 300, 1e-9);
  // Back to 0 between the holds, so that each expectation covers one hold alone.
  Scope()->SetChanOffs(1, 0);
  HoldPad(pad, 0, 650);  // the press, the repeat at 500 ms and one more at 600 ms
  // With a span of 6000 the press adds 20 and the two repeats add 300 each, 620 in all.
  EXPECT_NEAR(Scope()->ChanOffs(1), span / 300 + 2 * span / 20, 1e-6);
  Scope()->SetChanOffs(1, 0);
  HoldPad(pad, 1, 100);
  // This hold follows one that had reached the large step, so a step size not set back at the
  // press would show here as span / 20.
  EXPECT_NEAR(Scope()->ChanOffs(1), -span / 300, 1e-9) << "a new press starts small again";
}

TEST_F(ScopeShowTest, TimePadMovesTheWindowStart) {
  Main();
  Run(100);
  const double shown = Scope()->TimeEnd() - Scope()->TimeStart();
  HoldPad(Main()->PosXspin, 1, 100);
  // One press shifts the start by a hundredth of the visible time: 0.0001 s for a window of 0.01
  // s.
  EXPECT_NEAR(Scope()->TimeStart(), shown / 100, 1e-12);
  ClickOn(Main()->ZeroXPos);
  EXPECT_DOUBLE_EQ(Scope()->TimeStart(), 0);
}

TEST_F(ScopeShowTest, TimeMeasSumAndDisplayButtons) {
  Main();
  Run(100);
  TTextSpin* time = Main()->TimeSelect;
  ClickOn(time, time->DownRect().Left + 2, time->DownRect().Top + 2);
  // The entries run from long to short times, so the lower half of the spinner leads to the longer
  // base, from 1 ms to 2 ms.
  EXPECT_DOUBLE_EQ(Scope()->TimeBase(), 0.002) << "the list runs from 10 sec down";
  TTextSpin* meas = Main()->MeasSpin;
  ClickOn(meas, meas->UpRect().Left + 2, meas->UpRect().Top + 2);
  EXPECT_EQ(Scope()->MeasChan(), 2);
  TTextSpin* add = Main()->AddSpin;
  // The pairs stand in the order in which the spinner steps through them, so each click must land
  // on the next row; the later entries of its seven are not visited.
  const int pairs[][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 3}};
  for (const auto& p : pairs) {
    ClickOn(add, add->UpRect().Left + 2, add->UpRect().Top + 2);
    EXPECT_EQ(Scope()->ChanAddA(), p[0]);
    EXPECT_EQ(Scope()->ChanAddB(), p[1]);
  }
  ClickOn(Main()->AddBtn);
  EXPECT_DOUBLE_EQ(Scope()->ChanAddMode(), -1);
  ClickOn(Main()->AddBtn);
  EXPECT_DOUBLE_EQ(Scope()->ChanAddMode(), 1);
  ClickOn(Main()->DotJoinBtn);
  EXPECT_TRUE(Scope()->Joined());
  ClickOn(Main()->ZoomBtn);
  EXPECT_FALSE(Scope()->ZoomFull());
  ClickOn(Main()->ZoomBtn);
  EXPECT_TRUE(Scope()->ZoomFull());
  ClickOn(Main()->HintBtn);
  EXPECT_TRUE(Main()->ShowHint());
  ClickOn(Main()->HintBtn);
  EXPECT_FALSE(Main()->ShowHint());
  AdvanceTime(1000);
  // The light zoom lasts as long as the button is held, so press and release are sent apart with a
  // check between them; ClickOn would show only the state after the release.
  Host->Press(Main()->ZoomLightBtn, 5, 5);
  Host->Process();
  EXPECT_TRUE(Scope()->ZoomLight());
  Host->Release(Main()->ZoomLightBtn, 5, 5);
  Host->Process();
  EXPECT_FALSE(Scope()->ZoomLight());
}

TEST_F(ScopeShowTest, RecordFileSavesAndLoadsBackWithItsNameInTheCaption) {
  Main();
  Run(100);
  Trigger();
  const std::string file = Path("run1.osc");
  Dialogs().QueueFileName(file);
  ClickOn(Main()->SaveBtn);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan Oscillo-Demo  [run1.osc]");
  EXPECT_EQ(Main()->LastFileName(), file);
  EXPECT_EQ(Main()->Cursor(), crDefault);
  EXPECT_EQ(Scope()->Cursor(), crDefault);
  // Spoil the buffer, then load the file back.
  ASSERT_TRUE(Scope()->ChangeBuffer(10, 1, 2, 3, 4));
  // Spoiled like the buffer above, so that the load itself has to write the name again.
  Main()->SetCaption("x");
  Dialogs().QueueFileName(file);
  ClickOn(Main()->LoadBtn);
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan Oscillo-Demo  [run1.osc]");
  Single v[4];
  ASSERT_TRUE(Scope()->GetBuffer(10, v[0], v[1], v[2], v[3]));
  const auto s = TMainForm::Signal(10, 0);
  EXPECT_FLOAT_EQ(v[0], s.Ch1);
  EXPECT_FLOAT_EQ(v[3], s.Ch4);
  EXPECT_EQ(Scope()->BufferFill(), 2000);
  // The file is an oscilloscope's record file for any oscilloscope.
  TOscillo other(nullptr);
  ASSERT_TRUE(other.LoadFromFile(file));
  EXPECT_EQ(other.BufferFill(), 2000);
  ASSERT_TRUE(other.GetBuffer(400, v[0], v[1], v[2], v[3]));
  // Sample 400 is 360 + 40, place 40 in the second period, where channel 4 is on its other level;
  // a shift by one period would be noticed.
  EXPECT_FLOAT_EQ(v[3], TMainForm::Signal(40, 1).Ch4);
  // The save dialog asked with the program's filter and extension.
  ASSERT_GE(Dialogs().FileDialogs().size(), 2u);
  // Requests are kept in the order they were made: the save came first, the load second.
  EXPECT_TRUE(Dialogs().FileDialogs()[0].Save);
  EXPECT_EQ(Dialogs().FileDialogs()[0].DefaultExt, "osc");
}

TEST_F(ScopeShowTest, AFailedSaveKeepsTheOldFileAndGivesTheCursorBack) {
  Main();
  Run(100);
  Trigger();
  const std::string file = Path("full.osc");
  Dialogs().QueueFileName(file);
  ClickOn(Main()->SaveBtn);
  // The first save succeeds and gives the size to compare with; the fault is set only after it.
  const auto size = std::filesystem::file_size(file);
  InjectWriteFault(100, ENOSPC);
  Main()->SetCaption("kept");
  Dialogs().QueueFileName(file);
  // Called directly and not through the button, so that the exception comes straight up to the
  // test.
  EXPECT_THROW(Main()->SaveDocument(Main()->SaveDialog1, Main()->Document()), EInOutError);
  // Taken back before the remaining checks, so that no later write meets the fault.
  ClearWriteFault();
  EXPECT_EQ(Scope()->Cursor(), crDefault);
  EXPECT_EQ(Main()->Caption(), "kept");
  EXPECT_EQ(std::filesystem::file_size(file), size);
}

TEST_F(ScopeShowTest, CorruptRecordFileKeepsTheCaption) {
  Main();
  Run(100);
  const std::string file = Path("bad.osc");
  std::ofstream(file) << "not a record file";
  Dialogs().QueueFileName(file);
  ClickOn(Main()->LoadBtn);
  // Nothing has been recorded or loaded in this test, so the caption still has the empty brackets
  // from the start.
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan Oscillo-Demo  []");
  EXPECT_EQ(Scope()->Cursor(), crDefault);
}

TEST_F(ScopeShowTest, BitmapNamesSaveTheHardCopyInAnyLetterCase) {
  Main();
  Run(100);
  Trigger();
  for (const char* name : {"shot.bmp", "SHOT2.BMP", "mixed.Bmp"}) {
    Dialogs().QueueFileName(Path(name));
    ClickOn(Main()->SaveBtn);
    std::ifstream in(Path(name), std::ios::binary);
    char magic[2] = {};
    // A bitmap file begins with the letters BM. The array starts as zeros, so a file that was not
    // written fails the comparison instead of leaving stray bytes in it.
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM") << name;
  }
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan Oscillo-Demo  ") << "a bitmap is not the file in use";
  EXPECT_EQ(Main()->LastFileName(), "");
  // Cancel saves nothing.
  Dialogs().QueueFileName(std::nullopt);
  ClickOn(Main()->SaveBtn);
  // Dir holds the three bitmaps and nothing else; a file written in spite of the cancel would make
  // it four.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), std::filesystem::directory_iterator()), 3);
  // No extension at all gives the record file.
  EXPECT_FALSE(demo::IsBitmapName("plain"));
  // Only the last part of the path counts, so a dot in a directory's name is not taken for an
  // extension.
  EXPECT_FALSE(demo::IsBitmapName("dir.bmp/plain"));
  EXPECT_TRUE(demo::IsBitmapName("/a/b/c.bMp"));
}

TEST_F(ScopeShowTest, PrintSendsOnePageThenBeeps) {
  Main();
  Run(100);
  Trigger();
  // Cancelled: nothing printed, no beep.
  ClickOn(Main()->HardCopyBtn);
  // No answer was queued for the click above, and the dialog then counts as cancelled.
  EXPECT_EQ(Beeps(0xFFFF), 0);
  TPrintDialogRequest answer;
  answer.OutputFileName = Path("scope.pdf");
  Dialogs().QueuePrintAnswer(answer);
  ClickOn(Main()->HardCopyBtn);
  EXPECT_TRUE(std::filesystem::exists(Path("scope.pdf")));
  EXPECT_GT(std::filesystem::file_size(Path("scope.pdf")), 0u);
  EXPECT_EQ(Beeps(0xFFFF), 1);
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(Scope()->Cursor(), crDefault);
  // The frame starts at 100, 100 and is 10 larger than the picture each way: 100 + 300 + 10 = 410
  // and 100 + 200 + 10 = 310.
  EXPECT_EQ(demo::TDemoForm::FrameRect(300, 200), TRect(100, 100, 410, 310));
  // Clears the file name on the shared printer object, so later tests do not print into this
  // test's directory.
  Printer()->SetOutputFileName("");
}

}  // namespace
}  // namespace korvan::test
