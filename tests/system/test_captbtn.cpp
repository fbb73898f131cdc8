// TFormCaptBtn: the mark in the owner form's frame whenever the frame is drawn (and gone with
// the button), the owner check, the down flag that changes nothing, the glyph and a form file.
#include <memory>

#include "classlib/components/formfile.h"
#include "system/korvbits_captbtn.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::FormHost;
using korvan::testing::PixelIs;

// Owns a second form with a sizeable border, because the tests read pixels of the drawn frame.
// Button() gives the button that form as owner, so a test may drop the pointer, or delete the
// button early to see what the frame then shows.
class CaptBtnTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    Framed = std::make_unique<FormHost>(260, 120, bsSizeable);
    Framed->Form()->SetName("Framed");
    Framed->Form()->SetCaption("Caption button");
  }
  void TearDown() override {
    // The form goes, and its button with it, while the base fixture still stands.
    Framed.reset();
    SystemTest::TearDown();
  }
  TFormCaptBtn* Button() {
    auto* b = new TFormCaptBtn(Framed->Form());
    b->SetName("Capt");
    b->onClick = [this](TObject*) { ++Clicks; };
    return b;
  }
  std::unique_ptr<FormHost> Framed;
  int Clicks = 0;
};

TEST_F(CaptBtnTest, MarksTheFrameEachTimeTheFrameIsDrawn) {
  Button();
  struct Step { const char* what; std::function<void()> act; } steps[] = {
      {"first showing", [] {}},
      {"frame painted again", [&] { Framed->Form()->InvalidateFrame(); }},
      {"caption inactive", [&] { Framed->Form()->Perform(WM_NCACTIVATE, 0); }},
      {"caption active", [&] { Framed->Form()->Perform(WM_NCACTIVATE, 1); }},
  };
  // The steps build on each other on one form. The points (20,6) and (39,15) lie at opposite ends
  // of the mark and must be black, while (30,11) between them must be white.
  for (auto& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    TBitmap* image = Framed->Image();
    EXPECT_TRUE(PixelIs(image, 20, 6, clBlack));
    EXPECT_TRUE(PixelIs(image, 39, 15, clBlack));
    EXPECT_TRUE(PixelIs(image, 30, 11, clWhite));
  }
  korvan::testing::DumpImage(Framed->Image(), "marked");
}

TEST_F(CaptBtnTest, FrameLosesTheMarkWithTheButton) {
  TFormCaptBtn* b = Button();
  EXPECT_TRUE(PixelIs(Framed->Image(), 30, 11, clWhite));
  delete b;
  EXPECT_TRUE(PixelIs(Framed->Image(), 30, 11, clActiveCaption));
}

TEST_F(CaptBtnTest, OwnerMustBeAForm) {
  TComponent owner(nullptr);
  try {
    TFormCaptBtn b(&owner);
    FAIL() << "no error";
  } catch (const TFormNotOwner& e) {
    EXPECT_STREQ(e.what(), "The owner of FormCaptBtn is not a TForm");
  }
}

TEST_F(CaptBtnTest, DownFlagFollowsTheMouseAndChangesNothingDrawn) {
  TFormCaptBtn* b = Button();
  EXPECT_EQ(b->Parent(), Framed->Form());
  b->SetBounds(10, 10, 30, 20);
  Framed->Process();
  // These 60 by 24 pixels take in the mark, so a change the mouse makes to it shows in the
  // comparison at the end.
  const korvan::testing::PixelGrid before(Framed->Image(), Rect(0, 0, 60, 24));
  Framed->Press(b, 5, 5);
  EXPECT_TRUE(b->IsDown());
  Framed->Release(b, 5, 5);
  EXPECT_FALSE(b->IsDown());
  // Without Toggle the flag holds while the mouse is pressed; with it each click flips the flag,
  // first down, then up. The clock moves 1000 ms before each click, so the two do not count as a
  // double click.
  b->SetToggle(true);
  AdvanceTime(1000);
  Framed->Click(b, 5, 5);
  EXPECT_TRUE(b->IsDown());
  AdvanceTime(1000);
  Framed->Click(b, 5, 5);
  EXPECT_FALSE(b->IsDown());
  EXPECT_EQ(Clicks, 0);
  const korvan::testing::PixelGrid after(Framed->Image(), Rect(0, 0, 60, 24));
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 60; ++x) ASSERT_EQ(after(x, y), before(x, y)) << x << "," << y;
}

TEST_F(CaptBtnTest, GlyphTakesOnlyAPicture) {
  TFormCaptBtn* b = Button();
  TBitmap pic;
  b->SetGlyph(&pic);
  EXPECT_TRUE(b->GetGlyph()->Empty());
  pic.SetSize(8, 6);
  b->SetGlyph(&pic);
  EXPECT_EQ(b->GetGlyph()->Width(), 8);
  // With an 8 by 6 picture in place, an empty bitmap must change nothing, so the width stays 8.
  TBitmap none;
  b->SetGlyph(&none);
  EXPECT_EQ(b->GetGlyph()->Width(), 8);
}

TEST_F(CaptBtnTest, RoundTripsThroughAFormFile) {
  TFormCaptBtn* b = Button();
  b->SetToggle(true);
  FormHost target(260, 120, bsSizeable);
  ReadRootFromText(WriteComponentToText(Framed->Form()), target.Form(), "roundtrip");
  auto* copy = dynamic_cast<TFormCaptBtn*>(target.Form()->FindComponent("Capt"));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Toggle());
  EXPECT_TRUE(PixelIs(target.Image(), 30, 11, clWhite));
}

}  // namespace
}  // namespace korvan::test
