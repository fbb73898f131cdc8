// The colour selectors the two segment-display windows share: "Hintergrund" ("schwarz",
// "grau", "rot", "blau") and "Digits" ("schwarz", a window's own second colour, "rot" and
// "blau", which gives aqua).
#pragma once

#include "classlib/controls/extctrls.h"
#include "foundation/korvan_frames.h"

namespace korvan {

// The colour of the chosen item into Colour; false when no item is chosen.
bool BackSelectorColour(const TRadioGroup* Group, TColor& Colour);
bool DigitSelectorColour(const TRadioGroup* Group, TColor Second, TColor& Colour);

}  // namespace korvan
