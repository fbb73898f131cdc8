// Text on the canvas. Qt shapes and renders the glyphs (never anti-aliased) into a coverage
// image; the canvas then writes glyph and background pixels with the pen's mix mode, so text
// drawn twice in XOR leaves the surface as it was.
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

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

namespace {

// Recent results per font and text. Painting measures and draws the same few labels again and
// again, and Qt shapes a string anew for each: a set-associative table (least recently used
// way replaced) keeps them, bounded by entries and, for coverage, by bytes.
template <class V>
class TRunCache {
 public:
  static constexpr int kWays = 4;

  TRunCache(int sets, std::size_t byteBudget) : FSlots(sets * kWays), FSets(sets), FBudget(byteBudget) {}

  static std::size_t HashOf(const TFont& f, const std::string& text, bool flag) {
    std::size_t h = std::hash<std::string>()(text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(f.Name()));
    mix(f.Style().Bits());
    mix(static_cast<std::size_t>(f.Pitch()));
    mix(static_cast<std::size_t>(static_cast<unsigned>(f.Height())));
    mix(flag);
    return h;
  }

  const V* Find(const TFont& f, const std::string& text, bool flag, std::size_t hash) {
    TSlot* set = SetOf(hash);
    for (int i = 0; i < kWays; ++i) {
      TSlot& s = set[i];
      if (s.Used && s.Hash == hash && s.Flag == flag && s.Height == f.Height() &&
          s.Style == f.Style().Bits() && s.Pitch == static_cast<int>(f.Pitch()) &&
          s.Text == text && s.Name == f.Name()) {
        s.Stamp = ++FClock;
        return &s.Value;
      }
    }
    return nullptr;
  }

  // Keeps value unless it alone exceeds the budget; returns what is kept (or value itself).
  const V& Insert(const TFont& f, const std::string& text, bool flag, std::size_t hash, V value) {
    const std::size_t bytes = value.Bytes();
    if (bytes > FBudget / 8) {
      FSpare = std::move(value);
      return FSpare;
    }
    TSlot* set = SetOf(hash);
    TSlot* victim = &set[0];
    for (int i = 0; i < kWays; ++i) {
      if (!set[i].Used) {
        victim = &set[i];
        break;
      }
      if (set[i].Stamp < victim->Stamp) victim = &set[i];
    }
    Drop(*victim);
    while (FBytes + bytes > FBudget) DropOldest();
    victim->Used = true;
    victim->Hash = hash;
    victim->Flag = flag;
    victim->Name = f.Name();
    victim->Style = f.Style().Bits();
    victim->Pitch = static_cast<int>(f.Pitch());
    victim->Height = f.Height();
    victim->Text = text;
    victim->Value = std::move(value);
    victim->Stamp = ++FClock;
    FBytes += bytes;
    return victim->Value;
  }

 private:
  struct TSlot {
    bool Used = false;
    bool Flag = false;
    std::size_t Hash = 0;
    std::string Name;
    unsigned Style = 0;
    int Pitch = 0, Height = 0;
    std::string Text;
    std::uint64_t Stamp = 0;
    V Value;
  };

  TSlot* SetOf(std::size_t hash) { return &FSlots[(hash % FSets) * kWays]; }

  void Drop(TSlot& s) {
    if (!s.Used) return;
    FBytes -= s.Value.Bytes();
    s.Used = false;
    s.Value = V();
  }

  void DropOldest() {
    TSlot* oldest = nullptr;
    for (TSlot& s : FSlots)
      if (s.Used && (!oldest || s.Stamp < oldest->Stamp)) oldest = &s;
    if (!oldest) return;
    Drop(*oldest);
  }

  std::vector<TSlot> FSlots;
  std::size_t FSets;
  std::size_t FBudget;
  std::size_t FBytes = 0;
  std::uint64_t FClock = 0;
  V FSpare;
};

struct TExtent {
  TSize Size;
  std::size_t Bytes() const { return 0; }
};

// Labels are short; a long text is measured each time rather than kept.
constexpr std::size_t kKeptTextBytes = 256;

TSize MeasureText(const TFont& font, const std::string& text) {
  if (text.size() > kKeptTextBytes) {
    QFontMetrics fm(QtFontOf(font));
    return {fm.horizontalAdvance(QString::fromStdString(text)), fm.ascent() + fm.descent()};
  }
  thread_local TRunCache<TExtent> cache(64, 1);
  const std::size_t hash = cache.HashOf(font, text, false);
  if (const TExtent* e = cache.Find(font, text, false, hash)) return e->Size;
  QFontMetrics fm(QtFontOf(font));
  TExtent e{{fm.horizontalAdvance(QString::fromStdString(text)), fm.ascent() + fm.descent()}};
  return cache.Insert(font, text, false, hash, e).Size;
}

}  // namespace

int TCanvas::TextWidth(const std::string& text) const { return TextExtent(text).cx; }

int TCanvas::TextHeight(const std::string& text) const { return TextExtent(text).cy; }

TSize TCanvas::TextExtent(const std::string& text) const { return MeasureText(*FFont, text); }

namespace {

// The Qt painter's part of a text run: grey levels of glyphs and background in an image.
void PaintText(QImage& cover, const QTransform& placed, const QFont& qf, int ascent,
               const QString& text, const QRect* cellBack, const QRect* clipBack) {
  cover.fill(0);
  QPainter p(&cover);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  if (clipBack) p.fillRect(*clipBack, QColor(kBackLevel, kBackLevel, kBackLevel));
  p.setTransform(placed);
  if (cellBack) p.fillRect(*cellBack, QColor(kBackLevel, kBackLevel, kBackLevel));
  p.setFont(qf);
  p.setPen(QColor(kGlyphLevel, kGlyphLevel, kGlyphLevel));
  p.drawText(0, ascent, text);
}

std::uint8_t MaskValueOf(int level) {
  return level >= 200 ? TMask::Fore : level >= 50 ? TMask::Back : TMask::None;
}

// Mask values of an unrotated text run over its cell grown by two pixels on each side (Box,
// relative to the cell's top-left), the background included when opaque.
struct TTextCover {
  TRect Box;
  std::vector<std::uint8_t> Bits;
  std::size_t Bytes() const { return Bits.size(); }
};

// margin: pixels kept around the cell (glyphs may reach beyond it).
TTextCover RenderCover(const TFont& font, const std::string& s, bool opaque, int margin = 2) {
  const QFont qf = QtFontOf(font);
  const QFontMetrics fm(qf);
  const TSize ext = MeasureText(font, s);
  const int w = ext.cx, h = ext.cy;
  TTextCover c;
  c.Box = {-margin, -margin, std::max(w, 1) + margin, h + margin};
  const int bw = c.Box.Width(), bh = c.Box.Height();
  QImage cover(bw, bh, QImage::Format_Grayscale8);
  QTransform placed;
  placed.translate(-c.Box.Left, -c.Box.Top);
  const QRect cell(0, 0, w, h);
  PaintText(cover, placed, qf, fm.ascent(), QString::fromStdString(s), opaque ? &cell : nullptr,
            nullptr);
  c.Bits.resize(static_cast<std::size_t>(bw) * bh);
  std::uint8_t* out = c.Bits.data();
  for (int y = 0; y < bh; ++y, out += bw) {
    const uchar* src = cover.constScanLine(y);
    for (int x = 0; x < bw; ++x) out[x] = MaskValueOf(src[x]);
  }
  return c;
}

// The cover cut to the pixels it sets; an empty box when it sets none.
TTextCover Trimmed(const TTextCover& c) {
  const int bw = c.Box.Width(), bh = c.Box.Height();
  int l = bw, t = bh, r = -1, b = -1;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x)
      if (c.Bits[static_cast<std::size_t>(y) * bw + x] != TMask::None) {
        l = std::min(l, x), r = std::max(r, x);
        t = std::min(t, y), b = std::max(b, y);
      }
  TTextCover out;
  if (r < 0) return out;
  out.Box = {c.Box.Left + l, c.Box.Top + t, c.Box.Left + r + 1, c.Box.Top + b + 1};
  const int w = r + 1 - l;
  out.Bits.resize(static_cast<std::size_t>(w) * (b + 1 - t));
  for (int y = t; y <= b; ++y)
    std::memcpy(out.Bits.data() + static_cast<std::size_t>(y - t) * w,
                c.Bits.data() + static_cast<std::size_t>(y) * bw + l, w);
  return out;
}

// Glyphs of the printable ASCII characters of one font, each rendered alone on first use.
// Without kerning, a run of them is its glyphs side by side at their advances, so a text seen
// for the first time is put together from them instead of being shaped and painted.
struct TGlyphSet {
  static constexpr char kFirst = 0x20, kLast = 0x7E;
  std::string Name;
  unsigned Style = 0;
  int Pitch = 0, Height = 0;
  struct TGlyph {
    bool Ready = false;
    int Advance = 0;
    TTextCover Cover;
  } Glyphs[kLast - kFirst + 1];

  const TGlyph& Of(const TFont& font, char ch) {
    TGlyph& g = Glyphs[ch - kFirst];
    if (!g.Ready) {
      const std::string one(1, ch);
      g.Advance = MeasureText(font, one).cx;
      // Room for a slanted or wide glyph reaching into its neighbours' cells.
      g.Cover = Trimmed(RenderCover(font, one, false, 2 + std::abs(font.Height())));
      g.Ready = true;
    }
    return g;
  }
};

TGlyphSet& GlyphSetOf(const TFont& f) {
  thread_local std::vector<std::unique_ptr<TGlyphSet>> sets;
  thread_local std::size_t next = 0;
  for (auto& g : sets)
    if (g->Height == f.Height() && g->Style == f.Style().Bits() &&
        g->Pitch == static_cast<int>(f.Pitch()) && g->Name == f.Name())
      return *g;
  auto g = std::make_unique<TGlyphSet>();
  g->Name = f.Name();
  g->Style = f.Style().Bits();
  g->Pitch = static_cast<int>(f.Pitch());
  g->Height = f.Height();
  constexpr std::size_t kFonts = 8;
  if (sets.size() < kFonts) {
    sets.push_back(std::move(g));
    return *sets.back();
  }
  sets[next] = std::move(g);
  TGlyphSet& kept = *sets[next];
  next = (next + 1) % kFonts;
  return kept;
}

// The cover of s put together from its glyphs, as RenderCover would paint it; false where that
// cannot be relied on (other characters, ligatures, lines across the run, advances that do not
// add up to the run's width).
bool ComposeCover(const TFont& font, const std::string& s, bool opaque, TTextCover& c) {
  if (s.empty() || font.Style().Contains(fsUnderline) || font.Style().Contains(fsStrikeOut))
    return false;
  for (char ch : s)
    if (ch < TGlyphSet::kFirst || ch > TGlyphSet::kLast || ch == 'f') return false;
  TGlyphSet& set = GlyphSetOf(font);
  int w = 0;
  for (char ch : s) w += set.Of(font, ch).Advance;
  const TSize ext = MeasureText(font, s);
  if (ext.cx != w) return false;
  const int h = ext.cy;
  c.Box = {-2, -2, std::max(w, 1) + 2, h + 2};
  const int bw = c.Box.Width(), bh = c.Box.Height();
  c.Bits.assign(static_cast<std::size_t>(bw) * bh, TMask::None);
  if (opaque)
    for (int y = 0; y < h; ++y)
      std::memset(c.Bits.data() + static_cast<std::size_t>(y + 2) * bw + 2, TMask::Back, w);
  int pen = 0;
  const TRect run = c.Box;
  std::uint8_t* const bits = c.Bits.data();
  for (char ch : s) {
    const TGlyphSet::TGlyph& g = set.Of(font, ch);
    const TRect gb = g.Cover.Box;
    const int gw = gb.Width();
    const std::uint8_t* const glyph = g.Cover.Bits.data();
    // The glyph's box on the run's, cut to it.
    const int x0 = std::max(pen + gb.Left, run.Left), x1 = std::min(pen + gb.Right, run.Right);
    const int y0 = std::max(gb.Top, run.Top), y1 = std::min(gb.Bottom, run.Bottom);
    const int n = x1 - x0;
    for (int y = y0; y < y1 && n > 0; ++y) {
      const std::uint8_t* src =
          glyph + static_cast<std::size_t>(y - gb.Top) * gw + (x0 - pen - gb.Left);
      std::uint8_t* dst = bits + static_cast<std::size_t>(y - run.Top) * bw + (x0 - run.Left);
      for (int i = 0; i < n; ++i)
        if (src[i] == TMask::Fore) dst[i] = TMask::Fore;
    }
    pen += g.Advance;
  }
  return true;
}

#if defined(__x86_64__) && defined(__GNUC__)
// Sixteen mask values at a time: a compare gives the pixels of each ink, a masked store
// writes them.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void WriteFixedRow16(
    QRgb* line, const std::uint8_t* v, int n, const bool use[4], const std::uint32_t value[4]) {
  const __m128i fore = _mm_set1_epi8(TMask::Fore), back = _mm_set1_epi8(TMask::Back);
  const __m512i foreValue = _mm512_set1_epi32(static_cast<int>(value[TMask::Fore]));
  const __m512i backValue = _mm512_set1_epi32(static_cast<int>(value[TMask::Back]));
  const __mmask16 useFore = use[TMask::Fore] ? 0xFFFF : 0, useBack = use[TMask::Back] ? 0xFFFF : 0;
  for (int i = 0; i < n; i += 16) {
    const __mmask16 in = n - i >= 16 ? 0xFFFF : static_cast<__mmask16>((1u << (n - i)) - 1);
    const __m128i m = _mm_maskz_loadu_epi8(in, v + i);
    const __mmask16 f = _mm_cmpeq_epi8_mask(m, fore) & useFore & in;
    const __mmask16 b = _mm_cmpeq_epi8_mask(m, back) & useBack & in;
    if (f) _mm512_mask_storeu_epi32(line + i, f, foreValue);
    if (b) _mm512_mask_storeu_epi32(line + i, b, backValue);
  }
}

const bool kWriteFixedRow16 = __builtin_cpu_supports("avx512f") &&
                              __builtin_cpu_supports("avx512bw") &&
                              __builtin_cpu_supports("avx512vl");
#endif

// One row of mask values in copied inks: value[k] where use[k]. Without wide vectors, eight
// values at a time where they are all alike (the space between strokes, the background of an
// opaque run) and one by one where strokes begin and end; no call per run, as glyph strokes
// are a pixel or two wide.
void WriteFixedRow(QRgb* line, const std::uint8_t* v, int n, const bool use[4],
                   const std::uint32_t value[4]) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (kWriteFixedRow16) {
    WriteFixedRow16(line, v, n, use, value);
    return;
  }
#endif
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t w;
    std::memcpy(&w, v + i, 8);
    const std::uint8_t k0 = static_cast<std::uint8_t>(w);
    if (w == 0x0101010101010101ull * k0) {
      if (use[k0])
        for (int j = i; j < i + 8; ++j) line[j] = value[k0];
      continue;
    }
    for (int j = i; j < i + 8; ++j) line[j] = use[v[j]] ? value[v[j]] : line[j];
  }
  for (; i < n; ++i)
    if (use[v[i]]) line[i] = value[v[i]];
}

// Writes a run's coverage with its cell's top-left at surface point `at`: within each clip, over
// the run's box, or over the whole clip when `backAll` (an opaque TextRect: the rectangle is
// background wherever no glyph is).
void WriteCover(const TTextCover& c, TPoint at, bool backAll, TTarget& t, const TInk inks[4]) {
  thread_local std::vector<std::uint8_t> row;
  TRect placed = c.Box;
  OffsetRect(placed, at.x, at.y);
  uchar* const bits0 = t.Image->bits();
  const qsizetype stride = t.Image->bytesPerLine();
  const int coverW = c.Box.Width();
  // Copied inks are one colour per run.
  bool fixed[4] = {};
  std::uint32_t value[4] = {};
  bool use[4] = {};  // None and Gap write nothing
  bool allFixed = true;
  for (int k = TMask::Fore; k <= TMask::Back; ++k) {
    const TPenMode mode = inks[k].Mode;
    fixed[k] = mode == pmCopy || mode == pmNotCopy || mode == pmBlack || mode == pmWhite;
    const std::uint32_t p = MixPixel(mode, inks[k].Pixel, 0);
    value[k] = 0xFF000000u | (t.Mono ? MonoPixel(p) : p);
    use[k] = inks[k].Used;
    allFixed = allFixed && (fixed[k] || !use[k]);
  }
  for (const TRect& clip : t.Clips) {
    TRect r;
    if (backAll)
      r = clip;
    else if (!IntersectRect(r, clip, placed))
      continue;
    const int n = r.Width();
    if (static_cast<int>(row.size()) < n) row.resize(n);
    std::uint8_t* v = row.data();  // column r.Left + i
    const int a = std::max(r.Left, placed.Left), b = std::min(r.Right, placed.Right);
    for (int sy = r.Top; sy < r.Bottom; ++sy) {
      const bool inCover = sy >= placed.Top && sy < placed.Bottom && a < b;
      const std::uint8_t* src =
          inCover ? c.Bits.data() + static_cast<std::size_t>(sy - placed.Top) * coverW : nullptr;
      if (backAll) {
        std::memset(v, TMask::Back, n);
        if (inCover)
          for (int x = a; x < b; ++x)
            if (src[x - placed.Left] != TMask::None) v[x - r.Left] = src[x - placed.Left];
      } else {
        if (!inCover) continue;
        if (allFixed) {
          WriteFixedRow(reinterpret_cast<QRgb*>(bits0 + sy * stride) + r.Left,
                        src + (r.Left - placed.Left), n, use, value);
          continue;
        }
        std::memcpy(v, src + (r.Left - placed.Left), n);
      }
      auto* line = reinterpret_cast<QRgb*>(bits0 + sy * stride);
      if (allFixed) {
        WriteFixedRow(line + r.Left, v, n, use, value);
        continue;
      }
      for (int i = 0; i < n;) {
        const std::uint8_t k = v[i];
        const int e = RunEnd(v, i + 1, n, k);
        if (k != TMask::None && inks[k].Used) {
          if (fixed[k])
            FillPixels(line + r.Left + i, e - i, value[k]);
          else
            WriteRun(line, r.Left + i, r.Left + e, sy, inks[k], t);
        }
        i = e;
      }
    }
  }
}

// Text with its cell's top-left corner at (x, y) (canvas coordinates): glyphs Fore and, when
// opaque, the background Back: the clip rectangle when one is given (TextRect), else the
// (possibly rotated) text cell.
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
  TInk inks[4];
  TPenMode mode = canvas->Pen()->Mode();
  inks[TMask::Fore] = {true, SurfacePixel(font.Color()), mode, bsSolid};
  inks[TMask::Back] = {opaque, SurfacePixel(canvas->Brush()->Color()), mode, bsSolid};

  if (font.Orientation() % 3600 == 0 && s.size() <= kKeptTextBytes) {
    // Unrotated runs are the same pixels wherever they stand: render once, place anywhere.
    thread_local TRunCache<TTextCover> covers(32, std::size_t{1} << 20);
    const bool cellBack = opaque && !clip;
    const std::size_t hash = covers.HashOf(font, s, cellBack);
    const TTextCover* c = covers.Find(font, s, cellBack, hash);
    if (!c) {
      TTextCover made;
      if (!ComposeCover(font, s, cellBack, made)) made = RenderCover(font, s, cellBack);
      c = &covers.Insert(font, s, cellBack, hash, std::move(made));
    }
    WriteCover(*c, {x + t.Origin.x, y + t.Origin.y}, opaque && clip, t, inks);
    return;
  }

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
  QTransform placed = xf * QTransform::fromTranslate(-box.Left, -box.Top);
  QRect cell(0, 0, w, h), clipBack;
  if (clip && opaque) {
    TRect c = *clip;
    clipBack = QRect(c.Left + t.Origin.x - box.Left, c.Top + t.Origin.y - box.Top, c.Width(),
                     c.Height());
  }
  PaintText(cover, placed, qf, fm.ascent(), text, !clip && opaque ? &cell : nullptr,
            clip && opaque ? &clipBack : nullptr);
  TMask m(box, t.Origin);
  for (int sy = box.Top; sy < box.Bottom; ++sy) {
    const uchar* src = cover.constScanLine(sy - box.Top);
    std::uint8_t* dst = m.Row(sy);
    for (int i = 0; i < box.Width(); ++i) dst[i] = MaskValueOf(src[i]);
  }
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
