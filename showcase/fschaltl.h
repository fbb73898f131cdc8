// Unit FSchaltL: the demo window of the slide selector.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/potis.h"
#include "operating/tasten_spin.h"

namespace korvan {

// The handlers are public members whose addresses the constructor registers under text names; the
// Sender they receive is ignored, as each works on fixed parts.
class TSchaltLinDemo : public TForm {
  KORVAN_CLASS(TSchaltLinDemo, TForm)

 public:
  explicit TSchaltLinDemo(TComponent* AOwner);

  // These pointers are null until the constructor has read the resource and looked each part up by
  // name, so no handler may run before that.
  TSelectorSlide* Selector = nullptr;
  TSelectorSlide* SelectorSlide1 = nullptr;
  TSelectorSlide* SelectorSlide2 = nullptr;
  TLabel* PosLabel = nullptr;
  TLabel* IntLabel = nullptr;
  TLabel* FloatLabel = nullptr;
  TShape* Shape = nullptr;
  TCheckBox* OnChSel = nullptr;
  TCheckBox* SelPreset = nullptr;
  TRadioGroup* SelBevelOut = nullptr;
  TRadioGroup* SelBevelIn = nullptr;
  TRadioGroup* SelScalaCol = nullptr;
  TRadioGroup* SelTextCol = nullptr;
  TRadioGroup* SelCaption = nullptr;

  void SelBevelOutClick(TObject* Sender);
  void SelBevelInClick(TObject* Sender);
  void SelCaptionClick(TObject* Sender);
  void SelScalaColClick(TObject* Sender);
  void SelTextColClick(TObject* Sender);
  void SelectorChanging(TObject* Sender);
  void SelectorChanged(TObject* Sender);
  void SelPresetClick(TObject* Sender);
  void SelectorPreset(TObject* Sender);
  void SelectorSlide1Changed(TObject* Sender);
  void SelectorSlide1Preset(TObject* Sender);
  void SelectorSlide2Changing(TObject* Sender);
  void SelectorSlide2Preset(TObject* Sender);

 private:
  // Not an event handler itself: the changing, changed and preset handlers of Selector share it.
  void Readout();
};

// Starts as null and is not set by the form's constructor, so test it before use.
extern TSchaltLinDemo* SchaltLinDemo;

}  // namespace korvan
