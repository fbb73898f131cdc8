// The component classes reach the form reader through linking alone: this program names them
// only in form text, so nothing in its code pulls their units in.
#include <memory>
#include <string>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "tests/foundation/foundation_fixture.h"

namespace korvan::test {
namespace {

using FormClassesTest = FoundationTest;

struct TFormChild {
  const char* Name;
  const char* ClassName;
};

// Classes of every component library, from units this program never names.
const TFormChild kChildren[] = {
    {"Knob", "TPoti270"}, {"Key", "TBevel3D"},  {"Meter", "TMeter90"},
    {"Scope", "TOscillo"}, {"Digits", "TDisp7Seg"}, {"Letters", "TDisp14Seg"},
};

std::string PanelForm() {
  std::string text = "object Panel: TForm\n  Left = 0\n  Top = 0\n";
  int top = 0;
  for (const TFormChild& c : kChildren) {
    text += std::string("  object ") + c.Name + ": " + c.ClassName + "\n    Left = 8\n    Top = " +
            std::to_string(top) + "\n    Width = 120\n    Height = 80\n  end\n";
    top += 90;
  }
  return text + "end\n";
}

TEST_F(FormClassesTest, TheReaderFindsEveryLinkedComponentClass) {
  for (const TFormChild& c : kChildren) EXPECT_NE(GetClass(c.ClassName), nullptr) << c.ClassName;

  std::unique_ptr<TComponent> panel(ReadComponentFromText(PanelForm(), nullptr, "panel.dfm"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->ComponentCount(), static_cast<int>(std::size(kChildren)));
  for (const TFormChild& c : kChildren) {
    TComponent* child = panel->FindComponent(c.Name);
    ASSERT_NE(child, nullptr) << c.Name;
    EXPECT_EQ(child->ClassName(), c.ClassName);
  }
}

}  // namespace
}  // namespace korvan::test
