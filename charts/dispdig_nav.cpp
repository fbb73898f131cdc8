// TLogic: the button bar, single steps that scroll instead of redrawing, pages, the pointer and
// marker under the mouse, the zoom band and the auto-repeat of held step and page buttons.
#include <algorithm>
#include <cmath>

#include "charts/dispdig.h"
#include "charts/dispdig_p.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_routines.h"
#include "foundation/korvan_timer.h"

namespace korvan {

namespace {
// Turns clicks on the button bar and mouse movements in the display area into changes of the
// visible sample and channel ranges. PressButton acts once and, for step and page buttons, starts
// the timer; RepeatButton then goes on as long as a flag in FDownFlags is set, until MouseUp
// clears it. A step moves the pixels already on screen through ScrollRows or ShiftArea and draws
// what enters, while pages and range switches redraw through DispRefresh. FDispStart and FDispEnd
// are shared by all of this, and in the diagram they must still hold the old range while ShiftArea
// runs.
constexpr Word kFirstRepeatMs = 600;
constexpr Word kNextRepeatMs = 50;

int RoundI(double V) { return static_cast<int>(std::nearbyint(V)); }

bool IsLeft(TShiftState S) { return S == TShiftState{ssLeft}; }
bool IsRight(TShiftState S) { return S == TShiftState{ssRight}; }
// The sets are compared whole, so shift with the left button counts as a band and not as a plain
// left press. Callers take ssDouble out first, or the second press of a double click would match
// nothing.
bool IsBandShift(TShiftState S) {
  return S == TShiftState{ssShift, ssLeft} || S == TShiftState{ssMiddle};
}
}  // namespace

bool TLogic::InDisplay(int X, int Y) const {
  return X >= FDispRect.Left && X < FDispRect.Right && Y >= FDispRect.Top && Y < FDispRect.Bottom;
}

// In the diagram the nearest sample wins: with samples 100 to 200 over 500 pixels, an offset of
// 252 gives 100 + 50.4, so 150. In the listing the row number is added to the first index. The
// clamp catches the space below the last row.
int TLogic::SampleUnder(int X, int Y) const {
  int pos;
  if (FModus == Diagram)
    pos = FDispStart + RoundI(double(FDispEnd - FDispStart) * (X - FDispRect.Left) /
                              std::max(FDispWidth, 1));
  else
    pos = FDispStart + (Y - FDispRect.Top) / std::max(FRowHeight, 1);
  return std::clamp(pos, FDispStart, FDispEnd);
}

// ---- buttons -----------------------------------------------------------------------------------

void TLogic::PressButton(TButton B, TMouseButton, TShiftState Shift) {
  DrawButtonDown(Canvas(), FButtonFace[B]);
  FDownFlags[B] = true;
  int top = TopChannel();
  switch (B) {
    case btToggle:
      if (FModus != Diagram) break;
      // Switches between all channels and the zoomed ones; any other range, such as one moved by
      // btChanUp, goes to all channels first.
      if (FChanFirst == 0 && FChanLast == top) {
        FChanFirst = FZoomChanFirst;
        FChanLast = FZoomChanLast;
      } else {
        FChanFirst = 0;
        FChanLast = top;
      }
      DispRefresh();
      break;
    case btChanUp:
      if (FModus == Diagram && FChanLast < top) {
        ++FChanFirst;
        ++FChanLast;
        DispRefresh();
      }
      break;
    case btChanDown:
      if (FModus == Diagram && FChanFirst > 0) {
        --FChanFirst;
        --FChanLast;
        DispRefresh();
      }
      break;
    case btZoom:
      if (IsBandShift(Shift)) {
        SetModus(FModus == Diagram ? TextDisp : Diagram);
      } else if (FModus == Diagram) {
        if (FDispStart == 0 && FDispEnd == FBufferCount - 1) {
          FDispStart = FZoomStart;
          FDispEnd = FZoomEnd;
        } else {
          FDispStart = 0;
          FDispEnd = FBufferCount - 1;
        }
        DispRefresh();
      }
      break;
    case btStepLeft: DoStepLeft(); break;
    case btStepRight: DoStepRight(); break;
    case btPageLeft: DoPageLeft(); break;
    case btPageRight: DoPageRight(); break;
    default: break;
  }
  // Relies on the order of the enum: the buttons from btStepLeft on are the ones that repeat while
  // held.
  if (B >= btStepLeft) EnableTimer(FTimerId, kFirstRepeatMs);
}

void TLogic::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  Shift.Exclude(ssDouble);
  if (FPainted && HasStrip()) {
    for (int b = 0; b < kButtonCount; ++b) {
      if (PtInRect(FButtons[b], Point(X, Y))) {
        PressButton(static_cast<TButton>(b), Button, Shift);
        // Neighbouring buttons share a column of pixels, so the search ends at the first hit and
        // one press works one button.
        break;
      }
    }
  }
  if (FPainted && InDisplay(X, Y)) {
    if (FModus == Diagram && FZoomEnable && IsBandShift(Shift)) {
      FBand = true;
      // Both corners start at the press, so the first MouseMove takes away a rectangle without
      // extent.
      FBandX0 = FBandX1 = X;
      FBandY0 = FBandY1 = Y;
    } else if (IsLeft(Shift) && FPointerEnable) {
      SetPointerPos(SampleUnder(X, Y));
    } else if (IsRight(Shift) && FMarkerEnable) {
      SetMarkerPos(SampleUnder(X, Y));
    }
    FMouseX = X;
    FMouseY = Y;
  }
}

// Drawn with an XOR pen, so a second call with the same corners restores the pixels. Each change
// of a corner therefore needs one call before and one after it. Pen mode and brush go back to
// normal because other drawing shares the canvas.
void TLogic::DrawBand() {
  TCanvas* c = Canvas();
  TPen* pen = c->Pen();
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  pen->SetMode(pmXor);
  pen->SetColor(clWhite);
  c->Brush()->SetStyle(bsClear);
  c->Rectangle(std::min(FBandX0, FBandX1), std::min(FBandY0, FBandY1), std::max(FBandX0, FBandX1),
               std::max(FBandY0, FBandY1));
  pen->SetMode(pmCopy);
  c->Brush()->SetStyle(bsSolid);
}

void TLogic::MouseMove(TShiftState Shift, int X, int Y) {
  Shift.Exclude(ssDouble);
  if (!FPainted) return;
  if (FZoomEnable && IsBandShift(Shift)) {
    if (!FBand) return;
    DrawBand();
    // Right and Bottom themselves are allowed, so that a band can reach the very end of the range.
    FBandX1 = std::clamp(X, FDispRect.Left, FDispRect.Right);
    FBandY1 = std::clamp(Y, FDispRect.Top, FDispRect.Bottom);
    DrawBand();
    return;
  }
  if (!InDisplay(X, Y)) return;
  // Across in the diagram and down in the listing are the directions that select a sample; a move
  // without change there needs no redraw.
  if (FModus == Diagram ? X == FMouseX : Y == FMouseY) return;
  if (IsLeft(Shift) && FPointerEnable)
    SetPointerPos(SampleUnder(X, Y));
  else if (IsRight(Shift) && FMarkerEnable)
    SetMarkerPos(SampleUnder(X, Y));
  FMouseX = X;
  FMouseY = Y;
}

void TLogic::MouseUp(TMouseButton, TShiftState, int, int) {
  DisableTimer(FTimerId);
  for (int b = 0; b < kButtonCount; ++b) {
    if (FDownFlags[b]) {
      FDownFlags[b] = false;
      if (FPainted) DrawButtonUp(Canvas(), FButtonFace[b]);
      break;
    }
  }
  if (!FBand || !FPainted) {
    FBand = false;
    return;
  }
  FBand = false;
  // Takes the band off the screen again; the corners are still those it was last drawn with.
  DrawBand();
  int left = FDispRect.Left, w = std::max(FDispWidth, 1);
  long long span = FDispEnd - FDispStart;
  // With samples 1000 to 3000 over 500 pixels, a band from 100 to 350 gives 1400 to 2400. The
  // product is formed in long long, since a long record times a pixel offset can exceed an int.
  int zs = FDispStart + static_cast<int>(span * (std::min(FBandX0, FBandX1) - left) / w);
  int ze = FDispStart + static_cast<int>(span * (std::max(FBandX0, FBandX1) - left) / w);
  // A click without a drag ends here and leaves the earlier zoom range as it was.
  if (zs == ze) return;
  FZoomStart = zs;
  FZoomEnd = ze;
  int n = std::max(FChanLast - FChanFirst + 1, 1);
  double r = double(FDispHeight) / n;
  // Counts the row tops above y. With rows 10 pixels high from 0, a band from 12 to 37 gives 2 and
  // 4, less one each: rows 1 to 3. The + 1 on the upper edge makes a band that starts exactly on a
  // row's top begin with that row.
  auto rowOf = [&](int y) {
    int k = 0;
    while (FDispRect.Top + k * r < y) ++k;
    return k;
  };
  FZoomChanFirst = FChanFirst + rowOf(std::min(FBandY0, FBandY1) + 1) - 1;
  FZoomChanLast = FChanFirst + rowOf(std::max(FBandY0, FBandY1)) - 1;
  // The range is stored in either case but not yet shown; ZoomRefresh or the buttons bring it to
  // the screen.
  if (FZoomChanFirst != FZoomChanLast && onZoomSet) onZoomSet(this);
}

void TLogic::ZoomRefresh() {
  FChanFirst = FZoomChanFirst;
  FChanLast = FZoomChanLast;
  FDispStart = FZoomStart;
  FDispEnd = FZoomEnd;
  Invalidate();
}

// Runs on the timer. At the end of the record the step and page methods return without drawing, so
// a button may stay held there.
void TLogic::RepeatButton(TObject*) {
  if (FDownFlags[btStepLeft])
    DoStepLeft();
  else if (FDownFlags[btStepRight])
    DoStepRight();
  else if (FDownFlags[btPageRight])
    DoPageRight();
  else if (FDownFlags[btPageLeft])
    DoPageLeft();
  else {
    DisableTimer(FTimerId);
    return;
  }
  ForceUpDate(Handle());
  EnableTimer(FTimerId, kNextRepeatMs);
}

// ---- steps -------------------------------------------------------------------------------------

void TLogic::TakeLinesAway() {
  if (FPointerEnable) SetPointerEnable(true);
  if (FMarkerEnable) SetMarkerEnable(true);
  // With -1, DrawPointer and DrawMarker draw their lines anew after the shift instead of first
  // XORing a column whose pixels have moved.
  FLastPointer = FLastMarker = -1;
}

// FPage + 1 rows are visible and FPage of them stay. With FPage 20 and rows of 15 pixels, a step
// down copies 15..315 to 0..300, and the caller fills the free row with DrawZeile.
void TLogic::ScrollRows(int Dir) {
  // The rows move by one through a copy, so that source and target never overlap.
  TCanvas* c = Canvas();
  int rows = FPage;  // the rows that stay on screen
  if (rows <= 0) return;
  int w = FDispRect.Width(), h = rows * FRowHeight;
  TBitmap tmp(w, h);
  int from = FDispRect.Top + (Dir > 0 ? FRowHeight : 0);
  int to = FDispRect.Top + (Dir > 0 ? 0 : FRowHeight);
  tmp.Canvas()->CopyRect(Rect(0, 0, w, h), c, Rect(FDispRect.Left, from, FDispRect.Right, from + h));
  c->CopyRect(Rect(FDispRect.Left, to, FDispRect.Right, to + h), tmp.Canvas(), Rect(0, 0, w, h));
}

// Gives the height relative to the area's top. For R = 40, row 1 has its base at 76, its high
// level at 48 and its low level at 72. Channels outside the valid range read as low.
int TLogic::StepLevel(int Row, int Pos, double R) const {
  int base = RoundI((Row + 1) * R) - RoundI(R / 10);
  int ch = FChanFirst + Row;
  bool high = ch >= 0 && ch < kLogicChannels && (GetBuffer(Pos) >> ch & 1);
  return base - RoundI((high ? 0.7 : 0.1) * R);
}

TCanvas* TLogic::StepCanvas(int Width, int Height) {
  if (!FStepBmp || FStepBmp->Width() != Width || FStepBmp->Height() != Height)
    FStepBmp = std::make_unique<TBitmap>(Width, Height);
  return FStepBmp->Canvas();
}

void TLogic::DoStepRight() {
  if (!FPainted) return;
  if (FModus == TextDisp) {
    ++FDispStart;
    if (FDispStart < FBufferCount - FPage) {
      FDispEnd = FDispStart + FPage;
      ScrollRows(+1);
      DrawZeile(FDispEnd);
      // The pointer's row has left at the top; DrawPointer pulls the position back to the first
      // visible row.
      if (FPointerPos < FDispStart) DrawPointer();
      DrawSize();
    } else {
      --FDispStart;
    }
    return;
  }
  if (FDispEnd >= FBufferCount - 1) return;
  TakeLinesAway();
  // The rounding error is carried to the next step. At 500 pixels for 300 samples a step is worth
  // 1.67 pixels, so three steps move 2, 1 and 2 pixels, 5 in all. Below half a pixel a step may
  // move nothing.
  double v = double(FDispWidth) / std::max(FDispEnd - FDispStart, 1) + FCarry;
  int q = RoundI(v);
  FCarry = v - q;
  // Has to come before the range changes, as ShiftArea finds the entering sample from the old
  // FDispStart and FDispEnd.
  if (q > 0) ShiftArea(q, true);
  ++FDispStart;
  ++FDispEnd;
  DrawPointer();
  DrawMarker();
  DrawSize();
}

// The display area moved by Q pixels (to the left for a step right); the strip it leaves gets
// the background, the grid and the sample that enters. The area moves in place; background
// and grid of a strip come from a picture kept for the strip's width, and the lines of the
// entering sample go straight into the surface, held to the area.
void TLogic::ShiftArea(int q, bool ToLeft) {
  int width = FDispRect.Width(), height = FDispHeight;
  TCanvas* c = Canvas();
  int left = FDispRect.Left, top = FDispRect.Top, bottom = FDispRect.Top + height;
  int strip = ToLeft ? width - q : 0;
  int n = FChanLast - FChanFirst + 1;
  double r = n > 0 ? double(height) / n : height;
  if (q >= width) {
    // Nothing stays: the whole area goes through a bitmap of its size.
    TCanvas* t = StepCanvas(width, height);
    if (ToLeft)
      t->CopyRect(Rect(0, 0, width - q, height), c, Rect(left + q, top, FDispRect.Right, bottom));
    else
      t->CopyRect(Rect(q, 0, width, height), c, Rect(left, top, FDispRect.Right - q, bottom));
    t->Brush()->SetStyle(bsSolid);
    t->Brush()->SetColor(FColDisplay);
    t->FillRect(Rect(strip, 0, strip + q, height));
    DrawGrid(t, strip, 0, q, height);
    TPen* pen = t->Pen();
    pen->SetMode(pmCopy);
    pen->SetStyle(psSolid);
    pen->SetColor(FColCurve);
    for (int i = 0; i < n; ++i) {
      if (ToLeft) {
        t->MoveTo(width - q, StepLevel(i, FDispEnd - 1, r));
        t->LineTo(width - q, StepLevel(i, FDispEnd, r));
        t->LineTo(width, StepLevel(i, FDispEnd, r));
        t->LineTo(width, StepLevel(i, FDispEnd + 1, r));
      } else {
        t->MoveTo(0, StepLevel(i, FDispStart - 1, r));
        t->LineTo(q, StepLevel(i, FDispStart - 1, r));
        t->LineTo(q, StepLevel(i, FDispStart, r));
      }
    }
    c->CopyRect(Rect(left, top, left + width, bottom), t, Rect(0, 0, width, height));
    return;
  }
  if (ToLeft)
    c->CopyRect(Rect(left, top, left + width - q, bottom), c,
                Rect(left + q, top, FDispRect.Right, bottom));
  else
    c->CopyRect(Rect(left + q, top, FDispRect.Right, bottom), c,
                Rect(left, top, FDispRect.Right - q, bottom));
  // Background and grid of a strip q wide: the same for every step of the width. Steps of a
  // fraction of a pixel's worth alternate between two widths, so two are kept.
  const long long key[] = {q, height, FChanFirst, FChanLast, FColDisplay, FColGrid};
  TStripPicture* picture = nullptr;
  for (TStripPicture& p : FStrips)
    if (p.Bmp && std::equal(std::begin(key), std::end(key), p.Key)) picture = &p;
  if (!picture) {
    picture = &FStrips[FStripNext];
    // The index flips between 0 and 1, so the picture made earlier is the one replaced.
    FStripNext = 1 - FStripNext;
    picture->Bmp = std::make_unique<TBitmap>(q, height);
    TCanvas* t = picture->Bmp->Canvas();
    t->Brush()->SetStyle(bsSolid);
    t->Brush()->SetColor(FColDisplay);
    t->FillRect(Rect(0, 0, q, height));
    DrawGrid(t, 0, 0, q, height);
    std::copy(std::begin(key), std::end(key), picture->Key);
  }
  c->CopyRect(Rect(left + strip, top, left + strip + q, bottom), picture->Bmp->Canvas(),
              Rect(0, 0, q, height));
  // The lines as the pen draws them, each without its end point, within the area.
  const TRect area = Rect(left, top, left + width, bottom);
  TLogicInk ink(c, FColCurve, &area);
  for (int i = 0; i < n; ++i) {
    if (ToLeft) {
      int x = left + width - q, a = top + StepLevel(i, FDispEnd - 1, r),
          b = top + StepLevel(i, FDispEnd, r);
      ink.Line(x, a, x, b);
      ink.Line(x, b, left + width, b);
      // the upright line at the area's right edge falls outside it
    } else {
      int a = top + StepLevel(i, FDispStart - 1, r), b = top + StepLevel(i, FDispStart, r);
      ink.Line(left, a, left + q, a);
      ink.Line(left + q, a, left + q, b);
    }
  }
  ink.Done();
}

void TLogic::DoStepLeft() {
  if (!FPainted) return;
  if (FModus == TextDisp) {
    --FDispStart;
    if (FDispStart < 0) {
      FDispStart = 0;
      return;
    }
    FDispEnd = FDispStart + FPage;
    ScrollRows(-1);
    DrawZeile(FDispStart);
    if (FPointerPos > FDispEnd) DrawPointer();
    DrawSize();
    return;
  }
  if (FDispStart < 1) return;
  TakeLinesAway();
  double v = double(FDispWidth) / std::max(FDispEnd - FDispStart, 1) + FCarry;
  int q = RoundI(v);
  FCarry = v - q;
  if (q > 0) ShiftArea(q, false);
  --FDispStart;
  --FDispEnd;
  DrawPointer();
  DrawMarker();
  DrawSize();
}

void TLogic::DoPageLeft() {
  if (FDispStart == 0) return;
  int span = FModus == TextDisp ? FPage : FDispEnd - FDispStart;
  // The span is kept at the start of the record: 30 to 130 becomes 0 to 100. Otherwise the old
  // first sample becomes the new last one, so neighbouring pages share it.
  FDispStart = std::max(FDispStart - span, 0);
  FDispEnd = FDispStart + span;
  DispRefresh();
}

void TLogic::DoPageRight() {
  if (FDispEnd >= FBufferCount - 1) return;
  int span = FModus == TextDisp ? FPage : FDispEnd - FDispStart;
  // The end is limited first and the start follows from it. With 1000 samples, 850 to 950 becomes
  // 899 to 999, a full span.
  FDispEnd = std::min(FDispEnd + span, FBufferCount - 1);
  FDispStart = std::max(FDispEnd - span, 0);
  DispRefresh();
}

}  // namespace korvan
