// The demo windows of the showcase's tool bar: each unit of a demo window registers how its
// tool-bar button opens it; a button whose window is not registered is disabled.
#pragma once

#include <functional>
#include <string>

#include "classlib/controls/forms.h"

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

// The component of the name that a window's form file made, as its class; nullptr if the
// file made none of that name and class.
template <class T>
T* FormPart(TComponent* Root, const char* Name) {
  return dynamic_cast<T*>(Root->FindComponent(Name));
}

}  // namespace korvan
