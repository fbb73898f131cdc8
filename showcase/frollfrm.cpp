/*
 * Loads the form with the roll-up panels and the arrow button, and lets three spin controls change
 * the button's direction, shape and state. The panels are just looked up here; no handler in the
 * file acts on them. Each spin handler turns a position into a setting and ignores positions
 * outside its range.
 */
#include "showcase/frollfrm.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TRollFormDemo* RollFormDemo = nullptr;

KORVAN_PUBLISHED(TRollFormDemo) {}

namespace {
// The registration happens while this constant is initialised, before the form is created.
const bool kRegistered = RegisterDemoWindowOf("RollFormBtn", RollFormDemo);
}  // namespace

TRollFormDemo::TRollFormDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("OrSpinChanging", &TRollFormDemo::OrSpinChanging);
  RegisterHandler("ShapeSpinChanging", &TRollFormDemo::ShapeSpinChanging);
  RegisterHandler("BlinkSpinChanging", &TRollFormDemo::BlinkSpinChanging);
  ReadComponentRes("TROLLFORMDEMO", this);
  MainBar = FormPart<TRollBar>(this, "MainBar");
  RollBar1 = FormPart<TRollBar>(this, "RollBar1");
  RollBar2 = FormPart<TRollBar>(this, "RollBar2");
  RollBar3 = FormPart<TRollBar>(this, "RollBar3");
  ArrowBtn = FormPart<TArrowBtn>(this, "ArrowBtn");
  OrSpin = FormPart<TTextSpin>(this, "OrSpin");
  ShapeSpin = FormPart<TTextSpin>(this, "ShapeSpin");
  BlinkSpin = FormPart<TTextSpin>(this, "BlinkSpin");
}

void TRollFormDemo::OrSpinChanging(TObject*) {
  // The spin position is the index, so the order must match the spin's texts: 0 is left, 1 bottom,
  // 2 right, 3 top. The range check below protects the array access.
  static constexpr TOrientType kWays[] = {orLeft, orBottom, orRight, orTop};
  const int i = OrSpin->Position();
  if (i >= 0 && i <= 3) ArrowBtn->SetOrientation(kWays[i]);
}

void TRollFormDemo::ShapeSpinChanging(TObject*) {
  // Three shapes, so the limit below is 2; a new shape needs both the table and the limit changed.
  static constexpr TArrBtnShape kShapes[] = {taArrow, taCircle, taSquare};
  const int i = ShapeSpin->Position();
  if (i >= 0 && i <= 2) ArrowBtn->SetShape(kShapes[i]);
}

void TRollFormDemo::BlinkSpinChanging(TObject*) {
  switch (BlinkSpin->Position()) {
    case 0:  // on
      // The first three cases enable the button again, because the spin may come straight from the
      // disabled position.
      ArrowBtn->SetEnabled(true);
      ArrowBtn->SetShapeBlink(false);
      ArrowBtn->SetShapeOn(true);
      break;
    case 1:  // off
      ArrowBtn->SetEnabled(true);
      ArrowBtn->SetShapeBlink(false);
      ArrowBtn->SetShapeOn(false);
      break;
    case 2:  // blink
      ArrowBtn->SetEnabled(true);
      ArrowBtn->SetShapeBlink(true);
      ArrowBtn->SetShapeOn(false);
      break;
    case 3:  // disabled
      // Blinking and the lit shape are switched off before the button is disabled, so neither
      // setting remains on from an earlier position.
      ArrowBtn->SetShapeBlink(false);
      ArrowBtn->SetShapeOn(false);
      ArrowBtn->SetEnabled(false);
      break;
    default:
      break;
  }
}

}  // namespace korvan
