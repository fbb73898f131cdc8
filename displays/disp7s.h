// Panel displays of one to eight segment digits: a text, an integer or a floating-point value,
// or raw segment patterns, in a coloured window on the frame base, with a short unit text and
// two LEDs beside it. TDisp7Seg shows seven-segment digits, TDisp14Seg alphanumeric ones.
#pragma once

#include <array>
#include <string>

#include "classlib/components/properties.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/types.h"
#include "foundation/korvan_digits.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

// What the digits show: the value, nothing, or every segment (lamp test).
enum TKvDisp7_Mode { KvDisp7_On, KvDisp7_Off, KvDisp7_Test };
KORVAN_ENUM_INFO(TKvDisp7_Mode, KvDisp7_On, KvDisp7_Off, KvDisp7_Test)

// Shown by ValueInt and ValueFloat for a value too wide for the digits.
inline constexpr const char* kDispOverflowText = "8.8.8.8.8.8.8.8.8.8.";

// Everything the two displays share; the heirs bring the digit painter. Nothing is drawn
// before the first Paint: until then the writers only store.
class TCustomDispSeg : public TRahmen {
  KORVAN_CLASS(TCustomDispSeg, TRahmen)

 public:
  ~TCustomDispSeg() override;

  // Published (per heir, in this order): DispSize, ValueStr, ValueInt, ValueFloat, ValueChar,
  // CharPos, DispMode, RawMode, DigitBlink, DispItalic (TDisp7Seg), Shape, ColSegm, ColBack,
  // LedEnable, LedOn1, LedOn2, LedBlink1, LedBlink2, ColLed1, ColLed2, TextEnable, TextEinh,
  // Font, Align, onClick, onDblClick.
  int DispSize() const { return FDispSize; }
  void SetDispSize(int Value);  // held within 1..8
  const std::string& ValueStr() const { return FValueStr; }
  void SetValueStr(const std::string& Value);
  int ValueInt() const { return FValueInt; }
  void SetValueInt(int Value);
  double ValueFloat() const { return FValueFloat; }
  void SetValueFloat(double Value);
  // A character code of the 8-bit set the digit painters use.
  char ValueChar() const { return FValueChar; }
  void SetValueChar(char Value);
  int CharPos() const { return FCharPos; }
  void SetCharPos(int Value);  // held within 1..DispSize; draws nothing
  TKvDisp7_Mode DispMode() const { return FDispMode; }
  void SetDispMode(TKvDisp7_Mode Value);
  bool RawMode() const { return FRawMode; }
  void SetRawMode(bool Value);
  // Bit 0 blinks position 1 ... bit 7 position 8, from the next blink tick on.
  Byte DigitBlink() const { return FDigitBlink; }
  void SetDigitBlink(Byte Value) { FDigitBlink = Value; }
  TmShapeType Shape() const { return FShape; }
  void SetShape(TmShapeType Value);
  TColor ColSegm() const { return FColSegm; }
  void SetColSegm(TColor Value);
  bool LedEnable() const { return FLedEnable; }
  void SetLedEnable(bool Value);
  // While LedEnable is off the LED writers ignore what they are given.
  bool LedOn1() const { return FLedOn[0]; }
  void SetLedOn1(bool Value) { SetLedOn(0, Value); }
  bool LedOn2() const { return FLedOn[1]; }
  void SetLedOn2(bool Value) { SetLedOn(1, Value); }
  bool LedBlink1() const { return FLedBlink[0]; }
  void SetLedBlink1(bool Value) { SetLedBlink(0, Value); }
  bool LedBlink2() const { return FLedBlink[1]; }
  void SetLedBlink2(bool Value) { SetLedBlink(1, Value); }
  TColor ColLed1() const { return FColLed[0]; }
  void SetColLed1(TColor Value) { SetColLed(0, Value); }
  TColor ColLed2() const { return FColLed[1]; }
  void SetColLed2(TColor Value) { SetColLed(1, Value); }
  bool TextEnable() const { return FTextEnable; }
  void SetTextEnable(bool Value);
  const string10& TextEinh() const { return FTextEinh; }
  void SetTextEinh(const string10& Value);

  // Redraws every digit for the present mode, value and blink state.
  void DispString();
  // Paints ValueChar at CharPos; nothing in raw mode.
  void DispChar();
  // Stores Segs as the raw mask of the digit at the 0-based Index and paints it at once.
  void DrawSegments(int Index, Word Segs);
  // Fits the font to the unit-text box and, with TextEnable, draws TextEinh there.
  void DrawEinheit();
  void SwitchLed1(bool On) { SwitchLed(0, On); }
  void SwitchLed2(bool On) { SwitchLed(1, On); }
  // The blinker's callback: blinking LEDs and digits follow BlinkHigh.
  void TimerExpired(TObject* Sender);
  // Repaints the whole control; for use as a change handler.
  void StyleChanged(TObject* Sender);

  // The raw mask of digit Pos (1..8, else ERangeError); zero until DrawSegments stores one.
  Word RawMask(int Pos) const;
  // Where Paint put the digits, the unit text and the LEDs.
  const TRect& DigitArea() const { return FDigitArea; }
  const TRect& WindowRect() const { return FWindowRect; }
  const TRect& UnitRect() const { return FUnitRect; }
  TPoint LedCenter(int Index) const { return FLedCenter[CheckIndex(Index, 0, 1, "LED")]; }
  int LedRadius() const { return FLedRadius; }
  bool Painted() const { return FPainted; }

 protected:
  explicit TCustomDispSeg(TComponent* AOwner);

  template <class T>
  static void PublishDisplay(TPublisher<T>& p);

  void Paint() override;

  // The digit painter of the heir.
  virtual void InitDigits(const TRect& Area, int Count, TColor Back) = 0;
  virtual void PaintDigitText(const std::string& Text, TColor Color) = 0;
  virtual void PaintDigitChar(char Ch, int Pos, TColor Color) = 0;
  virtual void PaintDigitMask(Word Mask, int Pos, TColor Color) = 0;
  // The lamp test: the mask of every segment, and the text that lights one digit fully.
  virtual Word LampTestMask() const = 0;
  virtual std::string LampTestDigit() const = 0;

 private:
  void SetLedOn(int i, bool Value);
  void SetLedBlink(int i, bool Value);
  void SetColLed(int i, TColor Value);
  void SwitchLed(int i, bool On);
  // Stores a formatted value text unless it is the one shown, as ValueInt and ValueFloat do.
  void ShowValueText(const std::string& Text);
  void TakeValueChar();
  void PlaceWindow(int h, int w);
  void DrawWindow();
  void DrawLedRings();
  void DrawMakerTag();

  int FBlinkId = -1;
  bool FPainted = false;

  int FDispSize = 2;
  std::string FValueStr = "88888888";
  int FValueInt = 0;
  double FValueFloat = 0;
  char FValueChar = '8';
  int FCharPos = 1;
  TKvDisp7_Mode FDispMode = KvDisp7_On;
  bool FRawMode = false;
  Byte FDigitBlink = 0;
  TmShapeType FShape = smtRoundrect;
  TColor FColSegm = 0xFFFF;
  bool FLedEnable = true;
  std::array<bool, 2> FLedOn{false, false};
  std::array<bool, 2> FLedBlink{false, false};
  std::array<TColor, 2> FColLed{0xFF, 0xFF00};
  bool FTextEnable = true;
  string10 FTextEinh = "mW";
  std::array<Word, kMaxDigitCells> FRawMasks{};

  // Geometry of the last Paint.
  std::array<TPoint, 2> FLedCenter{};
  int FLedRadius = 0;
  TRect FUnitRect;
  TPoint FUnitOrigin;
  TRect FWindowRect;
  TRect FDigitArea;
  TRect FTagRect;  // the inner rectangle as the frame left it
};

// Seven-segment display, upright or slanted.
class TDisp7Seg : public TCustomDispSeg {
  KORVAN_CLASS(TDisp7Seg, TCustomDispSeg)

 public:
  explicit TDisp7Seg(TComponent* AOwner);
  ~TDisp7Seg() override;

  bool DispItalic() const { return FDispItalic; }
  void SetDispItalic(bool Value);

 protected:
  void InitDigits(const TRect& Area, int Count, TColor Back) override;
  void PaintDigitText(const std::string& Text, TColor Color) override;
  void PaintDigitChar(char Ch, int Pos, TColor Color) override;
  void PaintDigitMask(Word Mask, int Pos, TColor Color) override;
  Word LampTestMask() const override;
  std::string LampTestDigit() const override;

 private:
  TDigDisplay FDigits;
  bool FDispItalic = false;
};

// Fourteen-segment (alphanumeric) display.
class TDisp14Seg : public TCustomDispSeg {
  KORVAN_CLASS(TDisp14Seg, TCustomDispSeg)

 public:
  explicit TDisp14Seg(TComponent* AOwner);
  ~TDisp14Seg() override;

 protected:
  void InitDigits(const TRect& Area, int Count, TColor Back) override;
  void PaintDigitText(const std::string& Text, TColor Color) override;
  void PaintDigitChar(char Ch, int Pos, TColor Color) override;
  void PaintDigitMask(Word Mask, int Pos, TColor Color) override;
  Word LampTestMask() const override;
  std::string LampTestDigit() const override;

 private:
  TDigDisplay14 FDigits;
};

// Registers TDisp7Seg and TDisp14Seg for form files; linking the unit does it already.
void RegisterDisp7S();

}  // namespace korvan

// The unit's other members: the thumbwheel switch, the control timer and the clock.
#include "displays/disp7s_clock.h"
#include "displays/disp7s_spin.h"
#include "displays/disp7s_timer.h"
