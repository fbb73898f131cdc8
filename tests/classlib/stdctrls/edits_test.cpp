// Edits, memos, mask edits and spin edits: typing, the caret and selection, the clipboard,
// the limits, and the change events of typed and written text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/controls/clipbrd.h"
#include "classlib/controls/mask.h"
#include "classlib/controls/spin.h"
#include "classlib/controls/stdctrls.h"
#include "tests/classlib/stdctrls/stdctrls_fixture.h"

namespace korvan {
namespace {

// Types, clicks and writes into edits, memos, mask edits and spin edits, then checks text, caret,
// selection, clipboard and events. Input goes through the fixture's host form to the focused
// control, so most tests set the focus before they type. Beeps and message boxes are read back
// from ScriptedDialogs instead of appearing on screen. The steps of a test build on each other, so
// moving one changes the values expected later.
class Edits : public test::HostedControls {
 protected:
  // Counts OnChange events in the tests that connect it; each test gets a new fixture object, so
  // it starts at 0.
  int changes = 0;
};

TEST_F(Edits, TypingEditingAndLimits) {
  auto* e = Place<TEdit>(10, 10, 150, 21);
  e->OnChange = [this](TObject*) { ++changes; };
  e->SetFocus();
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* text;
    int selStart, selLength;
  };
  // Typing over the two selected characters turns "hello worl" into "Jllo worl" in a single
  // change. At the limit of 10 the eight-character text has room for "ab" only. The last step
  // writes 23 characters to a read-only edit, so neither the limit nor ReadOnly holds back
  // SetText, and the caret returns to 0.
  const std::vector<Step> steps = {
      {"type", [&] { host.Type("hello world"); }, "hello world", 11, 0},
      {"backspace", [&] { host.Key(VK_BACK); }, "hello worl", 10, 0},
      {"home, shift+right x2", [&] { host.Key(VK_HOME); host.Key(VK_RIGHT, {ssShift}); host.Key(VK_RIGHT, {ssShift}); },
       "hello worl", 0, 2},
      {"type over the selection", [&] { host.Type("J"); }, "Jllo worl", 1, 0},
      {"delete", [&] { host.Key(VK_DELETE); }, "Jlo worl", 1, 0},
      {"ctrl+right", [&] { host.Key(VK_RIGHT, {ssCtrl}); }, "Jlo worl", 4, 0},
      {"max length", [&] { e->SetMaxLength(10); host.Type("abcdef"); }, "Jlo abworl", 6, 0},
      {"read only", [&] { e->SetReadOnly(true); host.Type("x"); host.Key(VK_BACK); }, "Jlo abworl", 6, 0},
      {"write text", [&] { e->SetText("written, longer than max"); }, "written, longer than max", 0, 0},
  };
  // Running totals after each step: one for each typed character accepted, none for caret moves or
  // refused input, and one for the whole written text.
  int expectedChanges[] = {11, 12, 12, 13, 14, 14, 16, 16, 17};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].act();
    EXPECT_EQ(e->Text(), steps[i].text) << steps[i].what;
    EXPECT_EQ(e->SelStart(), steps[i].selStart) << steps[i].what;
    EXPECT_EQ(e->SelLength(), steps[i].selLength) << steps[i].what;
    EXPECT_EQ(changes, expectedChanges[i]) << steps[i].what;
  }
  EXPECT_FALSE(e->Modified()) << "written text is not a modification";
  // Four of the six letters typed at the limit plus the "x" typed while read only; the refused
  // Backspace adds none.
  EXPECT_EQ(ScriptedDialogs()->Beeps().size(), 5u) << "each refused character beeps";
}

TEST_F(Edits, ClipboardCutCopyPaste) {
  auto* e = Place<TEdit>(10, 10, 150, 21);
  e->SetText("alpha beta");
  e->SetFocus();
  e->SetSelStart(6);
  e->SetSelLength(4);
  host.Key('C', {ssCtrl});
  EXPECT_EQ(Clipboard()->AsText(), "beta");
  // Home drops the selection and puts the caret at 0, so the paste inserts in front instead of
  // replacing "beta".
  host.Key(VK_HOME);
  host.Key('V', {ssCtrl});
  EXPECT_EQ(e->Text(), "betaalpha beta");
  e->SelectAll();
  host.Key('X', {ssCtrl});
  EXPECT_EQ(e->Text(), "");
  EXPECT_EQ(Clipboard()->AsText(), "betaalpha beta");
  e->SetPasswordChar('*');
  e->SetText("secret");
  e->SelectAll();
  e->CopyToClipboard();
  // The clipboard still holds the text of the earlier cut, which shows that the copy did nothing.
  EXPECT_EQ(Clipboard()->AsText(), "betaalpha beta") << "a password is never copied";
}

TEST_F(Edits, MouseSelectionAndFocusEvents) {
  auto* a = Place<TEdit>(10, 10, 150, 21);
  auto* b = Place<TEdit>(10, 40, 150, 21);
  a->SetText("one two three");
  std::vector<std::string> log;
  a->OnExit = [&log](TObject*) { log.push_back("exit a"); };
  b->OnEnter = [&log](TObject*) { log.push_back("enter b"); };
  a->SetFocus();
  EXPECT_EQ(a->SelLength(), 13) << "AutoSelect selects all on entry";
  // x 3 lies in front of the first letter, so the click clears the selection made on entry and
  // puts the caret at 0.
  host.Click(a, 3, 10);
  EXPECT_EQ(a->SelLength(), 0);
  EXPECT_EQ(a->SelStart(), 0);
  host.DoubleClick(a, 40, 10);
  EXPECT_EQ(a->SelText(), "two");
  host.Press(a, 3, 10);
  host.Move(a, 149, 10, {ssLeft});
  host.Release(a, 149, 10);
  EXPECT_EQ(a->SelText(), "one two three");
  host.Click(b, 5, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"exit a", "enter b"}));
  EXPECT_TRUE(b->Focused());
}


TEST_F(Edits, EnterAndExitFollowTheFocusWithinAFormOnly) {
  auto* a = Place<TEdit>(10, 10, 150, 21);
  auto* b = Place<TEdit>(10, 40, 150, 21);
  std::vector<std::string> log;
  for (auto [e, name] : {std::pair{a, "a"}, std::pair{b, "b"}}) {
    // The name is copied into the handler as a string of its own, because the loop's binding ends
    // with each pass.
    e->OnEnter = [&log, name = std::string(name)](TObject*) { log.push_back("enter " + name); };
    e->OnExit = [&log, name = std::string(name)](TObject*) { log.push_back("exit " + name); };
  }
  a->SetFocus();
  // A second form, to show that moving between forms is no exit for the control left behind.
  testing::FormHost other(100, 80);
  auto* c = new TEdit(other.Form());
  c->SetParent(other.Form());
  c->OnEnter = [&log](TObject*) { log.push_back("enter c"); };
  c->OnExit = [&log](TObject*) { log.push_back("exit c"); };
  other->Show();
  other.Click(c, 5, 5);
  EXPECT_TRUE(c->Focused());
  host.Click(a, 5, 5);  // back to the first form, to the control it had
  EXPECT_TRUE(a->Focused());
  other.Click(c, 5, 5);
  host.Click(b, 5, 5);  // back to the first form, to another control
  // Returning to a, and later to c, adds no entry because each was still its form's active
  // control. Only the click on b changes the active control within a form, which gives a its exit
  // and b its enter. c never exits.
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter c", "exit a", "enter b"}));
}
TEST_F(Edits, EditShowsCaretSelectionAndSunkenBorder) {
  auto* e = Place<TEdit>(10, 10, 150, 21);
  e->SetText("MMMM");
  EXPECT_TRUE(testing::PixelIs(host, e, 0, 0, clBtnShadow));
  EXPECT_TRUE(testing::PixelIs(host, e, 1, 1, cl3DDkShadow));
  // The last pixel of a 150 by 21 edit, where the sunken border is light; the top-left corner is
  // dark.
  EXPECT_TRUE(testing::PixelIs(host, e, 149, 20, clBtnHighlight));
  EXPECT_TRUE(testing::PixelIs(host, e, 100, 10, clWindow));
  e->SetFocus();  // all selected
  EXPECT_TRUE(testing::PixelIs(host, e, 8, 4, clHighlight)) << "above the letters of the selected row";
  e->SetSelStart(0);
  EXPECT_TRUE(testing::PixelIs(host, e, 3, 10, clWindowText)) << "the caret at the start";
}

TEST_F(Edits, MemoLinesEnterAndScrollBars) {
  auto* m = Place<TMemo>(10, 10, 150, 60);
  m->OnChange = [this](TObject*) { ++changes; };
  m->Lines()->Add("first");
  m->Lines()->Add("second");
  EXPECT_EQ(m->Text(), "first\nsecond");
  EXPECT_EQ(changes, 2);
  m->SetFocus();
  // Position 5 is the end of "first", before its line break, so Enter opens an empty line between
  // the two and the text becomes "first", "x", "second".
  m->SetSelStart(5);
  host.Key(VK_RETURN);
  host.Type("x");
  ASSERT_EQ(m->Lines()->Count(), 3);
  EXPECT_EQ(m->Lines()->Strings(1), "x");
  // Column first, then row, both counted from 0.
  EXPECT_EQ(m->CaretPosition(), (TPoint{1, 1}));
  host.Key(VK_DOWN);
  EXPECT_EQ(m->CaretPosition().y, 2);
  m->Lines()->Delete(0);
  EXPECT_EQ(m->Text(), "x\nsecond");
  m->SetReadOnly(true);
  host.Type("zz");
  EXPECT_EQ(m->Text(), "x\nsecond");
  m->SetScrollBars(ssVertical);
  // The memo is still read only here; that blocks typing but not lines added by code.
  for (int i = 0; i < 20; ++i) m->Lines()->Add("line " + std::to_string(i));
  // 150 less the border of 2 and the bar of 16 is the bar's left edge; 2 more lands inside the
  // arrow button.
  EXPECT_TRUE(testing::PixelIs(host, m, 150 - 2 - 16 + 2, 5, clBtnFace)) << "the face of the bar's up arrow";
  m->SetWordWrap(true);
  m->SetScrollBars(ssNone);
  m->SetText("aaaa bbbb cccc dddd eeee ffff gggg hhhh");
  m->SetSelStart(0);
  host.Key(VK_END);
  // The text has 39 characters, so without wrapping End would go to 39.
  EXPECT_LT(m->SelStart(), 30) << "End goes to the end of the wrapped row";
}

TEST_F(Edits, MaskEditFollowsItsMask) {
  struct Row {
    const char* mask;
    const char* typed;
    const char* editText;
    const char* text;
  };
  // The second field of the mask decides whether Text keeps the literals: the same digits give
  // "(123) 456" with 1 and "123456" with 0. A letter in a digit place is skipped, so "12a45" gives
  // "1245_". Literals are passed over while typing, and under ">" the letters turn upper case.
  // Unfilled places are dropped from the end of "123__" but come out as spaces in "7 :  ".
  const Row rows[] = {
      {"!00000;1;_", "123", "123__", "123"},
      {"!00000;1;_", "12a45", "1245_", "1245"},
      {"!00000;0;_", "54321", "54321", "54321"},
      {"(000) 000;1;_", "123456", "(123) 456", "(123) 456"},
      {"(000) 000;0;_", "123456", "(123) 456", "123456"},
      {">LL-00;1;_", "ab12", "AB-12", "AB-12"},
      {"99:99;1;_", "7", "7_:__", "7 :  "},
  };
  for (const Row& r : rows) {
    testing::FormHost h(200, 60);
    auto* e = new TMaskEdit(h.Form());
    e->SetParent(h.Form());
    e->SetEditMask(r.mask);
    e->SetFocus();
    // Entering an edit may select its text, so the caret is set to the first place before typing.
    e->SetSelStart(0);
    h.Type(r.typed);
    EXPECT_EQ(e->EditText(), r.editText) << r.mask << " typed " << r.typed;
    EXPECT_EQ(e->Text(), r.text) << r.mask << " typed " << r.typed;
  }
  EXPECT_EQ(FormatMaskText("!00000;1;_", "42"), "42___");
}

TEST_F(Edits, MaskEditRefusesToLeaveIncompleteInput) {
  auto* e = Place<TMaskEdit>(10, 10, 100, 21);
  auto* other = Place<TEdit>(10, 40, 100, 21);
  e->SetEditMask("!00000;1;_");
  int exits = 0, enters = 0;
  e->OnExit = [&exits](TObject*) { ++exits; };
  other->OnEnter = [&enters](TObject*) { ++enters; };
  e->SetFocus();
  e->SetSelStart(0);
  host.Type("12");
  // Only two of the five digits are filled, so this click must not move the focus.
  host.Click(other, 5, 5);
  EXPECT_TRUE(e->Focused()) << "the mask edit keeps the focus at once";
  EXPECT_EQ(host->ActiveControl(), e);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(enters, 0) << "the control clicked never had the focus";
  // Runs the pending messages, to show that the focus does not move later either.
  host.Process();
  EXPECT_TRUE(e->Focused());
  // Asserted rather than expected, because the next line reads the first box.
  ASSERT_EQ(ScriptedDialogs()->MessageBoxes().size(), 1u);
  EXPECT_NE(ScriptedDialogs()->MessageBoxes()[0].Text.find("Invalid input value"), std::string::npos);
  // Goes on after the "12" already typed, so "345" fills the mask and the next click may leave.
  e->SetSelStart(2);
  host.Type("345");
  host.Click(other, 5, 5);
  EXPECT_TRUE(other->Focused());
  EXPECT_EQ(exits, 1);
  EXPECT_EQ(e->Text(), "12345");
  EXPECT_THROW(
      {
        e->SetText("1");
        e->ValidateEdit();
      },
      EDBEditError);
}

TEST_F(Edits, SpinEditStepsWithinItsLimits) {
  auto* s = Place<TSpinEdit>(10, 10, 80, 22);
  s->SetMinValue(0);
  s->SetMaxValue(10);
  s->SetIncrement(3);
  // Written before OnChange is connected, so it is not counted.
  s->SetValue(5);
  s->OnChange = [this](TObject*) { ++changes; };
  s->SetFocus();
  host.Key(VK_UP);
  // 5 plus the increment of 3; the next step would reach 11 and stops at 10.
  EXPECT_EQ(s->Value(), 8);
  host.Key(VK_UP);
  EXPECT_EQ(s->Value(), 10) << "clamped to MaxValue";
  // The lower button, held: one step at once, then repeats on the timer.
  host.Press(s, 80 - 2 - 7, 22 - 4);
  EXPECT_EQ(s->Value(), 7);
  // Covers a first repeat after 400 and another 100 later: 7 to 4 to 1.
  AdvanceTime(400 + 100);
  EXPECT_EQ(s->Value(), 1);
  host.Release(s, 80 - 2 - 7, 22 - 4);
  AdvanceTime(500);
  // One more repeat would have been clamped to 0, so the 1 shows that the release stopped them.
  EXPECT_EQ(s->Value(), 1);
  s->SelectAll();
  host.Type("4x2");
  EXPECT_EQ(s->Text(), "42") << "letters are refused";
  // Typed text is not held to MaxValue: 42 is read back although the limit is 10.
  EXPECT_EQ(s->Value(), 42);
  s->SetText("junk");
  EXPECT_EQ(s->Value(), 0) << "a text that is no number reads as MinValue";
  EXPECT_GE(changes, 5);
  // Sets both limits to 0, which turns the range check off, so -50 is kept.
  s->SetMaxValue(s->MinValue());
  s->SetValue(-50);
  EXPECT_EQ(s->Value(), -50) << "equal limits mean none";
}

}  // namespace
}  // namespace korvan
