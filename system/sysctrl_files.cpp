/*
 * Links a folder tree, a drive combo box and a file list so that a choice in one moves the others.
 * A click in the tree sets its folder and passes it to the file list; a new drive in the combo
 * goes to the tree first and then to the list; a double click on a folder in the list goes back to
 * the tree. The links are kept on both sides and cleared when either partner is removed. All three
 * work on the process's current folder, which their setters change, and while a form is loading
 * the tree and list put off their work until Loaded.
 */
#include "system/sysctrl_files.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <set>

#include "classlib/backend/dialogs.h"
#include "classlib/backend/messages.h"
#include "classlib/components/registry.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/forms.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/exceptions.h"
#include "os/process.h"
#include "os/sysfacts.h"

namespace korvan {

namespace {

// ---- the file system -----------------------------------------------------------------------

std::string CurrentDir() {
  // Empty when the folder cannot be told, for instance because it was deleted.
  char buf[PATH_MAX];
  return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

// Enters Path; the run time's input/output error when it cannot.
void ChangeDir(const std::string& Path) {
  if (::chdir(Path.c_str()) != 0) {
    // Saved at once, because building the message may change errno.
    const int err = errno;
    throw EInOutError("Cannot enter folder \"" + Path + "\": " + std::strerror(err), err);
  }
}

// stat follows links, so a link to a folder counts as a folder; a path that cannot be examined
// does not.
bool IsDir(const std::string& Path) {
  struct stat st {};
  return ::stat(Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Adds a slash only where one is needed: "/" and "usr" give "/usr", not "//usr". An empty Dir
// gives the bare name.
std::string JoinPath(const std::string& Dir, const std::string& Name) {
  if (Dir.empty() || Dir.back() == '/') return Dir + Name;
  return Dir + "/" + Name;
}

// The mount point of the file system holding Path: the longest listed one that contains it.
std::string MountOf(const std::string& Path) {
  std::string best = "/";
  for (const TVolumeFacts& v : SystemFacts().Volumes()) {
    const std::string& m = v.MountPoint;
    // The character after the prefix must be a slash, or "/home2/x" would count as lying in
    // "/home". The root is exempt, as its own slash is already part of the prefix.
    const bool inside = Path == m || (Path.rfind(m, 0) == 0 && (m == "/" || Path[m.size()] == '/'));
    if (inside && m.size() > best.size()) best = m;
  }
  return best;
}

// Changes ASCII letters only and leaves other bytes alone, whatever the locale. The tree is both
// ordered and searched with it, so the two always agree.
std::string Upper(const std::string& S) {
  std::string out = S;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

void Beep() { MessageBeep(1); }

// The folders directly inside Path, true names, hidden ones left out.
std::vector<std::string> SubFolders(const std::string& Path) {
  // A folder that cannot be opened gives an empty result, the same as one without subfolders. The
  // names come in the order of readdir, unsorted; BuildOneLevel puts them in order.
  std::vector<std::string> out;
  DIR* d = ::opendir(Path.c_str());
  if (!d) return out;
  while (dirent* e = ::readdir(d)) {
    // Leaves out "." and ".." along with the hidden names; without this the tree would lead back
    // into itself.
    if (e->d_name[0] == '.') continue;
    if (IsDir(JoinPath(Path, e->d_name))) out.push_back(e->d_name);
  }
  ::closedir(d);
  return out;
}

// The file system's label of a block device, from the links of /dev/disk/by-label.
std::string VolumeLabel(const std::string& Source) {
  char target[PATH_MAX];
  // Sources that are not paths, such as "tmpfs", have no label. Both sides are resolved with
  // realpath, because the source may itself be a link to the device.
  if (Source.empty() || Source[0] != '/' || !::realpath(Source.c_str(), target)) return "";
  const std::string dev = target;
  DIR* d = ::opendir("/dev/disk/by-label");
  if (!d) return "";
  std::string label;
  while (dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    char resolved[PATH_MAX];
    const std::string link = std::string("/dev/disk/by-label/") + e->d_name;
    if (::realpath(link.c_str(), resolved) && dev == resolved) {
      // The links escape blanks and other bytes as \xNN.
      const std::string raw = e->d_name;
      for (std::size_t i = 0; i < raw.size(); ++i) {
        // The length test makes sure two characters follow the x. "My\x20Disk" becomes "My Disk";
        // the loop's own step plus 3 skips the four characters of the escape.
        if (raw[i] == '\\' && i + 3 < raw.size() && raw[i + 1] == 'x') {
          label += static_cast<char>(std::stoi(raw.substr(i + 2, 2), nullptr, 16));
          i += 3;
        } else {
          label += raw[i];
        }
      }
      break;
    }
  }
  ::closedir(d);
  return label;
}

TDateTime ToDateTime(std::time_t T) {
  std::tm tm {};
  ::localtime_r(&T, &tm);
  // The fields of std::tm are int; the encoding functions are given Word values.
  auto w = [](int v) { return static_cast<Word>(v); };
  // std::tm counts years from 1900 and months from 0. It can report second 60 for a leap second,
  // which is held at 59. The result is local time.
  return EncodeDate(w(tm.tm_year + 1900), w(tm.tm_mon + 1), w(tm.tm_mday)) +
         EncodeTime(w(tm.tm_hour), w(tm.tm_min), w(std::min(tm.tm_sec, 59)), 0);
}

// "*.*" matches every name, as "*" does; letters match in either case.
bool MatchesMask(const std::string& Name, const std::string& Pattern) {
  // fnmatch takes the dot literally, so "*.*" alone would miss a name like "Makefile". As
  // FNM_PERIOD is not given, "*" also matches names that begin with a dot; AddFile decides about
  // those.
  const std::string p = Pattern == "*.*" ? "*" : Pattern;
  return ::fnmatch(p.c_str(), Name.c_str(), FNM_CASEFOLD) == 0;
}

// Blanks around a pattern and empty parts are dropped: "*.cpp; *.h;" gives "*.cpp" and "*.h". An
// empty mask gives no pattern, and the file list then stays empty.
std::vector<std::string> SplitMask(const std::string& Mask) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const auto at = Mask.find(';', from);
    std::string part = Trim(Mask.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (!part.empty()) out.push_back(part);
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return out;
}

// Two small pictures per kind, drawn once: a 16 x 16 body on a transparent (fuchsia) ground.
std::unique_ptr<TBitmap> KindPicture(int Index) {
  auto b = std::make_unique<TBitmap>(16, 16);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clFuchsia);
  // The corner pixels must keep this ground colour: DrawItem reads the bottom left one to learn
  // which colour is transparent.
  c->FillRect(Rect(0, 0, 16, 16));
  c->Pen()->SetColor(clBlack);
  static const TColor body[] = {clSilver, clGray, clTeal, clWhite, clGreen};
  // Index is not checked and must be 0 to 4, in the order PictureOfKind uses.
  c->Brush()->SetColor(body[Index]);
  switch (Index) {
    case 0:  // FLOPPY
      c->Rectangle(2, 2, 14, 14);
      c->Brush()->SetColor(clWhite);
      c->Rectangle(4, 2, 12, 7);
      break;
    case 1:  // HARD
      c->Rectangle(1, 5, 15, 12);
      c->SetPixels(12, 8, clLime);
      break;
    case 2:  // NETWORK
      c->Rectangle(1, 5, 15, 11);
      c->MoveTo(8, 11);
      c->LineTo(8, 15);
      c->MoveTo(3, 14);
      c->LineTo(14, 14);
      break;
    case 3:  // CDROM
      c->Ellipse(1, 1, 15, 15);
      // The hole of the disc is filled with the ground colour, so it shows as transparent.
      c->Brush()->SetColor(clFuchsia);
      c->Ellipse(6, 6, 10, 10);
      break;
    default:  // RAM
      c->Rectangle(1, 5, 15, 11);
      for (int x = 3; x < 14; x += 3) c->SetPixels(x, 12, clBlack);
      break;
  }
  return b;
}

// The picture of a drive kind: FLOPPY, HARD, NETWORK, CDROM, RAM; -1 for a kind not listed.
int PictureOfKind(int Kind) {
  switch (Kind) {
    case DRIVE_REMOVABLE: return 0;
    case DRIVE_FIXED: return 1;
    case DRIVE_REMOTE: return 2;
    case DRIVE_CDROM: return 3;
    case DRIVE_RAMDISK: return 4;
    default: return -1;
  }
}

std::unique_ptr<TBitmap> ListIcon(bool Folder) {
  auto b = std::make_unique<TBitmap>(16, 16);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clFuchsia);
  c->FillRect(Rect(0, 0, 16, 16));
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(Folder ? clYellow : clWhite);
  if (Folder) c->Rectangle(1, 4, 15, 13);
  else c->Rectangle(3, 1, 13, 15);
  return b;
}

bool Designing(const TComponent* C) { return C->ComponentState().Contains(csDesigning); }
bool Loading(const TComponent* C) { return C->ComponentState().Contains(csLoading); }

// Links Self to Value both ways (Forward in Self, Back in Value); the old partners of both lose
// their link, and each side hears of the other's removal.
template <class A, class B>
void LinkPair(A* Self, B* Value, B* A::*Forward, A* B::*Back) {
  // Writes the fields of both sides directly instead of calling their setters, which would call
  // each other without end.
  B*& mine = Self->*Forward;
  if (Value == mine) return;
  if (mine) {
    mine->*Back = nullptr;
    mine->RemoveFreeNotification(Self);
  }
  mine = Value;
  if (!Value) return;
  // Value may already belong to another partner. If a list linked to tree 1 is given to tree 2,
  // tree 1 loses its pointer here before the list's back link is turned to tree 2.
  if (A* old = Value->*Back; old && old != Self) old->*Forward = nullptr;
  Value->*Back = Self;
  Value->FreeNotification(Self);
  Self->FreeNotification(Value);
}

// A link that the other side does not know of (an edit field): dropped when it goes.
template <class B>
void LinkOneWay(TComponent* Self, B*& Field, B* Value) {
  // The notification is withdrawn from the old component before the field is overwritten, while
  // its pointer is still at hand.
  if (Field) Field->RemoveFreeNotification(Self);
  Field = Value;
  if (Value) Value->FreeNotification(Self);
}

// Clears each link that names the component being removed.
template <class... L>
void ForgetRemoved(TComponent* Removed, L*&... Links) {
  ((Links = static_cast<TComponent*>(Links) == Removed ? nullptr : Links), ...);
}

}  // namespace

// For display only: the callers keep the true names apart, since paths on this file system depend
// on case.
std::string ForceCase(TTextCase Case, const std::string& Text) {
  switch (Case) {
    case tcLowerCase: return AnsiLowerCase(Text);
    case tcUpperCase: return AnsiUpperCase(Text);
    default: return Text;
  }
}

// ---- TKvDirListView ------------------------------------------------------------------------

KORVAN_PUBLISHED(TKvDirListView) {
  p.Enum("Align", &TKvDirListView::Align, &TKvDirListView::SetAlign, alNone);
  p.Enum("BorderStyle", &TKvDirListView::BorderStyle, &TKvDirListView::SetBorderStyle, bsSingle);
  p.Color("Color", &TKvDirListView::Color, &TKvDirListView::SetColor, clWindow);
  p.Component("DirEditField", &TKvDirListView::DirEditField, &TKvDirListView::SetDirEdit);
  p.Component("DriveCombo", &TKvDirListView::DriveCombo, &TKvDirListView::SetDriveCombo);
  p.Bool("Enabled", &TKvDirListView::Enabled, &TKvDirListView::SetEnabled, true);
  p.Component("FileList", &TKvDirListView::FileList, &TKvDirListView::SetFileList);
  p.Font("Font", &TKvDirListView::Font);
  p.Int("ItemHeight", &TKvDirListView::ItemHeight, &TKvDirListView::SetItemHeight, 16);
  p.Set("Options", &TKvDirListView::Options, &TKvDirListView::SetOptions, TOutlineOptions{ooDrawFocusRect});
  p.Enum("ScrollBars", &TKvDirListView::ScrollBars, &TKvDirListView::SetScrollBars, ssBoth);
  p.Enum("Style", &TKvDirListView::Style, &TKvDirListView::SetStyle, otStandard);
  p.Int("TabOrder", &TKvDirListView::TabOrder, &TKvDirListView::SetTabOrder);
  p.Bool("TabStop", &TKvDirListView::TabStop, &TKvDirListView::SetTabStop, true);
  p.Enum("TextCase", &TKvDirListView::TextCase, &TKvDirListView::SetTextCase, tcAsIs);
  p.Bool("Visible", &TKvDirListView::Visible, &TKvDirListView::SetVisible, true);
  p.Event("OnChange", &TKvDirListView::OnChange);
  p.Event("OnClick", &TKvDirListView::OnClick);
  p.Event("OnDblClick", &TKvDirListView::OnDblClick);
  p.Event("OnCollapse", &TKvDirListView::OnCollapse);
  p.Event("OnExpand", &TKvDirListView::OnExpand);
  p.Event("OnDrawItem", &TKvDirListView::OnDrawItem);
}

// Takes the process's current folder as the start but reads no folders yet; the tree is filled by
// Loaded or by the first setter that calls BuildTree.
TKvDirListView::TKvDirListView(TComponent* AOwner) : TCustomOutline(AOwner) {
  // A folder that has not been read has no children and would look like a leaf, so leaves get the
  // closed folder picture.
  SetPictureLeaf(PictureClosed());
  SetOptions(TOutlineOptions{ooDrawFocusRect});
  SetItemSeparator("/");
  FDirectory = CurrentDir();
  FDrive = MountOf(FDirectory);
}

TKvDirListView::~TKvDirListView() {
  // The partners hold plain pointers to this object. They are cleared only if they still name it,
  // so a newer link is left alone.
  if (FDriveCombo && FDriveCombo->FDirList == this) FDriveCombo->FDirList = nullptr;
  if (FFileList && FFileList->FDirList == this) FFileList->FDirList = nullptr;
}

void TKvDirListView::Loaded() {
  TCustomOutline::Loaded();
  // The setters do not build while the form is loading, so the tree is built once here, with the
  // final drive and text case.
  BuildTree();
}

void TKvDirListView::Change() {
  if (OnChange) OnChange(this);
}

// Climbs from the item to the top, collecting names, and joins them in reverse: "lib", "usr", "/"
// becomes "/usr/lib". The loop stops at the node without a parent, which is the outline's own root
// and holds no folder. FNames supplies the true name where the shown text differs in case.
std::string TKvDirListView::ItemPath(int Index) const {
  std::vector<std::string> parts;
  for (const TOutlineNode* n = Items(Index); n && n->Parent(); n = n->Parent()) {
    auto it = FNames.find(n);
    parts.push_back(it != FNames.end() ? it->second : n->Text());
  }
  std::string path;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) path = path.empty() ? *it : JoinPath(path, *it);
  return path;
}

// The data pointer is a mere mark set by BuildOneLevel and must not be followed.
bool TKvDirListView::ItemRead(int Index) const { return Items(Index)->Data() != nullptr; }

void TKvDirListView::BuildTree() {
  BeginUpdate();
  Clear();
  // The keys are node pointers, which are no longer valid once Clear has run.
  FNames.clear();
  FLastBuilt = 0;
  const int root = AddChild(0, ForceCase(FTextCase, FDrive));
  // The root's true name is entered even when it equals the text. It is the whole mount point, so
  // it may contain slashes.
  FNames[Items(root)] = FDrive;
  EndUpdate();
  // Opens the way down to the current folder and selects it, reading only the folders on that way.
  WalkTree(FDirectory);
  Change();
}

// Gives the index of the child before which Name belongs, or -1 when it goes at the end. Among
// "bin", "lib" and "src", "etc" yields the index of "lib". The children must already be in
// upper-case order, which holds because BuildOneLevel adds each of them through this search.
int TKvDirListView::FindIndex(TOutlineNode* Node, const std::string& Name) const {
  if (!Node->HasItems()) return -1;
  const std::string name = Upper(Name);
  const int first = Node->getFirstChild(), last = Node->getLastChild();
  if (name <= Upper(Items(first)->Text())) return first;
  if (name >= Upper(Items(last)->Text())) return -1;
  // Children are numbered in tree order; a child's own items lie between it and the next one.
  std::vector<int> kids;
  for (int i = first; i != -1; i = Node->GetNextChild(i)) kids.push_back(i);
  // From here on there are at least two children, and Name is above the one at lo and not above
  // the one at hi. The halving keeps this true until they are neighbours, and hi is then the
  // answer.
  std::size_t lo = 0, hi = kids.size() - 1;
  while (lo + 1 < hi) {
    const std::size_t mid = (lo + hi) / 2;
    if (name > Upper(Items(kids[mid])->Text())) lo = mid;
    else hi = mid;
  }
  return kids[hi];
}

void TKvDirListView::BuildOneLevel(int Index) {
  TOutlineNode* node = Items(Index);
  const std::string path = ItemPath(Index);
  BeginUpdate();
  for (const std::string& name : SubFolders(path)) {
    const std::string shown = ForceCase(FTextCase, name);
    // Searched with the shown text, since that is what FindIndex compares. Inserting one by one
    // keeps the children sorted whatever order the folder was read in.
    const int at = FindIndex(node, shown);
    const int added = at == -1 ? AddChild(node->Index(), shown) : Insert(at, shown);
    // Only names altered by the text case need an entry; elsewhere the node's text serves as the
    // true name.
    if (shown != name) FNames[Items(added)] = name;
  }
  // Set even when nothing was found, so an empty or unreadable folder is not read again at each
  // visit.
  node->SetData(reinterpret_cast<void*>(1));
  EndUpdate();
}

void TKvDirListView::BuildSubTree(int Index) {
  if (!ItemRead(Index)) BuildOneLevel(Index);
  TOutlineNode* node = Items(Index);
  // Nodes are collected rather than indexes: filling one child inserts items after it and so
  // renumbers its later siblings. Each node is asked for its index just before use.
  std::vector<TOutlineNode*> kids;
  for (int i = node->getFirstChild(); i != -1; i = node->GetNextChild(i)) kids.push_back(Items(i));
  for (TOutlineNode* k : kids) BuildSubTree(k->Index());
}

void TKvDirListView::Expand(int Index) {
  // Folders are read when first opened, before the inherited Expand, so that it finds the children
  // to show. FLastBuilt remembers the folder for KeyPress.
  if (!ItemRead(Index)) {
    BuildOneLevel(Index);
    FLastBuilt = Index;
  }
  TCustomOutline::Expand(Index);
}

void TKvDirListView::WalkTree(const std::string& Path) {
  if (ItemCount() == 0) return;
  std::string rest = Path;
  // Item 1 stands for the whole mount point, so that part is cut off. With the drive "/home",
  // "/home/docs/x" leaves "/docs/x", and the empty piece before the first slash is skipped below.
  if (rest.rfind(FDrive, 0) == 0) rest = rest.substr(FDrive.size());
  int current = 1;
  std::size_t from = 0;
  while (from < rest.size()) {
    const auto at = rest.find('/', from);
    const std::string part = rest.substr(from, at == std::string::npos ? std::string::npos : at - from);
    from = at == std::string::npos ? rest.size() : at + 1;
    if (part.empty()) continue;
    TOutlineNode* node = Items(current);
    // An item that is already open gets no Expand, so its folder is read here if that has not
    // happened yet.
    if (!node->Expanded()) node->Expand();
    else if (!ItemRead(current)) BuildOneLevel(current);
    int found = -1;
    // The true name first; then, as the folder's name in another case.
    for (int pass = 0; pass < 2 && found == -1; ++pass) {
      for (int i = node->getFirstChild(); i != -1; i = node->GetNextChild(i)) {
        auto it = FNames.find(Items(i));
        const std::string name = it != FNames.end() ? it->second : Items(i)->Text();
        if (pass == 0 ? name == part : Upper(name) == Upper(part)) {
          found = i;
          break;
        }
      }
    }
    // A part may be missing, for example a hidden folder that SubFolders leaves out. The walk then
    // ends at the deepest folder found, and that one is selected.
    if (found == -1) break;
    current = found;
  }
  try {
    SetSelectedItem(current);
  } catch (const Exception&) {
    // An item that cannot be selected leaves the selection as it was.
  }
}

void TKvDirListView::Click() {
  TCustomOutline::Click();
  const int sel = SelectedItem();
  if (sel <= 0) return;
  // Taken before SetDirectory, which may rebuild the whole tree and make the index meaningless.
  // That happens when the clicked folder is itself a mount point.
  const std::string path = ItemPath(sel);
  SetDirectory(path);
  if (FFileList) FFileList->SetDirectory(FDirectory);
  if (FDirEdit) FDirEdit->SetText(path.empty() ? std::string() : IncludeTrailingPathDelimiter(path));
}

void TKvDirListView::SetDirectory(const std::string& Path) {
  if (Path.empty()) return;
  // The full path is compared and stored without a trailing slash, except for "/" itself, so the
  // same folder always has the same text here.
  std::string full = ExpandFileName(Path);
  if (full.size() > 1 && full.back() == '/') full.pop_back();
  if (full == FDirectory && ItemCount() > 0) return;
  // Throws when the folder cannot be entered; the fields are still unchanged at that point.
  ChangeDir(full);
  FDirectory = full;
  const std::string mount = MountOf(full);
  if (mount != FDrive || ItemCount() == 0) {
    // Set before the combo is told, because the combo calls SetDrive on this tree in turn. That
    // call finds the drive already current and returns, so FDirectory stays at the wanted folder
    // instead of falling back to the mount point.
    FDrive = mount;
    if (!Loading(this)) BuildTree();
    if (FDriveCombo) FDriveCombo->SetDrive(mount);
    // BuildTree has already walked to the folder and called Change, so the two calls below are not
    // needed.
    return;
  }
  WalkTree(full);
  Change();
}

// Moves to the top folder of the drive. The folder is read back from the system after the change,
// and a failed change throws before any field is set.
void TKvDirListView::SetDrive(const std::string& MountPoint) {
  if (MountPoint.empty() || MountPoint == FDrive) return;
  ChangeDir(MountPoint);
  FDrive = MountPoint;
  FDirectory = CurrentDir();
  if (!Loading(this)) BuildTree();
}

void TKvDirListView::SetTextCase(TTextCase Value) {
  if (Value == FTextCase) return;
  FTextCase = Value;
  // Both the shown texts and their order depend on the case, so the tree is built anew.
  if (!Loading(this)) BuildTree();
}

// Jumps by first letter among the children of the folder last read by Expand. Without such a
// folder, or when its index is beyond the present items, the key gets only the inherited handling.
void TKvDirListView::KeyPress(char& Key) {
  TCustomOutline::KeyPress(Key);
  if (FLastBuilt <= 0 || FLastBuilt > ItemCount()) return;
  TOutlineNode* node = Items(FLastBuilt);
  // First bytes compared as unsigned, the order FindIndex sorted them in.
  const int c = std::toupper(static_cast<unsigned char>(Key));
  auto firstOf = [&](int i) {
    const std::string& t = Items(i)->Text();
    return t.empty() ? 0 : std::toupper(static_cast<unsigned char>(t[0]));
  };
  if (!node->HasItems()) {
    Beep();
    return;
  }
  const int first = node->getFirstChild(), last = node->getLastChild();
  int pick = -1;
  if (c <= firstOf(first)) pick = first;
  else if (c == firstOf(last)) pick = last;
  else if (c > firstOf(last)) {
    Beep();
    return;
  } else {
    // Finds the first child whose letter is not below the key. With "bin", "etc", "lib" and "src",
    // the key f moves lo to "etc" and hi to "lib", so "lib" is selected: a letter without a folder
    // goes to the next one.
    std::vector<int> kids;
    for (int i = first; i != -1; i = node->GetNextChild(i)) kids.push_back(i);
    std::size_t lo = 0, hi = kids.size() - 1;
    while (lo + 1 < hi) {
      const std::size_t mid = (lo + hi) / 2;
      if (c > firstOf(kids[mid])) lo = mid;
      else hi = mid;
    }
    pick = kids[hi];
  }
  SetSelectedItem(pick);
}

void TKvDirListView::SetDriveCombo(TKvDriveComboBox* Value) {
  LinkPair(this, Value, &TKvDirListView::FDriveCombo, &TKvDriveComboBox::FDirList);
}

void TKvDirListView::SetFileList(TKvFileListView* Value) {
  LinkPair(this, Value, &TKvDirListView::FFileList, &TKvFileListView::FDirList);
}

void TKvDirListView::SetDirEdit(TEdit* Value) { LinkOneWay(this, FDirEdit, Value); }

void TKvDirListView::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomOutline::Notification(AComponent, Operation);
  if (Operation == opRemove) ForgetRemoved(AComponent, FDriveCombo, FFileList, FDirEdit);
}

// ---- TKvDriveComboBox ----------------------------------------------------------------------

KORVAN_PUBLISHED(TKvDriveComboBox) {
  p.Color("Color", &TKvDriveComboBox::Color, &TKvDriveComboBox::SetColor, clWindow);
  p.Component("DirList", &TKvDriveComboBox::DirList, &TKvDriveComboBox::SetDirList);
  p.Bool("Enabled", &TKvDriveComboBox::Enabled, &TKvDriveComboBox::SetEnabled, true);
  p.Component("FileList", &TKvDriveComboBox::FileList, &TKvDriveComboBox::SetFileList);
  p.Font("Font", &TKvDriveComboBox::Font);
  p.Int("TabOrder", &TKvDriveComboBox::TabOrder, &TKvDriveComboBox::SetTabOrder);
  p.Bool("TabStop", &TKvDriveComboBox::TabStop, &TKvDriveComboBox::SetTabStop, true);
  p.Enum("TextCase", &TKvDriveComboBox::TextCase, &TKvDriveComboBox::SetTextCase, tcAsIs);
  p.Bool("Visible", &TKvDriveComboBox::Visible, &TKvDriveComboBox::SetVisible, true);
  p.String("Drive", &TKvDriveComboBox::Drive, &TKvDriveComboBox::SetDrive);
  p.Event("OnChange", &TKvDriveComboBox::OnChange);
  p.Event("OnClick", &TKvDriveComboBox::OnClick);
  p.Event("OnDropDown", &TKvDriveComboBox::OnDropDown);
}

TKvDriveComboBox::TKvDriveComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {
  SetStyle(csOwnerDrawFixed);
  // Must come before ResetItemHeight, which measures the first picture, and before BuildList,
  // which attaches the pictures to the items.
  ReadBitmaps();
  FDrive = MountOf(CurrentDir());
  FLastGood = FDrive;
  ResetItemHeight();
  BuildList();
  // SetDrive does nothing for the drive that is already current and selected, so FDrive is cleared
  // first. The copy is needed because the argument is a reference, and passing FDrive would hand
  // over the emptied text.
  const std::string drive = FDrive;
  FDrive.clear();
  SetDrive(drive);
}

TKvDriveComboBox::~TKvDriveComboBox() {
  if (FDirList && FDirList->FDriveCombo == this) FDirList->FDriveCombo = nullptr;
  if (FFileList && FFileList->FDriveCombo == this) FFileList->FDriveCombo = nullptr;
}

void TKvDriveComboBox::WndProc(TMessage& Message) {
  TCustomComboBox::WndProc(Message);
  // Done after the inherited handling, so that the measuring uses the new font.
  if (Message.Msg == CM_FONTCHANGED) ResetItemHeight();
}

void TKvDriveComboBox::ReadBitmaps() {
  for (int i = 0; i < 5; ++i) FBitmaps[i] = KindPicture(i);
}

TBitmap* TKvDriveComboBox::KindBitmap(int Kind) const {
  const int i = PictureOfKind(Kind);
  return i < 0 ? nullptr : FBitmaps[i].get();
}

void TKvDriveComboBox::ResetItemHeight() {
  // The text is measured on the canvas, which needs the control's font for that. A row is at least
  // as high as a picture, 16 pixels.
  Canvas()->SetFont(Font());
  SetItemHeight(std::max(Canvas()->TextHeight("Ag"), FBitmaps[0]->Height()));
}

// Items and FMounts are filled in step, so an item's index also finds its true mount point. A
// network drive shows its source after the mount point, a removable one the mount point alone, and
// the others their label in brackets, as in "/ [data]".
void TKvDriveComboBox::BuildList() {
  Items()->Clear();
  FMounts.clear();
  for (const TVolumeFacts& v : SystemFacts().Volumes()) {
    const int pic = PictureOfKind(v.Kind);
    if (pic < 0) continue;
    const std::string mount = ForceCase(FTextCase, v.MountPoint);
    std::string text = mount;
    if (v.Kind == DRIVE_REMOTE) text += " " + ForceCase(FTextCase, v.Source);
    else if (v.Kind != DRIVE_REMOVABLE) text += " [" + ForceCase(FTextCase, VolumeLabel(v.Source)) + "]";
    // The item only borrows the picture, which FBitmaps owns and shares among drives of one kind.
    Items()->AddObject(text, FBitmaps[pic].get());
    FMounts.push_back(v.MountPoint);
  }
}

std::string TKvDriveComboBox::ItemMount(int Index) const {
  CheckIndex(Index, 0, static_cast<int>(FMounts.size()) - 1, "drive");
  return FMounts[static_cast<std::size_t>(Index)];
}

// The parameter hides the function of the same name, hence the qualified calls below. A picture 16
// wide puts the text 22 pixels from the left edge; an index outside the list leaves only the
// cleared background.
void TKvDriveComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* c = Canvas();
  c->FillRect(Rect);
  int x = Rect.Left + 16;
  if (Index >= 0 && Index < Items()->Count()) {
    if (auto* bmp = dynamic_cast<TBitmap*>(Items()->Objects(Index))) {
      const int y = Rect.Top + (Rect.Height() - bmp->Height()) / 2;
      c->BrushCopy(::korvan::Rect(Rect.Left + 2, y, Rect.Left + 2 + bmp->Width(), y + bmp->Height()), bmp,
                   ::korvan::Rect(0, 0, bmp->Width(), bmp->Height()), bmp->Canvas()->Pixels(0, bmp->Height() - 1));
      x = Rect.Left + bmp->Width() + 6;
    }
    TRect text = Rect;
    text.Left = x;
    DrawText(c, Items()->Strings(Index), text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  (void)State;
}

void TKvDriveComboBox::SetDrive(const std::string& MountPoint) {
  // Ignores calls that come back while the partners are being set, for instance from an OnChange
  // handler of the tree.
  if (FSetting) return;
  if (ItemIndex() >= 0 && MountPoint == FDrive) return;
  if (MountPoint.empty()) {
    FDrive.clear();
    SetItemIndex(-1);
    return;
  }
  FDrive = MountPoint;
  int found = -1;
  // The search runs to the end, so of several entries with one mount point the last is selected.
  for (std::size_t i = 0; i < FMounts.size(); ++i)
    if (FMounts[i] == MountPoint) found = static_cast<int>(i);
  SetItemIndex(found);
  // While the list is open only the selection moves; the partners are not told. The same holds for
  // a mount point that is not listed.
  if (DroppedDown() || ItemIndex() < 0) return;
  const std::string text = Items()->Strings(ItemIndex());
  if (found >= 0 && IsDir(MountPoint)) {
    FLastGood = MountPoint;
    FSetting = true;
    try {
      // The tree goes first, because the file list then takes the folder the tree arrived at.
      if (FDirList) FDirList->SetDrive(MountPoint);
      if (FFileList) FFileList->SetDirectory(FDirList ? FDirList->Directory() : MountPoint);
    } catch (...) {
      // Without this reset a failed change of folder would leave the flag set, and later calls
      // would be ignored.
      FSetting = false;
      throw;
    }
    FSetting = false;
    Change();
  } else {
    MessageDlg("No Access to\rDrive " + text, mtError, TMsgDlgButtons{mbCancel}, 0);
    // Returns to the last drive that worked. If that one fails too, the inner call finds FLastGood
    // equal to its own argument and stops, so the message cannot repeat forever.
    if (FLastGood != MountPoint) SetDrive(FLastGood);
  }
}

void TKvDriveComboBox::Click() {
  TCustomComboBox::Click();
  if (ItemIndex() >= 0) SetDrive(ItemMount(ItemIndex()));
}

void TKvDriveComboBox::SetTextCase(TTextCase Value) {
  FTextCase = Value;
  // Refilling the list loses the selection, so the drive is set again from a copy, as in the
  // constructor.
  BuildList();
  const std::string d = FDrive;
  FDrive.clear();
  SetDrive(d);
}

void TKvDriveComboBox::Loaded() {
  TCustomComboBox::Loaded();
  BuildList();
  const std::string d = FDrive;
  FDrive.clear();
  // Partners linked while the form was being read get the drive through this call.
  SetDrive(d);
}

// Goes through the tree's setter, so that LinkPair is the one place where both sides are joined or
// parted.
void TKvDriveComboBox::SetDirList(TKvDirListView* Value) {
  if (Value) Value->SetDriveCombo(this);
  else if (FDirList) FDirList->SetDriveCombo(nullptr);
}

void TKvDriveComboBox::SetFileList(TKvFileListView* Value) {
  if (Value) Value->SetDriveCombo(this);
  else if (FFileList) FFileList->SetDriveCombo(nullptr);
}

void TKvDriveComboBox::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomComboBox::Notification(AComponent, Operation);
  if (Operation == opRemove) ForgetRemoved(AComponent, FDirList, FFileList);
}

// ---- TKvFileAttr / TKvFileListView ---------------------------------------------------------

KORVAN_PUBLISHED(TKvFileAttr) {
  p.Bool("aReadOnly", &TKvFileAttr::aReadOnly, &TKvFileAttr::SetReadOnly, true);
  p.Bool("aHidden", &TKvFileAttr::aHidden, &TKvFileAttr::SetHidden, true);
  p.Bool("aSysFile", &TKvFileAttr::aSysFile, &TKvFileAttr::SetSysFile, true);
  p.Bool("aDirectory", &TKvFileAttr::aDirectory, &TKvFileAttr::SetDirectory, true);
  p.Bool("aArchive", &TKvFileAttr::aArchive, &TKvFileAttr::SetArchive, true);
}

// Keeps the switch here and in the owner's filter equal. Only the one bit of the filter changes,
// and SetFileAttr lists the folder again when the result differs.
void TKvFileAttr::SetBit(int Bit, bool V) {
  FBits = V ? (FBits | Bit) : (FBits & ~Bit);
  if (FOwner) FOwner->SetFileAttr(V ? (FOwner->FileAttr() | Bit) : (FOwner->FileAttr() & ~Bit));
}

KORVAN_PUBLISHED(TKvFileListView) {
  p.Enum("Align", &TKvFileListView::Align, &TKvFileListView::SetAlign, alNone);
  p.Color("Color", &TKvFileListView::Color, &TKvFileListView::SetColor, clWindow);
  p.Bool("DblClkExecute", &TKvFileListView::DblClkExecute, &TKvFileListView::SetDblClkExecute, false);
  p.Component("DirList", &TKvFileListView::DirList, &TKvFileListView::SetDirList);
  p.Component("DriveCombo", &TKvFileListView::DriveCombo, &TKvFileListView::SetDriveCombo);
  p.Bool("Enabled", &TKvFileListView::Enabled, &TKvFileListView::SetEnabled, true);
  p.Component("FileEditField", &TKvFileListView::FileEditField, &TKvFileListView::SetFileEdit);
  p.Object("FileTypes", &TKvFileListView::FileTypes);
  p.Font("Font", &TKvFileListView::Font);
  p.String("Mask", &TKvFileListView::Mask, &TKvFileListView::SetMask, std::string("*.*"));
  p.Int("TabOrder", &TKvFileListView::TabOrder, &TKvFileListView::SetTabOrder);
  p.Bool("TabStop", &TKvFileListView::TabStop, &TKvFileListView::SetTabStop, true);
  p.Enum("TextCase", &TKvFileListView::TextCase, &TKvFileListView::SetTextCase, tcAsIs);
  p.Bool("Visible", &TKvFileListView::Visible, &TKvFileListView::SetVisible, true);
  p.Event("OnClick", &TKvFileListView::OnClick);
  p.Event("OnDblClick", &TKvFileListView::OnDblClick);
  p.Event("OnChange", &TKvFileListView::OnChange);
}

TKvFileListView::TKvFileListView(TComponent* AOwner)
    : TCustomListView(AOwner),
      FFileTypes(std::make_unique<TKvFileAttr>(this)),
      FIcons(std::make_unique<TImageList>(nullptr)) {
  SetHideSelection(false);
  SetMultiSelect(false);
  SetReadOnly(true);
  SetShowColumnHeaders(true);
  SetViewStyle(vsReport);
  OnCompare = [this](TObject* s, TListItem* a, TListItem* b, int d, int& c) { FCompare(s, a, b, d, c); };
  OnColumnClick = [this](TObject* s, TListColumn* c) { FColumnClick(s, c); };
  // The order matters: AddFile uses picture 0 for folders and 1 for the rest.
  FIcons->Add(ListIcon(true).get());
  FIcons->Add(ListIcon(false).get());
  SetSmallImages(FIcons.get());
  // Process-wide, never restored.
  FormatSettings().ShortDateFormat = "mm/dd/yyyy";
  FormatSettings().LongTimeFormat = "hh:nn";
  struct TCol { const char* Caption; int Width; TAlignment Align; };
  // Column 0 is the caption, and column n shows sub-item n - 1. The sub-items 4 and 5, the path
  // and the kind, have no column and serve the click methods.
  static const TCol cols[] = {{"Name", 140, taLeftJustify},
                              {"Size", 70, taRightJustify},
                              {"Type", 70, taLeftJustify},
                              {"Modified", 110, taLeftJustify},
                              {"Attributes", 50, taRightJustify}};
  for (const TCol& c : cols) {
    TListColumn* col = Columns()->Add();
    col->SetCaption(c.Caption);
    col->SetWidth(c.Width);
    col->SetAlignment(c.Align);
  }
}

TKvFileListView::~TKvFileListView() {
  // FIcons is destroyed before the base class, which must not keep a pointer to it.
  SetSmallImages(nullptr);
  if (FDirList && FDirList->FFileList == this) FDirList->FFileList = nullptr;
  if (FDriveCombo && FDriveCombo->FFileList == this) FDriveCombo->FFileList = nullptr;
}

// No files are listed in the designer or while the form is loading; Loaded then makes the first
// list.
bool TKvFileListView::Listing() const { return !Designing(this) && !Loading(this); }

void TKvFileListView::Loaded() {
  TCustomListView::Loaded();
  UpdateFileList();
}

std::string TKvFileListView::AttrStr(int Attr) {
  std::string s;
  if (Attr & faArchiveBit) s += "A";
  if (Attr & faReadOnlyBit) s += "R";
  if (Attr & faHiddenBit) s += "H";
  if (Attr & faSysFileBit) s += "S";
  return s;
}

// Reads the folder anew each time. The mask applies to folders as well as files, so "*.cpp" also
// hides folders whose names do not match. An empty or unreadable folder leaves an empty list.
void TKvFileListView::UpdateFileList() {
  if (!Listing()) return;
  const TCursor old = Screen->Cursor();
  Screen->SetCursor(crHourGlass);
  Items()->BeginUpdate();
  Items()->Clear();
  // The keys are list items, which Clear has just removed.
  FTimes.clear();
  if (!FDirectory.empty()) {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(FDirectory.c_str())) {
      while (dirent* e = ::readdir(d))
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.push_back(e->d_name);
      ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    // Each pattern in turn; a name that more than one matches is listed once.
    std::set<std::string> listed;
    // Names are sorted within each pattern, not over all of them: "*.h;*.cpp" puts the headers
    // before the sources.
    for (const std::string& part : SplitMask(FMask)) {
      for (const std::string& n : names) {
        if (listed.count(n) || !MatchesMask(n, part)) continue;
        std::int64_t size = 0;
        if (AddFile(n, size)) listed.insert(n);
      }
    }
  }
  Items()->EndUpdate();
  Screen->SetCursor(old);
  // Nothing is selected in the fresh list, so the edit field must not go on naming a file from the
  // former one.
  if (!Selected() && FFileEdit) FFileEdit->SetText("");
}

bool TKvFileListView::AddFile(const std::string& Name, std::int64_t& Size) {
  const std::string path = JoinPath(FDirectory, Name);
  struct stat st {};
  // stat describes the target of a link. For a link whose target is gone, lstat describes the link
  // itself, so it is still listed.
  if (::stat(path.c_str(), &st) != 0 && ::lstat(path.c_str(), &st) != 0) return false;
  const bool dir = S_ISDIR(st.st_mode);
  int attr = 0;
  // Read-only means that this process may not write the entry, not that a certain permission bit
  // is missing.
  if (::access(path.c_str(), W_OK) != 0) attr |= faReadOnlyBit;
  if (Name[0] == '.') attr |= faHiddenBit;
  if (dir) attr |= faDirectoryBit;
  else attr |= faArchiveBit;
  // An entry is left out when it has a special attribute the mask lacks.
  if ((attr & (faHiddenBit | faSysFileBit | faDirectoryBit)) & ~FAttr) return false;
  Size = dir ? 0 : static_cast<std::int64_t>(st.st_size);
  std::string type = "File Folder";
  if (!dir) {
    // The extension needs something on both sides of the dot: "a.txt" becomes "TXT File", while
    // ".profile" and "name." count as having none and are judged by the owner's execute bit.
    const auto dot = Name.rfind('.');
    type = dot != std::string::npos && dot > 0 && dot + 1 < Name.size() ? AnsiUpperCase(Name.substr(dot + 1)) + " File"
           : (st.st_mode & S_IXUSR) ? "Program"
                                    : "File";
  }
  const TDateTime when = ToDateTime(st.st_mtime);
  TListItem* item = Items()->Add();
  item->SetCaption(ForceCase(FTextCase, Name));
  item->SetImageIndex(dir ? 0 : 1);
  // Other methods read these by position: FCompare uses 0 for the size, Click and DblClick use 4
  // for the path and 5 for the kind. Keep the order.
  TStrings* s = item->SubItems();
  s->Add(std::to_string(Size));
  s->Add(Trim(type));
  s->Add(DateTimeToStr(when));
  s->Add(AttrStr(attr));
  s->Add(path);
  s->Add(dir ? "dir" : "file");
  FTimes[item] = when;
  return true;
}

void TKvFileListView::SetDirectory(const std::string& Path) {
  if (Path.empty() || Path == FDirectory) return;
  if (Designing(this) || Loading(this)) {
    // Only stored for now, without entering it, so a folder named in a form need not exist until
    // Loaded lists it.
    FDirectory = Path;
    return;
  }
  ChangeDir(Path);
  // Read back from the system, so a relative path is stored as an absolute one. ChangeDir throws
  // before this when the folder cannot be entered.
  FDirectory = CurrentDir();
  UpdateFileList();
}

void TKvFileListView::SetMask(const std::string& Value) {
  if (Value == FMask) return;
  FMask = Value;
  UpdateFileList();
}

void TKvFileListView::SetTextCase(TTextCase Value) {
  if (Value == FTextCase) return;
  FTextCase = Value;
  UpdateFileList();
}

void TKvFileListView::SetFileAttr(int Mask) {
  if (Mask == FAttr) return;
  FAttr = Mask;
  UpdateFileList();
}

void TKvFileListView::SetAttr(const TKvFileAttr* Value) { FFileTypes->Assign(const_cast<TKvFileAttr*>(Value)); }

void TKvFileListView::OneLevelUp() {
  if (FDirectory.empty() || FDirectory == "/") return;
  std::string up = FDirectory;
  while (up.size() > 1 && up.back() == '/') up.pop_back();
  const auto slash = up.rfind('/');
  // A slash at position 0 is the root's own and must stay: "/usr" goes up to "/", "/usr/lib" to
  // "/usr".
  up = slash == 0 ? "/" : up.substr(0, slash);
  ChangeDir(up);
  FDirectory = CurrentDir();
  UpdateFileList();
  FFileName = FDirectory;
  if (FFileEdit) FFileEdit->SetText("");
}

void TKvFileListView::Click() {
  if (TListItem* item = Selected()) {
    // Set before the inherited Click, so that a handler it runs finds the new file name.
    FFileName = item->SubItems()->Strings(4);
    if (FFileEdit) FFileEdit->SetText(item->SubItems()->Strings(5) == "file" ? item->Caption() : std::string());
  }
  TCustomListView::Click();
}

void TKvFileListView::DblClick() {
  TCustomListView::DblClick();
  TListItem* item = Selected();
  if (!item) return;
  // Copied, because SetDirectory empties the list and the item is gone after it. The branch for
  // folders must return for the same reason.
  const std::string path = item->SubItems()->Strings(4);
  if (item->SubItems()->Strings(5) == "dir") {
    SetDirectory(path);
    if (FDirList) FDirList->SetDirectory(path);
    return;
  }
  // Starts only what this process may execute; for any other file just the name goes to the edit
  // field.
  if (FDblClkExecute && ::access(path.c_str(), X_OK) == 0) ShellRun(path, "", CurrentDir(), 5);
  if (FFileEdit) FFileEdit->SetText(item->Caption());
}

// A second click on a column turns the order round. A click on another column starts with FReverse
// set, so its largest values come first.
void TKvFileListView::FColumnClick(TObject*, TListColumn* Column) {
  const int index = Column ? Column->Index() : 0;
  if (index == FSortColumn) FReverse = !FReverse;
  else {
    FSortColumn = index;
    FReverse = true;
  }
  AlphaSort();
}

void TKvFileListView::FCompare(TObject*, TListItem* Item1, TListItem* Item2, int, int& Compare) {
  int b = 0;
  const std::string s1 = Item1->SubItems()->Strings(0), s2 = Item2->SubItems()->Strings(0);
  // Entries of size 0, which include all folders, form a group ahead of the others whatever the
  // column. The sign is turned at the end, so in reverse order the group comes last.
  if (s1 == "0" && s2 != "0") b = -1;
  else if (s1 != "0" && s2 == "0") b = 1;
  else if (FSortColumn == 0) {
    const std::string a = AnsiUpperCase(Item1->Caption()), c = AnsiUpperCase(Item2->Caption());
    b = a > c ? 1 : a < c ? -1 : 0;
  } else if (FSortColumn == 1) {
    // Compared as numbers: as text "10" would come before "9".
    const long long a = std::stoll(Trim(s1)), c = std::stoll(Trim(s2));
    b = a > c ? 1 : a < c ? -1 : 0;
  } else if (FSortColumn == 3) {
    // The times themselves: the text may be in formats changed since.
    const TDateTime a = FTimes[Item1], c = FTimes[Item2];
    b = a > c ? 1 : a < c ? -1 : 0;
  } else {
    // Columns 2 and 4, the type and the attributes, are compared as shown.
    const int col = FSortColumn - 1;
    b = AnsiCompareText(Item1->SubItems()->Strings(col), Item2->SubItems()->Strings(col));
    b = b > 0 ? 1 : b < 0 ? -1 : 0;
  }
  Compare = FReverse ? -b : b;
}

void TKvFileListView::SetDriveCombo(TKvDriveComboBox* Value) {
  LinkPair(this, Value, &TKvFileListView::FDriveCombo, &TKvDriveComboBox::FFileList);
}

void TKvFileListView::SetDirList(TKvDirListView* Value) {
  if (Value) Value->SetFileList(this);
  else if (FDirList) FDirList->SetFileList(nullptr);
}

void TKvFileListView::SetFileEdit(TEdit* Value) { LinkOneWay(this, FFileEdit, Value); }

void TKvFileListView::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomListView::Notification(AComponent, Operation);
  if (Operation == opRemove) ForgetRemoved(AComponent, FDriveCombo, FDirList, FFileEdit);
}

// Returns a reference to the one launcher that ShellRun uses, so a caller can put another in its
// place. The default starts the process without waiting for it.
std::function<bool(const std::vector<std::string>&, const std::string&)>& TKvFileListView::Runner() {
  static std::function<bool(const std::vector<std::string>&, const std::string&)> run =
      [](const std::vector<std::string>& Argv, const std::string& Dir) {
        pid_t pid = 0;
        if (SpawnProcess(Argv, Dir, 0, pid) != 0) return false;
        // An ended child stays in the process table until its parent collects it, which nobody
        // else here would do.
        ReapWhenDone(pid);
        return true;
      };
  return run;
}

bool ShellRun(const std::string& FileName, const std::string& Params, const std::string& Directory, int) {
  if (FileName.empty()) return false;
  std::vector<std::string> argv;
  struct stat st {};
  // Only a regular file given with a slash in its name and executable by this process is run
  // directly. Everything else, such as a document or a bare command name, is handed to xdg-open,
  // and Params is then dropped.
  const bool program = FileName.find('/') != std::string::npos && ::stat(FileName.c_str(), &st) == 0 &&
                       S_ISREG(st.st_mode) && ::access(FileName.c_str(), X_OK) == 0;
  if (!program) argv.push_back("xdg-open");
  argv.push_back(FileName);
  if (program)
    for (const std::string& a : SplitCommandLine(Params)) argv.push_back(a);
  return TKvFileListView::Runner()(argv, Directory);
}

void RegisterSysCtrlFiles() { RegisterClasses<TKvDirListView, TKvDriveComboBox, TKvFileListView>(); }

namespace {
// Registers the components during static initialisation, before main runs.
[[maybe_unused]] const bool kRegistered = (RegisterSysCtrlFiles(), true);
}

}  // namespace korvan
