// A day on the manual clock: a form with 100 components of every kind the package has, the
// shared tick running for 24 hours (about 1.6 million ticks) with values changing all the
// while. The memory in use at the end is what it was at the start, give or take a little:
// no tick, no blink and no redraw keeps anything.
#include <malloc.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "charts/oscillo.h"
#include "classlib/backend/clock.h"
#include "classlib/components/properties.h"
#include "classlib/components/registry.h"
#include "foundation/korvan_timer.h"
#include "tests/support/korvan_testing.h"

#if defined(__SANITIZE_ADDRESS__)
#define KORVAN_LONGRUN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVAN_LONGRUN_ASAN 1
#endif
#endif

#ifdef KORVAN_LONGRUN_ASAN
// The sanitizer's allocator counts what it hands out; malloc's own statistics stay empty.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace korvan {
namespace {

// Every component class of the package, by the name form files know it under.
const char* const kKinds[] = {
    "TSmartTimer",    "TPoti270",     "TSelector270", "TPoti10T",     "TPotiSlide",
    "TSelectorSlide", "TSlider",      "TBevel3D",     "TLedCheck",    "TLedButton",
    "TMeter90",       "TDisplay",     "TOscillo",     "TytGraph",     "TRecControl",
    "TxyGraph",       "TxyGraphN",    "TDisp7Seg",    "TDisp14Seg",   "TSpin7Seg",
    "TCtrlTimer",     "TKvClock",     "TStroke",      "TDurare",      "TKompass",
    "TKvNumEdit",     "TNumEdit",     "TJoyStick",    "TUpDownT",     "TLeftRightT",
    "TAlphaBar",      "TFiFo",        "TComPortN",    "TComDataPacket", "TComComboBox",
    "TComRadioGroup", "TComLed",      "TComTerminal", "TComPortT",    "TComPort",
};
constexpr int kPerKind = 100;
constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// A sanitizer build runs an hour of the day: the same paths, a twenty-fourth of the time.
#ifdef KORVAN_LONGRUN_ASAN
constexpr std::int64_t kRunMs = kDayMs / 24;
#else
constexpr std::int64_t kRunMs = kDayMs;
#endif
// One component gets a new value every this many ticks, in turn; the blinking ones blink on
// every cycle.
constexpr int kChangeEvery = 16;
// What may stay allocated beyond the start: caches filled once (fonts, glyphs) and the
// allocator's own bookkeeping.
constexpr std::int64_t kSlackBytes = 2 << 20;

std::int64_t BytesInUse() {
#ifdef KORVAN_LONGRUN_ASAN
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

// Sets a published property through its metadata, as a form file would; false when the
// class has no such property.
bool SetProp(TComponent* C, const char* Name, double Number) {
  const TPropInfo* info = C->Props().Find(Name);
  if (!info || info->IsObject() || !info->Set) return false;
  TPropValue v;
  switch (info->Kind) {
    case pkInteger:
      v = TPropValue::Integer(static_cast<std::int64_t>(std::lround(Number)));
      break;
    case pkFloat:
      v = TPropValue::Real(Number);
      break;
    case pkBoolean:
      v = TPropValue::Ident(Number != 0 ? "True" : "False");
      break;
    case pkString:
      v = TPropValue::String(std::to_string(std::lround(Number)));
      break;
    default:
      return false;
  }
  TPropContext context;
  context.Instance = C;
  info->Set(C, v, *info, context);
  return true;
}

bool SetIdent(TComponent* C, const char* Name, const char* Ident) {
  const TPropInfo* info = C->Props().Find(Name);
  if (!info || !info->Set) return false;
  TPropContext context;
  context.Instance = C;
  info->Set(C, TPropValue::Ident(Ident), *info, context);
  return true;
}

class LongRun : public testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
  }
  void TearDown() override {
    FoundationStop();
    AppFixture::TearDown();
  }
};

// Gives the component its next value: the first of the value-like properties it publishes.
void ChangeValue(TComponent* C, long long Step) {
  const double wave = 50 + 45 * std::sin(static_cast<double>(Step) / 97.0);
  if (auto* o = dynamic_cast<TOscillo*>(C)) {
    if (o->BufferFill() >= o->BufferLen()) o->SetRecStart(true);
    o->SetBuffer(static_cast<Single>(wave * 40), static_cast<Single>(-wave * 40), 0, 1000);
    return;
  }
  for (const char* name : {"Value", "ValueFloat", "ValueInt", "Position", "NameHead", "Caption"})
    if (SetProp(C, name, wave)) return;
}

TEST_F(LongRun, ADayOfTicksWithChangingValuesKeepsNoMemory) {
  testing::FormHost host(1200, 900);
  std::vector<TComponent*> all;
  for (const char* kind : kKinds) {
    const TComponentFactory* factory = GetClass(kind);
    ASSERT_NE(factory, nullptr) << kind;
    for (int i = 0; i < kPerKind; ++i) {
      TComponent* c = (*factory)(host.Form());
      if (auto* control = dynamic_cast<TControl*>(c)) {
        control->SetParent(host.Form());
        const int n = static_cast<int>(all.size());
        control->SetBounds(n % 40 * 30, n / 40 % 30 * 30, 60, 40);
      }
      // One in twenty of each kind blinks and ticks on the shared timer wherever it can.
      if (i % 20 == 0) {
        SetProp(c, "LedBlink1", 1);
        SetProp(c, "LedOn2", 1);
        SetProp(c, "DigitBlink", 1);
        SetProp(c, "CaptBlink", 1);
        SetProp(c, "Damping", 1);
        SetIdent(c, "TimerMode", "tmTicking");
      }
      all.push_back(c);
    }
  }
  host.Process();
  // A first round of every value and ten minutes of ticks fill what is filled once.
  long long step = 0;
  for (TComponent* c : all) ChangeValue(c, step++);
  for (int t = 0; t < 600 * 1000 / kTickMs; ++t) {
    if (t % kChangeEvery == 0) ChangeValue(all[step % all.size()], step), ++step;
    AdvanceTime(kTickMs);
  }
  host.Process();
  malloc_trim(0);
  const std::int64_t start = BytesInUse();

  const long long ticks = kRunMs / kTickMs;
  for (long long t = 0; t < ticks; ++t) {
    if (t % kChangeEvery == 0) ChangeValue(all[step % all.size()], step), ++step;
    AdvanceTime(kTickMs);
  }
  host.Process();
  malloc_trim(0);
  const std::int64_t end = BytesInUse();
  EXPECT_LE(end, start + kSlackBytes) << "grew by " << (end - start) << " bytes over " << ticks
                                      << " ticks";
  EXPECT_EQ(host->ComponentCount(), static_cast<int>(all.size()));
}

}  // namespace
}  // namespace korvan
