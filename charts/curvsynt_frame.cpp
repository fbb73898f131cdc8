// TCurveFrame: layout, readouts and helpers of the curve editors' view.
#include "charts/curvsynt_frame.h"

#include <climits>
#include <cstdlib>

#include "charts/dispbase.h"
#include "classlib/rtl/shortstring.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {
constexpr std::size_t kReadoutValueChars = 20;
constexpr int kHandle = 3;
}  // namespace

KORVAN_PUBLISHED(TCurveFrame) {}

TCurveFrame::TCurveFrame(TComponent* AOwner) : TPlotFrame(AOwner) {
  SetBounds(Left(), Top(), 380, 280);
  FZoomEnable = false;
  FDecadeParts = true;
}

// Lifts any mouse clip still set, in case the control goes away during a drag.
TCurveFrame::~TCurveFrame() { ClipMouse(false); }

// The range is a plain end minus start, so 2 to 10 gives 8 and a reversed axis gives a negative
// value. It is taken whether or not the x axis is logarithmic.
void TCurveFrame::ParamChange() {
  FTakenRangeX = FAxisX.LinEnd - FAxisX.LinStart;
  TPlotFrame::ParamChange();
}

bool TCurveFrame::CheckCoos(double X, double Y) const {
  return FAxisX.Drawable(X) && FAxisY.Drawable(Y);
}

void TCurveFrame::Paint() { PaintPlotWithReadouts(); }

// The right edge is left out and the bottom row is counted in. Until the frame has been laid out,
// no position is inside.
bool TCurveFrame::InPlot(int X, int Y) const {
  return FLaidOut && X >= FDispRect.Left && X < FDispRect.Right && Y >= FDispRect.Top &&
         Y <= FDispRect.Bottom;
}

void TCurveFrame::TakeMousePosition(int X, int Y) { PointToScale(X, Y, FMouseScaleX, FMouseScaleY); }

// PX, PY and Overflow are set even when the result is false, so a caller can tell an extreme
// conversion from a point that is merely far away.
bool TCurveFrame::PlotPixel(double X, double Y, int& PX, int& PY, bool* Overflow) const {
  ScalePnt(X, Y, PX, PY);
  if (Overflow) *Overflow = PX == INT_MAX || PX == INT_MIN || PY == INT_MAX || PY == INT_MIN;
  auto near = [](int V, int Origin) {
    // Widened first, because INT_MIN minus a positive origin would overflow an int. The bounds are
    // strict: a distance of 31999 passes, 32000 does not.
    long long d = static_cast<long long>(V) - Origin;
    return d > -kCurveFarPixel && d < kCurveFarPixel;
  };
  return near(PX, FDispLeft) && near(PY, FDispTop);
}

void TCurveFrame::DrawHandle(int PX, int PY, TColor Color) {
  TCanvas* c = Canvas();
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(Color);
  c->Brush()->SetStyle(bsSolid);
  // Rectangle leaves out its right and bottom edges, so PX 100 fills columns 97 to 102.
  c->Rectangle(PX - kHandle, PY - kHandle, PX + kHandle, PY + kHandle);
}

std::string TCurveFrame::ReadoutValue(double V, bool XAxis) const {
  std::string s = FormatEinh(V, (XAxis ? FAxisX : FAxisY).UnitName.str(), true, false);
  return s.substr(0, Utf8PrefixBytes(s, kReadoutValueChars));
}

}  // namespace korvan
