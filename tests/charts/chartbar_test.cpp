/*
 * Checks bars both as children of a panel and alone on a form. In a panel the slots, the
 * orientation and the value range come from the panel, so those tests build one, let the host
 * process its work and then read the geometry back from the bars. A bar alone takes its
 * orientation from its bounds and its range from its own setters, and its drawing is checked pixel
 * by pixel. Label texts and the form file round trip are tested on their own, without placing a
 * control on the form.
 */
#include "charts/chartbar.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "classlib/components/formfile.h"
#include "tests/charts/charts_fixture.h"

namespace korvan {
namespace {

class ChartBarTest : public ChartTest {
 protected:
  // The bars belong to the form but have the panel as parent, and it is the parent that makes them
  // part of its layout. Positions are read only after the host has processed its work.
  TChartBase* MakePanel(int Bars, TOrientation Orient = orVertical) {
    auto* p = Host.Place<TChartBase>(0, 0, 400, 200);
    p->SetBarOrient(Orient);
    for (int i = 0; i < Bars; ++i) {
      auto* b = new TChartBar(Host.Form());
      b->SetParent(p);
      b->SetCaption("Bar " + std::to_string(i + 1));
    }
    Host.Process();
    Host.Process();
    return p;
  }
  TChartBar* MakeBar(int W = 20, int H = 100) {
    auto* b = new TChartBar(Host.Form());
    // With the form as parent there is no panel to impose a slot, a range or an orientation.
    b->SetParent(Host.Form());
    b->SetBounds(10, 10, W, H);
    Host.Process();
    return b;
  }
  // First and last row of the bar colour in the middle column of a vertical bar.
  std::pair<int, int> Rows(TChartBar* b, TColor c) {
    // Both stay -1 if the colour doesn't occur. Only the outer rows are recorded, so a gap inside
    // the bar would not show.
    int first = -1, last = -1;
    for (int y = 0; y < b->Height(); ++y)
      if (Host.PixelAt(b, b->Width() / 2, y) == c) {
        if (first < 0) first = y;
        last = y;
      }
    return {first, last};
  }

  testing::FormHost Host{420, 220};
};

TEST_F(ChartBarTest, FiveBarsShareTheDisplayOfACompletePanel) {
  TChartBase* p = MakePanel(5);
  // s = 25: a scale column of 37 pixels from the working area's left at 1 (the bevel).
  EXPECT_EQ(p->ScaleRect().Left, 2);
  EXPECT_EQ(p->ScaleRect().Right, 37);
  const TRect d = p->DisplayRect();
  EXPECT_EQ(d.Left, 40);
  EXPECT_EQ(d.Top, 1 + 23 + 2);
  ASSERT_EQ(p->BarCount(), 5);
  for (int i = 0; i < 5; ++i) {
    TChartBar* b = p->Bar(i);
    EXPECT_EQ(b->Top(), d.Top);
    EXPECT_EQ(b->Height(), d.Height());
    // Whole pixels rarely divide evenly, so widths may differ from the exact fifth by one.
    EXPECT_NEAR(b->Width(), d.Width() / 5.0, 1);
    EXPECT_TRUE(b->Transparent());
    // The range comes from the panel; a bar on its own starts with a maximum of 10.
    EXPECT_DOUBLE_EQ(b->ValueMax(), 100);
  }
  EXPECT_THROW(p->Bar(5), EListError);
  // The values are 15, 35, 55, 75 and 95. Bar 2 at 55 is therefore filled near its bottom and
  // empty near its top.
  for (int i = 0; i < 5; ++i) p->Bar(i)->SetValue(15 + 20 * i);
  Host.Process();
  TChartBar* b = p->Bar(2);
  EXPECT_TRUE(testing::PixelIs(Host, b, b->Width() / 2, b->Height() - 2, clGreen));
  EXPECT_TRUE(testing::PixelIs(Host, b, b->Width() / 2, 2, clBtnFace)) << "the panel shows through";
  testing::DumpImage(Host.Image(), "five");
}

TEST_F(ChartBarTest, SlotsTileTheDisplayForAnyCount) {
  for (TOrientation o : {orVertical, orHorizontal}) {
    for (int n : {1, 2, 3, 7}) {
      TChartBase* p = MakePanel(n, o);
      const TRect d = p->DisplayRect();
      // Holds the end of the previous slot. Each bar must begin exactly there and the last one
      // must end at the display's edge, so rounding leaves neither gaps nor overlaps.
      int edge = o == orVertical ? d.Left : d.Top;
      for (int i = 0; i < n; ++i) {
        TChartBar* b = p->Bar(i);
        EXPECT_EQ(b->Orientation(), o);
        if (o == orVertical) {
          EXPECT_EQ(b->Left(), edge) << n << " bars, bar " << i;
          EXPECT_EQ(b->Height(), d.Height());
          edge = b->Left() + b->Width();
        } else {
          EXPECT_EQ(b->Top(), edge) << n << " bars, bar " << i;
          EXPECT_EQ(b->Width(), d.Width());
          edge = b->Top() + b->Height();
        }
      }
      EXPECT_EQ(edge, o == orVertical ? d.Right : d.Bottom) << n << " bars";
      if (n == 3) testing::DumpImage(Host.Image(), o == orVertical ? "three" : "three-horizontal");
      // Removes the panel before the next round, so that one panel at a time stands on the form.
      delete p;
    }
  }
}

TEST_F(ChartBarTest, DeletingABarRelaysTheOthers) {
  TChartBase* p = MakePanel(4);
  const int w4 = p->Bar(0)->Width();
  delete p->Bar(1);
  Host.Process();
  ASSERT_EQ(p->BarCount(), 3);
  EXPECT_GT(p->Bar(0)->Width(), w4);
  // The indices close up after the deletion, so Bar(2) is the former fourth bar.
  EXPECT_EQ(p->Bar(2)->Left() + p->Bar(2)->Width(), p->DisplayRect().Right);
}

TEST_F(ChartBarTest, PanelRangeBelowTheBarsOldRange) {
  TChartBase* p = MakePanel(2);
  p->Bar(0)->SetValue(50);
  // Both new limits lie below the bar's old range. A bar keeps its maximum at least 1 above its
  // minimum, so handing it -50 while the old minimum still held would not give -50. The value of
  // 50 is then pulled down to the new maximum.
  p->SetBarValueMin(-100);
  p->SetBarValueMax(-50);
  Host.Process();
  EXPECT_DOUBLE_EQ(p->Bar(0)->ValueMin(), -100);
  EXPECT_DOUBLE_EQ(p->Bar(0)->ValueMax(), -50);
  EXPECT_DOUBLE_EQ(p->Bar(0)->Value(), -50);
}

TEST_F(ChartBarTest, BarRowsForValues) {
  struct Case {
    double min, max, value;
    int first, last;
    TColor colour;
  };
  const Case cases[] = {
      {0, 10, 5, 50, 99, clGreen},   {0, 10, 0, 99, 99, clGreen}, {0, 10, 12, 0, 99, clGreen},
      {-10, 10, -5, 50, 74, clRed},  {-10, 10, 10, 0, 49, clGreen},
  };
  TChartBar* b = MakeBar();
  for (const Case& c : cases) {
    // The range has to be set before the value, because a value is held within the range in force;
    // 12 in 0 to 10 is drawn as 10. With -10 to 10 on 100 rows, zero lies between rows 49 and 50,
    // and -5 takes 5 / 20 of the height, rows 50 to 74. A value of 0 still draws one row.
    b->SetRange(c.min, c.max);
    Host.Process();
    b->SetValue(c.value);
    Host.Process();
    EXPECT_EQ(Rows(b, c.colour), std::make_pair(c.first, c.last)) << c.value;
    // Takes the row just above the bar, or the one below it if the bar reaches the top. A full bar
    // gives row 100, which lies outside the control and is skipped.
    const int other = c.first > 0 ? c.first - 1 : c.last + 1;
    if (other < b->Height()) EXPECT_EQ(Host.PixelAt(b, 10, other), clBlue) << "ColBack beside";
  }
  testing::DumpImage(Host.Image(), "bar");
}

TEST_F(ChartBarTest, RangeRulesAndRedraws) {
  TChartBar* b = MakeBar();
  b->SetValueMin(20);
  // The limits stay at least 1 apart and the one being set gives way: 20 against the maximum of 10
  // becomes 9, and then 3 against the minimum of 9 becomes 10.
  EXPECT_DOUBLE_EQ(b->ValueMin(), 9);
  b->SetValueMax(3);
  EXPECT_DOUBLE_EQ(b->ValueMax(), 10);
  b->SetValue(-4);
  EXPECT_DOUBLE_EQ(b->Value(), 9);
  Host.Process();
  const int draws = b->DrawCount();
  b->SetValue(9.5);
  b->SetValue(9.5);
  EXPECT_EQ(b->DrawCount(), draws + 1) << "the same value draws once";
}

TEST_F(ChartBarTest, AloneItsShapeDecidesTheOrientation) {
  TChartBar* b = MakeBar(150, 5);
  EXPECT_EQ(b->Orientation(), orHorizontal);
  // The thickness of a bar alone is held between 12 and 100 pixels, across whichever direction its
  // shape gives it.
  EXPECT_EQ(b->Height(), 12);
  b->SetBounds(0, 0, 300, 120);
  EXPECT_EQ(b->Height(), 100);
  b->SetBounds(0, 0, 5, 60);
  EXPECT_EQ(b->Orientation(), orVertical);
  EXPECT_EQ(b->Width(), 12);
}

TEST(ChartLabels, Texts) {
  // The second argument sets the number of decimals: none for 10, one for 0.5, two for 0.05. A
  // small negative value that rounds to zero loses its sign.
  EXPECT_EQ(ChartLabelText(0.004, 10), "0");
  EXPECT_EQ(ChartLabelText(-0.009, 0.5), "0.0");
  EXPECT_EQ(ChartLabelText(50, 10), "50");
  EXPECT_EQ(ChartLabelText(0.25, 0.05), "0.25");
}

TEST_F(ChartBarTest, ScalaPartHeld) {
  TChartBase* p = MakePanel(0);
  p->SetScalaPart(0);
  EXPECT_EQ(p->ScalaPart(), 1);
  p->SetScalaPart(99);
  EXPECT_EQ(p->ScalaPart(), 20);
  Host.Process();
}

TEST_F(ChartBarTest, FormFileRoundTrip) {
  TChartBase p(nullptr);
  p.SetName("Chart1");
  p.SetNameHead("Levels");
  p.SetBarOrient(orHorizontal);
  p.SetBarValueMax(250);
  p.SetBarBorder(tbSceletal);
  p.SetUnitName("mm");
  p.SetScalaPart(5);
  std::string text = WriteComponentToText(&p);
  EXPECT_NE(text.find("BarBorder = tbSceletal"), std::string::npos) << text;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TChartBase*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NameHead().str(), "Levels");
  EXPECT_EQ(r->BarOrient(), orHorizontal);
  EXPECT_DOUBLE_EQ(r->BarValueMax(), 250);
  EXPECT_EQ(r->UnitName(), "mm");
  EXPECT_EQ(r->ScalaPart(), 5);
  EXPECT_EQ(WriteComponentToText(r), text);

  TChartBar b(nullptr);
  b.SetName("Bar1");
  // The maximum goes first: against the initial maximum of 10, a minimum of 20 would be held at 9.
  // The value follows once the range admits it.
  b.SetValueMax(50);
  b.SetValueMin(20);
  b.SetValue(30);
  b.SetCaption("Tank");
  b.SetColBarPos(clYellow);
  std::string bt = WriteComponentToText(&b);
  std::unique_ptr<TComponent> bb(ReadComponentFromText(bt));
  auto* rb = dynamic_cast<TChartBar*>(bb.get());
  ASSERT_NE(rb, nullptr);
  EXPECT_DOUBLE_EQ(rb->ValueMin(), 20);
  EXPECT_DOUBLE_EQ(rb->ValueMax(), 50);
  EXPECT_DOUBLE_EQ(rb->Value(), 30);
  EXPECT_EQ(rb->Caption(), "Tank");
  EXPECT_EQ(rb->ColBarPos(), clYellow);
}

}  // namespace
}  // namespace korvan
