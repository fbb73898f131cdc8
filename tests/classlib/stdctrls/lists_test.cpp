// List boxes, combo boxes, scroll bars, menus, the outline and the list view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/controls/comctrls.h"
#include "classlib/controls/menus.h"
#include "classlib/controls/outline.h"
#include "classlib/controls/stdctrls.h"
#include "tests/classlib/stdctrls/stdctrls_fixture.h"

namespace korvan {
namespace {

// Drives the list controls and menus as a user would, with simulated clicks, keys, wheel and
// clock, and checks their state, drawing and events. Place puts a control on the host form, and a
// handler from Note appends its label to events, which gives the order and number of calls. Points
// are relative to the control given, or to the form for nullptr, so the sums in the tests follow
// borders, row heights and button sizes. Within a test, steps start from the selection, focus and
// scroll position left by earlier ones, so their order matters.
class Lists : public test::HostedControls {};

TEST_F(Lists, ListBoxSelectionByMouseKeysAndWrites) {
  auto* lb = Place<TListBox>(10, 10, 120, 100);
  for (const char* s : {"pear", "apple", "fig", "plum", "kiwi"}) lb->Items()->Add(s);
  lb->OnClick = Note("click");
  lb->SetItemIndex(2);  // quiet, as the system's list box
  EXPECT_TRUE(lb->Selected(2));
  EXPECT_TRUE(events.empty());
  const TRect r = lb->ItemRect(4);
  host.Click(lb, r.Left + 5, r.Top + 2);
  EXPECT_EQ(lb->ItemIndex(), 4);
  host.Key(VK_UP);
  host.Key(VK_HOME);
  host.Key(VK_HOME);  // no change, no click
  EXPECT_EQ(lb->ItemIndex(), 0);
  host.Type("k");
  EXPECT_EQ(lb->ItemIndex(), 4);
  // The mouse click, Up, the first Home and the letter, which jumps to kiwi; the second Home moved
  // nothing.
  EXPECT_EQ(events.size(), 4u);
  // Sorted, the list reads apple, fig, kiwi, pear, plum, and banana added later goes to its place
  // at 1 and not to the end.
  lb->SetSorted(true);
  EXPECT_EQ(lb->Items()->Strings(0), "apple");
  lb->Items()->Add("banana");
  EXPECT_EQ(lb->Items()->Strings(1), "banana");
  lb->Clear();
  EXPECT_EQ(lb->ItemIndex(), -1);
  EXPECT_THROW(lb->Selected(0), EListError);
}

TEST_F(Lists, ListBoxMultiSelectWithShiftAndCtrl) {
  auto* lb = Place<TListBox>(10, 10, 120, 150);
  for (int i = 0; i < 6; ++i) lb->Items()->Add("item " + std::to_string(i));
  lb->SetMultiSelect(true);
  auto at = [&](int i) { return lb->ItemRect(i).Top + 2; };
  host.Click(lb, 5, at(1));
  // The plain click before sets the anchor at 1, so Shift selects 1 through 3.
  host.Click(lb, 5, at(3), mbLeft, {ssShift});
  EXPECT_EQ(lb->SelCount(), 3);
  host.Click(lb, 5, at(5), mbLeft, {ssCtrl});
  // Ctrl turns one item over and leaves the rest: 5 joined, and 2 now drops out.
  host.Click(lb, 5, at(2), mbLeft, {ssCtrl});
  std::vector<int> selected;
  for (int i = 0; i < lb->Count(); ++i)
    if (lb->Selected(i)) selected.push_back(i);
  EXPECT_EQ(selected, (std::vector<int>{1, 3, 5}));
  host.Click(lb, 5, at(0));
  EXPECT_EQ(lb->SelCount(), 1);
}

TEST_F(Lists, ListBoxOwnerDrawAndScrolling) {
  // Two pixels of border at top and bottom and exactly five rows of 20, so the counts below have
  // no partial row.
  auto* lb = Place<TListBox>(10, 10, 120, 4 + 5 * 20);
  lb->SetStyle(lbOwnerDrawFixed);
  lb->SetItemHeight(20);
  for (int i = 0; i < 12; ++i) lb->Items()->Add(std::to_string(i));
  std::vector<std::pair<int, TRect>> drawn;
  bool selectedSeen = false;
  lb->OnDrawItem = [&](TWinControl* c, int index, TRect rect, TOwnerDrawState state) {
    drawn.push_back({index, rect});
    if (state.Contains(odSelected)) selectedSeen = true;
    auto* box = static_cast<TListBox*>(c);
    box->Canvas()->Brush()->SetColor(index % 2 ? clYellow : clAqua);
    box->Canvas()->FillRect(rect);
  };
  lb->SetItemIndex(1);
  host.Image();
  ASSERT_EQ(drawn.size(), 5u) << "only the rows that show are drawn";
  // The row starts inside the border and ends at 102, since twelve items do not fit and a 16-pixel
  // scroll bar takes the rest.
  EXPECT_EQ(drawn[0].second, Rect(2, 2, 120 - 2 - 16, 22));
  EXPECT_TRUE(selectedSeen);
  // Row 2 spans 42 to 62, so 52 is its middle; it is even and not selected, and the handler filled
  // it with aqua.
  EXPECT_TRUE(testing::PixelIs(host, lb, 30, 2 + 20 * 2 + 10, clAqua));
  // The scroll bar's lower arrow moves the list a row, the wheel three rows.
  host.Click(lb, 120 - 2 - 8, 4 + 5 * 20 - 2 - 8);
  EXPECT_EQ(lb->TopIndex(), 1);
  lb->SetFocus();
  host.Wheel(-120);
  EXPECT_EQ(lb->TopIndex(), 4);
  host.Key(VK_END);
  EXPECT_EQ(lb->TopIndex(), 7) << "the last item shows at the bottom";
  drawn.clear();
  host.Image();
  EXPECT_EQ(drawn.front().first, 7);
}

TEST_F(Lists, ComboBoxDropDownListChoosesWithTheMouse) {
  auto* cb = Place<TComboBox>(10, 10, 120, 21);
  cb->SetStyle(csDropDownList);
  for (const char* s : {"line 1", "line 2", "line 3", "line 4"}) cb->Items()->Add(s);
  cb->OnClick = Note("click");
  cb->OnChange = Note("change");
  cb->OnDropDown = Note("drop");
  host.Click(cb, 60, 10);
  ASSERT_TRUE(cb->DroppedDown());
  host.Process();  // the list takes the mouse
  TControl* list = nullptr;
  // The open list is a control of the form itself; it is recognised by being visible with its top
  // at the combo's lower edge, 10 + 21 = 31.
  for (int i = 0; i < host->ControlCount(); ++i)
    if (host->Controls(i)->Visible() && host->Controls(i)->Top() == cb->Top() + cb->Height()) list = host->Controls(i);
  ASSERT_NE(list, nullptr);
  // Row height worked out from the list: one pixel of border above and below, the rest shared by
  // four items. The click then lands in the middle of row 2.
  const int row = (list->Height() - 2) / 4;
  host.Click(list, 20, 1 + row * 2 + row / 2);
  EXPECT_FALSE(cb->DroppedDown());
  EXPECT_EQ(cb->ItemIndex(), 2);
  EXPECT_EQ(cb->Text(), "line 3");
  EXPECT_EQ(events, (std::vector<std::string>{"drop", "click", "change"}));
  // A press outside an open list closes it and does nothing else.
  events.clear();
  host.Click(cb, 60, 10);
  host.Process();
  host.Click(nullptr, 300, 200);
  EXPECT_FALSE(cb->DroppedDown());
  EXPECT_EQ(events, (std::vector<std::string>{"drop"}));
}

TEST_F(Lists, ComboBoxKeysTextAndStyles) {
  auto* cb = Place<TComboBox>(10, 10, 120, 21);
  for (const char* s : {"red", "green", "blue"}) cb->Items()->Add(s);
  cb->OnChange = Note("change");
  cb->SetItemIndex(1);  // quiet
  EXPECT_EQ(cb->Text(), "green");
  cb->SetText("custom");  // a written text raises OnChange
  EXPECT_EQ(cb->ItemIndex(), -1);
  cb->SetFocus();
  ASSERT_NE(cb->EditField(), nullptr);
  EXPECT_TRUE(cb->EditField()->Focused());
  // With the text selected the first letter replaces it; the index is found again once the whole
  // word matches an item.
  cb->EditField()->SelectAll();
  host.Type("blue");
  EXPECT_EQ(cb->Text(), "blue");
  EXPECT_EQ(cb->ItemIndex(), 2);
  host.Key(VK_UP);
  EXPECT_EQ(cb->Text(), "green");
  // Alt+Down opens the list without moving; the plain Down then goes from green to blue and Enter
  // takes it.
  host.Key(VK_DOWN, {ssAlt});
  EXPECT_TRUE(cb->DroppedDown());
  host.Key(VK_DOWN);
  host.Key(VK_RETURN);
  EXPECT_EQ(cb->Text(), "blue");
  EXPECT_FALSE(cb->DroppedDown());
  const int typed = 4;
  // One for SetText, four for the letters, one for Up and one for the choice from the list. The
  // SetItemIndex above adds none.
  EXPECT_EQ(static_cast<int>(events.size()), 1 + typed + 1 + 1);
  cb->SetStyle(csDropDownList);
  EXPECT_EQ(cb->EditField(), nullptr);
  cb->SetText("red");
  EXPECT_EQ(cb->ItemIndex(), 0);
  cb->SetText("nothing like it");
  EXPECT_EQ(cb->ItemIndex(), -1);
  EXPECT_EQ(cb->Text(), "");
}

TEST_F(Lists, ComboBoxOwnerDrawFixedDrawsTheFieldAndTheList) {
  auto* cb = Place<TComboBox>(10, 10, 120, 22);
  cb->SetStyle(csOwnerDrawFixed);
  cb->SetItemHeight(18);
  cb->Items()->Add("a");
  cb->Items()->Add("b");
  std::vector<std::pair<int, bool>> calls;
  cb->OnDrawItem = [&](TWinControl* c, int index, TRect rect, TOwnerDrawState state) {
    calls.push_back({index, state.Contains(odComboBoxEdit)});
    static_cast<TComboBox*>(c)->Canvas()->Brush()->SetColor(clLime);
    static_cast<TComboBox*>(c)->Canvas()->FillRect(rect);
  };
  cb->SetItemIndex(1);
  host.Image();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), (std::pair<int, bool>{1, true}));
  EXPECT_TRUE(testing::PixelIs(host, cb, 20, 11, clLime));
  calls.clear();
  cb->SetDroppedDown(true);
  host.Image();
  std::erase_if(calls, [](const auto& c) { return c.second; });  // the field may draw again
  EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{0, false}, {1, false}}));
  // From the form's corner: combo top 10, its height 22, one pixel of list border and half of the
  // 18-pixel row.
  EXPECT_TRUE(testing::PixelIs(host, nullptr, 10 + 20, 10 + 22 + 1 + 9, clLime)) << "the list's first row";
}

TEST_F(Lists, ScrollBarCodesPositionsAndEvents) {
  auto* sb = Place<TScrollBar>(10, 10, 200, 16);
  sb->SetParams(50, 0, 100);
  sb->SetSmallChange(2);
  sb->SetLargeChange(10);
  std::vector<std::pair<TScrollCode, int>> scrolls;
  int changes = 0;
  sb->OnScroll = [&scrolls](TObject*, TScrollCode code, int& pos) { scrolls.push_back({code, pos}); };
  sb->OnChange = [&changes](TObject*) { ++changes; };
  struct Step {
    const char* what;
    std::function<void()> act;
    int position;
    TScrollCode firstCode;
  };
  // Each step starts where the last one stopped: 50, 52, 50, 60, 58, 100, 90, 0. The thumb must be
  // left of 174 for the third step to hit the track, and at 50 it is near the middle. The first
  // key step also gives the bar the focus that the others need.
  const std::vector<Step> steps = {
      {"right arrow button", [&] { host.Click(sb, 200 - 8, 8); }, 52, scLineDown},
      {"left arrow button", [&] { host.Click(sb, 8, 8); }, 50, scLineUp},
      {"track right of the thumb", [&] { host.Click(sb, 190 - 16, 8); }, 60, scPageDown},
      {"key left", [&] { sb->SetFocus(); host.Key(VK_LEFT); }, 58, scLineUp},
      {"key end", [&] { host.Key(VK_END); }, 100, scBottom},
      {"key page up", [&] { host.Key(VK_PRIOR); }, 90, scPageUp},
      {"key home", [&] { host.Key(VK_HOME); }, 0, scTop},
  };
  for (const Step& s : steps) {
    scrolls.clear();
    s.act();
    EXPECT_EQ(sb->Position(), s.position) << s.what;
    ASSERT_GE(scrolls.size(), 2u) << s.what;
    EXPECT_EQ(scrolls.front().first, s.firstCode) << s.what;
    EXPECT_EQ(scrolls.back().first, scEndScroll) << s.what;
  }
  EXPECT_EQ(changes, 7);
  sb->SetPosition(500);
  EXPECT_EQ(sb->Position(), 100) << "clamped";
  EXPECT_THROW(sb->SetParams(0, 10, 5), EInvalidOperation);
  // OnScroll may change the new position.
  sb->OnScroll = [](TObject*, TScrollCode, int& pos) { pos = 33; };
  host.Key(VK_HOME);
  EXPECT_EQ(sb->Position(), 33);
}

TEST_F(Lists, ScrollBarThumbDragAndAutoRepeat) {
  auto* sb = Place<TScrollBar>(10, 10, 216, 16);
  sb->SetKind(sbVertical);  // turns the bar on its side
  ASSERT_EQ(sb->Height(), 216);
  sb->SetParams(0, 0, 100);
  std::vector<TScrollCode> codes;
  sb->OnScroll = [&codes](TObject*, TScrollCode code, int&) { codes.push_back(code); };
  // Track 16..200 with a 16-pixel thumb: 168 pixels of travel for 100 steps.
  host.Press(sb, 8, 16 + 8);
  // The thumb is held at its middle, and 84 is half of the 168 pixels of travel, which gives 50 of
  // 100.
  host.Move(sb, 8, 16 + 8 + 84, {ssLeft});
  EXPECT_EQ(sb->Position(), 50);
  host.Release(sb, 8, 16 + 8 + 84);
  EXPECT_EQ(codes.back(), scEndScroll);
  EXPECT_EQ(codes[codes.size() - 2], scPosition);
  // Holding the lower arrow repeats after the delay, then every interval.
  host.Press(sb, 8, 216 - 8);
  EXPECT_EQ(sb->Position(), 51);
  AdvanceTime(399);
  EXPECT_EQ(sb->Position(), 51);
  // At 400 milliseconds the first repeat comes and three more follow in the next 300, which takes
  // 51 to 55.
  AdvanceTime(1 + 300);
  EXPECT_EQ(sb->Position(), 55);
  host.Release(sb, 8, 216 - 8);
  AdvanceTime(1000);
  EXPECT_EQ(sb->Position(), 55);
}

TEST_F(Lists, PopupMenuShowsChoosesAndAnswersShortCuts) {
  auto* menu = new TPopupMenu(host.Form());
  auto* open = new TMenuItem(host.Form());
  open->SetCaption("&Open");
  open->SetShortCut(ShortCut('O', {ssCtrl}));
  auto* line = new TMenuItem(host.Form());
  line->SetCaption("-");
  auto* off = new TMenuItem(host.Form());
  off->SetCaption("Disabled");
  off->SetEnabled(false);
  auto* exit = new TMenuItem(host.Form());
  exit->SetCaption("E&xit");
  for (TMenuItem* i : {open, line, off, exit}) menu->Items()->Add(i);
  open->OnClick = Note("open");
  off->OnClick = Note("off");
  exit->OnClick = Note("exit");
  auto* edit = Place<TEdit>(10, 10, 100, 21);
  edit->SetPopupMenu(menu);
  host.Click(edit, 20, 10, mbRight);
  ASSERT_TRUE(menu->IsShowing());
  host.Process();
  // The menu opens at the mouse: the edit stands at 10, 10 and was clicked at 20, 10, so the
  // corner is at 30, 20.
  TControl* w = menu->PopupWindow();
  EXPECT_EQ(w->Left(), 30);
  EXPECT_EQ(w->Top(), 20);
  // Three pixels of edge, 18 for Open, 8 for the line, then half of an item. A disabled item takes
  // the click, runs nothing and leaves the menu open.
  host.Click(w, 20, 3 + 18 + 8 + 9);  // the disabled item
  EXPECT_TRUE(menu->IsShowing());
  host.Click(w, 20, 3 + 18 + 8 + 18 + 9);
  EXPECT_FALSE(menu->IsShowing());
  edit->SetFocus();
  // The shortcut works with the menu closed, through the focused edit that the menu is attached
  // to.
  host.Key('O', {ssCtrl});
  EXPECT_EQ(events, (std::vector<std::string>{"exit", "open"}));
  EXPECT_EQ(ShortCutToText(open->ShortCut()), "Ctrl+O");
  EXPECT_EQ(TextToShortCut("Shift+Del"), ShortCut(VK_DELETE, {ssShift}));
  delete off;
  EXPECT_EQ(menu->Items()->Count(), 3);
}

TEST_F(Lists, PopupMenuTakesTheKeyboardWhileOpen) {
  auto* menu = new TPopupMenu(host.Form());
  auto add = [&](TMenuItem* parent, const char* caption) {
    auto* i = new TMenuItem(host.Form());
    i->SetCaption(caption);
    i->OnClick = Note(caption);
    parent->Add(i);
    return i;
  };
  add(menu->Items(), "&Show");
  add(menu->Items(), "-");
  TMenuItem* more = add(menu->Items(), "&More");
  add(more, "&Left");
  add(more, "&Right");
  add(menu->Items(), "&Remove");
  auto* memo = Place<TMemo>(10, 10, 100, 60);
  memo->SetFocus();
  std::vector<Word> memoKeys;
  memo->OnKeyDown = [&memoKeys](TObject*, Word& key, TShiftState) { memoKeys.push_back(key); };
  struct Case {
    const char* what;
    std::vector<Word> keys;  // VK_ codes; a negative entry types the character instead
    const char* chosen;       // nullptr: nothing chosen
    bool open;                // still open afterwards
  } cases[] = {
      {"down once highlights the first item", {VK_DOWN, VK_RETURN}, "&Show", false},
      {"down skips the line; Enter opens a cascade", {VK_DOWN, VK_DOWN, VK_RETURN}, nullptr, true},
      {"up wraps to the last", {VK_UP, VK_RETURN}, "&Remove", false},
      {"right opens the cascade at its first item", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_DOWN, VK_RETURN}, "&Right", false},
      {"left closes only the cascade", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, "&Show", false},
      {"escape closes one level", {VK_DOWN, VK_DOWN, VK_RIGHT, VK_ESCAPE}, nullptr, true},
      {"escape at the top closes the menu", {VK_ESCAPE}, nullptr, false},
      {"a mnemonic chooses", {Word(-'r')}, "&Remove", false},
      {"a mnemonic opens a cascade", {Word(-'m'), Word(-'l')}, "&Left", false},
  };
  // Each case opens the menu afresh with nothing highlighted. In the case that closes only the
  // cascade, the keys go to Show, to More past the line, into the cascade, back to More and up to
  // Show, and Enter chooses that.
  for (const Case& c : cases) {
    events.clear();
    memoKeys.clear();
    menu->Popup(100, 50);
    ASSERT_TRUE(menu->IsShowing()) << c.what;
    for (Word k : c.keys) {
      // Word is unsigned, so Word(-'r') is stored as 65422; read as a short it is -114 again, and
      // its negative is the letter. Virtual key codes are small and stay positive.
      if (static_cast<short>(k) < 0)
        host.Type(std::string(1, static_cast<char>(-static_cast<short>(k))));
      else
        host.Key(k);
    }
    // Enter and Escape also make a character on a real keyboard. It is sent here, after the menu
    // may have closed, to see that it does not fall through to the memo.
    if (c.keys.back() == VK_RETURN || c.keys.back() == VK_ESCAPE) host.Type(c.keys.back() == VK_RETURN ? "\r" : "\x1b");
    EXPECT_EQ(events, c.chosen ? std::vector<std::string>{c.chosen} : std::vector<std::string>{}) << c.what;
    EXPECT_EQ(menu->IsShowing(), c.open) << c.what;
    EXPECT_TRUE(memoKeys.empty()) << c.what << ": the focused control heard the menu's keys";
    EXPECT_EQ(memo->Lines()->Count(), 0) << c.what << ": the closing key's character reached the memo";
    // Some cases end with the menu open, and the next must not start inside a cascade.
    menu->CloseMenu();
  }
  host.Key(VK_DOWN);
  EXPECT_EQ(memoKeys, std::vector<Word>{VK_DOWN}) << "a closed menu takes no keys";
}

TEST_F(Lists, RadioMenuItemsOfAGroupExclude) {
  // Declared before the items and so destroyed after them; the items leave while their menu still
  // exists, and nothing here has a component as owner.
  TPopupMenu menu(nullptr);
  TMenuItem a(nullptr), b(nullptr), c(nullptr);
  for (TMenuItem* i : {&a, &b, &c}) {
    i->SetRadioItem(true);
    i->SetGroupIndex(1);
    menu.Items()->Add(i);
  }
  c.SetGroupIndex(2);
  a.SetChecked(true);
  c.SetChecked(true);
  // Checking b clears a, the other item of group 1, and leaves c alone, as c was moved to group 2
  // above.
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(c.Checked()) << "another group";
  EXPECT_EQ(a.GetParentMenu(), &menu);
}

TEST_F(Lists, OutlineBuildsExpandsAndSelects) {
  auto* o = Place<TOutline>(10, 10, 200, 150);
  std::vector<int> expanded;
  o->OnExpand = [&expanded](TObject*, int index) { expanded.push_back(index); };
  const int c = o->Add(0, "c:\\");
  const int windows = o->AddChild(c, "windows");
  const int temp = o->AddChild(c, "temp");
  // system goes in below windows at 3 and pushes temp to 4, so the number saved in temp now names
  // system. Indexes have to be looked up again after an insertion.
  EXPECT_EQ(o->AddChild(windows, "system"), 3);
  EXPECT_EQ(o->Items(temp)->Text(), "system") << "indexes follow the tree order";
  const int sys = o->GetTextItem("system");
  // Insert puts the new item before the one given, at its level: data becomes 4 and temp 5.
  const int data = o->Insert(o->GetTextItem("temp"), "data");
  EXPECT_EQ(o->ItemCount(), 5);
  EXPECT_EQ(o->Items(data)->Text(), "data");
  EXPECT_EQ(o->Items(c)->getFirstChild(), 2);
  EXPECT_EQ(o->Items(o->Items(c)->getLastChild())->Text(), "temp");
  // The root's text ends in a backslash already and the path adds its separator, hence two.
  EXPECT_EQ(o->Items(o->GetTextItem("system"))->FullPath(), "c:\\\\windows\\system");
  EXPECT_EQ(o->Items(sys)->Level(), 3);
  EXPECT_THROW(o->SetSelectedItem(o->GetTextItem("system")), EOutlineError) << "hidden under a closed item";
  o->Items(c)->Expand();
  EXPECT_EQ(expanded, (std::vector<int>{1}));
  // Rows: c:\, windows, data, temp; a click selects, a double click opens.
  o->OnClick = Note("click");
  host.Click(o, 60, 2 + 16 * 1 + 8);
  EXPECT_EQ(o->SelectedItem(), o->GetTextItem("windows"));
  host.DoubleClick(o, 60, 2 + 16 * 1 + 8);
  EXPECT_TRUE(o->Items(o->GetTextItem("windows"))->Expanded());
  host.Key(VK_DOWN);
  EXPECT_EQ(o->Items(o->SelectedItem())->Text(), "system");
  host.Key(VK_LEFT);
  EXPECT_EQ(o->Items(o->SelectedItem())->Text(), "windows");
  o->Items(c)->Collapse();
  EXPECT_EQ(o->Items(o->SelectedItem())->Text(), "c:\\") << "the selection moves up out of a closed branch";
  o->Delete(o->GetTextItem("windows"));
  EXPECT_EQ(o->ItemCount(), 3);
  EXPECT_GE(events.size(), 3u);
}

TEST_F(Lists, ListViewReportColumnsSortingAndSelection) {
  auto* lv = Place<TListView>(10, 10, 300, 150);
  lv->SetViewStyle(vsReport);
  for (const char* name : {"Name", "Size"}) {
    TListColumn* col = lv->Columns()->Add();
    col->SetCaption(name);
    col->SetWidth(100);
  }
  lv->Columns()->Items(1)->SetAlignment(taRightJustify);
  struct File {
    const char* name;
    const char* size;
  };
  // Entered out of order, and so that names and sizes sort differently: a, b, c by name but c, b,
  // a by size.
  for (File f : {File{"b.txt", "20"}, File{"a.txt", "300"}, File{"c.txt", "1"}}) {
    TListItem* item = lv->Items()->Add();
    item->SetCaption(f.name);
    item->SubItems()->Add(f.size);
  }
  TListColumn* clicked = nullptr;
  lv->OnColumnClick = [&clicked](TObject*, TListColumn* col) { clicked = col; };
  host.Click(lv, 150, 6);
  EXPECT_EQ(clicked, lv->Columns()->Items(1));
  lv->AlphaSort();
  EXPECT_EQ(lv->Items()->Item(0)->Caption(), "a.txt");
  lv->OnCompare = [](TObject*, TListItem* a, TListItem* b, int, int& result) {
    result = std::stoi(a->SubItems()->Strings(0)) - std::stoi(b->SubItems()->Strings(0));
  };
  lv->AlphaSort();
  EXPECT_EQ(lv->Items()->Item(0)->Caption(), "c.txt");
  lv->OnClick = Note("click");
  lv->OnDblClick = Note("dbl");
  // Taken after the last sort, where row 1 is b.txt; Down then goes to a.txt, the largest.
  const TRect second = lv->ItemRect(1);
  host.Click(lv, 20, second.Top + 3);
  EXPECT_EQ(lv->Selected(), lv->Items()->Item(1));
  host.DoubleClick(lv, 20, second.Top + 3);
  host.Key(VK_DOWN);
  EXPECT_EQ(lv->Selected()->Caption(), "a.txt");
  EXPECT_EQ(lv->SelCount(), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "dbl"), 1);
  lv->Items()->Clear();
  // The selection must go with the items, or it would point at one that is gone.
  EXPECT_EQ(lv->Selected(), nullptr);
}

}  // namespace
}  // namespace korvan
