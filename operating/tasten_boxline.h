// TBoxLine: the eight bits of a byte as a row or column of small sunken boxes, each with a
// character (or glyph) for on and off, a one-character short caption on one side and a long
// caption on the other. BoxStatByte and BoxEnaByte mirror the boxes' Status and Enabled; a
// press on an enabled box raises its own event and the row's, toggling the bit with Toggle.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan.h"

namespace korvan {

enum tblGlyphMode { blGlyphEnable, blGlyphDisable, blGlyphIndividual };
KORVAN_ENUM_INFO(tblGlyphMode, blGlyphEnable, blGlyphDisable, blGlyphIndividual)

using TBoxLineEvent = std::function<void(TObject* Sender, int Box, bool State)>;

class TBoxLine;

// One box of a row; the row stores its settings with its own.
class TBoxLBox : public TPersistent {
  KORVAN_CLASS(TBoxLBox, TPersistent)

 public:
  // Published: Enabled, Visible (stored default True), Status, CharOn, CharOff, CaptShort,
  // CaptLong, NumGlyphs, GlyphOn, GlyphOff, EnableGlyphs.
  TBoxLBox(TBoxLine* AOwner, int Index);
  ~TBoxLBox() override;

  // Copies every setting of another box (Status and Enabled through their writers, so the
  // row's bytes follow).
  void Assign(TPersistent* Source) override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool V);
  bool Visible() const { return FVisible; }
  void SetVisible(bool V);
  bool Status() const { return FStatus; }
  void SetStatus(bool V);
  char CharOn() const { return FCharOn; }
  void SetCharOn(char V);
  char CharOff() const { return FCharOff; }
  void SetCharOff(char V);
  char CaptShort() const { return FCaptShort; }
  void SetCaptShort(char V);
  const std::string& CaptLong() const { return FCaptLong; }
  void SetCaptLong(const std::string& V);
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int V);  // held within 1..2
  TBitmap* GlyphOn() const { return FGlyphOn.get(); }
  void SetGlyphOn(const TBitmap* V);
  TBitmap* GlyphOff() const { return FGlyphOff.get(); }
  void SetGlyphOff(const TBitmap* V);
  bool EnableGlyphs() const { return FEnableGlyphs; }
  void SetEnableGlyphs(bool V);

  // The embossed pictures of the glyphs for a disabled box.
  TBitmap* GlyphOnDis() const { return FGlyphOnDis.get(); }
  TBitmap* GlyphOffDis() const { return FGlyphOffDis.get(); }
  // The box's place as the row's last Paint left it.
  const TRect& BoxRect() const { return FRect; }
  Byte Mask() const { return FMask; }

 private:
  friend class TBoxLine;
  void Draw();
  void RebuildDisabled();

  TBoxLine* FOwner;
  int FIndex;
  bool FEnabled = true;
  bool FVisible = true;
  char FCaptShort = 'x';
  std::string FCaptLong = "ABCDE";
  char FCharOn = '1';
  char FCharOff = '0';
  bool FStatus = false;
  std::unique_ptr<TBitmap> FGlyphOn, FGlyphOff, FGlyphOnDis, FGlyphOffDis;
  int FNumGlyphs = 1;
  bool FEnableGlyphs = false;
  TRect FRect;
  Byte FMask;
};

// The embossed picture of a glyph: clBtnFace, its black pixels in clBtnShadow over a copy in
// clBtnHighlight one pixel right and down.
void EmbossGlyph(const TBitmap* Glyph, TBitmap* Result);

class TBoxLine : public TCustomControl {
  KORVAN_CLASS(TBoxLine, TCustomControl)

 public:
  static constexpr int kBoxes = 8;

  // Published: ColBgnd, Orientation, OrderUp, CaptLeft, Toggle, BoxWidth, BoxSpace,
  // ColorFontEna, ColorFontDis, ColorFontOn, ColorEnable, ColorOn, ColorDisable, Glyphmode,
  // BoxEnaByte, BoxStatByte, Box0 .. Box7, OnBox0Click .. OnBox7Click, onClick, OnRepaint
  // (no stored defaults). 85 x 160; the boxes start off and enabled (BoxStatByte 0).
  explicit TBoxLine(TComponent* AOwner);
  ~TBoxLine() override;

  TColor ColBgnd() const { return FColBgnd; }
  void SetColBgnd(TColor V);  // also the control's Color
  // Switching swaps Width and Height where the new orientation wants the other shape.
  TOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TOrientation V);
  bool OrderUp() const { return FOrderUp; }
  void SetOrderUp(bool V);
  bool CaptLeft() const { return FCaptLeft; }
  void SetCaptLeft(bool V);
  bool Toggle() const { return FToggle; }
  void SetToggle(bool V) { FToggle = V; }
  int BoxWidth() const { return FBoxWidth; }
  void SetBoxWidth(int V);  // held within 10..30
  int BoxSpace() const { return FBoxSpace; }
  void SetBoxSpace(int V);  // held within 0..20
  TColor ColorFontEna() const { return FColorFontEna; }
  void SetColorFontEna(TColor V);
  TColor ColorFontDis() const { return FColorFontDis; }
  void SetColorFontDis(TColor V);
  TColor ColorFontOn() const { return FColorFontOn; }
  void SetColorFontOn(TColor V);
  TColor ColorEnable() const { return FColorEnable; }
  void SetColorEnable(TColor V);
  TColor ColorOn() const { return FColorOn; }
  void SetColorOn(TColor V);
  TColor ColorDisable() const { return FColorDisable; }
  void SetColorDisable(TColor V);
  tblGlyphMode Glyphmode() const { return FGlyphmode; }
  void SetGlyphmode(tblGlyphMode V);
  Byte BoxEnaByte() const { return FBoxEnaByte; }
  void SetBoxEnaByte(Byte V);
  Byte BoxStatByte() const { return FBoxStatByte; }
  void SetBoxStatByte(Byte V);

  // Box 0..7; ERangeError for another index.
  TBoxLBox* Box(int Index) const;
  TBoxLBox* Box0() const { return Box(0); }
  TBoxLBox* Box1() const { return Box(1); }
  TBoxLBox* Box2() const { return Box(2); }
  TBoxLBox* Box3() const { return Box(3); }
  TBoxLBox* Box4() const { return Box(4); }
  TBoxLBox* Box5() const { return Box(5); }
  TBoxLBox* Box6() const { return Box(6); }
  TBoxLBox* Box7() const { return Box(7); }
  void SetBox(int Index, TBoxLBox* V) { Box(Index)->Assign(V); }

  bool Painted() const { return FPainted; }
  void DrawBox(int Index);
  void DrawCaptions(int Index);

  TNotifyEvent OnBox0Click, OnBox1Click, OnBox2Click, OnBox3Click, OnBox4Click, OnBox5Click, OnBox6Click,
      OnBox7Click;
  TBoxLineEvent onClick;  // the box and its (new) status, after the box's own event
  TNotifyEvent OnRepaint;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  friend class TBoxLBox;
  void Layout();
  bool UsesGlyphs(const TBoxLBox& B) const;
  TNotifyEvent& BoxEvent(int Index);

  bool FToggle = false;
  bool FPainted = false;
  TOrientation FOrientation = orVertical;
  bool FOrderUp = false;
  bool FCaptLeft = false;
  TColor FColorEnable = clWhite;
  TColor FColorOn = clWhite;
  TColor FColorDisable = clBtnFace;
  TColor FColBgnd = clBtnFace;
  TColor FColorFontEna = clBlack;
  TColor FColorFontDis = static_cast<TColor>(0x808080);
  TColor FColorFontOn = clBlack;
  int FBoxWidth = 15;
  int FBoxSpace = 4;
  Byte FBoxEnaByte = 255;
  Byte FBoxStatByte = 0;
  std::array<std::unique_ptr<TBoxLBox>, kBoxes> FBoxes;
  tblGlyphMode FGlyphmode = blGlyphEnable;
  std::unique_ptr<TFont> FRotFont;
};

void RegisterTastenBoxLine();

}  // namespace korvan
