// Bitmaps and block transfers: stretching, copy modes, transparency, files and failures.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/classes.h"
#include "classlib/rtl/resources.h"
#include "classlib/rtl/safesave.h"
#include "pixel_probe.h"

namespace korvan {
namespace {

using test::AreaIs;
using test::Clear;
using test::CountColor;
using test::DrawnBox;
using test::PixelIs;
using test::SameAs;
using test::Snapshot;

// 2 x 2 cells of red, green, blue and yellow.
void Quads(TBitmap& b) {
  // The size is set first, because a pixel write needs a surface to land on. Four different
  // colours make a mirrored, swapped or shifted copy visible in the tests that use this source.
  b.SetSize(2, 2);
  b.Canvas()->SetPixels(0, 0, clRed);
  b.Canvas()->SetPixels(1, 0, clLime);
  b.Canvas()->SetPixels(0, 1, clBlue);
  b.Canvas()->SetPixels(1, 1, clYellow);
}

// The process id keeps test runs going on side by side from sharing a file. The suffix tells apart
// the files of one process, and its ending also picks the format that SaveToFile writes.
std::string TempName(const std::string& suffix) {
  return ::testing::TempDir() + "/korvan_gfx_" + std::to_string(::getpid()) + suffix;
}

TEST(BitmapTest, NewPixelsAreWhiteAndResizingKeepsTheRest) {
  TBitmap b;
  EXPECT_TRUE(b.Empty());
  b.SetSize(4, 3);
  EXPECT_TRUE(AreaIs(b, {0, 0, 4, 3}, clWhite));
  b.Canvas()->SetPixels(1, 1, clRed);
  // Growing from 4 to 10 columns must keep the red pixel and fill the added columns with white;
  // (9, 2) lies in the added part.
  b.SetWidth(10);
  EXPECT_EQ(b.Width(), 10);
  EXPECT_TRUE(PixelIs(b, 1, 1, clRed));
  EXPECT_TRUE(PixelIs(b, 9, 2, clWhite));
  // One zero dimension is enough to make the bitmap empty, even though the width is still 10.
  b.SetHeight(0);
  EXPECT_TRUE(b.Empty());
  b.Canvas()->FillRect({0, 0, 5, 5});  // nothing to draw on: no effect, no crash
}

TEST(BitmapTest, AssignMakesAnIndependentCopy) {
  TBitmap a(5, 5), b;
  a.Canvas()->SetPixels(2, 2, clRed);
  b.Assign(a);
  // Each side is changed after the assignment and the other one checked, so pixels still shared in
  // either direction would show.
  a.Canvas()->SetPixels(2, 2, clBlue);
  EXPECT_TRUE(PixelIs(b, 2, 2, clRed));
  b.Canvas()->SetPixels(0, 0, clLime);
  EXPECT_TRUE(PixelIs(a, 0, 0, clWhite));
}

TEST(BitmapTest, StretchDrawUsesNearestNeighbour) {
  TBitmap src, dst(20, 20);
  Quads(src);
  Clear(dst, clWhite);
  // The target is 8 x 8, so each source pixel becomes a 4 x 4 block and the colours change at 2 +
  // 4 = 6 on both axes.
  dst.Canvas()->StretchDraw({2, 2, 10, 10}, &src);
  EXPECT_TRUE(AreaIs(dst, {2, 2, 6, 6}, clRed));
  EXPECT_TRUE(AreaIs(dst, {6, 2, 10, 6}, clLime));
  EXPECT_TRUE(AreaIs(dst, {2, 6, 6, 10}, clBlue));
  EXPECT_TRUE(AreaIs(dst, {6, 6, 10, 10}, clYellow));
  // The box of everything that is not white proves that nothing was painted outside the target
  // rectangle.
  EXPECT_EQ(DrawnBox(dst, clWhite), Rect(2, 2, 10, 10));

  // Shrinking 8 x 8 to 4 x 4 keeps whole source pixels, no blend.
  TBitmap big(8, 8), small(4, 4);
  big.Canvas()->StretchDraw({0, 0, 8, 8}, &src);
  small.Canvas()->StretchDraw({0, 0, 4, 4}, &big);
  EXPECT_TRUE(AreaIs(small, {0, 0, 2, 2}, clRed));
  EXPECT_TRUE(AreaIs(small, {2, 2, 4, 4}, clYellow));
}

TEST(BitmapTest, CopyModesAreRop3Codes) {
  struct Case {
    TCopyMode mode;
    TColor result;  // source 0x00F0F0 over destination 0x0F0FFF, brush 0x333333
  };
  // Digit by digit, source and destination bits meet in all four pairings (0/0, 0/1, 1/0, 1/1),
  // and the brush digit 3 (binary 0011) splits each pairing again. All eight inputs of a
  // three-operand code therefore occur, and one wrong bit in its table changes a result. For
  // example s ^ d is 0x0FFF0F and s & d is 0x0000F0. The masks with 0xFFFFFF drop the high byte
  // that ~ sets.
  const TColor s = 0x00F0F0, d = 0x0F0FFF, p = 0x333333;
  const Case cases[] = {
      {cmSrcCopy, s},          {cmSrcInvert, s ^ d},          {cmSrcAnd, s & d},
      {cmSrcPaint, s | d},     {cmNotSrcCopy, ~s & 0xFFFFFF}, {cmDstInvert, ~d & 0xFFFFFF},
      {cmBlackness, 0},        {cmWhiteness, 0xFFFFFF},       {cmMergeCopy, s & p},
      {cmPatCopy, p},          {cmPatInvert, p ^ d},          {cmSrcErase, s & ~d & 0xFFFFFF},
      {cmNotSrcErase, ~(s | d) & 0xFFFFFF}, {cmMergePaint, (~s | d) & 0xFFFFFF},
      {cmPatPaint, (p | ~s | d) & 0xFFFFFF},
  };
  for (const Case& k : cases) {
    // Fresh bitmaps for each mode, since the destination is an operand and must not hold the
    // result of the mode before.
    TBitmap src(4, 4), dst(4, 4);
    Clear(src, s);
    Clear(dst, d);
    dst.Canvas()->Brush()->SetColor(p);
    dst.Canvas()->SetCopyMode(k.mode);
    dst.Canvas()->CopyRect({0, 0, 4, 4}, src.Canvas(), {0, 0, 4, 4});
    EXPECT_TRUE(PixelIs(dst, 1, 1, k.result)) << test::Hex(k.mode);
  }
}

TEST(BitmapTest, CopyRectWithinOneSurfaceOverlapping) {
  TBitmap b(10, 1);
  for (int x = 0; x < 10; ++x) b.Canvas()->SetPixels(x, 0, RGB(x, 0, 0));
  // The target starts two pixels right of the source, so a plain left-to-right copy would read
  // pixels it had already overwritten: x = 4 would get the 0 just stored at x = 2 instead of the
  // old 2.
  b.Canvas()->CopyRect({2, 0, 10, 1}, b.Canvas(), {0, 0, 8, 1});
  for (int x = 2; x < 10; ++x) EXPECT_TRUE(PixelIs(b, x, 0, RGB(x - 2, 0, 0)));
}

// Moves within one surface in every direction, over whole rows and parts of rows, with and
// without a clip rectangle: each destination pixel takes the source pixel as it was before.
TEST(BitmapTest, CopyRectWithinOneSurfaceMovesInEveryDirection) {
  struct Case {
    int dx, dy;
    TRect src;
    bool clip;
  };
  const Case cases[] = {
      {3, 0, {0, 2, 20, 9}, false},  {-3, 0, {3, 2, 23, 9}, false}, {0, 2, {0, 0, 24, 10}, false},
      {0, -2, {0, 2, 24, 12}, false}, {2, 3, {1, 1, 15, 8}, false}, {-2, -3, {4, 4, 20, 11}, false},
      {2, -1, {1, 1, 15, 8}, true},   {-1, 2, {4, 2, 20, 9}, true},  {0, 1, {0, 0, 24, 11}, true},
  };
  for (const Case& k : cases) {
    TBitmap b(24, 12);
    // Red gives away the column and green the row, so a pixel taken from a wrong place cannot
    // match by chance. The largest values are 230, 220 and 172, all within a byte.
    auto value = [](int x, int y) { return RGB(10 * x, 20 * y, 7 * x + y); };
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 24; ++x) b.Canvas()->SetPixels(x, y, value(x, y));
    const TRect clip{2, 1, 21, 10};
    if (k.clip) b.Canvas()->SetClipRect(clip);
    TRect dst = k.src;
    OffsetRect(dst, k.dx, k.dy);
    b.Canvas()->CopyRect(dst, b.Canvas(), k.src);
    b.Canvas()->SelectClipRgn(nullptr);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 24; ++x) {
        // The clip limits only where pixels are written, not where they are read. In the move by
        // (2, -1) pixel (3, 1) is inside the clip and takes its value from (1, 2), which is
        // outside it.
        const bool moved = PtInRect(dst, {x, y}) && (!k.clip || PtInRect(clip, {x, y}));
        const TColor want = moved ? value(x - k.dx, y - k.dy) : value(x, y);
        // ASSERT ends the test at the first wrong pixel; otherwise one bad move could report up to
        // 288 failures.
        ASSERT_TRUE(PixelIs(b, x, y, want)) << "move " << k.dx << "," << k.dy;
      }
  }
}

TEST(BitmapTest, BrushCopyLeavesTheKeyColourTransparent) {
  TBitmap src, dst(10, 10);
  Quads(src);
  Clear(dst, clAqua);
  // The 2 x 2 source is doubled to 4 x 4. The lime cell covers {2, 0, 4, 2}, which must still show
  // the aqua that was there before.
  dst.Canvas()->BrushCopy({0, 0, 4, 4}, &src, {0, 0, 2, 2}, clLime);
  EXPECT_TRUE(AreaIs(dst, {0, 0, 2, 2}, clRed));
  EXPECT_TRUE(AreaIs(dst, {2, 0, 4, 2}, clAqua));
  EXPECT_TRUE(AreaIs(dst, {2, 2, 4, 4}, clYellow));
}

TEST(BitmapTest, TransparentBitmapsSkipTheBottomLeftColour) {
  TBitmap src, dst(4, 4);
  Quads(src);
  EXPECT_EQ(src.TransparentColor(), clBlue);  // bottom-left
  src.SetTransparent(true);
  Clear(dst, clWhite);
  // Drawn at (1, 1), the blue source pixel (0, 1) would land on (1, 2), so that pixel stays white
  // while the red one above it is painted.
  dst.Canvas()->Draw(1, 1, &src);
  EXPECT_TRUE(PixelIs(dst, 1, 2, clWhite));
  EXPECT_TRUE(PixelIs(dst, 1, 1, clRed));
  // Setting a colour by hand also switches the mode to tmFixed. The bottom-left pixel no longer
  // decides: blue is now painted and red is left out.
  src.SetTransparentColor(clRed);
  EXPECT_EQ(src.TransparentMode(), tmFixed);
  Clear(dst, clWhite);
  dst.Canvas()->Draw(0, 0, &src);
  EXPECT_TRUE(PixelIs(dst, 0, 0, clWhite));
  EXPECT_TRUE(PixelIs(dst, 0, 1, clBlue));
}

TEST(BitmapTest, DrawHonoursTheClip) {
  TBitmap src(10, 10), dst(10, 10);
  Clear(src, clRed);
  dst.Canvas()->SetClipRect({2, 3, 5, 7});
  // The source covers the whole destination, so the clip alone decides the painted box. New pixels
  // are white, which is why the destination needs no clearing first.
  dst.Canvas()->Draw(0, 0, &src);
  dst.Canvas()->SelectClipRgn(nullptr);
  EXPECT_EQ(DrawnBox(dst, clWhite), Rect(2, 3, 5, 7));
}

TEST(BitmapTest, MonochromeMapsWritesToBlackOrWhite) {
  TBitmap b(4, 1);
  // The switch comes before the writes, so each colour is mapped as it is drawn: bright yellow
  // becomes white and dark navy becomes black.
  b.SetMonochrome(true);
  EXPECT_EQ(b.PixelFormat(), pf1bit);
  b.Canvas()->SetPixels(0, 0, clYellow);
  b.Canvas()->SetPixels(1, 0, clNavy);
  b.Canvas()->Pen()->SetColor(clSilver);
  b.Canvas()->MoveTo(2, 0);
  b.Canvas()->LineTo(4, 0);
  EXPECT_TRUE(PixelIs(b, 0, 0, clWhite));
  EXPECT_TRUE(PixelIs(b, 1, 0, clBlack));
  EXPECT_TRUE(PixelIs(b, 2, 0, clWhite));
}

TEST(BitmapTest, ScanLineIsBlueGreenRedBytes) {
  TBitmap b(3, 2);
  b.Canvas()->SetPixels(1, 1, RGB(10, 20, 30));
  std::uint8_t* row = b.ScanLine(1);
  ASSERT_NE(row, nullptr);
  // Pixel 1 starts at byte 4, so a pixel takes four bytes and column x begins at 4 * x. Blue comes
  // first, hence 30 before 20 and 10.
  EXPECT_EQ(row[4], 30);
  EXPECT_EQ(row[5], 20);
  EXPECT_EQ(row[6], 10);
  // A row index equal to the height is already out of range and gives null, not a pointer past the
  // last row.
  EXPECT_EQ(b.ScanLine(2), nullptr);
}

// The parameter is the file name ending, which selects the format. The instances run under the
// suite name Formats/FileTest, so they do not clash with the plain FileTest tests below.
class FileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(FileTest, RoundTripKeepsEveryPixel) {
  TBitmap a(17, 9);
  // Every channel stays within a byte: red reaches 240, green 224, and blue falls no lower than
  // 200 - 16 * 8 = 72.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 17; ++x) a.Canvas()->SetPixels(x, y, RGB(x * 15, y * 28, 200 - x * y));
  std::string name = TempName(GetParam());
  a.SaveToFile(name);
  TBitmap b;
  b.LoadFromFile(name);
  // Removed before the ASSERTs, which leave the test at once when they fail and would otherwise
  // leave the file behind.
  std::remove(name.c_str());
  ASSERT_EQ(b.Width(), 17);
  ASSERT_EQ(b.Height(), 9);
  EXPECT_TRUE(SameAs(b, Snapshot(a)));
}

INSTANTIATE_TEST_SUITE_P(Formats, FileTest, ::testing::Values(".bmp", ".png"));

TEST(FileTest, FormatFollowsTheNameAndLoadingFollowsTheContent) {
  TBitmap a(3, 3);
  // The first name holds both endings; only the last one, .png, may count when saving.
  std::string png = TempName("-really-png.bmp.png"), bmp = TempName(".bmp");
  a.SaveToFile(png);
  a.SaveToFile(bmp);
  char magicPng[4] = {}, magicBmp[2] = {};
  std::ifstream(png, std::ios::binary).read(magicPng, 4);
  std::ifstream(bmp, std::ios::binary).read(magicBmp, 2);
  // A PNG file opens with a non-text byte, so its letters start at offset 1, while BM stands at
  // the very start of a bitmap file.
  EXPECT_EQ(std::string(magicPng + 1, 3), "PNG");
  EXPECT_EQ(std::string(magicBmp, 2), "BM");
  std::string renamed = TempName("-named.bmp");
  // Now PNG data carries a .bmp name, so loading succeeds only if the format is taken from the
  // first bytes and not from the name.
  std::rename(png.c_str(), renamed.c_str());
  TBitmap b;
  b.LoadFromFile(renamed);
  EXPECT_EQ(b.Width(), 3);
  std::remove(renamed.c_str());
  std::remove(bmp.c_str());
}

TEST(FileTest, StreamsAndMonochromeBitmaps) {
  TBitmap a(8, 2);
  a.Canvas()->SetPixels(3, 1, clBlack);
  a.SetMonochrome(true);
  TMemoryStream stream;
  a.SaveToStream(stream);
  // Saving leaves the position behind the written data; without the rewind the load would find
  // nothing to read.
  stream.SetPosition(0);
  TBitmap b;
  b.LoadFromStream(stream);
  EXPECT_TRUE(b.Monochrome());
  EXPECT_TRUE(SameAs(b, Snapshot(a)));
}

TEST(FileTest, LoadFailuresRaiseTheSystemsExceptions) {
  TBitmap b(2, 2);
  try {
    b.LoadFromFile("/nonexistent/dir/none.bmp");
    FAIL() << "no exception";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.ErrorCode, ENOENT);
    EXPECT_NE(e.Message().find("none.bmp"), std::string::npos);
  }
  std::string junk = TempName("-junk.bmp");
  std::ofstream(junk) << "this is not an image";
  EXPECT_THROW(b.LoadFromFile(junk), EInvalidGraphic);
  std::string cut = TempName("-cut.png");
  {
    TBitmap full(30, 30);
    full.SaveToFile(cut);
    TMemoryStream m;
    m.LoadFromFile(cut);
    // Half the file still begins with a valid signature, so the format is recognised and it is the
    // decoding that must notice the missing data.
    m.SetSize(m.Size() / 2);
    m.SaveToFile(cut);
  }
  EXPECT_THROW(b.LoadFromFile(cut), EInvalidGraphic);
  EXPECT_EQ(b.Width(), 2);  // a failed load keeps the old image
  EXPECT_THROW(b.LoadFromBytes({}), EInvalidGraphic);
  EXPECT_THROW(b.LoadFromResourceName("NO_SUCH_BITMAP"), EResNotFound);
  EXPECT_THROW(b.SaveToFile("/nonexistent/dir/out.bmp"), EFCreateError);
  // A save that fails half-way keeps the image file that was there.
  const std::string kept = TempName("-kept.png");
  TBitmap(4, 4).SaveToFile(kept);
  TBitmap wide(400, 300);
  // The fault is not tied to a bitmap or file, so it is armed only after the small image is saved
  // and cleared right after the failing save, before it can touch other writes.
  InjectWriteFault(100, ENOSPC);
  EXPECT_THROW(wide.SaveToFile(kept), EInOutError);
  ClearWriteFault();
  b.LoadFromFile(kept);
  // Width 4 means the old file is intact; 400 would mean it was replaced, and 2 that the load
  // changed nothing.
  EXPECT_EQ(b.Width(), 4);
  std::remove(kept.c_str());
  std::remove(junk.c_str());
  std::remove(cut.c_str());
}

TEST(FileTest, BitmapFromANamedResource) {
  TBitmap a(5, 4);
  a.Canvas()->SetPixels(4, 3, clPurple);
  // Static, so that the bytes outlive the test whether the registry copies them or keeps the
  // pointer.
  static std::vector<std::uint8_t> bytes = a.SaveToBytes();
  RegisterResource("GfxTestBitmap", bytes.data(), bytes.size());
  TBitmap b;
  // The name is registered in mixed case and looked up in capitals, so the lookup must ignore
  // case.
  b.LoadFromResourceName("GFXTESTBITMAP");
  EXPECT_TRUE(PixelIs(b, 4, 3, clPurple));
}

TEST(PictureTest, HoldsBitmapsAndIconsAndReportsChanges) {
  TPicture pic;
  int changes = 0;
  pic.OnChange = [&](TObject*) { ++changes; };
  pic.Bitmap()->SetSize(6, 5);
  EXPECT_EQ(pic.Width(), 6);
  EXPECT_EQ(pic.Height(), 5);
  // A lower bound only, as the width and the height may each report a change and the exact number
  // is left open.
  EXPECT_GE(changes, 2);
  int before = changes;
  // Drawing on the canvas of the inner bitmap must travel up to the picture's own OnChange.
  pic.Bitmap()->Canvas()->SetPixels(0, 0, clRed);
  EXPECT_GT(changes, before);

  TPicture copy;
  copy.Assign(&pic);
  pic.Bitmap()->Canvas()->SetPixels(0, 0, clBlue);
  EXPECT_TRUE(PixelIs(*copy.Bitmap(), 0, 0, clRed));

  std::vector<std::uint8_t> iconBytes;
  {
    TIcon icon;
    // The icon is made after the blue write, so the blue at (0, 0) can be followed through the
    // bytes, the loaded picture and the final draw.
    icon.Assign(pic.Bitmap());
    iconBytes = icon.SaveToBytes();
  }
  TPicture fromBytes;
  fromBytes.LoadFromBytes(iconBytes);
  // The picture was given bare bytes without a name, so the class of its graphic has to come from
  // the content.
  EXPECT_NE(dynamic_cast<TIcon*>(fromBytes.Graphic()), nullptr);
  EXPECT_EQ(fromBytes.Width(), 6);
  TBitmap target(6, 5);
  target.Canvas()->Draw(0, 0, fromBytes.Graphic());
  EXPECT_TRUE(PixelIs(target, 0, 0, clBlue));

  EXPECT_THROW(pic.LoadFromFile("/nonexistent/pic.bmp"), EFOpenError);
  EXPECT_EQ(pic.Width(), 6);
}

}  // namespace
}  // namespace korvan
