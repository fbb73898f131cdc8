// Unit Instrect: the straight-scale panel meters.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "classlib/backend/messages.h"
#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan.h"
#include "foundation/korvan_types.h"
#include "instruments/instrund.h"

namespace korvan {

// The horizontal panel meter: a triangular pointer moves along a straight scale, with optional
// peak and trip pointers, two LEDs at the right end and a caption under the scale. It keeps the
// meter value model (damping, the limit events, peak, range markers, blinking LEDs, WM_USER)
// without a round dial, readout or bands.
class TMeterPanelH : public TMeterBase {
  KORVAN_CLASS(TMeterPanelH, TMeterBase)

 public:
  explicit TMeterPanelH(TComponent* AOwner);
  ~TMeterPanelH() override;

  static constexpr double kBoundLimit = 1000;
  static constexpr int kMaxDamping = 10;
  static constexpr int kMaxDampPeak = 1000;
  static constexpr int kMaxScalaPart = 20;
  static constexpr int kMaxScalaPsub = 20;
  static constexpr std::size_t kCaptionLength = 32;

  TColor ColLed1() const { return FColLed1; }
  void SetColLed1(TColor v);
  TColor ColLed2() const { return FColLed2; }
  void SetColLed2(TColor v);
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
  bool NonLinear() const { return FNonLinear; }
  void SetNonLinear(bool v);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v);
  TFont* FontCapt() const { return FFontCapt.get(); }
  void SetFontCapt(TFont* v);
  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType v);
  TColor ColScala() const { return FColScala; }
  void SetColScala(TColor v);
  TColor ColShape() const { return FColShape; }
  void SetColShape(TColor v);
  TColor ColPointer() const { return FColPointer; }
  void SetColPointer(TColor v);
  double UpperLimit() const { return FUpperLimit; }
  void SetUpperLimit(double v);
  double LowerLimit() const { return FLowerLimit; }
  void SetLowerLimit(double v);
  double Value() const { return FValue; }
  void SetValue(double v);
  double ValueTrip() const { return FValueTrip; }
  void SetValueTrip(double v);
  double ValueStart() const { return FValueStart; }
  void SetValueStart(double v);
  double ValueEnd() const { return FValueEnd; }
  void SetValueEnd(double v);
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int v);
  int ScalaPsub() const { return FScalaPsub; }
  void SetScalaPsub(int v);
  int Damping() const { return FDamping; }
  void SetDamping(int v);
  TColor ColPeakPtr() const { return FColPeakPtr; }
  void SetColPeakPtr(TColor v);
  TColor ColTripPtr() const { return FColTripPtr; }
  void SetColTripPtr(TColor v);
  bool TripPointer() const { return FTripPointer; }
  void SetTripPointer(bool v);
  int DampPeak() const { return FDampPeak; }
  void SetDampPeak(int v);
  TPeakPtrMode PeakMode() const { return FPeakMode; }
  void SetPeakMode(TPeakPtrMode v);

  TMeterEvent OnUpperLim;
  TMeterEvent OnLowerLim;
  TMeterEvent OnTrip;

  void Paint() override;
  void DrawValue(bool Force);
  void DrawRange(bool Blink);
  void DrawLed1();
  void DrawLed2();
  void ResetPeakPtr();
  void ScalePnt(int X, int Y, int& PX, int& PY) const;
  void WndProc(TMessage& Message) override;

 protected:
  void WMDrawValue(TMessage& Message);
  void DampExpired(TObject* Sender) override;
  void TimerExpired(TObject* Sender) override;
  void Redraw();
  // Pixel x of a value on the scale, pinned to its ends.
  int PointerX(double V) const;

  TPoint FLed1Pos, FLed2Pos;
  int FLedRadius = 0;
  TPoint FDialOrg, FDialExt;
  TPoint FWinOrg, FWinExt;
  int FPtrHalf = 0;
  TPointerPoly FPeakPoly{}, FPtrPoly{}, FTripPoly{};
  bool FOverRange = false, FUnderRange = false;
  bool FOverMark = false, FUnderMark = false;
  TRect FLastLabelRect, FFirstLabelRect;
  bool FLedOn1 = false, FLedOn2 = false, FLedBlink1 = false, FLedBlink2 = false;
  double FValue = 0;
  double FValueTrip = 0;
  double FLogStart = 0, FLogEnd = 0;
  int FDamping = 0, FDampPeak = 0;
  TPeakPtrMode FPeakMode = ppNone;
  TColor FColPeakPtr = clYellow, FColTripPtr = clAqua;
  bool FTripPointer = false;
  int FScalaPsub = -1;
  double FUpperLimit = 45, FLowerLimit = 0;
  bool FLedState1 = false, FLedState2 = false;
  TmShapeType FShape = smtRoundrect;
  TColor FColScala = clWhite, FColShape = clWhite, FColLed1 = clRed, FColLed2 = clLime,
         FColPointer = clRed;
  bool FLedEnable = true, FNonLinear = false;
  double FValueStart = 0, FValueEnd = 50;
  std::string FCaption = "Panel Meter";
  std::unique_ptr<TFont> FFontCapt;
  int FScalaPart = 5;
  double FShownValue = 0, FPeakValue = 0;

  // Geometry of the pointers: scale line t, the inner bottom and the top of the over-range box.
  int FScaleLine = 0, FInnerBottom = 0, FPeakTop = 0;
  bool FOverShown = false, FUnderShown = false;

 private:
  void PrepareLog();
  void DrawScale(TCanvas* C, int v, int t);
  void DrawLed(bool Lit, TColor Color, const TPoint& Pos);
  bool LedLit1() const { return FLedBlink1 ? FLedState1 : FLedOn1; }
  bool LedLit2() const { return FLedBlink2 ? FLedState2 : FLedOn2; }
  void RaiseCrossings(double Old, double New, unsigned Generation);
  void UpdatePeak();
  void DrawMarker(bool Blink, bool OutOfRange, bool& Mark, bool& Shown, const TRect& R);

  unsigned FDrawGeneration = 0;
};

void RegisterInstrect();

}  // namespace korvan
