// Unit Uhr: the model mapping and outline both dials share, the alarm clock and registration.

#include "displays/uhr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "displays/panel_p.h"
#include "foundation/korvan_routines.h"
#include "foundation/korvan_timer.h"

namespace korvan {

using namespace panel_detail;

namespace {

// Paints a clock dial in two layers and keeps its hands, digit rows and alarm running. Paint
// computes the mapping first, draws the static dial into the background bitmap, stores hand
// templates pointing at twelve, and ends in DrawValue(true). The timer and the time setters enter
// at DrawValue too, which does nothing until a first Paint has set FPainted. It updates the digit
// rows in the background, restores the work bitmap from there, draws the rotated hands on top and
// copies the affected rectangles to the control. The alarm check runs last, after the picture is
// up.
constexpr int kCreateSide = 200;
constexpr TColor kColBack = 0x800000;
constexpr TColor kLedRing = 0x808080;
constexpr TColor kLedRingFill = 0x80;
constexpr TColor kTagColor = 0xC0C0C0;
constexpr int kTagHeight = -9;
constexpr TColor kDarkMask = static_cast<TColor>(0xFF606060);
constexpr int kPad = 2;  // room for pen widths round a drawn shape

// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

TRect CircleBox(TPoint C, int R) { return Rect(C.x - R, C.y - R, C.x + R, C.y + R); }

// P must hold at least one point. The extra 1 on the right and bottom is there because those edges
// are exclusive: a single point at (10, 10) gives 8..13, which covers pixels 8 to 12.
template <class Points>
TRect BoxOf(const Points& P) {
  TRect r = Rect(P[0].x, P[0].y, P[0].x, P[0].y);
  for (const TPoint& p : P) {
    r.Left = std::min(r.Left, p.x);
    r.Top = std::min(r.Top, p.y);
    r.Right = std::max(r.Right, p.x);
    r.Bottom = std::max(r.Bottom, p.y);
  }
  return Rect(r.Left - kPad, r.Top - kPad, r.Right + kPad + 1, r.Bottom + kPad + 1);
}

// Day, month and year with two digits each, in the order of the process-wide short date
// format, joined by points that ride on the digits: six cells, whatever the separator is.
std::string DateRowText(TDateTime t) {
  Word y = 0, m = 0, d = 0;
  DecodeDate(t, y, m, d);
  std::string order;
  // The first appearance of each letter fixes its place, so "yyyy-MM-dd" yields "ymd". The cast to
  // unsigned char matters because tolower is undefined for negative values.
  for (char c : FormatSettings().ShortDateFormat) {
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((l == 'd' || l == 'm' || l == 'y') && order.find(l) == std::string::npos) order += l;
  }
  // A format that lacks one of the three letters would leave cells of the row unfilled, so day,
  // month, year is used instead.
  if (order.size() != 3) order = "dmy";
  std::string text;
  for (char l : order) {
    const unsigned v = l == 'd' ? d : l == 'm' ? m : y % 100u;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02u", v);
    if (!text.empty()) text += '.';
    text += buf;
  }
  return text;
}

// Hours, minutes and seconds in six cells.
std::string TimeRowText(TDateTime t) {
  Word h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(t, h, m, s, ms);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", unsigned{h}, unsigned{m}, unsigned{s});
  return buf;
}

// The style has to be set along with the colour, because Paint leaves the brush on bsClear after
// writing text.
void SetBrush(TCanvas* C, TColor Color) {
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(Color);
}

}  // namespace

// ---- Mapping ------------------------------------------------------------------------------------

void TModelMap::Compute(const TRect& Inner, int Width, int Height) {
  const int s = std::min(Width, Height);
  // Taken from the control's outer size, not from Inner: a 200 by 200 control gives 5, and a
  // shorter side below 40 gives 0.
  Unit = s / 40;
  TRect r = Inner;
  InflateRect(r, -Unit, -Unit);
  X0 = r.Left;
  Y0 = r.Top;
  // At least 1, since W and H are divisors below.
  W = std::max(r.Width(), 1);
  H = std::max(r.Height(), 1);
  // The shorter axis spans -1000..1000 and the longer one is stretched in proportion, so a unit
  // has about the same pixel length both ways. With W = 100 and H = 200, YMax becomes 2000 and
  // YRange 4000.
  if (Width < Height) {
    XMin = -1000;
    XRange = 2000;
    YMax = RoundHalfEven(H * 1000.0 / W);
    YRange = std::max(2 * YMax, 1);
    Margin = W / 4;
  } else {
    YMax = 1000;
    YRange = 2000;
    XMin = -RoundHalfEven(W * 1000.0 / H);
    XRange = std::max(std::abs(2 * XMin), 1);
    Margin = H / 4;
  }
}

// Y is measured downwards from YMax, which turns the upward model axis into downward pixels. X
// must not lie left of XMin, nor Y above YMax, because abs would mirror such a point back inside.
// With W = 180 and XRange = 2000, X = 0 lands at X0 + 90.
TPoint TModelMap::Map(int X, int Y) const {
  return {std::abs(X - XMin) * W / XRange + X0, std::abs(Y - YMax) * H / YRange + Y0};
}

TRect TModelMap::Square() const {
  const TPoint a = Map(-1000, 1000), b = Map(1000, -1000);
  return Rect(a.x, a.y, b.x, b.y);
}

// ---- TCustomModelDial ---------------------------------------------------------------------------

KORVAN_PUBLISHED(TCustomModelDial) {}

TCustomModelDial::TCustomModelDial(TComponent* AOwner) : TKorvanBase(AOwner) {
  FColBack = kColBack;
  SetBounds(Left(), Top(), kCreateSide, kCreateSide);
}

void TCustomModelDial::SetShape(TShapeTypeT Value) { SetAndInvalidate(FShape, Value); }
void TCustomModelDial::SetColShape(TColor Value) { SetAndInvalidate(FColShape, Value); }
void TCustomModelDial::StyleChanged(TObject*) { Invalidate(); }

// The digit rows belong to the derived dial, so the flag reaches them through the virtual
// SetRowsItalic. That function is pure here, so this setter must not be called from this class's
// constructor.
void TCustomModelDial::SetDispItalic(bool Value) {
  FDispItalic = Value;
  SetRowsItalic(Value);
  Invalidate();
}

void TCustomModelDial::PaintDial() {
  TKorvanBase::Paint();
  FPainted = true;
  TCanvas* C = FBackBmp->Canvas();
  C->SetFont(Font());
  // The mapping must be fresh before FCentre, the outline or anything in the derived Paint is
  // worked out, as they all depend on the current size.
  FMap.Compute(FInnerRect, Width(), Height());
  FCentre = FMap.Map(0, 0);

  SolidPen(C, FColShape, 1);
  SetBrush(C, FColBack);
  const int a = FMap.Margin;
  TRect area = FMap.Area();
  // A side whose flag is off moves outwards by a quarter of the shorter mapped side, which
  // normally pushes that edge of the outline past the control. This affects the two rectangle
  // shapes; the squares and the circle use sq.
  if (!FBordLeft) area.Left -= a;
  if (!FBordTop) area.Top -= a;
  if (!FBordRight) area.Right += a;
  if (!FBordBottom) area.Bottom += a;
  const TRect sq = FMap.Square();
  switch (FShape) {
    case sstRectangle: C->Rectangle(area); break;
    case sstRoundRect: C->RoundRect(area.Left, area.Top, area.Right, area.Bottom, a / 2, a / 2); break;
    case sstSquare: C->Rectangle(sq); break;
    case sstRoundSquare: C->RoundRect(sq.Left, sq.Top, sq.Right, sq.Bottom, a / 2, a / 2); break;
    case sstCircle: C->Ellipse(sq); break;
  }
}

std::vector<TRect> TCustomModelDial::Joined(std::vector<TRect> Rects) {
  // The scan restarts after each merge because the grown rectangle may now reach one already
  // tested. With spans 0..10, 20..30 and 5..25, the first and third join to 0..25, and the next
  // pass takes in 20..30. Each merge removes one entry, so the loop ends.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < Rects.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < Rects.size() && !merged; ++j) {
        TRect both;
        if (!IntersectRect(both, Rects[i], Rects[j])) continue;
        UnionRect(Rects[i], Rects[i], Rects[j]);
        Rects.erase(Rects.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
      }
  }
  return Rects;
}

bool TCustomModelDial::PaintRowText(TDigDisplay& Row, std::string& Last, const std::string& Text,
                                    bool Forced, TCanvas* Canvas, TColor Color) {
  // An empty Last means the row has no known content, as after Paint has cleared the texts, so it
  // is painted in full.
  if (Forced || Last.empty()) {
    Row.PaintStr(Text, Canvas, Color);
    Last = Text;
    return true;
  }
  if (Text == Last) return false;
  // Cell by cell, a cell being a character and the point riding on it.
  auto riding = [](const std::string& S, std::size_t i) {
    return i + 1 < S.size() && std::strchr(".,:;", S[i + 1]) ? S[i + 1] : '\0';
  };
  std::size_t i = 0, j = 0;
  // pos counts cells from 1, while i and j count characters and step by two when a point shares
  // the cell. Going from "12:34:59" to "12:35:00" repaints cells 4, 5 and 6. Cells left over from
  // a longer Last are not wiped, so both texts should fill the same number of cells.
  for (int pos = 1; i < Text.size(); ++pos) {
    const char pt = riding(Text, i);
    const bool same = j < Last.size() && Last[j] == Text[i] && riding(Last, j) == pt;
    if (!same) Row.PaintCh(Text[i], pt, pos, Canvas, Color);
    i += pt ? 2 : 1;
    if (j < Last.size()) j += riding(Last, j) ? 2 : 1;
  }
  Last = Text;
  return true;
}

// The rectangles are clipped to the control, and those wholly outside are dropped.
void TCustomModelDial::ShowWork(const std::vector<TRect>& Rects) {
  const TRect all = Rect(0, 0, Width(), Height());
  if (Rects.empty()) {
    Canvas()->CopyRect(all, FWorkBmp->Canvas(), all);
    return;
  }
  for (const TRect& r : Joined(Rects)) {
    TRect c;
    if (IntersectRect(c, r, all)) Canvas()->CopyRect(c, FWorkBmp->Canvas(), c);
  }
}

// Unlike in ShowWork, an empty list copies nothing here.
void TCustomModelDial::RestoreWork(const std::vector<TRect>& Rects) {
  const TRect all = Rect(0, 0, Width(), Height());
  for (const TRect& r : Joined(Rects)) {
    TRect c;
    if (IntersectRect(c, r, all)) FWorkBmp->Canvas()->CopyRect(c, FBackBmp->Canvas(), c);
  }
}

// ---- TDurare: properties ------------------------------------------------------------------------

KORVAN_PUBLISHED(TDurare) {
  // For fields initialised in the header, the last argument repeats that initial value; change
  // both together.
  p.Bool("AlarmOn", &TDurare::AlarmOn, &TDurare::SetAlarmOn, false);
  p.Int("AlarmHour", &TDurare::AlarmHour, &TDurare::SetAlarmHour, 0);
  p.Int("AlarmMin", &TDurare::AlarmMin, &TDurare::SetAlarmMin, 0);
  p.Int("AlarmTon", &TDurare::AlarmTon, &TDurare::SetAlarmTon, 0);
  p.Event("OnAlarm", &TDurare::OnAlarm);
  // Stands ahead of the time and date properties because their setters ignore values until
  // UserTime is set, which matters to a reader that applies properties in this order.
  p.Bool("UserTime", &TDurare::UserTime, &TDurare::SetUserTime, false);
  p.Float("TimeDT", &TDurare::TimeDT, &TDurare::SetTimeDT, 0.0);
  p.Float("DateDT", &TDurare::DateDT, &TDurare::SetDateDT, 0.0);
  p.Int("TimeHour", &TDurare::TimeHour, &TDurare::SetTimeHour, 0);
  p.Int("TimeMin", &TDurare::TimeMin, &TDurare::SetTimeMin, 0);
  p.Int("TimeSec", &TDurare::TimeSec, &TDurare::SetTimeSec, 0);
  p.Bool("DispTEna", &TDurare::DispTEna, &TDurare::SetDispTEna, false);
  p.Bool("DispDEna", &TDurare::DispDEna, &TDurare::SetDispDEna, false);
  p.Bool("DispItalic", &TDurare::DispItalic, &TDurare::SetDispItalic, false);
  p.Enum("Shape", &TDurare::Shape, &TDurare::SetShape, sstRoundRect);
  p.Color("ColShape", &TDurare::ColShape, &TDurare::SetColShape, clWhite);
  p.Color("ColBack", &TDurare::ColBack, &TDurare::SetColBack, kColBack);
  p.Color("ColSkala", &TDurare::ColSkala, &TDurare::SetColSkala, clWhite);
  p.Color("ColCircle", &TDurare::ColCircle, &TDurare::SetColCircle, 0x808080);
  p.Color("ColPointerH", &TDurare::ColPointerH, &TDurare::SetColPointerH, clWhite);
  p.Color("ColPointerM", &TDurare::ColPointerM, &TDurare::SetColPointerM, clWhite);
  p.Color("ColPointerS", &TDurare::ColPointerS, &TDurare::SetColPointerS, 0xFF00FF);
  p.Color("ColDBack", &TDurare::ColDBack, &TDurare::SetColDBack, 0);
  p.Color("ColDRand", &TDurare::ColDRand, &TDurare::SetColDRand, clWhite);
  p.Color("ColDisplay", &TDurare::ColDisplay, &TDurare::SetColDisplay, 0xFFFF00);
  p.Color("ColLed1", &TDurare::ColLed1, &TDurare::SetColLed1, 0xFF);
  p.Bool("FontAutom", &TDurare::FontAutom, &TDurare::SetFontAutom, true);
  p.Font("Font", &TDurare::Font);
  p.Enum("Align", &TDurare::Align, &TDurare::SetAlign, alNone);
  p.Event("onClick", &TDurare::onClick);
  p.Event("onDblClick", &TDurare::OnDblClick);
}

TDurare::TDurare(TComponent* AOwner) : TCustomModelDial(AOwner) {
  Font()->SetColor(clWhite);
  FTimerId = AddTimer([this](TObject* Sender) { TimerExpired(Sender); });
  EnableTimer(FTimerId, kTickMs);
}

// The timer's callback holds this, so it has to be removed before the object goes away.
TDurare::~TDurare() { RemoveTimer(FTimerId); }

void TDurare::SetRowsItalic(bool Value) {
  FDateRow.Italic = Value;
  FTimeRow.Italic = Value;
}

void TDurare::SetAlarmOn(bool Value) {
  // Writing true again does not re-arm an alarm that has gone off; it must be switched off and on.
  if (Value == FAlarmOn) return;
  FAlarmOn = Value;
  FArmed = Value;
  SwitchLed1(Value);
}

// Nothing is redrawn here. After a switch back to false, the next tick or repaint brings up the
// system time.
void TDurare::SetUserTime(bool Value) {
  if (Value) DisableTimer(FTimerId);
  else EnableTimer(FTimerId, kTickMs);
  FUserTime = Value;
}

void TDurare::SetTimeDT(TDateTime Value) {
  if (!FUserTime || Value == FTimeDT) return;
  FTimeDT = Value;
  DrawValue(true);
}

void TDurare::SetDateDT(TDateTime Value) {
  if (!FUserTime || Value == FDateDT) return;
  FDateDT = Value;
  DrawValue(true);
}

void TDurare::SetTimeHour(Word Value) {
  // The value is wrapped before the comparison: 25 counts as 1 and is ignored if the hour is
  // already 1.
  if (!FUserTime || Value % 24 == FHour) return;
  FHour = Value % 24;
  // The minute and second come from the last redraw. The date part of FTimeDT is lost, which does
  // no harm because ShownTime uses just its fraction.
  FTimeDT = EncodeTime(FHour, FMin, FSec, 0);
  DrawValue(true);
}

void TDurare::SetTimeMin(Word Value) {
  if (!FUserTime || Value % 60 == FMin) return;
  FMin = Value % 60;
  FTimeDT = EncodeTime(FHour, FMin, FSec, 0);
  DrawValue(true);
}

void TDurare::SetTimeSec(Word Value) {
  if (!FUserTime || Value % 60 == FSec) return;
  FSec = Value % 60;
  FTimeDT = EncodeTime(FHour, FMin, FSec, 0);
  // No forcing is needed: a new second normally moves the tip, and DrawValue redraws the hands for
  // that. A changed hour or minute leaves the tip in place, hence the forced calls above.
  DrawValue(false);
}

void TDurare::SetDispTEna(bool Value) { SetAndInvalidate(FDispTEna, Value); }
void TDurare::SetDispDEna(bool Value) { SetAndInvalidate(FDispDEna, Value); }
void TDurare::SetColSkala(TColor Value) { SetAndInvalidate(FColSkala, Value); }
void TDurare::SetColCircle(TColor Value) { SetAndInvalidate(FColCircle, Value); }
void TDurare::SetColPointerH(TColor Value) { SetAndInvalidate(FColPointerH, Value); }
void TDurare::SetColPointerM(TColor Value) { SetAndInvalidate(FColPointerM, Value); }
void TDurare::SetColPointerS(TColor Value) { SetAndInvalidate(FColPointerS, Value); }
void TDurare::SetColDBack(TColor Value) { SetAndInvalidate(FColDBack, Value); }
void TDurare::SetColDRand(TColor Value) { SetAndInvalidate(FColDRand, Value); }
void TDurare::SetColDisplay(TColor Value) { SetAndInvalidate(FColDisplay, Value); }

void TDurare::SetColLed1(TColor Value) {
  FColLed1 = Value;
  SwitchLed1(false);
}

// Draws into the background alone; the LED reaches the screen when DrawValue next composes the
// picture. Before the first Paint its centre and radius are not set.
void TDurare::SwitchLed1(bool On) {
  if (!FPainted) return;
  TCanvas* C = FBackBmp->Canvas();
  SolidPen(C, clBlack, 1);
  // ColorToRGB must come before the mask, which would otherwise cut into a system colour's index.
  // The default 0xFF darkens to 0x60.
  SetBrush(C, On ? FColLed1 : ColorToRGB(FColLed1) & kDarkMask);
  C->Ellipse(CircleBox(FLedCentre, FLedRadius));
}

void TDurare::TimerExpired(TObject*) { DrawValue(false); }

// ---- TDurare: painting --------------------------------------------------------------------------

TDateTime TDurare::ShownTime() const {
  if (!FUserTime) return Now();
  // The integer part of a TDateTime is the day and the fraction the time of day: a date of
  // 45000.75 with a time of 1.25 shows 45000.25.
  return std::floor(FDateDT) + (FTimeDT - std::floor(FTimeDT));
}

void TDurare::Paint() {
  PaintDial();
  TCanvas* C = FBackBmp->Canvas();
  // Both points lie on the twelve o'clock axis; each tick is this pair turned by 30 degrees per
  // hour.
  const TPoint p670 = FMap.Map(0, 670), p760 = FMap.Map(0, 760);

  SolidPen(C, FColSkala, 2);
  C->Brush()->SetStyle(bsClear);
  // The numerals are twice as high as a tick is long. With H = 180 the points lie 8 pixels apart,
  // giving a height of 16.
  if (FFontAutom) C->Font()->SetHeight(2 * (p670.y - p760.y));
  const int fh = C->TextHeight("2");
  const int boxW = C->TextWidth("2") + 1;
  for (int i = 1; i <= 12; ++i) {
    TPoint a, b;
    RotatePnt(i * 30, FCentre, p670, a);
    RotatePnt(i * 30, FCentre, p760, b);
    C->MoveTo(a.x, a.y);
    C->LineTo(b.x, b.y);
    // The numeral's box is centred 0.7 font heights beyond the tick's outer end.
    const double dx = b.x - FCentre.x, dy = b.y - FCentre.y;
    // Held at 1 or more so that a dial shrunk to a point does not divide by zero.
    const double len = std::max(std::hypot(dx, dy), 1.0);
    const int cx = static_cast<int>(std::lround(b.x + dx / len * 0.7 * fh));
    const int cy = static_cast<int>(std::lround(b.y + dy / len * 0.7 * fh));
    const TRect box = Rect(cx - boxW / 2, cy - fh / 2, cx - boxW / 2 + boxW, cy - fh / 2 + fh);
    const std::string num = std::to_string(i);
    // The box is one digit wide, so for 10 to 12 the offset turns negative and the wider text
    // stays centred.
    C->TextOut(box.Left + (box.Width() - C->TextWidth(num)) / 2, box.Top, num);
  }

  SolidPen(C, FColDRand, 1);
  SetBrush(C, FColDBack);
  auto display = [&](TDigDisplay& Row, TRect& R, int Top, int Bottom) {
    const TPoint a = FMap.Map(-455, Top), b = FMap.Map(455, Bottom);
    R = Rect(a.x, a.y, b.x, b.y);
    C->Rectangle(R);
    const int in = R.Height() / 10;
    Row.Init(Rect(R.Left + in, R.Top + in, R.Right - in, R.Bottom - in), 6, FColDBack);
  };
  // Clearing the texts makes the next PaintRowText fill the whole row, since the frames drawn
  // below wipe the old digits. A disabled row keeps an empty rectangle.
  FDateRect = FTimeRect = TRect{};
  FDateText.clear();
  FTimeText.clear();
  if (FDispDEna) display(FDateRow, FDateRect, 380, 150);
  if (FDispTEna) display(FTimeRow, FTimeRect, -150, -380);

  const int r = FMap.Map(80, 0).x - FCentre.x;
  SolidPen(C, FColShape, 1);
  SetBrush(C, FColCircle);
  C->Ellipse(CircleBox(FCentre, r));

  // Half the width of the hour hand; the minute hand gets two thirds of it. A Unit of 5 gives w =
  // 3 and mw = 2.
  const int w = std::max(2, (2 * FMap.Unit) / 3);
  const int cx = FCentre.x, cy = FCentre.y;
  FTipTemplate = p760;
  const int mw = 2 * w / 3;
  // Both broad hands start at the hub's rim, not at its centre, so the hub stays visible.
  // DrawValue rotates these upright outlines afresh each time, so rounding errors do not add up.
  FMinuteTemplate = {TPoint{cx - mw, p670.y}, {cx + mw, p670.y}, {cx + mw, cy - r}, {cx - mw, cy - r}};
  const int ht = p760.y + 4 * r;
  FHourTemplate = {TPoint{cx - w, ht}, {cx + w, ht}, {cx + w, cy - r}, {cx - w, cy - r}};

  const int q = 3 * r / 4;
  const TRect area = FMap.Area();
  FLedCentre = {area.Left + 5 * q / 2, area.Bottom - 5 * q / 2};
  SolidPen(C, kLedRing, 1);
  SetBrush(C, kLedRingFill);
  C->Ellipse(CircleBox(FLedCentre, q));
  // One pixel smaller than the ring, so that SwitchLed1 can repaint the lamp without covering the
  // ring.
  FLedRadius = q - 1;
  C->Brush()->SetStyle(bsClear);
  // The canvas font is changed for the tag, so the numerals have to be drawn before this.
  C->Font()->SetName("Arial");
  C->Font()->SetHeight(kTagHeight);
  C->Font()->SetStyle({});
  C->Font()->SetColor(kTagColor);
  C->TextOut(FLedCentre.x + FLedRadius + 4, FLedCentre.y - 8, ZvorStr.str());

  FLastTip = {-1, -1};
  // Needs the templates, row rectangles and LED geometry set above, and copies the complete new
  // background to the work bitmap and the screen.
  DrawValue(true);
  SetState(Down());
  if (OnRepaint) OnRepaint(this);
}

void TDurare::DrawValue(bool Forced) {
  if (!FPainted) return;
  const TDateTime t = ShownTime();
  TCanvas* back = FBackBmp->Canvas();
  std::vector<TRect> changed;
  bool rowsPainted = false;
  if (FDispDEna && PaintRowText(FDateRow, FDateText, DateRowText(t), Forced, back, FColDisplay)) {
    changed.push_back(FDateRect);
    rowsPainted = true;
  }
  if (FDispTEna &&
      PaintRowText(FTimeRow, FTimeText, TimeRowText(t), Forced || rowsPainted, back, FColDisplay)) {
    changed.push_back(FTimeRect);
    rowsPainted = true;
  }
  // Keeps the caller's request, because Forced is widened next: a repainted row forces new hands
  // but not a copy of the whole surface.
  const bool whole = Forced;
  Forced = Forced || rowsPainted;

  Word h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(t, h, m, s, ms);
  // These fields feed the TimeHour, TimeMin and TimeSec getters, and their setters build the new
  // time from them.
  FHour = h;
  FMin = m;
  FSec = s;

  TPoint tip;
  RotatePnt(s * 6, FCentre, FTipTemplate, tip);
  // Skipped when the second hand's end stays on the same pixel and no row changed, for instance on
  // two ticks within one second.
  if (tip != FLastTip || Forced) {
    // The previous hands and what changed in the background are restored from it; only
    // those places and the new hands go to the screen.
    TCanvas* work = FWorkBmp->Canvas();
    const TRect all = Rect(0, 0, Width(), Height());
    std::vector<TRect> dirty = changed;
    if (whole) {
      work->CopyRect(all, back, all);
    } else {
      dirty.insert(dirty.end(), FDrawn.begin(), FDrawn.end());
      // The lamp may have been switched in the background since the last composition, so its place
      // is refreshed each time.
      dirty.push_back(CircleBox(FLedCentre, FLedRadius + kPad));
      RestoreWork(dirty);
    }
    FLastTip = tip;
    SolidPen(work, FColPointerS, 1);
    work->MoveTo(tip.x, tip.y);
    work->LineTo(FCentre.x, FCentre.y);
    // The minute hand turns 0.1 degree per second and the hour hand 1/120: 3:30:00 is 12600
    // seconds, or 105 degrees. Afternoon hours add a full turn, which points the same way.
    const double minuteAngle = (m * 60 + s) * 0.1;
    const double hourAngle = (h * 3600 + m * 60 + s) / 120.0;
    for (std::size_t i = 0; i < 4; ++i) {
      RotatePnt(minuteAngle, FCentre, FMinuteTemplate[i], FMinute[i]);
      RotatePnt(hourAngle, FCentre, FHourTemplate[i], FHour4[i]);
    }
    work->Pen()->SetStyle(psClear);
    SetBrush(work, FColPointerM);
    work->Polygon({FMinute.begin(), FMinute.end()});
    SetBrush(work, FColPointerH);
    work->Polygon({FHour4.begin(), FHour4.end()});
    FDrawn = {BoxOf(std::array<TPoint, 2>{tip, FCentre}), BoxOf(FMinute), BoxOf(FHour4)};
    // The list now holds the old places, just restored, and the new ones, so the screen loses the
    // old hands and gains the new in one pass.
    dirty.insert(dirty.end(), FDrawn.begin(), FDrawn.end());
    ShowWork(whole ? std::vector<TRect>{} : dirty);
  }

  if (!FAlarmOn) return;
  // Runs after the composition, so the new lamp state shows at the next redraw. The phase flips on
  // each call, which makes the lamp blink with the tick.
  SwitchLed1(FLedPhase);
  FLedPhase = !FLedPhase;
  // Matches during the whole alarm minute. The alarm setters do not wrap their values, so an hour
  // of 24 or a minute of 60 never matches.
  if (h != FAlarmHour || m != FAlarmMin) return;
  if (FArmed) {
    MessageBeep(FAlarmTon);
    MessageBeep(FAlarmTon);
    // Cleared before the handler runs, so a redraw started from OnAlarm cannot raise the event
    // again. Later calls within the minute give the repeat beep, and SetAlarmOn alone arms it
    // again.
    FArmed = false;
    if (OnAlarm) OnAlarm(this);
  } else {
    MessageBeep(kRepeatBeep);
  }
}

// ---- Registration -------------------------------------------------------------------------------

void RegisterUhr() { RegisterClasses<TDurare, TKompass>(); }

namespace {

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterUhr(), true);

}  // namespace

}  // namespace korvan
