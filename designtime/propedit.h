// Property editors without an IDE: an editor works on one published property of one or more
// components (the first one's value is shown, a write goes to all), offers its attributes and a
// text value, and Edit opens its dialog and writes the result. A registry maps a property kind,
// a component class and a property name to the editor that serves them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"

namespace korvan {

enum TPropertyAttribute {
  paValueList, paSubProperties, paDialog, paMultiSelect, paAutoUpdate, paSortList, paReadOnly,
  paRevertable
};

class TPropertyAttributes {
 public:
  using Element = TPropertyAttribute;
  constexpr TPropertyAttributes() = default;
  constexpr TPropertyAttributes(std::initializer_list<TPropertyAttribute> a) {
    for (auto e : a) FBits |= 1u << e;
  }
  constexpr bool Contains(TPropertyAttribute e) const { return (FBits & (1u << e)) != 0; }
  constexpr unsigned Bits() const { return FBits; }
  friend constexpr bool operator==(TPropertyAttributes, TPropertyAttributes) = default;

 private:
  unsigned FBits = 0;
};

class TPropertyEditor : public TObject {
 public:
  // Raises EInvalidOperation when the list is empty or a component lacks the property.
  TPropertyEditor(std::vector<TPersistent*> Components, std::string PropName);
  virtual std::string ClassName() const { return "TPropertyEditor"; }

  virtual TPropertyAttributes GetAttributes() const { return {paRevertable}; }
  // The value as the object inspector shows it; SetValue takes such a text.
  virtual std::string GetValue() const;
  virtual void SetValue(const std::string& Value);
  // Opens the editor's dialog; on OK the new value is written to every component.
  virtual void Edit() {}

  int PropCount() const { return static_cast<int>(FComponents.size()); }
  TPersistent* GetComponent(int Index) const;  // ERangeError outside 0..PropCount-1
  const TPropInfo& PropInfo(int Index = 0) const;
  const std::string& PropName() const { return FPropName; }

 protected:
  std::string GetStrValue() const;
  void SetStrValue(const std::string& Value);
  // The sub-object of an object property (a picture, a bitmap) of component Index.
  TObject* GetObjectValue(int Index = 0) const;
  // Repaints the components that are controls, after a sub-object was written in place.
  void Modified();

 private:
  std::vector<TPersistent*> FComponents;
  std::string FPropName;
};

// The class name of a graphics or class-library object ("TBitmap", "TIcon", "TPicture", ...).
std::string ObjectClassName(const TObject* Object);

// Strings are written as they are typed.
class TStringProperty : public TPropertyEditor {
 public:
  using TPropertyEditor::TPropertyEditor;
  std::string ClassName() const override { return "TStringProperty"; }
  TPropertyAttributes GetAttributes() const override { return {paMultiSelect, paRevertable}; }
};

// Object properties (pictures, bitmaps, fonts): the value is the object's class in brackets.
class TClassProperty : public TPropertyEditor {
 public:
  using TPropertyEditor::TPropertyEditor;
  std::string ClassName() const override { return "TClassProperty"; }
  TPropertyAttributes GetAttributes() const override { return {paSubProperties, paReadOnly}; }
  std::string GetValue() const override;
  void SetValue(const std::string&) override {}
};

using TPropertyEditorFactory =
    std::function<std::unique_ptr<TPropertyEditor>(std::vector<TPersistent*> Components, const std::string& PropName)>;

struct TPropertyEditorEntry {
  TPropKind Kind = pkString;
  std::string TypeName;        // the property type as listed ("String", "TGraphic")
  std::string ComponentClass;  // "" for every class
  std::function<bool(const TPersistent*)> AppliesTo;  // empty for every class
  std::string PropertyName;    // "" for every name
  std::string EditorClass;
  TPropertyEditorFactory Factory;
};

// The registry, in registration order; a later entry that fits wins over an earlier one.
void RegisterPropertyEditor(TPropertyEditorEntry Entry);
// C is the component class the editor serves with its heirs (TPersistent for every class).
template <class C, class E>
void RegisterPropertyEditor(TPropKind Kind, const std::string& TypeName, const std::string& PropertyName) {
  TPropertyEditorEntry e;
  e.Kind = Kind;
  e.TypeName = TypeName;
  if constexpr (!std::is_same_v<C, TPersistent>) {
    e.ComponentClass = C::StaticClassName();
    e.AppliesTo = [](const TPersistent* p) { return dynamic_cast<const C*>(p) != nullptr; };
  }
  e.PropertyName = PropertyName;
  e.EditorClass = E::StaticEditorName();
  e.Factory = [](std::vector<TPersistent*> c, const std::string& n) -> std::unique_ptr<TPropertyEditor> {
    return std::make_unique<E>(std::move(c), n);
  };
  RegisterPropertyEditor(std::move(e));
}
const std::vector<TPropertyEditorEntry>& PropertyEditors();
void ClearPropertyEditors();
// The entry serving the property of every one of the components; nullptr when none does.
const TPropertyEditorEntry* FindPropertyEditor(const std::vector<TPersistent*>& Components,
                                               const std::string& PropName);
// A new editor of that entry; nullptr when none serves the property.
std::unique_ptr<TPropertyEditor> GetPropertyEditor(const std::vector<TPersistent*>& Components,
                                                   const std::string& PropName);

}  // namespace korvan
