// TKvNCButton: drawing into the owner form's frame, the hit test and the press, move and
// release through the form's non-client messages.
#include "operating/tasten_ncbutton.h"

#include <algorithm>

#include "classlib/backend/metrics.h"
#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/exceptions.h"

namespace korvan {

namespace {
// Codes are handed out once per process, never again.
Word NCHitCounter = TKvNCButton::kFirstHitCode;

// The constructor's initializer list calls this, so a wrong owner throws before the glyph and font
// are allocated or the frame is hooked. The cast of a null owner gives null too and ends in the
// same exception.
TCustomForm* OwnerForm(TComponent* AOwner) {
  auto* form = dynamic_cast<TCustomForm*>(AOwner);
  if (!form) throw EInvalidOperation("The owner of a TKvNCButton must be a form");
  return form;
}
}  // namespace

KORVAN_PUBLISHED(TKvNCButton) {
  p.Font("Font", &TKvNCButton::Font);
  p.Enum("Alignment", &TKvNCButton::Alignment, &TKvNCButton::SetAlignment);
  p.String("Caption", &TKvNCButton::Caption, &TKvNCButton::SetCaption, std::nullopt);
  p.Bitmap("Glyph", &TKvNCButton::Glyph);
  p.Enum("Layout", &TKvNCButton::Layout, &TKvNCButton::SetLayout);
  p.Bool("GlyphVisible", &TKvNCButton::GlyphVisible, &TKvNCButton::SetGlyphVisible);
  p.Int("NumGlyphs", &TKvNCButton::NumGlyphs, &TKvNCButton::SetNumGlyphs);
  p.Int("RightMargin", &TKvNCButton::RightMargin, &TKvNCButton::SetRightMargin);
  p.Bool("Visible", &TKvNCButton::Visible, &TKvNCButton::SetVisible);
  p.Bool("Enabled", &TKvNCButton::Enabled, &TKvNCButton::SetEnabled);
  p.Bool("AllowAllUp", &TKvNCButton::AllowAllUp, &TKvNCButton::SetAllowAllUp);
  p.Int("Width", &TKvNCButton::Width, &TKvNCButton::SetWidth);
  p.Int("GroupIndex", &TKvNCButton::GroupIndex, &TKvNCButton::SetGroupIndex);
  p.Event("OnClick", &TKvNCButton::OnClick);
  p.Event("OnUp", &TKvNCButton::OnUp);
  p.Event("OnDown", &TKvNCButton::OnDown);
}

TKvNCButton::TKvNCButton(TComponent* AOwner)
    : TComponent(AOwner),
      FForm(OwnerForm(AOwner)),
      FGlyph(std::make_unique<TBitmap>()),
      FFont(std::make_unique<TFont>()),
      FHitCode(NCHitCounter++) {
  FFont->SetColor(clBlack);
  FFont->SetName("Arial");
  // Set after the colour and name, so those two do not call Repaint. Later edits made straight
  // through Font() reach the frame this way.
  FFont->OnChange = [this](TObject*) { Repaint(); };
  HookFrame(FForm);
}

// Capture is given back while FForm is still set, because Capture returns early without a form.
// After FrameGone both are cleared and the form is not touched.
TKvNCButton::~TKvNCButton() {
  if (FCaptured) Capture(false);
  // A form that outlives the button draws its caption again without it.
  HookFrame(nullptr);
}

void TKvNCButton::FrameGone() {
  FForm = nullptr;
  FCaptured = false;
}

// ---- Writers ----------------------------------------------------------------------------------

void TKvNCButton::Repaint() {
  // The setters do not draw the button themselves; they have the frame redrawn, and the frame's
  // paint message leads back to PaintCaption.
  if (FForm && HookedForm()) FForm->InvalidateFrame();
}

// Stores the value and tells whether it differed, so a setter given the present value causes no
// frame redraw.
template <class V>
static bool Change(V& Field, const V& Value) {
  if (Field == Value) return false;
  Field = Value;
  return true;
}

void TKvNCButton::SetFont(const TFont* V) {
  if (V) FFont->Assign(*V);
  Repaint();
}
void TKvNCButton::SetAlignment(TAlignment V) {
  if (Change(FAlignment, V)) Repaint();
}
void TKvNCButton::SetCaption(const std::string& V) {
  if (Change(FCaption, V)) Repaint();
}
void TKvNCButton::SetGlyph(const TBitmap* V) {
  if (V == FGlyph.get()) return;
  FGlyph->Assign(V);
  Repaint();
}
void TKvNCButton::SetLayout(KvNCLayout V) {
  if (Change(FLayout, V)) Repaint();
}
void TKvNCButton::SetGlyphVisible(bool V) {
  if (Change(FGlyphVisible, V)) Repaint();
}
void TKvNCButton::SetNumGlyphs(int V) {
  // Clamping comes before the comparison: 5 becomes 2, and if FNumGlyphs is 2 already nothing is
  // redrawn.
  if (Change(FNumGlyphs, std::clamp(V, 1, 2))) Repaint();
}
void TKvNCButton::SetRightMargin(int V) {
  if (Change(FRightMargin, V)) Repaint();
}
void TKvNCButton::SetVisible(bool V) {
  if (Change(FVisible, V)) Repaint();
}
void TKvNCButton::SetEnabled(bool V) {
  if (Change(FEnabled, V)) Repaint();
}
void TKvNCButton::SetWidth(int V) {
  if (Change(FWidth, V)) Repaint();
}

// ---- Painting ---------------------------------------------------------------------------------

void TKvNCButton::PaintCaption(bool Down) {
  // The state is noted even when nothing can be drawn, since HitTest and FrameMessage decide by
  // FDown.
  FDown = Down;
  if (!FVisible || !FForm) return;
  TCanvas& c = *FForm->WindowCanvas();
  const int ww = FForm->Width();
  const TFormBorderStyle style = FForm->BorderStyle();
  // Top offset of the face plus 2, which also serves as the smallest width. With an SM_CYFRAME of
  // 4, d is 6, so the face starts at row 4 and is at least 6 wide.
  int d = GetSystemMetrics(SM_CYFRAME) + 2;
  if (style == bsSingle)
    d = GetSystemMetrics(SM_CYFRAME) + 1;
  else if (style == bsDialog || style == bsToolWindow)
    d = GetSystemMetrics(SM_CYBORDER) + 4;
  FWidth = std::clamp(FWidth, d, kMaxWidth);
  int bottom = GetSystemMetrics(SM_CYCAPTION) + 1;
  // While designing, every border style uses the normal caption height; at run time the two tool
  // window styles use the small one.
  if (!ComponentState().Contains(csDesigning)) {
    if (style == bsSizeToolWin)
      bottom = GetSystemMetrics(SM_CYSMCAPTION) + 3;
    else if (style == bsToolWindow)
      bottom = GetSystemMetrics(SM_CYSMCAPTION) + 2;
  }
  // A window 400 wide with margin 60 and width 30 gives x = 310, so the right edge is at 340.
  const int x = ww - FRightMargin - FWidth;
  FButtonRect = Rect(x, d - 2, x + FWidth, bottom);

  c.Pen()->SetMode(pmCopy);
  c.Pen()->SetStyle(psSolid);
  // DrawGlyph narrows inner by reference and so must run before DrawCaption. A centred glyph
  // reserves no strip, which is why the caption is left out with it.
  TRect inner = DrawButtonFace(&c, FButtonRect, 1, bsNew, false, Down, false);
  DrawGlyph(c, inner);
  if (!FCaption.empty() && FLayout != ncGlyphCenter) DrawCaption(c, inner);
  c.Brush()->SetStyle(bsSolid);
}

void TKvNCButton::DrawGlyph(TCanvas& c, TRect& I) const {
  const int side = I.Height();
  const int gw = FNumGlyphs == 2 ? FGlyph->Width() / 2 : FGlyph->Width();
  if (gw <= 2) return;
  // The second image is used only when disabled and NumGlyphs is 2: a bitmap 32 wide is then read
  // from column 16.
  const int sourceX = FEnabled || FNumGlyphs != 2 ? 0 : gw;
  int start = I.Left;
  switch (FLayout) {
    case ncGlyphLeft:
      I.Left += side + 1;
      break;
    case ncGlyphRight:
      start = I.Right - side;
      I.Right -= side + 1;
      break;
    case ncGlyphCenter:
      start = I.Left + I.Width() / 2 - side / 2;
      break;
  }
  if (FGlyphVisible)
    c.CopyRect(Bounds(start, I.Top, side, side), FGlyph->Canvas(), Rect(sourceX, 0, sourceX + gw, FGlyph->Height()));
}

void TKvNCButton::DrawCaption(TCanvas& c, TRect I) {
  c.SetFont(FFont.get());
  c.Brush()->SetStyle(bsClear);
  // Single line, so that the text sits in the vertical middle of the face.
  unsigned flags = DT_VCENTER | DT_SINGLELINE;
  if (FAlignment == taRightJustify) flags |= DT_RIGHT;
  if (FAlignment == taCenter) flags |= DT_CENTER;
  if (FEnabled) {
    DrawText(&c, FCaption, I, flags);
    return;
  }
  // The highlight copy, one pixel down and right, goes first so that the shadow copy covers it and
  // the text looks engraved.
  TRect shifted = I;
  OffsetRect(shifted, 1, 1);
  c.Font()->SetColor(clBtnHighlight);
  DrawText(&c, FCaption, shifted, flags);
  c.Font()->SetColor(clBtnShadow);
  DrawText(&c, FCaption, I, flags);
}

// ---- The form's messages ----------------------------------------------------------------------

void TKvNCButton::Capture(bool On) {
  // The flag changes even without a form. On release, capture that another control has taken
  // meanwhile is left alone.
  FCaptured = On;
  if (!FForm) return;
  if (On)
    SetCaptureControl(FForm);
  else if (GetCaptureControl() == FForm)
    SetCaptureControl(nullptr);
}

// Needs the form's own answer in m.Result, and only a caption hit is replaced. The screen point is
// made relative to the window to match FButtonRect: (510, 205) with the form at (200, 200) becomes
// (310, 5).
void TKvNCButton::HitTest(TMessage& m) {
  if (m.Result == HTCAPTION) {
    const TPoint screen = LParamToPoint(m.LParam);
    const TPoint at{screen.x - FForm->Left(), screen.y - FForm->Top()};
    if (PtInRect(FButtonRect, at)) {
      // A disabled button leaves HTCAPTION standing, so its place acts as plain caption.
      if (!FEnabled) return;
      // Only a press that began on the button sinks it again; merely moving over it does not.
      if (!FDown && FCaptured) PaintCaption(true);
      m.Result = FHitCode;
      return;
    }
  }
  if (FDown) PaintCaption(false);
}

void TKvNCButton::FrameMessage(TMessage& m) {
  if (!FVisible || !FForm) return;
  switch (m.Msg) {
    case WM_NCPAINT:
    case WM_NCACTIVATE:
      // A frame redraw shows the button up even during a press; the next hit test over it while
      // captured draws it down again.
      PaintCaption(false);
      break;
    case WM_NCHITTEST:
      HitTest(m);
      break;
    case WM_MOUSEMOVE:
      // The mouse is the form's while the button holds it: the hit test follows it, so the
      // button comes up off its place and goes down again on it.
      if (FCaptured) FForm->Perform(WM_NCHITTEST, 0, PointToLParam(FForm->ClientToScreen(LParamToPoint(m.LParam))));
      break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      // WParam carries the code HitTest returned. Double clicks are handled as presses, so quick
      // repeated clicks all count.
      if (m.WParam == FHitCode) {
        if (!FDown) PaintCaption(true);
        if (!FCaptured) {
          Capture(true);
          if (OnDown) OnDown(this);
        }
      } else {
        if (FDown) PaintCaption(false);
        if (FCaptured) Capture(false);
      }
      break;
    // With the mouse captured the release arrives as a client message, hence both kinds. A release
    // whose press began elsewhere is ignored.
    case WM_NCLBUTTONUP:
    case WM_LBUTTONUP: {
      if (!FCaptured) break;
      // Capture ends before the events, so the handlers run with the mouse free. FDown is tested
      // again after OnClick because the handler may have caused a redraw that raised the button.
      Capture(false);
      if (FDown && OnClick) OnClick(this);
      if (FDown) PaintCaption(false);
      if (OnUp) OnUp(this);
      break;
    }
    default:
      break;
  }
}

void RegisterTastenNC() { RegisterClasses<TKvNCButton>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterTastenNC(), true);
}

}  // namespace korvan
