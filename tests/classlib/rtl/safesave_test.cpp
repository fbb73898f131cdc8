// Saves through a temporary file and a rename: a failure half-way keeps the old file whole,
// reports itself, and leaves no temporary behind.
#include "classlib/rtl/safesave.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>

#include "classlib/rtl/binaryfile.h"
#include "classlib/rtl/classes.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

// Runs several save routines against failing and succeeding writes and checks what is left on
// disk. Each test works in its own temporary directory, so counting the entries there reveals a
// forgotten temporary file. Failures come from a write fault that lets a given number of bytes
// through and then reports a chosen errno. The fault is shared state: it is set just before the
// save and cleared before other work, and the teardown clears whatever a test leaves set.
class SafeSave : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvan_save_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    FDir = tmpl;
  }
  void TearDown() override {
    // The last test ends with a fault still set, so without this call it would reach later tests
    // in the same process.
    ClearWriteFault();
    fs::remove_all(FDir);
  }
  std::string Path(const char* name) const { return FDir + "/" + name; }
  static std::string Content(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static void Put(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  int EntriesInDir() const {
    return static_cast<int>(std::distance(fs::directory_iterator(FDir), fs::directory_iterator()));
  }
  std::string FDir;
};

// Each saver writes the 10 000 bytes of `Big`, one line of text.
const std::string Big = std::string(9999, 'n') + "\n";

struct Saver {
  const char* what;
  std::function<void(const std::string&)> save;
};

// Big is a single line ending in a newline, so the string list, which ends its line the same way,
// writes the same 10000 bytes as the raw savers. That lets one set of byte budgets serve each
// entry.
const Saver kSavers[] = {
    {"SaveFileAtomic", [](const std::string& f) { SaveFileAtomic(f, Big.data(), Big.size()); }},
    {"SaveStreamAtomic",
     [](const std::string& f) {
       SaveStreamAtomic(f, [](TStream& s) { s.WriteBuffer(Big.data(), Big.size()); });
     }},
    {"TStrings::SaveToFile",
     [](const std::string& f) {
       TStringList l;
       l.SetText(Big);
       l.SaveToFile(f);
     }},
    {"TMemoryStream::SaveToFile",
     [](const std::string& f) {
       TStringStream m(Big);
       m.SaveToFile(f);
     }},
};

TEST_F(SafeSave, AWriteFailingHalfWayKeepsTheOldFileAndLeavesNoTemporary) {
  for (const Saver& s : kSavers) {
    SCOPED_TRACE(s.what);
    // 0 fails on the first byte, and 9999 fails with just the last of the 10000 bytes missing.
    for (std::int64_t after : {0, 1, 4096, 9999}) {
      SCOPED_TRACE(after);
      const std::string name = Path("data.txt");
      Put(name, "old content");
      InjectWriteFault(after, ENOSPC);
      try {
        s.save(name);
        ADD_FAILURE() << "a full disk passed as success";
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, ENOSPC);
        EXPECT_EQ(e.Message(), "Disk full");
      }
      ClearWriteFault();
      EXPECT_EQ(Content(name), "old content");
      // The one entry is data.txt itself; a second would be a temporary left behind.
      EXPECT_EQ(EntriesInDir(), 1);
    }
  }
}

TEST_F(SafeSave, ASuccessfulSaveReplacesTheContentAndKeepsModeAndLinks) {
  for (const Saver& s : kSavers) {
    SCOPED_TRACE(s.what);
    const std::string fresh = Path("fresh.txt");
    // The file is left over from the previous saver and has to go, so that each saver also creates
    // a new file.
    fs::remove(fresh);
    const std::string name = Path("kept.txt");
    Put(name, "old");
    ASSERT_EQ(chmod(name.c_str(), 0640), 0);
    const std::string link = Path("link.txt");
    fs::remove(link);
    fs::create_symlink(name, link);
    // Saving goes through the link. A rename onto the link's own name would turn it into a regular
    // file and leave kept.txt old, so the target must be resolved first.
    s.save(link);
    EXPECT_EQ(Content(name), Big);
    EXPECT_TRUE(fs::is_symlink(link));
    struct stat st;
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    // A renamed temporary brings its own mode, so 0640 survives only if the saver carries it over.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(EntriesInDir(), 2);
    // A new file is made as well, and an exact budget is no failure.
    InjectWriteFault(static_cast<std::int64_t>(Big.size()), ENOSPC);
    s.save(fresh);
    ClearWriteFault();
    EXPECT_EQ(Content(fresh), Big);
  }
}

TEST_F(SafeSave, FailuresToCreateCarryErrnoInTheCallersExceptionClass) {
  const std::string missing = Path("no/such/dir.txt");
  try {
    SaveFileAtomic(missing, "x", 1);
    ADD_FAILURE();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, ENOENT);
  }
  try {
    TStringList().SaveToFile(missing);
    ADD_FAILURE();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.ErrorCode, ENOENT);
    // The message names the file the caller asked for, not the temporary.
    EXPECT_EQ(e.Message(), "Cannot create file \"" + missing + "\". No such file or directory");
  }
  // A directory is never replaced by a file.
  EXPECT_THROW(SaveFileAtomic(FDir, "x", 1), EInOutError);
  EXPECT_TRUE(fs::is_directory(FDir));
}

TEST_F(SafeSave, ADeviceIsWrittenInPlaceAndAFullOneReportsIt) {
  // /dev/full can be opened, but writes to it fail with ENOSPC, which gives a real full disk
  // without the injected fault.
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  try {
    SaveFileAtomic("/dev/full", Big.data(), Big.size());
    ADD_FAILURE() << "a full disk passed as success";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, ENOSPC);
  }
  EXPECT_NO_THROW(SaveFileAtomic("/dev/null", Big.data(), Big.size()));
  // A save by rename would put a regular file in place of the device node.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(SafeSave, TheFaultReachesTheFileLayersOwnWrites) {
  InjectWriteFault(3, EIO);
  {
    TFileStream f(Path("s.bin"), fmCreate);
    EXPECT_EQ(f.Write("abc", 3), 3);
    try {
      // The first write used up the budget of 3 bytes, so this fourth byte is the one that fails.
      f.Write("d", 1);
      ADD_FAILURE();
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.ErrorCode, EIO);
    }
  }
  InjectWriteFault(0, ENOSPC);
  TBinaryFile b(Path("b.bin"));
  // Creating the file writes no bytes, so a budget of 0 lets Rewrite pass and stops BlockWrite.
  b.Rewrite(1);
  EXPECT_THROW(b.BlockWrite("x", 1), EInOutError);
}

}  // namespace
}  // namespace korvan
