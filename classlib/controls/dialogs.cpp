/*
 * Turns each dialog component's properties into a plain request struct, hands it to
 * DialogService() and copies the answer back only when the user confirmed. Every Execute here
 * wraps that exchange in a lambda passed to TCommonDialog::Run, so OnShow comes before it and
 * OnClose after it, also on a cancel. File dialogs add a retry loop around the service, with the
 * virtual AcceptName deciding whether a name stands. Both print dialogs start from the shared
 * Printer's settings and write the confirmed ones back to it.
 */
#include "classlib/controls/dialogs.h"

#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/printers.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {
namespace {

// Strips spaces only; tabs stay. An all-blank string must return early, since substr from npos
// would throw. For "  a b " the first non-space is at 2 and the last at 4, so 4 - 2 + 1 = 3
// characters remain: "a b".
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string CaptionOf(TMsgDlgType t) {
  switch (t) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    // mtCustom lands here, which is how ShowMessage gets the application's title. Application must
    // exist by then.
    default: return Application->Title();
  }
}

// The default extension comes without its dot, as the user types it.
std::string WithDefaultExt(const std::string& name, const std::string& ext) {
  // Only a name with no extension is changed: "report" with "txt" or ".txt" becomes "report.txt",
  // while "report.doc" stays as it is.
  if (ext.empty() || !ExtractFileExt(name).empty()) return name;
  return name + (ext.front() == '.' ? ext : "." + ext);
}

// Compares without regard to case and accepts ext with or without its dot, so "A.TXT" matches
// "txt".
bool SameExt(const std::string& name, std::string ext) {
  if (!ext.empty() && ext.front() != '.') ext = "." + ext;
  return UpperCase(ExtractFileExt(name)) == UpperCase(ext);
}

}  // namespace

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int) {
  TMessageDlgRequest r;
  r.Text = Msg;
  r.Caption = CaptionOf(DlgType);
  r.DlgType = DlgType;
  // An empty set would leave the box without a button to answer with, so it becomes a lone OK.
  r.Buttons = Buttons.Empty() ? TMsgDlgButtons{mbOK} : Buttons;
  return DialogService().MessageDlg(r);
}

void ShowMessage(const std::string& Msg) { MessageDlg(Msg, mtCustom, {mbOK}, 0); }

std::vector<TFilterEntry> ParseFilter(const std::string& Filter) {
  std::vector<std::string> fields;
  std::string field;
  for (char ch : Filter) {
    if (ch == '|') {
      fields.push_back(field);
      field.clear();
    } else {
      field += ch;
    }
  }
  // The last field has no "|" after it, so it is added here. An empty Filter thus gives one empty
  // field, which makes no pair and no entry.
  fields.push_back(field);
  std::vector<TFilterEntry> out;
  // Steps by pairs. "Text|*.txt; *.log|All" splits into three fields: i = 0 gives "Text" with
  // "*.txt" and "*.log", and i = 2 fails 3 < 3, so "All" is left out.
  for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
    TFilterEntry e;
    e.Description = fields[i];
    std::string pattern;
    // The added ";" ends the last pattern, so the loop needs no extra step after it. Blank
    // patterns, as from ";;", are skipped.
    for (char ch : fields[i + 1] + ";") {
      if (ch != ';') {
        pattern += ch;
        continue;
      }
      if (!Trimmed(pattern).empty()) e.Patterns.push_back(Trimmed(pattern));
      pattern.clear();
    }
    out.push_back(std::move(e));
  }
  return out;
}

// ---- file dialogs ------------------------------------------------------------------------

KORVAN_PUBLISHED(TCommonDialog) {
  p.Int("HelpContext", &TCommonDialog::HelpContext, &TCommonDialog::SetHelpContext, 0);
  p.Event("OnClose", &TCommonDialog::OnClose);
  p.Event("OnShow", &TCommonDialog::OnShow);
}

// The last argument of an entry repeats the member's initial value in dialogs.h, such as 1 for
// FilterIndex; change both together.
KORVAN_PUBLISHED(TOpenDialog) {
  p.String("DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
  p.String("FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName);
  p.String("Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter);
  p.Int("FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex, 1);
  p.String("InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
  p.Set("Options", &TOpenDialog::Options, &TOpenDialog::SetOptions, TOpenOptions{ofHideReadOnly});
  p.String("Title", &TOpenDialog::Title, &TOpenDialog::SetTitle);
}

KORVAN_PUBLISHED(TSaveDialog) {}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TCommonDialog(AOwner), FFiles(std::make_unique<TStringList>()) {}
TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::AcceptName(const std::string& Name) {
  // An existing file passes at once, so the checks below deal only with missing ones.
  if (FileExists(Name)) return true;
  const std::string dir = ExtractFilePath(Name);
  // A name without a folder part has no path to check and goes on to the file checks.
  if (FOptions.Contains(ofPathMustExist) && !dir.empty() && !DirectoryExists(dir)) {
    MessageBox(Name + "\nPath does not exist.\nCheck the path and try again.", FTitle.empty() ? "Open" : FTitle,
               MB_OK | MB_ICONWARNING);
    return false;
  }
  // Comes before ofCreatePrompt: with both options set, a missing file is refused and the question
  // is never asked.
  if (FOptions.Contains(ofFileMustExist)) {
    MessageBox(Name + "\nFile not found.\nCheck the file name and try again.", FTitle.empty() ? "Open" : FTitle,
               MB_OK | MB_ICONWARNING);
    return false;
  }
  if (FOptions.Contains(ofCreatePrompt))
    return MessageBox(Name + "\nThis file does not exist.\nDo you want to create it?", FTitle.empty() ? "Open" : FTitle,
                      MB_YESNO | MB_ICONQUESTION) == IDYES;
  return true;
}

bool TSaveDialog::AcceptName(const std::string& Name) {
  const std::string title = Title().empty() ? "Save As" : Title();
  const std::string dir = ExtractFilePath(Name);
  // Unlike the open dialog, a missing folder is refused whether or not ofPathMustExist is set.
  if (!dir.empty() && !DirectoryExists(dir)) {
    MessageBox(Name + "\nPath does not exist.\nCheck the path and try again.", title, MB_OK | MB_ICONWARNING);
    return false;
  }
  if (FileExists(Name) && Options().Contains(ofOverwritePrompt))
    return MessageBox(Name + " already exists.\nDo you want to replace it?", title, MB_YESNO | MB_ICONWARNING) == IDYES;
  if (!FileExists(Name) && Options().Contains(ofCreatePrompt))
    return MessageBox(Name + "\nThis file does not exist.\nDo you want to create it?", title, MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
  return true;
}

bool TOpenDialog::Execute() {
  return Run([this] {
    TFileDialogRequest r;
    r.Save = IsSaveDialog();
    r.Title = FTitle.empty() ? (r.Save ? "Save As" : "Open") : FTitle;
    r.Filter = FFilter;
    r.FilterIndex = FFilterIndex;
    r.InitialDir = FInitialDir;
    r.DefaultExt = FDefaultExt;
    r.FileName = FFileName;
    r.Options = FOptions.Bits();
    for (;;) {
      // Each round works on a fresh copy, so a refused answer leaves no trace in r except the file
      // name set below.
      TFileDialogRequest attempt = r;
      if (!DialogService().FileDialog(attempt)) return false;
      std::vector<std::string> names = attempt.FileNames;
      // The service may answer with FileName alone; this keeps names non-empty, which the front()
      // calls below rely on.
      if (names.empty()) names.push_back(attempt.FileName);
      bool accepted = true;
      for (std::string& n : names) {
        // The extension goes on before the check, so AcceptName tests the very name that will be
        // stored.
        n = WithDefaultExt(n, FDefaultExt);
        // ofNoValidate skips AcceptName and its message boxes altogether. Otherwise the first
        // refused name rejects the whole selection.
        if (!(FOptions.Contains(ofNoValidate) || AcceptName(n))) {
          accepted = false;
          break;
        }
      }
      if (!accepted) {
        // The dialog reopens with the first name, even when a later one was refused.
        r.FileName = names.front();
        continue;
      }
      FFileName = names.front();
      FFilterIndex = attempt.FilterIndex;
      FFiles->Clear();
      for (const std::string& n : names) FFiles->Add(n);
      // Reports back through Options: with DefaultExt "txt", choosing "a.doc" sets the flag, while
      // "a.TXT" or an empty DefaultExt clears it.
      if (!FDefaultExt.empty() && !SameExt(FFileName, FDefaultExt))
        FOptions.Include(ofExtensionDifferent);
      else
        FOptions.Exclude(ofExtensionDifferent);
      return true;
    }
  });
}

// ---- colour and print dialogs ------------------------------------------------------------

KORVAN_PUBLISHED(TColorDialog) {
  p.Color("Color", &TColorDialog::Color, &TColorDialog::SetColor, clBlack);
  p.Set("Options", &TColorDialog::Options, &TColorDialog::SetOptions, TColorDialogOptions{});
}

bool TColorDialog::Execute() {
  return Run([this] {
    TColorDialogRequest r;
    r.Color = static_cast<std::uint32_t>(ColorToRGB(FColor));
    r.Options = FOptions.Bits();
    if (!DialogService().ColorDialog(r)) return false;
    // Keeps the low 24 bits, so FColor holds a plain RGB value after confirming; a cancel leaves
    // it untouched.
    FColor = static_cast<TColor>(r.Color & 0xFFFFFF);
    return true;
  });
}

namespace {

TPrintDialogRequest RequestOfPrinter() {
  TPrinter* p = Printer();
  TPrintDialogRequest r;
  // A negative index means no printer is selected, and the name then stays as the request
  // initialises it.
  if (p->PrinterIndex() >= 0) r.PrinterName = p->Printers()->Strings(p->PrinterIndex());
  r.OutputFileName = p->OutputFileName();
  r.Orientation = p->Orientation() == poLandscape ? 1 : 0;
  r.Copies = p->Copies();
  return r;
}

void ApplyToPrinter(const TPrintDialogRequest& r) {
  TPrinter* p = Printer();
  // The settings of a job in progress are left alone; the whole answer is dropped for the Printer.
  if (p->Printing()) return;
  p->SetOrientation(r.Orientation == 1 ? poLandscape : poPortrait);
  p->SetOutputFileName(r.OutputFileName);
  p->SetCopies(r.Copies);
  // An empty name, or one no longer in the list, gives -1, the same "none selected" that
  // RequestOfPrinter tests for.
  const int index = r.PrinterName.empty() ? -1 : p->Printers()->IndexOf(r.PrinterName);
  p->SetPrinterIndex(index);
}

}  // namespace

KORVAN_PUBLISHED(TPrintDialog) {
  p.Bool("Collate", &TPrintDialog::Collate, &TPrintDialog::SetCollate, false);
  p.Int("Copies", &TPrintDialog::Copies, &TPrintDialog::SetCopies, 1);
  p.Int("FromPage", &TPrintDialog::FromPage, &TPrintDialog::SetFromPage, 0);
  p.Int("MinPage", &TPrintDialog::MinPage, &TPrintDialog::SetMinPage, 0);
  p.Int("MaxPage", &TPrintDialog::MaxPage, &TPrintDialog::SetMaxPage, 0);
  p.Set("Options", &TPrintDialog::Options, &TPrintDialog::SetOptions, TPrintDialogOptions{});
  p.Bool("PrintToFile", &TPrintDialog::PrintToFile, &TPrintDialog::SetPrintToFile, false);
  p.Enum("PrintRange", &TPrintDialog::PrintRange, &TPrintDialog::SetPrintRange, prAllPages);
  p.Int("ToPage", &TPrintDialog::ToPage, &TPrintDialog::SetToPage, 0);
}

bool TPrintDialog::Execute() {
  return Run([this] {
    TPrintDialogRequest r = RequestOfPrinter();
    // Replaces the Printer's count taken by RequestOfPrinter: the component's own Copies is what
    // the dialog shows first.
    r.Copies = FCopies;
    r.Collate = FCollate;
    r.PrintRange = FPrintRange;
    r.FromPage = FFromPage;
    r.ToPage = FToPage;
    r.MinPage = FMinPage;
    r.MaxPage = FMaxPage;
    r.Options = FOptions.Bits();
    if (!DialogService().PrintDialog(r)) return false;
    ApplyToPrinter(r);
    FCopies = r.Copies;
    FCollate = r.Collate;
    // The answer is a plain int, so anything outside prAllPages (0) to prPageNums (2) falls back
    // to prAllPages; 5 becomes 0.
    FPrintRange = static_cast<TPrintRange>(r.PrintRange >= 0 && r.PrintRange <= 2 ? r.PrintRange : 0);
    FFromPage = r.FromPage;
    FToPage = r.ToPage;
    // Derived from the answer: a non-empty output file name is what counts as printing to a file.
    FPrintToFile = !r.OutputFileName.empty();
    return true;
  });
}

KORVAN_PUBLISHED(TPrinterSetupDialog) {}

bool TPrinterSetupDialog::Execute() {
  return Run([] {
    TPrintDialogRequest r = RequestOfPrinter();
    // Marks the request as printer set-up, though it goes through the same PrintDialog service
    // call. Copies and output file travel along from the Printer and are written back with the
    // rest.
    r.Setup = true;
    if (!DialogService().PrintDialog(r)) return false;
    ApplyToPrinter(r);
    return true;
  });
}

// TCommonDialog is not listed: it is only the base, and its own Execute just returns false.
void controls_detail::RegisterDialogs() { RegisterClasses<TOpenDialog, TSaveDialog, TColorDialog, TPrintDialog, TPrinterSetupDialog>(); }

namespace {
// Initialising this constant makes the registration call at program start; the comma operator then
// yields true. Nothing reads the value.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterDialogs(), true);
}  // namespace

}  // namespace korvan
