// TFormCaptBtn: the rectangle in the owner form's frame, drawn as a hook of the frame.
#include "system/korvbits_captbtn.h"

#include "classlib/components/registry.h"

namespace korvan {

namespace {
// Runs in the constructor's initialiser list, so a wrong owner throws before the glyph is made. A
// null owner fails the cast and throws as well.
TCustomForm* OwnerForm(TComponent* AOwner) {
  auto* form = dynamic_cast<TCustomForm*>(AOwner);
  if (!form) throw TFormNotOwner("The owner of FormCaptBtn is not a TForm");
  return form;
}
}  // namespace

KORVAN_PUBLISHED(TFormCaptBtn) {
  p.Event("onClick", &TFormCaptBtn::onClick);
  p.Bool("Toggle", &TFormCaptBtn::Toggle, &TFormCaptBtn::SetToggle);
  p.Bitmap("Glyph", &TFormCaptBtn::GetGlyph);
}

TFormCaptBtn::TFormCaptBtn(TComponent* AOwner)
    : TCustomControl(AOwner), FForm(OwnerForm(AOwner)), FGlyph(std::make_unique<TBitmap>()) {
  SetParent(FForm);
  HookFrame(FForm);
}

// A form that outlives the button draws its frame again without the mark.
TFormCaptBtn::~TFormCaptBtn() = default;

void TFormCaptBtn::SetGlyph(const TBitmap* V) {
  // A null or empty bitmap leaves the current glyph in place, and assigning the glyph to itself
  // does nothing.
  if (V && !V->Empty() && V != FGlyph.get()) FGlyph->Assign(V);
}

void TFormCaptBtn::Paint() {
  if (!FForm) return;
  // The form's window canvas covers the frame, which the button's own canvas does not reach.
  TCanvas* c = FForm->WindowCanvas();
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
  c->Brush()->SetColor(clWhite);
  c->Brush()->SetStyle(bsSolid);
  c->Rectangle(kMark);
}

void TFormCaptBtn::FrameMessage(TMessage& m) {
  // Both messages make the form draw its frame anew, which covers the mark, so it is drawn again.
  if (m.Msg == WM_NCPAINT || m.Msg == WM_NCACTIVATE) Paint();
}

void TFormCaptBtn::WndProc(TMessage& m) {
  TCustomControl::WndProc(m);
  if (m.Msg == WM_NCPAINT) Paint();
}

void TFormCaptBtn::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (!FToggle) FDown = true;
  Paint();
}

void TFormCaptBtn::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  // With Toggle set, each release flips the state: up, down, up. Otherwise the press sets it and
  // the release clears it.
  FDown = FToggle ? !FDown : false;
  Paint();
  // Hands the focus back to the form after the click.
  if (FForm && FForm->CanFocus()) FForm->SetFocus();
}

void RegisterKorvBitsCaptBtn() { RegisterClasses<TFormCaptBtn>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterKorvBitsCaptBtn(), true);
}

}  // namespace korvan
