// TytGraph: published properties, their writers, the ring of samples, the parameter change
// and the recording.
#include "charts/ytgraph.h"

#include <algorithm>
#include <cmath>

#include "classlib/components/registry.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {
// The setters clamp to these limits before storing, so the code that divides by the time base, the
// scale parts or the samples per window does not meet a zero.
constexpr double kMinTimeBase = 1e-8;
constexpr double kMaxTimeBase = 1000;
constexpr int kMaxScalaPart = 20;
constexpr int kMinDispSamples = 10;
constexpr int kMaxDispSamples = 10000;
constexpr double kMinLogStart = 0.001;  // what a negative log bound becomes
constexpr double kLogPush = 1000;       // factor a crossed log bound is pushed by
// Where ResetView puts the two cross-hairs within the window and the value range: with a window of
// 10 s from 0 the marker lands at 3 s and the pointer at 6 s.
constexpr double kMarkerShare = 0.3;
constexpr double kPointerShare = 0.6;
constexpr double kSecondsPerDay = 86400;
constexpr TColor kDefaultChanCol[kytChannels] = {clRed, clBlue, clFuchsia, clGreen};
}  // namespace

void RegisterytGraph() { RegisterClasses<TytGraph>(); }

// Form files create the classes by their names.
[[maybe_unused]] const bool kytRegistered = (RegisterytGraph(), true);

// The default that ends an entry such as DispSamples repeats the member's initial value, here
// 1000, so a change to one belongs in both. The cross-hair positions have no default because
// ResetView derives them from the window. BufferFill goes through a setter that only shortens, so
// on an empty ring a published value has no effect.
KORVAN_PUBLISHED(TytGraph) {
  p.Enum("Align", &TytGraph::Align, &TytGraph::SetAlign, alNone);
  p.Enum("DrawMode", &TytGraph::DrawMode, &TytGraph::SetDrawMode, dmSimultan);
  p.ShortString("Caption", &TytGraph::Caption, &TytGraph::SetCaption, 32, "y/t Graph");
  p.Color("CaptBackCol", &TytGraph::CaptBackCol, &TytGraph::SetCaptBackCol, clBlack);
  p.Color("CaptionCol", &TytGraph::CaptionCol, &TytGraph::SetCaptionCol, clLime);
  p.Enum("DisplayTyp", &TytGraph::DisplayTyp, &TytGraph::SetDisplayTyp, ytDispType::complete);
  p.Enum("GraphMode", &TytGraph::GraphMode, &TytGraph::SetGraphMode, ytGraphMode::gmNone);
  p.Color("UnitColX", &TytGraph::UnitColX, &TytGraph::SetUnitColX, clBlack);
  p.Color("UnitColY", &TytGraph::UnitColY, &TytGraph::SetUnitColY, clBlack);
  p.ShortString("UnitNameY", &TytGraph::UnitNameY, &TytGraph::SetUnitNameY, 32, "Amp");
  p.String("Chan1Name", &TytGraph::Chan1Name, &TytGraph::SetChan1Name, "Chan 1");
  p.String("Chan2Name", &TytGraph::Chan2Name, &TytGraph::SetChan2Name, "Chan 2");
  p.String("Chan3Name", &TytGraph::Chan3Name, &TytGraph::SetChan3Name, "Chan 3");
  p.String("Chan4Name", &TytGraph::Chan4Name, &TytGraph::SetChan4Name, "Chan 4");
  p.Color("Chan1Col", &TytGraph::Chan1Col, &TytGraph::SetChan1Col, kDefaultChanCol[0]);
  p.Color("Chan2Col", &TytGraph::Chan2Col, &TytGraph::SetChan2Col, kDefaultChanCol[1]);
  p.Color("Chan3Col", &TytGraph::Chan3Col, &TytGraph::SetChan3Col, kDefaultChanCol[2]);
  p.Color("Chan4Col", &TytGraph::Chan4Col, &TytGraph::SetChan4Col, kDefaultChanCol[3]);
  p.Bool("Chan1Vis", &TytGraph::Chan1Vis, &TytGraph::SetChan1Vis, true);
  p.Bool("Chan2Vis", &TytGraph::Chan2Vis, &TytGraph::SetChan2Vis, true);
  p.Bool("Chan3Vis", &TytGraph::Chan3Vis, &TytGraph::SetChan3Vis, true);
  p.Bool("Chan4Vis", &TytGraph::Chan4Vis, &TytGraph::SetChan4Vis, true);
  p.Color("ColDisplay", &TytGraph::ColDisplay, &TytGraph::SetColDisplay, clWhite);
  p.Color("ColGrid", &TytGraph::ColGrid, &TytGraph::SetColGrid, clSilver);
  p.Color("ColZeroLine", &TytGraph::ColZeroLine, &TytGraph::SetColZeroLine, clBlack);
  p.Color("PointerCol", &TytGraph::PointerCol, &TytGraph::SetPointerCol, clRed);
  p.Color("MarkerCol", &TytGraph::MarkerCol, &TytGraph::SetMarkerCol, clPurple);
  p.Int("ScalaPartX", &TytGraph::ScalaPartX, &TytGraph::SetScalaPartX, 10);
  p.Int("ScalaPartY", &TytGraph::ScalaPartY, &TytGraph::SetScalaPartY, 10);
  p.Int("DispSamples", &TytGraph::DispSamples, &TytGraph::SetDispSamples, 1000);
  p.Float("TimeBase", &TytGraph::TimeBase, &TytGraph::SetTimeBase, 0.01);
  p.Bool("DateTime", &TytGraph::DateTime, &TytGraph::SetDateTime, false);
  p.Bool("NonLinearY", &TytGraph::NonLinearY, &TytGraph::SetNonLinearY, false);
  p.Float("LinStartY", &TytGraph::LinStartY, &TytGraph::SetLinStartY, 0.0);
  p.Float("LinEndY", &TytGraph::LinEndY, &TytGraph::SetLinEndY, 100.0);
  p.Float("LogStartY", &TytGraph::LogStartY, &TytGraph::SetLogStartY, 0.01);
  p.Float("LogEndY", &TytGraph::LogEndY, &TytGraph::SetLogEndY, 100.0);
  p.Bool("MeasEnable", &TytGraph::MeasEnable, &TytGraph::SetMeasEnable, false);
  p.Bool("MeasShow", &TytGraph::MeasShow, &TytGraph::SetMeasShow, true);
  p.Float("PointerPosX", &TytGraph::PointerPosX, &TytGraph::SetPointerPosX);
  p.Float("PointerPosY", &TytGraph::PointerPosY, &TytGraph::SetPointerPosY);
  p.Float("MarkerPosX", &TytGraph::MarkerPosX, &TytGraph::SetMarkerPosX);
  p.Float("MarkerPosY", &TytGraph::MarkerPosY, &TytGraph::SetMarkerPosY);
  p.Int("BufferLen", &TytGraph::BufferLen, &TytGraph::SetBufferLen, 4000);
  p.Int("BufferFill", &TytGraph::BufferFill, &TytGraph::SetBufferFill, 0);
  p.Bool("StartRec", &TytGraph::StartRec, &TytGraph::SetStartRec, false);
  p.Bool("StartPlay", &TytGraph::StartPlay, &TytGraph::SetStartPlay, false);
  p.Bool("ZoomEnable", &TytGraph::ZoomEnable, &TytGraph::SetZoomEnable, true);
  p.Bool("ZoomLight", &TytGraph::ZoomLight, &TytGraph::SetZoomLight, false);
  p.Enum("ZoomMode", &TytGraph::ZoomMode, &TytGraph::SetZoomMode, zmNormal);
  p.Bool("Joined", &TytGraph::Joined, &TytGraph::SetJoined, false);
  p.Event("onZoomSet", &TytGraph::onZoomSet);
  p.Event("onRefresh", &TytGraph::onRefresh);
  p.Event("OnParmChange", &TytGraph::OnParmChange);
}

// Builds a usable ring at once, because the sample methods index it and take remainders by its
// length without testing for an empty one. The time per column stays 0 until a parameter change
// after the first paint, and SetBuffer relies on that 0 to leave scrolling alone.
TytGraph::TytGraph(TComponent* AOwner) : TRahmen(AOwner) {
  SetBounds(Left(), Top(), 400, 200);
  FCaption = "y/t Graph";
  FUnitNameY = "Amp";
  for (int c = 0; c < kytChannels; ++c) {
    FChan[c].Name = "Chan " + std::to_string(c + 1);
    FChan[c].Col = kDefaultChanCol[c];
  }
  FGridCol = std::make_unique<TBitmap>(1, 1);
  MakeRing(FBufferLen);
}

TytGraph::~TytGraph() { ClipMouse(false); }

// Turns the public channel number 1..4 into an index 0..3. The per-channel getters and setters go
// through here, so a bad number throws before the array is touched.
int TytGraph::ChanIndex(int Ch) {
  if (Ch < 1 || Ch > kytChannels)
    throw ERangeError("Channel " + std::to_string(Ch) + " out of range 1.." +
                      std::to_string(kytChannels));
  return Ch - 1;
}

bool TytGraph::Designing() const { return ComponentState().Contains(csDesigning); }
bool TytGraph::Loading() const { return ComponentState().Contains(csLoading); }

// Complete has both the head and the strip, topScreen only the head, bottomScreen only the strip,
// and fullSize neither.
bool TytGraph::HasHead() const {
  return FDisplayTyp == ytDispType::complete || FDisplayTyp == ytDispType::topScreen;
}

bool TytGraph::HasStrip() const {
  return FDisplayTyp == ytDispType::complete || FDisplayTyp == ytDispType::bottomScreen;
}

// ---- property writers --------------------------------------------------------------------------

void TytGraph::SetCaption(const string32& Value) {
  FCaption = Value;
  DrawTextCapt();
}

void TytGraph::SetCaptBackCol(TColor Value) {
  if (Value == FCaptBackCol) return;
  FCaptBackCol = Value;
  DrawTextCapt();
}

void TytGraph::SetCaptionCol(TColor Value) {
  if (Value == FCaptionCol) return;
  FCaptionCol = Value;
  DrawTextCapt();
}

void TytGraph::SetChanName(int Ch, const std::string& Value) {
  std::string& name = FChan[ChanIndex(Ch)].Name;
  if (Value == name) return;
  name = Value;
  ShowPos();
}

void TytGraph::SetChanCol(int Ch, TColor Value) {
  TColor& col = FChan[ChanIndex(Ch)].Col;
  if (Value == col) return;
  col = Value;
  DispRefresh();
}

void TytGraph::SetChanVis(int Ch, bool Value) {
  bool& vis = FChan[ChanIndex(Ch)].Vis;
  if (Value == vis) return;
  vis = Value;
  DispRefresh();
}

void TytGraph::SetColDisplay(TColor Value) {
  if (Value == FColDisplay) return;
  FColDisplay = Value;
  DispRefresh();
}

void TytGraph::SetColGrid(TColor Value) {
  if (Value == FColGrid) return;
  FColGrid = Value;
  DispRefresh();
}

void TytGraph::SetColZeroLine(TColor Value) {
  if (Value == FColZeroLine) return;
  FColZeroLine = Value;
  DispRefresh();
}

void TytGraph::SetScalaPartX(int Value) {
  SetAndInvalidate(FScalaPartX, std::clamp(Value, 1, kMaxScalaPart));
}

void TytGraph::SetScalaPartY(int Value) {
  SetAndInvalidate(FScalaPartY, std::clamp(Value, 1, kMaxScalaPart));
}

void TytGraph::SetDispSamples(int Value) {
  SetAndInvalidate(FDispSamples, std::clamp(Value, kMinDispSamples, kMaxDispSamples));
}

// The window length is FDispSamples * FTimeBase, so a new time base needs the whole ParamChange,
// which also ends a zoom and moves the cross-hairs back to their start places.
void TytGraph::SetTimeBase(double Value) {
  // NaN has to go first: its comparisons are all false, so clamp would hand it through unchanged.
  if (std::isnan(Value)) return;
  Value = std::clamp(Value, kMinTimeBase, kMaxTimeBase);
  if (Value == FTimeBase) return;
  FTimeBase = Value;
  ParamChange();
}

void TytGraph::SetDateTime(bool Value) {
  if (Value == FDateTime) return;
  FDateTime = Value;
  ParamChange();
}

void TytGraph::SetNonLinearY(bool Value) {
  if (Value == FNonLinearY) return;
  FNonLinearY = Value;
  if (FPainted) ParamChange();
}

// Keeps the range from being empty by moving the other bound: with an end of 100, a start of 150
// sets the end to 151.
void TytGraph::SetLinStartY(double Value) {
  if (!std::isfinite(Value)) return;
  // While a form is loading, the bounds come in one at a time and the partner may still hold its
  // old value, so it is not pushed then.
  if (!Loading() && Value >= FLinEndY) FLinEndY = Value + 1;
  if (FNonLinearY) Value = NextNonLinear(Value);
  if (Value == FLinStartY) return;
  FLinStartY = Value;
  // A linear bound does not show on a log axis, so in that mode it is only stored, and ResetView
  // picks it up at the next parameter change.
  if (FPainted && !FNonLinearY) ParamChange();
}

void TytGraph::SetLinEndY(double Value) {
  if (!std::isfinite(Value)) return;
  if (!Loading() && Value <= FLinStartY) FLinStartY = Value - 1;
  if (FNonLinearY) Value = NextNonLinear(Value);
  if (Value == FLinEndY) return;
  FLinEndY = Value;
  if (FPainted && !FNonLinearY) ParamChange();
}

// Works like SetLinStartY, but pushes by a factor, since a log axis measures ratios: a start of
// 200 after NextNonLinear, against an end of 100, moves the end to 200000.
void TytGraph::SetLogStartY(double Value) {
  if (std::isnan(Value)) return;
  if (Value < 0) Value = kMinLogStart;
  Value = NextNonLinear(Value);
  if (!Loading() && Value >= FLogEndY) FLogEndY = Value * kLogPush;
  if (Value == FLogStartY) return;
  FLogStartY = Value;
  // Both logarithms are taken again because the push above may have moved the other bound as well.
  FLgStart = std::log10(FLogStartY);
  FLgEnd = std::log10(FLogEndY);
  if (FPainted && FNonLinearY) ParamChange();
}

void TytGraph::SetLogEndY(double Value) {
  if (std::isnan(Value)) return;
  if (Value < 0) Value = kMinLogStart;
  Value = NextNonLinear(Value);
  if (!Loading() && Value <= FLogStartY) FLogStartY = Value / kLogPush;
  if (Value == FLogEndY) return;
  FLogEndY = Value;
  FLgStart = std::log10(FLogStartY);
  FLgEnd = std::log10(FLogEndY);
  if (FPainted && FNonLinearY) ParamChange();
}

void TytGraph::SetBufferLen(int Value) {
  // A ring needs two places: the newest sample and the one written next.
  Value = std::clamp(Value, kytMinBuffer, kytMaxBuffer);
  // A new length discards the stored samples, so the fill goes back to 0 with it. Setting the
  // present length keeps them and only refreshes the display.
  if (Value != FBufferLen) {
    MakeRing(Value);
    FBufferFill = 0;
  }
  DispRefresh();
}

// The fill counts from the oldest sample, so shortening drops the newest ones: going from 500 to
// 200 keeps the 200 oldest, and the next SetBuffer writes straight after them.
void TytGraph::SetBufferFill(int Value) {
  if (Value < 0 || Value >= FBufferFill) return;
  FBufferFill = Value;
  ParamChange();
}

// ---- the ring ----------------------------------------------------------------------------------

void TytGraph::MakeRing(int Len) {
  FBufferLen = Len;
  FRing.assign(static_cast<std::size_t>(Len), TSample{});
  // Rounded up so that a partial last block has a summary too: 4000 places give 63 blocks, the
  // last one holding 32.
  FBlocks.assign(static_cast<std::size_t>((Len + kBlock - 1) / kBlock), TBlock{});
  FExtents.assign(static_cast<std::size_t>(Len), TExtent{});
  FOldest = FCurrent = 0;
}

// Keeps the block summaries in step with the ring, and must run after the sample is stored because
// it reads it from there. Written doubles as the next place expected in the block. After a fill
// cut to 200 in an unwrapped ring, the next sample goes to place 8 of block 3; if that block was
// whole, its Written is 64, so the summary is dropped.
void TytGraph::NoteWritten(int Node) {
  const int blk = Node / kBlock;
  TBlock& b = FBlocks[blk];
  const TSample& s = FRing[Node];
  int at = Node % kBlock;
  // The first place starts the block afresh, so extremes from the ring's previous round do not
  // linger. It is also the only way back from a Written of -1.
  if (at == 0) {
    b.Lo = b.Hi = s;
    b.FirstNan = kBlock;
    b.LastNan = -1;
    b.Written = 0;
  } else if (at != b.Written) {
    b.Written = -1;  // written out of order: the block is read sample by sample
    return;
  }
  bool nan = false;
  for (int c = 0; c < kytChannels; ++c) {
    float v = s.V[c];
    // Only NaN differs from itself. It has to be noted apart, because min and max ignore a later
    // NaN, yet keep one that came first.
    nan |= v != v;
    b.Lo.V[c] = std::min(b.Lo.V[c], v);
    b.Hi.V[c] = std::max(b.Hi.V[c], v);
  }
  if (nan) {
    b.FirstNan = std::min(b.FirstNan, at);
    b.LastNan = at;
  }
  FExtents[Node].PreLo = b.Lo;
  FExtents[Node].PreHi = b.Hi;
  // The last block may be shorter than kBlock, so it is whole at its own size.
  if (++b.Written < BlockSize(blk)) return;
  // The block is whole: its extremes from each place to its end, once.
  TSample lo = s, hi = s;
  // Walks back from the last place, so each step widens the running extremes by one sample. This
  // costs one pass per filled block, not one per sample.
  for (int i = Node; i >= blk * kBlock; --i) {
    for (int c = 0; c < kytChannels; ++c) {
      lo.V[c] = std::min(lo.V[c], FRing[i].V[c]);
      hi.V[c] = std::max(hi.V[c], FRing[i].V[c]);
    }
    FExtents[i].SufLo = lo;
    FExtents[i].SufHi = hi;
  }
}

// Takes the time's distance from FDataStart as a fraction of the ring's whole span. With 4000
// places of 0.01 s the span is 40 s, so 10 s after the start gives 0.25 and the place 1000 after
// the oldest.
int TytGraph::NodeAt(double t) const {
  double span = FBufferLen * FTimeBase;
  double f = Frac((t - FDataStart) / span);
  // Rounding a NaN or an infinity to an integer has no usable result, so the oldest place stands
  // in.
  if (!std::isfinite(f)) return FOldest;
  long long k = (FOldest + Round(FBufferLen * f)) % FBufferLen;
  // The remainder keeps the sign of a negative sum, which a time before FDataStart can give, so
  // one ring length brings it back into range.
  return static_cast<int>(k < 0 ? k + FBufferLen : k);
}

bool TytGraph::GetBuffer(int n, Single& Ch1, Single& Ch2, Single& Ch3, Single& Ch4) const {
  if (n < 0 || n >= FBufferLen) return false;
  // Counts on past the end of the array: with 4000 places and the oldest at 3998, n = 5 reads
  // place 3.
  const TSample& s = FRing[(FOldest + n) % FBufferLen];
  Ch1 = s.V[0];
  Ch2 = s.V[1];
  Ch3 = s.V[2];
  Ch4 = s.V[3];
  return true;
}

bool TytGraph::ChangeBuffer(int n, Single Ch1, Single Ch2, Single Ch3, Single Ch4) {
  if (n < 0 || n >= FBufferLen) return false;
  int node = (FOldest + n) % FBufferLen;
  FRing[node] = TSample{{Ch1, Ch2, Ch3, Ch4}};
  // The stored extremes may come from the value just replaced and cannot be narrowed without a
  // rescan, so the block's summary is void until the ring writes it again from its first place.
  FBlocks[node / kBlock].Written = -1;
  return true;
}

// Stores the sample, moves the window on by the columns that have become due, draws, and only then
// advances the ring. FResidue holds the sample time not yet turned into columns. With 0.01 s per
// sample and 0.02 s per column, a column falls due about every second sample; at 0.002 s per
// column, about five fall due per sample.
void TytGraph::SetBuffer(Single Ch1, Single Ch2, Single Ch3, Single Ch4) {
  // The sample always goes after the newest one, wherever a redraw or replay left the
  // reading place, so that nothing stored is overwritten.
  int node = (FOldest + FBufferFill) % FBufferLen;
  FRing[node] = TSample{{Ch1, Ch2, Ch3, Ch4}};
  NoteWritten(node);
  FCurrent = node;
  // The test for a positive column time also keeps the loop below from running forever, as
  // subtracting 0 would never shrink the residue.
  if (FTimePerCol > 0 && FResidue > FTimePerCol) {
    // With fewer samples than columns in the window a sample spans several columns; the
    // drawing time keeps pace with the samples' time.
    while (FResidue > FTimePerCol) {
      FResidue -= FTimePerCol;
      FDrawTime += FTimePerCol;
      if (FGraphMode != ytGraphMode::gmNone) ScrollForw();
    }
    // Without scrolling the window stands still, so samples past its right edge are stored but not
    // drawn.
    if (FGraphMode != ytGraphMode::gmNone || FDrawTime <= FT1) DrawNewest(node);
    FSampleCount = 0;
  } else {
    ++FSampleCount;
    DrawNewest(node);
  }
  FResidue += FTimeBase;
  FCurrent = NextNode(node);
  // The place after the newest stays free, so a full ring holds one sample less than its length:
  // with 4 places the fill stops at 3. From then on each sample gives up the oldest one and moves
  // the data start on by one time base.
  if (FCurrent == FOldest) {
    FOldest = NextNode(FOldest);
    FDataStart += FTimeBase;
  } else {
    ++FBufferFill;
  }
  // The drawing time moves in whole columns, so the data end does too.
  FDataEnd = FDrawTime;
}

// Must run before SetBuffer raises the fill, since a fill of 0 is how it recognises the first
// sample.
void TytGraph::DrawNewest(int Node) {
  // The first sample of a recording has no stored predecessor to join.
  DrawSegment(Node, FDrawTime, FBufferFill > 0);
  Update();
}

// ---- parameter change and recording ------------------------------------------------------------

void TytGraph::ViewLinRange() {
  FTop = FLinEndY;
  FBottom = FLinStartY;
  FSpan = FLinEndY - FLinStartY;
}

// Derives the window, value range, zoom window, grid step and cross-hairs from the properties. The
// order matters: FD and FT0 feed the values after them, and ViewLinRange sets the FSpan used for
// the cross-hairs. Stored samples stay, but their start time becomes the window's start.
void TytGraph::ResetView() {
  FZoomMode = zmNormal;
  FD = FDispSamples * FTimeBase;
  // Time() is a fraction of a day, so noon, 0.5, becomes 43200 s.
  FT0 = FDateTime ? Time() * kSecondsPerDay : 0;
  FRecDate = Date();
  FDataStart = FT0;
  FDrawTime = FT0;
  FT1 = FT0 + FD;
  ViewLinRange();
  FLgStart = std::log10(FLogStartY);
  FLgEnd = std::log10(FLogEndY);
  FZoomT0 = FT0;
  FZoomT1 = FT1;
  FZoomTop = FLinEndY;
  FZoomBottom = FLinStartY;
  FGridStep = FD / FScalaPartX;
  TRect band = GetDispRect();
  FBand.X0 = band.Left + 1;
  FBand.Y0 = band.Top + 1;
  FBand.X1 = band.Right - 1;
  FBand.Y1 = band.Bottom - 1;
  FMarkerPosX = FT0 + kMarkerShare * FD;
  FPointerPosX = FT0 + kPointerShare * FD;
  if (FNonLinearY) {
    FMarkerPosY = FLogStartY + kMarkerShare * (FLogEndY - FLogStartY);
    FPointerPosY = FLogStartY + kPointerShare * (FLogEndY - FLogStartY);
  } else {
    FMarkerPosY = FLinStartY + kMarkerShare * FSpan;
    FPointerPosY = FLinStartY + kPointerShare * FSpan;
  }
  if (FPainted) {
    FTimePerCol = FW > 0 ? FD / FW : 0;
    // The data now start at the window's left edge, so reading has to begin at the oldest sample.
    if (!Designing()) FCurrent = FOldest;
  }
}

void TytGraph::RaiseParmChange() {
  if (OnParmChange) OnParmChange(this);
}

// The window is recalculated before the repaint that shows it, and the event comes last, so a
// handler sees the finished state. The residue is cleared because it was measured against the old
// column time.
void TytGraph::ParamChange() {
  ResetView();
  if (FPainted) Repaint();
  FResidue = 0;
  RaiseParmChange();
}

// Starting empties the ring and begins a new window; stopping settles the view on what was
// recorded. Calls that do not change the state are ignored, so a second start does not wipe a
// running recording.
void TytGraph::SetStartRec(bool Value) {
  if (Designing() || !FPainted || Value == FStartRec) return;
  FStartRec = Value;
  if (Value) {
    FSampleCount = 0;
    // The measuring state has to be saved before it is switched off, so that stopping can restore
    // it.
    FMeasKept = FMeasEnable;
    SetMeasEnable(false);
    // Only the count is cleared: FOldest stays, and the first new sample is written there.
    FBufferFill = 0;
    FDataEnd = 0;
    ParamChange();
    FRecDate = Date();
    // How far the right edge lies into a grid step, as a fraction: an edge at 10.5 s with steps of
    // 1 s gives 0.5.
    FPhase = Frac(FT1 / FGridStep);
    return;
  }
  if (FGraphMode == ytGraphMode::gmNone) {
    // The fixed window may have been outrun, so it is moved to end at the last data: an end of 25
    // s and a length of 10 s show 15 to 25 s.
    FT1 = FDataEnd;
    FT0 = FT1 - FD;
    Repaint();
  }
  FDataEnd -= FTimeBase;
  // Comes after the shift above, so that the start it saves is the one now on screen.
  SaveNormalStart();
  DrawScala();
  SetMeasEnable(FMeasKept);
  DrawSize();
}

TBitmap* TytGraph::FHardCopy() {
  // An earlier copy not given back is replaced rather than leaked.
  FHardBmp = std::make_unique<TBitmap>(Width(), Height());
  TRect all = Rect(0, 0, Width(), Height());
  FHardBmp->Canvas()->CopyRect(all, Canvas(), all);
  // The control still owns the bitmap, so the caller must not delete it.
  return FHardBmp.get();
}

// The argument is not looked at: whichever copy is held is freed, and with none held nothing
// happens.
void TytGraph::FClearBmp(TBitmap*) { FHardBmp.reset(); }

}  // namespace korvan
