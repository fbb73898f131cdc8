// The slide potentiometer and the slider: layout, scales, value rows, the decade range, the
// size rule, selector mode, mouse and drag, wheel and keys, and form files.
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::PixelIs;

// Each builder makes a host, places one control and lets its events append a word to Log. Tests
// compare Log as a whole, so number and order both count, and they clear it before the sequence
// they want to judge.
class SlideTest : public OperatingTest {
 protected:
  TPotiSlide* Poti() {
    MakeHost(420, 320);
    auto* p = Place<TPotiSlide>("Slide1", 0, 0, 60, 300);
    p->onChanging = [this](TObject*) { Log.push_back("changing"); };
    p->onChanged = [this](TObject*) { Log.push_back("changed"); };
    p->onPreset = [this](TObject*) { Log.push_back("preset"); };
    return p;
  }
  TSlider* Slider(int W = 150, int H = 20) {
    MakeHost();
    auto* s = Place<TSlider>("Slider1", 0, 0, W, H);
    s->OnChanging = [this](TObject*) { Log.push_back("changing"); };
    s->OnChanged = [this](TObject*) { Log.push_back("changed"); };
    return s;
  }
  std::vector<std::string> Log;
};

// ---- TPotiSlide -------------------------------------------------------------------------------

// The default 60 x 300 slide: travel x 23, rows 15..285, cap 20 x 10 on x 13..33.
TEST_F(SlideTest, PotiSlideLayoutAndRows) {
  TPotiSlide* p = Poti();
  EXPECT_EQ(p->Cursor(), crSizeNS);
  const TSlideLayout& l = p->Layout();
  EXPECT_EQ(l.TrackLeft, 23);
  EXPECT_EQ(l.TrackTop, 15);
  EXPECT_EQ(l.TrackLen, 270);
  EXPECT_EQ(l.h, 8);
  EXPECT_EQ(p->CapRect(), Rect(13, 280, 33, 290));
  // The minimum lies at the bottom: row = 285 - value / 10 * 270. Value 5 gives 285 - 135 = 150,
  // and 2.5 gives 217.5, which is cut to 217.
  struct Case { double value; int row; } rows[] = {{0, 285}, {5, 150}, {10, 15}, {2.5, 217}};
  for (auto c : rows) EXPECT_EQ(p->RowOf(c.value), c.row) << c.value;
  EXPECT_TRUE(PixelIs(*Host, p, 22, 100, clBlack)) << "slot";
  // Major ticks at 285, 231, ..., minor ones half a division above; left of the slot 13 -> 5.
  for (int y : {285, 231, 177, 123, 69, 15}) EXPECT_TRUE(PixelIs(*Host, p, 8, y, clBlack)) << y;
  for (int y : {258, 204, 42}) {
    EXPECT_TRUE(PixelIs(*Host, p, 12, y, clBlack)) << "minor " << y;
    EXPECT_TRUE(PixelIs(*Host, p, 7, y, clBtnFace)) << "minor is short " << y;
  }
  p->SetValue(5);
  EXPECT_EQ(p->CapRect(), Rect(13, 145, 33, 155));
  EXPECT_TRUE(PixelIs(*Host, p, 22, 283, clBlack)) << "the slot shows where the cap was";
}

TEST_F(SlideTest, PotiSlidePressAndDrag) {
  TPotiSlide* p = Poti();
  struct Case { int y; double value; } cases[] = {{150, 5}, {5, 10}, {295, 0}, {285, 0}, {15, 10}};
  for (auto c : cases) {
    // The start value differs from the expected one in each case, so the press has a change to
    // report. Log is cleared after this write and then holds the click's events alone.
    p->SetValue(c.value == 5 ? 1 : 5);
    Log.clear();
    Click(p, 30, c.y);
    EXPECT_DOUBLE_EQ(p->Value(), c.value) << c.y;
    EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changed"})) << c.y;
  }
  AdvanceTime(1000);
  Log.clear();
  // The value stands at 10 from the last case. Row 150 gives 5, row 123 gives (285 - 123) / 27 =
  // 6, and row -40 is held to 10: three changes. The repeated move to 123 raises nothing, and
  // "changed" comes once, at the release.
  Host->Press(p, 30, 150);
  Host->Move(p, 30, 123);
  Host->Move(p, 30, 123);
  Host->Move(p, 30, -40);
  Host->Release(p, 30, -40);
  EXPECT_DOUBLE_EQ(p->Value(), 10);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changing", "changing", "changed"}));
  // With a drag delay the cap creeps, a fifteenth of the range per tick.
  p->SetDragDelay(1);
  AdvanceTime(1000);
  Log.clear();
  // Row 285 asks for 0, but the cap starts from 10 and goes 10 / 15 per tick. After two ticks it
  // is at about 8.667, and the release leaves it there instead of jumping to the pointer.
  Host->Press(p, 30, 285);
  Ticks(2);
  Host->Release(p, 30, 285);
  EXPECT_NEAR(p->Value(), 10 - 20.0 / 15, 1e-9);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changing", "changed"}));
}

TEST_F(SlideTest, PotiSlideRangeWriters) {
  TPotiSlide* p = Poti();
  p->SetValue(8);
  p->SetValueEnd(5);
  EXPECT_EQ(p->ValueEnd(), 5);
  EXPECT_EQ(p->Value(), 8) << "the writers leave the value to the next drawing";
  Host->Process();
  EXPECT_EQ(p->Value(), 5);
  // Start and end are held to -9000..9000. A start that reaches the end is put one below it: with
  // the end at 9000, writing 9000 stores 8999.
  p->SetValueStart(-20000);
  EXPECT_EQ(p->ValueStart(), -9000);
  p->SetValueEnd(20000);
  EXPECT_EQ(p->ValueEnd(), 9000);
  p->SetValueStart(9000);
  EXPECT_EQ(p->ValueStart(), 8999);
  p->SetScalaPart(30);
  EXPECT_EQ(p->ScalaPart(), 20);
  p->SetDragDelay(99);
  EXPECT_EQ(p->DragDelay(), 20);
}

// A span too small for hundredths of a value still maps the value to a row.
TEST_F(SlideTest, PotiSlideTinySpanPaintsAndOperates) {
  TPotiSlide* p = Poti();
  // The span is 0.001, up to the end at 10. Row 150 is half way along the travel, so the click
  // gives 9.999 + 0.0005 = 9.9995, and the cap's centre must come back to the clicked row.
  p->SetValueStart(9.999);
  EXPECT_EQ(p->ValueStart(), 9.999);
  Host->Process();
  Click(p, 30, 150);
  EXPECT_NEAR(p->Value(), 9.9995, 1e-9);
  EXPECT_EQ(p->CapRect().Top + p->Layout().CapHalf, 150);
}

TEST_F(SlideTest, PotiSlideDecadeRange) {
  TPotiSlide* p = Poti();
  p->SetNonLinear(true);
  EXPECT_DOUBLE_EQ(p->ValueStart(), 0.001);
  EXPECT_DOUBLE_EQ(p->ValueEnd(), 10);
  EXPECT_DOUBLE_EQ(p->Value(), 0.001);
  Host->Process();
  EXPECT_EQ(p->RowOf(10), 15);
  EXPECT_EQ(p->RowOf(0.001), 285);
  // From 0.001 to 10 there are four decades over 270 rows, 67.5 rows each. 0.1 is two decades up:
  // 285 - 135 = 150.
  EXPECT_NEAR(p->RowOf(0.1), 150, 1);
  // Ends are stored as powers of ten: 50 goes down to 10 and 5000 to 1000. 0.005 ends at 0.01, the
  // first decade above the start.
  struct Case { double end; double stored; } ends[] = {{50, 10}, {5000, 1000}, {0.005, 0.01}};
  for (auto c : ends) {
    p->SetValueEnd(c.end);
    EXPECT_DOUBLE_EQ(p->ValueEnd(), c.stored) << c.end;
  }
  // An end that snaps onto the start takes the decade above it instead.
  p->SetValueEnd(100);
  p->SetValueStart(1);
  p->SetValueEnd(5);
  EXPECT_DOUBLE_EQ(p->ValueEnd(), 10);
  Host->Process();
  Click(p, 30, 15);
  EXPECT_NEAR(p->Value(), 10, 1e-4);
  p->SetNonLinear(false);
  EXPECT_DOUBLE_EQ(p->ValueStart(), 1);
}

TEST_F(SlideTest, PotiSlidePresetAndCaption) {
  TPotiSlide* p = Poti();
  p->SetPresEnable(true);
  p->SetCaptEnable(true);
  p->SetColCaption(clRed);
  Host->Process();
  EXPECT_GT(CountOf(p, p->Layout().CaptRect, clRed), 0);
  const TRect r = p->Layout().PresetRect;
  // A press on the preset area must not turn into a drag. The pointer moves on over the slide and
  // is released there, yet no "changing" comes and the value stays 0.
  Host->Press(p, r.Left + 3, r.Top + 3);
  Host->Move(p, 30, 40);
  Host->Release(p, 30, 40);
  EXPECT_EQ(Log, (std::vector<std::string>{"preset"}));
  EXPECT_EQ(p->Value(), 0);
}

TEST_F(SlideTest, PotiSlideRoundTrip) {
  TPotiSlide* p = Poti();
  Host->Form()->SetName("Form1");
  p->SetValueStart(-50);
  p->SetValueEnd(50);
  p->SetValue(12.5);
  p->SetNonLinear(false);
  p->SetCaption("Pegel");
  p->SetScalaPart(8);
  p->SetColButton(clTeal);
  const std::string text = WriteComponentToText(Host->Form());
  auto* copyForm = new TForm(nullptr);
  auto* q = RoundTrip(Host->Form(), p, copyForm);
  ASSERT_NE(q, nullptr) << text;
  ExpectSameLeafProperties(p, q, TPotiSlide::StaticProps());
  delete copyForm;
}

// ---- TSlider ----------------------------------------------------------------------------------

// The default 150 x 20 slider: trench 13..137 x 8..12, thumb 20 x 8 at the left end.
TEST_F(SlideTest, SliderLayout) {
  TSlider* s = Slider();
  EXPECT_EQ(s->Orientation(), orHorizontal);
  EXPECT_EQ(s->TrackRect(), Rect(13, 8, 137, 12));
  EXPECT_EQ(s->ThumbRect(), Rect(3, 6, 23, 14));
  EXPECT_TRUE(PixelIs(*Host, s, 60, 10, clOlive)) << "trench";
  EXPECT_TRUE(PixelIs(*Host, s, 60, 8, clBtnShadow)) << "trench frame";
  EXPECT_TRUE(PixelIs(*Host, s, 60, 11, clBtnHighlight)) << "trench frame";
  EXPECT_TRUE(PixelIs(*Host, s, 14, 3, clRed)) << "first tick";
  EXPECT_TRUE(PixelIs(*Host, s, 136, 3, clRed)) << "last tick";
  EXPECT_TRUE(PixelIs(*Host, s, 13, 9, clLime)) << "thumb face";
  EXPECT_TRUE(PixelIs(*Host, s, 13, 10, clBlack)) << "thumb face outline";
  s->SetValue(50);
  // 50 lies half way along the 124 px trench, at 13 + 62 = 75, and the 20 px thumb starts 10 px
  // before it. Position() answers in scale parts even though selector mode was not switched on.
  EXPECT_EQ(s->ThumbRect().Left, 65);
  EXPECT_TRUE(PixelIs(*Host, s, 15, 10, clOlive)) << "the trench shows where the thumb was";
  EXPECT_EQ(s->Position(), 5);
}

TEST_F(SlideTest, SliderSizeRule) {
  // The longer side decides the orientation, and the shorter one is held to 15..50. A new slider
  // per case keeps one case's orientation out of the next.
  struct Case { int w, h; TOrientation o; int ew, eh; } cases[] = {
      {150, 80, orHorizontal, 150, 50}, {150, 5, orHorizontal, 150, 15},
      {20, 150, orVertical, 20, 150},   {80, 150, orVertical, 50, 150}};
  for (auto c : cases) {
    TSlider* s = Slider();
    s->SetBounds(0, 0, c.w, c.h);
    Host->Process();
    EXPECT_EQ(s->Orientation(), c.o) << c.w << "x" << c.h;
    EXPECT_EQ(s->Width(), c.ew) << c.w << "x" << c.h;
    EXPECT_EQ(s->Height(), c.eh) << c.w << "x" << c.h;
  }
  TSlider* s = Slider();
  s->SetOrientation(orVertical);
  EXPECT_EQ(s->Width(), 20);
  EXPECT_EQ(s->Height(), 150);
  EXPECT_EQ(s->Orientation(), orVertical);
  Host->Process();
  EXPECT_EQ(s->TrackRect(), Rect(8, 13, 12, 137));
  // The maximum's centre is row 13, the trench's top, so the thumb begins at 13 - 10 = 3.
  s->SetValue(100);
  EXPECT_EQ(s->ThumbRect().Top, 3) << "the maximum lies at the top";
}

TEST_F(SlideTest, SliderWriters) {
  TSlider* s = Slider();
  // The steps build on each other. A minimum of 200 stops one below the maximum of 100; once the
  // minimum is -10000, a maximum of -20000 stops one above it, at -9999.
  s->SetValueMin(200);
  EXPECT_EQ(s->ValueMin(), 99);
  s->SetValueMin(-20000);
  EXPECT_EQ(s->ValueMin(), -10000);
  s->SetValueMax(-20000);
  EXPECT_EQ(s->ValueMax(), -9999);
  s->SetValueMax(20000);
  EXPECT_EQ(s->ValueMax(), 10000);
  s->SetCaptOffset(-40);
  EXPECT_EQ(s->CaptOffset(), -10);
  s->SetCaptOffset(400);
  EXPECT_EQ(s->CaptOffset(), 145);
  // One number goes to four writers with bounds of their own. 40 is too much for the button (30),
  // the trench (6) and the delay (20) but fits the scale parts, which run from 1 to 100.
  struct Case { int write, button, trench, parts, delay; } cases[] = {
      {40, 30, 6, 40, 20}, {0, 6, 1, 1, 0}, {200, 30, 6, 100, 20}};
  for (auto c : cases) {
    s->SetButtonSize(c.write);
    s->SetTrenchWidth(c.write);
    s->SetScalaPart(c.write);
    s->SetDragDelay(c.write);
    EXPECT_EQ(s->ButtonSize(), c.button);
    EXPECT_EQ(s->TrenchWidth(), c.trench);
    EXPECT_EQ(s->ScalaPart(), c.parts);
    EXPECT_EQ(s->DragDelay(), c.delay);
  }
}

TEST_F(SlideTest, SliderSelectorMode) {
  TSlider* s = Slider();
  s->SetValueMin(-100);
  s->SetSelector(true);
  Host->Process();
  // Column 75 is the middle of the trench, position 5 of 10. One position is worth 200 / 10 = 20,
  // so the value is -100 + 5 * 20 = 0.
  Click(s, 75, 10);
  EXPECT_EQ(s->Position(), 5);
  EXPECT_EQ(s->Value(), 0);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changed"}));
  Click(s, 13, 10);
  EXPECT_EQ(s->Position(), 0);
  EXPECT_EQ(s->Value(), -100);
  s->SetValueMin(0);
  Host->Process();
  s->SetValue(33);
  EXPECT_EQ(s->Position(), 3);
  EXPECT_EQ(s->Value(), 30);
  s->SetPosition(15);
  EXPECT_EQ(s->Position(), 10);
  EXPECT_EQ(s->Value(), 100);
  // A drag steps from position to position, one event per step.
  Log.clear();
  AdvanceTime(1000);
  // Positions are 12.4 px apart. Column 75 is position 5, 78 comes to 5.2 and stays there, 88
  // comes to 6.05 and gives 6. The press itself leaves position 10 and so counts as the first
  // change.
  Host->Press(s, 75, 10);
  Host->Move(s, 78, 10);
  Host->Move(s, 88, 10);
  Host->Release(s, 88, 10);
  EXPECT_EQ(s->Position(), 6);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changing", "changed"}));
}

TEST_F(SlideTest, SliderMouseAndDragDelay) {
  TSlider* s = Slider();
  Click(s, 75, 10);
  EXPECT_DOUBLE_EQ(s->Value(), 100.0 / 124 * 62);
  AdvanceTime(1000);
  Log.clear();
  Host->Press(s, 13, 10);
  Host->Move(s, 200, 10);
  Host->Move(s, 250, 10);
  Host->Release(s, 250, 10);
  EXPECT_EQ(s->Value(), 100);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changing", "changed"}));
  s->SetDragDelay(2);
  AdvanceTime(1000);
  Log.clear();
  Host->Press(s, 13, 10);
  Ticks(3);
  Host->Release(s, 13, 10);
  // Delay 2 takes a thirtieth of the range per tick. Three ticks from 100 make 100 - 3 * 100 / 30
  // = 90, and Log holds one entry per tick and one for the release.
  EXPECT_NEAR(s->Value(), 90, 1e-9);
  EXPECT_EQ(Log.size(), 4u);
  Ticks(3);
  EXPECT_NEAR(s->Value(), 90, 1e-9) << "the drag stops at the release";
}

TEST_F(SlideTest, SliderCaptionsAndRoundTrip) {
  TSlider* s = Slider(150, 40);
  Host->Form()->SetName("Form1");
  s->SetCaptEna(true);
  s->SetCaption("Gain");
  s->SetCaptMin("lo");
  s->SetCaptMax("hi");
  s->SetCaptColor(clBlue);
  s->SetCaptOffset(4);
  s->SetAlignment(taRightJustify);
  s->SetTrenchStyle(bvRaised);
  s->SetButtonDir(btSquare);
  s->SetBtnStyle(bsWin31);
  s->SetValue(40);
  Host->Process();
  EXPECT_GT(CountOf(s, Rect(0, 20, 150, 40), clBlue), 0) << "captions below the trench";
  const std::string text = WriteComponentToText(Host->Form());
  for (const char* name : {"CaptEna = True", "Alignment = taRightJustify", "ButtonDir = btSquare",
                           "BtnStyle = bsWin31", "Orientation = orHorizontal"})
    EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
  auto* copyForm = new TForm(nullptr);
  auto* q = RoundTrip(Host->Form(), s, copyForm);
  ASSERT_NE(q, nullptr) << text;
  ExpectSameLeafProperties(s, q, TSlider::StaticProps());
  delete copyForm;
}

// A value change redraws the thumb's old and new place only; the picture is the one a full
// repaint gives, across both orientations and jumps of every length.
TEST_F(SlideTest, SliderValueChangesDrawWhatAFullRepaintDraws) {
  for (const TPoint size : {TPoint{150, 20}, TPoint{40, 150}}) {
    TSlider* s = Slider(size.x, size.y);
    Host->Process();
    // On a 124 px trench one unit is 1.24 px, so 1 to 2 and 50 to 49 leave the old and new thumb
    // overlapping, while 100 to 0 puts them at opposite ends.
    for (double v : {1.0, 2.0, 50.0, 49.0, 100.0, 0.0, 73.0}) {
      s->SetValue(v);
      // The picture must be taken before Invalidate, or the full repaint would be compared with
      // itself.
      const auto drawn = SurfacePixels(s);
      s->Invalidate();
      Host->Process();
      EXPECT_EQ(drawn, SurfacePixels(s)) << size.x << "x" << size.y << " after the change to " << v;
    }
  }
}

TEST_F(SlideTest, VerticalSliderCaptionRunsUpwards) {
  TSlider* s = Slider(40, 150);
  s->SetCaptEna(true);
  s->SetCaption("Level");
  s->SetCaptColor(clBlue);
  s->SetCaptOffset(4);
  Host->Process();
  const TRect band = s->CaptRect();
  EXPECT_GT(CountOf(s, Rect(band.Left, band.Top, band.Left + 12, band.Bottom), clBlue), 0);
  EXPECT_EQ(CountOf(s, Rect(0, 0, band.Left, 150), clBlue), 0);
}

// ---- Ranges from form files ------------------------------------------------------------------

// A file may give any range; the controls mend it when loading ends, then paint and operate
// without dividing by an empty span.
TEST_F(SlideTest, EmptyRangesFromFilesAreMended) {
  MakeHost(420, 320);
  // An end that is not above the start becomes start + 1: 3..3 is read as 3..4 and 2..1 as 2..3. A
  // range that is too wide is cut to the bounds the writers use. The stray Value = 9.0 must end
  // inside the mended range.
  struct Case { const char* cls; const char* body; double start, end; } cases[] = {
      {"TPoti10T", "ValueStart = 3.0\n ValueEnd = 3.0\n Value = 9.0\n", 3, 4},
      {"TPotiSlide", "ValueStart = 2.0\n ValueEnd = 1.0\n", 2, 3},
      {"TPotiSlide", "ValueStart = -20000.0\n ValueEnd = 20000.0\n", -9000, 9000},
      {"TSlider", "ValueMax = 5.0\n ValueMin = 5.0\n Position = 40\n", 5, 6},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("object Form1: TForm\n object P: ") + c.cls + "\n " + c.body +
                             " end\nend\n";
    auto* form = new TForm(nullptr);
    ReadRootFromText(text, form, c.body);
    auto* p = dynamic_cast<TCustomControl*>(form->FindComponent("P"));
    ASSERT_NE(p, nullptr);
    // P is shown and operated on the host's form but belongs to the form read from the file, so
    // deleting that form at the end of the case takes P with it.
    p->SetParent(Host->Form());
    Host->Process();
    AdvanceTime(1000);
    Host->Press(p, 10, 10);
    Host->Move(p, 12, 40);
    Host->Release(p, 12, 40);
    const TPropList& props = p->Props();
    const char* lo = props.Find("ValueMin") ? "ValueMin" : "ValueStart";
    const char* hi = props.Find("ValueMax") ? "ValueMax" : "ValueEnd";
    EXPECT_EQ(props.Find(lo)->Get(p).Float, c.start) << c.cls << " " << c.body;
    EXPECT_EQ(props.Find(hi)->Get(p).Float, c.end) << c.cls << " " << c.body;
    const double v = props.Find("Value")->Get(p).Float;
    EXPECT_GE(v, c.start) << c.cls;
    EXPECT_LE(v, c.end) << c.cls;
    delete form;
  }
}

// ---- Wheel and keys ---------------------------------------------------------------------------

// None of the slide and rotary controls turns with the wheel or the keys; the wheel raises
// the class library's wheel events.
TEST_F(SlideTest, WheelAndKeysRaiseEventsOnly) {
  MakeHost(480, 320);
  std::vector<TCustomControl*> controls = {
      Place<TSelector270>("A", 0, 0, 120, 120), Place<TPoti10T>("B", 120, 0, 120, 120),
      Place<TPotiSlide>("C", 240, 0, 60, 300), Place<TSelectorSlide>("D", 300, 0, 58, 98),
      Place<TSlider>("E", 0, 200, 150, 20)};
  for (TCustomControl* c : controls) {
    c->SetFocus();
    Host->Process();
    std::vector<std::string> log;
    // The bool is left untouched here, so the control goes on to raise OnMouseWheelUp; the log
    // must show both, in that order.
    c->OnMouseWheel = [&](TObject*, TShiftState, int Delta, TPoint, bool&) {
      log.push_back("wheel " + std::to_string(Delta));
    };
    c->OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& Handled) {
      log.push_back("up");
      Handled = true;
    };
    // The picture is taken after the focus change has been painted, so a focus mark cannot be
    // mistaken for a turn of the control.
    const auto before = SurfacePixels(c);
    Host->Wheel(120);
    Host->Key(VK_UP);
    Host->Key(VK_RIGHT);
    Host->Process();
    EXPECT_EQ(log, (std::vector<std::string>{"wheel 120", "up"})) << c->ClassName();
    EXPECT_EQ(SurfacePixels(c), before) << c->ClassName();
  }
}

}  // namespace
}  // namespace korvan::test
