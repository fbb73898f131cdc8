// The demo windows of the analogue instruments: stored settings, the selectors, the drive
// potentiometer and damping selector, the swings of the second meters on their timers, the
// orientation bounds, the eye and gauge waves, and printing into a PDF file.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "classlib/controls/printers.h"
#include "foundation/korvan_drawing.h"
#include "showcase/demowin.h"
#include "showcase/fgaugegp.h"
#include "showcase/fmageye.h"
#include "showcase/fmet120.h"
#include "showcase/fmet180.h"
#include "showcase/fmet270.h"
#include "showcase/fmet360.h"
#include "showcase/fpanelh.h"
#include "showcase/fpanelv.h"
#include "tests/showcase/showcase_fixture.h"

namespace korvan::test {
namespace {

class MeterWindows : public DemoWindowTest {
 protected:
  // A click high on a slide potentiometer or selector: a value near its end.
  void ClickHigh(TControl* C) { ClickOn(C, C->Width() / 2, 30); }
  // A template, because the meters of the different windows need just the functions LedOn1 and
  // LedBlink1 in common. Item 0 comes last and must clear the blinking set by item 2.
  template <class M>
  void CheckLedSelector(TRadioGroup* Group, M* Meter) {
    struct Step { int item; bool on, blink; } steps[] = {{1, true, false}, {2, false, true}, {0, false, false}};
    for (const Step& s : steps) {
      Choose(Group, s.item);
      EXPECT_EQ(Meter->LedOn1(), s.on) << Group->Name() << " " << s.item;
      EXPECT_EQ(Meter->LedBlink1(), s.blink) << Group->Name() << " " << s.item;
    }
  }
  template <class M>
  void CheckPeakSelector(TRadioGroup* Group, M* Meter) {
    // Indexed by item. The loop runs downwards and so leaves the meter without a peak pointer.
    const TPeakPtrMode modes[] = {ppNone, ppDrag, ppPeak};
    for (int i : {2, 1, 0}) {
      Choose(Group, i);
      EXPECT_EQ(Meter->PeakMode(), modes[i]);
    }
  }
  void CheckPrints(TForm* W, TControl* Button) {
    const std::string pdf = ::testing::TempDir() + "/" + W->Name() + ".pdf";
    // A file left by an earlier run would satisfy the size check even if nothing were printed now.
    std::filesystem::remove(pdf);
    // The output name is set just around the click and taken back afterwards, so that later
    // printing doesn't go into this file.
    Printer()->SetOutputFileName(pdf);
    ClickOn(Button);
    Printer()->SetOutputFileName("");
    // A missing file counts as 0 bytes and fails the comparison; calling file_size on it would
    // throw instead.
    EXPECT_GT(std::filesystem::exists(pdf) ? std::filesystem::file_size(pdf) : 0, 1000u) << "the window printed";
  }
};

TEST_F(MeterWindows, HorizontalPanelMeterWindow) {
  TMeterHDemo* w = Open<TMeterHDemo>();
  EXPECT_EQ(w->Caption(), "Panelmeter horizontal Demo");
  EXPECT_EQ(w->Meter->ColBack(), clBlack);
  EXPECT_EQ(w->Meter->Caption(), "hPa");
  EXPECT_EQ(w->Meter2->ValueEnd(), 50);
  EXPECT_EQ(w->Meter2->Damping(), 10);
  EXPECT_EQ(w->Meter2->PeakMode(), ppDrag);
  EXPECT_EQ(w->Timer1->Time(), 2000);

  CheckLedSelector(w->SelLed1, w->Meter);
  CheckPeakSelector(w->SelDrag, w->Meter);
  Choose(w->SelLeds, 0);
  EXPECT_FALSE(w->Meter->LedEnable());
  const TColor back[] = {clBlack, clSilver, clRed, clBlue};
  const TColor pointer[] = {clYellow, clLime, clRed, clAqua};
  // Running from 3 down to 0 makes the first choice a change from the initial black and ends on
  // black again. Items 0, 1 and 3 mean different colours in the two groups.
  for (int i = 3; i >= 0; --i) {
    Choose(w->SelBackCol, i);
    EXPECT_EQ(w->Meter->ColBack(), back[i]);
    Choose(w->SelZeigerCol, i);
    EXPECT_EQ(w->Meter->ColPointer(), pointer[i]);
  }
  Choose(w->SelModus, 1);
  EXPECT_TRUE(w->Meter->NonLinear());
  Choose(w->SelModus, 0);
  EXPECT_FALSE(w->Meter->NonLinear());
  EXPECT_EQ(w->Meter->ValueStart(), 0);

  // The value under the click depends on how the control is drawn, so the test asks for a high one
  // and compares the meter with what the potentiometer itself reports.
  ClickHigh(w->Poti);
  EXPECT_GT(w->Poti->Value(), 5);
  EXPECT_EQ(w->Meter->Value(), w->Poti->Value());
  ClickHigh(w->SelDamp);
  EXPECT_EQ(w->Meter->Damping(), w->SelDamp->Posinteger());
  // Without this the comparison above would also hold if the click had missed and both sides were
  // still 0.
  EXPECT_GT(w->Meter->Damping(), 0);

  // The second meter swings past both ends: 60, -10, 60, ... (from a fresh start, the
  // window's own timer stopped so that only these events count).
  w->Timer1->SetTimerMode(tmStopped);
  w->FormCreate(w);
  // One string serves both checks: the label shows it with one decimal, and stod turns it into the
  // meter's value. The scale ends at 50, so reading 60 shows that the value is kept beyond the end
  // and not cut off.
  for (const char* expected : {"60.0", "-10.0", "60.0"}) {
    w->Timer1TimerEvent(w->Timer1, true);
    EXPECT_EQ(w->BevWert->Caption(), expected);
    EXPECT_EQ(w->Meter2->Value(), std::stod(expected));
  }
  CheckPrints(w, FormPart<TControl>(w, "PrintBtn"));
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(MeterWindows, VerticalPanelMeterWindow) {
  TMeterVDemo* w = Open<TMeterVDemo>();
  EXPECT_EQ(w->Caption(), "Panel-Meter vertikal Demo");
  EXPECT_EQ(w->Meter->MeterStyle(), BarGraph);
  EXPECT_EQ(w->Meter->LedZahl(), 20);
  EXPECT_EQ(w->Meter2->Hint(), "ueber TimerTick gesteuerte Anzeige +/-60");
  // The nonlinear mode brings its own scale values. Going back must restore 2.0 and 8.0 besides
  // clearing the flag, otherwise the linear scale would keep 0.01 and 1.0.
  Choose(w->SelModus, 1);
  EXPECT_TRUE(w->Meter->NonLinear());
  EXPECT_DOUBLE_EQ(w->Meter->ValueMin(), 0.01);
  EXPECT_DOUBLE_EQ(w->Meter->ValueMid(), 1.0);
  Choose(w->SelModus, 0);
  EXPECT_FALSE(w->Meter->NonLinear());
  EXPECT_EQ(w->Meter->ValueStart(), 0);
  EXPECT_DOUBLE_EQ(w->Meter->ValueMin(), 2.0);
  EXPECT_DOUBLE_EQ(w->Meter->ValueMid(), 8.0);
  // The window starts as a bar graph, item 1, so that item is left for the end, where it is a real
  // change.
  const TMeterStyle styles[] = {LedBar, BarGraph, simpleMeter};
  for (int i : {0, 2, 1}) {
    Choose(w->SelBar, i);
    EXPECT_EQ(w->Meter->MeterStyle(), styles[i]);
  }
  Choose(w->SelDisp, 0);
  EXPECT_FALSE(w->Meter->DispEnable());
  ClickOn(w->Italic);
  EXPECT_TRUE(w->Meter->DispItalic());
  EXPECT_TRUE(w->Meter2->DispItalic());
  ClickHigh(w->SelDamp);
  // Here the position is the damping itself, whereas the horizontal window takes the integer of
  // the selected item and the two-pointer window multiplies the position by 5.
  EXPECT_EQ(w->Meter->Damping(), w->SelDamp->Position());
  w->Timer1->SetTimerMode(tmStopped);
  w->FormCreate(w);
  // This window swings to the negative end first, unlike the horizontal one, which begins with its
  // positive value.
  for (double expected : {-60.0, 60.0, -60.0}) {
    w->Timer1TimerEvent(w->Timer1, true);
    EXPECT_EQ(w->Meter2->Value(), expected);
  }
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(MeterWindows, RoundMetersTurnToTheirBoundsAndSwing) {
  struct Bounds { int left, height, width; };
  {
    TMeter120Demo* w = Open<TMeter120Demo>();
    EXPECT_EQ(w->Caption(), "Meter 120grad Demo");
    EXPECT_EQ(w->SelOrient->ItemIndex(), 3) << "\"links\" at start";
    // Turning the meter swaps its long and short side and moves its left edge. Even items (top,
    // bottom) use the upright bounds and odd ones (right, left) the side bounds. The window opens
    // on item 3, so starting at 0 is a change.
    const Bounds upright{308, 113, 250}, side{440, 241, 118};
    const TOrientType turns[] = {orTop, orRight, orBottom, orLeft};
    for (int i : {0, 1, 2, 3}) {
      Choose(w->SelOrient, i);
      const Bounds b = i % 2 == 0 ? upright : side;
      EXPECT_EQ(w->Meter->Orientation(), turns[i]);
      EXPECT_EQ(w->Meter->Left(), b.left) << i;
      EXPECT_EQ(w->Meter->Height(), b.height) << i;
      EXPECT_EQ(w->Meter->Width(), b.width) << i;
    }
    Choose(w->SelModus, 1);
    EXPECT_DOUBLE_EQ(w->Meter->ValueMidA(), 0.3);
    Choose(w->SelModus, 0);
    EXPECT_DOUBLE_EQ(w->Meter->ValueMidE(), 7.5);
    w->Timer1->SetTimerMode(tmStopped);
    w->FormCreate(w);
    for (double expected : {11.0, -11.0}) {
      w->Timer1TimerEvent(w->Timer1, true);
      EXPECT_EQ(w->Meter2->Value(), expected);
    }
    // Three windows are pictured in this one test, and the suffix tells their images apart.
    korvan::testing::DumpImage(Host->Image(), "120");
  }
  {
    TMeter180Demo* w = Open<TMeter180Demo>();
    Choose(w->SelOrient, 0);
    EXPECT_EQ(w->Meter->Left(), 332);
    EXPECT_EQ(w->Meter->Height(), 144);
    // The mode is remembered and not assumed, so the check holds whichever one the window starts
    // with.
    const bool nonLinear = w->Meter->NonLinear();
    Choose(w->SelModus, 1);
    EXPECT_EQ(w->Meter->NonLinear(), nonLinear) << "the mode group of this window does nothing";
    korvan::testing::DumpImage(Host->Image(), "180");
  }
  {
    TMeter270Demo* w = Open<TMeter270Demo>();
    EXPECT_EQ(w->Meter->Shape(), sstRoundRect);
    // The window opens with the rounded rectangle, which is item 3 and therefore chosen last.
    const TShapeTypeT shapes[] = {sstCircle, sstRectangle, sstSquare, sstRoundRect};
    for (int i = 0; i < 4; ++i) {
      Choose(w->SelForm, i);
      EXPECT_EQ(w->Meter->Shape(), shapes[i]);
    }
    ClickHigh(w->SelDamp);
    EXPECT_EQ(w->Meter->Damping(), w->SelDamp->Posinteger()) << "the items' integers: 0, 2, ..., 10";
    EXPECT_EQ(w->Meter->Damping() % 2, 0);
    w->Timer1->SetTimerMode(tmStopped);
    // Puts the swing back to its beginning, so the one event below must give the first value, 11.
    w->FormCreate(w);
    w->Timer1TimerEvent(w->Timer1, true);
    EXPECT_EQ(w->Meter2->Value(), 11);
    korvan::testing::DumpImage(Host->Image(), "270");
  }
}

TEST_F(MeterWindows, TwoPointerMeterWindow) {
  TMeter360Demo* w = Open<TMeter360Demo>();
  EXPECT_EQ(w->Caption(), "Meter 360grad Demo");
  EXPECT_EQ(w->Meter->Caption1(), "ALTITUDE");
  EXPECT_EQ(w->Meter2->ValueEnd2(), 1000);
  EXPECT_TRUE(w->Meter2->LedBlink4());

  // The preset sets the potentiometer to 50 and both values to 5000, past scale 1's end.
  const TRect r = w->Poti->PresetRect();
  ClickOn(w->Poti, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_EQ(w->Poti->Value(), 50);
  EXPECT_EQ(w->Meter->Value1(), 5000);
  EXPECT_EQ(w->Meter->Value2(), 5000);

  // This selector is operated along its width: a click 5 pixels from the right edge gives a high
  // position. The check for more than 0 below rules out a missed click, for which the products
  // would agree as well.
  ClickOn(w->SelDamp, w->SelDamp->Width() - 5, 15);
  EXPECT_EQ(w->Meter->Damping1(), w->SelDamp->Position() * 5);
  EXPECT_EQ(w->Meter->Damping2(), w->SelDamp->Position() * 5);
  EXPECT_GT(w->Meter->Damping1(), 0);
  // The upper box belongs to LED 2 and the lower one to LED 1. Both LEDs start enabled, so one
  // click turns each off.
  ClickOn(w->LedUpper);
  EXPECT_FALSE(w->Meter->LedEnable2());
  ClickOn(w->LedLower);
  EXPECT_FALSE(w->Meter->LedEnable1());

  // The first swing sends both pointers of the second meter to 0 and makes LED 3 blink.
  w->Timer1->SetTimerMode(tmStopped);
  w->FormCreate(w);
  // The window opens with LED 4 blinking. Each swing has to stop one lamp and start the other, so
  // both are checked after each event.
  w->Timer1TimerEvent(w->Timer1, true);
  EXPECT_EQ(w->Meter2->Value1(), 0);
  EXPECT_EQ(w->Meter2->Value2(), 0);
  EXPECT_TRUE(w->Meter2->LedBlink3());
  EXPECT_FALSE(w->Meter2->LedBlink4());
  w->Timer1TimerEvent(w->Timer1, true);
  EXPECT_EQ(w->Meter2->Value1(), 1000);
  EXPECT_TRUE(w->Meter2->LedBlink4());
  EXPECT_FALSE(w->Meter2->LedBlink3());
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(MeterWindows, MagicEyeWaveGoesOnWhereItStopped) {
  TMagicEyeDemo* w = Open<TMagicEyeDemo>();
  EXPECT_EQ(w->Caption(), "MagicEye (Gauge) Demo");
  EXPECT_EQ(w->Magic->StartPos(), 3);
  EXPECT_EQ(w->Magic->EndPos(), 7);
  const TColor backs[] = {clBlack, clGray, clRed, clBlue};
  for (int i = 3; i >= 0; --i) {
    Choose(w->SelBackCol, i);
    EXPECT_EQ(w->Magic->ColorBack(), backs[i]);
  }
  ClickOn(w->PotiStart, 70, 20);
  EXPECT_EQ(w->Magic->StartPos(), w->PotiStart->Value());

  w->Timer1->SetTimerMode(tmStopped);
  // Index and phase are globals that outlive the window, so they may hold values from an earlier
  // run and have to be zeroed for the numbers below.
  MagicEyeIndex = 0;
  MagicEyePhase = 0;
  w->Timer1TimerEvent(w->Timer1, true);
  // An event first moves on to the next eye and then sets it to the sine of index * 10 + phase
  // degrees. From 0 and 0 that is eye 1 with 1 * 10 + 0 = 10.
  EXPECT_DOUBLE_EQ(w->Eye[1]->StartPos(), SinA(10));
  EXPECT_DOUBLE_EQ(w->Eye[1]->EndPos(), -SinA(10));
  // Together with the event above these make twelve, one full round: the index wraps to 0 and the
  // phase grows by 10, so eye 0 gets 0 * 10 + 10 = 10 degrees.
  for (int i = 0; i < 11; ++i) w->Timer1TimerEvent(w->Timer1, true);
  EXPECT_EQ(MagicEyeIndex, 0);
  EXPECT_EQ(MagicEyePhase, 10);
  EXPECT_DOUBLE_EQ(w->Eye[0]->StartPos(), SinA(10)) << "the second round starts 10 degrees on";

  // Reopened, the wave continues at the stored phase.
  w = Open<TMagicEyeDemo>();
  w->Timer1->SetTimerMode(tmStopped);
  w->Timer1TimerEvent(w->Timer1, true);
  // Eye 1 now gets 1 * 10 + 10 = 20 degrees. Had opening the window cleared the globals, it would
  // be 10 again.
  EXPECT_EQ(MagicEyeIndex, 1);
  EXPECT_DOUBLE_EQ(w->Eye[1]->StartPos(), SinA(20));
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(MeterWindows, GaugeWindowRunsItsWave) {
  TGaugeDemo* w = Open<TGaugeDemo>();
  EXPECT_EQ(w->Caption(), "Gauge Demo");
  EXPECT_EQ(w->GaugeGp->Value(), 45);
  EXPECT_EQ(w->Row[14]->Orientation(), orVertical);

  ClickOn(w->Slider, 1, 15);
  // The sine values below hold for a slider at 0, so a click that missed the end stops the test
  // here.
  ASSERT_EQ(w->Slider->Value(), 0);
  EXPECT_NEAR(w->Row[0]->Value(), 0, 1e-9);
  // Neighbouring gauges lie 20 degrees apart: gauge 4 shows the sine of 80 degrees, about 0.985,
  // and gauge 9 that of 180 degrees. The latter is not exactly 0 in floating point, hence the
  // tolerance.
  EXPECT_NEAR(w->Row[4]->Value(), 0.985, 0.001);
  EXPECT_NEAR(w->Row[9]->Value(), 0, 1e-9);

  ClickOn(w->Percent, 200, 15);
  // The gauge takes whole percents, so the slider's value is rounded before the comparison.
  EXPECT_EQ(w->GaugeGp->Percent(), std::round(w->Percent->Value()));
  Choose(w->OrientationSel, 1);
  EXPECT_EQ(w->GaugeGp->Orientation(), orVertical);
  const TBevelCut cuts[] = {bvLowered, bvNone, bvRaised};
  for (int i : {0, 2, 1}) {
    Choose(w->BevelInSel, i);
    EXPECT_EQ(w->GaugeGp->BevelIn(), cuts[i]);
  }
  const TRect up = w->SegmWidthSel->UpRect();
  ClickOn(w->SegmWidthSel, (up.Left + up.Right) / 2, (up.Top + up.Bottom) / 2);
  EXPECT_EQ(w->GaugeGp->SegmWidth(), w->SegmWidthSel->PosInteger());
  ClickOn(w->MeterModeBox);
  // This box and the border box act on the whole row of gauges, while the controls before them are
  // checked on the single large one. The border starts visible, so one click removes it.
  for (TGaugeGp* g : w->Row) EXPECT_TRUE(g->MeterMode());
  ClickOn(w->Border);
  for (TGaugeGp* g : w->Row) EXPECT_FALSE(g->SegmBorder());
  // The answer must be queued before the click, because the button's handler asks for the colour
  // while the click is being processed. With red in the low byte, 0x0000FF is clRed.
  ScriptedDialogs()->QueueColor(0x0000FF);
  ClickOn(FormPart<TControl>(w, "SegmColBtn"));
  EXPECT_EQ(w->GaugeGp->SegmColor(), clRed);
  korvan::testing::DumpImage(Host->Image());
}

}  // namespace
}  // namespace korvan::test
