// Unit KrvMisc2, its drawing part: the rotated label TRotLabel and the gradient background
// TBackGround.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

enum T3DEffect { rlNormal, rlLowered, rlRaised, rlShadowed };
KORVAN_ENUM_INFO(T3DEffect, rlNormal, rlLowered, rlRaised, rlShadowed)

enum TFillDirection { fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft };
KORVAN_ENUM_INFO(TFillDirection, fdTopToBottom, fdBottomToTop, fdLeftToRight, fdRightToLeft)

using TNumberOfColors = std::uint16_t;  // 1 .. 256

// A label whose caption turns around the centre of the control, optionally on a box that
// turns with it, with a lowered, raised or shadowed look.
class TRotLabel : public TCustomLabel {
  KORVAN_CLASS(TRotLabel, TCustomLabel)

 public:
  // Published besides the rl properties: Align, Caption, Color, DragCursor, DragMode, Enabled,
  // FocusControl, Font, ParentColor, ParentFont, ParentShowHint, PopupMenu, ShowAccelChar,
  // ShowHint, Visible, onClick, onDblClick, OnDragDrop, OnDragOver, OnEndDrag, OnMouseDown,
  // OnMouseMove, OnMouseUp.
  explicit TRotLabel(TComponent* AOwner);
  ~TRotLabel() override;

  int rlAngle() const { return FAngle; }
  void SetAngle(int Value);
  // Stores the angle brought into 0..359 without repainting.
  void DirectAngle(int Value);
  T3DEffect rlStyle3D() const { return FStyle3D; }
  void setStyleEffect(T3DEffect Value);
  int rlShOffSetH() const { return FShOffSetH; }
  void SetFhOffSet(int Value);
  int rlShOffSetV() const { return FShOffSetV; }
  void SetFvOffSet(int Value);
  TColor rlShColor() const { return FShColor; }
  void SetShadowColor(TColor Value);
  bool rlTransparent() const { return FRlTransparent; }
  void SetTransparent(bool Value);

  void StyleChanged(TObject* Sender);

  // Where the last paint put the caption (its unrotated top-left corner, turned) and the box
  // corners P1 to P4; the cosine and sine of the angle of that paint.
  TPoint TextOrigin() const { return FOrigin; }
  const std::vector<TPoint>& BoxCorners() const { return FBox; }
  double CosAngle() const { return FCos; }
  double SinAngle() const { return FSin; }

 protected:
  void Paint() override;

 private:
  int FAngle = 0;
  T3DEffect FStyle3D = rlRaised;
  int FShOffSetH = 5;
  int FShOffSetV = -5;
  TColor FShColor = static_cast<TColor>(8421504);
  double FDegToRad;
  double FCos = 1.0;
  double FSin = 0.0;
  bool FRlTransparent = true;
  TPoint FOrigin{};
  std::vector<TPoint> FBox;
};

// One entry of the logical palette the background builds.
struct TPaletteEntry {
  Byte peRed = 0, peGreen = 0, peBlue = 0, peFlags = 0;
  bool operator==(const TPaletteEntry&) const = default;
};

// A colour gradient in bands from BeginColor to EndColor, painted into a bitmap, optionally
// through a logical palette of its own.
class TBackGround : public TGraphicControl {
  KORVAN_CLASS(TBackGround, TGraphicControl)

 public:
  // Published besides its own: Align, DragCursor, DragMode, Enabled, ParentShowHint, ShowHint,
  // Visible.
  explicit TBackGround(TComponent* AOwner);
  ~TBackGround() override;

  TFillDirection FillDirection() const { return FFillDirection; }
  void SetFillDirection(TFillDirection Value);
  TColor BeginColor() const { return FBeginColor; }
  void SetBeginColor(TColor Value);
  TColor EndColor() const { return FEndColor; }
  void SetEndColor(TColor Value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  bool Realize() const { return FRealize; }
  void SetRealize(bool Value);
  TNumberOfColors NumberOfColors() const { return FNumberOfColors; }
  void SetNumberOfColors(TNumberOfColors Value);  // 1 .. 256, else the range error

  // The number of bands a paint draws.
  int BandCount() const { return FBands; }

  void MakePalette(Byte R0, Byte G0, Byte B0, int dR, int dG, int dB);
  // The last palette made: its version word, its entries and its handle (0 before the first).
  static constexpr std::uint16_t kPaletteVersion = 0x300;
  const std::vector<TPaletteEntry>& PaletteEntries() const { return FPalette; }
  std::uintptr_t PaletteHandle() const { return FPaletteHandle; }
  TBitmap* WorkBitmap() const { return FBitmap.get(); }

 protected:
  void Paint() override;

 private:
  TFillDirection FFillDirection = fdTopToBottom;
  TColor FBeginColor = static_cast<TColor>(16711680);
  TColor FEndColor = static_cast<TColor>(0);
  bool FAutoSize = false;
  bool FRealize = true;
  int FBands = 64;
  TNumberOfColors FNumberOfColors = 64;
  std::unique_ptr<TBitmap> FBitmap;
  std::vector<TPaletteEntry> FPalette;
  std::uintptr_t FPaletteHandle = 0;
};

// Registers the rotated label and the background for form files; linking the unit does it.
void RegisterKrvMisc2Graphics();

}  // namespace korvan
