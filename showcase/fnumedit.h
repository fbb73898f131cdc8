// Unit Fnumedit: the demo window of the numeric entry field: an editable field with its integer
// and float readouts, and a read-only field a knob writes.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/potis.h"
#include "system/korvmisc.h"

namespace korvan {

class TNumEditDemo : public TForm {
  KORVAN_CLASS(TNumEditDemo, TForm)

 public:
  explicit TNumEditDemo(TComponent* AOwner);

  TNumEdit* NumEdit1 = nullptr;
  TNumEdit* NumEdit2 = nullptr;
  TNumEdit* NumEdit3 = nullptr;
  TNumEdit* NumEdit4 = nullptr;
  TPoti270* Poti2701 = nullptr;
  TCheckBox* OnChSel = nullptr;
  TBitBtn* CloseBtn = nullptr;

  void NumEdit1Change(TObject* Sender);
  void Poti2701Changing(TObject* Sender);
  void Poti2701Changed(TObject* Sender);
  void FormClick(TObject* Sender);
};

extern TNumEditDemo* NumEditDemo;

}  // namespace korvan
