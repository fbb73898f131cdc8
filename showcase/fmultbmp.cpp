/*
 * Gives the buttons of the form their picture strips and moves them through the frames in three
 * ways. The timer advances Dog, Dogv and Monkey by one frame per event, AnimClick and AnimEnd
 * switch a button's own animation on and off, and StepClick advances the clicked button by hand.
 * The click handlers work on the sender, so one handler can serve several buttons.
 */
#include "showcase/fmultbmp.h"

#include <string>

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"
#include "showcase/glyphs.h"

namespace korvan {

TMultiBmpDemo* MultiBmpDemo = nullptr;

KORVAN_PUBLISHED(TMultiBmpDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("GlyphBtn", MultiBmpDemo);

// Picture and frame count come from the same Strip value, which keeps the two in step.
void Load(TMultiBmp* Button, TGlyphStrip Strip) {
  Button->SetGlyph(MakeGlyphStrip(Strip).get());
  Button->SetGlyphNums(GlyphFrames(Strip));
}
}  // namespace

TMultiBmpDemo::TMultiBmpDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("SmartTimer1TimerEvent", &TMultiBmpDemo::SmartTimer1TimerEvent);
  RegisterHandler("AnimClick", &TMultiBmpDemo::AnimClick);
  RegisterHandler("AnimEnd", &TMultiBmpDemo::AnimEnd);
  RegisterHandler("StepClick", &TMultiBmpDemo::StepClick);
  RegisterHandler("CloseBtnClick", &TMultiBmpDemo::CloseBtnClick);
  ReadComponentRes("TMULTIBMPDEMO", this);
  Dog = FormPart<TMultiBmp>(this, "Dog");
  Dogv = FormPart<TMultiBmp>(this, "Dogv");
  Monkey = FormPart<TMultiBmp>(this, "Monkey");
  Rose = FormPart<TMultiBmp>(this, "Rose");
  Rocket = FormPart<TMultiBmp>(this, "Rocket");
  Jet = FormPart<TMultiBmp>(this, "Jet");
  Car = FormPart<TMultiBmp>(this, "Car");
  // Index 0 looks up MultiBmp1. The joined string lives until the full expression ends, which
  // covers the call.
  for (int i = 0; i < 4; ++i) MultiBmp[i] = FormPart<TMultiBmp>(this, ("MultiBmp" + std::to_string(i + 1)).c_str());
  CloseBtn = FormPart<TMultiBmp>(this, "CloseBtn");
  RotLabel1 = FormPart<TRotLabel>(this, "RotLabel1");
  SmartTimer1 = FormPart<TSmartTimer>(this, "SmartTimer1");
  Load(Dog, TGlyphStrip::Dog);
  Load(Dogv, TGlyphStrip::Dog);
  Load(Monkey, TGlyphStrip::Monkey);
  Load(Rose, TGlyphStrip::Rose);
  Load(Rocket, TGlyphStrip::Rocket);
  Load(Jet, TGlyphStrip::Jet);
  Load(Car, TGlyphStrip::Car);
  Load(MultiBmp[0], TGlyphStrip::Dial8);
  Load(MultiBmp[1], TGlyphStrip::Dial8);
  Load(MultiBmp[2], TGlyphStrip::Dial4);
  Load(MultiBmp[3], TGlyphStrip::Dial4);
  Load(CloseBtn, TGlyphStrip::Exit);
}

void StepFrame(TMultiBmp* Button) {
  // Frames count from 1: with 8 frames, 7 goes to 8 and 8 back to 1. The selection must not lie
  // above GlyphNums, because only equality wraps.
  Button->SetGlyphSel(Button->GlyphSel() == Button->GlyphNums() ? 1 : Button->GlyphSel() + 1);
}

void TMultiBmpDemo::SmartTimer1TimerEvent(TObject*, bool) {
  for (TMultiBmp* b : {Dog, Dogv, Monkey}) StepFrame(b);
}

void TMultiBmpDemo::AnimClick(TObject* Sender) {
  // A null sender or one of another type fails the cast and is ignored.
  if (auto* b = dynamic_cast<TMultiBmp*>(Sender)) {
    // Going back to frame 1 first makes each click play from the beginning.
    b->SetGlyphSel(1);
    b->SetAnimate(true);
  }
}

void TMultiBmpDemo::AnimEnd(TObject* Sender) {
  if (auto* b = dynamic_cast<TMultiBmp*>(Sender)) b->SetAnimate(false);
}

void TMultiBmpDemo::StepClick(TObject* Sender) {
  if (auto* b = dynamic_cast<TMultiBmp*>(Sender)) StepFrame(b);
}

void TMultiBmpDemo::CloseBtnClick(TObject*) { Close(); }

}  // namespace korvan
