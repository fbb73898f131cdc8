/*
 * Ties the controls of a form to one direction pad. The selector, box and spinner handlers pass
 * their control's setting to Pad, while PadChange works the other way and shows the pad's state in
 * two edits. The constructor registers the handlers, reads the resource and only then looks the
 * controls up by name, so the pointers stay null until that last step. Sizing goes through
 * SizePad, which an heir supplies.
 */
#include "showcase/paddemo.h"

#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"
#include "showcase/demowin.h"

namespace korvan {

KORVAN_PUBLISHED(TPadDemo) {}

TPadDemo::TPadDemo(TComponent* AOwner, const char* Resource, const char* PadName, const char* SizeBarName)
    : TForm(AOwner) {
  RegisterHandler("SelBevelOutClick", &TPadDemo::SelBevelOutClick);
  RegisterHandler("SelBevelInClick", &TPadDemo::SelBevelInClick);
  RegisterHandler("RastModeClick", &TPadDemo::RastModeClick);
  RegisterHandler("LockModeClick", &TPadDemo::LockModeClick);
  RegisterHandler("PadChange", &TPadDemo::PadChange);
  RegisterHandler("RepeatSpeedChanging", &TPadDemo::RepeatSpeedChanging);
  RegisterHandler("SizeBarChange", &TPadDemo::SizeBarChange);
  ReadComponentRes(Resource, this);
  Pad = FormPart<TDirectionPad>(this, PadName);
  SizeBar = FormPart<TScrollBar>(this, SizeBarName);
  SelBevelOut = FormPart<TRadioGroup>(this, "SelBevelOut");
  SelBevelIn = FormPart<TRadioGroup>(this, "SelBevelIn");
  RastMode = FormPart<TCheckBox>(this, "RastMode");
  LockMode = FormPart<TCheckBox>(this, "LockMode");
  StatusChar = FormPart<TEdit>(this, "StatusChar");
  StatusWord = FormPart<TEdit>(this, "StatusWord");
  RepeatSpeed = FormPart<TTextSpin>(this, "RepeatSpeed");
}

void TPadDemo::SelBevelOutClick(TObject*) { ApplyBevelSelector(Pad, SelBevelOut, true); }
void TPadDemo::SelBevelInClick(TObject*) { ApplyBevelSelector(Pad, SelBevelIn, false); }
// The box is the inverse of the property: ticked turns AllowAllUp off.
void TPadDemo::RastModeClick(TObject*) { Pad->SetAllowAllUp(!RastMode->Checked()); }
void TPadDemo::LockModeClick(TObject*) { Pad->SetLockMode(LockMode->Checked()); }

void TPadDemo::PadChange(TObject*) {
  DemoBeep();
  const char c = Pad->Button();
  // A zero character gives an empty text, not a string holding a NUL. The status below is padded
  // to four hex digits, so 5 reads $0005.
  StatusChar->SetText(c ? std::string(1, c) : std::string());
  StatusWord->SetText("$" + IntToHex(Pad->ButtonStatus(), 4));
}

void TPadDemo::RepeatSpeedChanging(TObject*) { Pad->SetRepSpeed(RepeatSpeed->PosInteger()); }
void TPadDemo::SizeBarChange(TObject*) { SizePad(SizeBar->Position()); }

}  // namespace korvan
