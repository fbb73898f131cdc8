// Unit FSpin7s: the demo window of the thumbwheel switch: type, colours, bevels, size, repeat
// speed and limiter of one wheel beside three others, and a beep for each change.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "displays/disp7s_spin.h"
#include "operating/tasten_spin.h"

namespace korvan {

class TSpin7SegDemo : public TForm {
  KORVAN_CLASS(TSpin7SegDemo, TForm)

 public:
  explicit TSpin7SegDemo(TComponent* AOwner);

  TSpin7Seg* Spin7S = nullptr;
  TSpin7Seg* Spin7Seg2 = nullptr;
  TSpin7Seg* Spin7Seg3 = nullptr;
  TSpin7Seg* Spin7Seg4 = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelBackCol = nullptr;
  TRadioGroup* SelDigitCol = nullptr;
  TRadioGroup* Modus = nullptr;
  TScrollBar* ScrollW = nullptr;
  TScrollBar* ScrollH = nullptr;
  TTextSpin* SelSpeed = nullptr;
  TCheckBox* Anschlag = nullptr;
  TCheckBox* OnChSel = nullptr;
  TCheckBox* ItalCheck = nullptr;

  void FormCreate(TObject* Sender);
  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelBackColClick(TObject* Sender);
  void SelDigitColClick(TObject* Sender);
  void ModusClick(TObject* Sender);
  void ScrollWChange(TObject* Sender);
  void ScrollHChange(TObject* Sender);
  void SelSpeedChanged(TObject* Sender);
  void AnschlagClick(TObject* Sender);
  void Spin7SChanging(TObject* Sender);
  void Spin7SChanged(TObject* Sender);
  void ItalCheckClick(TObject* Sender);
};

extern TSpin7SegDemo* Spin7SegDemo;
// The first wheel's width and height as the window's creation found them.
extern int Spin7sW0, Spin7sH0;

}  // namespace korvan
