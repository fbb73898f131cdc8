/*
 * Implements editors that treat one property of several components as a single value, and the
 * registry that picks an editor for a selection. GetPropertyEditor searches the entries, and the
 * factory of the one found builds the editor. The constructor checks every component once, and the
 * later accessors rely on that check. Reads go through the property's getter on the first
 * component, writes through the setter of each component in turn.
 */
#include "designtime/propedit.h"

#include "classlib/controls/controls.h"
#include "classlib/rtl/exceptions.h"

namespace korvan {

// The messages use FPropName because the parameter has already been moved from.
TPropertyEditor::TPropertyEditor(std::vector<TPersistent*> Components, std::string PropName)
    : FComponents(std::move(Components)), FPropName(std::move(PropName)) {
  if (FComponents.empty()) throw EInvalidOperation("No component selected for property " + FPropName);
  for (TPersistent* c : FComponents)
    if (!c || !c->Props().Find(FPropName))
      throw EInvalidOperation("Property " + FPropName + " does not exist" +
                              (c ? " in " + c->ClassName() : std::string()));
}

TPersistent* TPropertyEditor::GetComponent(int Index) const {
  return FComponents[CheckIndex(Index, 0, PropCount() - 1, "Component")];
}

// The dereference needs no test: the constructor refused any component without this property.
const TPropInfo& TPropertyEditor::PropInfo(int Index) const {
  return *GetComponent(Index)->Props().Find(FPropName);
}

// A property without a getter is taken as an object property and shown by class, such as
// "(TBitmap)", or "(nil)" when there is no object.
std::string TPropertyEditor::GetValue() const {
  const TPropInfo& p = PropInfo();
  if (!p.Get) return "(" + ObjectClassName(GetObjectValue()) + ")";
  const TPropValue v = p.Get(GetComponent(0));
  switch (v.Type) {
    case TPropValue::vtInteger: return std::to_string(v.Int);
    case TPropValue::vtFloat: return std::to_string(v.Float);
    default: return v.Str;
  }
}

void TPropertyEditor::SetValue(const std::string& Value) { SetStrValue(Value); }

std::string TPropertyEditor::GetStrValue() const {
  const TPropInfo& p = PropInfo();
  return p.Get ? p.Get(GetComponent(0)).Str : std::string();
}

// The information is fetched anew for each component, since their classes may differ. Writing goes
// in order and is not undone: if the third component is read-only, the first two already hold the
// new value.
void TPropertyEditor::SetStrValue(const std::string& Value) {
  for (int i = 0; i < PropCount(); ++i) {
    const TPropInfo& p = PropInfo(i);
    if (!p.Set) throw EInvalidOperation("Property " + FPropName + " is read-only");
    TPropContext ctx;
    // Stays null for a component that is a TPersistent but not a TComponent.
    ctx.Instance = dynamic_cast<TComponent*>(GetComponent(i));
    p.Set(GetComponent(i), TPropValue::String(Value), p, ctx);
  }
}

TObject* TPropertyEditor::GetObjectValue(int Index) const {
  const TPropInfo& p = PropInfo(Index);
  return p.GetObject ? p.GetObject(GetComponent(Index)) : nullptr;
}

void TPropertyEditor::Modified() {
  for (TPersistent* c : FComponents)
    if (auto* control = dynamic_cast<TControl*>(c)) control->Invalidate();
}

// The order of the tests matters: TBitmap and TIcon are also TGraphic, so they must be asked first
// or both would be reported as "TGraphic".
std::string ObjectClassName(const TObject* Object) {
  if (!Object) return "nil";
  if (auto* p = dynamic_cast<const TPersistent*>(Object)) return p->ClassName();
  if (dynamic_cast<const TBitmap*>(Object)) return "TBitmap";
  if (dynamic_cast<const TIcon*>(Object)) return "TIcon";
  if (dynamic_cast<const TGraphic*>(Object)) return "TGraphic";
  if (dynamic_cast<const TPicture*>(Object)) return "TPicture";
  if (dynamic_cast<const TFont*>(Object)) return "TFont";
  if (dynamic_cast<const TPen*>(Object)) return "TPen";
  if (dynamic_cast<const TBrush*>(Object)) return "TBrush";
  if (dynamic_cast<const TStrings*>(Object)) return "TStrings";
  return "TObject";
}

std::string TClassProperty::GetValue() const {
  TObject* o = GetObjectValue();
  return "(" + ObjectClassName(o) + ")";
}

namespace {

std::vector<TPropertyEditorEntry>& Entries() {
  static std::vector<TPropertyEditorEntry> entries;
  return entries;
}

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The kind must match exactly, while an empty name or an empty AppliesTo accepts everything. A
// null component is served by no entry.
bool Serves(const TPropertyEditorEntry& e, TPersistent* c, const std::string& PropName) {
  const TPropInfo* p = c ? c->Props().Find(PropName) : nullptr;
  if (!p || p->Kind != e.Kind) return false;
  if (!e.PropertyName.empty() && !SameText(e.PropertyName, p->Name)) return false;
  return !e.AppliesTo || e.AppliesTo(c);
}

}  // namespace

void RegisterPropertyEditor(TPropertyEditorEntry Entry) { Entries().push_back(std::move(Entry)); }

const std::vector<TPropertyEditorEntry>& PropertyEditors() { return Entries(); }

void ClearPropertyEditors() { Entries().clear(); }

const TPropertyEditorEntry* FindPropertyEditor(const std::vector<TPersistent*>& Components,
                                               const std::string& PropName) {
  // Without this, an empty selection would pass the test below and get the last entry registered.
  if (Components.empty()) return nullptr;
  const auto& entries = Entries();
  // Walks backwards so that later registrations win. One entry must fit the whole selection: a
  // control together with a non-control cannot get the Hint editor registered for TControl.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    bool all = true;
    for (TPersistent* c : Components) all = all && Serves(*it, c, PropName);
    // Points into the registry, so it holds only until entries are added or cleared.
    if (all) return &*it;
  }
  return nullptr;
}

std::unique_ptr<TPropertyEditor> GetPropertyEditor(const std::vector<TPersistent*>& Components,
                                                   const std::string& PropName) {
  const TPropertyEditorEntry* e = FindPropertyEditor(Components, PropName);
  return e ? e->Factory(Components, PropName) : nullptr;
}

}  // namespace korvan
