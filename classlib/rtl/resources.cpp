// The named-resource registry. Programs register their embedded resources from static
// initialisers in any translation unit, so the table is a function-local static.
#include "classlib/rtl/resources.h"

#include <map>
#include <mutex>

#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {

struct TResourceTable {
  std::mutex Lock;
  std::map<std::string, std::pair<std::string, TResourceData>> Entries;  // key: upper-case name
};

TResourceTable& Table() {
  static TResourceTable table;
  return table;
}

}  // namespace

void RegisterResource(const std::string& name, const unsigned char* data, std::size_t size) {
  TResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.Lock);
  t.Entries[AnsiUpperCase(name)] = {name, TResourceData{data, size}};
}

const TResourceData* FindResource(const std::string& name) {
  TResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.Lock);
  auto it = t.Entries.find(AnsiUpperCase(name));
  // Map nodes are stable and never erased, so the pointer stays valid.
  return it == t.Entries.end() ? nullptr : &it->second.second;
}

std::vector<std::string> ResourceNames() {
  TResourceTable& t = Table();
  std::lock_guard<std::mutex> lock(t.Lock);
  std::vector<std::string> names;
  for (const auto& [key, entry] : t.Entries) names.push_back(entry.first);
  return names;
}

}  // namespace korvan
