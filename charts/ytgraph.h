// TytGraph, a four-channel trend recorder: the application pushes one sample of four values
// every TimeBase seconds; the control keeps the last BufferLen samples in a ring, draws each
// new sample at once and scrolls one pixel column at a time. The ring can be replayed column
// by column, paged, shown whole or in a mouse-drawn zoom window and measured with two
// cross-hairs; recordings are saved and loaded as "ytGraph" record files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "charts/graphmouse.h"
#include "classlib/components/properties.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

enum class ytDispType { complete, fullSize, topScreen, bottomScreen };
KORVAN_ENUM_INFO(ytDispType, ytDispType::complete, ytDispType::fullSize, ytDispType::topScreen,
                 ytDispType::bottomScreen)
enum class ytGraphMode { gmNone, gmPage, gmScroll };
KORVAN_ENUM_INFO(ytGraphMode, ytGraphMode::gmNone, ytGraphMode::gmPage, ytGraphMode::gmScroll)
enum ytZoomMode { zmNormal, zmFull, zmZoomed };
KORVAN_ENUM_INFO(ytZoomMode, zmNormal, zmFull, zmZoomed)

constexpr int kytChannels = 4;
constexpr int kytMinBuffer = 2;  // a ring needs a current and an oldest place
constexpr int kytMaxBuffer = 100000;
extern const char* const ytGraphKind;  // "ytGraph"

// The header of a "ytGraph" record file, converted and checked.
struct TytHeader {
  double Date = 0;
  int Fill = 0;
  bool NonLinear = false;
  double LogStart = 0.01, LogEnd = 100, LinStart = 0, LinEnd = 100;
  double TimeBase = 0.01;
  double DataStart = 0, DataEnd = 0;
};
constexpr int kytHeaderFields = 11;  // the kind word and ten fields
// Converts the fields after the kind word; false when one does not convert or holds a value
// the recorder's writers would not take (time base outside 1e-8..1000, a fill below 1, a
// letter other than N or L, value ranges that are empty or, on the log axis, not positive).
bool DecodeytHeader(const std::vector<std::string>& Fields, TytHeader& Header);

class TytGraph : public TRahmen {
  KORVAN_CLASS(TytGraph, TRahmen)

 public:
  explicit TytGraph(TComponent* AOwner);
  ~TytGraph() override;

  // Published, in this order (after the frame's): Align, DrawMode, Caption, CaptBackCol,
  // CaptionCol, DisplayTyp, GraphMode, UnitColX, UnitColY, UnitNameY, Chan1Name..Chan4Name,
  // Chan1Col..Chan4Col, Chan1Vis..Chan4Vis, ColDisplay, ColGrid, ColZeroLine, PointerCol,
  // MarkerCol, ScalaPartX, ScalaPartY, DispSamples, TimeBase, DateTime, NonLinearY, LinStartY,
  // LinEndY, LogStartY, LogEndY, MeasEnable, MeasShow, PointerPosX, PointerPosY, MarkerPosX,
  // MarkerPosY, BufferLen, BufferFill, StartRec, StartPlay, ZoomEnable, ZoomLight, ZoomMode,
  // Joined and the events onZoomSet, onRefresh, OnParmChange.
  TDrawMode DrawMode() const { return FDrawMode; }
  void SetDrawMode(TDrawMode Value) { FDrawMode = Value; }
  const string32& Caption() const { return FCaption; }
  void SetCaption(const string32& Value);
  TColor CaptBackCol() const { return FCaptBackCol; }
  void SetCaptBackCol(TColor Value);
  TColor CaptionCol() const { return FCaptionCol; }
  void SetCaptionCol(TColor Value);
  ytDispType DisplayTyp() const { return FDisplayTyp; }
  void SetDisplayTyp(ytDispType Value) { SetAndInvalidate(FDisplayTyp, Value); }
  ytGraphMode GraphMode() const { return FGraphMode; }
  void SetGraphMode(ytGraphMode Value) { FGraphMode = Value; }
  TColor UnitColX() const { return FUnitColX; }
  void SetUnitColX(TColor Value) { SetAndInvalidate(FUnitColX, Value); }
  TColor UnitColY() const { return FUnitColY; }
  void SetUnitColY(TColor Value) { SetAndInvalidate(FUnitColY, Value); }
  const string32& UnitNameY() const { return FUnitNameY; }
  void SetUnitNameY(const string32& Value) { SetAndInvalidate(FUnitNameY, Value); }

  // Per channel, Ch 1..4 (ERangeError otherwise); the named properties forward to these.
  const std::string& ChanName(int Ch) const { return FChan[ChanIndex(Ch)].Name; }
  void SetChanName(int Ch, const std::string& Value);
  TColor ChanCol(int Ch) const { return FChan[ChanIndex(Ch)].Col; }
  void SetChanCol(int Ch, TColor Value);
  bool ChanVis(int Ch) const { return FChan[ChanIndex(Ch)].Vis; }
  void SetChanVis(int Ch, bool Value);

#define KORVAN_YT_CHANNEL(n)                                                        \
  const std::string& Chan##n##Name() const { return ChanName(n); }                  \
  void SetChan##n##Name(const std::string& Value) { SetChanName(n, Value); }        \
  TColor Chan##n##Col() const { return ChanCol(n); }                                \
  void SetChan##n##Col(TColor Value) { SetChanCol(n, Value); }                      \
  bool Chan##n##Vis() const { return ChanVis(n); }                                  \
  void SetChan##n##Vis(bool Value) { SetChanVis(n, Value); }
  KORVAN_YT_CHANNEL(1)
  KORVAN_YT_CHANNEL(2)
  KORVAN_YT_CHANNEL(3)
  KORVAN_YT_CHANNEL(4)
#undef KORVAN_YT_CHANNEL

  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor Value);
  TColor ColGrid() const { return FColGrid; }
  void SetColGrid(TColor Value);
  TColor ColZeroLine() const { return FColZeroLine; }
  void SetColZeroLine(TColor Value);
  TColor PointerCol() const { return FPointerCol; }
  void SetPointerCol(TColor Value);
  TColor MarkerCol() const { return FMarkerCol; }
  void SetMarkerCol(TColor Value);
  int ScalaPartX() const { return FScalaPartX; }
  void SetScalaPartX(int Value);  // held within 1..20
  int ScalaPartY() const { return FScalaPartY; }
  void SetScalaPartY(int Value);  // held within 1..20
  int DispSamples() const { return FDispSamples; }
  void SetDispSamples(int Value);  // held within 10..10000
  double TimeBase() const { return FTimeBase; }
  void SetTimeBase(double Value);  // held within 1e-8..1000
  bool DateTime() const { return FDateTime; }
  void SetDateTime(bool Value);
  bool NonLinearY() const { return FNonLinearY; }
  void SetNonLinearY(bool Value);
  double LinStartY() const { return FLinStartY; }
  void SetLinStartY(double Value);
  double LinEndY() const { return FLinEndY; }
  void SetLinEndY(double Value);
  double LogStartY() const { return FLogStartY; }
  void SetLogStartY(double Value);
  double LogEndY() const { return FLogEndY; }
  void SetLogEndY(double Value);
  bool MeasEnable() const { return FMeasEnable; }
  void SetMeasEnable(bool Value);
  bool MeasShow() const { return FMeasShow; }
  void SetMeasShow(bool Value) { SetAndInvalidate(FMeasShow, Value); }
  double PointerPosX() const { return FPointerPosX; }
  void SetPointerPosX(double Value);
  double PointerPosY() const { return FPointerPosY; }
  void SetPointerPosY(double Value);
  double MarkerPosX() const { return FMarkerPosX; }
  void SetMarkerPosX(double Value);
  double MarkerPosY() const { return FMarkerPosY; }
  void SetMarkerPosY(double Value);
  int BufferLen() const { return FBufferLen; }
  void SetBufferLen(int Value);  // held within 2..100000
  int BufferFill() const { return FBufferFill; }
  void SetBufferFill(int Value);  // only shortens
  bool StartRec() const { return FStartRec; }
  void SetStartRec(bool Value);
  bool StartPlay() const { return FStartPlay; }
  void SetStartPlay(bool Value);
  bool ZoomEnable() const { return FZoomEnable; }
  void SetZoomEnable(bool Value) { FZoomEnable = Value; }
  bool ZoomLight() const { return FZoomLight; }
  void SetZoomLight(bool Value);
  ytZoomMode ZoomMode() const { return FZoomMode; }
  void SetZoomMode(ytZoomMode Value);
  bool Joined() const { return FJoined; }
  void SetJoined(bool Value) { SetAndInvalidate(FJoined, Value); }

  TNotifyEvent onZoomSet;     // a mouse zoom was applied, or a view was refused
  TNotifyEvent onRefresh;     // after each display refresh
  TNotifyEvent OnParmChange;  // after each parameter change and after a load

  // ---- samples
  // Appends one sample after the newest and draws it (also while not recording).
  void SetBuffer(Single Ch1, Single Ch2, Single Ch3, Single Ch4);
  // The n-th place counted from the oldest, also beyond BufferFill; false for n outside
  // 0 .. BufferLen - 1.
  bool GetBuffer(int n, Single& Ch1, Single& Ch2, Single& Ch3, Single& Ch4) const;
  bool ChangeBuffer(int n, Single Ch1, Single Ch2, Single Ch3, Single Ch4);  // no drawing

  // ---- replay and paging
  void StartForw(bool Start);
  void StartBack(bool Start);
  bool StepForw();
  bool StepBack();
  void PageForw();
  void PageBack();
  void SetDispStart(double t);

  // ---- files
  // False, and no file, while the ring is empty; EInOutError passes to the caller.
  bool SaveToFile(const std::string& FileName);
  // True when the whole file was read; false after the corrupt-file report.
  bool LoadFromFile(const std::string& FileName);

  // ---- display
  TBitmap* FHardCopy();  // kept until FClearBmp; a second call replaces the first
  void FClearBmp(TBitmap* Bitmap);
  TRect GetDispRect() const;
  int ScaleX(double t) const;
  int ScaleY(double v) const;
  void PointToScale(int X, int Y, double& t, double& v) const;
  void Repaint() override;
  void DispRefresh();
  void DrawSignals();
  void DrawScala();
  void ShowTime();
  void DrawTextCapt();
  void ParamChange();
  void ScrollForw();
  void ScrollBack();
  void ShowPos();
  void DrawSize();
  void DrawPointer();
  void DrawMarker();
  void CalcMeasPoints(int X, int Y, TShiftState Shift);
  void ClipMouse(bool On);
  void StyleChanged(TObject* Sender) { Invalidate(); }

  // The window and the recorded span, in seconds.
  double WindowStart() const { return FT0; }
  double WindowEnd() const { return FT1; }
  double DataStart() const { return FDataStart; }
  double DataEnd() const { return FDataEnd; }
  double DrawTime() const { return FDrawTime; }
  double TimePerColumn() const { return FTimePerCol; }
  bool Replaying() const { return FReplay; }
  // The zoom window: times, and the values at the top and bottom edge.
  double ZoomStart() const { return FZoomT0; }
  double ZoomEnd() const { return FZoomT1; }
  double ZoomTop() const { return FZoomTop; }
  double ZoomBottom() const { return FZoomBottom; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  struct TChannel {
    std::string Name;
    TColor Col = clBlack;
    bool Vis = true;
  };
  struct TSample {
    Single V[kytChannels] = {};
  };

  static int ChanIndex(int Ch);
  bool Designing() const;
  bool Loading() const;
  bool HasHead() const;
  bool HasStrip() const;
  void MakeRing(int Len);
  int NextNode(int i) const { return i + 1 == FBufferLen ? 0 : i + 1; }
  int PrevNode(int i) const { return i == 0 ? FBufferLen - 1 : i - 1; }
  int NodeAt(double t) const;  // the place of the sample of time t
  void ResetView();            // the parameter change without its paint
  void ViewLinRange();
  void SaveNormalStart() { FNormalStart = FT0; }
  void Layout();
  void DrawValueScale();
  void RedrawData();
  void DrawColumnBatch(int First, int Count, double DrawTime);
  void DrawSegment(int Node, double DrawTime, bool JoinPrev);
  void DrawNewest(int Node);
  void CopyColumn(int DestX, bool Grid);
  void ShiftDisplay(int Dx);  // one column right (1) or left (-1)
  void Touched();
  void TimeLabel(const TRect& Box, double t, bool Right);
  const TBitmap* LabelGlyph(unsigned char Ch);
  void DrawCross(int X, int Y, TColor Col, bool Horizontal, bool Vertical);
  void DrawBand();
  void PlaceBandOnZoom();  // the band's corners on the zoom window
  void AfterReplay();
  void RaiseParmChange();

  TDrawMode FDrawMode = dmSimultan;
  string32 FCaption;
  TColor FCaptBackCol = clBlack;
  TColor FCaptionCol = clLime;
  ytDispType FDisplayTyp = ytDispType::complete;
  ytGraphMode FGraphMode = ytGraphMode::gmNone;
  TColor FUnitColX = clBlack;
  TColor FUnitColY = clBlack;
  string32 FUnitNameY;
  TChannel FChan[kytChannels];
  TColor FColDisplay = clWhite;
  TColor FColGrid = clSilver;
  TColor FColZeroLine = clBlack;
  TColor FPointerCol = clRed;
  TColor FMarkerCol = clPurple;
  int FScalaPartX = 10;
  int FScalaPartY = 10;
  int FDispSamples = 1000;
  double FTimeBase = 0.01;
  bool FDateTime = false;
  bool FNonLinearY = false;
  double FLinStartY = 0;
  double FLinEndY = 100;
  double FLogStartY = 0.01;
  double FLogEndY = 100;
  bool FMeasEnable = false;
  bool FMeasShow = true;
  double FPointerPosX = 6;
  double FPointerPosY = 60;
  double FMarkerPosX = 3;
  double FMarkerPosY = 30;
  int FBufferLen = 4000;
  int FBufferFill = 0;
  bool FStartRec = false;
  bool FStartPlay = false;
  bool FZoomEnable = true;
  bool FZoomLight = false;
  ytZoomMode FZoomMode = zmNormal;
  bool FJoined = false;

  // The ring: FOldest is where reading and saving start; the newest sample lies BufferFill
  // places after it, and the next sample goes one further. FCurrent is where replay and
  // redraw read.
  std::vector<TSample> FRing;
  // Extremes per block of kBlock places, kept as samples arrive, so that a redraw of many
  // samples per column reads a block's two extremes in place of its samples. A block's
  // summary counts only once every place of it was written in order since it began.
  // Each place also holds the extremes from its block's start up to it (valid once written
  // in order) and from it to the block's end (valid while the block is whole), so that a run
  // of places is its two ends and the whole blocks between: a column of the whole ring reads
  // no single sample.
  static constexpr int kBlock = 64;
  struct TBlock {
    TSample Lo, Hi;
    int Written = 0;
    int FirstNan = kBlock, LastNan = -1;  // places in the block holding a NaN
  };
  struct TExtent {
    TSample PreLo, PreHi, SufLo, SufHi;
  };
  std::vector<TBlock> FBlocks;
  std::vector<TExtent> FExtents;
  void NoteWritten(int Node);
  int BlockSize(int Block) const { return std::min(kBlock, FBufferLen - Block * kBlock); }
  // Widens Lo and Hi by the Count places from Node on (in ring order); Nan tells of a NaN
  // among them (Lo and Hi then mean nothing).
  void RangeExtremes(int Node, int Count, TSample& Lo, TSample& Hi, bool& Nan) const;
  int FOldest = 0;
  int FCurrent = 0;

  std::unique_ptr<TBitmap> FHardBmp;
  // The time labels change with every second of a recording; their characters are drawn once
  // per layout and copied from here, so that a recording allocates nothing.
  std::unique_ptr<TBitmap> FLabelGlyphs[256];
  std::unique_ptr<TBitmap> FGridCol;  // one display column: background, grid and zero-line dots
  // The surface's pixels while a refresh writes column spans: rows FInkStride pixels apart.
  std::uint32_t* FInkBase = nullptr;
  std::ptrdiff_t FInkStride = 0;
  std::uint32_t FInkPixel[kytChannels] = {};
  // Column spans waiting to go into the surface row by row: per channel and display row a bit
  // per column whose span begins there or ends just above; the masks of the row being written.
  std::vector<std::uint64_t> FSpanEdges;
  std::vector<std::uint64_t> FSpanMask;
  int FSpanWords = 0;
  int FSpanFrom = INT_MAX, FSpanTo = INT_MIN;  // the rows with edges
  int FSpanFirstX = -1, FSpanLastX = -1;  // the columns waiting, from and to
  void AddSpans(int X, const int* Top, const int* Bottom);
  void FlushSpans();
  bool FPainted = false;
  bool FReplay = false;
  TMouseBand FBand;  // the mouse band, also the zoom light's frame, and the last mouse point
  bool FBandShown = false;  // the zoom light's frame is on screen
  ytZoomMode FLightMode = zmNormal;
  bool FMeasKept = false;
  double FT0 = 0, FT1 = 10, FD = 10;
  double FDrawTime = 0;
  double FRecDate = 0;
  double FResidue = 0;
  double FPhase = 0;
  double FTimePerCol = 0;
  double FDataStart = 0, FDataEnd = 0;
  double FNormalStart = 0;
  double FGridStep = 1;
  double FTop = 100, FSpan = 100, FBottom = 0;  // the view's value range
  double FLgStart = -2, FLgEnd = 2;
  int FSampleCount = 0;
  int FPtrX = -1, FPtrY = -1, FMrkX = -1, FMrkY = -1;
  int FX0 = 0, FY0 = 0, FW = 0, FH = 0;
  int FTick = 0;
  int FTextRow = 0;
  TRect FDispFrame;  // the display with its 2-pixel frame
  TRect FHeadRect, FCaptBox, FLabelRow, FStartLabel, FEndLabel, FDateBox, FSizeBar;
  TRect FReadout[4];
  TRect FScaleArea;
  double FZoomT0 = 1, FZoomT1 = 9, FZoomTop = 90, FZoomBottom = 10;
};

// A time readout: below a minute FormatEinh with "sec"; from a minute on "-" for a negative
// time, the time of day of its magnitude (hours counting on past a day) and its fraction
// with two decimals.
std::string ytReadoutTime(double Seconds);
// A time label: from a minute on as a time of day (hours counting on past a day), below it
// with three decimals.
std::string ytLabelTime(double Seconds);

// Registers the classes of the unit for form files.
void RegisterytGraph();

}  // namespace korvan
