// What the demo windows of the three direction pads share: the bevel selectors, the "rast" and
// "lock" boxes, the status of the last press or release and the repeat spinner, all on the
// window's pad; and a scroll bar that sizes the pad.
#pragma once

#include <string>

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten_spin.h"
#include "system/korvmisc.h"

namespace korvan {

class TPadDemo : public TForm {
  KORVAN_CLASS(TPadDemo, TForm)

 public:
  TDirectionPad* Pad = nullptr;
  TScrollBar* SizeBar = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TCheckBox* RastMode = nullptr;
  TCheckBox* LockMode = nullptr;
  TEdit* StatusChar = nullptr;
  TEdit* StatusWord = nullptr;
  TTextSpin* RepeatSpeed = nullptr;

  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void RastModeClick(TObject* Sender);
  void LockModeClick(TObject* Sender);
  void PadChange(TObject* Sender);
  void RepeatSpeedChanging(TObject* Sender);
  void SizeBarChange(TObject* Sender);

 protected:
  // Reads the form resource; PadName and SizeBarName name the pad and its scroll bar.
  TPadDemo(TComponent* AOwner, const char* Resource, const char* PadName, const char* SizeBarName);
  // The scroll bar's position sizes the pad (it derives its other side).
  virtual void SizePad(int Position) = 0;
};

}  // namespace korvan
