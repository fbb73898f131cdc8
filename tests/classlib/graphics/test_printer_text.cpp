// Text on the printer's canvas keeps its size in points on the 300-dpi page.
#include <gtest/gtest.h>

#include "classlib/controls/printers.h"
#include "classlib/graphics/graphics.h"
#include "pixel_probe.h"

namespace korvan {
namespace {

// Height of the ink of "Hg" written at (x, y) in 10 pt Arial, within a band of the surface.
int InkHeight(TBitmap& surface, TCanvas* canvas, const TRect& band) {
  TFont f;  // a component's font, at screen resolution
  f.SetName("Arial");
  f.SetSize(10);
  canvas->SetFont(&f);
  canvas->Font()->SetColor(clBlack);
  canvas->Brush()->SetStyle(bsClear);
  canvas->TextOut(band.Left, band.Top, "Hg");
  int top = band.Bottom, bottom = band.Top;
  for (int y = band.Top; y < band.Bottom; ++y)
    for (int x = band.Left; x < band.Right; ++x)
      if (test::PixelAt(surface, x, y) != clWhite) {
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
        break;
      }
  return bottom - top;
}

TEST(PrinterTextTest, TenPointTextIsAsTallOnThePageAsOnPaperFromTheScreen) {
  TPrinter printer;
  TCanvas* page = printer.Canvas();
  EXPECT_EQ(page->Font()->PixelsPerInch(), printer.PixelsPerInch());
  EXPECT_EQ(page->Font()->Size(), 8);  // the default font keeps its size too

  TBitmap screen(200, 60);
  const int onScreen = InkHeight(screen, screen.Canvas(), {10, 10, 200, 60});
  EXPECT_EQ(screen.Canvas()->Font()->Height(), -13);

  TBitmap* surface = page->Surface();
  ASSERT_NE(surface, nullptr);
  const int onPage = InkHeight(*surface, page, {100, 100, 600, 300});
  EXPECT_EQ(page->Font()->Size(), 10);
  EXPECT_EQ(page->Font()->Height(), -42);

  ASSERT_GT(onScreen, 5);
  const double ratio = static_cast<double>(onPage) / onScreen;
  EXPECT_NEAR(ratio, 300.0 / 96.0, 0.35) << onScreen << " px on screen, " << onPage << " on the page";
  EXPECT_NEAR(page->TextHeight("Hg"), screen.Canvas()->TextHeight("Hg") * 300.0 / 96.0, 4.0);
}

}  // namespace
}  // namespace korvan
