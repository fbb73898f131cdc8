// TKvNCButton: a push button of a component in its owner form's caption bar, left of the
// system buttons, with a glyph and a caption. It has no window: it is a hook of the form's frame
// (TFrameHook), drawn after the form has drawn its caption, answering the hit test with a code
// of its own over its place and turning the non-client presses and releases into events.
#pragma once

#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/controls/forms.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

enum KvNCLayout { ncGlyphLeft, ncGlyphCenter, ncGlyphRight };
KORVAN_ENUM_INFO(KvNCLayout, ncGlyphLeft, ncGlyphCenter, ncGlyphRight)

class TKvNCButton : public TComponent, private TFrameHook {
  KORVAN_CLASS(TKvNCButton, TComponent)

 public:
  // The hit-test code of the first button of the process; each further one takes the next.
  static constexpr Word kFirstHitCode = 666;
  static constexpr int kMaxWidth = 100;

  // Published, in this order: Font, Alignment, Caption, Glyph, Layout, GlyphVisible, NumGlyphs,
  // RightMargin, Visible, Enabled, AllowAllUp, Width, GroupIndex, OnClick, OnUp, OnDown (no
  // stored defaults). The owner is the form; EInvalidOperation when it is none.
  explicit TKvNCButton(TComponent* AOwner);
  ~TKvNCButton() override;

  TFont* Font() const { return FFont.get(); }
  void SetFont(const TFont* V);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment V);
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& V);
  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(const TBitmap* V);
  KvNCLayout Layout() const { return FLayout; }
  void SetLayout(KvNCLayout V);
  bool GlyphVisible() const { return FGlyphVisible; }
  void SetGlyphVisible(bool V);
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int V);  // held within 1..2
  // Distance from the window's right edge to the button's right edge.
  int RightMargin() const { return FRightMargin; }
  void SetRightMargin(int V);
  bool Visible() const { return FVisible; }
  void SetVisible(bool V);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool V);
  // Stored only.
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool V) { FAllowAllUp = V; }
  // Held within the caption's top offset and 100 when the button is drawn.
  int Width() const { return FWidth; }
  void SetWidth(int V);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int V) { FGroupIndex = V; }

  // Draws the button up or down into the form's frame.
  void PaintCaption(bool Down);

  Word HitCode() const { return FHitCode; }
  // The button's place in window coordinates, as the last drawing left it.
  const TRect& ButtonRect() const { return FButtonRect; }
  bool DrawnDown() const { return FDown; }
  bool Captured() const { return FCaptured; }
  TCustomForm* Form() const { return FForm; }

  // Sender is the button. OnDown: a press on the button; OnClick: its release while the button
  // is drawn down; OnUp: then, after the release of every press that began on the button.
  TNotifyEvent OnClick;
  TNotifyEvent OnDown;
  TNotifyEvent OnUp;

 private:
  void FrameMessage(TMessage& Message) override;
  void FrameGone() override;
  // The form draws its frame again, and the button with it.
  void Repaint();
  void Capture(bool On);
  void HitTest(TMessage& Message);
  void DrawGlyph(TCanvas& C, TRect& I) const;
  void DrawCaption(TCanvas& C, TRect I);

  TCustomForm* FForm;
  int FRightMargin = 60;
  std::unique_ptr<TBitmap> FGlyph;
  bool FVisible = true;
  bool FGlyphVisible = true;
  KvNCLayout FLayout = ncGlyphLeft;
  bool FEnabled = true;
  bool FAllowAllUp = true;
  std::unique_ptr<TFont> FFont;
  std::string FCaption;
  TAlignment FAlignment = taLeftJustify;
  int FWidth = 30;
  int FGroupIndex = 0;
  int FNumGlyphs = 1;
  TRect FButtonRect;
  bool FDown = false;
  bool FCaptured = false;
  Word FHitCode;
};

void RegisterTastenNC();

}  // namespace korvan
