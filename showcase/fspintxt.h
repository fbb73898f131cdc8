// Unit FSpinTxt: the demo window of the text spinner.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/potis.h"
#include "operating/tasten_spin.h"

namespace korvan {

// Declares a demo form as a set of public control pointers and event handlers over one private
// method, Readout. Every pointer starts as null, so whatever goes through one needs it assigned
// first. The handlers share one signature, a single TObject* sender, which lets them be attached
// as plain notification events; they carry no other argument, so any further state has to come
// from the form's own members.
class TTextSpinDemo : public TForm {
  KORVAN_CLASS(TTextSpinDemo, TForm)

 public:
  explicit TTextSpinDemo(TComponent* AOwner);

  TTextSpin* TextSpin = nullptr;
  TTextSpin* SelSpeed = nullptr;
  TMemo* Memo = nullptr;
  TButton* Update = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* OnChange = nullptr;
  TLabel* PosLabel = nullptr;
  TLabel* IntLabel = nullptr;
  TLabel* FloatLabel = nullptr;
  TShape* Shape = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelColor = nullptr;
  TRadioGroup* SelTextCol = nullptr;

  void FormCreate(TObject* Sender);
  void UpdateClick(TObject* Sender);
  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelColorClick(TObject* Sender);
  void SelTextColClick(TObject* Sender);
  void CheckBox1Click(TObject* Sender);
  void TextSpinChanging(TObject* Sender);
  void TextSpinChanged(TObject* Sender);
  void SelSpeedChanged(TObject* Sender);

 private:
  void Readout();
};

extern TTextSpinDemo* TextSpinDemo;

}  // namespace korvan
