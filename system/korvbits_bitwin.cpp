/*
 * Drives a pop-up text window from the application's idle event. An idle pass with an unmoved
 * mouse starts the delay timer, the timer only sets a flag, and a later pass sees the flag, asks
 * the OnShow handler and shows the window. Movement, leaving the watched control or input hides it
 * and resets the delay. The events are taken over when a message posted by the constructor
 * arrives, and Layout works out size and place from text, font and show position. The component
 * wrapper stores each setting and forwards it to the window it creates at run time.
 */
#include "system/korvbits_bitwin.h"

#include <algorithm>

#include "classlib/backend/backend.h"
#include "classlib/backend/messages.h"
#include "classlib/backend/msgloop.h"
#include "classlib/components/registry.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/graphics/painters.h"

namespace korvan {

namespace {

constexpr char kWidthSample[] = "abcdefghijklmnopqrstutsxyzABCDEFGHIJKLMNOPQRSTUtsXYZ";
// The number of characters in the sample, by which its width is divided to get the average; the
// two must change together.
constexpr int kWidthSampleLength = 52;

// The ranges are inclusive: 259 and 512, which lie between them, do not count as input.
bool IsInput(UINT M) {
  return M == 33 || (M >= 256 && M <= 258) || (M >= 260 && M <= 262) || (M >= 513 && M <= 521) || M == 563 ||
         M == 786;
}

// A key or mouse button held anywhere in the application. The class library hands input to the
// controls, not to Application->OnMessage, so the idle check stands in for OnAppMsg there.
bool AnyInputHeld() {
  // GetKeyState returns a negative value while a key is down. A lock key that is merely switched
  // on sets only the low bit and does not count.
  for (int k = 1; k < 255; ++k)
    if (GetKeyState(k) < 0) return true;
  return false;
}

}  // namespace

// Both kinds of break are two characters long, so they are rewritten in place without moving the
// rest. For "ab^Mcdef" the break closes a line of 2 and the tail has 4, which gives Count 2 and
// Longest 4.
TBitWinLines BitWinLines(std::string& Info) {
  TBitWinLines out;
  // Texts of up to two characters are not scanned, so a lone "^M" stays as it is and counts as one
  // line.
  if (Info.size() <= 2) return out;
  int current = 0;
  for (std::size_t i = 0; i < Info.size(); ++i) {
    const bool pair = i + 1 < Info.size() && ((Info[i] == '\r' && Info[i + 1] == '\n') ||
                                              (Info[i] == '^' && Info[i + 1] == 'M'));
    if (pair) {
      Info[i] = '\r';
      Info[i + 1] = '\n';
      out.Longest = std::max(out.Longest, current);
      current = 0;
      ++out.Count;
      // Steps over the second half of the pair, which would otherwise count as a character of the
      // next line.
      ++i;
    } else {
      ++current;
    }
  }
  // The last line has no break to close it, so it is compared here. With a single line Longest
  // stays 0, and Layout measures the text itself.
  if (out.Count > 1) out.Longest = std::max(out.Longest, current);
  return out;
}

// ---- TCustomBitWin -------------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomBitWin) {
  p.Enum("OriginHor", &TCustomBitWin::OriginHor, &TCustomBitWin::SetOrgH, bwhLeft);
  p.Enum("OriginVert", &TCustomBitWin::OriginVert, &TCustomBitWin::SetOrgV, bwvTop);
  p.String("Info", &TCustomBitWin::Info, &TCustomBitWin::SetInfo, std::string());
  p.Int("ShowDelay", &TCustomBitWin::ShowDelay, &TCustomBitWin::SetShowDel, 2000);
  p.Bool("Hide", &TCustomBitWin::GetHide, &TCustomBitWin::SetHide, false);
  p.Int("OffSetX", &TCustomBitWin::OffSetX, &TCustomBitWin::SetOffsX, 0);
  p.Int("OffSetY", &TCustomBitWin::OffSetY, &TCustomBitWin::SetOffsY, 0);
  p.Event("OnShow", &TCustomBitWin::OnShow);
  p.Event("OnHide", &TCustomBitWin::OnHide);
}

TCustomBitWin::TCustomBitWin(TComponent* AOwner) : THintWindow(AOwner) {
  TControl::SetVisible(false);
  SetBounds(Left(), Top(), 30, 15);
  SetColor(8454143);
  Canvas()->SetFont(Font());
  FLineHeight = Canvas()->TextHeight("My") + 2;
  FAvgWidth = Canvas()->TextWidth(kWidthSample) / kWidthSampleLength;
  FTimer = new TTimer(this);
  FTimer->SetEnabled(false);
  FTimer->OnTimer = [this](TObject* s) { OnElapsed(s); };
  // Posted, not called, so it is handled only once the message loop runs. By then the owner has
  // had time to set the watched control.
  if (!ComponentState().Contains(csDesigning)) PostMessage(Handle(), WM_USER, 0, 0);
}

TCustomBitWin::~TCustomBitWin() {
  // Given back before the timer and the window go.
  FMessage.Release();
  FIdle.Release();
}

void TCustomBitWin::WndProc(TMessage& Message) {
  if (Message.Msg == WM_USER) {
    WMSetEvent();
    return;
  }
  THintWindow::WndProc(Message);
}

void TCustomBitWin::WMSetEvent() {
  if (!FWatched) SetWatched(Application->MainForm());
  // With nothing to watch, the events are left alone. The second test keeps a repeated WM_USER
  // from installing the handlers twice.
  if (!FWatched || FIdle.Installed()) return;
  FIdle.Install(Application->OnIdle, [this](TObject* s, bool& d) { OnIdle(s, d); });
  FMessage.Install(Application->OnMessage, [this](TMsg& m, bool& h) { OnAppMsg(m, h); });
}

void TCustomBitWin::SetWatched(TWinControl* Value) {
  if (Value == this) return;
  // The notification moves along with the pointer, so that Notification can clear it when the
  // control is destroyed. Value may be null.
  if (FWatched) FWatched->RemoveFreeNotification(this);
  FWatched = Value;
  if (FWatched) FWatched->FreeNotification(this);
}

void TCustomBitWin::Notification(TComponent* AComponent, TOperation Operation) {
  THintWindow::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FWatched) {
    FWatched = nullptr;
    // Hides without raising OnHide, as the watched control is going away.
    HideWindow(false);
  }
}

void TCustomBitWin::SetInfo(const std::string& Value) {
  if (Value == FInfo) return;
  FInfo = Value;
  Layout();
  Invalidate();
}

void TCustomBitWin::SetShowDel(int Value) { FShowDelay = std::clamp(Value, 60, 10000); }
void TCustomBitWin::SetOffsX(int Value) { FOffSetX = std::clamp(Value, -50, 50); }
void TCustomBitWin::SetOffsY(int Value) { FOffSetY = std::clamp(Value, -20, 20); }

void TCustomBitWin::SetHide(bool Value) {
  FHide = Value;
  // Hiding by this property does not raise OnHide. While it is set, the idle handler neither
  // starts a delay nor shows the window.
  if (Value && FWatched) HideWindow(false);
}

void TCustomBitWin::SetOrgH(TbsOriginH Value) {
  if (Value == FOriginHor) return;
  FOriginHor = Value;
  // The repaint also moves the window, since Paint calls Layout.
  Invalidate();
}

void TCustomBitWin::SetOrgV(TbsOriginV Value) {
  if (Value == FOriginVert) return;
  FOriginVert = Value;
  Invalidate();
}

void TCustomBitWin::FontChange(TFont* Value) {
  Font()->Assign(*Value);
  // The canvas must have the new font before the measuring below, because Layout multiplies these
  // two values by line and character counts.
  Canvas()->SetFont(Font());
  FLineHeight = Canvas()->TextHeight("My_") + 3;
  FAvgWidth = Canvas()->TextWidth(kWidthSample) / kWidthSampleLength;
  SetBounds(Left(), Top(), Width(), FLineHeight);
  Invalidate();
}

// Stays true after the timer has fired, since only StopDelay switches it off again. The idle
// handler needs this to get past starting the delay and reach the branch that shows the window.
bool TCustomBitWin::DelayRunning() const { return FTimer->Enabled() && FTimer->Interval() > 0; }

void TCustomBitWin::OnElapsed(TObject*) { FElapsed = true; }

void TCustomBitWin::StopDelay() {
  FTimer->SetEnabled(false);
  FTimer->SetInterval(0);
  FElapsed = false;
}

void TCustomBitWin::HideWindow(bool Notify) {
  // A window already hidden is left alone, so OnHide comes once for each hiding. A delay still
  // running is not stopped here either.
  if (!Visible()) return;
  SetVisible(false);
  StopDelay();
  if (Notify && OnHide) OnHide(this);
}

// One rest runs through several passes: the pass that sees a new position resets the delay, the
// next starts the timer, and the first pass after, say, 2000 ms shows the window.
void TCustomBitWin::OnIdle(TObject*, bool&) {
  if (Visible() && AnyInputHeld()) {
    HideWindow(true);
    return;
  }
  if (!FHide && FWatched && Screen->ActiveForm()) {
    const TPoint origin = FWatched->ClientToScreen({0, 0});
    const TRect area{origin.x, origin.y, origin.x + FWatched->Width(), origin.y + FWatched->Height()};
    TPoint mouse{};
    GetCursorPos(mouse);
    // The right and bottom edges are outside: a control 100 wide at x 200 covers 200 to 299.
    const bool inside = mouse.x >= area.Left && mouse.x < area.Right && mouse.y >= area.Top && mouse.y < area.Bottom;
    if (inside) {
      FShowPos = mouse;
      if (mouse.x != FLastMouse.x || mouse.y != FLastMouse.y) {
        FLastMouse = mouse;
        // Hidden directly, so a mere movement inside the control does not raise OnHide.
        if (Visible()) SetVisible(false);
        StopDelay();
      } else if (!DelayRunning()) {
        FTimer->SetInterval(static_cast<Cardinal>(FShowDelay));
        FTimer->SetEnabled(true);
        FElapsed = false;
        // Allows one showing per rest. It is cleared after OnShow was asked, so later passes with
        // the mouse still at rest do not ask again, even if the handler refused.
        FArmed = true;
      } else if (FElapsed && FArmed) {
        // The handler gets client coordinates and may change them; the result is turned back into
        // screen coordinates, which Layout works with.
        TPoint pos = FWatched->ScreenToClient(FShowPos);
        std::string info = FInfo;
        bool show = false;
        if (OnShow) OnShow(this, pos, info, show);
        FShowPos = FWatched->ClientToScreen(pos);
        FInfo.clear();  // the text is laid out for the position just taken
        SetInfo(info);
        // SetInfo returns early when the handler leaves an empty text, as FInfo was just cleared,
        // so the layout is done here in any case.
        Layout();
        SetVisible(show);
        FArmed = false;
      }
    } else if (Visible()) {
      HideWindow(true);
    }
  }
}

void TCustomBitWin::OnAppMsg(TMsg& Msg, bool&) {
  // The handled flag is left untouched, so the input still goes on to its target.
  if (IsInput(Msg.message) && Visible()) HideWindow(true);
}

// The window's size for the text and its place at the show position.
void TCustomBitWin::Layout() {
  // Works on FInfo itself, so a "^M" in the stored text is CR LF from here on.
  const TBitWinLines lines = BitWinLines(FInfo);
  Canvas()->SetFont(Font());
  int w = 0;
  if (lines.Count == 1) w = Canvas()->TextWidth(FInfo + "n");
  else w = ((lines.Longest < 1 ? static_cast<int>(FInfo.size()) : lines.Longest) + 4) * FAvgWidth + 2;
  w = std::max(w, 10);
  const int h = lines.Count * FLineHeight;
  int x = FShowPos.x + FOffSetX;
  // With x at 210 and a width of 50, centring gives 185 and right alignment 160.
  if (FOriginHor == bwhCenter) x -= w / 2;
  if (FOriginHor == bwhRight) x -= w;
  // The vertical offset is subtracted, so a positive value moves the window up: 100 with an offset
  // of 5 gives 95.
  int y = FShowPos.y - FOffSetY;
  if (FOriginVert == bwvCenter) y -= h / 2;
  if (FOriginVert == bwvBottom) y -= h;
  // Paint calls this method too, so unchanged bounds are not set again.
  if (x != Left() || y != Top() || w != Width() || h != Height()) SetBounds(x, y, w, h);
}

void TCustomBitWin::Paint() {
  Layout();
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(r);
  // A clear brush keeps the text from painting its own background over the fill; the solid style
  // is restored at the end.
  c->Brush()->SetStyle(bsClear);
  c->SetFont(Font());
  r.Left += 1;
  // DT_NOPREFIX draws an ampersand as it is, not as an underline mark.
  DrawText(c, FInfo, r, DT_WORDBREAK | DT_NOPREFIX);
  c->Brush()->SetStyle(bsSolid);
}

// ---- TBitWin -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TBitWin) {
  p.Component("Parent", &TBitWin::Parent, &TBitWin::SetParent);
  p.Font("Font", &TBitWin::Font);
  p.Color("Color", &TBitWin::Color, &TBitWin::SetColor, TColor(8454143));
  p.String("Info", &TBitWin::Info, &TBitWin::SetInfo, std::string("Hallo"));
  p.Int("ShowDelay", &TBitWin::ShowDelay, &TBitWin::SetShowDel, 2000);
  p.Bool("Hide", &TBitWin::GetHide, &TBitWin::SetHide, false);
  p.Int("OffSetX", &TBitWin::OffSetX, &TBitWin::SetOffsX, 0);
  p.Int("OffSetY", &TBitWin::OffSetY, &TBitWin::SetOffsY, 0);
  p.Enum("OriginHor", &TBitWin::OriginHor, &TBitWin::SetOrgH, bwhLeft);
  p.Enum("OriginVert", &TBitWin::OriginVert, &TBitWin::SetOrgV, bwvTop);
  p.Event("OnShow", &TBitWin::OnShow);
  p.Event("OnHide", &TBitWin::OnHide);
}

TBitWin::TBitWin(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  FFont->SetName("MS Sans Serif");
  FFont->SetSize(8);
  FFont->SetColor(clInfoText);
  FFont->OnChange = [this](TObject* s) { OnFontChange(s); };
  // Without a window in the designer, the setters only store their values, which is why each of
  // them tests FWindow.
  if (Designing()) return;
  FWindow = new TCustomBitWin(this);
  FWindow->SetOrgV(FOriginVert);
  FWindow->SetOrgH(FOriginHor);
  FWindow->SetColor(FColor);
  FWindow->SetShowDel(FShowDelay);
  // The font goes before the text, because SetInfo lays out at once with the metrics measured
  // here.
  FWindow->FontChange(FFont.get());
  FWindow->SetInfo(FInfo);
  // The window's events reach the handlers the component holds now.
  FWindow->OnShow = [this](TObject* s, TPoint& p, std::string& i, bool& show) {
    if (OnShow) OnShow(s, p, i, show);
  };
  FWindow->OnHide = [this](TObject* s) {
    if (OnHide) OnHide(s);
  };
}

TBitWin::~TBitWin() = default;

bool TBitWin::Designing() const {
  // The owner's state counts too, so a component on a form being designed is recognised even if
  // its own flag is not set.
  return ComponentState().Contains(csDesigning) || (Owner() && Owner()->ComponentState().Contains(csDesigning));
}

void TBitWin::SetParent(TWinControl* Value) {
  if (FParent) FParent->RemoveFreeNotification(this);
  FParent = Value;
  if (FParent) FParent->FreeNotification(this);
  if (!FWindow || !Value) return;
  FWindow->SetWatched(Value);
  FWindow->FontChange(FFont.get());
  FParentSet = true;
}

void TBitWin::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FParent) FParent = nullptr;
  // The window is owned by this component but may be destroyed earlier; clearing the pointer keeps
  // later setters from using it.
  if (AComponent == FWindow) FWindow = nullptr;
}

void TBitWin::SetFont(const TFont* Value) {
  FFont->Assign(*Value);
  if (FWindow) FWindow->FontChange(FFont.get());
}

void TBitWin::OnFontChange(TObject*) {
  if (FWindow) FWindow->FontChange(FFont.get());
}

void TBitWin::SetColor(TColor Value) {
  FColor = Value;
  if (FWindow) FWindow->SetColor(Value);
}

void TBitWin::SetInfo(const std::string& Value) {
  FInfo = Value;
  if (FWindow) FWindow->SetInfo(Value);
}

void TBitWin::SetShowDel(int Value) {
  // The stored value is not clamped, but the window's is: 20 reads back as 20 here while the
  // window waits 60 ms.
  FShowDelay = Value;
  if (FWindow) FWindow->SetShowDel(Value);
}

bool TBitWin::GetHide() const { return FWindow ? FWindow->GetHide() : FHide; }

void TBitWin::SetHide(bool Value) {
  FHide = Value;
  if (FWindow) FWindow->SetHide(Value);
}

void TBitWin::SetOffsX(int Value) {
  FOffSetX = Value;
  if (FWindow) FWindow->SetOffsX(Value);
}

void TBitWin::SetOffsY(int Value) {
  FOffSetY = Value;
  if (FWindow) FWindow->SetOffsY(Value);
}

void TBitWin::SetOrgH(TbsOriginH Value) {
  if (Value == FOriginHor) return;
  FOriginHor = Value;
  if (FWindow) FWindow->SetOrgH(Value);
}

void TBitWin::SetOrgV(TbsOriginV Value) {
  if (Value == FOriginVert) return;
  FOriginVert = Value;
  if (FWindow) FWindow->SetOrgV(Value);
}

void RegisterKorvBitsInfoWindow() { RegisterClasses<TBitWin, TCustomBitWin>(); }

namespace {
// Registers both classes during static initialisation.
[[maybe_unused]] const bool kRegistered = (RegisterKorvBitsInfoWindow(), true);
}

}  // namespace korvan
