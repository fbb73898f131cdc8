// File names and simple file operations; "/" delimits, and a name keeps its case.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {

// Index of the name part: one past the last delimiter, or 0 without one. "/usr/lib/a.so" gives 9.
// A name ending in the delimiter gives its size, so the name part is empty and the substr calls
// below stay in range.
std::size_t NameStart(const std::string& fileName) {
  auto p = fileName.rfind(PathDelim);
  return p == std::string::npos ? 0 : p + 1;
}

// Position of the extension's ".", or npos when the name part has none.
std::size_t ExtStart(const std::string& fileName) {
  auto dot = fileName.rfind('.');
  // A dot before the name part belongs to a directory: in "/a.d/file" the dot is at 2 and the name
  // starts at 5, so there is no extension.
  return dot == std::string::npos || dot < NameStart(fileName) ? std::string::npos : dot;
}

}  // namespace

std::string ExtractFilePath(const std::string& fileName) {
  return fileName.substr(0, NameStart(fileName));
}

// "/usr/lib" gives "/usr", "/usr" gives "/", and a bare name gives an empty string.
std::string ExtractFileDir(const std::string& fileName) {
  std::size_t n = NameStart(fileName);
  if (n > 1) --n;  // drop the delimiter, but keep a lone root "/"
  return fileName.substr(0, n);
}

std::string ExtractFileName(const std::string& fileName) { return fileName.substr(NameStart(fileName)); }

std::string ExtractFileExt(const std::string& fileName) {
  auto dot = ExtStart(fileName);
  return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

// The extension is appended as it stands, so it must bring its own dot; an empty one strips the
// old.
std::string ChangeFileExt(const std::string& fileName, const std::string& extension) {
  auto dot = ExtStart(fileName);
  return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + extension;
}

// Works on the text alone: symbolic links are not resolved and the file need not exist.
// "/a/./b/../c" becomes "/a/c".
std::string ExpandFileName(const std::string& fileName) {
  std::string full = fileName;
  if (full.empty() || full[0] != PathDelim) full = IncludeTrailingPathDelimiter(GetCurrentDir()) + full;
  std::vector<std::string> parts;
  std::size_t i = 0;
  while (i <= full.size()) {
    std::size_t j = full.find(PathDelim, i);
    if (j == std::string::npos) j = full.size();
    std::string part = full.substr(i, j - i);
    if (part == "..") {
      // At the root ".." has nothing to remove and is dropped.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    i = j + 1;
  }
  std::string out;
  for (const auto& p : parts) out += PathDelim + p;
  // A trailing delimiter still names a directory.
  if (out.empty() || (full.back() == PathDelim)) out += PathDelim;
  return out;
}

std::string IncludeTrailingPathDelimiter(const std::string& s) {
  return !s.empty() && s.back() == PathDelim ? s : s + PathDelim;
}

std::string ExcludeTrailingPathDelimiter(const std::string& s) {
  return s.size() > 1 && s.back() == PathDelim ? s.substr(0, s.size() - 1) : s;
}

// stat follows symbolic links, so a dangling link counts as absent; devices and sockets count as
// files.
bool FileExists(const std::string& fileName) {
  struct stat st;
  return ::stat(fileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& dir) {
  struct stat st;
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DeleteFile(const std::string& fileName) { return ::unlink(fileName.c_str()) == 0; }

bool RenameFile(const std::string& oldName, const std::string& newName) {
  // Renaming never replaces an existing file; callers delete it first when they mean to.
  if (::access(newName.c_str(), F_OK) == 0) return false;
  return std::rename(oldName.c_str(), newName.c_str()) == 0;
}

std::string GetCurrentDir() {
  std::vector<char> buf(256);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    // ERANGE means the buffer is too small and is worth another turn; after other errors the
    // result is empty.
    if (errno != ERANGE) return {};
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

bool ForceDirectories(const std::string& dir) {
  if (dir.empty()) return false;
  // The trailing delimiter must go, or ExtractFileDir would return this same directory instead of
  // its parent.
  std::string d = ExcludeTrailingPathDelimiter(ExpandFileName(dir));
  if (DirectoryExists(d)) return true;
  std::string parent = ExtractFileDir(d);
  // Parents are made first. Only the root is its own parent, which ends the recursion.
  if (parent != d && !ForceDirectories(parent)) return false;
  // Someone else may have made the directory since the test above; that counts as success.
  return ::mkdir(d.c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(d));
}

}  // namespace korvan
