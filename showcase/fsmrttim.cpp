/*
 * Runs a single timer in four ways, chosen by four buttons of which one at a time stays down. A
 * button's down handler first calls PressOnly to stop the timer and lift the others, then sets the
 * timer up and starts it by setting the mode last. Each timer event looks at which button is down
 * to decide which lamp to change. The buttons therefore hold the state, and the timer is stopped
 * when none is down.
 */
#include "showcase/fsmrttim.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TSmartTimeDemo* SmartTimeDemo = nullptr;

KORVAN_PUBLISHED(TSmartTimeDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("SmartTimeBtn", SmartTimeDemo);
}  // namespace

TSmartTimeDemo::TSmartTimeDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("ButtonUp", &TSmartTimeDemo::ButtonUp);
  RegisterHandler("ShotBtnDown", &TSmartTimeDemo::ShotBtnDown);
  RegisterHandler("TickerBtnDown", &TSmartTimeDemo::TickerBtnDown);
  RegisterHandler("BlinkerBtnDown", &TSmartTimeDemo::BlinkerBtnDown);
  RegisterHandler("IterateBtnDown", &TSmartTimeDemo::IterateBtnDown);
  RegisterHandler("TickTimeChanged", &TSmartTimeDemo::TickTimeChanged);
  RegisterHandler("SmartTimerTimerEvent", &TSmartTimeDemo::SmartTimerTimerEvent);
  ReadComponentRes("TSMARTTIMEDEMO", this);
  SmartTimer = FormPart<TSmartTimer>(this, "SmartTimer");
  ShotBtn = FormPart<TBevel3D>(this, "ShotBtn");
  TickerBtn = FormPart<TBevel3D>(this, "TickerBtn");
  BlinkerBtn = FormPart<TBevel3D>(this, "BlinkerBtn");
  IterateBtn = FormPart<TBevel3D>(this, "IterateBtn");
  OneShotTime = FormPart<TTextSpin>(this, "OneShotTime");
  TickTime = FormPart<TTextSpin>(this, "TickTime");
  IterateTicks = FormPart<TTextSpin>(this, "IterateTicks");
  OneShotLed = FormPart<TLedButton>(this, "OneShotLed");
  TickerLed = FormPart<TLedButton>(this, "TickerLed");
  BlinkerLed = FormPart<TLedButton>(this, "BlinkerLed");
  IterateLed = FormPart<TLedButton>(this, "IterateLed");
}

// Because the lamp of the iteration is left alone, its next run goes on from the state the last
// one ended in: three events from dark give on, off, on, and the next run begins lit.
void TSmartTimeDemo::ResetTimer() {
  SmartTimer->SetTimerMode(tmStopped);
  OneShotLed->SetLedOn(false);
  TickerLed->SetLedOn(false);
  BlinkerLed->SetLedOn(false);
}

void TSmartTimeDemo::PressOnly(TBevel3D* Pressed) {
  ResetTimer();
  // The pressed button is skipped, not set, since it is already down when its handler runs.
  for (TBevel3D* b : {ShotBtn, TickerBtn, BlinkerBtn, IterateBtn})
    if (b != Pressed) b->SetDown(false);
}

void TSmartTimeDemo::ButtonUp(TObject*) { ResetTimer(); }

void TSmartTimeDemo::ShotBtnDown(TObject*) {
  PressOnly(ShotBtn);
  // Time and cycles are set while the timer is stopped. The cast narrows to a Word, so the
  // spinner's entries must fit into 0 to 65535.
  SmartTimer->SetTime(static_cast<Word>(OneShotTime->PosInteger()));
  // A one shot is simply an iteration with one cycle.
  SmartTimer->SetCycles(1);
  SmartTimer->SetTimerMode(tmIterate);
}

void TSmartTimeDemo::TickerBtnDown(TObject*) {
  PressOnly(TickerBtn);
  SmartTimer->SetTime(static_cast<Word>(TickTime->PosInteger()));
  SmartTimer->SetTimerMode(tmTicking);
}

void TSmartTimeDemo::BlinkerBtnDown(TObject*) {
  PressOnly(BlinkerBtn);
  // Sets only the mode; time and cycles are left as they are.
  SmartTimer->SetTimerMode(tmBlinking);
}

void TSmartTimeDemo::IterateBtnDown(TObject*) {
  PressOnly(IterateBtn);
  SmartTimer->SetTimerMode(tmStopped);
  SmartTimer->SetTime(500);
  SmartTimer->SetCycles(IterateTicks->PosInteger());
  SmartTimer->SetTimerMode(tmIterate);
}

void TSmartTimeDemo::TickTimeChanged(TObject*) {
  // Reaches the timer at once, so a running ticker takes the new time without being pressed again.
  SmartTimer->SetTime(static_cast<Word>(TickTime->PosInteger()));
}

void TSmartTimeDemo::SmartTimerTimerEvent(TObject*, bool) {
  DemoBeep();
  if (ShotBtn->Down()) {
    OneShotLed->SetLedOn(true);
    // Lifting the button must not raise its up event: ButtonUp would call ResetTimer and put out
    // the lamp just lit.
    ShotBtn->SetDown(false);
  } else if (TickerBtn->Down()) {
    TickerLed->SetLedOn(!TickerLed->LedOn());
  } else if (BlinkerBtn->Down()) {
    BlinkerLed->SetLedOn(!BlinkerLed->LedOn());
  } else if (IterateBtn->Down()) {
    IterateLed->SetLedOn(!IterateLed->LedOn());
    // No cycles left means this was the last event, so the button comes up; the lamp keeps its
    // state.
    if (SmartTimer->Cycles() == 0) IterateBtn->SetDown(false);
  } else {
    SmartTimer->SetTimerMode(tmStopped);
  }
}

}  // namespace korvan
