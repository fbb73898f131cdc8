// Unit KrvMisc2, its version part: TVersInfo holds an application's version data, writes it as
// a compiled version resource file and shows it in the about box.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"

namespace korvan {

// Named as the resource's file-OS and file-type codes call them.
enum TVos { Windows16, Windows32 };
KORVAN_ENUM_INFO(TVos, Windows16, Windows32)
enum class TVft { App, Dll };
KORVAN_ENUM_INFO(TVft, TVft::App, TVft::Dll)

class TVersInfo : public TComponent {
  KORVAN_CLASS(TVersInfo, TComponent)

 public:
  explicit TVersInfo(TComponent* AOwner);

  // An action switch of the designer: True asks whether to write the resource file now.
  bool ResWrite() const { return FResWrite; }
  void SetWrite(bool Value);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& V) { FTitle = V; }
  const std::string& NameProd2() const { return FNameProd2; }
  void SetNameProd2(const std::string& V) { FNameProd2 = V; }
  int TimeControl() const { return FTimeControl; }
  void SetTimeControl(int V) { FTimeControl = V; }
  const std::string& ResFilename() const { return FResFilename; }
  void SetResFilename(const std::string& V) { FResFilename = V; }
  const std::string& VerNumFile() const { return FVerNumFile; }
  void SetFileVerNum(const std::string& V);
  const std::string& VerNumProd() const { return FVerNumProd; }
  void SetProdVerNum(const std::string& V);
  TVos VFileOS() const { return FVFileOS; }
  void SetVFileOS(TVos V) { FVFileOS = V; }
  TVft VFileType() const { return FVFileType; }
  void SetVFileType(TVft V) { FVFileType = V; }

#define KORVAN_VERSINFO_TEXT(Name)                       \
  const std::string& Name() const { return F##Name; }    \
  void Set##Name(const std::string& V) { F##Name = V; }
  KORVAN_VERSINFO_TEXT(Comments)
  KORVAN_VERSINFO_TEXT(NameCompany)
  KORVAN_VERSINFO_TEXT(NameUser)
  KORVAN_VERSINFO_TEXT(FileDescription)
  KORVAN_VERSINFO_TEXT(FileVersion)
  KORVAN_VERSINFO_TEXT(NameInternal)
  KORVAN_VERSINFO_TEXT(Copyright)
  KORVAN_VERSINFO_TEXT(OrgFilename)
  KORVAN_VERSINFO_TEXT(NameProduct)
  KORVAN_VERSINFO_TEXT(ProductVers)
#undef KORVAN_VERSINFO_TEXT

  using TVerNums = std::array<int, 4>;
  const TVerNums& FileVerNums() const { return FFileNums; }
  const TVerNums& ProdVerNums() const { return FProdNums; }
  static void StrToVerNum(const std::string& Text, TVerNums& Numbers);

  // The whole resource file as it is written; raises EInOutError when the version block would
  // pass the 2036 bytes of the work buffer.
  std::vector<std::uint8_t> ResFileImage() const;
  // Writes it under ResFilename through a temporary file beside it and a rename, so a failed
  // write keeps the old file; raises EInOutError then.
  bool WriteResFile();
  // Shows the about box modally; True only when it ends with the OK result.
  bool Execute();

 private:
  bool FResWrite = false;
  std::string FTitle, FNameProd2;
  int FTimeControl = 0;
  std::string FResFilename = "VERSION.RES";
  std::string FVerNumFile = "0.0.0.0", FVerNumProd = "0.0.0.0";
  TVerNums FFileNums{}, FProdNums{};
  TVos FVFileOS = Windows32;
  TVft FVFileType = TVft::App;
  std::string FComments, FNameCompany, FNameUser, FFileDescription, FFileVersion, FNameInternal, FCopyright,
      FOrgFilename, FNameProduct, FProductVers;
};

// Registers TVersInfo and the about box for form files; linking the unit does it already.
void RegisterKrvMisc2Version();

}  // namespace korvan
