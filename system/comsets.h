// Small sets of an enumeration's values (bit n = the value n), as the serial components publish
// them: TSmallSet<TCommEventState> is `TCommEventType`, TSmallSet<TCommOption> `TCommOptions`.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace korvan {

template <class E>
class TSmallSet {
 public:
  using Element = E;
  constexpr TSmallSet() = default;
  constexpr TSmallSet(std::initializer_list<E> items) {
    for (E e : items) Include(e);
  }
  constexpr bool Contains(E e) const { return (FBits & Bit(e)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr void Include(E e) { FBits |= Bit(e); }
  constexpr void Exclude(E e) { FBits &= ~Bit(e); }
  constexpr std::uint32_t Bits() const { return FBits; }
  static constexpr TSmallSet FromBits(std::uint64_t b) {
    TSmallSet s;
    s.FBits = static_cast<std::uint32_t>(b);
    return s;
  }
  friend constexpr bool operator==(TSmallSet, TSmallSet) = default;

 private:
  static constexpr std::uint32_t Bit(E e) { return 1u << static_cast<unsigned>(e); }
  std::uint32_t FBits = 0;
};

}  // namespace korvan
