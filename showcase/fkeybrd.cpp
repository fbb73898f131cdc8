/*
 * Shows the active character of two letter bars in a label beside each. Either bar's change event
 * goes to its own handler, and both end in ShowActive, which reads the bar anew and keeps no
 * state.
 */
#include "showcase/fkeybrd.h"

#include <string>

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TKeyBoardDemo* KeyBoardDemo = nullptr;

KORVAN_PUBLISHED(TKeyBoardDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("KeyBrdBtn", KeyBoardDemo);

// A zero character means that no button is active and clears the label. Without that test the
// caption would be a string of one zero byte.
void ShowActive(const TAlphaBar* Bar, TLabel* Label) {
  DemoBeep();
  const char c = Bar->ActiveButton();
  Label->SetCaption(c ? std::string(1, c) : std::string());
}
}  // namespace

TKeyBoardDemo::TKeyBoardDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("AlphaBar1ValueChange", &TKeyBoardDemo::AlphaBar1ValueChange);
  RegisterHandler("AlphaBar2ValueChange", &TKeyBoardDemo::AlphaBar2ValueChange);
  ReadComponentRes("TKEYBOARDDEMO", this);
  AlphaBar1 = FormPart<TAlphaBar>(this, "AlphaBar1");
  AlphaBar2 = FormPart<TAlphaBar>(this, "AlphaBar2");
  Label1 = FormPart<TLabel>(this, "Label1");
  Label2 = FormPart<TLabel>(this, "Label2");
}

void TKeyBoardDemo::AlphaBar1ValueChange(TObject*) { ShowActive(AlphaBar1, Label1); }
void TKeyBoardDemo::AlphaBar2ValueChange(TObject*) { ShowActive(AlphaBar2, Label2); }

}  // namespace korvan
