// The dialog components and message dialogs: TOpenDialog and TSaveDialog (filter strings
// "text|pattern|...", FilterIndex, DefaultExt and the options that check the chosen name),
// TColorDialog, TPrintDialog and TPrinterSetupDialog (they read and set the Printer), and
// MessageDlg and ShowMessage. All go through the dialog service: Qt dialogs in a real window,
// scripted answers headless (classlib/backend/dialogs.h).
#pragma once

#include <string>
#include <vector>

#include "classlib/backend/dialogs.h"
#include "classlib/controls/forms.h"
#include "classlib/rtl/classes.h"

namespace korvan {

// A message box of the type's caption and icon with the buttons; returns the chosen button's
// modal result (mrOk ... mrYesToAll). HelpCtx is kept for the system's signature.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);
// The message with an OK button under the application's title.
void ShowMessage(const std::string& Msg);

// One entry of a filter string: its description and its patterns ("*.txt;*.log" gives two).
struct TFilterEntry {
  std::string Description;
  std::vector<std::string> Patterns;
};
// Pairs of description and patterns separated by "|"; a trailing description without
// patterns is dropped.
std::vector<TFilterEntry> ParseFilter(const std::string& Filter);

class TCommonDialog : public TComponent {
  KORVAN_CLASS(TCommonDialog, TComponent)

 public:
  explicit TCommonDialog(TComponent* AOwner) : TComponent(AOwner) {}
  // Runs the dialog; true when the user confirmed.
  virtual bool Execute() { return false; }
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int v) { FHelpContext = v; }

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 protected:
  // OnShow, the service's dialog, OnClose.
  template <class F>
  bool Run(F&& Dialog) {
    if (OnShow) OnShow(this);
    const bool ok = Dialog();
    if (OnClose) OnClose(this);
    return ok;
  }

 private:
  int FHelpContext = 0;
};

enum TOpenOption {
  ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
  ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
  ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks,
  ofEnableIncludeNotify, ofEnableSizing
};
KORVAN_ENUM_INFO(TOpenOption, ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate,
                 ofAllowMultiSelect, ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt,
                 ofShareAware, ofNoReadOnlyReturn, ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames,
                 ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify, ofEnableSizing)

class TOpenOptions {
 public:
  using Element = TOpenOption;
  constexpr TOpenOptions() = default;
  constexpr TOpenOptions(std::initializer_list<TOpenOption> options) {
    for (auto o : options) FBits |= 1u << o;
  }
  constexpr bool Contains(TOpenOption o) const { return (FBits & (1u << o)) != 0; }
  constexpr TOpenOptions& Include(TOpenOption o) { FBits |= 1u << o; return *this; }
  constexpr TOpenOptions& Exclude(TOpenOption o) { FBits &= ~(1u << o); return *this; }
  constexpr unsigned Bits() const { return FBits; }
  static constexpr TOpenOptions FromBits(std::uint64_t b) {
    TOpenOptions s;
    s.FBits = static_cast<unsigned>(b & 0xFFFFF);
    return s;
  }
  friend constexpr bool operator==(TOpenOptions, TOpenOptions) = default;

 private:
  unsigned FBits = 0;
};

// Chooses a file to open. Execute repeats the dialog while the chosen name fails the options'
// checks (ofPathMustExist, ofFileMustExist, ofCreatePrompt answered No), each with a message
// box; a name without an extension gets DefaultExt.
class TOpenDialog : public TCommonDialog {
  KORVAN_CLASS(TOpenDialog, TCommonDialog)

 public:
  explicit TOpenDialog(TComponent* AOwner);
  ~TOpenDialog() override;

  const std::string& DefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(const std::string& v) { FDefaultExt = v; }
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& v) { FFileName = v; }
  const std::string& Filter() const { return FFilter; }
  void SetFilter(const std::string& v) { FFilter = v; }
  int FilterIndex() const { return FFilterIndex; }
  void SetFilterIndex(int v) { FFilterIndex = v; }
  const std::string& InitialDir() const { return FInitialDir; }
  void SetInitialDir(const std::string& v) { FInitialDir = v; }
  TOpenOptions Options() const { return FOptions; }
  void SetOptions(TOpenOptions v) { FOptions = v; }
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v) { FTitle = v; }
  // Every chosen name (several with ofAllowMultiSelect).
  TStrings* Files() const { return FFiles.get(); }

  bool Execute() override;

 protected:
  virtual bool IsSaveDialog() const { return false; }
  // The checks of a chosen name; false sends the user back to the dialog.
  virtual bool AcceptName(const std::string& Name);

 private:
  std::string FDefaultExt;
  std::string FFileName;
  std::string FFilter;
  int FFilterIndex = 1;
  std::string FInitialDir;
  TOpenOptions FOptions{ofHideReadOnly};
  std::string FTitle;
  std::unique_ptr<TStringList> FFiles;
};

// Chooses a file name to save to; with ofOverwritePrompt an existing file must be confirmed.
class TSaveDialog : public TOpenDialog {
  KORVAN_CLASS(TSaveDialog, TOpenDialog)

 public:
  explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}

 protected:
  bool IsSaveDialog() const override { return true; }
  bool AcceptName(const std::string& Name) override;
};

enum TColorDialogOption { cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor };
KORVAN_ENUM_INFO(TColorDialogOption, cdFullOpen, cdPreventFullOpen, cdShowHelp, cdSolidColor, cdAnyColor)

class TColorDialogOptions {
 public:
  using Element = TColorDialogOption;
  constexpr TColorDialogOptions() = default;
  constexpr TColorDialogOptions(std::initializer_list<TColorDialogOption> options) {
    for (auto o : options) FBits |= 1u << o;
  }
  constexpr bool Contains(TColorDialogOption o) const { return (FBits & (1u << o)) != 0; }
  constexpr unsigned Bits() const { return FBits; }
  static constexpr TColorDialogOptions FromBits(std::uint64_t b) {
    TColorDialogOptions s;
    s.FBits = static_cast<unsigned>(b & 0x1F);
    return s;
  }
  friend constexpr bool operator==(TColorDialogOptions, TColorDialogOptions) = default;

 private:
  unsigned FBits = 0;
};

class TColorDialog : public TCommonDialog {
  KORVAN_CLASS(TColorDialog, TCommonDialog)

 public:
  explicit TColorDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }
  TColorDialogOptions Options() const { return FOptions; }
  void SetOptions(TColorDialogOptions v) { FOptions = v; }
  bool Execute() override;

 private:
  TColor FColor = clBlack;
  TColorDialogOptions FOptions;
};

enum TPrintRange { prAllPages, prSelection, prPageNums };
KORVAN_ENUM_INFO(TPrintRange, prAllPages, prSelection, prPageNums)

enum TPrintDialogOption { poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile };
KORVAN_ENUM_INFO(TPrintDialogOption, poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile)

class TPrintDialogOptions {
 public:
  using Element = TPrintDialogOption;
  constexpr TPrintDialogOptions() = default;
  constexpr TPrintDialogOptions(std::initializer_list<TPrintDialogOption> options) {
    for (auto o : options) FBits |= 1u << o;
  }
  constexpr bool Contains(TPrintDialogOption o) const { return (FBits & (1u << o)) != 0; }
  constexpr unsigned Bits() const { return FBits; }
  static constexpr TPrintDialogOptions FromBits(std::uint64_t b) {
    TPrintDialogOptions s;
    s.FBits = static_cast<unsigned>(b & 0x3F);
    return s;
  }
  friend constexpr bool operator==(TPrintDialogOptions, TPrintDialogOptions) = default;

 private:
  unsigned FBits = 0;
};

// The print dialog: the printer, copies and page range; confirming sets the Printer's printer,
// orientation, copies and output file.
class TPrintDialog : public TCommonDialog {
  KORVAN_CLASS(TPrintDialog, TCommonDialog)

 public:
  explicit TPrintDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
  bool Collate() const { return FCollate; }
  void SetCollate(bool v) { FCollate = v; }
  int Copies() const { return FCopies; }
  void SetCopies(int v) { FCopies = v; }
  int FromPage() const { return FFromPage; }
  void SetFromPage(int v) { FFromPage = v; }
  int ToPage() const { return FToPage; }
  void SetToPage(int v) { FToPage = v; }
  int MinPage() const { return FMinPage; }
  void SetMinPage(int v) { FMinPage = v; }
  int MaxPage() const { return FMaxPage; }
  void SetMaxPage(int v) { FMaxPage = v; }
  TPrintDialogOptions Options() const { return FOptions; }
  void SetOptions(TPrintDialogOptions v) { FOptions = v; }
  TPrintRange PrintRange() const { return FPrintRange; }
  void SetPrintRange(TPrintRange v) { FPrintRange = v; }
  bool PrintToFile() const { return FPrintToFile; }
  void SetPrintToFile(bool v) { FPrintToFile = v; }
  bool Execute() override;

 private:
  bool FCollate = false;
  int FCopies = 1;
  int FFromPage = 0;
  int FToPage = 0;
  int FMinPage = 0;
  int FMaxPage = 0;
  TPrintDialogOptions FOptions;
  TPrintRange FPrintRange = prAllPages;
  bool FPrintToFile = false;
};

// The printer set-up dialog: printer and orientation for the Printer.
class TPrinterSetupDialog : public TCommonDialog {
  KORVAN_CLASS(TPrinterSetupDialog, TCommonDialog)

 public:
  explicit TPrinterSetupDialog(TComponent* AOwner) : TCommonDialog(AOwner) {}
  bool Execute() override;
};

}  // namespace korvan
