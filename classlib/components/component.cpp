/*
 * Implements assignment between persistent objects and the ownership tree of components. An
 * owner's list, the owner pointer in each child and the optional name index describe the same
 * relation, and Insert and Remove change them together. Public operations check names and send
 * notifications around those two. Destruction first marks the tree, then tells the components
 * linked by free notification, then frees the children and last leaves the owner.
 */
#include "classlib/components/component.h"

#include <map>
#include <unordered_map>

#include "classlib/components/properties.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

// ---- TPersistent ---------------------------------------------------------------------------

void TPersistent::Assign(TPersistent* Source) {
  // The target asks the source to do the copying. A source that does not override AssignTo lands
  // in the base version, which calls AssignError on the target, so an unsupported pair ends in
  // EConvertError naming both classes.
  if (Source)
    Source->AssignTo(this);
  else
    AssignError(nullptr);
}

void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* Source) {
  const std::string source = Source ? Source->ClassName() : std::string("nil");
  throw EConvertError("Cannot assign a " + source + " to a " + ClassName());
}

const TPropList& TPersistent::Props() const { return StaticProps(); }

const TPropList& TPersistent::StaticProps() {
  static const TPropList list;
  return list;
}

// ---- TComponent ----------------------------------------------------------------------------

struct TComponent::TExtra {
  // Handler names are matched without regard to case by a linear search, while the event bindings
  // are keyed by the exact property name.
  std::vector<std::pair<std::string, std::any>> Handlers;
  std::map<std::string, std::string> EventBindings;
};

namespace {
// Below this many owned components a plain search is as quick as an index.
constexpr std::size_t kNameIndexFrom = 32;

// Names are ASCII identifiers, compared without regard to case.
std::string NameKey(const std::string& Name) { return UpperCase(Name); }
}  // namespace

struct TComponent::TNameIndex {
  std::unordered_map<std::string, TComponent*> ByName;
};

bool IsValidIdent(const std::string& Ident) {
  if (Ident.empty()) return false;
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!alpha(Ident[0])) return false;
  return std::all_of(Ident.begin() + 1, Ident.end(), [&](char c) { return alpha(c) || digit(c); });
}

TComponent::TComponent(TComponent* AOwner) {
  // Runs while only the TComponent part exists, so an owner's opInsert notification must not rely
  // on the heir's members or overrides. The name is still empty, so it cannot clash.
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Repeats the marking for objects that were not freed through delete, such as locals. After a
  // delete it returns at once, because the flag is already set.
  Destroying();
  // Tell everyone who asked about this component; each reply may shorten the list.
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    // Both directions of the link are cut before the call. The loop therefore shrinks on each
    // pass, and the other component no longer holds a pointer to this one when it reacts.
    FFreeNotifies.pop_back();
    auto& back = other->FFreeNotifies;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::operator delete(TComponent* Self, std::destroying_delete_t) {
  Self->BeforeDestruction();
  // Finds the start of the complete object, which is the address to free. It must be taken before
  // the destructor runs, since dynamic_cast needs the object alive.
  void* memory = dynamic_cast<void*>(Self);
  Self->~TComponent();
  ::operator delete(memory);
}

void* TComponent::operator new(std::size_t Size) { return ::operator new(Size); }

void TComponent::operator delete(void* Memory) { ::operator delete(Memory); }

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount())
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return FComponents[Index];
}

int TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  const auto& list = FOwner->FComponents;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TComponent::SetName(const std::string& NewName) {
  if (NewName == FName) return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError("'" + NewName + "' is not a valid component name");
  if (FOwner)
    FOwner->ValidateRename(this, FName, NewName);
  else
    ValidateRename(nullptr, FName, NewName);
  // The index key comes from the current name, so the old entry has to go before FName changes;
  // afterwards it could no longer be found.
  if (FOwner) FOwner->UnindexName(this);
  FName = NewName;
  if (FOwner) FOwner->IndexName(this);
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) {
  // A change of case only, such as button1 to Button1, passes here without a search, as does
  // clearing the name. Any number of components may be unnamed.
  if (!AComponent || NewName.empty() || SameText(CurName, NewName)) return;
  TComponent* other = FindComponent(NewName);
  if (other && other != AComponent)
    throw EComponentError("A component named " + NewName + " already exists");
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
  if (AName.empty()) return nullptr;
  if (FNameIndex) {
    auto it = FNameIndex->ByName.find(NameKey(AName));
    return it == FNameIndex->ByName.end() ? nullptr : it->second;
  }
  for (TComponent* c : FComponents)
    if (SameText(c->FName, AName)) return c;
  return nullptr;
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  Value ? FComponentState.Include(csDesigning) : FComponentState.Exclude(csDesigning);
  if (SetChildren)
    for (TComponent* c : FComponents) c->SetDesigning(Value, true);
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (AComponent->FOwner == this) return;
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  // The empty current name forces the search. Passing the component's own name twice would count
  // as no change and let a duplicate in.
  ValidateRename(AComponent, std::string(), AComponent->FName);
  Insert(AComponent);
  if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (AComponent->FOwner != this) return;
  // Sent while the component is still in the list and still has its owner, so those told can look
  // at its place in the tree.
  Notification(AComponent, opRemove);
  Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  if (FNameIndex) {
    IndexName(AComponent);
  } else if (FComponents.size() >= kNameIndexFrom) {
    // The insertion that brings the list to 32 builds the index from the whole list, the new
    // component included. Later insertions add just their own name.
    FNameIndex = std::make_unique<TNameIndex>();
    for (TComponent* c : FComponents) IndexName(c);
  }
}

void TComponent::Remove(TComponent* AComponent) {
  // Components leave mostly last created first: the search starts at the end.
  auto it = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
  // A reverse iterator's base lies one element further on, hence the step before converting. With
  // three components and the last one found, next(it).base() points at index 2, the element to
  // erase.
  if (it != FComponents.rend()) FComponents.erase(std::next(it).base());
  UnindexName(AComponent);
  AComponent->FOwner = nullptr;
}

void TComponent::IndexName(TComponent* AComponent) {
  if (FNameIndex && !AComponent->FName.empty())
    FNameIndex->ByName[NameKey(AComponent->FName)] = AComponent;
}

void TComponent::UnindexName(TComponent* AComponent) {
  if (!FNameIndex || AComponent->FName.empty()) return;
  auto it = FNameIndex->ByName.find(NameKey(AComponent->FName));
  // Erases the entry only if it belongs to this component, so another one indexed under the same
  // key keeps its place.
  if (it != FNameIndex->ByName.end() && it->second == AComponent) FNameIndex->ByName.erase(it);
}

void TComponent::DestroyComponents() {
  // Everything goes: no name needs finding fast any more.
  FNameIndex.reset();
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    // Detaching first leaves the child without an owner, so its destructor does not call
    // RemoveComponent here and this component gets no opRemove for it. The loop reads the list
    // afresh each time, because a dying child may free its siblings.
    Remove(last);
    delete last;
  }
}

void TComponent::Destroying() {
  // Stops the walk at a part of the tree that is already marked.
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  auto add = [](std::vector<TComponent*>& list, TComponent* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  };
  // The link is stored on both sides, so whichever component dies first can remove itself from the
  // other's list. It also means that each is told of the other's death.
  add(FFreeNotifies, AComponent);
  add(AComponent->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  auto drop = [](std::vector<TComponent*>& list, TComponent* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
  };
  drop(FFreeNotifies, AComponent);
  drop(AComponent->FFreeNotifies, this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation != opRemove) return;
  if (AComponent) RemoveFreeNotification(AComponent);
  // By index from the end, read from the list itself: a component told of the removal may free
  // others of the list, and none of them is touched after it left.
  for (std::size_t i = FComponents.size(); i-- > 0;) {
    FComponents[i]->Notification(AComponent, Operation);
    // Brings the index back into the shortened list. With i at 4 and a call that leaves two
    // components, i becomes 2 and the next pass handles index 1.
    i = std::min(i, FComponents.size());
  }
}

void TComponent::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // Only the root lists its owned components here, leaving out those with a parent, which are
  // expected from that parent. Any other component yields nothing unless it overrides this.
  if (this != Root) return;
  for (TComponent* c : FComponents)
    if (!c->HasParent()) Proc(c);
}

TComponent::TExtra& TComponent::Extra() {
  if (!FExtra) FExtra = std::make_unique<TExtra>();
  return *FExtra;
}

void TComponent::AddHandler(const std::string& HandlerName, std::any Handler) {
  auto& list = Extra().Handlers;
  for (auto& h : list)
    if (SameText(h.first, HandlerName)) {
      // Registering a name again replaces the earlier handler, so an heir's constructor can take
      // over a name its base registered.
      h.second = std::move(Handler);
      return;
    }
  list.emplace_back(HandlerName, std::move(Handler));
}

const std::any* TComponent::FindHandler(const std::string& HandlerName) const {
  if (!FExtra) return nullptr;
  for (auto& h : FExtra->Handlers)
    if (SameText(h.first, HandlerName)) return &h.second;
  return nullptr;
}

const std::string& TComponent::EventBinding(const std::string& PropName) const {
  static const std::string none;
  if (!FExtra) return none;
  auto it = FExtra->EventBindings.find(PropName);
  return it == FExtra->EventBindings.end() ? none : it->second;
}

void TComponent::SetEventBinding(const std::string& PropName, const std::string& HandlerName) {
  if (HandlerName.empty()) {
    // An empty name removes the binding, without creating the extra storage just to erase from it.
    if (FExtra) FExtra->EventBindings.erase(PropName);
    return;
  }
  Extra().EventBindings[PropName] = HandlerName;
}

void TComponent::SetLoadingState(bool Reading, bool Loading) {
  Reading ? FComponentState.Include(csReading) : FComponentState.Exclude(csReading);
  Loading ? FComponentState.Include(csLoading) : FComponentState.Exclude(csLoading);
}

const TPropList& TComponent::Props() const { return StaticProps(); }

const TPropList& TComponent::StaticProps() {
  static const TPropList list = [] {
    TPropList l;
    TPublisher<TComponent> p(l);
    p.Int("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
    return l;
  }();
  return list;
}

}  // namespace korvan
