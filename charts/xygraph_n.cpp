// TxyChan and TxyGraphN: channels with axes of their own, the shown channel, selector buttons,
// readout bitmaps and the mouse of the sixteen-channel recorder.
#include <algorithm>
#include <cstdlib>

#include "charts/dispbase.h"
#include "charts/xygraph.h"
#include "charts/xygraph_p.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {
// Both margins are clamped to these limits. The right one also sets the width of the readouts, and
// the selector buttons start in the strip beside the display.
constexpr int kMinSpace = 30;
constexpr int kMaxSpace = 100;
// This caps the button height when there are few channels; with many, Paint works out a smaller
// one from the display height.
constexpr int kMaxButtonHeight = 17;
constexpr int kReadoutCorner = 3;
constexpr int kReadoutFontSize = 8;

}  // namespace

// ---- TxyChan ----------------------------------------------------------------------------------

KORVAN_PUBLISHED(TxyChan) {
  // ChanName and ChanCol carry no default because the constructor derives both from the channel
  // index, so no single value fits every channel.
  p.String("ChanName", &TxyChan::ChanName, &TxyChan::SetChanName, std::nullopt);
  p.Int("ChanFill", &TxyChan::ChanFill, &TxyChan::SetChanFill, 0);
  p.Color("ChanCol", &TxyChan::ChanCol, &TxyChan::SetChanCol, std::nullopt);
  p.Color("ZeroLineCol", &TxyChan::ZeroLineCol, &TxyChan::SetZeroLineCol, clBlack);
  p.Enum("ZeroLineStyl", &TxyChan::ZeroLineStyl, &TxyChan::SetZeroLineStyl, psSolid);
  p.Bool("ChanVis", &TxyChan::ChanVis, &TxyChan::SetChanVis, true);
  p.ShortString("UnitNameX", &TxyChan::UnitNameX, &TxyChan::SetUnitNameX, kCaptionMaxLength, "Volt");
  p.ShortString("UnitNameY", &TxyChan::UnitNameY, &TxyChan::SetUnitNameY, kCaptionMaxLength, "Amp");
  p.Bool("UnitAutoX", &TxyChan::UnitAutoX, &TxyChan::SetUnitAutoX, true);
  p.Bool("UnitAutoY", &TxyChan::UnitAutoY, &TxyChan::SetUnitAutoY, true);
  p.Color("UnitColX", &TxyChan::UnitColX, &TxyChan::SetUnitColX, clBlack);
  p.Color("UnitColY", &TxyChan::UnitColY, &TxyChan::SetUnitColY, clBlack);
  p.Bool("NonLinearX", &TxyChan::NonLinearX, &TxyChan::SetNonLinearX, false);
  p.Float("LinStartX", &TxyChan::LinStartX, &TxyChan::SetLinStartX, 0.0);
  p.Float("LinEndX", &TxyChan::LinEndX, &TxyChan::SetLinEndX, 100.0);
  p.Float("LogStartX", &TxyChan::LogStartX, &TxyChan::SetLogStartX, 0.01);
  p.Float("LogEndX", &TxyChan::LogEndX, &TxyChan::SetLogEndX, 100.0);
  p.Bool("NonLinearY", &TxyChan::NonLinearY, &TxyChan::SetNonLinearY, false);
  p.Float("LinStartY", &TxyChan::LinStartY, &TxyChan::SetLinStartY, 0.0);
  p.Float("LinEndY", &TxyChan::LinEndY, &TxyChan::SetLinEndY, 100.0);
  p.Float("LogStartY", &TxyChan::LogStartY, &TxyChan::SetLogStartY, 0.01);
  p.Float("LogEndY", &TxyChan::LogEndY, &TxyChan::SetLogEndY, 100.0);
  p.Int("ScalaDigsY", &TxyChan::ScalaDigsY, &TxyChan::SetScalaDigsY, 0);
  p.Int("ScalaPartX", &TxyChan::ScalaPartX, &TxyChan::SetScalaPartX, 10);
  p.Int("ScalaPartY", &TxyChan::ScalaPartY, &TxyChan::SetScalaPartY, 10);
  p.Int("ScalaPartNX", &TxyChan::ScalaPartNX, &TxyChan::SetScalaPartNX, 10);
  p.Int("ScalaPartNY", &TxyChan::ScalaPartNY, &TxyChan::SetScalaPartNY, 10);
  p.Bool("ChanRes", &TxyChan::ChanRes, &TxyChan::SetChanRes, true);
}

// Index counts from 1. The first kXyChannels channels take their colour from the table, the others
// start black. Graph is a plain back pointer: the graph owns its channels, not the other way
// round.
TxyChan::TxyChan(TxyGraphN* Graph, int Index) : FGraph(Graph), FChanIndex(Index) {
  FChanName = "Chan " + IntToStr(Index);
  FChanCol = Index <= kXyChannels ? kXyDefaultChanCol[Index - 1] : clBlack;
  FX.UnitName = "Volt";
  FY.UnitName = "Amp";
  UpdateParam();
}

// Settings are copied, but not the points, the index or the enabled state, so the target keeps its
// own recording. ParamChange is forced because the new axes can move this channel's curve even
// while another channel is the shown one.
void TxyChan::Assign(TPersistent* Source) {
  auto* src = dynamic_cast<TxyChan*>(Source);
  if (!src) {
    TPersistent::Assign(Source);
    return;
  }
  // Assigning a channel to itself changes nothing, so the repaint is saved too.
  if (src == this) return;
  FChanName = src->FChanName;
  FChanCol = src->FChanCol;
  FZeroLineCol = src->FZeroLineCol;
  FZeroLineStyl = src->FZeroLineStyl;
  FChanVis = src->FChanVis;
  FX = src->FX;
  FY = src->FY;
  FScalaDigsY = src->FScalaDigsY;
  ParamChange(true);
}

bool TxyChan::LaidOut() const { return FGraph && FGraph->FLaidOut; }

// ParamChange skips this until the graph is laid out. The first Paint therefore runs it for every
// channel, so that values set earlier reach the axes.
void TxyChan::UpdateParam() {
  FX.ShowFull();
  FY.ShowFull();
  FX.UpdateLogs();
  FY.UpdateLogs();
}

// Before the layout a setter only stores its value. Afterwards the channel's own axes are brought
// up to date, but the graph copies and repaints them only for the shown channel or when forced.
// Force is for changes that move a curve, since channels that are not shown are drawn as well.
void TxyChan::ParamChange(bool Force) {
  if (!LaidOut()) return;
  UpdateParam();
  if (Force || FChanIndex == FGraph->FChanShow) {
    FGraph->ParamChange();
    FGraph->Paint();
  }
}

// Changed tells whether the setter altered the range, Kind whether that range belongs to the scale
// in use. A new logarithmic range on a linear axis is thus stored without a repaint, and takes
// effect when NonLinear is switched, which forces ParamChange.
void TxyChan::AxisChanged(bool Changed, bool Kind) {
  if (Changed && Kind) ParamChange(true);
}

void TxyChan::SetChanName(const std::string& Value) {
  if (Value == FChanName) return;
  FChanName = Value;
  if (FGraph) FGraph->ShowPos();
}

void TxyChan::SetChanCol(TColor Value) {
  if (Value == FChanCol) return;
  FChanCol = Value;
  if (FGraph) FGraph->DispRefresh();
}

// A disabled channel has no trace on the display, so its flag is stored without a redraw.
void TxyChan::SetChanVis(bool Value) {
  if (Value == FChanVis) return;
  FChanVis = Value;
  if (FChanEna && FGraph) FGraph->DispRefresh();
}

namespace {
// Returns true only when the field really changed, which lets the setters skip needless repaints.
// They clamp before calling it: with ScalaPart at 1, a request for 0 becomes 1, equals the field
// and does nothing.
template <class T>
bool Store(T& Field, const T& Value) {
  if (Value == Field) return false;
  Field = Value;
  return true;
}
}  // namespace

// The setters from here to SetScalaPartNY pass false: the graph takes these values from the shown
// channel alone. A change in another channel waits there until SetChanShow copies it.
void TxyChan::SetZeroLineCol(TColor Value) {
  if (Store(FZeroLineCol, Value)) ParamChange(false);
}
void TxyChan::SetZeroLineStyl(TPenStyle Value) {
  if (Store(FZeroLineStyl, Value)) ParamChange(false);
}
void TxyChan::SetUnitNameX(const string32& Value) {
  if (Store(FX.UnitName, Value)) ParamChange(false);
}
void TxyChan::SetUnitNameY(const string32& Value) {
  if (Store(FY.UnitName, Value)) ParamChange(false);
}
void TxyChan::SetUnitColX(TColor Value) {
  if (Store(FX.UnitCol, Value)) ParamChange(false);
}
void TxyChan::SetUnitColY(TColor Value) {
  if (Store(FY.UnitCol, Value)) ParamChange(false);
}
void TxyChan::SetScalaDigsY(int Value) {
  if (Store(FScalaDigsY, std::clamp(Value, 0, kPlotMaxScalaDigs))) ParamChange(false);
}
// Partitions are held at 1 or more, while the digits above may be 0. TxyGraphN::LogSubLines gives
// a Y partition of 1 a meaning of its own.
void TxyChan::SetScalaPartX(int Value) {
  if (Store(FX.ScalaPart, std::clamp(Value, 1, kPlotMaxScalaPart))) ParamChange(false);
}
void TxyChan::SetScalaPartY(int Value) {
  if (Store(FY.ScalaPart, std::clamp(Value, 1, kPlotMaxScalaPart))) ParamChange(false);
}
void TxyChan::SetScalaPartNX(int Value) {
  if (Store(FX.ScalaPartN, std::clamp(Value, 1, kPlotMaxScalaPart))) ParamChange(false);
}
void TxyChan::SetScalaPartNY(int Value) {
  if (Store(FY.ScalaPartN, std::clamp(Value, 1, kPlotMaxScalaPart))) ParamChange(false);
}

// Switching the scale moves the channel's points, so the repaint is forced even when another
// channel is shown.
void TxyChan::SetNonLinearX(bool Value) {
  if (Store(FX.NonLinear, Value)) ParamChange(true);
}
void TxyChan::SetNonLinearY(bool Value) {
  if (Store(FY.NonLinear, Value)) ParamChange(true);
}
// The ranges cross-check only once the graph is laid out, so a form reads them in any order.
void TxyChan::SetLinStartX(double Value) {
  AxisChanged(SetAxisLinStart(FX, Value, LaidOut(), false), !FX.NonLinear);
}
void TxyChan::SetLinEndX(double Value) {
  AxisChanged(SetAxisLinEnd(FX, Value, LaidOut(), false), !FX.NonLinear);
}
void TxyChan::SetLinStartY(double Value) {
  AxisChanged(SetAxisLinStart(FY, Value, LaidOut(), false), !FY.NonLinear);
}
void TxyChan::SetLinEndY(double Value) {
  AxisChanged(SetAxisLinEnd(FY, Value, LaidOut(), false), !FY.NonLinear);
}
void TxyChan::SetLogStartX(double Value) {
  AxisChanged(SetAxisLogStart(FX, Value, LaidOut()), FX.NonLinear);
}
void TxyChan::SetLogEndX(double Value) {
  AxisChanged(SetAxisLogEnd(FX, Value, LaidOut()), FX.NonLinear);
}
void TxyChan::SetLogStartY(double Value) {
  AxisChanged(SetAxisLogStart(FY, Value, LaidOut()), FY.NonLinear);
}
void TxyChan::SetLogEndY(double Value) {
  AxisChanged(SetAxisLogEnd(FY, Value, LaidOut()), FY.NonLinear);
}

// The argument is ignored: writing either value empties the channel. The buffer keeps its size
// with zeroed points, and nothing is redrawn, so a caller that needs the trace gone from the
// display uses ResetChan or refreshes itself.
void TxyChan::SetChanRes(bool) {
  FChanFill = 0;
  std::fill(FPoints.begin(), FPoints.end(), xyCoo{});
  FPixels.Invalidate(0);
}

void TxyChan::SetChanEna(bool Value) {
  if (Value == FChanEna) return;
  FChanEna = Value;
  // The count goes with the buffer, so that nothing reads or saves points that are gone.
  ClearChanBuff();
  // A channel that is enabled again starts with an empty buffer, never with its former points. The
  // redraw is left to the caller.
  if (Value) NewChanBuff();
}

// A disabled channel has neither a buffer nor a trace, so there is nothing to empty or redraw.
void TxyChan::ResetChan() {
  if (!FChanEna) return;
  SetChanRes(true);
  if (FGraph) FGraph->DispRefresh();
}

// The size comes from FBufLen, which the graph must have set before. FPixels is invalidated from
// here as in every other place that replaces or clears the points; code that writes to FPoints has
// to do the same.
void TxyChan::NewChanBuff() {
  MakeXyBuffer(FPoints, FBufLen);
  FPixels.Invalidate(0);
  FChanFill = 0;
}

// clear() alone would keep the memory, so shrink_to_fit asks for its release; a disabled channel
// then holds no large buffer.
void TxyChan::ClearChanBuff() {
  FPoints.clear();
  FPoints.shrink_to_fit();
  FPixels.Invalidate(0);
  FChanFill = 0;
}

// ---- TxyGraphN --------------------------------------------------------------------------------

KORVAN_PUBLISHED(TxyGraphN) {
  p.Enum("Align", &TxyGraphN::Align, &TxyGraphN::SetAlign, alNone);
  // ChanCount has to be set before ChanShow, because SetChanShow ignores a disabled channel: with
  // 4 channels enabled, a ChanShow of 6 leaves the shown channel as it was.
  p.Int("ChanCount", &TxyGraphN::ChanCount, &TxyGraphN::SetChanCount, 4);
  p.Int("ChanShow", &TxyGraphN::ChanShow, &TxyGraphN::SetChanShow, 1);
  static const char* const names[kXyNChannels] = {
      "Channel1",  "Channel2",  "Channel3",  "Channel4",  "Channel5",  "Channel6",
      "Channel7",  "Channel8",  "Channel9",  "Channel10", "Channel11", "Channel12",
      "Channel13", "Channel14", "Channel15", "Channel16"};
  // Each lambda holds its own copy of i, so every name leads to its own channel. The pointer
  // handed out stays owned by FChannels.
  for (int i = 0; i < kXyNChannels; ++i)
    p.Object(names[i], [i](TxyGraphN& g) { return g.FChannels[i].get(); });
  p.Bool("CommonGrid", &TxyGraphN::CommonGrid, &TxyGraphN::SetCommonGrid, false);
  p.Int("BufferLen", &TxyGraphN::BufferLen, &TxyGraphN::SetBufferLen, 1000);
  p.Int("SpaceLeft", &TxyGraphN::SpaceLeft, &TxyGraphN::SetSpaceLeft, 40);
  p.Int("SpaceRight", &TxyGraphN::SpaceRight, &TxyGraphN::SetSpaceRight, 40);
  p.Bool("MouseZoom", &TxyGraphN::MouseZoom, &TxyGraphN::SetMouseZoom, false);
  p.Event("onChanChange", &TxyGraphN::onChanChange);
  p.ShortString("Caption", &TxyGraphN::Caption, &TxyGraphN::SetCaption, kCaptionMaxLength, "xyGraphN");
  p.Color("CaptBackCol", &TxyGraphN::CaptBackCol, &TxyGraphN::SetCaptBackCol, clBlack);
  p.Color("CaptionCol", &TxyGraphN::CaptionCol, &TxyGraphN::SetCaptionCol, clLime);
  p.Color("ColDisplay", &TxyGraphN::ColDisplay, &TxyGraphN::SetColDisplay, clWhite);
  p.Color("ColGrid", &TxyGraphN::ColGrid, &TxyGraphN::SetColGrid, clSilver);
  p.Color("PointerCol", &TxyGraphN::PointerCol, &TxyGraphN::SetPointerCol, clRed);
  p.Color("MarkerCol", &TxyGraphN::MarkerCol, &TxyGraphN::SetMarkerCol, clPurple);
  p.Bool("MeasEnable", &TxyGraphN::MeasEnable, &TxyGraphN::SetMeasEnable, false);
  p.Bool("PositionShow", &TxyGraphN::PositionShow, &TxyGraphN::SetPositionShow, false);
  p.Float("PointerPosX", &TxyGraphN::PointerPosX, &TxyGraphN::SetPointerPosX);
  p.Float("PointerPosY", &TxyGraphN::PointerPosY, &TxyGraphN::SetPointerPosY);
  p.Float("MarkerPosX", &TxyGraphN::MarkerPosX, &TxyGraphN::SetMarkerPosX);
  p.Float("MarkerPosY", &TxyGraphN::MarkerPosY, &TxyGraphN::SetMarkerPosY);
  p.Bool("ZoomEnable", &TxyGraphN::ZoomEnable, &TxyGraphN::SetZoomEnable, true);
  p.Bool("ZoomFull", &TxyGraphN::ZoomFull, &TxyGraphN::SetZoomFull, true);
  p.Bool("ZoomLight", &TxyGraphN::ZoomLight, &TxyGraphN::SetZoomLight, false);
  p.Bool("Joined", &TxyGraphN::Joined, &TxyGraphN::SetJoined, false);
  p.Event("onZoomSet", &TxyGraphN::onZoomSet);
  p.Event("onRefresh", &TxyGraphN::onRefresh);
}

TxyGraphN::TxyGraphN(TComponent* AOwner) : TPlotFrame(AOwner) {
  SetBounds(Left(), Top(), 330, 280);
  FCaption = "xyGraphN";
  FPositionShow = false;
  FChannelScales = true;
  for (auto& b : FReadoutBmp) b = std::make_unique<TBitmap>();
  for (auto& b : FUnderBmp) b = std::make_unique<TBitmap>();
  // FChanEna is written directly, without SetChanEna, since no buffers are wanted yet.
  // SetBufferLen below creates them for the enabled channels, and does so only because FBufferLen
  // does not already equal the value passed; an equal value returns early.
  for (int i = 0; i < kXyNChannels; ++i) {
    FChannels[i] = std::make_unique<TxyChan>(this, i + 1);
    FChannels[i]->FChanEna = i < FChanCount;
  }
  SetBufferLen(1000);
}

TxyGraphN::~TxyGraphN() = default;

// Turns a channel number into an array index, so 1 gives 0 and 16 gives 15, while 0 and 17 throw
// ERangeError. Methods that take a channel number rely on it, directly or through Channel, instead
// of checking for themselves.
int TxyGraphN::Index(int Chan) {
  if (Chan < 1 || Chan > kXyNChannels)
    throw ERangeError("Channel " + IntToStr(Chan) + " out of range 1.." + IntToStr(kXyNChannels));
  return Chan - 1;
}

TxyChan* TxyGraphN::Channel(int Chan) const { return FChannels[Index(Chan)].get(); }

// ---- writers ------------------------------------------------------------------------------------

void TxyGraphN::SetChanCount(int Value) {
  Value = std::clamp(Value, 1, kXyNChannels);
  if (Value == FChanCount) return;
  FChanCount = Value;
  // SetChanEna returns at once for a channel whose state stays the same, so those keep their
  // points. Going from 6 to 4 frees the buffers of channels 5 and 6; going back gives them empty
  // ones.
  for (int i = 0; i < kXyNChannels; ++i) FChannels[i]->SetChanEna(i < Value);
  if (FChanShow > Value) FChanShow = 1;
  Invalidate();
}

void TxyGraphN::SetChanShow(int Value) {
  // A number out of range throws here, whereas a disabled channel or the one already shown is
  // quietly ignored on the next line.
  TxyChan* ch = Channel(Value);
  if (Value == FChanShow || !ch->FChanEna) return;
  // The flag is set directly because SetChanVis would refresh the display with the old channel's
  // axes still in place. ParamChange must then copy the new axes before Paint uses them.
  ch->FChanVis = true;
  FChanShow = Value;
  ParamChange();
  // Nothing is drawn before the first paint; that paint shows the channel.
  if (FLaidOut) Paint();
  if (onChanChange) onChanChange(this);
}

void TxyGraphN::SetCommonGrid(bool Value) {
  if (Value == FCommonGrid) return;
  FCommonGrid = Value;
  DispRefresh();
  // The button's caption and frame depend on the flag, so it is redrawn after the change.
  // DrawComBtn itself does nothing before the layout.
  DrawComBtn();
}

void TxyGraphN::SetBufferLen(int Value) {
  Value = std::clamp(Value, kXyNMinBuffer, kXyNMaxBuffer);
  if (Value == FBufferLen) return;
  FBufferLen = Value;
  // Changing the length discards the points of every channel. Disabled channels get the new
  // FBufLen as well, so that enabling one later allocates the right size; for enabled ones it must
  // be set before NewChanBuff reads it.
  for (auto& ch : FChannels) {
    ch->ClearChanBuff();
    ch->FBufLen = Value;
    if (ch->FChanEna) ch->NewChanBuff();
  }
  DispRefresh();
}

void TxyGraphN::SetSpaceLeft(int Value) {
  SetAndInvalidate(FSpaceLeft, std::clamp(Value, kMinSpace, kMaxSpace));
}

void TxyGraphN::SetSpaceRight(int Value) {
  // Paint makes each readout 2 * FSpaceRight wide, so the default of 40 gives 80 pixels and the
  // limits allow 60 to 200.
  SetAndInvalidate(FSpaceRight, std::clamp(Value, kMinSpace, kMaxSpace));
}

void TxyGraphN::SetJoined(bool Value) {
  if (Value == FJoined) return;
  FJoined = Value;
  DispRefresh();
}

// The graph works on copies of the shown channel's axes. That is why DrawAxisX and DrawAxisY
// return FAxisX and FAxisY for that channel: the view in force lives in the copies, not in the
// channel.
void TxyGraphN::ParamChange() {
  const TxyChan& ch = *FChannels[FChanShow - 1];
  FAxisX = ch.FX;
  FAxisY = ch.FY;
  FScalaDigsY = ch.FScalaDigsY;
  FZeroLineCol = ch.FZeroLineCol;
  FZeroLineStyl = ch.FZeroLineStyl;
  ResetView();
}

// ---- points -------------------------------------------------------------------------------------

bool TxyGraphN::SetChanBuff(int Chan, Single X, Single Y) {
  // Appends a point and draws it at once. A disabled or full channel returns false and drops the
  // point: with a length of 1000 the indices 0 to 999 are filled, and the next call is refused.
  TxyChan& ch = *Channel(Chan);
  if (!ch.FChanEna || ch.FChanFill >= FBufferLen ||
      ch.FChanFill >= static_cast<int>(ch.FPoints.size()))
    return false;
  ch.FPoints[ch.FChanFill] = {X, Y};
  ch.FPixels.Invalidate(ch.FChanFill);
  DrawSignal(Chan, ch.FChanFill);
  // The count is raised last, because until then it serves as the index of the new point.
  ++ch.FChanFill;
  return true;
}

bool TxyGraphN::GetChanBuff(int Chan, int Index, Single& X, Single& Y) const {
  const TxyChan& ch = *Channel(Chan);
  // The limit is the buffer, not the fill count: with 10 points in a buffer of 1000, index 500
  // still returns true. Callers that want recorded points only must stop at ChanFill. On false, X
  // and Y stay untouched.
  if (Index < 0 || Index >= FBufferLen || Index >= static_cast<int>(ch.FPoints.size())) return false;
  X = ch.FPoints[Index].x;
  Y = ch.FPoints[Index].y;
  return true;
}

bool TxyGraphN::ChangeChanBuff(int Chan, int Index, Single X, Single Y) {
  TxyChan& ch = *Channel(Chan);
  if (Index < 0 || Index >= FBufferLen || Index >= static_cast<int>(ch.FPoints.size())) return false;
  ch.FPoints[Index] = {X, Y};
  ch.FPixels.Invalidate(Index);
  // Writing past the end extends the recording: with 10 points, index 20 makes the count 21, and
  // the slots 10 to 19 then count as points with whatever the buffer holds. Nothing is drawn here.
  if (Index >= ch.FChanFill) ch.FChanFill = Index + 1;
  return true;
}

const TPlotAxis& TxyGraphN::DrawAxisX(int Chan) const {
  int c = DrawChan(Chan);
  return c == FChanShow ? FAxisX : Channel(c)->FX;
}

const TPlotAxis& TxyGraphN::DrawAxisY(int Chan) const {
  int c = DrawChan(Chan);
  return c == FChanShow ? FAxisY : Channel(c)->FY;
}

void TxyGraphN::ScalePnt(int Chan, double X, double Y, int& PX, int& PY) const {
  // Index is called for its range check alone; a bad number throws before an axis is looked up.
  Index(Chan);
  PX = DrawAxisX(Chan).ToPixel(X, FDispLeft, FDispWidth, false);
  PY = DrawAxisY(Chan).ToPixel(Y, FDispTop, FDispHeight, true);
}

bool TxyGraphN::CheckCoos(int Chan, const xyCoo& P) const {
  Index(Chan);
  return DrawAxisY(Chan).Drawable(P.y) && DrawAxisX(Chan).Drawable(P.x);
}

void TxyGraphN::DrawSignal(int Chan, int Index) {
  // The index is checked against the buffer size rather than ChanFill, because SetChanBuff calls
  // this before it counts the new point.
  const TxyChan& ch = *Channel(Chan);
  if (!ch.FChanEna || !ch.FChanVis || Index < 0 || Index >= static_cast<int>(ch.FPoints.size()))
    return;
  DrawCurvePoint(DrawAxisX(Chan), DrawAxisY(Chan), ch.FPoints.data(), Index, ch.FChanCol, FJoined,
                 true);
}

void TxyGraphN::DrawTraces() {
  // All sixteen channels are visited, as the enabled flag decides and not FChanCount. Later
  // channels are painted over earlier ones. The smaller of count and buffer size keeps the drawing
  // inside the buffer.
  for (int c = 1; c <= kXyNChannels; ++c) {
    TxyChan& ch = *FChannels[c - 1];
    int n = std::min<int>(ch.FChanFill, static_cast<int>(ch.FPoints.size()));
    if (ch.FChanEna && ch.FChanVis && n > 0)
      DrawCurve(DrawAxisX(c), DrawAxisY(c), ch.FPoints.data(), n, ch.FChanCol, FJoined,
                &ch.FPixels);
  }
}

int TxyGraphN::LogSubLines(bool XAxis) const {
  if (XAxis) return FAxisX.ScalaPartN;
  // A Y axis with a single partition gets no sub-lines; the X axis has no such exception.
  return FAxisY.ScalaPart > 1 ? FAxisY.ScalaPartN : 0;
}

// ---- layout -------------------------------------------------------------------------------------

TRect TxyGraphN::ReadoutBox(int Box) const {
  // Box runs from 0 to 3 and is not checked. The order matches the list in Paint, the texts of
  // ShowPos and both bitmap arrays, so a change has to be made in all of them.
  const TRect* boxes[4] = {&FReadoutXAbs, &FReadoutYAbs, &FReadoutXRel, &FReadoutYRel};
  return *boxes[Box];
}

void TxyGraphN::Paint() {
  TRahmen::Paint();
  if (!FLaidOut) {
    // Setters used before the first paint only stored their values, so the axes of every channel
    // are brought up to date here before ParamChange copies those of the shown one.
    for (auto& ch : FChannels) ch->UpdateParam();
    ParamChange();
  }
  int b = GraphStripSize(Height());
  LayoutPlot(FSpaceLeft, FSpaceRight, b * 12 / 20);
  TCanvas* c = Canvas();
  const TRect& in = FInnerRect;
  DrawGraphImprint(c, in.Right, in.Top);

  TFont* font = c->Font();
  font->SetSize(b * 24 / 100);
  // The font height may be negative, hence abs: -16 gives -208 / 10 = -20, so g is 20. The boxes
  // are then 21 pixels high and follow each other every 24, which leaves a gap of 3.
  int g = std::abs(font->Height() * 13 / 10);
  TRect* boxes[4] = {&FReadoutXAbs, &FReadoutYAbs, &FReadoutXRel, &FReadoutYRel};
  int left = FDispRect.Left + 3, top = FDispRect.Top + 3;
  for (TRect* box : boxes) {
    *box = Rect(left, top, left + 2 * FSpaceRight, top + g + 1);
    top += g + 4;
  }
  // The first bitmap is set up as the pattern and assigned to the other seven. Its size must equal
  // that of the readout boxes, or the copies taken by SaveUnder would not fit when they are put
  // back.
  TBitmap& under = *FUnderBmp[0];
  under.SetSize(2 * FSpaceRight, g + 1);
  TCanvas* uc = under.Canvas();
  uc->Pen()->SetMode(pmCopy);
  uc->Pen()->SetStyle(psSolid);
  uc->Font()->SetSize(kReadoutFontSize);
  uc->Font()->SetStyle({});
  uc->Brush()->SetColor(FColDisplay);
  uc->Brush()->SetStyle(bsSolid);
  for (int i = 1; i < 4; ++i) FUnderBmp[i]->Assign(&under);
  for (auto& bmp : FReadoutBmp) bmp->Assign(&under);

  int n = FChanCount;
  // FChanCount is at least 1, so the division holds. For a display 200 high, 16 channels give (210
  // - 48) / 16 = 10 pixels, while 4 channels give 198 / 4 = 49, which is cut to 17.
  int bh = std::min((FDispRect.Bottom - FDispRect.Top + 10 - 3 * n) / n, kMaxButtonHeight);
  // All rectangles are cleared first, so that channels dropped from the count leave no old button
  // area behind.
  for (auto& r : FSelBtn) r = TRect{};
  for (int i = 1; i <= n; ++i) {
    int y = FDispRect.Top - 3 + (i - 1) * (bh + 3);
    FSelBtn[i - 1] = Rect(FDispRect.Right + 6, y, in.Right, y + bh);
    DrawSelectButton(i);
  }
  FComBtn = Rect(FDispRect.Right + 6, FDispRect.Bottom - bh, in.Right, FDispRect.Bottom);
  DrawComBtn();
  DrawScala();
  DispRefresh();
  // The handler runs last, so that what it draws lies on top of the finished picture.
  if (OnRepaint) OnRepaint(this);
}

void TxyGraphN::DrawSelectButton(int Chan) {
  TCanvas* c = Canvas();
  const TxyChan& ch = *Channel(Chan);
  bool shown = Chan == FChanShow;
  TRect r = FSelBtn[Chan - 1];
  c->Font()->SetColor(ch.FChanCol);
  // Frame3D moves r inwards, so the second call draws an inner frame. That one has to follow
  // TextRect, which fills r with the button colour and would wipe it out.
  Frame3D(c, r, clBlack, shown ? clBtnHighlight : clBlack, 1);
  c->Brush()->SetColor(clBtnFace);
  c->TextRect(r, r.Left + 2, r.Top, ch.FChanName);
  if (shown)
    Frame3D(c, r, clBtnShadow, TColor(0x808080), 1);
  else
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
}

void TxyGraphN::DrawComBtn() {
  if (!FLaidOut) return;
  TCanvas* c = Canvas();
  c->Brush()->SetColor(clBtnFace);
  TRect r = FComBtn;
  // The width of "COM" serves for both captions, so they start at the same pixel: a button 40 wide
  // and a text of 24 give 8. The minimum of 1 keeps the text inside a narrow button.
  int dx = std::max(1, (r.Width() - c->TextWidth("COM")) / 2);
  if (FCommonGrid) {
    Frame3D(c, r, clBlack, clBtnHighlight, 1);
    c->Font()->SetColor(clRed);
    c->TextRect(r, FComBtn.Left + dx, r.Top, "COM");
    Frame3D(c, r, clBtnShadow, clBtnShadow, 1);
  } else {
    Frame3D(c, r, clBlack, clBlack, 1);
    c->Font()->SetColor(clBlue);
    c->TextRect(r, FComBtn.Left + dx, r.Top, "SEP");
    Frame3D(c, r, clBtnHighlight, clBtnShadow, 1);
  }
}

// ---- readouts -----------------------------------------------------------------------------------

void TxyGraphN::SaveUnder() {
  // Keeps the picture beneath each readout, so that switching the measurement off can restore it
  // without redrawing the traces.
  for (int i = 0; i < 4; ++i) {
    TBitmap& u = *FUnderBmp[i];
    u.Canvas()->CopyRect(Rect(0, 0, u.Width(), u.Height()), Canvas(), ReadoutBox(i));
  }
}

// Newly drawn traces make the former copies stale. They must be taken before the readouts are
// drawn, or the copies would contain the readouts themselves.
void TxyGraphN::TracesDrawn() { SaveUnder(); }

void TxyGraphN::MeasSwitched(bool On) {
  if (On) {
    SaveUnder();
    return;
  }
  // Putting the saved pieces back is what erases the readouts.
  for (int i = 0; i < 4; ++i) Canvas()->Draw(ReadoutBox(i).Left, ReadoutBox(i).Top, FUnderBmp[i].get());
}

void TxyGraphN::ShowPos() {
  if (!FLaidOut || !FMeasEnable || !FPositionShow) return;
  std::string texts[4];
  PositionTexts(texts);
  TColor col = FChannels[FChanShow - 1]->FChanCol;
  for (int i = 0; i < 4; ++i) {
    TBitmap& bmp = *FReadoutBmp[i];
    TCanvas* bc = bmp.Canvas();
    bc->Font()->SetColor(col);
    bc->Pen()->SetColor(col);
    // Each readout is composed in its bitmap and reaches the screen in one step. RoundRect comes
    // before the text because it covers the previous one.
    bc->RoundRect(0, 0, bmp.Width(), bmp.Height(), kReadoutCorner, kReadoutCorner);
    bc->TextOut(1, 1, texts[i]);
    Canvas()->Draw(ReadoutBox(i).Left, ReadoutBox(i).Top, &bmp);
  }
}

// ---- zoom ---------------------------------------------------------------------------------------

void TxyGraphN::SetZoomArea(Single X1, Single Y1, Single X2, Single Y2) {
  // The first corner supplies the top and the second the bottom, and the order of the corners is
  // not checked. The limits and FZoomFull must be stored before ApplyView; the call is ignored
  // when both axes are logarithmic.
  if (!FLaidOut || BothLogarithmic()) return;
  FZoomX1 = X1;
  FZoomX2 = X2;
  FZoomYTop = Y1;
  FZoomYBottom = Y2;
  FZoomFull = false;
  ApplyView();
  Paint();
}

// ---- mouse --------------------------------------------------------------------------------------

void TxyGraphN::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  if (!FLaidOut) return;
  // FBtnHit holds the channel number of a pressed selector, -1 for the COM button and 0 otherwise.
  // Only positive values make MouseMove and MouseUp leave out their usual work.
  FBtnHit = 0;
  TPoint p{X, Y};
  for (int i = 1; i <= FChanCount; ++i)
    if (PtInRect(FSelBtn[i - 1], p)) FBtnHit = i;
  if (FBtnHit > 0) {
    SetChanShow(FBtnHit);
    return;
  }
  if (PtInRect(FComBtn, p)) {
    FBtnHit = -1;
    SetCommonGrid(!FCommonGrid);
    return;
  }
  if (!InDisplay(X, Y)) return;
  // Button presses have returned by now, so the mouse is clipped only for presses inside the
  // display. This is why MouseUp may skip the inherited handler after a selector press.
  ClipMouse(true);
  if (FMeasEnable) {
    // Shift does not keep a press from moving the pointer or the marker here.
    CalcMeasPoints(X, Y, Shift - TShiftState{ssShift});
    // The position is kept so that MouseMove can ignore a move that reports the same pixel again.
    FMouseX = X;
    FMouseY = Y;
  } else if (FZoomEnable && !BothLogarithmic() && (IsZoomGesture(Shift) || FMouseZoom)) {
    // Measuring takes precedence, so a zoom band starts only while it is off. With FMouseZoom set,
    // no special gesture is needed.
    StartBand(X, Y);
  }
}

void TxyGraphN::MouseMove(TShiftState Shift, int X, int Y) {
  if (FBtnHit > 0 || !FLaidOut || !InDisplay(X, Y)) return;
  if (FMeasEnable) {
    if (X == FMouseX && Y == FMouseY) return;
    CalcMeasPoints(X, Y, Shift - TShiftState{ssShift});
    FMouseX = X;
    FMouseY = Y;
  } else if (FZooming && FZoomEnable && (IsZoomGesture(Shift) || FMouseZoom)) {
    MoveBand(X, Y);
  }
}

void TxyGraphN::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // The flag is read before it is reset, since the choice below depends on what the press hit.
  bool selector = FBtnHit > 0;
  FBtnHit = 0;
  if (!selector) TPlotFrame::MouseUp(Button, Shift, X, Y);
}

}  // namespace korvan
