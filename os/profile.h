// The profile service: INI files read and written by name on every call, as the components
// expect from the system's profile functions. No state is kept between calls.
//
// File format: "[section]" headers and "key=value" lines; section and key names match without
// regard to ASCII letter case; a value is trimmed and one pair of matching surrounding quotes
// is removed; lines starting with ';' and other lines are kept as they are. Lines end in CR LF
// when written; LF alone is read too.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvan {

// The parsed form of a profile text, for the service and for checking readers.
struct TProfileLine {
  enum TKind { lkOther, lkSection, lkKey };
  TKind Kind = lkOther;
  std::string Text;  // the line without its line end
  std::string Name;  // section or key name, trimmed
  std::string Value; // key value, trimmed and unquoted
};
std::vector<TProfileLine> ParseProfile(const std::string& Text);

// Where a file name resolves: a name holding a '/' is a path (relative to the current folder
// unless it starts with '/'); a bare name lies in the profile folder.
std::string ResolveProfilePath(const std::string& FileName);

// The value of Key in Section; nothing when the file, the section or the key is missing.
std::optional<std::string> ProfileReadString(const std::string& FileName, const std::string& Section,
                                             const std::string& Key);
// The key names of Section, or the section names for an empty Section, in file order.
std::vector<std::string> ProfileKeyNames(const std::string& FileName, const std::string& Section);
std::vector<std::string> ProfileSectionNames(const std::string& FileName);

// Writes Key=Value into Section (an existing line is replaced, a new key follows the section's
// last line, a new section goes to the end, a missing file is created). No Value removes the
// key, no Key removes the section with all its lines. The file is written beside itself and
// renamed over the old one, so readers see the old or the new file and a failed write keeps
// the old one. Returns 0 or an errno value.
int ProfileWriteString(const std::string& FileName, const std::string& Section,
                       const std::optional<std::string>& Key, const std::optional<std::string>& Value);

// The profile folder that stands in for the system's own folder: $XDG_CONFIG_HOME/korvan/,
// else ~/.config/korvan/; ends in '/'.
std::string ProfileFolder();
// The folder of the running program, ending in '/'.
std::string ProgramFolder();
// Tests replace the two folders; an empty text restores the real one.
void SetProfileFolderOverride(const std::string& Folder);
void SetProgramFolderOverride(const std::string& Folder);

}  // namespace korvan
