/*
 * Checks the bevel button TBevel3D as a key that can be clicked, grouped, captioned, made to blink
 * and stored in a form file, along with DimColor and the repeat timer. Clicks, messages and ticks
 * drive buttons on a host form; the results are read from Down(), the painted pixels and one
 * shared event list. The group tests rest on the notice CM_BUTTONPRESSED, which a member sends
 * when it goes down and which brings its siblings up. The blink tests hook the button's window
 * procedure and compare each notice with the picture at that moment.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classlib/controls/extctrls.h"
#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::PixelIs;
using Log = std::vector<std::string>;

class BevelTest : public OperatingTest {
 protected:
  // A bevel button on Parent (the form by default), owned by the form, logging its events.
  TBevel3D* Bevel(const std::string& Name, TWinControl* Parent = nullptr, int Top = 0) {
    if (!Host) MakeHost(420, 520);
    auto* b = new TBevel3D(Host->Form());
    b->SetName(Name);
    b->SetParent(Parent ? Parent : Host->Form());
    b->SetBounds(0, Top, 200, 100);
    b->OnDown = [this, Name](TObject*) { Events.push_back(Name + ".OnDown"); };
    b->OnUp = [this, Name](TObject*) { Events.push_back(Name + ".OnUp"); };
    b->onClick = [this, Name](TObject*) { Events.push_back(Name + ".onClick"); };
    Host->Process();
    return b;
  }
  // Three push-pull members of group 1 on Parent, 100 px apart.
  std::vector<TBevel3D*> Group(TWinControl* Parent = nullptr) {
    std::vector<TBevel3D*> g;
    for (const char* n : {"A", "B", "C"}) {
      // The size of g is the number placed so far, which puts the members at tops 0, 100 and 200,
      // so a click at (20, 20) hits just one of them.
      TBevel3D* b = Bevel(n, Parent, 100 * static_cast<int>(g.size()));
      b->SetButtonStyle(tsPushPull);
      b->SetGroupIndex(1);
      g.push_back(b);
    }
    Host->Process();
    return g;
  }
  void ClickOn(TControl* C) {
    AdvanceTime(1000);  // each click on its own, never a double click
    Host->Click(C, 20, 20);
  }
  static std::vector<bool> Downs(const std::vector<TBevel3D*>& G) {
    std::vector<bool> d;
    for (auto* b : G) d.push_back(b->Down());
    return d;
  }

  // One list for all the buttons of a test, with entries such as "A.OnDown", so that the order of
  // events across buttons can be compared.
  Log Events;
};

// ---- Dimming colours ----------------------------------------------------------------------------

TEST(DimColors, ChannelsCutToBitsFiveAndSix) {
  // Each channel is masked with 0x60: 0xFF leaves 0x60, 0xC0 leaves 0x40, 0x3F leaves 0x20 and
  // 0x9F leaves 0, so 0x3F9FC0 becomes 0x200040.
  struct Case { TColor color, dimmed; } cases[] = {
      {clLime, static_cast<TColor>(0x006000)},
      {clWhite, static_cast<TColor>(0x606060)},
      {static_cast<TColor>(0x3F9FC0), static_cast<TColor>(0x200040)},
      {clBtnFace, static_cast<TColor>(0x404040)},  // resolved to $C0C0C0 first
  };
  for (auto c : cases) EXPECT_EQ(DimColor(c.color), c.dimmed) << ColorToString(c.color);
}

// ---- Groups -----------------------------------------------------------------------------------

TEST_F(BevelTest, GroupIndexIsClamped) {
  TBevel3D* b = Bevel("A");
  struct Case { int written, stored; } cases[] = {{300, 255}, {-5, 0}, {7, 7}, {255, 255}};
  for (auto c : cases) {
    b->SetGroupIndex(c.written);
    EXPECT_EQ(b->GroupIndex(), c.stored) << c.written;
  }
}

// Each step: the member clicked, the Down vector after it and the events it raised.
struct GroupStep {
  int clicked;
  std::vector<bool> downs;
  Log events;
};

struct GroupScenario {
  const char* name;
  bool onPanel;
  bool allowAllUp;
  std::vector<GroupStep> steps;
};

class GroupScenarios : public BevelTest, public ::testing::WithParamInterface<GroupScenario> {};

TEST_P(GroupScenarios, ExclusiveDownAndEventOrder) {
  const GroupScenario& s = GetParam();
  MakeHost(420, 520);
  TWinControl* parent = Host->Form();
  if (s.onPanel) {
    // The panel must exist before the buttons, since Group parents them to it. They stay owned by
    // the form, so the parent is the one thing that differs from a form scenario.
    auto* panel = new TPanel(Host->Form());
    panel->SetParent(Host->Form());
    panel->SetBounds(0, 0, 220, 320);
    parent = panel;
  }
  auto g = Group(parent);
  for (auto* b : g) b->SetAllowAllUp(s.allowAllUp);
  for (const auto& step : s.steps) {
    Events.clear();
    ClickOn(g[step.clicked]);
    EXPECT_EQ(Downs(g), step.downs) << s.name << ": after a click on " << step.clicked;
    EXPECT_EQ(Events, step.events) << s.name << ": after a click on " << step.clicked;
  }
}

// A click on B while A is down gives "B.OnDown" and "B.onClick" but no "A.OnUp": a member released
// by its sibling comes up silently. OnUp comes when the click itself releases the button, as in
// the last step with AllowAllUp.
INSTANTIATE_TEST_SUITE_P(
    Bevel3D, GroupScenarios,
    ::testing::Values(
        // On a form, which owns its members, the down member cannot be released: its press
        // is ignored and only the release's onClick comes.
        GroupScenario{"form", false, false,
                      {{0, {true, false, false}, {"A.OnDown", "A.onClick"}},
                       {1, {false, true, false}, {"B.OnDown", "B.onClick"}},
                       {1, {false, true, false}, {"B.onClick"}},
                       {2, {false, false, true}, {"C.OnDown", "C.onClick"}}}},
        GroupScenario{"form, AllowAllUp", false, true,
                      {{0, {true, false, false}, {"A.OnDown", "A.onClick"}},
                       {1, {false, true, false}, {"B.OnDown", "B.onClick"}},
                       {1, {false, false, false}, {"B.OnUp", "B.onClick"}}}},
        // A panel owns none of them, so the second click releases.
        GroupScenario{"panel", true, false,
                      {{0, {true, false, false}, {"A.OnDown", "A.onClick"}},
                       {1, {false, true, false}, {"B.OnDown", "B.onClick"}},
                       {1, {false, false, false}, {"B.OnUp", "B.onClick"}},
                       {0, {true, false, false}, {"A.OnDown", "A.onClick"}}}}),
    [](const ::testing::TestParamInfo<GroupScenario>& i) {
      std::string n = i.param.name;
      // Test names may hold letters, digits and underscores, so "form, AllowAllUp" becomes
      // "form__AllowAllUp". The cast keeps a negative char from reaching isalnum, which is not
      // defined for one.
      for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
      return n;
    });

TEST_F(BevelTest, OtherGroupsAndGrouplessButtonsStayDown) {
  auto g = Group();
  TBevel3D* other = Bevel("D", nullptr, 300);
  other->SetButtonStyle(tsPushPull);
  other->SetGroupIndex(2);
  TBevel3D* loose = Bevel("E", nullptr, 400);
  loose->SetButtonStyle(tsPushPull);
  ClickOn(other);
  ClickOn(loose);
  // Clicked last, so A's notice goes out while D and E are already down; a receiver that ignored
  // the group index would release them.
  ClickOn(g[0]);
  EXPECT_TRUE(other->Down());
  EXPECT_TRUE(loose->Down());
  EXPECT_TRUE(g[0]->Down());
  ClickOn(loose);  // no group: it toggles
  EXPECT_FALSE(loose->Down());
}

TEST_F(BevelTest, DownWriterFollowsTheButtonStyle) {
  auto g = Group();
  g[0]->SetDown(true);
  EXPECT_EQ(Downs(g), (std::vector<bool>{true, false, false}));
  g[2]->SetDown(true);
  EXPECT_EQ(Downs(g), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(Events.empty()) << "writes raise no events";
  for (TTastStyle style : {tsPush, tsNone}) {
    TBevel3D* b = Bevel(style == tsPush ? "Push" : "None");
    b->SetButtonStyle(style);
    // The same group as C, which is down: if the refused write sent a notice all the same, C would
    // come up and the check below would fail.
    b->SetGroupIndex(1);
    b->SetDown(true);
    EXPECT_FALSE(b->Down()) << style;
    EXPECT_TRUE(g[2]->Down()) << "nothing announced for " << style;
  }
}

TEST_F(BevelTest, ReleasedMemberShowsTheRaisedBevelAgain) {
  auto g = Group();
  ClickOn(g[0]);
  // Pushed: outline, then the outer bevel with its colours swapped.
  EXPECT_TRUE(PixelIs(*Host, g[0], 2, 10, clBtnShadow));
  ClickOn(g[1]);
  EXPECT_TRUE(PixelIs(*Host, g[0], 2, 10, clBtnHighlight));
  EXPECT_TRUE(PixelIs(*Host, g[1], 2, 10, clBtnShadow));
}

// A notice from something that is no member, from the receiver itself, or from a member that
// is up, releases nobody.
TEST_F(BevelTest, NoticesFromStrangersAreIgnored) {
  auto g = Group();
  ClickOn(g[0]);
  auto* stranger = new TPanel(Host->Form());
  stranger->SetParent(Host->Form());
  // Builds the message a member sends when it goes down, with the group index in WParam and the
  // sender in LParam, and lets the form pass it on to its controls.
  auto notice = [&](LPARAM sender, WPARAM index) {
    TMessage m;
    m.Msg = CM_BUTTONPRESSED;
    m.WParam = index;
    m.LParam = sender;
    Host->Form()->Broadcast(m);
  };
  // A down member of group 1 on another parent is no sibling of A.
  auto* panel = new TPanel(Host->Form());
  panel->SetParent(Host->Form());
  TBevel3D* elsewhere = Bevel("D", panel);
  elsewhere->SetButtonStyle(tsPushPull);
  elsewhere->SetDown(true);
  int notAControl = 0;
  notice(GroupSenderParam(stranger), 1);
  notice(GroupSenderParam(g[0]), 1);
  notice(GroupSenderParam(g[1]), 1);  // B is up
  notice(GroupSenderParam(elsewhere), 1);
  // The address belongs to an int, so a receiver may compare it with those of its siblings but
  // must not treat it as a control before it has found a match.
  notice(reinterpret_cast<LPARAM>(&notAControl), 1);  // never followed
  notice(0, 1);
  EXPECT_EQ(Downs(g), (std::vector<bool>{true, false, false}));
  ClickOn(g[1]);
  EXPECT_EQ(Downs(g), (std::vector<bool>{false, true, false}));
}

// Members that cannot come up (no push-pull style, down from the file) hear a notice, stay
// down and announce nothing, so a click on another member ends.
TEST_F(BevelTest, StuckMembersFromAFileDoNotEchoNotices) {
  MakeHost(420, 520);
  // The file gives X and Y no ButtonStyle, which leaves them at tsNone. SetDown has no effect on
  // such a button, so the file is what gets them down in that style.
  std::string text = "object Form1: TForm\n";
  for (const char* n : {"X", "Y"})
    text += std::string(" object ") + n + ": TBevel3D\n Down = True\n GroupIndex = 1\n end\n";
  text += " object C: TBevel3D\n Top = 200\n ButtonStyle = tsPushPull\n GroupIndex = 1\n end\nend\n";
  ReadRootFromText(text, Host->Form(), "stuck");
  auto* x = dynamic_cast<TBevel3D*>(Host->Form()->FindComponent("X"));
  auto* y = dynamic_cast<TBevel3D*>(Host->Form()->FindComponent("Y"));
  auto* c = dynamic_cast<TBevel3D*>(Host->Form()->FindComponent("C"));
  ASSERT_TRUE(x && y && c);
  for (TBevel3D* b : {x, y, c}) b->SetParent(Host->Form());
  Host->Process();
  ASSERT_TRUE(x->Down());
  ASSERT_TRUE(y->Down());
  ClickOn(c);
  EXPECT_TRUE(c->Down());
  EXPECT_TRUE(x->Down()) << "a button without push-pull style keeps its state";
  EXPECT_TRUE(y->Down());
}

// ---- Auto-repeat ------------------------------------------------------------------------------

// A key on the repeat entry: one step at the press, one per repeat.
struct RepeatProbe {
  explicit RepeatProbe(int Speed)
      : RepSpeed(Speed), Timer([this](TObject*) {
          // Each repeat hands RepSpeed to Next, which sets the wait for the following one. The
          // first wait is 9 ticks; after that a speed of 100 gives steps 2 ticks apart.
          Timer.Next(RepSpeed);
          Steps.push_back(TickNow);
        }) {}
  void Press() {
    Steps.push_back(TickNow);
    Timer.Start(RepSpeed);
  }
  int RepSpeed;
  int TickNow = 0;
  std::vector<int> Steps;
  // Declared last, so it is destroyed first, before the Steps its handler writes to. The handler
  // holds this, so a probe must stay where it was made.
  TRepeatTimer Timer;
};

TEST_F(BevelTest, AutoRepeatTiming) {
  // Below 50 there is no repeat at all. From 50 on the first comes at tick 9; then 83 gives one
  // per tick, 100 one in two and 200 one in four, while at 1000 and 2000 the second falls after
  // the 20 ticks watched. The limit of 50 applies to the speed as given, before the modulus of
  // 2001: 2050 becomes 49 but still repeats, a plain 49 does not.
  struct Case { int speed; std::vector<int> steps; } cases[] = {
      {0, {0}},
      {49, {0}},
      {50, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {83, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {100, {0, 9, 11, 13, 15, 17, 19}},
      {200, {0, 9, 13, 17}},
      {1000, {0, 9}},
      {2000, {0, 9}},
      {2001, {0, 9, 18}},    // 0 ms keeps the first period
      {2050, {0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},  // 49 ms after the modulus
  };
  for (const auto& c : cases) {
    RepeatProbe key(c.speed);
    key.Press();
    for (int t = 1; t <= 20; ++t) {
      // Set before the tick, so that a step raised during it is logged under its own number.
      key.TickNow = t;
      Ticks(1);
    }
    key.Timer.Stop();
    // Ticks after the stop run under the number 99; a late step would show up in Steps as 99 and
    // fail the comparison.
    key.TickNow = 99;
    Ticks(20);
    EXPECT_EQ(key.Steps, c.steps) << "RepSpeed " << c.speed;
  }
}

TEST_F(BevelTest, AutoRepeatStopsAtTheReleaseAndRestarts) {
  RepeatProbe key(100);
  key.Press();
  for (int t = 1; t <= 12; ++t) {
    key.TickNow = t;
    Ticks(1);
  }
  key.Timer.Stop();
  key.Press();  // a new press starts with the full first delay again
  for (int t = 13; t <= 30; ++t) {
    key.TickNow = t;
    Ticks(1);
  }
  // The first press gives 0, 9 and 11. The second, at tick 12, is logged at once, and its first
  // repeat comes at 12 + 9 = 21, then one every 2 ticks.
  EXPECT_EQ(key.Steps, (std::vector<int>{0, 9, 11, 12, 21, 23, 25, 27, 29}));
}

// ---- Caption box ------------------------------------------------------------------------------

TEST_F(BevelTest, CreateDefaults) {
  TBevel3D* b = Bevel("A");
  EXPECT_EQ(b->Width(), 200);
  EXPECT_EQ(b->Height(), 100);
  EXPECT_EQ(b->ColCaptBack(), clBlue);
  EXPECT_EQ(b->Font()->Color(), clWhite);
  EXPECT_EQ(b->ButtonStyle(), tsNone);
  EXPECT_TRUE(b->FontAutom());
  EXPECT_EQ(b->TextAdjust(), ttCenter);
}

TEST_F(BevelTest, CaptionBoxMargin) {
  // The margin is 8 with a shorter side of 100, whichever side that is, and a length of 400 does
  // not change it. A box in the face colour clBtnFace gets 4 instead, and a bevel round the box
  // adds 2, giving 10.
  struct Case { int w, h; TColor back; TBevelCut bevel; TRect box; } cases[] = {
      {200, 100, clBlue, bvNone, Rect(8, 8, 192, 92)},
      {200, 100, clBtnFace, bvNone, Rect(4, 4, 196, 96)},
      {100, 200, clBlue, bvNone, Rect(8, 8, 92, 192)},
      {200, 100, clBlue, bvRaised, Rect(10, 10, 190, 90)},
      {200, 100, clBlue, bvLowered, Rect(10, 10, 190, 90)},
      {400, 100, clBlue, bvNone, Rect(8, 8, 392, 92)},
  };
  TBevel3D* b = Bevel("A");
  b->SetCaptEnable(true);
  for (const auto& c : cases) {
    b->SetBounds(0, 0, c.w, c.h);
    b->SetColCaptBack(c.back);
    b->SetCaptBevel(c.bevel);
    b->Invalidate();  // a new background colour alone redraws only the box
    Host->Process();
    EXPECT_EQ(b->CaptRect(), c.box) << c.w << "x" << c.h;
    EXPECT_EQ(CountOtherThan(b, b->CaptRect(), c.back), 0) << "an empty caption fills the box";
  }
  // The lowered bevel round the box, a pixel of background and the box.
  b->SetBounds(0, 0, 200, 100);
  b->SetCaptBevel(bvLowered);
  Host->Process();
  EXPECT_TRUE(PixelIs(*Host, b, 8, 40, clBtnShadow));
  EXPECT_TRUE(PixelIs(*Host, b, 191, 40, clBtnHighlight));
  EXPECT_TRUE(PixelIs(*Host, b, 9, 40, clBtnFace));
  EXPECT_TRUE(PixelIs(*Host, b, 10, 40, clBlue));
  EXPECT_TRUE(PixelIs(*Host, b, 6, 40, clBtnFace)) << "the margin";
}

TEST_F(BevelTest, NothingOfTheCaptionWithoutCaptEnable) {
  TBevel3D* b = Bevel("A");
  b->SetCaption("Text");
  Host->Process();
  EXPECT_EQ(CountOtherThan(b, Rect(4, 4, 196, 96), clBtnFace), 0);
}

TEST_F(BevelTest, PushButtonShowsCaption1WhileHeld) {
  TBevel3D* b = Bevel("A");
  b->SetButtonStyle(tsPush);
  b->SetCaptEnable(true);
  b->SetCaption("UP");
  b->SetCaption1("DOWN");
  // The two colours stand for the two texts: counting yellow and lime pixels tells which caption
  // is drawn without reading it.
  b->SetColCaption(clYellow);
  b->SetColCaption1(clLime);
  Host->Process();
  const TRect box = b->CaptRect();
  EXPECT_GT(CountOf(b, box, clYellow), 0);
  EXPECT_EQ(CountOf(b, box, clLime), 0);
  AdvanceTime(1000);
  Host->Press(b, 30, 30);
  EXPECT_EQ(CountOf(b, box, clYellow), 0);
  EXPECT_GT(CountOf(b, box, clLime), 0);
  Host->Release(b, 30, 30);
  EXPECT_GT(CountOf(b, box, clYellow), 0);
  EXPECT_EQ(CountOf(b, box, clLime), 0);
  EXPECT_EQ(Events, (Log{"A.OnDown", "A.OnUp", "A.onClick"}));
}

TEST_F(BevelTest, WordWrapGivesEqualBands) {
  TBevel3D* b = Bevel("A");
  b->SetCaptEnable(true);
  b->SetColCaption(clYellow);
  // The bar parts the caption into two lines, and the box is cut into two equal bands. Both words
  // have tall letters and none that go below the line, so their inked heights can be compared.
  b->SetCaption("abc|def");
  b->SetWordWrap(true);
  EXPECT_FALSE(b->FontAutom()) << "word wrap switches FontAutom off";
  b->Font()->SetSize(16);
  Host->Process();
  const TRect box = b->CaptRect();
  const int lh = box.Height() / 2;
  auto textRows = [&](int top, int bottom) {
    int rows = 0;
    for (int y = top; y < bottom; ++y) rows += CountOf(b, Rect(box.Left, y, box.Right, y + 1), clYellow) > 0;
    return rows;
  };
  const int upper = textRows(box.Top, box.Top + lh), lower = textRows(box.Top + lh, box.Top + 2 * lh);
  EXPECT_GT(upper, 0);
  EXPECT_EQ(upper, lower) << "the same text height in both bands";
  // Switching FontAutom on again turns the wrap off at the next paint.
  b->SetFontAutom(true);
  Host->Process();
  EXPECT_FALSE(b->WordWrap());
}

TEST_F(BevelTest, TextAdjustPlacesTheLine) {
  TBevel3D* b = Bevel("A");
  b->SetCaptEnable(true);
  b->SetColCaption(clYellow);
  b->SetCaption("Ab");
  b->SetFontAutom(false);
  const TRect box = Rect(8, 8, 192, 92);
  auto textColumns = [&]() {
    int first = -1, last = -1;
    for (int x = box.Left; x < box.Right; ++x)
      if (CountOf(b, Rect(x, box.Top, x + 1, box.Bottom), clYellow) > 0) {
        if (first < 0) first = x;
        last = x;
      }
    return std::pair{first, last};
  };
  std::map<TTextStyle, std::pair<int, int>> seen;
  for (TTextStyle t : {ttLeft, ttCenter, ttRight}) {
    b->SetTextAdjust(t);
    Host->Process();
    seen[t] = textColumns();
  }
  EXPECT_LT(seen[ttLeft].first, box.Left + 5);
  EXPECT_GT(seen[ttRight].second, box.Right - 6);
  const int mid = (seen[ttCenter].first + seen[ttCenter].second) / 2;
  EXPECT_NEAR(mid, (box.Left + box.Right) / 2, 3);
}

// ---- Blink ------------------------------------------------------------------------------------

class BlinkTest : public BevelTest {
 protected:
  // Records the WM_USER notices of the button with the blink phase at their arrival.
  void Watch(TBevel3D* B) {
    TWndMethod old = B->WindowProc();
    B->SetWindowProc([this, B, old](TMessage& m) {
      // The button's own procedure runs first. It has then dealt with the notice and redrawn its
      // caption, so the pixel count shows the new phase and not the one before.
      old(m);
      if (m.Msg != WM_USER) return;
      Notices.push_back({m.WParam, BlinkHigh, CountOf(B, B->CaptRect(), clYellow) > 0});
    });
  }
  // One notice seen from three sides: the phase sent in WParam, BlinkHigh as it stood on arrival,
  // and whether yellow text was on the button. The tests check that they agree.
  struct Notice {
    WPARAM phase;
    bool blinkHigh;
    bool textShown;
  };
  std::vector<Notice> Notices;
};

TEST_F(BlinkTest, CaptionShownExactlyInTheHighPhase) {
  TBevel3D* b = Bevel("A");
  b->SetCaptEnable(true);
  b->SetColCaption(clYellow);
  b->SetCaption("Alarm");
  b->SetCaptBlink(true);
  Host->Process();
  Watch(b);
  Ticks(28);
  ASSERT_EQ(Notices.size(), 4u) << "one notice per 7-tick cycle";
  for (const Notice& n : Notices) {
    EXPECT_EQ(n.phase, n.blinkHigh ? 1u : 0u);
    EXPECT_EQ(n.textShown, n.blinkHigh);
  }
  EXPECT_NE(Notices[0].phase, Notices[1].phase) << "the phase alternates";
  EXPECT_NE(Notices[1].phase, Notices[2].phase);
  // Switching the blink off shows the caption for good.
  b->SetCaptBlink(false);
  // Two more cycles would bring two more notices if the blink still ran; the caption must be there
  // whichever phase it stopped in.
  Ticks(14);
  EXPECT_EQ(Notices.size(), 4u);
  EXPECT_GT(CountOf(b, b->CaptRect(), clYellow), 0);
}

TEST_F(BlinkTest, Caption1BlinksWhileDown) {
  TBevel3D* b = Bevel("A");
  b->SetButtonStyle(tsPushPull);
  b->SetCaptEnable(true);
  b->SetColCaption(clRed);
  // Watch counts yellow, so Caption1 takes that colour here and textShown tells whether it is
  // drawn. Red belongs to Caption, which must stay away while the button is down.
  b->SetColCaption1(clYellow);
  b->SetCaption("Off");
  b->SetCaption1("On");
  b->SetCaptBlink(true);
  b->SetDown(true);
  Host->Process();
  Watch(b);
  Ticks(14);
  ASSERT_EQ(Notices.size(), 2u);
  for (const Notice& n : Notices) EXPECT_EQ(n.textShown, n.blinkHigh);
  EXPECT_EQ(CountOf(b, b->CaptRect(), clRed), 0);
}

TEST_F(BlinkTest, EmptyCaptionNeverBlinks) {
  TBevel3D* b = Bevel("A");
  b->SetCaptEnable(true);
  b->SetCaptBlink(true);
  Host->Process();
  Watch(b);
  const auto before = SurfacePixels(b);
  Ticks(21);
  EXPECT_EQ(Notices.size(), 3u);
  EXPECT_EQ(SurfacePixels(b), before);
}

TEST_F(BlinkTest, NoNoticeBeforeTheFirstPaint) {
  MakeHost();
  // Built by hand, since Bevel would give it a parent and let the host paint it. The blink is on
  // and Watch is in place, yet 14 ticks, enough for two cycles, must bring no notice.
  auto* b = new TBevel3D(Host->Form());
  b->SetCaptEnable(true);
  b->SetCaption("x");
  b->SetCaptBlink(true);
  Watch(b);
  Ticks(14);
  EXPECT_TRUE(Notices.empty());
  delete b;
}

// ---- Form files -------------------------------------------------------------------------------

TEST_F(BevelTest, RoundTripsThroughAFormFile) {
  auto g = Group();
  Host->Form()->SetName("Form1");
  TBevel3D* b = g[1];
  b->SetCaption("Start");
  b->SetCaption1("Stop");
  b->SetColCaption(clRed);
  b->SetColCaption1(clGreen);
  b->SetColCaptBack(clNavy);
  b->SetCaptEnable(true);
  b->SetCaptBevel(bvRaised);
  b->SetTextAdjust(ttRight);
  b->SetWordWrap(true);
  b->SetAllowAllUp(true);
  b->SetCaptBlink(true);
  b->SetColBtnBord(clMaroon);
  b->SetFramed(true);
  // The write takes effect because Group made the button tsPushPull. In the copy B must be down
  // and A up, so the down state has to come back for the right member of the group.
  b->SetDown(true);
  const std::string text = WriteComponentToText(Host->Form());
  auto* copyForm = new TForm(nullptr);
  auto* q = RoundTrip(Host->Form(), b, copyForm);
  ASSERT_NE(q, nullptr) << text;
  ExpectSameLeafProperties(b, q, TBevel3D::StaticProps());
  EXPECT_TRUE(q->Down());
  EXPECT_EQ(q->GroupIndex(), 1);
  auto* a = dynamic_cast<TBevel3D*>(copyForm->FindComponent("A"));
  ASSERT_NE(a, nullptr);
  EXPECT_FALSE(a->Down());
  delete copyForm;
}

}  // namespace
}  // namespace korvan::test
