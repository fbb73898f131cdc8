// Panels and timers: TCustomPanel/TPanel (a container drawn in the classic look with bevels,
// border and a centred caption) and TTimer (a component firing OnTimer on the message loop);
// radio groups, bevels, shapes and images.
#pragma once

#include <memory>
#include <vector>

#include "classlib/backend/msgloop.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"

namespace korvan {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
KORVAN_ENUM_INFO(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)
using TPanelBevel = TBevelCut;

class TCustomPanel : public TCustomControl {
  KORVAN_CLASS(TCustomPanel, TCustomControl)

 public:
  explicit TCustomPanel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel v);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel v);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int v);  // at least 1
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int v);  // at least 0
  // bsNone or bsSingle: a 1-pixel frame in clWindowFrame around everything.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle v);

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& Rect) const override;

 private:
  void Changed();

  TAlignment FAlignment = taCenter;
  TPanelBevel FBevelInner = bvNone;
  TPanelBevel FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
};

class TPanel : public TCustomPanel {
  KORVAN_CLASS(TPanel, TCustomPanel)

 public:
  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

// Calls OnTimer every Interval milliseconds while Enabled, from the message loop. Creating the
// system timer can fail: EOutOfResources "Not enough timers available".
class TTimer : public TComponent {
  KORVAN_CLASS(TTimer, TComponent)

 public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  Cardinal Interval() const { return FInterval; }
  void SetInterval(Cardinal v);

  TNotifyEvent OnTimer;

 protected:
  virtual void Timer();

 private:
  void UpdateTimer();

  bool FEnabled = true;
  Cardinal FInterval = 1000;
  HWND FWindowHandle = 0;
};

// ---- radio group, bevel, shape, image ----------------------------------------------------

// A group box of radio buttons made from Items, laid out in Columns. A choice, by the user or
// by writing ItemIndex, raises OnClick; the buttons belong to the group and are not stored.
class TCustomRadioGroup : public TCustomGroupBox {
  KORVAN_CLASS(TCustomRadioGroup, TCustomGroupBox)

 public:
  explicit TCustomRadioGroup(TComponent* AOwner);
  ~TCustomRadioGroup() override;

  int Columns() const { return FColumns; }
  void SetColumns(int v);  // 1 to 16
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int v);
  TStrings* Items() const { return FItems.get(); }
  void SetItems(const TStrings* v) { FItems->Assign(*v); }
  int ButtonCount() const { return static_cast<int>(FButtons.size()); }
  TRadioButton* Buttons(int Index) const;  // EListError for an index outside the buttons

  void Loaded() override;
  void WndProc(TMessage& Message) override;

 protected:
  void BoundsChanged(bool Resized, TSize OldClient) override;

 private:
  void UpdateButtons();
  void ArrangeButtons();
  void ButtonClick(int Index);

  std::unique_ptr<TStringList> FItems;
  std::vector<TRadioButton*> FButtons;
  int FColumns = 1;
  int FItemIndex = -1;
  bool FUpdating = false;
};

class TRadioGroup : public TCustomRadioGroup {
  KORVAN_CLASS(TRadioGroup, TCustomRadioGroup)

 public:
  explicit TRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {}
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
KORVAN_ENUM_INFO(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer)
enum TBevelStyle { bsLowered, bsRaised };
KORVAN_ENUM_INFO(TBevelStyle, bsLowered, bsRaised)

// A windowless 3-D box, frame or line in the button shadow and highlight colours.
class TBevel : public TGraphicControl {
  KORVAN_CLASS(TBevel, TGraphicControl)

 public:
  explicit TBevel(TComponent* AOwner);

  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape v);
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle v);

 protected:
  void Paint() override;

 private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
KORVAN_ENUM_INFO(TShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle)

// A windowless geometric shape drawn with its own Pen and Brush ("Brush.Color" in form files).
class TShape : public TGraphicControl {
  KORVAN_CLASS(TShape, TGraphicControl)

 public:
  explicit TShape(TComponent* AOwner);
  ~TShape() override;

  TBrush* Brush() const { return FBrush.get(); }
  void SetBrush(const TBrush* v) { FBrush->Assign(*v); }
  TPen* Pen() const { return FPen.get(); }
  void SetPen(const TPen* v) { FPen->Assign(*v); }
  TShapeType Shape() const { return FShape; }
  void SetShape(TShapeType v);

 protected:
  void Paint() override;

 private:
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TPen> FPen;
  TShapeType FShape = stRectangle;
};

// A windowless picture: drawn at the top-left or Center, or Stretch-ed over the control;
// AutoSize takes the picture's size; Transparent leaves the bottom-left colour out.
class TImage : public TGraphicControl {
  KORVAN_CLASS(TImage, TGraphicControl)

 public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;

  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  bool Center() const { return FCenter; }
  void SetCenter(bool v);
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(const TPicture* v) { FPicture->Assign(v); }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  // Where the picture lands in the control.
  TRect DestRect() const;

 protected:
  void Paint() override;

 private:
  void PictureChanged();
  std::unique_ptr<TPicture> FPicture;
  bool FAutoSize = false;
  bool FCenter = false;
  bool FStretch = false;
  bool FTransparent = false;
};

}  // namespace korvan
