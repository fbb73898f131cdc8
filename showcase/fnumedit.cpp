/*
 * Mirrors the number entered in NumEdit1 as an integer and as a float, and writes the knob's value
 * to NumEdit4. The check box OnChSel decides which of the knob's two events does the writing:
 * Changing when it is clear, Changed when it is ticked.
 */
#include "showcase/fnumedit.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TNumEditDemo* NumEditDemo = nullptr;

KORVAN_PUBLISHED(TNumEditDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("NumEditBtn", NumEditDemo);
}  // namespace

TNumEditDemo::TNumEditDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("NumEdit1Change", &TNumEditDemo::NumEdit1Change);
  RegisterHandler("Poti2701Changing", &TNumEditDemo::Poti2701Changing);
  RegisterHandler("Poti2701Changed", &TNumEditDemo::Poti2701Changed);
  RegisterHandler("FormClick", &TNumEditDemo::FormClick);
  ReadComponentRes("TNUMEDITDEMO", this);
  NumEdit1 = FormPart<TNumEdit>(this, "NumEdit1");
  NumEdit2 = FormPart<TNumEdit>(this, "NumEdit2");
  NumEdit3 = FormPart<TNumEdit>(this, "NumEdit3");
  NumEdit4 = FormPart<TNumEdit>(this, "NumEdit4");
  Poti2701 = FormPart<TPoti270>(this, "Poti2701");
  OnChSel = FormPart<TCheckBox>(this, "OnChSel");
  CloseBtn = FormPart<TBitBtn>(this, "CloseBtn");
}

void TNumEditDemo::NumEdit1Change(TObject*) {
  // The constructor assigns NumEdit1 before these two, so once both are set it can be used as
  // well.
  if (!NumEdit2 || !NumEdit3) return;  // the form file is still being read
  NumEdit2->SetValueInt(NumEdit1->ValueInt());
  NumEdit3->SetValueFloat(NumEdit1->ValueFloat());
}

void TNumEditDemo::Poti2701Changing(TObject*) {
  // Poti2701Changed makes the opposite test, so for a given state of the box just one of the two
  // writes the field.
  if (!OnChSel->Checked()) NumEdit4->SetValueFloat(Poti2701->Value());
}

void TNumEditDemo::Poti2701Changed(TObject*) {
  if (OnChSel->Checked()) NumEdit4->SetValueFloat(Poti2701->Value());
}

// A click beside the fields leaves the one being edited.
void TNumEditDemo::FormClick(TObject*) { CloseBtn->SetFocus(); }

}  // namespace korvan
