/*
 * Binds the oscilloscope window's controls to the scope: the constructor registers the handlers by
 * name, reads the form resource and then looks up the controls. Handlers pass control states to
 * the scope, while scope events flow back to set the zoom button and the trigger's LED. The offset
 * and time pads keep a repeat flag between their down and up events, which selects the step size.
 * A trigger press fills the scope's buffer in one synchronous loop.
 */
#include "demos/scope_show/scopemain.h"

#include <cmath>
#include <string>

#include "classlib/components/formfile.h"
#include "foundation/korvan_routines.h"

namespace korvan::demo {

TMainForm* MainForm = nullptr;

KORVAN_PUBLISHED(TMainForm) {}

namespace {

// Puts the channel number in place of the first #, so Gain#Select with 2 becomes Gain2Select. The
// pattern must contain a #: without one, find returns npos and replace throws std::out_of_range.
std::string ChanName(const char* Pattern, int Ch) {
  std::string s = Pattern;
  s.replace(s.find('#'), 1, std::to_string(Ch));
  return s;
}

}  // namespace

TMainForm::TMainForm(TComponent* AOwner) : TDemoForm(AOwner, kCaptionText) {
  RegisterHandler("FormCreate", &TMainForm::FormCreate);
  RegisterHandler("FormPaint", &TMainForm::FormPaint);
  RegisterHandler("FormClose", &TMainForm::FormClose);
  for (int ch = 1; ch <= kOscChannels; ++ch) RegisterChannelHandlers(ch);
  // The handlers capture this and read the control pointers only when they run, so they can be
  // registered here while those pointers are still null.
  RegisterHandler("TimeSelectChanged", [this](TObject*) { Oscillo->SetTimeBase(TimeSelect->PosFloat()); });
  RegisterHandler("PosXspinDown", [this](TObject*) { TimePadDown(); });
  RegisterHandler("PosXspinUp", [this](TObject*) { FTimeRepeating = false; });
  RegisterHandler("ZeroXPosClick", [this](TObject*) { Oscillo->SetTimeStart(0); });
  RegisterHandler("MeasSpinChanged", [this](TObject*) { Oscillo->SetMeasChan(MeasSpin->Position() + 1); });
  RegisterHandler("MeasBtnClick", [this](TObject*) { Oscillo->SetMeasEnable(MeasBtn->Down()); });
  RegisterHandler("AddSpinChanged", [this](TObject*) {
    // Indexed by spinner position: 4 selects channels 2 and 3, and 0 passes the pair 0, 0, which
    // names no channel since they count from 1. A position outside the table changes nothing.
    static constexpr int kPairs[][2] = {{0, 0}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
    const int p = AddSpin->Position();
    if (p >= 0 && p < static_cast<int>(std::size(kPairs))) Oscillo->ChanAdd(kPairs[p][0], kPairs[p][1]);
  });
  RegisterHandler("AddBtnDown", [this](TObject*) { Oscillo->SetChanAddMode(-1); });
  RegisterHandler("AddBtnUp", [this](TObject*) { Oscillo->SetChanAddMode(1); });
  RegisterHandler("DotJoinBtnClick", [this](TObject*) { Oscillo->SetJoined(DotJoinBtn->Down()); });
  // The button and the scope's flag are opposites: down means a zoomed section, up means the full
  // view.
  RegisterHandler("ZoomBtnClick", [this](TObject*) { Oscillo->SetZoomFull(!ZoomBtn->Down()); });
  RegisterHandler("ZoomLightBtnMouseDown",
                  [this](TObject*, TMouseButton, TShiftState, int, int) { Oscillo->SetZoomLight(true); });
  RegisterHandler("ZoomLightBtnMouseUp",
                  [this](TObject*, TMouseButton, TShiftState, int, int) { Oscillo->SetZoomLight(false); });
  RegisterHandler("HintBtnClick", [this](TObject*) { SetShowHint(HintBtn->Down()); });
  RegisterHandler("HelpBtnClick", [](TObject*) { ShowAboutBox(); });
  RegisterHandler("HardCopyBtnClick", [this](TObject*) {
    // The print area is four times the control's size at the click, so a 400 by 300 scope gives
    // 1600 by 1200.
    PrintHardCopy(PrintDialog1, Document(), TRect(0, 0, 4 * Oscillo->Width(), 4 * Oscillo->Height()));
  });
  RegisterHandler("SaveBtnClick", [this](TObject*) { SaveDocument(SaveDialog1, Document()); });
  RegisterHandler("LoadBtnClick", [this](TObject*) { LoadDocument(OpenDialog1, Document()); });
  RegisterHandler("TriggerDown", &TMainForm::TriggerDown);
  RegisterHandler("CloseBtnUp", [this](TObject*) { Close(); });
  RegisterHandler("OscilloZoomSet", [this](TObject*) { ZoomBtn->SetDown(true); });
  RegisterHandler("OscilloRefresh", [this](TObject*) { ZoomBtn->SetDown(!Oscillo->ZoomFull()); });
  RegisterHandler("OscilloBuffFull", [this](TObject*) { Trigger->SetLedOn(false); });
  RegisterHandler("OscilloRecStart", [this](TObject*) { Trigger->SetLedOn(true); });
  ReadComponentRes("TMAINFORM", this);

  Oscillo = FormPart<TOscillo>(this, "Oscillo");
  ControlPanel = FormPart<TPanel>(this, "ControlPanel");
  for (int ch = 1; ch <= kOscChannels; ++ch) {
    TChannelControls& c = Chan[ch - 1];
    c.DC = FormPart<TSpeedButton>(this, ChanName("Chan#DC", ch).c_str());
    c.AC = FormPart<TSpeedButton>(this, ChanName("Chan#AC", ch).c_str());
    c.GND = FormPart<TSpeedButton>(this, ChanName("Chan#GND", ch).c_str());
    c.Inv = FormPart<TSpeedButton>(this, ChanName("Chan#Inv", ch).c_str());
    c.Off = FormPart<TSpeedButton>(this, ChanName("Chan#Off", ch).c_str());
    c.Lock = FormPart<TSpeedButton>(this, ChanName("LockChan#", ch).c_str());
    c.GainSelect = FormPart<TTextSpin>(this, ChanName("Gain#Select", ch).c_str());
    c.Pos = FormPart<TUpDownT>(this, ChanName("Chan#Pos", ch).c_str());
    c.ZeroOffs = FormPart<TSpeedButton>(this, ChanName("Chan#ZeroOffs", ch).c_str());
  }
  TimeSelect = FormPart<TTextSpin>(this, "TimeSelect");
  PosXspin = FormPart<TLeftRightT>(this, "PosXspin");
  ZeroXPos = FormPart<TSpeedButton>(this, "ZeroXPos");
  MeasSpin = FormPart<TTextSpin>(this, "MeasSpin");
  MeasBtn = FormPart<TSpeedButton>(this, "MeasBtn");
  AddSpin = FormPart<TTextSpin>(this, "AddSpin");
  AddBtn = FormPart<TBevel3D>(this, "AddBtn");
  DotJoinBtn = FormPart<TBevel3D>(this, "DotJoinBtn");
  ZoomBtn = FormPart<TBevel3D>(this, "ZoomBtn");
  ZoomLightBtn = FormPart<TSpeedButton>(this, "ZoomLightBtn");
  HintBtn = FormPart<TBevel3D>(this, "HintBtn");
  HelpBtn = FormPart<TBevel3D>(this, "HelpBtn");
  HardCopyBtn = FormPart<TSpeedButton>(this, "HardCopyBtn");
  SaveBtn = FormPart<TSpeedButton>(this, "SaveBtn");
  LoadBtn = FormPart<TSpeedButton>(this, "LoadBtn");
  Trigger = FormPart<TLedButton>(this, "Trigger");
  CloseBtn = FormPart<TPictButton>(this, "CloseBtn");
  PrintDialog1 = FormPart<TPrintDialog>(this, "PrintDialog1");
  SaveDialog1 = FormPart<TSaveDialog>(this, "SaveDialog1");
  OpenDialog1 = FormPart<TOpenDialog>(this, "OpenDialog1");
}

void TMainForm::RegisterChannelHandlers(int Ch) {
  // Builds the click handler for one coupling button. The button is passed as a pointer to member
  // and looked up at the click, because Chan is still empty at registration. Ch is captured by
  // value to outlive this call.
  const auto mode = [this, Ch](TSpeedButton* TChannelControls::*Button, TChanMode Mode) {
    return [this, Ch, Button, Mode](TObject*) {
      // A click that leaves the button up changes nothing, so a released button does not overwrite
      // the mode.
      if ((Chan[Ch - 1].*Button)->Down()) Oscillo->SetChanMode(Ch, Mode);
    };
  };
  RegisterHandler(ChanName("Chan#DCClick", Ch), mode(&TChannelControls::DC, DC));
  RegisterHandler(ChanName("Chan#ACClick", Ch), mode(&TChannelControls::AC, AC));
  RegisterHandler(ChanName("Chan#GNDClick", Ch), mode(&TChannelControls::GND, GND));
  // Unlike the coupling buttons, these three pass both states, so releasing the button switches
  // the setting off again.
  RegisterHandler(ChanName("Chan#InvClick", Ch), [this, Ch](TObject*) { Oscillo->SetChanInv(Ch, Chan[Ch - 1].Inv->Down()); });
  RegisterHandler(ChanName("Chan#OffClick", Ch), [this, Ch](TObject*) { Oscillo->SetChanOff(Ch, Chan[Ch - 1].Off->Down()); });
  RegisterHandler(ChanName("LockChan#Click", Ch), [this, Ch](TObject*) { Oscillo->SetChanLock(Ch, Chan[Ch - 1].Lock->Down()); });
  RegisterHandler(ChanName("Gain#SelectChanged", Ch),
                  [this, Ch](TObject*) { Oscillo->SetChanGain(Ch, Chan[Ch - 1].GainSelect->PosFloat()); });
  RegisterHandler(ChanName("Chan#PosDown", Ch), [this, Ch](TObject*) { OffsetPadDown(Ch); });
  RegisterHandler(ChanName("Chan#PosUp", Ch), [this, Ch](TObject*) { FOffsetRepeating[Ch - 1] = false; });
  RegisterHandler(ChanName("Chan#ZeroOffsClick", Ch), [this, Ch](TObject*) { Oscillo->SetChanOffs(Ch, 0); });
}

// Moves the offset by a fraction of the shown value span: with a span of 600 the first call of a
// press moves it by 2, the repeats by 30. Status 1 raises it, 2 lowers it. The flag refers into
// the array and stays set until the pad's up event.
void TMainForm::OffsetPadDown(int Ch) {
  bool& repeating = FOffsetRepeating[Ch - 1];
  const double step = Oscillo->ShownValueSpan() / (repeating ? 20 : 300);
  repeating = true;
  switch (Chan[Ch - 1].Pos->ButtonStatus()) {
    case 1: Oscillo->SetChanOffs(Ch, Oscillo->ChanOffs(Ch) + step); break;
    case 2: Oscillo->SetChanOffs(Ch, Oscillo->ChanOffs(Ch) - step); break;
    default: break;
  }
}

// Shifts the window's start: a window of 200 moves by 2 at first, then by 10 on repeats. Status 1
// goes to earlier times, 2 to later ones. The step is computed before the flag is set, so the
// first call gets the small one.
void TMainForm::TimePadDown() {
  const double step = (Oscillo->TimeEnd() - Oscillo->TimeStart()) / (FTimeRepeating ? 20 : 100);
  FTimeRepeating = true;
  switch (PosXspin->ButtonStatus()) {
    case 1: Oscillo->SetTimeStart(Oscillo->TimeStart() - step); break;
    case 2: Oscillo->SetTimeStart(Oscillo->TimeStart() + step); break;
    default: break;
  }
}

void TMainForm::FormCreate(TObject*) { FrameCreate("[]"); }

void TMainForm::FormPaint(TObject*) { FramePaint(); }

void TMainForm::FormClose(TObject*, TCloseAction&) {
  CloseBtn->SetDown(false);
  FrameClose();
}

// Channel 1 is a cosine of amplitude 1000, channel 2 a ramp from -2000 at angle 0 to -564 at 359,
// channel 3 the rectified cosine raised by 2000, and channel 4 a level of -3500 or -2700 chosen by
// P. Signal(0, 1) gives 1000, -2000, 3000 and -2700.
TMainForm::TSample TMainForm::Signal(int A, int P) {
  const Single c = static_cast<Single>(1000 * CosA(A));
  return {c, static_cast<Single>(4 * A - 2000), std::fabs(c) + 2000, static_cast<Single>(800 * P - 3500)};
}

void TMainForm::TriggerDown(TObject*) {
  Oscillo->SetRecStart(true);
  ShowRunCaption();
  int a = 0, p = 0;
  // The scope ends the recording when its buffer is full; the count bounds the loop should a
  // scope ever refuse a sample without ending it.
  for (int n = 0; Oscillo->RecStart() && n < Oscillo->BufferLen(); ++n) {
    const TSample s = Signal(a, p);
    Oscillo->SetBuffer(s.Ch1, s.Ch2, s.Ch3, s.Ch4);
    // One turn takes 360 samples, after which the phase bit flips, so channel 4 repeats only after
    // 720 samples.
    if (++a == 360) {
      a = 0;
      p ^= 1;
    }
  }
  ZoomBtn->SetDown(!Oscillo->ZoomFull());
}

}  // namespace korvan::demo
