// The digit window the segment panels share.

#include "displays/panel_p.h"

namespace korvan::panel_detail {

// Sets up the canvas pen and brush for the digit window, draws its shape unless the background is
// the button face, and works out window edges from each side's border setting.
void SolidPen(TCanvas* C, TColor Color, int Width) {
  TPen* pen = C->Pen();
  pen->SetStyle(psSolid);
  pen->SetMode(pmCopy);
  pen->SetWidth(Width);
  pen->SetColor(Color);
}

void DrawDigitWindow(TCanvas* C, const TRect& R, TmShapeType Shape, int Corner, TColor Back) {
  SolidPen(C, clWhite);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(Back);
  if (Back == clBtnFace) return;
  if (Shape == smtRectangle) C->Rectangle(R);
  else C->RoundRect(R.Left, R.Top, R.Right, R.Bottom, Corner, Corner);
}

void PlaceWindowSide(bool Bordered, int& Edge, int& WindowEdge, int Inwards, int B, int E) {
  if (Bordered) {
    // With Inwards -1, Edge 100 and B 3, both edges become 97.
    Edge += Inwards * B;
    WindowEdge = Edge;
  } else {
    // With Inwards -1, Edge 100 and E 2, the window edge is 102.
    WindowEdge = Edge - Inwards * E;
  }
}

}  // namespace korvan::panel_detail
