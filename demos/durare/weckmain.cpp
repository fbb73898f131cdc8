/*
 * Moves an alarm clock window between the tray, the normal screen and a maximised alarm state, and
 * sets the alarm from a second form. The alarm event raises the window; a double click on the
 * clock undoes that and either switches the alarm off or opens the setup. The setup's OK writes
 * the time back into the clock and stores the window size in the main form. The two forms reach
 * each other through the global pointers, so both must exist before the setup is used.
 */
#include "demos/durare/weckmain.h"

#include <memory>

#include "classlib/components/formfile.h"
#include "demos/frame/demoframe.h"

namespace korvan::demo::durare {

TWeckMain* WeckMain = nullptr;
TSetup* Setup = nullptr;

KORVAN_PUBLISHED(TWeckMain) {}
KORVAN_PUBLISHED(TSetup) {}

namespace {

// The pictures are drawn, not stored: a clock face for the tray and the window, a cross for
// the close button and a bell for the alarm button, each on the transparent corner colour.
std::unique_ptr<TBitmap> Picture(int Size, TColor Back) {
  auto b = std::make_unique<TBitmap>();
  b->SetSize(Size, Size);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(Back);
  c->FillRect(Rect(0, 0, Size, Size));
  // Black and one pixel wide is the starting pen for the pictures; the brush still holds the
  // background colour, so a filled shape needs its own.
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  return b;
}

std::unique_ptr<TBitmap> ClockFace() {
  auto b = Picture(32, clFuchsia);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clYellow);
  c->Ellipse(1, 1, 31, 31);
  c->Pen()->SetWidth(3);
  c->MoveTo(16, 16);
  // The long hand goes 10 pixels straight up from the centre; the other ends 7 right and 3 down,
  // close to four o'clock.
  c->LineTo(16, 6);
  c->MoveTo(16, 16);
  c->LineTo(23, 19);
  return b;
}

std::unique_ptr<TBitmap> CrossGlyph() {
  auto b = Picture(16, clOlive);
  TCanvas* c = b->Canvas();
  c->Pen()->SetColor(clMaroon);
  c->Pen()->SetWidth(2);
  c->MoveTo(3, 3);
  c->LineTo(13, 13);
  c->MoveTo(12, 3);
  c->LineTo(2, 13);
  return b;
}

std::unique_ptr<TBitmap> BellGlyph() {
  auto b = Picture(16, clOlive);
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(clYellow);
  // The outline mirrors around x = 8: 3 and 13, 4 and 12, 6 and 10.
  c->Polygon({{3, 12}, {4, 6}, {6, 3}, {8, 2}, {10, 3}, {12, 6}, {13, 12}});
  c->Brush()->SetColor(clBlack);
  c->Rectangle(2, 12, 15, 13);
  c->Ellipse(7, 13, 10, 16);
  return b;
}

}  // namespace

// ---- TWeckMain ---------------------------------------------------------------------------------

TWeckMain::TWeckMain(TComponent* AOwner) : TForm(AOwner) {
  // Handlers are registered before the form is read, so their names are known by then; the parts
  // can be looked up only afterwards.
  RegisterHandler("Durare1Alarm", &TWeckMain::Durare1Alarm);
  RegisterHandler("Durare1DblClick", &TWeckMain::Durare1DblClick);
  RegisterHandler("CloseBtnClick", &TWeckMain::CloseBtnClick);
  RegisterHandler("IconizeLeftBtnDblClick", &TWeckMain::IconizeLeftBtnDblClick);
  RegisterHandler("RemoveItemClick", &TWeckMain::RemoveItemClick);
  ReadComponentRes("TWECKMAIN", this);
  Durare1 = FormPart<TDurare>(this, "Durare1");
  CloseBtn = FormPart<TBitBtn>(this, "CloseBtn");
  AlarmBtn = FormPart<TBitBtn>(this, "AlarmBtn");
  Bevel3D1 = FormPart<TBevel3D>(this, "Bevel3D1");
  Iconize = FormPart<TIconize>(this, "Iconize");
  PopupMenu = FormPart<TPopupMenu>(this, "PopupMenu");
  ShowItem = FormPart<TMenuItem>(this, "ShowItem");
  RemoveItem = FormPart<TMenuItem>(this, "RemoveItem");
  DoubleInst1 = FormPart<TDoubleInst>(this, "DoubleInst1");
  // The drawn bitmap is freed at the end of this statement, so its pointer must not be kept.
  CloseBtn->SetGlyph(CrossGlyph().get());
  AlarmBtn->SetGlyph(BellGlyph().get());
  TIcon icon;
  icon.Assign(ClockFace().get());
  SetIcon(&icon);
  Iconize->SetIcon(&icon);  // the icon enters the tray
  // A first size to give back, should the alarm be switched off before the setup was ever
  // confirmed.
  LastWidth = Width();
  LastHeight = Height();
}

void TWeckMain::StartInTray() {
  if (!InTray()) return;
  Hide();
  Application->SetShowMainForm(false);
}

// Takes back the flag that StartInTray and CloseBtnClick clear when they hide the window.
void TWeckMain::ShowWindow() {
  Application->SetShowMainForm(true);
  Show();
}

void TWeckMain::Durare1Alarm(TObject*) {
  ShowWindow();
  // Without a tray the close button minimises the window, so it is restored before it is
  // maximised.
  if (WindowState() == wsMinimized) SetWindowState(wsNormal);
  SetWindowState(wsMaximized);
  SetFormStyle(fsStayOnTop);
}

void TWeckMain::Durare1DblClick(TObject*) {
  // Undoes what Durare1Alarm did to the window, whichever branch follows.
  SetFormStyle(fsNormal);
  SetWindowState(wsNormal);
  if (Durare1->AlarmOn()) {
    Durare1->SetAlarmOn(false);
    // On a screen 1280 wide, a kept width of 400 puts the left edge at 440.
    SetPosition(poScreenCenter);
    // Centred as the position says, at the size kept.
    SetBounds((Screen->Width() - LastWidth) / 2, (Screen->Height() - LastHeight) / 2, LastWidth, LastHeight);
    return;
  }
  // The box starts cleared each time, so OK arms the alarm only if it is ticked again. The hour
  // and minute start from the clock's TimeHour and TimeMin, not from the alarm set earlier.
  Setup->CheckBox1->SetChecked(false);
  Setup->SpinEdit1->SetValue(Durare1->TimeHour());
  Setup->SpinEdit2->SetValue(Durare1->TimeMin());
  Setup->ShowModal();
}

void TWeckMain::CloseBtnClick(TObject*) {
  // Without a tray the window goes to the task bar, where it can be had back from.
  if (!InTray()) {
    SetWindowState(wsMinimized);
    return;
  }
  Hide();
  Application->SetShowMainForm(false);
}

void TWeckMain::IconizeLeftBtnDblClick(TObject*) { ShowWindow(); }

void TWeckMain::RemoveItemClick(TObject*) { Application->Terminate(); }

// ---- TSetup ------------------------------------------------------------------------------------

TSetup::TSetup(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("OkBtnClick", &TSetup::OkBtnClick);
  ReadComponentRes("TSETUP", this);
  Label1 = FormPart<TLabel>(this, "Label1");
  Label2 = FormPart<TLabel>(this, "Label2");
  Label3 = FormPart<TLabel>(this, "Label3");
  SpinEdit1 = FormPart<TSpinEdit>(this, "SpinEdit1");
  SpinEdit2 = FormPart<TSpinEdit>(this, "SpinEdit2");
  CheckBox1 = FormPart<TCheckBox>(this, "CheckBox1");
  OkBtn = FormPart<TBitBtn>(this, "OkBtn");
}

void TSetup::OkBtnClick(TObject*) {
  Hide();
  // The size is taken here because the double click set the window to normal before opening the
  // setup; once the alarm has maximised it, the normal size can no longer be read this way.
  WeckMain->LastWidth = WeckMain->Width();
  WeckMain->LastHeight = WeckMain->Height();
  TDurare* clock = WeckMain->Durare1;
  // Hour and minute go in before the switch, so the alarm is not armed with the old time.
  clock->SetAlarmHour(static_cast<Word>(SpinEdit1->Value()));
  clock->SetAlarmMin(static_cast<Word>(SpinEdit2->Value()));
  clock->SetAlarmOn(CheckBox1->Checked());
}

}  // namespace korvan::demo::durare
