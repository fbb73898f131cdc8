// The test kit's own faults would hide everyone else's: pixel grids read the right places, the
// wheel turns where it is told, and the reference comparison passes and fails where it should
// and leaves its pictures.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "classlib/controls/extctrls.h"
#include "classlib/rtl/sysutils.h"
#include "tests/support/korvan_testing.h"

namespace korvan::testing {
namespace {

using Kit = AppFixture;

// The colour tells the place: red gives the column and green the row, so a read from the wrong
// pixel shows. This holds up to 26 columns and 13 rows, where 10 * 25 and 20 * 12 still fit a
// byte.
TBitmap* Stripes(TBitmap& b, int W, int H) {
  b.SetSize(W, H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) b.Canvas()->SetPixels(x, y, RGB(10 * x, 20 * y, 7));
  return &b;
}

TEST_F(Kit, PixelGridReadsItsAreaAndMinusOneBeyondTheImage) {
  TBitmap b;
  Stripes(b, 6, 4);
  const PixelGrid whole(&b);
  EXPECT_EQ(whole.Width(), 6);
  EXPECT_EQ(whole.Height(), 4);
  // Area from (4,2) to (8,5): the image ends at column 6 and row 4.
  const PixelGrid part(&b, Rect(4, 2, 8, 5));
  // Point (0,0) of the part is image pixel (4,2), and (1,1) is (5,3). Columns from 2 and rows from
  // 2 lie off the image. (-1,0) would be an existing image pixel, but lies outside the area, and
  // (4,0) is one past its width.
  struct {
    int X, Y;
    TColor Want;
  } const cases[] = {
      {0, 0, RGB(40, 40, 7)}, {1, 1, RGB(50, 60, 7)}, {2, 0, -1}, {0, 2, -1}, {-1, 0, -1}, {4, 0, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(part(c.X, c.Y), c.Want) << c.X << "," << c.Y;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(whole(x, y), b.Canvas()->Pixels(x, y)) << x << "," << y;
  // An area starting left of and above the image: its last point (2,1) is image pixel (0,0), and
  // (1,0) is off the image.
  const PixelGrid before(&b, Rect(-2, -1, 1, 1));
  EXPECT_EQ(before(2, 1), RGB(0, 0, 7));
  EXPECT_EQ(before(1, 0), -1);
}

// A bordered form, so that window, client and control coordinates all differ.
TEST_F(Kit, HostPixelsAreTheControlsClientPoints) {
  FormHost host(160, 120, bsSingle);
  auto* panel = host.Place<TPanel>(30, 20, 50, 40);
  // Without a bevel the panel's own colour reaches its edges, so the corner points can be checked.
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clRed);
  const PixelGrid px = host.Pixels(panel);
  ASSERT_EQ(px.Width(), 50);
  ASSERT_EQ(px.Height(), 40);
  // The first and the last client pixel and one inside; an offset of a single pixel would miss at
  // a corner.
  for (TPoint p : {TPoint{0, 0}, TPoint{49, 39}, TPoint{25, 10}}) {
    EXPECT_EQ(px(p.x, p.y), host.PixelAt(panel, p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ(px(p.x, p.y), clRed) << p.x << "," << p.y;
  }
  // Column 29 is the last one left of the panel and column 30 its first.
  const PixelGrid form = host.Pixels();
  EXPECT_EQ(form.Width(), 160);
  EXPECT_EQ(form(29, 20), host.PixelAt(nullptr, 29, 20));
  EXPECT_EQ(form(30, 20), clRed);
}

TEST_F(Kit, HostsAFormOfTheProgramsOwn) {
  // Not deleted in this test, as the host takes the form over.
  auto* own = new TForm(nullptr);
  own->SetBorderStyle(bsSizeable);
  own->SetClientWidth(120);
  own->SetClientHeight(80);
  auto* panel = new TPanel(own);
  panel->SetParent(own);
  panel->SetBounds(10, 10, 30, 20);
  panel->SetBevelOuter(bvNone);
  panel->SetColor(clBlue);
  FormHost host(own);
  EXPECT_TRUE(own->Visible());
  // The last pixel of the 30 by 20 panel.
  EXPECT_EQ(host.Pixels(panel)(29, 19), clBlue);
  int clicks = 0;
  panel->OnClick = [&](TObject*) { ++clicks; };
  host.Click(panel, 5, 5);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Kit, TheWheelTurnsAtTheGivenClientPoint) {
  FormHost host(200, 100, bsSingle);
  auto* c = host.Place<TCustomControl>(40, 30, 60, 40);
  c->SetTabStop(true);
  c->SetFocus();
  // Start values that the expected turn cannot give, so a handler that is never called fails the
  // test.
  TPoint at{-1, -1};
  int delta = 0;
  c->OnMouseWheel = [&](TObject*, TShiftState, int d, TPoint p, bool& handled) {
    at = p;
    delta = d;
    handled = true;
  };
  host.Wheel(c, 15, 7, -120);
  EXPECT_EQ(delta, -120);
  // The handler gets the point in screen coordinates, not in those of the control.
  EXPECT_EQ(at, c->ClientToScreen({15, 7}));
}

class ReferenceTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // The process id keeps test processes running at the same time out of each other's folders.
    FDir = std::filesystem::temp_directory_path() / ("korvan-kit-" + std::to_string(::getpid()));
    // An earlier process with the same id may have left files, which would make the checks for
    // saved pictures pass wrongly.
    std::filesystem::remove_all(FDir);
    std::filesystem::create_directories(FDir / "artifacts");
    // Copied into a string before the variable is set, because the pointer from getenv may not
    // survive that.
    if (const char* old = std::getenv("KORVAN_ARTIFACTS")) FOldArtifacts = old;
    ::setenv("KORVAN_ARTIFACTS", (FDir / "artifacts").c_str(), 1);
    Stripes(FReference, 8, 6);
    FReference.SaveToFile(Reference());
  }
  void TearDown() override {
    // An empty old value counts as not set; DumpImage treats the two alike.
    if (FOldArtifacts.empty())
      ::unsetenv("KORVAN_ARTIFACTS");
    else
      ::setenv("KORVAN_ARTIFACTS", FOldArtifacts.c_str(), 1);
    std::filesystem::remove_all(FDir);
    AppFixture::TearDown();
  }
  std::string Reference() const { return (FDir / "stripes.png").string(); }
  // Repeats the naming of DumpImage and ImageMatches, with "stripes" as the stem of the reference
  // file; a change there must be made here too.
  std::filesystem::path Artifact(const std::string& Kind) const {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return FDir / "artifacts" /
           (std::string(info->test_suite_name()) + "." + info->name() + "-stripes-" + Kind + ".png");
  }

  std::filesystem::path FDir;
  std::string FOldArtifacts;
  TBitmap FReference;
};

TEST_F(ReferenceTest, MatchesWithinTheTolerance) {
  TBitmap image;
  Stripes(image, 8, 6);
  EXPECT_TRUE(ImageMatches(&image, Reference()));
  // The pixel was (30,40,7), so its channels are off by 4, 4 and 2 and its distance is 4. That
  // passes at a channel tolerance of 4 and fails at 3, unless one differing pixel is allowed.
  image.Canvas()->SetPixels(3, 2, RGB(30 + 4, 40 - 4, 7 + 2));
  EXPECT_FALSE(ImageMatches(&image, Reference()));
  EXPECT_TRUE(ImageMatches(&image, Reference(), {.Channel = 4}));
  EXPECT_FALSE(ImageMatches(&image, Reference(), {.Channel = 3}));
  EXPECT_TRUE(ImageMatches(&image, Reference(), {.Channel = 3, .Pixels = 1}));
}

TEST_F(ReferenceTest, AFailureNamesThePixelAndLeavesTheImageAndADiff) {
  TBitmap image;
  Stripes(image, 8, 6);
  // Two pixels in different rows, so the message has to name the upper one, (5,1), as the first.
  image.Canvas()->SetPixels(5, 1, clWhite);
  image.Canvas()->SetPixels(6, 4, clWhite);
  const auto r = ImageMatches(&image, Reference());
  ASSERT_FALSE(r);
  const std::string text = r.message();
  EXPECT_NE(text.find("2 pixels differ"), std::string::npos) << text;
  // The stripe colour at (5,1) is RGB(50,20,7), in hex 32, 14 and 07, printed with blue leading.
  EXPECT_NE(text.find("(5,1) is $00FFFFFF, expected $00071432"), std::string::npos) << text;

  TBitmap actual, diff;
  actual.LoadFromFile(Artifact("actual").string());
  diff.LoadFromFile(Artifact("diff").string());
  EXPECT_TRUE(PixelIs(&actual, 5, 1, clWhite));
  ASSERT_EQ(diff.Width(), 8);
  EXPECT_TRUE(PixelIs(&diff, 5, 1, clRed));
  EXPECT_TRUE(PixelIs(&diff, 6, 4, clRed));
  // Elsewhere a light grey, so the red stands out.
  const TColor same = diff.Canvas()->Pixels(0, 0);
  EXPECT_EQ(GetRValue(same), GetGValue(same));
  EXPECT_EQ(GetGValue(same), GetBValue(same));
  // The pixel (0,0) is RGB(0,0,7), whose grey rounds down to 0, so it sits right at the lower
  // bound of 192.
  EXPECT_GE(GetRValue(same), 192);
}

TEST_F(ReferenceTest, ASizeOrAMissingReferenceFails) {
  TBitmap image;
  // One row short of the 8 by 6 reference, while the shared rows are equal; only the size can
  // fail.
  Stripes(image, 8, 5);
  auto r = ImageMatches(&image, Reference());
  ASSERT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("image is 8x5, reference " + Reference() + " is 8x6"), std::string::npos)
      << r.message();

  std::filesystem::remove(Reference());
  // Back to the matching size, so the missing file is the one reason left to fail.
  Stripes(image, 8, 6);
  r = ImageMatches(&image, Reference());
  ASSERT_FALSE(r);
  EXPECT_NE(std::string(r.message()).find("no reference picture"), std::string::npos) << r.message();
  // The image is left to be looked at and kept as the reference.
  EXPECT_TRUE(std::filesystem::exists(Artifact("actual")));
}

}  // namespace
}  // namespace korvan::testing
