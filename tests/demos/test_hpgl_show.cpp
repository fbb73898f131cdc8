// hpgl_show loaded headless from its form resources: the stored settings, the greeting and
// farewell, loading the shipped plot and a broken one, the mouse zoom and the whole sheet,
// the prints, the saved picture loading back, and the pen and sheet setup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "classlib/controls/printers.h"
#include "demos/hpgl_show/hpglmain.h"
#include "tests/demos/demo_fixture.h"

namespace korvan::test {
namespace {

using demo::hpgl::TMainForm;
using demo::hpgl::TSetup;
using korvan::testing::DumpImage;
using korvan::testing::FormHost;

// Drives the plot viewer's main form through clicks, queued dialog answers and simulated time,
// then reads the results from the plotter, the printer and the test folder. The base fixture opens
// the main form, while this class adds the setup dialog, which lives in the global
// demo::hpgl::Setup and is made anew for each test. Tests that look inside the dialog call
// ShowSetup() first, which hands it to a host of its own; from then on SetupHost, not TearDown(),
// frees it. The last test needs no form and checks the width lookup alone.
class HpglShowTest : public DemoProgramTest<TMainForm> {
 protected:
  void SetUp() override {
    DemoProgramTest::SetUp();
    // ModalForms() and the tests read this global, so it has to be set before a test body runs.
    demo::hpgl::Setup = new TSetup(Application);
  }
  // Frees the dialog exactly once, by whichever side owns it, and clears what outlives a test.
  void TearDown() override {
    // A host of the setup owns it.
    if (SetupHost)
      SetupHost.reset();
    else
      delete demo::hpgl::Setup;
    // The global would otherwise keep pointing at the freed dialog.
    demo::hpgl::Setup = nullptr;
    DemoProgramTest::TearDown();
    // The printer is shared by the whole process, so a PDF name left here would carry over into
    // the next test.
    Printer()->SetOutputFileName("");
  }
  // Lists the forms whose modal showing the fixture answers. Both are globals, read at the time of
  // the call.
  std::vector<TForm*> ModalForms() override { return {demo::AboutBox, demo::hpgl::Setup}; }
  TMainForm* Main() {
    return Opened(demo::hpgl::MainForm);
  }
  TPlotter* Plot() { return Main()->Plotter1; }
  // Loads through the Load button's open dialog.
  void LoadByButton(const std::string& File) {
    // The answer is queued before the click because the dialog runs inside it.
    Dialogs().QueueFileName(File);
    ClickOn(Main()->FileBtn);
  }
  // Passes ownership of the dialog to SetupHost, so call it once per test: a second host would
  // take the same form, and releasing the first would free it. Pens and sheet must be set on the
  // plotter before this call, as the dialog takes them over when it is shown.
  TSetup* ShowSetup() {
    SetupHost = std::make_unique<FormHost>(demo::hpgl::Setup);
    SetupHost->Process();
    return demo::hpgl::Setup;
  }
  void SetupClick(TControl* C, int X = 5, int Y = 5) {
    // A full second between clicks keeps two steps on the same spinner from falling within a usual
    // double-click interval.
    AdvanceTime(1000);
    SetupHost->Click(C, X, Y);
    SetupHost->Process();
  }
  // One step up of a spinner.
  void SpinUp(TTextSpin* S) { SetupClick(S, S->UpRect().Left + 2, S->UpRect().Top + 2); }
  // Binary mode keeps the line ends as given. The temporary stream closes at the end of its
  // statement, so the file is complete before the path is returned.
  std::string WriteFile(const std::string& Name, const std::string& Text) {
    std::ofstream(Path(Name), std::ios::binary) << Text;
    return Path(Name);
  }
  // The pixels a pen drew on the pale sheet.
  static int Dark(const korvan::testing::PixelGrid& G) {
    // Counts exact clBlack only, which fits the pens' default colour; a pen of another colour
    // would add nothing.
    int n = 0;
    for (int y = 0; y < G.Height(); ++y)
      for (int x = 0; x < G.Width(); ++x) n += G(x, y) == clBlack;
    return n;
  }
  // Empty until ShowSetup(). TearDown() goes by this to decide who frees the dialog.
  std::unique_ptr<FormHost> SetupHost;
};

// Checks the values the form resources store, before any plot is loaded or setting changed.
TEST_F(HpglShowTest, FormHoldsThePlotterSettings) {
  TPlotter* p = Plot();
  EXPECT_EQ(Main()->Caption(), "Z-VOR HPGL-Plotter");
  EXPECT_EQ(Main()->WindowState(), wsMaximized);
  EXPECT_EQ(p->Align(), alClient);
  EXPECT_EQ(Main()->ButtonPanel->Align(), alBottom);
  EXPECT_EQ(p->NormBlatt(), DIN_A4);
  EXPECT_EQ(p->ColDisplay(), static_cast<TColor>(0xE8FFFF));
  EXPECT_TRUE(p->ZoomEnable);
  EXPECT_EQ(p->ZoomMouse, TShiftState{ssLeft}) << "a left drag zooms";
  EXPECT_TRUE(p->FullSize());
  EXPECT_EQ(p->LoadHPGL(), "");
  // Pen n sits at index n - 1 here, as in the dialog's Size and Farbe arrays.
  const TColor colours[] = {p->Pen1Color, p->Pen2Color, p->Pen3Color, p->Pen4Color, p->Pen5Color, p->Pen6Color};
  const double widths[] = {p->Pen1Width, p->Pen2Width, p->Pen3Width, p->Pen4Width, p->Pen5Width, p->Pen6Width};
  for (int pen = 0; pen < 6; ++pen) {
    EXPECT_EQ(colours[pen], clBlack) << pen;
    EXPECT_DOUBLE_EQ(widths[pen], 0.2) << pen;
  }
  EXPECT_EQ(Main()->OpenDialog1->Filter(), "Alle|*.*");
  EXPECT_TRUE(Main()->OpenDialog1->Options().Contains(ofFileMustExist));
  EXPECT_EQ(Main()->SaveDialog1->Filter(), "BitMap|*.bmp|all|*.*");
  const std::pair<TSpeedButton*, const char*> captions[] = {
      {Main()->ExitBtn, "Exit"}, {Main()->CopyBtn, "Copy 1:1"}, {Main()->ZoomBtn, "Zoom"},
      {Main()->PlotBtn, "Plot"}, {Main()->FileBtn, "Load"},     {Main()->ScreenBtn, "Zoom 1:1"},
      {Main()->SaveBtn, "Save"}, {Main()->SetupBtn, "Setup"}};
  for (auto [b, c] : captions) {
    ASSERT_NE(b, nullptr) << c;
    EXPECT_EQ(b->Caption(), c);
  }
  TSetup* s = demo::hpgl::Setup;
  EXPECT_EQ(s->Caption(), "Plot Setup");
  EXPECT_EQ(s->FormStyle(), fsStayOnTop);
  EXPECT_EQ(s->Position(), poScreenCenter);
  EXPECT_EQ(s->BorderStyle(), bsSingle);
  for (int pen = 0; pen < 6; ++pen) {
    ASSERT_NE(s->Size[pen], nullptr);
    ASSERT_NE(s->Farbe[pen], nullptr);
    EXPECT_EQ(s->Size[pen]->PosText()->Count(), 15);
    EXPECT_EQ(s->Farbe[pen]->PosText()->Count(), 16);
    EXPECT_EQ(s->Farbe[pen]->PosString(), "Pen " + std::to_string(pen + 1));
  }
  // The first and last items pin the range: 15 widths from 0.1 to 1.5 mm, a tenth apart.
  EXPECT_EQ(s->Size[0]->PosText()->Strings(0), "0.1 mm|0|0.1");
  EXPECT_EQ(s->Size[0]->PosText()->Strings(14), "1.5 mm|0|1.5");
  // The sheet spinner's position is compared with the DIN_ constants directly in the setup test,
  // so the order of these items matters.
  EXPECT_EQ(s->Blatt->PosText()->Count(), 7);
  // Looked up by name, which shows that the parts are there but not what they do.
  for (const char* b : {"OKBtn", "CancelBtn", "PrSetupBtn", "Hilfe", "PrinterSetupDialog1"})
    EXPECT_NE(s->FindComponent(b), nullptr) << b;
}

// Running for a while lets the first paint happen and with it the modal greeting, whose caption
// the fixture records in Shown. The farewell is only counted, as the second entry.
TEST_F(HpglShowTest, AboutBoxGreetsAtTheFirstPaintAndExitSaysFarewell) {
  Main();
  Run(200);
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], "Infos");
  ClickOn(Main()->ExitBtn);
  EXPECT_EQ(Shown.size(), 2u);
  EXPECT_FALSE(Main()->Visible());
}

TEST_F(HpglShowTest, LoadShowsTheShippedPlotOnTheWholeSheet) {
  Main();
  Run(100);
  const std::string plot = KORVAN_DEMO_PLOT;
  ASSERT_TRUE(std::filesystem::exists(plot)) << plot;
  // Taken after the greeting and before the load, so that black pixels already in the window
  // cancel out in the comparison below.
  auto before = Host->Pixels(Plot());
  Plot()->SetFullSize(true);
  LoadByButton(plot);
  EXPECT_EQ(Main()->Caption(), "Z-VOR hpgl_show [demo.plt]");
  EXPECT_EQ(Plot()->LoadHPGL(), plot);
  EXPECT_GT(Plot()->PlotList().size(), 1000u);
  Run(100);
  DumpImage(Host->Image(), "hpgl_show-loaded");
  // The plot darkens the pale sheet where the pens drew.
  auto after = Host->Pixels(Plot());
  // The margin of 500 pixels keeps a few changed dots from passing as a drawn plot.
  EXPECT_GT(Dark(after), Dark(before) + 500);
  EXPECT_TRUE(Dialogs().MessageDlgs().empty());
}

// A load either replaces both plot and caption or leaves both alone and reports once.
TEST_F(HpglShowTest, AFailedLoadReportsAndKeepsPlotAndCaption) {
  Main();
  Run(100);
  // One line by pen 1 from 100,100 to 4000,4000, loaded first so that the failures have something
  // to keep.
  LoadByButton(WriteFile("good.plt", "IN;SP1;PU100,100;PD4000,4000;PU;\n"));
  ASSERT_EQ(Main()->Caption(), "Z-VOR hpgl_show [good.plt]");
  // A copy, not a reference: it would still differ if a failing load cleared or filled the
  // plotter's list in place.
  const std::vector<TPlotEntry> kept = Plot()->PlotList();
  struct Case {
    const char* what;
    // The malformed file begins with valid commands and breaks at "12x", so a loader that stored
    // entries while still reading would be caught.
    std::string file;
  } cases[] = {{"missing", Path("none.plt")}, {"malformed", WriteFile("bad.plt", "IN;SP1;PD12x,5;\n")}};
  for (const Case& c : cases) {
    // The log of messages grows from case to case, so each one is measured against its own start.
    const std::size_t reports = Dialogs().MessageDlgs().size();
    EXPECT_FALSE(Main()->LoadPlot(c.file)) << c.what;
    EXPECT_EQ(Dialogs().MessageDlgs().size(), reports + 1) << c.what;
    EXPECT_EQ(Plot()->PlotList(), kept) << c.what;
    EXPECT_EQ(Main()->Caption(), "Z-VOR hpgl_show [good.plt]") << c.what;
  }
  // An empty plot file is a plot of nothing, and loads.
  EXPECT_TRUE(Main()->LoadPlot(WriteFile("empty.plt", "")));
  EXPECT_TRUE(Plot()->PlotList().empty());
  EXPECT_EQ(Main()->Caption(), "Z-VOR hpgl_show [empty.plt]");
  // The open dialog cancelled: nothing changes.
  Dialogs().QueueFileName(std::nullopt);
  ClickOn(Main()->FileBtn);
  EXPECT_EQ(Main()->Caption(), "Z-VOR hpgl_show [empty.plt]");
}

// Drags with the left button, the one set in ZoomMouse, and goes back to the whole sheet by the
// button.
TEST_F(HpglShowTest, MouseZoomShowsThePartAndZoom11TheWholeSheet) {
  Main();
  Run(100);
  LoadByButton(KORVAN_DEMO_PLOT);
  int zooms = 0;
  const TNotifyEvent zoomSet = Plot()->onZoomSet;
  // Counts the event and passes it on, so the form's own handler still runs. The lambda holds two
  // locals by reference and is valid only while this test body runs.
  Plot()->onZoomSet = [&](TObject* s) {
    ++zooms;
    zoomSet(s);
  };
  const int w = Plot()->Width(), h = Plot()->Height();
  AdvanceTime(1000);
  // The drag goes from a third to a half of each side, with a move in between while the button is
  // held.
  Host->Press(Plot(), w / 3, h / 3);
  Host->Move(Plot(), w * 2 / 5, h * 2 / 5, TShiftState{ssLeft});
  Host->Move(Plot(), w / 2, h / 2, TShiftState{ssLeft});
  Host->Release(Plot(), w / 2, h / 2);
  Host->Process();
  ASSERT_EQ(zooms, 1);
  EXPECT_FALSE(Plot()->FullSize());
  // 297 mm is the long side of the A4 sheet. The drag covers w/2 - w/3 = w/6 of the width, so the
  // part shown must be well under half the sheet.
  EXPECT_LT(Plot()->ZoomX2() - Plot()->ZoomX1(), 297 / 2.0);
  Run(100);
  DumpImage(Host->Image(), "hpgl_show-zoomed");
  ClickOn(Main()->ScreenBtn);
  EXPECT_TRUE(Plot()->FullSize());
}

TEST_F(HpglShowTest, CopyPrintsOnePageLandscapeAndBeeps) {
  Main();
  Run(100);
  LoadByButton(KORVAN_DEMO_PLOT);
  // The check after each print that portrait is back means something only if it was portrait
  // before.
  ASSERT_EQ(Printer()->Orientation(), poPortrait);
  for (TSpeedButton* b : {Main()->CopyBtn, Main()->ZoomBtn, Main()->PlotBtn}) {
    // A file per button, so that an existing PDF proves this button printed and not an earlier
    // one.
    const std::string pdf = Path(b->Name() + ".pdf");
    Printer()->SetOutputFileName(pdf);
    // The count adds up over the loop, hence the comparison with the value just before the click.
    const int beeps = Beeps(0xFFFF);
    ClickOn(b);
    EXPECT_TRUE(std::filesystem::exists(pdf)) << b->Name();
    EXPECT_EQ(Beeps(0xFFFF), beeps + 1) << b->Name();
    EXPECT_EQ(Printer()->Orientation(), poPortrait) << b->Name() << ": the orientation comes back";
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(Plot()->Cursor(), crDefault);
  }
  // 1:1 in printer pixels at the page's origin; Zoom fills the page.
  const TRect page(0, 0, 3300, 2550);
  // Unzoomed, the page size plays no part. Zoomed, the result is the page itself, without keeping
  // proportions: 640 by 480 is 1.33 to 1, the page about 1.29 to 1.
  EXPECT_EQ(TMainForm::CopyRect(false, 640, 480, page), TRect(0, 0, 640, 480));
  EXPECT_EQ(TMainForm::CopyRect(true, 640, 480, page), page);
}

TEST_F(HpglShowTest, SavedPictureLoadsBackAsTheScreen) {
  Main();
  Run(100);
  LoadByButton(KORVAN_DEMO_PLOT);
  Dialogs().QueueFileName(Path("plot.bmp"));
  ClickOn(Main()->SaveBtn);
  ASSERT_TRUE(std::filesystem::exists(Path("plot.bmp")));
  TBitmap back;
  back.LoadFromFile(Path("plot.bmp"));
  EXPECT_EQ(back.Width(), Plot()->Width());
  EXPECT_EQ(back.Height(), Plot()->Height());
  auto px = Host->Pixels(Plot());
  int same = 0, n = 0;
  // Samples every seventh pixel in both directions; n counts the samples, and all of them must
  // match.
  for (int y = 0; y < back.Height(); y += 7)
    for (int x = 0; x < back.Width(); x += 7, ++n) same += back.Canvas()->Pixels(x, y) == px(x, y);
  EXPECT_EQ(same, n);
  // Cancelled: no file.
  Dialogs().QueueFileName(std::nullopt);
  ClickOn(Main()->SaveBtn);
  // Counts the entries of the test folder: plot.bmp alone. Another file written by this test would
  // break the check.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir), std::filesystem::directory_iterator()), 1);
}

// Follows values from the plotter into the spinners and, after OK, back again.
TEST_F(HpglShowTest, SetupShowsThePensAndOkSetsThem) {
  Main();
  Plot()->Pen3Color = clRed;
  Plot()->Pen2Width = 0.5;
  // A width read as a single from a file is not 0.7 to the last bit.
  Plot()->Pen4Width = static_cast<float>(0.7);
  Plot()->SetNormBlatt(DIN_A3);
  TSetup* s = ShowSetup();
  EXPECT_EQ(s->Farbe[2]->PosColor(), clRed);
  EXPECT_EQ(s->Farbe[2]->ColTxtBack(), clRed);
  EXPECT_DOUBLE_EQ(s->Size[0]->PosFloat(), 0.2);
  EXPECT_DOUBLE_EQ(s->Size[1]->PosFloat(), 0.5);
  // The single 0.7 is about 0.699999988 as a double, off by some 1.2e-8, and still has to select
  // the 0.7 item.
  EXPECT_DOUBLE_EQ(s->Size[3]->PosFloat(), 0.7);
  EXPECT_EQ(s->Blatt->Position(), DIN_A3);
  // One step up from black is maroon in the colour list.
  SpinUp(s->Farbe[0]);
  EXPECT_EQ(s->Farbe[0]->PosColor(), clMaroon);
  EXPECT_EQ(s->Farbe[0]->ColTxtBack(), clMaroon) << "the spinner shows its colour";
  SpinUp(s->Size[5]);
  // One step up from A3 gives A4, as read back after OK.
  SpinUp(s->Blatt);
  DumpImage(SetupHost->Image(), "hpgl_show-setup");
  SetupClick(s->OKBtn);
  EXPECT_EQ(Plot()->Pen1Color, clMaroon);
  EXPECT_DOUBLE_EQ(Plot()->Pen6Width, 0.3);
  // OK writes the item's own number, so the rounding of the single is gone: 0.699999988 would fail
  // this comparison.
  EXPECT_DOUBLE_EQ(Plot()->Pen4Width, 0.7);
  EXPECT_EQ(Plot()->NormBlatt(), DIN_A4);
  EXPECT_FALSE(s->Visible());
}

// Spinner steps stay in the dialog until OK, so cancelling leaves pen 2 as it was.
TEST_F(HpglShowTest, SetupCancelKeepsThePens) {
  Main();
  TSetup* s = ShowSetup();
  SpinUp(s->Farbe[1]);
  SpinUp(s->Size[1]);
  SetupClick(s->CancelBtn);
  EXPECT_FALSE(s->Visible());
  EXPECT_EQ(Plot()->Pen2Color, clBlack);
  EXPECT_DOUBLE_EQ(Plot()->Pen2Width, 0.2);
  // The setup button shows the dialog modally (the fixture answers it).
  ClickOn(Main()->SetupBtn);
  // Searched for rather than taken by position, since the greeting is recorded in the same list.
  EXPECT_NE(std::find(Shown.begin(), Shown.end(), "Plot Setup"), Shown.end());
  EXPECT_EQ(demo::hpgl::Setup, s) << "closing hides it, not frees it";
}

TEST_F(HpglShowTest, NearestItemLiesWithinAMillionth) {
  TTextSpin spin(nullptr);
  TStringList items;
  for (const char* i : {"0.1 mm|0|0.1", "0.2 mm|0|0.2", "0.3 mm|0|0.3"}) items.Add(i);
  spin.SetPosText(&items);
  EXPECT_EQ(demo::hpgl::NearestFloatItem(&spin, 0.2), 1);
  // The single 0.3 is about 0.300000012, within the millionth of item 2.
  EXPECT_EQ(demo::hpgl::NearestFloatItem(&spin, static_cast<float>(0.3)), 2);
  // 0.25 lies 0.05 from two items. Despite the name, an item that is merely nearest does not
  // count, and the answer is -1.
  EXPECT_EQ(demo::hpgl::NearestFloatItem(&spin, 0.25), -1);
  EXPECT_EQ(demo::hpgl::NearestFloatItem(&spin, 0), -1);
}

}  // namespace
}  // namespace korvan::test
