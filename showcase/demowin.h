// The demo windows of the showcase's tool bar: each unit of a demo window registers how its
// tool-bar button opens it; a button whose window is not registered is disabled.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_frames.h"

namespace korvan {

using TDemoOpener = std::function<void()>;

// An empty opener takes the button's window away again.
void RegisterDemoWindow(const std::string& ButtonName, TDemoOpener Open);
// The opener of the button's window, or nullptr.
const TDemoOpener* FindDemoWindow(const std::string& ButtonName);

// Builds the window from its form resource (owned by the application, Variable set to it),
// runs it modally and destroys it. Variable is cleared again, so it never points at a freed
// window.
template <class T>
void RunDemoWindow(T*& Variable) {
  Application->CreateForm<T>(&Variable);
  T* window = Variable;
  try {
    window->ShowModal();
  } catch (...) {
    delete window;
    Variable = nullptr;
    throw;
  }
  delete window;
  Variable = nullptr;
}

// Registers the window class T for the button: a unit's static initialiser calls it.
template <class T>
bool RegisterDemoWindowOf(const std::string& ButtonName, T*& Variable) {
  RegisterDemoWindow(ButtonName, [&Variable] { RunDemoWindow(Variable); });
  return true;
}

// The recurring selectors of the demo windows, written at a click of their group:
// "kein Rahmen", "erhoeht", "vertieft" give BevelOut (Outer) or BevelIn bvNone, bvRaised,
// bvLowered; "kein Schalter", "Rast-Schalter", "Tast-Schalter" give ButtonStyle tsNone,
// tsPushPull, tsPush. A group with no item chosen writes nothing.
void ApplyBevelSelector(TFrameBase* Target, const TRadioGroup* Group, bool Outer);
void ApplySwitchSelector(TFrameBase* Target, const TRadioGroup* Group);
// The value of the group's chosen item, in item order; nothing while no item is chosen.
template <class V, std::size_t N>
std::optional<V> ItemValue(const TRadioGroup* Group, const V (&Values)[N]) {
  const int i = Group->ItemIndex();
  if (i < 0 || i >= static_cast<int>(N)) return std::nullopt;
  return Values[i];
}

// "ohne", "Bevel vertieft", "Bevel erhöht", "kein Bevel": item 0 hides the caption; the others
// set CaptBevel bvLowered, bvRaised, bvNone and then show it.
template <class T>
void ApplyCaptionSelector(T* Target, const TRadioGroup* Group) {
  static constexpr TBevelCut kCuts[] = {bvNone, bvLowered, bvRaised, bvNone};
  const int i = Group->ItemIndex();
  if (i == 0) {
    Target->SetCaptEnable(false);
  } else if (i > 0 && i <= 3) {
    Target->SetCaptBevel(kCuts[i]);
    Target->SetCaptEnable(true);
  }
}

// A selector's readout: the position in decimal, the integer field as "$" and HexDigits
// upper-case hexadecimal digits, the float field in the general format, the colour field as
// the shape's brush. Fields the current item lacks show nothing.
void ShowSelectorReadout(TLabel* Pos, TLabel* Int, TLabel* Float, TControl* Shape, int Position,
                         const std::function<int()>& PosInteger, const std::function<double()>& PosFloat,
                         const std::function<TColor()>& PosColor, int HexDigits);
// A value readout: fixed-point, precision 6, 3 decimals.
std::string ValueReadoutText(double Value);

// A colour button: the dialog starts at Current; a confirmed colour is applied, a cancel
// changes nothing.
void PickColour(TColorDialog* Dialog, TColor Current, const std::function<void(TColor)>& Apply);

// The system beep the demo windows give ($FFFF).
void DemoBeep();

// The component of the name that a window's form file made, as its class; nullptr if the
// file made none of that name and class.
template <class T>
T* FormPart(TComponent* Root, const char* Name) {
  return dynamic_cast<T*>(Root->FindComponent(Name));
}

}  // namespace korvan
