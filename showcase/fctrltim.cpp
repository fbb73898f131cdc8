/*
 * Passes the window's settings to a control timer and shows the timer's events on four lamps. Spin
 * and check handlers run from the controls to CtrlTimer; trigger and elapsed handlers run the
 * other way and set one lamp each blinking, until the reset handler puts all four back. Choosing a
 * resolution and closing the window both put the timer into reset mode.
 */
#include "showcase/fctrltim.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TCtrlTimDemo* CtrlTimDemo = nullptr;

KORVAN_PUBLISHED(TCtrlTimDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("CtrlTimBtn", CtrlTimDemo);

void ShowLamp(TPictButton* Lamp, const char* State, bool Blink) {
  Lamp->SetText2(State);
  Lamp->SetBlinkOn(Blink);
}
}  // namespace

TCtrlTimDemo::TCtrlTimDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("ResSpinChanged", &TCtrlTimDemo::ResSpinChanged);
  RegisterHandler("LedCheck1Click", &TCtrlTimDemo::LedCheck1Click);
  RegisterHandler("Disp7ScolChanged", &TCtrlTimDemo::Disp7ScolChanged);
  RegisterHandler("DispBgColChanged", &TCtrlTimDemo::DispBgColChanged);
  RegisterHandler("CtrlTimerReset", &TCtrlTimDemo::CtrlTimerReset);
  RegisterHandler("CtrlTimerTrigger1", &TCtrlTimDemo::CtrlTimerTrigger1);
  RegisterHandler("CtrlTimerTrigger2", &TCtrlTimDemo::CtrlTimerTrigger2);
  RegisterHandler("CtrlTimerTrigger3", &TCtrlTimDemo::CtrlTimerTrigger3);
  RegisterHandler("CtrlTimerElapsed", &TCtrlTimDemo::CtrlTimerElapsed);
  RegisterHandler("FormClose", &TCtrlTimDemo::FormClose);
  ReadComponentRes("TCTRLTIMDEMO", this);
  CtrlTimer = FormPart<TCtrlTimer>(this, "CtrlTimer");
  ResSpin = FormPart<TTextSpin>(this, "ResSpin");
  LedCheck1 = FormPart<TLedCheck>(this, "LedCheck1");
  Disp7Scol = FormPart<TTextSpin>(this, "Disp7Scol");
  DispBgCol = FormPart<TTextSpin>(this, "DispBgCol");
  Trigger1 = FormPart<TPictButton>(this, "Trigger1");
  Trigger2 = FormPart<TPictButton>(this, "Trigger2");
  Trigger3 = FormPart<TPictButton>(this, "Trigger3");
  Elapsed = FormPart<TPictButton>(this, "Elapsed");
}

void TCtrlTimDemo::ResSpinChanged(TObject*) {
  // Both tables are read with the spin's position and must keep the same order and length. The
  // width grows by 80 for each further unit shown: position 3 gives tcMMSS at 240, position 5
  // tcHHMMSS at 320.
  static constexpr TCtrlTRes kRes[] = {tcSS, tcMM, tcHH, tcMMSS, tcHHMM, tcHHMMSS};
  static constexpr int kWidths[] = {160, 160, 160, 240, 240, 320};
  // Done before the range check, so the timer is reset even when the position is outside 0 to 5
  // and nothing else changes.
  CtrlTimer->SetMode(tCtrlTMode::reset);
  const int i = ResSpin->Position();
  if (i < 0 || i > 5) return;
  CtrlTimer->SetResolution(kRes[i]);
  CtrlTimer->SetWidth(kWidths[i]);
}

void TCtrlTimDemo::LedCheck1Click(TObject*) { CtrlTimer->SetDispItalic(LedCheck1->Checked()); }
void TCtrlTimDemo::Disp7ScolChanged(TObject*) { CtrlTimer->SetColSegm(Disp7Scol->PosColor()); }
void TCtrlTimDemo::DispBgColChanged(TObject*) { CtrlTimer->SetColBack(DispBgCol->PosColor()); }

void TCtrlTimDemo::CtrlTimerReset(TObject*) {
  // The lamp pointers are null until the constructor's FormPart lines have run; the test lets a
  // reset event arriving before then pass without effect.
  for (TPictButton* l : {Trigger1, Trigger2, Trigger3, Elapsed})
    if (l) ShowLamp(l, "reset", false);
}

void TCtrlTimDemo::CtrlTimerTrigger1(TObject*) { ShowLamp(Trigger1, "triggered", true); }
void TCtrlTimDemo::CtrlTimerTrigger2(TObject*) { ShowLamp(Trigger2, "triggered", true); }
void TCtrlTimDemo::CtrlTimerTrigger3(TObject*) { ShowLamp(Trigger3, "triggered", true); }
void TCtrlTimDemo::CtrlTimerElapsed(TObject*) { ShowLamp(Elapsed, "elapsed", true); }
void TCtrlTimDemo::FormClose(TObject*, TCloseAction&) { CtrlTimer->SetMode(tCtrlTMode::reset); }

}  // namespace korvan
