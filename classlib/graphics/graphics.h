// Colours, pens, brushes, fonts, the canvas and the bitmap classes of the class library. Every
// control and component draws through TCanvas; its drawing rules are fixed here (half-open
// rectangles, no anti-aliasing, the sixteen mix modes), not by the underlying raster library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/object.h"
#include "classlib/rtl/types.h"

namespace korvan {

class TStream;

// ---- Colours ------------------------------------------------------------------------------
// $00BBGGRR for an RGB colour; $FF0000nn for system colour nn.
using TColor = std::int32_t;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);

constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr Byte GetRValue(TColor c) { return static_cast<Byte>(c & 0xFF); }
constexpr Byte GetGValue(TColor c) { return static_cast<Byte>((c >> 8) & 0xFF); }
constexpr Byte GetBValue(TColor c) { return static_cast<Byte>((c >> 16) & 0xFF); }

// System colours resolve through one fixed classic table; other values pass unchanged.
TColor ColorToRGB(TColor color);
// "clRed" for named colours, else "$" and eight hex digits.
std::string ColorToString(TColor color);
// Accepts colour names (any case) and numbers ("$FF", decimal); else raises EConvertError.
TColor StringToColor(const std::string& s);
bool ColorToIdent(TColor color, std::string& ident);
bool IdentToColor(const std::string& ident, TColor& color);

// ---- Pen, brush and font ------------------------------------------------------------------
enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
// Result per pixel from pen P and destination D, as the system's binary raster operations.
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TBrushStyle {
  bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross
};
enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
enum TFontPitch { fpDefault, fpVariable, fpFixed };

// A small set of TFontStyle values.
class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
    for (TFontStyle s : styles) FBits |= Bit(s);
  }
  constexpr bool Contains(TFontStyle s) const { return (FBits & Bit(s)) != 0; }
  constexpr TFontStyles& Include(TFontStyle s) { FBits |= Bit(s); return *this; }
  constexpr TFontStyles& Exclude(TFontStyle s) { FBits &= ~Bit(s); return *this; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr unsigned Bits() const { return FBits; }
  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;

 private:
  static constexpr unsigned Bit(TFontStyle s) { return 1u << static_cast<unsigned>(s); }
  unsigned FBits = 0;
};

constexpr int DEFAULT_CHARSET = 1;

// Base of pen, brush and font: OnChange follows every change of a property.
class TGraphicsObject : public TObject {
 public:
  TNotifyEvent OnChange;

 protected:
  virtual void Changed();
};

// Outline of shapes and lines. Width > 1 draws with round caps and joins and solid.
class TPen : public TGraphicsObject {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  int Width() const { return FWidth; }
  void SetWidth(int v);  // below 1 counts as 1
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle v);
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode v);
  void Assign(const TPen& source);

 private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
};

// Fill of shapes and text backgrounds; giving a colour makes a clear brush solid.
class TBrush : public TGraphicsObject {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle v);
  void Assign(const TBrush& source);

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

// Text face; Height is in pixels of the device the font draws on: Height =
// -MulDiv(Size, PixelsPerInch, 72), 96 pixels per inch unless the device sets its own. A negative
// Height is the character (em) height, a positive one the cell height including the internal
// leading. Default: Arial (matched by the metric-compatible Liberation Sans), 8 points,
// clWindowText.
class TFont : public TGraphicsObject {
 public:
  // The device's resolution; changing it keeps the Size, so the text keeps its size on paper.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int v);  // below 1 counts as 1

  const std::string& Name() const { return FName; }
  void SetName(const std::string& v);
  int Size() const;
  void SetSize(int v);
  int Height() const { return FHeight; }
  void SetHeight(int v);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles v);
  TColor Color() const { return FColor; }
  void SetColor(TColor v);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch v);
  int Charset() const { return FCharset; }
  void SetCharset(int v);
  // Rotation of the text line counter-clockwise in tenths of a degree; Escapement is the same
  // angle under its logical-font name.
  int Orientation() const { return FOrientation; }
  void SetOrientation(int v);
  int Escapement() const { return FOrientation; }
  void SetEscapement(int v) { SetOrientation(v); }
  // Copies everything but PixelsPerInch; between fonts of different resolutions the Size is
  // kept, not the pixel Height.
  void Assign(const TFont& source);

 private:
  int FPixelsPerInch = 96;
  std::string FName = "Arial";
  int FHeight = -11;
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  TFontPitch FPitch = fpDefault;
  int FCharset = DEFAULT_CHARSET;
  int FOrientation = 0;
};

// ---- Regions ------------------------------------------------------------------------------
// A clip region as the union of rectangles.
class TRegion {
 public:
  TRegion() = default;
  explicit TRegion(const TRect& r) { Add(r); }
  TRegion(std::initializer_list<TRect> rects) {
    for (const TRect& r : rects) Add(r);
  }
  void Add(const TRect& r) {
    if (!r.IsEmpty()) FRects.push_back(r);
  }
  const std::vector<TRect>& Rects() const { return FRects; }
  bool Empty() const { return FRects.empty(); }

 private:
  std::vector<TRect> FRects;
};

// ---- Canvas -------------------------------------------------------------------------------
using TCopyMode = std::int32_t;  // ROP3 raster-operation code
constexpr TCopyMode cmBlackness = 0x00000042;
constexpr TCopyMode cmDstInvert = 0x00550009;
constexpr TCopyMode cmMergeCopy = 0x00C000CA;
constexpr TCopyMode cmMergePaint = 0x00BB0226;
constexpr TCopyMode cmNotSrcCopy = 0x00330008;
constexpr TCopyMode cmNotSrcErase = 0x001100A6;
constexpr TCopyMode cmPatCopy = 0x00F00021;
constexpr TCopyMode cmPatInvert = 0x005A0049;
constexpr TCopyMode cmPatPaint = 0x00FB0A09;
constexpr TCopyMode cmSrcAnd = 0x008800C6;
constexpr TCopyMode cmSrcCopy = 0x00CC0020;
constexpr TCopyMode cmSrcErase = 0x00440328;
constexpr TCopyMode cmSrcInvert = 0x00660046;
constexpr TCopyMode cmSrcPaint = 0x00EE0086;
constexpr TCopyMode cmWhiteness = 0x00FF0062;

enum TFillStyle { fsSurface, fsBorder };

class TBitmap;
class TGraphic;

// Draws on a bitmap: its own (TBitmap::Canvas) or any bitmap it is attached to, such as a
// control's retained surface. Coordinates are canvas pixels; Attach may shift them by an origin
// and confine them to bounds so a control can draw on its parent's surface.
class TCanvas : public TObject {
 public:
  TCanvas();
  explicit TCanvas(TBitmap* surface);
  ~TCanvas() override;

  // Points the canvas at a surface: canvas (0,0) is surface point origin; nothing is drawn
  // outside bounds (surface coordinates; nullptr = the whole surface). The clip is reset.
  void Attach(TBitmap* surface, TPoint origin = {}, const TRect* bounds = nullptr);
  void Detach() { Attach(nullptr); }
  TBitmap* Surface() const { return FSurface; }
  TPoint Origin() const { return FOrigin; }

  TPen* Pen() const { return FPen.get(); }
  void SetPen(const TPen* v) { FPen->Assign(*v); }
  TBrush* Brush() const { return FBrush.get(); }
  void SetBrush(const TBrush* v) { FBrush->Assign(*v); }
  TFont* Font() const { return FFont.get(); }
  void SetFont(const TFont* v) { FFont->Assign(*v); }
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode v) { FCopyMode = v; }
  TPoint PenPos() const { return FPenPos; }
  void SetPenPos(TPoint p) { FPenPos = p; }

  // ---- lines and shapes
  void MoveTo(int x, int y) { FPenPos = {x, y}; }
  void LineTo(int x, int y);  // the end point is not drawn
  void Polyline(const std::vector<TPoint>& points);  // the last point is not drawn
  void Polygon(const std::vector<TPoint>& points);  // alternate fill
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  // Counter-clockwise on screen from the radial through (x3,y3) to the one through (x4,y4).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void FillRect(const TRect& r);   // brush only, always copied
  void FrameRect(const TRect& r);  // 1-pixel frame in the brush colour
  void FloodFill(int x, int y, TColor color, TFillStyle style);

  // ---- pixels
  TColor Pixels(int x, int y) const;  // -1 outside the surface or the clip
  void SetPixels(int x, int y, TColor color);

  // ---- text
  void TextOut(int x, int y, const std::string& text);
  void TextRect(const TRect& r, int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;
  TSize TextExtent(const std::string& text) const;

  // ---- images (nearest neighbour when sizes differ; CopyMode applies)
  void Draw(int x, int y, const TGraphic* graphic);
  void StretchDraw(const TRect& r, const TGraphic* graphic);
  void CopyRect(const TRect& dest, const TCanvas* source, const TRect& sourceRect);
  // Copies sourceRect of the bitmap to dest, leaving the destination where the source has
  // colour `transparent`.
  void BrushCopy(const TRect& dest, const TBitmap* bitmap, const TRect& sourceRect,
                 TColor transparent);
  // ROP3 block transfer; the pattern is the brush colour. source may be nullptr for
  // operations without a source.
  void BitBlt(int x, int y, int w, int h, const TCanvas* source, int sx, int sy, TCopyMode rop);
  void StretchBlt(const TRect& dest, const TCanvas* source, const TRect& sourceRect,
                  TCopyMode rop);

  // ---- clipping (canvas coordinates)
  TRect ClipRect() const;  // bounding box of what may be drawn
  void SetClipRect(const TRect& r);
  void IntersectClipRect(const TRect& r);
  void SelectClipRgn(const TRegion* region);  // nullptr removes the clip

  TNotifyEvent OnChanging;
  TNotifyEvent OnChange;

 protected:
  virtual void Changing();
  virtual void Changed();

 private:
  friend class TCanvasAccess;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TBrush> FBrush;
  std::unique_ptr<TFont> FFont;
  TCopyMode FCopyMode = cmSrcCopy;
  TPoint FPenPos;
  TBitmap* FSurface = nullptr;
  TPoint FOrigin;
  bool FHasBounds = false;
  TRect FBounds;                  // surface coordinates
  bool FClipped = false;
  std::vector<TRect> FClipRects;  // surface coordinates, already within the bounds
};

// ---- Graphics -----------------------------------------------------------------------------
// An image that a canvas can draw and a picture can hold; loads and saves itself.
class TGraphic : public TObject {
 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  virtual bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool v);

  // Failures raise EFOpenError/EFCreateError (with errno) or EInvalidGraphic.
  void LoadFromFile(const std::string& fileName);
  virtual void SaveToFile(const std::string& fileName) const;
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;
  virtual void LoadFromBytes(const std::vector<std::uint8_t>& data) = 0;
  virtual std::vector<std::uint8_t> SaveToBytes() const = 0;
  virtual void Assign(const TGraphic* source) = 0;

  TNotifyEvent OnChange;

 protected:
  friend class TCanvas;
  friend class TPicture;
  virtual void DrawOn(TCanvas* canvas, const TRect& r) const = 0;
  virtual void Changed();
  bool FTransparent = false;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TTransparentMode { tmAuto, tmFixed };

// A pixel image with its own canvas. Pixels are kept as 32-bit RGB whatever PixelFormat says;
// pf1bit maps every colour written to black or white. New pixels are white.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(int width, int height);
  ~TBitmap() override;

  int Width() const override;
  int Height() const override;
  void SetWidth(int v) { SetSize(v, Height()); }
  void SetHeight(int v) { SetSize(Width(), v); }
  void SetSize(int width, int height);  // keeps the overlapping pixels
  bool Empty() const override;
  TCanvas* Canvas() { return FCanvas.get(); }

  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat v);
  bool Monochrome() const { return FPixelFormat == pf1bit; }
  void SetMonochrome(bool v) { SetPixelFormat(v ? pf1bit : pfDevice); }
  // tmAuto: the bottom-left pixel; setting a colour switches to tmFixed.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor v);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode v);

  // Row y as Width() pixels of four bytes blue, green, red, unused; nullptr outside.
  std::uint8_t* ScanLine(int y);

  // Content decides between BMP and PNG; SaveToFile writes PNG for a ".png" name, else BMP.
  void LoadFromBytes(const std::vector<std::uint8_t>& data) override;
  std::vector<std::uint8_t> SaveToBytes() const override;  // BMP
  void SaveToFile(const std::string& fileName) const override;
  void LoadFromResourceName(const std::string& name);  // EResNotFound when missing
  void Assign(const TGraphic* source) override;
  void Assign(const TBitmap& source) { Assign(&source); }

  // Opaque implementation; reach the image through classlib/graphics/bitmap_p.h.
  struct TImpl;
  TImpl& Impl() const { return *FImpl; }

 protected:
  void DrawOn(TCanvas* canvas, const TRect& r) const override;

 private:
  std::unique_ptr<TImpl> FImpl;
  std::unique_ptr<TCanvas> FCanvas;
  TPixelFormat FPixelFormat = pfDevice;
  TTransparentMode FTransparentMode = tmAuto;
  TColor FTransparentColor = clDefault;
};

// An icon: an image with an alpha channel, drawn where it is at least half opaque. Loads
// .ico and .png content.
class TIcon : public TGraphic {
 public:
  TIcon();
  ~TIcon() override;
  int Width() const override;
  int Height() const override;
  bool Empty() const override;
  void LoadFromBytes(const std::vector<std::uint8_t>& data) override;
  std::vector<std::uint8_t> SaveToBytes() const override;  // ICO
  void Assign(const TGraphic* source) override;

  struct TImpl;
  TImpl& Impl() const { return *FImpl; }

 protected:
  void DrawOn(TCanvas* canvas, const TRect& r) const override;

 private:
  std::unique_ptr<TImpl> FImpl;
};

// Holds one graphic of any kind; Bitmap and Icon replace it with one of that kind on demand.
class TPicture : public TObject {
 public:
  TPicture();
  ~TPicture() override;
  TGraphic* Graphic() const { return FGraphic.get(); }
  void SetGraphic(const TGraphic* v);  // takes a copy
  TBitmap* Bitmap();
  void SetBitmap(const TBitmap* v) { SetGraphic(v); }
  TIcon* Icon();
  void SetIcon(const TIcon* v) { SetGraphic(v); }
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }

  // ".ico" loads an icon; other names a bitmap (BMP or PNG by content).
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;
  // Content decides the kind; empty data clears the picture.
  void LoadFromBytes(const std::vector<std::uint8_t>& data);
  std::vector<std::uint8_t> SaveToBytes() const;
  void Assign(const TPicture* source);

  TNotifyEvent OnChange;

 private:
  void Take(std::unique_ptr<TGraphic> graphic);
  void Changed();
  std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace korvan
