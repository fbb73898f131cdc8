// Shared pieces of the standard controls' translation units: the classic painters (sunken
// edges, focus rectangles, arrows, check marks, embossed captions), the scroll-bar logic that
// stand-alone and embedded scroll bars share, mnemonics and text measuring. Not for components.
#pragma once

#include <functional>
#include <string>

#include "classlib/controls/menus.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/graphics/painters.h"

namespace korvan::stdctrls_detail {

constexpr int kScrollBarSize = 16;  // width of a vertical, height of a horizontal bar
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 100;
constexpr UINT kRepeatTimerId = 0x4B56;

// The 2-pixel sunken edge around edits and lists; shrinks r by 2 on every side.
void SunkenEdge(TCanvas* c, TRect& r);
// The 2-pixel raised edge of buttons and scroll-bar parts; shrinks r by 2.
void RaisedEdge(TCanvas* c, TRect& r, bool pressed = false);
// The etched line pair of group boxes and bevels around r.
void EtchedFrame(TCanvas* c, const TRect& r);
// The dotted focus rectangle, drawn by inverting every other pixel of the frame.
void DrawFocusRect(TCanvas* c, const TRect& r);
// A filled triangle pointing in the direction (0 left, 1 up, 2 right, 3 down), centred in r.
void DrawArrow(TCanvas* c, const TRect& r, int direction, TColor color);
// A 7 x 7 check mark with its top-left at (x, y).
void DrawCheckMark(TCanvas* c, int x, int y, TColor color);
// The caption through DrawText, embossed (highlight below-right, shadow) when disabled.
void DrawCaption(TCanvas* c, const std::string& text, TRect r, unsigned flags, bool enabled, TColor textColor);
// Fills r with the classic half-tone of highlight and face (scroll-bar tracks).
void FillDither(TCanvas* c, const TRect& r);
// The background of a list or edit: its client filled with its colour, then the sunken edge
// when single-bordered; the rectangle left inside.
TRect PaintSunkenFace(TCanvas* c, const TControl* control, TBorderStyle border);

// The character after a single "&" in a caption, upper-cased; 0 without one.
char Mnemonic(const std::string& caption);
// Whether a key (a virtual-key code of a letter or digit) is the caption's mnemonic.
bool IsAccel(Word key, const std::string& caption);
// Text extent in a font, without a control to draw on.
TSize MeasureText(const TFont* font, const std::string& text);

// UTF-8 stepping: the start of the next and of the previous character.
int NextChar(const std::string& s, int at);
int PrevChar(const std::string& s, int at);
// The UTF-8 bytes of a code point.
std::string EncodeUtf8(unsigned code);

// The rows one wheel turn scrolls: three per notch of 120, upwards for a positive delta.
constexpr int WheelRows(int WheelDelta) { return WheelDelta / 120 * 3; }

// The parts of a scroll bar under the mouse.
enum TScrollPart { spNone, spLineUp, spPageUp, spThumb, spPageDown, spLineDown };

// A scroll bar inside a control's client area: painting, hit-testing, the thumb drag and
// the auto-repeat of held arrows and track areas. The owner forwards the mouse while the bar
// holds it and the repeat timer's WM_TIMER; Scrolled hears every scroll code with the new
// position, which the owner clamps and applies.
class TScrollBarCore {
 public:
  TScrollBarKind Kind = sbVertical;
  int Min = 0;
  int Max = 100;
  int Position = 0;
  int PageSize = 0;
  int SmallChange = 1;
  int LargeChange = 1;
  bool Enabled = true;
  TRect Bounds;
  std::function<void(TScrollCode Code, int Pos)> Scrolled;

  explicit TScrollBarCore(TWinControl* Owner) : FOwner(Owner) {}
  ~TScrollBarCore();
  void Paint(TCanvas* c) const;
  TScrollPart PartAt(TPoint p) const;
  // True when the press falls on the bar; the bar then follows the mouse until MouseUp.
  bool MouseDown(TPoint p);
  bool Tracking() const { return FPressed != spNone; }
  void MouseMove(TPoint p);
  void MouseUp(TPoint p);
  void Timer();
  // Runs the repeat when m is the bar's timer message; true when it was, so the owner stops.
  bool HandleTimer(const TMessage& m) {
    if (m.Msg != WM_TIMER || m.WParam != kRepeatTimerId) return false;
    Timer();
    return true;
  }
  // Scrolls by a code as the keyboard does.
  void Scroll(TScrollCode code);
  // The highest position a thumb can reach (Max with no page, else Max - PageSize + 1).
  int MaxPosition() const;

 private:
  TRect PartRect(TScrollPart part) const;
  void ThumbGeometry(int& start, int& size, int& track0, int& trackLen) const;
  void Act();
  TWinControl* FOwner;
  TScrollPart FPressed = spNone;
  bool FOverPressed = false;
  TPoint FMouse;
  int FDragOffset = 0;
  int FTrackPos = 0;
};

}  // namespace korvan::stdctrls_detail

// ---- publishing helpers: the property groups most standard controls publish ----------------
namespace korvan::stdctrls_detail {

template <class T>
void PublishAlign(TPublisher<T>& p) {
  p.Enum("Align", &T::Align, &T::SetAlign, alNone);
  p.Set("Anchors", &T::Anchors, &T::SetAnchors, TAnchors{akLeft, akTop});
}

// Colour, drag, enabled, font, the Parent* links, hints, pop-up menu and visibility.
template <class T>
void PublishLook(TPublisher<T>& p, TColor ColorDefault, bool ParentColorDefault) {
  p.Color("Color", &T::Color, &T::SetColor, ColorDefault)
      .SetStoredIf([](TObject* o) { return !static_cast<T*>(o)->ParentColor(); });
  p.Int("DragCursor", &T::DragCursor, &T::SetDragCursor, crDrag);
  p.Enum("DragMode", &T::DragMode, &T::SetDragMode, dmManual);
  p.Bool("Enabled", &T::Enabled, &T::SetEnabled, true);
  p.Font("Font", &T::Font).SetStoredIf([](TObject* o) { return !static_cast<T*>(o)->ParentFont(); });
  p.Bool("ParentColor", &T::ParentColor, &T::SetParentColor, ParentColorDefault);
  p.Bool("ParentFont", &T::ParentFont, &T::SetParentFont, true);
  p.Bool("ParentShowHint", &T::ParentShowHint, &T::SetParentShowHint, true);
  p.Component("PopupMenu", &T::PopupMenu, &T::SetPopupMenu);
  p.Bool("ShowHint", &T::ShowHint, &T::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<T*>(o)->ParentShowHint(); });
  p.Bool("Visible", &T::Visible, &T::SetVisible, true);
}

template <class T>
void PublishTabs(TPublisher<T>& p, bool TabStopDefault) {
  p.Int("TabOrder", &T::TabOrder, &T::SetTabOrder);
  p.Bool("TabStop", &T::TabStop, &T::SetTabStop, TabStopDefault);
}

template <class T>
void PublishMouseEvents(TPublisher<T>& p) {
  p.Event("OnClick", &T::OnClick);
  p.Event("OnDblClick", &T::OnDblClick);
  p.Event("OnDragDrop", &T::OnDragDrop);
  p.Event("OnDragOver", &T::OnDragOver);
  p.Event("OnEndDrag", &T::OnEndDrag);
  p.Event("OnMouseDown", &T::OnMouseDown);
  p.Event("OnMouseMove", &T::OnMouseMove);
  p.Event("OnMouseUp", &T::OnMouseUp);
  p.Event("OnStartDrag", &T::OnStartDrag);
}

template <class T>
void PublishKeyEvents(TPublisher<T>& p) {
  p.Event("OnEnter", &T::OnEnter);
  p.Event("OnExit", &T::OnExit);
  p.Event("OnKeyDown", &T::OnKeyDown);
  p.Event("OnKeyPress", &T::OnKeyPress);
  p.Event("OnKeyUp", &T::OnKeyUp);
}

// The properties of a one-line edit field (TEdit and its relatives).
template <class T>
void PublishEdit(TPublisher<T>& p) {
  PublishAlign(p);
  p.Bool("AutoSelect", &T::AutoSelect, &T::SetAutoSelect, true);
  p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize, true);
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, bsSingle);
  p.Enum("CharCase", &T::CharCase, &T::SetCharCase, ecNormal);
  PublishLook(p, clWindow, false);
  p.Bool("HideSelection", &T::HideSelection, &T::SetHideSelection, true);
  p.Int("MaxLength", &T::MaxLength, &T::SetMaxLength, 0);
  p.Char("PasswordChar", &T::PasswordChar, &T::SetPasswordChar, '\0');
  p.Bool("ReadOnly", &T::ReadOnly, &T::SetReadOnly, false);
  PublishTabs(p, true);
  p.String("Text", &T::Text, &T::SetText);
  p.Event("OnChange", &T::OnChange);
  PublishMouseEvents(p);
  PublishKeyEvents(p);
}

}  // namespace korvan::stdctrls_detail
