// TKvNCButton on a form's own frame: its place per border style, the width clamp, hit codes,
// the press, move and release through the non-client messages and through input, disabled and
// hidden buttons, buttons going in any order, glyph and caption pixels, and a form file.
#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/backend.h"
#include "classlib/backend/metrics.h"
#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using Log = std::vector<std::string>;
using korvan::testing::FormHost;
using korvan::testing::PixelIs;

// Fixture with a sizeable host form and one event log. Points are window coordinates with the
// frame included, because the button lies outside the client area.
class NCButtonTest : public OperatingTest {
 protected:
  void SetUp() override {
    OperatingTest::SetUp();
    Host = std::make_unique<FormHost>(300, 120, bsSizeable);
    Host->Form()->SetName("Host");
    Host->Form()->SetCaption("NC");
  }
  // Makes a button owned by the form and logs its three events under its name. The name is
  // captured by value because the handlers run after the parameter is gone. ButtonRect() is read
  // straight after this call, so the frame has to be drawn here.
  TKvNCButton* Button(const std::string& Name) {
    auto* b = new TKvNCButton(Host->Form());
    b->SetName(Name);
    b->OnDown = [this, Name](TObject*) { Events.push_back(Name + ".OnDown"); };
    b->OnClick = [this, Name](TObject*) { Events.push_back(Name + ".OnClick"); };
    b->OnUp = [this, Name](TObject*) { Events.push_back(Name + ".OnUp"); };
    Host->Image();  // the frame drawn, the button placed
    return b;
  }
  TForm* Form() const { return Host->Form(); }
  int Ww() const { return Form()->Width(); }
  // Input at a point of the window, frame included.
  void Mouse(TMouseAction Action, TPoint P) {
    // Host input is relative to the client area, so the client offset comes off first. A point on
    // the caption lies above that area and gets a negative y.
    const TPoint o = Form()->ClientOffset();
    if (Action == maPress) Host->Press(nullptr, P.x - o.x, P.y - o.y);
    if (Action == maMove) Host->Move(nullptr, P.x - o.x, P.y - o.y, {ssLeft});
    if (Action == maRelease) Host->Release(nullptr, P.x - o.x, P.y - o.y);
  }
  void ClickAt(TPoint P) {
    // Time passes before the press so that successive clicks count as separate presses and do not
    // run into a double click.
    AdvanceTime(1000);
    Mouse(maPress, P);
    Mouse(maRelease, P);
  }
  // WM_NCHITTEST takes screen coordinates, hence the form's own position is added to the window
  // point.
  LRESULT HitAt(TPoint P) { return Form()->Perform(WM_NCHITTEST, 0, PointToLParam({Form()->Left() + P.x, Form()->Top() + P.y})); }
  static TPoint Middle(const TRect& R) { return {R.Left + R.Width() / 2, R.Top + R.Height() / 2}; }
  Log Events;
};

TEST_F(NCButtonTest, SitsLeftOfTheSystemButtonsForEachBorderStyle) {
  const int frame = GetSystemMetrics(SM_CYFRAME), border = GetSystemMetrics(SM_CYBORDER);
  const int caption = GetSystemMetrics(SM_CYCAPTION), small = GetSystemMetrics(SM_CYSMCAPTION);
  struct Case { TFormBorderStyle style; int top, bottom; } cases[] = {
      {bsSizeable, frame, caption + 1},       {bsSingle, frame - 1, caption + 1},
      {bsDialog, border + 2, caption + 1},    {bsToolWindow, border + 2, small + 2},
      {bsSizeToolWin, frame, small + 3},
  };
  for (auto k : cases) {
    SCOPED_TRACE(static_cast<int>(k.style));
    Form()->SetBorderStyle(k.style);
    TKvNCButton* b = Button("B");
    // Whatever the style, the default button is 30 wide and ends 60 short of the window's right
    // edge; only top and bottom vary.
    EXPECT_EQ(b->ButtonRect(), Rect(Ww() - 90, k.top, Ww() - 60, k.bottom));
    EXPECT_EQ(HitAt(Middle(b->ButtonRect())), b->HitCode());
    EXPECT_TRUE(PixelIs(Host->Image(), Ww() - 75, k.top + 3, clBtnFace));
    // The next round creates its button at the same place, so this one has to go first.
    delete b;
  }
}

TEST_F(NCButtonTest, WidthIsHeldBetweenTheTopOffsetAndAHundredWhenDrawn) {
  TKvNCButton* b = Button("B");
  // 300 comes down to 100, 1 goes up to the frame height plus 2, and 45 lies between the limits
  // and stays.
  struct Case { int width, drawn; } cases[] = {{300, 100}, {1, GetSystemMetrics(SM_CYFRAME) + 2}, {45, 45}};
  for (auto k : cases) {
    b->SetWidth(k.width);
    // The limits take effect when the frame is drawn, and the held value is written back, so
    // Width() and the rectangle are both read after this.
    Host->Image();
    EXPECT_EQ(b->Width(), k.drawn) << k.width;
    EXPECT_EQ(b->ButtonRect().Width(), k.drawn) << k.width;
  }
  // The glyph count is held to 1 or 2 with no drawing in between: 5 becomes 2 and 0 becomes 1.
  b->SetNumGlyphs(5);
  EXPECT_EQ(b->NumGlyphs(), 2);
  b->SetNumGlyphs(0);
  EXPECT_EQ(b->NumGlyphs(), 1);
}

TEST_F(NCButtonTest, ButtonsTakeConsecutiveCodesAndPressOnlyThemselves) {
  TKvNCButton* a = Button("A");
  TKvNCButton* b = Button("B");
  // Both buttons start at the same default place. The larger margin moves the second one clear,
  // and the redraw updates its rectangle.
  b->SetRightMargin(100);
  Host->Image();
  EXPECT_EQ(b->HitCode(), a->HitCode() + 1);
  EXPECT_GE(a->HitCode(), TKvNCButton::kFirstHitCode);
  EXPECT_EQ(HitAt(Middle(a->ButtonRect())), a->HitCode());
  EXPECT_EQ(HitAt(Middle(b->ButtonRect())), b->HitCode());
  // The later button is clicked first, so the log would show a press that went by order of
  // creation instead of by place.
  ClickAt(Middle(b->ButtonRect()));
  ClickAt(Middle(a->ButtonRect()));
  EXPECT_EQ(Events, (Log{"B.OnDown", "B.OnClick", "B.OnUp", "A.OnDown", "A.OnClick", "A.OnUp"}));
}

TEST_F(NCButtonTest, PressSinksTheButtonAndItsReleaseClicks) {
  TKvNCButton* b = Button("B");
  const TRect r = b->ButtonRect();
  // Keeps the pixels from before the press, indexed from the button's own corner: up(1, 1) is the
  // window pixel (r.Left + 1, r.Top + 1).
  const korvan::testing::PixelGrid up(Host->Image(), r);
  AdvanceTime(1000);
  Mouse(maPress, Middle(r));
  EXPECT_TRUE(b->DrawnDown());
  EXPECT_TRUE(b->Captured());
  // The form holds the mouse capture on the button's behalf, and the release has to give it up
  // again.
  EXPECT_EQ(GetCaptureControl(), Form());
  EXPECT_NE(ColorToRGB(Host->Image()->Canvas()->Pixels(r.Left + 1, r.Top + 1)), up(1, 1));
  Mouse(maRelease, Middle(r));
  EXPECT_FALSE(b->DrawnDown());
  EXPECT_EQ(GetCaptureControl(), nullptr);
  EXPECT_EQ(Events, (Log{"B.OnDown", "B.OnClick", "B.OnUp"}));
  const korvan::testing::PixelGrid after(Host->Image(), r);
  for (int y = 0; y < r.Height(); ++y)
    for (int x = 0; x < r.Width(); ++x) ASSERT_EQ(after(x, y), up(x, y)) << x << "," << y;
}

// The click is decided at the release. OnUp follows in both cases, but OnClick precedes it only
// when the mouse is back over the button by then.
TEST_F(NCButtonTest, LeavingTheButtonWhileHeldLiftsItAndNoClickFollows) {
  TKvNCButton* b = Button("B");
  const TPoint on = Middle(b->ButtonRect());
  AdvanceTime(1000);
  Mouse(maPress, on);
  Mouse(maMove, {on.x, 60});  // into the client area
  EXPECT_FALSE(b->DrawnDown());
  Mouse(maRelease, {on.x, 60});
  EXPECT_EQ(Events, (Log{"B.OnDown", "B.OnUp"}));
  // Back onto it before the release: down again, and the click counts.
  Events.clear();
  AdvanceTime(1000);
  Mouse(maPress, on);
  Mouse(maMove, {on.x, 60});
  Mouse(maMove, on);
  EXPECT_TRUE(b->DrawnDown());
  Mouse(maRelease, on);
  EXPECT_EQ(Events, (Log{"B.OnDown", "B.OnClick", "B.OnUp"}));
}

TEST_F(NCButtonTest, OtherPressesOnTheFrameRaiseNothing) {
  Button("B");
  ClickAt({60, 12});  // the caption away from the button
  ClickAt({150, 60});  // the client area
  EXPECT_TRUE(Events.empty());
}

TEST_F(NCButtonTest, NonClientMessagesAloneDriveIt) {
  TKvNCButton* b = Button("B");
  const WPARAM code = b->HitCode();
  // The message carries the hit code and a zero lParam, so the button has to go by the code and
  // not by a mouse position.
  Form()->Perform(WM_NCLBUTTONDOWN, code, 0);
  EXPECT_TRUE(b->DrawnDown());
  Form()->Perform(WM_NCLBUTTONUP, code, 0);
  // A press on another code lifts a button held down and lets go of the mouse.
  Form()->Perform(WM_NCLBUTTONDBLCLK, code, 0);
  // The double click before this counted as a press and logged the last OnDown. Pressing the
  // caption ends that hold with neither OnClick nor OnUp, and the later WM_LBUTTONUP adds nothing.
  Form()->Perform(WM_NCLBUTTONDOWN, HTCAPTION, 0);
  EXPECT_FALSE(b->DrawnDown());
  EXPECT_FALSE(b->Captured());
  Form()->Perform(WM_LBUTTONUP, 0, 0);
  EXPECT_EQ(Events, (Log{"B.OnDown", "B.OnClick", "B.OnUp", "B.OnDown"}));
}

TEST_F(NCButtonTest, DisabledOrHiddenButtonLeavesTheCaptionAlone) {
  TKvNCButton* b = Button("B");
  const TPoint on = Middle(b->ButtonRect());
  b->SetEnabled(false);
  // A button out of use gives its place back to the caption, so the hit test answers HTCAPTION
  // there.
  EXPECT_EQ(HitAt(on), HTCAPTION);
  ClickAt(on);
  b->SetEnabled(true);
  b->SetVisible(false);
  EXPECT_TRUE(PixelIs(Host->Image(), on.x, on.y, clActiveCaption));
  EXPECT_EQ(HitAt(on), HTCAPTION);
  ClickAt(on);
  EXPECT_TRUE(Events.empty());
  b->SetVisible(true);
  EXPECT_TRUE(PixelIs(Host->Image(), on.x, on.y - 4, clBtnFace));
}

TEST_F(NCButtonTest, ButtonsGoInEitherOrderAndTheOthersKeepWorking) {
  for (bool olderFirst : {true, false}) {
    SCOPED_TRACE(olderFirst);
    TKvNCButton* a = Button("A");
    TKvNCButton* b = Button("B");
    b->SetRightMargin(100);
    Host->Image();
    TKvNCButton* gone = olderFirst ? a : b;
    TKvNCButton* kept = olderFirst ? b : a;
    // Read before the delete, since the rectangle goes with the button.
    const TPoint spot = Middle(gone->ButtonRect());
    delete gone;
    EXPECT_TRUE(PixelIs(Host->Image(), spot.x, spot.y, clActiveCaption));
    Events.clear();
    ClickAt(Middle(kept->ButtonRect()));
    EXPECT_EQ(Events.size(), 3u);
    delete kept;
  }
}

TEST_F(NCButtonTest, AChangeRedrawsTheCaptionInItsTrueState) {
  TKvNCButton* b = Button("B");
  // The colour expected below is that of an active caption, so the form must be active for the
  // check to mean anything.
  ASSERT_TRUE(Form()->Active());
  b->SetCaption("On");
  EXPECT_TRUE(PixelIs(Host->Image(), 60, 12, clActiveCaption));
}

TEST_F(NCButtonTest, AFormClosedButKeptOutlivesItsButton) {
  TKvNCButton* b = Button("B");
  const TPoint on = Middle(b->ButtonRect());
  // The form object survives the close, so the button can be deleted in between. Hit testing,
  // messages with a button's code and drawing must then all work with no button left.
  Form()->Perform(WM_CLOSE, 0, 0);
  delete b;
  Form()->Show();
  EXPECT_EQ(HitAt(on), HTCAPTION);
  Form()->Perform(WM_NCLBUTTONDOWN, TKvNCButton::kFirstHitCode, 0);
  Form()->Perform(WM_NCLBUTTONUP, TKvNCButton::kFirstHitCode, 0);
  EXPECT_TRUE(PixelIs(Host->Image(), on.x, on.y, clActiveCaption));
}

TEST_F(NCButtonTest, GlyphHalvesAndCaptionFollowTheState) {
  TKvNCButton* b = Button("B");
  // The bitmap is two 8 by 8 halves: red on the left for the enabled state, blue on the right for
  // the disabled one.
  TBitmap glyph;
  glyph.SetSize(16, 8);
  glyph.Canvas()->Brush()->SetColor(clRed);
  glyph.Canvas()->FillRect(Rect(0, 0, 8, 8));
  glyph.Canvas()->Brush()->SetColor(clBlue);
  glyph.Canvas()->FillRect(Rect(8, 0, 16, 8));
  b->SetWidth(80);
  b->SetGlyph(&glyph);
  b->SetNumGlyphs(2);
  Host->Image();
  const TRect r = b->ButtonRect();
  // Counts the pixels of one colour inside the button. Each call takes the image anew and so sees
  // the latest state, but r is fixed, so the width must not change after it was read.
  auto count = [&](TColor c) {
    const korvan::testing::PixelGrid grid(Host->Image(), r);
    int n = 0;
    for (int y = 0; y < grid.Height(); ++y)
      for (int x = 0; x < grid.Width(); ++x) n += grid(x, y) == ColorToRGB(c);
    return n;
  };
  // The edges already contain both colours, so a caption is measured as a rise of more than 5 over
  // these counts.
  const int edge = count(clBlack), shade = count(clBtnShadow);  // the face without a caption
  b->SetCaption("Tool");
  const TPoint g{r.Left + 6, r.Top + 6};  // inside the glyph square at the left
  EXPECT_TRUE(PixelIs(Host->Image(), g.x, g.y, clRed));
  korvan::testing::DumpImage(Host->Image(), "enabled");
  EXPECT_GT(count(clBlack), edge + 5);  // the caption
  b->SetEnabled(false);
  EXPECT_TRUE(PixelIs(Host->Image(), g.x, g.y, clBlue));
  EXPECT_EQ(count(clBlack), edge);
  EXPECT_GT(count(clBtnShadow), shade + 5);  // the embossed caption
  korvan::testing::DumpImage(Host->Image(), "disabled");
  b->SetLayout(ncGlyphCenter);
  b->SetEnabled(true);
  EXPECT_TRUE(PixelIs(Host->Image(), Middle(r).x, Middle(r).y, clRed));
  EXPECT_EQ(count(clBlack), edge);  // no caption with a centred glyph
}

TEST_F(NCButtonTest, RoundTripsThroughAFormFile) {
  TKvNCButton* b = Button("B");
  b->SetCaption("Info");
  b->SetRightMargin(75);
  b->SetLayout(ncGlyphRight);
  b->SetAlignment(taCenter);
  b->SetWidth(50);
  b->SetEnabled(false);
  b->SetGroupIndex(3);
  b->SetAllowAllUp(false);
  b->Font()->SetColor(clNavy);
  FormHost target(300, 120, bsSizeable);
  auto* copy = RoundTrip(Form(), b, target.Form());
  ASSERT_NE(copy, nullptr);
  ExpectSameLeafProperties(b, copy, TKvNCButton::StaticProps());
  EXPECT_EQ(copy->Font()->Color(), clNavy);
  EXPECT_EQ(copy->Form(), target.Form());
  // The hit code is not carried over by the form file; the two buttons differ in it although they
  // sit on different forms.
  EXPECT_NE(copy->HitCode(), b->HitCode());
}

TEST_F(NCButtonTest, OwnerMustBeAForm) {
  TComponent owner(nullptr);
  EXPECT_THROW(TKvNCButton{&owner}, EInvalidOperation);
}

}  // namespace
}  // namespace korvan::test
