// 3-D frames, button faces and formatted text, built on the canvas primitives.
#include "classlib/graphics/painters.h"

#include <QFontMetrics>
#include <algorithm>

#include "classlib/graphics/canvas_p.h"

namespace korvan {

// Paints bevels, button faces and text through the canvas's own pen and brush, so each step
// inherits the colours and styles that the one before it left. DrawButtonFace picks one of two
// face painters, then resets the brush and computes the caption area. DrawText turns the text into
// TTextLine entries without prefixes, lets TTextLayout wrap them if asked, and then either
// measures or draws them. Rectangles are half-open: Right and Bottom lie one past the last pixel.
void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width) {
  TPen* pen = canvas->Pen();
  pen->SetWidth(1);
  // The lines run on the last column and row inside the half-open rectangle.
  --rect.Bottom;
  --rect.Right;
  for (int i = 0; i < width; ++i) {
    pen->SetColor(topColor);
    canvas->Polyline({{rect.Left, rect.Bottom}, {rect.Left, rect.Top}, {rect.Right + 1, rect.Top}});
    // Drawn second, so that this colour overwrites the top-right and bottom-left corners that both
    // polylines touch.
    pen->SetColor(bottomColor);
    canvas->Polyline({{rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left - 1, rect.Bottom}});
    InflateRect(rect, -1, -1);
  }
  // Back to half-open form: {0,0,10,10} with width 2 comes out as {2,2,8,8}.
  ++rect.Bottom;
  ++rect.Right;
}

namespace {

void Fill(TCanvas* c, TColor color, int l, int t, int r, int b) {
  c->Brush()->SetColor(color);
  c->FillRect({l, t, r, b});
}

// Left column and top row of r, without the right and bottom corners.
void TopLeftEdge(TCanvas* c, const TRect& r, TColor color) {
  Fill(c, color, r.Left, r.Top, r.Right - 1, r.Top + 1);
  Fill(c, color, r.Left, r.Top, r.Left + 1, r.Bottom - 1);
}

// Right column and bottom row of r, with both of their corners.
void BottomRightEdge(TCanvas* c, const TRect& r, TColor color) {
  Fill(c, color, r.Right - 1, r.Top, r.Right, r.Bottom);
  Fill(c, color, r.Left, r.Bottom - 1, r.Right, r.Bottom);
}

// The fill leaves out the outermost ring, which the two client edges cover completely. It must
// precede the inner edge, which lies on top of it: top-left when down, bottom-right when up.
void DrawNewFace(TCanvas* c, const TRect& client, bool isDown) {
  TRect inner = client;
  InflateRect(inner, -1, -1);
  Fill(c, clBtnFace, inner.Left, inner.Top, inner.Right, inner.Bottom);
  if (isDown) {
    BottomRightEdge(c, client, clBtnHighlight);
    TopLeftEdge(c, client, cl3DDkShadow);
    TopLeftEdge(c, inner, clBtnShadow);
  } else {
    BottomRightEdge(c, client, cl3DDkShadow);
    TopLeftEdge(c, client, clBtnHighlight);
    BottomRightEdge(c, inner, clBtnShadow);
  }
}

void DrawWin31Face(TCanvas* c, const TRect& client, int bevelWidth, bool isRounded, bool isDown,
                   bool isFocused) {
  TPen* pen = c->Pen();
  pen->SetWidth(1);
  pen->SetStyle(psSolid);
  pen->SetColor(clWindowFrame);
  c->Brush()->SetColor(clBtnFace);
  c->Rectangle(client);
  TRect r = client;
  if (isRounded) {
    c->SetPixels(r.Left, r.Top, clBtnFace);
    c->SetPixels(r.Left, r.Bottom - 1, clBtnFace);
    c->SetPixels(r.Right - 1, r.Top, clBtnFace);
    c->SetPixels(r.Right - 1, r.Bottom - 1, clBtnFace);
  }
  if (isFocused) {
    InflateRect(r, -1, -1);
    // The hollow brush lets the second frame thicken the border without refilling the face; r
    // stays shrunk, so the bevel starts one pixel further in.
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(r);
    // The colour is unchanged, but SetColor also turns the cleared brush solid again.
    c->Brush()->SetColor(clBtnFace);
  }
  InflateRect(r, -1, -1);
  if (!isDown) {
    Frame3D(c, r, clBtnHighlight, clBtnShadow, bevelWidth);
  } else {
    // A pressed face gets a single shadow line at the left and top, whatever bevelWidth is.
    pen->SetColor(clBtnShadow);
    c->Polyline({{r.Left, r.Bottom - 1}, {r.Left, r.Top}, {r.Right, r.Top}});
  }
}

}  // namespace

TRect DrawButtonFace(TCanvas* canvas, const TRect& client, int bevelWidth, TButtonStyle style,
                     bool isRounded, bool isDown, bool isFocused) {
  if (style == bsWin31)
    DrawWin31Face(canvas, client, bevelWidth, isRounded, isDown, isFocused);
  else
    DrawNewFace(canvas, client, isDown);
  canvas->Brush()->SetColor(clBtnFace);
  // The shift keeps the size, so a caption moves without being laid out anew: {0,0,75,25} gives
  // {1,1,73,23}, or {2,2,74,24} when down.
  TRect result{client.Left + 1, client.Top + 1, client.Right - 2, client.Bottom - 2};
  if (isDown) OffsetRect(result, 1, 1);
  return result;
}

// ---- DrawText ----------------------------------------------------------------------------
namespace {

struct TTextLine {
  std::string Text;
  int Mnemonic = -1;  // byte index of the underlined character
};

// Removes "&" prefixes; the character after a single "&" is the mnemonic.
TTextLine StripPrefix(const std::string& s, bool noPrefix) {
  TTextLine line;
  if (noPrefix) {
    line.Text = s;
    return line;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) {
      ++i;
      // The index counts bytes of the stripped text. With several prefixes the last one wins:
      // "&A&B" becomes "AB" with Mnemonic 1, while "A&&B" becomes "A&B" with none.
      if (s[i] != '&') line.Mnemonic = static_cast<int>(line.Text.size());
    } else if (s[i] == '&') {
      // A lone "&" at the very end is dropped.
      continue;
    }
    line.Text += s[i];
  }
  return line;
}

// Takes the length from the lead byte: 0xC3 >> 5 is 6, so two bytes. Continuation and invalid
// bytes count as one, and a sequence cut off by the end of s is shortened. The index at must be
// less than s.size().
std::size_t Utf8Length(const std::string& s, std::size_t at) {
  unsigned char c = static_cast<unsigned char>(s[at]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(n, s.size() - at);
}

class TTextLayout {
 public:
  TTextLayout(TCanvas* c, unsigned flags) : FCanvas(c), FFlags(flags) {
    // The metrics are taken once, so the canvas font must not change while the layout is in use.
    QFontMetrics fm(QtFontOf(*c->Font()));
    // At least 1, because Width and Draw divide by it.
    FTabWidth = std::max(1, 8 * fm.averageCharWidth());
    FAscent = fm.ascent();
    FUnderlinePos = fm.underlinePos();
    FLineWidth = std::max(1, fm.lineWidth());
  }

  // Width of s from position x0 (tabs depend on where they start).
  int Width(const std::string& s) const {
    if (!(FFlags & DT_EXPANDTABS) || s.find('\t') == std::string::npos) return FCanvas->TextWidth(s);
    int x = 0;
    std::size_t start = 0;
    for (;;) {
      std::size_t tab = s.find('\t', start);
      x += FCanvas->TextWidth(s.substr(start, tab - start));
      if (tab == std::string::npos) return x;
      // Moves to the next stop strictly after x: with stops every 56 pixels, both 56 and 60 go to
      // 112. Draw repeats this arithmetic so that drawn and measured text agree.
      x = (x / FTabWidth + 1) * FTabWidth;
      start = tab + 1;
    }
  }

  void Draw(const TRect& clip, int x, int y, const TTextLine& line) const {
    const std::string& s = line.Text;
    bool opaque = FCanvas->Brush()->Style() != bsClear;
    int h = FCanvas->TextHeight("Wg");
    int cx = 0;
    std::size_t start = 0;
    for (;;) {
      std::size_t tab = (FFlags & DT_EXPANDTABS) ? s.find('\t', start) : std::string::npos;
      std::string part = s.substr(start, tab - start);
      int w = FCanvas->TextWidth(part);
      TRect cell{x + cx, y, x + cx + w, y + h};
      TRect r;
      // A solid brush fills the rectangle passed to TextRect, so it gets just the visible part of
      // this run's cell; a clear brush can take the whole clip.
      if (!opaque)
        FCanvas->TextRect(clip, x + cx, y, part);
      else if (IntersectRect(r, cell, clip))
        FCanvas->TextRect(r, x + cx, y, part);
      cx += w;
      if (tab == std::string::npos) break;
      cx = (cx / FTabWidth + 1) * FTabWidth;
      start = tab + 1;
    }
    if (line.Mnemonic >= 0 && line.Mnemonic < static_cast<int>(s.size())) {
      int ux = x + Width(s.substr(0, line.Mnemonic));
      int uw = FCanvas->TextWidth(s.substr(line.Mnemonic, Utf8Length(s, line.Mnemonic)));
      int uy = y + FAscent + FUnderlinePos;
      TRect u{ux, uy, ux + uw, uy + FLineWidth}, r;
      if (IntersectRect(r, u, clip)) {
        TBrushStyle style = FCanvas->Brush()->Style();
        TColor color = FCanvas->Brush()->Color();
        FCanvas->Brush()->SetColor(FCanvas->Font()->Color());
        FCanvas->FillRect(r);
        // Colour before style: SetColor would turn a restored bsClear back to solid.
        FCanvas->Brush()->SetColor(color);
        FCanvas->Brush()->SetStyle(style);
      }
    }
  }

  // Greedy breaking at blanks; a word wider than the line stays whole.
  std::vector<TTextLine> Wrap(const TTextLine& line, int maxWidth) const {
    std::vector<TTextLine> out;
    const std::string& s = line.Text;
    std::size_t start = 0;
    // The "<=" lets an empty string yield one empty piece, so blank lines keep their height.
    while (start <= s.size()) {
      std::size_t end = start, lastFit = std::string::npos;
      while (end <= s.size()) {
        std::size_t next = s.find(' ', end);
        if (next == std::string::npos) next = s.size();
        // The lastFit test accepts the first word at any width, which also guarantees progress. If
        // five characters fit, "aa bb cc" reaches lastFit 5, finds the full text too wide and
        // splits into "aa bb" and "cc".
        if (Width(s.substr(start, next - start)) > maxWidth && lastFit != std::string::npos) break;
        lastFit = next;
        if (next == s.size()) break;
        end = next + 1;
      }
      TTextLine piece;
      piece.Text = s.substr(start, lastFit - start);
      // Only the piece that contains the mnemonic gets it, with the index counted from the piece's
      // own start.
      if (line.Mnemonic >= static_cast<int>(start) && line.Mnemonic < static_cast<int>(lastFit))
        piece.Mnemonic = line.Mnemonic - static_cast<int>(start);
      out.push_back(piece);
      if (lastFit >= s.size()) break;
      start = lastFit;
      while (start < s.size() && s[start] == ' ') ++start;
      if (start >= s.size()) break;
    }
    return out;
  }

 private:
  TCanvas* FCanvas;
  unsigned FFlags;
  int FTabWidth = 8;
  int FAscent = 0;
  int FUnderlinePos = 1;
  int FLineWidth = 1;
};

}  // namespace

int DrawText(TCanvas* canvas, const std::string& text, TRect& rect, unsigned flags) {
  TTextLayout layout(canvas, flags);
  bool noPrefix = flags & DT_NOPREFIX;
  std::vector<TTextLine> lines;
  if (flags & DT_SINGLELINE) {
    std::string s;
    // Line breaks are removed without a blank in their place: "a\nb" becomes "ab".
    for (char ch : text)
      if (ch != '\r' && ch != '\n') s += ch;
    lines.push_back(StripPrefix(s, noPrefix));
  } else {
    std::size_t start = 0;
    for (;;) {
      std::size_t nl = text.find_first_of("\r\n", start);
      TTextLine line = StripPrefix(text.substr(start, nl - start), noPrefix);
      // Prefixes are already stripped here, so they do not count towards the width.
      if (flags & DT_WORDBREAK) {
        for (TTextLine& piece : layout.Wrap(line, rect.Width())) lines.push_back(piece);
      } else {
        lines.push_back(line);
      }
      if (nl == std::string::npos) break;
      // "\r\n" is one break, and so is either character alone. A break at the end of the text adds
      // a final empty line.
      start = nl + ((text[nl] == '\r' && nl + 1 < text.size() && text[nl + 1] == '\n') ? 2 : 1);
    }
  }
  int lineHeight = canvas->TextHeight("Wg");
  int height = lineHeight * static_cast<int>(lines.size());
  // Word wrapping has already used the incoming width of rect, so callers must set it even when
  // only measuring.
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const TTextLine& l : lines) widest = std::max(widest, layout.Width(l.Text));
    rect.Right = rect.Left + widest;
    rect.Bottom = rect.Top + height;
    return height;
  }
  int y = rect.Top;
  if (flags & DT_SINGLELINE) {
    // DT_VCENTER takes precedence over DT_BOTTOM; text taller than rect starts above it and is
    // clipped.
    if (flags & DT_VCENTER)
      y = rect.Top + (rect.Height() - lineHeight) / 2;
    else if (flags & DT_BOTTOM)
      y = rect.Bottom - lineHeight;
  }
  for (const TTextLine& l : lines) {
    int w = layout.Width(l.Text);
    int x = rect.Left;
    if (flags & DT_CENTER)
      x = rect.Left + (rect.Width() - w) / 2;
    else if (flags & DT_RIGHT)
      x = rect.Right - w;
    layout.Draw(rect, x, y, l);
    y += lineHeight;
  }
  return height;
}

}  // namespace korvan
