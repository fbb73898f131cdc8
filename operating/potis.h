// Rotary potentiometer TPoti270: a shaded knob on a 270-degree scale that the user turns with
// the left mouse button, at once or creeping with DragDelay. The header also holds what the
// round controls of the operating elements share: logical units, mouse angles and painters.
#pragma once

#include <functional>
#include <string>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan.h"

namespace korvan {

// ---- Round controls: logical units and angles -----------------------------------------------
// Logical units with the origin at the knob centre and y upwards: the shorter side of the
// drawing area spans -1000..+1000, the longer one keeps the scale.
class TRoundMap {
 public:
  static constexpr int kUnits = 1000;

  // Area := Inner shrunk on every side by the control's shorter side div 40.
  void Setup(const TRect& Inner, int ControlWidth, int ControlHeight);
  TPoint Map(int X, int Y) const;
  const TRect& Area() const { return FArea; }

 private:
  TRect FArea;
  int FX0 = -kUnits;
  int FY0 = kUnits;
  int FXS = 2 * kUnits;
  int FYS = 2 * kUnits;
};

constexpr double kScaleSweep = 270;
// The scale starts this far counter-clockwise from straight up.
constexpr double kScaleStartTurn = -135;
// Mouse angle of the scale start; the gap of 90 degrees is at the bottom.
constexpr double kScaleStartTheta = 45;

// Direction of (X, Y) seen from Centre: 0 straight below, 90 left, 180 above, 270 right.
double MouseAngle(const TPoint& Centre, int X, int Y);
// Scale angle 0..270 of a mouse angle; the bottom gap counts as the nearer scale end.
double ClampedScaleAngle(double Theta);
// Decimals of the scale labels: 2 for a span below 3, 1 up to 10, else 0.
int ScaleDecimals(double Span);
// A scale label: "0" for 0, else Decimals decimals, at most 10 characters, and with two
// decimals one trailing "0" dropped ("0.50" -> "0.5").
std::string ScaleLabel(double V, int Decimals);

// ---- Round controls: painters -----------------------------------------------------------------
// The maker's tag, small and grey, at the bottom right of Inner.
void DrawImprint(TCanvas* Canvas, const TRect& Inner);
// The preset button's place at the bottom left of the (unshrunk) inner rectangle.
TRect PresetButtonRect(const TRect& Inner);
void DrawPresetButton(TCanvas* Canvas, const TRect& R, TColor ColPreset, bool Down);
// Knob ring (lit upper left, shaded lower right) and body, radius 600 and 400 units.
void DrawKnob(TCanvas* Canvas, const TRoundMap& Map, TColor ColLight, TColor ColButton,
              TColor ColShade);
// Caption box: background, then the caption fitted (FontAutoSize) and centred, clipped.
void DrawCaptionText(TCanvas* Canvas, const TRect& R, const std::string& Text, const TFont* Font,
                     TColor ColBack, TColor ColText);

// ---- TPoti270 ---------------------------------------------------------------------------------
class TPoti270 : public TRahmen {
  KORVAN_CLASS(TPoti270, TRahmen)

 public:
  // Published after the frame's: Value, ValueStart, ValueEnd, ScalaPart, DragDelay, Caption,
  // CaptEnable, PresEnable, ButtonSmall, CaptBevel, ColPointer, ColScala, ColButton, ColLight,
  // ColShade, ColPreset, ColCaption, Font, FontAutom, Align, onChanging, onChanged, onPreset,
  // OnMouseWheel, OnMouseWheelUp, OnMouseWheelDown; none with a stored default.
  static constexpr double kRangeMin = -100;
  static constexpr double kRangeMax = 100;
  static constexpr int kMaxScalaPart = 10;
  static constexpr int kMaxDragDelay = 20;

  explicit TPoti270(TComponent* AOwner);
  ~TPoti270() override;

  // Held within ValueStart..ValueEnd; stored unchecked while the component is read.
  double Value() const { return FValue; }
  void SetValue(double V);
  // -100..ValueEnd-1; a value below raises Value.
  double ValueStart() const { return FValueStart; }
  void SetValueStart(double V);
  // ValueStart+1..100; a value above lowers Value.
  double ValueEnd() const { return FValueEnd; }
  void SetValueEnd(double V);
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int V);  // 1..10
  int DragDelay() const { return FDragDelay; }
  void SetDragDelay(int V);  // 0..20, no repaint
  const string10& Caption() const { return FCaption; }
  void SetCaption(const string10& V);
  bool CaptEnable() const { return FCaptEnable; }
  void SetCaptEnable(bool V);
  bool PresEnable() const { return FPresEnable; }
  void SetPresEnable(bool V);
  // Stored and repainted; the drawing does not read it.
  bool ButtonSmall() const { return FButtonSmall; }
  void SetButtonSmall(bool V);
  TBevelCut CaptBevel() const { return FCaptBevel; }
  void SetCaptBevel(TBevelCut V);
  TColor ColPointer() const { return FColPointer; }
  void SetColPointer(TColor V);
  TColor ColScala() const { return FColScala; }
  void SetColScala(TColor V);
  TColor ColButton() const { return FColButton; }
  void SetColButton(TColor V);
  TColor ColLight() const { return FColLight; }
  void SetColLight(TColor V);
  TColor ColShade() const { return FColShade; }
  void SetColShade(TColor V);
  TColor ColPreset() const { return FColPreset; }
  void SetColPreset(TColor V);
  TColor ColCaption() const { return FColCaption; }
  void SetColCaption(TColor V);  // redraws the caption box only

  TNotifyEvent onChanging;  // the user changed the value (press, move, drag tick, MovePointer)
  TNotifyEvent onChanged;   // a press-release cycle that changed the value has ended
  TNotifyEvent onPreset;    // the preset button was released

  // Moves the value by Delta times the span, as the user would; with DragDelay, while the drag
  // timer runs (a left press), only the drag target moves.
  void MovePointer(double Delta);
  // Moves the XOR pointer line to the current value.
  void DrawValue();
  // Change handler that repaints; nothing in the class assigns it.
  void StyleChanged(TObject* Sender);
  // A range read from a form file outside the writers' rules is mended here.
  void Loaded() override;

  // Read-outs for the control's own tests and for tools.
  TPoint Centre() const { return FCentre; }
  TPoint PointerEnd() const { return FPtrEnd; }
  const TRect& CaptRect() const { return FCaptRect; }
  const TRect& PresetRect() const { return FPresetRect; }
  double DragTarget() const { return FDragTarget; }
  bool Painted() const { return FPainted; }
  int TimerId() const { return FTimerId; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  bool Reading() const { return ComponentState().Contains(csReading); }
  double Span() const { return FValueEnd - FValueStart; }
  double ClampValue(double V) const;
  double ValueOfAngle(double Alpha) const;
  // Scale angle of the value, 0 for an empty span.
  double AngleOfValue(double V) const;
  // What the user's change does: a drag target with DragDelay, else the value and onChanging.
  void UserChange(double V);
  void DrawScale();
  void DrawPointerLine();
  void DrawCaption();
  void TimerExpired(TObject* Sender);
  static void Raise(const TNotifyEvent& Event, TObject* Sender);
  template <class V>
  void Store(V& Field, const V& Value);

  bool FButtonSmall = false;
  double FValue = 0;
  bool FCaptEnable = false;
  bool FPresEnable = false;
  TColor FColCaption = clBlack;
  TColor FColPreset = clBlack;
  TBevelCut FCaptBevel = bvNone;
  int FDragDelay = 0;
  int FTimerId = -1;
  double FDragTarget = 0;
  TPoint FCentre;
  TPoint FPtrEnd;
  TPoint FPtrZero;
  bool FPainted = false;
  TRect FCaptRect;
  TRect FPresetRect;
  TPoint FLastMouse;
  bool FChanged = false;
  bool FPresetDown = false;
  // The drag timer runs: from a press with DragDelay to the next release.
  bool FDragTimerOn = false;
  TColor FColPointer = clBtnFace;
  TColor FColScala = clBlack;
  TColor FColButton = static_cast<TColor>(0xBFBF00);
  TColor FColLight = static_cast<TColor>(0xF0F0B0);
  TColor FColShade = static_cast<TColor>(0x808080);
  string10 FCaption = "Volt";
  int FScalaPart = 5;
  double FValueStart = 0;
  double FValueEnd = 10;
  TRoundMap FMap;
};

// Registers the classes of the unit for form files.
void RegisterPotis();

}  // namespace korvan
