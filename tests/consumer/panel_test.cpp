// The speed panel, headless: the form file's classes are there, and turning the knob with the
// mouse moves the meter and the readout.
#include <cmath>
#include <memory>

#include <korvan/foundation/korvan_routines.h>
#include <korvan/foundation/korvan_timer.h>
#include <korvan/tests/support/korvan_testing.h>

#include "panel.h"

using namespace korvan;

namespace {

class PanelTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
    Host = std::make_unique<korvan::testing::FormHost>(new TPanelForm(nullptr));
    Panel = static_cast<TPanelForm*>(Host->Form());
  }
  void TearDown() override {
    Host.reset();
    FoundationStop();
    AppFixture::TearDown();
  }

  // The readout's lit segment pixels, read from one picture of the form.
  int LitReadoutPixels() {
    const korvan::testing::PixelGrid px = Host->Pixels(Panel->Readout());
    int lit = 0;
    for (int y = 0; y < px.Height(); ++y)
      for (int x = 0; x < px.Width(); ++x) lit += px(x, y) == clLime;
    return lit;
  }

  std::unique_ptr<korvan::testing::FormHost> Host;
  TPanelForm* Panel = nullptr;
};

TEST_F(PanelTest, TurningTheKnobMovesMeterAndReadout) {
  EXPECT_EQ(Panel->FindComponent("Scope")->ClassName(), "TOscillo");
  const int litAtZero = LitReadoutPixels();
  EXPECT_GT(litAtZero, 0);

  // From the start of the scale over the top to the right, as a hand would turn it.
  TPoti270* knob = Panel->Knob();
  const TPoint c = knob->Centre();
  auto onCircle = [&](double Angle) {
    return TPoint{c.x - static_cast<int>(std::lround(60 * SinA(Angle))),
                  c.y + static_cast<int>(std::lround(60 * CosA(Angle)))};
  };
  TPoint at = onCircle(45);
  Host->Press(knob, at.x, at.y);
  for (double angle = 55; angle <= 250; angle += 10) {
    at = onCircle(angle);
    Host->Move(knob, at.x, at.y);
  }
  Host->Release(knob, at.x, at.y);

  EXPECT_GT(knob->Value(), 6);
  EXPECT_LT(knob->Value(), 8);
  EXPECT_DOUBLE_EQ(Panel->Meter()->Value(), knob->Value());
  EXPECT_EQ(Panel->Readout()->ValueInt(), std::lround(knob->Value() * 10));
  // Two digits now where one "0" was.
  EXPECT_GT(LitReadoutPixels(), litAtZero);
  korvan::testing::DumpImage(Host->Image(), "panel");
}

}  // namespace
