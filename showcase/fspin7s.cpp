/*
 * Lets a user change type, colours, size and speed of one thumbwheel at run time. Most handlers
 * copy a control's state to Spin7S, and only the italic box reaches all four wheels. Resizing
 * depends on FormCreate having stored the wheel's first width and height, from which both scroll
 * bars calculate. The wheel's own events do no more than beep, with OnChSel choosing which of the
 * two does so.
 */
#include "showcase/fspin7s.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"
#include "showcase/segdemo.h"

namespace korvan {

TSpin7SegDemo* Spin7SegDemo = nullptr;
// Base for both scroll handlers. While they are 0, any scroll position works out to a size of 0,
// so FormCreate has to run first.
int Spin7sW0 = 0, Spin7sH0 = 0;

KORVAN_PUBLISHED(TSpin7SegDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Spin7sBtn", Spin7SegDemo);
}  // namespace

TSpin7SegDemo::TSpin7SegDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TSpin7SegDemo::FormCreate);
  RegisterHandler("SelBevelOutClick", &TSpin7SegDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TSpin7SegDemo::SelBevelInClick);
  RegisterHandler("SelBackColClick", &TSpin7SegDemo::SelBackColClick);
  RegisterHandler("SelDigitColClick", &TSpin7SegDemo::SelDigitColClick);
  RegisterHandler("ModusClick", &TSpin7SegDemo::ModusClick);
  RegisterHandler("ScrollWChange", &TSpin7SegDemo::ScrollWChange);
  RegisterHandler("ScrollHChange", &TSpin7SegDemo::ScrollHChange);
  RegisterHandler("SelSpeedChanged", &TSpin7SegDemo::SelSpeedChanged);
  RegisterHandler("AnschlagClick", &TSpin7SegDemo::AnschlagClick);
  RegisterHandler("Spin7SChanging", &TSpin7SegDemo::Spin7SChanging);
  RegisterHandler("Spin7SChanged", &TSpin7SegDemo::Spin7SChanged);
  RegisterHandler("ItalCheckClick", &TSpin7SegDemo::ItalCheckClick);
  ReadComponentRes("TSPIN7SEGDEMO", this);
  // Needs the resource to have been read; FormCreate in turn needs this pointer.
  Spin7S = FormPart<TSpin7Seg>(this, "Spin7S");
  Spin7Seg2 = FormPart<TSpin7Seg>(this, "Spin7Seg2");
  Spin7Seg3 = FormPart<TSpin7Seg>(this, "Spin7Seg3");
  Spin7Seg4 = FormPart<TSpin7Seg>(this, "Spin7Seg4");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelBackCol = FormPart<TRadioGroup>(this, "SelBackCol");
  SelDigitCol = FormPart<TRadioGroup>(this, "SelDigitCol");
  Modus = FormPart<TRadioGroup>(this, "Modus");
  ScrollW = FormPart<TScrollBar>(this, "ScrollW");
  ScrollH = FormPart<TScrollBar>(this, "ScrollH");
  SelSpeed = FormPart<TTextSpin>(this, "SelSpeed");
  Anschlag = FormPart<TCheckBox>(this, "Anschlag");
  OnChSel = FormPart<TCheckBox>(this, "OnChSel");
  ItalCheck = FormPart<TCheckBox>(this, "ItalCheck");
}

void TSpin7SegDemo::FormCreate(TObject*) {
  Spin7sW0 = Spin7S->Width();
  Spin7sH0 = Spin7S->Height();
}

void TSpin7SegDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Spin7S, SelBevelOut, true); }
void TSpin7SegDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Spin7S, SelBevelIn, false); }

void TSpin7SegDemo::SelBackColClick(TObject*) {
  TColor c;
  // c has no initial value and is used only after the helper has returned true.
  if (BackSelectorColour(SelBackCol, c)) Spin7S->SetColBack(c);
}

void TSpin7SegDemo::SelDigitColClick(TObject*) {
  TColor c;
  if (DigitSelectorColour(SelDigitCol, static_cast<TColor>(0xFFFFFF), c)) Spin7S->SetColSegm(c);
}

void TSpin7SegDemo::ModusClick(TObject*) {
  // Indexed by the item number, so the order must match the radio group: item 2 selects hexa.
  static constexpr TDispType kTypes[] = {TDispType::sign, TDispType::decimal, TDispType::hexa,
                                         TDispType::alphanum};
  const int i = Modus->ItemIndex();
  // Rejects -1, which means no item is selected. The upper limit 3 belongs to the four entries
  // above and must change with them.
  if (i >= 0 && i <= 3) Spin7S->SetDispTyp(kTypes[i]);
}

void TSpin7SegDemo::ScrollWChange(TObject*) {
  // Works from the stored width, not the present one, so rounding never adds up. Multiplying first
  // keeps the fraction: with 25 at position 3, 75 / 10 = 7 gives 32. Position 10 doubles the
  // width.
  Spin7S->SetWidth(Spin7sW0 + ScrollW->Position() * Spin7sW0 / 10);
}

void TSpin7SegDemo::ScrollHChange(TObject*) {
  // Finer steps than for the width, one twentieth each: a height of 60 at position 5 gives 60 + 15
  // = 75.
  Spin7S->SetHeight(Spin7sH0 + ScrollH->Position() * Spin7sH0 / 20);
}

void TSpin7SegDemo::SelSpeedChanged(TObject*) { Spin7S->SetRepSpeed(SelSpeed->PosInteger()); }
void TSpin7SegDemo::AnschlagClick(TObject*) { Spin7S->SetLimiter(Anschlag->Checked()); }

void TSpin7SegDemo::Spin7SChanging(TObject*) {
  // Together with Spin7SChanged this gives a beep from one event kind only: Changing while the box
  // is clear, Changed while it is ticked.
  if (!OnChSel->Checked()) DemoBeep();
}

void TSpin7SegDemo::Spin7SChanged(TObject*) {
  if (OnChSel->Checked()) DemoBeep();
}

void TSpin7SegDemo::ItalCheckClick(TObject*) {
  // The box is read for each wheel, and all four end up with the same setting.
  for (TSpin7Seg* s : {Spin7S, Spin7Seg2, Spin7Seg3, Spin7Seg4}) s->SetItalic(ItalCheck->Checked());
}

}  // namespace korvan
