/*
 * Checks how simulated mouse and wheel input reaches controls: capture, shift states, double
 * clicks, disabled controls, cursor clipping and wheel routing. FormHost delivers presses, moves
 * and releases at positions relative to a given control, and TLogged controls write what they
 * receive into the fixture's log. A test then compares the whole sequence, so the order of events
 * matters as much as their content. Time moves by AdvanceTime, which decides whether two presses
 * can pair up as a double click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::FormHost;

// Logs every mouse event it gets, with its own name.
class TLogged : public TCustomControl {
 public:
  // The parent is the owner too, so the form frees the control. The log is held by reference and
  // belongs to the fixture, which outlives the host declared in the test body.
  TLogged(TWinControl* parent, const std::string& name, TRect bounds, std::vector<std::string>& log)
      : TCustomControl(parent), FLog(log), FName(name) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  TShiftState LastShift;
  TPoint LastPos;
  bool KeepCapture = false;  // takes the mouse in MouseUp, as an open list does

 protected:
  void MouseDown(TMouseButton b, TShiftState s, int x, int y) override { Note("down", s, x, y); }
  void MouseMove(TShiftState s, int x, int y) override { Note("move", s, x, y); }
  void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
    Note("up", s, x, y);
    if (KeepCapture) SetMouseCapture(true);
  }
  void Click() override { FLog.push_back(FName + ".click"); }
  void DblClick() override { FLog.push_back(FName + ".dblclick"); }
  // Entering and leaving arrive as messages and have no override of their own here, so they are
  // logged on the way to the base.
  void WndProc(TMessage& m) override {
    if (m.Msg == CM_MOUSEENTER) FLog.push_back(FName + ".enter");
    if (m.Msg == CM_MOUSELEAVE) FLog.push_back(FName + ".leave");
    TCustomControl::WndProc(m);
  }

 private:
  // Keeps the last state and position for direct checks and adds one line such as
  // "a.down(double)@12,8".
  void Note(const char* what, TShiftState s, int x, int y) {
    LastShift = s;
    LastPos = {x, y};
    FLog.push_back(FName + "." + what + (s.Contains(ssDouble) ? "(double)" : "") + "@" + std::to_string(x) + "," +
                   std::to_string(y));
  }
  std::vector<std::string>& FLog;
  std::string FName;
};

class Input : public testing::AppFixture {
 protected:
  std::vector<std::string> log;
  // Empties the log as it returns it, so that the next comparison covers just what came after.
  std::vector<std::string> Take() {
    auto r = log;
    log.clear();
    return r;
  }
};

// Both controls sit at y 10, a at x 10 and b at x 100. The point 5,5 in b is 105,15 on the form
// and so 95,5 in a; the release at 6,6 becomes 96,6. Enter and leave still follow the pointer
// during the capture, and the release outside a gives no click.
TEST_F(Input, PressCapturesUntilRelease) {
  FormHost host(200, 100);
  auto* a = new TLogged(host.Form(), "a", Bounds(10, 10, 50, 50), log);
  auto* b = new TLogged(host.Form(), "b", Bounds(100, 10, 50, 50), log);
  host.Press(a, 5, 5);
  host.Move(b, 5, 5, {});
  host.Release(b, 6, 6);
  // Moves and the release reach the pressed control in its own coordinates, outside it.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.enter", "a.down@5,5", "a.leave", "b.enter", "a.move@95,5",
                                              "a.up@96,6"}));
  // The capture taken by the press ends with the release, so the next move reaches b.
  EXPECT_EQ(GetCaptureControl(), nullptr);
  host.Move(b, 7, 7);
  EXPECT_EQ(Take(), std::vector<std::string>{"b.move@7,7"});
}

TEST_F(Input, AControlThatTakesTheMouseInMouseUpKeepsItPastTheRelease) {
  FormHost host(200, 100);
  auto* a = new TLogged(host.Form(), "a", Bounds(10, 10, 50, 50), log);
  auto* b = new TLogged(host.Form(), "b", Bounds(100, 10, 50, 50), log);
  a->KeepCapture = true;
  // MouseUp takes the capture while the release is being handled, and ending the press must not
  // undo that.
  host.Click(a, 5, 5);
  EXPECT_EQ(GetCaptureControl(), a);
  Take();
  host.Move(b, 5, 5);
  host.Click(b, 5, 5);  // press and release outside reach a, which keeps the mouse once more
  a->KeepCapture = false;
  // With KeepCapture off, MouseUp no longer asks for the mouse, so this shows that the earlier
  // capture survives a release by itself.
  host.Release(b, 5, 5);  // a capture the control took lasts until it lets go
  EXPECT_EQ(GetCaptureControl(), a);
  a->SetMouseCapture(false);
  host.Move(b, 6, 6);
  // The pointer entered b during the capture, so the last move brings no second "b.enter".
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.leave", "b.enter", "a.move@95,5", "a.down@95,5", "a.up@95,5",
                                              "a.up@95,5", "b.move@6,6"}));
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(Input, ReleaseOutsideGivesNoClick) {
  FormHost host(200, 100);
  auto* a = new TLogged(host.Form(), "a", Bounds(10, 10, 50, 50), log);
  host.Press(a, 5, 5);
  // The control is 50 wide, so x 60 lies outside it: the release is still delivered, but without a
  // click.
  host.Release(a, 60, 5);
  // Puts the next press too late to count as the second of a double click.
  AdvanceTime(1000);
  host.Click(a, 5, 5);
  // In a complete click, Click comes before MouseUp.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.enter", "a.down@5,5", "a.leave", "a.up@60,5", "a.enter",
                                              "a.down@5,5", "a.click", "a.up@5,5"}));
}

TEST_F(Input, ShiftStatesCarryKeysAndButtonsHeld) {
  FormHost host(100, 100);
  auto* a = new TLogged(host.Form(), "a", Bounds(0, 0, 100, 100), log);
  struct Case {
    TMouseButton button;
    TShiftState modifiers;
    // The button that changes is part of the state on the way down and already gone from it on the
    // way up, while the modifiers stay in both.
    TShiftState onDown;
    TShiftState onUp;
  } cases[] = {
      {mbLeft, {}, {ssLeft}, {}},
      {mbRight, {ssShift}, {ssShift, ssRight}, {ssShift}},
      {mbMiddle, {ssCtrl, ssAlt}, {ssCtrl, ssAlt, ssMiddle}, {ssCtrl, ssAlt}},
      {mbLeft, {ssShift, ssCtrl}, {ssShift, ssCtrl, ssLeft}, {ssShift, ssCtrl}},
  };
  for (const auto& c : cases) {
    AdvanceTime(1000);  // no double clicks between cases
    host.Press(a, 10, 10, c.button, c.modifiers);
    EXPECT_EQ(a->LastShift, c.onDown) << "button " << c.button;
    host.Release(a, 10, 10, c.button, c.modifiers);
    EXPECT_EQ(a->LastShift, c.onUp) << "button " << c.button;
  }
  // A second button pressed while the first is held sees both.
  AdvanceTime(1000);
  host.Press(a, 10, 10, mbLeft);
  host.Press(a, 10, 10, mbRight);
  EXPECT_EQ(a->LastShift, (TShiftState{ssLeft, ssRight}));
  // Releasing one of two held buttons must not end the capture; it lasts until the last one is up.
  host.Release(a, 10, 10, mbRight);
  EXPECT_EQ(a->LastShift, TShiftState{ssLeft});
  EXPECT_EQ(GetCaptureControl(), a);
  host.Release(a, 10, 10, mbLeft);
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(Input, SecondPressOfADoubleClickCarriesSsDouble) {
  FormHost host(100, 100);
  auto* a = new TLogged(host.Form(), "a", Bounds(0, 0, 100, 100), log);
  host.Click(a, 10, 10);
  AdvanceTime(500);
  // Half a second later and two pixels off on each axis still counts as a double click. DblClick
  // comes before the second MouseDown, and the second release still gives a Click.
  host.Click(a, 12, 8);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.enter", "a.down@10,10", "a.click", "a.up@10,10", "a.dblclick",
                                              "a.down(double)@12,8", "a.click", "a.up@12,8"}));
  // A third press starts over.
  host.Click(a, 12, 8);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.down@12,8", "a.click", "a.up@12,8"}));
}

TEST_F(Input, DoubleClickNeedsTimeDistanceAndButton) {
  FormHost host(100, 100);
  auto* a = new TLogged(host.Form(), "a", Bounds(0, 0, 100, 100), log);
  struct Case {
    int waitMs;
    int dx;
    TMouseButton second;
    bool doubled;
  } cases[] = {
      {0, 0, mbLeft, true},   {500, 2, mbLeft, true},  {501, 0, mbLeft, false},
      {0, 3, mbLeft, false},  {0, 0, mbRight, false},
  };
  for (const auto& c : cases) {
    // Longer than the double-click time, so the first click of a case cannot pair with the last
    // press of the case before.
    AdvanceTime(2000);
    host.Click(a, 20, 20);
    AdvanceTime(c.waitMs);
    host.Press(a, 20 + c.dx, 20, c.second);
    // Checked before the release, which overwrites LastShift.
    EXPECT_EQ(a->LastShift.Contains(ssDouble), c.doubled) << c.waitMs << " ms, " << c.dx << " px";
    host.Release(a, 20 + c.dx, 20, c.second);
  }
}

TEST_F(Input, DisabledControlsPassTheirInputToTheParent) {
  FormHost host(200, 100);
  auto* panel = new TLogged(host.Form(), "panel", Bounds(0, 0, 150, 100), log);
  auto* child = new TLogged(panel, "child", Bounds(10, 10, 40, 40), log);
  auto* formLog = &log;
  host->OnMouseDown = [formLog](TObject*, TMouseButton, TShiftState, int x, int y) {
    formLog->push_back("form.down@" + std::to_string(x) + "," + std::to_string(y));
  };
  child->SetEnabled(false);
  // The child sits at 10,10 in the panel, so its point 1,1 arrives as 11,11, and the panel gets
  // the click as well.
  host.Press(child, 1, 1);
  host.Release(child, 1, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"panel.enter", "panel.down@11,11", "panel.click", "panel.up@11,11"}));
  child->SetEnabled(true);
  // The child is enabled again, but a disabled parent blocks it too, and the press goes up to the
  // form. The panel lies at 0,0, so the position stays 11,11.
  panel->SetEnabled(false);
  AdvanceTime(1000);
  host.Press(child, 1, 1);
  host.Release(child, 1, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"panel.leave", "form.down@11,11"}));
  // With the form disabled nobody is left to take the input, and the log stays empty.
  host->SetEnabled(false);
  host.Press(child, 1, 1);
  host.Release(child, 1, 1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(Input, EnabledChangeSendsCmEnabledChangedOnlyOnChange) {
  FormHost host;
  int count = 0;
  auto* c = new TCustomControl(host.Form());
  // The old procedure is captured before it is replaced and is called for each message, so the
  // control goes on working while it is counted.
  c->SetWindowProc([c, &count, base = c->WindowProc()](TMessage& m) {
    if (m.Msg == CM_ENABLEDCHANGED) ++count;
    base(m);
  });
  // A control starts enabled, so this call and the repeated false change nothing; two real changes
  // remain.
  c->SetEnabled(true);
  c->SetEnabled(false);
  c->SetEnabled(false);
  c->SetEnabled(true);
  EXPECT_EQ(count, 2);
}

TEST_F(Input, CursorClipClampsDeliveredPositions) {
  FormHost host(200, 100);
  // Moves the form off the screen origin, so that mixing up screen and client coordinates would
  // show.
  host->SetBounds(100, 50, 200, 100);
  auto* a = new TLogged(host.Form(), "a", Bounds(10, 10, 50, 50), log);
  // The press gives a the capture, without which a move outside its bounds would not be delivered
  // to it.
  host.Press(a, 5, 5);
  const TPoint o = a->ClientToScreen({0, 0});
  TRect clip = Bounds(o.x, o.y, 50, 50);
  ClipCursor(&clip);
  host.Move(a, 80, -20);
  // The right edge of the clip is exclusive: in a width of 50, x 80 is held to 49, and y -20 to 0.
  EXPECT_EQ(a->LastPos, (TPoint{49, 0}));
  TPoint cursor;
  GetCursorPos(cursor);
  EXPECT_EQ(cursor, (TPoint{o.x + 49, o.y}));
  // A null rectangle lifts the clip. It is shared state, not tied to this host.
  ClipCursor(nullptr);
  host.Move(a, 80, -20);
  EXPECT_EQ(a->LastPos, (TPoint{80, -20}));
  host.Release(a, 80, -20);
}

TEST_F(Input, WheelGoesToTheFocusedControlThenItsParents) {
  FormHost host(200, 100);
  auto* a = new TCustomControl(host.Form());
  a->SetParent(host.Form());
  a->SetTabStop(true);
  a->SetFocus();
  std::vector<int> got;
  a->OnMouseWheel = [&](TObject*, TShiftState s, int delta, TPoint, bool& handled) {
    got.push_back(delta);
    handled = s.Contains(ssCtrl);
  };
  int formGot = 0;
  host->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    formGot += delta;
    handled = true;
  };
  // With Ctrl the control reports the turn as handled and it stops there. The second turn goes
  // unhandled to the form, whose sum is therefore -120 and not 0.
  host.Wheel(120, ssCtrl);
  host.Wheel(-120);
  EXPECT_EQ(got, (std::vector<int>{120, -120}));
  EXPECT_EQ(formGot, -120);
}

TEST_F(Input, WheelUpAndDownFollowAnUnhandledOnMouseWheel) {
  FormHost host(200, 100);
  auto* a = new TCustomControl(host.Form());
  a->SetParent(host.Form());
  a->SetTabStop(true);
  a->SetFocus();
  std::vector<std::string> got;
  bool wheelTakes = false, downTakes = true;
  a->OnMouseWheel = [&](TObject*, TShiftState, int delta, TPoint, bool& handled) {
    got.push_back("wheel " + std::to_string(delta));
    handled = wheelTakes;
  };
  a->OnMouseWheelUp = [&](TObject* sender, TShiftState shift, TPoint, bool& handled) {
    got.push_back(std::string("up") + (shift.Contains(ssShift) ? " shift" : "") + (sender == a ? "" : " ?"));
    handled = true;
  };
  a->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
    got.push_back("down");
    handled = downTakes;
  };
  host->OnMouseWheelDown = [&](TObject*, TShiftState, TPoint, bool& handled) {
    got.push_back("form down");
    handled = true;
  };
  // OnMouseWheel is asked first; if it leaves the turn unhandled, the up or down event follows by
  // the sign of the delta. A delta of -240 raises the down event once, not twice.
  host.Wheel(120, ssShift);
  host.Wheel(-240);
  downTakes = false;
  host.Wheel(-120);  // unhandled: the parent is asked
  wheelTakes = true;
  // Now OnMouseWheel handles the turn itself, so no "up" follows it.
  host.Wheel(120);
  EXPECT_EQ(got, (std::vector<std::string>{"wheel 120", "up shift", "wheel -240", "down", "wheel -120", "down",
                                           "form down", "wheel 120"}));
}

}  // namespace
}  // namespace korvan
