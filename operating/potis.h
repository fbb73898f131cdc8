// Unit Potis: the potentiometers, selectors and the slider of the operating elements. The rotary
// potentiometer TPoti270 and selector TSelector270 share one knob base; the ten-turn
// potentiometer TPoti10T, the slide potentiometer TPotiSlide, the slide selector TSelectorSlide
// and the slider TSlider share the value rules, the drag delay and the item strings with them.
#pragma once

#include <cmath>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/graphics/graphics.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/classes.h"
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
// The shift state that operates the controls: the left button alone, not a double click.
inline bool ExactlyLeft(TShiftState Shift) { return Shift == TShiftState(ssLeft); }
// P turned about Centre by Angle degrees, clockwise on the screen.
TPoint Rotated(double Angle, const TPoint& Centre, const TPoint& P);
// Scale angle 0..270 of a mouse angle; the bottom gap counts as the nearer scale end.
double ClampedScaleAngle(double Theta);
// Decimals of the scale labels: 2 for a span below 3, 1 up to 10, else 0.
int ScaleDecimals(double Span);
// A scale label: "0" for 0, else Decimals decimals, at most 10 characters, and with two
// decimals one trailing "0" dropped ("0.50" -> "0.5").
std::string ScaleLabel(double V, int Decimals);

// ---- Round controls: painters -----------------------------------------------------------------
// The maker's tag, small and grey, at the bottom right of Inner, or with its top-left at X, Y.
void DrawImprint(TCanvas* Canvas, const TRect& Inner);
void DrawImprintAt(TCanvas* Canvas, int X, int Y);
// The preset button's place at the bottom left of the (unshrunk) inner rectangle.
TRect PresetButtonRect(const TRect& Inner);
void DrawPresetButton(TCanvas* Canvas, const TRect& R, TColor ColPreset, bool Down);
// The preset button of a control: a press on it starts a preset cycle, the release ends it.
struct TPresetButton {
  TRect Rect;
  bool Down = false;
  // A press at (X, Y) on the enabled button: drawn pressed on Canvas; true when it hit.
  bool Press(bool Enabled, int X, int Y, TCanvas* Canvas, TColor ColPreset);
  // At a release: the button of a preset cycle drawn released; true when one ends.
  bool Release(TCanvas* Canvas, TColor ColPreset);
};

// Knob ring (lit upper left, shaded lower right) and body, radius 600 and 400 units; the
// body is outlined in BodyPen.
void DrawKnob(TCanvas* Canvas, const TRoundMap& Map, TColor ColLight, TColor ColButton,
              TColor ColShade, TColor BodyPen = static_cast<TColor>(0x808080));
// The 270-degree scale of the potentiometers: arc, major and minor ticks and labels for
// Parts divisions of Start..End around Centre; with FontAutom the label font follows the
// tick length.
void DrawRoundScale(TCanvas* Canvas, const TRoundMap& Map, const TPoint& Centre, double Start,
                    double End, int Parts, TColor ColScala, bool FontAutom);
// Whether a move to the unclamped scale angle E is taken, seen from the reference angle.
inline bool WithinJump(double Reference, double E, double MaxJump) {
  return !(std::fabs(Reference - E) > MaxJump);
}
// Caption box: background, then the caption fitted (FontAutoSize) and centred, clipped. The
// canvas takes Font first unless it is nullptr.
void DrawCaptionText(TCanvas* Canvas, const TRect& R, const std::string& Text, const TFont* Font,
                     TColor ColBack, TColor ColText);

// ---- Value rules of the potentiometers --------------------------------------------------------
// Value and range with the writers' clamping: the start stays at least one below the end and
// both within Lo..Hi. While a component is read the writers store what they get; Mend brings a
// range read from a form file back into these rules.
struct TPotiRange {
  double Lo = -100;
  double Hi = 100;
  double Value = 0;
  double Start = 0;
  double End = 10;
  // The range writers pull Value into the new range (the rotary knobs do; the slides leave it
  // to the next drawing).
  bool PullValue = true;

  double Span() const { return End - Start; }
  double Clamp(double V) const { return std::max(Start, std::min(End, V)); }
  // Each answers whether the stored value changed.
  bool WriteValue(double V, bool Reading);
  // Snap, when given, turns the clamped value into the one stored (the decade scale).
  bool WriteStart(double V, bool Reading, double (*Snap)(double) = nullptr);
  bool WriteEnd(double V, bool Reading, double (*Snap)(double) = nullptr);
  void Mend();
};

// The drag delay: while the left button is held the value creeps toward the drag target by
// span / (15 x Delay) on each tick of its shared-timer entry.
class TPotiDrag {
 public:
  static constexpr int kMaxDelay = 20;
  explicit TPotiDrag(TNotifyEvent OnTick);
  ~TPotiDrag();
  TPotiDrag(const TPotiDrag&) = delete;
  TPotiDrag& operator=(const TPotiDrag&) = delete;

  int Delay() const { return FDelay; }
  void SetDelay(int V);  // 0..20
  double Target() const { return FTarget; }
  void SetTarget(double V) { FTarget = V; }
  bool Running() const { return FRunning; }
  // From a press with a delay to the next release.
  void Start();
  void Stop();
  // The value after one tick from Value toward the target (clamped to Range), or false when
  // there is nothing to do.
  bool Step(const TPotiRange& Range, double Value, double& Next);

  // How the controls take a change: Apply stores the value and raises the change event.
  using TApply = std::function<void(double)>;
  // The user's change to V: with a delay only the drag target moves, else Apply when V
  // differs from Value.
  void Change(double V, double Value, const TApply& Apply);
  // A programmed move to V: the drag target while the drag timer runs, else Apply at once.
  void Move(double V, double Value, const TApply& Apply);
  // A tick of the drag timer: Apply the next step, if any.
  void Tick(const TPotiRange& Range, const TApply& Apply);
  int Id() const { return FTimerId; }

 private:
  int FTimerId = -1;
  int FDelay = 0;
  double FTarget = 0;
  bool FRunning = false;
};

// ---- Item strings of the selectors ------------------------------------------------------------
// The item list of a selector, one "text|integer or colour|real" per position, with the
// readers of one item and the searches of the field writers.
class TPosItems {
 public:
  explicit TPosItems(TNotifyEvent OnChange);
  TStringList* List() const { return FList.get(); }
  void Assign(const TStrings* Source);
  bool Has(int Index) const { return Index >= 0 && Index < FList->Count(); }
  // The first field; empty when there is no such item.
  std::string Text(int Index) const;
  // Raise EListError naming the index and the items there are, when there is no such item.
  int Integer(int Index) const;
  TColor Color(int Index) const;
  double Float(int Index) const;
  // The first of the items 0..Last whose field equals the value, or -1.
  int FindInteger(int V, int Last) const;
  int FindColor(TColor V, int Last) const;
  int FindFloat(double V, int Last) const;

 private:
  std::string Item(int Index) const;
  template <class F>
  int Find(int Last, F Matches) const;
  std::unique_ptr<TStringList> FList;
};

// ---- Round knobs: what the rotary potentiometer and selector share ----------------------------
// A knob on a 270-degree sweep: the imprint, the preset button, the caption box, the knob
// picture and its XOR pointer line, the events and the press, move and release rules around
// them. The heirs draw their scale and map mouse angles to their values.
class TRoundKnob : public TRahmen {
  KORVAN_CLASS(TRoundKnob, TRahmen)

 public:
  ~TRoundKnob() override;

  const string10& Caption() const { return FCaption; }
  void SetCaption(const string10& V);  // stored always; the caption box is redrawn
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

  TNotifyEvent onChanging;  // the user changed the value or position
  TNotifyEvent onChanged;   // a press-release cycle that changed it has ended
  TNotifyEvent onPreset;    // the preset button was released

  // Change handler that repaints.
  void StyleChanged(TObject* Sender);

  // Read-outs for the control's own tests and for tools.
  TPoint Centre() const { return FCentre; }
  TPoint PointerEnd() const { return FPtrEnd; }
  const TRect& CaptRect() const { return FCaptRect; }
  const TRect& PresetRect() const { return FPreset.Rect; }
  bool Painted() const { return FPainted; }

 protected:
  explicit TRoundKnob(TComponent* AOwner);

  // Paint in three steps around the heir's scale: frame, imprint, preset place, logical
  // units and centre; then the caption box; then knob, pointer at the scale start and preset
  // button.
  void PaintBase();
  void PaintCaptionBox();
  void PaintKnob();
  // Moves the XOR pointer line to the scale angle.
  void PointerTo(double Angle);
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  // The press rules before the heir's: focus, change flag, shift test and the preset button;
  // true when the press goes on to the heir (then FLastMouse is the press point).
  bool PressTurns(TShiftState Shift, int X, int Y);
  // The move rules before the heir's: false for a move that is not a drag of the knob or that
  // jumps more than MaxJump from the reference (the end's angle while the value sits at an
  // end, AtEnd 1 or -1, else the last mouse point's); E is the unclamped scale angle.
  bool MoveTurns(TShiftState Shift, int X, int Y, int AtEnd, double MaxJump, double& E);
  // The clamped scale angle of a mouse point.
  double ScaleAngleAt(int X, int Y) const;
  void Changing();
  bool Reading() const { return ComponentState().Contains(csReading); }
  template <class V>
  void Store(V& Field, const V& Value) {
    SetAndInvalidate(Field, Value);
  }

  TColor FColPointer = clBtnFace;
  TColor FColScala = clBlack;
  string10 FCaption = "Volt";
  bool FChanged = false;
  TPresetButton FPreset;
  bool FPainted = false;
  TPoint FCentre;
  TRoundMap FMap;

 private:
  void DrawPointerLine();
  void DrawCaption();

  bool FButtonSmall = false;
  bool FCaptEnable = false;
  bool FPresEnable = false;
  TColor FColCaption = clBlack;
  TColor FColPreset = clBlack;
  TBevelCut FCaptBevel = bvNone;
  TPoint FPtrEnd;
  TPoint FPtrZero;
  TRect FCaptRect;
  TPoint FLastMouse;
  TColor FColButton = static_cast<TColor>(0xBFBF00);
  TColor FColLight = static_cast<TColor>(0xF0F0B0);
  TColor FColShade = static_cast<TColor>(0x808080);
};

// ---- TPoti270 ---------------------------------------------------------------------------------
// Round knob for a continuous value on a 270-degree scale with ticks and labels.
class TPoti270 : public TRoundKnob {
  KORVAN_CLASS(TPoti270, TRoundKnob)

 public:
  // Published after the frame's: Value, ValueStart, ValueEnd, ScalaPart, DragDelay, Caption,
  // CaptEnable, PresEnable, ButtonSmall, CaptBevel, ColPointer, ColScala, ColButton, ColLight,
  // ColShade, ColPreset, ColCaption, Font, FontAutom, Align, onChanging, onChanged, onPreset,
  // OnMouseWheel, OnMouseWheelUp, OnMouseWheelDown; none with a stored default.
  static constexpr double kRangeMin = -100;
  static constexpr double kRangeMax = 100;
  static constexpr int kMaxScalaPart = 10;
  static constexpr int kMaxDragDelay = TPotiDrag::kMaxDelay;

  explicit TPoti270(TComponent* AOwner);
  ~TPoti270() override;

  // Held within ValueStart..ValueEnd; stored unchecked while the component is read.
  double Value() const { return FRange.Value; }
  void SetValue(double V);
  // -100..ValueEnd-1; a value below raises Value.
  double ValueStart() const { return FRange.Start; }
  void SetValueStart(double V);
  // ValueStart+1..100; a value above lowers Value.
  double ValueEnd() const { return FRange.End; }
  void SetValueEnd(double V);
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int V);  // 1..10
  int DragDelay() const { return FDrag.Delay(); }
  void SetDragDelay(int V) { FDrag.SetDelay(V); }  // 0..20, no repaint

  // Moves the value by Delta times the span, as the user would; with DragDelay, while the drag
  // timer runs (a left press), only the drag target moves.
  void MovePointer(double Delta);
  // Moves the XOR pointer line to the current value.
  void DrawValue();
  // A range read from a form file outside the writers' rules is mended here.
  void Loaded() override;

  double DragTarget() const { return FDrag.Target(); }
  int TimerId() const { return FDrag.Id(); }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  double ValueOfAngle(double Alpha) const;
  // Scale angle of the value, 0 for an empty span.
  double AngleOfValue(double V) const;
  // The user's change to V: stored, and onChanging.
  void ChangeTo(double V);
  void TimerExpired(TObject* Sender);

  TPotiRange FRange;
  TPotiDrag FDrag;
  int FScalaPart = 5;
};

// The positions and item strings of a selector on top of its control base; the heir moves its
// pointer or cap to the position in DrawPosition.
template <class Base>
class TPosSelector : public Base {
 public:
  static constexpr int kMaxScalaPart = 20;

  // 0..ScalaPart; other values are ignored. Stored unchecked while the component is read.
  int Position() const { return FPosition; }
  void SetPosition(int V) {
    if (this->ComponentState().Contains(csReading)) {
      FPosition = V;
      return;
    }
    if (V < 0 || V > FScalaPart || V == FPosition) return;
    FPosition = V;
    DrawPosition();
  }
  // 1..20; lowers Position.
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int V) {
    V = std::clamp(V, 1, kMaxScalaPart);
    if (V == FScalaPart) return;
    FScalaPart = V;
    if (FPosition > V) FPosition = V;
    this->Invalidate();
  }
  TStringList* PosText() const { return FItems.List(); }
  void SetPosText(const TStrings* V) {  // copies the lines
    FItems.Assign(V);
    this->Invalidate();
  }
  // The first field of the current item; empty when there is none. A write is ignored.
  std::string PosString() const { return FItems.Text(FPosition); }
  void SetPosString(const std::string&) {}
  // Fields of the current item; EListError when the position has none. The writers select the
  // first item (of the positions 0..ScalaPart) whose field equals the value, else keep the
  // position; they do nothing while the component is loaded.
  int Posinteger() const { return FItems.Integer(FPosition); }
  void SetPosinteger(int V) { Select(FItems.FindInteger(V, FScalaPart)); }
  TColor PosColor() const { return FItems.Color(FPosition); }
  void SetPosColor(TColor V) { Select(FItems.FindColor(V, FScalaPart)); }
  double PosFloat() const { return FItems.Float(FPosition); }
  void SetPosFloat(double V) { Select(FItems.FindFloat(V, FScalaPart)); }
  bool HasItem() const { return FItems.Has(FPosition); }

  // Moves the pointer or cap to the current position.
  virtual void DrawPosition() = 0;
  // A position read from a form file beyond the scale is brought back onto it.
  void Loaded() override {
    Base::Loaded();
    FScalaPart = std::clamp(FScalaPart, 1, kMaxScalaPart);
    FPosition = std::clamp(FPosition, 0, FScalaPart);
  }

 protected:
  TPosSelector(TComponent* AOwner, int Parts, std::initializer_list<const char*> Items)
      : Base(AOwner), FItems([this](TObject* s) { this->StyleChanged(s); }), FScalaPart(Parts) {
    for (const char* item : Items) FItems.List()->Add(item);
  }

  TPosItems FItems;
  int FPosition = 0;
  int FScalaPart;

 private:
  void Select(int Found) {
    const TComponentState state = this->ComponentState();
    if (state.Contains(csLoading) || state.Contains(csReading)) return;
    if (Found >= 0) FPosition = Found;
    DrawPosition();
  }
};

// ---- TSelector270 -----------------------------------------------------------------------------
// Rotary switch: the knob of TPoti270 with ScalaPart + 1 positions marked by dots and labelled
// from item strings.
class TSelector270 : public TPosSelector<TRoundKnob> {
  KORVAN_CLASS(TSelector270, TPosSelector<TRoundKnob>)

 public:
  // Published after the frame's: Position, ScalaPart, PosText, PosString, Posinteger, PosColor,
  // PosFloat, Caption, CaptEnable, CaptBevel, PresEnable, ButtonSmall, ColCaption, ColPreset,
  // ColPointer, ColScala, ColButton, ColLight, ColShade, Font, FontAutom, Align, onChanging,
  // onChanged, onPreset and the wheel events; none with a stored default (the field readers
  // are written only where the position has an item).
  explicit TSelector270(TComponent* AOwner);
  ~TSelector270() override;

  void DrawPosition() override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

 private:
  double Step() const { return kScaleSweep / FScalaPart; }
  void DrawDots();
};

// ---- TPoti10T ---------------------------------------------------------------------------------
// Ten-turn potentiometer: the knob turns ten times over the range, a triangle on the 270-degree
// scale shows the value, a grip dot the knob's turn, a segment readout the digits and two
// lamps serve the application. Painted double-buffered.
class TPoti10T : public TKorvanBase {
  KORVAN_CLASS(TPoti10T, TKorvanBase)

 public:
  // Published after the frame's: Align, Font, FontAutom, onChanging, onChanged, onPreset,
  // ColPointer1, ColPointer2, ColCaption, ColPreset, ColScala, ColButton, ColLight, ColShade,
  // Value, ValueStart, ValueEnd, ScalaPart, Caption, CaptEnable, PresEnable, DispEnable,
  // ColDBack, ColDRand, ColDisplay, DispItalic, DispFixPnt, DragDelay, ColLed1, ColLed2,
  // LedEnable, LedOn1, LedOn2, LedBlink1, LedBlink2 and the wheel events; none with a stored
  // default.
  static constexpr int kMaxScalaPart = 10;
  static constexpr int kReadoutCells = 4;

  explicit TPoti10T(TComponent* AOwner);
  ~TPoti10T() override;

  double Value() const { return FRange.Value; }
  void SetValue(double V);
  double ValueStart() const { return FRange.Start; }
  void SetValueStart(double V);
  double ValueEnd() const { return FRange.End; }
  void SetValueEnd(double V);
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int V);
  int DragDelay() const { return FDrag.Delay(); }
  void SetDragDelay(int V) { FDrag.SetDelay(V); }
  const string10& Caption() const { return FCaption; }
  void SetCaption(const string10& V);
  bool CaptEnable() const { return FCaptEnable; }
  void SetCaptEnable(bool V);
  bool PresEnable() const { return FPresEnable; }
  void SetPresEnable(bool V);
  bool DispEnable() const { return FDispEnable; }
  void SetDispEnable(bool V);
  bool LedEnable() const { return FLedEnable; }
  void SetLedEnable(bool V);
  TColor ColCaption() const { return FColCaption; }
  void SetColCaption(TColor V);
  TColor ColPreset() const { return FColPreset; }
  void SetColPreset(TColor V);
  TColor ColPointer1() const { return FColPointer1; }
  void SetColPointer1(TColor V);
  TColor ColPointer2() const { return FColPointer2; }
  void SetColPointer2(TColor V);
  TColor ColScala() const { return FColScala; }
  void SetColScala(TColor V);
  TColor ColButton() const { return FColButton; }
  void SetColButton(TColor V);
  TColor ColLight() const { return FColLight; }
  void SetColLight(TColor V);
  TColor ColShade() const { return FColShade; }
  void SetColShade(TColor V);
  TColor ColDBack() const { return FColDBack; }
  void SetColDBack(TColor V);
  TColor ColDRand() const { return FColDRand; }
  void SetColDRand(TColor V);
  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor V);
  bool DispItalic() const { return FDigits->Italic; }
  void SetDispItalic(bool V);  // repaints also when unchanged
  bool DispFixPnt() const { return FDispFixPnt; }
  void SetDispFixPnt(bool V);  // repaints also when unchanged
  bool LedOn1() const { return FLed[0].On; }
  void SetLedOn1(bool V) { SetLedOn(0, V); }
  bool LedOn2() const { return FLed[1].On; }
  void SetLedOn2(bool V) { SetLedOn(1, V); }
  bool LedBlink1() const { return FLed[0].Blink; }
  void SetLedBlink1(bool V) { SetLedBlink(0, V); }
  bool LedBlink2() const { return FLed[1].Blink; }
  void SetLedBlink2(bool V) { SetLedBlink(1, V); }
  TColor ColLed1() const { return FLed[0].Color; }
  void SetColLed1(TColor V) { SetColLed(0, V); }
  TColor ColLed2() const { return FLed[1].Color; }
  void SetColLed2(TColor V) { SetColLed(1, V); }

  TNotifyEvent onChanging;
  TNotifyEvent onChanged;
  TNotifyEvent onPreset;

  void MovePointer(double Delta);
  // Readout and moving parts for the current value; Force redraws them even in place.
  void DrawValue(bool Force);
  void DrawLed1() { DrawLed(0); }
  void DrawLed2() { DrawLed(1); }
  void StyleChanged(TObject* Sender);
  void Loaded() override;

  // Read-outs for tests and tools.
  TPoint Centre() const { return FCentre; }
  TPoint Grip() const { return FGrip; }
  TPoint TriangleTip() const { return FTriangle[0]; }
  int KnobRadius() const { return FKnobRadius; }
  const TRect& ReadoutRect() const { return FReadoutRect; }
  const TRect& PresetRect() const { return FPreset.Rect; }
  // Centre of lamp 0 or 1; EListError for any other index.
  TPoint LedPos(int I) const;
  int LedRadius() const { return FLedRadius; }
  std::string ReadoutText() const { return FDigits->GetString().str(); }
  double KnobAngle() const { return FKnobAngle; }
  bool Painted() const { return FPainted; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  struct TLed {
    bool On = false;
    bool Blink = false;
    bool Lit = false;
    TColor Color = clRed;
    TPoint Pos;
  };
  void DrawOrgBmp();
  void DrawLed(int I);
  void DrawLedOn(TCanvas* C, int I);
  void SetLedOn(int I, bool V);
  void SetLedBlink(int I, bool V);
  void SetColLed(int I, TColor V);
  void Blink(TObject* Sender);
  void TimerExpired(TObject* Sender);
  void ChangeTo(double V);
  int ReadoutDecimals() const;
  bool Reading() const { return ComponentState().Contains(csReading); }
  template <class V>
  void Store(V& Field, const V& Value) {
    SetAndInvalidate(Field, Value);
  }

  TPotiRange FRange;
  TPotiDrag FDrag;
  int FBlinkerId = -1;
  bool FDispEnable = true;
  bool FCaptEnable = false;
  bool FPresEnable = false;
  TColor FColCaption = clBlack;
  TColor FColPreset = clBlack;
  TColor FColPointer1 = clRed;
  TColor FColPointer2 = clBlue;
  TColor FColScala = clBlack;
  TColor FColButton = static_cast<TColor>(0xBFBF00);
  TColor FColLight = static_cast<TColor>(0xF0F0B0);
  TColor FColShade = static_cast<TColor>(0x808080);
  string10 FCaption = "Volt";
  int FScalaPart = 5;
  TColor FColDBack = clBlack;
  TColor FColDRand = clWhite;
  TColor FColDisplay = clLime;
  bool FDispFixPnt = true;
  bool FLedEnable = true;
  TLed FLed[2];
  std::unique_ptr<TDigDisplay> FDigits;
  double FKnobAngle = 0;
  int FGripRadius = 0;
  TPoint FCentre;
  TPoint FGrip;
  TPoint FGripZero;
  TPoint FTriangle[3];
  TPoint FTriangleZero[3];
  TPoint FCaptPos;
  TRect FReadoutRect;
  int FKnobRadius = 0;
  bool FKnobGrab = false;
  TPoint FLastMouse;
  bool FChanged = false;
  TPresetButton FPreset;
  int FLedRadius = 0;
  TRoundMap FMap;
};

// ---- Slide controls ---------------------------------------------------------------------------
// Where Paint puts the parts of a vertical slide control (pixels of the control).
struct TSlideLayout {
  int h = 8;           // the size step of the layout
  int t = 2;           // h div 3
  int Hf = 0;          // label font height
  TRect CaptRect;      // caption box
  TRect PresetRect;    // preset button
  int TrackLeft = 0;   // travel: x of the slot line, top, width and length
  int TrackTop = 0;
  int TrackWidth = 0;
  int TrackLen = 0;
  int CapHalf = 0;     // half the cap height
  int Bottom() const { return TrackTop + TrackLen; }
};

// What the slide potentiometer and the slide selector share: the frame and caption, the
// layout, the cap picture, the preset button and the events.
class TSlideParts {
 public:
  // Steps 2 to 11 of the layout on Canvas, with the control's size and frame; draws the
  // imprint, the caption box frame and the slot (its x range given relative to TrackLeft).
  static TSlideLayout Lay(TCanvas* Canvas, TRect Inner, int Width, int Height, bool PresEnable,
                          bool CaptEnable, TBevelCut CaptBevel, const TFont* Font, bool FontAutom,
                          bool Smaller, int SlotFrom, int SlotTo);
  // The raised cap with a groove, 4h' x 2h'.
  static void DrawCap(TBitmap* Cap, int HalfHeight, TColor ColButton);
};

// The properties, events and parts that the slide potentiometer (on TKorvanBase) and the slide
// selector (on TRahmen) share. The heir draws the caption box where its picture lives.
template <class Base>
class TSlideControl : public Base {
 public:
  const string10& Caption() const { return FCaption; }
  // Stored always; the caption box is redrawn.
  void SetCaption(const string10& V) {
    FCaption = V;
    DrawCaption();
  }
  bool CaptEnable() const { return FCaptEnable; }
  void SetCaptEnable(bool V) { this->SetAndInvalidate(FCaptEnable, V); }
  TBevelCut CaptBevel() const { return FCaptBevel; }
  void SetCaptBevel(TBevelCut V) { this->SetAndInvalidate(FCaptBevel, V); }
  bool PresEnable() const { return FPresEnable; }
  void SetPresEnable(bool V) { this->SetAndInvalidate(FPresEnable, V); }
  TColor ColScala() const { return FColScala; }
  void SetColScala(TColor V) { this->SetAndInvalidate(FColScala, V); }
  TColor ColButton() const { return FColButton; }
  void SetColButton(TColor V) { this->SetAndInvalidate(FColButton, V); }
  TColor ColPreset() const { return FColPreset; }
  void SetColPreset(TColor V) { this->SetAndInvalidate(FColPreset, V); }
  TColor ColCaption() const { return FColCaption; }
  void SetColCaption(TColor V) {
    if (V == FColCaption) return;
    FColCaption = V;
    SetCaption(FCaption);
  }
  TNotifyEvent onChanging;
  TNotifyEvent onChanged;
  TNotifyEvent onPreset;

  // Change handler that repaints.
  void StyleChanged(TObject*) { this->Invalidate(); }

  const TSlideLayout& Layout() const { return FLay; }
  const TRect& CapRect() const { return FCapRect; }

 protected:
  explicit TSlideControl(TComponent* AOwner) : Base(AOwner), FCapBmp(std::make_unique<TBitmap>()) {
    this->Font()->SetColor(clBlack);
    this->SetCursor(crSizeNS);
  }
  virtual void DrawCaption() = 0;
  // The shared layout on C, the preset place and the cap picture.
  void LayOut(TCanvas* C, bool Smaller, int SlotFrom, int SlotTo) {
    FLay = TSlideParts::Lay(C, this->FInnerRect, this->Width(), this->Height(), FPresEnable,
                            FCaptEnable, FCaptBevel, this->Font(), this->FFontAutom, Smaller,
                            SlotFrom, SlotTo);
    FPreset.Rect = FLay.PresetRect;
    TSlideParts::DrawCap(FCapBmp.get(), FLay.CapHalf, FColButton);
  }
  void DrawCaptionOn(TCanvas* C) {
    DrawCaptionText(C, FLay.CaptRect, FCaption.str(), nullptr, this->FColBgnd, FColCaption);
  }
  // The press rules before the heir's: focus, change flag, shift test and the preset button
  // drawn pressed on C; true when the press goes on to the heir.
  bool PressSlides(TShiftState Shift, int X, int Y, TCanvas* C) {
    if (this->CanFocus()) this->SetFocus();
    FChanged = false;
    if (!ExactlyLeft(Shift)) return false;
    return !FPreset.Press(FPresEnable, X, Y, C, FColPreset);
  }
  void Changing() {
    FChanged = true;
    if (onChanging) onChanging(this);
  }
  // The release: onChanged after a change; true when a preset cycle ends on C (the heir then
  // raises onPreset through Preset after showing the button).
  bool Released(TCanvas* C) {
    if (FChanged && onChanged) onChanged(this);
    return FPreset.Release(C, FColPreset);
  }
  void Preset() {
    if (onPreset) onPreset(this);
  }

  TSlideLayout FLay;
  TPresetButton FPreset;
  std::unique_ptr<TBitmap> FCapBmp;
  TRect FCapRect;
  bool FChanged = false;

 private:
  bool FPresEnable = false;
  bool FCaptEnable = false;
  TColor FColCaption = clBlack;
  TColor FColPreset = clBlack;
  TBevelCut FCaptBevel = bvNone;
  TColor FColScala = clBlack;
  TColor FColButton = static_cast<TColor>(0xBFBF00);

 protected:
  string10 FCaption = "Volt";
};

// Slide potentiometer: a cap sliding in a slot over a linear or decade scale.
class TPotiSlide : public TSlideControl<TKorvanBase> {
  KORVAN_CLASS(TPotiSlide, TSlideControl<TKorvanBase>)

 public:
  // Published after the frame's: Align, Font, FontAutom, onChanging, onChanged, onPreset,
  // ColScala, ColButton, ColCaption, ColPreset, ScalaPart, Caption, CaptEnable, CaptBevel,
  // PresEnable, Value, ValueStart, ValueEnd, NonLinear, DragDelay and the wheel events; none
  // with a stored default.
  static constexpr double kRangeMin = -9000;
  static constexpr double kRangeMax = 9000;

  explicit TPotiSlide(TComponent* AOwner);
  ~TPotiSlide() override;

  double Value() const { return FRange.Value; }
  void SetValue(double V);
  // -9000..ValueEnd-1 and ValueStart+1..9000, snapped to decades while NonLinear; Value is
  // brought into the range by the next drawing.
  double ValueStart() const { return FRange.Start; }
  void SetValueStart(double V);
  double ValueEnd() const { return FRange.End; }
  void SetValueEnd(double V);
  bool NonLinear() const { return FNonLinear; }
  void SetNonLinear(bool V);
  static constexpr int kMaxScalaPart = 20;
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int V);  // 1..20
  int DragDelay() const { return FDrag.Delay(); }
  void SetDragDelay(int V) { FDrag.SetDelay(V); }

  // Pixel row of a linear value: PY of (0, Round(v x 100)).
  void ScalePnt(int X, int Y, int& PX, int& PY) const;
  void DrawValue(bool Force);
  void MovePointer(double Delta);
  void Loaded() override;

  // Read-outs for tests and tools.
  int RowOf(double V) const;
  double ValueAtRow(int Y) const;
  bool Painted() const { return FPainted; }

 protected:
  void Paint() override;
  void DrawCaption() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void ApplyDecadeRange();
  void DrawLinearScale(TCanvas* C, int xl, int xr);
  void DrawDecadeScale(TCanvas* C, int xl, int xr);
  void ChangeTo(double V);
  void TimerExpired(TObject* Sender);
  bool Reading() const { return ComponentState().Contains(csReading); }

  TPotiRange FRange;
  TPotiDrag FDrag;
  double FLogStart = 0;
  double FLogEnd = 0;
  int FScaleX0 = 0;
  int FScaleY0 = 0;
  int FScaleXRange = 0;
  int FScaleYRange = 0;
  int FScalaPart = 5;
  bool FNonLinear = false;
};

// Slide selector: the slot and cap of TPotiSlide stepping over ScalaPart + 1 labelled positions.
class TSelectorSlide : public TPosSelector<TSlideControl<TRahmen>> {
  KORVAN_CLASS(TSelectorSlide, TPosSelector<TSlideControl<TRahmen>>)

 public:
  // Published after the frame's: Align, Font, FontAutom, onChanging, onChanged, onPreset,
  // ColScala, ColButton, ColCaption, ColPreset, ScalaPart, Caption, CaptEnable, CaptBevel,
  // PresEnable, PosText, Position, PosColor, Posinteger, PosFloat, PosString and the wheel
  // events; none with a stored default (the field readers only where the position has an item).
  explicit TSelectorSlide(TComponent* AOwner);
  ~TSelectorSlide() override;

  void DrawPosition() override;
  bool Painted() const { return FPainted; }

 protected:
  void Paint() override;
  void DrawCaption() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void StepTo(int Y);

  std::unique_ptr<TBitmap> FSaveBmp;
  bool FPainted = false;
  TPoint FLastMouse;
};

// The wheel events that every control of the unit publishes and does not act on.
template <class C>
void PublishWheelEvents(TPublisher<C>& p) {
  p.Event("OnMouseWheel", &C::OnMouseWheel);
  p.Event("OnMouseWheelUp", &C::OnMouseWheelUp);
  p.Event("OnMouseWheelDown", &C::OnMouseWheelDown);
}

// ---- TSlider ----------------------------------------------------------------------------------
enum TButtonDir { btCrossWise, btLengthWise, btSquare };
KORVAN_ENUM_INFO(TButtonDir, btCrossWise, btLengthWise, btSquare)
KORVAN_ENUM_INFO(TButtonStyle, bsAutoDetect, bsWin31, bsNew)

// Flat slider: a trench with embossed ticks, a button-face thumb and up to three captions,
// horizontal or vertical after its shape, continuous or stepping (Selector).
class TSlider : public TKorvanBase {
  KORVAN_CLASS(TSlider, TKorvanBase)

 public:
  // Published after the frame's: CaptEna, Caption, CaptMin, CaptMax, CaptColor, CaptOffset,
  // Alignment, Selector, ValueMax, ValueMin, Value, TrenchWidth, Position, DragDelay,
  // ButtonDir, BtnStyle, ButtonSize, ScalaShow, ScalaPart, ScalaColor, ButtonColor,
  // TrenchColor, TrenchStyle, Orientation, OnChanging, OnChanged and the wheel events; none
  // with a stored default.
  static constexpr double kRangeMin = -10000;
  static constexpr double kRangeMax = 10000;
  static constexpr int kMinThickness = 15;
  static constexpr int kMaxThickness = 50;

  explicit TSlider(TComponent* AOwner);
  ~TSlider() override;

  bool Selector() const { return FSelector; }
  void SetSelector(bool V);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& V);
  const std::string& CaptMin() const { return FCaptMin; }
  void SetCaptMin(const std::string& V);
  const std::string& CaptMax() const { return FCaptMax; }
  void SetCaptMax(const std::string& V);
  bool CaptEna() const { return FCaptEna; }
  void SetCaptEna(bool V);
  int CaptOffset() const { return FCaptOffset; }
  void SetCaptOffset(int V);
  TColor CaptColor() const { return FCaptColor; }
  void SetCaptColor(TColor V);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment V);
  // ValueMin -10000..ValueMax-1, ValueMax ValueMin+1..10000; Value follows at the next drawing.
  double ValueMin() const { return FRange.Start; }
  void SetValueMin(double V);
  double ValueMax() const { return FRange.End; }
  void SetValueMax(double V);
  double Value() const { return FRange.Value; }
  void SetValue(double V);
  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation V);  // after the first Paint it turns the control's box
  TBevelCut TrenchStyle() const { return FTrenchStyle; }
  void SetTrenchStyle(TBevelCut V);
  int TrenchWidth() const { return FTrenchWidth; }
  void SetTrenchWidth(int V);  // 1..6
  TColor TrenchColor() const { return FTrenchColor; }
  void SetTrenchColor(TColor V);
  TColor ButtonColor() const { return FButtonColor; }
  void SetButtonColor(TColor V);
  TButtonDir ButtonDir() const { return FButtonDir; }
  void SetButtonDir(TButtonDir V);
  TButtonStyle BtnStyle() const { return FBtnStyle; }
  void SetBtnStyle(TButtonStyle V);
  int ButtonSize() const { return FButtonSize; }
  void SetButtonSize(int V);  // 6..30
  bool ScalaShow() const { return FScalaShow; }
  void SetScalaShow(bool V);
  int ScalaPart() const { return FScalaPart; }
  void SetScalaPart(int V);  // 1..100
  TColor ScalaColor() const { return FScalaColor; }
  void SetScalaColor(TColor V);
  int Position() const { return FPosition; }
  void SetPosition(int V);  // 0..ScalaPart
  int DragDelay() const { return FDrag.Delay(); }
  void SetDragDelay(int V) { FDrag.SetDelay(V); }

  TNotifyEvent OnChanging;
  TNotifyEvent OnChanged;

  bool IsVert() const { return FOrientation == orVertical; }
  void ScalePnt(double VX, double VY, int& PX, int& PY) const;
  void DrawValue(bool Force);
  void DrawBtnBmp();
  void DrawCaption();
  void MovePointer(double Delta);
  void Loaded() override;
  void WndProc(TMessage& Message) override;

  // Read-outs for tests and tools.
  const TRect& ThumbRect() const { return FThumbRect; }
  TRect TrackRect() const { return Bounds(FTrackX0, FTrackY0, FTrackW, FTrackH); }
  const TRect& CaptRect() const { return FCaptRect; }
  bool Painted() const { return FPainted; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void WMSize();
  double ValueAt(int X, int Y) const;
  int StepOf(double V) const;
  void UserChange(double V);
  void ChangeTo(double V);
  void TimerExpired(TObject* Sender);
  bool Reading() const { return ComponentState().Contains(csReading); }
  template <class V>
  void Store(V& Field, const V& Value) {
    SetAndInvalidate(Field, Value);
  }

  bool FSelector = false;
  std::string FCaption;
  std::string FCaptMin;
  std::string FCaptMax;
  bool FCaptEna = false;
  int FCaptOffset = 0;
  TColor FCaptColor = clBlack;
  TAlignment FAlignment = taCenter;
  TPotiRange FRange;
  TOrientation FOrientation = orHorizontal;
  TBevelCut FTrenchStyle = bvLowered;
  int FTrenchWidth = 2;
  TColor FTrenchColor = clOlive;
  TColor FButtonColor = clLime;
  TButtonDir FButtonDir = btLengthWise;
  TButtonStyle FBtnStyle = bsAutoDetect;
  int FButtonSize = 10;
  bool FScalaShow = true;
  int FScalaPart = 10;
  TColor FScalaColor = clRed;
  int FPosition = 0;
  TPotiDrag FDrag;
  std::unique_ptr<TBitmap> FThumbBmp;
  int FThumbAlong = 0;
  int FTrackX0 = 0;
  int FTrackY0 = 0;
  int FTrackW = 0;
  int FTrackH = 0;
  double FValueX0 = 0;
  double FValueY0 = 0;
  double FValueXSpan = 1;
  double FValueYSpan = 1;
  TRect FThumbRect;
  TRect FCaptRect;
  bool FChanged = false;
  bool FSizing = false;
};

// Registers the classes of the unit for form files.
void RegisterPotis();

}  // namespace korvan
