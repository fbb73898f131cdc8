#include "showcase/demowin.h"

#include <map>

namespace korvan {
namespace {
std::map<std::string, TDemoOpener>& Openers() {
  static std::map<std::string, TDemoOpener> m;
  return m;
}
}  // namespace

void RegisterDemoWindow(const std::string& ButtonName, TDemoOpener Open) {
  if (Open)
    Openers()[ButtonName] = std::move(Open);
  else
    Openers().erase(ButtonName);
}

const TDemoOpener* FindDemoWindow(const std::string& ButtonName) {
  auto it = Openers().find(ButtonName);
  return it == Openers().end() ? nullptr : &it->second;
}

}  // namespace korvan
