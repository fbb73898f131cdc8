// Dialog components and message dialogs on the scripted dialog service: filter strings, the
// checks of the chosen name per option, default extensions, results of the button sets, and
// the colour and print dialogs handing their choice on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "classlib/backend/dialogs.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/printers.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::AppFixture;

// Runs the dialog components without a user: a test queues answers in the scripted service, calls
// Execute or MessageDlg, then compares the result with the requests the script recorded. Answers
// are used up in order, and a file dialog that finds no queued name counts as cancelled. Each test
// gets a directory of its own with one file that exists and one name that does not, which is what
// the checks on chosen names depend on. Settings on the application and the printer are shared
// between tests, so the tests that change them put them back.
class Dialogs : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FDir = std::filesystem::path(::testing::TempDir()) / "korvan_dialogs";
    std::filesystem::create_directories(FDir);
    // The temporary stream closes at the end of this statement, so the file is on disk before a
    // dialog looks for it.
    std::ofstream(Existing()) << "x";
  }
  void TearDown() override {
    std::filesystem::remove_all(FDir);
    AppFixture::TearDown();
  }
  std::string Existing() const { return (FDir / "here.txt").string(); }
  std::string Missing() const { return (FDir / "gone.txt").string(); }
  // The pointer is dereferenced unchecked, so the scripted service has to be in place, which the
  // base SetUp must have seen to before a test calls this.
  TScriptedDialogs& Script() { return *ScriptedDialogs(); }

  std::filesystem::path FDir;
};

TEST_F(Dialogs, FilterStringsSplitIntoDescriptionsAndPatterns) {
  auto f = ParseFilter("Text files (*.txt)|*.txt;*.log|All files|*.*");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].Description, "Text files (*.txt)");
  EXPECT_EQ(f[0].Patterns, (std::vector<std::string>{"*.txt", "*.log"}));
  EXPECT_EQ(f[1].Patterns, (std::vector<std::string>{"*.*"}));
  EXPECT_TRUE(ParseFilter("").empty());
  EXPECT_TRUE(ParseFilter("Lonely description").empty());
  // Only complete pairs count: "A|*.a" gives one entry and the lone "B" is dropped, just as a
  // description by itself gives none above.
  EXPECT_EQ(ParseFilter("A|*.a|B").size(), 1u);  // a trailing description without patterns
  // Blanks around a pattern are trimmed and the empty piece after the last semicolon is skipped,
  // but patterns that differ only in case both stay.
  EXPECT_EQ(ParseFilter("Scope|*.osc; *.OSC ;").front().Patterns, (std::vector<std::string>{"*.osc", "*.OSC"}));
}

TEST_F(Dialogs, OpenDialogHandsItsSettingsToTheServiceAndTakesTheChoice) {
  TOpenDialog dlg(nullptr);
  dlg.SetFilter("Scope files|*.osc|All|*.*");
  dlg.SetFilterIndex(2);
  dlg.SetInitialDir(FDir.string());
  dlg.SetFileName("old.osc");
  std::vector<std::string> events;
  dlg.OnShow = [&](TObject*) { events.push_back("show"); };
  dlg.OnClose = [&](TObject*) { events.push_back("close"); };
  Script().QueueFileName(Existing());
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(dlg.FileName(), Existing());
  EXPECT_EQ(dlg.Files()->Count(), 1);
  EXPECT_EQ(events, (std::vector<std::string>{"show", "close"}));
  // The recorded request holds the settings as they were when the dialog opened, so its file name
  // is still "old.osc" although the component has since taken the chosen one.
  const auto& r = Script().FileDialogs().at(0);
  EXPECT_FALSE(r.Save);
  EXPECT_EQ(r.Title, "Open");
  EXPECT_EQ(r.Filter, "Scope files|*.osc|All|*.*");
  EXPECT_EQ(r.FilterIndex, 2);
  EXPECT_EQ(r.InitialDir, FDir.string());
  EXPECT_EQ(r.FileName, "old.osc");
  // Cancel keeps the name.
  EXPECT_FALSE(dlg.Execute());
  // The single queued name was used up by the first Execute, so the second one was cancelled.
  EXPECT_EQ(dlg.FileName(), Existing());
}

TEST_F(Dialogs, ChosenNamesAreCheckedAsTheOptionsSay) {
  // Each row is one choice made in the dialog. For "create prompt, no" the missing name is chosen,
  // the box is answered with IDNO and the name is refused, which makes one message box and two
  // file dialogs. With ofFileMustExist the box only informs, so even IDOK leaves the name refused.
  struct {
    const char* Name;
    TOpenOptions Options;
    bool Save;
    bool NameExists;
    int Answer;  // to the message box, 0 for none expected
    bool Accepted;
  } table[] = {
      {"plain open of a missing file", {}, false, false, 0, true},
      {"file must exist", {ofFileMustExist}, false, false, IDOK, false},
      {"file must exist, present", {ofFileMustExist}, false, true, 0, true},
      {"create prompt, yes", {ofCreatePrompt}, false, false, IDYES, true},
      {"create prompt, no", {ofCreatePrompt}, false, false, IDNO, false},
      {"no validate", {ofFileMustExist, ofNoValidate}, false, false, 0, true},
      {"overwrite prompt, yes", {ofOverwritePrompt}, true, true, IDYES, true},
      {"overwrite prompt, no", {ofOverwritePrompt}, true, true, IDNO, false},
      {"save without prompt", {}, true, true, 0, true},
      {"save, create prompt", {ofCreatePrompt}, true, false, IDYES, true},
  };
  for (const auto& t : table) {
    SCOPED_TRACE(t.Name);
    // Drops the answers and records of the row before, since the counts below are per row.
    Script().Clear();
    std::unique_ptr<TOpenDialog> dlg(t.Save ? new TSaveDialog(nullptr) : new TOpenDialog(nullptr));
    dlg->SetOptions(t.Options);
    const std::string name = t.NameExists ? Existing() : Missing();
    Script().QueueFileName(name);
    // Queued only when a box is expected; an unused answer would otherwise stay in the script.
    if (t.Answer) Script().QueueAnswer(t.Answer);
    // A refused name sends the user back to the dialog, which the empty script cancels.
    EXPECT_EQ(dlg->Execute(), t.Accepted);
    EXPECT_EQ(Script().MessageBoxes().size(), t.Answer ? 1u : 0u);
    // An accepted name needs one request. A refused one adds a second, which finds no name queued
    // and ends Execute with false.
    EXPECT_EQ(Script().FileDialogs().size(), t.Accepted ? 1u : 2u);
    if (t.Accepted) {
      EXPECT_EQ(dlg->FileName(), name);
    } else {
      EXPECT_EQ(Script().FileDialogs().back().FileName, name);  // offered again
    }
  }
}

TEST_F(Dialogs, MissingFileMessageNamesTheFileAndTheDialogComesBack) {
  TOpenDialog dlg(nullptr);
  dlg.SetOptions({ofFileMustExist});
  dlg.SetTitle("Load curve");
  Script().QueueFileName(Missing());
  // The second name answers the dialog that opens again after the first was refused, so a single
  // Execute uses up both.
  Script().QueueFileName(Existing());
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(dlg.FileName(), Existing());
  ASSERT_EQ(Script().MessageBoxes().size(), 1u);
  const auto& box = Script().MessageBoxes()[0];
  // Only the presence of the full path is checked, which leaves the wording of the message free to
  // change.
  EXPECT_NE(box.Text.find(Missing()), std::string::npos);
  EXPECT_EQ(box.Caption, "Load curve");
  EXPECT_EQ(box.Flags, MB_OK | MB_ICONWARNING);
}

TEST_F(Dialogs, DefaultExtensionIsAddedToNamesWithoutOne) {
  TSaveDialog dlg(nullptr);
  dlg.SetDefaultExt("osc");
  const std::string base = (FDir / "scope").string();
  Script().QueueFileName(base);
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(dlg.FileName(), base + ".osc");
  EXPECT_FALSE(dlg.Options().Contains(ofExtensionDifferent));
  EXPECT_EQ(Script().FileDialogs()[0].Title, "Save As");
  // Another extension is kept, not replaced or extended, and Execute reports it by putting
  // ofExtensionDifferent into the dialog's own options.
  Script().QueueFileName(base + ".BMP");
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(dlg.FileName(), base + ".BMP");
  EXPECT_TRUE(dlg.Options().Contains(ofExtensionDifferent));
  // The comparison ignores case, so ".OSC" matches "osc". The flag set by the Execute before has
  // to be cleared again, which is why the same dialog is reused.
  Script().QueueFileName(base + ".OSC");
  ASSERT_TRUE(dlg.Execute());
  EXPECT_FALSE(dlg.Options().Contains(ofExtensionDifferent));
}

TEST_F(Dialogs, MessageDlgAnswersWithTheDefaultButtonOfEachSet) {
  struct {
    TMsgDlgButtons Buttons;
    int Result;
  } table[] = {
      {{mbOK}, mrOk},          {mbOKCancel, mrOk},   {mbYesNoCancel, mrYes}, {{mbAbort}, mrAbort},
      {mbAbortRetryIgnore, mrAbort}, {{mbNo, mbCancel}, mrNo}, {mbYesAllNoAllCancel, mrYes}, {{}, mrOk},
  };
  // No answer is queued while the table runs, so each call returns the result of its default
  // button. That need not be OK or Yes: {mbNo, mbCancel} gives mrNo. An empty set is answered with
  // mrOk.
  for (const auto& t : table) EXPECT_EQ(MessageDlg("?", mtConfirmation, t.Buttons, 0), t.Result);
  Script().QueueAnswer(mrNoToAll);
  EXPECT_EQ(MessageDlg("Replace?", mtWarning, mbYesAllNoAllCancel, 0), mrNoToAll);
  // The table's calls are recorded too, so the request of interest is the last one.
  const auto& last = Script().MessageDlgs().back();
  EXPECT_EQ(last.Request.Caption, "Warning");
  EXPECT_EQ(last.Request.DlgType, mtWarning);
  EXPECT_TRUE(last.Request.Buttons.Contains(mbYesToAll));
}

TEST_F(Dialogs, ShowMessageUsesTheApplicationTitle) {
  Application->SetTitle("Scope Show");
  ShowMessage("File : a.osc not found");
  ASSERT_EQ(Script().MessageDlgs().size(), 1u);
  EXPECT_EQ(Script().MessageDlgs()[0].Request.Caption, "Scope Show");
  EXPECT_EQ(Script().MessageDlgs()[0].Request.Text, "File : a.osc not found");
  EXPECT_EQ(Script().MessageDlgs()[0].Request.Buttons, TMsgDlgButtons{mbOK});
  // These types bring captions of their own, which win over the application title that is still
  // set here.
  const std::pair<TMsgDlgType, const char*> captions[] = {
      {mtError, "Error"}, {mtInformation, "Information"}, {mtConfirmation, "Confirm"}};
  for (auto [type, caption] : captions) {
    MessageDlg("x", type, {mbOK}, 0);
    EXPECT_EQ(Script().MessageDlgs().back().Request.Caption, caption);
  }
  // The title belongs to the application object and not to this test.
  Application->SetTitle("");
}

TEST_F(Dialogs, ColorDialogProposesAndTakesTheColour) {
  TColorDialog dlg(nullptr);
  dlg.SetColor(clBtnFace);
  // The low byte of a TColor is red, so 0x0000FF is the same value as clRed.
  Script().QueueColor(0x0000FF);
  ASSERT_TRUE(dlg.Execute());
  EXPECT_EQ(Script().ColorDialogs()[0].Color, 0xC0C0C0u);  // system colours go in resolved
  EXPECT_EQ(dlg.Color(), clRed);
  // An empty optional stands for cancel, which must leave the colour chosen before in place.
  Script().QueueColor(std::nullopt);
  EXPECT_FALSE(dlg.Execute());
  EXPECT_EQ(dlg.Color(), clRed);
}

TEST_F(Dialogs, PrintDialogsSetUpThePrinter) {
  // SetPrinter hands back the printer it replaces, and the caller has to delete it. Starting
  // without one keeps settings made elsewhere out of the checks below.
  delete SetPrinter(nullptr);
  TPrintDialog dlg(nullptr);
  dlg.SetMaxPage(4);
  dlg.SetCopies(2);
  // The answer uses the service's plain numbers, which the dialog translates: Orientation 1
  // becomes poLandscape and PrintRange 2 becomes prPageNums.
  TPrintDialogRequest answer;
  answer.OutputFileName = (FDir / "out.pdf").string();
  answer.Orientation = 1;
  answer.Copies = 3;
  answer.PrintRange = 2;
  answer.FromPage = 2;
  answer.ToPage = 3;
  Script().QueuePrintAnswer(answer);
  ASSERT_TRUE(dlg.Execute());
  const auto& asked = Script().PrintDialogs()[0];
  EXPECT_FALSE(asked.Setup);
  EXPECT_EQ(asked.Copies, 2);
  EXPECT_EQ(asked.MaxPage, 4);
  // The choice goes two ways: file, orientation and copies to the printer, range and pages to the
  // dialog component.
  EXPECT_EQ(Printer()->OutputFileName(), answer.OutputFileName);
  EXPECT_EQ(Printer()->Orientation(), poLandscape);
  EXPECT_EQ(Printer()->Copies(), 3);
  EXPECT_EQ(dlg.PrintRange(), prPageNums);
  EXPECT_EQ(dlg.FromPage(), 2);
  EXPECT_TRUE(dlg.PrintToFile());

  TPrinterSetupDialog setup(nullptr);
  // The same answer is sent again with only the orientation turned back, so poPortrait below shows
  // that the setup dialog also writes to the printer.
  answer.Orientation = 0;
  Script().QueuePrintAnswer(answer);
  ASSERT_TRUE(setup.Execute());
  EXPECT_TRUE(Script().PrintDialogs()[1].Setup);
  EXPECT_EQ(Script().PrintDialogs()[1].Orientation, 1);  // the printer's setting went in
  EXPECT_EQ(Printer()->Orientation(), poPortrait);
  Script().QueuePrintAnswer(std::nullopt);
  EXPECT_FALSE(setup.Execute());
  // The printer now carries an output file inside this test's directory, so it is not left for
  // later tests.
  delete SetPrinter(nullptr);
}

}  // namespace
}  // namespace korvan
