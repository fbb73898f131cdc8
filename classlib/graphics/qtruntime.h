// Start of the toolkit that the class library draws, measures fonts and opens windows with.
// Graphics, controls and dialogs call it before their first use; it is safe to call often.
#pragma once

namespace korvan {

// Creates the one application object of the process on first call; later calls do nothing.
// Without QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY it selects the off-screen platform.
void EnsureQtApplication();

}  // namespace korvan
