// The classic painters and text helpers the standard controls share.
#include <algorithm>
#include <cctype>

#include "classlib/controls/stdctrls_p.h"

namespace korvan::stdctrls_detail {
namespace {

// Builds the classic look from plain fills and single pixels, and adds caption, measuring and
// UTF-8 helpers. The edge painters draw ring after ring and shrink the caller's rectangle as they
// go, so what remains in it is the room for the contents. Filling changes the canvas's brush and
// DrawCaption also the font colour, so a caller sets its own colours before drawing on.
void Fill(TCanvas* c, TColor color, const TRect& r) {
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(color);
  c->FillRect(r);
}

// Top and left lines of r in one colour, bottom and right in another.
void EdgePair(TCanvas* c, const TRect& r, TColor topLeft, TColor bottomRight) {
  // The top and left lines stop one pixel short, so the bottom-right colour owns two corners: in a
  // 10 x 10 rectangle pixels (9, 0) and (0, 9) take it.
  Fill(c, topLeft, Rect(r.Left, r.Top, r.Right - 1, r.Top + 1));
  Fill(c, topLeft, Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1));
  Fill(c, bottomRight, Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
  Fill(c, bottomRight, Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
}

}  // namespace

void SunkenEdge(TCanvas* c, TRect& r) {
  EdgePair(c, r, clBtnShadow, clBtnHighlight);
  InflateRect(r, -1, -1);
  EdgePair(c, r, cl3DDkShadow, cl3DLight);
  InflateRect(r, -1, -1);
}

TRect PaintSunkenFace(TCanvas* c, const TControl* control, TBorderStyle border) {
  TRect r = control->ClientRect();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(control->Color());
  c->FillRect(r);
  if (border == bsSingle) SunkenEdge(c, r);
  return r;
}

void RaisedEdge(TCanvas* c, TRect& r, bool pressed) {
  if (pressed) {
    EdgePair(c, r, clBtnShadow, clBtnShadow);
    InflateRect(r, -1, -1);
    Fill(c, clBtnFace, r);
    // The pressed frame is only one pixel wide; this second shrink keeps the inset at two, so
    // contents get the same rectangle in both states.
    InflateRect(r, -1, -1);
    return;
  }
  EdgePair(c, r, cl3DLight, cl3DDkShadow);
  InflateRect(r, -1, -1);
  EdgePair(c, r, clBtnHighlight, clBtnShadow);
  InflateRect(r, -1, -1);
}

void EtchedFrame(TCanvas* c, const TRect& r) {
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBtnHighlight);
  // The highlight frame sits one pixel down and right and is drawn first, so the shadow frame wins
  // where they cross.
  c->FrameRect(Rect(r.Left + 1, r.Top + 1, r.Right, r.Bottom));
  c->Brush()->SetColor(clBtnShadow);
  c->FrameRect(Rect(r.Left, r.Top, r.Right - 1, r.Bottom - 1));
}

// Flipping the 24 colour bits makes the drawing reversible: a second call with the same rectangle
// restores pixels left untouched in between.
void DrawFocusRect(TCanvas* c, const TRect& r) {
  if (r.IsEmpty()) return;
  auto invert = [c](int x, int y) {
    const TColor p = c->Pixels(x, y);
    if (p != -1) c->SetPixels(x, y, p ^ 0xFFFFFF);
  };
  for (int x = r.Left; x < r.Right; x += 2) {
    invert(x, r.Top);
    // In a frame one pixel high, top and bottom are the same row, and a second inversion would
    // undo the first.
    if (r.Bottom - 1 > r.Top) invert(x, r.Bottom - 1);
  }
  for (int y = r.Top + 2; y < r.Bottom - 1; y += 2) {
    invert(r.Left, y);
    if (r.Right - 1 > r.Left) invert(r.Right - 1, y);
  }
}

void DrawArrow(TCanvas* c, const TRect& r, int direction, TColor color) {
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(color);
  // Four rows of 7, 5, 3 and 1 pixels make the classic small triangle.
  for (int i = 0; i < 4; ++i) {
    const int half = 3 - i;
    switch (direction) {
      // With cy = 10 the 7-pixel base lands on row 11 and the tip on row 8.
      case 1: c->FillRect(Rect(cx - half, cy + 1 - i, cx + half + 1, cy + 2 - i)); break;
      case 3: c->FillRect(Rect(cx - half, cy - 2 + i, cx + half + 1, cy - 1 + i)); break;
      case 0: c->FillRect(Rect(cx + 1 - i, cy - half, cx + 2 - i, cy + half + 1)); break;
      default: c->FillRect(Rect(cx - 2 + i, cy - half, cx - 1 + i, cy + half + 1)); break;
    }
  }
}

void DrawCheckMark(TCanvas* c, int x, int y, TColor color) {
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(color);
  // Three pixels tall strokes: down to the bottom at column 2, then up to the right.
  static const int kTop[7] = {2, 3, 4, 3, 2, 1, 0};
  for (int i = 0; i < 7; ++i) c->FillRect(Rect(x + i, y + kTop[i], x + i + 1, y + kTop[i] + 3));
}

void DrawCaption(TCanvas* c, const std::string& text, TRect r, unsigned flags, bool enabled, TColor textColor) {
  c->Brush()->SetStyle(bsClear);
  if (enabled) {
    c->Font()->SetColor(textColor);
    DrawText(c, text, r, flags);
  } else {
    TRect shifted = r;
    OffsetRect(shifted, 1, 1);
    // The highlight copy goes first so that the shadow text lies over it; the clear brush keeps
    // the second pass from wiping out the first.
    c->Font()->SetColor(clBtnHighlight);
    DrawText(c, text, shifted, flags);
    c->Font()->SetColor(clBtnShadow);
    DrawText(c, text, r, flags);
  }
  c->Brush()->SetStyle(bsSolid);
}

void FillDither(TCanvas* c, const TRect& r) {
  Fill(c, clBtnFace, r);
  const TColor light = ColorToRGB(clBtnHighlight);
  // Each row starts where x + y is even, so the pattern hangs on canvas coordinates, not on r, and
  // neighbouring fills join without a seam.
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left + ((r.Left + y) & 1); x < r.Right; x += 2) c->SetPixels(x, y, light);
}

char Mnemonic(const std::string& caption) {
  // Testing i + 1 avoids unsigned wrap-around on an empty caption and ignores a trailing "&".
  // "Save && &Exit" skips the pair and gives 'E'.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
  }
  return 0;
}

bool IsAccel(Word key, const std::string& caption) {
  const char m = Mnemonic(caption);
  return m != 0 && static_cast<Word>(static_cast<unsigned char>(m)) == key;
}

TSize MeasureText(const TFont* font, const std::string& text) {
  // One bitmap serves all calls and keeps the last font, so the font is set anew before each
  // measurement.
  static TBitmap probe(1, 1);
  probe.Canvas()->SetFont(font);
  return probe.Canvas()->TextExtent(text);
}

// Offsets count bytes, and continuation bytes (10xxxxxx) are skipped: with one ASCII and one
// three-byte character, offset 1 leads to 4.
int NextChar(const std::string& s, int at) {
  const int n = static_cast<int>(s.size());
  if (at >= n) return n;
  ++at;
  while (at < n && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
  return at;
}

int PrevChar(const std::string& s, int at) {
  if (at <= 0) return 0;
  --at;
  while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
  return at;
}

// The lead byte tells the length and each further byte carries six bits: 0x20AC becomes E2 82 AC.
// Code 0 yields one zero byte, not an empty string.
std::string EncodeUtf8(unsigned code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace korvan::stdctrls_detail
