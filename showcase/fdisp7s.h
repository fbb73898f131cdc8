// Unit FDisp7s: the demo window of the seven-segment display: digits, value, LEDs and unit
// text, colours, bevels and a size that two scroll bars change from the size it opened with.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "displays/disp7s.h"
#include "operating/tasten_spin.h"

namespace korvan {

class TDisp7sDemo : public TForm {
  KORVAN_CLASS(TDisp7sDemo, TForm)

 public:
  explicit TDisp7sDemo(TComponent* AOwner);

  TDisp7Seg* Disp7s = nullptr;
  TTextSpin* SelStellen = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelBackCol = nullptr;
  TRadioGroup* SelDigitCol = nullptr;
  TRadioGroup* SelLeds = nullptr;
  TRadioGroup* SelLed1 = nullptr;
  TRadioGroup* SelLed2 = nullptr;
  TScrollBar* ScrollH = nullptr;
  TScrollBar* ScrollW = nullptr;
  TEdit* EditVal = nullptr;
  TCheckBox* ItalCheck = nullptr;

  void FormCreate(TObject* Sender);
  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelBackColClick(TObject* Sender);
  void SelDigitColClick(TObject* Sender);
  void SelStellenChanging(TObject* Sender);
  void EditValChange(TObject* Sender);
  void SelLedsClick(TObject* Sender);
  void SelLed1Click(TObject* Sender);
  void SelLed2Click(TObject* Sender);
  void ScrollWChange(TObject* Sender);
  void ScrollHChange(TObject* Sender);
  void ItalCheckClick(TObject* Sender);
};

extern TDisp7sDemo* Disp7sDemo;
// The display's width and height as the window's creation found them.
extern int Disp7sW0, Disp7sH0;

}  // namespace korvan
