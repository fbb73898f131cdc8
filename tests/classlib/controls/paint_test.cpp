/*
 * Checks when controls paint and what the composed picture of a form then shows. Two test controls
 * count their paints: a windowed one fills its own surface with one colour, a graphic one draws on
 * the surface of its parent. Several tests take a count after a first FormHost::Process and
 * compare with it, so the first paints don't matter. Pixels are probed relative to a control, to
 * the client area when the control is null, or directly in a bitmap.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "classlib/controls/extctrls.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::FormHost;
using testing::PixelIs;

// Fills itself with one colour and counts its paints.
class TFilled : public TCustomControl {
 public:
  TFilled(TComponent* owner, TWinControl* parent, TRect bounds, TColor fill) : TCustomControl(owner), Fill(fill) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  int Paints = 0;
  TColor Fill;
  TRect ClipSeen;

 protected:
  void Paint() override {
    ++Paints;
    ClipSeen = Canvas()->ClipRect();
    Canvas()->Brush()->SetColor(Fill);
    Canvas()->FillRect(ClientRect());
  }
};

class TMark : public TGraphicControl {
 public:
  TMark(TWinControl* parent, TRect bounds) : TGraphicControl(nullptr) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    Canvas()->Brush()->SetColor(clRed);
    Canvas()->FillRect(Rect(-50, -50, 500, 500));  // far beyond its bounds
  }
};

class PaintCycle : public testing::AppFixture {};

TEST_F(PaintCycle, InvalidatesCoalesceIntoOnePaint) {
  FormHost host;
  auto* c = new TFilled(host.Form(), host.Form(), Bounds(10, 10, 50, 40), clBlue);
  host.Process();
  const int before = c->Paints;
  // Invalidate only marks the control, so the count stands still until the loop runs, and two
  // marks end in a single paint.
  c->Invalidate();
  c->Invalidate();
  EXPECT_EQ(c->Paints, before);
  host.Process();
  EXPECT_EQ(c->Paints, before + 1);
  host.Process();
  EXPECT_EQ(c->Paints, before + 1);
}

TEST_F(PaintCycle, UpdatePaintsAtOnceAndOnlyWhenMarked) {
  FormHost host;
  auto* c = new TFilled(host.Form(), host.Form(), Bounds(10, 10, 50, 40), clBlue);
  host.Process();
  const int before = c->Paints;
  c->Update();
  EXPECT_EQ(c->Paints, before);
  c->Invalidate();
  c->Update();
  EXPECT_EQ(c->Paints, before + 1);
  // Repaint needs no earlier mark and paints before it returns; the Process that follows finds
  // nothing left to do.
  c->Repaint();
  EXPECT_EQ(c->Paints, before + 2);
  host.Process();
  EXPECT_EQ(c->Paints, before + 2);
}

TEST_F(PaintCycle, HiddenControlsAndFormsDoNotPaint) {
  TForm hidden(nullptr);
  auto* c = new TFilled(&hidden, &hidden, Bounds(0, 0, 10, 10), clBlue);
  Application->ProcessMessages();
  EXPECT_EQ(c->Paints, 0);
  hidden.Show();
  Application->ProcessMessages();
  EXPECT_EQ(c->Paints, 1);
  hidden.Hide();
}

TEST_F(PaintCycle, DrawingOutsidePaintReachesTheComposedImage) {
  FormHost host;
  auto* c = new TFilled(host.Form(), host.Form(), Bounds(10, 10, 50, 40), clBlue);
  host.Process();
  c->Canvas()->Brush()->SetColor(clYellow);
  c->Canvas()->FillRect(Rect(5, 5, 8, 8));
  // The control sits at 10, so 16 in the image is 6 in the control, inside the square from 5 to 8;
  // 4 is just outside it and stays blue.
  EXPECT_EQ(host->ComposedImage()->Canvas()->Pixels(16, 16), ColorToRGB(clYellow));
  EXPECT_TRUE(PixelIs(host, c, 4, 4, clBlue));
}

TEST_F(PaintCycle, CanvasClipIsResetBeforePaint) {
  FormHost host;
  auto* c = new TFilled(host.Form(), host.Form(), Bounds(0, 0, 40, 30), clBlue);
  host.Process();
  // A clip of 2 by 2 left over from outside would hide almost the whole fill; the corner pixel 39,
  // 29 shows that it is gone.
  c->Canvas()->SetClipRect(Rect(0, 0, 2, 2));
  c->Repaint();
  EXPECT_EQ(c->ClipSeen, Rect(0, 0, 40, 30));
  EXPECT_TRUE(PixelIs(host, c, 39, 29, clBlue));
}

TEST_F(PaintCycle, ChildrenComposeInZOrderClippedToTheirParent) {
  FormHost host(100, 100);
  host->SetColor(clWhite);
  auto* panel = new TFilled(host.Form(), host.Form(), Bounds(10, 10, 40, 40), clGreen);
  // In form coordinates panel spans 10 to 50, inner 40 to 80 and top 45 to 65, so the three meet
  // between 45 and 50.
  auto* inner = new TFilled(host.Form(), panel, Bounds(30, 30, 40, 40), clBlue);  // sticks out of panel
  auto* top = new TFilled(host.Form(), host.Form(), Bounds(45, 45, 20, 20), clRed);
  struct Probe {
    int x, y;
    TColor color;
  } probes[] = {
      {5, 5, clWhite},    // form
      {15, 15, clGreen},  // panel
      {42, 42, clBlue},   // inner child inside the panel
      {55, 55, clRed},    // the later sibling on top
      {52, 30, clWhite},  // the part of inner outside the panel is cut off
  };
  for (const auto& p : probes) EXPECT_TRUE(PixelIs(host, nullptr, p.x, p.y, p.color));

  // Raising panel lifts inner with it: 47 lies in all three, so it changes from top's red to
  // inner's blue.
  panel->BringToFront();
  EXPECT_TRUE(PixelIs(host, nullptr, 47, 47, clBlue));
  inner->Hide();
  // With inner gone the panel itself shows at 45; 55 lies beyond the panel's end at 50, so hiding
  // top there uncovers the form.
  EXPECT_TRUE(PixelIs(host, nullptr, 45, 45, clGreen));
  top->Hide();
  EXPECT_TRUE(PixelIs(host, nullptr, 55, 55, clWhite));
}

// Moving a control to the place it already has draws nothing again, so a paint handler that
// brings its own control to the front settles instead of painting in every pass.
TEST_F(PaintCycle, AControlAlreadyInFrontOrBackIsNotDrawnAgain) {
  FormHost host(100, 100);
  auto* back = new TFilled(host.Form(), host.Form(), Bounds(10, 10, 40, 40), clGreen);
  auto* front = new TFilled(host.Form(), host.Form(), Bounds(20, 20, 40, 40), clRed);
  host.Process();
  const int backPaints = back->Paints, frontPaints = front->Paints;
  front->BringToFront();
  back->SendToBack();
  host.Process();
  EXPECT_EQ(front->Paints, frontPaints);
  EXPECT_EQ(back->Paints, backPaints);
  back->BringToFront();
  host.Process();
  EXPECT_GT(back->Paints, backPaints) << "a real move is drawn";
  EXPECT_TRUE(PixelIs(host, nullptr, 30, 30, clGreen));
}

TEST_F(PaintCycle, GraphicControlDrawsOnParentSurfaceWithinItsBounds) {
  FormHost host(100, 100);
  auto* panel = new TFilled(host.Form(), host.Form(), Bounds(10, 10, 60, 60), clGreen);
  auto* mark = new TMark(panel, Bounds(20, 20, 10, 10));
  EXPECT_TRUE(PixelIs(host, mark, 0, 0, clRed));
  EXPECT_TRUE(PixelIs(host, mark, 9, 9, clRed));
  // Right and bottom edges are exclusive: 9 is the last pixel of the 10 wide mark, and 10 belongs
  // to the panel again.
  EXPECT_TRUE(PixelIs(host, mark, 10, 10, clGreen));
  EXPECT_TRUE(PixelIs(host, mark, -1, -1, clGreen));
  EXPECT_EQ(mark->Canvas()->Surface(), panel->Surface());
  // Invalidating the graphic control repaints its parent.
  const int paints = panel->Paints;
  mark->Invalidate();
  host.Process();
  EXPECT_EQ(panel->Paints, paints + 1);
  mark->Hide();
  // 25 in the panel is 5 in the mark, so green here means the panel was painted again without it.
  EXPECT_TRUE(PixelIs(host, panel, 25, 25, clGreen));
}

TEST_F(PaintCycle, SurfaceFollowsTheControlSize) {
  FormHost host;
  auto* c = new TFilled(host.Form(), host.Form(), Bounds(0, 0, 20, 20), clBlue);
  c->SetBounds(0, 0, 70, 30);
  EXPECT_EQ(c->Surface()->Width(), 70);
  EXPECT_EQ(c->Surface()->Height(), 30);
  EXPECT_TRUE(PixelIs(host, c, 69, 29, clBlue));
}

TEST_F(PaintCycle, PanelDrawsClassicBevels) {
  FormHost host(120, 80);
  auto* p = new TPanel(host.Form());
  p->SetParent(host.Form());
  p->SetBounds(10, 10, 60, 40);
  p->SetBevelInner(bvLowered);
  p->SetBorderWidth(2);
  p->SetCaption("");
  // On row 5 the outer bevel takes column 0, the border of 2 takes 1 and 2, and the inner bevel
  // stands at 3. Counted from the right, 59 is the outer bevel, 58 and 57 the border and 56 the
  // inner bevel.
  struct Probe {
    int x, y;
    TColor color;
  } probes[] = {
      {0, 0, clBtnHighlight}, {59, 0, clBtnShadow},   {0, 39, clBtnShadow}, {59, 39, clBtnShadow},
      {1, 5, clBtnFace},      {3, 5, clBtnShadow},    {56, 5, clBtnHighlight}, {30, 20, clBtnFace},
  };
  for (const auto& q : probes) EXPECT_TRUE(PixelIs(host, p, q.x, q.y, q.color));
}

TEST_F(PaintCycle, FormDrawsItsFrameAndCaption) {
  FormHost host(100, 60, bsSingle);
  host->SetCaption("Meter");
  EXPECT_EQ(host->ClientOffset(), (TPoint{3, 22}));
  // 100 plus a frame of 3 on both sides gives 106; 22 above the client area plus 60 plus 3 below
  // gives 85.
  EXPECT_EQ(host->Width(), 106);
  EXPECT_EQ(host->Height(), 85);
  TBitmap* image = host.Image();
  EXPECT_TRUE(PixelIs(image, 0, 0, cl3DLight));
  EXPECT_TRUE(PixelIs(image, 105, 84, cl3DDkShadow));
  EXPECT_TRUE(PixelIs(image, 70, 20, clActiveCaption));  // below the buttons
  // Probing through the host counts from the client area, so 0, 0 is the face here but the frame's
  // corner in the image above.
  EXPECT_TRUE(PixelIs(host, nullptr, 0, 0, clBtnFace));
}

TEST_F(PaintCycle, SaveToPngWritesTheComposedImage) {
  FormHost host(30, 20);
  const auto path = std::filesystem::temp_directory_path() / "korvan_form.png";
  host->SaveToPng(path.string());
  TBitmap back;
  back.LoadFromFile(path.string());
  EXPECT_EQ(back.Width(), 30);
  EXPECT_EQ(back.Height(), 20);
  EXPECT_TRUE(PixelIs(&back, 10, 10, clBtnFace));
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace korvan
