// Shared state of the controls layer's translation units: focus, the input router's memory of
// controls, and the paint list. Not for components.
#pragma once

#include "classlib/controls/controls.h"

namespace korvan::controls_detail {

TWinControl* FocusedControl();
// Moves the keyboard focus, sending WM_KILLFOCUS and WM_SETFOCUS; when a WM_KILLFOCUS handler
// moves the focus itself, that move stands and Control is not told.
void ChangeFocus(TWinControl* Control);
// A dying control leaves the router (hover, double-click memory) and the capture.
void ForgetControl(TControl* Control);
void RouterForget(TControl* Control);
// While a pop-up menu is open it takes the keyboard: true when one took the key or character.
bool PopupMenuKey(bool Down, Word Key);
bool PopupMenuChar(unsigned Code);

// Each unit registers its form-file classes at start; RegisterStdControls names them all, so
// that a static link keeps every unit.
void RegisterExtCtrls();
void RegisterButtons();
void RegisterColorGrd();
void RegisterComCtrls();
void RegisterDialogs();
void RegisterMask();
void RegisterMenus();
void RegisterOutline();
void RegisterSpin();
void RegisterStdCtrls();
void RegisterEdits();
void RegisterLists();
void RegisterScrollBar();
void RegisterForms();

}  // namespace korvan::controls_detail
