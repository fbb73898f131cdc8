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
constexpr int kBlinkMs = 500;
// The size a panel is created with: one row of ten cells of the default dots, exactly.
constexpr int kCreateWidth = 166;
constexpr int kCreateHeight = 37;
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
  FSeenWidth = kCreateWidth;
  FSeenHeight = kCreateHeight;
  FBlinkTimer->SetInterval(kBlinkMs);
  FBlinkTimer->OnTimer = [this](TObject* Sender) { BlinkTimerTick(Sender); };
  BuildDots();
}

TCustomDotPanel::~TCustomDotPanel() { FBlinkTimer->OnTimer = nullptr; }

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

void TCustomDotPanel::LookChanged(bool Dots) {
  if (Dots) {
    BuildDots();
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
  if (Value == FPixelSize || Value < pix1x1 || Value > pixCustom) return;
  FPixelSize = Value;
  LookChanged(true);
}

void TCustomDotPanel::SetNoOfLines(int Value) {
  if (Refuse(Value <= 0, kMsgNoOfLines)) return;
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
  Invalidate();
}

void TCustomDotPanel::WndProc(TMessage& Message) {
  if (Message.Msg == CM_COLORCHANGED) LookChanged(true);
  TGraphicControl::WndProc(Message);
}

void TCustomDotPanel::SetCellDots(int Cols, int Rows) {
  FDotCols = Cols;
  FDotRows = Rows;
  LookChanged(true);
}

TPoint TCustomDotPanel::CellOrigin(int Row, int Col) const {
  return {FBorderSpace + 1 + Col * (CellWidth() + FCharSpacing + 1),
          FBorderSpace + 1 + Row * (CellHeight() + FLineSpacing + 1)};
}

TPoint TCustomDotPanel::DotOrigin(int Row, int Col, int DotCol, int DotRow) const {
  const TPoint o = CellOrigin(Row, Col);
  return {o.x + DotCol * (FPixelWidth + FPixelSpacing), o.y + DotRow * (FPixelHeight + FPixelSpacing)};
}

void TCustomDotPanel::SetCorrectSize() {
  if (FPixelSize != pixCustom) FPixelWidth = FPixelHeight = static_cast<int>(FPixelSize) + 1;
  const int cw = CellWidth(), ch = CellHeight();
  if (Width() != FSeenWidth || Height() != FSeenHeight) {
    FNoOfChars = std::max(1, (Width() + FCharSpacing - 2 * FBorderSpace + 1) / (FCharSpacing + cw + 1));
    FNoOfLines = std::max(1, (Height() + FLineSpacing - 2 * FBorderSpace + 1) / (FLineSpacing + ch + 1));
    CountsDerived();
  }
  const int w = (FCharSpacing + 1) * (FNoOfChars - 1) + 2 * FBorderSpace + FNoOfChars * cw + 2;
  const int h = (FLineSpacing + 1) * (FNoOfLines - 1) + 2 * FBorderSpace + FNoOfLines * ch + 2;
  if (w != Width() || h != Height()) SetBounds(Left(), Top(), w, h);
  FSeenWidth = w;
  FSeenHeight = h;
}

void TCustomDotPanel::BuildDots() {
  if (FPixelSize != pixCustom) FPixelWidth = FPixelHeight = static_cast<int>(FPixelSize) + 1;
  const int dw = FPixelWidth, dh = FPixelHeight;
  FStampWidth = dw + FPixelSpacing;
  FStampHeight = dh + FPixelSpacing;
  TBitmap off(FStampWidth, FStampHeight), on(FStampWidth, FStampHeight);
  auto dot = [this, dw, dh](TCanvas* c, TColor Col, TPixelShape Shape) {
    c->Brush()->SetColor(Col);
    c->Pen()->SetColor(Col);
    if (FPixelSize == pix1x1)
      c->SetPixels(0, 0, Col);
    else if (Shape == psRound)
      c->Ellipse(0, 0, dw, dh);
    else
      c->FillRect(Rect(0, 0, dw, dh));
  };
  for (TBitmap* b : {&off, &on}) {
    TCanvas* c = b->Canvas();
    c->Brush()->SetStyle(bsSolid);
    c->Pen()->SetStyle(psSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(Rect(0, 0, FStampWidth, FStampHeight));
  }
  dot(off.Canvas(), FPixelOff, FPixelShape);
  if (FPixelShape == psShaped) {
    dot(on.Canvas(), FPixelOff, psSquare);
    dot(on.Canvas(), FPixelOn, psRound);
  } else {
    dot(on.Canvas(), FPixelOn, FPixelShape);
  }
  const auto size = static_cast<std::size_t>(FStampWidth * FStampHeight);
  FOnStamp.assign(size, 0);
  FOffStamp.assign(size, 0);
  for (int y = 0; y < FStampHeight; ++y) {
    std::memcpy(&FOnStamp[static_cast<std::size_t>(y * FStampWidth)], on.ScanLine(y), FStampWidth * 4u);
    std::memcpy(&FOffStamp[static_cast<std::size_t>(y * FStampWidth)], off.ScanLine(y), FStampWidth * 4u);
  }
  FStampRowSame.assign(static_cast<std::size_t>(FStampHeight), false);
  for (int y = 1; y < FStampHeight; ++y) {
    auto same = [this, y](const std::vector<std::uint32_t>& s) {
      return std::equal(s.begin() + (y - 1) * FStampWidth, s.begin() + y * FStampWidth,
                        s.begin() + y * FStampWidth);
    };
    FStampRowSame[static_cast<std::size_t>(y)] = same(FOnStamp) && same(FOffStamp);
  }
}

std::uint16_t TCustomDotPanel::WithCursor(std::uint16_t Mask, int DotRow, int LineRows) const {
  const std::uint16_t all = static_cast<std::uint16_t>((1u << FDotCols) - 1);
  switch (FCursorMode) {
    case cmCrsSolid: return all;
    case cmCrsSolidBlink: return FBlinkPhase ? all : Mask;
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
      FBlinkPhase = !FBlinkPhase;
      DrawCursorCell(false);
      break;
    default: FBlinkPhase = true; break;
  }
}

void TCustomDotPanel::CopyToCanvas(const TRect& R) { Canvas()->CopyRect(R, FWork->Canvas(), R); }

void TCustomDotPanel::DrawRowCells(int Row, int Col0, int Col1) {
  const int cols = FDotCols, rows = FDotRows, sw = FStampWidth, sh = FStampHeight;
  const int dw = sw - FPixelSpacing;
  const int cw = cols * dw + (cols - 1) * FPixelSpacing;
  const int ch = rows * (sh - FPixelSpacing) + (rows - 1) * FPixelSpacing;
  const int n = Col1 - Col0 + 1;
  const int pitch = cw + FCharSpacing + 1;
  const TPoint o = CellOrigin(Row, Col0);
  const int span = (n - 1) * pitch + cw;
  if (n <= 0 || o.x < 0 || o.y < 0 || o.x + span > FWork->Width() || o.y + ch > FWork->Height()) return;
  FRowMasks.resize(static_cast<std::size_t>(n * rows));
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < rows; ++j) FRowMasks[static_cast<std::size_t>(k * rows + j)] = CellRow(Row, Col0 + k, j);
  std::uint32_t* above = nullptr;
  for (int py = 0; py < ch; ++py) {
    const int j = py / sh, yy = py % sh;
    std::uint32_t* dst = reinterpret_cast<std::uint32_t*>(FWork->ScanLine(o.y + py)) + o.x;
    if (above && FStampRowSame[static_cast<std::size_t>(yy)]) {
      std::memcpy(dst, above, static_cast<std::size_t>(span) * 4u);
    } else {
      const std::size_t srow = static_cast<std::size_t>(yy * sw);
      for (int k = 0; k < n; ++k) {
        std::uint32_t* p = dst + k * pitch;
        const unsigned m = FRowMasks[static_cast<std::size_t>(k * rows + j)];
        for (int i = 0; i < cols; ++i) {
          const std::uint32_t* src = (((m >> (cols - 1 - i)) & 1u) ? FOnStamp : FOffStamp).data() + srow;
          const int len = i < cols - 1 ? sw : dw;
          std::copy_n(src, len, p);
          p += len;
        }
      }
    }
    above = dst;
  }
}

void TCustomDotPanel::DrawCell(int Row, int Col) {
  if (!FPainted || !Enabled() || !Visible()) return;
  if (Row < 0 || Row >= FNoOfLines || Col < 0 || Col >= FNoOfChars) return;
  DrawRowCells(Row, Col, Col);
  const TPoint o = CellOrigin(Row, Col);
  CopyToCanvas(Rect(o.x, o.y, o.x + CellWidth(), o.y + CellHeight()));
}

void TCustomDotPanel::DrawAllCells() {
  if (!FPainted || !Enabled() || !Visible()) return;
  for (int r = 0; r < FNoOfLines; ++r) DrawRowCells(r, 0, FNoOfChars - 1);
  const TPoint o = CellOrigin(0, 0);
  const TPoint e = CellOrigin(FNoOfLines - 1, FNoOfChars - 1);
  CopyToCanvas(Rect(o.x, o.y, e.x + CellWidth(), e.y + CellHeight()));
}

void TCustomDotPanel::DrawFrame(TCanvas* C, int W, int H) {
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
  if (Enabled())
    for (int r = 0; r < FNoOfLines; ++r) DrawRowCells(r, 0, FNoOfChars - 1);
  CopyToCanvas(Rect(0, 0, Width() + 2, Height() + 2));
}

}  // namespace korvan
