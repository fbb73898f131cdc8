// The shared tick service, the smart timer and the unit start, on the manual clock.

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <stdexcept>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/components/formfile.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_timer.h"
#include "foundation/korvan_timer_p.h"
#include "tests/foundation/foundation_fixture.h"

namespace korvan::test {
namespace {

using tick_internal::FindEntry;

// Records the tick numbers (counted from the test's start) at which a callback ran.

class TickTest : public FoundationTest {
 protected:
  // Counts the ticks run through Step. Ticks that a callback runs itself by calling TimerTick
  // leave it alone, so calls from a nested tick are logged with the number of the outer one.
  int Now = 0;
  // Now is raised before the tick runs, so a callback sees the number of its own tick and the
  // first one is 1.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++Now;
      Ticks(1);
    }
  }
  // The callback keeps a reference to the vector, which must live as long as the entry can still
  // fire. Entries of the tick service are called with a null sender.
  TNotifyEvent Log(std::vector<int>& into) {
    return [this, &into](TObject* sender) {
      EXPECT_EQ(sender, nullptr);
      into.push_back(Now);
    };
  }
};

TEST_F(TickTest, PeriodsRoundMillisecondsBy55Point5) {
  struct Case {
    Word Ms;
    int Ticks;
  };
  const Case cases[] = {{1, 1},   {10, 1},  {27, 1},   {28, 1},    {83, 1},
                        {84, 2},  {100, 2}, {500, 9},  {1000, 18}, {65535, 1181}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ms);
    std::vector<int> calls;
    Now = 0;
    int id = AddTimer(Log(calls));
    EnableTimer(id, c.Ms);
    // Two periods show that the reload after the first call is as long as the first countdown.
    Step(2 * c.Ticks);
    EXPECT_EQ(calls, (std::vector<int>{c.Ticks, 2 * c.Ticks}));
    RemoveTimer(id);
  }
}

TEST_F(TickTest, NewTimerWaitsForEnableAndZeroMsChangesNothing) {
  std::vector<int> calls;
  int id = AddTimer(Log(calls));
  EXPECT_EQ(FindEntry(id)->Reload, 1000);
  EnableTimer(id, 0);
  Step(30);
  EXPECT_TRUE(calls.empty());

  Now = 0;
  EnableTimer(id, 500);  // 9 ticks
  Step(4);
  // A zero in mid-period neither stops nor restarts the countdown: 4 + 5 ticks complete the 9. A
  // restart here would have moved the call to tick 13.
  EnableTimer(id, 0);
  Step(5);
  EXPECT_EQ(calls, std::vector<int>{9});

  DisableTimer(id);
  Step(20);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_NE(FindEntry(id), nullptr);  // disabled entries stay
}

TEST_F(TickTest, EnableRestartsThePeriod) {
  std::vector<int> calls;
  int id = AddTimer(Log(calls));
  EnableTimer(id, 500);
  Step(8);
  // Enabling a running timer discards the 8 ticks already counted and begins a full 9, hence the
  // single call at 8 + 9 = 17.
  EnableTimer(id, 500);
  Step(9);
  EXPECT_EQ(calls, std::vector<int>{17});
}

TEST_F(TickTest, BlinkersGetThePhasesInTurnAndKeepThem) {
  std::vector<int> ids;
  for (int i = 0; i < 8; ++i) ids.push_back(AddBlinker([](TObject*) {}));
  std::vector<int> phases;
  for (int id : ids) phases.push_back(FindEntry(id)->Reload);
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
  // Removing blinkers does not give their phases back. Eight were handed out, so the ninth gets 8
  // % 7 = 1, although phase 6 is now unused.
  RemoveTimer(ids[7]);
  RemoveTimer(ids[6]);
  EXPECT_EQ(FindEntry(AddBlinker([](TObject*) {}))->Reload, 1);
}

TEST_F(TickTest, BlinkersRunOncePerCycleAtTheirPhaseAfterTheFlip) {
  std::vector<int> phase0, phase3;
  std::vector<bool> highAtPhase0;
  AddBlinker([&](TObject*) {
    phase0.push_back(Now);
    highAtPhase0.push_back(BlinkHigh);
  });
  // These two only use up phases 1 and 2, so that the logged blinker below gets phase 3.
  AddBlinker([&](TObject*) {}), AddBlinker([&](TObject*) {});
  AddBlinker(Log(phase3));
  EXPECT_FALSE(BlinkHigh);
  Step(14);
  // The phase counter starts at 0 and moves before the callbacks run, so phase 0 first comes round
  // on tick 7, not at once. BlinkHigh has already flipped by then: true at 7, false again at 14.
  EXPECT_EQ(phase0, (std::vector<int>{7, 14}));
  EXPECT_EQ(phase3, (std::vector<int>{3, 10}));
  EXPECT_EQ(highAtPhase0, (std::vector<bool>{true, false}));
}

TEST_F(TickTest, IdsAreHighestPlusOne) {
  auto none = [](TObject*) {};
  EXPECT_EQ(AddTimer(none), 0);
  EXPECT_EQ(AddTimer(none), 1);
  EXPECT_EQ(AddTimer(none), 2);
  RemoveTimer(2);
  EXPECT_EQ(AddTimer(none), 2);
  // A gap below the highest id is not filled: with 0 and 2 left the next id is 3, whereas removing
  // the highest, as above, makes its number available again.
  RemoveTimer(1);
  EXPECT_EQ(AddTimer(none), 3);

  // Unknown ids are harmless everywhere.
  EnableTimer(-1, 100);
  DisableTimer(42);
  RemoveTimer(42);
  RemoveTimer(-1);
  // Entries 0, 2 and 3 are left; the calls with unknown ids neither added nor removed one.
  EXPECT_EQ(tick_internal::EntryCount(), 3);
}

TEST_F(TickTest, UnassignedCallbackIsNeverCalled) {
  int id = AddTimer(nullptr);
  EnableTimer(id, 10);
  Step(3);
  EXPECT_EQ(FindEntry(id)->Count, 1);  // never counted down
}

TEST_F(TickTest, RunningCallbackIsNotEnteredAgain) {
  // The callback runs a nested tick, as a message box inside it would.
  std::vector<int> calls;
  int depth = 0;
  int id = AddTimer([&](TObject*) {
    calls.push_back(Now);
    ++depth;
    // The depth check keeps the test from recursing without end if the service did enter the
    // callback again; the second 2 in calls would then show the error.
    if (Now == 2 && depth == 1) tick_internal::TimerTick();
    --depth;
  });
  EnableTimer(id, 10);
  Step(3);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));  // not inside the nested tick

  std::vector<int> blinks;
  int nestedAt = -1;
  // Takes phase 0, so the blinker under test gets phase 1.
  AddBlinker([&](TObject*) {});  // phase 0
  AddBlinker([&](TObject*) {
    blinks.push_back(Now);
    if (nestedAt < 0) {
      nestedAt = Now;
      for (int i = 0; i < 7; ++i) tick_internal::TimerTick();  // a whole cycle nested
    }
  });
  // The nested tick inside tick 2 put the phase one ahead of Now, so phase 1 falls on Now = 7 and,
  // as the seven nested ticks bring the phase back to where it was, on 14. The 15 steps end at 18,
  // before the next turn at 21.
  Step(15);
  // The nested cycle reached phase 1 again while the blinker ran: that turn is missed.
  ASSERT_EQ(blinks.size(), 2u);
  EXPECT_EQ(blinks[1] - blinks[0], 7);
}

TEST_F(TickTest, DueTimerWhileBusyIsRetriedNextTick) {
  std::vector<int> slow, fast;
  int fastId = AddTimer(Log(fast));
  int slowId = AddTimer([&](TObject*) {
    slow.push_back(Now);
    // Only the first call nests. The slow entry is busy then and is passed over, but it stays due
    // and runs on tick 2.
    if (slow.size() == 1) tick_internal::TimerTick();  // nested tick while busy
  });
  EnableTimer(slowId, 10);
  EnableTimer(fastId, 10);
  Step(1);
  EXPECT_EQ(slow, std::vector<int>{1});
  EXPECT_EQ(fast, (std::vector<int>{1, 1}));  // the other entry also ran in the nested tick
  Step(1);
  EXPECT_EQ(slow, (std::vector<int>{1, 2}));
}

TEST_F(TickTest, CallbackMayRemoveEntriesItsOwnIncluded) {
  std::vector<int> a, b, c;
  // The callback captures these by reference because AddTimer returns the ids only after the
  // callback has been handed over.
  int idB = -1, idA = -1;
  idA = AddTimer([&](TObject*) {
    a.push_back(Now);
    RemoveTimer(idA);
    RemoveTimer(idB);  // the next entry: not called in this tick
  });
  idB = AddTimer(Log(b));
  int idC = AddTimer(Log(c));
  for (int id : {idA, idB, idC}) EnableTimer(id, 10);
  Step(3);
  EXPECT_EQ(a, std::vector<int>{1});
  EXPECT_TRUE(b.empty());
  // The entry behind the two removed ones still runs in tick 1 and misses no later one, so the
  // pass over the entries must survive removals made from inside a callback.
  EXPECT_EQ(c, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(FindEntry(idA), nullptr);
  EXPECT_EQ(FindEntry(idB), nullptr);
}

TEST_F(TickTest, EntryAddedInsideATickWaitsForTheNext) {
  std::vector<int> added;
  int first = AddTimer([&](TObject*) {
    if (Now == 1) AddBlinker(Log(added));  // phase 1, the phase of this very tick
  });
  EnableTimer(first, 10);
  AddBlinker([](TObject*) {});  // takes phase 0, so the added blinker gets phase 1
  Step(9);
  // Phase 1 is current when the blinker is added in tick 1, yet it is not called there. Its first
  // turn is one cycle later, at 1 + 7 = 8.
  EXPECT_EQ(added, std::vector<int>{8});
}

TEST_F(TickTest, PeriodIsReadAfterTheCall) {
  std::vector<int> calls;
  int id = -1;
  id = AddTimer([&](TObject*) {
    calls.push_back(Now);
    // Changes the period from 1 tick to 9 during the call. The countdown after the call uses the
    // new value, giving 1, 10 and 19; a period read beforehand would bring the second call at tick
    // 2.
    EnableTimer(id, 500);
  });
  EnableTimer(id, 10);
  Step(19);
  EXPECT_EQ(calls, (std::vector<int>{1, 10, 19}));
}

TEST_F(TickTest, RaisingCallbackStaysCallable) {
  int calls = 0;
  int id = AddTimer([&](TObject*) {
    ++calls;
    throw std::runtime_error("handler failed");
  });
  EnableTimer(id, 10);
  EXPECT_THROW(tick_internal::TimerTick(), std::runtime_error);
  // Busy must also be cleared when the callback leaves by an exception. Were it left set, the next
  // tick would pass over the entry and calls would stay at 1.
  EXPECT_FALSE(FindEntry(id)->Busy);
  EXPECT_THROW(tick_internal::TimerTick(), std::runtime_error);
  EXPECT_EQ(calls, 2);
}

TEST_F(TickTest, ADayOfTicks) {
  // 86 400 000 ms are 1 570 909 ticks of 55 ms (and 5 ms over).
  const long long ticks = 86400000LL / kTickMs;
  long long second = 0, fastest = 0, longest = 0;
  std::vector<long long> blinks(kBlinkCycle, 0);
  int flips = 0;
  bool lastHigh = BlinkHigh;
  EnableTimer(AddTimer([&](TObject*) { ++second; }), 1000);
  EnableTimer(AddTimer([&](TObject*) { ++fastest; }), 27);
  EnableTimer(AddTimer([&](TObject*) { ++longest; }), 65535);
  for (int p = 0; p < kBlinkCycle; ++p) {
    AddBlinker([&, p](TObject*) {
      ++blinks[p];
      if (p == 0) {
        // Compared only in phase 0, the point of the cycle where BlinkHigh changes, so a missed or
        // doubled flip would make the count fall short.
        flips += BlinkHigh != lastHigh;
        lastHigh = BlinkHigh;
      }
    });
  }
  AdvanceTime(86400000);
  EXPECT_EQ(fastest, ticks);
  // 1000 ms become 18 ticks of 55 ms, that is 990 ms, so this timer runs 87272 times a day and not
  // 86400.
  EXPECT_EQ(second, ticks / 18);
  EXPECT_EQ(longest, ticks / 1181);
  for (int p = 0; p < kBlinkCycle; ++p) {
    SCOPED_TRACE(p);
    // Phase p > 0 is first reached on tick p, phase 0 only on tick 7, which is why a cycle is
    // added for the others. 1570909 = 7 * 224415 + 4, so phases 1 to 4 get 224416 calls and phases
    // 0, 5 and 6 get 224415.
    EXPECT_EQ(blinks[p], (ticks - p + (p == 0 ? 0 : kBlinkCycle)) / kBlinkCycle);
  }
  EXPECT_EQ(flips, ticks / kBlinkCycle);  // every phase-0 call sees a fresh flip
  EXPECT_EQ(BlinkHigh, (ticks / kBlinkCycle) % 2 == 1);
  EXPECT_EQ(tick_internal::TickPhase(), ticks % kBlinkCycle);
}

// ---- Smart timer ----------------------------------------------------------------------------

struct TEventLog {
  // The three vectors run in parallel: the same index in each belongs to the same event.
  std::vector<int> Ticks;
  std::vector<int> Cycles;
  std::vector<bool> High;
};

class SmartTimerTest : public TickTest {
 protected:
  // The handler holds the log by reference and the timer as a plain pointer, so it does not own
  // the timer that stores it. Declare the log before the timer, so that it is destroyed after it.
  // Unlike the tick service, a smart timer passes itself as sender.
  std::unique_ptr<TSmartTimer> Make(TEventLog& log) {
    auto t = std::make_unique<TSmartTimer>(nullptr);
    TSmartTimer* raw = t.get();
    t->TimerEvent = [this, raw, &log](TObject* sender, bool high) {
      EXPECT_EQ(sender, raw);
      log.Ticks.push_back(Now);
      log.Cycles.push_back(raw->Cycles());
      log.High.push_back(high);
    };
    return t;
  }
};

TEST_F(SmartTimerTest, DefaultsAndTimeFloor) {
  TSmartTimer t(nullptr);
  EXPECT_EQ(t.Time(), 50);
  EXPECT_EQ(t.Cycles(), 1);
  EXPECT_EQ(t.TimerMode(), tmStopped);
  // 50 ms is the default as well as the floor, so the shorter time leaves the value as it was.
  t.SetTime(20);
  EXPECT_EQ(t.Time(), 50);
  t.SetTime(1000);
  EXPECT_EQ(t.Time(), 1000);
}

TEST_F(SmartTimerTest, TicksEveryTimeAndReArmsOnANewTime) {
  TEventLog log;
  auto t = Make(log);
  t->SetTime(500);
  t->SetTimerMode(tmTicking);
  Step(18);
  EXPECT_EQ(log.Ticks, (std::vector<int>{9, 18}));
  // Tick 22 is 4 ticks into the third period. Without a restart the next event would come at 27;
  // with the new time it comes at 22 + 18 = 40.
  Step(4);
  t->SetTime(1000);  // restarts with 18 ticks from here
  Step(18);
  EXPECT_EQ(log.Ticks, (std::vector<int>{9, 18, 40}));
}

TEST_F(SmartTimerTest, TickingTwiceKeepsTheEntry) {
  TEventLog log;
  auto t = Make(log);
  t->SetTimerMode(tmTicking);
  int before = tick_internal::EntryCount();
  Step(3);
  // A second entry for the same timer would raise two events in tick 4.
  t->SetTimerMode(tmTicking);
  EXPECT_EQ(tick_internal::EntryCount(), before);
  Step(1);
  EXPECT_EQ(log.Ticks, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(SmartTimerTest, IterateCountsDownAndStops) {
  struct Case {
    int Cycles;
    std::vector<int> Seen;
  };
  const int lowest = std::numeric_limits<int>::min();
  // The count is lowered before the event, and the timer stops once it is zero or less: 3 gives 2,
  // 1, 0, while 0 gives a single event with -1. The lowest int is not lowered any further, since
  // that would overflow.
  for (const Case& c : {Case{3, {2, 1, 0}}, Case{0, {-1}}, Case{-4, {-5}}, Case{lowest, {lowest}}}) {
    SCOPED_TRACE(c.Cycles);
    TEventLog log;
    auto t = Make(log);
    t->SetCycles(c.Cycles);
    t->SetTimerMode(tmIterate);
    Step(10);
    EXPECT_EQ(log.Cycles, c.Seen);
    EXPECT_EQ(t->TimerMode(), tmStopped);
    // Whatever the handler saw last, even -5, the count reads 0 after the stop.
    EXPECT_EQ(t->Cycles(), 0);
  }
}

TEST_F(SmartTimerTest, StoppedKeepsTheEntryAndBlinkingUsesTheCycle) {
  TEventLog log;
  auto t = Make(log);
  t->SetTimerMode(tmTicking);
  Step(2);
  int entries = tick_internal::EntryCount();
  t->SetTimerMode(tmStopped);
  Step(5);
  EXPECT_EQ(log.Ticks.size(), 2u);
  EXPECT_EQ(tick_internal::EntryCount(), entries);

  t->SetTimerMode(tmBlinking);  // a new blinker entry replaces the timer entry
  EXPECT_EQ(tick_internal::EntryCount(), entries);
  Step(14);
  // 14 ticks hold two turns of any phase, one cycle apart and with opposite BlinkHigh. The
  // assertion also guards the indexes used below.
  ASSERT_EQ(log.Ticks.size(), 4u);
  EXPECT_EQ(log.Ticks[3] - log.Ticks[2], 7);
  EXPECT_NE(log.High[2], log.High[3]);
}

TEST_F(SmartTimerTest, DestroyedTimerRaisesNoMoreEvents) {
  TEventLog log;
  auto t = Make(log);
  t->SetTimerMode(tmTicking);
  Step(2);
  t.reset();
  Step(5);
  EXPECT_EQ(log.Ticks.size(), 2u);
  EXPECT_EQ(tick_internal::EntryCount(), 0);
}

TEST_F(SmartTimerTest, HandlerMayFreeItsOwnTimer) {
  auto t = std::make_unique<TSmartTimer>(nullptr);
  int events = 0;
  t->SetCycles(1);
  t->TimerEvent = [&](TObject*, bool) {
    ++events;
    // Frees the timer while its own event is still running. With one cycle this is also the last
    // event, so the stop and the release meet in the same tick. The handler touches nothing after
    // the reset.
    t.reset();
  };
  t->SetTimerMode(tmIterate);
  Step(3);
  EXPECT_EQ(events, 1);
}

TEST_F(SmartTimerTest, PublishesItsPropertiesInStreamOrder) {
  const TPropList& props = TSmartTimer::StaticProps();
  std::vector<std::string> names;
  for (const TPropInfo& p : props.Items()) names.push_back(p.Name);
  // Returns the number of names for a missing one. As Cycles must be found and the others must
  // come before it, the checks below also prove that all four are published.
  auto at = [&](const std::string& n) {
    return std::find(names.begin(), names.end(), n) - names.begin();
  };
  ASSERT_LT(at("Cycles"), static_cast<long>(names.size()));
  EXPECT_LT(at("TimerEvent"), at("Time"));
  EXPECT_LT(at("Time"), at("TimerMode"));
  EXPECT_LT(at("TimerMode"), at("Cycles"));
  for (const char* n : {"Time", "TimerMode", "Cycles"}) EXPECT_FALSE(props.Find(n)->Default) << n;
}

TEST_F(SmartTimerTest, RoundTripsThroughAFormFile) {
  std::unique_ptr<TComponent> t(ReadComponentFromText(
      "object Blink: TSmartTimer\n  Time = 300\n  TimerMode = tmIterate\n  Cycles = 4\nend\n"));
  auto* timer = dynamic_cast<TSmartTimer*>(t.get());
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Time(), 300);
  EXPECT_EQ(timer->TimerMode(), tmIterate);
  // No tick runs between reading and checking, so the loaded count has not been lowered yet.
  EXPECT_EQ(timer->Cycles(), 4);
  std::unique_ptr<TComponent> again(ReadComponentFromText(WriteComponentToText(timer)));
  EXPECT_EQ(WriteComponentToText(again.get()), WriteComponentToText(timer));
}

// ---- Unit start -----------------------------------------------------------------------------

class UnitStartTest : public ::testing::Test {
 protected:
  // The foundation is left stopped here; each test starts it itself or checks what happens without
  // it.
  void SetUp() override {
    KillAllTimers();
    UseManualClock();
  }
  // Starts are counted, so stopping goes on until none is left, even after a test that failed
  // halfway. The creation failure is switched off again so that it does not reach the next test.
  void TearDown() override {
    while (FoundationStarted()) FoundationStop();
    SetTimerCreationFails(false);
    KillAllTimers();
    UseRealClock();
  }
};

TEST_F(UnitStartTest, SetsTheFormatsAndKeepsTheOriginals) {
  // Both values differ from those the start sets, so the saved originals and the new formats can
  // be told apart.
  FormatSettings().ShortDateFormat = "m/d/yyyy";
  FormatSettings().DecimalSeparator = ',';
  FoundationStart();
  EXPECT_EQ(FormatSettings().ShortDateFormat, "dd.mm.yy");
  EXPECT_EQ(FormatSettings().DecimalSeparator, '.');
  EXPECT_EQ(saveShortDate, "m/d/yyyy");
  EXPECT_EQ(saveDecimalSeparator, ',');
  EXPECT_TRUE(tick_internal::SysTimerRunning());
  FoundationStop();
  EXPECT_EQ(FormatSettings().ShortDateFormat, "dd.mm.yy");  // not restored
  EXPECT_EQ(saveShortDate, "m/d/yyyy");
  // The stop leaves the formats changed, so the test has to put the defaults back for those that
  // follow.
  FormatSettings() = TFormatSettings();
}

TEST_F(UnitStartTest, NoTimerMeansNoMoreTimers) {
  SetTimerCreationFails(true);
  try {
    FoundationStart();
    FAIL() << "started without a timer";
  } catch (const EOutOfResources& e) {
    EXPECT_EQ(e.Message(), "no more timers");
  }
  EXPECT_FALSE(FoundationStarted());
  FormatSettings() = TFormatSettings();
}

TEST_F(UnitStartTest, ComponentsBeforeTheStartFailLoudly) {
  EXPECT_THROW(TSmartTimer(nullptr), EInvalidOperation);
  EXPECT_THROW(TRahmen(nullptr), EInvalidOperation);
  EXPECT_THROW(TKorvanBase(nullptr), EInvalidOperation);
  EXPECT_THROW(AddTimer([](TObject*) {}), EInvalidOperation);
  EXPECT_THROW(AddBlinker([](TObject*) {}), EInvalidOperation);
  // What components do in their destructors stays harmless.
  RemoveTimer(0);
  DisableTimer(0);
  EnableTimer(0, 100);
}

TEST_F(UnitStartTest, NestedStartsStopWithTheLast) {
  {
    TFoundationGuard outer;
    int id = AddTimer([](TObject*) {});
    {
      TFoundationGuard inner;
    }
    // Leaving the inner guard only undoes its own start: the service and the entry added under the
    // outer guard live on.
    EXPECT_TRUE(FoundationStarted());
    EXPECT_NE(tick_internal::FindEntry(id), nullptr);
  }
  EXPECT_FALSE(FoundationStarted());
  EXPECT_FALSE(tick_internal::SysTimerRunning());
  FormatSettings() = TFormatSettings();
}

TEST_F(UnitStartTest, StopFreesEntriesAndTheTimer) {
  FoundationStart();
  int calls = 0;
  auto smart = std::make_unique<TSmartTimer>(nullptr);
  smart->TimerEvent = [&](TObject*, bool) { ++calls; };
  smart->SetTimerMode(tmTicking);
  // Stops the service while the smart timer is still ticking. Ten tick lengths later there is no
  // event, and the clock has no timer pending.
  FoundationStop();
  AdvanceTime(10 * kTickMs);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(MsUntilNextTimer(), -1);
  smart.reset();  // its destructor's RemoveTimer finds no service
  FormatSettings() = TFormatSettings();
}

}  // namespace
}  // namespace korvan::test
