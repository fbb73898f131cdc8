#include "showcase/meterdemo.h"

#include <algorithm>

#include "classlib/controls/printers.h"
#include "showcase/demowin.h"

namespace korvan {

void ApplyLedSelector(const TRadioGroup* Group, const std::function<void(bool)>& SetOn,
                      const std::function<void(bool)>& SetBlink) {
  const int i = Group->ItemIndex();
  if (i < 0 || i > 2) return;
  SetOn(i == 1);
  SetBlink(i == 2);
}

std::optional<TPeakPtrMode> PeakOfItem(const TRadioGroup* Group) {
  static constexpr TPeakPtrMode kModes[] = {ppNone, ppDrag, ppPeak};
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
  const double scale = std::min(static_cast<double>(pw) / picture->Width(), static_cast<double>(ph) / picture->Height());
  const int w = static_cast<int>(picture->Width() * scale), h = static_cast<int>(picture->Height() * scale);
  printer->Canvas()->StretchDraw(Rect(0, 0, w, h), picture);
  printer->EndDoc();
}

}  // namespace korvan
