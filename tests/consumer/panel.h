// A speed panel: the knob sets the speed, the meter and the readout (in tenths) show it, and
// an oscilloscope that the form file places and the code never needs to know.
#pragma once

#include <korvan/classlib/controls/forms.h>
#include <korvan/displays/disp7s.h>
#include <korvan/instruments/instrund.h>
#include <korvan/operating/potis.h>

class TPanelForm : public korvan::TForm {
  KORVAN_CLASS(TPanelForm, korvan::TForm)
 public:
  explicit TPanelForm(korvan::TComponent* AOwner);

  korvan::TPoti270* Knob() const { return FKnob; }
  korvan::TMeter90* Meter() const { return FMeter; }
  korvan::TDisp7Seg* Readout() const { return FReadout; }

 private:
  void KnobChanging(korvan::TObject* Sender);

  korvan::TPoti270* FKnob = nullptr;
  korvan::TMeter90* FMeter = nullptr;
  korvan::TDisp7Seg* FReadout = nullptr;
};
