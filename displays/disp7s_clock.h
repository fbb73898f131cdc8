// The four-digit seven-segment clock: hours and minutes of the application clock's time of
// day, with an alarm at a set hour and minute.
#pragma once

#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_digits.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

class TKvClock : public TRahmen {
  KORVAN_CLASS(TKvClock, TRahmen)

 public:
  // Published after the frame's, in this order: AlarmOn, AlarmHour, AlarmMin, AlarmTon,
  // OnAlarm, DispItalic, Shape, ColSegm, ColBack, Align, onClick, onDblClick.
  explicit TKvClock(TComponent* AOwner);
  ~TKvClock() override;

  static constexpr UINT kSimpleBeep = 0xFFFFFFFF;
  // About every 5 s (90 ticks).
  static constexpr Word kTickMs = 5000;

  bool AlarmOn() const { return FAlarmOn; }
  void SetAlarmOn(bool Value) { FAlarmOn = Value; }
  Word AlarmHour() const { return FAlarmHour; }
  void SetAlarmHour(Word Value) { FAlarmHour = Value; }
  Word AlarmMin() const { return FAlarmMin; }
  void SetAlarmMin(Word Value) { FAlarmMin = Value; }
  // The beep type of the alarm; 0 gives the simple beep.
  int AlarmTon() const { return FAlarmTon; }
  void SetAlarmTon(int Value) { FAlarmTon = Value; }
  bool DispItalic() const { return FDigits.Italic; }
  void SetDispItalic(bool Value);
  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType Value);
  TColor ColSegm() const { return FColSegm; }
  void SetColSegm(TColor Value);

  // Raised at every tick within the alarm minute while AlarmOn is set.
  TNotifyEvent OnAlarm;

  // Shows the time when it changed, or always when Forced; then checks the alarm.
  void DrawValue(bool Forced);
  void TimerExpired(TObject* Sender);

  // The digit row's cells as the last Paint laid them out, and its last text.
  const TRect& DigitArea() const { return FDigitArea; }
  std::string ShownText() const { return FDigits.GetString().str(); }

 protected:
  void Paint() override;

 private:
  TDigDisplay FDigits;
  int FTimerId = -1;
  bool FPainted = false;
  TRect FDigitArea;
  bool FAlarmOn = false;
  Word FAlarmHour = 0;
  Word FAlarmMin = 0;
  int FAlarmTon = 0;
  TmShapeType FShape = smtRoundrect;
  TColor FColSegm = 0xFFFF;
};

}  // namespace korvan
