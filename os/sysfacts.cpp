/*
 * Gathers facts about the machine from system calls, the password database and text files under
 * /proc and /sys. The class fetches the raw data, while free functions such as ParseMounts and
 * ParseMemInfo interpret text they are handed, so they work on any sample without touching the
 * system. Callers reach the facts through SystemFacts, which prefers an installed object over the
 * built-in one.
 */
#include "os/sysfacts.h"

#include <pwd.h>
#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace korvan {

namespace {

// A file that cannot be opened gives an empty string, which callers take as "no data" and not as
// an error of its own.
std::string ReadFile(const std::string& Path) {
  std::ifstream f(Path);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Mount paths escape blanks, tabs, newlines and backslashes as \ooo.
std::string Unescape(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Three octal digits make one byte: \040 is 0 * 64 + 4 * 8 + 0 = 32, a blank. A first digit of
    // at most 3 keeps the value within 255; anything else, such as a cut-off escape at the end, is
    // copied as it stands.
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' &&
        s[i + 1] <= '3' && s[i + 2] >= '0' && s[i + 2] <= '7' && s[i + 3] >= '0' && s[i + 3] <= '7') {
      r += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
    } else {
      r += s[i];
    }
  }
  return r;
}

bool BlockDeviceRemovable(const std::string& Source) {
  if (Source.rfind("/dev/", 0) != 0) return false;
  std::string dev = Source.substr(5);
  // A partition's flag is its disk's: sda1 -> sda, nvme0n1p2 -> nvme0n1, mmcblk0p1 -> mmcblk0.
  for (int pass = 0; pass < 2; ++pass) {
    // Looks the name up before stripping it, so a whole disk whose own name ends in a digit, such
    // as nvme0n1, is found in the first pass. The second pass tries the disk of a partition.
    const std::string flag = ReadFile("/sys/block/" + dev + "/removable");
    if (!flag.empty()) return flag[0] == '1';
    while (!dev.empty() && dev.back() >= '0' && dev.back() <= '9') dev.pop_back();
    if (!dev.empty() && dev.back() == 'p') dev.pop_back();
  }
  return false;
}

class TPosixSystemFacts : public TSystemFacts {
 public:
  void Version(int& Major, int& Minor) override {
    utsname u{};
    Major = Minor = 0;
    if (uname(&u) == 0) ParseRelease(u.release, Major, Minor);
  }
  int ProcessorType() override {
    utsname u{};
    return uname(&u) == 0 ? MachineProcessorType(u.machine) : 0;
  }
  // Measured once per process: the time-stamp counter of current processors runs at a
  // constant rate, so neither a repeat nor a raised priority makes the figure truer.
  std::uint64_t CyclesPerHalfSecond() override {
    // The first call blocks for about half a second where the counter is sampled; callers arriving
    // meanwhile wait for that result, and later ones get it at once.
    std::call_once(FMeasured, [this] { FCycles = Measure(); });
    return FCycles;
  }
  int Memory(TMemoryFacts& Facts) override {
    return ParseMemInfo(ReadFile("/proc/meminfo"), Facts) ? 0 : EIO;
  }
  std::vector<TVolumeFacts> Volumes() override {
    return ParseMounts(ReadFile("/proc/self/mounts"), BlockDeviceRemovable);
  }
  int DiskSpace(const std::string& Path, std::uint64_t& FreeBytes, std::uint64_t& TotalBytes) override {
    struct statvfs s{};
    if (statvfs(Path.c_str(), &s) != 0) return errno;
    // Both counts are in units of f_frsize, not f_bsize. Widening before the multiplication keeps
    // large volumes from overflowing where the fields are 32 bits wide.
    FreeBytes = static_cast<std::uint64_t>(s.f_bavail) * s.f_frsize;
    TotalBytes = static_cast<std::uint64_t>(s.f_blocks) * s.f_frsize;
    return 0;
  }
  std::string OwnerName(int Source) override {
    passwd pw{};
    passwd* found = nullptr;
    // Holds the strings that pw points to, so it must live until they have been copied into the
    // returned std::string.
    std::vector<char> buf(16384);
    // A user without an entry is no error for getpwuid_r: it returns 0 and leaves found null,
    // hence both tests.
    if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found) return "";
    if (Source == 1) return pw.pw_name ? pw.pw_name : "";
    std::string gecos = pw.pw_gecos ? pw.pw_gecos : "";
    // The full name ends at the first comma: "Full Name,Room 4" gives "Full Name". Without a comma
    // the whole field is returned.
    return gecos.substr(0, gecos.find(','));
  }
  std::string OrganizationName(int) override { return ""; }

 private:
  static std::uint64_t Measure() {
#if defined(__x86_64__) || defined(__i386__)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::uint64_t a = __rdtsc();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return __rdtsc() - a;
#else
    const std::string khz = ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    // Calculated from the maximum frequency, not counted: kHz * 1000 / 2 is kHz * 500, so 1800000
    // kHz gives 900000000 cycles.
    return khz.empty() ? 0 : std::stoull(khz) * 500;
#endif
  }
  std::once_flag FMeasured;
  std::uint64_t FCycles = 0;
};

// Not owned and not synchronised: the installer keeps the object alive until it is replaced, and
// swaps it while no other thread reads facts.
TSystemFacts* gInstalled = nullptr;

}  // namespace

TSystemFacts& SystemFacts() {
  static TPosixSystemFacts own;
  return gInstalled ? *gInstalled : own;
}

void SetSystemFacts(TSystemFacts* Facts) { gInstalled = Facts; }

// The order of the tests matters: the type is judged before the source, so an iso9660 disc on
// /dev/sr0 is a CD-ROM and not a fixed disk. Removable counts only for sources under /dev/.
int VolumeKind(const std::string& FsType, const std::string& Source, bool Removable) {
  static const char* const remote[] = {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs", "9p", "afs"};
  for (const char* r : remote)
    if (FsType == r) return DRIVE_REMOTE;
  if (FsType == "iso9660" || FsType == "udf") return DRIVE_CDROM;
  if (FsType == "tmpfs" || FsType == "ramfs") return DRIVE_RAMDISK;
  if (Source.rfind("/dev/", 0) == 0) return Removable ? DRIVE_REMOVABLE : DRIVE_FIXED;
  // A container's root and a few disk-backed layers have no device of their own.
  if (FsType == "overlay" || FsType == "zfs" || FsType == "btrfs" || FsType == "fuseblk")
    return DRIVE_FIXED;
  return DRIVE_NO_ROOT_DIR;
}

std::vector<TVolumeFacts> ParseMounts(const std::string& Text,
                                      const std::function<bool(const std::string&)>& Removable) {
  std::vector<TVolumeFacts> out;
  std::istringstream lines(Text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream f(line);
    std::string source, dir, type;
    if (!(f >> source >> dir >> type)) continue;
    TVolumeFacts v;
    // Decoded only after the line is split, since the escapes are what keeps a blank in a path
    // from ending its field.
    v.Source = Unescape(source);
    v.MountPoint = Unescape(dir);
    v.FsType = type;
    // An empty Removable function counts as "not removable"; otherwise it is asked for each entry,
    // whatever the type.
    v.Kind = VolumeKind(type, v.Source, Removable && Removable(v.Source));
    if (v.Kind == DRIVE_NO_ROOT_DIR) continue;
    out.push_back(std::move(v));
  }
  return out;
}

void ParseRelease(const std::string& Release, int& Major, int& Minor) {
  Major = Minor = 0;
  std::size_t i = 0;
  auto number = [&](int& n) {
    // The bound stops after at most six significant digits, so n cannot overflow. Digits left over
    // then stand where the dot is expected, and Minor stays 0.
    while (i < Release.size() && Release[i] >= '0' && Release[i] <= '9' && n < 100000)
      n = n * 10 + (Release[i++] - '0');
  };
  number(Major);
  if (i < Release.size() && Release[i] == '.') {
    ++i;
    number(Minor);
  }
}

int MachineProcessorType(const std::string& Machine) {
  if (Machine == "i386") return 386;
  if (Machine == "i486") return 486;
  if (Machine == "i586") return 586;
  if (Machine == "i686") return 686;
  if (Machine == "x86_64") return 8664;
  return 0;
}

bool ParseMemInfo(const std::string& Text, TMemoryFacts& Facts) {
  std::istringstream lines(Text);
  std::string key;
  std::uint64_t total = 0, avail = 0;
  bool haveTotal = false, haveAvail = false;
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream f(line);
    std::uint64_t kb = 0;
    if (!(f >> key >> kb)) continue;
    if (key == "MemTotal:") total = kb, haveTotal = true;
    if (key == "MemAvailable:") avail = kb, haveAvail = true;
  }
  // Facts is left untouched on failure. The zero test also protects the division below.
  if (!haveTotal || !haveAvail || total == 0) return false;
  // Without this cap, total - avail would wrap around, as both are unsigned.
  if (avail > total) avail = total;
  Facts.TotalPhys = total * 1024;
  Facts.AvailPhys = avail * 1024;
  // Rounded down: 16000000 kB in total with 4000000 available gives 12000000 * 100 / 16000000 =
  // 75.
  Facts.MemoryLoad = static_cast<int>((total - avail) * 100 / total);
  return true;
}

}  // namespace korvan
