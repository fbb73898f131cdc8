// The roll-up form TRollForm and the roll-up panel TRollBar.
#include "system/krvmisc2_roll.h"

#include <algorithm>

#include "classlib/backend/messages.h"
#include "classlib/components/registry.h"
#include "classlib/controls/menus.h"
#include "foundation/korvan_routines.h"
#include "system/krvmisc2_formbound.h"

namespace korvan {

// Callers scale this value differently: the form grows by half of it and shrinks by two thirds,
// while the bar shrinks by the whole and grows by two thirds. With trFast (50) that makes 25 and
// 33 for the form, 50 and 33 for the bar. The 0 of trImmediate skips their rolling loops, which
// would otherwise make no progress.
int RollStep(trRollSpeed Speed) {
  switch (Speed) {
    case trFast: return 50;
    case trMedium: return 25;
    case trSlow: return 10;
    default: return 0;
  }
}

namespace {

// Owner needs the four click handlers named in the table, since they are bound as member pointers.
// Self becomes the component owner of the buttons and Parent the window they sit in: the same
// object for the bar, a separate panel for the form.
template <class Owner>
TRollButtons MakeRollButtons(Owner* Self, TWinControl* Parent, const std::string& FontName, TColor FontColour) {
  TRollButtons b;
  struct Spec {
    TSpeedButton** slot;
    const char* caption;
    const char* hint;
    void (Owner::*click)(TObject*);
  } specs[] = {{&b.Close, "X", "Close", &Owner::CloseBtnClick},
               {&b.RollDown, "D", "Roll\rDown", &Owner::RollDownBtnClick},
               {&b.RollUp, "U", "Roll\rUp", &Owner::RollUpBtnClick},
               {&b.Menu, "M", "Menu", &Owner::MenuBtnClick}};
  for (const Spec& s : specs) {
    auto* btn = new TSpeedButton(Self);
    btn->SetParent(Parent);
    // The four buttons start at the same place; SetParams or TRollBar::Paint spreads them out
    // later.
    btn->SetBounds(0, 1, 16, 16);
    btn->SetCaption(s.caption);
    btn->SetHint(s.hint);
    btn->SetParentFont(false);
    if (!FontName.empty()) btn->Font()->SetName(FontName);
    btn->Font()->SetSize(8);
    btn->Font()->SetStyle(TFontStyles{fsBold});
    btn->Font()->SetColor(FontColour);
    // The member pointer is copied for the lambda because the table it comes from is gone once
    // this function returns.
    auto click = s.click;
    btn->OnClick = [Self, click](TObject* Sender) { (Self->*click)(Sender); };
    *s.slot = btn;
  }
  return b;
}

// Square buttons of Size with a font of Size pixels, bold from a caption of 16 up.
void SizeRollButtons(const TRollButtons& B, int Size, bool Bold) {
  for (TSpeedButton* btn : {B.Close, B.RollDown, B.RollUp, B.Menu}) {
    btn->SetBounds(btn->Left(), btn->Top(), Size, Size);
    btn->Font()->SetHeight(Size);
    btn->Font()->SetStyle(Bold ? TFontStyles{fsBold} : TFontStyles{});
  }
}

// Accepts null, so a PopupMenu property that is not set can be passed straight in.
bool HasItems(TPopupMenu* Menu) { return Menu && Menu->Items()->Count() > 0; }

}  // namespace

// ---- TRollForm --------------------------------------------------------------------------------

KORVAN_PUBLISHED(TRollForm) {
  // The last argument of the entries below repeats the starting value of the matching field in the
  // class; change the two together.
  p.Event("OnUpDown", &TRollForm::OnUpDown);
  p.Bool("CanRoll", &TRollForm::CanRoll, &TRollForm::SetCanRoll, true);
  p.Bool("CanMove", &TRollForm::CanMove, &TRollForm::SetCanMove, true);
  p.Bool("CanClose", &TRollForm::CanClose, &TRollForm::SetCanClose, true);
  p.Bool("Down", &TRollForm::Down, &TRollForm::SetDown, true);
  p.Bool("StayOnTop", &TRollForm::StayOnTop, &TRollForm::SetStayOnTop, false);
  p.Enum("RollSpeed", &TRollForm::RollSpeed, &TRollForm::SetRollSpeed, trImmediate);
  p.Int("CapHeight", &TRollForm::CapHeight, &TRollForm::SetCapHeight, 18);
}

// Hooks the component into its owner form: it builds the caption panel with its buttons, then puts
// its own handlers in place of six form events. The former handlers are kept and called on from
// the new ones.
TRollForm::TRollForm(TComponent* AOwner) : TComponent(AOwner) {
  CheckFormBound<TRollForm>(this, "The owner of RollForm Component\tis not a TForm",
                            "There is already a RollForm component on this Form");
  FForm = dynamic_cast<TForm*>(AOwner);
  // Everything below goes through FForm, so construction ends here for an owner of another type.
  if (!FForm) throw EInvalidCast("Invalid class typecast: the owner of TRollForm is not a form");
  FPanel = new TPanel(this);
  FPanel->SetParent(FForm);
  FPanel->SetAlign(alTop);
  FPanel->SetHeight(FCapHeight);
  FPanel->SetParentFont(false);
  FPanel->Font()->SetName("Arial");
  FPanel->Font()->SetSize(10);
  FPanel->Font()->SetStyle(TFontStyles{fsBold});
  FPanel->Font()->SetColor(clCaptionText);
  FPanel->SetColor(clActiveCaption);
  FPanel->SetCaption(FForm->Caption());
  FPanel->SetShowHint(false);
  FPanel->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { MouseDown(s, b, sh, x, y); };
  FBtn = MakeRollButtons(this, FPanel, "", clBlack);
  // The old handlers must be saved before the assignments below overwrite them; the destructor and
  // the chained calls depend on these copies.
  FOldMouseMove = FForm->OnMouseMove;
  FOldMouseUp = FForm->OnMouseUp;
  FOldActivate = FForm->OnActivate;
  FOldCreate = FForm->OnCreate;
  FOldDeactivate = FForm->OnDeactivate;
  FOldPaint = FForm->OnPaint;
  FForm->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { FormMouseMove(s, sh, x, y); };
  FForm->OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { FormMouseUp(s, b, sh, x, y); };
  FForm->OnActivate = [this](TObject* s) { FormActivate(s); };
  FForm->OnCreate = [this](TObject* s) { FormCreate(s); };
  FForm->OnDeactivate = [this](TObject* s) { FormDeactivate(s); };
  FForm->OnPaint = [this](TObject* s) { FormPaint(s); };
  // At design time the look is applied at once; at run time FormCreate does it. SetParams places
  // the buttons, so they have to exist by now.
  if (ComponentState().Contains(csDesigning)) SetParams();
}

// The installed lambdas hold this object's address, so a form that lives on must not keep them. A
// form already being destroyed is left alone.
TRollForm::~TRollForm() {
  // The form outlives this component often enough: it gets its own handlers back.
  if (FForm && !FForm->ComponentState().Contains(csDestroying)) {
    FForm->OnMouseMove = FOldMouseMove;
    FForm->OnMouseUp = FOldMouseUp;
    FForm->OnActivate = FOldActivate;
    FForm->OnCreate = FOldCreate;
    FForm->OnDeactivate = FOldDeactivate;
    FForm->OnPaint = FOldPaint;
  }
}

// This governs the buttons alone: SetDown, MoveDown and MoveUp do not look at the flag.
void TRollForm::SetCanRoll(bool V) {
  FCanRoll = V;
  FBtn.RollUp->SetEnabled(V);
  FBtn.RollDown->SetEnabled(V);
}

void TRollForm::SetCanClose(bool V) {
  FCanClose = V;
  FBtn.Close->SetEnabled(V);
}

void TRollForm::SetStayOnTop(bool V) {
  FStayOnTop = V;
  FForm->SetFormStyle(V ? fsStayOnTop : fsNormal);
}

// While the component state is not empty, as during loading or design, the value is just stored
// and SetParams brings the form in line with it. Otherwise the form rolls immediately, without
// raising OnUpDown.
void TRollForm::SetDown(bool V) {
  FDown = V;
  if (!ComponentState().Empty()) return;
  V ? MoveDown() : MoveUp();
}

void TRollForm::SetRollSpeed(trRollSpeed V) {
  FRollSpeed = V;
  FStep = RollStep(V);
}

void TRollForm::SetCapHeight(int V) {
  // Values out of range are pulled to the nearest limit, not refused: 30 becomes 22 and gives
  // buttons of 20 pixels.
  V = std::clamp(V, 13, 22);
  if (V == FCapHeight) return;
  FCapHeight = V;
  // The buttons sit one pixel below the panel's top, so two pixels less than the caption leaves
  // one free on either side.
  FBtnSize = V - 2;
  const bool bold = V >= 16;
  FPanel->Font()->SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
  FPanel->Font()->SetHeight(V);
  FPanel->SetHeight(V);
  SizeRollButtons(FBtn, FBtnSize, bold);
  SetParams();
}

// Strips the form of its system border and lays the caption out for the current FDown. The button
// positions derive from FBtnSize and the panel width, so it runs again after a new caption height.
void TRollForm::SetParams() {
  // MoveDown rolls to this height, so it is read before the rolled-up case below cuts the form
  // down to the caption.
  FFullHeight = FForm->ClientHeight();
  FForm->SetBorderStyle(bsNone);
  FForm->SetPosition(poDesigned);
  FForm->SetWindowState(wsNormal);
  FForm->SetFormStyle(FStayOnTop ? fsStayOnTop : fsNormal);
  FBtn.Close->SetLeft(1);
  FBtn.RollUp->SetLeft(FPanel->Width() - FBtnSize - 1);
  // Both roll buttons share the place at the right edge, and the one that fits FDown is shown.
  FBtn.RollDown->SetLeft(FBtn.RollUp->Left());
  FBtn.Menu->SetLeft(FBtn.Close->Left() + FBtnSize + 4);
  // The height is cut just for a form whose own state is empty; in other states a form with Down
  // false keeps its size and shows the roll-down button.
  if (FForm->ComponentState().Empty() && !FDown) {
    FForm->SetHeight(FCapHeight);
    FBtn.RollUp->SetVisible(false);
    FBtn.RollDown->SetVisible(true);
  } else {
    FBtn.RollUp->SetVisible(FDown);
    FBtn.RollDown->SetVisible(!FDown);
  }
  if (!ComponentState().Contains(csDesigning)) {
    DrawTitleBar();
    DrawWindowBorder();
  }
}

void TRollForm::DrawTitleBar() {
  const bool active = Screen->ActiveForm() == FForm;
  FPanel->SetColor(active ? clActiveCaption : clInactiveCaption);
  FPanel->Font()->SetColor(active ? clCaptionText : clInactiveCaptionText);
}

// Draws the frame that bsNone took away, as single lines from the edge inwards. For a client width
// of 200 the black right edge lies at x = 199 and the shadow beside it at x = 198. Without a
// surface to draw on it does nothing.
void TRollForm::DrawWindowBorder() {
  TCanvas* c = FForm->Canvas();
  if (!c || !c->Surface()) return;
  const int W = FForm->ClientWidth(), H = FForm->ClientHeight();
  c->Pen()->SetMode(pmCopy);
  struct Line { TColor colour; int x1, y1, x2, y2; } lines[] = {
      {clBlack, W - 1, 0, W - 1, H},          {clBlack, 0, H - 1, W - 1, H - 1},
      {clBtnFace, 0, 0, 0, H - 1},            {clBtnFace, 0, 0, W - 1, 0},
      {clBtnFace, 2, 1, 2, H - 2},            {clBtnFace, 2, 2, W - 2, 2},
      {clBtnHighlight, 1, 1, 1, H - 2},       {clBtnHighlight, 1, 1, W - 1, 1},
      {clBtnShadow, W - 2, 2, W - 2, H - 1},  {clBtnShadow, 2, H - 2, W - 2, H - 2}};
  for (const Line& l : lines) {
    c->Pen()->SetColor(l.colour);
    c->MoveTo(l.x1, l.y1);
    c->LineTo(l.x2, l.y2);
  }
}

// Grows the client area by FStep / 2 per pass and then sets the exact height. With trFast, from 18
// to 100, the passes give 43, 68, 93 and 118, and the last call brings it back to 100. A form
// already at full height returns early with its buttons untouched.
void TRollForm::MoveDown() {
  FDown = true;
  if (FForm->ClientHeight() >= FFullHeight) return;
  // While this is set, FormPaint draws caption and frame but holds back the form's saved paint
  // handler.
  FRolling = true;
  while (FStep > 0 && FForm->ClientHeight() < FFullHeight) {
    const int before = FForm->ClientHeight();
    FForm->SetClientHeight(before + FStep / 2);
    DrawWindowBorder();
    if (FForm->ClientHeight() == before) break;  // a limit holds the form: stop rolling
  }
  // Cleared before the final height is set, so a paint that follows from it reaches the saved
  // handler again.
  FRolling = false;
  FBtn.RollUp->SetVisible(true);
  FBtn.RollDown->SetVisible(false);
  FForm->SetClientHeight(FFullHeight);
}

// Shrinks the outer height by two thirds of FStep per pass: with trFast, 100 goes to 67, 34 and 1,
// and the closing call sets the caption height of 18.
void TRollForm::MoveUp() {
  FDown = false;
  if (FForm->ClientHeight() <= FCapHeight) return;
  FRolling = true;
  while (FStep > 0 && FForm->ClientHeight() > FCapHeight) {
    const int before = FForm->Height();
    FForm->SetHeight(before - (FStep * 2) / 3);
    // Lets the form repaint between steps. Other waiting messages are handled here too, so
    // handlers can run in the middle of a roll.
    Application->ProcessMessages();
    // A height that no longer changes would keep the loop going for ever.
    if (FForm->Height() == before) break;
  }
  FRolling = false;
  FBtn.RollDown->SetVisible(true);
  FBtn.RollUp->SetVisible(false);
  FForm->SetClientHeight(FCapHeight);
}

void TRollForm::CloseBtnClick(TObject*) { FForm->Close(); }

void TRollForm::RollDownBtnClick(TObject*) {
  MoveDown();
  // Raised after the roll, so the handler reads the new state from Down.
  if (OnUpDown) OnUpDown(this);
}

void TRollForm::RollUpBtnClick(TObject*) {
  MoveUp();
  if (OnUpDown) OnUpDown(this);
}

void TRollForm::MenuBtnClick(TObject*) {
  // The menu opens just under the caption: for a form at 100, 50 with a caption of 18 that is 110,
  // 73.
  if (TPopupMenu* m = FForm->PopupMenu()) m->Popup(FForm->Left() + 10, FForm->Top() + FCapHeight + 5);
}

void TRollForm::MouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  // The press merely arms the drag; the move itself begins with the first FormMouseMove. The
  // capture below is taken even when CanMove is false, and FormMouseUp gives it back.
  if (FCanMove) FDragging = true;
  FForm->Perform(WM_LBUTTONDOWN, 0, 0);
  // The pressed form takes the mouse, so the moves that follow reach it and not the panel.
  FForm->SetMouseCapture(true);
  FCaptured = true;
}

void TRollForm::FormActivate(TObject* Sender) {
  DrawTitleBar();
  DrawWindowBorder();
  if (FOldActivate) FOldActivate(Sender);
}

void TRollForm::FormDeactivate(TObject* Sender) {
  DrawTitleBar();
  if (FOldDeactivate) FOldDeactivate(Sender);
}

void TRollForm::FormPaint(TObject* Sender) {
  DrawTitleBar();
  DrawWindowBorder();
  if (!FRolling && FOldPaint) FOldPaint(Sender);
}

void TRollForm::FormCreate(TObject* Sender) {
  // A menu without items hides the button, as does no menu at all.
  FBtn.Menu->SetVisible(HasItems(FForm->PopupMenu()));
  // Runs before the saved OnCreate, so that handler finds border, height and buttons already set
  // up.
  SetParams();
  if (FOldCreate) FOldCreate(Sender);
}

void TRollForm::FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
  if (FDragging) {
    // The pending press is ended first, then the form receives the Windows command for a move by
    // the title bar, as if a system caption had been grabbed. The saved handler gets no moves
    // while FDragging is set.
    FForm->Perform(WM_LBUTTONUP, 0, 0);
    FForm->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
  } else if (FOldMouseMove) {
    FOldMouseMove(Sender, Shift, X, Y);
  }
}

void TRollForm::FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FCaptured) {
    FCaptured = false;
    FForm->SetMouseCapture(false);
  }
  if (FDragging) {
    // Cleared before the message goes out, so a release that comes back into this handler is
    // passed to the saved one instead of being sent again.
    FDragging = false;
    FForm->Perform(WM_LBUTTONUP, 0, 0);
  } else if (FOldMouseUp) {
    FOldMouseUp(Sender, Button, Shift, X, Y);
  }
}

// ---- TRollBar ---------------------------------------------------------------------------------

KORVAN_PUBLISHED(TRollBar) {
  p.Enum("Align", &TRollBar::Align, &TRollBar::SetAlign, alNone);
  p.Enum("BevelInner", &TRollBar::BevelInner, &TRollBar::SetBevelInner, bvNone);
  p.Enum("BevelOuter", &TRollBar::BevelOuter, &TRollBar::SetBevelOuter, bvRaised);
  p.Int("BevelWidth", &TRollBar::BevelWidth, &TRollBar::SetBevelWidth, 1);
  p.Int("BorderWidth", &TRollBar::BorderWidth, &TRollBar::SetBorderWidth, 0);
  p.Enum("BorderStyle", &TRollBar::BorderStyle, &TRollBar::SetBorderStyle, bsNone);
  p.Color("Color", &TRollBar::Color, &TRollBar::SetColor, clBtnFace);
  p.Int("DragCursor", &TRollBar::DragCursor, &TRollBar::SetDragCursor, crDrag);
  p.Enum("DragMode", &TRollBar::DragMode, &TRollBar::SetDragMode, dmManual);
  p.Bool("Enabled", &TRollBar::Enabled, &TRollBar::SetEnabled, true);
  p.Bool("ParentShowHint", &TRollBar::ParentShowHint, &TRollBar::SetParentShowHint, true);
  p.Component("PopupMenu", &TRollBar::PopupMenu, &TRollBar::SetPopupMenu);
  p.Bool("ShowHint", &TRollBar::ShowHint, &TRollBar::SetShowHint);
  p.Bool("Visible", &TRollBar::Visible, &TRollBar::SetVisible, true);
  p.Int("TabOrder", &TRollBar::TabOrder, &TRollBar::SetTabOrder);
  p.Bool("TabStop", &TRollBar::TabStop, &TRollBar::SetTabStop, false);
  p.Event("OnEnter", &TRollBar::OnEnter);
  p.Event("OnExit", &TRollBar::OnExit);
  p.Event("onClick", &TRollBar::OnClick);
  p.Event("onDblClick", &TRollBar::OnDblClick);
  p.Event("OnDragOver", &TRollBar::OnDragOver);
  p.Event("OnDragDrop", &TRollBar::OnDragDrop);
  p.Event("OnEndDrag", &TRollBar::OnEndDrag);
  p.Event("OnUpDown", &TRollBar::OnUpDown);
  p.Event("OnClose", &TRollBar::OnClose);
  // From here on the defaults repeat the starting values of the bar's own fields and have to stay
  // equal to them.
  p.Bool("CanClose", &TRollBar::CanClose, &TRollBar::SetCanClose, true);
  p.Bool("CanRoll", &TRollBar::CanRoll, &TRollBar::SetCanRoll, true);
  p.Bool("CanMove", &TRollBar::CanMove, &TRollBar::SetCanMove, false);
  p.Color("ColCaptBack", &TRollBar::ColCaptBack, &TRollBar::SetColBack, static_cast<TColor>(128));
  p.Color("ColCaption", &TRollBar::ColCaption, &TRollBar::SetColCaption, static_cast<TColor>(65535));
  p.String("Caption", &TRollBar::Caption, &TRollBar::SetCaption, std::string("RollBar"));
  p.Bool("Down", &TRollBar::Down, &TRollBar::SetDown, true);
  p.Enum("RollSpeed", &TRollBar::RollSpeed, &TRollBar::SetRollSpeed, trImmediate);
  p.Int("CapHeight", &TRollBar::CapHeight, &TRollBar::SetCapHeight, 18);
  p.Int("HeightMax", &TRollBar::HeightMax, &TRollBar::SetHeightMax, 145);
}

TRollBar::TRollBar(TComponent* AOwner) : TCustomPanel(AOwner) {
  SetBounds(Left(), Top(), 130, 150);
  SetParentFont(false);
  Font()->SetName("Arial");
  Font()->SetSize(9);
  Font()->SetStyle(TFontStyles{});
  // The qualified call is needed: a plain SetCaption would reach the bar's own method and empty
  // the strip text.
  TControl::SetCaption("");
  // The strip shows Caption; the panel's own text stays empty, also when the name changes.
  TControlStyle style = ControlStyle();
  style.Exclude(csSetCaption);
  SetControlStyle(style);
  FBtn = MakeRollButtons(this, this, "Arial", clBlue);
}

TRollBar::~TRollBar() = default;

void TRollBar::SetCanClose(bool V) {
  FCanClose = V;
  // Here the button disappears, whereas TRollForm just disables its close button.
  FBtn.Close->SetVisible(V);
}

void TRollBar::SetCanRoll(bool V) {
  FCanRoll = V;
  FBtn.RollUp->SetEnabled(V);
  FBtn.RollDown->SetEnabled(V);
}

void TRollBar::SetColBack(TColor V) {
  FColCaptBack = V;
  // Redraws the strip directly; before the first paint this does nothing and Paint picks the
  // colour up later.
  DrawTitleBar();
}

void TRollBar::SetColCaption(TColor V) {
  FColCaption = V;
  Invalidate();
}

void TRollBar::SetCaption(const std::string& V) {
  FCaption = V;
  DrawTitleBar();
}

void TRollBar::SetDown(bool V) {
  if (V == FDown) return;
  // The rolled-up height is worked out in Paint, so until then the wish is just stored; the first
  // Paint carries it out.
  if (!FPainted) {
    FDown = V;
    return;
  }
  V ? MoveDown() : MoveUp();
}

void TRollBar::SetRollSpeed(trRollSpeed V) {
  FRollSpeed = V;
  FStep = RollStep(V);
}

void TRollBar::SetCapHeight(int V) {
  V = std::clamp(V, 13, 20);
  if (V == FCapHeight) return;
  FCapHeight = V;
  FBtnSize = V - 2;
  Font()->SetHeight(V);
  SizeRollButtons(FBtn, FBtnSize, V >= 16);
  Invalidate();
}

void TRollBar::SetHeightMax(int V) {
  FHeightMax = V;
  // When rolled up, the new height waits for the next MoveDown.
  if (FDown) SetHeight(V);
}

// Works out the strip rectangle and the rolled-up height from the bevels and border, places the
// buttons and then rolls to the state in FDown. Height is therefore brought back to FUpHeight or
// FHeightMax by a full paint.
void TRollBar::Paint() {
  if (Width() < 60) SetWidth(60);
  TCustomPanel::Paint();
  // The rolls force updates of the panel; without this return such a paint would lay out and start
  // another roll from inside the first.
  if (FRolling) return;
  FBtn.Menu->SetVisible(PopupMenu() != nullptr);
  FPainted = true;
  Canvas()->Font()->SetColor(FColCaption);
  // Example with width 130, caption 18 and just an outer bevel of 1: the rectangle starts as 1, 1,
  // 128, 17 and becomes 2, 2, 127, 18, while FUpHeight goes from 18 over 19 to 21. Top and bottom
  // shift together, so the strip keeps the button height of 16.
  FCapRect = {1, 1, Width() - 2, FCapHeight - 1};
  FUpHeight = FCapHeight;
  if (BevelOuter() != bvNone || BevelInner() != bvNone || BorderStyle() == bsSingle) FUpHeight += 1;
  if (BevelOuter() != bvNone) {
    FCapRect.Left += BevelWidth();
    FCapRect.Top += BevelWidth();
    FCapRect.Right -= BevelWidth();
    FCapRect.Bottom += BevelWidth();
    FUpHeight += 2 * BevelWidth();
  }
  if (BevelInner() != bvNone) {
    const int w = BevelWidth() + BorderWidth();
    FCapRect.Left += w;
    FCapRect.Top += w;
    FCapRect.Right -= w;
    FCapRect.Bottom += w;
    FUpHeight += 2 * BevelWidth() + BorderWidth();
  }
  if (BorderStyle() == bsSingle) FUpHeight += 1;
  if (Height() < FUpHeight) SetHeight(FUpHeight);
  // In the designer, resizing the unrolled panel by hand sets HeightMax. The next line keeps it
  // from falling below the rolled-up height.
  if (ComponentState().Contains(csDesigning) && FDown) FHeightMax = Height();
  if (FHeightMax < FUpHeight) FHeightMax = FUpHeight;
  FBtn.Close->SetLeft(FCapRect.Left);
  FBtn.RollUp->SetLeft(FCapRect.Right - FBtnSize);
  FBtn.RollDown->SetLeft(FBtn.RollUp->Left());
  FBtn.Menu->SetLeft(FBtn.Close->Left() + FBtnSize + 2);
  for (TSpeedButton* b : {FBtn.Close, FBtn.RollDown, FBtn.RollUp, FBtn.Menu}) b->SetTop(FCapRect.Top);
  FDown ? MoveDown() : MoveUp();
  DrawTitleBar();
}

void TRollBar::DrawTitleBar() {
  // FCapRect is filled in by Paint, so there is nothing to draw in before the first one.
  if (!FPainted || !Canvas()->Surface()) return;
  TCanvas* c = Canvas();
  c->Brush()->SetColor(FColCaptBack);
  c->Brush()->SetStyle(bsSolid);
  c->FillRect(FCapRect);
  c->Font()->Assign(*Font());
  // Has to follow Assign, which brings the panel font's own colour along.
  c->Font()->SetColor(FColCaption);
  // The text starts after the last visible left button: with Close at 2, Menu at 20 and a size of
  // 16 that is 42, or 24 without the menu button.
  const int x = (FBtn.Menu->Visible() ? FBtn.Menu->Left() : FBtn.Close->Left()) + FBtnSize + 6;
  c->TextRect(FCapRect, x, FCapRect.Top - 1, FCaption);
}

// Lowers the height by FStep per pass, then sets FUpHeight exactly. From 145 with trFast the
// requests are 145, 95, 45 and 0, the last one held at zero by std::max, and the panel ends at 21
// in the example of Paint.
void TRollBar::MoveUp() {
  FDown = false;
  if (FStep > 0) {
    FRolling = true;
    int h = Height();
    while (Height() > FUpHeight) {
      const int before = Height();
      SetClientHeight(std::max(h, 0));
      ForceUpDate(Handle());
      // The first pass asks for the height the panel already has, so an unchanged height counts as
      // stuck only when a different one was requested.
      if (h != before && Height() == before) break;  // the panel cannot take the height: stop rolling
      h = Height() - FStep;
    }
  }
  FBtn.RollDown->SetVisible(true);
  FBtn.RollUp->SetVisible(false);
  SetHeight(FUpHeight);
  FRolling = false;
  DrawTitleBar();
}

// Grows by two thirds of FStep and tests before setting, so the steps stay below FHeightMax: from
// 21 to 145 with trFast they are 21, 54, 87 and 120, then the final call sets 145.
void TRollBar::MoveDown() {
  BringToFront();
  FRolling = true;
  if (FStep > 0) {
    int h = Height();
    while (h < FHeightMax) {
      const int before = Height();
      SetClientHeight(h);
      ForceUpDate(Handle());
      if (h != before && Height() == before) break;
      h = Height() + (FStep * 2) / 3;
    }
  }
  FBtn.RollUp->SetVisible(true);
  FBtn.RollDown->SetVisible(false);
  FDown = true;
  // FRolling is still set here, so a paint caused by this height does not start a new roll; the
  // strip is drawn explicitly afterwards.
  SetHeight(FHeightMax);
  FRolling = false;
  DrawTitleBar();
}

void TRollBar::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomPanel::MouseDown(Button, Shift, X, Y);
  BringToFront();
  if (FCanMove && PtInRect(FCapRect, TPoint{X, Y})) {
    FDragging = true;
    // Screen coordinates are kept because client coordinates shift along with the panel while it
    // is dragged.
    const TPoint s = ClientToScreen({X, Y});
    FLastX = s.x;
    FLastY = s.y;
  }
}

void TRollBar::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomPanel::MouseMove(Shift, X, Y);
  if (!FDragging) return;
  const TPoint s = ClientToScreen({X, Y});
  // Moves by the distance since the last event: a pointer going from 300 to 310 takes Left from
  // 100 to 110. The reference point is then renewed, or the same distance would be added again.
  SetBounds(Left() + s.x - FLastX, Top() + s.y - FLastY, Width(), Height());
  FLastX = s.x;
  FLastY = s.y;
}

void TRollBar::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomPanel::MouseUp(Button, Shift, X, Y);
  FDragging = false;
}

void TRollBar::CloseBtnClick(TObject*) {
  // The panel is hidden, not freed, and this happens before OnClose, so a handler can show it
  // again.
  SetVisible(false);
  if (OnClose) OnClose(this);
}

void TRollBar::MenuBtnClick(TObject*) {
  TPopupMenu* m = PopupMenu();
  if (!m) return;
  FBtn.Menu->Refresh();
  const TPoint p = ClientToScreen({FBtn.Menu->Left(), FCapRect.Bottom + 4});
  // Paint shows the button for an assigned menu even if it is empty, so the items are checked
  // here.
  if (HasItems(m)) m->Popup(p.x, p.y);
}

void TRollBar::RollDownBtnClick(TObject*) {
  MoveDown();
  if (OnUpDown) OnUpDown(this);
}

void TRollBar::RollUpBtnClick(TObject*) {
  MoveUp();
  if (OnUpDown) OnUpDown(this);
}

void RegisterKrvMisc2Roll() { RegisterClasses<TRollBar, TRollForm>(); }

namespace {
// The comma expression runs the registration while static objects are initialised and yields true
// merely to give the constant a value.
[[maybe_unused]] const bool kRegistered = (RegisterKrvMisc2Roll(), true);
}

}  // namespace korvan
