// Text on the canvas. Qt shapes and renders the glyphs (never anti-aliased) into a coverage
// image; the canvas then writes glyph and background pixels with the pen's mix mode, so text
// drawn twice in XOR leaves the surface as it was.
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "classlib/graphics/bitmap_p.h"
#include "classlib/graphics/canvas_p.h"
#include "classlib/graphics/qt_runtime_p.h"

namespace korvan {

namespace {

constexpr int kGlyphLevel = 255;
constexpr int kBackLevel = 100;

QFont BaseFont(const TFont& f) {
  QFont q(QString::fromStdString(f.Name()));
  q.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferMatch));
  q.setHintingPreference(QFont::PreferFullHinting);
  q.setBold(f.Style().Contains(fsBold));
  q.setItalic(f.Style().Contains(fsItalic));
  q.setUnderline(f.Style().Contains(fsUnderline));
  q.setStrikeOut(f.Style().Contains(fsStrikeOut));
  if (f.Pitch() == fpFixed) q.setFixedPitch(true);
  q.setKerning(false);
  return q;
}

// Cell height (ascent + descent) per em of a face, measured once at a large size.
double CellPerEm(const QFont& base) {
  static std::mutex lock;
  static QHash<QString, double> cache;
  QString key = base.key();
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  QFont big(base);
  big.setPixelSize(1000);
  QFontMetricsF fm(big);
  double ratio = (fm.ascent() + fm.descent()) / 1000.0;
  if (ratio <= 0) ratio = 1;
  cache.insert(key, ratio);
  return ratio;
}

}  // namespace

namespace {

QFont MakeQtFont(const TFont& f) {
  QFont q = BaseFont(f);
  int h = f.Height();
  int em;
  if (h < 0)
    em = -h;
  else if (h > 0)
    em = std::max(1, static_cast<int>(std::lround(h / CellPerEm(q))));
  else
    em = 11;  // the default 8 points
  q.setPixelSize(std::max(1, em));
  return q;
}

// The last few fonts resolved: a fresh QFont looks its face up in the font database every time,
// and painting asks for the same few fonts again and again.
struct TQtFontCache {
  struct TEntry {
    std::string Name;
    unsigned Style = 0;
    int Pitch = 0, Height = 0;
    QFont Font;
  };
  static constexpr std::size_t kEntries = 8;
  std::mutex Lock;
  std::vector<TEntry> Entries;
  std::size_t Next = 0;
};

}  // namespace

QFont QtFontOf(const TFont& f) {
  EnsureQtApplication();
  static auto* cache = new TQtFontCache;  // never freed: fonts outlive the statics at exit
  std::lock_guard<std::mutex> guard(cache->Lock);
  for (const auto& e : cache->Entries)
    if (e.Height == f.Height() && e.Style == f.Style().Bits() &&
        e.Pitch == static_cast<int>(f.Pitch()) && e.Name == f.Name())
      return e.Font;
  TQtFontCache::TEntry e{f.Name(), f.Style().Bits(), static_cast<int>(f.Pitch()), f.Height(),
                         MakeQtFont(f)};
  if (cache->Entries.size() < TQtFontCache::kEntries) {
    cache->Entries.push_back(std::move(e));
    return cache->Entries.back().Font;
  }
  cache->Entries[cache->Next] = std::move(e);
  QFont q = cache->Entries[cache->Next].Font;
  cache->Next = (cache->Next + 1) % TQtFontCache::kEntries;
  return q;
}

int TCanvas::TextWidth(const std::string& text) const { return TextExtent(text).cx; }

int TCanvas::TextHeight(const std::string& text) const { return TextExtent(text).cy; }

TSize TCanvas::TextExtent(const std::string& text) const {
  QFontMetrics fm(QtFontOf(*FFont));
  return {fm.horizontalAdvance(QString::fromStdString(text)), fm.ascent() + fm.descent()};
}

namespace {

// Renders text with its cell's top-left corner at (x, y) (canvas coordinates) into a mask:
// glyphs Fore and, when opaque, the background Back: the clip rectangle when one is given
// (TextRect), else the (possibly rotated) text cell.
void DrawTextMask(TCanvas* canvas, int x, int y, const std::string& s, const TRect* clip,
                  bool opaque) {
  TTarget t;
  if (!TCanvasAccess::Target(*canvas, t)) return;
  if (clip) {
    TRect c = *clip;
    OffsetRect(c, t.Origin.x, t.Origin.y);
    TClipList cut;
    for (const TRect& r : t.Clips) {
      TRect x2;
      if (IntersectRect(x2, r, c)) cut.push_back(x2);
    }
    if (cut.empty()) return;
    t.Clips = cut;
    t.Bounds = cut[0];
    for (const TRect& r : cut) UnionRect(t.Bounds, t.Bounds, r);
  }
  const TFont& font = *canvas->Font();
  QFont qf = QtFontOf(font);
  QFontMetrics fm(qf);
  QString text = QString::fromStdString(s);
  int w = fm.horizontalAdvance(text), h = fm.ascent() + fm.descent();

  QTransform xf;
  xf.translate(x + t.Origin.x, y + t.Origin.y);
  if (font.Orientation() % 3600 != 0) xf.rotate(-font.Orientation() / 10.0);
  QRect cellBox = xf.mapRect(QRectF(0, 0, std::max(w, 1), h)).toAlignedRect().adjusted(-2, -2, 2, 2);
  TRect want{cellBox.left(), cellBox.top(), cellBox.right() + 1, cellBox.bottom() + 1};
  if (clip && opaque) {
    TRect c = *clip;
    OffsetRect(c, t.Origin.x, t.Origin.y);
    UnionRect(want, want, c);
  }
  TRect box;
  if (!IntersectRect(box, want, t.Bounds)) return;

  QImage cover(box.Width(), box.Height(), QImage::Format_Grayscale8);
  cover.fill(0);
  {
    QPainter p(&cover);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (clip && opaque) {
      TRect c = *clip;
      p.fillRect(QRect(c.Left + t.Origin.x - box.Left, c.Top + t.Origin.y - box.Top, c.Width(),
                       c.Height()),
                 QColor(kBackLevel, kBackLevel, kBackLevel));
    }
    p.translate(-box.Left, -box.Top);
    p.setTransform(xf, true);
    if (!clip && opaque) p.fillRect(QRect(0, 0, w, h), QColor(kBackLevel, kBackLevel, kBackLevel));
    p.setFont(qf);
    p.setPen(QColor(kGlyphLevel, kGlyphLevel, kGlyphLevel));
    p.drawText(0, fm.ascent(), text);
  }
  TMask m(box, t.Origin);
  for (int sy = box.Top; sy < box.Bottom; ++sy) {
    const uchar* src = cover.constScanLine(sy - box.Top);
    std::uint8_t* dst = m.Row(sy);
    for (int i = 0; i < box.Width(); ++i) {
      int v = src[i];
      dst[i] = v >= 200 ? TMask::Fore : v >= 50 ? TMask::Back : TMask::None;
    }
  }
  TInk inks[4];
  TPenMode mode = canvas->Pen()->Mode();
  inks[TMask::Fore] = {true, SurfacePixel(font.Color()), mode, bsSolid};
  inks[TMask::Back] = {opaque, SurfacePixel(canvas->Brush()->Color()), mode, bsSolid};
  ApplyMask(m, t, inks);
}

}  // namespace

void TCanvas::TextOut(int x, int y, const std::string& text) {
  Changing();
  DrawTextMask(this, x, y, text, nullptr, FBrush->Style() != bsClear);
  FPenPos = {x + TextWidth(text), y};
  Changed();
}

void TCanvas::TextRect(const TRect& r, int x, int y, const std::string& text) {
  Changing();
  DrawTextMask(this, x, y, text, &r, FBrush->Style() != bsClear);
  Changed();
}

}  // namespace korvan
