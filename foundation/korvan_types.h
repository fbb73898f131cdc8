// Types, enumerations and package-wide variables that the foundation declares for every
// component unit: event shapes, short strings, the shared blink phase and language switch.
#pragma once

#include <functional>

#include "classlib/components/properties.h"
#include "classlib/rtl/object.h"
#include "classlib/rtl/shortstring.h"
#include "classlib/rtl/types.h"

namespace korvan {

// Short strings of unit texts and captions; they truncate by characters on assignment.
using string10 = TShortString<10>;
using string20 = TShortString<20>;
using string32 = TShortString<32>;

// A point in floating-point coordinates.
struct rxyCoord {
  double X = 0;
  double Y = 0;
  friend bool operator==(const rxyCoord&, const rxyCoord&) = default;
};

// Limit event of the instruments, raised on a strict crossing of a bound.
using TMeterEvent = std::function<void(TObject* Sender, bool isHigher)>;
// Event of the smart timer: the sender and the blink phase at the moment of the call.
using TTimerEvent = std::function<void(TObject* Sender, bool BlinkHigh)>;

enum TTastStyle { tsNone, tsPush, tsPushPull };
enum TTimerMode { tmStopped, tmTicking, tmBlinking, tmIterate };
enum TOrientation { orVertical, orHorizontal };
enum TOrientType { orTop, orBottom, orLeft, orRight };
enum TShapeTypeT { sstRectangle, sstSquare, sstRoundRect, sstRoundSquare, sstCircle };
enum TmShapeType { smtRectangle, smtRoundrect };
enum TTextStyle { ttCenter, ttLeft, ttRight };
enum TLedShape { ledCircle, ledRectangle };
enum TMeterStyle { simpleMeter, BarGraph, LedBar };
enum TBtnMode { tbmPush, tbmPushPull, tbmLocked };
enum TCheckMode { lcNone, lcButton, lcCheckBox, lcRadioBtn };
// Scoped: the value name Picture is the name of many properties.
enum class TPictStyle { oneRow, twoRow, threeRow, Picture };
enum TCaptType { ctNone, ctBevel, ctLed };
enum TDrawMode { dmSimultan, dmPostRecord };
enum TPeakPtrMode { ppNone, ppPeak, ppDrag };
enum TArrBtnShape { taArrow, taCircle, taSquare };
enum TNormBlatt { DIN_A0, DIN_A1, DIN_A2, DIN_A3, DIN_A4, DIN_A5, DIN_A6, DIN_special };

KORVAN_ENUM_INFO(TTastStyle, tsNone, tsPush, tsPushPull)
KORVAN_ENUM_INFO(TTimerMode, tmStopped, tmTicking, tmBlinking, tmIterate)
KORVAN_ENUM_INFO(TOrientation, orVertical, orHorizontal)
KORVAN_ENUM_INFO(TOrientType, orTop, orBottom, orLeft, orRight)
KORVAN_ENUM_INFO(TShapeTypeT, sstRectangle, sstSquare, sstRoundRect, sstRoundSquare, sstCircle)
KORVAN_ENUM_INFO(TmShapeType, smtRectangle, smtRoundrect)
KORVAN_ENUM_INFO(TTextStyle, ttCenter, ttLeft, ttRight)
KORVAN_ENUM_INFO(TLedShape, ledCircle, ledRectangle)
KORVAN_ENUM_INFO(TMeterStyle, simpleMeter, BarGraph, LedBar)
KORVAN_ENUM_INFO(TBtnMode, tbmPush, tbmPushPull, tbmLocked)
KORVAN_ENUM_INFO(TCheckMode, lcNone, lcButton, lcCheckBox, lcRadioBtn)
KORVAN_ENUM_INFO(TPictStyle, oneRow, twoRow, threeRow, Picture)
KORVAN_ENUM_INFO(TCaptType, ctNone, ctBevel, ctLed)
KORVAN_ENUM_INFO(TDrawMode, dmSimultan, dmPostRecord)
KORVAN_ENUM_INFO(TPeakPtrMode, ppNone, ppPeak, ppDrag)
KORVAN_ENUM_INFO(TArrBtnShape, taArrow, taCircle, taSquare)
KORVAN_ENUM_INFO(TNormBlatt, DIN_A0, DIN_A1, DIN_A2, DIN_A3, DIN_A4, DIN_A5, DIN_A6, DIN_special)

// Blink phase shared by every element that blinks on the shared tick; flips every 7 ticks.
extern bool BlinkHigh;
// True selects the English form of the messages that exist in German and English; only the
// application writes it.
extern bool english;
// The maker's tag that many painters draw as a small grey imprint.
extern TShortString<4> ZvorStr;

}  // namespace korvan
