// Canvas throughput on a 250 x 250 bitmap: a full-surface copy, a six-point polygon fill, an
// XOR line and a short text.
#include <benchmark/benchmark.h>

#include "classlib/graphics/graphics.h"

namespace korvan {
namespace {

constexpr int kSize = 250;

void BM_CopyRectFullSurface(benchmark::State& state) {
  TBitmap src(kSize, kSize), dst(kSize, kSize);
  src.Canvas()->Brush()->SetColor(clNavy);
  src.Canvas()->Ellipse(0, 0, kSize, kSize);
  TRect all{0, 0, kSize, kSize};
  for (auto _ : state) {
    dst.Canvas()->CopyRect(all, src.Canvas(), all);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyRectFullSurface);

void BM_PolygonFill6(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(clRed);
  // A seven-segment bar at display size: six points.
  const std::vector<TPoint> pts{{20, 100}, {40, 80}, {210, 80}, {230, 100}, {210, 120}, {40, 120}};
  for (auto _ : state) {
    c->Polygon(pts);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PolygonFill6);

void BM_XorLine(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clWhite);
  for (auto _ : state) {
    c->MoveTo(125, 125);
    c->LineTo(30, 240);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_XorLine);

void BM_TextOut8(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(10);
  c->TextOut(0, 0, "warm-up");
  for (auto _ : state) {
    c->TextOut(20, 20, "12345.67");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOut8);

}  // namespace
}  // namespace korvan

BENCHMARK_MAIN();
