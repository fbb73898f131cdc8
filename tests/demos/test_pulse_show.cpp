// pulse_show loaded headless from its form resources: the stored settings, the random fill,
// the raw import, the record file's save and restore, the setup dialog's colours and names
// with their cancel, the display buttons and the print.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "classlib/controls/printers.h"
#include "demos/pulse_show/logana.h"
#include "tests/demos/demo_fixture.h"

namespace korvan::test {
namespace {

using demo::TLogAna;
using korvan::testing::DumpImage;
using korvan::testing::FormHost;

// Drives the analyser's main form, its fill dialog and its setup dialog, partly by injected clicks
// and partly by calling button handlers directly, then reads the outcome from the display control,
// the captions and the files written. The forms are reached through global pointers in the demo
// namespace, which the fixture fills before a test and clears after it. File names and message
// answers have to be queued before the action that asks for them. The setup dialog gets a host of
// its own when a test calls ShowSetup, and from then on its input goes through SetupClick and
// SetupHost instead of the main window's host.
class PulseShowTest : public DemoProgramTest<TLogAna> {
 protected:
  // Runs the greeting to its end before the test body starts, so Shown already holds one entry
  // there and a test that counts dialogs has to start from one.
  void SetUp() override {
    DemoProgramTest::SetUp();
    Open(demo::LogAna);
    demo::Setup = new demo::TSetup(Application);
    demo::BufferFill = new demo::TBufferFill(Application);
    Run(100);  // the greeting
  }
  void TearDown() override {
    // Just one of the two branches runs: a dialog that was given a host is let go through that
    // host, and one that was never shown is deleted directly.
    if (SetupHost) {
      SetupHost.reset();
    } else {
      delete demo::Setup;
    }
    // The globals outlive the fixture, so they are cleared before the base tear-down and the next
    // test can meet a stale pointer.
    demo::Setup = nullptr;
    delete demo::BufferFill;
    demo::BufferFill = nullptr;
    DemoProgramTest::TearDown();
  }
  // Built anew at each call, because the pointers get their values only during SetUp. The setup
  // dialog is left out, as ShowSetup hosts it instead of a modal run.
  std::vector<TForm*> ModalForms() override { return {demo::AboutBox, demo::BufferFill}; }
  TLogAna* Main() { return demo::LogAna; }
  TLogic* Display() { return Main()->Display; }
  demo::TBufferFill* Fill() { return demo::BufferFill; }
  // The stream is a temporary, so the file is flushed and closed before the path is returned and
  // can be opened at once. An empty vector still creates the file, with length zero.
  std::string WriteFile(const std::string& Name, const std::vector<unsigned char>& Bytes) {
    const std::string p = Path(Name);
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
    return p;
  }
  // The setup dialog shown beside the main window, as its modal run shows it.
  demo::TSetup* ShowSetup() {
    SetupHost = std::make_unique<FormHost>(demo::Setup);
    SetupHost->Process();
    return demo::Setup;
  }
  void SetupClick(TControl* C, int X = 5, int Y = 5) {
    // Moves the clock on a second first, so that clicks repeated at one spot, as on the channel
    // spinner, lie well apart in time.
    AdvanceTime(1000);
    SetupHost->Click(C, X, Y);
    SetupHost->Process();
  }
  std::unique_ptr<FormHost> SetupHost;
};

TEST_F(PulseShowTest, FormHoldsTheAnalyserSettings) {
  TLogic* d = Display();
  EXPECT_EQ(Main()->Caption(), "Z-VOR Logic Analyzer Demo");
  EXPECT_EQ(Main()->WindowState(), wsMaximized);
  EXPECT_EQ(d->Align(), alClient);
  EXPECT_EQ(d->ColBgnd(), clSilver);
  EXPECT_EQ(d->NameHead(), "Display");
  EXPECT_EQ(d->DisplayTyp(), tdispType::complete);
  EXPECT_EQ(d->ColHead(), clBlack);
  EXPECT_EQ(d->ColTxtHead(), clLime);
  EXPECT_EQ(d->MatchAdr(), 0);
  EXPECT_EQ(d->ColTrigger(), TColor(0x0080FF));
  EXPECT_EQ(d->ColTextDisp(), TColor(0xE8FFFF));
  EXPECT_EQ(d->ColText(), clBlack);
  EXPECT_EQ(d->ColDisplay(), clBlack);
  EXPECT_EQ(d->ColGrid(), clGray);
  EXPECT_EQ(d->ColPointer(), clLime);
  EXPECT_EQ(d->ColMarker(), clYellow);
  EXPECT_EQ(d->TriggerPos(), 4);
  EXPECT_EQ(d->DispStartPos(), 4);
  EXPECT_EQ(d->DispEndPos(), 29);
  EXPECT_EQ(d->PointerPos(), 16);
  EXPECT_EQ(d->MarkerPos(), 7);
  EXPECT_EQ(d->Modus(), Diagram);
  // The base is held in seconds: 1e-5 is the same setting that the spinner below shows as "10
  // usec".
  EXPECT_DOUBLE_EQ(d->TimeBase(), 1e-5);
  EXPECT_EQ(d->BufferSize(), 4000);
  EXPECT_EQ(d->ChanNamen()->Count(), 32);
  EXPECT_EQ(d->ChanFirst(), 0);
  EXPECT_EQ(d->ChanLast(), 7);
  EXPECT_EQ(d->LogSize(), Size32);
  EXPECT_TRUE(d->ZoomEnable());
  EXPECT_EQ(Main()->TimeBase->PosString(), "10 usec");
  EXPECT_EQ(Main()->TimeBaseText->Caption(), "Zeitbasis");
  EXPECT_EQ(Main()->CloseBtn->Caption(), "&Ende");
  EXPECT_EQ(demo::Setup->Caption(), "Z-VOR Demo-Logic-Analyzer Setup");
  EXPECT_EQ(demo::Setup->PrZoom->ItemIndex(), 1);
  EXPECT_EQ(demo::Setup->PrSelect->ItemIndex(), 0);
  EXPECT_EQ(demo::Setup->FarbWahl->Columns(), 4);
  EXPECT_EQ(demo::Setup->KanalEdit->MaxLength(), 20);
  EXPECT_EQ(Fill()->Caption(), "Data simulate");
  EXPECT_EQ(Fill()->OpenDialog1->Title(), "Restore Buffer from file");
  EXPECT_EQ(Fill()->SaveDialog1->DefaultExt(), "lga");
  // Only the greeting has been shown so far; creating the setup and fill dialogs in SetUp must not
  // show them.
  ASSERT_EQ(Shown.size(), 1u);
}

TEST_F(PulseShowTest, RandomFillGivesEveryHalfAValueBelow65535) {
  ClickOn(Main()->ScanBtn, 20, 10);
  EXPECT_EQ(Shown.back(), "Data simulate");
  // The click above only proves that the button opens the fill dialog. The fill itself is started
  // by calling the handler, as the modal run is over by now.
  Fill()->RandomBtnClick(Fill()->RandomBtn);
  EXPECT_EQ(Main()->Caption(), "Z-VOR Logic Analyzer Demo [random]");
  int distinct = 0;
  for (int i = 0; i < Display()->BufferCount(); ++i) {
    // Unsigned, so that the shift brings the upper half down without copies of the sign bit:
    // 0xFFFE0001 gives 65534 and 1, where a negative int would give a negative upper half.
    const auto v = static_cast<std::uint32_t>(Display()->GetBuffer(i));
    ASSERT_LE(v >> 16, 65534u) << i;
    ASSERT_LE(v & 0xFFFF, 65534u) << i;
    // Counts neighbours that differ; the test on i keeps index -1 from being read. A constant fill
    // would pass both range checks above but leave this count at 0.
    distinct += i > 0 && Display()->GetBuffer(i) != Display()->GetBuffer(i - 1);
  }
  EXPECT_GT(distinct, Display()->BufferCount() / 2);
  // An 8-bit display keeps the low byte.
  Display()->SetLogSize(Size8);
  Fill()->RandomBtnClick(Fill()->RandomBtn);
  for (int i = 0; i < Display()->BufferCount(); ++i) ASSERT_LE(Display()->GetBuffer(i), 255) << i;
  Display()->SetLogSize(Size32);
  // Fills again at full width, so the picture below is drawn from 32-bit samples and not from the
  // low bytes of the run before.
  Fill()->RandomBtnClick(Fill()->RandomBtn);
  Run(2000);
  DumpImage(Host->Image(), "random");
  auto px = Host->Pixels(Display());
  const TRect r = Display()->GetDispRect();
  int curve = 0;
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) curve += px(x, y) == Display()->ColCurve();
  // A display 800 pixels wide needs at least 801 pixels in the curve colour, which one flat line
  // of single pixels could not supply.
  EXPECT_GT(curve, r.Width()) << "the traces are drawn";
}

TEST_F(PulseShowTest, RawImportReadsBigEndianGroups) {
  Display()->SetLogSize(Size16);
  // Ten bytes make five 16-bit samples, at indexes 0 to 4, so index 5 is the first one the import
  // must leave alone.
  Display()->SetBuffer(5, 0x1234);
  const std::string file = WriteFile("raw.bin", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  Dialogs().QueueFileName(file);
  Fill()->FileLoadClick(Fill()->FileLoad);
  EXPECT_EQ(Dialogs().FileDialogs().back().FilterIndex, 1);
  EXPECT_EQ(Main()->Caption(), "Z-VOR Logic Analyzer Demo [raw.bin]");
  // For i = 1 the bytes are 3 and 4, and the sample has to be 3 * 256 + 4 = 772; the opposite byte
  // order would give 1027.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Display()->GetBuffer(i), (2 * i + 1) * 256 + 2 * i + 2) << i;
  EXPECT_EQ(Display()->GetBuffer(5), 0x1234) << "the rest of the buffer stays";
  struct Case { TLogSize size; std::vector<unsigned char> bytes; int stored; int first; } cases[] = {
      {Size8, {0xAB, 0xCD}, 2, 0xAB},
      {Size32, {0xDE, 0xAD, 0xBE, 0xEF, 1, 2, 3}, 1, static_cast<int>(0xDEADBEEFu)},  // partial group dropped
      {Size16, {}, 0, 0},
  };
  for (const Case& c : cases) {
    Display()->SetLogSize(c.size);
    // Three marks are enough, since no case stores more than two samples: the one at index
    // c.stored is always still a mark if the import stops where it should.
    for (int i = 0; i < 3; ++i) Display()->SetBuffer(i, 0x55);
    EXPECT_EQ(demo::ImportRawFile(Display(), WriteFile("case.bin", c.bytes)), c.stored);
    // With an empty file nothing is stored, so sample 0 is the mark itself and is checked by the
    // next line.
    if (c.stored > 0) EXPECT_EQ(Display()->GetBuffer(0), c.first);
    EXPECT_EQ(Display()->GetBuffer(c.stored), 0x55);
  }
  // A file longer than the buffer stops at its end.
  Display()->SetLogSize(Size8);
  // At one byte a sample, 5000 bytes exceed the 4000 samples the form sets as buffer size; the
  // return value counts what was stored, not what the file holds.
  EXPECT_EQ(demo::ImportRawFile(Display(), WriteFile("long.bin", std::vector<unsigned char>(5000, 7))),
            Display()->BufferCount());
  // A missing file changes nothing.
  Display()->SetBuffer(0, 9);
  EXPECT_THROW(demo::ImportRawFile(Display(), Path("missing.bin")), EInOutError);
  EXPECT_EQ(Display()->GetBuffer(0), 9);
}

TEST_F(PulseShowTest, RecordFileSavesAndRestores) {
  Fill()->RandomBtnClick(Fill()->RandomBtn);
  const int sample = Display()->GetBuffer(123);
  const std::string file = Path("pulse.lga");
  Dialogs().QueueFileName(file);
  Fill()->SaveBtnClick(Fill()->SaveBtn);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Main()->Caption(), "Z-VOR Logic Analyzer Demo [pulse.lga]");
  TLogic other(nullptr);
  ASSERT_TRUE(other.LoadFromFile(file)) << "a record file for any analyser";
  EXPECT_EQ(other.GetBuffer(123), sample);
  // Flipping the lowest bit makes the sample differ from the saved one whatever its random value
  // was. With the caption spoiled too, both checks below depend on the restore having run.
  Display()->SetBuffer(123, sample ^ 1);
  Main()->SetCaption("x");
  Dialogs().QueueFileName(file);
  Fill()->RestoreBtnClick(Fill()->RestoreBtn);
  // The fill dialog shares one open dialog between two uses: the raw import asks with filter 1,
  // the restore with filter 2.
  EXPECT_EQ(Dialogs().FileDialogs().back().FilterIndex, 2);
  EXPECT_EQ(Display()->GetBuffer(123), sample);
  EXPECT_EQ(Main()->Caption(), "Z-VOR Logic Analyzer Demo [pulse.lga]");
  // A refused file does not name the caption.
  std::ofstream(Path("bad.lga")) << "garbage";
  Dialogs().QueueFileName(Path("bad.lga"));
  Fill()->RestoreBtnClick(Fill()->RestoreBtn);
  EXPECT_EQ(Main()->Caption(), "Z-VOR Logic Analyzer Demo [pulse.lga]");
}

TEST_F(PulseShowTest, SetupCancelTakesColoursAndNamesBack) {
  demo::TSetup* s = ShowSetup();
  EXPECT_TRUE(s->Pending());
  EXPECT_EQ(s->FarbWahl->ItemIndex(), 0);
  // The colours must be read before the first pick, because a pick reaches the display at once and
  // not only when the dialog is stored.
  const TColor curve = Display()->ColCurve(), grid = Display()->ColGrid(), trigger = Display()->ColTrigger();
  // Three colours: Signal red, Raster aqua, Trigger blue (grid cells 9, 14, 12), at once.
  const struct { int entry, cell; TColor colour; } picks[] = {{0, 9, clRed}, {4, 14, clAqua}, {7, 12, clBlue}};
  // The grid is one row of 16 cells, and the clicks aim at a cell's middle: at a width of 320 a
  // cell is 20 wide and cell 9 is hit at 9 * 20 + 10 = 190.
  const int cellW = s->ColorGrid->Width() / 16;
  for (const auto& p : picks) {
    // The entry has to be chosen first, as the grid click gives its colour to whichever entry is
    // selected at that moment.
    SetupClick(s->FarbWahl->Buttons(p.entry), 4, 6);
    SetupClick(s->ColorGrid, p.cell * cellW + cellW / 2, s->ColorGrid->Height() / 2);
  }
  EXPECT_EQ(Display()->ColCurve(), clRed);
  EXPECT_EQ(Display()->ColGrid(), clAqua);
  EXPECT_EQ(Display()->ColTrigger(), clBlue);
  // A name for channel 2.
  SetupClick(s->KanalWahl, s->KanalWahl->UpRect().Left + 2, s->KanalWahl->UpRect().Top + 2);
  SetupClick(s->KanalWahl, s->KanalWahl->UpRect().Left + 2, s->KanalWahl->UpRect().Top + 2);
  EXPECT_EQ(s->KanalWahl->Position(), 2);
  // The click puts the focus into the edit field, so that the typed text lands there; NameStore
  // then writes it to the channel the spinner shows.
  SetupClick(s->KanalEdit);
  SetupHost->Type("Clock");
  SetupClick(s->NameStore);
  EXPECT_EQ(Display()->ChanNamen()->Strings(2), "Clock");
  SetupClick(s->CancelBtn);
  EXPECT_FALSE(s->Pending());
  EXPECT_EQ(Display()->ColCurve(), curve);
  EXPECT_EQ(Display()->ColGrid(), grid);
  EXPECT_EQ(Display()->ColTrigger(), trigger);
  EXPECT_EQ(Display()->ChanNamen()->Strings(2), "");
}

TEST_F(PulseShowTest, SetupOkKeepsTheChangesAndTheTextModeChoosesText) {
  // Text mode has to be on before the dialog is shown, since the dialog preselects by mode: entry
  // 2 here, entry 0 in the diagram mode of the cancel test.
  ClickOn(Main()->TextGraphBtn, 20, 10);
  EXPECT_EQ(Display()->Modus(), TextDisp);
  demo::TSetup* s = ShowSetup();
  EXPECT_EQ(s->FarbWahl->ItemIndex(), 2);
  const int cellW = s->ColorGrid->Width() / 16;
  SetupClick(s->ColorGrid, 4 * cellW + cellW / 2, s->ColorGrid->Height() / 2);  // navy
  EXPECT_EQ(Display()->ColText(), clNavy);
  SetupClick(s->DispTyp, s->DispTyp->UpRect().Left + 2, s->DispTyp->UpRect().Top + 2);
  EXPECT_EQ(Display()->DisplayTyp(), tdispType::dispOnly);
  SetupClick(s->StoreBtn, 20, 10);
  EXPECT_FALSE(s->Pending());
  EXPECT_EQ(Display()->ColText(), clNavy);
  ClickOn(Main()->TextGraphBtn, 20, 10);
  EXPECT_EQ(Display()->Modus(), Diagram);
}

TEST_F(PulseShowTest, TimeBaseSpinnerAndZoomBand) {
  TTextSpin* t = Main()->TimeBase;
  ClickOn(t, t->UpRect().Left + 2, t->UpRect().Top + 2);
  EXPECT_DOUBLE_EQ(Display()->TimeBase(), 1e-4);
  // Checks merely that the form has attached a handler to the zoom event; no band is drawn here.
  ASSERT_TRUE(Display()->onZoomSet);
}

TEST_F(PulseShowTest, PrintAsksThenSendsALandscapePage) {
  Fill()->RandomBtnClick(Fill()->RandomBtn);
  Printer()->SetOutputFileName(Path("pulse.pdf"));
  Dialogs().QueueAnswer(mrNo);
  ClickOn(Main()->PrintBtn, 20, 10);
  EXPECT_FALSE(std::filesystem::exists(Path("pulse.pdf")));
  ASSERT_EQ(Dialogs().MessageDlgs().size(), 1u);
  EXPECT_EQ(Dialogs().MessageDlgs()[0].Request.Text, "HardCopy drucken ?");
  for (int select : {0, 1})
    for (int zoom : {0, 1}) {
      demo::Setup->PrSelect->SetItemIndex(select);
      demo::Setup->PrZoom->SetItemIndex(zoom);
      Dialogs().QueueAnswer(mrYes);
      ClickOn(Main()->PrintBtn, 20, 10);
      EXPECT_TRUE(std::filesystem::exists(Path("pulse.pdf")));
      // Removed after every round, so that the check in the next round can only be met by a new
      // print.
      std::filesystem::remove(Path("pulse.pdf"));
    }
  // Two selections times two zooms make four prints with one beep each; the refused print adds
  // none.
  EXPECT_EQ(Beeps(0xFFFF), 4);
  EXPECT_EQ(Printer()->Orientation(), poPortrait) << "the orientation is given back";
  // The printer object is shared by the whole program, so a file name left here would carry over
  // into later tests.
  Printer()->SetOutputFileName("");
}

TEST_F(PulseShowTest, CloseSaysFarewell) {
  ClickOn(Main()->CloseBtn, 20, 10);
  EXPECT_EQ(Shown.size(), 2u);
  EXPECT_FALSE(Main()->Visible());
}

}  // namespace
}  // namespace korvan::test
