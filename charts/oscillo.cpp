// TOscillo: published properties, their writers, the sample buffers and the recording.
#include "charts/oscillo.h"

#include <algorithm>
#include <cmath>

#include "classlib/components/registry.h"

namespace korvan {

namespace {
// Holds the settings and sample memory of a four-channel oscilloscope display and decides what a
// change has to redraw. A writer typically brings the value into range, leaves if nothing changed,
// stores it and asks for a repaint. SetRecStart opens a recording: it empties the buffer and fixes
// the time base and gains in FRecTimeBase and FRecGain. SetBuffer then appends one sample per
// channel until FBufferFill reaches FBufferLen, which ends the recording and fires onBuffFull.
// While samples are held, new time base and gain settings wait for the next recording, so the
// samples keep the scale they were taken at.
constexpr double kMinTimeBase = 1e-8;
constexpr double kMaxTimeBase = 100;
constexpr int kMaxScalaPart = 20;
constexpr int kMinSamplesXdiv = 10;
constexpr int kMaxSamplesXdiv = 1000;
// A span of 0 would divide the vertical mapping by zero.
constexpr double kMinNormYsize = 1;
constexpr double kMaxNormYsize = 10000;
constexpr TColor kDefaultChanCol[kOscChannels] = {clYellow, clAqua, clWhite, clLime};
}  // namespace

// Form files create the class by its name.
[[maybe_unused]] const bool kOscilloRegistered = (RegisterClass<TOscillo>(), true);

// The last argument of a value entry is its default. The channel colours come from the table the
// constructor also uses, but the caption text is written out in both places and has to be changed
// in both.
KORVAN_PUBLISHED(TOscillo) {
  p.Enum("Align", &TOscillo::Align, &TOscillo::SetAlign, alNone);
  p.Enum("DrawMode", &TOscillo::DrawMode, &TOscillo::SetDrawMode, dmSimultan);
  p.ShortString("Caption", &TOscillo::Caption, &TOscillo::SetCaption, kCaptionMaxLength,
                "Oscilloscop");
  p.Enum("DisplayTyp", &TOscillo::DisplayTyp, &TOscillo::SetDisplayTyp, osDispType::complete);
  p.Color("ColCapt", &TOscillo::ColCapt, &TOscillo::SetColCapt, clBlack);
  p.Color("ColTxtCapt", &TOscillo::ColTxtCapt, &TOscillo::SetColTxtCapt, clLime);
  p.Color("ColDisplay", &TOscillo::ColDisplay, &TOscillo::SetColDisplay, clGreen);
  p.Color("ColRaster", &TOscillo::ColRaster, &TOscillo::SetColRaster, clSilver);
  p.Color("ColPointer", &TOscillo::ColPointer, &TOscillo::SetColPointer, clYellow);
  p.Color("ColMarker", &TOscillo::ColMarker, &TOscillo::SetColMarker, clRed);
  p.Color("Chan1Col", &TOscillo::Chan1Col, &TOscillo::SetChan1Col, kDefaultChanCol[0]);
  p.Color("Chan2Col", &TOscillo::Chan2Col, &TOscillo::SetChan2Col, kDefaultChanCol[1]);
  p.Color("Chan3Col", &TOscillo::Chan3Col, &TOscillo::SetChan3Col, kDefaultChanCol[2]);
  p.Color("Chan4Col", &TOscillo::Chan4Col, &TOscillo::SetChan4Col, kDefaultChanCol[3]);
  p.Bool("Chan1Off", &TOscillo::Chan1Off, &TOscillo::SetChan1Off, false);
  p.Bool("Chan2Off", &TOscillo::Chan2Off, &TOscillo::SetChan2Off, false);
  p.Bool("Chan3Off", &TOscillo::Chan3Off, &TOscillo::SetChan3Off, false);
  p.Bool("Chan4Off", &TOscillo::Chan4Off, &TOscillo::SetChan4Off, false);
  p.Bool("Chan1Inv", &TOscillo::Chan1Inv, &TOscillo::SetChan1Inv, false);
  p.Bool("Chan2Inv", &TOscillo::Chan2Inv, &TOscillo::SetChan2Inv, false);
  p.Bool("Chan3Inv", &TOscillo::Chan3Inv, &TOscillo::SetChan3Inv, false);
  p.Bool("Chan4Inv", &TOscillo::Chan4Inv, &TOscillo::SetChan4Inv, false);
  p.Bool("Chan1Lock", &TOscillo::Chan1Lock, &TOscillo::SetChan1Lock, false);
  p.Bool("Chan2Lock", &TOscillo::Chan2Lock, &TOscillo::SetChan2Lock, false);
  p.Bool("Chan3Lock", &TOscillo::Chan3Lock, &TOscillo::SetChan3Lock, false);
  p.Bool("Chan4Lock", &TOscillo::Chan4Lock, &TOscillo::SetChan4Lock, false);
  p.Enum("Chan1Mode", &TOscillo::Chan1Mode, &TOscillo::SetChan1Mode, DC);
  p.Enum("Chan2Mode", &TOscillo::Chan2Mode, &TOscillo::SetChan2Mode, DC);
  p.Enum("Chan3Mode", &TOscillo::Chan3Mode, &TOscillo::SetChan3Mode, DC);
  p.Enum("Chan4Mode", &TOscillo::Chan4Mode, &TOscillo::SetChan4Mode, DC);
  p.Float("Chan1Gain", &TOscillo::Chan1Gain, &TOscillo::SetChan1Gain, 0.001);
  p.Float("Chan2Gain", &TOscillo::Chan2Gain, &TOscillo::SetChan2Gain, 0.001);
  p.Float("Chan3Gain", &TOscillo::Chan3Gain, &TOscillo::SetChan3Gain, 0.001);
  p.Float("Chan4Gain", &TOscillo::Chan4Gain, &TOscillo::SetChan4Gain, 0.001);
  p.Float("Chan1Offs", &TOscillo::Chan1Offs, &TOscillo::SetChan1Offs, 0.0);
  p.Float("Chan2Offs", &TOscillo::Chan2Offs, &TOscillo::SetChan2Offs, 0.0);
  p.Float("Chan3Offs", &TOscillo::Chan3Offs, &TOscillo::SetChan3Offs, 0.0);
  p.Float("Chan4Offs", &TOscillo::Chan4Offs, &TOscillo::SetChan4Offs, 0.0);
  p.Float("TimeBase", &TOscillo::TimeBase, &TOscillo::SetTimeBase, 0.001);
  p.Float("TimeStart", &TOscillo::TimeStart, &TOscillo::SetTimeStart, 0.0);
  p.Float("TimeEnd", &TOscillo::TimeEnd, &TOscillo::SetTimeEnd, 0.01);
  p.Int("ScalaPartX", &TOscillo::ScalaPartX, &TOscillo::SetScalaPartX, 10);
  p.Int("ScalaPartY", &TOscillo::ScalaPartY, &TOscillo::SetScalaPartY, 10);
  p.Int("SamplesXdiv", &TOscillo::SamplesXdiv, &TOscillo::SetSamplesXdiv, 100);
  p.Float("NormYsize", &TOscillo::NormYsize, &TOscillo::SetNormYsize, 4095.0);
  p.Int("BufferLen", &TOscillo::BufferLen, &TOscillo::SetBufferLen, 2000);
  p.Int("BufferFill", &TOscillo::BufferFill, &TOscillo::SetBufferFill, 0);
  p.Bool("MeasEnable", &TOscillo::MeasEnable, &TOscillo::SetMeasEnable, false);
  p.Int("MeasChan", &TOscillo::MeasChan, &TOscillo::SetMeasChan, 1);
  p.Float("PointerPosX", &TOscillo::PointerPosX, &TOscillo::SetPointerPosX, 0.0);
  p.Float("PointerPosY", &TOscillo::PointerPosY, &TOscillo::SetPointerPosY, 0.0);
  p.Float("MarkerPosX", &TOscillo::MarkerPosX, &TOscillo::SetMarkerPosX, 0.0);
  p.Float("MarkerPosY", &TOscillo::MarkerPosY, &TOscillo::SetMarkerPosY, 0.0);
  p.Float("ChanAddMode", &TOscillo::ChanAddMode, &TOscillo::SetChanAddMode, 1.0);
  p.Int("ChanAddA", &TOscillo::ChanAddA, &TOscillo::SetChanAddA, 0);
  p.Int("ChanAddB", &TOscillo::ChanAddB, &TOscillo::SetChanAddB, 0);
  p.Bool("ZoomEnable", &TOscillo::ZoomEnable, &TOscillo::SetZoomEnable, true);
  p.Bool("ZoomFull", &TOscillo::ZoomFull, &TOscillo::SetZoomFull, true);
  p.Bool("ZoomLight", &TOscillo::ZoomLight, &TOscillo::SetZoomLight, false);
  p.Bool("RecStart", &TOscillo::RecStart, &TOscillo::SetRecStart, false);
  p.Bool("Joined", &TOscillo::Joined, &TOscillo::SetJoined, false);
  p.Enum("GraphMode", &TOscillo::GraphMode, &TOscillo::SetGraphMode, osGraphMode::gmDraw);
  p.Event("onZoomSet", &TOscillo::onZoomSet);
  p.Event("onRefresh", &TOscillo::onRefresh);
  p.Event("onBuffFull", &TOscillo::onBuffFull);
  p.Event("onRecStart", &TOscillo::onRecStart);
}

TOscillo::TOscillo(TComponent* AOwner) : TRahmen(AOwner) {
  SetBounds(Left(), Top(), 270, 280);
  FCaption = "Oscilloscop";
  for (int c = 0; c < kOscChannels; ++c) FChan[c].Col = kDefaultChanCol[c];
  // SetBuffer, ChangeBuffer and GetBuffer check an index against FBufferLen alone, so the buffers
  // must have that length before the first sample arrives.
  AllocBuffers(FBufferLen);
}

TOscillo::~TOscillo() {
  // Destroyed with a button down: the cursor is not left confined to where the display was.
  if (FCursorHeld) ClipMouse(false);
}

// Sets every channel to Len zeros, which drops the samples held. FBufferLen and FBufferFill are
// left to the caller, who must keep them in step with the new size.
void TOscillo::AllocBuffers(int Len) {
  for (auto& b : FBuf) b.assign(static_cast<std::size_t>(Len), 0.0f);
}

bool TOscillo::HasHead() const {
  return FDisplayTyp == osDispType::complete || FDisplayTyp == osDispType::topScreen;
}

bool TOscillo::HasStrip() const {
  return FDisplayTyp == osDispType::complete || FDisplayTyp == osDispType::bottomScreen;
}

// The time the whole buffer covers, however much of it is filled. 2000 samples at 100 per division
// and 0.001 per division make 20 divisions, or 0.02. The time base is the recorded one, as
// FTimeBase may already hold a setting for the next recording.
double TOscillo::RecordedLength() const { return FBufferLen * FRecTimeBase / FSamplesXdiv; }

void TOscillo::SetVerticalFull() {
  FTop = FNormYsize;
  // The span is negative because it runs downwards from the top: with a norm of 4095 it is -8190,
  // which puts the bottom at 4095 - 8190 = -4095 and zero in the middle.
  FSpan = -2 * FNormYsize;
}

// Shows the first screenful from time 0: 10 divisions at 0.001 give a window of 0 to 0.01.
// FRecTimeBase must be set before the call, since the end is computed from it. Nothing is redrawn
// here; callers follow with DispRefresh.
void TOscillo::SetFullView() {
  FZoomFull = true;
  FTimeStart = 0;
  FTimeEnd = FScalaPartX * FRecTimeBase;
  SetVerticalFull();
}

// ---- property writers ------------------------------------------------------------------------

void TOscillo::SetCaption(const string32& Value) {
  FCaption = Value;
  DrawTextCapt();
}

void TOscillo::SetDisplayTyp(osDispType Value) { SetAndInvalidate(FDisplayTyp, Value); }

void TOscillo::SetColCapt(TColor Value) {
  if (Value == FColCapt) return;
  FColCapt = Value;
  DrawTextCapt();
}

void TOscillo::SetColTxtCapt(TColor Value) {
  if (Value == FColTxtCapt) return;
  FColTxtCapt = Value;
  DrawTextCapt();
}

void TOscillo::SetColDisplay(TColor Value) {
  if (Value == FColDisplay) return;
  FColDisplay = Value;
  DispRefresh();
}

void TOscillo::SetColRaster(TColor Value) {
  if (Value == FColRaster) return;
  FColRaster = Value;
  DispRefresh();
}

void TOscillo::SetChanCol(int Ch, TColor Value) {
  TChannel& ch = FChan[ChanIndex(Ch)];
  if (Value == ch.Col) return;
  ch.Col = Value;
  DispRefresh();
}

void TOscillo::SetChanOff(int Ch, bool Value) {
  TChannel& ch = FChan[ChanIndex(Ch)];
  if (Value == ch.Off) return;
  ch.Off = Value;
  DispRefresh();
}

void TOscillo::SetChanInv(int Ch, bool Value) {
  const int c = ChanIndex(Ch);
  TChannel& ch = FChan[c];
  if (Value == ch.Inv) return;
  ch.Inv = Value;
  // The sign is kept as a factor beside the flag, so the two must change together. The stored
  // samples are not touched.
  FFactor[c] = Value ? -1.0 : 1.0;
  // A channel that is switched off has no trace to turn over, so the display is left alone.
  if (!ch.Off) DispRefresh();
}

void TOscillo::SetChanGain(int Ch, double Value) {
  const int c = ChanIndex(Ch);
  if (Value == FChan[c].Gain) return;
  FChan[c].Gain = Value;
  // With samples in the buffer the new gain is only noted, and FRecGain goes on describing those
  // samples until SetRecStart copies the gains again. With an empty buffer it takes effect at once
  // and the position readout is refreshed.
  if (FBufferFill <= 0) {
    FRecGain[c] = Value;
    ShowPos();
  }
}

void TOscillo::SetChanOffs(int Ch, double Value) {
  TChannel& ch = FChan[ChanIndex(Ch)];
  // Limiting comes before the comparison, so a value beyond the limit causes no redraw when the
  // offset already stands there. A norm of 4095 allows -8190 to 8190.
  Value = std::clamp(Value, -2 * FNormYsize, 2 * FNormYsize);
  if (Value == ch.Offs) return;
  ch.Offs = Value;
  if (!ch.Off) DispRefresh();
}

void TOscillo::SetTimeBase(double Value) {
  Value = std::clamp(Value, kMinTimeBase, kMaxTimeBase);
  if (Value == FTimeBase) return;
  FTimeBase = Value;
  // Held samples were taken at FRecTimeBase, and rescaling them would falsify their times. The new
  // setting then waits in FTimeBase for the next recording, and the window stays as it is.
  if (FBufferFill > 0) return;
  FRecTimeBase = Value;
  SetFullView();
  DispRefresh();
}

void TOscillo::SetTimeStart(double Value) {
  // The window is shifted, not resized: its width is taken first and both ends move together. With
  // a width of 0.01 and a recording of 0.02, a start of 0.015 is held at 0.01, so the end lands on
  // 0.02.
  double d = FTimeEnd - FTimeStart;
  // A window wider than the recording has no room to move: it stays at 0.
  Value = std::max(0.0, std::min(Value, RecordedLength() - d));
  if (Value == FTimeStart) return;
  FTimeStart = Value;
  FTimeEnd = Value + d;
  DispRefresh();
}

void TOscillo::SetTimeEnd(double Value) {
  // The full view sets its own end, so a value written while it is on is ignored.
  if (FZoomFull) return;
  double d = FTimeEnd - FTimeStart;
  // The end cannot come before the window's own width, which keeps the start from going below 0
  // when the window fits in the recording: with a width of 0.01, an end of 0.005 becomes 0.01 and
  // the start 0.
  Value = std::min(std::max(Value, d), RecordedLength());
  if (Value == FTimeEnd) return;
  FTimeEnd = Value;
  FTimeStart = Value - d;
  DispRefresh();
}

void TOscillo::SetScalaPartX(int Value) {
  Value = std::clamp(Value, 1, kMaxScalaPart);
  if (Value == FScalaPartX) return;
  FScalaPartX = Value;
  Invalidate();
}

void TOscillo::SetScalaPartY(int Value) {
  Value = std::clamp(Value, 1, kMaxScalaPart);
  if (Value == FScalaPartY) return;
  FScalaPartY = Value;
  Invalidate();
}

void TOscillo::SetSamplesXdiv(int Value) {
  // The lower bound also keeps this away from 0, which RecordedLength divides by.
  Value = std::clamp(Value, kMinSamplesXdiv, kMaxSamplesXdiv);
  if (Value == FSamplesXdiv) return;
  FSamplesXdiv = Value;
  Invalidate();
}

void TOscillo::SetNormYsize(double Value) {
  Value = std::clamp(Value, kMinNormYsize, kMaxNormYsize);
  if (Value == FNormYsize) return;
  FNormYsize = Value;
  Invalidate();
}

void TOscillo::SetBufferLen(int Value) {
  // The lower bound could pass the upper one (1000 samples x 20 divisions).
  int low = std::min(FSamplesXdiv * FScalaPartX, kOscMaxBuffer);
  Value = std::clamp(Value, low, kOscMaxBuffer);
  if (Value != FBufferLen) {
    FBufferLen = Value;
    AllocBuffers(Value);
  }
  // Runs for an unchanged length too, so writing the property empties the buffer in any case. The
  // old values then stay in memory until they are overwritten.
  FBufferFill = 0;
  DispRefresh();
}

void TOscillo::SetMeasChan(int Value) {
  // Channels count from 1 here. A number out of range selects channel 1, not the nearest valid
  // one: 7 gives 1, not 4.
  if (Value < 1 || Value > kOscChannels) Value = 1;
  if (Value == FMeasChan) return;
  FMeasChan = Value;
  ShowPos();
}

void TOscillo::SetChanAddMode(double Value) {
  if (Value == FChanAddMode) return;
  FChanAddMode = Value;
  // With FChanAddA at 0 the mode is stored without a redraw.
  if (FChanAddA != 0) DispRefresh();
}

void TOscillo::SetJoined(bool Value) {
  if (Value == FJoined) return;
  FJoined = Value;
  DispRefresh();
}

void TOscillo::SetRecStart(bool Value) {
  // Before the first paint a start is ignored, not postponed, so the caller has to write it again
  // later.
  if (!FPainted || Value == FRecStart) return;
  FRecStart = Value;
  if (!Value) {
    Unclip();
    // The recording's refresh wiped the cross-hairs; they come back as when the buffer fills.
    if (FGraphMode == osGraphMode::gmNone) DispRefresh();
    else RedrawOverlays();
    return;
  }
  // The order matters: the buffer is emptied and the recorded time base and gains are fixed first,
  // because SetFullView computes the window from FRecTimeBase and the refresh should show the new
  // scale with no old trace.
  FBufferFill = 0;
  FRecTimeBase = FTimeBase;
  for (int c = 0; c < kOscChannels; ++c) FRecGain[c] = FChan[c].Gain;
  ShowPos();
  SetFullView();
  DispRefresh();
  if (onRecStart) onRecStart(this);
  ClipToDisplay();
}

// ---- samples -----------------------------------------------------------------------------------

void TOscillo::SetBuffer(Single Ch1, Single Ch2, Single Ch3, Single Ch4) {
  // Samples that arrive after the buffer is full are dropped, so onBuffFull fires once per filling
  // and not on each further call.
  if (FBufferFill >= FBufferLen) return;
  const Single v[kOscChannels] = {Ch1, Ch2, Ch3, Ch4};
  int i = FBufferFill;
  // A locked channel keeps the sample it already has at this index while the others advance, so an
  // earlier trace can stand beside a new one. GND mode records 0 in place of the input.
  for (int c = 0; c < kOscChannels; ++c)
    if (!FChan[c].Lock) FBuf[c][i] = FChan[c].Mode == GND ? 0.0f : v[c];
  // Draws just the newest piece of the trace, and only if its index lies in FFirst to FLast. Index
  // 0 is left out, having no earlier sample to join to. In gmNone nothing is drawn until the
  // buffer is full.
  if (i > 0 && i >= FFirst && i <= FLast && FGraphMode != osGraphMode::gmNone) DrawSignals(i, 1);
  FBufferFill = i + 1;
  if (FBufferFill < FBufferLen) return;
  if (FRecStart) {
    // The flag is cleared directly; SetRecStart(false) would redraw as well, and the steps for a
    // full buffer follow here.
    FRecStart = false;
    Unclip();
    RedrawOverlays();
  }
  if (FGraphMode == osGraphMode::gmNone) DispRefresh();
  // Comes last, so the handler finds a full buffer and the recording already ended.
  if (onBuffFull) onBuffFull(this);
}

// Overwrites one sample in all four channels exactly as given: Lock and GND are not consulted,
// unlike in SetBuffer. Nothing is redrawn, so a caller can change many samples and refresh once
// afterwards.
bool TOscillo::ChangeBuffer(int Index, Single Ch1, Single Ch2, Single Ch3, Single Ch4) {
  if (Index < 0 || Index >= FBufferLen) return false;
  FBuf[0][Index] = Ch1;
  FBuf[1][Index] = Ch2;
  FBuf[2][Index] = Ch3;
  FBuf[3][Index] = Ch4;
  if (FBufferFill < Index) FBufferFill = Index;
  return true;
}

bool TOscillo::GetBuffer(int Index, Single& Ch1, Single& Ch2, Single& Ch3, Single& Ch4) const {
  // The limit is the buffer's length, not its fill, so an index past the last recorded sample
  // succeeds and returns a zero or a value left from earlier. On false the four outputs are
  // unchanged.
  if (Index < 0 || Index >= FBufferLen) return false;
  Ch1 = FBuf[0][Index];
  Ch2 = FBuf[1][Index];
  Ch3 = FBuf[2][Index];
  Ch4 = FBuf[3][Index];
  return true;
}

// Stores both operands before the single refresh, so no picture is drawn with a new A and an old
// B.
void TOscillo::ChanAdd(int A, int B) {
  FChanAddA = A;
  FChanAddB = B;
  DispRefresh();
}

void TOscillo::StyleChanged(TObject*) { Invalidate(); }

}  // namespace korvan
