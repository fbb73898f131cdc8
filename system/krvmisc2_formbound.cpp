/*
 * Ties two components to their form. TFormSize takes over the form's OnResize and answers each
 * resize by clamping width and height, then passes the event on to its own OnResize. TDoubleInst
 * claims a name through its guard once it is loaded: the holder polls for requests with a timer,
 * while a later instance informs the user, asks its handler and may terminate.
 */
#include "system/krvmisc2_formbound.h"

#include <stdexcept>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "os/instance_guard.h"

namespace korvan {

// ---- TFormSize --------------------------------------------------------------------------------

KORVAN_PUBLISHED(TFormSize) {
  p.Event("OnResize", &TFormSize::OnResize);
  p.Int("WidthMin", &TFormSize::WidthMin, &TFormSize::SetWidthMin);
  p.Int("WidthMax", &TFormSize::WidthMax, &TFormSize::SetWidthMax);
  p.Int("HeightMin", &TFormSize::HeightMin, &TFormSize::SetHeightMin);
  p.Int("HeightMax", &TFormSize::HeightMax, &TFormSize::SetHeightMax);
}

TFormSize::TFormSize(TComponent* AOwner) : TComponent(AOwner) {
  CheckFormBound<TFormSize>(this, "The owner of FormSize Component\tis not a TForm",
                            "There is already a FormSize component on this Form");
  // CheckFormBound returns at once unless the owner is being designed, so at run time this cast is
  // what rejects an owner that is not a form.
  FForm = dynamic_cast<TForm*>(AOwner);
  if (!FForm) throw EInvalidCast("Invalid class typecast: the owner of TFormSize is not a form");
  // This replaces whatever handler the form had; code that wants resize events uses this
  // component's OnResize instead.
  FForm->OnResize = [this](TObject* s) { FormResize(s); };
  TBorderIcons icons = FForm->BorderIcons();
  FForm->SetBorderIcons(TBorderIcons::FromBits(icons.Bits() & ~(1u << biMaximize)));
}

TFormSize::~TFormSize() {
  // The form's handler captured this, so it must be gone before the component is.
  if (FForm) FForm->OnResize = nullptr;
}

// Clamps against the current maximum: with Max 500, a V of 600 stores 500. To move both limits up,
// raise the maximum first. A negative V is stored without resizing the form and acts as no lower
// limit.
void TFormSize::SetMin(int& Min, int Max, int V) {
  if (V > Max) V = Max;
  if (V == Min) return;
  Min = V;
  if (V >= 0) SetSize();
}

// Mirror of SetMin: with Min 300, a V of 200 stores 300.
void TFormSize::SetMax(int& Max, int Min, int V) {
  if (V < Min) V = Min;
  if (V == Max) return;
  Max = V;
  if (V >= 0) SetSize();
}

void TFormSize::SetWidthMin(int V) { SetMin(FWidthMin, FWidthMax, V); }
void TFormSize::SetWidthMax(int V) { SetMax(FWidthMax, FWidthMin, V); }
void TFormSize::SetHeightMin(int V) { SetMin(FHeightMin, FHeightMax, V); }
void TFormSize::SetHeightMax(int V) { SetMax(FHeightMax, FHeightMin, V); }
void TFormSize::SetTopMin(int V) { SetMin(FTopMin, FTopMax, V); }
void TFormSize::SetTopMax(int V) { SetMax(FTopMax, FTopMin, V); }
void TFormSize::SetLeftMin(int V) { SetMin(FLeftMin, FLeftMax, V); }
void TFormSize::SetLeftMax(int V) { SetMax(FLeftMax, FLeftMin, V); }

// With limits 300 and 800, a width of 1000 becomes 800 and one of 500 stays; the position is kept.
// Should SetBounds raise OnResize again, the nested pass finds a size already within the limits.
void TFormSize::SetSize() {
  int w = FForm->Width(), h = FForm->Height();
  if (w < FWidthMin) w = FWidthMin;
  else if (w > FWidthMax) w = FWidthMax;
  if (h < FHeightMin) h = FHeightMin;
  else if (h > FHeightMax) h = FHeightMax;
  FForm->SetBounds(FForm->Left(), FForm->Top(), w, h);
}

void TFormSize::FormResize(TObject*) {
  SetSize();
  if (OnResize) OnResize(FForm);
}

// ---- TDoubleInst ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TDoubleInst) {
  p.Bool("SwitchToPrev", &TDoubleInst::SwitchToPrev, &TDoubleInst::SetSwitchToPrev);
  p.String("InfoText", &TDoubleInst::InfoText, &TDoubleInst::SetInfoText);
  p.Bool("ShowInfo", &TDoubleInst::ShowInfo, &TDoubleInst::SetShowInfo);
  p.Event("OnDuplicate", &TDoubleInst::OnDuplicate);
}

TDoubleInst::TDoubleInst(TComponent* AOwner) : TComponent(AOwner) {
  OnDuplicate = nullptr;
  CheckFormBound<TDoubleInst>(this, "The owner\tof DoubleInst Component\tis not a TForm",
                              "There is already a DoubleInst component on this Form");
}

TDoubleInst::~TDoubleInst() = default;

void TDoubleInst::Loaded() {
  TComponent::Loaded();
  // The check waits until here because it uses ShowInfo, InfoText, SwitchToPrev and OnDuplicate,
  // which the form file sets after construction.
  CheckForPrevious();
}

bool TDoubleInst::HoldsName() const { return FGuard && FGuard->Holds(); }

std::string TDoubleInst::InstanceName(const std::string& Title) {
  // "C:\Tools\App.exe" gives "App.exe"; a title without a separator is kept whole, and one ending
  // in a separator gives an empty name.
  std::string name = Title.substr(Title.find_last_of("/\\:") == std::string::npos ? 0 : Title.find_last_of("/\\:") + 1);
  if (name.size() > 255) name.resize(255);
  return name;
}

void TDoubleInst::CheckForPrevious() {
  if (!FGuard) FGuard = std::make_unique<os::TInstanceGuard>();
  bool running = false;
  try {
    running = FGuard->Acquire(InstanceName(Application->Title()));
  } catch (const std::runtime_error& e) {
    throw Exception(std::string("Single-instance check failed: ") + e.what());
  }
  if (!running) {
    // The first instance answers the later ones' requests from the message loop.
    FGuard->OnActivate = [this] { Activate(); };
    // Created once and owned by this component, so a repeated check reuses it and the destructor
    // need not delete it.
    if (!FServer) {
      FServer = new TTimer(this);
      FServer->SetInterval(200);
      FServer->OnTimer = [this](TObject* s) { ServeRequests(s); };
    }
    FServer->SetEnabled(!ComponentState().Contains(csDesigning));
    return;
  }
  MessageBeep(1);
  if (ComponentState().Contains(csDesigning)) return;
  const TCursor saved = Screen->Cursor();
  Screen->SetCursor(crDefault);
  if (FShowInfo) {
    std::string text = !FInfoText.empty() ? FInfoText : "This Application is already running!";
    // The extra line goes only with the default text; a custom InfoText is shown unchanged.
    if (FInfoText.empty() && FSwitchToPrev) text += "\r\nSwitch to first Instance";
    try {
      MessageDlg(text, mtInformation, TMsgDlgButtons{mbOK}, 0);
    } catch (...) {
      // _Exit ends the process at once, without running destructors or exit handlers.
      std::_Exit(1);
    }
  }
  bool abortInst = false;
  if (OnDuplicate) OnDuplicate(this, abortInst);
  // Runs after the handler and overrides its answer: with SwitchToPrev set, this instance ends
  // even if OnDuplicate left abortInst False.
  if (FSwitchToPrev) {
    // Nobody answering leaves the first instance as it is; this one still ends.
    FGuard->AskToActivate();
    abortInst = true;
  }
  if (abortInst) {
    try {
      Application->Terminate();
      Application->ProcessMessages();
    } catch (...) {
    }
  }
  Screen->SetCursor(saved);
}

void TDoubleInst::ServeRequests(TObject*) {
  if (FGuard) FGuard->Poll();
}

void TDoubleInst::Activate() {
  // The owner may be absent or no form; the main form then stands in.
  auto* form = dynamic_cast<TCustomForm*>(Owner());
  if (!form) form = Application->MainForm();
  if (!form) return;
  if (form->WindowState() == wsMinimized) form->SetWindowState(wsNormal);
  else form->BringToFront();
}

void RegisterKrvMisc2Forms() { RegisterClasses<TFormSize, TDoubleInst>(); }

namespace {
// Initializing this constant performs the registration during static initialization; its value is
// not read.
[[maybe_unused]] const bool kRegistered = (RegisterKrvMisc2Forms(), true);
}

}  // namespace korvan
