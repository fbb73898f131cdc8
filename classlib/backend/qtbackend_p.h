// Private side of the Qt back end for the Qt dialogs: the native window of a form.
#pragma once

#include <QWidget>

#include "classlib/backend/messages.h"

namespace korvan::qtbackend {

// The form's window, or nullptr (headless, or no such form).
QWidget* NativeWidget(HWND form);
// The window that has the focus, else the last one shown, else nullptr; dialogs centre on it.
QWidget* DialogParent();
// Runs a Qt dialog's own loop while the application's timers and paints go on.
int ExecKeepingTimers(class QDialog& dialog);

}  // namespace korvan::qtbackend
