/*
 * Demonstrates a spinner's looks on SerieSpin and, beside it, builds a number with a unit from
 * three other spinners. The look controls act on SerieSpin alone, with colours taken from a shared
 * dialog. The number path is separate: SpinNum and SpinPot are multiplied into NumOut, and SpinUn
 * supplies its unit text. All of it depends on the constructor having fetched the parts after
 * reading the resource.
 */
#include "showcase/fsersp.h"

#include <cmath>
#include "showcase/glyphs.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TSerieSpinDemo* SerieSpinDemo = nullptr;

KORVAN_PUBLISHED(TSerieSpinDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("SerieSpinBtn", SerieSpinDemo);
}  // namespace

TSerieSpinDemo::TSerieSpinDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SerieSpinChanging", &TSerieSpinDemo::SerieSpinChanging);
  RegisterHandler("SizerChanging", &TSerieSpinDemo::SizerChanging);
  RegisterHandler("RaisedBtnClick", &TSerieSpinDemo::RaisedBtnClick);
  RegisterHandler("LedCheck1Click", &TSerieSpinDemo::LedCheck1Click);
  RegisterHandler("BevWidthBtnDown", &TSerieSpinDemo::BevWidthBtnDown);
  RegisterHandler("BevWidthBtnUp", &TSerieSpinDemo::BevWidthBtnUp);
  RegisterHandler("ColBackBtnClick", &TSerieSpinDemo::ColBackBtnClick);
  RegisterHandler("ColTextBtnClick", &TSerieSpinDemo::ColTextBtnClick);
  RegisterHandler("SpinChanging", &TSerieSpinDemo::SpinChanging);
  RegisterHandler("SpinUnChanging", &TSerieSpinDemo::SpinUnChanging);
  ReadComponentRes("TSERIESPINDEMO", this);
  // From here on the resource has been read, so the parts can be found by name.
  SerieSpin = FormPart<TSerieSpin>(this, "SerieSpin");
  Sizer = FormPart<TSlider>(this, "Sizer");
  SpinNum = FormPart<TSerieSpin>(this, "SpinNum");
  SpinPot = FormPart<TSerieSpin>(this, "SpinPot");
  SpinUn = FormPart<TSerieSpin>(this, "SpinUn");
  NumOut = FormPart<TNumEdit>(this, "NumOut");
  RaisedBtn = FormPart<TLedCheck>(this, "RaisedBtn");
  LedCheck1 = FormPart<TLedCheck>(this, "LedCheck1");
  BevWidthBtn = FormPart<TLedCheck>(this, "BevWidthBtn");
  ColBackBtn = FormPart<TLedCheck>(this, "ColBackBtn");
  ColTextBtn = FormPart<TLedCheck>(this, "ColTextBtn");
  ColorDialog = FormPart<TColorDialog>(this, "ColorDialog");
  MultiBmp1 = FormPart<TMultiBmp>(this, "MultiBmp1");
  // The object returned by MakeGlyphStrip lives only until the end of this statement, so the raw
  // pointer must not be stored for later use here.
  MultiBmp1->SetGlyph(MakeGlyphStrip(TGlyphStrip::FunctionOff).get());
  // The frame count must come from the same strip kind as the picture above, or the strip would be
  // divided wrongly.
  MultiBmp1->SetGlyphNums(GlyphFrames(TGlyphStrip::FunctionOff));
}

void TSerieSpinDemo::SerieSpinChanging(TObject*) { DemoBeep(); }
void TSerieSpinDemo::SizerChanging(TObject*) {
  // A larger slider value gives a smaller spinner. A value of 29.6 rounds to 30, so h is 200.
  const int h = 230 - static_cast<int>(std::lround(Sizer->Value()));
  // Left and top are passed back unchanged, so the top left corner stays put. The width is 7/10 of
  // the height, multiplied first because 7 / 10 alone is 0 in integers: 200 gives 140, and 201
  // gives 1407 / 10 = 140.
  SerieSpin->SetBounds(SerieSpin->Left(), SerieSpin->Top(), (7 * h) / 10, h);
}
void TSerieSpinDemo::RaisedBtnClick(TObject*) { SerieSpin->SetBevelOut(bvRaised); }
void TSerieSpinDemo::LedCheck1Click(TObject*) { SerieSpin->SetBevelOut(bvLowered); }
void TSerieSpinDemo::BevWidthBtnDown(TObject*) { SerieSpin->SetBevWidth(2); }
void TSerieSpinDemo::BevWidthBtnUp(TObject*) { SerieSpin->SetBevWidth(1); }
void TSerieSpinDemo::ColBackBtnClick(TObject*) {
  // The present colour goes in as the second argument; the lambda applies the colour the helper
  // hands back.
  PickColour(ColorDialog, SerieSpin->ColTxtBack(), [this](TColor c) { SerieSpin->SetColTxtBack(c); });
}
void TSerieSpinDemo::ColTextBtnClick(TObject*) {
  PickColour(ColorDialog, SerieSpin->Font()->Color(), [this](TColor c) { SerieSpin->Font()->SetColor(c); });
}
// Reads both spinners afresh, so the product is right whichever of them moved: 47 and 0.1 give
// 4.7.
void TSerieSpinDemo::SpinChanging(TObject*) { NumOut->SetValueFloat(SpinNum->PosInteger() * SpinPot->PosFloat()); }
// The leading space separates the number from its unit, so "V" becomes " V".
void TSerieSpinDemo::SpinUnChanging(TObject*) { NumOut->SetUnitText(" " + SpinUn->PosString()); }

}  // namespace korvan
