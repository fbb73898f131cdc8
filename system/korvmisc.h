// Unit Korvmisc: system and device components on the frame base. The numeric entry field
// TNumEdit, the on-screen direction pads TJoyStick, TUpDownT and TLeftRightT, the letter
// button bar TAlphaBar and the shift-in character field TFiFo.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/properties.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/extctrls.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan.h"
#include "system/numfield.h"
#include "system/korvmisc_ini.h"
#include "system/korvmisc_prectimer.h"

namespace korvan {

// ---- TNumEdit ---------------------------------------------------------------------------------
// A framed field for one number with a unit text after it and a status LED before it. The
// value lives as an Integer and a Double, clamped to ValueMin..ValueMax; the user types over
// the padded text and the field checks it on Enter, a right click or leaving.
class TNumEdit : public TRahmen {
  KORVAN_CLASS(TNumEdit, TRahmen)

 public:
  // Published after the frame's: ValueText, ValueInt, ValueFloat, Digits, Precision, ValueMin,
  // ValueMax, UnitText, ReadOnly, ErrorExit, ErrorShow, LedOn, LedEnable, LedBlink, LedCol,
  // DispInvert, ColTxtBack, TextBevel, FontAutom, OnChange, onDblClick, OnEnter, OnExit, Font,
  // TabStop, TabOrder.
  explicit TNumEdit(TComponent* AOwner);
  ~TNumEdit() override;

  const std::string& ValueText() const { return F.ValueText; }
  void SetValueText(const std::string& V);
  int ValueInt() const { return F.ValueInt; }
  void SetValueInt(int V);
  double ValueFloat() const { return F.ValueFloat; }
  void SetValueFloat(double V);
  int Digits() const { return F.Digits; }
  void SetDigits(int V);  // -1 (exponent form) .. 10
  int Precision() const { return F.Precision; }
  void SetPrecision(int V);  // 0 .. 15
  double ValueMin() const { return FValueMin; }
  void SetValueMin(double V);
  double ValueMax() const { return FValueMax; }
  void SetValueMax(double V);
  const std::string& UnitText() const { return FUnitText; }
  void SetUnitText(const std::string& V);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool V) { FReadOnly = V; }
  bool ErrorExit() const { return FErrorExit; }
  void SetErrorExit(bool V) { FErrorExit = V; }
  bool ErrorShow() const { return FErrorShow; }
  void SetErrorShow(bool V) { FErrorShow = V; }
  bool LedOn() const { return FLedOn; }
  void SetLedOn(bool V);
  bool LedEnable() const { return FLedEnable; }
  void SetLedEnable(bool V);
  bool LedBlink() const { return FLedBlink; }
  void SetLedBlink(bool V);
  TColor LedCol() const { return FLedCol; }
  void SetLedCol(TColor V);
  bool DispInvert() const { return FDispInvert; }
  void SetDispInvert(bool V);
  TColor ColTxtBack() const { return FColTxtBack; }
  void SetColTxtBack(TColor V);
  TBevelCut TextBevel() const { return FTextBevel; }
  void SetTextBevel(TBevelCut V);

  TNotifyEvent OnChange;

  // Checks the typed text as Enter does.
  void DoChange();
  const TRect& TextRect() const { return FTextRect; }
  const TRect& LedRect() const { return FLedRect; }
  int CaretPos() const { return F.Caret; }
  int CharCount() const { return F.CharCount; }
  const std::string& EditText() const { return F.EditText; }

 protected:
  void Paint() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void DoEnter() override;
  void DoExit() override;
  bool FocusOnClick() const override { return false; }
  bool WantsKey(Word Key, TShiftState Shift) const override;

 private:
  bool Reading() const;
  // Formats the value anew (when NewFormat or read-only) and draws the text and the caret.
  void DrawValue(bool NewFormat);
  void DrawLed(bool Lit);
  void BlinkTick(TObject* Sender);
  void TypeChar(char C);

  TNumberField F;
  int FBlinkId = -1;
  std::string FUnitText;
  bool FReadOnly = false;
  bool FLedBlink = false;
  bool FLedOn = false;
  bool FLedEnable = false;
  TColor FLedCol = clRed;
  bool FDispInvert = false;
  double FValueMin = 0;
  double FValueMax = 10;
  bool FErrorExit = false;
  bool FErrorShow = false;
  TRect FTextRect;
  TRect FLedRect;
  bool FPainted = false;
  bool FForced = false;
  bool FNoCaret = false;
  TColor FColTxtBack = clWhite;
  TBevelCut FTextBevel = bvLowered;
};

// ---- Direction pads -------------------------------------------------------------------------
// What the three pads share: buttons drawn as faces with arrows, the pressed ones as a bit set
// and a letter, and three behaviours (momentary with auto-repeat, latched, locked).
class TDirectionPad : public TRahmen {
  KORVAN_CLASS(TDirectionPad, TRahmen)

 public:
  ~TDirectionPad() override;

  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool V) { FAllowAllUp = V; }
  bool LockMode() const { return FLockMode; }
  void SetLockMode(bool V) { FLockMode = V; }
  Word ButtonStatus() const { return FButtonStatus; }
  // Draws the buttons to the bits given (not while momentary); raises no events.
  virtual void SetButtonStatus(Word V);
  // The letter of the button that changed last: upper case down, lower case up.
  char Button() const { return FButton; }
  void SetButton(char) {}  // stored in form files, set only by the buttons
  int RepSpeed() const { return FRepSpeed; }
  void SetRepSpeed(int V) { FRepSpeed = V; }
  bool Painted() const { return FPainted; }

  int ButtonCount() const { return static_cast<int>(FButtons.size()); }
  // The rectangle of button I (0-based, in the order of the bits); EListError out of range.
  TRect ButtonRect(int I) const;
  bool ButtonDown(int I) const;

 protected:
  struct TPadButton {
    TRect Rect;
    bool Down = false;
    Word Bit = 0;
    char Letter = 0;
  };
  TDirectionPad(TComponent* AOwner, int Buttons);

  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void WndProc(TMessage& Message) override;

  // Sizes the control and places the button rectangles inside the painted frame.
  virtual void Layout() = 0;
  // Called after the frame: the pad's own size rule before it.
  virtual void AdjustSize() {}
  virtual TColor ButtonColor(int I) const = 0;
  // The arrow of button I inside the inset face rectangle R (empty for a picture button).
  virtual std::vector<TPoint> Arrow(int I, const TRect& R) const = 0;
  // The index of the centre button, -1 when the pad has none.
  virtual int CentreButton() const { return -1; }
  // Draws the centre's picture (the pad with a centre overrides it).
  virtual void DrawCentre(const TRect& R, bool Down) {}
  // A repeat is due while a direction button (not the centre) is down.
  bool DirectionDown() const;

  // Draws button I in the state when it differs (or always with Force) and records it.
  void DrawButton(int I, bool Down, bool Force = false);
  // Releases the first direction button that is down (never in lock mode).
  bool ButtonsUp();

  std::vector<TPadButton> FButtons;
  int FArrowHead = 0;   // h
  int FArrowShaft = 0;  // w
  int FArrowDiag = 0;   // k
  bool FPainted = false;
  bool FAllowAllUp = false;
  bool FLockMode = false;

 private:
  void RepeatTick(TObject* Sender);
  void PressDirection(int I, bool& Pressed, bool& Released);
  void ArrowSizes(int Side);

  TRepeatTimer FRepeat;
  int FRepSpeed = 0;
  Word FButtonStatus = 0;
  char FButton = 0;
};

// The 3 x 3 pad: eight arrows around a centre button with two pictures.
class TJoyStick : public TDirectionPad {
  KORVAN_CLASS(TJoyStick, TDirectionPad)

 public:
  // Published after the frame's: AllowAllUp, LockMode, RastCenter, ButtonStatus, Button,
  // RepSpeed, ColorMain, ColorSek, SymbolUp, SymbolDown, OnDown, OnUp.
  explicit TJoyStick(TComponent* AOwner);

  enum TButtonIndex { jbNW, jbN, jbNE, jbW, jbCentre, jbE, jbSW, jbS, jbSE };

  bool RastCenter() const { return FRastCenter; }
  void SetRastCenter(bool V) { FRastCenter = V; }
  TColor ColorMain() const { return FColorMain; }
  void SetColorMain(TColor V);
  TColor ColorSek() const { return FColorSek; }
  void SetColorSek(TColor V);
  TBitmap* SymbolUp() const { return FSymbolUp.get(); }
  void SetSymbolUp(const TBitmap* V);
  TBitmap* SymbolDown() const { return FSymbolDown.get(); }
  void SetSymbolDown(const TBitmap* V);
  void SetButtonStatus(Word V) override;

 protected:
  void Layout() override;
  void AdjustSize() override;
  TColor ButtonColor(int I) const override;
  std::vector<TPoint> Arrow(int I, const TRect& R) const override;
  int CentreButton() const override { return jbCentre; }
  void DrawCentre(const TRect& R, bool Down) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  bool FRastCenter = false;
  TColor FColorMain = clRed;
  TColor FColorSek = clBlue;
  std::unique_ptr<TBitmap> FSymbolUp;
  std::unique_ptr<TBitmap> FSymbolDown;
};

// The two-button pads: two arrows of their own colours, sized from their short side.
class TTwinPad : public TDirectionPad {
  KORVAN_CLASS(TTwinPad, TDirectionPad)

 protected:
  TTwinPad(TComponent* AOwner, char Letter1, char Letter2, TColor Color1, TColor Color2);
  TColor ButtonColor(int I) const override { return FColors[I]; }
  void SetButtonColor(int I, TColor V);
  // The turned north arrow: Quarters quarter turns clockwise for the two buttons.
  std::vector<TPoint> TurnedArrow(const TRect& R, int Quarters) const;

  std::array<TColor, 2> FColors;
};

// Up and down arrows stacked.
class TUpDownT : public TTwinPad {
  KORVAN_CLASS(TUpDownT, TTwinPad)

 public:
  // Published after the frame's: AllowAllUp, LockMode, ButtonStatus, Button, RepSpeed,
  // ColorUp, ColorDown, OnDown, OnUp.
  explicit TUpDownT(TComponent* AOwner);

  TColor ColorUp() const { return FColors[0]; }
  void SetColorUp(TColor V) { SetButtonColor(0, V); }
  TColor ColorDown() const { return FColors[1]; }
  void SetColorDown(TColor V) { SetButtonColor(1, V); }

 protected:
  void Layout() override;
  void AdjustSize() override;
  std::vector<TPoint> Arrow(int I, const TRect& R) const override { return TurnedArrow(R, I == 0 ? 0 : 2); }
};

// Left and right arrows side by side.
class TLeftRightT : public TTwinPad {
  KORVAN_CLASS(TLeftRightT, TTwinPad)

 public:
  // Published after the frame's: AllowAllUp, LockMode, ButtonStatus, Button, RepSpeed,
  // ColorLeft, ColorRight, OnDown, OnUp.
  explicit TLeftRightT(TComponent* AOwner);

  TColor ColorLeft() const { return FColors[0]; }
  void SetColorLeft(TColor V) { SetButtonColor(0, V); }
  TColor ColorRight() const { return FColors[1]; }
  void SetColorRight(TColor V) { SetButtonColor(1, V); }

 protected:
  void Layout() override;
  void AdjustSize() override;
  std::vector<TPoint> Arrow(int I, const TRect& R) const override { return TurnedArrow(R, I == 0 ? 3 : 1); }
};

// ---- TAlphaBar ------------------------------------------------------------------------------
// A panel with one small speed button per letter of its lines; the chosen letter is
// ActiveButton. With RastButtons the buttons latch as one radio group.
class TAlphaBar : public TCustomPanel {
  KORVAN_CLASS(TAlphaBar, TCustomPanel)

 public:
  // Published: the panel's (Align, Alignment, BevelInner, BevelOuter, BevelWidth, BorderWidth,
  // BorderStyle, Color, Enabled, Visible, Hint, ShowHint, ParentShowHint, PopupMenu), then
  // ActiveButton, AllowAllUp, AlphaButtons, BlankXSize, BlankYSize, ButtonFont, ButtonHeight,
  // ButtonLeftMargin, ButtonTopMargin, ButtonWidth, ButtonXSpacing, ButtonYSpacing,
  // RastButtons, OnValueChange.
  explicit TAlphaBar(TComponent* AOwner);
  ~TAlphaBar() override;

  char ActiveButton() const { return FActiveButton; }
  void SetActiveButton(char V);
  TStrings* AlphaButtons() const { return FAlphaButtons.get(); }
  void SetAlphaButtons(const TStrings* V);
  TFont* ButtonFont() const { return FButtonFont.get(); }
  void SetButtonFont(const TFont* V);
  Word BlankXSize() const { return FBlankXSize; }
  void SetBlankXSize(Word V);
  Word BlankYSize() const { return FBlankYSize; }
  void SetBlankYSize(Word V);
  Word ButtonHeight() const { return FButtonHeight; }
  void SetButtonHeight(Word V);
  Word ButtonLeftMargin() const { return FButtonLeftMargin; }
  void SetButtonLeftMargin(Word V);
  Word ButtonTopMargin() const { return FButtonTopMargin; }
  void SetButtonTopMargin(Word V);
  Word ButtonWidth() const { return FButtonWidth; }
  void SetButtonWidth(Word V);
  int ButtonXSpacing() const { return FButtonXSpacing; }
  void SetButtonXSpacing(int V);
  int ButtonYSpacing() const { return FButtonYSpacing; }
  void SetButtonYSpacing(int V);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool V);
  bool RastButtons() const { return FRastButtons; }
  void SetRastButtons(bool V);

  TNotifyEvent OnValueChange;

  virtual void AddLetterButtons();
  void DestroyButtons();
  // The button of letter C, searched from the last child; nullptr when none carries it.
  TSpeedButton* GetButton(char C) const;
  void SetRastStates();
  void HandleButton(TObject* Sender);

 protected:
  void Loaded() override;

 private:
  void Rebuild();
  template <class V>
  void StoreAndRebuild(V& Field, V Value);

  char FActiveButton = 0;
  std::unique_ptr<TStringList> FAlphaButtons;
  std::unique_ptr<TFont> FButtonFont;
  Word FBlankXSize = 9;
  Word FBlankYSize = 9;
  Word FButtonHeight = 18;
  Word FButtonLeftMargin = 2;
  Word FButtonTopMargin = 2;
  Word FButtonWidth = 18;
  int FButtonXSpacing = -1;
  int FButtonYSpacing = -1;
  bool FAllowAllUp = false;
  bool FRastButtons = false;
  TSpeedButton* FLastButton = nullptr;
};

// ---- TFiFo ----------------------------------------------------------------------------------
// A one-line field in which characters enter at the right and older ones move out to the left:
// a terminal line. Typed keys are pushed in and reported with OnChange.
class TFiFo : public TRahmen {
  KORVAN_CLASS(TFiFo, TRahmen)

 public:
  static constexpr int kMaxChars = 254;

  // Published after the frame's: Text, TextChar, ReadOnly, ColTxtBack, TextBevel, OnChange,
  // Font, OnEnter, OnExit, TabStop, TabOrder.
  explicit TFiFo(TComponent* AOwner);

  const std::string& Text() const { return FText; }
  void SetText(const std::string& V);
  // The last character, #0 when the field is empty; writing pushes one character in.
  char TextChar() const;
  void SetTextChar(char C);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool V) { FReadOnly = V; }
  TColor ColTxtBack() const { return FColTxtBack; }
  void SetColTxtBack(TColor V);
  TBevelCut TextBevel() const { return FTextBevel; }
  void SetTextBevel(TBevelCut V);

  TNotifyEvent OnChange;

  const TRect& TextRect() const { return FTextRect; }
  // What the field shows now: the newest part of Text and one blank that fits.
  std::string ShownText() const;

 protected:
  void Paint() override;
  void KeyPress(char& Key) override;
  void Click() override;
  void DoEnter() override;
  void DoExit() override;
  bool FocusOnClick() const override { return false; }

 private:
  void DrawText();

  std::string FText;
  bool FReadOnly = false;
  TRect FTextRect;
  bool FPainted = false;
  bool FNoCaret = false;
  int FTextX = 0;
  int FTextY = 0;
  int FAvailWidth = 0;
  TColor FColTxtBack = clWhite;
  TBevelCut FTextBevel = bvLowered;
};

// ---- Shared painting of the text fields ------------------------------------------------------
// The text rectangle inside a frame: inset by 4 % of the short side, unless the text area is
// the button face.
TRect InsetTextRect(const TRect& Inner, int ControlWidth, int ControlHeight, TColor TextBack);
// The 3-D frame of a text area by its bevel and background; shrinks R by one pixel.
void DrawTextBevel(TCanvas* Canvas, TRect& R, TBevelCut Bevel, TColor TextBack);

// Registers the classes of the unit for form files.
void RegisterKorvmisc();

// ---- INI file and precision timer ----------------------------------------------------------
// TIniEditor (korvmisc_ini.h) and TPrecTimer (korvmisc_prectimer.h) register here.
void RegisterKorvmiscSystem();

}  // namespace korvan
