/*
 * Tests two components that act on the form owning them: one keeps the form's size within limits,
 * the other detects that the application is already running. The size tests resize the form and
 * look at the bounds and events that result. The instance tests start a second process and judge
 * by its exit code whether it was asked to come to the front, or whether its own request was
 * answered. A temporary runtime directory and the application title tie both processes to the same
 * instance name, so these must be set before a check runs.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "system/krvmisc2_formbound.h"
#include "tests/support/instance_peer.h"
#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

// ---- TFormSize --------------------------------------------------------------------------------

class FormSizeTest : public SystemTest {
 protected:
  void SetUp() override {
    SystemTest::SetUp();
    RegisterKrvMisc2Forms();
  }
  TForm* Form() { return Host->Form(); }
};

TEST_F(FormSizeTest, FreshComponentLeavesTheFormAlone) {
  Form()->SetBounds(10, 20, 150, 120);
  TFormSize s(Form());
  // With no limits set, a small size passes through unchanged. Merely creating the component does
  // take away the maximize button.
  Form()->SetBounds(10, 20, 90, 70);
  EXPECT_EQ(Form()->Width(), 90);
  EXPECT_EQ(Form()->Height(), 70);
  EXPECT_FALSE(Form()->BorderIcons().Contains(biMaximize));
  EXPECT_TRUE(Form()->BorderIcons().Contains(biMinimize));
}

TEST_F(FormSizeTest, LimitsClampAtOnceAndAtEveryResize) {
  Form()->SetBounds(10, 20, 150, 120);
  TFormSize s(Form());
  s.SetWidthMin(300);
  // Setting the limit widens the form from 150 to 300 at once, without waiting for the next
  // resize.
  EXPECT_EQ(Form()->Width(), 300);
  Form()->SetBounds(10, 20, 100, 120);
  EXPECT_EQ(Form()->Width(), 300);
  s.SetHeightMax(200);
  Form()->SetBounds(30, 40, 320, 500);
  // The width of 320 is within the limits and stays, while the height of 500 is cut to 200. The
  // position is kept, so the bottom edge lands at 40 + 200 = 240.
  EXPECT_EQ(Form()->BoundsRect(), (TRect{30, 40, 350, 240}));
  // When two limits contradict each other, the one already set wins and the new one is adjusted.
  s.SetWidthMax(200);  // below the minimum: raised to it
  EXPECT_EQ(s.WidthMax(), 300);
  s.SetHeightMin(250);  // above the maximum: lowered to it
  EXPECT_EQ(s.HeightMin(), 200);
}

TEST_F(FormSizeTest, NegativeMinimumIsStoredWithoutResizing) {
  Form()->SetBounds(0, 0, 150, 120);
  TFormSize s(Form());
  int resizes = 0;
  s.OnResize = [&](TObject*) { ++resizes; };
  s.SetWidthMin(-5);
  EXPECT_EQ(s.WidthMin(), -5);
  // A resize would have raised the event, so a count of zero shows that the form was not touched.
  EXPECT_EQ(resizes, 0);
  s.SetLeftMin(10);  // kept, no part in the check
  EXPECT_EQ(s.LeftMin(), 10);
  EXPECT_EQ(Form()->Left(), 0);
}

TEST_F(FormSizeTest, TakesOverTheFormsResizeEvent) {
  int own = 0;
  Form()->OnResize = [&](TObject*) { ++own; };
  std::vector<TObject*> senders;
  std::vector<int> widths;
  {
    TFormSize s(Form());
    s.SetWidthMin(200);
    s.OnResize = [&](TObject* Sender) {
      senders.push_back(Sender);
      widths.push_back(Form()->Width());
    };
    Form()->SetBounds(0, 0, 100, 100);
    // The form's own handler is replaced while the component lives and no longer runs.
    EXPECT_EQ(own, 0);
    ASSERT_FALSE(senders.empty());
    EXPECT_EQ(senders.back(), Form());
    // The component's handler runs after the clamping, so it last sees 200 and not the requested
    // 100.
    EXPECT_EQ(widths.back(), 200);
  }
  // Destroying the component leaves the form's event empty; the earlier handler is not put back.
  EXPECT_FALSE(Form()->OnResize);
}

TEST_F(FormSizeTest, DesignTimeRefusesAWrongOwnerAndASecondComponent) {
  TComponent notAForm(nullptr);
  notAForm.SetDesigning(true);
  try {
    TFormSize s(&notAForm);
    FAIL() << "accepted";
  } catch (const TFormNotOwner& e) {
    // The messages contain tab characters, in different places for the two components, and are
    // compared exactly.
    EXPECT_EQ(std::string(e.what()), "The owner of FormSize Component\tis not a TForm");
  }
  try {
    TDoubleInst d(&notAForm);
    FAIL() << "accepted";
  } catch (const TFormNotOwner& e) {
    EXPECT_EQ(std::string(e.what()), "The owner\tof DoubleInst Component\tis not a TForm");
  }
  TForm designed(nullptr);
  designed.SetDesigning(true);
  // The form owns the component and frees it, so the test keeps no pointer.
  new TFormSize(&designed);
  EXPECT_THROW(new TFormSize(&designed), TDuplicateComponent);
  new TDoubleInst(&designed);
  try {
    new TDoubleInst(&designed);
    FAIL() << "accepted";
  } catch (const TDuplicateComponent& e) {
    EXPECT_EQ(std::string(e.what()), "There is already a DoubleInst component on this Form");
  }
  TComponent runTime(nullptr);
  // The friendly errors belong to design time. At run time a wrong owner fails with a plain cast
  // error.
  EXPECT_THROW(TFormSize s(&runTime), EInvalidCast);
}

TEST_F(FormSizeTest, RoundTripKeepsTheLimits) {
  auto* s = new TFormSize(Form());
  s->SetName("Limits");
  s->SetWidthMin(120);
  s->SetHeightMax(400);
  TForm target(nullptr);
  auto* s2 = RoundTrip(Form(), s, &target);
  ASSERT_NE(s2, nullptr);
  ExpectSameLeafProperties(s, s2, TFormSize::StaticProps());
}

// ---- TDoubleInst ------------------------------------------------------------------------------

class DoubleInstTest : public FormSizeTest {
 protected:
  void SetUp() override {
    FormSizeTest::SetUp();
    // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
    char tmpl[] = "/tmp/doubleinst-XXXXXX";
    Run = mkdtemp(tmpl);
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    if (old) OldRun = old;
    setenv("XDG_RUNTIME_DIR", Run.c_str(), 1);
    // The file name part of this title is panel_gallery, the name the helper processes are started
    // with. If the two differed, the instances would not find each other.
    Application->SetTitle("/opt/demo/panel_gallery");
  }
  void TearDown() override {
    if (OldRun.empty()) unsetenv("XDG_RUNTIME_DIR");
    else setenv("XDG_RUNTIME_DIR", OldRun.c_str(), 1);
    Application->SetTitle("");
    // The terminated flag belongs to the shared Application and would otherwise carry over into
    // the next test.
    Application->ResetTerminated();
    std::system(("rm -rf " + Run).c_str());
    FormSizeTest::TearDown();
  }
  // A first instance in another process: holds the name, answers one request, exits 0 when
  // it was asked to come to the front.
  pid_t FirstInstance() {
    const pid_t pid = korvan::testing::StartFirstInstance("panel_gallery");
    EXPECT_GT(pid, 0);
    return pid;
  }
  static int ExitOf(pid_t Pid) { return korvan::testing::ExitOf(Pid); }
  std::string Run, OldRun;
};

TEST_F(DoubleInstTest, NameIsTheFileNamePartOfTheTitle) {
  struct Case { std::string title, name; } cases[] = {
      {"c:\\apps\\demo.exe", "demo.exe"}, {"/usr/bin/demo", "demo"}, {"plain", "plain"}, {"a:b", "b"},
      {std::string(300, 'x'), std::string(255, 'x')}};
  for (const auto& c : cases) EXPECT_EQ(TDoubleInst::InstanceName(c.title), c.name);
}

TEST_F(DoubleInstTest, FirstInstanceHoldsTheNameQuietly) {
  auto* d = new TDoubleInst(Form());
  // The message is switched on so that its absence proves something: the first instance must
  // neither beep nor show it.
  d->SetShowInfo(true);
  d->CheckForPrevious();
  EXPECT_TRUE(d->HoldsName());
  EXPECT_EQ(Beeps(), 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Application->Terminated());
  struct stat st {};
  ASSERT_EQ(stat((Run + "/korvan").c_str(), &st), 0);
  // The directory made below the runtime directory is open to its owner only.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(DoubleInstTest, SecondInstanceSwitchesToTheFirstAndEnds) {
  // The other process must hold the name before the check runs, or this one would become the first
  // instance.
  pid_t first = FirstInstance();
  auto* d = new TDoubleInst(Form());
  d->SetShowInfo(true);
  d->SetSwitchToPrev(true);
  d->CheckForPrevious();
  EXPECT_FALSE(d->HoldsName());
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"This Application is already running!\r\nSwitch to first Instance"});
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(ExitOf(first), 0);
}

TEST_F(DoubleInstTest, WithoutSwitchTheHandlerDecides) {
  // An empty text selects the standard message. The two cases also cover both answers the handler
  // can give.
  struct Case { bool abort; const char* info; } cases[] = {{false, ""}, {true, "Busy"}};
  for (auto c : cases) {
    pid_t first = FirstInstance();
    auto* d = new TDoubleInst(Form());
    d->SetShowInfo(true);
    d->SetInfoText(c.info);
    std::vector<bool> arrived;
    // AbortInst arrives as false, so the application goes on unless the handler sets it to true.
    d->OnDuplicate = [&](TObject* Sender, bool& AbortInst) {
      EXPECT_EQ(Sender, d);
      arrived.push_back(AbortInst);
      AbortInst = c.abort;
    };
    d->CheckForPrevious();
    EXPECT_EQ(arrived, std::vector<bool>{false});
    EXPECT_EQ(Messages().back(), *c.info ? c.info : "This Application is already running!");
    EXPECT_EQ(Application->Terminated(), c.abort);
    EXPECT_NE(ExitOf(first), 0);  // never asked to come to the front
    // The form would keep the component otherwise, and its handler refers to locals of this round.
    // The terminated flag is reset as well, so the next case starts fresh.
    delete d;
    Application->ResetTerminated();
  }
}

TEST_F(DoubleInstTest, FirstInstanceComesBackWhenASecondAsks) {
  auto* d = new TDoubleInst(Form());
  d->CheckForPrevious();
  ASSERT_TRUE(d->HoldsName());
  // Minimized first, so that coming to the front can be seen as a change of window state.
  Form()->SetWindowState(wsMinimized);
  const pid_t second = korvan::testing::StartSecondInstance("panel_gallery");
  // The request is answered in this process, so time has to move on here while the second one is
  // awaited. Its exit code 0 shows that it got its answer.
  EXPECT_EQ(korvan::testing::ExitOf(second, [] { AdvanceTime(200); }), 0);
  EXPECT_EQ(Form()->WindowState(), wsNormal);
}

TEST_F(DoubleInstTest, ReadingTheFormRunsTheCheck) {
  auto* d = new TDoubleInst(Form());
  d->SetName("Guard");
  d->SetShowInfo(true);
  d->SetInfoText("Once only");
  TForm target(nullptr);
  auto* d2 = RoundTrip(Form(), d, &target);
  ASSERT_NE(d2, nullptr);
  ExpectSameLeafProperties(d, d2, TDoubleInst::StaticProps());
  EXPECT_TRUE(d2->HoldsName());
  // The original was never told to check and so holds no name; only the loaded copy ran the check,
  // as part of being read.
  EXPECT_FALSE(d->HoldsName());
}

}  // namespace
}  // namespace korvan::test
