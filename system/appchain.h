// Taking over one of the application's event slots (OnIdle, OnMessage) the way the components
// of this library do: the component's handler runs first, then the one installed before it.
// Giving the slot back is safe in any order: when a later user has taken the slot over since,
// the component's link stays in that chain and only passes calls on, so nobody is lost and no
// freed component is called.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace korvan {

template <class... A>
class TAppEventLink {
 public:
  using Fn = std::function<void(A...)>;

  TAppEventLink() = default;
  TAppEventLink(const TAppEventLink&) = delete;
  TAppEventLink& operator=(const TAppEventLink&) = delete;
  ~TAppEventLink() { Release(); }

  // Puts Own into Slot before the handler found there.
  void Install(Fn& Slot, Fn Own) {
    Release();
    FState = std::make_shared<TState>();
    FState->Own = std::move(Own);
    FState->Previous = Slot;
    FSlot = &Slot;
    Slot = TForward{FState};
  }
  bool Installed() const { return FState != nullptr; }
  // Gives the slot back (or, taken over since, leaves a link that only passes calls on).
  void Release() {
    if (!FState) return;
    auto* here = FSlot->template target<TForward>();
    if (here && here->State == FState) *FSlot = FState->Previous;
    else FState->Own = nullptr;
    FState.reset();
    FSlot = nullptr;
  }

 private:
  struct TState {
    Fn Own;
    Fn Previous;
  };
  struct TForward {
    std::shared_ptr<TState> State;
    void operator()(A... Args) const {
      const auto keep = State;  // the handler may release the link
      if (keep->Own) keep->Own(Args...);
      if (keep->Previous) keep->Previous(Args...);
    }
  };
  std::shared_ptr<TState> FState;
  Fn* FSlot = nullptr;
};

}  // namespace korvan
