/*
 * Shows the state of two joysticks from one game port component. Move events write the raw axis
 * values into edit fields and, scaled by AxisToGauge, onto gauges; button events switch the frame
 * of a picture. The handlers for the two sticks differ only in the controls they pass to the
 * shared helpers. FormShow enables the port, and only if it reports itself usable.
 */
#include "showcase/fgameprt.h"

#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"
#include "showcase/demowin.h"
#include "showcase/glyphs.h"

namespace korvan {

TGamePortDemo* GamePortDemo = nullptr;

KORVAN_PUBLISHED(TGamePortDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("GameBtn", GamePortDemo);

void ShowOk(TLedButton* Lamp) {
  Lamp->SetColLed(static_cast<TColor>(0x00FF00));
  Lamp->SetCaption("Ok");
}

void ShowMove(TEdit* X, TEdit* Y, TGaugeGp* GX, TGaugeGp* GY, int x, int y) {
  X->SetText(IntToStr(x));
  Y->SetText(IntToStr(y));
  GX->SetValue(AxisToGauge(x));
  GY->SetValue(AxisToGauge(y));
}

// Button 1 shows on the A picture, button 2 on the B picture.
void ShowButton(TJoyButtonChanged Changed, TMultiBmp* A, TMultiBmp* B, int Frame) {
  // The handlers below pass frame 3 for a pressed button and 1 for a released one. A change of any
  // other button matches neither test and leaves both pictures alone.
  if (Changed == jbcButton1) A->SetGlyphSel(Frame);
  if (Changed == jbcButton2) B->SetGlyphSel(Frame);
}
}  // namespace

// Maps 0 to 65535 onto -100 to 100: 0 gives -100, 65535 gives 100 and 32768 about 0.0015, as no
// whole position falls exactly on the middle. The divisor is a double, so the division keeps its
// fraction.
double AxisToGauge(int Position) { return Position / 65535.0 * 200 - 100; }

TGamePortDemo::TGamePortDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormShow", &TGamePortDemo::FormShow);
  RegisterHandler("GameJoy1Move", &TGamePortDemo::GameJoy1Move);
  RegisterHandler("GameJoy2Move", &TGamePortDemo::GameJoy2Move);
  RegisterHandler("GameJoy1ButtonDown", &TGamePortDemo::GameJoy1ButtonDown);
  RegisterHandler("GameJoy2ButtonDown", &TGamePortDemo::GameJoy2ButtonDown);
  RegisterHandler("GameJoy1ButtonUp", &TGamePortDemo::GameJoy1ButtonUp);
  RegisterHandler("GameJoy2ButtonUp", &TGamePortDemo::GameJoy2ButtonUp);
  ReadComponentRes("TGAMEPORTDEMO", this);
  Game = FormPart<TGamePort>(this, "Game");
  JoyStk1x = FormPart<TEdit>(this, "JoyStk1x");
  JoyStk1y = FormPart<TEdit>(this, "JoyStk1y");
  JoyStk2x = FormPart<TEdit>(this, "JoyStk2x");
  JoyStk2y = FormPart<TEdit>(this, "JoyStk2y");
  GaugeX1 = FormPart<TGaugeGp>(this, "GaugeX1");
  GaugeY1 = FormPart<TGaugeGp>(this, "GaugeY1");
  GaugeX2 = FormPart<TGaugeGp>(this, "GaugeX2");
  GaugeY2 = FormPart<TGaugeGp>(this, "GaugeY2");
  BtnA1 = FormPart<TMultiBmp>(this, "BtnA1");
  BtnB1 = FormPart<TMultiBmp>(this, "BtnB1");
  BtnA2 = FormPart<TMultiBmp>(this, "BtnA2");
  BtnB2 = FormPart<TMultiBmp>(this, "BtnB2");
  PortOkLed = FormPart<TLedButton>(this, "PortOkLed");
  StickOkLed1 = FormPart<TLedButton>(this, "StickOkLed1");
  StickOkLed2 = FormPart<TLedButton>(this, "StickOkLed2");
  for (TMultiBmp* b : {BtnA1, BtnB1, BtnA2, BtnB2}) {
    b->SetGlyph(MakeGlyphStrip(TGlyphStrip::Dial8).get());
    b->SetGlyphNums(GlyphFrames(TGlyphStrip::Dial8));
    // The same frame the ButtonUp handlers select, so the pictures start as released.
    b->SetGlyphSel(1);
  }
}

void TGamePortDemo::FormShow(TObject*) {
  // The lamps are only switched to Ok here; without a good answer a lamp keeps the look it has.
  // The sticks are asked whether or not the port is usable.
  if (Game->PortOk()) {
    Game->SetEnabled(true);
    ShowOk(PortOkLed);
  }
  if (Game->StickOk1()) ShowOk(StickOkLed1);
  if (Game->StickOk2()) ShowOk(StickOkLed2);
}

void TGamePortDemo::GameJoy1Move(TObject*, int x, int y, int, TJoyButton) {
  ShowMove(JoyStk1x, JoyStk1y, GaugeX1, GaugeY1, x, y);
}
void TGamePortDemo::GameJoy2Move(TObject*, int x, int y, int, TJoyButton) {
  ShowMove(JoyStk2x, JoyStk2y, GaugeX2, GaugeY2, x, y);
}
void TGamePortDemo::GameJoy1ButtonDown(TObject*, int, int, int, TJoyButton, TJoyButtonChanged Changed) {
  ShowButton(Changed, BtnA1, BtnB1, 3);
}
void TGamePortDemo::GameJoy2ButtonDown(TObject*, int, int, int, TJoyButton, TJoyButtonChanged Changed) {
  ShowButton(Changed, BtnA2, BtnB2, 3);
}
void TGamePortDemo::GameJoy1ButtonUp(TObject*, int, int, int, TJoyButton, TJoyButtonChanged Changed) {
  ShowButton(Changed, BtnA1, BtnB1, 1);
}
void TGamePortDemo::GameJoy2ButtonUp(TObject*, int, int, int, TJoyButton, TJoyButtonChanged Changed) {
  ShowButton(Changed, BtnA2, BtnB2, 1);
}

}  // namespace korvan
