#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::PixelIs;

// The default potentiometer, 200 x 200: frame 4 px, area (9,9)-(191,191), centre (100,100),
// knob ring 36..54 px and body up to 36 px from the centre.
constexpr TPoint kCentre{100, 100};

class PotiTest : public OperatingTest {
 protected:
  TPoti270* Poti() {
    if (!FPoti) {
      MakeHost();
      FPoti = Place<TPoti270>("Poti1", 0, 0, 200, 200);
      FPoti->onChanging = [this](TObject*) { Log.push_back("changing"); };
      FPoti->onChanged = [this](TObject*) { Log.push_back("changed"); };
      FPoti->onPreset = [this](TObject*) { Log.push_back("preset"); };
    }
    return FPoti;
  }
  void Press(int X, int Y, TMouseButton B = mbLeft) { Host->Press(Poti(), X, Y, B); }
  void Move(int X, int Y) { Host->Move(Poti(), X, Y); }
  void Release(int X, int Y, TMouseButton B = mbLeft) { Host->Release(Poti(), X, Y, B); }

  std::vector<std::string> Log;

 private:
  TPoti270* FPoti = nullptr;
};

// ---- Pure rules -----------------------------------------------------------------------------

TEST(RoundRules, LogicalUnitsSpanTheShorterSide) {
  TRoundMap m;
  m.Setup(Rect(4, 4, 196, 196), 200, 200);
  EXPECT_EQ(m.Area(), Rect(9, 9, 191, 191));
  EXPECT_EQ(m.Map(0, 0), (TPoint{100, 100}));
  EXPECT_EQ(m.Map(-1000, 1000), (TPoint{9, 9}));
  EXPECT_EQ(m.Map(600, -600), (TPoint{154, 154}));
  // Taller than wide: x spans -1000..1000 over the width, y keeps the scale.
  m.Setup(Rect(4, 4, 96, 196), 100, 200);
  EXPECT_EQ(m.Area(), Rect(6, 6, 94, 194));
  EXPECT_EQ(m.Map(0, 0), (TPoint{50, 100}));
  EXPECT_EQ(m.Map(-1000, 0).x, 6);
}

TEST(RoundRules, TinyAreaNeverDividesByZero) {
  TRoundMap m;
  m.Setup(Rect(4, 4, 4, 10), 8, 14);
  EXPECT_EQ(m.Map(0, 0).x, m.Area().Left);
  m.Setup(Rect(0, 0, 0, 0), 0, 0);
  EXPECT_EQ(m.Map(500, 500), (TPoint{0, 0}));
}

TEST(RoundRules, ClampedScaleAngle) {
  struct Case { double theta, alpha; } cases[] = {
      {0, 0}, {30, 0}, {45, 0}, {90, 45}, {180, 135}, {315, 270}, {330, 270}, {359, 270}};
  for (auto c : cases) EXPECT_DOUBLE_EQ(ClampedScaleAngle(c.theta), c.alpha) << c.theta;
  EXPECT_DOUBLE_EQ(MouseAngle({100, 100}, 100, 150), 0);
  EXPECT_DOUBLE_EQ(MouseAngle({100, 100}, 50, 100), 90);
  EXPECT_DOUBLE_EQ(MouseAngle({100, 100}, 100, 50), 180);
  EXPECT_DOUBLE_EQ(MouseAngle({100, 100}, 150, 100), 270);
}

TEST(RoundRules, ScaleLabels) {
  struct Case { double start, end; int parts; std::vector<std::string> labels; } cases[] = {
      {0, 10, 5, {"0", "2.0", "4.0", "6.0", "8.0", "10.0"}},
      {0, 2, 4, {"0", "0.5", "1.0", "1.5", "2.0"}},
      {0, 20, 4, {"0", "5", "10", "15", "20"}},
      {-1, 1, 2, {"-1.0", "0", "1.0"}},
      {0, 0.25, 1, {"0", "0.25"}},
  };
  for (const auto& c : cases) {
    const int d = ScaleDecimals(c.end - c.start);
    for (int i = 0; i <= c.parts; ++i)
      EXPECT_EQ(ScaleLabel(c.start + (c.end - c.start) / c.parts * i, d), c.labels[i])
          << c.start << ".." << c.end << " label " << i;
  }
}

// ---- Writers ----------------------------------------------------------------------------------

TEST_F(PotiTest, CreateDefaults) {
  TPoti270* p = Poti();
  EXPECT_EQ(p->Width(), 200);
  EXPECT_EQ(p->Height(), 200);
  EXPECT_EQ(p->Value(), 0);
  EXPECT_EQ(p->ValueStart(), 0);
  EXPECT_EQ(p->ValueEnd(), 10);
  EXPECT_EQ(p->ScalaPart(), 5);
  EXPECT_EQ(p->Caption(), "Volt");
  EXPECT_EQ(p->ColPointer(), clBtnFace);
  EXPECT_EQ(p->ColButton(), static_cast<TColor>(0xBFBF00));
  EXPECT_EQ(p->Font()->Color(), clBlack);
  EXPECT_NE(p->TimerId(), -1);
}

TEST_F(PotiTest, RangeWritersKeepStartBelowEnd) {
  struct Case {
    const char* what; double start0, end0, value0;
    bool writeStart; double written;
    double start, end, value;
  } cases[] = {
      {"start at end", 0, 10, 0, true, 10, 9, 10, 9},
      {"start above end", 0, 10, 5, true, 30, 9, 10, 9},
      {"start below -100", 0, 10, 0, true, -250, -100, 10, 0},
      {"end below start", 0, 10, 0, false, -5, 0, 1, 0},
      {"end above 100", 0, 10, 0, false, 250, 0, 100, 0},
      {"end lowers value", 0, 10, 8, false, 5, 0, 5, 5},
      {"narrow span kept", 0, 10, 0, true, 9.5, 9.5, 10, 9.5},
  };
  for (const auto& c : cases) {
    TPoti270* p = Poti();
    p->SetValueStart(-100);
    p->SetValueEnd(100);
    p->SetValueStart(c.start0);
    p->SetValueEnd(c.end0);
    p->SetValue(c.value0);
    if (c.writeStart)
      p->SetValueStart(c.written);
    else
      p->SetValueEnd(c.written);
    EXPECT_EQ(p->ValueStart(), c.start) << c.what;
    EXPECT_EQ(p->ValueEnd(), c.end) << c.what;
    EXPECT_EQ(p->Value(), c.value) << c.what;
  }
}

TEST_F(PotiTest, ClampingWriters) {
  TPoti270* p = Poti();
  struct Case { int written, scala, drag; } cases[] = {{0, 1, 0}, {15, 10, 15}, {-3, 1, 0}, {25, 10, 20}};
  for (auto c : cases) {
    p->SetScalaPart(c.written);
    p->SetDragDelay(c.written);
    EXPECT_EQ(p->ScalaPart(), c.scala) << c.written;
    EXPECT_EQ(p->DragDelay(), c.drag) << c.written;
  }
  p->SetValue(42);
  EXPECT_EQ(p->Value(), 10);
  p->SetValue(-1);
  EXPECT_EQ(p->Value(), 0);
  p->SetCaption("Millivolt Range");
  EXPECT_EQ(p->Caption(), "Millivolt ");
}

TEST_F(PotiTest, WritesFromCodeRaiseNoEvents) {
  TPoti270* p = Poti();
  p->SetValue(7);
  p->SetValueEnd(5);
  p->SetValueStart(1);
  EXPECT_TRUE(Log.empty());
}

// While read from a form file the value writers store what they get; Loaded mends the range.
TEST_F(PotiTest, FormReadingStoresUncheckedThenLoadedMends) {
  struct Case {
    const char* what; const char* body; double start, end, value;
  } cases[] = {
      {"order does not matter", "Value = 25.0\n ValueStart = 20.0\n ValueEnd = 30.0\n", 20, 30, 25},
      {"start equals end", "ValueStart = 5.0\n ValueEnd = 5.0\n Value = 5.0\n", 5, 6, 5},
      {"start above end", "ValueStart = 8.0\n ValueEnd = 2.0\n Value = 3.0\n", 8, 9, 8},
      {"outside the limits", "ValueStart = -500.0\n ValueEnd = 900.0\n Value = 1000.0\n", -100, 100, 100},
      {"start at the top", "ValueStart = 100.0\n ValueEnd = 100.0\n", 99, 100, 99},
  };
  MakeHost();
  for (const auto& c : cases) {
    const std::string text = std::string("object Form1: TForm\n object P: TPoti270\n ") + c.body +
                             " end\nend\n";
    auto* form = new TForm(nullptr);
    ReadRootFromText(text, form, c.what);
    auto* p = dynamic_cast<TPoti270*>(form->FindComponent("P"));
    ASSERT_NE(p, nullptr) << c.what;
    EXPECT_EQ(p->ValueStart(), c.start) << c.what;
    EXPECT_EQ(p->ValueEnd(), c.end) << c.what;
    EXPECT_EQ(p->Value(), c.value) << c.what;
    delete form;
  }
}

// A range given equal in a file must not divide by zero: painting and operating it work.
TEST_F(PotiTest, EqualRangeFromFilePaintsAndOperates) {
  MakeHost();
  const std::string text =
      "object Form1: TForm\n object P: TPoti270\n ValueStart = 3.0\n ValueEnd = 3.0\n end\nend\n";
  ReadRootFromText(text, Host->Form(), "equal");
  auto* p = dynamic_cast<TPoti270*>(Host->Form()->FindComponent("P"));
  ASSERT_NE(p, nullptr);
  p->SetParent(Host->Form());
  Host->Process();
  Host->Press(p, 140, 140);
  Host->Release(p, 140, 140);
  EXPECT_EQ(p->ValueStart(), 3);
  EXPECT_EQ(p->ValueEnd(), 4);
  EXPECT_NEAR(p->Value(), 4, 1e-9);
}

TEST_F(PotiTest, RoundTripsThroughAFormFile) {
  TPoti270* p = Poti();
  Host->Form()->SetName("Form1");
  p->SetValueStart(-20);
  p->SetValueEnd(40);
  p->SetValue(12.5);
  p->SetScalaPart(6);
  p->SetDragDelay(3);
  p->SetCaption("Ampere");
  p->SetCaptEnable(true);
  p->SetPresEnable(true);
  p->SetButtonSmall(true);
  p->SetCaptBevel(bvLowered);
  p->SetColPointer(clRed);
  p->SetColScala(clNavy);
  p->SetColButton(clTeal);
  p->SetColLight(clYellow);
  p->SetColShade(clMaroon);
  p->SetColPreset(clLime);
  p->SetColCaption(clPurple);
  p->SetFontAutom(false);
  const std::string text = WriteComponentToText(Host->Form());
  for (const char* name : {"Value", "ValueStart", "ValueEnd", "ScalaPart", "DragDelay", "Caption",
                           "CaptEnable", "PresEnable", "ButtonSmall", "CaptBevel", "ColPointer",
                           "FontAutom", "BevWidth", "ColBgnd"})
    EXPECT_NE(text.find(std::string(name) + " = "), std::string::npos) << name << "\n" << text;
  auto* copyForm = new TForm(nullptr);
  auto* q = RoundTrip(Host->Form(), p, copyForm);
  ASSERT_NE(q, nullptr) << text;
  ExpectSameLeafProperties(p, q, TPoti270::StaticProps());
  EXPECT_EQ(q->Value(), 12.5);
  EXPECT_EQ(q->Caption(), "Ampere");
  delete copyForm;
}

// ---- Mouse ------------------------------------------------------------------------------------

TEST_F(PotiTest, PressSetsTheValueOfTheClampedAngle) {
  struct Case { const char* where; int x, y; double value; } cases[] = {
      {"lower right diagonal", 140, 140, 10},
      {"below, just left", 99, 150, 0},
      {"below, just right", 101, 150, 10},
      {"lower left diagonal", 60, 140, 0},
      {"left", 50, 100, 10.0 / 270 * 45},
      {"upper left", 60, 60, 10.0 / 270 * 90},
      {"above", 100, 50, 5},
      {"upper right", 140, 60, 10.0 / 270 * 180},
      {"right", 150, 100, 10.0 / 270 * 225},
  };
  TPoti270* p = Poti();
  for (const auto& c : cases) {
    AdvanceTime(1000);  // no double clicks between the cases
    p->SetValue(c.value == 5 ? 1 : 5);
    Log.clear();
    Press(c.x, c.y);
    Release(c.x, c.y);
    EXPECT_NEAR(p->Value(), c.value, 1e-9) << c.where;
    EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changed"})) << c.where;
  }
}

TEST_F(PotiTest, PressOnTheCurrentValueRaisesNothing) {
  TPoti270* p = Poti();
  p->SetValue(5);
  Press(100, 50);
  Release(100, 50);
  EXPECT_EQ(p->Value(), 5);
  EXPECT_TRUE(Log.empty());
}

TEST_F(PotiTest, OnlyAPlainLeftPressCounts) {
  TPoti270* p = Poti();
  p->SetValue(5);
  Press(140, 140, mbRight);
  Release(140, 140, mbRight);
  Host->Press(p, 140, 140, mbLeft, TShiftState(ssShift));
  Host->Release(p, 140, 140, mbLeft, TShiftState(ssShift));
  EXPECT_EQ(p->Value(), 5);
  EXPECT_TRUE(Log.empty());
  // The second press of a double click is not exactly the left button either.
  Host->DoubleClick(p, 150, 100);
  EXPECT_NEAR(p->Value(), 10.0 / 270 * 225, 1e-9);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changed"}));
}

// The value a press or an accepted move at (X, Y) gives on the default range 0..10.
double ValueAt(int X, int Y) {
  return std::clamp(10.0 / 270 * (MouseAngle(kCentre, X, Y) - 45), 0.0, 10.0);
}

TEST_F(PotiTest, DragFollowsTheMouseAndRefusesJumps) {
  enum Kind { accepted, refused, held };
  struct Step { int x, y; Kind kind; } steps[] = {
      {100, 50, accepted},   // press above: the middle
      {130, 60, accepted},   // 37 degrees on
      {60, 140, refused},    // across the gap
      {130, 60, refused},    // compared with the refused point, not the accepted one
      {150, 90, accepted},   // 42 degrees on from there
      {120, 150, refused},   // 50 degrees
      {145, 115, accepted},
      {120, 150, refused},
      {130, 140, accepted},  // past the end: held at the end
      {101, 150, held},      // into the gap: the end is the reference, no change
      {99, 150, refused},    // across the bottom
      {60, 140, refused},    // on round to the start side
      {50, 100, refused},
      {150, 100, accepted},  // exactly 45 degrees back from the end
  };
  TPoti270* p = Poti();
  p->SetValue(1);
  double expected = 1;
  int changes = 0;
  bool first = true;
  for (const auto& s : steps) {
    if (first)
      Press(s.x, s.y);
    else
      Move(s.x, s.y);
    first = false;
    if (s.kind == accepted) {
      expected = ValueAt(s.x, s.y);
      ++changes;
    }
    EXPECT_NEAR(p->Value(), expected, 1e-9) << s.x << "," << s.y;
    EXPECT_EQ(static_cast<int>(Log.size()), changes) << s.x << "," << s.y;
    if (s.x == 130 && s.y == 140) {
      EXPECT_EQ(p->Value(), p->ValueEnd());
    }
  }
  Release(150, 100);
  EXPECT_EQ(Log.back(), "changed");
}

TEST_F(PotiTest, MovesWithoutTheButtonDoNothing) {
  TPoti270* p = Poti();
  Move(100, 50);
  Move(140, 60);
  EXPECT_EQ(p->Value(), 0);
  EXPECT_TRUE(Log.empty());
}

TEST_F(PotiTest, DragDelayCreepsTowardTheMouseWhileHeld) {
  TPoti270* p = Poti();
  p->SetDragDelay(2);
  Press(101, 150);
  EXPECT_EQ(p->Value(), 0);
  EXPECT_EQ(p->DragTarget(), 10);
  EXPECT_TRUE(Log.empty());
  const double third = 10.0 / 30;
  for (int i = 1; i <= 3; ++i) {
    Ticks(1);
    EXPECT_NEAR(p->Value(), third * i, 1e-9) << "tick " << i;
    EXPECT_EQ(static_cast<int>(Log.size()), i);
  }
  Release(101, 150);
  EXPECT_EQ(Log.back(), "changed");
  const double stopped = p->Value();
  Ticks(5);
  EXPECT_EQ(p->Value(), stopped);
  EXPECT_EQ(Log.size(), 4u);
}

TEST_F(PotiTest, DragDelayTableOfSteps) {
  struct Case { int delay; int ticks; double value; } cases[] = {
      {1, 1, 10.0 / 15}, {1, 15, 10}, {1, 20, 10}, {20, 1, 10.0 / 300}, {20, 30, 1}};
  for (auto c : cases) {
    AdvanceTime(1000);
    TPoti270* p = Poti();
    p->SetValue(0);
    p->SetDragDelay(c.delay);
    Press(101, 150);
    Ticks(c.ticks);
    Release(101, 150);
    EXPECT_NEAR(p->Value(), c.value, 1e-9) << c.delay << " / " << c.ticks;
  }
}

TEST_F(PotiTest, DragDelayFollowsAMovingTargetBothWays) {
  TPoti270* p = Poti();
  p->SetValue(5);
  p->SetDragDelay(1);
  Press(100, 50);  // target 5 = value: nothing to do
  Ticks(2);
  EXPECT_EQ(p->Value(), 5);
  Move(70, 60);  // target 3.6, below the value
  EXPECT_NEAR(p->DragTarget(), ValueAt(70, 60), 1e-9);
  Ticks(1);
  EXPECT_NEAR(p->Value(), 5 - 10.0 / 15, 1e-9);
  Ticks(5);
  EXPECT_NEAR(p->Value(), ValueAt(70, 60), 1e-9);
  Move(100, 50);  // back up to 5
  Ticks(1);
  EXPECT_NEAR(p->Value(), ValueAt(70, 60) + 10.0 / 15, 1e-9);
  Release(100, 50);
}

TEST_F(PotiTest, MovePointer) {
  TPoti270* p = Poti();
  p->MovePointer(0.25);
  EXPECT_EQ(p->Value(), 2.5);
  p->MovePointer(2);
  EXPECT_EQ(p->Value(), 10);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changing"}));
  p->MovePointer(0.5);  // already at the end
  EXPECT_EQ(Log.size(), 2u);
  // With DragDelay outside a press nothing would follow the target; the value moves at once.
  p->SetDragDelay(4);
  p->MovePointer(-1);
  EXPECT_EQ(p->Value(), 0);
  // During a press it moves the drag target only, relative to the value.
  Press(100, 50);
  EXPECT_EQ(p->DragTarget(), 5);
  p->MovePointer(0.2);
  EXPECT_EQ(p->Value(), 0);
  EXPECT_EQ(p->DragTarget(), 2);
  Release(100, 50);
}

// With DragDelay the target is a drag target only while the drag timer runs: a right-button
// hold or a DragDelay given during a left press leaves MovePointer moving the value at once.
TEST_F(PotiTest, MovePointerWithoutTheDragTimerMovesAtOnce) {
  TPoti270* p = Poti();
  p->SetDragDelay(3);
  Press(140, 140, mbRight);
  p->MovePointer(0.3);
  EXPECT_EQ(p->Value(), 3);
  Release(140, 140, mbRight);
  p->SetDragDelay(0);
  AdvanceTime(1000);
  Press(100, 50);
  p->SetDragDelay(3);
  p->MovePointer(0.1);
  EXPECT_EQ(p->Value(), 6);
  Release(100, 50);
  // The right release ends a cycle in which MovePointer changed the value.
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changed", "changing", "changing", "changed"}));
}

// The wheel turns nothing; it raises OnMouseWheel, then the turn event of its direction when
// OnMouseWheel leaves it unhandled.
TEST_F(PotiTest, WheelRaisesTheTurnEventsOnly) {
  TPoti270* p = Poti();
  p->SetValue(5);
  Press(100, 50);
  Release(100, 50);
  ASSERT_TRUE(p->Focused());
  bool handleFirst = false;
  p->OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint, bool& Handled) {
    Log.push_back("wheel " + std::to_string(Delta));
    Handled = handleFirst;
  };
  p->OnMouseWheelUp = [&](TObject* s, TShiftState, TPoint, bool& Handled) {
    EXPECT_EQ(s, p);
    Log.push_back("up");
    Handled = true;
  };
  p->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& Handled) {
    Log.push_back("down");
    Handled = true;
  };
  Host->Wheel(120);
  Host->Wheel(-120);
  handleFirst = true;
  Host->Wheel(120);
  EXPECT_EQ(Log, (std::vector<std::string>{"wheel 120", "up", "wheel -120", "down", "wheel 120"}));
  EXPECT_EQ(p->Value(), 5);
}

TEST_F(PotiTest, PresetButtonRaisesOnPresetOnly) {
  TPoti270* p = Poti();
  p->SetPresEnable(true);
  p->SetColPreset(clLime);
  Host->Process();
  EXPECT_EQ(p->PresetRect(), Rect(4, 177, 36, 196));
  EXPECT_TRUE(PixelIs(*Host, p, 20, 187, clLime));
  const TRect r = p->PresetRect();
  auto facePixels = [&] {
    std::vector<TColor> v;
    for (int y = r.Top; y < r.Bottom; ++y)
      for (int x = r.Left; x < r.Right; ++x) v.push_back(SurfacePixel(p, x, y));
    return v;
  };
  const auto up = facePixels();
  Press(10, 195);
  EXPECT_NE(facePixels(), up) << "pressed look";
  Move(100, 50);
  Move(140, 60);
  EXPECT_EQ(p->Value(), 0);
  Release(100, 50);
  EXPECT_EQ(facePixels(), up);
  EXPECT_EQ(Log, (std::vector<std::string>{"preset"}));
  // Without PresEnable the corner is part of the scale's gap.
  p->SetPresEnable(false);
  Host->Process();
  AdvanceTime(1000);
  Log.clear();
  Press(10, 195);
  Release(10, 195);
  EXPECT_EQ(Log, (std::vector<std::string>{}));
}

TEST_F(PotiTest, RightPressClearsTheChangeFlagAndStopsTheDrag) {
  TPoti270* p = Poti();
  p->SetDragDelay(1);
  Press(140, 140);
  Ticks(2);
  Release(140, 140);
  Log.clear();
  Press(140, 140, mbRight);
  Ticks(3);
  Release(140, 140, mbRight);
  EXPECT_NEAR(p->Value(), 20.0 / 15, 1e-9);
  EXPECT_TRUE(Log.empty());
}

// ---- Pixels -----------------------------------------------------------------------------------

TEST_F(PotiTest, KnobPicture) {
  TPoti270* p = Poti();
  EXPECT_TRUE(PixelIs(*Host, p, 100, 80, p->ColButton())) << "body";
  EXPECT_TRUE(PixelIs(*Host, p, 68, 68, p->ColLight())) << "lit ring, upper left";
  EXPECT_TRUE(PixelIs(*Host, p, 132, 132, p->ColShade())) << "shaded ring, lower right";
  EXPECT_TRUE(PixelIs(*Host, p, 73, 136, p->ColButton())) << "ring beside the shade";
  EXPECT_TRUE(PixelIs(*Host, p, 60, 60, clBtnFace)) << "between the knob and the arc";
  EXPECT_TRUE(PixelIs(*Host, p, 1, 50, clBtnHighlight)) << "outer bevel";
}

// Scale of two divisions on the default 200 x 200 knob: the arc of radius 670 units (box
// 39..160) over the top only, the middle major tick straight up from y 39 to 30, and the
// labels beyond the ticks.
TEST_F(PotiTest, ScaleArcTicksAndLabels) {
  TPoti270* p = Poti();
  p->SetScalaPart(2);
  p->SetColScala(clRed);
  Host->Process();
  EXPECT_TRUE(PixelIs(*Host, p, 99, 39, clRed)) << "arc at the top";
  EXPECT_TRUE(PixelIs(*Host, p, 39, 100, clRed)) << "arc at the left";
  EXPECT_EQ(CountOf(p, Rect(90, 150, 111, 165), clRed), 0) << "no arc in the bottom gap";
  for (int y = 31; y <= 38; ++y) EXPECT_TRUE(PixelIs(*Host, p, 100, y, clRed)) << "tick row " << y;
  EXPECT_EQ(CountOf(p, Rect(98, 41, 103, 60), clRed), 0) << "the tick stops at the arc";
  // The label "5.0" of the middle tick stands above it, in the font colour.
  EXPECT_GT(CountOf(p, Rect(80, 9, 121, 30), clBlack), 0);
  EXPECT_EQ(CountOf(p, Rect(80, 9, 121, 30), clRed), 0);
  // A minor tick halfway between the start and the top, 67.5 degrees into the scale.
  const TPoint c = p->Centre();
  const double a = (-135 + 67.5) * std::numbers::pi / 180;
  const double r = 65;  // pixels from the centre, between the arc (61) and the tick's end (69)
  EXPECT_TRUE(PixelIs(*Host, p, c.x + static_cast<int>(std::lround(r * std::sin(a))),
                      c.y - static_cast<int>(std::lround(r * std::cos(a))), clRed))
      << "minor tick";
}

TEST_F(PotiTest, XorPointerIsErasedByRedrawing) {
  TPoti270* p = Poti();
  const TColor body = ColorToRGB(p->ColButton());
  const TColor xored = body ^ ColorToRGB(clBtnFace);
  // At 0 the pointer runs down to the lower left.
  EXPECT_EQ(SurfacePixel(p, 80, 120), xored);
  EXPECT_EQ(SurfacePixel(p, 120, 120), body);
  const auto atZero = SurfacePixels(p);
  p->SetValue(10);
  EXPECT_EQ(SurfacePixel(p, 80, 120), body);
  EXPECT_EQ(SurfacePixel(p, 120, 120), xored);
  p->SetValue(5);
  EXPECT_EQ(SurfacePixel(p, 100, 80), xored) << "pointer straight up";
  p->SetValue(0);
  EXPECT_EQ(SurfacePixels(p), atZero);
}

TEST_F(PotiTest, PaintShowsTheCurrentValue) {
  TPoti270* p = Poti();
  p->SetValue(10);
  p->Invalidate();
  Host->Process();
  const TColor xored = ColorToRGB(p->ColButton()) ^ ColorToRGB(clBtnFace);
  EXPECT_EQ(SurfacePixel(p, 120, 120), xored);
  EXPECT_EQ(SurfacePixel(p, 80, 120), ColorToRGB(p->ColButton()));
}

TEST_F(PotiTest, CaptionBox) {
  TPoti270* p = Poti();
  p->SetCaptEnable(true);
  p->SetColBgnd(clAqua);
  p->SetColCaption(clRed);
  Host->Process();
  const TRect r = p->CaptRect();
  EXPECT_EQ(r.Left, 54);
  EXPECT_EQ(r.Top, 168);
  EXPECT_EQ(r.Right, 145);
  EXPECT_GT(r.Bottom, r.Top);
  EXPECT_GT(CountOf(p, r, clRed), 0) << "caption text";
  EXPECT_EQ(CountOtherThan(p, r, clAqua) , CountOf(p, r, clRed)) << "only text on the background";
  p->SetCaption("");
  EXPECT_EQ(CountOtherThan(p, r, clAqua), 0);
}

TEST_F(PotiTest, CaptionBevelFramesTheBox) {
  TPoti270* p = Poti();
  p->SetCaptEnable(true);
  p->SetCaptBevel(bvRaised);
  Host->Process();
  const TRect r = p->CaptRect();  // inside the frame
  EXPECT_TRUE(PixelIs(*Host, p, r.Left - 1, r.Top + 2, clBtnHighlight));
  EXPECT_TRUE(PixelIs(*Host, p, r.Right, r.Top + 2, clBtnShadow));
}

// A paint that leaves the pointer at the scale start ends with the XOR pointer pen; the caption
// written later must still show in its own colour on its background.
TEST_F(PotiTest, CaptionWritesAfterAPaintDrawInTheirOwnColours) {
  TPoti270* p = Poti();
  p->SetCaptEnable(true);
  p->SetColBgnd(clAqua);
  p->SetColCaption(clRed);
  Host->Process();
  ASSERT_EQ(p->Value(), 0);
  const TRect r = p->CaptRect();
  for (auto write : {+[](TPoti270* q) { q->SetColCaption(clBlue); },
                     +[](TPoti270* q) { q->SetCaption("Ampere"); }}) {
    write(p);
    EXPECT_GT(CountOf(p, r, clBlue), 0) << "caption text";
    EXPECT_EQ(CountOtherThan(p, r, clAqua), CountOf(p, r, clBlue)) << "only text on the background";
  }
}

}  // namespace
}  // namespace korvan::test
