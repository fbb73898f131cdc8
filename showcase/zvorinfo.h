// Unit Zvorinfo: the about box of the showcase, which greets at the first paint, answers the
// About button and says farewell when the program ends.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"

namespace korvan {

class TAboutBox : public TForm {
  KORVAN_CLASS(TAboutBox, TForm)

 public:
  explicit TAboutBox(TComponent* AOwner);

  TPanel* Panel1 = nullptr;
  TImage* ProgramIcon = nullptr;
  TLabel* ProductName = nullptr;
  TLabel* Version = nullptr;
  TLabel* Comments = nullptr;
  TBitBtn* OKButton = nullptr;
  TBitBtn* InfoBtn = nullptr;
  TMemo* HilfeText = nullptr;

  void OKButtonClick(TObject* Sender);
  void InfoBtnClick(TObject* Sender);
};

extern TAboutBox* AboutBox;

// The program icon: a small pointer instrument, drawn rather than stored.
void DrawProgramIcon(TBitmap* Icon);

}  // namespace korvan
