// TSpinEdit: an edit of a whole number with up and down buttons at its right edge; the arrow
// keys and the buttons (held, they repeat) step Value by Increment within MinValue..MaxValue
// (no limits while both are equal).
#pragma once

#include "classlib/controls/stdctrls.h"

namespace korvan {

class TSpinEdit : public TCustomEdit {
  KORVAN_CLASS(TSpinEdit, TCustomEdit)

 public:
  explicit TSpinEdit(TComponent* AOwner);

  bool EditorEnabled() const { return FEditorEnabled; }
  void SetEditorEnabled(bool v) { FEditorEnabled = v; }
  int Increment() const { return FIncrement; }
  void SetIncrement(int v) { FIncrement = v; }
  int MaxValue() const { return FMaxValue; }
  void SetMaxValue(int v);
  int MinValue() const { return FMinValue; }
  void SetMinValue(int v);
  // The text as a number; MinValue when the text is not one.
  int Value() const;
  void SetValue(int v);
  // The value clamped to the limits.
  int CheckValue(int v) const;

  void WndProc(TMessage& Message) override;

 protected:
  TRect EditRect() const override;
  void Paint() override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DoExit() override;

 private:
  TRect ButtonRect(bool up) const;
  void Step(int direction);
  bool FEditorEnabled = true;
  int FIncrement = 1;
  int FMaxValue = 0;
  int FMinValue = 0;
  int FHeld = 0;  // +1 up button held, -1 down, 0 none
};

}  // namespace korvan
