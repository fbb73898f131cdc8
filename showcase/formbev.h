// Unit FormBev: the demo window of the 3-D bevel button.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten.h"

namespace korvan {

// The handlers are methods of the form and reach the button and its selectors through these
// members, which the constructor fills after reading the form.
class TBevelDemo : public TForm {
  KORVAN_CLASS(TBevelDemo, TForm)

 public:
  explicit TBevelDemo(TComponent* AOwner);

  TBevel3D* Bevel3D1 = nullptr;
  TBevel3D* Bevel3D2 = nullptr;
  // The handlers go by item position, so moving an item in the form changes what it does unless
  // the handler's tests or table move with it.
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelSchalter = nullptr;
  TRadioGroup* SelTexte = nullptr;
  TRadioGroup* SelTextBevel = nullptr;
  TRadioGroup* SelTextAdj = nullptr;
  // Edit1 feeds Caption, Edit2 feeds Caption1.
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;

  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelSchalterClick(TObject* Sender);
  void SelTexteClick(TObject* Sender);
  void SelTextBevelClick(TObject* Sender);
  void SelTextAdjClick(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void Edit2Change(TObject* Sender);
  void Bevel3D1Click(TObject* Sender);
};

extern TBevelDemo* BevelDemo;

}  // namespace korvan
