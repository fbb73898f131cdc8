// Unit FSlider: the demo window of the slider, as a potentiometer and as selectors.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/potis.h"
#include "operating/tasten_spin.h"

namespace korvan {

// Holds six sliders, of which Slider is the one on show and the other five adjust it.
class TSliderDemo : public TForm {
  KORVAN_CLASS(TSliderDemo, TForm)

 public:
  explicit TSliderDemo(TComponent* AOwner);

  // The pointers are null until the constructor's lookups, which follow the reading of the
  // resource.
  TSlider* Slider = nullptr;
  TSlider* TrenchWidth = nullptr;
  TSlider* SliderWidth = nullptr;
  TSlider* ScalaPart = nullptr;
  TSlider* BtnSize = nullptr;
  // Drives the value of Slider itself, whereas the other control sliders change its measurements
  // or scale.
  TSlider* SollWert = nullptr;
  TCheckBox* OrientBtn = nullptr;
  TCheckBox* SkalaBtn = nullptr;
  TCheckBox* BevelBtn = nullptr;
  // Shared by the trench and scale colour handlers, each of which passes in its own current
  // colour.
  TColorDialog* ColorDialog = nullptr;
  TEdit* ValFloat = nullptr;
  TEdit* ValPos = nullptr;
  TTextSpin* DragDelaySel = nullptr;
  TRadioGroup* BtnStyle = nullptr;
  TRadioGroup* ButtonDir = nullptr;
  TRadioGroup* TrenchStyle = nullptr;

  void OrientBtnClick(TObject* Sender);
  void BtnStyleClick(TObject* Sender);
  void ButtonDirClick(TObject* Sender);
  void TrenchStyleClick(TObject* Sender);
  void SkalaBtnClick(TObject* Sender);
  void BevelBtnClick(TObject* Sender);
  void BtnSizeChanging(TObject* Sender);
  void SollWertChanging(TObject* Sender);
  void ScalaPartChanging(TObject* Sender);
  void TrenchWidthChanging(TObject* Sender);
  // Depends on the orientation at the time of the call to choose between height and width.
  void SliderWidthChanging(TObject* Sender);
  void TrenchColBtnClick(TObject* Sender);
  void ScalaColBtnClick(TObject* Sender);
  void DragDelaySelChanged(TObject* Sender);
  // The only handler that reads from Slider to fill other controls; the two edit fields are output
  // and have no handler here.
  void SliderChanging(TObject* Sender);
  void CloseBtnClick(TObject* Sender);
};

// Null at first, and not assigned by the form's constructor.
extern TSliderDemo* SliderDemo;

}  // namespace korvan
