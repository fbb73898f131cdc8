// Bitmaps, icons and pictures: images in Qt's RGB32 and ARGB32 formats behind the class
// library's graphic classes, loaded and saved as BMP, PNG and ICO through Qt's codecs.
#include <QBuffer>
#include <QByteArray>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "classlib/graphics/bitmap_p.h"
#include "classlib/graphics/canvas_p.h"
#include "classlib/rtl/classes.h"
#include "classlib/rtl/resources.h"
#include "classlib/rtl/safesave.h"

namespace korvan {

namespace {

// Turns BMP, PNG and ICO bytes into QImages and back, and wraps them in graphics that announce
// their changes. File, stream and resource loads all end in a LoadFromBytes, which recognises the
// data by its leading bytes, decodes it and converts it to the one in-memory format of its class:
// RGB32 for bitmaps, ARGB32 for icons. Saving runs the other way through SaveToBytes, apart from
// bitmaps saved under a PNG name. Drawing on a bitmap's canvas reaches the bitmap's Changed
// through a hook, and a picture that owns the graphic passes the notice on. Loaders build the new
// image before replacing the old one, so a failed decode leaves the object as it was.
std::vector<std::uint8_t> ReadFileBytes(const std::string& fileName) {
  int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    throw EFOpenError("Cannot open file \"" + fileName + "\". " + std::strerror(err), err);
  }
  std::vector<std::uint8_t> data;
  std::uint8_t buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      // A signal that interrupts the read has lost no data, so the read is simply repeated.
      if (errno == EINTR) continue;
      // Saved before close, which may overwrite errno.
      int err = errno;
      ::close(fd);
      throw EInOutError(std::strerror(err), err);
    }
    if (n == 0) break;
    data.insert(data.end(), buf, buf + n);
  }
  ::close(fd);
  return data;
}

void WriteFileBytes(const std::string& fileName, const std::vector<std::uint8_t>& data) {
  SaveStreamAtomic(fileName, [&](TStream& stream) {
    stream.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
  });
}

// Only s is folded, and only its ASCII letters, so the suffix must be given in lower case: "A.PNG"
// matches ".png".
bool EndsWithNoCase(const std::string& s, const char* suffix) {
  std::size_t n = std::strlen(suffix);
  if (s.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = s[s.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != suffix[i]) return false;
  }
  return true;
}

enum class TImageKind { Unknown, Bmp, Png, Ico };

// Each length test comes before the bytes it guards, so short or empty data falls through to
// Unknown. In the ICO header the third byte is 1 for icons and 2 for cursors; both count as Ico.
TImageKind KindOf(const std::vector<std::uint8_t>& d) {
  if (d.size() >= 2 && d[0] == 'B' && d[1] == 'M') return TImageKind::Bmp;
  if (d.size() >= 8 && std::memcmp(d.data(), "\x89PNG\r\n\x1a\n", 8) == 0) return TImageKind::Png;
  if (d.size() >= 4 && d[0] == 0 && d[1] == 0 && (d[2] == 1 || d[2] == 2) && d[3] == 0)
    return TImageKind::Ico;
  return TImageKind::Unknown;
}

// Failure is not thrown here: the image stays null, and callers must test isNull.
QImage Decode(const std::vector<std::uint8_t>& d, const char* format) {
  QImage img;
  img.loadFromData(d.data(), static_cast<int>(d.size()), format);
  return img;
}

std::vector<std::uint8_t> Encode(const QImage& img, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!img.save(&buffer, format)) throw EInvalidGraphicOperation("Cannot save the image");
  return {bytes.begin(), bytes.end()};
}

QImage WhiteImage(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(0xFFFFFFFFu);
  return img;
}

// Reduces pixels to pure black or white by weighted brightness. Full red gives 255 * 30 = 7650,
// below the limit of 12800, and turns black; full green gives 255 * 59 = 15045 and turns white.
// The top byte is masked off for the test and set again to keep the pixel opaque.
void MapToMono(QImage& img) {
  for (int y = 0; y < img.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) line[x] = 0xFF000000u | MonoPixel(line[x] & 0xFFFFFFu);
  }
}

// The bitmap's own canvas tells the bitmap about every drawing.
class TBitmapCanvas : public TCanvas {
 public:
  TBitmapCanvas(TBitmap* owner, std::function<void()> changed)
      : TCanvas(owner), FChangedHook(std::move(changed)) {}

 protected:
  // The canvas's own OnChange fires first, then the bitmap's notification.
  void Changed() override {
    TCanvas::Changed();
    FChangedHook();
  }

 private:
  std::function<void()> FChangedHook;
};

}  // namespace

// ---- TGraphic --------------------------------------------------------------------------
void TGraphic::SetTransparent(bool v) {
  if (v == FTransparent) return;
  FTransparent = v;
  Changed();
}

void TGraphic::Changed() {
  if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const std::string& fileName) { LoadFromBytes(ReadFileBytes(fileName)); }

void TGraphic::SaveToFile(const std::string& fileName) const {
  WriteFileBytes(fileName, SaveToBytes());
}

// Takes everything from the current position to the end, so an image must be the last thing in its
// stream. A position at or past the end gives empty data, which the bitmap and icon loaders reject
// with EInvalidGraphic.
void TGraphic::LoadFromStream(TStream& stream) {
  std::int64_t n = stream.Size() - stream.Position();
  std::vector<std::uint8_t> data(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
  if (!data.empty()) stream.ReadBuffer(data.data(), static_cast<std::int64_t>(data.size()));
  LoadFromBytes(data);
}

void TGraphic::SaveToStream(TStream& stream) const {
  std::vector<std::uint8_t> data = SaveToBytes();
  if (!data.empty()) stream.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
}

// ---- TBitmap ---------------------------------------------------------------------------
TBitmap::TBitmap()
    : FImpl(std::make_unique<TImpl>()),
      FCanvas(std::make_unique<TBitmapCanvas>(this, [this] { Changed(); })) {}

// The delegated constructor has already made FImpl, which SetSize needs.
TBitmap::TBitmap(int width, int height) : TBitmap() { SetSize(width, height); }

TBitmap::~TBitmap() = default;

int TBitmap::Width() const { return FImpl->Image.width(); }
int TBitmap::Height() const { return FImpl->Image.height(); }
bool TBitmap::Empty() const { return FImpl->Image.isNull(); }

// Keeps the overlapping top left part and makes added area white: going from 10 x 10 to 20 x 5
// copies 10 columns of 5 rows. Negative sizes count as 0, and a zero on either side empties the
// bitmap.
void TBitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  QImage& img = FImpl->Image;
  if (width == img.width() && height == img.height()) return;
  if (width == 0 || height == 0) {
    img = QImage();
  } else {
    QImage next = WhiteImage(width, height);
    // A null image measures 0 x 0, so growing from empty copies nothing.
    int cw = std::min(width, img.width()), ch = std::min(height, img.height());
    // Rows are copied singly because the two images differ in row length; an RGB32 pixel takes 4
    // bytes.
    for (int y = 0; y < ch; ++y)
      std::memcpy(next.scanLine(y), img.constScanLine(y), static_cast<std::size_t>(cw) * 4);
    img = std::move(next);
  }
  Changed();
}

// The storage stays RGB32 whatever the format. Only pf1bit touches the pixels, and leaving it
// again does not bring the lost colours back.
void TBitmap::SetPixelFormat(TPixelFormat v) {
  if (v == FPixelFormat) return;
  FPixelFormat = v;
  if (v == pf1bit && !Empty()) MapToMono(FImpl->Image);
  Changed();
}

// Without a fixed colour, the bottom left pixel decides, so drawing over that corner changes what
// is transparent.
TColor TBitmap::TransparentColor() const {
  if (FTransparentMode == tmFixed) return FTransparentColor;
  if (Empty()) return clDefault;
  return ColorOfPixel(FImpl->Image.pixel(0, Height() - 1));
}

// Choosing a colour also switches to fixed mode; otherwise TransparentColor would go on reading
// the corner pixel.
void TBitmap::SetTransparentColor(TColor v) {
  FTransparentColor = v;
  FTransparentMode = tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode v) {
  if (v == FTransparentMode) return;
  FTransparentMode = v;
  Changed();
}

// The row holds 4 bytes a pixel even when the pixel format says otherwise. Writes through the
// pointer raise no Changed, and the pointer is invalid once the image is replaced, as by SetSize
// or a load.
std::uint8_t* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= Height()) return nullptr;
  return FImpl->Image.scanLine(y);
}

void TBitmap::LoadFromBytes(const std::vector<std::uint8_t>& data) {
  TImageKind kind = KindOf(data);
  if (kind != TImageKind::Bmp && kind != TImageKind::Png)
    throw EInvalidGraphic("Bitmap image is not valid");
  QImage img = Decode(data, kind == TImageKind::Bmp ? "BMP" : "PNG");
  if (img.isNull()) throw EInvalidGraphic("Bitmap image is not valid");
  int depth = img.depth();
  // The decoder may pick another depth than the file has, so for a BMP the bit count comes from
  // the header, low byte first: bytes 24 and 0 give 24.
  if (kind == TImageKind::Bmp && data.size() >= 30) depth = data[28] | (data[29] << 8);
  // The decoded image is kept beside the converted one because its alpha channel is still asked
  // about below.
  FImpl->Image = img.convertToFormat(QImage::Format_RGB32);
  switch (depth) {
    case 1: FPixelFormat = pf1bit; break;
    case 4: FPixelFormat = pf4bit; break;
    case 8: FPixelFormat = pf8bit; break;
    case 16: FPixelFormat = pf16bit; break;
    case 24: FPixelFormat = pf24bit; break;
    // A 32-bit PNG image without alpha only pads its pixels, so it counts as 24-bit.
    case 32: FPixelFormat = img.hasAlphaChannel() || kind == TImageKind::Bmp ? pf32bit : pf24bit; break;
    default: FPixelFormat = pfCustom; break;
  }
  Changed();
}

// An empty bitmap gives no bytes. Only monochrome changes the encoding, to one bit a pixel; other
// pixel formats hand over the RGB32 image as it is.
std::vector<std::uint8_t> TBitmap::SaveToBytes() const {
  if (Empty()) return {};
  if (Monochrome()) return Encode(FImpl->Image.convertToFormat(QImage::Format_Mono), "BMP");
  return Encode(FImpl->Image, "BMP");
}

void TBitmap::SaveToFile(const std::string& fileName) const {
  if (EndsWithNoCase(fileName, ".png")) {
    // Checked before writing starts, so an existing file is left alone.
    if (Empty()) throw EInvalidGraphicOperation("Cannot save an empty bitmap as PNG");
    WriteFileBytes(fileName, Encode(FImpl->Image, "PNG"));
    return;
  }
  // The base method calls the virtual SaveToBytes, so any other extension gets BMP data.
  TGraphic::SaveToFile(fileName);
}

void TBitmap::LoadFromResourceName(const std::string& name) {
  const TResourceData* res = FindResource(name);
  if (!res) throw EResNotFound("Resource " + name + " not found");
  LoadFromBytes(std::vector<std::uint8_t>(res->Data, res->Data + res->Size));
}

// Fields are set directly instead of through the setters, so listeners hear one Changed after
// everything is in place. A null source clears only the image, an icon supplies only its pixels,
// and an unsupported graphic throws before anything changes.
void TBitmap::Assign(const TGraphic* source) {
  if (source == this) return;
  if (!source) {
    FImpl->Image = QImage();
  } else if (auto* b = dynamic_cast<const TBitmap*>(source)) {
    // A plain assignment would share the pixels, and a pointer obtained earlier from the source's
    // ScanLine could then write into both bitmaps.
    FImpl->Image = b->FImpl->Image.copy();
    FPixelFormat = b->FPixelFormat;
    FTransparentMode = b->FTransparentMode;
    FTransparentColor = b->FTransparentColor;
    FTransparent = b->FTransparent;
  } else if (auto* i = dynamic_cast<const TIcon*>(source)) {
    FImpl->Image = i->Impl().Image.convertToFormat(QImage::Format_RGB32);
  } else {
    throw EConvertError("Cannot assign this graphic to a bitmap");
  }
  Changed();
}

// A transparent bitmap is drawn with cmSrcCopy and a colour key, ignoring the canvas's CopyMode.
// SurfacePixel puts the key in the pixel layout of the image, without the top byte.
void TBitmap::DrawOn(TCanvas* canvas, const TRect& r) const {
  TRect src{0, 0, Width(), Height()};
  if (Transparent())
    BlitImage(*canvas, r, FImpl->Image, src, cmSrcCopy, TBlitKey::Color,
              SurfacePixel(TransparentColor()));
  else
    BlitImage(*canvas, r, FImpl->Image, src, canvas->CopyMode());
}

// ---- TIcon -----------------------------------------------------------------------------
TIcon::TIcon() : FImpl(std::make_unique<TImpl>()) { FTransparent = true; }
TIcon::~TIcon() = default;

int TIcon::Width() const { return FImpl->Image.width(); }
int TIcon::Height() const { return FImpl->Image.height(); }
bool TIcon::Empty() const { return FImpl->Image.isNull(); }

void TIcon::LoadFromBytes(const std::vector<std::uint8_t>& data) {
  TImageKind kind = KindOf(data);
  QImage img;
  if (kind == TImageKind::Ico) img = Decode(data, "ICO");
  if (kind == TImageKind::Png) img = Decode(data, "PNG");
  // Catches both an unrecognised kind, for which nothing was decoded, and a failed decode.
  if (img.isNull()) throw EInvalidGraphic("Icon image is not valid");
  FImpl->Image = img.convertToFormat(QImage::Format_ARGB32);
  Changed();
}

std::vector<std::uint8_t> TIcon::SaveToBytes() const {
  if (Empty()) return {};
  return Encode(FImpl->Image, "ICO");
}

void TIcon::Assign(const TGraphic* source) {
  if (source == this) return;
  if (!source) {
    FImpl->Image = QImage();
  } else if (auto* i = dynamic_cast<const TIcon*>(source)) {
    FImpl->Image = i->FImpl->Image.copy();
  } else if (auto* b = dynamic_cast<const TBitmap*>(source)) {
    // RGB32 has no alpha, so the icon comes out fully opaque; the bitmap's transparent colour is
    // not applied.
    FImpl->Image = b->Impl().Image.convertToFormat(QImage::Format_ARGB32);
  } else {
    throw EConvertError("Cannot assign this graphic to an icon");
  }
  Changed();
}

void TIcon::DrawOn(TCanvas* canvas, const TRect& r) const {
  BlitImage(*canvas, r, FImpl->Image, {0, 0, Width(), Height()}, cmSrcCopy, TBlitKey::Alpha);
}

// ---- TPicture --------------------------------------------------------------------------
TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

// Takes ownership and destroys the previous graphic, so pointers from Bitmap or Icon to it become
// invalid. The hook replaces any OnChange on the graphic and is set only now, so filling the
// graphic beforehand raises no notice; listeners get the single Changed below.
void TPicture::Take(std::unique_ptr<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  if (FGraphic) FGraphic->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

// Stores a copy, leaving v with the caller. Passing the picture's own graphic does nothing.
// Anything but an icon goes to a TBitmap, whose Assign throws for types it cannot convert, before
// Take has dropped the old graphic.
void TPicture::SetGraphic(const TGraphic* v) {
  if (v == FGraphic.get()) return;
  if (!v) {
    Take(nullptr);
    return;
  }
  std::unique_ptr<TGraphic> copy;
  if (dynamic_cast<const TIcon*>(v))
    copy = std::make_unique<TIcon>();
  else
    copy = std::make_unique<TBitmap>();
  copy->Assign(v);
  Take(std::move(copy));
}

// Asking for a bitmap while the picture holds an icon or nothing discards that content, installs
// an empty bitmap and raises Changed. Icon does the same the other way round.
TBitmap* TPicture::Bitmap() {
  if (!dynamic_cast<TBitmap*>(FGraphic.get())) Take(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(FGraphic.get());
}

TIcon* TPicture::Icon() {
  if (!dynamic_cast<TIcon*>(FGraphic.get())) Take(std::make_unique<TIcon>());
  return static_cast<TIcon*>(FGraphic.get());
}

// The extension picks the class here, while LoadFromBytes goes by content: PNG data in a file
// named .ico becomes an icon, but the same bytes passed to LoadFromBytes become a bitmap.
void TPicture::LoadFromFile(const std::string& fileName) {
  std::vector<std::uint8_t> data = ReadFileBytes(fileName);
  std::unique_ptr<TGraphic> g;
  if (EndsWithNoCase(fileName, ".ico"))
    g = std::make_unique<TIcon>();
  else
    g = std::make_unique<TBitmap>();
  g->LoadFromBytes(data);
  Take(std::move(g));
}

// Without a graphic no file is created or changed.
void TPicture::SaveToFile(const std::string& fileName) const {
  if (FGraphic) FGraphic->SaveToFile(fileName);
}

// Empty data means no graphic, matching what SaveToBytes returns for a picture without one. An
// empty bitmap or icon also saves as no bytes, so it comes back as no graphic.
void TPicture::LoadFromBytes(const std::vector<std::uint8_t>& data) {
  if (data.empty()) {
    Take(nullptr);
    return;
  }
  std::unique_ptr<TGraphic> g;
  if (KindOf(data) == TImageKind::Ico)
    g = std::make_unique<TIcon>();
  else
    g = std::make_unique<TBitmap>();
  g->LoadFromBytes(data);
  Take(std::move(g));
}

std::vector<std::uint8_t> TPicture::SaveToBytes() const {
  return FGraphic ? FGraphic->SaveToBytes() : std::vector<std::uint8_t>{};
}

void TPicture::Assign(const TPicture* source) {
  if (source == this) return;
  SetGraphic(source ? source->Graphic() : nullptr);
}

}  // namespace korvan
