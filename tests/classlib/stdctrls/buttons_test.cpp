// Push, check, radio, bit and speed buttons, radio groups, the colour grid and the labels:
// their state after the mouse, the keyboard and written properties, with the events raised.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/colorgrd.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/stdctrls.h"
#include "tests/classlib/stdctrls/stdctrls_fixture.h"

namespace korvan {
namespace {

// Drives buttons, radio groups, the colour grid and labels through simulated mouse and key input
// and through property writes, then checks their state, pixels and events. Most tests place
// controls on the fixture's form and let handlers made by Note add their label to the shared
// events list, whose order and length are compared at the end. Tests that close a form or need a
// second one create their own. The step tables run in order on the same controls, so a row depends
// on the rows before it.
class Buttons : public test::HostedControls {};

TEST_F(Buttons, CheckBoxFollowsClicksSpaceAndWrites) {
  auto* box = Place<TCheckBox>(10, 10, 120, 17);
  box->OnClick = Note("click");
  struct Step {
    const char* what;
    std::function<void()> act;
    TCheckBoxState state;
    int clicks;
  };
  // Clicks are running totals. Space reaches the box because the first click focused it, and a
  // release at x 200, beyond the width of 120, cancels the press. With grayed allowed, two clicks
  // go from unchecked through checked to grayed, taking the total from 4 to 6, and a third returns
  // to unchecked.
  const std::vector<Step> steps = {
      {"click", [&] { host.Click(box, 5, 8); }, cbChecked, 1},
      {"click again", [&] { host.Click(box, 5, 8); }, cbUnchecked, 2},
      {"space", [&] { host.Key(VK_SPACE); }, cbChecked, 3},
      {"write same value", [&] { box->SetChecked(true); }, cbChecked, 3},
      {"write unchecked", [&] { box->SetChecked(false); }, cbUnchecked, 4},
      {"release outside", [&] { host.Press(box, 5, 8); host.Release(box, 200, 8); }, cbUnchecked, 4},
      {"grayed allowed", [&] { box->SetAllowGrayed(true); host.Click(box, 5, 8); host.Click(box, 5, 8); }, cbGrayed, 6},
      {"grayed cycles back", [&] { host.Click(box, 5, 8); }, cbUnchecked, 7},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(box->State(), s.state) << s.what;
    // A write counts as a click only when it changes the state, so writing true to a checked box
    // leaves the total at 3.
    EXPECT_EQ(static_cast<int>(events.size()), s.clicks) << s.what;
  }
  EXPECT_TRUE(box->Focused());
}

TEST_F(Buttons, RadioButtonsOfOneParentExcludeEachOther) {
  auto* a = Place<TRadioButton>(10, 10, 100, 17);
  auto* b = Place<TRadioButton>(10, 30, 100, 17);
  auto* other = Place<TPanel>(150, 10, 100, 60);
  auto* c = new TRadioButton(host.Form());
  // The form owns c but the panel is its parent, and it is the parent that decides the group.
  c->SetParent(other);
  c->SetBounds(5, 5, 80, 17);
  a->OnClick = Note("a");
  b->OnClick = Note("b");
  c->SetChecked(true);
  host.Click(a, 4, 8);
  EXPECT_TRUE(a->Checked());
  host.Click(b, 4, 8);
  EXPECT_FALSE(a->Checked());
  EXPECT_TRUE(b->Checked());
  EXPECT_TRUE(c->Checked()) << "a radio button on another parent is another group";
  b->SetChecked(false);  // unchecking raises nothing
  a->SetChecked(true);
  // Clicking b also unchecked a, yet a raised nothing then; its second event comes from the write
  // that checked it.
  EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "a"}));
  // The tab stop moves with the checked button, so b lost it when a was checked.
  EXPECT_TRUE(a->TabStop());
  EXPECT_FALSE(b->TabStop());
}

TEST_F(Buttons, RadioGroupItemIndexByClickKeysAndWrites) {
  auto* g = Place<TRadioGroup>(10, 10, 200, 120);
  g->SetCaption("Mode");
  g->Items()->SetText("one\ntwo\nthree\nfour\n");
  // Items fill the columns downwards: items 0 and 1 share the first column, 2 and 3 the second.
  g->SetColumns(2);
  g->OnClick = Note("click");
  ASSERT_EQ(g->ButtonCount(), 4);
  EXPECT_EQ(g->Buttons(0)->Left(), g->Buttons(1)->Left());
  EXPECT_GT(g->Buttons(2)->Left(), g->Buttons(0)->Left()) << "the third item opens the second column";
  EXPECT_EQ(g->ItemIndex(), -1);
  g->SetItemIndex(1);
  EXPECT_TRUE(g->Buttons(1)->Checked());
  host.Click(g->Buttons(3), 4, 5);
  EXPECT_EQ(g->ItemIndex(), 3);
  EXPECT_FALSE(g->Buttons(1)->Checked());
  host.Key(VK_UP);  // the focused button moves the choice
  EXPECT_EQ(g->ItemIndex(), 2);
  g->SetItemIndex(7);  // out of range chooses nothing
  EXPECT_EQ(g->ItemIndex(), -1);
  // The write of 1, the click on item 3 and the Up key raise one event each; the out-of-range
  // write that clears the choice raises none.
  EXPECT_EQ(events.size(), 3u);
  g->Items()->Delete(3);
  EXPECT_EQ(g->ButtonCount(), 3);
}

TEST_F(Buttons, ButtonModalResultEndsAModalForm) {
  TForm dialog(nullptr);
  dialog.SetBorderStyle(bsNone);
  dialog.SetBounds(100, 100, 200, 100);
  auto* ok = new TBitBtn(&dialog);
  ok->SetParent(&dialog);
  ok->SetKind(bkOK);
  ok->SetBounds(10, 10, 75, 25);
  EXPECT_EQ(ok->Caption(), "OK");
  EXPECT_EQ(ok->ModalResult(), mrOk);
  EXPECT_TRUE(ok->Default());
  // Enter inside the modal loop reaches the default button.
  PostMessage(dialog.Handle(), WM_NULL);
  // ShowModal does not return until the dialog ends, so the key press has to be scheduled before
  // the call.
  SetTimer(50, [&dialog] { DeliverKey(dialog.Handle(), true, VK_RETURN, {}); });
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  // The timer callback holds a reference to dialog, so the timers must go before the form is
  // destroyed at the end of the test.
  KillAllTimers();
}

TEST_F(Buttons, BitBtnKindsBringCaptionResultAndDefaults) {
  struct Row {
    TBitBtnKind kind;
    const char* caption;
    TModalResult result;
    bool isDefault, isCancel;
  };
  const Row rows[] = {
      {bkOK, "OK", mrOk, true, false},          {bkCancel, "Cancel", mrCancel, false, true},
      {bkHelp, "&Help", mrNone, false, false},  {bkYes, "&Yes", mrYes, true, false},
      {bkNo, "&No", mrNo, false, true},         {bkClose, "&Close", mrNone, false, false},
      {bkAbort, "Abort", mrAbort, false, false}, {bkRetry, "&Retry", mrRetry, false, false},
      {bkIgnore, "&Ignore", mrIgnore, false, false}, {bkAll, "&All", mrAll, false, false},
  };
  for (const Row& r : rows) {
    // A new button for each row keeps the caption, result and flags of one kind from carrying over
    // to the next.
    TBitBtn b(nullptr);
    b.SetKind(r.kind);
    EXPECT_EQ(b.Caption(), r.caption) << r.caption;
    EXPECT_EQ(b.ModalResult(), r.result) << r.caption;
    EXPECT_EQ(b.Default(), r.isDefault) << r.caption;
    EXPECT_EQ(b.Cancel(), r.isCancel) << r.caption;
    // A caption supplied by the kind does not count as custom; one written afterwards does, as the
    // next test shows.
    EXPECT_FALSE(b.IsCustomCaption()) << r.caption;
  }
}

TEST_F(Buttons, BitBtnCloseClosesItsForm) {
  TForm second(nullptr);
  second.SetBorderStyle(bsNone);
  second.SetBounds(0, 0, 200, 100);
  auto* close = new TBitBtn(&second);
  close->SetParent(&second);
  close->SetKind(bkClose);
  // Written after the kind, because setting the kind brings its own caption. The literal is split
  // so that the hex escape does not take in the "e".
  close->SetCaption("&Schlie\xC3\x9F" "en");
  close->SetBounds(5, 5, 90, 25);
  int closes = 0;
  second.OnClose = [&closes](TObject*, TCloseAction&) { ++closes; };
  second.Show();
  // The point is in form coordinates: the button starts at 5, 5, so 20, 15 is 15, 10 inside it.
  // The click closes the form although this kind has no modal result.
  DeliverMouse(second.Handle(), maPress, mbLeft, {}, {20, 15});
  DeliverMouse(second.Handle(), maRelease, mbLeft, {}, {20, 15});
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(second.Visible());
  EXPECT_TRUE(close->IsCustomCaption());
}

TEST_F(Buttons, SpeedButtonGroupsLatchAndNeverAllUp) {
  auto* a = Place<TSpeedButton>(10, 10, 30, 30);
  auto* b = Place<TSpeedButton>(40, 10, 30, 30);
  auto* plain = Place<TSpeedButton>(70, 10, 30, 30);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  a->OnClick = Note("a");
  plain->OnClick = Note("plain");
  struct Step {
    const char* what;
    std::function<void()> act;
    bool aDown, bDown;
  };
  // In a group without AllowAllUp the button that is down cannot be raised by a click or a write,
  // only by pressing another. The fifth step sets AllowAllUp on a and then clicks b, so b can rise
  // only if the setting reached it too.
  const std::vector<Step> steps = {
      {"press a", [&] { host.Click(a, 5, 5); }, true, false},
      {"press a again: the group stays down", [&] { host.Click(a, 5, 5); }, true, false},
      {"write a up: refused", [&] { a->SetDown(false); }, true, false},
      {"press b", [&] { host.Click(b, 5, 5); }, false, true},
      {"allow all up, press b", [&] { a->SetAllowAllUp(true); host.Click(b, 5, 5); }, false, false},
      {"write a down", [&] { a->SetDown(true); }, true, false},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(a->Down(), s.aDown) << s.what;
    EXPECT_EQ(b->Down(), s.bDown) << s.what;
  }
  EXPECT_TRUE(b->AllowAllUp()) << "AllowAllUp spreads over the group";
  host.Click(plain, 5, 5);
  plain->SetDown(true);
  EXPECT_FALSE(plain->Down()) << "without a group a button springs back";
  // Both clicks on a raise its event, even the one that changes nothing, while the writes to Down
  // raise none.
  EXPECT_EQ(events, (std::vector<std::string>{"a", "a", "plain"}));
}

TEST_F(Buttons, SpeedButtonsHearOnlyOtherSpeedButtonsOfTheirParent) {
  // Another class of button on the same parent announces its group with the same message.
  struct TForeignButton : TGraphicControl {
    using TGraphicControl::TGraphicControl;
  };
  auto* a = Place<TSpeedButton>(10, 10, 30, 30);
  a->SetGroupIndex(1);
  a->SetDown(true);
  auto* foreign = Place<TForeignButton>(40, 10, 30, 30);
  testing::FormHost other;
  auto* stranger = new TSpeedButton(other.Form());  // a speed button of another parent
  stranger->SetParent(other.Form());
  stranger->SetGroupIndex(1);
  stranger->SetAllowAllUp(true);
  stranger->SetDown(true);
  // Three senders that a must ignore: a control of another class, no sender at all, and a speed
  // button of another form. The last one is down with AllowAllUp set, so heeding it would change
  // both properties checked in the loop. The cast to TObject* comes first so that the message
  // carries the address of that base.
  const LPARAM senders[] = {reinterpret_cast<LPARAM>(static_cast<TObject*>(foreign)), 0,
                            reinterpret_cast<LPARAM>(static_cast<TObject*>(stranger))};
  for (LPARAM sender : senders) {
    // The 1 is the group index, the same as a's, so the group alone does not rule the message out.
    TMessage m{CM_BUTTONPRESSED, 1, sender, 0};
    host->Broadcast(m);
    EXPECT_TRUE(a->Down()) << sender;
    EXPECT_FALSE(a->AllowAllUp()) << sender;
  }
}

TEST_F(Buttons, SpeedButtonLooksDownWhilePressedAndLatched) {
  auto* s = Place<TSpeedButton>(10, 10, 30, 30);
  s->SetGroupIndex(3);
  // With AllowAllUp a group of one works as a toggle: the first click latches it and the second
  // lets it up.
  s->SetAllowAllUp(true);
  // The face's top-left corner is the highlight when up, the dark shadow when down.
  EXPECT_TRUE(testing::PixelIs(host, s, 0, 0, clBtnHighlight));
  host.Press(s, 5, 5);
  // The sunken face shows while the mouse is still held, before the release latches the button.
  EXPECT_TRUE(testing::PixelIs(host, s, 0, 0, cl3DDkShadow));
  host.Release(s, 5, 5);
  EXPECT_TRUE(s->Down());
  EXPECT_TRUE(testing::PixelIs(host, s, 0, 0, cl3DDkShadow));
  host.Click(s, 5, 5);
  EXPECT_FALSE(s->Down());
  EXPECT_TRUE(testing::PixelIs(host, s, 0, 0, clBtnHighlight));
}

TEST_F(Buttons, MnemonicsAndDialogKeys) {
  auto* label = Place<TLabel>(10, 10, 60, 17);
  label->SetCaption("&Name");
  auto* edit = Place<TEdit>(80, 10, 100, 21);
  label->SetFocusControl(edit);
  auto* check = Place<TCheckBox>(10, 40, 100, 17);
  check->SetCaption("&Loud");
  auto* ok = Place<TButton>(10, 70, 75, 25);
  ok->SetCaption("OK");
  ok->SetDefault(true);
  auto* cancel = Place<TButton>(90, 70, 75, 25);
  cancel->SetCaption("Cancel");
  cancel->SetCancel(true);
  ok->OnClick = Note("ok");
  cancel->OnClick = Note("cancel");
  // The focus starts away from the edit, so Alt+N has to move it.
  check->SetFocus();
  host.Key('N', {ssAlt});
  EXPECT_TRUE(edit->Focused()) << "Alt+N focuses the label's control";
  host.Key('L', {ssAlt});
  EXPECT_TRUE(check->Checked());
  EXPECT_TRUE(check->Focused());
  // With the focus in the edit, neither button claims Enter, so it goes to the default button and
  // Escape to the cancel button.
  edit->SetFocus();
  host.Key(VK_RETURN);
  host.Key(VK_ESCAPE);
  cancel->SetFocus();
  host.Key(VK_RETURN);  // the focused button, not the default one
  EXPECT_EQ(events, (std::vector<std::string>{"ok", "cancel", "cancel"}));
}

TEST_F(Buttons, TabOrderAcrossTheForm) {
  auto* e1 = Place<TEdit>(10, 10, 80, 21);
  auto* group = Place<TGroupBox>(10, 40, 200, 80);
  auto* inner = new TCheckBox(host.Form());
  inner->SetParent(group);
  inner->SetBounds(10, 20, 90, 17);
  auto* e2 = Place<TEdit>(10, 130, 80, 21);
  auto* off = Place<TButton>(100, 130, 75, 25);
  off->SetEnabled(false);
  auto* b = Place<TButton>(180, 130, 75, 25);
  // The order is now e2, e1, the group box with its check box, the disabled button and b.
  e2->SetTabOrder(0);  // first now
  std::vector<std::string> enters;
  for (TWinControl* c : std::initializer_list<TWinControl*>{e1, inner, e2, b})
    c->OnEnter = [&enters, c](TObject*) { enters.push_back(c->ClassName()); };
  e2->SetFocus();
  // Drops the entry made by focusing e2, so the list holds only what the Tab keys cause.
  enters.clear();
  for (int i = 0; i < 4; ++i) host.Key(VK_TAB);
  EXPECT_EQ(enters, (std::vector<std::string>{"TEdit", "TCheckBox", "TButton", "TEdit"}));
  EXPECT_TRUE(e2->Focused()) << "Tab wraps round, skipping the disabled button";
  host.Key(VK_TAB, {ssShift});
  EXPECT_TRUE(b->Focused());
}

TEST_F(Buttons, ColorGridPicksForegroundAndBackground) {
  auto* grid = Place<TColorGrid>(10, 10, 160, 20);
  // Sixteen cells across 160 pixels are 10 wide each, so 9 * 10 + 5 = 95 is the middle of cell 9.
  grid->SetGridOrdering(go16x1);
  grid->OnChange = Note("change");
  grid->OnClick = Note("click");
  host.Click(grid, 9 * 10 + 5, 10);  // cell 9, red
  EXPECT_EQ(grid->ForegroundIndex(), 9);
  EXPECT_EQ(grid->ForegroundColor(), clRed);
  host.Click(grid, 12 * 10 + 5, 10, mbRight);
  EXPECT_EQ(grid->BackgroundColor(), clBlue);
  grid->SetBackgroundEnabled(false);
  host.Click(grid, 3 * 10 + 5, 10, mbRight);
  EXPECT_EQ(grid->BackgroundIndex(), 12) << "a disabled background ignores right clicks";
  // The left click raises a change and a click, the right click only a change, and the right click
  // on the disabled background nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"change", "click", "change"}));
  EXPECT_TRUE(testing::PixelIs(host, grid, 9 * 10 + 3, 15, clRed));
  EXPECT_EQ(ColorGridColor(7), clSilver);
  EXPECT_EQ(ColorGridColor(8), clGray);
}

TEST_F(Buttons, LabelAutoSizeAlignmentAndDisabledText) {
  auto* label = Place<TLabel>(100, 10, 10, 10);
  label->SetCaption("Wide caption");
  EXPECT_GT(label->Width(), 40);
  EXPECT_LT(label->Height(), 20);
  // Taken before the caption shrinks; the shorter text must then move Left and not the right edge.
  const int right = label->Left() + label->Width();
  label->SetAlignment(taRightJustify);
  label->SetCaption("W");
  EXPECT_EQ(label->Left() + label->Width(), right) << "a right-aligned label keeps its right edge";
  // AutoSize is off while the width is set, as it would otherwise fit the width to the text. With
  // WordWrap on before AutoSize returns, the width of 80 stays and only the height follows the
  // text.
  label->SetAutoSize(false);
  label->SetWidth(80);
  label->SetWordWrap(true);
  label->SetAutoSize(true);
  label->SetCaption("one two three four five six");
  EXPECT_EQ(label->Width(), 80);
  EXPECT_GT(label->Height(), 20) << "word wrap grows the label downwards";
}

}  // namespace
}  // namespace korvan
