/*
 * Keeps a whole number as the text of an edit: no separate number is stored, so Value parses the
 * text on each call and SetValue writes the clamped number back. Arrow keys, button presses and
 * timer ticks all end in Step. FHeld ties mouse, timer and painting together: MouseDown sets it
 * and starts the timer, WndProc steps while it is nonzero, Paint draws that button pressed, and
 * MouseUp clears it. Typing may leave text that is out of range or no number until DoExit rewrites
 * it.
 */
#include "classlib/controls/spin.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace {
constexpr int kButtonWidth = 15;
}

// The last argument repeats what a new object holds, such as 1 for FIncrement and 0 for Value,
// whose text the constructor sets to "0"; change both together.
KORVAN_PUBLISHED(TSpinEdit) {
  PublishEdit(p);
  p.Bool("EditorEnabled", &TSpinEdit::EditorEnabled, &TSpinEdit::SetEditorEnabled, true);
  p.Int("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement, 1);
  p.Int("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue, 0);
  p.Int("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue, 0);
  p.Int("Value", &TSpinEdit::Value, &TSpinEdit::SetValue, 0);
}

TSpinEdit::TSpinEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
  SetControlStyle(ControlStyle().Exclude(csSetCaption));
  SetText("0");
  SetBounds(0, 0, 121, 22);
}

void TSpinEdit::SetMaxValue(int v) {
  FMaxValue = v;
  // While reading, the other limit and Value may not have arrived yet, so clamping now could spoil
  // a number that is valid in the end.
  if (!ComponentState().Contains(csReading) && CheckValue(Value()) != Value()) SetValue(Value());
}

void TSpinEdit::SetMinValue(int v) {
  FMinValue = v;
  if (!ComponentState().Contains(csReading) && CheckValue(Value()) != Value()) SetValue(Value());
}

int TSpinEdit::CheckValue(int v) const {
  if (FMaxValue == FMinValue) return v;
  // std::clamp needs its low bound first, so limits given in reverse are swapped: with MinValue 10
  // and MaxValue 1, 12 becomes 10.
  return std::clamp(v, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
}

int TSpinEdit::Value() const {
  const std::string& t = Text();
  const std::size_t a = t.find_first_not_of(' ');
  if (a == std::string::npos) return FMinValue;
  const std::size_t b = t.find_last_not_of(' ') + 1;
  int v = 0;
  auto [end, ec] = std::from_chars(t.data() + a, t.data() + b, v);
  // The number must reach the last character that is not a space: " 12 " gives 12, but "12a" gives
  // MinValue, as does a number too large for int.
  return ec == std::errc() && end == t.data() + b ? v : FMinValue;
}

void TSpinEdit::SetValue(int v) { SetText(std::to_string(CheckValue(v))); }

void TSpinEdit::Step(int direction) {
  if (ReadOnly()) {
    MessageBeep(0);
    return;
  }
  SetValue(Value() + direction * FIncrement);
  // With the whole number selected, the next typed digit replaces it.
  SelectAll();
}

TRect TSpinEdit::ButtonRect(bool up) const {
  TRect r = ClientRect();
  if (BorderStyle() == bsSingle) InflateRect(r, -2, -2);
  // At height 22 with a border the area is rows 2 to 20, so mid is 11 and each button gets 9 rows;
  // an odd height gives the spare row to the lower button.
  const int mid = r.Top + r.Height() / 2;
  return up ? Rect(r.Right - kButtonWidth, r.Top, r.Right, mid) : Rect(r.Right - kButtonWidth, mid, r.Right, r.Bottom);
}

TRect TSpinEdit::EditRect() const {
  TRect r = TCustomEdit::EditRect();
  r.Right -= kButtonWidth;
  return r;
}

void TSpinEdit::Paint() {
  TCustomEdit::Paint();
  TCanvas* c = Canvas();
  for (bool up : {true, false}) {
    TRect r = ButtonRect(up);
    const bool down = FHeld == (up ? 1 : -1);
    RaisedEdge(c, r, down);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    if (down) OffsetRect(r, 1, 1);
    // A small triangle of 5, 3 and 1 pixels.
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    c->Brush()->SetColor(Enabled() ? clBtnText : clBtnShadow);
    for (int i = 0; i < 3; ++i) {
      const int y = up ? cy - 1 + i : cy + 1 - i;
      c->FillRect(Rect(cx - 2 + i, y, cx + 3 - i, y + 1));
    }
  }
}

void TSpinEdit::KeyDown(Word& Key, TShiftState Shift) {
  if (Key == VK_UP || Key == VK_DOWN) {
    // Calls past TCustomEdit, so the edit's own arrow handling is skipped; a Key zeroed here means
    // the press is used up and takes no step.
    TCustomControl::KeyDown(Key, Shift);
    if (Key == 0) return;
    Step(Key == VK_UP ? 1 : -1);
    Key = 0;
    return;
  }
  TCustomEdit::KeyDown(Key, Shift);
}

void TSpinEdit::KeyPress(char& Key) {
  const auto c = static_cast<unsigned char>(Key);
  // Only digits and a sign make a number; control characters pass.
  if (c >= 0x20 && (!FEditorEnabled || !(std::isdigit(c) || Key == '-' || Key == '+'))) {
    MessageBeep(0);
    Key = 0;
    return;
  }
  TCustomEdit::KeyPress(Key);
}

void TSpinEdit::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  for (bool up : {true, false})
    if (Button == mbLeft && PtInRect(ButtonRect(up), {X, Y})) {
      TCustomControl::MouseDown(Button, Shift, X, Y);
      FHeld = up ? 1 : -1;
      Step(FHeld);
      SetTimer(Handle(), kRepeatTimerId, kRepeatDelayMs);
      Invalidate();
      return;
    }
  TCustomEdit::MouseDown(Button, Shift, X, Y);
}

void TSpinEdit::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FHeld) {
    FHeld = 0;
    KillTimer(Handle(), kRepeatTimerId);
    Invalidate();
  }
  TCustomEdit::MouseUp(Button, Shift, X, Y);
}

void TSpinEdit::DoExit() {
  // Also rewrites text that parses but is not in plain form, such as "007" to "7". It runs before
  // the inherited exit code, which then sees the final number.
  if (CheckValue(Value()) != Value() || Text() != std::to_string(Value())) SetValue(Value());
  TCustomEdit::DoExit();
}

void TSpinEdit::WndProc(TMessage& m) {
  if (m.Msg == WM_TIMER && m.WParam == kRepeatTimerId) {
    if (FHeld) {
      // The first tick comes after the longer start delay; setting the same timer again switches
      // it to the repeat interval. A tick arriving after release finds FHeld 0 and is dropped.
      SetTimer(Handle(), kRepeatTimerId, kRepeatIntervalMs);
      Step(FHeld);
    }
    return;
  }
  TCustomEdit::WndProc(m);
}

void controls_detail::RegisterSpin() { RegisterClasses<TSpinEdit>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterSpin(), true);
}  // namespace

}  // namespace korvan
