// TytGraph: layout, scales, time labels, display refresh, trace drawing and scrolling.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "charts/dispbase.h"
#include "charts/ytgraph.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {
constexpr int kDispLeftGap = 4;   // beyond the scale unit s
constexpr int kDispRightGap = 2;
constexpr int kFullSizeIndent = 3;
constexpr int kDispFrame = 2;
constexpr TColor kFrameLight = static_cast<TColor>(0xE6E6E6);
constexpr int kStripFontShow = 30;  // percent of the strip height
constexpr int kStripFontHide = 60;
constexpr int kLabelGap = 5;
constexpr int kSizeBarGap = 10;
constexpr double kSecondsPerDay = 86400;
constexpr double kMinuteSecs = 60;
// Label values smaller in size than this are set to 0, so the remainder of a subtraction does not
// show as a signed or tiny number.
constexpr double kLabelZero = 0.01;

// Adding and taking off 1.5 x 2^52 leaves the nearest integer under the default rounding,
// without a library call per pixel.
constexpr double kRoundShift = 6755399441055744.0;

// Integer of a pixel position, halves to even; beyond the integer range the nearest end, NaN
// below it all.
int SaturatedRound(double v) {
  // NaN has to be caught first: it fails both comparisons below and would reach the cast to int,
  // which is undefined for it.
  if (std::isnan(v)) return INT_MIN;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  // (Not folded away: without fast-math the compiler keeps floating-point sums as written.)
  const double shifted = v + kRoundShift;
  // At the size of the sum neighbouring doubles are 1 apart, so the addition itself rounds: 2.5
  // becomes 2 and 3.5 becomes 4. Negative positions work too, since the shift lies in the middle
  // of that range.
  return static_cast<int>(shifted - kRoundShift);
}

// A colour as the surface stores it: bytes blue, green, red and an opaque fourth.
std::uint32_t SurfaceRgb(TColor Color) {
  // ColorToRGB turns system colours into plain ones first. Red sits in the lowest byte of a TColor
  // but in the third byte of a surface pixel, so red and blue change places: 0x0000FF becomes
  // 0xFFFF0000.
  auto rgb = static_cast<std::uint32_t>(ColorToRGB(Color));
  return 0xFF000000u | ((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu);
}

void DrawFramedBox(TCanvas* c, const TRect& r) {
  // Frame3D shrinks the rectangle it is given, so it works on a copy; Layout shrinks its own boxes
  // afterwards.
  TRect frame = r;
  Frame3D(c, frame, clBtnShadow, clBtnHighlight, 1);
}
}  // namespace

namespace {
std::string TimeOfDay(double Seconds) {
  // A time of day cannot show whole days; longer spans count their hours on.
  if (Seconds >= kSecondsPerDay) return ConvertTime(Seconds, false);
  // TimeToStr takes a fraction of a day, so 21600 seconds are passed as 0.25.
  return TimeToStr(Seconds / kSecondsPerDay);
}
}  // namespace

std::string ytLabelTime(double Seconds) {
  // Anything under a minute is written as plain seconds, negative times included, because they
  // fail the comparison.
  return Seconds >= kMinuteSecs ? TimeOfDay(Seconds) : FloatToStrF(Seconds, ffFixed, 3, 3);
}

std::string ytReadoutTime(double Seconds) {
  double a = std::abs(Seconds);
  // Written as a negation so that NaN also goes to the plain seconds and not to the time of day.
  if (!(a >= kMinuteSecs)) return FormatEinh(Seconds, "sec", true, false);
  // The digits after the separator are formatted on their own and appended to the time of day: for
  // 75.25 the part from the separator on is cut out of 0.25. If no separator is found, nothing is
  // appended.
  std::string frac = FloatToStrF(Frac(a), ffFixed, 15, 2);
  std::size_t sep = frac.find(FormatSettings().DecimalSeparator);
  // TimeOfDay gets the magnitude, so the sign has to be put in front here.
  return (Seconds < 0 ? "-" : "") + TimeOfDay(a) + (sep == std::string::npos ? "" : frac.substr(sep));
}

// ---- coordinates -------------------------------------------------------------------------------

TRect TytGraph::GetDispRect() const { return Rect(FX0, FY0, FX0 + FW + 1, FY0 + FH); }

int TytGraph::ScaleX(double t) const {
  if (FD == 0) return FX0;
  // With FW 600 and FD 10, a time 2.5 after FT0 gives 150, that is column FX0 + 150. FT1 falls on
  // FX0 + FW, the last column.
  int x = SaturatedRound((t - FT0) * FW / FD);
  // The two end values pass through without the offset, so a time far outside stays far outside.
  // The sum below is made in 64 bits because adding FX0 could overflow an int.
  if (x == INT_MIN || x == INT_MAX) return x;
  long long r = static_cast<long long>(x) + FX0;
  return static_cast<int>(std::clamp<long long>(r, INT_MIN, INT_MAX));
}

namespace {
// The row of a distance d below the display's top row Y0.
inline int RowOf(double d, int Y0) {
  int y = SaturatedRound(d);
  if (y == INT_MIN || y == INT_MAX) return y;
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(y) + Y0, INT_MIN, INT_MAX));
}

// A value's row on a linear scale; here in the file, so that the redraw of many columns has
// it inlined.
inline int LinearRow(double v, double Top, int H, double Span, int Y0) {
  // The top value gives Y0 and the bottom value Y0 + H, which is one row below the last row of the
  // display.
  return RowOf(-(v - Top) * H / Span, Y0);
}
}  // namespace

int TytGraph::ScaleY(double v) const {
  if (!FNonLinearY) return LinearRow(v, FTop, FH, FSpan, FY0);
  // Zero and negative values have no logarithm. A tenth of the lower bound puts them one decade
  // below the scale, hence outside the display.
  if (v <= 0) v = FLogStartY / 10;
  return RowOf(-(std::log10(v) - FLgEnd) * FH / (FLgEnd - FLgStart), FY0);
}

void TytGraph::PointToScale(int X, int Y, double& t, double& v) const {
  // The inverse of ScaleX and ScaleY. A display without width or height yields FT0 or FTop, which
  // keeps the divisions from meeting zero.
  t = FW > 0 ? FD / FW * (X - FX0) + FT0 : FT0;
  if (FH <= 0) {
    v = FTop;
  } else if (FNonLinearY) {
    // Counted from the bottom: with logarithms 0 to 4, a point at half the height gives 10 to the
    // power 2, so 100.
    v = std::pow(10.0, FLgStart + static_cast<double>(FY0 + FH - Y) / FH * (FLgEnd - FLgStart));
  } else {
    v = FTop - FSpan / FH * (Y - FY0);
  }
}

// ---- paint ---------------------------------------------------------------------------------------

void TytGraph::Repaint() {
  Canvas()->SelectClipRgn(nullptr);
  Paint();
}

void TytGraph::Paint() {
  TRahmen::Paint();
  if (FReplay) return;
  bool first = !FPainted;
  Layout();
  FPainted = true;
  if (first) {
    // The first paint resets the view; it is painting already.
    ResetView();
    FResidue = 0;
    RaiseParmChange();
  }
  // Derived again after Layout, which sets FW, and after a first paint's view reset. The scales
  // and the refresh below divide by these or step with them: 10 s over 500 columns make 0.02 s per
  // column.
  FD = FT1 - FT0;
  FTimePerCol = FW > 0 ? FD / FW : 0;
  FCurrent = NodeAt(FT0);
  DrawScala();
  DispRefresh();
  ShowPos();
  if (OnRepaint) OnRepaint(this);
}

void TytGraph::Layout() {
  TCanvas* c = Canvas();
  const TRect in = FInnerRect;
  int s = GraphScaleSize(Height());
  int b = GraphStripSize(Height());
  // Without the readouts only the label row is needed, so half the strip is enough.
  int strip = FMeasShow ? b : b / 2;
  TRect d = Rect(in.Left + s + kDispLeftGap, in.Top, in.Right - kDispRightGap, in.Bottom);
  // The display gives up room for the head, the strip, both or neither, depending on the type;
  // fullSize keeps the whole height and only moves in from the left.
  switch (FDisplayTyp) {
    case ytDispType::complete:
      d.Top += kGraphHeadHeight;
      d.Bottom -= strip;
      break;
    case ytDispType::fullSize:
      d.Left += kFullSizeIndent;
      break;
    case ytDispType::topScreen:
      d.Top += kGraphHeadHeight;
      break;
    case ytDispType::bottomScreen:
      d.Bottom -= strip;
      break;
  }
  FDispFrame = d;
  FHeadRect = Rect(d.Left, in.Top, d.Right, in.Top + kGraphHeadHeight);
  // The value labels stand left of the display and end above the label row.
  FScaleArea = Rect(in.Left, in.Top, d.Left, HasStrip() ? d.Bottom : in.Bottom);
  c->SetFont(Font());
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
  // Frame3D shrinks this copy by the frame's width, so the display begins inside the frame while
  // FDispFrame keeps the outer edge.
  TRect inner = d;
  Frame3D(c, inner, clBtnShadow, kFrameLight, kDispFrame);
  FX0 = inner.Left;
  FY0 = inner.Top;
  // FW is the distance from the first column to the last, so the display has FW + 1 columns, while
  // FH is the true number of rows. Inner edges 10 and 111 give FW 100 and 101 columns. A window
  // too small ends at 0, and the drawing methods then return early.
  FW = std::max(0, inner.Right - inner.Left - 1);
  FH = std::max(0, inner.Bottom - inner.Top);
  FTick = s / 4;
  if (HasHead()) {
    FCaptBox = DrawGraphHead(c, FHeadRect);
    DrawTextCapt();
  }
  TFont* font = c->Font();
  font->SetName(Font()->Name());
  font->SetStyle({});
  // The two percentages balance the halved strip: with b at 40, shown readouts give 40 * 30 / 100
  // = 12 and hidden ones 20 * 60 / 100 = 12.
  font->SetSize(std::max(1, strip * (FMeasShow ? kStripFontShow : kStripFontHide) / 100));
  // The cached characters hold pixels of the former font and background, so each layout drops them
  // and LabelGlyph builds them again when needed.
  for (auto& g : FLabelGlyphs) g.reset();
  if (HasStrip()) {
    // A font height can be negative, which means the height of the characters alone; only its size
    // matters here. The row gets 1.3 times that, so 15 gives 19.
    int fh = std::abs(font->Height());
    int rowTop = d.Bottom;
    FLabelRow = Rect(FX0 - FTick - 1, rowTop, in.Right, rowTop + fh * 13 / 10);
    // Today's date and the present time serve as samples for the widths of the boxes, in whatever
    // format the settings ask for.
    int startW = c->TextWidth(DateToStr(Date())) + kLabelGap;
    int timeW = c->TextWidth(TimeToStr(Time())) + kLabelGap;
    FStartLabel = Rect(FLabelRow.Left, FLabelRow.Top, FLabelRow.Left + startW, FLabelRow.Bottom);
    FEndLabel = Rect(FLabelRow.Right - timeW, FLabelRow.Top, FLabelRow.Right, FLabelRow.Bottom);
    int x = FStartLabel.Right + kLabelGap;
    FDateBox = Rect(x, FLabelRow.Top + 2, x + timeW, FLabelRow.Bottom - 1);
    x = FDateBox.Right + kSizeBarGap;
    FSizeBar = Rect(x, FLabelRow.Top + 3, x + startW, FLabelRow.Bottom - 3);
    DrawFramedBox(c, FDateBox);
    DrawFramedBox(c, FSizeBar);
    // The frames are drawn on the outer edge; from here on the boxes mean the area inside, so that
    // later fills and texts leave the frames standing.
    InflateRect(FDateBox, -1, -1);
    InflateRect(FSizeBar, -1, -1);
    FTextRow = FLabelRow.Top + 1;
    int quarter = (in.Right - in.Left) / 4;
    for (int i = 0; i < 4; ++i) {
      FReadout[i] = Rect(in.Left + i * quarter, FLabelRow.Bottom, in.Left + (i + 1) * quarter,
                         in.Bottom);
      if (FMeasShow) {
        DrawFramedBox(c, FReadout[i]);
        InflateRect(FReadout[i], -1, -1);
      }
    }
  }
  // One pixel wide, this column holds the display's background with its horizontal grid lines.
  // DispRefresh fills it and CopyColumn puts it into a column uncovered by scrolling.
  FGridCol->SetSize(1, FH + 1);
  // One bit per display column, rounded up to whole words: FW 100 means 101 columns and 2 words.
  FSpanWords = (FW + 1 + 63) / 64;
  // Each channel has FH + 2 rows of edge bits, because the toggle that ends a span lies one row
  // below the span and may fall past the display's last row.
  FSpanEdges.assign(static_cast<std::size_t>(kytChannels) * (FH + 2) * FSpanWords, 0);
  FSpanMask.assign(static_cast<std::size_t>(kytChannels) * FSpanWords, 0);
  // A first row greater than the last means that no span is waiting, and -1 as last column says
  // the same for AddSpans. FlushSpans restores both states.
  FSpanFrom = INT_MAX;
  FSpanTo = INT_MIN;
  FSpanFirstX = FSpanLastX = -1;
}

void TytGraph::DrawTextCapt() {
  if (!FPainted || !HasHead()) return;
  DrawGraphCaption(Canvas(), FCaptBox, FCaption.str(), FCaptBackCol, FCaptionCol);
}

// ---- scales and labels -----------------------------------------------------------------------------

void TytGraph::DrawScala() {
  // Before the first Layout the rectangles used here are not set; LoadFromFile can call this that
  // early.
  if (!FPainted) return;
  TCanvas* c = Canvas();
  c->Brush()->SetColor(FColBgnd);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  c->Pen()->SetMode(pmCopy);
  DrawValueScale();
  if (HasStrip()) {
    TFont* font = c->Font();
    font->SetStyle({});
    font->SetColor(FUnitColX);
    c->TextRect(FDateBox, FDateBox.Left + 2, FDateBox.Top, DateToStr(FRecDate));
    font->SetStyle({fsBold});
    font->SetColor(clBlack);
    const std::string word = "time";
    c->TextOut(FEndLabel.Left - kLabelGap - c->TextWidth(word), FTextRow, word);
    font->SetStyle({});
    ShowTime();
  }
}

void TytGraph::DrawValueScale() {
  TCanvas* c = Canvas();
  TFont* font = c->Font();
  c->Brush()->SetColor(FColBgnd);
  c->FillRect(FScaleArea);
  // Half the letter height and a little more: lifting a text by this amount centres it on its
  // tick.
  int h = std::abs(font->Height()) / 2 + 2;
  // Without a strip below, the lowest label is lifted further so that it does not hang out of the
  // scale area; without a head above, the top label is lowered. With h at 8 the lowest one rises
  // by 12 in place of 8.
  bool lowShift = FDisplayTyp == ytDispType::fullSize || FDisplayTyp == ytDispType::topScreen;
  bool highShift = FDisplayTyp == ytDispType::fullSize || FDisplayTyp == ytDispType::bottomScreen;
  int tickLeft = FX0 - FTick;
  auto tick = [&](int y) {
    c->Pen()->SetColor(clBlack);
    c->MoveTo(tickLeft, y);
    c->LineTo(FX0 - kDispFrame, y);
  };
  auto unitName = [&](const std::string& text) {
    if (!HasHead()) return;
    font->SetStyle({fsBold});
    font->SetColor(FUnitColY);
    c->TextOut(10, 2, text);
    font->SetStyle({});
  };
  if (FNonLinearY) {
    unitName(FUnitNameY.str());
    font->SetColor(clBlack);
    // Rounded, since the difference of two logarithms may come out just under a whole number and
    // the cast alone would then lose a decade.
    int decades = static_cast<int>(Round(FLgEnd - FLgStart));
    int x = tickLeft - c->TextWidth("103") - 1;
    for (int i = 0; i <= decades; ++i) {
      double v = FLogStartY * std::pow(10.0, i);
      int y = ScaleY(v);
      // One row of tolerance on either side keeps the end decades, whose rows come from rounding,
      // from being dropped.
      if (y < FY0 - 1 || y > FY0 + FH + 1) continue;
      tick(y);
      int top = y - h;
      if (i == 0 && lowShift) top = y - 15 * h / 10;
      if (i == decades && highShift) top = y;
      LogValText(v, x, top, c);
    }
    return;
  }
  double factor = 1;
  // This has to come before the loop, as the labels are multiplied by the factor handed over here.
  unitName(FormatBasis(FTop, FBottom, factor, FUnitNameY.str()));
  font->SetColor(clBlack);
  for (int i = 0; i <= FScalaPartY; ++i) {
    // Multiplying before dividing spreads the remainder: FH 205 in 4 parts gives 0, 51, 102, 153,
    // 205. DispRefresh uses the same formula, so ticks and grid lines meet.
    int y = FY0 + i * FH / FScalaPartY;
    tick(y);
    double v = (FTop - i * FSpan / FScalaPartY) * factor;
    if (std::abs(v) < kLabelZero) v = 0;
    int dec = CheckDecimal(v);
    std::string text = FloatToStrF(v, ffFixed, 3, dec);
    // Trailing zeros go, but one digit stays after the separator: 2.50 becomes 2.5 and 2.00
    // becomes 2.0. Without the test on dec, a whole number such as 100 would lose a zero.
    if (dec > 1) {
      while (text.size() > 2 && text.back() == '0' && text[text.size() - 2] != '.' &&
             text[text.size() - 2] != FormatSettings().DecimalSeparator)
        text.pop_back();
    }
    int top = y - h;
    if (i == FScalaPartY && lowShift) top = y - 15 * h / 10;
    if (i == 0 && highShift) top = y - h / 2;
    c->TextOut(tickLeft - 2 - c->TextWidth(text), top, text);
  }
}

const TBitmap* TytGraph::LabelGlyph(unsigned char Ch) {
  // The index is an unsigned byte, so characters above 127 cannot become negative. The picture
  // takes the font and colours the canvas has at first use, which is why ShowTime sets them before
  // any label.
  std::unique_ptr<TBitmap>& g = FLabelGlyphs[Ch];
  if (!g) {
    TCanvas* c = Canvas();
    const std::string text(1, static_cast<char>(Ch));
    // The height comes from the same sample for all characters, and the lower limit of 1 avoids an
    // empty bitmap.
    g = std::make_unique<TBitmap>(std::max(1, c->TextWidth(text)), std::max(1, c->TextHeight("0")));
    TCanvas* gc = g->Canvas();
    gc->SetFont(c->Font());
    gc->Brush()->SetColor(FColBgnd);
    gc->FillRect(Rect(0, 0, g->Width(), g->Height()));
    gc->TextOut(0, 0, text);
  }
  return g.get();
}

void TytGraph::TimeLabel(const TRect& Box, double t, bool Right) {
  // The width is summed before any pixel is written, because a right-aligned text needs it to find
  // its start.
  const std::string text = ytLabelTime(t);
  int width = 0;
  for (unsigned char ch : text) width += LabelGlyph(ch)->Width();
  TBitmap* surface = Surface();
  TRect box;
  // The pixels below are written straight into memory, where no canvas clipping applies, so the
  // box is first cut to the surface.
  if (!IntersectRect(box, Box, Rect(0, 0, surface->Width(), surface->Height()))) return;
  // The box in the background colour, then the characters side by side, clipped to it.
  const std::uint32_t back = SurfaceRgb(FColBgnd);
  for (int y = box.Top; y < box.Bottom; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(surface->ScanLine(y));
    std::fill(row + box.Left, row + box.Right, back);
  }
  int x = Right ? Box.Right - width : Box.Left;
  for (unsigned char ch : text) {
    const TBitmap* g = LabelGlyph(ch);
    for (int gy = 0; gy < g->Height(); ++gy) {
      int y = FTextRow + gy;
      if (y < box.Top || y >= box.Bottom) continue;
      auto* row = reinterpret_cast<std::uint32_t*>(surface->ScanLine(y));
      const auto* from = reinterpret_cast<const std::uint32_t*>(const_cast<TBitmap*>(g)->ScanLine(gy));
      // Only the part of the character inside the box is copied: with x at 95 and the box starting
      // at 100, copying begins at the character's column 5.
      int a = std::max(x, box.Left), b = std::min(x + g->Width(), box.Right);
      if (a < b) std::memcpy(row + a, from + (a - x), static_cast<std::size_t>(b - a) * 4);
    }
    x += g->Width();
  }
  Touched();
}

void TytGraph::ShowTime() {
  if (!FPainted || !HasStrip()) return;
  TCanvas* c = Canvas();
  // These settings must stand before the first TimeLabel, since new characters are drawn with them
  // and then kept.
  c->Brush()->SetColor(FColBgnd);
  c->Font()->SetStyle({});
  c->Font()->SetColor(clBlack);
  TimeLabel(FEndLabel, FT1, true);
  TimeLabel(FStartLabel, FT0, false);
}

// ---- display refresh ----------------------------------------------------------------------------

void TytGraph::DispRefresh() {
  if (!FPainted || FW <= 0 || FH <= 0) return;
  TCanvas* c = Canvas();
  TCanvas* g = FGridCol->Canvas();
  g->Brush()->SetColor(FColDisplay);
  g->FillRect(Rect(0, 0, 1, FH + 1));
  TRect disp = GetDispRect();
  c->SetClipRect(disp);
  TPen* pen = c->Pen();
  pen->SetStyle(psSolid);
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  pen->SetColor(FColGrid);
  c->Brush()->SetColor(FColDisplay);
  c->FillRect(disp);
  // The callers may have moved FT0 or FT1, and ScaleX below divides by their distance.
  FD = FT1 - FT0;
  if (FZoomMode != zmZoomed) {
    FGridStep = FD / FScalaPartX;
    // The first multiple of the step after FT0: for FT0 12.5 and step 2 the fraction is 0.25, and
    // 12.5 + 2 - 0.5 gives 14.
    double t = FT0 + FGridStep - Frac(FT0 / FGridStep) * FGridStep;
    for (int i = 0; i <= FScalaPartX; ++i, t += FGridStep) {
      int x = ScaleX(t);
      if (x < FX0 || x > FX0 + FW) continue;
      c->MoveTo(x, FY0);
      c->LineTo(x, FY0 + FH);
    }
  }
  auto hline = [&](int y, TColor col) {
    if (y < FY0 || y >= FY0 + FH) return;
    pen->SetColor(col);
    c->MoveTo(FX0, y);
    c->LineTo(FX0 + FW + 1, y);
    // Each horizontal line also goes into the one-pixel column, so that columns scrolled in later
    // continue it.
    g->SetPixels(0, y - FY0, col);
  };
  if (FNonLinearY) {
    int decades = static_cast<int>(Round(FLgEnd - FLgStart));
    for (int dcd = 0; dcd < decades; ++dcd) {
      double v = FLogStartY * std::pow(10.0, dcd);
      hline(ScaleY(v), FColGrid);
      // With 5 parts, the decade from 1 to 10 gets lines at 2, 4, 6 and 8.
      for (int i = 1; i < FScalaPartY && FScalaPartY > 1; ++i) hline(ScaleY(v * 10 * i / FScalaPartY), FColGrid);
    }
  } else {
    for (int i = 1; i < FScalaPartY; ++i) hline(FY0 + i * FH / FScalaPartY, FColGrid);
  }
  // On the logarithmic scale ScaleY places 0 one decade below the bottom, so the test fails there
  // and no zero line is drawn.
  int zero = ScaleY(0);
  if (zero > FY0 && zero < FY0 + FH) hline(zero, FColZeroLine);
  if (!FStartRec && !FStartPlay && FBufferFill > 0) {
    // The many samples of a column are written straight into the surface's rows.
    TBitmap* surface = Surface();
    if (surface && surface->Height() > 1 && surface->ScanLine(0)) {
      FInkBase = reinterpret_cast<std::uint32_t*>(surface->ScanLine(0));
      // The row distance is measured in pixels from two neighbouring rows, hence the test for more
      // than one row; it is negative if the bitmap is stored bottom up.
      FInkStride = (surface->ScanLine(1) - surface->ScanLine(0)) / 4;
      for (int ch = 0; ch < kytChannels; ++ch) FInkPixel[ch] = SurfaceRgb(FChan[ch].Col);
    }
    RedrawData();
    // Spans still waiting are written through FInkBase, so this must come before the pointer is
    // cleared. Once it is null, DrawColumnBatch draws through the canvas again.
    FlushSpans();
    FInkBase = nullptr;
    Touched();
  }
  c->SelectClipRgn(nullptr);
  DrawSize();
  // The fill has wiped the old pointer and marker, so their stored positions are reset before both
  // are drawn again.
  FPtrX = FPtrY = FMrkX = FMrkY = -1;
  DrawPointer();
  DrawMarker();
  if (onRefresh) onRefresh(this);
}

void TytGraph::RedrawData() {
  int start = NodeAt(FT0);
  FCurrent = start;
  // Offsets count from the oldest sample; nothing past the newest one is drawn.
  int offset = (start - FOldest + FBufferLen) % FBufferLen;
  // Offsets run from 0 to this one; a window that begins behind it has nothing to draw.
  int newest = FBufferFill - 1;
  if (offset > newest) return;
  double tpc = FTimePerCol;
  if (tpc <= 0) return;
  const int maxCols = FW + 2;  // the columns bound every loop, whatever the times hold
  // Here a column covers at least one sample interval, so several samples share it. In the other
  // case, further down, one sample stretches over several columns.
  if (tpc >= FTimeBase) {
    double dt = FT0 + tpc;
    double acc = 0;
    int col = 0;
    DrawColumnBatch(offset, 1, dt);
    while (dt < FT1 && dt < FDataEnd && col++ < maxCols) {
      dt += tpc;
      acc += tpc;
      // The number of samples due, leaving a rest above zero and at most one interval. With 4 s
      // per column and FTimeBase 1, the second column takes 3 and keeps 1; the next has 5, takes 4
      // and keeps 1 again.
      long long m = acc > FTimeBase ? static_cast<long long>(std::ceil(acc / FTimeBase)) - 1 : 0;
      acc -= static_cast<double>(m) * FTimeBase;
      m = std::min<long long>(m, newest - offset);
      if (m > 0) {
        DrawColumnBatch(offset + 1, static_cast<int>(m), dt);
        offset += static_cast<int>(m);
      } else if (dt < FT1 && dt < FDataEnd) {
        // No new sample is due or left, so the current one is drawn again at this column and the
        // trace does not break.
        DrawColumnBatch(offset, 1, dt);
      }
    }
    // Node and time stay where the redraw ended, so that scrolling and DrawSignals go on from
    // there.
    FCurrent = (FOldest + offset) % FBufferLen;
    FDrawTime = dt;
    return;
  }
  double dt = FT0, acc = 0;
  int steps = 0;
  while (dt < FT1 && dt < FDataEnd && offset <= newest && steps < maxCols) {
    // Columns are passed until a sample interval is full. With FTimeBase 5 and 2 s per column, the
    // sum reaches 6 after three columns and leaves 1, then 5 after two and leaves 0, so the
    // rounding error does not pile up.
    do {
      dt += tpc;
      acc += tpc;
      if (dt >= FT1) dt = FT1;
    } while (acc < FTimeBase && dt < FT1 && ++steps < maxCols);
    int node = (FOldest + offset) % FBufferLen;
    DrawSegment(node, dt, true);
    acc -= FTimeBase;
    ++offset;
    FCurrent = NextNode(node);
  }
  FDrawTime = dt;
}

namespace {
// The four channels of a sample side by side, so that one instruction serves them all.
using V4 = float __attribute__((vector_size(16)));
using M4 = int __attribute__((vector_size(16)));

// Running extremes of the four channels. A comparison with NaN is false and leaves the old extreme
// in place, so NaN would go unnoticed without its own flag.
struct TExtremes {
  V4 Lo, Hi;
  M4 Nan = {0, 0, 0, 0};
  void Take(const float* V) {
    V4 a;
    std::memcpy(&a, V, sizeof a);
    Nan |= a != a;
    Lo = a < Lo ? a : Lo;
    Hi = a > Hi ? a : Hi;
  }
  // For summaries of many samples; NaN is not looked for here, since RangeExtremes takes that from
  // the block's own marks.
  void Take(const float* L, const float* H) {
    V4 a, b;
    std::memcpy(&a, L, sizeof a);
    std::memcpy(&b, H, sizeof b);
    Lo = a < Lo ? a : Lo;
    Hi = b > Hi ? b : Hi;
  }
};
}  // namespace

// Lo and Hi come in as starting values and are widened, and Nan is only ever set, not cleared. The
// run is cut at block borders and each piece takes the cheapest source that covers it, so long
// runs cost little more than their number of blocks. A Count of 0 changes nothing.
void TytGraph::RangeExtremes(int Node, int Count, TSample& Lo, TSample& Hi, bool& Nan) const {
  static_assert(sizeof(TSample) == sizeof(V4));
  TExtremes e;
  std::memcpy(&e.Lo, Lo.V, sizeof(V4));
  std::memcpy(&e.Hi, Hi.V, sizeof(V4));
  bool nan = false;
  while (Count > 0) {
    const int blk = Node / kBlock;
    const int begin = blk * kBlock, size = BlockSize(blk);
    const int stop = std::min(begin + size, Node + Count);  // the block's share of the run
    const TBlock& b = FBlocks[blk];
    const bool whole = b.Written == size;
    if (stop - Node <= 4) {
      // A few places: their samples are nearer than their summaries.
      for (int i = Node; i < stop; ++i) e.Take(FRing[i].V);
    } else if (Node == begin && stop == begin + size && whole) {
      e.Take(b.Lo.V, b.Hi.V);
      nan |= b.LastNan >= 0;
    } else if (stop == begin + size && whole) {
      // The piece runs from inside the block to its end, so the extremes kept for that tail serve.
      // Only a NaN at or after Node matters: in a block beginning at 64 with Node 70, a last NaN
      // at place 6 or later.
      e.Take(FExtents[Node].SufLo.V, FExtents[Node].SufHi.V);
      nan |= b.LastNan >= Node - begin;
    } else if (Node == begin && b.Written >= stop - begin) {
      // The piece starts at the block's beginning, so the extremes up to its last place serve. The
      // block need not be full, only written that far.
      e.Take(FExtents[stop - 1].PreLo.V, FExtents[stop - 1].PreHi.V);
      nan |= b.FirstNan < stop - begin;
    } else {
      for (int i = Node; i < stop; ++i) e.Take(FRing[i].V);
    }
    Count -= stop - Node;
    // Past the ring's last place the run goes on at node 0.
    Node = stop == FBufferLen ? 0 : stop;
  }
  std::memcpy(Lo.V, &e.Lo, sizeof(V4));
  std::memcpy(Hi.V, &e.Hi, sizeof(V4));
  Nan = Nan || nan || (e.Nan[0] | e.Nan[1] | e.Nan[2] | e.Nan[3]) != 0;
}

void TytGraph::DrawColumnBatch(int First, int Count, double DrawTime) {
  int x1 = ScaleX(DrawTime);
  int x2 = ScaleX(DrawTime - FTimeBase);
  if (Count <= 0 || x1 < FX0 - 1 || x1 > FX0 + FW + 1) return;
  auto nodeOf = [&](int off) { return (FOldest + off) % FBufferLen; };
  // The exact way, sample by sample. Waiting spans are written first, because these segments go
  // through the canvas at once and must lie over the earlier columns.
  auto segments = [&] {
    FlushSpans();
    for (int k = 0; k < Count; ++k) DrawSegment(nodeOf(First + k), DrawTime, true);
  };
  // The shortcut holds only for vertical, joined lines on a linear scale, where the extreme values
  // are also the extreme rows; a span of 0 would divide by zero.
  if (x1 != x2 || !FJoined || FNonLinearY || FSpan == 0) return segments();
  // All segments of the column are vertical and chained: the previous node, then the nodes
  // of the column in order. Their union is the span between the extremes of all but the last
  // value, stretched towards the last one (whose own row a line does not reach).
  // Offsets and counts stay below the ring's length: one wrap each, no division.
  auto wrapped = [len = FBufferLen](int n) { return n >= len ? n - len : n; };
  const int n0 = wrapped(FOldest + First);
  // The first segment starts at the sample before the batch, so that sample seeds both extremes.
  // Its NaN test is separate, as RangeExtremes looks only at the samples it visits.
  TSample lo = FRing[PrevNode(n0)], hi = lo;
  bool bad = false;
  for (float v : lo.V) bad |= v != v;
  RangeExtremes(n0, Count - 1, lo, hi, bad);
  if (bad) return segments();
  const TSample& last = FRing[wrapped(n0 + Count - 1)];
  // The rows of the linear scale (as LinearRow), two channels at once, rounded as
  // SaturatedRound does; a row only counts inside the display, where the two agree.
  using D2 = double __attribute__((vector_size(16)));
  const D2 h = {double(FH), double(FH)}, top0 = {FTop, FTop}, span = {FSpan, FSpan};
  const D2 shift = {kRoundShift, kRoundShift};
  double rlo[kytChannels], rhi[kytChannels], rlast[kytChannels];
  auto rows = [&](const TSample& smp, double* out) {
    for (int c = 0; c < kytChannels; c += 2) {
      D2 v = {smp.V[c], smp.V[c + 1]};
      D2 d = -(v - top0) * h / span;
      d = (d + shift) - shift;
      std::memcpy(out + c, &d, sizeof d);
    }
  };
  rows(lo, rlo);
  rows(hi, rhi);
  rows(last, rlast);
  // The same limits as the inside test of DrawSegment: the display's row 0 is left out, rows 1 to
  // FH - 1 count.
  const double inLow = 1, inHigh = FH - 1;
  int top[kytChannels], bottom[kytChannels];
  for (int c = 0; c < kytChannels; ++c) {
    // A top below its bottom marks a channel without a span; hidden channels keep this state and
    // AddSpans passes over them.
    top[c] = INT_MAX;
    bottom[c] = INT_MIN;
    if (!FChan[c].Vis) continue;
    const double a = rlo[c], b = rhi[c], n = rlast[c];
    if (!(a >= inLow && a <= inHigh && b >= inLow && b <= inHigh && n >= inLow && n <= inHigh)) {
      // Some value lies outside: its segments are left out one by one.
      return segments();
    }
    const int ra = static_cast<int>(a) + FY0, rb = static_cast<int>(b) + FY0, rn = static_cast<int>(n) + FY0;
    top[c] = std::min(ra, rb);
    bottom[c] = std::max(ra, rb);
    // With rows 40 to 60 and the last sample at row 30, the span grows up to 31 only; a last
    // sample at 50 changes nothing.
    if (rn < top[c]) top[c] = rn + 1;
    else if (rn > bottom[c]) bottom[c] = rn - 1;
  }
  // The wider test at the start lets in slanted segments that reach into the display from a
  // neighbouring column; a vertical span there shows nothing.
  if (x1 < FX0 || x1 > FX0 + FW) return;
  if (!FInkBase) {
    TCanvas* cv = Canvas();
    for (int c = 0; c < kytChannels; ++c) {
      if (!FChan[c].Vis) continue;
      cv->Brush()->SetColor(FChan[c].Col);
      cv->FillRect(Rect(x1, top[c], x1 + 1, bottom[c] + 1));
    }
    return;
  }
  AddSpans(x1, top, bottom);
}

void TytGraph::AddSpans(int X, const int* Top, const int* Bottom) {
  // A column drawn again waits for the spans before it.
  if (X <= FSpanLastX) FlushSpans();
  // Waiting columns come in rising order, so the first and last one bound the words FlushSpans has
  // to read.
  if (FSpanLastX < 0) FSpanFirstX = X;
  FSpanLastX = X;
  const int i = X - FX0;
  // Column 70 is bit 6 of word 1.
  const std::uint64_t bit = std::uint64_t{1} << (i & 63);
  const std::size_t rows = static_cast<std::size_t>(FH + 2);
  for (int c = 0; c < kytChannels; ++c) {
    if (Top[c] > Bottom[c]) continue;
    // Rows count from the display's top; a span ends with a toggle below its last row.
    const int r0 = Top[c] - FY0, r1 = Bottom[c] - FY0 + 1;
    std::uint64_t* edges = FSpanEdges.data() + c * rows * FSpanWords + (i >> 6);
    // Only the borders are stored: rows 5 to 9 toggle the bit at 5 and at 10, and the running XOR
    // in FlushSpans sets it for the rows between. The cost does not grow with the span's height.
    edges[static_cast<std::size_t>(r0) * FSpanWords] ^= bit;
    edges[static_cast<std::size_t>(r1) * FSpanWords] ^= bit;
    FSpanFrom = std::min(FSpanFrom, r0);
    FSpanTo = std::max(FSpanTo, r1);
  }
}

void TytGraph::FlushSpans() {
  // Only the words of the columns waiting are read.
  const int w0 = (FSpanFirstX - FX0) >> 6, w1 = ((FSpanLastX - FX0) >> 6) + 1;
  FSpanLastX = -1;
  // Nothing waits; calls without spans, as from a batch drawn segment by segment, end here before
  // any pixel is touched.
  if (FSpanFrom > FSpanTo) return;
  const int words = FSpanWords;
  const std::size_t rows = static_cast<std::size_t>(FH + 2);
  std::uint64_t* mask[kytChannels];
  std::uint64_t* edges[kytChannels];
  for (int c = 0; c < kytChannels; ++c) {
    mask[c] = FSpanMask.data() + c * words;
    edges[c] = FSpanEdges.data() + (c * rows + FSpanFrom) * words;
  }
  auto fill = [](std::uint32_t* p, int n, std::uint32_t v) {
    if (n < 8) {
      for (int k = 0; k < n; ++k) p[k] = v;
    } else {
      // One wide character is written per pixel, which relies on a wchar_t of four bytes.
      std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(v), static_cast<std::size_t>(n));
    }
  };
  for (int r = FSpanFrom; r <= FSpanTo; ++r) {
    std::uint64_t any = 0;
    for (int c = 0; c < kytChannels; ++c) {
      for (int w = w0; w < w1; ++w) {
        // The mask carries over from row to row, and each edge is cleared as soon as it is used,
        // so the buffer is empty for the next flush.
        mask[c][w] ^= edges[c][w];
        edges[c][w] = 0;
        any |= mask[c][w];
      }
      edges[c] += words;
    }
    if (!any) continue;
    std::uint32_t* row = FInkBase + static_cast<std::ptrdiff_t>(FY0 + r) * FInkStride + FX0;
    // Each pixel takes the last channel over it, as a column draws its spans in channel
    // order; a channel's runs that meet at a word's end are written as one.
    for (int c = 0; c < kytChannels; ++c) {
      const std::uint32_t ink = FInkPixel[c];
      int runFrom = 0, runTo = 0;
      for (int w = w0; w < w1; ++w) {
        std::uint64_t above = 0;
        // Pixels covered by a later channel are taken out, so that no pixel is written twice.
        for (int d = c + 1; d < kytChannels; ++d) above |= mask[d][w];
        std::uint64_t own = mask[c][w] & ~above;
        while (own) {
          const int from = __builtin_ctzll(own);
          // The length of the run of ones: for bits 4 to 6, from is 4 and the lowest zero after
          // shifting is at 3. A full word leaves no zero, and then the run is 64 long.
          const std::uint64_t rest = ~(own >> from);
          const int n = rest ? __builtin_ctzll(rest) : 64 - from;
          const int at = w * 64 + from;
          // A run that does not continue the previous one causes that one to be written. The first
          // time it is empty and writes nothing.
          if (at != runTo) {
            fill(row + runFrom, runTo - runFrom, ink);
            runFrom = at;
          }
          runTo = at + n;
          // Shifting by 64 is undefined, so a run that reaches the word's end clears the rest
          // directly.
          own = n + from >= 64 ? 0 : own & (~std::uint64_t{0} << (from + n));
        }
      }
      fill(row + runFrom, runTo - runFrom, ink);
    }
  }
  // All spans have ended by the last edge row: the masks are empty again.
  FSpanFrom = INT_MAX;
  FSpanTo = INT_MIN;
}

void TytGraph::DrawSegment(int Node, double DrawTime, bool JoinPrev) {
  if (!FPainted) return;
  int x1 = ScaleX(DrawTime);
  int x2 = ScaleX(DrawTime - FTimeBase);
  // Far outside the display nothing of the segment shows.
  if (x1 < FX0 - FW - 2 || x1 > FX0 + 2 * FW + 2) return;
  // ScaleX can return the ends of the integer range, which are no fit coordinates for a line.
  x2 = std::clamp(x2, FX0 - FW - 2, FX0 + 2 * FW + 2);
  const TSample& cur = FRing[Node];
  const TSample& prev = FRing[PrevNode(Node)];
  TCanvas* c = Canvas();
  TPen* pen = c->Pen();
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  // A segment with either end outside these rows is left out as a whole, not cut at the border.
  auto inside = [&](int y) { return y > FY0 && y < FY0 + FH; };
  for (int ch = 0; ch < kytChannels; ++ch) {
    if (!FChan[ch].Vis) continue;
    int y1 = ScaleY(cur.V[ch]);
    if (!inside(y1)) continue;
    TColor col = FChan[ch].Col;
    if (!FJoined || !JoinPrev) {
      if (x1 >= FX0 && x1 <= FX0 + FW) c->SetPixels(x1, y1, col);
      continue;
    }
    int y2 = ScaleY(prev.V[ch]);
    if (!inside(y2)) continue;
    // LineTo leaves out its end point, so a segment without length would draw nothing and gets a
    // single pixel.
    if (x1 == x2 && y1 == y2) {
      if (x1 >= FX0 && x1 <= FX0 + FW) c->SetPixels(x1, y1, col);
      continue;
    }
    pen->SetColor(col);
    c->MoveTo(x2, y2);
    c->LineTo(x1, y1);
  }
}

void TytGraph::DrawSignals() {
  DrawSegment(FCurrent, FDrawTime, true);
  Update();
}

// ---- scrolling ------------------------------------------------------------------------------------

void TytGraph::CopyColumn(int DestX, bool Grid) {
  TCanvas* c = Canvas();
  // A grid column is one vertical line over the full height; any other is a copy of the prepared
  // background column.
  if (Grid) {
    TPen* pen = c->Pen();
    pen->SetMode(pmCopy);
    pen->SetStyle(psSolid);
    pen->SetWidth(1);
    pen->SetColor(FColGrid);
    c->MoveTo(DestX, FY0);
    c->LineTo(DestX, FY0 + FH);
    return;
  }
  TBitmap* surface = Surface();
  std::uint8_t* to = surface->ScanLine(FY0);
  const std::uint8_t* from = FGridCol->ScanLine(0);
  if (!to || !from || FH < 2 || FGridCol->Height() < 2) return;
  // The row distances are measured, not assumed, as the two bitmaps differ in width and may differ
  // in row order.
  const std::ptrdiff_t toStride = surface->ScanLine(FY0 + 1) - to;
  const std::ptrdiff_t fromStride = FGridCol->ScanLine(1) - from;
  to += 4 * DestX;
  for (int y = 0; y < FH; ++y, to += toStride, from += fromStride) std::memcpy(to, from, 4);
  Touched();
}

void TytGraph::ShiftDisplay(int Dx) {
  // Row by row inside the display: the rows are the surface's own, so nothing is allocated.
  TBitmap* surface = Surface();
  const std::size_t bytes = static_cast<std::size_t>(FW) * 4;
  std::uint8_t* row = surface->ScanLine(FY0);
  if (!row || FH < 2) return;
  const std::ptrdiff_t stride = surface->ScanLine(FY0 + 1) - row;
  for (int y = 0; y < FH; ++y, row += stride) {
    // Only the sign of Dx counts: the picture moves by one column. FW of the FW + 1 columns are
    // moved, and the one left over keeps old pixels until the caller fills it with CopyColumn.
    std::uint8_t* left = row + 4 * FX0;
    if (Dx < 0) {
      std::memmove(left, left + 4, bytes);
    } else {
      std::memmove(left + 4, left, bytes);
    }
  }
  Touched();
}

void TytGraph::Touched() {
  // Pixels written past the canvas: one drawing call of its own lets the canvas know.
  TCanvas* c = Canvas();
  // The pixel is rewritten with its own colour, so the picture does not change.
  c->SetPixels(FX0, FY0, c->Pixels(FX0, FY0));
}

void TytGraph::ScrollForw() {
  if (!FPainted || FW <= 0) return;
  // The window stands still as long as the drawing time lies within it.
  if (FDrawTime <= FT1) {
    FPhase = 0;
    return;
  }
  if (FT1 >= FDataEnd && !FStartRec) return;
  // The right edge follows the drawing time and the left edge keeps the distance FD, so the time
  // scale stays the same.
  FT1 = FDrawTime;
  FT0 = FT1 - FD;
  ShiftDisplay(-1);
  // The place within a grid step falls when the right edge passes a grid line: with step 2, going
  // from 7.9 to 8.1 takes it from 0.95 to 0.05, and the new column becomes a grid line.
  double phase = Frac(FT1 / FGridStep);
  if (phase >= FPhase || FZoomMode == zmZoomed) {
    CopyColumn(FX0 + FW, false);
    // Between grid lines the labels are renewed only when the right edge has just passed a whole
    // second, which spares most columns the work.
    if (Frac(FT1) <= FTimePerCol) ShowTime();
  } else {
    CopyColumn(FX0 + FW, true);
    ShowTime();
  }
  FPhase = phase;
}

void TytGraph::ScrollBack() {
  if (!FPainted || FW <= 0) return;
  if (FDrawTime > FT0 || FT0 <= FDataStart) return;
  FT0 = FDrawTime;
  FT1 = FT0 + FD;
  ShiftDisplay(1);
  double phase = Frac(FT0 / FGridStep);
  // Going back, the sign is the reverse: from 8.1 to 7.9 the place rises from 0.05 to 0.95 as the
  // left edge passes a grid line.
  if (phase > FPhase && FZoomMode != zmZoomed) {
    CopyColumn(FX0, true);
    ShowTime();
  } else {
    CopyColumn(FX0, false);
    if (Frac(FT1) <= FTimePerCol) ShowTime();
  }
  FPhase = phase;
}

// ---- readouts and size bar ------------------------------------------------------------------------

void TytGraph::ShowPos() {
  if (!FPainted || !HasStrip() || !FMeasShow) return;
  TCanvas* c = Canvas();
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetStyle(psSolid);
  TFont* font = c->Font();
  font->SetStyle({});
  c->Brush()->SetColor(clBtnFace);
  auto write = [&](int box, TColor col, const std::string& text) {
    font->SetColor(col);
    const TRect& r = FReadout[box];
    c->TextRect(r, r.Left + 1, r.Top - 1, text);
  };
  // Without measuring, the four boxes show the channel names in their trace colours.
  if (!FMeasEnable) {
    for (int i = 0; i < kytChannels; ++i) write(i, FChan[i].Col, FChan[i].Name);
    return;
  }
  // Boxes 0 and 2 hold the time, 1 and 3 the value; each pair gives the pointer's own position and
  // its distance from the marker.
  write(2, FUnitColX, ytReadoutTime(FPointerPosX - FMarkerPosX) + " rel");
  write(0, FUnitColX, ytReadoutTime(FPointerPosX) + " abs");
  write(3, FUnitColY, FormatEinh(FPointerPosY - FMarkerPosY, FUnitNameY.str(), true, false) + " rel");
  write(1, FUnitColY, FormatEinh(FPointerPosY, FUnitNameY.str(), true, false) + " abs");
}

void TytGraph::DrawSize() {
  if (!FPainted || !HasStrip()) return;
  TCanvas* c = Canvas();
  int w = FSizeBar.Width();
  if (w <= 0) return;
  // At least the window's length, so a recording shorter than the window does not push the mark
  // beyond the bar.
  double len = std::max(FDataEnd - FDataStart, FD);
  if (!(len > 0)) return;
  auto at = [&](double t) {
    double v = (t - FDataStart) * w / len;
    if (std::isnan(v)) v = 0;
    return static_cast<int>(std::clamp(std::nearbyint(v), -1.0, static_cast<double>(w)));
  };
  // With 100 s of data and a bar 200 wide, a window from 25 to 50 s gives 50 to 100.
  int b = at(FT0), e = at(FT1);
  // A window narrower than one pixel would otherwise give an empty rectangle.
  if (b == e) --b;
  int L = FSizeBar.Left;
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(FSizeBar);
  c->Brush()->SetColor(clRed);
  TRect red = Rect(L + b, FSizeBar.Top, L + e, FSizeBar.Bottom);
  // The mark may start at -1 and is cut to the bar, so it does not paint over the frame.
  IntersectRect(red, red, FSizeBar);
  c->FillRect(red);
}

}  // namespace korvan
