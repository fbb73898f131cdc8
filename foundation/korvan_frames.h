// The two frame base controls that most visual components stand on. Both draw the same frame
// (optional 1-pixel outline, outer bevel, border, inner bevel, background; each side can be
// left open) and act as push or push-pull buttons for any mouse button. TRahmen paints on the
// control canvas; TKorvanBase paints into a background bitmap and keeps a work bitmap so that
// heirs compose their moving parts without flicker.
#pragma once

#include <memory>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/menus.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_types.h"

namespace korvan {

constexpr int kMaxFrameWidth = 5;

// What TRahmen and TKorvanBase share; it is not used on its own. Heirs paint by calling the
// base Paint first (FInnerRect is then the area inside the frame), drawing their content,
// calling SetState with Down() and raising OnRepaint.
// Bevel cuts are the class library's TBevelCut; bvSpace is drawn like bvLowered.
class TFrameBase : public TCustomControl {
  KORVAN_CLASS(TFrameBase, TCustomControl)

 public:
  ~TFrameBase() override;

  // Published here: PopUpMenu, Enabled, Visible, ParentShowHint, ShowHint, DragMode,
  // DragCursor, OnDragOver, OnDragDrop, OnEndDrag, OnRepaint, BevelIn, BevelOut, BevWidth,
  // BordWidth, BordRight, BordLeft, BordTop, BordBottom, ColBgnd (none with a stored default
  // of its own). Heirs publish the others under their names.
  TBevelCut BevelIn() const { return FBevelIn; }
  void SetBevelIn(TBevelCut Value);
  TBevelCut BevelOut() const { return FBevelOut; }
  void SetBevelOut(TBevelCut Value);
  int BevWidth() const { return FBevWidth; }
  void SetBevWidth(int Value);  // held within 0..5
  int BordWidth() const { return FBordWidth; }
  void SetBordWidth(int Value);  // held within 0..5
  bool BordRight() const { return FBordRight; }
  void SetBordRight(bool Value);
  bool BordLeft() const { return FBordLeft; }
  void SetBordLeft(bool Value);
  bool BordTop() const { return FBordTop; }
  void SetBordTop(bool Value);
  bool BordBottom() const { return FBordBottom; }
  void SetBordBottom(bool Value);
  TColor ColBgnd() const { return FColBgnd; }
  void SetColBgnd(TColor Value);

  // For heirs to publish.
  bool Framed() const { return FFramed; }
  void SetFramed(bool Value);
  bool FontAutom() const { return FFontAutom; }
  void SetFontAutom(bool Value);  // repaints only when switched on
  TColor ColBtnBord() const { return FColBtnBord; }
  void SetColBtnBord(TColor Value);
  TColor ColBack() const { return FColBack; }
  void SetColBack(TColor Value);
  TTastStyle ButtonStyle() const { return FButtonStyle; }
  void SetButtonStyle(TTastStyle Value);  // Down keeps its value
  bool Down() const { return FDown; }

  TNotifyEvent onClick;    // follows every release
  TNotifyEvent OnRepaint;  // raised by each heir at the end of its Paint
  TNotifyEvent OnDown;
  TNotifyEvent OnUp;

 protected:
  explicit TFrameBase(TComponent* AOwner);

  void Paint() override;
  // Moves each open side of FInnerRect outwards by W.
  void SetBorders(int W);
  // Bevel of width W along the edge of FInnerRect: C1 top and left, C2 bottom and right.
  void DrawBevels(int W, TColor C1, TColor C2);
  // Stores ADown and redraws one bevel in the pressed or released look.
  void Inverse(bool ADown);
  // For push-pull buttons, and for any control while it is loaded or designed.
  void SetState(bool Value);
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  // Where the frame is drawn: the control canvas or the background bitmap's.
  TCanvas* FrameCanvas() const { return FFrameCanvas; }
  void SetFrameCanvas(TCanvas* C) { FFrameCanvas = C; }

  bool FFramed = false;
  bool FFontAutom = true;
  TColor FColBtnBord = clBlack;
  TColor FColBgnd = clBtnFace;
  TColor FColBack = clBtnFace;
  TTastStyle FButtonStyle = tsNone;
  // With a button style: draw the outline and invert the bevels while pressed.
  bool FBtnLook = true;
  TBevelCut FBevelIn = bvNone;
  TBevelCut FBevelOut = bvRaised;
  int FBevWidth = 2;
  int FBordWidth = 2;
  // After Paint: the rectangle inside outline, bevels and border.
  TRect FInnerRect;
  bool FBordRight = true;
  bool FBordLeft = true;
  bool FBordTop = true;
  bool FBordBottom = true;
  bool FDown = false;

 private:
  bool HasOutline() const;
  void ShrinkInner(int W);
  static void Raise(const TNotifyEvent& Event, TObject* Sender);

  TCanvas* FFrameCanvas = nullptr;
};

// Frame base that paints straight onto the control canvas.
class TRahmen : public TFrameBase {
  KORVAN_CLASS(TRahmen, TFrameBase)

 public:
  explicit TRahmen(TComponent* AOwner);
};

// Frame base that paints into FBackBmp; heirs draw their static picture there too, compose the
// moving parts on a copy in FWorkBmp and copy that to the control canvas.
class TKorvanBase : public TFrameBase {
  KORVAN_CLASS(TKorvanBase, TFrameBase)

 public:
  explicit TKorvanBase(TComponent* AOwner);
  ~TKorvanBase() override;

 protected:
  void Paint() override;

  // Set by a heir's Paint once its static picture stands; partial redraws wait for it.
  bool FPainted = false;
  std::unique_ptr<TBitmap> FWorkBmp;
  std::unique_ptr<TBitmap> FBackBmp;
};

}  // namespace korvan
