// The text scroller: a windowed viewer of a text file or of lines appended by the program.
// Its line list keeps every line's characters in one shared pool with a compact entry per
// line, so a file of a million lines opens with a handful of allocations and any line is
// reached in constant time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "classlib/components/properties.h"
#include "classlib/controls/controls.h"
#include "classlib/graphics/graphics.h"

namespace korvan {

enum tsHexSize { hsByte, hsWord, hsLong };
KORVAN_ENUM_INFO(tsHexSize, hsByte, hsWord, hsLong)

enum TSearchOptions { soBackward, soMatchCase, soWholeWord, soGlobal, soSelectedOnly, soReplace, soReplaceAll, soPrompt };
using TSearchOptionSet = std::uint32_t;

enum TtsCaretShape { csBlock, csHalfBlock, csVertLine, csHorzLine, csBitmap };
KORVAN_ENUM_INFO(TtsCaretShape, csBlock, csHalfBlock, csVertLine, csHorzLine, csBitmap)
enum TtsCaretAlign { caLeft, caTop, caRight, caBottom, caCenter };
KORVAN_ENUM_INFO(TtsCaretAlign, caLeft, caTop, caRight, caBottom, caCenter)

enum TTabType { ttReal, ttFixed, ttSmart };
enum TZeroDisplay { zdShow, zdHide, zdHideUntilModified };

// A position in the text: line, then column (a character index); both count from 0.
struct TtsTextPos {
  int Line = 0;
  int Column = 0;
  friend bool operator==(const TtsTextPos&, const TtsTextPos&) = default;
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
  // Sets the text of the line at Index; false outside the list.
  bool SetS(int Index, std::string_view Text);

  // Bulk loading: the whole content becomes the pool, cut at LF (a CR before it is dropped).
  // Every line of the content becomes one entry, and one empty line closes the list.
  void AssignContent(std::string&& Content);
  std::size_t PoolSize() const { return FPool.size(); }

 private:
  std::string FPool;
  std::vector<TStringNode> FNodes;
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

  // Published: ExpandTabs, FontSize, ColorHBack, ColorHText, ColorBack, ColorBack2,
  // ColorText, MarginLeft, MarginTop, MarginCapt, MargTxtCol, MargLeftColor, MargTopColor,
  // ShowBookmarks, ShowCaret, Passive, ReadOnly, NonHexChar, TabSize, FileName, IsOpen, the
  // events, Align, TabStop, Visible.
  explicit TTextScroller(TComponent* AOwner);
  ~TTextScroller() override;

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
  TColor MargTxtCol() const { return FMargTxtCol; }
  void SetMargTxtCol(TColor V);
  TColor MargLeftColor() const { return FMargLeftColor; }
  void SetMargLeftColor(TColor V);
  TColor MargTopColor() const { return FMargTopColor; }
  void SetMargTopColor(TColor V);
  bool ShowBookmarks() const { return FShowBookmarks; }
  void SetShowBookmarks(bool V);
  bool ShowCaret() const { return FShowCaret; }
  void SetShowCaret(bool V) { FShowCaret = V; }
  bool Passive() const { return FPassive; }
  void SetPassive(bool V) { FPassive = V; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool V) { FReadOnly = V; }
  char NonHexChar() const { return FNonHexChar; }
  void SetNonHexChar(char V) { FNonHexChar = V; }
  int TabSize() const { return FTabSize; }
  void SetTabSize(int V);  // 0 is refused
  const std::string& FileName() const { return FFileName; }
  void SetFileName(const std::string& V);
  bool IsOpen() const { return FList != nullptr; }
  void SetIsOpen(bool V);
  bool OverWrite() const { return FOverWrite; }
  bool HexMode() const { return FHexMode; }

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

  // Files and text.
  bool LoadFromFile(const std::string& Name);
  bool SaveToFile(const std::string& Name, bool Overwrite);
  void Flush();
  void AppendString(const std::string& Text);
  bool ReplaceString(int Line, const std::string& Text);
  void SetLineCount(int Count);
  void tsChangeLineCount(int Count) { FLineCount = Count; }
  int LineCount() const { return FLineCount; }
  bool Modified() const { return FModified; }
  std::int64_t DataLength() const { return FDataLength; }
  const TtsTextPos& CaretPos() const { return FCaret; }
  int TopLine() const { return FTopLine; }
  const TtsStringList* Lines() const { return FList.get(); }

 protected:
  void Paint() override;
  virtual void DoOnShowStatus(int Line, int Column);
  virtual void DoOnTopLineChanged(int Line);
  virtual void DoOnUserCommand(int Command);

 private:
  // Reads a text file into a fresh list; raises EInOutError, leaving the scroller as it was.
  std::unique_ptr<TtsStringList> ReadTextFile(const std::string& Name, std::int64_t& Size) const;
  void OpenFile();

  std::unique_ptr<TtsStringList> FList;
  std::string FFileName;
  std::int64_t FDataLength = 0;
  int FLineCount = 0;
  TtsTextPos FCaret;
  int FTopLine = 0;
  int FHorzOffset = 0;
  bool FModified = false;
  bool FPainted = false;
  bool FOverWrite = false;
  bool FHexMode = false;
  int FBookmarks[10];
  std::vector<bool> FLineMarks = std::vector<bool>(100, false);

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
