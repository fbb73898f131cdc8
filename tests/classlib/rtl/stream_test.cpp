// Streams and binary files: data round trips, errors that carry errno, and no descriptor left
// open after a failure.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "classlib/rtl/binaryfile.h"
#include "classlib/rtl/classes.h"

namespace korvan {
namespace {

// Exercises the memory, string and file streams and the record-based binary file on real data,
// checking sizes, positions and the errors raised. The on-disk tests use a scratch directory that
// the StreamFiles fixture makes before each test and removes after it. The failure tests count the
// entries of /proc/self/fd before and after, so a descriptor left open shows up as a difference.
// The count includes the dot entries and opendir's own descriptor, so only differences between two
// counts mean anything.
int OpenDescriptors() {
  int n = 0;
  if (DIR* d = opendir("/proc/self/fd")) {
    while (readdir(d)) ++n;
    closedir(d);
  }
  return n;
}

class StreamFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/korvan_stream_XXXXXX";
    // mkdtemp writes the final name over the X's, so tmpl must be a writable array and is copied
    // to dir only afterwards.
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  // Removing an entry needs write permission on its directory, so the tree is made writable before
  // rm runs.
  void TearDown() override { std::system(("chmod -R u+w '" + dir + "'; rm -rf '" + dir + "'").c_str()); }
  std::string Path(const char* name) const { return dir + "/" + name; }
  std::string dir;
};

TEST(MemoryStream, ReadWriteSeekAndSize) {
  TMemoryStream m;
  m.WriteBuffer("hello", 5);
  EXPECT_EQ(m.Size(), 5);
  EXPECT_EQ(m.Position(), 5);
  m.SetPosition(1);
  char buf[16] = {};
  EXPECT_EQ(m.Read(buf, 8), 4);  // only what is there
  // Read adds no terminator; the string compare works because buf was zeroed.
  EXPECT_STREQ(buf, "ello");
  // Two back from the end of 5 bytes is 3, so the next write replaces "lo" and extends the stream
  // to 10 bytes.
  EXPECT_EQ(m.Seek(-2, soEnd), 3);
  m.WriteBuffer("LOWORLD", 7);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(m.Memory()), m.Size()), "helLOWORLD");
  m.SetPosition(0);
  // Unlike Read, which returns a short count, ReadBuffer raises when 11 bytes are asked of 10.
  EXPECT_THROW(m.ReadBuffer(buf, 11), EReadError);
  m.SetSize(2);
  EXPECT_EQ(m.Position(), 2);
  // Moves to 4, past the size of 2, so the one byte written next makes the size 5. Offset 3 held
  // 'L' before the cut, so the zero found there shows that old bytes do not come back.
  m.Seek(2, soCurrent);
  m.WriteBuffer("!", 1);  // a gap fills with zeros
  EXPECT_EQ(m.Size(), 5);
  EXPECT_EQ(m.Memory()[3], 0);
}

TEST(StringStream, HoldsItsText) {
  TStringStream s("abc");
  char c;
  s.ReadBuffer(&c, 1);
  EXPECT_EQ(c, 'a');
  // The read left the position at 1; without this seek the write would replace "bc" instead of
  // appending.
  s.Seek(0, soEnd);
  s.WriteBuffer("de", 2);
  EXPECT_EQ(s.DataString(), "abcde");
  TMemoryStream copy;
  // A count of 0 copies the whole source from its start, although s stands at its end.
  EXPECT_EQ(copy.CopyFrom(s, 0), 5);
  EXPECT_EQ(copy.Size(), 5);
}

TEST_F(StreamFiles, FileStreamRoundTripAndStringsOnDisk) {
  {
    // The inner blocks close each stream before the file is opened again, here with exclusive
    // sharing.
    TFileStream f(Path("data.bin"), fmCreate);
    const std::uint8_t bytes[] = {0, 1, 2, 255};
    f.WriteBuffer(bytes, 4);
    EXPECT_EQ(f.Size(), 4);
  }
  {
    TFileStream f(Path("data.bin"), fmOpenReadWrite | fmShareExclusive);
    f.Seek(0, soEnd);
    f.WriteBuffer("\x07", 1);
    // Offset 3 holds the last original byte, 255, and offset 4 the appended 7, so two bytes can be
    // read and a third raises.
    f.SetPosition(3);
    std::uint8_t b[2];
    f.ReadBuffer(b, 2);
    EXPECT_EQ(b[0], 255);
    EXPECT_EQ(b[1], 7);
    EXPECT_THROW(f.ReadBuffer(b, 1), EReadError);
    f.SetSize(2);
    EXPECT_EQ(f.Size(), 2);
  }
  TStringList lines;
  lines.SetText("one\ntwo");
  lines.SaveToFile(Path("lines.txt"));
  std::ifstream in(Path("lines.txt"));
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Saving ends the last line with a newline too, which gives the 8 bytes checked below, and
  // loading does not turn it into an extra empty line.
  EXPECT_EQ(content, "one\ntwo\n");
  TStringList back;
  back.LoadFromFile(Path("lines.txt"));
  EXPECT_TRUE(back.Equals(lines));

  TMemoryStream m;
  m.LoadFromFile(Path("lines.txt"));
  EXPECT_EQ(m.Size(), 8);
  m.SaveToFile(Path("copy.txt"));
  EXPECT_EQ(TFileStream(Path("copy.txt"), fmOpenRead).Size(), 8);
}

TEST_F(StreamFiles, OpenFailuresNameTheFileAndCarryErrno) {
  int before = OpenDescriptors();
  try {
    TFileStream f(Path("missing.bin"), fmOpenRead);
    ADD_FAILURE();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.ErrorCode, ENOENT);
    EXPECT_EQ(e.Message(), "Cannot open file \"" + Path("missing.bin") + "\". No such file or directory");
  }
  try {
    TFileStream f(Path("no/such/dir.bin"), fmCreate);
    ADD_FAILURE();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.ErrorCode, ENOENT);
    EXPECT_EQ(e.Message().rfind("Cannot create file \"", 0), 0u);
  }
  try {
    // open(2) accepts a directory for reading, so EISDIR cannot come from a plain read-only open;
    // the count below shows that no descriptor stays behind.
    TFileStream f(dir, fmOpenRead);
    ADD_FAILURE();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.ErrorCode, EISDIR);
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(StreamFiles, WriteToAReadOnlyStreamRaisesInOutError) {
  { TFileStream(Path("r.bin"), fmCreate).WriteBuffer("x", 1); }
  TFileStream f(Path("r.bin"), fmOpenRead);
  try {
    f.Write("y", 1);
    ADD_FAILURE();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, EBADF);
  }
}

// Written to disk as raw memory, padding included, so the tests use sizeof(TRecord) as the record
// size and not the sum of the fields.
struct TRecord {
  std::int32_t Id;
  double Value;
};

TEST_F(StreamFiles, BinaryFileRecords) {
  TBinaryFile f(Path("records.dat"));
  f.Rewrite(sizeof(TRecord));
  TRecord out[3] = {{1, 1.5}, {2, 2.5}, {3, 3.5}};
  f.BlockWrite(out, 3);
  EXPECT_EQ(f.FileSize(), 3);
  EXPECT_EQ(f.FilePos(), 3);
  EXPECT_TRUE(f.Eof());
  f.Seek(1);
  TRecord in[3] = {};
  int got = -1;
  // Two records remain after record 1. With a count pointer the short read is reported as 2;
  // without one, as further down, it raises.
  f.BlockRead(in, 3, &got);
  EXPECT_EQ(got, 2);
  EXPECT_EQ(in[0].Id, 2);
  EXPECT_EQ(in[1].Value, 3.5);
  f.Seek(2);
  try {
    f.BlockRead(in, 2);
    ADD_FAILURE();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, 100);
    EXPECT_EQ(e.Message(), "Read beyond end of file");
  }
  f.Close();
  f.Append(sizeof(TRecord));
  f.BlockWrite(&out[0], 1);
  EXPECT_EQ(f.FileSize(), 4);
  f.Close();
  // The mode is set while the file is closed, because the next Reset opens with it.
  f.SetFileMode(fmOpenRead);
  f.Reset(1);  // byte records
  EXPECT_EQ(f.FileSize(), static_cast<std::int64_t>(4 * sizeof(TRecord)));
  std::uint8_t b;
  f.BlockRead(&b, 1);
  EXPECT_EQ(f.FilePos(), 1);
  EXPECT_THROW(f.BlockWrite(&b, 1), EInOutError);  // opened for reading only
}

TEST_F(StreamFiles, BinaryFileErrorsCarryErrnoAndLeaveNothingOpen) {
  int before = OpenDescriptors();
  struct Case { std::string name; int code; const char* message; };
  std::ofstream(Path("locked.dat")) << "x";
  chmod(Path("locked.dat").c_str(), 0444);
  std::vector<Case> cases = {{Path("missing.dat"), ENOENT, "File not found"},
                             {Path("nodir/x.dat"), ENOENT, "File not found"},
                             {dir, EISDIR, "File access denied"}};
  // Root passes over permission bits, so the read-only file would open and the case would fail.
  if (geteuid() != 0) cases.push_back({Path("locked.dat"), EACCES, "File access denied"});
  for (const auto& c : cases) {
    TBinaryFile f(c.name);
    try {
      f.Reset();
      ADD_FAILURE() << c.name;
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.ErrorCode, c.code) << c.name;
      EXPECT_EQ(e.Message(), c.message) << c.name;
    }
    EXPECT_FALSE(f.IsOpen());
  }
  {
    TBinaryFile f(Path("open.dat"));
    f.Rewrite();
    EXPECT_EQ(OpenDescriptors(), before + 1);
    // Only the descriptor count at the end proves that open.dat was closed, since the Reset that
    // follows fails anyway.
    f.AssignFile(Path("missing.dat"));  // closes the one before
    EXPECT_THROW(f.Reset(), EInOutError);
  }
  EXPECT_EQ(OpenDescriptors(), before);
  TBinaryFile closed;
  try {
    closed.FileSize();
    ADD_FAILURE();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, 103);
  }
}

}  // namespace
}  // namespace korvan
