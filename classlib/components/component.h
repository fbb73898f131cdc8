// TPersistent and TComponent: the base of every object that has published properties and of
// every component. A component is owned by its owner (which frees it, last created first), has a
// name unique among its owner's components, a state set and the notification protocol.
#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/object.h"

namespace korvan {

class TPropList;

// Objects that can copy themselves from one another and publish properties.
class TPersistent : public TObject {
 public:
  // Copies Source into this object; a class that cannot raises EConvertError.
  virtual void Assign(TPersistent* Source);
  virtual std::string ClassName() const { return "TPersistent"; }
  static const char* StaticClassName() { return "TPersistent"; }
  // The published properties of the object's class, the base's first.
  virtual const TPropList& Props() const;
  static const TPropList& StaticProps();

 protected:
  // Copies this object into Dest; called by Dest->Assign when Dest does not know the class.
  virtual void AssignTo(TPersistent* Dest);
  [[noreturn]] void AssignError(TPersistent* Source);
};

enum TComponentStateItem {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csUpdating,
};

// A small set of TComponentStateItem; only the six visible flags live here, so a state with
// no reading, loading, designing or destroying under way reads as empty.
class TComponentState {
 public:
  constexpr TComponentState() = default;
  constexpr TComponentState(std::initializer_list<TComponentStateItem> items) {
    for (auto i : items) FBits |= Bit(i);
  }
  constexpr bool Contains(TComponentStateItem i) const { return (FBits & Bit(i)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr void Include(TComponentStateItem i) { FBits |= Bit(i); }
  constexpr void Exclude(TComponentStateItem i) { FBits &= ~Bit(i); }
  constexpr std::uint32_t Bits() const { return FBits; }
  friend constexpr bool operator==(TComponentState, TComponentState) = default;

 private:
  static constexpr std::uint32_t Bit(TComponentStateItem i) { return 1u << i; }
  std::uint32_t FBits = 0;
};

enum TOperation { opInsert, opRemove };

class TComponent;
using TGetChildProc = std::function<void(TComponent* Child)>;

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  // Frees the owned components (last created first) and leaves the owner.
  ~TComponent() override;
  // delete runs BeforeDestruction before any destructor, so the whole object is still intact.
  // The plain forms beside it pair with new and free the memory of a constructor that throws.
  void operator delete(TComponent* Self, std::destroying_delete_t);
  static void* operator new(std::size_t Size);
  static void operator delete(void* Memory);
  static void* operator new(std::size_t, void* Place) noexcept { return Place; }
  static void operator delete(void*, void*) noexcept {}

  std::string ClassName() const override { return "TComponent"; }
  static const char* StaticClassName() { return "TComponent"; }
  const TPropList& Props() const override;
  static const TPropList& StaticProps();

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int Index) const;
  // Position in the owner's list, -1 without owner.
  int ComponentIndex() const;

  const std::string& Name() const { return FName; }
  // Raises EComponentError for an invalid identifier or a name taken in the owner.
  virtual void SetName(const std::string& NewName);
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }

  // Case-insensitive search among the owned components; nullptr when absent or empty. An
  // owner of many components keeps an index of their names, so this takes constant time.
  TComponent* FindComponent(const std::string& AName) const;

  TComponentState ComponentState() const { return FComponentState; }
  // Sets or clears csDesigning on this component and everything it owns.
  void SetDesigning(bool Value, bool SetChildren = true);

  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Frees every owned component, last created first. A form does it in BeforeDestruction, so
  // that its children die while the user's form class is still whole.
  void DestroyComponents();
  // Marks the component csDestroying and tells the owned components the same.
  void Destroying();
  // Called by delete before the most derived destructor runs; marks the component and what it
  // owns csDestroying. Heirs that override it call the base.
  virtual void BeforeDestruction() { Destroying(); }

  // Asks to be told by Notification(this, opRemove) when AComponent dies (across owners).
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  void Updating() { FComponentState.Include(csUpdating); }
  void Updated() { FComponentState.Exclude(csUpdating); }

  // Streaming hooks: the form reader gives each child its enclosing object (controls take it
  // as Parent); the writer asks each object for the children it writes inside its block.
  virtual void SetParentComponent(TComponent* Value) {}
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }
  virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);

  // Handlers that form files bind by name; the root of a form registers its own, typically in
  // its constructor: RegisterHandler("Button1Click", &TForm1::Button1Click).
  template <class C, class R, class... A>
  void RegisterHandler(const std::string& HandlerName, R (C::*Method)(A...)) {
    C* self = static_cast<C*>(this);
    AddHandler(HandlerName, std::function<R(A...)>([self, Method](A... args) -> R {
                 return (self->*Method)(std::forward<A>(args)...);
               }));
  }
  // A handler given as a callable of the event's std::function type.
  template <class F>
  void RegisterHandler(const std::string& HandlerName, F Handler) {
    AddHandler(HandlerName, std::function(std::move(Handler)));
  }
  // The handler registered under HandlerName (any case), or nullptr; holds std::function<Sig>.
  const std::any* FindHandler(const std::string& HandlerName) const;

  // The handler name an event property was bound to by the reader, kept for the writer.
  const std::string& EventBinding(const std::string& PropName) const;
  void SetEventBinding(const std::string& PropName, const std::string& HandlerName);

  // Reading state, normally set by the form reader.
  void SetLoadingState(bool Reading, bool Loading);
  void ClearLoading() { FComponentState.Exclude(csLoading); }
  void SetWriting(bool Value) {
    Value ? FComponentState.Include(csWriting) : FComponentState.Exclude(csWriting);
  }

  // Called once all properties of the form are read and references resolved, the root first;
  // csLoading is set on entry and this base clears it, so heirs call it first.
  virtual void Loaded() { ClearLoading(); }

 protected:
  // AComponent joined this component (opInsert), is leaving this component's owner tree
  // (opRemove), or is a component this one asked to be told about that is dying. A removal is
  // passed on to the owned components, so references among them are cleared; an insert is told
  // to the new owner only, so that filling an owner with n components costs time linear in n.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  virtual void ValidateRename(TComponent* AComponent, const std::string& CurName,
                              const std::string& NewName);

 private:
  struct TExtra;
  void AddHandler(const std::string& HandlerName, std::any Handler);
  TExtra& Extra();
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void IndexName(TComponent* AComponent);
  void UnindexName(TComponent* AComponent);

  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  std::string FName;
  int FTag = 0;
  TComponentState FComponentState;
  std::unique_ptr<TExtra> FExtra;  // handlers and event bindings, only where used
  struct TNameIndex;
  std::unique_ptr<TNameIndex> FNameIndex;  // names of the owned components, once there are many
};

// True for a letter or '_' followed by letters, digits or '_' (ASCII, as identifiers are).
bool IsValidIdent(const std::string& Ident);

}  // namespace korvan
