// TOscillo, the display of a four-channel storage oscilloscope. The application starts a
// recording and pushes one sample of four channels at a time; the control keeps them in four
// buffers, draws each new segment at once, shows a scrollable time window with gains, offsets
// and coupling per channel, and saves and loads recordings as "Oscillo" record files.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "charts/dispbase.h"
#include "charts/graphmouse.h"
#include "classlib/components/properties.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

enum class osDispType { complete, fullSize, topScreen, bottomScreen };
KORVAN_ENUM_INFO(osDispType, osDispType::complete, osDispType::fullSize, osDispType::topScreen,
                 osDispType::bottomScreen)
enum class osGraphMode { gmDraw, gmNone };
KORVAN_ENUM_INFO(osGraphMode, osGraphMode::gmDraw, osGraphMode::gmNone)
// Coupling of a channel: GND stores 0.0 in place of the sample.
enum TChanMode { DC, AC, GND };
KORVAN_ENUM_INFO(TChanMode, DC, AC, GND)

constexpr int kOscChannels = 4;
constexpr int kOscMaxBuffer = 16000;
extern const char* const OscilloKind;  // "Oscillo"

// The header of an "Oscillo" record file, converted and checked.
struct TOscilloHeader {
  double TimeBase = 0.001;
  double Gain[kOscChannels] = {0.001, 0.001, 0.001, 0.001};
  int BufferLen = 0;
};
// Converts the fields after the kind word; false when one does not convert or lies outside
// its range (time base 1e-8..100, gains finite, buffer length above 0).
bool DecodeOscilloHeader(const std::vector<std::string>& Fields, TOscilloHeader& Header);
constexpr int kOscilloHeaderFields = 7;  // the kind word, five reals and one integer

class TOscillo : public TRahmen {
  KORVAN_CLASS(TOscillo, TRahmen)

 public:
  explicit TOscillo(TComponent* AOwner);
  ~TOscillo() override;

  // Published, in this order (after the frame's): Align, DrawMode, Caption, DisplayTyp,
  // ColCapt, ColTxtCapt, ColDisplay, ColRaster, ColPointer, ColMarker, Chan1Col..Chan4Col,
  // Chan1Off.., Chan1Inv.., Chan1Lock.., Chan1Mode.., Chan1Gain.., Chan1Offs.., TimeBase,
  // TimeStart, TimeEnd, ScalaPartX, ScalaPartY, SamplesXdiv, NormYsize, BufferLen, BufferFill,
  // MeasEnable, MeasChan, PointerPosX, PointerPosY, MarkerPosX, MarkerPosY, ChanAddMode,
  // ChanAddA, ChanAddB, ZoomEnable, ZoomFull, ZoomLight, RecStart, Joined, GraphMode and the
  // events onZoomSet, onRefresh, onBuffFull, onRecStart.
  TDrawMode DrawMode() const { return FDrawMode; }
  void SetDrawMode(TDrawMode Value) { FDrawMode = Value; }
  const string32& Caption() const { return FCaption; }
  void SetCaption(const string32& Value);
  osDispType DisplayTyp() const { return FDisplayTyp; }
  void SetDisplayTyp(osDispType Value);
  TColor ColCapt() const { return FColCapt; }
  void SetColCapt(TColor Value);
  TColor ColTxtCapt() const { return FColTxtCapt; }
  void SetColTxtCapt(TColor Value);
  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor Value);
  TColor ColRaster() const { return FColRaster; }
  void SetColRaster(TColor Value);
  TColor ColPointer() const { return FColPointer; }
  void SetColPointer(TColor Value);  // redraws a shown pointer in the new colour
  TColor ColMarker() const { return FColMarker; }
  void SetColMarker(TColor Value);

  // Per channel, Ch 1..4 (any other raises ERangeError); the named properties Chan1Col ..
  // Chan4Mode below forward to these.
  TColor ChanCol(int Ch) const { return FChan[ChanIndex(Ch)].Col; }
  void SetChanCol(int Ch, TColor Value);
  bool ChanOff(int Ch) const { return FChan[ChanIndex(Ch)].Off; }
  void SetChanOff(int Ch, bool Value);
  bool ChanInv(int Ch) const { return FChan[ChanIndex(Ch)].Inv; }
  void SetChanInv(int Ch, bool Value);
  bool ChanLock(int Ch) const { return FChan[ChanIndex(Ch)].Lock; }
  void SetChanLock(int Ch, bool Value) { FChan[ChanIndex(Ch)].Lock = Value; }
  TChanMode ChanMode(int Ch) const { return FChan[ChanIndex(Ch)].Mode; }
  void SetChanMode(int Ch, TChanMode Value) { FChan[ChanIndex(Ch)].Mode = Value; }
  double ChanGain(int Ch) const { return FChan[ChanIndex(Ch)].Gain; }
  void SetChanGain(int Ch, double Value);
  double ChanOffs(int Ch) const { return FChan[ChanIndex(Ch)].Offs; }
  void SetChanOffs(int Ch, double Value);  // held within +-2 x NormYsize

#define KORVAN_OSC_CHANNEL(n)                                                              \
  TColor Chan##n##Col() const { return ChanCol(n); }                                       \
  void SetChan##n##Col(TColor Value) { SetChanCol(n, Value); }                              \
  bool Chan##n##Off() const { return ChanOff(n); }                                          \
  void SetChan##n##Off(bool Value) { SetChanOff(n, Value); }                                \
  bool Chan##n##Inv() const { return ChanInv(n); }                                          \
  void SetChan##n##Inv(bool Value) { SetChanInv(n, Value); }                                \
  bool Chan##n##Lock() const { return ChanLock(n); }                                        \
  void SetChan##n##Lock(bool Value) { SetChanLock(n, Value); }                              \
  TChanMode Chan##n##Mode() const { return ChanMode(n); }                                   \
  void SetChan##n##Mode(TChanMode Value) { SetChanMode(n, Value); }                         \
  double Chan##n##Gain() const { return ChanGain(n); }                                      \
  void SetChan##n##Gain(double Value) { SetChanGain(n, Value); }                            \
  double Chan##n##Offs() const { return ChanOffs(n); }                                      \
  void SetChan##n##Offs(double Value) { SetChanOffs(n, Value); }
  KORVAN_OSC_CHANNEL(1)
  KORVAN_OSC_CHANNEL(2)
  KORVAN_OSC_CHANNEL(3)
  KORVAN_OSC_CHANNEL(4)
#undef KORVAN_OSC_CHANNEL

  double TimeBase() const { return FTimeBase; }
  void SetTimeBase(double Value);  // held within 1e-8..100
  double TimeStart() const { return FTimeStart; }
  void SetTimeStart(double Value);
  double TimeEnd() const { return FTimeEnd; }
  void SetTimeEnd(double Value);  // ignored in the full view
  int ScalaPartX() const { return FScalaPartX; }
  void SetScalaPartX(int Value);  // held within 1..20
  int ScalaPartY() const { return FScalaPartY; }
  void SetScalaPartY(int Value);  // held within 1..20
  int SamplesXdiv() const { return FSamplesXdiv; }
  void SetSamplesXdiv(int Value);  // held within 10..1000
  double NormYsize() const { return FNormYsize; }
  void SetNormYsize(double Value);  // held within 1..10000
  int BufferLen() const { return FBufferLen; }
  void SetBufferLen(int Value);  // held within SamplesXdiv x ScalaPartX (at most 16000)..16000
  int BufferFill() const { return FBufferFill; }
  void SetBufferFill(int) {}  // the fill follows the samples only
  bool MeasEnable() const { return FMeasEnable; }
  void SetMeasEnable(bool Value);
  int MeasChan() const { return FMeasChan; }
  void SetMeasChan(int Value);  // other values than 1..4 count as 1
  double PointerPosX() const { return FPointerPosX; }
  // A time outside the window goes to the window's middle; a raw value beyond +-NormYsize to
  // +-NormYsize / 2. NaN is ignored.
  void SetPointerPosX(double Value);
  double PointerPosY() const { return FPointerPosY; }
  void SetPointerPosY(double Value);
  double MarkerPosX() const { return FMarkerPosX; }
  void SetMarkerPosX(double Value);
  double MarkerPosY() const { return FMarkerPosY; }
  void SetMarkerPosY(double Value);
  double ChanAddMode() const { return FChanAddMode; }
  void SetChanAddMode(double Value);
  int ChanAddA() const { return FChanAddA; }
  void SetChanAddA(int Value) { FChanAddA = Value; }
  int ChanAddB() const { return FChanAddB; }
  void SetChanAddB(int Value) { FChanAddB = Value; }
  bool ZoomEnable() const { return FZoomEnable; }
  void SetZoomEnable(bool Value) { FZoomEnable = Value; }
  bool ZoomFull() const { return FZoomFull; }
  void SetZoomFull(bool Value);
  bool ZoomLight() const { return FZoomLight; }
  // Outlines the zoom window on the full view; off restores the view it was lit from.
  // Ignored before the first paint.
  void SetZoomLight(bool Value);
  bool RecStart() const { return FRecStart; }
  void SetRecStart(bool Value);
  bool Joined() const { return FJoined; }
  void SetJoined(bool Value);
  osGraphMode GraphMode() const { return FGraphMode; }
  void SetGraphMode(osGraphMode Value) { FGraphMode = Value; }

  TNotifyEvent onZoomSet;
  TNotifyEvent onRefresh;   // after each full refresh outside a recording
  TNotifyEvent onBuffFull;  // when the buffer has become full
  TNotifyEvent onRecStart;

  // ---- samples
  // Appends one sample at BufferFill and draws its segment; nothing when the buffer is full.
  void SetBuffer(Single Ch1, Single Ch2, Single Ch3, Single Ch4);
  // Overwrites a stored sample without drawing; false for an index outside the buffer.
  bool ChangeBuffer(int Index, Single Ch1, Single Ch2, Single Ch3, Single Ch4);
  // Reads a stored sample (also beyond BufferFill); false for an index outside the buffer.
  bool GetBuffer(int Index, Single& Ch1, Single& Ch2, Single& Ch3, Single& Ch4) const;
  // Shows A + ChanAddMode x B as channel A and hides B; A = 0 ends the sum display.
  void ChanAdd(int A, int B);

  // The time base and gains that belong to the data in the buffer.
  double RecTimeBase() const { return FRecTimeBase; }
  double RecGain(int Ch) const { return FRecGain[ChanIndex(Ch)]; }
  // What the last refresh showed: the time span and the absolute value span (raw units).
  double ShownTimeSpan() const { return FTimeSpan; }
  double ShownValueSpan() const { return FAbsSpan; }
  // The zoom window: times, and the raw values at its top and bottom edge.
  double ZoomStart() const { return FZoomStart; }
  double ZoomEnd() const { return FZoomEnd; }
  double ZoomTop() const { return FZoomTop; }
  double ZoomBottom() const { return FZoomBottom; }
  // The texts of the readout boxes as ShowPos writes them (each cut to 20 characters): the
  // time box, the left box's two lines and the right box's two lines ("" for no text).
  struct TReadouts {
    std::string Time, Left1, Left2, Right1, Right2;
  };
  TReadouts ReadoutTexts() const;

  // ---- files
  // Writes the recording through a temporary file and a rename; on EInOutError the file that
  // was there stays whole.
  bool SaveToFile(const std::string& FileName);
  // True when the whole file was read; false after the corrupt-file report. EInOutError
  // passes before anything of the control has changed.
  bool LoadFromFile(const std::string& FileName);

  // ---- display
  // A copy of the whole control, kept until FClearBmp; a second call replaces the first.
  TBitmap* FHardCopy();
  void FClearBmp(TBitmap* Bitmap);
  TRect GetDispRect() const { return FDispRect; }
  void ScalePnt(double Time, double Value, int& X, int& Y) const;
  void PointToScale(int X, int Y, double& Time, double& Value) const;
  void DispRefresh();
  // The segment from sample Index - Step to Index of every shown channel.
  void DrawSignals(int Index, int Step);
  void DrawTextCapt();
  void ShowPos();   // the readout boxes
  void DrawSize();  // the size bar: where the window lies in the buffer
  // The cross-hairs (NOT-XOR, over the display's height and width) at their positions; a
  // pointer outside the window goes to its nearer end, a marker outside it stays undrawn.
  void DrawPointer();
  void DrawMarker();
  // True confines the cursor to the display rectangle, False releases it.
  void ClipMouse(bool On);
  void StyleChanged(TObject* Sender);

 protected:
  void Paint() override;
  // The pointer, marker and zoom band belong to the interactive side; the frame's button
  // behaviour does not apply.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

 private:
  struct TChannel {
    TColor Col = clBlack;
    bool Off = false;
    bool Inv = false;
    bool Lock = false;
    TChanMode Mode = DC;
    double Gain = 0.001;
    double Offs = 0;
  };

  // The array index of channel Ch (1..4); ERangeError for any other.
  static int ChanIndex(int Ch) { return CheckIndex(Ch, 1, kOscChannels, "Channel") - 1; }
  bool HasHead() const;
  bool HasStrip() const;
  double RecordedLength() const;
  void SetFullView();
  void SetVerticalFull();
  void AllocBuffers(int Len);
  void ClipToDisplay();
  void Unclip();
  void LayoutStrip(int Bottom, int StripHeight);
  void DrawBackground();
  void ShowZoomWindow();     // the view takes the zoom window
  void RedrawOverlays();     // cross-hairs and zoom frame drawn anew after a refresh
  void DrawZoomFrame();      // the zoom window outlined in the view
  void MoveCrossHair(int X, int Y, TShiftState Shift);  // while measuring
  void DrawBand();  // the mouse band, XOR, clipped to the display
  // Moves a cross from its drawn pixel (X, Y) to the one of (Time, Value).
  void MoveCross(double Time, double Value, int& X, int& Y, TColor Col);

  TDrawMode FDrawMode = dmSimultan;
  string32 FCaption;
  osDispType FDisplayTyp = osDispType::complete;
  TColor FColCapt = clBlack;
  TColor FColTxtCapt = clLime;
  TColor FColDisplay = clGreen;
  TColor FColRaster = clSilver;
  TColor FColPointer = clYellow;
  TColor FColMarker = clRed;
  TChannel FChan[kOscChannels];
  double FTimeBase = 0.001;
  double FTimeStart = 0;
  double FTimeEnd = 0.01;
  int FScalaPartX = 10;
  int FScalaPartY = 10;
  int FSamplesXdiv = 100;
  double FNormYsize = 4095;
  int FBufferLen = 2000;
  int FBufferFill = 0;
  bool FMeasEnable = false;
  int FMeasChan = 1;
  double FPointerPosX = 0;
  double FPointerPosY = 0;
  double FMarkerPosX = 0;
  double FMarkerPosY = 0;
  double FChanAddMode = 1.0;
  int FChanAddA = 0;
  int FChanAddB = 0;
  bool FZoomEnable = true;
  bool FZoomFull = true;
  bool FZoomLight = false;
  bool FRecStart = false;
  bool FJoined = false;
  osGraphMode FGraphMode = osGraphMode::gmDraw;

  std::vector<Single> FBuf[kOscChannels];
  bool FPainted = false;
  bool FClipped = false;
  int FX0 = 0;
  int FY0 = 0;
  int FW = 0;
  int FH = 0;
  double FTop = 4095;     // raw value at the display's top edge
  double FSpan = -8190;   // from top to bottom edge, negative
  TRect FLeftBox;
  TRect FTimeBox;
  TRect FRightBox;
  TRect FSizeBar;
  TRect FCaptBox;
  TRect FHeadRect;
  int FStripTop = 0;
  TRect FDispRect;
  double FRecTimeBase = 0.001;
  double FRecGain[kOscChannels] = {0.001, 0.001, 0.001, 0.001};
  double FFullStart = 0;  // the full view's start, kept while the zoom window is shown
  int FFirst = 0;
  int FLast = 999;
  double FFactor[kOscChannels] = {1, 1, 1, 1};
  double FTimeSpan = 0.01;
  double FAbsSpan = 8190;
  double FZoomStart = 0.001;
  double FZoomEnd = 0.009;
  double FZoomTop = 3276;
  double FZoomBottom = -3276;
  // The mouse band and the last mouse position, the drawn cross-hairs (-1: not drawn), the
  // zoom frame's corners while it is on screen and the view ZoomLight came from.
  TMouseBand FBand;
  int FPtrX = -1, FPtrY = -1, FMrkX = -1, FMrkY = -1;
  bool FCursorHeld = false;  // ClipMouse(true) is in force
  bool FFrameShown = false;
  TRect FFrame;
  bool FLightKept = true;
  std::unique_ptr<TBitmap> FHardCopyBmp;
  // The display's fill and grid, drawn once per size, colours and divisions and copied by
  // every refresh.
  std::unique_ptr<TBitmap> FBackground;
  struct TBackgroundKey {
    int W = -1, H = -1, PartsX = 0, PartsY = 0;
    TColor Fill = 0, Grid = 0;
    friend bool operator==(const TBackgroundKey&, const TBackgroundKey&) = default;
  } FBackgroundKey;
};

}  // namespace korvan
