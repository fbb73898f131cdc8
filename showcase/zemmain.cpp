/*
 * Runs the main window of the showcase, where a button's name is the key to everything it does.
 * The constructor derives a click handler from each name in DemoButtons, draws the glyphs and
 * disables the buttons for which FindDemoWindow knows no window. A click then leads through
 * OpenDemoWindow to the registered opener. The first paint posts a message that shows the about
 * box, and closing the form shows it again as a farewell.
 */
#include "showcase/zemmain.h"

#include <cctype>

#include "classlib/backend/msgloop.h"
#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_types.h"
#include "showcase/demowin.h"
#include "showcase/zvorinfo.h"

namespace korvan {

TMainForm* MainForm = nullptr;

KORVAN_PUBLISHED(TMainForm) {}

namespace {

// A glyph of the button's own: the capitals and digits of the class its hint names (without
// the leading T), at most three, on a tile of the tool-bar row's colour.
void DrawGlyph(TSpeedButton* Button) {
  std::string text;
  const std::string name = Button->Name();
  if (name == "AboutBtn") {
    text = "i";
  } else if (name == "ExitBtn") {
    text = "X";
  } else if (name == "ShadeBtn") {
    text = "Sh";
  } else {
    // Keeps the hint up to the first "|" or carriage return, or all of it when neither occurs. A
    // hint starting "TMeter270|" gives "Meter270" and then the glyph "M27", as the limit of three
    // drops the 0.
    std::string cls = Button->Hint().substr(0, Button->Hint().find_first_of("|\r"));
    if (!cls.empty() && cls[0] == 'T') cls.erase(0, 1);
    for (char ch : cls)
      if ((std::isupper(static_cast<unsigned char>(ch)) || std::isdigit(static_cast<unsigned char>(ch))) && text.size() < 3)
        text += ch;
  }
  TBitmap glyph(24, 24);
  TCanvas* c = glyph.Canvas();
  c->Brush()->SetStyle(bsSolid);
  // The button's height on the panel tells its row: a Top below 30 gives the light orange tile,
  // anything else the light blue one.
  c->Brush()->SetColor(Button->Top() < 30 ? TColor(0x00A0E0FF) : TColor(0x00FFE0A0));
  c->Pen()->SetColor(clGray);
  c->Rectangle(0, 0, 24, 24);
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(text.size() > 2 ? -9 : -12);
  c->Font()->SetStyle(TFontStyles{fsBold});
  c->Font()->SetColor(clNavy);
  // A clear brush lets the text be drawn without a filled box behind it, so the tile colour stays
  // visible around the letters.
  c->Brush()->SetStyle(bsClear);
  // Centres the text in the 24-pixel tile: a text 14 pixels wide starts at x = 5.
  c->TextOut((24 - c->TextWidth(text)) / 2, (24 - c->TextHeight(text)) / 2, text);
  Button->SetGlyph(&glyph);
}

}  // namespace

const std::vector<std::string>& TMainForm::DemoButtons() {
  // Each entry has to match a component name in the form resource, since the constructor looks the
  // button up by it. It must also match the name a demo window registers under, or the button
  // stays disabled.
  static const std::vector<std::string> buttons = {
      "Bevel3DBtn",   "LedCheckBtn",  "LedTastBtn",  "SchiebeSchBtn", "TasterBtn",   "TextSpinBtn",
      "SliderBtn",    "SchaltLinBtn", "Schalt270Btn", "PotiLinBtn",   "Poti270Btn",  "Spin7sBtn",
      "Disp7sBtn",    "MagicEyeBtn",  "MeterHBtn",   "MeterVBtn",     "Meter120Btn", "Meter180Btn",
      "Meter270Btn",  "Meter360Btn",  "TextScrollBtn", "SerieSpinBtn", "RotLabelBtn", "IniFileBtn",
      "KeyBrdBtn",    "FiFoBtn",      "NumEditBtn",  "JoyStickBtn",   "LeftRightBtn", "UpDownBtn",
      "GaugeBtn",     "GlyphBtn",     "GameBtn",     "ComPortBtn",    "StrokeBtn",   "PlaySoundBtn",
      "SmartTimeBtn", "RollFormBtn",  "SysInfBtn",   "CtrlTimBtn",    "BoxLineBtn"};
  return buttons;
}

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TMainForm::FormCreate);
  RegisterHandler("FormShow", &TMainForm::FormShow);
  RegisterHandler("FormPaint", &TMainForm::FormPaint);
  RegisterHandler("FormClose", &TMainForm::FormClose);
  RegisterHandler("ExitItemClick", &TMainForm::ExitItemClick);
  RegisterHandler("AboutBtnClick", &TMainForm::AboutBtnClick);
  RegisterHandler("ShadeBtnClick", &TMainForm::ShadeBtnClick);
  RegisterHandler("SmartTimerTimerEvent", &TMainForm::SmartTimerTimerEvent);
  RegisterHandler("LedCheck1Click", &TMainForm::LedCheck1Click);
  RegisterHandler("RollFormBtnClick", &TMainForm::RollFormBtnClick);
  // "GaugeBtn" gets the handler "GaugeBtnClick", which opens the window registered for "GaugeBtn".
  // The lambda keeps its own copy of the name. RollFormBtn is left out because its own handler
  // also hides the background.
  for (const std::string& button : DemoButtons())
    if (button != "RollFormBtn")
      RegisterHandler(button + "Click", [this, button](TObject*) { OpenDemoWindow(button); });
  ReadComponentRes("TMAINFORM", this);

  BackGround = FormPart<TBackGround>(this, "BackGround");
  Spy1 = FormPart<TSpy>(this, "Spy1");
  SpeedPanel = FormPart<TPanel>(this, "SpeedPanel");
  StatusBar = FormPart<TPanel>(this, "StatusBar");
  Panel1 = FormPart<TPanel>(this, "Panel1");
  MemTot = FormPart<TLabel>(this, "MemTot");
  MemFree = FormPart<TLabel>(this, "MemFree");
  MemUsed = FormPart<TLabel>(this, "MemUsed");
  LedCheck1 = FormPart<TLedCheck>(this, "LedCheck1");
  SysInfo = FormPart<TSysInfo>(this, "SysInfo");
  SmartTimer = FormPart<TSmartTimer>(this, "SmartTimer");
  PlaySound = FormPart<TPlaySound>(this, "PlaySound");

  // Has to follow the reading of the resource, as DrawGlyph works from the name, hint and position
  // of each button. Children of the panel that are not speed buttons are passed over.
  for (int i = 0; i < SpeedPanel->ControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(SpeedPanel->Controls(i))) DrawGlyph(b);
  // A button whose window is not there yet says so by being disabled.
  for (const std::string& button : DemoButtons())
    if (!FindDemoWindow(button)) FormPart<TControl>(this, button.c_str())->SetEnabled(false);
}

void TMainForm::FormCreate(TObject*) {
  // The hook captures this, so it may be called only while the form lives.
  Application->OnHint = [this](TObject* Sender) { ShowHint(Sender); };
}

void TMainForm::ShowHint(TObject*) { StatusBar->SetCaption(Application->Hint()); }

void TMainForm::FormShow(TObject*) {
  PlaySound->SetWaveFile("rooster.Wav");
  PlaySound->SetPlayState(psStartExit);
  BackGround->SetAlign(alClient);
}

// The greeting is shown once the paint that found it due is over: every window of the
// program paints in one phase of the loop, and a modal run inside it would hold that phase.
constexpr UINT kGreet = WM_USER + 1;

void TMainForm::FormPaint(TObject*) {
  if (FFirstPaintDone) return;
  // Set before posting, so later paints return at once and the greeting is posted a single time.
  FFirstPaintDone = true;
  PostMessage(Handle(), kGreet);
}

void TMainForm::WndProc(TMessage& Message) {
  // The private message is consumed here; all others go on to TForm. The Visible test keeps a box
  // that is already up from being run modally a second time.
  if (Message.Msg == kGreet) {
    if (AboutBox && !AboutBox->Visible()) AboutBox->ShowModal();
    return;
  }
  TForm::WndProc(Message);
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
  PlaySound->SetWaveFile("dog1.Wav");
  PlaySound->SetPlayState(psStartExit);
  BackGround->SetVisible(false);
  // ShowModal returns only when the box is closed, so the main window finishes closing after the
  // farewell. The close action is left as it came in.
  if (AboutBox && !AboutBox->Visible()) AboutBox->ShowModal();
}

void TMainForm::ExitItemClick(TObject*) { Close(); }

void TMainForm::AboutBtnClick(TObject*) {
  if (AboutBox && !AboutBox->Visible()) AboutBox->ShowModal();
}

void TMainForm::ShadeBtnClick(TObject*) {
  switch (BackGround->FillDirection()) {
    case fdLeftToRight: BackGround->SetFillDirection(fdTopToBottom); break;
    case fdTopToBottom: BackGround->SetFillDirection(fdRightToLeft); break;
    case fdRightToLeft: BackGround->SetFillDirection(fdBottomToTop); break;
    case fdBottomToTop: {
      BackGround->SetFillDirection(fdLeftToRight);
      // The start colour changes only when the direction wraps round, on every fourth click: blue
      // to red, red to lime, and lime or any other colour to blue. Starting from one of these
      // three, the full pattern repeats after twelve clicks.
      const TColor c = BackGround->BeginColor();
      BackGround->SetBeginColor(c == clBlue ? clRed : c == clRed ? clLime : clBlue);
      break;
    }
  }
}

// Only the memory figures are collected: the whole collection would measure the processor
// clock for half a second.
void TMainForm::SmartTimerTimerEvent(TObject*, bool) {
  SysInfo->CollectMemory();
  MemTot->SetCaption(SysInfo->SysMem());
  MemFree->SetCaption(SysInfo->SysMemFree());
  MemUsed->SetCaption(SysInfo->SysMemUsed());
}

void TMainForm::LedCheck1Click(TObject*) {
  english = LedCheck1->Checked();
  // These settings are shared by the program's formatting, so the box affects more than this form:
  // 2.5 is written with a point when ticked and with a comma otherwise.
  FormatSettings().DecimalSeparator = english ? '.' : ',';
  FormatSettings().ShortDateFormat = english ? "mm/dd/yy" : "dd.mm.yy";
}

void TMainForm::RollFormBtnClick(TObject*) {
  // The background is hidden while the window is opened and comes back on both ways out. An
  // exception is passed on after restoring it.
  BackGround->SetVisible(false);
  try {
    OpenDemoWindow("RollFormBtn");
  } catch (...) {
    BackGround->SetVisible(true);
    throw;
  }
  BackGround->SetVisible(true);
}

void TMainForm::OpenDemoWindow(const std::string& ButtonName) {
  // A name without a registered window yields null and the click does nothing.
  if (const TDemoOpener* open = FindDemoWindow(ButtonName)) (*open)();
}

}  // namespace korvan
