/*
 * Lets the user set the bevels, colours and the two bar ends of one magic eye, while a timer runs
 * a wave through twelve others. The selector and knob handlers act on Magic and the timer handler
 * on the Eye array, so the two parts do not affect each other. The wave's place lives in two
 * globals, MagicEyeIndex and MagicEyePhase, and not in the window, so a newly built window carries
 * on where the last one stopped.
 */
#include "showcase/fmageye.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/meterdemo.h"
#include <string>
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TMagicEyeDemo* MagicEyeDemo = nullptr;
// Must stay within 0 to 11, because the timer handler uses it as an index into Eye.
int MagicEyeIndex = 0;
int MagicEyePhase = 0;

KORVAN_PUBLISHED(TMagicEyeDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("MagicEyeBtn", MagicEyeDemo);
}  // namespace

TMagicEyeDemo::TMagicEyeDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SelBevelOutClick", &TMagicEyeDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TMagicEyeDemo::SelBevelInClick);
  RegisterHandler("SelBackColClick", &TMagicEyeDemo::SelBackColClick);
  RegisterHandler("SelBarColClick", &TMagicEyeDemo::SelBarColClick);
  RegisterHandler("SelInvColClick", &TMagicEyeDemo::SelInvColClick);
  RegisterHandler("PotiStartChanging", &TMagicEyeDemo::PotiStartChanging);
  RegisterHandler("PotiEndChanging", &TMagicEyeDemo::PotiEndChanging);
  RegisterHandler("PrintBtnClick", &TMagicEyeDemo::PrintBtnClick);
  RegisterHandler("Timer1TimerEvent", &TMagicEyeDemo::Timer1TimerEvent);
  ReadComponentRes("TMAGICEYEDEMO", this);
  Magic = FormPart<TMagicEye>(this, "Magic");
  PotiStart = FormPart<TPoti270>(this, "PotiStart");
  PotiEnd = FormPart<TPoti270>(this, "PotiEnd");
  Timer1 = FormPart<TSmartTimer>(this, "Timer1");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelBackCol = FormPart<TRadioGroup>(this, "SelBackCol");
  SelBarCol = FormPart<TRadioGroup>(this, "SelBarCol");
  SelInvCol = FormPart<TRadioGroup>(this, "SelInvCol");
  // Eye[0] is "MagicEye1" and Eye[11] is "MagicEye12".
  for (int i = 0; i < 12; ++i) Eye[i] = FormPart<TMagicEye>(this, ("MagicEye" + std::to_string(i + 1)).c_str());
}

// The last argument picks the bevel: true for the outer one, false for the inner one.
void TMagicEyeDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Magic, SelBevelOut, true); }
void TMagicEyeDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Magic, SelBevelIn, false); }
void TMagicEyeDemo::SelBackColClick(TObject*) {
  // The colours stand in the order of the group's items; with no matching item the eye keeps its
  // colour.
  static constexpr TColor kColours[] = {clBlack, clGray, clRed, clBlue};
  if (auto c = ItemValue(SelBackCol, kColours)) Magic->SetColorBack(*c);
}
void TMagicEyeDemo::SelBarColClick(TObject*) {
  static constexpr TColor kColours[] = {clLime, clWhite, clRed, clAqua};
  if (auto c = ItemValue(SelBarCol, kColours)) Magic->SetColorEye(*c);
}
void TMagicEyeDemo::SelInvColClick(TObject*) {
  static constexpr TColor kColours[] = {clLime, clWhite, clRed, clAqua};
  if (auto c = ItemValue(SelInvCol, kColours)) Magic->SetColorEyeInv(*c);
}
void TMagicEyeDemo::PotiStartChanging(TObject*) { Magic->SetStartPos(PotiStart->Value()); }
void TMagicEyeDemo::PotiEndChanging(TObject*) { Magic->SetEndPos(PotiEnd->Value()); }
void TMagicEyeDemo::PrintBtnClick(TObject*) { PrintWindow(this); }
// One eye per event: the twelve show a sine sampled every 10 degrees that moves on by 10
// degrees per round.
void TMagicEyeDemo::Timer1TimerEvent(TObject*, bool) {
  // The index moves on before it is used, so the very first event serves Eye[1]. Eye[0] has its
  // turn after the wrap, already with the new phase of 10.
  ++MagicEyeIndex;
  if (MagicEyeIndex == 12) {
    MagicEyeIndex = 0;
    MagicEyePhase += 10;
    // The test for equality is enough because the phase starts at 0 and grows by 10, so it meets
    // 360 exactly, after 36 rounds or 432 events.
    if (MagicEyePhase == 360) MagicEyePhase = 0;
  }
  // At index 3 and phase 60 the angle is 90 degrees, so s is 1 and the eye gets start 1 and end
  // -1. Half a wave later the two ends have changed places.
  const double s = SinA(10.0 * MagicEyeIndex + MagicEyePhase);
  TMagicEye* eye = Eye[MagicEyeIndex];
  eye->SetStartPos(s);
  eye->SetEndPos(-s);
}

}  // namespace korvan
