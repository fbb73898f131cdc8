/*
 * Converts between the property values a form file spells and the C++ values behind getters and
 * setters, and keeps the lists that describe each class's properties. For numbers, texts,
 * enumerations and sets, a setter built by TPublisher hands its TPropValue to a conversion here,
 * which checks type and range and throws EReadError before the component is touched. Getters go
 * the other way, and IsStored compares their result with the default. Event names are resolved at
 * once against the root, while component references are queued in the context's Fixups.
 */
#include "classlib/components/properties.h"

#include <cmath>

#include "classlib/rtl/classes.h"
#include "classlib/rtl/shortstring.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

// ---- TPropValue ------------------------------------------------------------------------------

TPropValue TPropValue::Integer(std::int64_t v) {
  // Each factory fills one payload and leaves the others at their initial values. The defaulted
  // operator== compares every member, so a leftover in an unused one would make equal values
  // differ. Type counts too: Integer(1) and Real(1.0) are unequal.
  TPropValue r;
  r.Type = vtInteger;
  r.Int = v;
  return r;
}

TPropValue TPropValue::Real(double v) {
  TPropValue r;
  r.Type = vtFloat;
  r.Float = v;
  return r;
}

TPropValue TPropValue::String(std::string v) {
  TPropValue r;
  r.Type = vtString;
  r.Str = std::move(v);
  return r;
}

TPropValue TPropValue::Ident(std::string v) {
  TPropValue r;
  r.Type = vtIdent;
  r.Str = std::move(v);
  return r;
}

TPropValue TPropValue::Set(std::vector<std::string> members) {
  TPropValue r;
  r.Type = vtSet;
  r.Items = std::move(members);
  return r;
}

TPropValue TPropValue::List(std::vector<std::string> strings) {
  TPropValue r;
  r.Type = vtList;
  r.Items = std::move(strings);
  return r;
}

TPropValue TPropValue::Binary(std::vector<std::uint8_t> bytes) {
  TPropValue r;
  r.Type = vtBinary;
  r.Bytes = std::move(bytes);
  return r;
}

// ---- TEnumInfo -------------------------------------------------------------------------------

TEnumInfo::TEnumInfo(std::string TypeName, std::string_view CommaNames,
                     std::vector<std::int64_t> Values)
    : FTypeName(std::move(TypeName)), FValues(std::move(Values)) {
  // For "a,b" (size 3) the names start at 0 and 2; the last one ends at the size, so start becomes
  // 4 and the loop stops. Empty pieces, as after a trailing comma, are skipped.
  std::size_t start = 0;
  while (start <= CommaNames.size()) {
    std::size_t end = CommaNames.find(',', start);
    if (end == std::string_view::npos) end = CommaNames.size();
    std::string name(CommaNames.substr(start, end - start));
    name = Trim(name);
    std::size_t q = name.rfind("::");
    if (q != std::string::npos) name = name.substr(q + 2);
    if (!name.empty()) FNames.push_back(name);
    start = end + 1;
  }
  // NameOf and ValueOf use an index found in one vector to read the other, so both must have the
  // same length.
  if (FNames.size() != FValues.size())
    throw EInvalidOperation("enumeration " + FTypeName + ": names and values differ in number");
}

// The result points into FNames and lives as long as this object. Where two enumerators share a
// value, the first declared gives the name.
const std::string* TEnumInfo::NameOf(std::int64_t Value) const {
  for (std::size_t i = 0; i < FValues.size(); ++i)
    if (FValues[i] == Value) return &FNames[i];
  return nullptr;
}

// Value is left untouched when the identifier is unknown.
bool TEnumInfo::ValueOf(std::string_view Ident, std::int64_t& Value) const {
  for (std::size_t i = 0; i < FNames.size(); ++i)
    if (SameText(FNames[i], std::string(Ident))) {
      Value = FValues[i];
      return true;
    }
  return false;
}

// ---- TPropList -------------------------------------------------------------------------------

bool TPropInfo::IsStored(TObject* Instance) const {
  // The predicate can only veto, and it is asked before the getter runs. Object kinds have no Get,
  // so for them it alone decides.
  if (StoredIf && !StoredIf(Instance)) return false;
  if (!Get) return true;
  if (!Default) return true;
  return !(Get(Instance) == *Default);
}

// The pointer goes into FItems, so an Add that grows the list can invalidate it.
const TPropInfo* TPropList::Find(std::string_view Name) const {
  const std::string name(Name);
  for (const TPropInfo& i : FItems)
    if (SameText(i.Name, name)) return &i;
  return nullptr;
}

TPropInfo& TPropList::Add(TPropInfo Info) {
  for (TPropInfo& i : FItems)
    if (SameText(i.Name, Info.Name)) {
      // Nothing is merged: range, default and StoredIf of the earlier entry are lost unless Info
      // carries them. Range and SetStoredIf therefore start from a full copy.
      i = std::move(Info);
      return i;
    }
  FItems.push_back(std::move(Info));
  return FItems.back();
}

// Intersects with the current limits, so it can't widen them: 0..255 with Range(-5, 100) becomes
// 0..100. The integer setter reads the limits from the entry passed as Self, so it needs no
// rebuilding.
TPropRef& TPropRef::Range(std::int64_t Min, std::int64_t Max) {
  TPropInfo copy = *FList.Find(FName);
  copy.MinValue = std::max(Min, copy.MinValue);
  copy.MaxValue = std::min(Max, copy.MaxValue);
  FList.Add(std::move(copy));
  return *this;
}

// Replaces an earlier predicate rather than combining with it.
TPropRef& TPropRef::SetStoredIf(std::function<bool(TObject*)> Predicate) {
  TPropInfo copy = *FList.Find(FName);
  copy.StoredIf = std::move(Predicate);
  FList.Add(std::move(copy));
  return *this;
}

// ---- Value conversions ---------------------------------------------------------------------

namespace props_detail {

namespace {

const char* TypeWord(TPropValue::TType t) {
  switch (t) {
    case TPropValue::vtNone:
      return "nothing";
    case TPropValue::vtInteger:
      return "an integer";
    case TPropValue::vtFloat:
      return "a number";
    case TPropValue::vtString:
      return "a string";
    case TPropValue::vtIdent:
      return "an identifier";
    case TPropValue::vtSet:
      return "a set";
    case TPropValue::vtList:
      return "a list";
    case TPropValue::vtBinary:
      return "binary data";
  }
  return "?";
}

}  // namespace

// Must not return: callers such as FloatValue and BooleanValue have no value to give after calling
// it.
void Mismatch(const char* Expected, const TPropValue& Got) {
  std::string got = TypeWord(Got.Type);
  if (Got.Type == TPropValue::vtIdent) got += " (" + Got.Str + ")";
  throw EReadError(std::string("Invalid property value: ") + Expected + " expected, found " + got);
}

void OutOfRange(std::int64_t Value, std::int64_t Min, std::int64_t Max) {
  throw EReadError(std::to_string(Value) + " is out of range (" + std::to_string(Min) + ".." +
                   std::to_string(Max) + ")");
}

std::int64_t IntegerValue(const TPropValue& v, std::int64_t Min, std::int64_t Max) {
  if (v.Type != TPropValue::vtInteger) Mismatch("an integer", v);
  if (v.Int < Min || v.Int > Max) OutOfRange(v.Int, Min, Max);
  return v.Int;
}

double FloatValue(const TPropValue& v, bool Single) {
  double d;
  if (v.Type == TPropValue::vtInteger)
    d = static_cast<double>(v.Int);
  else if (v.Type == TPropValue::vtFloat)
    d = v.Float;
  else
    Mismatch("a number", v);
  // Infinities and NaN pass, since only a finite number can be too large for Single.
  if (Single && std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
    throw EReadError(FloatToStr(d) + " is out of range for Single");
  return d;
}

bool BooleanValue(const TPropValue& v) {
  if (v.Type == TPropValue::vtIdent) {
    if (SameText(v.Str, "True")) return true;
    if (SameText(v.Str, "False")) return false;
  }
  Mismatch("True or False", v);
}

char CharValue(const TPropValue& v) {
  if (v.Type != TPropValue::vtString) Mismatch("a character", v);
  const std::string& s = v.Str;
  if (s.size() == 1) return s[0];
  // One code point below 256, as #nnn spells a Latin-1 character.
  if (s.size() == 2 && (static_cast<unsigned char>(s[0]) & 0xE0) == 0xC0 &&
      (static_cast<unsigned char>(s[1]) & 0xC0) == 0x80) {
    // Joins the payload bits of a two-byte UTF-8 sequence: C3 BC gives (3 << 6) | 60 = 252. C4 80
    // gives 256, which doesn't fit a char and ends in the error below.
    int cp = ((s[0] & 0x1F) << 6) | (s[1] & 0x3F);
    if (cp < 256) return static_cast<char>(cp);
  }
  throw EReadError("'" + s + "' is not a single character");
}

TPropValue CharText(char c) { return TPropValue::String(std::string(1, c)); }

std::string StringValue(const TPropValue& v, int MaxLength) {
  if (v.Type != TPropValue::vtString) Mismatch("a string", v);
  // A text that is too long is shortened without an error, and the cut is counted in characters,
  // not bytes.
  if (MaxLength > 0) return v.Str.substr(0, Utf8PrefixBytes(v.Str, MaxLength));
  return v.Str;
}

std::int64_t EnumValue(const TPropValue& v, const TEnumInfo& info) {
  std::int64_t value = 0;
  if (v.Type == TPropValue::vtIdent) {
    if (info.ValueOf(v.Str, value)) return value;
    throw EReadError("'" + v.Str + "' is not a value of " + info.TypeName());
  }
  // A number is accepted only if some enumerator has that value.
  if (v.Type == TPropValue::vtInteger && info.NameOf(v.Int)) return v.Int;
  Mismatch(("an identifier of " + info.TypeName()).c_str(), v);
}

TPropValue EnumIdent(std::int64_t value, const TEnumInfo& info) {
  if (const std::string* name = info.NameOf(value)) return TPropValue::Ident(*name);
  return TPropValue::Integer(value);
}

std::uint64_t SetValue(const TPropValue& v, const TEnumInfo& info) {
  if (v.Type != TPropValue::vtSet) Mismatch(("a set of " + info.TypeName()).c_str(), v);
  std::uint64_t bits = 0;
  for (const std::string& m : v.Items) {
    std::int64_t value = 0;
    // The value is the bit number, and shifting a 64-bit word by a negative count or by more than
    // 63 is undefined. Members of value 0 and 2 give 1 | 4 = 5; a repeated member changes nothing.
    if (!info.ValueOf(m, value) || value < 0 || value > 63)
      throw EReadError("'" + m + "' is not a value of " + info.TypeName());
    bits |= std::uint64_t{1} << value;
  }
  return bits;
}

TPropValue SetIdents(std::uint64_t bits, const TEnumInfo& info) {
  std::vector<std::string> members;
  // Members come out in declaration order, whatever order the file had. IsStored relies on this,
  // because it compares the lists element by element.
  for (int i = 0; i < info.Count(); ++i) {
    std::int64_t value = info.Values(i);
    if (value >= 0 && value <= 63 && (bits & (std::uint64_t{1} << value)))
      members.push_back(info.Names(i));
  }
  return TPropValue::Set(std::move(members));
}

void BindEvent(TComponent* Instance, const std::string& PropName, const TPropValue& v,
               TPropContext& Context, const std::function<bool(const std::any*)>& Assign) {
  if (v.Type != TPropValue::vtIdent) Mismatch("a handler name", v);
  if (SameText(v.Str, "nil")) {
    Assign(nullptr);
    Instance->SetEventBinding(PropName, std::string());
    return;
  }
  // Without a root in the context, the component serves as its own root.
  TComponent* root = Context.Root ? Context.Root : Instance;
  const std::any* handler = root->FindHandler(v.Str);
  if (!handler) throw EReadError("handler " + v.Str + " not found in " + root->ClassName());
  if (!Assign(handler)) throw EReadError("handler " + v.Str + " does not fit event " + PropName);
  // The name is recorded only after Assign has accepted the handler, so a failed binding leaves
  // the old name in place.
  Instance->SetEventBinding(PropName, v.Str);
}

TPropValue EventName(TObject* Instance, const std::string& PropName, bool Assigned) {
  const std::string& name = static_cast<TComponent*>(Instance)->EventBinding(PropName);
  // The std::function can't tell its handler's name, so the recorded binding supplies it. An event
  // cleared in code, or one set without a recorded name, reads as nil.
  return TPropValue::Ident(Assigned && !name.empty() ? name : std::string("nil"));
}

void ReferTo(const TPropValue& v, TPropContext& Context, std::function<void(TComponent*)> Apply) {
  if (v.Type != TPropValue::vtIdent) Mismatch("a component name", v);
  if (SameText(v.Str, "nil")) {
    Apply(nullptr);
    return;
  }
  // The target may stand later in the file, so the name isn't checked here. Where is copied along
  // because the context will have moved on when an error is reported.
  Context.Fixups.push_back({v.Str, Context.Where, std::move(Apply)});
}

}  // namespace props_detail

// ---- String lists ----------------------------------------------------------------------------

const TPropList& StringsProps() {
  static const TPropList list = [] {
    TPropList l;
    TPropInfo i;
    i.Name = "Strings";
    i.Kind = pkList;
    i.Default = TPropValue::List({});
    i.Get = [](TObject* o) {
      auto* s = static_cast<TStrings*>(o);
      std::vector<std::string> items;
      for (int k = 0; k < s->Count(); ++k) items.push_back(s->Strings(k));
      return TPropValue::List(std::move(items));
    };
    i.Set = [](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
      if (v.Type != TPropValue::vtList) props_detail::Mismatch("a list of strings", v);
      auto* s = static_cast<TStrings*>(o);
      // The type check comes first, so a mismatch leaves the old strings alone. From here each
      // BeginUpdate needs its EndUpdate, also when Add throws; the strings added up to then
      // remain.
      s->BeginUpdate();
      try {
        s->Clear();
        for (const std::string& item : v.Items) s->Add(item);
      } catch (...) {
        s->EndUpdate();
        throw;
      }
      s->EndUpdate();
    };
    l.Add(std::move(i));
    return l;
  }();
  return list;
}

}  // namespace korvan
