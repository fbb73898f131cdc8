#include "classlib/controls/extctrls.h"

#include <algorithm>

#include "classlib/backend/clock.h"
#include "classlib/controls/menus.h"
#include "classlib/graphics/painters.h"

namespace korvan {

// ---- TCustomPanel ------------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomPanel) {}

KORVAN_PUBLISHED(TPanel) {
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

void TCustomPanel::Changed() {
  Realign();
  Invalidate();
}

void TCustomPanel::SetAlignment(TAlignment v) {
  if (v == FAlignment) return;
  FAlignment = v;
  Invalidate();
}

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
  if (FBorderStyle == bsSingle) Frame3D(c, r, clWindowFrame, clWindowFrame, 1);
  if (FBevelOuter != bvNone) {
    BevelColors(FBevelOuter, top, bottom);
    Frame3D(c, r, top, bottom, FBevelWidth);
  }
  Frame3D(c, r, Color(), Color(), FBorderWidth);
  if (FBevelInner != bvNone) {
    BevelColors(FBevelInner, top, bottom);
    Frame3D(c, r, top, bottom, FBevelWidth);
  }
  c->Brush()->SetColor(Color());
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(r);
  c->Brush()->SetStyle(bsClear);
  c->SetFont(Font());
  const int h = c->TextHeight("W");
  r.Top = (r.Top + r.Bottom - h) / 2;
  r.Bottom = r.Top + h;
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
  FWindowHandle = AllocateHWnd([this](TMessage& m) {
    if (m.Msg == WM_TIMER) Timer();
  });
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

}  // namespace korvan
