// Private side of the toolkit start for class-library sources that use Qt directly.
#pragma once

#include "classlib/graphics/qtruntime.h"

namespace korvan {

// True once EnsureQtApplication has created (or found) the application object.
bool QtApplicationReady();

}  // namespace korvan
