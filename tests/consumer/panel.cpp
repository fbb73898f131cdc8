/*
 * Loads the panel's form resource and passes each knob change on to the meter and readout.
 */
#include "panel.h"

#include <cmath>

#include <korvan/classlib/components/formfile.h>

using namespace korvan;

KORVAN_PUBLISHED(TPanelForm) {}

TPanelForm::TPanelForm(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("KnobChanging", &TPanelForm::KnobChanging);
  ReadComponentRes("PANEL", this);
  FKnob = dynamic_cast<TPoti270*>(FindComponent("Knob"));
  FMeter = dynamic_cast<TMeter90*>(FindComponent("Meter"));
  FReadout = dynamic_cast<TDisp7Seg*>(FindComponent("Readout"));
}

void TPanelForm::KnobChanging(TObject*) {
  FMeter->SetValue(FKnob->Value());
  // The readout counts tenths, rounded to the nearest: 7.26 gives 73.
  FReadout->SetValueInt(static_cast<int>(std::lround(FKnob->Value() * 10)));
}
