// The file and directory lists and the tabbed pages of the picture dialog.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "classlib/rtl/exceptions.h"
#include "designtime/bmpprop.h"

namespace korvan {

namespace fs = std::filesystem;

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char holding a byte above 127 can have.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Splits the mask at semicolons and stops at the first pattern that fits. For "*.bmp;*.ico" and
// "Photo.BMP" the first pattern leaves the tail ".bmp", which ends the lowered name "photo.bmp". A
// star counts only as the first character; elsewhere it is compared literally. An empty mask
// matches nothing.
bool MatchesMask(const std::string& Name, const std::string& Mask) {
  const std::string name = Lower(Name);
  size_t start = 0;
  while (start <= Mask.size()) {
    size_t end = Mask.find(';', start);
    if (end == std::string::npos) end = Mask.size();
    const std::string m = Lower(Mask.substr(start, end - start));
    if (m == "*" || m == "*.*") return true;
    if (m.size() > 1 && m[0] == '*') {
      const std::string tail = m.substr(1);
      // The size test must come first: the sizes are unsigned, so a name shorter than the tail
      // would make the subtraction wrap.
      if (name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0) return true;
    } else if (!m.empty() && m == name) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

[[noreturn]] void NoDirectory(const std::string& Dir) {
  throw EInOutError("Directory " + Dir + " does not exist", ENOENT);
}

}  // namespace

// The 4 spare pixels let a strip slightly too narrow still count its last frame: 30 by 16 gives 34
// / 16 = 2, as does an exact 32 by 16. The first test also keeps a zero height out of the
// division.
int GlyphFrameCount(int Width, int Height) {
  if (Height <= 0 || Width < Height) return 1;
  return (Width + 4) / Height;
}

std::string BmpPropIniName() {
  std::string base;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
    base = x;
  else if (const char* h = std::getenv("HOME"); h && *h)
    base = std::string(h) + "/.config";
  else
    base = ".";
  return base + "/korvan/BMPProp.Ini";
}

// A null graphic gives an empty string here, where ObjectClassName would answer "nil".
std::string GraphicClassName(const TGraphic* Graphic) { return Graphic ? ObjectClassName(Graphic) : std::string(); }

TKvFileList::TKvFileList(TComponent* AOwner) : TListBox(AOwner) {}

// The check precedes the assignment, so a refused directory leaves the former one and its list in
// place.
void TKvFileList::SetDirectory(const std::string& Dir) {
  std::error_code ec;
  if (Dir.empty() || !fs::is_directory(Dir, ec)) NoDirectory(Dir);
  FDirectory = Dir;
  Update();
}

void TKvFileList::SetMask(const std::string& Mask) {
  FMask = Mask;
  Update();
}

// Names are gathered and sorted before the list is touched, because directory iteration has no
// defined order. The sort compares bytes, so "Z.bmp" precedes "a.bmp". A directory that cannot be
// opened gives an empty list.
void TKvFileList::Update() {
  std::vector<std::string> names;
  std::error_code ec;
  if (!FDirectory.empty())
    for (fs::directory_iterator it(FDirectory, ec), end; !ec && it != end; it.increment(ec)) {
      // A separate error code per entry: an entry that cannot be examined is skipped, while an
      // error in ec would end the loop.
      std::error_code fe;
      if (!it->is_regular_file(fe)) continue;
      const std::string n = it->path().filename().string();
      if (MatchesMask(n, FMask)) names.push_back(n);
    }
  std::sort(names.begin(), names.end());
  Items()->BeginUpdate();
  Items()->Clear();
  for (const std::string& n : names) Items()->Add(n);
  Items()->EndUpdate();
}

KORVAN_PUBLISHED(TKvFileList) {}

TKvDirList::TKvDirList(TComponent* AOwner) : TListBox(AOwner) {}

// The list is rebuilt first, then the linked file list follows, and OnChange runs last, so a
// handler finds both lists on the new directory.
void TKvDirList::SetDirectory(const std::string& Dir) {
  std::error_code ec;
  if (Dir.empty() || !fs::is_directory(Dir, ec)) NoDirectory(Dir);
  FDirectory = fs::path(Dir).lexically_normal().string();
  // A trailing slash would make parent_path return the same directory: "/home/a/" gives "/home/a",
  // but "/home/a" gives "/home". The root keeps its slash.
  if (FDirectory.size() > 1 && FDirectory.back() == '/') FDirectory.pop_back();
  std::vector<std::string> names;
  for (fs::directory_iterator it(FDirectory, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code fe;
    if (it->is_directory(fe)) names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  Items()->BeginUpdate();
  Items()->Clear();
  if (FDirectory != "/") Items()->Add("..");
  for (const std::string& n : names) Items()->Add(n);
  Items()->EndUpdate();
  if (FFileList) FFileList->SetDirectory(FDirectory);
  if (OnChange) OnChange(this);
}

void TKvDirList::DblClick() {
  TListBox::DblClick();
  if (ItemIndex() < 0) return;
  // Kept in a local string because SetDirectory clears the list that the item came from.
  const std::string item = Items()->Strings(ItemIndex());
  SetDirectory(item == ".." ? fs::path(FDirectory).parent_path().string() : FDirectory + "/" + item);
}

KORVAN_PUBLISHED(TKvDirList) {}

TTabbedPages::TTabbedPages(TComponent* AOwner) : TPanel(AOwner) {
  SetBevelOuter(bvNone);
  SetCaption("");
  // The tabs keep their row: the pages fill what is left below it.
  FStrip = new TPanel(this);
  FStrip->SetParent(this);
  FStrip->SetCaption("");
  FStrip->SetBevelOuter(bvNone);
  FStrip->SetAlign(alTop);
  FStrip->SetHeight(21);
}

// Replaces the whole set of tabs and pages. It deletes the old buttons, so it must not be called
// from a tab's own OnClick. The two vectors grow in step, which lets one index serve both.
void TTabbedPages::SetPages(const std::vector<std::string>& Captions) {
  for (TSpeedButton* t : FTabs) delete t;
  for (TPanel* p : FPages) delete p;
  FTabs.clear();
  FPages.clear();
  const int n = static_cast<int>(Captions.size());
  for (int i = 0; i < n; ++i) {
    auto* tab = new TSpeedButton(this);
    tab->SetParent(FStrip);
    // The shared non-zero group makes the buttons exclude each other; SetPageIndex relies on that
    // and presses just the chosen one.
    tab->SetGroupIndex(1);
    tab->SetCaption(Captions[i]);
    tab->SetBounds(2 + i * 100, 0, 98, 20);
    // The index is captured by value, so each button keeps its own page number after the loop
    // ends.
    tab->OnClick = [this, i](TObject*) { SetPageIndex(i); };
    FTabs.push_back(tab);
    auto* page = new TPanel(this);
    page->SetParent(this);
    page->SetCaption("");
    page->SetBevelOuter(bvRaised);
    page->SetAlign(alClient);
    FPages.push_back(page);
  }
  FPageIndex = 0;
  if (n > 0) SetPageIndex(0);
}

TPanel* TTabbedPages::Page(int Index) const { return FPages[CheckIndex(Index, 0, PageCount() - 1, "Page")]; }

TSpeedButton* TTabbedPages::Tab(int Index) const { return FTabs[CheckIndex(Index, 0, PageCount() - 1, "Page")]; }

// Checks the index before changing anything. The pages share one client area, so the others must
// be hidden for the chosen one to show.
void TTabbedPages::SetPageIndex(int Index) {
  CheckIndex(Index, 0, PageCount() - 1, "Page");
  FPageIndex = Index;
  for (int i = 0; i < PageCount(); ++i) FPages[i]->SetVisible(i == Index);
  FTabs[Index]->SetDown(true);
}

void TTabbedPages::SetPageCaption(int Index, const std::string& Caption) { Tab(Index)->SetCaption(Caption); }

KORVAN_PUBLISHED(TTabbedPages) {}

}  // namespace korvan
