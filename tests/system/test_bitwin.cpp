// The info window: its settings and their clamps, the text layout, the show cycle driven by
// the application's idle and message events on the manual clock, and the chain of those events.
#include <string>
#include <vector>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/backend/messages.h"
#include "classlib/controls/extctrls.h"
#include "system/korvbits_bitwin.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

class BitWinTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    Panel = Place<TPanel>("Panel", 20, 20, 200, 120);
    Bit = new TBitWin(Host->Form());
    Bit->SetName("Bit");
    Bit->SetParent(Panel);
    Bit->OnShow = [this](TObject*, TPoint& p, std::string& info, bool& show) {
      Shows.push_back({p, info});
      info = Text;
      show = Allow;
    };
    Bit->OnHide = [this](TObject*) { ++Hides; };
    Host->Process();  // the window takes over the events
  }
  void Idle() {
    bool done = true;
    ASSERT_TRUE(Application->OnIdle);
    Application->OnIdle(Application, done);
  }
  void Message(UINT M) {
    TMsg msg;
    msg.message = M;
    bool handled = false;
    Application->OnMessage(msg, handled);
  }
  // Rests the mouse at a client point of the panel until the window has decided.
  void RestAt(int X, int Y) {
    Host->Move(Panel, X, Y);
    Idle();  // moved
    Idle();  // rests: the delay starts
    AdvanceTime(Bit->ShowDelay());
    Host->Process();
    Idle();  // elapsed
  }
  TCustomBitWin* Win() const { return Bit->Window(); }

  struct Shown {
    TPoint Pos;
    std::string Info;
  };
  TPanel* Panel = nullptr;
  TBitWin* Bit = nullptr;
  std::vector<Shown> Shows;
  int Hides = 0;
  bool Allow = true;
  std::string Text = "Info";
};

TEST_F(BitWinTest, SettingsAreClampedAndPassedToTheWindow) {
  EXPECT_EQ(Bit->Info(), "Hallo");
  EXPECT_EQ(Bit->Color(), TColor(8454143));
  EXPECT_EQ(Win()->Color(), TColor(8454143));
  // Each writer of the component, its value as the window keeps it.
  enum TField { Delay, OffX, OffY };
  struct Case { TField Field; int In, Out; } cases[] = {
      {Delay, 0, 60}, {Delay, 20000, 10000}, {Delay, 700, 700}, {OffX, 99, 50},
      {OffX, -99, -50}, {OffY, 30, 20}, {OffY, -30, -20},
  };
  for (auto c : cases) {
    if (c.Field == Delay) Bit->SetShowDel(c.In);
    if (c.Field == OffX) Bit->SetOffsX(c.In);
    if (c.Field == OffY) Bit->SetOffsY(c.In);
    const int now = c.Field == Delay ? Win()->ShowDelay() : c.Field == OffX ? Win()->OffSetX() : Win()->OffSetY();
    EXPECT_EQ(now, c.Out) << c.In;
  }
  // The designer makes no window and takes over nothing.
  TComponent owner(nullptr);
  owner.SetDesigning(true);
  auto* d = new TBitWin(&owner);
  EXPECT_EQ(d->Window(), nullptr);
  d->SetShowDel(0);
  EXPECT_EQ(d->ShowDelay(), 0);
}

TEST_F(BitWinTest, TextLayoutCountsLinesAndRewritesTheCaretM) {
  struct Case { std::string In, Out; int Count, Longest; } cases[] = {
      {"ab", "ab", 1, 0},
      {"a^Mb", "a\r\nb", 2, 1},
      {"one\r\ntwo words^Mthree", "one\r\ntwo words\r\nthree", 3, 9},
      {"^M", "^M", 1, 0},  // two characters: not walked
      {"no break here", "no break here", 1, 0},
  };
  for (auto c : cases) {
    std::string s = c.In;
    const TBitWinLines l = BitWinLines(s);
    EXPECT_EQ(s, c.Out) << c.In;
    EXPECT_EQ(l.Count, c.Count) << c.In;
    EXPECT_EQ(l.Longest, c.Longest) << c.In;
  }
  TCustomBitWin* w = Win();
  const int lh = w->LineHeight(), avg = w->AverageCharWidth();
  ASSERT_GT(lh, 2);
  ASSERT_GT(avg, 0);
  w->SetInfo("first^Msecond line");
  EXPECT_EQ(w->Info(), "first\r\nsecond line");
  EXPECT_EQ(w->Height(), 2 * lh);
  EXPECT_EQ(w->Width(), (11 + 4) * avg + 2);
  w->SetInfo("single");
  w->Canvas()->SetFont(w->Font());
  EXPECT_EQ(w->Width(), w->Canvas()->TextWidth("singlen"));
  EXPECT_EQ(w->Height(), lh);
  w->SetInfo("");
  EXPECT_EQ(w->Width(), 10) << "at least 10 wide";
}

TEST_F(BitWinTest, RestingMouseAsksTheApplicationAndShowsWhereItRests) {
  Allow = false;
  RestAt(50, 40);
  ASSERT_EQ(Shows.size(), 1u);
  EXPECT_EQ(Shows[0].Pos, (TPoint{50, 40})) << "the rest position in the panel's coordinates";
  EXPECT_EQ(Shows[0].Info, "Hallo");
  EXPECT_FALSE(Win()->Visible()) << "not allowed: stays hidden";
  Idle();
  EXPECT_EQ(Shows.size(), 1u) << "asked once until the mouse moves";

  Allow = true;
  Text = "two^Mlines";
  RestAt(60, 40);
  ASSERT_EQ(Shows.size(), 2u);
  ASSERT_TRUE(Win()->Visible());
  const TPoint at = Panel->ClientToScreen({60, 40});
  EXPECT_EQ(Win()->Left(), at.x);
  EXPECT_EQ(Win()->Top(), at.y);
  EXPECT_EQ(Win()->Info(), "two\r\nlines");
  Host->Process();
  korvan::testing::PixelGrid px(Win()->ComposedImage());
  EXPECT_EQ(px(Win()->Width() - 2, Win()->Height() - 2), TColor(8454143)) << "filled in its colour";
  int ink = 0;
  for (int y = 0; y < px.Height(); ++y)
    for (int x = 0; x < px.Width(); ++x) ink += px(x, y) == clInfoText || px(x, y) == clBlack;
  EXPECT_GT(ink, 10) << "the text is drawn";
  korvan::testing::DumpImage(Win()->ComposedImage(), "bitwin_two_lines");

  // Moving inside hides it without OnHide; a key hides it with OnHide.
  Host->Move(Panel, 61, 40);
  Idle();
  EXPECT_FALSE(Win()->Visible());
  EXPECT_EQ(Hides, 0);
  RestAt(70, 50);
  ASSERT_TRUE(Win()->Visible());
  Message(WM_KEYDOWN);
  EXPECT_FALSE(Win()->Visible());
  EXPECT_EQ(Hides, 1);
  // A key the class library hands to a control (not to OnMessage) is seen while it is held.
  RestAt(75, 50);
  ASSERT_TRUE(Win()->Visible());
  DeliverKey(Host->Form()->Handle(), true, 'A', {});
  Idle();
  DeliverKey(Host->Form()->Handle(), false, 'A', {});
  EXPECT_FALSE(Win()->Visible());
  EXPECT_EQ(Hides, 2);
  // Leaving the panel hides it with OnHide.
  RestAt(80, 50);
  ASSERT_TRUE(Win()->Visible());
  Host->Move(nullptr, 5, 5);
  Idle();
  EXPECT_FALSE(Win()->Visible());
  EXPECT_EQ(Hides, 3);
  // Hide stops everything.
  Bit->SetHide(true);
  const std::size_t asked = Shows.size();
  RestAt(90, 50);
  EXPECT_EQ(Shows.size(), asked);
  EXPECT_FALSE(Win()->Visible());
}

TEST_F(BitWinTest, OriginPlacesTheWindowAroundTheRestPosition) {
  Bit->SetOffsX(10);
  Bit->SetOffsY(5);
  struct Case { TbsOriginH H; TbsOriginV V; int Dx, Dy; } cases[] = {
      {bwhLeft, bwvTop, 0, 0}, {bwhCenter, bwvCenter, -1, -1}, {bwhRight, bwvBottom, -2, -2}};
  int x = 40;
  for (auto c : cases) {
    Bit->SetOrgH(c.H);
    Bit->SetOrgV(c.V);
    RestAt(x++, 60);
    ASSERT_TRUE(Win()->Visible());
    const TPoint at = Win()->ShowPos();
    const int w = Win()->Width(), h = Win()->Height();
    EXPECT_EQ(Win()->Left(), at.x + 10 + (c.Dx == -1 ? -w / 2 : c.Dx == -2 ? -w : 0)) << c.H;
    EXPECT_EQ(Win()->Top(), at.y - 5 + (c.Dy == -1 ? -h / 2 : c.Dy == -2 ? -h : 0)) << c.V;
  }
}

TEST_F(BitWinTest, NoHandlerNeverShows) {
  Bit->OnShow = nullptr;
  RestAt(50, 40);
  EXPECT_FALSE(Win()->Visible());
}

TEST_F(BitWinTest, EventsChainAndComeBackInAnyOrder) {
  // Bit's window took the events over; an earlier handler is called after its work.
  delete Bit;
  int before = 0;
  Application->OnIdle = [&](TObject*, bool&) { ++before; };
  auto* a = new TBitWin(Host->Form());
  a->SetParent(Panel);
  auto* b = new TBitWin(Host->Form());
  b->SetParent(Panel);
  Host->Process();
  ASSERT_TRUE(a->Window()->EventsTaken());
  ASSERT_TRUE(b->Window()->EventsTaken());
  Idle();
  EXPECT_EQ(before, 1);
  delete a;  // out of order: b's chain still reaches the first handler
  Idle();
  EXPECT_EQ(before, 2);
  delete b;
  Idle();
  EXPECT_EQ(before, 3);
  Application->OnIdle = nullptr;
  Application->OnMessage = nullptr;
  Bit = nullptr;
}

TEST_F(BitWinTest, SettingsRoundTripThroughAFormFile) {
  Bit->SetInfo("Read me");
  Bit->SetShowDel(700);
  Bit->SetOffsX(-12);
  Bit->SetOrgH(bwhRight);
  Bit->SetColor(clWhite);
  Bit->Font()->SetSize(12);
  korvan::testing::FormHost copy(100, 100);
  auto* read = RoundTrip(Host->Form(), Bit, copy.Form());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Info(), "Read me");
  EXPECT_EQ(read->Window()->ShowDelay(), 700);
  EXPECT_EQ(read->Window()->OffSetX(), -12);
  EXPECT_EQ(read->Window()->OriginHor(), bwhRight);
  EXPECT_EQ(read->Window()->Color(), clWhite);
  EXPECT_EQ(read->Window()->Font()->Size(), 12);
}

}  // namespace
}  // namespace korvan::test
