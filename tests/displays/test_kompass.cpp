// The compass: the course writers and damping, the needle for a table of courses, the two
// readouts, what a tick puts on the screen, a picture and form files.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "displays/uhr.h"
#include "foundation/korvan_routines.h"
#include "tests/displays/panel_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::DumpImage;

// The compass is placed and painted before a test touches it, so later setters are seen to act on
// a control that is already on the screen. Courses here are whole tenths of a degree, 1234 being
// 123.4 degrees.
class KompassTest : public PanelTest {
 protected:
  TKompass* MakeCompass() {
    auto* k = Host->Place<TKompass>(10, 10, 200, 200);
    k->SetColPointer(clRed);
    Process();
    return k;
  }
};

// The setter takes off or adds at most one full turn instead of reducing modulo 3600, so 7300 is
// kept as 3700. Negative courses stay negative, and damping is held to 0 through 10.
TEST_F(KompassTest, CourseIsWrapsOnceAndDampingIsHeld) {
  TKompass k(nullptr);
  struct Case {
    int In, Stored;
  };
  for (Case c : {Case{3600, 0}, Case{-3600, 0}, Case{3700, 100}, Case{3599, 3599}, Case{-3599, -3599},
                 Case{7300, 3700}, Case{-3700, -100}}) {
    k.SetCourseIs(c.In);
    EXPECT_EQ(k.CourseIs(), c.Stored) << c.In;
  }
  k.SetDamping(15);
  EXPECT_EQ(k.Damping(), 10);
  k.SetDamping(-2);
  EXPECT_EQ(k.Damping(), 0);
}

TEST_F(KompassTest, NeedleForATableOfCourses) {
  TKompass* k = MakeCompass();
  // The frame leaves (4,4,196,196): u = 5, the inner disc (29,29)-(171,171), centre (100,100).
  struct Case {
    int Course;
    TPoint Tip, Tail;  // north tip and south tip
  };
  // The tip lies 69 pixels from the centre and the tail 46 the opposite way. For 450, 69 * sin 45
  // is 48.8, giving (149,51), and 46 * sin 45 is 32.5, giving (67,133).
  const Case cases[] = {
      {0, {100, 31}, {100, 146}},  {900, {169, 100}, {54, 100}}, {1800, {100, 169}, {100, 54}},
      {2700, {31, 100}, {146, 100}}, {-900, {31, 100}, {146, 100}}, {450, {149, 51}, {67, 133}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Course);
    k->SetCourseIs(c.Course);
    EXPECT_EQ(k->North()[0], c.Tip);
    EXPECT_EQ(k->South()[0], c.Tail);
    // The needle's fill a few pixels inwards from the tip, on the screen.
    const double a = c.Course / 10.0 * kDegToRad;
    // Screen y grows downwards, so stepping 8 pixels back towards the centre subtracts the sine
    // from x and adds the cosine to y. For 900 the tip (169,100) gives (161,100).
    const int x = c.Tip.x - static_cast<int>(std::lround(8 * std::sin(a)));
    const int y = c.Tip.y + static_cast<int>(std::lround(8 * std::cos(a)));
    EXPECT_EQ(k->Canvas()->Pixels(x, y), ColorToRGB(clRed)) << x << "," << y;
  }
}

// With damping 10 a tick closes one eleventh of the remaining gap: 1100 / 11 is 100, then 100 +
// 1000 / 11 is 190.909. The needle approaches the course without a fixed end, hence the tolerance
// after 200 more ticks.
TEST_F(KompassTest, DampingClosesAFractionPerTick) {
  TKompass* k = MakeCompass();
  k->SetDamping(10);
  k->SetCourseIs(1100);
  EXPECT_EQ(k->ShownCourse(), 0) << "with damping the tick moves the needle";
  Ticks(1);
  EXPECT_DOUBLE_EQ(k->ShownCourse(), 100);
  Ticks(1);
  EXPECT_NEAR(k->ShownCourse(), 190.909, 1e-3);
  Ticks(200);
  EXPECT_NEAR(k->ShownCourse(), 1100, 0.5);
  EXPECT_EQ(k->CourseText(), "110.0");
  // Without damping the setter moves the needle itself, so no tick is needed before the check.
  k->SetDamping(0);
  k->SetCourseIs(300);
  EXPECT_EQ(k->ShownCourse(), 300);
  EXPECT_EQ(k->CourseText(), " 30.0");
}

TEST_F(KompassTest, ReadoutsFitTheirFourCells) {
  struct Case {
    int Should, Is;
    const char* Course;
    const char* Dev;
  };
  // The deviation is wanted minus actual course, brought to the shorter way round: 3500 - 100 is
  // 3400, which becomes -200 and reads -20.0. Exactly half a turn reads as plus from either side.
  // In the shortened form -179.9 is rounded to -180, not cut to -179.
  const Case cases[] = {
      {3500, 100, " 10.0", "-20.0"}, {100, 3500, "350.0", " 20.0"}, {1800, 0, "  0.0", "180.0"},
      {0, 1800, "180.0", "180.0"},   {0, 0, "  0.0", "  0.0"},      {0, 3599, "359.9", "  0.1"},
      {0, 5, "  0.5", " -0.5"},
      // A negative course reads as the same direction; a deviation of 100 degrees or more to
      // the left drops its decimal rather than its last digit.
      {0, -100, "350.0", " 10.0"},   {0, 1799, "179.9", " -180"},   {2000, 0, "  0.0", " -160"},
  };
  TKompass* k = MakeCompass();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Should) + " against " + std::to_string(c.Is));
    k->SetCourseIs(c.Is);
    k->SetCourseShould(c.Should);
    EXPECT_EQ(k->CourseText(), c.Course);
    EXPECT_EQ(k->DevText(), c.Dev);
  }
}

TEST_F(KompassTest, ReadoutsRepaintedCellByCellMatchAWholePaint) {
  TKompass* k = MakeCompass();
  // Successive courses change different digits, and the wanted course runs along at three times
  // the value, so both readouts go through several partial repaints.
  for (int c : {1234, 1299, 99, 3599, 5}) {
    k->SetCourseIs(c);
    k->SetCourseShould(c * 3 % 3600);
  }
  TRect both;
  UnionRect(both, k->CourseRect(), k->DevRect());
  // The pixels must be taken before Invalidate, since the full paint replaces them. Both loops
  // walk the same rectangle row by row, which lets a single index pair them.
  std::vector<TColor> partial;
  for (int y = both.Top; y < both.Bottom; ++y)
    for (int x = both.Left; x < both.Right; ++x) partial.push_back(k->Canvas()->Pixels(x, y));
  k->Invalidate();
  Process();
  std::size_t i = 0;
  for (int y = both.Top; y < both.Bottom; ++y)
    for (int x = both.Left; x < both.Right; ++x) ASSERT_EQ(k->Canvas()->Pixels(x, y), partial[i++]) << x << "," << y;
}

TEST_F(KompassTest, TicksWithoutChangeLeaveTheScreenAlone) {
  TKompass* k = MakeCompass();
  k->SetCourseIs(450);
  // A pixel set straight on the canvas serves as a marker: a repaint of the whole control would
  // wipe it out.
  k->Canvas()->SetPixels(5, 5, clYellow);
  Ticks(3);
  EXPECT_EQ(k->Canvas()->Pixels(5, 5), ColorToRGB(clYellow));
  // A new wanted course reaches the screen at once, with no damping step.
  k->SetDamping(5);
  k->SetCourseIs(900);
  const TRect dev = k->DevRect();
  const int before = CountPixels(k->Canvas(), dev, 0xFFFF);
  // The deviation is measured from the course shown, not the one just set: 1234 - 450 is 784, so
  // it reads 78.4, where 900 would have given 33.4.
  k->SetCourseShould(1234);
  EXPECT_EQ(k->ShownCourse(), 450);
  EXPECT_EQ(k->DevText(), " 78.4");
  EXPECT_NE(CountPixels(k->Canvas(), dev, 0xFFFF), before);
  EXPECT_EQ(k->Canvas()->Pixels(5, 5), ColorToRGB(clYellow)) << "only what changed is copied";
}

TEST_F(KompassTest, APictureOfCompasses) {
  // The fixture's host is destroyed first; assigning alone would build the new one while the old
  // still existed.
  Host.reset();
  Host = std::make_unique<korvan::testing::FormHost>(430, 220);
  auto* a = Host->Place<TKompass>(10, 10, 200, 200);
  a->SetCourseIs(1234);
  a->SetCourseShould(900);
  auto* b = Host->Place<TKompass>(220, 10, 200, 150);
  b->SetShape(sstCircle);
  b->SetCourseIs(3150);
  b->SetDispItalic(true);
  b->SetColInner(clSilver);
  Process();
  DumpImage(Host->Image(), "compasses");
}

TEST_F(KompassTest, FormRoundTrip) {
  const char* text = R"(object Panel: TForm
  object Heading: TKompass
    CourseIs = 1800
    CourseShould = 2000
    Damping = 4
    Shape = sstSquare
    ColPointer = clYellow
    ColDisp2 = clRed
  end
end
)";
  auto load = [](const std::string& t) {
    auto form = std::make_unique<TForm>(nullptr);
    ReadRootFromText(t, form.get(), "compass.dfm");
    return form;
  };
  std::unique_ptr<TForm> first = load(text);
  auto* h = dynamic_cast<TKompass*>(first->FindComponent("Heading"));
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->CourseIs(), 1800);
  EXPECT_EQ(h->CourseShould(), 2000);
  EXPECT_EQ(h->Damping(), 4);
  EXPECT_EQ(h->Shape(), sstSquare);
  EXPECT_EQ(h->ColDisp2(), clRed);
  const std::string written = WriteComponentToText(first.get());
  // The written text is compared with its own second writing rather than with the literal above,
  // so the layout and extra properties the writer chooses do not matter.
  EXPECT_EQ(WriteComponentToText(load(written).get()), written);
}

}  // namespace
}  // namespace korvan::test
