// The thumbwheel switch: stepping by type and limiter, the writers, clicks with their events,
// auto-repeat on the shared tick, painting and form files.

#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "tests/displays/panel_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;
using korvan::testing::PixelIs;
using enum TDispType;

// Places one switch at a time on the host and records its events as text in Log, so a test can
// compare the order of events with a plain list. Spin, UpPoint and DownPoint refer to the switch
// made last, so MakeSpin has to run before them.
class SpinTest : public PanelTest {
 protected:
  TSpin7Seg* MakeSpin(TDispType Type = decimal) {
    auto* s = Host->Place<TSpin7Seg>(10, 10, 52, 100);
    s->SetDispTyp(Type);
    // The entry includes the value as the handler sees it, which shows whether the step has
    // already been made when onChanging is raised.
    s->onChanging = [this](TObject*) { Log.push_back("changing " + std::string(1, Spin()->ValueChar())); };
    s->onChanged = [this](TObject*) { Log.push_back("changed"); };
    s->onWrapCarry = [this](TObject*) { Log.push_back("carry"); };
    s->onWrapBorrow = [this](TObject*) { Log.push_back("borrow"); };
    // The onChanging handler reads the value through FSpin, so the pointer has to be set before a
    // step can raise an event. Setting the type above happens before any handler is attached and
    // logs nothing.
    FSpin = s;
    Process();
    return s;
  }
  TSpin7Seg* Spin() const { return FSpin; }
  TPoint UpPoint() const { return Centre(FSpin->UpButton()); }
  TPoint DownPoint() const { return Centre(FSpin->DownButton()); }
  // Gives the middle in the control's own coordinates, rounded down: the up button (13, 7, 40, 18)
  // gives (26, 12).
  static TPoint Centre(const TRect& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

  std::vector<std::string> Log;

 private:
  TSpin7Seg* FSpin = nullptr;
};

// ---- Stepping -----------------------------------------------------------------------------

struct StepCase {
  TDispType Type;
  bool Limiter;
  char From;
  bool Up;
  char To;
  // 1 stands for a carry, -1 for a borrow and 0 for a step inside the range or a refused one.
  // Result tells those last two apart, as it is false only when the limiter holds the value.
  int Wrap;
  bool Result;
  int Int;  // ValueInt afterwards
};

TEST_F(SpinTest, NextValueByTypeAndLimiter) {
  // The limiter stops digits and letters at their ends. The sign runs + to -, blank and back to +
  // on the way up, and it neither stops with the limiter nor reports a wrap.
  const StepCase cases[] = {
      {decimal, false, '9', true, '0', 1, true, 0},
      {decimal, true, '9', true, '9', 0, false, 9},
      {decimal, false, '0', false, '9', -1, true, 9},
      {decimal, true, '0', false, '0', 0, false, 0},
      {decimal, false, '4', true, '5', 0, true, 5},
      {hexa, false, 'F', true, '0', 1, true, 0},
      {hexa, true, 'F', true, 'F', 0, false, 15},
      {hexa, false, '0', false, 'F', -1, true, 15},
      {hexa, true, '0', false, '0', 0, false, 0},
      {hexa, false, '9', true, 'A', 0, true, 10},
      {sign, true, '+', true, '-', 0, true, -1},
      {sign, true, '-', true, ' ', 0, true, -1},
      {sign, true, ' ', true, '+', 0, true, -1},
      {sign, false, '+', false, ' ', 0, true, -1},
      {sign, false, '-', false, '+', 0, true, -1},
      {sign, false, ' ', false, '-', 0, true, -1},
      {alphanum, false, 'Z', true, ' ', 1, true, -1},
      {alphanum, true, 'Z', true, 'Z', 0, false, -1},
      {alphanum, false, ' ', false, 'Z', -1, true, -1},
      {alphanum, true, ' ', false, ' ', 0, false, -1},
      {alphanum, false, 'A', true, 'B', 0, true, -1},
  };
  // The switch has no owner and is on no form, so stepping is tested without painting or mouse
  // input.
  TSpin7Seg s(nullptr);
  for (const StepCase& c : cases) {
    SCOPED_TRACE(std::string(1, c.From) + (c.Up ? " up, type " : " down, type ") +
                 std::to_string(static_cast<int>(c.Type)) + (c.Limiter ? ", limited" : ""));
    // The type has to come before the value, since a character unknown to the current type is
    // dropped: 'F' would not be taken while the switch is decimal.
    s.SetDispTyp(c.Type);
    s.SetLimiter(c.Limiter);
    s.SetValueChar(c.From);
    ASSERT_EQ(s.ValueChar(), c.From);
    // 7 is no wrap result, so NextValue has to write the output even when nothing wraps.
    int wrap = 7;
    EXPECT_EQ(s.NextValue(c.Up, wrap), c.Result);
    EXPECT_EQ(s.ValueChar(), c.To);
    EXPECT_EQ(wrap, c.Wrap);
    EXPECT_EQ(s.ValueInt(), c.Int);
  }
}

TEST_F(SpinTest, WritersAcceptOnlyWhatTheTypeKnows) {
  TSpin7Seg s(nullptr);
  EXPECT_EQ(s.ValueChar(), '8');
  EXPECT_EQ(s.ValueInt(), 8);
  // The highest decimal value is 9. A value out of range is dropped, not clamped or wrapped, and
  // the old one stays.
  s.SetValueInt(10);  // decimal
  EXPECT_EQ(s.ValueChar(), '8');
  s.SetValueChar('x');
  EXPECT_EQ(s.ValueChar(), '8');

  s.SetDispTyp(hexa);
  s.SetValueChar('g');
  EXPECT_EQ(s.ValueChar(), '8');
  s.SetValueChar('b');
  // Lower case is accepted and stored as upper case, so 'b' reads back as 'B' with the value 11.
  EXPECT_EQ(s.ValueChar(), 'B');
  EXPECT_EQ(s.ValueInt(), 11);
  s.SetValueInt(10);
  EXPECT_EQ(s.ValueChar(), 'A');
  // 16 and -1 are one step beyond either end of the hexadecimal range, and the 10 set before
  // survives both.
  s.SetValueInt(16);
  s.SetValueInt(-1);
  EXPECT_EQ(s.ValueInt(), 10);

  s.SetDispTyp(sign);
  // The 'A' held before is no sign, so the change of type puts '+' in its place. Going back to
  // decimal from 'Q' likewise ends at '8'.
  EXPECT_EQ(s.ValueChar(), '+');
  EXPECT_EQ(s.ValueInt(), -1);
  s.SetValueInt(3);
  s.SetValueChar('5');
  EXPECT_EQ(s.ValueChar(), '+');
  EXPECT_EQ(s.ValueInt(), -1);

  // A character has no numeric value: -1, as for the sign.
  s.SetDispTyp(alphanum);
  EXPECT_EQ(s.ValueChar(), '8');
  EXPECT_EQ(s.ValueInt(), -1);
  s.SetValueChar('q');
  EXPECT_EQ(s.ValueChar(), 'Q');

  s.SetDispTyp(decimal);
  EXPECT_EQ(s.ValueChar(), '8');
  EXPECT_EQ(s.ValueInt(), 8);
}

// ---- Mouse --------------------------------------------------------------------------------

TEST_F(SpinTest, ClickEventsInOrder) {
  TSpin7Seg* s = MakeSpin();
  s->SetValueChar('9');
  Host->Click(s, UpPoint().x, UpPoint().y);
  // onChanging already sees the new value, the wrap event follows it, and onChanged comes last.
  EXPECT_EQ(Log, (std::vector<std::string>{"changing 0", "carry", "changed"}));
  EXPECT_EQ(s->ValueInt(), 0);

  Log.clear();
  // The right button steps the switch just as the left one does.
  Host->Click(s, DownPoint().x, DownPoint().y, mbRight);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing 9", "borrow", "changed"}));

  Log.clear();
  s->SetLimiter(true);
  Host->Click(s, UpPoint().x, UpPoint().y);
  EXPECT_TRUE(Log.empty()) << "a refused step raises nothing, not even at the release";
  EXPECT_EQ(s->ValueChar(), '9');

  // Between the buttons, on the digit.
  Host->Click(s, 26, 50);
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(s->ValueChar(), '9');
}

TEST_F(SpinTest, SignAndLettersNeverCarryOnTheirOwnCycle) {
  TSpin7Seg* s = MakeSpin(sign);
  // Three clicks bring the sign back to '+' without a carry. The entry with two spaces is the
  // blank position.
  for (int i = 0; i < 3; ++i) Host->Click(s, UpPoint().x, UpPoint().y);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing -", "changed", "changing  ", "changed",
                                           "changing +", "changed"}));
  s->SetDispTyp(alphanum);
  s->SetValueChar(' ');
  Log.clear();
  Host->Click(s, DownPoint().x, DownPoint().y);
  // Blank is the low end of the letters, so stepping down from it wraps to 'Z' and does raise a
  // borrow.
  EXPECT_EQ(Log, (std::vector<std::string>{"changing Z", "borrow", "changed"}));
}

TEST_F(SpinTest, HoldingRepeatsOnTheSharedTick) {
  TSpin7Seg* s = MakeSpin();
  s->SetValueChar('0');
  s->SetRepSpeed(100);
  Host->Press(s, UpPoint().x, UpPoint().y);
  // The press itself makes the first step, before any tick has passed.
  EXPECT_EQ(s->ValueChar(), '1');
  // The first repeat 500 ms on (9 ticks), then every 100 ms (2 ticks).
  Ticks(8);
  EXPECT_EQ(s->ValueChar(), '1');
  Ticks(1);
  EXPECT_EQ(s->ValueChar(), '2');
  Ticks(1);
  EXPECT_EQ(s->ValueChar(), '2');
  Ticks(1);
  EXPECT_EQ(s->ValueChar(), '3');
  // Four ticks are two repeat periods, which takes the value from 3 to 5.
  Ticks(4);
  EXPECT_EQ(s->ValueChar(), '5');
  Host->Release(s, UpPoint().x, UpPoint().y);
  Ticks(20);
  EXPECT_EQ(s->ValueChar(), '5') << "the release stops the repeat";
  // The repeats raise only onChanging. onChanged waits for the release and comes once, however
  // many steps were made.
  EXPECT_EQ(std::count(Log.begin(), Log.end(), "changed"), 1);
  EXPECT_EQ(Log.size(), 6u);  // five steps and one release

  // Below 50 ms nothing repeats.
  Log.clear();
  s->SetRepSpeed(40);
  Host->Press(s, DownPoint().x, DownPoint().y);
  // 30 ticks are well past the first delay of 9, so a repeat would have shown. Only the step of
  // the press remains, from 5 to 4.
  Ticks(30);
  Host->Release(s, DownPoint().x, DownPoint().y);
  EXPECT_EQ(s->ValueChar(), '4');
  EXPECT_EQ(Log, (std::vector<std::string>{"changing 4", "changed"}));
}

TEST_F(SpinTest, RepeatPeriodsBeyondTwoSecondsAreTakenModulo2001) {
  struct Case {
    int RepSpeed;
    int TicksPerStep;
  };
  // 2001 re-arms with 0 ms, which keeps the 500 ms period; 2100 gives 99 ms.
  for (Case c : {Case{2001, 9}, Case{2100, 2}, Case{200, 4}}) {
    SCOPED_TRACE(c.RepSpeed);
    TSpin7Seg* s = MakeSpin(hexa);
    s->SetValueChar('0');
    s->SetRepSpeed(c.RepSpeed);
    Host->Press(s, UpPoint().x, UpPoint().y);
    // The press gives '1' and the first repeat gives '2' after 9 ticks, whatever RepSpeed is. Only
    // the steps after that depend on it.
    Ticks(9);
    EXPECT_EQ(s->ValueChar(), '2');
    // Stopping one tick short and then adding it pins the period from both sides.
    Ticks(c.TicksPerStep - 1);
    EXPECT_EQ(s->ValueChar(), '2');
    Ticks(1);
    EXPECT_EQ(s->ValueChar(), '3');
    Host->Release(s, UpPoint().x, UpPoint().y);
    // Every pass places its switch at the same spot on the host, so the old one has to go before
    // the next is made.
    delete s;
  }
}

// ---- Painting -----------------------------------------------------------------------------

TEST_F(SpinTest, LayoutAndLooks) {
  TSpin7Seg* s = MakeSpin();
  // The frame leaves (4,4,48,96): s = 8, the window from y 22 to 78.
  EXPECT_EQ(s->DigitRect(), Rect(9, 25, 43, 75));
  EXPECT_EQ(s->UpButton(), Rect(13, 7, 40, 18));
  EXPECT_EQ(s->DownButton(), Rect(13, 83, 40, 94));
  // The same pointer is read again after the press and the release, so it has to show the current
  // painting and not a copy.
  TBitmap* b = s->Surface();
  EXPECT_TRUE(PixelIs(b, 12, 10, clBlack));            // outline
  EXPECT_TRUE(PixelIs(b, 13, 10, clBtnHighlight));     // released: light left edge
  EXPECT_TRUE(PixelIs(b, 39, 10, clBtnShadow));        // dark right edge
  // Right edges are exclusive: the up button ends at 40, so 39 is its last column, and 12 is the
  // outline just left of it.
  EXPECT_TRUE(PixelIs(b, 26, 14, clBlack));            // arrow
  EXPECT_TRUE(AnyPixelOf(s, s->DigitRect(), 0xFF00));  // the lit digit
  // The window is wider than the digit, which starts at 9, so column 7 shows the background beside
  // it.
  EXPECT_TRUE(PixelIs(b, 7, 50, 0));                   // window in ColBack

  Host->Press(s, UpPoint().x, UpPoint().y);
  EXPECT_TRUE(PixelIs(b, 13, 10, clBtnShadow)) << "pressed: dark left edge";
  EXPECT_TRUE(PixelIs(b, 39, 10, clBtnHighlight));
  Host->Release(s, UpPoint().x, UpPoint().y);
  EXPECT_TRUE(PixelIs(b, 13, 10, clBtnHighlight));

  // The digit changes with the value, not by a repaint.
  const int lit9 = CountPixels(s->Canvas(), s->DigitRect(), 0xFF00);
  s->SetValueChar('1');
  EXPECT_LT(CountPixels(s->Canvas(), s->DigitRect(), 0xFF00), lit9);
}

TEST_F(SpinTest, APictureOfAFewSwitches) {
  const char* chars = "4-FAE";
  const TDispType types[] = {decimal, sign, hexa, alphanum, alphanum};
  for (int i = 0; i < 5; ++i) {
    // Steps of 60 leave a gap of 8 pixels between switches 52 wide.
    auto* s = Host->Place<TSpin7Seg>(10 + i * 60, 10, 52, 100);
    s->SetDispTyp(types[i]);
    s->SetValueChar(chars[i]);
    if (i == 2) s->SetItalic(true);
    if (i == 3) {
      s->SetShape(smtRectangle);
      s->SetColSegm(clRed);
    }
    if (i == 4) s->SetColBack(clBtnFace);
  }
  Process();
  DumpImage(Host->Image(), "thumbwheels");
}

// ---- Form files ---------------------------------------------------------------------------

TEST_F(SpinTest, FormRoundTrip) {
  const char* text = R"(object Panel: TForm
  object Digit: TSpin7Seg
    Left = 4
    DispTyp = hexa
    ValueChar = 'C'
    RepSpeed = 120
    Limiter = True
    Italic = True
    Shape = smtRectangle
    ColSegm = clRed
    ColBack = clNavy
    onWrapCarry = Carry
  end
end
)";
  int carries = 0;
  auto load = [&](const std::string& t) {
    auto form = std::make_unique<TForm>(nullptr);
    // The text refers to the handler by the name Carry, so it is registered before the form is
    // read.
    form->RegisterHandler("Carry", TNotifyEvent([&](TObject*) { ++carries; }));
    ReadRootFromText(t, form.get(), "spin.dfm");
    return form;
  };
  std::unique_ptr<TForm> first = load(text);
  auto* d = dynamic_cast<TSpin7Seg*>(first->FindComponent("Digit"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->DispTyp(), hexa);
  // 'C' is kept only if the hexadecimal type is already in force when the character is set, so
  // this also checks the order of loading.
  EXPECT_EQ(d->ValueChar(), 'C');
  EXPECT_EQ(d->ValueInt(), 12);
  EXPECT_EQ(d->RepSpeed(), 120);
  EXPECT_TRUE(d->Limiter());
  EXPECT_TRUE(d->Italic());
  EXPECT_EQ(d->ColBack(), clNavy);
  // The text gives no height, so 100 is the default of the control.
  EXPECT_EQ(d->Height(), 100);
  // The event has to be assigned before it can be called, so a missing link ends the test here.
  ASSERT_TRUE(d->onWrapCarry);
  d->onWrapCarry(d);
  EXPECT_EQ(carries, 1);
  const std::string written = WriteComponentToText(first.get());
  // Reading the written text and writing it again has to give the same text. A property that is
  // written but not read back would break this.
  EXPECT_EQ(WriteComponentToText(load(written).get()), written);
  EXPECT_NE(GetClass("TSpin7Seg"), nullptr);

  std::unique_ptr<TForm> plain = load("object P: TForm\n  object D: TSpin7Seg\n  end\nend\n");
  // A switch left at its defaults writes none of these properties, which keeps form files short.
  const std::string out = WriteComponentToText(plain.get());
  for (const char* name : {"DispTyp", "ValueChar", "ValueInt", "ColSegm", "ColBack"})
    EXPECT_EQ(out.find(name), std::string::npos) << name;
}

}  // namespace
}  // namespace korvan::test
