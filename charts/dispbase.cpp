// TDisplay and the head bar, size rule and caption routine shared by the graphs.
#include "charts/dispbase.h"

#include <algorithm>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "foundation/korvan_drawing.h"

namespace korvan {

namespace {
constexpr int kImprintHeight = -9;
constexpr int kDispOnlyIndent = 3;
constexpr int kWorkRightGap = 3;
}  // namespace

// An eighth of the height, held within 25 to 35: 25 below a height of 208, 30 at 240, 35 from 280
// on.
int GraphScaleSize(int Height) { return std::clamp(Height / 8, 25, 35); }

int GraphStripSize(int Height) { return std::clamp(Height / 8, 30, 40); }

// Every region starts as the whole of W and is then trimmed. Scale, Head and Strip are cut the
// same way for each type, even where the type does not show them; only Disp depends on Type,
// growing over the regions that are absent. With dispCenter it therefore keeps W's full height
// beside the scale column.
void LayoutGraphRegions(const TRect& W, tdispType Type, int ScaleWidth, int StripHeight,
                        TRect& Scale, TRect& Head, TRect& Disp, TRect& Strip) {
  Scale = Head = Disp = Strip = W;
  Scale.Right = W.Left + ScaleWidth;
  Strip.Top = W.Bottom - StripHeight;
  Strip.Left = W.Left + ScaleWidth;
  Head.Left = W.Left + ScaleWidth;
  Head.Bottom = W.Top + kGraphHeadHeight;
  switch (Type) {
    case tdispType::complete:
      Disp.Left = Scale.Right;
      Disp.Top = Head.Bottom;
      Disp.Bottom = Strip.Top;
      break;
    case tdispType::dispOnly:
      Disp.Left = W.Left + kDispOnlyIndent;
      break;
    case tdispType::dispTop:
      Disp.Left = Scale.Right;
      Disp.Top = Head.Bottom;
      break;
    case tdispType::dispCenter:
      Disp.Left = Scale.Right;
      break;
    case tdispType::dispBottom:
      Disp.Left = Scale.Right;
      Disp.Bottom = Strip.Top;
      break;
  }
}

// One continuous path from the bottom left corner: each LineTo starts where the last one ended, so
// the shadow covers left and top and the highlight right and bottom only in this order. The pen
// keeps its last settings.
void DrawSunkenLines(TCanvas* Canvas, const TRect& R) {
  TPen* pen = Canvas->Pen();
  pen->SetStyle(psSolid);
  pen->SetMode(pmCopy);
  pen->SetColor(clBtnShadow);
  Canvas->MoveTo(R.Left, R.Bottom);
  Canvas->LineTo(R.Left, R.Top);
  Canvas->LineTo(R.Right, R.Top);
  pen->SetColor(clBtnHighlight);
  Canvas->LineTo(R.Right, R.Bottom);
  Canvas->LineTo(R.Left, R.Bottom);
}

void DrawGraphImprint(TCanvas* Canvas, int Right, int Top) {
  Canvas->Brush()->SetStyle(bsClear);
  TFont* font = Canvas->Font();
  font->SetName("Arial");
  font->SetHeight(kImprintHeight);
  font->SetStyle({});
  font->SetColor(clGray);
  std::string tag = ZvorStr.str();
  // The text ends at Right, so its width is measured here, after the font has been set.
  Canvas->TextOut(Right - Canvas->TextWidth(tag), Top, tag);
}

// The caption box is the middle third of the head: a head from 0 to 300 gives 100 to 200. The
// returned box starts one pixel further in, so that filling it spares the left and top lines; the
// right and bottom ones lie outside a filled rectangle anyway.
TRect DrawGraphHead(TCanvas* Canvas, const TRect& Head) {
  int third = (Head.Right - Head.Left) / 3;
  TRect box = Rect(Head.Left + third, Head.Top + 1, Head.Right - third, Head.Bottom - 4);
  DrawSunkenLines(Canvas, box);
  DrawGraphImprint(Canvas, Head.Right, Head.Top);
  box.Left += 1;
  box.Top += 1;
  return box;
}

void DrawGraphCaption(TCanvas* Canvas, const TRect& Box, const std::string& Text, TColor Fill,
                      TColor TextColor) {
  Canvas->Brush()->SetColor(Fill);
  Canvas->FillRect(Box);
  // The size is fitted before bold is switched on, as the caption has always been drawn.
  FontAutoSize(Canvas, Box, Text);
  TFont* font = Canvas->Font();
  font->SetColor(TextColor);
  // Only the style is put back at the end; the fitted size and the text colour stay in the canvas
  // font.
  TFontStyles saved = font->Style();
  font->SetStyle(TFontStyles(saved).Include(fsBold));
  // Measured in bold. Text wider than the box makes dx negative and is cut evenly at both sides by
  // TextRect.
  int dx = (Box.Width() - Canvas->TextWidth(Text)) / 2;
  // A font height may be negative, hence the absolute value: a box 20 high with height -14 gives
  // dy 3, and the text starts 2 below the top.
  int dy = (Box.Height() - std::abs(font->Height())) / 2;
  Canvas->TextRect(Box, Box.Left + dx, Box.Top + dy - 1, Text);
  font->SetStyle(saved);
}

// Form files create the class by its name.
[[maybe_unused]] const bool kDisplayRegistered = (RegisterClass<TDisplay>(), true);

KORVAN_PUBLISHED(TDisplay) {
  p.Enum("Align", &TDisplay::Align, &TDisplay::SetAlign, alNone);
  p.ShortString("NameHead", &TDisplay::NameHead, &TDisplay::SetNameHead, kCaptionMaxLength,
                std::nullopt);
  p.Enum("DisplayTyp", &TDisplay::DisplayTyp, &TDisplay::SetDisplayTyp, std::nullopt);
  p.Color("ColHead", &TDisplay::ColHead, &TDisplay::SetColHead, std::nullopt);
  p.Color("ColTxtHead", &TDisplay::ColTxtHead, &TDisplay::SetColTxtHead, std::nullopt);
}

TDisplay::TDisplay(TComponent* AOwner) : TRahmen(AOwner) {
  FNameHead = "Display";
  SetHeight(200);
  SetWidth(400);
}

void TDisplay::SetNameHead(const string32& Value) {
  FNameHead = Value;
  DrawTextHead();
}

// The type decides the layout, which is worked out in Paint, so the whole control is repainted and
// not just the head.
void TDisplay::SetDisplayTyp(tdispType Value) { SetAndInvalidate(FDisplayTyp, Value); }

// A new colour touches only the caption, which is redrawn at once without a full repaint.
void TDisplay::SetColHead(TColor Value) {
  if (Value == FColHead) return;
  FColHead = Value;
  DrawTextHead();
}

void TDisplay::SetColTxtHead(TColor Value) {
  if (Value == FColTxtHead) return;
  FColTxtHead = Value;
  DrawTextHead();
}

void TDisplay::StyleChanged(TObject*) { Invalidate(); }

void TDisplay::ScalePnt(int X, int Y, int& PX, int& PY) const {
  // Nothing sets the spans; dividing by an unset one would fault.
  if (FScaleSpanX == 0 || FScaleSpanY == 0) {
    PX = PY = 0;
    return;
  }
  // The product is formed in 64 bits, since distance times width can exceed an int. The result is
  // an offset within the plot area; FDispRect's corner is not added.
  PX = static_cast<int>(static_cast<long long>(std::abs(X - FScaleOrgX)) * FDispWidth / FScaleSpanX);
  PY = static_cast<int>(static_cast<long long>(std::abs(Y - FScaleOrgY)) * FDispHeight / FScaleSpanY);
}

// FCaptBox is valid only once Paint has laid out the head, so setters called earlier just store
// their value and the first paint shows it.
void TDisplay::DrawTextHead() {
  if (!FPainted || !HasHead()) return;
  DrawGraphCaption(Canvas(), FCaptBox, FNameHead.str(), FColHead, FColTxtHead);
}

void TDisplay::Paint() {
  TRahmen::Paint();
  // Must be set before DrawTextHead is called below, which would otherwise return without drawing.
  FPainted = true;
  int s = GraphScaleSize(Height());
  int b = GraphStripSize(Height());
  TRect w = FInnerRect;
  w.Right -= kWorkRightGap;
  // The scale column is twice the scale size: at a height of 200 it is 50 wide and the strip 30
  // high.
  LayoutGraphRegions(w, FDisplayTyp, 2 * s, b, FScaleRect, FHeadRect, FDispRect, FStripRect);
  TCanvas* c = Canvas();
  c->Brush()->SetColor(clBlack);
  c->SetFont(Font());
  DrawSunkenLines(c, FDispRect);
  InflateRect(FScaleRect, -1, -1);
  // Moved in only after the frame is drawn, so that the left and top lines lie outside the plot
  // area.
  FDispRect.Left += 1;
  FDispRect.Top += 1;
  // Left plus FDispWidth is the last column before the right line, whereas Top plus FDispHeight is
  // the row of the bottom line.
  FDispWidth = FDispRect.Right - FDispRect.Left - 1;
  FDispHeight = FDispRect.Bottom - FDispRect.Top;
  if (HasHead()) {
    FCaptBox = DrawGraphHead(c, FHeadRect);
    DrawTextHead();
  }
}

}  // namespace korvan
