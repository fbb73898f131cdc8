// The system's small painting routines on a canvas: 3-D frames, button faces and formatted
// text. Controls and components draw their bevels, buttons and captions with them.
#pragma once

#include <string>

#include "classlib/graphics/graphics.h"

namespace korvan {

// Draws `width` nested 1-pixel frames just inside rect: left and top in topColor, right and
// bottom in bottomColor (which takes the top-right and bottom-left corners), and shrinks rect
// by width on every side. Leaves the pen 1 pixel wide in bottomColor.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width);

enum TButtonStyle { bsAutoDetect, bsWin31, bsNew };

// Paints a push button's face over client and returns the rectangle left for its caption and
// glyph, moved by (1,1) while the button is down. bsNew ignores bevelWidth, isRounded and
// isFocused; bsAutoDetect paints as bsNew. Leaves the brush solid in clBtnFace.
TRect DrawButtonFace(TCanvas* canvas, const TRect& client, int bevelWidth, TButtonStyle style,
                     bool isRounded, bool isDown, bool isFocused);

constexpr unsigned DT_TOP = 0x0000;
constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;
constexpr unsigned DT_EXPANDTABS = 0x0040;
constexpr unsigned DT_CALCRECT = 0x0400;
constexpr unsigned DT_NOPREFIX = 0x0800;

// Writes text into rect, clipped to it, with the canvas font; "&x" underlines x and "&&" is one
// "&" unless DT_NOPREFIX. Lines break at line feeds, and with DT_WORDBREAK at blanks where a
// line gets wider than rect; DT_VCENTER and DT_BOTTOM apply to DT_SINGLELINE text. Tabs
// advance to multiples of eight average character widths with DT_EXPANDTABS. A solid brush
// fills the text cells. DT_CALCRECT draws nothing and sets rect.Right and rect.Bottom to the
// extent of the text. Returns the height of the text.
int DrawText(TCanvas* canvas, const std::string& text, TRect& rect, unsigned flags);

}  // namespace korvan
