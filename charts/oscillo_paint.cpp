// TOscillo: layout, display refresh, trace drawing, caption, readouts and size bar.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charts/oscillo.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "classlib/rtl/shortstring.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {
constexpr int kWorkSideGap = 2;
constexpr int kFullSizeIndent = 3;
constexpr int kDispFrame = 2;
constexpr int kWideControl = 270;
constexpr int kBoxWidthWide = 80;
constexpr int kRightBoxGap = 10;
constexpr std::size_t kReadoutChars = 20;
// Far-off samples are held where the canvas still draws them correctly.
constexpr double kFarPixel = 1 << 20;

// NaN and infinity give false and leave Px as it was, so a caller must test the result before
// using Px. A finite value is clamped to +-1048576 before the cast, which keeps the conversion to
// int in range.
bool ToPixel(double V, int& Px) {
  if (!std::isfinite(V)) return false;
  Px = static_cast<int>(std::nearbyint(std::clamp(V, -kFarPixel, kFarPixel)));
  return true;
}

std::string Readout(const std::string& S) { return S.substr(0, Utf8PrefixBytes(S, kReadoutChars)); }

// Draws with the recording's clip lifted, and puts it back after.
class TUnclipped {
 public:
  // Takes a copy of the clip flag and of the rectangle, so the destructor restores what was in
  // force at construction. With no clip in force, both ends do nothing.
  TUnclipped(TCanvas* C, bool Clipped, const TRect& R) : FCanvas(C), FClipped(Clipped), FRect(R) {
    if (FClipped) FCanvas->SelectClipRgn(nullptr);
  }
  ~TUnclipped() {
    if (FClipped) FCanvas->SetClipRect(FRect);
  }

 private:
  TCanvas* FCanvas;
  bool FClipped;
  TRect FRect;
};
}  // namespace

// FClipped must change together with the canvas clip: DrawSignals reads it to decide whether to
// set a clip of its own, and TUnclipped to decide whether there is one to lift.
void TOscillo::ClipToDisplay() {
  Canvas()->SetClipRect(FDispRect);
  FClipped = true;
}

void TOscillo::Unclip() {
  Canvas()->SelectClipRgn(nullptr);
  FClipped = false;
}

void TOscillo::Paint() {
  TRahmen::Paint();
  FClipped = false;
  TCanvas* c = Canvas();
  TRect work = FInnerRect;
  work.Left += kWorkSideGap;
  work.Right -= kWorkSideGap;
  int b = GraphStripSize(Height());
  FHeadRect = Rect(work.Left, work.Top, work.Right, work.Top + kGraphHeadHeight);
  FStripTop = work.Bottom - b;
  FDispRect = work;
  // The display gives up the caption row, the strip, both or neither: complete leaves room for
  // both, topScreen only for the caption row above, bottomScreen only for the strip below, and
  // fullSize for neither.
  switch (FDisplayTyp) {
    case osDispType::complete:
      FDispRect.Top = FHeadRect.Bottom;
      FDispRect.Bottom = FStripTop;
      break;
    case osDispType::fullSize:
      FDispRect.Left += kFullSizeIndent;
      break;
    case osDispType::topScreen:
      FDispRect.Top = FHeadRect.Bottom;
      break;
    case osDispType::bottomScreen:
      FDispRect.Bottom = FStripTop;
      break;
  }
  c->SetFont(Font());
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  // The frame is drawn on FDispRect itself, which shrinks to the area inside it. The origin and
  // size below must therefore be taken after this call.
  Frame3D(c, FDispRect, clBtnShadow, clBtnHighlight, kDispFrame);
  FX0 = FDispRect.Left;
  FY0 = FDispRect.Top;
  // One less than the width, so that the end of the time window maps to the last pixel column
  // inside the display and not to the one after it.
  FW = FDispRect.Right - FDispRect.Left - 1;
  FH = FDispRect.Bottom - FDispRect.Top;
  // Must be set before the calls below, since DrawTextCapt, ShowPos and DispRefresh return at once
  // while it is false. The display geometry they use is complete from here on.
  FPainted = true;
  if (HasStrip()) LayoutStrip(work.Bottom, b);
  if (HasHead()) {
    FCaptBox = DrawGraphHead(c, FHeadRect);
    DrawTextCapt();
  }
  ShowPos();
  DispRefresh();
  if (FRecStart) ClipToDisplay();
  if (OnRepaint) OnRepaint(this);
}

void TOscillo::LayoutStrip(int Bottom, int StripHeight) {
  TCanvas* c = Canvas();
  int b = StripHeight;
  // A control 300 wide gets boxes of 80; one 240 wide gets 240 / 3 - 10 = 70, so that three boxes
  // still fit side by side.
  int a = Width() >= kWideControl ? kBoxWidthWide : Width() / 3 - 10;
  int r = FDispRect.Right;
  // The size bar sits under the time box in the right-hand column. With a strip height of 32 it
  // runs from Bottom - 12 to Bottom - 4, and the time box from Bottom - 26 to Bottom - 12.
  FSizeBar = Rect(r - a, Bottom - (b - 2) / 3 - 2, r, Bottom - 4);
  int boxTop = Bottom - b + 6;
  FTimeBox = Rect(r - a, boxTop, r, boxTop + (b - 2) / 2 - 1);
  FLeftBox = Rect(FDispRect.Left, boxTop, FDispRect.Left + a, Bottom - 4);
  FRightBox = FLeftBox;
  OffsetRect(FRightBox, a + kRightBoxGap, 0);
  // The boxes keep their outer rectangles (the readouts start at their edges); only the size
  // bar moves inside its frame.
  for (const TRect* box : {&FSizeBar, &FTimeBox, &FLeftBox, &FRightBox}) {
    TRect frame = *box;
    Frame3D(c, frame, clBtnShadow, clBtnHighlight, 1);
  }
  InflateRect(FSizeBar, -1, -1);
}

void TOscillo::DrawTextCapt() {
  if (!FPainted || !HasHead()) return;
  TUnclipped u(Canvas(), FClipped, FDispRect);
  DrawGraphCaption(Canvas(), FCaptBox, FCaption.str(), FColCapt, FColTxtCapt);
}

// FSpan is negative, so larger values lie higher. With FTop 4095, FSpan -8190 and FH 400, the
// value 0 gives -4095 * 400 / -8190 = 200, the middle row. An empty window or a result that is not
// finite falls back to the left or top edge.
void TOscillo::ScalePnt(double Time, double Value, int& X, int& Y) const {
  double d = FTimeEnd - FTimeStart;
  int px = 0, py = 0;
  X = (d != 0 && ToPixel((Time - FTimeStart) * FW / d, px)) ? px + FX0 : FX0;
  Y = (FSpan != 0 && ToPixel((Value - FTop) * FH / FSpan, py)) ? py + FY0 : FY0;
}

// The inverse of ScalePnt, without its rounding or clamping: a pixel outside the display gives a
// time or value outside the window. A display of zero width or height yields the window's start or
// top value.
void TOscillo::PointToScale(int X, int Y, double& Time, double& Value) const {
  double d = FTimeEnd - FTimeStart;
  Time = FW != 0 ? d / FW * (X - FX0) + FTimeStart : FTimeStart;
  Value = FH != 0 ? FSpan / FH * (Y - FY0) + FTop : FTop;
}

void TOscillo::DispRefresh() {
  if (!FPainted) return;
  DrawBackground();
  FFrameShown = false;  // the background covers the zoom frame and the cross-hairs
  // One clip for the whole trace, so that the segments do not set their own.
  ClipToDisplay();
  TPen* pen = Canvas()->Pen();
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  // The zoom window follows the window shown, so that scrolling it is kept.
  if (!FZoomFull) {
    FZoomStart = FTimeStart;
    FZoomEnd = FTimeEnd;
  }
  double d = FTimeEnd - FTimeStart;
  // Times become sample indices through the recorded time base, not the one set now. A window of
  // 0..0.01 s at 0.001 s per division and 100 samples per division gives 0 and 999. DrawSignals
  // scales by these two, so they must be set before the loop, and samples drawn later rely on them
  // too.
  FFirst = static_cast<int>(Round(FTimeStart / FRecTimeBase * FSamplesXdiv));
  FLast = static_cast<int>(Round(FTimeEnd / FRecTimeBase * FSamplesXdiv)) - 1;
  FTimeSpan = d;
  FAbsSpan = std::abs(FSpan);
  if (FBufferFill > 0) {
    // About one sample per pixel column: 1000 samples over 500 pixels give a step of 2. A window
    // with few samples rounds to 0 and is raised to 1, and a step as large as the fill would skip
    // the whole recording, so it also becomes 1.
    int step = FW > 0 ? static_cast<int>(Round(d / FRecTimeBase * FSamplesXdiv / FW)) : 1;
    if (step >= FBufferFill || step < 1) step = 1;
    // The window may reach past the buffer when SamplesXdiv or ScalaPartX grew.
    int last = std::min(FLast, FBufferLen - 1);
    // Starts one step in because each call draws from Index - Step to Index, so consecutive
    // segments share an end point.
    for (int i = FFirst + step; i <= last; i += step) DrawSignals(i, step);
  }
  // A recording keeps the clip until it ends.
  if (FRecStart) return;
  // The clip has to go first, since the size bar lies outside the display rectangle. During a
  // recording this part is not reached, so overlays, size bar and onRefresh wait for a refresh
  // after it.
  Unclip();
  RedrawOverlays();
  DrawSize();
  if (onRefresh) onRefresh(this);
}

void TOscillo::DrawBackground() {
  TBackgroundKey key{FDispRect.Width(), FDispRect.Height(), FScalaPartX, FScalaPartY,
                     FColDisplay, FColRaster};
  if (key.W <= 0 || key.H <= 0) return;
  // Anything that changes the look of the background has to be part of the key, or the old bitmap
  // goes on being copied.
  if (!FBackground || !(key == FBackgroundKey)) {
    FBackgroundKey = key;
    FBackground = std::make_unique<TBitmap>(key.W, key.H);
    TCanvas* b = FBackground->Canvas();
    b->Brush()->SetStyle(bsSolid);
    b->Brush()->SetColor(FColDisplay);
    b->FillRect(Rect(0, 0, key.W, key.H));
    // Dotted, with the gaps in the display colour; the dots run from each line's start, so
    // the grid is the same wherever the display lies.
    TPen* pen = b->Pen();
    pen->SetStyle(psDot);
    pen->SetWidth(1);
    pen->SetMode(pmCopy);
    pen->SetColor(FColRaster);
    // Starting at 1 leaves out the line on the edge: 10 parts over an FW of 500 give lines at 50,
    // 100 and so on up to 450.
    for (int i = 1; i < FScalaPartX; ++i) {
      int x = i * FW / FScalaPartX;
      b->MoveTo(x, 0);
      b->LineTo(x, key.H);
    }
    for (int i = 1; i < FScalaPartY; ++i) {
      int y = i * FH / FScalaPartY;
      b->MoveTo(0, y);
      b->LineTo(key.W, y);
    }
  }
  TCanvas* c = Canvas();
  c->SetCopyMode(cmSrcCopy);
  c->CopyRect(FDispRect, FBackground->Canvas(), Rect(0, 0, FBackgroundKey.W, FBackgroundKey.H));
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColDisplay);
}

void TOscillo::DrawSignals(int Index, int Step) {
  int from = Index - Step;
  int span = FLast - FFirst;
  // Both samples must lie inside the buffer, and span is a divisor below. The fill is not checked
  // here.
  if (!FPainted || Step < 1 || from < 0 || Index >= FBufferLen || span <= 0) return;
  double y[2][kOscChannels];
  for (int c = 0; c < kOscChannels; ++c) {
    // The offset is added after scaling, in raw units, so a sum display further down contains the
    // offsets of both channels.
    y[0][c] = FFactor[c] * FBuf[c][from] + FChan[c].Offs;
    y[1][c] = FFactor[c] * FBuf[c][Index] + FChan[c].Offs;
  }
  bool hidden[kOscChannels] = {};
  int a = FChanAddA, b = FChanAddB;
  int target = -1, added = -1;
  // B must be above A, otherwise no sum is shown; A = 3 takes channel 4 whatever B holds. With A =
  // 1, B = 3 and a ChanAddMode of -1, channel 1 shows 1 minus 3 and channel 3 is hidden. Switching
  // B off does not take it out of the sum, while switching A off hides the sum.
  if (a == 1 && b >= 2 && b <= 4) target = 0, added = b - 1;
  else if (a == 2 && (b == 3 || b == 4)) target = 1, added = b - 1;
  else if (a == 3) target = 2, added = 3;
  if (target >= 0) {
    for (auto& s : y) s[target] += FChanAddMode * s[added];
    hidden[added] = true;
  }
  // The first sample of the window falls on FX0 and the last on FX0 + FW. Both ends are computed
  // from the index rather than carried over, so rounding errors do not add up along the trace.
  int x0 = FX0 + static_cast<int>(Round(static_cast<double>(from - FFirst) * FW / span));
  int x1 = FX0 + static_cast<int>(Round(static_cast<double>(Index - FFirst) * FW / span));
  // Outside a recording or a refresh the traces are still kept inside the display.
  bool clipHere = !FClipped;
  TCanvas* cv = Canvas();
  if (clipHere) cv->SetClipRect(FDispRect);
  TPen* pen = cv->Pen();
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  for (int c = 0; c < kOscChannels; ++c) {
    if (FChan[c].Off || hidden[c]) continue;
    int p0, p1;
    // A channel whose value is not finite at either end is left out of this segment; the others
    // are still drawn.
    if (!ToPixel((y[0][c] - FTop) * FH / FSpan, p0) || !ToPixel((y[1][c] - FTop) * FH / FSpan, p1))
      continue;
    if (FJoined) {
      pen->SetColor(FChan[c].Col);
      cv->MoveTo(x0, p0 + FY0);
      cv->LineTo(x1, p1 + FY0);
    } else {
      // Unjoined, only the earlier sample gets its dot; the one at Index gets it when the next
      // segment starts there.
      cv->SetPixels(x0, p0 + FY0, FChan[c].Col);
    }
  }
  if (clipHere) cv->SelectClipRgn(nullptr);
}

TOscillo::TReadouts TOscillo::ReadoutTexts() const {
  TReadouts r;
  auto chan = [this](int c) {
    return "Ch" + std::to_string(c + 1) + " " + FormatEinh(FRecGain[c], "V/d", false, true);
  };
  if (!FMeasEnable) {
    r.Time = "dT : " + FormatEinh(FTimeEnd - FTimeStart, "s", true, true);
    r.Left1 = chan(0);
    r.Left2 = chan(1);
    r.Right1 = chan(2);
    r.Right2 = chan(3);
  } else {
    double dt = FPointerPosX - FMarkerPosX;
    r.Time = "dT : " + FormatEinh(dt, "s", true, true);
    r.Left1 = dt == 0 ? std::string("F: --Hz") : "F: " + FormatEinh(1 / std::abs(dt), "Hz", true, true);
    int m = FMeasChan - 1;
    // Volts per raw unit: the full raw span of 2 x NormYsize covers ScalaPartY divisions. With 10
    // divisions, 0.001 V per division and NormYsize 4095, a difference of 4095 reads 0.005 V.
    double volts = FScalaPartY * FRecGain[m] / (2 * FNormYsize);
    r.Right1 = "dV : " + FormatEinh((FPointerPosY - FMarkerPosY) * volts, "V", true, true);
    // The pointer's value includes the channel's offset on screen, so it is taken off to read the
    // voltage from the channel's own zero line.
    r.Right2 = "V   : " + FormatEinh((FPointerPosY - FChan[m].Offs) * volts, "V", true, true);
  }
  for (std::string* t : {&r.Time, &r.Left1, &r.Left2, &r.Right1, &r.Right2}) *t = Readout(*t);
  return r;
}

void TOscillo::ShowPos() {
  if (!FPainted || !HasStrip()) return;
  TCanvas* c = Canvas();
  TUnclipped u(c, FClipped, FDispRect);
  int h = FLeftBox.Height() / 2 - 1;
  TFont* font = c->Font();
  // A box 24 high gives h = 11 and the larger font; one 22 high gives 10 and the smaller, so that
  // two lines fit.
  font->SetSize(h >= 11 ? 9 : 8);
  font->SetStyle({fsBold});
  TBrush* brush = c->Brush();
  // An opaque first line fills its whole box; the second is written over it on a clear brush.
  auto line = [&](const TRect& box, int dy, TColor back, bool clear, TColor text,
                  const std::string& s) {
    if (clear) {
      brush->SetStyle(bsClear);
    } else {
      brush->SetColor(back);
    }
    font->SetColor(text);
    c->TextRect(box, box.Left, box.Top + dy, s);
  };
  const TReadouts r = ReadoutTexts();
  line(FTimeBox, -1, clBlack, false, clYellow, r.Time);
  if (!FMeasEnable) {
    line(FLeftBox, -1, FColDisplay, false, FChan[0].Col, r.Left1);
    line(FLeftBox, h, FColDisplay, true, FChan[1].Col, r.Left2);
    line(FRightBox, -1, FColDisplay, false, FChan[2].Col, r.Right1);
    line(FRightBox, h, FColDisplay, true, FChan[3].Col, r.Right2);
  } else {
    const TColor m = FChan[FMeasChan - 1].Col;
    line(FLeftBox, -1, clBlack, false, clYellow, r.Left1);
    line(FRightBox, -1, FColDisplay, false, m, r.Right1);
    line(FRightBox, h, FColDisplay, true, m, r.Right2);
  }
  // The brush belongs to the canvas and outlives this call, so the clear style must not stay
  // behind for later fills.
  brush->SetStyle(bsSolid);
}

void TOscillo::DrawSize() {
  if (!FPainted || !HasStrip()) return;
  TCanvas* c = Canvas();
  TUnclipped u(c, FClipped, FDispRect);
  c->Brush()->SetColor(clBtnFace);
  c->FillRect(FSizeBar);
  int w = FSizeBar.Width();
  // Uses the sample range of the last refresh. In a bar 78 wide, samples 0 to 999 of 2000 fill 38
  // pixels. The product is formed in 64 bits so that it cannot overflow before the division.
  int x1 = FSizeBar.Left + static_cast<int>(static_cast<long long>(w) * FFirst / FBufferLen);
  int x2 = FSizeBar.Left + static_cast<int>(static_cast<long long>(w) * FLast / FBufferLen);
  // A window too short for one pixel still gets a mark one pixel wide.
  if (x1 == x2) --x1;
  c->Brush()->SetColor(clRed);
  TRect bar = Rect(x1, FSizeBar.Top, x2, FSizeBar.Bottom);
  // The window may reach past the end of the buffer, so the mark is cut to the bar.
  IntersectRect(bar, bar, FSizeBar);
  c->FillRect(bar);
}

TBitmap* TOscillo::FHardCopy() {
  // An earlier copy not given back is replaced rather than leaked.
  FHardCopyBmp = std::make_unique<TBitmap>(Width(), Height());
  TRect all = Rect(0, 0, Width(), Height());
  FHardCopyBmp->Canvas()->CopyRect(all, Canvas(), all);
  // The control keeps ownership: the caller must not delete the bitmap, and the pointer is dead
  // after FClearBmp or another FHardCopy.
  return FHardCopyBmp.get();
}

// Frees the kept copy whatever pointer is passed; with no copy it does nothing.
void TOscillo::FClearBmp(TBitmap*) { FHardCopyBmp.reset(); }

}  // namespace korvan
