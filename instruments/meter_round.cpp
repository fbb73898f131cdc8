// Pieces every pointer meter of the unit shares, whatever its value model: the crossing rule,
// the dial mapping, turned pointers, the imprint font and the round dial's window and face.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/rtl/sysutils.h"
#include "foundation/korvan.h"
#include "instruments/instrund_p.h"

namespace korvan::meter_detail {

namespace {

// Pixels around a pointer's corners that its fill and outline may touch.
constexpr int kPolyMargin = 2;
// A negative height asks for the character height, without the font's internal leading.
constexpr int kImprintHeight = -9;
// Dial units from the centre to the edge along the shorter side.
constexpr int kRoundHalfSide = 1000;

int Nearest(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

// Both comparisons are strict: for a bound of 10, going from 9 to 11 gives +1 and from 11 to 9
// gives -1, while a step that starts or ends on 10 gives 0.
int Crossing(double Old, double New, double Bound) {
  if (Old < Bound && Bound < New) return +1;
  if (New < Bound && Bound < Old) return -1;
  return 0;
}

// Absolute offsets let y grow upwards. With origin {-1000, 1000}, extent 2000 and a 200 pixel
// dial, the point (0, 500) maps to x 100 and y 500 * 200 / 2000 = 50, above the centre. Both
// window extents must be non-zero.
TPoint TDialMap::operator()(int x, int y) const {
  const int dx = Absolute ? std::abs(x - WinOrg.x) : x - WinOrg.x;
  const int dy = Absolute ? std::abs(y - WinOrg.y) : y - WinOrg.y;
  return {dx * DialExt.x / WinExt.x + DialOrg.x, dy * DialExt.y / WinExt.y + DialOrg.y};
}

TPointerPoly Turned(const TPointerPoly& Base, double Angle, const TPoint& Centre) {
  TPointerPoly r;
  for (int i = 0; i < 3; ++i) RotatePnt(Angle, Centre, Base[i], r[i]);
  return r;
}

// The rectangle is half open, hence the extra pixel on the right and bottom after the margin.
TRect PolyBounds(const TPointerPoly& P) {
  TRect r{P[0].x, P[0].y, P[0].x, P[0].y};
  for (const TPoint& p : P) {
    r.Left = std::min(r.Left, p.x);
    r.Top = std::min(r.Top, p.y);
    r.Right = std::max(r.Right, p.x);
    r.Bottom = std::max(r.Bottom, p.y);
  }
  InflateRect(r, kPolyMargin, kPolyMargin);
  ++r.Right;
  ++r.Bottom;
  return r;
}

void SelectImprintFont(TCanvas* C) {
  C->Brush()->SetStyle(bsClear);
  C->Font()->SetColor(clGray);
  C->Font()->SetHeight(kImprintHeight);
  C->Font()->SetStyle({});
  C->Font()->SetName("Arial");
}

// Narrows the caller's Inner by Step, then fits a window in which both axes have about the same
// scale. The return before the end leaves a dial without a usable window.
TRoundDial PlaceRoundDial(TRect& Inner, int Width, int Height, int Step) {
  InflateRect(Inner, -Step, -Step);
  TRoundDial d;
  TDialMap& m = d.Map;
  m.Absolute = true;
  m.DialOrg = {Inner.Left, Inner.Top};
  m.DialExt = {Inner.Right - Inner.Left, Inner.Bottom - Inner.Top};
  const double DX = m.DialExt.x, DY = m.DialExt.y;
  if (DX <= 0 || DY <= 0) return d;
  // The shorter side spans 2000 units and the longer one gets its share: 200 x 300 pixels give
  // WinOrg {-1000, 1500}, WinExt {2000, 3000} and a Quarter of 50.
  if (Height > Width) {
    m.WinOrg = {-kRoundHalfSide, Nearest(DY * kRoundHalfSide / DX)};
    m.WinExt = {2 * kRoundHalfSide, 2 * m.WinOrg.y};
    d.Quarter = m.DialExt.x / 4;
  } else {
    m.WinOrg = {-Nearest(DX * kRoundHalfSide / DY), kRoundHalfSide};
    m.WinExt = {std::abs(2 * m.WinOrg.x), 2 * kRoundHalfSide};
    d.Quarter = m.DialExt.y / 4;
  }
  // TDialMap divides by both extents, so a zero must not pass as usable.
  d.Ok = m.WinExt.x != 0 && m.WinExt.y != 0;
  return d;
}

void DrawRoundFace(TCanvas* C, TShapeTypeT Shape, const TRoundDial& D, bool BordLeft,
                   bool BordTop, bool BordRight, bool BordBottom) {
  const TDialMap& m = D.Map;
  const int q = D.Quarter;
  TRect face{m.DialOrg.x, m.DialOrg.y, m.DialOrg.x + m.DialExt.x, m.DialOrg.y + m.DialExt.y};
  // A side without a border moves out by a quarter of the dial, which takes its line and round
  // corners out of view.
  if (!BordLeft) face.Left -= q;
  if (!BordTop) face.Top -= q;
  if (!BordRight) face.Right += q;
  if (!BordBottom) face.Bottom += q;
  const TPoint a = m(-kRoundHalfSide, kRoundHalfSide), b = m(kRoundHalfSide, -kRoundHalfSide);
  const TRect square{a.x, a.y, b.x, b.y};
  const int corner = q / 2;
  switch (Shape) {
    case sstRectangle: C->Rectangle(face); break;
    case sstSquare: C->Rectangle(square); break;
    case sstRoundRect: C->RoundRect(face.Left, face.Top, face.Right, face.Bottom, corner, corner); break;
    case sstRoundSquare:
      C->RoundRect(square.Left, square.Top, square.Right, square.Bottom, corner, corner);
      break;
    case sstCircle: C->Ellipse(square); break;
  }
}

void TKeptDial::Keep(TBitmap& Back, const TRect& Inner, TSize Size) {
  FBack.Assign(Back);
  FSize = Size;
  // Scale labels are part of the kept picture, so a changed separator makes it stale; Matches
  // checks this.
  FDecimalSeparator = FormatSettings().DecimalSeparator;
  FInner = Inner;
  TCanvas* c = Back.Canvas();
  FPen.Assign(*c->Pen());
  FBrush.Assign(*c->Brush());
  FFont.Assign(*c->Font());
}

bool TKeptDial::Matches(const TBitmap& Back, TSize Size) const {
  return FSize == Size && FDecimalSeparator == FormatSettings().DecimalSeparator &&
         Back.Width() == Size.cx && Back.Height() == Size.cy;
}

// Call it after Matches has agreed: the copy assumes that Back still has the kept size. Tools and
// inner rectangle return too, so later drawing finds what a fresh dial would leave.
void TKeptDial::Restore(TBitmap& Back, TRect& Inner) {
  TCanvas* c = Back.Canvas();
  const TRect all = Rect(0, 0, FSize.cx, FSize.cy);
  c->CopyRect(all, FBack.Canvas(), all);
  c->Pen()->Assign(FPen);
  c->Brush()->Assign(FBrush);
  c->Font()->Assign(FFont);
  Inner = FInner;
}

}  // namespace korvan::meter_detail
