// Unit FSerSpin: the demo window of the chainable series spinner: a number from three spinners in a row.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/potis.h"
#include "operating/tasten_spin.h"
#include "operating/tasten.h"
#include "system/korvmisc.h"

namespace korvan {

// Two groups of parts live here without touching each other: SerieSpin with its look controls, and
// the three spinners that feed NumOut.
class TSerieSpinDemo : public TForm {
  KORVAN_CLASS(TSerieSpinDemo, TForm)

 public:
  explicit TSerieSpinDemo(TComponent* AOwner);

  // All part pointers stay null until the constructor has read the resource and looked them up.
  TSerieSpin* SerieSpin = nullptr;
  TSlider* Sizer = nullptr;
  TSerieSpin* SpinNum = nullptr;
  TSerieSpin* SpinPot = nullptr;
  TSerieSpin* SpinUn = nullptr;
  // Takes its value from SpinChanging and its unit from SpinUnChanging, so either can change
  // without the other being recomputed.
  TNumEdit* NumOut = nullptr;
  TLedCheck* RaisedBtn = nullptr;
  TLedCheck* LedCheck1 = nullptr;
  TLedCheck* BevWidthBtn = nullptr;
  TLedCheck* ColBackBtn = nullptr;
  TLedCheck* ColTextBtn = nullptr;
  // One dialog serves both the background and the text colour.
  TColorDialog* ColorDialog = nullptr;
  TMultiBmp* MultiBmp1 = nullptr;

  void SerieSpinChanging(TObject* Sender);
  void SizerChanging(TObject* Sender);
  void RaisedBtnClick(TObject* Sender);
  void LedCheck1Click(TObject* Sender);
  // Down and up work as a pair: pressed gives a bevel width of 2, released goes back to 1.
  void BevWidthBtnDown(TObject* Sender);
  void BevWidthBtnUp(TObject* Sender);
  void ColBackBtnClick(TObject* Sender);
  void ColTextBtnClick(TObject* Sender);
  void SpinChanging(TObject* Sender);
  void SpinUnChanging(TObject* Sender);
};

extern TSerieSpinDemo* SerieSpinDemo;

}  // namespace korvan
