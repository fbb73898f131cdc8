/*
 * Paints animated button pictures as one wide bitmap per strip. MakeGlyphStrip asks GlyphFrames
 * for the count, fills the bitmap with the transparent colour and calls one drawing function per
 * frame, clipped to that frame's cell. The drawing functions work in cell coordinates from 0 to
 * 31, which At moves to the right place in the strip. They derive all motion from the frame number
 * alone, so frames don't depend on each other, but their formulas do rely on the counts in
 * GlyphFrames.
 */
#include "showcase/glyphs.h"

#include <cmath>

namespace korvan {
namespace {

constexpr int kFrame = 32;
constexpr TColor kTransparent = clOlive;

TPoint At(int Frame, double X, double Y) {
  return {Frame * kFrame + static_cast<int>(std::lround(X)), static_cast<int>(std::lround(Y))};
}

void Solid(TCanvas* C, TColor Pen, TColor Fill) {
  C->Pen()->SetColor(Pen);
  C->Pen()->SetWidth(1);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(Fill);
}

void Line(TCanvas* C, TPoint A, TPoint B, TColor Colour, int Width = 1) {
  C->Pen()->SetColor(Colour);
  C->Pen()->SetWidth(Width);
  C->MoveTo(A.x, A.y);
  C->LineTo(B.x, B.y);
  // The width goes back to 1 so that a thick line doesn't thicken the outline of a later shape.
  C->Pen()->SetWidth(1);
}

void Disc(TCanvas* C, TPoint Centre, int R, TColor Fill) {
  Solid(C, Fill, Fill);
  // The extra 1 makes the box 2R + 1 wide, 7 for R = 3, which centres the disc on its middle pixel
  // when the right and bottom edges are exclusive.
  C->Ellipse(Centre.x - R, Centre.y - R, Centre.x + R + 1, Centre.y + R + 1);
}

void Dog(TCanvas* C, int F) {
  // One full sine over the six frames, so frame 5 leads back into frame 0. In frame 1 the swing is
  // about 3.5 pixels, and the legs of each pair add it with opposite signs to move apart.
  const double swing = 4 * std::sin(F * 2 * M_PI / 6);
  Solid(C, clBlack, TColor(0x002060A0));
  C->Ellipse(At(F, 7, 12).x, 12, At(F, 25, 21).x, 21);   // body
  C->Ellipse(At(F, 21, 6).x, 6, At(F, 30, 14).x, 14);    // head
  Line(C, At(F, 10, 20), At(F, 10 + swing, 29), clBlack, 2);
  Line(C, At(F, 13, 20), At(F, 13 - swing, 29), clBlack, 2);
  Line(C, At(F, 20, 20), At(F, 20 + swing, 29), clBlack, 2);
  Line(C, At(F, 23, 20), At(F, 23 - swing, 29), clBlack, 2);
  Line(C, At(F, 8, 14), At(F, 3, 9 + swing / 2), clBlack, 2);  // tail
  Disc(C, At(F, 27, 9), 1, clBlack);
}

void Monkey(TCanvas* C, int F) {
  // The arm angle swings between about -1 and 1 radian. In frame 2 it is 0.95, which lifts the
  // hands to (7, 10) and (25, 10); the minus on the sine raises them because y grows downwards.
  const double a = std::sin(F * 2 * M_PI / 10) * 1.0;
  const TColor fur = TColor(0x00305080);
  Disc(C, At(F, 16, 9), 6, fur);
  Disc(C, At(F, 16, 10), 3, TColor(0x0080B0E0));
  Solid(C, fur, fur);
  C->Ellipse(At(F, 11, 14).x, 14, At(F, 22, 26).x, 26);
  Line(C, At(F, 12, 17), At(F, 12 - 8 * std::cos(a), 17 - 8 * std::sin(a)), fur, 3);
  Line(C, At(F, 20, 17), At(F, 20 + 8 * std::cos(a), 17 - 8 * std::sin(a)), fur, 3);
  Line(C, At(F, 13, 25), At(F, 10, 31), fur, 3);
  Line(C, At(F, 19, 25), At(F, 22, 31), fur, 3);
}

void Rose(TCanvas* C, int F) {
  Line(C, At(F, 16, 31), At(F, 16, 16), clGreen, 2);
  Solid(C, clGreen, clGreen);
  C->Ellipse(At(F, 17, 22).x, 22, At(F, 24, 26).x, 26);
  // Grows from 2 in frame 0 to 10 in frame 19, the last one. The petal radius, int(open / 2.2) +
  // 1, thereby goes from 1 to 5 while the petals move outwards and turn by 0.05 radian a frame.
  const double open = 2 + 8.0 * F / 19;
  for (int p = 0; p < 5; ++p) {
    const double a = p * 2 * M_PI / 5 + F * 0.05;
    Disc(C, At(F, 16 + open * 0.6 * std::cos(a), 12 + open * 0.6 * std::sin(a)), static_cast<int>(open / 2.2) + 1, clRed);
  }
  Disc(C, At(F, 16, 12), 2, TColor(0x000000A0));
}

void Rocket(TCanvas* C, int F) {
  // The base climbs from 30 to -0.4, so in the late frames most of the rocket lies above the cell
  // and is clipped.
  const double y = 30 - 1.6 * F;
  Solid(C, clBlack, clSilver);
  C->Polygon({At(F, 16, y - 14), At(F, 20, y - 8), At(F, 20, y), At(F, 12, y), At(F, 12, y - 8)});
  Solid(C, clBlack, clRed);
  C->Polygon({At(F, 12, y - 4), At(F, 8, y + 1), At(F, 12, y)});
  C->Polygon({At(F, 20, y - 4), At(F, 24, y + 1), At(F, 20, y)});
  // The glow shows in even frames only and the flame's length cycles through three values, which
  // makes the exhaust flicker.
  if (F % 2 == 0) Disc(C, At(F, 16, y + 3), 2, clYellow);
  Line(C, At(F, 16, y + 1), At(F, 16, y + 5 + F % 3), TColor(0x000080FF), 2);
}

void Jet(TCanvas* C, int F) {
  // In frame 19 x is 29.1 and the nose at x + 10 falls on 39, beyond the cell; without the clip
  // rectangle it would paint into a neighbouring frame.
  const double x = 12 + 0.9 * F;
  Solid(C, clBlack, clGray);
  C->Polygon({At(F, x + 10, 16), At(F, x - 4, 14), At(F, x - 8, 10), At(F, x - 8, 20), At(F, x - 4, 18)});
  Solid(C, clBlack, clSilver);
  C->Polygon({At(F, x + 1, 15), At(F, x - 4, 6), At(F, x - 6, 6), At(F, x - 3, 15)});
  C->Polygon({At(F, x + 1, 17), At(F, x - 4, 26), At(F, x - 6, 26), At(F, x - 3, 17)});
  Line(C, At(F, x - 9, 15), At(F, x - 14, 15), clWhite, 2);
}

void Car(TCanvas* C, int F) {
  // x ends at 20.5, so the body, 10 to either side, stays between 1 and 31.
  const double x = 11 + 0.5 * F;
  Solid(C, clBlack, clBlue);
  C->Rectangle(At(F, x - 10, 16).x, 16, At(F, x + 10, 24).x, 24);
  C->Polygon({At(F, x - 6, 16), At(F, x - 3, 10), At(F, x + 5, 10), At(F, x + 8, 16)});
  for (double wx : {x - 6.0, x + 6.0}) {
    Disc(C, At(F, wx, 25), 3, clBlack);
    const double a = -F * 0.9;
    Line(C, At(F, wx, 25), At(F, wx + 2.5 * std::cos(a), 25 + 2.5 * std::sin(a)), clWhite);
  }
  Line(C, At(F, 0, 29), At(F, 31, 29), clGray);
}

void DialFrame(TCanvas* C, int F, int Steps) {
  Solid(C, clBlack, clWhite);
  C->Ellipse(At(F, 3, 3).x, 3, At(F, 29, 29).x, 29);
  // In frame 0 the start and end of the wedge would be the same point, so the dial is left empty.
  if (F == 0) return;
  Solid(C, clBlack, clLime);
  const double a = 2 * M_PI * F / Steps;
  const TPoint start = At(F, 16, 3);
  // The angle runs clockwise from the top: frame 2 of 8 is 90 degrees and ends at (29, 16).
  const TPoint end = At(F, 16 + 13 * std::sin(a), 16 - 13 * std::cos(a));
  if (F == Steps - 1 && Steps == 1) return;
  // The end point is passed before the start because the arc runs counter-clockwise, from the
  // current angle back to the top.
  C->Pie(At(F, 3, 3).x, 3, At(F, 29, 29).x, 29, end.x, end.y, start.x, start.y);
}

void ExitFrame(TCanvas* C, int F) {
  Solid(C, clBlack, F == 0 ? clRed : TColor(0x00000060));
  C->RoundRect(At(F, 1, 8).x, 8, At(F, 31, 24).x, 24, 6, 6);
  C->Font()->SetName("Arial");
  C->Font()->SetHeight(-10);
  C->Font()->SetStyle(TFontStyles{fsBold});
  C->Font()->SetColor(F == 0 ? clYellow : clGray);
  // A clear brush keeps the text from painting a background box over the button; it has to come
  // after Solid, which sets a solid one.
  C->Brush()->SetStyle(bsClear);
  const int w = C->TextWidth("EXIT");
  C->TextOut(At(F, (kFrame - w) / 2.0, 10).x, 10, "EXIT");
}

void ArrowFrame(TCanvas* C, int F) {
  Solid(C, clBlack, F == 0 ? clLime : clRed);
  if (F == 0)
    C->Polygon({At(F, 4, 12), At(F, 18, 12), At(F, 18, 6), At(F, 28, 16), At(F, 18, 26), At(F, 18, 20), At(F, 4, 20)});
  else
    C->Polygon({At(F, 28, 12), At(F, 14, 12), At(F, 14, 6), At(F, 4, 16), At(F, 14, 26), At(F, 14, 20), At(F, 28, 20)});
}

}  // namespace

// The counts are tied to constants in the drawing code: Dog divides by 6, Monkey by 10, Rose by
// 19, and the dials receive 8 or 4 as their steps. Change both together.
int GlyphFrames(TGlyphStrip Strip) {
  switch (Strip) {
    case TGlyphStrip::Dog: return 6;
    case TGlyphStrip::Monkey: return 10;
    case TGlyphStrip::Rose:
    case TGlyphStrip::Rocket:
    case TGlyphStrip::Jet:
    case TGlyphStrip::Car: return 20;
    case TGlyphStrip::Dial8: return 8;
    case TGlyphStrip::Dial4: return 4;
    case TGlyphStrip::Exit:
    case TGlyphStrip::FunctionOff: return 2;
  }
  return 1;
}

std::unique_ptr<TBitmap> MakeGlyphStrip(TGlyphStrip Strip) {
  const int n = GlyphFrames(Strip);
  auto strip = std::make_unique<TBitmap>(n * kFrame, kFrame);
  TCanvas* c = strip->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(kTransparent);
  c->FillRect(Rect(0, 0, n * kFrame, kFrame));
  for (int f = 0; f < n; ++f) {
    // Each frame draws within its own cell.
    c->SetClipRect(Rect(f * kFrame, 0, (f + 1) * kFrame, kFrame));
    switch (Strip) {
      case TGlyphStrip::Dog: Dog(c, f); break;
      case TGlyphStrip::Monkey: Monkey(c, f); break;
      case TGlyphStrip::Rose: Rose(c, f); break;
      case TGlyphStrip::Rocket: Rocket(c, f); break;
      case TGlyphStrip::Jet: Jet(c, f); break;
      case TGlyphStrip::Car: Car(c, f); break;
      case TGlyphStrip::Dial8: DialFrame(c, f, 8); break;
      case TGlyphStrip::Dial4: DialFrame(c, f, 4); break;
      case TGlyphStrip::Exit: ExitFrame(c, f); break;
      case TGlyphStrip::FunctionOff: ArrowFrame(c, f); break;
    }
  }
  // Opens the clip to the whole strip again, since the loop leaves it on the last frame.
  c->SetClipRect(Rect(0, 0, n * kFrame, kFrame));
  return strip;
}

}  // namespace korvan
