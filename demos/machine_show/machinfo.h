// Unit Machinfo: machine_show's main window, the showcase's system information window with two
// changes: the processor type shows without the blanks after it, and closing the window hides
// it, beeps and says what the program was before it ends.
#pragma once

#include "showcase/fsysinf.h"

namespace korvan::demo::machine {

// The notice of the close.
extern const char* const kClosingNotice;

// Gives the window, made from its form file, machine_show's changes.
void MakeMachineShow(TSysInfoDemo* Window);

}  // namespace korvan::demo::machine
