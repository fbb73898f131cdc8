// Test fixture of the text scroller: a hosted form with one scroller of pure colours (so scrolls
// move pixels), lines filled in, and the status reports it made.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "classlib/backend/messages.h"
#include "displays/txtscroll.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

// A directory of its own for the files of a test, removed with it.
class TTempDir {
 public:
  TTempDir() {
    char tmpl[] = "/tmp/txtscrollXXXXXX";
    FDir = mkdtemp(tmpl);
  }
  ~TTempDir() {
    const std::string cmd = "rm -rf '" + FDir + "'";
    [[maybe_unused]] int rc = std::system(cmd.c_str());
  }
  const std::string& Path() const { return FDir; }
  std::string Write(const std::string& Name, const std::string& Content) const {
    const std::string path = FDir + "/" + Name;
    std::ofstream(path, std::ios::binary) << Content;
    return path;
  }
  static std::string Read(const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string FDir;
};

struct TStatus {
  int Line, Col;
  bool OverWrite, Changed;
};

class ScrollerTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Host = std::make_unique<korvan::testing::FormHost>(420, 300);
  }
  void TearDown() override {
    Host.reset();
    AppFixture::TearDown();
  }

  // A focused scroller with pure colours, painted once, its status reports recorded.
  TTextScroller* Make(int W = 400, int H = 240, TBorderStyle Border = bsNone, TScrollStyle Bars = ssBoth) {
    auto* t = Host->Place<TTextScroller>(0, 0, W, H);
    t->SetBorderStyle(Border);
    t->SetScrollBars(Bars);
    t->SetColorHBack(0x800000);
    t->SetColorHText(0xFFFFFF);
    t->OnShowStatus = [this](TObject*, int L, int C, bool O, bool Ch) { Status.push_back({L, C, O, Ch}); };
    t->SetFocus();
    Host->Process();
    Host->Process();
    return t;
  }
  // N lines "line 0" ... "line N-1" through AppendString.
  static void Fill(TTextScroller* T, int N, const std::string& Prefix = "line ") {
    for (int i = 0; i < N; ++i) T->AppendString(Prefix + std::to_string(i));
  }
  void Key(Word Vk, TShiftState S = {}) {
    Host->Key(Vk, S);
    Host->Process();
  }
  static TtsTextPos Caret(const TTextScroller* T) { return T->CaretPos(); }
  static std::string Selection(const TTextScroller* T) {
    int a, b, c, d;
    if (!T->GetSelection(a, b, c, d)) return "none";
    return std::to_string(a) + "," + std::to_string(b) + "-" + std::to_string(c) + "," + std::to_string(d);
  }
  // The client point of the middle of text cell (Row, Col) of the view.
  static TPoint Cell(const TTextScroller* T, int Row, int Col) {
    const int b = T->BorderStyle() == bsSingle ? 1 : 0;
    return {b + T->LeftMarginWidth() + Col * T->GetColumnWidth() + T->GetColumnWidth() / 2,
            b + T->TopMarginHeight() + Row * T->GetRowHeight() + T->GetRowHeight() / 2};
  }

  std::unique_ptr<korvan::testing::FormHost> Host;
  std::vector<TStatus> Status;
};

}  // namespace korvan::test
