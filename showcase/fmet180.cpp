/*
 * Demonstrates a 180-degree meter whose frame and turn are chosen in radio groups. The handlers
 * are registered before the base class loads the form, and the controls are fetched after it. The
 * choices act on Meter and leave Meter2 alone.
 */
#include "showcase/fmet180.h"

#include "showcase/demowin.h"

namespace korvan {

TMeter180Demo* Meter180Demo = nullptr;

KORVAN_PUBLISHED(TMeter180Demo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Meter180Btn", Meter180Demo);
}  // namespace

TMeter180Demo::TMeter180Demo(TComponent* AOwner) : TRoundMeterWindow(AOwner, false) {
  RegisterHandler("SelFormClick", &TMeter180Demo::SelFormClick);
  RegisterHandler("SelModusClick", &TMeter180Demo::SelModusClick);
  RegisterHandler("SelOrientClick", &TMeter180Demo::SelOrientClick);
  Load("TMETER180DEMO");
  Meter = FormPart<TMeter180>(this, "Meter");
  Meter2 = FormPart<TMeter180>(this, "Meter2");
  SelModus = FormPart<TRadioGroup>(this, "SelModus");
  SelOrient = FormPart<TRadioGroup>(this, "SelOrient");
}

void TMeter180Demo::SelFormClick(TObject*) {
  if (auto s = FrameOfItem(SelForm)) Meter->SetShape(*s);
}
void TMeter180Demo::SelModusClick(TObject*) {}
// The meter turns in steps of 90 degrees and takes the bounds that suit its turn.
void TMeter180Demo::SelOrientClick(TObject*) {
  static constexpr TOrientType kTurns[] = {orTop, orRight, orBottom, orLeft};
  const auto turn = ItemValue(SelOrient, kTurns);
  // Without a matching item the meter keeps both its turn and its bounds.
  if (!turn) return;
  Meter->SetOrientation(*turn);
  // Turn and bounds belong together: upright the meter measures 250 by 144, on its side 146 by
  // 245, with a left edge of its own for either case.
  const bool upright = *turn == orTop || *turn == orBottom;
  Meter->SetLeft(upright ? 332 : 436);
  Meter->SetHeight(upright ? 144 : 245);
  Meter->SetWidth(upright ? 250 : 146);
}

}  // namespace korvan
