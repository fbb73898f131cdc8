// The INI editor over real files: the full file name from FileLocation and FileName, typed
// reads and writes, the guards on empty names, the lists, and the form round trip.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "os/profile.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, with the program and profile folders pointed into it. The
// editor starts with an absolute file name, which is used as given, so the tests read and write
// t.ini there.
class IniTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterKorvmiscSystem();
    char tmpl[] = "/tmp/korvan_ini_XXXXXX";
    Dir = mkdtemp(tmpl);
    SetProgramFolderOverride(Dir + "/app/");
    SetProfileFolderOverride(Dir + "/conf/korvan/");
    fs::create_directories(Dir + "/app");
    Ini = new TIniEditor(Host->Form());
    Ini->SetName("Ini");
    Ini->SetFileName(Dir + "/t.ini");
  }
  void TearDown() override {
    SetProgramFolderOverride("");
    SetProfileFolderOverride("");
    fs::remove_all(Dir);
    SystemTest::TearDown();
  }
  std::string Bytes() const {
    std::ifstream in(Dir + "/t.ini", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the editor reads it.
  void Put(const std::string& Text) const { std::ofstream(Dir + "/t.ini", std::ios::binary) << Text; }
  std::vector<std::string> Items(const TStringList& L) const {
    std::vector<std::string> out;
    for (int i = 0; i < L.Count(); ++i) out.push_back(L.Strings(i));
    return out;
  }
  std::string Dir;
  TIniEditor* Ini = nullptr;
};

TEST_F(IniTest, FullFileNameFollowsLocationAndName) {
  struct Case {
    TFileLocation Location;
    std::string Name, Expected;
  };
  const std::string app = Dir + "/app/", conf = Dir + "/conf/korvan/";
  const Case cases[] = {
      {ApplicationPath, "settings", app + "settings.INI"},
      {ApplicationPath, "\\settings", app + "settings.INI"},
      {ApplicationPath, "sub\\x.cfg", app + "sub/x.cfg"},
      {ApplicationPath, "/etc/x.ini", "/etc/x.ini"},
      {ApplicationPath, "C:\\x.ini", "C:/x.ini"},
      {WindowsPath, "settings", conf + "settings.INI"},
      {PathInFileName, "settings", "settings.INI"},
      {PathInFileName, "rel/x.ini", "rel/x.ini"},
  };
  // Backslashes become slashes, a leading one is dropped before the folder is put in front, and a
  // name without an extension gets .INI. Absolute names and names with a drive letter keep their
  // own path even with ApplicationPath.
  for (const auto& c : cases) {
    Ini->SetFileLocation(c.Location);
    Ini->SetFileName(c.Name);
    EXPECT_EQ(Ini->FullFileName(), c.Expected) << c.Name;
  }
}

TEST_F(IniTest, OnlyTheLastNameComponentDecidesAboutTheExtension) {
  // The dot in the folder name must not pass for an extension: a search over the whole path would
  // find it and leave .INI off.
  SetProgramFolderOverride("/my.app/");
  Ini->SetFileLocation(ApplicationPath);
  Ini->SetFileName("settings");
  EXPECT_EQ(Ini->FullFileName(), "/my.app/settings.INI");
}

TEST_F(IniTest, CreatedInCodeTheNameIsUsedAsGivenUntilLocationIsWritten) {
  TIniEditor fresh(nullptr);
  fresh.SetFileName("settings");
  EXPECT_EQ(fresh.Folder(), "");
  EXPECT_EQ(fresh.FullFileName(), "settings.INI");
  fresh.SetFileLocation(ApplicationPath);  // unchanged, but the folder is computed
  EXPECT_EQ(fresh.Folder(), Dir + "/app/");
}

TEST_F(IniTest, TypedValuesReadBack) {
  Ini->WriteStr("S", "s", "text");
  Ini->WriteInt("S", "i", -42);
  Ini->WriteReal("S", "r", 1.25);
  Ini->WriteBool("S", "b", true);
  Ini->WriteChar("S", "c", 'x');
  EXPECT_EQ(Bytes(), "[S]\r\ns=text\r\ni=-42\r\nr=1.25\r\nb=True\r\nc=x\r\n");
  EXPECT_EQ(Ini->ReadStr("S", "s", "d"), "text");
  EXPECT_EQ(Ini->ReadInt("S", "i", 0), -42);
  EXPECT_DOUBLE_EQ(Ini->ReadReal("S", "r", 0), 1.25);
  EXPECT_TRUE(Ini->ReadBool("S", "b", false));
  EXPECT_EQ(Ini->ReadChar("S", "c", '?'), 'x');
  EXPECT_EQ(Ini->ReadChar("S", "missing", '?'), '?');
}

// The writer puts a point whatever the process uses, so a file can move between languages. The
// reader takes a point and, as the 3,75 below shows, a comma too.
TEST_F(IniTest, RealsUseAPointInFilesWhateverTheProcessSeparator) {
  FormatSettings().DecimalSeparator = ',';
  Ini->WriteReal("S", "r", 2.5);
  EXPECT_EQ(Ini->ReadStr("S", "r", ""), "2.5");
  EXPECT_DOUBLE_EQ(Ini->ReadReal("S", "r", 0), 2.5);
  Ini->WriteStr("S", "old", "3,75");  // written by a program in a comma language
  EXPECT_DOUBLE_EQ(Ini->ReadReal("S", "old", 0), 3.75);
  // The setting belongs to the whole process, so the test puts the point back itself.
  FormatSettings().DecimalSeparator = '.';
  EXPECT_DOUBLE_EQ(Ini->ReadReal("S", "r", 0), 2.5);
  EXPECT_DOUBLE_EQ(Ini->ReadReal("S", "missing", 9.5), 9.5);
}

TEST_F(IniTest, BadTextReadsAsTheDefault) {
  // True, yes, YES and 1 read as true. Other text that is present, such as on, reads as false even
  // when the default is true; the default counts just for a missing key. Numbers must be valid as
  // a whole: 12abc gives the default 7, while $1F is read as hexadecimal 31.
  Put("[S]\nb1=True\nb2=yes\nb3=YES\nb4=1\nb5=on\nb6=0\ni=12abc\nh=$1F\nr=1.5x\n");
  for (const char* k : {"b1", "b2", "b3", "b4"}) EXPECT_TRUE(Ini->ReadBool("S", k, false)) << k;
  for (const char* k : {"b5", "b6"}) EXPECT_FALSE(Ini->ReadBool("S", k, true)) << k;
  EXPECT_TRUE(Ini->ReadBool("S", "none", true));
  EXPECT_EQ(Ini->ReadInt("S", "i", 7), 7);
  EXPECT_EQ(Ini->ReadInt("S", "h", 7), 31);
  EXPECT_DOUBLE_EQ(Ini->ReadReal("S", "r", 0.5), 0.5);
}

TEST_F(IniTest, EmptyNamesTouchNothing) {
  struct stat st {};
  EXPECT_EQ(Ini->ReadStr("S", "", "dflt"), "dflt");
  Ini->WriteStr("S", "", "v");
  Ini->WriteStr("", "k", "v");
  Ini->InitEntry("S", "");
  Ini->EraseSection("");
  // The file must not exist yet: the guarded calls above return before anything is created.
  EXPECT_NE(stat((Dir + "/t.ini").c_str(), &st), 0);
  Ini->WriteStr("S", "k", "v");
  const std::string before = Bytes();
  Ini->EraseEntry("", "k");
  Ini->SetFileName("");
  Ini->WriteStr("S", "k", "w");
  EXPECT_EQ(Ini->ReadStr("S", "k", "d"), "d");
  TStringList l;
  l.Add("old");
  Ini->ReadSection("S", &l);
  // With no file name the list is emptied, whereas an empty section name leaves a list as it was.
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(Bytes(), before);
}

TEST_F(IniTest, InitAndEraseLeaveTheExpectedLines) {
  Put("[S]\na=1\nb=2\n[T]\nc=3\n");
  Ini->InitEntry("T", "d");
  Ini->EraseEntry("S", "a");
  // Put wrote bare line feeds, but an edit rewrites the file with CR LF. The new entry d goes to
  // the end of its own section with an empty value.
  EXPECT_EQ(Bytes(), "[S]\r\nb=2\r\n[T]\r\nc=3\r\nd=\r\n");
  // InitSection takes out the header as well as the entries, so [S] is gone from the file.
  Ini->InitSection("S");
  EXPECT_EQ(Bytes(), "[T]\r\nc=3\r\nd=\r\n");
}

TEST_F(IniTest, ListsGiveNamesAndValuesInFileOrder) {
  Put("[B]\nb=2\na=1\n[A]\nX=\n");
  TStringList l;
  // Section names are found without regard to case: b finds [B]. A list call replaces what the
  // list held, except with an empty section name, where the old names stay.
  Ini->ReadSection("b", &l);
  EXPECT_EQ(Items(l), (std::vector<std::string>{"b", "a"}));
  Ini->ReadValues("B", &l);
  EXPECT_EQ(Items(l), (std::vector<std::string>{"2", "1"}));
  Ini->ReadAllSections(&l);
  EXPECT_EQ(Items(l), (std::vector<std::string>{"B", "A"}));
  Ini->ReadSection("", &l);
  EXPECT_EQ(Items(l), (std::vector<std::string>{"B", "A"}));
}

TEST_F(IniTest, LongValuesAreReadWhole) {
  const std::string v(1000, 'q');
  Ini->WriteStr("S", "k", v);
  EXPECT_EQ(Ini->ReadStr("S", "k", ""), v);
}

TEST_F(IniTest, RoundTripsThroughAFormFileAndComputesItsFolder) {
  Ini->SetFileName("panel");
  Ini->SetFileLocation(WindowsPath);
  const std::string text = WriteComponentToText(Host->Form());
  EXPECT_NE(text.find("FileLocation = WindowsPath"), std::string::npos) << text;
  TForm target(nullptr);
  auto* copy = RoundTrip(Host->Form(), Ini, &target);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->FileName(), "panel");
  EXPECT_EQ(copy->Folder(), Dir + "/conf/korvan/");
  // ApplicationPath equals the value at creation, yet it is stored and so computed.
  Ini->SetFileLocation(ApplicationPath);
  // A second target is used because the first already owns a component named Ini.
  TForm target2(nullptr);
  copy = RoundTrip(Host->Form(), Ini, &target2);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Folder(), Dir + "/app/");
}

}  // namespace
}  // namespace korvan::test
