// Unit KrvMisc2, the button list box, the field lists and the program launcher.
//
// TPickBox: an owner-drawn list box whose items carry a button face with a caption of its own
// (line i of BtnCapts) at their left edge.
//
// Field strings: an item "f0|f1|f2" holds the fields f0, f1 and f2. TDataList is a string list
// with the field operations; TDataStrings offers them on a list that a form stores.
//
// TExecExe starts a program from its command line without a shell: the line is split into an
// argument vector (SplitCommandLine, os/process.h) and started by posix_spawn, so blanks and
// quotes in arguments arrive as written and no text of the line is run as a command.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/classes.h"
#include "classlib/rtl/types.h"

namespace korvan {

// The string list's duplicate rule, stored by name in a form file.
KORVAN_ENUM_INFO(TDuplicates, dupIgnore, dupAccept, dupError)

// The field operations on any list (bad indexes give "", -1 or false).
std::string GetSepStr(const TStrings& List, int Index, int Field);
int IndexOfSep(const TStrings& List, const std::string& Name);
bool AppendSepStr(TStrings& List, int Index, const std::string& Text);
bool ChangeSepStr(TStrings& List, int Index, int Field, const std::string& Text);

class TDataList : public TStringList {
 public:
  std::string GetSepStr(int Index, int Field) const { return korvan::GetSepStr(*this, Index, Field); }
  int IndexOfSep(const std::string& Name) const { return korvan::IndexOfSep(*this, Name); }
  bool AppendSepStr(int Index, const std::string& Text) { return korvan::AppendSepStr(*this, Index, Text); }
  bool ChangeSepStr(int Index, int Field, const std::string& Text) {
    return korvan::ChangeSepStr(*this, Index, Field, Text);
  }
};

class TDataStrings : public TComponent {
  KORVAN_CLASS(TDataStrings, TComponent)
 public:
  explicit TDataStrings(TComponent* AOwner);
  ~TDataStrings() override;

  TStringList* Data() const { return FData.get(); }
  void SetData(const TStrings* Value);
  int Count() const { return FData->Count(); }
  void SetCount(int) {}
  TDuplicates Duplicates() const { return FData->Duplicates(); }
  void SetDuplicates(TDuplicates Value) { FData->SetDuplicates(Value); }
  bool Sorted() const { return FData->Sorted(); }
  void SetSorted(bool Value) { FData->SetSorted(Value); }

  std::string GetSepStr(int Index, int Field) const { return korvan::GetSepStr(*FData, Index, Field); }
  int IndexOfSep(const std::string& Name) const { return korvan::IndexOfSep(*FData, Name); }
  bool AppendSepStr(int Index, const std::string& Text) { return korvan::AppendSepStr(*FData, Index, Text); }
  bool ChangeSepStr(int Index, int Field, const std::string& Text) {
    return korvan::ChangeSepStr(*FData, Index, Field, Text);
  }
  void Clear() { FData->Clear(); }
  void Delete(int Index) { FData->Delete(Index); }
  int Add(const std::string& S) { return FData->Add(S); }

 private:
  std::unique_ptr<TStringList> FData;
};

enum tPriority { prNormal, prLow, prHigh };
KORVAN_ENUM_INFO(tPriority, prNormal, prLow, prHigh)

class TExecExe : public TComponent {
  KORVAN_CLASS(TExecExe, TComponent)
 public:
  using TComponent::TComponent;

  bool WaitExe() const { return FWaitExe; }
  void SetWaitExe(bool Value) { FWaitExe = Value; }
  const std::string& ExeName() const { return FExeName; }
  void SetExeName(const std::string& Value) { FExeName = Value; }
  const std::string& WorkDir() const { return FWorkDir; }
  void SetWorkDir(const std::string& Value) { FWorkDir = Value; }
  tPriority Priority() const { return FPriority; }
  void SetPriority(tPriority Value) { FPriority = Value; }

  // Starts the program; false when it cannot be started (LastError says why). With WaitExe
  // it returns once the program has ended, repainting the owner form meanwhile.
  bool StartExe();
  // The errno value of the last start (0 after a success) and its text.
  int LastError() const { return FLastError; }
  std::string LastErrorText() const;
  // The exit code of the program waited for (-1 when it did not end normally).
  int ExitCode() const { return FExitCode; }

 private:
  bool FWaitExe = false;
  std::string FExeName;
  std::string FWorkDir;
  tPriority FPriority = prNormal;
  int FLastError = 0;
  int FExitCode = 0;
};

class TPickBox : public TCustomListBox {
  KORVAN_CLASS(TPickBox, TCustomListBox)
 public:
  explicit TPickBox(TComponent* AOwner);
  ~TPickBox() override;

  TFont* BtnFont() const { return FBtnFont.get(); }
  void SetBtnFont(const TFont* Value);
  int BtnWidth() const { return FBtnWidth; }
  void SetBtnWidth(int Value);  // values of 5 and below are refused
  TStringList* BtnCapts() const { return FBtnCapts.get(); }
  void SetBtnCapts(const TStrings* Value);

  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;

 private:
  std::unique_ptr<TFont> FBtnFont;
  std::unique_ptr<TFont> FSpareFont;
  int FBtnWidth = 25;
  std::unique_ptr<TStringList> FBtnCapts;
};

void RegisterKrvMisc2Lists();

}  // namespace korvan
