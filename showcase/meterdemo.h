// What the demo windows of the analogue instruments share: their LED, peak and frame
// selectors and the print button.
#pragma once

#include <functional>
#include <optional>

#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_timer.h"
#include "foundation/korvan_types.h"
#include "instruments/instrund.h"
#include "operating/potis.h"
#include "operating/tasten.h"

namespace korvan {

// "aus", "ein", "blink": LedOn then LedBlink := False, False / True, False / False, True.
void ApplyLedSelector(const TRadioGroup* Group, const std::function<void(bool)>& SetOn,
                      const std::function<void(bool)>& SetBlink);
// "off", "drag", "peak".
std::optional<TPeakPtrMode> PeakOfItem(const TRadioGroup* Group);
// "rund", "eckig".
std::optional<TmShapeType> FrameOfItem(const TRadioGroup* Group);
// "Kreis", "Recht.", "Quadrat", "rundR".
std::optional<TShapeTypeT> RoundFrameOfItem(const TRadioGroup* Group);
// Prints the window's picture on one page through the printer, its aspect kept.
void PrintWindow(TForm* Window);

// What the windows of the 120-, 180- and 270-degree meters share: a meter driven by a
// potentiometer and reconfigured by the LED, display, LED-selector, peak, damping and italic
// controls, and a second meter swung between -11 and 11 by the timer. An heir registers its
// own handlers, then calls Load with its form resource.
class TRoundMeterWindow : public TForm {
  KORVAN_CLASS(TRoundMeterWindow, TForm)

 public:
  TPotiSlide* Poti = nullptr;
  TSelectorSlide* SelDamp = nullptr;
  TLedCheck* LedCheck1 = nullptr;
  TCheckBox* Italic = nullptr;
  TSmartTimer* Timer1 = nullptr;
  TRadioGroup* SelLeds = nullptr;
  TRadioGroup* SelDisp = nullptr;
  TRadioGroup* SelForm = nullptr;
  TRadioGroup* SelLed1 = nullptr;
  TRadioGroup* SelLed2 = nullptr;
  TRadioGroup* SelDrag = nullptr;

  void FormCreate(TObject* Sender);
  void SelLedsClick(TObject* Sender);
  void SelDispClick(TObject* Sender);
  void SelLed1Click(TObject* Sender);
  void SelLed2Click(TObject* Sender);
  void SelDragClick(TObject* Sender);
  void PotiChanging(TObject* Sender);
  void SelDampChanging(TObject* Sender);
  void ItalicClick(TObject* Sender);
  void LedCheck1Click(TObject* Sender);
  void PrintBtnClick(TObject* Sender);
  void Timer1TimerEvent(TObject* Sender, bool BlinkHigh);

 protected:
  // DampByInteger: the damping selector gives its items' integers, else its position.
  TRoundMeterWindow(TComponent* AOwner, bool DampByInteger);
  void Load(const char* Resource);

 private:
  TCustomMeter* FMeter = nullptr;
  TCustomMeter* FMeter2 = nullptr;
  bool FDampByInteger = false;
  int FSwing = -11;  // the swing value of the second meter
};

}  // namespace korvan
