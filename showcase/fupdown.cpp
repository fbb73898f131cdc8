/*
 * A pad demo window that passes its resource and control names to TPadDemo and overrides SizePad
 * to change only the pad's width, keeping its corner and height.
 */
#include "showcase/fupdown.h"

#include "showcase/demowin.h"

namespace korvan {

TUpDownDemo* UpDownDemo = nullptr;

KORVAN_PUBLISHED(TUpDownDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("UpDownBtn", UpDownDemo);
}  // namespace

TUpDownDemo::TUpDownDemo(TComponent* AOwner) : TPadDemo(AOwner, "TUPDOWNDEMO", "UpDownBtn", "SizeBar") {
  UpDownBtn = FormPart<TUpDownT>(this, "UpDownBtn");
}

void TUpDownDemo::SizePad(int Position) { Pad->SetBounds(Pad->Left(), Pad->Top(), Position, Pad->Height()); }

}  // namespace korvan
