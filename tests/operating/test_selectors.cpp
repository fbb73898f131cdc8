// The rotary selector and the slide selector: positions, the item strings and their searches,
// mouse operation, the save-under cap and form files.
#include <string>
#include <vector>

#include "tests/operating/operating_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::PixelIs;

class SelectorTest : public OperatingTest {
 protected:
  template <class C>
  C* Make(int W, int H) {
    MakeHost();
    C* s = Place<C>("Sel1", 0, 0, W, H);
    s->onChanging = [this](TObject*) { Log.push_back("changing"); };
    s->onChanged = [this](TObject*) { Log.push_back("changed"); };
    s->onPreset = [this](TObject*) { Log.push_back("preset"); };
    return s;
  }
  TSelector270* Rotary() { return Make<TSelector270>(200, 200); }
  TSelectorSlide* Slide() { return Make<TSelectorSlide>(58, 98); }
  std::vector<std::string> Log;
};

// ---- Items shared by both selectors -----------------------------------------------------------

template <class C>
void FillThreeItems(C* s) {
  TStringList items;
  for (const char* t : {"Off|0", "Low|10|0.5", " High | 20 | 1,5"}) items.Add(t);
  s->SetPosText(&items);
}

template <class C>
void CheckItemRules(C* s) {
  FillThreeItems(s);
  s->SetScalaPart(6);
  s->SetPosinteger(20);
  EXPECT_EQ(s->Position(), 2);
  EXPECT_EQ(s->PosString(), "High");
  EXPECT_EQ(s->PosFloat(), 1.5);
  s->SetPosFloat(0.5);
  EXPECT_EQ(s->Position(), 1);
  EXPECT_EQ(s->PosString(), "Low");
  s->SetPosinteger(15);
  EXPECT_EQ(s->Position(), 1) << "no item matches: the position stays";
  s->SetPosition(0);
  EXPECT_EQ(s->PosFloat(), 0);
  EXPECT_EQ(s->Posinteger(), 0);
  // A position without item: the text is empty, the fields raise naming index and range.
  s->SetPosition(5);
  EXPECT_EQ(s->PosString(), "");
  try {
    s->Posinteger();
    ADD_FAILURE() << "no error";
  } catch (const EListError& e) {
    EXPECT_NE(std::string(e.what()).find("5"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("0..2"), std::string::npos) << e.what();
  }
  EXPECT_THROW(s->PosColor(), EListError);
  EXPECT_THROW(s->PosFloat(), EListError);
  // The searches cover only the positions there are.
  s->SetScalaPart(1);
  EXPECT_EQ(s->Position(), 1);
  s->SetPosinteger(20);
  EXPECT_EQ(s->Position(), 1);
  s->SetPosinteger(0);
  EXPECT_EQ(s->Position(), 0);
}

TEST_F(SelectorTest, RotaryItemRules) { CheckItemRules(Rotary()); }
TEST_F(SelectorTest, SlideItemRules) { CheckItemRules(Slide()); }

TEST_F(SelectorTest, ColourItems) {
  TSelector270* s = Rotary();
  TStringList items;
  for (const char* t : {"Red|clRed", "Lime|clLime", "Blue|$FF0000"}) items.Add(t);
  s->SetPosText(&items);
  s->SetPosColor(clBlue);
  EXPECT_EQ(s->Position(), 2);
  EXPECT_EQ(s->PosColor(), clBlue);
  s->SetPosColor(clLime);
  EXPECT_EQ(s->Position(), 1);
  s->SetPosColor(clYellow);
  EXPECT_EQ(s->Position(), 1);
  EXPECT_TRUE(Log.empty()) << "writers raise no events";
}

template <class C>
void CheckPositionWriters(C* s, int DefaultParts) {
  EXPECT_EQ(s->ScalaPart(), DefaultParts);
  struct Case { int write; int expect; } cases[] = {{2, 2}, {DefaultParts + 3, 2}, {-1, 2}, {0, 0}};
  for (auto c : cases) {
    s->SetPosition(c.write);
    EXPECT_EQ(s->Position(), c.expect) << c.write;
  }
  s->SetScalaPart(25);
  EXPECT_EQ(s->ScalaPart(), 20);
  s->SetPosition(4);
  s->SetScalaPart(2);
  EXPECT_EQ(s->Position(), 2);
  s->SetScalaPart(0);
  EXPECT_EQ(s->ScalaPart(), 1);
  EXPECT_EQ(s->Position(), 1);
}

TEST_F(SelectorTest, RotaryPositionWriters) { CheckPositionWriters(Rotary(), 4); }
TEST_F(SelectorTest, SlidePositionWriters) { CheckPositionWriters(Slide(), 3); }

// ---- TSelector270 -----------------------------------------------------------------------------

TEST_F(SelectorTest, RotaryDefaultsDotsAndPointer) {
  TSelector270* s = Rotary();
  EXPECT_EQ(s->Caption(), "Eingang");
  EXPECT_EQ(s->Font()->Color(), clNavy);
  EXPECT_EQ(s->ColScala(), clMaroon);
  ASSERT_EQ(s->PosText()->Count(), 5);
  EXPECT_EQ(s->PosText()->Strings(4), "5");
  EXPECT_EQ(s->PosString(), "1");
  // Dots of radius 4 at the start (lower left) and, for position 2, straight up.
  EXPECT_TRUE(PixelIs(*Host, s, 54, 146, clMaroon));
  EXPECT_TRUE(PixelIs(*Host, s, 100, 35, clMaroon));
  EXPECT_TRUE(PixelIs(*Host, s, 146, 146, clMaroon));
  // The XOR pointer runs to the lower left, toward position 0.
  const TColor xored = ColorToRGB(s->ColButton()) ^ ColorToRGB(clBtnFace);
  EXPECT_EQ(SurfacePixel(s, 80, 120), xored);
  const auto atZero = SurfacePixels(s);
  s->SetPosition(2);
  EXPECT_EQ(SurfacePixel(s, 80, 120), ColorToRGB(s->ColButton()));
  EXPECT_EQ(SurfacePixel(s, 100, 80), xored) << "pointer straight up";
  s->SetPosition(0);
  EXPECT_EQ(SurfacePixels(s), atZero);
}

TEST_F(SelectorTest, RotaryDotsWithoutLabels) {
  TSelector270* s = Rotary();
  s->PosText()->Clear();
  s->PosText()->Add("A");
  s->SetScalaPart(6);
  Host->Process();
  // Seven dots; the label ring beyond the last one stays empty.
  EXPECT_TRUE(PixelIs(*Host, s, 146, 146, clMaroon));
  const TRect labelCell = Rect(150, 150, 175, 175);
  EXPECT_EQ(CountOf(s, labelCell, clNavy), 0);
}

TEST_F(SelectorTest, RotaryPressSelectsTheNearestPosition) {
  struct Case { int x, y; int position; } cases[] = {
      {100, 20, 2}, {60, 140, 0}, {99, 150, 0}, {101, 150, 4}, {150, 100, 3}, {50, 100, 1}};
  TSelector270* s = Rotary();
  for (auto c : cases) {
    s->SetPosition(c.position == 2 ? 1 : 2);
    Log.clear();
    Click(s, c.x, c.y);
    EXPECT_EQ(s->Position(), c.position) << c.x << "," << c.y;
    EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changed"})) << c.x << "," << c.y;
  }
  // A press on the current position raises nothing; a right press changes nothing.
  Log.clear();
  Click(s, 100, 20);
  Click(s, 100, 20);
  Log.clear();
  AdvanceTime(1000);
  Host->Press(s, 60, 140, mbRight);
  Host->Release(s, 60, 140, mbRight);
  EXPECT_EQ(s->Position(), 2);
  EXPECT_TRUE(Log.empty());
}

TEST_F(SelectorTest, RotaryDragStepsAndRefusesTheGap) {
  TSelector270* s = Rotary();
  s->SetPosition(4);
  Host->Press(s, 145, 145);  // at the end
  EXPECT_EQ(s->Position(), 4);
  Host->Move(s, 101, 150);   // into the gap, next to the end
  Host->Move(s, 99, 150);    // across the bottom
  Host->Move(s, 60, 140);    // round to the start: more than 90 degrees from the end
  EXPECT_EQ(s->Position(), 4);
  EXPECT_TRUE(Log.empty());
  Host->Move(s, 150, 100);   // back within reach: position 3
  Host->Move(s, 100, 50);    // 2
  Host->Release(s, 100, 50);
  EXPECT_EQ(s->Position(), 2);
  EXPECT_EQ(Log, (std::vector<std::string>{"changing", "changing", "changed"}));
}

TEST_F(SelectorTest, RotaryPresetButton) {
  TSelector270* s = Rotary();
  s->SetPresEnable(true);
  Host->Process();
  Click(s, 10, 190);
  EXPECT_EQ(Log, (std::vector<std::string>{"preset"}));
  EXPECT_EQ(s->Position(), 0);
}

// ---- TSelectorSlide ---------------------------------------------------------------------------

// The default 58 x 98 slide: travel rows 83 (position 0) up to 15 (position 3), cap 20 x 10
// centred on x 15.
TEST_F(SelectorTest, SlideLayoutAndCap) {
  TSelectorSlide* s = Slide();
  EXPECT_EQ(s->Caption(), "Select");
  EXPECT_EQ(s->Cursor(), crSizeNS);
  EXPECT_EQ(s->Layout().TrackTop, 15);
  EXPECT_EQ(s->Layout().TrackLen, 68);
  EXPECT_EQ(s->CapRect(), Rect(5, 78, 25, 88));
  EXPECT_EQ(s->PosString(), "Ch 1");
  // Raised cap: white top edge, a groove of white over grey across the middle, grey bottom.
  const TColor column[] = {clWhite, s->ColButton(), clWhite, clWhite, clGray,
                           clGray, s->ColButton(), s->ColButton(), clGray, clGray};
  for (int y = 0; y < 10; ++y) EXPECT_TRUE(PixelIs(*Host, s, 15, 78 + y, column[y])) << "cap row " << y;
  EXPECT_TRUE(PixelIs(*Host, s, 12, 40, clBlack)) << "slot";
  const auto atZero = SurfacePixels(s);
  s->SetPosition(2);
  EXPECT_EQ(s->CapRect(), Rect(5, 33, 25, 43));
  EXPECT_TRUE(PixelIs(*Host, s, 12, 80, clBlack)) << "the slot shows again where the cap was";
  s->SetPosition(3);
  s->SetPosition(0);
  EXPECT_EQ(SurfacePixels(s), atZero) << "the save-under gives back every pixel";
}

TEST_F(SelectorTest, SlidePressesAndMoves) {
  TSelectorSlide* s = Slide();
  struct Step { bool press; int y; int position; int events; } steps[] = {
      {true, 38, 2, 1},   // a press on the row of position 2
      {false, 38, 2, 1},  // the same row again
      {false, 15, 3, 2},
      {false, 5, 3, 2},   // above the top: no position
      {false, 83, 0, 3},
  };
  for (const auto& st : steps) {
    if (st.press)
      Host->Press(s, 30, st.y);
    else
      Host->Move(s, 30, st.y);
    EXPECT_EQ(s->Position(), st.position) << st.y;
    EXPECT_EQ(static_cast<int>(Log.size()), st.events) << st.y;
  }
  Host->Release(s, 30, 83);
  EXPECT_EQ(Log.back(), "changed");
  // Below the lowest position or a second press at the last height: nothing happens.
  Log.clear();
  Click(s, 30, 96);
  Click(s, 30, 83);
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(s->Position(), 0);
}

TEST_F(SelectorTest, SlidePresetButton) {
  TSelectorSlide* s = Slide();
  s->SetPresEnable(true);
  Host->Process();
  const TRect r = s->Layout().PresetRect;
  Click(s, r.Left + 3, r.Top + 3);
  EXPECT_EQ(Log, (std::vector<std::string>{"preset"}));
}

// ---- Form files -------------------------------------------------------------------------------

template <class C>
void RoundTripSelector(korvan::testing::FormHost& Host, C* s) {
  Host->SetName("Form1");
  FillThreeItems(s);
  s->SetScalaPart(6);
  s->SetPosition(5);  // no item there: the fields are not written
  s->SetCaption("Quelle");
  s->SetCaptEnable(true);
  s->SetCaptBevel(bvRaised);
  s->SetColCaption(clRed);
  std::string text = WriteComponentToText(Host.Form());
  EXPECT_EQ(text.find("Posinteger"), std::string::npos) << text;
  s->SetPosition(1);
  text = WriteComponentToText(Host.Form());
  for (const char* name : {"Position = 1", "ScalaPart = 6", "PosText.Strings", "Posinteger = 10",
                           "PosString = 'Low'", "Caption = 'Quelle'"})
    EXPECT_NE(text.find(name), std::string::npos) << name << "\n" << text;
  auto* copyForm = new TForm(nullptr);
  auto* q = RoundTrip(Host.Form(), s, copyForm);
  ASSERT_NE(q, nullptr) << text;
  ExpectSameLeafProperties(s, q, C::StaticProps());
  EXPECT_EQ(q->PosText()->Text(), s->PosText()->Text());
  delete copyForm;
}

TEST_F(SelectorTest, RotaryRoundTrip) { RoundTripSelector(*Host, Rotary()); }
TEST_F(SelectorTest, SlideRoundTrip) { RoundTripSelector(*Host, Slide()); }

// While a form is read the search writers do nothing and Position is stored as it stands; a
// position beyond the scale is brought back when loading ends.
TEST_F(SelectorTest, FormReadingRestoresThroughPositionAlone) {
  MakeHost();
  struct Case { const char* cls; const char* body; int position; } cases[] = {
      {"TSelector270", "Position = 3\n Posinteger = 1\n", 3},
      {"TSelector270", "Position = 9\n", 4},
      {"TSelectorSlide", "Position = 2\n PosFloat = 0.0\n", 2},
      {"TSelectorSlide", "Position = -4\n", 0},
  };
  for (const auto& c : cases) {
    const std::string text = std::string("object Form1: TForm\n object S: ") + c.cls + "\n " + c.body +
                             " end\nend\n";
    auto* form = new TForm(nullptr);
    ReadRootFromText(text, form, c.body);
    auto* s = form->FindComponent("S");
    ASSERT_NE(s, nullptr);
    const int pos = dynamic_cast<TSelector270*>(s) ? dynamic_cast<TSelector270*>(s)->Position()
                                                  : dynamic_cast<TSelectorSlide*>(s)->Position();
    EXPECT_EQ(pos, c.position) << c.cls << " " << c.body;
    delete form;
  }
}

}  // namespace
}  // namespace korvan::test
