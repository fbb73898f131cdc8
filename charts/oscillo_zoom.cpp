// TOscillo: the full and zoom views, the mouse zoom band, the zoom frame, the pointer and
// marker cross-hairs and the mouse.
#include <algorithm>
#include <cmath>

#include "charts/graphmouse.h"
#include "charts/oscillo.h"

namespace korvan {

namespace {
constexpr TColor kBandColor = clWhite;
constexpr int kCrossWidth = 1;
// A band narrower than this share of a division, or lower than this share of NormYsize, is
// taken for a slip of the hand.
constexpr double kMinZoomShare = 0.01;

// Draws clipped to the display; a recording's clip (the same rectangle) stays as it is.
class TDisplayClip {
 public:
  TDisplayClip(TCanvas* C, bool Clipped, const TRect& R) : FCanvas(C), FClipped(Clipped) {
    if (!FClipped) FCanvas->SetClipRect(R);
  }
  ~TDisplayClip() {
    if (!FClipped) FCanvas->SelectClipRgn(nullptr);
  }
  TDisplayClip(const TDisplayClip&) = delete;
  TDisplayClip& operator=(const TDisplayClip&) = delete;

 private:
  TCanvas* FCanvas;
  bool FClipped;
};
}  // namespace

// ---- views --------------------------------------------------------------------------------------

void TOscillo::ShowZoomWindow() {
  FTimeStart = FZoomStart;
  FTimeEnd = FZoomEnd;
  FTop = FZoomTop;
  FSpan = FZoomBottom - FZoomTop;
}

void TOscillo::SetZoomFull(bool Value) {
  if (Value == FZoomFull) return;
  FZoomFull = Value;
  if (Value) {
    double d = FScalaPartX * FRecTimeBase;
    FTimeStart = FFullStart;
    FTimeEnd = FTimeStart + d;
    SetVerticalFull();
  } else {
    FFullStart = FTimeStart;
    ShowZoomWindow();
  }
  DispRefresh();
}

void TOscillo::DrawZoomFrame() {
  ScalePnt(FZoomStart, FZoomTop, FFrame.Left, FFrame.Top);
  ScalePnt(FZoomEnd, FZoomBottom, FFrame.Right, FFrame.Bottom);
  TDisplayClip clip(Canvas(), FClipped, FDispRect);
  DrawZoomBand(Canvas(), FFrame.Left, FFrame.Top, FFrame.Right, FFrame.Bottom, kBandColor);
  FFrameShown = true;
}

void TOscillo::SetZoomLight(bool Value) {
  if (!FPainted || Value == FZoomLight) return;
  if (Value) {
    FLightKept = FZoomFull;
    SetZoomFull(true);
    FZoomLight = true;
    DrawZoomFrame();
    return;
  }
  FZoomLight = false;
  if (FFrameShown) {
    TDisplayClip clip(Canvas(), FClipped, FDispRect);
    DrawZoomBand(Canvas(), FFrame.Left, FFrame.Top, FFrame.Right, FFrame.Bottom, kBandColor);
    FFrameShown = false;
  }
  SetZoomFull(FLightKept);
}

void TOscillo::RedrawOverlays() {
  FPtrX = FPtrY = FMrkX = FMrkY = -1;
  if (FMeasEnable) {
    DrawPointer();  // and the readouts
    DrawMarker();
  } else {
    ShowPos();
  }
  if (FZoomLight && !FFrameShown) DrawZoomFrame();
}

// ---- pointer and marker -------------------------------------------------------------------------

namespace {
double HeldRaw(double Value, double NormYsize) {
  if (Value < -NormYsize) return -NormYsize / 2;
  if (Value > NormYsize) return NormYsize / 2;
  return Value;
}
}  // namespace

void TOscillo::SetPointerPosX(double Value) {
  if (StoreCrossPos(FPointerPosX, CrossTimeInWindow(Value, FTimeStart, FTimeEnd))) DrawPointer();
}

void TOscillo::SetMarkerPosX(double Value) {
  if (StoreCrossPos(FMarkerPosX, CrossTimeInWindow(Value, FTimeStart, FTimeEnd))) DrawMarker();
}

void TOscillo::SetPointerPosY(double Value) {
  if (StoreCrossPos(FPointerPosY, HeldRaw(Value, FNormYsize))) DrawPointer();
}

void TOscillo::SetMarkerPosY(double Value) {
  if (StoreCrossPos(FMarkerPosY, HeldRaw(Value, FNormYsize))) DrawMarker();
}

void TOscillo::MoveCross(double Time, double Value, int& X, int& Y, TColor Col) {
  int x, y;
  ScalePnt(Time, Value, x, y);
  if (x == X && y == Y) return;
  TDisplayClip clip(Canvas(), FClipped, FDispRect);
  DrawCrossLines(Canvas(), FDispRect, X, Y, Col, kCrossWidth);
  X = x;
  Y = y;
  DrawCrossLines(Canvas(), FDispRect, X, Y, Col, kCrossWidth);
}

void TOscillo::DrawPointer() {
  if (!FPainted) return;
  if (FMeasEnable) {
    FPointerPosX = std::clamp(FPointerPosX, FTimeStart, FTimeEnd);
    MoveCross(FPointerPosX, FPointerPosY, FPtrX, FPtrY, FColPointer);
  }
  // Also when the cross stays in its pixel: the readouts show the position as it is now.
  ShowPos();
}

void TOscillo::DrawMarker() {
  if (!FPainted) return;
  if (FMeasEnable) {
    if (FMarkerPosX < FTimeStart || FMarkerPosX > FTimeEnd) return;
    MoveCross(FMarkerPosX, FMarkerPosY, FMrkX, FMrkY, FColMarker);
  }
  ShowPos();
}

void TOscillo::SetMeasEnable(bool Value) {
  if (Value == FMeasEnable) return;
  FMeasEnable = Value;
  if (!FPainted) return;
  {
    // Where the crosses were drawn: off takes them away, on brings them back.
    TDisplayClip clip(Canvas(), FClipped, FDispRect);
    DrawCrossLines(Canvas(), FDispRect, FPtrX, FPtrY, FColPointer, kCrossWidth);
    DrawCrossLines(Canvas(), FDispRect, FMrkX, FMrkY, FColMarker, kCrossWidth);
  }
  ShowPos();
  DrawPointer();
  DrawMarker();
}

void TOscillo::SetColPointer(TColor Value) {
  ChangeCrossColor(FColPointer, Value, FMeasEnable, [this](bool On) { SetMeasEnable(On); });
}

void TOscillo::SetColMarker(TColor Value) {
  ChangeCrossColor(FColMarker, Value, FMeasEnable, [this](bool On) { SetMeasEnable(On); });
}

// ---- mouse --------------------------------------------------------------------------------------

void TOscillo::ClipMouse(bool On) {
  ConfineCursor(*this, On ? &FDispRect : nullptr);
  FCursorHeld = On;
}

void TOscillo::DrawBand() {
  TDisplayClip clip(Canvas(), FClipped, FDispRect);
  DrawZoomBand(Canvas(), FBand.X0, FBand.Y0, FBand.X1, FBand.Y1, kBandColor);
}

void TOscillo::MoveCrossHair(int X, int Y, TShiftState Shift) {
  if (FMeasEnable) MoveCrossHairTo(*this, X, Y, Shift);
}

void TOscillo::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (!FPainted || !PtInRect(FDispRect, Point(X, Y))) return;
  ClipMouse(true);
  FBand.Press(FZoomEnable, Shift, X, Y,
              [this](int x, int y, TShiftState s) { MoveCrossHair(x, y, s); });
}

void TOscillo::MouseMove(TShiftState Shift, int X, int Y) {
  if (!FPainted || !PtInRect(FDispRect, Point(X, Y))) return;
  FBand.Move(FZoomEnable, Shift, X, Y, [this] { DrawBand(); },
             [this](int x, int y, TShiftState s) { MoveCrossHair(x, y, s); });
}

void TOscillo::MouseUp(TMouseButton, TShiftState, int, int) {
  ClipMouse(false);
  if (!FPainted || !FZoomEnable || !FBand.Release([this] { DrawBand(); })) return;
  double t1, t2, top, bottom;
  PointToScale(FBand.Left(), FBand.Top(), t1, top);
  PointToScale(FBand.Right(), FBand.Bottom(), t2, bottom);
  if (t2 - t1 < kMinZoomShare * FRecTimeBase || std::abs(top - bottom) < kMinZoomShare * FNormYsize)
    return;
  FZoomStart = t1;
  FZoomEnd = t2;
  FZoomTop = top;
  FZoomBottom = bottom;
  if (FZoomFull) {
    SetZoomFull(false);
  } else {
    // A band inside the zoom window zooms further; the full view keeps the start it was left
    // at, not the old zoom window's.
    ShowZoomWindow();
    DispRefresh();
  }
  if (onZoomSet) onZoomSet(this);
}

}  // namespace korvan
