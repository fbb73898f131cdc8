// TColorGrid: the sixteen standard colours in a grid; a left click picks the foreground
// colour, a right click the background colour, each marked in its cell ("FG", "BG").
#pragma once

#include "classlib/controls/stdctrls.h"

namespace korvan {

enum TGridOrdering { go16x1, go8x2, go4x4, go2x8, go1x16 };
KORVAN_ENUM_INFO(TGridOrdering, go16x1, go8x2, go4x4, go2x8, go1x16)

// The colour of an index 0..15: black, maroon, green, olive, navy, purple, teal, silver,
// gray, red, lime, yellow, blue, fuchsia, aqua, white.
TColor ColorGridColor(int Index);

class TColorGrid : public TCustomControl {
  KORVAN_CLASS(TColorGrid, TCustomControl)

 public:
  explicit TColorGrid(TComponent* AOwner);

  int BackgroundIndex() const { return FBackgroundIndex; }
  void SetBackgroundIndex(int v);
  bool BackgroundEnabled() const { return FBackgroundEnabled; }
  void SetBackgroundEnabled(bool v);
  bool ClickEnablesColor() const { return FClickEnablesColor; }
  void SetClickEnablesColor(bool v) { FClickEnablesColor = v; }
  int ForegroundIndex() const { return FForegroundIndex; }
  void SetForegroundIndex(int v);
  bool ForegroundEnabled() const { return FForegroundEnabled; }
  void SetForegroundEnabled(bool v);
  TGridOrdering GridOrdering() const { return FGridOrdering; }
  void SetGridOrdering(TGridOrdering v);
  int Selection() const { return FSelection; }
  void SetSelection(int v);
  TColor ForegroundColor() const { return ColorGridColor(FForegroundIndex); }
  TColor BackgroundColor() const { return ColorGridColor(FBackgroundIndex); }
  // The cell under a client point, or -1.
  int ColorIndexAt(TPoint P) const;
  TRect CellRect(int Index) const;

  TNotifyEvent OnChange;

 protected:
  virtual void Change();
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(Word& Key, TShiftState Shift) override;

 private:
  int Columns() const;
  int FBackgroundIndex = 15;
  bool FBackgroundEnabled = true;
  bool FClickEnablesColor = false;
  int FForegroundIndex = 0;
  bool FForegroundEnabled = true;
  TGridOrdering FGridOrdering = go4x4;
  int FSelection = 0;
};

}  // namespace korvan
