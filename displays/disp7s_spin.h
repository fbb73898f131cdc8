// The thumbwheel switch: one seven-segment digit between an up and a down button. A click
// steps the digit, holding a button repeats the step, and a step past the end wraps with a
// carry or borrow (so switches chain into a multi-digit number) or, with Limiter, is refused.
#pragma once

#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_digits.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_timer.h"
#include "foundation/korvan_types.h"

namespace korvan {

// What the digit runs through: 0..9, 0..F, blank/+/-, or the characters from blank to "Z".
// Scoped: decimal and sign are common names.
enum class TDispType { decimal, hexa, sign, alphanum };
KORVAN_ENUM_INFO(TDispType, decimal, hexa, sign, alphanum)

class TSpin7Seg : public TRahmen {
  KORVAN_CLASS(TSpin7Seg, TRahmen)

 public:
  // Published after the frame's, in this order: DispTyp, ValueChar, ValueInt, RepSpeed,
  // Limiter, Italic, Shape, ColSegm, ColBack, onChanging, onChanged, onWrapCarry,
  // onWrapBorrow, Align.
  explicit TSpin7Seg(TComponent* AOwner);
  ~TSpin7Seg() override;

  TDispType DispTyp() const { return FDispTyp; }
  void SetDispTyp(TDispType Value);
  char ValueChar() const { return FValueChar; }
  void SetValueChar(char Value);  // a character the type does not know is ignored
  int ValueInt() const { return FValueInt; }
  void SetValueInt(int Value);  // decimal 0..9 and hexa 0..15 only
  // Auto-repeat period in ms; repeat needs at least 50.
  int RepSpeed() const { return FRepSpeed; }
  void SetRepSpeed(int Value) { FRepSpeed = Value; }
  bool Limiter() const { return FLimiter; }
  void SetLimiter(bool Value) { FLimiter = Value; }
  bool Italic() const { return FItalic; }
  void SetItalic(bool Value);
  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType Value);
  TColor ColSegm() const { return FColSegm; }
  void SetColSegm(TColor Value);

  TNotifyEvent onChanging;    // after every accepted step of a click or a repeat
  TNotifyEvent onChanged;     // at the release, when the press took a step
  TNotifyEvent onWrapCarry;   // after a step up from the last value to the first
  TNotifyEvent onWrapBorrow;  // after a step down from the first value to the last

  // One step; Wrap is 1 after a wrap upwards, -1 downwards, else 0. False only when the
  // limiter refused the step. Raises no event.
  bool NextValue(bool Up, int& Wrap);
  void DispDigit();
  void TimerExpired(TObject* Sender);
  void StyleChanged(TObject* Sender);

  // Where the last Paint put the buttons (inside their black outlines) and the digit.
  const TRect& UpButton() const { return FUpRect; }
  const TRect& DownButton() const { return FDownRect; }
  const TRect& DigitRect() const { return FDigitRect; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void DrawButton(const TRect& R, bool Pressed);
  // The events of a step taken by a click or a repeat.
  void Stepped(int Wrap);

  TDigit FDigit;
  TRepeatTimer FRepeat;
  bool FPainted = false;
  TRect FUpRect, FDownRect, FDigitRect;
  bool FUpPressed = false;
  bool FDownPressed = false;
  bool FChanged = false;

  TDispType FDispTyp = TDispType::decimal;
  char FValueChar = '8';
  int FValueInt = 8;
  int FRepSpeed = 0;
  bool FLimiter = false;
  bool FItalic = false;
  TmShapeType FShape = smtRoundrect;
  TColor FColSegm = 0xFF00;
};

}  // namespace korvan
