// The display base of the signal displays: TDisplay lays its working area out into head bar,
// scale column, bottom strip and display area and draws the shared furniture (the sunken
// display frame, the head bar with its caption box and imprint). The logic analyser derives
// from it; the oscilloscope, the recorders and the chart panel use its size rule, head bar and
// caption routine below.
#pragma once

#include <string>

#include "classlib/components/properties.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_types.h"

namespace korvan {

// Layouts of TDisplay: which regions exist besides the display area.
enum class tdispType { complete, dispOnly, dispTop, dispCenter, dispBottom };
KORVAN_ENUM_INFO(tdispType, tdispType::complete, tdispType::dispOnly, tdispType::dispTop,
                 tdispType::dispCenter, tdispType::dispBottom)

// ---- Shared by every graph of the subsystem -------------------------------------------------
constexpr int kGraphHeadHeight = 23;
constexpr int kCaptionMaxLength = 32;

// Size rule: the scale column's unit s and the bottom strip's height b, from the height.
int GraphScaleSize(int Height);  // Height div 8 within 25..35
int GraphStripSize(int Height);  // Height div 8 within 30..40

// The regions of a graph's work rectangle W: the scale column ScaleWidth wide at its left, the
// head bar on top and the bottom strip StripHeight high to the column's right, and the display
// area between them as Type leaves it (alone, it starts a few pixels in from the left).
void LayoutGraphRegions(const TRect& W, tdispType Type, int ScaleWidth, int StripHeight,
                        TRect& Scale, TRect& Head, TRect& Disp, TRect& Strip);

// A one-pixel sunken frame on the closed rectangle (R.Right and R.Bottom included): shadow on
// the left column and top row, highlight on the right column and bottom row.
void DrawSunkenLines(TCanvas* Canvas, const TRect& R);

// The head bar in Head: a sunken caption box in its middle third and the ZvorStr imprint
// ending at its right edge. Returns the caption box interior, for DrawGraphCaption.
TRect DrawGraphHead(TCanvas* Canvas, const TRect& Head);

// The ZvorStr imprint: grey Arial 9 pixels high on a clear brush, ending at Right, top at Top.
void DrawGraphImprint(TCanvas* Canvas, int Right, int Top);

// The caption routine: fills Box, fits the canvas font to Text, writes it bold and centred,
// clipped to Box, and restores the font style.
void DrawGraphCaption(TCanvas* Canvas, const TRect& Box, const std::string& Text, TColor Fill,
                      TColor TextColor);

// ---- TDisplay ---------------------------------------------------------------------------------
class TDisplay : public TRahmen {
  KORVAN_CLASS(TDisplay, TRahmen)

 public:
  explicit TDisplay(TComponent* AOwner);

  // Published: Align, NameHead, DisplayTyp, ColHead, ColTxtHead (all always stored).
  const string32& NameHead() const { return FNameHead; }
  void SetNameHead(const string32& Value);  // redraws the caption even when unchanged
  tdispType DisplayTyp() const { return FDisplayTyp; }
  void SetDisplayTyp(tdispType Value);
  TColor ColHead() const { return FColHead; }
  void SetColHead(TColor Value);
  TColor ColTxtHead() const { return FColTxtHead; }
  void SetColTxtHead(TColor Value);

  // Invalidates the control; for binding to a change event.
  void StyleChanged(TObject* Sender);
  // Pixel offsets of a scale point inside the display; (0, 0) while a span is unset.
  void ScalePnt(int X, int Y, int& PX, int& PY) const;
  // The caption box with the current caption; nothing before the first paint or without a
  // head bar.
  void DrawTextHead();

 protected:
  void Paint() override;
  bool HasHead() const {
    return FDisplayTyp == tdispType::complete || FDisplayTyp == tdispType::dispTop;
  }

  bool FPainted = false;
  int FDispWidth = 0;   // the largest x offset inside the display area
  int FDispHeight = 0;
  int FScaleOrgX = 0;
  int FScaleOrgY = 0;
  int FScaleSpanX = 0;
  int FScaleSpanY = 0;
  TRect FCaptBox;
  TRect FScaleRect;
  TRect FHeadRect;
  TRect FDispRect;
  TRect FStripRect;
  bool FZooming = false;  // for heirs: a zoom frame is being dragged
  int FMouseX = 0;
  int FMouseY = 0;
  TColor FColHead = clBlack;
  TColor FColTxtHead = clBlack;
  string32 FNameHead;
  tdispType FDisplayTyp = tdispType::complete;
};

}  // namespace korvan
