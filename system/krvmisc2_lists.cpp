/*
 * Provides helpers for string lists whose lines hold fields separated by bars, and three
 * components. The helpers work on a copy of a line and write it back when they change it.
 * TDataStrings owns a string list, TExecExe starts a program and optionally waits for its end, and
 * TPickBox draws a captioned button at the left of each row before the list box draws the rest.
 */
#include "system/krvmisc2_lists.h"

#include <cstring>
#include <thread>

#include "classlib/components/registry.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/menus.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "os/process.h"

namespace korvan {

namespace {
// Lets callers pass the -1 of a failed IndexOfSep straight on: the helpers then return an empty
// string or false.
bool InRange(const TStrings& List, int Index) { return Index >= 0 && Index < List.Count(); }
}  // namespace

// Drops one leading field per step, then trims what stands before the next bar: for "a | b|c",
// field 0 is "a" and field 1 is "b". A missing field and an empty one both give an empty string.
std::string GetSepStr(const TStrings& List, int Index, int Field) {
  if (!InRange(List, Index)) return "";
  std::string s = List.Strings(Index);
  for (int f = 0; f < Field; ++f) {
    const std::size_t bar = s.find('|');
    if (bar == std::string::npos) return "";
    s.erase(0, bar + 1);
  }
  return Trim(s.substr(0, s.find('|')));
}

// Only lines with a bar can match, and the comparison ignores case but not blanks: "port" finds
// "Port|80", but neither "Port" nor "Port |80".
int IndexOfSep(const TStrings& List, const std::string& Name) {
  for (int i = 0; i < List.Count(); ++i) {
    const std::string s = List.Strings(i);
    const std::size_t bar = s.find('|');
    if (bar != std::string::npos && AnsiSameText(s.substr(0, bar), Name)) return i;
  }
  return -1;
}

bool AppendSepStr(TStrings& List, int Index, const std::string& Text) {
  if (!InRange(List, Index)) return false;
  std::string s = List.Strings(Index);
  // A trailing bar counts as an open field and gets no second one: adding "b" to either "a" or
  // "a|" gives "a|b".
  if (s.empty())
    s = Text;
  else if (s.back() == '|')
    s += Text;
  else
    s += "|" + Text;
  List.SetStrings(Index, s);
  return true;
}

bool ChangeSepStr(TStrings& List, int Index, int Field, const std::string& Text) {
  // Field 0, the name IndexOfSep searches by, cannot be changed here.
  if (!InRange(List, Index) || Field < 1) return false;
  std::string s = List.Strings(Index);
  std::size_t start = std::string::npos;
  for (int f = 0, from = 0; f < Field; ++f) {
    start = s.find('|', from);
    if (start == std::string::npos) return false;
    from = static_cast<int>(start) + 1;
  }
  // start is the bar before the field and end the one after it. For "a|b|c" and field 1 they are 1
  // and 3, so one character at 2 is replaced and "x" gives "a|x|c". The last field has no closing
  // bar and runs to the end of the string.
  const std::size_t end = s.find('|', start + 1);
  s.replace(start + 1, (end == std::string::npos ? s.size() : end) - start - 1, Text);
  List.SetStrings(Index, s);
  return true;
}

// ---- TDataStrings ------------------------------------------------------------------------
TDataStrings::TDataStrings(TComponent* AOwner) : TComponent(AOwner), FData(std::make_unique<TStringList>()) {}
TDataStrings::~TDataStrings() = default;

// The contents are copied, so the caller keeps its list; null empties this one.
void TDataStrings::SetData(const TStrings* Value) {
  if (Value) FData->Assign(*Value);
  else FData->Clear();
}

KORVAN_PUBLISHED(TDataStrings) {
  p.Strings("Data", &TDataStrings::Data);
  p.Int("Count", &TDataStrings::Count, &TDataStrings::SetCount);
  p.Enum("Duplicates", &TDataStrings::Duplicates, &TDataStrings::SetDuplicates, dupIgnore);
  p.Bool("Sorted", &TDataStrings::Sorted, &TDataStrings::SetSorted, false);
}

// ---- TExecExe ----------------------------------------------------------------------------
// The command line is used as written (not lower-cased): names on this system keep their case.
bool TExecExe::StartExe() {
  // Indexed by FPriority, so the entries must keep the order of its enumerators. A higher nice
  // value means a lower priority, and negative values usually need extra privileges.
  static const int kNice[] = {0, 19, -10};
  pid_t pid = -1;
  FExitCode = 0;
  FLastError = SpawnProcess(SplitCommandLine(FExeName), FWorkDir, kNice[FPriority], pid);
  if (FLastError != 0) return false;
  // Without waiting, the exit code stays 0. The process is handed to ReapWhenDone, since an ended
  // child remains a zombie until its parent collects it.
  if (!FWaitExe) {
    ReapWhenDone(pid);
    return true;
  }
  // Waits on the process itself (an exit code of 259 ends the wait too), repainting the
  // owner form every few milliseconds.
  auto* form = dynamic_cast<TCustomForm*>(Owner());
  // The caller is blocked until the program ends; Update only repaints the form. The result True
  // says that the program was started and has ended, not that it succeeded, which FExitCode tells.
  while (ProcessRunning(pid, FExitCode)) {
    if (form) form->Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

std::string TExecExe::LastErrorText() const {
  return FLastError == 0 ? std::string() : std::string(std::strerror(FLastError));
}

KORVAN_PUBLISHED(TExecExe) {
  p.Bool("WaitExe", &TExecExe::WaitExe, &TExecExe::SetWaitExe, false);
  p.String("ExeName", &TExecExe::ExeName, &TExecExe::SetExeName);
  p.String("WorkDir", &TExecExe::WorkDir, &TExecExe::SetWorkDir);
  p.Enum("Priority", &TExecExe::Priority, &TExecExe::SetPriority, prNormal);
}

// ---- TPickBox ----------------------------------------------------------------------------
TPickBox::TPickBox(TComponent* AOwner)
    : TCustomListBox(AOwner),
      FBtnFont(std::make_unique<TFont>()),
      FSpareFont(std::make_unique<TFont>()),
      FBtnCapts(std::make_unique<TStringList>()) {
  // An owner-drawn style is what makes the list box call DrawItem for its rows.
  SetStyle(lbOwnerDrawFixed);
  FBtnFont->SetName("Arial");
  FBtnFont->SetSize(8);
  FBtnFont->SetColor(255);
  FBtnCapts->Add("Btn1");
  // Callers can edit the captions directly through BtnCapts, so the list itself has to trigger the
  // repaint. It is hooked up after the first Add, which therefore causes none.
  FBtnCapts->OnChange = [this](TObject*) { Invalidate(); };
}

// The handler is detached while the control is still whole, so the list cannot call Invalidate
// during its destruction.
TPickBox::~TPickBox() { FBtnCapts->OnChange = nullptr; }

void TPickBox::SetBtnFont(const TFont* Value) {
  if (Value) FBtnFont->Assign(*Value);
  Invalidate();
}

void TPickBox::SetBtnWidth(int Value) {
  // Widths of 5 or less are ignored and the old one stays; 6 is the smallest accepted.
  if (Value <= 5 || Value == FBtnWidth) return;
  FBtnWidth = Value;
  Invalidate();
}

void TPickBox::SetBtnCapts(const TStrings* Value) {
  if (Value) FBtnCapts->Assign(*Value);
  else FBtnCapts->Clear();
  Invalidate();
}

void TPickBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  TCanvas* c = Canvas();
  // A row no wider than the button is drawn without one. With a width of 25 and Left 0, the button
  // covers 0 to 25 and the item starts at 26.
  if (Rect.Width() > FBtnWidth) {
    const TColor brush = c->Brush()->Color();
    TRect face{Rect.Left, Rect.Top, Rect.Left + FBtnWidth, Rect.Bottom};
    DrawButtonFace(c, face, 1, bsNew, false, false, State.Contains(odSelected));
    // Captions belong to rows by index; rows beyond the last caption keep a blank button.
    if (Index >= 0 && Index < FBtnCapts->Count()) {
      face = {face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1};
      // A copy of the canvas font is kept, because SetFont replaces its settings and the item text
      // after the button needs the old ones.
      FSpareFont->Assign(*c->Font());
      c->SetFont(FBtnFont.get());
      // A clear brush leaves the button face visible behind the caption.
      c->Brush()->SetStyle(bsClear);
      c->TextRect(face, face.Left, face.Top - 1, FBtnCapts->Strings(Index));
      c->Brush()->SetStyle(bsSolid);
      c->SetFont(FSpareFont.get());
    }
    Rect.Left += FBtnWidth + 1;
    // The row's own brush colour is put back before the inherited drawing uses the canvas.
    c->Brush()->SetColor(brush);
  }
  TCustomListBox::DrawItem(Index, Rect, State);
}

KORVAN_PUBLISHED(TPickBox) {
  p.Font("BtnFont", &TPickBox::BtnFont);
  p.Int("BtnWidth", &TPickBox::BtnWidth, &TPickBox::SetBtnWidth, 25);
  p.Strings("BtnCapts", &TPickBox::BtnCapts);
  p.Event("OnDrawItem", &TPickBox::OnDrawItem);
  p.Enum("Align", &TPickBox::Align, &TPickBox::SetAlign, alNone);
  p.Enum("BorderStyle", &TPickBox::BorderStyle, &TPickBox::SetBorderStyle, bsSingle);
  // Color is written to the form file only when it is the control's own; with ParentColor set it
  // follows the parent. ShowHint is treated the same way below.
  p.Color("Color", &TPickBox::Color, &TPickBox::SetColor, clWindow)
      .SetStoredIf([](TObject* o) { return !static_cast<TPickBox*>(o)->ParentColor(); });
  p.Int("DragCursor", &TPickBox::DragCursor, &TPickBox::SetDragCursor, crDrag);
  p.Enum("DragMode", &TPickBox::DragMode, &TPickBox::SetDragMode, dmManual);
  p.Bool("Enabled", &TPickBox::Enabled, &TPickBox::SetEnabled, true);
  p.Bool("ExtendedSelect", &TPickBox::ExtendedSelect, &TPickBox::SetExtendedSelect, true);
  p.Font("Font", &TPickBox::Font);
  p.Bool("IntegralHeight", &TPickBox::IntegralHeight, &TPickBox::SetIntegralHeight, false);
  p.Int("ItemHeight", &TPickBox::ItemHeight, &TPickBox::SetItemHeight, 16);
  p.Strings("Items", &TPickBox::Items);
  p.Bool("MultiSelect", &TPickBox::MultiSelect, &TPickBox::SetMultiSelect, false);
  p.Bool("ParentColor", &TPickBox::ParentColor, &TPickBox::SetParentColor, false);
  p.Bool("ParentFont", &TPickBox::ParentFont, &TPickBox::SetParentFont, true);
  p.Bool("ParentShowHint", &TPickBox::ParentShowHint, &TPickBox::SetParentShowHint, true);
  p.Component("PopupMenu", &TPickBox::PopupMenu, &TPickBox::SetPopupMenu);
  p.Bool("ShowHint", &TPickBox::ShowHint, &TPickBox::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TPickBox*>(o)->ParentShowHint(); });
  p.Bool("Sorted", &TPickBox::Sorted, &TPickBox::SetSorted, false);
  p.Int("TabOrder", &TPickBox::TabOrder, &TPickBox::SetTabOrder);
  p.Bool("TabStop", &TPickBox::TabStop, &TPickBox::SetTabStop, true);
  p.Bool("Visible", &TPickBox::Visible, &TPickBox::SetVisible, true);
  p.Event("OnClick", &TPickBox::OnClick);
  p.Event("OnDblClick", &TPickBox::OnDblClick);
  p.Event("OnDragDrop", &TPickBox::OnDragDrop);
  p.Event("OnDragOver", &TPickBox::OnDragOver);
  p.Event("OnEndDrag", &TPickBox::OnEndDrag);
  p.Event("OnEnter", &TPickBox::OnEnter);
  p.Event("OnExit", &TPickBox::OnExit);
  p.Event("OnKeyDown", &TPickBox::OnKeyDown);
  p.Event("OnKeyPress", &TPickBox::OnKeyPress);
  p.Event("OnKeyUp", &TPickBox::OnKeyUp);
  p.Event("OnMeasureItem", &TPickBox::OnMeasureItem);
  p.Event("OnMouseDown", &TPickBox::OnMouseDown);
  p.Event("OnMouseMove", &TPickBox::OnMouseMove);
  p.Event("OnMouseUp", &TPickBox::OnMouseUp);
}

void RegisterKrvMisc2Lists() { RegisterClasses<TDataStrings, TExecExe, TPickBox>(); }

namespace {
// Registers the three classes during static initialization, before main runs in a statically
// linked program.
[[maybe_unused]] const bool kRegistered = (RegisterKrvMisc2Lists(), true);
}

}  // namespace korvan
