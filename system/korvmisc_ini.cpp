/*
 * Turns section and key calls into reads and writes of one INI file through the profile functions.
 * The typed writers format their value as text and hand it to WriteStr; the typed readers parse
 * what ReadStr returns and fall back on the caller's default. The path is built afresh from
 * FFileName and FFolder at each access, so a changed name or location counts from the next call.
 * With an empty file name, writes and erasures do nothing and reads give defaults or empty lists.
 */
#include <algorithm>

#include "classlib/components/registry.h"
#include "classlib/rtl/sysutils.h"
#include "os/profile.h"
#include "system/korvmisc.h"

namespace korvan {

KORVAN_PUBLISHED(TIniEditor) {
  p.String("FileName", &TIniEditor::FileName, &TIniEditor::SetFileName, std::string());
  p.Enum("FileLocation", &TIniEditor::FileLocation, &TIniEditor::SetFileLocation);
}

TIniEditor::TIniEditor(TComponent* AOwner) : TComponent(AOwner), FValues(std::make_unique<TStringList>()) {}

TIniEditor::~TIniEditor() = default;

void TIniEditor::SetFileName(const std::string& Value) {
  if (Value != FFileName) FFileName = Value;
}

// An early return for an equal value would leave FFolder empty on a new object, whose
// FFileLocation already is ApplicationPath.
void TIniEditor::SetFileLocation(TFileLocation Value) {
  FFileLocation = Value;
  switch (FFileLocation) {
    case ApplicationPath: FFolder = ProgramFolder(); break;
    case WindowsPath:
      FFolder = ProfileFolder();
      // FullFileName joins folder and name without a separator of its own, so the folder has to
      // end in one.
      if (!FFolder.empty() && FFolder.back() != '/') FFolder += '/';
      break;
    case PathInFileName: FFolder.clear(); break;
  }
}

std::string TIniEditor::FullFileName() const {
  std::string name = FFileName;
  std::replace(name.begin(), name.end(), '\\', '/');
  std::string full;
  // The raw FFileName is tested for '/', because in name a leading '\' has become '/' by now and
  // must stay relative. With the folder /opt/app/, "/etc/a.ini" is used as it stands, "\sub\a.ini"
  // gives /opt/app/sub/a.ini, and "C:\a.ini" gives C:/a.ini.
  if (FFolder.empty() || (!FFileName.empty() && FFileName[0] == '/') ||
      (name.size() > 1 && name[1] == ':'))
    full = name;
  else if (!name.empty() && name[0] == '/')
    full = FFolder + name.substr(1);
  else
    full = FFolder + name;
  // Only the file's own name decides: dotted folders such as ~/.config are common here.
  const auto slash = full.rfind('/');
  // For /home/u/.config/setup the part checked is "setup", so ".INI" is added. A name ending in
  // '/' leaves this part empty and gets no extension.
  const std::string last = slash == std::string::npos ? full : full.substr(slash + 1);
  if (!last.empty() && last.find('.') == std::string::npos) full += ".INI";
  return full;
}

void TIniEditor::WriteStr(const std::string& Section, const std::string& Key, const std::string& Value) {
  if (Section.empty() || Key.empty() || FFileName.empty()) return;
  ProfileWriteString(FullFileName(), Section, Key, Value);
}

void TIniEditor::WriteInt(const std::string& Section, const std::string& Key, int Value) {
  WriteStr(Section, Key, IntToStr(Value));
}

void TIniEditor::WriteReal(const std::string& Section, const std::string& Key, double Value) {
  std::string text = FormatFloat("", Value);
  std::replace(text.begin(), text.end(), FormatSettings().DecimalSeparator, '.');
  WriteStr(Section, Key, text);
}

void TIniEditor::WriteBool(const std::string& Section, const std::string& Key, bool Value) {
  WriteStr(Section, Key, Value ? "True" : "False");
}

void TIniEditor::WriteChar(const std::string& Section, const std::string& Key, char Value) {
  WriteStr(Section, Key, std::string(1, Value));
}

std::string TIniEditor::ReadStr(const std::string& Section, const std::string& Key,
                                const std::string& Default) {
  if (Section.empty() || Key.empty() || FFileName.empty()) return Default;
  // Default replaces only a missing result; an empty string from the profile is passed on as it
  // is.
  return ProfileReadString(FullFileName(), Section, Key).value_or(Default);
}

int TIniEditor::ReadInt(const std::string& Section, const std::string& Key, int Default) {
  int v;
  return TryStrToInt(ReadStr(Section, Key, IntToStr(Default)), v) ? v : Default;
}

double TIniEditor::ReadReal(const std::string& Section, const std::string& Key, double Default) {
  const std::string text = ReadStr(Section, Key, "");
  if (text.empty()) return Default;
  TFormatSettings& fs = FormatSettings();
  const char own = fs.DecimalSeparator;
  double v;
  // The separator is process-wide state, so it is put back before the second attempt, which reads
  // text written with the process's own separator. Where that is ',', "2.5" parses at the first
  // attempt and "2,5" at the second.
  fs.DecimalSeparator = '.';
  bool ok = TryStrToFloat(text, v);
  fs.DecimalSeparator = own;
  if (!ok) ok = TryStrToFloat(text, v);
  return ok ? v : Default;
}

bool TIniEditor::ReadBool(const std::string& Section, const std::string& Key, bool Default) {
  const std::string t = UpperCase(ReadStr(Section, Key, Default ? "True" : "False"));
  // Any other stored text, such as "on", reads as false and not as Default.
  return t == "TRUE" || t == "YES" || t == "1";
}

char TIniEditor::ReadChar(const std::string& Section, const std::string& Key, char Default) {
  const std::string t = ReadStr(Section, Key, std::string(1, Default));
  return t.empty() ? Default : t[0];
}

void TIniEditor::ReadNames(const std::string& Section, TStrings* Strings) {
  Strings->Clear();
  if (FFileName.empty()) return;
  for (const auto& n : ProfileKeyNames(FullFileName(), Section)) Strings->Add(n);
}

void TIniEditor::ReadSection(const std::string& Section, TStrings* Strings) { ReadNames(Section, Strings); }

void TIniEditor::ReadAllSections(TStrings* Strings) { ReadNames("", Strings); }

void TIniEditor::ReadValues(const std::string& Section, TStrings* Strings) {
  // With an empty Section the list holds section names, and ReadStr then answers "" for each of
  // them.
  ReadNames(Section, FValues.get());
  Strings->Clear();
  for (int i = 0; i < FValues->Count(); ++i) Strings->Add(ReadStr(Section, FValues->Strings(i), ""));
}

void TIniEditor::EraseSection(const std::string& Section) {
  if (Section.empty() || FFileName.empty()) return;
  ProfileWriteString(FullFileName(), Section, std::nullopt, std::nullopt);
}

void TIniEditor::EraseEntry(const std::string& Section, const std::string& Key) {
  if (Section.empty() || FFileName.empty()) return;
  ProfileWriteString(FullFileName(), Section, Key, std::nullopt);
}

void RegisterKorvmiscSystem() { RegisterClasses<TIniEditor, TPrecTimer>(); }

namespace {
// Initialising this constant runs the registration during static initialisation; the comma
// expression supplies the value true.
[[maybe_unused]] const bool kRegistered = (RegisterKorvmiscSystem(), true);
}

}  // namespace korvan
