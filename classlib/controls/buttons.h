// Buttons with pictures: TBitBtn (a push button with a glyph, or one of the stock kinds with
// their caption, glyph and modal result) and TSpeedButton (a windowless tool button that can
// latch down alone or in a group). Tool bars of the showcase and the demo dialogs use them.
#pragma once

#include <memory>

#include "classlib/controls/stdctrls.h"

namespace korvan {

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
KORVAN_ENUM_INFO(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore,
                 bkAll)

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
KORVAN_ENUM_INFO(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

using TNumGlyphs = int;  // 1 to 4 images side by side: up, disabled, clicked, down

// The caption of a stock kind ("OK", "&Help", "&Close", ...) and its modal result.
std::string BitBtnCaption(TBitBtnKind Kind);
TModalResult BitBtnModalResult(TBitBtnKind Kind);

// A push button with a glyph beside its caption. A Kind other than bkCustom brings its caption
// (unless a form file gave one), its glyph (unless Glyph holds one), its ModalResult and, for
// OK/Yes and Cancel/No, Default or Cancel. A bkClose button closes its form when clicked.
class TBitBtn : public TButton {
  KORVAN_CLASS(TBitBtn, TButton)

 public:
  explicit TBitBtn(TComponent* AOwner);
  ~TBitBtn() override;

  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(const TBitmap* v);
  TBitBtnKind Kind() const { return FKind; }
  void SetKind(TBitBtnKind v);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return FMargin; }
  void SetMargin(int v);
  TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(TNumGlyphs v);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int v);

  void Click() override;
  // Whether the caption, modal result, Default and Cancel differ from what Kind gives.
  bool IsCustomCaption() const;
  bool IsCustomModalResult() const;

 protected:
  void PaintContent(const TRect& Content) override;

 private:
  std::unique_ptr<TBitmap> FGlyph;
  TBitBtnKind FKind = bkCustom;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  TNumGlyphs FNumGlyphs = 1;
  int FSpacing = 4;
};

// A tool button drawn on its parent. With GroupIndex 0 it springs back; with a GroupIndex it
// latches: a lone button in its group toggles, the buttons of a group on the same parent are
// exclusive, and the group is never all up unless AllowAllUp. Flat shows the frame only
// under the mouse or while down.
class TSpeedButton : public TGraphicControl {
  KORVAN_CLASS(TSpeedButton, TGraphicControl)

 public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool v);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v);
  bool Down() const { return FDown; }
  void SetDown(bool v);
  bool Flat() const { return FFlat; }
  void SetFlat(bool v);
  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(const TBitmap* v);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return FMargin; }
  void SetMargin(int v);
  TNumGlyphs NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(TNumGlyphs v);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int v);
  TButtonState State() const { return FState; }

  void Click() override;
  void WndProc(TMessage& Message) override;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void UpdateExclusive();
  void ButtonPressed(int Group, TSpeedButton* Sender);
  // The speed button among the parent's controls whose address the message carries, or
  // nullptr (another class of button, or no sibling at all).
  TSpeedButton* SiblingSpeedButton(LPARAM Sender) const;

  bool FAllowAllUp = false;
  int FGroupIndex = 0;
  bool FDown = false;
  bool FFlat = false;
  std::unique_ptr<TBitmap> FGlyph;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  TNumGlyphs FNumGlyphs = 1;
  int FSpacing = 4;
  TButtonState FState = bsUp;
  bool FDragging = false;
  bool FMouseInControl = false;
};

}  // namespace korvan
