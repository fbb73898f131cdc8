/*
 * Drives a bar of nine record and playback buttons with simulated mouse input and checks which
 * press and release events it raises, how it sizes itself and what it paints. The fixture hosts
 * the bar on a form and turns its two callbacks into strings such as "down rcPlay", so a test can
 * compare a whole sequence at once. Taking the strings also empties the list, so a later check
 * sees only what came after the previous one. The last tests turn to the glyph bitmaps and to
 * storing the bar as form text.
 */
#include "charts/recctrl.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/backend/backend.h"
#include "classlib/components/formfile.h"
#include "tests/charts/charts_fixture.h"

namespace korvan {
namespace {

using testing::PixelIs;

class RecControlTest : public ChartTest {
 protected:
  // The default width of 240 is below the bar's minimum of 253, so a bar made without arguments
  // ends up with 29-pixel buttons. The callbacks capture the fixture and append to its Events
  // list.
  TRecControl* Make(int W = 240, int H = 30) {
    auto* r = new TRecControl(Host.Form());
    r->SetBounds(0, 0, W, H);
    r->SetParent(Host.Form());
    r->OnBtnDown = [this](TObject*, TrcBtnType b) { Events.push_back("down " + Name(b)); };
    r->OnBtnUp = [this](TObject*, TrcBtnType b) { Events.push_back("up " + Name(b)); };
    Host.Process();
    return r;
  }
  static std::string Name(TrcBtnType b) { return *EnumTypeInfo(b).NameOf(b); }
  // Presses (and, unless Hold, releases) the middle of a button.
  void Press(TRecControl* r, TrcBtnType b, bool Hold = false) {
    // Aims at the button's centre, 14 pixels in for a width of 29, to stay clear of the border
    // columns that neighbours share. The y of 10 lies inside even the minimum height of 20.
    int x = r->ButtonLeft(b) + r->ButtonWidth() / 2;
    Host.Press(r, x, 10);
    if (!Hold) Host.Release(r, x, 10);
  }
  std::vector<std::string> Take() { return std::exchange(Events, {}); }

  testing::FormHost Host{400, 100};
  std::vector<std::string> Events;
};

TEST_F(RecControlTest, SizeFollowsTheVisibleButtons) {
  TRecControl* r = Make();
  // Eight shared borders come off the sum: 9 * 29 - 8 = 253.
  EXPECT_EQ(r->Width(), 253);  // nine buttons of at least 29 pixels sharing their borders
  EXPECT_EQ(r->Height(), 30);
  EXPECT_EQ(r->ButtonWidth(), 29);
  EXPECT_EQ(r->MinButtonSize(), (TPoint{29, 20}));
  r->SetBounds(0, 0, 100, 10);
  // A request below the minimum is raised to it in both directions, so 100 by 10 becomes 253 by
  // 20.
  EXPECT_EQ(r->Width(), 253);
  EXPECT_EQ(r->Height(), 20);
  // This is 262 = 9 * 30 - 8, the exact width of nine 30-pixel buttons.
  r->SetBounds(0, 0, 9 * 29 + 1, 30);  // button width 30
  ASSERT_EQ(r->ButtonWidth(), 30);
  r->SetBtnVisible({rcPlay, rcStop, rcRecord, rcEject});
  // Hiding buttons keeps the button width and shrinks the bar: 4 * 30 - 3 = 117.
  EXPECT_EQ(r->Width(), 117);
  r->SetBtnVisible({});
  EXPECT_EQ(r->Width(), r->ButtonWidth()) << "one button's width";
}

TEST_F(RecControlTest, NeighboursShareTheirBorder) {
  TRecControl* r = Make();
  r->SetBounds(0, 0, 100, 20);  // button width 29
  Host.Process();
  // The second button starts on the first one's last column, 29 - 1 = 28.
  EXPECT_EQ(r->ButtonLeft(rcPause), 28);
  Host.Click(r, 28, 10);  // both play's right and pause's left edge: play is first
  EXPECT_EQ(Take(), std::vector<std::string>{"down rcPlay"});
  Host.Click(r, 29, 10);  // still play's: pressed again, it comes up
  EXPECT_EQ(Take(), std::vector<std::string>{"up rcPlay"});
  Host.Click(r, 30, 10);
  EXPECT_EQ(Take(), std::vector<std::string>{"down rcPause"});
}

TEST_F(RecControlTest, PressRulesAndTheirEvents) {
  struct Step {
    TrcBtnType button;
    std::vector<std::string> events;  // on press and release
  };
  struct Case {
    const char* what;
    // Steps build on the state left by the earlier steps of their case. The expected order
    // matters: stop lifts play and pause before it goes down itself, while a latched record button
    // comes up only after stop is down.
    std::vector<Step> steps;
  } cases[] = {
      {"play latches", {{rcPlay, {"down rcPlay"}}}},
      {"pause toggles", {{rcPause, {"down rcPause"}}, {rcPause, {"up rcPause"}}}},
      {"stop ends play and pause",
       {{rcPlay, {"down rcPlay"}},
        {rcPause, {"down rcPause"}},
        {rcStop, {"up rcPlay", "up rcPause", "down rcStop", "up rcStop"}}}},
      {"play again lifts every button",
       {{rcPause, {"down rcPause"}}, {rcPlay, {"down rcPlay"}}, {rcPlay, {"up rcPlay", "up rcPause"}}}},
      {"play locks stepping and recording",
       {{rcPlay, {"down rcPlay"}}, {rcStepForw, {}}, {rcRecord, {}}, {rcEject, {}}, {rcPause, {"down rcPause"}}}},
      {"record locks play", {{rcRecord, {"down rcRecord"}}, {rcPlay, {}}, {rcRecord, {"up rcRecord"}}, {rcPlay, {"down rcPlay"}}}},
      {"steps go down alone", {{rcPause, {"down rcPause"}}, {rcStepBack, {"up rcPause", "down rcStepBack", "up rcStepBack"}}}},
      {"record locks eject, stop unlocks",
       {{rcRecord, {"down rcRecord"}}, {rcEject, {}}, {rcStop, {"down rcStop", "up rcRecord", "up rcStop"}},
        {rcEject, {"down rcEject", "up rcEject"}}}},
  };
  for (const auto& c : cases) {
    TRecControl* r = Make();
    for (const auto& s : c.steps) {
      Press(r, s.button);
      // An empty expected list means that the press was locked out and raised neither event.
      EXPECT_EQ(Take(), s.events) << c.what << ": " << Name(s.button);
    }
    // The next case needs a bar with no button latched, and two bars at the same place on the form
    // would compete for the mouse.
    delete r;
  }
}

TEST_F(RecControlTest, DisabledButtonsAndTheirReleasesDoNothing) {
  TRecControl* r = Make();
  r->SetBtnEnabled(TrcBtnSet::All().Exclude(rcStop));
  Press(r, rcStop);
  EXPECT_TRUE(Take().empty());
  // Having no events is not enough, since the button could still have latched silently.
  EXPECT_TRUE(r->BtnDown().Empty());
  r->SetEnabled(false);
  Press(r, rcPlay);
  EXPECT_TRUE(Take().empty());
}

TEST_F(RecControlTest, AReleaseWithoutItsPressIsIgnored) {
  TRecControl* r = Make();
  Press(r, rcStop);
  ASSERT_EQ(Take(), (std::vector<std::string>{"down rcStop", "up rcStop"}));
  // Sends the bare message to the control, with no press before it. The point (40, 10) lies on the
  // pause button, not on stop.
  r->Perform(WM_LBUTTONUP, 0, PointToLParam({40, 10}));
  EXPECT_TRUE(Take().empty()) << "the stop button was released already";
}

TEST_F(RecControlTest, DoubleClickActsAsASecondPress) {
  TRecControl* r = Make();
  int x = r->ButtonLeft(rcPause) + 5;
  Host.DoubleClick(r, x, 10);
  // Pause toggles on the press, so two presses give one "down" and one "up". A bar that ignored
  // the second press would stop after "down".
  EXPECT_EQ(Take(), (std::vector<std::string>{"down rcPause", "up rcPause"}));
}

TEST_F(RecControlTest, CursorIsConfinedToThePressedButton) {
  TRecControl* r = Make();
  // Held down, because the confinement lasts only until the release.
  Press(r, rcStepBack, true);
  TRect clip;
  ASSERT_TRUE(GetClipCursor(clip));
  TPoint o = r->ClientOrigin();
  int L = r->ButtonLeft(rcStepBack);
  // The clip rectangle is in screen coordinates, hence the client origin added to the button's own
  // position.
  EXPECT_EQ(clip, Rect(o.x + L, o.y, o.x + L + r->ButtonWidth(), o.y + r->Height()));
  Host.Release(r, L + 5, 10);
  EXPECT_FALSE(GetClipCursor(clip));
}

TEST_F(RecControlTest, WritingBtnDownRaisesNoEvents) {
  TRecControl* r = Make();
  Press(r, rcPlay);
  Take();
  // A latched play button takes record out of the usable set, which gives the silent write below
  // something to undo.
  EXPECT_FALSE(r->Usable().Contains(rcRecord));
  r->SetBtnDown({});
  EXPECT_TRUE(Take().empty());
  // Clearing the down set by code must also lift the locks, or record would stay blocked with no
  // button down.
  EXPECT_EQ(r->Usable(), r->BtnEnabled());
  r->SetBtnDown({rcPause});
  EXPECT_TRUE(Take().empty());
}

TEST_F(RecControlTest, GlyphsAreNamedSizedAndTransparent) {
  struct Case {
    const char* name;
    int w, h;
  } cases[] = {
      {"EN_RCPLAY", 17, 16},    {"cl_rcstop", 17, 16},    {"EN_RCPAUSE", 13, 16},
      {"DI_RCPAUSE", 12, 16},   {"EN_RCPGPREV", 20, 16},  {"DI_RCPGNEXT", 21, 16},
      {"CL_rcStepBack", 21, 16}, {"en_rcstepforw", 21, 16}, {"CL_RCRECORD", 13, 13},
      {"DI_RCEJECT", 19, 16},
  };
  // Names are found whatever their letter case, and the top left pixel has to be the transparent
  // colour.
  for (const auto& c : cases) {
    auto g = LoadRecGlyph(c.name);
    ASSERT_NE(g, nullptr) << c.name;
    EXPECT_EQ(g->Width(), c.w) << c.name;
    EXPECT_EQ(g->Height(), c.h) << c.name;
    EXPECT_EQ(ColorToRGB(g->Canvas()->Pixels(0, 0)), kRecGlyphTransparent) << c.name;
  }
  // An unknown prefix and an unknown button both give null rather than an exception.
  EXPECT_EQ(LoadRecGlyph("XX_RCPLAY"), nullptr);
  EXPECT_EQ(LoadRecGlyph("EN_RCREWIND"), nullptr);
  auto play = LoadRecGlyph("CL_RCPLAY");
  EXPECT_EQ(ColorToRGB(play->Canvas()->Pixels(7, 8)), clGreen);
  auto stepped = LoadRecGlyph("CL_RCSTEPFORW");
  EXPECT_EQ(ColorToRGB(stepped->Canvas()->Pixels(3, 4)), clBlue);
  EXPECT_EQ(ColorToRGB(stepped->Canvas()->Pixels(3, 5)), clWhite) << "striped";
}

TEST_F(RecControlTest, GlyphsFollowTheStateOfTheirButton) {
  TRecControl* r = Make();
  r->SetBounds(0, 0, 100, 20);
  Host.Process();
  // The coloured play glyph sits at (6, 2): its filled triangle covers (13, 10).
  const TBitmap* g = r->Glyph(rcPlay);
  // Centred in a 29 by 20 button, a 17 by 16 glyph starts at ((29 - 17) / 2, (20 - 16) / 2) = (6,
  // 2).
  EXPECT_EQ(g->Width(), 17);
  EXPECT_TRUE(PixelIs(r->Surface(), 6 + 7, 2 + 8, clGreen));
  testing::DumpImage(r->Surface(), "bar-coloured");
  Press(r, rcPlay);
  Host.Process();
  EXPECT_TRUE(PixelIs(r->Surface(), 7 + 7, 3 + 8, clGreen)) << "one pixel further when down";
  // Asking twice must return the same bitmap object, not a new one per call.
  EXPECT_EQ(r->Glyph(rcRecord), r->Glyph(rcRecord));
  EXPECT_EQ(r->Glyph(rcRecord)->Height(), 13);
  r->SetBtnColored({});
  EXPECT_TRUE(PixelIs(r->Surface(), 0, 0, clBlack));
  Host.Process();
  // Play is still down, so the pixel to test stays at (14, 11); only its colour changes from green
  // to black.
  EXPECT_TRUE(PixelIs(r->Surface(), 7 + 7, 3 + 8, clBlack));
  std::string png = testing::DumpImage(r->Surface(), "bar");
  // A file name is demanded only when the environment variable is set; otherwise the result of the
  // dump is not checked.
  if (std::getenv("KORVAN_ARTIFACTS")) {
    EXPECT_FALSE(png.empty());
  }
}

TEST_F(RecControlTest, FormFileRoundTrip) {
  TRecControl r(nullptr);
  r.SetName("Bar1");
  r.SetBtnVisible({rcPlay, rcStop, rcRecord});
  r.SetBtnColored({rcRecord});
  r.SetBtnDown({rcStop});
  std::string text = WriteComponentToText(&r);
  EXPECT_NE(text.find("BtnVisible = [rcPlay, rcStop, rcRecord]"), std::string::npos) << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* b = dynamic_cast<TRecControl*>(back.get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->BtnVisible(), (TrcBtnSet{rcPlay, rcStop, rcRecord}));
  EXPECT_EQ(b->BtnColored(), TrcBtnSet{rcRecord});
  EXPECT_EQ(b->BtnDown(), TrcBtnSet{rcStop});
  // Not set before writing, so it must come back as the default full set.
  EXPECT_EQ(b->BtnEnabled(), TrcBtnSet::All());
  EXPECT_EQ(b->Width(), r.Width());
}

}  // namespace
}  // namespace korvan
