/*
 * Exercises the ownership tree of TComponent: who frees whom and in what order, how names stay
 * unique under one owner, which state flags show, and how Assign and the class registry report
 * failure. The helper classes write into a log or variable that belongs to the test, so what
 * happened inside a destructor can be compared once the object is gone. The TWatcher logs are
 * cleared after the setup, so that only the step under test is compared. Child components sit on
 * the heap under an owner that frees them; a test deletes by hand what has no owner or whose death
 * it studies.
 */
#include "classlib/components/component.h"

#include <gtest/gtest.h>

#include "classlib/components/registry.h"
#include "tests/classlib/components/sample_classes.h"

namespace korvan {
namespace {

using sample::TSampleChannel;
using sample::TSampleGadget;

// Records its own destruction and the notifications it receives.
class TWatcher : public TComponent {
 public:
  TWatcher(TComponent* owner, std::string name, std::vector<std::string>* log)
      : TComponent(owner), FLog(log) {
    // The name is set after the base constructor has taken the owner, so a notice sent from inside
    // that constructor finds the name still empty.
    SetName(name);
  }
  ~TWatcher() override { FLog->push_back("~" + Name()); }
  TComponent* Watched = nullptr;

 protected:
  // Logs receiver, sign and subject, as in 'B -A'. On a removal the subject may already be past
  // its own destructor body ('~A' comes before 'B -A'), so only its TComponent part may be used
  // here.
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    FLog->push_back(Name() + (op == opInsert ? " +" : " -") + c->Name());
    if (op == opRemove && c == Watched) Watched = nullptr;
  }

 private:
  // Not owned. The destructor writes to it, so a test declares the log before any watcher on the
  // stack.
  std::vector<std::string>* FLog;
};

TEST(Ownership, OwnerFreesItsComponentsLastCreatedFirst) {
  std::vector<std::string> log;
  auto* owner = new TWatcher(nullptr, "Owner", &log);
  new TWatcher(owner, "A", &log);
  auto* b = new TWatcher(owner, "B", &log);
  new TWatcher(b, "B1", &log);
  new TWatcher(owner, "C", &log);
  ASSERT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(owner->Components(1), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  log.clear();
  // No ' -' lines are expected: components freed by their dying owner are not announced to the
  // siblings still alive, so A and B hear nothing of C.
  delete owner;
  // Each destructor's own body runs before the components it owns die.
  EXPECT_EQ(log, (std::vector<std::string>{"~Owner", "~C", "~B", "~B1", "~A"}));
}

TEST(Ownership, DeletingAChildLeavesTheOwnerAndTellsTheSiblings) {
  std::vector<std::string> log;
  TWatcher owner(nullptr, "Owner", &log);
  auto* a = new TWatcher(&owner, "A", &log);
  auto* b = new TWatcher(&owner, "B", &log);
  b->Watched = a;
  log.clear();
  delete a;
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(b->Watched, nullptr);  // siblings hear of the removal without asking
  EXPECT_EQ(log, (std::vector<std::string>{"~A", "B -A", "Owner -A"}));
}

TEST(Ownership, NamesOfManyComponentsAreFoundAfterRenamesMovesAndDeletes) {
  // Enough components for the owner to index their names.
  TComponent owner(nullptr), other(nullptr);
  std::vector<TComponent*> made;
  for (int i = 0; i < 200; ++i) {
    made.push_back(new TComponent(&owner));
    made.back()->SetName("C" + std::to_string(i));
  }
  EXPECT_EQ(owner.FindComponent("c150"), made[150]);
  EXPECT_THROW(made[3]->SetName("C150"), EComponentError);
  EXPECT_EQ(made[3]->Name(), "C3");
  made[150]->SetName("Renamed");
  EXPECT_EQ(owner.FindComponent("C150"), nullptr);
  EXPECT_EQ(owner.FindComponent("RENAMED"), made[150]);
  made[7]->SetName("");
  EXPECT_EQ(owner.FindComponent("C7"), nullptr);
  made[3]->SetName("C150");  // the name is free again
  other.InsertComponent(made[9]);
  EXPECT_EQ(owner.FindComponent("C9"), nullptr);
  EXPECT_EQ(other.FindComponent("C9"), made[9]);
  delete made[10];
  EXPECT_EQ(owner.FindComponent("C10"), nullptr);
  // 200 made, less C9 that moved to the other owner and C10 that was deleted.
  EXPECT_EQ(owner.ComponentCount(), 198);
  auto* again = new TComponent(&owner);
  EXPECT_NO_THROW(again->SetName("C10"));
  EXPECT_EQ(owner.FindComponent("C10"), again);
}

TEST(Ownership, ARemovalReachesEverySiblingAlsoWhenOneFreesAnother) {
  // A sibling told of the removal frees two others; none is told after it died, and the
  // ones left hear of it once at least.
  std::vector<std::string> log;
  TWatcher owner(nullptr, "Owner", &log);
  auto* gone = new TWatcher(&owner, "Gone", &log);
  struct TFreer : TWatcher {
    using TWatcher::TWatcher;
    std::vector<TComponent*> Victims;
    void Notification(TComponent* c, TOperation op) override {
      TWatcher::Notification(c, op);
      std::vector<TComponent*> victims;
      // The list is emptied before the deletes, because freeing a sibling notifies this object
      // again. The nested call then finds no victims; with the list still full it would delete the
      // same components twice.
      victims.swap(Victims);
      for (TComponent* v : victims) delete v;
    }
  };
  auto* a = new TWatcher(&owner, "A", &log);
  auto* b = new TWatcher(&owner, "B", &log);
  auto* freer = new TFreer(&owner, "Freer", &log);
  auto* d = new TWatcher(&owner, "D", &log);
  freer->Victims = {a, b};
  log.clear();
  delete gone;
  EXPECT_EQ(owner.ComponentCount(), 2);
  // Only presence is checked: the notice for Gone may be repeated while siblings vanish during the
  // round. A and B are not asked for, as they may die before they hear.
  for (const char* who : {"D -Gone", "Freer -Gone", "Owner -Gone"})
    EXPECT_NE(std::find(log.begin(), log.end(), who), log.end()) << who;
  EXPECT_EQ(owner.Components(0), freer);
  EXPECT_EQ(owner.Components(1), d);
}

TEST(Ownership, InsertAndRemoveMoveAComponentBetweenOwners) {
  TComponent a(nullptr), b(nullptr);
  auto* c = new TComponent(&a);
  c->SetName("C");
  b.InsertComponent(c);
  EXPECT_EQ(a.ComponentCount(), 0);
  EXPECT_EQ(c->Owner(), &b);
  EXPECT_EQ(b.FindComponent("c"), c);
  b.RemoveComponent(c);
  EXPECT_EQ(c->Owner(), nullptr);
  EXPECT_EQ(c->ComponentIndex(), -1);
  delete c;
}

TEST(Ownership, FreeNotificationClearsAReferenceAcrossOwners) {
  TComponent form1(nullptr), form2(nullptr);
  auto* a = new TSampleGadget(&form1);
  auto* b = new TSampleGadget(&form2);
  // The two gadgets have different owners, so the notice between siblings cannot reach a; the
  // reference is cleared through a free notification instead.
  a->SetBuddy(b);
  delete b;
  EXPECT_EQ(a->Buddy(), nullptr);
  // The reverse direction leaves no dangling back-link behind.
  auto* c = new TSampleGadget(&form2);
  a->SetBuddy(c);
  delete a;
  delete c;
}

TEST(Ownership, RemoveFreeNotificationStopsTheNotice) {
  std::vector<std::string> log;
  TWatcher w(nullptr, "W", &log);
  auto* other = new TWatcher(nullptr, "X", &log);
  // Neither watcher has an owner, so this registration is the one way W could hear of X.
  w.FreeNotification(other);
  w.RemoveFreeNotification(other);
  log.clear();
  delete other;
  EXPECT_EQ(log, (std::vector<std::string>{"~X"}));
}

TEST(Names, RulesOfComponentNames) {
  struct Case {
    const char* name;
    const char* error;  // nullptr: accepted
  } cases[] = {
      {"Button1", nullptr},
      {"_x9", nullptr},
      {"", nullptr},
      {"1x", "'1x' is not a valid component name"},
      {"a b", "'a b' is not a valid component name"},
      {"Ä", "'Ä' is not a valid component name"},
      {"taken", "A component named taken already exists"},
      {"TAKEN", "A component named TAKEN already exists"},
  };
  TComponent owner(nullptr);
  (new TComponent(&owner))->SetName("Taken");
  // Each case gets a fresh component beside Taken. A refused name must leave it nameless, and the
  // message repeats the name as it was tried, so TAKEN is reported and not Taken.
  for (const Case& c : cases) {
    auto* comp = new TComponent(&owner);
    if (c.error) {
      try {
        comp->SetName(c.name);
        ADD_FAILURE() << c.name << " accepted";
      } catch (const EComponentError& e) {
        EXPECT_EQ(e.Message(), c.error);
      }
      EXPECT_EQ(comp->Name(), "");
    } else {
      EXPECT_NO_THROW(comp->SetName(c.name)) << c.name;
      EXPECT_EQ(comp->Name(), c.name);
    }
    delete comp;
  }
}

TEST(Names, ARenameToAnotherCaseOfTheSameNameIsAllowed) {
  TComponent owner(nullptr);
  auto* c = new TComponent(&owner);
  c->SetName("Button1");
  // The check for duplicates must pass over the component itself, whose old name differs only in
  // case.
  c->SetName("BUTTON1");
  EXPECT_EQ(c->Name(), "BUTTON1");
  EXPECT_EQ(owner.FindComponent("button1"), c);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Names, InsertingADuplicateIsRefused) {
  TComponent a(nullptr), b(nullptr);
  (new TComponent(&a))->SetName("X");
  auto* x2 = new TComponent(&b);
  x2->SetName("X");
  EXPECT_THROW(a.InsertComponent(x2), EComponentError);
  // The refused insert has already taken x2 from b, so it has no owner left and the test must free
  // it.
  EXPECT_EQ(x2->Owner(), nullptr);
  delete x2;
}

TEST(State, InternalFlagsLeaveTheVisibleStateEmpty) {
  TComponent a(nullptr), b(nullptr);
  a.FreeNotification(&b);
  EXPECT_TRUE(a.ComponentState().Empty());
  EXPECT_TRUE(b.ComponentState().Empty());
  a.RemoveFreeNotification(&b);
}

TEST(State, DesigningReachesOwnedAndLaterInsertedComponents) {
  TComponent owner(nullptr);
  auto* before = new TComponent(&owner);
  owner.SetDesigning(true);
  auto* after = new TComponent(&owner);
  EXPECT_TRUE(before->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(after->ComponentState().Contains(csDesigning));
  owner.SetDesigning(false);
  EXPECT_TRUE(before->ComponentState().Empty());
}

// The state seen by the children while their owner dies.
class TStateProbe : public TComponent {
 public:
  using TComponent::TComponent;
  // Seen must be set before the probe dies, as the destructor writes through it without a check.
  ~TStateProbe() override { *Seen = ComponentState(); }
  TComponentState* Seen = nullptr;
};

TEST(State, OwnedComponentsAreDestroyingBeforeTheyDie) {
  TComponentState seen;
  auto* owner = new TComponent(nullptr);
  (new TStateProbe(owner))->Seen = &seen;
  delete owner;
  EXPECT_TRUE(seen.Contains(csDestroying));
}

// Frees its components in BeforeDestruction, as a form base does, and records what it sees.
class THost : public TComponent {
 public:
  THost(std::vector<std::string>* log) : TComponent(nullptr), FLog(log) {}
  ~THost() override {
    FLog->push_back(std::string("~Host") + (ComponentState().Contains(csDestroying) ? " destroying" : ""));
  }
  void BeforeDestruction() override {
    FLog->push_back("before");
    TComponent::BeforeDestruction();
    // The guests must go here and not in the base destructor: by then Members is destroyed, and
    // their last push_back would write into a dead vector.
    DestroyComponents();
  }
  std::vector<std::string> Members;  // dies before the base destructors run

 private:
  std::vector<std::string>* FLog;
};

// Leaves a word in its host's members as it dies.
class TGuest : public TComponent {
 public:
  TGuest(THost* host) : TComponent(host), FHost(host) {}
  ~TGuest() override { FHost->Members.push_back("guest gone"); }

 private:
  THost* FHost;
};

TEST(State, DeleteRunsBeforeDestructionWhileTheWholeObjectLives) {
  std::vector<std::string> log;
  auto* host = new THost(&log);
  new TGuest(host);
  new TGuest(host);
  // Deleting through the base pointer must still reach BeforeDestruction first, while no
  // destructor has run. 'before' appears once, and csDestroying is set by the time ~THost runs.
  TComponent* asBase = host;
  delete asBase;  // the guests write into a member of the heir: it must still be there
  EXPECT_EQ(log, (std::vector<std::string>{"before", "~Host destroying"}));
}

TEST(Assign, UnknownPairsRaiseTheSystemsMessage) {
  TSampleChannel a, b;
  b.SetWidth(7);
  a.Assign(&b);
  EXPECT_EQ(a.Width(), 7);
  TSampleGadget g(nullptr);
  // The message names the source first and the target second; a null source is called nil.
  try {
    a.Assign(&g);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TSampleGadget to a TSampleChannel");
  }
  try {
    a.Assign(nullptr);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TSampleChannel");
  }
}

TEST(Registry, CreatesByNameInAnyCaseAndRefusesUnknownClasses) {
  sample::RegisterSampleClasses();
  TComponent owner(nullptr);
  TComponent* c = FindClass("tsamplegadget")(&owner);
  EXPECT_EQ(c->ClassName(), "TSampleGadget");
  EXPECT_EQ(c->Owner(), &owner);
  EXPECT_EQ(GetClass("TFoo"), nullptr);
  try {
    FindClass("TFoo");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "Class TFoo not found");
  }
}

}  // namespace
}  // namespace korvan
