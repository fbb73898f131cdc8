/*
 * Shows how a slide switch looks with different bevels, position texts and borders. Each option
 * control has a handler that copies its present state to Schalter1, so the window keeps no
 * settings of its own. The constructor must finish its three steps, registering handlers, reading
 * the resource and fetching parts, before a handler can use the pointers.
 */
#include "showcase/fschalts.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TSchalterDemo* SchalterDemo = nullptr;

KORVAN_PUBLISHED(TSchalterDemo) {}

namespace {
// Runs during static initialisation, when SchalterDemo is already null because a constant
// initialiser comes first.
const bool kRegistered = RegisterDemoWindowOf("SchiebeSchBtn", SchalterDemo);
}  // namespace

TSchalterDemo::TSchalterDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SelBevelOutClick", &TSchalterDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TSchalterDemo::SelBevelInClick);
  RegisterHandler("Edit1Change", &TSchalterDemo::Edit1Change);
  RegisterHandler("Edit2Change", &TSchalterDemo::Edit2Change);
  RegisterHandler("TopEnaClick", &TSchalterDemo::TopEnaClick);
  RegisterHandler("RightEnaClick", &TSchalterDemo::RightEnaClick);
  RegisterHandler("LeftEnaClick", &TSchalterDemo::LeftEnaClick);
  RegisterHandler("BottomEnaClick", &TSchalterDemo::BottomEnaClick);
  RegisterHandler("Schalter1KeyChange", &TSchalterDemo::Schalter1KeyChange);
  // The name selects the form resource; the handler names above must be known by now, and the
  // parts below exist only afterwards.
  ReadComponentRes("TSCHALTERDEMO", this);
  Schalter1 = FormPart<TSlideButton>(this, "Schalter1");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  Edit1 = FormPart<TEdit>(this, "Edit1");
  Edit2 = FormPart<TEdit>(this, "Edit2");
  TopEna = FormPart<TCheckBox>(this, "TopEna");
  RightEna = FormPart<TCheckBox>(this, "RightEna");
  LeftEna = FormPart<TCheckBox>(this, "LeftEna");
  BottomEna = FormPart<TCheckBox>(this, "BottomEna");
}

// The last argument tells the shared helper which bevel to set: true for the outer one, false for
// the inner one.
void TSchalterDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Schalter1, SelBevelOut, true); }
void TSchalterDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Schalter1, SelBevelIn, false); }
// Runs on each edit of the text, so the switch follows the typing, including an emptied field.
void TSchalterDemo::Edit1Change(TObject*) { Schalter1->SetTextPos1(Edit1->Text()); }
void TSchalterDemo::Edit2Change(TObject*) { Schalter1->SetTextPos2(Edit2->Text()); }
// The four border handlers are independent, so any combination of sides can be on, such as top and
// bottom without left and right.
void TSchalterDemo::TopEnaClick(TObject*) { Schalter1->SetBordTop(TopEna->Checked()); }
void TSchalterDemo::RightEnaClick(TObject*) { Schalter1->SetBordRight(RightEna->Checked()); }
void TSchalterDemo::LeftEnaClick(TObject*) { Schalter1->SetBordLeft(LeftEna->Checked()); }
void TSchalterDemo::BottomEnaClick(TObject*) { Schalter1->SetBordBottom(BottomEna->Checked()); }
void TSchalterDemo::Schalter1KeyChange(TObject*) { DemoBeep(); }

}  // namespace korvan
