// A small panel laid out and operated as a person would, saved as a picture to look at.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

class PanelTest : public OperatingTest {};

TEST_F(PanelTest, PotentiometerAndBevelGroupOnAForm) {
  // Place dereferences Host, which stays null until MakeHost has run, so this has to come first.
  MakeHost(430, 250);
  auto* poti = Place<TPoti270>("Poti", 10, 10, 220, 220);
  poti->SetCaptEnable(true);
  poti->SetCaptBevel(bvLowered);
  poti->SetPresEnable(true);
  poti->SetColPreset(clLime);
  poti->SetCaption("Gain");
  int presets = 0;
  // The handler counts the presses and sets the value itself; the 5 checked after the preset click
  // comes from here.
  poti->onPreset = [&](TObject*) {
    ++presets;
    poti->SetValue(5);
  };

  const char* names[] = {"Low", "Mid", "High"};
  TBevel3D* keys[3];
  for (int i = 0; i < 3; ++i) {
    // The tops are 10, 88 and 166: 70 pixels of key and 8 of gap, so the last key ends at 236 on a
    // form 250 high.
    keys[i] = Place<TBevel3D>(names[i], 245, 10 + 78 * i, 175, 70);
    keys[i]->SetButtonStyle(tsPushPull);
    keys[i]->SetGroupIndex(1);
    keys[i]->SetCaptEnable(true);
    keys[i]->SetCaptBevel(bvLowered);
    keys[i]->SetCaption(names[i]);
    keys[i]->SetCaption1(std::string(names[i]) + " on");
    keys[i]->SetColCaption(clYellow);
    keys[i]->SetColCaption1(clLime);
  }
  Host->Process();

  // Turn the knob from its start up to the top and on to the right, with the mouse.
  const TPoint c = poti->Centre();
  // Angles run clockwise from straight below the centre: 90 is left, 180 is up. For 45 both
  // offsets round to 49, so the point lies 49 left of and 49 below the centre.
  auto onCircle = [&](double theta) {
    return TPoint{c.x - static_cast<int>(std::lround(70 * SinA(theta))),
                  c.y + static_cast<int>(std::lround(70 * CosA(theta)))};
  };
  TPoint at = onCircle(45);
  Host->Press(poti, at.x, at.y);
  // The steps are 55, 65 and so on to 245, as 255 is past the limit. The last point, where the
  // button is released, is 63 right of and 30 above the centre.
  for (double theta = 55; theta <= 250; theta += 10) {
    at = onCircle(theta);
    Host->Move(poti, at.x, at.y);
  }
  Host->Release(poti, at.x, at.y);
  EXPECT_GT(poti->Value(), 6);
  EXPECT_LT(poti->Value(), 8);
  // Preset brings it back to the middle.
  AdvanceTime(1000);
  Host->Click(poti, 14, 210);
  EXPECT_EQ(presets, 1);
  EXPECT_EQ(poti->Value(), 5);
  AdvanceTime(1000);
  // This value goes unchecked; it only shows in the saved picture.
  Host->Press(poti, 180, 170);
  Host->Release(poti, 180, 170);

  // Choose one key after the other; the last stays down.
  for (TBevel3D* k : {keys[0], keys[2], keys[1]}) {
    AdvanceTime(1000);
    Host->Click(k, 30, 30);
  }
  EXPECT_FALSE(keys[0]->Down());
  EXPECT_TRUE(keys[1]->Down());
  EXPECT_FALSE(keys[2]->Down());
  Ticks(10);

  TBitmap* image = Host->Image();
  // Two pixels in from the left edge the bevel tells the state: shadow colour for a pressed key,
  // highlight for a raised one.
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, keys[1], 2, 30, clBtnShadow)) << "Mid is down";
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, keys[0], 2, 30, clBtnHighlight)) << "Low is up";
  const std::string path = korvan::testing::DumpImage(image, "panel");
  // The picture file is demanded only when KORVAN_ARTIFACTS is set; otherwise the returned path is
  // ignored.
  if (std::getenv("KORVAN_ARTIFACTS")) {
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
}

// Every control of the potentiometer unit in a few states, operated with the mouse.
TEST_F(PanelTest, PotentiometersSelectorsAndSliders) {
  MakeHost(640, 330);
  auto* sel = Place<TSelector270>("Sel", 10, 10, 200, 200);
  sel->SetCaptEnable(true);
  sel->SetCaptBevel(bvLowered);
  sel->SetPresEnable(true);
  auto* ten = Place<TPoti10T>("Ten", 220, 10, 200, 200);
  ten->SetLedOn2(true);
  ten->SetCaptEnable(true);
  ten->SetCaption("Hz");
  auto* slide = Place<TPotiSlide>("Slide", 430, 10, 60, 300);
  slide->SetCaptEnable(true);
  slide->SetCaptBevel(bvRaised);
  auto* decade = Place<TPotiSlide>("Decade", 500, 10, 60, 300);
  decade->SetNonLinear(true);
  auto* steps = Place<TSelectorSlide>("Steps", 570, 10, 58, 98);
  auto* hor = Place<TSlider>("Hor", 10, 230, 200, 40);
  hor->SetCaptEna(true);
  hor->SetCaption("Balance");
  hor->SetCaptMin("L");
  hor->SetCaptMax("R");
  hor->SetCaptOffset(4);
  auto* ver = Place<TSlider>("Ver", 570, 120, 40, 190);
  ver->SetSelector(true);
  Host->Process();

  Host->Press(sel, 100, 20);  // position 2
  Host->Release(sel, 100, 20);
  const TPoint c = ten->Centre();
  // The press is 20 pixels left of the centre, at angle 90. The moves from 100 to 450 then make
  // one full clockwise turn, worth a tenth of the range, and the check for more than 0.8 leaves
  // room for coordinates cut to whole pixels.
  Host->Press(ten, c.x - 20, c.y);
  for (int theta = 100; theta <= 450; theta += 10)
    Host->Move(ten, c.x - static_cast<int>(20 * SinA(theta)), c.y + static_cast<int>(20 * CosA(theta)));
  Host->Release(ten, c.x, c.y + 20);
  AdvanceTime(1000);
  // Row 120 of 300 is above the middle, and values grow upwards, hence the check for more than 5.
  Host->Press(slide, 30, 120);
  Host->Release(slide, 30, 120);
  decade->SetValue(0.5);
  steps->SetPosition(2);
  hor->SetValue(70);
  AdvanceTime(1000);
  Host->Press(ver, 20, 60);
  Host->Release(ver, 20, 60);
  Host->Process();

  EXPECT_EQ(sel->Position(), 2);
  EXPECT_GT(ten->Value(), 0.8);
  EXPECT_GT(slide->Value(), 5);
  EXPECT_GT(ver->Position(), 5);
  TBitmap* image = Host->Image();
  const std::string path = korvan::testing::DumpImage(image, "potis");
  if (std::getenv("KORVAN_ARTIFACTS")) {
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
}

}  // namespace
}  // namespace korvan::test
