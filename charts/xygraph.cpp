// TxyGraph: published properties, layout, channels and their point buffers.
#include "charts/xygraph.h"

#include "charts/xygraph_p.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "charts/dispbase.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

// Keeps four channels of x/y points and draws them on the plot frame. Enabling a channel gives it
// a buffer of FBufferLen zero points, SetChBuff appends at Fill and draws the new point at once,
// and DrawTraces redraws whole curves when the frame asks for them. Fill counts the points in use,
// while the vector's size is the room there is, which is zero after a failed allocation. Code that
// changes Points must also invalidate Pixels from the first changed index, or the curve may be
// drawn from outdated positions.
void MakeXyBuffer(std::vector<xyCoo>& Points, int Len) {
  Points.clear();
  try {
    Points.assign(static_cast<std::size_t>(std::max(Len, 0)), xyCoo{});
  } catch (const std::bad_alloc&) {
    // No buffer: the channel then refuses every point.
    Points.clear();
    // Clearing alone keeps the capacity, so this asks for the old memory to be given back as well.
    Points.shrink_to_fit();
  }
}

// For the channels, BufferLen and Joined, the values given last agree with what the constructor
// and the field initialisers set up, such as 1000 for BufferLen. Change both places together.
KORVAN_PUBLISHED(TxyGraph) {
  p.Enum("Align", &TxyGraph::Align, &TxyGraph::SetAlign, alNone);
  p.ShortString("Caption", &TxyGraph::Caption, &TxyGraph::SetCaption, kCaptionMaxLength, "x/y Graph");
  p.Color("UnitColX", &TxyGraph::UnitColX, &TxyGraph::SetUnitColX, clBlack);
  p.Color("UnitColY", &TxyGraph::UnitColY, &TxyGraph::SetUnitColY, clBlack);
  p.ShortString("UnitNameX", &TxyGraph::UnitNameX, &TxyGraph::SetUnitNameX, kCaptionMaxLength, "Volt");
  p.ShortString("UnitNameY", &TxyGraph::UnitNameY, &TxyGraph::SetUnitNameY, kCaptionMaxLength, "Amp");
  p.Bool("UnitAutoX", &TxyGraph::UnitAutoX, &TxyGraph::SetUnitAutoX, true);
  p.Bool("UnitAutoY", &TxyGraph::UnitAutoY, &TxyGraph::SetUnitAutoY, true);
  p.Color("CaptBackCol", &TxyGraph::CaptBackCol, &TxyGraph::SetCaptBackCol, clBlack);
  p.Color("CaptionCol", &TxyGraph::CaptionCol, &TxyGraph::SetCaptionCol, clLime);
  p.Color("ColDisplay", &TxyGraph::ColDisplay, &TxyGraph::SetColDisplay, clWhite);
  p.Color("ColGrid", &TxyGraph::ColGrid, &TxyGraph::SetColGrid, clSilver);
  p.Color("ColZeroLine", &TxyGraph::ColZeroLine, &TxyGraph::SetColZeroLine, clBlack);
  p.Color("PointerCol", &TxyGraph::PointerCol, &TxyGraph::SetPointerCol, clRed);
  p.Color("MarkerCol", &TxyGraph::MarkerCol, &TxyGraph::SetMarkerCol, clPurple);
  p.Int("ScalaPartX", &TxyGraph::ScalaPartX, &TxyGraph::SetScalaPartX, 10);
  p.Int("ScalaPartY", &TxyGraph::ScalaPartY, &TxyGraph::SetScalaPartY, 10);
  p.Int("ScalaDigsY", &TxyGraph::ScalaDigsY, &TxyGraph::SetScalaDigsY, 0);
  p.Bool("MeasEnable", &TxyGraph::MeasEnable, &TxyGraph::SetMeasEnable, false);
  p.Bool("PositionShow", &TxyGraph::PositionShow, &TxyGraph::SetPositionShow, true);
  p.Float("PointerPosX", &TxyGraph::PointerPosX, &TxyGraph::SetPointerPosX);
  p.Float("PointerPosY", &TxyGraph::PointerPosY, &TxyGraph::SetPointerPosY);
  p.Float("MarkerPosX", &TxyGraph::MarkerPosX, &TxyGraph::SetMarkerPosX);
  p.Float("MarkerPosY", &TxyGraph::MarkerPosY, &TxyGraph::SetMarkerPosY);
  p.Bool("ZoomEnable", &TxyGraph::ZoomEnable, &TxyGraph::SetZoomEnable, true);
  p.Bool("ZoomFull", &TxyGraph::ZoomFull, &TxyGraph::SetZoomFull, true);
  p.Bool("ZoomLight", &TxyGraph::ZoomLight, &TxyGraph::SetZoomLight, false);
  p.Bool("NonLinearX", &TxyGraph::NonLinearX, &TxyGraph::SetNonLinearX, false);
  p.Bool("NonLinearY", &TxyGraph::NonLinearY, &TxyGraph::SetNonLinearY, false);
  p.Float("LinStartX", &TxyGraph::LinStartX, &TxyGraph::SetLinStartX, 0.0);
  p.Float("LinEndX", &TxyGraph::LinEndX, &TxyGraph::SetLinEndX, 100.0);
  p.Float("LinStartY", &TxyGraph::LinStartY, &TxyGraph::SetLinStartY, 0.0);
  p.Float("LinEndY", &TxyGraph::LinEndY, &TxyGraph::SetLinEndY, 100.0);
  p.Float("LogStartX", &TxyGraph::LogStartX, &TxyGraph::SetLogStartX, 0.01);
  p.Float("LogEndX", &TxyGraph::LogEndX, &TxyGraph::SetLogEndX, 100.0);
  p.Float("LogStartY", &TxyGraph::LogStartY, &TxyGraph::SetLogStartY, 0.01);
  p.Float("LogEndY", &TxyGraph::LogEndY, &TxyGraph::SetLogEndY, 100.0);
  p.Event("onZoomSet", &TxyGraph::onZoomSet);
  p.Event("onRefresh", &TxyGraph::onRefresh);
  p.Bool("Chan1Ena", &TxyGraph::Chan1Ena, &TxyGraph::SetChan1Ena, false);
  p.Bool("Chan2Ena", &TxyGraph::Chan2Ena, &TxyGraph::SetChan2Ena, false);
  p.Bool("Chan3Ena", &TxyGraph::Chan3Ena, &TxyGraph::SetChan3Ena, false);
  p.Bool("Chan4Ena", &TxyGraph::Chan4Ena, &TxyGraph::SetChan4Ena, false);
  p.Bool("Chan1Vis", &TxyGraph::Chan1Vis, &TxyGraph::SetChan1Vis, true);
  p.Bool("Chan2Vis", &TxyGraph::Chan2Vis, &TxyGraph::SetChan2Vis, true);
  p.Bool("Chan3Vis", &TxyGraph::Chan3Vis, &TxyGraph::SetChan3Vis, true);
  p.Bool("Chan4Vis", &TxyGraph::Chan4Vis, &TxyGraph::SetChan4Vis, true);
  p.String("Chan1Name", &TxyGraph::Chan1Name, &TxyGraph::SetChan1Name, "Chan 1");
  p.String("Chan2Name", &TxyGraph::Chan2Name, &TxyGraph::SetChan2Name, "Chan 2");
  p.String("Chan3Name", &TxyGraph::Chan3Name, &TxyGraph::SetChan3Name, "Chan 3");
  p.String("Chan4Name", &TxyGraph::Chan4Name, &TxyGraph::SetChan4Name, "Chan 4");
  p.Color("Chan1Col", &TxyGraph::Chan1Col, &TxyGraph::SetChan1Col, kXyDefaultChanCol[0]);
  p.Color("Chan2Col", &TxyGraph::Chan2Col, &TxyGraph::SetChan2Col, kXyDefaultChanCol[1]);
  p.Color("Chan3Col", &TxyGraph::Chan3Col, &TxyGraph::SetChan3Col, kXyDefaultChanCol[2]);
  p.Color("Chan4Col", &TxyGraph::Chan4Col, &TxyGraph::SetChan4Col, kXyDefaultChanCol[3]);
  // The fill setters ignore their value, so assigning this property never changes the number of
  // points.
  p.Int("Chan1Fill", &TxyGraph::Chan1Fill, &TxyGraph::SetChan1Fill, 0);
  p.Int("Chan2Fill", &TxyGraph::Chan2Fill, &TxyGraph::SetChan2Fill, 0);
  p.Int("Chan3Fill", &TxyGraph::Chan3Fill, &TxyGraph::SetChan3Fill, 0);
  p.Int("Chan4Fill", &TxyGraph::Chan4Fill, &TxyGraph::SetChan4Fill, 0);
  // Reads true while the channel is empty. Assigning it, even false, empties the channel.
  p.Bool("Chan1Res", &TxyGraph::Chan1Res, &TxyGraph::SetChan1Res, true);
  p.Bool("Chan2Res", &TxyGraph::Chan2Res, &TxyGraph::SetChan2Res, true);
  p.Bool("Chan3Res", &TxyGraph::Chan3Res, &TxyGraph::SetChan3Res, true);
  p.Bool("Chan4Res", &TxyGraph::Chan4Res, &TxyGraph::SetChan4Res, true);
  // When this is set after channels were enabled, SetBufferLen replaces their buffers, so the
  // order of the two does not affect the final size.
  p.Int("BufferLen", &TxyGraph::BufferLen, &TxyGraph::SetBufferLen, 1000);
  p.Bool("Joined", &TxyGraph::Joined, &TxyGraph::SetJoined, false);
}

TxyGraph::TxyGraph(TComponent* AOwner) : TPlotFrame(AOwner) {
  SetBounds(Left(), Top(), 270, 280);
  FCaption = "x/y Graph";
  for (int c = 0; c < kXyChannels; ++c) {
    FChan[c].Name = "Chan " + IntToStr(c + 1);
    FChan[c].Col = kXyDefaultChanCol[c];
  }
  // FBufferLen is still 0 here, so 1000 counts as a change. No channel is enabled yet, so no point
  // memory is allocated.
  SetBufferLen(1000);
}

TxyGraph::~TxyGraph() = default;

// Turns the public channel number 1..4 into the array index 0..3. The accessors by channel number
// go through it, so a bad number throws before FChan is touched.
int TxyGraph::Index(int Ch) {
  if (Ch < 1 || Ch > kXyChannels)
    throw ERangeError("Channel " + IntToStr(Ch) + " out of range 1.." + IntToStr(kXyChannels));
  return Ch - 1;
}

// ---- layout -------------------------------------------------------------------------------------

void TxyGraph::Paint() { PaintPlotWithReadouts(); }

void TxyGraph::IdleReadout(int Box, std::string& Text, TColor& Color) const {
  // Box is already a zero-based index and is not checked here, so it must lie within 0..3.
  Text = FChan[Box].Name;
  Color = FChan[Box].Col;
}

void TxyGraph::DrawTraces() {
  // Channels are drawn in ascending order, so where curves cross, a later one lies on top. The
  // count is capped by the buffer size to keep DrawCurve inside Points.
  for (TChannel& ch : FChan)
    if (ch.Ena && ch.Vis && ch.Fill > 0 && !ch.Points.empty())
      DrawCurve(FAxisX, FAxisY, ch.Points.data(), std::min<int>(ch.Fill, int(ch.Points.size())),
                ch.Col, FJoined, &ch.Pixels);
}

// ---- channel writers ----------------------------------------------------------------------------

void TxyGraph::SetChanEna(int Ch, bool Value) {
  TChannel& ch = Chan(Ch);
  // Enabling a channel that is already enabled keeps its recorded points.
  if (Value == ch.Ena) return;
  ch.Ena = Value;
  // A disabled channel has no buffer; its count goes with it, so that nothing reads points
  // that are gone.
  ch.Points.clear();
  ch.Points.shrink_to_fit();
  ch.Pixels.Invalidate(0);
  ch.Fill = 0;
  // A newly enabled channel is empty and has nothing to show. Only disabling needs the redraw
  // below, to take the old curve off the display.
  if (Value) {
    MakeXyBuffer(ch.Points, FBufferLen);
    return;
  }
  DispRefresh();
}

void TxyGraph::SetChanVis(int Ch, bool Value) {
  TChannel& ch = Chan(Ch);
  if (Value == ch.Vis) return;
  ch.Vis = Value;
  // A disabled channel draws nothing, so its visibility can change without a redraw.
  if (ch.Ena) DispRefresh();
}

void TxyGraph::SetChanName(int Ch, const std::string& Value) {
  TChannel& ch = Chan(Ch);
  if (Value == ch.Name) return;
  ch.Name = Value;
  // The name appears in the readouts, through IdleReadout, and not in the curves, so the display
  // needs no full redraw.
  ShowPos();
}

void TxyGraph::SetChanCol(int Ch, TColor Value) {
  TChannel& ch = Chan(Ch);
  if (Value == ch.Col) return;
  ch.Col = Value;
  DispRefresh();
}

// The flag is ignored: either value empties the channel. The buffer keeps its size, so recording
// can go on at once, and the old curve stays on screen until the next redraw.
void TxyGraph::SetChanRes(int Ch, bool) {
  TChannel& ch = Chan(Ch);
  ch.Fill = 0;
  // GetChBuff can read beyond Fill, so the old points are zeroed and not merely left uncounted.
  std::fill(ch.Points.begin(), ch.Points.end(), xyCoo{});
  ch.Pixels.Invalidate(0);
}

void TxyGraph::ResetChan(int Ch) {
  if (!Chan(Ch).Ena) return;
  SetChanRes(Ch, true);
  DispRefresh();
}

// Does not look at Ena, so the caller decides whether the channel should have a buffer. Points
// recorded so far are lost, and nothing is redrawn.
void TxyGraph::NewChBuff(int Ch) {
  TChannel& ch = Chan(Ch);
  MakeXyBuffer(ch.Points, FBufferLen);
  ch.Pixels.Invalidate(0);
  ch.Fill = 0;
}

// Gives the memory back as well, unlike SetChanRes. Until NewChBuff runs, or the channel is
// disabled and enabled again, SetChBuff refuses every point.
void TxyGraph::ClearChBuff(int Ch) {
  TChannel& ch = Chan(Ch);
  ch.Points.clear();
  ch.Points.shrink_to_fit();
  ch.Pixels.Invalidate(0);
  ch.Fill = 0;
}

void TxyGraph::SetBufferLen(int Value) {
  // No room at all refuses every point; a negative room would reach the allocation.
  Value = std::clamp(Value, 0, kXyMaxBuffer);
  // Compared after clamping: with 8000 in force, a request for 9000 changes nothing and the points
  // survive.
  if (Value != FBufferLen) {
    FBufferLen = Value;
    for (int c = 1; c <= kXyChannels; ++c) {
      // The old buffer goes before the new one is allocated, so a channel never needs room for
      // both.
      ClearChBuff(c);
      if (Chan(c).Ena) NewChBuff(c);
    }
  }
  DispRefresh();
}

void TxyGraph::SetJoined(bool Value) {
  if (Value == FJoined) return;
  FJoined = Value;
  DispRefresh();
}

// ---- points -------------------------------------------------------------------------------------

bool TxyGraph::SetChBuff(int Ch, Single X, Single Y) {
  TChannel& ch = Chan(Ch);
  // The size check matters when the allocation failed: FBufferLen may be 1000 while Points is
  // empty.
  if (!ch.Ena || ch.Fill >= FBufferLen || ch.Fill >= static_cast<int>(ch.Points.size()))
    return false;
  ch.Points[ch.Fill] = {X, Y};
  // The cached position must be dropped before DrawSignal uses the point. Fill grows only
  // afterwards, so it still names the new point: with Fill at 3, Points[3] is written and drawn,
  // then Fill becomes 4.
  ch.Pixels.Invalidate(ch.Fill);
  DrawSignal(Ch, ch.Fill);
  ++ch.Fill;
  return true;
}

bool TxyGraph::GetChBuff(int Ch, int Index, Single& X, Single& Y) const {
  // The parameter Index hides the member function of that name, hence the qualified call.
  const TChannel& ch = FChan[TxyGraph::Index(Ch)];
  // X and Y stay unchanged when this returns false.
  if (Index < 0 || Index >= FBufferLen || Index >= static_cast<int>(ch.Points.size())) return false;
  X = ch.Points[Index].x;
  Y = ch.Points[Index].y;
  return true;
}

bool TxyGraph::ChangeChBuff(int Ch, int Index, Single X, Single Y) {
  TChannel& ch = Chan(Ch);
  if (Index < 0 || Index >= FBufferLen || Index >= static_cast<int>(ch.Points.size())) return false;
  ch.Points[Index] = {X, Y};
  ch.Pixels.Invalidate(Index);
  // Writing past the end also counts the points in between: with Fill at 5 and Index 9, Fill
  // becomes 10, and points 5 to 8 join the curve with whatever they hold, zeros in a fresh buffer.
  if (Index >= ch.Fill) ch.Fill = Index + 1;
  return true;
}

void TxyGraph::DrawSignal(int Ch, int Index) {
  const TChannel& ch = Chan(Ch);
  // Index is checked against the buffer and not against Fill, because SetChBuff draws its point
  // before counting it.
  if (!ch.Ena || !ch.Vis || Index < 0 || Index >= static_cast<int>(ch.Points.size())) return;
  DrawCurvePoint(FAxisX, FAxisY, ch.Points.data(), Index, ch.Col, FJoined, true);
}

// The initialiser of kRegistered calls this during static initialisation, so it must not depend on
// anything the program sets up in main.
void RegisterXyGraph() { RegisterClasses<TxyGraph, TxyGraphN>(); }

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterXyGraph(), true);

}  // namespace korvan
