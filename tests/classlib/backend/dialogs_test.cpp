#include "classlib/backend/dialogs.h"

#include <gtest/gtest.h>

namespace korvan {
namespace {

// The default button is counted from the left: the third of Yes, No, Cancel is Cancel. Icon bits
// in the flags do not affect the answer.
TEST(ScriptedDialogs, DefaultButtonAnswersWhenNothingIsQueued) {
  struct Case {
    UINT flags;
    int answer;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, IDYES},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
      {MB_RETRYCANCEL, IDRETRY},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultMessageBoxAnswer(c.flags), c.answer) << c.flags;
}

TEST(ScriptedDialogs, QueuedAnswersAndRecords) {
  // Passing null makes the scripted service the active one.
  SetDialogService(nullptr);
  auto* d = ScriptedDialogs();
  ASSERT_NE(d, nullptr);
  d->QueueAnswer(IDNO);
  EXPECT_EQ(MessageBox("Save?", "Editor", MB_YESNO), IDNO);
  // The queued answer served one box only, so this one falls back to its default.
  EXPECT_EQ(MessageBox("Done", "Editor", MB_OK), IDOK);
  ASSERT_EQ(d->MessageBoxes().size(), 2u);
  EXPECT_EQ(d->MessageBoxes()[0].Text, "Save?");
  EXPECT_EQ(d->MessageBoxes()[0].Caption, "Editor");
  EXPECT_EQ(d->MessageBoxes()[1].Answer, IDOK);

  MessageBeep(1);
  MessageBeep(0xFFFF);
  EXPECT_EQ(d->Beeps(), (std::vector<UINT>{1, 0xFFFF}));

  TFileDialogRequest r;
  r.Filter = "Records|*.rec";
  d->QueueFileName("/tmp/a.rec");
  // An empty optional queues a cancel; cancelled requests are recorded too, hence three in the
  // end.
  d->QueueFileName(std::nullopt);
  EXPECT_TRUE(DialogService().FileDialog(r));
  EXPECT_EQ(r.FileName, "/tmp/a.rec");
  EXPECT_FALSE(DialogService().FileDialog(r));
  EXPECT_FALSE(DialogService().FileDialog(r));  // nothing queued: cancel
  EXPECT_EQ(d->FileDialogs().size(), 3u);
  EXPECT_EQ(d->FileDialogs()[0].Filter, "Records|*.rec");
}

}  // namespace
}  // namespace korvan
