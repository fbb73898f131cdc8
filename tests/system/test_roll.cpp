#include <string>
#include <vector>

#include "classlib/backend/messages.h"
#include "classlib/controls/menus.h"
#include "system/krvmisc2_formbound.h"
#include "system/krvmisc2_roll.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// ---- TRollBar ---------------------------------------------------------------------------------

class RollBarTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterKrvMisc2Roll();
  }
  TRollBar* Bar() {
    auto* b = Place<TRollBar>("Roll", 20, 20, 130, 150);
    b->OnResize = [this, b](TObject*) { Heights.push_back(b->Height()); };
    Host->Process();
    Heights.clear();
    return b;
  }
  std::vector<int> Heights;
};

TEST_F(RollBarTest, FirstPaintTakesTheRolledDownHeightAndLaysOutTheStrip) {
  auto* b = Bar();
  EXPECT_EQ(b->Height(), 145);
  // A raised outer bevel of 1: the strip inside it, the rolled-up height with both edges.
  EXPECT_EQ(b->CaptionRect(), (TRect{2, 2, 127, 18}));
  EXPECT_EQ(b->RolledUpHeight(), 18 + 1 + 2);
  EXPECT_EQ(b->Buttons().Close->Left(), 2);
  EXPECT_EQ(b->Buttons().RollUp->Left(), 127 - 16);
  EXPECT_TRUE(b->Buttons().RollUp->Visible());
  EXPECT_FALSE(b->Buttons().RollDown->Visible());
  EXPECT_FALSE(b->Buttons().Menu->Visible());
  EXPECT_EQ(b->Buttons().Close->Caption(), "X");
  EXPECT_EQ(b->Buttons().RollDown->Hint(), "Roll\rDown");
  EXPECT_EQ(b->Buttons().Close->Font()->Color(), clBlue);
  EXPECT_EQ(Host->PixelAt(b, 60, 10), static_cast<TColor>(128));
  EXPECT_EQ(b->TControl::Caption(), "");  // the name does not become the panel's text
}

TEST_F(RollBarTest, RollsInStepsOfItsSpeed) {
  struct Case { trRollSpeed speed; std::vector<int> up, down; } cases[] = {
      {trImmediate, {21}, {145}},
      {trFast, {95, 45, 0, 21}, {54, 87, 120, 145}},
      {trSlow, {135, 125, 115, 105, 95, 85, 75, 65, 55, 45, 35, 25, 15, 21},
       {27, 33, 39, 45, 51, 57, 63, 69, 75, 81, 87, 93, 99, 105, 111, 117, 123, 129, 135, 141, 145}}};
  for (const auto& c : cases) {
    auto* b = Bar();
    b->SetRollSpeed(c.speed);
    b->MoveUp();
    EXPECT_EQ(Heights, c.up) << c.speed;
    EXPECT_FALSE(b->Down());
    EXPECT_TRUE(b->Buttons().RollDown->Visible());
    Heights.clear();
    b->MoveDown();
    EXPECT_EQ(Heights, c.down) << c.speed;
    EXPECT_TRUE(b->Down());
    delete b;
    Host->Process();
  }
}

TEST_F(RollBarTest, CapHeightIsClampedAndSetsTheButtons) {
  auto* b = Bar();
  struct Case { int in, out; bool bold; } cases[] = {{10, 13, false}, {30, 20, true}, {15, 15, false}, {16, 16, true}};
  for (auto c : cases) {
    b->SetCapHeight(c.in);
    EXPECT_EQ(b->CapHeight(), c.out) << c.in;
    EXPECT_EQ(b->ButtonSize(), c.out - 2);
    EXPECT_EQ(b->Buttons().Menu->Width(), c.out - 2);
    EXPECT_EQ(b->Buttons().Close->Font()->Style().Contains(fsBold), c.bold) << c.in;
  }
}

TEST_F(RollBarTest, NarrowPanelIsWidenedWhenPainted) {
  auto* b = Place<TRollBar>("Roll", 0, 0, 40, 100);
  Host->Process();
  EXPECT_EQ(b->Width(), 60);
}

TEST_F(RollBarTest, ButtonsCloseAndRoll) {
  auto* b = Bar();
  int closes = 0, rolls = 0;
  b->OnClose = [&](TObject* s) { closes += s == b; };
  b->OnUpDown = [&](TObject* s) { rolls += s == b; };
  ClickOn(b->Buttons().RollUp, 5, 5);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(b->Height(), 21);
  ClickOn(b->Buttons().RollDown, 5, 5);
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(rolls, 2);
  b->SetCanClose(false);
  EXPECT_FALSE(b->Buttons().Close->Visible());
  b->SetCanClose(true);
  ClickOn(b->Buttons().Close, 5, 5);
  EXPECT_FALSE(b->Visible());
  EXPECT_EQ(closes, 1);
}

TEST_F(RollBarTest, DraggingByTheStripMovesThePanelOnlyWhenAllowed) {
  for (bool canMove : {false, true}) {
    auto* b = Bar();
    b->SetCanMove(canMove);
    // Form coordinates: the panel moves under the pointer.
    Host->Press(nullptr, 80, 28);
    Host->Move(nullptr, 90, 33);
    Host->Move(nullptr, 100, 38);
    Host->Release(nullptr, 100, 38);
    EXPECT_EQ(b->Left(), canMove ? 40 : 20) << canMove;
    EXPECT_EQ(b->Top(), canMove ? 30 : 20) << canMove;
    delete b;
  }
}

TEST_F(RollBarTest, RoundTripAndPicture) {
  auto* b = Bar();
  b->SetCaption("Channels");
  b->SetColBack(clMaroon);
  b->SetCapHeight(16);
  b->SetRollSpeed(trMedium);
  b->SetHeightMax(120);
  auto* up = Place<TRollBar>("Rolled", 200, 20, 130, 150);
  up->SetDown(false);
  Host->Process();
  EXPECT_EQ(up->Height(), up->RolledUpHeight());
  korvan::testing::DumpImage(Host->Image(), "rollbars");
  TForm target(nullptr);
  auto* b2 = RoundTrip(Host->Form(), b, &target);
  ASSERT_NE(b2, nullptr);
  ExpectSameLeafProperties(b, b2, TRollBar::StaticProps());
}

// ---- TRollForm --------------------------------------------------------------------------------

class RollFormTest : public RollBarTest {
 protected:
  TRollForm* Roll() {
    Host->Form()->SetCaption("Tools");
    Host->Form()->SetClientHeight(200);
    auto* r = new TRollForm(Host->Form());
    r->FormCreate(Host->Form());
    Host->Process();
    Host->Form()->OnResize = [this](TObject*) { Heights.push_back(Host->Form()->ClientHeight()); };
    return r;
  }
};

TEST_F(RollFormTest, CaptionPanelAndBorderlessForm) {
  TRollForm* r = Roll();
  EXPECT_EQ(Host->Form()->BorderStyle(), bsNone);
  EXPECT_EQ(r->CaptionPanel()->Caption(), "Tools");
  EXPECT_EQ(r->CaptionPanel()->Align(), alTop);
  EXPECT_EQ(r->CaptionPanel()->Height(), 18);
  EXPECT_EQ(r->FullHeight(), 200);
  EXPECT_EQ(r->Buttons().Close->Left(), 1);
  EXPECT_EQ(r->Buttons().Menu->Left(), 1 + 16 + 4);
  EXPECT_EQ(r->Buttons().RollUp->Left(), Host->Form()->ClientWidth() - 16 - 1);
  EXPECT_FALSE(r->Buttons().Menu->Visible());
  Host->Process();
  korvan::testing::DumpImage(Host->Image(), "rollform");
}

TEST_F(RollFormTest, RollsInStepsOfItsSpeed) {
  TRollForm* r = Roll();
  r->SetRollSpeed(trFast);
  r->MoveUp();
  ASSERT_GE(Heights.size(), 3u);
  EXPECT_EQ(Heights[0], 200 - 33);
  EXPECT_EQ(Heights[1], 200 - 66);
  EXPECT_EQ(Heights.back(), 18);
  EXPECT_FALSE(r->Down());
  Heights.clear();
  r->MoveDown();
  ASSERT_GE(Heights.size(), 3u);
  EXPECT_EQ(Heights[0], 18 + 25);
  EXPECT_EQ(Heights[1], 18 + 50);
  EXPECT_EQ(Heights.back(), 200);
  Heights.clear();
  r->SetRollSpeed(trImmediate);
  r->MoveUp();
  EXPECT_EQ(Heights, std::vector<int>{18});
}

TEST_F(RollFormTest, MenuButtonOnlyWithMenuItems) {
  TPopupMenu menu(Host->Form());
  Host->Form()->SetPopupMenu(&menu);
  TRollForm* r = Roll();
  EXPECT_FALSE(r->Buttons().Menu->Visible());
  auto* item = new TMenuItem(&menu);
  item->SetCaption("One");
  menu.Items()->Add(item);
  r->FormCreate(Host->Form());
  EXPECT_TRUE(r->Buttons().Menu->Visible());
  Host->Form()->SetPopupMenu(nullptr);
}

TEST_F(RollFormTest, CaptionDragStartsAMoveOnlyWhenAllowed) {
  for (bool canMove : {false, true}) {
    TRollForm* r = Roll();
    r->SetCanMove(canMove);
    std::vector<WPARAM> commands;
    TWndMethod old = Host->Form()->WindowProc();
    Host->Form()->SetWindowProc([&](TMessage& m) {
      if (m.Msg == WM_SYSCOMMAND) commands.push_back(m.WParam);
      else old(m);
    });
    Host->Press(r->CaptionPanel(), 60, 8);
    Host->Move(r->CaptionPanel(), 70, 10);
    Host->Release(r->CaptionPanel(), 70, 10);
    Host->Form()->SetWindowProc(old);
    EXPECT_EQ(commands, canMove ? std::vector<WPARAM>{SC_MOVE | HTCAPTION} : std::vector<WPARAM>{}) << canMove;
    delete r;
  }
}

TEST_F(RollFormTest, KeepsTheFormsHandlersAndGivesThemBack) {
  std::vector<std::string> calls;
  Host->Form()->OnActivate = [&](TObject*) { calls.push_back("activate"); };
  Host->Form()->OnPaint = [&](TObject*) { calls.push_back("paint"); };
  TRollForm* r = Roll();
  calls.clear();
  Host->Form()->OnActivate(Host->Form());
  EXPECT_EQ(calls, std::vector<std::string>{"activate"});
  r->SetCanClose(false);
  EXPECT_FALSE(r->Buttons().Close->Enabled());
  EXPECT_TRUE(r->Buttons().Close->Visible());
  delete r;
  calls.clear();
  Host->Form()->OnPaint(Host->Form());
  EXPECT_EQ(calls, std::vector<std::string>{"paint"});
}

TEST_F(RollFormTest, CapHeightIsClamped) {
  TRollForm* r = Roll();
  struct Case { int in, out; } cases[] = {{10, 13}, {30, 22}, {15, 15}};
  for (auto c : cases) {
    r->SetCapHeight(c.in);
    EXPECT_EQ(r->CapHeight(), c.out);
    EXPECT_EQ(r->CaptionPanel()->Height(), c.out);
    EXPECT_EQ(r->Buttons().Close->Width(), c.out - 2);
  }
  TForm designed(nullptr);
  designed.SetDesigning(true);
  new TRollForm(&designed);
  EXPECT_THROW(new TRollForm(&designed), TDuplicateComponent);
}

}  // namespace
}  // namespace korvan::test
