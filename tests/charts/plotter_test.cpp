/*
 * Checks the way of a plot from HPGL text to screen, printer and form file. The splitter takes a
 * line apart one point at a time while the caller keeps the pen state between calls; the control
 * collects these points from a file into its list and draws them scaled to the chosen sheet. A
 * failed load must leave the previous list as it was. Zooming takes two steps: the mouse frame
 * stores a rectangle and raises an event, and the view changes when the application then asks for
 * it. Message boxes and beeps are recorded by scripted dialogs, so the tests can read them
 * afterwards.
 */
#include "charts/plotter.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/backend/backend.h"
#include "classlib/backend/dialogs.h"
#include "classlib/components/formfile.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/printers.h"
#include "tests/charts/charts_fixture.h"
#include "tests/charts/charts_testutil.h"

namespace korvan {
namespace {

using E = TPlotEntry;

// The points a text yields through the splitter, as the reader takes a line apart; "error"
// when a number is malformed.
struct Parsed {
  std::vector<E> points;
  // Points found before the malformed number stay in the list next to this flag.
  bool error = false;
};
// Pen, pen state and coordinates live outside the loop because a command can change them without
// yielding a point, and later commands build on them.
Parsed Split(std::string_view line) {
  Parsed r;
  int pen = 0, x = 0, y = 0;
  bool down = false;
  try {
    // The splitter cuts what it has used off the front of the line and returns false when the rest
    // holds no point, so the loop ends once the line is used up.
    while (!line.empty())
      if (splitHpgl(line, pen, down, x, y))
        r.points.push_back({down, static_cast<std::uint8_t>(pen), x, y});
  } catch (const EConvertError&) {
    r.error = true;
  }
  return r;
}

// Covers the rules of the command set: IN yields the origin with pen 0 lifted, SP without a number
// selects pen 0 and lifts the pen, and unknown or lower-case commands are skipped with their
// arguments. Blanks and signs around numbers are accepted.
TEST(HpglSplit, CommandLines) {
  struct Case {
    const char* line;
    std::vector<E> points;
    // Left out in the rows that parse. In the malformed rows the bad number comes before any
    // complete pair, so their list of points is empty.
    bool error = false;
  };
  // Coordinates are whole numbers in the range of int: both limits are accepted, while a fraction,
  // an empty place beside a comma, letters or an overflow raise an error. A single number without
  // a comma is dropped quietly instead.
  const Case cases[] = {
      {"IN;SP1;PU100,100;PD200,100;PD200,200;",
       {{false, 0, 0, 0}, {false, 1, 100, 100}, {true, 1, 200, 100}, {true, 1, 200, 200}}},
      {"PU;", {}},
      {"PD;PA5,6;", {{true, 0, 5, 6}}},  // the pen state changes without a point
      {"SP9;PU1,1;", {{false, 0, 1, 1}}},
      {"SP3;PD;PA1,1;SP;PA2,2;", {{true, 3, 1, 1}, {false, 0, 2, 2}}},
      {"CS1;LT2;PU1,1;", {{false, 0, 1, 1}}},
      {"pu1,1;", {}},
      {"  PU 10 , 20 ;", {{false, 0, 10, 20}}},
      {"PA-10,+20;", {{false, 0, -10, 20}}},
      // Several pairs in one command, and a line that ends without ";".
      {"PD1,2,3,4;", {{true, 0, 1, 2}, {true, 0, 3, 4}}},
      {"PU0,0;PD10,0,10,10,0,10,0,0;",
       {{false, 0, 0, 0}, {true, 0, 10, 0}, {true, 0, 10, 10}, {true, 0, 0, 10}, {true, 0, 0, 0}}},
      {"PD5,5", {{true, 0, 5, 5}}},
      {"PD5,5,", {{true, 0, 5, 5}}},
      {"PD5;PU1,1;", {{false, 0, 1, 1}}},  // a lone number is no pair
      {"IN", {{false, 0, 0, 0}}},
      {"SP", {}},
      {"PD1.5,2;", {}, true},
      {"PD1,2.5;", {}, true},
      {"PD1,;", {}, true},
      {"PD,1;", {}, true},
      {"PDx,1;", {}, true},
      {"PD99999999999,1;", {}, true},
      {"PD2147483647,-2147483648;", {{true, 0, 2147483647, -2147483647 - 1}}},
  };
  for (const Case& c : cases) {
    Parsed p = Split(c.line);
    EXPECT_EQ(p.error, c.error) << c.line;
    EXPECT_EQ(p.points, c.points) << c.line;
  }
}

// The second pair of a PD is read by a new call that finds no command letters, just ",3,4". It
// works because the pen state is still in the caller's variables, so the same ones must be passed
// each time.
TEST(HpglSplit, StopsAtEachPoint) {
  std::string_view line = "SP2;PD1,2,3,4;PU;";
  int pen = 0, x = 0, y = 0;
  bool down = false;
  ASSERT_TRUE(splitHpgl(line, pen, down, x, y));
  EXPECT_EQ(pen, 2);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(line, ",3,4;PU;");
  ASSERT_TRUE(splitHpgl(line, pen, down, x, y));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(line, "PU;");
  // PU carries no coordinates, so this call reports no point but still lifts the pen and uses up
  // the line.
  EXPECT_FALSE(splitHpgl(line, pen, down, x, y));
  EXPECT_FALSE(down);
  EXPECT_TRUE(line.empty());
}

// Sheets lie on their side, with the longer edge as x. The special size shares the dimensions of
// A0.
TEST(HpglSheets, SizesInMillimetres) {
  EXPECT_EQ(SheetSizeMM(DIN_A0), (TPoint{1189, 841}));
  EXPECT_EQ(SheetSizeMM(DIN_special), (TPoint{1189, 841}));
  EXPECT_EQ(SheetSizeMM(DIN_A3), (TPoint{420, 297}));
  EXPECT_EQ(SheetSizeMM(DIN_A4), (TPoint{297, 210}));
  EXPECT_EQ(SheetSizeMM(DIN_A6), (TPoint{148, 105}));
}

class PlotterTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    // mkdtemp writes the generated name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/korvan_plotter_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    FDir = tmpl;
  }
  void TearDown() override {
    // Undoes the set-up in reverse: the files go first, then the base fixture.
    std::filesystem::remove_all(FDir);
    ChartTest::TearDown();
  }
  // The line ends are part of the string passed in, so a test decides itself between carriage
  // return and line feed.
  std::string File(const std::string& name, const std::string& bytes) {
    std::string path = FDir + "/" + name;
    WriteBytes(path, bytes);
    return path;
  }
  // The form owns the plotter, so most tests don't delete it. Processing the messages lets it take
  // its place in the form before a test asks for sizes or pixels.
  TPlotter* Make() {
    auto* p = new TPlotter(Host.Form());
    p->SetParent(Host.Form());
    Host.Process();
    return p;
  }
  static TScriptedDialogs* Dialogs() { return ScriptedDialogs(); }

  // The plotter fills this form, so the pixel numbers in the tests below depend on 400 x 200.
  testing::FormHost Host{400, 200};
  std::string FDir;
};

// Later tests build on these values: at 40 steps per millimetre an A4 sheet measures 297 x 40 =
// 11880 by 210 x 40 = 8400 steps.
TEST_F(PlotterTest, Defaults) {
  TPlotter* p = Make();
  EXPECT_EQ(p->Align(), alClient);
  EXPECT_EQ(p->Width(), 400);
  EXPECT_EQ(p->Height(), 200);
  EXPECT_EQ(p->StepsMM(), 40);
  EXPECT_EQ(p->NormBlatt(), DIN_A4);
  EXPECT_EQ(p->ColDisplay(), TColor(0xE8FFFF));
  EXPECT_TRUE(p->FullSize());
  EXPECT_DOUBLE_EQ(p->Pen1Width, 0.2);
  EXPECT_DOUBLE_EQ(p->Pen2Width, 0);
  EXPECT_TRUE(p->PlotList().empty());
}

// The pen selected in the first line still holds in the following ones, so the state has to
// outlast a line. A blank line, or the empty one between a carriage return and a line feed, adds
// no point.
TEST_F(PlotterTest, LineEndsReadAlike) {
  TPlotter* p = Make();
  const std::vector<E> want = {
      {false, 0, 0, 0}, {false, 1, 100, 100}, {true, 1, 200, 100}, {true, 1, 200, 200}};
  const char* files[] = {
      "IN;SP1;PU100,100;\nPD200,100;\nPD200,200;\n",
      "IN;SP1;PU100,100;\r\nPD200,100;\r\n\r\nPD200,200;\r\n",
      "IN;SP1;PU100,100;\rPD200,100;\rPD200,200;",
      "IN;SP1;PU100,100\n\nPD200,100\nPD200,200",  // pairs ended by the line end only
      "IN;SP1;PU100,100;PD200,100,200,200;",
  };
  // The same plotter loads all the texts, so the comparison also shows that a load replaces the
  // list instead of adding to it.
  for (const char* text : files) {
    p->SetLoadHPGL(File("plot.plt", text));
    EXPECT_EQ(p->PlotList(), want) << text;
  }
  EXPECT_TRUE(Dialogs()->MessageDlgs().empty());
}

TEST_F(PlotterTest, MissingFileKeepsTheList) {
  TPlotter* p = Make();
  p->SetLoadHPGL(File("a.plt", "IN;PD10,10;"));
  ASSERT_EQ(p->PlotList().size(), 2u);
  // The language is a global shared with other tests, so it is put back after the loop.
  const bool wasEnglish = english;
  for (bool e : {true, false}) {
    english = e;
    p->SetLoadHPGL(FDir + "/sub/none.plt");
    ASSERT_FALSE(Dialogs()->MessageDlgs().empty());
    const auto& req = Dialogs()->MessageDlgs().back().Request;
    // The message names the file without its directory.
    EXPECT_EQ(req.Text, e ? "File : none.pltnot found" : "Datei : none.pltnicht gefunden");
    EXPECT_EQ(req.DlgType, mtError);
    EXPECT_EQ(req.Buttons, TMsgDlgButtons{mbAbort});
  }
  english = wasEnglish;
  // The property keeps the name that failed, while the list still holds the two points of the
  // earlier file: the origin from IN and (10, 10).
  EXPECT_EQ(p->LoadHPGL(), FDir + "/sub/none.plt");
  EXPECT_EQ(p->PlotList().size(), 2u);
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

// Two good lines come before the bad one, so their points must be gathered apart from the
// plotter's list and dropped on the error.
TEST_F(PlotterTest, MalformedNumberIsReportedAndChangesNothing) {
  TPlotter* p = Make();
  p->SetLoadHPGL(File("good.plt", "IN;PD10,10;"));
  // Counted before the failing load, since the exception leaves the reading loop early and must
  // not leave the file open.
  const int fds = OpenFdCount();
  const bool wasEnglish = english;
  english = true;
  p->SetLoadHPGL(File("bad.plt", "IN;PD1,1;\nPD2,2;\nPD3.5,3;\nPD4,4;\n"));
  english = wasEnglish;
  ASSERT_EQ(Dialogs()->MessageDlgs().size(), 1u);
  EXPECT_EQ(Dialogs()->MessageDlgs()[0].Request.Text, "File : bad.plt line 3: malformed number");
  EXPECT_EQ(Dialogs()->MessageDlgs()[0].Request.DlgType, mtError);
  EXPECT_EQ(p->PlotList(), (std::vector<E>{{false, 0, 0, 0}, {true, 0, 10, 10}}));
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(OpenFdCount(), fds) << "the file is closed";
}

// In the designer the file name is just stored. A missing file therefore brings no message there.
TEST_F(PlotterTest, NotReadAtDesignTime) {
  TPlotter* p = Make();
  p->SetDesigning(true);
  p->SetLoadHPGL(File("a.plt", "IN;"));
  EXPECT_EQ(p->LoadHPGL(), FDir + "/a.plt");
  EXPECT_TRUE(p->PlotList().empty());
  p->SetLoadHPGL(FDir + "/none.plt");
  EXPECT_TRUE(Dialogs()->MessageDlgs().empty());
}

TEST_F(PlotterTest, StepsPerMillimetreAtLeastOne) {
  TPlotter* p = Make();
  for (int v : {0, -5}) {
    p->SetStepsMM(v);
    EXPECT_EQ(p->StepsMM(), 1);
  }
  // At one step per millimetre the line runs to (100, 50) mm, which still lies on the sheet.
  p->SetLoadHPGL(File("a.plt", "IN;SP1;PD100,50;"));
  Host.Process();  // draws without dividing by zero
  p->SetStepsMM(25);
  EXPECT_EQ(p->StepsMM(), 25);
}

// The way out of full size is SetZoomDim, not the property. Choosing another sheet also returns to
// the full view, since a zoom rectangle belongs to the sheet it was made on.
TEST_F(PlotterTest, FullSizeOnlyBecomesTrue) {
  TPlotter* p = Make();
  p->SetFullSize(false);
  EXPECT_TRUE(p->FullSize());
  p->SetZoomDim();
  EXPECT_FALSE(p->FullSize());
  p->SetFullSize(false);
  EXPECT_TRUE(p->FullSize()) << "the value written is not looked at";
  p->SetZoomDim();
  p->SetNormBlatt(DIN_A3);
  EXPECT_TRUE(p->FullSize());
}

// One scale serves both axes. 210 mm fill the 200 rows, so 400 columns hold 420 mm; the surplus of
// 123 mm is split into 61.5 mm on either side, giving x from -61.5 to 358.5.
TEST_F(PlotterTest, SheetFitsTheViewWithItsAspect) {
  TPlotter* p = Make();
  int px, py;
  // View 400 x 200: the x span widens to 420 mm around the sheet's centre.
  p->ScalePnt(0, 0, px, py);
  EXPECT_EQ(px, 58);
  EXPECT_EQ(py, 200);
  p->ScalePnt(297, 210, px, py);
  EXPECT_EQ(px, 341);
  EXPECT_EQ(py, 0);
  double x, y;
  p->PntToScale(341, 0, x, y);
  // A column is worth 1.05 mm, so rounding to a pixel costs up to about half a millimetre. Row 0
  // is the exact top of the view, which is why y needs no tolerance.
  EXPECT_NEAR(x, 297, 0.6);
  EXPECT_DOUBLE_EQ(y, 210);
  EXPECT_DOUBLE_EQ(p->ZoomX1(), -61.5);
  EXPECT_DOUBLE_EQ(p->ZoomX2(), 358.5);
  // A tall view widens the y span instead.
  p->SetAlign(alNone);
  // The alignment has to be off by now, or the form would stretch the plotter back to its own
  // size.
  p->SetBounds(0, 0, 101, 200);
  Host.Process();
  // The y span grows to about 588 mm, which leaves 189 mm above the sheet; at 200 / 588 rows per
  // millimetre that is 64 rows.
  p->ScalePnt(0, 210, px, py);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 64);  // the y span widens to 210 x 1.414 / 0.505 mm
  EXPECT_DOUBLE_EQ(p->ZoomX1(), 0);
  EXPECT_DOUBLE_EQ(p->ZoomX2(), 297);
}

// At 40 steps per millimetre the two horizontal lines run from x = 100 to 200 mm, at y = 100 with
// pen 1 and y = 150 with pen 2. The samples are taken at their middle, x = 150.
TEST_F(PlotterTest, DrawsThePensAtTheirPlaces) {
  TPlotter* p = Make();
  p->Pen1Color = clRed;
  p->Pen2Color = clBlue;
  p->Pen2Width = 2;  // about 2 pixels here
  int refreshes = 0;
  p->onRefresh = [&](TObject*) { ++refreshes; };
  // The upper right corner of the sheet is (11880, 8400) steps.
  p->SetLoadHPGL(File("a.plt",
                      "IN;SP1;PU4000,4000;PD8000,4000;SP2;PU4000,6000;PD8000,6000;"
                      "SP1;PU11880,8400;PD11880,8000;"));
  p->Invalidate();
  Host.Process();
  // How many paints happen isn't fixed, so at least one is asked for.
  EXPECT_GE(refreshes, 1);
  int x1, y1, x2, y2;
  p->ScalePnt(150, 100, x1, y1);
  p->ScalePnt(150, 150, x2, y2);
  EXPECT_TRUE(testing::PixelIs(Host, p, x1, y1, clRed));
  // A pen of 0.2 mm is thinner than a pixel here and still gives a line, but one row only.
  EXPECT_TRUE(testing::PixelIs(Host, p, x1, y1 - 1, TColor(0xE8FFFF)));
  EXPECT_TRUE(testing::PixelIs(Host, p, x2, y2, clBlue));
  EXPECT_TRUE(testing::PixelIs(Host, p, x2, y2 + 2, TColor(0xE8FFFF)));
  int cx, cy;
  p->ScalePnt(297, 205, cx, cy);
  EXPECT_EQ(Pixel(p, cx, cy), clRed) << "the corner segment lies at the sheet's right edge";
  // The sheet begins at column 58, so column 20 lies in the margin, which has the display colour
  // too.
  EXPECT_EQ(Pixel(p, 20, 100), TColor(0xE8FFFF)) << "outside the sheet";
  testing::DumpImage(p->Surface(), "plot");
}

// A repaint after a change of the list, the steps per millimetre or a pen's width shows the
// same picture as a plotter that starts out so.
TEST_F(PlotterTest, RepaintsFollowTheListTheStepsAndThePens) {
  const std::string a = File("a.plt", "IN;SP1;PU400,400;PD8000,4000,9000,7000;SP2;PD1000,7000;");
  const std::string b = File("b.plt", "IN;SP2;PU4000,400;PD400,8000;PU100,100;PD11000,300;");
  struct Step {
    const char* What;
    std::function<void(TPlotter*)> Change;
  };
  const Step steps[] = {
      {"another list", [&](TPlotter* p) { p->SetLoadHPGL(b); }},
      {"steps per millimetre", [](TPlotter* p) { p->SetStepsMM(20); }},
      {"pen width", [](TPlotter* p) { p->Pen2Width = 3; }},
      {"list emptied", [](TPlotter* p) { p->FreePlotList(); }},
  };
  TPlotter* p = Make();
  p->SetLoadHPGL(a);
  p->Invalidate();
  Host.Process();
  // The changes pile up on the first plotter, so the new one has to repeat all of them so far to
  // be comparable.
  std::vector<std::function<void(TPlotter*)>> done;
  for (const Step& s : steps) {
    s.Change(p);
    done.push_back(s.Change);
    // The pen width is assigned directly, so the test asks for the repaint itself.
    p->Invalidate();
    Host.Process();
    TPlotter* fresh = Make();
    fresh->SetLoadHPGL(a);
    for (auto& d : done) d(fresh);
    fresh->Invalidate();
    Host.Process();
    testing::PixelGrid got(p->Surface()), want(fresh->Surface());
    int differ = 0;
    for (int y = 0; y < want.Height(); ++y)
      for (int x = 0; x < want.Width(); ++x) differ += got(x, y) != want(x, y);
    EXPECT_EQ(differ, 0) << s.What;
    // Removes the comparison plotter before the next round, as both are children of the same form.
    delete fresh;
  }
}

// While the frame is dragged, the ordinary mouse handlers stay silent and the zoom event comes
// once, at the release. A press whose shift state differs from ZoomMouse goes to those handlers
// instead.
TEST_F(PlotterTest, ZoomFrameSetsTheZoomRectangle) {
  TPlotter* p = Make();
  p->ZoomEnable = true;
  p->ZoomMouse = TShiftState{ssLeft};
  std::vector<std::string> events;
  p->onZoomSet = [&](TObject*) { events.push_back("zoom"); };
  p->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("down"); };
  p->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int, int) { events.push_back("up"); };
  p->SetLoadHPGL(File("a.plt", "IN;SP1;PU0,0;PD11880,8400;"));
  p->Invalidate();
  Host.Process();
  // This pixel lies on the frame's top edge, halfway between columns 100 and 200.
  const TColor before = Pixel(p, 150, 60);
  Host.Press(p, 100, 60);
  Host.Move(p, 200, 140);
  Host.Process();
  EXPECT_NE(Pixel(p, 150, 60), before) << "the frame is drawn in XOR";
  Host.Release(p, 200, 140);
  Host.Process();
  EXPECT_EQ(Pixel(p, 150, 60), before) << "and erased again";
  ASSERT_EQ(events, std::vector<std::string>{"zoom"});
  double x1, y1, x2, y2;
  // Rows grow downwards but y grows upwards, so the rectangle's first corner is the lower left of
  // the frame, at row 140.
  p->PntToScale(100, 140, x1, y1);
  p->PntToScale(200, 60, x2, y2);
  EXPECT_DOUBLE_EQ(p->ZoomX1(), x1);
  EXPECT_DOUBLE_EQ(p->ZoomY1(), y1);
  EXPECT_DOUBLE_EQ(p->ZoomX2(), x2);
  EXPECT_DOUBLE_EQ(p->ZoomY2(), y2);
  EXPECT_TRUE(p->FullSize()) << "the view waits for the application";
  p->SetZoomDim();
  p->Invalidate();
  Host.Process();
  EXPECT_FALSE(p->FullSize());
  // The 100 x 80 pixel frame fills the 200 pixel height; x widens around its centre.
  int px, py;
  p->ScalePnt((x1 + x2) / 2, y2, px, py);
  // 80 rows become 200, so the 400 columns show what 160 did before. The extra 60 are shared
  // between the two sides, and the frame's middle ends up at column 200.
  EXPECT_NEAR(px, 200, 1);
  EXPECT_EQ(py, 0);
  p->ScalePnt((x1 + x2) / 2, y1, px, py);
  EXPECT_EQ(py, 200);
  testing::DumpImage(p->Surface(), "zoomed");

  // A frame without width, and presses with another shift state.
  Host.Press(p, 50, 50);
  Host.Move(p, 50, 120);
  Host.Release(p, 50, 120);
  // A frame of zero width would give an empty x range, so it is dropped and the list of events
  // stays as it was.
  EXPECT_EQ(events, std::vector<std::string>{"zoom"});
  Host.Press(p, 50, 50, mbLeft, TShiftState{ssShift});
  Host.Release(p, 60, 60, mbLeft, TShiftState{ssShift});
  EXPECT_EQ(events, (std::vector<std::string>{"zoom", "down", "up"}));
}

TEST_F(PlotterTest, PrintsToPdfAndRestoresTheOrientation) {
  auto* printer = new TPrinter;
  const std::string pdf = FDir + "/plot.pdf";
  printer->SetOutputFileName(pdf);
  // SetPrinter hands back the previous printer, which is kept here until the end of the test.
  std::unique_ptr<TPrinter> old(SetPrinter(printer));
  TPlotter* p = Make();
  p->PrintAll();  // an empty list prints nothing
  EXPECT_FALSE(std::filesystem::exists(pdf));
  p->SetNormBlatt(DIN_A0);
  // 1189 x 40 = 47560 and 841 x 40 = 33640, so the line runs round the border of the A0 sheet.
  p->SetLoadHPGL(File("a.plt", "IN;SP1;PD47560,0,47560,33640,0,33640,0,0;"));
  p->PrintAll();
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
  // The printer is shared by the whole application, so a landscape sheet must not leave its
  // orientation changed.
  EXPECT_EQ(printer->Orientation(), poPortrait);
  EXPECT_FALSE(printer->Printing());
  ASSERT_FALSE(Dialogs()->Beeps().empty());
  EXPECT_EQ(Dialogs()->Beeps().back(), 0xFFFFu);
  // Puts the previous printer back and gives up its ownership, then deletes the one returned,
  // which is the test's own.
  delete SetPrinter(old.release());
}

TEST_F(PlotterTest, HardCopyIsThePicture) {
  TPlotter* p = Make();
  TBitmap* b = p->FHardCopy();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Width(), 400);
  EXPECT_EQ(b->Height(), 200);
  // Column 10 is left of the sheet, so the display colour is expected there.
  EXPECT_EQ(ColorToRGB(b->Canvas()->Pixels(10, 100)), TColor(0xE8FFFF));
  p->FClearBmp();
}

// The values differ from the defaults, so a property that isn't written or read back shows up as
// its default.
TEST_F(PlotterTest, FormFileRoundTrip) {
  TPlotter p(nullptr);
  p.SetName("Plot1");
  p.SetStepsMM(20);
  p.SetNormBlatt(DIN_A3);
  p.SetColDisplay(clWhite);
  p.Pen3Color = clGreen;
  p.Pen3Width = 0.5;
  p.ZoomEnable = true;
  p.ZoomMouse = TShiftState{ssLeft, ssCtrl};
  std::string text = WriteComponentToText(&p);
  // Members of a set are written in the order of their enumeration, not in the order in which they
  // were given.
  EXPECT_NE(text.find("ZoomMouse = [ssCtrl, ssLeft]"), std::string::npos) << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TPlotter*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->StepsMM(), 20);
  EXPECT_EQ(r->NormBlatt(), DIN_A3);
  EXPECT_EQ(r->ColDisplay(), clWhite);
  EXPECT_EQ(r->Pen3Color, clGreen);
  EXPECT_DOUBLE_EQ(r->Pen3Width, 0.5);
  EXPECT_TRUE(r->ZoomEnable);
  EXPECT_EQ(r->ZoomMouse, (TShiftState{ssLeft, ssCtrl}));
  // Writing the copy again must give the same text, which also covers written properties that
  // aren't compared one by one above.
  EXPECT_EQ(WriteComponentToText(r), text);
}

}  // namespace
}  // namespace korvan
