// Unit Instrect: the straight-scale panel meters, the bar gauges and the magic eye.
#pragma once

#include <array>
#include <cmath>
#include <type_traits>
#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/messages.h"
#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan.h"
#include "foundation/korvan_types.h"
#include "instruments/instrund.h"

namespace korvan {

// What the panel meters share on the value model: the caption font and the face shape, LED
// switches that are held while the LEDs are off, the face laid out side by side from the
// control's size, the imprint, the straight scale and the value redraw of pointers that move
// along one axis (only what they cover before and after is copied).
class TMeterPanel : public TMeterValue {
  KORVAN_CLASS(TMeterPanel, TMeterValue)

 public:
  ~TMeterPanel() override;

  TFont* FontCapt() const { return FFontCapt.get(); }
  void SetFontCapt(TFont* v);
  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType v);

  void DrawValue(bool Force) override;
  // PX := |X - origin| x W div span + X0, PY likewise (integer arithmetic).
  void ScalePnt(int X, int Y, int& PX, int& PY) const;

 protected:
  explicit TMeterPanel(TComponent* AOwner);
  void PointerLookChanged() override { Redraw(); }
  // Whatever the message carries, the redraw is unforced.
  void WMDrawValue(TMessage& Message) override { DrawValue(false); }

  // ---- what a panel meter gives to the value redraw
  // Areas of the picture a value redraw copies from the background to the work bitmap and on
  // to the screen: the pointers' (before and after) and two of the meter's own.
  using TAreas = std::array<TRect, 3>;
  // Moves the moving parts to the shown value; false when none moved and the redraw is not
  // forced. The meter puts what else changes into Areas[1] and Areas[2] (a bar, readout
  // cells).
  virtual bool PlaceMoving(bool Force, TAreas& Areas) = 0;
  // Draws the moving parts onto the work canvas, in their order; only what meets Areas needs
  // drawing.
  virtual void DrawMoving(TCanvas* Work, const TAreas& Areas) = 0;

  // ---- layout shared by both panel meters
  // Steps from the side the meter is laid out along: margin q, face overhang r of an open
  // side, the LED space g.
  struct TSteps {
    int q, r, g;
  };
  static TSteps Steps(int Side);
  // One side of the face: a framed side moves the inner edge inwards by q and is the face
  // edge; an open side leaves the face edge r outside the inner edge. Inward is +1 for the left
  // and top sides, -1 for the right and bottom.
  static void FaceSide(bool Bord, int& Inner, int& Face, int Inward, const TSteps& S);
  // Face in ColShape on ColBack, rounded with corner size Corner.
  void DrawFace(TCanvas* C, const TRect& Face, int Corner);
  // The maker's imprint centred on CentreX, its top at Top, in the imprint font.
  static void DrawImprint(TCanvas* C, int CentreX, int Top);
  // Text in the canvas font clipped to Box, at (Box.Left + (width - text width) div 2, Top),
  // over a box filled with ColBack.
  void DrawBoxText(TCanvas* C, const TRect& Box, int Top, const std::string& Text);
  // Pixel offset of a value along a logarithmic scale of Length pixels, from the bound whose
  // logarithm is From.
  int LogOffset(double V, double From, int Length) const;
  // The ticks of a straight scale. A major tick runs from the scale line (Line, across the axis)
  // to Major, a minor one to Minor; Along gives the pixel position of major tick i of a linear
  // scale (0..ScalaPart) and Sign the direction of growing values.
  struct TScaleAxis {
    bool Vertical;
    int Line, Major, Minor;
    int Sign;
    int Length;  // pixels from the first to the last major tick
  };
  // Draws the scale line from From to To along the axis and the ticks; calls Label for each
  // major tick (decade ticks on a logarithmic scale) with its index, whether it is the last,
  // its value and its position.
  void DrawScaleTicks(TCanvas* C, const TScaleAxis& A, int From, int To,
                      const std::function<int(int)>& Along,
                      const std::function<int(double)>& LogPos,
                      const std::function<void(int, bool, double, int)>& Label);
  // Bounds of the moving parts as last drawn.
  TRect MovingBounds() const;

  // Published blocks both panel meters list, in their order: the head (alignment, fonts,
  // events, LEDs, NonLinear), the look (caption font, shape, colours, limits) and the pointers
  // (damping, peak and trip pointers, the limit events).
  template <class T>
  static void PublishHead(TPublisher<T>& p);
  template <class T>
  static void PublishLook(TPublisher<T>& p);
  template <class T>
  static void PublishPointers(TPublisher<T>& p);

  // Set by PlaceMoving: Areas[1] shows only the background (it goes straight to the screen
  // where no other area meets it); DrawMoving paints all of Areas[2] (no background under it).
  bool FStaticArea1 = false, FCoveredArea2 = false;
  std::unique_ptr<TFont> FFontCapt;
  TmShapeType FShape = smtRoundrect;
  int FPtrHalf = 0;
  TRect FMovingRect;  // what the moving parts covered at the last redraw
};

// The horizontal panel meter: a triangular pointer moves along a straight scale, with optional
// peak and trip pointers, two LEDs at the right end and a caption under the scale.
class TMeterPanelH : public TMeterPanel {
  KORVAN_CLASS(TMeterPanelH, TMeterPanel)

 public:
  explicit TMeterPanelH(TComponent* AOwner);
  ~TMeterPanelH() override;

  static constexpr std::size_t kCaptionLength = string32::MaxLength;  // characters

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  void SetValueStart(double v) override;
  void SetValueEnd(double v) override;

  void Paint() override;

 protected:
  bool PlaceMoving(bool Force, TAreas& Areas) override;
  void DrawMoving(TCanvas* Work, const TAreas& Areas) override;
  // Pixel x of a value on the scale, pinned to its ends.
  int PointerX(double V) const;

  std::string FCaption = "Panel Meter";
  // Geometry of the pointers: scale line t, the inner bottom and the top of the over-range box.
  int FScaleLine = 0, FInnerBottom = 0, FPeakTop = 0;

 private:
  void DrawScale(TCanvas* C, int v, int t);
};

// The vertical panel meter: the horizontal one turned upright, the value shown as a pointer, a
// bar in three zones or a column of LEDs, with a readout at the top, a name above and the
// caption below the scale, and the two LEDs at the bottom.
class TMeterPanelV : public TMeterPanel {
  KORVAN_CLASS(TMeterPanelV, TMeterPanel)

 public:
  explicit TMeterPanelV(TComponent* AOwner);
  ~TMeterPanelV() override;

  static constexpr double kBoundLimitV = 9999;
  static constexpr int kMinLeds = 2;
  static constexpr TColor kColAnd = static_cast<TColor>(0x02606060);

  TMeterStyle MeterStyle() const { return FMeterStyle; }
  void SetMeterStyle(TMeterStyle v);
  TColor ColDBack() const { return FColDBack; }
  void SetColDBack(TColor v);
  TColor ColDRand() const { return FColDRand; }
  void SetColDRand(TColor v);
  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor v);
  bool DispEnable() const { return FDispEnable; }
  void SetDispEnable(bool v);
  bool DispFixPnt() const { return FDispFixPnt; }
  void SetDispFixPnt(bool v);
  bool DispItalic() const { return FDispItalic; }
  void SetDispItalic(bool v);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  const std::string& TextName() const { return FTextName; }
  void SetTextName(const std::string& v);
  int LedZahl() const { return FLedZahl; }
  void SetLedZahl(int v);
  TColor ColMin() const { return FColMin; }
  void SetColMin(TColor v);
  TColor ColMid() const { return FColMid; }
  void SetColMid(TColor v);
  TColor ColMax() const { return FColMax; }
  void SetColMax(TColor v);
  TColor ColAnd() const { return FColAnd; }
  void SetColAnd(TColor v);
  bool ColPtrMode() const { return FColPtrMode; }
  void SetColPtrMode(bool v);
  double ValueMin() const { return FValueMin; }
  void SetValueMin(double v);
  double ValueMid() const { return FValueMid; }
  void SetValueMid(double v);
  void SetValueStart(double v) override;
  void SetValueEnd(double v) override;

  // Crossings of ValueMid and of ValueMin, after the limits and the trip.
  TMeterEvent OnValueMin;
  TMeterEvent OnValueMax;

  void Paint() override;

 protected:
  bool RaiseEvents(double Old, double New, unsigned Generation) override;
  double LogEndCap() const override;
  bool PlaceMoving(bool Force, TAreas& Areas) override;
  void DrawMoving(TCanvas* Work, const TAreas& Areas) override;
  // Pixel row of a value, pinned to the scale.
  int ValueRow(double V) const;
  // Readout text of the shown value.
  std::string ReadoutText(double V) const;
  // Paints the cells of the readout that do not show their character yet (all when Force)
  // into the background; returns the box of what was painted.
  TRect PaintReadout(const std::string& Text, bool Force);
  bool FiveDigits() const { return FValueEnd >= 1000 || FValueStart <= -1000; }

  // The LEDs of the column from the bottom: rows [Top, Bottom), the row the value must reach
  // to light it, and its two colours; laid out by Paint.
  struct TColumnLed {
    int Top, Bottom, Edge;
    TColor Lit, Dark;
    TColor Colour(int Row, int PeakRow) const;
  };

  std::unique_ptr<TDigDisplay> FDigits;
  TRect FReadoutRect, FBarRect, FCaptBox, FNameBox;
  int FMinRow = 0, FMidRow = 0;
  int FScaleRight = 0;  // xR
  int FValueRowShown = 0;  // value row of the last redraw
  bool FDispItalic = false, FDispFixPnt = false;
  TColor FColDBack = clBlack, FColDRand = clWhite, FColDisplay = clAqua;
  double FValueMin = 10, FValueMid = 40;
  TColor FColMin = clYellow, FColMid = clLime, FColMax = clRed, FColAnd = kColAnd;
  bool FColPtrMode = false;
  std::string FCaption = "Amp", FTextName = "STROM";
  int FLedZahl = 20;
  TMeterStyle FMeterStyle = LedBar;
  bool FDispEnable = true;
  bool FPaintPreparation = false;  // the logarithmic preparation of Paint runs
  // The LED colours as drawn (empty: none drawn since the last Paint) and the bar row as
  // drawn.
  std::vector<TColor> FLedsShown;
  int FBarRowShown = -1;
  std::vector<TColumnLed> FLedColumn;

 private:
  void ResetZones();
  void ForcedRedraw() { DrawValue(true); }
  void DrawScale(TCanvas* C, int lw, int u);
  void PlaceLedColumn();
  void DrawLedColumn(TCanvas* W, const TAreas& Areas);
  void DrawZoneBar(TCanvas* W, const TAreas& Areas);
};

// A segmented bar gauge: lit segments up to the value, or in meter mode a block that ends at
// the value; horizontal or vertical as its shape, damped on the shared tick.
class TGaugeGp : public TRahmen {
  KORVAN_CLASS(TGaugeGp, TRahmen)

 public:
  explicit TGaugeGp(TComponent* AOwner);
  ~TGaugeGp() override;

  double ValueMin() const { return FValueMin; }
  void SetValueMin(double v);
  double ValueMax() const { return FValueMax; }
  void SetValueMax(double v);
  double Value() const { return FValue; }
  void SetValue(double v);
  bool MeterMode() const { return FMeterMode; }
  void SetMeterMode(bool v);
  bool SegmBorder() const { return FSegmBorder; }
  void SetSegmBorder(bool v);
  int SegmGap() const { return FSegmGap; }
  void SetSegmGap(int v);
  int SegmWidth() const { return FSegmWidth; }
  void SetSegmWidth(int v);
  TColor SegmColor() const { return FSegmColor; }
  void SetSegmColor(TColor v);
  TColor ColBorder() const { return FColBorder; }
  void SetColBorder(TColor v);
  double Percent() const { return FPercent; }
  void SetPercent(double v);
  double PntrPercent() const { return FPntrPercent; }
  void SetPntrPercent(double v);
  int Damping() const { return FDamping; }
  void SetDamping(int v);
  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation v);

  void Paint() override;
  // Redraws the bar; nothing before the first Paint.
  void DrawValue();
  void WndProc(TMessage& Message) override;

 protected:
  void Resize() override;
  // The frame base's press and release, then the class library's mouse events.
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Repaint();
  void ApplyValue(double v, bool Always);

  bool FPainted = false;
  bool FInSize = false;
  double FShown = 0;  // damped percentage
  int FLastDrawn = -1;  // lit count or block edge; -1: draw in full
  int FBlockFrom = 0, FBlockTo = 0;  // the block as last drawn
  int FTimerId = -1;
  double FValueMin = 0, FValueMax = 10, FValue = 0;
  bool FMeterMode = false, FSegmBorder = true;
  int FSegmGap = 1, FSegmWidth = 8;
  TColor FSegmColor = clNavy, FColBorder = clGray;
  double FPercent = 0, FPntrPercent = 0;
  int FDamping = 0;
  TOrientation FOrientation = orHorizontal;

 private:
  void DrawSegments(TCanvas* C, const TRect& Inner, bool Vertical);
  void DrawBlock(TCanvas* C, const TRect& Inner, bool Vertical);
};

// What the split gauge and the magic eye share: a value range along a direction, a sunken
// drawing rectangle inside the frame and a redraw of that rectangle on WM_USER.
class TBandIndicator : public TRahmen {
  KORVAN_CLASS(TBandIndicator, TRahmen)

 public:
  ~TBandIndicator() override;

  TColor ColorBack() const { return FColorBack; }
  void SetColorBack(TColor v);
  double StartValue() const { return FStartValue; }
  void SetStartValue(double v);
  double EndValue() const { return FEndValue; }
  void SetEndValue(double v);
  TOrientation Direction() const { return FDirection; }
  void SetDirection(TOrientation v);

  void Paint() override;
  // Redraws the drawing rectangle; nothing before the first Paint.
  virtual void DrawValue() = 0;
  void WndProc(TMessage& Message) override;

 protected:
  explicit TBandIndicator(TComponent* AOwner);
  // Pixel offsets of a value range along the direction, held within the value range; one
  // pixel wide when they meet, widened toward the inside.
  struct TSpan {
    int a, b;
  };
  TSpan Offsets(double Start, double End) const;
  // The rectangle between the offsets a < b along the direction (from the left or up from the
  // bottom).
  TRect Band(int a, int b) const;
  int Length() const;
  bool Reading() const { return ComponentState().Contains(csReading); }
  template <class V>
  void StoreAndDraw(V& Field, V v) {
    if constexpr (std::is_floating_point_v<V>) {
      if (!std::isfinite(v)) return;  // a position without a place on the bar
    }
    if (v == Field) return;
    Field = v;
    DrawValue();
  }

  bool FPainted = false;
  TRect FDrawRect;
  // What DrawValue drew last (a heir's band); invalid after a Paint or a new background.
  bool FShownValid = false;
  TSpan FShownSpan{0, 0};
  TColor FShownBand = clNone;
  TColor FColorBack = clBlack;
  double FStartValue = 0, FEndValue = 10;
  TOrientation FDirection = orHorizontal;
};

// An occupancy bar: a list of value areas painted in one colour over the background.
class TGaugeSplit : public TBandIndicator {
  KORVAN_CLASS(TGaugeSplit, TBandIndicator)

 public:
  explicit TGaugeSplit(TComponent* AOwner);
  ~TGaugeSplit() override;

  struct TArea {
    double Start, End;
  };

  TColor ColorAlloc() const { return FColorAlloc; }
  void SetColorAlloc(TColor v) { StoreAndDraw(FColorAlloc, v); }
  void AddArea(double AStart, double AEnd);
  // Removes every area with exactly these bounds.
  void DeleteArea(double AStart, double AEnd);
  void ClearAll();
  const std::vector<TArea>& Areas() const { return FAreas; }

  void DrawValue() override;

 private:
  TColor FColorAlloc = clLime;
  std::vector<TArea> FAreas;
};

// A band indicator: the band between two positions lit, in a second colour when reversed.
class TMagicEye : public TBandIndicator {
  KORVAN_CLASS(TMagicEye, TBandIndicator)

 public:
  explicit TMagicEye(TComponent* AOwner);

  TColor ColorEye() const { return FColorEye; }
  void SetColorEye(TColor v) { StoreAndDraw(FColorEye, v); }
  TColor ColorEyeInv() const { return FColorEyeInv; }
  void SetColorEyeInv(TColor v) { StoreAndDraw(FColorEyeInv, v); }
  double StartPos() const { return FStartPos; }
  void SetStartPos(double v) { StoreAndDraw(FStartPos, v); }
  double EndPos() const { return FEndPos; }
  void SetEndPos(double v) { StoreAndDraw(FEndPos, v); }

  void DrawValue() override;

 private:
  TColor FColorEye = clLime, FColorEyeInv = clRed;
  double FStartPos = 3, FEndPos = 7;
};

// Registers the classes of the unit for form files.
void RegisterInstrect();

// ---- published blocks --------------------------------------------------------------------

template <class T>
void TMeterPanel::PublishHead(TPublisher<T>& p) {
  p.Enum("Align", &T::Align, &T::SetAlign);
  p.Font("Font", &T::Font);
  p.Event("onDblClick", &T::OnDblClick);
  p.Event("onClick", &T::onClick);
  p.Color("ColBack", &T::ColBack, &T::SetColBack);
  p.Color("ColLed1", &T::ColLed1, &T::SetColLed1);
  p.Color("ColLed2", &T::ColLed2, &T::SetColLed2);
  p.Bool("LedEnable", &T::LedEnable, &T::SetLedEnable);
  p.Bool("LedOn1", &T::LedOn1, &T::SetLedOn1);
  p.Bool("LedOn2", &T::LedOn2, &T::SetLedOn2);
  p.Bool("LedBlink1", &T::LedBlink1, &T::SetLedBlink1);
  p.Bool("LedBlink2", &T::LedBlink2, &T::SetLedBlink2);
  p.Bool("NonLinear", &T::NonLinear, &T::SetNonLinear);
}

template <class T>
void TMeterPanel::PublishLook(TPublisher<T>& p) {
  p.Font("FontCapt", &T::FontCapt);
  p.Enum("Shape", &T::Shape, &T::SetShape);
  p.Color("ColScala", &T::ColScala, &T::SetColScala);
  p.Color("ColShape", &T::ColShape, &T::SetColShape);
  p.Color("ColPointer", &T::ColPointer, &T::SetColPointer);
  p.Float("UpperLimit", &T::UpperLimit, &T::SetUpperLimit);
  p.Float("LowerLimit", &T::LowerLimit, &T::SetLowerLimit);
}

template <class T>
void TMeterPanel::PublishPointers(TPublisher<T>& p) {
  p.Int("Damping", &T::Damping, &T::SetDamping);
  p.Color("ColPeakPtr", &T::ColPeakPtr, &T::SetColPeakPtr);
  p.Color("ColTripPtr", &T::ColTripPtr, &T::SetColTripPtr);
  p.Bool("TripPointer", &T::TripPointer, &T::SetTripPointer);
  p.Int("DampPeak", &T::DampPeak, &T::SetDampPeak);
  p.Enum("PeakMode", &T::PeakMode, &T::SetPeakMode);
  p.Event("OnUpperLim", &T::OnUpperLim);
  p.Event("OnLowerLim", &T::OnLowerLim);
}

}  // namespace korvan
