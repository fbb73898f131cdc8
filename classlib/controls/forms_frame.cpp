// The form's non-client area: frame metrics, hit test, painting of border and caption bar, the
// caption buttons' press and release, system commands, and the caret on the window image.
#include <algorithm>

#include "classlib/backend/backend.h"
#include "classlib/backend/caret.h"
#include "classlib/backend/metrics.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/forms_p.h"
#include "classlib/graphics/painters.h"

namespace korvan {
namespace {

// One flag serves all forms. Requests made between two calls of TakePresentRequest merge into a
// single one.
bool gPresentRequested = false;

bool IsToolWindow(TFormBorderStyle s) { return s == bsToolWindow || s == bsSizeToolWin; }
bool IsSizeable(TFormBorderStyle s) { return s == bsSizeable || s == bsSizeToolWin; }

// One width serves all four sides of the frame, so the layout code can work with a single number
// for left, right, top and bottom.
int FrameWidth(TFormBorderStyle s) {
  if (s == bsNone) return 0;
  return IsSizeable(s) ? GetSystemMetrics(SM_CXFRAME) : GetSystemMetrics(SM_CXFIXEDFRAME);
}

int CaptionHeight(TFormBorderStyle s) {
  if (s == bsNone) return 0;
  return IsToolWindow(s) ? GetSystemMetrics(SM_CYSMCAPTION) : GetSystemMetrics(SM_CYCAPTION);
}

constexpr int kIconSize = 16;

// Zero means that the hit is no sizing edge. NonClientMessage relies on this when it tests the
// result as a condition, because the WMSZ codes start at 1.
int EdgeOfHit(LRESULT hit) {
  switch (hit) {
    case HTLEFT: return WMSZ_LEFT;
    case HTRIGHT: return WMSZ_RIGHT;
    case HTTOP: return WMSZ_TOP;
    case HTTOPLEFT: return WMSZ_TOPLEFT;
    case HTTOPRIGHT: return WMSZ_TOPRIGHT;
    case HTBOTTOM: return WMSZ_BOTTOM;
    case HTBOTTOMLEFT: return WMSZ_BOTTOMLEFT;
    case HTBOTTOMRIGHT: return WMSZ_BOTTOMRIGHT;
    default: return 0;
  }
}

bool IsCaptionButton(LRESULT hit) { return hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON || hit == HTHELP; }

enum TGlyph { glClose, glMaximize, glMinimize, glHelp, glRestore };

// Draws around the centre (cx, cy) and leaves the brush in the glyph colour. The offsets are fixed
// pixels, so a glyph does not grow with its button. For the cross, i = -3 fills a two-pixel run at
// row cy - 4 and another at row cy + 2; the loop covers the seven rows between them for both
// strokes.
void DrawGlyph(TCanvas& c, int cx, int cy, TGlyph glyph, TColor color) {
  c.Brush()->SetColor(color);
  switch (glyph) {
    case glClose:  // a cross of two-pixel strokes
      for (int i = -3; i <= 3; ++i) {
        c.FillRect(Rect(cx + i - 1, cy + i - 1, cx + i + 1, cy + i));
        c.FillRect(Rect(cx + i - 1, cy - i - 1, cx + i + 1, cy - i));
      }
      break;
    case glMaximize:  // a box with a thick top
      c.FrameRect(Rect(cx - 5, cy - 5, cx + 4, cy + 3));
      c.FillRect(Rect(cx - 5, cy - 4, cx + 4, cy - 3));
      break;
    case glRestore:  // two boxes, the front one covering the back one
      c.FrameRect(Rect(cx - 2, cy - 6, cx + 4, cy));
      c.FillRect(Rect(cx - 2, cy - 5, cx + 4, cy - 4));
      // The front box is filled with the button face first, which wipes out the lines of the back
      // box behind it. The brush must then return to the glyph colour before the front outline is
      // drawn.
      c.Brush()->SetColor(clBtnFace);
      c.FillRect(Rect(cx - 5, cy - 3, cx + 1, cy + 3));
      c.Brush()->SetColor(color);
      c.FrameRect(Rect(cx - 5, cy - 3, cx + 1, cy + 3));
      c.FillRect(Rect(cx - 5, cy - 2, cx + 1, cy - 1));
      break;
    case glMinimize:  // a bar at the bottom
      c.FillRect(Rect(cx - 4, cy + 1, cx + 2, cy + 3));
      break;
    case glHelp:  // a question-mark stand-in
      c.FillRect(Rect(cx - 1, cy + 2, cx + 1, cy + 4));
      c.FrameRect(Rect(cx - 3, cy - 5, cx + 3, cy));
      break;
  }
}

// A caption button in the classic raised look; pressed, it sinks and its glyph moves by a pixel;
// disabled, the glyph is embossed.
void DrawCaptionButton(TCanvas& c, const TRect& r, TGlyph glyph, bool pressed, bool enabled) {
  c.Brush()->SetColor(clBtnFace);
  c.FillRect(r);
  // The bevel works on a copy, because r is still needed whole to centre the glyph.
  TRect e = r;
  if (pressed) {
    Frame3D(&c, e, cl3DDkShadow, clBtnHighlight, 1);
    Frame3D(&c, e, clBtnShadow, cl3DLight, 1);
  } else {
    Frame3D(&c, e, clBtnHighlight, cl3DDkShadow, 1);
    Frame3D(&c, e, cl3DLight, clBtnShadow, 1);
  }
  const int shift = pressed ? 1 : 0;
  const int cx = r.Left + r.Width() / 2 + shift, cy = r.Top + r.Height() / 2 + shift;
  if (enabled) {
    DrawGlyph(c, cx, cy, glyph, clBtnText);
  } else {
    // The light copy goes one pixel down and right, and must come first so that the dark copy lies
    // on top and only a light rim remains.
    DrawGlyph(c, cx + 1, cy + 1, glyph, clBtnHighlight);
    DrawGlyph(c, cx, cy, glyph, clBtnShadow);
  }
}

// The icon of a form that has none: a small window.
void DrawDefaultIcon(TCanvas& c, const TRect& r) {
  // A 16 by 16 icon area gives a window of 14 by 12 pixels, with a navy stripe three pixels high
  // inside its black outline.
  const TRect w = Rect(r.Left + 1, r.Top + 2, r.Right - 1, r.Bottom - 2);
  c.Brush()->SetColor(clWhite);
  c.FillRect(w);
  c.Brush()->SetColor(clBlack);
  c.FrameRect(w);
  c.Brush()->SetColor(clNavy);
  c.FillRect(Rect(w.Left + 1, w.Top + 1, w.Right - 1, w.Top + 4));
}

}  // namespace

// Opposite corners share a cursor since they size along the same diagonal. The hit test reports
// HTBORDER for the edge of a fixed or maximized form, so such an edge gets the arrow.
TCursor forms_detail::FrameCursor(LRESULT hit) {
  switch (hit) {
    case HTLEFT:
    case HTRIGHT: return crSizeWE;
    case HTTOP:
    case HTBOTTOM: return crSizeNS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return crSizeNWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return crSizeNESW;
    default: return crArrow;
  }
}

void forms_detail::RequestPresent() { gPresentRequested = true; }

// Reading also clears the flag, so a caller that gets true must act on it: the same request is not
// reported twice.
bool forms_detail::TakePresentRequest() {
  const bool was = gPresentRequested;
  gPresentRequested = false;
  return was;
}

// The result starts at the origin; ClientOffset gives its place in the window. With a frame of 4
// and a caption of 19, a window of 200 by 100 has a client area of 192 by 73. A window too small
// for its frame yields zero, not a negative size.
TRect TCustomForm::ClientRect() const {
  const int f = FrameWidth(FBorderStyle);
  const int c = CaptionHeight(FBorderStyle);
  return Rect(0, 0, std::max(0, Width() - 2 * f), std::max(0, Height() - 2 * f - c));
}

TPoint TCustomForm::ClientOffset() const {
  const int f = FrameWidth(FBorderStyle);
  return {f, f + CaptionHeight(FBorderStyle)};
}

void TCustomForm::SetIcon(const TIcon* v) {
  FIcon->Assign(v);
  InvalidateFrame();
}

// Brings the image to the window's size before anything draws on it. With the size unchanged, the
// pixels and the state of the frame are kept. After a resize the canvas is attached again and the
// frame counts as stale, because its right and bottom edges have moved.
void TCustomForm::EnsureWindowImage() {
  if (FComposed->Width() == Width() && FComposed->Height() == Height()) return;
  FComposed->SetSize(Width(), Height());
  FWindowCanvas->Attach(FComposed.get());
  FFrameValid = false;
}

// Handing out the canvas already counts as drawing: the request to present is made before the
// caller has painted anything.
TCanvas* TCustomForm::WindowCanvas() {
  EnsureWindowImage();
  forms_detail::RequestPresent();
  return FWindowCanvas.get();
}

// Only marks the frame as stale; no pixel changes here. Code that alters something the frame
// shows, such as the icon or a pressed button, calls this afterwards.
void TCustomForm::InvalidateFrame() {
  FFrameValid = false;
  forms_detail::RequestPresent();
}

namespace {

// The parts of the caption bar of a form, in window coordinates.
struct TCaptionLayout {
  // A part that the style or the border icons leave out keeps its empty rectangle, and the users
  // of the layout take that as absent.
  TRect Bar;
  TRect Icon;
  TRect Close, Maximize, Minimize, Help;
  int TextRight = 0;
};

// Places the buttons from right to left, with x as the left edge of the last one placed. Painting
// and hit test both use this layout, so a button is hit where it is drawn. With width 200, frame 4
// and caption 19, the bar is (4, 4, 196, 22) and a button 16 by 14; Close starts at x = 178,
// Maximize at 160, Minimize at 144, and the text ends at 142.
TCaptionLayout LayoutCaption(TFormBorderStyle style, TBorderIcons icons, int width) {
  TCaptionLayout l;
  if (style == bsNone) return l;
  const int f = FrameWidth(style);
  const int ch = CaptionHeight(style);
  // The bar is one pixel lower than the caption height, which leaves a line of button face between
  // it and the client area.
  l.Bar = Rect(f, f, width - f, f + ch - 1);
  const int bh = ch - 5, bw = bh + 2, top = l.Bar.Top + 2;
  int x = l.Bar.Right - 2;
  // Without biSystemMenu there is neither an icon nor a button, whatever else the set contains,
  // and the title may use the whole bar.
  if (icons.Contains(biSystemMenu)) {
    if (!IsToolWindow(style) && style != bsDialog)
      l.Icon = Bounds(l.Bar.Left + 1, l.Bar.Top + (l.Bar.Height() - kIconSize) / 2, kIconSize, kIconSize);
    x -= bw;
    l.Close = Bounds(x, top, bw, bh);
    x -= 2;
    // Either of the two icons brings up both buttons; CaptionButtonEnabled greys the one that was
    // not asked for. The help button takes their place only where this pair is absent.
    if (!IsToolWindow(style) && style != bsDialog && (icons.Contains(biMinimize) || icons.Contains(biMaximize))) {
      x -= bw;
      l.Maximize = Bounds(x, top, bw, bh);
      x -= bw;
      l.Minimize = Bounds(x, top, bw, bh);
    } else if (icons.Contains(biHelp)) {
      x -= bw;
      l.Help = Bounds(x, top, bw, bh);
    }
  }
  l.TextRight = x - 2;
  return l;
}

}  // namespace

TRect TCustomForm::CaptionButtonRect(LRESULT Hit) const {
  const TCaptionLayout l = LayoutCaption(FBorderStyle, FBorderIcons, Width());
  switch (Hit) {
    case HTCLOSE: return l.Close;
    case HTMAXBUTTON: return l.Maximize;
    case HTMINBUTTON: return l.Minimize;
    case HTHELP: return l.Help;
    case HTSYSMENU: return l.Icon;
    default: return {};
  }
}

// Minimize and Maximize can have a rectangle and still be disabled, so the icon set decides for
// them. The other parts are enabled as soon as they exist.
bool TCustomForm::CaptionButtonEnabled(LRESULT Hit) const {
  if (Hit == HTMAXBUTTON) return FBorderIcons.Contains(biMaximize);
  if (Hit == HTMINBUTTON) return FBorderIcons.Contains(biMinimize);
  return !CaptionButtonRect(Hit).IsEmpty();
}

// The order of the tests matters: the client area first, then the outer frame, then the buttons,
// and what is left of the bar is caption. A borderless form is client area throughout.
LRESULT TCustomForm::NonClientHitTest(TPoint Screen) const {
  const TPoint p{Screen.x - Left(), Screen.y - Top()};
  if (!PtInRect(Rect(0, 0, Width(), Height()), p)) return HTNOWHERE;
  if (FBorderStyle == bsNone) return HTCLIENT;
  const TPoint o = ClientOffset();
  const TRect client = ClientRect();
  if (PtInRect(Bounds(o.x, o.y, client.Width(), client.Height()), p)) return HTCLIENT;
  const int f = FrameWidth(FBorderStyle);
  const int w = Width(), h = Height();
  if (p.x < f || p.y < f || p.x >= w - f || p.y >= h - f) {
    // A fixed or maximized form reports a plain border, for which a press starts no sizing.
    if (!IsSizeable(FBorderStyle) || FWindowState == wsMaximized) return HTBORDER;
    // Along each edge, a stretch at either end sizes by the corner.
    const int corner = GetSystemMetrics(SM_CXSIZE) + f;
    // With SM_CXSIZE at 18 and a frame of 4, the stretch is 22 pixels long: in a window 200 wide,
    // (10, 1) sizes by the top left corner and (100, 1) by the top edge. In a window so narrow
    // that both stretches overlap, left wins over right and top over bottom.
    const bool nearLeft = p.x < corner, nearRight = p.x >= w - corner;
    const bool nearTop = p.y < corner, nearBottom = p.y >= h - corner;
    if (p.y < f) return nearLeft ? HTTOPLEFT : nearRight ? HTTOPRIGHT : HTTOP;
    if (p.y >= h - f) return nearLeft ? HTBOTTOMLEFT : nearRight ? HTBOTTOMRIGHT : HTBOTTOM;
    if (p.x < f) return nearTop ? HTTOPLEFT : nearBottom ? HTBOTTOMLEFT : HTLEFT;
    return nearTop ? HTTOPRIGHT : nearBottom ? HTBOTTOMRIGHT : HTRIGHT;
  }
  // A disabled button is reported too, so a press on it does not fall through to the caption and
  // move the form.
  for (LRESULT hit : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON, HTHELP, HTSYSMENU})
    if (PtInRect(CaptionButtonRect(hit), p)) return hit;
  return p.y < o.y ? HTCAPTION : HTBORDER;
}

// The active state is a parameter because WM_NCACTIVATE brings the state to paint in its own
// WParam. The image must have its size before drawing, as EnsureWindowImage can mark the frame
// stale again.
void TCustomForm::PaintFrame(bool ActiveCaption) {
  EnsureWindowImage();
  TCanvas c(FComposed.get());
  DrawFrame(c, ActiveCaption);
  FFrameValid = true;
  forms_detail::RequestPresent();
}

void TCustomForm::DrawFrame(TCanvas& c, bool ActiveCaption) const {
  if (FBorderStyle == bsNone) return;
  const int f = FrameWidth(FBorderStyle);
  const int ch = CaptionHeight(FBorderStyle);
  const int w = Width(), h = Height();
  c.Brush()->SetColor(clBtnFace);
  // Four strips cover the frame and the caption and leave the client area of the image untouched.
  // The bevel is drawn over them afterwards.
  c.FillRect(Rect(0, 0, w, f + ch));
  c.FillRect(Rect(0, 0, f, h));
  c.FillRect(Rect(w - f, 0, w, h));
  c.FillRect(Rect(0, h - f, w, h));
  TRect edge = Rect(0, 0, w, h);
  Frame3D(&c, edge, cl3DLight, cl3DDkShadow, 1);
  Frame3D(&c, edge, clBtnHighlight, clBtnShadow, 1);

  const TCaptionLayout l = LayoutCaption(FBorderStyle, FBorderIcons, w);
  c.Brush()->SetColor(ActiveCaption ? clActiveCaption : clInactiveCaption);
  c.FillRect(l.Bar);
  // A button looks pressed only while it is the tracked one and the mouse is over it. Absent
  // buttons have an empty rectangle and are skipped.
  auto button = [&](const TRect& r, LRESULT hit, TGlyph glyph) {
    if (r.IsEmpty()) return;
    DrawCaptionButton(c, r, glyph, FTrackedButton == hit && FTrackedDown, CaptionButtonEnabled(hit));
  };
  button(l.Close, HTCLOSE, glClose);
  button(l.Maximize, HTMAXBUTTON, FWindowState == wsMaximized ? glRestore : glMaximize);
  button(l.Minimize, HTMINBUTTON, glMinimize);
  button(l.Help, HTHELP, glHelp);
  int textLeft = l.Bar.Left + 2;
  if (!l.Icon.IsEmpty()) {
    if (FIcon->Empty())
      DrawDefaultIcon(c, l.Icon);
    else
      c.StretchDraw(l.Icon, FIcon.get());
    textLeft = l.Icon.Right + 2;
  }
  TFont title;
  title.SetName(Font()->Name());
  title.SetSize(8);
  title.SetStyle({fsBold});
  title.SetColor(ActiveCaption ? clCaptionText : clInactiveCaptionText);
  c.SetFont(&title);
  // With a clear brush the text does not paint a background over the bar; the solid style is
  // restored after it.
  c.Brush()->SetStyle(bsClear);
  // When the buttons leave no room for the title, the right edge is held at the left one, so the
  // area becomes empty rather than inverted.
  const TRect textArea = Rect(textLeft, l.Bar.Top, std::max(textLeft, l.TextRight), l.Bar.Bottom);
  c.TextRect(textArea, textArea.Left, l.Bar.Top + (l.Bar.Height() - c.TextHeight("Ag")) / 2, Caption());
  c.Brush()->SetStyle(bsSolid);
}

// Returns true when the message is dealt with here. A caption button acts on release: the press
// stores it in FTrackedButton, moves switch FTrackedDown, and the release sends the command only
// if the mouse is still over that button.
bool TCustomForm::NonClientMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_NCHITTEST: m.Result = NonClientHitTest(LParamToPoint(m.LParam)); return true;
    case WM_NCPAINT: PaintFrame(Active()); return true;
    case WM_NCACTIVATE:
      PaintFrame(m.WParam != 0);
      // A result of 1 lets the change of activation go ahead.
      m.Result = 1;
      return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
      const auto hit = static_cast<LRESULT>(m.WParam);
      // Buttons are tested before the double-click, so the second press of a quick pair tracks the
      // button like the first.
      if (IsCaptionButton(hit)) {
        if (CaptionButtonEnabled(hit)) {
          FTrackedButton = hit;
          FTrackedDown = true;
          InvalidateFrame();
        }
      } else if (m.Msg == WM_NCLBUTTONDBLCLK) {
        if (hit == HTCAPTION && FBorderIcons.Contains(biMaximize) && (FBorderStyle == bsSizeable || FBorderStyle == bsSingle))
          Perform(WM_SYSCOMMAND, FWindowState == wsMaximized ? SC_RESTORE : SC_MAXIMIZE);
        else if (hit == HTSYSMENU)
          Perform(WM_SYSCOMMAND, SC_CLOSE);
      } else if (hit == HTCAPTION) {
        if (FWindowState != wsMaximized) Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION);
      } else if (int edge = EdgeOfHit(hit)) {
        // The edge travels in the low four bits of the command: WMSZ_BOTTOMRIGHT is 8, which gives
        // 0xF008. SystemCommand takes it out again.
        Perform(WM_SYSCOMMAND, SC_SIZE | static_cast<WPARAM>(edge));
      }
      return true;
    }
    case WM_NCMOUSEMOVE:
      if (FTrackedButton != HTNOWHERE) {
        const bool down = static_cast<LRESULT>(m.WParam) == FTrackedButton;
        // The frame is redrawn only when the mouse enters or leaves the held button, not at each
        // move.
        if (down != FTrackedDown) {
          FTrackedDown = down;
          InvalidateFrame();
        }
      }
      return true;
    case WM_NCLBUTTONUP:
      if (FTrackedButton != HTNOWHERE) {
        const LRESULT hit = FTrackedButton;
        const bool over = static_cast<LRESULT>(m.WParam) == hit;
        // Tracking ends before the command is sent, so messages handled during the command find no
        // button held down.
        FTrackedButton = HTNOWHERE;
        FTrackedDown = false;
        InvalidateFrame();
        if (over) {
          const WPARAM command = hit == HTCLOSE      ? SC_CLOSE
                                 : hit == HTMINBUTTON ? SC_MINIMIZE
                                 : hit == HTHELP      ? SC_CONTEXTHELP
                                 : FWindowState == wsMaximized ? SC_RESTORE
                                                               : SC_MAXIMIZE;
          Perform(WM_SYSCOMMAND, command);
        }
      }
      return true;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONUP:
    case WM_NCMBUTTONDBLCLK: return true;
    case WM_SYSCOMMAND: SystemCommand(m.WParam); return true;
    default: return false;
  }
}

void TCustomForm::SystemCommand(WPARAM Command) {
  // The low four bits carry a detail such as the sizing edge or HTCAPTION and are masked off to
  // find the command.
  switch (Command & 0xFFF0) {
    case SC_CLOSE: Close(); break;
    case SC_MINIMIZE: SetWindowState(wsMinimized); break;
    case SC_MAXIMIZE: SetWindowState(wsMaximized); break;
    case SC_RESTORE: SetWindowState(wsNormal); break;
    case SC_MOVE: Backend().StartSystemMove(Handle()); break;
    case SC_SIZE:
      // A size command without an edge does nothing.
      if (Command & 0x0F) Backend().StartSystemResize(Handle(), static_cast<int>(Command & 0x0F));
      break;
    default: break;
  }
}

// ---- frame hooks -----------------------------------------------------------------------------

TFrameHook::~TFrameHook() { HookFrame(nullptr); }

// A hook is in the list of one form at a time: it leaves the old list before it joins the new one,
// and hooking the same form again changes nothing, so no list holds it twice. nullptr just
// unhooks, which is what the destructor uses. Both forms redraw their frames.
void TFrameHook::HookFrame(TCustomForm* Form) {
  if (Form == FHookedForm) return;
  if (FHookedForm) {
    auto& hooks = FHookedForm->FFrameHooks;
    hooks.erase(std::remove(hooks.begin(), hooks.end(), this), hooks.end());
    FHookedForm->InvalidateFrame();
  }
  FHookedForm = Form;
  if (Form) {
    Form->FFrameHooks.push_back(this);
    Form->InvalidateFrame();
  }
}

void TCustomForm::CallFrameHooks(TMessage& m) {
  if (FFrameHooks.empty()) return;
  // A hook may unhook itself or another one while it handles the message.
  const std::vector<TFrameHook*> hooks = FFrameHooks;
  // The search compares pointers only, so a hook destroyed earlier in the round is skipped without
  // being touched. A hook added during the round waits for the next message.
  for (TFrameHook* h : hooks)
    if (std::find(FFrameHooks.begin(), FFrameHooks.end(), h) != FFrameHooks.end()) h->FrameMessage(m);
}

void TCustomForm::ReleaseFrameHooks() {
  // Each hook is out of the list and has lost its form before FrameGone runs, so it may unhook or
  // destroy itself there. The loop looks at the front anew each time because such a call can
  // change the list.
  while (!FFrameHooks.empty()) {
    TFrameHook* h = FFrameHooks.front();
    FFrameHooks.erase(FFrameHooks.begin());
    h->FHookedForm = nullptr;
    h->FrameGone();
  }
}

// Inverts the caret's pixels on the finished window image, in window coordinates. It draws only
// for a caret whose owner is showing on this form.
void TCustomForm::ComposeCaret(TCanvas& c) {
  const TCaretState caret = CaretState();
  if (!caret.Drawn) return;
  TWinControl* owner = FindControl(caret.Owner);
  if (!owner || owner->ParentForm() != this || !owner->Showing()) return;
  const TPoint origin = owner->ClientOrigin();
  const TPoint at{origin.x - Left(), origin.y - Top()};
  // The caret is cut to the owner's client area and then to the form's, so a half-scrolled control
  // cannot put it on the frame or on a neighbour.
  TRect visible = Bounds(at.x, at.y, owner->ClientWidth(), owner->ClientHeight());
  const TPoint o = ClientOffset();
  const TRect client = ClientRect();
  if (!IntersectRect(visible, visible, Bounds(o.x, o.y, client.Width(), client.Height()))) return;
  TRect r = Bounds(at.x + caret.Rect.Left, at.y + caret.Rect.Top, caret.Rect.Width(), caret.Rect.Height());
  if (!IntersectRect(r, r, visible)) return;
  c.Attach(FComposed.get());
  // The exclusive or flips the three colour bytes, so black turns white and the caret stands out
  // on either. A shape other than CARET_SOLID flips only pixels whose x + y is even, a
  // checkerboard that looks grey.
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (caret.Shape == CARET_SOLID || (x + y) % 2 == 0) c.SetPixels(x, y, c.Pixels(x, y) ^ 0x00FFFFFF);
}

}  // namespace korvan
