/*
 * Tests a version component from its texts to the bytes of a resource file, and the about box it
 * can show. Version texts are parsed into four numbers, ResFileImage builds the whole file in
 * memory, and WriteResFile or, in the designer, SetWrite puts those bytes on disk, so the tests
 * compare file and image directly. Dialog answers must be queued before the call that asks.
 * Execute returns only when the about box has closed, so the tests look into it from a timer. Each
 * test works in its own temporary folder.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "classlib/rtl/safesave.h"
#include "system/aboutdlg.h"
#include "system/krvmisc2_versinfo.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

class VersInfoTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterKrvMisc2Version();
    char tmpl[] = "/tmp/versinfo-XXXXXX";
    Dir = mkdtemp(tmpl);
  }
  void TearDown() override {
    std::system(("rm -rf " + Dir).c_str());
    SystemTest::TearDown();
  }
  // Low byte first: the bytes 09 04 give 0x409. The offset is not checked, so the tests that rely
  // on fixed positions check the size first or build an image known to reach that far.
  static unsigned U16(const std::vector<std::uint8_t>& B, std::size_t At) { return B[At] | (B[At + 1] << 8); }
  static std::uint32_t U32(const std::vector<std::uint8_t>& B, std::size_t At) {
    return U16(B, At) | (static_cast<std::uint32_t>(U16(B, At + 2)) << 16);
  }
  // A missing file gives an empty vector, which can never equal a real image.
  static std::vector<std::uint8_t> ReadFile(const std::string& Name) {
    std::ifstream f(Name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // A version component in the designer.
  TVersInfo* Designed() {
    // The design state is set on the owner before the component is made. Run-time objects in these
    // tests have no owner instead.
    Owner.SetDesigning(true);
    auto* v = new TVersInfo(&Owner);
    v->SetResFilename(Dir + "/VERSION.RES");
    return v;
  }
  std::string Dir;
  TComponent Owner{nullptr};
};

TEST_F(VersInfoTest, VersionTextsParseIntoFourParts) {
  // An empty part counts as 0, other characters before the digits are skipped, and a number too
  // large becomes 0. A fifth part overwrites the fourth, so "1.2.3.4.5" ends in 5.
  struct Case { const char* text; TVersInfo::TVerNums nums; } cases[] = {
      {"1.2.3.4", {1, 2, 3, 4}}, {"1.2.3.4.5", {1, 2, 3, 5}}, {"1..3", {1, 0, 3, 0}}, {"x2.5", {2, 5, 0, 0}},
      {"", {0, 0, 0, 0}},        {"7", {7, 0, 0, 0}},         {"99999999999.1", {0, 1, 0, 0}}};
  for (auto c : cases) {
    // Filled with nines so that a part the parser failed to set would show.
    TVersInfo::TVerNums n{9, 9, 9, 9};
    TVersInfo::StrToVerNum(c.text, n);
    EXPECT_EQ(n, c.nums) << c.text;
  }
  TVersInfo v(nullptr);
  v.SetFileVerNum("3.4");
  v.SetProdVerNum("5.6.7");
  EXPECT_EQ(v.FileVerNums(), (TVersInfo::TVerNums{3, 4, 0, 0}));
  EXPECT_EQ(v.ProdVerNums(), (TVersInfo::TVerNums{5, 6, 7, 0}));
}

TEST_F(VersInfoTest, EmptyTextsGiveTheKnownLayout) {
  TVersInfo v(nullptr);
  v.SetFileVerNum("2.1");
  const auto f = v.ResFileImage();
  // 412 is an empty 32-byte entry, a 32-byte header and the 348-byte version block.
  ASSERT_EQ(f.size(), 412u);
  EXPECT_EQ(U32(f, 4), 32u);
  EXPECT_EQ(U32(f, 32), 348u);
  // The low word 65535 says that a number follows instead of a name; the high word, 16, is the
  // resource type for version data.
  EXPECT_EQ(U32(f, 40), 0x00100000u | 65535u);
  EXPECT_EQ(U16(f, 52), 0x30u);
  EXPECT_EQ(U16(f, 54), 0x409u);
  const std::size_t b = 64;
  EXPECT_EQ(U16(f, b), 348u);
  EXPECT_EQ(U16(f, b + 2), 52u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[b + 4])), "VS_VERSION_INFO");
  EXPECT_EQ(U32(f, b + 20), 0xFEEF04BDu);
  EXPECT_EQ(U32(f, b + 28), 0x00020001u);
  EXPECT_EQ(U32(f, b + 32), 0u);
  EXPECT_EQ(U32(f, b + 52), 4u);
  EXPECT_EQ(U32(f, b + 56), 1u);
  // Starts at 72 and ends at 309, as does the table at 92 with its 217 bytes. Three bytes of
  // padding then lead to VarFileInfo at 312.
  EXPECT_EQ(U16(f, b + 72), 237u);
  EXPECT_EQ(U16(f, b + 92), 217u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[b + 96])), "040904E4");
  // Each entry starts on a multiple of four, but its length leaves out the padding after it.
  // "Comments" takes 4 + 9 bytes, padded to 16, plus the zero of its empty text: 17, so the next
  // entry starts at 128 and not at 125.
  struct Entry { std::size_t at; unsigned length; const char* key; } entries[] = {
      {108, 17, "Comments"},     {128, 17, "CompanyName"},     {148, 21, "FileDescription"},
      {172, 17, "FileVersion"},  {192, 21, "InternalName"},    {216, 21, "LegalCopyright"},
      {240, 25, "OriginalFilename"}, {268, 17, "ProductName"}, {288, 21, "ProductVersion"}};
  for (auto e : entries) {
    EXPECT_EQ(U16(f, b + e.at), e.length) << e.key;
    EXPECT_EQ(U16(f, b + e.at + 2), 1u) << e.key;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[b + e.at + 4])), e.key);
  }
  EXPECT_EQ(U16(f, b + 312), 36u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[b + 316])), "VarFileInfo");
  EXPECT_EQ(U16(f, b + 328), 20u);
  EXPECT_EQ(U16(f, b + 330), 4u);
  // The same language and code page as in the key "040904E4", here as numbers: 0x409 is 1033 and
  // 0x4E4 is 1252.
  EXPECT_EQ(U16(f, b + 344), 1033u);
  EXPECT_EQ(U16(f, b + 346), 1252u);
}

TEST_F(VersInfoTest, TextsAndCodesLandInTheBlock) {
  TVersInfo v(nullptr);
  v.SetProdVerNum("70000.1.2.3");
  v.SetVFileOS(Windows16);
  v.SetVFileType(TVft::Dll);
  v.SetComments("abc");
  v.SetNameUser("never written");
  const auto f = v.ResFileImage();
  const std::size_t b = 64;
  // Each part keeps only its low 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(U32(f, b + 36), (4464u << 16) | 1u);
  EXPECT_EQ(U32(f, b + 40), (2u << 16) | 3u);
  EXPECT_EQ(U32(f, b + 52), 1u);
  EXPECT_EQ(U32(f, b + 56), 2u);
  // "Comments" entry: the key's zero at 120, "abc" from 124 with its zero at 127.
  EXPECT_EQ(U16(f, b + 108), 20u);
  // The value length counts the closing zero: three letters and one more.
  EXPECT_EQ(U16(f, b + 110), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[b + 124])), "abc");
  EXPECT_EQ(std::string(f.begin(), f.end()).find("never written"), std::string::npos);
  EXPECT_EQ(U16(f, b), f.size() - b);
  EXPECT_EQ(U32(f, 32), f.size() - b);
}

TEST_F(VersInfoTest, OverlongTextsAreRefused) {
  TVersInfo v(nullptr);
  v.SetComments(std::string(1691, 'x'));
  EXPECT_NO_THROW(v.ResFileImage());
  v.SetComments(std::string(1692, 'x'));
  // One character more than the text that still fits. The error comes when the image is built, not
  // when the text is set.
  EXPECT_THROW(v.ResFileImage(), EInOutError);
}

TEST_F(VersInfoTest, DesignerAsksThenWritesTheFile) {
  TVersInfo* v = Designed();
  EXPECT_FALSE(v->ResWrite());
  v->SetFileVerNum("2.1");
  ScriptedDialogs()->QueueAnswer(IDNO);
  // Setting the property asks the question and acts on the answer within this one call. It reads
  // false again afterwards, whether the answer was no or yes.
  v->SetWrite(true);
  EXPECT_FALSE(v->ResWrite());
  ASSERT_EQ(ScriptedDialogs()->MessageBoxes().size(), 1u);
  EXPECT_EQ(ScriptedDialogs()->MessageBoxes()[0].Text, "Write " + Dir + "/VERSION.RES file now?");
  EXPECT_EQ(ScriptedDialogs()->MessageBoxes()[0].Caption, "VersionInfo");
  EXPECT_EQ(access((Dir + "/VERSION.RES").c_str(), F_OK), -1);
  ScriptedDialogs()->QueueAnswer(IDYES);
  v->SetWrite(true);
  EXPECT_FALSE(v->ResWrite());
  EXPECT_EQ(ReadFile(Dir + "/VERSION.RES"), v->ResFileImage());
}

TEST_F(VersInfoTest, ShortNameAndRunTimeDoNothing) {
  TVersInfo* v = Designed();
  v->SetResFilename("A.RS");
  v->SetWrite(true);
  EXPECT_FALSE(v->ResWrite());
  TVersInfo run(nullptr);
  EXPECT_TRUE(run.ResWrite());
  run.SetWrite(false);
  EXPECT_TRUE(run.ResWrite());
  // Covers both halves: neither the short file name nor the run-time object asked anything.
  EXPECT_TRUE(ScriptedDialogs()->MessageBoxes().empty());
}

TEST_F(VersInfoTest, FailedWriteKeepsTheOldFileAndRaises) {
  TVersInfo* v = Designed();
  ASSERT_TRUE(v->WriteResFile());
  const auto old = ReadFile(Dir + "/VERSION.RES");
  // Makes the new image differ from the file on disk, so an overwrite would be noticed.
  v->SetCopyright("new");
  // Root ignores the folder's permission bits, so this part runs only for other users.
  if (geteuid() != 0) {
    chmod(Dir.c_str(), 0500);
    ScriptedDialogs()->QueueAnswer(IDYES);
    EXPECT_THROW(v->SetWrite(true), EInOutError);
    // The exception leaves the setter before it resets the property.
    EXPECT_TRUE(v->ResWrite());
    // The rest of the test and the clean-up need to write in this folder again.
    chmod(Dir.c_str(), 0700);
    EXPECT_EQ(ReadFile(Dir + "/VERSION.RES"), old);
  }
  v->SetResFilename(Dir + "/missing/VERSION.RES");
  EXPECT_THROW(v->WriteResFile(), EInOutError);
  // A disk that fills up half-way through the block leaves the old file and no temporary.
  v->SetResFilename(Dir + "/VERSION.RES");
  InjectWriteFault(100, ENOSPC);
  EXPECT_THROW(v->WriteResFile(), EInOutError);
  ClearWriteFault();
  EXPECT_EQ(ReadFile(Dir + "/VERSION.RES"), old);
  int entries = 0;
  if (DIR* d = opendir(Dir.c_str())) {
    while (dirent* e = readdir(d)) entries += e->d_name[0] != '.';
    closedir(d);
  }
  EXPECT_EQ(entries, 1) << "only VERSION.RES is left";
}

TEST_F(VersInfoTest, MemoryFigureHasOneComma) {
  struct Case { std::uint64_t kb; const char* text; } cases[] = {
      {0, "0 KB"}, {999, "999 KB"}, {1000, "1,000 KB"}, {123456, "123,456 KB"}, {1234567, "1234,567 KB"}};
  // Only the last three digits are split off, so 1234567 becomes "1234,567 KB" and gets no second
  // comma.
  for (auto c : cases) EXPECT_EQ(AboutMemoryText(c.kb), c.text);
}

TEST_F(VersInfoTest, AboutBoxShowsTheDataAndClosesByItsTimer) {
  TVersInfo v(nullptr);
  v.SetTitle("About");
  v.SetNameProduct("Panel");
  v.SetNameProd2("Version 7");
  v.SetCopyright("(c) us");
  v.SetNameUser("user");
  v.SetNameCompany("company");
  v.SetTimeControl(3000);
  std::vector<std::string> seen;
  const std::int64_t start = ClockMs();
  // The box exists only while Execute runs, so the timer finds it among the application's
  // components and copies its captions once.
  const UINT t = SetTimer(100, [&] {
    if (!seen.empty()) return;
    for (int i = 0; i < Application->ComponentCount(); ++i)
      if (auto* box = dynamic_cast<TfrmAboutDlg*>(Application->Components(i))) {
        seen = {box->Caption(),        box->lPro->Caption(), box->lVer->Caption(), box->lCop->Caption(),
                box->lUsr->Caption(),  box->lCom->Caption(), box->lWVe->Caption(), box->lRAM->Caption()};
      }
  });
  EXPECT_FALSE(v.Execute());
  KillTimer(t);
  EXPECT_NEAR(static_cast<double>(ClockMs() - start), 3000, 120);
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[0], "About");
  EXPECT_EQ(seen[1], "Panel");
  EXPECT_EQ(seen[2], "Version 7");
  EXPECT_EQ(seen[3], "(c) us");
  EXPECT_EQ(seen[4], "user");
  EXPECT_EQ(seen[5], "company");
  utsname u{};
  uname(&u);
  EXPECT_EQ(seen[6].rfind(std::string(u.sysname) + " v", 0), 0u) << seen[6];
  EXPECT_NE(seen[6].find(" (Build "), std::string::npos);
  EXPECT_EQ(seen[7].substr(seen[7].size() - 3), " KB");
}

TEST_F(VersInfoTest, AboutBoxPicture) {
  auto* box = new TfrmAboutDlg(nullptr);
  box->lPro->SetCaption("Korvan Panel");
  box->lRAM->SetCaption(AboutMemoryText(16302112));
  box->lWVe->SetCaption(AboutSystemText());
  korvan::testing::FormHost host(box);
  EXPECT_EQ(box->ClientWidth(), 276);
  EXPECT_EQ(box->ClientHeight(), 212);
  korvan::testing::DumpImage(host.Image(), "aboutbox");
}

TEST_F(VersInfoTest, ShortTimeKeepsTheBoxOpenAndTooLongRaises) {
  TVersInfo v(nullptr);
  v.SetTimeControl(50);
  Application->SetTitle("Fallback");
  std::string product;
  const UINT t = SetTimer(5000, [&] {
    for (int i = 0; i < Application->ComponentCount(); ++i)
      if (auto* box = dynamic_cast<TfrmAboutDlg*>(Application->Components(i))) {
        product = box->lPro->Caption();
        box->Close();
      }
  });
  const std::int64_t start = ClockMs();
  EXPECT_FALSE(v.Execute());
  KillTimer(t);
  // 50 ms is too short to count as a closing time, so the box stays until the timer above closes
  // it after five seconds.
  EXPECT_GE(ClockMs() - start, 5000);
  // With no product name set, the box shows the application's title.
  EXPECT_EQ(product, "Fallback");
  v.SetTimeControl(65536);
  EXPECT_THROW(v.Execute(), ERangeError);
  // The refused time must not leave a box behind among the application's components.
  for (int i = 0; i < Application->ComponentCount(); ++i)
    EXPECT_EQ(dynamic_cast<TfrmAboutDlg*>(Application->Components(i)), nullptr);
}

TEST_F(VersInfoTest, RoundTripKeepsTheSettings) {
  auto* v = new TVersInfo(Host->Form());
  v->SetName("Vers");
  v->SetFileVerNum("1.2.3.4");
  v->SetTitle("T");
  v->SetVFileType(TVft::Dll);
  v->SetTimeControl(2000);
  v->SetProductVers("9");
  TForm target(nullptr);
  auto* v2 = RoundTrip(Host->Form(), v, &target);
  ASSERT_NE(v2, nullptr);
  ExpectSameLeafProperties(v, v2, TVersInfo::StaticProps());
  // The numbers are derived from the version text, so they must be worked out again when the copy
  // is loaded.
  EXPECT_EQ(v2->FileVerNums(), (TVersInfo::TVerNums{1, 2, 3, 4}));
  EXPECT_EQ(WriteComponentToText(Host->Form()).find("ResWrite"), std::string::npos);
}

}  // namespace
}  // namespace korvan::test
