// Line drawing and pixel writes on a warmed canvas allocate nothing: a recorder draws a segment
// and a dot per sample. This executable counts every global operator new to see it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "classlib/graphics/graphics.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Every form a library may call (the sort routines ask for nothrow buffers), all on malloc, so
// that a sanitizer sees allocations and releases match.
namespace {

void* Counted(std::size_t size) noexcept {
  ++gAllocations;
  return std::malloc(size ? size : 1);
}

void* CountedOrThrow(std::size_t size) {
  if (void* p = Counted(size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return CountedOrThrow(size); }
void* operator new[](std::size_t size) { return CountedOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace korvan {
namespace {

// Allocations made by one run of draw, after a first run has filled the caches it uses.
long AllocationsOf(const std::function<void()>& draw) {
  draw();
  long before = gAllocations.load();
  draw();
  return gAllocations.load() - before;
}

TEST(CanvasAllocation, LinesAndPixelsAllocateNothing) {
  struct TCase {
    const char* Name;
    std::function<void(TCanvas*)> Setup;
  };
  const TCase cases[] = {
      {"thin solid", [](TCanvas*) {}},
      {"xor", [](TCanvas* c) { c->Pen()->SetMode(pmXor); }},
      {"dashed over a solid brush", [](TCanvas* c) { c->Pen()->SetStyle(psDash); }},
      {"dotted, clear brush",
       [](TCanvas* c) {
         c->Pen()->SetStyle(psDot);
         c->Brush()->SetStyle(bsClear);
       }},
      {"wide", [](TCanvas* c) { c->Pen()->SetWidth(3); }},
      {"wide xor",
       [](TCanvas* c) {
         c->Pen()->SetWidth(4);
         c->Pen()->SetMode(pmXor);
       }},
      {"clip rectangle", [](TCanvas* c) { c->SetClipRect({10, 5, 90, 45}); }},
      {"clip region",
       [](TCanvas* c) {
         TRegion region{{0, 0, 30, 50}, {40, 0, 70, 20}, {80, 30, 100, 50}};
         c->SelectClipRgn(&region);
       }},
  };
  for (const TCase& k : cases) {
    TBitmap bmp(100, 50);
    TCanvas* c = bmp.Canvas();
    c->Brush()->SetColor(clWhite);
    c->FillRect({0, 0, 100, 50});
    c->Pen()->SetColor(clBlack);
    k.Setup(c);
    EXPECT_EQ(AllocationsOf([c] {
                c->MoveTo(2, 3);
                c->LineTo(97, 41);
                c->LineTo(20, 41);
                c->LineTo(20, 2);
              }),
              0)
        << k.Name;
    EXPECT_EQ(AllocationsOf([c] {
                for (int x = 0; x < 100; x += 7) c->SetPixels(x, 25, clRed);
              }),
              0)
        << k.Name;
    TColor read = clNone;
    EXPECT_EQ(AllocationsOf([c, &read] { read = c->Pixels(21, 25); }), 0) << k.Name;
    EXPECT_EQ(read, clRed) << k.Name << ": the pixel write was not drawn";
  }
}

// The counting itself: a drawing call that builds a vector is seen.
TEST(CanvasAllocation, CountsAnAllocatingCall) {
  TBitmap bmp(100, 50);
  TCanvas* c = bmp.Canvas();
  EXPECT_GT(AllocationsOf([c] { c->Polygon({{1, 1}, {60, 5}, {30, 40}}); }), 0);
}

}  // namespace
}  // namespace korvan
