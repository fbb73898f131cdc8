// The key family of the operating elements: radio groups of buttons (a group index and the
// CM_BUTTONPRESSED notice broadcast to the parent's controls), auto-repeat while a button is
// held, the dimming colours, and the simplest member, the 3-D bevel button TBevel3D.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "classlib/backend/messages.h"
#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan.h"

namespace korvan {

// ---- Dimming colours of the family (DimColor is the foundation's) ----------------------------
constexpr TColor kDisabledLampColor = static_cast<TColor>(0x969696);
constexpr TColor kDisabledCaptionColor = static_cast<TColor>(0x808080);

// ---- Button groups ------------------------------------------------------------------------------
constexpr int kMaxGroupIndex = 255;

// What a group notice reads of its sender. Members of the family implement it; a notice whose
// sender is anything else is ignored.
class TGroupMember {
 public:
  virtual int GroupIndex() const = 0;
  // The state the group is exclusive in (Down, or Checked of an LED check).
  virtual bool GroupDown() const = 0;

 protected:
  ~TGroupMember() = default;
};

// The sender a CM_BUTTONPRESSED notice carries in LParam.
inline LPARAM GroupSenderParam(const TControl* Sender) {
  return reinterpret_cast<LPARAM>(static_cast<const TObject*>(Sender));
}

// Announces that Sender went down: CM_BUTTONPRESSED (WParam = GroupIndex, LParam = Sender) to
// each control of the parent until one answers non-zero. Nothing is sent while Down is False,
// without a group or without a parent.
void UpdateExclusive(TControl* Sender, int GroupIndex, bool Down);
// The same notice whatever the sender's state (nothing without a group or a parent).
void SendGroupNotice(TControl* Sender, int GroupIndex);

// For a receiver of CM_BUTTONPRESSED: the notice is of its group and from another control on
// the same parent, whatever that control's state.
bool GroupNoticeFromSibling(const TMessage& Message, const TControl* Receiver, int GroupIndex);

// For a receiver of CM_BUTTONPRESSED: the notice is of its group, from another member on the
// same parent, and that member is down. A sender that is no sibling is never read.
bool GroupReleaseWanted(const TMessage& Message, const TControl* Receiver, int GroupIndex);

// How many components that Owner owns are of class C (or derived) with this group index.
template <class C>
int CountGroupOwnedBy(const TComponent* Owner, int GroupIndex) {
  int n = 0;
  for (int i = 0; i < Owner->ComponentCount(); ++i) {
    const C* c = dynamic_cast<const C*>(Owner->Components(i));
    if (c && c->GroupIndex() == GroupIndex) ++n;
  }
  return n;
}

// The press guard of a group key: a down member of a group on a parent that owns members of
// its class ignores the press, unless the group may be all up.
template <class C>
bool GroupPressGuarded(const C* Key, bool AllowAllUp) {
  if (Key->GroupIndex() == 0 || !Key->Parent() || AllowAllUp || !Key->Down()) return false;
  return CountGroupOwnedBy<C>(Key->Parent(), Key->GroupIndex()) > 0;
}

// ---- TBevel3D ---------------------------------------------------------------------------------
// A frame-base button with an optional caption box: Caption while up, Caption1 while down,
// word wrap, its own 1-pixel bevel and a caption that blinks with the shared blink phase.
class TBevel3D : public TRahmen, public TGroupMember {
  KORVAN_CLASS(TBevel3D, TRahmen)

 public:
  // Published after the frame's: Caption, Caption1, ColCaption, ColCaption1, ColCaptBack,
  // CaptEnable, CaptBevel, TextAdjust, Down, WordWrap, AllowAllUp, CaptBlink, GroupIndex,
  // ColBtnBord, OnDown, OnUp, onClick, ButtonStyle, FontAutom, Framed, Font, ParentColor,
  // ParentFont; none with a stored default.
  explicit TBevel3D(TComponent* AOwner);
  ~TBevel3D() override;

  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& V);
  const std::string& Caption1() const { return FCaption1; }
  void SetCaption1(const std::string& V);
  TColor ColCaption() const { return FColCaption; }
  void SetColCaption(TColor V);
  TColor ColCaption1() const { return FColCaption1; }
  void SetColCaption1(TColor V);
  TColor ColCaptBack() const { return FColCaptBack; }
  void SetColCaptBack(TColor V);
  bool CaptEnable() const { return FCaptEnable; }
  void SetCaptEnable(bool V);
  TBevelCut CaptBevel() const { return FCaptBevel; }
  void SetCaptBevel(TBevelCut V);
  TTextStyle TextAdjust() const { return FTextAdjust; }
  void SetTextAdjust(TTextStyle V);
  // Through SetState: only a push-pull button (or one being read) changes; then the caption
  // is redrawn and the group told.
  void SetDown(bool V);
  // Switching it on switches FontAutom off.
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool V);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool V) { FAllowAllUp = V; }
  bool CaptBlink() const { return FCaptBlink; }
  void SetCaptBlink(bool V);
  int GroupIndex() const override { return FGroupIndex; }
  void SetGroupIndex(int V);  // 0..255
  bool GroupDown() const override { return Down(); }

  // Fills the caption box and, when Show, writes the caption into it.
  void DrawText(bool Show);
  void WndProc(TMessage& Message) override;

  const TRect& CaptRect() const { return FCaptRect; }
  bool Painted() const { return FPainted; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void CMButtonPressed(TMessage& Message);
  void WMDrawValue(TMessage& Message);
  void TimerExpired(TObject* Sender);
  // The caption the button shows now, and its colour.
  const std::string& ShownText() const;
  TColor ShownColor() const;
  void DrawLine(const TRect& R, const std::string& Line);
  template <class V>
  void Store(V& Field, const V& Value);
  template <class V>
  void StoreAndDrawText(V& Field, const V& Value);

  int FBlinkId = -1;
  std::string FCaption;
  std::string FCaption1;
  TTextStyle FTextAdjust = ttCenter;
  TColor FColCaption = clBlack;
  TColor FColCaption1 = clBlack;
  TColor FColCaptBack = clBlue;
  bool FCaptEnable = false;
  bool FCaptBlink = false;
  bool FWordWrap = false;
  TBevelCut FCaptBevel = bvNone;
  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  TRect FCaptRect;
  bool FPainted = false;
};

// ---- LED keys ---------------------------------------------------------------------------------
// What the two LED keys share: an LED that blinks with the shared phase and flashes once for
// LedFlashTime ms, its shape, and membership of a button group.
class TLedKey : public TRahmen, public TGroupMember {
  KORVAN_CLASS(TLedKey, TRahmen)

 public:
  ~TLedKey() override;

  TLedShape LedShape() const { return FLedShape; }
  void SetLedShape(TLedShape V) { SetAndInvalidate(FLedShape, V); }
  bool LedBlink() const { return FLedBlink; }
  bool LedFlash() const { return FLedFlash; }
  // Acts on every write: True restarts the flash period and lights the LED, False puts it out.
  void SetLedFlash(bool V);
  int LedFlashTime() const { return FLedFlashTime; }
  void SetLedFlashTime(int V);  // at least 100
  int GroupIndex() const override { return FGroupIndex; }
  bool Painted() const { return FPainted; }
  const TRect& LedRect() const { return FLedRect; }
  TPoint LedCentre() const { return {FLedX, FLedY}; }
  int LedRadius() const { return FLedR; }

 protected:
  explicit TLedKey(TComponent* AOwner);
  // Draws the LED lit or off in its present geometry (nothing before the first paint).
  virtual void ShowLed(bool On) = 0;
  virtual void BlinkTick() = 0;
  void WndProc(TMessage& Message) override;
  virtual void EnabledChanged() = 0;
  // The LED body: a circle round the centre or the LED rectangle.
  void DrawLedBody(TColor Fill);

  int FBlinkId = -1;
  int FFlashId = -1;
  bool FLedBlink = false;
  bool FLedFlash = false;
  int FLedFlashTime = 300;
  TLedShape FLedShape = ledCircle;
  int FGroupIndex = 0;
  bool FPainted = false;
  int FLedX = 0;
  int FLedY = 0;
  int FLedR = 0;
  TRect FLedRect;

 private:
  void FlashExpired(TObject* Sender);
};

// A check box, radio button or push key whose mark is an LED beside a caption on any side.
class TLedCheck : public TLedKey {
  KORVAN_CLASS(TLedCheck, TLedKey)

 public:
  // Published: onClick, OnDown, OnUp, ColBtnBord, ParentColor, ParentFont, Framed, Font,
  // CheckMode, LedShape, LedBevel, CaptPos, Caption, Caption1, LedSize, LedCol, LedBlink,
  // LedFlash, LedFlashTime, CaptionCol, CaptionCol1, CaptFrmCol, CaptFrame, CaptAutoFrm,
  // Checked, GroupIndex; none with a stored default.
  static constexpr int kMinLedSize = 6;
  static constexpr int kMaxLedSize = 30;

  explicit TLedCheck(TComponent* AOwner);

  TCheckMode CheckMode() const { return FCheckMode; }
  void SetCheckMode(TCheckMode V);
  TBevelCut LedBevel() const { return FLedBevel; }
  void SetLedBevel(TBevelCut V) { SetAndInvalidate(FLedBevel, V); }
  TOrientType CaptPos() const { return FCaptPos; }
  void SetCaptPos(TOrientType V) { SetAndInvalidate(FCaptPos, V); }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& V) { SetAndInvalidate(FCaption, V); }
  const std::string& Caption1() const { return FCaption1; }
  void SetCaption1(const std::string& V) { SetAndInvalidate(FCaption1, V); }
  int LedSize() const { return FLedSize; }
  void SetLedSize(int V);  // 6..30
  TColor LedCol() const { return FLedCol; }
  void SetLedCol(TColor V);
  void SetLedBlink(bool V);
  TColor CaptionCol() const { return FCaptionCol; }
  void SetCaptionCol(TColor V);
  TColor CaptionCol1() const { return FCaptionCol1; }
  void SetCaptionCol1(TColor V);
  TColor CaptFrmCol() const { return FCaptFrmCol; }
  void SetCaptFrmCol(TColor V);
  bool CaptFrame() const { return FCaptFrame; }
  void SetCaptFrame(bool V);
  bool CaptAutoFrm() const { return FCaptAutoFrm; }
  void SetCaptAutoFrm(bool V);
  bool Checked() const { return Down(); }
  void SetChecked(bool V);
  void SetGroupIndex(int V) { FGroupIndex = std::max(V, 0); }
  bool GroupDown() const override { return Checked(); }

  void DrawLed(bool On);
  void DrawText(bool On);
  const TRect& TextRect() const { return FTextRect; }
  // Width of the LED's bevel ring for a size.
  static int LedBevelWidth(int Size) { return Size / 9 + Size / 15 + 1; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void WndProc(TMessage& Message) override;
  void ShowLed(bool On) override { DrawLed(On); }
  void BlinkTick() override;
  void EnabledChanged() override;

 private:
  void PlaceLedAndCaption();
  void DrawLedBevel();
  void HoldMinimumSize();
  template <class V>
  void StoreAndDrawText(V& Field, const V& Value);

  TCheckMode FCheckMode = lcNone;
  TBevelCut FLedBevel = bvRaised;
  TOrientType FCaptPos = orRight;
  std::string FCaption;
  std::string FCaption1;
  int FLedSize = 8;
  TColor FLedCol = clRed;
  TColor FCaptionCol = clBlack;
  TColor FCaptionCol1 = clBlack;
  TColor FCaptFrmCol = clBlack;
  bool FCaptFrame = false;
  bool FCaptAutoFrm = false;
  TRect FTextRect;
  bool FPressIgnored = false;
};

// A push or push-pull key with an LED in its face that the application switches (LedOn), and a
// caption in a box below the LED or inside it.
class TLedButton : public TLedKey {
  KORVAN_CLASS(TLedButton, TLedKey)

 public:
  // Published: Align, Font, FontAutom, ButtonStyle, onClick, OnDown, OnUp, ColBtnBord,
  // ParentFont, AllowAllUp, GroupIndex, ColLed, LedOn, LedBlink, LedShape, LedFlash,
  // LedFlashTime, CaptType, Caption, Caption1, ColCaption, ColCaption1, CaptBevel, Down; none
  // with a stored default.
  explicit TLedButton(TComponent* AOwner);

  void SetGroupIndex(int V) { FGroupIndex = std::clamp(V, 0, kMaxGroupIndex); }
  bool GroupDown() const override { return Down(); }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool V) { FAllowAllUp = V; }
  TColor ColLed() const { return FColLed; }
  void SetColLed(TColor V);
  bool LedOn() const { return FLedOn; }
  void SetLedOn(bool V);
  void SetLedBlink(bool V);
  TCaptType CaptType() const { return FCaptType; }
  void SetCaptType(TCaptType V) { SetAndInvalidate(FCaptType, V); }
  const string32& Caption() const { return FCaption; }
  void SetCaption(const string32& V) { SetAndInvalidate(FCaption, V); }
  const string32& Caption1() const { return FCaption1; }
  void SetCaption1(const string32& V) { SetAndInvalidate(FCaption1, V); }
  TColor ColCaption() const { return FColCaption; }
  void SetColCaption(TColor V);
  TColor ColCaption1() const { return FColCaption1; }
  void SetColCaption1(TColor V);
  TBevelCut CaptBevel() const { return FCaptBevel; }
  void SetCaptBevel(TBevelCut V);
  void SetDown(bool V);

  void SwitchLed(bool On);
  void DispString();
  const TRect& CaptRect() const { return FCaptRect; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void WndProc(TMessage& Message) override;
  void ShowLed(bool On) override { SwitchLed(On); }
  void BlinkTick() override;
  void EnabledChanged() override { SwitchLed(FLedOn); }

 private:
  const std::string& ShownCaption() const;

  bool FAllowAllUp = false;
  TColor FColLed = clLime;
  bool FLedOn = false;
  TCaptType FCaptType = ctBevel;
  string32 FCaption;
  string32 FCaption1;
  TColor FColCaption = clBlack;
  TColor FColCaption1 = clBlack;
  TBevelCut FCaptBevel = bvNone;
  TRect FCaptRect;
};

// ---- Arrow button -----------------------------------------------------------------------------
// A small square key on the double-buffered frame base whose face carries a lamp shape (arrow,
// circle or square), lit or dimmed, optionally blinking. Push keys repeat while held; push-pull
// keys toggle at each release; locked keys stay down inside a group. Its own mouse handling
// replaces the frame base's button behaviour.
class TArrowBtn : public TKorvanBase, public TGroupMember {
  KORVAN_CLASS(TArrowBtn, TKorvanBase)

 public:
  // Published: ButtonMode, RepSpeed, ColorUp, ColorDown, ColorButton, Shape, ShapeBlink,
  // ShapeOn, Orientation, Down, GroupIndex, OnDown, OnUp, onClick; none with a stored default.
  static constexpr int kMinSide = 20;

  explicit TArrowBtn(TComponent* AOwner);
  ~TArrowBtn() override;

  TBtnMode ButtonMode() const { return FButtonMode; }
  void SetButtonMode(TBtnMode V) { FButtonMode = V; }
  int RepSpeed() const { return FRepSpeed; }
  void SetRepSpeed(int V) { FRepSpeed = V; }
  TColor ColorUp() const { return FColorUp; }
  void SetColorUp(TColor V) { StoreAndDraw(FColorUp, V); }
  TColor ColorDown() const { return FColorDown; }
  void SetColorDown(TColor V) { StoreAndDraw(FColorDown, V); }
  TColor ColorButton() const { return FColorButton; }
  void SetColorButton(TColor V) { StoreAndDraw(FColorButton, V); }
  TArrBtnShape Shape() const { return FShape; }
  void SetShape(TArrBtnShape V) { StoreAndDraw(FShape, V); }
  bool ShapeBlink() const { return FShapeBlink; }
  void SetShapeBlink(bool V) { StoreAndDraw(FShapeBlink, V); }
  bool ShapeOn() const { return FShapeOn; }
  void SetShapeOn(bool V) { StoreAndDraw(FShapeOn, V); }
  TOrientType Orientation() const { return FOrientation; }
  void SetOrientation(TOrientType V) { StoreAndDraw(FOrientation, V); }
  // Also sets the latched state; every write releases the other members of the group.
  void SetDown(bool V);
  int GroupIndex() const override { return FGroupIndex; }
  void SetGroupIndex(int V) { FGroupIndex = std::clamp(V, 0, kMaxGroupIndex); }
  bool GroupDown() const override { return FDown; }
  bool Latched() const { return FLatched; }

  // Draws the whole face into the background bitmap and copies it to the screen.
  void DrawBtn();
  const TRect& BtnRect() const { return FBtnRect; }
  bool Painted() const { return FPainted; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void WndProc(TMessage& Message) override;

 private:
  void BlinkExpired(TObject* Sender);
  void TimerExpired(TObject* Sender);
  void AnnounceToGroup();
  bool InGroup() const;
  template <class V>
  void StoreAndDraw(V& Field, const V& Value) {
    if (Field == Value) return;
    Field = Value;
    DrawBtn();
  }

  int FBlinkId = -1;
  TRepeatTimer FRepeat;
  int FRepSpeed = 0;
  TBtnMode FButtonMode = tbmPush;
  bool FLatched = false;
  TColor FColorUp = clLime;
  TColor FColorDown = clRed;
  TColor FColorButton = clBtnFace;
  TOrientType FOrientation = orTop;
  int FGroupIndex = 0;
  TArrBtnShape FShape = taArrow;
  bool FShapeBlink = false;
  bool FShapeOn = true;
  bool FBlinkPhase = false;
  TRect FBtnRect;
};

// ---- Picture button ---------------------------------------------------------------------------
// A push or push-pull key whose face is a shape in its own colour carrying one to three rows of
// text (each with its own font) or a stretched picture; the face content can blink, and the key
// can belong to a group. The face is laid out in logical units, y growing upwards, the shorter
// side spanning -1000..1000.
class TPictButton : public TRahmen, public TGroupMember {
  KORVAN_CLASS(TPictButton, TRahmen)

 public:
  // Published: Align, FontAutom, ParentFont, Font, ColBack, ColBtnBord, ButtonStyle, onClick,
  // OnDown, OnUp, AllowAllUp, GroupIndex, Font1, Font2, Symbol, Text, Text1, Text2, Shape,
  // PictStyle, ColBorder, BlinkOn, Down; none with a stored default.
  explicit TPictButton(TComponent* AOwner);
  ~TPictButton() override;

  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool V) { FAllowAllUp = V; }
  int GroupIndex() const override { return FGroupIndex; }
  void SetGroupIndex(int V) { FGroupIndex = std::clamp(V, 0, kMaxGroupIndex); }
  bool GroupDown() const override { return Down(); }
  TFont* Font1() const { return FFont1.get(); }
  void SetFont1(const TFont* V);
  TFont* Font2() const { return FFont2.get(); }
  void SetFont2(const TFont* V);
  TBitmap* Symbol() const { return FSymbol.get(); }
  void SetSymbol(const TBitmap* V);  // no repaint
  const string20& Text() const { return FText[0]; }
  void SetText(const string20& V);  // ignored while the face shows the picture
  const string20& Text1() const { return FText[1]; }
  void SetText1(const string20& V);
  const string20& Text2() const { return FText[2]; }
  void SetText2(const string20& V);
  TShapeTypeT Shape() const { return FShape; }
  void SetShape(TShapeTypeT V) { SetAndInvalidate(FShape, V); }
  TPictStyle PictStyle() const { return FPictStyle; }
  void SetPictStyle(TPictStyle V) { SetAndInvalidate(FPictStyle, V); }
  TColor ColBorder() const { return FColBorder; }
  void SetColBorder(TColor V) { SetAndInvalidate(FColBorder, V); }
  bool BlinkOn() const { return FBlinkOn; }
  void SetBlinkOn(bool V);
  void SetDown(bool V);

  // Logical to pixel coordinates of the face.
  void ScalePnt(int X, int Y, int& PX, int& PY) const;
  void CalcTextStil();
  void DrawText(bool Draw, bool Fill, bool Recalc) { DrawRow(0, Draw, Fill, Recalc); }
  void DrawText1(bool Draw, bool Fill, bool Recalc) { DrawRow(1, Draw, Fill, Recalc); }
  void DrawText2(bool Draw, bool Fill, bool Recalc) { DrawRow(2, Draw, Fill, Recalc); }
  // Blanks the face content (texts or picture) or draws it again; the shape stays.
  void DrawTaste(bool Blank);

  const TRect& RowRect(int N) const { return FRowRect[N]; }
  TRect LogicalWindow() const { return TRect(FLogX, FLogY, FLogX + FLogW, FLogY - FLogH); }
  TRect DrawingArea() const { return TRect(FOrgX, FOrgY, FOrgX + FPixW, FOrgY + FPixH); }
  bool Painted() const { return FPainted; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void WndProc(TMessage& Message) override;

 private:
  void DrawRow(int N, bool Draw, bool Fill, bool Recalc);
  bool RowShown(int N) const;
  TFont* RowFont(int N) const;
  void SetRowText(int N, const string20& V);
  void StyleChanged();
  void TimerExpired(TObject* Sender);
  bool SquareShape() const;

  int FBlinkId = -1;
  std::unique_ptr<TBitmap> FSymbol;
  bool FPainted = false;
  std::unique_ptr<TFont> FFont1;
  std::unique_ptr<TFont> FFont2;
  bool FOwnFontChange = false;
  string20 FText[3];
  TPictStyle FPictStyle = TPictStyle::oneRow;
  bool FBlinkOn = false;
  TColor FColBorder = clWhite;
  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  TRect FRowRect[3];
  int FOrgX = 0, FOrgY = 0, FPixW = 1, FPixH = 1;
  int FLogX = -1000, FLogY = 1000, FLogW = 2000, FLogH = 2000;
  TPoint FRowPos[3];
  TShapeTypeT FShape = sstRoundRect;
};

// ---- Slide switch -----------------------------------------------------------------------------
// Positions of the slide switch, in this order.
enum swStatus { swPos2, swPos1 };
KORVAN_ENUM_INFO(swStatus, swPos2, swPos1)

// A two-position slide switch: a sunken slot in which a knob covers one half and the other half
// shows a coloured label with a text, or a bitmap. Every press moves the knob over.
class TSlideButton : public TRahmen {
  KORVAN_CLASS(TSlideButton, TRahmen)

 public:
  // Published: Align, Font, FontAutom, ParentFont, KeyChange, ColTextPos1, ColTextPos2,
  // ColorPos1, ColorPos2, ColButton, TextPos1, TextPos2, BmpPos1, BmpPos2, Position,
  // BmpEnable; none with a stored default.
  explicit TSlideButton(TComponent* AOwner);
  ~TSlideButton() override;

  TColor ColTextPos1() const { return FColTextPos[0]; }
  void SetColTextPos1(TColor V) { StoreAndDraw(FColTextPos[0], V); }
  TColor ColTextPos2() const { return FColTextPos[1]; }
  void SetColTextPos2(TColor V) { StoreAndDraw(FColTextPos[1], V); }
  TColor ColorPos1() const { return FColorPos[0]; }
  void SetColorOn(TColor V) { StoreAndDraw(FColorPos[0], V); }
  TColor ColorPos2() const { return FColorPos[1]; }
  void SetColorPos2(TColor V) { StoreAndDraw(FColorPos[1], V); }
  TColor ColButton() const { return FColButton; }
  void SetColButton(TColor V) { StoreAndDraw(FColButton, V); }
  const string32& TextPos1() const { return FTextPos[0]; }
  void SetTextPos1(const string32& V) { SetTextPos(0, V); }
  const string32& TextPos2() const { return FTextPos[1]; }
  void SetTextPos2(const string32& V) { SetTextPos(1, V); }
  TBitmap* BmpPos1() const { return FBmpPos[0].get(); }
  void SetBmpPos1(const TBitmap* V);
  TBitmap* BmpPos2() const { return FBmpPos[1].get(); }
  void SetBmpPos2(const TBitmap* V);
  swStatus Position() const { return FPosition; }
  void SetPosition(swStatus V) { StoreAndDraw(FPosition, V); }
  bool BmpEnable() const { return FBmpEnable; }
  void SetBmpEnable(bool V) { SetAndInvalidate(FBmpEnable, V); }

  TNotifyEvent KeyChange;

  // Draws the label half and the knob.
  void DrawPosition();
  // The font size that fits Text into a half of the slot.
  int CalcText(const std::string& Text);
  const TRect& SlotRect() const { return FSlotRect; }
  int HalfHeight() const { return FHalfHeight; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  void SetTextPos(int N, const string32& V);
  template <class V>
  void StoreAndDraw(V& Field, const V& Value) {
    if (Field == Value) return;
    Field = Value;
    DrawPosition();
  }

  bool FPainted = false;
  TRect FSlotRect;
  int FHalfHeight = 0;
  int FTextSize[2] = {0, 0};
  string32 FTextPos[2];
  std::unique_ptr<TBitmap> FBmpPos[2];
  TColor FColorPos[2] = {clRed, clBlue};
  TColor FColTextPos[2] = {clLime, clYellow};
  TColor FColButton = clBtnFace;
  swStatus FPosition = swPos2;
  bool FBmpEnable = false;
};

// ---- Multi-bitmap button ----------------------------------------------------------------------
// Frame rates of the animation; value k (from 0) steps every 1000 div (10 - k) ms.
enum tAnimSpeed {
  an10Ticks, an9Ticks, an8Ticks, an7Ticks, an6Ticks, an5Ticks, an4Ticks, an3Ticks, an2Ticks,
  an1Ticks
};
KORVAN_ENUM_INFO(tAnimSpeed, an10Ticks, an9Ticks, an8Ticks, an7Ticks, an6Ticks, an5Ticks,
                 an4Ticks, an3Ticks, an2Ticks, an1Ticks)

// A frame-base key whose face shows one frame of a strip of equal-width frames. It steps
// through them as an animation or blinks its frame (both on the shared tick, reaching the
// control as WM_USER), shows a frame of its own while disabled, can draw one colour of the
// frame transparent, and can belong to a group.
class TMultiBmp : public TRahmen, public TGroupMember {
  KORVAN_CLASS(TMultiBmp, TRahmen)

 public:
  // Published: ColBack, ButtonStyle, onClick, OnDown, OnUp, ColBtnBord, AllowAllUp, OnEndAnim,
  // ColTransp, Glyph, BlinkOn, Down, AutoSize, GlyphMode, Animate, AnimSpeed, GlyphNums,
  // GlyphSel, GlyphDisSel, GroupIndex; none with a stored default.
  static constexpr int kMaxGlyphs = 32;
  static constexpr Word kBlinkMs = 300;
  static constexpr Word kAnimateMs = 200;

  explicit TMultiBmp(TComponent* AOwner);
  ~TMultiBmp() override;

  // The strip, kept by the control.
  TBitmap* GetGlyph() const { return FGlyph.get(); }
  // Takes over the picture (nullptr empties the strip) and repaints; count and frame stay.
  void SetGlyph(const TBitmap* Value);
  int GlyphNums() const { return FGlyphNums; }
  void SetGlyphNums(int Value);  // 1..32; the frame shown follows a smaller count
  // Through SetState (push-pull, or while read or designed); the group is told.
  void SetBtnDown(bool Value);

  TColor ColTransp() const { return FColTransp; }
  void SetColTransp(TColor V) { SetAndInvalidate(FColTransp, V); }
  bool BlinkOn() const { return FBlinkOn; }
  void SetBlinkOn(bool V);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool V) { SetAndInvalidate(FAutoSize, V); }
  bool GlyphMode() const { return FGlyphMode; }
  void SetGlyphMode(bool V) { SetAndInvalidate(FGlyphMode, V); }
  bool Animate() const { return FAnimate; }
  void SetAnimate(bool V);
  tAnimSpeed AnimSpeed() const { return FAnimSpeed; }
  void SetAnimSpeed(tAnimSpeed V);
  static int AnimPeriodMs(tAnimSpeed V) { return 1000 / (10 - static_cast<int>(V)); }
  int GlyphSel() const { return FGlyphSel; }
  // After the first paint wrapped modulo GlyphNums + 1; never below 1.
  void SetGlyphSel(int V);
  int GlyphDisSel() const { return FGlyphDisSel; }
  void SetGlyphDisSel(int V);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool V) { FAllowAllUp = V; }
  int GroupIndex() const override { return FGroupIndex; }
  void SetGroupIndex(int V) { FGroupIndex = std::clamp(V, 0, kMaxGroupIndex); }
  bool GroupDown() const override { return Down(); }

  TNotifyEvent OnEndAnim;

  void NextGlyph() { SetGlyphSel(FGlyphSel + 1); }
  void DrawGlyph();
  void DrawTaste(bool Blank);
  const TRect& SrcRect() const { return FSrcRect; }
  const TRect& DestRect() const { return FDestRect; }
  bool Painted() const { return FPainted; }

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void WndProc(TMessage& Message) override;

 private:
  void TimerExpired(TObject* Sender);
  void WMDrawGlyph();
  void EnabledChanged();

  int FTimerId = -1;
  tAnimSpeed FAnimSpeed = an4Ticks;
  std::unique_ptr<TBitmap> FGlyph;
  std::unique_ptr<TBitmap> FDrawBmp;
  bool FBlinkOn = false;
  int FGlyphNums = 2;
  int FGlyphSel = 1;
  bool FAutoSize = false;
  bool FGlyphMode = false;
  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  bool FAnimate = false;
  TColor FColTransp = clOlive;
  int FGlyphDisSel = 0;
  bool FPainted = false;
  TRect FSrcRect;
  TRect FDestRect;
  int FEnabledSel = 0;
};

// Registers the classes of the unit for form files (those of the headers below too).
void RegisterTasten();

}  // namespace korvan

// The rest of the unit: spinners, the bit-box row and the caption-bar button.
#include "operating/tasten_boxline.h"
#include "operating/tasten_ncbutton.h"
#include "operating/tasten_spin.h"
