/*
 * Demonstrates a 120-degree meter whose frame, scale mode and turn are chosen in radio groups. The
 * constructor registers this window's handlers, has the base class load the form and then fetches
 * the controls; SelForm is not fetched here but comes from the base class. The three handlers act
 * on Meter and leave Meter2 alone.
 */
#include "showcase/fmet120.h"

#include "showcase/demowin.h"

namespace korvan {

TMeter120Demo* Meter120Demo = nullptr;

KORVAN_PUBLISHED(TMeter120Demo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Meter120Btn", Meter120Demo);
}  // namespace

TMeter120Demo::TMeter120Demo(TComponent* AOwner) : TRoundMeterWindow(AOwner, false) {
  RegisterHandler("SelFormClick", &TMeter120Demo::SelFormClick);
  RegisterHandler("SelModusClick", &TMeter120Demo::SelModusClick);
  RegisterHandler("SelOrientClick", &TMeter120Demo::SelOrientClick);
  Load("TMETER120DEMO");
  Meter = FormPart<TMeter120>(this, "Meter");
  Meter2 = FormPart<TMeter120>(this, "Meter2");
  SelModus = FormPart<TRadioGroup>(this, "SelModus");
  SelOrient = FormPart<TRadioGroup>(this, "SelOrient");
}

void TMeter120Demo::SelFormClick(TObject*) {
  if (auto s = FrameOfItem(SelForm)) Meter->SetShape(*s);
}
// Item 0 gives a linear scale and item 1 a non-linear one with bounds from 0.01 up. In both, the
// middle range ends where the top range begins, at 7.5 or at 1.0. With no item chosen nothing
// changes.
void TMeter120Demo::SelModusClick(TObject*) {
  if (SelModus->ItemIndex() == 0) {
    Meter->SetNonLinear(false);
    Meter->SetValueStart(0);
    Meter->SetValueMinE(1.0);
    Meter->SetValueMidA(5.0);
    Meter->SetValueMidE(7.5);
    Meter->SetValueMaxA(7.5);
  } else if (SelModus->ItemIndex() == 1) {
    Meter->SetNonLinear(true);
    Meter->SetValueMinE(0.01);
    Meter->SetValueMidA(0.3);
    Meter->SetValueMidE(1.0);
    Meter->SetValueMaxA(1.0);
  }
}
// The meter turns in steps of 90 degrees and takes the bounds that suit its turn.
void TMeter120Demo::SelOrientClick(TObject*) {
  // The entries go clockwise from the top and must match the order of the group's items.
  static constexpr TOrientType kTurns[] = {orTop, orRight, orBottom, orLeft};
  const auto turn = ItemValue(SelOrient, kTurns);
  if (!turn) return;
  Meter->SetOrientation(*turn);
  // Top and bottom need a wide window of 250 by 113, left and right a tall one of 118 by 241.
  const bool upright = *turn == orTop || *turn == orBottom;
  Meter->SetLeft(upright ? 308 : 440);
  Meter->SetHeight(upright ? 113 : 241);
  Meter->SetWidth(upright ? 250 : 118);
}

}  // namespace korvan
