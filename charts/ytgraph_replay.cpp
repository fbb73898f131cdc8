// TytGraph: replay column by column, paging, the three views, the zoom band and the pointer
// and marker cross-hairs.
#include <algorithm>
#include <cmath>

#include "charts/graphmouse.h"
#include "charts/ytgraph.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {
// MouseUp drops a drag that covers less time than this many sample periods: with FTimeBase 0.5 the
// band must span at least 5 time units.
constexpr TColor kBandColor = static_cast<TColor>(0x008000);
constexpr int kCrossWidth = 2;
constexpr int kMinZoomSamples = 10;
// Smallest band height as a share of the visible value span: with FSpan 200 a band under 2 high is
// no zoom. Only the linear scale is tested.
constexpr double kMinZoomValueShare = 0.01;
}  // namespace

// ---- replay -------------------------------------------------------------------------------------

void TytGraph::SetStartPlay(bool Value) {
  // A repeated start ends here, so FMeasKept is not overwritten with the false that the first
  // start put into FMeasEnable.
  if (Designing() || !FPainted || FBufferFill <= 0 || Value == FStartPlay) return;
  FStartPlay = Value;
  if (Value) {
    FMeasKept = FMeasEnable;
    SetMeasEnable(false);
    // Set directly and not through SetZoomMode, because the time window is laid out by hand below
    // and one Repaint is enough.
    FZoomMode = zmNormal;
    FT0 = FDataStart;
    FD = FDispSamples * FTimeBase;
    FT1 = FT0 + FD;
    ViewLinRange();
    Repaint();
    FReplay = true;
    FDrawTime = FT0;
    FPhase = Frac(FT1 / FGridStep);
    return;
  }
  FReplay = false;
  DrawScala();
  SetMeasEnable(FMeasKept);
}

void TytGraph::StartForw(bool Start) {
  if (Start) {
    // The negated comparison also refuses a start when either time is NaN.
    if (FBufferFill <= 0 || !(FDataEnd > FDrawTime) || !FPainted) return;
    FMeasKept = FMeasEnable;
    SetMeasEnable(false);
    // Time covered by one pixel column: FD 10 on 500 columns gives 0.02. The 0 for a plot without
    // width makes StepForw and StepBack return false instead of looping.
    FTimePerCol = FW > 0 ? FD / FW : 0;
    FCurrent = NodeAt(FT1);
    FReplay = true;
    FDrawTime = FT1;
    FResidue = 0;
    FGridStep = FD / FScalaPartX;
    // Part of a grid step already passed at the edge where new columns appear: FT1 12.5 with a
    // step of 5 gives 0.5. StartBack takes FT0, its own leading edge.
    FPhase = Frac(FT1 / FGridStep);
    return;
  }
  // A stop without a running replay must not reach AfterReplay, which would restore an FMeasKept
  // that no start had saved.
  if (!FReplay) return;
  if (FBufferFill <= 0) {
    FReplay = false;
    return;
  }
  // Within one sample period of the end the window is snapped to FDataEnd; FT0 follows so that the
  // width stays FD.
  if (FDrawTime > FDataEnd - FTimeBase) {
    FT1 = FDataEnd;
    FT0 = FT1 - FD;
  }
  AfterReplay();
}

void TytGraph::StartBack(bool Start) {
  if (Start) {
    if (FBufferFill <= 0 || !(FT0 > FDataStart) || !FPainted) return;
    FMeasKept = FMeasEnable;
    SetMeasEnable(false);
    FTimePerCol = FW > 0 ? FD / FW : 0;
    FCurrent = NodeAt(FT0);
    FReplay = true;
    FDrawTime = FT0;
    FResidue = 0;
    FGridStep = FD / FScalaPartX;
    FPhase = Frac(FT0 / FGridStep);
    return;
  }
  if (!FReplay) return;
  if (FBufferFill <= 0) {
    FReplay = false;
    return;
  }
  if (FDrawTime < FTimeBase) {
    FT0 = 0;
    FT1 = FD;
  }
  AfterReplay();
}

// Ends a stepwise replay. In the zoomed view the scrolled window becomes the stored zoom window,
// so a later return to zmZoomed shows the place where the replay stopped.
void TytGraph::AfterReplay() {
  if (FZoomMode == zmZoomed) {
    FZoomT0 = FT0;
    FZoomT1 = FT1;
  }
  DrawScala();
  FReplay = false;
  SetMeasEnable(FMeasKept);
}

// Advances the replay by one step and returns false once the data end is reached or no replay
// runs. FResidue carries the time scrolled but not yet drawn as samples, so column width and
// sample period need not divide evenly.
bool TytGraph::StepForw() {
  if (!FReplay || !(FDrawTime < FDataEnd) || FTimePerCol <= 0) return false;
  double tpc = FTimePerCol;
  // One column holds one or more samples. With tpc 5, FTimeBase 2 and no residue, the loop draws
  // two samples (5 to 3 to 1) and leaves 1 for the next step.
  if (tpc >= FTimeBase) {
    double begin = FDrawTime;
    FDrawTime += tpc;
    FResidue += tpc;
    ScrollForw();
    DrawSize();
    // Scrolling needed the new edge time; the samples are now drawn from the old edge onwards,
    // each at its own time.
    FDrawTime = begin;
    while (FResidue > FTimeBase) {
      FCurrent = NextNode(FCurrent);
      FResidue -= FTimeBase;
      FDrawTime += FTimeBase;
      DrawSignals();
    }
    // Set from the column width and not from the sum of the sample steps, since the remainder is
    // already kept in FResidue.
    FDrawTime = begin + tpc;
    return true;
  }
  // Several columns per sample: scroll until the next sample is due.
  for (int cols = 0; FResidue < FTimeBase && cols <= FW; ++cols) {
    // With tpc 1 and FTimeBase 4, four columns are scrolled before one sample is drawn. The column
    // count in the loop condition bounds the work of a single call.
    FResidue += tpc;
    FDrawTime += tpc;
    if (FDrawTime >= FDataEnd) {
      // Clamping to the end makes the next StepForw return false; the last sample is still drawn
      // after the break.
      FDrawTime = FDataEnd;
      break;
    }
    ScrollForw();
  }
  DrawSignals();
  DrawSize();
  FResidue -= FTimeBase;
  FCurrent = NextNode(FCurrent);
  return true;
}

// Mirror of StepForw for the left edge: times run down, and the current node is drawn before the
// move to the previous one.
bool TytGraph::StepBack() {
  if (!FReplay || !(FDrawTime > FDataStart) || FTimePerCol <= 0) return false;
  double tpc = FTimePerCol;
  if (tpc >= FTimeBase) {
    double begin = FDrawTime;
    FDrawTime -= tpc;
    FResidue += tpc;
    ScrollBack();
    DrawSize();
    FDrawTime = begin;
    while (FResidue > FTimeBase) {
      DrawSignals();
      FCurrent = PrevNode(FCurrent);
      FResidue -= FTimeBase;
      FDrawTime -= FTimeBase;
    }
    FDrawTime = begin - tpc;
    return true;
  }
  for (int cols = 0; FResidue < FTimeBase && cols <= FW; ++cols) {
    FResidue += tpc;
    FDrawTime -= tpc;
    if (FDrawTime > FDataStart) {
      ScrollBack();
    } else {
      FDrawTime = FDataStart;
      break;
    }
  }
  // The sample is drawn with FDrawTime one period to the right of the edge. The true edge time is
  // then put back, because DrawSize and the next step work from it.
  double at = FDrawTime;
  FDrawTime = at + FTimeBase;
  DrawSignals();
  FDrawTime = at;
  DrawSize();
  FResidue -= FTimeBase;
  FCurrent = PrevNode(FCurrent);
  return true;
}

// ---- paging -------------------------------------------------------------------------------------

void TytGraph::PageForw() {
  if (FBufferFill <= 0 || !(FT1 < FDataEnd)) return;
  // The last page is aligned to the data end instead of running past it: with data up to 100 and
  // FD 30, a window of 60 to 90 becomes 70 to 100.
  if (FT1 + FD > FDataEnd) {
    FT1 = FDataEnd;
    FT0 = FT1 - FD;
  } else {
    FT0 += FD;
    FT1 += FD;
  }
  Repaint();
}

void TytGraph::PageBack() {
  if (FBufferFill <= 0 || !(FT0 > FDataStart)) return;
  // A full page back is taken only if it fits; with data from 0 and FD 30, a window of 20 to 50
  // becomes 0 to 30.
  if (FT0 - FD >= FDataStart) {
    FT0 -= FD;
  } else {
    FT0 = FDataStart;
  }
  FT1 = FT0 + FD;
  Repaint();
}

void TytGraph::SetDispStart(double t) {
  // A NaN would fail both comparisons below and throw the window back to FDataStart, so it is
  // refused here.
  if (FBufferFill <= 0 || std::isnan(t) || t == FT0) return;
  if (t + FD >= FDataEnd) {
    FT1 = FDataEnd;
    FT0 = FT1 - FD;
  } else {
    FT0 = t > FDataStart ? t : FDataStart;
    FT1 = FT0 + FD;
  }
  Repaint();
}

// ---- views ----------------------------------------------------------------------------------------

void TytGraph::SetZoomMode(ytZoomMode Value) {
  if (Value == FZoomMode) return;
  // With no data there is nothing to zoom: the mode falls back to normal, and onZoomSet fires so
  // that a listener learns of it.
  if (FBufferFill <= 0) {
    FZoomMode = zmNormal;
    if (onZoomSet) onZoomSet(this);
    return;
  }
  ytZoomMode from = FZoomMode;
  FZoomMode = Value;
  // Before the first paint only the mode is remembered; the window limits stay as they are.
  if (!FPainted) return;
  switch (Value) {
    case zmZoomed:
      // The normal start is saved only on leaving zmNormal. Going from zoomed to full must not
      // replace it, or the way back to normal would land on the wrong window.
      if (from == zmNormal) SaveNormalStart();
      FT0 = FZoomT0;
      FT1 = FZoomT1;
      FTop = FZoomTop;
      FBottom = FZoomBottom;
      FSpan = FTop - FBottom;
      break;
    case zmFull:
      if (from == zmNormal) SaveNormalStart();
      FT0 = FDataStart;
      FT1 = FDataEnd;
      // Data that begins within the first sample period is shown from time 0.
      if (FDataStart < FTimeBase) FT0 = 0;
      ViewLinRange();
      break;
    case zmNormal:
      FD = FDispSamples * FTimeBase;
      FT0 = FNormalStart;
      FT1 = FT0 + FD;
      ViewLinRange();
      break;
  }
  // A ring of one sample spans no time; the window keeps a width to divide by.
  if (!(FT1 - FT0 > 0)) FT1 = FT0 + FDispSamples * FTimeBase;
  if (!(FSpan != 0)) ViewLinRange();
  // Paging and replay use FD as the window width, so it has to follow the limits just chosen.
  FD = FT1 - FT0;
  Repaint();
}

void TytGraph::DrawBand() {
  DrawZoomBand(Canvas(), FBand.X0, FBand.Y0, FBand.X1, FBand.Y1, kBandColor, kCrossWidth);
}

// Switching on shows the full view with the stored zoom window drawn as a band; switching off
// removes the band and returns to the mode kept in FLightMode.
void TytGraph::SetZoomLight(bool Value) {
  if (!FPainted || Value == FZoomLight) return;
  FZoomLight = Value;
  TCanvas* c = Canvas();
  if (Value) {
    FLightMode = FZoomMode;
    SetZoomMode(zmFull);
    // The band is placed after the view change because its pixel corners depend on the scale in
    // force.
    PlaceBandOnZoom();
    c->SetClipRect(GetDispRect());
    DrawBand();
    c->SelectClipRgn(nullptr);
    FBandShown = true;
    return;
  }
  if (FBandShown) {
    c->SetClipRect(GetDispRect());
    // Drawing the band a second time at the same corners takes it off, so this has to come before
    // the view and the corners change.
    DrawBand();
    c->SelectClipRgn(nullptr);
    FBandShown = false;
  }
  SetZoomMode(FLightMode);
  PlaceBandOnZoom();
}

void TytGraph::PlaceBandOnZoom() {
  FBand.X0 = ScaleX(FZoomT0);
  FBand.X1 = ScaleX(FZoomT1);
  FBand.Y0 = ScaleY(FZoomTop);
  FBand.Y1 = ScaleY(FZoomBottom);
}

// ---- pointer and marker ---------------------------------------------------------------------------

void TytGraph::SetPointerPosX(double Value) {
  if (StoreCrossPos(FPointerPosX, CrossTimeInWindow(Value, FT0, FT1))) DrawPointer();
}

void TytGraph::SetMarkerPosX(double Value) {
  if (StoreCrossPos(FMarkerPosX, CrossTimeInWindow(Value, FT0, FT1))) DrawMarker();
}

void TytGraph::SetPointerPosY(double Value) {
  // NaN fails every range comparison below and would otherwise be stored as a position.
  if (std::isnan(Value)) return;
  if (FNonLinearY) {
    if (Value < FLogStartY || Value > FLogEndY) Value = (FLogEndY - FLogStartY) / 2;
  } else if (Value > FTop || Value < FBottom) {
    // A value outside the view moves to its middle: FBottom 0 and FSpan 10 give 5.
    Value = FBottom + FSpan / 2;
  }
  if (StoreCrossPos(FPointerPosY, Value)) DrawPointer();
}

void TytGraph::SetMarkerPosY(double Value) {
  if (std::isnan(Value)) return;
  if (FNonLinearY) {
    if (Value < FLogStartY || Value > FLogEndY) Value = (FLogEndY - FLogStartY) / 2;
  } else if (Value > FTop || Value < FBottom) {
    Value = FLinStartY + 0.3 * (FLinEndY - FLinStartY);
  }
  if (StoreCrossPos(FMarkerPosY, Value)) DrawMarker();
}

void TytGraph::DrawCross(int X, int Y, TColor Col, bool Horizontal, bool Vertical) {
  // -1 means no line is on screen.
  DrawCrossLines(Canvas(), GetDispRect(), Vertical ? X : -1, Horizontal ? Y : -1, Col, kCrossWidth);
}

// FPtrX and FPtrY hold the lines now on screen. Each line is drawn once at the old place to remove
// it and once at the new place to show it, so these fields must change only between the two calls.
void TytGraph::DrawPointer() {
  if (!FPainted || !FMeasEnable) return;
  // After the window has moved, a pointer time outside it is brought to the centre: a window of 20
  // to 40 gives 30.
  if (FPointerPosX < FT0 || FPointerPosX > FT1) FPointerPosX = FT0 + (FT1 - FT0) / 2;
  int px = ScaleX(FPointerPosX), py = ScaleY(FPointerPosY);
  if (px == FPtrX && py == FPtrY) return;
  Canvas()->SetClipRect(GetDispRect());
  DrawCross(FPtrX, -1, FPointerCol, false, true);
  FPtrX = px;
  DrawCross(FPtrX, -1, FPointerCol, false, true);
  // A row outside the plot leaves the old horizontal line, and with it FPtrY, untouched.
  if (py > FY0 && py < FY0 + FH) {
    DrawCross(-1, FPtrY, FPointerCol, true, false);
    FPtrY = py;
    DrawCross(-1, FPtrY, FPointerCol, true, false);
  }
  Canvas()->SelectClipRgn(nullptr);
  if (FMeasShow) ShowPos();
}

// Works like DrawPointer, but a marker time outside the window is kept: its line stays where it
// was and FMarkerPosX is not changed.
void TytGraph::DrawMarker() {
  if (!FPainted || !FMeasEnable) return;
  int mx = ScaleX(FMarkerPosX), my = ScaleY(FMarkerPosY);
  if (mx == FMrkX && my == FMrkY) return;
  Canvas()->SetClipRect(GetDispRect());
  if (mx > FX0 && mx < FX0 + FW) {
    DrawCross(FMrkX, -1, FMarkerCol, false, true);
    FMrkX = mx;
    DrawCross(FMrkX, -1, FMarkerCol, false, true);
  }
  if (my > FY0 && my < FY0 + FH) {
    DrawCross(-1, FMrkY, FMarkerCol, true, false);
    FMrkY = my;
    DrawCross(-1, FMrkY, FMarkerCol, true, false);
  }
  Canvas()->SelectClipRgn(nullptr);
  if (FMeasShow) ShowPos();
}

void TytGraph::SetMeasEnable(bool Value) {
  if (Value == FMeasEnable) return;
  FMeasEnable = Value;
  if (!FPainted) return;
  Canvas()->SetClipRect(GetDispRect());
  // When disabling, these calls remove the lines at their stored places; only after that may the
  // places be reset to -1.
  DrawCross(FPtrX, FPtrY, FPointerCol, true, true);
  DrawCross(FMrkX, FMrkY, FMarkerCol, true, true);
  Canvas()->SelectClipRgn(nullptr);
  if (!Value) FPtrX = FPtrY = FMrkX = FMrkY = -1;
  // With measuring off, DrawPointer and DrawMarker return at once, so this draws only on enabling.
  DrawPointer();
  DrawMarker();
  ShowPos();
}

void TytGraph::SetPointerCol(TColor Value) {
  ChangeCrossColor(FPointerCol, Value, FMeasEnable, [this](bool On) { SetMeasEnable(On); });
}

void TytGraph::SetMarkerCol(TColor Value) {
  ChangeCrossColor(FMarkerCol, Value, FMeasEnable, [this](bool On) { SetMeasEnable(On); });
}

// ---- mouse ----------------------------------------------------------------------------------------

void TytGraph::ClipMouse(bool On) {
  TRect r = GetDispRect();
  ConfineCursor(*this, On ? &r : nullptr);
}

void TytGraph::CalcMeasPoints(int X, int Y, TShiftState Shift) {
  if (FMeasEnable) MoveCrossHairTo(*this, X, Y, Shift);
}

void TytGraph::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (!FPainted || !PtInRect(GetDispRect(), Point(X, Y))) return;
  ClipMouse(true);
  FBand.Press(FZoomEnable, Shift, X, Y,
              [this](int x, int y, TShiftState s) { CalcMeasPoints(x, y, s); });
}

void TytGraph::MouseMove(TShiftState Shift, int X, int Y) {
  if (!FPainted || !PtInRect(GetDispRect(), Point(X, Y))) return;
  FBand.Move(FZoomEnable, Shift, X, Y, [this] { DrawBand(); },
             [this](int x, int y, TShiftState s) { CalcMeasPoints(x, y, s); });
}

void TytGraph::MouseUp(TMouseButton, TShiftState, int, int) {
  // The cursor is freed before any early return, so a release outside the plot or without a zoom
  // band cannot leave it confined.
  ClipMouse(false);
  if (!FPainted || !FZoomEnable || !FBand.Release([this] { DrawBand(); })) return;
  double t1, t2, unused;
  PointToScale(FBand.Left(), 0, t1, unused);
  PointToScale(FBand.Right(), 0, t2, unused);
  // Rows count downwards from FTop: with FTop 10, FSpan 10 and FH 200 a row is worth 0.05, so a
  // band edge 40 rows below FY0 means 8.
  double perRow = FH > 0 ? FSpan / FH : 0;
  double vTop = FTop - perRow * (FBand.Top() - FY0);
  double vBottom = FTop - perRow * (FBand.Bottom() - FY0);
  if (t2 - t1 < kMinZoomSamples * FTimeBase) return;
  if (!FNonLinearY && std::abs(vTop - vBottom) < kMinZoomValueShare * std::abs(FSpan)) return;
  FZoomT0 = t1;
  FZoomT1 = t2;
  FZoomTop = vTop;
  FZoomBottom = vBottom;
  // SetZoomMode ignores an unchanged mode, so a new zoom made inside a zoomed view would not be
  // applied. The step through zmFull forces the change, and from zmNormal it also saves the normal
  // start.
  SetZoomMode(zmFull);
  SetZoomMode(zmZoomed);
  if (onZoomSet) onZoomSet(this);
}

}  // namespace korvan
