/*
 * Keeps one program-wide map from upper-cased class name to factory, so registration, removal and
 * lookup all ignore case.
 */
#include "classlib/components/registry.h"

#include <map>

#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {

// Being a local static, the map is built on first use, so static initialisers in other files can
// register classes in any order.
std::map<std::string, TComponentFactory>& Classes() {
  static std::map<std::string, TComponentFactory> classes;
  return classes;
}

}  // namespace

void RegisterClass(const std::string& ClassName, TComponentFactory Factory) {
  Classes()[UpperCase(ClassName)] = std::move(Factory);
}

void UnRegisterClass(const std::string& ClassName) { Classes().erase(UpperCase(ClassName)); }

// The pointer leads into the map and dangles once the class is unregistered.
const TComponentFactory* GetClass(const std::string& ClassName) {
  auto it = Classes().find(UpperCase(ClassName));
  return it == Classes().end() ? nullptr : &it->second;
}

const TComponentFactory& FindClass(const std::string& ClassName) {
  if (const TComponentFactory* f = GetClass(ClassName)) return *f;
  throw EClassNotFound("Class " + ClassName + " not found");
}

}  // namespace korvan
