/*
 * Draws a grid of character cells by rendering one lit and one dark dot through the canvas, then
 * building the cells from copies of those pixels. Writers that change the look go through
 * LookChanged, which drops the record of shown rows, rebuilds the dots where needed and asks for a
 * paint. Paint fits the size, lays background and frame, draws the cells and fills FShown.
 * DrawCells and ShiftShownCells compare against or move that record, so they do nothing before the
 * first paint. A derived class supplies the dot rows through CellRows.
 */
#include "displays/korvmedia_panel.h"

#include <algorithm>
#include <cstring>

#include "classlib/controls/dialogs.h"

namespace korvan {

const char* const kMsgPixelSpacing = "Pixel spacing can't be less than zero!";
const char* const kMsgCharSpacing = "Character spacing can't be less than zero!";
const char* const kMsgLineSpacing = "Line spacing can't be less than zero!";
const char* const kMsgBorderSpace = "Border spacing can't be less than zero!";
const char* const kMsgNoOfLines = "Display needs at least one line!";
const char* const kMsgNoOfChars = "Display needs at least one character!";
const char* const kMsgPixelWidth = "Display pixel width must be 1 or greater!";
const char* const kMsgPixelHeight = "Display pixel height must be 1 or greate!";

namespace {
// Each tick flips the phase, so a full on and off cycle takes two intervals, one second.
constexpr int kBlinkMs = 500;
// The size a panel is created with: one row of ten cells of the default dots, exactly.
constexpr int kCreateWidth = 166;
// By the formula in SetCorrectSize, cells of 5 x 10 dots of 2 pixels, spaced by 1, measure 14 x
// 29: 2 * 9 + 6 + 140 + 2 = 166 and 0 + 6 + 29 + 2 = 37.
constexpr int kCreateHeight = 37;

// A short run of pixels, four at a time (the last four overlapping): cheaper than a call.
inline void CopyPixels(std::uint32_t* Out, const std::uint32_t* In, int N) {
  // Runs under four pixels go one by one, as the overlapping tail copy would start before Out.
  if (N < 4) {
    for (int x = 0; x < N; ++x) Out[x] = In[x];
    return;
  }
  int x = 0;
  for (; x + 4 <= N; x += 4) std::memcpy(Out + x, In + x, 16);
  // For N = 14 the loop stops at x = 12 and this copies pixels 10 to 13, so nothing is written
  // past the run.
  if (x < N) std::memcpy(Out + N - 4, In + N - 4, 16);
}
}  // namespace

KORVAN_PUBLISHED(TCustomDotPanel) {}

TCustomDotPanel::TCustomDotPanel(TComponent* AOwner, int DotCols, int DotRows)
    : TGraphicControl(AOwner),
      FBlinkTimer(new TTimer(this)),
      FDotCols(DotCols),
      FDotRows(DotRows),
      FWork(std::make_unique<TBitmap>()) {
  SetColor(0xC0C0C0);
  SetBounds(Left(), Top(), kCreateWidth, kCreateHeight);
  // Marking the created size as seen makes the first SetCorrectSize keep the default counts and
  // fit the size to them, whatever dot layout the derived class passes.
  FSeenWidth = kCreateWidth;
  FSeenHeight = kCreateHeight;
  FBlinkTimer->SetInterval(kBlinkMs);
  FBlinkTimer->OnTimer = [this](TObject* Sender) { BlinkTimerTick(Sender); };
  BuildDots();
}

// The timer belongs to the component as its owner and outlives this body, so its handler, which
// captures this, is cut off first.
TCustomDotPanel::~TCustomDotPanel() { FBlinkTimer->OnTimer = nullptr; }

// Returning Bad lets a writer chain the test with its check for an unchanged value: the refusal
// comes first, and either one ends the call.
bool TCustomDotPanel::Refuse(bool Bad, const char* Message) {
  if (Bad) MessageDlg(Message, mtError, TMsgDlgButtons{mbOK}, 0);
  return Bad;
}

bool TCustomDotPanel::Reading() const {
  return ComponentState().Contains(csReading) || ComponentState().Contains(csLoading);
}

void TCustomDotPanel::KeepCountsForSize() {
  FSeenWidth = Width();
  FSeenHeight = Height();
}

// Dots must be true for whatever is baked into the dot stamps: dot size, shape, colours, spacing
// and the background. Other changes only need the paint, which calls SetCorrectSize itself.
void TCustomDotPanel::LookChanged(bool Dots) {
  FShownValid = false;
  if (Dots) {
    BuildDots();
    // While a form is being read, size and counts may be only partly set, so fitting one to the
    // other is left to the paint.
    if (!Reading()) SetCorrectSize();
  }
  if (!Reading() || RepaintWhileReading()) Invalidate();
}

void TCustomDotPanel::SetBorderColor(TColor Value) {
  if (Value == FBorderColor) return;
  FBorderColor = Value;
  LookChanged(false);
}

void TCustomDotPanel::SetBorderSpace(int Value) {
  if (Refuse(Value < 0, kMsgBorderSpace) || Value == FBorderSpace) return;
  FBorderSpace = Value;
  LookChanged(false);
}

void TCustomDotPanel::SetBorderStyle(TLCDBorder Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  LookChanged(false);
}

void TCustomDotPanel::SetCharSpacing(int Value) {
  if (Refuse(Value < 0, kMsgCharSpacing) || Value == FCharSpacing) return;
  FCharSpacing = Value;
  LookChanged(false);
}

void TCustomDotPanel::SetLineSpacing(int Value) {
  if (Refuse(Value < 0, kMsgLineSpacing) || Value == FLineSpacing) return;
  FLineSpacing = Value;
  LookChanged(false);
}

void TCustomDotPanel::SetPixelSize(TPixelSize Value) {
  // The range test matters because the dot size is computed from the ordinal. Switching to
  // pixCustom keeps the width and height of the previous size as the starting values.
  if (Value == FPixelSize || Value < pix1x1 || Value > pixCustom) return;
  FPixelSize = Value;
  LookChanged(true);
}

void TCustomDotPanel::SetNoOfLines(int Value) {
  if (Refuse(Value <= 0, kMsgNoOfLines)) return;
  // Runs even when the count is unchanged: writing a count declares that it goes with the present
  // size, so the next SetCorrectSize resizes the control instead of deriving new counts.
  KeepCountsForSize();
  if (Value == FNoOfLines) return;
  FNoOfLines = Value;
  LookChanged(false);
}

void TCustomDotPanel::SetNoOfChars(int Value) {
  if (Refuse(Value <= 0, kMsgNoOfChars)) return;
  KeepCountsForSize();
  if (Value == FNoOfChars) return;
  FNoOfChars = Value;
  LookChanged(false);
}

void TCustomDotPanel::SetPixelWidth(int Value) {
  // Outside pixCustom the value is dropped silently, before the range check, so even a bad one
  // brings no message.
  if (FPixelSize != pixCustom) return;
  if (Refuse(Value <= 0, kMsgPixelWidth) || Value == FPixelWidth) return;
  FPixelWidth = Value;
  LookChanged(true);
}

void TCustomDotPanel::SetPixelHeight(int Value) {
  if (FPixelSize != pixCustom) return;
  if (Refuse(Value <= 0, kMsgPixelHeight) || Value == FPixelHeight) return;
  FPixelHeight = Value;
  LookChanged(true);
}

void TCustomDotPanel::SetPixelOff(TColor Value) {
  if (Value == FPixelOff) return;
  FPixelOff = Value;
  LookChanged(true);
}

void TCustomDotPanel::SetPixelOn(TColor Value) {
  if (Value == FPixelOn) return;
  FPixelOn = Value;
  LookChanged(true);
}

void TCustomDotPanel::SetPixelShape(TPixelShape Value) {
  if (Value == FPixelShape) return;
  FPixelShape = Value;
  LookChanged(true);
}

void TCustomDotPanel::SetPixelSpacing(int Value) {
  if (Refuse(Value < 0, kMsgPixelSpacing) || Value == FPixelSpacing) return;
  FPixelSpacing = Value;
  LookChanged(true);
}

void TCustomDotPanel::SetEnabled(bool Value) {
  TGraphicControl::SetEnabled(Value);
  // Paint leaves the cells out while disabled, so switching either way needs a full paint and not
  // just a redraw of cells.
  Invalidate();
}

void TCustomDotPanel::WndProc(TMessage& Message) {
  // The background colour is part of both stamps, in the spacing and around round dots, so they
  // are rebuilt when it changes.
  if (Message.Msg == CM_COLORCHANGED) LookChanged(true);
  TGraphicControl::WndProc(Message);
}

void TCustomDotPanel::SetCellDots(int Cols, int Rows) {
  // Both counts are stored before LookChanged, since BuildDots sizes its row table from the column
  // count and the fit uses both.
  FDotCols = Cols;
  FDotRows = Rows;
  LookChanged(true);
}

TPoint TCustomDotPanel::CellOrigin(int Row, int Col) const {
  // The 1 after the border space leaves room for the frame line. With the defaults and cells 14
  // wide, column 3 starts at 3 + 1 + 3 * 16 = 52.
  return {FBorderSpace + 1 + Col * (CellWidth() + FCharSpacing + 1),
          FBorderSpace + 1 + Row * (CellHeight() + FLineSpacing + 1)};
}

TPoint TCustomDotPanel::DotOrigin(int Row, int Col, int DotCol, int DotRow) const {
  const TPoint o = CellOrigin(Row, Col);
  return {o.x + DotCol * (FPixelWidth + FPixelSpacing), o.y + DotRow * (FPixelHeight + FPixelSpacing)};
}

// A size that differs from the one last seen decides the counts; otherwise the counts decide the
// size. Either way the control ends at exactly the size its cells need.
void TCustomDotPanel::SetCorrectSize() {
  if (FPixelSize != pixCustom) FPixelWidth = FPixelHeight = static_cast<int>(FPixelSize) + 1;
  const int cw = CellWidth(), ch = CellHeight();
  if (Width() != FSeenWidth || Height() != FSeenHeight) {
    // With the defaults and cells 14 wide, a width of 200 gives 196 / 16 = 12 cells, and the
    // control then shrinks to 198. A width of 196 also gives 12 and grows to 198. At least one
    // cell remains however small the control is.
    FNoOfChars = std::max(1, (Width() + FCharSpacing - 2 * FBorderSpace + 1) / (FCharSpacing + cw + 1));
    FNoOfLines = std::max(1, (Height() + FLineSpacing - 2 * FBorderSpace + 1) / (FLineSpacing + ch + 1));
    FShownValid = false;
    // Called once the new counts are stored but before the control is resized to them, so an
    // override reads the new counts with the old bounds.
    CountsDerived();
  }
  const int w = (FCharSpacing + 1) * (FNoOfChars - 1) + 2 * FBorderSpace + FNoOfChars * cw + 2;
  const int h = (FLineSpacing + 1) * (FNoOfLines - 1) + 2 * FBorderSpace + FNoOfLines * ch + 2;
  if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
  // Recording the fitted size keeps the next call from taking this resize for one made from
  // outside and deriving the counts again.
  FSeenWidth = w;
  FSeenHeight = h;
}

// Renders the two dot stamps, copies them to plain arrays and resets the row table made from them.
// Everything that draws cells reads these arrays, so they must match the current look.
void TCustomDotPanel::BuildDots() {
  FShownValid = false;
  if (FPixelSize != pixCustom) FPixelWidth = FPixelHeight = static_cast<int>(FPixelSize) + 1;
  const int dw = FPixelWidth, dh = FPixelHeight;
  FStampWidth = dw + FPixelSpacing;
  FStampHeight = dh + FPixelSpacing;
  TBitmap off(FStampWidth, FStampHeight), on(FStampWidth, FStampHeight);
  auto dot = [this, dw, dh](TCanvas* c, TColor Col, TPixelShape Shape) {
    c->Brush()->SetColor(Col);
    c->Pen()->SetColor(Col);
    // A single pixel has no shape to draw, so it is set directly.
    if (FPixelSize == pix1x1)
      c->SetPixels(0, 0, Col);
    else if (Shape == psRound)
      c->Ellipse(0, 0, dw, dh);
    else
      c->FillRect(Rect(0, 0, dw, dh));
  };
  // The background goes over the whole stamp first, so the spacing and the corners around a round
  // dot carry the panel's colour.
  for (TBitmap* b : {&off, &on}) {
    TCanvas* c = b->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Pen()->SetStyle(psSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(Rect(0, 0, FStampWidth, FStampHeight));
  }
  dot(off.Canvas(), FPixelOff, FPixelShape);
  // A lit shaped dot is a circle in the on colour over a square in the off colour; its dark form
  // is the plain square.
  if (FPixelShape == psShaped) {
    dot(on.Canvas(), FPixelOff, psSquare);
    dot(on.Canvas(), FPixelOn, psRound);
  } else {
    dot(on.Canvas(), FPixelOn, FPixelShape);
  }
  const auto size = static_cast<std::size_t>(FStampWidth * FStampHeight);
  FOnStamp.assign(size, 0);
  FOffStamp.assign(size, 0);
  // Rows are fetched one by one through ScanLine, so the arrays are packed top to bottom however
  // the bitmap stores its rows.
  for (int y = 0; y < FStampHeight; ++y) {
    std::memcpy(&FOnStamp[static_cast<std::size_t>(y * FStampWidth)], on.ScanLine(y), FStampWidth * 4u);
    std::memcpy(&FOffStamp[static_cast<std::size_t>(y * FStampWidth)], off.ScanLine(y), FStampWidth * 4u);
  }
  // Row 0 stays false because it has no row above. For a square 2 x 2 dot with spacing 1, row 1 is
  // true and row 2, the spacing, is false.
  FStampRowSame.assign(static_cast<std::size_t>(FStampHeight), false);
  for (int y = 1; y < FStampHeight; ++y) {
    auto same = [this, y](const std::vector<std::uint32_t>& s) {
      return std::equal(s.begin() + (y - 1) * FStampWidth, s.begin() + y * FStampWidth,
                        s.begin() + y * FStampWidth);
    };
    FStampRowSame[static_cast<std::size_t>(y)] = same(FOnStamp) && same(FOffStamp);
  }
  constexpr std::size_t kTableLimit = 1u << 18;  // pixels
  const std::size_t masks = std::size_t{1} << FDotCols;
  const std::size_t table = masks * static_cast<std::size_t>(dh) * static_cast<std::size_t>(CellWidth());
  // Zeroed flags make every old table row count as not made, so its pixels need no clearing. An
  // empty flag array means there is no table: 5 columns of default dots take 32 * 2 * 14 = 896
  // pixels and get one, 15 columns would take 32768 * 2 * 44 and do not.
  FRowTableMade.assign(table <= kTableLimit ? masks : 0, 0);
  FRowTable.resize(table <= kTableLimit ? table : 0);
}

std::uint16_t TCustomDotPanel::WithCursor(std::uint16_t Mask, int DotRow, int LineRows) const {
  // One bit for each dot column: five columns give 31.
  const std::uint16_t all = static_cast<std::uint16_t>((1u << FDotCols) - 1);
  switch (FCursorMode) {
    case cmCrsSolid: return all;
    case cmCrsSolidBlink: return FBlinkPhase ? all : Mask;
    // With 8 dot rows and LineRows 1, only row 7 is lit.
    case cmCrsLine: return DotRow >= FDotRows - LineRows ? all : Mask;
    case cmCrsLineBlink: return FBlinkPhase && DotRow >= FDotRows - LineRows ? all : Mask;
    default: return Mask;
  }
}

void TCustomDotPanel::BlinkTimerTick(TObject*) {
  switch (FCursorMode) {
    case cmCrsOff: FBlinkPhase = false; break;
    case cmCrsSolidBlink:
    case cmCrsLineBlink:
      // The phase flips before the redraw, because WithCursor reads it to choose between the lit
      // and the plain row.
      FBlinkPhase = !FBlinkPhase;
      DrawCursorCell(false);
      break;
    // Steady modes hold the phase on, so a later switch to a blinking form starts with the cursor
    // lit.
    default: FBlinkPhase = true; break;
  }
}

void TCustomDotPanel::CopyToCanvas(const TRect& R) { Canvas()->CopyRect(R, FWork->Canvas(), R); }

void TCustomDotPanel::ComposeCellRow(std::uint32_t* Out, unsigned Mask, int Y) const {
  const int cols = FDotCols, sw = FStampWidth, dw = sw - FPixelSpacing;
  const std::size_t srow = static_cast<std::size_t>(Y * sw);
  for (int i = 0; i < cols; ++i) {
    const std::uint32_t* src = (((Mask >> (cols - 1 - i)) & 1u) ? FOnStamp : FOffStamp).data() + srow;
    // The last dot goes without its spacing, so the run is exactly CellWidth() long: 4 * 3 + 2 =
    // 14 for five default dots.
    const int len = i < cols - 1 ? sw : dw;
    std::copy_n(src, len, Out);
    Out += len;
  }
}

// Mask must stay below 1 << FDotCols, as it indexes the table. Without a table the result lies in
// the scratch row and holds only until the next call.
const std::uint32_t* TCustomDotPanel::CellPixelRow(unsigned Mask, int Y) {
  const int cw = CellWidth();
  if (FRowTableMade.empty()) {
    FScratchRow.resize(static_cast<std::size_t>(cw));
    ComposeCellRow(FScratchRow.data(), Mask, Y);
    return FScratchRow.data();
  }
  const int dh = FStampHeight - FPixelSpacing;
  // All pixel rows of a mask are made together, because one flag covers them and DrawRowCells
  // reads any of them once it is set.
  if (!FRowTableMade[Mask]) {
    for (int y = 0; y < dh; ++y)
      ComposeCellRow(&FRowTable[(static_cast<std::size_t>(Mask) * dh + y) * cw], Mask, y);
    FRowTableMade[Mask] = 1;
  }
  return &FRowTable[(static_cast<std::size_t>(Mask) * dh + Y) * cw];
}

TCustomDotPanel::TPixels TCustomDotPanel::PixelsOf(TBitmap* Bitmap, TPoint Origin) {
  TPixels p;
  if (!Bitmap || Bitmap->Empty() || Bitmap->Monochrome()) return p;
  p.Bits = Bitmap->ScanLine(0);
  // Taking the distance between two scan lines covers padding and bitmaps stored bottom up, where
  // it is negative. A bitmap of one row needs no stride.
  p.Stride = Bitmap->Height() > 1 ? Bitmap->ScanLine(1) - p.Bits : 0;
  p.X = Origin.x;
  p.Y = Origin.y;
  p.Width = Bitmap->Width() - Origin.x;
  p.Height = Bitmap->Height() - Origin.y;
  return p;
}

TCustomDotPanel::TPixels TCustomDotPanel::CanvasPixels() const {
  const TPoint o = Canvas()->Origin();
  // A negative origin puts the control's corner off the surface; the empty result sends DrawCells
  // to the work bitmap.
  if (o.x < 0 || o.y < 0) return {};
  return PixelsOf(Canvas()->Surface(), o);
}

// Collects the wanted masks of the cells, compares them with FShown and writes only the dot rows
// that differ, then records them. While the record is not valid, every cell counts as changed.
void TCustomDotPanel::DrawRowCells(const TPixels& P, int Row, int Col0, int Col1) {
  const int rows = FDotRows, sh = FStampHeight, dh = sh - FPixelSpacing;
  const int cw = CellWidth();
  const int ch = CellHeight();
  const int n = Col1 - Col0 + 1;
  const int pitch = cw + FCharSpacing + 1;
  const TPoint o = CellOrigin(Row, Col0);
  const int span = (n - 1) * pitch + cw;
  // What follows writes through raw pointers, so the whole run must lie on the surface. Returning
  // here also leaves FShown untouched, as nothing was drawn.
  if (!P.Bits || n <= 0 || o.x < 0 || o.y < 0 || o.x + span > P.Width || o.y + ch > P.Height) return;
  FRowMasks.resize(static_cast<std::size_t>(n * rows));
  for (int k = 0; k < n; ++k) CellRows(Row, Col0 + k, &FRowMasks[static_cast<std::size_t>(k * rows)]);
  // After a change of counts or dot layout the old record has the wrong size or order; a size
  // mismatch keeps it from being indexed until the next paint.
  const bool recorded = FShown.size() == static_cast<std::size_t>(FNoOfLines * FNoOfChars * rows);
  std::uint16_t* shown = recorded ? &FShown[static_cast<std::size_t>((Row * FNoOfChars + Col0) * rows)] : nullptr;
  const bool known = FShownValid && shown;
  // The cells whose rows differ from what they show, then per dot row those that differ in it.
  FCells.clear();
  for (int k = 0; k < n; ++k)
    if (!known || !std::equal(shown + k * rows, shown + (k + 1) * rows, &FRowMasks[static_cast<std::size_t>(k * rows)]))
      FCells.push_back(k);
  if (FCells.empty()) return;
  // The spacing below each dot row is the background the paint laid; only dot rows are drawn.
  for (int j = 0; j < rows; ++j) {
    FRowCells.clear();
    for (int k : FCells)
      if (!known || shown[k * rows + j] != FRowMasks[static_cast<std::size_t>(k * rows + j)]) FRowCells.push_back(k);
    if (FRowCells.empty()) continue;
    const bool all = static_cast<int>(FRowCells.size()) == n;
    // Starts empty for each dot row, since the pixels above belong to other masks or to the
    // spacing.
    std::uint32_t* above = nullptr;
    for (int yy = 0; yy < dh; ++yy) {
      std::uint32_t* dst =
          reinterpret_cast<std::uint32_t*>(P.Bits + (P.Y + o.y + j * sh + yy) * P.Stride) + P.X + o.x;
      // Where the stamp repeats its previous row, so does every cell, so the pixels just written
      // are copied. Square dots thus need the table only for their first pixel row.
      if (above && FStampRowSame[static_cast<std::size_t>(yy)]) {
        // One copy across the run also carries the gaps between cells, which are background in
        // both rows. It needs every cell in the list, or it would write over cells that are not
        // due.
        if (all && span >= 64) {
          std::memcpy(dst, above, static_cast<std::size_t>(span) * 4u);
        } else {
          for (int k : FRowCells) CopyPixels(dst + k * pitch, above + k * pitch, cw);
        }
      } else {
        for (int k : FRowCells) {
          const unsigned m = FRowMasks[static_cast<std::size_t>(k * rows + j)];
          const std::uint32_t* src = !FRowTableMade.empty() && FRowTableMade[m]
                                         ? &FRowTable[(static_cast<std::size_t>(m) * dh + yy) * cw]
                                         : CellPixelRow(m, yy);
          CopyPixels(dst + k * pitch, src, cw);
        }
      }
      above = dst;
    }
  }
  // Recorded even while FShownValid is false: Paint fills the record this way before declaring it
  // valid.
  if (shown) std::copy(FRowMasks.begin(), FRowMasks.end(), shown);
}

void TCustomDotPanel::ShiftShownCells(int DCol, int DRow) {
  // The last test rejects both no move and a diagonal one; exactly one of the two steps must be
  // nonzero. Only its sign is used.
  if (!FPainted || !Enabled() || !Visible() || !FShownValid || (DCol == 0) == (DRow == 0)) return;
  const int lines = FNoOfLines, chars = FNoOfChars, rows = FDotRows;
  if (FShown.size() != static_cast<std::size_t>(lines * chars * rows)) return;
  if ((DCol != 0 && chars < 2) || (DRow != 0 && lines < 2)) return;
  const TPoint e = CellOrigin(lines - 1, chars - 1);
  const TPixels p = CanvasPixels();
  // The last cell reaches furthest right and down, so checking its far corner covers the whole
  // grid.
  if (!p.Bits || e.x + CellWidth() > std::min(p.Width, Width()) || e.y + CellHeight() > std::min(p.Height, Height()))
    return;
  const int cw = CellWidth(), sh = FStampHeight, dh = sh - FPixelSpacing;
  const int pitch = cw + FCharSpacing + 1;
  auto line = [&p](int Y, int X) {
    return reinterpret_cast<std::uint32_t*>(p.Bits + (p.Y + Y) * p.Stride) + p.X + X;
  };
  // Being unlike any real mask, it makes DrawRowCells redraw the vacated cells while the rest of
  // the record stays valid.
  constexpr std::uint16_t kUnknown = 0xFFFF;  // no mask has all sixteen bits
  const std::size_t cell = static_cast<std::size_t>(rows), row = static_cast<std::size_t>(chars) * cell;
  if (DCol != 0) {
    // Cells 1 .. n-1 to 0 .. n-2, or the other way; only the dot rows hold more than background.
    const std::size_t px = static_cast<std::size_t>((chars - 2) * pitch + cw) * 4u;
    for (int r = 0; r < lines; ++r) {
      const TPoint o = CellOrigin(r, 0);
      for (int j = 0; j < rows; ++j)
        for (int yy = 0; yy < dh; ++yy) {
          std::uint32_t* l = line(o.y + j * sh + yy, o.x);
          // Source and target overlap within one pixel row, hence memmove. Ten default cells 14
          // wide move 8 * 16 + 14 = 142 pixels by 16.
          if (DCol < 0)
            std::memmove(l, l + pitch, px);
          else
            std::memmove(l + pitch, l, px);
        }
      // The record moves along with the pixels; otherwise the next redraw would compare against
      // the wrong cells and skip some that changed.
      std::uint16_t* s = &FShown[static_cast<std::size_t>(r) * row];
      if (DCol < 0) {
        std::memmove(s, s + cell, (row - cell) * sizeof(std::uint16_t));
        std::fill_n(s + row - cell, cell, kUnknown);
      } else {
        std::memmove(s + cell, s, (row - cell) * sizeof(std::uint16_t));
        std::fill_n(s, cell, kUnknown);
      }
    }
    return;
  }
  // Whole rows of cells up (rows 1 .. n-1 to 0 .. n-2) or down.
  const std::size_t px = static_cast<std::size_t>((chars - 1) * pitch + cw) * 4u;
  for (int k = 0; k < lines - 1; ++k) {
    // The order keeps each row from being overwritten before it is read: moving 4 lines down
    // copies 2 to 3, then 1 to 2, then 0 to 1.
    const int to = DRow < 0 ? k : lines - 1 - k, from = DRow < 0 ? k + 1 : lines - 2 - k;
    const TPoint a = CellOrigin(to, 0), b = CellOrigin(from, 0);
    for (int j = 0; j < rows; ++j)
      for (int yy = 0; yy < dh; ++yy) std::memcpy(line(a.y + j * sh + yy, a.x), line(b.y + j * sh + yy, b.x), px);
    std::copy_n(&FShown[static_cast<std::size_t>(from) * row], row, &FShown[static_cast<std::size_t>(to) * row]);
  }
  std::fill_n(&FShown[static_cast<std::size_t>(DRow < 0 ? lines - 1 : 0) * row], row, kUnknown);
}

void TCustomDotPanel::DrawCells(int Row0, int Row1, int Col0, int Col1) {
  if (!FPainted || !Enabled() || !Visible()) return;
  Row0 = std::max(Row0, 0);
  Col0 = std::max(Col0, 0);
  Row1 = std::min(Row1, FNoOfLines - 1);
  Col1 = std::min(Col1, FNoOfChars - 1);
  // Ranges are clipped to the grid first, so one lying wholly outside ends up reversed and draws
  // nothing.
  if (Row0 > Row1 || Col0 > Col1) return;
  const TPoint o = CellOrigin(Row0, Col0), e = CellOrigin(Row1, Col1);
  const TRect area = Rect(o.x, o.y, e.x + CellWidth(), e.y + CellHeight());
  const TPixels direct = CanvasPixels();
  // Writing straight to the surface needs the area to fit both the surface and the control, since
  // raw writes are not clipped as CopyRect on a canvas is.
  const bool whole = direct.Bits && area.Right <= std::min(direct.Width, Width()) &&
                     area.Bottom <= std::min(direct.Height, Height());
  const TPixels p = whole ? direct : PixelsOf(FWork.get(), {0, 0});
  for (int r = Row0; r <= Row1; ++r) DrawRowCells(p, r, Col0, Col1);
  if (!whole) CopyToCanvas(area);
}

void TCustomDotPanel::DrawCell(int Row, int Col) {
  if (Row < 0 || Row >= FNoOfLines || Col < 0 || Col >= FNoOfChars) return;
  DrawCells(Row, Row, Col, Col);
}

void TCustomDotPanel::DrawAllCells() { DrawCells(0, FNoOfLines - 1, 0, FNoOfChars - 1); }

void TCustomDotPanel::DrawFrame(TCanvas* C, int W, int H) {
  // Frames all four sides in one colour, then draws over the top and left in the other. Raised and
  // lowered differ only in which of the two is the highlight.
  auto edges = [C, W, H](TColor Frame, TColor TopLeft) {
    C->Brush()->SetColor(Frame);
    C->FrameRect(Rect(0, 0, W, H));
    C->Pen()->SetColor(TopLeft);
    C->MoveTo(W, 0);
    C->LineTo(0, 0);
    C->LineTo(0, H);
  };
  switch (FBorderStyle) {
    case TLCDBorder::bsRaised: edges(clBtnShadow, clBtnHighlight); break;
    case TLCDBorder::bsLowered: edges(clBtnHighlight, clBtnShadow); break;
    case TLCDBorder::bsSingle:
      C->Brush()->SetColor(FBorderColor);
      C->FrameRect(Rect(0, 0, W, H));
      break;
    case TLCDBorder::bsNone: break;
  }
}

void TCustomDotPanel::Paint() {
  // The fit comes first, because the bitmap size, the frame and the length of FShown all follow
  // from the fitted size and counts.
  SetCorrectSize();
  BuildDots();
  FWork->SetSize(Width() + 2, Height() + 2);
  TCanvas* c = FWork->Canvas();
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(Visible() ? Color() : clBtnFace);
  c->FillRect(Rect(0, 0, Width() + 2, Height() + 2));
  DrawFrame(c, Width(), Height());
  FPainted = true;
  FShownValid = false;
  // The record gets its new length before the cells are drawn, so DrawRowCells can fill it; its
  // zeros are not compared while FShownValid is false.
  FShown.assign(static_cast<std::size_t>(FNoOfLines * FNoOfChars * FDotRows), 0);
  if (Enabled()) {
    const TPixels p = PixelsOf(FWork.get(), {0, 0});
    for (int r = 0; r < FNoOfLines; ++r) DrawRowCells(p, r, 0, FNoOfChars - 1);
    // Set only once every row is drawn. A disabled panel leaves it false, as its cells are not on
    // show.
    FShownValid = true;
  }
  CopyToCanvas(Rect(0, 0, Width() + 2, Height() + 2));
}

}  // namespace korvan
