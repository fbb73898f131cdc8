// TMultiBmp: one frame of a bitmap strip on a frame-base key, animated or blinking on the shared
// tick, with a frame of its own while disabled.
#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "operating/tasten.h"

namespace korvan {

KORVAN_PUBLISHED(TMultiBmp) {
  p.Color("ColBack", &TMultiBmp::ColBack, &TMultiBmp::SetColBack);
  p.Enum("ButtonStyle", &TMultiBmp::ButtonStyle, &TMultiBmp::SetButtonStyle);
  p.Event("onClick", &TMultiBmp::onClick);
  p.Event("OnDown", &TMultiBmp::OnDown);
  p.Event("OnUp", &TMultiBmp::OnUp);
  p.Color("ColBtnBord", &TMultiBmp::ColBtnBord, &TMultiBmp::SetColBtnBord);
  p.Bool("AllowAllUp", &TMultiBmp::AllowAllUp, &TMultiBmp::SetAllowAllUp);
  p.Event("OnEndAnim", &TMultiBmp::OnEndAnim);
  p.Color("ColTransp", &TMultiBmp::ColTransp, &TMultiBmp::SetColTransp);
  p.Bitmap("Glyph", &TMultiBmp::GetGlyph);
  p.Bool("BlinkOn", &TMultiBmp::BlinkOn, &TMultiBmp::SetBlinkOn);
  p.Bool("Down", &TMultiBmp::Down, &TMultiBmp::SetBtnDown);
  p.Bool("AutoSize", &TMultiBmp::AutoSize, &TMultiBmp::SetAutoSize);
  p.Bool("GlyphMode", &TMultiBmp::GlyphMode, &TMultiBmp::SetGlyphMode);
  // Read after Animate, so that a loaded control animates at this rate.
  p.Bool("Animate", &TMultiBmp::Animate, &TMultiBmp::SetAnimate);
  p.Enum("AnimSpeed", &TMultiBmp::AnimSpeed, &TMultiBmp::SetAnimSpeed);
  p.Int("GlyphNums", &TMultiBmp::GlyphNums, &TMultiBmp::SetGlyphNums);
  p.Int("GlyphSel", &TMultiBmp::GlyphSel, &TMultiBmp::SetGlyphSel);
  p.Int("GlyphDisSel", &TMultiBmp::GlyphDisSel, &TMultiBmp::SetGlyphDisSel);
  p.Int("GroupIndex", &TMultiBmp::GroupIndex, &TMultiBmp::SetGroupIndex);
}

TMultiBmp::TMultiBmp(TComponent* AOwner)
    : TRahmen(AOwner), FGlyph(std::make_unique<TBitmap>()), FDrawBmp(std::make_unique<TBitmap>()) {
  // The callback captures this, so the destructor has to remove the timer.
  FTimerId = AddTimer([this](TObject* s) { TimerExpired(s); });
  SetBounds(Left(), Top(), 30, 30);
  FColBack = clBtnFace;
  FBevWidth = 1;
  FBordWidth = 1;
}

TMultiBmp::~TMultiBmp() { RemoveTimer(FTimerId); }

// ---- The operations the glyph editor drives ---------------------------------------------------

void TMultiBmp::SetGlyph(const TBitmap* Value) {
  // The old picture is dropped first. If copying the new one throws, the exception ends here with
  // a beep and the control goes on with whatever FGlyph then holds; drawing copes with an empty
  // one.
  FGlyph->Assign(static_cast<const TGraphic*>(nullptr));
  try {
    if (Value) FGlyph->Assign(*Value);
  } catch (const std::exception&) {
    MessageBeep(0);
  }
  Invalidate();
}

void TMultiBmp::SetGlyphNums(int Value) {
  if (Value == FGlyphNums) return;
  Value = std::clamp(Value, 1, kMaxGlyphs);
  // Frames count from 1, and the selection must not lie beyond the last: with frame 8 chosen, a
  // change to 5 frames selects 5.
  if (FGlyphSel > Value) FGlyphSel = Value;
  FGlyphNums = Value;
  Invalidate();
}

void TMultiBmp::SetBtnDown(bool Value) {
  if (Value == Down()) return;
  SetState(Value);
  // Called for both states, but UpdateExclusive sends nothing for a key that went up, which ends
  // the exchange between siblings.
  UpdateExclusive(this, FGroupIndex, Down());
}

// ---- Writers ----------------------------------------------------------------------------------

void TMultiBmp::SetGlyphSel(int V) {
  if (V == FGlyphSel) return;
  // Once painted, a number past the end wraps round: with 4 frames, 5 % 5 = 0 becomes 1 and 7 % 5
  // gives 2. Before that the frame count may not be set yet, so the number is not wrapped and is
  // also kept as the frame for the enabled state.
  if (FPainted)
    V %= FGlyphNums + 1;
  else
    FEnabledSel = V;
  FGlyphSel = V < 1 ? 1 : V;
  DrawGlyph();
}

void TMultiBmp::SetGlyphDisSel(int V) {
  // Before the first paint the range cannot be relied on, so the value is taken as it comes. Zero
  // means that disabling does not change the frame.
  if (FPainted && (V < 0 || V > FGlyphNums)) return;
  FGlyphDisSel = V;
}

void TMultiBmp::SetBlinkOn(bool V) {
  if (V == FBlinkOn) return;
  FBlinkOn = V;
  if (V) {
    // Blinking and animation share one timer and exclude each other.
    FAnimate = false;
    EnableTimer(FTimerId, kBlinkMs);
  }
  // Blanks the picture at once when blinking starts, and brings it back when blinking stops in a
  // blank phase.
  DrawTaste(V);
}

void TMultiBmp::SetAnimate(bool V) {
  if (V == FAnimate) return;
  FAnimate = V;
  if (V) {
    FBlinkOn = false;
    EnableTimer(FTimerId, kAnimateMs);
  } else {
    EnableTimer(FTimerId, kBlinkMs);
  }
}

void TMultiBmp::SetAnimSpeed(tAnimSpeed V) {
  FAnimSpeed = V;
  // There is no test for an equal value, so writing the same speed again still sets the period,
  // which SetAnimate puts to kAnimateMs when it starts.
  if (FAnimate) EnableTimer(FTimerId, static_cast<Word>(AnimPeriodMs(V)));
}

// ---- Painting ---------------------------------------------------------------------------------

void TMultiBmp::Paint() {
  FPainted = true;
  TRahmen::Paint();
  FDestRect = FInnerRect;
  TCanvas* c = Canvas();
  c->Brush()->SetColor(FColBack);
  c->Brush()->SetStyle(bsSolid);
  // DrawGlyph covers just the frame's own rectangle, so the area around a small picture has to be
  // filled here.
  c->FillRect(FDestRect);
  DrawGlyph();
  SetState(Down());
  if (OnRepaint) OnRepaint(this);
}

// Works out which part of the strip goes where, then leaves the output to DrawTaste. In a strip
// 120 wide with 4 frames, frame 3 is the part from 60 to 90.
void TMultiBmp::DrawGlyph() {
  if (!FPainted) return;
  const int gh = FGlyph->Height();
  FSrcRect = TRect(0, 0, FGlyph->Width(), gh);
  FDestRect = FInnerRect;
  int fw = FGlyph->Width();
  if (FGlyphNums > 1) {
    fw /= FGlyphNums;
    FSrcRect.Left = fw * (FGlyphSel - 1);
    FSrcRect.Right = FSrcRect.Left + fw;
  }
  // Without automatic size the frame is not scaled. A frame of 30 in an inner width of 26 loses 4
  // pixels on the right; in a width of 40 it is centred with 5 on each side. With automatic size
  // the target stays the whole inner rectangle and the copy stretches.
  if (!FAutoSize) {
    const int iw = FInnerRect.Width(), ih = FInnerRect.Height();
    if (iw < fw) {
      FSrcRect.Right = FSrcRect.Left + iw;
    } else {
      FDestRect.Left += (iw - fw) / 2;
      FDestRect.Right = FDestRect.Left + fw;
    }
    if (ih < gh) {
      FSrcRect.Bottom = FSrcRect.Top + ih;
    } else {
      FDestRect.Top += (ih - gh) / 2;
      FDestRect.Bottom = FDestRect.Top + gh;
    }
  }
  // The frame is prepared with the transparent colour replaced by the background, so a blink tick
  // just copies the finished bitmap.
  if (FGlyphMode) {
    FDrawBmp->SetSize(FDestRect.Width(), FDestRect.Height());
    TCanvas* d = FDrawBmp->Canvas();
    d->Brush()->SetColor(FColBack);
    d->Brush()->SetStyle(bsSolid);
    const TRect all(0, 0, FDestRect.Width(), FDestRect.Height());
    d->FillRect(all);
    if (!FGlyph->Empty()) d->BrushCopy(all, FGlyph.get(), FSrcRect, FColTransp);
  }
  DrawTaste(false);
}

void TMultiBmp::DrawTaste(bool Blank) {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  c->Brush()->SetColor(FColBack);
  c->Brush()->SetStyle(bsSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetStyle(psSolid);
  if (Blank) {
    c->FillRect(FDestRect);
  } else if (!FGlyph->Empty() && FDestRect.Width() > 0 && FDestRect.Height() > 0) {
    if (FGlyphMode)
      c->Draw(FDestRect.Left, FDestRect.Top, FDrawBmp.get());
    else
      c->CopyRect(FDestRect, FGlyph->Canvas(), FSrcRect);
  }
  // Repeated on each draw while the key is down; siblings already up return from SetBtnDown
  // without drawing.
  UpdateExclusive(this, FGroupIndex, Down());
}

// ---- Timer, messages and keys -----------------------------------------------------------------

void TMultiBmp::TimerExpired(TObject*) {
  // Goes through WndProc, which hands WM_USER to WMDrawGlyph.
  if (FPainted) Perform(WM_USER, 0, 0);
}

void TMultiBmp::WMDrawGlyph() {
  if (FBlinkOn) {
    DrawTaste(BlinkHigh);
    ForceUpDate(Handle());
  } else if (FAnimate && FGlyphNums >= 2) {
    if (FGlyphSel == FGlyphNums) {
      // Reported while the last frame is still selected, before the animation starts again at 1.
      if (OnEndAnim) OnEndAnim(this);
      SetGlyphSel(1);
    } else {
      SetGlyphSel(FGlyphSel + 1);
    }
    ForceUpDate(Handle());
  }
}

void TMultiBmp::EnabledChanged() {
  if (FGlyphDisSel <= 0) return;
  if (Enabled()) {
    SetGlyphSel(FEnabledSel);
  } else {
    // The current frame must be saved before the disabled one replaces it, as it is what enabling
    // brings back.
    FEnabledSel = FGlyphSel;
    SetGlyphSel(FGlyphDisSel);
  }
}

void TMultiBmp::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_USER:
      WMDrawGlyph();
      break;
    case CM_BUTTONPRESSED:
      if (GroupReleaseWanted(Message, this, FGroupIndex)) SetBtnDown(false);
      break;
    case CM_ENABLEDCHANGED:
      // The base class comes first, so that the frame is chosen after it has dealt with the
      // change.
      TRahmen::WndProc(Message);
      EnabledChanged();
      break;
    default:
      TRahmen::WndProc(Message);
      break;
  }
}

void TMultiBmp::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (GroupPressGuarded(this, FAllowAllUp)) return;
  TRahmen::MouseDown(Button, Shift, X, Y);
  // Read after the base class has handled the press, so the notice goes by the resulting state.
  UpdateExclusive(this, FGroupIndex, Down());
}

}  // namespace korvan
