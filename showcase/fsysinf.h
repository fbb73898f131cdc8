// Unit Fsysinf: the demo window of the system information: user, machine, system version,
// processor, memory, disk and the drive list, collected when the window shows. A library of its
// own (korvan_sysinfowin): the showcase opens it from its tool bar (sysinfbtn.cpp), machine_show
// shows it as its main window.
#pragma once

#include <string>

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "system/sysctrl.h"

namespace korvan {

class TSysInfoDemo : public TForm {
  KORVAN_CLASS(TSysInfoDemo, TForm)

 public:
  explicit TSysInfoDemo(TComponent* AOwner);

  TSysInfo* SysInfo = nullptr;
  TListBox* DriveList = nullptr;
  TPanel* NameComp = nullptr;
  TPanel* NameUser = nullptr;
  TPanel* VersWin = nullptr;
  TPanel* CpuTyp = nullptr;
  TPanel* SysMem = nullptr;
  TPanel* MemUsed = nullptr;
  TPanel* MemFree = nullptr;
  TPanel* DiskSpace = nullptr;
  TPanel* DiskSize = nullptr;
  TPanel* DriveCount = nullptr;

  void FormShow(TObject* Sender);
};

extern TSysInfoDemo* SysInfoDemo;

// The window's line of a drive item "name|type": the name in capitals, ": " and the type's
// name (the type taken modulo 128): 2 "Floppy", 3 "Fixed", 4 "Network", 5 "CDROM",
// 6 "RAMDisk", nothing for other types.
std::string DriveLine(const std::string& Item);

}  // namespace korvan
