/*
 * Turns a port name into a device path and hands that path to the installed factory, or to the
 * POSIX device code where the factory has no function. The factory is shared by all threads and is
 * reached under a mutex.
 */
#include "os/serial.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "os/serial_posix.h"

namespace korvan {

namespace {

std::mutex& FactoryLock() {
  static std::mutex m;
  return m;
}

TSerialDeviceFactory& Factory() {
  static TSerialDeviceFactory f;
  return f;
}

// Returns a copy, so the lock is not held while a device opens and a factory replaced meanwhile
// stays usable for that call.
TSerialDeviceFactory CurrentFactory() {
  std::lock_guard l(FactoryLock());
  return Factory();
}

// The port number of "COMn" (any case, after an optional "\\.\"), 0 for other names.
int PortNumber(const std::string& Name) {
  std::string s = Name;
  if (s.rfind("\\\\.\\", 0) == 0) s = s.substr(4);
  // Four to six characters allow COM1 to COM999, which also keeps n far from overflow.
  if (s.size() < 4 || s.size() > 6) return 0;
  for (int i = 0; i < 3; ++i)
    if (std::toupper(static_cast<unsigned char>(s[i])) != "COM"[i]) return 0;
  int n = 0;
  for (std::size_t i = 3; i < s.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return 0;
    n = n * 10 + (s[i] - '0');
  }
  // A leading zero is refused, so "COM0" and "COM01" are no ports.
  return n >= 1 && s[3] != '0' ? n : 0;
}

}  // namespace

bool SerialPortPath(const std::string& Name, std::string& Path) {
  if (!Name.empty() && Name[0] == '/') {
    Path = Name;
    return true;
  }
  const int n = PortNumber(Name);
  if (n == 0) return false;
  const std::string var = "KORVAN_COM" + std::to_string(n);
  const char* configured = std::getenv(var.c_str());
  // COM3 uses KORVAN_COM3, or /dev/ttyS2 when that is unset or empty.
  Path = configured && *configured ? configured : "/dev/ttyS" + std::to_string(n - 1);
  return true;
}

TSerialDeviceFactory SetSerialDeviceFactory(TSerialDeviceFactory NewFactory) {
  std::lock_guard l(FactoryLock());
  TSerialDeviceFactory old = Factory();
  Factory() = std::move(NewFactory);
  return old;
}

std::unique_ptr<TSerialDevice> OpenSerialDevice(const std::string& Name, int& Error) {
  std::string path;
  if (!SerialPortPath(Name, path)) {
    Error = ENOENT;
    return nullptr;
  }
  Error = 0;
  const TSerialDeviceFactory f = CurrentFactory();
  // Open and Probe are chosen separately, so a factory with only one of them leaves the other to
  // the system.
  return f.Open ? f.Open(path, Error) : serial_detail::OpenPosixSerial(path, Error);
}

bool ProbeSerialDevice(const std::string& Name, int& Error) {
  std::string path;
  if (!SerialPortPath(Name, path)) {
    Error = ENOENT;
    return false;
  }
  Error = 0;
  const TSerialDeviceFactory f = CurrentFactory();
  return f.Probe ? f.Probe(path, Error) : serial_detail::ProbePosixSerial(path, Error);
}

}  // namespace korvan
