// The demo windows of the digital displays: the seven-segment display, the thumbwheel switch,
// the control timer and the stroke text, driven by clicks, typing and the manual clock.
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "classlib/controls/colorgrd.h"
#include "showcase/fctrltim.h"
#include "showcase/fdisp7s.h"
#include "showcase/fspin7s.h"
#include "showcase/strokdlg.h"
#include "showcase/ftextscrol.h"
#include "os/profile.h"
#include "os/screensaver.h"
#include "tests/showcase/system_fixture.h"

namespace korvan::test {
namespace {

using DisplayWindows = SystemWindows;

// Indexed by the item of the background selector and shared by two windows. TColor holds blue in
// the high byte and red in the low one, so 0x0000FF is red and 0xFF0000 is blue.
const TColor kBack[] = {static_cast<TColor>(0x000000), static_cast<TColor>(0x808080),
                        static_cast<TColor>(0x0000FF), static_cast<TColor>(0xFF0000)};

TEST_F(DisplayWindows, SevenSegmentWindowWritesTheDisplay) {
  TDisp7sDemo* w = Open<TDisp7sDemo>();
  EXPECT_EQ(w->Caption(), "7-Segment Display Demo");
  // The base size that the scroll bars work from; the widths and heights expected further down are
  // derived from 144 and 72.
  EXPECT_EQ(Disp7sW0, 144);
  EXPECT_EQ(Disp7sH0, 72);
  EXPECT_EQ(w->Disp7s->DispSize(), 2);
  EXPECT_EQ(w->Disp7s->ColBack(), clBlue);
  EXPECT_EQ(w->Disp7s->ColSegm(), clYellow);
  EXPECT_EQ(w->Disp7s->ColLed1(), clRed);
  EXPECT_EQ(w->Disp7s->ColLed2(), clLime);
  EXPECT_EQ(w->Disp7s->TextEinh(), "mW");
  // The selectors have to agree with the display's stored settings at the start: item 3 is the
  // blue background, and item 3 of the LED group shows both LEDs and text.
  EXPECT_EQ(w->SelBackCol->ItemIndex(), 3);
  EXPECT_EQ(w->SelLeds->ItemIndex(), 3);
  EXPECT_EQ(w->EditVal->MaxLength(), 8);

  for (int i = 0; i < 4; ++i) {
    Choose(w->SelBackCol, i);
    EXPECT_EQ(w->Disp7s->ColBack(), kBack[i]) << i;
  }
  // Again with blue in the high byte: black, yellow, red and aqua.
  const TColor digits[] = {static_cast<TColor>(0x000000), static_cast<TColor>(0x00FFFF),
                           static_cast<TColor>(0x0000FF), static_cast<TColor>(0xFFFF00)};
  for (int i = 0; i < 4; ++i) {
    Choose(w->SelDigitCol, i);
    EXPECT_EQ(w->Disp7s->ColSegm(), digits[i]) << i;
  }
  // The item number works like two bits: 1 turns on the LEDs, 2 the text, and 3 both.
  struct Leds { int item; bool leds, text; } leds[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const Leds& l : leds) {
    Choose(w->SelLeds, l.item);
    EXPECT_EQ(w->Disp7s->LedEnable(), l.leds) << l.item;
    EXPECT_EQ(w->Disp7s->TextEnable(), l.text) << l.item;
  }
  // Steady light and blinking exclude each other. Item 0 comes last so that it has to clear the
  // blinking left by item 2; both LEDs are set in each round to show that each group drives its
  // own.
  struct Led { int item; bool on, blink; } states[] = {{1, true, false}, {2, false, true}, {0, false, false}};
  for (const Led& l : states) {
    Choose(w->SelLed1, l.item);
    EXPECT_EQ(w->Disp7s->LedOn1(), l.on);
    EXPECT_EQ(w->Disp7s->LedBlink1(), l.blink);
    Choose(w->SelLed2, l.item);
    EXPECT_EQ(w->Disp7s->LedOn2(), l.on);
    EXPECT_EQ(w->Disp7s->LedBlink2(), l.blink);
  }
  // The position counts from 0 and the digits from 1, so position 5 gives six digits.
  StepTo(w->SelStellen, 5);
  EXPECT_EQ(w->Disp7s->DispSize(), 6);
  Retype(w->EditVal, "12.5");
  // Trim removes padding blanks, leaving the number itself to be compared.
  EXPECT_EQ(Trim(w->Disp7s->ValueStr()), "12.5");
  ClickOn(w->ItalCheck);
  EXPECT_TRUE(w->Disp7s->DispItalic());

  // Each position adds a twentieth of the base width, with the fraction dropped: 144 + 144 / 20 =
  // 151 and 144 + 10 * 144 / 20 = 216. Going back to 0 must restore 144, which shows that the
  // width is computed from the base and not from the current width.
  struct Size { int pos, width; } widths[] = {{1, 151}, {10, 216}, {0, 144}};
  for (const Size& s : widths) {
    w->ScrollW->SetPosition(s.pos);
    EXPECT_EQ(w->Disp7s->Width(), s.width) << s.pos;
  }
  // The height shrinks as the position rises: 72 - 72 / 20 = 69 and 72 - 10 * 72 / 20 = 36. The
  // font has to follow, so that the text still fits the lower display.
  struct Height { int pos, height, font; } heights[] = {{1, 69, 16}, {10, 36, 8}};
  for (const Height& h : heights) {
    w->ScrollH->SetPosition(h.pos);
    EXPECT_EQ(w->Disp7s->Height(), h.height) << h.pos;
    EXPECT_EQ(w->Disp7s->Font()->Size(), h.font) << h.pos;
  }
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(DisplayWindows, ThumbwheelWindowWritesTheFirstWheel) {
  TSpin7SegDemo* w = Open<TSpin7SegDemo>();
  EXPECT_EQ(w->Caption(), "Daumenrad-Schalter Demo");
  EXPECT_EQ(w->Spin7S->DispTyp(), TDispType::decimal);
  EXPECT_EQ(w->Spin7S->ValueInt(), 8);
  EXPECT_EQ(w->Spin7S->ColSegm(), clAqua);
  EXPECT_EQ(w->Spin7S->RepSpeed(), 300);
  EXPECT_TRUE(w->Spin7S->Limiter());
  EXPECT_EQ(w->Spin7Seg2->DispTyp(), TDispType::sign);
  EXPECT_EQ(w->Spin7Seg2->ValueChar(), '+');
  EXPECT_EQ(w->Spin7Seg3->ValueInt(), 6);
  EXPECT_FALSE(w->Spin7Seg3->Limiter());
  EXPECT_EQ(w->Spin7Seg4->ColBack(), clGray);
  // The selector shows 333 while the wheel still has its stored 300, so opening the window doesn't
  // write the selector's value to the wheel.
  EXPECT_EQ(w->SelSpeed->PosInteger(), 333);

  // Indexed by item. The loop starts away from the initial decimal type, so each choice is a real
  // change, and ends on it, so the later checks run on a decimal wheel.
  const TDispType types[] = {TDispType::sign, TDispType::decimal, TDispType::hexa, TDispType::alphanum};
  for (int i : {0, 2, 3, 1}) {
    Choose(w->Modus, i);
    EXPECT_EQ(w->Spin7S->DispTyp(), types[i]) << i;
  }
  for (int i = 0; i < 4; ++i) {
    Choose(w->SelBackCol, i);
    EXPECT_EQ(w->Spin7S->ColBack(), kBack[i]) << i;
  }
  Choose(w->SelDigitCol, 1);
  EXPECT_EQ(w->Spin7S->ColSegm(), clWhite) << "the second digit colour here is white";
  // The position picks an entry and is not the speed itself: position 0 writes 0 and position 5
  // writes 200.
  StepTo(w->SelSpeed, 0);
  EXPECT_EQ(w->Spin7S->RepSpeed(), 0);
  StepTo(w->SelSpeed, 5);
  EXPECT_EQ(w->Spin7S->RepSpeed(), 200);
  // The limiter is on at the start; the first click removes it and the second one below puts it
  // back.
  ClickOn(w->Anschlag);
  EXPECT_FALSE(w->Spin7S->Limiter());
  ClickOn(w->Anschlag);
  ClickOn(w->ItalCheck);
  // Unlike the selectors above, which are checked on the first wheel, this box has to reach all
  // four.
  for (TSpin7Seg* s : {w->Spin7S, w->Spin7Seg2, w->Spin7Seg3, w->Spin7Seg4}) EXPECT_TRUE(s->Italic()) << s->Name();
  w->ScrollW->SetPosition(10);
  // At the same position 10 the two directions scale differently: the width doubles, while the
  // height grows by half, H0 + 10 * H0 / 20.
  EXPECT_EQ(w->Spin7S->Width(), 2 * Spin7sW0);
  w->ScrollH->SetPosition(10);
  EXPECT_EQ(w->Spin7S->Height(), Spin7sH0 + 10 * Spin7sH0 / 20);
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(DisplayWindows, ThumbwheelBeepsPerStepOrPerChange) {
  TSpin7SegDemo* w = Open<TSpin7SegDemo>();
  // A held down button steps several times; "OnChanged" decides between a beep per step and
  // one per completed change.
  auto hold = [&] {
    const TRect r = w->Spin7S->DownButton();
    const int x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
    const int value = w->Spin7S->ValueInt();
    const int before = Beeps();
    // Puts a second between this press and the click before it, so that the two are not taken
    // together as a double click.
    AdvanceTime(1000);
    Host->Press(w->Spin7S, x, y);
    // The button stays down for these ticks, long enough for the repeat to set in. The exact
    // number of steps depends on the repeat timing, so the callers ask for at least two.
    Ticks(25);
    Host->Release(w->Spin7S, x, y);
    Host->Process();
    // The wheel counts down, so the old value minus the new one is the number of steps. The second
    // number is the beeps during this hold alone.
    return std::pair{value - w->Spin7S->ValueInt(), Beeps() - before};
  };
  auto [steps, beeps] = hold();
  EXPECT_GE(steps, 2);
  EXPECT_EQ(beeps, steps) << "a beep at each step";
  ClickOn(w->OnChSel);
  // Returns the wheel to its initial value so that the second hold has the same room to count down
  // before it meets the limit. The count of beeps starts later, inside hold, so this write can't
  // add to it.
  w->Spin7S->SetValueInt(8);
  std::tie(steps, beeps) = hold();
  EXPECT_GE(steps, 2);
  EXPECT_EQ(beeps, 1) << "one beep per completed change";
}

TEST_F(DisplayWindows, ControlTimerWindowSetsResolutionAndLamps) {
  TCtrlTimDemo* w = Open<TCtrlTimDemo>();
  EXPECT_EQ(w->Caption(), "Control Timer Demo");
  // The timer runs down from 40, so the triggers are reached in the order 30, 20, 10.
  EXPECT_EQ(w->CtrlTimer->StartTime()->ValueSeconds(), 40);
  EXPECT_EQ(w->CtrlTimer->Trigger1()->ValueSeconds(), 30);
  EXPECT_EQ(w->CtrlTimer->Trigger2()->ValueSeconds(), 20);
  EXPECT_EQ(w->CtrlTimer->Trigger3()->ValueSeconds(), 10);
  EXPECT_EQ(w->CtrlTimer->Trigger3()->Beep(), 1);
  EXPECT_EQ(w->CtrlTimer->ColBack(), clMaroon);
  EXPECT_EQ(w->CtrlTimer->ColSegm(), clLime);
  EXPECT_EQ(w->ResSpin->Position(), 5);
  for (TPictButton* l : {w->Trigger1, w->Trigger2, w->Trigger3, w->Elapsed}) {
    EXPECT_EQ(l->Text1(), "status");
    EXPECT_EQ(l->Text2(), "reset");
    EXPECT_EQ(l->ButtonStyle(), tsNone);
  }

  // Running down from RUN: each trigger time reached makes its lamp blink "triggered"; RESET
  // turns all four back.
  auto press = [&](int Row) {
    const TRect r = w->CtrlTimer->ButtonRect(Row);
    ClickOn(w->CtrlTimer, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  };
  press(1);
  ASSERT_EQ(w->CtrlTimer->Mode(), tCtrlTMode::run);
  // Stops at the first tick on which lamp 1 has changed, while the second trigger still lies ten
  // seconds ahead; that is why lamp 2 can be expected unchanged. The limit of 250 ticks turns a
  // timer that doesn't run into a failure instead of an endless loop.
  for (int i = 0; i < 250 && w->Trigger1->Text2() != "triggered"; ++i) Ticks(1);
  EXPECT_EQ(w->Trigger1->Text2(), "triggered");
  EXPECT_TRUE(w->Trigger1->BlinkOn());
  EXPECT_EQ(w->Trigger2->Text2(), "reset");
  korvan::testing::DumpImage(Host->Image());
  press(3);
  for (TPictButton* l : {w->Trigger1, w->Trigger2, w->Trigger3, w->Elapsed}) {
    EXPECT_EQ(l->Text2(), "reset") << l->Name();
    EXPECT_FALSE(l->BlinkOn()) << l->Name();
  }

  // One pair of digits takes 160 pixels and each further pair 80 more, giving 240 and 320.
  // Position 5 is the initial one and so comes last, where it is a real change again.
  struct Res { int pos; TCtrlTRes res; int width; } table[] = {
      {4, tcHHMM, 240}, {3, tcMMSS, 240}, {2, tcHH, 160}, {1, tcMM, 160}, {0, tcSS, 160}, {5, tcHHMMSS, 320}};
  for (const Res& r : table) {
    StepTo(w->ResSpin, r.pos);
    EXPECT_EQ(w->CtrlTimer->Resolution(), r.res) << r.pos;
    EXPECT_EQ(w->CtrlTimer->Width(), r.width) << r.pos;
    EXPECT_EQ(w->CtrlTimer->Mode(), tCtrlTMode::reset) << "the timer is reset first";
  }

  // The two selectors have separate colour lists: position 2 is red for the segments but navy for
  // the background.
  StepTo(w->Disp7Scol, 2);
  EXPECT_EQ(w->CtrlTimer->ColSegm(), clRed);
  StepTo(w->DispBgCol, 2);
  EXPECT_EQ(w->CtrlTimer->ColBack(), clNavy);
  ClickOn(w->LedCheck1);
  EXPECT_TRUE(w->CtrlTimer->DispItalic());

  // The timer has to be running before the window closes, otherwise the check for reset below
  // would hold without the close doing anything.
  w->CtrlTimer->SetMode(tCtrlTMode::run);
  w->Close();
  Host->Process();
  EXPECT_EQ(w->CtrlTimer->Mode(), tCtrlTMode::reset) << "closing resets the timer";
}

TEST_F(DisplayWindows, StrokeTextDialogWritesTheText) {
  TStrokeTextDlg* w = Open<TStrokeTextDlg>();
  EXPECT_EQ(w->Caption(), "Stroke Text Demo");
  EXPECT_EQ(w->Hint(), "Text Attribute erfassen");
  EXPECT_EQ(w->StrokeBevel->sString(), "ABC");
  EXPECT_EQ(w->StrokeBevel->SizeX(), 40);
  EXPECT_EQ(w->StrokeBevel->SizeY(), 60);
  EXPECT_EQ(w->StrokeBevel->Bold(), 6);
  EXPECT_EQ(w->StrokeBevel->JustifyHor(), stCenter);
  EXPECT_EQ(w->StrokeBevel->JustifyVert(), stMiddle);
  EXPECT_EQ(w->ActiveControl(), w->EditFeld);
  EXPECT_EQ(w->EditFeld->MaxLength(), 16);

  Retype(w->EditFeld, "Korvan");
  EXPECT_EQ(w->StrokeBevel->sString(), "Korvan");
  // Each row ties an edit to the property it must write. The four values differ, so an edit that
  // wrote to a neighbour's property would be noticed.
  struct Field { TNumEdit* edit; int value; std::function<int()> read; } fields[] = {
      {w->WinkelEdit, 45, [w] { return w->StrokeBevel->Rotate(); }},
      {w->xSize, 20, [w] { return static_cast<int>(w->StrokeBevel->SizeX()); }},
      {w->ySize, 30, [w] { return static_cast<int>(w->StrokeBevel->SizeY()); }},
      {w->Pen, 3, [w] { return static_cast<int>(w->StrokeBevel->Bold()); }}};
  for (const Field& f : fields) {
    // The value is written when the edit is left, so it must have the focus first; moving to
    // EditFeld then triggers the write.
    f.edit->SetFocus();
    f.edit->SetValueInt(f.value);
    w->EditFeld->SetFocus();
    Host->Process();
    EXPECT_EQ(f.read(), f.value) << f.edit->Name() << ": written at the exit";
  }
  // The horizontal items run from left to right, the vertical ones from bottom to top. Both start
  // in the centre, so the order 0, 2, 1 changes the setting each time and ends where it began.
  const TJustHor hor[] = {stLeft, stCenter, stRight};
  const TJustVert vert[] = {stBottom, stMiddle, stTop};
  for (int i : {0, 2, 1}) {
    Choose(w->TextJustifyHor, i);
    EXPECT_EQ(w->StrokeBevel->JustifyHor(), hor[i]);
    Choose(w->TextJustifyVert, i);
    EXPECT_EQ(w->StrokeBevel->JustifyVert(), vert[i]);
  }
  ClickOn(w->MirrorBtn);
  EXPECT_TRUE(w->StrokeBevel->Mirror());
  ClickOn(w->ItalicBtn);
  EXPECT_TRUE(w->StrokeBevel->Italic());
  // The cell is looked up by colour, so the test doesn't depend on the grid's arrangement. If no
  // cell is red the index stays -1, and the assertion stops the test before CellRect gets it.
  int red = -1;
  for (int i = 0; i < 16; ++i)
    if (ColorGridColor(i) == clRed) red = i;
  ASSERT_GE(red, 0);
  const TRect cell = w->TextColor->CellRect(red);
  ClickOn(w->TextColor, (cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2);
  EXPECT_EQ(w->StrokeBevel->Color(), clRed);
  korvan::testing::DumpImage(Host->Image());
}

TEST(TextScrollInfo, WordAndPosition) {
  // The same string is passed to each call and has to be overwritten: after the second call
  // nothing of the first call's coordinates may remain.
  std::string info;
  EXPECT_TRUE(InfoText("Hallo", TPoint{5, 20}, 3, 7, info));
  EXPECT_EQ(info, "Hallo^Mx: 5^My: 20^ML: 3^MC: 7");
  EXPECT_FALSE(InfoText("Hallo", TPoint{0, 20}, 3, 7, info)) << "no valid point: the show flag stays";
  EXPECT_EQ(info, "Hallo");
  EXPECT_TRUE(InfoText("", TPoint{4, 4}, 1, 2, info));
  EXPECT_EQ(info, "^Mx: 4^My: 4^ML: 1^MC: 2") << "a blank place shows only the coordinates";
}

class TextScrollWindow : public DisplayWindows {
 protected:
  void SetUp() override {
    DisplayWindows::SetUp();
    // The service is set before a test opens the window, so the switch and the time-out act on the
    // fake and the real screen saver stays as it is.
    os::SetScreenSaverService(&Saver);
    SetProgramFolderOverride(KORVAN_SHOWCASE_BUILD_DIR "/");
  }
  void TearDown() override {
    // The reverse of SetUp: the base class cleans up while the fake service is still registered.
    // The pointer to it is withdrawn at the end, before the member Saver is destroyed.
    DisplayWindows::TearDown();
    SetProgramFolderOverride("");
    os::SetScreenSaverService(nullptr);
  }
  os::TFakeScreenSaver Saver;
};

TEST_F(TextScrollWindow, ShowsItsSourceAndWritesTheScroller) {
  TTextSrcollDemo* w = Open<TTextSrcollDemo>();
  EXPECT_EQ(w->Caption(), "Textscroll Demo");
  ASSERT_GT(w->TextScroll->LineCount(), 10) << "the unit's own source is shown";
  EXPECT_NE(w->TextScroll->GetStringLine(0).find("ftextscrol"), std::string::npos);
  EXPECT_TRUE(w->TextScroll->ReadOnly());
  EXPECT_EQ(w->TextScroll->FontSize(), 10);
  EXPECT_EQ(w->TextScroll->MarginCapt(), "Top Margin Caption");

  // Item 0 is plain text, so the hex sizes belong to items 1 to 3, hence the i - 1. Choosing item
  // 0 afterwards must switch the hex mode off again.
  const tsHexSize sizes[] = {hsByte, hsWord, hsLong};
  for (int i = 1; i <= 3; ++i) {
    Choose(w->TextMode, i);
    EXPECT_TRUE(w->TextScroll->HexMode()) << i;
    EXPECT_EQ(w->TextScroll->HexSize(), sizes[i - 1]) << i;
  }
  Choose(w->TextMode, 0);
  EXPECT_FALSE(w->TextScroll->HexMode());
  const int offsets[] = {0, 0x100, 0x1000, 0x10000};
  for (int i : {1, 2, 3, 0}) {
    Choose(w->HexOffs, i);
    EXPECT_EQ(w->TextScroll->HexOffset(), offsets[i]) << i;
  }
  // Item i stands for size 8 + i. The window starts with 10, which is item 2, so that one is
  // tested last as a real change.
  for (int i : {0, 1, 3, 2}) {
    Choose(w->FontSize, i);
    EXPECT_EQ(w->TextScroll->FontSize(), 8 + i) << i;
  }
  // The window starts read-only, so the overwriting mode comes first to show that the lock is
  // lifted. Item 0 must then clear the overwriting again as well as set its own two flags.
  struct ModeCase { int item; bool passive, readOnly, overWrite; } modes[] = {
      {2, false, false, true}, {0, true, true, false}, {1, false, true, false}};
  for (const ModeCase& m : modes) {
    Choose(w->Mode, m.item);
    EXPECT_EQ(w->TextScroll->Passive(), m.passive) << m.item;
    EXPECT_EQ(w->TextScroll->ReadOnly(), m.readOnly) << m.item;
    EXPECT_EQ(w->TextScroll->OverWrite(), m.overWrite) << m.item;
  }
  korvan::testing::DumpImage(Host->Image());
}

TEST_F(TextScrollWindow, DoubleClicksSetMarkers) {
  TTextSrcollDemo* w = Open<TTextSrcollDemo>();
  const int row = w->TextScroll->GetRowHeight();
  const int col = w->TextScroll->GetColumnWidth();
  ASSERT_GT(row, 0);
  // In the left margin: the line's mini marker toggles.
  const int y = row * 3 + row / 2 + 20;
  AdvanceTime(1000);
  Host->DoubleClick(w->TextScroll, 2, y);
  Host->Process();
  int column = 0;
  // GetMousePosition takes no point; it works from where the mouse is, so the mouse is moved to
  // the clicked place first. The line is the result, and the column comes back through the
  // argument, negative in the margin.
  Host->Move(w->TextScroll, 2, y);
  const int line = w->TextScroll->GetMousePosition(column);
  ASSERT_LT(column, 0) << "the point is in the margin";
  EXPECT_TRUE(w->TextScroll->isMiniMarkerSet(line));
  // Separates the two double clicks in time, so that their four clicks are not run together.
  AdvanceTime(1000);
  Host->DoubleClick(w->TextScroll, 2, y);
  Host->Process();
  EXPECT_FALSE(w->TextScroll->isMiniMarkerSet(line)) << "a second double click removes it";
  (void)col;
}

TEST_F(TextScrollWindow, ScreenSaverSwitchAndTimeOut) {
  TTextSrcollDemo* w = Open<TTextSrcollDemo>();
  EXPECT_EQ(w->scLabel->Caption(), "off");
  // The same place on the picture switches on and then off; both the label and the component have
  // to follow.
  ClickOn(w->MultiBmp, 20, 20);
  EXPECT_EQ(w->scLabel->Caption(), "on");
  EXPECT_TRUE(w->ScrnSave->SaverEnable());
  ClickOn(w->MultiBmp, 20, 20);
  EXPECT_EQ(w->scLabel->Caption(), "off");
  EXPECT_FALSE(w->ScrnSave->SaverEnable());
  // The position selects an entry of a list of times, not the time itself: position 3 gives 60 and
  // position 1 gives 10.
  StepTo(w->TimeOutSpin, 3);
  EXPECT_EQ(w->ScrnSave->SaverTimeOut(), 60);
  StepTo(w->TimeOutSpin, 1);
  EXPECT_EQ(w->ScrnSave->SaverTimeOut(), 10);
}

}  // namespace
}  // namespace korvan::test
