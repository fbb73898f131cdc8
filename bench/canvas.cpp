// Canvas throughput on a 250 x 250 surface, each primitive beside the same drawing by Qt's
// raster engine (QPainter on a QImage, aliased) and the full-surface copy beside a memcpy of
// its bytes. After the run one line per pair gives the canvas's cost as a multiple of the
// reference's: at most 1.0 for every primitive, 1.5 for text with a new string, 1.2 for the
// copy.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "classlib/graphics/graphics.h"
#include "classlib/graphics/qtruntime.h"
#include "ratios.h"

namespace korvan {
namespace {

// Each primitive is timed by two functions, one drawing through TCanvas on a TBitmap, the other
// through QPainter on a TQtRig image or, for the copy, by memcpy. Surface, colours and fonts are
// set up before the loop to keep them out of the timing, and ClobberMemory ends each pass so that
// the compiler treats memory as observed there. The pairs meet in main, which passes their names
// and limits to RunWithRatios. Geometry, colours and text must change in both halves together, or
// the ratio compares different work.
constexpr int kSize = 250;

// Arial 10 pt at 96 dpi, without anti-aliasing, as the canvas resolves it.
QFont ReferenceFont() {
  QFont f("Arial");
  // 10 pt at 96 dpi is 10 * 96 / 72 = 13.3, taken as 13 pixels. A pixel size keeps the result
  // independent of the image's own resolution.
  f.setPixelSize(13);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// Image is declared before P, so the painter is destroyed, and thereby ended, while the image it
// draws on still exists. Pen, brush and font can be set once the constructor has begun the
// painter.
struct TQtRig {
  QImage Image{kSize, kSize, QImage::Format_RGB32};
  QPainter P;
  TQtRig() {
    Image.fill(Qt::white);
    EnsureQtApplication();
    P.begin(&Image);
    P.setRenderHint(QPainter::Antialiasing, false);
  }
};

// ---- full-surface copy -------------------------------------------------------------------

void BM_CopyRectFullSurface(benchmark::State& state) {
  TBitmap src(kSize, kSize), dst(kSize, kSize);
  src.Canvas()->Brush()->SetColor(clNavy);
  src.Canvas()->Ellipse(0, 0, kSize, kSize);
  // Source and destination share this rectangle, so the copy is one to one, without scaling.
  TRect all{0, 0, kSize, kSize};
  for (auto _ : state) {
    dst.Canvas()->CopyRect(all, src.Canvas(), all);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyRectFullSurface);

void BM_CopyRectFullSurface_Memcpy(benchmark::State& state) {
  // Four bytes a pixel make 250 * 250 * 4 = 250,000 bytes per copy. Both vectors are written when
  // built, so the loop does not pay for the first touch of their pages.
  std::vector<std::uint32_t> src(kSize * kSize, 0x000080u), dst(kSize * kSize);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * sizeof(std::uint32_t));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyRectFullSurface_Memcpy);

// ---- shapes ------------------------------------------------------------------------------

// A seven-segment bar at display size: six points.
const std::vector<TPoint> kBar{{20, 100}, {40, 80}, {210, 80}, {230, 100}, {210, 120}, {40, 120}};

void BM_PolygonFill6(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  // No outline, as with Qt::NoPen in the reference: only the fill is timed.
  c->Pen()->SetStyle(psClear);
  c->Brush()->SetColor(clRed);
  for (auto _ : state) {
    c->Polygon(kBar);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PolygonFill6);

void BM_PolygonFill6_QPainter(benchmark::State& state) {
  TQtRig q;
  q.P.setPen(Qt::NoPen);
  q.P.setBrush(QColor(255, 0, 0));
  QPolygon poly;
  // Converted before the loop, so that the reference is charged for the drawing only.
  for (TPoint p : kBar) poly << QPoint(p.x, p.y);
  for (auto _ : state) {
    q.P.drawPolygon(poly, Qt::OddEvenFill);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PolygonFill6_QPainter);

void BM_FillRect(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  c->Brush()->SetColor(clBlue);
  const TRect r{10, 20, 230, 200};
  for (auto _ : state) {
    c->FillRect(r);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillRect);

void BM_FillRect_QPainter(benchmark::State& state) {
  TQtRig q;
  // QRect takes width and height where TRect takes edges: 230 - 10 = 220 and 200 - 20 = 180.
  const QRect r(10, 20, 220, 180);
  const QColor blue(0, 0, 255);
  for (auto _ : state) {
    q.P.fillRect(r, blue);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillRect_QPainter);

void BM_Ellipse(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(clYellow);
  for (auto _ : state) {
    c->Ellipse(10, 10, 240, 200);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ellipse);

void BM_Ellipse_QPainter(benchmark::State& state) {
  TQtRig q;
  q.P.setPen(QColor(0, 0, 0));
  q.P.setBrush(QColor(255, 255, 0));
  for (auto _ : state) {
    // An outline one pixel wide makes Qt's ellipse a pixel larger than its rectangle each way, so
    // 229 x 189 covers 230 x 190, the extent of 10..240 by 10..200.
    q.P.drawEllipse(QRect(10, 10, 229, 189));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Ellipse_QPainter);

void BM_XorLine(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  c->Pen()->SetMode(pmXor);
  c->Pen()->SetColor(clWhite);
  for (auto _ : state) {
    // The start is set again in every pass, because LineTo begins at the current position.
    c->MoveTo(125, 125);
    c->LineTo(30, 240);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_XorLine);

void BM_XorLine_QPainter(benchmark::State& state) {
  TQtRig q;
  // XOR with white inverts the colour bits, so every second pass restores the line's pixels and
  // the surface does not drift over the run.
  q.P.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  q.P.setPen(QColor(255, 255, 255));
  for (auto _ : state) {
    q.P.drawLine(125, 125, 30, 240);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_XorLine_QPainter);

// ---- text --------------------------------------------------------------------------------

void BM_TextOut8(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(10);
  // Drawn once untimed, so that work done only on the font's first use stays out of the loop.
  c->TextOut(0, 0, "warm-up");
  for (auto _ : state) {
    c->TextOut(20, 20, "12345.67");
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOut8);

void BM_TextOut8_QPainter(benchmark::State& state) {
  TQtRig q;
  q.P.setFont(ReferenceFont());
  q.P.setPen(QColor(0, 0, 0));
  // Opaque mode makes drawText fill the background behind the text too; the default mode would
  // paint the glyphs alone.
  q.P.setBackgroundMode(Qt::OpaqueMode);
  q.P.setBackground(QColor(255, 255, 255));
  const QString text = QStringLiteral("12345.67");
  for (auto _ : state) {
    // Qt's y is the baseline, not the top of the text: 33 lies 13 pixels, the font's pixel size,
    // below the 20 given to the canvas.
    q.P.drawText(20, 33, text);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOut8_QPainter);

// A readout that changes on every call: eight characters, a new string each time.
std::string Counter(unsigned n) {
  char buf[16];
  // The remainder keeps the number to eight digits, which with the terminator need 9 of the 16
  // bytes: 7919 gives "00007919", the next call's 15838 "00015838".
  std::snprintf(buf, sizeof buf, "%08u", n % 100000000u);
  return buf;
}

void BM_TextOutNewString(benchmark::State& state) {
  TBitmap bmp(kSize, kSize);
  TCanvas* c = bmp.Canvas();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(10);
  c->TextOut(0, 0, "warm-up");
  unsigned n = 0;
  for (auto _ : state) {
    // The step of 7919 changes several digits at a time, and building the string counts in both
    // halves of the pair.
    c->TextOut(20, 20, Counter(n += 7919));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOutNewString);

void BM_TextOutNewString_QPainter(benchmark::State& state) {
  TQtRig q;
  q.P.setFont(ReferenceFont());
  q.P.setPen(QColor(0, 0, 0));
  q.P.setBackgroundMode(Qt::OpaqueMode);
  q.P.setBackground(QColor(255, 255, 255));
  unsigned n = 0;
  for (auto _ : state) {
    // The conversion to QString stays inside the loop, as part of what a new text costs the
    // reference.
    q.P.drawText(20, 33, QString::fromStdString(Counter(n += 7919)));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOutNewString_QPainter);

}  // namespace
}  // namespace korvan

int main(int argc, char** argv) {
  korvan::EnsureQtApplication();  // fonts need the application
  // Each entry holds the measured benchmark, its reference and the highest ratio aimed at. The
  // names are plain strings that must match the functions registered with BENCHMARK, so renaming
  // one means changing it here too.
  return korvan::bench::RunWithRatios(
      argc, argv,
      {{"BM_CopyRectFullSurface", "BM_CopyRectFullSurface_Memcpy", 1.2},
       {"BM_PolygonFill6", "BM_PolygonFill6_QPainter", 1.0},
       {"BM_FillRect", "BM_FillRect_QPainter", 1.0},
       {"BM_Ellipse", "BM_Ellipse_QPainter", 1.0},
       {"BM_XorLine", "BM_XorLine_QPainter", 1.0},
       {"BM_TextOut8", "BM_TextOut8_QPainter", 1.0},
       {"BM_TextOutNewString", "BM_TextOutNewString_QPainter", 1.5}});
}
