/*
 * Keeps the table that links tool-bar buttons to the functions opening their windows, and holds
 * helpers those windows share. The selector helpers turn a radio group's item index into a
 * property value; the readout helpers format values for labels.
 */
#include "showcase/demowin.h"

#include <map>

#include "classlib/backend/dialogs.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {
namespace {
// Built on first use, because static initialisers of other units register windows before main,
// possibly ahead of any global defined here.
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
  // The pointer leads into the map: it stays valid while other buttons are registered, but not
  // after this entry is erased.
  auto it = Openers().find(ButtonName);
  return it == Openers().end() ? nullptr : &it->second;
}

void ApplyBevelSelector(TFrameBase* Target, const TRadioGroup* Group, bool Outer) {
  // Indexed by the group's item order, so the items and this table must change together.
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

void ShowSelectorReadout(TLabel* Pos, TLabel* Int, TLabel* Float, TControl* Shape, int Position,
                         const std::function<int()>& PosInteger, const std::function<double()>& PosFloat,
                         const std::function<TColor()>& PosColor, int HexDigits) {
  Pos->SetCaption(IntToStr(Position));
  // A position without an item (or a field that does not read) raises in the component.
  auto field = [](const auto& Read, const auto& Show) {
    // Each field is guarded separately: a reader that raises leaves its own control untouched, and
    // the remaining fields are still tried.
    try {
      Show(Read());
    } catch (const Exception&) {
    }
  };
  field(PosInteger, [&](int v) { Int->SetCaption("$" + IntToHex(v, HexDigits)); });
  field(PosFloat, [&](double v) { Float->SetCaption(FloatToStr(v)); });
  if (auto* shape = dynamic_cast<TShape*>(Shape)) field(PosColor, [&](TColor c) { shape->Brush()->SetColor(c); });
}

std::string ValueReadoutText(double Value) { return FloatToStrF(Value, ffFixed, 6, 3); }

void PickColour(TColorDialog* Dialog, TColor Current, const std::function<void(TColor)>& Apply) {
  Dialog->SetColor(Current);
  if (Dialog->Execute()) Apply(Dialog->Color());
}

void DemoBeep() { MessageBeep(0xFFFF); }

}  // namespace korvan
