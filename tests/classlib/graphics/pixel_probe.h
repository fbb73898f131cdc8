// Pixel probes for canvas tests: readable failure messages and a PNG dump of the surface
// (into $KORVAN_ARTIFACTS) when a probe fails.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "classlib/graphics/graphics.h"

namespace korvan::test {

// The cast to unsigned makes the -1 of an outside pixel print as $ffffffff; "$", eight digits and
// the terminator take 10 of the 16 bytes.
inline std::string Hex(TColor c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08x", static_cast<unsigned>(c));
  return buf;
}

// Best effort: an unset or empty variable, a failed mkdir or an Exception while saving skips the
// dump and leaves the probe's own failure message standing.
inline void DumpPng(TBitmap& bmp, const std::string& name) {
  const char* dir = std::getenv("KORVAN_ARTIFACTS");
  if (!dir || !*dir) return;
  std::string cmd = std::string("mkdir -p '") + dir + "'";
  if (std::system(cmd.c_str()) != 0) return;
  try {
    bmp.SaveToFile(std::string(dir) + "/" + name + ".png");
  } catch (const Exception&) {
  }
}

// Parameterised tests have a slash in their names, which would act as a directory separator in the
// dump's path. Failures within one test share a file name.
inline std::string CurrentTestName() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string n = info ? std::string(info->test_suite_name()) + "." + info->name() : "unknown";
  for (char& ch : n)
    if (ch == '/') ch = '_';
  return n;
}

// The bitmap's pixel whatever the canvas clip; -1 outside the bitmap.
inline TColor PixelAt(TBitmap& bmp, int x, int y) {
  // x is checked here because indexing the row would run past its ends; a bad y is left to
  // ScanLine, whose null gives -1.
  if (x < 0 || x >= bmp.Width()) return -1;
  const std::uint8_t* row = bmp.ScanLine(y);
  if (!row) return -1;
  // A pixel takes four bytes, blue first, then green and red; the fourth is ignored.
  return RGB(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
}

// The expected colour is resolved first, so a system colour such as clBtnFace can be passed.
inline ::testing::AssertionResult PixelIs(TBitmap& bmp, int x, int y, TColor expected) {
  TColor got = PixelAt(bmp, x, y);
  TColor want = ColorToRGB(expected);
  if (got == want) return ::testing::AssertionSuccess();
  DumpPng(bmp, CurrentTestName());
  return ::testing::AssertionFailure()
         << "pixel (" << x << "," << y << ") is " << Hex(got) << ", expected " << Hex(want);
}

// Every pixel of r has the colour.
inline ::testing::AssertionResult AreaIs(TBitmap& bmp, const TRect& r, TColor expected) {
  TColor want = ColorToRGB(expected);
  // Right and Bottom are exclusive, so an empty rectangle succeeds. The first mismatch goes to
  // PixelIs for the message and the dump.
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (PixelAt(bmp, x, y) != want) return PixelIs(bmp, x, y, expected);
  return ::testing::AssertionSuccess();
}

// Rows follow one another from the top, so pixel (x, y) is at y * Width + x.
inline std::vector<TColor> Snapshot(TBitmap& bmp) {
  std::vector<TColor> v;
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x) v.push_back(PixelAt(bmp, x, y));
  return v;
}

// `before` must come from a bitmap of the same size, since i walks it in Snapshot's order with no
// check of its length.
inline ::testing::AssertionResult SameAs(TBitmap& bmp, const std::vector<TColor>& before) {
  std::size_t i = 0;
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x, ++i)
      if (PixelAt(bmp, x, y) != before[i]) return PixelIs(bmp, x, y, before[i]);
  return ::testing::AssertionSuccess();
}

// Smallest rectangle holding every pixel that is not `background`.
inline TRect DrawnBox(TBitmap& bmp, TColor background) {
  // Starts inside out so that the first differing pixel sets all four sides. A blank 120x60 bitmap
  // returns (120,60,0,0).
  TRect box{bmp.Width(), bmp.Height(), 0, 0};
  TColor bg = ColorToRGB(background);
  for (int y = 0; y < bmp.Height(); ++y)
    for (int x = 0; x < bmp.Width(); ++x)
      if (PixelAt(bmp, x, y) != bg) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        // The far sides are exclusive: a lone pixel at (3,4) gives (3,4,4,5).
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  return box;
}

inline int CountColor(TBitmap& bmp, TColor color) {
  int n = 0;
  for (TColor c : Snapshot(bmp)) n += c == ColorToRGB(color);
  return n;
}

// The canvas brush stays solid in this colour, so a test wanting another brush must set it after
// clearing.
inline void Clear(TBitmap& bmp, TColor color) {
  TCanvas* c = bmp.Canvas();
  c->Brush()->SetColor(color);
  c->Brush()->SetStyle(bsSolid);
  c->FillRect({0, 0, bmp.Width(), bmp.Height()});
}

inline std::ostream& operator<<(std::ostream& os, const TRect& r) {
  return os << "(" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << ")";
}

}  // namespace korvan::test

namespace korvan {
using test::operator<<;
}
