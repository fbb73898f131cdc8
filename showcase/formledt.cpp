/*
 * Shows LED buttons under three kinds of control. Radio groups and edit fields set the looks of
 * LedTaste1, one further group switches LedTaste1 and the four single LEDs together, and a timer
 * walks along the four bar LEDs, inverting one per step. The walk keeps its place in the
 * namespace-level LedScanStep, not in the window, and FormCreate puts it back to the start.
 */
#include "showcase/formledt.h"

#include <string>

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TLedTastDemo* LedTastDemo = nullptr;
int LedScanStep = -1;

KORVAN_PUBLISHED(TLedTastDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("LedTastBtn", LedTastDemo);
}  // namespace

TLedTastDemo::TLedTastDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TLedTastDemo::FormCreate);
  RegisterHandler("SelBevelOutClick", &TLedTastDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TLedTastDemo::SelBevelInClick);
  RegisterHandler("SelSchalterClick", &TLedTastDemo::SelSchalterClick);
  RegisterHandler("SelTexteClick", &TLedTastDemo::SelTexteClick);
  RegisterHandler("SelLedTypClick", &TLedTastDemo::SelLedTypClick);
  RegisterHandler("SelLedColorClick", &TLedTastDemo::SelLedColorClick);
  RegisterHandler("SelLedActionClick", &TLedTastDemo::SelLedActionClick);
  RegisterHandler("Edit1Change", &TLedTastDemo::Edit1Change);
  RegisterHandler("Edit2Change", &TLedTastDemo::Edit2Change);
  RegisterHandler("LedTaste1Click", &TLedTastDemo::LedTaste1Click);
  RegisterHandler("Timer1TimerEvent", &TLedTastDemo::Timer1TimerEvent);
  ReadComponentRes("TLEDTASTDEMO", this);
  LedTaste1 = FormPart<TLedButton>(this, "LedTaste1");
  // One loop fills both arrays: i = 2 finds Led3 and LedBar3.
  for (int i = 0; i < 4; ++i) {
    Led[i] = FormPart<TLedButton>(this, ("Led" + std::to_string(i + 1)).c_str());
    LedBar[i] = FormPart<TLedButton>(this, ("LedBar" + std::to_string(i + 1)).c_str());
  }
  Timer1 = FormPart<TSmartTimer>(this, "Timer1");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelSchalter = FormPart<TRadioGroup>(this, "SelSchalter");
  SelTexte = FormPart<TRadioGroup>(this, "SelTexte");
  SelLedTyp = FormPart<TRadioGroup>(this, "SelLedTyp");
  SelLedColor = FormPart<TRadioGroup>(this, "SelLedColor");
  SelLedAction = FormPart<TRadioGroup>(this, "SelLedAction");
  Edit1 = FormPart<TEdit>(this, "Edit1");
  Edit2 = FormPart<TEdit>(this, "Edit2");
}

void TLedTastDemo::FormCreate(TObject*) { LedScanStep = -1; }

void TLedTastDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(LedTaste1, SelBevelOut, true); }
void TLedTastDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(LedTaste1, SelBevelIn, false); }
void TLedTastDemo::SelSchalterClick(TObject*) { ApplySwitchSelector(LedTaste1, SelSchalter); }

void TLedTastDemo::SelTexteClick(TObject*) {
  // The order matches the radio items, so item 1 selects ctLed.
  static constexpr TCaptType kTypes[] = {ctNone, ctLed, ctBevel};
  const int i = SelTexte->ItemIndex();
  if (i >= 0 && i <= 2) LedTaste1->SetCaptType(kTypes[i]);
  // Both texts are copied on each click, even when the index is outside the table, so the captions
  // agree with the fields.
  LedTaste1->SetCaption(Edit1->Text());
  LedTaste1->SetCaption1(Edit2->Text());
}

void TLedTastDemo::SelLedTypClick(TObject*) {
  // With nothing selected neither test holds, and the LED keeps its shape.
  if (SelLedTyp->ItemIndex() == 0) LedTaste1->SetLedShape(ledCircle);
  if (SelLedTyp->ItemIndex() == 1) LedTaste1->SetLedShape(ledRectangle);
}

void TLedTastDemo::SelLedColorClick(TObject*) {
  static constexpr TColor kColours[] = {clLime, clYellow, clRed, clAqua};
  const int i = SelLedColor->ItemIndex();
  // Four colours make 3 the highest index; -1, for no selection, changes nothing.
  if (i >= 0 && i <= 3) LedTaste1->SetColLed(kColours[i]);
}

void TLedTastDemo::SelLedActionClick(TObject*) {
  // The bar LEDs are left out, because the timer handler inverts them on its own schedule.
  TLedButton* all[] = {LedTaste1, Led[0], Led[1], Led[2], Led[3]};
  switch (SelLedAction->ItemIndex()) {
    case 0:
      for (TLedButton* l : all) {
        // Blinking is ended along with the light, since the two are separate properties.
        l->SetLedBlink(false);
        l->SetLedOn(false);
      }
      break;
    case 1:
      for (TLedButton* l : all) {
        l->SetLedOn(true);
        l->SetLedBlink(false);
      }
      break;
    case 2:
      // Led1 and Led3 start lit, Led2 and Led4 dark, so the pairs blink in opposite phases.
      LedTaste1->SetLedBlink(true);
      // LedTaste1 keeps whatever on state it had; only these four are given a starting phase.
      for (int i = 0; i < 4; ++i) {
        Led[i]->SetLedBlink(true);
        Led[i]->SetLedOn(i % 2 == 0);
      }
      break;
    default:
      break;
  }
}

void TLedTastDemo::Edit1Change(TObject*) { LedTaste1->SetCaption(Edit1->Text()); }
void TLedTastDemo::Edit2Change(TObject*) { LedTaste1->SetCaption1(Edit2->Text()); }
void TLedTastDemo::LedTaste1Click(TObject*) { DemoBeep(); }

void TLedTastDemo::Timer1TimerEvent(TObject*, bool) {
  // The step is raised before it is used, so from -1 the first tick reaches index 0 and inverts
  // LedBar1.
  ++LedScanStep;
  if (LedScanStep >= 0 && LedScanStep <= 3) {
    TLedButton* bar = LedBar[LedScanStep];
    // Inverting instead of setting makes one pass light the dark bars and the next pass darken
    // them again.
    bar->SetLedOn(!bar->LedOn());
  } else {
    // Step 4 inverts nothing and goes back to -1, so the next tick starts over at 0. A round takes
    // five ticks, and a bar returns to its old state after ten.
    LedScanStep = -1;
  }
}

}  // namespace korvan
