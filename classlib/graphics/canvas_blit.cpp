// Block transfers: copies between surfaces with ROP3 codes, nearest-neighbour stretching and
// colour-keyed transparency.
#include <algorithm>
#include <cstring>

#include "classlib/graphics/bitmap_p.h"
#include "classlib/graphics/canvas_p.h"

namespace korvan {

namespace {

std::uint8_t RopIndex(TCopyMode rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }

bool UsesSource(std::uint8_t rop) { return ((rop >> 2) & 0x33) != (rop & 0x33); }

// A copy of the same size, unmirrored: whole rows where both surfaces allow, else a memcpy a
// row. d is in canvas coordinates; its top-left takes the source pixel at at (of a source of the
// given size), which lies at at - first + firstIn of the image `from`. A copy within one
// surface (`within`, one clip rectangle) moves the rows in the order that reads each before it
// is overwritten.
void CopyPlain(TTarget& t, const TRect& d, const QImage& from, TPoint at, TPoint fromAt,
               TSize size, bool within = false) {
  uchar* const dstBits = t.Image->bits();
  const qsizetype dstStride = t.Image->bytesPerLine();
  const uchar* const srcBits = from.constBits();
  const qsizetype srcStride = from.bytesPerLine();
  TRect ds = d;
  OffsetRect(ds, t.Origin.x, t.Origin.y);
  // Only the part whose source lies inside the source image.
  TRect inSource{ds.Left - at.x, ds.Top - at.y, ds.Left - at.x + size.cx, ds.Top - at.y + size.cy};
  if (!IntersectRect(ds, ds, inSource)) return;
  for (const TRect& clip : t.Clips) {
    TRect r;
    if (!IntersectRect(r, clip, ds)) continue;
    const int sx = fromAt.x + (r.Left - d.Left - t.Origin.x);
    const int sy = fromAt.y + (r.Top - d.Top - t.Origin.y);
    const std::size_t rowBytes = static_cast<std::size_t>(r.Width()) * sizeof(QRgb);
    uchar* to = dstBits + r.Top * dstStride + r.Left * qsizetype(sizeof(QRgb));
    const uchar* src = srcBits + sy * srcStride + sx * qsizetype(sizeof(QRgb));
    if (qsizetype(rowBytes) == dstStride && dstStride == srcStride) {
      if (within)
        std::memmove(to, src, rowBytes * r.Height());
      else
        std::memcpy(to, src, rowBytes * r.Height());
      continue;
    }
    if (within) {
      const bool upwards = to > src;  // moving down: the bottom row first
      const qsizetype step = upwards ? -dstStride : dstStride;
      if (upwards) {
        to += (r.Height() - 1) * dstStride;
        src += (r.Height() - 1) * srcStride;
      }
      for (int y = r.Top; y < r.Bottom; ++y, to += step, src += step) std::memmove(to, src, rowBytes);
      continue;
    }
    for (int y = r.Top; y < r.Bottom; ++y, to += dstStride, src += srcStride)
      std::memcpy(to, src, rowBytes);
  }
}

}  // namespace

void BlitImage(TCanvas& canvas, const TRect& dest, const QImage& src, const TRect& srcRect,
               TCopyMode rop, TBlitKey key, std::uint32_t keyPixel) {
  TTarget t;
  if (!TCanvasAccess::Target(canvas, t)) return;
  int dw = dest.Right - dest.Left, dh = dest.Bottom - dest.Top;
  int sw = srcRect.Right - srcRect.Left, sh = srcRect.Bottom - srcRect.Top;
  if (dw == 0 || dh == 0) return;
  std::uint8_t code = RopIndex(rop);
  bool needSource = UsesSource(code) || key != TBlitKey::None;
  if (needSource && (sw == 0 || sh == 0 || src.isNull())) return;
  bool mirrorX = (dw < 0) != (sw < 0), mirrorY = (dh < 0) != (sh < 0);
  TRect d = {std::min(dest.Left, dest.Right), std::min(dest.Top, dest.Bottom),
             std::max(dest.Left, dest.Right), std::max(dest.Top, dest.Bottom)};
  int sx0 = std::min(srcRect.Left, srcRect.Right), sy0 = std::min(srcRect.Top, srcRect.Bottom);
  sw = std::abs(sw);
  sh = std::abs(sh);
  dw = d.Width();
  dh = d.Height();

  const bool plain = needSource && code == 0xCC && key == TBlitKey::None && !t.Mono &&
                     sw == dw && sh == dh && !mirrorX && !mirrorY;
  // A plain copy within one surface and one clip rectangle moves its rows in place.
  if (plain && &src == t.Image && t.Clips.size() == 1) {
    CopyPlain(t, d, src, {sx0, sy0}, {sx0, sy0}, {src.width(), src.height()}, true);
    return;
  }
  // A private copy of the source keeps other overlapping copies within one surface correct;
  // another surface in the format wanted is read in place.
  QImage source;
  const QImage* from = &src;  // source column c, row r is pixel (ox + c, oy + r) of *from
  int ox = sx0, oy = sy0;
  if (needSource) {
    QImage::Format want = key == TBlitKey::Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    if (&src == t.Image || src.format() != want) {
      source = src.copy(sx0, sy0, sw, sh);
      if (source.format() != want) source = source.convertToFormat(want);
      from = &source;
      ox = oy = 0;
    }
  }
  // Columns of the source outside its image are not copied.
  const int srcW = src.width(), srcH = src.height();
  if (plain) {
    CopyPlain(t, d, *from, {sx0, sy0}, {ox, oy}, {srcW, srcH});
    return;
  }
  auto inSource = [&](int sx, int sy) {
    return sx0 + sx >= 0 && sy0 + sy >= 0 && sx0 + sx < srcW && sy0 + sy < srcH;
  };
  std::vector<int> colMap(dw);
  for (int i = 0; i < dw; ++i) {
    int k = sw == dw ? i : static_cast<int>((static_cast<std::int64_t>(2 * i + 1) * sw) / (2 * dw));
    colMap[i] = mirrorX ? sw - 1 - k : k;
  }
  // Rows by address: scanLine would check for sharing on every row.
  uchar* const dstBits = t.Image->bits();
  const qsizetype dstStride = t.Image->bytesPerLine();
  const uchar* const srcBits = needSource ? from->constBits() : nullptr;
  const qsizetype srcStride = needSource ? from->bytesPerLine() : 0;
  std::uint32_t pat = SurfacePixel(canvas.Brush()->Color());
  TRect ds = d;
  OffsetRect(ds, t.Origin.x, t.Origin.y);
  for (const TRect& clip : t.Clips) {
    TRect r;
    if (!IntersectRect(r, clip, ds)) continue;
    for (int y = r.Top; y < r.Bottom; ++y) {
      int j = y - ds.Top;
      int k = sh == dh ? j : static_cast<int>((static_cast<std::int64_t>(2 * j + 1) * sh) / (2 * dh));
      int srow = mirrorY ? sh - 1 - k : k;
      auto* line = reinterpret_cast<QRgb*>(dstBits + y * dstStride);
      if (needSource && (sy0 + srow < 0 || sy0 + srow >= srcH)) continue;
      const QRgb* sline =
          needSource ? reinterpret_cast<const QRgb*>(srcBits + (oy + srow) * srcStride) : nullptr;
      if (needSource && code == 0xCC && key == TBlitKey::None && !t.Mono && sw == dw && !mirrorX &&
          inSource(colMap[r.Left - ds.Left], srow) &&
          inSource(colMap[r.Right - 1 - ds.Left], srow)) {
        std::memcpy(line + r.Left, sline + ox + colMap[r.Left - ds.Left],
                    static_cast<std::size_t>(r.Width()) * sizeof(QRgb));
        continue;
      }
      if (needSource && code == 0xCC && key != TBlitKey::Alpha && !t.Mono) {  // plain stretch
        for (int x = r.Left; x < r.Right; ++x) {
          int scol = colMap[x - ds.Left];
          if (!inSource(scol, srow)) continue;
          std::uint32_t s = sline[ox + scol] & 0xFFFFFFu;
          if (key == TBlitKey::Color && s == keyPixel) continue;
          line[x] = 0xFF000000u | s;
        }
        continue;
      }
      if (!needSource && !t.Mono) {  // the codes of pattern and destination alone in use
        bool done = true;
        switch (code) {
          case 0x5A:  // pattern XOR destination
            for (int x = r.Left; x < r.Right; ++x) line[x] = (line[x] ^ pat) | 0xFF000000u;
            break;
          case 0x55:  // destination inverted
            for (int x = r.Left; x < r.Right; ++x) line[x] = ~line[x] | 0xFF000000u;
            break;
          case 0xF0: FillPixels(line + r.Left, r.Width(), 0xFF000000u | pat); break;
          case 0x00: FillPixels(line + r.Left, r.Width(), 0xFF000000u); break;
          case 0xFF: FillPixels(line + r.Left, r.Width(), 0xFFFFFFFFu); break;
          default: done = false;
        }
        if (done) continue;
      }
      for (int x = r.Left; x < r.Right; ++x) {
        std::uint32_t s = 0;
        if (needSource) {
          int scol = colMap[x - ds.Left];
          if (!inSource(scol, srow)) continue;
          QRgb sp = sline[ox + scol];
          if (key == TBlitKey::Alpha && qAlpha(sp) < 128) continue;
          s = sp & 0xFFFFFFu;
          if (key == TBlitKey::Color && s == keyPixel) continue;
        }
        std::uint32_t p = Rop3Pixel(code, pat, s, line[x] & 0xFFFFFFu);
        if (t.Mono) p = MonoPixel(p);
        line[x] = 0xFF000000u | p;
      }
    }
  }
}

void TCanvas::StretchBlt(const TRect& dest, const TCanvas* source, const TRect& sourceRect,
                         TCopyMode rop) {
  Changing();
  TPoint so;
  const QImage* img = source ? TCanvasAccess::SourceImage(*source, so) : nullptr;
  TRect sr = sourceRect;
  OffsetRect(sr, so.x, so.y);
  static const QImage kNone;
  BlitImage(*this, dest, img ? *img : kNone, sr, rop);
  Changed();
}

void TCanvas::BitBlt(int x, int y, int w, int h, const TCanvas* source, int sx, int sy,
                     TCopyMode rop) {
  StretchBlt(Bounds(x, y, w, h), source, Bounds(sx, sy, w, h), rop);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas* source, const TRect& sourceRect) {
  StretchBlt(dest, source, sourceRect, FCopyMode);
}

void TCanvas::BrushCopy(const TRect& dest, const TBitmap* bitmap, const TRect& sourceRect,
                        TColor transparent) {
  if (!bitmap || bitmap->Empty()) return;
  Changing();
  BlitImage(*this, dest, ImageOf(*bitmap), sourceRect, cmSrcCopy, TBlitKey::Color,
            SurfacePixel(transparent));
  Changed();
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  graphic->DrawOn(this, Bounds(x, y, graphic->Width(), graphic->Height()));
  Changed();
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  graphic->DrawOn(this, r);
  Changed();
}

}  // namespace korvan
