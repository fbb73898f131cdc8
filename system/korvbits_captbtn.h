// Unit KorvBits, its caption button part: TFormCaptBtn, a control bound to its owner form that
// draws a fixed rectangle into the form's frame, over the caption bar, whenever the form draws
// its frame (it is a frame hook of the form). It has no click behaviour of its own: the down
// flag and the glyph change nothing that is drawn, and onClick is not raised.
#pragma once

#include <memory>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/forms.h"
#include "system/krvmisc2_formbound.h"

namespace korvan {

class TFormCaptBtn : public TCustomControl, private TFrameHook {
  KORVAN_CLASS(TFormCaptBtn, TCustomControl)

 public:
  // The rectangle drawn into the frame, in window coordinates.
  static constexpr TRect kMark{20, 6, 40, 16};

  // Published: onClick, Toggle, Glyph. The owner must be a form (TFormNotOwner "The owner of
  // FormCaptBtn is not a TForm"); the form becomes the parent.
  explicit TFormCaptBtn(TComponent* AOwner);
  ~TFormCaptBtn() override;

  bool Toggle() const { return FToggle; }
  void SetToggle(bool V) { FToggle = V; }
  TBitmap* GetGlyph() const { return FGlyph.get(); }
  void SetGlyph(const TBitmap* V);  // copies a bitmap that is not empty
  bool IsDown() const { return FDown; }
  TCustomForm* Form() const { return FForm; }

  TNotifyEvent onClick;

 protected:
  // Draws the rectangle into the form's window image (frame included) with the default pen and
  // brush.
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void WndProc(TMessage& Message) override;

 private:
  void FrameMessage(TMessage& Message) override;
  void FrameGone() override { FForm = nullptr; }

  TCustomForm* FForm;
  bool FToggle = false;
  bool FDown = false;
  std::unique_ptr<TBitmap> FGlyph;
};

void RegisterKorvBitsCaptBtn();

}  // namespace korvan
