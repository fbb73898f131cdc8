// Hints: the tool-tip window THintWindow and the two halves of a hint text "short|long". The
// application shows the short half of the control under the mouse in its hint window after a
// pause on the application clock; the long half goes to Application->Hint and OnHint.
#pragma once

#include <string>
#include <vector>

#include "classlib/controls/forms.h"

namespace korvan {

// The text before the first "|" (all of it without one), and the text after it.
std::string GetShortHint(const std::string& Hint);
std::string GetLongHint(const std::string& Hint);
// The lines of a tool tip: "\r", "\n" and "\r\n" break them.
std::vector<std::string> HintLines(const std::string& Text);

// A borderless pop-up with a one-pixel frame, the hint colour and the text; it shows without
// taking the focus from the form under it.
class THintWindow : public TCustomForm {
  KORVAN_CLASS(THintWindow, TCustomForm)

 public:
  explicit THintWindow(TComponent* AOwner);

  // Shows the text in the rectangle (screen coordinates).
  void ActivateHint(const TRect& Rect, const std::string& AHint);
  void ReleaseHint() { Hide(); }
  // The window's size for the text at the origin: the widest line and the lines' heights.
  virtual TRect CalcHintRect(int MaxWidth, const std::string& AHint);
  void SetVisible(bool v) override;

 protected:
  void Paint() override;
};

// The window the application shows its hints in; nullptr before the first hint.
THintWindow* ApplicationHintWindow();

}  // namespace korvan
