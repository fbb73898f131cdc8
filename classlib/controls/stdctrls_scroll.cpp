// Scroll bars: the logic shared by the stand-alone TScrollBar and the bars inside lists and
// memos, and the TScrollBar control.
#include <algorithm>

#include "classlib/backend/clock.h"
#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace stdctrls_detail {
namespace {

// Turns presses, drags, timer ticks and keys into scroll codes with a proposed position. The core
// works out its geometry afresh from Bounds, range and Position for each paint, hit test and drag,
// so there are no stored rectangles to keep in step. It never writes Position itself: it calls
// Scrolled, and the owner must store the result before the next step can build on it. TScrollBar
// does so by letting OnScroll adjust the position and then passing it to SetPosition, while its
// other setters feed the core directly.
constexpr int kMinThumb = 8;

int Along(TScrollBarKind k, TPoint p) { return k == sbVertical ? p.y : p.x; }

}  // namespace

// A press may still be held when the bar goes away, and its repeat timer belongs to the owner's
// window. The owner must therefore still be usable here.
TScrollBarCore::~TScrollBarCore() {
  if (FPressed != spNone) KillTimer(FOwner->Handle(), kRepeatTimerId);
}

// With Max = 100 and PageSize = 10 the result is 91, where the last page just fits. A page larger
// than the range gives Min.
int TScrollBarCore::MaxPosition() const {
  return PageSize > 0 ? std::max(Min, Max - PageSize + 1) : Max;
}

// Outputs run along the bar in client coordinates; size 0 means there is no thumb. A vertical bar
// 16 x 132 at the origin with range 0 to 99 and page 10 has track0 = 16, trackLen = 100 and size =
// 10; Position 45 of at most 90 puts start at 16 + 90 * 45 / 90 = 61.
void TScrollBarCore::ThumbGeometry(int& start, int& size, int& track0, int& trackLen) const {
  const bool vert = Kind == sbVertical;
  const int length = vert ? Bounds.Height() : Bounds.Width();
  const int across = vert ? Bounds.Width() : Bounds.Height();
  // Arrows are square until the bar gets too short for two of them; then they share its length and
  // leave no track to speak of.
  const int arrow = std::min(across, length / 2);
  track0 = (vert ? Bounds.Top : Bounds.Left) + arrow;
  trackLen = length - 2 * arrow;
  const int range = MaxPosition() - Min;
  // Max >= Min keeps the divisor above zero, since the range may be upside down while properties
  // are being read. Without a page the thumb is square.
  size = PageSize > 0 && Max >= Min ? trackLen * PageSize / (Max - Min + 1) : across;
  size = std::max(size, kMinThumb);
  if (size > trackLen || range <= 0 || !Enabled) {
    size = 0;
    start = track0;
    return;
  }
  // Position can lie outside the range while properties are being read. The early return above has
  // already ensured Min < MaxPosition(), which clamp and the division below rely on.
  const int pos = std::clamp(Position, Min, MaxPosition());
  start = track0 + static_cast<int>(static_cast<long long>(trackLen - size) * (pos - Min) / range);
}

TRect TScrollBarCore::PartRect(TScrollPart part) const {
  int start, size, track0, trackLen;
  ThumbGeometry(start, size, track0, trackLen);
  const bool vert = Kind == sbVertical;
  auto span = [&](int a, int b) {
    return vert ? Rect(Bounds.Left, a, Bounds.Right, b) : Rect(a, Bounds.Top, b, Bounds.Bottom);
  };
  const int begin = vert ? Bounds.Top : Bounds.Left;
  const int end = vert ? Bounds.Bottom : Bounds.Right;
  switch (part) {
    case spLineUp: return span(begin, track0);
    case spLineDown: return span(track0 + trackLen, end);
    // Without a thumb the page areas are empty too, so PartAt finds nothing on the track and a
    // press there does not scroll.
    case spThumb: return size ? span(start, start + size) : TRect{};
    case spPageUp: return size ? span(track0, start) : TRect{};
    case spPageDown: return size ? span(start + size, track0 + trackLen) : TRect{};
    default: return {};
  }
}

TScrollPart TScrollBarCore::PartAt(TPoint p) const {
  if (!PtInRect(Bounds, p)) return spNone;
  for (TScrollPart part : {spLineUp, spLineDown, spThumb, spPageUp, spPageDown})
    if (PtInRect(PartRect(part), p)) return part;
  return spNone;
}

void TScrollBarCore::Paint(TCanvas* c) const {
  if (Bounds.IsEmpty()) return;
  const bool vert = Kind == sbVertical;
  // With nothing to scroll the arrows are drawn embossed, as on a disabled bar.
  const bool active = Enabled && MaxPosition() > Min;
  for (TScrollPart part : {spLineUp, spLineDown}) {
    TRect r = PartRect(part);
    const bool down = FPressed == part && FOverPressed;
    RaisedEdge(c, r, down);
    // RaisedEdge leaves the brush in an edge colour, so the face colour has to be set again before
    // filling the shrunken rectangle.
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    if (down) OffsetRect(r, 1, 1);
    const int dir = part == spLineUp ? (vert ? 1 : 0) : (vert ? 3 : 2);
    if (!active) {
      TRect shadow = r;
      OffsetRect(shadow, 1, 1);
      DrawArrow(c, shadow, dir, clBtnHighlight);
    }
    DrawArrow(c, r, dir, active ? clBtnText : clBtnShadow);
  }
  int start, size, track0, trackLen;
  ThumbGeometry(start, size, track0, trackLen);
  const TRect track = vert ? Rect(Bounds.Left, track0, Bounds.Right, track0 + trackLen)
                           : Rect(track0, Bounds.Top, track0 + trackLen, Bounds.Bottom);
  FillDither(c, track);
  for (TScrollPart part : {spPageUp, spPageDown})
    if (FPressed == part && FOverPressed) {
      c->Brush()->SetColor(cl3DDkShadow);
      c->FillRect(PartRect(part));
    }
  if (size) {
    TRect thumb = PartRect(spThumb);
    RaisedEdge(c, thumb);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(thumb);
  }
}

bool TScrollBarCore::MouseDown(TPoint p) {
  if (!PtInRect(Bounds, p)) return false;
  // A disabled bar still claims the press, so the owner does not treat it as a click on its
  // contents.
  if (!Enabled) return true;
  FMouse = p;
  FPressed = PartAt(p);
  FOverPressed = true;
  if (FPressed == spThumb) {
    int start, size, track0, trackLen;
    ThumbGeometry(start, size, track0, trackLen);
    // Remembering where the thumb was gripped keeps it from jumping to the mouse on the first
    // move.
    FDragOffset = Along(Kind, p) - start;
    FTrackPos = Position;
  } else if (FPressed != spNone) {
    // The first step happens at once; the timer then waits the longer initial delay before
    // repeating.
    Act();
    SetTimer(FOwner->Handle(), kRepeatTimerId, kRepeatDelayMs);
  }
  FOwner->Invalidate();
  return true;
}

void TScrollBarCore::MouseMove(TPoint p) {
  FMouse = p;
  if (FPressed == spThumb) {
    int start, size, track0, trackLen;
    ThumbGeometry(start, size, track0, trackLen);
    const int room = trackLen - size;
    // A thumb as long as the track has nowhere to go, and room is the divisor below.
    if (room <= 0) return;
    const int offset = std::clamp(Along(Kind, p) - FDragOffset - track0, 0, room);
    const int range = MaxPosition() - Min;
    // Adding room / 2 rounds to the nearest position: with room 90, range 10 and offset 14, (140 +
    // 45) / 90 gives 2 where plain division would give 1.
    const int pos = Min + static_cast<int>((static_cast<long long>(offset) * range + room / 2) / room);
    if (pos != FTrackPos) {
      FTrackPos = pos;
      if (Scrolled) Scrolled(scTrack, pos);
    }
    return;
  }
  // Leaving the held part only releases it visually and pauses the repeat; coming back resumes
  // both, as FPressed stays set until MouseUp.
  const bool over = FPressed != spNone && PartAt(p) == FPressed;
  if (over != FOverPressed) {
    FOverPressed = over;
    FOwner->Invalidate();
  }
}

void TScrollBarCore::MouseUp(TPoint p) {
  if (FPressed == spNone) return;
  FMouse = p;
  const TScrollPart was = FPressed;
  // Cleared before the callbacks, so that Tracking() is already false when the owner hears the
  // final codes.
  FPressed = spNone;
  KillTimer(FOwner->Handle(), kRepeatTimerId);
  if (was == spThumb && Scrolled) Scrolled(scPosition, FTrackPos);
  // Position is read after the scPosition call, so it carries what the owner made of the drag.
  if (Scrolled) Scrolled(scEndScroll, Position);
  FOwner->Invalidate();
}

void TScrollBarCore::Timer() {
  // Ignores a tick that arrives after the release; a thumb drag has no repeat.
  if (FPressed == spNone || FPressed == spThumb) return;
  // Setting the timer again under the same id replaces the initial delay with the shorter repeat
  // interval.
  SetTimer(FOwner->Handle(), kRepeatTimerId, kRepeatIntervalMs);
  // A held page area stops once the thumb has reached the mouse.
  if (PartAt(FMouse) == FPressed) Act();
}

void TScrollBarCore::Act() {
  switch (FPressed) {
    case spLineUp: Scroll(scLineUp); break;
    case spLineDown: Scroll(scLineDown); break;
    case spPageUp: Scroll(scPageUp); break;
    case spPageDown: Scroll(scPageDown); break;
    default: break;
  }
}

// Proposes a position without storing it. From 88 with LargeChange 10 and a highest position of
// 90, scPageDown reports 90. The callback runs even when the position stays the same.
void TScrollBarCore::Scroll(TScrollCode code) {
  int pos = Position;
  switch (code) {
    case scLineUp: pos -= SmallChange; break;
    case scLineDown: pos += SmallChange; break;
    case scPageUp: pos -= LargeChange; break;
    case scPageDown: pos += LargeChange; break;
    case scTop: pos = Min; break;
    case scBottom: pos = MaxPosition(); break;
    default: break;
  }
  // Without a page MaxPosition() is plain Max, which may be below Min; clamp needs ordered bounds.
  pos = std::clamp(pos, Min, std::max(Min, MaxPosition()));
  if (Scrolled) Scrolled(code, pos);
}

}  // namespace stdctrls_detail

// ---- TScrollBar --------------------------------------------------------------------------

KORVAN_PUBLISHED(TScrollBar) {
  p.Enum("Align", &TScrollBar::Align, &TScrollBar::SetAlign, alNone);
  p.Set("Anchors", &TScrollBar::Anchors, &TScrollBar::SetAnchors, TAnchors{akLeft, akTop});
  p.Int("DragCursor", &TScrollBar::DragCursor, &TScrollBar::SetDragCursor, crDrag);
  p.Enum("DragMode", &TScrollBar::DragMode, &TScrollBar::SetDragMode, dmManual);
  p.Bool("Enabled", &TScrollBar::Enabled, &TScrollBar::SetEnabled, true);
  // The defaults of Kind, TabStop and the range properties mirror the constructor and the core's
  // initial values; change them together. The core itself starts as sbVertical.
  p.Enum("Kind", &TScrollBar::Kind, &TScrollBar::SetKind, sbHorizontal);
  p.Int("LargeChange", &TScrollBar::LargeChange, &TScrollBar::SetLargeChange, 1);
  p.Int("Max", &TScrollBar::Max, &TScrollBar::SetMax, 100);
  p.Int("Min", &TScrollBar::Min, &TScrollBar::SetMin, 0);
  p.Int("PageSize", &TScrollBar::PageSize, &TScrollBar::SetPageSize, 0);
  p.Bool("ParentShowHint", &TScrollBar::ParentShowHint, &TScrollBar::SetParentShowHint, true);
  p.Component("PopupMenu", &TScrollBar::PopupMenu, &TScrollBar::SetPopupMenu);
  p.Int("Position", &TScrollBar::Position, &TScrollBar::SetPosition, 0);
  p.Bool("ShowHint", &TScrollBar::ShowHint, &TScrollBar::SetShowHint);
  p.Int("SmallChange", &TScrollBar::SmallChange, &TScrollBar::SetSmallChange, 1);
  p.Int("TabOrder", &TScrollBar::TabOrder, &TScrollBar::SetTabOrder);
  p.Bool("TabStop", &TScrollBar::TabStop, &TScrollBar::SetTabStop, true);
  p.Bool("Visible", &TScrollBar::Visible, &TScrollBar::SetVisible, true);
  p.Event("OnChange", &TScrollBar::OnChange);
  p.Event("OnDragDrop", &TScrollBar::OnDragDrop);
  p.Event("OnDragOver", &TScrollBar::OnDragOver);
  p.Event("OnEndDrag", &TScrollBar::OnEndDrag);
  p.Event("OnEnter", &TScrollBar::OnEnter);
  p.Event("OnExit", &TScrollBar::OnExit);
  p.Event("OnKeyDown", &TScrollBar::OnKeyDown);
  p.Event("OnKeyPress", &TScrollBar::OnKeyPress);
  p.Event("OnKeyUp", &TScrollBar::OnKeyUp);
  p.Event("OnScroll", &TScrollBar::OnScroll);
  p.Event("OnStartDrag", &TScrollBar::OnStartDrag);
}

TScrollBar::TScrollBar(TComponent* AOwner)
    : TCustomControl(AOwner), FBar(std::make_unique<TScrollBarCore>(this)) {
  SetControlStyle(ControlStyle().Include(csOpaque).Exclude(csDoubleClicks).Exclude(csSetCaption));
  FBar->Kind = sbHorizontal;
  FBar->Scrolled = [this](TScrollCode code, int pos) { Scrolled(code, pos); };
  SetTabStop(true);
  // FBar already exists here, which BoundsChanged needs in order to pass on the client rectangle.
  SetBounds(0, 0, 121, kScrollBarSize);
}

// Defined here because destroying the unique_ptr needs the complete TScrollBarCore, which
// stdctrls_p.h provides.
TScrollBar::~TScrollBar() = default;

TScrollBarKind TScrollBar::Kind() const { return FBar->Kind; }
int TScrollBar::Min() const { return FBar->Min; }
int TScrollBar::Max() const { return FBar->Max; }
int TScrollBar::Position() const { return FBar->Position; }
int TScrollBar::PageSize() const { return FBar->PageSize; }
int TScrollBar::SmallChange() const { return FBar->SmallChange; }
int TScrollBar::LargeChange() const { return FBar->LargeChange; }

void TScrollBar::SetKind(TScrollBarKind v) {
  // Without this test, setting the same kind twice would swap width and height back. A 121 x 16
  // bar becomes 16 x 121 once.
  if (v == FBar->Kind) return;
  FBar->Kind = v;
  // A new kind turns the bar on its side, as the designer does.
  if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
  Invalidate();
}

void TScrollBar::SetPageSize(int v) {
  if (v == FBar->PageSize) return;
  FBar->PageSize = std::max(v, 0);
  // A new page moves the highest position, so the current one is clamped again: at Max = 100 and
  // Position 100, a page of 10 pulls it to 91 and fires OnChange.
  SetParams(Position(), Min(), Max());
  Invalidate();
}

// The step sizes need no repaint, as nothing drawn depends on them.
void TScrollBar::SetSmallChange(int v) { FBar->SmallChange = v; }
void TScrollBar::SetLargeChange(int v) { FBar->LargeChange = v; }

void TScrollBar::SetParams(int APosition, int AMin, int AMax) {
  const bool reading = ComponentState().Contains(csReading);
  // Throws before any field is written, so a rejected call leaves the bar as it was.
  if (AMax < AMin && !reading) throw EInvalidOperation("Scroll bar property out of range");
  const bool rangeChanged = AMin != FBar->Min || AMax != FBar->Max;
  FBar->Min = AMin;
  FBar->Max = AMax;
  // While reading, Min and Max may arrive in any order; Position waits for both.
  if (!reading) APosition = std::clamp(APosition, AMin, std::max(AMin, FBar->MaxPosition()));
  if (rangeChanged) Invalidate();
  // A range change that leaves the position alone repaints but does not fire OnChange.
  if (APosition == FBar->Position) return;
  FBar->Position = APosition;
  Invalidate();
  Change();
}

void TScrollBar::Change() {
  if (OnChange) OnChange(this);
}

void TScrollBar::Scroll(TScrollCode ScrollCode, int& ScrollPos) {
  if (OnScroll) OnScroll(this, ScrollCode, ScrollPos);
}

void TScrollBar::Scrolled(TScrollCode code, int pos) {
  // Scroll takes pos by reference, so an OnScroll handler can replace the position applied below.
  // For scEndScroll there is nothing to apply, and a changed value is dropped.
  Scroll(code, pos);
  if (code != scEndScroll) SetPosition(pos);
}

void TScrollBar::Paint() { FBar->Paint(Canvas()); }

void TScrollBar::KeyDown(Word& Key, TShiftState Shift) {
  // The base class sees the key first and may change it, since Key is a reference; the switch acts
  // on what is left.
  TCustomControl::KeyDown(Key, Shift);
  TScrollCode code;
  switch (Key) {
    case VK_LEFT:
    case VK_UP: code = scLineUp; break;
    case VK_RIGHT:
    case VK_DOWN: code = scLineDown; break;
    case VK_PRIOR: code = scPageUp; break;
    case VK_NEXT: code = scPageDown; break;
    case VK_HOME: code = scTop; break;
    case VK_END: code = scBottom; break;
    default: return;
  }
  FBar->Scroll(code);
  // FBar->Scroll has already applied the new position through the callback, so Position() is
  // current here.
  Scrolled(scEndScroll, Position());
  Key = 0;
}

void TScrollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button == mbLeft) FBar->MouseDown({X, Y});
}

void TScrollBar::MouseMove(TShiftState Shift, int X, int Y) {
  FBar->MouseMove({X, Y});
  TCustomControl::MouseMove(Shift, X, Y);
}

void TScrollBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Releasing another button during a drag must not end it.
  if (Button == mbLeft) FBar->MouseUp({X, Y});
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TScrollBar::BoundsChanged(bool Resized, TSize OldClient) {
  TCustomControl::BoundsChanged(Resized, OldClient);
  // The core paints and hit-tests in client coordinates, so its Bounds must follow each size
  // change.
  FBar->Bounds = ClientRect();
}

void TScrollBar::WndProc(TMessage& m) {
  if (FBar->HandleTimer(m)) return;
  // The core keeps its own flag; copying it before the base class handles the message lets a
  // repaint from there show the new state.
  if (m.Msg == CM_ENABLEDCHANGED) FBar->Enabled = Enabled();
  TCustomControl::WndProc(m);
}

void controls_detail::RegisterScrollBar() { RegisterClasses<TScrollBar>(); }

namespace {
// The comma expression registers the class during static initialisation and yields true merely to
// have a value to store.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterScrollBar(), true);
}  // namespace

}  // namespace korvan
