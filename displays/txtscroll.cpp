// The text scroller: line list, line access, text files and a plain painting of the rows.

#include "displays/txtscroll.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "classlib/components/registry.h"
#include "classlib/backend/clock.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/menus.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/safesave.h"
#include "displays/txtscroll_p.h"

namespace korvan {

namespace {

// Keeps a text as one pool of bytes with a node per line, and gives the scroller its line access,
// loading, saving and change handling. A file is read whole before ShowFile splits it into a new
// line list or, in hex mode, copies it into the hex buffer. Lookups go through Nth, whose null
// answer for an index out of range becomes an empty line of length -1. SetLineCount resets caret,
// selection, scrolling and marks for a new text, while tsChangeLineCount keeps them when lines are
// added. System errors while reading surface as EInOutError.
[[noreturn]] void RaiseIo(int Err) { throw EInOutError(std::strerror(Err), Err); }

}  // namespace

using txtscroll_detail::ExpandedColumn;

// ---- line list ----

void TtsStringList::Append(std::string_view Text) {
  TStringNode n;
  // Taken before the pool grows, so it points at the first byte of the new text.
  n.Offset = FPool.size();
  n.Length = static_cast<std::uint32_t>(Text.size());
  FLongest = std::max(FLongest, n.Length);
  FPool.append(Text);
  FNodes.push_back(n);
}

// The pointer leads into the node vector and is good only until a line is appended or new content
// assigned.
TStringNode* TtsStringList::Nth(int Index) {
  if (Index < 0 || Index >= Count()) return nullptr;
  return &FNodes[static_cast<std::size_t>(Index)];
}

const TStringNode* TtsStringList::Nth(int Index) const {
  // Shares the range check of the version above; the result is const again, so the cast lets no
  // caller change a node.
  return const_cast<TtsStringList*>(this)->Nth(Index);
}

// Text that fits within the line's present length is written in place; longer text goes to the end
// of the pool and its old bytes stay behind unused. Only the current length counts: a line of 10
// cut to 4 and then set to 8 characters moves to the end.
bool TtsStringList::SetS(int Index, std::string_view Text) {
  TStringNode* n = Nth(Index);
  if (n == nullptr) return false;
  if (Text.size() <= n->Length) {
    // Unlike memcpy, memmove allows Text to be a view that overlaps the pool itself.
    std::memmove(FPool.data() + n->Offset, Text.data(), Text.size());
  } else {
    n->Offset = FPool.size();
    FPool.append(Text);
  }
  n->Length = static_cast<std::uint32_t>(Text.size());
  // FLongest only grows here. Shortening the longest line leaves it too high, so it is an upper
  // bound until the next AssignContent.
  FLongest = std::max(FLongest, n->Length);
  return true;
}

// Takes over the buffer of Content without copying the lines; the nodes record offsets into it,
// line breaks included. Empty content still yields one empty line.
void TtsStringList::AssignContent(std::string&& Content) {
  FPool = std::move(Content);
  FNodes.clear();
  FLongest = 0;
  const std::size_t size = FPool.size();
  // Room for each line that ends in a break, an unfinished last one and the closing empty line:
  // "a\nb" has one break and gives three nodes.
  FNodes.reserve(static_cast<std::size_t>(std::count(FPool.begin(), FPool.end(), '\n')) + 2);
  std::size_t start = 0;
  while (start < size) {
    const void* hit = std::memchr(FPool.data() + start, '\n', size - start);
    const std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - FPool.data()) : size;
    std::size_t len = end - start;
    // A carriage return is dropped only directly before a line feed; elsewhere it stays part of
    // the text.
    if (hit && len > 0 && FPool[end - 1] == '\r') --len;
    FNodes.push_back({start, static_cast<std::uint32_t>(len), false});
    FLongest = std::max(FLongest, static_cast<std::uint32_t>(len));
    start = end + 1;
  }
  // The closing empty line is added whether or not the text ends in a break, so "a\r\nb" and
  // "a\r\nb\r\n" both give "a", "b" and an empty line.
  FNodes.push_back({size, 0, false});
}

// ---- component ----

namespace {

// Ten bookmark glyphs of 12 x 12 in one strip: a yellow tab with the bookmark's digit.
void MakeDefaultGlyphs(TBitmap* Strip, TBitmap* LineMark) {
  Strip->SetSize(120, 12);
  TCanvas* c = Strip->Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(Rect(0, 0, 120, 12));
  c->Font()->SetName("Arial");
  c->Font()->SetHeight(-9);
  c->Font()->SetColor(clBlack);
  for (int n = 0; n < 10; ++n) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(clYellow);
    c->Pen()->SetColor(clBlack);
    // Glyph n covers x from 12n up to 12n + 12, so digit 3 sits at 36 to 48.
    c->Rectangle(12 * n, 0, 12 * n + 12, 12);
    // A clear brush lets the digit be drawn without painting a text background over the yellow
    // tab.
    c->Brush()->SetStyle(bsClear);
    const std::string d(1, static_cast<char>('0' + n));
    c->TextOut(12 * n + (12 - c->TextWidth(d)) / 2, (12 - c->TextHeight(d)) / 2, d);
  }
  c->Brush()->SetStyle(bsSolid);
  LineMark->SetSize(12, 12);
  TCanvas* m = LineMark->Canvas();
  m->Brush()->SetColor(clWhite);
  m->FillRect(Rect(0, 0, 12, 12));
  m->Brush()->SetColor(clRed);
  m->Pen()->SetColor(clMaroon);
  m->Ellipse(1, 1, 11, 11);
}

}  // namespace

KORVAN_PUBLISHED(TTextScroller) {
  p.Enum("BorderStyle", &TTextScroller::BorderStyle, &TTextScroller::SetBorderStyle, bsSingle);
  p.Object("Caret", &TTextScroller::Caret);
  p.Bool("ExpandTabs", &TTextScroller::ExpandTabs, &TTextScroller::SetExpandTabs, true);
  p.Int("FontSize", &TTextScroller::FontSize, &TTextScroller::SetFontSize);
  p.Color("ColorHBack", &TTextScroller::ColorHBack, &TTextScroller::SetColorHBack);
  p.Color("ColorHText", &TTextScroller::ColorHText, &TTextScroller::SetColorHText);
  p.Color("ColorBack", &TTextScroller::ColorBack, &TTextScroller::SetColorBack);
  p.Color("ColorBack2", &TTextScroller::ColorBack2, &TTextScroller::SetColorBack2);
  p.Color("ColorText", &TTextScroller::ColorText, &TTextScroller::SetColorText);
  p.Int("MarginLeft", &TTextScroller::MarginLeft, &TTextScroller::SetMarginLeft);
  p.Int("MarginTop", &TTextScroller::MarginTop, &TTextScroller::SetMarginTop);
  p.String("MarginCapt", &TTextScroller::MarginCapt, &TTextScroller::SetMarginCapt);
  p.Int("MargCursor", &TTextScroller::MargCursor, &TTextScroller::SetMargCursor);
  p.Color("MargTxtCol", &TTextScroller::MargTxtCol, &TTextScroller::SetMargTxtCol);
  p.Color("MargLeftColor", &TTextScroller::MargLeftColor, &TTextScroller::SetMargLeftColor, 0xC0C0C0);
  p.Color("MargTopColor", &TTextScroller::MargTopColor, &TTextScroller::SetMargTopColor, 0xC0C0C0);
  p.Enum("ScrollBars", &TTextScroller::ScrollBars, &TTextScroller::SetScrollBars, ssBoth);
  p.Bool("ShowBookmarks", &TTextScroller::ShowBookmarks, &TTextScroller::SetShowBookmarks, true);
  p.Bool("ShowCaret", &TTextScroller::ShowCaret, &TTextScroller::SetShowCaret, true);
  p.Bitmap("MarkGlyphs", &TTextScroller::MarkGlyphs);
  p.Bitmap("MarkDbGlyph", &TTextScroller::MarkDbGlyph);
  p.Bool("Passive", &TTextScroller::Passive, &TTextScroller::SetPassive);
  p.Bool("ReadOnly", &TTextScroller::ReadOnly, &TTextScroller::SetReadOnly);
  p.Bool("OverWrite", &TTextScroller::OverWrite, &TTextScroller::SetOverWrite);
  p.Char("NonHexChar", &TTextScroller::NonHexChar, &TTextScroller::SetNonHexChar);
  p.Bool("HexMode", &TTextScroller::HexMode, &TTextScroller::SetHexMode);
  p.Bool("IntegHeight", &TTextScroller::IntegHeight, &TTextScroller::SetIntegHeight);
  p.Enum("HexSize", &TTextScroller::HexSize, &TTextScroller::SetHexSize);
  p.Int("HexBufLen", &TTextScroller::HexBufLen, &TTextScroller::SetHexBufLen);
  p.Int("HexOffset", &TTextScroller::HexOffset, &TTextScroller::SetHexOffset);
  p.Int("TabSize", &TTextScroller::TabSize, &TTextScroller::SetTabSize, 8);
  // When properties are set in the published order, the hex settings and the file name are in
  // place before IsOpen opens the file.
  p.String("FileName", &TTextScroller::FileName, &TTextScroller::SetFileName);
  p.Bool("IsOpen", &TTextScroller::IsOpen, &TTextScroller::SetIsOpen, false);
  p.Event("OnShowStatus", &TTextScroller::OnShowStatus);
  p.Event("OnTopLineChanged", &TTextScroller::OnTopLineChanged);
  p.Event("OnUserCommand", &TTextScroller::OnUserCommand);
  p.Event("OnHexChange", &TTextScroller::OnHexChange);
  p.Event("OnTextChange", &TTextScroller::OnTextChange);
  p.Event("OnFontChange", &TTextScroller::OnFontChange);
  p.Enum("Align", &TTextScroller::Align, &TTextScroller::SetAlign, alNone);
  p.Int("DragCursor", &TTextScroller::DragCursor, &TTextScroller::SetDragCursor, crDrag);
  p.Enum("DragMode", &TTextScroller::DragMode, &TTextScroller::SetDragMode, dmManual);
  p.Bool("ParentShowHint", &TTextScroller::ParentShowHint, &TTextScroller::SetParentShowHint, true);
  p.Component("PopupMenu", &TTextScroller::PopupMenu, &TTextScroller::SetPopupMenu);
  // Stored only when the hint setting is the control's own and not taken from its parent.
  p.Bool("ShowHint", &TTextScroller::ShowHint, &TTextScroller::SetShowHint)
      .SetStoredIf([](TObject* o) { return !static_cast<TTextScroller*>(o)->ParentShowHint(); });
  p.Int("TabOrder", &TTextScroller::TabOrder, &TTextScroller::SetTabOrder);
  p.Bool("TabStop", &TTextScroller::TabStop, &TTextScroller::SetTabStop, true);
  p.Bool("Visible", &TTextScroller::Visible, &TTextScroller::SetVisible, true);
  p.Event("OnClick", &TTextScroller::OnClick);
  p.Event("OnDblClick", &TTextScroller::OnDblClick);
  p.Event("OnDragDrop", &TTextScroller::OnDragDrop);
  p.Event("OnDragOver", &TTextScroller::OnDragOver);
  p.Event("OnEndDrag", &TTextScroller::OnEndDrag);
  p.Event("OnEnter", &TTextScroller::OnEnter);
  p.Event("OnExit", &TTextScroller::OnExit);
  p.Event("OnKeyDown", &TTextScroller::OnKeyDown);
  p.Event("OnKeyPress", &TTextScroller::OnKeyPress);
  p.Event("OnKeyUp", &TTextScroller::OnKeyUp);
  p.Event("OnMouseDown", &TTextScroller::OnMouseDown);
  p.Event("OnMouseMove", &TTextScroller::OnMouseMove);
  p.Event("OnMouseUp", &TTextScroller::OnMouseUp);
  p.Event("OnStartDrag", &TTextScroller::OnStartDrag);
}

TTextScroller::TTextScroller(TComponent* AOwner)
    : TCustomControl(AOwner),
      FCaretObj(std::make_unique<TtsSingleCaret>(this)),
      FMarkGlyphs(std::make_unique<TBitmap>()),
      FMarkDbGlyph(std::make_unique<TBitmap>()) {
  // A position of -1, -1 marks a bookmark that is not set.
  std::fill(std::begin(FBookmarks), std::end(FBookmarks), TtsTextPos{-1, -1});
  SetControlStyle(ControlStyle().Include(csCaptureMouse).Include(csClickEvents).Include(csDoubleClicks).Include(csOpaque));
  MakeDefaultGlyphs(FMarkGlyphs.get(), FMarkDbGlyph.get());
  // Both bars are owned by the control, so the plain pointers need no delete in the destructor.
  for (TScrollBar** bar : {&FVBar, &FHBar}) {
    *bar = new TScrollBar(this);
    (*bar)->SetTabStop(false);
    (*bar)->SetParent(this);
  }
  FVBar->SetKind(sbVertical);
  FHBar->SetKind(sbHorizontal);
  FVBar->OnScroll = [this](TObject*, TScrollCode Code, int& Pos) {
    // Codes beyond scTrack change neither the text nor the bar.
    if (Code > scTrack) return;
    tsVScroll(Code, Pos);
    Pos = FTopLine / ScrollDivisor();
  };
  FHBar->OnScroll = [this](TObject*, TScrollCode Code, int& Pos) {
    if (Code > scTrack) return;
    tsHScroll(Code, Pos);
    Pos = FHorzOffset;
  };
  SetTabStop(true);
  SetColor(FColorBack);
  Canvas()->Font()->SetName("Courier New");
  Canvas()->Font()->SetSize(FFontSize);
  Canvas()->Font()->SetColor(FColorText);
  BuildHexCaption();
  tsCalcColorFields();
  tsCalcFontFields();
  SetBounds(Left(), Top(), 200, 150);
  LayoutBars();
  CalcView();
  UpdateScrollBars();
}

TTextScroller::~TTextScroller() {
  // The timer belongs to the window handle, so it is stopped while the handle can still be asked
  // for.
  if (FDragging) KillTimer(Handle(), txtscroll_detail::kDragTimer);
  // The caret object was given a pointer to this control, so it is released while the control is
  // still whole.
  FCaretObj.reset();
}

TtsCaret* TTextScroller::Caret() const { return FCaretObj->CaretType(); }

void TTextScroller::SetCaret(TtsCaret* V) { FCaretObj->SetCaretType(V); }

void TTextScroller::Loaded() {
  TCustomControl::Loaded();
  // Font changes during loading skip the measuring in WndProc, so the sizes are worked out here
  // once the properties are in.
  tsCalcFontFields();
  tsCalcColorFields();
}

void TTextScroller::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case TOMShowStatus:
      // The line travels in LParam and the column in WParam; swapping them would swap the event's
      // arguments.
      DoOnShowStatus(static_cast<int>(Message.LParam), static_cast<int>(Message.WParam));
      return;
    case WM_VSCROLL:
      // The low word is the scroll code and the high word the position, which therefore cannot
      // exceed 65535 on this path.
      tsVScroll(static_cast<int>(Message.WParam & 0xFFFF), static_cast<int>((Message.WParam >> 16) & 0xFFFF));
      return;
    case WM_HSCROLL:
      tsHScroll(static_cast<int>(Message.WParam & 0xFFFF), static_cast<int>((Message.WParam >> 16) & 0xFFFF));
      return;
    case WM_TIMER:
      if (Message.WParam == txtscroll_detail::kDragTimer) {
        DragTimer();
        return;
      }
      break;
    case WM_RBUTTONUP:
      // In overwrite mode a right click only ends that mode; the inherited handling does not see
      // the message.
      if (FOverWrite) {
        SetOverWrite(false);
        return;
      }
      break;
    case CM_FONTCHANGED:
      // The inherited handling runs first, then the row and column sizes are measured, so
      // OnFontChange receives the new values.
      TCustomControl::WndProc(Message);
      if (!ComponentState().Contains(csLoading)) {
        tsCalcFontFields();
        Invalidate();
        if (OnFontChange) OnFontChange(this, FRowHeight, FColWidth);
      }
      return;
    case CM_COLORCHANGED:
      TCustomControl::WndProc(Message);
      tsCalcColorFields();
      return;
    default: break;
  }
  TCustomControl::WndProc(Message);
  // Focus is handled after the inherited call. The caret is linked only outside the designer, but
  // unlinked on any loss of focus.
  if (Message.Msg == WM_SETFOCUS && !ComponentState().Contains(csDesigning)) {
    FCaretObj->SetVisible(FShowCaret);
    FCaretObj->SetLinked(true);
  } else if (Message.Msg == WM_KILLFOCUS) {
    FCaretObj->SetLinked(false);
  }
}

// ---- line access ----

int TTextScroller::CheckLine(int Line) const { return std::clamp(Line, 0, std::max(0, FLineCount - 1)); }

// The view points into the list's pool and must not be kept past a change to the text.
std::string_view TTextScroller::GetLinePtr(int Line, int& Length) const {
  bool flag = false;
  return GetLinePtrM(Line, Length, flag);
}

std::string_view TTextScroller::GetLinePtrM(int Line, int& Length, bool& Flag) const {
  const TStringNode* n = FList ? FList->Nth(Line) : nullptr;
  // Length -1 tells a line that does not exist from an empty one, which has length 0. Without a
  // list, any line counts as missing.
  if (n == nullptr) {
    Length = -1;
    Flag = false;
    return {};
  }
  Length = static_cast<int>(n->Length);
  Flag = n->MiniMarker;
  return FList->Text(*n);
}

int TTextScroller::GetLineLength(int Line) const {
  int len = 0;
  GetLinePtr(Line, len);
  return len;
}

// Writes the line as it can be displayed and returns the number of characters written, at most
// MaxLen and without a closing zero. Missing and empty lines both give 0.
int TTextScroller::GetPrintableLine(int Line, char* Dest, int MaxLen) const {
  int len = 0;
  const std::string_view text = GetLinePtr(Line, len);
  if (len <= 0 || MaxLen <= 0) return 0;
  int out = 0;
  int col = 0;
  for (char c : text) {
    if (out >= MaxLen) break;
    if (c == '\t') {
      // A tab fills up to the next multiple of FTabSize: with 8, column 3 goes to 8 and column 8
      // to 16. FTabSize must not be 0.
      const int next = (col / FTabSize + 1) * FTabSize;
      while (col < next && out < MaxLen) {
        Dest[out++] = ' ';
        ++col;
      }
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    // The unsigned value is compared, so bytes above 127 do not look negative; characters outside
    // the font's range are replaced by its default character.
    Dest[out++] = u < FFontFirst || u > FFontLast ? FFontDefault : c;
    ++col;
  }
  return out;
}

char* TTextScroller::GetLine(int Line, char* Dest, int MaxLen) const {
  const int n = GetPrintableLine(Line, Dest, MaxLen);
  // The closing zero is written only when the text is shorter than MaxLen.
  if (n < MaxLen) Dest[n] = '\0';
  return Dest;
}

// Long lines are cut at 255 characters, counted after tabs have been expanded.
std::string TTextScroller::GetStringLine(int Line) const {
  char buf[255];
  const int n = GetPrintableLine(Line, buf, 255);
  return std::string(buf, static_cast<std::size_t>(n));
}

// Turns a position in the stored text into the column on screen, where a tab may take several;
// ActualColumn goes the other way. Without tab expansion the two are equal.
int TTextScroller::EffectiveColumn(int Line, int Actual) const {
  if (!FExpandTabs) return Actual;
  int len = 0;
  const std::string_view text = GetLinePtr(Line, len);
  return ExpandedColumn(text, Actual, FTabSize);
}

int TTextScroller::ActualColumn(int Line, int Effective) const {
  if (!FExpandTabs) return Effective;
  int len = 0;
  return txtscroll_detail::ActualFromEffective(GetLinePtr(Line, len), Effective, FTabSize);
}

bool TTextScroller::isMiniMarkerSet(int Line) const {
  int len = 0;
  bool flag = false;
  GetLinePtrM(Line, len, flag);
  return flag;
}

void TTextScroller::SetMiniMarker(int Line, bool On) {
  TStringNode* n = FList ? FList->Nth(Line) : nullptr;
  if (n == nullptr) return;
  n->MiniMarker = On;
  tsInvalidateLine(Line);
}

// ---- files ----

std::string TTextScroller::ReadFileBytes(const std::string& Name, std::size_t Limit) {
  const int fd = ::open(Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseIo(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // errno is saved first, because close may change it.
    const int err = errno;
    ::close(fd);
    RaiseIo(err);
  }
  // Read straight into the text's own storage; a file that grows while read is read on.
  std::string content;
  std::size_t used = 0;
  // One byte more than the file's size leaves room for the read that reports the end: a file of
  // 1000 bytes gets 1001, and the second read returns 0 without enlarging the buffer. Pipes and
  // devices report no useful size and start at 65536.
  std::size_t room = S_ISREG(st.st_mode) ? std::min(Limit, static_cast<std::size_t>(st.st_size) + 1) : 65536;
  content.resize(std::min(room, Limit));
  while (used < Limit) {
    // Doubling keeps the number of reallocations small for long input: 65536 grows to 196608, then
    // to 458752, but never beyond Limit.
    if (used == content.size()) content.resize(std::min(Limit, content.size() * 2 + 65536));
    const ssize_t got = ::read(fd, content.data() + used, content.size() - used);
    if (got < 0) {
      // A read interrupted by a signal has failed without an end of file, so it is repeated.
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      RaiseIo(err);
    }
    if (got == 0) break;
    used += static_cast<std::size_t>(got);
  }
  ::close(fd);
  // Cuts off the part of the buffer that was never filled.
  content.resize(used);
  return content;
}

void TTextScroller::ShowFile(std::string&& Content) {
  if (FHexMode) {
    // The hex buffer is reused as long as its size still matches FHexBufLen.
    if (!FHexBuf || FHexBufSize != static_cast<std::size_t>(FHexBufLen)) {
      FHexBufSize = static_cast<std::size_t>(FHexBufLen);
      FHexBuf = std::make_unique<std::uint8_t[]>(FHexBufSize);
    }
    // Content must not be longer than the buffer; both callers ensure this by passing FHexBufLen
    // as the reading limit.
    std::copy(Content.begin(), Content.end(), FHexBuf.get());
    FDataLength = static_cast<std::int64_t>(Content.size());
    FList = std::make_unique<TtsStringList>();
    FModified = false;
    tsFileBinHex();
    return;
  }
  // The size is taken before Content is moved into the list.
  FDataLength = static_cast<std::int64_t>(Content.size());
  auto list = std::make_unique<TtsStringList>();
  // The new list is complete before it replaces the old one, so an exception while splitting
  // leaves the old lines in place.
  list->AssignContent(std::move(Content));
  FList = std::move(list);
  FModified = false;
  // SetLineCount does nothing when the count is unchanged. Passing 0 first makes sure that a new
  // file with as many lines as the old one still resets caret, scrolling and bookmarks.
  SetLineCount(0);
  SetLineCount(FList->Count());
}

void TTextScroller::OpenFile() {
  FDataLength = 0;
  if (FExternHex || FFileName.empty()) return;
  struct stat st {};
  // Only a missing file gets this message. The reading below is attempted all the same and takes
  // the error path.
  if (::stat(FFileName.c_str(), &st) != 0 && errno == ENOENT)
    MessageDlg("File\r" + FFileName + "\r not found", mtError, TMsgDlgButtons{mbAbort}, 0);
  tsShowWaitCursor(true);
  try {
    ShowFile(ReadFileBytes(FFileName, FHexMode ? static_cast<std::size_t>(FHexBufLen) : std::string::npos));
  } catch (EInOutError&) {
    tsShowWaitCursor(false);
    // A failed opening leaves an empty view. In the designer the error stops here, so a form
    // naming an unreadable file can still be edited; otherwise it goes on to the caller.
    FList.reset();
    FDataLength = 0;
    SetLineCount(0);
    if (!ComponentState().Contains(csDesigning)) throw;
    return;
  }
  tsShowWaitCursor(false);
}

void TTextScroller::SetIsOpen(bool V) {
  if (V == IsOpen()) return;
  if (V) {
    OpenFile();
  } else {
    FList.reset();
    SetLineCount(0);
    Invalidate();
  }
}

void TTextScroller::SetFileName(const std::string& V) {
  const bool wasOpen = IsOpen();
  // Closing before the name changes means that setting the same name on an open scroller reads the
  // file again.
  SetIsOpen(false);
  FFileName = V;
  if (wasOpen) SetIsOpen(true);
}

bool TTextScroller::LoadFromFile(const std::string& Name) {
  struct stat st {};
  // A file that cannot be found gives false, while one that exists but cannot be read raises
  // EInOutError from ReadFileBytes.
  if (::stat(Name.c_str(), &st) != 0) return false;
  // Read first, so a file that cannot be read leaves the shown text as it was.
  std::string content = ReadFileBytes(Name, FHexMode ? static_cast<std::size_t>(FHexBufLen) : std::string::npos);
  if (FExternHex) ExternHexBuf(nullptr, 0);
  FFileName = Name;
  ShowFile(std::move(content));
  return true;
}

bool TTextScroller::SaveToFile(const std::string& Name, bool Overwrite) {
  if (FList == nullptr || FList->Count() == 0) return false;
  if (FHexMode && (FDataLength <= 0 || HexData() == nullptr)) return false;
  struct stat st {};
  // Without Overwrite, an existing file is left alone and the result is false.
  if (!Overwrite && ::stat(Name.c_str(), &st) == 0) return false;
  tsShowWaitCursor(true);
  try {
    if (FHexMode) {
      SaveFileAtomic(Name, HexData(), static_cast<std::size_t>(FDataLength));
    } else {
      // Lines are joined by CR LF: the empty line that closes an opened text adds nothing, so
      // a saved and reopened file has the lines it had.
      std::string out;
      // The pool holds at least the bytes of all lines, so with two more per line the text is
      // joined without reallocating.
      out.reserve(FList->PoolSize() + static_cast<std::size_t>(FList->Count()) * 2);
      for (int i = 0; i < FList->Count(); ++i) {
        if (i > 0) out += "\r\n";
        out.append(FList->Text(*FList->Nth(i)));
      }
      SaveFileAtomic(Name, out.data(), out.size());
    }
  } catch (...) {
    tsShowWaitCursor(false);
    throw;
  }
  tsShowWaitCursor(false);
  // Reached only after a successful save; on an exception the text still counts as modified.
  FModified = false;
  return true;
}

void TTextScroller::Flush() {
  FList.reset();
  SetLineCount(0);
  // Needed because SetLineCount returns early, without repainting, when the count was already 0.
  Invalidate();
}

void TTextScroller::AppendString(const std::string& Text) {
  if (FHexMode) return;
  if (!FList) FList = std::make_unique<TtsStringList>();
  FList->Append(Text);
  // The count changes without a reset, so caret, selection and scroll position survive the added
  // line.
  tsChangeLineCount(FList->Count());
  FModified = true;
  tsInvalidateLine(FList->Count() - 1);
  DoOnShowStatus(FCaret.Line, FCaret.Column);
}

bool TTextScroller::ReplaceString(int Line, const std::string& Text) {
  if (FHexMode || !FList || !FList->SetS(Line, Text)) return false;
  FModified = true;
  // The new text may be longer than any line before it.
  UpdateScrollBars();
  tsInvalidateLine(Line);
  DoOnShowStatus(FCaret.Line, FCaret.Column);
  return true;
}

void TTextScroller::tsChangeLineCount(int Count) {
  FLineCount = Count;
  UpdateScrollBars();
}

void TTextScroller::SetLineCount(int Count) {
  // An unchanged count keeps everything, so callers that replace the text pass 0 first.
  if (Count == FLineCount) return;
  FLineCount = Count;
  FCaret = {};
  FCaretEff = 0;
  // Anchor, start and end all coincide with the caret at the first position, which leaves nothing
  // selected.
  FSelAnchor = FSelStart = FSelEnd = FCaret;
  FHorzOffset = 0;
  FTopLine = 0;
  std::fill(std::begin(FBookmarks), std::end(FBookmarks), TtsTextPos{-1, -1});
  std::fill(FLineMarks.begin(), FLineMarks.end(), -1);
  UpdateScrollBars();
  Invalidate();
}

// ---- events ----

void TTextScroller::DoOnShowStatus(int Line, int Column) {
  // No status event is sent until FPainted is set.
  if (FPainted && OnShowStatus) OnShowStatus(this, Line, Column, FOverWrite, FModified);
}

void TTextScroller::DoOnTopLineChanged(int Line) {
  if (OnTopLineChanged) OnTopLineChanged(this, Line);
}

void TTextScroller::DoOnUserCommand(int Command) {
  // Commands below 256 do not reach the event.
  if (Command >= 256 && OnUserCommand) OnUserCommand(this, Command);
}

void RegisterTxtScroll() { RegisterClasses<TTextScroller>(); }

namespace {
// Evaluated during static initialisation, so the class is registered without an explicit call.
[[maybe_unused]] const bool kRegistered = (RegisterTxtScroll(), true);
}  // namespace

}  // namespace korvan
