// The input router's side of the hints: mouse input over controls and keys cancel or start them.
#pragma once

#include "classlib/controls/controls.h"

namespace korvan::hints_detail {

// The mouse is over Control (nullptr: no control, or outside the client area); Pressed for a
// button press or release, which hides a hint.
void MouseInput(TControl* Control, bool Pressed, TPoint Screen);
void CancelHint();
// A dying control leaves the hint machinery.
void Forget(TControl* Control);

}  // namespace korvan::hints_detail
