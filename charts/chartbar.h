// The bar chart: TChartBase, a panel with head bar, value scale, dotted grid, unit name and bar
// captions that lays its child bars out side by side, and TChartBar, one bar, which also
// stands alone on any parent.
#pragma once

#include <memory>
#include <string>

#include "charts/dispbase.h"
#include "classlib/components/properties.h"
#include "classlib/controls/extctrls.h"
#include "foundation/korvan_types.h"

namespace korvan {

enum TBordLine { tbNone, tbBar, tbSceletal };
KORVAN_ENUM_INFO(TBordLine, tbNone, tbBar, tbSceletal)

class TChartBar;

// A scale label: values within 0.01 of zero are 0; decimals as the step needs, with trailing
// zeros cut when there are two or more.
std::string ChartLabelText(double Value, double Step);

class TChartBase : public TCustomPanel {
  KORVAN_CLASS(TChartBase, TCustomPanel)

 public:
  explicit TChartBase(TComponent* AOwner);
  ~TChartBase() override;

  const string32& NameHead() const { return FNameHead; }
  void SetNameHead(const string32& Value);
  tdispType DisplayTyp() const { return FDisplayTyp; }
  void SetDisplayTyp(tdispType Value) { SetAndInvalidate(FDisplayTyp, Value); }
  TColor ColHead() const { return FColHead; }
  void SetColHead(TColor Value);
  TColor ColTxtHead() const { return FColTxtHead; }
  void SetColTxtHead(TColor Value);
  TOrientation BarOrient() const { return FBarOrient; }
  void SetBarOrient(TOrientation Value) { SetAndInvalidate(FBarOrient, Value); }
  double BarValueMin() const { return FBarValueMin; }
  void SetBarValueMin(double Value) { SetAndInvalidate(FBarValueMin, Value); }
  double BarValueMax() const { return FBarValueMax; }
  void SetBarValueMax(double Value) { SetAndInvalidate(FBarValueMax, Value); }
  TBordLine BarBorder() const { return FBarBorder; }
  void SetBarBorder(TBordLine Value) { SetAndInvalidate(FBarBorder, Value); }
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int Value);  // held within 1..20
  TColor ColGrid() const { return FColGrid; }
  void SetColGrid(TColor Value) { SetAndInvalidate(FColGrid, Value); }
  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor Value) { SetAndInvalidate(FColDisplay, Value); }
  const std::string& UnitName() const { return FUnitName; }
  void SetUnitName(const std::string& Value) { SetAndInvalidate(FUnitName, Value); }
  TColor UnitCol() const { return FUnitCol; }
  void SetUnitCol(TColor Value) { SetAndInvalidate(FUnitCol, Value); }

  void StyleChanged(TObject* Sender) { Invalidate(); }
  // Called by the bars as they come and go.
  void NewChild() { Invalidate(); }
  void RemoveChild() { Invalidate(); }
  // The child bars in control order (counted whenever asked, so that bars that never
  // registered or left for another parent do not skew it).
  int BarCount() const;
  TChartBar* Bar(int Index) const;  // EListError outside 0..BarCount()-1
  void ChildSetup();
  void DrawDisp();
  // Restores R (panel coordinates) from the grid picture.
  void DrawTransp(const TRect& R);
  void DrawScala();
  void DrawTextHead();
  // After a paint: the display area (inside its frame) and the scale column.
  const TRect& DisplayRect() const { return FDispRect; }
  const TRect& ScaleRect() const { return FScaleRect; }

 protected:
  void Paint() override;

 private:
  std::unique_ptr<TBitmap> FDispBmp;
  TColor FColHead = clBlack;
  TColor FColTxtHead = clLime;
  string32 FNameHead;
  tdispType FDisplayTyp = tdispType::complete;
  TOrientation FBarOrient = orVertical;
  double FBarValueMin = 0;
  double FBarValueMax = 100;
  TBordLine FBarBorder = tbNone;
  int FScalaPart = 10;
  TColor FColGrid = clGray;
  TColor FColDisplay = clBtnFace;
  std::string FUnitName = "Test";
  TColor FUnitCol = clBlue;
  int FDispWidth = 0, FDispHeight = 0;
  double FLabelOrg = 0, FLabelRange = 100;
  int FTickStartX = 0, FTickEndX = 0, FAxisY = 0, FTickEndY = 0;
  TRect FCaptBox, FScaleRect, FHeadRect, FDispRect, FStripRect, FWorkRect;
  bool FPainted = false;
};

class TChartBar : public TGraphicControl {
  KORVAN_CLASS(TChartBar, TGraphicControl)

 public:
  explicit TChartBar(TComponent* AOwner);
  ~TChartBar() override;

  TColor ColCapt() const { return FColCapt; }
  void SetColCapt(TColor Value);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& Value);
  double ValueMin() const { return FValueMin; }
  void SetValueMin(double Value);  // held below ValueMax
  double ValueMax() const { return FValueMax; }
  void SetValueMax(double Value);  // held above ValueMin
  // Both bounds at once (Max below Min: Max becomes Min + 1); Value is held within them.
  void SetRange(double Min, double Max);
  double Value() const { return FValue; }
  void SetValue(double Value);  // held within the range; redraws the bar
  TColor ColBarPos() const { return FColBarPos; }
  void SetColBarPos(TColor Value) { SetAndInvalidate(FColBarPos, Value); }
  TColor ColBarNeg() const { return FColBarNeg; }
  void SetColBarNeg(TColor Value) { SetAndInvalidate(FColBarNeg, Value); }
  TColor ColBack() const { return FColBack; }
  void SetColBack(TColor Value) { SetAndInvalidate(FColBack, Value); }
  TColor ColBorder() const { return FColBorder; }
  void SetColBorder(TColor Value) { SetAndInvalidate(FColBorder, Value); }
  TBordLine Border() const { return FBorder; }
  void SetBorder(TBordLine Value) { SetAndInvalidate(FBorder, Value); }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { SetAndInvalidate(FTransparent, Value); }
  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation Value);

  void DrawValue();
  void ScalePnt(double A, double B, int& PX, int& PY) const;
  // How many times the bar was drawn; a value written twice draws once.
  int DrawCount() const { return FDrawCount; }

 protected:
  void Paint() override;
  void BoundsChanged(bool Resized, TSize OldClient) override;
  void Loaded() override;

 private:
  TChartBase* ChartParent() const;
  void ParentChanged();

  double FValueMin = 0, FValueMax = 10, FValue = 0;
  TColor FColBack = clBlue, FColBarPos = clGreen, FColBarNeg = clRed, FColBorder = clBlack;
  TOrientation FOrientation = orVertical;
  TBordLine FBorder = tbNone;
  bool FTransparent = false;
  std::string FCaption;
  TColor FColCapt = clBlack;
  double FScaleMin = 0, FScaleMax = 10, FScaleRange = 10;
  bool FPainted = false;
  bool FInSize = false;
  int FLastEnd = -1;
  int FDrawCount = 0;
};

void RegisterChartBar();

}  // namespace korvan
