// The number model and overwrite editing that the two numeric entry fields share (TNumEdit of
// unit Korvmisc and TKvNumEdit of unit Displays): one value held as an Integer and a Double,
// clamped to a range, formatted into a padded edit text, edited in overwrite mode with a
// caret that inverts one character cell, and checked when the user accepts or leaves.
#pragma once

#include <optional>
#include <string>

#include "classlib/graphics/graphics.h"

namespace korvan {

// What a typed text gives against a range.
enum class TNumCheck { Ok, Illegal, TooSmall, TooLarge };

// The message of a refused text, German unless english is set.
std::string NumCheckMessage(TNumCheck Check);

// Beeps for a refused key, click or text.
void NumFieldBeep();

class TNumberField {
 public:
  static constexpr int kMinDigits = -1;
  static constexpr int kMaxDigits = 10;

  // ---- Value writers (the same algorithm for both fields) ----------------------------------
  // While the owner is read from a form file: store without any check. Otherwise clamp to
  // Min..Max; the Integer is the rounded Double.
  void WriteInt(int Value, bool Reading, double Min, double Max);
  void WriteFloat(double Value, bool Reading, double Min, double Max);
  // The trimmed text, when it differs from ValueText and is not empty, converted with the
  // process's number format; what does not convert is nullopt.
  std::optional<double> TextValue(const std::string& Text) const;
  // After a new bound: a value beyond it moves onto it; true when it moved.
  bool HoldBelow(double Max);
  bool HoldAbove(double Min);

  // ---- Formatting ----------------------------------------------------------------------------
  // The decimal or exponent text of the value, unpadded.
  std::string FormatFloat() const;
  // Digits + Precision, one more for the decimal point; an exponent text (Digits -1) needs
  // Precision + 6 characters (sign, point and "E+dd").
  int CountChars() const;
  // Text padded on the left with spaces to the character count.
  std::string Padded(const std::string& Text) const;

  // ---- Overwrite editing ---------------------------------------------------------------------
  // Puts the character at the caret (clearing the field first at an edit start).
  void WriteChar(char C);
  // Caret one on, at most the length of the edit text.
  void Advance();
  // Caret one back, at least 1.
  void StepBack();
  // The caret under the mouse at X, with the text starting at TextX; true when it moved.
  bool MoveCaretTo(TCanvas* Canvas, int X);
  // Inverts the cell of the character at the caret within R (the text rectangle).
  void DrawCaret(TCanvas* Canvas, const TRect& R) const;
  // Leading and trailing blanks of the edit text removed, in place.
  const std::string& TrimEdit();
  // Where Value stands against Min..Max.
  static TNumCheck Check(double Value, double Min, double Max);

  std::string ValueText;
  std::string EditText;
  int ValueInt = 0;
  double ValueFloat = 0;
  int Digits = 1;
  int Precision = 7;
  int Caret = 1;  // 1-based index into EditText
  int CharCount = 0;
  int TextX = 0;
  int TextY = 0;
  bool EditStart = false;
};

}  // namespace korvan
