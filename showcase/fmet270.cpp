#include "showcase/fmet270.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/meterdemo.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TMeter270Demo* Meter270Demo = nullptr;

KORVAN_PUBLISHED(TMeter270Demo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Meter270Btn", Meter270Demo);
}  // namespace

TMeter270Demo::TMeter270Demo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TMeter270Demo::FormCreate);
  RegisterHandler("SelLedsClick", &TMeter270Demo::SelLedsClick);
  RegisterHandler("SelDispClick", &TMeter270Demo::SelDispClick);
  RegisterHandler("SelFormClick", &TMeter270Demo::SelFormClick);
  RegisterHandler("SelLed1Click", &TMeter270Demo::SelLed1Click);
  RegisterHandler("SelLed2Click", &TMeter270Demo::SelLed2Click);
  RegisterHandler("SelDragClick", &TMeter270Demo::SelDragClick);
  RegisterHandler("PotiChanging", &TMeter270Demo::PotiChanging);
  RegisterHandler("SelDampChanging", &TMeter270Demo::SelDampChanging);
  RegisterHandler("ItalicClick", &TMeter270Demo::ItalicClick);
  RegisterHandler("LedCheck1Click", &TMeter270Demo::LedCheck1Click);
  RegisterHandler("PrintBtnClick", &TMeter270Demo::PrintBtnClick);
  RegisterHandler("Timer1TimerEvent", &TMeter270Demo::Timer1TimerEvent);
  ReadComponentRes("TMETER270DEMO", this);
  Meter = FormPart<TMeter270>(this, "Meter");
  Meter2 = FormPart<TMeter270>(this, "Meter2");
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
}

void TMeter270Demo::FormCreate(TObject*) { FSwing = -11; }
void TMeter270Demo::SelLedsClick(TObject*) {
  if (SelLeds->ItemIndex() >= 0) Meter->SetLedEnable(SelLeds->ItemIndex() == 1);
}
void TMeter270Demo::SelDispClick(TObject*) {
  if (SelDisp->ItemIndex() >= 0) Meter->SetDispEnable(SelDisp->ItemIndex() == 1);
}
void TMeter270Demo::SelFormClick(TObject*) {
  if (auto s = RoundFrameOfItem(SelForm)) Meter->SetShape(*s);
}
void TMeter270Demo::SelLed1Click(TObject*) {
  ApplyLedSelector(SelLed1, [this](bool v) { Meter->SetLedOn1(v); }, [this](bool v) { Meter->SetLedBlink1(v); });
}
void TMeter270Demo::SelLed2Click(TObject*) {
  ApplyLedSelector(SelLed2, [this](bool v) { Meter->SetLedOn2(v); }, [this](bool v) { Meter->SetLedBlink2(v); });
}
void TMeter270Demo::SelDragClick(TObject*) {
  if (auto m = PeakOfItem(SelDrag)) Meter->SetPeakMode(*m);
}
void TMeter270Demo::PotiChanging(TObject*) { Meter->SetValue(Poti->Value()); }
void TMeter270Demo::SelDampChanging(TObject*) { Meter->SetDamping(SelDamp->Posinteger()); }
void TMeter270Demo::ItalicClick(TObject*) {
  Meter->SetDispItalic(Italic->Checked());
  Meter2->SetDispItalic(Italic->Checked());
}
void TMeter270Demo::LedCheck1Click(TObject*) { Meter->ResetPeakPtr(); }
void TMeter270Demo::PrintBtnClick(TObject*) { PrintWindow(this); }
void TMeter270Demo::Timer1TimerEvent(TObject*, bool) {
  FSwing = FSwing == -11 ? 11 : -11;
  Meter2->SetValue(FSwing);
}

}  // namespace korvan
