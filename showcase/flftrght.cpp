/*
 * Fits the shared pad window to the left-right pad: the base class receives the names of the
 * resource, the pad and the bar, and SizePad supplies the resizing.
 */
#include "showcase/flftrght.h"

#include "showcase/demowin.h"

namespace korvan {

TLeftRightDemo* LeftRightDemo = nullptr;

KORVAN_PUBLISHED(TLeftRightDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("LeftRightBtn", LeftRightDemo);
}  // namespace

TLeftRightDemo::TLeftRightDemo(TComponent* AOwner) : TPadDemo(AOwner, "TLEFTRIGHTDEMO", "LeftRightBtn", "SizeBar") {
  LeftRightBtn = FormPart<TLeftRightT>(this, "LeftRightBtn");
}

// Only the height follows the position; place and width are passed back unchanged.
void TLeftRightDemo::SizePad(int Position) { Pad->SetBounds(Pad->Left(), Pad->Top(), Pad->Width(), Position); }

}  // namespace korvan
