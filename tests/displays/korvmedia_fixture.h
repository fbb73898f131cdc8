// Test fixture of the character LCD and the dot-matrix display: a hosted form on the manual
// clock, and readers of the dots a cell shows, straight from the composed pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"
#include "displays/korvmedia_dotmatrix.h"
#include "displays/korvmedia_lcd.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

// The same drawn from row masks (bit Columns - 1 the leftmost dot), and all dark or lit.
inline std::vector<std::string> Picture(int Columns, const std::vector<std::uint16_t>& Masks) {
  std::vector<std::string> rows;
  for (std::uint16_t m : Masks) {
    std::string s;
    for (int i = Columns - 1; i >= 0; --i) s += ((m >> i) & 1) ? '#' : '.';
    rows.push_back(s);
  }
  return rows;
}
inline std::vector<std::string> Blank(int Columns, int Rows) {
  return std::vector<std::string>(static_cast<std::size_t>(Rows), std::string(static_cast<std::size_t>(Columns), '.'));
}
inline std::vector<std::string> Lit(int Columns, int Rows) {
  return std::vector<std::string>(static_cast<std::size_t>(Rows), std::string(static_cast<std::size_t>(Columns), '#'));
}


class DotPanelTest : public korvan::testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    Host = std::make_unique<korvan::testing::FormHost>(480, 320);
  }
  void TearDown() override {
    Host.reset();
    AppFixture::TearDown();
  }

  // A panel on the hosted form at its creation size, not yet painted.
  template <class T>
  T* Make(int Left = 8, int Top = 8) {
    auto* d = new T(Host->Form());
    d->SetParent(Host->Form());
    d->SetLeft(Left);
    d->SetTop(Top);
    return d;
  }

  void Process() { Host->Process(); }

  // The dots cell (Row, Col) shows, one string a dot row, '#' for a lit dot (read at each dot's
  // top-left pixel after a pass of the loop).
  std::vector<std::string> Cell(TCustomDotPanel* D, int Row, int Col) {
    const korvan::testing::PixelGrid px = Host->Pixels(D);
    return Cell(px, D, Row, Col);
  }
  static std::vector<std::string> Cell(const korvan::testing::PixelGrid& Px, TCustomDotPanel* D, int Row,
                                       int Col) {
    std::vector<std::string> rows;
    const TColor on = ColorToRGB(D->PixelOn());
    for (int j = 0; j < D->DotRows(); ++j) {
      std::string s;
      for (int i = 0; i < D->DotColumns(); ++i) {
        const TPoint p = D->DotOrigin(Row, Col, i, j);
        s += Px(p.x, p.y) == on ? '#' : '.';
      }
      rows.push_back(s);
    }
    return rows;
  }
  static const std::vector<TScriptedDialogs::TMessageDlgCall>& Dialogs() {
    return ScriptedDialogs()->MessageDlgs();
  }

  std::unique_ptr<korvan::testing::FormHost> Host;
};

}  // namespace korvan::test
