// Unit FSchaltS: the demo window of the slide switch, with a strip of four joined switches.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten.h"

namespace korvan {

// Every setting made here goes to Schalter1, the single switch the class holds a pointer to.
class TSchalterDemo : public TForm {
  KORVAN_CLASS(TSchalterDemo, TForm)

 public:
  explicit TSchalterDemo(TComponent* AOwner);

  // Filled by the constructor from the parts' names in the resource and null before that; the
  // handlers use them without a test.
  TSlideButton* Schalter1 = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TCheckBox* TopEna = nullptr;
  TCheckBox* RightEna = nullptr;
  TCheckBox* LeftEna = nullptr;
  TCheckBox* BottomEna = nullptr;

  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void Edit2Change(TObject* Sender);
  void TopEnaClick(TObject* Sender);
  void RightEnaClick(TObject* Sender);
  void LeftEnaClick(TObject* Sender);
  void BottomEnaClick(TObject* Sender);
  // The one handler that changes no setting: it answers a key change with a beep.
  void Schalter1KeyChange(TObject* Sender);
};

extern TSchalterDemo* SchalterDemo;

}  // namespace korvan
