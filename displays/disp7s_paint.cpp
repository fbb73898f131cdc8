// Painting of the segment displays: the layout of window, digits, unit text and LEDs, the
// digits by mode, raw masks and blinking, and the LEDs.

#include <string>

#include "displays/disp7s.h"
#include "displays/disp7s_p.h"
#include "displays/panel_p.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_routines.h"

namespace korvan {

namespace {

// Lays out and paints a segment display on its frame. Paint has PlaceWindow compute the geometry,
// then draws window, digits, unit text, LED rings and tag from the stored rectangles. It sets
// FPainted as soon as the digit painter is initialised; the methods that later redraw a single
// part test that flag and reuse the geometry, so they need no full repaint. TimerExpired redraws
// blinking LEDs and digits by the shared BlinkHigh phase.
constexpr TColor kLedRing = 0x808080;
constexpr TColor kTagColor = 0x808080;
constexpr int kTagHeight = -9;
constexpr int kTagRise = 3;
constexpr int kUnitTextInset = 5;
// A dark LED keeps a dim trace of its colour.
constexpr TColor kDarkMask = static_cast<TColor>(0xFF606060);

// ColorToRGB comes first because a system colour holds an index, which must not be masked. 0xFF
// becomes 0x60, 0xFF00 becomes 0x6000.
TColor DarkLed(TColor Color) { return ColorToRGB(Color) & kDarkMask; }

void PrepareLedPen(TCanvas* C, TColor PenColor) {
  TPen* pen = C->Pen();
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  pen->SetColor(PenColor);
}

TRect CircleBox(TPoint Center, int Radius) {
  return Rect(Center.x - Radius, Center.y - Radius, Center.x + Radius, Center.y + Radius);
}

}  // namespace

void TCustomDispSeg::PlaceWindow(int h, int w) {
  TRect& R = FInnerRect;
  // Copied before R, a reference to FInnerRect, is narrowed below: the tag is placed by the full
  // inner rectangle.
  FTagRect = R;
  const int y = h * 8 / 10;
  FLedCenter = {TPoint{w - h * 11 / 20, y}, TPoint{w - h * 5 / 20, y}};
  FLedRadius = h / 10;
  // Needs R.Right before the column is taken off it. With h = 100 and w = 200 the box starts at x
  // = 130, the LEDs sit at x = 145 and 175, y = 80, and the column c is 70 wide.
  FUnitRect = Rect(w - h * 14 / 20, 0, R.Right - 1, h * 13 / 20);
  const int e = h / 5, b = h / 20, c = (h / 5) * 35 / 10;
  // LEDs and unit text share one column, so either of them is enough to keep it free of digits.
  const bool column = FLedEnable || FTextEnable;

  TRect win;
  if (FBordRight) {
    if (column) R.Right -= c;
    R.Right -= b;
    win.Right = R.Right;
  } else {
    // The window runs on under the open side.
    win.Right = R.Right + e;
    if (column) R.Right -= c;
  }
  panel_detail::PlaceWindowSide(FBordLeft, R.Left, win.Left, 1, b, e);
  panel_detail::PlaceWindowSide(FBordTop, R.Top, win.Top, 1, b, e);
  panel_detail::PlaceWindowSide(FBordBottom, R.Bottom, win.Bottom, -1, b, e);
  FWindowRect = win;

  FUnitRect.Top = R.Top + kUnitTextInset;
  FUnitOrigin = {FUnitRect.Left, R.Top + kUnitTextInset};
  const int inset = e / 3;
  FDigitArea = Rect(R.Left + inset, R.Top + inset, R.Right - inset, R.Bottom - inset);
}

void TCustomDispSeg::DrawWindow() {
  TCanvas* C = Canvas();
  C->SetFont(Font());
  panel_detail::DrawDigitWindow(C, FWindowRect, FShape, Height() / 5, FColBack);
}

void TCustomDispSeg::DrawLedRings() {
  TCanvas* C = Canvas();
  for (int i = 0; i < 2; ++i) {
    PrepareLedPen(C, kLedRing);
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(DarkLed(FColLed[i]));
    C->Ellipse(CircleBox(FLedCenter[i], FLedRadius));
  }
}

void TCustomDispSeg::DrawMakerTag() {
  TCanvas* C = Canvas();
  C->Brush()->SetStyle(bsClear);
  TFont* f = C->Font();
  f->SetName("Arial");
  f->SetHeight(kTagHeight);
  f->SetStyle({});
  f->SetColor(kTagColor);
  const std::string tag = ZvorStr.str();
  C->TextOut(FTagRect.Right - C->TextWidth(tag), FTagRect.Top - kTagRise, tag);
}

void TCustomDispSeg::Paint() {
  TRahmen::Paint();
  const int h = Height();
  PlaceWindow(h, Width());
  DrawWindow();
  InitDigits(FDigitArea, FDispSize, FColBack);
  // The digit painter must be ready before this is set, and DispString and DrawEinheit draw
  // nothing until it is.
  FPainted = true;
  DispString();
  DrawEinheit();
  if (FLedEnable) {
    DrawLedRings();
    // The rings above used the full radius. Discs painted by SwitchLed from here on are one pixel
    // smaller, 9 against 10 at a height of 100, and leave the grey ring visible.
    FLedRadius = h / 10 - 1;
  }
  if (FLedEnable || FTextEnable) DrawMakerTag();
  SetColLed1(FColLed[0]);
  SetColLed2(FColLed[1]);
  SetState(Down());
  if (OnRepaint) OnRepaint(this);
}

void TCustomDispSeg::DispString() {
  if (!FPainted) return;
  const bool blinkOff = BlinkHigh;
  auto blinks = [this](int pos) { return (FDigitBlink >> (pos - 1)) & 1; };
  switch (FDispMode) {
    case KvDisp7_On:
      if (FRawMode) {
        for (int i = 1; i <= FDispSize; ++i)
          PaintDigitMask(blinks(i) && blinkOff ? 0 : FRawMasks[i - 1], i, FColSegm);
      } else {
        // Blanking works on a copy, so FValueStr still has the full text for the next phase.
        // DigitBlink 0x05 turns "1234" into " 2 4".
        std::string text = FValueStr;
        if (FDigitBlink != 0 && blinkOff) {
          // Bits count characters of the text, a riding point included.
          for (int i = FDispSize; i >= 1; --i) {
            std::size_t at = 0, bytes = 0;
            // One space replaces the whole character, even one of several UTF-8 bytes, so the
            // character positions stay valid. Positions beyond the text are skipped.
            if (blinks(i) && disp7s_detail::CharSpan(text, i, at, bytes))
              text = text.substr(0, at) + ' ' + text.substr(at + bytes);
          }
        }
        PaintDigitText(text, FColSegm);
      }
      break;
    case KvDisp7_Off:
      if (FRawMode) {
        for (int i = 1; i <= FDispSize; ++i) PaintDigitMask(0, i, FColSegm);
      } else {
        PaintDigitText(std::string(static_cast<std::size_t>(FDispSize), ' '), FColSegm);
      }
      break;
    case KvDisp7_Test:
      if (FRawMode) {
        for (int i = 1; i <= FDispSize; ++i) PaintDigitMask(LampTestMask(), i, FColSegm);
      } else {
        std::string text;
        for (int i = 0; i < FDispSize; ++i) text += LampTestDigit();
        PaintDigitText(text, FColSegm);
      }
      break;
  }
}

void TCustomDispSeg::DispChar() {
  if (!FPainted || FRawMode) return;
  PaintDigitChar(FValueChar, FCharPos, FColSegm);
}

// Stores and paints whatever RawMode and DispMode say. Index counts from 0, the digit painter from
// 1. An index outside 0..FDispSize - 1, or a call before the first Paint, changes nothing.
void TCustomDispSeg::DrawSegments(int Index, Word Segs) {
  if (!FPainted || Index < 0 || Index >= FDispSize) return;
  FRawMasks[Index] = Segs;
  PaintDigitMask(Segs, Index + 1, FColSegm);
}

void TCustomDispSeg::DrawEinheit() {
  if (!FPainted) return;
  TCanvas* C = Canvas();
  // The maker tag leaves its own font on the canvas; the unit text is always in Font.
  C->SetFont(Font());
  FontAutoSize(C, FUnitRect, FTextEinh);
  if (!FTextEnable) return;
  C->Brush()->SetStyle(bsSolid);
  // Without a right border the window runs on beneath the unit text, so the box is cleared in the
  // window's colour; otherwise the text stands on the frame's ground.
  C->Brush()->SetColor(FBordRight ? FColBgnd : FColBack);
  C->FillRect(FUnitRect);
  C->Brush()->SetStyle(bsClear);
  C->TextRect(FUnitRect, FUnitOrigin.x, FUnitOrigin.y, FTextEinh);
}

void TCustomDispSeg::SwitchLed(int i, bool On) {
  if (!FLedEnable || !FPainted) return;
  TCanvas* C = Canvas();
  PrepareLedPen(C, clBlack);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(On ? FColLed[i] : DarkLed(FColLed[i]));
  C->Ellipse(CircleBox(FLedCenter[i], FLedRadius));
}

void TCustomDispSeg::TimerExpired(TObject*) {
  if (FLedEnable) {
    bool blinking = false;
    for (int i = 0; i < 2; ++i) {
      if (!FLedBlink[i]) continue;
      // In the high phase an LED shows the opposite of its steady state, in the low phase the
      // state itself. Two blinking LEDs with different LedOn values therefore alternate. FLedOn is
      // not changed.
      SwitchLed(i, BlinkHigh != FLedOn[i]);
      blinking = true;
    }
    if (blinking) ForceUpDate(Handle());
  }
  if (FDigitBlink != 0) DispString();
}

}  // namespace korvan
