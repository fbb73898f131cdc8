/*
 * Runs a window with two vertical panel meters, one under the user's control and one swung by a
 * timer. The radio groups set frame, LEDs, display, peak mode, scale mode and bar style of Meter,
 * and the potentiometer sets its value. Meter2 receives its values from the timer handler through
 * FSwing and shares only the italic setting with Meter. Handlers are registered before the form is
 * read and parts are looked up after it.
 */
#include "showcase/fpanelv.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/meterdemo.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TMeterVDemo* MeterVDemo = nullptr;

KORVAN_PUBLISHED(TMeterVDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("MeterVBtn", MeterVDemo);
}  // namespace

TMeterVDemo::TMeterVDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TMeterVDemo::FormCreate);
  RegisterHandler("SelLed1Click", &TMeterVDemo::SelLed1Click);
  RegisterHandler("SelLed2Click", &TMeterVDemo::SelLed2Click);
  RegisterHandler("SelLedsClick", &TMeterVDemo::SelLedsClick);
  RegisterHandler("SelDispClick", &TMeterVDemo::SelDispClick);
  RegisterHandler("SelFormClick", &TMeterVDemo::SelFormClick);
  RegisterHandler("SelDragClick", &TMeterVDemo::SelDragClick);
  RegisterHandler("SelModusClick", &TMeterVDemo::SelModusClick);
  RegisterHandler("SelBarClick", &TMeterVDemo::SelBarClick);
  RegisterHandler("PotiChanging", &TMeterVDemo::PotiChanging);
  RegisterHandler("SelDampChanging", &TMeterVDemo::SelDampChanging);
  RegisterHandler("ItalicClick", &TMeterVDemo::ItalicClick);
  RegisterHandler("LedCheck1Click", &TMeterVDemo::LedCheck1Click);
  RegisterHandler("PrintBtnClick", &TMeterVDemo::PrintBtnClick);
  RegisterHandler("Timer1TimerEvent", &TMeterVDemo::Timer1TimerEvent);
  ReadComponentRes("TMETERVDEMO", this);
  Meter = FormPart<TMeterPanelV>(this, "Meter");
  Meter2 = FormPart<TMeterPanelV>(this, "Meter2");
  Poti = FormPart<TPotiSlide>(this, "Poti");
  SelDamp = FormPart<TSelectorSlide>(this, "SelDamp");
  LedCheck1 = FormPart<TLedCheck>(this, "LedCheck1");
  Italic = FormPart<TCheckBox>(this, "Italic");
  Timer1 = FormPart<TSmartTimer>(this, "Timer1");
  SelLed1 = FormPart<TRadioGroup>(this, "SelLed1");
  SelLed2 = FormPart<TRadioGroup>(this, "SelLed2");
  SelLeds = FormPart<TRadioGroup>(this, "SelLeds");
  SelDisp = FormPart<TRadioGroup>(this, "SelDisp");
  SelForm = FormPart<TRadioGroup>(this, "SelForm");
  SelDrag = FormPart<TRadioGroup>(this, "SelDrag");
  SelModus = FormPart<TRadioGroup>(this, "SelModus");
  SelBar = FormPart<TRadioGroup>(this, "SelBar");
}

void TMeterVDemo::FormCreate(TObject*) { FSwing = -10.0; }
void TMeterVDemo::SelLed1Click(TObject*) {
  ApplyLedSelector(SelLed1, [this](bool v) { Meter->SetLedOn1(v); }, [this](bool v) { Meter->SetLedBlink1(v); });
}
void TMeterVDemo::SelLed2Click(TObject*) {
  ApplyLedSelector(SelLed2, [this](bool v) { Meter->SetLedOn2(v); }, [this](bool v) { Meter->SetLedBlink2(v); });
}
void TMeterVDemo::SelLedsClick(TObject*) {
  // Nothing selected gives -1 and is skipped; otherwise only item 1 enables the LEDs.
  if (SelLeds->ItemIndex() >= 0) Meter->SetLedEnable(SelLeds->ItemIndex() == 1);
}
void TMeterVDemo::SelDispClick(TObject*) {
  // Follows the same scheme as the LED group: 0 is off, 1 is on, -1 leaves the display alone.
  if (SelDisp->ItemIndex() >= 0) Meter->SetDispEnable(SelDisp->ItemIndex() == 1);
}
void TMeterVDemo::SelFormClick(TObject*) {
  // This meter takes its frames from FrameOfItem, where the round meters use RoundFrameOfItem.
  if (auto s = FrameOfItem(SelForm)) Meter->SetShape(*s);
}
void TMeterVDemo::SelDragClick(TObject*) {
  if (auto m = PeakOfItem(SelDrag)) Meter->SetPeakMode(*m);
}
void TMeterVDemo::SelModusClick(TObject*) {
  if (SelModus->ItemIndex() == 0) {
    // Minimum and middle value go with the scale mode, so both branches set them: coming back from
    // non-linear, 0.01 and 1.0 are replaced by 2.0 and 8.0 again.
    Meter->SetNonLinear(false);
    Meter->SetValueStart(0);
    Meter->SetValueMin(2.0);
    Meter->SetValueMid(8.0);
  } else if (SelModus->ItemIndex() == 1) {
    // The start value is not touched in this branch.
    Meter->SetNonLinear(true);
    Meter->SetValueMin(0.01);
    Meter->SetValueMid(1.0);
  }
}
void TMeterVDemo::SelBarClick(TObject*) {
  // Item order decides the style: 0 is LedBar, 1 BarGraph and 2 simpleMeter.
  static constexpr TMeterStyle kStyles[] = {LedBar, BarGraph, simpleMeter};
  if (auto s = ItemValue(SelBar, kStyles)) Meter->SetMeterStyle(*s);
}
void TMeterVDemo::PotiChanging(TObject*) { Meter->SetValue(Poti->Value()); }
void TMeterVDemo::SelDampChanging(TObject*) { Meter->SetDamping(SelDamp->Position()); }
void TMeterVDemo::ItalicClick(TObject*) {
  // The one setting that goes to both meters; the other controls act on Meter alone.
  Meter->SetDispItalic(Italic->Checked());
  Meter2->SetDispItalic(Italic->Checked());
}
// A click clears the peak pointer whichever state the LED check is in.
void TMeterVDemo::LedCheck1Click(TObject*) { Meter->ResetPeakPtr(); }
void TMeterVDemo::PrintBtnClick(TObject*) { PrintWindow(this); }
void TMeterVDemo::Timer1TimerEvent(TObject*, bool) {
  // FSwing starts at -10, which is not -60, so the first tick goes to -60, the second to 60, and
  // from then on the two alternate. The exact test holds because only literals are assigned.
  FSwing = FSwing == -60.0 ? 60.0 : -60.0;
  Meter2->SetValue(FSwing);
}

}  // namespace korvan
