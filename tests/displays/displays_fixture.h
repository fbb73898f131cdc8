// Test fixture of the displays: the application on the manual clock with a freshly started
// foundation (so the first blinker made gets phase 0 and first runs at tick 7), a hosted form,
// and a reader of the segments each digit cell shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "displays/disp7s.h"
#include "foundation/korvan_timer.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

class DisplayTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
    Host = std::make_unique<korvan::testing::FormHost>(480, 320);
  }
  void TearDown() override {
    Host.reset();
    FoundationStop();
    AppFixture::TearDown();
  }

  // A display on the hosted form, not yet painted.
  template <class T>
  T* Make(int Left, int Top, int Width, int Height, int Digits) {
    auto* d = new T(Host->Form());
    d->SetParent(Host->Form());
    d->SetBounds(Left, Top, Width, Height);
    d->SetDispSize(Digits);
    d->SetColSegm(clYellow);
    return d;
  }

  // Runs the paint phase of the loop.
  void Process() { Host->Process(); }
  // Moves the manual clock by n ticks of the shared timer.
  static void Ticks(int n) { AdvanceTime(n * kTickMs); }

  std::unique_ptr<korvan::testing::FormHost> Host;
};

// Reads back the segments lit in each cell of a painted display, straight from its surface:
// one probe point per segment, well inside the segment's polygon.
class SegmentReader {
 public:
  explicit SegmentReader(const TCustomDispSeg* D) : FDisp(D) {}

  TRect Cell(int Pos) const {
    const TRect& a = FDisp->DigitArea();
    const int n = FDisp->DispSize();
    return Rect(a.Left + (Pos - 1) * a.Width() / n, a.Top, a.Left + Pos * a.Width() / n, a.Bottom);
  }

  // The mask of lit segments of the cell at Pos (1-based).
  Word Mask(int Pos) const {
    const bool seg14 = dynamic_cast<const TDisp14Seg*>(FDisp) != nullptr;
    const std::vector<TPoint>& probes = seg14 ? Seg14Probes() : Seg7Probes();
    const int unitsX = seg14 ? kSeg14CellWidth : kSeg7CellWidth;
    const int unitsY = seg14 ? kSeg14CellHeight : kSeg7CellHeight;
    const TRect c = Cell(Pos);
    const TColor lit = ColorToRGB(FDisp->ColSegm());
    Word mask = 0;
    for (std::size_t bit = 0; bit < probes.size(); ++bit) {
      const int x = c.Left + probes[bit].x * c.Width() / unitsX;
      const int y = c.Top + probes[bit].y * c.Height() / unitsY;
      if (FDisp->Canvas()->Pixels(x, y) == lit) mask |= static_cast<Word>(1u << bit);
    }
    return mask;
  }

  std::vector<Word> Masks() const {
    std::vector<Word> m;
    for (int i = 1; i <= FDisp->DispSize(); ++i) m.push_back(Mask(i));
    return m;
  }

  // What a text should light, cell by cell, as the painters lay it out.
  static std::vector<Word> Expected(const std::string& Text, int Cells, bool Seg14) {
    auto find = [Seg14](unsigned char c) {
      Word m = 0;
      if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
      Seg14 ? FindSeg14Mask(c, m) : FindSeg7Mask(c, m);
      return m;
    };
    auto isPoint = [](char c) { return c == '.' || c == ',' || c == ':' || c == ';'; };
    std::vector<Word> out;
    std::size_t i = 0;
    while (static_cast<int>(out.size()) < Cells) {
      if (i >= Text.size()) {
        out.push_back(0);
        continue;
      }
      Word m = find(static_cast<unsigned char>(Text[i]));
      if (i + 1 < Text.size() && isPoint(Text[i + 1])) {
        m |= find(static_cast<unsigned char>(Text[i + 1]));
        i += 2;
      } else {
        i += 1;
      }
      out.push_back(m);
    }
    return out;
  }

 private:
  static const std::vector<TPoint>& Seg7Probes() {
    // a, b, c, d, e, f, g, centre bar, point, upper dot; g is probed right of the centre bar.
    static const std::vector<TPoint> p = {{32, 6},  {57, 28}, {57, 72}, {32, 94}, {8, 72},
                                          {8, 28},  {44, 49}, {32, 33}, {72, 93}, {72, 47}};
    return p;
  }
  static const std::vector<TPoint>& Seg14Probes() {
    // The mean of each polygon's corners.
    static const std::vector<TPoint> p = [] {
      std::vector<TPoint> v;
      for (const TSegPolygon& s : Seg14) {
        std::vector<TPoint> corners;
        for (const TPoint& q : s.P)
          if (corners.empty() || !(corners.back() == q)) corners.push_back(q);
        int x = 0, y = 0;
        for (const TPoint& q : corners) {
          x += q.x;
          y += q.y;
        }
        v.push_back({x / static_cast<int>(corners.size()), y / static_cast<int>(corners.size())});
      }
      return v;
    }();
    return p;
  }

  const TCustomDispSeg* FDisp;
};

}  // namespace korvan::test
