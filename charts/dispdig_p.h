// Shared by the logic analyser's sources: pen pixels written straight into a canvas's surface.
#pragma once

#include <algorithm>
#include <cstdint>

#include "classlib/graphics/graphics.h"

namespace korvan {

// The pixel value that the canvas stores for a colour on a surface of the kind, as a write of
// the canvas itself leaves it (a monochrome surface keeps black or white).
std::uint32_t InkOf(TColor Colour, bool Mono);

// Straight writes into the pixels of a canvas's surface, within its clip box, in canvas
// coordinates (and within Within when given): of one colour (not clNone) as a solid one-pixel
// pen copies them, or rows of pixels as they are. Done tells the canvas, with one drawing call
// of its own, that pixels changed.
class TLogicInk {
 public:
  TLogicInk(TCanvas* C, TColor Colour, const TRect* Within = nullptr);
  bool Empty() const { return FClip.IsEmpty(); }
  // Columns X0..X1 - 1 of row Y.
  void Span(int Y, int X0, int X1) const {
    if (Y < FClip.Top || Y >= FClip.Bottom) return;
    X0 = std::max(X0, FClip.Left);
    X1 = std::min(X1, FClip.Right);
    if (X0 >= X1) return;
    std::uint32_t* row = Row(Y) + X0 + FOrigin.x;
    std::fill(row, row + (X1 - X0), FInk);
  }
  // Rows Y0..Y1 - 1 of column X.
  void Column(int X, int Y0, int Y1) const {
    if (X < FClip.Left || X >= FClip.Right) return;
    Y0 = std::max(Y0, FClip.Top);
    Y1 = std::min(Y1, FClip.Bottom);
    for (int y = Y0; y < Y1; ++y) Row(y)[X + FOrigin.x] = FInk;
  }
  // N pixels in surface form to row Y from column X0 on.
  void Put(int Y, int X0, const std::uint32_t* Pixels, int N) const {
    if (Y < FClip.Top || Y >= FClip.Bottom) return;
    int a = std::max(X0, FClip.Left), b = std::min(X0 + N, FClip.Right);
    if (a < b) std::copy(Pixels + (a - X0), Pixels + (b - X0), Row(Y) + a + FOrigin.x);
  }
  // A level or upright line as LineTo draws it, without its end point.
  void Line(int X0, int Y0, int X1, int Y1) const {
    if (Y0 == Y1) {
      if (X1 >= X0)
        Span(Y0, X0, X1);
      else
        Span(Y0, X1 + 1, X0 + 1);
    } else if (X0 == X1) {
      if (Y1 >= Y0)
        Column(X0, Y0, Y1);
      else
        Column(X0, Y1 + 1, Y0 + 1);
    }
  }
  void Done() const;

 private:
  std::uint32_t* Row(int Y) const {
    return reinterpret_cast<std::uint32_t*>(FBase +
                                            static_cast<std::ptrdiff_t>(Y + FOrigin.y) * FStride);
  }
  TCanvas* FCanvas;
  TRect FClip;
  TPoint FOrigin;
  std::uint8_t* FBase = nullptr;
  std::ptrdiff_t FStride = 0;
  std::uint32_t FInk = 0;
};

}  // namespace korvan
