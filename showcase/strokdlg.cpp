/*
 * Lets the user change a stroke text live: each handler reads one control and sets one property of
 * StrokeBevel. The window registers itself under a button name while static objects are
 * initialised, which is how the main form finds it by that name. The constructor registers the
 * handlers, reads the resource, then fetches the controls by name.
 */
#include "showcase/strokdlg.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TStrokeTextDlg* StrokeTextDlg = nullptr;

KORVAN_PUBLISHED(TStrokeTextDlg) {}

namespace {
// The constant exists for its initialiser's side effect. The string must equal the button's name
// in TMainForm::DemoButtons, or that button finds no window.
const bool kRegistered = RegisterDemoWindowOf("StrokeBtn", StrokeTextDlg);
}  // namespace

TStrokeTextDlg::TStrokeTextDlg(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("EditFeldChange", &TStrokeTextDlg::EditFeldChange);
  RegisterHandler("WinkelEditExit", &TStrokeTextDlg::WinkelEditExit);
  RegisterHandler("xSizeExit", &TStrokeTextDlg::xSizeExit);
  RegisterHandler("ySizeExit", &TStrokeTextDlg::ySizeExit);
  RegisterHandler("PenExit", &TStrokeTextDlg::PenExit);
  RegisterHandler("TextColorChange", &TStrokeTextDlg::TextColorChange);
  RegisterHandler("TextJustifyHorClick", &TStrokeTextDlg::TextJustifyHorClick);
  RegisterHandler("TextJustifyVertClick", &TStrokeTextDlg::TextJustifyVertClick);
  RegisterHandler("MirrorBtnClick", &TStrokeTextDlg::MirrorBtnClick);
  RegisterHandler("ItalicBtnClick", &TStrokeTextDlg::ItalicBtnClick);
  ReadComponentRes("TSTROKETEXTDLG", this);
  StrokeBevel = FormPart<TStroke>(this, "StrokeBevel");
  EditFeld = FormPart<TEdit>(this, "EditFeld");
  WinkelEdit = FormPart<TNumEdit>(this, "WinkelEdit");
  xSize = FormPart<TNumEdit>(this, "xSize");
  ySize = FormPart<TNumEdit>(this, "ySize");
  Pen = FormPart<TNumEdit>(this, "Pen");
  TextColor = FormPart<TColorGrid>(this, "TextColor");
  TextJustifyHor = FormPart<TRadioGroup>(this, "TextJustifyHor");
  TextJustifyVert = FormPart<TRadioGroup>(this, "TextJustifyVert");
  MirrorBtn = FormPart<TCheckBox>(this, "MirrorBtn");
  ItalicBtn = FormPart<TCheckBox>(this, "ItalicBtn");
  SetActiveControl(EditFeld);
}

void TStrokeTextDlg::EditFeldChange(TObject*) {
  // StrokeBevel is null until the constructor has looked it up. A change raised earlier, while the
  // resource is being read, therefore does nothing and does not touch EditFeld, which is also
  // unset then.
  if (StrokeBevel) StrokeBevel->SetsString(EditFeld->Text());
}
void TStrokeTextDlg::WinkelEditExit(TObject*) { StrokeBevel->SetRotate(WinkelEdit->ValueInt()); }
void TStrokeTextDlg::xSizeExit(TObject*) { StrokeBevel->SetSizeX(static_cast<Word>(xSize->ValueInt())); }
void TStrokeTextDlg::ySizeExit(TObject*) { StrokeBevel->SetSizeY(static_cast<Word>(ySize->ValueInt())); }
void TStrokeTextDlg::PenExit(TObject*) { StrokeBevel->SetBold(static_cast<Word>(Pen->ValueInt())); }
void TStrokeTextDlg::TextColorChange(TObject*) { StrokeBevel->SetColor(TextColor->ForegroundColor()); }

void TStrokeTextDlg::TextJustifyHorClick(TObject*) {
  // The table follows the order of the group's items: 0 left, 1 centre, 2 right. With no item
  // chosen the index is -1 and the justification stays as it was.
  static constexpr TJustHor kWays[] = {stLeft, stCenter, stRight};
  const int i = TextJustifyHor->ItemIndex();
  if (i >= 0 && i <= 2) StrokeBevel->SetJustifyHor(kWays[i]);
}

void TStrokeTextDlg::TextJustifyVertClick(TObject*) {
  // This table runs from bottom to top: item 0 is stBottom and item 2 is stTop. Reordering the
  // items in the form resource means reordering it too.
  static constexpr TJustVert kWays[] = {stBottom, stMiddle, stTop};
  const int i = TextJustifyVert->ItemIndex();
  if (i >= 0 && i <= 2) StrokeBevel->SetJustifyVert(kWays[i]);
}

void TStrokeTextDlg::MirrorBtnClick(TObject*) { StrokeBevel->SetMirror(MirrorBtn->Checked()); }
void TStrokeTextDlg::ItalicBtnClick(TObject*) { StrokeBevel->SetItalic(ItalicBtn->Checked()); }

}  // namespace korvan
