// The hint editor: the split of a Hint into its two parts, and the dialog driven by a user.
#include <gtest/gtest.h>

#include "classlib/controls/stdctrls.h"
#include "designtime/hintedit.h"
#include "tests/designtime/designtime_fixture.h"

namespace korvan::test {
namespace {

using Lines = std::vector<std::string>;

// Only a carriage return separates lines; a line feed stays inside its line. A return at the very
// end closes the last line instead of opening an empty one, so "x\r" gives one line and joins back
// to "x". Joining is therefore the exact reverse only for texts without a final return. An empty
// text gives no lines, while a lone return gives one empty line.
TEST(HintLines, SplitAtCarriageReturnsAndJoinBack) {
  struct Case {
    std::string Text;
    Lines Split;
    std::string Joined;
  };
  const Case cases[] = {
      {"short", {"short"}, "short"},
      {"x\r\r\ry", {"x", "", "", "y"}, "x\r\r\ry"},
      {"x\r", {"x"}, "x"},  // the empty last line is not kept
      {"a\nb", {"a\nb"}, "a\nb"},
      {"\r", {""}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(SplitHintLines(c.Text), c.Split);
    EXPECT_EQ(JoinHintLines(c.Split), c.Joined);
  }
}

class HintEditor : public DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    // The label is created with this form as its owner and is freed with it, so Label must not be
    // deleted separately and is not valid after Owner.reset().
    Owner = std::make_unique<TForm>(nullptr);
    Label = new TLabel(Owner.get());
    Label->SetName("Label1");
  }
  void TearDown() override {
    Owner.reset();
    DesignTest::TearDown();
  }
  // Opens the editor on the label's Hint and lets Act play the user.
  void Edit(const std::function<void(TfrmHintEditor*)>& Act, std::vector<TPersistent*> Components = {}) {
    // An empty list stands for the single label; a test of several controls passes its own list,
    // whose first entry supplies the value shown.
    if (Components.empty()) Components = {Label};
    THintProperty editor(Components, "Hint");
    WhenShown<TfrmHintEditor>(Act, [&] { editor.Edit(); });
    // Whatever button or key Act used, the dialog must be gone once Edit returns.
    EXPECT_EQ(OpenForm<TfrmHintEditor>(), nullptr);
  }
  static Lines MemoLines(TfrmHintEditor* F) {
    Lines r;
    for (int i = 0; i < F->memTip->Lines()->Count(); ++i) r.push_back(F->memTip->Lines()->Strings(i));
    return r;
  }

  std::unique_ptr<TForm> Owner;
  TLabel* Label = nullptr;
};

// The value is cut at the first bar only: "a|b|c" shows "a" in the memo and "b|c" below. Carriage
// returns in the first part become lines of the memo. Without a bar the second part is empty, and
// OK must not add one.
TEST_F(HintEditor, ShowsBothPartsAndOkWritesTheSameValueBack) {
  struct Case {
    std::string Value;
    Lines Tip;
    std::string Long;
  };
  const Case cases[] = {
      {"short|long", {"short"}, "long"},
      {"|long", {}, "long"},
      {"a|b|c", {"a"}, "b|c"},
      {"one\rtwo", {"one", "two"}, ""},
      {"x\r\r\ry|status", {"x", "", "", "y"}, "status"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Value);
    Label->SetHint(c.Value);
    Edit([&](TfrmHintEditor* f) {
      EXPECT_EQ(MemoLines(f), c.Tip);
      EXPECT_EQ(f->txtHint->Text(), c.Long);
      ClickOn(f, f->btnOK);
    });
    EXPECT_EQ(Label->Hint(), c.Value);
  }
}

// The split drops the empty last line, so pressing OK changes the value even though the user typed
// nothing.
TEST_F(HintEditor, ATrailingCarriageReturnOfTheShortHintIsDropped) {
  Label->SetHint("x\r|long");
  Edit([&](TfrmHintEditor* f) { ClickOn(f, f->btnOK); });
  EXPECT_EQ(Label->Hint(), "x|long");
}

TEST_F(HintEditor, TypingReplacesTheSelectedShortHint) {
  Label->SetHint("old|long");
  Edit([&](TfrmHintEditor* f) {
    EXPECT_EQ(f->ActiveControl(), f->memTip);
    // The three selected characters are "old". Without this selection the typed text would be
    // added to the old hint instead of replacing it.
    EXPECT_EQ(f->memTip->SelLength(), 3) << "the short hint is selected on activation";
    TypeOn(f, "new");
    KeyOn(f, VK_TAB);
    EXPECT_EQ(f->ActiveControl(), f->txtHint) << "the status line hint comes next";
    ClickOn(f, f->btnOK);
  });
  EXPECT_EQ(Label->Hint(), "new|long");
}

TEST_F(HintEditor, EmptyingTheStatusLineHintDropsTheBar) {
  Label->SetHint("tip|long");
  Edit([&](TfrmHintEditor* f) {
    f->txtHint->SetText("");
    ClickOn(f, f->btnOK);
  });
  EXPECT_EQ(Label->Hint(), "tip");
}

// Each way out is tried with a change in a different field, and neither change may reach the
// label.
TEST_F(HintEditor, CancelAndEscapeLeaveTheHint) {
  Label->SetHint("tip|long");
  Edit([&](TfrmHintEditor* f) {
    f->memTip->Lines()->Add("more");
    ClickOn(f, f->btnCancel);
  });
  EXPECT_EQ(Label->Hint(), "tip|long");
  Edit([&](TfrmHintEditor* f) {
    f->txtHint->SetText("changed");
    KeyOn(f, VK_ESCAPE);
  });
  EXPECT_EQ(Label->Hint(), "tip|long");
}

TEST_F(HintEditor, CopyPutsTheLinesIntoTheStatusLineHint) {
  Label->SetHint("l1\rl2|old");
  Edit([&](TfrmHintEditor* f) {
    ClickOn(f, f->btnCopy);
    // The two memo lines are joined with a space, because the status line hint is a single line.
    // The memo keeps its own line break, as the value after OK shows.
    EXPECT_EQ(f->txtHint->Text(), "l1 l2");
    ClickOn(f, f->btnOK);
  });
  EXPECT_EQ(Label->Hint(), "l1\rl2|l1 l2");
}

// OK writes to the whole selection even when nothing was edited, so the second label loses "other"
// and takes the value of the first.
TEST_F(HintEditor, OkWritesEverySelectedControl) {
  auto* second = new TLabel(Owner.get());
  Label->SetHint("first|long");
  second->SetHint("other");
  Edit(
      [&](TfrmHintEditor* f) {
        EXPECT_EQ(MemoLines(f), Lines{"first"}) << "the first control's value is shown";
        ClickOn(f, f->btnOK);
      },
      {Label, second});
  EXPECT_EQ(second->Hint(), "first|long");
}

TEST_F(HintEditor, FormLayout) {
  Label->SetHint("Start the pump\rand wait|Starts the main pump");
  Edit([&](TfrmHintEditor* f) {
    EXPECT_EQ(f->Caption(), "Hint Editor");
    EXPECT_EQ(f->ClientWidth(), 267);
    EXPECT_EQ(f->ClientHeight(), 197);
    EXPECT_EQ(f->BorderStyle(), bsDialog);
    EXPECT_EQ(f->memTip->MaxLength(), 255);
    EXPECT_EQ(f->txtHint->MaxLength(), 100);
    EXPECT_EQ(f->memTip->Width(), 253);
    EXPECT_EQ(f->memTip->Height(), 53);
    EXPECT_EQ(f->lblTip->Caption(), "Component Hint");
    EXPECT_EQ(f->lblHint->Caption(), "StatusLine Hint:");
    EXPECT_EQ(f->btnOK->ModalResult(), mrOk);
    EXPECT_EQ(f->btnCancel->ModalResult(), mrCancel);
    // The buttons stand in the order Copy, OK, Cancel from left to right; the exact positions are
    // left open.
    EXPECT_LT(f->btnCopy->Left(), f->btnOK->Left());
    EXPECT_LT(f->btnOK->Left(), f->btnCancel->Left());
    Application->ProcessMessages();
    korvan::testing::DumpImage(f->ComposedImage(), "hint-editor");
    ClickOn(f, f->btnCancel);
  });
}

}  // namespace
}  // namespace korvan::test
