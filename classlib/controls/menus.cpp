/*
 * Converts short cuts to and from text, keeps the tree of menu items, finds and clicks the item a
 * key belongs to, and draws and runs pop-up menus. A menu holds a hidden root item whose sub-items
 * are its entries, and each item knows one parent, so searches go down the tree and menu lookups
 * climb it. A pop-up shows that tree as a chain of windows, one for each open level. The first
 * level holds the mouse capture and passes mouse and key input to the level concerned. A global
 * pointer to that first level lets the key and character hooks at the end send the keyboard to the
 * open menu. A choice closes the menu before it clicks the item, so the handler runs with no menu
 * open.
 */
#include "classlib/controls/menus.h"

#include <algorithm>
#include <cctype>

#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

// ---- short cuts --------------------------------------------------------------------------

namespace {

struct TKeyName {
  Word Key;
  const char* Name;
};

// KeyText reads this table for both directions of the conversion, so a key added here can be
// written and parsed at once.
constexpr TKeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},  {VK_TAB, "Tab"},    {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"}, {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"},    {VK_END, "End"},
    {VK_HOME, "Home"},  {VK_LEFT, "Left"},  {VK_UP, "Up"},        {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},  {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};

bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Letter and digit keys have their ASCII character as key code, so the code is the name. An empty
// result means that the key has no name, and both converters below test for it.
std::string KeyText(Word key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  for (const TKeyName& k : kKeyNames)
    if (k.Key == key) return k.Name;
  return "";
}

}  // namespace

TShortCut ShortCut(Word Key, TShiftState Shift) {
  // The high byte holds the modifier bits, so a key code that reaches into it would be read as
  // modifiers. Ctrl+S is 0x53 with 0x4000, giving 0x4053.
  if (Key & 0xFF00) return scNone;
  TShortCut s = Key;
  if (Shift.Contains(ssShift)) s |= scShift;
  if (Shift.Contains(ssCtrl)) s |= scCtrl;
  if (Shift.Contains(ssAlt)) s |= scAlt;
  return s;
}

std::string ShortCutToText(TShortCut ShortCut) {
  const std::string key = KeyText(ShortCut & 0xFF);
  // Modifiers without a nameable key give no text at all, rather than a dangling "Ctrl+".
  if (key.empty()) return "";
  std::string s;
  if (ShortCut & scShift) s += "Shift+";
  if (ShortCut & scCtrl) s += "Ctrl+";
  if (ShortCut & scAlt) s += "Alt+";
  return s + key;
}

// Strips modifiers from the front, in any order and letter case, until no separating plus is left;
// what remains must be a key name. "ctrl+F5" first sets scCtrl and leaves "F5".
TShortCut TextToShortCut(const std::string& Text) {
  TShortCut mods = 0;
  std::string rest = Text;
  for (;;) {
    const std::size_t plus = rest.find('+');
    // A plus at the very end separates nothing, so it stays in the rest, which then matches no key
    // name.
    if (plus == std::string::npos || plus + 1 >= rest.size()) break;
    const std::string mod = rest.substr(0, plus);
    if (SameText(mod, "Shift"))
      mods |= scShift;
    else if (SameText(mod, "Ctrl"))
      mods |= scCtrl;
    else if (SameText(mod, "Alt"))
      mods |= scAlt;
    else
      return scNone;
    rest = rest.substr(plus + 1);
  }
  // Tries the name of each one-byte key code, so the accepted names are exactly those
  // ShortCutToText writes. Codes without a name are skipped, or an empty text would match the
  // first of them.
  for (Word k = 1; k < 0x100; ++k)
    if (const std::string name = KeyText(k); !name.empty() && SameText(name, rest)) return mods | k;
  return scNone;
}

// ---- TMenuItem ---------------------------------------------------------------------------

KORVAN_PUBLISHED(TMenuItem) {
  p.String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  p.Bool("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false);
  p.Bool("Default", &TMenuItem::Default, &TMenuItem::SetDefault, false);
  p.Bool("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true);
  p.Int("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, 0);
  p.String("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
  p.Bool("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, false);
  p.Int("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut, scNone);
  p.Bool("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true);
  p.Event("OnClick", &TMenuItem::OnClick);
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Sub-items are deleted from the back, and each one's destructor takes it out of FItems through
// Remove, which is what ends the loop. The item then leaves its own parent, which would otherwise
// keep a dangling pointer.
TMenuItem::~TMenuItem() {
  Destroying();
  while (!FItems.empty()) delete FItems.back();  // each leaves this list as it dies
  if (FParent) FParent->Remove(this);
}

TMenuItem* TMenuItem::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EMenuError("Menu index out of range");
  return FItems[Index];
}

// Only a root item has FMenu set, so the climb must reach the top before reading it. A tree that
// hangs under no menu gives nullptr.
TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* i = this;
  while (i->FParent) i = i->FParent;
  return i->FMenu;
}

void TMenuItem::Add(TMenuItem* Item) { Insert(Count(), Item); }

void TMenuItem::Insert(int Index, TMenuItem* Item) {
  if (!Item) return;
  // An item may stand in one list only, since its destructor leaves just the list of FParent. The
  // test comes before any change, so a refused insert alters nothing.
  if (Item->FParent) throw EMenuError("Menu inserted twice");
  // An index out of range is moved to the nearest end: -1 inserts at the front, and anything above
  // Count() appends.
  Index = std::clamp(Index, 0, Count());
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
}

// Unlinks the item without freeing it, unlike Clear; the caller may insert it elsewhere. Items()
// throws on a bad index before the list is touched.
void TMenuItem::Delete(int Index) {
  TMenuItem* item = Items(Index);
  FItems.erase(FItems.begin() + Index);
  item->FParent = nullptr;
}

void TMenuItem::Remove(TMenuItem* Item) {
  const int i = IndexOf(Item);
  if (i >= 0) Delete(i);
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TMenuItem::Clear() {
  while (!FItems.empty()) delete FItems.back();
}

void TMenuItem::SetChecked(bool v) {
  if (v == FChecked) return;
  FChecked = v;
  // Siblings are changed through the field, not the setter, so their clearing starts no further
  // round. Unchecking a radio item checks no other, so a group may have none checked.
  if (v && FRadioItem && FParent)
    for (TMenuItem* sibling : FParent->FItems)
      if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex) sibling->FChecked = false;
}

void TMenuItem::Click() {
  if (!FEnabled) return;
  // A copy, so that a handler may free the item.
  if (TNotifyEvent handler = OnClick) handler(this);
}

void TMenuItem::SetParentComponent(TComponent* Value) {
  // The old parent must be left first, because Insert throws for an item that still has one. A
  // Value that is neither a menu nor an item leaves this item without a parent.
  if (FParent) FParent->Remove(this);
  if (auto* menu = dynamic_cast<TMenu*>(Value))
    menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(Value))
    item->Add(this);
}

TComponent* TMenuItem::GetParentComponent() const {
  // Names the menu instead of its hidden root item, matching SetParentComponent, which takes a
  // menu and adds to that root.
  if (FParent && FParent->FMenu) return FParent->FMenu;
  return FParent;
}

void TMenuItem::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // Walks a copy, so that Proc may change the list, and reports only the items that Root owns.
  for (TMenuItem* item : std::vector<TMenuItem*>(FItems))
    if (item->Owner() == Root) Proc(item);
}

// ---- TMenu -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TMenu) {}

// The root item has no owner and belongs to this menu alone; its FMenu is where GetParentMenu
// ends.
TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
  FItems->FMenu = this;
}

TMenu::~TMenu() {
  Destroying();
  FItems.reset();
}

namespace {

// Searches depth first in menu order and returns the first match. A hidden item does not match,
// but its sub-items are still searched; whether an item is enabled is left to the caller.
TMenuItem* FindIn(TMenuItem* item, TShortCut ShortCut) {
  for (int i = 0; i < item->Count(); ++i) {
    TMenuItem* sub = item->Items(i);
    if (sub->ShortCut() == ShortCut && sub->Visible()) return sub;
    if (TMenuItem* deeper = FindIn(sub, ShortCut)) return deeper;
  }
  return nullptr;
}

}  // namespace

TMenuItem* TMenu::FindItem(TShortCut ShortCut) const {
  // Items without a short cut hold scNone, so searching for it would find the first of those.
  if (ShortCut == scNone) return nullptr;
  return FindIn(FItems.get(), ShortCut);
}

bool TMenu::IsShortCut(Word Key, TShiftState Shift) {
  TMenuItem* item = FindItem(korvan::ShortCut(Key, Shift));
  if (!item || !item->Enabled()) return false;
  // A disabled item anywhere above blocks the short cut, as its cascade could not be opened
  // either. The hidden root is not asked.
  for (TMenuItem* p = item->Parent(); p && p != FItems.get(); p = p->Parent())
    if (!p->Enabled()) return false;
  item->Click();
  return true;
}

void TMenu::GetChildren(const TGetChildProc& Proc, TComponent* Root) { FItems->GetChildren(Proc, Root); }

KORVAN_PUBLISHED(TMainMenu) {}

// Asks the menus in the form's component order, pop-up menus included, and stops at the first that
// answers. Nothing of the form is touched after the click, whose handler may have changed it.
bool DispatchShortCut(TControl* Control, Word Key, TShiftState Shift) {
  TCustomForm* form = Control ? Control->ParentForm() : nullptr;
  if (!form || Key == 0) return false;
  for (int i = 0; i < form->ComponentCount(); ++i)
    if (auto* menu = dynamic_cast<TMenu*>(form->Components(i)); menu && menu->IsShortCut(Key, Shift)) return true;
  return false;
}

// ---- the pop-up window -------------------------------------------------------------------

namespace {

// Measure, Paint, IndexAt and RowTop each add up rows from these sizes, starting at kEdge and
// skipping hidden items. They must stay in step, or clicks would land on a different row from the
// one drawn.
constexpr int kEdge = 3;
constexpr int kItemHeight = 18;
constexpr int kLineHeight = 8;
constexpr int kCheckColumn = 18;

// The first level of the menu open now: the system tracks one menu at a time, and it takes
// the keyboard while open.
TPopupList* gOpenMenu = nullptr;
// Enter or Escape that closed the menu: its character follows the key and is the menu's too.
unsigned gSpentChar = 0;

}  // namespace

// One level of an open pop-up menu, a window on the form above its controls. The first level
// holds the mouse for the whole cascade and routes presses and moves to the level under them;
// it also takes the keyboard for the deepest open level.
class TPopupList : public TCustomControl {
 public:
  TPopupList(TPopupMenu* Menu, TMenuItem* Item, TPopupList* Root, TPopupList* Above = nullptr)
      : TCustomControl(Menu), FMenu(Menu), FItem(Item), FRoot(Root ? Root : this), FAbove(Above) {
    SetControlStyle(TControlStyle{csCaptureMouse, csOpaque});
    SetVisible(false);
    SetColor(clMenu);
  }
  ~TPopupList() override {
    // Deleting a level deletes the deeper ones with it, since each destructor frees its own child.
    delete FChild;
    if (gOpenMenu == this) gOpenMenu = nullptr;
  }

  void Open(TCustomForm* form, TPoint clientPos) {
    SetParent(form);
    const TSize size = Measure();
    // Pushes the window back inside the form: 120 wide at x = 250 in a client width of 300, it
    // opens at 180. The inner max keeps the upper bound from going below 0 when the menu is larger
    // than the form.
    const int x = std::clamp(clientPos.x, 0, std::max(0, form->ClientWidth() - size.cx));
    const int y = std::clamp(clientPos.y, 0, std::max(0, form->ClientHeight() - size.cy));
    SetBounds(x, y, size.cx, size.cy);
    FHot = -1;
    Show();
    BringToFront();
    // Only the first level closes another open menu and takes the capture; a cascade leaves both
    // with its root.
    if (FRoot == this) {
      if (gOpenMenu && gOpenMenu != this) gOpenMenu->FMenu->CloseMenu();
      gOpenMenu = this;
      SetMouseCapture(true);
    }
  }
  // Frees the cascades but only hides the first level, which Popup uses again.
  void CloseAll() {
    delete FChild;
    FChild = nullptr;
    if (MouseCapture()) SetMouseCapture(false);
    Hide();
    if (gOpenMenu == this) gOpenMenu = nullptr;
  }

  // Keys of the menu loop, for the deepest open level: arrows move and open or close
  // cascades, Enter chooses, Escape closes one level.
  void MenuKey(Word key) {
    // The first level receives the keys but acts for the deepest visible one.
    TPopupList* level = this;
    while (level->FChild && level->FChild->Visible()) level = level->FChild;
    switch (key) {
      case VK_UP:
      case VK_DOWN: level->Step(key == VK_DOWN ? 1 : -1); break;
      case VK_ESCAPE:
      case VK_LEFT:
        // Escape or Left in a cascade closes just that level. In the first level Escape closes the
        // whole menu and Left does nothing.
        if (level->FAbove)
          level->FAbove->CloseCascade();
        else if (key == VK_ESCAPE)
          FMenu->CloseMenu();
        break;
      case VK_RIGHT:
      // Right passes false, so it can open a cascade but never clicks an item; Enter does both.
      case VK_RETURN: level->Choose(level->FHot, key == VK_RETURN); break;
      default: break;
    }
  }
  // A character picks the item of the deepest level whose mnemonic it is.
  void MenuChar(unsigned code) {
    TPopupList* level = this;
    while (level->FChild && level->FChild->Visible()) level = level->FChild;
    if (code > 0x7F) return;
    const Word key = static_cast<Word>(std::toupper(static_cast<int>(code)));
    for (int i = 0; i < level->FItem->Count(); ++i) {
      TMenuItem* item = level->FItem->Items(i);
      if (item->Visible() && !item->IsLine() && stdctrls_detail::IsAccel(key, item->Caption())) {
        // The first match ends the search, even when Choose refuses it as disabled. The loop must
        // not go on in any case, as a click may change the items or free this window.
        level->Choose(i, true);
        return;
      }
    }
  }
 protected:
  void Paint() override {
    TCanvas* c = Canvas();
    TRect r = ClientRect();
    stdctrls_detail::RaisedEdge(c, r);
    c->Brush()->SetColor(clMenu);
    c->FillRect(r);
    int y = kEdge;
    for (int i = 0; i < FItem->Count(); ++i) {
      TMenuItem* item = FItem->Items(i);
      if (!item->Visible()) continue;
      if (item->IsLine()) {
        // The two one-pixel lines straddle the middle of the row: with y = 3 they lie at 6 and 7
        // of the rows 3 to 10.
        const int mid = y + kLineHeight / 2 - 1;
        c->Brush()->SetColor(clBtnShadow);
        c->FillRect(Rect(kEdge, mid, Width() - kEdge, mid + 1));
        c->Brush()->SetColor(clBtnHighlight);
        c->FillRect(Rect(kEdge, mid + 1, Width() - kEdge, mid + 2));
        y += kLineHeight;
        continue;
      }
      const TRect row = Rect(kEdge, y, Width() - kEdge, y + kItemHeight);
      const bool hot = i == FHot;
      c->Brush()->SetColor(hot ? clHighlight : clMenu);
      c->FillRect(row);
      const TColor text = hot ? clHighlightText : clMenuText;
      if (item->Checked()) {
        if (item->RadioItem()) {
          c->Brush()->SetColor(item->Enabled() ? text : clGrayText);
          c->FillRect(Rect(row.Left + 6, y + 7, row.Left + 10, y + 11));
        } else {
          stdctrls_detail::DrawCheckMark(c, row.Left + 4, y + 5, item->Enabled() ? text : clGrayText);
        }
      }
      TFont font;
      // A local copy takes the bold style, so it does not spread to the other rows.
      font.Assign(*Font());
      if (item->Default()) font.SetStyle(TFontStyles{fsBold});
      c->SetFont(&font);
      TRect caption = Rect(row.Left + kCheckColumn, y, row.Right - 8, y + kItemHeight);
      const unsigned flags = DT_SINGLELINE | DT_VCENTER | DT_LEFT;
      // True for a disabled row without the highlight; caption and short cut follow the same
      // condition, so both halves of a row look alike.
      const bool embossed = !item->Enabled() && !hot;
      if (item->Enabled() || hot)
        stdctrls_detail::DrawCaption(c, item->Caption(), caption, flags, true, item->Enabled() ? text : clGrayText);
      else
        stdctrls_detail::DrawCaption(c, item->Caption(), caption, flags, false, text);
      const std::string keys = ShortCutToText(item->ShortCut());
      if (!keys.empty()) {
        TRect k = Rect(row.Left, y, row.Right - 16, y + kItemHeight);
        stdctrls_detail::DrawCaption(c, keys, k, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX, !embossed,
                                     item->Enabled() ? text : clGrayText);
      }
      if (item->Count() > 0)
        stdctrls_detail::DrawArrow(c, Rect(row.Right - 12, y, row.Right - 4, y + kItemHeight), 2,
                                   item->Enabled() ? text : clGrayText);
      y += kItemHeight;
    }
  }
  void MouseDown(TMouseButton, TShiftState, int X, int Y) override {
    // With the capture, X and Y are relative to the first level even over a cascade, so they go
    // through screen coordinates to the level hit. A press there only highlights; the choice is
    // made on release.
    TPopupList* target = LevelAt(ClientToScreen({X, Y}));
    if (!target) {
      FMenu->CloseMenu();  // a press outside the menu closes it and is spent
      return;
    }
    target->Hover(target->ScreenToClient(ClientToScreen({X, Y})));
  }
  void MouseMove(TShiftState, int X, int Y) override {
    // Outside all levels the highlight and open cascades stay as they are.
    if (TPopupList* target = LevelAt(ClientToScreen({X, Y})))
      target->Hover(target->ScreenToClient(ClientToScreen({X, Y})));
  }
  void MouseUp(TMouseButton, TShiftState, int X, int Y) override {
    TPopupList* target = LevelAt(ClientToScreen({X, Y}));
    TMenuItem* item = target ? target->ItemAt(target->ScreenToClient(ClientToScreen({X, Y}))) : nullptr;
    if (item && item->Enabled() && item->Count() == 0 && !item->IsLine()) {
      // Closing comes first and may delete the target level, so only the item found before is used
      // afterwards. The handler may free this window too, hence the immediate return.
      FMenu->CloseMenu();
      item->Click();
      return;
    }
    // A release that chose nothing keeps the menu open, so the capture is taken again. After a
    // press outside, the menu is already hidden and must not get it back.
    if (Visible()) SetMouseCapture(true);
  }

 private:
  // Sums the visible rows and takes the widest, at least 80. A caption of 60 with a short cut text
  // of 40 needs 60 + 18 + 24, then 40 + 16, and 6 for the edges: 164. Two items and a line are 6 +
  // 18 + 18 + 8 = 50 high.
  TSize Measure() const {
    int w = 80, h = 2 * kEdge;
    for (int i = 0; i < FItem->Count(); ++i) {
      TMenuItem* item = FItem->Items(i);
      if (!item->Visible()) continue;
      h += item->IsLine() ? kLineHeight : kItemHeight;
      int iw = stdctrls_detail::MeasureText(Font(), item->Caption()).cx + kCheckColumn + 24;
      const std::string keys = ShortCutToText(item->ShortCut());
      if (!keys.empty()) iw += stdctrls_detail::MeasureText(Font(), keys).cx + 16;
      w = std::max(w, iw + 2 * kEdge);
    }
    return {w, h};
  }
  // Gives the item's index in the full list, hidden items counted, or -1 on an edge, on a line or
  // outside. With item 0 hidden, a point at y = 10 gives 1.
  int IndexAt(TPoint p) const {
    if (!PtInRect(ClientRect(), p)) return -1;
    int y = kEdge;
    for (int i = 0; i < FItem->Count(); ++i) {
      TMenuItem* item = FItem->Items(i);
      if (!item->Visible()) continue;
      const int h = item->IsLine() ? kLineHeight : kItemHeight;
      if (p.y >= y && p.y < y + h) return item->IsLine() ? -1 : i;
      y += h;
    }
    return -1;
  }
  TMenuItem* ItemAt(TPoint p) const {
    const int i = IndexAt(p);
    return i >= 0 ? FItem->Items(i) : nullptr;
  }
  int RowTop(int index) const {
    int y = kEdge;
    for (int i = 0; i < index; ++i)
      if (FItem->Items(i)->Visible()) y += FItem->Items(i)->IsLine() ? kLineHeight : kItemHeight;
    return y;
  }
  // The deepest open level under a screen point.
  TPopupList* LevelAt(TPoint screen) {
    TPopupList* found = nullptr;
    // Goes from the first level down and lets later hits replace earlier ones, because a cascade
    // overlaps the level that opened it.
    for (TPopupList* l = FRoot; l; l = l->FChild)
      if (l->Visible() && PtInRect(l->ClientRect(), l->ScreenToClient(screen))) found = l;
    return found;
  }
  void Hover(TPoint p) {
    const int i = IndexAt(p);
    // Without this, each move within a row would close its cascade and open it again.
    if (i == FHot) return;
    SetHot(i);
    TMenuItem* item = i >= 0 ? FItem->Items(i) : nullptr;
    if (item && item->Enabled() && item->Count() > 0) OpenCascade(i);
  }
  void SetHot(int i) {
    FHot = i;
    Invalidate();
    // Any change of highlight closes the cascade, so an open child belongs to the highlighted row.
    CloseCascade();
  }
  void CloseCascade() {
    delete FChild;
    FChild = nullptr;
  }
  // Overwrites FChild without freeing it, so callers must come with none open: Hover has just
  // called SetHot, and Choose tests for it.
  void OpenCascade(int i) {
    FChild = new TPopupList(FMenu, FItem->Items(i), FRoot, this);
    TCustomForm* form = ParentForm();
    // Going up by kEdge lines the child's first row up with the opening row: a row top of 21 puts
    // the child at 18, and its rows start 3 lower.
    FChild->Open(form, form->ScreenToClient(ClientToScreen({Width() - kEdge, RowTop(i) - kEdge})));
  }
  // The next item up or down that a key can highlight (any but lines and hidden ones), round.
  void Step(int delta) {
    const int n = FItem->Count();
    int i = FHot;
    for (int tries = 0; tries < n; ++tries) {
      // Without a highlight, Down starts at the first item and Up at the last. Adding n keeps the
      // remainder from going negative: with n = 5, Up from 0 gives 4, and Down from 4 gives 0. At
      // most n tries are made, so a menu of lines alone ends the loop.
      i = i < 0 ? (delta > 0 ? 0 : n - 1) : (i + delta + n) % n;
      TMenuItem* item = FItem->Items(i);
      if (item->Visible() && !item->IsLine()) {
        SetHot(i);
        return;
      }
    }
  }
  // Opens the cascade of an item with sub-items (highlighting its first), else clicks it when
  // the choice is final.
  void Choose(int i, bool click) {
    // Enter with no row highlighted arrives here as -1.
    if (i < 0 || i >= FItem->Count()) return;
    TMenuItem* item = FItem->Items(i);
    if (!item->Enabled()) return;
    if (item->Count() > 0) {
      if (FHot != i) SetHot(i);
      if (!FChild) OpenCascade(i);
      FChild->Step(1);
    } else if (click) {
      // Closing may delete this level, so after it only the local item is used.
      FMenu->CloseMenu();
      item->Click();
    }
  }

  TPopupMenu* FMenu;
  TMenuItem* FItem;
  TPopupList* FRoot;
  TPopupList* FAbove;  // the level whose item opened this one
  TPopupList* FChild = nullptr;
  // Index into the full item list, hidden ones included; -1 for no highlight.
  int FHot = -1;
};

// ---- TPopupMenu --------------------------------------------------------------------------

KORVAN_PUBLISHED(TPopupMenu) {
  p.Bool("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true);
  p.Event("OnPopup", &TPopupMenu::OnPopup);
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() {
  Destroying();
  delete FList;
}

void TPopupMenu::SetPopupComponent(TComponent* v) {
  if (v == FPopupComponent) return;
  // Moves the free notification along with the pointer, so that Notification clears
  // FPopupComponent when that component goes.
  if (FPopupComponent) FPopupComponent->RemoveFreeNotification(this);
  FPopupComponent = v;
  if (v) v->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FPopupComponent) FPopupComponent = nullptr;
  // If the window is freed from elsewhere, the next Popup builds a new one.
  if (AComponent == FList) FList = nullptr;
}

void TPopupMenu::Popup(int X, int Y) {
  // The handler runs before the items are counted and measured, so it can still fill or change the
  // menu.
  if (OnPopup) OnPopup(this);
  CloseMenu();
  auto* control = dynamic_cast<TControl*>(FPopupComponent);
  // The active form serves only when PopupComponent is not a control; a control without a form
  // shows nothing.
  TCustomForm* form = control ? control->ParentForm() : Screen->ActiveForm();
  if (!form || Items()->Count() == 0) return;
  if (!FList) FList = new TPopupList(this, Items(), nullptr);
  FList->Open(form, form->ScreenToClient({X, Y}));
}

bool TPopupMenu::IsShowing() const { return FList && FList->Visible(); }

TControl* TPopupMenu::PopupWindow() const { return FList; }

void TPopupMenu::CloseMenu() {
  if (FList) FList->CloseAll();
}

bool controls_detail::PopupMenuKey(bool Down, Word Key) {
  // A new key press ends the wait for the character of an earlier one.
  if (Down) gSpentChar = 0;
  if (!gOpenMenu) return false;
  if (Down) {
    gOpenMenu->MenuKey(Key);
    // The key that closed the menu still sends its character. Enter and Escape have the same value
    // as key and as character (13 and 27), so the key code can be compared with it later.
    if (!gOpenMenu && (Key == VK_RETURN || Key == VK_ESCAPE)) gSpentChar = Key;
  }
  return true;
}

bool controls_detail::PopupMenuChar(unsigned Code) {
  // Read and cleared at once, so at most one character is swallowed after closing. While a menu is
  // open it takes every character, matched or not.
  const unsigned spent = gSpentChar;
  gSpentChar = 0;
  if (!gOpenMenu) return spent != 0 && spent == Code;
  gOpenMenu->MenuChar(Code);
  return true;
}

void controls_detail::RegisterMenus() { RegisterClasses<TMenuItem, TMainMenu, TPopupMenu>(); }

namespace {
// The initializer registers the classes as a side effect during static initialization; the value
// itself is not used.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterMenus(), true);
}  // namespace

}  // namespace korvan
