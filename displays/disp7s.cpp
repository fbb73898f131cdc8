// The segment displays: creation, published properties, the writers that only store or
// repaint, the two digit painters and the registration for form files.

#include "displays/disp7s.h"

#include <algorithm>

#include "classlib/components/registry.h"
#include "foundation/korvan_timer.h"

namespace korvan {

namespace {

constexpr int kCreateWidth = 144;
constexpr int kCreateHeight = 72;
constexpr int kFontSize = 18;
// Used twice, as the constructor's start value and as the published default of ColBack; the two
// have to agree.
constexpr TColor kColBack = 0xFF0000;
// Every segment, centre bar and point of a seven-segment digit; the upper dot stays dark.
constexpr Word kSeg7LampTest = 0x1FF;
// Bits 0 to 14 set, one for each of the fifteen segments.
constexpr Word kSeg14LampTest = 0x7FFF;
// Code 255 lights all fifteen segments of the fourteen-segment set.
constexpr char kSeg14AllSegments = '\xFF';

}  // namespace

// ---- TCustomDispSeg -----------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomDispSeg) {}

// One list of properties for both display classes. T is the concrete class, so the member pointers
// have the type its publisher expects; each of the two KORVAN_PUBLISHED bodies calls it with its
// own p. The last argument of most entries is the default and should follow the start value of the
// field behind it. LedEnable stands before the LED states, whose setters ignore a write while it
// is false.
template <class T>
void TCustomDispSeg::PublishDisplay(TPublisher<T>& p) {
  p.Int("DispSize", &T::DispSize, &T::SetDispSize, 2);
  p.String("ValueStr", &T::ValueStr, &T::SetValueStr, "88888888");
  p.Int("ValueInt", &T::ValueInt, &T::SetValueInt, 0);
  p.Float("ValueFloat", &T::ValueFloat, &T::SetValueFloat, 0.0);
  p.Char("ValueChar", &T::ValueChar, &T::SetValueChar, '8');
  p.Int("CharPos", &T::CharPos, &T::SetCharPos, 1);
  p.Enum("DispMode", &T::DispMode, &T::SetDispMode, KvDisp7_On);
  p.Bool("RawMode", &T::RawMode, &T::SetRawMode, false);
  p.Int("DigitBlink", &T::DigitBlink, &T::SetDigitBlink, 0);
  // Compiled in only for a class that has DispItalic, as TDisp7Seg does; the list can thus serve a
  // class without it.
  if constexpr (requires { &T::DispItalic; })
    p.Bool("DispItalic", &T::DispItalic, &T::SetDispItalic, false);
  p.Enum("Shape", &T::Shape, &T::SetShape, smtRoundrect);
  p.Color("ColSegm", &T::ColSegm, &T::SetColSegm, 0xFFFF);
  p.Color("ColBack", &T::ColBack, &T::SetColBack, kColBack);
  p.Bool("LedEnable", &T::LedEnable, &T::SetLedEnable, true);
  p.Bool("LedOn1", &T::LedOn1, &T::SetLedOn1, false);
  p.Bool("LedOn2", &T::LedOn2, &T::SetLedOn2, false);
  p.Bool("LedBlink1", &T::LedBlink1, &T::SetLedBlink1, false);
  p.Bool("LedBlink2", &T::LedBlink2, &T::SetLedBlink2, false);
  p.Color("ColLed1", &T::ColLed1, &T::SetColLed1, 0xFF);
  p.Color("ColLed2", &T::ColLed2, &T::SetColLed2, 0xFF00);
  p.Bool("TextEnable", &T::TextEnable, &T::SetTextEnable, true);
  p.ShortString("TextEinh", &T::TextEinh, &T::SetTextEinh, 10, "mW");
  p.Font("Font", &T::Font);
  p.Enum("Align", &T::Align, &T::SetAlign, alNone);
  p.Event("onClick", &T::onClick);
  p.Event("onDblClick", &T::OnDblClick);
}

// The position is passed back unchanged, so only the size is set. The blinker's callback captures
// this object, which is why its id is kept for the destructor.
TCustomDispSeg::TCustomDispSeg(TComponent* AOwner) : TRahmen(AOwner) {
  FColBack = kColBack;
  SetBounds(Left(), Top(), kCreateWidth, kCreateHeight);
  Font()->SetSize(kFontSize);
  FBlinkId = AddBlinker([this](TObject* Sender) { TimerExpired(Sender); });
}

// Must give up the timer entry, or its callback would reach a destroyed display.
TCustomDispSeg::~TCustomDispSeg() { RemoveTimer(FBlinkId); }

// Compares after clamping: with a size of 1, a write of 0 becomes 1 and causes no repaint.
void TCustomDispSeg::SetDispSize(int Value) {
  Value = std::clamp(Value, 1, kMaxDigitCells);
  if (Value == FDispSize) return;
  FDispSize = Value;
  Invalidate();
}

// The upper limit is the current size, so DispSize has to be set first: with 4 digits a position
// of 9 becomes 4, and 0 becomes 1. SetDispSize keeps the size at 1 or more, which std::clamp needs
// for a valid range.
void TCustomDispSeg::SetCharPos(int Value) { FCharPos = std::clamp(Value, 1, FDispSize); }

// A new mode goes through DispString instead of a plain Invalidate; setting the same mode again
// does nothing.
void TCustomDispSeg::SetDispMode(TKvDisp7_Mode Value) {
  if (Value == FDispMode) return;
  FDispMode = Value;
  DispString();
}

void TCustomDispSeg::SetRawMode(bool Value) { SetAndInvalidate(FRawMode, Value); }
void TCustomDispSeg::SetShape(TmShapeType Value) { SetAndInvalidate(FShape, Value); }
void TCustomDispSeg::SetColSegm(TColor Value) { SetAndInvalidate(FColSegm, Value); }
void TCustomDispSeg::SetLedEnable(bool Value) { SetAndInvalidate(FLedEnable, Value); }
void TCustomDispSeg::SetTextEnable(bool Value) { SetAndInvalidate(FTextEnable, Value); }

// Calls DrawEinheit directly instead of invalidating the control, and does so even when the text
// is unchanged.
void TCustomDispSeg::SetTextEinh(const string10& Value) {
  FTextEinh = Value;
  DrawEinheit();
}

// While the LEDs are disabled the value is dropped, not kept for later, so LedEnable must be true
// before this is called.
void TCustomDispSeg::SetLedOn(int i, bool Value) {
  if (!FLedEnable || Value == FLedOn[i]) return;
  FLedOn[i] = Value;
  SwitchLed(i, Value);
}

// Ending the blinking falls back to the steady state: an LED that is also switched on stays lit,
// another goes dark. Starting it lights the LED at once, without waiting for the timer. As in
// SetLedOn, a write while disabled is dropped.
void TCustomDispSeg::SetLedBlink(int i, bool Value) {
  if (!FLedEnable || Value == FLedBlink[i]) return;
  FLedBlink[i] = Value;
  SwitchLed(i, FLedOn[i] || Value);
}

// Unlike the on and blink states, the colour is stored even while the LEDs are disabled. When
// enabled, the LED is switched again to its steady state so that the new colour shows.
void TCustomDispSeg::SetColLed(int i, TColor Value) {
  FColLed[i] = Value;
  if (FLedEnable) SwitchLed(i, FLedOn[i]);
}

// Positions count from 1 and the array from 0, so position 1 reads the first mask. The range is
// the full kMaxDigitCells, not the current DispSize.
Word TCustomDispSeg::RawMask(int Pos) const {
  return FRawMasks[CheckIndex(Pos, 1, kMaxDigitCells, "Digit") - 1];
}

void TCustomDispSeg::StyleChanged(TObject*) { Invalidate(); }

// ---- TDisp7Seg ----------------------------------------------------------------------------

KORVAN_PUBLISHED(TDisp7Seg) { PublishDisplay(p); }

TDisp7Seg::TDisp7Seg(TComponent* AOwner) : TCustomDispSeg(AOwner) {}
TDisp7Seg::~TDisp7Seg() = default;

// The flag is held twice, for the property and for the digit painter; both must change together or
// the reported value would differ from the picture.
void TDisp7Seg::SetDispItalic(bool Value) {
  FDispItalic = Value;
  FDigits.Italic = Value;
  Invalidate();
}

// Area, digit count and background reach the painter here; the paint methods below add just the
// content, the canvas and the colour. These overrides give the base class one set of calls for
// either kind of digit.
void TDisp7Seg::InitDigits(const TRect& Area, int Count, TColor Back) {
  FDigits.Init(Area, Count, Back);
}
void TDisp7Seg::PaintDigitText(const std::string& Text, TColor Color) {
  FDigits.PaintStr(Text, Canvas(), Color);
}
void TDisp7Seg::PaintDigitChar(char Ch, int Pos, TColor Color) {
  FDigits.PaintCh(Ch, 0, Pos, Canvas(), Color);
}
void TDisp7Seg::PaintDigitMask(Word Mask, int Pos, TColor Color) {
  FDigits.PaintSegs(Mask, Pos, Canvas(), Color);
}
Word TDisp7Seg::LampTestMask() const { return kSeg7LampTest; }
// The lamp test in text form: an 8 with its point, where LampTestMask gives the same test as
// segment bits.
std::string TDisp7Seg::LampTestDigit() const { return "8."; }

// ---- TDisp14Seg ---------------------------------------------------------------------------

KORVAN_PUBLISHED(TDisp14Seg) { PublishDisplay(p); }

TDisp14Seg::TDisp14Seg(TComponent* AOwner) : TCustomDispSeg(AOwner) {}
TDisp14Seg::~TDisp14Seg() = default;

// Forwards like TDisp7Seg, but to this class's own FDigits, so the two displays share no painter
// state.
void TDisp14Seg::InitDigits(const TRect& Area, int Count, TColor Back) {
  FDigits.Init(Area, Count, Back);
}
void TDisp14Seg::PaintDigitText(const std::string& Text, TColor Color) {
  FDigits.PaintStr(Text, Canvas(), Color);
}
void TDisp14Seg::PaintDigitChar(char Ch, int Pos, TColor Color) {
  FDigits.PaintCh(Ch, 0, Pos, Canvas(), Color);
}
void TDisp14Seg::PaintDigitMask(Word Mask, int Pos, TColor Color) {
  FDigits.PaintSegs(Mask, Pos, Canvas(), Color);
}
Word TDisp14Seg::LampTestMask() const { return kSeg14LampTest; }
// The count comes first in this constructor: one character, with code 255.
std::string TDisp14Seg::LampTestDigit() const { return std::string(1, kSeg14AllSegments); }

// ---- Registration -------------------------------------------------------------------------

void RegisterDisp7S() {
  // Besides the two displays it registers TSpin7Seg, TCtrlTimer and TKvClock, so linking this unit
  // brings in all five. A class left out here could not be found by name in a form file.
  RegisterClasses<TDisp7Seg, TDisp14Seg, TSpin7Seg, TCtrlTimer, TKvClock>();
}

namespace {

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterDisp7S(), true);

}  // namespace

}  // namespace korvan
