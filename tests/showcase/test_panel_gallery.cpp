// The showcase's main window and about box, loaded headless from their form resources: the
// stored settings, the tool bar, the greeting, the status line, the memory figures, the
// shading and language switches, the demo windows' opening and the farewell.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan.h"
#include "os/audio.h"
#include "showcase/demowin.h"
#include "showcase/zemmain.h"
#include "showcase/zvorinfo.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {
namespace {

using korvan::testing::FormHost;

// Sound service that appends each requested name to Played, in call order, and reports success, so
// a test can compare whole sequences without any audio output. The flags are dropped.
class TRecordingSound : public TSoundService {
 public:
  bool Play(const std::string& Name, unsigned) override {
    Played.push_back(Name);
    return true;
  }
  std::vector<std::string> Played;
};

// A stand-in demo window, to watch the main window open windows.
class TProbeDemo : public TForm {
  KORVAN_CLASS(TProbeDemo, TForm)
 public:
  // The caption is what the idle handler pushes onto Shown. Counting constructions tells two
  // windows shown once each from one window shown twice.
  explicit TProbeDemo(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("Probe");
    ++Made;
  }
  // Static, so it runs on across tests; a test that reads it sets it to zero first.
  static int Made;
};
int TProbeDemo::Made = 0;
KORVAN_PUBLISHED(TProbeDemo) {}
// Handed to RunDemoWindow as the window's variable and read by the idle handler on each pass, so
// it has to be null whenever no probe exists.
TProbeDemo* ProbeDemo = nullptr;

// Builds the about box and the main window before each test but does not show them: a test can
// read the stored form settings first and let Show run the first paint when it needs one. MainForm
// belongs to the fixture until Show hands it to Host.
class PanelGalleryTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FoundationStart();
    // Installed before the forms are made, so that whatever they play lands in Sound.Played.
    SetSoundService(&Sound);
    // Every modal run the test starts is answered at once; the forms shown are counted.
    Application->OnIdle = [this](TObject*, bool& Done) {
      // The list is built anew at each idle call because both pointers change while windows open
      // and close; either may be null.
      for (TForm* f : {static_cast<TForm*>(AboutBox), static_cast<TForm*>(ProbeDemo)})
        if (f && f->Visible()) {
          Shown.push_back(f->Caption());
          // Taken while the about box is still up, since the background's state during the modal
          // run cannot be read back afterwards.
          if (f == AboutBox) BackgroundDuringModal.push_back(Main()->BackGround->Visible());
          // Stands in for the user's answer and ends the modal run. Without it the call that
          // opened the window would not return in a headless test.
          f->SetModalResult(mrOk);
          Done = false;
        }
    };
    // Has to exist before the first paint of the main window, which brings the about box up as the
    // greeting.
    AboutBox = new TAboutBox(Application);
    MakeMainForm();
  }
  // As the application's form creation makes it, OnCreate included.
  void MakeMainForm() {
    // Tests that register a demo window call this again after deleting MainForm, because the
    // buttons are enabled or disabled while the form is made. That has to happen before Show, as
    // from then on Host owns the form.
    MainForm = new TMainForm(Application);
    MainForm->AfterConstruction();
  }
  void TearDown() override {
    // The form has one owner at a time. Deleting MainForm after Host has freed it would be a
    // double delete, so the two ways exclude each other.
    if (Host)
      Host.reset();  // frees the main window it hosts
    else
      delete MainForm;
    delete AboutBox;
    AboutBox = nullptr;
    MainForm = nullptr;
    // The handler captured this fixture, so it must not stay installed once the fixture is gone.
    Application->OnIdle = nullptr;
    Application->OnHint = nullptr;
    // The service is a member of the fixture; the global pointer to it is dropped before the
    // member dies.
    SetSoundService(nullptr);
    // The language test changes this global and the format settings, so both are put back for the
    // next test.
    english = false;
    FormatSettings() = TFormatSettings();
    AppFixture::TearDown();
    FoundationStop();
    KillAllTimers();
  }
  TMainForm* Main() { return MainForm; }
  // The first call hosts whatever MainForm points to and runs the first paint, greeting included;
  // later calls just return the host. Tests that count windows or sounds therefore clear their
  // records after it.
  FormHost& Show() {
    if (!Host) {
      Host = std::make_unique<FormHost>(MainForm);
      Host->Process();
    }
    return *Host;
  }
  // Gives null when no component has the name or when it is not a speed button. The tool bar test
  // checks for that; other callers rely on the name being right.
  TSpeedButton* Button(const std::string& Name) {
    return dynamic_cast<TSpeedButton*>(MainForm->FindComponent(Name));
  }
  void ClickButton(const std::string& Name) {
    // Moves the manual clock on by a second, so that two clicks in a row do not fall at the same
    // instant.
    AdvanceTime(1000);
    // The point (15, 15) is the middle of a 30 by 30 button. On the first use Show also runs the
    // greeting, which then precedes the click.
    Show().Click(Button(Name), 15, 15);
    Host->Process();
  }
  TRecordingSound Sound;
  std::unique_ptr<FormHost> Host;
  // Captions of the windows answered by the idle handler, in order, the greeting's "Infos"
  // included.
  std::vector<std::string> Shown;
  // One entry for each about box shown; probe windows add nothing here.
  std::vector<bool> BackgroundDuringModal;
};

// Runs without Show, so these are the values the form resource gives: the memory labels still hold
// a bare "%", and no first paint has touched the background.
TEST_F(PanelGalleryTest, MainWindowHasItsStoredSettings) {
  TMainForm* m = Main();
  EXPECT_EQ(m->Caption(), "Z-VOR Computers Korvan Komponenten Demo");
  EXPECT_EQ(m->Color(), TColor(0xD1D1D1));
  EXPECT_EQ(m->WindowState(), wsMaximized);
  EXPECT_EQ(m->Position(), poScreenCenter);
  EXPECT_EQ(m->Font()->Height(), -13);
  EXPECT_EQ(m->BackGround->FillDirection(), fdLeftToRight);
  EXPECT_EQ(m->BackGround->NumberOfColors(), 64);
  EXPECT_EQ(m->BackGround->BeginColor(), clBlue);
  EXPECT_EQ(m->BackGround->EndColor(), clBlack);
  EXPECT_EQ(m->SpeedPanel->Align(), alTop);
  EXPECT_EQ(m->SpeedPanel->Height(), 69);
  EXPECT_TRUE(m->SpeedPanel->ShowHint());
  EXPECT_EQ(m->StatusBar->Align(), alBottom);
  EXPECT_EQ(m->StatusBar->Height(), 19);
  EXPECT_EQ(m->StatusBar->Alignment(), taLeftJustify);
  EXPECT_EQ(m->StatusBar->Caption(), "StatusBar");
  EXPECT_EQ(m->StatusBar->Font()->Name(), "Arial");
  EXPECT_EQ(m->Panel1->Width(), 125);
  EXPECT_EQ(m->Panel1->Height(), 47);
  for (TLabel* l : {m->MemTot, m->MemFree, m->MemUsed}) {
    EXPECT_EQ(l->Caption(), "%");
    EXPECT_EQ(l->Alignment(), taRightJustify);
    EXPECT_EQ(l->Font()->Color(), clRed);
  }
  EXPECT_EQ(m->LedCheck1->CheckMode(), lcCheckBox);
  EXPECT_EQ(m->LedCheck1->Caption(), "german");
  EXPECT_EQ(m->LedCheck1->Caption1(), "english");
  EXPECT_EQ(m->LedCheck1->LedSize(), 8);
  EXPECT_EQ(m->LedCheck1->LedCol(), clRed);
  EXPECT_FALSE(m->LedCheck1->Checked());
  EXPECT_EQ(m->SmartTimer->Time(), 1000);
  EXPECT_EQ(m->SmartTimer->TimerMode(), tmTicking);
  EXPECT_EQ(m->PlaySound->GetWaveFile(), "dog1.wav");
  EXPECT_EQ(m->PlaySound->PlayState(), psStopped);
  EXPECT_DOUBLE_EQ(m->PlaySound->RepDelay(), 2.0);
}

TEST_F(PanelGalleryTest, ToolBarHoldsFortyFourButtonsInTwoRows) {
  struct Case { const char* name; int top, left; const char* hint; } cases[] = {
      {"Bevel3DBtn", 4, 4, "TBevel3D|Bevel, Text, Label und Schaltfunktionen"},
      {"Poti270Btn", 4, 293, "TPoti270|DrehPoti mit linearer oder logarithmischer Funktion bzw. Skalenteilung"},
      {"TextScrollBtn", 4, 585, "TTextSrcoll|TTextSrcoll"},
      {"AboutBtn", 4, 623, "Korvan Info"},
      {"SerieSpinBtn", 36, 4, "TSerieSpin|Anreihbares Spinelement. Funktionen kompatibel zu TTextSpin"},
      {"GameBtn", 36, 323, "TGamePort\rJoystick\rInterface|TGamePort: Gameport Controller und Interface"},
      {"PlaySoundBtn", 36, 410, "TPlaySound|Einfache Komponente zur Ausgabe von Sprach- und Musikkonserven. "
                                "Ausgabe von Warnungen etc. Benötigt SoundBlaster o.ä. "},
      {"ShadeBtn", 36, 526, ""},
      {"ExitBtn", 36, 623, "Beenden|"},
  };
  for (const Case& c : cases) {
    TSpeedButton* b = Button(c.name);
    ASSERT_NE(b, nullptr) << c.name;
    EXPECT_EQ(b->Parent(), Main()->SpeedPanel) << c.name;
    // The table gives top before left while Bounds takes left first: {"Poti270Btn", 4, 293}
    // becomes Bounds(293, 4, 30, 30).
    EXPECT_EQ(b->BoundsRect(), Bounds(c.left, c.top, 30, 30)) << c.name;
    EXPECT_EQ(b->Hint(), c.hint) << c.name;
    EXPECT_FALSE(b->Glyph()->Empty()) << c.name;
  }
  int buttons = 0;
  for (int i = 0; i < Main()->SpeedPanel->ControlCount(); ++i)
    buttons += dynamic_cast<TSpeedButton*>(Main()->SpeedPanel->Controls(i)) != nullptr;
  EXPECT_EQ(buttons, 44);
  // Three fewer than the buttons on the bar, since some of those, such as AboutBtn and ShadeBtn,
  // do their work without a demo window.
  EXPECT_EQ(TMainForm::DemoButtons().size(), 41u);
}

TEST_F(PanelGalleryTest, AboutBoxIsADialogWithAHiddenDescription) {
  EXPECT_EQ(AboutBox->Caption(), "Infos");
  EXPECT_EQ(AboutBox->BorderStyle(), bsDialog);
  EXPECT_EQ(AboutBox->BorderIcons(), TBorderIcons{});
  EXPECT_EQ(AboutBox->FormStyle(), fsStayOnTop);
  EXPECT_EQ(AboutBox->ClientWidth(), 306);
  EXPECT_EQ(AboutBox->ClientHeight(), 215);
  EXPECT_EQ(AboutBox->ProductName->Caption(), "KORVAN");
  EXPECT_EQ(AboutBox->ProductName->Font()->Height(), -31);
  EXPECT_EQ(AboutBox->Version->Caption(), "Komponenten-Demo");
  EXPECT_EQ(AboutBox->Comments->Caption(), "technisch/industrielle Anwendung");
  EXPECT_EQ(AboutBox->OKButton->Kind(), bkOK);
  EXPECT_EQ(AboutBox->InfoBtn->Kind(), bkHelp);
  EXPECT_EQ(AboutBox->InfoBtn->Caption(), "&Info");
  EXPECT_FALSE(AboutBox->HilfeText->Visible());
  EXPECT_TRUE(AboutBox->HilfeText->ReadOnly());
  EXPECT_EQ(AboutBox->HilfeText->Height(), 181);
  EXPECT_GT(AboutBox->HilfeText->Lines()->Count(), 5);
  // Both handlers are called directly with a null sender, so the box need not be shown and no
  // modal run begins.
  AboutBox->InfoBtnClick(nullptr);
  EXPECT_TRUE(AboutBox->HilfeText->Visible());
  AboutBox->OKButtonClick(nullptr);
  EXPECT_FALSE(AboutBox->HilfeText->Visible()) << "the next showing has the panel in view";
}

TEST_F(PanelGalleryTest, FirstPaintGreetsOnceAndShowStartsTheCrow) {
  Show();
  EXPECT_EQ(Shown, std::vector<std::string>{"Infos"});
  EXPECT_EQ(Sound.Played, std::vector<std::string>{"rooster.Wav"});
  EXPECT_EQ(Main()->PlaySound->PlayState(), psStopped);
  EXPECT_EQ(Main()->BackGround->Align(), alClient);
  // Forces a second paint; a greeting tied to painting alone would show the about box again here.
  Main()->Invalidate();
  Host->Process();
  EXPECT_EQ(Shown.size(), 1u) << "later paints do nothing";
  ClickButton("AboutBtn");
  EXPECT_EQ(Shown.size(), 2u);
  ClickButton("AboutBtn");
  EXPECT_EQ(Shown.size(), 3u) << "the about box is kept and shown again";
}

TEST_F(PanelGalleryTest, StatusLineRepeatsTheLongHintUnderTheMouse) {
  // Registered before the new main window is made, so the button is enabled when the mouse reaches
  // it. Deleting MainForm is possible here because Show has not run yet.
  RegisterDemoWindow("Bevel3DBtn", [] { RunDemoWindow(ProbeDemo); });
  delete MainForm;
  MakeMainForm();
  FormHost& h = Show();
  struct Case { const char* button; const char* status; } cases[] = {
      {"Bevel3DBtn", "Bevel, Text, Label und Schaltfunktionen"},
      {"AboutBtn", "Korvan Info"},  // a hint without a bar is both parts
      {"ExitBtn", ""},
      {"Bevel3DBtn", "Bevel, Text, Label und Schaltfunktionen"},
  };
  // The exit button's hint "Beenden|" has nothing after the bar, so the line goes empty. Going
  // back to the first button shows that the empty text gives way to the next hint.
  for (const Case& c : cases) {
    h.Move(Button(c.button), 10, 10);
    h.Process();
    EXPECT_EQ(Main()->StatusBar->Caption(), c.status) << c.button;
  }
  // The registration outlives the window and TearDown does not undo it, so the test clears it
  // itself.
  RegisterDemoWindow("Bevel3DBtn", nullptr);
}

TEST_F(PanelGalleryTest, MemoryFiguresRefreshEverySecond) {
  Show();
  // One full period of the form's timer, which is stored as ticking with 1000 ms.
  AdvanceTime(1000);
  Host->Process();
  // The figures depend on the machine, so just their form is checked. The match covers the whole
  // caption and needs at least one digit, which the stored "%" would fail.
  const std::regex kb("[0-9]+KB"), percent("[0-9]+%");
  EXPECT_TRUE(std::regex_match(Main()->MemTot->Caption(), kb)) << Main()->MemTot->Caption();
  EXPECT_TRUE(std::regex_match(Main()->MemFree->Caption(), kb)) << Main()->MemFree->Caption();
  EXPECT_TRUE(std::regex_match(Main()->MemUsed->Caption(), percent)) << Main()->MemUsed->Caption();
}

TEST_F(PanelGalleryTest, ShadeButtonStepsDirectionAndEveryFourthClickTheColour) {
  Show();
  // The start is left to right and blue. Each fourth click comes back to left to right and moves
  // the colour on: red at click 4, lime at click 8, blue again at click 12.
  struct Step { TFillDirection dir; TColor begin; } steps[] = {
      {fdTopToBottom, clBlue}, {fdRightToLeft, clBlue}, {fdBottomToTop, clBlue}, {fdLeftToRight, clRed},
      {fdTopToBottom, clRed},  {fdRightToLeft, clRed},  {fdBottomToTop, clRed},  {fdLeftToRight, clLime},
      {fdTopToBottom, clLime}, {fdRightToLeft, clLime}, {fdBottomToTop, clLime}, {fdLeftToRight, clBlue},
  };
  int n = 0;
  for (const Step& s : steps) {
    ClickButton("ShadeBtn");
    ++n;
    EXPECT_EQ(Main()->BackGround->FillDirection(), s.dir) << "click " << n;
    EXPECT_EQ(Main()->BackGround->BeginColor(), s.begin) << "click " << n;
  }
  // Twelve clicks have brought the direction back to its start, so four more make exactly one
  // round and one colour step.
  Main()->BackGround->SetBeginColor(clYellow);
  for (int i = 0; i < 4; ++i) ClickButton("ShadeBtn");
  EXPECT_EQ(Main()->BackGround->BeginColor(), clBlue) << "any other colour becomes blue";
}

TEST_F(PanelGalleryTest, LanguageSwitchSetsTheFormats) {
  FormHost& h = Show();
  // The start is a mixture of a decimal point and a German date. The first click therefore changes
  // the date alone, and the second brings a decimal comma that was not there at the start.
  EXPECT_EQ(FormatSettings().DecimalSeparator, '.') << "the foundation's start-up format";
  EXPECT_EQ(FormatSettings().ShortDateFormat, "dd.mm.yy");
  AdvanceTime(1000);
  h.Click(Main()->LedCheck1, 6, 10);
  h.Process();
  EXPECT_TRUE(Main()->LedCheck1->Checked());
  EXPECT_TRUE(english);
  EXPECT_EQ(FormatSettings().DecimalSeparator, '.');
  EXPECT_EQ(FormatSettings().ShortDateFormat, "mm/dd/yy");
  AdvanceTime(1000);
  h.Click(Main()->LedCheck1, 6, 10);
  h.Process();
  EXPECT_FALSE(english);
  EXPECT_EQ(FormatSettings().DecimalSeparator, ',');
  EXPECT_EQ(FormatSettings().ShortDateFormat, "dd.mm.yy");
}

TEST_F(PanelGalleryTest, DemoButtonsOpenFreshModalWindowsAndButtonsWithoutOneAreDisabled) {
  // The main window of the fixture was made before this window registered: its buttons
  // without a window are disabled.
  for (const std::string& b : TMainForm::DemoButtons())
    EXPECT_EQ(Button(b)->Enabled(), FindDemoWindow(b) != nullptr) << b;
  EXPECT_TRUE(Button("AboutBtn")->Enabled());
  EXPECT_TRUE(Button("ShadeBtn")->Enabled());

  RegisterDemoWindow("RollFormBtn", [] { RunDemoWindow(ProbeDemo); });
  delete MainForm;
  MakeMainForm();
  EXPECT_TRUE(Button("RollFormBtn")->Enabled());
  Show();
  // Drops the greeting's "Infos", leaving the two probe openings as the whole record.
  Shown.clear();
  TProbeDemo::Made = 0;
  ClickButton("RollFormBtn");
  ClickButton("RollFormBtn");
  EXPECT_EQ(Shown, (std::vector<std::string>{"Probe", "Probe"}));
  EXPECT_EQ(TProbeDemo::Made, 2) << "every opening builds a fresh window";
  // The idle handler tests this pointer and then calls through it, so a value left behind after
  // the window is freed would be dereferenced at the next idle pass.
  EXPECT_EQ(ProbeDemo, nullptr) << "the variable does not keep a freed window";
  EXPECT_TRUE(Main()->BackGround->Visible()) << "the background is back after the roll-form window";
  RegisterDemoWindow("RollFormBtn", nullptr);
}

TEST_F(PanelGalleryTest, ClosingBarksHidesTheBackgroundAndSaysFarewell) {
  Show();
  Shown.clear();
  // The greeting has already added an entry here, so it is cleared along with the two other
  // records.
  BackgroundDuringModal.clear();
  Sound.Played.clear();
  ClickButton("ExitBtn");
  EXPECT_EQ(Sound.Played, std::vector<std::string>{"dog1.Wav"});
  EXPECT_EQ(Shown, std::vector<std::string>{"Infos"});
  // One entry and false: a single about box was shown, and the background was already hidden while
  // it was up.
  EXPECT_EQ(BackgroundDuringModal, std::vector<bool>{false});
  // Closing hides the window but does not free it; Host still owns it, so its state and image can
  // be read.
  EXPECT_FALSE(Main()->Visible());
  korvan::testing::DumpImage(Host->Image(), "closed");
}

}  // namespace
}  // namespace korvan::test
