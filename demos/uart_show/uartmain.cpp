#include "demos/uart_show/uartmain.h"

#include <memory>

#include "classlib/backend/dialogs.h"
#include "classlib/components/formfile.h"
#include "demos/frame/demoframe.h"

namespace korvan::demo::uart {

TMainForm* MainForm = nullptr;

KORVAN_PUBLISHED(TMainForm) {}

namespace {

constexpr UINT kRxArrived = WM_USER + 1;

// The line mark: a lit green lamp pointing at its port button, and the same lamp dark.
std::unique_ptr<TBitmap> MakeMarkStrip() {
  constexpr int s = TMainForm::kMarkSize;
  auto strip = std::make_unique<TBitmap>(TMainForm::kMarkFrames * s, s);
  TCanvas* c = strip->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clOlive);  // the transparent colour
  c->FillRect(Rect(0, 0, TMainForm::kMarkFrames * s, s));
  const TColor fill[TMainForm::kMarkFrames] = {clLime, TColor(0x004000)};
  for (int f = 0; f < TMainForm::kMarkFrames; ++f) {
    const int x = f * s;
    c->Pen()->SetColor(clBlack);
    c->Brush()->SetColor(fill[f]);
    c->Polygon({{x + 1, s / 2}, {x + 6, 2}, {x + s - 2, 2}, {x + s - 2, s - 3}, {x + 6, s - 3}});
  }
  return strip;
}

}  // namespace

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("TxDisplayChange", &TMainForm::TxDisplayChange);
  RegisterHandler("ComPortTRxChar", &TMainForm::ComPortTRxChar);
  RegisterHandler("CloseComBtnClick", &TMainForm::CloseComBtnClick);
  RegisterHandler("Com1BtnClick", &TMainForm::Com1BtnClick);
  RegisterHandler("Com2BtnClick", &TMainForm::Com2BtnClick);
  RegisterHandler("SetupBtnClick", &TMainForm::SetupBtnClick);
  RegisterHandler("RTSbtnClick", &TMainForm::RTSbtnClick);
  RegisterHandler("DTRbtnClick", &TMainForm::DTRbtnClick);
  FRxWindow = AllocateHWnd([this](TMessage& M) {
    if (M.Msg == kRxArrived) ShowReceived();
  });
  ReadComponentRes("TMAINFORM", this);
  ComPortT = FormPart<TComPortT>(this, "ComPortT");
  TxLabel = FormPart<TLabel>(this, "TxLabel");
  TxDisplay = FormPart<TFiFo>(this, "TxDisplay");
  RxLabel = FormPart<TLabel>(this, "RxLabel");
  RxDisplay = FormPart<TFiFo>(this, "RxDisplay");
  ComLabel = FormPart<TLabel>(this, "ComLabel");
  Com1Btn = FormPart<TButton>(this, "Com1Btn");
  Com2Btn = FormPart<TButton>(this, "Com2Btn");
  CloseComBtn = FormPart<TButton>(this, "CloseComBtn");
  SetupBtn = FormPart<TButton>(this, "SetupBtn");
  RTSbtn = FormPart<TBevel3D>(this, "RTSbtn");
  DTRbtn = FormPart<TBevel3D>(this, "DTRbtn");
  Line1 = FormPart<TMultiBmp>(this, "Line1");
  Line2 = FormPart<TMultiBmp>(this, "Line2");
  BitBtn1 = FormPart<TBitBtn>(this, "BitBtn1");
  const std::unique_ptr<TBitmap> marks = MakeMarkStrip();
  for (TMultiBmp* line : {Line1, Line2}) line->SetGlyph(marks.get());
}

TMainForm::~TMainForm() { DeallocateHWnd(FRxWindow); }

void TMainForm::BeforeDestruction() {
  // The port dies with the form's components: its receive handler lets go first.
  FClosing = true;
  TForm::BeforeDestruction();
}

std::size_t TMainForm::PendingRx() const {
  std::lock_guard l(FRxLock);
  return FRxQueue.size();
}

void TMainForm::TxDisplayChange(TObject*) {
  if (!ComPortT->TransmChr(TxDisplay->TextChar())) MessageBeep(MB_OK);
}

void TMainForm::ComPortTRxChar(TObject*, int) {
  char c;
  while (!FClosing && ComPortT->ReceiveChr(c)) {
    bool first;
    {
      std::lock_guard l(FRxLock);
      first = FRxQueue.empty();
      FRxQueue += c;
    }
    // One message per batch: the GUI thread takes all that waits when it comes.
    if (first) PostMessage(FRxWindow, kRxArrived);
  }
}

void TMainForm::ShowReceived() {
  std::string taken;
  {
    std::lock_guard l(FRxLock);
    taken.swap(FRxQueue);
  }
  // Pushed one at a time, only the newest kMaxChars would stay: a batch that overflows the line
  // is set at once instead (one character more, which the field drops) and drawn once, so a
  // fast peer cannot bury the window in redraws.
  const std::string& shown = RxDisplay->Text();
  if (shown.size() + taken.size() > static_cast<std::size_t>(TFiFo::kMaxChars)) {
    const std::string all = shown + taken;
    RxDisplay->SetText(all.substr(all.size() - (TFiFo::kMaxChars + 1)));
    return;
  }
  for (char c : taken) RxDisplay->SetTextChar(c);
}

void TMainForm::ClosePort() {
  FClosing = true;
  ComPortT->CloseComPort();
  FClosing = false;
}

void TMainForm::CloseComBtnClick(TObject*) {
  ClosePort();
  Line1->SetVisible(false);
  Line2->SetVisible(false);
  ComLabel->Font()->SetColor(clGray);
}

void TMainForm::OpenPort(const std::string& Name, TMultiBmp* Line) {
  CloseComBtnClick(nullptr);
  ComPortT->SetComName(Name);
  ComLabel->SetCaption(Name);
  if (ComPortT->OpenComPort() != 0) {
    MessageBeep(MB_ICONERROR);
    ComLabel->Font()->SetColor(clGray);
    return;
  }
  // The port opens with RTS and DTR on; the buttons keep their state over a close, so the
  // lines follow what the buttons show.
  ComPortT->ComSetRTS(!RTSbtn->Down());
  ComPortT->ComSetDTR(!DTRbtn->Down());
  Line->SetVisible(true);
  ComLabel->Font()->SetColor(clBlack);
}

void TMainForm::Com1BtnClick(TObject*) { OpenPort("COM1", Line1); }
void TMainForm::Com2BtnClick(TObject*) { OpenPort("COM2", Line2); }

// The port shows its settings dialog only while it is closed.
void TMainForm::SetupBtnClick(TObject*) { ComPortT->SetComDialog(true); }

void TMainForm::RTSbtnClick(TObject*) {
  if (ComPortT->ComOk()) ComPortT->ComSetRTS(!RTSbtn->Down());
}

void TMainForm::DTRbtnClick(TObject*) {
  if (ComPortT->ComOk()) ComPortT->ComSetDTR(!DTRbtn->Down());
}

}  // namespace korvan::demo::uart
