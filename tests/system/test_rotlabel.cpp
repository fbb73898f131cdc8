/*
 * Paints turned labels and banded colour backgrounds on a test host and checks them by the pixels
 * read back, by the geometry the controls report and by a trip through a form file. Label() makes
 * a 200 x 200 label, so the label tests can take (100, 100) as its centre. Expected places come
 * from the canvas's own text width and height, not from a fixed font size. The background tests
 * build on the label fixture and share its host and white form.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "system/krvmisc2_rotlabel.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {
using korvan::testing::PixelGrid;

class RotLabelTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterKrvMisc2Graphics();
    Host->Form()->SetColor(clWhite);
  }
  // rlNormal replaces the constructor's rlRaised, whose edges would add white and black to the
  // picture. The font colour keeps its default, which the pixel tests look for as clRed.
  TRotLabel* Label(int Angle, const std::string& Caption = "______") {
    auto* l = Place<TRotLabel>("Rot", 10, 10, 200, 200);
    l->setStyleEffect(rlNormal);
    l->SetCaption(Caption);
    l->SetAngle(Angle);
    Host->Process();
    return l;
  }
  // The pixels of exactly one colour, in label coordinates.
  std::vector<TPoint> PixelsOf(TControl* C, TColor Colour) {
    PixelGrid g = Host->Pixels(C);
    std::vector<TPoint> out;
    for (int y = 0; y < g.Height(); ++y)
      for (int x = 0; x < g.Width(); ++x)
        if (g(x, y) == Colour) out.push_back({x, y});
    return out;
  }
  // An empty list gives 0.0 / 0, which is NaN, and that fails an EXPECT_NEAR instead of slipping
  // through.
  static std::pair<double, double> Mean(const std::vector<TPoint>& P) {
    double sx = 0, sy = 0;
    for (auto p : P) sx += p.x, sy += p.y;
    return {sx / P.size(), sy / P.size()};
  }
};

TEST_F(RotLabelTest, AngleIsBroughtIntoOneTurn) {
  auto* l = Label(0);
  // The result must lie in 0 to 359: 725 loses two turns and becomes 5, -90 gains one and becomes
  // 270. A bare % would keep the minus sign, and -360 must end at 0, not at 360.
  struct Case { int in, out; } cases[] = {{-90, 270}, {725, 5}, {360, 0}, {-360, 0}, {-1, 359}, {359, 359}};
  for (auto c : cases) {
    l->SetAngle(c.in);
    EXPECT_EQ(l->rlAngle(), c.out) << c.in;
    l->DirectAngle(c.in);
    EXPECT_EQ(l->rlAngle(), c.out) << c.in;
  }
}

TEST_F(RotLabelTest, ConstructionDefaults) {
  TRotLabel l(nullptr);
  EXPECT_EQ(l.Width(), 115);
  EXPECT_EQ(l.Height(), 115);
  EXPECT_EQ(l.rlStyle3D(), rlRaised);
  EXPECT_EQ(l.rlShOffSetH(), 5);
  EXPECT_EQ(l.rlShOffSetV(), -5);
  EXPECT_EQ(l.rlShColor(), static_cast<TColor>(8421504));
  EXPECT_TRUE(l.rlTransparent());
  EXPECT_FALSE(l.AutoSize());
  EXPECT_TRUE(l.Transparent());
  EXPECT_EQ(l.Font()->Size(), 16);
  EXPECT_EQ(l.Font()->Color(), static_cast<TColor>(255));
  EXPECT_TRUE(l.Font()->Style().Contains(fsBold));
}

// A row of underscores lies along the text line at the bottom of the character cell: its ink
// shows where the line runs, that it is centred, and which side is down for the text.
TEST_F(RotLabelTest, CaptionTurnsAroundTheCentreForATableOfAngles) {
  for (int angle : {0, 30, 90, 135, 180, 225, 270, 330}) {
    SCOPED_TRACE(angle);
    auto* l = Label(angle);
    const double c = std::cos(angle * std::numbers::pi / 180), s = std::sin(angle * std::numbers::pi / 180);
    const std::vector<TPoint> red = PixelsOf(l, clRed);
    // The sums are divided by this count further down, and a handful of stray pixels would make
    // the extents meaningless.
    ASSERT_GT(red.size(), 40u);
    // Along the line (c, -s) and down the text (s, c), from the control's centre.
    double sumAlong = 0, sumDown = 0, minAlong = 1e9, maxAlong = -1e9, minDown = 1e9, maxDown = -1e9;
    for (auto p : red) {
      double dx = p.x + 0.5 - 100, dy = p.y + 0.5 - 100;
      // Projects the pixel on both axes; s is subtracted because y grows downwards on the screen.
      // At 90 degrees pixel (110, 60) has dx 10.5 and dy -39.5, so along is 39.5 and down is 10.5:
      // the text runs upwards and its underside faces right.
      double along = dx * c - dy * s, down = dx * s + dy * c;
      sumAlong += along, sumDown += down;
      minAlong = std::min(minAlong, along), maxAlong = std::max(maxAlong, along);
      minDown = std::min(minDown, down), maxDown = std::max(maxDown, down);
    }
    const double W = l->Canvas()->TextWidth("______");
    EXPECT_NEAR(sumAlong / red.size(), 0.0, 3.0);
    EXPECT_GT(maxAlong - minAlong, 0.8 * W);
    EXPECT_LT(maxDown - minDown, 6.0);
    EXPECT_GT(sumDown / red.size(), 4.0);  // below the middle of the cell, whatever the angle
    // The origin is the turned top-left corner of the cell, each term cut on its own.
    const int H = l->Canvas()->TextHeight("______"), Wi = static_cast<int>(W);
    // The casts cut towards zero. With a cell of 75 x 25 the origin is (63, 88) at 0 degrees and
    // (88, 137) at 90.
    EXPECT_EQ(l->TextOrigin().x, 100 - static_cast<int>(Wi / 2.0 * c) - static_cast<int>(H / 2.0 * s));
    EXPECT_EQ(l->TextOrigin().y, static_cast<int>(Wi / 2.0 * s) + 100 - static_cast<int>(H / 2.0 * c));
    // The next round places another label under the same name and at the same spot.
    delete l;
  }
}

TEST_F(RotLabelTest, AtAngleZeroTheCaptionIsCentred) {
  auto* l = Label(0, "Abc");
  const int W = l->Canvas()->TextWidth("Abc"), H = l->Canvas()->TextHeight("Abc");
  EXPECT_EQ(l->TextOrigin(), (TPoint{100 - W / 2, 100 - H / 2}));
  // The box is 10 wider and 7 taller than the text, its corners listed clockwise from the top
  // left. Each half is an integer division: for a text of 41 x 24, 51 / 2 is 25 and 31 / 2 is 15,
  // so x is 75 or 125 and y is 85 or 115.
  EXPECT_EQ(l->BoxCorners(), (std::vector<TPoint>{{100 - (W + 10) / 2, 100 - (H + 7) / 2},
                                                  {(W + 10) / 2 + 100, 100 - (H + 7) / 2},
                                                  {(W + 10) / 2 + 100, 100 + (H + 7) / 2},
                                                  {100 - (W + 10) / 2, 100 + (H + 7) / 2}}));
}

TEST_F(RotLabelTest, BoxTurnsWithTheText) {
  for (int angle : {0, 45, 90, 200, 300}) {
    SCOPED_TRACE(angle);
    auto* l = Label(angle);
    l->SetTransparent(false);
    l->SetColor(clYellow);
    Host->Process();
    const double c = std::cos(angle * std::numbers::pi / 180), s = std::sin(angle * std::numbers::pi / 180);
    // The box reaches 5 pixels past the text at each end. For a text 80 wide, half is 45: the
    // probe at 42.5 falls between text and box end, the one at 49 outside.
    const double half = (l->Canvas()->TextWidth("______") + 10) / 2.0;
    auto at = [&](double along) {
      return Host->PixelAt(l, static_cast<int>(std::lround(100 + along * c)), static_cast<int>(std::lround(100 - along * s)));
    };
    // Between the end of the text and the end of the box, on both sides; outside beyond it.
    EXPECT_EQ(at(half - 2.5), clYellow);
    EXPECT_EQ(at(-(half - 2.5)), clYellow);
    EXPECT_EQ(at(half + 4), clWhite);
    EXPECT_EQ(at(-(half + 4)), clWhite);
    delete l;
  }
}

TEST_F(RotLabelTest, OpaqueBoxKeepsTheColourShownAndLeavesTheParentColour) {
  auto* l = Label(0);
  EXPECT_TRUE(l->ParentColor());
  EXPECT_EQ(l->Color(), clWhite);
  l->SetTransparent(false);
  EXPECT_FALSE(l->ParentColor());
  EXPECT_EQ(l->Color(), clWhite);
  // A label still following its parent would turn aqua here; going opaque has fixed the white it
  // showed before.
  Host->Form()->SetColor(clAqua);
  EXPECT_EQ(l->Color(), clWhite);
}

TEST_F(RotLabelTest, ShadowLiesAtItsOffset) {
  auto* l = Label(0);
  l->setStyleEffect(rlShadowed);
  l->SetShadowColor(clBlue);
  l->SetFhOffSet(20);
  l->SetFvOffSet(-20);
  Host->Process();
  // The shift of 20 rows exceeds the thickness of the line, so ink and shadow don't cover each
  // other and their mean points differ by the offset itself. A negative vertical offset lies
  // upwards.
  auto red = Mean(PixelsOf(l, clRed)), blue = Mean(PixelsOf(l, clBlue));
  EXPECT_NEAR(blue.first - red.first, 20, 1.0);
  EXPECT_NEAR(blue.second - red.second, -20, 1.0);
}

TEST_F(RotLabelTest, RaisedAndLoweredEdgesSitOnOppositeSides) {
  struct Case { T3DEffect style; TColor above, below; } cases[] = {
      {rlRaised, clWhite, clBlack}, {rlLowered, clBlack, clWhite}};
  // On the fixture's white form the white edge could not be told from the background.
  Host->Form()->SetColor(clAqua);
  for (auto cs : cases) {
    auto* l = Label(0);
    l->setStyleEffect(cs.style);
    Host->Process();
    // Down the middle column: the edge above the ink, the ink, the edge below it.
    std::vector<TColor> seen;
    for (int y = 0; y < 200; ++y) {
      TColor p = Host->PixelAt(l, 100, y);
      // Runs of one colour shrink to a single entry, so the thickness of edges and ink doesn't
      // matter: aqua, white, white, red, black, aqua becomes white, red, black.
      if (p != clAqua && (seen.empty() || seen.back() != p)) seen.push_back(p);
    }
    EXPECT_EQ(seen, (std::vector<TColor>{cs.above, clRed, cs.below})) << cs.style;
    delete l;
    Host->Process();
  }
}

TEST_F(RotLabelTest, RoundTripKeepsTheSettings) {
  auto* l = Label(123, "Tilt");
  l->SetName("Tilted");
  l->setStyleEffect(rlShadowed);
  l->SetFhOffSet(3);
  l->SetFvOffSet(7);
  l->SetShadowColor(clGreen);
  l->SetTransparent(false);
  auto* b = Place<TBackGround>("Back", 220, 10, 100, 100);
  b->SetFillDirection(fdRightToLeft);
  b->SetBeginColor(clRed);
  b->SetEndColor(clYellow);
  b->SetRealize(false);
  b->SetNumberOfColors(256);
  TForm target(nullptr);
  auto* l2 = RoundTrip(Host->Form(), l, &target);
  // RoundTrip hands back the copy of the label alone; the background travels in the same form and
  // is found by its name.
  auto* b2 = dynamic_cast<TBackGround*>(target.FindComponent("Back"));
  ASSERT_NE(l2, nullptr);
  ASSERT_NE(b2, nullptr);
  ExpectSameLeafProperties(l, l2, TRotLabel::StaticProps());
  ExpectSameLeafProperties(b, b2, TBackGround::StaticProps());
  // With Realize left on, 256 colours would give 255 bands, so this value shows that both settings
  // came back.
  EXPECT_EQ(b2->BandCount(), 256);
}

// ---- TBackGround -------------------------------------------------------------------------------

class BackGroundTest : public RotLabelTest {
 protected:
  TBackGround* Back(int W, int H) { return Place<TBackGround>("Back", 0, 0, W, H); }
};

TEST_F(BackGroundTest, TwoBandsFromBlackToWhite) {
  auto* b = Back(40, 40);
  b->SetBeginColor(clBlack);
  b->SetEndColor(clWhite);
  b->SetNumberOfColors(2);
  Host->Process();
  EXPECT_EQ(Host->PixelAt(b, 5, 0), clBlack);
  EXPECT_EQ(Host->PixelAt(b, 5, 19), clBlack);
  // Two bands over 40 rows change at row 20. The second is one step of 255 / 2 = 127.5 from black,
  // rounded up to 128; white itself is not reached.
  EXPECT_EQ(Host->PixelAt(b, 5, 20), RGB(128, 128, 128));
  EXPECT_EQ(Host->PixelAt(b, 39, 39), RGB(128, 128, 128));
}

TEST_F(BackGroundTest, OneBandIsTheBeginColour) {
  auto* b = Back(30, 30);
  b->SetBeginColor(clTeal);
  b->SetNumberOfColors(1);
  Host->Process();
  PixelGrid g = Host->Pixels(b);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(g(x, y), clTeal) << x << "," << y;
}

TEST_F(BackGroundTest, BandCountAndPaletteFollowRealize) {
  auto* b = Back(50, 300);
  b->SetBeginColor(clBlack);
  b->SetEndColor(RGB(255, 100, 0));
  b->SetNumberOfColors(256);
  Host->Process();
  EXPECT_EQ(b->BandCount(), 255);
  ASSERT_EQ(b->PaletteEntries().size(), 256u);
  EXPECT_EQ(b->PaletteEntries()[0], (TPaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(b->PaletteEntries()[1], (TPaletteEntry{0, 0, 0, 0}));
  EXPECT_EQ(b->PaletteEntries()[255], (TPaletteEntry{255, 100, 0, 0}));
  b->SetRealize(false);
  // Going through 100 makes the following 256 a real change of the value.
  b->SetNumberOfColors(100);
  b->SetNumberOfColors(256);
  EXPECT_EQ(b->BandCount(), 256);
  EXPECT_THROW(b->SetNumberOfColors(0), ERangeError);
  EXPECT_THROW(b->SetNumberOfColors(257), ERangeError);
}

TEST_F(BackGroundTest, LastBandStopsOneStepShortOfTheEndColour) {
  auto* b = Back(10, 40);
  b->SetRealize(false);
  b->SetBeginColor(clBlack);
  b->SetEndColor(RGB(0, 0, 200));
  b->SetNumberOfColors(4);
  Host->Process();
  // Four bands of 10 rows, each 200 / 4 = 50 bluer than the one before: 0, 50, 100 and 150.
  struct Case { int y; TColor colour; } cases[] = {{0, RGB(0, 0, 0)}, {10, RGB(0, 0, 50)}, {20, RGB(0, 0, 100)}, {39, RGB(0, 0, 150)}};
  for (auto c : cases) EXPECT_EQ(Host->PixelAt(b, 3, c.y), c.colour) << c.y;
}

TEST_F(BackGroundTest, OppositeDirectionsAreMirrorImages) {
  struct Case { TFillDirection a, b; bool vertical; } cases[] = {
      {fdTopToBottom, fdBottomToTop, true}, {fdLeftToRight, fdRightToLeft, false}};
  for (auto c : cases) {
    // Neither 37 nor 53 divides by 7, so the uneven band edges must be mirrored as well.
    auto* b = Back(37, 53);
    b->SetNumberOfColors(7);
    b->SetFillDirection(c.a);
    PixelGrid one = Host->Pixels(b);
    b->SetFillDirection(c.b);
    PixelGrid two = Host->Pixels(b);
    for (int y = 0; y < 53; ++y)
      for (int x = 0; x < 37; ++x) {
        int mx = c.vertical ? x : 36 - x, my = c.vertical ? 52 - y : y;
        ASSERT_EQ(one(x, y), two(mx, my)) << x << "," << y;
      }
    // A control filled with one colour would pass the mirror check; different corners rule that
    // out.
    EXPECT_NE(one(0, 0), one(36, 52));
    delete b;
  }
}

TEST_F(BackGroundTest, Picture) {
  auto* b = Place<TBackGround>("Back", 0, 0, 460, 300);
  b->SetEndColor(clWhite);
  struct Case { int angle; T3DEffect style; bool box; } cases[] = {
      {0, rlRaised, true}, {45, rlLowered, false}, {90, rlShadowed, false}, {200, rlNormal, true}};
  int i = 0;
  for (auto c : cases) {
    // Four labels 110 wide start at x = 10, 120, 230 and 340 and end at 450, inside the 460 of the
    // background. Nothing is asserted here; the picture is written out to be looked at.
    auto* l = Place<TRotLabel>("Rot" + std::to_string(i), 10 + 110 * i, 90, 110, 110);
    ++i;
    l->SetCaption("Korvan");
    l->SetAngle(c.angle);
    l->setStyleEffect(c.style);
    if (c.box) {
      l->SetTransparent(false);
      l->SetColor(clYellow);
    }
  }
  Host->Process();
  korvan::testing::DumpImage(Host->Image(), "rotlabels");
}

}  // namespace
}  // namespace korvan::test
