/*
 * Exercises TArrowBtn keys on a small host form: size, colours, event order, repeat, grouping,
 * blinking and the trip through a form file. Arrow() places a key and hooks handlers that append
 * "Name.Event" lines to Events, which the tests compare with the lines they expect. Mouse input
 * goes through Host, time moves on through AdvanceTime and Ticks, and colours are read back from
 * the painted surface.
 */
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using Log = std::vector<std::string>;

class ArrowTest : public OperatingTest {
 protected:
  void SetUp() override {
    OperatingTest::SetUp();
    MakeHost(300, 120);
    Host->Form()->SetName("Host");
  }
  // The mode and the group are written before the handlers are hooked, so these writes leave
  // nothing in Events. The handlers capture Name by value, because the reference may point to a
  // temporary string that is gone by the time the key is clicked.
  TArrowBtn* Arrow(const std::string& Name, int Left, TBtnMode Mode = tbmPush, int Group = 0) {
    auto* a = Place<TArrowBtn>(Name, Left, 10, 30, 30);
    a->SetButtonMode(Mode);
    a->SetGroupIndex(Group);
    a->OnDown = [this, Name](TObject*) { Events.push_back(Name + ".OnDown"); };
    a->OnUp = [this, Name](TObject*) { Events.push_back(Name + ".OnUp"); };
    a->onClick = [this, Name](TObject*) { Events.push_back(Name + ".onClick"); };
    Host->Process();
    return a;
  }
  // The clock moves on first so that two clicks in a row on one key lie well apart in time. The
  // point 15,15 is the middle of the 30 by 30 key that Arrow() places.
  void ClickOn(TControl* C) {
    AdvanceTime(1000);
    Host->Click(C, 15, 15);
  }
  static TColor Centre(TArrowBtn* A) { return SurfacePixel(A, 15, 16); }
  Log Events;
};

TEST_F(ArrowTest, KeepsItselfSquare) {
  // The side follows the width, not the height: 50x30 becomes 50 and 15x40 becomes 20, the least
  // side, not 40.
  struct Case { int w, h, side; } cases[] = {{15, 40, 20}, {50, 30, 50}, {30, 30, 30}};
  for (auto k : cases) {
    auto* a = Place<TArrowBtn>("S" + std::to_string(k.w), 100, 10, k.w, k.h);
    EXPECT_EQ(a->Width(), k.side) << k.w << "x" << k.h;
    EXPECT_EQ(a->Height(), k.side) << k.w << "x" << k.h;
  }
}

TEST_F(ArrowTest, UpAndDownFaces) {
  TArrowBtn* a = Arrow("A", 10);
  // Up: black outline at 6, lime arrow over the middle, button face around it.
  EXPECT_EQ(SurfacePixel(a, 6, 15), ColorToRGB(clBlack));
  EXPECT_EQ(Centre(a), ColorToRGB(clLime));
  EXPECT_EQ(SurfacePixel(a, 9, 15), ColorToRGB(clBtnFace));
  a->SetDown(true);
  EXPECT_EQ(SurfacePixel(a, 6, 15), ColorToRGB(clBtnShadow));  // the sunken frame
  // The outline moves one pixel to the right when the key goes down, from column 6 to column 7,
  // and the frame takes its old place.
  EXPECT_EQ(SurfacePixel(a, 7, 15), ColorToRGB(clBlack));
  EXPECT_EQ(Centre(a), ColorToRGB(clRed));
  // ShapeOn off dims the colour of the present position, so a key that is down shows dark red, not
  // dark lime.
  a->SetShapeOn(false);
  EXPECT_EQ(Centre(a), DimColor(clRed));
  a->SetEnabled(false);
  Host->Process();
  EXPECT_EQ(Centre(a), kDisabledLampColor);
}

TEST_F(ArrowTest, ArrowPointsItsWay) {
  TArrowBtn* a = Arrow("A", 10);
  // The tip of an upward arrow is narrow at the top row of the shape.
  struct Case { TOrientType o; int x, y; bool lit; } cases[] = {
      {orTop, 12, 12, false}, {orTop, 12, 18, true}, {orBottom, 12, 12, true},
      {orBottom, 12, 18, false}, {orLeft, 12, 12, false}, {orRight, 12, 12, true}};
  // The probes sit three pixels left of the middle, in rows 12 and 18. For orTop the arrow is too
  // narrow to reach them at row 12 but covers them at row 18; for orLeft 12,12 lies beside the
  // tip, for orRight at the broad end.
  for (auto k : cases) {
    a->SetOrientation(k.o);
    EXPECT_EQ(SurfacePixel(a, k.x, k.y) == ColorToRGB(clLime), k.lit)
        << k.o << " at " << k.x << "," << k.y;
  }
}

TEST_F(ArrowTest, KeyModesReportInOrder) {
  struct Case { TBtnMode mode; int clicks; Log events; bool down; } cases[] = {
      {tbmPush, 1, {"A.onClick", "A.OnDown", "A.OnUp"}, false},
      {tbmPushPull, 1, {"A.onClick", "A.OnDown"}, true},
      {tbmPushPull, 2, {"A.onClick", "A.OnDown", "A.onClick", "A.OnUp"}, false},
      {tbmLocked, 2, {"A.onClick", "A.OnDown", "A.onClick", "A.OnUp"}, false},
  };
  for (auto& k : cases) {
    // Each case gets a fresh key under the same name, so the key is deleted at the end of the
    // pass. Events is shared by the passes and is cleared for the same reason.
    TArrowBtn* a = Arrow("A", 10, k.mode);
    Events.clear();
    for (int i = 0; i < k.clicks; ++i) ClickOn(a);
    EXPECT_EQ(Events, k.events) << k.mode << " x" << k.clicks;
    EXPECT_EQ(a->Down(), k.down) << k.mode << " x" << k.clicks;
    delete a;
  }
}

TEST_F(ArrowTest, HeldPushKeyRepeats) {
  TArrowBtn* a = Arrow("A", 10);
  a->SetRepSpeed(100);
  int tick = 0;
  std::vector<int> at;
  // This replaces the logging handler. It captures tick by reference, so the loop below has to
  // count in this same variable for the entries to carry the right tick.
  a->OnDown = [&](TObject*) { at.push_back(tick); };
  AdvanceTime(1000);
  Host->Press(a, 15, 15);
  for (tick = 1; tick <= 18; ++tick) Ticks(1);  // about a second
  Host->Release(a, 15, 15);
  // The presses expected within 18 ticks are at 0, 9, 11, 13, 15 and 17. The ASSERT stops the test
  // before at[0] and at[1] are read from a list that is too short.
  ASSERT_GE(at.size(), 4u);
  EXPECT_EQ(at[0], 0);
  EXPECT_EQ(at[1], 9);
  for (std::size_t i = 2; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 2) << i;
  // The count is taken after the release, so the check looks at the ten idle ticks alone.
  const std::size_t n = at.size();
  Ticks(10);  // the release stopped the repeat
  EXPECT_EQ(at.size(), n);
}

TEST_F(ArrowTest, SlowRepeatIsOff) {
  TArrowBtn* a = Arrow("A", 10);
  a->SetRepSpeed(40);
  Host->Press(a, 15, 15);
  // Twenty ticks are well past the ninth, where the key with speed 100 repeated first, so a
  // running repeat would show as further OnDown lines.
  Ticks(20);
  Host->Release(a, 15, 15);
  EXPECT_EQ(Events, (Log{"A.onClick", "A.OnDown", "A.OnUp"}));
}

TEST_F(ArrowTest, LockedKeysInAGroup) {
  TArrowBtn* a = Arrow("A", 10, tbmLocked, 1);
  TArrowBtn* b = Arrow("B", 50, tbmLocked, 1);
  ClickOn(a);
  EXPECT_TRUE(a->Down());
  ClickOn(b);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  // Without a group a second click lets a tbmLocked key up; in group 1 it leaves B down, and
  // onClick and OnDown are logged once more.
  ClickOn(b);  // stays down
  EXPECT_TRUE(b->Down());
  // A locked member that stays down reports OnDown at the release, A nothing when B took over.
  EXPECT_EQ(Events, (Log{"A.onClick", "A.OnDown", "B.onClick", "B.OnDown", "B.onClick",
                         "B.OnDown"}));
}

TEST_F(ArrowTest, AnyWriteOfDownReleasesTheOthers) {
  TArrowBtn* a = Arrow("A", 10, tbmPushPull, 2);
  TArrowBtn* b = Arrow("B", 50, tbmPushPull, 2);
  TArrowBtn* c = Arrow("C", 90, tbmPushPull, 3);
  a->SetDown(true);
  c->SetDown(true);
  // Writing b puts a up because both are in group 2. None of these writes from code reaches the
  // handlers, so Events stays empty to the end.
  b->SetDown(true);
  EXPECT_FALSE(a->Down());
  b->SetDown(false);
  a->SetDown(true);
  a->SetDown(false);
  EXPECT_FALSE(b->Down());
  EXPECT_TRUE(c->Down());  // another group
  EXPECT_TRUE(Events.empty());
}

TEST_F(ArrowTest, ShapeBlinksAgainstShapeOn) {
  TArrowBtn* on = Arrow("On", 10);
  TArrowBtn* off = Arrow("Off", 50);
  off->SetShapeOn(false);
  on->SetShapeBlink(true);
  off->SetShapeBlink(true);
  // Each key takes the blink phase at its own tick of the cycle: lit while the phase differs
  // from ShapeOn.
  TArrowBtn* keys[2] = {on, off};
  TColor last[2] = {Centre(on), Centre(off)};
  int changes[2] = {0, 0};
  for (int tick = 0; tick < 21; ++tick) {
    Ticks(1);
    for (int k = 0; k < 2; ++k) {
      const TColor now = Centre(keys[k]);
      // Between its changes a key may still show the earlier phase, as it follows BlinkHigh at its
      // own tick. The comparison is therefore made just at the ticks where the colour changes.
      if (now == last[k]) continue;
      ++changes[k];
      EXPECT_EQ(now == ColorToRGB(clLime), BlinkHigh != keys[k]->ShapeOn()) << k << "@" << tick;
      last[k] = now;
    }
  }
  EXPECT_GE(changes[0], 2);
  EXPECT_GE(changes[1], 2);
}

TEST_F(ArrowTest, DisabledKeyIgnoresTheMouse) {
  // An enabled tbmPushPull key would stay down after one click, so Down() being false shows that
  // the click was ignored.
  TArrowBtn* a = Arrow("A", 10, tbmPushPull);
  a->SetEnabled(false);
  ClickOn(a);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(Events.empty());
}

TEST_F(ArrowTest, RoundTripAndPicture) {
  // The two tables run in parallel by index: four arrows, one for each side, then a circle and a
  // square.
  const TArrBtnShape shapes[] = {taArrow, taArrow, taArrow, taArrow, taCircle, taSquare};
  const TOrientType sides[] = {orTop, orBottom, orLeft, orRight, orTop, orTop};
  TArrowBtn* keys[6];
  for (int i = 0; i < 6; ++i) {
    keys[i] = Place<TArrowBtn>("K" + std::to_string(i), 10 + 45 * i, 10, 40, 40);
    keys[i]->SetShape(shapes[i]);
    keys[i]->SetOrientation(sides[i]);
  }
  keys[1]->SetDown(true);
  keys[2]->SetShapeOn(false);
  keys[3]->SetColorButton(clNavy);
  keys[4]->SetColorUp(clYellow);
  keys[5]->SetEnabled(false);
  keys[0]->SetButtonMode(tbmLocked);
  keys[0]->SetRepSpeed(150);
  keys[0]->SetGroupIndex(4);
  Host->Process();
  korvan::testing::DumpImage(Host->Image(), "arrow-buttons");
  TForm target(nullptr);
  ASSERT_TRUE(RoundTrip(Host->Form(), keys[0], &target));
  // RoundTrip is asked for keys[0], but the whole form travels, so the copies of all six keys are
  // looked up by name in target.
  for (TArrowBtn* k : keys) {
    auto* copy = dynamic_cast<TArrowBtn*>(target.FindComponent(k->Name()));
    ASSERT_TRUE(copy) << k->Name();
    ExpectSameLeafProperties(k, copy, TArrowBtn::StaticProps());
  }
}

}  // namespace
}  // namespace korvan::test
