/*
 * Holds what the meter demo windows share: helpers that translate radio group items into meter
 * settings, a routine that prints a window, and a base window for round meters. That window is
 * built in two steps: its constructor registers the handlers, and Load then reads a resource and
 * binds the controls. From there the selectors, the slide and the buttons act on FMeter, while the
 * timer swings FMeter2 by itself; only the italic setting reaches both.
 */
#include "showcase/meterdemo.h"

#include <algorithm>

#include "classlib/components/formfile.h"
#include "classlib/controls/printers.h"
#include "showcase/demowin.h"

namespace korvan {

void ApplyLedSelector(const TRadioGroup* Group, const std::function<void(bool)>& SetOn,
                      const std::function<void(bool)>& SetBlink) {
  const int i = Group->ItemIndex();
  // Without a valid selection neither callback runs. Otherwise both do, so the old state is always
  // replaced: item 0 gives off and off, item 1 on without blinking, item 2 blinking with
  // SetOn(false).
  if (i < 0 || i > 2) return;
  SetOn(i == 1);
  SetBlink(i == 2);
}

std::optional<TPeakPtrMode> PeakOfItem(const TRadioGroup* Group) {
  static constexpr TPeakPtrMode kModes[] = {ppNone, ppDrag, ppPeak};
  // The table order must follow the order of the items in the group. The optional result lets
  // callers skip the setter when there is no value.
  return ItemValue(Group, kModes);
}

std::optional<TmShapeType> FrameOfItem(const TRadioGroup* Group) {
  static constexpr TmShapeType kShapes[] = {smtRoundrect, smtRectangle};
  return ItemValue(Group, kShapes);
}

std::optional<TShapeTypeT> RoundFrameOfItem(const TRadioGroup* Group) {
  static constexpr TShapeTypeT kShapes[] = {sstCircle, sstRectangle, sstSquare, sstRoundRect};
  return ItemValue(Group, kShapes);
}

void PrintWindow(TForm* Window) {
  TBitmap* picture = Window->ComposedImage();
  TPrinter* printer = Printer();
  printer->SetTitle(Window->Caption());
  printer->BeginDoc();
  const int pw = printer->PageWidth(), ph = printer->PageHeight();
  // The smaller ratio fits the picture on the page without distorting it. For a picture of 800 x
  // 600 and a page of 2000 x 3000 the ratios are 2.5 and 5, so it prints at 2000 x 1500 from the
  // top left corner.
  const double scale = std::min(static_cast<double>(pw) / picture->Width(), static_cast<double>(ph) / picture->Height());
  const int w = static_cast<int>(picture->Width() * scale), h = static_cast<int>(picture->Height() * scale);
  printer->Canvas()->StretchDraw(Rect(0, 0, w, h), picture);
  printer->EndDoc();
}

KORVAN_PUBLISHED(TRoundMeterWindow) {}

TRoundMeterWindow::TRoundMeterWindow(TComponent* AOwner, bool DampByInteger)
    : TForm(AOwner), FDampByInteger(DampByInteger) {
  // Only registration happens here, because the resource name arrives later with Load; the names
  // must be known by the time it reads the form.
  RegisterHandler("FormCreate", &TRoundMeterWindow::FormCreate);
  RegisterHandler("SelLedsClick", &TRoundMeterWindow::SelLedsClick);
  RegisterHandler("SelDispClick", &TRoundMeterWindow::SelDispClick);
  RegisterHandler("SelLed1Click", &TRoundMeterWindow::SelLed1Click);
  RegisterHandler("SelLed2Click", &TRoundMeterWindow::SelLed2Click);
  RegisterHandler("SelDragClick", &TRoundMeterWindow::SelDragClick);
  RegisterHandler("PotiChanging", &TRoundMeterWindow::PotiChanging);
  RegisterHandler("SelDampChanging", &TRoundMeterWindow::SelDampChanging);
  RegisterHandler("ItalicClick", &TRoundMeterWindow::ItalicClick);
  RegisterHandler("LedCheck1Click", &TRoundMeterWindow::LedCheck1Click);
  RegisterHandler("PrintBtnClick", &TRoundMeterWindow::PrintBtnClick);
  RegisterHandler("Timer1TimerEvent", &TRoundMeterWindow::Timer1TimerEvent);
}

// Has to run before any handler that uses the controls, as they follow these pointers without a
// check.
void TRoundMeterWindow::Load(const char* Resource) {
  ReadComponentRes(Resource, this);
  // Bound through the base class TCustomMeter, so the same handlers serve any meter type derived
  // from it that the resource names.
  FMeter = FormPart<TCustomMeter>(this, "Meter");
  FMeter2 = FormPart<TCustomMeter>(this, "Meter2");
  Poti = FormPart<TPotiSlide>(this, "Poti");
  SelDamp = FormPart<TSelectorSlide>(this, "SelDamp");
  LedCheck1 = FormPart<TLedCheck>(this, "LedCheck1");
  Italic = FormPart<TCheckBox>(this, "Italic");
  Timer1 = FormPart<TSmartTimer>(this, "Timer1");
  SelLeds = FormPart<TRadioGroup>(this, "SelLeds");
  SelDisp = FormPart<TRadioGroup>(this, "SelDisp");
  SelForm = FormPart<TRadioGroup>(this, "SelForm");
  SelLed1 = FormPart<TRadioGroup>(this, "SelLed1");
  SelLed2 = FormPart<TRadioGroup>(this, "SelLed2");
  SelDrag = FormPart<TRadioGroup>(this, "SelDrag");
}

// Starting at -11 makes the first timer tick send 11.
void TRoundMeterWindow::FormCreate(TObject*) { FSwing = -11; }
void TRoundMeterWindow::SelLedsClick(TObject*) {
  if (SelLeds->ItemIndex() >= 0) FMeter->SetLedEnable(SelLeds->ItemIndex() == 1);
}
void TRoundMeterWindow::SelDispClick(TObject*) {
  if (SelDisp->ItemIndex() >= 0) FMeter->SetDispEnable(SelDisp->ItemIndex() == 1);
}
void TRoundMeterWindow::SelLed1Click(TObject*) {
  ApplyLedSelector(SelLed1, [this](bool v) { FMeter->SetLedOn1(v); }, [this](bool v) { FMeter->SetLedBlink1(v); });
}
void TRoundMeterWindow::SelLed2Click(TObject*) {
  ApplyLedSelector(SelLed2, [this](bool v) { FMeter->SetLedOn2(v); }, [this](bool v) { FMeter->SetLedBlink2(v); });
}
void TRoundMeterWindow::SelDragClick(TObject*) {
  // An empty result, meaning no usable item, leaves the peak mode unchanged.
  if (auto m = PeakOfItem(SelDrag)) FMeter->SetPeakMode(*m);
}
void TRoundMeterWindow::PotiChanging(TObject*) { FMeter->SetValue(Poti->Value()); }
void TRoundMeterWindow::SelDampChanging(TObject*) {
  // The flag fixed at construction decides which reading of the selector counts as the damping:
  // Posinteger or Position.
  FMeter->SetDamping(FDampByInteger ? SelDamp->Posinteger() : SelDamp->Position());
}
void TRoundMeterWindow::ItalicClick(TObject*) {
  FMeter->SetDispItalic(Italic->Checked());
  FMeter2->SetDispItalic(Italic->Checked());
}
void TRoundMeterWindow::LedCheck1Click(TObject*) { FMeter->ResetPeakPtr(); }
void TRoundMeterWindow::PrintBtnClick(TObject*) { PrintWindow(this); }
void TRoundMeterWindow::Timer1TimerEvent(TObject*, bool) {
  // Alternates between the two ends, so FMeter2 jumps from 11 to -11 and back, one step per tick.
  FSwing = FSwing == -11 ? 11 : -11;
  FMeter2->SetValue(FSwing);
}

}  // namespace korvan
