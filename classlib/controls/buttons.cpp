/*
 * Implements two glyph buttons: TBitBtn, whose kind supplies a caption, modal result and stock
 * picture, and TSpeedButton, a graphic control that can latch down within a group. Both paint
 * through shared helpers: LayoutContent places glyph and caption, then DrawGlyph picks one image
 * from the strip. Grouped speed buttons hold no list of each other; a change is broadcast through
 * the parent as CM_BUTTONPRESSED and each sibling adjusts itself. The order of the published
 * properties matters, because SetKind and SetDown look at values set before them.
 */
#include "classlib/controls/buttons.h"

#include <algorithm>
#include <array>

#include "classlib/components/registry.h"
#include "classlib/controls/controls_p.h"
#include "classlib/controls/stdctrls_p.h"

namespace korvan {

using namespace stdctrls_detail;

namespace {

// The coordinates in DrawKindGlyph are written for a square of this size, so the two have to
// change together.
constexpr int kGlyphSize = 18;
constexpr TColor kGlyphBack = clOlive;  // the transparent colour of the stock glyphs

// Size of a single image in the strip: 72 x 18 with a count of 4 gives 18 x 18. The zero size for
// a missing glyph makes DrawGlyph draw nothing and LayoutContent drop the gap.
TSize GlyphSize(const TBitmap* glyph, int count) {
  if (!glyph || glyph->Empty()) return {0, 0};
  return {glyph->Width() / std::max(count, 1), glyph->Height()};
}

// Image `index` of the glyph strip at (x, y), its bottom-left colour transparent. A missing
// disabled image is embossed from the first; other missing ones fall back to the first.
void DrawGlyph(TCanvas* c, TBitmap* glyph, int count, int index, int x, int y) {
  const TSize s = GlyphSize(glyph, count);
  if (s.cx == 0 || s.cy == 0) return;
  const TColor transparent = glyph->Canvas()->Pixels(0, s.cy - 1);
  if (index == 1 && count < 2) {
    // The highlight goes first, one pixel right and down, then the shadow at the true position
    // covers most of it. What stays visible is a light edge at the lower right; the reverse order
    // would bury the shadow.
    for (int pass = 0; pass < 2; ++pass) {
      const int d = pass == 0 ? 1 : 0;
      const TColor ink = pass == 0 ? clBtnHighlight : clBtnShadow;
      for (int j = 0; j < s.cy; ++j)
        for (int i = 0; i < s.cx; ++i) {
          const TColor p = glyph->Canvas()->Pixels(i, j);
          if (p == transparent) continue;
          const int lum = GetRValue(p) + GetGValue(p) + GetBValue(p);
          // Only pixels with a channel sum below 576 are inked. Yellow, at 510, becomes part of
          // the embossed shape, while white, at 765, is left out like the background.
          if (lum < 3 * 192) c->SetPixels(x + i + d, y + j + d, ColorToRGB(ink));
        }
    }
    return;
  }
  if (index >= count) index = 0;
  c->BrushCopy(Bounds(x, y, s.cx, s.cy), glyph, Bounds(index * s.cx, 0, s.cx, s.cy), transparent);
}

// Where the glyph and the caption go inside r.
void LayoutContent(TCanvas* c, const TRect& r, TSize glyph, const std::string& caption, TButtonLayout layout,
                   int margin, int spacing, TPoint& glyphPos, TRect& textRect) {
  // DT_CALCRECT only measures: it fills calc and draws nothing. The result depends on the canvas
  // font, so callers must set the font before calling. An empty caption counts as 0 x 0.
  TRect calc = Rect(0, 0, 0, 0);
  if (!caption.empty()) DrawText(c, caption, calc, DT_SINGLELINE | DT_CALCRECT);
  const TSize text{calc.Width(), calc.Height()};
  const bool horizontal = layout == blGlyphLeft || layout == blGlyphRight;
  // Spacing counts only when there are both a glyph and a caption; otherwise a lone one would sit
  // off centre.
  const int gap = glyph.cx > 0 && text.cx > 0 ? spacing : 0;
  const int total = horizontal ? glyph.cx + gap + text.cx : glyph.cy + gap + text.cy;
  const int room = horizontal ? r.Width() : r.Height();
  // A negative margin centres glyph, gap and caption as one block. With a width of 75, a glyph of
  // 18, spacing 4 and text 30, the total is 52, start is 11 and the text begins at 33. A margin of
  // 0 or more is the distance from the edge on the glyph's side.
  const int start = margin < 0 ? (room - total) / 2 : margin;
  // These centre each part across the layout direction: gy and ty serve the left and right
  // layouts, gx and tx the top and bottom ones.
  const int gx = r.Left + (r.Width() - glyph.cx) / 2, gy = r.Top + (r.Height() - glyph.cy) / 2;
  const int tx = r.Left + (r.Width() - text.cx) / 2, ty = r.Top + (r.Height() - text.cy) / 2;
  switch (layout) {
    case blGlyphLeft:
      glyphPos = {r.Left + start, gy};
      textRect = Bounds(r.Left + start + glyph.cx + gap, ty, text.cx, text.cy);
      break;
    case blGlyphRight:
      glyphPos = {r.Right - start - glyph.cx, gy};
      textRect = Bounds(r.Right - start - glyph.cx - gap - text.cx, ty, text.cx, text.cy);
      break;
    case blGlyphTop:
      glyphPos = {gx, r.Top + start};
      textRect = Bounds(tx, r.Top + start + glyph.cy + gap, text.cx, text.cy);
      break;
    case blGlyphBottom:
      glyphPos = {gx, r.Bottom - start - glyph.cy};
      textRect = Bounds(tx, r.Bottom - start - glyph.cy - gap - text.cy, text.cx, text.cy);
      break;
  }
}

// ---- the stock glyphs, drawn once per kind -------------------------------------------------

void Dots(TCanvas* c, TColor color, std::initializer_list<std::array<int, 4>> rects) {
  // Each entry is left, top, right, bottom, with the last two exclusive: {3, 1, 15, 2} is a line
  // one pixel tall.
  c->Brush()->SetColor(color);
  for (const auto& r : rects) c->FillRect(Rect(r[0], r[1], r[2], r[3]));
}

// A thick stroke from (x0, y0) to (x1, y1), two pixels wide and tall.
void Stroke(TCanvas* c, TColor color, int x0, int y0, int x1, int y1) {
  c->Brush()->SetColor(color);
  // One step per pixel along the longer axis leaves no holes. From (6, 13) to (14, 4) n is 9, and
  // the second square lands at (6, 12). When both ends coincide n is 0, and the tests below avoid
  // dividing by it.
  const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= n; ++i) {
    const int x = x0 + (n ? (x1 - x0) * i / n : 0), y = y0 + (n ? (y1 - y0) * i / n : 0);
    c->FillRect(Rect(x, y, x + 2, y + 2));
  }
}

void DrawKindGlyph(TCanvas* c, TBitBtnKind kind) {
  switch (kind) {
    case bkOK:
    case bkYes:
      Stroke(c, clGreen, 2, 9, 6, 13);
      Stroke(c, clGreen, 6, 13, 14, 4);
      break;
    case bkAll:
      Stroke(c, clGreen, 1, 8, 4, 11);
      Stroke(c, clGreen, 4, 11, 9, 4);
      Stroke(c, clGreen, 7, 11, 10, 14);
      Stroke(c, clGreen, 10, 14, 16, 6);
      break;
    case bkCancel:
      Stroke(c, clRed, 3, 3, 13, 13);
      Stroke(c, clRed, 13, 3, 3, 13);
      break;
    case bkNo:
    case bkAbort: {
      c->Pen()->SetColor(clRed);
      c->Pen()->SetWidth(2);
      // A clear brush keeps the background inside the ring. It must be solid again before Stroke,
      // which paints by filling rectangles with the brush.
      c->Brush()->SetStyle(bsClear);
      c->Ellipse(2, 2, 16, 16);
      c->Pen()->SetWidth(1);
      c->Brush()->SetStyle(bsSolid);
      if (kind == bkNo)
        Stroke(c, clRed, 5, 12, 12, 5);
      else {
        Stroke(c, clRed, 6, 6, 11, 11);
        Stroke(c, clRed, 11, 6, 6, 11);
      }
      break;
    }
    case bkHelp:
      Dots(c, clNavy, {{6, 2, 12, 4}, {4, 4, 7, 7}, {11, 4, 14, 8}, {9, 8, 12, 10}, {8, 10, 10, 12}, {8, 14, 10, 16}});
      break;
    case bkClose:
      // Later calls paint over earlier ones: the black frame, then the teal door, then the yellow
      // handle on top of it.
      Dots(c, clBlack, {{3, 1, 15, 2}, {3, 1, 4, 17}, {14, 1, 15, 17}, {1, 16, 17, 17}});
      Dots(c, clTeal, {{4, 2, 14, 16}});
      Dots(c, clYellow, {{11, 8, 13, 10}});
      break;
    case bkRetry:
      Stroke(c, clGreen, 4, 5, 12, 5);
      Stroke(c, clGreen, 13, 6, 13, 12);
      Stroke(c, clGreen, 12, 13, 5, 13);
      Dots(c, clGreen, {{2, 3, 3, 8}, {3, 2, 4, 9}, {4, 1, 5, 10}});
      break;
    case bkIgnore:
      Dots(c, clNavy, {{7, 1, 11, 5}, {6, 6, 12, 8}, {8, 8, 10, 12}, {5, 12, 8, 17}, {10, 12, 13, 17}});
      break;
    default: break;
  }
}

// Draws a kind's picture on first request and keeps it for all buttons, so callers must neither
// free nor alter it. The array is indexed by kind, which requires bkAll to stay the highest value.
TBitmap* KindGlyph(TBitBtnKind kind) {
  static std::array<std::unique_ptr<TBitmap>, bkAll + 1> glyphs;
  auto& g = glyphs[kind];
  if (!g) {
    g = std::make_unique<TBitmap>(kGlyphSize, kGlyphSize);
    TCanvas* c = g->Canvas();
    // DrawGlyph takes its transparent colour from the bottom-left pixel, (0, 17) here. No kind
    // draws there, so this fill decides it; a new picture must leave that corner free.
    c->Brush()->SetColor(kGlyphBack);
    c->FillRect(Rect(0, 0, kGlyphSize, kGlyphSize));
    DrawKindGlyph(c, kind);
  }
  return g.get();
}

}  // namespace

// Indexed directly by kind with no range check. A new kind needs an entry at the same position
// here and in BitBtnModalResult.
std::string BitBtnCaption(TBitBtnKind Kind) {
  static const char* const kCaptions[] = {"",       "OK",  "Cancel", "&Help",   "&Yes",   "&No",
                                          "&Close", "Abort", "&Retry", "&Ignore", "&All"};
  return kCaptions[Kind];
}

// Help and Close map to mrNone: a Close button does its work in TBitBtn::Click instead of through
// a modal result.
TModalResult BitBtnModalResult(TBitBtnKind Kind) {
  static const TModalResult kResults[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                          mrNone, mrAbort, mrRetry,  mrIgnore, mrAll};
  return kResults[Kind];
}

// ---- TBitBtn -----------------------------------------------------------------------------

KORVAN_PUBLISHED(TBitBtn) {
  // Stored only when it differs from what the kind implies, so a bkCancel button with Cancel on
  // writes nothing for it. Default below follows the same scheme with bkOK and bkYes.
  p.Bool("Cancel", &TBitBtn::Cancel, &TBitBtn::SetCancel)
      .SetStoredIf([](TObject* o) {
        auto* b = static_cast<TBitBtn*>(o);
        return b->Cancel() != (b->Kind() == bkCancel || b->Kind() == bkNo);
      });
  p.String("Caption", &TBitBtn::Caption, &TBitBtn::SetCaption).StoredIf(&TBitBtn::IsCustomCaption);
  p.Bool("Default", &TBitBtn::Default, &TBitBtn::SetDefault)
      .SetStoredIf([](TObject* o) {
        auto* b = static_cast<TBitBtn*>(o);
        return b->Default() != (b->Kind() == bkOK || b->Kind() == bkYes);
      });
  p.Int("ModalResult", &TBitBtn::ModalResult, &TBitBtn::SetModalResult).StoredIf(&TBitBtn::IsCustomModalResult);
  // Kind after the values it would otherwise set, so that a form file's own values win.
  p.Enum("Kind", &TBitBtn::Kind, &TBitBtn::SetKind, bkCustom);
  p.Bitmap("Glyph", &TBitBtn::Glyph);
  p.Enum("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout, blGlyphLeft);
  p.Int("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin, -1);
  p.Int("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs, 1);
  p.Int("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing, 4);
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  // Repaints when the bitmap is edited in place, without going through SetGlyph. Capturing this is
  // sound because the button owns the bitmap.
  FGlyph->OnChange = [this](TObject*) { Invalidate(); };
}

TBitBtn::~TBitBtn() = default;

// Assigns into the existing bitmap instead of replacing it, so the OnChange hook and pointers
// handed out by Glyph() stay good.
void TBitBtn::SetGlyph(const TBitmap* v) {
  FGlyph->Assign(v);
  Invalidate();
}

// Outside of reading, a new kind overwrites caption, modal result, Default and Cancel, even ones
// set by hand. Switching to bkCustom leaves all four as they are.
void TBitBtn::SetKind(TBitBtnKind v) {
  if (v == FKind) return;
  FKind = v;
  if (v != bkCustom) {
    const bool reading = ComponentState().Contains(csReading);
    // While reading, values the file gave before Kind stand.
    if (!reading || Caption().empty()) SetCaption(BitBtnCaption(v));
    if (!reading || ModalResult() == mrNone) SetModalResult(BitBtnModalResult(v));
    if (!reading || !Default()) SetDefault(v == bkOK || v == bkYes);
    if (!reading || !Cancel()) SetCancel(v == bkCancel || v == bkNo);
  }
  Invalidate();
}

bool TBitBtn::IsCustomCaption() const { return FKind == bkCustom || Caption() != BitBtnCaption(FKind); }

// A custom button has no preset, so there any result but mrNone counts as custom.
bool TBitBtn::IsCustomModalResult() const {
  return FKind == bkCustom ? ModalResult() != mrNone : ModalResult() != BitBtnModalResult(FKind);
}

void TBitBtn::SetLayout(TButtonLayout v) {
  FLayout = v;
  Invalidate();
}

void TBitBtn::SetMargin(int v) {
  // Everything below -1 becomes -1, the value LayoutContent treats as "centre".
  FMargin = std::max(v, -1);
  Invalidate();
}

void TBitBtn::SetNumGlyphs(TNumGlyphs v) {
  // At least 1 keeps the strip divisible; the images in order are normal, disabled, pressed and
  // latched, the last used by speed buttons only.
  FNumGlyphs = std::clamp(v, 1, 4);
  Invalidate();
}

void TBitBtn::SetSpacing(int v) {
  FSpacing = v;
  Invalidate();
}

void TBitBtn::Click() {
  // A Close button on a form closes it and returns, so TButton::Click is not reached. Without a
  // parent form it acts as an ordinary button.
  if (FKind == bkClose)
    if (TCustomForm* form = ParentForm()) {
      form->Close();
      return;
    }
  TButton::Click();
}

void TBitBtn::PaintContent(const TRect& Content) {
  TCanvas* c = Canvas();
  // Must come before LayoutContent, which measures the caption with the canvas font.
  c->SetFont(Font());
  // A glyph of the button's own takes precedence over the stock picture of its kind.
  const bool stock = FGlyph->Empty() && FKind != bkCustom;
  TBitmap* glyph = stock ? KindGlyph(FKind) : FGlyph.get();
  // Stock pictures hold a single image, so NumGlyphs is ignored for them and DrawGlyph embosses
  // the disabled look.
  const int count = stock ? 1 : FNumGlyphs;
  TPoint at;
  TRect text;
  LayoutContent(c, Content, GlyphSize(glyph, count), Caption(), FLayout, FMargin, FSpacing, at, text);
  DrawGlyph(c, glyph, count, !Enabled() ? 1 : Pressed() ? 2 : 0, at.x, at.y);
  DrawCaption(c, Caption(), text, DT_SINGLELINE | DT_LEFT, Enabled(), Font()->Color());
}

// ---- TSpeedButton ------------------------------------------------------------------------

KORVAN_PUBLISHED(TSpeedButton) {
  PublishAlign(p);
  p.Bool("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp, false);
  // GroupIndex before Down: a button is down only within a group.
  p.Int("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex, 0);
  p.Bool("Down", &TSpeedButton::Down, &TSpeedButton::SetDown, false);
  p.String("Caption", &TSpeedButton::Caption, &TSpeedButton::SetCaption);
  p.Bool("Enabled", &TSpeedButton::Enabled, &TSpeedButton::SetEnabled, true);
  p.Bool("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat, false);
  p.Font("Font", &TSpeedButton::Font).SetStoredIf([](TObject* o) {
    return !static_cast<TSpeedButton*>(o)->ParentFont();
  });
  p.Bitmap("Glyph", &TSpeedButton::Glyph);
  p.Enum("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout, blGlyphLeft);
  p.Int("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin, -1);
  p.Int("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1);
  p.Bool("ParentFont", &TSpeedButton::ParentFont, &TSpeedButton::SetParentFont, true);
  p.Bool("ParentShowHint", &TSpeedButton::ParentShowHint, &TSpeedButton::SetParentShowHint, true);
  p.Bool("ShowHint", &TSpeedButton::ShowHint, &TSpeedButton::SetShowHint).SetStoredIf([](TObject* o) {
    return !static_cast<TSpeedButton*>(o)->ParentShowHint();
  });
  p.Int("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing, 4);
  p.Bool("Visible", &TSpeedButton::Visible, &TSpeedButton::SetVisible, true);
  p.Event("OnClick", &TSpeedButton::OnClick);
  p.Event("OnDblClick", &TSpeedButton::OnDblClick);
  p.Event("OnMouseDown", &TSpeedButton::OnMouseDown);
  p.Event("OnMouseMove", &TSpeedButton::OnMouseMove);
  p.Event("OnMouseUp", &TSpeedButton::OnMouseUp);
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  // csClickEvents is off because MouseUp calls Click itself, once the latched state is settled.
  SetControlStyle(ControlStyle().Exclude(csClickEvents).Exclude(csSetCaption).Exclude(csDoubleClicks));
  FGlyph->OnChange = [this](TObject*) { Invalidate(); };
  SetBounds(0, 0, 23, 22);
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetGlyph(const TBitmap* v) {
  FGlyph->Assign(v);
  Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
  FFlat = v;
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout v) {
  FLayout = v;
  Invalidate();
}

void TSpeedButton::SetMargin(int v) {
  FMargin = std::max(v, -1);
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(TNumGlyphs v) {
  FNumGlyphs = std::clamp(v, 1, 4);
  Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
  FSpacing = v;
  Invalidate();
}

// The flag belongs to the whole group: the broadcast makes every sibling with the same index copy
// it in ButtonPressed.
void TSpeedButton::SetAllowAllUp(bool v) {
  if (v == FAllowAllUp) return;
  FAllowAllUp = v;
  UpdateExclusive();
}

// Joining a group announces this button to it: if it is down, the button that was down there comes
// up, and the group takes over this one's AllowAllUp.
void TSpeedButton::SetGroupIndex(int v) {
  if (v == FGroupIndex) return;
  FGroupIndex = v;
  UpdateExclusive();
}

void TSpeedButton::SetDown(bool v) {
  // Without a group there is no latching, so a request to go down turns into up.
  if (FGroupIndex == 0) v = false;
  if (v == FDown) return;
  // The last button down in a group without AllowAllUp stays down.
  if (FDown && !FAllowAllUp) return;
  FDown = v;
  FState = v ? bsExclusive : bsUp;
  Invalidate();
  // Only going down affects the others. FDown has to be set already, since the siblings read it
  // from the sender during the broadcast.
  if (v) UpdateExclusive();
}

namespace {

// The sender of CM_BUTTONPRESSED as every button class names it: the address as a TObject.
LPARAM SenderParam(const TControl* Sender) { return reinterpret_cast<LPARAM>(static_cast<const TObject*>(Sender)); }

}  // namespace

// The message carries the group in WParam and the sender's address in LParam. It goes to the
// controls of this parent only, so two panels can both use group 1 without interfering.
void TSpeedButton::UpdateExclusive() {
  if (FGroupIndex == 0 || !Parent()) return;
  TMessage m{CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), SenderParam(this), 0};
  Parent()->Broadcast(m);
}

TSpeedButton* TSpeedButton::SiblingSpeedButton(LPARAM Sender) const {
  if (!Parent()) return nullptr;
  for (int i = 0; i < Parent()->ControlCount(); ++i) {
    TControl* c = Parent()->Controls(i);
    // The address is only compared, not followed, until it matches a control under the same
    // parent. The cast then yields null if the sender is some other button class.
    if (SenderParam(c) == Sender) return dynamic_cast<TSpeedButton*>(c);
  }
  return nullptr;
}

// Runs in each sibling that receives the broadcast. If A is down and B is pressed in the same
// group, B is already down when A gets here, and A comes up.
void TSpeedButton::ButtonPressed(int Group, TSpeedButton* Sender) {
  if (Group != FGroupIndex || Sender == this) return;
  if (Sender->FDown && FDown) {
    // Written directly, not through SetDown, which would refuse to release the last button down in
    // a group without AllowAllUp.
    FDown = false;
    FState = bsUp;
    Invalidate();
  }
  // Setting the field and not the property avoids answering the broadcast with another one.
  FAllowAllUp = Sender->FAllowAllUp;
}

void TSpeedButton::Click() { TGraphicControl::Click(); }

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !Enabled()) return;
  // A double click on a latched button raises DblClick and leaves FDragging off, so the mouse
  // release that follows neither toggles the button nor clicks.
  if (Shift.Contains(ssDouble) && FDown && FGroupIndex != 0) {
    DblClick();
    return;
  }
  if (!FDown) {
    FState = bsDown;
    Invalidate();
  }
  // Marks a press that began on this button; MouseMove and MouseUp change its state only while
  // this is set.
  FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!FDragging) return;
  // A latched button looks the same inside and outside. Any other one pops up when the mouse is
  // dragged off it and goes down again on return.
  TButtonState s = FDown ? bsExclusive : bsUp;
  if (PtInRect(ClientRect(), {X, Y})) s = FDown ? bsExclusive : bsDown;
  if (s != FState) {
    FState = s;
    Invalidate();
  }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft || !FDragging) return;
  FDragging = false;
  const bool inside = PtInRect(ClientRect(), {X, Y});
  if (FGroupIndex == 0) {
    FState = bsUp;
    Invalidate();
  } else if (inside) {
    SetDown(!FDown);
    // Taken from FDown and not from the requested value, because SetDown may refuse. Clicking the
    // only down button without AllowAllUp leaves it down, and it has to look latched.
    FState = FDown ? bsExclusive : bsUp;
    Invalidate();
  } else {
    FState = FDown ? bsExclusive : bsUp;
    Invalidate();
  }
  // Last, so that a click handler already sees the new Down value. Releasing the button outside
  // cancels the click.
  if (inside) Click();
}

void TSpeedButton::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_BUTTONPRESSED:
      // Other button classes broadcast the same message: only a speed button sibling counts.
      if (TSpeedButton* sender = SiblingSpeedButton(m.LParam)) ButtonPressed(static_cast<int>(m.WParam), sender);
      return;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      // The hover flag is kept up to date for every button, but only the flat look depends on it,
      // so others are not repainted.
      FMouseInControl = m.Msg == CM_MOUSEENTER;
      if (FFlat) Invalidate();
      return;
    case CM_ENABLEDCHANGED:
      // Drops a half-finished press from the display; a latched button stays latched. The break
      // still hands the message to the base class.
      if (!Enabled()) FState = FDown ? bsExclusive : bsUp;
      break;
    default: break;
  }
  TGraphicControl::WndProc(m);
}

void TSpeedButton::Paint() {
  TCanvas* c = Canvas();
  const TRect client = ClientRect();
  const bool pressed = FState == bsDown || FState == bsExclusive;
  TRect content = client;
  c->Brush()->SetStyle(bsSolid);
  if (FFlat) {
    c->Brush()->SetColor(Color());
    // The parent's colour replaces the button's own, so that a flat button blends into its
    // surroundings.
    if (Parent()) c->Brush()->SetColor(Parent()->Color());
    c->FillRect(client);
    if (pressed || (FMouseInControl && Enabled())) {
      TRect r = client;
      // Swapping the two colours turns the raised hover frame into a sunken one. An idle flat
      // button gets no frame.
      Frame3D(c, r, pressed ? clBtnShadow : clBtnHighlight, pressed ? clBtnHighlight : clBtnShadow, 1);
    }
    // Applied even when no frame was drawn; otherwise glyph and caption would shift as the mouse
    // enters.
    InflateRect(content, -1, -1);
  } else {
    content = DrawButtonFace(c, client, 1, bsNew, false, pressed, false);
  }
  // A latched button shows its face in the half-tone of the classic look.
  if (FState == bsExclusive) {
    // The inset of two pixels keeps the pattern off the edges. It is painted before glyph and
    // caption so as not to cover them.
    TRect face = client;
    InflateRect(face, -2, -2);
    FillDither(c, face);
  }
  if (pressed && FFlat) OffsetRect(content, 1, 1);
  c->SetFont(Font());
  TPoint at;
  TRect text;
  LayoutContent(c, content, GlyphSize(FGlyph.get(), FNumGlyphs), Caption(), FLayout, FMargin, FSpacing, at, text);
  // Disabled wins over every other state. If the strip has no image for the chosen index,
  // DrawGlyph falls back as it does for TBitBtn.
  const int index = !Enabled() ? 1 : FState == bsDown ? 2 : FState == bsExclusive ? 3 : 0;
  DrawGlyph(c, FGlyph.get(), FNumGlyphs, index, at.x, at.y);
  DrawCaption(c, Caption(), text, DT_SINGLELINE | DT_LEFT, Enabled(), Font()->Color());
}

void controls_detail::RegisterButtons() { RegisterClasses<TBitBtn, TSpeedButton>(); }

namespace {
// Initialising this constant registers both classes during static initialisation; the comma
// expression supplies its value. Calling RegisterButtons again merely replaces the two factories
// with equal ones.
[[maybe_unused]] const bool kRegistered = (controls_detail::RegisterButtons(), true);
}  // namespace

}  // namespace korvan
