// The text scroller's caret: a shared, counted shape and the binding of one shape to a window
// and a character cell through the application's system caret.

#include "classlib/backend/caret.h"
#include "classlib/components/registry.h"
#include "displays/txtscroll.h"

namespace korvan {

// ---- TtsCaret ----

KORVAN_PUBLISHED(TtsCaret) {
  p.Enum("Align", &TtsCaret::Align, &TtsCaret::SetAlign, caLeft);
  p.Bitmap("Bitmap", &TtsCaret::Bitmap);
  p.Int("BitmapHotSpotX", &TtsCaret::BitmapHotSpotX, &TtsCaret::SetBitmapHotSpotX, 0);
  p.Int("BitmapHotSpotY", &TtsCaret::BitmapHotSpotY, &TtsCaret::SetBitmapHotSpotY, 0);
  p.Enum("Shape", &TtsCaret::Shape, &TtsCaret::SetShape, csVertLine);
  p.Int("BlinkTime", &TtsCaret::BlinkTime, &TtsCaret::SetBlinkTime, 0);
  p.Int("CaretHeight", &TtsCaret::CaretHeight, &TtsCaret::SetCaretHeight, 10);
  p.Int("CaretWidth", &TtsCaret::CaretWidth, &TtsCaret::SetCaretWidth, 2);
  p.Bool("IsGray", &TtsCaret::IsGray, &TtsCaret::SetIsGray, false);
}

// The bitmap object exists from the start, so Assign and SetBitmap can copy into it without a null
// test.
TtsCaret::TtsCaret() : FBitmap(std::make_unique<TBitmap>()) {}

TtsCaret::~TtsCaret() = default;

// A new shape counts no users, so whoever creates it must register too; returning the shape lets
// that be chained to the new expression.
TtsCaret* TtsCaret::Register() {
  ++FUsers;
  return this;
}

// The shape must live on the heap, and a caller must not touch it afterwards, as this call may
// have freed it.
void TtsCaret::Deregister() {
  if (FUsers <= 1) {
    delete this;
    return;
  }
  --FUsers;
}

void TtsCaret::NotifyChange() {
  if (FOnChange) FOnChange();
}

void TtsCaret::Assign(TPersistent* Source) {
  auto* s = dynamic_cast<TtsCaret*>(Source);
  if (s == nullptr) {
    TPersistent::Assign(Source);
    return;
  }
  // Fields are copied directly because SetShape would overwrite the alignment and size; the owner
  // then hears of one change instead of nine.
  FAlign = s->FAlign;
  FBitmap->Assign(s->FBitmap.get());
  FHotSpotX = s->FHotSpotX;
  FHotSpotY = s->FHotSpotY;
  FShape = s->FShape;
  FBlinkTime = s->FBlinkTime;
  FHeight = s->FHeight;
  FWidth = s->FWidth;
  FIsGray = s->FIsGray;
  NotifyChange();
}

void TtsCaret::SetAlign(TtsCaretAlign V) {
  if (V == FAlign) return;
  FAlign = V;
  NotifyChange();
}

void TtsCaret::SetBitmap(const TBitmap* V) {
  if (V == nullptr) return;
  FBitmap->Assign(V);
  NotifyChange();
}

void TtsCaret::SetBitmapHotSpotX(int V) {
  if (V == FHotSpotX) return;
  FHotSpotX = V;
  // The hot spot enters the offset only for a bitmap shape, so other shapes need no rebuild.
  if (FShape == csBitmap) NotifyChange();
}

void TtsCaret::SetBitmapHotSpotY(int V) {
  if (V == FHotSpotY) return;
  FHotSpotY = V;
  if (FShape == csBitmap) NotifyChange();
}

// Choosing a shape also resets the alignment that suits it, and for lines the thickness, so a
// custom alignment or thickness has to be set after the shape.
void TtsCaret::SetShape(TtsCaretShape V) {
  if (V == FShape) return;
  FShape = V;
  switch (V) {
    case csBlock: FAlign = caLeft; break;
    case csHalfBlock: FAlign = caBottom; break;
    case csVertLine:
      FAlign = caLeft;
      FWidth = 2;
      break;
    case csHorzLine:
      FAlign = caBottom;
      FHeight = 2;
      break;
    case csBitmap:
      // An empty bitmap has no usable size, so the previous height and width stay.
      if (!FBitmap->Empty()) {
        FHeight = FBitmap->Height();
        FWidth = FBitmap->Width();
      }
      break;
    case csCustom: break;
  }
  NotifyChange();
}

void TtsCaret::SetBlinkTime(int V) {
  if (V == FBlinkTime) return;
  FBlinkTime = V;
  NotifyChange();
}

void TtsCaret::SetCaretHeight(int V) {
  // Zero and negative sizes are ignored. For block, half block and vertical line shapes, a bound
  // caret's Reinit replaces the height with one derived from the cell.
  if (V <= 0 || V == FHeight) return;
  FHeight = V;
  NotifyChange();
}

void TtsCaret::SetCaretWidth(int V) {
  if (V <= 0 || V == FWidth) return;
  FWidth = V;
  NotifyChange();
}

void TtsCaret::SetIsGray(bool V) {
  if (V == FIsGray) return;
  FIsGray = V;
  NotifyChange();
}

// ---- TtsSingleCaret ----

KORVAN_PUBLISHED(TtsSingleCaret) {}

TtsSingleCaret::TtsSingleCaret(TWinControl* Control) : FControl(Control) {
  FCaret = (new TtsCaret)->Register();
  FCaret->FOnChange = [this] { CaretTypeHasChanged(); };
  Reinit();
}

TtsSingleCaret::~TtsSingleCaret() {
  SetVisible(false);
  SetLinked(false);
  // The callback captures this object, and the shape may outlive it through other users, so it is
  // cut before the count drops.
  FCaret->FOnChange = nullptr;
  FCaret->Deregister();
}

void TtsSingleCaret::SetCaretType(TtsCaret* Caret) {
  if (Caret == nullptr || Caret == FCaret) return;
  FCaret->FOnChange = nullptr;
  FCaret->Deregister();
  FCaret = Caret->Register();
  FCaret->FOnChange = [this] { CaretTypeHasChanged(); };
  CaretTypeHasChanged();
}

// The system caret gets its size when it is created, so a linked caret is destroyed and created
// again around the new measurements.
void TtsSingleCaret::CaretTypeHasChanged() {
  const bool wasLinked = FLinked;
  SetLinked(false);
  Reinit();
  if (wasLinked) SetLinked(true);
}

void TtsSingleCaret::SetCellHeight(int V) {
  if (V <= 0 || V == FCellHeight) return;
  FCellHeight = V;
  CaretTypeHasChanged();
}

void TtsSingleCaret::SetCellWidth(int V) {
  if (V <= 0 || V == FCellWidth) return;
  FCellWidth = V;
  CaretTypeHasChanged();
}

void TtsSingleCaret::Reinit() {
  // The shape's writers would call back into here.
  FCaret->FOnChange = nullptr;
  switch (FCaret->Shape()) {
    case csBlock:
      FCaret->SetCaretHeight(FCellHeight);
      FCaret->SetCaretWidth(FCellWidth);
      break;
    case csHalfBlock:
      // A cell height of 15 gives a caret of 7, and bottom alignment then moves it down by 8. A
      // cell height of 1 gives 0, which the setter refuses, leaving the old height.
      FCaret->SetCaretHeight(FCellHeight / 2);
      FCaret->SetCaretWidth(FCellWidth);
      break;
    case csVertLine: FCaret->SetCaretHeight(FCellHeight); break;
    case csHorzLine: FCaret->SetCaretWidth(FCellWidth); break;
    case csCustom:
    case csBitmap: break;
  }
  FCaret->FOnChange = [this] { CaretTypeHasChanged(); };
  const int dh = FCellHeight - FCaret->CaretHeight();
  const int dw = FCellWidth - FCaret->CaretWidth();
  TPoint off{0, 0};
  switch (FCaret->Align()) {
    case caLeft: off = {0, dh / 2}; break;
    case caTop: off = {dw / 2, 0}; break;
    case caRight: off = {dw, dh / 2}; break;
    case caBottom: off = {dw / 2, dh}; break;
    case caCenter: off = {dw / 2, dh / 2}; break;
  }
  if (FCaret->Shape() == csBitmap) {
    // Subtracting the hot spot puts that pixel of the bitmap, rather than its corner, on the
    // aligned point.
    off.x -= FCaret->BitmapHotSpotX();
    off.y -= FCaret->BitmapHotSpotY();
  }
  if (off.x != FOffset.x || off.y != FOffset.y) {
    FOffset = off;
    if (FLinked) ResetPos();
  }
}

void TtsSingleCaret::MakeShape() {
  const bool bitmap = FCaret->Shape() == csBitmap && !FCaret->Bitmap()->Empty();
  // The caret service draws solid or grey rectangles; a bitmap caret takes the bitmap's size.
  const int w = bitmap ? FCaret->Bitmap()->Width() : FCaret->CaretWidth();
  const int h = bitmap ? FCaret->Bitmap()->Height() : FCaret->CaretHeight();
  CreateCaret(FControl->Handle(), FCaret->IsGray() ? CARET_GRAY : CARET_SOLID, w, h);
}

void TtsSingleCaret::SetLinked(bool On) {
  if (On == FLinked) return;
  if (On) {
    // Without a window handle the caret stays unlinked, so a later call can try again.
    if (FControl == nullptr || !FControl->HandleAllocated()) return;
    // The blink time is read before the shape's own is applied, so that unlinking can put it back.
    FSavedBlink = GetCaretBlinkTime();
    MakeShape();
    FLinked = true;
    if (FVisible) korvan::ShowCaret(FControl->Handle());
    ResetPos();
    const int blink = FCaret->BlinkTime();
    if (blink != 0 && static_cast<UINT>(blink) != FSavedBlink) SetCaretBlinkTime(static_cast<UINT>(blink));
  } else {
    FLinked = false;
    SetCaretBlinkTime(FSavedBlink);
    DestroyCaret();
  }
}

void TtsSingleCaret::SetVisible(bool On) {
  if (On == FVisible) return;
  // The wish is kept even while unlinked; SetLinked applies it when the system caret is created.
  FVisible = On;
  if (!FLinked) return;
  if (On)
    korvan::ShowCaret(FControl->Handle());
  else
    HideCaret(FControl->Handle());
}

void TtsSingleCaret::SetPos(TPoint P) {
  // One negative coordinate moves both away: (-1, 20) becomes (32767, 32767).
  if (P.x < 0 || P.y < 0) P = {kFar, kFar};
  if (P.x == FPos.x && P.y == FPos.y) return;
  FPos = P;
  if (FLinked) ResetPos();
}

void TtsSingleCaret::ResetPos() {
  // The far position takes no offset, so it stays exact whatever the shape or alignment.
  const int x = FPos.x == kFar ? kFar : FPos.x + FOffset.x;
  const int y = FPos.y == kFar ? kFar : FPos.y + FOffset.y;
  SetCaretPos(x, y);
}

}  // namespace korvan
