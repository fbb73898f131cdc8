/*
 * Decides when a tool tip appears and disappears, and measures, places and paints it. Mouse input
 * arrives in MouseInput, which stores the control and starts a timer; ShowNow then fills the
 * window, and a second timer or the next input leads to HideNow. All of this shares the single
 * THintState, whose pointers are borrowed, so a control must pass through Forget before it dies.
 * The window is created at the first tip and used again for later ones.
 */
#include "classlib/controls/hints.h"

#include <algorithm>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/controls/hints_p.h"

namespace korvan {
namespace {

constexpr int kCursorMargin = 20;  // the tip sits below the mouse cursor's hot spot
constexpr int kTextLeft = 3;
constexpr int kTextTop = 2;

struct THintState {
  TControl* Control = nullptr;  // under the mouse
  TPoint Cursor;
  // Zero means that no timer is running, for this one and for HideTimer.
  UINT ShowTimer = 0;
  UINT HideTimer = 0;
  bool Shown = false;
  THintWindow* Window = nullptr;
};

THintState& State() {
  static THintState s;
  return s;
}

// Both timer callbacks come through here first, so a timer fires once, and clearing the numbers
// makes a second call harmless.
void StopTimers() {
  auto& s = State();
  if (s.ShowTimer) KillTimer(s.ShowTimer);
  if (s.HideTimer) KillTimer(s.HideTimer);
  s.ShowTimer = s.HideTimer = 0;
}

void HideNow() {
  auto& s = State();
  StopTimers();
  s.Shown = false;
  if (s.Window && s.Window->Visible()) s.Window->ReleaseHint();
}

// A control without a hint of its own shows its parent's.
std::string HintOf(const TControl* c) {
  for (; c; c = c->Parent())
    if (!c->Hint().empty()) return c->Hint();
  return {};
}

void ShowNow() {
  auto& s = State();
  StopTimers();
  if (!s.Control) return;
  // The text is looked up only now, so a hint changed during the pause is shown as it is at this
  // moment.
  const std::string text = GetShortHint(HintOf(s.Control));
  if (text.empty()) return;
  if (!s.Window) s.Window = new THintWindow(Application);
  TRect r = s.Window->CalcHintRect(Screen->Width(), text);
  int x = s.Cursor.x, y = s.Cursor.y + kCursorMargin;
  // Keeps the tip on the screen. On a screen of 800 by 600 with the cursor at (780, 590), a tip of
  // 100 by 17 moves left to x = 700 and, since 610 + 17 exceeds 600, goes above the cursor to y =
  // 573.
  x = std::max(0, std::min(x, Screen->Width() - r.Width()));
  if (y + r.Height() > Screen->Height()) y = std::max(0, s.Cursor.y - r.Height());
  s.Window->ActivateHint(Bounds(x, y, r.Width(), r.Height()), text);
  s.Shown = true;
  s.HideTimer = SetTimer(static_cast<UINT>(std::max(1, Application->HintHidePause())), HideNow);
}

}  // namespace

// "Save|Saves the file" gives "Save" here and "Saves the file" in GetLongHint. A text that begins
// with the bar has an empty short half and so shows no tip.
std::string GetShortHint(const std::string& Hint) {
  const auto bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(0, bar);
}

std::string GetLongHint(const std::string& Hint) {
  const auto bar = Hint.find('|');
  return bar == std::string::npos ? Hint : Hint.substr(bar + 1);
}

std::vector<std::string> HintLines(const std::string& Text) {
  // Starting with one line means that an empty text still gives one empty line, and a break at the
  // end adds another.
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char ch = Text[i];
    if (ch == '\r' || ch == '\n') {
      if (ch == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  return lines;
}

// ---- THintWindow -------------------------------------------------------------------------

KORVAN_PUBLISHED(THintWindow) {}

THintWindow::THintWindow(TComponent* AOwner) : TCustomForm(AOwner) {
  SetBorderStyle(bsNone);
  SetColor(Application->HintColor());
  Font()->SetColor(clInfoText);
  Backend().SetNativePopup(Handle(), true);
}

void THintWindow::SetVisible(bool v) {
  // A tool tip neither activates nor deactivates forms.
  if (v == Visible()) return;
  // Goes straight to TControl and past the form's own version, which keeps the active form as it
  // is.
  TControl::SetVisible(v);
  Backend().ShowNativeWindow(Handle(), v);
}

TRect THintWindow::CalcHintRect(int MaxWidth, const std::string& AHint) {
  Canvas()->SetFont(Font());
  int width = 0, height = 0;
  for (const std::string& line : HintLines(AHint)) {
    width = std::max(width, Canvas()->TextWidth(line));
    height += Canvas()->TextHeight(line.empty() ? std::string("Ag") : line);
  }
  return Rect(0, 0, std::min(MaxWidth, width + 2 * kTextLeft), height + 2 * kTextTop);
}

void THintWindow::ActivateHint(const TRect& Rect, const std::string& AHint) {
  SetCaption(AHint);
  SetColor(Application->HintColor());
  // The bounds are set before showing, so the tip does not flash at its old place. A tip already
  // visible is not shown again, and Invalidate gets its new text painted.
  SetBoundsRect(Rect);
  Invalidate();
  Show();
}

void THintWindow::Paint() {
  TCanvas* c = Canvas();
  const TRect r = ClientRect();
  c->Brush()->SetColor(Color());
  c->FillRect(r);
  c->Brush()->SetColor(clWindowFrame);
  c->FrameRect(r);
  c->SetFont(Font());
  c->Brush()->SetStyle(bsClear);
  int y = kTextTop;
  for (const std::string& line : HintLines(Caption())) {
    c->TextOut(kTextLeft, y, line);
    y += c->TextHeight(line.empty() ? std::string("Ag") : line);
  }
  c->Brush()->SetStyle(bsSolid);
}

THintWindow* ApplicationHintWindow() { return State().Window; }

// ---- the application's side --------------------------------------------------------------

void TApplication::SetHint(const std::string& v) {
  // OnHint fires only on a change, so moving between controls with the same long hint stays
  // silent.
  if (v == FHint) return;
  FHint = v;
  if (OnHint) OnHint(this);
}

void TApplication::SetShowHint(bool v) {
  FShowHint = v;
  if (!v) HideNow();
}

void TApplication::CancelHint() { HideNow(); }

namespace hints_detail {

void MouseInput(TControl* Control, bool Pressed, TPoint Screen) {
  auto& s = State();
  if (Pressed) {
    HideNow();
    // Remembering the control means that no new tip starts until the mouse has left it.
    s.Control = Control;
    return;
  }
  // Stored even when the control is the same, so the tip opens where the mouse is when the pause
  // ends.
  s.Cursor = Screen;
  if (Control == s.Control) return;
  // Must be read before HideNow clears it: moving on from a visible tip earns the short pause.
  const bool wasShown = s.Shown;
  HideNow();
  s.Control = Control;
  const std::string hint = HintOf(Control);
  // The long half is passed on even if no tip will be shown.
  Application->SetHint(GetLongHint(hint));
  if (!Control || !Control->ShowHint() || !Application->ShowHint() || GetShortHint(hint).empty()) return;
  const int pause = wasShown ? Application->HintShortPause() : Application->HintPause();
  s.ShowTimer = SetTimer(static_cast<UINT>(std::max(1, pause)), ShowNow);
}

void CancelHint() { HideNow(); }

void Forget(TControl* Control) {
  auto& s = State();
  // A dying window is only let go. This comes first, so that HideNow below can no longer reach it.
  if (Control == s.Window) {
    StopTimers();
    s.Window = nullptr;
    s.Shown = false;
  }
  if (Control == s.Control) {
    HideNow();
    s.Control = nullptr;
  }
}

}  // namespace hints_detail

}  // namespace korvan
