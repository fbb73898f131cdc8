/*
 * Reads and edits INI files by name, going back to the disk for each read or write. A read
 * resolves the path, loads and parses the text, then searches by section and key without taking a
 * lock. A write takes the process mutex, then the folder lock, and only then reads, so no other
 * writer using these locks can slip in between its read and its replacement of the file. Parsed
 * lines keep their raw Text beside the decoded name and value, and that Text is what is written
 * back, so comments and odd spacing survive an edit.
 */
#include "os/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

namespace korvan {
namespace {

std::mutex& WriteLock() {
  static std::mutex m;
  return m;
}

std::string& ProfileOverride() {
  static std::string s;
  return s;
}
std::string& ProgramOverride() {
  static std::string s;
  return s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Folds ASCII letters only and ignores the locale, so the bytes of accented UTF-8 letters must
// match exactly.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// The size test keeps a lone quote from counting as both ends of a pair. Only the outer pair goes,
// and only when both ends are the same character: '"a"' in single quotes becomes "a" with its
// double quotes.
std::string Unquote(std::string v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

// The whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& Path) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<TProfileLine> Load(const std::string& FileName) {
  auto text = ReadFile(ResolveProfilePath(FileName));
  return text ? ParseProfile(*text) : std::vector<TProfileLine>{};
}

// The index range [First, End) of the section's lines after its header; First = -1 when missing.
struct TSectionRange {
  int Header = -1;
  int End = -1;
};
// The first header that matches wins, and its range stops at the next header of whatever name. For
// the lines [a], x=1, [b], a search for A gives Header 0 and End 2. When nothing matches both stay
// -1, which leaves FindKey with an empty loop.
TSectionRange FindSection(const std::vector<TProfileLine>& Lines, const std::string& Section) {
  TSectionRange r;
  for (int i = 0; i < static_cast<int>(Lines.size()); ++i) {
    if (Lines[i].Kind != TProfileLine::lkSection) continue;
    if (r.Header >= 0) return {r.Header, i};
    if (SameName(Lines[i].Name, Section)) r.Header = i;
  }
  if (r.Header >= 0) r.End = static_cast<int>(Lines.size());
  return r;
}

int FindKey(const std::vector<TProfileLine>& Lines, const TSectionRange& r, const std::string& Key) {
  for (int i = r.Header + 1; i < r.End; ++i)
    if (Lines[i].Kind == TProfileLine::lkKey && SameName(Lines[i].Name, Key)) return i;
  return -1;
}

// Text holds key and value exactly as passed, quotes and blanks included, while Name and Value are
// decoded the way ParseProfile decodes a line read from the file.
TProfileLine KeyLine(const std::string& Key, const std::string& Value) {
  TProfileLine l;
  l.Kind = TProfileLine::lkKey;
  l.Text = Key + "=" + Value;
  l.Name = Trim(Key);
  l.Value = Unquote(Trim(Value));
  return l;
}

// "/a/b" gives "/a", "/a" gives "/" and a bare "a" gives ".", so the result can always be opened
// or created as a folder name.
std::string Folder(const std::string& Path) {
  auto slash = Path.rfind('/');
  return slash == std::string::npos ? std::string(".") : Path.substr(0, slash == 0 ? 1 : slash);
}

// Recurses to the parent first, since mkdir creates one level only. The recursion ends at "/", "."
// or the first folder that exists; a non-folder in the way gives ENOTDIR.
int MakeDirectories(const std::string& Dir) {
  if (Dir.empty() || Dir == "/" || Dir == ".") return 0;
  struct stat st {};
  if (stat(Dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (int e = MakeDirectories(Folder(Dir))) return e;
  // Another process may create the folder between the stat above and this call, so EEXIST counts
  // as success.
  if (mkdir(Dir.c_str(), 0777) != 0 && errno != EEXIST) return errno;
  return 0;
}

int SaveAtomically(const std::string& Target, const std::string& Text) {
  // A symbolic link keeps pointing where it did, at the new content.
  std::string Path = Target;
  if (char* real = realpath(Target.c_str(), nullptr)) {
    Path = real;
    std::free(real);
  }
  const std::string dir = Folder(Path);
  if (Path.rfind(ProfileFolder(), 0) == 0)
    if (int e = MakeDirectories(dir)) return e;
  // The temporary file lies in the target's own folder because rename cannot cross file systems.
  std::string tmp = Path + ".XXXXXX";
  int fd = mkstemp(tmp.data());
  if (fd < 0) return errno;
  struct stat st {};
  mode_t mode;
  // mkstemp creates the file for its owner only, so the old file's permission bits are carried
  // over. A new file gets what a plain create would give: with a umask of 022, 0666 becomes 0644.
  if (stat(Path.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    // The umask can be read only by setting it, so it is put back at once.
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  int err = 0;
  if (fchmod(fd, mode) != 0) err = errno;
  std::size_t done = 0;
  // write may take only part of the text, so the loop goes on from done until everything is out or
  // an error stops it.
  while (!err && done < Text.size()) {
    ssize_t n = write(fd, Text.data() + done, Text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  // The content must reach the disk before the rename; otherwise a crash could leave the profile's
  // name on an empty or partial file.
  if (!err && fsync(fd) != 0) err = errno;
  if (close(fd) != 0 && !err) err = errno;
  if (!err && rename(tmp.c_str(), Path.c_str()) != 0) err = errno;
  if (err) unlink(tmp.c_str());
  return err;
}

// Holds an advisory lock on the folder of a profile file while one writer reads, changes and
// replaces it, so writers in other processes do not lose each other's updates. The folder is
// locked rather than the file, since each save replaces the file by a new one.
class TFolderLock {
 public:
  // Resolves symbolic links as SaveAtomically does, so the lock is on the folder where the file is
  // really replaced, and writers coming through different links meet on one lock. A failure is
  // kept in FError, which the owner must check before going on.
  explicit TFolderLock(const std::string& Path) {
    std::string real = Path;
    if (char* r = realpath(Path.c_str(), nullptr)) {
      real = r;
      std::free(r);
    }
    const std::string dir = Folder(real);
    // The lock needs a folder to open, so the profile folder is created before the first save. If
    // that fails, the open below reports the error.
    if (real.rfind(ProfileFolder(), 0) == 0) MakeDirectories(dir);
    FFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FFd < 0) {
      FError = errno;
      return;
    }
    // Waits until the other holder lets go; a signal merely restarts the wait.
    while (flock(FFd, LOCK_EX) != 0)
      if (errno != EINTR) {
        FError = errno;
        break;
      }
  }
  // Closing the descriptor also releases the lock.
  ~TFolderLock() {
    if (FFd >= 0) close(FFd);
  }
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;
  int Error() const { return FError; }

 private:
  int FFd = -1;
  int FError = 0;
};

}  // namespace

// Splits at LF and drops one CR before it, so both line ends are read. A final line end adds no
// empty line: "a=1\n" gives one line. Blank lines, comments and lines without "=" stay in the list
// as lkOther, because a write puts the whole list back.
std::vector<TProfileLine> ParseProfile(const std::string& Text) {
  std::vector<TProfileLine> lines;
  std::size_t pos = 0;
  while (pos < Text.size()) {
    std::size_t nl = Text.find('\n', pos);
    std::size_t end = nl == std::string::npos ? Text.size() : nl;
    TProfileLine l;
    l.Text = Text.substr(pos, end - pos);
    if (!l.Text.empty() && l.Text.back() == '\r') l.Text.pop_back();
    pos = nl == std::string::npos ? Text.size() : nl + 1;
    const std::string t = Trim(l.Text);
    if (!t.empty() && t[0] == '[') {
      auto close = t.find(']');
      l.Kind = TProfileLine::lkSection;
      // For "[ab] x" close is 3, so two characters are taken and the name is "ab". Without a "]"
      // the rest of the line is the name.
      l.Name = Trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    } else if (!t.empty() && t[0] != ';') {
      // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
      auto eq = t.find('=');
      if (eq != std::string::npos) {
        l.Kind = TProfileLine::lkKey;
        l.Name = Trim(t.substr(0, eq));
        l.Value = Unquote(Trim(t.substr(eq + 1)));
      }
    }
    lines.push_back(std::move(l));
  }
  return lines;
}

std::string ResolveProfilePath(const std::string& FileName) {
  if (FileName.find('/') != std::string::npos) return FileName;
  return ProfileFolder() + FileName;
}

std::optional<std::string> ProfileReadString(const std::string& FileName, const std::string& Section,
                                             const std::string& Key) {
  const auto lines = Load(FileName);
  const auto r = FindSection(lines, Section);
  if (r.Header < 0) return std::nullopt;
  int k = FindKey(lines, r, Key);
  if (k < 0) return std::nullopt;
  return lines[k].Value;
}

std::vector<std::string> ProfileKeyNames(const std::string& FileName, const std::string& Section) {
  if (Section.empty()) return ProfileSectionNames(FileName);
  const auto lines = Load(FileName);
  const auto r = FindSection(lines, Section);
  std::vector<std::string> out;
  // The Header test matters for a missing section, where i would otherwise start at index 0.
  for (int i = r.Header + 1; r.Header >= 0 && i < r.End; ++i)
    if (lines[i].Kind == TProfileLine::lkKey && !lines[i].Name.empty()) out.push_back(lines[i].Name);
  return out;
}

std::vector<std::string> ProfileSectionNames(const std::string& FileName) {
  std::vector<std::string> out;
  for (const auto& l : Load(FileName))
    if (l.Kind == TProfileLine::lkSection) out.push_back(l.Name);
  return out;
}

int ProfileWriteString(const std::string& FileName, const std::string& Section,
                       const std::optional<std::string>& Key, const std::optional<std::string>& Value) {
  // One writer at a time in the process and among processes, so two writes to one file both
  // land.
  std::lock_guard guard(WriteLock());
  const std::string path = ResolveProfilePath(FileName);
  const TFolderLock folderLock(path);
  if (folderLock.Error()) return folderLock.Error();
  auto text = ReadFile(path);
  auto lines = text ? ParseProfile(*text) : std::vector<TProfileLine>{};
  auto r = FindSection(lines, Section);
  if (!Key) {
    // Removing what is not there succeeds without touching the file.
    if (r.Header < 0) return 0;
    lines.erase(lines.begin() + r.Header, lines.begin() + r.End);
  } else {
    int k = r.Header < 0 ? -1 : FindKey(lines, r, *Key);
    if (!Value) {
      if (k < 0) return 0;
      lines.erase(lines.begin() + k);
    } else if (k >= 0) {
      lines[k] = KeyLine(*Key, *Value);
    } else if (r.Header >= 0) {
      // Steps back over blank lines at the section's end, so the new key joins the others. With
      // [a], x=1, a blank line and [b], at goes from 3 to 2 and the blank line still separates the
      // sections.
      int at = r.End;
      while (at > r.Header + 1 && Trim(lines[at - 1].Text).empty()) --at;
      lines.insert(lines.begin() + at, KeyLine(*Key, *Value));
    } else {
      TProfileLine h;
      h.Kind = TProfileLine::lkSection;
      h.Text = "[" + Section + "]";
      h.Name = Section;
      lines.push_back(h);
      lines.push_back(KeyLine(*Key, *Value));
    }
  }
  std::string out;
  for (const auto& l : lines) out += l.Text + "\r\n";
  return SaveAtomically(path, out);
}

std::string ProfileFolder() {
  if (!ProfileOverride().empty()) return ProfileOverride();
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules demand.
  if (xdg && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : "/tmp") + "/.config";
  }
  if (base.back() != '/') base += '/';
  return base + "korvan/";
}

std::string ProgramFolder() {
  if (!ProgramOverride().empty()) return ProgramOverride();
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return std::string();
  // readlink adds no terminating zero, so the length it returned bounds the text.
  std::string exe(buf, static_cast<std::size_t>(n));
  return exe.substr(0, exe.rfind('/') + 1);
}

void SetProfileFolderOverride(const std::string& Folder) { ProfileOverride() = Folder; }
void SetProgramFolderOverride(const std::string& Folder) { ProgramOverride() = Folder; }

}  // namespace korvan
