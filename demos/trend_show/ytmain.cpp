/*
 * Drives a y/t recorder through loops that run inside button handlers. Recording, replay and
 * winding each keep their handler on the stack and pump messages, so further clicks arrive as
 * nested calls. Those nested handlers don't end a loop themselves: they set FStop or FPause, which
 * the loop reads once they return, while FRunning keeps a second record or replay from starting
 * inside the first. The file dialog works on the recorder through the global ytForm, so the main
 * form has to exist before its buttons are used.
 */
#include "demos/trend_show/ytmain.h"

#include <algorithm>
#include <cmath>

#include "classlib/backend/clock.h"
#include "classlib/components/formfile.h"
#include "foundation/korvan_routines.h"

namespace korvan::demo {

TytForm* ytForm = nullptr;
TFilePrint* FilePrint = nullptr;

KORVAN_PUBLISHED(TytForm) {}
KORVAN_PUBLISHED(TFilePrint) {}

// The form file refers to handlers by name, so they are registered before ReadComponentRes. The
// part pointers stay null until the FormPart calls after it.
TytForm::TytForm(TComponent* AOwner) : TDemoForm(AOwner, kCaptionText) {
  RegisterHandler("FormCreate", &TytForm::FormCreate);
  RegisterHandler("FormPaint", &TytForm::FormPaint);
  RegisterHandler("FormClose", &TytForm::FormClose);
  RegisterHandler("RecControlBtnDown", &TytForm::RecControlBtnDown);
  RegisterHandler("RecControlBtnUp", &TytForm::RecControlBtnUp);
  RegisterHandler("ytGraphParmChange", &TytForm::ytGraphParmChange);
  RegisterHandler("ytGraphZoomSet", [this](TObject*) { PressZoomButton(); });
  RegisterHandler("CloseBtnClick", [this](TObject*) {
    // A run may still be active below this handler. Setting FStop lets its loop end once the
    // handler returns.
    FStop = true;
    FPause = false;
    CloseBtn->SetDown(false);
    CloseBtn->SetLedOn(false);
    Close();
  });
  // This button opens the file dialog; the about box is reached from the dialog's own HelpBtn.
  // FStop ends a winding that is still going on; recording and replay disable the button for their
  // duration.
  RegisterHandler("HelpBtnClick", [this](TObject*) {
    FStop = true;
    FPause = false;
    if (FilePrint) FilePrint->ShowModal();
  });
  RegisterHandler("TimerSpinChanged", [this](TObject*) {
    // The spin counts milliseconds and the recorder's time base is in seconds: a position of 10
    // gives 0.01.
    FStep = TimerSpin->PosInteger();
    ytGraph->SetTimeBase(FStep * 0.001);
  });
  RegisterHandler("MeasBtnClick", [this](TObject*) { ytGraph->SetMeasEnable(MeasBtn->Down()); });
  RegisterHandler("ZoomInBtnClick", [this](TObject*) { ytGraph->SetZoomMode(zmZoomed); });
  RegisterHandler("ZoomNormBtnClick", [this](TObject*) { ytGraph->SetZoomMode(zmNormal); });
  RegisterHandler("ZoomFullBtnClick", [this](TObject*) { ytGraph->SetZoomMode(zmFull); });
  RegisterHandler("ZoomLightBtnMouseDown",
                  [this](TObject*, TMouseButton, TShiftState, int, int) { ytGraph->SetZoomLight(true); });
  RegisterHandler("ZoomLightBtnMouseUp",
                  [this](TObject*, TMouseButton, TShiftState, int, int) { ytGraph->SetZoomLight(false); });
  RegisterHandler("DotJoinBtnDown", [this](TObject*) { ytGraph->SetJoined(true); });
  RegisterHandler("DotJoinBtnUp", [this](TObject*) { ytGraph->SetJoined(false); });
  // The sense is inverted here: the pressed button switches date/time off and the released one
  // switches it on.
  RegisterHandler("TimeModeBtnDown", [this](TObject*) { ytGraph->SetDateTime(false); });
  RegisterHandler("TimeModeBtnUp", [this](TObject*) { ytGraph->SetDateTime(true); });
  ReadComponentRes("TYTFORM", this);

  ytGraph = FormPart<TytGraph>(this, "ytGraph");
  BottomPanel = FormPart<TPanel>(this, "BottomPanel");
  RecControl = FormPart<TRecControl>(this, "RecControl");
  TimerSpin = FormPart<TTextSpin>(this, "TimerSpin");
  MeasBtn = FormPart<TSpeedButton>(this, "MeasBtn");
  ZoomInBtn = FormPart<TSpeedButton>(this, "ZoomInBtn");
  ZoomNormBtn = FormPart<TSpeedButton>(this, "ZoomNormBtn");
  ZoomFullBtn = FormPart<TSpeedButton>(this, "ZoomFullBtn");
  ZoomLightBtn = FormPart<TSpeedButton>(this, "ZoomLightBtn");
  DotJoinBtn = FormPart<TBevel3D>(this, "DotJoinBtn");
  TimeModeBtn = FormPart<TBevel3D>(this, "TimeModeBtn");
  HelpBtn = FormPart<TSpeedButton>(this, "HelpBtn");
  CloseBtn = FormPart<TLedButton>(this, "CloseBtn");
}

// Starts idle, with a step of 10 ms. FStop is true whenever no loop is active, and each loop
// clears it for itself.
void TytForm::FormCreate(TObject*) {
  FStep = 10;
  FStop = true;
  FPause = false;
  FrameCreate();
}

void TytForm::FormPaint(TObject*) { FramePaint(); }

// Ends a run however the window is closed, not just through CloseBtn.
void TytForm::FormClose(TObject*, TCloseAction&) {
  FStop = true;
  FPause = false;
  FrameClose();
}

TytForm::TSample TytForm::Signal(int A, int I) {
  const Single c = static_cast<Single>(30 * CosA(A));
  return {c, static_cast<Single>(A / 5.0 - 60), std::fabs(c) + 50, static_cast<Single>(I / 100.0 - 100)};
}

// Covers what must rest during a run. The recorder bar and CloseBtn are left out because they are
// the means of ending one.
void TytForm::EnableControls(bool Enable) {
  for (TControl* c : std::initializer_list<TControl*>{MeasBtn, ZoomFullBtn, ZoomNormBtn, ZoomInBtn, ZoomLightBtn,
                                                      DotJoinBtn, HelpBtn})
    c->SetEnabled(Enable);
}

// Kept apart from EnableControls because these two stay locked after a recording ends, for as long
// as its data is held.
void TytForm::EnableTimeControls(bool Enable) {
  TimerSpin->SetEnabled(Enable);
  TimeModeBtn->SetEnabled(Enable);
}

void TytForm::PressZoomButton() {
  switch (ytGraph->ZoomMode()) {
    case zmZoomed: ZoomInBtn->SetDown(true); break;
    case zmNormal: ZoomNormBtn->SetDown(true); break;
    case zmFull: ZoomFullBtn->SetDown(true); break;
  }
}

// The result is false just when the stop flag cut the wait short. Termination also ends the loop
// but still returns true, so callers test Terminated() themselves.
bool TytForm::Wait(bool EndOnStop) {
  // At least one pass of the loop per step: a time base below half a millisecond (from a
  // loaded file) gives a step of 0, and a run that never looked at its messages would never
  // see its stop.
  const int step = std::max(FStep, 1);
  const std::int64_t end = ClockMs() + step;
  // A timer due at the end of the step wakes the loop then, should nothing else happen.
  const UINT wake = SetTimer(static_cast<UINT>(step), [] {});
  bool whole = true;
  while (ClockMs() < end && !Application->Terminated()) {
    // HandleMessage may sleep until a message comes, which is why the timer above is needed:
    // without it a quiet window could oversleep the step.
    Application->HandleMessage();
    if (EndOnStop && FStop) {
      whole = false;
      break;
    }
  }
  // The timer would go on firing after the wait, so it is removed on both ways out; 0 means none
  // was created.
  if (wake) KillTimer(wake);
  return whole;
}

void TytForm::RecordRun() {
  EnableControls(false);
  ytGraph->SetStartRec(true);
  ShowRunCaption();
  // Must be cleared before the first Wait(true), which would otherwise end the recording after one
  // sample.
  FStop = false;
  FRunning = true;
  int a = 0;
  for (int i = 0;; ++i) {
    // A pause skips the sample but not the counting below, so the signal moves on unseen: after 50
    // paused steps the angle has advanced by 50 degrees and the curve resumes there with a jump.
    if (!FStop && !FPause) {
      const TSample s = Signal(a, i);
      ytGraph->SetBuffer(s.Ch1, s.Ch2, s.Ch3, s.Ch4);
    }
    if (++a == 360) a = 0;
    if (!Wait(true) || Application->Terminated()) break;
  }
  FRunning = false;
  ytGraph->SetStartRec(false);
  EnableControls(true);
}

void TytForm::ReplayRun() {
  EnableControls(false);
  ytGraph->SetStartPlay(true);
  ShowRunCaption();
  FStop = false;
  FRunning = true;
  do {
    // StepForw returning false marks the end of the data and stops the replay. While paused no
    // step is taken, so replay resumes at the place where it halted.
    if (!FStop && !FPause) FStop = !ytGraph->StepForw();
    // The wait is not cut short by a stop, so the last step also gets its full time. The flag is
    // tested right after it.
    Wait(false);
  } while (!FStop && !Application->Terminated());
  // Replay can end by itself at the end of the data, with no click to release a button, so the bar
  // is set to no button down.
  RecControl->SetBtnDown({});
  FRunning = false;
  ytGraph->SetStartPlay(false);
  EnableControls(true);
}

// Moves as fast as messages can be handled, without the step time of a replay.
void TytForm::Wind(bool Forward) {
  FStop = false;
  Forward ? ytGraph->StartForw(true) : ytGraph->StartBack(true);
  do {
    FStop = !(Forward ? ytGraph->StepForw() : ytGraph->StepBack());
    // Messages are handled after FStop is assigned and before it is tested. The other way round,
    // the next step's result would overwrite the stop set by a button release.
    Application->ProcessMessages();
  } while (!FStop && !Application->Terminated());
  Forward ? ytGraph->StartForw(false) : ytGraph->StartBack(false);
}

void TytForm::RecControlBtnDown(TObject*, TrcBtnType Button) {
  switch (Button) {
    case rcPlay:
      // A run is never nested in another: a second Play or Record while one is active would
      // empty the recording or replay it while it is still being written.
      if (!FRunning) ReplayRun();
      break;
    case rcPause: FPause = true; break;
    case rcStop: FStop = true; break;
    case rcPgPrev: ytGraph->PageBack(); break;
    case rcPgNext: ytGraph->PageForw(); break;
    case rcStepBack: Wind(false); break;
    case rcStepForw: Wind(true); break;
    case rcRecord:
      if (FRunning) break;
      // The time base must not change under recorded samples, so the time controls stay disabled
      // after RecordRun returns, until Eject empties the buffer.
      EnableTimeControls(false);
      RecordRun();
      break;
    case rcEject:
      FStop = true;
      // The run's loop is still waiting below this handler and can't tidy up yet. Recording and
      // replay are therefore switched off here, before the buffer is emptied; the loop then finds
      // FStop set and takes no further step.
      if (FRunning) {
        ytGraph->SetStartRec(false);
        ytGraph->SetStartPlay(false);
      }
      ytGraph->SetBufferFill(0);
      EnableTimeControls(true);
      break;
  }
}

// Releasing Pause resumes the run, and releasing a button that starts a run or a winding ends it.
// Stop and Eject have done their work on the way down.
void TytForm::RecControlBtnUp(TObject*, TrcBtnType Button) {
  switch (Button) {
    case rcPause: FPause = false; break;
    case rcStop:
    case rcEject: break;
    default: FStop = true; break;
  }
}

void TytForm::ytGraphParmChange(TObject*) {
  PressZoomButton();
  // Back from seconds to whole milliseconds. Rounding matters because the division can land just
  // below a whole number, which truncation would turn into one millisecond less.
  FStep = static_cast<int>(std::lround(ytGraph->TimeBase() / 0.001));
  TimerSpin->SetPosInteger(FStep);
  // Data already in the buffer, as after loading a file, locks the time controls just as a
  // recording does.
  if (ytGraph->BufferFill() > 0 || ytGraph->StartRec()) EnableTimeControls(false);
}

// ---- the file dialog

TFilePrint::TFilePrint(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("OKButtonClick", &TFilePrint::OKButtonClick);
  RegisterHandler("HelpBtnClick", &TFilePrint::HelpBtnClick);
  RegisterHandler("Print11Click", &TFilePrint::Print11Click);
  RegisterHandler("PrintFullClick", &TFilePrint::PrintFullClick);
  RegisterHandler("SaveBtnClick", &TFilePrint::SaveBtnClick);
  RegisterHandler("LoadBtnClick", &TFilePrint::LoadBtnClick);
  ReadComponentRes("TFILEPRINT", this);
  OKButton = FormPart<TBitBtn>(this, "OKButton");
  HelpBtn = FormPart<TBitBtn>(this, "HelpBtn");
  Print11 = FormPart<TBitBtn>(this, "Print11");
  PrintFull = FormPart<TBitBtn>(this, "PrintFull");
  SaveBtn = FormPart<TBitBtn>(this, "SaveBtn");
  LoadBtn = FormPart<TBitBtn>(this, "LoadBtn");
  PrintDialog1 = FormPart<TPrintDialog>(this, "PrintDialog1");
  SaveDialog1 = FormPart<TSaveDialog>(this, "SaveDialog1");
  OpenDialog1 = FormPart<TOpenDialog>(this, "OpenDialog1");
}

void TFilePrint::OKButtonClick(TObject*) { Close(); }

void TFilePrint::HelpBtnClick(TObject*) { ShowAboutBox(); }

void TFilePrint::Print11Click(TObject*) {
  Hide();
  TytGraph* g = ytForm->ytGraph;
  // The frame is measured from the graph, not the whole window, so the button panel doesn't count
  // towards its size.
  ytForm->PrintHardCopy(PrintDialog1, ytForm->Document(), TDemoForm::FrameRect(g->Width(), g->Height()));
  Close();
}

void TFilePrint::PrintFullClick(TObject*) {
  Hide();
  ytForm->PrintHardCopyFull(PrintDialog1, ytForm->Document());
  Close();
}

void TFilePrint::SaveBtnClick(TObject*) {
  // Hiding is handed to SaveDocument as a callback here, whereas the other buttons hide the dialog
  // before they start.
  ytForm->SaveDocument(SaveDialog1, ytForm->Document(), [this] { Hide(); });
  Close();
}

void TFilePrint::LoadBtnClick(TObject*) {
  Hide();
  // The callback lets pending messages, such as repaints, be handled during the load.
  ytForm->LoadDocument(OpenDialog1, ytForm->Document(), [] { Application->ProcessMessages(); });
  Close();
}

}  // namespace korvan::demo
