// TKvNumEdit: the modes, the edit states, live updates while typing and the checks on
// accepting and leaving.
#include "system/kvnumedit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/menus.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {
constexpr int kWidth = 60;
constexpr int kHeight = 20;
constexpr int kMaxPrecision = 32;
constexpr int kByteBits = 8;
constexpr int kWordBits = 16;
constexpr int kLongBits = 32;

// Filters single characters while typing; whether the whole text is a number is decided later by
// Convert. The cast to unsigned char keeps isxdigit defined for characters above 127.
bool IsModeChar(TKvEditMode Mode, char C) {
  switch (Mode) {
    case edmHex: return std::isxdigit(static_cast<unsigned char>(C)) != 0;
    case edmBin: return C == '0' || C == '1';
    default: return C == '-' || C == '.' || (C >= '0' && C <= '9') || C == 'E' || C == 'e';
  }
}

// Binary fields show 8, 16 or 32 bits.
int BinaryPrecision(int P) { return P <= kByteBits ? kByteBits : P <= kWordBits ? kWordBits : kLongBits; }
}  // namespace

KORVAN_PUBLISHED(TKvNumEdit) {
  p.String("ValueText", &TKvNumEdit::ValueText, &TKvNumEdit::SetValueText, std::nullopt);
  p.Int("ValueInt", &TKvNumEdit::ValueInt, &TKvNumEdit::SetValueInt);
  p.Float("ValueFloat", &TKvNumEdit::ValueFloat, &TKvNumEdit::SetValueFloat);
  p.Int("Digits", &TKvNumEdit::Digits, &TKvNumEdit::SetDigits);
  p.Int("Precision", &TKvNumEdit::Precision, &TKvNumEdit::SetPrecision);
  p.Float("ValueMinFlt", &TKvNumEdit::ValueMinFlt, &TKvNumEdit::SetValueMinFlt);
  p.Float("ValueMaxFlt", &TKvNumEdit::ValueMaxFlt, &TKvNumEdit::SetValueMaxFlt);
  p.Int("ValueMinInt", &TKvNumEdit::ValueMinInt, &TKvNumEdit::SetValueMinInt);
  p.Int("ValueMaxInt", &TKvNumEdit::ValueMaxInt, &TKvNumEdit::SetValueMaxInt);
  // SetMode copies the bounds into the working pair, which is why it matters that Mode is listed
  // after the four bounds.
  p.Enum("Mode", &TKvNumEdit::Mode, &TKvNumEdit::SetMode);
  p.Bool("ReadOnly", &TKvNumEdit::ReadOnly, &TKvNumEdit::SetReadOnly);
  p.Bool("ErrorExit", &TKvNumEdit::ErrorExit, &TKvNumEdit::SetErrorExit);
  p.Bool("ErrorShow", &TKvNumEdit::ErrorShow, &TKvNumEdit::SetErrorShow);
  p.Int("DataSize", &TKvNumEdit::DataSize, &TKvNumEdit::SetDataSize);
  p.Color("Color", &TKvNumEdit::Color, &TKvNumEdit::SetColor);
  p.Color("ColDisabled", &TKvNumEdit::ColDisabled, &TKvNumEdit::SetColDisabled);
  p.Enum("BorderStyle", &TKvNumEdit::BorderStyle, &TKvNumEdit::SetBorderStyle);
  p.Font("Font", &TKvNumEdit::Font);
  p.Event("OnChange", &TKvNumEdit::OnChange);
  p.Event("OnChanging", &TKvNumEdit::OnChanging);
  p.Event("OnEditing", &TKvNumEdit::OnEditing);
  p.Event("OnGetText", &TKvNumEdit::OnGetText);
  p.Event("OnPaintText", &TKvNumEdit::OnPaintText);
  p.Event("onClick", &TKvNumEdit::OnClick);
  p.Event("OnRepaint", &TKvNumEdit::OnRepaint);
  p.Event("onDblClick", &TKvNumEdit::OnDblClick);
  p.Event("OnEnter", &TKvNumEdit::OnEnter);
  p.Event("OnExit", &TKvNumEdit::OnExit);
  p.Event("OnDragDrop", &TKvNumEdit::OnDragDrop);
  p.Event("OnDragOver", &TKvNumEdit::OnDragOver);
  p.Event("OnEndDrag", &TKvNumEdit::OnEndDrag);
  p.Component("PopupMenu", &TKvNumEdit::PopupMenu, &TKvNumEdit::SetPopupMenu);
  p.Bool("Enabled", &TKvNumEdit::Enabled, &TKvNumEdit::SetEnabled);
  p.Bool("Visible", &TKvNumEdit::Visible, &TKvNumEdit::SetVisible);
  p.Bool("ShowHint", &TKvNumEdit::ShowHint, &TKvNumEdit::SetShowHint);
  p.Bool("ParentShowHint", &TKvNumEdit::ParentShowHint, &TKvNumEdit::SetParentShowHint);
  p.Enum("DragMode", &TKvNumEdit::DragMode, &TKvNumEdit::SetDragMode);
  p.Int("DragCursor", &TKvNumEdit::DragCursor, &TKvNumEdit::SetDragCursor);
  p.Bool("TabStop", &TKvNumEdit::TabStop, &TKvNumEdit::SetTabStop);
  p.Int("TabOrder", &TKvNumEdit::TabOrder, &TKvNumEdit::SetTabOrder);
}

TKvNumEdit::TKvNumEdit(TComponent* AOwner) : TCustomControl(AOwner), FData(1) {
  SetBounds(Left(), Top(), kWidth, kHeight);
  SetTabStop(true);
  SetColor(clWhite);
  Font()->SetName("Courier New");
  Font()->SetSize(10);
  Font()->SetColor(clBlack);
}

TKvNumEdit::~TKvNumEdit() = default;

// Reading covers the time in which properties are being read; Loading also includes the rest of
// the loading phase.
bool TKvNumEdit::Reading() const { return ComponentState().Contains(csReading); }
bool TKvNumEdit::Loading() const {
  return ComponentState().Contains(csLoading) || ComponentState().Contains(csReading);
}

// ---- Writers ----------------------------------------------------------------------------------

void TKvNumEdit::SetValueInt(int V) {
  F.WriteInt(V, Reading(), FWorkMin, FWorkMax);
  // While the form is being read the value is stored without drawing. Otherwise esRefresh makes
  // DrawValue format the value anew and drop any text being typed.
  if (Reading()) return;
  FEditState = esRefresh;
  DrawValue();
}

void TKvNumEdit::SetValueFloat(double V) {
  F.WriteFloat(V, Reading(), FWorkMin, FWorkMax);
  if (Reading()) return;
  FEditState = esRefresh;
  DrawValue();
}

void TKvNumEdit::SetValueText(const std::string& V) {
  // A text that yields no value is ignored and the present value stays.
  if (auto v = F.TextValue(V)) SetValueFloat(*v);
}

// Each pair holds its own bounds against each other and the value within them; the working
// pair follows only a write of Mode.
template <class V>
void TKvNumEdit::StoreMax(V& Max, V Min, V Value) {
  // A maximum below the minimum is raised to it: with a minimum of 0, writing -5 stores 0. So Min
  // <= Max holds after the write.
  Value = std::max(Value, Min);
  if (Value == Max) return;
  Max = Value;
  if (F.HoldBelow(Value)) Refresh();
}

// The mirror of StoreMax: a minimum above the maximum is lowered to it, so 150 against a maximum
// of 100 stores 100.
template <class V>
void TKvNumEdit::StoreMin(V& Min, V Max, V Value) {
  Value = std::min(Value, Max);
  if (Value == Min) return;
  Min = Value;
  if (F.HoldAbove(Value)) Refresh();
}

void TKvNumEdit::SetValueMaxFlt(double V) { StoreMax(FValueMaxFlt, FValueMinFlt, V); }
void TKvNumEdit::SetValueMinFlt(double V) { StoreMin(FValueMinFlt, FValueMaxFlt, V); }
void TKvNumEdit::SetValueMaxInt(int V) { StoreMax(FValueMaxInt, FValueMinInt, V); }
void TKvNumEdit::SetValueMinInt(int V) { StoreMin(FValueMinInt, FValueMaxInt, V); }

void TKvNumEdit::SetMode(TKvEditMode V) {
  // The working pair is copied before the test for an unchanged mode, so writing the same mode
  // again picks up bounds changed since. The modes other than edmFloat share the integer bounds.
  if (V == edmFloat) {
    FWorkMin = FValueMinFlt;
    FWorkMax = FValueMaxFlt;
  } else {
    FWorkMin = FValueMinInt;
    FWorkMax = FValueMaxInt;
  }
  if (V == FMode) return;
  FMode = V;
  // Digits and Precision are left alone during loading, because they have values of their own in
  // the form. Afterwards the non-float modes drop the decimals, and binary rounds its width up,
  // for example from 12 to 16.
  if (!Loading() && V != edmFloat) {
    F.Digits = 0;
    if (V == edmBin) F.Precision = BinaryPrecision(F.Precision);
  }
  Invalidate();
}

void TKvNumEdit::SetDigits(int V) {
  V = std::clamp(V, TNumberField::kMinDigits, TNumberField::kMaxDigits);
  // Outside loading, decimals exist only in float mode; elsewhere the request becomes 0.
  if (!Loading() && FMode != edmFloat) V = 0;
  if (V == F.Digits) return;
  F.Digits = V;
  Invalidate();
}

void TKvNumEdit::SetPrecision(int V) {
  // Binary widths snap to 8, 16 or 32, so 12 becomes 16 and 40 becomes 32. The clamp then limits
  // the other modes to 0..32.
  if (!Loading() && FMode == edmBin) V = BinaryPrecision(V);
  V = std::clamp(V, 0, kMaxPrecision);
  if (V == F.Precision) return;
  F.Precision = V;
  Invalidate();
}

void TKvNumEdit::SetDataSize(int V) {
  V = std::max(V, 0);
  if (V == DataSize()) return;
  // A new size refills the buffer with zeros; the old contents are not carried over.
  FData.assign(static_cast<std::size_t>(V), 0);
}

void TKvNumEdit::SetColDisabled(TColor V) {
  if (V == FColDisabled) return;
  FColDisabled = V;
  DrawValue();
}

void TKvNumEdit::SetBorderStyle(TBorderStyle V) { SetAndInvalidate(FBorderStyle, V); }

void TKvNumEdit::doUpdate() { Refresh(); }

void TKvNumEdit::Refresh() {
  FEditState = esRefresh;
  DrawValue();
}

void TKvNumEdit::WndProc(TMessage& Message) {
  // The background colour depends on Enabled, so a change of that state needs a repaint.
  if (Message.Msg == CM_ENABLEDCHANGED) Invalidate();
  TCustomControl::WndProc(Message);
}

// ---- Painting ---------------------------------------------------------------------------------

void TKvNumEdit::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Enabled() ? Color() : FColDisabled);
  c->FillRect(r);
  if (FBorderStyle == bsSingle) {
    Frame3D(c, r, clBtnShadow, clBtnHighlight, 1);
    InflateRect(r, -1, -1);
  }
  // DrawValue fills and aligns within this rectangle, so it has to be set before the call below.
  FTextRect = r;
  if (FReadOnly) SetTabStop(false);
  c->SetFont(Font());
  // Font heights may be negative, hence the absolute value. For a rectangle from 0 to 20 and a
  // height of -13 the text starts at 10 - 8 = 2.
  F.TextY = r.Top + r.Height() / 2 - std::abs(c->Font()->Height() * 2 / 3);
  F.CharCount = F.CountChars();
  FRightMargin = (FTextRect.Height() / 2) / 4;
  // From here on the other methods may draw directly; until the first paint DrawValue returns at
  // once because the text rectangle is not set.
  FPainted = true;
  // The background has just been cleared, so DrawValue must draw even when the text is unchanged.
  FForced = true;
  DrawValue();
  FForced = false;
  if (OnRepaint) OnRepaint(this);
}

std::string TKvNumEdit::FormatValue() const {
  switch (FMode) {
    case edmHex: return IntToHex(F.ValueInt, F.Precision);
    case edmBin:
      // The masks show the low bits that fit the width: 300 in an 8-bit field appears as 44, which
      // is 00101100.
      if (F.Precision <= kByteBits) return BinaryByte(static_cast<Byte>(F.ValueInt & 0xFF));
      if (F.Precision > kWordBits) return BinaryLong(F.ValueInt);
      return BinaryWord(static_cast<Word>(F.ValueInt & 0xFFFF));
    default: return F.FormatFloat();
  }
}

// Works in two steps: outside editing it rebuilds the shown text from the value, then it paints
// whatever EditText holds. The setters, the key and mouse handlers and Paint all end up here.
void TKvNumEdit::DrawValue() {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  c->SetFont(Font());
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Enabled() ? Color() : FColDisabled);
  bool useIt = false;
  // In the states esStart and esEditing this part is skipped, so what the user has typed is not
  // overwritten by the formatted value.
  if (FReadOnly || FEditState == esNone || FEditState == esRefresh) {
    const std::string formatted = FormatValue();
    std::string text = FMode == edmHex || FMode == edmBin ? formatted : F.Padded(formatted);
    if (OnGetText) OnGetText(this, DataPtr(), text);
    if (OnPaintText) OnPaintText(this, DataPtr(), c, useIt);
    // Unchanged text is not painted again, unless Paint forces it, a refresh was asked for or the
    // OnPaintText handler set useIt.
    if (text == F.EditText && !FForced && !useIt && FEditState != esRefresh) return;
    // ValueText keeps the text before OnGetText could alter it. DoChange and DoExit compare the
    // typed text with it to tell whether anything was edited.
    F.ValueText = formatted;
    F.EditText = text;
  }
  c->Pen()->SetMode(pmCopy);
  const bool selected = Enabled() && FEditState == esStart && !FReadOnly;
  if (selected) {
    c->Brush()->SetColor(clHighlight);
    c->Font()->SetColor(clHighlightText);
  }
  // Right-aligned: with a right edge of 60, a margin of 2 and a text 40 wide it starts at 18. The
  // width is measured after the font is set.
  F.TextX = FTextRect.Right - FRightMargin - c->TextWidth(F.EditText);
  c->FillRect(FTextRect);
  c->TextRect(FTextRect, F.TextX, F.TextY, F.EditText);
  if (!selected && FEditState == esEditing && !FReadOnly) F.DrawCaret(c, FTextRect);
}

// ---- Editing ----------------------------------------------------------------------------------

bool TKvNumEdit::EditAllowed() {
  // Without a handler editing is allowed; OnEditing can only withdraw it.
  bool allowed = true;
  if (OnEditing) OnEditing(this, DataPtr(), allowed);
  return allowed;
}

// An empty result means that the text is no number in the current mode. Limits are not checked
// here; the callers do that.
std::optional<double> TKvNumEdit::Convert(const std::string& Text) const {
  switch (FMode) {
    case edmHex: {
      std::int64_t v;
      // The dollar sign makes the library read the digits as hexadecimal. The 64-bit type keeps
      // FFFFFFFF as 4294967295 and leaves the decision to the limit check.
      if (Text.empty() || !TryStrToInt64("$" + Text, v)) return std::nullopt;
      return static_cast<double>(v);
    }
    case edmBin: return static_cast<double>(BinaryStrToInt(Text));
    default: {
      double v;
      if (!TryStrToFloat(Text, v)) return std::nullopt;
      return v;
    }
  }
}

void TKvNumEdit::DoEnter() {
  TCustomControl::DoEnter();
  if (FReadOnly) {
    FEditState = esNone;
    return;
  }
  // A refusal leaves the state as it was, so entering the field does not start an edit.
  if (!EditAllowed()) return;
  // esStart makes DrawValue highlight the whole text; the first key or caret move turns it into
  // esEditing.
  FEditState = esStart;
  F.EditStart = true;
  F.Caret = 1;
  DrawValue();
}

void TKvNumEdit::TypeChar(char C) {
  F.WriteChar(C);
  // Cleared after WriteChar, so that call still sees whether this is the first character of the
  // edit.
  F.EditStart = false;
  F.Advance();
  // The value follows the typing live while the text is left as typed. With limits 0..100, typing
  // 150 passes 1 and 15; at 150 the value stays 15. OnChanging is called for any convertible text
  // and then reports the last accepted value.
  if (auto x = Convert(Trim(F.EditText))) {
    if (*x >= FWorkMin && *x <= FWorkMax) {
      F.ValueInt = static_cast<int>(Round(*x));
      F.ValueFloat = *x;
    }
    if (OnChanging) OnChanging(this, DataPtr(), F.ValueFloat, F.ValueInt);
  }
}

bool TKvNumEdit::WantsKey(Word Key, TShiftState) const { return Key == VK_RETURN || Key == VK_BACK; }

void TKvNumEdit::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  if (Key != VK_RETURN && Key != VK_BACK) return;
  // The key is copied and then zeroed, so that nothing later handles it again, even when it is
  // refused with a beep.
  const Word key = Key;
  Key = 0;
  if (FReadOnly || FEditState == esNone) {
    NumFieldBeep();
    return;
  }
  F.EditStart = false;
  if (key == VK_BACK) {
    F.StepBack();
    FEditState = esEditing;
    DrawValue();
  } else {
    // Set before DoChange, so a rejected text stays open for correction with the caret visible.
    FEditState = esEditing;
    DoChange();
  }
}

void TKvNumEdit::KeyPress(char& Key) {
  TCustomControl::KeyPress(Key);
  // Return and Backspace were already dealt with in KeyDown.
  if (Key == 0 || Key == '\r' || Key == '\b') return;
  if (FReadOnly || FEditState == esNone) {
    NumFieldBeep();
    return;
  }
  const char sep = FormatSettings().DecimalSeparator;
  bool write = false;
  if (Key == sep) {
    // The decimal separator is accepted only when decimals are shown; otherwise it is answered
    // with a beep.
    write = F.Digits >= 1;
  } else if (IsModeChar(FMode, Key)) {
    write = true;
  } else if (Key != ' ') {
    F.EditStart = false;
    FEditState = esEditing;
    NumFieldBeep();
    return;
  }
  if (Key == sep && !write) {
    NumFieldBeep();
  } else if (write) {
    // Hex digits are stored in upper case, as IntToHex writes them, so retyping the same value
    // still matches ValueText.
    TypeChar(FMode == edmHex ? static_cast<char>(std::toupper(static_cast<unsigned char>(Key))) : Key);
  } else {
    F.EditStart = false;
    // A space writes nothing and just moves the caret on.
    F.Advance();
  }
  FEditState = esEditing;
  DrawValue();
}

void TKvNumEdit::MoveCaret(int X) {
  const bool moved = F.MoveCaretTo(Canvas(), X);
  // Dragging within one character needs no redraw. Out of esStart the step is taken even without
  // movement, as the highlight has to give way to the caret.
  if (!moved && FEditState == esEditing) return;
  FEditState = esEditing;
  F.EditStart = false;
  DrawValue();
}

void TKvNumEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (FReadOnly) {
    FEditState = esNone;
    return;
  }
  if (!EditAllowed()) {
    NumFieldBeep();
    return;
  }
  // Read before SetFocus changes it: the click that brings the focus does not also place the
  // caret.
  const bool hadFocus = Focused();
  if (!hadFocus && CanFocus()) SetFocus();
  if (Shift.Contains(ssDouble)) {
    FEditState = esStart;
    F.EditStart = true;
    DrawValue();
  } else if (hadFocus) {
    // The sets are compared as a whole, so a click with Shift or Ctrl held does nothing more. A
    // right click accepts the text as Return does.
    if (Shift == TShiftState{ssLeft})
      MoveCaret(X);
    else if (Shift == TShiftState{ssRight})
      DoChange();
  }
}

void TKvNumEdit::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (!FReadOnly && Shift == TShiftState{ssLeft} && FEditState != esNone) MoveCaret(X);
}

void TKvNumEdit::DoChange() {
  if (FReadOnly) return;
  const std::string text = F.TrimEdit();
  // Nothing to convert, yet OnChange is still called, since accepting is itself the event.
  if (text == F.ValueText || text.empty()) {
    if (OnChange) OnChange(this);
    DrawValue();
    return;
  }
  const std::optional<double> x = Convert(text);
  const TNumCheck check = x ? TNumberField::Check(*x, FWorkMin, FWorkMax) : TNumCheck::Illegal;
  // Text that is no number is refused in any case, while a limit violation is refused only with
  // ErrorShow on. With it off the value goes on to SetValueFloat, which hands it to WriteFloat
  // together with the limits.
  if (check == TNumCheck::Illegal || (check != TNumCheck::Ok && FErrorShow)) {
    NumFieldBeep();
    if (FErrorShow) ShowMessage(NumCheckMessage(check));
    DrawValue();
    return;
  }
  SetValueFloat(*x);
  if (OnChange) OnChange(this);
}

void TKvNumEdit::DoExit() {
  if (FReadOnly) {
    TCustomControl::DoExit();
    return;
  }
  const std::string text = F.TrimEdit();
  // Refresh comes first because it sets esRefresh and puts the formatted value back; only then is
  // the state closed and the inherited exit run.
  auto leave = [this] {
    Refresh();
    FEditState = esNone;
    TCustomControl::DoExit();
  };
  if (text == F.ValueText || text.empty()) {
    leave();
    return;
  }
  const std::optional<double> x = Convert(text);
  const TNumCheck check = x ? TNumberField::Check(*x, FWorkMin, FWorkMax) : TNumCheck::Illegal;
  // Stricter than DoChange: a limit violation stops here whether or not ErrorShow is on; that
  // switch decides only about the message.
  if (check != TNumCheck::Ok) {
    if (FErrorShow) ShowMessage(NumCheckMessage(check));
    // With ErrorExit the typed text is dropped and the field is left. Without it the field takes
    // the focus back with its text highlighted, and the inherited DoExit is not run.
    if (FErrorExit) {
      leave();
    } else {
      FEditState = esStart;
      F.EditStart = true;
      NumFieldBeep();
      if (CanFocus()) SetFocus();
    }
    return;
  }
  FEditState = esRefresh;
  SetValueFloat(*x);
  if (OnChange) OnChange(this);
  // SetValueFloat left the state at esRefresh, so the edit is closed after it and after the
  // OnChange handler.
  FEditState = esNone;
  TCustomControl::DoExit();
}

void RegisterKvNumEdit() { RegisterClasses<TKvNumEdit>(); }

// Form files find the class without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterKvNumEdit(), true);

}  // namespace korvan
