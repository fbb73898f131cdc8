/*
 * Parses the texts in which Linux describes itself and asks the running machine for the same kind
 * of facts. The parsers for mounts, release, processor and memory get fixed strings, so their
 * results can be compared exactly on any computer. The live object from SystemFacts is held only
 * to relations that must be true everywhere, such as free space not exceeding the total.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "os/sysfacts.h"

namespace korvan {
namespace {

// The kind follows from the file system: ext4 and overlay give 3, tmpfs 6, nfs4 and cifs 4,
// iso9660 5. The vfat stick gets 2 because the callback answers true for its device. Kernel file
// systems and the malformed line are left out, \040 turns into a space, and table order is kept,
// with both entries for "/".
TEST(SysFacts, MountTableGivesRealFileSystemsWithTheirKinds) {
  const std::string table =
      "/dev/sda1 / ext4 rw,relatime 0 0\n"
      "proc /proc proc rw 0 0\n"
      "sysfs /sys sysfs rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sdb1 /media/My\\040Stick vfat rw 0 0\n"
      "server:/export /mnt/nfs nfs4 rw 0 0\n"
      "//srv/share /mnt/smb cifs rw 0 0\n"
      "/dev/sr0 /media/cd iso9660 ro 0 0\n"
      "overlay / overlay rw 0 0\n"
      "cgroup2 /sys/fs/cgroup cgroup2 rw 0 0\n"
      "broken line\n";
  const auto vols = ParseMounts(table, [](const std::string& dev) { return dev == "/dev/sdb1"; });
  std::vector<std::string> got;
  for (const auto& v : vols) got.push_back(v.MountPoint + "|" + std::to_string(v.Kind));
  EXPECT_EQ(got, (std::vector<std::string>{"/|3", "/run|6", "/media/My Stick|2", "/mnt/nfs|4",
                                           "/mnt/smb|4", "/media/cd|5", "/|3"}));
  EXPECT_EQ(vols[3].Source, "server:/export");
}

TEST(SysFacts, ReleaseMachineAndMemoryTexts) {
  struct Rel {
    const char* Text;
    int Major, Minor;
  } rels[] = {{"6.8.0-31-generic", 6, 8}, {"5.15", 5, 15}, {"7", 7, 0}, {"", 0, 0}, {"x.1", 0, 0}};
  for (const Rel& r : rels) {
    // Both start at -1, so a zero in the table must have been written by the parser: a missing
    // minor number and a text without a leading number give 0.
    int a = -1, b = -1;
    ParseRelease(r.Text, a, b);
    EXPECT_EQ(a, r.Major) << r.Text;
    EXPECT_EQ(b, r.Minor) << r.Text;
  }
  EXPECT_EQ(MachineProcessorType("i386"), 386);
  EXPECT_EQ(MachineProcessorType("i686"), 686);
  EXPECT_EQ(MachineProcessorType("x86_64"), 8664);
  EXPECT_EQ(MachineProcessorType("aarch64"), 0);

  TMemoryFacts m;
  ASSERT_TRUE(ParseMemInfo("MemTotal:       16000000 kB\nMemFree: 1 kB\nMemAvailable:    4000000 kB\n", m));
  EXPECT_EQ(m.TotalPhys, 16000000ULL * 1024);
  EXPECT_EQ(m.AvailPhys, 4000000ULL * 1024);
  // The load is the part not available: (16000000 - 4000000) / 16000000 is 75 percent.
  EXPECT_EQ(m.MemoryLoad, 75);
  EXPECT_FALSE(ParseMemInfo("MemTotal: 0 kB\nMemAvailable: 0 kB\n", m)) << "no division by zero";
  EXPECT_FALSE(ParseMemInfo("MemTotal: 100 kB\n", m));
}

TEST(SysFacts, ThisMachineAnswers) {
  TSystemFacts& f = SystemFacts();
  TMemoryFacts m;
  ASSERT_EQ(f.Memory(m), 0);
  EXPECT_GT(m.TotalPhys, 0u);
  EXPECT_LE(m.AvailPhys, m.TotalPhys);
  std::uint64_t freeBytes = 0, total = 0;
  ASSERT_EQ(f.DiskSpace(".", freeBytes, total), 0);
  EXPECT_LE(freeBytes, total);
  EXPECT_NE(f.DiskSpace("/no/such/folder", freeBytes, total), 0);
  EXPECT_FALSE(f.Volumes().empty());
  int major = 0, minor = 0;
  f.Version(major, minor);
  EXPECT_GT(major, 0);
  EXPECT_FALSE(f.OwnerName(1).empty()) << "every user has a login name";
}

}  // namespace
}  // namespace korvan
