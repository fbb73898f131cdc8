// Shared state of the form's translation units (forms.cpp, forms_frame.cpp). Not for components.
#pragma once

#include "classlib/backend/messages.h"
#include "classlib/controls/controls.h"

namespace korvan::forms_detail {

// The cursor shape over a part of the frame (a hit-test code).
TCursor FrameCursor(LRESULT Hit);
// A frame was drawn outside the paint phase: the next pass of the loop shows the windows.
void RequestPresent();
bool TakePresentRequest();

}  // namespace korvan::forms_detail
