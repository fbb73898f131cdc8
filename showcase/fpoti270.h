// Unit FPoti270: the demo window of the rotary potentiometer.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/potis.h"
#include "operating/tasten_spin.h"

namespace korvan {

// Form for trying out a single rotary potentiometer, with the controls that adjust it and an edit
// field that shows its value. The pointers start as null and are filled in the constructor once
// the form resource has been read. The handlers use them without a null check, so they rely on
// that step.
class TPoti270Demo : public TForm {
  KORVAN_CLASS(TPoti270Demo, TForm)

 public:
  explicit TPoti270Demo(TComponent* AOwner);

  TPoti270* Poti = nullptr;
  TTextSpin* SelTeilung = nullptr;
  TTextSpin* DragDelaySel = nullptr;
  TEdit* ValueOut = nullptr;
  // Unchecked, the readout follows PotiChanging; checked, it follows PotiChanged.
  TCheckBox* EventSel = nullptr;
  TCheckBox* PresetEna = nullptr;
  TRadioGroup* SelScalaCol = nullptr;
  TRadioGroup* SelTextCol = nullptr;
  TRadioGroup* SelZeigerCol = nullptr;
  TRadioGroup* SelKnopfCol = nullptr;
  TRadioGroup* SelCaption = nullptr;

  void SelScalaColClick(TObject* Sender);
  void SelTextColClick(TObject* Sender);
  void SelZeigerColClick(TObject* Sender);
  void SelKnopfColClick(TObject* Sender);
  void SelCaptionClick(TObject* Sender);
  void SelTeilungChanging(TObject* Sender);
  void PotiChanging(TObject* Sender);
  void PotiChanged(TObject* Sender);
  void PresetEnaClick(TObject* Sender);
  // Moves the potentiometer to 5.0 and updates ValueOut, independent of EventSel.
  void PotiPreset(TObject* Sender);
  void DragDelaySelChanged(TObject* Sender);
};

extern TPoti270Demo* Poti270Demo;

}  // namespace korvan
