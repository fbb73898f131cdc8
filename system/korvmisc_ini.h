// Unit Korvmisc, the INI file component TIniEditor: reads and writes one INI file by name
// through the profile service; no copy of the file is kept between calls.
#pragma once

#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/rtl/classes.h"

namespace korvan {

enum TFileLocation { ApplicationPath, WindowsPath, PathInFileName };
KORVAN_ENUM_INFO(TFileLocation, ApplicationPath, WindowsPath, PathInFileName)

class TIniEditor : public TComponent {
  KORVAN_CLASS(TIniEditor, TComponent)

 public:
  // Published: FileName, FileLocation (always stored).
  explicit TIniEditor(TComponent* AOwner);
  ~TIniEditor() override;

  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& Value);
  TFileLocation FileLocation() const { return FFileLocation; }
  // Also an unchanged value computes the folder anew.
  void SetFileLocation(TFileLocation Value);
  // The folder that FileLocation chose, ending in '/', or empty.
  const std::string& Folder() const { return FFolder; }
  // The name the profile service gets: "/..." is absolute, a leading '\' or '/' is taken
  // relative to the folder, '\' counts as '/', and a last name component without a '.' gets
  // ".INI".
  std::string FullFileName() const;

  void WriteStr(const std::string& Section, const std::string& Key, const std::string& Value);
  void WriteInt(const std::string& Section, const std::string& Key, int Value);
  // Always with '.' as the decimal point, so files read back whatever the process uses.
  void WriteReal(const std::string& Section, const std::string& Key, double Value);
  void WriteBool(const std::string& Section, const std::string& Key, bool Value);
  void WriteChar(const std::string& Section, const std::string& Key, char Value);
  // The whole value, however long.
  std::string ReadStr(const std::string& Section, const std::string& Key, const std::string& Default);
  int ReadInt(const std::string& Section, const std::string& Key, int Default);
  // '.' and, for older files, the process's decimal separator are read.
  double ReadReal(const std::string& Section, const std::string& Key, double Default);
  bool ReadBool(const std::string& Section, const std::string& Key, bool Default);
  char ReadChar(const std::string& Section, const std::string& Key, char Default);
  // The key names of Section in file order; with an empty Section the section names. With an
  // empty FileName the list stays empty.
  void ReadSection(const std::string& Section, TStrings* Strings);
  void ReadValues(const std::string& Section, TStrings* Strings);
  void ReadAllSections(TStrings* Strings);
  void EraseSection(const std::string& Section);
  void EraseEntry(const std::string& Section, const std::string& Key);
  void InitSection(const std::string& Section) { EraseSection(Section); }
  void InitEntry(const std::string& Section, const std::string& Key) { WriteStr(Section, Key, ""); }

 private:
  void ReadNames(const std::string& Section, TStrings* Strings);
  std::string FFileName;
  std::string FFolder;
  TFileLocation FFileLocation = ApplicationPath;
  std::unique_ptr<TStringList> FValues;
};

}  // namespace korvan
