/*
 * Links two character fields: when FiFo1 reports a change, its current character is passed on to
 * FiFo2, which so repeats the input one character at a time.
 */
#include "showcase/ffifo.h"

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TFifoDemo* FifoDemo = nullptr;

KORVAN_PUBLISHED(TFifoDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("FiFoBtn", FifoDemo);
}  // namespace

TFifoDemo::TFifoDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FiFo1Change", &TFifoDemo::FiFo1Change);
  ReadComponentRes("TFIFODEMO", this);
  FiFo1 = FormPart<TFiFo>(this, "FiFo1");
  FiFo2 = FormPart<TFiFo>(this, "FiFo2");
}

void TFifoDemo::FiFo1Change(TObject*) { FiFo2->SetTextChar(FiFo1->TextChar()); }

}  // namespace korvan
