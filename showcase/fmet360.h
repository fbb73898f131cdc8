// Unit FMet360: the demo window of the two-pointer 360-degree meter, driven by a ten-turn potentiometer.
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

// The constructor fills the component members by looking up parts under the members' own names, so
// renaming a part in the form means changing its lookup string as well. Until then they are null.
class TMeter360Demo : public TForm {
  KORVAN_CLASS(TMeter360Demo, TForm)

 public:
  explicit TMeter360Demo(TComponent* AOwner);

  // Meter takes the settings made with the controls; Meter2 is moved by the timer handler.
  TMeter360* Meter = nullptr;
  TMeter360* Meter2 = nullptr;
  TPoti10T* Poti = nullptr;
  TSlider* SelDamp = nullptr;
  TSlider* SelDampPeak = nullptr;
  TCheckBox* LedUpper = nullptr;
  TCheckBox* LedLower = nullptr;
  TLedCheck* LedCheck1 = nullptr;
  TSmartTimer* Timer1 = nullptr;
  TRadioGroup* SelLed1 = nullptr;
  TRadioGroup* SelLed2 = nullptr;
  TRadioGroup* SelLed3 = nullptr;
  TRadioGroup* SelLed4 = nullptr;
  TRadioGroup* SelForm = nullptr;
  TRadioGroup* DragModes = nullptr;

  void FormCreate(TObject* Sender);
  void SelDampChanged(TObject* Sender);
  void SelDampPeakChanged(TObject* Sender);
  void PotiChanging(TObject* Sender);
  void PotiPreset(TObject* Sender);
  void LedUpperClick(TObject* Sender);
  void LedLowerClick(TObject* Sender);
  void SelLed1Click(TObject* Sender);
  void SelLed2Click(TObject* Sender);
  void SelLed3Click(TObject* Sender);
  void SelLed4Click(TObject* Sender);
  void SelFormClick(TObject* Sender);
  void DragModesClick(TObject* Sender);
  void LedCheck1Click(TObject* Sender);
  void PrintBtnClick(TObject* Sender);
  // The handler ignores BlinkHigh and takes one step per event, whatever the flag says.
  void Timer1TimerEvent(TObject* Sender, bool BlinkHigh);

 private:
  // Holds the value last sent to both pointers of Meter2. Starting at 1000 makes the first tick
  // swing to 0.
  double FSwing = 1000;
};

extern TMeter360Demo* Meter360Demo;

}  // namespace korvan
