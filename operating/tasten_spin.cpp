// The spinners: TSpinBase (position, limits, buttons, repeat), the value-list spinners
// TTextSpin and TSerieSpin over item strings, and the record spinner TCombiSpin.
#include "operating/tasten_spin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "classlib/components/registry.h"
#include "classlib/graphics/painters.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

// ---- TSpinBase --------------------------------------------------------------------------------

KORVAN_PUBLISHED(TSpinBase) {
  p.Enum("Align", &TSpinBase::Align, &TSpinBase::SetAlign);
  p.Font("Font", &TSpinBase::Font);
  p.Bool("FontAutom", &TSpinBase::FontAutom, &TSpinBase::SetFontAutom);
  p.Bool("ParentFont", &TSpinBase::ParentFont, &TSpinBase::SetParentFont);
  p.Event("onChanging", &TSpinBase::onChanging);
  p.Event("onChanged", &TSpinBase::onChanged);
}

// The repeat timer calls TimerExpired, which steps for as long as a button is held.
TSpinBase::TSpinBase(TComponent* AOwner) : TRahmen(AOwner), FRepeat([this](TObject* s) { TimerExpired(s); }) {
  FBordWidth = 1;
  FBevWidth = 1;
  // A font of its own is no longer the parent's (the control's own handling), then the repaint.
  Font()->OnChange = [this, own = Font()->OnChange](TObject* s) {
    if (own) own(s);
    StyleChanged(s);
  };
}

TSpinBase::~TSpinBase() = default;

// With Limiter an index stops at the ends, without it wraps round: of three items, 3 becomes 2 or
// 0, and -1 becomes 0 or 2. The limits come last and win over the item count, so LimitDown 1 turns
// a wrapped 0 into 1. The result can therefore name no item, and the drawing methods test for
// that.
int TSpinBase::Constrained(int N) const {
  const int count = ItemCount();
  if (FLimiter) {
    if (N >= count) N = count - 1;
    if (N < 0) N = 0;
  } else {
    if (N >= count) N = 0;
    if (N < 0) N = count - 1;
  }
  if (N < FLimitDown) N = FLimitDown;
  if (N > FLimitUp) N = FLimitUp;
  return N;
}

void TSpinBase::SetPosition(int N) {
  // During reading the items and limits may not be there yet, so the number is kept as it is and
  // Loaded brings it into range.
  if (ComponentState().Contains(csReading)) {
    FPosition = N;
    return;
  }
  N = Constrained(N);
  if (N == FPosition) return;
  FPosition = N;
  DrawValue();
}

void TSpinBase::Loaded() {
  TRahmen::Loaded();
  FPosition = Constrained(FPosition);
}

// Tells whether the step was allowed, which decides if onChanging fires. Only the ends of the item
// list refuse a step, and only with Limiter; LimitUp and LimitDown act later, inside SetPosition.
bool TSpinBase::NextPosition(bool Up) {
  const int n = FPosition + (Up ? 1 : -1);
  if (FLimiter && (n >= ItemCount() || n < 0)) return false;
  SetPosition(n);
  return true;
}

// Moves a position that a new limit has left outside; one still within stays without a redraw.
void TSpinBase::CheckPosition() {
  if (FPosition < FLimitDown)
    SetPosition(FLimitDown);
  else if (FPosition > FLimitUp)
    SetPosition(FLimitUp);
}

void TSpinBase::SetLimitUp(int V) {
  // Keeps FLimitDown from exceeding FLimitUp: with LimitDown 2 a new LimitUp of 1 is raised to 2.
  // SetLimitDown does the same from the other side.
  FLimitUp = std::max(V, FLimitDown);
  CheckPosition();
}

void TSpinBase::SetLimitDown(int V) {
  FLimitDown = std::min(V, FLimitUp);
  CheckPosition();
}

void TSpinBase::SetSolidArrow(bool V) {
  if (V == FSolidArrow) return;
  FSolidArrow = V;
  Invalidate();
}

void TSpinBase::SetColDisabled(TColor V) {
  if (V == FColDisabled) return;
  FColDisabled = V;
  Paint();
}

void TSpinBase::StyleChanged(TObject*) { Invalidate(); }

// The inherited handling runs first, so Enabled() is already new when the arrows and the field
// choose their colours.
void TSpinBase::WndProc(TMessage& Message) {
  TRahmen::WndProc(Message);
  if (Message.Msg == CM_ENABLEDCHANGED) Paint();
}

// The mark tells MouseUp that this press has stepped and that onChanged is due.
void TSpinBase::Stepped() {
  FStepped = true;
  if (onChanging) onChanging(this);
}

// The button is drawn pressed before the step. A refused step leaves it pressed until MouseUp but
// starts no repeat and fires nothing. onChanging fires with Position already set.
void TSpinBase::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TRahmen::MouseDown(Button, Shift, X, Y);
  if (!Enabled()) return;
  FStepped = false;
  // DrawButtonLook sets only the pen colour, so style and mode must be right beforehand.
  Canvas()->Pen()->SetStyle(psSolid);
  Canvas()->Pen()->SetMode(pmCopy);
  const TPoint p{X, Y};
  bool taken = false;
  if (PtInRect(FUpRect, p)) {
    FUpPressed = true;
    DrawButtonLook(FUpRect, true);
    taken = NextPosition(true);
  } else if (PtInRect(FDownRect, p)) {
    FDownPressed = true;
    DrawButtonLook(FDownRect, true);
    taken = NextPosition(false);
  }
  if (!taken) return;
  Stepped();
  FRepeat.Start(FRepSpeed);
}

void TSpinBase::TimerExpired(TObject*) {
  if (!FPainted || FRepSpeed < TRepeatTimer::kMinRepSpeed) return;
  bool taken = false;
  if (FUpPressed)
    taken = NextPosition(true);
  else if (FDownPressed)
    taken = NextPosition(false);
  // The next tick is asked for even when the step was refused, and before onChanging runs.
  FRepeat.Next(FRepSpeed);
  if (taken) Stepped();
}

// The repeat stops first, so no tick can step during the release. FStepped is copied and cleared
// before other handlers run, so onChanged fires once for a press with steps, however many, and not
// at all for one without.
void TSpinBase::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FRepeat.Stop();
  if (FUpPressed) DrawButtonLook(FUpRect, false);
  if (FDownPressed) DrawButtonLook(FDownRect, false);
  FUpPressed = false;
  FDownPressed = false;
  const bool stepped = FStepped;
  FStepped = false;
  TRahmen::MouseUp(Button, Shift, X, Y);
  if (stepped && onChanged) onChanged(this);
}

// Swapping light and shadow turns the raised edge into a sunken one. The right side goes on from
// where the top line ended, so the corner order is fixed. Before the first paint the rectangles
// are not placed, hence the guard.
void TSpinBase::DrawButtonLook(const TRect& R, bool Pressed) {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  c->Pen()->SetColor(Pressed ? clBtnShadow : clBtnHighlight);
  c->MoveTo(R.Left, R.Bottom);
  c->LineTo(R.Left, R.Top);
  c->LineTo(R.Right, R.Top);
  c->Pen()->SetColor(Pressed ? clBtnHighlight : clBtnShadow);
  c->LineTo(R.Right, R.Bottom);
  c->LineTo(R.Left, R.Bottom);
}

// The shared first half of painting for TTextSpin and TCombiSpin. Field returns the area left of
// the buttons. FPainted must be set before FrameButtons, as DrawButtonLook draws nothing without
// it.
void TSpinBase::PaintStackedField(TRect& Field) {
  TRahmen::Paint();
  FPainted = true;
  TCanvas* c = Canvas();
  c->SetFont(Font());
  const int m = static_cast<int>(Round(0.04 * FInnerRect.Height()));
  Field = FInnerRect;
  InflateRect(Field, -m, -m);
  PlaceStackedButtons(Field, m);
  FrameButtons();
  const int w = FUpRect.Width(), h = FUpRect.Height();
  // The triangle keeps a quarter of the width and a fifth of the height free. In a button of 40 by
  // 20 its base runs from 10 to 30, with 4 rows left above and below.
  const int qx = w / 4, qy = h / 5, hx = w / 2;
  const TRect& u = FUpRect;
  const TRect& d = FDownRect;
  DrawArrow({{u.Left + qx, u.Bottom - qy}, {u.Right - qx, u.Bottom - qy}, {u.Left + hx, u.Top + qy}});
  DrawArrow({{d.Left + qx, d.Top + qy}, {d.Right - qx, d.Top + qy}, {d.Left + hx, d.Bottom - qy}});
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  Frame3D(c, Field, clBtnShadow, clBtnHighlight, 1);
}

// Halves the right end of the field into two buttons, each one and a half times as wide as high. A
// field of 100 by 30 with M = 1 gives h = 15 and a width of 22, so the buttons start at 78 and the
// field ends at 75.
void TSpinBase::PlaceStackedButtons(TRect& Field, int M) {
  FUpRect = FDownRect = Field;
  const int h = FUpRect.Height() / 2;
  FUpRect.Left = FUpRect.Right - (3 * h) / 2;
  FUpRect.Bottom = FUpRect.Top + h;
  FDownRect.Left = FUpRect.Left;
  FDownRect.Top = FUpRect.Bottom;
  Field.Right = FUpRect.Left - 3 * M;
}

void TSpinBase::FrameButtons() {
  TCanvas* c = Canvas();
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Brush()->SetColor(clBlack);
  c->Brush()->SetStyle(bsSolid);
  for (TRect* r : {&FUpRect, &FDownRect}) {
    // One pixel more to the right and below, so that stacked buttons share the black line between
    // them.
    c->FrameRect(Rect(r->Left, r->Top, r->Right + 1, r->Bottom + 1));
    // The rectangles stay shrunk: mouse hits and arrows use the area inside the black line. Each
    // Paint must therefore place them anew before framing, or they would shrink further every
    // time.
    InflateRect(*r, -1, -1);
    DrawButtonLook(*r, false);
  }
}

void TSpinBase::DrawArrow(const std::vector<TPoint>& Triangle) {
  TCanvas* c = Canvas();
  const TColor colour = Enabled() ? clBlack : clBtnShadow;
  c->Pen()->SetColor(colour);
  c->Brush()->SetColor(colour);
  // Without SolidArrow only the outline is drawn. The brush goes back to solid afterwards for the
  // fills that follow.
  c->Brush()->SetStyle(FSolidArrow ? bsSolid : bsClear);
  c->Polygon(Triangle);
  c->Brush()->SetStyle(bsSolid);
}

// Steps the canvas font until 1.1 times its height meets TH, so a height of 20 suits a field of
// 22. Growing stops at the first size that reaches TH. Only the canvas font changes, so each paint
// starts again from Font. Without FontAutom the height is returned as it stands.
int TSpinBase::FitFont(int TH) {
  TFont* f = Canvas()->Font();
  auto fits = [f] { return static_cast<int>(Round(1.1 * std::abs(f->Height()))); };
  if (!FFontAutom) return std::abs(f->Height());
  if (TH < std::abs(f->Height())) {
    // A field too low for any font ends at size 1.
    while (fits() > TH && f->Size() > 1) f->SetSize(f->Size() - 1);
  } else {
    while (fits() < TH) f->SetSize(f->Size() + 1);
  }
  return std::abs(f->Height());
}

// ---- TValueSpin -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TValueSpin) {
  p.Bool("Limiter", &TValueSpin::Limiter, &TValueSpin::SetLimiter);
  p.Int("RepSpeed", &TValueSpin::RepSpeed, &TValueSpin::SetRepSpeed);
  p.Strings("PosText", &TValueSpin::PosText);
  p.Int("Position", &TValueSpin::Position, &TValueSpin::SetPosition);
  // A position without an item has no fields to write.
  p.String("PosString", &TValueSpin::PosString, &TValueSpin::SetPosString, std::nullopt)
      .StoredIf(&TValueSpin::HasItem);
  p.Int("PosInteger", &TValueSpin::PosInteger, &TValueSpin::SetPosInteger).StoredIf(&TValueSpin::HasItem);
  p.Color("PosColor", &TValueSpin::PosColor, &TValueSpin::SetPosColor).StoredIf(&TValueSpin::HasItem);
  p.Float("PosFloat", &TValueSpin::PosFloat, &TValueSpin::SetPosFloat).StoredIf(&TValueSpin::HasItem);
  p.Int("LimitUp", &TValueSpin::LimitUp, &TValueSpin::SetLimitUp);
  p.Int("LimitDown", &TValueSpin::LimitDown, &TValueSpin::SetLimitDown);
  p.Bool("SolidArrow", &TValueSpin::SolidArrow, &TValueSpin::SetSolidArrow);
  p.Enum("TextAdjust", &TValueSpin::TextAdjust, &TValueSpin::SetTextAdjust);
  p.Color("ColTxtBack", &TValueSpin::ColTxtBack, &TValueSpin::SetColTxtBack);
  p.Color("ColDisabled", &TValueSpin::ColDisabled, &TValueSpin::SetColDisabled);
}

KORVAN_PUBLISHED(TTextSpin) {}
KORVAN_PUBLISHED(TSerieSpin) {}

// An item string holds a text, a whole number or colour name, and a float, divided by bars.
// Changes in the list arrive through StyleChanged and repaint the control.
TValueSpin::TValueSpin(TComponent* AOwner, std::initializer_list<const char*> Items)
    : TSpinBase(AOwner), FItems([this](TObject* s) { StyleChanged(s); }) {
  for (const char* item : Items) FItems.List()->Add(item);
}

TValueSpin::~TValueSpin() = default;

// Position is not adjusted to the new list; if it names no item there, DrawText leaves the field
// empty.
void TValueSpin::SetPosText(const TStrings* V) {
  FItems.Assign(V);
  Invalidate();
}

std::string TValueSpin::PosString() const {
  FItems.Integer(FPosition);  // raises EListError when Position names no item
  return FItems.Text(FPosition);
}

bool TValueSpin::Reading() const {
  const TComponentState state = ComponentState();
  return state.Contains(csLoading) || state.Contains(csReading);
}

// Position is stored too, so the values read from the stream must not choose an item of their own.
// A search without a match (-1) keeps the present item. An index that was found is taken directly,
// without passing through Constrained.
void TValueSpin::Select(int Found) {
  if (Reading()) return;
  if (Found >= 0) FPosition = Found;
  DrawText();
}

// The first item with this text wins when several are equal.
void TValueSpin::SetPosString(const std::string& V) {
  int found = -1;
  for (int i = 0; i < ItemCount() && found < 0; ++i)
    if (FItems.Text(i) == V) found = i;
  Select(found);
}

// These writers choose the item holding the value and leave the items unchanged, unlike the
// writers of TCombiSpin. The second argument is the last index to search, -1 for an empty list.
void TValueSpin::SetPosInteger(int V) { Select(FItems.FindInteger(V, ItemCount() - 1)); }
void TValueSpin::SetPosColor(TColor V) { Select(FItems.FindColor(V, ItemCount() - 1)); }
void TValueSpin::SetPosFloat(double V) { Select(FItems.FindFloat(V, ItemCount() - 1)); }

bool TValueSpin::ExistLong(int Value) const { return FItems.FindInteger(Value, ItemCount() - 1) >= 0; }
bool TValueSpin::ExistFloat(double Value) const { return FItems.FindFloat(Value, ItemCount() - 1) >= 0; }

// An Index inside the list is overwritten or inserted before; one outside it, such as -1 or 3 with
// three items, appends. Position ends on the written item in each case.
void TValueSpin::WritePosStr(int Index, bool Insert, const std::string& Text) {
  if (Reading()) return;
  TStringList* list = FItems.List();
  if (Index >= 0 && Index < list->Count()) {
    if (Insert)
      list->Insert(Index, Text);
    else
      list->SetStrings(Index, Text);
    FPosition = Index;
  } else {
    list->Add(Text);
    FPosition = list->Count() - 1;
  }
  DrawText();
}

void TValueSpin::SetTextAdjust(TTextStyle V) {
  if (V == FTextAdjust) return;
  FTextAdjust = V;
  DrawText();
}

void TValueSpin::SetColTxtBack(TColor V) {
  if (V == FColTxtBack) return;
  FColTxtBack = V;
  DrawText();
}

// Uses the canvas font as the last Paint fitted it. The ground is cleared first, so a position
// without an item leaves an empty field.
void TValueSpin::DrawText() {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FieldColor(FColTxtBack));
  c->FillRect(FTextRect);
  if (!FItems.Has(FPosition)) return;
  const std::string text = FItems.Text(FPosition);
  const int w = c->TextWidth(text);
  // A field from 2 with width 70 and a text 30 wide gives 2 + 35 - 15 = 22.
  int x = FTextRect.Left + FTextRect.Width() / 2 - w / 2;
  if (FTextAdjust == ttLeft) x = FTextRect.Left + 2;
  if (FTextAdjust == ttRight) x = FTextRect.Right - w - 1;
  c->TextRect(FTextRect, x, FTextY, text);
}

void TValueSpin::FinishPaint(int TH) {
  (void)TH;
  DrawText();
  if (OnRepaint) OnRepaint(this);
}

// ---- TTextSpin --------------------------------------------------------------------------------

TTextSpin::TTextSpin(TComponent* AOwner)
    : TValueSpin(AOwner, {"1 usec | 23 | 1e-6", "10 usec | 100 | 1e-5", "100 usec | 56 | 1e-4", "1 msec | 345 | 0.001",
                          "10 msec | clGreen | 0.01", "100 msec | clRed | 0.1"}) {
  Font()->SetColor(static_cast<TColor>(0x00FFFF));
  SetBounds(Left(), Top(), 100, 30);
}

void TTextSpin::Paint() {
  PaintStackedField(FTextRect);
  const int th = FTextRect.Height();
  const int h = FitFont(th);
  // The text starts two thirds of its height above the middle: with th 24 and h 18 that is 12 -
  // 12, the top of the field.
  FTextY = FTextRect.Top + th / 2 - (2 * h) / 3;
  FinishPaint(th);
}

// ---- TSerieSpin -------------------------------------------------------------------------------

TSerieSpin::TSerieSpin(TComponent* AOwner) : TValueSpin(AOwner, {"1 | 23 | 1e-6", "10 | 100 | 1e-5", "100 | 56 | 1e-4"}) {
  Font()->SetColor(static_cast<TColor>(0x00FF00));
  Font()->SetStyle({fsBold});
  FColTxtBack = static_cast<TColor>(0x000080);
  FSolidArrow = true;
  SetBounds(Left(), Top(), 25, 46);
}

// Each bevel costs its width at top and bottom: with FBevWidth 1 and both bevels the least height
// is 39.
int TSerieSpin::MinHeight() const {
  int h = 35;
  if (FBevelIn != bvNone) h += 2 * FBevWidth;
  if (FBevelOut != bvNone) h += 2 * FBevWidth;
  return h;
}

void TSerieSpin::WndProc(TMessage& Message) {
  TValueSpin::WndProc(Message);
  // SetBounds brings another size message, but by then the height equals the minimum and the chain
  // ends.
  if (Message.Msg == WM_SIZE && Height() < MinHeight()) SetBounds(Left(), Top(), Width(), MinHeight());
}

// Places one button above the field and one below it, so it does not use PaintStackedField. The
// order holds throughout: the buttons take their edges from the field before it is inset, and the
// font is fitted last, to what is left.
void TSerieSpin::Paint() {
  TRahmen::Paint();
  FPainted = true;
  TCanvas* c = Canvas();
  c->SetFont(Font());
  const int m = static_cast<int>(Round(0.04 * FInnerRect.Height()));
  // A quarter of the height for each button, at most 15: an inner height of 44 gives 11, one of 80
  // gives 15.
  const int q = std::min(FInnerRect.Height() / 4, 15);
  FTextRect = FInnerRect;
  FUpRect = FInnerRect;
  if (FBordRight) FUpRect.Right -= 2;
  if (FBordLeft) FUpRect.Left += 1;
  FDownRect = FUpRect;
  FTextRect.Top += q;
  FUpRect.Bottom = FTextRect.Top;
  FTextRect.Bottom -= q;
  FDownRect.Top = FTextRect.Bottom - 1;
  // FrameButtons draws one pixel past the bottom, so the rectangle ends one row earlier.
  FDownRect.Bottom -= 1;
  InflateRect(FTextRect, -m, -m);
  FrameButtons();
  {
    const int w = FUpRect.Width(), h = FUpRect.Height();
    // Half the base equals half the height, so the arrow keeps its proportions however wide the
    // button is.
    const int hh = h / 2, fy = h / 5, wh = w / 2;
    const TRect& u = FUpRect;
    const TRect& d = FDownRect;
    DrawArrow({{u.Left + wh + hh, u.Bottom - fy}, {u.Left + wh - hh, u.Bottom - fy}, {u.Left + wh, u.Top + fy}});
    DrawArrow({{d.Left + wh + hh, d.Top + fy}, {d.Left + wh - hh, d.Top + fy}, {d.Left + wh, d.Bottom - fy}});
  }
  // On an open side the field runs to the control's edge and gets no line there.
  if (!FBordLeft) FTextRect.Left = 0;
  if (!FBordRight) FTextRect.Right = Width();
  // The lines use this copy, while FTextRect shrinks inside them so that later fills leave the
  // lines standing.
  const TRect t = FTextRect;
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetColor(clBtnShadow);
  if (FBordLeft) {
    c->MoveTo(t.Left, t.Bottom);
    c->LineTo(t.Left, t.Top);
    FTextRect.Left += 1;
  }
  c->MoveTo(t.Left, t.Top);
  c->LineTo(t.Right, t.Top);
  c->Pen()->SetColor(clBtnHighlight);
  if (FBordRight) {
    // Goes on from the right end of the top line, so no MoveTo may come between.
    c->LineTo(t.Right, t.Bottom);
    FTextRect.Right -= 1;
  }
  c->MoveTo(t.Left, t.Bottom);
  c->LineTo(t.Right, t.Bottom);
  FTextRect.Top += 1;
  const int th = FTextRect.Height();
  const int h = FitFont(th);
  FTextY = FTextRect.Top + 1 + th / 2 - (2 * h) / 3;
  FinishPaint(th);
}

// ---- TCombiSpin -------------------------------------------------------------------------------

KORVAN_PUBLISHED(TCombiSpin) {
  p.Int("RepSpeed", &TCombiSpin::RepSpeed, &TCombiSpin::SetRepSpeed);
  p.Bool("Limiter", &TCombiSpin::Limiter, &TCombiSpin::SetLimiter);
  p.Int("Position", &TCombiSpin::Position, &TCombiSpin::SetPosition);
  p.Int("MaxPos", &TCombiSpin::MaxPos, &TCombiSpin::SetMaxPos);
  p.Int("PosLong", &TCombiSpin::PosLong, &TCombiSpin::SetPosLong);
  p.ShortString("PosString", &TCombiSpin::PosString, &TCombiSpin::SetPosString, 20, std::nullopt);
  p.Bitmap("PosBitMap", &TCombiSpin::PosBitMap);
  p.Float("PosFloat", &TCombiSpin::PosFloat, &TCombiSpin::SetPosFloat);
  p.Int("LimitUp", &TCombiSpin::LimitUp, &TCombiSpin::SetLimitUp);
  p.Int("LimitDown", &TCombiSpin::LimitDown, &TCombiSpin::SetLimitDown);
  p.Bool("SolidArrow", &TCombiSpin::SolidArrow, &TCombiSpin::SetSolidArrow);
  p.Enum("SpinType", &TCombiSpin::SpinType, &TCombiSpin::SetSpinType);
  p.Float("BMP_Ratio", &TCombiSpin::BMP_Ratio, &TCombiSpin::SetBMP_Ratio);
  p.Color("ColorBack", &TCombiSpin::ColorBack, &TCombiSpin::SetColorBack);
  p.Color("ColDisabled", &TCombiSpin::ColDisabled, &TCombiSpin::SetColDisabled);
}

std::unique_ptr<TCombiRec> TCombiSpin::NewRecord() { return std::make_unique<TCombiRec>(); }

// Each record gets a bitmap, even an empty one, because DrawCombi and SetPosBitMap use RecBitmap
// without a test. SetMaxPos keeps to the same rule.
TCombiSpin::TCombiSpin(TComponent* AOwner) : TSpinBase(AOwner) {
  const struct {
    const char* text;
    double value;
  } defaults[] = {{"0.25 mm", 0.25}, {"0.5 mm", 0.5}, {"1.0 mm", 1.0}};
  for (auto d : defaults) {
    auto r = NewRecord();
    r->RecBitmap = std::make_unique<TBitmap>();
    r->RecText = d.text;
    r->RecValue = d.value;
    FRecords.push_back(std::move(r));
  }
  Font()->SetColor(static_cast<TColor>(0x00FFFF));
  SetBounds(Left(), Top(), 150, 30);
}

TCombiSpin::~TCombiSpin() {
  while (!FRecords.empty()) FRecords.pop_back();
}

// Position can lie outside the records, for instance through the limits, so it is checked before
// it is used as an index.
TCombiRec& TCombiSpin::Current() const {
  CheckIndex(FPosition, 0, MaxPos() - 1, "Record");
  return *FRecords[static_cast<std::size_t>(FPosition)];
}

// Shrinking drops records from the end, growing adds blank ones. If kMinRecords allows going from
// 5 records to 3, Position 4 becomes 2 with Limiter and 0 without.
void TCombiSpin::SetMaxPos(int N) {
  N = std::max(N, kMinRecords);
  if (MaxPos() > N) {
    FRecords.resize(static_cast<std::size_t>(N));
    if (!ComponentState().Contains(csReading)) {
      // SetPosition draws only a change; a position past the new end is brought back.
      const int n = FPosition;
      FPosition = -2;
      SetPosition(n);
      if (FPosition == -2) FPosition = n;
    }
  }
  while (MaxPos() < N) {
    auto r = NewRecord();
    r->RecBitmap = std::make_unique<TBitmap>();
    FRecords.push_back(std::move(r));
  }
}

// Writes into the current record and does not search for one; FindPosLong does that. The setters
// for text, bitmap and float work alike.
void TCombiSpin::SetPosLong(int V) {
  Current().RecLong = V;
  DrawCombi();
}
void TCombiSpin::SetPosString(const std::string& V) {
  Current().RecText = V;
  DrawCombi();
}
void TCombiSpin::SetPosBitMap(const TBitmap* V) {
  if (V) Current().RecBitmap->Assign(V);
  DrawCombi();
}
void TCombiSpin::SetPosFloat(double V) {
  Current().RecValue = V;
  DrawCombi();
}
void TCombiSpin::SetSpinType(TSpinType V) {
  if (V == FSpinType) return;
  FSpinType = V;
  DrawCombi();
}
void TCombiSpin::SetBMP_Ratio(double V) {
  if (V == FBmpRatio) return;
  FBmpRatio = V;
  // The ratio moves the border between picture and text, which only Paint computes, so redrawing
  // the content would not do.
  Invalidate();
}
void TCombiSpin::SetColorBack(TColor V) {
  if (V == FColorBack) return;
  FColorBack = V;
  DrawCombi();
}

// Compares exactly, so a calculated value that differs in its last digit is not found. Returns the
// first match or -1 and leaves Position alone.
int TCombiSpin::FindPosFloat(double Value) const {
  for (int i = 0; i < MaxPos(); ++i)
    if (FRecords[i]->RecValue == Value) return i;
  return -1;
}
int TCombiSpin::FindPosStr(const std::string& Value) const {
  for (int i = 0; i < MaxPos(); ++i)
    if (FRecords[i]->RecText == Value) return i;
  return -1;
}
int TCombiSpin::FindPosLong(int Value) const {
  for (int i = 0; i < MaxPos(); ++i)
    if (FRecords[i]->RecLong == Value) return i;
  return -1;
}

void TCombiSpin::Paint() {
  PaintStackedField(FBmpRect);
  const int h = FBmpRect.Height();
  FTextRect = FBmpRect;
  // A field 24 high with ratio 1.5 gets a picture 36 wide, and the text takes the rest. If that
  // does not fit, the picture fills the field and the text area has no width.
  const int bw = static_cast<int>(Round(h * FBmpRatio));
  if (FBmpRect.Left + bw < FBmpRect.Right) FBmpRect.Right = FBmpRect.Left + bw;
  FTextRect.Left = FBmpRect.Right;
  const int fh = FitFont(h);
  FTextY = FTextRect.Top + h / 2 - (2 * fh) / 3;
  DrawCombi();
  if (OnRepaint) OnRepaint(this);
}

// Fills the picture's area first, so a record with an empty bitmap shows the plain field colour.
// TextRect relies on the solid brush set here for the ground behind the text.
void TCombiSpin::DrawCombi() {
  if (!FPainted) return;
  TCanvas* c = Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(FieldColor(FColorBack));
  c->FillRect(FBmpRect);
  if (FPosition < 0 || FPosition >= MaxPos()) return;
  const TCombiRec& r = *FRecords[static_cast<std::size_t>(FPosition)];
  if (FSpinType == tsBMPText)
    c->TextRect(FTextRect, FTextRect.Left + 2, FTextY, r.RecText);
  else
    c->FillRect(FTextRect);
  if (!r.RecBitmap->Empty()) c->StretchDraw(FBmpRect, r.RecBitmap.get());
}

void RegisterTastenSpin() { RegisterClasses<TTextSpin, TSerieSpin, TCombiSpin>(); }

namespace {
// Registers the three spinners while the program starts; the constant exists only to run the call.
// Their base classes are not registered.
[[maybe_unused]] const bool kRegistered = (RegisterTastenSpin(), true);
}

}  // namespace korvan
