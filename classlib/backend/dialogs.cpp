/*
 * Sends dialogs through one replaceable service, which starts out as the scripted one. A scripted
 * dialog records its request and takes the front of its answer queue; with an empty queue, message
 * boxes and message dialogs give their default button and the file, colour and print dialogs
 * cancel. The free MessageBox and MessageBeep forward to whichever service is installed.
 */
#include "classlib/backend/dialogs.h"

namespace korvan {
namespace {

std::unique_ptr<TDialogService>& Service() {
  static std::unique_ptr<TDialogService> s = std::make_unique<TScriptedDialogs>();
  return s;
}

}  // namespace

int DefaultMessageBoxAnswer(UINT flags) {
  // Rows follow the MB_ button sets 0 to 5, columns the default button. Sets with fewer than three
  // buttons repeat their last one, so MB_YESNO | MB_DEFBUTTON3 gives IDNO.
  static const int kButtons[6][3] = {
      {IDOK, IDOK, IDOK},           {IDOK, IDCANCEL, IDCANCEL},  {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL},      {IDYES, IDNO, IDNO},         {IDRETRY, IDCANCEL, IDCANCEL},
  };
  UINT type = flags & 0x0F;
  if (type > 5) type = 0;
  // Bits 8 to 11 choose the column: flags 0x0104 give row 4, column 1, which is IDNO.
  UINT def = (flags >> 8) & 0x0F;
  if (def > 2) def = 0;
  return kButtons[type][def];
}

int TScriptedDialogs::MessageBox(const std::string& text, const std::string& caption, UINT flags) {
  int answer = DefaultMessageBoxAnswer(flags);
  if (!FAnswers.empty()) {
    answer = FAnswers.front();
    FAnswers.pop_front();
  }
  FMessageBoxes.push_back({text, caption, flags, answer});
  return answer;
}

bool TScriptedDialogs::FileDialog(TFileDialogRequest& request) {
  // Recorded before the answer is filled in, so the log shows what the caller proposed.
  FFileDialogs.push_back(request);
  if (FFileNames.empty()) return false;
  auto name = FFileNames.front();
  FFileNames.pop_front();
  if (!name) return false;
  request.FileName = *name;
  request.FileNames = {*name};
  return true;
}

void TScriptedDialogs::MessageBeep(UINT type) { FBeeps.push_back(type); }

int MsgDlgButtonResult(TMsgDlgBtn button) {
  // Indexed by TMsgDlgBtn, so both must keep the same order: mbOK is 2 and gives IDOK.
  static const int kResults[] = {IDYES, IDNO, IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, 8, 9, 10, 0};
  return kResults[button];
}

TMsgDlgBtn DefaultMsgDlgButton(TMsgDlgButtons buttons) {
  if (buttons.Contains(mbOK) || buttons.Empty()) return mbOK;
  if (buttons.Contains(mbYes)) return mbYes;
  // The remaining buttons go by enum order, so mbAbortRetryIgnore gives mbAbort.
  for (int b = mbYes; b <= mbHelp; ++b)
    if (buttons.Contains(static_cast<TMsgDlgBtn>(b))) return static_cast<TMsgDlgBtn>(b);
  return mbOK;
}

int TScriptedDialogs::MessageDlg(const TMessageDlgRequest& request) {
  int answer = MsgDlgButtonResult(DefaultMsgDlgButton(request.Buttons));
  // MessageBox draws on this same queue, so answers are used up in call order across both, and
  // none is checked against the offered buttons.
  if (!FAnswers.empty()) {
    answer = FAnswers.front();
    FAnswers.pop_front();
  }
  FMessageDlgs.push_back({request, answer});
  return answer;
}

bool TScriptedDialogs::ColorDialog(TColorDialogRequest& request) {
  FColorDialogs.push_back(request);
  if (FColors.empty()) return false;
  auto color = FColors.front();
  FColors.pop_front();
  if (!color) return false;
  request.Color = *color;
  return true;
}

bool TScriptedDialogs::PrintDialog(TPrintDialogRequest& request) {
  FPrintDialogs.push_back(request);
  if (FPrintAnswers.empty()) return false;
  auto answer = FPrintAnswers.front();
  FPrintAnswers.pop_front();
  if (!answer) return false;
  // The queued settings replace the whole request, Setup and the page limits included.
  request = *answer;
  return true;
}

void TScriptedDialogs::Clear() {
  FAnswers.clear();
  FFileNames.clear();
  FMessageBoxes.clear();
  FFileDialogs.clear();
  FBeeps.clear();
  FColors.clear();
  FPrintAnswers.clear();
  FMessageDlgs.clear();
  FColorDialogs.clear();
  FPrintDialogs.clear();
}

TDialogService& DialogService() { return *Service(); }

void SetDialogService(std::unique_ptr<TDialogService> service) {
  Service() = service ? std::move(service) : std::make_unique<TScriptedDialogs>();
}

TScriptedDialogs* ScriptedDialogs() { return dynamic_cast<TScriptedDialogs*>(Service().get()); }

int MessageBox(const std::string& text, const std::string& caption, UINT flags) {
  return DialogService().MessageBox(text, caption, flags);
}

void MessageBeep(UINT type) { DialogService().MessageBeep(type); }

}  // namespace korvan
