// The text scroller: a windowed viewer of a text file or of lines appended by the program.
// Its line list keeps every line's characters in one shared pool with a compact entry per
// line, so a file of a million lines opens with a handful of allocations and any line is
// reached in constant time.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/controls/stdctrls.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

enum tsHexSize { hsByte, hsWord, hsLong };
KORVAN_ENUM_INFO(tsHexSize, hsByte, hsWord, hsLong)

enum TSearchOptions { soFind, soBackward, soMatchCase, soGlobal, soReplace, soReplaceAll, soWholeWord, soSelText };
KORVAN_ENUM_INFO(TSearchOptions, soFind, soBackward, soMatchCase, soGlobal, soReplace, soReplaceAll, soWholeWord, soSelText)
class TSearchOptionSet {
 public:
  constexpr TSearchOptionSet() = default;
  constexpr TSearchOptionSet(std::initializer_list<TSearchOptions> Options) {
    for (auto o : Options) FBits |= 1u << o;
  }
  constexpr bool Contains(TSearchOptions O) const { return (FBits & (1u << O)) != 0; }

 private:
  unsigned FBits = 0;
};

enum TtsCaretShape { csBlock, csHalfBlock, csVertLine, csHorzLine, csCustom, csBitmap };
KORVAN_ENUM_INFO(TtsCaretShape, csBlock, csHalfBlock, csVertLine, csHorzLine, csCustom, csBitmap)
enum TtsCaretAlign { caLeft, caTop, caRight, caBottom, caCenter };
KORVAN_ENUM_INFO(TtsCaretAlign, caLeft, caTop, caRight, caBottom, caCenter)

enum TTabType { ttReal, ttFixed, ttSmart };
enum TZeroDisplay { zdShow, zdHide, zdHideUntilModified };

// A position in the text: line, then column (a character index); both count from 0.
struct TtsTextPos {
  int Line = 0;
  int Column = 0;
  friend bool operator==(const TtsTextPos&, const TtsTextPos&) = default;
  friend bool operator<(const TtsTextPos& A, const TtsTextPos& B) {
    return A.Line < B.Line || (A.Line == B.Line && A.Column < B.Column);
  }
};

// One line: where its characters lie in the list's pool, how many, and its mini marker.
struct TStringNode {
  std::uint64_t Offset = 0;
  std::uint32_t Length = 0;
  bool MiniMarker = false;
};

// The lines of a text. Characters live in one pool; a line whose new text fits its old place
// is rewritten there, a longer one moves to the pool's end.
class TtsStringList {
 public:
  TtsStringList() = default;
  // Appends a line holding Text.
  void Append(std::string_view Text);
  int Count() const { return static_cast<int>(FNodes.size()); }
  // The line at Index, or nullptr outside 0..Count-1.
  TStringNode* Nth(int Index);
  const TStringNode* Nth(int Index) const;
  std::string_view Text(const TStringNode& Node) const {
    return {FPool.data() + Node.Offset, Node.Length};
  }
  // The characters of a line for changing single ones in place.
  char* MutableText(const TStringNode& Node) { return FPool.data() + Node.Offset; }
  // Sets the text of the line at Index; false outside the list.
  bool SetS(int Index, std::string_view Text);

  // Bulk loading: the whole content becomes the pool, cut at LF (a CR before it is dropped).
  // Every line of the content becomes one entry, and one empty line closes the list.
  void AssignContent(std::string&& Content);
  std::size_t PoolSize() const { return FPool.size(); }
  // At least the length of the longest line.
  int Longest() const { return static_cast<int>(FLongest); }
  // Bytes held: the pool and the line entries.
  std::size_t MemoryUsed() const { return FPool.capacity() + FNodes.capacity() * sizeof(TStringNode); }

 private:
  std::string FPool;
  std::vector<TStringNode> FNodes;
  std::uint32_t FLongest = 0;
};

class TtsSingleCaret;

// The shape of a caret; shared by its users and freed with the last of them.
class TtsCaret : public TPersistent {
  KORVAN_CLASS(TtsCaret, TPersistent)

 public:
  // Published: Align, Bitmap, BitmapHotSpotX, BitmapHotSpotY, Shape, BlinkTime, CaretHeight,
  // CaretWidth, IsGray.
  TtsCaret();
  ~TtsCaret() override;

  TtsCaret* Register();
  // One user less; the last one frees the object.
  void Deregister();
  int Users() const { return FUsers; }
  void NotifyChange();
  void Assign(TPersistent* Source) override;

  TtsCaretAlign Align() const { return FAlign; }
  void SetAlign(TtsCaretAlign V);
  TBitmap* Bitmap() const { return FBitmap.get(); }
  void SetBitmap(const TBitmap* V);
  int BitmapHotSpotX() const { return FHotSpotX; }
  void SetBitmapHotSpotX(int V);
  int BitmapHotSpotY() const { return FHotSpotY; }
  void SetBitmapHotSpotY(int V);
  TtsCaretShape Shape() const { return FShape; }
  void SetShape(TtsCaretShape V);
  int BlinkTime() const { return FBlinkTime; }
  void SetBlinkTime(int V);
  int CaretHeight() const { return FHeight; }
  void SetCaretHeight(int V);
  int CaretWidth() const { return FWidth; }
  void SetCaretWidth(int V);
  bool IsGray() const { return FIsGray; }
  void SetIsGray(bool V);

 private:
  friend class TtsSingleCaret;
  TtsCaretAlign FAlign = caLeft;
  std::unique_ptr<TBitmap> FBitmap;
  int FHotSpotX = 0;
  int FHotSpotY = 0;
  TtsCaretShape FShape = csVertLine;
  int FBlinkTime = 0;
  int FHeight = 10;
  int FWidth = 2;
  bool FIsGray = false;
  std::function<void()> FOnChange;
  int FUsers = 0;
};

// Binds one caret shape to one window and one character cell and drives the application's
// single system caret for it.
class TtsSingleCaret : public TPersistent {
  KORVAN_CLASS(TtsSingleCaret, TPersistent)

 public:
  explicit TtsSingleCaret(TWinControl* Control);
  ~TtsSingleCaret() override;

  TtsCaret* CaretType() const { return FCaret; }
  void SetCaretType(TtsCaret* Caret);
  void CaretTypeHasChanged();
  int CellHeight() const { return FCellHeight; }
  void SetCellHeight(int V);
  int CellWidth() const { return FCellWidth; }
  void SetCellWidth(int V);
  bool Linked() const { return FLinked; }
  void SetLinked(bool On);
  bool Visible() const { return FVisible; }
  void SetVisible(bool On);
  TPoint Pos() const { return FPos; }
  // A negative coordinate puts the caret out of sight.
  void SetPos(TPoint P);
  void ResetPos();
  void MakeShape();
  void Reinit();
  TPoint Offset() const { return FOffset; }

  // Out of sight: far off any window, yet clear of overflow when the caret size is added.
  static constexpr int kFar = 32767;

 private:
  TtsCaret* FCaret = nullptr;
  int FCellHeight = 10;
  int FCellWidth = 10;
  bool FLinked = false;
  bool FVisible = false;
  TPoint FPos{kFar, kFar};
  TPoint FOffset{0, 0};
  UINT FSavedBlink = 0;
  TWinControl* FControl;
};

class TTextScroller : public TCustomControl {
  KORVAN_CLASS(TTextScroller, TCustomControl)

 public:
  using TShowStatusEvent = std::function<void(TObject* Sender, int LineNum, int ColNum, bool OverWrite, bool Changed)>;
  using TTopLineChangedEvent = std::function<void(TObject* Sender, int Line)>;
  using TUserCommandEvent = std::function<void(TObject* Sender, int Command)>;
  using THexChangeEvent = std::function<void(TObject* Sender, int Adr, std::uint8_t B)>;
  using TTextChangeEvent = std::function<void(TObject* Sender, int Line, int Col, char C)>;
  using TFontChangeEvent = std::function<void(TObject* Sender, int FHeight, int FWidth)>;

  // The status message the caret placement posts to the scroller itself.
  static constexpr UINT TOMShowStatus = 0x7F02;
  static constexpr int kMaxHorzOffset = 512;
  // The widest horizontal offset: 512, or as far as the longest line's end needs.
  int MaxHorzOffset() const;

  explicit TTextScroller(TComponent* AOwner);
  ~TTextScroller() override;

  void WndProc(TMessage& Message) override;
  void Invalidate() override;

  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle V);
  TtsCaret* Caret() const;
  void SetCaret(TtsCaret* V);
  bool ExpandTabs() const { return FExpandTabs; }
  void SetExpandTabs(bool V);
  int FontSize() const { return FFontSize; }
  void SetFontSize(int V);  // clamped to 6..14
  TColor ColorHBack() const { return FColorHBack; }
  void SetColorHBack(TColor V);
  TColor ColorHText() const { return FColorHText; }
  void SetColorHText(TColor V);
  TColor ColorBack() const { return FColorBack; }
  void SetColorBack(TColor V);
  TColor ColorBack2() const { return FColorBack2; }
  void SetColorBack2(TColor V);
  TColor ColorText() const { return FColorText; }
  void SetColorText(TColor V);
  int MarginLeft() const { return FMarginLeft; }
  void SetMarginLeft(int V);  // 0, or 2..15 columns
  int MarginTop() const { return FMarginTop; }
  void SetMarginTop(int V);  // 0 or 1 row
  const std::string& MarginCapt() const { return FMarginCapt; }
  void SetMarginCapt(const std::string& V);
  TCursor MargCursor() const { return FMargCursor; }
  void SetMargCursor(TCursor V) { FMargCursor = V; }
  TColor MargTxtCol() const { return FMargTxtCol; }
  void SetMargTxtCol(TColor V);
  TColor MargLeftColor() const { return FMargLeftColor; }
  void SetMargLeftColor(TColor V);
  TColor MargTopColor() const { return FMargTopColor; }
  void SetMargTopColor(TColor V);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle V);
  bool ShowBookmarks() const { return FShowBookmarks; }
  void SetShowBookmarks(bool V);
  bool ShowCaret() const { return FShowCaret; }
  void SetShowCaret(bool V);
  TBitmap* MarkGlyphs() const { return FMarkGlyphs.get(); }
  void SetMarkGlyphs(const TBitmap* V);
  TBitmap* MarkDbGlyph() const { return FMarkDbGlyph.get(); }
  void SetMarkDbGlyph(const TBitmap* V);
  bool Passive() const { return FPassive; }
  void SetPassive(bool V);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool V);
  bool OverWrite() const { return FOverWrite; }
  void SetOverWrite(bool V);
  char NonHexChar() const { return FNonHexChar; }
  void SetNonHexChar(char V);
  bool HexMode() const { return FHexMode; }
  void SetHexMode(bool V);
  bool IntegHeight() const { return FIntegHeight; }
  void SetIntegHeight(bool V);
  tsHexSize HexSize() const { return FHexSize; }
  void SetHexSize(tsHexSize V);
  int HexBufLen() const { return FHexBufLen; }
  void SetHexBufLen(int V);  // clamped to 32..$FFFFF
  int HexOffset() const { return FHexOffset; }
  void SetHexOffset(int V);  // clamped to 0..$FFFFF
  int TabSize() const { return FTabSize; }
  void SetTabSize(int V);  // 0 is refused
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& V);
  bool IsOpen() const { return FList != nullptr; }
  void SetIsOpen(bool V);

  TShowStatusEvent OnShowStatus;
  TTopLineChangedEvent OnTopLineChanged;
  TUserCommandEvent OnUserCommand;
  THexChangeEvent OnHexChange;
  TTextChangeEvent OnTextChange;
  TFontChangeEvent OnFontChange;

  // Line access; an index outside the list gives "" and length -1.
  int CheckLine(int Line) const;
  std::string_view GetLinePtr(int Line, int& Length) const;
  std::string_view GetLinePtrM(int Line, int& Length, bool& Flag) const;
  int GetLineLength(int Line) const;
  // Tabs expanded, characters outside the font's range replaced; at most MaxLen characters.
  int GetPrintableLine(int Line, char* Dest, int MaxLen) const;
  char* GetLine(int Line, char* Dest, int MaxLen) const;
  std::string GetStringLine(int Line) const;
  int ActualColumn(int Line, int Effective) const;
  int EffectiveColumn(int Line, int Actual) const;
  bool isMiniMarkerSet(int Line) const;
  void SetMiniMarker(int Line, bool On);
  int GetRowHeight() const { return FRowHeight; }
  int GetColumnWidth() const { return FColWidth; }

  // Files and text.
  bool LoadFromFile(const std::string& Name);
  bool SaveToFile(const std::string& Name, bool Overwrite);
  void Flush();
  void AppendString(const std::string& Text);
  bool ReplaceString(int Line, const std::string& Text);
  void SetLineCount(int Count);
  void tsChangeLineCount(int Count);
  int LineCount() const { return FLineCount; }
  bool Modified() const { return FModified; }
  std::int64_t DataLength() const { return FDataLength; }
  const TtsStringList* Lines() const { return FList.get(); }

  // Hex view.
  void ExternHexBuf(std::uint8_t* Data, int Length);
  bool ExternHexBufInUse() const { return FExternHex; }
  // False (nothing stored) when the buffer is full or there is none.
  bool AppendHexByte(std::uint8_t B, bool Rebuild);
  std::uint8_t GetHexByAdr(int Adr) const;
  void SetHexByAdr(int Adr, std::uint8_t B);
  std::uint8_t GetHexByLine(int Line, int Column) const;
  void SetHexByLine(int Line, int Column, std::uint8_t B);
  int GetCaretPositionHex() const;
  int GetHexLineLength() const;
  void RefreshHexLine(int Line) { tsLineBinHex(Line); }
  void tsLineBinHex(int Line);
  void tsFileBinHex();
  std::string tsBinHex(int Line, bool& More) const;
  int tsGetHexType(int Column) const;
  int tsGetHexAdr(int Line, int Column) const;
  const std::string& HexCaption() const { return FHexCaption; }

  // Search: true when found; the hit is selected.
  virtual bool Search(const std::string& Text, TSearchOptionSet Options);
  bool SearchHex(std::uint8_t B1, std::uint8_t M1, std::uint8_t B2, std::uint8_t M2, std::uint8_t B3,
                 std::uint8_t M3, std::uint8_t B4, std::uint8_t M4, TSearchOptionSet Options);

  // Caret and view.
  void SetCaretPosition(int Line, int Column);
  int GetCaretPosition(int& Column) const;
  void SetCaretActualPos(const TtsTextPos& Pos);
  void SetCaretEffectivePos(const TtsTextPos& Pos);
  TtsTextPos GetCaretActualPos() const { return FCaret; }
  TtsTextPos GetCaretEffectivePos() const { return {FCaret.Line, FCaretEff}; }
  const TtsTextPos& CaretPos() const { return FCaret; }
  int GetMousePosition(int& Column) const;
  void GotoLine(int Line);
  void GotoMarker(int N);
  // Selection.
  void SetSelection(int StartLine, int StartCol, int EndLine, int EndCol, bool CaretAtEnd);
  bool GetSelection(int& StartLine, int& StartCol, int& EndLine, int& EndCol) const;
  void SelectAll(bool CaretAtEnd);
  void ResetHighlight();
  bool GetRange(int& StartLine, int& StartCol, int& EndLine, int& EndCol) const;
  void SetRange2(int First, int Last);
  void ReSetRange2();
  bool GetRange2(int& First, int& Last) const;
  // Bookmarks 0..9 and line marks; other numbers are ignored.
  void SetMarker(int N);
  void SetMarkerAt(int N, int Line, int Column);
  void ClearMarker(int N);
  void ClearAllMarker();
  bool isMarkerSet(int N, int Line, int Column) const;
  int GetMarkerPosition(int N, int& Column) const;
  void SetdbMarker(int Line);
  void CleardbMarker(int Line);
  void ClearAlldbMarker();
  bool isdbMarkerSet(int Line) const;
  // Words and characters.
  std::string GetWordAtCaret(TPoint& Point) const;
  std::string GetWordAtMouse(TPoint& Point) const;
  char GetCharAtCaret(TPoint& Point) const;
  char GetCharAtMouse(TPoint& Point) const;
  void SetCharAtCaret(char C);
  void CopyToClipboard();

  // View geometry and scrolling.
  int GetTopLine() const { return FTopLine; }
  int TopLine() const { return FTopLine; }
  void SetTopLine(int Line);
  int GetBottomLine() const { return FTopLine + FVisRows; }
  void SetBottomLine(int) {}
  int GetRowCount() const { return FVisRows; }
  int GetColCount() const { return FVisCols; }
  int HorzOffset() const { return FHorzOffset; }
  int LeftMarginWidth() const { return FLeftMargin; }
  int TopMarginHeight() const { return FTopMargin; }
  void ScrollHomeHor();
  void tsScrollPrim(int Dx, int Dy);
  void tsScrollPrimHorz(int Dx);
  void tsScrollPrimVert(int Dy);
  void tsInvalidateLine(int Line);
  void tsRefreshLines(const TtsTextPos& Pos1, const TtsTextPos& Pos2);
  void tsPositionCaret();
  bool tsCaretIsVisible() const;
  void tsGetMousePos(TtsTextPos& Pos, int X, int Y) const;
  void tsShowWaitCursor(bool On);
  void tsCalcFontFields();
  void tsCalcColorFields();
  int tsGetLineEffLen(int Line) const;
  // The caret's pixel in the control (the far position when out of view).
  TPoint CaretPixel() const { return FCaretObj->Pos(); }
  TtsSingleCaret* SingleCaret() const { return FCaretObj.get(); }
  // Scroll bar messages as the window's bars send them (SB_LINEUP ... SB_THUMBTRACK).
  void tsVScroll(int Code, int Pos);
  void tsHScroll(int Code, int Pos);
  TScrollBar* VertScrollBar() const { return FVBar; }
  TScrollBar* HorzScrollBar() const { return FHBar; }

  // Caret movement.
  void tsMoveCaretPrim(int DCol, int DLine, bool KeepRow, bool Select, bool ExactColumn);
  void tsMoveCaret(int DCol, int DLine, bool KeepRow, bool Select) { tsMoveCaretPrim(DCol, DLine, KeepRow, Select, false); }
  void tsMoveCaretTo(int Line, int Column, bool Select);
  // The command of a key (0 for none), and running one; true when it was run.
  int KeyCommand(Word Key, TShiftState Shift) const;
  bool RunCommand(int Command);

 protected:
  void Paint() override;
  void SurfaceResized() override;
  void BoundsChanged(bool Resized, TSize OldClient) override;
  void KeyDown(Word& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  bool WantsKey(Word Key, TShiftState Shift) const override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DblClick() override;
  void Loaded() override;
  virtual void DoOnShowStatus(int Line, int Column);
  virtual void DoOnTopLineChanged(int Line);
  virtual void DoOnUserCommand(int Command);

 private:
  // Reads at most Limit bytes of a file; raises EInOutError.
  static std::string ReadFileBytes(const std::string& Name, std::size_t Limit);
  // Shows what was read: as lines, or in hex mode as the dump of the own buffer.
  void ShowFile(std::string&& Content);
  void OpenFile();
  // Geometry: the text area inside the border and the bars, in control pixels.
  TRect InnerRect() const;
  void LayoutBars();
  void UpdateScrollBars();
  int MaxTopLine() const { return std::max(0, FLineCount - FVisRows); }
  int ScrollDivisor() const { return MaxTopLine() / 16384 + 1; }
  void CalcView();
  void InvalidateArea(const TRect& R);
  void DrawTopMargin(TCanvas* C, const TRect& Inner);
  void DrawLeftMargin(TCanvas* C, const TRect& Inner, int Row);
  void DrawRowText(TCanvas* C, const TRect& Inner, int Row, const TRect& Clip);
  void ScrollPixels(const TRect& Area, int Dx, int Dy);
  // Rows are drawn from cached character cells straight into the surface.
  void FillPixels(const TRect& R, TColor Color);
  void DrawCells(int X, int Y, std::string_view Text, TColor Back, TColor Fore);
  struct TGlyphSet;
  TGlyphSet& GlyphSet(TColor Back, TColor Fore);
  const std::uint32_t* GlyphCell(TGlyphSet& Set, unsigned char C);
  void ApplyIntegHeight();
  void MakeOverwriteBitmap();
  void EnterOverWrite();
  void LeaveOverWrite();
  void UpdateSelection(const TtsTextPos& OldStart, const TtsTextPos& OldEnd);
  void EmptySelection();
  void AdjustViewAfterGoto(int Line);
  void DragTimer();
  int WordLeftColumn(int Line, int Column) const;
  int WordRightColumn(int Line, int Column, bool Select) const;
  std::string WordAt(const TtsTextPos& Pos, TPoint& Point) const;
  char CharAt(const TtsTextPos& Pos, TPoint& Point) const;
  void TypeHex(char C);
  void BuildHexCaption();
  std::size_t HexCapacity() const;
  std::uint8_t* HexData() const { return FExternHex ? FExternData : FHexBuf.get(); }

  std::unique_ptr<TtsStringList> FList;
  std::string FFileName;
  std::int64_t FDataLength = 0;
  int FLineCount = 0;
  TtsTextPos FCaret;
  int FCaretEff = 0;
  int FTopLine = 0;
  int FHorzOffset = 0;
  bool FModified = false;
  bool FPainted = false;
  TtsTextPos FBookmarks[10];
  std::vector<int> FLineMarks = std::vector<int>(100, -1);
  TtsTextPos FSelAnchor, FSelStart, FSelEnd;
  TtsTextPos FWordStart, FWordEnd;
  int FRange2First = -1, FRange2Last = -1;
  bool FRange2Set = false;
  TtsTextPos FMousePos{-1, -1};
  TPoint FMouseXY{0, 0};
  bool FDragging = false;
  bool FInMargin = false;
  TCursor FSavedMargCursor = crDefault;
  bool FWaitShown = false;
  TCursor FSavedWaitCursor = crDefault;

  // View.
  int FRowHeight = 12;
  int FColWidth = 12;
  int FLeftMargin = 0;
  int FTopMargin = 0;
  int FVisRows = 1;
  int FVisCols = 1;
  unsigned char FFontFirst = 32, FFontLast = 255;
  char FFontDefault = '?';
  bool FRepaintInsteadOfScroll = false;
  bool FFullPaint = true;
  TRect FClip{};
  TScrollBar* FVBar = nullptr;
  // Character cells by colour pair: 256 cells of FColWidth x FRowHeight pixels and which of
  // them are drawn yet.
  struct TGlyphSet {
    std::vector<std::uint32_t> Pixels;
    std::vector<bool> Drawn;
    TColor Back, Fore;
  };
  std::vector<std::pair<std::uint64_t, TGlyphSet>> FGlyphs;
  std::string FRowText;
  std::vector<const std::uint32_t*> FCellRow;
  TScrollBar* FHBar = nullptr;

  // Caret.
  std::unique_ptr<TtsSingleCaret> FCaretObj;
  std::unique_ptr<TBitmap> FOverwriteBmp;
  bool FSavedShowCaret = true;
  TtsCaretShape FSavedShape = csVertLine;
  std::unique_ptr<TBitmap> FSavedBitmap;
  int FSavedHotX = 0, FSavedHotY = 0;

  // Hex.
  std::unique_ptr<std::uint8_t[]> FHexBuf;
  std::size_t FHexBufSize = 0;
  std::uint8_t* FExternData = nullptr;
  std::size_t FExternLen = 0;
  bool FExternHex = false;
  std::string FHexCaption;

  std::unique_ptr<TBitmap> FMarkGlyphs;
  std::unique_ptr<TBitmap> FMarkDbGlyph;

  TBorderStyle FBorderStyle = bsSingle;
  TScrollStyle FScrollBars = ssBoth;
  bool FOverWrite = false;
  bool FHexMode = false;
  bool FIntegHeight = false;
  tsHexSize FHexSize = hsByte;
  int FHexBufLen = 255;
  int FHexOffset = 0;
  bool FExpandTabs = true;
  int FFontSize = 10;
  TColor FColorHBack = clHighlight;
  TColor FColorHText = clHighlightText;
  TColor FColorBack = 0xFFFFFF;
  TColor FColorBack2 = 0xFFFF00;
  TColor FColorText = 0;
  int FMarginLeft = 0;
  int FMarginTop = 0;
  std::string FMarginCapt = "Top Margin\tCaption";
  TCursor FMargCursor = crDefault;
  TColor FMargTxtCol = 0;
  TColor FMargLeftColor = 0xC0C0C0;
  TColor FMargTopColor = 0xC0C0C0;
  bool FShowBookmarks = true;
  bool FShowCaret = true;
  bool FPassive = false;
  bool FReadOnly = false;
  char FNonHexChar = static_cast<char>(133);
  int FTabSize = 8;
};

void RegisterTxtScroll();

}  // namespace korvan
