// Unit Strokdlg: the demo dialog of the stroke text: text, rotation, size, pen, colour,
// justification, mirror and italics.
#pragma once

#include "classlib/controls/buttons.h"
#include "classlib/controls/colorgrd.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "displays/strokes.h"
#include "system/korvmisc.h"

namespace korvan {

// Holds the controls of the stroke text dialog and the handlers that carry their settings to
// StrokeBevel. The pointers start null and are filled by name in the constructor, after the
// resource has been read. The handler names are also the strings under which the constructor
// registers them, so a renamed method needs its registration checked against the form resource.
class TStrokeTextDlg : public TForm {
  KORVAN_CLASS(TStrokeTextDlg, TForm)

 public:
  explicit TStrokeTextDlg(TComponent* AOwner);

  TStroke* StrokeBevel = nullptr;
  TEdit* EditFeld = nullptr;
  TNumEdit* WinkelEdit = nullptr;
  TNumEdit* xSize = nullptr;
  TNumEdit* ySize = nullptr;
  TNumEdit* Pen = nullptr;
  TColorGrid* TextColor = nullptr;
  TRadioGroup* TextJustifyHor = nullptr;
  TRadioGroup* TextJustifyVert = nullptr;
  TCheckBox* MirrorBtn = nullptr;
  TCheckBox* ItalicBtn = nullptr;

  void EditFeldChange(TObject* Sender);
  void WinkelEditExit(TObject* Sender);
  void xSizeExit(TObject* Sender);
  void ySizeExit(TObject* Sender);
  void PenExit(TObject* Sender);
  void TextColorChange(TObject* Sender);
  void TextJustifyHorClick(TObject* Sender);
  void TextJustifyVertClick(TObject* Sender);
  void MirrorBtnClick(TObject* Sender);
  void ItalicBtnClick(TObject* Sender);
};

extern TStrokeTextDlg* StrokeTextDlg;

}  // namespace korvan
