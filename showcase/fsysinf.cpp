/*
 * Fills a window with system data gathered from one TSysInfo component. The constructor loads the
 * form and looks up its parts; FormShow later queries the component and copies each result into a
 * panel, passing the drives through DriveLine on their way to the list box.
 */
#include "showcase/fsysinf.h"

#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_drawing.h"
#include "showcase/demowin.h"

namespace korvan {

TSysInfoDemo* SysInfoDemo = nullptr;

KORVAN_PUBLISHED(TSysInfoDemo) {}

std::string DriveLine(const std::string& Item) {
  static const char* const kNames[] = {"Floppy", "Fixed", "Network", "CDROM", "RAMDisk"};
  const int type = GetLongFromStr(Item) % 128;
  // The table starts at type 2, hence the shift: 131 becomes 3 after the modulo and picks
  // kNames[1], "Fixed". A type outside 2 to 6 leaves the name empty, so the line ends after the
  // colon and space.
  const std::string name = type >= 2 && type <= 6 ? kNames[type - 2] : "";
  return UpperCase(GetStrFromStr(Item)) + ": " + name;
}

TSysInfoDemo::TSysInfoDemo(TComponent* AOwner) : TForm(AOwner) {
  // Registered before the resource is read, so the name is already known when the form's
  // description is processed.
  RegisterHandler("FormShow", &TSysInfoDemo::FormShow);
  ReadComponentRes("TSYSINFODEMO", this);
  SysInfo = FormPart<TSysInfo>(this, "SysInfo");
  DriveList = FormPart<TListBox>(this, "DriveList");
  NameComp = FormPart<TPanel>(this, "NameComp");
  NameUser = FormPart<TPanel>(this, "NameUser");
  VersWin = FormPart<TPanel>(this, "VersWin");
  CpuTyp = FormPart<TPanel>(this, "CpuTyp");
  SysMem = FormPart<TPanel>(this, "SysMem");
  MemUsed = FormPart<TPanel>(this, "MemUsed");
  MemFree = FormPart<TPanel>(this, "MemFree");
  DiskSpace = FormPart<TPanel>(this, "DiskSpace");
  DiskSize = FormPart<TPanel>(this, "DiskSize");
  DriveCount = FormPart<TPanel>(this, "DriveCount");
}

void TSysInfoDemo::FormShow(TObject*) {
  SysInfo->SetDiskSize(true);
  SysInfo->SetEvaluate(true);
  TStringList* drives = SysInfo->DriveList();
  for (int i = 0; i < drives->Count(); ++i) DriveList->Items()->Add(DriveLine(drives->Strings(i)));
  NameUser->SetCaption(SysInfo->GetUserNameA());
  NameComp->SetCaption(SysInfo->GetCompName());
  VersWin->SetCaption(SysInfo->VersWin());
  CpuTyp->SetCaption(SysInfo->CPUtyp() + "  ");
  SysMem->SetCaption(SysInfo->SysMem());
  MemUsed->SetCaption(SysInfo->SysMemUsed());
  MemFree->SetCaption(SysInfo->SysMemFree());
  DiskSpace->SetCaption(SysInfo->DiskSpace());
  DiskSize->SetCaption(SysInfo->DiskSize());
  DriveCount->SetCaption(IntToStr(SysInfo->DriveCount()));
}

}  // namespace korvan
