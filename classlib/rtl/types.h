// Geometric value types shared by the whole class library: points, sizes and half-open
// rectangles (Right and Bottom are the first column and row outside).
#pragma once

#include <algorithm>
#include <cstdint>

namespace korvan {

using Byte = std::uint8_t;
using Word = std::uint16_t;
using LongWord = std::uint32_t;
using Cardinal = std::uint32_t;
using LongInt = std::int32_t;
using SmallInt = std::int16_t;
using ShortInt = std::int8_t;
using Single = float;

struct TPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

// The order of the edges is not enforced: Width and Height turn negative when they are swapped,
// and IsEmpty then reports true.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(int x, int y) { return {x, y}; }
inline TRect Rect(int l, int t, int r, int b) { return {l, t, r, b}; }
// Takes a size where Rect takes edges: Bounds(10, 20, 5, 5) equals Rect(10, 20, 15, 25).
inline TRect Bounds(int l, int t, int w, int h) { return {l, t, l + w, t + h}; }

inline bool PtInRect(const TRect& r, TPoint p) {
  return p.x >= r.Left && p.x < r.Right && p.y >= r.Top && p.y < r.Bottom;
}

// Returns false and an empty rectangle when the two do not overlap.
inline bool IntersectRect(TRect& dst, const TRect& a, const TRect& b) {
  // The new value is complete before it is assigned, so dst may be a or b itself. Columns 0..10
  // and 10..20 only touch: Left and Right both become 10, which is empty.
  dst = {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
         std::min(a.Bottom, b.Bottom)};
  if (dst.IsEmpty()) {
    dst = {};
    return false;
  }
  return true;
}

// An empty rectangle adds nothing; otherwise one at the origin would stretch the result to 0, 0.
// With both empty, dst takes b's edges and the result is false.
inline bool UnionRect(TRect& dst, const TRect& a, const TRect& b) {
  if (a.IsEmpty()) {
    dst = b;
  } else if (b.IsEmpty()) {
    dst = a;
  } else {
    dst = {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
           std::max(a.Bottom, b.Bottom)};
  }
  return !dst.IsEmpty();
}

inline void OffsetRect(TRect& r, int dx, int dy) {
  r.Left += dx;
  r.Right += dx;
  r.Top += dy;
  r.Bottom += dy;
}

// Each side moves, so the width grows by twice dx; negative values shrink and can leave the
// rectangle empty.
inline void InflateRect(TRect& r, int dx, int dy) {
  r.Left -= dx;
  r.Right += dx;
  r.Top -= dy;
  r.Bottom += dy;
}

}  // namespace korvan
