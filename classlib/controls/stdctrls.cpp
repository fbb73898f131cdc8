// Labels, group boxes, push buttons, check boxes and radio buttons.
#include "classlib/controls/stdctrls.h"

#include <algorithm>
#include <cctype>

#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/menus.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace {

constexpr int kCheckSize = 13;
constexpr int kRadioSize = 12;
constexpr int kCaptionGap = 4;

// Key codes of letters equal their capitals whatever the shift state; the codes of 'a' to 'z'
// belong to other keys, such as the number pad and function keys, and must not match.
bool IsAlnumKey(Word key) { return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'); }

}  // namespace

// ---- TCustomLabel ------------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomLabel) {}

KORVAN_PUBLISHED(TLabel) {
  PublishAlign(p);
  p.Enum("Alignment", &TLabel::Alignment, &TLabel::SetAlignment, taLeftJustify);
  p.Bool("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize, true);
  p.String("Caption", &TLabel::Caption, &TLabel::SetCaption);
  p.Component("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
  p.Enum("Layout", &TLabel::Layout, &TLabel::SetLayout, tlTop);
  PublishLook(p, clBtnFace, true);
  p.Bool("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar, true);
  p.Bool("Transparent", &TLabel::Transparent, &TLabel::SetTransparent, false);
  p.Bool("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap, false);
  PublishMouseEvents(p);
}

// The start size holds until the first AdjustBounds, which a change of text or font, among others,
// sets off.
TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(0, 0, 65, 17);
  SetParentColor(true);
}

TCustomLabel::~TCustomLabel() {
  // The control may outlive the label, so the label takes itself off its notification list;
  // otherwise the control would later notify a destroyed object.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
}

void TCustomLabel::SetAlignment(TAlignment v) { SetAndInvalidate(FAlignment, v); }

void TCustomLabel::SetAutoSize(bool v) {
  if (v == FAutoSize) return;
  FAutoSize = v;
  // Turning AutoSize on fits the label at once; turning it off keeps the present size, since
  // AdjustBounds then returns early.
  AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* v) {
  if (v == FFocusControl) return;
  // Each control pointed at holds one registration for this label: the old one is dropped before
  // the new one is made, and Notification clears the pointer when the control goes away.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = v;
  if (v) v->FreeNotification(this);
}

void TCustomLabel::SetLayout(TTextLayout v) { SetAndInvalidate(FLayout, v); }

void TCustomLabel::SetShowAccelChar(bool v) {
  if (v == FShowAccelChar) return;
  FShowAccelChar = v;
  AdjustBounds();
  // AdjustBounds may change nothing, with AutoSize off or an equal size, yet the "&" now draws
  // differently, so a repaint is asked for in any case.
  Invalidate();
}

void TCustomLabel::SetTransparent(bool v) { SetAndInvalidate(FTransparent, v); }

void TCustomLabel::SetWordWrap(bool v) {
  if (v == FWordWrap) return;
  FWordWrap = v;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TGraphicControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

unsigned TCustomLabel::TextFlags() const {
  // Indexed by TAlignment, so the order must stay left, right, centre as in that enum.
  // AdjustBounds and Paint share these flags; measuring with others would give a size that does
  // not fit the drawn text.
  static const unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  unsigned flags = DT_EXPANDTABS | kAlign[FAlignment];
  if (FWordWrap) flags |= DT_WORDBREAK;
  if (!FShowAccelChar) flags |= DT_NOPREFIX;
  return flags;
}

void TCustomLabel::AdjustBounds() {
  // During loading the text, font and width may still change; Loaded does the measuring once they
  // are set.
  if (!FAutoSize || ComponentState().Contains(csLoading)) return;
  // One bitmap shared by all labels serves for measuring, so a label needs no canvas of its own,
  // not even a parent. Its font is left over from the last label and must be set each time.
  static TBitmap probe(1, 1);
  TCanvas* c = probe.Canvas();
  c->SetFont(Font());
  // An empty caption keeps the height of one line.
  const std::string text = Caption().empty() ? " " : Caption();
  // With word wrap the present width is the limit to break lines at and only the height follows
  // the text; without it the width starts at 0 and DT_CALCRECT widens it to the text.
  TRect r = Rect(0, 0, FWordWrap ? Width() : 0, 0);
  DrawText(c, text, r, TextFlags() | DT_CALCRECT);
  int left = Left();
  // Keeps the right edge in place: a label at Left 100 with Width 65 whose text needs 40 moves to
  // 125, so it still ends at 165.
  if (!FWordWrap && FAlignment == taRightJustify) left += Width() - r.Width();
  SetBounds(left, Top(), FWordWrap ? Width() : r.Width(), r.Height());
}

void TCustomLabel::Loaded() {
  // The inherited call goes first, because AdjustBounds does nothing while csLoading is set.
  TGraphicControl::Loaded();
  AdjustBounds();
}

void TCustomLabel::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  if (!FTransparent) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(r);
  }
  c->SetFont(Font());
  // DT_VCENTER works for single lines only, so the text block is measured and moved by hand. With
  // height 40 and text 13 high, spare is 27: the text starts at 13 for tlCenter and at 27 for
  // tlBottom.
  if (FLayout != tlTop) {
    TRect calc = r;
    DrawText(c, Caption(), calc, TextFlags() | DT_CALCRECT);
    const int spare = r.Height() - calc.Height();
    r.Top += FLayout == tlCenter ? spare / 2 : spare;
  }
  DrawCaption(c, Caption(), r, TextFlags(), Enabled(), Font()->Color());
}

void TCustomLabel::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      TGraphicControl::WndProc(m);
      AdjustBounds();
      return;
    case CM_DIALOGCHAR:
      // A mnemonic counts only while "&" is shown as an underline and the target can take the
      // focus. Result 1 reports the key as used; otherwise it stays as it was, so that another
      // control may claim the key.
      if (FFocusControl && FShowAccelChar && IsAccel(static_cast<Word>(m.WParam), Caption()) &&
          FFocusControl->CanFocus()) {
        FFocusControl->SetFocus();
        m.Result = 1;
      }
      return;
    default: TGraphicControl::WndProc(m); return;
  }
}

// ---- TCustomGroupBox ---------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomGroupBox) {}

KORVAN_PUBLISHED(TGroupBox) {
  PublishAlign(p);
  p.String("Caption", &TGroupBox::Caption, &TGroupBox::SetCaption);
  PublishLook(p, clBtnFace, true);
  PublishTabs(p, false);
  PublishMouseEvents(p);
  p.Event("OnEnter", &TGroupBox::OnEnter);
  p.Event("OnExit", &TGroupBox::OnExit);
}

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  // csOpaque is a promise that Paint covers the whole client area, which its first FillRect keeps.
  SetControlStyle(ControlStyle().Include(csAcceptsControls).Include(csOpaque));
  SetParentColor(true);
  SetBounds(0, 0, 185, 105);
}

void TCustomGroupBox::AdjustClientRect(TRect& r) const {
  // The height of "0" stands for one caption line, so the room for child controls does not depend
  // on the caption, even an empty one. At 185 by 105 with a line of 13, children get (2, 15) to
  // (183, 103).
  r.Top += MeasureText(Font(), "0").cy;
  InflateRect(r, -2, -2);
}

void TCustomGroupBox::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  c->SetFont(Font());
  const int h = c->TextHeight("0");
  // The frame's top runs through the middle of the caption line: with h = 13 it lies at 5.
  EtchedFrame(c, Rect(0, h / 2 - 1, Width(), Height()));
  if (Caption().empty()) return;
  TRect text = Rect(0, 0, 0, 0);
  DrawText(c, Caption(), text, DT_SINGLELINE | DT_CALCRECT);
  // The caption's background is filled over the finished frame and so cuts a gap into its top
  // line; this must come after EtchedFrame. The two extra pixels leave one free on each side of
  // the text.
  text = Bounds(8, 0, text.Width() + 2, h);
  c->Brush()->SetColor(Color());
  c->FillRect(text);
  text.Left += 1;
  DrawCaption(c, Caption(), text, DT_SINGLELINE | DT_LEFT, Enabled(), Font()->Color());
}

bool TCustomGroupBox::DialogChar(Word Key) {
  if (!IsAccel(Key, Caption())) return false;
  // The box passes the focus on to a control inside it. The key counts as used even when there is
  // none to focus.
  if (TWinControl* first = FindNextControl(nullptr, true, true)) first->SetFocus();
  return true;
}

// ---- TButtonControl ----------------------------------------------------------------------

KORVAN_PUBLISHED(TButtonControl) {}

TButtonControl::TButtonControl(TComponent* AOwner) : TCustomControl(AOwner) {
  // Clicks come from Activate, once per press let go over the control; no double clicks.
  SetControlStyle(ControlStyle().Include(csOpaque).Exclude(csClickEvents).Exclude(csDoubleClicks));
  SetTabStop(true);
}

void TButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  // FMouseHeld lasts from press to release, while FPressed is only the look and follows the
  // pointer in and out of the control.
  FMouseHeld = true;
  FPressed = true;
  Invalidate();
}

void TButtonControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (FMouseHeld) {
    const bool inside = PtInRect(ClientRect(), {X, Y});
    // Repaints only when the pointer crosses the edge, not on every move.
    if (inside != FPressed) {
      FPressed = inside;
      Invalidate();
    }
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && FMouseHeld) {
    // The state is cleared before Activate, so a click handler that runs for long or opens a
    // dialog does not leave the button looking pressed. The inherited MouseUp still follows, so
    // the handler must not delete the control.
    FMouseHeld = false;
    FPressed = false;
    Invalidate();
    if (PtInRect(ClientRect(), {X, Y})) Activate();
  }
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TButtonControl::KeyDown(Word& Key, TShiftState Shift) {
  if (Key == VK_SPACE) {
    TCustomControl::KeyDown(Key, Shift);
    // The inherited call may zero Key to use up the press; then the space bar does not press the
    // button.
    if (Key == 0) return;
    FSpaceHeld = true;
    FPressed = true;
    Invalidate();
    Key = 0;
    return;
  }
  // Also goes first for the other keys: a Key zeroed here starts no search for a mnemonic. Passing
  // ssAlt below makes a plain "S" act as Alt+S.
  TCustomControl::KeyDown(Key, Shift);
  // A button takes no characters, so a plain letter is a mnemonic.
  if (Key != 0 && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt) && IsAlnumKey(Key) &&
      DispatchDialogKey(this, Key, TShiftState{ssAlt}))
    Key = 0;
}

void TButtonControl::KeyUp(Word& Key, TShiftState Shift) {
  TCustomControl::KeyUp(Key, Shift);
  // FSpaceHeld makes sure the press began here: a space pressed in another control and let go
  // after the focus moved does not click.
  if (Key == VK_SPACE && FSpaceHeld) {
    FSpaceHeld = false;
    FPressed = false;
    Invalidate();
    Activate();
  }
}

bool TButtonControl::DialogChar(Word Key) {
  // Returning false when the control cannot take the focus leaves the key free for another control
  // with the same mnemonic.
  if (!IsAccel(Key, Caption()) || !CanFocus()) return false;
  SetFocus();
  Activate();
  return true;
}

void TButtonControl::WndProc(TMessage& m) {
  // The key release will go to the control that gets the focus, so the press is given up here
  // without a click.
  if (m.Msg == WM_KILLFOCUS && FSpaceHeld) {
    FSpaceHeld = false;
    FPressed = false;
  }
  TCustomControl::WndProc(m);
}

// ---- TButton -----------------------------------------------------------------------------

KORVAN_PUBLISHED(TButton) {
  PublishAlign(p);
  p.Bool("Cancel", &TButton::Cancel, &TButton::SetCancel, false);
  p.String("Caption", &TButton::Caption, &TButton::SetCaption);
  p.Bool("Default", &TButton::Default, &TButton::SetDefault, false);
  p.Int("DragCursor", &TButton::DragCursor, &TButton::SetDragCursor, crDrag);
  p.Enum("DragMode", &TButton::DragMode, &TButton::SetDragMode, dmManual);
  p.Bool("Enabled", &TButton::Enabled, &TButton::SetEnabled, true);
  // The font is stored only when it is the button's own; one that follows the parent is taken from
  // there again. ShowHint works the same way with ParentShowHint.
  p.Font("Font", &TButton::Font).SetStoredIf([](TObject* o) { return !static_cast<TButton*>(o)->ParentFont(); });
  p.Int("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, mrNone);
  p.Bool("ParentFont", &TButton::ParentFont, &TButton::SetParentFont, true);
  p.Bool("ParentShowHint", &TButton::ParentShowHint, &TButton::SetParentShowHint, true);
  p.Component("PopupMenu", &TButton::PopupMenu, &TButton::SetPopupMenu);
  p.Bool("ShowHint", &TButton::ShowHint, &TButton::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TButton*>(o)->ParentShowHint(); });
  PublishTabs(p, true);
  p.Bool("Visible", &TButton::Visible, &TButton::SetVisible, true);
  p.Event("OnClick", &TButton::OnClick);
  p.Event("OnDragDrop", &TButton::OnDragDrop);
  p.Event("OnDragOver", &TButton::OnDragOver);
  p.Event("OnEndDrag", &TButton::OnEndDrag);
  PublishKeyEvents(p);
  p.Event("OnMouseDown", &TButton::OnMouseDown);
  p.Event("OnMouseMove", &TButton::OnMouseMove);
  p.Event("OnMouseUp", &TButton::OnMouseUp);
  p.Event("OnStartDrag", &TButton::OnStartDrag);
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  SetColor(clBtnFace);
  SetBounds(0, 0, 75, 25);
}

void TButton::SetDefault(bool v) { SetAndInvalidate(FDefault, v); }

void TButton::Click() {
  // The form gets the result before the inherited Click runs, so an OnClick handler finds it set
  // and can still change it, for instance back to mrNone to keep the form open.
  if (FModalResult != mrNone)
    if (TCustomForm* form = ParentForm()) form->SetModalResult(FModalResult);
  TButtonControl::Click();
}

void TButton::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_DIALOGKEY:
      // Reaches the button without the focus: Enter for the default button, Escape for the cancel
      // button. Result 1 reports the key as used.
      if ((m.WParam == VK_RETURN && FDefault) || (m.WParam == VK_ESCAPE && FCancel)) {
        Click();
        m.Result = 1;
      }
      return;
    default: break;
  }
  TButtonControl::WndProc(m);
}

void TButton::KeyDown(Word& Key, TShiftState Shift) {
  // WantsKey claims Enter so that it arrives here instead of going to the default button. If the
  // inherited call zeroes Key, the test below fails and no click follows.
  TButtonControl::KeyDown(Key, Shift);
  // Enter clicks the focused button, whichever is the default.
  if (Key == VK_RETURN) {
    Click();
    Key = 0;
  }
}

TRect TButton::PaintFace() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  // The default button, or the focused one, wears a dark frame.
  TWinControl* focus = Screen->ActiveControl();
  // The default button gives up its frame while any TButton has the focus, since Enter then clicks
  // that one. With no active control the cast yields null and the default button keeps its frame.
  const bool framed = Focused() || (FDefault && !dynamic_cast<TButton*>(focus));
  if (framed) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clWindowFrame);
    c->FrameRect(r);
    InflateRect(r, -1, -1);
  }
  // Pressed, the face is flat inside a shadow line, and the returned rectangle is shifted so that
  // the content seems to sink. A framed button of 75 by 25 goes from (1, 1, 74, 24) to (2, 2, 73,
  // 23) and returns (3, 3, 74, 24).
  if (Pressed()) {
    c->Brush()->SetColor(clBtnShadow);
    c->FrameRect(r);
    InflateRect(r, -1, -1);
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    OffsetRect(r, 1, 1);
    return r;
  }
  return DrawButtonFace(c, r, 1, bsNew, false, false, false);
}

void TButton::PaintContent(const TRect& Content) {
  TCanvas* c = Canvas();
  c->SetFont(Font());
  DrawCaption(c, Caption(), Content, DT_CENTER | DT_VCENTER | DT_SINGLELINE, Enabled(), Font()->Color());
}

void TButton::Paint() {
  const TRect content = PaintFace();
  PaintContent(content);
  // Drawn last, because the focus rectangle inverts the pixels beneath it; painting content
  // afterwards would cover it.
  if (Focused()) {
    TRect focus = ClientRect();
    InflateRect(focus, -4, -4);
    DrawFocusRect(Canvas(), focus);
  }
}

// ---- check box and radio button painting -------------------------------------------------

namespace {

// The box or circle column and the caption rectangle for a caption on the given side.
void SplitCaption(const TControl* c, int mark, TAlignment alignment, int& markLeft, TRect& text) {
  const int w = c->Width(), h = c->Height();
  // Alignment names the caption's side, not the mark's. At width 97 with a mark of 13,
  // taLeftJustify puts the mark at 84 and the caption in 0 to 80; otherwise the mark is at 0 and
  // the caption in 17 to 97.
  if (alignment == taLeftJustify) {
    markLeft = w - mark;
    text = Rect(0, 0, w - mark - kCaptionGap, h);
  } else {
    markLeft = 0;
    text = Rect(mark + kCaptionGap, 0, w, h);
  }
}

void PaintCaptionPart(TCanvas* c, const TControl* control, TRect text, bool focused) {
  c->SetFont(control->Font());
  TRect calc = Rect(0, 0, 0, 0);
  DrawText(c, control->Caption(), calc, DT_SINGLELINE | DT_CALCRECT);
  const int top = (text.Height() - calc.Height()) / 2;
  // The rectangle hugs the text so that the focus frame surrounds the caption, not the whole
  // column; a caption that is too long is held to the column's width. At height 17 with text 13
  // high, top is 2.
  TRect r = Bounds(text.Left, top, std::min(calc.Width(), text.Width()), calc.Height());
  DrawCaption(c, control->Caption(), r, DT_SINGLELINE | DT_LEFT, control->Enabled(), control->Font()->Color());
  if (focused && !control->Caption().empty()) {
    InflateRect(r, 1, 1);
    DrawFocusRect(c, r);
  }
}

}  // namespace

// ---- TCustomCheckBox ---------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomCheckBox) {}

KORVAN_PUBLISHED(TCheckBox) {
  PublishAlign(p);
  p.Enum("Alignment", &TCheckBox::Alignment, &TCheckBox::SetAlignment, taRightJustify);
  p.Bool("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed, false);
  p.String("Caption", &TCheckBox::Caption, &TCheckBox::SetCaption);
  p.Bool("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked, false);
  PublishLook(p, clBtnFace, true);
  p.Enum("State", &TCheckBox::State, &TCheckBox::SetState, cbUnchecked);
  PublishTabs(p, true);
  p.Event("OnClick", &TCheckBox::OnClick);
  p.Event("OnDragDrop", &TCheckBox::OnDragDrop);
  p.Event("OnDragOver", &TCheckBox::OnDragOver);
  p.Event("OnEndDrag", &TCheckBox::OnEndDrag);
  PublishKeyEvents(p);
  p.Event("OnMouseDown", &TCheckBox::OnMouseDown);
  p.Event("OnMouseMove", &TCheckBox::OnMouseMove);
  p.Event("OnMouseUp", &TCheckBox::OnMouseUp);
  p.Event("OnStartDrag", &TCheckBox::OnStartDrag);
}

TCustomCheckBox::TCustomCheckBox(TComponent* AOwner) : TButtonControl(AOwner) {
  SetParentColor(true);
  SetBounds(0, 0, 97, 17);
}

void TCustomCheckBox::SetAlignment(TAlignment v) {
  // A centred caption would leave no side for the mark, so taCenter is stored as taRightJustify,
  // which puts the mark at the left.
  SetAndInvalidate(FAlignment, v == taCenter ? taRightJustify : v);
}

void TCustomCheckBox::SetState(TCheckBoxState v) {
  // Writing the present state raises no click. FState is set before Click, so a handler reads the
  // new state and may write it again without starting a loop.
  if (v == FState) return;
  FState = v;
  Invalidate();
  Click();
}

void TCustomCheckBox::Toggle() {
  switch (FState) {
    case cbUnchecked: SetState(cbChecked); break;
    // With AllowGrayed the cycle is unchecked, checked, grayed, unchecked. A box put into cbGrayed
    // by code leaves it for unchecked even when AllowGrayed is off.
    case cbChecked: SetState(FAllowGrayed ? cbGrayed : cbUnchecked); break;
    default: SetState(cbUnchecked); break;
  }
}

// Does not call Click itself: SetState does so on a change, and a second call would raise OnClick
// twice for one press.
void TCustomCheckBox::Activate() { Toggle(); }

void TCustomCheckBox::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  int markLeft;
  TRect text;
  SplitCaption(this, kCheckSize, FAlignment, markLeft, text);
  TRect box = Bounds(markLeft, (Height() - kCheckSize) / 2, kCheckSize, kCheckSize);
  SunkenEdge(c, box);
  // The plain window colour stands for a box at rest; a disabled, pressed or grayed one gets the
  // dithered fill.
  const bool plain = Enabled() && !Pressed() && FState != cbGrayed;
  if (plain) {
    c->Brush()->SetColor(clWindow);
    c->FillRect(box);
  } else {
    FillDither(c, box);
  }
  if (FState != cbUnchecked)
    DrawCheckMark(c, box.Left + 1, box.Top + 1, Enabled() && FState == cbChecked ? clWindowText : clBtnShadow);
  PaintCaptionPart(c, this, text, Focused());
}

// ---- TRadioButton ------------------------------------------------------------------------

KORVAN_PUBLISHED(TRadioButton) {
  PublishAlign(p);
  p.Enum("Alignment", &TRadioButton::Alignment, &TRadioButton::SetAlignment, taRightJustify);
  p.String("Caption", &TRadioButton::Caption, &TRadioButton::SetCaption);
  p.Bool("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked, false);
  PublishLook(p, clBtnFace, true);
  PublishTabs(p, false);
  p.Event("OnClick", &TRadioButton::OnClick);
  p.Event("OnDblClick", &TRadioButton::OnDblClick);
  p.Event("OnDragDrop", &TRadioButton::OnDragDrop);
  p.Event("OnDragOver", &TRadioButton::OnDragOver);
  p.Event("OnEndDrag", &TRadioButton::OnEndDrag);
  PublishKeyEvents(p);
  p.Event("OnMouseDown", &TRadioButton::OnMouseDown);
  p.Event("OnMouseMove", &TRadioButton::OnMouseMove);
  p.Event("OnMouseUp", &TRadioButton::OnMouseUp);
  p.Event("OnStartDrag", &TRadioButton::OnStartDrag);
}

TRadioButton::TRadioButton(TComponent* AOwner) : TButtonControl(AOwner) {
  // Only the checked button of a group is a tab stop; the arrows move within the group.
  SetTabStop(false);
  SetParentColor(true);
  SetBounds(0, 0, 113, 17);
}

void TRadioButton::SetAlignment(TAlignment v) {
  // As with the check box, a centred caption falls back to the one with the mark at its left.
  SetAndInvalidate(FAlignment, v == taCenter ? taRightJustify : v);
}

void TRadioButton::SetChecked(bool v) {
  // A press on the button that is already checked ends here, so it raises no second OnClick.
  if (v == FChecked) return;
  FChecked = v;
  SetTabStop(v);
  Invalidate();
  // Unchecking stops here: no click and no look at the siblings. This also ends the recursion, as
  // the loop below calls SetChecked(false) on each sibling. The checked button thus raises the
  // only click, after the others are off.
  if (!v) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i)); sibling && sibling != this)
        sibling->SetChecked(false);
  Click();
}

void TRadioButton::KeyDown(Word& Key, TShiftState Shift) {
  if (Key == VK_UP || Key == VK_DOWN || Key == VK_LEFT || Key == VK_RIGHT) {
    TWinControl* parent = Parent();
    if (!parent) return;
    std::vector<TRadioButton*> group;
    std::vector<TWinControl*> order;
    parent->GetTabOrderList(order);
    // Keeps the parent's own radio buttons that can take the focus, in tab order. TabStop is not
    // tested, because it is false for the unchecked ones, which the arrows must still reach.
    for (TWinControl* w : order)
      if (auto* r = dynamic_cast<TRadioButton*>(w); r && r->Parent() == parent && r->CanFocus()) group.push_back(r);
    auto it = std::find(group.begin(), group.end(), this);
    if (group.size() > 1 && it != group.end()) {
      const int n = static_cast<int>(group.size());
      int i = static_cast<int>(it - group.begin());
      // Wraps at both ends; adding n keeps the remainder from going negative. With three buttons,
      // Up from 0 gives (0 + 3 - 1) % 3 = 2 and Down from 2 gives 0.
      i = (Key == VK_UP || Key == VK_LEFT) ? (i + n - 1) % n : (i + 1) % n;
      group[i]->SetFocus();
      group[i]->SetChecked(true);
    }
    // The arrows are used up even if this is the only button of its group, so they do nothing
    // further.
    Key = 0;
    return;
  }
  TButtonControl::KeyDown(Key, Shift);
}

void TRadioButton::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(ClientRect());
  int markLeft;
  TRect text;
  SplitCaption(this, kRadioSize, FAlignment, markLeft, text);
  const int x = markLeft, y = (Height() - kRadioSize) / 2;
  const int s = kRadioSize;
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Brush()->SetColor(Enabled() && !Pressed() ? clWindow : clBtnFace);
  // The pen takes the fill colour so that the disc shows no outline of its own; the rings are
  // drawn over its edge next.
  c->Pen()->SetColor(c->Brush()->Color());
  c->Ellipse(x + 1, y + 1, x + s - 1, y + s - 1);
  // Two rings, dark above-left and light below-right, as the sunken edge of a box.
  auto ring = [c](int l, int t, int r, int b, TColor upper, TColor lower) {
    c->Pen()->SetColor(upper);
    // Arc runs counter-clockwise from the first point to the second: from top right to bottom left
    // it covers the upper left half, and with the points exchanged the lower right half.
    c->Arc(l, t, r, b, r, t, l, b);
    c->Pen()->SetColor(lower);
    c->Arc(l, t, r, b, l, b, r, t);
  };
  ring(x, y, x + s, y + s, clBtnShadow, clBtnHighlight);
  ring(x + 1, y + 1, x + s - 1, y + s - 1, cl3DDkShadow, cl3DLight);
  if (FChecked) {
    c->Brush()->SetColor(Enabled() ? clWindowText : clBtnShadow);
    // Two overlapping bars, 2 by 4 and 4 by 2, make a dot of 4 by 4 without its corners, centred
    // in the circle of 12 (4 to 8 both ways).
    c->FillRect(Rect(x + 5, y + 4, x + 7, y + 8));
    c->FillRect(Rect(x + 4, y + 5, x + 8, y + 7));
  }
  PaintCaptionPart(c, this, text, Focused());
}

// Registers the classes meant for use on forms; their custom bases are left out.
void controls_detail::RegisterStdCtrls() { RegisterClasses<TLabel, TGroupBox, TButton, TCheckBox, TRadioButton>(); }

namespace {
// The comma expression makes the call while static objects are initialised; the constant itself
// exists only to carry it.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterStdCtrls(), true);
}  // namespace

}  // namespace korvan
