// TMaskEdit: an edit whose text follows an edit mask such as "!00000;1;_" (the mask, whether
// literals are kept in Text, the blank character). Input that does not fit a position is
// refused; leaving the field with a required position empty reports EDBEditError.
#pragma once

#include <string>
#include <vector>

#include "classlib/controls/stdctrls.h"

namespace korvan {

class EDBEditError : public Exception {
 public:
  using Exception::Exception;
};

// Fits Value into the mask as the edit shows it (blanks where Value has no character).
std::string FormatMaskText(const std::string& EditMask, const std::string& Value);

class TCustomMaskEdit : public TCustomEdit {
  KORVAN_CLASS(TCustomMaskEdit, TCustomEdit)

 public:
  explicit TCustomMaskEdit(TComponent* AOwner);

  const std::string& EditMask() const { return FEditMask; }
  void SetEditMask(const std::string& v);
  // The text as shown, literals and blank characters included.
  const std::string& EditText() const { return TCustomEdit::Text(); }
  void SetEditText(const std::string& v) { TCustomEdit::SetText(v); }
  // The text without blanks (and without literals unless the mask keeps them); "!" in the
  // mask trims the blanks at both ends. Writing fits the value into the mask.
  std::string Text() const;
  void SetText(const std::string& v);
  bool IsMasked() const { return !FSlots.empty(); }
  // Raises EDBEditError when a required position is empty.
  void ValidateEdit();

 protected:
  void TypeText(const std::string& s) override;
  void DeleteChar(bool forward) override;
  void DoExit() override;

 private:
  struct TSlot {
    char Kind;     // 0 for a literal, else the mask character
    char Literal;  // the literal, or the case rule ('>' upper, '<' lower, 0 none)
  };
  bool Accepts(const TSlot& slot, char& c) const;
  int NextSlot(int from) const;
  void BlankRange(int from, int to);

  std::string FEditMask;
  std::vector<TSlot> FSlots;
  bool FSaveLiterals = true;
  bool FTrimBlanks = false;
  char FBlank = '_';
};

class TMaskEdit : public TCustomMaskEdit {
  KORVAN_CLASS(TMaskEdit, TCustomMaskEdit)

 public:
  explicit TMaskEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {}
};

}  // namespace korvan
