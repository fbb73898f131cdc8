// Private access to the images behind TBitmap and TIcon, for class-library sources that compose
// surfaces or hand them to Qt (form images, window back ends, PNG dumps).
#pragma once

#include <QImage>

#include "classlib/graphics/graphics.h"

namespace korvan {

// The image is always QImage::Format_RGB32 (a null image while the bitmap is empty).
struct TBitmap::TImpl {
  QImage Image;
};

// Format_ARGB32.
struct TIcon::TImpl {
  QImage Image;
};

inline QImage& ImageOf(TBitmap& bitmap) { return bitmap.Impl().Image; }
inline const QImage& ImageOf(const TBitmap& bitmap) { return bitmap.Impl().Image; }

// Surface pixel from a resolved $00BBGGRR colour and back.
inline QRgb PixelOf(TColor rgb) {
  return 0xFF000000u | ((static_cast<quint32>(rgb) & 0xFFu) << 16) |
         (static_cast<quint32>(rgb) & 0xFF00u) | ((static_cast<quint32>(rgb) >> 16) & 0xFFu);
}
inline TColor ColorOfPixel(QRgb p) {
  return static_cast<TColor>(((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu));
}

}  // namespace korvan
