// TPlotter: a plot file in a small subset of the HPGL plotter language shown on a DIN sheet as a
// pen plotter would draw it, with a mouse zoom frame and printing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/components/properties.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

// One point of the plot list, in file order.
struct TPlotEntry {
  bool PenDown = false;  // the move to this point draws
  std::uint8_t Pen = 0;  // 0..6
  std::int32_t X = 0;    // plotter steps
  std::int32_t Y = 0;
  friend bool operator==(const TPlotEntry&, const TPlotEntry&) = default;
};

// Sheet size in millimetres, landscape.
TPoint SheetSizeMM(TNormBlatt Sheet);

// Takes commands (IN, SP, PU, PD, PA; others are skipped up to their ";") off the front of
// Line until one yields a point (true) or the line is used up (false). A coordinate command
// may carry several pairs: Line then stops at the "," before the next pair, and the next call
// continues the command. The line end ends a pair as ";" does. A coordinate that is no decimal
// integer (of 32 bits) raises EConvertError.
bool splitHpgl(std::string_view& Line, int& Pen, bool& PenDown, int& X, int& Y);

class TPlotter : public TRahmen {
  KORVAN_CLASS(TPlotter, TRahmen)

 public:
  explicit TPlotter(TComponent* AOwner);
  ~TPlotter() override;

  int StepsMM() const { return FStepsMM; }
  void SetStepsMM(int Value);  // at least 1
  const std::string& LoadHPGL() const { return FFileName; }
  void SetLoadHPGL(const std::string& Value) { FLoadHPGL(Value); }
  TNormBlatt NormBlatt() const { return FNormBlatt; }
  void SetNormBlatt(TNormBlatt Value);
  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor Value);
  bool FullSize() const { return FFullSize; }
  void SetFullSize(bool Value);  // makes it true (when false) whatever is written

  // Plain fields.
  TColor Pen1Color = clBlack, Pen2Color = clBlack, Pen3Color = clBlack, Pen4Color = clBlack,
         Pen5Color = clBlack, Pen6Color = clBlack;
  double Pen1Width = 0.2, Pen2Width = 0, Pen3Width = 0, Pen4Width = 0, Pen5Width = 0,
         Pen6Width = 0;
  bool ZoomEnable = false;
  TShiftState ZoomMouse;

  TNotifyEvent onZoomSet;  // a zoom frame was released
  TNotifyEvent onRefresh;  // after each drawing of the plot list
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Repaints; for binding to a change event.
  void StyleChanged(TObject* Sender);

  const std::vector<TPlotEntry>& PlotList() const { return FPlotList; }
  void FreePlotList() {
    FPlotList.clear();
    ++FPlotGeneration;
  }
  void PlotAll();
  // Sends the plot list to Printer(), the sheet fitted to the page with its aspect kept.
  void PrintAll();
  // Makes the zoom rectangle the view, without repainting.
  void SetZoomDim();
  // The zoom rectangle in millimetres: x1 left, y1 lower, x2 right, y2 upper.
  double ZoomX1() const { return FZx1; }
  double ZoomY1() const { return FZy1; }
  double ZoomX2() const { return FZx2; }
  double ZoomY2() const { return FZy2; }
  void ScalePnt(double X, double Y, int& PX, int& PY) const;
  void PntToScale(int PX, int PY, double& X, double& Y) const;
  // A copy of the control's picture, kept by the control until FClearBmp or destruction.
  TBitmap* FHardCopy();
  void FClearBmp(TBitmap* Unused = nullptr);
  // Reads a plot file into the plot list (not at design time). A missing file or a malformed
  // number is reported in a message box and keeps the old list.
  void FLoadHPGL(const std::string& FileName);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void SetAspect();
  void SelectPen(TCanvas* C, int Pen, int WidthPx) const;
  double PenWidthMM(int Pen) const;
  void DrawZoomFrame();
  bool InView(int X, int Y) const;
  bool ZoomGesture(TShiftState Shift) const { return ZoomEnable && Shift == ZoomMouse; }
  // The drawing of a list of entries as calls to the canvas: pen changes and polylines, in
  // their order.
  struct TPlotTrace {
    std::vector<int> Steps;  // >= 0: select this pen; -1: the next of the polylines
    std::vector<std::vector<TPoint>> Lines;
    std::size_t Used = 0;  // Lines past it are spare, kept for their room
  };
  // Draws the entries on C, cut to Box; Map converts millimetres to pixels.
  template <class M>
  void DrawEntries(TCanvas* C, const std::vector<TPlotEntry>& List, double Steps, M Map,
                   const TRect& Box);
  template <class M>
  void TraceEntries(const std::vector<TPlotEntry>& List, double Steps, M Map, const TRect& Box,
                    TPlotTrace& Out) const;
  template <class M>
  void DrawTrace(TCanvas* C, const TPlotTrace& Trace, M Map);

  int FStepsMM = 40;
  std::string FFileName;
  TNormBlatt FNormBlatt = DIN_A4;
  TColor FColDisplay = static_cast<TColor>(0xE8FFFF);
  bool FFullSize = true;
  std::vector<TPlotEntry> FPlotList;
  TPlotTrace FScratch;       // scratch of DrawEntries
  // The plot list's trace for the view it was made for: a repaint of the same view draws it
  // again without mapping every entry anew. FPlotGeneration counts the list's changes.
  unsigned FPlotGeneration = 0;
  struct TTraceKey {
    unsigned Generation = 0;
    double Steps = 0, Kx = 0, Bx = 0, Ky = 0, By = 0;
    TRect Box;
    bool operator==(const TTraceKey&) const = default;
  };
  bool FTraced = false;
  TTraceKey FTraceKey;
  TPlotTrace FTrace;
  std::unique_ptr<TBitmap> FHardBmp;
  // Zoom frame being dragged: its corners in pixels.
  bool FDragging = false;
  int FFx1 = 0, FFy1 = 0, FFx2 = 0, FFy2 = 0;
  TPoint FLastMouse;
  TRect FView;
  int FSheetW = 297, FSheetH = 210;
  int Fx0 = 0, Fy0 = 0, FW = 1, FH = 1;                     // view in pixels
  double FX0 = 0, FY0 = 0, FSx = 297, FSy = 210;            // view in millimetres
  double FZx1 = 0, FZy1 = 0, FZx2 = 297, FZy2 = 210;        // zoom rectangle
};

void RegisterPlotter();

}  // namespace korvan
