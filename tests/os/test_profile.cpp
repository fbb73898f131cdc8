// The profile service on real files in a temporary folder: the bytes it writes, what it reads
// back, name matching, removal, and that readers never see a half-written file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "os/profile.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

class Profile : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvan_profile_XXXXXX";
    Dir = mkdtemp(tmpl);
    File = Dir + "/t.ini";
  }
  void TearDown() override {
    // The override belongs to the whole process, so it must not carry over into the next test.
    SetProfileFolderOverride("");
    fs::remove_all(Dir);
  }
  std::string Bytes(const std::string& Path) const {
    // Binary mode, so the tests compare the line ends exactly as they were written.
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void Put(const std::string& Text) const { std::ofstream(File, std::ios::binary) << Text; }
  // Always passes a value, so an empty V writes an empty key. Removal takes std::nullopt and calls
  // ProfileWriteString directly.
  int Write(const std::string& S, const std::string& K, const std::string& V) {
    return ProfileWriteString(File, S, K, V);
  }
  std::string Dir, File;
};

TEST_F(Profile, WritesSectionsAndKeysWithCrLf) {
  EXPECT_EQ(Write("S", "a", "1"), 0);
  EXPECT_EQ(Bytes(File), "[S]\r\na=1\r\n");
  EXPECT_EQ(Write("S", "b", ""), 0);
  EXPECT_EQ(Write("T", "x", "y"), 0);
  EXPECT_EQ(Write("s", "A", "2"), 0);  // names match in any letter case
  // The match replaces the key's line where it stands and takes the new spelling A, while the
  // section header keeps its old S. The empty value stays as "b=".
  EXPECT_EQ(Bytes(File), "[S]\r\nA=2\r\nb=\r\n[T]\r\nx=y\r\n");
}

TEST_F(Profile, NewKeyFollowsTheSectionsLastLineAndKeepsOtherLines) {
  Put("; head\n[S]\na=1\n; note\n\n[T]\nz=9\n");
  EXPECT_EQ(Write("S", "b", "2"), 0);
  // The new key goes after the comment but before the blank line that sets off the next section.
  // Writing also turns the file's bare line feeds into CR LF.
  EXPECT_EQ(Bytes(File), "; head\r\n[S]\r\na=1\r\n; note\r\nb=2\r\n\r\n[T]\r\nz=9\r\n");
}

TEST_F(Profile, ReadsTrimmedUnquotedValuesAndMissingAsNothing) {
  // A pair of matching quotes is stripped, as with b, but c opens and closes with different ones
  // and keeps both. Blanks inside the section's brackets do not count.
  Put("[S]\r\n  a = 1 \r\nb=\"q v\"\nc='x\"\n;d=5\n[ T ]\ne=\n");
  EXPECT_EQ(ProfileReadString(File, "s", "A"), "1");
  EXPECT_EQ(ProfileReadString(File, "S", "b"), "q v");
  EXPECT_EQ(ProfileReadString(File, "S", "c"), "'x\"");
  EXPECT_EQ(ProfileReadString(File, "S", "d"), std::nullopt);  // a comment
  // A key with nothing after the sign is present and empty, which differs from the std::nullopt of
  // a missing one.
  EXPECT_EQ(ProfileReadString(File, "T", "e"), "");
  EXPECT_EQ(ProfileReadString(File, "U", "e"), std::nullopt);
  EXPECT_EQ(ProfileReadString(Dir + "/none.ini", "S", "a"), std::nullopt);
  EXPECT_EQ(ProfileKeyNames(File, "S"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(ProfileSectionNames(File), (std::vector<std::string>{"S", "T"}));
  // An empty section name asks for the names of the sections.
  EXPECT_EQ(ProfileKeyNames(File, ""), ProfileSectionNames(File));
}

TEST_F(Profile, LongValuesAreKeptWhole) {
  const std::string v(5000, 'v');
  Write("S", "k", v);
  EXPECT_EQ(ProfileReadString(File, "S", "k"), v);
}

TEST_F(Profile, RemovesKeysAndSections) {
  Put("[S]\na=1\nb=2\n[T]\nc=3\n");
  // Without a value the key goes; without a key as well, the whole section goes with everything in
  // it.
  EXPECT_EQ(ProfileWriteString(File, "S", "a", std::nullopt), 0);
  EXPECT_EQ(ProfileWriteString(File, "T", std::nullopt, std::nullopt), 0);
  EXPECT_EQ(Bytes(File), "[S]\r\nb=2\r\n");
  // Removing what is not there leaves the file alone.
  EXPECT_EQ(ProfileWriteString(File, "X", std::nullopt, std::nullopt), 0);
  EXPECT_EQ(ProfileWriteString(File, "S", "zz", std::nullopt), 0);
  EXPECT_EQ(Bytes(File), "[S]\r\nb=2\r\n");
}

TEST_F(Profile, AFailedWriteKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  Write("S", "a", "1");
  // The file itself stays writable; it is the folder that no longer takes new entries, so the
  // replacement cannot be put in place.
  chmod(Dir.c_str(), 0555);
  EXPECT_EQ(Write("S", "a", "2"), EACCES);
  // Restored before the checks, and so that teardown can delete the folder's contents.
  chmod(Dir.c_str(), 0755);
  EXPECT_EQ(Bytes(File), "[S]\r\na=1\r\n");
  EXPECT_EQ(fs::directory_iterator(Dir)->path(), fs::path(File));  // no temporary left
}

TEST_F(Profile, ALinkedFileIsWrittenThroughTheLink) {
  const std::string link = Dir + "/link.ini";
  Write("S", "a", "1");
  ASSERT_EQ(symlink(File.c_str(), link.c_str()), 0);
  EXPECT_EQ(ProfileWriteString(link, "S", std::string("a"), std::string("2")), 0);
  // Putting a new file in place under the link's own name would have replaced the link and left
  // the target unchanged.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Bytes(File), "[S]\r\na=2\r\n");
}

TEST_F(Profile, ReadersSeeTheOldOrTheNewFileNeverAPart) {
  // The two values differ greatly in length, so a partly written file would show up as a value
  // that is neither.
  const std::string big(20000, 'b');
  Write("S", "k", big);
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  std::thread reader([&] {
    while (!stop) {
      auto v = ProfileReadString(File, "S", "k");
      // A missing value counts as torn too: the file must not vanish even for a moment while it is
      // replaced.
      if (!v || (*v != big && *v != "small")) ++torn;
    }
  });
  for (int i = 0; i < 200; ++i) Write("S", "k", i % 2 ? big : "small");
  stop = true;
  // The reader uses locals of this test, and torn is final only after it has ended.
  reader.join();
  EXPECT_EQ(torn, 0);
}

TEST_F(Profile, ConcurrentWritersInTheProcessLoseNothing) {
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t)
    writers.emplace_back([&, t] {
      // Each write rewrites the whole file, so two overlapping ones could drop each other's key.
      // The threads use separate ranges (0 to 24, 100 to 124 and so on), so 4 * 25 = 100 names
      // must remain.
      for (int i = 0; i < 25; ++i) Write("S", "k" + std::to_string(t * 100 + i), "v");
    });
  for (auto& w : writers) w.join();
  EXPECT_EQ(ProfileKeyNames(File, "S").size(), 100u);
}

// Two processes writing keys of their own into one file: every key lands.
TEST_F(Profile, ConcurrentWritersInTwoProcessesLoseNothing) {
  std::vector<pid_t> children;
  for (int p = 0; p < 2; ++p) {
    // Each process has its own copy of any lock held in memory, so this needs exclusion that works
    // between processes.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failed = 0;
      for (int i = 0; i < 60; ++i)
        failed += ProfileWriteString(File, "S", "k" + std::to_string(p * 100 + i), std::string("v")) != 0;
      // Leaves without running the fixture's teardown, which would delete the folder under the
      // other writer.
      _exit(failed ? 1 : 0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The ranges 0 to 59 and 100 to 159 do not overlap, which makes 120 keys.
  EXPECT_EQ(ProfileKeyNames(File, "S").size(), 120u);
}

TEST_F(Profile, BareNamesLiveInTheProfileFolderWhichIsMadeOnWrite) {
  // Neither of the two nested folders exists yet; the write below has to create both.
  SetProfileFolderOverride(Dir + "/cfg/korvan/");
  EXPECT_EQ(ResolveProfilePath("x.ini"), Dir + "/cfg/korvan/x.ini");
  // A name with a slash in it is already a path and is left as it is.
  EXPECT_EQ(ResolveProfilePath("sub/x.ini"), "sub/x.ini");
  EXPECT_EQ(ProfileWriteString("x.ini", "S", std::string("a"), std::string("1")), 0);
  EXPECT_EQ(Bytes(Dir + "/cfg/korvan/x.ini"), "[S]\r\na=1\r\n");
}

TEST_F(Profile, ProfileFolderFollowsXdgConfigHome) {
  const char* old = std::getenv("XDG_CONFIG_HOME");
  // Copied at once, because the pointer from getenv may no longer be good after the variable is
  // changed.
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", "/x/conf", 1);
  EXPECT_EQ(ProfileFolder(), "/x/conf/korvan/");
  unsetenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (home) EXPECT_EQ(ProfileFolder(), std::string(home) + "/.config/korvan/");
  // If the variable was not set before, the unsetenv above has already put things back.
  if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  // The folder ends in a slash, so a file name can be appended directly.
  EXPECT_EQ(ProgramFolder().back(), '/');
}

}  // namespace
}  // namespace korvan
