// Unit FPanelH: the demo window of the horizontal panel meter, one driven by a potentiometer, one swung past its scale by a timer.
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

// Joins the form's parts with the handlers that act on them. The part pointers stay null until the
// constructor has read the form and looked each one up under its member name.
class TMeterHDemo : public TForm {
  KORVAN_CLASS(TMeterHDemo, TForm)

 public:
  explicit TMeterHDemo(TComponent* AOwner);

  TMeterPanelH* Meter = nullptr;
  // The timer handler updates Meter2 and BevWert together, so pointer and printed number refer to
  // the same value.
  TMeterPanelH* Meter2 = nullptr;
  TBevel3D* BevWert = nullptr;
  TPotiSlide* Poti = nullptr;
  TSelectorSlide* SelDamp = nullptr;
  TSmartTimer* Timer1 = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelLeds = nullptr;
  TRadioGroup* SelLed1 = nullptr;
  TRadioGroup* SelLed2 = nullptr;
  TRadioGroup* SelDrag = nullptr;
  // The handlers of the four colour groups each hold a table of four colours, so a new item in the
  // form needs an entry there too.
  TRadioGroup* SelBackCol = nullptr;
  TRadioGroup* SelSkalaCol = nullptr;
  TRadioGroup* SelZeigerCol = nullptr;
  TRadioGroup* SelTextCol = nullptr;
  TRadioGroup* SelModus = nullptr;

  void FormCreate(TObject* Sender);
  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelLedsClick(TObject* Sender);
  void SelLed1Click(TObject* Sender);
  void SelLed2Click(TObject* Sender);
  void SelDragClick(TObject* Sender);
  void SelBackColClick(TObject* Sender);
  void SelSkalaColClick(TObject* Sender);
  void SelZeigerColClick(TObject* Sender);
  void SelTextColClick(TObject* Sender);
  void SelModusClick(TObject* Sender);
  void PotiChanging(TObject* Sender);
  void SelDampChanging(TObject* Sender);
  void PrintBtnClick(TObject* Sender);
  void Timer1TimerEvent(TObject* Sender, bool BlinkHigh);

 private:
  // The timer handler tests for exactly -10.0; any other value makes the next swing go to -10.0.
  double FSwing = -10.0;  // the swing value of the second meter
};

extern TMeterHDemo* MeterHDemo;

}  // namespace korvan
