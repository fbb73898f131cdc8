/*
 * Exercises TMultiBmp, a key that shows one frame out of a strip of pictures: frame selection,
 * source and target rectangles, animation, blinking, transparency, button styles and the form
 * file. MakeStrip() draws each frame as a disc in its own colour, Key() gives a new key such a
 * strip, and Shown() turns the colour in the middle of the face back into a frame number. The
 * tests can thus compare the frame that is painted with the one that GlyphSel() reports.
 */
#include <string>
#include <vector>

#include "classlib/backend/dialogs.h"
#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

constexpr TColor kFrameColours[] = {clRed, clLime, clBlue, clYellow, clFuchsia, clAqua, clNavy, clTeal};

// A strip of N frames, each W x H: a disc in the frame's own colour on olive.
void MakeStrip(TBitmap& B, int N, int W, int H) {
  B.SetSize(N * W, H);
  TCanvas* c = B.Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clOlive);
  c->FillRect(TRect(0, 0, N * W, H));
  c->Pen()->SetColor(clBlack);
  for (int i = 0; i < N; ++i) {
    // The colours repeat after eight frames, so Shown() can tell frames apart in strips of up to
    // eight.
    c->Brush()->SetColor(kFrameColours[i % 8]);
    c->Ellipse(TRect(i * W, 0, (i + 1) * W, H));
  }
}

class MultiBmpTest : public OperatingTest {
 protected:
  void SetUp() override {
    OperatingTest::SetUp();
    MakeHost(300, 120);
    Host->Form()->SetName("Host");
  }
  TMultiBmp* Key(const std::string& Name, int Frames, int Left = 10) {
    auto* m = Place<TMultiBmp>(Name, Left, 10, 30, 30);
    // The strip is a local and is gone when Key() returns, so the tests rely on the key holding a
    // bitmap of its own after SetGlyph.
    TBitmap strip;
    MakeStrip(strip, Frames, 20, 20);
    m->SetGlyph(&strip);
    m->SetGlyphNums(Frames);
    Host->Process();
    return m;
  }
  // Which frame the face shows, by its colour; 0 for none.
  static int Shown(TMultiBmp* M) {
    // 15,15 is the middle of the 30 by 30 key and falls inside the disc, clear of its black
    // outline and the olive around it.
    const TColor c = SurfacePixel(M, 15, 15);
    for (int i = 0; i < 8; ++i)
      if (c == ColorToRGB(kFrameColours[i])) return i + 1;
    return 0;
  }
};

TEST_F(MultiBmpTest, FrameCountAndSelection) {
  // This key is created without Key() and is never painted, which is the state in which a
  // selection beyond the strip is still kept as written.
  auto* m = new TMultiBmp(Host->Form());
  struct Case { int written, stored; } counts[] = {{40, 32}, {0, 1}, {-3, 1}, {8, 8}};
  for (auto k : counts) {
    m->SetGlyphNums(k.written);
    EXPECT_EQ(m->GlyphNums(), k.stored) << k.written;
  }
  m->SetGlyphSel(6);
  // Lowering the count does pull the selection down at once, from 6 to 4.
  m->SetGlyphNums(4);
  EXPECT_EQ(m->GlyphSel(), 4);
  m->SetGlyphSel(12);  // not wrapped before the first paint
  EXPECT_EQ(m->GlyphSel(), 12);
  m->SetGlyphDisSel(40);
  EXPECT_EQ(m->GlyphDisSel(), 40);
  delete m;

  TMultiBmp* p = Key("P", 8);
  // With eight frames, 9 is one past the end and wraps to 1, but 17 is held at 8. Zero and
  // negative values give 1.
  struct Sel { int written, shown; } sels[] = {{3, 3}, {9, 1}, {0, 1}, {17, 8}, {-2, 1}};
  for (auto k : sels) {
    p->SetGlyphSel(k.written);
    EXPECT_EQ(p->GlyphSel(), k.shown) << k.written;
    EXPECT_EQ(Shown(p), k.shown) << k.written;
  }
  p->SetGlyphDisSel(9);  // out of range after the first paint
  EXPECT_EQ(p->GlyphDisSel(), 0);
  p->SetGroupIndex(256);
  EXPECT_EQ(p->GroupIndex(), 255);
}

TEST_F(MultiBmpTest, FrameRectangles) {
  TMultiBmp* m = Key("M", 3);
  TBitmap strip;
  // One picture of 100 by 20, split into three: 100 / 3 gives frames 33 wide, and the last column
  // belongs to none.
  MakeStrip(strip, 1, 100, 20);
  m->SetGlyph(&strip);
  m->SetGlyphNums(3);
  m->SetGlyphSel(3);
  Host->Process();
  // Frames 33 wide: frame 3 is columns 66..98, cut to the 26-pixel inner width.
  EXPECT_EQ(m->SrcRect(), TRect(66, 0, 92, 20));
  // The inner face is 26 by 26 and starts at 2. The height of 20 leaves 6 rows, 3 above and 3
  // below, so the frame runs from 5 to 25.
  EXPECT_EQ(m->DestRect(), TRect(2, 5, 28, 25));
  m->SetAutoSize(true);
  Host->Process();
  // AutoSize no longer cuts the frame: all 33 columns are taken and fitted into the whole inner
  // face.
  EXPECT_EQ(m->SrcRect(), TRect(66, 0, 99, 20));
  EXPECT_EQ(m->DestRect(), TRect(2, 2, 28, 28));
}

TEST_F(MultiBmpTest, SmallFrameIsCentred) {
  TMultiBmp* m = Key("M", 2);
  TBitmap strip;
  MakeStrip(strip, 2, 10, 8);
  m->SetGlyph(&strip);
  Host->Process();
  // (30 - 10) / 2 = 10 from the left and (30 - 8) / 2 = 11 from the top.
  EXPECT_EQ(m->DestRect(), TRect(10, 11, 20, 19));
  EXPECT_EQ(SurfacePixel(m, 15, 15), ColorToRGB(clRed));
  EXPECT_EQ(SurfacePixel(m, 5, 15), ColorToRGB(clBtnFace));
}

TEST_F(MultiBmpTest, AnimationWrapsWithAnEvent) {
  TMultiBmp* m = Key("M", 4);
  std::vector<int> seen;
  m->OnEndAnim = [&](TObject*) { seen.push_back(-1); };
  m->SetAnimate(true);
  for (int step = 0; step < 5; ++step) {
    // WM_USER makes the key take one animation step directly, without waiting for ticks.
    m->Perform(WM_USER, 0, 0);
    seen.push_back(Shown(m));
  }
  // The -1 marks OnEndAnim. It stands before the 1 because the event is raised during the step
  // that wraps from frame 4 to frame 1.
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, -1, 1, 2}));
  // On the shared tick: 200 ms are 4 ticks a frame.
  const int before = m->GlyphSel();
  Ticks(4);
  EXPECT_EQ(m->GlyphSel(), before + 1);
  m->SetAnimSpeed(an1Ticks);  // 1000 ms: 18 ticks
  Ticks(17);
  EXPECT_EQ(m->GlyphSel(), before + 1);
  Ticks(1);
  EXPECT_EQ(m->GlyphSel(), before + 2);
}

TEST_F(MultiBmpTest, OneFrameDoesNotAnimate) {
  TMultiBmp* m = Key("M", 1);
  int ends = 0;
  m->OnEndAnim = [&](TObject*) { ++ends; };
  m->SetAnimate(true);
  Ticks(40);
  EXPECT_EQ(m->GlyphSel(), 1);
  EXPECT_EQ(ends, 0);
}

TEST_F(MultiBmpTest, AnimationPeriods) {
  // The periods are 1000 / (10 - k) in whole milliseconds: 1000 / 9 = 111 for k = 1, 1000 / 6 =
  // 166 for k = 4 and 1000 for k = 9.
  const int want[] = {100, 111, 125, 142, 166, 200, 250, 333, 500, 1000};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(TMultiBmp::AnimPeriodMs(static_cast<tAnimSpeed>(k)), want[k]);
}

TEST_F(MultiBmpTest, BlinkAndAnimateExcludeEachOther) {
  TMultiBmp* m = Key("M", 4);
  m->SetAnimate(true);
  m->SetBlinkOn(true);
  EXPECT_FALSE(m->Animate());
  EXPECT_EQ(Shown(m), 0);  // blinking on hides the frame at once
  bool sawShown = false, sawHidden = false;
  // Each tick sets one of the two flags, depending on whether frame 1 is showing. Both must be set
  // after 30 ticks, and the selection must not have moved.
  for (int i = 0; i < 30; ++i) {
    Ticks(1);
    (Shown(m) == 1 ? sawShown : sawHidden) = true;
  }
  EXPECT_TRUE(sawShown && sawHidden);
  EXPECT_EQ(m->GlyphSel(), 1);
  // The exclusion also works in this direction. No tick passes before animation is switched off
  // again, so the key is still at frame 1.
  m->SetAnimate(true);
  EXPECT_FALSE(m->BlinkOn());
  m->SetAnimate(false);
  m->SetBlinkOn(false);
  EXPECT_EQ(Shown(m), 1);
}

TEST_F(MultiBmpTest, DisabledFrame) {
  TMultiBmp* m = Key("M", 4);
  m->SetGlyphSel(2);
  m->SetGlyphDisSel(3);
  m->SetEnabled(false);
  Host->Process();
  EXPECT_EQ(Shown(m), 3);
  // Disabling swaps the painted frame without losing the selection, so frame 2 comes back.
  m->SetEnabled(true);
  Host->Process();
  EXPECT_EQ(Shown(m), 2);
}

TEST_F(MultiBmpTest, TransparentColourShowsTheBack) {
  TMultiBmp* m = Key("M", 1);
  TBitmap strip;
  strip.SetSize(20, 20);
  strip.Canvas()->Brush()->SetColor(clOlive);
  strip.Canvas()->FillRect(TRect(0, 0, 20, 20));
  strip.Canvas()->Brush()->SetColor(clRed);
  strip.Canvas()->FillRect(TRect(0, 0, 10, 20));
  m->SetGlyph(&strip);
  m->SetColBack(clWhite);
  Host->Process();
  // The strip is 20 wide and starts at column 5 of the key. Column 20 is therefore column 15 of
  // the strip, in the olive half, and column 8 is column 3, in the red half.
  EXPECT_EQ(SurfacePixel(m, 20, 15), ColorToRGB(clOlive));
  m->SetGlyphMode(true);
  Host->Process();
  EXPECT_EQ(SurfacePixel(m, 20, 15), ColorToRGB(clWhite));
  EXPECT_EQ(SurfacePixel(m, 8, 15), ColorToRGB(clRed));
}

TEST_F(MultiBmpTest, EmptyStripShowsTheBack) {
  TMultiBmp* m = Key("M", 2);
  m->SetGlyph(nullptr);
  Host->Process();
  // A null glyph leaves an empty bitmap, not a null pointer, and the frame count is kept.
  EXPECT_TRUE(m->GetGlyph()->Empty());
  EXPECT_EQ(m->GlyphNums(), 2);
  EXPECT_EQ(CountOf(m, TRect(2, 2, 28, 28), clBtnFace), 26 * 26);
}

TEST_F(MultiBmpTest, DownFollowsTheButtonStyle) {
  TMultiBmp* m = Key("M", 2);
  m->SetButtonStyle(tsPush);
  // A tsPush key does not latch, so this write has no lasting effect; the same write holds once
  // the style is tsPushPull.
  m->SetBtnDown(true);
  EXPECT_FALSE(m->Down());
  m->SetButtonStyle(tsPushPull);
  m->SetBtnDown(true);
  EXPECT_TRUE(m->Down());
}

TEST_F(MultiBmpTest, PushPullGroup) {
  TMultiBmp* a = Key("A", 2, 10);
  TMultiBmp* b = Key("B", 2, 50);
  for (TMultiBmp* k : {a, b}) {
    k->SetButtonStyle(tsPushPull);
    k->SetGroupIndex(5);
  }
  std::vector<std::string> events;
  a->onClick = [&](TObject*) { events.push_back("A.onClick"); };
  b->OnDown = [&](TObject*) { events.push_back("B.OnDown"); };
  AdvanceTime(1000);
  Host->Click(a, 15, 15);
  EXPECT_TRUE(a->Down());
  AdvanceTime(1000);
  Host->Click(b, 15, 15);
  EXPECT_FALSE(a->Down());
  EXPECT_TRUE(b->Down());
  AdvanceTime(1000);
  // Clicking the member that is already down leaves it down, as the group keeps its last key.
  Host->Click(b, 15, 15);
  EXPECT_TRUE(b->Down());
  EXPECT_EQ(events.front(), "A.onClick");
}

TEST_F(MultiBmpTest, RoundTripAndPicture) {
  TMultiBmp* keys[4];
  for (int i = 0; i < 4; ++i) {
    keys[i] = Key("K" + std::to_string(i), 6, 10 + 60 * i);
    keys[i]->SetBounds(10 + 60 * i, 10, 50, 50);
    keys[i]->SetGlyphSel(i + 1);
  }
  keys[1]->SetAutoSize(true);
  keys[2]->SetButtonStyle(tsPushPull);
  keys[2]->SetBtnDown(true);
  keys[3]->SetGlyphDisSel(5);
  keys[3]->SetEnabled(false);
  keys[0]->SetAnimate(true);
  keys[0]->SetAnimSpeed(an2Ticks);
  keys[0]->SetGlyphMode(true);
  Host->Process();
  korvan::testing::DumpImage(Host->Image(), "multi-bitmap-buttons");
  TForm target(nullptr);
  ASSERT_TRUE(RoundTrip(Host->Form(), keys[0], &target));
  for (TMultiBmp* k : keys) {
    auto* copy = dynamic_cast<TMultiBmp*>(target.FindComponent(k->Name()));
    ASSERT_TRUE(copy) << k->Name();
    ExpectSameLeafProperties(k, copy, TMultiBmp::StaticProps());
    // Six frames of 20 pixels make 120, which shows that the picture itself went through the form
    // file along with the properties.
    EXPECT_EQ(copy->GetGlyph()->Width(), 120);
  }
}

}  // namespace
}  // namespace korvan::test
