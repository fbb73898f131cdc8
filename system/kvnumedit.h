// The numeric entry field of unit Displays: a plain bordered field for one number in decimal,
// hexadecimal, floating-point or binary form, updating its value while the user types and
// handing a block of user data to its events.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/forms.h"
#include "classlib/graphics/graphics.h"
#include "system/numfield.h"

namespace korvan {

enum TKvEditMode { edmDec, edmHex, edmFloat, edmBin };
KORVAN_ENUM_INFO(TKvEditMode, edmDec, edmHex, edmFloat, edmBin)

using TKvChangeEvent = std::function<void(TObject* Sender, void* DataPtr, double valFloat, int valInt)>;
using TKvEditingEvent = std::function<void(TObject* Sender, void* DataPtr, bool& allowed)>;
using TKvGetTextEvent = std::function<void(TObject* Sender, void* DataPtr, std::string& Text)>;
using TKvPaintEvent = std::function<void(TObject* Sender, void* DataPtr, TCanvas* Canvas, bool& useIt)>;

class TKvNumEdit : public TCustomControl {
  KORVAN_CLASS(TKvNumEdit, TCustomControl)

 public:
  // Where editing stands: the formatted value, the value selected for typing over, typing,
  // and the formatted value drawn anew.
  enum TEditState : std::uint8_t { esNone, esStart, esEditing, esRefresh };

  // Published: ValueText, ValueInt, ValueFloat, Digits, Precision, ValueMinFlt, ValueMaxFlt,
  // ValueMinInt, ValueMaxInt, Mode, ReadOnly, ErrorExit, ErrorShow, DataSize, Color,
  // ColDisabled, BorderStyle, Font, OnChange, OnChanging, OnEditing, OnGetText, OnPaintText,
  // onClick, OnRepaint, onDblClick, OnEnter, OnExit, the drag events, PopupMenu, Enabled,
  // Visible, ShowHint, ParentShowHint, DragMode, DragCursor, TabStop, TabOrder.
  explicit TKvNumEdit(TComponent* AOwner);
  ~TKvNumEdit() override;

  const std::string& ValueText() const { return F.ValueText; }
  void SetValueText(const std::string& V);
  int ValueInt() const { return F.ValueInt; }
  void SetValueInt(int V);
  double ValueFloat() const { return F.ValueFloat; }
  void SetValueFloat(double V);
  int Digits() const { return F.Digits; }
  void SetDigits(int V);
  int Precision() const { return F.Precision; }
  void SetPrecision(int V);
  double ValueMinFlt() const { return FValueMinFlt; }
  void SetValueMinFlt(double V);
  double ValueMaxFlt() const { return FValueMaxFlt; }
  void SetValueMaxFlt(double V);
  int ValueMinInt() const { return FValueMinInt; }
  void SetValueMinInt(int V);
  int ValueMaxInt() const { return FValueMaxInt; }
  void SetValueMaxInt(int V);
  TKvEditMode Mode() const { return FMode; }
  void SetMode(TKvEditMode V);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool V) { FReadOnly = V; }
  bool ErrorExit() const { return FErrorExit; }
  void SetErrorExit(bool V) { FErrorExit = V; }
  bool ErrorShow() const { return FErrorShow; }
  void SetErrorShow(bool V) { FErrorShow = V; }
  int DataSize() const { return static_cast<int>(FData.size()); }
  void SetDataSize(int V);  // at least 0
  TColor ColDisabled() const { return FColDisabled; }
  void SetColDisabled(TColor V);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle V);

  TNotifyEvent OnChange;
  TKvChangeEvent OnChanging;
  TKvEditingEvent OnEditing;
  TKvGetTextEvent OnGetText;
  TKvPaintEvent OnPaintText;
  TNotifyEvent OnRepaint;

  // The user data block handed to the events (DataSize bytes, owned).
  void* DataPtr() { return FData.empty() ? nullptr : FData.data(); }
  // Draws the value anew, for an application whose OnGetText or OnPaintText shows other things.
  void doUpdate();
  // Checks the typed text as Enter does.
  void DoChange();

  TEditState EditState() const { return FEditState; }
  double WorkMin() const { return FWorkMin; }
  double WorkMax() const { return FWorkMax; }
  int CaretPos() const { return F.Caret; }
  int CharCount() const { return F.CharCount; }
  const std::string& EditText() const { return F.EditText; }
  const TRect& TextRect() const { return FTextRect; }

 protected:
  void Paint() override;
  void WndProc(TMessage& Message) override;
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
  bool Loading() const;
  bool EditAllowed();
  // The typed text as a number of the mode; nullopt when it does not convert.
  std::optional<double> Convert(const std::string& Text) const;
  std::string FormatValue() const;
  void DrawValue();
  void TypeChar(char C);
  void Refresh();
  void MoveCaret(int X);
  template <class V>
  void StoreMax(V& Max, V Min, V Value);
  template <class V>
  void StoreMin(V& Min, V Max, V Value);

  TNumberField F;
  TKvEditMode FMode = edmDec;
  bool FReadOnly = false;
  double FValueMinFlt = 0;
  double FValueMaxFlt = 100;
  int FValueMinInt = 0;
  int FValueMaxInt = 100;
  double FWorkMin = 0;
  double FWorkMax = 100;
  bool FErrorExit = false;
  bool FErrorShow = false;
  TColor FColDisabled = clBtnFace;
  TBorderStyle FBorderStyle = bsSingle;
  TRect FTextRect;
  int FRightMargin = 0;
  bool FPainted = false;
  bool FForced = false;
  TEditState FEditState = esNone;
  std::vector<std::uint8_t> FData;
};

// Registers the numeric entry field of unit Displays for form files.
void RegisterKvNumEdit();

}  // namespace korvan
