// The letter button bar TAlphaBar and the shift-in character field TFiFo.
#include <algorithm>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "classlib/controls/menus.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "system/korvmisc.h"

namespace korvan {

// ---- TAlphaBar ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TAlphaBar) {
  p.Enum("Align", &TAlphaBar::Align, &TAlphaBar::SetAlign, alNone);
  p.Enum("Alignment", &TAlphaBar::Alignment, &TAlphaBar::SetAlignment, taCenter);
  p.Enum("BevelInner", &TAlphaBar::BevelInner, &TAlphaBar::SetBevelInner, bvNone);
  p.Enum("BevelOuter", &TAlphaBar::BevelOuter, &TAlphaBar::SetBevelOuter, bvRaised);
  p.Int("BevelWidth", &TAlphaBar::BevelWidth, &TAlphaBar::SetBevelWidth, 1);
  p.Int("BorderWidth", &TAlphaBar::BorderWidth, &TAlphaBar::SetBorderWidth, 0);
  p.Enum("BorderStyle", &TAlphaBar::BorderStyle, &TAlphaBar::SetBorderStyle, bsNone);
  p.Color("Color", &TAlphaBar::Color, &TAlphaBar::SetColor, clBtnFace);
  p.Bool("Enabled", &TAlphaBar::Enabled, &TAlphaBar::SetEnabled, true);
  p.Bool("ParentShowHint", &TAlphaBar::ParentShowHint, &TAlphaBar::SetParentShowHint, true);
  p.Component("PopupMenu", &TAlphaBar::PopupMenu, &TAlphaBar::SetPopupMenu);
  p.Bool("ShowHint", &TAlphaBar::ShowHint, &TAlphaBar::SetShowHint);
  p.Bool("Visible", &TAlphaBar::Visible, &TAlphaBar::SetVisible, true);
  // When this is set before the letter buttons exist, GetButton finds nothing and only the letter
  // is stored; the rebuild in Loaded then presses its button.
  p.Char("ActiveButton", &TAlphaBar::ActiveButton, &TAlphaBar::SetActiveButton);
  p.Bool("AllowAllUp", &TAlphaBar::AllowAllUp, &TAlphaBar::SetAllowAllUp);
  // Published through the getter alone, like ButtonFont, so reading a form file fills the list
  // without running SetAlphaButtons. Loaded builds the buttons for that reason.
  p.Strings("AlphaButtons", &TAlphaBar::AlphaButtons);
  p.Int("BlankXSize", &TAlphaBar::BlankXSize, &TAlphaBar::SetBlankXSize);
  p.Int("BlankYSize", &TAlphaBar::BlankYSize, &TAlphaBar::SetBlankYSize);
  p.Font("ButtonFont", &TAlphaBar::ButtonFont);
  p.Int("ButtonHeight", &TAlphaBar::ButtonHeight, &TAlphaBar::SetButtonHeight);
  p.Int("ButtonLeftMargin", &TAlphaBar::ButtonLeftMargin, &TAlphaBar::SetButtonLeftMargin);
  p.Int("ButtonTopMargin", &TAlphaBar::ButtonTopMargin, &TAlphaBar::SetButtonTopMargin);
  p.Int("ButtonWidth", &TAlphaBar::ButtonWidth, &TAlphaBar::SetButtonWidth);
  p.Int("ButtonXSpacing", &TAlphaBar::ButtonXSpacing, &TAlphaBar::SetButtonXSpacing);
  p.Int("ButtonYSpacing", &TAlphaBar::ButtonYSpacing, &TAlphaBar::SetButtonYSpacing);
  p.Bool("RastButtons", &TAlphaBar::RastButtons, &TAlphaBar::SetRastButtons);
  p.Event("OnValueChange", &TAlphaBar::OnValueChange);
}

TAlphaBar::TAlphaBar(TComponent* AOwner)
    : TCustomPanel(AOwner), FAlphaButtons(std::make_unique<TStringList>()), FButtonFont(std::make_unique<TFont>()) {
  SetControlStyle(ControlStyle().Exclude(csSetCaption));
  SetCaption("");
  SetBounds(Left(), Top(), 448, 22);
  {
    // A speed button without owner, alive only in this block, lends its default font to the letter
    // buttons.
    TSpeedButton probe(nullptr);
    FButtonFont->Assign(*probe.Font());
  }
}

TAlphaBar::~TAlphaBar() = default;

// Deletes every child control of the bar, not just the letter buttons, so pointers obtained from
// GetButton end here too. FLastButton is cleared because its button is gone.
void TAlphaBar::DestroyButtons() {
  while (ControlCount() > 0) delete Controls(ControlCount() - 1);
  FLastButton = nullptr;
}

// Adds buttons without removing old ones, so callers run DestroyButtons first. With the default
// sizes the line "AB C" puts A at x 2, B at 19 (2 + 18 - 1) and C at 45 (36 plus a blank of 9);
// the next line starts at y 19. The spacing of -1 makes neighbours overlap by one pixel.
void TAlphaBar::AddLetterButtons() {
  int x = FButtonLeftMargin, y = FButtonTopMargin;
  for (int line = 0; line < FAlphaButtons->Count(); ++line) {
    const std::string text = FAlphaButtons->Strings(line);
    if (text.empty()) {
      // An empty line is a vertical gap: by default y moves on by 9 - 1 = 8 instead of 17.
      y += FBlankYSize + FButtonYSpacing;
      continue;
    }
    bool built = false;
    for (char ch : text) {
      if (ch == ' ') {
        x += FBlankXSize;
        continue;
      }
      auto* b = new TSpeedButton(this);
      b->SetParent(this);
      b->SetBounds(x, y, FButtonWidth, FButtonHeight);
      b->SetCaption(std::string(1, ch));
      // The tag is the unsigned byte, as GetButton compares it: a letter of code 196 is stored as
      // 196 and not as -60 where char is signed.
      b->SetTag(static_cast<unsigned char>(ch));
      b->Font()->Assign(*FButtonFont);
      b->OnClick = [this](TObject* s) { HandleButton(s); };
      b->SetVisible(true);
      FLastButton = b;
      built = true;
      x += FButtonWidth + FButtonXSpacing;
    }
    y += built ? FButtonHeight + FButtonYSpacing : FButtonYSpacing;
    x = FButtonLeftMargin;
  }
  SetRastStates();
}

TSpeedButton* TAlphaBar::GetButton(char C) const {
  for (int i = ControlCount() - 1; i >= 0; --i)
    if (auto* b = dynamic_cast<TSpeedButton*>(Controls(i)); b && b->Tag() == static_cast<unsigned char>(C)) return b;
  return nullptr;
}

void TAlphaBar::SetRastStates() {
  std::vector<TSpeedButton*> buttons;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(Controls(i))) buttons.push_back(b);
  // The whole group may come up first; then it takes the bar's AllowAllUp.
  for (TSpeedButton* b : buttons) b->SetAllowAllUp(true);
  // All buttons are released before the group index changes, so none carries a pressed state into
  // or out of the radio group.
  for (TSpeedButton* b : buttons) {
    b->SetDown(false);
    b->SetGroupIndex(FRastButtons ? 1 : 0);
  }
  for (TSpeedButton* b : buttons) b->SetAllowAllUp(FAllowAllUp);
  // Only now is the active letter's button pressed, because the loop above released it. Without
  // RastButtons it stays up, although ActiveButton keeps the letter.
  if (FActiveButton != 0)
    if (TSpeedButton* b = GetButton(FActiveButton)) b->SetDown(FRastButtons);
}

void TAlphaBar::HandleButton(TObject* Sender) {
  auto* b = dynamic_cast<TSpeedButton*>(Sender);
  if (!b) return;
  const char letter = static_cast<char>(b->Tag());
  // In latched mode a click that released the button leaves no letter: with AllowAllUp, a second
  // click on A gives #0. Otherwise the clicked letter becomes active, even if it already was.
  FActiveButton = FRastButtons && !b->Down() ? 0 : letter;
  if (OnValueChange) OnValueChange(this);
}

// Raises OnValueChange on every call, also for an unchanged letter, so a handler that writes
// ActiveButton calls itself again. A letter without a button is stored all the same.
void TAlphaBar::SetActiveButton(char V) {
  if (V != 0 || !FRastButtons) {
    FActiveButton = V;
    if (FRastButtons)
      if (TSpeedButton* b = GetButton(V)) b->SetDown(true);
  } else {
    if (FActiveButton != 0)
      if (TSpeedButton* b = GetButton(FActiveButton)) {
        // A group without AllowAllUp holds on to its last pressed button, so the rule is lifted
        // for this one release and then put back.
        const bool allUp = b->AllowAllUp();
        b->SetAllowAllUp(true);
        b->SetDown(false);
        b->SetAllowAllUp(allUp);
      }
    FActiveButton = 0;
  }
  if (OnValueChange) OnValueChange(this);
}

// FActiveButton survives the rebuild: AddLetterButtons ends in SetRastStates, which presses the
// new button of that letter.
void TAlphaBar::Rebuild() {
  DestroyButtons();
  AddLetterButtons();
}

void TAlphaBar::SetAlphaButtons(const TStrings* V) {
  DestroyButtons();
  if (V) FAlphaButtons->Assign(*V);
  AddLetterButtons();
  // AddLetterButtons may just have pressed the button of the old letter. Once the letter is
  // cleared, the second SetRastStates releases it again.
  FActiveButton = 0;
  SetRastStates();
  if (OnValueChange) OnValueChange(this);
}

// The font does not enter into the button positions, so the existing buttons take it without a
// rebuild. Null is ignored.
void TAlphaBar::SetButtonFont(const TFont* V) {
  if (!V) return;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(Controls(i))) b->Font()->Assign(*V);
  FButtonFont->Assign(*V);
}

// Shared by the size and spacing setters: an equal value costs nothing, a new one replaces all
// buttons, since their positions depend on one another.
template <class V>
void TAlphaBar::StoreAndRebuild(V& Field, V Value) {
  if (Field == Value) return;
  Field = Value;
  Rebuild();
}

void TAlphaBar::SetBlankXSize(Word V) { StoreAndRebuild(FBlankXSize, V); }
void TAlphaBar::SetBlankYSize(Word V) { StoreAndRebuild(FBlankYSize, V); }
void TAlphaBar::SetButtonHeight(Word V) { StoreAndRebuild(FButtonHeight, V); }
void TAlphaBar::SetButtonLeftMargin(Word V) { StoreAndRebuild(FButtonLeftMargin, V); }
void TAlphaBar::SetButtonTopMargin(Word V) { StoreAndRebuild(FButtonTopMargin, V); }
void TAlphaBar::SetButtonWidth(Word V) { StoreAndRebuild(FButtonWidth, V); }
void TAlphaBar::SetButtonXSpacing(int V) { StoreAndRebuild(FButtonXSpacing, V); }
void TAlphaBar::SetButtonYSpacing(int V) { StoreAndRebuild(FButtonYSpacing, V); }

void TAlphaBar::SetRastButtons(bool V) {
  if (V == FRastButtons) return;
  FRastButtons = V;
  // Latching is only a matter of group index and pressed state, so the buttons themselves stay.
  SetRastStates();
}

void TAlphaBar::SetAllowAllUp(bool V) {
  if (V == FAllowAllUp) return;
  FAllowAllUp = V;
  // Without RastButtons the flag is just stored; SetRastButtons hands it to the buttons when
  // latching is switched on.
  if (FRastButtons) SetRastStates();
}

void TAlphaBar::Loaded() {
  TCustomPanel::Loaded();
  Rebuild();
}

// ---- TFiFo ----------------------------------------------------------------------------------

KORVAN_PUBLISHED(TFiFo) {
  p.String("Text", &TFiFo::Text, &TFiFo::SetText, std::nullopt);
  p.Char("TextChar", &TFiFo::TextChar, &TFiFo::SetTextChar);
  p.Bool("ReadOnly", &TFiFo::ReadOnly, &TFiFo::SetReadOnly);
  p.Color("ColTxtBack", &TFiFo::ColTxtBack, &TFiFo::SetColTxtBack);
  p.Enum("TextBevel", &TFiFo::TextBevel, &TFiFo::SetTextBevel);
  p.Event("OnChange", &TFiFo::OnChange);
  p.Font("Font", &TFiFo::Font);
  p.Event("OnEnter", &TFiFo::OnEnter);
  p.Event("OnExit", &TFiFo::OnExit);
  p.Bool("TabStop", &TFiFo::TabStop, &TFiFo::SetTabStop);
  p.Int("TabOrder", &TFiFo::TabOrder, &TFiFo::SetTabOrder);
}

TFiFo::TFiFo(TComponent* AOwner) : TRahmen(AOwner) {
  SetBounds(Left(), Top(), 80, 30);
  SetTabStop(true);
  Font()->SetColor(clBlack);
}

char TFiFo::TextChar() const { return FText.empty() ? '\0' : FText.back(); }

void TFiFo::SetTextChar(char C) {
  // A form file stores TextChar after Text: pushing it again would double the last character
  // at every load.
  if (ComponentState().Contains(csReading)) return;
  // At 254 characters the oldest one leaves before the new one enters, so pushing never takes a
  // full field beyond the limit.
  if (static_cast<int>(FText.size()) >= kMaxChars) FText.erase(0, 1);
  FText += C;
  DrawText();
}

void TFiFo::SetText(const std::string& V) {
  if (V == FText) return;
  FText = V;
  if (static_cast<int>(FText.size()) >= kMaxChars) FText.erase(0, 1);
  DrawText();
}

void TFiFo::SetColTxtBack(TColor V) {
  if (V == FColTxtBack) return;
  FColTxtBack = V;
  DrawText();
}

// The bevel changes FTextRect, which is worked out in Paint alone, so DrawText would not be enough
// here.
void TFiFo::SetTextBevel(TBevelCut V) { SetAndInvalidate(FTextBevel, V); }

void TFiFo::Paint() {
  // The frame comes first: the text rectangle is inset from FInnerRect, and drawing the frame
  // later would cover the text.
  TRahmen::Paint();
  if (FReadOnly) SetTabStop(false);
  FPainted = true;
  TCanvas* c = Canvas();
  c->SetFont(Font());
  FTextRect = InsetTextRect(FInnerRect, Width(), Height(), FColTxtBack);
  DrawTextBevel(c, FTextRect, FTextBevel, FColTxtBack);
  // Centres the line roughly, taking two thirds of the font height as half the needed shift. A
  // rectangle with Top 3 and height 24 and a font height of 12 give 3 + 12 - 8 + 1 = 8. The height
  // may be negative, hence abs.
  FTextY = FTextRect.Top + FTextRect.Height() / 2 - std::abs(c->Font()->Height()) * 2 / 3 + 1;
  FTextX = FTextRect.Left + 1;
  FAvailWidth = FTextRect.Width();
  // A lone #0, as left by writing #0 to TextChar of an empty field, counts as no text.
  if (FText.size() == 1 && FText[0] == '\0') FText.clear();
  DrawText();
  if (OnRepaint) OnRepaint(this);
}

// Drops characters from the left until the rest fits; FText itself keeps them. At 8 pixels a
// character and a width of 50, "ABCDEFGH" shows as "DEFGH" and the blank, 48 pixels. The blank is
// never dropped, and DrawText relies on it for the caret.
std::string TFiFo::ShownText() const {
  std::string shown = FText + " ";
  const TCanvas* c = const_cast<TFiFo*>(this)->Canvas();
  while (shown.size() > 1 && c->TextWidth(shown) > FAvailWidth) shown.erase(0, 1);
  return shown;
}

void TFiFo::DrawText() {
  // Before the first Paint the text rectangle and width are not set, so setters only store and
  // Paint draws later.
  if (!FPainted) return;
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColTxtBack);
  c->Pen()->SetMode(pmCopy);
  const std::string shown = ShownText();
  c->FillRect(FTextRect);
  c->TextRect(FTextRect, FTextX, FTextY, shown);
  // The caret is a block over the trailing blank, inverted by drawing white in XOR mode. The fill
  // above wiped the previous one, so it never has to be undone separately.
  if (Focused() && !FReadOnly && !FNoCaret) {
    const int left = FTextRect.Left + c->TextWidth(shown.substr(0, shown.size() - 1));
    const int right = FTextRect.Left + c->TextWidth(shown);
    c->Pen()->SetMode(pmXor);
    c->Pen()->SetColor(clWhite);
    c->Brush()->SetColor(clWhite);
    c->Rectangle(left, FTextRect.Top, right, FTextRect.Bottom);
    // Back to copy mode, or later drawing with this pen would invert too.
    c->Pen()->SetMode(pmCopy);
  }
  // The suppression holds for one drawing only.
  FNoCaret = false;
}

void TFiFo::KeyPress(char& Key) {
  TRahmen::KeyPress(Key);
  // The inherited call runs first and may set Key to 0 to swallow the character. OnChange is
  // raised for typed characters alone, not for writes to Text or TextChar.
  if (FReadOnly || Key == 0) return;
  SetTextChar(Key);
  if (OnChange) OnChange(this);
}

void TFiFo::Click() {
  TRahmen::Click();
  // FocusOnClick answers false, so the field takes the focus itself, and a read-only field does
  // not take it here.
  if (!FReadOnly && !Focused() && CanFocus()) SetFocus();
}

void TFiFo::DoEnter() {
  TRahmen::DoEnter();
  if (!FReadOnly) DrawText();
}

void TFiFo::DoExit() {
  TRahmen::DoExit();
  if (FReadOnly) return;
  // Keeps the caret out of this redraw even if Focused() still answers true during the exit.
  FNoCaret = true;
  DrawText();
}

void RegisterKorvmisc() {
  RegisterClasses<TNumEdit, TJoyStick, TUpDownT, TLeftRightT, TAlphaBar, TFiFo>();
  RegisterKorvmiscSystem();
}

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterKorvmisc(), true);

}  // namespace korvan
