// Item-string readers, the colour lookup table, word wrap and the canvas routines of the painters.

#include "foundation/korvan_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_routines.h"

namespace korvan {

// Reads fields out of bar-separated item strings, wraps text into lines and paints frames, arrows
// and fitted labels on a canvas. The item readers share one path: a field is cut out by position,
// trimmed and then converted, with failures ending as an empty string or 0. Word wrap works on
// whole code points and converts back to UTF-8 for each measurement. The frame and arrow painters
// put the caller's pen back when they finish, and the arrows restore the brush too, while font
// fitting deliberately leaves the canvas font changed.
const TColor ColLookUp[16] = {clBlack, clMaroon, clGreen,  clOlive, clNavy, clPurple,
                              clTeal,  clSilver, clGray,   clRed,   clLime, clYellow,
                              clBlue,  clFuchsia, clAqua,  clWhite};

namespace {

// Field 1, 2 or 3 of an item string (up to the next "|"), untrimmed; false when S has fewer
// than index - 1 bars.
bool Field(const std::string& S, int index, std::string& out) {
  // Each round skips one bar, so "a|b|c" with index 3 starts at 4. A bar at the very end leaves
  // start equal to the length, which substr accepts and returns as an empty field.
  std::size_t start = 0;
  for (int k = 1; k < index; ++k) {
    auto bar = S.find('|', start);
    if (bar == std::string::npos) return false;
    start = bar + 1;
  }
  auto end = S.find('|', start);
  out = S.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return true;
}

// A missing field and a blank one both come back empty, so callers cannot tell them apart.
std::string TrimmedField(const std::string& S, int index) {
  std::string f;
  if (!Field(S, index, f)) return {};
  return DelSpace(f);
}

int ToInt(const std::string& field) {
  int v = 0;
  return TryStrToInt(field, v) ? v : 0;
}

// Saves pen and brush and restores them when the routine ends.
class TPenBrushKeeper {
 public:
  // Takes copies through Assign, because the drawing code changes the canvas's own pen and brush
  // objects in place. The canvas must outlive the keeper.
  explicit TPenBrushKeeper(TCanvas* c) : FCanvas(c) {
    FPen.Assign(*c->Pen());
    FBrush.Assign(*c->Brush());
  }
  ~TPenBrushKeeper() {
    FCanvas->Pen()->Assign(FPen);
    FCanvas->Brush()->Assign(FBrush);
  }

 private:
  TCanvas* FCanvas;
  TPen FPen;
  TBrush FBrush;
};

void SetPen(TCanvas* c, TColor color, int width) {
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(width);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(color);
}

// The exponent text of a decade: the "0e-" picture without its first two characters.
std::string DecadeExponent(double value) { return FormatFloat("0e-", value).substr(2); }

}  // namespace

// ---- Item strings ---------------------------------------------------------------------------

std::string GetStrFromStr(const std::string& S) { return TrimmedField(S, 1); }
std::string GetStrFromStr1(const std::string& S) { return TrimmedField(S, 2); }
int GetLongFromStr(const std::string& S) { return ToInt(TrimmedField(S, 2)); }
int GetLongFromStr1(const std::string& S) { return ToInt(TrimmedField(S, 3)); }

TColor GetColFromStr(const std::string& S) {
  std::string f = TrimmedField(S, 2);
  // An absent colour skips the conversion and gives the same 0 as an unknown name. Only
  // EConvertError is turned into 0.
  if (f.empty()) return 0;
  try {
    return StringToColor(f);
  } catch (const EConvertError&) {
    return 0;
  }
}

double GetFloatFromStr(const std::string& S) {
  std::string f = TrimmedField(S, 3);
  if (f.empty()) return 0;
  char sep = FormatSettings().DecimalSeparator;
  // Picks the mark the current locale does not use. With "." as separator, "2,5" becomes "2.5"; a
  // locale with some third separator gets no replacement.
  char other = sep == '.' ? ',' : sep == ',' ? '.' : 0;
  if (other) {
    // Only the first foreign mark is replaced, so "1,234.5" turns into "1.234.5", fails to convert
    // and gives 0.
    auto p = f.find(other);
    if (p != std::string::npos) f[p] = sep;
  }
  double v = 0;
  return TryStrToFloat(f, v) ? v : 0;
}

int GetColPos(TColor Color) {
  int pos = 0;
  // The loop runs on after a match, so the last equal entry wins. A colour outside the table gives
  // 0, the same index as black.
  for (int i = 0; i < 16; ++i)
    if (ColLookUp[i] == Color) pos = i;
  return pos;
}

// ---- Word wrap --------------------------------------------------------------------------------

namespace {

bool IsBreakChar(char32_t c) {
  return c == ' ' || (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || c == 91 || c == 126;
}

std::u32string ToU32(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length. A byte that can't lead a sequence, or one whose
    // sequence would run past the end, is taken alone with its byte value, so the loop moves on at
    // every step.
    int len = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
    if (i + len > s.size()) len = 1;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += len;
  }
  return out;
}

std::string ToUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace

// Replaces S by its lines joined with carriage returns and returns their number. Text under four
// characters, or text that fits and has no bar, is left untouched and counts as one line. For
// example "one|two" in a wide field becomes "one ", a return and "two", giving 2.
int DoWordWrap(TCanvas* Canvas, int Width, std::string& S) {
  std::u32string r = ToU32(S);
  auto width = [Canvas](const std::u32string& t) { return Canvas->TextWidth(ToUtf8(t)); };
  auto hasBar = [](const std::u32string& t) { return t.find(U'|') != std::u32string::npos; };
  if (r.size() < 4 || (width(r) <= Width && !hasBar(r))) return 1;

  int lines = 0;
  std::u32string out;
  // At least two characters must remain so that every pass can cut off one or more and still leave
  // a rest; this guarantees that the loop ends.
  while (r.size() >= 2 && (width(r) > Width || hasBar(r))) {
    std::size_t brk = 0;  // 1-based break position, 0 while none is found
    std::size_t i = 1;
    for (; i <= r.size() - 1; ++i) {
      char32_t c = r[i - 1];
      if (c == U'|') {
        // A bar forces the break even when the line still has room. It is turned into a space,
        // which stays at the end of the line.
        r[i - 1] = U' ';
        brk = i;
        break;
      }
      // Only a character inside the text is looked back at.
      if (IsBreakChar(c)) brk = i > 1 && r[i - 2] == U' ' ? i - 1 : i;
      // Tested after the break position is updated, so the character that reaches the width can
      // itself be the break.
      if (width(r.substr(0, i)) >= Width) break;
    }
    // Without a break character the word is cut where the width was reached, but at least one
    // character stays for the next line.
    if (brk == 0) brk = std::min(i, r.size() - 1);
    out += U'\r';
    out += r.substr(0, brk);
    ++lines;
    r.erase(0, brk);
  }
  if (!r.empty()) {
    ++lines;
    out += U'\r';
    out += r;
  }
  // Every line was added with a return in front, so the first one is dropped.
  if (!out.empty() && out[0] == U'\r') out.erase(0, 1);
  S = ToUtf8(out);
  return lines;
}

// ---- Canvas routines --------------------------------------------------------------------------

void FontAutoSize(TCanvas* Canvas, const TRect& R, const std::string& Text) {
  TFont* font = Canvas->Font();
  if (Text.empty()) {
    font->SetSize(10);
    return;
  }
  const int h = R.Bottom - R.Top, w = R.Right - R.Left;
  // Height can be negative, hence the absolute value. A height of -20 needs 22 pixels with the
  // margin.
  auto marginHeight = [font] { return Round(std::abs(font->Height()) * 1.1); };
  auto fits = [&] { return h >= marginHeight() && w >= Canvas->TextWidth(Text); };
  // Text that is too big only shrinks, and it stops at the first size that fits with the margin,
  // or at the minimum size.
  if (h < std::abs(font->Height()) || w < Canvas->TextWidth(Text)) {
    while (!fits() && font->Size() > kMinFontAutoSize) font->SetSize(font->Size() - 1);
    return;
  }
  // Growing stops when either limit is reached, which may be one step too far; the line after it
  // takes that step back.
  while (marginHeight() < h && Canvas->TextWidth(Text) < w && font->Size() < kMaxFontAutoSize)
    font->SetSize(font->Size() + 1);
  if (!fits() && font->Size() > kMinFontAutoSize) font->SetSize(font->Size() - 1);
}

int CheckLength(double A, double B, TCanvas* Canvas) {
  auto labelWidth = [Canvas](double v) {
    // The label is cut to ten characters before measuring, and CheckVal sets its decimals: 0.05 is
    // measured with two.
    return Canvas->TextWidth(Copy(FloatToStrF(v, ffFixed, 4, CheckVal(v)), 1, 10));
  };
  return std::max(labelWidth(A), labelWidth(B));
}

void LogValText(double Value, int X, int Y, TCanvas* Canvas) {
  Canvas->TextOut(X, Y, "10");
  const int wt = Canvas->TextWidth("10");
  TFont* font = Canvas->Font();
  const int size = font->Size();
  // The exponent gets nine tenths of the height, made positive: -20 gives 18. The old size, saved
  // beforehand, is set again after the text.
  font->SetHeight(std::abs(font->Height() * 9 / 10));
  Canvas->TextOut(X + wt, Y - 3, DecadeExponent(Value));
  font->SetSize(size);
}

void LogValText(int X, int Y, TCanvas* Canvas, double Value) { LogValText(Value, X, Y, Canvas); }

namespace {
// Draws one continuous path from the bottom left corner. The colour changes at the top right
// without a MoveTo, so the second half depends on the pen position left by the first.
void DrawButtonFrame(TCanvas* Canvas, const TRect& R, TColor topLeft, TColor bottomRight) {
  TPen saved;
  saved.Assign(*Canvas->Pen());
  SetPen(Canvas, topLeft, 1);
  Canvas->MoveTo(R.Left, R.Bottom);
  Canvas->LineTo(R.Left, R.Top);
  Canvas->LineTo(R.Right, R.Top);
  Canvas->Pen()->SetColor(bottomRight);
  Canvas->LineTo(R.Right, R.Bottom);
  Canvas->LineTo(R.Left, R.Bottom);
  Canvas->Pen()->Assign(saved);
}
}  // namespace

void DrawButtonUp(TCanvas* Canvas, const TRect& R) {
  DrawButtonFrame(Canvas, R, clBtnHighlight, clBtnShadow);
}

void DrawButtonDown(TCanvas* Canvas, const TRect& R) {
  DrawButtonFrame(Canvas, R, clBtnShadow, clBtnHighlight);
}

// Changes the caller's R: (0, 0, 20, 10) comes back as (1, 1, 19, 9), the rectangle of the raised
// frame.
void DrawButtonFirst(TCanvas* Canvas, TRect& R) {
  {
    TPen saved;
    saved.Assign(*Canvas->Pen());
    SetPen(Canvas, clBlack, 1);
    Canvas->Polyline({{R.Left, R.Top}, {R.Right, R.Top}, {R.Right, R.Bottom}, {R.Left, R.Bottom},
                      {R.Left, R.Top}});
    Canvas->Pen()->Assign(saved);
  }
  InflateRect(R, -1, -1);
  DrawButtonUp(Canvas, R);
}

namespace {

struct TArrow {
  std::vector<TPoint> Triangle;
  TPoint BarFrom, BarTo;
};

void DrawArrow(TCanvas* Canvas, const TArrow& a, bool Bar) {
  // Must come before the first pen or brush change, since it saves what it finds and restores that
  // on leaving.
  TPenBrushKeeper keep(Canvas);
  SetPen(Canvas, clBlack, 1);
  Canvas->Brush()->SetColor(clBlack);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Polygon(a.Triangle);
  if (Bar) {
    // Widened only after the triangle is drawn, so its outline stays one pixel.
    Canvas->Pen()->SetWidth(2);
    Canvas->MoveTo(a.BarFrom.x, a.BarFrom.y);
    Canvas->LineTo(a.BarTo.x, a.BarTo.y);
  }
}

}  // namespace

// In a 40 by 20 rectangle at the origin the base runs from (10, 16) to (30, 16), the tip is (20,
// 4) and the bar goes from (10, 4) to (31, 4). The divisions truncate, so a height under 5 leaves
// no vertical margin.
void PfeilUp(TCanvas* Canvas, const TRect& R, bool Bar) {
  const int w = R.Right - R.Left, h = R.Bottom - R.Top;
  DrawArrow(Canvas,
            {{{R.Left + w / 4, R.Bottom - h / 5},
              {R.Right - w / 4, R.Bottom - h / 5},
              {R.Left + w / 2, R.Top + h / 5}},
             {R.Left + w / 4, R.Top + h / 5},
             {R.Right - w / 4 + 1, R.Top + h / 5}},
            Bar);
}

void PfeilDown(TCanvas* Canvas, const TRect& R, bool Bar) {
  const int w = R.Right - R.Left, h = R.Bottom - R.Top;
  DrawArrow(Canvas,
            {{{R.Left + w / 4, R.Top + h / 5},
              {R.Right - w / 4, R.Top + h / 5},
              {R.Left + w / 2, R.Bottom - h / 5}},
             {R.Left + w / 4, R.Bottom - h / 5},
             {R.Right - w / 4 + 1, R.Bottom - h / 5}},
            Bar);
}

// The sideways arrows swap the fractions: a fifth of the width and a quarter of the height are
// left free. In a 20 by 40 rectangle the tip is (4, 20) and the bar runs down x = 4 from 10 to 30.
void PfeilLeft(TCanvas* Canvas, const TRect& R, bool Bar) {
  const int w = R.Right - R.Left, h = R.Bottom - R.Top;
  DrawArrow(Canvas,
            {{{R.Right - w / 5, R.Bottom - h / 4},
              {R.Right - w / 5, R.Top + h / 4},
              {R.Left + w / 5, R.Top + h / 2}},
             {R.Left + w / 5, R.Top + h / 4},
             {R.Left + w / 5, R.Bottom - h / 4}},
            Bar);
}

void PfeilRight(TCanvas* Canvas, const TRect& R, bool Bar) {
  const int w = R.Right - R.Left, h = R.Bottom - R.Top;
  DrawArrow(Canvas,
            {{{R.Left + w / 5, R.Bottom - h / 4},
              {R.Left + w / 5, R.Top + h / 4},
              {R.Right - w / 5, R.Top + h / 2}},
             {R.Right - w / 5, R.Top + h / 4},
             {R.Right - w / 5, R.Bottom - h / 4}},
            Bar);
}

}  // namespace korvan
