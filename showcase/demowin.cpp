#include "showcase/demowin.h"

#include <map>

#include "classlib/backend/dialogs.h"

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

void ApplyBevelSelector(TFrameBase* Target, const TRadioGroup* Group, bool Outer) {
  static constexpr TBevelCut kCuts[] = {bvNone, bvRaised, bvLowered};
  const int i = Group->ItemIndex();
  if (i < 0 || i > 2) return;
  if (Outer)
    Target->SetBevelOut(kCuts[i]);
  else
    Target->SetBevelIn(kCuts[i]);
}

void ApplySwitchSelector(TFrameBase* Target, const TRadioGroup* Group) {
  static constexpr TTastStyle kStyles[] = {tsNone, tsPushPull, tsPush};
  const int i = Group->ItemIndex();
  if (i >= 0 && i <= 2) Target->SetButtonStyle(kStyles[i]);
}

void DemoBeep() { MessageBeep(0xFFFF); }

}  // namespace korvan
