// The text scroller: line list, line access, text files and a plain painting of the rows.

#include "displays/txtscroll.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "classlib/components/registry.h"
#include "classlib/controls/dialogs.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/safesave.h"

namespace korvan {

namespace {

// The 8-bit text model of the fixed-pitch font: first, last and replacement character.
constexpr unsigned char kFontFirstChar = 32;
constexpr unsigned char kFontLastChar = 255;
constexpr char kFontDefaultChar = '?';

[[noreturn]] void RaiseIo(int Err) { throw EInOutError(std::strerror(Err), Err); }

// The effective column after the first Count characters of Text.
int ExpandedColumn(std::string_view Text, int Count, int Tab) {
  int col = 0;
  const int n = std::min<int>(Count, static_cast<int>(Text.size()));
  for (int i = 0; i < n; ++i) col = Text[i] == '\t' ? (col / Tab + 1) * Tab : col + 1;
  return col;
}

}  // namespace

// ---- line list ----

void TtsStringList::Append(std::string_view Text) {
  TStringNode n;
  n.Offset = FPool.size();
  n.Length = static_cast<std::uint32_t>(Text.size());
  FPool.append(Text);
  FNodes.push_back(n);
}

TStringNode* TtsStringList::Nth(int Index) {
  if (Index < 0 || Index >= Count()) return nullptr;
  return &FNodes[static_cast<std::size_t>(Index)];
}

const TStringNode* TtsStringList::Nth(int Index) const {
  return const_cast<TtsStringList*>(this)->Nth(Index);
}

bool TtsStringList::SetS(int Index, std::string_view Text) {
  TStringNode* n = Nth(Index);
  if (n == nullptr) return false;
  if (Text.size() <= n->Length) {
    std::memmove(FPool.data() + n->Offset, Text.data(), Text.size());
  } else {
    n->Offset = FPool.size();
    FPool.append(Text);
  }
  n->Length = static_cast<std::uint32_t>(Text.size());
  return true;
}

void TtsStringList::AssignContent(std::string&& Content) {
  FPool = std::move(Content);
  FNodes.clear();
  const std::size_t size = FPool.size();
  FNodes.reserve(static_cast<std::size_t>(std::count(FPool.begin(), FPool.end(), '\n')) + 2);
  std::size_t start = 0;
  while (start < size) {
    const void* hit = std::memchr(FPool.data() + start, '\n', size - start);
    const std::size_t end = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - FPool.data()) : size;
    std::size_t len = end - start;
    if (hit && len > 0 && FPool[end - 1] == '\r') --len;
    FNodes.push_back({start, static_cast<std::uint32_t>(len), false});
    start = end + 1;
  }
  FNodes.push_back({size, 0, false});
}

// ---- component ----

KORVAN_PUBLISHED(TTextScroller) {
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
  p.Color("MargTxtCol", &TTextScroller::MargTxtCol, &TTextScroller::SetMargTxtCol);
  p.Color("MargLeftColor", &TTextScroller::MargLeftColor, &TTextScroller::SetMargLeftColor, 0xC0C0C0);
  p.Color("MargTopColor", &TTextScroller::MargTopColor, &TTextScroller::SetMargTopColor, 0xC0C0C0);
  p.Bool("ShowBookmarks", &TTextScroller::ShowBookmarks, &TTextScroller::SetShowBookmarks, true);
  p.Bool("ShowCaret", &TTextScroller::ShowCaret, &TTextScroller::SetShowCaret, true);
  p.Bool("Passive", &TTextScroller::Passive, &TTextScroller::SetPassive);
  p.Bool("ReadOnly", &TTextScroller::ReadOnly, &TTextScroller::SetReadOnly);
  p.Char("NonHexChar", &TTextScroller::NonHexChar, &TTextScroller::SetNonHexChar);
  p.Int("TabSize", &TTextScroller::TabSize, &TTextScroller::SetTabSize, 8);
  p.String("FileName", &TTextScroller::FileName, &TTextScroller::SetFileName);
  p.Bool("IsOpen", &TTextScroller::IsOpen, &TTextScroller::SetIsOpen, false);
  p.Event("OnShowStatus", &TTextScroller::OnShowStatus);
  p.Event("OnTopLineChanged", &TTextScroller::OnTopLineChanged);
  p.Event("OnUserCommand", &TTextScroller::OnUserCommand);
  p.Event("OnHexChange", &TTextScroller::OnHexChange);
  p.Event("OnTextChange", &TTextScroller::OnTextChange);
  p.Event("OnFontChange", &TTextScroller::OnFontChange);
  p.Enum("Align", &TTextScroller::Align, &TTextScroller::SetAlign, alNone);
}

TTextScroller::TTextScroller(TComponent* AOwner) : TCustomControl(AOwner) {
  std::fill(std::begin(FBookmarks), std::end(FBookmarks), -1);
  SetBounds(Left(), Top(), 200, 150);
  SetTabStop(true);
  SetColor(FColorBack);
  Canvas()->Font()->SetName("Courier New");
  Canvas()->Font()->SetSize(FFontSize);
  Canvas()->Font()->SetColor(FColorText);
}

TTextScroller::~TTextScroller() = default;

void TTextScroller::SetExpandTabs(bool V) {
  if (V == FExpandTabs) return;
  FExpandTabs = V;
  Invalidate();
}

void TTextScroller::SetFontSize(int V) {
  V = std::clamp(V, 6, 14);
  if (V == FFontSize) return;
  FFontSize = V;
  Canvas()->Font()->SetSize(V);
  Invalidate();
}

#define KORVAN_TS_COLOR(Name)                      \
  void TTextScroller::Set##Name(TColor V) {        \
    if (V == F##Name) return;                      \
    F##Name = V;                                   \
    Invalidate();                                  \
  }
KORVAN_TS_COLOR(ColorHBack)
KORVAN_TS_COLOR(ColorHText)
KORVAN_TS_COLOR(ColorBack2)
KORVAN_TS_COLOR(MargTxtCol)
KORVAN_TS_COLOR(MargLeftColor)
KORVAN_TS_COLOR(MargTopColor)
#undef KORVAN_TS_COLOR

void TTextScroller::SetColorBack(TColor V) {
  FColorBack = V;
  SetColor(V);
  Invalidate();
}

void TTextScroller::SetColorText(TColor V) {
  FColorText = V;
  Canvas()->Font()->SetColor(V);
  Invalidate();
}

void TTextScroller::SetMarginLeft(int V) {
  if (V != 0) V = std::clamp(V, 2, 15);
  if (V == FMarginLeft) return;
  FMarginLeft = V;
  Invalidate();
}

void TTextScroller::SetMarginTop(int V) {
  V = V != 0 ? 1 : 0;
  if (V == FMarginTop) return;
  FMarginTop = V;
  Invalidate();
}

void TTextScroller::SetMarginCapt(const std::string& V) {
  FMarginCapt = V;
  Invalidate();
}

void TTextScroller::SetShowBookmarks(bool V) {
  FShowBookmarks = V;
  Invalidate();
}

void TTextScroller::SetTabSize(int V) {
  if (V <= 0 || V > 255 || V == FTabSize) return;
  FTabSize = V;
  Invalidate();
}

// ---- line access ----

int TTextScroller::CheckLine(int Line) const { return std::clamp(Line, 0, std::max(0, FLineCount - 1)); }

std::string_view TTextScroller::GetLinePtr(int Line, int& Length) const {
  bool flag = false;
  return GetLinePtrM(Line, Length, flag);
}

std::string_view TTextScroller::GetLinePtrM(int Line, int& Length, bool& Flag) const {
  const TStringNode* n = FList ? FList->Nth(Line) : nullptr;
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

int TTextScroller::GetPrintableLine(int Line, char* Dest, int MaxLen) const {
  int len = 0;
  const std::string_view text = GetLinePtr(Line, len);
  if (len <= 0 || MaxLen <= 0) return 0;
  int out = 0;
  int col = 0;
  for (char c : text) {
    if (out >= MaxLen) break;
    if (c == '\t') {
      const int next = (col / FTabSize + 1) * FTabSize;
      while (col < next && out < MaxLen) {
        Dest[out++] = ' ';
        ++col;
      }
      continue;
    }
    const auto u = static_cast<unsigned char>(c);
    Dest[out++] = u < kFontFirstChar || u > kFontLastChar ? kFontDefaultChar : c;
    ++col;
  }
  return out;
}

char* TTextScroller::GetLine(int Line, char* Dest, int MaxLen) const {
  const int n = GetPrintableLine(Line, Dest, MaxLen);
  if (n < MaxLen) Dest[n] = '\0';
  return Dest;
}

std::string TTextScroller::GetStringLine(int Line) const {
  char buf[255];
  const int n = GetPrintableLine(Line, buf, 255);
  return std::string(buf, static_cast<std::size_t>(n));
}

int TTextScroller::EffectiveColumn(int Line, int Actual) const {
  if (!FExpandTabs) return Actual;
  int len = 0;
  const std::string_view text = GetLinePtr(Line, len);
  return ExpandedColumn(text, Actual, FTabSize);
}

int TTextScroller::ActualColumn(int Line, int Effective) const {
  if (!FExpandTabs) return Effective;
  if (Effective <= 0) return 0;
  int len = 0;
  const std::string_view text = GetLinePtr(Line, len);
  int col = 0;
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    const int next = text[i] == '\t' ? (col / FTabSize + 1) * FTabSize : col + 1;
    if (text[i] == '\t' && next > Effective) return i;
    col = next;
    if (col >= Effective) return i + 1;
  }
  return std::max(len, 0);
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
  Invalidate();
}

// ---- files ----

std::unique_ptr<TtsStringList> TTextScroller::ReadTextFile(const std::string& Name, std::int64_t& Size) const {
  const int fd = ::open(Name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) RaiseIo(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    RaiseIo(err);
  }
  std::string content;
  if (S_ISREG(st.st_mode)) content.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      RaiseIo(err);
    }
    if (got == 0) break;
    content.append(buf, static_cast<std::size_t>(got));
  }
  ::close(fd);
  Size = static_cast<std::int64_t>(content.size());
  auto list = std::make_unique<TtsStringList>();
  list->AssignContent(std::move(content));
  return list;
}

void TTextScroller::OpenFile() {
  FDataLength = 0;
  if (FFileName.empty()) return;
  struct stat st {};
  if (::stat(FFileName.c_str(), &st) != 0 && errno == ENOENT)
    MessageDlg("File\r" + FFileName + "\r not found", mtError, TMsgDlgButtons{mbAbort}, 0);
  try {
    std::int64_t size = 0;
    FList = ReadTextFile(FFileName, size);
    FDataLength = size;
    FModified = false;
    SetLineCount(FList->Count());
  } catch (EInOutError&) {
    FList.reset();
    FDataLength = 0;
    SetLineCount(0);
    if (!ComponentState().Contains(csDesigning)) throw;
  }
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
  SetIsOpen(false);
  FFileName = V;
  if (wasOpen) SetIsOpen(true);
}

bool TTextScroller::LoadFromFile(const std::string& Name) {
  struct stat st {};
  if (::stat(Name.c_str(), &st) != 0) return false;
  // Read first, so a file that cannot be read leaves the shown text as it was.
  std::int64_t size = 0;
  std::unique_ptr<TtsStringList> list = ReadTextFile(Name, size);
  FList = std::move(list);
  FFileName = Name;
  FDataLength = size;
  FModified = false;
  FLineCount = -1;
  SetLineCount(FList->Count());
  return true;
}

bool TTextScroller::SaveToFile(const std::string& Name, bool Overwrite) {
  if (FList == nullptr || FList->Count() == 0) return false;
  struct stat st {};
  if (!Overwrite && ::stat(Name.c_str(), &st) == 0) return false;
  // Lines are joined by CR LF: the empty line that closes an opened text adds nothing, so a
  // saved and reopened file has the lines it had.
  std::string out;
  out.reserve(FList->PoolSize() + static_cast<std::size_t>(FList->Count()) * 2);
  for (int i = 0; i < FList->Count(); ++i) {
    if (i > 0) out += "\r\n";
    out.append(FList->Text(*FList->Nth(i)));
  }
  SaveFileAtomic(Name, out.data(), out.size());
  FModified = false;
  return true;
}

void TTextScroller::Flush() {
  FList.reset();
  SetLineCount(0);
  Invalidate();
}

void TTextScroller::AppendString(const std::string& Text) {
  if (FHexMode) return;
  if (!FList) FList = std::make_unique<TtsStringList>();
  FList->Append(Text);
  tsChangeLineCount(FList->Count());
  FModified = true;
  Invalidate();
  DoOnShowStatus(FCaret.Line, FCaret.Column);
}

bool TTextScroller::ReplaceString(int Line, const std::string& Text) {
  if (FHexMode || !FList || !FList->SetS(Line, Text)) return false;
  FModified = true;
  Invalidate();
  DoOnShowStatus(FCaret.Line, FCaret.Column);
  return true;
}

void TTextScroller::SetLineCount(int Count) {
  if (Count == FLineCount) return;
  FLineCount = Count;
  FCaret = {};
  FHorzOffset = 0;
  FTopLine = 0;
  std::fill(std::begin(FBookmarks), std::end(FBookmarks), -1);
  std::fill(FLineMarks.begin(), FLineMarks.end(), false);
  Invalidate();
}

// ---- events and painting ----

void TTextScroller::DoOnShowStatus(int Line, int Column) {
  if (FPainted && OnShowStatus) OnShowStatus(this, Line, Column, FOverWrite, FModified);
}

void TTextScroller::DoOnTopLineChanged(int Line) {
  if (OnTopLineChanged) OnTopLineChanged(this, Line);
}

void TTextScroller::DoOnUserCommand(int Command) {
  if (Command >= 256 && OnUserCommand) OnUserCommand(this, Command);
}

void TTextScroller::Paint() {
  FPainted = true;
  TCanvas* c = Canvas();
  const TRect r = ClientRect();
  c->Brush()->SetColor(FColorBack);
  c->FillRect(r);
  const int rowH = std::max(1, c->TextHeight("X"));
  char buf[1024];
  for (int y = 0, line = FTopLine; y < r.Bottom && line < FLineCount; y += rowH, ++line) {
    const int n = GetPrintableLine(line, buf, static_cast<int>(sizeof buf));
    if (n > 0) c->TextOut(0, y, std::string(buf, static_cast<std::size_t>(n)));
  }
}

void RegisterTxtScroll() { RegisterClasses<TTextScroller>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterTxtScroll(), true);
}  // namespace

}  // namespace korvan
