/*
 * Fits the shared pad window to a joystick pad: the base class receives the names of the resource,
 * the pad and the bar, and SizePad supplies the resizing.
 */
#include "showcase/fjoystck.h"

#include "showcase/demowin.h"

namespace korvan {

TJoyStickDemo* JoyStickDemo = nullptr;

KORVAN_PUBLISHED(TJoyStickDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("JoyStickBtn", JoyStickDemo);
}  // namespace

TJoyStickDemo::TJoyStickDemo(TComponent* AOwner) : TPadDemo(AOwner, "TJOYSTICKDEMO", "JoyStick", "HeightBar") {
  JoyStick = FormPart<TJoyStick>(this, "JoyStick");
}

// The position becomes the width, although the bar is called "HeightBar".
void TJoyStickDemo::SizePad(int Position) { Pad->SetBounds(Pad->Left(), Pad->Top(), Position, Pad->Height()); }

}  // namespace korvan
