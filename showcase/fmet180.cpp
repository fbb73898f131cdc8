#include "showcase/fmet180.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/meterdemo.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TMeter180Demo* Meter180Demo = nullptr;

KORVAN_PUBLISHED(TMeter180Demo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Meter180Btn", Meter180Demo);
}  // namespace

TMeter180Demo::TMeter180Demo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TMeter180Demo::FormCreate);
  RegisterHandler("SelLedsClick", &TMeter180Demo::SelLedsClick);
  RegisterHandler("SelDispClick", &TMeter180Demo::SelDispClick);
  RegisterHandler("SelFormClick", &TMeter180Demo::SelFormClick);
  RegisterHandler("SelLed1Click", &TMeter180Demo::SelLed1Click);
  RegisterHandler("SelLed2Click", &TMeter180Demo::SelLed2Click);
  RegisterHandler("SelDragClick", &TMeter180Demo::SelDragClick);
  RegisterHandler("SelModusClick", &TMeter180Demo::SelModusClick);
  RegisterHandler("SelOrientClick", &TMeter180Demo::SelOrientClick);
  RegisterHandler("PotiChanging", &TMeter180Demo::PotiChanging);
  RegisterHandler("SelDampChanging", &TMeter180Demo::SelDampChanging);
  RegisterHandler("ItalicClick", &TMeter180Demo::ItalicClick);
  RegisterHandler("LedCheck1Click", &TMeter180Demo::LedCheck1Click);
  RegisterHandler("PrintBtnClick", &TMeter180Demo::PrintBtnClick);
  RegisterHandler("Timer1TimerEvent", &TMeter180Demo::Timer1TimerEvent);
  ReadComponentRes("TMETER180DEMO", this);
  Meter = FormPart<TMeter180>(this, "Meter");
  Meter2 = FormPart<TMeter180>(this, "Meter2");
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

void TMeter180Demo::FormCreate(TObject*) { FSwing = -11; }
void TMeter180Demo::SelLedsClick(TObject*) {
  if (SelLeds->ItemIndex() >= 0) Meter->SetLedEnable(SelLeds->ItemIndex() == 1);
}
void TMeter180Demo::SelDispClick(TObject*) {
  if (SelDisp->ItemIndex() >= 0) Meter->SetDispEnable(SelDisp->ItemIndex() == 1);
}
void TMeter180Demo::SelFormClick(TObject*) {
  if (auto s = FrameOfItem(SelForm)) Meter->SetShape(*s);
}
void TMeter180Demo::SelLed1Click(TObject*) {
  ApplyLedSelector(SelLed1, [this](bool v) { Meter->SetLedOn1(v); }, [this](bool v) { Meter->SetLedBlink1(v); });
}
void TMeter180Demo::SelLed2Click(TObject*) {
  ApplyLedSelector(SelLed2, [this](bool v) { Meter->SetLedOn2(v); }, [this](bool v) { Meter->SetLedBlink2(v); });
}
void TMeter180Demo::SelDragClick(TObject*) {
  if (auto m = PeakOfItem(SelDrag)) Meter->SetPeakMode(*m);
}
void TMeter180Demo::SelModusClick(TObject*) {
  // The mode group of this window has no handler: it changes nothing.
}
void TMeter180Demo::SelOrientClick(TObject*) {
  static constexpr TOrientType kTurns[] = {orTop, orRight, orBottom, orLeft};
  const auto turn = ItemValue(SelOrient, kTurns);
  if (!turn) return;
  Meter->SetOrientation(*turn);
  const bool upright = *turn == orTop || *turn == orBottom;
  Meter->SetLeft(upright ? 332 : 436);
  Meter->SetHeight(upright ? 144 : 245);
  Meter->SetWidth(upright ? 250 : 146);
}
void TMeter180Demo::PotiChanging(TObject*) { Meter->SetValue(Poti->Value()); }
void TMeter180Demo::SelDampChanging(TObject*) { Meter->SetDamping(SelDamp->Position()); }
void TMeter180Demo::ItalicClick(TObject*) {
  Meter->SetDispItalic(Italic->Checked());
  Meter2->SetDispItalic(Italic->Checked());
}
void TMeter180Demo::LedCheck1Click(TObject*) { Meter->ResetPeakPtr(); }
void TMeter180Demo::PrintBtnClick(TObject*) { PrintWindow(this); }
void TMeter180Demo::Timer1TimerEvent(TObject*, bool) {
  FSwing = FSwing == -11 ? 11 : -11;
  Meter2->SetValue(FSwing);
}

}  // namespace korvan
