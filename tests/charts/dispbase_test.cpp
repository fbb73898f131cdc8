/*
 * Drives TDisplay through its setters and the form's paint cycle, then compares the layout fields,
 * surface pixels and stored text with worked-out values. Geometry exists only after a paint, so
 * most tests make a display on the hosted form, call Host.Process and only then read rectangles or
 * pixels. Redraws are detected with a marker pixel planted on the surface: if it survives a setter
 * call, nothing was drawn over it. The probe subclass opens the protected layout fields, and
 * without bevels or border the coordinates count from the control's own corner.
 */
#include "charts/dispbase.h"

#include <gtest/gtest.h>

#include "classlib/components/formfile.h"
#include "foundation/korvan_timer.h"
#include "tests/charts/charts_fixture.h"

namespace korvan {
namespace {

using testing::PixelIs;

constexpr TColor kShadow = 0x808080;
constexpr TColor kHighlight = 0xFFFFFF;
constexpr TColor kMarker = 0x123456;

// Opens the layout fields to the tests.
class TProbeDisplay : public TDisplay {
 public:
  using TDisplay::TDisplay;
  using TDisplay::FCaptBox;
  using TDisplay::FDispHeight;
  using TDisplay::FDispRect;
  using TDisplay::FDispWidth;
  using TDisplay::FHeadRect;
  using TDisplay::FPainted;
  using TDisplay::FScaleRect;
  using TDisplay::FScaleSpanX;
  using TDisplay::FScaleSpanY;
  using TDisplay::FStripRect;
};

// The expected values follow an eighth of the height with the fraction dropped, held to 25..35 for
// the scale and 30..40 for the strip. Height 279 gives 34 for both; 319 gives 39, which the strip
// keeps and the scale cuts to 35. The rows sit on both sides of each limit.
TEST(GraphSizeRule, ScaleAndStripFromTheHeight) {
  struct Case {
    int height, s, b;
  } cases[] = {{199, 25, 30}, {200, 25, 30}, {239, 29, 30}, {240, 30, 30}, {279, 34, 34},
               {280, 35, 35}, {319, 35, 39}, {320, 35, 40}, {400, 35, 40}, {10, 25, 30}};
  for (const auto& c : cases) {
    EXPECT_EQ(GraphScaleSize(c.height), c.s) << c.height;
    EXPECT_EQ(GraphStripSize(c.height), c.b) << c.height;
  }
}

class DisplayTest : public ChartTest {
 protected:
  // A display without any frame, so that the working area is the client area.
  TProbeDisplay* Make(tdispType Type = tdispType::complete) {
    auto* d = new TProbeDisplay(Host.Form());
    d->SetBevelOut(bvNone);
    d->SetBevWidth(0);
    d->SetBordWidth(0);
    d->SetDisplayTyp(Type);
    d->SetParent(Host.Form());
    return d;
  }

  // The form is larger than the 400 x 200 display, so the whole control fits on it.
  testing::FormHost Host{420, 220};
};

TEST_F(DisplayTest, CreatedAt400x200WithItsCaption) {
  TDisplay d(nullptr);
  EXPECT_EQ(d.Width(), 400);
  EXPECT_EQ(d.Height(), 200);
  EXPECT_EQ(d.NameHead(), "Display");
  EXPECT_EQ(d.DisplayTyp(), tdispType::complete);
  EXPECT_EQ(d.ColHead(), clBlack);
  EXPECT_EQ(d.ColTxtHead(), clBlack);
}

TEST_F(DisplayTest, CompleteLayoutAndSunkenDisplayFrame) {
  TProbeDisplay* d = Make();
  Host.Process();
  ASSERT_TRUE(d->FPainted);
  EXPECT_EQ(d->FScaleRect, Rect(1, 1, 49, 199));
  EXPECT_EQ(d->FHeadRect, Rect(50, 0, 397, 23));
  EXPECT_EQ(d->FStripRect, Rect(50, 170, 397, 200));
  EXPECT_EQ(d->FDispRect, Rect(51, 24, 397, 170));
  // The width is one less than the rectangle's: 397 - 51 is 346, but 345 is expected. The height
  // is the plain difference, 170 - 24 = 146.
  EXPECT_EQ(d->FDispWidth, 345);
  EXPECT_EQ(d->FDispHeight, 146);
  EXPECT_EQ(d->FCaptBox, Rect(166, 2, 282, 19));
  TBitmap* img = d->Surface();
  // Right and bottom of a TRect are exclusive, so the frame lies just outside FDispRect: column 50
  // and row 23 before it, column 397 and row 170 after it. The end points also settle which line
  // owns a corner: (50, 170) is shadow, (397, 23) highlight.
  for (int y : {24, 100, 170}) EXPECT_TRUE(PixelIs(img, 50, y, kShadow));
  for (int x : {50, 200, 396}) EXPECT_TRUE(PixelIs(img, x, 23, kShadow));
  for (int y : {23, 100, 169}) EXPECT_TRUE(PixelIs(img, 397, y, kHighlight));
  for (int x : {51, 200, 397}) EXPECT_TRUE(PixelIs(img, x, 170, kHighlight));
  // The caption box: sunken lines, then the box filled with ColHead.
  EXPECT_TRUE(PixelIs(img, 165, 10, kShadow));
  EXPECT_TRUE(PixelIs(img, 200, 1, kShadow));
  EXPECT_TRUE(PixelIs(img, 282, 10, kHighlight));
  EXPECT_TRUE(PixelIs(img, 200, 19, kHighlight));
  // First and last pixel of the box: with the exclusive edges 282 and 19, the fill must reach 281
  // and 18 and stop there.
  EXPECT_TRUE(PixelIs(img, 166, 2, clBlack));
  EXPECT_TRUE(PixelIs(img, 281, 18, clBlack));
  // The head bar itself keeps the background; the display area is not filled.
  EXPECT_TRUE(PixelIs(img, 60, 10, 0xC0C0C0));
  EXPECT_TRUE(PixelIs(img, 52, 30, 0xC0C0C0));
}

TEST_F(DisplayTest, DisplayAreaPerLayout) {
  // Each part that is left out gives its room to the display area. Without the head bar the top
  // moves from 24 to 1, without the strip the bottom moves from 170 to 200, and dispOnly also
  // drops the scale, taking the left edge from 51 to 4.
  struct Case {
    tdispType type;
    TRect disp;
    bool head;
  } cases[] = {
      {tdispType::complete, Rect(51, 24, 397, 170), true},
      {tdispType::dispOnly, Rect(4, 1, 397, 200), false},
      {tdispType::dispTop, Rect(51, 24, 397, 200), true},
      {tdispType::dispCenter, Rect(51, 1, 397, 200), false},
      {tdispType::dispBottom, Rect(51, 1, 397, 170), false},
  };
  for (const auto& c : cases) {
    TProbeDisplay* d = Make(c.type);
    Host.Process();
    EXPECT_EQ(d->FDispRect, c.disp) << static_cast<int>(c.type);
    // The caption box's corner is black only where the head bar is drawn.
    EXPECT_EQ(Pixel(d, 166, 2) == clBlack, c.head) << static_cast<int>(c.type);
    // Removes the display before the next layout is made, so that two never share the form.
    delete d;
  }
}

TEST_F(DisplayTest, CaptionWritersRedrawAsTheirRulesSay) {
  TProbeDisplay* d = Make();
  d->SetNameHead(std::string(40, 'x'));  // before the first paint: stored only
  EXPECT_EQ(d->NameHead().Length(), 32);
  EXPECT_FALSE(d->FPainted);
  Host.Process();
  TCanvas* c = d->Surface()->Canvas();
  // The marked pixel is one in from the box's corner at (166, 2), so any refill of the box wipes
  // it out. No Host.Process runs between a setter and its check; the redraw has to reach the
  // surface without one.
  auto mark = [&] { c->SetPixels(167, 3, kMarker); };
  auto marked = [&] { return Pixel(d, 167, 3) == kMarker; };

  mark();
  d->SetColHead(clBlack);  // unchanged colour: no redraw
  EXPECT_TRUE(marked());
  d->SetColTxtHead(clBlack);
  EXPECT_TRUE(marked());
  d->SetNameHead(d->NameHead());  // the same text redraws
  EXPECT_FALSE(marked());
  mark();
  d->SetColHead(clNavy);
  EXPECT_TRUE(PixelIs(d->Surface(), 167, 3, clNavy));
  mark();
  d->SetColTxtHead(clWhite);
  EXPECT_FALSE(marked());
}

TEST_F(DisplayTest, EmptyAndOverlongCaptionsStayInTheBox) {
  TProbeDisplay* d = Make();
  d->SetColHead(clNavy);
  d->SetColTxtHead(clRed);
  Host.Process();
  const TRect box = d->FCaptBox;
  const int area = box.Width() * box.Height();
  d->SetNameHead("");
  // With no text to draw, every pixel of the box must show the fill colour.
  EXPECT_EQ(Count(d, box, clNavy), area);
  d->SetNameHead(std::string(32, 'W'));
  const TRect head = d->FHeadRect;
  EXPECT_GT(Count(d, box, clRed), 0);
  // The head bar encloses the box, so equal counts of the text colour mean that none of the 32
  // wide letters spilled into the bar beside it.
  EXPECT_EQ(Count(d, head, clRed),
            Count(d, box, clRed))
      << "caption text outside its box";
}

TEST_F(DisplayTest, EveryPublishedPropertyIsStored) {
  TDisplay d(nullptr);
  d.SetName("Disp1");
  std::string text = WriteComponentToText(&d);
  // Even values that were never changed are expected in the text here.
  for (const char* p : {"NameHead = ", "DisplayTyp = complete", "ColHead = clBlack",
                        "ColTxtHead = clBlack"})
    EXPECT_NE(text.find(p), std::string::npos) << p << " in\n" << text;
  d.SetNameHead("Bus A");
  d.SetDisplayTyp(tdispType::dispBottom);
  d.SetColTxtHead(clLime);
  std::unique_ptr<TComponent> back(ReadComponentFromText(WriteComponentToText(&d)));
  // The reader hands back a plain TComponent; the cast proves that it built the right class.
  auto* r = dynamic_cast<TDisplay*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NameHead(), "Bus A");
  EXPECT_EQ(r->DisplayTyp(), tdispType::dispBottom);
  EXPECT_EQ(r->ColTxtHead(), clLime);
}

// In these layouts the caption writers must still store their values but leave the surface alone.
// A box drawn regardless would cover the marker at (167, 3).
TEST_F(DisplayTest, NoCaptionBoxWithoutHeadBar) {
  for (tdispType t : {tdispType::dispOnly, tdispType::dispCenter, tdispType::dispBottom}) {
    TProbeDisplay* d = Make(t);
    Host.Process();
    d->Surface()->Canvas()->SetPixels(167, 3, kMarker);
    d->SetNameHead("Other");
    d->SetColHead(clRed);
    EXPECT_EQ(d->NameHead(), "Other");
    EXPECT_EQ(Pixel(d, 167, 3), kMarker) << static_cast<int>(t);
    delete d;
  }
}

TEST_F(DisplayTest, DisplayTypInvalidatesOnlyOnAChange) {
  TProbeDisplay* d = Make();
  Host.Process();
  // This point lies in the head bar outside the caption box, where only a wider repaint could
  // remove the marker.
  d->Surface()->Canvas()->SetPixels(60, 10, kMarker);
  d->SetDisplayTyp(tdispType::complete);
  Host.Process();
  EXPECT_EQ(Pixel(d, 60, 10), kMarker);
  d->SetDisplayTyp(tdispType::dispTop);
  Host.Process();
  EXPECT_EQ(d->FDispRect, Rect(51, 24, 397, 200));
}

TEST_F(DisplayTest, ScalePntWithoutSpansGivesTheOrigin) {
  TProbeDisplay* d = Make();
  Host.Process();
  // Starting at -1 makes the zeros below proof that ScalePnt writes its outputs even when the
  // spans give it nothing to divide by.
  int px = -1, py = -1;
  d->ScalePnt(100, 50, px, py);
  EXPECT_EQ(px, 0);
  EXPECT_EQ(py, 0);
  d->FScaleSpanX = 100;
  d->FScaleSpanY = 50;
  d->ScalePnt(-50, 25, px, py);
  // The value -50 lands where a distance of 50 in a span of 100 belongs: 50 * 345 / 100 is 172 in
  // whole numbers. For y, 25 * 146 / 50 is 73.
  EXPECT_EQ(px, 50 * 345 / 100);
  EXPECT_EQ(py, 25 * 146 / 50);
}

}  // namespace
}  // namespace korvan
