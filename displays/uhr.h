// Unit Uhr: the analogue alarm clock TDurare and the compass course indicator TKompass. Both
// draw their dial into the background bitmap in model units (1000 units are half the shorter
// side, y upwards) and compose their moving parts over a copy of it in the work bitmap.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_digits.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

// Model units to pixels, worked out from the inner rectangle by each Paint.
struct TModelMap {
  int X0 = 0, Y0 = 0, W = 1, H = 1;
  int XMin = -1000, XRange = 2000, YMax = 1000, YRange = 2000;
  int Margin = 0;  // a quarter of the mapped width or height
  int Unit = 0;    // a fortieth of the shorter side

  // Inner is the rectangle the frame leaves; Width and Height are the control's.
  void Compute(const TRect& Inner, int Width, int Height);
  TPoint Map(int X, int Y) const;
  // The mapped area, and the square from (-1000, 1000) to (1000, -1000).
  TRect Area() const { return Rect(X0, Y0, X0 + W, Y0 + H); }
  TRect Square() const;
};

// What the two dials share: the mapping, the outline and the colour writers. Not registered.
class TCustomModelDial : public TKorvanBase {
  KORVAN_CLASS(TCustomModelDial, TKorvanBase)

 public:
  TShapeTypeT Shape() const { return FShape; }
  void SetShape(TShapeTypeT Value);
  TColor ColShape() const { return FColShape; }
  void SetColShape(TColor Value);
  bool DispItalic() const { return FDispItalic; }
  void SetDispItalic(bool Value);
  bool Painted() const { return FPainted; }

  // A model point in control pixels, as the last Paint mapped it.
  void ScalePnt(int X, int Y, TPoint& P) const { P = FMap.Map(X, Y); }
  const TModelMap& Mapping() const { return FMap; }
  TPoint Centre() const { return FCentre; }
  void StyleChanged(TObject* Sender);
  // The background bitmap holding the static dial.
  TBitmap* Background() const { return FBackBmp.get(); }

 protected:
  explicit TCustomModelDial(TComponent* AOwner);

  // Frame, mapping and outline into the background; the canvas then holds Font.
  void PaintDial();
  // Copies the work bitmap's Rects to the control canvas (the whole surface when empty).
  void ShowWork(const std::vector<TRect>& Rects);
  // Copies the background's Rects into the work bitmap.
  void RestoreWork(const std::vector<TRect>& Rects);
  // Rects with every overlapping pair joined into one, so each place is copied once.
  static std::vector<TRect> Joined(std::vector<TRect> Rects);
  // Paints Text on Row, only the cells that differ from Last unless Forced; false when
  // nothing differed. Last becomes Text.
  static bool PaintRowText(TDigDisplay& Row, std::string& Last, const std::string& Text,
                           bool Forced, TCanvas* Canvas, TColor Color);
  void ItalicChanged(bool Value);
  virtual void SetRowsItalic(bool Value) = 0;

  TModelMap FMap;
  TPoint FCentre;
  TShapeTypeT FShape = sstRoundRect;
  TColor FColShape = clWhite;
  bool FDispItalic = false;
};

// ---- TDurare --------------------------------------------------------------------------------

class TDurare : public TCustomModelDial {
  KORVAN_CLASS(TDurare, TCustomModelDial)

 public:
  // Published after the frame's, in this order: AlarmOn, AlarmHour, AlarmMin, AlarmTon,
  // OnAlarm, UserTime, TimeDT, DateDT, TimeHour, TimeMin, TimeSec, DispTEna, DispDEna,
  // DispItalic, Shape, ColShape, ColBack, ColSkala, ColCircle, ColPointerH, ColPointerM,
  // ColPointerS, ColDBack, ColDRand, ColDisplay, ColLed1, FontAutom, Font, Align, onClick,
  // onDblClick.
  explicit TDurare(TComponent* AOwner);
  ~TDurare() override;

  static constexpr Word kTickMs = 1000;
  static constexpr UINT kRepeatBeep = 0xFFFF;

  bool AlarmOn() const { return FAlarmOn; }
  void SetAlarmOn(bool Value);  // arms the alarm, or disarms it
  Word AlarmHour() const { return FAlarmHour; }
  void SetAlarmHour(Word Value) { FAlarmHour = Value; }
  Word AlarmMin() const { return FAlarmMin; }
  void SetAlarmMin(Word Value) { FAlarmMin = Value; }
  Word AlarmTon() const { return FAlarmTon; }
  void SetAlarmTon(Word Value) { FAlarmTon = Value; }
  // True shows TimeDT and DateDT and stops the tick.
  bool UserTime() const { return FUserTime; }
  void SetUserTime(bool Value);
  TDateTime TimeDT() const { return FTimeDT; }
  void SetTimeDT(TDateTime Value);  // only while UserTime is set
  TDateTime DateDT() const { return FDateDT; }
  void SetDateDT(TDateTime Value);  // only while UserTime is set
  // The fields of the time shown at the last redraw; written only while UserTime is set,
  // modulo 24 or 60.
  Word TimeHour() const { return FHour; }
  void SetTimeHour(Word Value);
  Word TimeMin() const { return FMin; }
  void SetTimeMin(Word Value);
  Word TimeSec() const { return FSec; }
  void SetTimeSec(Word Value);
  bool DispTEna() const { return FDispTEna; }
  void SetDispTEna(bool Value);
  bool DispDEna() const { return FDispDEna; }
  void SetDispDEna(bool Value);
  TColor ColSkala() const { return FColSkala; }
  void SetColSkala(TColor Value);
  TColor ColCircle() const { return FColCircle; }
  void SetColCircle(TColor Value);
  TColor ColPointerH() const { return FColPointerH; }
  void SetColPointerH(TColor Value);
  TColor ColPointerM() const { return FColPointerM; }
  void SetColPointerM(TColor Value);
  TColor ColPointerS() const { return FColPointerS; }
  void SetColPointerS(TColor Value);
  TColor ColDBack() const { return FColDBack; }
  void SetColDBack(TColor Value);
  TColor ColDRand() const { return FColDRand; }
  void SetColDRand(TColor Value);
  TColor ColDisplay() const { return FColDisplay; }
  void SetColDisplay(TColor Value);
  TColor ColLed1() const { return FColLed1; }
  void SetColLed1(TColor Value);  // draws the LED dark

  TNotifyEvent OnAlarm;  // once per arming

  void DrawValue(bool Forced);
  void SwitchLed1(bool On);
  void TimerExpired(TObject* Sender);

  // Geometry and state of the last redraw, for a look from outside.
  TPoint SecondTip() const { return FLastTip; }
  const std::array<TPoint, 4>& MinuteHand() const { return FMinute; }
  const std::array<TPoint, 4>& HourHand() const { return FHour4; }
  TPoint LedCentre() const { return FLedCentre; }
  int LedRadius() const { return FLedRadius; }
  bool Armed() const { return FArmed; }
  const std::string& DateText() const { return FDateText; }
  const std::string& TimeText() const { return FTimeText; }

 protected:
  void Paint() override;
  void SetRowsItalic(bool Value) override;

 private:
  TDateTime ShownTime() const;
  void Redraw(bool ForcedHands);

  TDigDisplay FDateRow, FTimeRow;
  std::string FDateText, FTimeText;
  int FTimerId = -1;
  TRect FDateRect, FTimeRect;
  TPoint FTipTemplate, FLastTip{-1, -1};
  std::array<TPoint, 4> FMinuteTemplate{}, FHourTemplate{}, FMinute{}, FHour4{};
  TPoint FLedCentre;
  int FLedRadius = 0;
  bool FLedPhase = false;
  bool FArmed = false;
  Word FHour = 0, FMin = 0, FSec = 0;
  // What the last composition drew, so the next one restores only that.
  std::vector<TRect> FDrawn;

  bool FAlarmOn = false;
  Word FAlarmHour = 0, FAlarmMin = 0, FAlarmTon = 0;
  bool FUserTime = false;
  TDateTime FTimeDT = 0, FDateDT = 0;
  bool FDispTEna = false, FDispDEna = false;
  TColor FColSkala = clWhite;
  TColor FColCircle = 0x808080;
  TColor FColPointerH = clWhite, FColPointerM = clWhite, FColPointerS = 0xFF00FF;
  TColor FColDBack = 0, FColDRand = clWhite;
  TColor FColDisplay = 0xFFFF00;
  TColor FColLed1 = 0xFF;
};

// ---- TKompass -------------------------------------------------------------------------------

class TKompass : public TCustomModelDial {
  KORVAN_CLASS(TKompass, TCustomModelDial)

 public:
  // Published after the frame's, in this order: CourseIs, CourseShould, Damping, Shape,
  // ColShape, ColBack, ColCircleBord, ColCircle, ColInner, ColPointer, ColPointerBord,
  // ColDBack, ColDBord, ColDisp1, ColDisp2, DispItalic, Font, Align, onClick, onDblClick.
  explicit TKompass(TComponent* AOwner);
  ~TKompass() override;

  static constexpr int kMaxDamping = 10;

  // Courses in tenths of a degree; CourseIs is wrapped once into -3599..3599.
  int CourseIs() const { return FCourseIs; }
  void SetCourseIs(int Value);
  int CourseShould() const { return FCourseShould; }
  void SetCourseShould(int Value);
  int Damping() const { return FDamping; }
  void SetDamping(int Value);  // held within 0..10
  TColor ColCircleBord() const { return FColCircleBord; }
  void SetColCircleBord(TColor Value);
  TColor ColCircle() const { return FColCircle; }
  void SetColCircle(TColor Value);
  TColor ColInner() const { return FColInner; }
  void SetColInner(TColor Value);
  TColor ColPointer() const { return FColPointer; }
  void SetColPointer(TColor Value);
  TColor ColPointerBord() const { return FColPointerBord; }
  void SetColPointerBord(TColor Value);
  TColor ColDBack() const { return FColDBack; }
  void SetColDBack(TColor Value);
  TColor ColDBord() const { return FColDBord; }
  void SetColDBord(TColor Value);
  TColor ColDisp1() const { return FColDisp1; }
  void SetColDisp1(TColor Value);
  TColor ColDisp2() const { return FColDisp2; }
  void SetColDisp2(TColor Value);

  // One damping step and the redraw of what changed.
  void DispKurs(bool Forced);
  // Repaints the two readouts when their texts changed or Forced; true when it painted.
  bool DispDigits(bool Forced);
  void DampExpired(TObject* Sender);

  double ShownCourse() const { return FShown; }
  const std::array<TPoint, 3>& North() const { return FNorth; }
  const std::array<TPoint, 3>& South() const { return FSouth; }
  const std::string& CourseText() const { return FCourseText; }
  const std::string& DevText() const { return FDevText; }
  const TRect& CourseRect() const { return FCourseRect; }
  const TRect& DevRect() const { return FDevRect; }

 protected:
  void Paint() override;
  void SetRowsItalic(bool Value) override;

 private:
  void DrawNeedle(const std::vector<TRect>& Extra, bool Whole);
  // Puts the readouts, just painted into the background, on the screen.
  std::vector<TRect> ShowReadouts();

  TDigDisplay FCourseRow, FDevRow;
  std::string FCourseText, FDevText;
  int FTimerId = -1;
  double FShown = 0;
  std::array<TPoint, 3> FNorthTemplate{}, FSouthTemplate{}, FNorth{}, FSouth{};
  TRect FCourseRect, FDevRect;

  int FCourseIs = 0, FCourseShould = 0, FDamping = 0;
  TColor FColCircleBord = 0xFF, FColCircle = 0xFF00, FColInner = clBtnFace;
  TColor FColPointer = 0xFF, FColPointerBord = clWhite;
  TColor FColDBack = 0, FColDBord = clWhite;
  TColor FColDisp1 = 0xFF00, FColDisp2 = 0xFFFF;
};

// Registers TDurare and TKompass for form files; linking the unit does it already.
void RegisterUhr();

}  // namespace korvan
