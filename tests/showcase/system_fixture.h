// The demo-window fixture with spinner steps and whole ticks of the shared timer.
#pragma once

#include "foundation/korvan_timer.h"
#include "operating/tasten_spin.h"
#include "tests/showcase/showcase_fixture.h"

namespace korvan::test {

class SystemWindows : public DemoWindowTest {
 protected:
  // One step of a spinner by its up or down button (press and release).
  void Step(TSpinBase* Spin, bool Up) {
    const TRect r = Up ? Spin->UpRect() : Spin->DownRect();
    ClickOn(Spin, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void StepTo(TSpinBase* Spin, int Position) {
    for (int n = 0; n < 20 && Spin->Position() != Position; ++n) Step(Spin, Spin->Position() < Position);
    ASSERT_EQ(Spin->Position(), Position) << Spin->Name();
  }
  // Advances the manual clock by whole ticks of the shared timer.
  void Ticks(int N) {
    for (int i = 0; i < N; ++i) {
      AdvanceTime(kTickMs);
      Host->Process();
    }
  }
};

}  // namespace korvan::test
