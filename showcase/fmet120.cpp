#include "showcase/fmet120.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/meterdemo.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TMeter120Demo* Meter120Demo = nullptr;

KORVAN_PUBLISHED(TMeter120Demo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Meter120Btn", Meter120Demo);
}  // namespace

TMeter120Demo::TMeter120Demo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TMeter120Demo::FormCreate);
  RegisterHandler("SelLedsClick", &TMeter120Demo::SelLedsClick);
  RegisterHandler("SelDispClick", &TMeter120Demo::SelDispClick);
  RegisterHandler("SelFormClick", &TMeter120Demo::SelFormClick);
  RegisterHandler("SelLed1Click", &TMeter120Demo::SelLed1Click);
  RegisterHandler("SelLed2Click", &TMeter120Demo::SelLed2Click);
  RegisterHandler("SelDragClick", &TMeter120Demo::SelDragClick);
  RegisterHandler("SelModusClick", &TMeter120Demo::SelModusClick);
  RegisterHandler("SelOrientClick", &TMeter120Demo::SelOrientClick);
  RegisterHandler("PotiChanging", &TMeter120Demo::PotiChanging);
  RegisterHandler("SelDampChanging", &TMeter120Demo::SelDampChanging);
  RegisterHandler("ItalicClick", &TMeter120Demo::ItalicClick);
  RegisterHandler("LedCheck1Click", &TMeter120Demo::LedCheck1Click);
  RegisterHandler("PrintBtnClick", &TMeter120Demo::PrintBtnClick);
  RegisterHandler("Timer1TimerEvent", &TMeter120Demo::Timer1TimerEvent);
  ReadComponentRes("TMETER120DEMO", this);
  Meter = FormPart<TMeter120>(this, "Meter");
  Meter2 = FormPart<TMeter120>(this, "Meter2");
  Poti = FormPart<TPotiSlide>(this, "Poti");
  SelDamp = FormPart<TSelectorSlide>(this, "SelDamp");
  LedCheck1 = FormPart<TLedCheck>(this, "LedCheck1");
  Italic = FormPart<TCheckBox>(this, "Italic");
  Timer1 = FormPart<TSmartTimer>(this, "Timer1");
  SelLeds = FormPart<TRadioGroup>(this, "SelLeds");
  SelDisp = FormPart<TRadioGroup>(this, "SelDisp");
  SelForm = FormPart<TRadioGroup>(this, "SelForm");
  SelLed1 = FormPart<TRadioGroup>(this, "SelLed1");
  SelLed2 = FormPart<TRadioGroup>(this, "SelLed2");
  SelDrag = FormPart<TRadioGroup>(this, "SelDrag");
  SelModus = FormPart<TRadioGroup>(this, "SelModus");
  SelOrient = FormPart<TRadioGroup>(this, "SelOrient");
}

void TMeter120Demo::FormCreate(TObject*) { FSwing = -11; }
void TMeter120Demo::SelLedsClick(TObject*) {
  if (SelLeds->ItemIndex() >= 0) Meter->SetLedEnable(SelLeds->ItemIndex() == 1);
}
void TMeter120Demo::SelDispClick(TObject*) {
  if (SelDisp->ItemIndex() >= 0) Meter->SetDispEnable(SelDisp->ItemIndex() == 1);
}
void TMeter120Demo::SelFormClick(TObject*) {
  if (auto s = FrameOfItem(SelForm)) Meter->SetShape(*s);
}
void TMeter120Demo::SelLed1Click(TObject*) {
  ApplyLedSelector(SelLed1, [this](bool v) { Meter->SetLedOn1(v); }, [this](bool v) { Meter->SetLedBlink1(v); });
}
void TMeter120Demo::SelLed2Click(TObject*) {
  ApplyLedSelector(SelLed2, [this](bool v) { Meter->SetLedOn2(v); }, [this](bool v) { Meter->SetLedBlink2(v); });
}
void TMeter120Demo::SelDragClick(TObject*) {
  if (auto m = PeakOfItem(SelDrag)) Meter->SetPeakMode(*m);
}
void TMeter120Demo::SelModusClick(TObject*) {
  if (SelModus->ItemIndex() == 0) {
    Meter->SetNonLinear(false);
    Meter->SetValueStart(0);
    Meter->SetValueMinE(1.0);
    Meter->SetValueMidA(5.0);
    Meter->SetValueMidE(7.5);
    Meter->SetValueMaxA(7.5);
  } else if (SelModus->ItemIndex() == 1) {
    Meter->SetNonLinear(true);
    Meter->SetValueMinE(0.01);
    Meter->SetValueMidA(0.3);
    Meter->SetValueMidE(1.0);
    Meter->SetValueMaxA(1.0);
  }
}
void TMeter120Demo::SelOrientClick(TObject*) {
  static constexpr TOrientType kTurns[] = {orTop, orRight, orBottom, orLeft};
  const auto turn = ItemValue(SelOrient, kTurns);
  if (!turn) return;
  Meter->SetOrientation(*turn);
  const bool upright = *turn == orTop || *turn == orBottom;
  Meter->SetLeft(upright ? 308 : 440);
  Meter->SetHeight(upright ? 113 : 241);
  Meter->SetWidth(upright ? 250 : 118);
}
void TMeter120Demo::PotiChanging(TObject*) { Meter->SetValue(Poti->Value()); }
void TMeter120Demo::SelDampChanging(TObject*) { Meter->SetDamping(SelDamp->Position()); }
void TMeter120Demo::ItalicClick(TObject*) {
  Meter->SetDispItalic(Italic->Checked());
  Meter2->SetDispItalic(Italic->Checked());
}
void TMeter120Demo::LedCheck1Click(TObject*) { Meter->ResetPeakPtr(); }
void TMeter120Demo::PrintBtnClick(TObject*) { PrintWindow(this); }
void TMeter120Demo::Timer1TimerEvent(TObject*, bool) {
  FSwing = FSwing == -11 ? 11 : -11;
  Meter2->SetValue(FSwing);
}

}  // namespace korvan
