#include "system/krvmisc2_lists.h"

#include <cstring>
#include <thread>

#include "classlib/components/registry.h"
#include "classlib/controls/forms.h"
#include "classlib/rtl/sysutils.h"
#include "os/process.h"

namespace korvan {

namespace {
bool InRange(const TStrings& List, int Index) { return Index >= 0 && Index < List.Count(); }
}  // namespace

std::string GetSepStr(const TStrings& List, int Index, int Field) {
  if (!InRange(List, Index)) return "";
  std::string s = List.Strings(Index);
  for (int f = 0; f < Field; ++f) {
    const std::size_t bar = s.find('|');
    if (bar == std::string::npos) return "";
    s.erase(0, bar + 1);
  }
  return Trim(s.substr(0, s.find('|')));
}

int IndexOfSep(const TStrings& List, const std::string& Name) {
  for (int i = 0; i < List.Count(); ++i) {
    const std::string s = List.Strings(i);
    const std::size_t bar = s.find('|');
    if (bar != std::string::npos && AnsiSameText(s.substr(0, bar), Name)) return i;
  }
  return -1;
}

bool AppendSepStr(TStrings& List, int Index, const std::string& Text) {
  if (!InRange(List, Index)) return false;
  std::string s = List.Strings(Index);
  if (s.empty())
    s = Text;
  else if (s.back() == '|')
    s += Text;
  else
    s += "|" + Text;
  List.SetStrings(Index, s);
  return true;
}

bool ChangeSepStr(TStrings& List, int Index, int Field, const std::string& Text) {
  if (!InRange(List, Index) || Field < 1) return false;
  std::string s = List.Strings(Index);
  std::size_t start = std::string::npos;
  for (int f = 0, from = 0; f < Field; ++f) {
    start = s.find('|', from);
    if (start == std::string::npos) return false;
    from = static_cast<int>(start) + 1;
  }
  const std::size_t end = s.find('|', start + 1);
  s.replace(start + 1, (end == std::string::npos ? s.size() : end) - start - 1, Text);
  List.SetStrings(Index, s);
  return true;
}

// ---- TDataStrings ------------------------------------------------------------------------
TDataStrings::TDataStrings(TComponent* AOwner) : TComponent(AOwner), FData(std::make_unique<TStringList>()) {}
TDataStrings::~TDataStrings() = default;

void TDataStrings::SetData(const TStrings* Value) {
  if (Value) FData->Assign(*Value);
  else FData->Clear();
}

KORVAN_PUBLISHED(TDataStrings) {
  p.Strings("Data", &TDataStrings::Data);
  p.Int("Count", &TDataStrings::Count, &TDataStrings::SetCount);
  p.Enum("Duplicates", &TDataStrings::Duplicates, &TDataStrings::SetDuplicates, dupIgnore);
  p.Bool("Sorted", &TDataStrings::Sorted, &TDataStrings::SetSorted, false);
}

// ---- TExecExe ----------------------------------------------------------------------------
// The command line is used as written (not lower-cased): names on this system keep their case.
bool TExecExe::StartExe() {
  static const int kNice[] = {0, 19, -10};
  pid_t pid = -1;
  FExitCode = 0;
  FLastError = SpawnProcess(SplitCommandLine(FExeName), FWorkDir, kNice[FPriority], pid);
  if (FLastError != 0) return false;
  if (!FWaitExe) {
    ReapWhenDone(pid);
    return true;
  }
  // Waits on the process itself (an exit code of 259 ends the wait too), repainting the
  // owner form every few milliseconds.
  auto* form = dynamic_cast<TCustomForm*>(Owner());
  while (ProcessRunning(pid, FExitCode)) {
    if (form) form->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::string TExecExe::LastErrorText() const {
  return FLastError == 0 ? std::string() : std::string(std::strerror(FLastError));
}

KORVAN_PUBLISHED(TExecExe) {
  p.Bool("WaitExe", &TExecExe::WaitExe, &TExecExe::SetWaitExe, false);
  p.String("ExeName", &TExecExe::ExeName, &TExecExe::SetExeName);
  p.String("WorkDir", &TExecExe::WorkDir, &TExecExe::SetWorkDir);
  p.Enum("Priority", &TExecExe::Priority, &TExecExe::SetPriority, prNormal);
}

void RegisterKrvMisc2Lists() { RegisterClasses<TDataStrings, TExecExe>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterKrvMisc2Lists(), true);
}

}  // namespace korvan
