// File names and file operations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "classlib/rtl/sysutils.h"

namespace korvan {
namespace {

// Checks how file names are taken apart, changed and expanded, and how basic file operations
// report their outcome. The name tests compare strings; the operations run inside a temporary
// directory that the fixture makes for each test and removes afterwards. Expected failures come
// back as false, not as exceptions.
TEST(Paths, ExtractParts) {
  struct Case { const char* name; const char* path; const char* dir; const char* file; const char* ext; };
  // The path keeps its trailing slash and the directory drops it, except for the root, which would
  // otherwise be empty. The extension starts at the last dot of the file part, so the dot in
  // "/root.d/noext" does not count.
  for (auto c : {Case{"/home/u/Data.REC", "/home/u/", "/home/u", "Data.REC", ".REC"},
                 Case{"file.tar.gz", "", "", "file.tar.gz", ".gz"},
                 Case{"/root.d/noext", "/root.d/", "/root.d", "noext", ""},
                 Case{"/x.txt", "/", "/", "x.txt", ".txt"},
                 Case{"dir/", "dir/", "dir", "", ""},
                 Case{"a\\b.txt", "", "", "a\\b.txt", ".txt"}}) {  // "\" is an ordinary character
    EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
    EXPECT_EQ(ExtractFileDir(c.name), c.dir) << c.name;
    EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
    EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
  }
  EXPECT_EQ(ChangeFileExt("/a.b/c.txt", ".ini"), "/a.b/c.ini");
  EXPECT_EQ(ChangeFileExt("/a.b/c", ".ini"), "/a.b/c.ini");
  EXPECT_EQ(ChangeFileExt("c.txt", ""), "c");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp"), "/tmp/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/tmp/"), "/tmp/");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/tmp/"), "/tmp");
  EXPECT_EQ(ExcludeTrailingPathDelimiter("/"), "/");
}

TEST(Paths, ExpandFileNameResolvesDotsAndKeepsCase) {
  EXPECT_EQ(ExpandFileName("/a/./B/../C//Data.Rec"), "/a/C/Data.Rec");
  // ".." at the root has nothing to remove and stays at the root.
  EXPECT_EQ(ExpandFileName("/../x"), "/x");
  EXPECT_EQ(ExpandFileName("/a/b/"), "/a/b/");
  EXPECT_EQ(ExpandFileName("Rel.txt"), IncludeTrailingPathDelimiter(GetCurrentDir()) + "Rel.txt");
}

class FileOps : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/korvan_rtl_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string dir;
};

TEST_F(FileOps, ExistRenameDelete) {
  std::string a = dir + "/A.txt", b = dir + "/b.txt";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // checks.
  std::ofstream(a) << "x";
  EXPECT_TRUE(FileExists(a));
  EXPECT_FALSE(FileExists(dir + "/a.txt"));  // names keep their case
  EXPECT_FALSE(FileExists(dir));
  EXPECT_TRUE(DirectoryExists(dir));
  EXPECT_FALSE(DirectoryExists(a));
  EXPECT_TRUE(RenameFile(a, b));
  EXPECT_FALSE(FileExists(a));
  // a is created again so that both names exist and the rename has a target to refuse.
  std::ofstream(a) << "y";
  EXPECT_FALSE(RenameFile(a, b));  // never onto an existing file
  EXPECT_TRUE(DeleteFile(b));
  EXPECT_FALSE(DeleteFile(b));
}

TEST_F(FileOps, ForceDirectoriesMakesEveryLevel) {
  std::string deep = dir + "/one/two/three/";
  EXPECT_TRUE(ForceDirectories(deep));
  EXPECT_TRUE(DirectoryExists(dir + "/one/two/three"));
  // A directory that is already there counts as success; a plain file in the position of a parent
  // does not.
  EXPECT_TRUE(ForceDirectories(deep));
  std::ofstream(dir + "/file") << "x";
  EXPECT_FALSE(ForceDirectories(dir + "/file/sub"));
  EXPECT_FALSE(ForceDirectories(""));
}

}  // namespace
}  // namespace korvan
