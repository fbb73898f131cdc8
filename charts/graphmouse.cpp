// The cursor confinement, band gesture, zoom band and cross-hair lines of the displays.
#include "charts/graphmouse.h"

#include <cmath>

#include "classlib/backend/backend.h"

namespace korvan {

// Gives displays their mouse tools: holding the cursor in a rectangle, recognising the band
// gesture, drawing the band and the cross lines, and vetting cross-hair positions. Nothing is
// remembered between calls, so a caller erases a band or cross by repeating the draw with the same
// arguments.
void ConfineCursor(const TControl& Control, const TRect* ClientRect) {
  if (!ClientRect) {
    ClipCursor(nullptr);
    return;
  }
  TRect r = *ClientRect;
  TPoint o = Control.ClientOrigin();
  // ClipCursor works in screen coordinates: a left edge of 10 with the client origin at 200
  // becomes 210.
  OffsetRect(r, o.x, o.y);
  ClipCursor(&r);
}

bool IsZoomBandShift(TShiftState Shift) {
  return Shift == TShiftState{ssShift, ssLeft} || Shift == TShiftState{ssMiddle};
}

void DrawZoomBand(TCanvas* Canvas, int X0, int Y0, int X1, int Y1, TColor Color, int Width) {
  TPen* pen = Canvas->Pen();
  pen->SetColor(Color);
  pen->SetMode(pmXor);
  pen->SetStyle(psSolid);
  pen->SetWidth(Width);
  Canvas->Brush()->SetStyle(bsClear);
  Canvas->Rectangle(X0, Y0, X1, Y1);
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  Canvas->Brush()->SetStyle(bsSolid);
}

void DrawCrossLines(TCanvas* Canvas, const TRect& Area, int X, int Y, TColor Color, int Width) {
  TPen* pen = Canvas->Pen();
  pen->SetMode(pmNotXor);
  pen->SetColor(Color);
  pen->SetStyle(psSolid);
  pen->SetWidth(Width);
  if (X >= 0) {
    Canvas->MoveTo(X, Area.Top);
    Canvas->LineTo(X, Area.Bottom);
  }
  if (Y >= 0) {
    Canvas->MoveTo(Area.Left, Y);
    Canvas->LineTo(Area.Right, Y);
  }
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
}

double CrossTimeInWindow(double Value, double Start, double End) {
  if (Value < Start || Value > End) return Start + (End - Start) / 2;
  return Value;
}

bool StoreCrossPos(double& Field, double Value) {
  // NaN needs its own test: it compares unequal even to itself, so it would pass as a new value
  // each time.
  if (std::isnan(Value) || Value == Field) return false;
  Field = Value;
  return true;
}

}  // namespace korvan
