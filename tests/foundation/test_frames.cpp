// The frame base controls: frame geometry for a table of bevel, border and open-side settings,
// the pressed look, the button event orders, the writers and the published properties.

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/korvan_digits.h"
#include "foundation/korvan_frames.h"
#include "tests/foundation/foundation_fixture.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {
namespace {

using korvan::testing::FormHost;

// Must differ from the highlight, shadow, face and black that ColorOf returns, or a probe could
// not tell background from a frame layer.
constexpr TColor kBgnd = 0x0000FF;

// Heirs as the components write them: base Paint, content, SetState, OnRepaint.
template <class Base>
class THeir : public Base {
 public:
  using Base::Base;
  using Base::FBtnLook;
  using Base::FInnerRect;
  using Base::Inverse;
  using Base::SetState;
  // Copy of FInnerRect taken between the base paint and SetState. It has to be taken there because
  // the pressed look moves the rectangle again, as CheckInverseRectangles shows.
  TRect PaintedInner;
  // Counts requests to repaint, not paints, so the writers can be tested on a control without a
  // parent or form.
  int Invalidates = 0;
  // Null until Listen is called. The vector belongs to the test and must live as long as events
  // can arrive.
  std::vector<std::string>* Log = nullptr;

  void Invalidate() override {
    ++Invalidates;
    Base::Invalidate();
  }
  // The order matters: the base draws the frame, SetState then puts the pressed look back for a
  // control that is down, and OnRepaint comes last so that its drawing lies on top.
  void Paint() override {
    Base::Paint();
    PaintedInner = FInnerRect;
    SetState(this->Down());
    if (this->OnRepaint) this->OnRepaint(this);
  }
  // Attaches the handlers to a log so that a test can compare the whole order of events at once.
  // The handlers capture this and write through Log, so a second call would redirect them to the
  // new vector.
  void Listen(std::vector<std::string>& log) {
    Log = &log;
    this->OnDown = [this](TObject* s) { Note("down", s); };
    this->OnUp = [this](TObject* s) { Note("up", s); };
    this->onClick = [this](TObject* s) { Note("click", s); };
    // No expected order in the button tests contains this entry or the mouseup one, so a control
    // that also raised OnMouseDown or OnMouseUp would fail the comparison of the logs.
    this->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { Log->push_back("mousedown"); };
    this->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Log->push_back("mouseup"); };
  }

 private:
  // Checks that the event names the control itself as its sender before logging it.
  void Note(const char* what, TObject* sender) {
    EXPECT_EQ(sender, this);
    Log->push_back(what);
  }
};

class TRahmenHeir : public THeir<TRahmen> {
 public:
  using THeir::THeir;
  // This base paints its frame straight onto its own canvas, so the probes read there.
  TCanvas* FramePicture() { return Canvas(); }
};

class TKorvanHeir : public THeir<TKorvanBase> {
 public:
  using THeir::THeir;
  using TKorvanBase::FBackBmp;
  using TKorvanBase::FWorkBmp;
  // This base paints its frame into the background bitmap and leaves the screen alone, so the
  // probes must read the bitmap instead of Canvas().
  TCanvas* FramePicture() { return FBackBmp->Canvas(); }
};

// One letter per pixel: H highlight, S shadow, F face, B background, K outline.
TColor ColorOf(char c) {
  // System colours are resolved first because a pixel reads back as a plain RGB value. K stands
  // for the default ColBtnBord, so a case that changed that colour could not use it. B has no case
  // of its own and falls to the default, as would a mistyped letter.
  switch (c) {
    case 'H': return ColorToRGB(clBtnHighlight);
    case 'S': return ColorToRGB(clBtnShadow);
    case 'F': return ColorToRGB(clBtnFace);
    case 'K': return clBlack;
    default: return kBgnd;
  }
}

// One setting of the frame and its expected result for a control of the default 200 by 100 pixels.
struct TFrameCase {
  const char* Name;
  std::function<void(TFrameBase&)> Setup;
  // What is left for the content after painting. Right and bottom are exclusive: {4, 4, 196, 96}
  // leaves four pixels of frame on each side.
  TRect Inner;
  // From each edge inwards along the middle row or column.
  const char* Left;
  // Read from x = 199 leftwards, so the outermost layer is again the first letter.
  const char* Right;
  const char* Top;
  const char* Bottom;
};

template <class Heir>
void CheckFrames(const std::vector<TFrameCase>& cases) {
  // Each case gets a fresh form and control, so no setting carries over into the next one.
  for (const TFrameCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FormHost host(300, 200);
    auto* ctl = new Heir(host.Form());
    ctl->SetParent(host.Form());
    ctl->SetColBgnd(kBgnd);
    c.Setup(*ctl);
    ctl->Repaint();
    EXPECT_EQ(ctl->PaintedInner, c.Inner);
    TCanvas* pic = ctl->FramePicture();
    // Steps from the start point by (dx, dy), one pixel for each letter, and stops at the end of
    // the string. A shorter string therefore checks fewer pixels: "BB" looks only at the first
    // two.
    auto probe = [&](const char* expected, int x0, int y0, int dx, int dy, const char* side) {
      for (int i = 0; expected[i]; ++i) {
        int x = x0 + i * dx, y = y0 + i * dy;
        EXPECT_EQ(pic->Pixels(x, y), ColorOf(expected[i]))
            << side << " pixel " << i << " at (" << x << "," << y << ")";
      }
    };
    // Row 50 and column 100 are the middle of the control, well away from the corners where the
    // bevels of two sides meet.
    probe(c.Left, 0, 50, 1, 0, "left");
    probe(c.Right, 199, 50, -1, 0, "right");
    probe(c.Top, 100, 0, 0, 1, "top");
    probe(c.Bottom, 100, 99, 0, -1, "bottom");
  }
}

// The layers from outside inwards are outline 1, outer bevel 2, border 2 and inner bevel 2 by
// default. So the default frame is 2 + 2 = 4 wide, a framed one 5, and one with an inner bevel 6.
// tsPush brings the outline without Framed, and bvSpace on the outer bevel looks the same as
// bvLowered.
std::vector<TFrameCase> FrameCases() {
  return {
      {"default", [](TFrameBase&) {}, {4, 4, 196, 96}, "HHFFBB", "SSFFBB", "HHFFBB", "SSFFBB"},
      {"framed", [](TFrameBase& f) { f.SetFramed(true); }, {5, 5, 195, 95}, "KHHFFB", "KSSFFB",
       "KHHFFB", "KSSFFB"},
      {"push button", [](TFrameBase& f) { f.SetButtonStyle(tsPush); }, {5, 5, 195, 95}, "KHHFFB",
       "KSSFFB", "KHHFFB", "KSSFFB"},
      {"inner bevel raised", [](TFrameBase& f) { f.SetBevelIn(bvRaised); }, {6, 6, 194, 94},
       "HHFFHHB", "SSFFSSB", "HHFFHHB", "SSFFSSB"},
      {"outer lowered", [](TFrameBase& f) { f.SetBevelOut(bvLowered); }, {4, 4, 196, 96},
       "SSFFBB", "HHFFBB", "SSFFBB", "HHFFBB"},
      {"outer space", [](TFrameBase& f) { f.SetBevelOut(bvSpace); }, {4, 4, 196, 96}, "SSFFBB",
       "HHFFBB", "SSFFBB", "HHFFBB"},
      {"inner only",
       [](TFrameBase& f) {
         // Without the outer bevel the border's face starts at pixel 0, and the inner bevel
         // follows at pixel 2, so the frame is again 4 wide.
         f.SetBevelOut(bvNone);
         f.SetBevelIn(bvLowered);
       },
       {4, 4, 196, 96}, "FFSSBB", "FFHHBB", "FFSSBB", "FFHHBB"},
      {"no widths",
       [](TFrameBase& f) {
         // A bevel that is switched on but has no width draws nothing and takes no room, so the
         // content keeps the full 200 by 100.
         f.SetBevWidth(0);
         f.SetBordWidth(0);
         f.SetBevelIn(bvRaised);
       },
       {0, 0, 200, 100}, "BB", "BB", "BB", "BB"},
      {"wide", [](TFrameBase& f) {
         // Both widths are at the upper limit of their writers. Three layers of 5 make 15, which
         // leaves 200 - 15 = 185 on the right and 100 - 15 = 85 at the bottom.
         f.SetBevWidth(5);
         f.SetBordWidth(5);
         f.SetBevelIn(bvLowered);
       },
       {15, 15, 185, 85}, "HHHHHFFFFFSSSSSB", "SSSSSFFFFFHHHHHB", "HHHHHFFFFFSSSSSB",
       "SSSSSFFFFFHHHHHB"},
      {"left open", [](TFrameBase& f) { f.SetBordLeft(false); }, {0, 4, 196, 96}, "BBBB",
       "SSFFBB", "HHFFBB", "SSFFBB"},
      {"top open, framed",
       [](TFrameBase& f) {
         // Only the outline takes room on the open side, so the inner top is 1 while the closed
         // sides stand at 1 + 2 + 2 = 5.
         f.SetBordTop(false);
         f.SetFramed(true);
       },
       // The open side's layers fall on the outline's row: the border's face is drawn last.
       {5, 1, 195, 95}, "KHHFFB", "KSSFFB", "FBBB", "KSSFFB"},
      {"all open",
       [](TFrameBase& f) {
         // With no closed side neither the outer nor the raised inner bevel may show or take room.
         f.SetBordLeft(false);
         f.SetBordRight(false);
         f.SetBordTop(false);
         f.SetBordBottom(false);
         f.SetBevelIn(bvRaised);
       },
       {0, 0, 200, 100}, "BB", "BB", "BB", "BB"},
  };
}

class FrameTest : public FoundationTest {};

TEST_F(FrameTest, RahmenPaintsTheFrameOnItsCanvas) { CheckFrames<TRahmenHeir>(FrameCases()); }

TEST_F(FrameTest, KorvanBasePaintsTheFrameIntoItsBackground) {
  CheckFrames<TKorvanHeir>(FrameCases());
  FormHost host(300, 200);
  auto* ctl = new TKorvanHeir(host.Form());
  ctl->SetParent(host.Form());
  ctl->SetColBgnd(kBgnd);
  // Moves the size away from the default 200 by 100 before the first paint, so both bitmaps must
  // follow the control's real bounds.
  ctl->SetBounds(0, 0, 120, 70);
  ctl->Repaint();
  EXPECT_EQ(ctl->FBackBmp->Width(), 120);
  EXPECT_EQ(ctl->FBackBmp->Height(), 70);
  EXPECT_EQ(ctl->FWorkBmp->Width(), 120);
  EXPECT_EQ(ctl->FWorkBmp->Height(), 70);
  EXPECT_NE(ctl->Canvas()->Pixels(60, 35), kBgnd);  // the screen waits for the heir's copy
}

TEST_F(FrameTest, OpenSideLetsNeighbourBevelsRunToTheEdge) {
  FormHost host(300, 200);
  auto* ctl = new TRahmenHeir(host.Form());
  ctl->SetParent(host.Form());
  ctl->SetColBgnd(kBgnd);
  ctl->SetBordLeft(false);
  ctl->Repaint();
  // The left column shows the top bevel's two highlight rows and then the border's face, instead
  // of a left bevel. At the bottom it ends in the lower bevel's shadow in row 99.
  EXPECT_EQ(ctl->Canvas()->Pixels(0, 0), ColorOf('H'));
  EXPECT_EQ(ctl->Canvas()->Pixels(0, 1), ColorOf('H'));
  EXPECT_EQ(ctl->Canvas()->Pixels(0, 2), ColorOf('F'));
  EXPECT_EQ(ctl->Canvas()->Pixels(0, 99), ColorOf('S'));
}

TEST_F(FrameTest, CreatedWithTheDefaults) {
  // Without an owner nothing else deletes the control, so it can live on the stack. It has no
  // parent either, so only stored values are checked here.
  TRahmenHeir r(nullptr);
  EXPECT_EQ(r.Width(), 200);
  EXPECT_EQ(r.Height(), 100);
  EXPECT_EQ(r.Font()->Name(), "Arial");
  EXPECT_EQ(r.BevelOut(), bvRaised);
  EXPECT_EQ(r.BevelIn(), bvNone);
  EXPECT_EQ(r.BevWidth(), 2);
  EXPECT_EQ(r.BordWidth(), 2);
  EXPECT_TRUE(r.BordLeft() && r.BordRight() && r.BordTop() && r.BordBottom());
  EXPECT_EQ(r.ColBgnd(), clBtnFace);
  EXPECT_EQ(r.ColBack(), clBtnFace);
  EXPECT_EQ(r.ColBtnBord(), clBlack);
  EXPECT_TRUE(r.FontAutom());
  EXPECT_FALSE(r.Framed());
  EXPECT_TRUE(r.FBtnLook);
  EXPECT_EQ(r.ButtonStyle(), tsNone);
  EXPECT_FALSE(r.Down());
}

TEST_F(FrameTest, WritersClampStoreOnChangeAndRepaint) {
  TRahmenHeir r(nullptr);
  // Invalidates is the running total since the counter was reset, not the number for this step.
  struct Step {
    int Value, Stored, Invalidates;
  };
  // The counter is reset for each property, so both widths run through the same table starting
  // from their default of 2.
  for (bool bevel : {true, false}) {
    SCOPED_TRACE(bevel);
    r.Invalidates = 0;
    auto write = [&](int v) { bevel ? r.SetBevWidth(v) : r.SetBordWidth(v); };
    auto read = [&] { return bevel ? r.BevWidth() : r.BordWidth(); };
    // The new value is compared with the stored one before it is clamped. 7 is stored as 5, and 9
    // then still counts as a change and repaints although 5 stays. Writing 5 itself does nothing.
    // In the same way -3 becomes 0 with a repaint, and 0 after it is ignored.
    const Step steps[] = {{7, 5, 1}, {9, 5, 2}, {5, 5, 2}, {-3, 0, 3}, {0, 0, 3}, {3, 3, 4}};
    for (const Step& s : steps) {
      write(s.Value);
      EXPECT_EQ(read(), s.Stored) << s.Value;
      EXPECT_EQ(r.Invalidates, s.Invalidates) << s.Value;
    }
  }
  r.Invalidates = 0;
  // Switching the automatic font off asks for no repaint, switching it on does.
  r.SetFontAutom(false);
  EXPECT_EQ(r.Invalidates, 0);
  r.SetFontAutom(true);
  EXPECT_EQ(r.Invalidates, 1);
  // These three write the values the control already has, so the count must stay at 1.
  r.SetColBgnd(clBtnFace);
  r.SetBevelOut(bvRaised);
  r.SetBordTop(true);
  EXPECT_EQ(r.Invalidates, 1);
  // Four real changes with one repaint each take the count from 1 to 5.
  r.SetColBack(clRed);
  r.SetColBtnBord(clRed);
  r.SetFramed(true);
  r.SetButtonStyle(tsPush);
  EXPECT_EQ(r.Invalidates, 5);
}

// ---- Buttons ----------------------------------------------------------------------------------

struct TButtonCase {
  TTastStyle Style;
  // The log of two presses and releases, one after the other.
  std::vector<std::string> Events;
  // Down as read after the release of each pair, so a plain push button is already up again.
  std::vector<bool> DownAfterPair;
};

template <class Heir>
void CheckButtonOrders() {
  // A push button goes down and up in every pair, with the click last. A push-pull button changes
  // sides once per pair: down and click in the first, up and click in the second. The plain style
  // raises only clicks and never stays down.
  const TButtonCase cases[] = {
      {tsPush, {"down", "up", "click", "down", "up", "click"}, {false, false}},
      {tsPushPull, {"down", "click", "up", "click"}, {true, false}},
      {tsNone, {"click", "click"}, {false, false}},
  };
  for (const TButtonCase& c : cases) {
    // All three mouse buttons must give the same order; the controls do not single out the left
    // one.
    for (TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
      SCOPED_TRACE(::testing::Message() << "style " << c.Style << " button " << button);
      FormHost host(300, 200);
      auto* ctl = new Heir(host.Form());
      ctl->SetParent(host.Form());
      ctl->SetButtonStyle(c.Style);
      std::vector<std::string> log;
      ctl->Listen(log);
      // Runs with the handlers already attached, so an event raised here, before any press, would
      // also land in the log and fail the test.
      host.Process();
      std::vector<bool> downs;
      for (int pair = 0; pair < 2; ++pair) {
        host.Press(ctl, 10 + pair * 150, 10, button);  // the position plays no part
        host.Release(ctl, 10 + pair * 150, 10, button);
        downs.push_back(ctl->Down());
      }
      EXPECT_EQ(log, c.Events);
      EXPECT_EQ(downs, c.DownAfterPair);
    }
  }
}

class ButtonTest : public FoundationTest {};

TEST_F(ButtonTest, RahmenEventOrders) { CheckButtonOrders<TRahmenHeir>(); }
TEST_F(ButtonTest, KorvanBaseEventOrders) { CheckButtonOrders<TKorvanHeir>(); }

TEST_F(ButtonTest, DoubleClickTogglesTwice) {
  FormHost host(300, 200);
  auto* ctl = new TRahmenHeir(host.Form());
  ctl->SetParent(host.Form());
  ctl->SetButtonStyle(tsPushPull);
  std::vector<std::string> log;
  ctl->Listen(log);
  // The second press of a double click must count as a full press. If it were swallowed, the
  // button would stay down and the log would end after the first click.
  host.DoubleClick(ctl, 20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "click", "up", "click"}));
  EXPECT_FALSE(ctl->Down());
}

TEST_F(ButtonTest, PressedLookSwapsTheOuterBevel) {
  FormHost host(300, 200);
  auto* ctl = new TRahmenHeir(host.Form());
  ctl->SetParent(host.Form());
  ctl->SetButtonStyle(tsPush);
  ctl->Repaint();
  TCanvas* c = ctl->Canvas();
  host.Press(ctl, 50, 50);
  EXPECT_TRUE(ctl->Down());
  // Pixel 0 belongs to the outline of the push style, so the outer bevel is probed at 1 and, on
  // the right, at 198.
  EXPECT_EQ(c->Pixels(1, 50), ColorOf('S'));
  EXPECT_EQ(c->Pixels(198, 50), ColorOf('H'));
  EXPECT_EQ(c->Pixels(0, 50), clBlack);  // the outline is not redrawn, only kept
  host.Release(ctl, 50, 50);
  EXPECT_EQ(c->Pixels(1, 50), ColorOf('H'));
  EXPECT_EQ(c->Pixels(198, 50), ColorOf('S'));

  // Without the button look (the LED check) the bevel keeps its look and has no outline.
  ctl->FBtnLook = false;
  // FBtnLook is a plain field and its change asks for no repaint, so the old outline would stay on
  // the canvas without this call.
  ctl->Repaint();
  host.Press(ctl, 50, 50);
  EXPECT_TRUE(ctl->Down());
  EXPECT_EQ(c->Pixels(0, 50), ColorOf('H'));
  EXPECT_EQ(c->Pixels(199, 50), ColorOf('S'));
  host.Release(ctl, 50, 50);
}

TEST_F(ButtonTest, PushPullStaysPressedThroughARepaint) {
  FormHost host(300, 200);
  auto* ctl = new TKorvanHeir(host.Form());
  ctl->SetParent(host.Form());
  ctl->SetButtonStyle(tsPushPull);
  host.Click(ctl, 5, 5);
  // The heir's Paint hands Down() back to SetState after the frame is drawn. That is what restores
  // the pressed look of a push-pull button.
  ctl->Repaint();
  EXPECT_TRUE(ctl->Down());
  EXPECT_EQ(ctl->FBackBmp->Canvas()->Pixels(1, 50), ColorOf('S'));  // pressed look again
  EXPECT_NE(ctl->Canvas()->Pixels(1, 50), ColorOf('S'));  // the screen waits for the heir's copy
}

TEST_F(ButtonTest, SetStateActsForPushPullAndWhileLoading) {
  FormHost host(300, 200);
  auto* ctl = new TRahmenHeir(host.Form());
  ctl->SetParent(host.Form());
  ctl->SetButtonStyle(tsPush);
  ctl->Repaint();
  TCanvas* c = ctl->Canvas();
  // For a push button outside loading, SetState is ignored: neither Down nor the bevel changes.
  ctl->SetState(true);
  EXPECT_FALSE(ctl->Down());
  EXPECT_EQ(c->Pixels(1, 50), ColorOf('H'));

  // While the control is loading, the same call takes effect whatever the style, so Down and the
  // picture both change.
  ctl->SetLoadingState(true, true);
  ctl->SetState(true);
  EXPECT_TRUE(ctl->Down());
  EXPECT_EQ(c->Pixels(1, 50), ColorOf('S'));
  ctl->SetLoadingState(false, false);

  // A style change keeps Down; a plain release then brings it up quietly before the click.
  ctl->SetButtonStyle(tsNone);
  EXPECT_TRUE(ctl->Down());
  std::vector<std::string> log;
  // Attached only now, so the log holds nothing but this click. The missing "up" shows that
  // leaving the down state raised no event.
  ctl->Listen(log);
  host.Click(ctl, 5, 5);
  EXPECT_FALSE(ctl->Down());
  EXPECT_EQ(log, std::vector<std::string>{"click"});
}

// Also before the first paint, when the background bitmap is still empty.
template <class Heir>
void CheckInverseRectangles() {
  Heir r(nullptr);
  r.SetButtonStyle(tsPush);
  // The rectangle stops inside the one-pixel outline of the push style, at the outer edge of the
  // bevel.
  r.Inverse(true);
  EXPECT_EQ(r.FInnerRect, (TRect{1, 1, 199, 99}));
  r.SetBordLeft(false);
  r.Inverse(false);
  // The open left side ends outside the control, at the outline's 1 less the bevel width of 2. The
  // other three edges stay where they were.
  EXPECT_EQ(r.FInnerRect, (TRect{-1, 1, 199, 99}));

  Heir inner(nullptr);
  inner.SetBevelOut(bvNone);
  inner.SetBevelIn(bvLowered);
  inner.Inverse(true);
  // With no outer bevel the inner one is swapped instead. The rectangle ends past the border's 2
  // and the bevel's 2, just as after painting.
  EXPECT_EQ(inner.FInnerRect, (TRect{4, 4, 196, 96}));

  Heir none(nullptr);
  none.SetBevelOut(bvNone);
  none.SetFramed(true);
  // With no bevel at all there is nothing to swap and only the outline is stepped over, but Down
  // must still be set.
  none.Inverse(true);
  EXPECT_EQ(none.FInnerRect, (TRect{1, 1, 199, 99}));
  EXPECT_TRUE(none.Down());
}

TEST_F(ButtonTest, InverseLeavesTheRectangleWhereItStopped) {
  CheckInverseRectangles<TRahmenHeir>();
  CheckInverseRectangles<TKorvanHeir>();
}

TEST_F(ButtonTest, DisabledControlGetsNoInput) {
  FormHost host(300, 200);
  auto* ctl = new TRahmenHeir(host.Form());
  ctl->SetParent(host.Form());
  ctl->SetButtonStyle(tsPush);
  std::vector<std::string> log;
  ctl->Listen(log);
  ctl->SetEnabled(false);
  host.Click(ctl, 5, 5);
  EXPECT_TRUE(log.empty());
}

// ---- Published properties ---------------------------------------------------------------------

TEST_F(FrameTest, BasesPublishTheFramePropertiesInOrder) {
  // The vectors are compared whole, so both the set of names and their order are fixed, and both
  // bases must agree.
  const std::vector<std::string> expected = {
      "PopUpMenu", "Enabled",  "Visible",   "ParentShowHint", "ShowHint",  "DragMode",
      "DragCursor", "OnDragOver", "OnDragDrop", "OnEndDrag",  "OnRepaint", "BevelIn",
      "BevelOut",  "BevWidth", "BordWidth", "BordRight",      "BordLeft",  "BordTop",
      "BordBottom", "ColBgnd"};
  // The inherited properties come first in the table, so the frame's own ones start at this index.
  const int inherited = TCustomControl::StaticProps().Count();
  for (const TPropList* props : {&TRahmen::StaticProps(), &TKorvanBase::StaticProps()}) {
    std::vector<std::string> names;
    for (int i = inherited; i < props->Count(); ++i) names.push_back((*props)[i].Name);
    EXPECT_EQ(names, expected);
    // Find's result is used without a test, so a name passed here must be in the expected list.
    auto def = [&](const char* n) { return props->Find(n)->Default; };
    EXPECT_EQ(*def("Enabled"), TPropValue::Ident("True"));
    EXPECT_EQ(*def("ParentShowHint"), TPropValue::Ident("True"));
    EXPECT_EQ(*def("DragMode"), TPropValue::Ident("dmManual"));
    EXPECT_EQ(*def("DragCursor"), TPropValue::Integer(-12));
    // These have no declared default, although a new control does start with a value such as a
    // BevWidth of 2.
    for (const char* n : {"ShowHint", "BevelIn", "BevelOut", "BevWidth", "BordWidth", "BordLeft", "ColBgnd"})
      EXPECT_FALSE(def(n)) << n;
  }
  // Form-file values go through the writers: a width of 9 is held at 5.
  TRahmen r(nullptr);
  TPropContext ctx;
  const TPropInfo* bev = TRahmen::StaticProps().Find("BevWidth");
  bev->Set(&r, TPropValue::Integer(9), *bev, ctx);
  EXPECT_EQ(r.BevWidth(), 5);
  const TPropInfo* cut = TRahmen::StaticProps().Find("BevelIn");
  cut->Set(&r, TPropValue::Ident("bvSpace"), *cut, ctx);
  EXPECT_EQ(r.BevelIn(), bvSpace);
}

// ---- A picture for a person to look at --------------------------------------------------------

TEST_F(FrameTest, GalleryArtefact) {
  FormHost host(430, 330);
  const std::vector<TFrameCase> cases = FrameCases();
  int i = 0;
  for (const char* name : {"default", "framed", "inner bevel raised", "inner only", "wide", "left open"}) {
    // Name is a C string, so it is compared with a std::string to match the text and not the
    // address. Each name in the loop must exist in FrameCases, because the result is used
    // directly.
    auto it = std::find_if(cases.begin(), cases.end(), [&](const TFrameCase& c) { return c.Name == std::string(name); });
    auto* ctl = new TRahmenHeir(host.Form());
    ctl->SetParent(host.Form());
    // Three columns 140 apart and rows 80 apart: the fifth control, i = 4, stands at (150, 90).
    ctl->SetBounds(10 + (i % 3) * 140, 10 + (i / 3) * 80, 130, 70);
    ctl->SetColBgnd(kBgnd);
    it->Setup(*ctl);
    ++i;
  }
  // The frames are painted before the digits are drawn straight into the image. The second row of
  // frames ends at y = 160, so the digits from 180 down do not touch it.
  host.Process();
  TBitmap* image = host.Image();
  TDigDisplay seven;
  seven.Init({10, 180, 250, 240}, 8, clBlack);
  seven.PaintStr("-12.5:°C", image->Canvas(), clLime);
  TDigDisplay italic;
  italic.Italic = true;
  italic.Init({260, 180, 420, 240}, 5, clBlack);
  italic.PaintStr("8.8.8.8.8.", image->Canvas(), clRed);
  TDigDisplay14 fourteen;
  fourteen.Init({10, 250, 420, 320}, 8, clBlack);
  fourteen.PaintStr("KORVAN%7", image->Canvas(), clAqua);
  // The centre of the first control, 10 + 65 and 10 + 35, must show its background.
  EXPECT_EQ(image->Canvas()->Pixels(75, 45), kBgnd);
  std::string path = korvan::testing::DumpImage(image);
  // A path is demanded only when artefacts were asked for; otherwise the result of the dump is
  // ignored.
  if (std::getenv("KORVAN_ARTIFACTS")) {
    EXPECT_FALSE(path.empty());
  }
}

}  // namespace
}  // namespace korvan::test
