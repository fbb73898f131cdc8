// Unit Finifile: the demo window of the INI file component over "Korvan.ini" in the program's
// folder: read, write and erase entries and sections named in three fields.
#pragma once

#include <string>

#include "classlib/controls/buttons.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "system/korvmisc_ini.h"

namespace korvan {

class TIniFileDemo : public TForm {
  KORVAN_CLASS(TIniFileDemo, TForm)

 public:
  explicit TIniFileDemo(TComponent* AOwner);

  TIniEditor* IniEditor = nullptr;
  TEdit* IniFnameFld = nullptr;
  TEdit* SectionFld = nullptr;
  TEdit* EntryFld = nullptr;
  TEdit* ValueFld = nullptr;
  TButton* CreateBtn = nullptr;
  TButton* ReadBtn = nullptr;
  TButton* WriteBtn = nullptr;
  TButton* DelEntryBtn = nullptr;
  TButton* DelSectionBtn = nullptr;

  void FormCreate(TObject* Sender);
  void CreateBtnClick(TObject* Sender);
  void ReadBtnClick(TObject* Sender);
  void WriteBtnClick(TObject* Sender);
  void DelEntryBtnClick(TObject* Sender);
  void DelSectionBtnClick(TObject* Sender);

 private:
  // A name that would read back as another line of the file ("]" in a section, "=" in an
  // entry, a leading ";" or "[", a line break) is refused with a beep.
  bool NamesUsable() const;
};

extern TIniFileDemo* IniFileDemo;
// The full name of the window's INI file, kept by the unit.
extern std::string IniFileName;

}  // namespace korvan
