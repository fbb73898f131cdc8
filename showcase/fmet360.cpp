/*
 * Builds a window with two 360-degree meters from a form resource and turns the events of its
 * controls into settings of the first one. The constructor registers the handlers by name, reads
 * the resource and then looks up the parts the handlers work on. Meter follows the potentiometer,
 * sliders, check boxes and radio groups, while Meter2 gets its values and LED states from the
 * timer handler, which keeps its place in FSwing.
 */
#include "showcase/fmet360.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/meterdemo.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TMeter360Demo* Meter360Demo = nullptr;

KORVAN_PUBLISHED(TMeter360Demo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Meter360Btn", Meter360Demo);
}  // namespace

TMeter360Demo::TMeter360Demo(TComponent* AOwner) : TForm(AOwner) {
  // Registration comes before ReadComponentRes, so that the handler names are known when the form
  // and its events are read.
  RegisterHandler("FormCreate", &TMeter360Demo::FormCreate);
  RegisterHandler("SelDampChanged", &TMeter360Demo::SelDampChanged);
  RegisterHandler("SelDampPeakChanged", &TMeter360Demo::SelDampPeakChanged);
  RegisterHandler("PotiChanging", &TMeter360Demo::PotiChanging);
  RegisterHandler("PotiPreset", &TMeter360Demo::PotiPreset);
  RegisterHandler("LedUpperClick", &TMeter360Demo::LedUpperClick);
  RegisterHandler("LedLowerClick", &TMeter360Demo::LedLowerClick);
  RegisterHandler("SelLed1Click", &TMeter360Demo::SelLed1Click);
  RegisterHandler("SelLed2Click", &TMeter360Demo::SelLed2Click);
  RegisterHandler("SelLed3Click", &TMeter360Demo::SelLed3Click);
  RegisterHandler("SelLed4Click", &TMeter360Demo::SelLed4Click);
  RegisterHandler("SelFormClick", &TMeter360Demo::SelFormClick);
  RegisterHandler("DragModesClick", &TMeter360Demo::DragModesClick);
  RegisterHandler("LedCheck1Click", &TMeter360Demo::LedCheck1Click);
  RegisterHandler("PrintBtnClick", &TMeter360Demo::PrintBtnClick);
  RegisterHandler("Timer1TimerEvent", &TMeter360Demo::Timer1TimerEvent);
  ReadComponentRes("TMETER360DEMO", this);
  Meter = FormPart<TMeter360>(this, "Meter");
  Meter2 = FormPart<TMeter360>(this, "Meter2");
  Poti = FormPart<TPoti10T>(this, "Poti");
  SelDamp = FormPart<TSlider>(this, "SelDamp");
  SelDampPeak = FormPart<TSlider>(this, "SelDampPeak");
  LedUpper = FormPart<TCheckBox>(this, "LedUpper");
  LedLower = FormPart<TCheckBox>(this, "LedLower");
  LedCheck1 = FormPart<TLedCheck>(this, "LedCheck1");
  Timer1 = FormPart<TSmartTimer>(this, "Timer1");
  SelLed1 = FormPart<TRadioGroup>(this, "SelLed1");
  SelLed2 = FormPart<TRadioGroup>(this, "SelLed2");
  SelLed3 = FormPart<TRadioGroup>(this, "SelLed3");
  SelLed4 = FormPart<TRadioGroup>(this, "SelLed4");
  SelForm = FormPart<TRadioGroup>(this, "SelForm");
  DragModes = FormPart<TRadioGroup>(this, "DragModes");
}

void TMeter360Demo::FormCreate(TObject*) { FSwing = 1000; }
void TMeter360Demo::SelDampChanged(TObject*) {
  // The slider position is scaled by 5 and goes to both pointers, so position 20 gives each a
  // damping of 100.
  Meter->SetDamping1(SelDamp->Position() * 5);
  Meter->SetDamping2(SelDamp->Position() * 5);
}
void TMeter360Demo::SelDampPeakChanged(TObject*) { Meter->SetDampPeak(SelDampPeak->Position() * 5); }
void TMeter360Demo::PotiChanging(TObject*) {
  // One knob drives both pointers at a hundred times its value: 2.5 sets each of them to 250.
  Meter->SetValue1(Poti->Value() * 100);
  Meter->SetValue2(Poti->Value() * 100);
}
void TMeter360Demo::PotiPreset(TObject* Sender) {
  Poti->SetValue(50.0);
  PotiChanging(Sender);
}
// The upper box belongs to LED enable 2 and the lower one to enable 1, the reverse of their order
// on the form.
void TMeter360Demo::LedUpperClick(TObject*) { Meter->SetLedEnable2(LedUpper->Checked()); }
void TMeter360Demo::LedLowerClick(TObject*) { Meter->SetLedEnable1(LedLower->Checked()); }
void TMeter360Demo::SelLed1Click(TObject*) {
  // The shared helper gets two setters, one for the steady state and one for blinking, so the same
  // selector logic serves each LED.
  ApplyLedSelector(SelLed1, [this](bool v) { Meter->SetLedOn1(v); }, [this](bool v) { Meter->SetLedBlink1(v); });
}
void TMeter360Demo::SelLed2Click(TObject*) {
  ApplyLedSelector(SelLed2, [this](bool v) { Meter->SetLedOn2(v); }, [this](bool v) { Meter->SetLedBlink2(v); });
}
void TMeter360Demo::SelLed3Click(TObject*) {
  ApplyLedSelector(SelLed3, [this](bool v) { Meter->SetLedOn3(v); }, [this](bool v) { Meter->SetLedBlink3(v); });
}
void TMeter360Demo::SelLed4Click(TObject*) {
  ApplyLedSelector(SelLed4, [this](bool v) { Meter->SetLedOn4(v); }, [this](bool v) { Meter->SetLedBlink4(v); });
}
void TMeter360Demo::SelFormClick(TObject*) {
  // An item without a frame form yields an empty result, and the meter then keeps its shape.
  if (auto s = RoundFrameOfItem(SelForm)) Meter->SetShape(*s);
}
void TMeter360Demo::DragModesClick(TObject*) {
  if (auto m = PeakOfItem(DragModes)) Meter->SetPeakMode(*m);
}
// The click alone counts here; the state of the LED check is not read.
void TMeter360Demo::LedCheck1Click(TObject*) { Meter->ResetPeakPtr(); }
void TMeter360Demo::PrintBtnClick(TObject*) { PrintWindow(this); }
// Both pointers swing between 0 and 1000; LED 3 blinks while they are at 0, LED 4 at 1000.
void TMeter360Demo::Timer1TimerEvent(TObject*, bool) {
  // The exact comparison holds because FSwing only takes the literals 0 and 1000. Starting from
  // 1000, the first tick goes to 0 and sets LED 3 blinking.
  if (FSwing == 0) {
    FSwing = 1000;
    Meter2->SetLedBlink4(true);
    Meter2->SetLedBlink3(false);
    // On and blink are separate properties, so the LED of the end being left has both cleared.
    Meter2->SetLedOn3(false);
  } else {
    FSwing = 0;
    Meter2->SetLedBlink3(true);
    Meter2->SetLedBlink4(false);
    Meter2->SetLedOn4(false);
  }
  Meter2->SetValue2(FSwing);
  Meter2->SetValue1(FSwing);
}

}  // namespace korvan
