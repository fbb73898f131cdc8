// Unit KorvBits, its priority part: TKvProcPriority reads and sets the priority class of the
// own process, mapped onto this system's scheduling: 32 normal (nice 0), 64 idle (nice 19),
// 128 high (nice -10), 256 real-time (round-robin scheduling).
#pragma once

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "foundation/korvan.h"

namespace korvan {

class TKvProcPriority : public TComponent {
  KORVAN_CLASS(TKvProcPriority, TComponent)

 public:
  static constexpr Word kNormal = 32, kIdle = 64, kHigh = 128, kRealTime = 256;

  explicit TKvProcPriority(TComponent* AOwner);

  // In the designer the stored value; otherwise the process's class now, which is stored.
  Word GetPriority() const;
  // Another value than the four shows an error and takes 32; outside the designer the
  // process gets the class and LastResult keeps whether the system took it.
  void SetPriority(Word Value);
  // Whether the last change reached the system: False when it refused (raising the priority
  // needs the privilege for it).
  bool LastResult() const { return FResult; }

 private:
  mutable Word FPriority = kNormal;
  bool FResult = true;
};

// The priority class of the own process as the system reports it now.
Word CurrentPriorityClass();
// Gives every thread of the own process the class; false when the system refused it.
bool SetPriorityClass(Word Class);

void RegisterKorvBitsPriority();

}  // namespace korvan
