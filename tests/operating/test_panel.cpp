// A small panel laid out and operated as a person would, saved as a picture to look at.
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

class PanelTest : public OperatingTest {};

TEST_F(PanelTest, PotentiometerAndBevelGroupOnAForm) {
  MakeHost(430, 250);
  auto* poti = Place<TPoti270>("Poti", 10, 10, 220, 220);
  poti->SetCaptEnable(true);
  poti->SetCaptBevel(bvLowered);
  poti->SetPresEnable(true);
  poti->SetColPreset(clLime);
  poti->SetCaption("Gain");
  int presets = 0;
  poti->onPreset = [&](TObject*) {
    ++presets;
    poti->SetValue(5);
  };

  const char* names[] = {"Low", "Mid", "High"};
  TBevel3D* keys[3];
  for (int i = 0; i < 3; ++i) {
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
  auto onCircle = [&](double theta) {
    return TPoint{c.x - static_cast<int>(std::lround(70 * SinA(theta))),
                  c.y + static_cast<int>(std::lround(70 * CosA(theta)))};
  };
  TPoint at = onCircle(45);
  Host->Press(poti, at.x, at.y);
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
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, keys[1], 2, 30, clBtnShadow)) << "Mid is down";
  EXPECT_TRUE(korvan::testing::PixelIs(*Host, keys[0], 2, 30, clBtnHighlight)) << "Low is up";
  const std::string path = korvan::testing::DumpImage(image, "panel");
  if (std::getenv("KORVAN_ARTIFACTS")) {
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
}

}  // namespace
}  // namespace korvan::test
