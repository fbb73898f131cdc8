// The control timer: a count-down panel with a two-, four- or six-digit seven-segment time,
// the buttons RUN, STOP, RESET and TRIGGER, captions over the digit groups, a start time, three
// trigger times and the running time. RUN counts the running time down once a second on the
// application clock; reaching a trigger time beeps and raises its event; running out beeps,
// raises OnElapsed and blinks the time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_digits.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

// Which fields are shown and edited: 2, 2, 2, 4, 4 or 6 digits.
enum TCtrlTRes { tcHH, tcMM, tcSS, tcHHMM, tcMMSS, tcHHMMSS };
KORVAN_ENUM_INFO(TCtrlTRes, tcHH, tcMM, tcSS, tcHHMM, tcMMSS, tcHHMMSS)

// Scoped: reset, run and stop are common names. trig1..trig3 show and edit a trigger time.
enum class tCtrlTMode { reset, run, stop, elapsed, trig1, trig2, trig3 };
KORVAN_ENUM_INFO(tCtrlTMode, reset, run, stop, elapsed, trig1, trig2, trig3)

class TCtrlTimer;

// One time of the control timer: six decimal digits (hours, minutes, seconds, tens first)
// and the beep given when it is reached.
class TCtlTime : public TPersistent {
  KORVAN_CLASS(TCtlTime, TPersistent)

 public:
  // Published: Beep, ValueHours, ValueMinutes, ValueSeconds.
  explicit TCtlTime(TCtrlTimer* AOwner);

  static constexpr int kNoBeep = -1;  // any negative Beep gives none

  void Assign(TPersistent* Source) override;

  int Beep() const { return FBeep; }
  void SetBeep(int Value) { FBeep = Value; }
  // The writers ignore a field the owner's resolution hides, a value out of range (hours
  // 0..99, minutes and seconds 0..59) and the present value.
  int ValueHours() const { return FDigits[0] * 10 + FDigits[1]; }
  void SetValueHours(int Value) { SetField(0, Value, 99); }
  int ValueMinutes() const { return FDigits[2] * 10 + FDigits[3]; }
  void SetValueMinutes(int Value) { SetField(2, Value, 59); }
  int ValueSeconds() const { return FDigits[4] * 10 + FDigits[5]; }
  void SetValueSeconds(int Value) { SetField(4, Value, 59); }

  // The six digits as one decimal number HHMMSS.
  int GetValue() const;
  void ResetAll();
  // One second less; sets the zero flag instead when the time is already 00:00:00.
  void Decrement();
  bool Zero() const { return FZero; }
  bool DisplayChanged() const { return FDispChanged; }

  // Digit 0..5: hours tens, hours units, minutes tens, minutes units, seconds tens, units.
  int Digit(int Index) const { return FDigits[static_cast<std::size_t>(Index)]; }

 private:
  friend class TCtrlTimer;
  void SetField(int First, int Value, int Max);
  bool Shows(int First) const;

  TCtrlTimer* FOwner;
  std::array<int, 6> FDigits{};
  int FBeep = 0;
  bool FDispChanged = false;
  bool FZero = false;
};

class TCtrlTimer : public TRahmen {
  KORVAN_CLASS(TCtrlTimer, TRahmen)

 public:
  // Published after the frame's, in this order: StartTime, Trigger1, Trigger2, Trigger3,
  // Resolution, Mode, Caption, CaptHour, CaptMin, CaptSec, CaptCol, ColTimes, ColSegm,
  // ColElapsed, ModeColor, ColBack, Shape, DispItalic, Font, OnStart, OnStop, OnReset,
  // OnElapsed, OnTrigger1, OnTrigger2, OnTrigger3, Align.
  explicit TCtrlTimer(TComponent* AOwner);
  ~TCtrlTimer() override;

  // The beep of a digit click in a mode that does not edit.
  static constexpr UINT kRefusedBeep = 1;
  static constexpr int kSecondMs = 1000;

  TCtlTime* StartTime() const { return FTimes[kStart].get(); }
  void SetStartTime(TCtlTime* Value) { FTimes[kStart]->Assign(Value); }
  TCtlTime* Trigger1() const { return FTimes[kTrig1].get(); }
  void SetTrigger1(TCtlTime* Value) { FTimes[kTrig1]->Assign(Value); }
  TCtlTime* Trigger2() const { return FTimes[kTrig1 + 1].get(); }
  void SetTrigger2(TCtlTime* Value) { FTimes[kTrig1 + 1]->Assign(Value); }
  TCtlTime* Trigger3() const { return FTimes[kTrig1 + 2].get(); }
  void SetTrigger3(TCtlTime* Value) { FTimes[kTrig1 + 2]->Assign(Value); }
  // The time that counts down.
  TCtlTime* RunTime() const { return FTimes[kRunning].get(); }

  TCtrlTRes Resolution() const { return FResolution; }
  void SetResolution(TCtrlTRes Value);
  tCtrlTMode Mode() const { return FMode; }
  void SetMode(tCtrlTMode Value);  // the present mode and elapsed are ignored
  const string10& Caption() const { return FCaption; }
  void SetCaption(const string10& Value);
  const string10& CaptHour() const { return FCaptHour; }
  void SetCaptHour(const string10& Value);
  const string10& CaptMin() const { return FCaptMin; }
  void SetCaptMin(const string10& Value);
  const string10& CaptSec() const { return FCaptSec; }
  void SetCaptSec(const string10& Value);
  TColor CaptCol() const { return FCaptCol; }
  void SetCaptCol(TColor Value);
  TColor ColTimes() const { return FColTimes; }
  void SetColTimes(TColor Value);
  TColor ColSegm() const { return FColSegm; }
  void SetColSegm(TColor Value);
  TColor ColElapsed() const { return FColElapsed; }
  void SetColElapsed(TColor Value) { FColElapsed = Value; }
  TColor ModeColor() const { return FModeColor; }
  void SetModeColor(TColor Value);
  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType Value);
  bool DispItalic() const { return FDigits.Italic; }
  void SetDispItalic(bool Value);

  TNotifyEvent OnStart;  // the RUN button (start), STOP and RESET buttons; not the Mode writer
  TNotifyEvent OnStop;
  TNotifyEvent OnReset;
  TNotifyEvent OnElapsed;
  TNotifyEvent OnTrigger1;
  TNotifyEvent OnTrigger2;
  TNotifyEvent OnTrigger3;

  void DispTime();
  void DrawCaption();
  void DrawButtons();
  void TimerExpired(TObject* Sender);
  void Blinker(TObject* Sender);
  void StyleChanged(TObject* Sender);

  bool Painted() const { return FPainted; }
  // The geometry of the last Paint: zones 1..12 are the upper and lower halves of digits 1..6,
  // buttons 1..4 the rows from the top.
  const TRect& ZoneRect(int Zone) const { return FZones[static_cast<std::size_t>(Zone - 1)]; }
  const TRect& ButtonRect(int Row) const { return FButtons[static_cast<std::size_t>(Row - 1)]; }
  const TRect& DigitArea() const { return FDigitArea; }
  std::string ShownText() const { return FDigits.GetString().str(); }

 protected:
  void Paint() override;
  void WndProc(TMessage& Message) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {}

 private:
  friend class TCtlTime;
  static constexpr std::size_t kStart = 0, kTrig1 = 1, kRunning = 4;

  TCtlTime* Shown() const;
  void WMElapsed(TMessage& Message);
  int ZoneAt(int X, int Y) const;
  void TrackZone(int Zone);
  void EditDigit(int Zone);
  void PressButton(int Row);
  // Loads the running time from the start time and counts from now on.
  void StartRun();
  void Resume();
  void StopCounting();
  // One counted second: the decrement, the notices and the redraw.
  void CountSecond();
  void Notify(UINT Beep, int WParam, const TCtlTime* Time);
  void PrepareLabelFont();

  TDigDisplay FDigits;
  std::array<std::unique_ptr<TCtlTime>, 5> FTimes;
  int FTimerId = -1;
  int FBlinkId = -1;
  bool FPainted = false;
  TCursor FOwnCursor = crDefault;
  int FZone = 0;
  // The application clock's time at which the next second is counted.
  std::int64_t FNextSecondMs = 0;
  bool FCounting = false;

  TRect FCaptionRect, FColumnRect, FDigitArea;
  std::array<TRect, 3> FGroups{};
  std::array<TRect, 4> FButtons{};
  std::array<TRect, 12> FZones{};
  TFont FLabelFont;

  TCtrlTRes FResolution = tcHHMMSS;
  tCtrlTMode FMode = tCtrlTMode::reset;
  string10 FCaption = "Timer";
  string10 FCaptHour = "hours";
  string10 FCaptMin = "minutes";
  string10 FCaptSec = "seconds";
  TColor FCaptCol = 0xFF;
  TColor FColTimes = 0;
  TColor FColSegm = 0xFF00;
  TColor FColElapsed = 0xFF;
  TColor FModeColor = 0;
  TmShapeType FShape = smtRoundrect;
};

}  // namespace korvan
