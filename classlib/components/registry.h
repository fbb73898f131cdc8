// The class registry: form files name classes, and the reader creates each component from the
// factory registered under its class name (any case).
#pragma once

#include <functional>
#include <string>

#include "classlib/components/component.h"

namespace korvan {

using TComponentFactory = std::function<TComponent*(TComponent* Owner)>;

// A later registration of the same name (any case) replaces the earlier one.
void RegisterClass(const std::string& ClassName, TComponentFactory Factory);

template <class T>
void RegisterClass(const std::string& ClassName = T::StaticClassName()) {
  RegisterClass(ClassName, [](TComponent* Owner) -> TComponent* { return new T(Owner); });
}

template <class... T>
void RegisterClasses() {
  (RegisterClass<T>(), ...);
}

void UnRegisterClass(const std::string& ClassName);

// nullptr when no class of that name is registered.
const TComponentFactory* GetClass(const std::string& ClassName);
// Raises EClassNotFound "Class TFoo not found".
const TComponentFactory& FindClass(const std::string& ClassName);

}  // namespace korvan
