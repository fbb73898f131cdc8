/*
 * Lets the user try the looks of one bevel button, Bevel3D1, through radio groups and two edit
 * fields. The constructor registers the handlers, reads the form and finds its parts; after that
 * each click turns an item index into a property of the button. The caption texts arrive by two
 * ways, on choosing the text item and on each change in a field.
 */
#include "showcase/formbev.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TBevelDemo* BevelDemo = nullptr;

KORVAN_PUBLISHED(TBevelDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Bevel3DBtn", BevelDemo);
}  // namespace

TBevelDemo::TBevelDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SelBevelOutClick", &TBevelDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TBevelDemo::SelBevelInClick);
  RegisterHandler("SelSchalterClick", &TBevelDemo::SelSchalterClick);
  RegisterHandler("SelTexteClick", &TBevelDemo::SelTexteClick);
  RegisterHandler("SelTextBevelClick", &TBevelDemo::SelTextBevelClick);
  RegisterHandler("SelTextAdjClick", &TBevelDemo::SelTextAdjClick);
  RegisterHandler("Edit1Change", &TBevelDemo::Edit1Change);
  RegisterHandler("Edit2Change", &TBevelDemo::Edit2Change);
  RegisterHandler("Bevel3D1Click", &TBevelDemo::Bevel3D1Click);
  ReadComponentRes("TBEVELDEMO", this);
  Bevel3D1 = FormPart<TBevel3D>(this, "Bevel3D1");
  Bevel3D2 = FormPart<TBevel3D>(this, "Bevel3D2");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelSchalter = FormPart<TRadioGroup>(this, "SelSchalter");
  SelTexte = FormPart<TRadioGroup>(this, "SelTexte");
  SelTextBevel = FormPart<TRadioGroup>(this, "SelTextBevel");
  SelTextAdj = FormPart<TRadioGroup>(this, "SelTextAdj");
  Edit1 = FormPart<TEdit>(this, "Edit1");
  Edit2 = FormPart<TEdit>(this, "Edit2");
}

// The flag tells the shared helper which bevel is meant: true for the outer group, false for the
// inner one.
void TBevelDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Bevel3D1, SelBevelOut, true); }
void TBevelDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Bevel3D1, SelBevelIn, false); }
void TBevelDemo::SelSchalterClick(TObject*) { ApplySwitchSelector(Bevel3D1, SelSchalter); }

void TBevelDemo::SelTexteClick(TObject*) {
  // Item 0 hides the captions and leaves their texts alone. Item 1 copies the field texts before
  // enabling, so the captions come up with the current wording.
  if (SelTexte->ItemIndex() == 0) {
    Bevel3D1->SetCaptEnable(false);
  } else if (SelTexte->ItemIndex() == 1) {
    Bevel3D1->SetCaption(Edit1->Text());
    Bevel3D1->SetCaption1(Edit2->Text());
    Bevel3D1->SetCaptEnable(true);
  }
}

void TBevelDemo::SelTextBevelClick(TObject*) {
  // The entries follow the order of the radio items, so item 2 gives bvLowered.
  static constexpr TBevelCut kCuts[] = {bvNone, bvRaised, bvLowered};
  const int i = SelTextBevel->ItemIndex();
  // A radio group without a selection reports -1, which must not be used as an array index.
  if (i >= 0 && i <= 2) Bevel3D1->SetCaptBevel(kCuts[i]);
}

void TBevelDemo::SelTextAdjClick(TObject*) {
  static constexpr TTextStyle kAdjust[] = {ttLeft, ttCenter, ttRight};
  const int i = SelTextAdj->ItemIndex();
  if (i >= 0 && i <= 2) Bevel3D1->SetTextAdjust(kAdjust[i]);
}

// The text is passed on even while captions are disabled, and typing does not enable them.
void TBevelDemo::Edit1Change(TObject*) { Bevel3D1->SetCaption(Edit1->Text()); }
void TBevelDemo::Edit2Change(TObject*) { Bevel3D1->SetCaption1(Edit2->Text()); }
void TBevelDemo::Bevel3D1Click(TObject*) { DemoBeep(); }

}  // namespace korvan
