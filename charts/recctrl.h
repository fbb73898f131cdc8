// TRecControl, a row of nine tape-recorder buttons drawn as one control. It keeps which
// buttons are visible, enabled, coloured and down, applies fixed latching and interlock rules
// to a press and reports each button that goes down or up. It knows nothing of the recorder
// it drives: an application connects the events to one.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

enum TrcBtnType { rcPlay, rcPause, rcStop, rcPgPrev, rcPgNext, rcStepBack, rcStepForw, rcRecord, rcEject };
KORVAN_ENUM_INFO(TrcBtnType, rcPlay, rcPause, rcStop, rcPgPrev, rcPgNext, rcStepBack, rcStepForw,
                 rcRecord, rcEject)
constexpr int kRecButtons = 9;

// A set of buttons, stored in 16 bits.
class TrcBtnSet {
 public:
  using Element = TrcBtnType;
  constexpr TrcBtnSet() = default;
  constexpr TrcBtnSet(std::initializer_list<TrcBtnType> Buttons) {
    for (auto b : Buttons) FBits |= Bit(b);
  }
  static constexpr TrcBtnSet All() { return FromBits((1u << kRecButtons) - 1); }
  constexpr bool Contains(TrcBtnType b) const { return (FBits & Bit(b)) != 0; }
  constexpr TrcBtnSet& Include(TrcBtnType b) { FBits |= Bit(b); return *this; }
  constexpr TrcBtnSet& Exclude(TrcBtnType b) { FBits &= ~Bit(b); return *this; }
  constexpr TrcBtnSet operator-(TrcBtnSet o) const { return FromBits(FBits & ~o.FBits); }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr std::uint16_t Bits() const { return FBits; }
  static constexpr TrcBtnSet FromBits(std::uint64_t b) {
    TrcBtnSet s;
    s.FBits = static_cast<std::uint16_t>(b & ((1u << kRecButtons) - 1));
    return s;
  }
  friend constexpr bool operator==(TrcBtnSet, TrcBtnSet) = default;

 private:
  static constexpr std::uint16_t Bit(TrcBtnType b) { return static_cast<std::uint16_t>(1u << b); }
  std::uint16_t FBits = 0;
};

using ErcNotify = std::function<void(TObject* Sender, TrcBtnType Button)>;

// The glyph of a button by its resource name "%s_%s" (prefix EN, DI or CL and the button
// word, any letter case); nullptr for a name that is none of the 27.
std::unique_ptr<TBitmap> LoadRecGlyph(const std::string& Name);
// The glyph colour that stays transparent.
constexpr TColor kRecGlyphTransparent = clOlive;

class TRecControl : public TCustomControl {
  KORVAN_CLASS(TRecControl, TCustomControl)

 public:
  explicit TRecControl(TComponent* AOwner);
  ~TRecControl() override;

  // Published: BtnColored, BtnEnabled, BtnVisible, BtnDown (always stored), Enabled, Visible,
  // ParentShowHint, ShowHint, OnBtnDown, OnBtnUp, OnEnter, OnExit.
  TrcBtnSet BtnColored() const { return FBtnColored; }
  void SetBtnColored(TrcBtnSet Value);
  TrcBtnSet BtnEnabled() const { return FBtnEnabled; }
  void SetBtnEnabled(TrcBtnSet Value);
  TrcBtnSet BtnVisible() const { return FBtnVisible; }
  void SetBtnVisible(TrcBtnSet Value);
  TrcBtnSet BtnDown() const { return FBtnDown; }
  void SetBtnDown(TrcBtnSet Value);  // raises no events

  ErcNotify OnBtnDown;
  ErcNotify OnBtnUp;

  // The buttons that may be pressed now: BtnEnabled less those a running play or record locks.
  TrcBtnSet Usable() const { return FUsable; }
  int ButtonWidth() const { return FBtnWidth; }
  TPoint MinButtonSize() const { return FMinSize; }
  // The glyph a button shows now (disabled, coloured or enabled).
  const TBitmap* Glyph(TrcBtnType Button) const;

  void LoadBitmaps();
  void DestroyBitmaps();
  int VisibleButtonCount() const;
  void Adjust();
  void EnableAll() { FUsable = FBtnEnabled; }
  void DrawButton(TrcBtnType Button);
  void DoMouseDown(int X);
  void ClipMouse(bool On);
  // The left edge of a visible button; -1 for a hidden one.
  int ButtonLeft(TrcBtnType Button) const;

 protected:
  void Paint() override;
  void WndProc(TMessage& Message) override;

 private:
  enum { kEnabledGlyph, kDisabledGlyph, kColoredGlyph };
  void HandleSize();
  void MouseReleased();

  std::unique_ptr<TBitmap> FGlyphs[kRecButtons][3];
  TrcBtnSet FBtnVisible = TrcBtnSet::All();
  TrcBtnSet FBtnEnabled = TrcBtnSet::All();
  TrcBtnSet FBtnColored = TrcBtnSet::All();
  TrcBtnSet FBtnDown;
  const TrcBtnSet FLatching{rcPlay, rcPause, rcRecord};
  TrcBtnSet FUsable = TrcBtnSet::All();
  TrcBtnType FPressed = rcPlay;
  bool FPressHit = false;  // the last press hit a usable button and awaits its release
  TRect FClipRect;
  int FBtnWidth = 0;
  TPoint FMinSize;
};

// Registers the classes of the unit for form files.
void RegisterRecctrl();

}  // namespace korvan
