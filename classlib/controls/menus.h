// Menus: TMenuItem (caption, check mark, enabled, short cut, OnClick, sub-items), the main
// menu of a form and the pop-up menu a control names in its PopupMenu property, shown at a
// point over the form and answering the short cuts of its items.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/messages.h"
#include "classlib/components/component.h"
#include "classlib/components/properties.h"

namespace korvan {

class TMenu;
class TControl;

class EMenuError : public Exception {
 public:
  using Exception::Exception;
};

// A short cut is a virtual-key code with the modifier bits.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;
TShortCut ShortCut(Word Key, TShiftState Shift);
// "Ctrl+S", "F5", "Shift+Del"; an unknown text gives scNone.
std::string ShortCutToText(TShortCut ShortCut);
TShortCut TextToShortCut(const std::string& Text);

// One entry of a menu; its sub-items make a cascade. Items are owned by the form like other
// components and kept in their parent's list; freeing an item frees its sub-items. Checking a
// RadioItem unchecks the other radio items of its GroupIndex among its siblings.
class TMenuItem : public TComponent {
  KORVAN_CLASS(TMenuItem, TComponent)

 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& v) { FCaption = v; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool v);
  bool Default() const { return FDefault; }
  void SetDefault(bool v) { FDefault = v; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v) { FEnabled = v; }
  Byte GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(Byte v) { FGroupIndex = v; }
  const std::string& Hint() const { return FHint; }
  void SetHint(const std::string& v) { FHint = v; }
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool v) { FRadioItem = v; }
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut v) { FShortCut = v; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v) { FVisible = v; }

  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int Index) const;
  TMenuItem* Parent() const { return FParent; }
  // The menu the item belongs to (through its parents), or nullptr.
  TMenu* GetParentMenu() const;
  void Add(TMenuItem* Item);
  void Insert(int Index, TMenuItem* Item);
  void Delete(int Index);
  void Remove(TMenuItem* Item);
  int IndexOf(const TMenuItem* Item) const;
  int MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }
  // Frees every sub-item.
  void Clear();
  // A caption of "-" makes a separator line.
  bool IsLine() const { return FCaption == "-"; }

  // OnClick, when the item is enabled.
  virtual void Click();

  void SetParentComponent(TComponent* Value) override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

  TNotifyEvent OnClick;

 private:
  friend class TMenu;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on a menu's root item only
  std::string FCaption;
  bool FChecked = false;
  bool FDefault = false;
  bool FEnabled = true;
  Byte FGroupIndex = 0;
  std::string FHint;
  bool FRadioItem = false;
  TShortCut FShortCut = scNone;
  bool FVisible = true;
};

// What main and pop-up menus share: the tree of items below Items and the short cuts.
class TMenu : public TComponent {
  KORVAN_CLASS(TMenu, TComponent)

 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;

  // The root item, not streamed itself; its sub-items are the menu's entries.
  TMenuItem* Items() const { return FItems.get(); }
  // Clicks the enabled, visible item with the short cut; true when there was one.
  bool IsShortCut(Word Key, TShiftState Shift);
  // The item (at any depth) with the short cut, or nullptr.
  TMenuItem* FindItem(TShortCut ShortCut) const;

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

 private:
  std::unique_ptr<TMenuItem> FItems;
};

// The menu of a form's menu bar; its items answer their short cuts on the form.
class TMainMenu : public TMenu {
  KORVAN_CLASS(TMainMenu, TMenu)

 public:
  explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
};

class TPopupList;

// A menu shown at a point: over the form of PopupComponent (else the active form), above its
// controls, until an item is chosen or the mouse is pressed elsewhere. A right click on a
// standard control shows its PopupMenu while AutoPopup.
class TPopupMenu : public TMenu {
  KORVAN_CLASS(TPopupMenu, TMenu)

 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool v) { FAutoPopup = v; }
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* v);
  // X, Y in screen coordinates; OnPopup comes first.
  virtual void Popup(int X, int Y);
  // Whether the menu is open, and the window that shows it (for tests and hosts).
  bool IsShowing() const;
  TControl* PopupWindow() const;
  // Closes the menu (and any open cascade) without choosing.
  void CloseMenu();

  TNotifyEvent OnPopup;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TPopupList;
  bool FAutoPopup = true;
  TComponent* FPopupComponent = nullptr;
  TPopupList* FList = nullptr;
};

// Asks the menus the control's form owns for the key as a short cut; true when one answered.
bool DispatchShortCut(TControl* Control, Word Key, TShiftState Shift);

}  // namespace korvan
