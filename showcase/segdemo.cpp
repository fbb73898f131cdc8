/*
 * Turns the chosen item of a radio group into a colour by using its index in a four-entry table.
 */
#include "showcase/segdemo.h"

namespace korvan {

// The values hold blue, green, red from the high byte down, so 0x0000FF is red. An index outside 0
// to 3, such as -1 for no choice, leaves Colour untouched.
bool BackSelectorColour(const TRadioGroup* Group, TColor& Colour) {
  static constexpr TColor kColours[] = {static_cast<TColor>(0x000000), static_cast<TColor>(0x808080),
                                        static_cast<TColor>(0x0000FF), static_cast<TColor>(0xFF0000)};
  const int i = Group->ItemIndex();
  if (i < 0 || i > 3) return false;
  Colour = kColours[i];
  return true;
}

bool DigitSelectorColour(const TRadioGroup* Group, TColor Second, TColor& Colour) {
  // Built on each call because entry 1 is the caller's colour.
  const TColor colours[] = {static_cast<TColor>(0x000000), Second, static_cast<TColor>(0x0000FF),
                            static_cast<TColor>(0xFFFF00)};
  const int i = Group->ItemIndex();
  if (i < 0 || i > 3) return false;
  Colour = colours[i];
  return true;
}

}  // namespace korvan
