// TRecControl: the glyphs, the layout of the button row and the press rules.
#include "charts/recctrl.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "classlib/backend/backend.h"
#include "classlib/components/registry.h"

namespace korvan {

namespace {

// ---- glyphs ---------------------------------------------------------------------------------------
// Each glyph is a few filled shapes on the transparent colour, drawn here so that the control
// needs no picture files.

struct TShape {
  enum Kind { Poly, Box, Disc } kind;
  std::vector<TPoint> pts;  // a polygon, or the two corners of a box or disc
};

struct TGlyphDef {
  const char* word;
  int w, h;
  TColor colour;  // of the coloured glyph
  bool striped;   // the coloured glyph in blue and white rows
  std::vector<TShape> shapes;
};

TShape Tri(TPoint a, TPoint b, TPoint c) { return {TShape::Poly, {a, b, c}}; }
TShape Bar(int l, int t, int r, int b) { return {TShape::Box, {{l, t}, {r, b}}}; }

// The order of the entries is the button order: LoadBitmaps pairs entry b with button b, so a row
// moved here puts its glyph on another button.
const std::vector<TGlyphDef>& GlyphDefs() {
  static const std::vector<TGlyphDef> defs = {
      {"RCPLAY", 17, 16, clGreen, false, {Tri({4, 2}, {13, 8}, {4, 14})}},
      {"RCPAUSE", 13, 16, clYellow, false, {Bar(2, 2, 5, 14), Bar(7, 2, 10, 14)}},
      {"RCSTOP", 17, 16, clRed, false, {Bar(2, 3, 15, 13)}},
      {"RCPGPREV", 20, 16, clBlue, false, {Bar(2, 2, 5, 14), Tri({17, 2}, {7, 8}, {17, 14})}},
      {"RCPGNEXT", 21, 16, clBlue, false, {Tri({2, 2}, {12, 8}, {2, 14}), Bar(15, 2, 18, 14)}},
      {"rcStepBack", 21, 16, clBlue, true,
       {Tri({11, 2}, {2, 8}, {11, 14}), Bar(13, 2, 15, 14), Bar(17, 2, 19, 14)}},
      {"RCSTEPFORW", 21, 16, clBlue, true,
       {Bar(2, 2, 4, 14), Bar(6, 2, 8, 14), Tri({9, 2}, {18, 8}, {9, 14})}},
      {"RCRECORD", 13, 13, clRed, false, {{TShape::Disc, {{2, 1}, {11, 10}}}, Bar(4, 10, 9, 12)}},
      {"RCEJECT", 19, 16, clBlue, false, {Tri({2, 9}, {9, 2}, {16, 9}), Bar(2, 11, 17, 14)}},
  };
  return defs;
}

constexpr int kDisabledPauseWidth = 12;
constexpr TColor kGlyphLight = clWhite;
constexpr TColor kGlyphDark = clGray;

// The points are copied before shifting because the shapes belong to the shared static table.
void DrawShape(TCanvas* c, const TShape& s, int dx, int dy) {
  switch (s.kind) {
    case TShape::Poly: {
      std::vector<TPoint> p = s.pts;
      for (auto& q : p) q = {q.x + dx, q.y + dy};
      c->Polygon(p);
      break;
    }
    case TShape::Box:
      c->Rectangle(s.pts[0].x + dx, s.pts[0].y + dy, s.pts[1].x + dx, s.pts[1].y + dy);
      break;
    case TShape::Disc:
      c->Ellipse(s.pts[0].x + dx, s.pts[0].y + dy, s.pts[1].x + dx, s.pts[1].y + dy);
      break;
  }
}

// Filled (Face >= 0) or outlined shapes, with a light upper-left and a dark lower-right edge.
void PaintShapes(TCanvas* c, const TGlyphDef& d, TColor Face, bool Outline) {
  auto pass = [&](int dx, int dy, TColor col) {
    c->Pen()->SetColor(col);
    if (Outline) {
      c->Brush()->SetStyle(bsClear);
    } else {
      c->Brush()->SetColor(col);
    }
    for (const auto& s : d.shapes) DrawShape(c, s, dx, dy);
  };
  // The face goes last so that it covers both shifted copies except for a one-pixel rim on either
  // side.
  pass(-1, -1, kGlyphLight);
  pass(1, 1, kGlyphDark);
  pass(0, 0, Face);
}

// Kind is 0 for enabled, 1 for disabled and anything else for coloured, the same order as
// kPrefixes.
std::unique_ptr<TBitmap> MakeGlyph(const TGlyphDef& d, int Kind) {
  int w = d.w;
  // The narrower bitmap still holds the whole shape: the right bar ends at 10, or 11 for the
  // shifted dark copy, within a width of 12.
  if (Kind == 1 && std::string(d.word) == "RCPAUSE") w = kDisabledPauseWidth;
  auto bmp = std::make_unique<TBitmap>(w, d.h);
  TCanvas* c = bmp->Canvas();
  c->Brush()->SetColor(kRecGlyphTransparent);
  c->FillRect(Rect(0, 0, w, d.h));
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  switch (Kind) {
    case 0: PaintShapes(c, d, clBlack, false); break;
    case 1: PaintShapes(c, d, kGlyphDark, true); break;
    default:
      PaintShapes(c, d, d.colour, false);
      if (d.striped) {
        // Odd rows turn white, but only where the pixel has exactly the face colour, so the light
        // and dark rims and the transparent ground stay as drawn.
        for (int y = 1; y < d.h; y += 2)
          for (int x = 0; x < w; ++x)
            if (c->Pixels(x, y) == d.colour) c->SetPixels(x, y, clWhite);
      }
      break;
  }
  return bmp;
}

std::string Upper(std::string s) {
  // The cast to unsigned char matters: toupper is undefined for negative char values other than
  // EOF.
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

const char* const kPrefixes[3] = {"EN", "DI", "CL"};

}  // namespace

// Both sides are upper-cased since the table mixes cases; "en_rcplay" finds the first entry as
// kind 0. Each call draws a new bitmap that the caller owns, and an unknown name gives null.
std::unique_ptr<TBitmap> LoadRecGlyph(const std::string& Name) {
  const std::string want = Upper(Name);
  for (int kind = 0; kind < 3; ++kind)
    for (const auto& d : GlyphDefs())
      if (want == Upper(std::string(kPrefixes[kind]) + "_" + d.word)) return MakeGlyph(d, kind);
  return nullptr;
}

// ---- the control --------------------------------------------------------------------------------

void RegisterRecctrl() { RegisterClasses<TRecControl>(); }

// Form files create the classes by their names.
[[maybe_unused]] const bool kRecctrlRegistered = (RegisterRecctrl(), true);

KORVAN_PUBLISHED(TRecControl) {
  p.Set("BtnColored", &TRecControl::BtnColored, &TRecControl::SetBtnColored);
  p.Set("BtnEnabled", &TRecControl::BtnEnabled, &TRecControl::SetBtnEnabled);
  p.Set("BtnVisible", &TRecControl::BtnVisible, &TRecControl::SetBtnVisible);
  p.Set("BtnDown", &TRecControl::BtnDown, &TRecControl::SetBtnDown);
  p.Bool("Enabled", &TRecControl::Enabled, &TRecControl::SetEnabled, true);
  p.Bool("Visible", &TRecControl::Visible, &TRecControl::SetVisible, true);
  p.Bool("ParentShowHint", &TRecControl::ParentShowHint, &TRecControl::SetParentShowHint, true);
  p.Bool("ShowHint", &TRecControl::ShowHint, &TRecControl::SetShowHint);
  p.Event("OnBtnDown", &TRecControl::OnBtnDown);
  p.Event("OnBtnUp", &TRecControl::OnBtnUp);
  p.Event("OnEnter", &TRecControl::OnEnter);
  p.Event("OnExit", &TRecControl::OnExit);
}

TRecControl::TRecControl(TComponent* AOwner) : TCustomControl(AOwner) {
  LoadBitmaps();
  SetControlStyle(ControlStyle().Include(csOpaque));
  SetBounds(Left(), Top(), 240, 30);
}

// The cursor clip is system-wide and would outlast the control if it were destroyed in the middle
// of a press.
TRecControl::~TRecControl() {
  if (FPressHit) ClipMouse(false);
  DestroyBitmaps();
}

// FMinSize becomes the largest glyph plus a margin, so one minimum fits every button: glyphs of at
// most 21 by 16 give 29 by 20. The names are built from the table that LoadRecGlyph searches, so
// each lookup succeeds.
void TRecControl::LoadBitmaps() {
  const auto& defs = GlyphDefs();
  FMinSize = {0, 0};
  for (int b = 0; b < kRecButtons; ++b) {
    for (int kind = 0; kind < 3; ++kind) {
      FGlyphs[b][kind] = LoadRecGlyph(std::string(kPrefixes[kind]) + "_" + defs[b].word);
      FMinSize.x = std::max(FMinSize.x, FGlyphs[b][kind]->Width() + 8);
      FMinSize.y = std::max(FMinSize.y, FGlyphs[b][kind]->Height() + 4);
    }
  }
}

void TRecControl::DestroyBitmaps() {
  for (auto& row : FGlyphs)
    for (auto& g : row) g.reset();
}

// Never below 1, because HandleSize divides by it even when all buttons are hidden.
int TRecControl::VisibleButtonCount() const {
  int n = 0;
  for (int b = 0; b < kRecButtons; ++b) n += FBtnVisible.Contains(static_cast<TrcBtnType>(b));
  return std::max(n, 1);
}

// Neighbouring buttons share one border column, hence FBtnWidth - 1 per button plus a last column:
// three buttons of width 29 take 3 * 28 + 1 = 85 pixels.
void TRecControl::Adjust() { SetWidth(VisibleButtonCount() * (FBtnWidth - 1) + 1); }

void TRecControl::SetBtnEnabled(TrcBtnSet Value) {
  if (Value == FBtnEnabled) return;
  FBtnEnabled = Value;
  // FUsable is the part of the enabled set that reacts at the moment. A changed set replaces it
  // whole, dropping any narrowing that a pressed play or record had made.
  FUsable = Value;
  Invalidate();
}

void TRecControl::SetBtnDown(TrcBtnSet Value) {
  if (Value == FBtnDown) return;
  FBtnDown = Value;
  // Only an empty set restores the usable buttons; other values leave FUsable as it is. No button
  // events fire from here, unlike in DoMouseDown.
  if (Value.Empty()) FUsable = FBtnEnabled;
  Invalidate();
}

void TRecControl::SetBtnColored(TrcBtnSet Value) { SetAndInvalidate(FBtnColored, Value); }

void TRecControl::SetBtnVisible(TrcBtnSet Value) {
  if (Value == FBtnVisible) return;
  FBtnVisible = Value;
  Adjust();
  Invalidate();
}

const TBitmap* TRecControl::Glyph(TrcBtnType B) const {
  // The disabled look wins over the coloured one, so the buttons locked out by play or record turn
  // grey as well.
  if (!Enabled() || !FUsable.Contains(B)) return FGlyphs[B][kDisabledGlyph].get();
  return FGlyphs[B][FBtnColored.Contains(B) ? kColoredGlyph : kEnabledGlyph].get();
}

// Hidden buttons take no room; -1 marks a hidden button, and DrawButton relies on it to draw
// nothing.
int TRecControl::ButtonLeft(TrcBtnType B) const {
  if (!FBtnVisible.Contains(B)) return -1;
  int x = 0;
  for (int b = 0; b < B; ++b)
    if (FBtnVisible.Contains(static_cast<TrcBtnType>(b))) x += FBtnWidth - 1;
  return x;
}

void TRecControl::Paint() {
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsClear);
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  c->Pen()->SetMode(pmCopy);
  c->Rectangle(0, 0, Width(), Height());
  for (int b = 0; b < kRecButtons; ++b)
    if (FBtnVisible.Contains(static_cast<TrcBtnType>(b))) DrawButton(static_cast<TrcBtnType>(b));
}

void TRecControl::DrawButton(TrcBtnType B) {
  int x = ButtonLeft(B);
  if (x < 0) return;
  TCanvas* c = Canvas();
  int w = FBtnWidth, h = Height();
  c->Brush()->SetColor(clSilver);
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  c->Pen()->SetMode(pmCopy);
  c->Rectangle(x, 0, x + w, h);
  bool down = FBtnDown.Contains(B);
  // A raised button gets a light upper-left edge and, below, a dark lower-right one; a pressed
  // button gets only a dark upper-left edge.
  c->Pen()->SetColor(down ? clBtnShadow : clBtnHighlight);
  c->MoveTo(x + 1, h - 2);
  c->LineTo(x + 1, 1);
  c->LineTo(x + w - 1, 1);
  if (!down) {
    c->Pen()->SetColor(clBtnShadow);
    c->MoveTo(x + 2, h - 2);
    c->LineTo(x + w - 2, h - 2);
    c->LineTo(x + w - 2, 1);
  }
  const TBitmap* g = Glyph(B);
  // Centred, and moved one pixel right and down while pressed: a 17 wide glyph on a 29 wide button
  // starts at 14 - 8 = 6, or at 7 when down.
  int gx = x + w / 2 - g->Width() / 2 + (down ? 1 : 0);
  int gy = h / 2 - g->Height() / 2 + (down ? 1 : 0);
  c->BrushCopy(Rect(gx, gy, gx + g->Width(), gy + g->Height()), g,
               Rect(0, 0, g->Width(), g->Height()), kRecGlyphTransparent);
}

// Rounds the width to whole buttons, but not below the minimum. With nine visible buttons a width
// of 240 gives c = 26 and w = max(235, 253) = 253. If SetBounds brings another WM_SIZE, c = 28 and
// the width stays 253, so the recursion ends.
void TRecControl::HandleSize() {
  int n = VisibleButtonCount();
  int c = (Width() - 1) / n;
  FBtnWidth = c + 1;
  int w = std::max(n * c + 1, n * (FMinSize.x - 1) + 1);
  int h = std::max(Height(), FMinSize.y);
  if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
}

void TRecControl::DoMouseDown(int X) {
  // Kept for comparison at the end, where the events are derived from what changed.
  const TrcBtnSet before = FBtnDown;
  FPressHit = false;
  int hit = -1, left = 0;
  for (int b = 0; b < kRecButtons && hit < 0; ++b) {
    if (!FBtnVisible.Contains(static_cast<TrcBtnType>(b))) continue;
    // The ranges overlap at the shared border, and the first match wins, so a click there goes to
    // the left button.
    if (X >= left && X <= left + FBtnWidth) hit = b;
    else left += FBtnWidth - 1;
  }
  if (hit < 0) return;
  const TrcBtnType B = static_cast<TrcBtnType>(hit);
  FPressed = B;
  if (!FUsable.Contains(B)) return;
  const bool wasDown = FBtnDown.Contains(B);
  switch (B) {
    case rcPlay:
    case rcRecord:
      if (wasDown) {
        // A second press on play or record releases it, together with a pause that is down, and
        // unlocks the other enabled buttons.
        FUsable = FBtnEnabled;
        FBtnDown = {};
      } else {
        // While play or record is down, only that button, pause and stop remain usable, as far as
        // they are enabled.
        FUsable = FBtnEnabled - (B == rcPlay ? TrcBtnSet{rcPgPrev, rcPgNext, rcStepBack, rcStepForw, rcRecord, rcEject}
                                             : TrcBtnSet{rcPlay, rcPgPrev, rcPgNext, rcStepBack, rcStepForw, rcEject});
        FBtnDown.Include(B);
      }
      break;
    case rcPause:
      // Pause toggles on its own and leaves the other buttons and FUsable alone, so it can be down
      // together with play or record.
      if (wasDown) FBtnDown.Exclude(B);
      else FBtnDown.Include(B);
      break;
    case rcStop:
    case rcEject:
      FBtnDown = {B};
      FUsable = FBtnEnabled;
      break;
    default:
      // The paging and step buttons release everything else but do not touch FUsable.
      FBtnDown = {B};
      break;
  }
  FPressHit = true;
  Repaint();
  FClipRect = Rect(left, 0, left + FBtnWidth, Height());
  ClipMouse(true);
  // The events come last, when the state, the picture and the cursor clip are already set. Stop
  // pressed during play fires OnBtnUp for play as well as OnBtnDown for stop, in button order
  // rather than order of cause.
  for (int b = 0; b < kRecButtons; ++b) {
    const TrcBtnType t = static_cast<TrcBtnType>(b);
    if (FBtnDown.Contains(t) && !before.Contains(t) && OnBtnDown) OnBtnDown(this, t);
    if (before.Contains(t) && !FBtnDown.Contains(t) && OnBtnUp) OnBtnUp(this, t);
  }
}

void TRecControl::MouseReleased() {
  ClipMouse(false);
  // Only the release of a press that hit a usable button belongs to a button.
  if (!FPressHit) return;
  FPressHit = false;
  // Latching buttons stay down after the release, and a button that became unusable during the
  // press is left alone; the rest pop up here and report OnBtnUp.
  if (FLatching.Contains(FPressed) || !FUsable.Contains(FPressed)) return;
  FBtnDown.Exclude(FPressed);
  DrawButton(FPressed);
  if (OnBtnUp) OnBtnUp(this, FPressed);
}

void TRecControl::ClipMouse(bool On) {
  if (!On) {
    ClipCursor(nullptr);
    return;
  }
  // FClipRect is in client coordinates, while ClipCursor expects screen coordinates, so a copy is
  // shifted by the client origin.
  TRect r = FClipRect;
  TPoint o = ClientOrigin();
  OffsetRect(r, o.x, o.y);
  ClipCursor(&r);
}

void TRecControl::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN:
    // Windows sends this in place of the second button-down of a quick double click; without it
    // that press would be lost.
    case WM_LBUTTONDBLCLK:
      DoMouseDown(LParamToPoint(Message.LParam).x);
      return;
    case WM_LBUTTONUP:
      MouseReleased();
      return;
    case WM_SIZE:
      // The base class handles the new size first, because HandleSize may change the bounds again.
      TCustomControl::WndProc(Message);
      HandleSize();
      return;
    default:
      TCustomControl::WndProc(Message);
  }
}

}  // namespace korvan
