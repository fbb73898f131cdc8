/*
 * Drives two input controls, a bar of letter buttons and a field that shifts characters in, on a
 * host form with simulated clicks and keys. Each fixture has a helper that places the control and
 * hooks its change event, so tests can check the reported changes as well as the resulting state.
 * Layout is checked against exact pixel positions, and the narrow field also by the colour of a
 * painted pixel. Both controls are finally written out and read into a second form, where loading
 * must not repeat work such as building buttons or pushing characters.
 */
#include <string>
#include <vector>

#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// ---- TAlphaBar --------------------------------------------------------------------------------

class AlphaBarTest : public SystemTest {
 protected:
  TAlphaBar* Bar(std::vector<std::string> Lines) {
    auto* b = Place<TAlphaBar>("Bar", 0, 0, 448, 80);
    b->OnValueChange = [this, b](TObject*) { Changes.push_back(b->ActiveButton()); };
    TStringList lines;
    for (const auto& l : Lines) lines.Add(l);
    b->SetAlphaButtons(&lines);
    // Whatever was reported while the buttons were being built is dropped, so tests see only the
    // changes they cause themselves.
    Changes.clear();
    Host->Process();
    return b;
  }
  // The assertion leaves only this helper, not the calling test, but it does keep the click from
  // using a null button.
  void ClickLetter(TAlphaBar* B, char C) {
    TSpeedButton* s = B->GetButton(C);
    ASSERT_NE(s, nullptr) << C;
    ClickOn(s, 5, 5);
  }
  std::vector<char> Changes;
};

TEST_F(AlphaBarTest, ButtonsAreLaidOutFromTheLines) {
  TAlphaBar* b = Bar({"ABC", "", "D E"});
  // Buttons are 18 wide but step by 17, so neighbours share an edge: 2, 19, 36. The empty line
  // adds 8 to the row step, 2 + 17 + 8 = 27, and the blank between D and E adds 9 to the column
  // step, 2 + 17 + 9 = 28.
  struct Case { char letter; int x, y; } cases[] = {
      {'A', 2, 2}, {'B', 19, 2}, {'C', 36, 2}, {'D', 2, 27}, {'E', 28, 27}};
  for (auto c : cases) {
    TSpeedButton* s = b->GetButton(c.letter);
    ASSERT_NE(s, nullptr) << c.letter;
    EXPECT_EQ(s->Left(), c.x) << c.letter;
    EXPECT_EQ(s->Top(), c.y) << c.letter;
    EXPECT_EQ(s->Width(), 18);
    EXPECT_EQ(s->Caption(), std::string(1, c.letter));
  }
  EXPECT_EQ(b->ControlCount(), 5);
  EXPECT_EQ(b->GetButton('Z'), nullptr);
}

TEST_F(AlphaBarTest, TrailingBlankStillAdvancesByAButtonRow) {
  TAlphaBar* b = Bar({"AB ", "C"});
  // The blank at the end of the first line must not change the row step, so C sits at 19.
  EXPECT_EQ(b->GetButton('C')->Top(), 2 + 18 - 1);
}

TEST_F(AlphaBarTest, ClicksChooseTheLetter) {
  TAlphaBar* b = Bar({"ABC"});
  ClickLetter(b, 'B');
  EXPECT_EQ(b->ActiveButton(), 'B');
  // Without latching the button springs back, yet the bar still remembers the letter.
  EXPECT_FALSE(b->GetButton('B')->Down());
  EXPECT_EQ(Changes, std::vector<char>{'B'});
}

TEST_F(AlphaBarTest, LatchingButtonsFormOneRadioGroup) {
  TAlphaBar* b = Bar({"ABC"});
  b->SetRastButtons(true);
  ClickLetter(b, 'A');
  ClickLetter(b, 'C');
  EXPECT_FALSE(b->GetButton('A')->Down());
  EXPECT_TRUE(b->GetButton('C')->Down());
  ClickLetter(b, 'C');  // without AllowAllUp the last one stays down
  EXPECT_TRUE(b->GetButton('C')->Down());
  EXPECT_EQ(b->ActiveButton(), 'C');
  // Allowing all buttons up does not release the pressed one by itself; that takes another click,
  // which also sets the active letter to 0.
  b->SetAllowAllUp(true);
  EXPECT_TRUE(b->GetButton('C')->Down());
  ClickLetter(b, 'C');
  EXPECT_FALSE(b->GetButton('C')->Down());
  EXPECT_EQ(b->ActiveButton(), 0);
  // The second C comes from the click that left the button down, so a click is reported even if
  // nothing changed.
  EXPECT_EQ(Changes, (std::vector<char>{'A', 'C', 'C', 0}));
}

TEST_F(AlphaBarTest, ActiveButtonWriterPressesAndAlwaysReports) {
  TAlphaBar* b = Bar({"ABC"});
  b->SetRastButtons(true);
  b->SetActiveButton('B');
  EXPECT_TRUE(b->GetButton('B')->Down());
  b->SetActiveButton('Q');  // no such button: stored, nothing pressed anew
  EXPECT_EQ(b->ActiveButton(), 'Q');
  b->SetActiveButton('A');
  b->SetActiveButton(0);
  EXPECT_FALSE(b->GetButton('A')->Down());
  EXPECT_EQ(Changes, (std::vector<char>{'B', 'Q', 'A', 0}));
}

TEST_F(AlphaBarTest, RebuildingKeepsTheActiveLetterPressed) {
  TAlphaBar* b = Bar({"ABC"});
  b->SetRastButtons(true);
  b->SetActiveButton('B');
  b->SetButtonWidth(24);
  // C is the third button and therefore two steps from the margin, each step being the new width
  // less the shared pixel: 2 + 2 * 23 = 48.
  EXPECT_EQ(b->GetButton('C')->Left(), 2 + 2 * 23);
  EXPECT_TRUE(b->GetButton('B')->Down());
  korvan::testing::DumpImage(Host->Image(), "alphabar");
}

TEST_F(AlphaBarTest, LoadingBuildsTheButtonsOnce) {
  TAlphaBar* b = Bar({"XY", "Z"});
  b->SetButtonHeight(20);
  TForm target(nullptr);
  auto* b2 = RoundTrip(Host->Form(), b, &target);
  ASSERT_NE(b2, nullptr);
  // Three letters must give three buttons; building once for the lines and again for the height
  // would give more.
  EXPECT_EQ(b2->ControlCount(), 3);
  EXPECT_EQ(b2->GetButton('Z')->Top(), 2 + 20 - 1);
  ExpectSameLeafProperties(b, b2, TAlphaBar::StaticProps());
}

// ---- TFiFo ------------------------------------------------------------------------------------

class FiFoTest : public SystemTest {
 protected:
  TFiFo* Fifo(int W = 160) {
    auto* f = Place<TFiFo>("F", 10, 10, W, 30);
    f->OnChange = [this](TObject*) { ++Changes; };
    return f;
  }
  int Changes = 0;
};

TEST_F(FiFoTest, CharactersShiftInFromTheRight) {
  TFiFo* f = Fifo();
  EXPECT_EQ(f->TextChar(), '\0');
  // Of the 300 characters, numbered 0 to 299, the last 254 remain. The oldest one left is number
  // 46, a 'u', and the newest is number 299, an 'n'.
  for (int i = 0; i < 300; ++i) f->SetTextChar(static_cast<char>('a' + i % 26));
  EXPECT_EQ(f->Text().size(), 254u);
  EXPECT_EQ(f->TextChar(), static_cast<char>('a' + 299 % 26));
  EXPECT_EQ(f->Text().front(), static_cast<char>('a' + 46 % 26));
  f->SetText(std::string(300, 'x'));
  EXPECT_EQ(f->Text().size(), 299u);  // the writer drops one character only
}

TEST_F(FiFoTest, TypedKeysArePushedAndReported) {
  TFiFo* f = Fifo();
  ClickOn(f, 10, 10);
  EXPECT_TRUE(f->Focused());
  Host->Type("A");
  EXPECT_EQ(f->TextChar(), 'A');
  EXPECT_EQ(Changes, 1);
}

TEST_F(FiFoTest, ReadOnlyFieldTakesNeitherKeysNorFocus) {
  TFiFo* f = Fifo();
  f->SetReadOnly(true);
  f->Invalidate();
  Host->Process();
  EXPECT_FALSE(f->TabStop());
  ClickOn(f, 10, 10);
  EXPECT_FALSE(f->Focused());
  // A click and a direct call both try to focus the field, and typing must still leave it
  // unchanged.
  f->SetFocus();
  Host->Type("B");
  EXPECT_EQ(f->Text(), "");
  EXPECT_EQ(Changes, 0);
}

TEST_F(FiFoTest, ANarrowFieldShowsTheNewestCharactersAndTheCaretAfterThem) {
  // Too narrow for 20 characters, so the start of the text has to be cut off.
  TFiFo* f = Fifo(80);
  f->SetText("0123456789abcdefghij");
  ClickOn(f, 10, 10);
  Host->Process();
  const std::string shown = f->ShownText();
  // The whole text and the blank for the caret would make 21 characters. Without that blank, the
  // shown part must equal the end of the text.
  EXPECT_LT(shown.size(), 21u);
  EXPECT_EQ(shown.back(), ' ');
  EXPECT_EQ(shown.substr(0, shown.size() - 1), f->Text().substr(f->Text().size() - (shown.size() - 1)));
  // The caret inverts the trailing blank: black on the white text area.
  const TRect r = f->TextRect();
  const int left = r.Left + f->Canvas()->TextWidth(shown.substr(0, shown.size() - 1));
  const int right = r.Left + f->Canvas()->TextWidth(shown);
  // The two text widths mark the left and right side of the blank, and sampling halfway between
  // them keeps clear of its edges.
  EXPECT_EQ(SurfacePixel(f, (left + right) / 2, r.Top + r.Height() / 2), ColorToRGB(clBlack));
  korvan::testing::DumpImage(Host->Image(), "fifo");
}

TEST_F(FiFoTest, RoundTripKeepsTheText) {
  TFiFo* f = Fifo();
  f->SetText("ATZ");
  f->SetColTxtBack(clYellow);
  // An empty field is stored as well, to show that loading does not push a character into it.
  auto* empty = Place<TFiFo>("E", 10, 60, 100, 30);
  TForm target(nullptr);
  auto* f2 = RoundTrip(Host->Form(), f, &target);
  auto* e2 = dynamic_cast<TFiFo*>(target.FindComponent("E"));
  ASSERT_TRUE(f2 && e2);
  // TextChar is stored after Text; reading it back must not push the last character again.
  EXPECT_EQ(f2->Text(), "ATZ");
  EXPECT_EQ(e2->Text(), empty->Text());
  ExpectSameLeafProperties(f, f2, TFiFo::StaticProps());
}

}  // namespace
}  // namespace korvan::test
