// The demo windows of the selectors and potentiometers: stored settings, the colour, caption
// and bevel selectors, the readouts on either event, the preset buttons and the spinners that
// steer the component, driven by clicks.
#include <string>
#include <vector>

#include "classlib/rtl/sysutils.h"
#include "showcase/fpoti270.h"
#include "showcase/fpotilin.h"
#include "showcase/fscha270.h"
#include "showcase/fschaltl.h"
#include "showcase/demowin.h"
#include "tests/showcase/showcase_fixture.h"

namespace korvan::test {
namespace {

// Opens each demo window, operates it by mouse like a user, and compares what the window shows
// with the state of the component behind it. The helpers turn a spinner step or a radio item into
// clicks and check the property it should have written; the tests add the checks special to each
// window. The colour tables are shared, so their order has to match the items of each group they
// are used with. Within a test the steps build on each other: a click starts from the value, scale
// and preset state the earlier ones left.
class ValueWindows : public DemoWindowTest {
 protected:
  // Clicks the spinner's up or down button.
  void Spin(TSpinBase* S, bool Up) {
    // The click goes to the middle of the button's rectangle, given in the spinner's own
    // coordinates.
    const TRect r = Up ? S->UpRect() : S->DownRect();
    ClickOn(S, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Each group's items write the colours into the getter's property, in item order.
  template <class Get>
  void CheckColours(TRadioGroup* Group, const std::vector<TColor>& Colours, Get Property) {
    // Running downwards, item 0 is chosen after item 1 has written a different colour, so its
    // check cannot pass just because the window opened with that colour. The cast to int is
    // needed: an unsigned index would never fall below 0 and the loop would not end.
    for (int i = static_cast<int>(Colours.size()) - 1; i >= 0; --i) {
      Choose(Group, i);
      EXPECT_EQ(Property(), Colours[i]) << Group->Name() << " item " << i;
    }
  }
  template <class T>
  void CheckCaptionSelector(T* Target, TRadioGroup* Group) {
    // Item 0 switches the caption off, which makes item 1 prove that a bevel item switches it on
    // again. Items 1 to 3 map to cuts[i - 1], so item 2 expects bvRaised. The target is left with
    // its caption on and bvNone.
    Choose(Group, 0);
    EXPECT_FALSE(Target->CaptEnable());
    const TBevelCut cuts[] = {bvLowered, bvRaised, bvNone};
    for (int i = 1; i <= 3; ++i) {
      Choose(Group, i);
      EXPECT_TRUE(Target->CaptEnable()) << i;
      EXPECT_EQ(Target->CaptBevel(), cuts[i - 1]) << i;
    }
  }
  const std::vector<TColor> kScale = {clBlack, clWhite, clRed, clBlue};
  const std::vector<TColor> kPointer = {clYellow, clWhite, clRed, clBlue};
  const std::vector<TColor> kKnob = {clBlack, clSilver, clRed, TColor(0xBFBF00)};
};

TEST_F(ValueWindows, RotaryPotentiometerWindow) {
  TPoti270Demo* w = Open<TPoti270Demo>();
  TPoti270* p = w->Poti;
  EXPECT_EQ(w->Caption(), "Drehpoti Demo");
  EXPECT_EQ(p->ValueEnd(), 10);
  EXPECT_EQ(p->ScalaPart(), 2);
  EXPECT_EQ(p->Caption(), "Volt");
  EXPECT_EQ(w->SelTeilung->PosText()->Count(), 9);
  EXPECT_EQ(w->DragDelaySel->PosText()->Count(), 9);
  EXPECT_EQ(w->DragDelaySel->Hint(), "Drag\rDelay|Drag Delay 0..20");
  EXPECT_TRUE(w->DragDelaySel->Limiter());
  EXPECT_EQ(w->DragDelaySel->RepSpeed(), 400);

  CheckColours(w->SelScalaCol, kScale, [p] { return p->ColScala(); });
  CheckColours(w->SelTextCol, kScale, [p] { return p->Font()->Color(); });
  CheckColours(w->SelZeigerCol, kPointer, [p] { return p->ColPointer(); });
  CheckColours(w->SelKnopfCol, kKnob, [p] { return p->ColButton(); });
  CheckCaptionSelector(p, w->SelCaption);

  // The scale opened with 2 parts, so one step up has to give 3.
  Spin(w->SelTeilung, true);
  EXPECT_EQ(p->ScalaPart(), w->SelTeilung->PosInteger());
  EXPECT_EQ(p->ScalaPart(), 3);
  Spin(w->DragDelaySel, true);
  EXPECT_EQ(p->ScalaPart(), 3) << "a step of the drag spinner writes the division again";
  EXPECT_EQ(w->DragDelaySel->PosInteger(), 1);
  EXPECT_EQ(p->DragDelay(), 1);
  // Back to 0 before the clicks on the component: with a delay the pointer creeps toward the
  // mouse, and a single click could stop short of the exact value expected below.
  Spin(w->DragDelaySel, false);
  EXPECT_EQ(p->DragDelay(), 0);

  // The readout follows every step, or with "OnChanged" only the end of a move.
  ClickOn(p, 100, 50);
  // Half of the end value 10, written with three decimals.
  EXPECT_EQ(w->ValueOut->Text(), "5.000");
  ClickOn(w->EventSel);
  ClickOn(p, 150, 100);
  EXPECT_EQ(w->ValueOut->Text(), ValueReadoutText(p->Value()));
  // The comparison before this one would also hold if the click had changed nothing; this one
  // shows that the value really moved, and that the 5.0 after the preset click is new.
  EXPECT_NE(w->ValueOut->Text(), "5.000");

  ClickOn(w->PresetEna);
  EXPECT_TRUE(p->PresEnable());
  Host->Process();
  const TRect r = p->PresetRect();
  ClickOn(p, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_EQ(p->Value(), 5.0);
  EXPECT_EQ(w->ValueOut->Text(), "5.000");
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(ValueWindows, SlidePotentiometerWindow) {
  TPotiLinDemo* w = Open<TPotiLinDemo>();
  EXPECT_EQ(w->Caption(), "Schiebepoti Demo");
  EXPECT_TRUE(w->Poti1->NonLinear());
  // 0.001 has no exact binary form, so the comparison allows a few units of rounding.
  EXPECT_DOUBLE_EQ(w->Poti1->ValueStart(), 0.001);
  EXPECT_EQ(w->Poti2->ValueStart(), -10);
  CheckColours(w->SelScalaCol, kScale, [w] { return w->Poti->ColScala(); });
  CheckColours(w->SelTextCol, kScale, [w] { return w->Poti->Font()->Color(); });
  CheckCaptionSelector(w->Poti, w->SelCaption);
  // This group lists the bevels in the reverse order of the caption selector.
  const TBevelCut cuts[] = {bvNone, bvRaised, bvLowered};
  for (int i = 0; i < 3; ++i) {
    Choose(w->SelBevelOut, i);
    EXPECT_EQ(w->Poti->BevelOut(), cuts[i]);
  }
  Choose(w->SelMode, 1);
  EXPECT_TRUE(w->Poti->NonLinear());
  // Returning to the linear mode also brings the start back to 0, so a value above 0 after the
  // later click means that the pointer has left its start.
  Choose(w->SelMode, 0);
  EXPECT_FALSE(w->Poti->NonLinear());
  EXPECT_EQ(w->Poti->ValueStart(), 0);
  Retype(w->Edit1, "mA");
  EXPECT_EQ(w->Poti->Caption(), "mA");

  ClickOn(w->Poti, 40, 60);
  EXPECT_GT(w->Poti->Value(), 0);
  EXPECT_EQ(w->Value0->Text(), ValueReadoutText(w->Poti->Value()));
  ClickOn(w->Poti1, 40, 60);
  EXPECT_EQ(w->Value1->Text(), ValueReadoutText(w->Poti1->Value()));
  // Poti2 creeps toward the mouse (DragDelay 1) and reads out at the end of the move.
  AdvanceTime(1000);
  // Press without release keeps the move open. Each round below advances the clock by one tick and
  // lets the host work on it, while the readout must keep the start value.
  Host->Press(w->Poti2, 40, 60);
  for (int i = 0; i < 40; ++i) {
    AdvanceTime(kTickMs);
    Host->Process();
  }
  EXPECT_EQ(w->Value2->Text(), "-10.000") << "nothing before the end of the move";
  Host->Release(w->Poti2, 40, 60);
  Host->Process();
  // Rules out that the readout matches merely because the component never left -10.
  EXPECT_NE(w->Poti2->Value(), -10);
  EXPECT_EQ(w->Value2->Text(), ValueReadoutText(w->Poti2->Value()));
  Spin(w->DragDelaySel, true);
  Spin(w->DragDelaySel, true);
  EXPECT_EQ(w->DragDelaySel->PosInteger(), 2);
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(ValueWindows, RotarySelectorWindow) {
  TSchalt270Demo* w = Open<TSchalt270Demo>();
  TSelector270* s = w->Schalter;
  EXPECT_EQ(w->Caption(), "Drehschalter Demo");
  EXPECT_EQ(s->PosText()->Count(), 12);
  EXPECT_EQ(s->ScalaPart(), 4);
  EXPECT_EQ(s->Caption(), "Eingang");
  EXPECT_EQ(w->TextSpin->Position(), 2);
  CheckColours(w->SelScalaCol, kScale, [s] { return s->ColScala(); });
  CheckColours(w->SelTextCol, kScale, [s] { return s->Font()->Color(); });
  CheckColours(w->SelZeigerCol, kPointer, [s] { return s->ColPointer(); });
  CheckColours(w->SelKnopfCol, kKnob, [s] { return s->ColButton(); });
  ClickOn(w->CheckBox1);
  EXPECT_FALSE(s->CaptEnable());

  // Position 3 is "4  | 4 |": an integer and no float or colour; position 1, "2  | clWhite |
  // 78.9", has a colour name, which reads as integer 0.
  int beeps = Beeps();
  ClickOn(s, 150, 100);
  // The label texts below belong to this entry, so the test stops here if the click landed on
  // another one.
  ASSERT_EQ(s->Position(), 3);
  EXPECT_EQ(w->PosLabel->Caption(), "3");
  EXPECT_EQ(w->IntLabel->Caption(), "$00000004");
  EXPECT_EQ(Beeps(), beeps + 1);
  ClickOn(s, 50, 100);
  ASSERT_EQ(s->Position(), 1);
  // The 4 of the previous entry has to be replaced by 0, not left standing.
  EXPECT_EQ(w->IntLabel->Caption(), "$00000000");
  EXPECT_EQ(w->FloatLabel->Caption(), FloatToStr(78.9));
  EXPECT_EQ(w->Shape->Brush()->Color(), clWhite);
  Spin(w->TextSpin, true);
  // The spinner opened at 2 with 4 scale parts; one step up gives 5, so its position is not the
  // number of parts itself.
  EXPECT_EQ(s->ScalaPart(), 5);

  ClickOn(w->EnablePreset);
  EXPECT_TRUE(s->PresEnable());
  Host->Process();
  // Counted afresh, because the clicks since the first count may have beeped too.
  beeps = Beeps();
  const TRect r = s->PresetRect();
  ClickOn(s, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  // The selector stood at 1, so reaching 2 is the work of the preset.
  EXPECT_EQ(s->Position(), 2);
  EXPECT_EQ(w->PosLabel->Caption(), "2");
  EXPECT_EQ(Beeps(), beeps) << "the preset reads out without a beep";
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(ValueWindows, SlideSelectorWindow) {
  TSchaltLinDemo* w = Open<TSchaltLinDemo>();
  TSelectorSlide* s = w->Selector;
  EXPECT_EQ(w->Caption(), "Schiebeschalter Demo");
  EXPECT_EQ(s->ScalaPart(), 3);
  EXPECT_EQ(w->SelectorSlide1->PosText()->Count(), 9);
  EXPECT_TRUE(w->SelectorSlide1->PresEnable());
  CheckColours(w->SelScalaCol, kScale, [s] { return s->ColScala(); });
  CheckCaptionSelector(s, w->SelCaption);

  const int beeps = Beeps();
  ClickOn(s, 45, 40);
  EXPECT_EQ(w->PosLabel->Caption(), IntToStr(s->Position()));
  // Seven characters here, against nine in the rotary selector's window, which shows eight digits.
  EXPECT_EQ(w->IntLabel->Caption().size(), 7u) << "$ and six digits";
  EXPECT_EQ(Beeps(), beeps) << "this window reads out without a beep";

  // The preset buttons select by value: "Ch 5" by its integer, "Lpt 2" by its colour.
  Host->Process();
  for (TSelectorSlide* other : {w->SelectorSlide1, w->SelectorSlide2}) {
    const TRect r = other->Layout().PresetRect;
    ClickOn(other, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  EXPECT_EQ(w->SelectorSlide1->Posinteger(), 510);
  EXPECT_EQ(w->SelectorSlide1->PosString(), "Ch 5");
  EXPECT_EQ(w->SelectorSlide2->PosColor(), clWhite);
  EXPECT_EQ(w->SelectorSlide2->PosString(), "Lpt 2");

  ClickOn(w->SelPreset);
  EXPECT_TRUE(s->PresEnable());
  Host->Process();
  // Read after the preset is enabled and the host has processed that, since the click is aimed at
  // this rectangle.
  const TRect r = s->Layout().PresetRect;
  ClickOn(s, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  EXPECT_EQ(s->Position(), 1);
  EXPECT_EQ(w->PosLabel->Caption(), "1");
  EXPECT_EQ(w->IntLabel->Caption(), "$000000") << "the colour name of \"Ch 2\" reads as integer 0";
  EXPECT_EQ(w->Shape->Brush()->Color(), clRed);
  korvan::testing::DumpImage(Host->Image());
}

}  // namespace
}  // namespace korvan::test
