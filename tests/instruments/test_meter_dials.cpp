// The 120-degree, half-circle and round 270-degree dials: their layout on the default meters,
// pointer directions by pixels for linear and logarithmic scales in every orientation, the cut
// at the housing, the crossing events on the damping tick, form files, odd sizes and a picture.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "instruments/instrund.h"
#include "tests/instruments/meter_fixture.h"

namespace korvan::test {
namespace {

// Paints the three dials at fixed sizes and compares their stored geometry and canvas pixels with
// numbers worked out beforehand. The direction tests take a start vector and a sweep from a TCase,
// read the centre and scale of the painted meter through ViewOf, and let Along turn a fraction of
// the sweep into the pixel to probe. The event, form file and odd size tests work through
// TCustomMeter, so one body serves all three classes. A meter has to be painted before its
// geometry is read, because the writers only invalidate the dial and Paint lays it out.
class MeterDials : public MeterTest {};

// Opens FClipRect as well, which the housing test needs to know where the pointers may be drawn;
// the other two dials get by with what TDialProbe opens.
struct TMeter120Probe : TDialProbe<TMeter120> {
  using TDialProbe<TMeter120>::TDialProbe;
  using TMeter120::FClipRect;
};
using TMeter180Probe = TDialProbe<TMeter180>;
using TMeter270Probe = TDialProbe<TMeter270>;

// Keeps the orientation the meter was created with. The 270-degree dial is built through this
// overload throughout.
template <class P>
std::unique_ptr<P> Painted(int W, int H) {
  auto m = std::make_unique<P>(nullptr);
  m->SetBounds(0, 0, W, H);
  m->Paint();
  return m;
}

// Sets the orientation before the first Paint, so the dial is drawn once and not twice; the test
// that counts Dials relies on this. W and H are taken as given, so callers swap them for orLeft
// and orRight.
template <class P>
std::unique_ptr<P> Painted(int W, int H, TOrientType O) {
  auto m = std::make_unique<P>(nullptr);
  m->SetBounds(0, 0, W, H);
  m->SetOrientation(O);
  m->Paint();
  return m;
}

TEST_F(MeterDials, DefaultLayouts) {
  {
    auto m = Painted<TMeter120Probe>(250, 112);
    EXPECT_EQ(m->FInnerRect, Rect(6, 6, 244, 106));
    EXPECT_EQ(m->FClipRect, Rect(7, 7, 243, 105));
    EXPECT_EQ(m->FDialOrg, Point(6, 6));
    EXPECT_EQ(m->FDialExt, Point(238, 100));
    // Dial units with the pivot at 0,0 and y growing upwards, hence the negative y extent. The
    // centre follows from it: 6 + 960 * 238 / 1920 = 125 across and 6 + 1056 * 100 / 806 = 137
    // down, which puts the pivot below the 112-pixel control.
    EXPECT_EQ(m->FWinOrg, Point(-960, 1056));
    EXPECT_EQ(m->FWinExt, Point(1920, -806));
    EXPECT_EQ(m->FCentre, Point(125, 137));
    EXPECT_EQ(m->FLed1Pos, Point(19, 19));
    EXPECT_EQ(m->FLed2Pos, Point(230, 19));
    EXPECT_EQ(m->FLedRadius, 5);
    EXPECT_EQ(m->FReadoutRect, Rect(92, 63, 157, 87));
    const TPointerPoly ptr = {TPoint{35, 85}, {114, 135}, {118, 129}};
    EXPECT_EQ(m->FPtrBase, ptr);
    EXPECT_EQ(m->Caption(), "l/min");
  }
  {
    // Too wide for the full width of the dial: the window spans dial y 250..1050 instead.
    auto m = Painted<TMeter120Probe>(500, 100);
    // Here the height sets the scale: with margins of 6 pixels the dial area is 488 by 88, and 800
    // * 488 / 88 gives a width of 4436 units, half of it on each side of the pivot.
    EXPECT_EQ(m->FWinOrg, Point(-2218, 1050));
    EXPECT_EQ(m->FWinExt, Point(4436, -800));
  }
  {
    auto m = Painted<TMeter180Probe>(250, 144);
    EXPECT_EQ(m->FInnerRect, Rect(7, 7, 243, 137));
    EXPECT_EQ(m->FWinOrg, Point(-1100, 1062));
    EXPECT_EQ(m->FWinExt, Point(2200, -1212));
    // Follows from the rectangle and window above: 7 + 1100 * 236 / 2200 = 125, and 7 + 1062 * 130
    // / 1212 = 120.9, which is cut to 120.
    EXPECT_EQ(m->FCentre, Point(125, 120));
    EXPECT_EQ(m->FLed1Pos, Point(17, 19));
    EXPECT_EQ(m->FLed2Pos, Point(232, 19));
    EXPECT_EQ(m->FLedRadius, 5);
    EXPECT_EQ(m->FReadoutRect, Rect(97, 65, 152, 85));
    // Point 0 is the tip and the other two are the base corners, all in the position of the scale
    // start, so the tip is level with the centre. The peak mark sits outside and points inwards,
    // touching the pointer's tip at x 37; the trip mark points outwards from within.
    const TPointerPoly ptr = {TPoint{37, 120}, {117, 125}, {117, 115}};
    const TPointerPoly peak = {TPoint{37, 120}, {28, 129}, {28, 111}};
    const TPointerPoly trip = {TPoint{46, 120}, {59, 129}, {59, 111}};
    EXPECT_EQ(m->FPtrBase, ptr);
    EXPECT_EQ(m->FPeakBase, peak);
    EXPECT_EQ(m->FTripBase, trip);
  }
  {
    auto m = Painted<TMeter270Probe>(200, 200);
    EXPECT_EQ(m->FInnerRect, Rect(9, 9, 191, 191));
    EXPECT_EQ(m->FWinOrg, Point(-1000, 1000));
    // Both extents are positive, unlike the other two dials, so the centre at 9 + 1000 * 182 /
    // 2000 = 100 only comes out with absolute distances in the dial mapping.
    EXPECT_EQ(m->FWinExt, Point(2000, 2000));
    EXPECT_EQ(m->FCentre, Point(100, 100));
    EXPECT_EQ(m->FLed1Pos, Point(24, 176));
    EXPECT_EQ(m->FLed2Pos, Point(176, 176));
    EXPECT_EQ(m->FLedRadius, 5);
    EXPECT_EQ(m->FReadoutRect, Rect(63, 140, 136, 167));
    // The scale starts at the lower left, so the tip is 52 pixels left of the centre and 52 below
    // it.
    const TPointerPoly ptr = {TPoint{48, 152}, {94, 113}, {87, 106}};
    EXPECT_EQ(m->FPtrBase, ptr);
    // The knob in ColCircle over the pivot, the face in ColBack inside the ring.
    EXPECT_EQ(PixelAt(*m, 100, 100), clGray);
    EXPECT_EQ(PixelAt(*m, 100, 50), clNavy);
  }
}

// ---- pointer directions ----------------------------------------------------------------------

// Where a meter's scale starts on the screen (y down), its turn and its sweep.
struct TCase {
  std::string Name;
  // A factory and not a meter, because the direction test leaves its meter logarithmic with other
  // bounds, and each run needs a fresh one.
  std::function<std::unique_ptr<TCustomMeter>()> Make;
  // A unit vector from the centre, not a pixel position, so a case holds for whatever size the
  // meter is painted at.
  double StartX, StartY;
  bool Clockwise;
  double Sweep;
  double Radius;  // dial units at which the pointer is probed
};

template <class P>
TCase Case(std::string Name, int W, int H, TOrientType O, double SX, double SY, bool CW,
           double Sweep, double R) {
  // Captures by value, since the function is called long after these parameters are gone.
  return {Name, [=] { return Painted<P>(W, H, O); }, SX, SY, CW, Sweep, R};
}

const double kC30 = std::sqrt(3.0) / 2, kS45 = std::sqrt(0.5);

// Turning the dial upside down or to the left reverses the sense: orTop runs clockwise from the
// upper left, orBottom anticlockwise from the lower left. The wide and tall entries have
// proportions that do not fit the dial, to show that the directions stay true angles.
std::vector<TCase> DirectionCases() {
  return {
      Case<TMeter120Probe>("120 top", 250, 112, orTop, -kC30, -0.5, true, 120, 560),
      Case<TMeter120Probe>("120 bottom", 250, 112, orBottom, -kC30, 0.5, false, 120, 560),
      Case<TMeter120Probe>("120 left", 112, 250, orLeft, 0.5, kC30, false, 120, 560),
      Case<TMeter120Probe>("120 right", 112, 250, orRight, -0.5, kC30, true, 120, 560),
      Case<TMeter120Probe>("120 wide", 500, 100, orTop, -kC30, -0.5, true, 120, 560),
      Case<TMeter180Probe>("180 top", 250, 144, orTop, -1, 0, true, 180, 500),
      Case<TMeter180Probe>("180 bottom", 250, 144, orBottom, -1, 0, false, 180, 500),
      Case<TMeter180Probe>("180 left", 144, 250, orLeft, 0, 1, false, 180, 500),
      Case<TMeter180Probe>("180 right", 144, 250, orRight, 0, 1, true, 180, 500),
      Case<TMeter180Probe>("180 wide left", 300, 200, orLeft, 0, 1, false, 180, 500),
      {"270", [] { return Painted<TMeter270Probe>(200, 200); }, -kS45, kS45, true, 270, 500},
      {"270 tall", [] { return Painted<TMeter270Probe>(150, 220); }, -kS45, kS45, true, 270, 500},
  };
}

// Geometry every probe opens.
struct TView {
  TPoint Centre;
  double PixelsPerUnit;
};

TView ViewOf(TCustomMeter& M) {
  // Generic because the probes are separate template instances without a common base that opens
  // these fields. One factor taken from x serves both axes, as the dials are not stretched; for
  // the 250 x 112 dial it is 238 / 1920 = 0.124 pixels per unit.
  auto view = [](auto* p) {
    return TView{p->FCentre, std::abs(double(p->FDialExt.x) / p->FWinExt.x)};
  };
  if (auto* p = dynamic_cast<TMeter120Probe*>(&M)) return view(p);
  if (auto* p = dynamic_cast<TMeter180Probe*>(&M)) return view(p);
  // Not tested for null, so M must be one of the three probes.
  return view(dynamic_cast<TMeter270Probe*>(&M));
}

// Rotates the start vector about the centre. With y down a positive angle turns clockwise. Half
// way on "180 top" the vector (-1, 0) turns by 90 degrees to (0, -1), and 500 units at 236 / 2200
// make 54 pixels, so the probe is at (125, 66).
TPoint Along(const TCase& c, const TView& v, double Fraction) {
  const double a = (c.Clockwise ? 1 : -1) * c.Sweep * Fraction * M_PI / 180;
  const double x = c.StartX * std::cos(a) - c.StartY * std::sin(a);
  const double y = c.StartX * std::sin(a) + c.StartY * std::cos(a);
  const double r = c.Radius * v.PixelsPerUnit;
  return {v.Centre.x + static_cast<int>(std::lround(x * r)),
          v.Centre.y + static_cast<int>(std::lround(y * r))};
}

TEST_F(MeterDials, PointerDirectionsOnLinearAndLogarithmicScales) {
  // The linear rows must stay ahead of the logarithmic ones, because the loop switches a meter
  // over once and never back. Logarithmic fractions are log10(Value) / 3 on 1..1000, so 10 gives
  // 1/3.
  const struct {
    bool Log;
    double Value, Fraction;
  } values[] = {{false, 0, 0},      {false, 25, 0.25},   {false, 50, 0.5},
                {false, 80, 0.8},   {false, 100, 1},     {false, 130, 1},  // pinned
                {false, -20, 0},    {true, 1, 0},        {true, 10, 1.0 / 3},
                {true, 31.6227766, 0.5}, {true, 100, 2.0 / 3}, {true, 1000, 1}};
  for (const TCase& c : DirectionCases()) {
    auto m = c.Make();
    const TView view = ViewOf(*m);
    m->SetColPointer(clFuchsia);
    // The readout field lies in the pointer's way: at mid-scale the 250 x 112 dial is probed at
    // (125, 68), inside the field 92..157 by 63..87.
    m->SetDispEnable(false);
    for (const auto& v : values) {
      if (v.Log != m->NonLinear()) {
        // The bounds come before the switch. Switching on with a start of 0 would raise it to
        // 0.001 and spread the scale over more decades, which would move every expected fraction.
        m->SetValueEnd(1000);
        m->SetValueStart(1);
        m->SetNonLinear(true);
        ASSERT_EQ(m->ValueStart(), 1) << c.Name;
        ASSERT_EQ(m->ValueEnd(), 1000) << c.Name;
      }
      m->SetValue(v.Value);
      const std::string where = c.Name + (v.Log ? " log " : " linear ") + std::to_string(v.Value);
      const TPoint on = Along(c, view, v.Fraction);
      EXPECT_EQ(PixelAt(*m, on.x, on.y), clFuchsia) << where << " at " << on.x << "," << on.y;
      // A tenth of the sweep away the pointer is not.
      const double off = v.Fraction > 0.5 ? v.Fraction - 0.1 : v.Fraction + 0.1;
      const TPoint away = Along(c, view, off);
      EXPECT_NE(PixelAt(*m, away.x, away.y), clFuchsia) << where;
    }
  }
}

TEST_F(MeterDials, Meter120CutsDialAndPointerAtTheHousing) {
  for (TOrientType o : {orTop, orBottom, orLeft, orRight}) {
    const bool across = o == orTop || o == orBottom;
    auto m = Painted<TMeter120Probe>(across ? 250 : 112, across ? 112 : 250, o);
    m->SetColPointer(clFuchsia);
    m->SetPeakMode(ppPeak);
    m->SetColPeakPtr(clOlive);
    const TRect clip = m->FClipRect;
    // Steps of 12.5 are exact in binary, so the loop does reach 100.
    for (double v = 0; v <= 100; v += 12.5) {
      m->SetValue(v);
      for (int y = 0; y < m->Height(); ++y)
        for (int x = 0; x < m->Width(); ++x) {
          if (PtInRect(clip, Point(x, y))) continue;
          const TColor c = PixelAt(*m, x, y);
          // ASSERT and not EXPECT, so a pointer that sticks out fails once and not for each of its
          // pixels.
          ASSERT_NE(c, clFuchsia) << o << " value " << v << " at " << x << "," << y;
          ASSERT_NE(c, clOlive) << o << " value " << v << " at " << x << "," << y;
        }
    }
    // The bands end one pixel inside the housing, not on it.
    EXPECT_EQ(PixelAt(*m, clip.Left - 1, m->Height() / 2), clWhite) << o;
  }
}

TEST_F(MeterDials, LogarithmicMinorTicksOfTheMeter120AreShorter) {
  auto m = Painted<TMeter120Probe>(250, 112);
  m->SetColScala(clFuchsia);
  m->SetColPointer(clBlack);
  m->SetValueEnd(1000);
  m->SetValueStart(1);
  m->SetNonLinear(true);
  m->SetScalaPart(2);  // one minor tick at 5, 50 and 500
  // Used for its direction only; Make is never called and the radius is filled in per probe. Size
  // and orientation describe the meter painted above.
  const TCase c = Case<TMeter120Probe>("", 250, 112, orTop, -kC30, -0.5, true, 120, 0);
  const TView view = ViewOf(*m);
  auto at = [&](double R, double F) {
    TCase probe = c;
    probe.Radius = R;
    const TPoint p = Along(probe, view, F);
    return PixelAt(*m, p.x, p.y);
  };
  const double minor = std::log10(50.0) / 3;  // 50 on 1..1000
  EXPECT_EQ(at(785, minor), clFuchsia);
  EXPECT_NE(at(830, minor), clFuchsia);
  EXPECT_EQ(at(830, 2.0 / 3), clFuchsia);  // the decade tick of 100 runs to 840
}

// ---- events, form files, odd sizes -------------------------------------------------------------

std::vector<std::pair<std::string, std::function<std::unique_ptr<TCustomMeter>()>>> Meters() {
  return {{"TMeter120", [] { return Painted<TMeter120Probe>(250, 112); }},
          {"TMeter180", [] { return Painted<TMeter180Probe>(250, 144); }},
          {"TMeter270", [] { return Painted<TMeter270Probe>(200, 200); }}};
}

TEST_F(MeterDials, StrictCrossingsInOrderOnTheDampingTick) {
  using E = TEventLog::TEntry;
  for (const auto& [name, make] : Meters()) {
    auto m = make();
    m->SetLowerLimit(20);
    // With the default bands, the bounds passed on the way are 20 for Lower, 50 for Min, 60 for
    // Trip, 75 for Max and 80 for Upper.
    m->SetUpperLimit(80);
    m->SetValueTrip(60);
    // Damping 1 averages the shown value with the new one, (shown + value) / 2, and SetValue takes
    // the first step itself: 0, 50, 75, 87.5.
    m->SetDamping(1);
    TEventLog log;
    log.Attach(*m);
    m->SetValue(100);  // 50: the middle band's start is reached, not crossed
    EXPECT_EQ(log.Entries, (std::vector<E>{{"Lower", true}})) << name;
    Ticks(1);  // 75
    EXPECT_EQ(log.Entries, (std::vector<E>{{"Lower", true}, {"Trip", true}})) << name;
    Ticks(1);  // 87.5
    EXPECT_EQ(log.Entries.size(), 3u) << name;
    EXPECT_EQ(log.Entries.back(), (E{"Upper", true})) << name;
    log.Entries.clear();
    m->SetValue(0);  // 43.75
    // 87.5 to 43.75 passes 80, 75, 60 and 50 in one step. Max and Min fall without having been
    // raised, because on the way up the pointer rested exactly on 50 and on 75, and a step onto or
    // off a bound does not count.
    EXPECT_EQ(log.Entries, (std::vector<E>{{"Upper", false}, {"Trip", false}, {"Max", false},
                                           {"Min", false}}))
        << name;
    log.Entries.clear();
    Ticks(1);  // 21.875
    EXPECT_TRUE(log.Entries.empty()) << name;
    Ticks(1);  // 10.9375
    EXPECT_EQ(log.Entries, (std::vector<E>{{"Lower", false}})) << name;
    m->SetDamping(0);
  }
}

TEST_F(MeterDials, RoundTripThroughAFormFile) {
  TMeter120 a120(nullptr);
  a120.SetOrientation(orRight);
  a120.SetShape(smtRectangle);
  TMeter180 a180(nullptr);
  a180.SetOrientation(orBottom);
  a180.SetColCircle(clTeal);
  TMeter270 a270(nullptr);
  a270.SetShape(sstCircle);
  a270.SetColCircle(clOlive);
  for (TCustomMeter* a : std::initializer_list<TCustomMeter*>{&a120, &a180, &a270}) {
    a->SetName("Meter1");
    a->SetBounds(10, 20, 230, 150);
    a->SetValueEnd(500);
    a->SetValueStart(-100);
    // After the new end, since the writer replaces a limit above the end by the end itself.
    a->SetUpperLimit(400);
    a->SetValue(123.25);
    a->SetCaption("bar");
    a->SetScalaPsub(4);
    a->SetLedOn2(true);
    const std::string text = WriteComponentToText(a);
    std::unique_ptr<TComponent> c(ReadComponentFromText(text));
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->ClassName(), a->ClassName());
    // The list of the original also reads the copy, which is valid because both were just shown to
    // be of the same class.
    const TPropList& props = a->Props();
    for (int i = 0; i < props.Count(); ++i) {
      if (props[i].IsObject()) continue;
      EXPECT_EQ(props[i].Get(c.get()), props[i].Get(a)) << a->ClassName() << " " << props[i].Name;
    }
  }
  std::unique_ptr<TComponent> c(ReadComponentFromText(
      "object M: TMeter120\n  Orientation = orLeft\nend\n"));
  // The cast to a reference throws std::bad_cast if the reader made another class, so a wrong type
  // cannot pass unnoticed.
  EXPECT_EQ(dynamic_cast<TMeter120&>(*c).Orientation(), orLeft);
}

TEST_F(MeterDials, OrientationWriterDrawsTheDialAnewOnTheNextPaint) {
  auto m = Painted<TMeter180Probe>(250, 144, orTop);
  const TPoint centre = m->FCentre;
  m->Paint();
  EXPECT_EQ(m->Dials, 1) << "an unchanged dial is kept";
  m->SetOrientation(orBottom);
  EXPECT_EQ(m->Dials, 1) << "the writer only invalidates";
  m->Paint();
  EXPECT_EQ(m->Dials, 2);
  // The pivot of the upright half circle is near the bottom edge and moves near the top when the
  // dial hangs down.
  EXPECT_LT(m->FCentre.y, centre.y);
}

TEST_F(MeterDials, ControlsTooSmallForADialDoNotFail) {
  // There is nothing to compare here: the test passes if no call throws or crashes. The frame
  // alone takes up most or all of these sizes.
  const TSize sizes[] = {{1, 1}, {10, 10}, {12, 3}, {3, 40}, {30, 8}};
  for (const auto& [name, make] : Meters()) {
    auto m = make();
    for (const TSize& s : sizes) {
      m->SetBounds(0, 0, s.cx, s.cy);
      m->Paint();
      m->SetPeakMode(ppPeak);
      m->SetTripPointer(true);
      m->SetValue(70);
      m->SetValue(130);
      // Toggles on each size, so the next size is painted with the scale kind the previous one
      // left behind.
      m->SetNonLinear(!m->NonLinear());
      Ticks(2);
    }
  }
}

// ---- a picture for a person -------------------------------------------------------------------

TEST_F(MeterDials, PictureOfTheMeters) {
  // Four columns and three rows of 260-pixel cells; the largest meter is 250, which leaves a gap
  // of 10.
  TBitmap sheet(4 * 260 + 10, 3 * 260 + 10);
  sheet.Canvas()->Brush()->SetColor(clSilver);
  sheet.Canvas()->FillRect(Rect(0, 0, sheet.Width(), sheet.Height()));
  auto place = [&](TCustomMeter& m, int col, int row) {
    sheet.Canvas()->CopyRect(Bounds(10 + col * 260, 10 + row * 260, m.Width(), m.Height()),
                             m.Canvas(), m.ClientRect());
  };
  auto dress = [](TCustomMeter& m, double v) {
    m.SetPeakMode(ppPeak);
    m.SetTripPointer(true);
    m.SetValueTrip(60);
    // Goes up to 90 first, so the peak mark stays there while the pointer drops back to v and both
    // can be seen.
    m.SetValue(90);
    m.SetValue(v);
    m.SetLedOn1(true);
  };
  const TOrientType orients[] = {orTop, orBottom, orLeft, orRight};
  for (int i = 0; i < 4; ++i) {
    const bool across = i < 2;
    auto a = Painted<TMeter120Probe>(across ? 250 : 112, across ? 112 : 250, orients[i]);
    dress(*a, 20 + 20 * i);
    place(*a, i, 0);
    auto b = Painted<TMeter180Probe>(across ? 250 : 144, across ? 144 : 250, orients[i]);
    dress(*b, 30 + 15 * i);
    place(*b, i, 1);
  }
  const TShapeTypeT shapes[] = {sstRectangle, sstSquare, sstRoundSquare, sstCircle};
  for (int i = 0; i < 4; ++i) {
    auto c = Painted<TMeter270Probe>(i == 1 ? 250 : 200, 200);
    c->SetShape(shapes[i]);
    if (i == 2) {
      c->SetValueEnd(1000);
      c->SetValueStart(1);
      c->SetNonLinear(true);
    }
    // The round one gets 120, above its end of 100, to show a pinned pointer.
    dress(*c, i == 3 ? 120 : 35 + 10 * i);
    place(*c, i, 2);
  }
  SaveArtefact(sheet, "meter_dials");
}

}  // namespace
}  // namespace korvan::test
