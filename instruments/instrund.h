// The round pointer meters. TCustomMeter is the value model they share: a measured value with
// damping, scale bounds, three coloured bands, limits and a trip value raising events, a peak
// pointer, range markers, two LEDs and a segment readout. Each meter adds its own dial.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "classlib/backend/messages.h"
#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan.h"
#include "foundation/korvan_types.h"

namespace korvan {

class TDigDisplay;

enum TOrient90 { orTopLeft, orTopRight, orBottomLeft, orBottomRight };
KORVAN_ENUM_INFO(TOrient90, orTopLeft, orTopRight, orBottomLeft, orBottomRight)

using TPointerPoly = std::array<TPoint, 3>;

// What every meter of both units holds besides its picture: the blink and damping entries on
// the shared tick, the form-reading test, the font-change handler, the WM_USER redraw request,
// the crossing events and the LED painting.
class TMeterBase : public TKorvanBase {
  KORVAN_CLASS(TMeterBase, TKorvanBase)

 public:
  ~TMeterBase() override;
  // Only invalidates; for applications that bind it to a font's change.
  void StyleChanged(TObject* Sender);
  // The value path; does nothing before the first Paint. Force redraws every moving part.
  virtual void DrawValue(bool Force) = 0;
  void WndProc(TMessage& Message) override;

 protected:
  explicit TMeterBase(TComponent* AOwner);
  // The damping entry (disabled until a meter arms it): a WM_USER to the meter itself.
  virtual void DampExpired(TObject* Sender);
  // The blinker entry.
  virtual void TimerExpired(TObject* Sender) = 0;
  // WM_USER: DrawValue, forced when the low byte of LParam is not 0.
  virtual void WMDrawValue(TMessage& Message);
  bool Reading() const;
  void ArmDampTimer(bool On);

  // A limit event and the bound whose strict crossing raises it.
  struct TCrossing {
    const TMeterEvent* Event;
    double Bound;
  };
  // Raises the events in the given order; false when a handler ran a nested DrawValue, which
  // then has the last word.
  bool RaiseCrossings(std::initializer_list<TCrossing> Crossings, double Old, double New,
                      unsigned Generation);
  // The peak value after a step of the shown value (not yet held to the scale).
  static double NextPeak(TPeakPtrMode Mode, int DampPeak, double Peak, double Shown);
  // An LED, outlined in black, lit in Color or dark, on the screen and in the work bitmap;
  // Shape draws its outline in the tools set up.
  void PaintLed(bool Lit, TColor Color, const std::function<void(TCanvas*)>& Shape);

  int FBlinkerId = -1;
  int FTimerId = -1;
  int FRedrawLock = 0;  // a meter's own preparations in Paint redraw nothing
  // Each DrawValue takes a number; an outer call whose event handler ran a nested one gives
  // up, so the screen shows what the latest value asks for. A forced call passes its duty on.
  unsigned FDrawGeneration = 0;
  bool FForcePending = false;
};

// The single-value model of the round and the straight meters: a measured value damped into the
// shown value on one scale, two limits and a trip value raising events, a peak and a trip
// pointer, range markers on the first and the last label, two round LEDs (blinking on the
// shared blinker) and the logarithmic scale. A meter gives its picture (Paint), the pointers'
// path (DrawValue, after StepValue) and where its writers differ (the policy hooks).
class TMeterValue : public TMeterBase {
  KORVAN_CLASS(TMeterValue, TMeterBase)

 public:
  ~TMeterValue() override;

  static constexpr double kBoundLimit = 1000;  // |ValueStart|, |ValueEnd| at most this
  static constexpr int kMaxDamping = 10;
  static constexpr int kMaxDampPeak = 1000;
  static constexpr int kMaxScalaPart = 20;
  static constexpr int kMaxScalaPsub = 20;
  static constexpr TColor kLedDarkMask = static_cast<TColor>(0xFF606060);

  TColor ColScala() const { return FColScala; }
  void SetColScala(TColor v);
  TColor ColShape() const { return FColShape; }
  void SetColShape(TColor v);
  TColor ColPointer() const { return FColPointer; }
  void SetColPointer(TColor v);
  TColor ColPeakPtr() const { return FColPeakPtr; }
  void SetColPeakPtr(TColor v);
  TColor ColTripPtr() const { return FColTripPtr; }
  void SetColTripPtr(TColor v);
  TPeakPtrMode PeakMode() const { return FPeakMode; }
  void SetPeakMode(TPeakPtrMode v);
  bool TripPointer() const { return FTripPointer; }
  void SetTripPointer(bool v);
  bool LedEnable() const { return FLedEnable; }
  void SetLedEnable(bool v);

  bool LedOn1() const { return FLedOn1; }
  void SetLedOn1(bool v);
  bool LedOn2() const { return FLedOn2; }
  void SetLedOn2(bool v);
  bool LedBlink1() const { return FLedBlink1; }
  void SetLedBlink1(bool v);
  bool LedBlink2() const { return FLedBlink2; }
  void SetLedBlink2(bool v);
  TColor ColLed1() const { return FColLed1; }
  void SetColLed1(TColor v);
  TColor ColLed2() const { return FColLed2; }
  void SetColLed2(TColor v);

  int Damping() const { return FDamping; }
  void SetDamping(int v);
  int DampPeak() const { return FDampPeak; }
  void SetDampPeak(int v);
  double Value() const { return FValue; }
  void SetValue(double v);
  double ValueTrip() const { return FValueTrip; }
  void SetValueTrip(double v);
  double ValueStart() const { return FValueStart; }
  virtual void SetValueStart(double v) = 0;
  double ValueEnd() const { return FValueEnd; }
  virtual void SetValueEnd(double v) = 0;
  double LowerLimit() const { return FLowerLimit; }
  void SetLowerLimit(double v);
  double UpperLimit() const { return FUpperLimit; }
  void SetUpperLimit(double v);
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int v);
  int ScalaPsub() const { return FScalaPsub; }
  void SetScalaPsub(int v);
  bool NonLinear() const { return FNonLinear; }
  void SetNonLinear(bool v);

  // Raised on a strict crossing of their bound by the shown value.
  TMeterEvent OnUpperLim;
  TMeterEvent OnLowerLim;
  TMeterEvent OnTrip;

  // XORs the range markers on the screen; Blink is the blink tick's call.
  void DrawRange(bool Blink);
  void DrawLed1();
  void DrawLed2();
  // Moves the peak pointer back to ValueStart.
  void ResetPeakPtr();

 protected:
  explicit TMeterValue(TComponent* AOwner);
  void TimerExpired(TObject* Sender) override;

  // ---- policy hooks
  // The whole meter at once once it has painted (not while FRedrawLock is held).
  virtual void Redraw();
  // A pointer colour, PeakMode or TripPointer changed: a forced value redraw.
  virtual void PointerLookChanged() { DrawValue(true); }
  // The events of a step of the shown value, in order; false when a handler took over.
  virtual bool RaiseEvents(double Old, double New, unsigned Generation);
  // NonLinear was switched on and the bounds prepared: the meter applies its bands again.
  virtual void ReapplyBands() {}
  // Upper bound the logarithmic preparation caps ValueEnd at.
  virtual double LogEndCap() const { return kBoundLimit; }
  // The LED switches are ignored while LedEnable is False, LedOn leaves the blink state alone
  // and a LED colour is shown by writing LedOn inverted and back.
  bool FLedsHeldWhileOff = false;
  // The peak follows the shown value before the events are raised, not after.
  bool FPeakBeforeEvents = false;

  // ---- for the heirs
  // The first part of every value path: damping, range state, events and peak. False when
  // nothing is to be drawn (not painted, or a handler ran a nested redraw). Force comes back
  // with a forced redraw's duty that an interrupted call left.
  bool StepValue(bool& Force);
  // The bound writers' clamps: not beyond kBoundLimit, the start below the end and the end
  // above the start (by 1), decades on a logarithmic scale.
  double ClampedStart(double x) const;
  double ClampedEnd(double x) const;
  // Snaps the value and bounds for a logarithmic scale, and its logarithms.
  void PrepareLog();
  // Whether a LED circle of the meter lies in one of the areas.
  bool LedTouched(int Led, const TRect* Areas, int Count) const;

  TPoint FDialOrg, FDialExt;
  TPoint FWinOrg, FWinExt;
  int FLedRadius = 0;
  TPoint FLed1Pos, FLed2Pos;
  TPointerPoly FPeakPoly{}, FPtrPoly{}, FTripPoly{};
  bool FOverRange = false, FUnderRange = false;
  bool FOverMark = false, FUnderMark = false;  // blink toggles of the range markers
  // Range markers standing on the screen now; a screen copy over them clears them.
  bool FOverShown = false, FUnderShown = false;
  TRect FLastLabelRect, FFirstLabelRect;
  bool FLedOn1 = false, FLedOn2 = false, FLedBlink1 = false, FLedBlink2 = false;
  bool FLedState1 = false, FLedState2 = false;
  double FValue = 0;
  double FValueTrip = 0;
  double FLogStart = 0, FLogEnd = 0;
  int FDamping = 0, FDampPeak = 0;
  int FScalaPsub = -1;
  int FScalaPart = 10;
  double FUpperLimit = 0, FLowerLimit = 0;
  TPeakPtrMode FPeakMode = ppNone;
  TColor FColPeakPtr = clYellow, FColTripPtr = clAqua;
  bool FTripPointer = false;
  TColor FColPointer = clRed;
  TColor FColShape = clWhite, FColScala = clWhite;
  TColor FColLed1 = clRed, FColLed2 = clLime;
  double FValueStart = 0, FValueEnd = 100;
  bool FNonLinear = false, FLedEnable = true;
  double FShownValue = 0;
  double FPeakValue = 0;

 private:
  void UpdatePeak();
  void DrawLed(bool Lit, TColor Color, const TPoint& Pos);
  bool LedLit1() const { return FLedBlink1 ? FLedState1 : FLedOn1; }
  bool LedLit2() const { return FLedBlink2 ? FLedState2 : FLedOn2; }
  void DrawMarker(bool Blink, bool OutOfRange, bool& Mark, bool& Shown, const TRect& R);
};

// The round meters: TMeterValue with three coloured bands, a segment readout, a caption and a
// dial that each meter lays out in DrawDial; the pointers turn about FCentre.
class TCustomMeter : public TMeterValue {
  KORVAN_CLASS(TCustomMeter, TMeterValue)

 public:
  explicit TCustomMeter(TComponent* AOwner);
  ~TCustomMeter() override;

  // ---- properties: look
  TColor ColMin() const { return FColMin; }
  void SetColMin(TColor v);
  TColor ColMid() const { return FColMid; }
  void SetColMid(TColor v);
  TColor ColMax() const { return FColMax; }
  void SetColMax(TColor v);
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

  // ---- properties: bounds and bands
  void SetValueStart(double v) override;
  void SetValueEnd(double v) override;
  double ValueMinA() const { return FValueMinA; }
  void SetValueMinA(double v);
  double ValueMinE() const { return FValueMinE; }
  void SetValueMinE(double v);
  double ValueMidA() const { return FValueMidA; }
  void SetValueMidA(double v);
  double ValueMidE() const { return FValueMidE; }
  void SetValueMidE(double v);
  double ValueMaxA() const { return FValueMaxA; }
  void SetValueMaxA(double v);
  double ValueMaxE() const { return FValueMaxE; }
  void SetValueMaxE(double v);

  // ---- events beside the limits: raised on a strict crossing of their bound
  TMeterEvent OnValueMax;  // end of the middle band
  TMeterEvent OnValueMin;  // start of the middle band

  // ---- methods
  // The static picture: frame, dial (DrawDial), then a forced DrawValue and OnRepaint.
  void Paint() override;
  // The value path; does nothing before the first Paint. Force redraws every pointer.
  void DrawValue(bool Force) override;

  // The published head every meter of the unit starts with, the two-pointer one too.
  template <class T>
  static void PublishHead(TPublisher<T>& p);
  // Also drops the kept dial: whatever asks for a new picture may have changed it.
  void Invalidate() override;
  void Loaded() override;

 protected:
  bool RaiseEvents(double Old, double New, unsigned Generation) override;
  void ReapplyBands() override;
  // Also drops the kept dial.
  void Redraw() override;

  // ---- what a meter gives
  // Sweep of the dial in degrees: the angle of ValueEnd is FSign * Sweep().
  virtual double Sweep() const = 0;
  // Draws the dial into FBackBmp after the frame and fills the geometry fields, mostly with
  // the dial steps below.
  virtual void DrawDial() = 0;
  // Rectangle of the work bitmap that the value and peak pointers are clipped to; the trip
  // pointer, drawn first, and the LEDs are not. Empty: no clip.
  virtual TRect PointerClip() const { return {}; }
  // Automatic minor ticks are drawn up to this many divisions.
  virtual int AutoMinorLimit() const { return 7; }

  // Scale angle of a value, from the scale start, in degrees.
  double ValueAngle(double V) const;
  // Linear labels: the value and text of major tick i (0..ScalaPart).
  double LinearTickValue(int i) const;
  std::string LinearLabelText(int i) const;
  int MinorParts() const;
  int LogDecades() const;

  // ---- dial steps, drawn into FBackBmp by DrawDial in this order
  // Reference points of a scale at its start: ticks run from TickInner to TickOuter (minor
  // ticks of the logarithmic scale to MinorOuter); a label has its top-left corner at Label
  // turned about LabelCentre, and LabelWidth is the width its text is centred in.
  struct TScaleMarks {
    TPoint TickInner, TickOuter, MinorOuter;
    TPoint Label, LabelCentre;
    int LabelWidth = 0;
    int FontHeight = 0;  // absolute height of the scale font
  };

  // Dial coordinates to pixels (integer arithmetic, truncating). With FScaleAbsolute the
  // distances from FWinOrg count without their sign, so dial y can grow upwards with a positive
  // FWinExt.
  void ScalePnt(int x, int y, int& X, int& Y) const;
  TPoint ScalePnt(int x, int y) const;
  static TPoint Rotated(double Angle, const TPoint& Centre, const TPoint& P);
  // P turned about FCentre to the scale angle a (0 at ValueStart): by a + FOffsetAngle.
  TPoint TurnedToScale(const TPoint& P, double ScaleAngle) const;
  // Pixel steps of the housing from the control's size: its inset s and the overhang m of an
  // open side.
  int HousingStep() const;
  int HousingOverhang() const;

  // The canvas of FBackBmp with the control's font, a 1-pixel ColShape pen and a ColBack brush.
  TCanvas* BeginDial();
  // Housing in ColShape on ColBack: framed sides of FInnerRect move in by s and are its edges,
  // open sides run m outside the control. Returns the housing rectangle.
  TRect DrawHousing(TCanvas* C, bool Rounded);
  // A dial without room: the pointers, readout, label boxes and LEDs shrink to nothing.
  void CollapseGeometry();
  // The three bands as sectors of radius Ring (dial units) between their values, from the
  // reference point H on the radial of angle 0; a band narrower than a pixel is skipped.
  void DrawBands(TCanvas* C, const TPoint& H, int Ring);
  // Clears the sector of radius Face over the sweep in ColBack, leaving the band ring.
  void DrawFace(TCanvas* C, const TPoint& H, int Face);
  // Scale pen, clear brush and (with FontAutom) the font height for ticks from radius Inner to
  // Outer; measures the labels in that font. The tick ends come back unturned at (0, radius),
  // MinorOuter at TickOuter; the meter places Label and turns the marks to its scale start.
  TScaleMarks BeginScale(TCanvas* C, int Inner, int Outer);
  // Turns the tick ends about FCentre and the label corner about its centre.
  void TurnScaleMarks(TScaleMarks& S, double Angle) const;
  // Major and minor ticks and labels over the sweep, linear or logarithmic; records the first
  // and the last label rectangle for the range markers.
  void DrawScaleMarks(TCanvas* C, const TScaleMarks& S);
  // FReadoutRect from two pixel corners in any order; draws the box and sets the digits up when
  // DispEnable.
  void DrawReadoutBox(TCanvas* C, const TPoint& Corner1, const TPoint& Corner2);
  // Caption centred on Q in the current font, over a clear brush.
  void DrawCaption(TCanvas* C, const TPoint& Q);
  // Caption centred across FReadoutRect with its top at Top, over a clear brush.
  void DrawCaptionInBox(TCanvas* C, int Top);
  // Knob of the given radius about FCentre, outlined in ColShape.
  void DrawKnob(TCanvas* C, int Radius, TColor Fill);
  // Pointer templates in pixels, turned about FCentre by Turn onto the scale start; stored as
  // templates and as drawn polygons.
  void SetPointerTemplates(const TPointerPoly& Ptr, const TPointerPoly& Peak,
                           const TPointerPoly& Trip, double Turn);
  // LED housings of the given radius about FLed1Pos and FLed2Pos when LedEnable, then both
  // LEDs painted one pixel smaller; FLedRadius keeps the radius the LEDs are painted with.
  void DrawLedHousings(TCanvas* C, int Radius);
  // The two LEDs at dial points mirrored about the dial's axis: across the scale (Across) at
  // (-A.x, A.y) and (A.x, A.y), beside it at (S.x, S.y) and (S.x, -S.y).
  void PlaceLedPair(bool Across, TPoint A, TPoint S);
  // The maker's imprint with its top-left corner at At; SelectImprintFont lets a meter measure
  // it first.
  void SelectImprintFont(TCanvas* C);
  void DrawImprint(TCanvas* C, const TPoint& At);
  // The imprint beside LED 1, 8 pixels above its centre: to its left (ToLeft) or right.
  void DrawImprintBesideLed1(TCanvas* C, bool ToLeft);

  std::unique_ptr<TDigDisplay> FDigits;
  TRect FReadoutRect;
  TPoint FCentre;
  TPointerPoly FPeakBase{}, FPtrBase{}, FTripBase{};
  int FSign = 1;
  double FOffsetAngle = 0;
  bool FScaleAbsolute = false;  // ScalePnt takes absolute distances
  TColor FColMin = clYellow, FColMid = clLime, FColMax = clRed;
  TColor FColDBack = clBlack, FColDRand = clWhite, FColDisplay = clAqua;
  std::string FCaption;
  double FValueMinA = 0, FValueMinE = 10, FValueMidA = 50, FValueMidE = 75, FValueMaxA = 75,
         FValueMaxE = 100;
  bool FDispEnable = true, FDispItalic = false, FDispFixPnt = false;

  // Published blocks for the heirs, in the order the meters list them.
  template <class T>
  static void PublishScaleColours(TPublisher<T>& p);
  template <class T>
  static void PublishValueModel(TPublisher<T>& p);

 private:
  void ResetBands();
  TRect MovingPartsRect() const;
  // Draws the trip, value and peak pointers (already turned) onto the work canvas.
  void DrawPointers(TCanvas* Work);
  // Pie of radius R between the radials through PA and PE, ordered by the sweep's direction.
  void SectorPie(TCanvas* C, int R, const TPoint& PA, const TPoint& PE);

  // The static picture as the frame and DrawDial left it, with what they leave behind, so that
  // a Paint while nothing it shows has changed copies it instead of drawing it again. Redraw,
  // Invalidate and Loaded drop it; a new size or decimal separator does not match it.
  struct TDialCache;
  std::unique_ptr<TDialCache> FDial;
  bool FDialKept = false;
  bool DialReusable() const;
  void KeepDial();
  void RestoreDial();
};

// Quarter-dial meter: the scale runs over 90 degrees around a pivot near one corner; the
// corner and the direction of the sweep follow Orientation.
class TMeter90 : public TCustomMeter {
  KORVAN_CLASS(TMeter90, TCustomMeter)

 public:
  explicit TMeter90(TComponent* AOwner);

  static constexpr int kWindow = 1200;   // dial window side in dial units
  static constexpr int kRingOuter = 800;
  static constexpr int kRingInner = 750;
  static constexpr int kTickInner = 810;
  static constexpr int kTickOuter = 890;
  static constexpr int kLabelRadius = 920;
  static constexpr int kKnobRadius = 75;

  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType v);
  TOrient90 Orientation() const { return FOrientation; }
  void SetOrientation(TOrient90 v);
  TColor ColCircle() const { return FColCircle; }
  void SetColCircle(TColor v);

  using TCustomMeter::ScalePnt;

 protected:
  double Sweep() const override { return 90; }
  void DrawDial() override;

 private:
  bool PlaceDialWindow();
  void DrawScale(TCanvas* C);
  void DrawReadoutAndCaption(TCanvas* C);
  void MakePointerTemplates(TCanvas* C);
  void PlaceLeds();
  TPoint ImprintCorner() const;

  TmShapeType FShape = smtRoundrect;
  TOrient90 FOrientation = orTopRight;
  TColor FColCircle = clGray;
};

// 120-degree meter: the pivot lies outside the dial window, which shows the top (bottom, left or
// right) part of a large dial; the whole dial and the value and peak pointers are cut at the
// inside of the housing.
class TMeter120 : public TCustomMeter {
  KORVAN_CLASS(TMeter120, TCustomMeter)

 public:
  explicit TMeter120(TComponent* AOwner);

  static constexpr int kPivotGap = 250;  // dial units from the pivot to the window edge
  static constexpr int kRingOuter = 750;
  static constexpr int kRingInner = 680;
  static constexpr int kTickInner = 760;
  static constexpr int kTickOuter = 840;
  static constexpr int kLogMinorOuter = 810;

  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType v);
  TOrientType Orientation() const { return FOrientation; }
  void SetOrientation(TOrientType v);

  using TCustomMeter::ScalePnt;

 protected:
  double Sweep() const override { return 120; }
  void DrawDial() override;
  TRect PointerClip() const override { return FClipRect; }
  // Runs the pending paint at once after the damping step.
  void DampExpired(TObject* Sender) override;

  TRect FClipRect;  // housing shrunk by one pixel

 private:
  bool PlaceDialWindow();
  void DrawScale(TCanvas* C);
  void DrawReadoutAndCaption(TCanvas* C);
  void MakePointerTemplates();
  void PlaceLeds();

  TmShapeType FShape = smtRoundrect;
  TOrientType FOrientation = orTop;
};

// Half-circle meter: the pivot near one edge, the scale arc bulging towards the opposite one.
class TMeter180 : public TCustomMeter {
  KORVAN_CLASS(TMeter180, TCustomMeter)

 public:
  explicit TMeter180(TComponent* AOwner);

  static constexpr int kPivotGap = 150;
  static constexpr int kRingOuter = 750;
  static constexpr int kRingInner = 680;
  static constexpr int kTickInner = 760;
  static constexpr int kTickOuter = 840;
  static constexpr int kPointerTip = 825;
  static constexpr int kKnobRadius = 75;

  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType v);
  TOrientType Orientation() const { return FOrientation; }
  void SetOrientation(TOrientType v);
  TColor ColCircle() const { return FColCircle; }
  void SetColCircle(TColor v);

  using TCustomMeter::ScalePnt;

 protected:
  double Sweep() const override { return 180; }
  void DrawDial() override;

 private:
  bool PlaceDialWindow();
  void DrawScale(TCanvas* C);
  void DrawReadoutAndCaption(TCanvas* C);
  void MakePointerTemplates(TCanvas* C);
  void PlaceLeds();

  TmShapeType FShape = smtRoundrect;
  TOrientType FOrientation = orTop;
  TColor FColCircle = clGray;
};

// Round meter with a 270-degree scale, clockwise from the lower left over the top to the lower
// right, around a pivot in the middle of the dial.
class TMeter270 : public TCustomMeter {
  KORVAN_CLASS(TMeter270, TCustomMeter)

 public:
  explicit TMeter270(TComponent* AOwner);

  static constexpr int kHalfSide = 1000;  // the shorter side spans -1000..1000
  static constexpr int kRingOuter = 650;
  static constexpr int kRingInner = 580;
  static constexpr int kTickInner = 670;
  static constexpr int kTickOuter = 760;
  static constexpr int kKnobRadius = 150;
  static constexpr double kStartTurn = -135;  // the scale start from straight up

  TShapeTypeT Shape() const { return FShape; }
  void SetShape(TShapeTypeT v);
  TColor ColCircle() const { return FColCircle; }
  void SetColCircle(TColor v);

  using TCustomMeter::ScalePnt;

 protected:
  double Sweep() const override { return 270; }
  void DrawDial() override;
  int AutoMinorLimit() const override { return 10; }

 private:
  bool PlaceDialWindow();
  void DrawScale(TCanvas* C);
  void DrawReadoutAndCaption(TCanvas* C);
  void MakePointerTemplates(TCanvas* C);

  TShapeTypeT FShape = sstRoundRect;
  TColor FColCircle = clGray;
};

// Two-pointer meter: Value1 on the outer and Value2 on the inner of two full-circle scales, both
// clockwise from the bottom and never pinned, so a pointer may go round more than once. The
// peak and trip pointers and the limit events belong to value 2; four LEDs sit in the corners,
// two round ones below and two triangles above.
class TMeter360 : public TMeterBase {
  KORVAN_CLASS(TMeter360, TMeterBase)

 public:
  explicit TMeter360(TComponent* AOwner);
  ~TMeter360() override;

  static constexpr double kBoundLimit1 = 1000;
  static constexpr double kBoundLimit2 = 100000;
  static constexpr int kMaxDamping = 50;
  static constexpr int kMaxDampPeak = 1000;
  static constexpr int kMaxScalaPart = 20;
  static constexpr int kMaxScalaPsub = 20;

  TShapeTypeT Shape() const { return FShape; }
  void SetShape(TShapeTypeT v);
  TColor ColPointer1() const { return FColPointer1; }
  void SetColPointer1(TColor v);
  TColor ColPointer2() const { return FColPointer2; }
  void SetColPointer2(TColor v);
  TColor ColPeakPtr() const { return FColPeakPtr; }
  void SetColPeakPtr(TColor v);
  TColor ColTripPtr() const { return FColTripPtr; }
  void SetColTripPtr(TColor v);
  TPeakPtrMode PeakMode() const { return FPeakMode; }
  void SetPeakMode(TPeakPtrMode v);
  bool TripPointer() const { return FTripPointer; }
  void SetTripPointer(bool v);
  TColor ColScala1() const { return FColScala1; }
  void SetColScala1(TColor v);
  TColor ColFont1() const { return FColFont1; }
  void SetColFont1(TColor v);
  TColor ColScala2() const { return FColScala2; }
  void SetColScala2(TColor v);
  TColor ColFont2() const { return FColFont2; }
  void SetColFont2(TColor v);
  TColor ColShape() const { return FColShape; }
  void SetColShape(TColor v);
  TColor ColCircle() const { return FColCircle; }
  void SetColCircle(TColor v);

  double Value1() const { return FValue1; }
  void SetValue1(double v);
  double Value2() const { return FValue2; }
  void SetValue2(double v);
  double ValueTrip() const { return FValueTrip; }
  void SetValueTrip(double v);
  double ValueStart1() const { return FScale1.Start; }
  void SetValueStart1(double v);
  double ValueEnd1() const { return FScale1.End; }
  void SetValueEnd1(double v);
  double ValueStart2() const { return FScale2.Start; }
  void SetValueStart2(double v);
  double ValueEnd2() const { return FScale2.End; }
  void SetValueEnd2(double v);
  double LowerLimit() const { return FLowerLimit; }
  void SetLowerLimit(double v);
  double UpperLimit() const { return FUpperLimit; }
  void SetUpperLimit(double v);
  int ScalaPart1() const { return FScale1.Part; }
  void SetScalaPart1(int v);
  int ScalaPart2() const { return FScale2.Part; }
  void SetScalaPart2(int v);
  int ScalaPsub1() const { return FScale1.Psub; }
  void SetScalaPsub1(int v);
  int ScalaPsub2() const { return FScale2.Psub; }
  void SetScalaPsub2(int v);
  bool NonLinear1() const { return FScale1.NonLinear; }
  void SetNonLinear1(bool v);
  bool NonLinear2() const { return FScale2.NonLinear; }
  void SetNonLinear2(bool v);
  const std::string& Caption1() const { return FCaption1; }
  void SetCaption1(const std::string& v);
  const std::string& Caption2() const { return FCaption2; }
  void SetCaption2(const std::string& v);

  bool LedEnable1() const { return FLedEnable1; }
  void SetLedEnable1(bool v);
  bool LedEnable2() const { return FLedEnable2; }
  void SetLedEnable2(bool v);
  bool LedOn1() const { return LedOn(1); }
  void SetLedOn1(bool v) { SetLedOn(1, v); }
  bool LedOn2() const { return LedOn(2); }
  void SetLedOn2(bool v) { SetLedOn(2, v); }
  bool LedOn3() const { return LedOn(3); }
  void SetLedOn3(bool v) { SetLedOn(3, v); }
  bool LedOn4() const { return LedOn(4); }
  void SetLedOn4(bool v) { SetLedOn(4, v); }
  bool LedBlink1() const { return LedBlink(1); }
  void SetLedBlink1(bool v) { SetLedBlink(1, v); }
  bool LedBlink2() const { return LedBlink(2); }
  void SetLedBlink2(bool v) { SetLedBlink(2, v); }
  bool LedBlink3() const { return LedBlink(3); }
  void SetLedBlink3(bool v) { SetLedBlink(3, v); }
  bool LedBlink4() const { return LedBlink(4); }
  void SetLedBlink4(bool v) { SetLedBlink(4, v); }
  TColor ColLed1() const { return ColLed(1); }
  void SetColLed1(TColor v) { SetColLed(1, v); }
  TColor ColLed2() const { return ColLed(2); }
  void SetColLed2(TColor v) { SetColLed(2, v); }
  TColor ColLed3() const { return ColLed(3); }
  void SetColLed3(TColor v) { SetColLed(3, v); }
  TColor ColLed4() const { return ColLed(4); }
  void SetColLed4(TColor v) { SetColLed(4, v); }

  int Damping1() const { return FDamping1; }
  void SetDamping1(int v);
  int Damping2() const { return FDamping2; }
  void SetDamping2(int v);
  int DampPeak() const { return FDampPeak; }
  void SetDampPeak(int v);

  // Raised on a strict crossing of their bound by the shown value 2.
  TMeterEvent OnUpperLim;
  TMeterEvent OnLowerLim;
  TMeterEvent OnTrip;

  void Paint() override;
  // Does nothing before the first Paint. Force redraws every pointer.
  void DrawValue(bool Force) override;
  void DrawLed1() { DrawLed(1); }
  void DrawLed2() { DrawLed(2); }
  void DrawLed3() { DrawLed(3); }
  void DrawLed4() { DrawLed(4); }
  // Moves the peak pointer back to ValueStart2.
  void ResetPeakPtr();
  // Also drops the kept dial, as Loaded does.
  void Invalidate() override;
  void Loaded() override;

 protected:
  void TimerExpired(TObject* Sender) override;

  // One of the two scales: its bounds, divisions, switches and logarithms.
  struct TScale {
    double Start, End;
    int Part = 10, Psub = -1;
    bool NonLinear = false;
    double LogStart = 0, LogEnd = 0;
    double Fraction(double V) const;  // 0 at Start, 1 at End, on for values beyond
  };
  struct TLed {
    bool On = false, Blink = false, State = false;
    TColor Color;
  };

  // LEDs by number, 1..4.
  bool LedOn(int Led) const { return FLeds[Led - 1].On; }
  void SetLedOn(int Led, bool v);
  bool LedBlink(int Led) const { return FLeds[Led - 1].Blink; }
  void SetLedBlink(int Led, bool v);
  TColor ColLed(int Led) const { return FLeds[Led - 1].Color; }
  void SetColLed(int Led, TColor v);

  void ScalePnt(int x, int y, int& X, int& Y) const;
  TPoint ScalePnt(int x, int y) const;
  void DrawLed(int Led);
  // The bounds of scale 1 or 2 made fit for a logarithmic scale, and its logarithms.
  void PrepareLog(int Which);
  void Redraw();
  void UpdateDampTimer();

  TPoint FDialOrg, FDialExt, FWinOrg, FWinExt;
  int FLedRadius = 0, FTriSize = 0;
  std::array<TPoint, 4> FLedPos{};
  TPoint FCentre;
  TPointerPoly FPeakPoly{}, FPeakBase{};
  TPointerPoly FPtr1Poly{}, FPtr1Base{};
  TPointerPoly FPtr2Poly{}, FPtr2Base{};
  TPointerPoly FTripBase{}, FTripPoly{};
  std::array<TLed, 4> FLeds{};
  double FValueTrip = 0, FValue1 = 0, FValue2 = 0;
  int FDamping1 = 0, FDamping2 = 0, FDampPeak = 0;
  TPeakPtrMode FPeakMode = ppNone;
  double FUpperLimit = 0, FLowerLimit = 0;
  TShapeTypeT FShape = sstRoundRect;
  TColor FColPeakPtr = clLime, FColTripPtr = clAqua;
  bool FTripPointer = false;
  TColor FColPointer1 = clRed, FColPointer2 = clRed, FColScala1 = clFuchsia,
         FColScala2 = clYellow, FColFont1 = clFuchsia, FColFont2 = clYellow,
         FColShape = clWhite, FColCircle = clGray;
  std::string FCaption1 = "ALTITUDE", FCaption2 = "feet";
  TScale FScale1{0, 100}, FScale2{0, 10000};
  bool FLedEnable1 = true, FLedEnable2 = true;
  double FShownValue1 = 0, FShownValue2 = 0;
  double FPeakValue = 0;

 private:
  void DrawScale(TCanvas* C, const TScale& S, int Inner, int Outer, bool LabelsInside);
  void MakePointerTemplates(TCanvas* C);
  void PlaceLeds(TCanvas* C);
  void DrawPointers(TCanvas* Work);
  void PrepareLogs();
  void DrawDial(TCanvas* C);
  // The static picture kept between paints; every writer that redraws drops it.
  struct TDialCache;
  std::unique_ptr<TDialCache> FDial;
  bool FDialKept = false;
};

// Registers the classes of the unit for form files.
void RegisterInstrund();

// ---- published blocks --------------------------------------------------------------------

// Left, Top, Width and Height come from TControl, ahead of everything here.
template <class T>
void TCustomMeter::PublishHead(TPublisher<T>& p) {
  p.Enum("Align", &T::Align, &T::SetAlign);  // written even when alNone
  p.Event("onClick", &T::onClick);
  p.Event("onDblClick", &T::OnDblClick);
  p.Font("Font", &T::Font);
  p.Bool("FontAutom", &T::FontAutom, &T::SetFontAutom);
  p.Color("ColBack", &T::ColBack, &T::SetColBack);
}

template <class T>
void TCustomMeter::PublishScaleColours(TPublisher<T>& p) {
  p.Color("ColScala", &T::ColScala, &T::SetColScala);
  p.Color("ColShape", &T::ColShape, &T::SetColShape);
}

template <class T>
void TCustomMeter::PublishValueModel(TPublisher<T>& p) {
  p.Color("ColMin", &T::ColMin, &T::SetColMin);
  p.Color("ColMid", &T::ColMid, &T::SetColMid);
  p.Color("ColMax", &T::ColMax, &T::SetColMax);
  p.Color("ColDBack", &T::ColDBack, &T::SetColDBack);
  p.Color("ColDRand", &T::ColDRand, &T::SetColDRand);
  p.Color("ColDisplay", &T::ColDisplay, &T::SetColDisplay);
  p.Color("ColPointer", &T::ColPointer, &T::SetColPointer);
  p.Color("ColPeakPtr", &T::ColPeakPtr, &T::SetColPeakPtr);
  p.Color("ColTripPtr", &T::ColTripPtr, &T::SetColTripPtr);
  p.Enum("PeakMode", &T::PeakMode, &T::SetPeakMode);
  p.Bool("TripPointer", &T::TripPointer, &T::SetTripPointer);
  p.Bool("LedEnable", &T::LedEnable, &T::SetLedEnable);
  p.Bool("DispEnable", &T::DispEnable, &T::SetDispEnable);
  p.Bool("DispFixPnt", &T::DispFixPnt, &T::SetDispFixPnt);
  p.Bool("DispItalic", &T::DispItalic, &T::SetDispItalic);
  p.String("Caption", &T::Caption, &T::SetCaption, std::nullopt);
  p.Bool("LedOn1", &T::LedOn1, &T::SetLedOn1);
  p.Bool("LedOn2", &T::LedOn2, &T::SetLedOn2);
  p.Bool("LedBlink1", &T::LedBlink1, &T::SetLedBlink1);
  p.Bool("LedBlink2", &T::LedBlink2, &T::SetLedBlink2);
  p.Color("ColLed1", &T::ColLed1, &T::SetColLed1);
  p.Color("ColLed2", &T::ColLed2, &T::SetColLed2);
  p.Int("Damping", &T::Damping, &T::SetDamping);
  p.Int("DampPeak", &T::DampPeak, &T::SetDampPeak);
  p.Float("Value", &T::Value, &T::SetValue);
  p.Float("ValueTrip", &T::ValueTrip, &T::SetValueTrip);
  p.Float("ValueStart", &T::ValueStart, &T::SetValueStart);
  p.Float("ValueEnd", &T::ValueEnd, &T::SetValueEnd);
  p.Float("ValueMinA", &T::ValueMinA, &T::SetValueMinA);
  p.Float("ValueMinE", &T::ValueMinE, &T::SetValueMinE);
  p.Float("ValueMidA", &T::ValueMidA, &T::SetValueMidA);
  p.Float("ValueMidE", &T::ValueMidE, &T::SetValueMidE);
  p.Float("ValueMaxA", &T::ValueMaxA, &T::SetValueMaxA);
  p.Float("ValueMaxE", &T::ValueMaxE, &T::SetValueMaxE);
  p.Float("LowerLimit", &T::LowerLimit, &T::SetLowerLimit);
  p.Float("UpperLimit", &T::UpperLimit, &T::SetUpperLimit);
  p.Int("ScalaPart", &T::ScalaPart, &T::SetScalaPart);
  p.Int("ScalaPsub", &T::ScalaPsub, &T::SetScalaPsub);
  p.Bool("NonLinear", &T::NonLinear, &T::SetNonLinear);
  p.Event("OnUpperLim", &T::OnUpperLim);
  p.Event("OnLowerLim", &T::OnLowerLim);
  p.Event("OnTrip", &T::OnTrip);
  p.Event("OnValueMax", &T::OnValueMax);
  p.Event("OnValueMin", &T::OnValueMin);
}

}  // namespace korvan
