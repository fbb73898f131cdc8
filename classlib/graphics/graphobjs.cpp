// Pen, brush and font: plain property holders that announce every change.
#include <algorithm>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

// Stores pen, brush and font properties and calls OnChange after the new values are in place, so a
// handler reads the new state. Setters compare first and stay silent when nothing differs. Assign
// skips only self-assignment, then copies the fields directly and notifies once, even for equal
// values.
void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
}

// ---- TPen
void TPen::SetColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  Changed();
}

void TPen::SetWidth(int v) {
  // Clamping comes before the comparison, so SetWidth(0) on a pen of width 1 is no change.
  v = std::max(v, 1);
  if (v == FWidth) return;
  FWidth = v;
  Changed();
}

void TPen::SetStyle(TPenStyle v) {
  if (v == FStyle) return;
  FStyle = v;
  Changed();
}

void TPen::SetMode(TPenMode v) {
  if (v == FMode) return;
  FMode = v;
  Changed();
}

void TPen::Assign(const TPen& source) {
  if (&source == this) return;
  FColor = source.FColor;
  FWidth = source.FWidth;
  FStyle = source.FStyle;
  FMode = source.FMode;
  Changed();
}

// ---- TBrush
void TBrush::SetColor(TColor v) {
  // A cleared brush goes on even when the colour is equal, because setting a colour also makes it
  // solid.
  if (v == FColor && FStyle != bsClear) return;
  FColor = v;
  if (FStyle == bsClear) FStyle = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle v) {
  if (v == FStyle) return;
  FStyle = v;
  Changed();
}

void TBrush::Assign(const TBrush& source) {
  if (&source == this) return;
  FColor = source.FColor;
  FStyle = source.FStyle;
  Changed();
}

// ---- TFont
void TFont::SetName(const std::string& v) {
  if (v == FName || v.empty()) return;
  FName = v;
  Changed();
}

int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int v) { SetHeight(-MulDiv(v, FPixelsPerInch, 72)); }

void TFont::SetPixelsPerInch(int v) {
  v = std::max(v, 1);
  if (v == FPixelsPerInch) return;
  // The size must be read before the resolution changes: height -16 at 96 is 12 points, which
  // becomes -24 at 144.
  const int size = Size();
  FPixelsPerInch = v;
  FHeight = -MulDiv(size, FPixelsPerInch, 72);
  Changed();
}

void TFont::SetHeight(int v) {
  if (v == FHeight) return;
  FHeight = v;
  Changed();
}

void TFont::SetStyle(TFontStyles v) {
  if (v == FStyle) return;
  FStyle = v;
  Changed();
}

void TFont::SetColor(TColor v) {
  if (v == FColor) return;
  FColor = v;
  Changed();
}

void TFont::SetPitch(TFontPitch v) {
  if (v == FPitch) return;
  FPitch = v;
  Changed();
}

void TFont::SetCharset(int v) {
  if (v == FCharset) return;
  FCharset = v;
  Changed();
}

void TFont::SetOrientation(int v) {
  if (v == FOrientation) return;
  FOrientation = v;
  Changed();
}

void TFont::Assign(const TFont& source) {
  if (&source == this) return;
  FName = source.FName;
  // The target keeps its own resolution and converts the height; equal resolutions copy it
  // directly, since -14 at 96 would be 10.5 points, which Size() cannot return.
  FHeight = source.FPixelsPerInch == FPixelsPerInch ? source.FHeight
                                                     : -MulDiv(source.Size(), FPixelsPerInch, 72);
  FStyle = source.FStyle;
  FColor = source.FColor;
  FPitch = source.FPitch;
  FCharset = source.FCharset;
  FOrientation = source.FOrientation;
  Changed();
}

}  // namespace korvan
