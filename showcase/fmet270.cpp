/*
 * Ties the frame-form radio group to the first 270-degree meter and leaves the rest to the base
 * window; the handler is registered before Load, and the meters are looked up after it.
 */
#include "showcase/fmet270.h"

#include "showcase/demowin.h"

namespace korvan {

TMeter270Demo* Meter270Demo = nullptr;

KORVAN_PUBLISHED(TMeter270Demo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("Meter270Btn", Meter270Demo);
}  // namespace

TMeter270Demo::TMeter270Demo(TComponent* AOwner) : TRoundMeterWindow(AOwner, true) {
  RegisterHandler("SelFormClick", &TMeter270Demo::SelFormClick);
  Load("TMETER270DEMO");
  Meter = FormPart<TMeter270>(this, "Meter");
  Meter2 = FormPart<TMeter270>(this, "Meter2");
}

void TMeter270Demo::SelFormClick(TObject*) {
  if (auto s = RoundFrameOfItem(SelForm)) Meter->SetShape(*s);
}

}  // namespace korvan
