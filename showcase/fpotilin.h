// Unit FPotiLin: the demo window of the slide potentiometer, linear and logarithmic.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/potis.h"
#include "operating/tasten_spin.h"

namespace korvan {

// Form with three slide potentiometers and their value fields, where the option controls adjust
// the first. Poti, Value0 and OnChSel belong together, as do Poti1 with Value1 and Poti2 with
// Value2. The constructor assigns the pointers after loading the form, and the handlers use them
// without checking for null.
class TPotiLinDemo : public TForm {
  KORVAN_CLASS(TPotiLinDemo, TForm)

 public:
  explicit TPotiLinDemo(TComponent* AOwner);

  TPotiSlide* Poti = nullptr;
  TPotiSlide* Poti1 = nullptr;
  TPotiSlide* Poti2 = nullptr;
  TEdit* Value0 = nullptr;
  TEdit* Value1 = nullptr;
  TEdit* Value2 = nullptr;
  TEdit* Edit1 = nullptr;
  TTextSpin* DragDelaySel = nullptr;
  // Chooses the event that updates Value0: PotiChanging when unchecked, PotiChanged when checked.
  TCheckBox* OnChSel = nullptr;
  TCheckBox* SetPreset = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelScalaCol = nullptr;
  TRadioGroup* SelTextCol = nullptr;
  TRadioGroup* SelCaption = nullptr;
  TRadioGroup* SelMode = nullptr;

  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelScalaColClick(TObject* Sender);
  void SelTextColClick(TObject* Sender);
  void SelCaptionClick(TObject* Sender);
  // Acts on items 0 and 1 of SelMode; the return to linear also sets the start value to 0.
  void SelModeClick(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void PotiChanging(TObject* Sender);
  void PotiChanged(TObject* Sender);
  void SetPresetClick(TObject* Sender);
  // Sets Poti to 0 and refreshes Value0 itself.
  void PotiPreset(TObject* Sender);
  void DragDelaySelChanged(TObject* Sender);
  void Poti1Changing(TObject* Sender);
  void Poti2Changed(TObject* Sender);
};

extern TPotiLinDemo* PotiLinDemo;

}  // namespace korvan
