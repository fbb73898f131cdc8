// The key family of the operating elements: radio groups of buttons (a group index and the
// CM_BUTTONPRESSED notice broadcast to the parent's controls), auto-repeat while a button is
// held, the dimming colours, and the simplest member, the 3-D bevel button TBevel3D.
#pragma once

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
  bool PressGuarded() const;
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

// Registers the classes of the unit for form files.
void RegisterTasten();

}  // namespace korvan
