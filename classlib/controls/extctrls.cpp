/*
 * Implements a bevelled panel, a timer, a radio group and three windowless controls that draw a
 * bevel, a shape or a picture. In the controls a setter stores its value and invalidates, and
 * Paint later draws from the stored fields; where layout depends on the value too, the setter also
 * lays out again. The timer turns WM_TIMER messages to a window of its own into OnTimer. Owned
 * lists, pens, brushes and pictures report edits through OnChange hooks that point back at the
 * control. The published tables name the properties, and the classes register at static
 * initialisation.
 */
#include "classlib/controls/extctrls.h"

#include <algorithm>

#include "classlib/backend/clock.h"
#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/menus.h"
#include "classlib/controls/stdctrls_p.h"
#include "classlib/graphics/painters.h"

namespace korvan {

// ---- TCustomPanel ------------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomPanel) {}

KORVAN_PUBLISHED(TPanel) {
  // The defaults given here repeat the starting values of the class, such as bvRaised for
  // BevelOuter and 1 for BevelWidth, so change the two together.
  p.Enum("Align", &TPanel::Align, &TPanel::SetAlign, alNone);
  p.Enum("Alignment", &TPanel::Alignment, &TPanel::SetAlignment, taCenter);
  p.Set("Anchors", &TPanel::Anchors, &TPanel::SetAnchors, TAnchors{akLeft, akTop});
  p.Enum("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner, bvNone);
  p.Enum("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter, bvRaised);
  p.Int("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth, 1);
  p.Int("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth, 0);
  p.Enum("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle, bsNone);
  p.String("Caption", &TPanel::Caption, &TPanel::SetCaption);
  p.Color("Color", &TPanel::Color, &TPanel::SetColor, clBtnFace);
  p.Int("DragCursor", &TPanel::DragCursor, &TPanel::SetDragCursor, crDrag);
  p.Enum("DragMode", &TPanel::DragMode, &TPanel::SetDragMode, dmManual);
  p.Bool("Enabled", &TPanel::Enabled, &TPanel::SetEnabled, true);
  p.Font("Font", &TPanel::Font);
  p.Bool("ParentColor", &TPanel::ParentColor, &TPanel::SetParentColor, false);
  p.Bool("ParentFont", &TPanel::ParentFont, &TPanel::SetParentFont, true);
  p.Bool("ParentShowHint", &TPanel::ParentShowHint, &TPanel::SetParentShowHint, true);
  p.Component("PopupMenu", &TPanel::PopupMenu, &TPanel::SetPopupMenu);
  p.Bool("ShowHint", &TPanel::ShowHint, &TPanel::SetShowHint);
  p.Int("TabOrder", &TPanel::TabOrder, &TPanel::SetTabOrder);
  p.Bool("TabStop", &TPanel::TabStop, &TPanel::SetTabStop, false);
  p.Bool("Visible", &TPanel::Visible, &TPanel::SetVisible, true);
  p.Event("OnClick", &TPanel::OnClick);
  p.Event("OnDblClick", &TPanel::OnDblClick);
  p.Event("OnDragDrop", &TPanel::OnDragDrop);
  p.Event("OnDragOver", &TPanel::OnDragOver);
  p.Event("OnEndDrag", &TPanel::OnEndDrag);
  p.Event("OnMouseDown", &TPanel::OnMouseDown);
  p.Event("OnMouseMove", &TPanel::OnMouseMove);
  p.Event("OnMouseUp", &TPanel::OnMouseUp);
  p.Event("OnResize", &TPanel::OnResize);
  p.Event("OnStartDrag", &TPanel::OnStartDrag);
}

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  SetControlStyle(TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque,
                                csDoubleClicks});
  SetColor(clBtnFace);
  SetBounds(0, 0, 185, 41);
}

// AdjustClientRect takes the bevels and border off the area for aligned children, so a change to
// them must lay the children out again as well as repaint.
void TCustomPanel::Changed() {
  Realign();
  Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment v) { SetAndInvalidate(FAlignment, v); }

void TCustomPanel::SetBevelInner(TPanelBevel v) {
  if (v == FBevelInner) return;
  FBevelInner = v;
  Changed();
}

void TCustomPanel::SetBevelOuter(TPanelBevel v) {
  if (v == FBevelOuter) return;
  FBevelOuter = v;
  Changed();
}

void TCustomPanel::SetBevelWidth(int v) {
  // Clamping comes before the comparison, so writing 0 or -3 while the width is 1 counts as no
  // change.
  v = std::max(v, 1);
  if (v == FBevelWidth) return;
  FBevelWidth = v;
  Changed();
}

void TCustomPanel::SetBorderWidth(int v) {
  v = std::max(v, 0);
  if (v == FBorderWidth) return;
  FBorderWidth = v;
  Changed();
}

void TCustomPanel::SetBorderStyle(TBorderStyle v) {
  if (v != bsSingle) v = bsNone;
  if (v == FBorderStyle) return;
  FBorderStyle = v;
  Changed();
}

// Must match the bands Paint draws, or aligned children would cover the frame or leave a gap. With
// bsSingle, BorderWidth 2, BevelWidth 3 and both bevels on, each side loses 1 + 2 + 6 = 9 pixels;
// a default panel loses just 1.
void TCustomPanel::AdjustClientRect(TRect& r) const {
  if (FBorderStyle == bsSingle) InflateRect(r, -1, -1);
  InflateRect(r, -FBorderWidth, -FBorderWidth);
  int bevel = 0;
  if (FBevelOuter != bvNone) bevel += FBevelWidth;
  if (FBevelInner != bvNone) bevel += FBevelWidth;
  InflateRect(r, -bevel, -bevel);
}

namespace {

// Only a lowered cut turns the light side down; space looks raised, as the system draws it.
void BevelColors(TPanelBevel bevel, TColor& top, TColor& bottom) {
  top = bevel == bvLowered ? clBtnShadow : clBtnHighlight;
  bottom = bevel == bvLowered ? clBtnHighlight : clBtnShadow;
}

}  // namespace

void TCustomPanel::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  TColor top, bottom;
  // The bands go from the outside in: Frame3D is relied on to shrink r by the width it draws, so
  // the next band, and at last the fill, starts from what is left.
  if (FBorderStyle == bsSingle) Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
  if (FBevelOuter != bvNone) {
    BevelColors(FBevelOuter, top, bottom);
    Frame3D(c, r, top, bottom, FBevelWidth);
  }
  // The BorderWidth band lies between the two bevels in the panel's own colour, so it looks like a
  // gap.
  Frame3D(c, r, Color(), Color(), FBorderWidth);
  if (FBevelInner != bvNone) {
    BevelColors(FBevelInner, top, bottom);
    Frame3D(c, r, top, bottom, FBevelWidth);
  }
  c->Brush()->SetColor(Color());
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(r);
  // A clear brush lets the caption be drawn without a filled box behind the letters; the solid
  // style is put back at the end for the next user of the canvas.
  c->Brush()->SetStyle(bsClear);
  c->SetFont(Font());
  // One text line is centred by hand: with r from 1 to 40 and a line height of 13, the top is (1 +
  // 40 - 13) / 2 = 14 and the bottom 27.
  const int h = c->TextHeight("W");
  r.Top = (r.Top + r.Bottom - h) / 2;
  r.Bottom = r.Top + h;
  // Indexed by the TAlignment value, so the order must follow that enum: left, right, centre.
  static const unsigned kAlign[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  DrawText(c, Caption(), r, DT_EXPANDTABS | DT_VCENTER | kAlign[FAlignment]);
  c->Brush()->SetStyle(bsSolid);
}

// ---- TTimer ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TTimer) {
  p.Bool("Enabled", &TTimer::Enabled, &TTimer::SetEnabled, true);
  p.Int("Interval", &TTimer::Interval, &TTimer::SetInterval, 1000);
  p.Event("OnTimer", &TTimer::OnTimer);
}

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  // The timer needs a window to receive WM_TIMER. Its handler holds a bare this pointer, so the
  // destructor must release the window before the object goes.
  FWindowHandle = AllocateHWnd([this](TMessage& m) {
    if (m.Msg == WM_TIMER) Timer();
  });
  // The destructor does not run for an object whose constructor throws, so the window has to be
  // released here.
  try {
    UpdateTimer();
  } catch (...) {
    DeallocateHWnd(FWindowHandle);
    throw;
  }
}

TTimer::~TTimer() {
  FEnabled = false;
  KillTimer(FWindowHandle, 1);
  DeallocateHWnd(FWindowHandle);
}

// The old timer is stopped first, so a new interval counts from this moment. Being disabled or
// having an interval of 0 just leaves it stopped.
void TTimer::UpdateTimer() {
  KillTimer(FWindowHandle, 1);
  if (FEnabled && FInterval != 0 && SetTimer(FWindowHandle, 1, FInterval) == 0)
    throw EOutOfResources("Not enough timers available");
}

void TTimer::SetEnabled(bool v) {
  if (v == FEnabled) return;
  FEnabled = v;
  UpdateTimer();
}

void TTimer::SetInterval(Cardinal v) {
  if (v == FInterval) return;
  FInterval = v;
  UpdateTimer();
}

void TTimer::Timer() {
  // A copy, so that a handler may free the timer.
  if (TNotifyEvent handler = OnTimer) handler(this);
}

// ---- TCustomRadioGroup -------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomRadioGroup) {}

KORVAN_PUBLISHED(TRadioGroup) {
  stdctrls_detail::PublishAlign(p);
  p.String("Caption", &TRadioGroup::Caption, &TRadioGroup::SetCaption);
  p.Int("Columns", &TRadioGroup::Columns, &TRadioGroup::SetColumns, 1);
  stdctrls_detail::PublishLook(p, clBtnFace, true);
  p.Strings("Items", &TRadioGroup::Items);
  p.Int("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex, -1);
  stdctrls_detail::PublishTabs(p, false);
  p.Event("OnClick", &TRadioGroup::OnClick);
  p.Event("OnDragDrop", &TRadioGroup::OnDragDrop);
  p.Event("OnDragOver", &TRadioGroup::OnDragOver);
  p.Event("OnEndDrag", &TRadioGroup::OnEndDrag);
  p.Event("OnEnter", &TRadioGroup::OnEnter);
  p.Event("OnExit", &TRadioGroup::OnExit);
  p.Event("OnStartDrag", &TRadioGroup::OnStartDrag);
}

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TCustomGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
  SetControlStyle(ControlStyle().Exclude(csAcceptsControls));
  FItems->OnChange = [this](TObject*) { UpdateButtons(); };
}

// The hook is cut first, so that the list cannot call UpdateButtons on a group that is partly
// destroyed.
TCustomRadioGroup::~TCustomRadioGroup() { FItems->OnChange = nullptr; }

void TCustomRadioGroup::SetColumns(int v) {
  // The lower bound of 1 also keeps ArrangeButtons from dividing by zero.
  v = std::clamp(v, 1, 16);
  if (v == FColumns) return;
  FColumns = v;
  ArrangeButtons();
}

// During loading the value is stored without a range check, because the buttons do not exist yet.
// Afterwards an index outside the buttons means no choice: with three buttons, 3 and 7 both become
// -1.
void TCustomRadioGroup::SetItemIndex(int v) {
  if (ComponentState().Contains(csReading)) {
    FItemIndex = v;  // the buttons follow at Loaded
    return;
  }
  if (v < -1 || v >= ButtonCount()) v = -1;
  if (v == FItemIndex) return;
  if (v < 0) {
    // Clearing the choice is silent: FUpdating makes ButtonClick ignore a click that the change
    // raises. UpdateButtons then makes the first button the tab stop again.
    FUpdating = true;
    if (FItemIndex >= 0 && FItemIndex < ButtonCount()) FButtons[FItemIndex]->SetChecked(false);
    FUpdating = false;
    FItemIndex = -1;
    UpdateButtons();
    return;
  }
  FButtons[v]->SetChecked(true);  // its click selects and raises OnClick
}

TRadioButton* TCustomRadioGroup::Buttons(int Index) const {
  if (Index < 0 || Index >= ButtonCount()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FButtons[Index];
}

void TCustomRadioGroup::ButtonClick(int Index) {
  if (FUpdating) return;
  FItemIndex = Index;
  Click();
}

void TCustomRadioGroup::UpdateButtons() {
  if (ComponentState().Contains(csReading) || ComponentState().Contains(csDestroying)) return;
  // Buttons are added and removed at the end of the row, so the index each click handler captured
  // stays right. The captions are rewritten below for all of them, which is how an insert in the
  // middle shows up.
  while (ButtonCount() > FItems->Count()) {
    delete FButtons.back();
    FButtons.pop_back();
  }
  while (ButtonCount() < FItems->Count()) {
    auto* b = new TRadioButton(this);
    const int index = ButtonCount();
    b->OnClick = [this, index](TObject*) { ButtonClick(index); };
    b->SetParent(this);
    FButtons.push_back(b);
  }
  // A choice beyond a shortened list moves to the last item: index 4 with three items left becomes
  // 2, and with none left -1. The choice follows the position, not the text.
  if (FItemIndex >= ButtonCount()) FItemIndex = ButtonCount() - 1;
  FUpdating = true;
  for (int i = 0; i < ButtonCount(); ++i) {
    FButtons[i]->SetCaption(FItems->Strings(i));
    FButtons[i]->SetEnabled(Enabled());
    FButtons[i]->SetChecked(i == FItemIndex);
  }
  FUpdating = false;
  // With nothing chosen the first button is the group's tab stop.
  if (FItemIndex < 0 && ButtonCount() > 0) FButtons[0]->SetTabStop(true);
  ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
  if (FButtons.empty()) return;
  const int n = ButtonCount();
  // Rounds up: seven items in three columns give (7 + 2) / 3 = 3 rows, filled downwards as 3, 3
  // and 1.
  const int perColumn = (n + FColumns - 1) / FColumns;
  const int textHeight = stdctrls_detail::MeasureText(Font(), "0").cy;
  const int room = Height() - textHeight - 6;
  // With Height 105, a text height of 13 and three rows, room is 86, so a row is 28 high and the
  // first starts at 13 + 1 + 1 = 15. A group too low for its rows still gives each 1 pixel.
  const int rowHeight = std::max(room / perColumn, 1);
  const int top = textHeight + 1 + (room % perColumn) / 2;
  // Width 185 in three columns gives 175 / 3 = 58, so the buttons start at 8, 66 and 124 and are
  // 54 wide.
  const int columnWidth = (Width() - 10) / FColumns;
  for (int i = 0; i < n; ++i) {
    const int column = i / perColumn, row = i % perColumn;
    FButtons[i]->SetBounds(8 + column * columnWidth, top + row * rowHeight, columnWidth - 4, rowHeight);
  }
}

void TCustomRadioGroup::BoundsChanged(bool Resized, TSize OldClient) {
  TCustomGroupBox::BoundsChanged(Resized, OldClient);
  if (Resized) ArrangeButtons();
}

void TCustomRadioGroup::Loaded() {
  TCustomGroupBox::Loaded();
  UpdateButtons();
}

void TCustomRadioGroup::WndProc(TMessage& m) {
  TCustomGroupBox::WndProc(m);
  switch (m.Msg) {
    case CM_ENABLEDCHANGED:
      // Buttons have an enabled state of their own, so the group's is copied to them. A new font
      // needs a new layout because the rows start below the text height.
      for (TRadioButton* b : FButtons) b->SetEnabled(Enabled());
      break;
    case CM_FONTCHANGED: ArrangeButtons(); break;
    default: break;
  }
}

// ---- TBevel ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TBevel) {
  stdctrls_detail::PublishAlign(p);
  p.Bool("ParentShowHint", &TBevel::ParentShowHint, &TBevel::SetParentShowHint, true);
  p.Enum("Shape", &TBevel::Shape, &TBevel::SetShape, bsBox);
  p.Bool("ShowHint", &TBevel::ShowHint, &TBevel::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TBevel*>(o)->ParentShowHint(); });
  p.Enum("Style", &TBevel::Style, &TBevel::SetStyle, bsLowered);
  p.Bool("Visible", &TBevel::Visible, &TBevel::SetVisible, true);
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle().Exclude(csSetCaption));
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape v) { SetAndInvalidate(FShape, v); }

void TBevel::SetStyle(TBevelStyle v) { SetAndInvalidate(FStyle, v); }

void TBevel::Paint() {
  TCanvas* c = Canvas();
  // first is the shade of the upper or left line and second that of the lower or right one;
  // swapping them turns a sunken look into a raised one.
  const TColor first = FStyle == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = FStyle == bsLowered ? clBtnHighlight : clBtnShadow;
  const int w = Width(), h = Height();
  auto line = [c](TColor color, const TRect& r) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(color);
    c->FillRect(r);
  };
  switch (FShape) {
    case bsBox: {
      TRect r = ClientRect();
      Frame3D(c, r, first, second, 1);
      break;
    }
    case bsFrame: {
      // An etched (lowered) or embossed (raised) double line.
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(first);
      c->FrameRect(Rect(0, 0, w - 1, h - 1));
      c->Brush()->SetColor(second);
      c->FrameRect(Rect(1, 1, w, h));
      break;
    }
    case bsTopLine:
      line(first, Rect(0, 0, w, 1));
      line(second, Rect(0, 1, w, 2));
      break;
    case bsBottomLine:
      line(first, Rect(0, h - 2, w, h - 1));
      line(second, Rect(0, h - 1, w, h));
      break;
    case bsLeftLine:
      line(first, Rect(0, 0, 1, h));
      line(second, Rect(1, 0, 2, h));
      break;
    case bsRightLine:
      line(first, Rect(w - 2, 0, w - 1, h));
      line(second, Rect(w - 1, 0, w, h));
      break;
    case bsSpacer: break;
  }
}

// ---- TShape ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TShape) {
  stdctrls_detail::PublishAlign(p);
  p.Brush("Brush", &TShape::Brush);
  p.Int("DragCursor", &TShape::DragCursor, &TShape::SetDragCursor, crDrag);
  p.Enum("DragMode", &TShape::DragMode, &TShape::SetDragMode, dmManual);
  p.Bool("Enabled", &TShape::Enabled, &TShape::SetEnabled, true);
  p.Bool("ParentShowHint", &TShape::ParentShowHint, &TShape::SetParentShowHint, true);
  p.Pen("Pen", &TShape::Pen);
  p.Enum("Shape", &TShape::Shape, &TShape::SetShape, stRectangle);
  p.Bool("ShowHint", &TShape::ShowHint, &TShape::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TShape*>(o)->ParentShowHint(); });
  p.Bool("Visible", &TShape::Visible, &TShape::SetVisible, true);
  p.Event("OnDragDrop", &TShape::OnDragDrop);
  p.Event("OnDragOver", &TShape::OnDragOver);
  p.Event("OnEndDrag", &TShape::OnEndDrag);
  p.Event("OnMouseDown", &TShape::OnMouseDown);
  p.Event("OnMouseMove", &TShape::OnMouseMove);
  p.Event("OnMouseUp", &TShape::OnMouseUp);
  p.Event("OnStartDrag", &TShape::OnStartDrag);
}

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), FBrush(std::make_unique<TBrush>()), FPen(std::make_unique<TPen>()) {
  SetControlStyle(ControlStyle().Exclude(csSetCaption));
  FBrush->SetColor(clWhite);
  FPen->SetColor(clBlack);
  FBrush->OnChange = [this](TObject*) { Invalidate(); };
  FPen->OnChange = [this](TObject*) { Invalidate(); };
  SetBounds(0, 0, 65, 65);
}

TShape::~TShape() = default;

void TShape::SetShape(TShapeType v) { SetAndInvalidate(FShape, v); }

void TShape::Paint() {
  TCanvas* c = Canvas();
  c->SetPen(FPen.get());
  c->SetBrush(FBrush.get());
  // A wide pen keeps its whole width inside the control.
  const int pw = FPen->Style() == psClear ? 0 : FPen->Width();
  // The outline is centred on its path, so the path is pulled in by half the pen. A pen of 5 in 65
  // by 65 gives x = 2 and w = 61: the right edge runs along 62 and reaches 64, the last pixel.
  int x = pw / 2, y = pw / 2;
  int w = Width() - pw + 1, h = Height() - pw + 1;
  // Without a pen the formula would give one pixel too many, so the full size is used.
  if (pw == 0) {
    w = Width();
    h = Height();
  }
  if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
    // The largest square that fits is centred: 100 by 60 with a pen of 1 gives s = 60 and x = 20.
    const int s = std::min(w, h);
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  switch (FShape) {
    case stRectangle:
    case stSquare: c->Rectangle(x, y, x + w, y + h); break;
    case stRoundRect:
    case stRoundSquare: c->RoundRect(x, y, x + w, y + h, std::min(w, h) / 4, std::min(w, h) / 4); break;
    case stEllipse:
    case stCircle: c->Ellipse(x, y, x + w, y + h); break;
  }
}

// ---- TImage ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TImage) {
  stdctrls_detail::PublishAlign(p);
  p.Bool("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize, false);
  p.Bool("Center", &TImage::Center, &TImage::SetCenter, false);
  p.Int("DragCursor", &TImage::DragCursor, &TImage::SetDragCursor, crDrag);
  p.Enum("DragMode", &TImage::DragMode, &TImage::SetDragMode, dmManual);
  p.Bool("Enabled", &TImage::Enabled, &TImage::SetEnabled, true);
  p.Bool("ParentShowHint", &TImage::ParentShowHint, &TImage::SetParentShowHint, true);
  p.Picture("Picture", &TImage::Picture);
  p.Component("PopupMenu", &TImage::PopupMenu, &TImage::SetPopupMenu);
  p.Bool("ShowHint", &TImage::ShowHint, &TImage::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TImage*>(o)->ParentShowHint(); });
  p.Bool("Stretch", &TImage::Stretch, &TImage::SetStretch, false);
  p.Bool("Transparent", &TImage::Transparent, &TImage::SetTransparent, false);
  p.Bool("Visible", &TImage::Visible, &TImage::SetVisible, true);
  stdctrls_detail::PublishMouseEvents(p);
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
  SetControlStyle(ControlStyle().Exclude(csSetCaption));
  FPicture->OnChange = [this](TObject*) { PictureChanged(); };
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() { FPicture->OnChange = nullptr; }

void TImage::PictureChanged() {
  // An empty picture has no size to take, so the control keeps its own.
  if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
    SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
  Invalidate();
}

void TImage::SetAutoSize(bool v) {
  FAutoSize = v;
  PictureChanged();
}

void TImage::SetCenter(bool v) {
  FCenter = v;
  Invalidate();
}

void TImage::SetStretch(bool v) {
  FStretch = v;
  Invalidate();
}

void TImage::SetTransparent(bool v) {
  FTransparent = v;
  Invalidate();
}

TRect TImage::DestRect() const {
  if (FStretch) return ClientRect();
  const int w = FPicture->Width(), h = FPicture->Height();
  // A picture larger than the control gets a negative corner and is cropped on both sides: 200
  // pixels in 105 start at (105 - 200) / 2 = -47.
  if (FCenter) return Bounds((Width() - w) / 2, (Height() - h) / 2, w, h);
  return Bounds(0, 0, w, h);
}

void TImage::Paint() {
  TGraphic* g = FPicture->Graphic();
  if (!g || g->Empty()) return;
  TCanvas* c = Canvas();
  const TRect dest = DestRect();
  auto* bitmap = dynamic_cast<TBitmap*>(g);
  // Transparency applies to unstretched bitmaps, where the colour of the bottom-left pixel is left
  // out. Other graphics and stretched bitmaps take the plain path below.
  if (FTransparent && bitmap && !FStretch) {
    c->BrushCopy(dest, bitmap, Rect(0, 0, bitmap->Width(), bitmap->Height()),
                 bitmap->Canvas()->Pixels(0, bitmap->Height() - 1));
    return;
  }
  if (FStretch)
    c->StretchDraw(dest, g);
  else
    c->Draw(dest.Left, dest.Top, g);
}

void controls_detail::RegisterExtCtrls() { RegisterClasses<TPanel, TTimer, TRadioGroup, TBevel, TShape, TImage>(); }

namespace {
// Registers at static initialisation; RegisterStdControls calls the same function again, so
// registering has to bear repeats.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterExtCtrls(), true);
}  // namespace

}  // namespace korvan
