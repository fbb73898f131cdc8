// The rotated label TRotLabel and the gradient background TBackGround of unit KrvMisc2.
#include "system/krvmisc2_rotlabel.h"

#include <cmath>
#include <numbers>

#include "classlib/components/registry.h"
#include "classlib/controls/menus.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {
// Truncation toward zero of one term.
int T(double v) { return static_cast<int>(v); }
}  // namespace

// ---- TRotLabel --------------------------------------------------------------------------------

KORVAN_PUBLISHED(TRotLabel) {
  p.Enum("Align", &TRotLabel::Align, &TRotLabel::SetAlign, alNone);
  p.String("Caption", &TRotLabel::Caption, &TRotLabel::SetCaption);
  // The stored-if test leaves the colour out while ParentColor is on, because it then follows the
  // parent; Font and ShowHint below are treated the same way.
  p.Color("Color", &TRotLabel::Color, &TRotLabel::SetColor, clBtnFace)
      .SetStoredIf([](TObject* o) { return !static_cast<TRotLabel*>(o)->ParentColor(); });
  p.Int("DragCursor", &TRotLabel::DragCursor, &TRotLabel::SetDragCursor, crDrag);
  p.Enum("DragMode", &TRotLabel::DragMode, &TRotLabel::SetDragMode, dmManual);
  p.Bool("Enabled", &TRotLabel::Enabled, &TRotLabel::SetEnabled, true);
  p.Component("FocusControl", &TRotLabel::FocusControl, &TRotLabel::SetFocusControl);
  p.Font("Font", &TRotLabel::Font).SetStoredIf([](TObject* o) { return !static_cast<TRotLabel*>(o)->ParentFont(); });
  p.Bool("ParentColor", &TRotLabel::ParentColor, &TRotLabel::SetParentColor, true);
  p.Bool("ParentFont", &TRotLabel::ParentFont, &TRotLabel::SetParentFont, false);
  p.Bool("ParentShowHint", &TRotLabel::ParentShowHint, &TRotLabel::SetParentShowHint, true);
  p.Component("PopupMenu", &TRotLabel::PopupMenu, &TRotLabel::SetPopupMenu);
  p.Bool("ShowAccelChar", &TRotLabel::ShowAccelChar, &TRotLabel::SetShowAccelChar, true);
  p.Bool("ShowHint", &TRotLabel::ShowHint, &TRotLabel::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TRotLabel*>(o)->ParentShowHint(); });
  p.Bool("Visible", &TRotLabel::Visible, &TRotLabel::SetVisible, true);
  p.Int("rlAngle", &TRotLabel::rlAngle, &TRotLabel::SetAngle, 0);
  p.Enum("rlStyle3D", &TRotLabel::rlStyle3D, &TRotLabel::setStyleEffect, rlRaised);
  // The defaults given here repeat the field initialisers in the header (5, -5, 8421504), so a
  // change to one has to be made in the other.
  p.Int("rlShOffSetH", &TRotLabel::rlShOffSetH, &TRotLabel::SetFhOffSet, 5);
  p.Int("rlShOffSetV", &TRotLabel::rlShOffSetV, &TRotLabel::SetFvOffSet, -5);
  p.Color("rlShColor", &TRotLabel::rlShColor, &TRotLabel::SetShadowColor, static_cast<TColor>(8421504));
  p.Bool("rlTransparent", &TRotLabel::rlTransparent, &TRotLabel::SetTransparent, true);
  p.Event("onClick", &TRotLabel::OnClick);
  p.Event("onDblClick", &TRotLabel::OnDblClick);
  p.Event("OnDragDrop", &TRotLabel::OnDragDrop);
  p.Event("OnDragOver", &TRotLabel::OnDragOver);
  p.Event("OnEndDrag", &TRotLabel::OnEndDrag);
  p.Event("OnMouseDown", &TRotLabel::OnMouseDown);
  p.Event("OnMouseMove", &TRotLabel::OnMouseMove);
  p.Event("OnMouseUp", &TRotLabel::OnMouseUp);
}

TRotLabel::TRotLabel(TComponent* AOwner) : TCustomLabel(AOwner), FDegToRad(std::numbers::pi / 180.0) {
  // The qualified name is needed: this class has its own SetTransparent, which hides the base one
  // and would return at once here because FRlTransparent starts as true. The base label stays
  // transparent and Paint draws the box itself.
  TCustomLabel::SetTransparent(true);
  TCustomLabel::SetAutoSize(false);
  SetBounds(Left(), Top(), 115, 115);
  Font()->SetName("Arial");
  Font()->SetStyle(TFontStyles{fsBold});
  Font()->SetSize(16);
  Font()->SetColor(static_cast<TColor>(255));
}

TRotLabel::~TRotLabel() = default;

// The comparison uses the raw value, so 360 given to a label at 0 passes it, is stored as 0 and
// still repaints.
void TRotLabel::SetAngle(int Value) {
  if (Value == FAngle) return;
  DirectAngle(Value);
  Invalidate();
}

void TRotLabel::DirectAngle(int Value) {
  // The remainder keeps the sign of Value, so a negative angle needs one more turn: 725 becomes 5,
  // -90 stays -90 and is then lifted to 270. Paint relies on the range 0..359.
  FAngle = Value % 360;
  if (FAngle < 0) FAngle += 360;
}

void TRotLabel::setStyleEffect(T3DEffect Value) { SetAndInvalidate(FStyle3D, Value); }

void TRotLabel::SetShadowColor(TColor Value) { SetAndInvalidate(FShColor, Value); }

void TRotLabel::SetFhOffSet(int Value) {
  if (Value == FShOffSetH) return;
  FShOffSetH = Value;
  // The offsets show only in the shadowed look. In the other styles the new value just waits, and
  // setStyleEffect repaints when the style changes.
  if (FStyle3D == rlShadowed) Invalidate();
}

void TRotLabel::SetFvOffSet(int Value) {
  if (Value == FShOffSetV) return;
  FShOffSetV = Value;
  if (FStyle3D == rlShadowed) Invalidate();
}

void TRotLabel::SetTransparent(bool Value) {
  if (Value == FRlTransparent) return;
  FRlTransparent = Value;
  // Color is read before ParentColor is switched off, so the box keeps the inherited shade. Going
  // back to transparent does not undo this: the fixed colour and ParentColor = false remain.
  if (!Value) {
    // The box takes the colour shown now, no longer the parent's.
    TColor c = Color();
    SetColor(c);
    SetParentColor(false);
  }
  Invalidate();
}

// Has the shape of a notification handler; the sender is ignored and the label simply repaints.
void TRotLabel::StyleChanged(TObject*) { Invalidate(); }

void TRotLabel::Paint() {
  // Kept in fields so that CosAngle and SinAngle report the angle of the last paint, not one set
  // since.
  FCos = std::cos(FAngle * FDegToRad);
  FSin = std::sin(FAngle * FDegToRad);
  const double c = FCos, s = FSin;
  // Pixel shifts of the white copy (h) and the black copy (d). Raised puts white up and left and
  // black down and right; lowered swaps them.
  int h = 0, d = 0;
  if (FStyle3D == rlRaised) {
    h = -1;
    d = 1;
  } else if (FStyle3D == rlLowered) {
    h = 1;
    d = -1;
  }
  TCanvas* cv = Canvas();
  cv->SetFont(Font());
  // The text must be measured unturned, because the formulas below rotate the flat width and
  // height themselves.
  cv->Font()->SetOrientation(0);
  cv->Brush()->SetStyle(bsClear);
  const std::string& text = Caption();
  const int W = cv->TextWidth(text), H = cv->TextHeight(text);
  const int cx = Width() / 2, cy = Height() / 2;
  // Turns the caption's top-left corner counterclockwise around the centre, with y growing
  // downwards. For a 115 by 115 control and a text of 80 by 20 the centre is 57,57; angle 0 gives
  // 17,47 and angle 90 gives 47,97, from where the text runs upwards. Each term is truncated
  // separately before the sum.
  const int X0 = cx - T(W / 2.0 * c) - T(H / 2.0 * s);
  const int Y0 = T(W / 2.0 * s) + cy - T(H / 2.0 * c);
  FOrigin = {X0, Y0};

  // The box is 10 pixels wider and 7 higher than the text. Its corners go round in order, as
  // Polygon needs: with the 80 by 20 text at angle 0 they are 12,44, then 102,44, then 102,70,
  // then 12,70. They are computed for a transparent label too, so BoxCorners stays current.
  const double w2 = (W + 10) / 2.0, h2 = (H + 7) / 2.0;
  FBox = {{cx - T(w2 * c) - T(h2 * s), T(w2 * s) + cy - T(h2 * c)},
          {T(w2 * c) + cx - T(h2 * s), cy - T(w2 * s) - T(h2 * c)},
          {T(w2 * c) + cx + T(h2 * s), cy - T(w2 * s) + T(h2 * c)},
          {cx - T(w2 * c) + T(h2 * s), T(w2 * s) + cy + T(h2 * c)}};
  if (!FRlTransparent) {
    cv->Brush()->SetColor(Color());
    cv->Brush()->SetStyle(bsSolid);
    cv->Polygon(FBox);
    // Back to a clear brush, or the text output would fill its own background over the box.
    cv->Brush()->SetStyle(bsClear);
  }

  // The rotated font, used with the colour set just before each output.
  cv->Font()->SetOrientation(FAngle * 10);
  auto out = [&](TColor color, int x, int y) {
    cv->Font()->SetColor(color);
    cv->TextOut(x, y, text);
  };
  if (FStyle3D == rlLowered || FStyle3D == rlRaised) {
    out(clWhite, X0 + h, Y0 + h);
    out(clBlack, X0 + d, Y0 + d);
  } else if (FStyle3D == rlShadowed) {
    // The shadow offset is in screen pixels and does not turn with the caption; the defaults 5 and
    // -5 place it to the right and above.
    out(FShColor, X0 + FShOffSetH, Y0 + FShOffSetV);
  }
  // The caption goes last so that it covers the highlight or shadow copies where they overlap.
  out(Font()->Color(), X0, Y0);
  cv->Font()->SetOrientation(0);
}

// ---- TBackGround ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TBackGround) {
  p.Enum("Align", &TBackGround::Align, &TBackGround::SetAlign, alNone);
  p.Int("DragCursor", &TBackGround::DragCursor, &TBackGround::SetDragCursor, crDrag);
  p.Enum("DragMode", &TBackGround::DragMode, &TBackGround::SetDragMode, dmManual);
  p.Bool("Enabled", &TBackGround::Enabled, &TBackGround::SetEnabled, true);
  p.Bool("ParentShowHint", &TBackGround::ParentShowHint, &TBackGround::SetParentShowHint, true);
  p.Bool("ShowHint", &TBackGround::ShowHint, &TBackGround::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TBackGround*>(o)->ParentShowHint(); });
  p.Bool("Visible", &TBackGround::Visible, &TBackGround::SetVisible, true);
  p.Enum("FillDirection", &TBackGround::FillDirection, &TBackGround::SetFillDirection, fdTopToBottom);
  p.Color("BeginColor", &TBackGround::BeginColor, &TBackGround::SetBeginColor, static_cast<TColor>(16711680));
  p.Color("EndColor", &TBackGround::EndColor, &TBackGround::SetEndColor, static_cast<TColor>(0));
  p.Bool("AutoSize", &TBackGround::AutoSize, &TBackGround::SetAutoSize, false);
  p.Bool("Realize", &TBackGround::Realize, &TBackGround::SetRealize, true);
  p.Int("NumberOfColors", &TBackGround::NumberOfColors, &TBackGround::SetNumberOfColors, 64).Range(1, 256);
}

TBackGround::TBackGround(TComponent* AOwner) : TGraphicControl(AOwner), FBitmap(std::make_unique<TBitmap>()) {
  SetBounds(Left(), Top(), 50, 50);
  SetAlign(alNone);
}

TBackGround::~TBackGround() = default;

void TBackGround::SetFillDirection(TFillDirection Value) { SetAndInvalidate(FFillDirection, Value); }
void TBackGround::SetBeginColor(TColor Value) { SetAndInvalidate(FBeginColor, Value); }
void TBackGround::SetEndColor(TColor Value) { SetAndInvalidate(FEndColor, Value); }
void TBackGround::SetAutoSize(bool Value) { SetAndInvalidate(FAutoSize, Value); }
void TBackGround::SetRealize(bool Value) { SetAndInvalidate(FRealize, Value); }

void TBackGround::SetNumberOfColors(TNumberOfColors Value) {
  // The check comes before any assignment, so a rejected count leaves the control as it was. The
  // type is unsigned, so 0 is the one value below the range.
  if (Value < 1 || Value > 256)
    throw ERangeError("NumberOfColors " + std::to_string(Value) + " out of range 1..256");
  if (Value == FNumberOfColors) return;
  FNumberOfColors = Value;
  // MakePalette builds one entry more than there are bands. With 255 bands that makes 256 entries;
  // 256 bands would make 257.
  FBands = (Value == 256 && FRealize) ? 255 : Value;
  Invalidate();
}

void TBackGround::MakePalette(Byte R0, Byte G0, Byte B0, int dR, int dG, int dB) {
  const int N = FBands;
  // Entry 0 repeats the begin colour; entries 1 to N hold the ramp itself.
  std::vector<TPaletteEntry> entries(static_cast<std::size_t>(N) + 1);
  entries[0] = {R0, G0, B0, 0};
  for (int j = 1; j <= N; ++j) {
    // The ramp reaches both ends exactly, as j - 1 runs from 0 to N - 1. For a channel going from
    // 255 to 0 with N = 64, entry 2 is 255 - 4 = 251 and entry 64 is 0. Below two entries N - 1
    // would be a zero divisor, so the begin colour is used.
    auto ch = [&](Byte c0, int dc) { return static_cast<Byte>(N >= 2 ? c0 + MulDiv(j - 1, dc, N - 1) : c0); };
    entries[j] = {ch(R0, dR), ch(G0, dG), ch(B0, dB), 0};
  }
  FPalette = std::move(entries);
  // Palettes have no effect on true-colour surfaces: the handle only tells one apart from the last.
  static std::uintptr_t next = 0;
  // The counter is shared by the instances and is raised before use, so 0 remains free to mean
  // that no palette was made yet.
  FPaletteHandle = ++next;
}

void TBackGround::Paint() {
  const int w = Width(), hgt = Height();
  FBitmap->SetSize(w, hgt);
  // System colours are resolved to real RGB first, since the channel values are taken apart next.
  // The differences are signed: a falling channel gives a negative one.
  const TColor b = ColorToRGB(FBeginColor), e = ColorToRGB(FEndColor);
  const Byte R0 = GetRValue(b), G0 = GetGValue(b), B0 = GetBValue(b);
  const int dR = GetRValue(e) - R0, dG = GetGValue(e) - G0, dB = GetBValue(e) - B0;
  TCanvas* bc = FBitmap->Canvas();
  bc->Pen()->SetStyle(psSolid);
  bc->Pen()->SetMode(pmCopy);
  if (FRealize) MakePalette(R0, G0, B0, dR, dG, dB);
  const int N = FBands;
  bc->Brush()->SetStyle(bsSolid);
  // Each band ends where its neighbour begins, because both edges come from the same MulDiv
  // expression, so no gaps appear. With 64 bands on 50 pixels some bands are empty: band 1 covers
  // 1 to 2 and band 2 covers 2 to 2. The reversed directions mirror the index, so band 0 lies at
  // the far edge.
  for (int k = 0; k < N; ++k) {
    TRect r;
    switch (FFillDirection) {
      case fdTopToBottom: r = {0, MulDiv(k, hgt, N), w, MulDiv(k + 1, hgt, N)}; break;
      case fdBottomToTop: r = {0, MulDiv(N - 1 - k, hgt, N), w, MulDiv(N - k, hgt, N)}; break;
      case fdLeftToRight: r = {MulDiv(k, w, N), 0, MulDiv(k + 1, w, N), hgt}; break;
      case fdRightToLeft: r = {MulDiv(N - 1 - k, w, N), 0, MulDiv(N - k, w, N), hgt}; break;
    }
    // Here the share is k of N, unlike the palette's N - 1: with 64 bands a channel falling from
    // 255 to 0 ends at 4 in the last band.
    TColor color = N == 1 ? b
                          : RGB(static_cast<Byte>(R0 + MulDiv(k, dR, N)), static_cast<Byte>(G0 + MulDiv(k, dG, N)),
                                static_cast<Byte>(B0 + MulDiv(k, dB, N)));
    // A palette-relative colour resolves to the same RGB on a true-colour surface.
    bc->Brush()->SetColor(color);
    bc->FillRect(r);
  }
  // The finished bitmap is copied in one step, so the bands do not appear on screen one by one.
  Canvas()->Draw(0, 0, FBitmap.get());
}

void RegisterKrvMisc2Graphics() { RegisterClasses<TRotLabel, TBackGround>(); }

namespace {
// The comma expression registers the classes during static initialisation and then yields true for
// the constant.
[[maybe_unused]] const bool kRegistered = (RegisterKrvMisc2Graphics(), true);
}

}  // namespace korvan
