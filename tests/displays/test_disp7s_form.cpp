// The segment displays in form files: the published properties with their order and defaults,
// the class registration, event binding and a round trip through a form's text.

#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "tests/displays/displays_fixture.h"

namespace korvan::test {
namespace {

using FormTest = DisplayTest;

// Takes the tail of a property list, from index base.Count() on. This relies on a derived class
// listing its base's properties first and in the same order; if the two were mixed, the names
// returned would be the wrong ones. A list no longer than its base gives an empty result.
std::vector<std::string> OwnProperties(const TPropList& props, const TPropList& base) {
  std::vector<std::string> names;
  for (int i = base.Count(); i < props.Count(); ++i) names.push_back(props[i].Name);
  return names;
}

// Builds the expected names in published order. The callers compare element by element, so a
// swapped pair fails as surely as a missing name. DispItalic sits between DigitBlink and Shape and
// belongs to the seven-segment display alone.
std::vector<std::string> DisplayProperties(bool WithItalic) {
  std::vector<std::string> n = {"DispSize", "ValueStr", "ValueInt", "ValueFloat", "ValueChar",
                                "CharPos", "DispMode", "RawMode", "DigitBlink"};
  if (WithItalic) n.push_back("DispItalic");
  for (const char* s : {"Shape", "ColSegm", "ColBack", "LedEnable", "LedOn1", "LedOn2", "LedBlink1",
                        "LedBlink2", "ColLed1", "ColLed2", "TextEnable", "TextEinh", "Font", "Align",
                        "onClick", "onDblClick"})
    n.push_back(s);
  return n;
}

TEST_F(FormTest, PublishedInDeclarationOrderAfterTheFrame) {
  EXPECT_EQ(OwnProperties(TDisp7Seg::StaticProps(), TRahmen::StaticProps()), DisplayProperties(true));
  EXPECT_EQ(OwnProperties(TDisp14Seg::StaticProps(), TRahmen::StaticProps()), DisplayProperties(false));
}

TEST_F(FormTest, AFreshDisplayStoresNothingOfItsOwn) {
  TDisp7Seg d7(nullptr);
  TDisp14Seg d14(nullptr);
  // Both pointers are cast to the common base because a braced list in a range-for needs one
  // element type.
  for (TCustomDispSeg* d : {static_cast<TCustomDispSeg*>(&d7), static_cast<TCustomDispSeg*>(&d14)}) {
    const TPropList& props = d->Props();
    for (int i = TRahmen::StaticProps().Count(); i < props.Count(); ++i) {
      const TPropInfo& p = props[i];
      // Object properties are passed over, so the test makes no claim about whether they are
      // stored.
      if (p.IsObject()) continue;
      SCOPED_TRACE(d->ClassName() + "." + p.Name);
      // A fresh display holds what its constructor set, so this fails when a constructor value and
      // the declared default drift apart.
      EXPECT_FALSE(p.IsStored(d));
    }
  }
  // Enumerations and colours come back as identifiers, the form in which a form's text spells
  // them, and not as numbers.
  EXPECT_EQ(d7.Props().Find("DispMode")->Get(&d7), TPropValue::Ident("KvDisp7_On"));
  EXPECT_EQ(d7.Props().Find("ColBack")->Get(&d7), TPropValue::Ident("clBlue"));
  EXPECT_EQ(d7.Props().Find("TextEinh")->MaxLength, 10);
}

TEST_F(FormTest, BothDisplaysAreRegistered) {
  for (const char* name : {"TDisp7Seg", "TDisp14Seg"}) {
    const TComponentFactory* f = GetClass(name);
    ASSERT_NE(f, nullptr) << name;
    // Built without an owner, so the unique_ptr alone deletes it.
    std::unique_ptr<TComponent> c((*f)(nullptr));
    EXPECT_EQ(c->ClassName(), name);
  }
  // The shared base must stay out of the registry; looking it up by name gives null.
  EXPECT_EQ(GetClass("TCustomDispSeg"), nullptr);
}

// DispSize stands before the values because a value is fitted to the digit count in force when it
// is written. Word leaves out Height so that the creation default can be checked, and -3.25 is
// exact in binary, which lets the test compare it with ==.
const char* const kForm = R"(object Panel: TForm
  object Volts: TDisp7Seg
    Left = 8
    Top = 8
    Width = 220
    Height = 80
    DispSize = 5
    ValueFloat = -3.25
    CharPos = 2
    DispMode = KvDisp7_Test
    RawMode = True
    DigitBlink = 5
    DispItalic = True
    Shape = smtRectangle
    ColSegm = clRed
    ColBack = clBlack
    LedOn1 = True
    LedBlink2 = True
    ColLed1 = clBlue
    TextEnable = False
    TextEinh = 'kHz'
    onClick = DispClick
    onDblClick = DispDblClick
  end
  object Word: TDisp14Seg
    Left = 8
    Top = 100
    Width = 300
    BordRight = False
    DispSize = 6
    ValueStr = 'HeLLo'
    ColBack = clBtnFace
    LedEnable = False
  end
end
)";

// The handlers capture this fixture and count into its two fields, so forms loaded in one test
// share the counters and must not outlive the fixture.
class FormRoundTrip : public FormTest {
 protected:
  std::unique_ptr<TForm> Load(const std::string& Text) {
    auto form = std::make_unique<TForm>(nullptr);
    // Handlers are registered before the text is read, so that the names after onClick and
    // onDblClick can be bound while reading.
    form->RegisterHandler("DispClick", TNotifyEvent([this](TObject*) { ++Clicks; }));
    form->RegisterHandler("DispDblClick", TNotifyEvent([this](TObject*) { ++DblClicks; }));
    ReadRootFromText(Text, form.get(), "panel.dfm");
    return form;
  }
  int Clicks = 0;
  int DblClicks = 0;
};

TEST_F(FormRoundTrip, ReadWriteAndReadAgain) {
  std::unique_ptr<TForm> first = Load(kForm);
  // The cast gives null both for a missing component and for one of another class; the assertions
  // below stop the test before either pointer is used.
  auto* volts = dynamic_cast<TDisp7Seg*>(first->FindComponent("Volts"));
  auto* word = dynamic_cast<TDisp14Seg*>(first->FindComponent("Word"));
  ASSERT_NE(volts, nullptr);
  ASSERT_NE(word, nullptr);

  // Six characters for five digits: the point rides on the 3 and takes no cell, which leaves one
  // blank in front.
  EXPECT_EQ(volts->ValueStr(), " -3.25");
  EXPECT_EQ(volts->ValueInt(), -3);
  // CharPos comes after the values in the stream, so ValueChar was taken at position 1.
  EXPECT_EQ(volts->ValueChar(), ' ');
  EXPECT_EQ(volts->CharPos(), 2);
  EXPECT_EQ(volts->DispMode(), KvDisp7_Test);
  EXPECT_TRUE(volts->RawMode());
  EXPECT_EQ(volts->DigitBlink(), 5);
  EXPECT_TRUE(volts->DispItalic());
  EXPECT_EQ(volts->Shape(), smtRectangle);
  EXPECT_TRUE(volts->LedOn1());
  EXPECT_TRUE(volts->LedBlink2());
  EXPECT_EQ(volts->ColLed1(), clBlue);
  EXPECT_FALSE(volts->TextEnable());
  EXPECT_EQ(volts->TextEinh(), "kHz");
  EXPECT_EQ(volts->Height(), 80);
  EXPECT_EQ(word->ValueStr(), "HELLO ");
  EXPECT_EQ(word->Height(), 72);
  EXPECT_FALSE(word->BordRight());
  EXPECT_FALSE(word->Painted()) << "reading only stores";

  // The published name is onDblClick, but the member is spelled OnDblClick.
  ASSERT_TRUE(volts->onClick);
  ASSERT_TRUE(volts->OnDblClick);
  volts->onClick(volts);
  volts->OnDblClick(volts);
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(DblClicks, 1);

  const std::string text = WriteComponentToText(first.get());
  std::unique_ptr<TForm> second = Load(text);
  // Compared with the first written text and not with kForm, so the layout of the hand-written
  // source does not matter.
  EXPECT_EQ(WriteComponentToText(second.get()), text);
  auto* volts2 = dynamic_cast<TDisp7Seg*>(second->FindComponent("Volts"));
  ASSERT_NE(volts2, nullptr);
  // ValueFloat is declared after ValueInt, so the fraction is set last. The other way round,
  // writing -3 as the integer would leave -3 here.
  EXPECT_EQ(volts2->ValueFloat(), -3.25);
  EXPECT_EQ(volts2->ValueStr(), " -3.25");
  EXPECT_NE(text.find("DispItalic = True"), std::string::npos);
  EXPECT_NE(text.find("onClick = DispClick"), std::string::npos);
}

TEST_F(FormRoundTrip, ADefaultDisplayWritesNoneOfItsValues) {
  std::unique_ptr<TForm> form = Load("object Panel: TForm\n  object D: TDisp7Seg\n  end\nend\n");
  const std::string text = WriteComponentToText(form.get());
  // The search covers the whole text, the panel's own lines included, and a failure prints it.
  for (const char* name : {"DispItalic", "ValueStr", "ValueFloat", "ValueChar", "DispMode"})
    EXPECT_EQ(text.find(name), std::string::npos) << name << "\n" << text;
}

}  // namespace
}  // namespace korvan::test
