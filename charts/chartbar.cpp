// The bar chart panel's layout, grid, scale and captions, and the bar's drawing and range rules.
#include "charts/chartbar.h"

#include <algorithm>
#include <cmath>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/classes.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_routines.h"

namespace korvan {

// Lays out and draws a chart panel and the bars placed on it. A full Paint of the panel stores the
// regions in fields, sizes the bitmap FDispBmp, gives the bars slots, range and border through
// ChildSetup, draws the grid and then adds scale and captions. The order matters, because DrawDisp
// and DrawScala rely on sizes stored before them. A bar turns its value into pixels measured from
// zero and, when transparent, fills only that stretch, so the panel's grid can show beside it.
// FPainted in both classes holds back direct redraws by the setters until a first Paint has set
// the geometry.
void RegisterChartBar() { RegisterClasses<TChartBase, TChartBar>(); }

// Form files create the classes by their names.
[[maybe_unused]] const bool kChartBarRegistered = (RegisterChartBar(), true);

KORVAN_PUBLISHED(TChartBase) {
  p.Enum("Align", &TChartBase::Align, &TChartBase::SetAlign, alNone);
  p.Enum("BevelInner", &TChartBase::BevelInner, &TChartBase::SetBevelInner, bvNone);
  p.Enum("BevelOuter", &TChartBase::BevelOuter, &TChartBase::SetBevelOuter, bvRaised);
  p.Int("BevelWidth", &TChartBase::BevelWidth, &TChartBase::SetBevelWidth, 1);
  p.Int("BorderWidth", &TChartBase::BorderWidth, &TChartBase::SetBorderWidth, 0);
  p.Enum("BorderStyle", &TChartBase::BorderStyle, &TChartBase::SetBorderStyle, bsNone);
  p.Bool("Enabled", &TChartBase::Enabled, &TChartBase::SetEnabled, true);
  p.Color("Color", &TChartBase::Color, &TChartBase::SetColor, clBtnFace);
  p.Bool("Visible", &TChartBase::Visible, &TChartBase::SetVisible, true);
  p.Bool("ShowHint", &TChartBase::ShowHint, &TChartBase::SetShowHint);
  p.ShortString("NameHead", &TChartBase::NameHead, &TChartBase::SetNameHead, kCaptionMaxLength,
                "ChartBase");
  p.Enum("DisplayTyp", &TChartBase::DisplayTyp, &TChartBase::SetDisplayTyp, tdispType::complete);
  p.Color("ColHead", &TChartBase::ColHead, &TChartBase::SetColHead, clBlack);
  p.Color("ColTxtHead", &TChartBase::ColTxtHead, &TChartBase::SetColTxtHead, clLime);
  p.Enum("BarOrient", &TChartBase::BarOrient, &TChartBase::SetBarOrient, orVertical);
  p.Float("BarValueMin", &TChartBase::BarValueMin, &TChartBase::SetBarValueMin, 0.0);
  p.Float("BarValueMax", &TChartBase::BarValueMax, &TChartBase::SetBarValueMax, 100.0);
  p.Enum("BarBorder", &TChartBase::BarBorder, &TChartBase::SetBarBorder, tbNone);
  p.String("UnitName", &TChartBase::UnitName, &TChartBase::SetUnitName, std::string("Test"));
  p.Color("UnitCol", &TChartBase::UnitCol, &TChartBase::SetUnitCol, clBlue);
  p.Int("ScalaPart", &TChartBase::ScalaPart, &TChartBase::SetScalaPart, 10);
  p.Color("ColGrid", &TChartBase::ColGrid, &TChartBase::SetColGrid, clGray);
  p.Color("ColDisplay", &TChartBase::ColDisplay, &TChartBase::SetColDisplay, clBtnFace);
  p.Event("onClick", &TChartBase::OnClick);
  p.Event("OnMouseDown", &TChartBase::OnMouseDown);
  p.Event("OnMouseMove", &TChartBase::OnMouseMove);
  p.Event("OnMouseUp", &TChartBase::OnMouseUp);
}

KORVAN_PUBLISHED(TChartBar) {
  p.Bool("Visible", &TChartBar::Visible, &TChartBar::SetVisible, true);
  p.Color("ColCapt", &TChartBar::ColCapt, &TChartBar::SetColCapt, clBlack);
  p.String("Caption", &TChartBar::Caption, &TChartBar::SetCaption, std::string());
  p.Float("ValueMin", &TChartBar::ValueMin, &TChartBar::SetValueMin, 0.0);
  p.Float("ValueMax", &TChartBar::ValueMax, &TChartBar::SetValueMax, 10.0);
  p.Float("Value", &TChartBar::Value, &TChartBar::SetValue, 0.0);
  p.Color("ColBarPos", &TChartBar::ColBarPos, &TChartBar::SetColBarPos, clGreen);
  p.Color("ColBarNeg", &TChartBar::ColBarNeg, &TChartBar::SetColBarNeg, clRed);
  p.Color("ColBack", &TChartBar::ColBack, &TChartBar::SetColBack, clBlue);
  p.Color("ColBorder", &TChartBar::ColBorder, &TChartBar::SetColBorder, clBlack);
  p.Enum("Border", &TChartBar::Border, &TChartBar::SetBorder, tbNone);
  p.Bool("Transparent", &TChartBar::Transparent, &TChartBar::SetTransparent, false);
  p.Enum("Orientation", &TChartBar::Orientation, &TChartBar::SetOrientation, orVertical);
  p.Event("onClick", &TChartBar::OnClick);
  p.Event("OnMouseDown", &TChartBar::OnMouseDown);
  p.Event("OnMouseMove", &TChartBar::OnMouseMove);
  p.Event("OnMouseUp", &TChartBar::OnMouseUp);
}

// ---- the panel ------------------------------------------------------------------------------------

TChartBase::TChartBase(TComponent* AOwner)
    : TCustomPanel(AOwner), FDispBmp(std::make_unique<TBitmap>()), FNameHead("ChartBase") {
  Font()->OnChange = [this](TObject* Sender) { StyleChanged(Sender); };
  SetBounds(Left(), Top(), 400, 200);
}

TChartBase::~TChartBase() = default;

void TChartBase::SetNameHead(const string32& Value) {
  FNameHead = Value;
  // Only the head is drawn again, at once and without a repaint of the panel; before the first
  // Paint DrawTextHead returns and the new text waits for it.
  DrawTextHead();
}

void TChartBase::SetColHead(TColor Value) {
  FColHead = Value;
  DrawTextHead();
}

void TChartBase::SetColTxtHead(TColor Value) {
  FColTxtHead = Value;
  DrawTextHead();
}

// At least one part must remain, because the grid and the scale divide by FScalaPart.
void TChartBase::SetScalaPart(int Value) { SetAndInvalidate(FScalaPart, std::clamp(Value, 1, 20)); }

int TChartBase::BarCount() const {
  int n = 0;
  for (int i = 0; i < ControlCount(); ++i) n += dynamic_cast<TChartBar*>(Controls(i)) != nullptr;
  return n;
}

// k counts bars, not controls: with a label followed by two bars, Bar(1) is the third control. A
// negative or too large Index matches nothing and ends in the exception, whose range reads 0..-1
// when there are no bars.
TChartBar* TChartBase::Bar(int Index) const {
  for (int i = 0, k = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TChartBar*>(Controls(i)); b && k++ == Index) return b;
  throw EListError("Bar index out of bounds (" + IntToStr(Index) + "), range 0.." +
                   IntToStr(BarCount() - 1));
}

void TChartBase::DrawTextHead() {
  if (!FPainted || (FDisplayTyp != tdispType::complete && FDisplayTyp != tdispType::dispTop)) return;
  DrawGraphCaption(Canvas(), FCaptBox, FNameHead.str(), FColHead, FColTxtHead);
}

void TChartBase::Paint() {
  TCustomPanel::Paint();
  TCanvas* c = Canvas();
  const TRect clip = c->ClipRect();
  auto in = [this](int x, int y) {
    return x >= FDispRect.Left && x <= FDispRect.Right && y >= FDispRect.Top && y <= FDispRect.Bottom;
  };
  // When two opposite corners of the clip lie in the plot of the last layout, the whole clip does,
  // and the grid bitmap is all that needs drawing. Before the first Paint there is no layout to
  // compare with.
  if (FPainted && in(clip.Left, clip.Top) && in(clip.Right, clip.Bottom)) {
    DrawDisp();
    return;
  }
  // This must precede DrawTextHead further down, which draws nothing while the flag is false.
  FPainted = true;
  TRect w{0, 0, Width(), Height() - 3};
  if (BorderStyle() == bsSingle) InflateRect(w, -1, -1);
  InflateRect(w, -BevelWidth(), -BevelWidth());
  InflateRect(w, -BorderWidth(), -BorderWidth());
  FWorkRect = w;
  const int s = GraphScaleSize(Height());
  const int b = GraphStripSize(Height());
  LayoutGraphRegions(w, FDisplayTyp, s * 15 / 10, b, FScaleRect, FHeadRect, FDispRect, FStripRect);
  c->SetFont(Font());
  DrawSunkenLines(c, FDispRect);
  InflateRect(FScaleRect, -1, -1);
  FDispRect.Left += 1;
  FDispRect.Top += 1;
  const int g = s * 4 / 20;
  // These fields are taken before the plot is narrowed by a pixel on each side below, so the ticks
  // of the vertical scale end just left of the bitmap.
  FTickStartX = FDispRect.Left - g;
  FTickEndX = FDispRect.Left;
  FAxisY = FDispRect.Bottom;
  FTickEndY = FDispRect.Bottom + g;
  if (FDisplayTyp == tdispType::complete || FDisplayTyp == tdispType::dispTop) {
    FCaptBox = DrawGraphHead(c, FHeadRect);
    DrawTextHead();
  }
  InflateRect(FDispRect, -1, -1);
  FDispWidth = std::max(FDispRect.Width(), 1);
  FDispHeight = std::max(FDispRect.Height(), 1);
  FDispBmp->SetSize(FDispWidth, FDispHeight);
  FLabelOrg = FBarValueMin;
  FLabelRange = FBarValueMax - FBarValueMin;
  ChildSetup();
  DrawDisp();
  DrawScala();
}

void TChartBase::ChildSetup() {
  const int n = BarCount();
  if (n == 0) return;
  const int L = FDispRect.Left, T = FDispRect.Top, R = FDispRect.Right, B = FDispRect.Bottom;
  for (int i = 0; i < n; ++i) {
    TChartBar* bar = Bar(i);
    bar->SetOrientation(FBarOrient);
    if (FBarOrient == orHorizontal) {
      const int top = T + (B - T) * i / n;
      bar->SetBounds(L, top, R - L, (B - T) * (i + 1) / n + T - top);
    } else {
      // Each edge is computed from the full width, so rounding does not add up and neighbours meet
      // without a gap: 100 pixels for three bars give edges 0, 33, 66 and 100, with widths 33, 33
      // and 34.
      const int left = L + (R - L) * i / n;
      bar->SetBounds(left, T, (R - L) * (i + 1) / n + L - left, B - T);
    }
    // SetRange also pulls the bar's value into the panel's range and keeps it there: 250 on a
    // panel of 0 to 100 becomes 100.
    bar->SetRange(FBarValueMin, FBarValueMax);
    bar->SetBorder(FBarBorder);
    bar->SetTransparent(true);
  }
}

void TChartBase::DrawDisp() {
  TCanvas* c = FDispBmp->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColDisplay);
  c->FillRect({0, 0, FDispWidth, FDispHeight});
  c->Pen()->SetStyle(psDot);
  c->Pen()->SetWidth(1);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetColor(FColGrid);
  for (int k = 1; k < FScalaPart; ++k) {
    if (FBarOrient == orHorizontal) {
      const int x = FDispWidth * k / FScalaPart;
      c->MoveTo(x, 0);
      c->LineTo(x, FDispHeight);
    } else {
      const int y = FDispHeight * k / FScalaPart;
      c->MoveTo(0, y);
      c->LineTo(FDispWidth, y);
    }
  }
  c->Pen()->SetStyle(psSolid);
  Canvas()->Draw(FDispRect.Left, FDispRect.Top, FDispBmp.get());
}

void TChartBase::DrawTransp(const TRect& R) {
  TRect src = R;
  // R is in panel coordinates while the bitmap starts at its own 0, 0: with the plot's left edge
  // at 40, R.Left = 60 reads from column 20.
  OffsetRect(src, -FDispRect.Left, -FDispRect.Top);
  Canvas()->CopyRect(R, FDispBmp->Canvas(), src);
}

std::string ChartLabelText(double v, double step) {
  // Rounding in q * step + FLabelOrg can leave a tiny remainder where zero is meant, and this
  // keeps it from printing with a minus sign. A true 0.005 becomes 0 too.
  if (std::abs(v) < 0.01) v = 0;
  const int dec = CheckDecimal(step);
  std::string t = FloatToStrF(v, ffFixed, 3, dec);
  // Surplus zeros go, but one digit stays behind the point: 2.50 becomes 2.5 and 2.00 becomes 2.0.
  // With fewer decimals nothing is cut, so 100 keeps its zeros.
  if (dec >= 2)
    while (t.size() > 1 && t.back() == '0' && t[t.size() - 2] != '.') t.pop_back();
  return t;
}

void TChartBase::DrawScala() {
  TCanvas* c = Canvas();
  c->SetFont(Font());
  const double step = (FBarValueMax - FBarValueMin) / FScalaPart;
  const bool head = FDisplayTyp == tdispType::complete || FDisplayTyp == tdispType::dispTop;
  // The style is put back afterwards but the font colour and brush are not, so the code after each
  // call sets them again before drawing labels. x is the right edge of the text when rightAligned
  // is true.
  auto unitText = [&](int x, int y, bool rightAligned) {
    TFontStyles st = c->Font()->Style();
    c->Font()->SetStyle(TFontStyles(st).Include(fsBold));
    c->Font()->SetColor(FUnitCol);
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->TextOut(rightAligned ? x - c->TextWidth(FUnitName) : x, y, FUnitName);
    c->Font()->SetStyle(st);
  };
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
  if (FBarOrient == orVertical) {
    if (head) unitText(FTickStartX - 2, FWorkRect.Top + 2, true);
    if (FDisplayTyp != tdispType::dispOnly) {
      c->Font()->SetColor(clBlack);
      c->Brush()->SetStyle(bsClear);
      const int h = c->TextHeight(FUnitName) / 2;
      for (int q = 0; q <= FScalaPart; ++q) {
        // The scale counts up from the bottom, and the 1 taken off puts the lowest tick on the
        // last row inside the plot. With Bottom = 200, a height of 180 and 10 parts, q = 5 lands
        // at 200 - 90 - 1 = 109.
        const int y = FDispRect.Bottom - FDispHeight * q / FScalaPart - 1;
        c->MoveTo(FTickStartX, y);
        c->LineTo(FTickEndX, y);
        const std::string t = ChartLabelText(q * step + FLabelOrg, step);
        // A label normally sits centred on its tick. In the display types without a strip below,
        // the lowest label moves up by half its height, and in those without a head the topmost
        // moves down likewise, so both stay beside the plot.
        int top = y - h;
        if (q == 0 && (FDisplayTyp == tdispType::dispTop || FDisplayTyp == tdispType::dispCenter))
          top = y - 2 * h;
        if (q == FScalaPart &&
            (FDisplayTyp == tdispType::dispCenter || FDisplayTyp == tdispType::dispBottom))
          top = y;
        c->TextOut(FTickStartX - 2 - c->TextWidth(t), top, t);
      }
    }
  } else if (FDisplayTyp == tdispType::complete || FDisplayTyp == tdispType::dispBottom) {
    unitText(FStripRect.Right - c->TextWidth(FUnitName),
             FStripRect.Bottom - c->TextHeight(FUnitName), false);
    c->Font()->SetColor(clBlack);
    c->Brush()->SetStyle(bsClear);
    for (int q = 0; q <= FScalaPart; ++q) {
      const int x = FDispWidth * q / FScalaPart + FDispRect.Left;
      c->MoveTo(x, FTickEndY);
      c->LineTo(x, FDispRect.Bottom);
      const std::string t = ChartLabelText(q * step + FLabelOrg, step);
      const int tw = c->TextWidth(t);
      c->TextOut(q == FScalaPart ? FDispRect.Right + 4 - tw : x - tw / 2, FTickEndY - 2, t);
    }
  }
  c->SetFont(Font());
  const int n = BarCount();
  const bool vertical = FBarOrient == orVertical;
  // Captions go where the value scale is not: in the strip below vertical bars, and in the scale
  // column left of horizontal ones.
  const bool captions =
      n > 0 && (vertical ? FDisplayTyp == tdispType::complete || FDisplayTyp == tdispType::dispBottom
                         : FDisplayTyp != tdispType::dispOnly);
  if (captions) {
    c->Brush()->SetStyle(bsClear);
    for (int i = 0; i < n; ++i) {
      TChartBar* bar = Bar(i);
      TRect r = vertical ? TRect{FDispRect.Left + FDispWidth * i / n, FTickEndY,
                                 FDispRect.Left + (i + 1) * FDispWidth / n, FStripRect.Bottom}
                         : TRect{FScaleRect.Left, FDispRect.Top + FDispHeight * i / n, FTickStartX,
                                 FDispRect.Top + (i + 1) * FDispHeight / n};
      c->Font()->SetColor(bar->ColCapt());
      const bool wide = c->TextWidth(bar->Caption()) > r.Width();
      DrawText(c, bar->Caption(), r,
               wide ? DT_CENTER | DT_VCENTER | DT_WORDBREAK : DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
  }
  if (n > 0) {
    c->Pen()->SetColor(clBlack);
    if (vertical && (FDisplayTyp == tdispType::complete || FDisplayTyp == tdispType::dispBottom)) {
      for (int q = 0; q <= n; ++q) {
        const int x = FDispWidth * q / n + FDispRect.Left;
        c->MoveTo(x, FTickEndY);
        c->LineTo(x, FDispRect.Bottom);
      }
    } else if (!vertical && FDisplayTyp != tdispType::dispOnly) {
      for (int q = 0; q <= n; ++q) {
        const int y = FDispHeight * q / n + FDispRect.Top;
        c->MoveTo(FTickStartX, y);
        c->LineTo(FTickEndX, y);
      }
    }
  }
}

// ---- the bar ---------------------------------------------------------------------------------------

TChartBar::TChartBar(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetBounds(Left(), Top(), 20, 100);
}

TChartBar::~TChartBar() {
  if (TChartBase* p = ChartParent()) p->RemoveChild();
}

TChartBase* TChartBar::ChartParent() const { return dynamic_cast<TChartBase*>(Parent()); }

void TChartBar::Loaded() {
  TGraphicControl::Loaded();
  // While a form is read the setters store values unchecked, as the order of the properties is
  // open; this call then settles range and value together. Checked at once, a minimum of 50
  // arriving while the maximum is still 10 would turn into 9.
  SetRange(FValueMin, FValueMax);
}

void TChartBar::SetColCapt(TColor Value) {
  if (Value == FColCapt) return;
  FColCapt = Value;
  // The panel draws the caption, so the panel is repainted and not the bar.
  if (TChartBase* p = ChartParent()) p->Invalidate();
}

void TChartBar::SetCaption(const std::string& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  if (TChartBase* p = ChartParent()) p->Invalidate();
}

void TChartBar::SetValueMin(double Value) {
  if (ComponentState().Contains(csReading)) {
    FValueMin = Value;
    return;
  }
  // A minimum at or above the maximum is set one below it, which keeps the range open: with a
  // maximum of 10, a minimum of 12 becomes 9.
  if (Value >= FValueMax) Value = FValueMax - 1;
  if (Value == FValueMin) return;
  FValueMin = Value;
  FValue = std::max(FValue, FValueMin);
  Invalidate();
}

void TChartBar::SetValueMax(double Value) {
  if (ComponentState().Contains(csReading)) {
    FValueMax = Value;
    return;
  }
  if (Value <= FValueMin) Value = FValueMin + 1;
  if (Value == FValueMax) return;
  FValueMax = Value;
  FValue = std::min(FValue, FValueMax);
  Invalidate();
}

void TChartBar::SetRange(double Min, double Max) {
  // The negated test also catches a Max that is not a number. Min = 5 and Max = 5 give 5 to 6, and
  // std::clamp below needs the two in order.
  if (!(Max > Min)) Max = Min + 1;
  const double v = std::clamp(FValue, Min, Max);
  if (Min == FValueMin && Max == FValueMax && v == FValue) return;
  FValueMin = Min;
  FValueMax = Max;
  FValue = v;
  Invalidate();
}

void TChartBar::SetValue(double Value) {
  if (ComponentState().Contains(csReading)) {
    FValue = Value;
    return;
  }
  Value = std::clamp(Value, FValueMin, FValueMax);
  if (Value == FValue) return;
  FValue = Value;
  // A transparent bar lets its parent restore the background beside it.
  if (FTransparent)
    Invalidate();
  else
    DrawValue();
}

void TChartBar::SetOrientation(TOrientation Value) {
  if (Value == FOrientation) return;
  FOrientation = Value;
  if (FPainted) Invalidate();
}

// A bar on a chart panel takes its shape from the panel's slots; elsewhere its shape decides
// its orientation and its thickness is held within 12..100.
void TChartBar::BoundsChanged(bool Resized, TSize OldClient) {
  TGraphicControl::BoundsChanged(Resized, OldClient);
  if (!Resized || FInSize || ChartParent()) return;
  FInSize = true;
  // A square counts as horizontal. A bar of 150 by 200 is vertical and becomes 100 wide.
  const bool horizontal = Width() >= Height();
  if (horizontal)
    SetBounds(Left(), Top(), Width(), std::clamp(Height(), 12, 100));
  else
    SetBounds(Left(), Top(), std::clamp(Width(), 12, 100), Height());
  FInSize = false;
  SetOrientation(horizontal ? orHorizontal : orVertical);
}

void TChartBar::Paint() {
  // DrawValue scales with these copies, so a direct call from SetValue uses the range of the last
  // Paint; the range setters invalidate to renew them.
  FScaleMin = FValueMin;
  FScaleMax = FValueMax;
  FScaleRange = FValueMax - FValueMin;
  if (!FPainted) FLastEnd = -1;
  FPainted = true;
  DrawValue();
}

// X runs right from FScaleMin and Y runs down from FScaleMax, as pixel rows grow downwards. For a
// range of -50 to 50 and a height of 200, B = 25 gives row 50 and B = 0 gives row 100.
void TChartBar::ScalePnt(double A, double B, int& PX, int& PY) const {
  const double range = FScaleRange > 0 ? FScaleRange : 1;
  PX = static_cast<int>(std::nearbyint(std::abs(A - FScaleMin) * Width() / range));
  PY = static_cast<int>(std::nearbyint(std::abs(B - FScaleMax) * Height() / range));
}

void TChartBar::DrawValue() {
  if (!FPainted) return;
  ++FDrawCount;
  TCanvas* c = Canvas();
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetColor(FColBorder);
  c->Pen()->SetWidth(1);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColBorder);
  TRect f{0, 0, Width(), Height()};
  if (FBorder == tbSceletal) {
    c->FrameRect(f);
    InflateRect(f, -1, -1);
  }
  TRect bar = f, before = f, after = f;
  int px, py;
  if (FOrientation == orVertical) {
    ScalePnt(0, FValue, px, py);
    const int yv = std::clamp(py, f.Top, f.Bottom);
    // The bar spans from the value to zero, not to the lower end of the range, and both ends are
    // held within the frame.
    ScalePnt(0, 0, px, py);
    const int y0 = std::clamp(py, f.Top, f.Bottom);
    bar.Top = std::min(yv, y0);
    bar.Bottom = std::max(yv, y0);
    // An empty bar is widened to one pixel so that a value of zero still shows as a line; at the
    // top edge it grows downwards instead.
    if (bar.Top == bar.Bottom) {
      if (bar.Top > f.Top) --bar.Top;
      else ++bar.Bottom;
    }
    FLastEnd = yv;
    // These are the strips above and below the bar. With the bar from 50 to 100 in a height of
    // 200, they cover 0 to 50 and 100 to 200.
    before.Bottom = bar.Top;
    after.Top = bar.Bottom;
  } else {
    ScalePnt(FValue, 0, px, py);
    const int xv = std::clamp(px, f.Left, f.Right);
    ScalePnt(0, 0, px, py);
    const int x0 = std::clamp(px, f.Left, f.Right);
    bar.Left = std::min(xv, x0);
    bar.Right = std::max(xv, x0);
    if (bar.Left == bar.Right) {
      if (bar.Left > f.Left) --bar.Left;
      else ++bar.Right;
    }
    FLastEnd = xv;
    before.Right = bar.Left;
    after.Left = bar.Right;
  }
  c->Brush()->SetColor(FValue < 0 ? FColBarNeg : FColBarPos);
  if (FBorder == tbBar)
    c->Rectangle(bar);
  else
    c->FillRect(bar);
  // A transparent bar skips both strips, which is why SetValue has to invalidate it: the end of a
  // longer bar drawn before would otherwise stay visible.
  if (!FTransparent) {
    c->Brush()->SetColor(FColBack);
    if (before.Width() > 0 && before.Height() > 0) c->FillRect(before);
    if (after.Width() > 0 && after.Height() > 0) c->FillRect(after);
  }
}

}  // namespace korvan
