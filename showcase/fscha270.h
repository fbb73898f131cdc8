// Unit FScha270: the demo window of the rotary selector.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/potis.h"
#include "operating/tasten_spin.h"

namespace korvan {

// Form for trying out a single rotary selector, with three labels and a shape that show its
// current position as text and colour. The constructor fills the pointers after reading the form
// resource, and the handlers depend on that because they do not test for null.
class TSchalt270Demo : public TForm {
  KORVAN_CLASS(TSchalt270Demo, TForm)

 public:
  explicit TSchalt270Demo(TComponent* AOwner);

  TSelector270* Schalter = nullptr;
  TTextSpin* TextSpin = nullptr;
  TLabel* PosLabel = nullptr;
  TLabel* IntLabel = nullptr;
  TLabel* FloatLabel = nullptr;
  TShape* Shape = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  // Unchecked, the display and beep follow SchalterChanging; checked, they follow SchalterChanged.
  TCheckBox* OnChSel = nullptr;
  TCheckBox* EnablePreset = nullptr;
  TRadioGroup* SelScalaCol = nullptr;
  TRadioGroup* SelTextCol = nullptr;
  TRadioGroup* SelZeigerCol = nullptr;
  TRadioGroup* SelKnopfCol = nullptr;

  void TextSpinChanging(TObject* Sender);
  void SelScalaColClick(TObject* Sender);
  void SelTextColClick(TObject* Sender);
  void SelZeigerColClick(TObject* Sender);
  void SelKnopfColClick(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void SchalterChanging(TObject* Sender);
  void SchalterChanged(TObject* Sender);
  void EnablePresetClick(TObject* Sender);
  // Sets position 2 and calls Readout itself, without the beep of the two change handlers.
  void SchalterPreset(TObject* Sender);

 private:
  // Shared by the change handlers and the preset, so that they all show the position in the same
  // way.
  void Readout();
};

extern TSchalt270Demo* Schalt270Demo;

}  // namespace korvan
