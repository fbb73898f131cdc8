// Message boxes, file dialogs and the system beep go through one dialog service, so that a
// real window shows them and a test scripts them: queued answers, recorded texts, nothing blocks.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classlib/backend/messages.h"

namespace korvan {

// Buttons, icons and default button of a message box.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;

// Answers of a message box.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

struct TFileDialogRequest {
  bool Save = false;
  std::string Title;
  std::string Filter;  // "Text files|*.txt|All files|*.*"
  int FilterIndex = 1;
  std::string InitialDir;
  std::string DefaultExt;
  std::string FileName;  // in: proposed name; out: the chosen one (the first of several)
  std::vector<std::string> FileNames;  // out: every chosen name
  UINT Options = 0;
};

// The message dialog's kinds and buttons; a dialog's answer is the chosen button's modal
// result (mrYes ... mrYesToAll, the numbers of IDOK ... IDNO and beyond).
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };

class TMsgDlgButtons {
 public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (auto b : buttons) FBits |= 1u << b;
  }
  constexpr bool Contains(TMsgDlgBtn b) const { return (FBits & (1u << b)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr unsigned Bits() const { return FBits; }
  friend constexpr bool operator==(TMsgDlgButtons, TMsgDlgButtons) = default;

 private:
  unsigned FBits = 0;
};

// The button sets of the system.
inline constexpr TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline constexpr TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};
inline constexpr TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline constexpr TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline constexpr TMsgDlgButtons mbAbortIgnore{mbAbort, mbIgnore};

// The answer a button gives (0 for mbHelp, which closes nothing).
int MsgDlgButtonResult(TMsgDlgBtn button);
// The default button of a set: OK, else Yes, else the first one.
TMsgDlgBtn DefaultMsgDlgButton(TMsgDlgButtons buttons);

struct TMessageDlgRequest {
  std::string Text;
  std::string Caption;
  TMsgDlgType DlgType = mtCustom;
  TMsgDlgButtons Buttons{mbOK};
};

struct TColorDialogRequest {
  std::uint32_t Color = 0;  // $00BBGGRR; in: proposed, out: chosen
  UINT Options = 0;
};

// The print and printer set-up dialogs: in, the printer's settings; out, the chosen ones.
struct TPrintDialogRequest {
  bool Setup = false;           // the printer set-up dialog rather than the print dialog
  std::string PrinterName;      // "" is the default printer
  std::string OutputFileName;   // not empty: the job goes to this PDF file
  int Orientation = 0;          // 0 portrait, 1 landscape
  int Copies = 1;
  bool Collate = false;
  int PrintRange = 0;           // 0 all pages, 1 the selection, 2 FromPage..ToPage
  int FromPage = 0;
  int ToPage = 0;
  int MinPage = 0;
  int MaxPage = 0;
  UINT Options = 0;
};

class TDialogService {
 public:
  virtual ~TDialogService() = default;
  virtual int MessageBox(const std::string& text, const std::string& caption, UINT flags) = 0;
  // True when the user chose a file (request.FileName holds it), false on cancel.
  virtual bool FileDialog(TFileDialogRequest& request) = 0;
  virtual void MessageBeep(UINT type) = 0;
  // The chosen button's modal result.
  virtual int MessageDlg(const TMessageDlgRequest& request) = 0;
  // True when the user confirmed; the request then holds the choice.
  virtual bool ColorDialog(TColorDialogRequest& request) = 0;
  virtual bool PrintDialog(TPrintDialogRequest& request) = 0;
};

// The headless service: answers from queues, or the default button when a queue is empty.
class TScriptedDialogs : public TDialogService {
 public:
  struct TMessageBoxCall {
    std::string Text;
    std::string Caption;
    UINT Flags = 0;
    int Answer = 0;
  };

  struct TMessageDlgCall {
    TMessageDlgRequest Request;
    int Answer = 0;
  };

  int MessageBox(const std::string& text, const std::string& caption, UINT flags) override;
  bool FileDialog(TFileDialogRequest& request) override;
  void MessageBeep(UINT type) override;
  int MessageDlg(const TMessageDlgRequest& request) override;
  bool ColorDialog(TColorDialogRequest& request) override;
  bool PrintDialog(TPrintDialogRequest& request) override;

  // The next answer of a message box or message dialog (IDxxx and mrXxx share their numbers).
  void QueueAnswer(int answer) { FAnswers.push_back(answer); }
  // The colour to choose, or std::nullopt to cancel; an empty queue cancels.
  void QueueColor(std::optional<std::uint32_t> color) { FColors.push_back(color); }
  // The settings the print dialog returns, or std::nullopt to cancel; an empty queue cancels.
  void QueuePrintAnswer(std::optional<TPrintDialogRequest> answer) { FPrintAnswers.push_back(std::move(answer)); }
  const std::vector<TMessageDlgCall>& MessageDlgs() const { return FMessageDlgs; }
  const std::vector<TColorDialogRequest>& ColorDialogs() const { return FColorDialogs; }
  const std::vector<TPrintDialogRequest>& PrintDialogs() const { return FPrintDialogs; }
  // A file name to choose, or std::nullopt to cancel the next file dialog.
  void QueueFileName(std::optional<std::string> name) { FFileNames.push_back(std::move(name)); }
  const std::vector<TMessageBoxCall>& MessageBoxes() const { return FMessageBoxes; }
  const std::vector<TFileDialogRequest>& FileDialogs() const { return FFileDialogs; }
  const std::vector<UINT>& Beeps() const { return FBeeps; }
  void Clear();

 private:
  std::deque<int> FAnswers;
  std::deque<std::optional<std::string>> FFileNames;
  std::vector<TMessageBoxCall> FMessageBoxes;
  std::vector<TFileDialogRequest> FFileDialogs;
  std::vector<UINT> FBeeps;
  std::deque<std::optional<std::uint32_t>> FColors;
  std::deque<std::optional<TPrintDialogRequest>> FPrintAnswers;
  std::vector<TMessageDlgCall> FMessageDlgs;
  std::vector<TColorDialogRequest> FColorDialogs;
  std::vector<TPrintDialogRequest> FPrintDialogs;
};

TDialogService& DialogService();
// Installs a service (nullptr restores a fresh scripted one).
void SetDialogService(std::unique_ptr<TDialogService> service);
// The installed service when it is the scripted one, else nullptr.
TScriptedDialogs* ScriptedDialogs();

// The answer a message box gives by its default button.
int DefaultMessageBoxAnswer(UINT flags);

int MessageBox(const std::string& text, const std::string& caption, UINT flags);
// type: MB_OK, an MB_ICON* value, or $FFFFFFFF for the simple beep.
void MessageBeep(UINT type);

}  // namespace korvan
