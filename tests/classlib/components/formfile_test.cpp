/*
 * Checks reading and writing components as form text: trees built in code are written, texts are
 * read into trees, and in round trips the second text must equal the first. ReadComponentFromText
 * creates the root itself, while ReadRootFromText and ReadComponentRes fill a root the test
 * already has. The sample classes keep a log of setters and Loaded calls and a count of live
 * gadgets, both shared by all tests, so the fixture clears the one before a test and checks the
 * other after it. Bad texts come last and must raise an error and leave nothing built behind.
 */
#include "classlib/components/formfile.h"

#include <gtest/gtest.h>

#include "classlib/rtl/resources.h"
#include "tests/classlib/components/sample_classes.h"

namespace korvan {
namespace {

using namespace sample;
using Lines = std::vector<std::string>;

class FormFile : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSampleClasses();
    Log().clear();
  }
  void TearDown() override {
    // The kept tree has to go before the count, since its gadgets are still alive. Forms local to
    // a test body are already gone by now.
    FForm.reset();
    EXPECT_EQ(LiveGadgets(), 0) << "gadgets left alive";
  }

  // Reads a fresh tree and keeps it for the test's life.
  TSampleForm* Read(const std::string& text) {
    // The new tree is read completely before reset frees the old one. With no owner passed, FForm
    // alone frees it; a root of another class would make the cast null.
    FForm.reset(dynamic_cast<TSampleForm*>(ReadComponentFromText(text, nullptr, "test.dfm")));
    return FForm.get();
  }
  TSampleGadget* Gadget(const char* name) {
    return dynamic_cast<TSampleGadget*>(FForm->FindComponent(name));
  }
  std::unique_ptr<TSampleForm> FForm;
};

TEST_F(FormFile, EveryPropertyKindSurvivesAWriteAndARead) {
  TSampleForm form(nullptr);
  form.SetName("Form1");
  auto* g = new TSampleGadget(&form);
  g->SetName("G1");
  g->SetParentComponent(&form);
  auto* h = new TSampleGadget(&form);
  h->SetName("G2");
  h->SetParentComponent(g);
  g->SetTag(-3);
  g->SetCount(-2147483647 - 1);
  g->SetLevel(255);
  g->SetSmall(-100);
  // Neither 0.1 nor 0.3f is exact in binary, so the text needs enough digits for the reader to
  // arrive at the very same value; the checks below allow no tolerance.
  g->SetRatio(0.1);
  g->SetGain(0.3f);
  g->SetActive(true);
  g->SetKey('\t');
  g->SetMode(smFast);
  g->SetOptions({soLeft, soTop});
  g->SetColor(0x123456);
  h->SetColor(clWindowText);
  g->SetCaption("It's \"ok\"\r\nZeile 2: Größe ✓");
  g->SetUnit("mV/s");
  g->Lines()->Add("first");
  g->Lines()->Add("");
  g->Lines()->Add("it's");
  g->Font()->SetName("Courier New");
  g->Font()->SetHeight(-13);
  g->Font()->SetStyle({fsBold, fsItalic});
  g->Font()->SetColor(clRed);
  g->Glyph()->SetSize(3, 2);
  g->Glyph()->Canvas()->SetPixels(1, 1, clBlue);
  g->Picture()->Bitmap()->SetSize(2, 2);
  g->Picture()->Bitmap()->Canvas()->SetPixels(0, 1, clLime);
  g->Chan1()->SetColor(clNavy);
  g->SetBuddy(h);

  const std::string text = WriteComponentToText(&form);
  TSampleForm* copy = Read(text);
  ASSERT_NE(copy, nullptr);
  // Equal texts alone prove little: a property the writer left out would be missing from both.
  // That is why the values are checked below as well.
  EXPECT_EQ(WriteComponentToText(copy), text);

  auto* g2 = Gadget("G1");
  ASSERT_NE(g2, nullptr);
  EXPECT_EQ(g2->Tag(), -3);
  EXPECT_EQ(g2->Count(), -2147483647 - 1);
  EXPECT_EQ(g2->Level(), 255);
  EXPECT_EQ(g2->Small(), -100);
  EXPECT_EQ(g2->Ratio(), 0.1);
  EXPECT_EQ(g2->Gain(), 0.3f);
  EXPECT_TRUE(g2->Active());
  EXPECT_EQ(g2->Key(), '\t');
  EXPECT_EQ(g2->Mode(), smFast);
  EXPECT_EQ(g2->Options(), (TSampleOptions{soLeft, soTop}));
  EXPECT_EQ(g2->Color(), 0x123456);
  EXPECT_EQ(Gadget("G2")->Color(), clWindowText);
  EXPECT_EQ(g2->Caption(), g->Caption());
  EXPECT_EQ(g2->Unit().str(), "mV/s");
  EXPECT_EQ(g2->Lines()->Text(), "first\n\nit's\n");
  EXPECT_EQ(g2->Font()->Name(), "Courier New");
  EXPECT_EQ(g2->Font()->Height(), -13);
  EXPECT_EQ(g2->Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(g2->Font()->Color(), clRed);
  EXPECT_EQ(g2->Glyph()->Width(), 3);
  EXPECT_EQ(g2->Glyph()->Canvas()->Pixels(1, 1), clBlue);
  ASSERT_NE(dynamic_cast<TBitmap*>(g2->Picture()->Graphic()), nullptr);
  EXPECT_EQ(g2->Picture()->Bitmap()->Canvas()->Pixels(0, 1), clLime);
  EXPECT_EQ(g2->Chan1()->Color(), clNavy);
  EXPECT_EQ(g2->Buddy(), Gadget("G2"));
  EXPECT_EQ(g2->GetParentComponent(), copy);
  EXPECT_EQ(Gadget("G2")->GetParentComponent(), g2);
}

TEST_F(FormFile, WriterEmitsOnlyStoredValuesInDeclarationOrderWithChildrenAfter) {
  TSampleForm form(nullptr);
  form.SetName("Form1");
  auto* t = new TSampleTimer(&form);
  t->SetName("Timer1");
  t->SetCycles(4);
  auto* g = new TSampleGadget(&form);
  g->SetName("G1");
  g->SetParentComponent(&form);
  // Set before Mode but expected after it: the order of declaration decides, not the order of the
  // calls.
  g->SetCaption("Hi");
  g->SetLevel(10);  // the default: not written
  g->SetMode(smSlow);
  g->Lines()->Add("a");
  g->Lines()->Add("b");
  g->Chan1()->SetWidth(3);
  // Time and TimerMode appear although the test never sets them, and so do the font values, while
  // Level at its default of 10 is left out. Of Chan1 only the changed Width is written.
  EXPECT_EQ(WriteComponentToText(&form),
            "object Form1: TSampleForm\n"
            "  object Timer1: TSampleTimer\n"
            "    Time = 50\n"
            "    TimerMode = smOff\n"
            "    Cycles = 4\n"
            "  end\n"
            "  object G1: TSampleGadget\n"
            "    Mode = smSlow\n"
            "    Caption = 'Hi'\n"
            "    Lines.Strings = (\n"
            "      'a'\n"
            "      'b')\n"
            "    Font.Charset = 1\n"
            "    Font.Color = clWindowText\n"
            "    Font.Height = -11\n"
            "    Font.Name = 'Arial'\n"
            "    Font.Style = []\n"
            "    Chan1.Width = 3\n"
            "  end\n"
            "end\n");
}

TEST_F(FormFile, AFontTakenFromTheParentIsNotWritten) {
  TSampleForm form(nullptr);
  form.SetName("Form1");
  auto* inherits = new TSampleLabel(&form);
  inherits->SetName("L1");
  auto* own = new TSampleLabel(&form);
  own->SetName("L2");
  own->Font()->SetName("Courier New");
  const std::string text = WriteComponentToText(&form);
  // The first 'Font.' anywhere in the text must be the one after 'object L2'. Had L1 written a
  // font line, the left search would stop earlier and the positions would differ.
  EXPECT_EQ(text.find("Font."), text.find("Font.Charset", text.find("object L2"))) << text;
  // Read back, the first still follows its parent and the second keeps its own font.
  Read(text);
  auto* l1 = dynamic_cast<TSampleLabel*>(FForm->FindComponent("L1"));
  auto* l2 = dynamic_cast<TSampleLabel*>(FForm->FindComponent("L2"));
  EXPECT_TRUE(l1->ParentFont());
  EXPECT_FALSE(l2->ParentFont());
  EXPECT_EQ(l2->Font()->Name(), "Courier New");
  EXPECT_EQ(WriteComponentToText(FForm.get()), text);
}

TEST_F(FormFile, ReaderUnderstandsTheFamiliarSyntax) {
  Read(
      "object Form1: TSampleForm\n"
      "  object G1: TSampleGadget\n"
      "    Caption = 'a''b'#13#10'c' +\n"
      "      '-d'#$263A\n"
      "    Count = $7FFFFFFF\n"
      "    Color = $FF00000F\n"
      "    Ratio = -2.5E-3\n"
      "    Key = #65\n"
      "    ACTIVE = true\n"
      "    Options = [ soRight,soTop ]\n"
      "    Font.Style = [fsUnderline]\n"
      "    Glyph.Data = {}\n"
      "    Chan1.Color = 255\n"
      "    Lines.Strings = ()\n"
      "  end\n"
      "end\n");
  auto* g = Gadget("g1");
  ASSERT_NE(g, nullptr);
  // A doubled quote gives one, #13#10 the line break, the plus joins the next line, and #$263A is
  // a code point in hex: 'a''b' becomes a'b, then follow c-d and the sign U+263A.
  EXPECT_EQ(g->Caption(), "a'b\r\nc-d\u263A");
  EXPECT_EQ(g->Count(), 0x7FFFFFFF);
  // $FF00000F does not fit a positive 32-bit int, yet it must be accepted here as the bit pattern
  // of a system colour.
  EXPECT_EQ(g->Color(), clBtnFace);
  EXPECT_DOUBLE_EQ(g->Ratio(), -0.0025);
  EXPECT_EQ(g->Key(), 'A');
  EXPECT_TRUE(g->Active());
  EXPECT_EQ(g->Options(), (TSampleOptions{soRight, soTop}));
  EXPECT_EQ(g->Font()->Style(), (TFontStyles{fsUnderline}));
  EXPECT_EQ(g->Chan1()->Color(), clRed);
}

TEST_F(FormFile, ComponentsWithoutANameAreWrittenByClassAndReadBack) {
  TSampleForm form(nullptr);
  auto* named = new TSampleGadget(&form);
  named->SetName("G1");
  named->SetParentComponent(&form);
  auto* unnamed = new TSampleGadget(&form);
  unnamed->SetParentComponent(named);
  unnamed->SetCaption("inner");
  const std::string text = WriteComponentToText(&form);
  EXPECT_EQ(text.rfind("object TSampleForm\n", 0), 0u) << text;
  EXPECT_NE(text.find("\n    object TSampleGadget\n      Caption = 'inner'\n"), std::string::npos)
      << text;
  Read(text);
  ASSERT_EQ(FForm->ComponentCount(), 2);
  auto* g1 = Gadget("G1");
  auto* back = dynamic_cast<TSampleGadget*>(FForm->Components(1));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Name(), "");
  EXPECT_EQ(back->Caption(), "inner");
  EXPECT_EQ(back->GetParentComponent(), g1);
  EXPECT_EQ(WriteComponentToText(FForm.get()), text);
}

TEST_F(FormFile, StringsReadAreUtf8AndBytesOutsideUtf8CountAsLatin1) {
  Read("object Form1: TSampleForm\n object G1: TSampleGadget\n Caption = '\xC0x\xE2\x9C\x93'\n"
       " end\nend\n");
  // The byte C0 is followed by x, which cannot continue a UTF-8 sequence, so it counts alone as
  // U+00C0. The three bytes E2 9C 93 form a valid sequence and stay U+2713.
  EXPECT_EQ(Gadget("G1")->Caption(), "\u00C0x\u2713");
  // Such a byte set from code is written as #nnn and reads back the same way.
  Gadget("G1")->SetCaption("\xE9t\xE9");
  const std::string text = WriteComponentToText(FForm.get());
  // 0xE9 is 233. After the round trip the caption holds U+00E9 in UTF-8, two bytes for each one
  // set here, so it is not byte for byte the old string.
  EXPECT_NE(text.find("Caption = #233't'#233\n"), std::string::npos);
  Read(text);
  EXPECT_EQ(Gadget("G1")->Caption(), "\u00E9t\u00E9");
}

TEST_F(FormFile, ShortStringsAreCutAtTheirLength) {
  Read("object Form1: TSampleForm\n object G1: TSampleGadget\n Unit = 'µV/°C'\n end\nend\n");
  // The text has five characters in seven bytes; what stays is four characters in six bytes. The
  // cut drops the C and does not split the degree sign.
  EXPECT_EQ(Gadget("G1")->Unit().str(), "µV/°");
}

// The log shows the order: the name is known before the first setter runs, as the lines carry it,
// G1 gets its parent before Mode, and no Loaded call comes until the whole tree is read. Cycles
// stands first as in the file, although the writer would put Time first.
TEST_F(FormFile, SettersRunInFileOrderWhileReadingAfterNameAndParent) {
  Read(
      "object Form1: TSampleForm\n"
      "  object Timer1: TSampleTimer\n"
      "    Cycles = 3\n"
      "    Time = 10\n"
      "    TimerMode = smFast\n"
      "  end\n"
      "  object G1: TSampleGadget\n"
      "    Mode = smSlow\n"
      "    Count = 1\n"
      "    object G2: TSampleGadget\n"
      "      Caption = 'x'\n"
      "    end\n"
      "  end\n"
      "  object L1: TSampleLabel\n"
      "  end\n"
      "end\n");
  // Loaded in the order read, the root first; the base's Loaded ends csLoading for L1.
  EXPECT_EQ(Log(), (Lines{"Timer1.Cycles!", "Timer1.Time!", "Timer1.TimerMode!", "G1.Parent=Form1!",
                          "G1.Mode!", "G1.Count!", "G2.Parent=G1!", "G2.Caption!",
                          "Loaded Form1 loading", "Loaded G1 loading", "Loaded G2 loading",
                          "Loaded L1"}));
  auto* timer = dynamic_cast<TSampleTimer*>(FForm->FindComponent("Timer1"));
  // The file asks for 10, but the value passes through the setter like any other and comes out as
  // 50.
  EXPECT_EQ(timer->Time(), 50);  // its setter's own limit still applies
  for (int i = 0; i < FForm->ComponentCount(); ++i)
    EXPECT_TRUE(FForm->Components(i)->ComponentState().Empty());
  EXPECT_TRUE(FForm->ComponentState().Empty());
}

// G1 names G2 before G2 exists, so the reader has to keep the reference and resolve it once the
// tree is complete, still ahead of the Loaded calls that log the buddy.
TEST_F(FormFile, LoadedRunsAfterReferencesResolveForwardAndBack) {
  Read(
      "object Form1: TSampleForm\n"
      "  object G1: TSampleGadget\n"
      "    Buddy = G2\n"
      "  end\n"
      "  object G2: TSampleGadget\n"
      "    Buddy = g1\n"
      "  end\n"
      "  object G3: TSampleGadget\n"
      "    Buddy = nil\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(Gadget("G1")->Buddy(), Gadget("G2"));
  EXPECT_EQ(Gadget("G2")->Buddy(), Gadget("G1"));
  EXPECT_EQ(Log()[Log().size() - 3], "Loaded G1 buddy=G2 loading");
  EXPECT_EQ(Log()[Log().size() - 2], "Loaded G2 buddy=G1 loading");
}

TEST_F(FormFile, ReferencesReachAnotherFormOfTheSameOwner) {
  // Both forms are read with app as owner, which gives the reader the place to look up Form2 in
  // 'Form2.Far'. It also frees the form that is left.
  TComponent app(nullptr);
  auto* other = dynamic_cast<TSampleForm*>(ReadComponentFromText(
      "object Form2: TSampleForm\n object Far: TSampleGadget\n end\nend\n", &app));
  auto* form = dynamic_cast<TSampleForm*>(ReadComponentFromText(
      "object Form1: TSampleForm\n object G1: TSampleGadget\n Buddy = Form2.Far\n end\nend\n",
      &app));
  EXPECT_EQ(dynamic_cast<TSampleGadget*>(form->FindComponent("G1"))->Buddy(),
            other->FindComponent("Far"));
  delete other;  // the free notification clears the cross-form reference
  EXPECT_EQ(dynamic_cast<TSampleGadget*>(form->FindComponent("G1"))->Buddy(), nullptr);
}

TEST_F(FormFile, EventsBindToTheRootsHandlersByName) {
  Read(
      "object Form1: TSampleForm\n"
      "  object G1: TSampleGadget\n"
      "    onClick = Button1Click\n"
      "    OnValue = valuechanged\n"
      "  end\n"
      "  object G2: TSampleGadget\n"
      "    onClick = Button1Click\n"
      "  end\n"
      "end\n");
  Gadget("G1")->onClick(Gadget("G1"));
  Gadget("G2")->onClick(Gadget("G2"));
  Gadget("G1")->OnValue(nullptr, 42);
  EXPECT_EQ(FForm->Clicks, (Lines{"G1", "G2"}));
  EXPECT_EQ(FForm->Values, (std::vector<int>{42}));
  EXPECT_FALSE(Gadget("G2")->OnValue);
  // The writer gives back the names the reader bound.
  const std::string text = WriteComponentToText(FForm.get());
  EXPECT_NE(text.find("    onClick = Button1Click\n    OnValue = valuechanged\n"),
            std::string::npos);
}

TEST_F(FormFile, HeirsPublishAProtectedBaseFieldUnderTheirOwnName) {
  Read("object Form1: TSampleForm\n object S1: TSampleSwitch\n Checked = True\n end\nend\n");
  auto* s = dynamic_cast<TSampleSwitch*>(FForm->FindComponent("S1"));
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->Down());
  const TPropList& props = s->Props();
  // The heir's own property comes after the inherited ones: Tag is first in the list, Checked is
  // last.
  EXPECT_EQ(props[props.Count() - 1].Name, "Checked");
  EXPECT_EQ(props[0].Name, "Tag");
  EXPECT_NE(WriteComponentToText(FForm.get()).find("    Checked = True\n"), std::string::npos);
}

TEST_F(FormFile, ReadingIntoAnExistingRootKeepsItAndAddsTheChildren) {
  TSampleForm form(nullptr);
  ReadRootFromText("object Main: TSampleForm\n Tag = 5\n object G1: TSampleGadget\n end\nend\n",
                   &form);
  EXPECT_EQ(form.Name(), "Main");
  EXPECT_EQ(form.Tag(), 5);
  ASSERT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.Components(0)->Owner(), &form);
  EXPECT_TRUE(form.ComponentState().Empty());
}

TEST_F(FormFile, FormsComeFromEmbeddedResources) {
  TSampleForm form(nullptr);
  ReadComponentRes("sampleform", &form);
  auto* g = dynamic_cast<TSampleGadget*>(form.FindComponent("Gadget1"));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Caption(), "From the resource");
  g->onClick(g);
  EXPECT_EQ(form.Clicks, (Lines{"Gadget1"}));
  EXPECT_EQ(dynamic_cast<TSampleTimer*>(form.FindComponent("Timer1"))->Cycles(), 3);
  EXPECT_THROW(ReadComponentRes("NoSuchForm", &form), EResNotFound);
}

// Bad input: the message names file, line and property, and nothing built is left.
struct BadCase {
  const char* what;
  // May span several lines. A body that opens an object closes it itself, since BadForm adds just
  // the one end for G1.
  const char* body;     // inside "object Form1 ... object G1: TSampleGadget" at line 3
  // Compared as a prefix, so an entry can stop where the wording of the rest does not matter.
  const char* message;  // expected start of the message
};

const BadCase kBadCases[] = {
    {"missing '='", "Count 5", "test.dfm(3): property Count: '=' expected"},
    {"unknown property", "Bogus = 1",
     "test.dfm(3): property Bogus: no property Bogus in TSampleGadget"},
    {"unknown sub-property", "Font.Bogus = 1",
     "test.dfm(3): property Font.Bogus: no property Bogus"},
    {"value of an object", "Font = 1", "test.dfm(3): property Font: Font is an object"},
    {"string for integer", "Count = 'abc'", "test.dfm(3): property Count: Invalid property value"},
    {"integer for string", "Caption = 5", "test.dfm(3): property Caption: Invalid property value"},
    {"Byte out of range", "Level = 256",
     "test.dfm(3): property Level: 256 is out of range (0..255)"},
    {"declared range", "Small = -101",
     "test.dfm(3): property Small: -101 is out of range (-100..100)"},
    {"int out of range", "Count = 2147483648",
     "test.dfm(3): property Count: 2147483648 is out of range"},
    {"huge number", "Count = 99999999999999999999",
     "test.dfm(3): property Count: number too large"},
    {"Single overflow", "Gain = 1E40", "test.dfm(3): property Gain: "},
    {"unknown enum", "Mode = smWarp",
     "test.dfm(3): property Mode: 'smWarp' is not a value of TSampleMode"},
    {"unknown set member", "Options = [soLeft, soUp]",
     "test.dfm(3): property Options: 'soUp' is not a value"},
    {"bad boolean", "Active = Yes", "test.dfm(3): property Active: Invalid property value"},
    {"bad colour", "Color = clPlaid", "test.dfm(3): property Color: 'clPlaid' is not a colour"},
    {"two characters", "Key = 'ab'", "test.dfm(3): property Key: 'ab' is not a single character"},
    {"unterminated string", "Caption = 'abc", "test.dfm(3): property Caption: unterminated string"},
    {"odd hex digits", "Glyph.Data = {ABC}", "test.dfm(3): property Glyph.Data: odd number"},
    {"bad bitmap", "Glyph.Data = {0400000001020304}", "test.dfm(3): property Glyph.Data: "},
    {"missing handler", "onClick = Nowhere",
     "test.dfm(3): property onClick: handler Nowhere not found"},
    {"wrong signature", "OnValue = Button1Click",
     "test.dfm(3): property OnValue: handler Button1Click does not fit"},
    {"missing component", "Buddy = Ghost",
     "test.dfm(3): property Buddy: component Ghost not found"},
    {"wrong component class", "Buddy = Timer1",
     "test.dfm(3): property Buddy: 'Timer1' is a TSampleTimer"},
    {"unknown class", "object X: TNope\nend", "test.dfm(3): Class TNope not found"},
    {"duplicate name", "object G1: TSampleGadget\nend",
     "test.dfm(3): object G1: A component named G1 already exists"},
    {"extra end", "Count = 1\nend", "test.dfm(6): end of file expected"},
};

std::string BadForm(const char* body) {
  return std::string("object Form1: TSampleForm\n  object G1: TSampleGadget\n") + body +
         "\n  end\n  object Timer1: TSampleTimer\n  end\nend\n";
}

TEST_F(FormFile, BadInputNamesFileLineAndPropertyAndFreesTheNewTree) {
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.what);
    try {
      ReadComponentFromText(BadForm(c.body), nullptr, "test.dfm");
      ADD_FAILURE() << "accepted";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message().rfind(c.message, 0), 0u) << e.Message();
    }
    // Checked after each case, so a leak is traced to the input that caused it. The caller gets no
    // pointer when the read throws, so the reader must free the tree itself.
    EXPECT_EQ(LiveGadgets(), 0);
  }
}

TEST_F(FormFile, BadInputIntoAnExistingRootFreesOnlyWhatTheReadCreated) {
  TSampleForm form(nullptr);
  auto* own = new TSampleGadget(&form);
  own->SetName("Own");
  // The same form takes every bad text in turn. A G1 left over from one case would clash with the
  // G1 of the next, and the count would no longer be 1.
  for (const BadCase& c : kBadCases) {
    SCOPED_TRACE(c.what);
    EXPECT_THROW(ReadRootFromText(BadForm(c.body), &form, "test.dfm"), EReadError);
    ASSERT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(form.Components(0), own);
    EXPECT_TRUE(form.ComponentState().Empty());
  }
}

TEST_F(FormFile, UnknownRootClassRaisesClassNotFound) {
  try {
    ReadComponentFromText("object F: TNope\nend\n", nullptr, "x.dfm");
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_EQ(e.Message(), "x.dfm(1): Class TNope not found");
  }
}

TEST_F(FormFile, MalformedFilesAreRefused) {
  // Among these are an empty file, text after the root's end, a root never closed, and #1114112,
  // which is 0x110000 and so one past the last Unicode code point.
  const char* cases[] = {
      "",
      "objekt F: TSampleForm\nend\n",
      "object F TSampleForm\nend\n",
      "object F: TSampleForm\nend\nend\n",
      "object F: TSampleForm\n Tag = \nend\n",
      "object F: TSampleForm\n Tag = 1\n",
      "object F: TSampleForm\n Tag = 1.\nend\n",
      "object F: TSampleForm\n Tag = 12ab\nend\n",
      "object F: TSampleForm\n object G: TSampleGadget\n Lines.Strings = ('a' 5)\n end\nend\n",
      "object F: TSampleForm\n object G: TSampleGadget\n Caption = #\n end\nend\n",
      "object F: TSampleForm\n object G: TSampleGadget\n Caption = #1114112\n end\nend\n",
      "object F: TSampleForm\n object G: TSampleGadget\n Options = [soLeft\n end\nend\n",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ReadComponentFromText(text, nullptr, "m.dfm"), EReadError);
  }
}

TEST_F(FormFile, DeepNestingIsRefusedNotOverflowingTheStack) {
  // No object is closed, so each one opens inside the one before, 10000 deep. Reading one level
  // per nested call without a limit could use up the stack before any error is raised.
  std::string text = "object F: TSampleForm\n";
  for (int i = 0; i < 10000; ++i) text += "object G" + std::to_string(i) + ": TSampleGadget\n";
  EXPECT_THROW(ReadComponentFromText(text, nullptr, "deep.dfm"), EReadError);
}

}  // namespace
}  // namespace korvan
