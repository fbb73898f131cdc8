/*
 * Checks how controls relate to each other: who frees whom, how focus, keys and clicks travel, and
 * how bounds, fonts, colours and coordinates pass from parent to child. A control has an owner and
 * a parent, and the two links are tested apart because either of them can free it. Probe controls
 * count their destruction and write focus and key events to a log, so the order of events across
 * controls can be compared. The focus fixture shares one log among its probes and must take the
 * host down before that log dies.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "classlib/controls/extctrls.h"
#include "classlib/controls/menus.h"
#include "classlib/controls/stdctrls.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::FormHost;

// Counts its destruction, so a test sees who freed it.
class TProbe : public TCustomControl {
 public:
  TProbe(TComponent* owner, TWinControl* parent, int* freed = nullptr) : TCustomControl(owner), FFreed(freed) {
    SetParent(parent);
  }
  ~TProbe() override {
    if (FFreed) ++*FFreed;
  }
  std::vector<std::string>* Log = nullptr;

 protected:
  // Focus messages are logged before the base class handles them, so a probe's own line comes
  // ahead of what its OnEnter or OnExit adds.
  void WndProc(TMessage& m) override {
    if (Log && m.Msg == WM_SETFOCUS) Log->push_back(Name() + ".setfocus");
    if (Log && m.Msg == WM_KILLFOCUS) Log->push_back(Name() + ".killfocus");
    TCustomControl::WndProc(m);
  }
  // Logged before the base class calls OnKeyDown, so a key the handler sets to 0 still appears
  // with its code.
  void KeyDown(Word& key, TShiftState shift) override {
    if (Log) Log->push_back(Name() + ".keydown " + std::to_string(key));
    TCustomControl::KeyDown(key, shift);
  }
  void KeyPress(char& key) override {
    if (Log) Log->push_back(Name() + ".keypress " + std::string(1, key));
    TCustomControl::KeyPress(key);
  }

 private:
  int* FFreed;
};

class Tree : public testing::AppFixture {};

// A user's form class: its children report, as they die, whether the whole form still stands.
class TUserForm : public TForm {
 public:
  TUserForm(TComponent* owner, std::vector<std::string>* log) : TForm(owner), Log(log) {
    // Reads FState, a member of the user's class, so the handler can only work while that class
    // has not been destroyed.
    OnDestroy = [this](TObject*) { Log->push_back("destroy " + FState); };
    for (int i = 0; i < 2; ++i) {
      auto* panel = new TPanel(this);
      panel->SetAlign(alTop);
      panel->SetParent(this);
      panel->OnResize = [this](TObject*) { Log->push_back("resize " + FState); };
    }
    new TWitness(this);
  }
  std::vector<std::string>* Log;

 private:
  class TWitness : public TComponent {
   public:
    explicit TWitness(TForm* form) : TComponent(form), FForm(form) {}
    ~TWitness() override {
      const bool marked = FForm->ComponentState().Contains(csDestroying);
      // While base destructors run, the object's type is no longer TUserForm, so the cast gives
      // null and nothing is logged. A line in the log therefore proves that the user's class was
      // still whole.
      if (auto* form = dynamic_cast<TUserForm*>(FForm))
        form->Log->push_back(std::string("child freed, form whole") + (marked ? ", destroying" : ""));
    }
    TForm* FForm;
  };
  std::string FState = "whole";
};

TEST_F(Tree, DeleteFreesAFormsChildrenWhileTheUsersClassIsWhole) {
  // Through delete and through Release: OnDestroy once, then the children, without realigning.
  for (bool release : {false, true}) {
    std::vector<std::string> log;
    TForm* form = new TUserForm(nullptr, &log);
    form->SetVisible(true);
    log.clear();
    if (release) {
      form->Release();
      // Release leaves the freeing to the message loop, so the loop must run before the log is
      // read.
      Application->ProcessMessages();
    } else {
      delete form;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"destroy whole", "child freed, form whole, destroying"})) << release;
  }
}

TEST_F(Tree, AFormNotFreedByDeleteLetsItsChildrenGoQuietly) {
  std::vector<std::string> log;
  {
    // Going out of scope runs the user's destructor first; the base then frees the children, when
    // the handlers and FState are past use.
    TUserForm form(nullptr, &log);
    log.clear();
  }
  EXPECT_EQ(log, std::vector<std::string>{});  // no OnDestroy or OnResize of the dead class
}

TEST_F(Tree, ParentFreesTheChildrenItHoldsWhoeverOwnsThem) {
  FormHost host;
  int freed = 0;
  auto* panel = new TPanel(host.Form());
  panel->SetParent(host.Form());
  auto* owned = new TProbe(host.Form(), panel, &freed);   // owned by the form
  auto* orphan = new TProbe(nullptr, panel, &freed);      // owned by nobody
  const int components = host->ComponentCount();
  EXPECT_EQ(owned->Owner(), host.Form());
  EXPECT_EQ(owned->Parent(), panel);
  EXPECT_EQ(panel->ControlCount(), 2);
  (void)orphan;
  delete panel;
  // The two counts cover different pairs: freed counts the owned and the orphan probe, while the
  // form's list loses the panel and the owned probe.
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(host->ComponentCount(), components - 2);  // the panel and the owned child left the form
  EXPECT_EQ(host->ControlCount(), 0);
}

TEST_F(Tree, ListsOfChildrenFormsAndButtonsRefuseIndexesOutsideThem) {
  FormHost host;
  auto* panel = new TPanel(host.Form());
  panel->SetParent(host.Form());
  auto* group = new TRadioGroup(host.Form());
  group->SetParent(host.Form());
  group->Items()->Add("one");
  EXPECT_EQ(host->Controls(1), group);
  EXPECT_EQ(group->Buttons(0)->Caption(), "one");
  EXPECT_EQ(Screen->Forms(Screen->FormCount() - 1), host.Form());
  const std::function<void()> refused[] = {
      [&] { host->Controls(2); },     [&] { host->Controls(-1); },
      [&] { panel->Controls(0); },    [&] { group->Buttons(1); },
      [&] { group->Buttons(-1); },    [&] { Screen->Forms(Screen->FormCount()); },
  };
  for (const auto& call : refused) EXPECT_THROW(call(), EListError);
}

TEST_F(Tree, FreeingTheOwnerTakesAChildOutOfItsParent) {
  FormHost host;
  auto* owner = new TComponent(nullptr);
  int freed = 0;
  // Owner and parent differ here. Dying through the owner must also take the probe out of the
  // form's list, or the form would free it a second time.
  new TProbe(owner, host.Form(), &freed);
  EXPECT_EQ(host->ControlCount(), 1);
  delete owner;
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(host->ControlCount(), 0);
}

TEST_F(Tree, ReparentingMovesAControlBetweenParents) {
  FormHost host;
  auto* a = new TPanel(host.Form());
  auto* b = new TPanel(host.Form());
  a->SetParent(host.Form());
  b->SetParent(host.Form());
  auto* c = new TProbe(host.Form(), a);
  c->SetParent(b);
  EXPECT_EQ(a->ControlCount(), 0);
  EXPECT_EQ(b->ControlCount(), 1);
  EXPECT_EQ(c->Owner(), host.Form());
  EXPECT_TRUE(b->ContainsControl(c));
  EXPECT_THROW(a->SetParent(a), EInvalidOperation);
}

TEST_F(Tree, PopupMenuReferenceIsClearedWhenTheMenuDies) {
  FormHost host;
  auto* menu = new TPopupMenu(nullptr);
  auto* c = new TProbe(host.Form(), host.Form());
  c->SetPopupMenu(menu);
  EXPECT_EQ(c->PopupMenu(), menu);
  // The menu has no owner, so the test frees it while the probe still refers to it; a freed
  // address must not remain.
  delete menu;
  EXPECT_EQ(c->PopupMenu(), nullptr);
}

// Four probes are made in order, so a to d start in tab order 0 to 3.
class Focus : public testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    host = std::make_unique<FormHost>();
    for (const char* name : {"a", "b", "c", "d"}) {
      auto* p = new TProbe(host->Form(), host->Form());
      p->SetName(name);
      p->SetTabStop(true);
      p->Log = &log;
      probes.push_back(p);
    }
  }
  void TearDown() override {
    // Members die in reverse order, which would destroy log before host; freeing the form first
    // keeps the probes' last focus messages away from a dead log.
    host.reset();
    AppFixture::TearDown();
  }
  std::vector<std::string> Take() {
    auto r = log;
    log.clear();
    return r;
  }
  std::unique_ptr<FormHost> host;
  std::vector<TProbe*> probes;
  std::vector<std::string> log;
};

TEST_F(Focus, TabFollowsTabOrderAndSkipsWhatCannotTakeFocus) {
  probes[3]->SetTabOrder(0);  // d, a, b, c
  probes[1]->SetEnabled(false);
  probes[2]->SetTabStop(false);
  probes[0]->SetFocus();
  log.clear();
  auto focused = [] { return Screen->ActiveControl() ? Screen->ActiveControl()->Name() : std::string("-"); };
  host->Key(VK_TAB);
  EXPECT_EQ(focused(), "d");  // b disabled, c no tab stop: wraps to d
  host->Key(VK_TAB);
  EXPECT_EQ(focused(), "a");
  host->Key(VK_TAB, ssShift);
  EXPECT_EQ(focused(), "d");
  // 9 is VK_TAB: the focused probe gets the key first, then loses the focus before the next one
  // gains it.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.keydown 9", "a.killfocus", "d.setfocus", "d.keydown 9",
                                              "d.killfocus", "a.setfocus", "a.keydown 9", "a.killfocus",
                                              "d.setfocus"}));
  EXPECT_EQ(host->Form()->ActiveControl(), probes[3]);
}

TEST_F(Focus, ShowingAFormFocusesItsFirstTabStop) {
  TForm form(nullptr);
  auto* x = new TProbe(&form, &form);
  auto* y = new TProbe(&form, &form);
  x->SetTabStop(true);
  y->SetTabStop(true);
  // y is made last but put first in tab order, so it and not x gets the focus.
  y->SetTabOrder(0);
  form.Show();
  EXPECT_TRUE(y->Focused());
  EXPECT_EQ(form.ActiveControl(), y);
  form.Hide();
  EXPECT_FALSE(y->Focused());
}

TEST_F(Focus, KeysGoToTheFocusedControlAfterTheFormsPreview) {
  probes[1]->SetFocus();
  log.clear();
  host->Type("q");
  EXPECT_EQ(Take(), (std::vector<std::string>{"b.keydown 81", "b.keypress q"}));
  host->Form()->SetKeyPreview(true);
  host->Form()->OnKeyDown = [&](TObject*, Word& key, TShiftState) {
    log.push_back("form.keydown " + std::to_string(key));
    // A key of 0 stops at the form: b gets no keydown 88, but the character still arrives as a
    // keypress.
    if (key == 'X') key = 0;  // the form takes it
  };
  host->Form()->OnKeyPress = [&](TObject*, char& key) { key = static_cast<char>(std::toupper(key)); };
  host->Type("x");
  host->Type("y");
  EXPECT_EQ(Take(), (std::vector<std::string>{"form.keydown 88", "b.keypress X", "form.keydown 89", "b.keydown 89",
                                              "b.keypress Y"}));
}

TEST_F(Focus, EveryWindowedControlTakesClicksEnterExitAndDialogKeys) {
  // Plain custom controls, as the components are: no standard control among the probes.
  for (TProbe* p : probes) {
    // Tab orders 0 to 3 give left edges 10, 50, 90 and 130, so the 30 wide probes don't overlap
    // and a click hits just one.
    p->SetBounds(10 + 40 * p->TabOrder(), 10, 30, 30);
    p->OnEnter = [this, p](TObject*) { log.push_back(p->Name() + ".enter"); };
    p->OnExit = [this, p](TObject*) { log.push_back(p->Name() + ".exit"); };
  }
  probes[3]->SetTabStop(false);
  auto* ok = new TButton(host->Form());
  ok->SetParent(host->Form());
  ok->SetBounds(10, 100, 60, 25);
  // Default and Cancel let the buttons answer Enter and Escape while another control has the
  // focus; without tab stops they stay out of the focus order.
  ok->SetDefault(true);
  ok->SetTabStop(false);
  auto* cancel = new TButton(host->Form());
  cancel->SetParent(host->Form());
  cancel->SetBounds(80, 100, 60, 25);
  cancel->SetCancel(true);
  cancel->SetTabStop(false);
  auto* menu = new TMainMenu(host->Form());
  auto* item = new TMenuItem(host->Form());
  item->SetShortCut(ShortCut('S', {ssCtrl}));
  menu->Items()->Add(item);
  ok->OnClick = [this](TObject*) { log.push_back("ok"); };
  cancel->OnClick = [this](TObject*) { log.push_back("cancel"); };
  item->OnClick = [this](TObject*) { log.push_back("item"); };
  probes[0]->SetFocus();
  log.clear();
  host->Click(probes[1], 5, 5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.killfocus", "a.exit", "b.setfocus", "b.enter"}));
  host->Click(probes[3], 5, 5);
  EXPECT_TRUE(probes[1]->Focused()) << "a control without a tab stop keeps no focus from a click";
  log.clear();
  host->Key(VK_RETURN);
  host->Key(VK_ESCAPE);
  host->Key('S', {ssCtrl});
  // b sees each of these keys first and leaves it unchanged, so Enter goes on to the default
  // button, Escape to the cancel button and Ctrl+S to the menu item.
  EXPECT_EQ(Take(), (std::vector<std::string>{"b.keydown 13", "ok", "b.keydown 27", "cancel", "b.keydown 83",
                                              "item"}));
  // The form's preview passes nothing on: the focused control still decides.
  host->Form()->SetKeyPreview(true);
  probes[1]->OnKeyDown = [](TObject*, Word& key, TShiftState) {
    if (key == VK_RETURN) key = 0;  // taken, as a memo takes Enter
  };
  host->Key(VK_RETURN);
  EXPECT_EQ(Take(), (std::vector<std::string>{"b.keydown 13"}));
}

TEST_F(Focus, ARightClickShowsThePopupMenuOfAnyControl) {
  auto* menu = new TPopupMenu(host->Form());
  auto* item = new TMenuItem(host->Form());
  item->SetCaption("Zero");
  menu->Items()->Add(item);
  // A bevel has no window of its own, so the click reaches it by way of its parent.
  auto* graphic = new TBevel(host->Form());
  graphic->SetParent(host->Form());
  graphic->SetBounds(100, 50, 40, 40);
  probes[2]->SetBounds(10, 50, 40, 40);
  struct Case {
    const char* what;
    TControl* control;
    bool autoPopup;
    bool shown;
  } cases[] = {{"windowed", probes[2], true, true},
               {"windowless", graphic, true, true},
               {"AutoPopup off", probes[2], false, false}};
  for (const Case& c : cases) {
    c.control->SetPopupMenu(menu);
    menu->SetAutoPopup(c.autoPopup);
    host->Click(c.control, 5, 6, mbRight);
    EXPECT_EQ(menu->IsShowing(), c.shown) << c.what;
    if (!c.shown) continue;
    EXPECT_EQ(menu->PopupComponent(), c.control) << c.what;
    const TPoint at = c.control->ClientToScreen({5, 6});
    EXPECT_EQ(menu->PopupWindow()->ClientToScreen({0, 0}).x, at.x) << c.what;
    host->Process();
    host->Click(nullptr, 190, 140);  // a press outside closes it
    EXPECT_FALSE(menu->IsShowing()) << c.what;
  }
}

TEST_F(Focus, AHandlerThatMovesTheFocusWhileItIsLeftHasTheLastWord) {
  probes[0]->SetFocus();
  probes[0]->OnExit = [this](TObject*) { probes[2]->SetFocus(); };
  log.clear();
  // OnExit runs inside this call and moves the focus to c. The change to b must notice that and
  // give up, so b logs no setfocus.
  probes[1]->SetFocus();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a.killfocus", "c.setfocus"}));
  EXPECT_TRUE(probes[2]->Focused());
  EXPECT_EQ(host->Form()->ActiveControl(), probes[2]);
}

TEST_F(Focus, UnfocusableControlsRefuseSetFocus) {
  probes[0]->Hide();
  EXPECT_FALSE(probes[0]->CanFocus());
  EXPECT_THROW(probes[0]->SetFocus(), EInvalidOperation);
  // Has neither owner nor parent, so nothing else frees it and no form could give it the focus.
  TProbe loose(nullptr, nullptr);
  EXPECT_FALSE(loose.CanFocus());
  EXPECT_THROW(loose.SetFocus(), EInvalidOperation);
}

TEST_F(Focus, DestroyingTheFocusedControlLeavesNoDanglingFocus) {
  probes[2]->SetFocus();
  delete probes[2];
  EXPECT_EQ(Screen->ActiveControl(), nullptr);
  EXPECT_EQ(host->Form()->ActiveControl(), nullptr);
  host->Key(VK_TAB);  // goes to the form, which moves on to the first tab stop
  EXPECT_EQ(Screen->ActiveControl(), probes[0]);
}

class Layout : public testing::AppFixture {};

TEST_F(Layout, AlignedChildrenShareTheClientAreaInAlignOrder) {
  FormHost host(200, 100);
  // The size counts for one direction only, since the alignment sets the other. Top and bottom
  // take the full width first, left and right take rows 20 to 70 between them, and the client
  // panel gets columns 40 to 150.
  struct Case {
    TAlign align;
    int size;
    TRect expected;
  } cases[] = {
      {alClient, 0, Rect(40, 20, 150, 70)},  // listed first, laid out last
      {alTop, 20, Rect(0, 0, 200, 20)},
      {alBottom, 30, Rect(0, 70, 200, 100)},
      {alLeft, 40, Rect(0, 20, 40, 70)},
      {alRight, 50, Rect(150, 20, 200, 70)},
  };
  std::vector<TControl*> made;
  for (const auto& c : cases) {
    auto* p = new TPanel(host.Form());
    p->SetParent(host.Form());
    p->SetBounds(0, 0, c.size, c.size);
    p->SetAlign(c.align);
    made.push_back(p);
  }
  for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i]->BoundsRect(), cases[i].expected) << i;

  host->SetClientWidth(300);
  EXPECT_EQ(made[0]->BoundsRect(), Rect(40, 20, 250, 70));
  EXPECT_EQ(made[4]->BoundsRect(), Rect(250, 20, 300, 70));
  made[1]->Hide();
  // A hidden panel takes no room: the 20 rows of the top one go back and the left panel starts at
  // 0.
  EXPECT_EQ(made[3]->BoundsRect(), Rect(0, 0, 40, 70));
}

TEST_F(Layout, PanelBordersNarrowTheAlignArea) {
  FormHost host(200, 100);
  auto* panel = new TPanel(host.Form());
  panel->SetParent(host.Form());
  panel->SetBounds(0, 0, 100, 60);
  panel->SetBevelInner(bvLowered);  // two bevels of 1 plus a border of 3
  panel->SetBorderWidth(3);
  auto* child = new TPanel(host.Form());
  child->SetParent(panel);
  child->SetAlign(alClient);
  // Each side loses 1 + 3 + 1 = 5, which leaves 5 to 95 and 5 to 55 of 100 by 60.
  EXPECT_EQ(child->BoundsRect(), Rect(5, 5, 95, 55));
}

TEST_F(Layout, AnchorsFollowTheParentsSize) {
  FormHost host(200, 100);
  auto* right = new TPanel(host.Form());
  right->SetParent(host.Form());
  right->SetBounds(150, 10, 40, 20);
  right->SetAnchors({akRight, akTop});
  auto* stretch = new TPanel(host.Form());
  stretch->SetParent(host.Form());
  stretch->SetBounds(10, 40, 180, 50);
  stretch->SetAnchors({akLeft, akTop, akRight, akBottom});
  host->SetClientWidth(260);
  host->SetClientHeight(130);
  // The client area grew by 60 and 30. Anchored right but not left, the first panel keeps its
  // width and moves from 150 to 210; anchored on all sides, the second grows from 180 to 240 and
  // from 50 to 80.
  EXPECT_EQ(right->BoundsRect(), Bounds(210, 10, 40, 20));
  EXPECT_EQ(stretch->BoundsRect(), Bounds(10, 40, 240, 80));
}

TEST_F(Layout, ChildrenTakeTheParentsFontAndColorUntilTheyGetTheirOwn) {
  FormHost host;
  auto* panel = new TPanel(host.Form());
  panel->SetParent(host.Form());
  auto* child = new TProbe(host.Form(), panel);
  child->SetParentColor(true);
  host->Font()->SetName("Courier New");
  EXPECT_EQ(child->Font()->Name(), "Courier New");
  panel->SetColor(clYellow);
  EXPECT_EQ(child->Color(), clYellow);
  child->Font()->SetSize(14);
  EXPECT_FALSE(child->ParentFont());
  host->Font()->SetName("Arial");
  // Changing the size cut the child off from the parent's font, so it keeps the name it had taken
  // over before.
  EXPECT_EQ(child->Font()->Name(), "Courier New");
  child->SetParentFont(true);
  EXPECT_EQ(child->Font()->Name(), "Arial");
  // Taking the parent's font again replaces the whole font: the child's own size of 14 is gone as
  // well.
  EXPECT_EQ(child->Font()->Size(), host->Font()->Size());
}

TEST_F(Layout, CoordinatesMapThroughParentsAndTheFormFrame) {
  FormHost host(200, 100, bsSizeable);
  // Passes the outer size back unchanged, so the form only moves and the client width stays 200.
  host->SetBounds(100, 50, host->Width(), host->Height());
  auto* panel = new TPanel(host.Form());
  panel->SetParent(host.Form());
  panel->SetBounds(10, 20, 100, 50);
  const TPoint origin = host->ClientOrigin();
  // The frame is 4 wide and the caption 19 high, so the client area starts at 104 and 73.
  EXPECT_EQ(origin, (TPoint{104, 50 + 4 + 19}));
  EXPECT_EQ(panel->ClientToScreen({1, 2}), (TPoint{origin.x + 11, origin.y + 22}));
  EXPECT_EQ(panel->ScreenToClient(panel->ClientToScreen({7, 8})), (TPoint{7, 8}));
  EXPECT_EQ(host->ClientWidth(), 200);
}

TEST_F(Layout, CaptionFollowsTheNameUntilSetApart) {
  TPanel panel(nullptr);
  panel.SetName("Panel1");
  EXPECT_EQ(panel.Caption(), "Panel1");
  panel.SetName("Gauge");
  EXPECT_EQ(panel.Caption(), "Gauge");
  // A caption set apart from the name ends the link, so the next SetName leaves Volts alone.
  panel.SetCaption("Volts");
  panel.SetName("Other");
  EXPECT_EQ(panel.Caption(), "Volts");
}

}  // namespace
}  // namespace korvan
