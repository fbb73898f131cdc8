/*
 * Creates an INI file and lets the user read, write and erase its entries through the IniEditor
 * component. FormCreate has to run first, because it sets IniFileName, which the create button
 * uses afterwards. Writing and erasing pass through NamesUsable, and a refusal or a failure is
 * told by a beep; reading takes the names as they are. A write is checked by reading the entry
 * back.
 */
#include "showcase/finifile.h"

#include <cstdio>
#include <filesystem>

#include "classlib/components/formfile.h"
#include "classlib/backend/dialogs.h"
#include "os/profile.h"
#include "showcase/demowin.h"

namespace korvan {

TIniFileDemo* IniFileDemo = nullptr;
std::string IniFileName;

KORVAN_PUBLISHED(TIniFileDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("IniFileBtn", IniFileDemo);

// Creates the file empty and closes it again; false when it cannot be made.
bool CreateEmpty(const std::string& Name) {
  // Mode "wb" cuts an existing file to nothing, so FormCreate asks whether the file exists before
  // it calls this.
  std::FILE* f = std::fopen(Name.c_str(), "wb");
  if (!f) return false;
  // The result of fclose counts as well, since an error can show up as late as the closing.
  return std::fclose(f) == 0;
}

bool HasLineBreak(const std::string& S) { return S.find_first_of("\r\n") != std::string::npos; }
// Leading blanks and tabs are skipped, so "  ;x" counts as markup and "a;b" does not. An empty or
// all-blank name gives npos and returns false.
bool StartsLikeMarkup(const std::string& S) {
  const auto first = S.find_first_not_of(" \t");
  return first != std::string::npos && (S[first] == ';' || S[first] == '[');
}
}  // namespace

TIniFileDemo::TIniFileDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TIniFileDemo::FormCreate);
  RegisterHandler("CreateBtnClick", &TIniFileDemo::CreateBtnClick);
  RegisterHandler("ReadBtnClick", &TIniFileDemo::ReadBtnClick);
  RegisterHandler("WriteBtnClick", &TIniFileDemo::WriteBtnClick);
  RegisterHandler("DelEntryBtnClick", &TIniFileDemo::DelEntryBtnClick);
  RegisterHandler("DelSectionBtnClick", &TIniFileDemo::DelSectionBtnClick);
  ReadComponentRes("TINIFILEDEMO", this);
  IniEditor = FormPart<TIniEditor>(this, "IniEditor");
  IniFnameFld = FormPart<TEdit>(this, "IniFnameFld");
  SectionFld = FormPart<TEdit>(this, "SectionFld");
  EntryFld = FormPart<TEdit>(this, "EntryFld");
  ValueFld = FormPart<TEdit>(this, "ValueFld");
  CreateBtn = FormPart<TButton>(this, "CreateBtn");
  ReadBtn = FormPart<TButton>(this, "ReadBtn");
  WriteBtn = FormPart<TButton>(this, "WriteBtn");
  DelEntryBtn = FormPart<TButton>(this, "DelEntryBtn");
  DelSectionBtn = FormPart<TButton>(this, "DelSectionBtn");
}

void TIniFileDemo::FormCreate(TObject*) {
  IniFileName = ProgramFolder() + "Korvan.ini";
  IniFnameFld->SetText(IniFileName);
  // With an error_code, exists reports a failed query through ec and does not throw.
  std::error_code ec;
  // A folder the file cannot be made in is told at once, not at the first write.
  if (!std::filesystem::exists(IniFileName, ec) && !CreateEmpty(IniFileName)) MessageBeep(16);
}

void TIniFileDemo::CreateBtnClick(TObject*) {
  std::error_code ec;
  // The answer of remove is not needed: if the old file stays, CreateEmpty opens it with "wb" and
  // empties it anyway.
  if (std::filesystem::exists(IniFileName, ec)) std::remove(IniFileName.c_str());
  if (!CreateEmpty(IniFileName)) MessageBeep(16);
}

// The value is tested for line breaks alone, so it may hold "=" or "]", which do no harm behind
// the first "=" of a line.
bool TIniFileDemo::NamesUsable() const {
  const std::string& section = SectionFld->Text();
  const std::string& entry = EntryFld->Text();
  return section.find(']') == std::string::npos && entry.find('=') == std::string::npos &&
         !StartsLikeMarkup(section) && !StartsLikeMarkup(entry) && !HasLineBreak(section) &&
         !HasLineBreak(entry) && !HasLineBreak(ValueFld->Text());
}

void TIniFileDemo::ReadBtnClick(TObject*) {
  // When the entry is missing, the default text appears in the value field itself.
  ValueFld->SetText(IniEditor->ReadStr(SectionFld->Text(), EntryFld->Text(), "not found"));
}

void TIniFileDemo::WriteBtnClick(TObject*) {
  if (!NamesUsable()) {
    MessageBeep(16);
    return;
  }
  const std::string value = ValueFld->Text();
  IniEditor->WriteStr(SectionFld->Text(), EntryFld->Text(), value);
  // The component drops the profile's answer: a write that did not arrive is told here.
  const std::string stored = IniEditor->ReadStr(SectionFld->Text(), EntryFld->Text(), "\x01");
  // The default "\x01" marks a missing entry, so even an empty value that was not stored compares
  // unequal. Any other difference between the typed and the stored text beeps too.
  if (stored != value) MessageBeep(16);
}

void TIniFileDemo::DelEntryBtnClick(TObject*) {
  if (!NamesUsable()) {
    MessageBeep(16);
    return;
  }
  IniEditor->EraseEntry(SectionFld->Text(), EntryFld->Text());
}

void TIniFileDemo::DelSectionBtnClick(TObject*) {
  if (!NamesUsable()) {
    MessageBeep(16);
    return;
  }
  IniEditor->EraseSection(SectionFld->Text());
}

}  // namespace korvan
