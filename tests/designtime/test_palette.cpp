// The palette pages and the property-editor registry that Register fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "classlib/components/registry.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/menus.h"
#include "classlib/controls/stdctrls.h"
#include "designtime/bmpprop.h"
#include "designtime/hintedit.h"
#include "designtime/palette.h"
#include "tests/designtime/designtime_fixture.h"

namespace korvan::test {
namespace {

// One expected page: its name and its classes in the order in which the palette must show them.
struct PageRow {
  const char* Page;
  std::vector<std::string> Classes;
};

// Every page with all its classes in palette order, linked or not.
const std::vector<PageRow>& ExpectedPages() {
  // The table is built at the first call and then shared, so callers may keep references to its
  // rows.
  static const std::vector<PageRow> rows = {
      {"KvSystem",
       {"TSmartTimer", "TSysInfo", "TIconize", "TSpy", "TStack", "TKvDriveComboBox", "TKvFileListView",
        "TKvDirListView", "TKvAppComm", "TCtrlTimer", "TPlaySound", "TBitWin", "TScrnSaveCtrl", "TKvProcPriority",
        "TIniEditor", "TPrecTimer", "TDoubleInst", "TGamePort", "TVersInfo", "TDataStrings", "TExecExe", "TComPort",
        "TComPortT", "TComPortN", "TComDataPacket", "TComComboBox", "TComRadioGroup", "TComLed", "TComTerminal"}},
      {"Korvan",
       {"TBevel3D", "TLedCheck", "TKvNCButton", "TMultiBmp", "TBoxLine", "TArrowBtn", "TStroke", "TKvBeep",
        "TKompass", "TDurare", "TKvClock", "TNumEdit", "TFiFo", "TAlphaBar", "TJoyStick", "TUpDownT", "TLeftRightT",
        "TPickBox", "TFormSize", "TRollBar", "TRotLabel", "TBackGround", "TKvNumEdit"}},
      {"Instrumente",
       {"TPictButton", "TLedButton", "TTextSpin", "TSerieSpin", "TCombiSpin", "TSlideButton", "TSlider", "TPoti270",
        "TSelector270", "TPotiSlide", "TSelectorSlide", "TPoti10T", "TGaugeGp", "TGaugeSplit", "TMagicEye",
        "TMeterPanelH", "TMeterPanelV", "TMeter90", "TMeter120", "TMeter180", "TMeter270", "TMeter360", "TDisp7Seg",
        "TDisp14Seg", "TSpin7Seg"}},
      {"Displays",
       {"TRecControl", "TTextScroller", "TChartBar", "TChartBase", "TOscillo", "TytGraph", "TxyGraph", "TxyGraphN",
        "TKvLCDdisp", "TKvDotMatrix", "TPlotter", "TLogic", "TCurveSynth", "TKvAKspline"}},
  };
  return rows;
}

// The palette and the editor list are shared by the whole process. They are emptied before
// Register, so that each test starts from one registration, and again afterwards, so that nothing
// leaks into other tests.
class Palette : public DesignTest {
 protected:
  void SetUp() override {
    DesignTest::SetUp();
    ClearPalette();
    ClearPropertyEditors();
    Register();
  }
  void TearDown() override {
    ClearPalette();
    ClearPropertyEditors();
    DesignTest::TearDown();
  }
};

TEST_F(Palette, PagesHoldTheirClassesInOrderAndNameWhatIsNotLinked) {
  std::vector<std::string> pageNames;
  for (const TPalettePage& p : PalettePages()) pageNames.push_back(p.Name);
  EXPECT_EQ(pageNames, (std::vector<std::string>{"KvSystem", "Korvan", "Instrumente", "Displays"}));
  // These counts guard the table above: 29 + 23 + 25 + 14 = 91 classes. A row edited by accident
  // fails here even if the layout was changed in the same way.
  const std::size_t counts[] = {29, 23, 25, 14};
  std::vector<std::string> missing;
  for (std::size_t r = 0; r < ExpectedPages().size(); ++r) {
    const PageRow& row = ExpectedPages()[r];
    SCOPED_TRACE(row.Page);
    EXPECT_EQ(row.Classes.size(), counts[r]);
    // Two lists are compared for each page. The layout names every class whether or not it is
    // linked, and the page itself holds only those that GetClass finds, in the same relative
    // order.
    EXPECT_EQ(PaletteLayoutOf(row.Page), row.Classes) << "the layout keeps every class";
    std::vector<std::string> linked;
    for (const std::string& c : row.Classes)
      if (GetClass(c))
        linked.push_back(c);
      else
        missing.push_back(c);
    const TPalettePage* page = FindPalettePage(row.Page);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Classes, linked);
  }
  std::vector<std::string> named = MissingPaletteClasses();
  std::sort(named.begin(), named.end());
  // Both lists are sorted before the comparison because their order does not matter. The sorting
  // is done on a copy, so the printed list below keeps the palette order.
  std::vector<std::string> sorted = missing;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(named, sorted);
  std::string list;
  for (const std::string& m : missing) list += " " + m;
  std::cout << "[ palette ] not linked (" << missing.size() << "):" << list << "\n";
  // Puts the same list into the test report, where it can be read without the console output.
  RecordProperty("NotLinked", list);
}

TEST_F(Palette, LeavesOutTheRollFormTheCaptionButtonAndTheBases) {
  for (const char* c : {"TRollForm", "TFormCaptBtn", "TRahmen", "TKorvanBase", "TDisplay", "TCustomBitWin",
                        "TCustomComPort"})
    for (const TPalettePage& p : PalettePages())
      EXPECT_EQ(std::count(p.Classes.begin(), p.Classes.end(), c), 0) << c << " on " << p.Name;
  // Shows that the class is absent from the pages by choice and not because it could not be found.
  EXPECT_NE(GetClass("TFormCaptBtn"), nullptr) << "linked, yet not on the palette";
}

TEST_F(Palette, RegisteringAgainKeepsEveryClassOnceAndUnknownClassesFail) {
  // This is a copy, so the second Register cannot change the values it is compared with.
  const auto before = PalettePages();
  Register();
  ASSERT_EQ(PalettePages().size(), before.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(PalettePages()[i].Classes, before[i].Classes);
  // TLabel is known and comes first, yet it must not be placed either: the names have to be
  // checked before the page is created.
  EXPECT_THROW(RegisterComponents("Extra", {"TLabel", "TNoSuchClass"}), EClassNotFound);
  EXPECT_EQ(FindPalettePage("Extra"), nullptr) << "a failed call places nothing";
  RegisterComponents("Extra", {"TLabel"});
  ASSERT_NE(FindPalettePage("Extra"), nullptr);
  // A new page goes behind the existing ones.
  EXPECT_EQ(PalettePages().back().Name, "Extra");
}

TEST_F(Palette, HintAndGraphicPropertiesFindTheirEditors) {
  // The order of the entries is the order of registration, so the index checks below depend on it.
  ASSERT_EQ(PropertyEditors().size(), 2u);
  EXPECT_EQ(PropertyEditors()[0].EditorClass, "THintProperty");
  EXPECT_EQ(PropertyEditors()[0].ComponentClass, "TControl");
  EXPECT_EQ(PropertyEditors()[0].PropertyName, "Hint");
  EXPECT_EQ(PropertyEditors()[0].TypeName, "String");
  EXPECT_EQ(PropertyEditors()[1].EditorClass, "TKorvGraphProp");
  // An empty component class and an empty property name set no limit: the entry applies to any
  // property of the type TGraphic.
  EXPECT_EQ(PropertyEditors()[1].ComponentClass, "");
  EXPECT_EQ(PropertyEditors()[1].PropertyName, "");
  EXPECT_EQ(PropertyEditors()[1].TypeName, "TGraphic");

  TForm owner(nullptr);
  auto* label = new TLabel(&owner);
  auto* key = new TMultiBmp(&owner);
  auto* bitbtn = new TBitBtn(&owner);
  auto* image = new TImage(&owner);
  auto* item = new TMenuItem(&owner);
  struct Case {
    TPersistent* Component;
    const char* Prop;
    const char* Editor;  // nullptr: none
  };
  // The hint editor is tied to TControl, so a menu item gets none although it has a Hint. A Glyph
  // is found through its graphic type in two unrelated button classes. The Picture of an image
  // holds a graphic but is not one itself, so this registration does not cover it.
  const Case cases[] = {
      {label, "Hint", "THintProperty"},   {key, "Hint", "THintProperty"},
      {&owner, "Hint", "THintProperty"},  {label, "Caption", nullptr},
      {item, "Hint", nullptr},            {key, "Glyph", "TKorvGraphProp"},
      {bitbtn, "Glyph", "TKorvGraphProp"}, {image, "Picture", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Prop) + " of " + c.Component->ClassName());
    auto editor = GetPropertyEditor({c.Component}, c.Prop);
    if (!c.Editor) {
      EXPECT_EQ(editor, nullptr);
      continue;
    }
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ClassName(), c.Editor);
  }
  // Every selected component has to fit the entry; one menu item among them is enough to get no
  // editor.
  EXPECT_EQ(GetPropertyEditor({label, item}, "Hint"), nullptr) << "one of two is no control";
  // Two different control classes can share the editor because both descend from TControl. The
  // paMultiSelect attribute is what allows it to work on several components at once.
  auto both = GetPropertyEditor({label, key}, "Hint");
  ASSERT_NE(both, nullptr);
  EXPECT_TRUE(both->GetAttributes().Contains(paMultiSelect));
  EXPECT_TRUE(both->GetAttributes().Contains(paDialog));
  EXPECT_TRUE(both->GetAttributes().Contains(paAutoUpdate));
}

}  // namespace
}  // namespace korvan::test
