/*
 * Runs two serial channels over one port component. The captions of Chan1 and Chan2 are the shared
 * state: each holds a port name or "Off", and that text tells the component which port to open,
 * close, send to or read from. A change in a Tx field sends one character and refills that
 * channel's error list; the component's receive event fills the Rx field and the status list.
 * Activation opens the ports the captions name, deactivation and closing close them.
 */
#include "showcase/fcomport.h"

#include <cstdlib>

#include "classlib/backend/dialogs.h"
#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"
#include "showcase/demowin.h"

namespace korvan {

TComPortDemo* ComPortDemo = nullptr;

KORVAN_PUBLISHED(TComPortDemo) {}
KORVAN_PUBLISHED(TComPortHelp) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("ComPortBtn", ComPortDemo);

constexpr int kMinBaud = 75, kMaxBaud = 65000;
constexpr UINT kBeepHand = 16;

std::string PortName(int N) { return "COM" + std::to_string(N); }
bool IsOff(const TLabel* Chan) { return Chan->Caption() == "Off"; }

void Fill(TListBox* Box, const std::vector<std::string>& Lines) {
  Box->Items()->Clear();
  for (const std::string& l : Lines) Box->Items()->Add(l);
}
}  // namespace

// The -1 test has to come first: as a bit mask -1 has every bit set and would list all the errors.
// Otherwise the lines follow the table, not the bit values: Status 0xA gives "Error", "FRAME",
// "OVER". A non-zero status without a listed bit gives "Error" alone.
std::vector<std::string> ComErrorLines(int Status, std::uint32_t LineFlags) {
  if (Status == -1) return {"Error", "not open"};
  if (Status != 0) {
    static const struct { std::uint32_t bit; const char* name; } kErrors[] = {
        {0x10, "BREAK"},  {0x800, "SELECT"}, {0x8, "FRAME"}, {0x400, "LPT"},    {0x8000, "MODE"},
        {0x1000, "PAPER"}, {0x2, "OVER"},    {0x200, "TIME"}, {0x1, "RXOVER"}, {0x4, "PARITY"},
        {0x100, "TXFULL"}};
    std::vector<std::string> lines{"Error"};
    for (const auto& e : kErrors)
      if (static_cast<std::uint32_t>(Status) & e.bit) lines.emplace_back(e.name);
    return lines;
  }
  // The index is the bit number, so the order of the names is fixed: LineFlags 0x11 has bits 0 and
  // 4 set and gives "CtsHold" and "XoffSent".
  static const char* const kLine[] = {"CtsHold", "DsrHold", "RlsdHold", "XoffHold", "XoffSent", "Eof", "Txim"};
  std::vector<std::string> lines;
  for (int bit = 0; bit < 7; ++bit)
    if (LineFlags & (1u << bit)) lines.emplace_back(kLine[bit]);
  if (lines.empty()) lines.emplace_back("Ok");
  return lines;
}

std::vector<std::string> ComStatusLines(const COMSTAT& Stat) {
  return {"Status", "Rx: " + IntToStr(Stat.cbInQue), "Tx: " + IntToStr(Stat.cbOutQue),
          Stat.Flags & 0x8 ? "XOFFHOLD" : "no XOFFHOLD", Stat.Flags & 0x10 ? "XOFFSENT" : "no XOFFSENT"};
}

TComPortDemo::TComPortDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormShow", &TComPortDemo::FormShow);
  RegisterHandler("FormActivate", &TComPortDemo::FormActivate);
  RegisterHandler("FormDeactivate", &TComPortDemo::FormDeactivate);
  RegisterHandler("FormClose", &TComPortDemo::FormClose);
  RegisterHandler("XmitOffClick", &TComPortDemo::XmitOffClick);
  RegisterHandler("RcvOffClick", &TComPortDemo::RcvOffClick);
  RegisterHandler("SetRTSClick", &TComPortDemo::SetRTSClick);
  RegisterHandler("SetDTRClick", &TComPortDemo::SetDTRClick);
  RegisterHandler("TxEdit1Change", &TComPortDemo::TxEdit1Change);
  RegisterHandler("TxEdit2Change", &TComPortDemo::TxEdit2Change);
  RegisterHandler("HelpBtnClick", &TComPortDemo::HelpBtnClick);
  // Each lambda copies n, so a handler keeps its own port number after the loop ends:
  // "XmitP3Click" calls XmitPortClick(3).
  for (int n = 1; n <= 4; ++n) {
    const std::string d = std::to_string(n);
    RegisterHandler("XmitP" + d + "Click", [this, n](TObject*) { XmitPortClick(n); });
    RegisterHandler("RcvP" + d + "Click", [this, n](TObject*) { RcvPortClick(n); });
    RegisterHandler("Com" + d + "DlgClick", [this, n](TObject*) { ComDlgClick(n); });
    RegisterHandler("BaudEdit" + d + "Exit", [this, n](TObject*) { BaudEditExit(n); });
    RegisterHandler("XOnOff" + d + "Click", [this, n](TObject*) { XOnOffClick(n); });
    RegisterHandler("ComPortCom" + d + "Rx", [this, n](TObject*, int RxCount) { ComPortRx(n, RxCount); });
  }
  ReadComponentRes("TCOMPORTDEMO", this);
  ComPort = FormPart<TComPort>(this, "ComPort");
  for (int i = 0; i < 4; ++i) {
    const std::string d = std::to_string(i + 1);
    BaudEdit[i] = FormPart<TMaskEdit>(this, ("BaudEdit" + d).c_str());
    XOnOffBox[i] = FormPart<TCheckBox>(this, ("XOnOff" + d).c_str());
    ComDlg[i] = FormPart<TLedCheck>(this, ("Com" + d + "Dlg").c_str());
    XmitP[i] = FormPart<TLedCheck>(this, ("XmitP" + d).c_str());
    RcvP[i] = FormPart<TLedCheck>(this, ("RcvP" + d).c_str());
  }
  XmitOff = FormPart<TLedCheck>(this, "XmitOff");
  RcvOff = FormPart<TLedCheck>(this, "RcvOff");
  Chan1 = FormPart<TLabel>(this, "Chan1");
  Chan2 = FormPart<TLabel>(this, "Chan2");
  TxEdit1 = FormPart<TFiFo>(this, "TxEdit1");
  RxEdit1 = FormPart<TFiFo>(this, "RxEdit1");
  TxEdit2 = FormPart<TFiFo>(this, "TxEdit2");
  RxEdit2 = FormPart<TFiFo>(this, "RxEdit2");
  ErrBox1 = FormPart<TListBox>(this, "ErrBox1");
  ErrBox2 = FormPart<TListBox>(this, "ErrBox2");
  Chan1Stat = FormPart<TListBox>(this, "Chan1Stat");
  Chan2Stat = FormPart<TListBox>(this, "Chan2Stat");
  SetRTS = FormPart<TCheckBox>(this, "SetRTS");
  SetDTR = FormPart<TCheckBox>(this, "SetDTR");
  HelpBtn = FormPart<TButton>(this, "HelpBtn");
}

// Rates and XON/XOFF boxes are refreshed for all four ports, present or not, the buttons only for
// available ones. The button states come from ComInUse at this moment, so callers close a port
// before the call to have its buttons enabled again.
void TComPortDemo::CheckAll() {
  for (int n = 1; n <= 4; ++n) {
    BaudEdit[n - 1]->SetText(IntToStr(ComPort->BaudRate(n)));
    XOnOffBox[n - 1]->SetChecked(ComPort->XOnOff(n));
  }
  for (int n = 1; n <= 4; ++n) {
    if (!ComPort->ComAvail(n)) continue;  // an absent port keeps its last look
    for (TLedCheck* b : {ComDlg[n - 1], XmitP[n - 1], RcvP[n - 1]}) {
      b->SetCaptionCol(static_cast<TColor>(0x008000));
      b->SetLedCol(static_cast<TColor>(0x00FF00));
    }
    ComDlg[n - 1]->SetEnabled(true);
    XmitP[n - 1]->SetEnabled(!ComPort->ComInUse(n));
    RcvP[n - 1]->SetEnabled(!ComPort->ComInUse(n));
  }
}

void TComPortDemo::FormShow(TObject*) { CheckAll(); }

void TComPortDemo::FormActivate(TObject*) {
  CheckAll();
  if (!IsOff(Chan2))
    ComPort->OpenComPort(Chan2->Caption());
  else
    ComPort->CloseComPort(Chan2->Caption());
  if (!IsOff(Chan1)) {
    ComPort->OpenComPort(Chan1->Caption());
    // Channel 1 alone drives DTR and RTS. The boxes are applied again here because the port has
    // just been reopened and their own handlers act only on a click.
    ComPort->ComSetDTR(Chan1->Caption(), SetDTR->Checked());
    ComPort->ComSetRTS(Chan1->Caption(), SetRTS->Checked());
  } else {
    ComPort->CloseComPort(Chan1->Caption());
  }
}

// The labels keep their ports, so the next activation opens them again.
void TComPortDemo::CloseChannels() {
  ComPort->CloseComPort(Chan2->Caption());
  ComPort->CloseComPort(Chan1->Caption());
}

void TComPortDemo::FormDeactivate(TObject*) { CloseChannels(); }
void TComPortDemo::FormClose(TObject*, TCloseAction&) { CloseChannels(); }

// A port that does not open is told in the channel's error list at once.
void TComPortDemo::XmitPortClick(int N) {
  // The caption still names the old port here, so the close must precede SetCaption, and CheckAll
  // must follow the close to free the old port's buttons. Going from COM1 to COM3 closes COM1,
  // refreshes, then opens COM3 and disables RcvP3.
  ComPort->CloseComPort(Chan1->Caption());
  CheckAll();
  // Set even if the open below fails, so the next activation tries this port again.
  Chan1->SetCaption(PortName(N));
  if (!ComPort->OpenComPort(PortName(N))) Fill(ErrBox1, ComErrorLines(-1, 0));
  RcvP[N - 1]->SetEnabled(false);
}

void TComPortDemo::RcvPortClick(int N) {
  ComPort->CloseComPort(Chan2->Caption());
  CheckAll();
  Chan2->SetCaption(PortName(N));
  if (!ComPort->OpenComPort(PortName(N))) Fill(ErrBox2, ComErrorLines(-1, 0));
  // CheckAll ran before the open, so the other channel's button for this port is disabled by hand.
  XmitP[N - 1]->SetEnabled(false);
}

// Closing comes first because the caption is the window's only record of which port the channel
// holds; once it reads "Off" the name is gone.
void TComPortDemo::XmitOffClick(TObject*) {
  ComPort->CloseComPort(Chan1->Caption());
  Chan1->SetCaption("Off");
  CheckAll();
}

void TComPortDemo::RcvOffClick(TObject*) {
  ComPort->CloseComPort(Chan2->Caption());
  Chan2->SetCaption("Off");
  CheckAll();
}

void TComPortDemo::ComDlgClick(int N) {
  ComPort->SetComDialog(N, true);
  CheckAll();
}

// A text that is no number counts as a rate out of range: a beep, and the field shows the
// component's rate again.
void TComPortDemo::BaudEditExit(int N) {
  const std::string text = Trim(BaudEdit[N - 1]->Text());
  char* end = nullptr;
  // An empty text never reaches strtol, and the test below checks for it before reading end, which
  // is still null then. "9600x" stops at the x and is refused; a number too large for long comes
  // back as LONG_MAX and fails the upper limit.
  const long rate = text.empty() ? 0 : std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || rate < kMinBaud || rate > kMaxBaud) {
    MessageBeep(1);
    BaudEdit[N - 1]->SetText(IntToStr(ComPort->BaudRate(N)));
    return;
  }
  ComPort->SetBaudRate(N, static_cast<int>(rate));
}

void TComPortDemo::XOnOffClick(int N) { ComPort->SetXOnOff(N, XOnOffBox[N - 1]->Checked()); }
void TComPortDemo::SetRTSClick(TObject*) { ComPort->ComSetRTS(Chan1->Caption(), SetRTS->Checked()); }
void TComPortDemo::SetDTRClick(TObject*) { ComPort->ComSetDTR(Chan1->Caption(), SetDTR->Checked()); }

// The status is asked for even when the character was not accepted. stat is read only for status
// 0; for any other answer ComErrorLines gets 0 as line flags and works from the status alone.
void TComPortDemo::Send(TFiFo* TxEdit, const TLabel* Chan, TListBox* ErrBox) {
  if (!ComPort->TransmChr(Chan->Caption(), TxEdit->TextChar())) MessageBeep(kBeepHand);
  COMSTAT stat;
  const int status = ComPort->ComStatus(Chan->Caption(), stat);
  Fill(ErrBox, ComErrorLines(status, status == 0 ? stat.Flags : 0));
}

void TComPortDemo::TxEdit1Change(TObject*) { Send(TxEdit1, Chan1, ErrBox1); }
void TComPortDemo::TxEdit2Change(TObject*) { Send(TxEdit2, Chan2, ErrBox2); }

// Only channel 1 is compared; an event from any other port goes to channel 2. Receive then reads
// by the channel's caption, not by N.
void TComPortDemo::ComPortRx(int N, int RxCount) {
  if (Chan1->Caption() == PortName(N))
    ComPortCh1Rx(RxCount);
  else
    ComPortCh2Rx(RxCount);
}

// Takes the characters the event announced, no more: a peer that keeps sending cannot hold
// the window in the handler.
void TComPortDemo::Receive(const TLabel* Chan, TFiFo* RxEdit, TListBox* Stat, int RxCount) {
  char c;
  // The count is tested before ReceiveCh, so no character is taken and then dropped; a false
  // answer ends the loop early.
  for (int i = 0; i < RxCount && ComPort->ReceiveCh(Chan->Caption(), c); ++i) RxEdit->SetTextChar(c);
  COMSTAT stat;
  // Unlike in Send, a positive error status still counts: only a negative answer leaves the old
  // list standing.
  if (ComPort->ComStatus(Chan->Caption(), stat) >= 0) Fill(Stat, ComStatusLines(stat));
}

void TComPortDemo::ComPortCh1Rx(int RxCount) { Receive(Chan1, RxEdit1, Chan1Stat, RxCount); }
void TComPortDemo::ComPortCh2Rx(int RxCount) { Receive(Chan2, RxEdit2, Chan2Stat, RxCount); }

void TComPortDemo::HelpBtnClick(TObject*) {
  // A new window for each click, deleted both after a normal return and before an exception is
  // passed on.
  TComPortHelp* help = new TComPortHelp(Application);
  try {
    help->ShowModal();
  } catch (...) {
    delete help;
    throw;
  }
  delete help;
}

TComPortHelp::TComPortHelp(TComponent* AOwner) : TForm(AOwner) {
  ReadComponentRes("TCOMPORTHELP", this);
  Memo = FormPart<TMemo>(this, "Memo");
}

}  // namespace korvan
