// The demo windows of the spinners, the slider and the bit-box row: stored settings and what
// each control writes, driven by clicks; colour buttons answered through the dialog script.
#include <cmath>
#include <string>
#include <vector>

#include "classlib/rtl/sysutils.h"
#include "showcase/fboxline.h"
#include "showcase/fslider.h"
#include "showcase/fsersp.h"
#include "showcase/fspintxt.h"
#include "showcase/demowin.h"
#include "tests/showcase/showcase_fixture.h"

namespace korvan::test {
namespace {

// Adds to the shared demo window fixture a way to hit the arrows of the two spinner families and
// to compare string lists. The hit points come from the control's own rectangles at the time of
// the click, so the tests hold for any size the forms give.
class SpinWindows : public DemoWindowTest {
 protected:
  void Spin(TSpinBase* S, bool Up) {
    const TRect r = Up ? S->UpRect() : S->DownRect();
    ClickOn(S, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // The seven-segment wheel offers its arrows through UpButton and DownButton, so Spin cannot
  // serve it.
  void Wheel7(TSpin7Seg* S, bool Up) {
    const TRect r = Up ? S->UpButton() : S->DownButton();
    ClickOn(S, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Copies the items so that two lists can be compared whole; a failure then prints both, and a
  // difference in length counts too.
  static std::vector<std::string> Lines(const TStrings* S) {
    std::vector<std::string> out;
    for (int i = 0; i < S->Count(); ++i) out.push_back(S->Strings(i));
    return out;
  }
};

TEST_F(SpinWindows, TextSpinnerWindow) {
  TTextSpinDemo* w = Open<TTextSpinDemo>();
  TTextSpin* t = w->TextSpin;
  EXPECT_EQ(w->Caption(), "TextSpin Demo");
  EXPECT_EQ(t->PosText()->Count(), 6);
  EXPECT_FALSE(t->Limiter());
  EXPECT_EQ(t->RepSpeed(), 0);
  EXPECT_TRUE(w->SelSpeed->Limiter());
  EXPECT_EQ(w->SelSpeed->RepSpeed(), 300);
  EXPECT_EQ(Lines(w->Memo->Lines()), Lines(t->PosText())) << "the memo starts with a copy of the items";

  const TColor backs[] = {clBlack, clWhite, clRed, clAqua};
  const TColor texts[] = {clLime, clYellow, clRed, clAqua};
  for (int i = 3; i >= 0; --i) {  // a click on the chosen item is no change
    Choose(w->SelColor, i);
    EXPECT_EQ(t->ColTxtBack(), backs[i]);
    Choose(w->SelTextCol, i);
    EXPECT_EQ(t->Font()->Color(), texts[i]);
  }

  // "10 usec   | 14 | 1e-5": the readout shows the position, $00000E and the float.
  const int beeps = Beeps();
  Spin(t, true);
  EXPECT_EQ(t->Position(), 1);
  EXPECT_EQ(w->PosLabel->Caption(), "1");
  // The middle field of the item, 14, is E in hexadecimal, padded to six digits.
  EXPECT_EQ(w->IntLabel->Caption(), "$00000E");
  // The expected text goes through FloatToStr, so it follows the same number format as the label.
  EXPECT_EQ(w->FloatLabel->Caption(), FloatToStr(1e-5));
  EXPECT_EQ(Beeps(), beeps + 1);

  // Both boxes write the end stop from "Anschlag".
  ClickOn(w->CheckBox1);
  EXPECT_TRUE(t->Limiter());
  // Clicking this second box writes the end stop again from CheckBox1, which is still ticked, so
  // it stays on. Unticking CheckBox1 afterwards turns it off, whatever this box says.
  ClickOn(w->OnChange);
  EXPECT_TRUE(t->Limiter());
  ClickOn(w->CheckBox1);
  EXPECT_FALSE(t->Limiter());

  // The spinner stands at "off" to begin with: one step up writes 1000, one step down returns to
  // 0.
  Spin(w->SelSpeed, true);
  EXPECT_EQ(t->RepSpeed(), 1000);
  Spin(w->SelSpeed, false);
  EXPECT_EQ(t->RepSpeed(), 0) << "\"off\"";

  w->Memo->Lines()->Clear();
  w->Memo->Lines()->Add("a | 1 | 1.5");
  w->Memo->Lines()->Add("b | 2 | 2.5");
  // Carries the edited lines over. The two new items must replace the six old ones, not be added
  // to them.
  ClickOn(w->Update);
  EXPECT_EQ(Lines(t->PosText()), (std::vector<std::string>{"a | 1 | 1.5", "b | 2 | 2.5"}));
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(SpinWindows, SliderWindow) {
  TSliderDemo* w = Open<TSliderDemo>();
  TSlider* s = w->Slider;
  EXPECT_EQ(w->Caption(), "Slider Demo");
  EXPECT_EQ(s->ValueMin(), -100);
  EXPECT_EQ(s->ValueMax(), 100);
  EXPECT_EQ(s->Orientation(), orVertical);
  EXPECT_EQ(s->ButtonDir(), btSquare);
  EXPECT_EQ(s->ScalaPart(), 10);

  const TButtonStyle styles[] = {bsAutoDetect, bsWin31, bsNew};
  const TButtonDir dirs[] = {btCrossWise, btLengthWise, btSquare};
  const TBevelCut trench[] = {bvLowered, bvNone, bvRaised};
  // The button direction starts at square, index 2, and a click on the chosen item is no change.
  // Going 1, 2, 0 makes each choice a real one.
  for (int i : {1, 2, 0}) {
    Choose(w->BtnStyle, i);
    EXPECT_EQ(s->BtnStyle(), styles[i]);
    Choose(w->ButtonDir, i);
    EXPECT_EQ(s->ButtonDir(), dirs[i]);
    Choose(w->TrenchStyle, i);
    EXPECT_EQ(s->TrenchStyle(), trench[i]);
  }
  ClickOn(w->SkalaBtn);
  EXPECT_FALSE(s->ScalaShow());
  ClickOn(w->BevelBtn);
  EXPECT_EQ(s->BevelIn(), bvNone);
  ClickOn(w->BevelBtn);
  EXPECT_EQ(s->BevelIn(), bvLowered);

  ClickOn(w->SollWert, 100, 15);
  EXPECT_GT(w->SollWert->Value(), 50);
  // The slider holds -100 to 100 and keeps its value inside that range, so the expected value is
  // clamped: a setting of 120 would have to arrive as 100.
  EXPECT_EQ(s->Value(), std::clamp(w->SollWert->Value(), -100.0, 100.0));
  ClickOn(w->BtnSize, 110, 15);
  // The bar gives a floating-point value and the size is whole, so it is rounded to the nearest
  // integer, 12.6 giving 13.
  EXPECT_EQ(s->ButtonSize(), static_cast<int>(std::lround(w->BtnSize->Value())));
  ClickOn(w->ScalaPart, 10, 15);
  // Position 0 stands for a scale part of 1; the trench width below is offset in the same way.
  EXPECT_EQ(s->ScalaPart(), w->ScalaPart->Position() + 1);
  ClickOn(w->TrenchWidth, 10, 15);
  EXPECT_EQ(s->TrenchWidth(), w->TrenchWidth->Position() + 1);

  // The thickness goes to the width of a vertical slider and the height of a horizontal one.
  ClickOn(w->SliderWidth, 10, 15);
  // Position 10, for example, gives 10 * 2 + 20 = 40 pixels.
  const int thick = w->SliderWidth->Position() * 2 + 20;
  EXPECT_EQ(s->Width(), thick);
  ClickOn(w->OrientBtn);
  EXPECT_EQ(s->Orientation(), orHorizontal);
  ClickOn(w->SliderWidth, 110, 15);
  // The position is read afresh because the click has moved the bar, and the height is checked
  // because the slider now lies flat.
  EXPECT_EQ(s->Height(), w->SliderWidth->Position() * 2 + 20);

  // The answer is queued before the click, as the dialog opens and is answered while the click is
  // handled. An empty answer, used below, is a cancel.
  ScriptedDialogs()->QueueColor(0x123456);
  ClickOn(FormPart<TControl>(w, "TrenchColBtn"));
  EXPECT_EQ(s->TrenchColor(), TColor(0x123456));
  const TColor scala = s->ScalaColor();
  ScriptedDialogs()->QueueColor(std::nullopt);
  ClickOn(FormPart<TControl>(w, "ScalaColBtn"));
  EXPECT_EQ(s->ScalaColor(), scala) << "a cancel changes nothing";
  EXPECT_EQ(ScriptedDialogs()->ColorDialogs().back().Color, static_cast<std::uint32_t>(scala))
      << "the dialog starts at the current colour";

  Host->Process();
  // A click near the left end of the now horizontal slider moves its knob, and both readouts must
  // follow it.
  ClickOn(s, 8, s->Height() / 2);
  EXPECT_EQ(w->ValFloat->Text(), FloatToStrF(s->Value(), ffFixed, 6, 2));
  EXPECT_EQ(w->ValPos->Text(), IntToStr(s->Position()));
  korvan::testing::DumpImage(Host->Image());
  ClickOn(FormPart<TControl>(w, "CloseBtn"));
  EXPECT_FALSE(w->Visible());
}

TEST_F(SpinWindows, SeriesSpinnerWindow) {
  TSerieSpinDemo* w = Open<TSerieSpinDemo>();
  EXPECT_EQ(w->Caption(), "SerieSpin Demo");
  EXPECT_EQ(w->SerieSpin->PosText()->Count(), 44);
  EXPECT_EQ(w->SerieSpin->Position(), 22);
  EXPECT_EQ(w->SerieSpin->ColTxtBack(), clMaroon);
  EXPECT_EQ(w->SpinNum->Position(), 6);
  EXPECT_TRUE(w->NumOut->ReadOnly());
  EXPECT_EQ(w->NumOut->UnitText(), " F");

  // Sizer at 0: height 230 and width 161; further right, smaller, always 7 : 10.
  ClickOn(w->Sizer, 1, 15);
  // The two sizes below hold just for a sizer at 0, so the test stops here if the click landed on
  // another value.
  ASSERT_EQ(w->Sizer->Value(), 0);
  EXPECT_EQ(w->SerieSpin->Height(), 230);
  EXPECT_EQ(w->SerieSpin->Width(), 161);
  ClickOn(w->Sizer, 150, 15);
  const int h = 230 - static_cast<int>(std::lround(w->Sizer->Value()));
  EXPECT_EQ(w->SerieSpin->Height(), h);
  // Whole-number division drops the rest: a height of 200 gives 140, a height of 215 gives 150.
  EXPECT_EQ(w->SerieSpin->Width(), 7 * h / 10);
  EXPECT_EQ(w->SerieSpin->Left(), 16) << "it keeps its place";

  // 100 of SpinNum times 1e-6 of "µ | 87675535 | 1e-6".
  Spin(w->SpinPot, true);
  EXPECT_DOUBLE_EQ(w->NumOut->ValueFloat(), 100 * 1e-6);
  // The power stays at 1e-6 while the number goes from 100 to 200, so the output doubles.
  Spin(w->SpinNum, true);
  EXPECT_DOUBLE_EQ(w->NumOut->ValueFloat(), 200 * 1e-6);
  Spin(w->SpinUn, false);
  // A space goes before the unit text, as in the \" F\" the form starts with.
  EXPECT_EQ(w->NumOut->UnitText(), " " + w->SpinUn->PosString());

  ClickOn(w->LedCheck1, 6, 10);
  EXPECT_EQ(w->SerieSpin->BevelOut(), bvLowered);
  ClickOn(w->RaisedBtn, 6, 10);
  EXPECT_EQ(w->SerieSpin->BevelOut(), bvRaised);
  // The check box goes down ("wide") at one click and up ("small") at the next.
  ClickOn(w->BevWidthBtn, 6, 10);
  EXPECT_EQ(w->SerieSpin->BevWidth(), 2);
  ClickOn(w->BevWidthBtn, 6, 10);
  EXPECT_EQ(w->SerieSpin->BevWidth(), 1);

  // Colours carry red in the low byte, so 0x00FF00 is clLime and 0x0000FF, queued next, is clRed.
  ScriptedDialogs()->QueueColor(0x00FF00);
  ClickOn(w->ColBackBtn, 6, 10);
  EXPECT_EQ(w->SerieSpin->ColTxtBack(), clLime);
  ScriptedDialogs()->QueueColor(0x0000FF);
  ClickOn(w->ColTextBtn, 6, 10);
  EXPECT_EQ(w->SerieSpin->Font()->Color(), clRed);
  const int beeps = Beeps();
  Spin(w->SerieSpin, true);
  EXPECT_EQ(Beeps(), beeps + 1);
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(SpinWindows, BitBoxRowWindow) {
  TBoxLineDemo* w = Open<TBoxLineDemo>();
  EXPECT_EQ(w->Caption(), "BoxLine Demo");
  EXPECT_EQ(w->BoxLine1->Orientation(), orVertical);
  EXPECT_EQ(w->BoxLine1->Box(4)->CaptLong(), "Main");
  EXPECT_EQ(w->BoxLine2->Box(7)->CaptLong(), "Bit 7");
  EXPECT_EQ(w->HighNibble->DispTyp(), TDispType::hexa);

  ClickOn(w->Status[3], 6, 10);
  EXPECT_TRUE(w->BoxLine1->Box(3)->Status());
  ClickOn(w->Enable[5], 6, 10);
  EXPECT_FALSE(w->BoxLine1->Box(5)->Enabled());

  // A click on a box toggles the box and its status check box together.
  Host->Process();
  const TRect b = w->BoxLine1->Box(1)->BoxRect();
  ClickOn(w->BoxLine1, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
  EXPECT_TRUE(w->Status[1]->Checked());
  EXPECT_TRUE(w->BoxLine1->Box(1)->Status());
  // The same spot is hit again; the box and its check box must go back together, or a later click
  // would find them out of step.
  ClickOn(w->BoxLine1, (b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2);
  EXPECT_FALSE(w->Status[1]->Checked());
  EXPECT_FALSE(w->BoxLine1->Box(1)->Status());

  // The low wheel counts the byte on through its carry and borrow.
  for (int i = 0; i < 15; ++i) Wheel7(w->LowNibble, true);
  EXPECT_EQ(w->BoxLine2->BoxStatByte(), 0x0F);
  // The sixteenth step takes the low digit from 15 to 0 and carries 1 into the high digit, so the
  // byte goes from 0x0F to 0x10.
  Wheel7(w->LowNibble, true);
  EXPECT_EQ(w->LowNibble->ValueInt(), 0);
  EXPECT_EQ(w->HighNibble->ValueInt(), 1);
  EXPECT_EQ(w->BoxLine2->BoxStatByte(), 0x10);
  // Stepping down from 0 borrows: the low digit becomes 15 and the high digit goes from 1 back to
  // 0.
  Wheel7(w->LowNibble, false);
  EXPECT_EQ(w->BoxLine2->BoxStatByte(), 0x0F);
  // The high digit has nothing above it to borrow from, so it wraps from 0 to 15 while the low
  // digit stays at 15, giving 0xFF.
  Wheel7(w->HighNibble, false);
  EXPECT_EQ(w->HighNibble->ValueInt(), 15);
  EXPECT_EQ(w->BoxLine2->BoxStatByte(), 0xFF);

  ClickOn(w->OrderCheck);
  EXPECT_TRUE(w->BoxLine2->OrderUp());
  ClickOn(w->VertCheck);
  EXPECT_EQ(w->BoxLine2->Orientation(), orVertical);
  korvan::testing::DumpImage(Host->Image());
}

}  // namespace
}  // namespace korvan::test
