// The character LCD and the dot-matrix display in form files: published properties in their
// order, what a fresh one stores, registration, and a round trip through a form's text.

#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "tests/displays/korvmedia_fixture.h"

namespace korvan::test {
namespace {

using KorvMediaForm = DotPanelTest;

// The names are taken from the first index past the base class's count, which relies on a derived
// list beginning with all inherited entries. The list order is kept.
std::vector<std::string> OwnProperties(const TPropList& props) {
  const TPropList& base = TGraphicControl::StaticProps();
  std::vector<std::string> names;
  for (int i = base.Count(); i < props.Count(); ++i) names.push_back(props[i].Name);
  return names;
}

const std::vector<std::string> kControlTail = {"Enabled",    "ShowHint",  "ParentShowHint", "Visible",
                                               "OnClick",    "OnDblClick", "OnDragDrop",    "OnDragOver",
                                               "OnEndDrag",  "OnMouseDown", "OnMouseMove",  "OnMouseUp"};

// Whole vectors are compared, so a property that is added, dropped or moved fails the test, even
// when the set of names is unchanged.
TEST_F(KorvMediaForm, PublishedInTheirOrder) {
  std::vector<std::string> lcd = {"BorderColor", "BorderSpace", "BorderStyle", "CharSpacing", "Color",
                                  "CursorMode",  "CursorMove",  "CursorPos",   "DispStart",   "LCDtype",
                                  "CharToCursor", "LineSpacing", "PixelSize",  "NoOfLines",   "NoOfChars",
                                  "PixelHeight", "PixelWidth",  "PixelOff",    "PixelOn",     "PixelShape",
                                  "PixelSpacing"};
  lcd.insert(lcd.end(), kControlTail.begin(), kControlTail.end());
  EXPECT_EQ(OwnProperties(TKvLCDdisp::StaticProps()), lcd);
  // The order carries dependencies when values are applied one after another. DotMatrix comes
  // before CursorMode because under mat5x7 a line cursor is turned into a solid one, and the
  // counts come before CursorPosX and CursorPosY because the cursor is held within the cells.
  std::vector<std::string> dm = {"BorderColor", "BorderSpace", "BorderStyle",  "CharSpacing", "Color",
                                 "DotMatrix",   "CursorMode",  "LineSpacing",  "PixelSize",   "NoOfLines",
                                 "NoOfChars",   "PixelHeight", "PixelWidth",   "PixelOff",    "PixelOn",
                                 "PixelShape",  "PixelSpacing", "CursorPosX",  "CursorPosY",  "Lines",
                                 "ScrollActive", "ScrollDirection", "ScrollMode", "ScrollSpeed"};
  dm.insert(dm.end(), kControlTail.begin(), kControlTail.end());
  EXPECT_EQ(OwnProperties(TKvDotMatrix::StaticProps()), dm);
}

TEST_F(KorvMediaForm, DefaultsAndTheOffColourQuirk) {
  TKvLCDdisp lcd(nullptr);
  const TPropList& props = lcd.Props();
  EXPECT_EQ(lcd.PixelOff(), TColor(0xAAAAAA));
  // Whether a property is stored depends on its declared default, not on the value a new object
  // starts with. The constructor's 0xAAAAAA differs from the declared 0x808080, so a fresh display
  // stores PixelOff, and setting the declared value ends that.
  EXPECT_TRUE(props.Find("PixelOff")->IsStored(&lcd));
  lcd.SetPixelOff(0x808080);
  EXPECT_FALSE(props.Find("PixelOff")->IsStored(&lcd));  // the declared default
  for (const char* name : {"BorderStyle", "Color", "PixelOn", "PixelShape", "BorderColor", "Enabled"})
    EXPECT_FALSE(props.Find(name)->IsStored(&lcd)) << name;
  // These are stored even on an untouched display, so they appear in its form text without anyone
  // having set them.
  for (const char* name : {"BorderSpace", "NoOfLines", "NoOfChars", "PixelSize", "CursorPos", "CharToCursor"})
    EXPECT_TRUE(props.Find(name)->IsStored(&lcd)) << name;
  TKvDotMatrix dm(nullptr);
  EXPECT_EQ(dm.ScrollSpeed(), 250u);
  EXPECT_FALSE(dm.ScrollActive());
  // The blink timer runs from construction, while the scroll timer stays off until scrolling is
  // switched on.
  EXPECT_TRUE(dm.BlinkTimer()->Enabled());
  EXPECT_EQ(dm.BlinkTimer()->Interval(), 500u);
  EXPECT_FALSE(dm.ScrollTimer()->Enabled());
  // An enumeration is handed out as its identifier, the same form in which the text file names it.
  EXPECT_EQ(dm.Props().Find("DotMatrix")->Get(&dm), TPropValue::Ident("mat5x7"));
}

TEST_F(KorvMediaForm, BothAreRegistered) {
  for (const char* name : {"TKvLCDdisp", "TKvDotMatrix"}) {
    const TComponentFactory* f = GetClass(name);
    ASSERT_NE(f, nullptr) << name;
    // The factory is called without an owner, so the unique_ptr alone is responsible for deleting
    // the component.
    std::unique_ptr<TComponent> c((*f)(nullptr));
    EXPECT_EQ(c->ClassName(), name);
  }
  // The common base of both displays is not registered, so it cannot be looked up by name.
  EXPECT_EQ(GetClass("TCustomDotPanel"), nullptr);
}

// Most values differ from those of a fresh control, so a property that the reader skipped would
// show in the checks. The LCD's height of 172 is deliberately not final: showing the form fits it
// to the counts.
const char* const kForm = R"(object Panel: TForm
  object Lcd: TKvLCDdisp
    Left = 8
    Top = 8
    Width = 326
    Height = 172
    BorderSpace = 3
    BorderStyle = bsSingle
    BorderColor = clRed
    CharSpacing = 1
    CursorMode = cmCrsLineBlink
    CursorMove = mvCrsRight
    CursorPos = 5
    DispStart = 2
    LCDtype = lcd66712
    CharToCursor = 'X'
    LineSpacing = 1
    PixelSize = pixCustom
    NoOfLines = 4
    NoOfChars = 20
    PixelHeight = 3
    PixelWidth = 2
    PixelOff = $00336633
    PixelSpacing = 1
    OnClick = LcdClick
  end
  object Matrix: TKvDotMatrix
    Left = 8
    Top = 200
    Width = 200
    Height = 60
    BorderSpace = 2
    CharSpacing = 1
    DotMatrix = Hitachi2
    CursorMode = cmCrsLine
    LineSpacing = 1
    PixelSize = pix1x1
    NoOfLines = 2
    NoOfChars = 12
    PixelHeight = 1
    PixelWidth = 1
    PixelSpacing = 1
    CursorPosX = 3
    CursorPosY = 1
    Lines.Strings = (
      'first'
      'second')
    ScrollActive = True
    ScrollDirection = sdLefttoRight
    ScrollMode = smDependant
    ScrollSpeed = 100
  end
end
)";

TEST_F(KorvMediaForm, RoundTripThroughAFormText) {
  int clicks = 0;
  auto load = [&clicks](const std::string& Text) {
    auto form = std::make_unique<TForm>(nullptr);
    // The handler is registered before the text is read, so that the name LcdClick can be resolved
    // while OnClick is being set.
    form->RegisterHandler("LcdClick", TNotifyEvent([&clicks](TObject*) { ++clicks; }));
    ReadRootFromText(Text, form.get(), "panel.dfm");
    return form;
  };
  std::unique_ptr<TForm> first = load(kForm);
  auto* lcd = dynamic_cast<TKvLCDdisp*>(first->FindComponent("Lcd"));
  auto* dm = dynamic_cast<TKvDotMatrix*>(first->FindComponent("Matrix"));
  ASSERT_NE(lcd, nullptr);
  ASSERT_NE(dm, nullptr);
  EXPECT_EQ(lcd->BorderStyle(), TLCDBorder::bsSingle);
  EXPECT_EQ(lcd->CursorMode(), cmCrsLineBlink);
  EXPECT_EQ(lcd->CursorMove(), mvCrsRight);
  EXPECT_EQ(lcd->CursorPos(), 5);
  EXPECT_EQ(lcd->DispStart(), 2);
  EXPECT_EQ(lcd->LCDtype(), lcd66712);
  // Reading CharToCursor = 'X' leaves the cell at cursor position 5 blank.
  EXPECT_EQ(lcd->ReadChar(5), ' ');  // a form does not write characters
  EXPECT_EQ(lcd->PixelSize(), pixCustom);
  EXPECT_EQ(lcd->PixelWidth(), 2);
  EXPECT_EQ(lcd->PixelHeight(), 3);
  EXPECT_EQ(lcd->PixelOff(), TColor(0x336633));
  EXPECT_EQ(lcd->NoOfLines(), 4);
  EXPECT_EQ(lcd->NoOfChars(), 20);
  ASSERT_TRUE(static_cast<bool>(lcd->OnClick));
  lcd->OnClick(lcd);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dm->DotMatrix(), Hitachi2);
  EXPECT_EQ(dm->CursorMode(), cmCrsLine);
  EXPECT_EQ(dm->CursorPosX(), 3);
  EXPECT_EQ(dm->CursorPosY(), 1);
  EXPECT_EQ(dm->Lines()->Count(), 2);
  EXPECT_TRUE(dm->ScrollActive());
  EXPECT_EQ(dm->ScrollDirection(), sdLefttoRight);
  EXPECT_EQ(dm->ScrollMode(), smDependant);
  EXPECT_EQ(dm->ScrollSpeed(), 100u);
  // Dependant mode pads each line to one more than the longer of the width and the longest line.
  // Here that is 12 + 1, so both copies have 13 characters. They are unscrolled because no time
  // has passed on the scroll timer.
  EXPECT_EQ(dm->DisplayCopy(), (std::vector<std::string>{"first        ", "second       "}));

  // Shown, the counts of the form hold and the controls fit them.
  TForm* shown = first.release();  // the host frees it
  // The host now owns the form, and first is empty. The lcd and dm pointers stay usable as long as
  // the host lives.
  korvan::testing::FormHost host(shown);
  host.Process();
  EXPECT_EQ(lcd->NoOfChars(), 20);
  EXPECT_EQ(lcd->NoOfLines(), 4);
  // The width adds 19 gaps of 2, 6 of border space, 20 characters of 14 (five dots of 2 with four
  // gaps of 1) and 2 for the border: 326, as in the form. The height adds up likewise to 6 + 6 + 4
  // * 39 + 2, or 170, replacing the 172 that was read.
  EXPECT_EQ(lcd->Width(), 19 * 2 + 6 + 20 * (5 * 2 + 4) + 2);
  EXPECT_EQ(lcd->Height(), 3 * 2 + 6 + 4 * (10 * 3 + 9) + 2);
  EXPECT_EQ(dm->NoOfChars(), 12);
  korvan::testing::DumpImage(host.Image(), "form");

  // The text is written after the form has been shown, so it holds the fitted sizes. The character
  // given to CharToCursor must not come back in it, and loading and writing once more has to
  // reproduce it exactly.
  const std::string text = WriteComponentToText(shown);
  EXPECT_EQ(text.find("CharToCursor = 'X'"), std::string::npos);
  std::unique_ptr<TForm> second = load(text);
  EXPECT_EQ(WriteComponentToText(second.get()), text);
  host.Process();
}

}  // namespace
}  // namespace korvan::test
