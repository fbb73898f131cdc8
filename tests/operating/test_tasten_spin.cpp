// The spinners: geometry of the fields and buttons, stepping with wrap and stop and the limits,
// the writers that select by value, the list operations, auto-repeat on the manual clock,
// disabled look, form files (the record spinner's fields back in their record) and PNGs.
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using Log = std::vector<std::string>;

class SpinTest : public OperatingTest {
 protected:
  void SetUp() override {
    OperatingTest::SetUp();
    MakeHost(400, 200);
    Host->Form()->SetName("Host");
  }
  template <class C>
  C* Spin(const std::string& Name, int Left, int Top, int W, int H) {
    C* s = Place<C>(Name, Left, Top, W, H);
    // The position is read inside the handler, so the log shows that onChanging already sees the
    // new value: a step up from 2 logs "changing 3".
    s->onChanging = [this, s](TObject*) { Events.push_back("changing " + std::to_string(s->Position())); };
    s->onChanged = [this](TObject*) { Events.push_back("changed"); };
    return s;
  }
  // The default place and size matter: the pixel and rectangle checks rely on a control of 100 by
  // 30.
  TTextSpin* Text(const std::string& Name = "T") { return Spin<TTextSpin>(Name, 10, 10, 100, 30); }
  static TPoint Middle(const TRect& R) { return {R.Left + R.Width() / 2, R.Top + R.Height() / 2}; }
  void ClickUp(TSpinBase* S) { Click(S, Middle(S->UpRect()).x, Middle(S->UpRect()).y); }
  void ClickDown(TSpinBase* S) { Click(S, Middle(S->DownRect()).x, Middle(S->DownRect()).y); }
  Log Events;
};

TEST_F(SpinTest, TextSpinLaysOutFieldButtonsAndArrows) {
  TTextSpin* s = Text();
  // Field and buttons keep 4 pixels from the control's edge, so the right side is 96 and the
  // bottom 26. The two buttons leave rows 14 and 15 between them for their frames.
  EXPECT_EQ(s->UpRect(), Rect(80, 4, 96, 14));
  EXPECT_EQ(s->DownRect(), Rect(80, 16, 96, 26));
  EXPECT_EQ(s->TextRect(), Rect(4, 4, 75, 26));
  EXPECT_EQ(SurfacePixel(s, 79, 3), ColorToRGB(clBlack));          // the button's frame
  EXPECT_EQ(SurfacePixel(s, 80, 8), ColorToRGB(clBtnHighlight));   // raised look
  EXPECT_EQ(SurfacePixel(s, 88, 6), ColorToRGB(clBlack));          // the up arrow's tip
  EXPECT_EQ(SurfacePixel(s, 88, 10), ColorToRGB(clBtnFace));       // outlined, not filled
  s->SetSolidArrow(true);
  Host->Process();
  EXPECT_EQ(SurfacePixel(s, 88, 10), ColorToRGB(clBlack));
  EXPECT_EQ(SurfacePixel(s, 3, 10), ColorToRGB(clBtnShadow));      // the sunken field
  // TColor keeps red in the lowest byte, so 0x00FFFF is red plus green.
  EXPECT_GT(CountOf(s, s->TextRect(), static_cast<TColor>(0x00FFFF)), 10);  // "1 usec" in yellow
}

TEST_F(SpinTest, ButtonsWrapOrStopAtTheEnds) {
  // The list has six items, 0 to 5. Without the limiter a step past one end lands on the other;
  // with it the step is dropped and raises no event at all.
  struct Case { bool limiter; int from; bool up; int to; Log events; } cases[] = {
      {false, 5, true, 0, {"changing 0", "changed"}},
      {false, 0, false, 5, {"changing 5", "changed"}},
      {true, 5, true, 5, {}},
      {true, 0, false, 0, {}},
      {true, 2, true, 3, {"changing 3", "changed"}},
  };
  TTextSpin* s = Text();
  for (auto& k : cases) {
    s->SetLimiter(k.limiter);
    s->SetPosition(k.from);
    // Drops what the previous round logged, so that only this click is compared.
    Events.clear();
    k.up ? ClickUp(s) : ClickDown(s);
    EXPECT_EQ(s->Position(), k.to) << k.limiter << " " << k.from << " " << k.up;
    EXPECT_EQ(Events, k.events) << k.limiter << " " << k.from << " " << k.up;
  }
}

TEST_F(SpinTest, LimitsHoldThePositionButTheStepStillCounts) {
  TTextSpin* s = Text();
  s->SetPosition(3);
  s->SetLimitUp(3);
  ClickUp(s);
  EXPECT_EQ(s->Position(), 3);
  // Unlike the limiter, a limit does not swallow the step: 3 would go to 4, is held at 3, and both
  // events still come.
  EXPECT_EQ(Events, (Log{"changing 3", "changed"}));
  // Each limit stays on its side of the other; the position follows.
  s->SetLimitDown(4);
  // A lower limit of 4 is cut to the upper limit of 3. In the same way an upper limit of 2 later
  // stops at the lower limit of 4, and the position moves up to 4 with it.
  EXPECT_EQ(s->LimitDown(), 3);
  s->SetLimitUp(1000);
  s->SetLimitDown(4);
  s->SetLimitUp(2);
  EXPECT_EQ(s->LimitUp(), 4);
  EXPECT_EQ(s->Position(), 4);
  s->SetLimitUp(7);
  s->SetLimitDown(9);
  // 9 is cut to 7 and the position follows, although the last item of the list has index 5. The
  // limits are not bound to the list.
  EXPECT_EQ(s->LimitDown(), 7);
  EXPECT_EQ(s->Position(), 7 > 5 ? 7 : 7);
}

TEST_F(SpinTest, WritersSelectTheFirstMatchingItem) {
  TTextSpin* s = Text();
  // The rows run in order on one spinner. A value that no item has leaves the position alone, so
  // the rows with 999 and clGreen expect the 4 selected before them.
  struct Case { std::function<void()> write; int position; } cases[] = {
      {[&] { s->SetPosFloat(0.001); }, 3},    {[&] { s->SetPosInteger(56); }, 2},
      {[&] { s->SetPosColor(clRed); }, 5},    {[&] { s->SetPosString("10 msec"); }, 4},
      {[&] { s->SetPosString("10 MSEC"); }, 4}, {[&] { s->SetPosInteger(999); }, 4},
      {[&] { s->SetPosColor(clGreen); }, 4},  {[&] { s->SetPosFloat(1e-6); }, 0},
  };
  int i = 0;
  for (auto& k : cases) {
    k.write();
    EXPECT_EQ(s->Position(), k.position) << "case " << i++;
  }
  EXPECT_EQ(s->PosString(), "1 usec");
  EXPECT_EQ(s->PosInteger(), 23);
  EXPECT_DOUBLE_EQ(s->PosFloat(), 1e-6);
  EXPECT_TRUE(s->ExistFloat(0.01));
  EXPECT_FALSE(s->ExistFloat(0.02));
  EXPECT_TRUE(s->ExistLong(345));
  EXPECT_FALSE(s->ExistLong(346));
  // Selecting by value from code raises neither onChanging nor onChanged; those belong to steps
  // made with the buttons.
  EXPECT_TRUE(Events.empty());
}

TEST_F(SpinTest, WritePosStrInsertsReplacesOrAppends) {
  TTextSpin* s = Text();
  // An index past the end appends: 10 in a list of six becomes item 6, and the position moves to
  // the new item.
  s->WritePosStr(10, false, "1 sec | 7 | 1");
  EXPECT_EQ(s->PosText()->Count(), 7);
  EXPECT_EQ(s->Position(), 6);
  EXPECT_EQ(s->PosString(), "1 sec");
  // With true the item is inserted at 2 and the old one moves to 3; with false, as further down,
  // an existing item is replaced and the count stays at 8.
  s->WritePosStr(2, true, "50 usec | 8 | 5e-5");
  EXPECT_EQ(s->PosText()->Count(), 8);
  EXPECT_EQ(s->Position(), 2);
  EXPECT_EQ(s->PosText()->Strings(3), "100 usec | 56 | 1e-4");
  s->WritePosStr(0, false, "x | 9 | 9");
  EXPECT_EQ(s->PosText()->Count(), 8);
  EXPECT_EQ(s->PosInteger(), 9);
}

TEST_F(SpinTest, EmptyListReadersRaiseAndTheFormStillStores) {
  TTextSpin* s = Text();
  TStringList none;
  s->SetPosText(&none);
  // Readers of the current item raise on an empty list. Saving the form below therefore has to
  // manage without letting that exception through.
  EXPECT_THROW(s->PosInteger(), EListError);
  EXPECT_THROW(s->PosString(), EListError);
  ClickUp(s);  // nothing to step to
  EXPECT_EQ(s->Position(), 0);
  korvan::testing::FormHost target(400, 200);
  EXPECT_NE(RoundTrip(Host->Form(), s, target.Form()), nullptr);
}

TEST_F(SpinTest, HeldButtonRepeatsWrappingRound) {
  TTextSpin* s = Text();
  s->SetRepSpeed(200);
  int tick = 0;
  std::vector<int> at, positions;
  // Replaces the fixture's handler, so the shared log receives only "changed". It holds tick by
  // reference and notes at which tick each step came.
  s->onChanging = [&](TObject*) {
    at.push_back(tick);
    positions.push_back(s->Position());
  };
  AdvanceTime(1000);
  const TPoint p = Middle(s->DownRect());
  Host->Press(s, p.x, p.y);
  EXPECT_EQ(SurfacePixel(s, s->DownRect().Left, s->DownRect().Top + 2), ColorToRGB(clBtnShadow));
  // The loop counts in the outer tick because the handler reads it. The press itself happened at
  // tick 0.
  for (tick = 1; tick <= 21; ++tick) Ticks(1);
  Host->Release(s, p.x, p.y);
  EXPECT_EQ(SurfacePixel(s, s->DownRect().Left, s->DownRect().Top + 2), ColorToRGB(clBtnHighlight));
  // The press steps at once, the first repeat waits 9 ticks, and after that a step comes every 4
  // ticks at this speed.
  EXPECT_EQ(at, (std::vector<int>{0, 9, 13, 17, 21}));
  EXPECT_EQ(positions, (std::vector<int>{5, 4, 3, 2, 1}));
  // A held button reports onChanged once for the whole series, not once per step.
  EXPECT_EQ(Events, (Log{"changed"}));
  Ticks(10);
  EXPECT_EQ(at.size(), 5u);
}

TEST_F(SpinTest, StopAtTheEndStartsNoRepeat) {
  TTextSpin* s = Text();
  s->SetRepSpeed(100);
  s->SetLimiter(true);
  s->SetPosition(5);
  const TPoint p = Middle(s->UpRect());
  Host->Press(s, p.x, p.y);
  // With the limiter on and the last item selected, the press makes no step, and holding it for 20
  // ticks must not start one either.
  Ticks(20);
  EXPECT_EQ(s->Position(), 5);
  Host->Release(s, p.x, p.y);
  EXPECT_TRUE(Events.empty());
}

TEST_F(SpinTest, DisabledSpinnerGreysAndIgnoresTheMouse) {
  TTextSpin* s = Text();
  s->SetSolidArrow(true);
  s->SetEnabled(false);
  Host->Process();
  EXPECT_EQ(SurfacePixel(s, 10, 10), ColorToRGB(static_cast<TColor>(0x808080)));
  // Even a solid arrow is drawn in the shadow colour while disabled, where it would otherwise be
  // black.
  EXPECT_EQ(SurfacePixel(s, 88, 10), ColorToRGB(clBtnShadow));
  ClickUp(s);
  EXPECT_EQ(s->Position(), 0);
  s->SetColDisabled(clMaroon);
  EXPECT_EQ(SurfacePixel(s, 10, 10), ColorToRGB(clMaroon));
}

TEST_F(SpinTest, SerieSpinIsTallWithStripsOfAtMostFifteen) {
  auto* s = Spin<TSerieSpin>("S", 150, 10, 25, 20);
  // The requested height of 20 is raised to the least height the control accepts.
  EXPECT_EQ(s->Height(), 37);  // 35 and the raised outer bevel
  s->SetBounds(150, 10, 25, 120);
  Host->Process();
  EXPECT_LE(s->UpRect().Height(), 15);
  EXPECT_LE(s->DownRect().Height(), 15);
  EXPECT_LT(s->UpRect().Bottom, s->TextRect().Top);
  EXPECT_GT(s->DownRect().Top, s->TextRect().Top);
  ClickUp(s);
  EXPECT_EQ(s->Position(), 1);
  ClickDown(s);
  ClickDown(s);
  // This list has three items: from 1 the first step down gives 0 and the second wraps to 2.
  EXPECT_EQ(s->Position(), 2);
  EXPECT_EQ(SurfacePixel(s, 12, 60), ColorToRGB(static_cast<TColor>(0x000080)));
}

TEST_F(SpinTest, FieldTooLowForAnyFontStillPaints) {
  // With 4 pixels kept free on each side, a height of 5 leaves nothing for the field, so no font
  // size can fit. Painting still has to finish.
  auto* s = Spin<TTextSpin>("Low", 10, 60, 60, 5);
  EXPECT_TRUE(s->Painted());
  auto* c = Spin<TCombiSpin>("LowC", 10, 80, 60, 4);
  EXPECT_TRUE(c->Painted());
}

TEST_F(SpinTest, ValueSpinnersRoundTripThroughAFormFile) {
  TTextSpin* t = Text();
  t->SetPosition(3);
  t->SetLimiter(true);
  t->SetRepSpeed(150);
  t->SetLimitUp(4);
  t->SetTextAdjust(ttRight);
  t->SetColTxtBack(clNavy);
  auto* s = Spin<TSerieSpin>("S", 150, 10, 25, 46);
  // Index 5 lies past the three default items, so the new one becomes item 3. The copy must bring
  // back both the longer list and the position in it.
  s->WritePosStr(5, false, "1000 | 4 | 1e-3");
  korvan::testing::FormHost target(400, 200);
  auto* tc = RoundTrip(Host->Form(), t, target.Form());
  ASSERT_NE(tc, nullptr);
  ExpectSameLeafProperties(t, tc, TTextSpin::StaticProps());
  auto* sc = dynamic_cast<TSerieSpin*>(target.Form()->FindComponent("S"));
  ASSERT_NE(sc, nullptr);
  EXPECT_EQ(sc->Position(), 3);
  EXPECT_EQ(sc->PosString(), "1000");
}

// ---- TCombiSpin -------------------------------------------------------------------------------

TEST_F(SpinTest, RecordCountFollowsMaxPos) {
  auto* two = Spin<TCombiSpin>("Two", 200, 100, 150, 30);
  two->SetMaxPos(1);
  // MaxPos counts records, so the highest position is one less. It does not go below 2.
  EXPECT_EQ(two->MaxPos(), 2);
  auto* c = Spin<TCombiSpin>("C", 10, 100, 150, 30);
  c->SetMaxPos(5);
  EXPECT_EQ(c->MaxPos(), 5);
  c->SetPosition(4);
  // A record added by raising the count starts with an empty text but already has a bitmap object.
  EXPECT_EQ(c->PosString(), "");
  EXPECT_NE(c->PosBitMap(), nullptr);
  c->SetMaxPos(3);
  EXPECT_EQ(c->MaxPos(), 3);
  // When the list shrinks under the position, the limiter decides: without it 4 wraps to 0, with
  // it 2 stops at the last record, 1.
  EXPECT_EQ(c->Position(), 0);  // wrapped back into the list
  c->SetPosition(2);
  EXPECT_EQ(c->PosString(), "1.0 mm");
  c->SetLimiter(true);
  c->SetMaxPos(2);
  EXPECT_EQ(c->Position(), 1);
}

TEST_F(SpinTest, RecordsAreFoundByValue) {
  auto* c = Spin<TCombiSpin>("C", 10, 100, 150, 30);
  EXPECT_EQ(c->FindPosFloat(1.0), 2);
  EXPECT_EQ(c->FindPosFloat(0.25), 0);
  // A search without a match returns -1. The text search minds upper and lower case.
  EXPECT_EQ(c->FindPosFloat(2.0), -1);
  EXPECT_EQ(c->FindPosStr("0.5 mm"), 1);
  EXPECT_EQ(c->FindPosStr("0.5 MM"), -1);
  c->SetPosition(1);
  // Here the setter writes into the current record, whereas the text spinner's SetPosInteger looks
  // for an item with that value.
  c->SetPosLong(42);
  EXPECT_EQ(c->FindPosLong(42), 1);
  EXPECT_EQ(c->Position(), 1);
  c->SetPosString(std::string(30, 'a'));
  EXPECT_EQ(c->PosString().size(), 20u);
}

TEST_F(SpinTest, RecordSpinnerSplitsItsFieldByTheRatio) {
  auto* c = Spin<TCombiSpin>("C", 10, 100, 150, 30);
  // At the default ratio the bitmap takes a square of 22 by 22, the height of the field, and the
  // text gets the rest up to 125. A ratio of 100 leaves the text no room.
  EXPECT_EQ(c->BmpRect(), Rect(4, 4, 26, 26));
  EXPECT_EQ(c->TextRect(), Rect(26, 4, 125, 26));
  c->SetBMP_Ratio(100);
  Host->Process();
  EXPECT_EQ(c->BmpRect(), Rect(4, 4, 125, 26));
  EXPECT_TRUE(c->TextRect().IsEmpty());
  c->SetBMP_Ratio(1);
  Host->Process();
  // tsBMP: the text box is only background; tsBMPText writes the record's text there.
  EXPECT_EQ(CountOtherThan(c, c->TextRect(), clBlack), 0);
  c->SetSpinType(tsBMPText);
  EXPECT_GT(CountOf(c, c->TextRect(), static_cast<TColor>(0x00FFFF)), 10);
  TBitmap pic;
  pic.SetSize(4, 4);
  pic.Canvas()->Brush()->SetColor(clLime);
  pic.Canvas()->FillRect(Rect(0, 0, 4, 4));
  c->SetPosBitMap(&pic);
  EXPECT_EQ(SurfacePixel(c, 15, 15), ColorToRGB(clLime));
  ClickUp(c);
  ClickUp(c);
  ClickUp(c);  // from the last record round to the first
  EXPECT_EQ(c->Position(), 0);
  // Three clicks with two events each. Changing the ratio, the type or the bitmap has added none.
  EXPECT_EQ(Events.size(), 6u);
}

TEST_F(SpinTest, RecordSpinnerRestoresTheRecordItWasSavedFrom) {
  auto* c = Spin<TCombiSpin>("C", 10, 100, 150, 30);
  // The control starts with three records, so record 4 exists in the copy only if the count is
  // restored too. The stored text and numbers have to land in that record and not in the first.
  c->SetMaxPos(5);
  c->SetPosition(4);
  c->SetPosString("2.5 mm");
  c->SetPosFloat(2.5);
  c->SetPosLong(25);
  c->SetSpinType(tsBMPText);
  korvan::testing::FormHost target(400, 200);
  auto* copy = RoundTrip(Host->Form(), c, target.Form());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->MaxPos(), 5);
  EXPECT_EQ(copy->Position(), 4);
  EXPECT_EQ(copy->PosString(), "2.5 mm");
  EXPECT_EQ(copy->PosLong(), 25);
  ExpectSameLeafProperties(c, copy, TCombiSpin::StaticProps());
  copy->SetPosition(0);
  EXPECT_EQ(copy->PosString(), "0.25 mm");  // the first record keeps its own fields
}

TEST_F(SpinTest, SpinnersInAFewStates) {
  TTextSpin* a = Text("A");
  a->SetPosition(3);
  auto* b = Spin<TTextSpin>("B", 10, 50, 140, 36);
  b->SetEnabled(false);
  auto* s = Spin<TSerieSpin>("S", 170, 10, 30, 70);
  s->SetPosition(2);
  auto* c = Spin<TCombiSpin>("C", 10, 100, 150, 30);
  c->SetSpinType(tsBMPText);
  auto* d = Spin<TCombiSpin>("D", 10, 140, 150, 30);
  d->SetPosition(2);
  d->SetSpinType(tsBMPText);
  d->SetEnabled(false);
  Host->Process();
  const TPoint p = Middle(a->UpRect());
  // The button is held while the image is written, so the picture shows the sunken look as well.
  // The release afterwards ends the hold.
  Host->Press(a, p.x, p.y);
  korvan::testing::DumpImage(Host->Image(), "spinners");
  Host->Release(a, p.x, p.y);
}

}  // namespace
}  // namespace korvan::test
