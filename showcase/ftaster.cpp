/*
 * Lets the user restyle one picture button, Taster, while two others demonstrate blinking. The
 * constructor registers the handlers, reads the form, looks up its controls and gives all three
 * buttons the same drawn lamp. After that each selector or edit handler reads its own control and
 * passes the result straight to Taster, so the window keeps no settings of its own. Taster2 and
 * Taster3 react only to their own press and release.
 */
#include "showcase/ftaster.h"

#include <cmath>

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TTasterDemo* TasterDemo = nullptr;

KORVAN_PUBLISHED(TTasterDemo) {}

namespace {
// The constant exists for its initialiser: the call runs during static initialisation and hands
// over the button name together with the TasterDemo pointer variable.
const bool kRegistered = RegisterDemoWindowOf("TasterBtn", TasterDemo);
}  // namespace

TTasterDemo::TTasterDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SelBevelOutClick", &TTasterDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TTasterDemo::SelBevelInClick);
  RegisterHandler("SelSchalterClick", &TTasterDemo::SelSchalterClick);
  RegisterHandler("SelLeuchtClick", &TTasterDemo::SelLeuchtClick);
  RegisterHandler("SelColorClick", &TTasterDemo::SelColorClick);
  RegisterHandler("SelZeilenClick", &TTasterDemo::SelZeilenClick);
  RegisterHandler("SelFormClick", &TTasterDemo::SelFormClick);
  RegisterHandler("Zeile1Change", &TTasterDemo::Zeile1Change);
  RegisterHandler("Zeile2Change", &TTasterDemo::Zeile2Change);
  RegisterHandler("Zeile3Change", &TTasterDemo::Zeile3Change);
  RegisterHandler("Taster2Down", &TTasterDemo::Taster2Down);
  RegisterHandler("Taster2Up", &TTasterDemo::Taster2Up);
  RegisterHandler("Taster3Down", &TTasterDemo::Taster3Down);
  RegisterHandler("Taster3Up", &TTasterDemo::Taster3Up);
  RegisterHandler("TasterClick", &TTasterDemo::TasterClick);
  ReadComponentRes("TTASTERDEMO", this);
  Taster = FormPart<TPictButton>(this, "Taster");
  Taster2 = FormPart<TPictButton>(this, "Taster2");
  Taster3 = FormPart<TPictButton>(this, "Taster3");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelSchalter = FormPart<TRadioGroup>(this, "SelSchalter");
  SelLeucht = FormPart<TRadioGroup>(this, "SelLeucht");
  SelColor = FormPart<TRadioGroup>(this, "SelColor");
  SelZeilen = FormPart<TRadioGroup>(this, "SelZeilen");
  SelForm = FormPart<TRadioGroup>(this, "SelForm");
  Zeile1 = FormPart<TEdit>(this, "Zeile1");
  Zeile2 = FormPart<TEdit>(this, "Zeile2");
  Zeile3 = FormPart<TEdit>(this, "Zeile3");
  TBitmap lamp;
  DrawLampSymbol(&lamp);
  for (TPictButton* b : {Taster, Taster2, Taster3}) {
    b->SetSymbol(&lamp);
    b->Invalidate();
  }
}

void TTasterDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Taster, SelBevelOut, true); }
void TTasterDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Taster, SelBevelIn, false); }
void TTasterDemo::SelSchalterClick(TObject*) { ApplySwitchSelector(Taster, SelSchalter); }

void TTasterDemo::SelLeuchtClick(TObject*) {
  // A negative index means that no item is selected, and the button then keeps its state. Item 1
  // turns blinking on, any other item turns it off.
  if (SelLeucht->ItemIndex() >= 0) Taster->SetBlinkOn(SelLeucht->ItemIndex() == 1);
}

void TTasterDemo::SelColorClick(TObject*) {
  static constexpr TColor kColours[] = {clLime, clYellow, clRed, clAqua};
  const int i = SelColor->ItemIndex();
  // The range check keeps the index inside the four-entry table; without a selection the colour
  // stays as it is.
  if (i >= 0 && i <= 3) Taster->SetColBack(kColours[i]);
}

void TTasterDemo::SelZeilenClick(TObject*) {
  static constexpr TPictStyle kStyles[] = {TPictStyle::Picture, TPictStyle::oneRow, TPictStyle::twoRow,
                                           TPictStyle::threeRow};
  const int i = SelZeilen->ItemIndex();
  if (i >= 0 && i <= 3) Taster->SetPictStyle(kStyles[i]);
}

void TTasterDemo::SelFormClick(TObject*) {
  static constexpr TShapeTypeT kShapes[] = {sstCircle, sstRectangle, sstRoundRect, sstSquare, sstRoundSquare};
  const int i = SelForm->ItemIndex();
  if (i >= 0 && i <= 4) Taster->SetShape(kShapes[i]);
}

// The setters count one behind the edit fields: Zeile1 feeds SetText, Zeile2 feeds SetText1 and
// Zeile3 feeds SetText2.
void TTasterDemo::Zeile1Change(TObject*) { Taster->SetText(Zeile1->Text()); }
void TTasterDemo::Zeile2Change(TObject*) { Taster->SetText1(Zeile2->Text()); }
void TTasterDemo::Zeile3Change(TObject*) { Taster->SetText2(Zeile3->Text()); }
// Blinking lasts as long as the button is down, since the matching Up handler switches it off
// again.
void TTasterDemo::Taster2Down(TObject*) { Taster2->SetBlinkOn(true); }
void TTasterDemo::Taster2Up(TObject*) { Taster2->SetBlinkOn(false); }
void TTasterDemo::Taster3Down(TObject*) { Taster3->SetBlinkOn(true); }
void TTasterDemo::Taster3Up(TObject*) { Taster3->SetBlinkOn(false); }
void TTasterDemo::TasterClick(TObject*) { DemoBeep(); }

void DrawLampSymbol(TBitmap* Symbol) {
  constexpr int kSize = 32;
  Symbol->SetSize(kSize, kSize);
  TCanvas* c = Symbol->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBlack);
  c->FillRect(Rect(0, 0, kSize, kSize));
  c->Pen()->SetColor(clYellow);
  c->Pen()->SetWidth(2);
  // Eight rays, 45 degrees apart, run from radius 10 to radius 14 around (16, 16). For i = 1 the
  // rounded offsets are 7 and 10, so the ray goes from (23, 23) to (26, 26).
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    c->MoveTo(16 + static_cast<int>(std::lround(10 * std::cos(a))), 16 + static_cast<int>(std::lround(10 * std::sin(a))));
    c->LineTo(16 + static_cast<int>(std::lround(14 * std::cos(a))), 16 + static_cast<int>(std::lround(14 * std::sin(a))));
  }
  c->Pen()->SetWidth(1);
  c->Brush()->SetColor(clYellow);
  // The box from 9 to 23 gives a radius of about 7 around the same centre, which leaves a dark gap
  // before the rays begin at radius 10.
  c->Ellipse(9, 9, 23, 23);
}

}  // namespace korvan
