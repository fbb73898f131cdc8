// What the demo windows of the analogue instruments share: their LED, peak and frame
// selectors and the print button.
#pragma once

#include <functional>
#include <optional>

#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "foundation/korvan_types.h"

namespace korvan {

// "aus", "ein", "blink": LedOn then LedBlink := False, False / True, False / False, True.
void ApplyLedSelector(const TRadioGroup* Group, const std::function<void(bool)>& SetOn,
                      const std::function<void(bool)>& SetBlink);
// "off", "drag", "peak".
std::optional<TPeakPtrMode> PeakOfItem(const TRadioGroup* Group);
// "rund", "eckig".
std::optional<TmShapeType> FrameOfItem(const TRadioGroup* Group);
// "Kreis", "Recht.", "Quadrat", "rundR".
std::optional<TShapeTypeT> RoundFrameOfItem(const TRadioGroup* Group);
// Prints the window's picture on one page through the printer, its aspect kept.
void PrintWindow(TForm* Window);

}  // namespace korvan
