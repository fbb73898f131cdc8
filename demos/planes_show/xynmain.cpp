/*
 * Fits the shared x/y form to a recorder whose channels are objects with axes of their own. Loops
 * create one set of axis handlers and button pointers per filled channel, and the overridden save
 * and load pass through the frame with small steps added.
 */
#include "demos/planes_show/xynmain.h"

#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"

namespace korvan::demo::planes {

TxyForm* xyForm = nullptr;

KORVAN_PUBLISHED(TxyForm) {}

TxyForm::TxyForm(TComponent* AOwner) : TxyFormBase(AOwner, kCaptionText, "xyGraphN") {
  for (int ch = 1; ch <= kXyFillChannels; ++ch) {
    const std::string n = std::to_string(ch);
    // The handler keeps its own copy of ch, as the loop variable is gone when a button is pressed.
    RegisterHandler("xBtn" + n + "Down", [this, ch](TObject*) { xyGraphN->Channel(ch)->SetNonLinearX(true); });
    RegisterHandler("xBtn" + n + "Up", [this, ch](TObject*) { xyGraphN->Channel(ch)->SetNonLinearX(false); });
    RegisterHandler("yBtn" + n + "Down", [this, ch](TObject*) { xyGraphN->Channel(ch)->SetNonLinearY(true); });
    RegisterHandler("yBtn" + n + "Up", [this, ch](TObject*) { xyGraphN->Channel(ch)->SetNonLinearY(false); });
  }
  RegisterHandler("xyGraphNChanChange", &TxyForm::xyGraphNChanChange);
  ReadComponentRes("TXYFORM", this);

  xyGraphN = FormPart<TxyGraphN>(this, "xyGraphN");
  BottomPanel = FormPart<TPanel>(this, "BottomPanel");
  for (int ch = 1; ch <= kXyFillChannels; ++ch) {
    const std::string n = std::to_string(ch);
    xBtn[ch - 1] = FormPart<TBevel3D>(this, ("xBtn" + n).c_str());
    yBtn[ch - 1] = FormPart<TBevel3D>(this, ("yBtn" + n).c_str());
  }
  FindPanelParts();
}

// A channel chosen with the graph's selector buttons is shown: its vis button goes down.
void TxyForm::xyGraphNChanChange(TObject*) {
  const int shown = xyGraphN->ChanShow();
  // The recorder has more channels than the panel has buttons: channel 5 is out of range and
  // changes nothing.
  if (shown >= 1 && shown <= kXyFillChannels && VisBtn[shown - 1]) VisBtn[shown - 1]->SetDown(true);
}

std::string TxyForm::SaveName(const std::string& FileName) {
  // "run" becomes "run.xyN", while "run.bmp" stays as it is and still counts as a bitmap name.
  return ExtractFileExt(FileName).empty() ? FileName + ".xyN" : FileName;
}

void TxyForm::SaveClick() {
  SaveDocument(SaveDialog1, Document(), [this] {
    Application->ProcessMessages();
    // The completed name is put back into the dialog, where the save and its caller can read it.
    SaveDialog1->SetFileName(SaveName(SaveDialog1->FileName()));
    RepaintBeforeBitmap();
  });
}

void TxyForm::LoadClick() {
  LoadDocument(OpenDialog1, Document(), [] { Application->ProcessMessages(); });
}

}  // namespace korvan::demo::planes
