// The tests planes_show and plane_show share, run for each program through a traits class
// that reaches its recorder: the greeting and farewell, the fills and their ends, the disabled
// channel, the panel's buttons, the zoom state the graph reports, the record file and bitmap
// saves, and the prints. Each program's test file instantiates them beside its own tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "classlib/controls/printers.h"
#include "demos/xyform/xyform.h"
#include "tests/demos/demo_fixture.h"

namespace korvan::test {

using demo::kXyFillChannels;

// What a fill of one channel gives: its points and the x of the last.
struct XyFillEnd {
  int Count;
  double LastX;
};

// P names the program: Form, the main window's variable Var(), Name, the channels' fills
// Ends[4] with the form's buffer, and access to the recorder's channels (Fill, Point, Add,
// Visible, Enable, Joined, Colour) and to a fresh recorder's load (LoadFills).
template <class P>
class XyShowTest : public DemoProgramTest<typename P::Form> {
 protected:
  using Form = typename P::Form;
  using Base = DemoProgramTest<Form>;

  // The main window, shown and greeted.
  Form* Main() {
    if (!P::Var()) {
      this->Open(P::Var());
      this->Run(100);
    }
    return P::Var();
  }
  TPlotFrame* Graph() { return Main()->Graph(); }
  void FillAll() {
    for (int ch = 1; ch <= kXyFillChannels; ++ch) this->ClickOn(Main()->FillBtn[ch - 1]);
  }
  // The pixels of a colour inside the display area.
  int Count(TColor Colour) {
    auto px = this->Host->Pixels(Graph());
    const TRect d = Graph()->GetDispRect();
    int n = 0;
    for (int y = d.Top; y < d.Bottom; ++y)
      for (int x = d.Left; x < d.Right; ++x) n += px(x, y) == Colour;
    return n;
  }
  static bool IsBitmapFile(const std::string& File) {
    std::ifstream in(File, std::ios::binary);
    char magic[2] = {};
    in.read(magic, 2);
    return std::string(magic, 2) == "BM";
  }
  std::string Caption(const std::string& Marker) { return std::string(Form::kCaptionText) + "  " + Marker; }
};

TYPED_TEST_SUITE_P(XyShowTest);

TYPED_TEST_P(XyShowTest, GreetsAtTheFirstPaintAndTheCloseButtonSaysFarewell) {
  auto* f = this->Main();
  ASSERT_EQ(this->Shown.size(), 1u);
  EXPECT_EQ(this->Shown[0], "Infos");
  EXPECT_EQ(f->Caption(), this->Caption("[ ]"));
  EXPECT_EQ(f->LastFileName(), "");
  f->Invalidate();
  this->Run(200);
  EXPECT_EQ(this->Shown.size(), 1u) << "only the first paint greets";
  this->ClickOn(f->HelpBtn);
  EXPECT_EQ(this->Shown.size(), 2u);
  ASSERT_TRUE(f->CloseBtn->Down());
  ASSERT_TRUE(f->CloseBtn->LedOn());
  this->ClickOn(f->CloseBtn, 30, 20);
  EXPECT_EQ(this->Shown.size(), 3u);
  EXPECT_FALSE(f->CloseBtn->Down());
  EXPECT_FALSE(f->CloseBtn->LedOn());
  EXPECT_FALSE(f->Visible());
}

TYPED_TEST_P(XyShowTest, EachFillButtonDrawsItsCurveUntilItsEnd) {
  auto* f = this->Main();
  for (int ch = 1; ch <= kXyFillChannels; ++ch) {
    const XyFillEnd end = TypeParam::Ends[ch - 1];
    this->ClickOn(f->FillBtn[ch - 1]);
    ASSERT_EQ(TypeParam::Fill(f, ch), end.Count) << ch;
    // Every point is the curve's at x summed up from 0.1 steps as a double, both as singles.
    double xd = 0;
    for (int i = 0; i < end.Count; ++i, xd += 0.1) {
      Single x = 0, y = 0;
      ASSERT_TRUE(TypeParam::Point(f, ch, i, x, y));
      ASSERT_EQ(x, static_cast<Single>(xd)) << ch << " " << i;
      ASSERT_EQ(y, static_cast<Single>(demo::XyFillCurve(ch, xd))) << ch << " " << i;
    }
    Single x = 0, y = 0;
    ASSERT_TRUE(TypeParam::Point(f, ch, end.Count - 1, x, y));
    EXPECT_NEAR(x, end.LastX, 1e-4) << ch;
    // A second press starts the channel afresh.
    this->ClickOn(f->FillBtn[ch - 1]);
    EXPECT_EQ(TypeParam::Fill(f, ch), end.Count) << ch;
  }
  // A fill that stopped at the full buffer leaves a full channel: the next point is refused.
  for (int ch = 1; ch <= kXyFillChannels; ++ch) {
    if (TypeParam::Ends[ch - 1].Count == TypeParam::BufferLen) {
      EXPECT_FALSE(TypeParam::Add(f, ch, 100, 0)) << ch;
    }
  }
  this->Run(100);
  korvan::testing::DumpImage(this->Host->Image(), std::string(TypeParam::Name) + "-filled");
  for (int ch = 1; ch <= kXyFillChannels; ++ch)
    EXPECT_GT(this->Count(TypeParam::Colour(f, ch)), 20) << "channel " << ch << " is drawn";
}

TYPED_TEST_P(XyShowTest, ADisabledChannelStoresNothing) {
  auto* f = this->Main();
  TypeParam::Enable(f, 2, false);
  this->ClickOn(f->FillBtn[1]);
  EXPECT_EQ(TypeParam::Fill(f, 2), 0);
  EXPECT_EQ(f->FillChannel(2), 0);
  TypeParam::Enable(f, 2, true);
  this->ClickOn(f->FillBtn[1]);
  EXPECT_EQ(TypeParam::Fill(f, 2), TypeParam::Ends[1].Count);
  EXPECT_THROW(f->FillChannel(5), ERangeError);
  EXPECT_THROW(demo::XyFillCurve(0, 1), ERangeError);
}

TYPED_TEST_P(XyShowTest, VisButtonsHideAndShowTheirChannel) {
  auto* f = this->Main();
  this->FillAll();
  const TColor c3 = TypeParam::Colour(f, 3);
  for (int ch = 1; ch <= kXyFillChannels; ++ch) EXPECT_TRUE(f->VisBtn[ch - 1]->Down()) << ch;
  const int drawn = this->Count(c3);
  ASSERT_GT(drawn, 20);
  this->ClickOn(f->VisBtn[2]);
  EXPECT_FALSE(f->VisBtn[2]->Down());
  EXPECT_FALSE(TypeParam::Visible(f, 3));
  EXPECT_TRUE(TypeParam::Visible(f, 2));
  this->Run(100);
  EXPECT_EQ(this->Count(c3), 0);
  EXPECT_EQ(TypeParam::Fill(f, 3), TypeParam::Ends[2].Count) << "hidden, not emptied";
  this->ClickOn(f->VisBtn[2]);
  EXPECT_TRUE(TypeParam::Visible(f, 3));
  this->Run(100);
  EXPECT_EQ(this->Count(c3), drawn);
}

TYPED_TEST_P(XyShowTest, ZoomShowMeasAndJoinButtons) {
  auto* f = this->Main();
  TPlotFrame* g = this->Graph();
  ASSERT_TRUE(g->ZoomFull());
  EXPECT_FALSE(f->ZoomBtn->Down());
  this->ClickOn(f->ZoomBtn);
  EXPECT_FALSE(g->ZoomFull());
  EXPECT_TRUE(f->ZoomBtn->Down());
  this->ClickOn(f->ZoomBtn);
  EXPECT_TRUE(g->ZoomFull());
  EXPECT_FALSE(f->ZoomBtn->Down());
  // "show" holds the zoom window's outline while pressed.
  AdvanceTime(1000);
  this->Host->Press(f->LightBtn, 5, 5);
  this->Host->Process();
  EXPECT_TRUE(g->ZoomLight());
  this->Host->Release(f->LightBtn, 5, 5);
  this->Host->Process();
  EXPECT_FALSE(g->ZoomLight());
  this->ClickOn(f->MeasBtn);
  EXPECT_TRUE(g->MeasEnable());
  this->ClickOn(f->MeasBtn);
  EXPECT_FALSE(g->MeasEnable());
  EXPECT_TRUE(f->JoinBtn->Down());
  EXPECT_TRUE(TypeParam::Joined(f));
  this->ClickOn(f->JoinBtn);
  EXPECT_FALSE(TypeParam::Joined(f));
  this->ClickOn(f->JoinBtn);
  EXPECT_TRUE(TypeParam::Joined(f));
}

TYPED_TEST_P(XyShowTest, TheZoomButtonFollowsTheGraphsZoom) {
  auto* f = this->Main();
  this->FillAll();
  TPlotFrame* g = this->Graph();
  const TRect d = g->GetDispRect();
  int zooms = 0;
  const TNotifyEvent zoomSet = g->onZoomSet;
  g->onZoomSet = [&](TObject* s) {
    ++zooms;
    zoomSet(s);
  };
  // A band dragged with the shift key zooms.
  AdvanceTime(1000);
  const TShiftState shift{ssShift};
  this->Host->Press(g, d.Left + 30, d.Top + 30, mbLeft, shift);
  this->Host->Move(g, d.Left + 80, d.Top + 70, shift);
  this->Host->Move(g, d.Left + 150, d.Top + 120, shift);
  this->Host->Release(g, d.Left + 150, d.Top + 120, mbLeft, shift);
  this->Host->Process();
  ASSERT_EQ(zooms, 1);
  EXPECT_FALSE(g->ZoomFull());
  EXPECT_TRUE(f->ZoomBtn->Down());
  this->Run(100);
  korvan::testing::DumpImage(this->Host->Image(), std::string(TypeParam::Name) + "-zoomed");
  // The whole view again, from the program or the button: the refresh releases the button.
  g->SetZoomFull(true);
  EXPECT_FALSE(f->ZoomBtn->Down());
  g->SetZoomFull(false);
  EXPECT_TRUE(f->ZoomBtn->Down());
  this->ClickOn(f->ZoomBtn);
  EXPECT_TRUE(g->ZoomFull());
  EXPECT_FALSE(f->ZoomBtn->Down());
}

TYPED_TEST_P(XyShowTest, RecordFileSavesAndLoadsBackWithItsNameInTheCaption) {
  auto* f = this->Main();
  this->FillAll();
  std::vector<std::pair<Single, Single>> saved[kXyFillChannels];
  for (int ch = 1; ch <= kXyFillChannels; ++ch)
    for (int i = 0; i < TypeParam::Fill(f, ch); ++i) {
      Single x = 0, y = 0;
      TypeParam::Point(f, ch, i, x, y);
      saved[ch - 1].emplace_back(x, y);
    }
  const std::string file = this->Path(std::string("run") + TypeParam::RecordExt);
  this->Dialogs().QueueFileName(file);
  this->ClickOn(f->SaveBtn);
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string marker = "[" + demo::FileNameOnly(file) + "]";
  EXPECT_EQ(f->Caption(), this->Caption(marker));
  EXPECT_EQ(f->LastFileName(), file);
  EXPECT_EQ(this->Graph()->Cursor(), crDefault);
  // Spoil two channels, then load the file back.
  TypeParam::Reset(f, 2);
  ASSERT_TRUE(TypeParam::Add(f, 2, 5, 5));
  TypeParam::Reset(f, 4);
  f->SetCaption("x");
  this->Dialogs().QueueFileName(file);
  this->ClickOn(f->LoadBtn);
  EXPECT_EQ(f->Caption(), this->Caption(marker));
  for (int ch = 1; ch <= kXyFillChannels; ++ch) {
    ASSERT_EQ(TypeParam::Fill(f, ch), TypeParam::Ends[ch - 1].Count) << ch;
    for (int i = 0; i < TypeParam::Fill(f, ch); ++i) {
      Single x = 0, y = 0;
      ASSERT_TRUE(TypeParam::Point(f, ch, i, x, y));
      ASSERT_EQ(y, saved[ch - 1][i].second) << ch << " " << i;
      ASSERT_EQ(x, saved[ch - 1][i].first) << ch << " " << i;
    }
  }
  // Any recorder of the kind reads the file.
  const auto fills = TypeParam::LoadFills(file);
  for (int ch = 1; ch <= kXyFillChannels; ++ch) EXPECT_EQ(fills[ch - 1], TypeParam::Ends[ch - 1].Count) << ch;
  // The dialogs asked with the program's filters.
  const auto& asked = this->Dialogs().FileDialogs();
  ASSERT_GE(asked.size(), 2u);
  EXPECT_TRUE(asked[0].Save);
  EXPECT_EQ(asked[0].Filter, TypeParam::SaveFilter);
  EXPECT_FALSE(asked[1].Save);
  EXPECT_EQ(asked[1].Filter, TypeParam::LoadFilter);
}

TYPED_TEST_P(XyShowTest, BitmapNamesSaveThePictureInAnyLetterCase) {
  auto* f = this->Main();
  this->FillAll();
  for (const char* name : {"shot.bmp", "SHOT2.BMP", "mixed.Bmp"}) {
    this->Dialogs().QueueFileName(this->Path(name));
    this->ClickOn(f->SaveBtn);
    EXPECT_TRUE(this->IsBitmapFile(this->Path(name))) << name;
  }
  TBitmap back;
  back.LoadFromFile(this->Path("shot.bmp"));
  EXPECT_EQ(back.Width(), this->Graph()->Width());
  EXPECT_EQ(back.Height(), this->Graph()->Height());
  EXPECT_EQ(f->Caption(), this->Caption("[ ]")) << "a bitmap is not the file in use";
  EXPECT_EQ(f->LastFileName(), "");
  this->Dialogs().QueueFileName(std::nullopt);
  this->ClickOn(f->SaveBtn);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(this->Dir), std::filesystem::directory_iterator()), 3);
}

TYPED_TEST_P(XyShowTest, PrintsSendOnePageThenBeep) {
  auto* f = this->Main();
  this->FillAll();
  // Cancelled: nothing printed, no beep.
  this->ClickOn(f->Print11Btn);
  EXPECT_EQ(this->Beeps(0xFFFF), 0);
  int beeps = 0;
  for (TSpeedButton* b : {f->Print11Btn, f->PrintFullBtn}) {
    TPrintDialogRequest answer;
    answer.OutputFileName = this->Path(b->Name() + ".pdf");
    this->Dialogs().QueuePrintAnswer(answer);
    this->ClickOn(b);
    EXPECT_TRUE(std::filesystem::exists(answer.OutputFileName)) << b->Name();
    EXPECT_EQ(this->Beeps(0xFFFF), ++beeps) << b->Name();
    EXPECT_FALSE(Printer()->Printing());
    EXPECT_EQ(this->Graph()->Cursor(), crDefault);
  }
  Printer()->SetOutputFileName("");
}

REGISTER_TYPED_TEST_SUITE_P(XyShowTest, GreetsAtTheFirstPaintAndTheCloseButtonSaysFarewell,
                            EachFillButtonDrawsItsCurveUntilItsEnd, ADisabledChannelStoresNothing,
                            VisButtonsHideAndShowTheirChannel, ZoomShowMeasAndJoinButtons,
                            TheZoomButtonFollowsTheGraphsZoom, RecordFileSavesAndLoadsBackWithItsNameInTheCaption,
                            BitmapNamesSaveThePictureInAnyLetterCase, PrintsSendOnePageThenBeep);

}  // namespace korvan::test
