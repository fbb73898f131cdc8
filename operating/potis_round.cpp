// What the round controls share: logical units, mouse angles, scale labels and the painters
// of the knob, the imprint, the preset button and the caption box.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "operating/potis.h"

namespace korvan {

namespace {
constexpr int kShrinkDivisor = 40;
constexpr int kMaxLabelChars = 10;
constexpr TColor kImprintColor = static_cast<TColor>(0x808080);
constexpr int kImprintHeight = -9;
constexpr int kPresetFaceInset = 2;
}  // namespace

void TRoundMap::Setup(const TRect& Inner, int ControlWidth, int ControlHeight) {
  const int shrink = std::min(ControlWidth, ControlHeight) / kShrinkDivisor;
  FArea = Inner;
  InflateRect(FArea, -shrink, -shrink);
  const int w = FArea.Width(), h = FArea.Height();
  // A control too small for any area still gets a window, so no map divides by zero.
  auto ratio = [](int a, int b) {
    if (a <= 0 || b <= 0) return kUnits;
    return std::max(1, static_cast<int>(Round(static_cast<double>(a) * kUnits / b)));
  };
  if (ControlHeight > ControlWidth) {
    const int r = ratio(h, w);
    FX0 = -kUnits;
    FXS = 2 * kUnits;
    FY0 = r;
    FYS = 2 * r;
  } else {
    const int r = ratio(w, h);
    FY0 = kUnits;
    FYS = 2 * kUnits;
    FX0 = -r;
    FXS = 2 * r;
  }
}

TPoint TRoundMap::Map(int X, int Y) const {
  const std::int64_t w = FArea.Width(), h = FArea.Height();
  const std::int64_t dx = std::llabs(static_cast<std::int64_t>(X) - FX0);
  const std::int64_t dy = std::llabs(static_cast<std::int64_t>(FY0) - Y);
  return {FArea.Left + static_cast<int>(dx * w / FXS), FArea.Top + static_cast<int>(dy * h / FYS)};
}

double MouseAngle(const TPoint& Centre, int X, int Y) {
  return ATan(static_cast<double>(Y) - Centre.y, static_cast<double>(Centre.x) - X);
}

double ClampedScaleAngle(double Theta) {
  return std::max(kScaleStartTheta, std::min(kScaleStartTheta + kScaleSweep, Theta)) -
         kScaleStartTheta;
}

int ScaleDecimals(double Span) {
  if (Span < 3) return 2;
  if (Span <= 10) return 1;
  return 0;
}

std::string ScaleLabel(double V, int Decimals) {
  if (V == 0) return "0";
  std::string s = Copy(FloatToStrF(V, ffFixed, 4, Decimals), 1, kMaxLabelChars);
  if (Decimals == 2 && !s.empty() && s.back() == '0') s.pop_back();
  return s;
}

void DrawImprint(TCanvas* Canvas, const TRect& Inner) {
  Canvas->Brush()->SetStyle(bsClear);
  TFont* f = Canvas->Font();
  f->SetColor(kImprintColor);
  f->SetHeight(kImprintHeight);
  f->SetStyle({});
  f->SetName("Arial");
  const std::string tag = ZvorStr.str();
  Canvas->TextOut(Inner.Right - Canvas->TextWidth(tag) - 1, Inner.Bottom + kImprintHeight, tag);
}

TRect PresetButtonRect(const TRect& Inner) {
  TRect r;
  r.Left = Inner.Left;
  r.Right = r.Left + std::max(Inner.Width() / 6, 12);
  r.Bottom = Inner.Bottom;
  r.Top = r.Bottom - std::max(Inner.Height() / 10, 11);
  return r;
}

void DrawPresetButton(TCanvas* Canvas, const TRect& R, TColor ColPreset, bool Down) {
  Canvas->Brush()->SetColor(clRed);
  TPen* pen = Canvas->Pen();
  pen->SetStyle(psSolid);
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  TRect face = DrawButtonFace(Canvas, R, 1, bsNew, false, Down, false);
  pen->SetColor(clBlack);
  Canvas->Brush()->SetColor(ColPreset);
  InflateRect(face, -kPresetFaceInset, -kPresetFaceInset);
  Canvas->Rectangle(face);
}

void DrawKnob(TCanvas* Canvas, const TRoundMap& Map, TColor ColLight, TColor ColButton,
              TColor ColShade) {
  TPen* pen = Canvas->Pen();
  pen->SetStyle(psClear);
  pen->SetColor(kImprintColor);
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  const TPoint a = Map.Map(-600, 600), b = Map.Map(600, -600);
  const int x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  TBrush* brush = Canvas->Brush();
  brush->SetColor(ColLight);
  Canvas->Pie(x1, y1, x2, y2, x2, y1, x1, y2);
  brush->SetColor(ColButton);
  Canvas->Pie(x1, y1, x2, y2, x1, y2, x2, y1);
  const int d = Map.Map(500, 0).x - Map.Map(0, 0).x;
  brush->SetColor(ColShade);
  Canvas->Pie(x1, y1, x2, y2, x1, y2 + d, x2 + d, y1);
  pen->SetStyle(psSolid);
  brush->SetColor(ColButton);
  const TPoint c = Map.Map(-400, 400), e = Map.Map(400, -400);
  Canvas->Ellipse(c.x, c.y, e.x, e.y);
}

void DrawCaptionText(TCanvas* Canvas, const TRect& R, const std::string& Text, const TFont* Font,
                     TColor ColBack, TColor ColText) {
  Canvas->SetFont(Font);
  FontAutoSize(Canvas, R, Text);
  Canvas->Brush()->SetColor(ColBack);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Pen()->SetStyle(psClear);
  Canvas->Pen()->SetWidth(1);
  Canvas->Font()->SetColor(ColText);
  Canvas->FillRect(R);
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->TextRect(R, R.Left + (R.Width() - Canvas->TextWidth(Text)) / 2, R.Top - 2, Text);
}

}  // namespace korvan
