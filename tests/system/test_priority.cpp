#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "system/korvbits_priority.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

class PriorityTest : public SystemTest {
 protected:
  // Runs Body in a child process, so the test process keeps its own priority.
  template <class F>
  static int InChild(F Body) {
    pid_t pid = fork();
    if (pid == 0) _exit(Body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
  }
};

TEST_F(PriorityTest, ClassesReachTheSystemAndFailuresAreReported) {
  const bool privileged = geteuid() == 0;
  EXPECT_EQ(InChild([&] {
              TKvProcPriority p(nullptr);
              if (p.GetPriority() != 32) return 1;
              p.SetPriority(64);
              if (!p.LastResult() || p.GetPriority() != 64 || getpriority(PRIO_PROCESS, 0) != 19) return 2;
              // Back up from idle needs the privilege: without it the refusal is the result.
              p.SetPriority(128);
              if (p.LastResult() != privileged) return 3;
              if (privileged && (p.GetPriority() != 128 || getpriority(PRIO_PROCESS, 0) != -10)) return 4;
              if (!privileged && p.GetPriority() != 64) return 5;
              return 0;
            }),
            0);
}

TEST_F(PriorityTest, OtherValuesAreRefusedWithAMessage) {
  EXPECT_EQ(InChild([&] {
              TKvProcPriority p(nullptr);
              p.SetPriority(100);
              if (Messages() != std::vector<std::string>{"Priority should be within 32, 64, 128, 256"}) return 1;
              return p.GetPriority() == 32 ? 0 : 2;
            }),
            0);
}

TEST_F(PriorityTest, DesignerKeepsTheStoredValue) {
  TComponent owner(nullptr);
  owner.SetDesigning(true);
  auto* p = new TKvProcPriority(&owner);
  p->SetPriority(256);
  EXPECT_EQ(p->GetPriority(), 256);
  EXPECT_EQ(CurrentPriorityClass(), 32);
}

}  // namespace
}  // namespace korvan::test
