/*
 * Makes an edit control keep its text in the shape of a mask. ParseMask turns the mask into a row
 * of slots, one for each character shown, and SetText formats a value into them while Text reads
 * it back out. Typing and deleting overwrite slots in place, so the shown text keeps the mask's
 * length and its literals. Blanks are allowed while editing; whether required slots are filled is
 * checked when the focus leaves.
 */
#include "classlib/controls/mask.h"

#include <cctype>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace {

struct TParsedMask {
  // Kind 0 marks a fixed character, held in Literal. For an input slot Kind is the mask character,
  // and Literal holds its case rule: '>', '<' or 0 for none.
  struct TSlot {
    char Kind;
    char Literal;
  };
  std::vector<TSlot> Slots;
  bool SaveLiterals = true;
  bool TrimBlanks = false;
  char Blank = '_';
};

bool IsSlotChar(char c) { return std::string_view("09#LlAaCc").find(c) != std::string_view::npos; }
// These kinds must be filled before the field validates; the other input kinds may stay blank.
bool Required(char kind) { return kind == '0' || kind == 'L' || kind == 'A' || kind == 'C'; }

// "mask;save;blank": the last two fields are optional; "\" makes the next character literal.
TParsedMask ParseMask(const std::string& editMask) {
  TParsedMask m;
  std::string mask = editMask;
  std::vector<std::string> fields;
  // Split at unescaped ';' from the right, at most twice.
  for (int k = 0; k < 2; ++k) {
    // "00/00;1;_" yields "_" and then "1", which is put in front, so the fields end up in written
    // order and "00/00" remains. An escaped semicolon ends the splitting.
    const std::size_t p = mask.rfind(';');
    if (p == std::string::npos || (p > 0 && mask[p - 1] == '\\')) break;
    fields.insert(fields.begin(), mask.substr(p + 1));
    mask.resize(p);
  }
  // A single field of one character that is not a digit is the blank: "000;*" shows stars and
  // still saves literals, while "000;0" sets only the save field.
  if (fields.size() == 1 && fields[0].size() == 1 && !std::isdigit(static_cast<unsigned char>(fields[0][0])) &&
      editMask.size() > 2) {
    m.Blank = fields[0][0];
  } else {
    if (!fields.empty() && !fields[0].empty()) m.SaveLiterals = fields[0][0] != '0';
    if (fields.size() > 1 && !fields[1].empty()) m.Blank = fields[1][0];
  }
  // A case rule holds for the slots that follow until another replaces it; "<>" ends it. In
  // ">LL<>a" the first two letters become capitals and the third stays as typed.
  char caseRule = 0;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    if (c == '!') {
      m.TrimBlanks = true;
    } else if (c == '>' || c == '<') {
      if (c == '<' && i + 1 < mask.size() && mask[i + 1] == '>') {
        caseRule = 0;
        ++i;
      } else {
        caseRule = c;
      }
    } else if (c == '\\' && i + 1 < mask.size()) {
      m.Slots.push_back({0, mask[++i]});
    } else if (IsSlotChar(c)) {
      m.Slots.push_back({c, caseRule});
    } else {
      m.Slots.push_back({0, c});
    }
  }
  return m;
}

bool Fits(char kind, char c) {
  // The character functions need an unsigned value; a negative char would be undefined for them.
  const auto u = static_cast<unsigned char>(c);
  switch (kind) {
    case '0':
    case '9': return std::isdigit(u) || (kind == '9' && c == ' ');
    case '#': return std::isdigit(u) || c == '+' || c == '-' || c == ' ';
    case 'L':
    case 'l': return std::isalpha(u);
    case 'A':
    case 'a': return std::isalnum(u);
    default: return u >= 0x20;
  }
}

}  // namespace

std::string FormatMaskText(const std::string& EditMask, const std::string& Value) {
  const TParsedMask m = ParseMask(EditMask);
  if (m.Slots.empty()) return Value;
  std::string out;
  std::size_t v = 0;
  // One character comes out for each slot. A value may hold the literals or leave them out: with
  // the mask "(00) 0", "12" and "(12) " both give "(12) _". A character that does not fit is used
  // up and leaves a blank.
  for (const auto& s : m.Slots) {
    if (s.Kind == 0) {
      if (v < Value.size() && Value[v] == s.Literal) ++v;
      out += s.Literal;
      continue;
    }
    char c = v < Value.size() ? Value[v++] : m.Blank;
    if (c != m.Blank && !Fits(s.Kind, c)) c = m.Blank;
    out += c == ' ' ? m.Blank : c;
  }
  return out;
}

KORVAN_PUBLISHED(TCustomMaskEdit) {}

KORVAN_PUBLISHED(TMaskEdit) {
  PublishEdit(p);
  p.String("Text", &TMaskEdit::Text, &TMaskEdit::SetText);
  // Read after Text: a new mask fits the text already there.
  p.String("EditMask", &TMaskEdit::EditMask, &TMaskEdit::SetEditMask);
}

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

void TCustomMaskEdit::SetEditMask(const std::string& v) {
  // The value must be read while the old slots are still in place, since Text interprets the shown
  // text through them.
  const std::string value = Text();
  FEditMask = v;
  const TParsedMask m = ParseMask(v);
  FSlots.clear();
  for (const auto& s : m.Slots) FSlots.push_back({s.Kind, s.Literal});
  FSaveLiterals = m.SaveLiterals;
  FTrimBlanks = m.TrimBlanks;
  FBlank = m.Blank;
  SetText(value);
}

// Blanks turn into spaces. "(12) _" reads as "(12)" and two spaces with literals saved, and as
// "12" and one space without; trimming then removes spaces at both ends.
std::string TCustomMaskEdit::Text() const {
  const std::string& shown = EditText();
  if (!IsMasked()) return shown;
  std::string out;
  for (std::size_t i = 0; i < FSlots.size() && i < shown.size(); ++i) {
    if (FSlots[i].Kind == 0) {
      if (FSaveLiterals) out += shown[i];
    } else {
      out += shown[i] == FBlank ? ' ' : shown[i];
    }
  }
  if (FTrimBlanks) {
    const std::size_t a = out.find_first_not_of(' ');
    out = a == std::string::npos ? std::string() : out.substr(a, out.find_last_not_of(' ') - a + 1);
  }
  return out;
}

void TCustomMaskEdit::SetText(const std::string& v) {
  SetEditText(IsMasked() ? FormatMaskText(FEditMask, FSaveLiterals ? v : v) : v);
}

// Changes c to the slot's case, so the caller must write the c it gets back.
bool TCustomMaskEdit::Accepts(const TSlot& slot, char& c) const {
  if (!Fits(slot.Kind, c)) return false;
  if (slot.Literal == '>') c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (slot.Literal == '<') c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return true;
}

// Finds the first input slot at or after the position, or -1 when only literals or nothing follow.
int TCustomMaskEdit::NextSlot(int from) const {
  for (int i = std::max(from, 0); i < static_cast<int>(FSlots.size()); ++i)
    if (FSlots[i].Kind != 0) return i;
  return -1;
}

// Clears input slots without removing characters, so the positions behind the range do not shift.
// The caret ends at the start of the range.
void TCustomMaskEdit::BlankRange(int from, int to) {
  std::string t = EditText();
  for (int i = from; i < to && i < static_cast<int>(t.size()); ++i)
    if (FSlots[i].Kind != 0) t[i] = FBlank;
  ReplaceRange(0, static_cast<int>(EditText().size()), t);
  SetSelStart(from);
}

void TCustomMaskEdit::TypeText(const std::string& s) {
  if (!IsMasked()) {
    TCustomEdit::TypeText(s);
    return;
  }
  if (ReadOnly()) return;
  if (SelLength() > 0) BlankRange(SelStart(), SelStart() + SelLength());
  for (char c : s) {
    // Literals are jumped over: in "00/00" with the caret at 2, a digit goes to slot 3 and the
    // caret to 4. The first character that does not fit beeps and drops the rest, but those before
    // it stay.
    const int slot = NextSlot(SelStart());
    if (slot < 0 || !Accepts(FSlots[slot], c)) {
      MessageBeep(0);
      return;
    }
    ReplaceRange(slot, slot + 1, std::string(1, c));
    const int next = NextSlot(slot + 1);
    SetSelStart(next < 0 ? static_cast<int>(FSlots.size()) : next);
  }
}

void TCustomMaskEdit::DeleteChar(bool forward) {
  if (!IsMasked()) {
    TCustomEdit::DeleteChar(forward);
    return;
  }
  if (ReadOnly()) return;
  if (SelLength() > 0) {
    BlankRange(SelStart(), SelStart() + SelLength());
    return;
  }
  int at = CaretPos();
  if (!forward) {
    // Backspace steps left over literals: from 3 in "00/00" it passes the slash and clears slot 1.
    // With no input slot on the left it does nothing.
    do --at;
    while (at >= 0 && FSlots[at].Kind == 0);
    if (at < 0) return;
  } else {
    at = NextSlot(at);
    if (at < 0) return;
  }
  BlankRange(at, at + 1);
  // BlankRange leaves the caret on the cleared slot; forward deletion moves past it, so repeated
  // presses clear one slot after another.
  if (forward) SetSelStart(at + 1);
}

void TCustomMaskEdit::ValidateEdit() {
  if (!IsMasked()) return;
  const std::string& shown = EditText();
  // The caret goes to the first required slot left blank before the exception is thrown, so the
  // user lands on the gap.
  for (std::size_t i = 0; i < FSlots.size(); ++i)
    if (Required(FSlots[i].Kind) && (i >= shown.size() || shown[i] == FBlank)) {
      SetSelStart(static_cast<int>(i));
      throw EDBEditError("Invalid input value.  Use escape key to abandon changes");
    }
}

void TCustomMaskEdit::DoExit() {
  // A field the user has not changed can be left even when it is incomplete.
  if (IsMasked() && Modified()) {
    try {
      ValidateEdit();
    } catch (Exception&) {
      // The field keeps the focus until its input fits.
      if (CanFocus()) SetFocus();
      Application->HandleException(this);
      return;
    }
  }
  TCustomEdit::DoExit();
}

void controls_detail::RegisterMask() { RegisterClasses<TMaskEdit>(); }

namespace {
// The comma expression registers the class while static objects are initialized.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterMask(), true);
}  // namespace

}  // namespace korvan
