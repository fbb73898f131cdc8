/*
 * Applies the window's selectors to one seven-segment display as their handlers are called.
 * FormCreate records the display's first width and height in two globals, and the scroll bars
 * compute from these rather than from the current size, so repeated moves do not add up.
 * FormCreate therefore has to run before the first scroll event, or the size would be computed
 * from 0.
 */
#include "showcase/fdisp7s.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"
#include "showcase/segdemo.h"

namespace korvan {

TDisp7sDemo* Disp7sDemo = nullptr;
int Disp7sW0 = 0, Disp7sH0 = 0;

KORVAN_PUBLISHED(TDisp7sDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Disp7sBtn", Disp7sDemo);

// "aus", "ein", "blink" of one LED.
void ApplyLedSelector(const TRadioGroup* Group, TDisp7Seg* D, int Led) {
  // On and blink exclude each other here: 0 clears both, 1 sets on, 2 sets blink with on cleared.
  // An index of -1, a group with no choice, changes nothing.
  const int i = Group->ItemIndex();
  if (i < 0 || i > 2) return;
  if (Led == 1) {
    D->SetLedOn1(i == 1);
    D->SetLedBlink1(i == 2);
  } else {
    D->SetLedOn2(i == 1);
    D->SetLedBlink2(i == 2);
  }
}
}  // namespace

TDisp7sDemo::TDisp7sDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TDisp7sDemo::FormCreate);
  RegisterHandler("SelBevelOutClick", &TDisp7sDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TDisp7sDemo::SelBevelInClick);
  RegisterHandler("SelBackColClick", &TDisp7sDemo::SelBackColClick);
  RegisterHandler("SelDigitColClick", &TDisp7sDemo::SelDigitColClick);
  RegisterHandler("SelStellenChanging", &TDisp7sDemo::SelStellenChanging);
  RegisterHandler("EditValChange", &TDisp7sDemo::EditValChange);
  RegisterHandler("SelLedsClick", &TDisp7sDemo::SelLedsClick);
  RegisterHandler("SelLed1Click", &TDisp7sDemo::SelLed1Click);
  RegisterHandler("SelLed2Click", &TDisp7sDemo::SelLed2Click);
  RegisterHandler("ScrollWChange", &TDisp7sDemo::ScrollWChange);
  RegisterHandler("ScrollHChange", &TDisp7sDemo::ScrollHChange);
  RegisterHandler("ItalCheckClick", &TDisp7sDemo::ItalCheckClick);
  ReadComponentRes("TDISP7SDEMO", this);
  Disp7s = FormPart<TDisp7Seg>(this, "Disp7s");
  SelStellen = FormPart<TTextSpin>(this, "SelStellen");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelBackCol = FormPart<TRadioGroup>(this, "SelBackCol");
  SelDigitCol = FormPart<TRadioGroup>(this, "SelDigitCol");
  SelLeds = FormPart<TRadioGroup>(this, "SelLeds");
  SelLed1 = FormPart<TRadioGroup>(this, "SelLed1");
  SelLed2 = FormPart<TRadioGroup>(this, "SelLed2");
  ScrollH = FormPart<TScrollBar>(this, "ScrollH");
  ScrollW = FormPart<TScrollBar>(this, "ScrollW");
  EditVal = FormPart<TEdit>(this, "EditVal");
  ItalCheck = FormPart<TCheckBox>(this, "ItalCheck");
}

void TDisp7sDemo::FormCreate(TObject*) {
  Disp7sW0 = Disp7s->Width();
  Disp7sH0 = Disp7s->Height();
}

void TDisp7sDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Disp7s, SelBevelOut, true); }
void TDisp7sDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Disp7s, SelBevelIn, false); }

void TDisp7sDemo::SelBackColClick(TObject*) {
  TColor c;
  // c starts without a value, so it is used only when the helper reports a colour.
  if (BackSelectorColour(SelBackCol, c)) Disp7s->SetColBack(c);
}

void TDisp7sDemo::SelDigitColClick(TObject*) {
  TColor c;
  if (DigitSelectorColour(SelDigitCol, static_cast<TColor>(0x00FFFF), c)) Disp7s->SetColSegm(c);
}

void TDisp7sDemo::SelStellenChanging(TObject*) { Disp7s->SetDispSize(SelStellen->PosInteger()); }
void TDisp7sDemo::EditValChange(TObject*) { Disp7s->SetValueStr(EditVal->Text()); }

void TDisp7sDemo::SelLedsClick(TObject*) {
  const int i = SelLeds->ItemIndex();
  if (i < 0 || i > 3) return;
  // Index 0 turns both off, 1 shows the LEDs, 2 the text, 3 both.
  Disp7s->SetLedEnable(i == 1 || i == 3);
  Disp7s->SetTextEnable(i == 2 || i == 3);
}

void TDisp7sDemo::SelLed1Click(TObject*) { ApplyLedSelector(SelLed1, Disp7s, 1); }
void TDisp7sDemo::SelLed2Click(TObject*) { ApplyLedSelector(SelLed2, Disp7s, 2); }

void TDisp7sDemo::ScrollWChange(TObject*) {
  // Each step is a twentieth of the first width. Multiplying before dividing loses less to
  // rounding: with 130 and position 5 it adds 650 / 20 = 32, where 130 / 20 * 5 would add only 30.
  Disp7s->SetWidth(Disp7sW0 + ScrollW->Position() * Disp7sW0 / 20);
}

void TDisp7sDemo::ScrollHChange(TObject*) {
  // Subtracted, so a higher position makes the display less tall. The font size is taken from the
  // new height and so is set second: 80 at position 5 gives 60, and the size 60 / 4 - 1 = 14.
  Disp7s->SetHeight(Disp7sH0 - ScrollH->Position() * Disp7sH0 / 20);
  Disp7s->Font()->SetSize(Disp7s->Height() / 4 - 1);
}

void TDisp7sDemo::ItalCheckClick(TObject*) { Disp7s->SetDispItalic(ItalCheck->Checked()); }

}  // namespace korvan
