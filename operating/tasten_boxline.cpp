// TBoxLine and its boxes: layout by orientation and order, the sunken boxes with characters
// or glyphs, the captions (the long one rotated in a row), the bit bytes and the press.
#include "operating/tasten_boxline.h"

#include <algorithm>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/exceptions.h"

namespace korvan {

namespace {
// Shows eight bits as boxes and keeps each box and the row's two bytes in step, whichever side is
// changed. A box's setters write its bit into the row's byte and ask the row to redraw; the row's
// byte setters go the other way, through the boxes' setters. Paint lays out the rectangles, draws
// the frames and then calls DrawBox and DrawCaptions, which later redraw single boxes from the
// same rectangles. Until the first Paint has set FPainted, drawing requests and presses are
// ignored. MouseDown finds the box by those rectangles too, then updates the bit before it raises
// the events.
constexpr int kMinBoxWidth = 10, kMaxBoxWidth = 30;
constexpr int kMaxBoxSpace = 20;
constexpr TColor kGlyphTransparent = static_cast<TColor>(0x008080);  // olive
// Font orientation counts in tenths of a degree, so this is 90 degrees anticlockwise: text reading
// from bottom to top.
constexpr int kUpwards = 900;

// Stores the value and reports whether it differed, so setters redraw only on a real change.
template <class V>
bool Change(V& Field, const V& Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}
}  // namespace

// ---- TBoxLBox ---------------------------------------------------------------------------------

KORVAN_PUBLISHED(TBoxLBox) {
  p.Bool("Enabled", &TBoxLBox::Enabled, &TBoxLBox::SetEnabled);
  p.Bool("Visible", &TBoxLBox::Visible, &TBoxLBox::SetVisible, true);
  p.Bool("Status", &TBoxLBox::Status, &TBoxLBox::SetStatus);
  p.Char("CharOn", &TBoxLBox::CharOn, &TBoxLBox::SetCharOn);
  p.Char("CharOff", &TBoxLBox::CharOff, &TBoxLBox::SetCharOff);
  p.Char("CaptShort", &TBoxLBox::CaptShort, &TBoxLBox::SetCaptShort);
  p.String("CaptLong", &TBoxLBox::CaptLong, &TBoxLBox::SetCaptLong, std::nullopt);
  p.Int("NumGlyphs", &TBoxLBox::NumGlyphs, &TBoxLBox::SetNumGlyphs);
  p.Bitmap("GlyphOn", &TBoxLBox::GlyphOn);
  p.Bitmap("GlyphOff", &TBoxLBox::GlyphOff);
  p.Bool("EnableGlyphs", &TBoxLBox::EnableGlyphs, &TBoxLBox::SetEnableGlyphs);
}

// The mask puts box 0 at the lowest bit: Index 3 gives 8. Index must be 0 to 7 for the bit to fit
// in a Byte. FOwner is a plain pointer back to the row that owns the box.
TBoxLBox::TBoxLBox(TBoxLine* AOwner, int Index)
    : FOwner(AOwner),
      FIndex(Index),
      FGlyphOn(std::make_unique<TBitmap>()),
      FGlyphOff(std::make_unique<TBitmap>()),
      FGlyphOnDis(std::make_unique<TBitmap>()),
      FGlyphOffDis(std::make_unique<TBitmap>()),
      FMask(static_cast<Byte>(1u << Index)) {}

TBoxLBox::~TBoxLBox() = default;

// FOwner, FIndex and FMask are left alone, so the box keeps its place and its bit even when the
// source sits in another row. Characters and glyphs are copied before SetEnabled and SetStatus,
// because those two may draw at once. A source of another type goes to the base class.
void TBoxLBox::Assign(TPersistent* Source) {
  auto* s = dynamic_cast<TBoxLBox*>(Source);
  if (!s) {
    TPersistent::Assign(Source);
    return;
  }
  if (s == this) return;
  FCaptShort = s->FCaptShort;
  FCaptLong = s->FCaptLong;
  FCharOn = s->FCharOn;
  FCharOff = s->FCharOff;
  FNumGlyphs = s->FNumGlyphs;
  FEnableGlyphs = s->FEnableGlyphs;
  FGlyphOn->Assign(s->FGlyphOn.get());
  FGlyphOff->Assign(s->FGlyphOff.get());
  RebuildDisabled();
  SetEnabled(s->FEnabled);
  SetStatus(s->FStatus);
  FVisible = s->FVisible;
  FOwner->Invalidate();
}

// Changes only this box's bit: with mask 4, a row byte of 1 becomes 5 when switched on and 1 again
// when switched off.
void TBoxLBox::SetStatus(bool V) {
  if (!Change(FStatus, V)) return;
  if (V)
    FOwner->FBoxStatByte |= FMask;
  else
    FOwner->FBoxStatByte &= static_cast<Byte>(~FMask);
  Draw();
}

void TBoxLBox::SetEnabled(bool V) {
  if (!Change(FEnabled, V)) return;
  if (V)
    FOwner->FBoxEnaByte |= FMask;
  else
    FOwner->FBoxEnaByte &= static_cast<Byte>(~FMask);
  Draw();
}

void TBoxLBox::SetVisible(bool V) {
  // The whole row is repainted, since DrawBox skips a hidden box and would leave its old picture
  // standing.
  if (Change(FVisible, V)) FOwner->Invalidate();
}
void TBoxLBox::SetCaptShort(char V) {
  if (Change(FCaptShort, V)) FOwner->DrawCaptions(FIndex);
}
void TBoxLBox::SetCaptLong(const std::string& V) {
  if (Change(FCaptLong, V)) FOwner->DrawCaptions(FIndex);
}
void TBoxLBox::SetCharOn(char V) {
  if (Change(FCharOn, V)) Draw();
}
void TBoxLBox::SetCharOff(char V) {
  if (Change(FCharOff, V)) Draw();
}
void TBoxLBox::SetEnableGlyphs(bool V) {
  if (Change(FEnableGlyphs, V)) Draw();
}
void TBoxLBox::SetNumGlyphs(int V) {
  // Clamped before the comparison, so setting 5 on a box that already has 2 changes nothing and
  // draws nothing.
  if (Change(FNumGlyphs, std::clamp(V, 1, 2))) Draw();
}
void TBoxLBox::SetGlyphOn(const TBitmap* V) {
  // The box's own bitmap may be passed back after being edited in place: the copy is skipped, but
  // the embossed picture is still renewed.
  if (V != FGlyphOn.get()) FGlyphOn->Assign(V);
  EmbossGlyph(FGlyphOn.get(), FGlyphOnDis.get());
  Draw();
}
void TBoxLBox::SetGlyphOff(const TBitmap* V) {
  if (V != FGlyphOff.get()) FGlyphOff->Assign(V);
  EmbossGlyph(FGlyphOff.get(), FGlyphOffDis.get());
  Draw();
}

void TBoxLBox::RebuildDisabled() {
  EmbossGlyph(FGlyphOn.get(), FGlyphOnDis.get());
  EmbossGlyph(FGlyphOff.get(), FGlyphOffDis.get());
}

void TBoxLBox::Draw() { FOwner->DrawBox(FIndex); }

// Result must be a different bitmap from Glyph, as it is resized and filled before the glyph is
// read. An empty glyph gives an empty result. Pixels that are not black are dropped and show the
// face colour.
void EmbossGlyph(const TBitmap* Glyph, TBitmap* Result) {
  const int w = Glyph->Width(), h = Glyph->Height();
  Result->SetSize(w, h);
  if (w == 0 || h == 0) return;
  TCanvas* out = Result->Canvas();
  out->Brush()->SetStyle(bsSolid);
  out->Brush()->SetColor(clBtnFace);
  out->FillRect(Rect(0, 0, w, h));
  const TCanvas* in = const_cast<TBitmap*>(Glyph)->Canvas();
  // The highlight goes first so that the shadow wins where they meet. A black pixel at (3, 4) sets
  // the highlight at (4, 5), then the shadow at (3, 4); a highlight that would fall outside the
  // picture is left out.
  for (int pass = 0; pass < 2; ++pass) {
    const int d = pass == 0 ? 1 : 0;
    const TColor ink = ColorToRGB(pass == 0 ? clBtnHighlight : clBtnShadow);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (ColorToRGB(in->Pixels(x, y)) == ColorToRGB(clBlack) && x + d < w && y + d < h) out->SetPixels(x + d, y + d, ink);
  }
}

// ---- TBoxLine ---------------------------------------------------------------------------------

KORVAN_PUBLISHED(TBoxLine) {
  p.Color("ColBgnd", &TBoxLine::ColBgnd, &TBoxLine::SetColBgnd);
  p.Enum("Orientation", &TBoxLine::Orientation, &TBoxLine::SetOrientation);
  p.Bool("OrderUp", &TBoxLine::OrderUp, &TBoxLine::SetOrderUp);
  p.Bool("CaptLeft", &TBoxLine::CaptLeft, &TBoxLine::SetCaptLeft);
  p.Bool("Toggle", &TBoxLine::Toggle, &TBoxLine::SetToggle);
  p.Int("BoxWidth", &TBoxLine::BoxWidth, &TBoxLine::SetBoxWidth);
  p.Int("BoxSpace", &TBoxLine::BoxSpace, &TBoxLine::SetBoxSpace);
  p.Color("ColorFontEna", &TBoxLine::ColorFontEna, &TBoxLine::SetColorFontEna);
  p.Color("ColorFontDis", &TBoxLine::ColorFontDis, &TBoxLine::SetColorFontDis);
  p.Color("ColorFontOn", &TBoxLine::ColorFontOn, &TBoxLine::SetColorFontOn);
  p.Color("ColorEnable", &TBoxLine::ColorEnable, &TBoxLine::SetColorEnable);
  p.Color("ColorOn", &TBoxLine::ColorOn, &TBoxLine::SetColorOn);
  p.Color("ColorDisable", &TBoxLine::ColorDisable, &TBoxLine::SetColorDisable);
  p.Enum("Glyphmode", &TBoxLine::Glyphmode, &TBoxLine::SetGlyphmode);
  p.Int("BoxEnaByte", &TBoxLine::BoxEnaByte, &TBoxLine::SetBoxEnaByte);
  p.Int("BoxStatByte", &TBoxLine::BoxStatByte, &TBoxLine::SetBoxStatByte);
  p.Object("Box0", &TBoxLine::Box0);
  p.Object("Box1", &TBoxLine::Box1);
  p.Object("Box2", &TBoxLine::Box2);
  p.Object("Box3", &TBoxLine::Box3);
  p.Object("Box4", &TBoxLine::Box4);
  p.Object("Box5", &TBoxLine::Box5);
  p.Object("Box6", &TBoxLine::Box6);
  p.Object("Box7", &TBoxLine::Box7);
  p.Event("OnBox0Click", &TBoxLine::OnBox0Click);
  p.Event("OnBox1Click", &TBoxLine::OnBox1Click);
  p.Event("OnBox2Click", &TBoxLine::OnBox2Click);
  p.Event("OnBox3Click", &TBoxLine::OnBox3Click);
  p.Event("OnBox4Click", &TBoxLine::OnBox4Click);
  p.Event("OnBox5Click", &TBoxLine::OnBox5Click);
  p.Event("OnBox6Click", &TBoxLine::OnBox6Click);
  p.Event("OnBox7Click", &TBoxLine::OnBox7Click);
  p.Event("onClick", &TBoxLine::onClick);
  p.Event("OnRepaint", &TBoxLine::OnRepaint);
}

TBoxLine::TBoxLine(TComponent* AOwner) : TCustomControl(AOwner), FRotFont(std::make_unique<TFont>()) {
  // The row owns its boxes, and the loop index fixes each one's bit and event for good.
  for (int i = 0; i < kBoxes; ++i) FBoxes[static_cast<std::size_t>(i)] = std::make_unique<TBoxLBox>(this, i);
  SetBounds(Left(), Top(), 85, 160);
  SetColor(clBtnFace);
  Canvas()->Font()->SetName("Arial");
  Canvas()->Font()->SetSize(9);
  // The rotated font is a copy taken here, so it keeps this size when Paint later fits the canvas
  // font to the box width.
  FRotFont->Assign(*Canvas()->Font());
  FRotFont->SetOrientation(kUpwards);
}

TBoxLine::~TBoxLine() = default;

TBoxLBox* TBoxLine::Box(int Index) const {
  CheckIndex(Index, 0, kBoxes - 1, "Box");
  return FBoxes[static_cast<std::size_t>(Index)].get();
}

// Returns a reference to the member itself, so the caller can test and call the handler in place.
// The index is not checked and must be 0 to 7.
TNotifyEvent& TBoxLine::BoxEvent(int Index) {
  TNotifyEvent* events[kBoxes] = {&OnBox0Click, &OnBox1Click, &OnBox2Click, &OnBox3Click,
                                   &OnBox4Click, &OnBox5Click, &OnBox6Click, &OnBox7Click};
  return *events[Index];
}

void TBoxLine::SetColBgnd(TColor V) {
  if (!Change(FColBgnd, V)) return;
  // Paint and DrawCaptions fill with Color(), so the value has to be passed on to the control.
  SetColor(V);
  Invalidate();
}

void TBoxLine::SetOrientation(TOrientation V) {
  if (!Change(FOrientation, V)) return;
  // Swaps only when the present shape does not suit: 85 x 160 becomes 160 x 85 on turning
  // horizontal, while a control already 200 x 60 keeps its size.
  if ((V == orVertical && Height() < Width()) || (V == orHorizontal && Width() < Height()))
    SetBounds(Left(), Top(), Height(), Width());
  Invalidate();
}

// Makes a setter that repaints the whole row on a change, with the parameter type taken from the
// field.
#define KORVAN_BOXLINE_SETTER(Name, Field) \
  void TBoxLine::Name(decltype(Field) V) { \
    if (Change(Field, V)) Invalidate();    \
  }
KORVAN_BOXLINE_SETTER(SetOrderUp, FOrderUp)
KORVAN_BOXLINE_SETTER(SetCaptLeft, FCaptLeft)
KORVAN_BOXLINE_SETTER(SetGlyphmode, FGlyphmode)
KORVAN_BOXLINE_SETTER(SetColorEnable, FColorEnable)
KORVAN_BOXLINE_SETTER(SetColorOn, FColorOn)
KORVAN_BOXLINE_SETTER(SetColorDisable, FColorDisable)
KORVAN_BOXLINE_SETTER(SetColorFontEna, FColorFontEna)
KORVAN_BOXLINE_SETTER(SetColorFontDis, FColorFontDis)
KORVAN_BOXLINE_SETTER(SetColorFontOn, FColorFontOn)
#undef KORVAN_BOXLINE_SETTER

void TBoxLine::SetBoxWidth(int V) {
  if (Change(FBoxWidth, std::clamp(V, kMinBoxWidth, kMaxBoxWidth))) Invalidate();
}

void TBoxLine::SetBoxSpace(int V) {
  if (Change(FBoxSpace, std::clamp(V, 0, kMaxBoxSpace))) Invalidate();
}

void TBoxLine::SetBoxEnaByte(Byte V) {
  // The byte is stored first, so the bits the boxes write back are already in place and leave it
  // unchanged. Boxes whose bit stays the same return early without drawing.
  if (Change(FBoxEnaByte, V))
    for (auto& b : FBoxes) b->SetEnabled((V & b->FMask) != 0);
}

void TBoxLine::SetBoxStatByte(Byte V) {
  // Going from 0 to 5 switches on boxes 0 and 2 only; the others find their Status unchanged.
  if (Change(FBoxStatByte, V))
    for (auto& b : FBoxes) b->SetStatus((V & b->FMask) != 0);
}

// ---- Painting ---------------------------------------------------------------------------------

void TBoxLine::Layout() {
  const int w = Width(), h = Height(), bw = FBoxWidth, bs = FBoxSpace;
  const bool vertical = FOrientation == orVertical;
  int across0 = 0;
  // Leaves room for the short caption on the outer side. With width 85, box width 15 and space 4,
  // the column starts at 19, or at 51 with CaptLeft, where 4 + 15 pixels remain to its right.
  if (vertical)
    across0 = FCaptLeft ? w - (bs + bw) - bw : bs + bw;
  else
    across0 = FCaptLeft ? bs + bw : h - (bs + bw) - bw;
  for (int k = 0; k < kBoxes; ++k) {
    TRect& r = FBoxes[static_cast<std::size_t>(k)]->FRect;
    int from = 0;  // the box's start along the row: top for a column, left for a row
    if (vertical)
      from = FOrderUp ? h - bs / 2 - bw - k * (bw + bs) : bs / 2 + k * (bw + bs);
    else
      from = FOrderUp ? bs / 2 + k * (bw + bs) : w - bw / 2 - bw - k * (bw + bs);
    r = vertical ? Bounds(across0, from, bw, bw) : Bounds(from, across0, bw, bw);
  }
}

void TBoxLine::Paint() {
  // Set before any drawing, because DrawBox and DrawCaptions below return at once without it.
  FPainted = true;
  TCustomControl::Paint();
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->FillRect(Rect(0, 0, Width(), Height()));
  // Must run on each Paint before the frames are drawn: the next step replaces every visible box's
  // rectangle with the one DrawButtonFace returns, and Layout restores the full size first.
  Layout();
  for (auto& b : FBoxes)
    if (b->FVisible) b->FRect = DrawButtonFace(c, b->FRect, 1, bsNew, false, true, false);
  // A negative height asks for the character height itself: a box width of 15 gives -13.
  // DrawCaptions takes its sizes from this font.
  c->Font()->SetHeight(2 - FBoxWidth);
  for (int k = 0; k < kBoxes; ++k) {
    // Glyphs can be changed through the GlyphOn and GlyphOff pointers without a setter running, so
    // the embossed pictures are made again here.
    FBoxes[static_cast<std::size_t>(k)]->RebuildDisabled();
    DrawBox(k);
    DrawCaptions(k);
  }
  if (OnRepaint) OnRepaint(this);
}

bool TBoxLine::UsesGlyphs(const TBoxLBox& B) const {
  return FGlyphmode == blGlyphEnable || (FGlyphmode == blGlyphIndividual && B.FEnableGlyphs);
}

// Tries the glyph first and falls back to the character when the bitmap for the current Status is
// empty, so a row in glyph mode still shows its bits before pictures are loaded.
void TBoxLine::DrawBox(int Index) {
  const TBoxLBox& b = *Box(Index);
  if (!FPainted || !b.FVisible) return;
  TCanvas* c = Canvas();
  const TRect& r = b.FRect;
  c->Brush()->SetStyle(bsSolid);
  if (UsesGlyphs(b)) {
    const TBitmap* glyph = b.FStatus ? b.FGlyphOn.get() : b.FGlyphOff.get();
    if (!glyph->Empty()) {
      if (b.FNumGlyphs == 1) {
        c->StretchDraw(r, b.FEnabled ? glyph : (b.FStatus ? b.FGlyphOnDis.get() : b.FGlyphOffDis.get()));
        return;
      }
      // With two pictures in one bitmap, the left half is for enabled and the right for disabled:
      // a width of 32 splits into 0 to 16 and 16 to 32. An odd last column is not used.
      const int half = glyph->Width() / 2;
      const TRect source = b.FEnabled ? Rect(0, 0, half, glyph->Height()) : Rect(half, 0, 2 * half, glyph->Height());
      c->Brush()->SetColor(b.FEnabled ? FColorEnable : FColorDisable);
      c->FillRect(r);
      c->BrushCopy(r, glyph, source, kGlyphTransparent);
      return;
    }
  }
  // Disabled outranks on when the colours are chosen, but the character below still shows the
  // Status.
  TColor font = FColorFontEna, back = FColorEnable;
  if (!b.FEnabled) {
    font = FColorFontDis;
    back = FColorDisable;
  } else if (b.FStatus) {
    font = FColorFontOn;
    back = FColorOn;
  }
  c->Brush()->SetColor(back);
  c->Font()->SetColor(font);
  c->TextRect(r, r.Left + 2, r.Top - 2, std::string(1, b.FStatus ? b.FCharOn : b.FCharOff));
}

// Places both captions from the box's rectangle as Paint left it, the short one in a cell one box
// width across and the long one in the space on the other side. Brush and font colour are set
// again because DrawBox leaves its own behind.
void TBoxLine::DrawCaptions(int Index) {
  const TBoxLBox& b = *Box(Index);
  if (!FPainted || !b.FVisible) return;
  TCanvas* c = Canvas();
  const TRect& B = b.FRect;
  const int bw = FBoxWidth, bs = FBoxSpace;
  TRect cell, area;
  if (FOrientation == orVertical) {
    if (FCaptLeft) {
      cell = Rect(B.Right + bs, B.Top, B.Right + bs + bw, B.Bottom);
      area = Rect(bs, B.Top, B.Left - bs, B.Bottom);
    } else {
      cell = Rect(B.Left - bs - bw, B.Top, B.Left - bs, B.Bottom);
      area = Rect(B.Right + bs, B.Top, Width() - bs, B.Bottom);
    }
  } else if (FCaptLeft) {
    cell = Rect(B.Left, B.Top - bs - bw, B.Right, B.Top - bs);
    area = Rect(B.Left, B.Bottom + bs, B.Right, Height() - bs);
  } else {
    cell = Rect(B.Left, B.Bottom + bs, B.Right, B.Bottom + bs + bw);
    area = Rect(B.Left, bs, B.Right, B.Top - bs);
  }
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Color());
  c->Font()->SetColor(clBlack);
  c->TextRect(cell, cell.Left + 2, cell.Top - 2, std::string(1, b.FCaptShort));
  const int size = c->Font()->Size();
  // The long caption is one size smaller. The size is put back at the end; otherwise the captions
  // would shrink from box to box.
  c->Font()->SetSize(size - 1);
  const int wl = c->TextWidth(b.FCaptLong);
  if (FOrientation == orHorizontal) {
    TFont kept;
    kept.Assign(*c->Font());
    c->SetFont(FRotFont.get());
    c->Font()->SetColor(clBlack);
    // Rotated text runs upwards from its anchor. Below the box it is anchored its own length down,
    // so with a top of 38 and a length of 40 it runs from 78 up to 38 and ends at the box. Above
    // the box it starts at the area's bottom edge.
    c->TextRect(area, area.Left - 2, FCaptLeft ? area.Top + wl : area.Bottom, b.FCaptLong);
    c->SetFont(&kept);
  } else {
    // To the left of a column the text is moved so that it ends next to the box: a right edge of
    // 47 and a length of 30 give a start of 17.
    c->TextRect(area, FCaptLeft ? area.Right - wl : area.Left, area.Top - 2, b.FCaptLong);
  }
  c->Font()->SetSize(size);
}

// Before the first Paint the boxes have no rectangles to test. A press on a disabled box, or
// between boxes, raises nothing.
void TBoxLine::MouseDown(TMouseButton, TShiftState, int X, int Y) {
  if (!FPainted) return;
  for (int k = 0; k < kBoxes; ++k) {
    TBoxLBox& b = *FBoxes[static_cast<std::size_t>(k)];
    if (!PtInRect(b.FRect, {X, Y})) continue;
    if (!b.FEnabled) return;
    // Goes through SetStatus so that the row's byte and the picture are up to date before either
    // event runs.
    if (FToggle) b.SetStatus(!b.FStatus);
    if (TNotifyEvent& e = BoxEvent(k)) e(this);
    // Status is read again here, so a change made by the box's own handler is what the row's event
    // reports.
    if (onClick) onClick(this, k, b.FStatus);
    return;
  }
}

void RegisterTastenBoxLine() { RegisterClasses<TBoxLine>(); }

namespace {
// Registers the class during static initialisation; the comma expression only gives the call a
// value to initialise the constant with.
[[maybe_unused]] const bool kRegistered = (RegisterTastenBoxLine(), true);
}

}  // namespace korvan
