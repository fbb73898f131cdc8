// Unit FTaster: the demo window of the picture button, as a plain, a push and a push-pull
// button.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten.h"

namespace korvan {

class TTasterDemo : public TForm {
  KORVAN_CLASS(TTasterDemo, TForm)

 public:
  explicit TTasterDemo(TComponent* AOwner);

  TPictButton* Taster = nullptr;
  TPictButton* Taster2 = nullptr;
  TPictButton* Taster3 = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelSchalter = nullptr;
  TRadioGroup* SelLeucht = nullptr;
  TRadioGroup* SelColor = nullptr;
  TRadioGroup* SelZeilen = nullptr;
  TRadioGroup* SelForm = nullptr;
  TEdit* Zeile1 = nullptr;
  TEdit* Zeile2 = nullptr;
  TEdit* Zeile3 = nullptr;

  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelSchalterClick(TObject* Sender);
  void SelLeuchtClick(TObject* Sender);
  void SelColorClick(TObject* Sender);
  void SelZeilenClick(TObject* Sender);
  void SelFormClick(TObject* Sender);
  void Zeile1Change(TObject* Sender);
  void Zeile2Change(TObject* Sender);
  void Zeile3Change(TObject* Sender);
  void Taster2Down(TObject* Sender);
  void Taster2Up(TObject* Sender);
  void Taster3Down(TObject* Sender);
  void Taster3Up(TObject* Sender);
  void TasterClick(TObject* Sender);
};

extern TTasterDemo* TasterDemo;

// The symbol the picture button shows: a lamp, drawn rather than stored.
void DrawLampSymbol(TBitmap* Symbol);

}  // namespace korvan
