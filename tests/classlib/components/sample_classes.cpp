/*
 * Implements components whose published tables give a form reader and writer access to their
 * getters and setters by property name. The setters that call Note, the parent links and the
 * Loaded methods append to one shared log, so a test can check the order in which a reader drove
 * them and whether it was still reading. The log and the count of live gadgets are function
 * statics: they last for the whole process, and nothing here resets them between tests.
 */
#include "tests/classlib/components/sample_classes.h"

namespace korvan::sample {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

int& LiveGadgets() {
  static int live = 0;
  return live;
}

// The name is read at the moment of the call, so a setter that runs before the component is named
// logs an empty one. Setting Count on G1 while reading gives "G1.Count!", afterwards "G1.Count".
static void NoteSet(const TComponent* c, const char* prop) {
  Log().push_back(c->Name() + "." + prop + (c->ComponentState().Contains(csReading) ? "!" : ""));
}

// ---- TSampleChannel

void TSampleChannel::Assign(TPersistent* Source) {
  // A null Source fails the cast as well and goes on to the base.
  if (auto* c = dynamic_cast<TSampleChannel*>(Source)) {
    FColor = c->FColor;
    FWidth = c->FWidth;
    return;
  }
  TPersistent::Assign(Source);
}

KORVAN_PUBLISHED(TSampleChannel) {
  p.Color("Color", &TSampleChannel::Color, &TSampleChannel::SetColor, clRed);
  p.Int("Width", &TSampleChannel::Width, &TSampleChannel::SetWidth, 1);
}

// ---- TSampleGadget

TSampleGadget::TSampleGadget(TComponent* AOwner)
    : TComponent(AOwner),
      FLines(std::make_unique<TStringList>()),
      FFont(std::make_unique<TFont>()),
      FPicture(std::make_unique<TPicture>()),
      FGlyph(std::make_unique<TBitmap>()),
      FChan1(std::make_unique<TSampleChannel>()) {
  // Raised in the body, after the members are built: if one of them throws, the destructor does
  // not run either, and the count stays right.
  ++LiveGadgets();
}

TSampleGadget::~TSampleGadget() { --LiveGadgets(); }

void TSampleGadget::Note(const char* prop) { NoteSet(this, prop); }

void TSampleGadget::SetBuddy(TSampleGadget* v) {
  // The old link goes first, so that a former buddy no longer notifies this gadget.
  if (FBuddy) FBuddy->RemoveFreeNotification(this);
  FBuddy = v;
  if (FBuddy) FBuddy->FreeNotification(this);
}

void TSampleGadget::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  // FBuddy is not owned. Without this reset, Loaded and SetBuddy would follow a pointer to a freed
  // gadget.
  if (Operation == opRemove && AComponent == FBuddy) FBuddy = nullptr;
}

void TSampleGadget::SetParentComponent(TComponent* Value) {
  Log().push_back(Name() + ".Parent=" + (Value ? Value->Name() : "nil") +
                  (ComponentState().Contains(csReading) ? "!" : ""));
  FParent = Value;
}

void TSampleGadget::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // Walks the components of Root, not its own, because ownership and parentage are separate; a
  // gadget nested deeper is left to its direct parent.
  for (int i = 0; i < Root->ComponentCount(); ++i)
    if (Root->Components(i)->GetParentComponent() == this) Proc(Root->Components(i));
}

void TSampleGadget::Loaded() {
  Log().push_back("Loaded " + Name() + (FBuddy ? " buddy=" + FBuddy->Name() : "") +
                  (ComponentState().Contains(csLoading) ? " loading" : ""));
}

KORVAN_PUBLISHED(TSampleGadget) {
  using T = TSampleGadget;
  // The last argument repeats the field's initial value in the class, so change the two together.
  p.Int("Count", &T::Count, &T::SetCount, 0);
  p.Int("Level", &T::Level, &T::SetLevel, 10);
  // SetSmall does not check its value; the limit stands only in this table.
  p.Int("Small", &T::Small, &T::SetSmall, 0).Range(-100, 100);
  p.Float("Ratio", &T::Ratio, &T::SetRatio, 1.5);
  p.Float("Gain", &T::Gain, &T::SetGain, 0.0);
  p.Bool("Active", &T::Active, &T::SetActive, false);
  p.Char("Key", &T::Key, &T::SetKey, 'a');
  p.Enum("Mode", &T::Mode, &T::SetMode, smOff);
  p.Set("Options", &T::Options, &T::SetOptions, TSampleOptions{});
  p.Color("Color", &T::Color, &T::SetColor, clBtnFace);
  p.String("Caption", &T::Caption, &T::SetCaption);
  p.String("Unit", &T::Unit, &T::SetUnit);
  // Properties with a getter alone expose objects the gadget owns, which are changed in place and
  // never replaced.
  p.Strings("Lines", &T::Lines);
  p.Font("Font", &T::Font);
  p.Picture("Picture", &T::Picture);
  p.Bitmap("Glyph", &T::Glyph);
  p.Object("Chan1", &T::Chan1);
  p.Component("Buddy", &T::Buddy, &T::SetBuddy);
  p.Event("onClick", &T::onClick);
  p.Event("OnValue", &T::OnValue);
}

KORVAN_PUBLISHED(TSampleSwitch) {
  // A member pointer stands in for both getter and setter, so a write to Checked leaves no log
  // entry.
  p.Bool("Checked", &TSampleSwitch::FDown, &TSampleSwitch::FDown, false);
}

// ---- TSampleTimer

void TSampleTimer::Note(const char* prop) { NoteSet(this, prop); }

KORVAN_PUBLISHED(TSampleTimer) {
  // Listed in the order the timer needs its values, and without the defaults that the gadget's
  // table gives.
  p.Int("Time", &TSampleTimer::Time, &TSampleTimer::SetTime);
  p.Enum("TimerMode", &TSampleTimer::TimerMode, &TSampleTimer::SetTimerMode);
  p.Int("Cycles", &TSampleTimer::Cycles, &TSampleTimer::SetCycles);
}

// ---- TSampleLabel

TSampleLabel::TSampleLabel(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
  // A change to the font itself ends the link to the parent's font. The label owns the font, so
  // the captured this is valid while the font lives.
  FFont->OnChange = [this](TObject*) { FParentFont = false; };
}

void TSampleLabel::Loaded() {
  TComponent::Loaded();
  Log().push_back("Loaded " + Name() + (ComponentState().Contains(csLoading) ? " loading" : ""));
}

KORVAN_PUBLISHED(TSampleLabel) {
  p.Font("Font", &TSampleLabel::Font);
  p.Bool("ParentFont", &TSampleLabel::ParentFont, &TSampleLabel::SetParentFont, true);
}

// ---- TSampleForm

TSampleForm::TSampleForm(TComponent* AOwner) : TComponent(AOwner) {
  RegisterHandler("Button1Click", &TSampleForm::Button1Click);
  RegisterHandler("ValueChanged", &TSampleForm::ValueChanged);
}

void TSampleForm::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  TComponent::GetChildren(Proc, Root);
  for (int i = 0; i < ComponentCount(); ++i)
    if (Components(i)->HasParent() && Components(i)->GetParentComponent() == this)
      Proc(Components(i));
}

void TSampleForm::Loaded() {
  Log().push_back("Loaded " + Name() + (ComponentState().Contains(csLoading) ? " loading" : ""));
}

KORVAN_PUBLISHED(TSampleForm) {}

void RegisterSampleClasses() {
  RegisterClasses<TSampleGadget, TSampleSwitch, TSampleTimer, TSampleLabel, TSampleForm>();
}

}  // namespace korvan::sample
