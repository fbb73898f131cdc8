// Machine facts: the operating system's release, processor, clock, memory, volumes, free
// space and the installation's owner, read from this system's own sources (uname, /proc,
// sysconf, statvfs, the password database).
//
// The components read them through TSystemFacts; tests install a fake through
// SetSystemFactsFactory. Calls report failures as errno values (0 = success).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvan {

// Drive kinds, as the drive-kind call of the system numbers them.
enum : int {
  DRIVE_UNKNOWN = 0,
  DRIVE_NO_ROOT_DIR = 1,
  DRIVE_REMOVABLE = 2,
  DRIVE_FIXED = 3,
  DRIVE_REMOTE = 4,
  DRIVE_CDROM = 5,
  DRIVE_RAMDISK = 6,
};

struct TMemoryFacts {
  std::uint64_t TotalPhys = 0;  // bytes
  std::uint64_t AvailPhys = 0;  // bytes
  int MemoryLoad = 0;           // percent in use
};

// One mounted file system: its mount point, kind (DRIVE_*), type and source.
struct TVolumeFacts {
  std::string MountPoint;
  int Kind = DRIVE_UNKNOWN;
  std::string FsType;
  std::string Source;
};

class TSystemFacts {
 public:
  virtual ~TSystemFacts() = default;
  // The kernel release's major and minor number ("6.8.0-31" gives 6 and 8).
  virtual void Version(int& Major, int& Minor) = 0;
  // The processor type code: 386, 486, 586, 686 for i386 to i686, 8664 for x86_64, else 0.
  virtual int ProcessorType() = 0;
  // Processor clock cycles counted over 500 ms.
  virtual std::uint64_t CyclesPerHalfSecond() = 0;
  virtual int Memory(TMemoryFacts& Facts) = 0;
  // The real file systems in mount order (pseudo file systems are left out).
  virtual std::vector<TVolumeFacts> Volumes() = 0;
  // Free bytes (for an unprivileged caller) and total bytes of the file system holding Path.
  virtual int DiskSpace(const std::string& Path, std::uint64_t& FreeBytes, std::uint64_t& TotalBytes) = 0;
  // The installation's owner and organisation, each from its first source, else its second.
  virtual std::string OwnerName(int Source) = 0;         // 0: full name, 1: login name
  virtual std::string OrganizationName(int Source) = 0;  // no source here: empty
};

// The machine's facts (the POSIX implementation unless a factory is installed).
TSystemFacts& SystemFacts();
// Installs Facts as what SystemFacts returns (nullptr restores the machine's own).
void SetSystemFacts(TSystemFacts* Facts);

// The kind of a mount table entry, or DRIVE_NO_ROOT_DIR for a pseudo file system.
// Removable is the block device's removable flag.
int VolumeKind(const std::string& FsType, const std::string& Source, bool Removable);
// Parses mount table text (the /proc/self/mounts layout, octal escapes in paths).
std::vector<TVolumeFacts> ParseMounts(const std::string& Text,
                                      const std::function<bool(const std::string&)>& Removable);
// "major.minor..." of a release text; 0 for a part that is missing.
void ParseRelease(const std::string& Release, int& Major, int& Minor);
// The processor type code of a machine name (uname's machine field).
int MachineProcessorType(const std::string& Machine);
// MemTotal and MemAvailable of /proc/meminfo text; the load is the part in use.
bool ParseMemInfo(const std::string& Text, TMemoryFacts& Facts);

}  // namespace korvan
