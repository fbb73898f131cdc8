// The form's own frame: metrics and pixels per border style, the hit-test table, caption
// buttons pressed and released, system moves and resizes, and a window procedure subclassed
// into the caption and restored.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/backend/metrics.h"
#include "classlib/controls/forms.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

using testing::AppFixture;
using testing::FormHost;
using testing::PixelIs;

// Tests the frame that a form draws and handles itself, on the headless backend: pixels are read
// from the composed window image, hit codes come from WM_NCHITTEST, and presses are delivered as
// window input. Most of the arithmetic rests on the frame width, the caption height and the
// caption buttons counted from the right edge. The later tests put code of their own into the
// caption, first by replacing the window procedure and then through frame hooks, and check that
// the frame returns to normal when that code leaves. Clicks are timed by the application clock, so
// tests advance it where two presses must not pair up.
class Frame : public AppFixture {};

// The cast to a reference throws std::bad_cast when another backend is installed, so a wrong setup
// fails at once.
THeadlessBackend& Headless() { return dynamic_cast<THeadlessBackend&>(Backend()); }

// Mouse input at a point of the window (frame included).
void MouseAt(FormHost& host, TMouseAction action, TPoint p, TMouseButton b = mbLeft) {
  DeliverMouse(host->Handle(), action, b, {}, p);
}
void ClickAt(FormHost& host, TPoint p) {
  MouseAt(host, maPress, p);
  MouseAt(host, maRelease, p);
}

// Takes window coordinates with the frame included, and adds the form's position because
// WM_NCHITTEST carries screen coordinates.
LRESULT HitAt(TCustomForm* form, int x, int y) {
  return form->Perform(WM_NCHITTEST, 0, PointToLParam({form->Left() + x, form->Top() + y}));
}

// What sets one border style apart from another; the positions in the test are worked out from the
// two metrics, not stored per style.
struct TStyleCase {
  TFormBorderStyle Style;
  int FrameMetric;    // SM_CXFRAME or SM_CXFIXEDFRAME
  int CaptionMetric;  // SM_CYCAPTION or SM_CYSMCAPTION
  bool Icon;
  bool MinMax;
};

TEST_F(Frame, EachBorderStyleDrawsItsBorderCaptionIconAndButtons) {
  const TStyleCase cases[] = {
      {bsSingle, SM_CXFIXEDFRAME, SM_CYCAPTION, true, true},
      {bsSizeable, SM_CXFRAME, SM_CYCAPTION, true, true},
      {bsDialog, SM_CXFIXEDFRAME, SM_CYCAPTION, false, false},
      {bsToolWindow, SM_CXFIXEDFRAME, SM_CYSMCAPTION, false, false},
      {bsSizeToolWin, SM_CXFRAME, SM_CYSMCAPTION, false, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.Style));
    // The size given is that of the client area, so the window grows by the frame on both sides
    // and by the caption at the top.
    FormHost host(120, 60, k.Style);
    const int f = GetSystemMetrics(k.FrameMetric), ch = GetSystemMetrics(k.CaptionMetric);
    EXPECT_EQ(host->ClientOffset(), (TPoint{f, f + ch}));
    EXPECT_EQ(host->Width(), 120 + 2 * f);
    EXPECT_EQ(host->Height(), 60 + 2 * f + ch);
    const int w = host->Width(), h = host->Height();
    TBitmap* image = host.Image();
    // The raised edge is two pixels deep: light colours on the left and top, shadows on the right
    // and bottom, with the outermost line and the one inside it in different shades.
    EXPECT_TRUE(PixelIs(image, 0, 0, cl3DLight));
    EXPECT_TRUE(PixelIs(image, 1, h / 2, clBtnHighlight));
    EXPECT_TRUE(PixelIs(image, w - 1, h - 1, cl3DDkShadow));
    EXPECT_TRUE(PixelIs(image, w - 2, h / 2, clBtnShadow));
    EXPECT_TRUE(PixelIs(image, f + 40, f + ch - 3, clActiveCaption));
    EXPECT_TRUE(PixelIs(image, f + 40, f + ch - 1, clBtnFace));  // the line under the bar
    // Buttons: bh = ch - 5 high, bh + 2 wide, 2 from the top and right of the bar.
    const int bw = ch - 3, top = f + 2, closeLeft = w - f - 2 - bw;
    // For a caption height of 19 a button is 16 wide and 14 high. In a sizeable window 208 wide,
    // with a frame of 4, the close button starts at 208 - 4 - 2 - 16 = 186.
    EXPECT_TRUE(PixelIs(image, closeLeft, top, clBtnHighlight));
    EXPECT_TRUE(PixelIs(image, closeLeft + 2, top + 2, clBtnFace));
    // A gap of 2 separates the close button from the other two, which touch each other: from 186
    // that puts maximise at 168 and minimise at 152. Styles without them show plain caption there.
    const int minLeft = closeLeft - 2 - 2 * bw;
    EXPECT_TRUE(PixelIs(image, minLeft + 2, top + 2, k.MinMax ? clBtnFace : clActiveCaption));
    // The default icon: a small window with a black frame and a navy title.
    const int iconTop = f + (ch - 1 - 16) / 2;
    EXPECT_TRUE(PixelIs(image, f + 2, iconTop + 2, k.Icon ? clBlack : clActiveCaption));
    EXPECT_TRUE(PixelIs(image, f + 3, iconTop + 3, k.Icon ? clNavy : clActiveCaption));
  }
}

TEST_F(Frame, BorderlessFormIsAllClient) {
  FormHost host(50, 40, bsNone);
  EXPECT_EQ(host->ClientOffset(), (TPoint{0, 0}));
  EXPECT_EQ(HitAt(host.Form(), 0, 0), HTCLIENT);
  EXPECT_TRUE(PixelIs(host.Image(), 0, 0, clBtnFace));
}

TEST_F(Frame, CaptionTurnsInactiveWhenAnotherFormIsActivated) {
  FormHost first(120, 60, bsSingle);
  // The fixed frame is 3 wide and the caption 19 high, so this is row 19, near the bottom of the
  // bar and clear of icon and buttons.
  const int y = 3 + 19 - 3;
  EXPECT_TRUE(PixelIs(first.Image(), 60, y, clActiveCaption));
  {
    FormHost second(80, 40, bsSingle);
    EXPECT_TRUE(PixelIs(first.Image(), 60, y, clInactiveCaption));
    EXPECT_TRUE(PixelIs(second.Image(), 40, y, clActiveCaption));
  }
  // Destroying the second form hands the activation back, and the first caption must be repainted
  // for it.
  EXPECT_TRUE(PixelIs(first.Image(), 60, y, clActiveCaption));
}

TEST_F(Frame, AnIconOfTheFormReplacesTheDefaultGlyph) {
  FormHost host(120, 60, bsSizeable);
  TBitmap red(16, 16);
  red.Canvas()->Brush()->SetColor(clRed);
  red.Canvas()->FillRect(Rect(0, 0, 16, 16));
  const std::string path = ::testing::TempDir() + "korvan_icon.png";
  red.SaveToFile(path);
  TIcon icon;
  icon.LoadFromFile(path);
  host->SetIcon(&icon);
  // With a frame of 4 the 16 pixel icon starts at row 5, so the point (13, 13) lies well inside
  // it.
  EXPECT_TRUE(PixelIs(host.Image(), 4 + 1 + 8, 5 + 8, clRed));
}

TEST_F(Frame, HitTestNamesEveryPartOfASizeableFrame) {
  FormHost host(200, 100, bsSizeable);  // 208 x 127; client from (4, 23)
  // Moved off the screen's origin so that mixing up screen and window coordinates would show in
  // the results.
  host->SetBounds(100, 50, host->Width(), host->Height());
  // The window's last pixel is (207, 126), so 208 and 127 are already outside. The points (2, 10)
  // and (205, 120) show that a corner reaches further along the edges than the 4 pixels of the
  // border. In the caption, x 152 to 167 is minimise, 168 to 183 maximise and 186 to 201 close.
  struct {
    int x, y;
    LRESULT hit;
  } table[] = {
      {0, 0, HTTOPLEFT},      {100, 0, HTTOP},         {207, 0, HTTOPRIGHT},   {0, 60, HTLEFT},
      {207, 60, HTRIGHT},     {0, 126, HTBOTTOMLEFT},  {100, 126, HTBOTTOM},   {207, 126, HTBOTTOMRIGHT},
      {2, 10, HTTOPLEFT},     {205, 120, HTBOTTOMRIGHT}, {100, 10, HTCAPTION}, {100, 22, HTCAPTION},
      {190, 10, HTCLOSE},     {170, 10, HTMAXBUTTON},  {160, 10, HTMINBUTTON}, {10, 10, HTSYSMENU},
      {100, 23, HTCLIENT},    {4, 60, HTCLIENT},       {203, 122, HTCLIENT},   {-1, 10, HTNOWHERE},
      {208, 10, HTNOWHERE},   {100, 127, HTNOWHERE},
  };
  for (const auto& t : table) EXPECT_EQ(HitAt(host.Form(), t.x, t.y), t.hit) << "at (" << t.x << "," << t.y << ")";
}

TEST_F(Frame, FixedFramesAndMaximisedFormsDoNotSize) {
  FormHost single(100, 50, bsSingle);
  EXPECT_EQ(HitAt(single.Form(), 0, 0), HTBORDER);
  EXPECT_EQ(HitAt(single.Form(), 1, 40), HTBORDER);
  FormHost sizeable(100, 50, bsSizeable);
  // The style stays sizeable; the maximised state alone turns the left edge from a sizing code
  // into HTBORDER.
  sizeable->SetWindowState(wsMaximized);
  EXPECT_EQ(HitAt(sizeable.Form(), 0, 40), HTBORDER);
  EXPECT_EQ(sizeable->Width(), GetSystemMetrics(SM_CXSCREEN));
}

TEST_F(Frame, HelpButtonStandsInForMinMaxAndToolWindowsCarryOnlyClose) {
  FormHost dialog(100, 50, bsDialog);
  dialog->SetBorderIcons({biSystemMenu, biHelp});
  // The window is 106 wide, so the close button covers x 85 to 100 and the help button 67 to 82;
  // the expressions below aim at their middles, 93 and 75.
  const int w = dialog->Width();
  EXPECT_EQ(HitAt(dialog.Form(), w - 3 - 2 - 8, 10), HTCLOSE);
  EXPECT_EQ(HitAt(dialog.Form(), w - 3 - 2 - 16 - 2 - 8, 10), HTHELP);
  FormHost tool(100, 50, bsToolWindow);
  EXPECT_EQ(HitAt(tool.Form(), tool->Width() - 3 - 2 - 6, 8), HTCLOSE);
  // The small caption has buttons 13 wide. This is where a second one would have its middle, and
  // it must be plain caption.
  EXPECT_EQ(HitAt(tool.Form(), tool->Width() - 3 - 2 - 13 - 2 - 6, 8), HTCAPTION);
  dialog->SetBorderIcons({});
  // Without biSystemMenu the close button goes too, and its place becomes caption.
  EXPECT_EQ(HitAt(dialog.Form(), w - 3 - 2 - 8, 10), HTCAPTION);
}

TEST_F(Frame, CloseButtonSinksWhileHeldAndClosesOnReleaseOverIt) {
  FormHost host(200, 100, bsSizeable);
  int closes = 0;
  host->OnClose = [&](TObject*, TCloseAction& a) {
    ++closes;
    // Refusing the close keeps the form alive, so its buttons can be pressed and looked at again.
    a = caNone;
  };
  const TPoint button{190, 10};
  const TPoint edge{186, 6};  // the close button's top-left pixel
  MouseAt(host, maPress, button);
  EXPECT_TRUE(PixelIs(host.Image(), edge.x, edge.y, cl3DDkShadow));
  MouseAt(host, maMove, {100, 60});  // off the button: drawn up again
  EXPECT_TRUE(PixelIs(host.Image(), edge.x, edge.y, clBtnHighlight));
  // The press began on the button but ends elsewhere, which cancels it.
  MouseAt(host, maRelease, {100, 60});
  EXPECT_EQ(closes, 0);
  ClickAt(host, button);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(PixelIs(host.Image(), edge.x, edge.y, clBtnHighlight));
}

TEST_F(Frame, MaximiseAndMinimiseButtonsAndCaptionDoubleClick) {
  FormHost host(200, 100, bsSizeable);
  host->SetBounds(30, 40, host->Width(), host->Height());
  const TRect normal = host->BoundsRect();
  ClickAt(host, {170, 10});
  EXPECT_EQ(host->WindowState(), wsMaximized);
  EXPECT_EQ(host->Left(), 0);
  const int w = host->Width();
  ClickAt(host, {w - 4 - 2 - 16 - 2 - 8, 10});  // the restore button, where the maximise one was
  EXPECT_EQ(host->WindowState(), wsNormal);
  EXPECT_EQ(host->BoundsRect(), normal);
  // Two presses at the same point with no time passing between them make a double click, which
  // maximises just as the button does.
  MouseAt(host, maPress, {100, 10});
  MouseAt(host, maRelease, {100, 10});
  MouseAt(host, maPress, {100, 10});
  MouseAt(host, maRelease, {100, 10});
  EXPECT_EQ(host->WindowState(), wsMaximized);
  host->SetWindowState(wsNormal);
  ClickAt(host, {160, 10});
  EXPECT_EQ(host->WindowState(), wsMinimized);
  // Without biMaximize the button is greyed and does nothing.
  host->SetWindowState(wsNormal);
  host->SetBorderIcons({biSystemMenu, biMinimize});
  ClickAt(host, {170, 10});
  EXPECT_EQ(host->WindowState(), wsNormal);
  EXPECT_TRUE(PixelIs(host.Image(), 168 + 8, 6 + 7 - 5, clBtnShadow));  // the embossed glyph's top
}

TEST_F(Frame, CaptionAndBorderPressesAskTheWindowSystemToMoveAndSize) {
  FormHost host(200, 100, bsSizeable);
  // Only differences from this count are checked, so moves recorded earlier do not matter.
  const int moves = Headless().SystemMoveCount(host->Handle());
  ClickAt(host, {100, 10});
  EXPECT_EQ(Headless().SystemMoveCount(host->Handle()), moves + 1);
  // A press on the border is passed on as a resize with the edge taken from the hit code; the
  // headless backend just records it, and the form keeps its size until new bounds are delivered.
  ClickAt(host, {207, 126});
  EXPECT_EQ(Headless().SystemResizeEdge(host->Handle()), WMSZ_BOTTOMRIGHT);
  ClickAt(host, {0, 60});
  EXPECT_EQ(Headless().SystemResizeEdge(host->Handle()), WMSZ_LEFT);
  // The system command that a component sends to drag a borderless form.
  host->Perform(WM_SYSCOMMAND, SC_MOVE | HTCAPTION);
  EXPECT_EQ(Headless().SystemMoveCount(host->Handle()), moves + 2);
  // The window system's move comes back as new bounds.
  DeliverBoundsChanged(host->Handle(), Bounds(300, 200, 250, 150));
  EXPECT_EQ(host->BoundsRect(), Bounds(300, 200, 250, 150));
  // The new width includes the frame, so the client area is narrower by 4 on each side.
  EXPECT_EQ(host->ClientWidth(), 250 - 8);
}

TEST_F(Frame, ClientInputKeepsItsOwnPath) {
  FormHost host(200, 100, bsSizeable);
  std::vector<TPoint> downs;
  host->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { downs.push_back({x, y}); };
  ClickAt(host, {14, 33});
  ClickAt(host, {100, 10});  // the caption is not the client area
  ASSERT_EQ(downs.size(), 1u);
  // The client area starts at (4, 23), so the window point (14, 33) arrives as (10, 10).
  EXPECT_EQ(downs[0], (TPoint{10, 10}));
}

// What a caption-bar button does: it hooks the form's window procedure, claims a part of the
// caption with a hit code of its own, paints there and takes the press.
class CaptionHook {
 public:
  explicit CaptionHook(TCustomForm* form) : FForm(form) {}
  // Call it once: a second call would save the hook itself as the old procedure, and Proc would
  // then call itself without end. The handler holds this object's address, so Restore has to run
  // before the object goes while the form lives on.
  void Install() {
    FOld = FForm->WindowProc();
    FForm->SetWindowProc([this](TMessage& m) { Proc(m); });
  }
  void Restore() { FForm->SetWindowProc(FOld); }
  const TRect Button = Rect(60, 6, 80, 18);  // window coordinates
  std::vector<std::string> Log;

 private:
  void Proc(TMessage& m) {
    // The old procedure comes first because the code below builds on its work: it changes a hit
    // code already worked out and paints over a frame already drawn.
    FOld(m);
    switch (m.Msg) {
      case WM_NCHITTEST: {
        const TPoint s = LParamToPoint(m.LParam);
        // Only points the frame calls caption are claimed. With the form at (100, 50), the screen
        // point (170, 60) becomes (70, 10), which lies inside Button, so the result changes from
        // HTCAPTION to kHit.
        if (m.Result == HTCAPTION && PtInRect(Button, {s.x - FForm->Left(), s.y - FForm->Top()})) m.Result = kHit;
        break;
      }
      case WM_NCPAINT:
      // Activation redraws the caption as well, so the mark must be painted again here or it would
      // vanish.
      case WM_NCACTIVATE: {
        TCanvas* c = FForm->WindowCanvas();
        c->Brush()->SetColor(clRed);
        c->FillRect(Button);
        break;
      }
      case WM_NCLBUTTONDOWN:
        if (m.WParam == kHit) {
          Log.push_back("down");
          // With the capture taken, the release comes to the form as WM_LBUTTONUP although the
          // pointer is over the caption, and that is the message handled below.
          SetCapture(FForm->Handle());
        }
        break;
      case WM_LBUTTONUP:
        // Without the capture the release does not belong to a press on the hook's button.
        if (GetCapture() == FForm->Handle()) {
          ReleaseCapture();
          Log.push_back("up");
        }
        break;
      default: break;
    }
  }
  static constexpr LRESULT kHit = 666;
  TCustomForm* FForm;
  TWndMethod FOld;
};

TEST_F(Frame, SubclassedWindowProcedureSeesTheNonClientMessagesAndIsRestored) {
  FormHost host(200, 100, bsSizeable);
  host->SetBounds(100, 50, host->Width(), host->Height());
  CaptionHook hook(host.Form());
  hook.Install();
  // Nothing has been painted since the hook went in, so this message makes it draw its mark for
  // the first time.
  host->Perform(WM_NCACTIVATE, 1);
  EXPECT_TRUE(PixelIs(host.Image(), 70, 10, clRed));
  EXPECT_EQ(HitAt(host.Form(), 70, 10), 666);
  EXPECT_EQ(HitAt(host.Form(), 100, 10), HTCAPTION);
  const int moves = Headless().SystemMoveCount(host->Handle());
  ClickAt(host, {70, 10});
  EXPECT_EQ(hook.Log, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(Headless().SystemMoveCount(host->Handle()), moves);  // the hook's code starts no move
  // The frame painted again keeps the hook's drawing.
  host->InvalidateFrame();
  EXPECT_TRUE(PixelIs(host.Image(), 70, 10, clRed));

  hook.Restore();
  host->InvalidateFrame();
  EXPECT_TRUE(PixelIs(host.Image(), 70, 20, clActiveCaption));
  EXPECT_EQ(HitAt(host.Form(), 70, 10), HTCAPTION);
  AdvanceTime(1000);  // no double click with the press before
  ClickAt(host, {70, 10});
  // The log has not grown: after Restore the press is an ordinary caption press, which starts a
  // move as the next line shows.
  EXPECT_EQ(hook.Log.size(), 2u);
  EXPECT_EQ(Headless().SystemMoveCount(host->Handle()), moves + 1);
}

TEST_F(Frame, ShowModalEndsWhenTheModalFormIsHidden) {
  FormHost owner(100, 50, bsSingle);
  TForm dialog(nullptr);
  // Set before ShowModal, which does not return until the dialog ends; its own message loop has to
  // run the timer.
  UINT timer = SetTimer(100, [&] { dialog.Hide(); });
  EXPECT_EQ(dialog.ShowModal(), mrCancel);
  KillTimer(timer);
  EXPECT_FALSE(dialog.Visible());
  // The other forms are disabled while a modal form is up, and ending it by hiding must enable
  // them again.
  EXPECT_TRUE(owner->Enabled());
}

}  // namespace
}  // namespace korvan

namespace korvan {
namespace {

// A mark of its own in the caption: red over Place, its code there, its presses logged.
class TMarkHook : public TFrameHook {
 public:
  // The log is kept by reference, so it has to outlive the hook.
  TMarkHook(TRect Place, LRESULT Code, std::vector<std::string>& Log) : FPlace(Place), FCode(Code), FLog(Log) {}
  bool Gone = false;

 protected:
  void FrameMessage(TMessage& m) override {
    switch (m.Msg) {
      case WM_NCPAINT:
      case WM_NCACTIVATE: {
        TCanvas* c = HookedForm()->WindowCanvas();
        c->Brush()->SetColor(clRed);
        c->FillRect(FPlace);
        break;
      }
      case WM_NCHITTEST: {
        const TPoint p = LParamToPoint(m.LParam);
        // The frame's own answer is already in Result here. A point that another hook has claimed
        // no longer reads HTCAPTION, so two hooks cannot take the same point from each other.
        if (m.Result == HTCAPTION && PtInRect(FPlace, {p.x - HookedForm()->Left(), p.y - HookedForm()->Top()}))
          m.Result = FCode;
        break;
      }
      case WM_NCLBUTTONDOWN:
        // For non-client button messages WParam carries the hit code, which tells each hook
        // whether the press is its own.
        if (static_cast<LRESULT>(m.WParam) == FCode) FLog.push_back(std::to_string(FCode) + " down");
        break;
      case WM_NCLBUTTONUP:
        if (static_cast<LRESULT>(m.WParam) == FCode) FLog.push_back(std::to_string(FCode) + " up");
        break;
      default: break;
    }
  }
  // Reached when the form is destroyed while the hook is still attached.
  void FrameGone() override { Gone = true; }

 private:
  TRect FPlace;
  LRESULT FCode;
  std::vector<std::string>& FLog;
};

TEST_F(Frame, FrameHooksDrawInTheCaptionTakeTheirPressesAndComeAndGoInAnyOrder) {
  std::vector<std::string> log;
  // Held by pointer, like the first hook, so the test can choose the moment each one is destroyed;
  // the log is declared before them and outlives both.
  auto host = std::make_unique<FormHost>(200, 80, bsSizeable);
  auto first = std::make_unique<TMarkHook>(Rect(40, 6, 60, 18), 700, log);
  TMarkHook second(Rect(80, 6, 100, 18), 701, log);
  first->HookFrame(host->Form());
  second.HookFrame(host->Form());
  EXPECT_TRUE(PixelIs(host->Image(), 50, 12, clRed));
  EXPECT_TRUE(PixelIs(host->Image(), 90, 12, clRed));
  EXPECT_TRUE(PixelIs(host->Image(), 70, 12, clActiveCaption));
  EXPECT_EQ(HitAt(host->Form(), 50, 12), 700);
  EXPECT_EQ(HitAt(host->Form(), 90, 12), 701);
  EXPECT_EQ(HitAt(host->Form(), 70, 12), HTCAPTION);
  EXPECT_EQ(HitAt(host->Form(), 50, 40), HTCLIENT);  // only the caption is theirs here

  ClickAt(*host, {50, 12});
  // Keeps the second press from being taken as a double click with the first.
  AdvanceTime(1000);
  ClickAt(*host, {90, 12});
  EXPECT_EQ(log, (std::vector<std::string>{"700 down", "700 up", "701 down", "701 up"}));

  // The older hook goes first; the newer one keeps working and the frame forgets the old mark.
  first.reset();
  host->Form()->InvalidateFrame();
  EXPECT_TRUE(PixelIs(host->Image(), 50, 12, clActiveCaption));
  EXPECT_EQ(HitAt(host->Form(), 50, 12), HTCAPTION);
  // The newer hook was attached on top of the older one, so its code still arriving shows that
  // removing the older one left it connected.
  EXPECT_EQ(HitAt(host->Form(), 90, 12), 701);
  // The form goes before its last hook, which hears of it.
  host.reset();
  EXPECT_TRUE(second.Gone);
  // The hook has let go of its form, so its destructor at the end of the test has no dead form to
  // reach for.
  EXPECT_EQ(second.HookedForm(), nullptr);
}

}  // namespace
}  // namespace korvan
