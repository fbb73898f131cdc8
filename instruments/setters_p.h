// Writers of the instruments' plain properties: store a new value, then bring the look up to
// date. Included by the instruments' sources only.
#pragma once

// Defines Class::SetProp(Type v): a value that Guard (an expression in v) does not refuse and
// that differs from FProp is stored there, and then Then() runs.
#define KORVAN_GUARDED_SETTER(Class, Prop, Type, Guard, Then) \
  void Class::Set##Prop(Type v) {                             \
    if ((Guard) || v == F##Prop) return;                      \
    F##Prop = v;                                              \
    Then();                                                   \
  }

// The same for a property that takes every value.
#define KORVAN_STORING_SETTER(Class, Prop, Type, Then) \
  KORVAN_GUARDED_SETTER(Class, Prop, Type, false, Then)
