// Internals shared by the canvas sources: the coverage mask that every primitive fills before it
// touches the surface (so each pixel is written once per primitive), the resolved drawing
// target and the per-pixel mix and raster operations.
#pragma once

#include <QFont>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "classlib/graphics/graphics.h"

namespace korvan {

// Coverage of one primitive over a surface rectangle. Fore (pen, glyph) wins over the others;
// Back (brush, text background) and Gap (dash gaps) only fill untouched pixels. Each row keeps
// the columns it was touched in, so that writing the mask visits only those; the buffers come
// from a per-thread pool, as primitives follow each other in quick succession.
class TMask {
 public:
  enum : std::uint8_t { None = 0, Fore = 1, Back = 2, Gap = 3 };

  // box: the surface rectangle that may be touched; origin: canvas point (0,0) on the surface.
  TMask(const TRect& box, TPoint origin);
  ~TMask();
  TMask(const TMask&) = delete;
  TMask& operator=(const TMask&) = delete;

  void Plot(int x, int y, std::uint8_t v) {  // canvas coordinates
    int sx = x + FOrigin.x - FBox.Left, sy = y + FOrigin.y - FBox.Top;
    if (sx < 0 || sy < 0 || sx >= FW || sy >= FH) return;
    std::uint8_t& c = FBits[static_cast<std::size_t>(sy) * FW + sx];
    if (v == Fore || c == None) c = v;
    Touch(sy, sx, sx + 1);
  }
  void Span(int y, int x0, int x1, std::uint8_t v);  // columns x0..x1-1
  std::uint8_t At(int x, int y) const;               // canvas coordinates; None outside
  std::uint8_t AtSurface(int sx, int sy) const {
    return FBits[static_cast<std::size_t>(sy - FBox.Top) * FW + (sx - FBox.Left)];
  }
  const TRect& Box() const { return FBox; }
  TPoint Origin() const { return FOrigin; }
  bool Empty() const { return FW <= 0 || FH <= 0; }
  // A whole row for direct writing; it counts as touched.
  std::uint8_t* Row(int sy) {
    Touch(sy - FBox.Top, 0, FW);
    return &FBits[static_cast<std::size_t>(sy - FBox.Top) * FW];
  }
  const std::uint8_t* RowAt(int sy) const {
    return &FBits[static_cast<std::size_t>(sy - FBox.Top) * FW];
  }
  // Surface columns [first, second) of row sy that may hold values; empty when untouched.
  std::pair<int, int> Touched(int sy) const {
    int i = sy - FBox.Top;
    return {FBox.Left + FLo[i], FBox.Left + FHi[i]};
  }

 private:
  void Touch(int row, int a, int b) {
    if (a < FLo[row]) FLo[row] = a;
    if (b > FHi[row]) FHi[row] = b;
  }

  TRect FBox;
  TPoint FOrigin;
  int FW = 0, FH = 0;
  std::uint8_t* FBits = nullptr;
  int* FLo = nullptr;
  int* FHi = nullptr;

 public:
  struct TBuffer;

 private:
  TBuffer* FBuffer = nullptr;
};

// How a mask value is written: a colour in surface order (0x00RRGGBB), the mix mode, and a
// hatch style for brush fills (bsSolid = every pixel).
struct TInk {
  bool Used = false;
  std::uint32_t Pixel = 0;
  TPenMode Mode = pmCopy;
  TBrushStyle Hatch = bsSolid;
};

// Clip rectangles of one drawing call: the usual few are held in place, so that resolving the
// target costs no allocation; a region of many rectangles spills to the heap.
class TClipList {
 public:
  static constexpr int kInline = 8;
  TClipList() {}  // the inline rectangles stay unset until pushed
  TClipList(const TClipList& o) { *this = o; }
  TClipList& operator=(const TClipList& o) {
    if (this == &o) return *this;
    FCount = o.FCount;
    FMore = o.FMore;
    for (int i = 0; i < std::min(FCount, kInline); ++i) FInline[i] = o.FInline[i];
    return *this;
  }
  void clear() {
    FCount = 0;
    FMore.clear();
  }
  void push_back(const TRect& r) {
    if (FCount < kInline) {
      FInline[FCount] = r;
    } else {
      if (FCount == kInline) FMore.assign(FInline, FInline + kInline);
      FMore.push_back(r);
    }
    ++FCount;
  }
  int size() const { return FCount; }
  bool empty() const { return FCount == 0; }
  const TRect* begin() const { return FCount <= kInline ? FInline : FMore.data(); }
  const TRect* end() const { return begin() + FCount; }
  const TRect& operator[](int i) const { return begin()[i]; }

 private:
  union {
    TRect FInline[kInline];
  };
  int FCount = 0;
  std::vector<TRect> FMore;
};

// The surface a canvas draws on now, with its clip as disjoint surface rectangles.
struct TTarget {
  QImage* Image = nullptr;
  bool Mono = false;
  TPoint Origin;
  TClipList Clips;
  TRect Bounds;  // union of Clips
};

std::uint32_t SurfacePixel(TColor color);  // resolves system colours
std::uint32_t MixPixel(TPenMode mode, std::uint32_t pen, std::uint32_t dst);
std::uint32_t Rop3Pixel(std::uint8_t rop, std::uint32_t pat, std::uint32_t src, std::uint32_t dst);
std::uint32_t MonoPixel(std::uint32_t rgb);  // black or white
bool HatchAt(TBrushStyle style, int x, int y);

// First column from `from` on (before `to`) whose mask value is not v.
int RunEnd(const std::uint8_t* bits, int from, int to, std::uint8_t v);
// One value into n pixels.
void FillPixels(std::uint32_t* p, int n, std::uint32_t v);
// The same n pixels in each of `rows` rows, stride bytes apart.
void FillPixelRows(std::uint32_t* p, int n, int rows, qsizetype stride, std::uint32_t v);

// Surface columns a..b-1 of row sy (whose pixels start at line) with one ink.
void WriteRun(std::uint32_t* line, int a, int b, int sy, const TInk& ink, const TTarget& t);

// Writes mask values 1..3 with inks[1..3]; inks[0] is unused.
void ApplyMask(const TMask& mask, TTarget& target, const TInk inks[4]);

// Rectangles that cover the same pixels as the given ones without overlapping.
std::vector<TRect> DisjointRects(const std::vector<TRect>& rects);

// Font resolution: the Qt font for a TFont, never anti-aliased.
QFont QtFontOf(const TFont& font);

// Block transfer of srcRect of an image to dest (canvas coordinates), nearest neighbour when
// sizes differ, mirrored when exactly one of the two has a negative extent. Pixels equal to
// keyPixel (Color) or less than half opaque (Alpha) are left out.
enum class TBlitKey { None, Color, Alpha };
void BlitImage(TCanvas& canvas, const TRect& dest, const QImage& src, const TRect& srcRect,
               TCopyMode rop, TBlitKey key = TBlitKey::None, std::uint32_t keyPixel = 0);

class TCanvasAccess {
 public:
  static bool Target(const TCanvas& canvas, TTarget& target);
  static const QImage* SourceImage(const TCanvas& canvas, TPoint& origin);
};

}  // namespace korvan
