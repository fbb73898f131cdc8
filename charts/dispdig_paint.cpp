// TLogic: layout, full redraw, traces, listing rows, pointer and marker lines, readouts and the
// window bar.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "charts/dispdig.h"
#include "classlib/rtl/shortstring.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_routines.h"

namespace korvan {

static_assert(std::endian::native == std::endian::little, "samples are read in machine order");

namespace {
constexpr int kStripGap = 2;
constexpr int kScaleNarrower = 6;
constexpr int kListingPoints = 10;
constexpr int kMaxNamePoints = 10;
constexpr std::size_t kReadoutChars = 20;
constexpr int kLetterGap = 4;
constexpr int kTriangleWidth = 9;
constexpr int kTriggerHalf = 2;
constexpr double kLowLevel = 0.1;
constexpr double kHighLevel = 0.7;

int RoundI(double V) { return static_cast<int>(std::nearbyint(V)); }

std::string Cut(const std::string& S) { return S.substr(0, Utf8PrefixBytes(S, kReadoutChars)); }

std::string TimeText(double T) {
  return T > 60 ? ConvertTime(T, false) : FormatEinh(T, "Sec", true, true);
}

// A byte as the character it stands for in the listing; control characters show as a dot.
std::string ByteChar(Byte B) {
  if (B < 0x20 || B == 0x7F) return ".";
  if (B < 0x80) return std::string(1, static_cast<char>(B));
  std::string s;
  s += static_cast<char>(0xC0 | (B >> 6));
  s += static_cast<char>(0x80 | (B & 0x3F));
  return s;
}

// Channel rows of a diagram: base line, low and high level of row i.
struct TRowLevels {
  double R;
  int Top;
  explicit TRowLevels(int Top, int H, int N) : R(N > 0 ? double(H) / N : double(H)), Top(Top) {}
  int Base(int I) const { return Top + RoundI((I + 1) * R) - RoundI(R / 10); }
  int Low(int I) const { return Base(I) - RoundI(kLowLevel * R); }
  int High(int I) const { return Base(I) - RoundI(kHighLevel * R); }
};

std::uint32_t ChannelMask(int Ch) { return Ch >= 0 && Ch < kLogicChannels ? 1u << Ch : 0u; }

template <class T>
std::uint32_t Load(const Byte* Block, std::ptrdiff_t I) {
  T v;
  std::memcpy(&v, Block + I * static_cast<std::ptrdiff_t>(sizeof(T)), sizeof(T));
  return v;
}

// Falling and rising edges of all channels over samples A..B against each one's predecessor.
// Four pairs at a time with their own accumulators: this scan is the whole cost of a window of
// many samples per pixel.
template <class T>
void Edges(const Byte* Block, int A, int B, int First, std::uint32_t& Fall, std::uint32_t& Rise) {
  std::uint32_t f0 = 0, f1 = 0, r0 = 0, r1 = 0;
  int i = A;
  if (i == First) {
    ++i;  // the first sample of the window has no predecessor
  }
  for (; i + 3 <= B; i += 4) {
    std::uint32_t p = Load<T>(Block, i - 1), a = Load<T>(Block, i), b = Load<T>(Block, i + 1),
                  c = Load<T>(Block, i + 2), d = Load<T>(Block, i + 3);
    f0 |= (p & ~a) | (a & ~b);
    f1 |= (b & ~c) | (c & ~d);
    r0 |= (~p & a) | (~a & b);
    r1 |= (~b & c) | (~c & d);
  }
  for (; i <= B; ++i) {
    std::uint32_t p = Load<T>(Block, i - 1), a = Load<T>(Block, i);
    f0 |= p & ~a;
    r0 |= ~p & a;
  }
  Fall = f0 | f1;
  Rise = r0 | r1;
}

template <class T>
void Traces(TCanvas* C, const Byte* Block, const TLogicTraceArea& A) {
  int n = A.ChanLast - A.ChanFirst + 1;
  int span = A.End - A.Start;
  if (n < 1 || span < 1 || A.W < 1 || A.H < 1) return;
  TRowLevels rows(A.Top, A.H, n);
  const double s = double(A.W) / span;
  auto xOf = [&](int k) { return A.Left + RoundI(k * s); };
  // Per channel: the horizontal run open from column RunX at level RunHigh, and a block of
  // columns DenseX..DenseEnd - 1 each of which holds both edges, so its whole step.
  struct TChan {
    int RunX, DenseX = 0, DenseEnd = 0, High, Low;
    bool RunHigh;
    std::vector<TPoint> Path;  // the connected lines not yet drawn
  };
  std::vector<TChan> ch(static_cast<std::size_t>(n));
  std::uint32_t first = Load<T>(Block, A.Start);
  for (int i = 0; i < n; ++i) {
    ch[i].RunX = xOf(0);
    ch[i].RunHigh = (first & ChannelMask(A.ChanFirst + i)) != 0;
    ch[i].High = rows.High(i);
    ch[i].Low = rows.Low(i);
  }
  TBrush* brush = C->Brush();
  const TColor savedColour = brush->Color();
  const TBrushStyle savedStyle = brush->Style();
  brush->SetStyle(bsSolid);
  brush->SetColor(C->Pen()->Color());
  // Lines go out as one polyline per connected path: one canvas call instead of one per line.
  auto drawPath = [&](TChan& c) {
    if (c.Path.size() > 1) C->Polyline(c.Path);
    c.Path.clear();
  };
  auto lineTo = [&](TChan& c, int FromX, int FromY, int ToX, int ToY) {
    if (c.Path.empty() || c.Path.back() != TPoint{FromX, FromY}) {
      drawPath(c);
      c.Path.push_back({FromX, FromY});
    }
    c.Path.push_back({ToX, ToY});
  };
  auto flushRun = [&](TChan& c, int toX) {
    if (toX > c.RunX) {
      int y = c.RunHigh ? c.High : c.Low;
      lineTo(c, c.RunX, y, toX, y);
    }
    c.RunX = toX;
  };
  auto flushDense = [&](TChan& c) {
    if (c.DenseEnd > c.DenseX) {
      drawPath(c);
      C->FillRect(Rect(c.DenseX, c.High, c.DenseEnd, c.Low + 1));
    }
    c.DenseX = c.DenseEnd = 0;
  };
  int k = 0;
  while (k < span) {
    int x = xOf(k);
    // The last sample offset of this pixel column.
    int kb = std::clamp(static_cast<int>((x - A.Left + 0.5) / s), k, span - 1);
    while (kb + 1 < span && xOf(kb + 1) <= x) ++kb;
    while (kb > k && xOf(kb) > x) --kb;
    std::uint32_t fall, rise;
    Edges<T>(Block, A.Start + k, A.Start + kb, A.Start, fall, rise);
    if (fall | rise) {
      std::uint32_t last = Load<T>(Block, A.Start + kb);
      for (int i = 0; i < n; ++i) {
        std::uint32_t m = ChannelMask(A.ChanFirst + i);
        bool f = fall & m, r = rise & m;
        if (!f && !r) continue;
        TChan& c = ch[i];
        if (f && r) {
          // The whole step, which covers this column's level too.
          if (c.DenseEnd != x) {
            flushRun(c, x);
            flushDense(c);
            c.DenseX = x;
          }
          c.DenseEnd = x + 1;
          c.RunX = x + 1;
        } else {
          flushRun(c, x);
          flushDense(c);
          // A fall covers high..low - 1, a rise low..high + 1: a line ends short of its end.
          lineTo(c, x, f ? c.High : c.Low, x, f ? c.Low : c.High);
          c.RunX = x;
        }
        c.RunHigh = (last & m) != 0;
      }
    }
    // The open runs carry the levels on; they are drawn when a level changes or at the end.
    k = kb + 1;
  }
  int endX = xOf(span);
  for (TChan& c : ch) {
    flushRun(c, endX);
    flushDense(c);
    drawPath(c);
  }
  brush->SetColor(savedColour);
  brush->SetStyle(savedStyle);
}
}  // namespace

void DrawLogicTraces(TCanvas* Canvas, const Byte* Block, int Bytes, const TLogicTraceArea& A) {
  switch (Bytes) {
    case 1: Traces<std::uint8_t>(Canvas, Block, A); break;
    case 2: Traces<std::uint16_t>(Canvas, Block, A); break;
    default: Traces<std::uint32_t>(Canvas, Block, A); break;
  }
}

TLogicRowText LogicRowText(int Index, std::uint32_t Value, TLogSize Size) {
  int bytes = LogSampleBytes(Size);
  TLogicRowText t;
  t.Hex = " " + IntToHex(Index, 4) + ":  hex: " + IntToHexBits(Value, 2 * bytes);
  std::string bits = bytes == 1   ? BinaryByte(static_cast<Byte>(Value))
                     : bytes == 2 ? BinaryWord(static_cast<Word>(Value))
                                  : BinaryLong(static_cast<int>(Value));
  t.Bin = "  bin: ";
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    if (i) t.Bin += ' ';
    t.Bin += bits.substr(i, 8);
  }
  t.Chars = "  '";
  for (int b = bytes - 1; b >= 0; --b) t.Chars += ByteChar(static_cast<Byte>(Value >> (8 * b)));
  t.Chars += "'";
  return t;
}

// ---- layout ------------------------------------------------------------------------------------

void TLogic::Paint() {
  TDisplay::Paint();
  Font()->SetPitch(fpFixed);
  Canvas()->SetFont(Font());
  if (HasStrip()) {
    LayoutStrip();
    DrawStrip();
  }
  FScaleRect.Top = FDispRect.Top;
  FScaleRect.Bottom = FDispRect.Bottom;
  FScaleRect.Right -= kScaleNarrower;
  FRowHeight = std::abs(Font()->Height()) + 2;
  FPage = std::max(FDispHeight / FRowHeight - 1, 0);
  DispRefresh();
}

void TLogic::LayoutStrip() {
  int top = FStripRect.Top + kStripGap, bottom = FStripRect.Bottom;
  int h = bottom - top, mid = top + h / 2, b = 2 * h / 3;
  int x0 = FScaleRect.Left - 1;
  FButtons[btToggle] = Rect(x0, top, x0 + b, bottom);
  FButtons[btChanUp] = Rect(x0 + b - 1, top, x0 + 2 * b - 1, mid);
  FButtons[btChanDown] = Rect(x0 + b - 1, mid, x0 + 2 * b - 1, bottom);
  FButtons[btZoom] = Rect(x0 + 2 * b + 2, top, x0 + 3 * b + 2, bottom);
  FButtons[btStepLeft] = Rect(x0 + 3 * b + 1, top, x0 + 4 * b + 1, mid);
  FButtons[btPageLeft] = Rect(x0 + 3 * b + 1, mid, x0 + 4 * b + 1, bottom);
  FButtons[btStepRight] = Rect(x0 + 4 * b, top, x0 + 5 * b, mid);
  FButtons[btPageRight] = Rect(x0 + 4 * b, mid, x0 + 5 * b, bottom);
  int e = x0 + 5 * b;
  int d = RoundI((FDispRect.Right - FDispRect.Left) / 5.0);
  int w = FDispRect.Left - x0;
  for (int k = 0; k < 3; ++k) FReadout[k] = Rect(e + (k + 1) * d - w, top, e + (k + 1) * d, bottom);
  FValueBox = Rect(e + 3 * d + 20, top, FDispRect.Right, mid);
  FSizeBar = Rect(e + 3 * d + 20, mid + 4, FDispRect.Right, bottom - 2);
}

void TLogic::DrawStrip() {
  TCanvas* c = Canvas();
  FShownReadouts.clear();
  for (int k = 0; k < kButtonCount; ++k) {
    TRect r = FButtons[k];
    DrawButtonFirst(c, r);
    FButtonFace[k] = r;
    if (FDownFlags[k]) DrawButtonDown(c, r);
    TRect upper = r, lower = r;
    upper.Bottom = lower.Top = r.Top + r.Height() / 2;
    switch (k) {
      case btToggle:
        PfeilUp(c, upper, true);
        PfeilDown(c, lower, true);
        break;
      case btChanUp: PfeilUp(c, r, false); break;
      case btChanDown: PfeilDown(c, r, false); break;
      case btZoom: {
        PfeilLeft(c, upper, true);
        PfeilRight(c, lower, true);
        int dx = r.Width() / 3, dy = r.Height() * 4 / 10;
        c->Brush()->SetStyle(bsSolid);
        c->Brush()->SetColor(clRed);
        c->FillRect(Rect(r.Left + dx, r.Top + dy, r.Right - dx, r.Bottom - dy));
        break;
      }
      case btStepLeft: PfeilLeft(c, r, false); break;
      case btPageLeft: PfeilLeft(c, r, true); break;
      case btStepRight: PfeilRight(c, r, false); break;
      case btPageRight: PfeilRight(c, r, true); break;
      default: break;
    }
  }
  c->Brush()->SetStyle(bsSolid);
  for (const TRect& r : FReadout) {
    DrawSunkenLines(c, Rect(r.Left - 1, r.Top - 1, r.Right, r.Bottom));
    c->Brush()->SetColor(FColDisplay);
    c->FillRect(r);
  }
  DrawSunkenLines(c, Rect(FValueBox.Left - 1, FValueBox.Top - 1, FValueBox.Right, FValueBox.Bottom));
  c->Brush()->SetColor(FColDisplay);
  c->FillRect(FValueBox);
  DrawSunkenLines(c, Rect(FSizeBar.Left - 1, FSizeBar.Top - 1, FSizeBar.Right, FSizeBar.Bottom));
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(FSizeBar);
  TFont* f = c->Font();
  f->SetName("Arial");
  f->SetColor(clBlack);
  f->SetStyle(TFontStyles{fsBold});
  f->SetSize(std::max(RoundI(0.6 * (FReadout[0].Height() / 2)), 1));
  c->Brush()->SetStyle(bsClear);
  const char* letters[3] = {"P", "M", "D"};
  for (int k = 0; k < 3; ++k) c->TextOut(FReadout[k].Right + kLetterGap, FReadout[k].Top, letters[k]);
  f->SetStyle({});
  c->Brush()->SetStyle(bsSolid);
}

// ---- full redraw -------------------------------------------------------------------------------

void TLogic::DispRefresh() {
  if (!FPainted) return;
  FCarry = 0;
  int last = std::max(FBufferCount - 1, 1);
  if (FModus == TextDisp) {
    if (FUseStored) FDispStart = std::clamp(FPointerPos - FPage / 2, 0, std::max(last - FPage, 0));
    FDispStart = std::clamp(FDispStart, 0, std::max(last - FPage, 0));
    FDispEnd = std::min(FDispStart + FPage, last);
  } else {
    if (FUseStored) {
      FChanFirst = FZoomChanFirst;
      FChanLast = FZoomChanLast;
      FDispStart = FZoomStart;
      FDispEnd = FZoomEnd;
    }
    FDispStart = std::clamp(FDispStart, 0, last - 1);
    FDispEnd = std::clamp(FDispEnd, FDispStart + 1, last);
  }
  FUseStored = false;
  ShowPos();
  DrawSize();
  TCanvas* c = Canvas();
  if (FModus == Diagram && FDisplayTyp != tdispType::dispOnly) DrawChannelNames();
  c->Brush()->SetStyle(bsSolid);
  if (FModus == TextDisp) {
    c->Brush()->SetColor(FColTextDisp);
    c->FillRect(FDispRect);
    // On the fresh background; the highlighted rows follow with their own.
    for (int i = FDispStart; i <= FDispEnd; ++i) DrawRow(i, false);
  } else {
    c->Brush()->SetColor(FColDisplay);
    c->FillRect(FDispRect);
    int left = FDispRect.Left, top = FDispRect.Top;
    if (FDispStart < FTriggerPos && FTriggerPos < FDispEnd) {
      int x = PosToX(FTriggerPos);
      c->Brush()->SetColor(FColTrigger);
      c->FillRect(Rect(std::max(x - kTriggerHalf, left), top,
                       std::min(x + kTriggerHalf + 1, FDispRect.Right), top + FDispHeight));
    }
    DrawGrid(c, left, top, FDispRect.Right - left, FDispHeight);
    TPen* pen = c->Pen();
    pen->SetStyle(psSolid);
    pen->SetMode(pmCopy);
    pen->SetWidth(1);
    pen->SetColor(FColCurve);
    TLogicTraceArea a;
    a.Left = left;
    a.Top = top;
    a.W = FDispWidth;
    a.H = FDispHeight;
    a.ChanFirst = FChanFirst;
    a.ChanLast = FChanLast;
    a.Start = FDispStart;
    a.End = FDispEnd;
    DrawLogicTraces(c, FBuffer.data(), SampleBytes(), a);
  }
  FLastPointer = FLastMarker = -1;
  DrawPointer();
  DrawMarker();
  if (onRefresh) onRefresh(this);
}

void TLogic::DrawGrid(TCanvas* C, int Left, int Top, int Width, int Height) {
  int n = FChanLast - FChanFirst + 1;
  if (n < 1) return;
  TRowLevels rows(Top, Height, n);
  TPen* pen = C->Pen();
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  pen->SetStyle(psDot);
  pen->SetColor(FColGrid);
  for (int i = 0; i < n; ++i) {
    C->MoveTo(Left, rows.Base(i));
    C->LineTo(Left + Width, rows.Base(i));
  }
  pen->SetStyle(psSolid);
}

void TLogic::DrawChannelNames() {
  TCanvas* c = Canvas();
  // The column and its ticks, from the column's left edge to the display area.
  TRect area = Rect(FScaleRect.Left, FScaleRect.Top, FDispRect.Left - 1, FScaleRect.Bottom);
  std::string key = IntToStr(FChanFirst) + "|" + IntToStr(FChanLast) + "|" + IntToStr(FColBgnd) +
                    "|" + IntToStr(area.Left) + "|" + IntToStr(area.Top) + "|" +
                    IntToStr(area.Right) + "|" + IntToStr(area.Bottom);
  for (int ch = FChanFirst; ch <= FChanLast; ++ch) key += "|" + ChanName(ch);
  const TRect local = Rect(0, 0, area.Width(), area.Height());
  if (FNamesBmp && key == FNamesKey) {
    c->CopyRect(area, FNamesBmp->Canvas(), local);
    return;
  }
  DrawChannelNameColumn();
  if (area.IsEmpty()) return;
  FNamesBmp = std::make_unique<TBitmap>(area.Width(), area.Height());
  FNamesBmp->Canvas()->CopyRect(local, c, area);
  FNamesKey = key;
}

void TLogic::DrawChannelNameColumn() {
  TCanvas* c = Canvas();
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBtnFace);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColBgnd);
  c->Rectangle(FScaleRect);
  int n = FChanLast - FChanFirst + 1;
  if (n < 1) return;
  TRowLevels rows(FDispRect.Top, FDispHeight, n);
  TFont* f = c->Font();
  f->SetName("Arial");
  f->SetStyle({});
  f->SetColor(clBlack);
  f->SetSize(std::max(std::min(RoundI(0.6 * rows.R), kMaxNamePoints), 1));
  int tick = FScaleRect.Width() / 8;
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetStyle(bsClear);
  for (int i = 0; i < n; ++i) {
    int y = rows.Base(i);
    c->MoveTo(FDispRect.Left - 1, y);
    c->LineTo(FDispRect.Left - 1 - tick, y);
    c->TextRect(FScaleRect, FScaleRect.Left, y - (std::abs(f->Height()) + RoundI(rows.R / 10)),
                ChanName(FChanFirst + i));
  }
  c->Brush()->SetStyle(bsSolid);
}

// ---- listing rows ------------------------------------------------------------------------------

bool TLogic::ListingCharsFit() {
  // Every row of a width has as many characters, in a fixed-pitch font: one measure will do.
  if (FCharsFitKey != FDispWidth * 4 + FLogSize) {
    TLogicRowText t = LogicRowText(0, 0, FLogSize);
    FCharsFit = Canvas()->TextWidth(t.Hex + t.Bin + t.Chars + "        ") <= FDispWidth;
    FCharsFitKey = FDispWidth * 4 + FLogSize;
  }
  return FCharsFit;
}

void TLogic::DrawZeile(int Index) { DrawRow(Index, true); }

void TLogic::DrawRow(int Index, bool Opaque) {
  if (!FPainted || FModus != TextDisp || Index < FDispStart || Index > FDispEnd) return;
  TCanvas* c = Canvas();
  int left = FDispRect.Left;
  int y = FDispRect.Top + (Index - FDispStart) * FRowHeight;
  TFont* f = c->Font();
  f->SetName("Courier New");
  f->SetSize(kListingPoints);
  f->SetStyle({});
  f->SetColor(FColText);
  TColor back = FColTextDisp;
  if (FPointerEnable && Index == FPointerPos)
    back = FColPointer;
  else if (FMarkerEnable && Index == FMarkerPos)
    back = FColMarker;
  c->Brush()->SetStyle(Opaque ? bsSolid : bsClear);
  c->Brush()->SetColor(back);
  TLogicRowText t = LogicRowText(Index, static_cast<std::uint32_t>(GetBuffer(Index)), FLogSize);
  // The parts follow each other on one line; the characters only when they fit.
  std::string line = t.Hex + t.Bin;
  if (ListingCharsFit()) line += t.Chars;
  c->TextOut(left, y, line);
  if (Index == FTriggerPos) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(FColTrigger);
    c->Pen()->SetColor(FColTrigger);
    c->Pen()->SetMode(pmCopy);
    c->Pen()->SetStyle(psSolid);
    c->Polygon({{left, y}, {left, y + FRowHeight + 1}, {left + kTriangleWidth, y + FRowHeight / 2}});
  }
  f->SetName("Arial");
}

// ---- pointer and marker lines ------------------------------------------------------------------

int TLogic::PosToX(int Pos) const {
  int span = std::max(FDispEnd - FDispStart, 1);
  return FDispRect.Left + RoundI(double(Pos - FDispStart) * FDispWidth / span);
}

void TLogic::DrawPointerLine(int X, TColor Colour) {
  // The two columns a 2-pixel pen covers, XORed as a block: drawn twice, it is gone.
  TCanvas* c = Canvas();
  TBrush* brush = c->Brush();
  brush->SetStyle(bsSolid);
  brush->SetColor(Colour);
  c->BitBlt(X - 1, FDispRect.Top, 2, std::max(FDispHeight - 2, 0), nullptr, 0, 0, cmPatInvert);
}

void TLogic::DrawPointer() {
  FPointerPos = std::clamp(FPointerPos, FDispStart, std::max(FDispEnd, FDispStart));
  if (!FPainted) return;
  ShowPos();
  if (!FPointerEnable) return;
  if (FModus == TextDisp) {
    int old = FLastPointer;
    FLastPointer = FPointerPos;
    if (old != FPointerPos) DrawZeile(old);
    DrawZeile(FPointerPos);
    return;
  }
  int x = PosToX(FPointerPos) + 1;
  if (x == FLastPointer) return;
  if (FLastPointer >= 0) DrawPointerLine(FLastPointer, FColPointer);
  DrawPointerLine(x, FColPointer);
  FLastPointer = x;
}

void TLogic::DrawMarker() {
  FMarkerPos = std::clamp(FMarkerPos, 0, std::max(FBufferCount - 1, 0));
  if (!FPainted) return;
  ShowPos();
  if (!FMarkerEnable) return;
  if (FModus == TextDisp) {
    int old = FLastMarker;
    FLastMarker = FMarkerPos;
    if (old != FMarkerPos) DrawZeile(old);
    DrawZeile(FMarkerPos);
    return;
  }
  if (FLastMarker >= 0) DrawPointerLine(FLastMarker, FColMarker);
  FLastMarker = -1;
  if (FMarkerPos >= FDispStart && FMarkerPos <= FDispEnd) {
    FLastMarker = PosToX(FMarkerPos) + 1;
    DrawPointerLine(FLastMarker, FColMarker);
  }
}

// ---- readouts and window bar -------------------------------------------------------------------

void TLogic::ShowPos() {
  if (!FPainted || !HasStrip()) return;
  TCanvas* c = Canvas();
  int hh = FReadout[0].Height() / 2;
  TFont* f = c->Font();
  f->SetName("Arial");
  f->SetStyle({});
  f->SetSize(std::max(RoundI(0.5 * hh), 1));
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColDisplay);
  auto write = [&](const TRect& box, int top, const std::string& s, TColor colour, int inset) {
    std::string t = Cut(s);
    f->SetColor(colour);
    c->TextOut(box.Right - inset - c->TextWidth(t), top, t);
  };
  const double pt = PointerTime(), mt = MarkerTime();
  const std::string pos[3] = {IntToStr(FPointerPos) + "cyc", IntToStr(FMarkerPos) + "cyc",
                              IntToStr(FPointerPos - FMarkerPos) + "cyc"};
  const std::string times[3] = {TimeText(pt), TimeText(mt), TimeText(pt - mt)};
  const TColor colours[3] = {FColPointer, FColMarker, FColCurve};
  std::string hex = IntToHexBits(static_cast<std::uint32_t>(GetBuffer(FPointerPos)), 2 * SampleBytes());
  if (FLogSize == Size32) hex.insert(4, " ");
  // Texts are the dear part of a step: boxes that would show the same again stay as they are.
  std::string shown = hex;
  for (int k = 0; k < 3; ++k) shown += "|" + pos[k] + "|" + times[k] + "|" + IntToStr(colours[k]);
  shown += "|" + IntToStr(FColDisplay);
  if (shown == FShownReadouts) return;
  FShownReadouts = shown;
  for (int k = 0; k < 3; ++k) {
    const TRect& r = FReadout[k];
    c->FillRect(r);
    write(r, r.Top, pos[k], colours[k], 0);
    write(r, r.Top + hh, times[k], colours[k], 0);
  }
  c->FillRect(FValueBox);
  write(FValueBox, FValueBox.Top, hex + " hex", FColPointer, 1);
}

void TLogic::DrawSize() {
  if (!FPainted || !HasStrip()) return;
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(FSizeBar);
  int width = FSizeBar.Width();
  int count = std::max(FBufferCount, 1);
  int a = static_cast<int>(static_cast<long long>(width) * FDispStart / count);
  int b = static_cast<int>(static_cast<long long>(width) * FDispEnd / count);
  if (a == b) --a;
  c->Brush()->SetColor(clRed);
  c->FillRect(Rect(FSizeBar.Left + a, FSizeBar.Top, FSizeBar.Left + b, FSizeBar.Bottom));
}

TBitmap* TLogic::FPrintDisp() {
  auto bmp = std::make_unique<TBitmap>(FDispRect.Width(), FDispRect.Height());
  bmp->Canvas()->CopyRect(Rect(0, 0, FDispRect.Width(), FDispRect.Height()), Canvas(), FDispRect);
  FPrintBmp = std::move(bmp);
  return FPrintBmp.get();
}

TBitmap* TLogic::FPrintAll() {
  auto bmp = std::make_unique<TBitmap>(Width(), Height());
  bmp->Canvas()->CopyRect(Rect(0, 0, Width(), Height()), Canvas(), Rect(0, 0, Width(), Height()));
  FPrintBmp = std::move(bmp);
  return FPrintBmp.get();
}

void TLogic::FClearBmp(TBitmap*) { FPrintBmp.reset(); }

}  // namespace korvan
