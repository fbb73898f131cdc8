// The folder tree, the volume box and the file list on a folder tree the test makes: names
// with blanks and non-ASCII letters, hidden entries, sizes and dates, sorting, the links
// between the three, and the volumes of a fake mount table.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "classlib/backend/messages.h"
#include "classlib/controls/stdctrls.h"
#include "os/sysfacts.h"
#include "system/sysctrl_files.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// Supplies a mount table that the test sets through Vols, so the results do not depend on the
// machine's real mounts. Volumes returns a copy; the other calls give fixed or empty answers, and
// DiskSpace reports zero bytes for every path.
class FakeVolumes : public TSystemFacts {
 public:
  void Version(int& Major, int& Minor) override { Major = 6, Minor = 1; }
  int ProcessorType() override { return 8664; }
  std::uint64_t CyclesPerHalfSecond() override { return 0; }
  int Memory(TMemoryFacts&) override { return 0; }
  std::vector<TVolumeFacts> Volumes() override { return Vols; }
  int DiskSpace(const std::string&, std::uint64_t& F, std::uint64_t& T) override {
    F = T = 0;
    return 0;
  }
  std::string OwnerName(int) override { return ""; }
  std::string OrganizationName(int) override { return ""; }
  std::vector<TVolumeFacts> Vols;
};

// Each test gets its own folder tree under /tmp. The current folder, the installed facts and the
// Runner are shared by the whole process, so SetUp and TearDown save and restore them; a test that
// changes other process-wide state must put it back itself.
class FileViewsTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    char buf[4096];
    // Read before anything moves the current folder: the views change it too, and TearDown must
    // leave Root before deleting it.
    OldDir = getcwd(buf, sizeof buf);
    char tmpl[] = "/tmp/kvfiles-XXXXXX";
    Root = mkdtemp(tmpl);
    // mkdir makes one level at a time, so "My Folder" has to stand before "My Folder/inner".
    for (const char* d : {"My Folder", "\xC3\x84rger", "beta", "Alpha", ".hidden_dir", "My Folder/inner"})
      mkdir((Root + "/" + d).c_str(), 0755);
    // The sizes are chosen so that number order and text order differ: 5, 9, 10, 100 as numbers,
    // but "10", "100", "5", "9" as text.
    Write("b file.txt", 10);
    Write("A.TXT", 9);
    Write("\xC3\xA4.log", 100);
    Write(".secret", 1);
    Write("empty.txt", 0);
    Write("run", 5);
    chmod((Root + "/run").c_str(), 0755);
    // Root lies inside "/", so both fixed entries contain the test folders and the views have to
    // pick the longer mount point. The last entry is of a kind that the drive box leaves out.
    Facts.Vols = {{"/", DRIVE_FIXED, "ext4", "/dev/none"},
                  {Root, DRIVE_FIXED, "ext4", "/dev/none2"},
                  {"/net/share", DRIVE_REMOTE, "nfs", "server:/export"},
                  {"/gone", DRIVE_REMOVABLE, "vfat", "/dev/sdz1"},
                  {"/proc", DRIVE_NO_ROOT_DIR, "proc", "proc"}};
    // Facts is a member of the fixture and is passed by address; TearDown sets the pointer back to
    // null before the member goes.
    SetSystemFacts(&Facts);
    chdir(Root.c_str());
  }
  void TearDown() override {
    chdir(OldDir.c_str());
    SetSystemFacts(nullptr);
    // The tests install lambdas that hold references to their own local variables. Those are gone
    // once the test body ends, so the saved Runner must come back here.
    TKvFileListView::Runner() = Runner;
    std::system(("rm -rf '" + Root + "'").c_str());
    SystemTest::TearDown();
  }
  // Replaces a file of the same name. The stream is a temporary that closes at the end of the
  // statement, so the full size is on disk when Write returns; Bytes must not be negative, and 0
  // makes an empty file.
  void Write(const std::string& Name, int Bytes) {
    std::ofstream(Root + "/" + Name, std::ios::binary) << std::string(static_cast<std::size_t>(Bytes), 'x');
  }
  TKvFileListView* List(int W = 440, int H = 220) {
    auto* l = Place<TKvFileListView>("Files", 0, 0, W, H);
    l->SetDirectory(Root);
    return l;
  }
  static std::vector<std::string> Captions(TKvFileListView* L) {
    std::vector<std::string> out;
    for (int i = 0; i < L->Items()->Count(); ++i) out.push_back(L->Items()->Item(i)->Caption());
    return out;
  }
  // Compares with the caption as shown, so after SetTextCase a row is found only by its changed
  // spelling. Returns null when no row matches.
  static TListItem* Row(TKvFileListView* L, const std::string& Caption) {
    for (int i = 0; i < L->Items()->Count(); ++i)
      if (L->Items()->Item(i)->Caption() == Caption) return L->Items()->Item(i);
    return nullptr;
  }
  std::string Root, OldDir;
  FakeVolumes Facts;
  // Copied while the fixture is constructed, before a test body can replace the Runner.
  std::function<bool(const std::vector<std::string>&, const std::string&)> Runner = TKvFileListView::Runner();
};

TEST_F(FileViewsTest, FileListShowsTrueNamesSizesAttributesAndDates) {
  TKvFileListView* l = List();
  EXPECT_EQ(FormatSettings().ShortDateFormat, "mm/dd/yyyy") << "making a file list sets the process's formats";
  EXPECT_EQ(FormatSettings().LongTimeFormat, "hh:nn");
  ASSERT_EQ(l->Columns()->Count(), 5);
  EXPECT_EQ(l->Columns()->Items(0)->Caption(), "Name");
  EXPECT_EQ(l->Columns()->Items(1)->Alignment(), taRightJustify);
  auto names = Captions(l);
  // Sorted because the list's own order is not the subject here. The comparison is by bytes: the
  // dot comes first, then capitals, small letters, and last the UTF-8 names.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden_dir", ".secret", "A.TXT", "Alpha", "My Folder", "b file.txt",
                                             "beta", "empty.txt", "run", "\xC3\x84rger", "\xC3\xA4.log"}));
  // A row carries six strings after its caption: size, type, date, attributes, full path and
  // "file" or "dir". With five columns, the path and the kind have none of their own.
  TListItem* a = Row(l, "\xC3\xA4.log");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->SubItems()->Strings(0), "100");
  EXPECT_EQ(a->SubItems()->Strings(1), "LOG File");
  EXPECT_TRUE(std::regex_match(a->SubItems()->Strings(2), std::regex(R"(\d\d/\d\d/\d{4}( \d\d:\d\d)?)")))
      << a->SubItems()->Strings(2);
  EXPECT_EQ(a->SubItems()->Strings(3), geteuid() == 0 ? "A" : "A");
  EXPECT_EQ(a->SubItems()->Strings(4), Root + "/\xC3\xA4.log");
  EXPECT_EQ(a->SubItems()->Strings(5), "file");
  EXPECT_EQ(Row(l, "My Folder")->SubItems()->Strings(5), "dir");
  EXPECT_EQ(Row(l, ".secret")->SubItems()->Strings(3), "AH");
  EXPECT_EQ(Row(l, "run")->SubItems()->Strings(1), "Program");

  // The letters come in the fixed order A, R, H, S. 33 is 32 + 1 and gives "AR"; 39 adds 2 and 4
  // and so H and S; 16, the directory bit, has no letter.
  struct Attr { int Bits; const char* Text; } attrs[] = {{33, "AR"}, {39, "ARHS"}, {16, ""}, {0, ""}};
  for (auto c : attrs) EXPECT_EQ(TKvFileListView::AttrStr(c.Bits), c.Text) << c.Bits;

  // Hidden entries go once the mask lacks them; directories likewise.
  l->FileTypes()->SetHidden(false);
  EXPECT_EQ(Row(l, ".secret"), nullptr);
  EXPECT_EQ(Row(l, ".hidden_dir"), nullptr);
  l->FileTypes()->SetDirectory(false);
  EXPECT_EQ(Row(l, "beta"), nullptr);
  // 55 is 32 + 16 + 4 + 2 + 1. Switching off hidden (2) and directory (16) leaves 37, so each
  // setter clears its own bit and keeps the others.
  EXPECT_EQ(l->FileAttr(), 55 & ~2 & ~16);
  TKvFileAttr other;
  EXPECT_THROW(l->SetAttr(&other), Exception) << "attribute objects do not assign";
}

TEST_F(FileViewsTest, MaskPartsListEachMatchOnceInEitherCase) {
  TKvFileListView* l = List();
  l->SetMask("*.txt;*.log;a*");
  auto names = Captions(l);
  // Folders pass through the mask as well: Alpha comes in by "a*", while beta and My Folder match
  // no part and stay out.
  EXPECT_EQ(names, (std::vector<std::string>{"A.TXT", "b file.txt", "empty.txt", "\xC3\xA4.log", "Alpha"}))
      << "each pattern in turn; A.TXT matches the first and the third and comes once";
}

TEST_F(FileViewsTest, ColumnClicksSortAndReverse) {
  TKvFileListView* l = List();
  // Takes .secret and .hidden_dir away, which leaves nine of the eleven entries for the orders
  // below.
  l->FileTypes()->SetHidden(false);
  EXPECT_EQ(l->SortColumn(), 1);
  EXPECT_TRUE(l->Reverse());
  // The first click on this column leaves Reverse as it was; the second click on the same column
  // flips it.
  l->FColumnClick(l, l->Columns()->Items(0));
  EXPECT_TRUE(l->Reverse());
  // Z to A, the size-"0" entries (folders, the empty file) after the others.
  EXPECT_EQ(Captions(l), (std::vector<std::string>{"\xC3\xA4.log", "run", "b file.txt", "A.TXT", "\xC3\x84rger",
                                                    "My Folder", "empty.txt", "beta", "Alpha"}));
  l->FColumnClick(l, l->Columns()->Items(0));
  EXPECT_FALSE(l->Reverse());
  // The exact mirror of the list above: the size-"0" group is reversed with the rest and now
  // leads.
  EXPECT_EQ(Captions(l), (std::vector<std::string>{"Alpha", "beta", "empty.txt", "My Folder", "\xC3\x84rger", "A.TXT",
                                                    "b file.txt", "run", "\xC3\xA4.log"}));
  // Sizes as numbers: 100 after 10.
  l->FColumnClick(l, l->Columns()->Items(1));
  l->FColumnClick(l, l->Columns()->Items(1));
  const auto bySize = Captions(l);
  // Only the last four rows are compared. The four folders and empty.txt tie at size 0, and their
  // order among themselves is left open.
  EXPECT_EQ(std::vector<std::string>(bySize.end() - 4, bySize.end()),
            (std::vector<std::string>{"run", "A.TXT", "b file.txt", "\xC3\xA4.log"}));
  // Dates sort by the times even after the formats changed.
  struct timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
  // Sets only the modification time, to a moment in September 2001, far older than the other
  // files; UTIME_OMIT keeps the access time.
  utimensat(AT_FDCWD, (Root + "/run").c_str(), times, 0);
  // The rows hold the times from the last reading, so the list is read again before it is sorted.
  l->UpdateFileList();
  // Changed after the rows were filled, so their date texts are still in the old format. A sort
  // that parsed those texts by the current format would go wrong here.
  FormatSettings().ShortDateFormat = "dd.mm.yy";
  l->FColumnClick(l, l->Columns()->Items(3));
  l->FColumnClick(l, l->Columns()->Items(3));
  const auto byDate = Captions(l);
  ASSERT_EQ(byDate.size(), 9u);
  EXPECT_EQ(byDate[5], "run") << "after the five empty entries, the oldest file";
}

TEST_F(FileViewsTest, TextCaseChangesOnlyWhatIsShown) {
  TKvFileListView* l = List();
  l->SetTextCase(tcUpperCase);
  TListItem* r = Row(l, "B FILE.TXT");
  ASSERT_NE(r, nullptr);
  // Opening "B FILE.TXT" would fail on a case-sensitive file system, so a size of 10 can only come
  // from the name as it is on disk.
  EXPECT_EQ(r->SubItems()->Strings(0), "10") << "the true name was read";
  EXPECT_EQ(r->SubItems()->Strings(4), Root + "/b file.txt");
  ASSERT_NE(Row(l, "\xC3\x84RGER"), nullptr);
  l->SetTextCase(tcLowerCase);
  EXPECT_NE(Row(l, "a.txt"), nullptr);
}

TEST_F(FileViewsTest, FolderMovesChangeTheCurrentFolderAndFailuresRaise) {
  TKvFileListView* l = List();
  auto* edit = Place<TEdit>("Edit", 0, 230, 200, 20);
  l->SetFileEdit(edit);
  l->SetDirectory(Root + "/My Folder");
  char buf[4096];
  // SetDirectory also changes the process's current folder, so relative paths elsewhere in the
  // program follow the list.
  EXPECT_EQ(std::string(getcwd(buf, sizeof buf)), Root + "/My Folder");
  EXPECT_EQ(Captions(l), (std::vector<std::string>{"inner"}));
  l->OneLevelUp();
  EXPECT_EQ(l->Directory(), Root);
  // With no file chosen after the move, FileName gives the folder itself.
  EXPECT_EQ(l->FileName(), Root);
  // A refused move must leave the list where it was, which the next line checks.
  EXPECT_THROW(l->SetDirectory(Root + "/missing"), EInOutError);
  EXPECT_EQ(l->Directory(), Root);
  l->SetDirectory("/");
  l->OneLevelUp();
  EXPECT_EQ(l->Directory(), "/") << "no folder above the root";
}

TEST_F(FileViewsTest, ClicksFillTheEditFieldAndDoubleClicksDescendOrRun) {
  TKvFileListView* l = List();
  auto* edit = Place<TEdit>("Edit", 0, 230, 200, 20);
  l->SetFileEdit(edit);
  std::vector<std::vector<std::string>> ran;
  // Records the command and reports success, so no program is started.
  TKvFileListView::Runner() = [&](const std::vector<std::string>& argv, const std::string&) {
    ran.push_back(argv);
    return true;
  };
  // Works out the point afresh for each click, 20 pixels in from the left edge and at half the
  // row's height. The caption must be in the list, because the row found is used without a check.
  auto rowPoint = [&](const std::string& caption) {
    const TRect r = l->ItemRect(Row(l, caption)->Index());
    return TPoint{r.Left + 20, (r.Top + r.Bottom) / 2};
  };
  TPoint p = rowPoint("b file.txt");
  ClickOn(l, p.x, p.y);
  EXPECT_EQ(edit->Text(), "b file.txt");
  EXPECT_EQ(l->FileName(), Root + "/b file.txt");
  p = rowPoint("beta");
  ClickOn(l, p.x, p.y);
  EXPECT_EQ(edit->Text(), "") << "a folder empties the field";

  p = rowPoint("run");
  // Puts a second of clock time between the earlier click and this double click.
  AdvanceTime(1000);
  Host->DoubleClick(l, p.x, p.y);
  EXPECT_TRUE(ran.empty()) << "DblClkExecute off: only the edit field";
  EXPECT_EQ(edit->Text(), "run");
  l->SetDblClkExecute(true);
  AdvanceTime(1000);
  Host->DoubleClick(l, p.x, p.y);
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0], (std::vector<std::string>{Root + "/run"}));

  p = rowPoint("My Folder");
  AdvanceTime(1000);
  Host->DoubleClick(l, p.x, p.y);
  EXPECT_EQ(l->Directory(), Root + "/My Folder");
}

TEST_F(FileViewsTest, ShellRunStartsProgramsWithTheirArgumentsAndDocumentsThroughTheDesktop) {
  std::vector<std::vector<std::string>> ran;
  TKvFileListView::Runner() = [&](const std::vector<std::string>& argv, const std::string&) {
    ran.push_back(argv);
    return true;
  };
  const std::string longName(120, 'n');
  Write(longName, 1);
  // The argument text is split at blanks, but a quoted part stays whole and loses its quotes: one
  // "two words" becomes two arguments.
  EXPECT_TRUE(ShellRun(Root + "/run", "one \"two words\"", Root, 5));
  EXPECT_TRUE(ShellRun(Root + "/" + longName, "", Root, 5));
  // An empty name fails before it reaches the Runner, which is why only two commands are recorded.
  EXPECT_FALSE(ShellRun("", "", Root, 5));
  ASSERT_EQ(ran.size(), 2u);
  EXPECT_EQ(ran[0], (std::vector<std::string>{Root + "/run", "one", "two words"}));
  EXPECT_EQ(ran[1], (std::vector<std::string>{"xdg-open", Root + "/" + longName})) << "no name is cut";
}

TEST_F(FileViewsTest, TreeInsertsSortedAndJumpsByFirstLetter) {
  auto* t = Place<TKvDirListView>("Tree", 0, 0, 200, 200);
  t->SetDirectory(Root);
  ASSERT_GE(t->ItemCount(), 1);
  // A parent with the children B, D, F.
  TKvDirListView& tree = *t;
  // Drops the nodes SetDirectory made, so that numbering starts again: the parent is 1 and B, D, F
  // are 2, 3, 4.
  tree.Clear();
  const int root = tree.AddChild(0, "x");
  for (const char* n : {"B", "D", "F"}) tree.AddChild(root, n);
  struct Case { const char* Name; int Index; } cases[] = {
      {"A", 2}, {"B", 2}, {"b", 2}, {"C", 3}, {"E", 4}, {"F", -1}, {"G", -1}};
  // Gives the first child that does not sort before the name, ignoring case: C stops at D, index
  // 3. A name equal to or after the last child gives -1, so F does not give its own index 4.
  for (auto c : cases) EXPECT_EQ(tree.FindIndex(tree.Items(root), c.Name), c.Index) << c.Name;
  EXPECT_EQ(tree.FindIndex(tree.Items(2), "A"), -1) << "no children";
}

TEST_F(FileViewsTest, TreeReadsEachLevelOnceWalksAndMovesTheFileList) {
  auto* t = Place<TKvDirListView>("Tree", 0, 0, 200, 200);
  auto* l = Place<TKvFileListView>("Files", 210, 0, 240, 200);
  auto* edit = Place<TEdit>("Edit", 0, 210, 200, 20);
  t->SetFileList(l);
  EXPECT_EQ(l->DirList(), t) << "the back link";
  t->SetDirEdit(edit);
  int changes = 0;
  t->OnChange = [&](TObject*) { ++changes; };
  t->SetDirectory(Root + "/My Folder/inner");
  // Both "/" and Root contain the folder; the longer mount point wins.
  EXPECT_EQ(t->Drive(), Root) << "the mount point holding the folder";
  ASSERT_GT(t->SelectedItem(), 0);
  EXPECT_EQ(t->ItemPath(t->SelectedItem()), Root + "/My Folder/inner");
  EXPECT_GT(changes, 0);
  // The root's folders sorted without regard to case, hidden ones left out.
  TOutlineNode* rootNode = t->Items(1);
  // The walk goes from sibling to sibling by index and ends at -1.
  std::vector<std::string> kids;
  for (int i = rootNode->getFirstChild(); i != -1; i = rootNode->GetNextChild(i)) kids.push_back(t->Items(i)->Text());
  EXPECT_EQ(kids, (std::vector<std::string>{"Alpha", "beta", "My Folder", "\xC3\x84rger"}));
  // Collapsing and expanding again reads nothing new.
  mkdir((Root + "/Zeta").c_str(), 0755);
  rootNode->Collapse();
  rootNode->Expand();
  // Zeta now exists on disk, yet the count stays at 4, because an opened level is kept and not
  // read again.
  EXPECT_EQ(rootNode->ItemCount(), 4);
  // Choosing a folder in the tree moves the list and the edit field.
  int beta = -1;
  for (int i = rootNode->getFirstChild(); i != -1; i = rootNode->GetNextChild(i))
    if (t->Items(i)->Text() == "beta") beta = i;
  ASSERT_GT(beta, 0);
  // Node indexes count from 1 and TopItem from 0. If nothing is scrolled, the root is 1, Alpha 2
  // and beta 3, which gives row 2, the third line. This holds only while no closed node above beta
  // hides children.
  const int row = beta - t->TopItem() - 1;
  ClickOn(t, 60, row * t->ItemHeight() + t->ItemHeight() / 2 + 1);
  EXPECT_EQ(t->Directory(), Root + "/beta");
  EXPECT_EQ(l->Directory(), Root + "/beta") << "the linked list follows";
  // The edit field gets a trailing slash, which Directory itself does not have.
  EXPECT_EQ(edit->Text(), Root + "/beta/");
  EXPECT_THROW(t->SetDirectory(Root + "/none"), EInOutError);
}

TEST_F(FileViewsTest, TreeKeyJumpsToTheFirstChildOfALetter) {
  // Without this folder My Folder is the last child, so "z" lies beyond every name.
  rmdir((Root + "/\xC3\x84rger").c_str());
  auto* t = Place<TKvDirListView>("Tree", 0, 0, 200, 200);
  t->SetDirectory(Root);
  const int before = Beeps();
  Host->Type("a");
  EXPECT_EQ(Beeps(), before) << "no level read yet: nothing happens";
  t->Items(1)->Expand();  // reads Alpha, beta, My Folder
  ASSERT_EQ(t->LastBuilt(), 1);
  t->SetFocus();
  // A key selects the first child whose name does not start with an earlier letter, in either
  // case. Nothing starts with "c", so it goes on to My Folder.
  struct Case { const char* Key; const char* Selects; } cases[] = {
      {"a", "Alpha"}, {"b", "beta"}, {"c", "My Folder"}, {"m", "My Folder"}, {"B", "beta"}};
  for (auto c : cases) {
    Host->Type(c.Key);
    ASSERT_GT(t->SelectedItem(), 0);
    EXPECT_EQ(t->Items(t->SelectedItem())->Text(), c.Selects) << c.Key;
  }
  Host->Type("z");
  EXPECT_EQ(Beeps(), before + 1) << "every child starts with an earlier letter";
}

TEST_F(FileViewsTest, DriveBoxListsMountPointsAndFallsBackFromOneItCannotOpen) {
  auto* d = Place<TKvDriveComboBox>("Drives", 0, 0, 200, 22);
  std::vector<std::string> items;
  for (int i = 0; i < d->Items()->Count(); ++i) items.push_back(d->Items()->Strings(i));
  // The brackets after a fixed volume hold its label and are empty here.
  EXPECT_EQ(items, (std::vector<std::string>{"/ []", Root + " []", "/net/share server:/export", "/gone"}))
      << "fixed with their labels, network with the source, removable alone; pseudo file systems not";
  EXPECT_EQ(d->Drive(), Root) << "the mount point of the current folder";
  EXPECT_EQ(d->ItemIndex(), 1);
  EXPECT_EQ(d->ItemHeight(), std::max(16, d->Canvas()->TextHeight("Ag"))) << "at least the pictures' height";
  auto* t = Place<TKvDirListView>("Tree", 0, 30, 200, 150);
  auto* l = Place<TKvFileListView>("Files", 210, 30, 240, 150);
  d->SetDirList(t);
  d->SetFileList(l);
  d->SetDrive("/");
  EXPECT_EQ(t->Drive(), "/");
  EXPECT_EQ(l->Directory(), "/");
  // Nothing is mounted at /gone, so the box shows a message and returns to "/" instead of raising
  // an exception.
  d->SetDrive("/gone");
  EXPECT_EQ(Messages().back(), "No Access to\rDrive /gone");
  EXPECT_EQ(d->Drive(), "/") << "back to the last good one";
  delete t;
  EXPECT_EQ(d->DirList(), nullptr) << "a removed partner's link is cleared";
  d->SetTextCase(tcUpperCase);
  // The change of case reaches the source of a network volume as well as its mount point.
  EXPECT_EQ(d->Items()->Strings(2), "/NET/SHARE SERVER:/EXPORT");
}

TEST_F(FileViewsTest, ViewsRoundTripThroughAFormFileWithTheirLinks) {
  auto* d = Place<TKvDriveComboBox>("Drives", 0, 0, 200, 22);
  auto* t = Place<TKvDirListView>("Tree", 0, 30, 200, 150);
  auto* l = Place<TKvFileListView>("Files", 210, 30, 240, 150);
  t->SetDriveCombo(d);
  t->SetFileList(l);
  l->SetMask("*.txt");
  l->SetDblClkExecute(true);
  l->FileTypes()->SetHidden(false);
  t->SetTextCase(tcUpperCase);
  korvan::testing::FormHost copy(460, 200);
  // Returns the copied tree; the other two views come across with the form and are looked up by
  // name. Their links must lead to the copies, not to the originals.
  auto* t2 = RoundTrip(Host->Form(), t, copy.Form());
  ASSERT_NE(t2, nullptr);
  auto* l2 = dynamic_cast<TKvFileListView*>(copy.Form()->FindComponent("Files"));
  auto* d2 = dynamic_cast<TKvDriveComboBox*>(copy.Form()->FindComponent("Drives"));
  ASSERT_NE(l2, nullptr);
  ASSERT_NE(d2, nullptr);
  EXPECT_EQ(t2->FileList(), l2);
  EXPECT_EQ(t2->DriveCombo(), d2);
  // Only the tree's side of the link was set above, so the back link has to hold in the copy too.
  EXPECT_EQ(l2->DirList(), t2);
  EXPECT_EQ(t2->TextCase(), tcUpperCase);
  EXPECT_EQ(l2->Mask(), "*.txt");
  EXPECT_TRUE(l2->DblClkExecute());
  EXPECT_FALSE(l2->FileTypes()->aHidden());
}

TEST_F(FileViewsTest, Picture) {
  // The old form is destroyed before the larger one is made, so the two never exist together.
  Host.reset();
  Host = std::make_unique<korvan::testing::FormHost>(520, 260);
  auto* d = Place<TKvDriveComboBox>("Drives", 4, 4, 200, 22);
  auto* t = Place<TKvDirListView>("Tree", 4, 30, 200, 220);
  auto* l = Place<TKvFileListView>("Files", 210, 4, 306, 246);
  t->SetDriveCombo(d);
  t->SetFileList(l);
  t->SetDirectory(Root + "/My Folder");
  // Set after the tree, because choosing a folder there moves the linked list. The two clicks that
  // follow leave the names in ascending order.
  l->SetDirectory(Root);
  l->FColumnClick(l, l->Columns()->Items(0));
  l->FColumnClick(l, l->Columns()->Items(0));
  Host->Process();
  korvan::testing::DumpImage(Host->Image(), "fileviews");
}

}  // namespace
}  // namespace korvan::test
