#include "tests/displays/txtscroll_fixture.h"
namespace korvan::test {
namespace {
TEST_F(ScrollerTest, Probe) {
  auto* t = Make();
  for (int s = 6; s <= 14; ++s) { t->SetFontSize(s); printf("size %d row %d col %d\n", s, t->GetRowHeight(), t->GetColumnWidth()); }
}
}
}
