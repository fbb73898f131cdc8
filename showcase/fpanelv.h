// Unit FPanelV: the demo window of the vertical panel meter in its three styles.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_timer.h"
#include "instruments/instrect.h"
#include "instruments/instrund.h"
#include "operating/potis.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"

namespace korvan {

// Form that holds two vertical panel meters together with the slides, check boxes and radio groups
// that set them, with handlers that take the sender of each event. The control pointers start as
// null, so a handler that uses one needs it to be assigned first. The class declares no
// destructor, so it has no code of its own for freeing the controls.
class TMeterVDemo : public TForm {
  KORVAN_CLASS(TMeterVDemo, TForm)

 public:
  explicit TMeterVDemo(TComponent* AOwner);

  TMeterPanelV* Meter = nullptr;
  TMeterPanelV* Meter2 = nullptr;
  TPotiSlide* Poti = nullptr;
  TSelectorSlide* SelDamp = nullptr;
  TLedCheck* LedCheck1 = nullptr;
  TCheckBox* Italic = nullptr;
  TSmartTimer* Timer1 = nullptr;
  TRadioGroup* SelLed1 = nullptr;
  TRadioGroup* SelLed2 = nullptr;
  TRadioGroup* SelLeds = nullptr;
  TRadioGroup* SelDisp = nullptr;
  TRadioGroup* SelForm = nullptr;
  TRadioGroup* SelDrag = nullptr;
  TRadioGroup* SelModus = nullptr;
  TRadioGroup* SelBar = nullptr;

  void FormCreate(TObject* Sender);
  void SelLed1Click(TObject* Sender);
  void SelLed2Click(TObject* Sender);
  void SelLedsClick(TObject* Sender);
  void SelDispClick(TObject* Sender);
  void SelFormClick(TObject* Sender);
  void SelDragClick(TObject* Sender);
  void SelModusClick(TObject* Sender);
  void SelBarClick(TObject* Sender);
  void PotiChanging(TObject* Sender);
  void SelDampChanging(TObject* Sender);
  void ItalicClick(TObject* Sender);
  void LedCheck1Click(TObject* Sender);
  void PrintBtnClick(TObject* Sender);
  // Takes the blink phase as a second argument, unlike the other handlers, so it needs a matching
  // event type when it is wired.
  void Timer1TimerEvent(TObject* Sender, bool BlinkHigh);

 private:
  // Lives in the form rather than in a handler, so its value lasts between calls; it starts at
  // -10.0.
  double FSwing = -10.0;
};

extern TMeterVDemo* MeterVDemo;

}  // namespace korvan
