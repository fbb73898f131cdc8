// TPlotFrame: pointer and marker cross-hairs, readouts, mouse, zoom band and zoom writers.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charts/plotframe.h"
#include "classlib/backend/backend.h"
#include "classlib/rtl/shortstring.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {
constexpr int kCrossWidth = 2;
constexpr int kBandWidth = 2;
constexpr TColor kBandColor = clGreen;
constexpr int kReadoutFontSize = 8;
// The value is cut to 20 characters before its four-character suffix goes on, so the limit of 24
// never cuts into " abs" or " rel".
constexpr std::size_t kReadoutValueChars = 20;
constexpr std::size_t kReadoutChars = 24;
// Lines far off the surface are not drawn: the canvas steps along every pixel of a line.
constexpr int kFarLine = 32000;

// Chars counts characters, not bytes, so that a multi-byte sign in a unit name is not split.
std::string Cut(const std::string& S, std::size_t Chars) {
  return S.substr(0, Utf8PrefixBytes(S, Chars));
}

bool Outside(const TPlotAxis& A, double V) {
  return !A.NonLinear && (V < A.ViewStart || V > A.ViewEnd);
}
}  // namespace

// ---- cross-hairs --------------------------------------------------------------------------------

void TPlotFrame::CrossLine(bool Vertical, int At) {
  // The caller sets the pen. The distance test depends on At alone, so a line skipped when drawn
  // is skipped again when it is to be removed.
  if (At == -1 || std::abs(At) > kFarLine) return;  // -1: no line on screen
  TCanvas* c = Canvas();
  if (Vertical) {
    c->MoveTo(At, FDispRect.Top);
    c->LineTo(At, FDispRect.Bottom);
  } else {
    c->MoveTo(FDispRect.Left, At);
    c->LineTo(FDispRect.Right, At);
  }
}

namespace {
// With NOT-XOR a second pass over the same pixels restores them, provided that colour, width and
// position are those of the first pass. The callers rely on this to remove a line.
void CrossPen(TCanvas* C, TColor Color) {
  TPen* pen = C->Pen();
  pen->SetMode(pmNotXor);
  pen->SetColor(Color);
  pen->SetStyle(psSolid);
  pen->SetWidth(kCrossWidth);
}

// Puts back mode and width; the colour stays that of the cross-hair until someone sets another.
void CopyPen(TCanvas* C) {
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetWidth(1);
}
}  // namespace

// Moves the cross-hair from the remembered pixels FPtrLineX and FPtrLineY to those of the
// position. When neither pixel changes it returns at once, because drawing the lines again would
// remove them.
void TPlotFrame::DrawPointer() {
  if (!FLaidOut || !FMeasEnable) return;
  // A pointer left outside the window by a zoom goes to its middle: with a window of 20 to 60, x =
  // 75 becomes 20 + 40 / 2 = 40. The fields are set directly, since the position writers would
  // call this method again.
  if (Outside(FAxisX, FPointerPosX)) FPointerPosX = FAxisX.ViewStart + FAxisX.ViewSpan / 2;
  if (Outside(FAxisY, FPointerPosY)) FPointerPosY = FAxisY.ViewEnd - FAxisY.ViewSpan / 2;
  int px, py;
  ScalePnt(FPointerPosX, FPointerPosY, px, py);
  if (px == FPtrLineX && py == FPtrLineY) return;
  TCanvas* c = Canvas();
  CrossPen(c, FPointerCol);
  // Remove, remember, draw, in this order: the old line can be removed only while its pixel is
  // still known. If just one direction moved, the other line is removed and drawn again at the
  // same place.
  CrossLine(true, FPtrLineX);
  FPtrLineX = px;
  CrossLine(true, px);
  CrossLine(false, FPtrLineY);
  FPtrLineY = py;
  CrossLine(false, py);
  CopyPen(c);
  if (FPositionShow) ShowPos();
}

void TPlotFrame::DrawMarker() {
  if (!FLaidOut || !FMeasEnable) return;
  bool xOut = Outside(FAxisX, FMarkerPosX);
  bool yOut = Outside(FAxisY, FMarkerPosY);
  // Unlike the pointer, the marker keeps a position outside the window, so that it reappears there
  // when the view takes it in again.
  if (xOut && yOut) return;
  int px, py;
  ScalePnt(FMarkerPosX, FMarkerPosY, px, py);
  if (px == FMrkLineX && py == FMrkLineY) return;
  TCanvas* c = Canvas();
  CrossPen(c, FMarkerCol);
  c->Brush()->SetColor(FColDisplay);
  // A line whose coordinate lies outside the window keeps its place until the next refresh.
  if (!xOut) {
    CrossLine(true, FMrkLineX);
    FMrkLineX = px;
    CrossLine(true, px);
  }
  if (!yOut) {
    CrossLine(false, FMrkLineY);
    FMrkLineY = py;
    CrossLine(false, py);
  }
  CopyPen(c);
  if (FPositionShow) ShowPos();
}

void TPlotFrame::SetMeasEnable(bool Value) {
  if (Value == FMeasEnable) return;
  // The flag changes before anything is drawn. When switching off, DrawPointer and DrawMarker
  // below therefore return at once; when switching on, they move the lines to positions that
  // changed in the meantime.
  FMeasEnable = Value;
  if (!FLaidOut) return;
  if (Value) MeasSwitched(true);
  // The lines at their remembered places: drawing them again removes them when switching off
  // and shows them when switching on.
  TCanvas* c = Canvas();
  CrossPen(c, FPointerCol);
  CrossLine(true, FPtrLineX);
  CrossLine(false, FPtrLineY);
  CrossPen(c, FMarkerCol);
  CrossLine(true, FMrkLineX);
  CrossLine(false, FMrkLineY);
  CopyPen(c);
  DrawPointer();
  DrawMarker();
  // Needed here because the draw methods skip the readouts when switched off or when no pixel
  // changed; this call changes the boxes between positions and idle texts.
  ShowPos();
  if (!Value) MeasSwitched(false);
}

void TPlotFrame::SetPointerCol(TColor Value) {
  if (Value == FPointerCol) return;
  if (!FMeasEnable) {
    FPointerCol = Value;
    return;
  }
  // The lines on screen can be removed only in the colour they were drawn with, so measuring goes
  // off with the old colour and on again with the new one. MeasSwitched is called for both steps.
  SetMeasEnable(false);
  FPointerCol = Value;
  SetMeasEnable(true);
}

void TPlotFrame::SetMarkerCol(TColor Value) {
  if (Value == FMarkerCol) return;
  if (!FMeasEnable) {
    FMarkerCol = Value;
    return;
  }
  SetMeasEnable(false);
  FMarkerCol = Value;
  SetMeasEnable(true);
}

// ---- positions ----------------------------------------------------------------------------------

namespace {
// The arithmetic middle of the bounds, not the middle of the drawn scale: 0.01 to 100 gives
// 50.005.
double LogMiddle(const TPlotAxis& A) { return A.LogStart + (A.LogEnd - A.LogStart) / 2; }
bool OutsideLog(const TPlotAxis& A, double V) { return V < A.LogStart || V > A.LogEnd; }
}  // namespace

namespace {
// A pointer coordinate outside what the axis shows goes to the middle of it.
double PointerValue(const TPlotAxis& A, double V) {
  // The full logarithmic range is tested, since the linear window says nothing about a logarithmic
  // axis.
  if (A.NonLinear) return OutsideLog(A, V) ? LogMiddle(A) : V;
  return Outside(A, V) ? A.ViewStart + A.ViewSpan / 2 : V;
}

// A marker coordinate is held to the full linear range, not the view: a value outside it goes
// to the middle of the view (x) or to 30 % of the range (y).
double MarkerValue(const TPlotAxis& A, double V, bool X) {
  if (A.NonLinear) return OutsideLog(A, V) ? LogMiddle(A) : V;
  if (V >= A.LinStart && V <= A.LinEnd) return V;
  // With a range of 0 to 100 and a window of 20 to 60, a value of 120 becomes 40 for x and 30 for
  // y.
  return X ? A.ViewStart + A.ViewSpan / 2 : A.LinStart + 0.3 * (A.LinEnd - A.LinStart);
}
}  // namespace

void TPlotFrame::SetPointerPosX(double Value) {
  Value = PointerValue(FAxisX, Value);
  // Compared after the replacement, so repeating the same outside value draws nothing new.
  if (Value == FPointerPosX) return;
  FPointerPosX = Value;
  DrawPointer();
}

void TPlotFrame::SetPointerPosY(double Value) {
  Value = PointerValue(FAxisY, Value);
  if (Value == FPointerPosY) return;
  FPointerPosY = Value;
  DrawPointer();
}

void TPlotFrame::SetMarkerPosX(double Value) {
  Value = MarkerValue(FAxisX, Value, true);
  if (Value == FMarkerPosX) return;
  FMarkerPosX = Value;
  DrawMarker();
}

void TPlotFrame::SetMarkerPosY(double Value) {
  Value = MarkerValue(FAxisY, Value, false);
  if (Value == FMarkerPosY) return;
  FMarkerPosY = Value;
  DrawMarker();
}

// ---- readouts -----------------------------------------------------------------------------------

void TPlotFrame::PositionTexts(std::string Texts[4]) const {
  auto text = [](double V, const string32& Unit, const char* Suffix) {
    return Cut(Cut(FormatEinh(V, Unit.str(), true, false), kReadoutValueChars) + Suffix,
               kReadoutChars);
  };
  Texts[0] = text(FPointerPosX, FAxisX.UnitName, " abs");
  Texts[1] = text(FPointerPosY, FAxisY.UnitName, " abs");
  // The differences are pointer minus marker, so they are negative while the marker has the higher
  // value; on logarithmic axes too they are plain differences, not ratios.
  Texts[2] = text(FPointerPosX - FMarkerPosX, FAxisX.UnitName, " rel");
  Texts[3] = text(FPointerPosY - FMarkerPosY, FAxisY.UnitName, " rel");
}

void TPlotFrame::ShowPos() {
  if (!FLaidOut) return;
  TCanvas* c = Canvas();
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetStyle(psSolid);
  TFont* font = c->Font();
  font->SetSize(kReadoutFontSize);
  font->SetStyle({});
  c->Brush()->SetColor(clBtnFace);
  c->Brush()->SetStyle(bsSolid);
  const TRect* boxes[4] = {&FReadoutXAbs, &FReadoutYAbs, &FReadoutXRel, &FReadoutYRel};
  std::string texts[4];
  TColor colors[4] = {FAxisX.UnitCol, FAxisY.UnitCol, FAxisX.UnitCol, FAxisY.UnitCol};
  bool positions = FPositionShow && FMeasEnable;
  if (positions) PositionTexts(texts);
  for (int i = 0; i < 4; ++i) {
    // The hook starts with an empty text and the unit colour of the box's axis, and may change
    // both.
    if (!positions) IdleReadout(i, texts[i], colors[i]);
    font->SetColor(colors[i]);
    c->TextRect(*boxes[i], boxes[i]->Left + 1, boxes[i]->Top - 1, texts[i]);
  }
}

// ---- mouse --------------------------------------------------------------------------------------

bool TPlotFrame::IsZoomGesture(TShiftState Shift) {
  // The sets must match exactly: a further key or button held down makes it no zoom gesture.
  return Shift == TShiftState{ssShift, ssLeft} || Shift == TShiftState{ssMiddle};
}

bool TPlotFrame::InDisplay(int X, int Y) const { return PtInRect(FDispRect, TPoint{X, Y}); }

void TPlotFrame::ClipMouse(bool Clip) {
  if (!Clip) {
    korvan::ClipCursor(nullptr);
    return;
  }
  // The display rectangle is in client coordinates, while the cursor is confined in screen
  // coordinates.
  TRect r = FDispRect;
  TPoint o = ClientOrigin();
  OffsetRect(r, o.x, o.y);
  korvan::ClipCursor(&r);
}

void TPlotFrame::CalcMeasPoints(int X, int Y, TShiftState Shift) {
  if (!FMeasEnable) return;
  bool pointer = Shift == TShiftState{ssLeft};
  if (!pointer && Shift != TShiftState{ssRight}) return;
  double x, y;
  PointToScale(X, Y, x, y);
  if (pointer) {
    // Each writer redraws by itself, so a diagonal move goes in two steps, x first.
    SetPointerPosX(x);
    SetPointerPosY(y);
  } else {
    SetMarkerPosX(x);
    SetMarkerPosY(y);
  }
}

// A second call with unchanged corners removes the band. The clear brush keeps the interior
// untouched, and the corners are sorted because a drag may go in any direction.
void TPlotFrame::DrawBand() {
  // A band without width or height draws nothing, so it is never left behind either.
  if (FBandX0 == FBandX1 || FBandY0 == FBandY1) return;
  TCanvas* c = Canvas();
  TPen* pen = c->Pen();
  pen->SetColor(kBandColor);
  pen->SetMode(pmXor);
  pen->SetStyle(psSolid);
  pen->SetWidth(kBandWidth);
  c->Brush()->SetStyle(bsClear);
  c->SetClipRect(FDispRect);
  c->Rectangle(std::min(FBandX0, FBandX1), std::min(FBandY0, FBandY1), std::max(FBandX0, FBandX1),
               std::max(FBandY0, FBandY1));
  c->SelectClipRgn(nullptr);
  CopyPen(c);
  c->Brush()->SetStyle(bsSolid);
}

void TPlotFrame::StartBand(int X, int Y) {
  FZooming = true;
  // Both corners start on one point, so the first MoveBand has no old band to remove.
  FBandX0 = FBandX1 = X;
  FBandY0 = FBandY1 = Y;
}

void TPlotFrame::MoveBand(int X, int Y) {
  DrawBand();
  // The moving corner is FBandX1 and FBandY0; FBandX0 and FBandY1 stay where the button went down.
  // The old band must be removed before they change.
  FBandX1 = X;
  FBandY0 = Y;
  DrawBand();
}

void TPlotFrame::EndBand() {
  FZooming = false;
  DrawBand();
  AcceptBand();
}

void TPlotFrame::AcceptBand() {
  if (FBandX1 == FBandX0 || FBandY0 == FBandY1) return;
  int xa = std::min(FBandX0, FBandX1), xb = std::max(FBandX0, FBandX1);
  int ya = std::min(FBandY0, FBandY1), yb = std::max(FBandY0, FBandY1);
  const TPlotAxis& ax = FAxisX;
  const TPlotAxis& ay = FAxisY;
  double w = FDispWidth, h = FDispHeight;
  // Pixels become values of the linear windows. With a window of 0 to 100 over 400 pixels, offsets
  // 100 and 200 give x = 25 and 50; y is counted down from ViewEnd.
  double xLo = ax.ViewStart + ax.ViewSpan / w * (xa - FDispLeft);
  double xHi = ax.ViewStart + ax.ViewSpan / w * (xb - FDispLeft);
  double yTop = ay.ViewEnd - ay.ViewSpan / h * (ya - FDispTop);
  double yBottom = ay.ViewEnd - ay.ViewSpan / h * (yb - FDispTop);
  // A y span below one hundredth of the range's end is taken for a slip of the hand.
  if (ay.LinEnd / 100 > std::abs(yTop - yBottom)) return;
  FZoomX1 = xLo;
  FZoomX2 = xHi;
  FZoomYTop = yTop;
  FZoomYBottom = yBottom;
  // Setting the flag first gets SetZoomFull past its test for an unchanged value, so that a zoom
  // inside a zoom is applied and painted too.
  FZoomFull = true;
  SetZoomFull(false);
  if (onZoomSet) onZoomSet(this);
}

void TPlotFrame::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (!FLaidOut || !InDisplay(X, Y)) return;
  ClipMouse(true);
  if (FZoomEnable && IsZoomGesture(Shift)) {
    // On two logarithmic axes the gesture is still used up here, so it moves neither pointer nor
    // marker.
    if (!BothLogarithmic()) StartBand(X, Y);
    return;
  }
  CalcMeasPoints(X, Y, Shift);
  FMouseX = X;
  FMouseY = Y;
}

void TPlotFrame::MouseMove(TShiftState Shift, int X, int Y) {
  if (!FLaidOut || !InDisplay(X, Y)) return;
  if (FZoomEnable && IsZoomGesture(Shift)) {
    if (FZooming) MoveBand(X, Y);
    return;
  }
  if (X == FMouseX && Y == FMouseY) return;
  CalcMeasPoints(X, Y, Shift);
  FMouseX = X;
  FMouseY = Y;
}

void TPlotFrame::MouseUp(TMouseButton, TShiftState, int, int) {
  if (!FLaidOut) return;
  // The cursor is released before the zoom is handled, and without a test of the position, so a
  // release outside the display also ends the band.
  ClipMouse(false);
  if (FZoomEnable && FZooming) EndBand();
}

// ---- zoom writers -------------------------------------------------------------------------------

void TPlotFrame::SetZoomFull(bool Value) {
  if (Value == FZoomFull) return;
  FZoomFull = Value;
  if (!FLaidOut) return;
  if (BothLogarithmic()) {
    // Two logarithmic axes have no linear window to zoom: the flag returns to full and the event
    // reports the refusal.
    FZoomFull = true;
    if (onZoomSet) onZoomSet(this);
    return;
  }
  // The view must change first, because ScalePnt below converts with it.
  ApplyView();
  if (Value) {
    // The band outlines the zoom window in the full view.
    ScalePnt(FZoomX1, FZoomYBottom, FBandX0, FBandY0);
    ScalePnt(FZoomX2, FZoomYTop, FBandX1, FBandY1);
  }
  Paint();
}

void TPlotFrame::SetZoomLight(bool Value) {
  if (!FLaidOut || Value == FZoomLight) return;
  FZoomLight = Value;
  if (Value) {
    FZoomFullKept = FZoomFull;
    bool wasFull = FZoomFull;
    SetZoomFull(true);  // a view that changes repaints with the band
    // SetZoomFull does nothing when the view was already full, so the band is drawn here instead.
    if (wasFull) DrawBand();
    return;
  }
  // In the full view the band is on screen and this second pass removes it; SetZoomFull then
  // repaints if the kept view was a zoomed one.
  if (FZoomFull) DrawBand();
  SetZoomFull(FZoomFullKept);
}

}  // namespace korvan
