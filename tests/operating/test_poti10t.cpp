// The ten-turn potentiometer: readout, lamps and their blinking, the knob grip turned ten times
// over the range, the absolute press outside the knob, the preset button and form files.
#include <cmath>
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::PixelIs;

class Poti10TTest : public OperatingTest {
 protected:
  TPoti10T* Poti() {
    if (!FPoti) {
      MakeHost();
      FPoti = Place<TPoti10T>("Ten1", 0, 0, 200, 200);
      FPoti->onChanging = [this](TObject*) { Log.push_back("changing"); };
      FPoti->onChanged = [this](TObject*) { Log.push_back("changed"); };
      FPoti->onPreset = [this](TObject*) { Log.push_back("preset"); };
    }
    return FPoti;
  }
  // A point at Radius pixels from the centre in the direction of mouse angle Theta.
  TPoint OnCircle(double Theta, int Radius) {
    const TPoint c = Poti()->Centre();
    return {c.x - static_cast<int>(std::lround(Radius * SinA(Theta))),
            c.y + static_cast<int>(std::lround(Radius * CosA(Theta)))};
  }
  std::vector<std::string> Log;

 private:
  TPoti10T* FPoti = nullptr;
};

TEST_F(Poti10TTest, NewControlShowsReadoutPointerGripAndDimColors) {
  TPoti10T* p = Poti();
  EXPECT_EQ(p->ReadoutText(), " 0.00");
  EXPECT_EQ(p->KnobRadius(), 37);
  EXPECT_EQ(p->Centre(), (TPoint{100, 100}));
  EXPECT_EQ(p->LedPos(0), (TPoint{22, 22}));
  EXPECT_EQ(p->LedPos(1), (TPoint{178, 22}));
  EXPECT_THROW(p->LedPos(2), EListError);
  EXPECT_EQ(p->LedRadius(), 8);
  EXPECT_EQ(p->Grip(), (TPoint{100, 127})) << "grip at the bottom of the body";
  EXPECT_TRUE(PixelIs(*Host, p, 100, 127, clBlue)) << "grip dot";
  EXPECT_TRUE(PixelIs(*Host, p, 22, 22, DimColor(clRed)));
  EXPECT_TRUE(PixelIs(*Host, p, 178, 22, DimColor(clLime)));
  EXPECT_TRUE(PixelIs(*Host, p, 67, 133, clRed)) << "value triangle at the scale start";
  EXPECT_TRUE(PixelIs(*Host, p, 100, 54, p->ColLight())) << "no triangle at the top";
  EXPECT_TRUE(PixelIs(*Host, p, 62, 190, clBlack)) << "readout background";
}

TEST_F(Poti10TTest, ReadoutDecimals) {
  struct Case { bool fixed; double start, end, value; const char* text; } cases[] = {
      {true, 0, 10, 0, " 0.00"},    {true, 0, 9, 4.5, "4.500"},    {true, 0, 100, 5, "  5.0"},
      {false, 0, 100, 5, "5.000"},  {false, 0, 100, 50, "50.00"},  {false, 0, 100, 100, "100.0"},
      {true, -100, 100, -7, " -7.0"}, {true, -50, 50, -5, "-5.00"},
  };
  TPoti10T* p = Poti();
  for (const auto& c : cases) {
    p->SetValueStart(-100);
    p->SetValueEnd(100);
    p->SetValueStart(c.start);
    p->SetValueEnd(c.end);
    p->SetDispFixPnt(c.fixed);
    p->SetValue(c.value);
    Host->Process();
    EXPECT_EQ(p->ReadoutText(), c.text) << c.start << ".." << c.end << " " << c.value;
  }
}

TEST_F(Poti10TTest, WritersClampAsTheRotaryPotentiometer) {
  TPoti10T* p = Poti();
  p->SetValueStart(10);
  EXPECT_EQ(p->ValueStart(), 9);
  p->SetValueStart(-250);
  EXPECT_EQ(p->ValueStart(), -100);
  p->SetValueEnd(250);
  EXPECT_EQ(p->ValueEnd(), 100);
  p->SetValue(500);
  EXPECT_EQ(p->Value(), 100);
  p->SetValueEnd(50);
  EXPECT_EQ(p->Value(), 50) << "the end lowers the value";
  p->SetScalaPart(15);
  EXPECT_EQ(p->ScalaPart(), 10);
  p->SetDragDelay(-1);
  EXPECT_EQ(p->DragDelay(), 0);
  p->SetCaption("Frequency range");
  EXPECT_EQ(p->Caption(), "Frequency ");
  EXPECT_TRUE(Log.empty());
}

// One full clockwise turn of the knob raises the value by a tenth of the range, wherever the
// turn crosses the direction straight below the centre.
TEST_F(Poti10TTest, KnobTurnsTenTimesOverTheRange) {
  TPoti10T* p = Poti();
  p->SetValue(2);
  for (double start : {0.0, 200.0}) {
    AdvanceTime(1000);
    Log.clear();
    const double before = p->Value();
    TPoint at = OnCircle(start, 25);
    Host->Press(p, at.x, at.y);
    EXPECT_EQ(p->Value(), before) << "a press on the knob changes nothing";
    EXPECT_TRUE(Log.empty());
    for (int step = 1; step <= 36; ++step) {
      at = OnCircle(start + 10 * step, 25);
      Host->Move(p, at.x, at.y);
    }
    Host->Release(p, at.x, at.y);
    EXPECT_NEAR(p->Value(), before + 1, 0.02) << "from " << start;
    EXPECT_EQ(Log.back(), "changed");
  }
  // Turning back counter-clockwise lowers it again.
  AdvanceTime(1000);
  TPoint at = OnCircle(90, 25);
  Host->Press(p, at.x, at.y);
  for (int step = 1; step <= 18; ++step) {
    at = OnCircle(90 - 10 * step, 25);
    Host->Move(p, at.x, at.y);
  }
  Host->Release(p, at.x, at.y);
  EXPECT_NEAR(p->Value(), 3.5, 0.02);
}

// A value change draws only what changed (readout cells, pointer, grip where covered); after
// any run of changes the picture is the one a full repaint gives.
TEST_F(Poti10TTest, ValueChangesDrawWhatAFullRepaintDraws) {
  TPoti10T* p = Poti();
  Host->Process();
  for (double v : {0.5, 1.25, 9.99, 10.0, 0.0, 5.55, 5.56, 3.07, 7.0}) {
    p->SetValue(v);
    const auto drawn = SurfacePixels(p);
    p->Invalidate();
    Host->Process();
    EXPECT_EQ(drawn, SurfacePixels(p)) << "after the change to " << v;
  }
}

// The press takes the focus, which repaints; the grip stays under the mouse all the same.
TEST_F(Poti10TTest, GripFollowsThePressOnTheKnob) {
  TPoti10T* p = Poti();
  ASSERT_FALSE(p->Focused());
  const TPoint at = OnCircle(180, 20);  // above the centre
  Host->Press(p, at.x, at.y);
  Host->Process();
  EXPECT_DOUBLE_EQ(p->KnobAngle(), 180);
  EXPECT_EQ(p->Grip(), (TPoint{100, 73}));
  EXPECT_TRUE(PixelIs(*Host, p, 100, 73, clBlue));
  EXPECT_TRUE(PixelIs(*Host, p, 100, 127, p->ColButton())) << "gone from the bottom";
  Host->Move(p, at.x + 1, at.y);
  EXPECT_NEAR(p->Value(), 10.0 / 3600 * (MouseAngle(p->Centre(), at.x + 1, at.y) - 180), 1e-9);
  Host->Release(p, at.x, at.y);
  // A repaint brings the grip back to the bottom.
  p->Invalidate();
  Host->Process();
  EXPECT_EQ(p->Grip(), (TPoint{100, 127}));
}

TEST_F(Poti10TTest, PressOutsideTheKnobSetsTheScaleAngle) {
  TPoti10T* p = Poti();
  Host->Press(p, 100, 50);
  Host->Release(p, 100, 50);
  EXPECT_NEAR(p->Value(), 5, 1e-9);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changed"}));
  EXPECT_EQ(p->ReadoutText(), " 5.00");
  EXPECT_TRUE(PixelIs(*Host, p, 100, 52, clRed)) << "triangle tip at the top";
  // Moves outside the knob keep the 45-degree jump rule.
  AdvanceTime(1000);
  Host->Press(p, 100, 50);
  Host->Move(p, 160, 140);
  EXPECT_NEAR(p->Value(), 5, 1e-9);
  Host->Release(p, 160, 140);
}

TEST_F(Poti10TTest, LampsAndBlinking) {
  TPoti10T* p = Poti();
  p->SetLedOn1(true);
  EXPECT_TRUE(PixelIs(*Host, p, 22, 22, clRed));
  p->SetColLed1(clYellow);
  EXPECT_TRUE(PixelIs(*Host, p, 22, 22, clYellow)) << "a new colour shows at once";
  EXPECT_TRUE(p->LedOn1());
  // Blinking: with LedOn lamp 1 is lit while BlinkHigh is off, lamp 2 (off) while it is on.
  p->SetLedBlink1(true);
  p->SetLedBlink2(true);
  for (int i = 0; i < 21; ++i) {
    Ticks(1);
    Host->Process();
    const TColor one = BlinkHigh ? DimColor(clYellow) : ColorToRGB(clYellow);
    const TColor two = BlinkHigh ? ColorToRGB(clLime) : DimColor(clLime);
    ASSERT_TRUE(PixelIs(*Host, p, 22, 22, one)) << "tick " << i;
    ASSERT_TRUE(PixelIs(*Host, p, 178, 22, two)) << "tick " << i;
  }
  // Without lamps the corners show the background.
  p->SetLedEnable(false);
  Host->Process();
  EXPECT_TRUE(PixelIs(*Host, p, 22, 22, clBtnFace));
}

TEST_F(Poti10TTest, PresetCaptionAndDragDelay) {
  TPoti10T* p = Poti();
  p->SetPresEnable(true);
  p->SetCaptEnable(true);
  p->SetColCaption(clRed);
  Host->Process();
  const TRect r = p->PresetRect();
  Host->Press(p, r.Left + 4, r.Top + 4);
  Host->Move(p, 100, 50);
  Host->Release(p, 100, 50);
  EXPECT_EQ(Log, (std::vector<std::string>{"preset"}));
  EXPECT_EQ(p->Value(), 0);
  EXPECT_GT(CountOf(p, Rect(120, 170, 196, 196), clRed), 0) << "caption at the bottom right";
  // The drag delay creeps toward the press point.
  Log.clear();
  p->SetDragDelay(1);
  AdvanceTime(1000);
  Host->Press(p, 100, 50);
  EXPECT_EQ(p->Value(), 0);
  Ticks(3);
  EXPECT_NEAR(p->Value(), 2, 1e-9);
  Host->Release(p, 100, 50);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changing", "changing", "changed"}));
}

TEST_F(Poti10TTest, RoundTripsThroughAFormFile) {
  TPoti10T* p = Poti();
  Host->Form()->SetName("Form1");
  p->SetValueStart(-20);
  p->SetValueEnd(40);
  p->SetValue(12.5);
  p->SetLedOn2(true);
  p->SetLedBlink1(true);
  p->SetColLed1(clAqua);
  p->SetDispItalic(true);
  p->SetDispFixPnt(false);
  p->SetColDisplay(clYellow);
  p->SetCaption("Hz");
  p->SetDragDelay(4);
  const std::string text = WriteComponentToText(Host->Form());
  for (const char* name : {"ColPointer1", "DispEnable", "LedBlink2", "ColDRand", "DispItalic = True"})
    EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
  auto* copyForm = new TForm(nullptr);
  auto* q = RoundTrip(Host->Form(), p, copyForm);
  ASSERT_NE(q, nullptr) << text;
  ExpectSameLeafProperties(p, q, TPoti10T::StaticProps());
  delete copyForm;
}

}  // namespace
}  // namespace korvan::test
