/*
 * Runs a window with two horizontal panel meters. Meter is shaped by the radio groups and follows
 * the slide potentiometer, with its damping taken from a second slide. Meter2 is swung between two
 * fixed values by the timer, and BevWert prints the value it was sent. The constructor registers
 * the handler names, reads the form and only then looks up the parts, because they come into being
 * with the form.
 */
#include "showcase/fpanelh.h"

#include <cmath>
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/meterdemo.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TMeterHDemo* MeterHDemo = nullptr;

KORVAN_PUBLISHED(TMeterHDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("MeterHBtn", MeterHDemo);
}  // namespace

TMeterHDemo::TMeterHDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TMeterHDemo::FormCreate);
  RegisterHandler("SelBevelOutClick", &TMeterHDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TMeterHDemo::SelBevelInClick);
  RegisterHandler("SelLedsClick", &TMeterHDemo::SelLedsClick);
  RegisterHandler("SelLed1Click", &TMeterHDemo::SelLed1Click);
  RegisterHandler("SelLed2Click", &TMeterHDemo::SelLed2Click);
  RegisterHandler("SelDragClick", &TMeterHDemo::SelDragClick);
  RegisterHandler("SelBackColClick", &TMeterHDemo::SelBackColClick);
  RegisterHandler("SelSkalaColClick", &TMeterHDemo::SelSkalaColClick);
  RegisterHandler("SelZeigerColClick", &TMeterHDemo::SelZeigerColClick);
  RegisterHandler("SelTextColClick", &TMeterHDemo::SelTextColClick);
  RegisterHandler("SelModusClick", &TMeterHDemo::SelModusClick);
  RegisterHandler("PotiChanging", &TMeterHDemo::PotiChanging);
  RegisterHandler("SelDampChanging", &TMeterHDemo::SelDampChanging);
  RegisterHandler("PrintBtnClick", &TMeterHDemo::PrintBtnClick);
  RegisterHandler("Timer1TimerEvent", &TMeterHDemo::Timer1TimerEvent);
  ReadComponentRes("TMETERHDEMO", this);
  Meter = FormPart<TMeterPanelH>(this, "Meter");
  Meter2 = FormPart<TMeterPanelH>(this, "Meter2");
  BevWert = FormPart<TBevel3D>(this, "BevWert");
  Poti = FormPart<TPotiSlide>(this, "Poti");
  SelDamp = FormPart<TSelectorSlide>(this, "SelDamp");
  Timer1 = FormPart<TSmartTimer>(this, "Timer1");
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  SelLeds = FormPart<TRadioGroup>(this, "SelLeds");
  SelLed1 = FormPart<TRadioGroup>(this, "SelLed1");
  SelLed2 = FormPart<TRadioGroup>(this, "SelLed2");
  SelDrag = FormPart<TRadioGroup>(this, "SelDrag");
  SelBackCol = FormPart<TRadioGroup>(this, "SelBackCol");
  SelSkalaCol = FormPart<TRadioGroup>(this, "SelSkalaCol");
  SelZeigerCol = FormPart<TRadioGroup>(this, "SelZeigerCol");
  SelTextCol = FormPart<TRadioGroup>(this, "SelTextCol");
  SelModus = FormPart<TRadioGroup>(this, "SelModus");
}

// Repeats the member's initial value, from which the first tick swings to 60.
void TMeterHDemo::FormCreate(TObject*) { FSwing = -10.0; }
void TMeterHDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Meter, SelBevelOut, true); }
void TMeterHDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Meter, SelBevelIn, false); }
void TMeterHDemo::SelLedsClick(TObject*) {
  // Item 1 enables the LEDs and item 0 disables them. Without the test for -1, an empty selection
  // would count as disabling.
  if (SelLeds->ItemIndex() >= 0) Meter->SetLedEnable(SelLeds->ItemIndex() == 1);
}
void TMeterHDemo::SelLed1Click(TObject*) {
  // The helper decides between steady and blinking light; the two lambdas bind it to LED 1 of this
  // meter.
  ApplyLedSelector(SelLed1, [this](bool v) { Meter->SetLedOn1(v); }, [this](bool v) { Meter->SetLedBlink1(v); });
}
void TMeterHDemo::SelLed2Click(TObject*) {
  ApplyLedSelector(SelLed2, [this](bool v) { Meter->SetLedOn2(v); }, [this](bool v) { Meter->SetLedBlink2(v); });
}
void TMeterHDemo::SelDragClick(TObject*) {
  // A peak mode is set only if the selected item stands for one.
  if (auto m = PeakOfItem(SelDrag)) Meter->SetPeakMode(*m);
}
void TMeterHDemo::SelBackColClick(TObject*) {
  // The table is read by item position, so its order has to follow the items of the form. If the
  // lookup yields no colour, the background stays as it is.
  static constexpr TColor kColours[] = {clBlack, clSilver, clRed, clBlue};
  if (auto c = ItemValue(SelBackCol, kColours)) Meter->SetColBack(*c);
}
void TMeterHDemo::SelSkalaColClick(TObject*) {
  static constexpr TColor kColours[] = {clWhite, clYellow, clRed, clBlue};
  if (auto c = ItemValue(SelSkalaCol, kColours)) Meter->SetColScala(*c);
}
void TMeterHDemo::SelZeigerColClick(TObject*) {
  // Each colour group has a table of its own, as the choices differ: item 1 is clLime here but
  // clYellow for the scale.
  static constexpr TColor kColours[] = {clYellow, clLime, clRed, clAqua};
  if (auto c = ItemValue(SelZeigerCol, kColours)) Meter->SetColPointer(*c);
}
void TMeterHDemo::SelTextColClick(TObject*) {
  static constexpr TColor kColours[] = {clYellow, clLime, clRed, clBlue};
  // The text colour belongs to the meter's font, so it is set there and not through a setter of
  // the meter.
  if (auto c = ItemValue(SelTextCol, kColours)) Meter->Font()->SetColor(*c);
}
void TMeterHDemo::SelModusClick(TObject*) {
  // The start value is put to 0 only on the way back to linear; the non-linear branch leaves it
  // alone.
  if (SelModus->ItemIndex() == 0) {
    Meter->SetNonLinear(false);
    Meter->SetValueStart(0);
  } else if (SelModus->ItemIndex() == 1) {
    Meter->SetNonLinear(true);
  }
}
void TMeterHDemo::PotiChanging(TObject*) { Meter->SetValue(Poti->Value()); }
void TMeterHDemo::SelDampChanging(TObject*) { Meter->SetDamping(SelDamp->Posinteger()); }
void TMeterHDemo::PrintBtnClick(TObject*) { PrintWindow(this); }
void TMeterHDemo::Timer1TimerEvent(TObject*, bool) {
  // Comparing doubles with == works here because FSwing is only assigned the literals -10.0 and
  // 60.0, with no arithmetic in between.
  FSwing = FSwing == -10.0 ? 60.0 : -10.0;
  Meter2->SetValue(FSwing);
  // Fixed format with one decimal turns 60 into 60.0. The caption shows the value just sent, not
  // the pointer's position on its way there.
  BevWert->SetCaption(FloatToStrF(FSwing, ffFixed, 4, 1));
}

}  // namespace korvan
