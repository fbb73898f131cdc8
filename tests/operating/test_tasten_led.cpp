/*
 * Exercises two kinds of LED key, TLedCheck and TLedButton: value limits, click and group
 * behaviour, blinking, flashing, captions and the trip through a form file. Check() places a check
 * and hooks handlers that log to Events, while Button() hooks none, so the button tests look at
 * Down() and at pixels. LedPixel() reads the lamp colour from the painted surface, where the full
 * colour means lit and DimColor of it means dark.
 */
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using Log = std::vector<std::string>;

class LedKeyTest : public OperatingTest {
 protected:
  void SetUp() override {
    OperatingTest::SetUp();
    MakeHost(420, 300);
    Host->Form()->SetName("Host");
  }
  TLedCheck* Check(const std::string& Name, int Top, TCheckMode Mode = lcCheckBox, int Group = 0) {
    // The height of 24 puts the middle row at 12, which is why the tests that press and release by
    // hand use the point 5,12, the same one ClickOn works out.
    auto* c = Place<TLedCheck>(Name, 10, Top, 120, 24);
    c->SetCheckMode(Mode);
    c->SetGroupIndex(Group);
    c->SetCaption(Name);
    c->OnDown = [this, Name](TObject*) { Events.push_back(Name + ".OnDown"); };
    c->OnUp = [this, Name](TObject*) { Events.push_back(Name + ".OnUp"); };
    c->onClick = [this, Name](TObject*) { Events.push_back(Name + ".onClick"); };
    Host->Process();
    return c;
  }
  TLedButton* Button(const std::string& Name, int Left, TCaptType Type = ctBevel) {
    auto* b = Place<TLedButton>(Name, Left, 150, 60, 60);
    b->SetCaptType(Type);
    Host->Process();
    return b;
  }
  void ClickOn(TControl* C) {
    AdvanceTime(1000);
    Host->Click(C, 5, C->Height() / 2);
  }
  // The colour in the middle of the LED body.
  static TColor LedPixel(TLedKey* K) {
    // The control is asked for the centre of its LED, so the helper still finds it when the
    // caption side, the shape or the size changes.
    const TPoint p = K->LedCentre();
    return SurfacePixel(K, p.x, p.y);
  }
  Log Events;
};

TEST_F(LedKeyTest, WritersClamp) {
  TLedCheck* c = Check("A", 10);
  // The size is held to 6 to 30: 40 is stored as 30 and 2 as 6, while 12 is kept.
  struct Case { int written, stored; } sizes[] = {{40, 30}, {2, 6}, {12, 12}};
  for (auto s : sizes) {
    c->SetLedSize(s.written);
    EXPECT_EQ(c->LedSize(), s.stored) << s.written;
  }
  c->SetLedFlashTime(50);
  EXPECT_EQ(c->LedFlashTime(), 100);
  c->SetGroupIndex(-4);
  EXPECT_EQ(c->GroupIndex(), 0);
  TLedButton* b = Button("B", 10);
  // The group index is held to 0 to 255; this is the upper end, the check above the lower one. A
  // caption of 40 characters is cut to 32.
  b->SetGroupIndex(300);
  EXPECT_EQ(b->GroupIndex(), 255);
  b->SetCaption(std::string(40, 'x'));
  EXPECT_EQ(b->Caption().str().size(), 32u);
}

TEST_F(LedKeyTest, BevelWidthGrowsWithTheLed) {
  struct Case { int size, width; } cases[] = {{8, 1}, {18, 4}, {30, 6}};
  for (auto c : cases) EXPECT_EQ(TLedCheck::LedBevelWidth(c.size), c.width) << c.size;
}

TEST_F(LedKeyTest, ACheckKeepsRoomForItsLed) {
  TLedCheck* c = Check("A", 10);
  c->SetBounds(10, 10, 5, 5);
  EXPECT_EQ(c->Width(), 18);
  EXPECT_EQ(c->Height(), 18);
  c->SetBevelOut(bvRaised);
  c->SetBevWidth(2);
  // The same request for 5 by 5 now ends at 22: the least width of 18 plus a bevel of 2 on either
  // side.
  c->SetBounds(10, 10, 5, 5);
  EXPECT_EQ(c->Width(), 22);
}

TEST_F(LedKeyTest, CheckBoxTogglesAndReports) {
  TLedCheck* c = Check("A", 10);
  ClickOn(c);
  EXPECT_TRUE(c->Checked());
  EXPECT_EQ(LedPixel(c), ColorToRGB(clRed));
  ClickOn(c);
  EXPECT_FALSE(c->Checked());
  EXPECT_EQ(LedPixel(c), DimColor(clRed));
  // The change of state is reported first and onClick last, for both directions.
  EXPECT_EQ(Events, (Log{"A.OnDown", "A.onClick", "A.OnUp", "A.onClick"}));
}

TEST_F(LedKeyTest, RadioChecksFormAGroup) {
  TLedCheck* a = Check("A", 10, lcRadioBtn, 2);
  TLedCheck* b = Check("B", 40, lcRadioBtn, 2);
  TLedCheck* c = Check("C", 70, lcRadioBtn, 2);
  ClickOn(a);
  EXPECT_TRUE(a->Checked());
  ClickOn(b);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(c->Checked());
  Events.clear();
  // Here the group rule works inside the click: nothing changes, so not even onClick is raised.
  ClickOn(b);  // a checked member of a group stays checked and is silent
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(Events.empty());
}

TEST_F(LedKeyTest, RadioWithoutAGroupTogglesLikeACheckBox) {
  // Group 0 means no group, so no rule keeps the key checked and the second click clears it.
  TLedCheck* a = Check("A", 10, lcRadioBtn, 0);
  ClickOn(a);
  ClickOn(a);
  EXPECT_FALSE(a->Checked());
}

TEST_F(LedKeyTest, PushKeyLightsWhileHeld) {
  TLedCheck* a = Check("A", 10, lcButton);
  // Press and release are sent separately so that the lamp can be looked at while the key is held.
  // onClick follows after the release, behind OnUp.
  Host->Press(a, 5, 12);
  EXPECT_TRUE(a->Checked());
  EXPECT_EQ(LedPixel(a), ColorToRGB(clRed));
  Host->Release(a, 5, 12);
  EXPECT_FALSE(a->Checked());
  EXPECT_EQ(Events, (Log{"A.OnDown", "A.OnUp", "A.onClick"}));
}

TEST_F(LedKeyTest, DisabledCheckShowsGrey) {
  TLedCheck* a = Check("A", 10);
  // The check is on before it is disabled, so grey must win over the lit red as well.
  a->SetChecked(true);
  a->SetEnabled(false);
  Host->Process();
  EXPECT_EQ(LedPixel(a), kDisabledLampColor);
}

TEST_F(LedKeyTest, CheckBlinksOnlyWhileChecked) {
  TLedCheck* a = Check("A", 10);
  a->SetLedBlink(true);
  std::vector<TColor> seen;
  // Blinking is set but the key is unchecked, so three samples 7 ticks apart must all be the dark
  // colour.
  for (int i = 0; i < 3; ++i) {
    Ticks(7);
    seen.push_back(LedPixel(a));
  }
  EXPECT_EQ(seen, std::vector<TColor>(3, DimColor(clRed)));
  a->SetChecked(true);
  seen.clear();
  // Once the key is checked, two samples 7 ticks apart fall into opposite phases and must differ.
  for (int i = 0; i < 2; ++i) {
    Ticks(7);
    seen.push_back(LedPixel(a));
  }
  EXPECT_NE(seen[0], seen[1]);
}

TEST_F(LedKeyTest, FlashLightsForItsTime) {
  TLedCheck* a = Check("A", 10);
  a->SetLedFlashTime(300);
  // The key is unchecked, so the light comes from the flash alone, and it is there before the
  // first tick. It still shows after 3 ticks and has gone after 6, on either side of the 5 ticks
  // it lasts.
  a->SetLedFlash(true);
  EXPECT_EQ(LedPixel(a), ColorToRGB(clRed));
  Ticks(3);
  EXPECT_EQ(LedPixel(a), ColorToRGB(clRed));
  Ticks(3);  // 300 ms are 5 ticks
  EXPECT_EQ(LedPixel(a), DimColor(clRed));
}

TEST_F(LedKeyTest, LedButtonLampIsIndependentOfTheKey) {
  TLedButton* b = Button("B", 10, ctLed);
  b->SetCaption("ON");
  // The click latches the key but leaves the lamp dark; LedOn is what lights it.
  ClickOn(b);
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(LedPixel(b), DimColor(clLime));
  b->SetLedOn(true);
  EXPECT_EQ(LedPixel(b), ColorToRGB(clLime));
}

TEST_F(LedKeyTest, LedButtonBlinksAgainstItsLamp) {
  TLedButton* off = Button("Off", 10);
  TLedButton* on = Button("On", 100);
  on->SetLedOn(true);
  off->SetLedBlink(true);
  on->SetLedBlink(true);
  // Each LED changes at its own tick of the cycle, to the blink phase of that moment: lit
  // while the phase is high for a lamp that is off, dark then for a lamp that is on.
  TColor last[2] = {LedPixel(off), LedPixel(on)};
  int changes[2] = {0, 0};
  for (int tick = 0; tick < 21; ++tick) {
    Ticks(1);
    TLedButton* keys[2] = {off, on};
    for (int k = 0; k < 2; ++k) {
      const TColor now = LedPixel(keys[k]);
      // A lamp can lag behind BlinkHigh until its own tick comes, so the phase is compared just
      // when its colour changes. The counts after the loop make sure that such changes happened,
      // as the loop would otherwise pass without a comparison.
      if (now == last[k]) continue;
      ++changes[k];
      const bool lit = now == ColorToRGB(clLime);
      EXPECT_EQ(lit, k == 0 ? BlinkHigh : !BlinkHigh) << "key " << k << " at tick " << tick;
      last[k] = now;
    }
  }
  EXPECT_GE(changes[0], 2);
  EXPECT_GE(changes[1], 2);
}

TEST_F(LedKeyTest, SecondCaptionShowsOnlyWhileDown) {
  TLedButton* b = Button("B", 10);
  b->SetCaption1("RUN");
  Host->Process();
  const TRect r = b->CaptRect();
  // Counts the black pixels inside the caption area. Button() sets no main caption, so black can
  // come just from the second one.
  auto darkPixels = [&] {
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) n += SurfacePixel(b, x, y) == ColorToRGB(clBlack);
    return n;
  };
  EXPECT_EQ(darkPixels(), 0);
  // A click leaves the key down, so the second caption stays on view for the count.
  ClickOn(b);
  EXPECT_GT(darkPixels(), 0);
}

TEST_F(LedKeyTest, LedButtonsRadioInAGroup) {
  TLedButton* a = Button("A", 10);
  TLedButton* b = Button("B", 100);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  ClickOn(a);
  ClickOn(b);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  ClickOn(b);  // the last one down stays down without AllowAllUp
  EXPECT_TRUE(b->Down());
}

TEST_F(LedKeyTest, LedKeysRoundTripThroughAFormFile) {
  TLedCheck* c = Check("C", 10, lcRadioBtn, 3);
  c->SetCaptPos(orLeft);
  c->SetLedShape(ledRectangle);
  c->SetLedCol(clBlue);
  c->SetChecked(true);
  TLedButton* b = Button("B", 10, ctLed);
  b->SetColLed(clYellow);
  b->SetCaption("GO");
  b->SetLedOn(true);
  TForm target(nullptr);
  auto* c2 = RoundTrip(Host->Form(), c, &target);
  // RoundTrip hands back the copy of c. The button travelled in the same form and is found by its
  // name.
  auto* b2 = dynamic_cast<TLedButton*>(target.FindComponent("B"));
  ASSERT_TRUE(c2 && b2);
  ExpectSameLeafProperties(c, c2, TLedCheck::StaticProps());
  ExpectSameLeafProperties(b, b2, TLedButton::StaticProps());
}

TEST_F(LedKeyTest, PictureOfTheLedKeys) {
  const TOrientType sides[] = {orRight, orLeft, orTop, orBottom};
  int i = 0;
  for (TOrientType side : sides) {
    auto* c = Place<TLedCheck>("S" + std::to_string(i), 10 + 100 * i, 10, 90, 60);
    c->SetCaption("Pump");
    c->SetCaptPos(side);
    c->SetCheckMode(lcCheckBox);
    c->SetLedSize(10);
    // The options are mixed by index: keys 0 and 2 have a caption frame, 1 and 3 are checked, the
    // first two have round LEDs and the last two rectangular ones.
    c->SetCaptFrame(i % 2 == 0);
    c->SetLedShape(i < 2 ? ledCircle : ledRectangle);
    c->SetChecked(i % 2 == 1);
    ++i;
  }
  auto* b1 = Button("B1", 10, ctBevel);
  b1->SetCaption("Heat");
  b1->SetLedOn(true);
  auto* b2 = Button("B2", 90, ctLed);
  b2->SetCaption("ON");
  b2->SetLedShape(ledRectangle);
  auto* b3 = Button("B3", 170, ctNone);
  b3->SetColLed(clRed);
  b3->SetLedOn(true);
  korvan::testing::DumpImage(Host->Image(), "led-keys");
  // Key B3 has no caption and its lamp is on, so the LED must show the full red that was set for
  // it.
  EXPECT_EQ(LedPixel(b3), ColorToRGB(clRed));
}

}  // namespace
}  // namespace korvan::test
