// shaper_show loaded headless from its form resources: the stored settings, the greeting and
// farewell, the channel, point-count, curve-type, mouse and axis controls through injected
// input, the info window over channel 3's curve on the manual clock, save and load of curve
// files and bitmaps with the spinners after a load, and the prints.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "classlib/controls/printers.h"
#include "classlib/rtl/sysutils.h"
#include "demos/shaper_show/curvmain.h"
#include "tests/demos/demo_fixture.h"

namespace korvan::test {
namespace {

using demo::TcurvForm;
using korvan::testing::DumpImage;

// Each helper goes through Main(), so a test always works on the live form and not on a copy of
// its controls. Tests that inject input call Started() first, because the greeting must be
// answered before clicks and mouse rests mean anything.
class ShaperShowTest : public DemoProgramTest<TcurvForm> {
 protected:
  TcurvForm* Main() {
    return Opened(demo::curvForm);
  }
  TCurveSynth* Synth() { return Main()->CurveSynth; }
  TCustomBitWin* Win() { return Main()->BitWin->Window(); }
  // The main window up, the greeting answered, the info window watching.
  void Started() {
    // Called only for its effect of bringing up the form. The first paint, during the Run that
    // follows, shows the greeting, which is why Shown holds one entry afterwards.
    Main();
    Run(200);
    // An ASSERT macro returns from the function it stands in, so this helper has to stay void, and
    // a failure here ends Started() but not the test that called it.
    ASSERT_EQ(Shown.size(), 1u);
    ASSERT_FALSE(demo::AboutBox->Visible());
    ASSERT_TRUE(Win()->EventsTaken());
  }
  // The arrow's rectangle comes from the spinner itself, so a changed layout does not break the
  // click. Two pixels in from the corner keeps the hit clear of the border.
  void SpinUp(TTextSpin* S) { ClickOn(S, S->UpRect().Left + 2, S->UpRect().Top + 2); }
  void SpinDown(TTextSpin* S) { ClickOn(S, S->DownRect().Left + 2, S->DownRect().Top + 2); }
  void Idle() {
    bool done = true;
    // The info window makes its decisions in idle time, so the tests drive the handler by hand.
    // The value left in done is not read.
    Application->OnIdle(Application, done);
  }
  // Rests the mouse at a pixel of the synthesiser until the info window has decided.
  void RestAt(TPoint P) {
    Host->Move(Synth(), P.x, P.y);
    Idle();  // moved
    Idle();  // rests: the delay starts
    // The delay is the window's own, not the component's, which is 0 in this form: with that value
    // the clock would stand still and the last idle pass would find nothing elapsed.
    AdvanceTime(Win()->ShowDelay());
    Host->Process();
    Idle();  // elapsed
  }
  // Gives client coordinates of the synthesiser, rounded to whole pixels. A value sent through
  // here and back through PointToScale() returns only nearly the same, hence the tolerances in the
  // tests.
  TPoint PixelOf(double X, double Y) {
    TPoint p;
    Synth()->ScalePnt(X, Y, p.x, p.y);
    return p;
  }
  // How many times the info window asked the program.
  void CountAsks() {
    // The count is shared between the handler and the fixture, so it lives as long as either of
    // them holds it.
    auto asks = std::make_shared<int>(0);
    // The program's own handler must be kept before OnShow is replaced. The wrapper calls it with
    // the same references, so position, text and the show decision stay the program's.
    const TBitWinEvent shown = Main()->BitWin->OnShow;
    Main()->BitWin->OnShow = [asks, shown](TObject* s, TPoint& p, std::string& i, bool& show) {
      ++*asks;
      shown(s, p, i, show);
    };
    Asks = asks;
  }
  // Without a call to CountAsks() there is no counter and the answer is 0.
  int Asked() const { return Asks ? *Asks : 0; }
  // Pixels of a colour in the plot area.
  int Count(TColor C) {
    // The picture is fetched once for the whole count. Only exact colour matches count, and Right
    // and Bottom lie just outside the plot area, so both loops stop before them.
    auto px = Host->Pixels(Synth());
    const TRect d = Synth()->GetDispRect();
    int n = 0;
    for (int y = d.Top; y < d.Bottom; ++y)
      for (int x = d.Left; x < d.Right; ++x) n += px(x, y) == C;
    return n;
  }
  // Null until CountAsks() has run.
  std::shared_ptr<int> Asks;
};

TEST_F(ShaperShowTest, FormHoldsTheSynthesiserSettings) {
  TCurveSynth* s = Synth();
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan CurveSynth-Demo  [ ]");
  EXPECT_EQ(Main()->LastFileName(), "");
  EXPECT_EQ(Main()->WindowState(), wsNormal);
  EXPECT_EQ(s->Align(), alClient);
  EXPECT_EQ(Main()->ControlPanel->Align(), alRight);
  EXPECT_EQ(s->Caption(), "Curve Synth");
  EXPECT_EQ(s->MouseFunct(), TCurveSynth::none);
  EXPECT_TRUE(s->PositionShow());
  EXPECT_DOUBLE_EQ(s->LinEndX(), 200);
  EXPECT_DOUBLE_EQ(s->LinEndY(), 100);
  EXPECT_EQ(s->UnitNameX(), "Hz");
  EXPECT_EQ(s->UnitNameY(), "Volt");
  const TCurveTyp types[] = {ipLinear, ipBezier, ipSpline, ipBezier};
  const char* typeTexts[] = {"Linear", "Bezier", "Spline", "Bezier"};
  const TColor cols[] = {clRed, clBlue, clFuchsia, clGreen};
  for (int ch = 1; ch <= 4; ++ch) {
    // The synthesiser numbers its channels from 1, the form's control arrays from 0. Channel 3 is
    // therefore VisBtn[2], cols[2] and types[2] throughout these tests.
    const int i = ch - 1;
    EXPECT_EQ(s->ChanCurvTyp(ch), types[i]) << ch;
    EXPECT_EQ(s->ChanCurvPts(ch), 4) << ch;
    EXPECT_EQ(s->ChanName(ch), "Chan " + std::to_string(ch));
    EXPECT_EQ(s->ChanCol(ch), cols[i]) << ch;
    EXPECT_TRUE(s->ChanVis(ch)) << ch;
    EXPECT_FALSE(s->ChanX_Succ(ch)) << ch;
    ASSERT_NE(Main()->VisBtn[i], nullptr) << ch;
    ASSERT_NE(Main()->SuccBtn[i], nullptr) << ch;
    EXPECT_TRUE(Main()->VisBtn[i]->Down()) << ch;
    EXPECT_EQ(Main()->VisBtn[i]->Caption(), "vis");
    EXPECT_FALSE(Main()->SuccBtn[i]->Down()) << ch;
    EXPECT_EQ(Main()->SuccBtn[i]->Caption(), "succ");
    TTextSpin* pts = Main()->PointSel[i];
    ASSERT_NE(pts, nullptr) << ch;
    // One entry for each count from 4 to 30, so 30 - 4 + 1 = 27, and the last index is 26. In an
    // entry such as "30 pts|30" the part before the bar is what PosString() gives and the part
    // after it what PosInteger() gives.
    EXPECT_EQ(pts->PosText()->Count(), 27) << ch;
    EXPECT_EQ(pts->PosString(), "4 pts");
    EXPECT_EQ(pts->PosInteger(), 4);
    EXPECT_EQ(pts->PosText()->Strings(26), "30 pts|30");
    ASSERT_NE(Main()->cTyp[i], nullptr) << ch;
    EXPECT_EQ(Main()->cTyp[i]->PosText()->Count(), 3);
    EXPECT_EQ(Main()->cTyp[i]->PosString(), typeTexts[i]) << ch;
  }
  EXPECT_EQ(Main()->MouseSel->PosText()->Count(), 3);
  EXPECT_EQ(Main()->MouseSel->PosString(), "none");
  EXPECT_EQ(Main()->xBtn->Caption(), "x-Lin");
  EXPECT_EQ(Main()->xBtn->Caption1(), "x-Log");
  EXPECT_EQ(Main()->yBtn->Caption(), "y-Lin");
  EXPECT_EQ(Main()->yBtn->Caption1(), "y-Log");
  EXPECT_EQ(Main()->Print11Btn->Caption(), "1:1");
  EXPECT_EQ(Main()->PrintFullBtn->Caption(), "full");
  // The casts give the braced list a single element type, whatever button classes the form
  // declares.
  for (TControl* c : {static_cast<TControl*>(Main()->SaveBtn), static_cast<TControl*>(Main()->LoadBtn),
                      static_cast<TControl*>(Main()->HelpBtn)})
    EXPECT_NE(c, nullptr);
  EXPECT_TRUE(Main()->CloseBtn->Down());
  EXPECT_TRUE(Main()->CloseBtn->LedOn());
  EXPECT_EQ(std::string(Main()->CloseBtn->Caption()), "OFF");
  EXPECT_EQ(std::string(Main()->CloseBtn->Caption1()), "ON");
  EXPECT_EQ(Main()->SaveDialog1->Filter(), "CurveSynths|*.cvs|Bitmap|*.bmp|alle|*.*");
  EXPECT_EQ(Main()->OpenDialog1->Filter(), "CurvSynths|*.cvs|alle|*.*");
  // The info window watches the synthesiser, with its own minimum delay.
  TBitWin* b = Main()->BitWin;
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Parent(), s);
  EXPECT_EQ(b->ShowDelay(), 0);
  // The component keeps 0 while the window works with 60, so code that waits for the window has to
  // ask the window.
  EXPECT_EQ(Win()->ShowDelay(), 60);
  EXPECT_EQ(b->OriginHor(), bwhLeft);
  EXPECT_EQ(b->OriginVert(), bwvBottom);
  EXPECT_EQ(b->Info(), "Hallo");
  EXPECT_EQ(Win()->Watched(), s);
}

// Shown grows by one for each dialog, so the sizes 1, 2 and 3 stand for greeting, help and
// farewell in that order.
TEST_F(ShaperShowTest, AboutBoxGreetsAtTheFirstPaintAndCloseSaysFarewell) {
  Main();
  Run(200);
  ASSERT_EQ(Shown.size(), 1u);
  EXPECT_EQ(Shown[0], "Infos");
  // Forces a second paint. Without it the unchanged size of Shown would prove nothing.
  Main()->Invalidate();
  Run(200);
  EXPECT_EQ(Shown.size(), 1u) << "only the first paint greets";
  ClickOn(Main()->HelpBtn);
  EXPECT_EQ(Shown.size(), 2u);
  ClickOn(Main()->CloseBtn, 20, 20);
  EXPECT_EQ(Shown.size(), 3u);
  // The form is hidden by now but must still exist, as its button is read after the close.
  EXPECT_FALSE(Main()->CloseBtn->Down());
  EXPECT_FALSE(Main()->CloseBtn->LedOn());
  EXPECT_FALSE(Main()->Visible());
}

TEST_F(ShaperShowTest, VisAndSuccButtonsWriteTheirChannel) {
  Started();
  DumpImage(Host->Image(), "shaper_show-main");
  // The baseline for both later counts. With 500 pixels here, the hidden curve must leave fewer
  // than 50 and the restored one more than 450, so a few stray pixels do not decide the test.
  const int fuchsia = Count(clFuchsia);
  ASSERT_GT(fuchsia, 100) << "channel 3's curve is drawn";
  ClickOn(Main()->VisBtn[2]);
  EXPECT_FALSE(Synth()->Chan3Vis());
  EXPECT_TRUE(Synth()->Chan2Vis());
  EXPECT_LT(Count(clFuchsia), fuchsia / 10) << "the hidden curve is gone";
  ClickOn(Main()->VisBtn[2]);
  EXPECT_TRUE(Synth()->Chan3Vis());
  EXPECT_GT(Count(clFuchsia), fuchsia * 9 / 10);
  // Channel 4's points out of order: succ sorts them, a second press lets them be.
  ASSERT_TRUE(Synth()->SetCh4Buff(2, 5, 50));
  ClickOn(Main()->SuccBtn[3]);
  EXPECT_TRUE(Synth()->Chan4X_Succ());
  EXPECT_FALSE(Synth()->Chan1X_Succ());
  double x1, y1, x2, y2;
  // After the sort an index means a place in the order, not the point once written there. The test
  // therefore compares neighbours and does not look for x = 5 at index 2.
  ASSERT_TRUE(Synth()->GetCh4Buff(1, x1, y1));
  ASSERT_TRUE(Synth()->GetCh4Buff(2, x2, y2));
  EXPECT_GT(x2, x1);
  ClickOn(Main()->SuccBtn[3]);
  EXPECT_FALSE(Synth()->Chan4X_Succ());
  // The same write as before, now with succ off: x stays at 5, which shows that nothing sorts the
  // points any more.
  ASSERT_TRUE(Synth()->SetCh4Buff(2, 5, 50));
  ASSERT_TRUE(Synth()->GetCh4Buff(2, x2, y2));
  EXPECT_DOUBLE_EQ(x2, 5);
}

TEST_F(ShaperShowTest, PointSpinnersSetTheCountsAtEachStep) {
  Started();
  SpinUp(Main()->PointSel[1]);
  EXPECT_EQ(Synth()->Chan2CurvPts(), 5);
  SpinUp(Main()->PointSel[1]);
  EXPECT_EQ(Synth()->Chan2CurvPts(), 6);
  // The neighbouring channel keeps its count, so the spinner wrote to its own channel only.
  EXPECT_EQ(Synth()->Chan1CurvPts(), 4);
  // Below "4 pts" the list wraps to "30 pts".
  SpinDown(Main()->PointSel[0]);
  EXPECT_EQ(Main()->PointSel[0]->PosString(), "30 pts");
  EXPECT_EQ(Synth()->Chan1CurvPts(), 30);
  // Held, the spinner repeats and each step writes at once.
  TTextSpin* p4 = Main()->PointSel[3];
  // Puts a second between this press and the clicks before it.
  AdvanceTime(1000);
  // Press and release are separate here, because a full click would not show whether the count is
  // written before the button comes up.
  Host->Press(p4, p4->UpRect().Left + 2, p4->UpRect().Top + 2);
  Host->Process();
  EXPECT_EQ(Synth()->Chan4CurvPts(), 5) << "written while the button is still down";
  Run(700, 10);
  Host->Release(p4, p4->UpRect().Left + 2, p4->UpRect().Top + 2);
  Host->Process();
  // How many repeats fit into the hold is left open. The test asks only for more than the first
  // step, and that synthesiser and spinner agree.
  EXPECT_GT(Synth()->Chan4CurvPts(), 5);
  EXPECT_EQ(Synth()->Chan4CurvPts(), p4->PosInteger());
  DumpImage(Host->Image(), "shaper_show-points");
}

TEST_F(ShaperShowTest, CurveTypeSpinnersMapLinearBezierSpline) {
  Started();
  // The cases run in order on one form and build on each other. The list is Linear, Bezier, Spline
  // and wraps: channel 1 goes up through all three back to Linear, channel 3 goes down from Spline
  // to Bezier to Linear, while channels 2 and 4 both start at Bezier and part.
  struct Case {
    int Ch;
    bool Up;
    TCurveTyp Want;
  } cases[] = {
      {1, true, ipBezier},  {1, true, ipSpline},   {1, true, ipLinear},  // and round again
      {3, false, ipBezier}, {3, false, ipLinear},  {2, true, ipSpline},
      {4, false, ipLinear},
  };
  for (const Case& c : cases) {
    TTextSpin* spin = Main()->cTyp[c.Ch - 1];
    if (c.Up) SpinUp(spin);
    else SpinDown(spin);
    EXPECT_EQ(Synth()->ChanCurvTyp(c.Ch), c.Want) << c.Ch << " at " << spin->PosString();
  }
  // The per-channel getters must agree with ChanCurvTyp(), which the loop used.
  EXPECT_EQ(Synth()->Chan1CurvTyp(), ipLinear);
  EXPECT_EQ(Synth()->Chan2CurvTyp(), ipSpline);
}

TEST_F(ShaperShowTest, MouseSpinnerSetsTheMouseFunctionAndMoveDragsPoints) {
  Started();
  TTextSpin* m = Main()->MouseSel;
  SpinUp(m);
  EXPECT_EQ(Synth()->MouseFunct(), TCurveSynth::mfDragPts);
  // "move": channel 1's first point follows a left drag.
  double x0, y0;
  ASSERT_TRUE(Synth()->GetCh1Buff(1, x0, y0));
  // Both pixels are worked out before the drag, since the target depends on the point's old
  // position and the scales in force then.
  const TPoint from = PixelOf(x0, y0), to = PixelOf(x0 + 20, y0 + 30);
  AdvanceTime(1000);
  Host->Press(Synth(), from.x, from.y);
  // The shift state has to carry the left button, or the move would not count as part of a drag.
  Host->Move(Synth(), to.x, to.y, TShiftState{ssLeft});
  Host->Release(Synth(), to.x, to.y);
  Host->Process();
  double x1, y1;
  ASSERT_TRUE(Synth()->GetCh1Buff(1, x1, y1));
  // The drag travels in whole pixels, so the point lands near the target value and not exactly on
  // it.
  EXPECT_NEAR(x1, x0 + 20, 1.0);
  EXPECT_NEAR(y1, y0 + 30, 1.0);
  SpinUp(m);
  EXPECT_EQ(Synth()->MouseFunct(), TCurveSynth::mfMeas);
  EXPECT_TRUE(Synth()->MeasEnable());
  SpinUp(m);
  EXPECT_EQ(Synth()->MouseFunct(), TCurveSynth::none) << "the list wraps round";
  EXPECT_FALSE(Synth()->MeasEnable());
  // Down from the first entry wraps to the last, so one step reaches measuring without passing
  // through the drag function.
  SpinDown(m);
  EXPECT_EQ(Synth()->MouseFunct(), TCurveSynth::mfMeas);
}

TEST_F(ShaperShowTest, AxisButtonsSwitchLogarithmicScales) {
  Started();
  ClickOn(Main()->xBtn);
  EXPECT_TRUE(Synth()->NonLinearX());
  // Each button must change its own axis alone. The second is pressed only after this check, so
  // that the picture below has both scales logarithmic.
  EXPECT_FALSE(Synth()->NonLinearY());
  ClickOn(Main()->yBtn);
  EXPECT_TRUE(Synth()->NonLinearY());
  Run(100);
  DumpImage(Host->Image(), "shaper_show-loglog");
  ClickOn(Main()->xBtn);
  EXPECT_FALSE(Synth()->NonLinearX());
  ClickOn(Main()->yBtn);
  EXPECT_FALSE(Synth()->NonLinearY());
}

TEST_F(ShaperShowTest, InfoTextIsFixedPointWithFourDigitsAndTwoDecimals) {
  // Rounding to four significant digits comes first, then two decimals are written: 123.456
  // becomes 123.5 and prints as 123.50, and 99.999 becomes 100.0 and prints as 100.00. The ^M is
  // two plain characters at this stage.
  struct Case {
    double X, Y;
    const char* Want;
  } cases[] = {
      {150, 0.5, "x: 150.00^My: 0.50"},
      {99.999, 123.456, "x: 100.00^My: 123.50"},  // four digits, then two decimals
      {0, -12.345, "x: 0.00^My: -12.35"},
  };
  // InfoText() is static and needs no form, so this test does without Started().
  for (const Case& c : cases) EXPECT_EQ(TcurvForm::InfoText(c.X, c.Y), c.Want);
}

TEST_F(ShaperShowTest, RestingOnChannelThreeShowsItsValueAtTheCurve) {
  Started();
  CountAsks();
  const TRect d = Synth()->GetDispRect();
  // Only x is chosen to meet the curve. The height is the middle of the plot, so a window placed
  // at the mouse can be told from one placed at the curve.
  const TPoint mouse{PixelOf(75, 0).x, (d.Top + d.Bottom) / 2};
  RestAt(mouse);
  ASSERT_EQ(Asked(), 1);
  ASSERT_TRUE(Win()->Visible());
  // The value of channel 3's curve at the mouse's x.
  double x = 0, y = 0, value = 0;
  // The pixel was rounded, so x is read back from it instead of taken as 75. The text and position
  // checks below need the value that belongs to the pixel.
  Synth()->PointToScale(mouse.x, mouse.y, x, y);
  EXPECT_NEAR(x, 75, 0.5);
  ASSERT_TRUE(Synth()->GetCh3ValueY(x, value));
  EXPECT_GT(value, 40);
  EXPECT_LT(value, 100);
  // The window holds a real line break where InfoText() wrote ^M.
  EXPECT_EQ(Win()->Info(), "x: " + FloatToStrF(x, ffFixed, 4, 2) + "\r\ny: " + FloatToStrF(value, ffFixed, 4, 2));
  // Its bottom-left corner sits on the curve point, not at the mouse.
  const TPoint at = PixelOf(x, value);
  const TPoint screen = Synth()->ClientToScreen(at);
  EXPECT_EQ(Win()->Left(), screen.x);
  // The window grows upwards from the curve point: its top is the point's screen y less its
  // height, for example 400 - 30 = 370.
  EXPECT_EQ(Win()->Top(), screen.y - Win()->Height());
  EXPECT_EQ(Win()->Height(), 2 * Win()->LineHeight());
  auto px = Host->Pixels(Synth());
  // Looks at the nine pixels around the point, which allows for one pixel of rounding either way
  // between the value and the drawn line.
  int onCurve = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) onCurve += px(at.x + dx, at.y + dy) == clFuchsia;
  EXPECT_GT(onCurve, 0) << "the point is on channel 3's drawn curve";
  // A picture of the window with the info window where it shows.
  TBitmap shot;
  TBitmap* main = Host->Image();
  shot.SetSize(main->Width(), main->Height());
  shot.Canvas()->Draw(0, 0, main);
  // Left and Top of the info window are screen coordinates, while the picture starts at the form's
  // client corner.
  const TPoint inForm = Main()->ScreenToClient({Win()->Left(), Win()->Top()});
  shot.Canvas()->Draw(inForm.x, inForm.y, Win()->ComposedImage());
  DumpImage(&shot, "shaper_show-info-window");
  // Moving on hides it; a rest elsewhere on the curve shows the new value.
  Host->Move(Synth(), mouse.x + 30, mouse.y);
  // One idle pass after the move is enough to hide it, with no delay to wait for.
  Idle();
  EXPECT_FALSE(Win()->Visible());
  RestAt({PixelOf(150, 0).x, mouse.y});
  ASSERT_TRUE(Win()->Visible());
  // rfind() from position 0 is a test for the prefix. The number then starts at index 3, and
  // stod() stops by itself at the line break.
  ASSERT_EQ(Win()->Info().rfind("x: ", 0), 0u) << Win()->Info();
  EXPECT_NEAR(std::stod(Win()->Info().substr(3)), 150, 0.5) << Win()->Info();
}

TEST_F(ShaperShowTest, InfoWindowStaysHiddenUnlessAllItsConditionsHold) {
  Started();
  // Counting the asks separates a window that asked and was refused from one that never came to
  // ask, which would look just as hidden.
  CountAsks();
  const TRect d = Synth()->GetDispRect();
  const int midY = (d.Top + d.Bottom) / 2;
  const TPoint onCurve{PixelOf(75, 0).x, midY};
  // Each case breaks one condition and its Reset restores it, so the next case starts from a form
  // where only its own condition fails. The last three change nothing but the mouse position.
  struct Case {
    const char* What;
    std::function<void()> Set, Reset;
    TPoint At;
  } cases[] = {
      {"channel 3 hidden", [&] { ClickOn(Main()->VisBtn[2]); }, [&] { ClickOn(Main()->VisBtn[2]); }, onCurve},
      {"mouse moves points", [&] { SpinUp(Main()->MouseSel); }, [&] { SpinDown(Main()->MouseSel); }, onCurve},
      {"mouse measures", [&] { SpinDown(Main()->MouseSel); }, [&] { SpinUp(Main()->MouseSel); }, onCurve},
      {"about box up", [] { demo::AboutBox->SetVisible(true); }, [] { demo::AboutBox->SetVisible(false); }, onCurve},
      {"on the scale left of the plot", [] {}, [] {}, {d.Left - 4, midY}},
      {"below the plot", [] {}, [] {}, {onCurve.x, d.Bottom + 2}},
      {"past the curve's end", [] {}, [] {}, {PixelOf(195, 0).x, midY}},
  };
  // Adds 0 and 1 to y in turn, so two cases at the same spot still differ by a pixel.
  int x = 0;
  for (const Case& c : cases) {
    c.Set();
    const int before = Asked();
    // A fresh pixel each time, so that every rest is a new one.
    RestAt({c.At.x, c.At.y + (x++ % 2)});
    EXPECT_EQ(Asked(), before + 1) << c.What << ": the window asked";
    EXPECT_FALSE(Win()->Visible()) << c.What;
    c.Reset();
  }
  // Shows that the up and down steps of the mouse cases cancelled out, before the final rest
  // relies on it.
  EXPECT_EQ(Synth()->MouseFunct(), TCurveSynth::none);
  RestAt({onCurve.x + 1, midY});
  EXPECT_TRUE(Win()->Visible()) << "all conditions met again";
}

TEST_F(ShaperShowTest, CurvesSaveAndLoadBackWithTheSpinnersShowingTheCounts) {
  Started();
  SpinUp(Main()->PointSel[1]);
  SpinUp(Main()->PointSel[1]);
  SpinUp(Main()->PointSel[1]);
  ASSERT_EQ(Synth()->Chan2CurvPts(), 7);
  // Point 6 exists only because the count was raised to 7 first.
  ASSERT_TRUE(Synth()->SetCh2Buff(6, 120, 75));
  const std::string file = Path("shape.cvs");
  // The answer must be queued before the click, as the file dialog is answered from inside it.
  Dialogs().QueueFileName(file);
  ClickOn(Main()->SaveBtn);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan CurveSynth-Demo  [shape.cvs]");
  EXPECT_EQ(Main()->LastFileName(), file);
  EXPECT_EQ(Synth()->Cursor(), crDefault);
  // Spoil the channel and the spinner, then load the file back.
  SpinUp(Main()->PointSel[1]);
  SpinUp(Main()->PointSel[1]);
  ASSERT_EQ(Synth()->Chan2CurvPts(), 9);
  ASSERT_TRUE(Synth()->SetCh2Buff(6, 10, 10));
  // A caption the program would never write, so the right title after the load can only come from
  // the load.
  Main()->SetCaption("x");
  int refreshes = 0;
  Synth()->onRefresh = [&](TObject*) { ++refreshes; };
  Dialogs().QueueFileName(file);
  ClickOn(Main()->LoadBtn);
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan CurveSynth-Demo  [shape.cvs]");
  EXPECT_EQ(Synth()->Chan2CurvPts(), 7);
  EXPECT_EQ(Main()->PointSel[1]->PosInteger(), 7) << "the spinner shows the loaded count";
  EXPECT_EQ(Main()->PointSel[1]->PosString(), "7 pts");
  EXPECT_GE(refreshes, 1) << "the display is redrawn";
  double x, y;
  ASSERT_TRUE(Synth()->GetCh2Buff(6, x, y));
  EXPECT_DOUBLE_EQ(x, 120);
  EXPECT_DOUBLE_EQ(y, 75);
  // The file is a curve file for any synthesiser.
  TCurveSynth other(nullptr);
  ASSERT_TRUE(other.LoadFromFile(file));
  EXPECT_EQ(other.Chan2CurvPts(), 7);
  EXPECT_EQ(other.Chan1CurvPts(), 4);
  ASSERT_GE(Dialogs().FileDialogs().size(), 2u);
  EXPECT_TRUE(Dialogs().FileDialogs()[0].Save);
}

TEST_F(ShaperShowTest, AFailedLoadKeepsTheCurvesAndTheSpinnersShowThem) {
  Started();
  // Counts the spinners do not show yet.
  Synth()->SetChan1CurvPts(12);
  // Written straight to the synthesiser, past the spinners, so these still stand at 4 when the
  // load begins.
  Synth()->SetChan3CurvPts(30);
  const std::string file = Path("bad.cvs");
  std::ofstream(file) << "not a curve file";
  const std::size_t reports = Dialogs().MessageBoxes().size();
  Dialogs().QueueFileName(file);
  ClickOn(Main()->LoadBtn);
  EXPECT_EQ(Dialogs().MessageBoxes().size(), reports + 1) << "the synthesiser reports the corrupt file";
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan CurveSynth-Demo  [ ]");
  // The name is kept even though the load failed, while the caption still shows no file.
  EXPECT_EQ(Main()->LastFileName(), file);
  EXPECT_EQ(Synth()->Chan1CurvPts(), 12);
  // Channels 1 and 3 show the counts set above and channels 2 and 4 their stored 4: the spinners
  // are set from the synthesiser after a failed load too.
  const int want[] = {12, 4, 30, 4};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Main()->PointSel[i]->PosInteger(), want[i]) << i + 1;
  EXPECT_EQ(Synth()->Cursor(), crDefault);
  // The open dialog cancelled: nothing changes.
  Synth()->SetChan2CurvPts(20);
  Dialogs().QueueFileName(std::nullopt);
  ClickOn(Main()->LoadBtn);
  // The synthesiser has 20 points by now. The spinner staying at 4 shows that a cancelled dialog
  // does not even bring the spinners up to date.
  EXPECT_EQ(Main()->PointSel[1]->PosInteger(), 4);
}

TEST_F(ShaperShowTest, BitmapNamesSaveTheHardCopy) {
  Started();
  // Two spellings, because the extension must be recognised in either case.
  for (const char* name : {"shot.bmp", "SHOT2.BMP"}) {
    Dialogs().QueueFileName(Path(name));
    ClickOn(Main()->SaveBtn);
    std::ifstream in(Path(name), std::ios::binary);
    // Zeroed, so a missing or empty file fails the comparison instead of comparing leftover bytes.
    char magic[2] = {};
    in.read(magic, 2);
    EXPECT_EQ(std::string(magic, 2), "BM") << name;
  }
  TBitmap back;
  back.LoadFromFile(Path("shot.bmp"));
  EXPECT_EQ(back.Width(), Synth()->Width());
  EXPECT_EQ(back.Height(), Synth()->Height());
  auto px = Host->Pixels(Synth());
  // Every seventh pixel in both directions is compared. n counts the samples, so one differing
  // pixel among them is enough to fail.
  int same = 0, n = 0;
  for (int y = 0; y < back.Height(); y += 7)
    for (int x = 0; x < back.Width(); x += 7, ++n) same += back.Canvas()->Pixels(x, y) == px(x, y);
  EXPECT_EQ(same, n) << "the picture is the synthesiser as shown";
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan CurveSynth-Demo  [ ]") << "a bitmap is not the file in use";
  EXPECT_EQ(Main()->LastFileName(), "");
  // Any other name, none included, is a curve file.
  Dialogs().QueueFileName(Path("plain"));
  ClickOn(Main()->SaveBtn);
  TCurveSynth other(nullptr);
  EXPECT_TRUE(other.LoadFromFile(Path("plain")));
  EXPECT_EQ(Main()->Caption(), "Z-VOR Korvan CurveSynth-Demo  [plain]");
}

TEST_F(ShaperShowTest, PrintButtonsSendOnePageThenBeep) {
  Started();
  // No print answer is queued for this click, so the dialog counts as cancelled.
  ClickOn(Main()->Print11Btn);
  EXPECT_EQ(Beeps(0xFFFF), 0) << "cancelled: nothing printed";
  for (TSpeedButton* b : {Main()->Print11Btn, Main()->PrintFullBtn}) {
    // Read anew for each button, since the beeps of the first print are still in the total at the
    // second.
    const int beeps = Beeps(0xFFFF);
    TPrintDialogRequest answer;
    answer.OutputFileName = Path(b->Name() + ".pdf");
    Dialogs().QueuePrintAnswer(answer);
    ClickOn(b);
    EXPECT_TRUE(std::filesystem::exists(answer.OutputFileName)) << b->Name();
    EXPECT_GT(std::filesystem::file_size(answer.OutputFileName), 0u) << b->Name();
    EXPECT_EQ(Beeps(0xFFFF), beeps + 1) << b->Name();
    // The job must be closed by the time the click returns, or the next print would start inside
    // it.
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(Synth()->Cursor(), crDefault);
  }
  // The printer object is shared by the whole program, so an output file name left in it would
  // carry over into later tests.
  Printer()->SetOutputFileName("");
}

}  // namespace
}  // namespace korvan::test
