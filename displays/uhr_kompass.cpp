// The compass course indicator: the damped course, its two readouts and the needle.

#include <algorithm>
#include <cmath>
#include <string>

#include "displays/panel_p.h"
#include "displays/uhr.h"
#include "foundation/korvan_routines.h"
#include "foundation/korvan_timer.h"

namespace korvan {

namespace {

constexpr TColor kColBack = 0x800000;
// Every tick of the shared timer.
constexpr Word kDampMs = 10;
constexpr int kReadoutCells = 4;
constexpr int kPad = 2;

TRect TriangleBox(const std::array<TPoint, 3>& P) {
  int l = P[0].x, t = P[0].y, r = P[0].x, b = P[0].y;
  for (const TPoint& p : P) {
    l = std::min(l, p.x);
    t = std::min(t, p.y);
    r = std::max(r, p.x);
    b = std::max(b, p.y);
  }
  return Rect(l - kPad, t - kPad, r + kPad + 1, b + kPad + 1);
}

// Cells a readout text fills: a point rides on the digit before it.
int Cells(const std::string& S) {
  int n = 0;
  for (std::size_t i = 0; i < S.size(); ++i)
    if (!(S[i] == '.' && i > 0)) ++n;
  return n;
}

// Tenths of a degree with one decimal, padded to five characters; a value whose text would
// not fit the four cells drops its decimal rather than its last digit.
std::string ReadoutText(double Tenths) {
  std::string s = FloatToStrF(Tenths / 10, ffFixed, 5, 1);
  if (Cells(s) > kReadoutCells) s = FloatToStrF(Tenths / 10, ffFixed, 5, 0);
  while (s.size() < 5) s.insert(s.begin(), ' ');
  return s;
}

}  // namespace

KORVAN_PUBLISHED(TKompass) {
  p.Int("CourseIs", &TKompass::CourseIs, &TKompass::SetCourseIs, 0);
  p.Int("CourseShould", &TKompass::CourseShould, &TKompass::SetCourseShould, 0);
  p.Int("Damping", &TKompass::Damping, &TKompass::SetDamping, 0);
  p.Enum("Shape", &TKompass::Shape, &TKompass::SetShape, sstRoundRect);
  p.Color("ColShape", &TKompass::ColShape, &TKompass::SetColShape, clWhite);
  p.Color("ColBack", &TKompass::ColBack, &TKompass::SetColBack, kColBack);
  p.Color("ColCircleBord", &TKompass::ColCircleBord, &TKompass::SetColCircleBord, 0xFF);
  p.Color("ColCircle", &TKompass::ColCircle, &TKompass::SetColCircle, 0xFF00);
  p.Color("ColInner", &TKompass::ColInner, &TKompass::SetColInner, clBtnFace);
  p.Color("ColPointer", &TKompass::ColPointer, &TKompass::SetColPointer, 0xFF);
  p.Color("ColPointerBord", &TKompass::ColPointerBord, &TKompass::SetColPointerBord, clWhite);
  p.Color("ColDBack", &TKompass::ColDBack, &TKompass::SetColDBack, 0);
  p.Color("ColDBord", &TKompass::ColDBord, &TKompass::SetColDBord, clWhite);
  p.Color("ColDisp1", &TKompass::ColDisp1, &TKompass::SetColDisp1, 0xFF00);
  p.Color("ColDisp2", &TKompass::ColDisp2, &TKompass::SetColDisp2, 0xFFFF);
  p.Bool("DispItalic", &TKompass::DispItalic, &TKompass::SetDispItalic, false);
  p.Font("Font", &TKompass::Font);
  p.Enum("Align", &TKompass::Align, &TKompass::SetAlign, alNone);
  p.Event("onClick", &TKompass::onClick);
  p.Event("onDblClick", &TKompass::OnDblClick);
}

TKompass::TKompass(TComponent* AOwner) : TCustomModelDial(AOwner) {
  FTimerId = AddTimer([this](TObject* Sender) { DampExpired(Sender); });
  EnableTimer(FTimerId, kDampMs);
}

TKompass::~TKompass() { RemoveTimer(FTimerId); }

void TKompass::SetRowsItalic(bool Value) {
  FCourseRow.Italic = Value;
  FDevRow.Italic = Value;
}

void TKompass::SetCourseIs(int Value) {
  if (Value >= 3600) Value -= 3600;
  else if (Value < -3599) Value += 3600;
  if (Value == FCourseIs) return;
  FCourseIs = Value;
  if (FDamping == 0) DispKurs(false);
}

void TKompass::SetCourseShould(int Value) {
  FCourseShould = Value;
  // The deviation goes to the screen at once, without a damping step.
  if (FPainted && DispDigits(false)) {
    const std::vector<TRect> under = ShowReadouts();
    if (!under.empty()) DrawNeedle(under, false);
  }
}

void TKompass::SetDamping(int Value) {
  if (Value == FDamping) return;
  FDamping = std::clamp(Value, 0, kMaxDamping);
}

void TKompass::SetColCircleBord(TColor Value) { SetAndInvalidate(FColCircleBord, Value); }
void TKompass::SetColCircle(TColor Value) { SetAndInvalidate(FColCircle, Value); }
void TKompass::SetColInner(TColor Value) { SetAndInvalidate(FColInner, Value); }
void TKompass::SetColPointer(TColor Value) { SetAndInvalidate(FColPointer, Value); }
void TKompass::SetColPointerBord(TColor Value) { SetAndInvalidate(FColPointerBord, Value); }
void TKompass::SetColDBack(TColor Value) { SetAndInvalidate(FColDBack, Value); }
void TKompass::SetColDBord(TColor Value) { SetAndInvalidate(FColDBord, Value); }
void TKompass::SetColDisp1(TColor Value) { SetAndInvalidate(FColDisp1, Value); }
void TKompass::SetColDisp2(TColor Value) { SetAndInvalidate(FColDisp2, Value); }

void TKompass::DampExpired(TObject*) { DispKurs(false); }

bool TKompass::DispDigits(bool Forced) {
  if (!FPainted) return false;
  TCanvas* back = FBackBmp->Canvas();
  bool painted = false;
  // The course reads 0.0 to 359.9 however the shown course lies.
  double course = std::fmod(FShown, 3600.0);
  if (course < 0) course += 3600.0;
  painted |= PaintRowText(FCourseRow, FCourseText, ReadoutText(course), Forced, back, FColDisp1);
  double d = FCourseShould - FShown;
  if (d <= -1800) d += 3600;
  else if (d > 1800) d -= 3600;
  painted |= PaintRowText(FDevRow, FDevText, ReadoutText(d), Forced, back, FColDisp2);
  return painted;
}

void TKompass::DispKurs(bool Forced) {
  if (!FPainted) return;
  if (FDamping != 0) FShown = (FDamping * FShown + FCourseIs) / (FDamping + 1);
  else FShown = FCourseIs;
  if (Forced) {
    DispDigits(true);
    DrawNeedle({}, true);
    return;
  }
  // The readouts go to the screen straight from the background; the needle is redrawn over
  // them only where it reaches them.
  std::vector<TRect> under;
  const bool digits = DispDigits(false);
  if (digits) under = ShowReadouts();
  TPoint tip;
  RotatePnt(FShown / 10, FCentre, FNorthTemplate[0], tip);
  if (tip == FNorth[0] && under.empty()) return;
  DrawNeedle(under, false);
}

std::vector<TRect> TKompass::ShowReadouts() {
  TRect both;
  UnionRect(both, FCourseRect, FDevRect);
  Canvas()->CopyRect(both, FBackBmp->Canvas(), both);
  TRect hit;
  for (const TRect& r : {TriangleBox(FNorth), TriangleBox(FSouth)})
    if (IntersectRect(hit, r, both)) return {both};
  return {};
}

// Restores the needle's last place and the Extra rectangles from the background (all of it
// when Whole) and draws the needle at the shown course. The control's surface is retained
// and reaches the screen as a whole, so the needle is composed on it directly: a work copy
// would only add a copy per change.
void TKompass::DrawNeedle(const std::vector<TRect>& Extra, bool Whole) {
  TCanvas* screen = Canvas();
  TCanvas* back = FBackBmp->Canvas();
  const TRect all = Rect(0, 0, Width(), Height());
  if (Whole) {
    screen->CopyRect(all, back, all);
  } else {
    std::vector<TRect> dirty = Extra;
    dirty.push_back(TriangleBox(FNorth));
    dirty.push_back(TriangleBox(FSouth));
    for (const TRect& r : Joined(dirty)) {
      TRect c;
      if (IntersectRect(c, r, all)) screen->CopyRect(c, back, c);
    }
  }
  const double angle = FShown / 10;
  for (std::size_t i = 0; i < 3; ++i) {
    RotatePnt(angle, FCentre, FNorthTemplate[i], FNorth[i]);
    RotatePnt(angle, FCentre, FSouthTemplate[i], FSouth[i]);
  }
  panel_detail::SolidPen(screen, FColPointerBord);
  screen->Brush()->SetStyle(bsSolid);
  screen->Brush()->SetColor(FColPointer);
  screen->Polygon({FNorth.begin(), FNorth.end()});
  screen->Polygon({FSouth.begin(), FSouth.end()});
}

void TKompass::Paint() {
  PaintDial();
  TCanvas* C = FBackBmp->Canvas();
  const int u = FMap.Unit, a = FMap.Margin;

  TRect outer = FMap.Square();
  InflateRect(outer, -2 * u, -2 * u);
  TRect inner = outer;
  InflateRect(inner, -2 * u, -2 * u);
  panel_detail::SolidPen(C, FColCircleBord);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColCircle);
  C->Ellipse(outer);
  C->Brush()->SetColor(FColInner);
  C->Ellipse(inner);

  const int cx = FCentre.x, t = inner.Top, b = inner.Bottom;
  FNorthTemplate = {TPoint{cx, t + 2}, {cx - 2 * u, t + 2 + 4 * u}, {cx + 2 * u, t + 2 + 4 * u}};
  FSouthTemplate = {TPoint{cx, b - 5 - 4 * u}, {cx - 2 * u, b - 5}, {cx + 2 * u, b - 5}};
  FNorth = {};
  FSouth = {};
  FCourseText.clear();
  FDevText.clear();

  C->Pen()->SetColor(FColDBord);
  C->Brush()->SetColor(FColDBack);
  auto display = [&](TDigDisplay& Row, TRect& R, int Top, int Bottom) {
    const TPoint p = FMap.Map(-400, Top), q = FMap.Map(400, Bottom);
    R = Rect(p.x, p.y, q.x, q.y);
    C->Rectangle(R);
    const int in = R.Height() / 10;
    Row.Init(Rect(R.Left + in, R.Top + in, R.Right - in, R.Bottom - in), kReadoutCells, FColDBack);
  };
  display(FCourseRow, FCourseRect, 310, 20);
  display(FDevRow, FDevRect, -20, -310);

  C->Font()->SetHeight(3 * a / 8);
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColInner);
  auto label = [C](const std::string& Text, const TRect& Over, int Top) {
    C->TextOut(Over.Left + (Over.Width() - C->TextWidth(Text)) / 2, Top, Text);
  };
  label("course", FCourseRect, FCourseRect.Top - (a / 2) * 4 / 5);
  label("dev", FDevRect, FDevRect.Bottom);

  DispKurs(true);
  SetState(Down());
  if (OnRepaint) OnRepaint(this);
}

}  // namespace korvan
