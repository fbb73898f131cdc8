// Segment polygons, character sets and the seven- and fourteen-segment cell and row painters.

#include "foundation/korvan_digits.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

namespace korvan {

namespace {

// A polygon of up to 6 corners, padded by repeating its last corner.
constexpr TSegPolygon Seg(std::initializer_list<TPoint> corners) {
  TSegPolygon p{};
  std::size_t i = 0;
  for (const TPoint& c : corners) p.P[i++] = c;
  // Padding starts where the given corners ended, so a four-corner segment repeats its last corner
  // in slots 4 and 5. The repeats add only zero-length edges, which leaves the filled shape as it
  // is. At least one corner must be given, because slot i - 1 is read.
  for (; i < p.P.size(); ++i) p.P[i] = p.P[i - 1];
  return p;
}

// One character and the segments it lights: bit n of Mask selects polygon n of the cell's polygon
// array.
struct TCharMask {
  unsigned char Ch;
  Word Mask;
};

// Seven-segment set in table order: ".,:;0123456789ABCDEFHJLNOPQRTUY+-=_" and 127, 34, 39,
// 186, 176, 124, 181, 199.
constexpr TCharMask kSeg7Chars[] = {
    {'.', 0x100}, {',', 0x100}, {':', 0x300}, {';', 0x300}, {'0', 0x03F}, {'1', 0x006},
    {'2', 0x05B}, {'3', 0x04F}, {'4', 0x066}, {'5', 0x06D}, {'6', 0x07D}, {'7', 0x007},
    {'8', 0x07F}, {'9', 0x06F}, {'A', 0x077}, {'B', 0x07C}, {'C', 0x039}, {'D', 0x05E},
    {'E', 0x079}, {'F', 0x071}, {'H', 0x074}, {'J', 0x00E}, {'L', 0x038}, {'N', 0x054},
    {'O', 0x05C}, {'P', 0x073}, {'Q', 0x067}, {'R', 0x050}, {'T', 0x031}, {'U', 0x03E},
    {'Y', 0x06E}, {'+', 0x0C0}, {'-', 0x040}, {'=', 0x048}, {'_', 0x008}, {127, 0x049},
    {34, 0x022},  {39, 0x020},  {186, 0x063}, {176, 0x063}, {124, 0x030}, {181, 0x072},
    {199, 0x036},
};

// Letters stand here in upper case only, so callers fold case first. 'A' is 0x2237, bits 0, 1, 2,
// 4, 5, 9 and 13; code 255 is 0x7FFF and lights all fifteen polygons. The point is bit 14, while
// ',' borrows the diagonal of bit 12.
constexpr TCharMask kSeg14Chars[] = {
    {'!', 0x4002}, {'"', 0x00A0}, {'#', 0x2A8E}, {'$', 0x2AAD}, {'%', 0x3BAD}, {'\'', 0x0080},
    {'(', 0x0500}, {')', 0x1040}, {'*', 0x3FC0}, {'+', 0x2A80}, {',', 0x1000}, {'-', 0x2200},
    {'.', 0x4000}, {'/', 0x1100}, {':', 0x0030}, {';', 0x4004}, {'<', 0x1108}, {'=', 0x2208},
    {'>', 0x0448}, {'?', 0x0A03}, {'@', 0x02BB}, {'[', 0x0039}, {'\\', 0x0440}, {']', 0x000F},
    {'_', 0x0008}, {'|', 0x0880}, {'~', 0x0160}, {127, 0x221C}, {131, 0x2A89}, {176, 0x2223},
    {177, 0x2A88}, {181, 0x20B0}, {'^', 0x1400}, {'0', 0x003F}, {'1', 0x0006}, {'2', 0x221B},
    {'3', 0x020F}, {'4', 0x2226}, {'5', 0x222D}, {'6', 0x223D}, {'7', 0x1101}, {'8', 0x223F},
    {'9', 0x222F}, {'A', 0x2237}, {'B', 0x0A8F}, {'C', 0x0039}, {'D', 0x088F}, {'E', 0x2039},
    {'F', 0x2031}, {'G', 0x023D}, {'H', 0x2236}, {'I', 0x0889}, {'J', 0x000E}, {'K', 0x2530},
    {'L', 0x0038}, {'M', 0x0176}, {'N', 0x0476}, {'O', 0x003F}, {'P', 0x2233}, {'Q', 0x043F},
    {'R', 0x2633}, {'S', 0x222D}, {'T', 0x0881}, {'U', 0x003E}, {'V', 0x1130}, {'W', 0x1436},
    {'X', 0x1540}, {'Y', 0x0940}, {'Z', 0x1109}, {255, 0x7FFF},
};
// The counts stop the build when an entry is dropped or added by accident.
static_assert(std::size(kSeg7Chars) == 43);
static_assert(std::size(kSeg14Chars) == 70);

// Linear search by exact code. A miss leaves mask untouched, so callers that ignore the result
// must set it to 0 beforehand.
template <std::size_t N>
bool FindMask(const TCharMask (&table)[N], unsigned char ch, Word& mask) {
  for (const TCharMask& e : table) {
    if (e.Ch == ch) {
      mask = e.Mask;
      return true;
    }
  }
  return false;
}

char UpCaseAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Draws one cell picture: the background, then the polygons of both masks.
template <std::size_t N>
void DrawCellPicture(TBitmap& bmp, const std::array<TSegPolygon, N>& polygons, Word mask,
                     Word pointMask, TColor back, TColor color) {
  TCanvas* c = bmp.Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(back);
  // Without an outline the polygons cover just their filled area, and the gaps between
  // neighbouring segments stay visible.
  c->Pen()->SetStyle(psClear);
  c->Pen()->SetMode(pmCopy);
  c->FillRect({0, 0, bmp.Width(), bmp.Height()});
  c->Brush()->SetColor(color);
  std::vector<TPoint> points(6);
  for (Word m : {mask, pointMask}) {
    // Only bits below N have a polygon; higher bits of a mask are ignored. A bit set in both masks
    // is simply filled twice in the same colour.
    for (std::size_t bit = 0; bit < N; ++bit) {
      if (!(m & (1u << bit))) continue;
      std::copy(polygons[bit].P.begin(), polygons[bit].P.end(), points.begin());
      c->Polygon(points);
    }
  }
}

// Cell pictures already stretched to their cell size, by everything that decides their pixels:
// a readout repaints the same few digits over and over, and then each costs one copy. Bounded
// by entries and by pixels, so that a few huge readouts cannot hold a quarter gigabyte.
class TCellCache {
 public:
  // Polygons is compared by address, which is enough because the three polygon arrays are globals
  // that live as long as the program. It also keeps upright and slanted pictures of the same mask
  // apart.
  struct TKey {
    const void* Polygons;
    Word Mask, PointMask;
    TColor Back, Color;
    int Width, Height;
    bool operator==(const TKey&) const = default;
  };
  static constexpr std::size_t kEntries = 64;
  // The largest picture kept has 1,048,576 pixels, for instance 1024 x 1024. That is a quarter of
  // the pixel budget, so evicting can always make room for it.
  static constexpr int kMaxCellPixels = 1 << 20;
  static constexpr long long kPixelBudget = 4ll << 20;

  static TCellCache& Instance() {
    static auto* cache = new TCellCache;  // never freed: painting may run until exit
    return *cache;
  }

  // The picture stays valid for its holder even when a later find drops it.
  template <class Build>
  std::shared_ptr<const TBitmap> Find(const TKey& key, Build build) {
    // The lock is held while build runs, so a second thread asking for the same picture waits and
    // then finds it. The mutex is not recursive: build must not call Find.
    std::lock_guard<std::mutex> guard(FLock);
    // The clock advances once per call, so no two entries carry the same Used value and the
    // smallest marks the one unused for longest.
    ++FClock;
    for (TEntry& e : FEntries) {
      if (e.Key == key) {
        e.Used = FClock;
        return e.Picture;
      }
    }
    // The picture is built before anything is evicted, so an exception in here leaves the kept
    // entries and their pixel total as they were.
    auto picture = std::make_shared<TBitmap>(key.Width, key.Height);
    build(*picture);
    const long long pixels = static_cast<long long>(key.Width) * key.Height;
    // Evicts until both limits allow the new picture. With 4,100,000 pixels kept, a picture of
    // 100,000 would make 4,200,000, above the 4,194,304 allowed, so the oldest goes first.
    while (!FEntries.empty() && (FEntries.size() >= kEntries || FPixels + pixels > kPixelBudget)) {
      auto oldest = std::min_element(
          FEntries.begin(), FEntries.end(),
          [](const TEntry& a, const TEntry& b) { return a.Used < b.Used; });
      // The count must be taken off before the entry is overwritten below.
      FPixels -= oldest->Pixels;
      // The last entry fills the gap, which saves shifting the rest; order in the vector carries
      // no meaning, since age is held in Used. The test avoids moving the last entry onto itself.
      if (oldest != FEntries.end() - 1) *oldest = std::move(FEntries.back());
      FEntries.pop_back();
    }
    FEntries.push_back({key, picture, FClock, pixels});
    FPixels += pixels;
    return picture;
  }

 private:
  // Pixels is stored with the entry so that eviction subtracts exactly what was added to FPixels.
  struct TEntry {
    TKey Key;
    std::shared_ptr<const TBitmap> Picture;
    unsigned long long Used = 0;
    long long Pixels = 0;
  };
  std::mutex FLock;
  std::vector<TEntry> FEntries;
  long long FPixels = 0;  // of the pictures kept
  unsigned long long FClock = 0;
};

// Paints one cell: its picture at cell size from the cache, or, for a cell too large to keep
// or turned inside out, the picture stretched onto the cell directly.
template <std::size_t N>
void PaintCellBitmap(const std::array<TSegPolygon, N>& polygons, int width, int height,
                     Word mask, Word pointMask, TColor back, TColor color, TCanvas* target,
                     const TRect& cell) {
  const int w = cell.Right - cell.Left, h = cell.Bottom - cell.Top;
  // The product is formed in 64 bits so that huge cells cannot overflow it. A 2000 x 1000 cell
  // exceeds the limit and is drawn directly, a 40 x 60 cell goes through the cache. Past this test
  // w and h are positive, as the bitmap built for the cache needs.
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > TCellCache::kMaxCellPixels) {
    TBitmap bmp(width, height);
    DrawCellPicture(bmp, polygons, mask, pointMask, back, color);
    target->StretchDraw(cell, &bmp);
    return;
  }
  // The key holds the size but not the position, so equal cells anywhere, even in different
  // readouts, share one picture.
  const TCellCache::TKey key{&polygons, mask, pointMask, back, color, w, h};
  auto build = [&](TBitmap& scaled) {
    TBitmap bmp(width, height);
    DrawCellPicture(bmp, polygons, mask, pointMask, back, color);
    scaled.Canvas()->StretchDraw({0, 0, w, h}, &bmp);
  };
  // The lock is released once Find returns; this pointer keeps the picture alive through Draw even
  // if another thread evicts its entry meanwhile.
  const std::shared_ptr<const TBitmap> picture = TCellCache::Instance().Find(key, build);
  target->Draw(cell.Left, cell.Top, picture.get());
}

bool IsPointChar(unsigned char c) { return c == '.' || c == ',' || c == ':' || c == ';'; }

// cp1252 codes 128..159 for their Unicode characters.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr unsigned char kNoShape = 1;

unsigned char AnsiOf(char32_t cp) {
  // In these two ranges the Unicode number equals the cp1252 code.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  // The index gives the code: 0x2122 stands at index 25 and becomes 0x99. Zeros mark codes without
  // a character, and code points 0x80 to 0x9F, absent from the table, end as kNoShape.
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == cp && cp != 0) return static_cast<unsigned char>(0x80 + i);
  return kNoShape;
}

}  // namespace

// The order is the bit order of the masks, so moving a polygon changes every character that uses
// it. '1' is 0x006 and lights polygons 1 and 2, the two right-hand verticals. The digit ends at x
// = 64, which leaves the strip to its right for the dots.
const std::array<TSegPolygon, 10> Seg7Upright = {
    Seg({{3, 0}, {62, 0}, {47, 15}, {18, 15}}),
    Seg({{64, 1}, {64, 48}, {48, 40}, {48, 17}}),
    Seg({{64, 50}, {64, 99}, {48, 83}, {48, 58}}),
    Seg({{3, 100}, {62, 100}, {47, 85}, {18, 85}}),
    Seg({{1, 50}, {1, 99}, {17, 83}, {17, 58}}),
    Seg({{1, 1}, {1, 48}, {17, 40}, {17, 17}}),
    Seg({{18, 41}, {47, 41}, {62, 49}, {47, 57}, {18, 57}, {3, 49}}),
    Seg({{25, 27}, {40, 27}, {40, 73}, {25, 73}}),
    Seg({{68, 85}, {77, 85}, {77, 100}, {68, 100}}),
    Seg({{68, 40}, {77, 40}, {77, 55}, {68, 55}}),
};

// Same bit order as the upright set, so one mask table serves both.
const std::array<TSegPolygon, 10> Seg7Italic = {
    Seg({{15, 0}, {65, 0}, {65, 15}, {15, 15}}),
    Seg({{55, 0}, {70, 0}, {61, 55}, {46, 55}}),
    Seg({{48, 45}, {63, 45}, {55, 100}, {40, 100}}),
    Seg({{5, 85}, {55, 85}, {55, 100}, {5, 100}}),
    Seg({{8, 45}, {23, 45}, {15, 100}, {0, 100}}),
    Seg({{15, 0}, {30, 0}, {21, 55}, {6, 55}}),
    Seg({{10, 42}, {60, 42}, {60, 57}, {10, 57}}),
    Seg({{27, 27}, {43, 27}, {43, 73}, {27, 73}}),
    Seg({{62, 85}, {77, 85}, {77, 100}, {62, 100}}),
    Seg({{67, 40}, {80, 40}, {80, 55}, {67, 55}}),
};

// The middle bar is split into polygon 9 on the right and polygon 13 on the left; '-' is 0x2200
// and lights both.
const std::array<TSegPolygon, 15> Seg14 = {
    Seg({{32, 0}, {158, 0}, {141, 15}, {47, 15}}),
    Seg({{160, 4}, {145, 98}, {131, 89}, {142, 16}}),
    Seg({{145, 102}, {131, 200}, {118, 181}, {129, 110}}),
    Seg({{128, 200}, {4, 200}, {20, 185}, {104, 185}}),
    Seg({{15, 102}, {30, 110}, {18, 181}, {0, 197}}),
    Seg({{30, 0}, {44, 17}, {33, 88}, {15, 98}}),
    Seg({{47, 17}, {75, 73}, {73, 91}, {68, 91}, {43, 40}}),
    Seg({{85, 17}, {100, 17}, {89, 91}, {75, 91}}),
    Seg({{140, 17}, {136, 44}, {100, 91}, {91, 91}, {94, 73}}),
    Seg({{132, 92}, {142, 100}, {129, 107}, {81, 107}, {84, 92}}),
    Seg({{94, 109}, {108, 158}, {104, 183}, {86, 125}, {89, 109}}),
    Seg({{86, 109}, {76, 183}, {62, 183}, {72, 109}}),
    Seg({{63, 109}, {69, 109}, {68, 128}, {21, 183}, {25, 157}}),
    Seg({{18, 100}, {30, 92}, {78, 92}, {77, 107}, {30, 107}}),
    Seg({{140, 200}, {160, 200}, {160, 180}, {140, 180}}),
};

bool FindSeg7Mask(unsigned char Ch, Word& Mask) { return FindMask(kSeg7Chars, Ch, Mask); }
bool FindSeg14Mask(unsigned char Ch, Word& Mask) { return FindMask(kSeg14Chars, Ch, Mask); }

std::string TextToAnsiCodes(const std::string& Text) {
  std::string out;
  const auto* s = reinterpret_cast<const unsigned char*>(Text.data());
  const std::size_t n = Text.size();
  for (std::size_t i = 0; i < n;) {
    unsigned char b = s[i];
    // The lead byte gives the sequence length. A continuation byte in lead position gets 0 and is
    // therefore treated as a raw code.
    int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    // The length test keeps the loop below from reading past the end when the text stops inside a
    // sequence.
    bool valid = len > 0 && i + len <= n;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // Each continuation byte adds six bits. The degree sign C2 B0 starts as 2 and becomes (2 << 6)
    // | 0x30 = 176, the code the segment tables use.
    for (int k = 1; valid && k < len; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // C0 AE, for example, would decode to 0x2E, a point; instead both bytes pass as raw codes.
    if (valid && len > 1 && cp < 0x80) valid = false;  // overlong forms
    if (!valid) {
      out += static_cast<char>(b);  // a raw 8-bit code
      // Only one byte is consumed, so a broken sequence does not swallow a good character that
      // follows it.
      ++i;
      continue;
    }
    out += static_cast<char>(AnsiOf(cp));
    i += len;
  }
  return out;
}

// ---- TDigit -------------------------------------------------------------------------------

void TDigit::Init(const TRect& R, TColor ColBack) {
  FRect = R;
  FColBack = ColBack;
  FChar = 0;
  FPoint = 0;
  FColor = 0;
  // Init draws nothing; clearing this flag makes Shows answer false, so the next PaintChangedStr
  // paints the cell even if its character is the same as before.
  FShowsChar = false;
}

bool TDigit::Shows(char Ch, char Pt, TColor Color) const {
  // FChar is stored in upper case, so Ch is folded the same way before comparing. The background
  // colour needs no check, because only Init changes it and Init clears FShowsChar.
  return FShowsChar && FChar == UpCaseAscii(Ch) && FPoint == Pt && FColor == Color;
}

void TDigit::Paint(char Ch, char Pt, TCanvas* Canvas, bool Italic, TColor Color) {
  FChar = UpCaseAscii(Ch);
  FPoint = Pt;
  FColor = Color;
  FShowsChar = true;
  // Both masks start at 0, so an unknown character or a Pt of 0 lights nothing and the cell shows
  // plain background.
  Word mask = 0, pointMask = 0;
  FindSeg7Mask(static_cast<unsigned char>(FChar), mask);
  FindSeg7Mask(static_cast<unsigned char>(Pt), pointMask);
  PaintMasks(mask, pointMask, Canvas, Italic);
}

void TDigit::PaintRaw(Word Mask, TCanvas* Canvas, bool Italic, TColor Color) {
  FColor = Color;
  // A raw mask stands for no character, so the cell must count as changed for the next
  // PaintChangedStr. FColor is set first because PaintMasks draws with it.
  FShowsChar = false;
  PaintMasks(Mask, 0, Canvas, Italic);
}

void TDigit::PaintMasks(Word Mask, Word PointMask, TCanvas* Canvas, bool Italic) {
  PaintCellBitmap(Italic ? Seg7Italic : Seg7Upright, kSeg7CellWidth, kSeg7CellHeight, Mask,
                  PointMask, FColBack, FColor, Canvas, FRect);
}

// ---- TDigit14 -----------------------------------------------------------------------------

void TDigit14::Init(const TRect& R, TColor ColBack) {
  FRect = R;
  FColBack = ColBack;
  FChar = 0;
  FPoint = 0;
  FColor = 0;
  FShowsChar = false;
}

bool TDigit14::Shows(char Ch, char Pt, TColor Color) const {
  return FShowsChar && FChar == UpCaseAscii(Ch) && FPoint == Pt && FColor == Color;
}

void TDigit14::Paint(char Ch, char Pt, TCanvas* Canvas, TColor Color) {
  FChar = UpCaseAscii(Ch);
  FPoint = Pt;
  FColor = Color;
  FShowsChar = true;
  Word mask = 0, pointMask = 0;
  FindSeg14Mask(static_cast<unsigned char>(FChar), mask);
  // The point's segments are added to the character's own, so ':' also lights the two left
  // verticals, bits 4 and 5.
  FindSeg14Mask(static_cast<unsigned char>(Pt), pointMask);
  PaintMasks(mask, pointMask, Canvas);
}

void TDigit14::PaintRaw(Word Mask, TCanvas* Canvas, TColor Color) {
  FColor = Color;
  FShowsChar = false;
  PaintMasks(Mask, 0, Canvas);
}

void TDigit14::PaintMasks(Word Mask, Word PointMask, TCanvas* Canvas) {
  PaintCellBitmap(Seg14, kSeg14CellWidth, kSeg14CellHeight, Mask, PointMask, FColBack, FColor,
                  Canvas, FRect);
}

// ---- Rows ---------------------------------------------------------------------------------

template <class Cell>
void TDigitRow<Cell>::Init(const TRect& R, int N, TColor ColBack) {
  FText = string10();
  // With a count of 0 the loop below never runs, so its division by FCount is not reached.
  FCount = std::clamp(N, 0, kMaxDigitCells);
  for (auto& c : FCells) c.reset();
  int left = R.Left;
  for (int i = 1; i <= FCount; ++i) {
    // Each edge is computed from the full width, so rounding does not add up and the last cell
    // ends exactly at R.Right. A width of 103 in 4 cells gives edges 25, 51, 77 and 103, hence
    // widths 25, 26, 26 and 26.
    int right = R.Left + (i * (R.Right - R.Left)) / FCount;
    FCells[i - 1] = std::make_unique<Cell>();
    FCells[i - 1]->Init({left, R.Top, right, R.Bottom}, ColBack);
    left = right;
  }
}

template <class Cell>
void TDigitRow<Cell>::PaintStr(const std::string& S, TCanvas* Canvas, TColor Color) {
  PaintText(S, Canvas, Color, false);
}

template <class Cell>
TRect TDigitRow<Cell>::PaintChangedStr(const std::string& S, TCanvas* Canvas, TColor Color) {
  return PaintText(S, Canvas, Color, true);
}

template <class Cell>
TRect TDigitRow<Cell>::PaintText(const std::string& S, TCanvas* Canvas, TColor Color, bool OnlyChanged) {
  TRect painted{};
  // Eight blanks match kMaxDigitCells, so an empty text clears every cell of the row, whereas a
  // short text leaves the later ones alone.
  const std::string text = S.empty() ? std::string(8, ' ') : S;
  // Taken from the text before conversion and before any cell is compared, so it is updated even
  // when no cell needs painting.
  FText = text;
  const std::string codes = TextToAnsiCodes(text);
  const std::size_t n = codes.size();
  std::size_t i = 0;
  for (int j = 1; j <= FCount && i < n; ++j) {
    char ch = codes[i];
    char pt = 0;
    // "12.5" fills three cells: '1', '2' with the point, and '5'. A point sign with no character
    // before it, as in ".5", or a second one in a row is taken as a character and gets its own
    // cell.
    if (i + 1 < n && IsPointChar(static_cast<unsigned char>(codes[i + 1]))) {
      pt = codes[i + 1];
      i += 2;
    } else {
      i += 1;
    }
    Cell& cell = *FCells[j - 1];
    // Skipping comes after i has advanced, so an unchanged cell still uses up its character and
    // point.
    if (OnlyChanged && cell.Shows(ch, pt, Color)) continue;
    PaintCell(cell, ch, pt, Canvas, Color);
    const TRect& r = cell.CellRect();
    // The first painted cell replaces the empty rectangle; merging with it would stretch the
    // bounds to the canvas origin.
    if (painted.Right <= painted.Left) {
      painted = r;
    } else {
      painted.Left = std::min(painted.Left, r.Left);
      painted.Top = std::min(painted.Top, r.Top);
      painted.Right = std::max(painted.Right, r.Right);
      painted.Bottom = std::max(painted.Bottom, r.Bottom);
    }
  }
  return painted;
}

template <class Cell>
void TDigitRow<Cell>::PaintCh(char Ch, char Pt, int Pos, TCanvas* Canvas, TColor Color) {
  // Positions outside the row are ignored. FText stays as it was, but the cell remembers its new
  // character, so a later PaintChangedStr still compares correctly.
  if (Pos >= 1 && Pos <= FCount) PaintCell(*FCells[Pos - 1], Ch, Pt, Canvas, Color);
}

template <class Cell>
void TDigitRow<Cell>::PaintSegs(Word Mask, int Pos, TCanvas* Canvas, TColor Color) {
  if (Pos >= 1 && Pos <= FCount) PaintCellRaw(*FCells[Pos - 1], Mask, Canvas, Color);
}

// The row's template bodies exist only in this source, so a row of another cell type needs its own
// instantiation here.
template class TDigitRow<TDigit>;
template class TDigitRow<TDigit14>;

void TDigDisplay::PaintCell(TDigit& C, char Ch, char Pt, TCanvas* Canvas, TColor Color) {
  // Italic is read at each painting, so switching it affects only cells painted afterwards.
  C.Paint(Ch, Pt, Canvas, Italic, Color);
}
void TDigDisplay::PaintCellRaw(TDigit& C, Word Mask, TCanvas* Canvas, TColor Color) {
  C.PaintRaw(Mask, Canvas, Italic, Color);
}
void TDigDisplay14::PaintCell(TDigit14& C, char Ch, char Pt, TCanvas* Canvas, TColor Color) {
  C.Paint(Ch, Pt, Canvas, Color);
}
void TDigDisplay14::PaintCellRaw(TDigit14& C, Word Mask, TCanvas* Canvas, TColor Color) {
  C.PaintRaw(Mask, Canvas, Color);
}

}  // namespace korvan
