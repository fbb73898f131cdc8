// Unit SysCtrl, its file-system views: the folder tree TKvDirListView, the volume box
// TKvDriveComboBox and the file list TKvFileListView, which link to one another (and the tree
// and the list to an edit field) and change the process's current folder as they move.
//
// On this system the mounted file systems (/proc/self/mounts, os/sysfacts.h) stand where drive
// letters stood: a "drive" is a mount point such as "/" or "/media/usb", and paths use "/".
// Names keep their true case for every file-system call; TextCase changes only what is shown,
// and shows names as they are (tcAsIs) after construction, so that two names differing in case
// stay apart. Sizes come from stat and statvfs, dates and times go through the run time's
// formats.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/controls/comctrls.h"
#include "classlib/controls/outline.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

enum TTextCase { tcLowerCase, tcUpperCase, tcAsIs };
KORVAN_ENUM_INFO(TTextCase, tcLowerCase, tcUpperCase, tcAsIs)

// The text as TextCase shows it.
std::string ForceCase(TTextCase Case, const std::string& Text);

class TKvDriveComboBox;
class TKvFileListView;

// ---- folder tree ---------------------------------------------------------------------------
class TKvDirListView : public TCustomOutline {
  KORVAN_CLASS(TKvDirListView, TCustomOutline)

 public:
  explicit TKvDirListView(TComponent* AOwner);
  ~TKvDirListView() override;

  // The mount point the tree shows, and the current folder (the selected path).
  const std::string& Drive() const { return FDrive; }
  void SetDrive(const std::string& MountPoint);
  const std::string& Directory() const { return FDirectory; }
  void SetDirectory(const std::string& Path);
  TTextCase TextCase() const { return FTextCase; }
  void SetTextCase(TTextCase Value);
  TKvDriveComboBox* DriveCombo() const { return FDriveCombo; }
  void SetDriveCombo(TKvDriveComboBox* Value);
  TKvFileListView* FileList() const { return FFileList; }
  void SetFileList(TKvFileListView* Value);
  TEdit* DirEditField() const { return FDirEdit; }
  void SetDirEdit(TEdit* Value);

  void BuildTree();
  // Reads the folders inside item Index once (sorted in among what is there).
  void BuildOneLevel(int Index);
  void BuildSubTree(int Index);
  // Expands along Path from the root and selects the item reached.
  void WalkTree(const std::string& Path);
  // Where Name goes among Node's children: the child to insert before, or -1 to append.
  int FindIndex(TOutlineNode* Node, const std::string& Name) const;
  void UpdateList() { BuildTree(); }
  // The true path of item Index.
  std::string ItemPath(int Index) const;
  // Whether item Index's children have been read.
  bool ItemRead(int Index) const;
  int LastBuilt() const { return FLastBuilt; }

  TNotifyEvent OnChange;

 protected:
  void Loaded() override;
  void Click() override;
  void Expand(int Index) override;
  void KeyPress(char& Key) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Change();

 private:
  friend class TKvDriveComboBox;
  friend class TKvFileListView;
  std::string FDrive;
  std::string FDirectory;
  TTextCase FTextCase = tcAsIs;
  TKvDriveComboBox* FDriveCombo = nullptr;
  TKvFileListView* FFileList = nullptr;
  TEdit* FDirEdit = nullptr;
  int FLastBuilt = 0;
  std::map<const TOutlineNode*, std::string> FNames;  // the true names, where shown otherwise
};

// ---- volume box ----------------------------------------------------------------------------
class TKvDriveComboBox : public TCustomComboBox {
  KORVAN_CLASS(TKvDriveComboBox, TCustomComboBox)

 public:
  explicit TKvDriveComboBox(TComponent* AOwner);
  ~TKvDriveComboBox() override;

  const std::string& Drive() const { return FDrive; }
  void SetDrive(const std::string& MountPoint);
  TTextCase TextCase() const { return FTextCase; }
  void SetTextCase(TTextCase Value);
  TKvDirListView* DirList() const { return FDirList; }
  void SetDirList(TKvDirListView* Value);
  TKvFileListView* FileList() const { return FFileList; }
  void SetFileList(TKvFileListView* Value);

  // One item per mounted file system of a listed kind: its mount point, then its label in
  // brackets, or for a network one its source.
  void BuildList();
  void ResetItemHeight();
  // The mount point of item Index.
  std::string ItemMount(int Index) const;
  // The pictures of the kinds: FLOPPY, HARD, NETWORK, CDROM, RAM.
  TBitmap* KindBitmap(int Kind) const;
  void WndProc(TMessage& Message) override;

 protected:
  void DrawItem(int Index, TRect Rect, TOwnerDrawState State) override;
  void Click() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

 private:
  friend class TKvDirListView;
  friend class TKvFileListView;
  void ReadBitmaps();
  TKvDirListView* FDirList = nullptr;
  TKvFileListView* FFileList = nullptr;
  std::string FDrive;
  std::string FLastGood;
  TTextCase FTextCase = tcAsIs;
  std::unique_ptr<TBitmap> FBitmaps[5];
  std::vector<std::string> FMounts;  // per item
  bool FSetting = false;
};

// ---- file list -----------------------------------------------------------------------------
enum : int { faReadOnlyBit = 1, faHiddenBit = 2, faSysFileBit = 4, faDirectoryBit = 16, faArchiveBit = 32 };

class TKvFileAttr : public TPersistent {
  KORVAN_CLASS(TKvFileAttr, TPersistent)

 public:
  explicit TKvFileAttr(TKvFileListView* Owner = nullptr) : FOwner(Owner) {}
  bool aReadOnly() const { return FBits & faReadOnlyBit; }
  void SetReadOnly(bool V) { SetBit(faReadOnlyBit, V); }
  bool aHidden() const { return FBits & faHiddenBit; }
  void SetHidden(bool V) { SetBit(faHiddenBit, V); }
  bool aSysFile() const { return FBits & faSysFileBit; }
  void SetSysFile(bool V) { SetBit(faSysFileBit, V); }
  bool aDirectory() const { return FBits & faDirectoryBit; }
  void SetDirectory(bool V) { SetBit(faDirectoryBit, V); }
  bool aArchive() const { return FBits & faArchiveBit; }
  void SetArchive(bool V) { SetBit(faArchiveBit, V); }

 private:
  void SetBit(int Bit, bool V);
  TKvFileListView* FOwner;
  int FBits = 55;
};

class TKvFileListView : public TCustomListView {
  KORVAN_CLASS(TKvFileListView, TCustomListView)

 public:
  explicit TKvFileListView(TComponent* AOwner);
  ~TKvFileListView() override;

  const std::string& Directory() const { return FDirectory; }
  void SetDirectory(const std::string& Path);
  const std::string& Mask() const { return FMask; }
  void SetMask(const std::string& Value);
  TTextCase TextCase() const { return FTextCase; }
  void SetTextCase(TTextCase Value);
  int FileAttr() const { return FAttr; }
  void SetFileAttr(int Mask);
  TKvFileAttr* FileTypes() const { return FFileTypes.get(); }
  // Assigning another attribute object is refused with the assignment error.
  void SetAttr(const TKvFileAttr* Value);
  bool DblClkExecute() const { return FDblClkExecute; }
  void SetDblClkExecute(bool V) { FDblClkExecute = V; }
  // The chosen file's or folder's full path.
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& Value) { FFileName = Value; }
  TKvDriveComboBox* DriveCombo() const { return FDriveCombo; }
  void SetDriveCombo(TKvDriveComboBox* Value);
  TKvDirListView* DirList() const { return FDirList; }
  void SetDirList(TKvDirListView* Value);
  TEdit* FileEditField() const { return FFileEdit; }
  void SetFileEdit(TEdit* Value);
  int SortColumn() const { return FSortColumn; }
  bool Reverse() const { return FReverse; }

  void UpdateFileList();
  // Adds the entry Name of Directory; false when it cannot be read.
  bool AddFile(const std::string& Name, std::int64_t& Size);
  static std::string AttrStr(int Attr);
  void OneLevelUp();
  void FColumnClick(TObject* Sender, TListColumn* Column);
  void FCompare(TObject* Sender, TListItem* Item1, TListItem* Item2, int Data, int& Compare);

  // Starts the program Program ("" when nothing ran: a document opens through xdg-open);
  // tests replace it.
  static std::function<bool(const std::vector<std::string>& Argv, const std::string& Dir)>& Runner();

 protected:
  void Click() override;
  void DblClick() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Loaded() override;

 private:
  friend class TKvDirListView;
  friend class TKvDriveComboBox;
  bool Listing() const;
  std::string FFileName;
  TKvDriveComboBox* FDriveCombo = nullptr;
  TKvDirListView* FDirList = nullptr;
  std::string FDirectory;
  int FSortColumn = 1;
  bool FReverse = true;
  bool FDblClkExecute = false;
  std::string FMask = "*.*";
  TEdit* FFileEdit = nullptr;
  int FAttr = 55;
  std::unique_ptr<TKvFileAttr> FFileTypes;
  TTextCase FTextCase = tcAsIs;
  std::unique_ptr<TImageList> FIcons;
  std::map<const TListItem*, TDateTime> FTimes;  // the modification time each row shows
};

// Opens FileName: a program starts with the arguments of Params (split by the command-line
// rules, no shell) in Directory, a document through xdg-open. False when nothing started.
bool ShellRun(const std::string& FileName, const std::string& Params, const std::string& Directory, int ShowCmd);

void RegisterSysCtrlFiles();

}  // namespace korvan
