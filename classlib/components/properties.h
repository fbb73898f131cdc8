// Published-property metadata: each class lists its properties once, in declaration order and
// after its base's, with name, kind, getter, setter and default. The form reader and writer,
// and the design-time editors, work only through these lists.
//
//   class TRahmen : public TCustomControl {
//     KORVAN_CLASS(TRahmen, TCustomControl)
//    public: ...
//   };
//   KORVAN_PUBLISHED(TRahmen) {                       // in the .cpp
//     p.Enum("BevelIn", &TRahmen::BevelIn, &TRahmen::SetBevelIn, bvNone);
//     p.Int("BevWidth", &TRahmen::BevWidth, &TRahmen::SetBevWidth, 2);
//     p.Event("onClick", &TRahmen::onClick);
//   }
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "classlib/components/component.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/classes.h"

namespace korvan {

// A value as a form file spells it.
struct TPropValue {
  enum TType { vtNone, vtInteger, vtFloat, vtString, vtIdent, vtSet, vtList, vtBinary };
  TType Type = vtNone;
  std::int64_t Int = 0;
  double Float = 0;
  std::string Str;                 // string text or identifier
  std::vector<std::string> Items;  // set members or list strings
  std::vector<std::uint8_t> Bytes;

  static TPropValue Integer(std::int64_t v);
  static TPropValue Real(double v);
  static TPropValue String(std::string v);
  static TPropValue Ident(std::string v);
  static TPropValue Set(std::vector<std::string> members);
  static TPropValue List(std::vector<std::string> strings);
  static TPropValue Binary(std::vector<std::uint8_t> bytes);
  friend bool operator==(const TPropValue&, const TPropValue&) = default;
};

// Identifiers of an enumeration and their values, for enum and set properties.
class TEnumInfo {
 public:
  // Names come as the comma-separated text of the enumerators; a "Type::" qualifier is dropped.
  TEnumInfo(std::string TypeName, std::string_view CommaNames, std::vector<std::int64_t> Values);
  const std::string& TypeName() const { return FTypeName; }
  int Count() const { return static_cast<int>(FNames.size()); }
  const std::string& Names(int i) const { return FNames[i]; }
  std::int64_t Values(int i) const { return FValues[i]; }
  // nullptr when no enumerator has the value.
  const std::string* NameOf(std::int64_t Value) const;
  // Case-insensitive; false when unknown.
  bool ValueOf(std::string_view Ident, std::int64_t& Value) const;

 private:
  std::string FTypeName;
  std::vector<std::string> FNames;
  std::vector<std::int64_t> FValues;
};

template <class E>
std::vector<std::int64_t> EnumValues(std::initializer_list<E> values) {
  std::vector<std::int64_t> r;
  for (E e : values) r.push_back(static_cast<std::int64_t>(e));
  return r;
}

// Declares the identifiers of an enumeration, after it, at namespace scope:
//   KORVAN_ENUM_INFO(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
#define KORVAN_ENUM_INFO(Enum, ...)                                                   \
  inline const ::korvan::TEnumInfo& EnumTypeInfo(Enum) {                              \
    using enum Enum;                                                                  \
    static const ::korvan::TEnumInfo info(#Enum, #__VA_ARGS__,                        \
                                          ::korvan::EnumValues<Enum>({__VA_ARGS__})); \
    return info;                                                                      \
  }

template <class E>
concept EnumWithInfo = std::is_enum_v<E> && requires(E e) {
  { EnumTypeInfo(e) } -> std::convertible_to<const TEnumInfo&>;
};

// How a set type maps to bits (bit n = enumerator of value n). Types with an Element type,
// Bits() and a static FromBits() work as they are; others specialise this.
template <class S>
struct TSetTraits {
  using Element = typename S::Element;
  static std::uint64_t ToBits(const S& s) { return static_cast<std::uint64_t>(s.Bits()); }
  static S FromBits(std::uint64_t b) { return S::FromBits(b); }
};

template <>
struct TSetTraits<TFontStyles> {
  using Element = TFontStyle;
  static std::uint64_t ToBits(const TFontStyles& s) { return s.Bits(); }
  static TFontStyles FromBits(std::uint64_t b) {
    TFontStyles s;
    for (int i = 0; i < 32; ++i)
      if (b & (std::uint64_t{1} << i)) s.Include(static_cast<TFontStyle>(i));
    return s;
  }
};

// The graphics enumerations that components publish.
KORVAN_ENUM_INFO(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
KORVAN_ENUM_INFO(TFontPitch, fpDefault, fpVariable, fpFixed)
KORVAN_ENUM_INFO(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
KORVAN_ENUM_INFO(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot,
                 pmMaskPenNot, pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask,
                 pmXor, pmNotXor)
KORVAN_ENUM_INFO(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal,
                 bsCross, bsDiagCross)

enum TPropKind {
  pkInteger,
  pkFloat,
  pkBoolean,
  pkChar,
  pkEnum,
  pkSet,
  pkColor,
  pkString,
  pkList,     // the Strings of a string list
  pkBinary,   // the Data of a picture or bitmap
  pkStrings,  // objects, reached by "Prop.Sub"
  pkFont,
  pkPicture,
  pkBitmap,
  pkPen,
  pkBrush,
  pkPersistent,
  pkComponent,  // reference by name, resolved after the whole form is read
  pkEvent,      // bound by handler name
};

// A component reference waiting for the whole form: Apply gets the component named RefName.
struct TFixup {
  std::string RefName;
  std::string Where;  // "file(line): property P: " for errors
  std::function<void(TComponent* Target)> Apply;
};

// What a setter may need besides the value: the form's root (event handlers) and the place
// to leave component references.
struct TPropContext {
  TComponent* Root = nullptr;
  TComponent* Instance = nullptr;  // the component whose property (or sub-property) is set
  std::string Where;
  std::vector<TFixup> Fixups;
};

struct TPropInfo;
class TPropList;

struct TPropInfo {
  std::string Name;
  TPropKind Kind = pkInteger;
  const TEnumInfo* EnumType = nullptr;  // enum and set kinds
  std::int64_t MinValue = std::numeric_limits<std::int64_t>::min();
  std::int64_t MaxValue = std::numeric_limits<std::int64_t>::max();
  int MaxLength = 0;                  // short strings, in characters; 0 = unlimited
  bool IsSingle = false;              // floats kept in single precision
  std::optional<TPropValue> Default;  // none: always stored
  // Leaf kinds.
  std::function<TPropValue(TObject* Instance)> Get;
  std::function<void(TObject* Instance, const TPropValue& Value, const TPropInfo& Self,
                     TPropContext& Context)>
      Set;
  // Object kinds: the sub-object and its own properties.
  std::function<TObject*(TObject* Instance)> GetObject;
  std::function<const TPropList&(TObject* SubObject)> ObjectProps;
  // A condition beyond the default (a font stored only when not taken from the parent).
  std::function<bool(TObject* Instance)> StoredIf;

  bool IsObject() const { return static_cast<bool>(GetObject); }
  // Whether the writer emits a leaf property: it has no default or differs from it (and
  // StoredIf, if given, agrees).
  bool IsStored(TObject* Instance) const;
};

class TPropList {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TPropInfo& operator[](int i) const { return FItems[i]; }
  const std::vector<TPropInfo>& Items() const { return FItems; }
  // Case-insensitive; nullptr when absent.
  const TPropInfo* Find(std::string_view Name) const;
  // A property of a name already listed (a heir re-declaring it) replaces it in place.
  TPropInfo& Add(TPropInfo Info);

 private:
  std::vector<TPropInfo> FItems;
};

// Properties of the class library's own sub-objects.
const TPropList& StringsProps();  // Strings
const TPropList& FontProps();     // Charset, Color, Height, Name, Pitch, Style
const TPropList& PictureProps();  // Data
const TPropList& BitmapProps();   // Data
const TPropList& PenProps();      // Color, Mode, Style, Width
const TPropList& BrushProps();    // Color, Style

namespace props_detail {

template <class T, class G>
decltype(auto) Read(const G& g, TObject* o) {
  return std::invoke(g, *static_cast<T*>(o));
}

template <class T, class S, class V>
void Write(const S& s, TObject* o, V&& v) {
  T& obj = *static_cast<T*>(o);
  if constexpr (std::is_member_object_pointer_v<S>)
    std::invoke(s, obj) = std::forward<V>(v);
  else
    std::invoke(s, obj, std::forward<V>(v));
}

template <class T, class G>
using ValueOf = std::remove_cvref_t<std::invoke_result_t<const G&, T&>>;

[[noreturn]] void Mismatch(const char* Expected, const TPropValue& Got);
[[noreturn]] void OutOfRange(std::int64_t Value, std::int64_t Min, std::int64_t Max);
std::int64_t IntegerValue(const TPropValue& v, std::int64_t Min, std::int64_t Max);
double FloatValue(const TPropValue& v, bool Single);
bool BooleanValue(const TPropValue& v);
char CharValue(const TPropValue& v);
std::string StringValue(const TPropValue& v, int MaxLength);
std::int64_t EnumValue(const TPropValue& v, const TEnumInfo& info);
TPropValue EnumIdent(std::int64_t value, const TEnumInfo& info);
std::uint64_t SetValue(const TPropValue& v, const TEnumInfo& info);
TPropValue SetIdents(std::uint64_t bits, const TEnumInfo& info);
TPropValue ColorIdent(std::int64_t color);
std::int64_t ColorValue(const TPropValue& v);
TPropValue CharText(char c);
// Assign gets the handler (nullptr to clear the event) and answers whether its type fits.
void BindEvent(TComponent* Instance, const std::string& PropName, const TPropValue& v,
               TPropContext& Context, const std::function<bool(const std::any*)>& Assign);
TPropValue EventName(TObject* Instance, const std::string& PropName, bool Assigned);
void ReferTo(const TPropValue& v, TPropContext& Context, std::function<void(TComponent*)> Apply);

template <class C>
concept Persistent = std::derived_from<C, TPersistent>;

}  // namespace props_detail

// A handle on the entry just added, for settings that few properties need.
class TPropRef {
 public:
  TPropRef(TPropList& List, std::string Name) : FList(List), FName(std::move(Name)) {}
  // Narrows the accepted range of an integer property beyond that of its C++ type.
  TPropRef& Range(std::int64_t Min, std::int64_t Max);
  // Stores the property only while the instance's predicate answers true.
  template <class C>
  TPropRef& StoredIf(bool (C::*Predicate)() const) {
    return SetStoredIf([Predicate](TObject* o) { return (static_cast<C*>(o)->*Predicate)(); });
  }
  TPropRef& SetStoredIf(std::function<bool(TObject*)> Predicate);

 private:
  TPropList& FList;
  std::string FName;
};

// The block in which a class declares its published properties; T is the class.
template <class T>
class TPublisher {
 public:
  explicit TPublisher(TPropList& List) : FList(List) {}

  // Integers of any width; the C++ type's limits are the accepted range.
  template <class G, class S>
  TPropRef Int(const std::string& Name, G Get, S Set, std::optional<std::int64_t> Default = {}) {
    using V = props_detail::ValueOf<T, G>;
    static_assert(std::is_integral_v<V>, "Int needs an integer getter");
    TPropInfo i = Leaf(Name, pkInteger);
    i.MinValue = static_cast<std::int64_t>(std::numeric_limits<V>::min());
    i.MaxValue = std::numeric_limits<V>::max() > std::numeric_limits<std::int64_t>::max()
                     ? std::numeric_limits<std::int64_t>::max()
                     : static_cast<std::int64_t>(std::numeric_limits<V>::max());
    if (Default) i.Default = TPropValue::Integer(*Default);
    i.Get = [Get](TObject* o) {
      return TPropValue::Integer(static_cast<std::int64_t>(props_detail::Read<T>(Get, o)));
    };
    i.Set = [Set](TObject* o, const TPropValue& v, const TPropInfo& self, TPropContext&) {
      props_detail::Write<T>(
          Set, o, static_cast<V>(props_detail::IntegerValue(v, self.MinValue, self.MaxValue)));
    };
    return Add(std::move(i));
  }

  // Double or Single.
  template <class G, class S>
  TPropRef Float(const std::string& Name, G Get, S Set, std::optional<double> Default = {}) {
    using V = props_detail::ValueOf<T, G>;
    static_assert(std::is_floating_point_v<V>, "Float needs a floating-point getter");
    TPropInfo i = Leaf(Name, pkFloat);
    i.IsSingle = std::is_same_v<V, float>;
    if (Default) i.Default = TPropValue::Real(static_cast<V>(*Default));
    i.Get = [Get](TObject* o) {
      return TPropValue::Real(static_cast<double>(props_detail::Read<T>(Get, o)));
    };
    i.Set = [Set](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
      props_detail::Write<T>(Set, o,
                             static_cast<V>(props_detail::FloatValue(v, std::is_same_v<V, float>)));
    };
    return Add(std::move(i));
  }

  template <class G, class S>
  TPropRef Bool(const std::string& Name, G Get, S Set, std::optional<bool> Default = {}) {
    TPropInfo i = Leaf(Name, pkBoolean);
    if (Default) i.Default = TPropValue::Ident(*Default ? "True" : "False");
    i.Get = [Get](TObject* o) {
      return TPropValue::Ident(props_detail::Read<T>(Get, o) ? "True" : "False");
    };
    i.Set = [Set](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
      props_detail::Write<T>(Set, o, props_detail::BooleanValue(v));
    };
    return Add(std::move(i));
  }

  template <class G, class S>
  TPropRef Char(const std::string& Name, G Get, S Set, std::optional<char> Default = {}) {
    TPropInfo i = Leaf(Name, pkChar);
    if (Default) i.Default = props_detail::CharText(*Default);
    i.Get = [Get](TObject* o) {
      return props_detail::CharText(static_cast<char>(props_detail::Read<T>(Get, o)));
    };
    i.Set = [Set](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
      props_detail::Write<T>(Set, o, props_detail::CharValue(v));
    };
    return Add(std::move(i));
  }

  // Enumerations declared with KORVAN_ENUM_INFO, stored by identifier.
  template <class G, class S, class E = props_detail::ValueOf<T, G>>
  requires EnumWithInfo<E> TPropRef Enum(const std::string& Name, G Get, S Set,
                                         std::optional<std::type_identity_t<E>> Default = {}) {
    const TEnumInfo& info = EnumTypeInfo(E{});
    TPropInfo i = Leaf(Name, pkEnum);
    i.EnumType = &info;
    if (Default) i.Default = props_detail::EnumIdent(static_cast<std::int64_t>(*Default), info);
    i.Get = [Get, &info](TObject* o) {
      return props_detail::EnumIdent(static_cast<std::int64_t>(props_detail::Read<T>(Get, o)),
                                     info);
    };
    i.Set = [Set, &info](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
      props_detail::Write<T>(Set, o, static_cast<E>(props_detail::EnumValue(v, info)));
    };
    return Add(std::move(i));
  }

  // Sets of such an enumeration, stored as [a, b].
  template <class G, class S, class V = props_detail::ValueOf<T, G>>
  TPropRef Set(const std::string& Name, G Get, S Set,
               std::optional<std::type_identity_t<V>> Default = {}) {
    using Tr = TSetTraits<V>;
    const TEnumInfo& info = EnumTypeInfo(typename Tr::Element{});
    TPropInfo i = Leaf(Name, pkSet);
    i.EnumType = &info;
    if (Default) i.Default = props_detail::SetIdents(Tr::ToBits(*Default), info);
    i.Get = [Get, &info](TObject* o) {
      return props_detail::SetIdents(Tr::ToBits(props_detail::Read<T>(Get, o)), info);
    };
    i.Set = [Set, &info](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
      props_detail::Write<T>(Set, o, Tr::FromBits(props_detail::SetValue(v, info)));
    };
    return Add(std::move(i));
  }

  // TColor, stored by clXxx name where it has one, else as a number.
  template <class G, class S, class V = props_detail::ValueOf<T, G>>
  TPropRef Color(const std::string& Name, G Get, S Set,
                 std::optional<std::type_identity_t<V>> Default = {}) {
    TPropInfo i = Leaf(Name, pkColor);
    if (Default) i.Default = props_detail::ColorIdent(static_cast<std::int64_t>(*Default));
    i.Get = [Get](TObject* o) {
      return props_detail::ColorIdent(static_cast<std::int64_t>(props_detail::Read<T>(Get, o)));
    };
    i.Set = [Set](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
      props_detail::Write<T>(Set, o, static_cast<V>(props_detail::ColorValue(v)));
    };
    return Add(std::move(i));
  }

  // Strings; the value type may be any type convertible to and from std::string. A short
  // string type (TShortString<N>) brings its own length limit.
  template <class G, class S>
  TPropRef String(const std::string& Name, G Get, S Set,
                  std::optional<std::string> Default = std::string()) {
    return StringProp(Name, Get, Set, 0, std::move(Default));
  }
  // Short strings: a longer text is cut at MaxLength characters, as assignment cuts it.
  template <class G, class S>
  TPropRef ShortString(const std::string& Name, G Get, S Set, int MaxLength,
                       std::optional<std::string> Default = std::string()) {
    return StringProp(Name, Get, Set, MaxLength, std::move(Default));
  }

  // Sub-objects, reached as "Name.Sub"; the getter returns the object's pointer.
  template <class G>
  TPropRef Strings(const std::string& Name, G Get) {
    return Object(Name, pkStrings, Get,
                  [](TObject*) -> const TPropList& { return StringsProps(); });
  }
  template <class G>
  TPropRef Font(const std::string& Name, G Get) {
    return Object(Name, pkFont, Get, [](TObject*) -> const TPropList& { return FontProps(); });
  }
  template <class G>
  TPropRef Picture(const std::string& Name, G Get) {
    return Object(Name, pkPicture, Get,
                  [](TObject*) -> const TPropList& { return PictureProps(); });
  }
  template <class G>
  TPropRef Bitmap(const std::string& Name, G Get) {
    return Object(Name, pkBitmap, Get, [](TObject*) -> const TPropList& { return BitmapProps(); });
  }
  template <class G>
  TPropRef Pen(const std::string& Name, G Get) {
    return Object(Name, pkPen, Get, [](TObject*) -> const TPropList& { return PenProps(); });
  }
  template <class G>
  TPropRef Brush(const std::string& Name, G Get) {
    return Object(Name, pkBrush, Get, [](TObject*) -> const TPropList& { return BrushProps(); });
  }
  // A persistent sub-object with published properties of its own (a recorder's channel).
  template <class G>
  TPropRef Object(const std::string& Name, G Get) {
    return Object(Name, pkPersistent, Get, [](TObject* sub) -> const TPropList& {
      return static_cast<TPersistent*>(sub)->Props();
    });
  }

  // A reference to another component of the form, by name; nil is the default.
  template <class G, class S, class V = props_detail::ValueOf<T, G>>
  TPropRef Component(const std::string& Name, G Get, S Set) {
    using C = std::remove_pointer_t<V>;
    static_assert(std::is_pointer_v<V> && std::derived_from<C, TComponent>,
                  "Component needs a getter returning a component pointer");
    TPropInfo i = Leaf(Name, pkComponent);
    i.Default = TPropValue::Ident("nil");
    i.Get = [Get](TObject* o) {
      TComponent* c = props_detail::Read<T>(Get, o);
      return TPropValue::Ident(c && !c->Name().empty() ? c->Name() : std::string("nil"));
    };
    std::string name = Name;
    i.Set = [Set, name](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext& ctx) {
      props_detail::ReferTo(v, ctx, [Set, o, name](TComponent* target) {
        C* typed = target ? dynamic_cast<C*>(target) : nullptr;
        if (target && !typed)
          throw EReadError("'" + target->Name() + "' is a " + target->ClassName() + ", not a " +
                           C::StaticClassName());
        props_detail::Write<T>(Set, o, typed);
      });
    };
    return Add(std::move(i));
  }

  // An event: a std::function member bound to the root's handler of that name.
  template <class F>
  TPropRef Event(const std::string& Name, F T::*Member) {
    static_assert(std::derived_from<T, TComponent>, "events belong to components");
    TPropInfo i = Leaf(Name, pkEvent);
    i.Default = TPropValue::Ident("nil");
    std::string name = Name;
    i.Get = [Member, name](TObject* o) {
      return props_detail::EventName(o, name, static_cast<bool>(static_cast<T*>(o)->*Member));
    };
    i.Set = [Member, name](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext& ctx) {
      T* obj = static_cast<T*>(o);
      props_detail::BindEvent(obj, name, v, ctx, [obj, Member](const std::any* h) {
        if (!h) {
          obj->*Member = nullptr;
          return true;
        }
        const F* f = std::any_cast<F>(h);
        if (!f) return false;
        obj->*Member = *f;
        return true;
      });
    };
    return Add(std::move(i));
  }
  // Events of a base class, named through the heir.
  template <class F, class B>
  requires(!std::is_same_v<B, T> && std::derived_from<T, B>) TPropRef
      Event(const std::string& Name, F B::*Member) {
    return Event(Name, static_cast<F T::*>(Member));
  }

 private:
  static TPropInfo Leaf(const std::string& Name, TPropKind Kind) {
    TPropInfo i;
    i.Name = Name;
    i.Kind = Kind;
    return i;
  }
  TPropRef Add(TPropInfo i) {
    std::string name = i.Name;
    FList.Add(std::move(i));
    return TPropRef(FList, name);
  }
  template <class G, class S>
  TPropRef StringProp(const std::string& Name, G Get, S Set, int MaxLength,
                      std::optional<std::string> Default) {
    using V = props_detail::ValueOf<T, G>;
    if constexpr (requires { V::MaxLength; })
      if (MaxLength == 0) MaxLength = static_cast<int>(V::MaxLength);
    TPropInfo i = Leaf(Name, pkString);
    i.MaxLength = MaxLength;
    if (Default) i.Default = TPropValue::String(*Default);
    i.Get = [Get](TObject* o) {
      return TPropValue::String(std::string(props_detail::Read<T>(Get, o)));
    };
    i.Set = [Set, MaxLength](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
      props_detail::Write<T>(Set, o, V(props_detail::StringValue(v, MaxLength)));
    };
    return Add(std::move(i));
  }
  template <class G, class L>
  TPropRef Object(const std::string& Name, TPropKind Kind, G Get, L Props) {
    TPropInfo i = Leaf(Name, Kind);
    i.GetObject = [Get](TObject* o) -> TObject* { return props_detail::Read<T>(Get, o); };
    i.ObjectProps = Props;
    return Add(std::move(i));
  }

  TPropList& FList;
};

// A font that the control takes from its parent is not the control's own: without a condition
// of its class, Font is stored only while a published ParentFont reads False.
void StoreFontUnlessParentFont(TPropList& List);

template <class T>
TPropList BuildPropList() {
  TPropList list = T::inherited::StaticProps();
  TPublisher<T> p(list);
  T::Publish(p);
  StoreFontUnlessParentFont(list);
  return list;
}

// Put first in the body of every class with published properties (or a class name of its own).
#define KORVAN_CLASS(Class, Base)                                             \
 public:                                                                      \
  using inherited = Base;                                                     \
  static const char* StaticClassName() { return #Class; }                     \
  std::string ClassName() const override { return #Class; }                   \
  static const ::korvan::TPropList& StaticProps();                            \
  const ::korvan::TPropList& Props() const override { return StaticProps(); } \
  static void Publish(::korvan::TPublisher<Class>& p);                        \
                                                                              \
 private:

// Opens the block, in the class's source file, that lists its published properties.
#define KORVAN_PUBLISHED(Class)                                               \
  const ::korvan::TPropList& Class::StaticProps() {                           \
    static const ::korvan::TPropList list = ::korvan::BuildPropList<Class>(); \
    return list;                                                              \
  }                                                                           \
  void Class::Publish([[maybe_unused]] ::korvan::TPublisher<Class>& p)

}  // namespace korvan
