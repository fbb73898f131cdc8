// TCurveSynth: published properties, channels, points, curves, drawing and point dragging.
#include "charts/curvsynt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_types.h"

namespace korvan {

namespace {
// Start values per channel, shared by the published defaults and the constructor so that the two
// agree.
constexpr TColor kChanCol[kSynthChannels] = {clRed, clBlue, clFuchsia, clGreen};
constexpr TCurveTyp kChanTyp[kSynthChannels] = {ipLinear, ipBezier, ipSpline, ipBezier};
constexpr double kChanPts[kSynthChannels][kSynthMinPts][2] = {
    {{5, 20}, {15, 10}, {30, 45}, {70, 30}},
    {{15, 20}, {35, 40}, {60, 40}, {85, 20}},
    {{20, 40}, {50, 90}, {100, 40}, {180, 40}},
    {{10, 50}, {30, 50}, {31, 80}, {70, 80}}};
// Point 5 of channel 2 is therefore (11, 11).
constexpr int kChanPtsShift[kSynthChannels] = {0, 6, 8, 11};  // points 5..30 are (i + s, i + s)
// Pixels in each direction: a handle at 100 is caught from 97 to 103.
constexpr int kPick = 3;
constexpr double kSortShare = 30;  // a point out of order moves a thirtieth of the x range
}  // namespace

KORVAN_PUBLISHED(TCurveSynth) {
  // The caption, the unit names and the channel names are spelled out here and again in the
  // constructor; a change has to be made in both places.
  PublishCurveFrame(p, {"Curve Synth", "Time", "Gain", 100, 100, 100, 10}, TCurveSynth::none);
  p.Enum("Chan1CurvTyp", &TCurveSynth::Chan1CurvTyp, &TCurveSynth::SetChan1CurvTyp, kChanTyp[0]);
  p.Enum("Chan2CurvTyp", &TCurveSynth::Chan2CurvTyp, &TCurveSynth::SetChan2CurvTyp, kChanTyp[1]);
  p.Enum("Chan3CurvTyp", &TCurveSynth::Chan3CurvTyp, &TCurveSynth::SetChan3CurvTyp, kChanTyp[2]);
  p.Enum("Chan4CurvTyp", &TCurveSynth::Chan4CurvTyp, &TCurveSynth::SetChan4CurvTyp, kChanTyp[3]);
  p.Int("Chan1CurvPts", &TCurveSynth::Chan1CurvPts, &TCurveSynth::SetChan1CurvPts, kSynthMinPts);
  p.Int("Chan2CurvPts", &TCurveSynth::Chan2CurvPts, &TCurveSynth::SetChan2CurvPts, kSynthMinPts);
  p.Int("Chan3CurvPts", &TCurveSynth::Chan3CurvPts, &TCurveSynth::SetChan3CurvPts, kSynthMinPts);
  p.Int("Chan4CurvPts", &TCurveSynth::Chan4CurvPts, &TCurveSynth::SetChan4CurvPts, kSynthMinPts);
  p.Bool("Chan1X_Succ", &TCurveSynth::Chan1X_Succ, &TCurveSynth::SetChan1X_Succ, false);
  p.Bool("Chan2X_Succ", &TCurveSynth::Chan2X_Succ, &TCurveSynth::SetChan2X_Succ, false);
  p.Bool("Chan3X_Succ", &TCurveSynth::Chan3X_Succ, &TCurveSynth::SetChan3X_Succ, false);
  p.Bool("Chan4X_Succ", &TCurveSynth::Chan4X_Succ, &TCurveSynth::SetChan4X_Succ, false);
  p.String("Chan1Name", &TCurveSynth::Chan1Name, &TCurveSynth::SetChan1Name, "Chan 1");
  p.String("Chan2Name", &TCurveSynth::Chan2Name, &TCurveSynth::SetChan2Name, "Chan 2");
  p.String("Chan3Name", &TCurveSynth::Chan3Name, &TCurveSynth::SetChan3Name, "Chan 3");
  p.String("Chan4Name", &TCurveSynth::Chan4Name, &TCurveSynth::SetChan4Name, "Chan 4");
  p.Color("Chan1Col", &TCurveSynth::Chan1Col, &TCurveSynth::SetChan1Col, kChanCol[0]);
  p.Color("Chan2Col", &TCurveSynth::Chan2Col, &TCurveSynth::SetChan2Col, kChanCol[1]);
  p.Color("Chan3Col", &TCurveSynth::Chan3Col, &TCurveSynth::SetChan3Col, kChanCol[2]);
  p.Color("Chan4Col", &TCurveSynth::Chan4Col, &TCurveSynth::SetChan4Col, kChanCol[3]);
  p.Bool("Chan1Vis", &TCurveSynth::Chan1Vis, &TCurveSynth::SetChan1Vis, true);
  p.Bool("Chan2Vis", &TCurveSynth::Chan2Vis, &TCurveSynth::SetChan2Vis, true);
  p.Bool("Chan3Vis", &TCurveSynth::Chan3Vis, &TCurveSynth::SetChan3Vis, true);
  p.Bool("Chan4Vis", &TCurveSynth::Chan4Vis, &TCurveSynth::SetChan4Vis, true);
  p.Bool("ShowError", &TCurveSynth::ShowError, &TCurveSynth::SetShowError, false);
  p.Event("onRefresh", &TCurveSynth::onRefresh);
  p.Event("onChan1Err", &TCurveSynth::onChan1Err);
  p.Event("onChan2Err", &TCurveSynth::onChan2Err);
  p.Event("onChan3Err", &TCurveSynth::onChan3Err);
  p.Event("onChan4Err", &TCurveSynth::onChan4Err);
}

TCurveSynth::TCurveSynth(TComponent* AOwner) : TCurveFrame(AOwner) {
  FCaption = "Curve Synth";
  FAxisX.UnitName = "Time";
  FAxisY.UnitName = "Gain";
  for (int c = 0; c < kSynthChannels; ++c) {
    TChannel& ch = FChan[c];
    // The fields are filled directly, not through the setters, so nothing is sorted or redrawn
    // during construction.
    ch.Name = "Chan " + IntToStr(c + 1);
    ch.Col = kChanCol[c];
    ch.Typ = kChanTyp[c];
    for (int i = 0; i < kSynthMinPts; ++i) {
      ch.Pts[i].X = kChanPts[c][i][0];
      ch.Pts[i].Y = kChanPts[c][i][1];
    }
    // The slots above the first few are filled too, so raising the point count brings in defined
    // points. They need not continue to the right: channel 1 has point 4 at x = 70 and point 5 at
    // x = 5.
    for (int i = kSynthMinPts + 1; i <= kSynthMaxPts; ++i)
      ch.Pts[i - 1].X = ch.Pts[i - 1].Y = i + kChanPtsShift[c];
  }
}

TCurveSynth::~TCurveSynth() = default;

int TCurveSynth::Index(int Ch) { return CheckIndex(Ch, 1, kSynthChannels, "Channel") - 1; }

TNotifyEvent& TCurveSynth::ErrEvent(int Ch) {
  // Holds the addresses of the members in channel order, so the reference returned is the event
  // itself and not a copy.
  TNotifyEvent* events[kSynthChannels] = {&onChan1Err, &onChan2Err, &onChan3Err, &onChan4Err};
  return *events[Index(Ch)];
}

// ---- writers ------------------------------------------------------------------------------------

void TCurveSynth::SetMouseFunct(TMouseFunc Value) {
  if (Value == FMouseFunct) return;
  bool measuring = FMouseFunct == mfMeas;
  FMouseFunct = Value;
  // SwitchMeasuring runs only when measuring starts or ends; a change between none and mfDragPts
  // does not call it.
  if ((Value == mfMeas) != measuring) SwitchMeasuring(Value == mfMeas);
}

void TCurveSynth::SetChanCurvTyp(int Ch, TCurveTyp Value) {
  TChannel& ch = Chan(Ch);
  if (Value == ch.Typ) return;
  ch.Typ = Value;
  // The samples belong to the old type. They are computed anew at the next draw of the channel,
  // and GetChPoint returns the old ones until then.
  ch.Recompute = true;
  DispRefresh();
}

void TCurveSynth::SetChanCurvPts(int Ch, int Value) {
  TChannel& ch = Chan(Ch);
  if (Value == ch.Count) return;
  ch.Count = std::clamp(Value, kSynthMinPts, kSynthMaxPts);
  // Points that have just come into use may be out of order, so the current flag is set again for
  // its side effects: sorting, recomputing and redrawing.
  SetChanX_Succ(Ch, ch.XSucc);
}

void TCurveSynth::SetChanX_Succ(int Ch, bool Value) {
  TChannel& ch = Chan(Ch);
  // There is no early return for an unchanged value, because SetChanCurvPts passes the current one
  // and relies on the work below.
  ch.XSucc = Value;
  if (Value) SortPoints(Ch);
  ch.Recompute = true;
  DispRefresh();
}

// Each point not right of the one before moves a thirtieth of the x range right of it.
void TCurveSynth::SortPoints(int Ch) {
  TChannel& ch = Chan(Ch);
  // With the flag set, SetChBuff would hold a moved point at its right neighbour's x. The flag is
  // off during the loop and put back afterwards.
  bool kept = ch.XSucc;
  ch.XSucc = false;
  for (int i = 2; i <= ch.Count; ++i) {
    double prev = ch.Pts[i - 2].X;
    // Going upwards, each point is compared with one already moved. With an x range of 100, points
    // at 70, 5 and 6 end at 70, 73.33 and 76.67. Equal x values are pushed apart as well.
    if (ch.Pts[i - 1].X <= prev) SetChBuff(Ch, i, prev + TakenRangeX() / kSortShare, ch.Pts[i - 1].Y);
  }
  ch.XSucc = kept;
}

void TCurveSynth::SetChanName(int Ch, const std::string& Value) {
  TChannel& ch = Chan(Ch);
  if (Value == ch.Name) return;
  ch.Name = Value;
  // The name appears in the readout only, so the curves are not drawn again.
  ShowPos();
}

void TCurveSynth::SetChanCol(int Ch, TColor Value) {
  TChannel& ch = Chan(Ch);
  if (Value == ch.Col) return;
  // A colour leaves the samples valid, so Recompute is not set.
  ch.Col = Value;
  DispRefresh();
}

void TCurveSynth::SetChanVis(int Ch, bool Value) {
  TChannel& ch = Chan(Ch);
  if (Value == ch.Vis) return;
  ch.Vis = Value;
  DispRefresh();
}

// ---- points and curves --------------------------------------------------------------------------

bool TCurveSynth::GetChBuff(int Ch, int Index, double& X, double& Y) const {
  const TChannel& ch = Chan(Ch);
  // Checked against the table size and not the count, so points not in use can be read as well.
  if (Index < 1 || Index > kSynthMaxPts) return false;
  X = ch.Pts[Index - 1].X;
  Y = ch.Pts[Index - 1].Y;
  return true;
}

// Stores one point and marks the channel for recomputing, but does not redraw; MouseMove calls
// DispRefresh itself. An index outside the table changes nothing and returns false.
bool TCurveSynth::SetChBuff(int Ch, int Index, double X, double Y) {
  TChannel& ch = Chan(Ch);
  if (Index < 1 || Index > kSynthMaxPts) return false;
  if (ch.XSucc) {
    // Never past a neighbour; the last reachable slot has none above it.
    auto x = [&](int i) { return ch.Pts[i - 1].X; };
    // The first point is limited only on its right and the last one in use only on its left. A
    // point between neighbours at 15 and 70 that is sent to 80 stops at 70, so equal x values can
    // arise here.
    if (Index == 1) {
      X = std::min(X, x(2));
    } else if (Index == ch.Count) {
      X = std::max(X, x(Index - 1));
    } else if (X < x(Index - 1)) {
      X = x(Index - 1);
    } else if (Index < kSynthMaxPts && X > x(Index + 1)) {
      X = x(Index + 1);
    }
  }
  RXYCoord& p = ch.Pts[Index - 1];
  // Clears the reserved bytes too, since the record is stored raw.
  p = RXYCoord{};
  p.X = X;
  p.Y = Y;
  ch.Recompute = true;
  return true;
}

bool TCurveSynth::GetChPoint(int Ch, int Index, double& X, double& Y) const {
  const TChannel& ch = Chan(Ch);
  // A linear channel has no samples of its own; its line runs through the points that GetChBuff
  // returns.
  if (ch.Typ == ipLinear || Index < 1 || Index > ch.Samples) return false;
  X = ch.Curve[Index - 1].X;
  Y = ch.Curve[Index - 1].Y;
  return true;
}

namespace {
// The line of a channel: its points when linear, else its samples.
template <class Channel>
bool LineValue(const Channel& Ch, double V, bool AskY, double& Out) {
  const RXYCoord* pts = Ch.Typ == ipLinear ? Ch.Pts : Ch.Curve;
  int n = Ch.Typ == ipLinear ? Ch.Count : Ch.Samples;
  // The lambda gives PolylineValue access to the table by 0-based index. With AskY, V is an x and
  // Out receives the y; without it the roles are swapped.
  return PolylineValue(n, [pts](int i, double& x, double& y) {
    x = pts[i].X;
    y = pts[i].Y;
  }, V, AskY, Out);
}
}  // namespace

bool TCurveSynth::GetChValueY(int Ch, double X, double& Y) const { return LineValue(Chan(Ch), X, true, Y); }

bool TCurveSynth::GetChValueX(int Ch, double Y, double& X) const { return LineValue(Chan(Ch), Y, false, X); }

// The samples of a spline or Bezier channel; false for a point set the routine refuses, the
// samples of the last success kept.
bool TCurveSynth::ComputeCurve(int Ch) {
  TChannel& ch = Chan(Ch);
  // Cleared before the outcome is known: after a refused point set the next draw shows the last
  // good samples, and the fault is reported once per change, not at every paint.
  ch.Recompute = false;
  RXYCoord out[kSynthTable];
  // The routines may give up after writing some slots, so they work on a copy that goes back only
  // after success.
  std::copy(std::begin(ch.Curve), std::end(ch.Curve), out);
  int samples = ch.Typ == ipSpline ? kSynthSplineSamples : kSynthBezierSamples;
  if (ch.Typ == ipSpline)
    BSpline(ch.Pts, ch.Count, 1, ch.Count, samples, out);
  else
    BezierCurve2D(std::span<const RXYCoord>(ch.Pts, BezierMaxPts), ch.Count, samples, out);
  if (GeoStatus > 0) return false;
  std::copy(std::begin(out), std::end(out), ch.Curve);
  ch.Samples = samples;
  return true;
}

void TCurveSynth::DispMessage(char C) {
  // C is the channel digit: '2' gives "Chan2: illegal point".
  std::string text = std::string("Chan") + C + (english ? ": illegal point" : ": illegaler Punkt");
  MessageBox(text, "", MB_OK);
}

void TCurveSynth::ChannelFault(int Ch) {
  // A fault can turn up in the middle of a drag, while MouseDown still has the pointer confined.
  // It is released before a handler or a message box takes over. A handler replaces the message,
  // and with neither a handler nor FShowError the fault passes silently.
  ClipMouse(false);
  if (TNotifyEvent& e = ErrEvent(Ch); e)
    e(this);
  else if (FShowError)
    DispMessage(static_cast<char>('0' + Ch));
}

// ---- drawing ------------------------------------------------------------------------------------

void TCurveSynth::DrawTraces() {
  // Ascending order, so a higher channel is painted over a lower one.
  for (int c = 1; c <= kSynthChannels; ++c)
    if (FChan[c - 1].Vis) DrawSignal(c);
}

// Draws the handles of one channel, then its line, computing the samples first if they are out of
// date. The clip region set here has to be removed on every way out, and before ChannelFault,
// which may run a handler or open a message box.
void TCurveSynth::DrawSignal(int Ch) {
  if (!FLaidOut) return;
  TChannel& ch = Chan(Ch);
  TCanvas* c = Canvas();
  c->SetClipRect(FDispRect);
  TPen* pen = c->Pen();
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  pen->SetStyle(psSolid);
  int px, py;
  // Handles mark the points themselves for curved channels too; points that fail either check get
  // none.
  for (int i = 0; i < ch.Count; ++i)
    if (CheckCoos(ch.Pts[i].X, ch.Pts[i].Y) && PlotPixel(ch.Pts[i].X, ch.Pts[i].Y, px, py))
      DrawHandle(px, py, ch.Col);
  pen->SetColor(ch.Col);
  std::vector<TPoint> line;
  // A single collected point makes no line and is dropped.
  auto flush = [&] {
    if (line.size() > 1) c->Polyline(line);
    line.clear();
  };
  // A segment is drawn when both its ends may be; the next one goes on from its end.
  auto segment = [&](bool drawn, TPoint from, TPoint to) {
    // Connected segments are gathered into one Polyline call. If the third of five points may not
    // be drawn, points 1 and 2 form one line, points 4 and 5 another, and both segments at point 3
    // are left out.
    if (!drawn) return flush();
    if (line.empty() || line.back() != from) {
      flush();
      line.push_back(from);
    }
    line.push_back(to);
  };
  if (ch.Typ == ipLinear) {
    TPoint q{};
    bool qOk = false;
    for (int i = 0; i < ch.Count; ++i) {
      const RXYCoord& p = ch.Pts[i];
      bool ok = CheckCoos(p.X, p.Y) && PlotPixel(p.X, p.Y, px, py);
      if (i > 0) segment(ok && qOk, q, {px, py});
      q = {px, py};
      qOk = ok;
    }
  } else if (!ch.Recompute || ComputeCurve(Ch)) {
    TPoint q{};
    bool qOk = false, fault = false;
    for (int i = 0; i < ch.Samples && !fault; ++i) {
      // PlotPixel can raise fault, which ends the loop; a plain false only leaves a gap in the
      // line.
      bool ok = PlotPixel(ch.Curve[i].X, ch.Curve[i].Y, px, py, &fault);
      if (i > 0 && !fault) segment(ok && qOk, q, {px, py});
      q = {px, py};
      qOk = ok;
    }
    // The part collected before the fault is still drawn.
    flush();
    if (fault) {
      c->SelectClipRgn(nullptr);
      ChannelFault(Ch);
      return;
    }
  } else {
    c->SelectClipRgn(nullptr);
    ChannelFault(Ch);
    return;
  }
  flush();
  c->SelectClipRgn(nullptr);
}

// ---- readouts and mouse -------------------------------------------------------------------------

void TCurveSynth::IdleReadout(int Box, std::string& Text, TColor& Color) const {
  // Box counts from 0, unlike the channel numbers: box 0 shows channel 1. It indexes the table
  // unchecked.
  Text = FChan[Box].Name;
  Color = FChan[Box].Col;
}

void TCurveSynth::CalcMeasPoints(int X, int Y, TShiftState Shift) {
  if (FMouseFunct == none) return;
  // An exact match: the left button together with a modifier key or a second button does nothing
  // here. The position is taken in each mode but none, because dragging needs it as well as
  // measuring.
  if (Shift == TShiftState{ssLeft}) {
    TakeMousePosition(X, Y);
    if (FMouseFunct == mfMeas) TPlotFrame::CalcMeasPoints(X, Y, Shift);
  } else if (Shift == TShiftState{ssRight} && FMouseFunct == mfMeas) {
    TakeMousePosition(X, Y);
    TPlotFrame::CalcMeasPoints(X, Y, Shift);
  }
}

void TCurveSynth::MouseDown(TMouseButton, TShiftState Shift, int X, int Y) {
  // Reset before the test below, so a press outside the plot cannot leave an old drag active.
  FDragChan = -1;
  if (!InPlot(X, Y)) return;
  ClipMouse(true);
  CalcMeasPoints(X, Y, Shift);
  // Remembered so that MouseMove can ignore messages without a change of position.
  FMouseX = X;
  FMouseY = Y;
  if (FMouseFunct != mfDragPts || Shift != TShiftState{ssLeft}) return;
  // The lower channel, then the lower point, wins.
  for (int c = 1; c <= kSynthChannels; ++c) {
    const TChannel& ch = FChan[c - 1];
    if (!ch.Vis) continue;
    for (int i = 1; i <= ch.Count; ++i) {
      int px, py;
      // Compared in pixels, so the catch area stays the same size at any scale.
      ScalePnt(ch.Pts[i - 1].X, ch.Pts[i - 1].Y, px, py);
      // Widened before subtracting, since a point far outside the view may have a pixel value near
      // the int limits.
      if (std::abs(static_cast<long long>(px) - X) <= kPick &&
          std::abs(static_cast<long long>(py) - Y) <= kPick) {
        FDragChan = c;
        FDragIndex = i;
        return;
      }
    }
  }
}

void TCurveSynth::MouseMove(TShiftState Shift, int X, int Y) {
  // Leaving the plot only pauses a drag; FDragChan stays set and the point follows again once the
  // pointer is back inside.
  if (!InPlot(X, Y) || (X == FMouseX && Y == FMouseY)) return;
  CalcMeasPoints(X, Y, Shift);
  FMouseX = X;
  FMouseY = Y;
  // Comes after CalcMeasPoints, so measuring works without a dragged point.
  if (FDragChan < 1) return;
  // Uses the scaled position, not the pixels. With X_Succ on, SetChBuff stops the point at its
  // neighbours, and since it also sets Recompute, the redraw below shows the new curve.
  SetChBuff(FDragChan, FDragIndex, FMouseScaleX, FMouseScaleY);
  DispRefresh();
}

void TCurveSynth::MouseUp(TMouseButton, TShiftState, int, int) {
  // Ends the confinement begun in MouseDown, whichever button is released.
  ClipMouse(false);
  FDragChan = -1;
}

void RegisterCurvSynt() { RegisterClasses<TCurveSynth>(); }

// Form files find the class without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterCurvSynt(), true);

}  // namespace korvan
