// The picture button TPictButton (shaped face with text rows or a picture) and the slide switch
// TSlideButton.
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "operating/tasten.h"

namespace korvan {

namespace {
// Half the logical extent: the axes run from -1000 to 1000 with y growing upwards, so a row's t is
// greater than its b. ScalePnt turns these units into pixels.
constexpr int kLog = 1000;
constexpr double kSlotMarginRatio = 0.04;

// Rows of the face in logical units: left, top, right, bottom.
struct LogRect {
  int l, t, r, b;
};
// A square inside a circle of radius 1000 has a half side of about 707, so 700 keeps the row's
// corners within the ellipse.
constexpr LogRect kCircleRow = {-700, 700, 700, -700};
constexpr LogRect kSingleRow = {-900, 900, 900, -900};
// The rows leave 80 units free between them, which is 8 pixels on a face 200 pixels high.
constexpr LogRect kTwoRows[2] = {{-900, 900, 900, 40}, {-900, -40, 900, -900}};
constexpr LogRect kThreeRows[3] = {
    {-900, 900, 900, 290}, {-900, 270, 900, -270}, {-900, -290, 900, -900}};

// Sets all four pen properties, so nothing left by earlier drawing, such as a width of 2, carries
// over.
void SolidCopyPen(TCanvas* C, TColor Color) {
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetMode(pmCopy);
  C->Pen()->SetWidth(1);
  C->Pen()->SetColor(Color);
}
}  // namespace

// ---- TPictButton ------------------------------------------------------------------------------

KORVAN_PUBLISHED(TPictButton) {
  p.Enum("Align", &TPictButton::Align, &TPictButton::SetAlign);
  p.Bool("FontAutom", &TPictButton::FontAutom, &TPictButton::SetFontAutom);
  p.Bool("ParentFont", &TPictButton::ParentFont, &TPictButton::SetParentFont);
  p.Font("Font", &TPictButton::Font);
  p.Color("ColBack", &TPictButton::ColBack, &TPictButton::SetColBack);
  p.Color("ColBtnBord", &TPictButton::ColBtnBord, &TPictButton::SetColBtnBord);
  p.Enum("ButtonStyle", &TPictButton::ButtonStyle, &TPictButton::SetButtonStyle);
  p.Event("onClick", &TPictButton::onClick);
  p.Event("OnDown", &TPictButton::OnDown);
  p.Event("OnUp", &TPictButton::OnUp);
  p.Bool("AllowAllUp", &TPictButton::AllowAllUp, &TPictButton::SetAllowAllUp);
  p.Int("GroupIndex", &TPictButton::GroupIndex, &TPictButton::SetGroupIndex);
  p.Font("Font1", &TPictButton::Font1);
  p.Font("Font2", &TPictButton::Font2);
  p.Bitmap("Symbol", &TPictButton::Symbol);
  p.ShortString("Text", &TPictButton::Text, &TPictButton::SetText, 20, std::nullopt);
  p.ShortString("Text1", &TPictButton::Text1, &TPictButton::SetText1, 20, std::nullopt);
  p.ShortString("Text2", &TPictButton::Text2, &TPictButton::SetText2, 20, std::nullopt);
  p.Enum("Shape", &TPictButton::Shape, &TPictButton::SetShape);
  p.Enum("PictStyle", &TPictButton::PictStyle, &TPictButton::SetPictStyle);
  p.Color("ColBorder", &TPictButton::ColBorder, &TPictButton::SetColBorder);
  p.Bool("BlinkOn", &TPictButton::BlinkOn, &TPictButton::SetBlinkOn);
  p.Bool("Down", &TPictButton::Down, &TPictButton::SetDown);
}

TPictButton::TPictButton(TComponent* AOwner)
    : TRahmen(AOwner),
      FSymbol(std::make_unique<TBitmap>()),
      FFont1(std::make_unique<TFont>()),
      FFont2(std::make_unique<TFont>()) {
  // The callback holds this, so the destructor must hand the id to RemoveTimer before the button
  // is gone.
  FBlinkId = AddBlinker([this](TObject* s) { TimerExpired(s); });
  FFont1->SetName("Arial");
  FFont1->SetColor(clLime);
  FFont2->SetName("Arial");
  FFont2->SetColor(clRed);
  FText[0] = "Aus";
  FText[1] = "Ein";
  FText[2] = "Stop";
  SetBounds(Left(), Top(), 100, 100);
  FColBack = clBlack;
  Font()->SetColor(clAqua);
  Font()->SetName("Arial");
  // Installed after the first colour and name are set. StyleChanged tells a user's font change
  // from the size that DrawRow writes back.
  Font()->OnChange = [this](TObject*) { StyleChanged(); };
}

TPictButton::~TPictButton() { RemoveTimer(FBlinkId); }

void TPictButton::SetFont1(const TFont* V) {
  if (V) FFont1->Assign(*V);
  Invalidate();
}

void TPictButton::SetFont2(const TFont* V) {
  if (V) FFont2->Assign(*V);
  Invalidate();
}

void TPictButton::SetSymbol(const TBitmap* V) {
  if (V) FSymbol->Assign(*V);
}

// Before the first paint there is no row geometry, so the text is just stored and Paint draws it.
// Afterwards a new text is taken only for a row that PictStyle shows, and the row is cleared,
// fitted and drawn at once.
void TPictButton::SetRowText(int N, const string20& V) {
  if (!FPainted) {
    FText[N] = V;
    return;
  }
  if (V == FText[N] || !RowShown(N)) return;
  FText[N] = V;
  DrawRow(N, true, true, true);
}

void TPictButton::SetText(const string20& V) {
  if (FPictStyle == TPictStyle::Picture) return;
  SetRowText(0, V);
}
void TPictButton::SetText1(const string20& V) { SetRowText(1, V); }
void TPictButton::SetText2(const string20& V) { SetRowText(2, V); }

// Switching on blanks the rows at once and switching off brings them back; between these
// TimerExpired alternates them.
void TPictButton::SetBlinkOn(bool V) {
  if (V == FBlinkOn) return;
  FBlinkOn = V;
  DrawTaste(V);
}

// SetState comes first because the group is told the new Down(). The early return keeps a button
// that is already in the wanted state from telling its group again.
void TPictButton::SetDown(bool V) {
  if (V == Down()) return;
  SetState(V);
  DrawTaste(FBlinkOn);
  UpdateExclusive(this, FGroupIndex, Down());
}

bool TPictButton::SquareShape() const {
  return FShape == sstSquare || FShape == sstRoundSquare || FShape == sstCircle;
}

// Measures the distance from the logical top left corner and scales it, multiplying before the
// integer division to keep precision. With FLogX -1000, FLogW 2000, FOrgX 5 and FPixW 200, X =
// -900 gives 5 + 100 * 200 / 2000 = 15. Points must not lie left of or above that corner, as
// std::abs would mirror them inwards. Paint sets the scale, so it must have run.
void TPictButton::ScalePnt(int X, int Y, int& PX, int& PY) const {
  PX = FOrgX + std::abs(X - FLogX) * FPixW / FLogW;
  PY = FOrgY + std::abs(Y - FLogY) * FPixH / FLogH;
}

// Sets up the scale first, then draws the face, places the rows and fills them. FPainted is set
// early because CalcTextStil and DrawRow return at once without it.
void TPictButton::Paint() {
  TRahmen::Paint();
  FPainted = true;
  TCanvas* c = Canvas();
  c->SetFont(Font());
  const bool tall = Height() > Width();
  const int d = tall ? Width() / 40 : Height() / 40;
  InflateRect(FInnerRect, -d, -d);
  FOrgX = FInnerRect.Left;
  FOrgY = FInnerRect.Top;
  // At least one pixel, since both sizes are divisors below.
  FPixW = std::max(FInnerRect.Width(), 1);
  FPixH = std::max(FInnerRect.Height(), 1);
  int a;
  if (tall) {
    FLogX = -kLog;
    FLogW = 2 * kLog;
    // For square shapes the shorter side spans 2000 units and the longer one proportionally more,
    // so a unit is equally long both ways. With 100 by 200 pixels FLogY is 2000 and FLogH 4000;
    // the logical rows 1000 to -1000 then fall on pixels 50 to 150, a centred 100 by 100 square.
    // Other shapes use 2000 units on each axis and stretch.
    FLogY = SquareShape() ? static_cast<int>(Round(FPixH * 1000.0 / FPixW)) : kLog;
    FLogH = 2 * FLogY;
    a = FPixW / 4;
  } else {
    FLogY = kLog;
    FLogH = 2 * kLog;
    FLogX = SquareShape() ? -static_cast<int>(Round(FPixW * 1000.0 / FPixH)) : -kLog;
    FLogW = std::abs(2 * FLogX);
    a = FPixH / 4;
  }
  int x1, y1, x2, y2;
  ScalePnt(FLogX, FLogY, x1, y1);
  ScalePnt(FLogX + FLogW, FLogY - FLogH, x2, y2);
  // Open sides: the face reaches out over where the frame would be.
  if (!FBordRight) x2 += a;
  if (!FBordLeft) x1 -= a;
  if (!FBordTop) y1 -= a;
  if (!FBordBottom) y2 += a;
  SolidCopyPen(c, FColBorder);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FColBack);
  const int r = a / 2;
  // With ColBack at clBtnFace no shape is drawn, and the ground painted by TRahmen stays visible
  // under the rows.
  if (FColBack != clBtnFace) {
    if (SquareShape()) {
      // Square shapes take the centred square instead, which drops the reach over open sides
      // computed above.
      ScalePnt(-kLog, kLog, x1, y1);
      ScalePnt(kLog, -kLog, x2, y2);
    }
    switch (FShape) {
      case sstRectangle:
      case sstSquare:
        c->Rectangle(x1, y1, x2, y2);
        break;
      case sstRoundRect:
      case sstRoundSquare:
        c->RoundRect(x1, y1, x2, y2, r, r);
        break;
      case sstCircle:
        c->Ellipse(x1, y1, x2, y2);
        // A circle has room for one row only. PictStyle itself is changed and stays so, and this
        // must happen before CalcTextStil reads it.
        if (FPictStyle == TPictStyle::twoRow || FPictStyle == TPictStyle::threeRow)
          FPictStyle = TPictStyle::oneRow;
        break;
    }
  }
  CalcTextStil();
  if (FPictStyle == TPictStyle::Picture) {
    c->StretchDraw(FRowRect[0], FSymbol.get());
  } else {
    DrawText(true, true, true);
    DrawText1(true, true, true);
    DrawText2(true, true, true);
  }
  SetState(Down());
  if (OnRepaint) OnRepaint(this);
}

// Places only the rows of the present style; the others keep their old rectangles, so drawing code
// has to ask RowShown first. Picture uses row 0 as its area, the smaller one when the shape is a
// circle.
void TPictButton::CalcTextStil() {
  if (!FPainted) return;
  const LogRect* rows = &kSingleRow;
  int n = 1;
  if (FPictStyle == TPictStyle::twoRow) {
    rows = kTwoRows;
    n = 2;
  } else if (FPictStyle == TPictStyle::threeRow) {
    rows = kThreeRows;
    n = 3;
  } else if (FShape == sstCircle) {
    rows = &kCircleRow;
  }
  for (int i = 0; i < n; ++i) {
    TRect& out = FRowRect[i];
    ScalePnt(rows[i].l, rows[i].t, out.Left, out.Top);
    ScalePnt(rows[i].r, rows[i].b, out.Right, out.Bottom);
  }
}

bool TPictButton::RowShown(int N) const {
  switch (N) {
    case 0:
      return FPictStyle != TPictStyle::Picture;
    case 1:
      return FPictStyle == TPictStyle::twoRow || FPictStyle == TPictStyle::threeRow;
    default:
      return FPictStyle == TPictStyle::threeRow;
  }
}

TFont* TPictButton::RowFont(int N) const {
  return N == 0 ? Font() : N == 1 ? FFont1.get() : FFont2.get();
}

// Recalc fits the font and centres the text, Fill clears the row, Draw writes the text. Without
// Recalc the position in FRowPos from an earlier call is used, so a row needs one call with Recalc
// before it can be redrawn cheaply.
void TPictButton::DrawRow(int N, bool Draw, bool Fill, bool Recalc) {
  if (!FPainted || !RowShown(N)) return;
  TCanvas* c = Canvas();
  TFont* font = RowFont(N);
  const std::string& text = FText[N].str();
  const TRect& r = FRowRect[N];
  c->SetFont(font);
  if (Recalc && FFontAutom) FontAutoSize(c, r, text);
  if (Recalc) {
    // Text is raised by a little more than half its height. For a row with top 10 and height 60
    // and a font height of 20, row 0 starts at 10 + 30 - 12 = 28 and the other rows at 10 + 30 -
    // 13 = 27.
    const int h = std::abs(c->Font()->Height());
    FRowPos[N].x = r.Left + r.Width() / 2 - c->TextWidth(text) / 2;
    FRowPos[N].y = r.Top + r.Height() / 2 - (N == 0 ? (h * 6) / 10 : (2 * h) / 3);
  }
  c->Brush()->SetColor(FColBack);
  c->Brush()->SetStyle(bsSolid);
  if (Fill) c->FillRect(r);
  // A clear brush keeps the text from painting its own ground, so Draw without Fill adds the
  // letters only.
  c->Brush()->SetStyle(bsClear);
  if (Draw) c->TextRect(r, FRowPos[N].x, FRowPos[N].y, text);
  c->Brush()->SetStyle(bsSolid);
  // A fitted size is kept in the row's font; for Font the change is no cause to repaint.
  if (N == 0) FOwnFontChange = true;
  // For row 0 this may call StyleChanged; unless the flag held it back, each paint would ask for
  // the next. The flag is cleared afterwards in case no change was reported, or it would swallow
  // the next real one.
  font->SetSize(c->Font()->Size());
  FOwnFontChange = false;
}

void TPictButton::StyleChanged() {
  if (!FOwnFontChange) Invalidate();
  FOwnFontChange = false;
}

// Covers the rows with the face colour or brings their content back, leaving the shape alone. Row
// 0 is blanked in every style because it also holds the picture. Texts return at their stored
// positions, with no fitting.
void TPictButton::DrawTaste(bool Blank) {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  if (Blank) {
    c->Brush()->SetColor(FColBack);
    c->Brush()->SetStyle(bsSolid);
    for (int i = 0; i < 3; ++i)
      if (i == 0 || RowShown(i)) c->FillRect(FRowRect[i]);
  } else if (FPictStyle == TPictStyle::Picture) {
    c->StretchDraw(FRowRect[0], FSymbol.get());
  } else {
    for (int i = 0; i < 3; ++i) DrawRow(i, true, false, false);
  }
}

void TPictButton::TimerExpired(TObject*) {
  if (!FPainted || !FBlinkOn) return;
  DrawTaste(BlinkHigh);
  ForceUpDate(Handle());
}

// The guard comes before the inherited press, so a refused press changes no state. The group is
// told afterwards, when Down() has its new value.
void TPictButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (GroupPressGuarded(this, FAllowAllUp)) return;
  TRahmen::MouseDown(Button, Shift, X, Y);
  UpdateExclusive(this, FGroupIndex, Down());
}

// The group message ends here and is not passed to TRahmen. When GroupReleaseWanted agrees, the
// button comes up through SetDown, which redraws it as well.
void TPictButton::WndProc(TMessage& Message) {
  if (Message.Msg == CM_BUTTONPRESSED) {
    if (GroupReleaseWanted(Message, this, FGroupIndex)) SetDown(false);
    return;
  }
  TRahmen::WndProc(Message);
}

// ---- TSlideButton -----------------------------------------------------------------------------

KORVAN_PUBLISHED(TSlideButton) {
  p.Enum("Align", &TSlideButton::Align, &TSlideButton::SetAlign);
  p.Font("Font", &TSlideButton::Font);
  p.Bool("FontAutom", &TSlideButton::FontAutom, &TSlideButton::SetFontAutom);
  p.Bool("ParentFont", &TSlideButton::ParentFont, &TSlideButton::SetParentFont);
  p.Event("KeyChange", &TSlideButton::KeyChange);
  p.Color("ColTextPos1", &TSlideButton::ColTextPos1, &TSlideButton::SetColTextPos1);
  p.Color("ColTextPos2", &TSlideButton::ColTextPos2, &TSlideButton::SetColTextPos2);
  p.Color("ColorPos1", &TSlideButton::ColorPos1, &TSlideButton::SetColorOn);
  p.Color("ColorPos2", &TSlideButton::ColorPos2, &TSlideButton::SetColorPos2);
  p.Color("ColButton", &TSlideButton::ColButton, &TSlideButton::SetColButton);
  p.ShortString("TextPos1", &TSlideButton::TextPos1, &TSlideButton::SetTextPos1, 32, std::nullopt);
  p.ShortString("TextPos2", &TSlideButton::TextPos2, &TSlideButton::SetTextPos2, 32, std::nullopt);
  p.Bitmap("BmpPos1", &TSlideButton::BmpPos1);
  p.Bitmap("BmpPos2", &TSlideButton::BmpPos2);
  p.Enum("Position", &TSlideButton::Position, &TSlideButton::SetPosition);
  p.Bool("BmpEnable", &TSlideButton::BmpEnable, &TSlideButton::SetBmpEnable);
}

TSlideButton::TSlideButton(TComponent* AOwner) : TRahmen(AOwner) {
  FBmpPos[0] = std::make_unique<TBitmap>();
  FBmpPos[1] = std::make_unique<TBitmap>();
  FTextPos[0] = "ON";
  FTextPos[1] = "OFF";
  SetBounds(Left(), Top(), 40, 65);
  Font()->OnChange = [this](TObject*) { Invalidate(); };
}

TSlideButton::~TSlideButton() = default;

// Before the first paint CalcText gives 0 and DrawPosition does nothing; Paint then fits both
// texts. Without FontAutom the stored size is left as it is.
void TSlideButton::SetTextPos(int N, const string32& V) {
  if (V == FTextPos[N]) return;
  FTextPos[N] = V;
  if (FFontAutom) FTextSize[N] = CalcText(V.str());
  DrawPosition();
}

void TSlideButton::SetBmpPos1(const TBitmap* V) {
  if (!V) return;
  FBmpPos[0]->Assign(*V);
  Invalidate();
}

void TSlideButton::SetBmpPos2(const TBitmap* V) {
  if (!V) return;
  FBmpPos[1]->Assign(*V);
  Invalidate();
}

void TSlideButton::Paint() {
  TRahmen::Paint();
  FPainted = true;
  // The margin is 4 percent of the shorter side: 50 pixels give 2.
  const int s = Width() > Height() ? FInnerRect.Height() : FInnerRect.Width();
  const int m = static_cast<int>(Round(kSlotMarginRatio * s));
  FSlotRect = FInnerRect;
  InflateRect(FSlotRect, -m, -m);
  TCanvas* c = Canvas();
  c->SetFont(Font());
  SolidCopyPen(c, clBlack);
  Frame3D(c, FSlotRect, clBtnShadow, clBtnHighlight, 1);
  // Rounded down, so with an odd slot height the halves share a row: a height of 41 gives 20, and
  // both halves come out 21 high.
  FHalfHeight = FSlotRect.Height() / 2;
  if (FFontAutom && !FBmpEnable) {
    FTextSize[0] = CalcText(FTextPos[0].str());
    FTextSize[1] = CalcText(FTextPos[1].str());
  }
  DrawPosition();
  if (OnRepaint) OnRepaint(this);
}

// The result 0 means that no size is known yet, and DrawPosition then uses the size of Font.
// Measuring in the lower half serves both texts, because the halves are equally large. An empty
// text gets 10, which is never used for drawing.
int TSlideButton::CalcText(const std::string& Text) {
  if (!FPainted) return 0;
  if (Text.empty()) return 10;
  TRect half = FSlotRect;
  half.Top += FHalfHeight;
  TCanvas* c = Canvas();
  FontAutoSize(c, half, Text);
  return c->Font()->Size();
}

void TSlideButton::DrawPosition() {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  SolidCopyPen(c, clBlack);
  c->Brush()->SetStyle(bsSolid);
  TRect upper = FSlotRect;
  upper.Bottom -= FHalfHeight;
  TRect lower = FSlotRect;
  lower.Top += FHalfHeight;
  // The knob over one half; the other half shows the label of that half (text and colour) or
  // the bitmap of the present position.
  const bool knobUp = FPosition == swPos1;
  const TRect label = knobUp ? lower : upper;
  TRect knob = knobUp ? upper : lower;
  // Texts and colours belong to a half, bitmaps to a position. At swPos1 the knob is up and the
  // lower half shows FTextPos[1], at first "OFF", or else FBmpPos[0].
  const int half = knobUp ? 1 : 0;
  if (FBmpEnable) {
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(label);
    c->StretchDraw(label, FBmpPos[knobUp ? 0 : 1].get());
  } else {
    c->Brush()->SetColor(FColorPos[half]);
    c->FillRect(label);
    const std::string& text = FTextPos[half].str();
    if (!text.empty()) {
      // Without a fitted size the label takes the size of Font.
      c->Font()->SetSize(FTextSize[half] > 0 ? FTextSize[half] : Font()->Size());
      c->Font()->SetColor(FColTextPos[half]);
      c->Brush()->SetStyle(bsClear);
      const int x = label.Left + (label.Width() - c->TextWidth(text)) / 2;
      const int y = label.Top + (label.Height() - std::abs(c->Font()->Height())) / 2;
      c->TextRect(label, x, y, text);
      c->Brush()->SetStyle(bsSolid);
    }
  }
  // The knob is drawn after the label, so a row shared by both halves ends up as knob.
  c->Brush()->SetColor(FColButton);
  c->FillRect(knob);
  // Light on the left and top, shadow on the right and bottom make the knob look raised. Each
  // LineTo goes on from the last point, so the order of the corners matters.
  c->Pen()->SetColor(clBtnHighlight);
  c->MoveTo(knob.Left, knob.Bottom);
  c->LineTo(knob.Left, knob.Top);
  c->LineTo(knob.Right, knob.Top);
  c->Pen()->SetColor(clBtnShadow);
  c->LineTo(knob.Right, knob.Bottom);
  c->LineTo(knob.Left, knob.Bottom);
  // Height of the grip line, found before the knob is inset. A knob with top 10 and height 30
  // gives 24, with the light line at 24 and the dark one at 26; the inset keeps both clear of the
  // edges.
  const int g = knob.Top + knob.Height() / 2 - 1;
  c->Pen()->SetWidth(2);
  InflateRect(knob, -2, -2);
  c->Pen()->SetColor(clBtnHighlight);
  c->MoveTo(knob.Left, g);
  c->LineTo(knob.Right, g);
  c->Pen()->SetColor(clBtnShadow);
  c->MoveTo(knob.Left, g + 2);
  c->LineTo(knob.Right, g + 2);
  c->Pen()->SetWidth(1);
}

// A press anywhere, with whichever button, flips the position, and the inherited handler is not
// called. KeyChange comes last, so its handler reads the new Position with the switch already
// redrawn.
void TSlideButton::MouseDown(TMouseButton, TShiftState, int, int) {
  FPosition = FPosition == swPos1 ? swPos2 : swPos1;
  DrawPosition();
  if (KeyChange) KeyChange(this);
}

}  // namespace korvan
