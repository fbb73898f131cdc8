// What the controls of the unit share: logical units, mouse angles, scale labels, the painters
// of the knob, scale, imprint, preset button and caption box, the value rules, the drag delay,
// the item lists of the selectors and the round knob base.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "classlib/graphics/painters.h"
#include "classlib/rtl/sysutils.h"
#include "classlib/rtl/exceptions.h"
#include "foundation/korvan_timer.h"
#include "operating/potis.h"

namespace korvan {

namespace {
// Divides the smaller side of the control, so the drawing keeps a margin that grows with it: a
// side of 200 gives 200 / 40 = 5 pixels, and below 40 there is no margin.
constexpr int kShrinkDivisor = 40;
constexpr int kMaxLabelChars = 10;
constexpr TColor kImprintColor = static_cast<TColor>(0x808080);
constexpr int kImprintHeight = -9;
constexpr int kPresetFaceInset = 2;
}  // namespace

// Lays a grid of logical units over Inner so that one unit is about as long in x as in y. The
// shorter side of the control gets -kUnits to kUnits and the longer one a range stretched by the
// ratio of the sides: an area 100 wide and 200 high gives r = 2 * kUnits. PaintBase calls this
// before the first Map, since Map divides by FXS and FYS.
void TRoundMap::Setup(const TRect& Inner, int ControlWidth, int ControlHeight) {
  const int shrink = std::min(ControlWidth, ControlHeight) / kShrinkDivisor;
  FArea = Inner;
  InflateRect(FArea, -shrink, -shrink);
  const int w = FArea.Width(), h = FArea.Height();
  // A control too small for any area still gets a window, so no map divides by zero.
  auto ratio = [](int a, int b) {
    if (a <= 0 || b <= 0) return kUnits;
    return std::max(1, static_cast<int>(Round(static_cast<double>(a) * kUnits / b)));
  };
  if (ControlHeight > ControlWidth) {
    const int r = ratio(h, w);
    FX0 = -kUnits;
    FXS = 2 * kUnits;
    FY0 = r;
    FYS = 2 * r;
  } else {
    const int r = ratio(w, h);
    FY0 = kUnits;
    FYS = 2 * kUnits;
    FX0 = -r;
    FXS = 2 * r;
  }
}

// Turns logical units into pixels. Y grows upwards in logical units and downwards in pixels, hence
// FY0 - Y. The distances are absolute, so a point left of or above the window is mirrored back
// into it instead of lying outside. The products are 64 bits wide, so a large area times a large
// distance does not overflow before the division.
TPoint TRoundMap::Map(int X, int Y) const {
  const std::int64_t w = FArea.Width(), h = FArea.Height();
  const std::int64_t dx = std::llabs(static_cast<std::int64_t>(X) - FX0);
  const std::int64_t dy = std::llabs(static_cast<std::int64_t>(FY0) - Y);
  return {FArea.Left + static_cast<int>(dx * w / FXS), FArea.Top + static_cast<int>(dy * h / FYS)};
}

// Works on pixel differences, with the x difference taken from the mouse to the centre. The result
// is measured like kScaleStartTheta, which the callers subtract to get an angle counted from the
// start of the scale.
double MouseAngle(const TPoint& Centre, int X, int Y) {
  return ATan(static_cast<double>(Y) - Centre.y, static_cast<double>(Centre.x) - X);
}

// Returns 0 to kScaleSweep. A Theta before the start of the scale gives 0 and one past its end
// gives the full sweep, so a press in the gap lands on one of the two ends.
double ClampedScaleAngle(double Theta) {
  return std::max(kScaleStartTheta, std::min(kScaleStartTheta + kScaleSweep, Theta)) -
         kScaleStartTheta;
}

// The smaller the span, the more decimals are needed to keep neighbouring labels apart: a span of
// 2.5 gives 2, both 3 and 10 give 1, and 50 gives 0.
int ScaleDecimals(double Span) {
  if (Span < 3) return 2;
  if (Span <= 10) return 1;
  return 0;
}

std::string ScaleLabel(double V, int Decimals) {
  // Zero is written without decimals, whatever the others have.
  if (V == 0) return "0";
  std::string s = Copy(FloatToStrF(V, ffFixed, 4, Decimals), 1, kMaxLabelChars);
  // Drops a single trailing zero, and just for two decimals: 1.50 becomes 1.5, 2.00 becomes 2.0
  // and 1.25 stays.
  if (Decimals == 2 && !s.empty() && s.back() == '0') s.pop_back();
  return s;
}

namespace {
// Sets all the font attributes anew, because the canvas is shared and may still hold the font of a
// scale or caption. The clear brush lets the text stand on the background without a filled box.
void PrepareImprint(TCanvas* Canvas) {
  Canvas->Pen()->SetMode(pmCopy);
  Canvas->Brush()->SetStyle(bsClear);
  TFont* f = Canvas->Font();
  f->SetColor(kImprintColor);
  f->SetHeight(kImprintHeight);
  f->SetStyle({});
  f->SetName("Arial");
}
}  // namespace

// Right-aligns the text one pixel from the edge. PrepareImprint has to come first, as TextWidth
// measures with the font then set. kImprintHeight is negative, so adding it to Bottom moves the
// text 9 pixels up.
void DrawImprint(TCanvas* Canvas, const TRect& Inner) {
  PrepareImprint(Canvas);
  const std::string tag = ZvorStr.str();
  Canvas->TextOut(Inner.Right - Canvas->TextWidth(tag) - 1, Inner.Bottom + kImprintHeight, tag);
}

void DrawImprintAt(TCanvas* Canvas, int X, int Y) {
  PrepareImprint(Canvas);
  Canvas->TextOut(X, Y, ZvorStr.str());
}

// Keeps in Down whether this press hit the button. Down then stays set until Release, and the move
// handlers refuse to turn or slide while it is.
bool TPresetButton::Press(bool Enabled, int X, int Y, TCanvas* Canvas, TColor ColPreset) {
  Down = Enabled && PtInRect(Rect, {X, Y});
  if (Down) DrawPresetButton(Canvas, Rect, ColPreset, true);
  return Down;
}

// Returns true once for each press that hit the button. The position of the mouse on release does
// not matter. Down is cleared before the return, so a handler the caller then runs finds the
// button up.
bool TPresetButton::Release(TCanvas* Canvas, TColor ColPreset) {
  if (!Down) return false;
  DrawPresetButton(Canvas, Rect, ColPreset, false);
  Down = false;
  return true;
}

// Puts the button in the lower left corner, at a sixth of the width and a tenth of the height but
// not under 12 by 11 pixels: an Inner of 180 by 180 gives 30 by 18, one of 60 by 60 gives 12 by
// 11.
TRect PresetButtonRect(const TRect& Inner) {
  TRect r;
  r.Left = Inner.Left;
  r.Right = r.Left + std::max(Inner.Width() / 6, 12);
  r.Bottom = Inner.Bottom;
  r.Top = r.Bottom - std::max(Inner.Height() / 10, 11);
  return r;
}

void DrawPresetButton(TCanvas* Canvas, const TRect& R, TColor ColPreset, bool Down) {
  Canvas->Brush()->SetColor(clRed);
  TPen* pen = Canvas->Pen();
  pen->SetStyle(psSolid);
  pen->SetMode(pmCopy);
  pen->SetWidth(1);
  TRect face = DrawButtonFace(Canvas, R, 1, bsNew, false, Down, false);
  // Pen and brush are set again after the button face, because the coloured field inside it is
  // drawn with whatever the canvas holds at that moment.
  pen->SetColor(clBlack);
  Canvas->Brush()->SetColor(ColPreset);
  InflateRect(face, -kPresetFaceInset, -kPresetFaceInset);
  Canvas->Rectangle(face);
}

// Builds the round body from three pies in one bounding square, then covers their middle with an
// ellipse of 400 units, so that only the ring from 400 to 600 units shows the light and shade.
void DrawKnob(TCanvas* Canvas, const TRoundMap& Map, TColor ColLight, TColor ColButton,
              TColor ColShade, TColor BodyPen) {
  TPen* pen = Canvas->Pen();
  pen->SetStyle(psClear);
  pen->SetColor(kImprintColor);
  pen->SetWidth(1);
  pen->SetMode(pmCopy);
  const TPoint a = Map.Map(-600, 600), b = Map.Map(600, -600);
  const int x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
  TBrush* brush = Canvas->Brush();
  brush->SetColor(ColLight);
  // A pie runs counterclockwise from its first radial point to its second. From top right to
  // bottom left this fills the upper left half; the next call swaps the points and fills the lower
  // right half.
  Canvas->Pie(x1, y1, x2, y2, x2, y1, x1, y2);
  brush->SetColor(ColButton);
  Canvas->Pie(x1, y1, x2, y2, x1, y2, x2, y1);
  // Moving the radial points out by d, 500 units in pixels, turns both edges inwards, so the shade
  // covers just a slice in the middle of the lower right half.
  const int d = Map.Map(500, 0).x - Map.Map(0, 0).x;
  brush->SetColor(ColShade);
  Canvas->Pie(x1, y1, x2, y2, x1, y2 + d, x2 + d, y1);
  // The pies were drawn without an outline, so no lines show between them; the body on top gets
  // one in BodyPen.
  pen->SetStyle(psSolid);
  pen->SetColor(BodyPen);
  brush->SetColor(ColButton);
  const TPoint c = Map.Map(-400, 400), e = Map.Map(400, -400);
  Canvas->Ellipse(c.x, c.y, e.x, e.y);
}

void DrawCaptionText(TCanvas* Canvas, const TRect& R, const std::string& Text, const TFont* Font,
                     TColor ColBack, TColor ColText) {
  // Without a Font the one already on the canvas is kept. Either way it must be in place before
  // FontAutoSize and TextWidth, which work with the canvas.
  if (Font) Canvas->SetFont(Font);
  FontAutoSize(Canvas, R, Text);
  Canvas->Brush()->SetColor(ColBack);
  Canvas->Brush()->SetStyle(bsSolid);
  Canvas->Pen()->SetStyle(psClear);
  Canvas->Pen()->SetWidth(1);
  Canvas->Pen()->SetMode(pmCopy);
  Canvas->Font()->SetColor(ColText);
  Canvas->FillRect(R);
  Canvas->Brush()->SetStyle(bsClear);
  // Centres the text by half the free width. A text wider than R gets a negative offset and is cut
  // evenly on both sides, since TextRect clips to R.
  Canvas->TextRect(R, R.Left + (R.Width() - Canvas->TextWidth(Text)) / 2, R.Top - 2, Text);
}


TPoint Rotated(double Angle, const TPoint& Centre, const TPoint& P) {
  TPoint r;
  RotatePnt(Angle, Centre, P, r);
  return r;
}

// Draws the arc, then places one tick and one label at the top, turns them to the start of the
// scale and from there turns copies through the sweep. Start gets the first tick and End the last.
// Parts must be at least 1, as sweep and span are divided by it.
void DrawRoundScale(TCanvas* Canvas, const TRoundMap& Map, const TPoint& Centre, double Start,
                    double End, int Parts, TColor ColScala, bool FontAutom) {
  TCanvas* c = Canvas;
  c->Brush()->SetStyle(bsClear);
  TPen* pen = c->Pen();
  pen->SetColor(ColScala);
  pen->SetMode(pmCopy);
  pen->SetStyle(psSolid);
  pen->SetWidth(1);
  const TPoint a = Map.Map(-670, 670), b = Map.Map(670, -670);
  // Runs counterclockwise from the lower right corner over the top to the lower left one, which
  // leaves the gap at the bottom open.
  c->Arc(a.x, a.y, b.x, b.y, b.x, b.y, a.x, b.y);

  pen->SetWidth(2);
  TPoint p1 = Map.Map(0, 670), p2 = Map.Map(0, 760);
  if (FontAutom)
    c->Font()->SetSize(std::max(static_cast<int>(Round(std::abs(p2.y - p1.y) * 1.4)) + 1, 7));
  // Measured after the font size is set, because the width of the label box depends on it. With
  // FontAutom a tick of 9 pixels gives 9 * 1.4 = 12.6, rounded 13, plus 1 = size 14.
  const int l = CheckLength(Start, End, c) + 1;
  const int hf = std::abs(c->Font()->Height());
  // The label box is turned by its upper left corner about a centre shifted by half the box. That
  // moves the middle of the box round the true centre while the text itself stays upright.
  const TPoint t0 = {Centre.x - l / 2, Centre.y - hf / 2};
  TPoint t1 = {p2.x - l / 2, p2.y - 13 * hf / 10};
  p1 = Rotated(kScaleStartTurn, Centre, p1);
  p2 = Rotated(kScaleStartTurn, Centre, p2);
  t1 = Rotated(kScaleStartTurn, t0, t1);

  const double span = End - Start;
  const int decimals = ScaleDecimals(span);
  const double part = kScaleSweep / Parts;
  // Includes both ends, so Parts intervals give Parts + 1 labels: 0 to 10 in 5 parts writes 0,
  // 2.0, 4.0 and so on up to 10.0. Each angle is computed from the start position, so rounding to
  // pixels does not add up along the scale.
  for (int i = 0; i <= Parts; ++i) {
    const double v = Start + span / Parts * i;
    const double angle = part * i;
    const std::string text = ScaleLabel(v, decimals);
    TPoint q1 = Rotated(angle, Centre, p1), q2 = Rotated(angle, Centre, p2);
    c->MoveTo(q1.x, q1.y);
    c->LineTo(q2.x, q2.y);
    // The thin half-way tick belongs to the interval after a label, and the last label has none.
    // The pen goes back to width 2 for the next main tick.
    if (i < Parts) {
      pen->SetWidth(1);
      q1 = Rotated(angle + part / 2, Centre, p1);
      q2 = Rotated(angle + part / 2, Centre, p2);
      c->MoveTo(q1.x, q1.y);
      c->LineTo(q2.x, q2.y);
      pen->SetWidth(2);
    }
    const TPoint t = Rotated(angle, t0, t1);
    c->Brush()->SetStyle(bsClear);
    c->TextOut(t.x + (l - c->TextWidth(text)) / 2, t.y, text);
  }
}

// ---- TPotiRange -------------------------------------------------------------------------------

bool TPotiRange::WriteValue(double V, bool Reading) {
  // While a form is read the value may arrive before its bounds, so it is stored unchecked and
  // nothing is drawn; TPotiSlide calls Mend once loading is done.
  if (Reading) {
    Value = V;
    return false;
  }
  V = Clamp(V);
  if (V == Value) return false;
  Value = V;
  return true;
}

// Keeps Start at Lo or above and below End: with End at 10, writing 12 gives 9. Snap may be null
// and then the bound stays as it is. True tells the caller that the scale has to be painted again.
bool TPotiRange::WriteStart(double V, bool Reading, double (*Snap)(double)) {
  if (Reading) {
    Start = V;
    return false;
  }
  if (V < Lo)
    V = Lo;
  else if (V >= End)
    V = End - 1;
  if (Snap) V = Snap(V);
  if (V == Start) return false;
  Start = V;
  // With PullValue off, Value may lie outside the range for a while, until its owner clamps it.
  if (PullValue && Value < V) Value = V;
  return true;
}

bool TPotiRange::WriteEnd(double V, bool Reading, double (*Snap)(double)) {
  if (Reading) {
    End = V;
    return false;
  }
  // The counterpart of the rule in WriteStart: with Start at 10, writing 8 gives 11, and anything
  // above Hi gives Hi.
  if (V <= Start)
    V = Start + 1;
  else if (V > Hi)
    V = Hi;
  if (Snap) {
    V = Snap(V);
    // The decade at or below may be the start itself: take the next one up.
    if (V <= Start) V = Snap(Start) * 10;
  }
  if (V == End) return false;
  End = V;
  if (PullValue && Value > V) Value = V;
  return true;
}

// The order counts: Start is settled first, then End against Start, then Value against both. Start
// 50, End 20 and Value 70 become 50, 51 and 51. The negated comparisons are also true for a NaN,
// which a plain test would let through.
void TPotiRange::Mend() {
  // A form file may hold any range; bring it back into the one the writers keep.
  if (!(Start >= Lo)) Start = Lo;
  // Leaves room for End, which is at least Start + 1 when it has to be corrected and must not pass
  // Hi.
  if (!(Start <= Hi - 1)) Start = Hi - 1;
  if (!(End <= Hi)) End = Hi;
  if (!(End > Start)) End = Start + 1;
  if (!(Value >= Start)) Value = Start;
  if (Value > End) Value = End;
}

// ---- TPotiDrag --------------------------------------------------------------------------------

namespace {
constexpr Word kDragTickMs = 50;
// A drag over the full span takes the delay times this many ticks, so a delay of 2 needs 30.
constexpr int kDragStepsPerDelay = 15;
}  // namespace

// The timer belongs to this object from here until the destructor removes it; it first ticks after
// Start.
TPotiDrag::TPotiDrag(TNotifyEvent OnTick) : FTimerId(AddTimer(std::move(OnTick))) {}

TPotiDrag::~TPotiDrag() { RemoveTimer(FTimerId); }

void TPotiDrag::SetDelay(int V) { FDelay = std::clamp(V, 0, kMaxDelay); }

// Without a delay no timer is needed, because Change and Move then apply values at once.
void TPotiDrag::Start() {
  if (FDelay == 0) return;
  EnableTimer(FTimerId, kDragTickMs);
  FRunning = true;
}

// Does not look at FDelay, so a timer started before the delay was set to 0 is stopped as well.
void TPotiDrag::Stop() {
  DisableTimer(FTimerId);
  FRunning = false;
}

// Computes one tick's move towards FTarget and returns false if there is nothing to do. Span 100
// with delay 2 gives steps of 100 / 30 = 3.33; from 10 towards 12 the limit makes Next 12, so the
// target is not overshot.
bool TPotiDrag::Step(const TPotiRange& Range, double Value, double& Next) {
  if (FDelay == 0 || !(Range.Span() > 0)) return false;
  const double step = Range.Span() / (FDelay * kDragStepsPerDelay);
  // The bounds may have changed since the target was set; an unreachable target would keep the
  // timer applying the same end value.
  FTarget = Range.Clamp(FTarget);
  if (FTarget < Value)
    Next = std::max(Value - step, FTarget);
  else if (FTarget > Value)
    Next = std::min(Value + step, FTarget);
  else
    return false;
  return true;
}

// Meant for use inside a press: with a delay it only notes the target, whether or not the timer
// runs. Move is the variant for steps that can also come outside a press.
void TPotiDrag::Change(double V, double Value, const TApply& Apply) {
  // The target follows the mouse even onto the current value, so no stale target is chased.
  if (FDelay > 0)
    FTarget = V;
  else if (V != Value)
    Apply(V);
}

void TPotiDrag::Move(double V, double Value, const TApply& Apply) {
  // Outside a press nothing would follow the target: then the value moves at once.
  if (FDelay > 0 && FRunning)
    FTarget = V;
  else if (V != Value)
    Apply(V);
}

void TPotiDrag::Tick(const TPotiRange& Range, const TApply& Apply) {
  double v;
  // Apply has to write the new value into the range, as the next tick starts from Range.Value.
  if (Step(Range, Range.Value, v)) Apply(v);
}

// ---- TPosItems --------------------------------------------------------------------------------

TPosItems::TPosItems(TNotifyEvent OnChange) : FList(std::make_unique<TStringList>()) {
  FList->OnChange = std::move(OnChange);
}

// Copying the list onto itself is skipped, and a null source empties it.
void TPosItems::Assign(const TStrings* Source) {
  if (Source == FList.get()) return;
  if (Source)
    FList->Assign(*Source);
  else
    FList->Clear();
}

// For drawing: a missing item gives an empty text, where Item throws.
std::string TPosItems::Text(int Index) const { return Has(Index) ? GetStrFromStr(Item(Index)) : ""; }

// Throws EListError for a missing index: 7 in a list of five reports the bounds 0..4. The empty
// list has its own wording, as the bounds would read 0..-1.
std::string TPosItems::Item(int Index) const {
  if (!Has(Index)) {
    const int n = FList->Count();
    throw EListError("Item index " + std::to_string(Index) + " out of bounds (" +
                     (n == 0 ? std::string("no items") : "0.." + std::to_string(n - 1)) + ")");
  }
  return FList->Strings(Index);
}

// This getter and the next two parse different fields out of the same item string, and through
// Item they throw if the index has none.
int TPosItems::Integer(int Index) const { return GetLongFromStr(Item(Index)); }
TColor TPosItems::Color(int Index) const { return GetColFromStr(Item(Index)); }
double TPosItems::Float(int Index) const { return GetFloatFromStr(Item(Index)); }

// Returns the first match or -1. Last keeps the search to the positions in use: five items with
// Last 3 are searched from 0 to 3. An empty list makes n -1, so the loop does not run.
template <class F>
int TPosItems::Find(int Last, F Matches) const {
  const int n = std::min(FList->Count() - 1, Last);
  for (int i = 0; i <= n; ++i)
    if (Matches(FList->Strings(i))) return i;
  return -1;
}

int TPosItems::FindInteger(int V, int Last) const {
  return Find(Last, [V](const std::string& s) { return GetLongFromStr(s) == V; });
}
int TPosItems::FindColor(TColor V, int Last) const {
  return Find(Last, [V](const std::string& s) { return GetColFromStr(s) == V; });
}
// Compares exactly, so a computed V that differs in its last bit from the parsed number is not
// found.
int TPosItems::FindFloat(double V, int Last) const {
  return Find(Last, [V](const std::string& s) { return GetFloatFromStr(s) == V; });
}

// ---- TRoundKnob -------------------------------------------------------------------------------

namespace {
constexpr int kPointerWidth = 2;
}  // namespace

KORVAN_PUBLISHED(TRoundKnob) {}

TRoundKnob::TRoundKnob(TComponent* AOwner) : TRahmen(AOwner) {
  constexpr int kKnobSize = 200;
  SetBounds(Left(), Top(), kKnobSize, kKnobSize);
}

TRoundKnob::~TRoundKnob() = default;

// Redraws just the caption box and not the whole knob; before the first paint DrawCaption does
// nothing.
void TRoundKnob::SetCaption(const string10& V) {
  FCaption = V;
  DrawCaption();
}

void TRoundKnob::SetCaptEnable(bool V) { Store(FCaptEnable, V); }
void TRoundKnob::SetPresEnable(bool V) { Store(FPresEnable, V); }
void TRoundKnob::SetButtonSmall(bool V) { Store(FButtonSmall, V); }
void TRoundKnob::SetCaptBevel(TBevelCut V) { Store(FCaptBevel, V); }
void TRoundKnob::SetColPointer(TColor V) { Store(FColPointer, V); }
void TRoundKnob::SetColScala(TColor V) { Store(FColScala, V); }
void TRoundKnob::SetColButton(TColor V) { Store(FColButton, V); }
void TRoundKnob::SetColLight(TColor V) { Store(FColLight, V); }
void TRoundKnob::SetColShade(TColor V) { Store(FColShade, V); }
void TRoundKnob::SetColPreset(TColor V) { Store(FColPreset, V); }

void TRoundKnob::SetColCaption(TColor V) {
  if (V == FColCaption) return;
  FColCaption = V;
  // Writes the unchanged caption again to have it redrawn in the new colour.
  SetCaption(FCaption);
}

void TRoundKnob::StyleChanged(TObject*) { Invalidate(); }

// FChanged remembers that this press changed something, so that MouseUp fires onChanged once,
// after any number of onChanging calls.
void TRoundKnob::Changing() {
  FChanged = true;
  if (onChanging) onChanging(this);
}

// The first step of a paint: it sets the map, the centre and the preset rectangle that the later
// steps and the mouse handlers use. FPainted opens the way for DrawCaption and PointerTo.
void TRoundKnob::PaintBase() {
  TRahmen::Paint();
  FPainted = true;
  TCanvas* c = Canvas();
  DrawImprint(c, FInnerRect);
  FPreset.Rect = PresetButtonRect(FInnerRect);
  FMap.Setup(FInnerRect, Width(), Height());
  // The imprint left its own small font on the canvas, so the control's font is put back for what
  // follows.
  c->SetFont(Font());
  FCentre = FMap.Map(0, 0);
}

void TRoundKnob::PaintCaptionBox() {
  if (!FCaptEnable) return;
  TCanvas* c = Canvas();
  const TPoint tl = FMap.Map(-500, -750), br = FMap.Map(500, -850);
  FCaptRect = Rect(tl.x, tl.y, br.x, br.y);
  // The height follows the canvas font and replaces the mapped bottom: a font height of 15 gives
  // 18 pixels.
  FCaptRect.Bottom = FCaptRect.Top + std::abs(c->Font()->Height()) * 12 / 10;
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetMode(pmCopy);
  c->Pen()->SetWidth(1);
  // Frame3D shrinks FCaptRect to the inside of the frame, so later caption drawing leaves the
  // frame alone. Other bevel values draw none.
  if (FCaptBevel == bvRaised)
    Frame3D(c, FCaptRect, clBtnHighlight, clBtnShadow, 1);
  else if (FCaptBevel == bvLowered)
    Frame3D(c, FCaptRect, clBtnShadow, clBtnHighlight, 1);
  DrawCaption();
}

// Draws the knob with the pointer at the start of the scale. This first line must be on the canvas
// before PointerTo runs, because that begins by erasing the old one.
void TRoundKnob::PaintKnob() {
  TCanvas* c = Canvas();
  DrawKnob(c, FMap, FColLight, FColButton, FColShade);
  const int knobTop = FMap.Map(-600, 600).y;
  FPtrEnd = Rotated(kScaleStartTurn, FCentre, {FCentre.x, knobTop});
  FPtrZero = FPtrEnd;
  DrawPointerLine();
  if (FPresEnable) DrawPresetButton(c, FPreset.Rect, FColPreset, false);
}

void TRoundKnob::DrawCaption() {
  if (!FCaptEnable || !FPainted) return;
  DrawCaptionText(Canvas(), FCaptRect, FCaption.str(), Font(), FColBgnd, FColCaption);
}

// In xor mode the same line drawn twice restores the pixels beneath, so this one method both shows
// and erases the pointer.
void TRoundKnob::DrawPointerLine() {
  TPen* pen = Canvas()->Pen();
  pen->SetMode(pmXor);
  pen->SetStyle(psSolid);
  pen->SetColor(FColPointer);
  pen->SetWidth(kPointerWidth);
  Canvas()->MoveTo(FCentre.x, FCentre.y);
  Canvas()->LineTo(FPtrEnd.x, FPtrEnd.y);
}

// Angle counts from the start of the scale. The new end is turned from FPtrZero and not from the
// last end, so rounding does not build up over many moves. FPtrEnd may change only between the two
// draws, or the old line would stay.
void TRoundKnob::PointerTo(double Angle) {
  if (!FPainted) return;
  const TPoint p = Rotated(Angle, FCentre, FPtrZero);
  if (p == FPtrEnd) return;
  DrawPointerLine();
  FPtrEnd = p;
  DrawPointerLine();
}

double TRoundKnob::ScaleAngleAt(int X, int Y) const {
  return ClampedScaleAngle(MouseAngle(FCentre, X, Y));
}

// Returns true if the press should turn the knob, so not for other buttons and not on the preset
// button. FChanged is cleared first, so a change from an earlier press does not fire onChanged
// again.
bool TRoundKnob::PressTurns(TShiftState Shift, int X, int Y) {
  if (CanFocus()) SetFocus();
  FChanged = false;
  if (!ExactlyLeft(Shift)) return false;
  if (FPreset.Press(FPresEnable, X, Y, Canvas(), FColPreset)) return false;
  FLastMouse = {X, Y};
  return true;
}

// Hands out in E the unclamped angle from the scale start and tells whether it is near enough to
// the reference. At an end the reference is that end itself: a mouse crossing the gap from the
// last position to near 0 counts as a jump of almost the full sweep and does not flip the pointer
// over.
bool TRoundKnob::MoveTurns(TShiftState Shift, int X, int Y, int AtEnd, double MaxJump, double& E) {
  if (!ExactlyLeft(Shift) || FPreset.Down) return false;
  const double reference =
      AtEnd > 0 ? kScaleSweep : AtEnd < 0 ? 0 : ScaleAngleAt(FLastMouse.x, FLastMouse.y);
  // Updated after the reference is taken and even if the move is then refused, so the next move is
  // measured from here.
  FLastMouse = {X, Y};
  E = MouseAngle(FCentre, X, Y) - kScaleStartTheta;
  return WithinJump(reference, E, MaxJump);
}

void TRoundKnob::MouseUp(TMouseButton, TShiftState, int, int) {
  if (FChanged && onChanged) onChanged(this);
  // Release stands first so that the button is drawn up again even without an onPreset handler.
  if (FPreset.Release(Canvas(), FColPreset) && onPreset) onPreset(this);
}

}  // namespace korvan
