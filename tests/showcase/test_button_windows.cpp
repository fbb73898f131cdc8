// The demo windows of the buttons and LED controls: the settings their form files give, and
// what each of their controls writes into the component under test, driven by clicks and
// typing.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "showcase/formbev.h"
#include "showcase/formledt.h"
#include "showcase/fschalts.h"
#include "showcase/ftaster.h"
#include "showcase/fledchk.h"
#include "showcase/fmultbmp.h"
#include "tests/showcase/showcase_fixture.h"

namespace korvan::test {
namespace {

class ButtonWindows : public DemoWindowTest {
 protected:
  // The bevel and switch-function selectors every window of the family shares.
  void CheckFrameSelectors(TFrameBase* Target, TRadioGroup* Out, TRadioGroup* In, TRadioGroup* Switch);
};

// Clicks through each selector and checks after each click that the target took the value
// belonging to that item. Both bevels end as bvLowered. Switch may be null for a window without
// that selector; otherwise its item 0 comes last, so the target is left with tsNone for the checks
// that follow.
void ButtonWindows::CheckFrameSelectors(TFrameBase* Target, TRadioGroup* Out, TRadioGroup* In,
                                        TRadioGroup* Switch) {
  const TBevelCut cuts[] = {bvNone, bvRaised, bvLowered};
  for (int i = 0; i < 3; ++i) {
    Choose(Out, i);
    EXPECT_EQ(Target->BevelOut(), cuts[i]) << "outer, item " << i;
    Choose(In, i);
    EXPECT_EQ(Target->BevelIn(), cuts[i]) << "inner, item " << i;
  }
  if (!Switch) return;
  const TTastStyle styles[] = {tsNone, tsPushPull, tsPush};
  for (int i : {1, 2, 0}) {
    Choose(Switch, i);
    EXPECT_EQ(Target->ButtonStyle(), styles[i]) << "switch, item " << i;
  }
}

TEST_F(ButtonWindows, BevelWindowWritesTheBevelButton) {
  TBevelDemo* w = Open<TBevelDemo>();
  EXPECT_EQ(w->Caption(), "Bevel 3D");
  EXPECT_EQ(w->BorderStyle(), bsDialog);
  EXPECT_EQ(w->Bevel3D1->Caption(), "Bevel 3D");
  EXPECT_EQ(w->Bevel3D1->Caption1(), "Text 2");
  EXPECT_FALSE(w->Bevel3D1->CaptEnable());
  EXPECT_EQ(w->Bevel3D1->ButtonStyle(), tsNone);
  EXPECT_TRUE(w->Bevel3D2->WordWrap());
  EXPECT_EQ(w->Bevel3D2->ButtonStyle(), tsPushPull);
  EXPECT_EQ(w->Bevel3D2->Caption(), "Das ist ein WordWrap Demo |This is a wordwrap demo");

  // The selectors act on Bevel3D1 only; Bevel3D2 was checked above for its form settings alone.
  CheckFrameSelectors(w->Bevel3D1, w->SelBevelOut, w->SelBevelIn, w->SelSchalter);
  const TBevelCut cuts[] = {bvNone, bvRaised, bvLowered};
  for (int i = 0; i < 3; ++i) {
    Choose(w->SelTextBevel, i);
    EXPECT_EQ(w->Bevel3D1->CaptBevel(), cuts[i]);
  }
  const TTextStyle adjust[] = {ttLeft, ttCenter, ttRight};
  for (int i = 0; i < 3; ++i) {
    Choose(w->SelTextAdj, i);
    EXPECT_EQ(w->Bevel3D1->TextAdjust(), adjust[i]);
  }

  Retype(w->Edit1, "Oben");
  EXPECT_EQ(w->Bevel3D1->Caption(), "Oben");
  Retype(w->Edit2, "Unten");
  EXPECT_EQ(w->Bevel3D1->Caption1(), "Unten");
  // A caption set from outside makes the next check meaningful: "Oben" can return only if choosing
  // the item copies the edit's text again.
  w->Bevel3D1->SetCaption("other");
  Choose(w->SelTexte, 1);
  EXPECT_TRUE(w->Bevel3D1->CaptEnable());
  EXPECT_EQ(w->Bevel3D1->Caption(), "Oben") << "the captions come from the edits";
  Choose(w->SelTexte, 0);
  EXPECT_FALSE(w->Bevel3D1->CaptEnable());

  // The list of beeps keeps growing during a test, so only the difference to an earlier count says
  // anything.
  const int before = Beeps();
  ClickOn(w->Bevel3D1, 20, 20);
  EXPECT_EQ(Beeps(), before + 1);
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(ButtonWindows, LedKeyWindowRunsItsActionsAndScanner) {
  // The scanner's step is a global that outlives windows. A foreign value is planted before the
  // window exists to show that creating it sets -1.
  LedScanStep = 2;
  TLedTastDemo* w = Open<TLedTastDemo>();
  EXPECT_EQ(LedScanStep, -1) << "the window's creation resets the scanner";
  EXPECT_EQ(w->Caption(), "Led-Tasten Demo");
  EXPECT_EQ(w->LedTaste1->Caption(), "Tup");
  EXPECT_EQ(w->LedTaste1->Caption1(), "Tdown");
  EXPECT_EQ(w->LedTaste1->ColLed(), clLime);
  const TColor strip[] = {clYellow, clLime, clAqua, clFuchsia};
  const TColor bars[] = {clRed, clAqua, clYellow, clLime};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(w->Led[i]->ColLed(), strip[i]);
    EXPECT_EQ(w->Led[i]->LedShape(), ledRectangle);
    EXPECT_EQ(w->LedBar[i]->ColLed(), bars[i]);
    EXPECT_FALSE(w->LedBar[i]->LedOn());
  }
  EXPECT_EQ(w->Timer1->TimerMode(), tmBlinking);
  EXPECT_EQ(w->Timer1->Time(), 50);

  CheckFrameSelectors(w->LedTaste1, w->SelBevelOut, w->SelBevelIn, w->SelSchalter);
  const TColor colours[] = {clLime, clYellow, clRed, clAqua};
  for (int i = 0; i < 4; ++i) {
    Choose(w->SelLedColor, i);
    EXPECT_EQ(w->LedTaste1->ColLed(), colours[i]);
  }
  Choose(w->SelLedTyp, 1);
  EXPECT_EQ(w->LedTaste1->LedShape(), ledRectangle);
  Choose(w->SelLedTyp, 0);
  EXPECT_EQ(w->LedTaste1->LedShape(), ledCircle);
  Retype(w->Edit1, "A");
  Choose(w->SelTexte, 2);
  EXPECT_EQ(w->LedTaste1->CaptType(), ctBevel);
  EXPECT_EQ(w->LedTaste1->Caption(), "A");
  // Caption1 has gone from "Tdown" to "Td" although nothing was typed for it, so it is checked
  // together with the typed "A".
  EXPECT_EQ(w->LedTaste1->Caption1(), "Td");
  Choose(w->SelTexte, 0);
  EXPECT_EQ(w->LedTaste1->CaptType(), ctNone);

  // The action selector works on the key and the strip of four together: item 1 lights all
  // steadily, item 2 makes them blink, item 0 switches both off.
  std::vector<TLedButton*> five = {w->LedTaste1, w->Led[0], w->Led[1], w->Led[2], w->Led[3]};
  Choose(w->SelLedAction, 1);
  for (TLedButton* l : five) EXPECT_TRUE(l->LedOn() && !l->LedBlink()) << l->Name();
  // The key is switched off by hand so that its LedOn differs from what item 1 left, which shows
  // whether choosing blink touches it.
  w->LedTaste1->SetLedOn(false);
  Choose(w->SelLedAction, 2);
  EXPECT_FALSE(w->LedTaste1->LedOn()) << "blink leaves the key's LedOn alone";
  EXPECT_TRUE(w->LedTaste1->LedBlink());
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(w->Led[i]->LedBlink());
    EXPECT_EQ(w->Led[i]->LedOn(), i % 2 == 0) << "Led1 and Led3 in one phase, Led2 and Led4 in the other";
  }
  Choose(w->SelLedAction, 0);
  for (TLedButton* l : five) EXPECT_TRUE(!l->LedOn() && !l->LedBlink()) << l->Name();

  // Four toggles and a pause per five events, round and round, from a fresh scanner.
  LedScanStep = -1;
  // Each click above moved the clock by a second, so the window's timer may already have changed
  // the bars; the step and all four bars must start afresh for the table to fit.
  for (TLedButton* b : w->LedBar) b->SetLedOn(false);
  // Events 0 to 3 switch bars 0 to 3 on, event 4 is the pause and changes nothing, and events 5
  // and 6 begin the next round by toggling bars 0 and 1 off.
  const std::vector<std::vector<bool>> expected = {
      {true, false, false, false}, {true, true, false, false}, {true, true, true, false},
      {true, true, true, true},    {true, true, true, true},   {false, true, true, true},
      {false, false, true, true}};
  for (std::size_t e = 0; e < expected.size(); ++e) {
    // The handler is called directly, so the seven steps do not depend on the clock or on the
    // timer's interval.
    w->Timer1TimerEvent(w->Timer1, true);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w->LedBar[i]->LedOn(), expected[e][i]) << "event " << e << " bar " << i;
  }
  // Here only the clock moves. A step is noted when it differs from the last one noted, so three
  // entries mean that the scanner moved at least twice within 60 ticks.
  std::vector<int> steps;
  for (int i = 0; i < 60; ++i) {
    AdvanceTime(kTickMs);
    Host->Process();
    if (steps.empty() || steps.back() != LedScanStep) steps.push_back(LedScanStep);
  }
  EXPECT_GE(steps.size(), 3u) << "the shared timer drives the scanner";
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(ButtonWindows, SlideSwitchWindowWritesTextsAndBorders) {
  TSchalterDemo* w = Open<TSchalterDemo>();
  EXPECT_EQ(w->Caption(), "Schiebeschalter Demo");
  EXPECT_EQ(w->Schalter1->TextPos1(), "ON");
  EXPECT_EQ(w->Schalter1->TextPos2(), "OFF");
  EXPECT_EQ(w->Schalter1->Position(), swPos2);
  // This window has no switch-function selector, so null skips that part of the check.
  CheckFrameSelectors(w->Schalter1, w->SelBevelOut, w->SelBevelIn, nullptr);
  Retype(w->Edit1, "AN");
  EXPECT_EQ(w->Schalter1->TextPos1(), "AN");
  Retype(w->Edit2, "AUS");
  EXPECT_EQ(w->Schalter1->TextPos2(), "AUS");
  // Each box is paired with a function that reads its border afresh, since the value has to be
  // fetched after the click.
  struct Case { TCheckBox* box; std::function<bool()> side; } cases[] = {
      {w->TopEna, [w] { return w->Schalter1->BordTop(); }},
      {w->RightEna, [w] { return w->Schalter1->BordRight(); }},
      {w->LeftEna, [w] { return w->Schalter1->BordLeft(); }},
      {w->BottomEna, [w] { return w->Schalter1->BordBottom(); }},
  };
  // All four boxes start checked: the first click must clear both box and border, the second
  // brings the border back. Every case thus leaves the switch as it found it.
  for (const Case& c : cases) {
    ClickOn(c.box);
    EXPECT_EQ(c.side(), c.box->Checked()) << c.box->Name();
    EXPECT_FALSE(c.box->Checked()) << c.box->Name();
    ClickOn(c.box);
    EXPECT_TRUE(c.side()) << c.box->Name();
  }
  const int before = Beeps();
  // One click moves the slide from swPos2, where the form put it, to swPos1 and beeps once.
  ClickOn(w->Schalter1, 20, 20);
  EXPECT_EQ(w->Schalter1->Position(), swPos1);
  EXPECT_EQ(Beeps(), before + 1);
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(ButtonWindows, PictureButtonWindowWritesThePictureButton) {
  TTasterDemo* w = Open<TTasterDemo>();
  EXPECT_EQ(w->Caption(), "Leucht-Taster Demo");
  for (TPictButton* b : {w->Taster, w->Taster2, w->Taster3}) {
    EXPECT_EQ(b->Text(), "Aus");
    EXPECT_EQ(b->Text1(), "Ein");
    EXPECT_EQ(b->Text2(), "Stop");
    EXPECT_EQ(b->Shape(), sstRoundRect);
  }
  EXPECT_EQ(w->Taster->PictStyle(), TPictStyle::Picture);
  EXPECT_EQ(w->Taster->ColBack(), clBlack);
  EXPECT_EQ(w->Taster2->ButtonStyle(), tsPush);
  EXPECT_EQ(w->Taster3->ButtonStyle(), tsPushPull);

  CheckFrameSelectors(w->Taster, w->SelBevelOut, w->SelBevelIn, w->SelSchalter);
  Choose(w->SelLeucht, 1);
  EXPECT_TRUE(w->Taster->BlinkOn());
  Choose(w->SelLeucht, 0);
  EXPECT_FALSE(w->Taster->BlinkOn());
  const TColor colours[] = {clLime, clYellow, clRed, clAqua};
  for (int i = 0; i < 4; ++i) {
    Choose(w->SelColor, i);
    EXPECT_EQ(w->Taster->ColBack(), colours[i]);
  }
  const TPictStyle styles[] = {TPictStyle::Picture, TPictStyle::oneRow, TPictStyle::twoRow, TPictStyle::threeRow};
  // The form starts with Picture, so going from item 3 down to 0 makes the first click a real
  // change and ends on the starting style.
  for (int i : {3, 2, 1, 0}) {
    Choose(w->SelZeilen, i);
    EXPECT_EQ(w->Taster->PictStyle(), styles[i]);
  }
  const TShapeTypeT shapes[] = {sstCircle, sstRectangle, sstRoundRect, sstSquare, sstRoundSquare};
  for (int i = 0; i < 5; ++i) {
    Choose(w->SelForm, i);
    EXPECT_EQ(w->Taster->Shape(), shapes[i]);
  }
  // The loop above ended on Picture, so the three-row style is chosen again before the first and
  // third row texts are typed.
  Choose(w->SelZeilen, 3);
  Retype(w->Zeile1, "Halt");
  Retype(w->Zeile3, "Not");
  EXPECT_EQ(w->Taster->Text(), "Halt");
  EXPECT_EQ(w->Taster->Text2(), "Not");

  // The push button blinks only while held; the push-pull one while latched.
  AdvanceTime(1000);
  // ClickOn would press and release in one go, and the blinking would be over before it could be
  // checked. The second that passes before this keeps the press from counting as a double click.
  Host->Press(w->Taster2, 40, 40);
  Host->Process();
  EXPECT_TRUE(w->Taster2->BlinkOn());
  Host->Release(w->Taster2, 40, 40);
  Host->Process();
  EXPECT_FALSE(w->Taster2->BlinkOn());
  // Counted only after Taster2 has been released, so the two beeps expected below belong to the
  // two clicks on Taster3.
  const int before = Beeps();
  ClickOn(w->Taster3, 40, 40);
  EXPECT_TRUE(w->Taster3->Down());
  EXPECT_TRUE(w->Taster3->BlinkOn());
  ClickOn(w->Taster3, 40, 40);
  EXPECT_FALSE(w->Taster3->BlinkOn());
  EXPECT_EQ(Beeps(), before + 2);
  korvan::testing::DumpImage(Host->Image());
}

}  // namespace
}  // namespace korvan::test

namespace korvan::test {
namespace {

TEST_F(ButtonWindows, MultiBitmapWindowRunsStepsAndPlaysItsPictures) {
  TMultiBmpDemo* w = Open<TMultiBmpDemo>();
  EXPECT_EQ(w->Caption(), "MultiBmp Demo");
  // A picture holds its frames side by side, each 32 pixels wide, so a component with 6 frames
  // needs a glyph of 192.
  struct Frames { TMultiBmp* b; int n; } frames[] = {
      {w->Dog, 6}, {w->Dogv, 6}, {w->Monkey, 10}, {w->Rose, 20}, {w->Rocket, 20}, {w->Jet, 20}, {w->Car, 20},
      {w->MultiBmp[0], 8}, {w->MultiBmp[1], 8}, {w->MultiBmp[2], 4}, {w->MultiBmp[3], 4}, {w->CloseBtn, 2}};
  for (const Frames& f : frames) {
    EXPECT_EQ(f.b->GlyphNums(), f.n) << f.b->Name();
    EXPECT_EQ(f.b->GetGlyph()->Width(), 32 * f.n) << f.b->Name();
  }
  EXPECT_TRUE(w->CloseBtn->BlinkOn());
  EXPECT_EQ(w->SmartTimer1->Time(), 100);

  // Frames count from 1. Seven events take the six-frame dog through 2, 3, 4, 5, 6, 1 to 2, while
  // the monkey with its ten frames gets to 8 without wrapping.
  for (int i = 0; i < 7; ++i) w->SmartTimer1TimerEvent(w->SmartTimer1, true);
  EXPECT_EQ(w->Dog->GlyphSel(), 2) << "six frames, round";
  EXPECT_EQ(w->Dogv->GlyphSel(), 2);
  EXPECT_EQ(w->Monkey->GlyphSel(), 8);

  // Starting from frame 7 makes the restart visible. Up to frame 2 is accepted afterwards, as the
  // play may already have moved on by a step.
  w->Rose->SetGlyphSel(7);
  ClickOn(w->Rose, 20, 20);
  EXPECT_TRUE(w->Rose->Animate());
  EXPECT_LE(w->Rose->GlyphSel(), 2) << "a click restarts the play at the first frame";
  // The limit of 100 ticks lets a play that never ends fail the check below instead of looping for
  // ever.
  for (int i = 0; i < 100 && w->Rose->Animate(); ++i) {
    AdvanceTime(kTickMs);
    Host->Process();
  }
  EXPECT_FALSE(w->Rose->Animate()) << "the play stops after one pass";

  // Each click shows the next of eight frames, from 2 up to 8; the ninth state is frame 1 again.
  for (int i = 2; i <= 8; ++i) {
    ClickOn(w->MultiBmp[0], 20, 20);
    EXPECT_EQ(w->MultiBmp[0]->GlyphSel(), i);
  }
  ClickOn(w->MultiBmp[0], 20, 20);
  EXPECT_EQ(w->MultiBmp[0]->GlyphSel(), 1);
  // The image is taken before the last click, because that one closes the window.
  korvan::testing::DumpImage(Host->Image());
  ClickOn(w->CloseBtn, 20, 20);
  EXPECT_FALSE(w->Visible()) << "the close picture closes the window";
}

TEST_F(ButtonWindows, LedCheckWindowDrivesFunctionStateAndCaption) {
  TLedCheckDemo* w = Open<TLedCheckDemo>();
  // The window's check boxes are addressed by their index in this array: 1 to 4 choose the mode, 5
  // and 6 the state, 7 and 8 the LED shape, 11 to 14 the caption's place and 15 is Exit.
  TLedCheck* const* c = w->Check;
  EXPECT_EQ(w->Caption(), "LedCheck Demo");
  EXPECT_EQ(w->LedCheck->CheckMode(), lcNone);
  EXPECT_EQ(w->LedCheck->LedSize(), 30);
  EXPECT_EQ(w->LedCheck->GroupIndex(), 4);
  EXPECT_EQ(c[9]->GroupIndex(), 4);
  EXPECT_EQ(c[9]->LedCol(), clAqua);
  EXPECT_EQ(c[15]->CheckMode(), lcButton);

  // lcNone is the starting mode and therefore comes last, when the click on it really changes
  // something. Only the radio mode shows picture 1 on both sides.
  struct Mode { int box; TCheckMode mode; int picture; } modes[] = {
      {2, lcButton, 2}, {3, lcCheckBox, 2}, {4, lcRadioBtn, 1}, {1, lcNone, 2}};
  for (const Mode& m : modes) {
    ClickOn(c[m.box]);
    EXPECT_EQ(w->LedCheck->CheckMode(), m.mode) << m.box;
    EXPECT_EQ(w->MultiBmpL->GlyphSel(), m.picture) << m.box;
    EXPECT_EQ(w->MultiBmpR->GlyphSel(), m.picture) << m.box;
  }

  ClickOn(c[5]);
  EXPECT_TRUE(w->LedCheck->Checked());
  ClickOn(c[6]);
  EXPECT_FALSE(w->LedCheck->Checked());

  // As a check box, a press of the LED check mirrors into "Checked" and "UnChecked".
  ClickOn(c[3]);
  // The click on box 6 left the LED check off, so the first press must switch it on and the second
  // off, with boxes 5 and 6 following as opposites.
  for (bool expected : {true, false}) {
    ClickOn(w->LedCheck, 15, 25);
    EXPECT_EQ(w->LedCheck->Checked(), expected);
    EXPECT_EQ(c[5]->Checked(), expected);
    EXPECT_EQ(c[6]->Checked(), !expected);
  }

  // LedCheck9 reports to the state boxes only with "RadioBtn" chosen.
  ClickOn(c[9], 15, 25);
  // The mode is still lcCheckBox here, so the click on box 9 must leave the state boxes as the
  // loop above ended: 5 off and 6 on.
  EXPECT_FALSE(c[5]->Checked());
  EXPECT_TRUE(c[6]->Checked());
  ClickOn(c[4]);
  ClickOn(c[9], 15, 25);
  // Compared with the live state of box 9 and not with fixed values: box 6 follows it, box 5 shows
  // the opposite.
  EXPECT_EQ(c[6]->Checked(), c[9]->Checked());
  EXPECT_EQ(c[5]->Checked(), !c[9]->Checked());

  ClickOn(c[7]);
  EXPECT_EQ(w->LedCheck->LedShape(), ledRectangle);
  ClickOn(c[8]);
  EXPECT_EQ(w->LedCheck->LedShape(), ledCircle);

  const TOrientType places[] = {orRight, orLeft, orTop, orBottom};
  // Box 11+i sets places[i], so the order is left, top, bottom and finally right.
  for (int i : {1, 2, 3, 0}) {
    ClickOn(c[11 + i]);
    EXPECT_EQ(c[10]->CaptPos(), places[i]);
  }
  ClickOn(c[19]);
  EXPECT_TRUE(c[10]->CaptAutoFrm());
  EXPECT_FALSE(c[10]->CaptFrame()) << "the two frame choices are one radio group";
  ClickOn(c[16]);
  EXPECT_TRUE(c[10]->CaptFrame());
  // Box 17 is a toggle: the first click gives a raised inner and a lowered outer bevel, the second
  // takes both back to none.
  ClickOn(c[17]);
  EXPECT_EQ(c[10]->BevelIn(), bvRaised);
  EXPECT_EQ(c[10]->BevelOut(), bvLowered);
  ClickOn(c[17]);
  EXPECT_EQ(c[10]->BevelIn(), bvNone);
  EXPECT_EQ(c[10]->BevelOut(), bvNone);
  ClickOn(c[18]);
  EXPECT_TRUE(c[10]->Framed());

  // A click near the slider's left end selects a small value. The LED size must equal that value
  // rounded to a whole number, and being below the form's 30 proves that it changed.
  ClickOn(w->Slider, 3, 15);
  EXPECT_EQ(w->LedCheck->LedSize(), static_cast<int>(std::lround(w->Slider->Value())));
  EXPECT_LT(w->LedCheck->LedSize(), 30);
  korvan::testing::DumpImage(Host->Image());

  // Exit has to be the last click, since it hides the window that all the other checks work on.
  ClickOn(c[15], 15, 25);
  EXPECT_FALSE(w->Visible()) << "Exit closes the window";
}

}  // namespace
}  // namespace korvan::test
