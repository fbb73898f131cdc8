// TLogic, the display of a logic analyser: a capture buffer of samples 8, 16 or 32 bits wide,
// one channel per bit, shown as a timing diagram (one trace per channel) or as a text listing
// (address, hex, binary and characters per sample), with trigger mark, pointer, marker, their
// times and difference, a button bar with auto-repeat and a zoom band, and "pulse_show"
// record files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "charts/dispbase.h"
#include "classlib/components/properties.h"
#include "classlib/rtl/classes.h"

namespace korvan {

enum TLogSize { Size8, Size16, Size32 };
KORVAN_ENUM_INFO(TLogSize, Size8, Size16, Size32)
enum TModus { Diagram, TextDisp };
KORVAN_ENUM_INFO(TModus, Diagram, TextDisp)

constexpr int kLogicMinBuffer = 100;
constexpr int kLogicMaxBuffer = 64000;
constexpr int kLogicChannels = 32;
extern const char* const LogicKind;  // "pulse_show"

// Bytes per sample of a width: 1, 2 or 4.
int LogSampleBytes(TLogSize Size);
// The sample at Index of a block of samples of the width, little-endian, zero-extended.
inline std::uint32_t LogSampleAt(const Byte* Block, int Bytes, int Index) {
  const Byte* p = Block + static_cast<std::ptrdiff_t>(Index) * Bytes;
  std::uint32_t v = p[0];
  if (Bytes > 1) v |= static_cast<std::uint32_t>(p[1]) << 8;
  if (Bytes > 2) v |= static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  return v;
}

// Geometry of a timing diagram: the area's origin, inner width W and height H, the channels
// shown top row first and the window of samples.
struct TLogicTraceArea {
  int Left = 0;
  int Top = 0;
  int W = 0;
  int H = 0;
  int ChanFirst = 0;
  int ChanLast = 0;
  int Start = 0;
  int End = 1;
};

// Draws the traces of the window Start..End (End is the right edge and gets no segment) in
// the canvas's pen colour, exactly the pixels of a vertical line at x(i) from the level before
// to the level of sample i and a horizontal line on to x(i + 1), for every sample; but the
// samples of one pixel column are reduced to their edges first, so the cost follows the
// visible transitions and not the samples. The pixels go straight into the canvas's surface,
// copied as by a solid pen one pixel wide (whatever the pen's mode, style and width), within
// the canvas's clip box (a clip region counts as its bounding box).
void DrawLogicTraces(TCanvas* Canvas, const Byte* Block, int Bytes, const TLogicTraceArea& A);

// The three parts of a listing row: address and hex value, binary value, characters.
struct TLogicRowText {
  std::string Hex;
  std::string Bin;
  std::string Chars;
};
TLogicRowText LogicRowText(int Index, std::uint32_t Value, TLogSize Size);

// The decoded header of a "pulse_show" record file.
struct TLogicHeader {
  double TimeBase = 1e-5;
  int TriggerPos = 4;
  int LogSize = Size32;
  int BufferSize = 4000;
};
constexpr int kLogicHeaderFields = 5;  // the kind word, time base, trigger, width, size
// Converts the fields after the kind word; false when one does not convert, the width is not
// 0..2 or the size lies outside 100..64000.
bool DecodeLogicHeader(const std::vector<std::string>& Fields, TLogicHeader& Header);

class TLogic : public TDisplay {
  KORVAN_CLASS(TLogic, TDisplay)

 public:
  explicit TLogic(TComponent* AOwner);
  ~TLogic() override;

  // Published after the base's: BufferSize, BufferCount, LogSize, ChanFirst, ChanLast,
  // ChanNamen, DispStartPos, DispEndPos, DispStartTime, DispEndTime, TimeBase, TriggerPos,
  // PointerPos, MarkerPos, PointerTime, MarkerTime, PointerEnable, MarkerEnable, Modus, the
  // eight colours, ZoomEnable, MatchValue, MatchAdr, onRefresh, onZoomSet.
  int BufferSize() const { return FBufferSize; }
  void SetBufferSize(int Value);  // held within 100..64000
  int BufferCount() const { return FBufferCount; }
  void SetBufferCount(int) {}  // follows the size and width only
  TLogSize LogSize() const { return FLogSize; }
  void SetLogSize(TLogSize Value);
  int ChanFirst() const { return FChanFirst; }
  void SetChanFirst(int Value);
  int ChanLast() const { return FChanLast; }
  void SetChanLast(int Value);
  TStringList* ChanNamen() const { return FChanNamen.get(); }
  void SetChanNamen(TStrings* Value);
  int DispStartPos() const { return FDispStart; }
  void SetDispStartPos(int Value);
  int DispEndPos() const { return FDispEnd; }
  void SetDispEndPos(int Value);
  double DispStartTime() const { return FDispStart * FTimeBase; }
  void SetDispStartTime(double Value) { SetDispStartPos(TimeToPos(Value)); }
  double DispEndTime() const { return FDispEnd * FTimeBase; }
  void SetDispEndTime(double Value) { SetDispEndPos(TimeToPos(Value)); }
  double TimeBase() const { return FTimeBase; }
  void SetTimeBase(double Value);  // not above 0: 1e-6
  int TriggerPos() const { return FTriggerPos; }
  void SetTriggerPos(int Value);
  int PointerPos() const { return FPointerPos; }
  void SetPointerPos(int Value);
  int MarkerPos() const { return FMarkerPos; }
  void SetMarkerPos(int Value);
  double PointerTime() const { return FPointerPos * FTimeBase; }
  void SetPointerTime(double Value) { SetPointerPos(TimeToPos(Value)); }
  double MarkerTime() const { return FMarkerPos * FTimeBase; }
  void SetMarkerTime(double Value) { SetMarkerPos(TimeToPos(Value)); }
  // Writing toggles the line on screen without comparing with the old value.
  bool PointerEnable() const { return FPointerEnable; }
  void SetPointerEnable(bool Value);
  bool MarkerEnable() const { return FMarkerEnable; }
  void SetMarkerEnable(bool Value);
  TModus Modus() const { return FModus; }
  void SetModus(TModus Value);
  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor Value) { SetColourAndRedraw(FColDisplay, Value); }
  TColor ColGrid() const { return FColGrid; }
  void SetColGrid(TColor Value) { SetColourAndRedraw(FColGrid, Value); }
  TColor ColCurve() const { return FColCurve; }
  void SetColCurve(TColor Value) { SetColourAndRedraw(FColCurve, Value); }
  TColor ColTrigger() const { return FColTrigger; }
  void SetColTrigger(TColor Value);
  TColor ColPointer() const { return FColPointer; }
  void SetColPointer(TColor Value);
  TColor ColMarker() const { return FColMarker; }
  void SetColMarker(TColor Value);
  TColor ColTextDisp() const { return FColTextDisp; }
  void SetColTextDisp(TColor Value);
  TColor ColText() const { return FColText; }
  void SetColText(TColor Value);
  bool ZoomEnable() const { return FZoomEnable; }
  void SetZoomEnable(bool Value) { FZoomEnable = Value; }
  const std::string& MatchValue() const { return FMatchValue; }
  void SetMatchValue(const std::string& Value);
  int MatchAdr() const { return FMatchAdr; }
  void SetMatchAdr(int Value);
  // Reading runs the search (GetNextMatch).
  int NextMatch() { return GetNextMatch(); }

  TNotifyEvent onRefresh;  // after every full redraw
  TNotifyEvent onZoomSet;  // a zoom band chose a window of at least two channels

  // ---- samples
  // Stores the low bits of Value as sample Index; an index outside the buffer is ignored.
  void SetBuffer(int Index, int Value);
  // The sample at Index, zero-extended; 0 outside the buffer.
  int GetBuffer(int Index) const;
  const Byte* BufferData() const { return FBuffer.data(); }

  // ---- display
  void DispRefresh();
  void ShowPos();
  void DrawPointer();
  void DrawMarker();
  void DrawSize();
  void DrawZeile(int Index);
  TRect GetDispRect() const { return FDispRect; }
  // A copy of the display area (FPrintDisp) or of the whole control (FPrintAll), kept until
  // FClearBmp; a second call replaces the first.
  TBitmap* FPrintDisp();
  TBitmap* FPrintAll();
  void FClearBmp(TBitmap* Bitmap);
  int GetNextMatch();
  // The stored zoom window: channels and samples chosen with the zoom band.
  int ZoomChanFirst() const { return FZoomChanFirst; }
  int ZoomChanLast() const { return FZoomChanLast; }
  int ZoomStart() const { return FZoomStart; }
  int ZoomEnd() const { return FZoomEnd; }
  // Text rows of a page less one, after the first paint.
  int PageRows() const { return FPage; }

  // ---- navigation
  void DoStepLeft();
  void DoStepRight();
  void DoPageLeft();
  void DoPageRight();
  void ZoomRefresh();
  void RepeatButton(TObject* Sender);

  // ---- files
  // Writes the capture; EInOutError passes with the old file kept.
  bool SaveToFile(const std::string& FileName);
  // True when the whole file was read; false after the corrupt-file report, with the capture
  // and settings left as they were. EInOutError passes.
  bool LoadFromFile(const std::string& FileName);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  enum TButton { btToggle, btChanUp, btChanDown, btZoom, btStepLeft, btStepRight, btPageLeft,
                 btPageRight, kButtonCount };

  int TopChannel() const;
  int TimeToPos(double Time) const;
  int SampleBytes() const { return LogSampleBytes(FLogSize); }
  void Reallocate(int Size);
  void SetColourAndRedraw(TColor& Field, TColor Value);
  bool HasStrip() const {
    return FDisplayTyp == tdispType::complete || FDisplayTyp == tdispType::dispBottom;
  }
  std::string ChanName(int Channel) const;
  void NamenChanged(TObject* Sender);
  double RowHeightOfChannels(int Height) const;
  void LayoutStrip();
  void DrawStrip();
  void DrawChannelNames();
  void DrawChannelNameColumn();
  void DrawRow(int Index, bool Opaque);
  bool ListingCharsFit();  // with the listing font selected
  void DrawGrid(TCanvas* C, int Left, int Top, int Width, int Height);
  void DrawPointerLine(int X, TColor Colour);
  int PosToX(int Pos) const;
  int SampleUnder(int X, int Y) const;
  void TakeLinesAway();
  void ScrollRows(int Dir);
  TCanvas* StepCanvas(int Width, int Height);
  // Level row (relative to the area's top) of channel row Row at sample Pos, rows R high.
  int StepLevel(int Row, int Pos, double R) const;
  void ShiftArea(int Q, bool ToLeft);
  void DrawBand();
  void PressButton(TButton B, TMouseButton Button, TShiftState Shift);
  bool InDisplay(int X, int Y) const;

  std::vector<Byte> FBuffer;
  int FBufferSize = 4000;
  int FBufferCount = 1000;
  TLogSize FLogSize = Size32;
  int FChanFirst = 0;
  int FChanLast = 31;
  std::unique_ptr<TStringList> FChanNamen;
  int FDispStart = 0;
  int FDispEnd = 999;
  double FTimeBase = 1e-5;
  int FTriggerPos = 4;
  int FPointerPos = 0;
  int FMarkerPos = 0;
  bool FPointerEnable = true;
  bool FMarkerEnable = true;
  TModus FModus = Diagram;
  TColor FColDisplay = clBlack;
  TColor FColGrid = TColor(0x808080);
  TColor FColCurve = TColor(0xFFFF00);
  TColor FColTrigger = TColor(0x0080FF);
  TColor FColPointer = TColor(0x00FF00);
  TColor FColMarker = TColor(0x00FFFF);
  TColor FColTextDisp = TColor(0xE8FFFF);
  TColor FColText = clBlack;
  bool FZoomEnable = true;
  std::string FMatchValue;
  int FMatchAdr = 0;
  std::uint32_t FMatchMask = 0;
  std::uint32_t FMatchBits = 0;

  int FZoomChanFirst = 2;
  int FZoomChanLast = 5;
  int FZoomStart = 20;
  int FZoomEnd = 80;
  bool FUseStored = false;  // a mode change: the next full redraw takes the stored window

  int FLastPointer = -1;  // x of the line on screen (Diagram) or the highlighted row
  int FLastMarker = -1;
  int FRowHeight = 13;
  int FPage = 0;
  TRect FButtons[kButtonCount];     // where a press hits
  TRect FButtonFace[kButtonCount];  // inside the outline, for the raised and sunken look
  bool FDownFlags[kButtonCount] = {};
  TRect FReadout[3];
  TRect FValueBox;
  TRect FSizeBar;
  double FCarry = 0;
  int FTimerId = -1;
  bool FBand = false;
  int FBandX0 = 0, FBandY0 = 0, FBandX1 = 0, FBandY1 = 0;
  std::unique_ptr<TBitmap> FPrintBmp;
  // What the readouts show, and the channel-name column as last drawn with its key: both are
  // drawn again only when they change.
  struct TReadoutKey {
    int Pointer = 0, Marker = 0, Value = 0, Size = 0;
    double TimeBase = 0;
    TColor Colours[4] = {};
    char Separators[3] = {};
    bool operator==(const TReadoutKey&) const = default;
  };
  bool FReadoutsShown = false;
  TReadoutKey FShownReadouts;
  std::unique_ptr<TBitmap> FNamesBmp;
  std::string FNamesKey;
  int FCharsFitKey = -1;
  bool FCharsFit = false;
  std::unique_ptr<TBitmap> FStepBmp;  // the display area while a step moves it
  // Background and grid of the strip a step uncovers, for the strip's width and colours.
  struct TStripPicture {
    std::unique_ptr<TBitmap> Bmp;
    long long Key[6] = {};
  };
  TStripPicture FStrips[2];
  int FStripNext = 0;
  std::vector<std::uint32_t> FGridLine;  // one grid line's pixels, for its key
  long long FGridKey[4] = {-1};
};

void RegisterDispdig();

}  // namespace korvan
