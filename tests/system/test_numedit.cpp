/*
 * Checks two numeric input fields, from the value setters through painting and typing to the form
 * file. Keys and clicks go through the host form, so a test first gives the field the focus and
 * then types into it. TNumEdit takes the typed text when Enter is pressed or the field is left,
 * whereas TKvNumEdit updates its value while the keys arrive. A value set by code is formatted
 * when the field paints, so tests run the loop or ask for an update before they compare the text.
 */
#include <string>
#include <vector>

#include "tests/system/korvmisc_fixture.h"

namespace korvan::test {
namespace {

using korvan::testing::PixelIs;

class NumEditTest : public SystemTest {
 protected:
  // The field comes with its default range of 0 to 10. Its name goes into the event text, so tests
  // with two fields can tell which one fired.
  TNumEdit* Edit(const std::string& Name = "Num", int Top = 10) {
    auto* e = Place<TNumEdit>(Name, 10, Top, 160, 30);
    e->OnChange = [this, Name](TObject*) { Events.push_back(Name + ".OnChange"); };
    return e;
  }
  // Clicks into the field (which enters it) and types Text.
  void TypeInto(TControl* Field, const std::string& Text) {
    ClickOn(Field, 20, 10);
    Host->Type(Text);
  }
  std::vector<std::string> Events;
};

// ---- Writers ----------------------------------------------------------------------------------

TEST_F(NumEditTest, WritersClampToTheirRanges) {
  // Float and integer value are kept in step: 12.5 is cut to the maximum 10 in both, and -3 is
  // raised to the minimum 0.
  TNumEdit* e = Edit();
  e->SetValueFloat(12.5);
  EXPECT_EQ(e->ValueFloat(), 10);
  EXPECT_EQ(e->ValueInt(), 10);
  e->SetValueInt(-3);
  EXPECT_EQ(e->ValueInt(), 0);
  EXPECT_EQ(e->ValueFloat(), 0);
  // Digits runs from -1 to 10, where -1 stands for the exponent form; Precision runs from 0 to 15.
  struct Case { int written, digits; } digits[] = {{11, 10}, {-5, -1}, {3, 3}};
  for (auto c : digits) {
    e->SetDigits(c.written);
    EXPECT_EQ(e->Digits(), c.digits) << c.written;
  }
  e->SetPrecision(20);
  EXPECT_EQ(e->Precision(), 15);
  e->SetPrecision(-2);
  EXPECT_EQ(e->Precision(), 0);
}

TEST_F(NumEditTest, BoundsMoveTheValueAndEachOther) {
  TNumEdit* e = Edit();
  e->SetValueFloat(8);
  // Lowering the maximum pulls the value along, from 8 to 5. The bounds do not cross: one that is
  // written beyond the other is set equal to it.
  e->SetValueMax(5);
  EXPECT_EQ(e->ValueFloat(), 5);
  EXPECT_EQ(e->ValueInt(), 5);
  e->SetValueMin(7);  // above the maximum: becomes the maximum
  EXPECT_EQ(e->ValueMin(), 5);
  e->SetValueMax(1);  // below the minimum: becomes the minimum
  EXPECT_EQ(e->ValueMax(), 5);
}

TEST_F(NumEditTest, ValueTextConvertsWithTheProcessSeparatorAndIgnoresRubbish) {
  TNumEdit* e = Edit();
  FormatSettings().DecimalSeparator = ',';
  // Blanks around the number are dropped. Text that is no number, the empty text included, leaves
  // the last good value of 2.5.
  e->SetValueText(" 2,5 ");
  EXPECT_EQ(e->ValueFloat(), 2.5);
  e->SetValueText("abc");
  EXPECT_EQ(e->ValueFloat(), 2.5);
  e->SetValueText("");
  EXPECT_EQ(e->ValueFloat(), 2.5);
}

// ---- Formatting -------------------------------------------------------------------------------

TEST_F(NumEditTest, TextIsPaddedToTheCharacterCount) {
  TNumEdit* e = Edit();
  e->SetUnitText("V");
  e->SetValueFloat(2.5);
  Host->Process();
  EXPECT_EQ(e->CharCount(), 9);
  EXPECT_EQ(e->EditText(), "      2.5");
  EXPECT_EQ(e->ValueText(), "2.5");
}

TEST_F(NumEditTest, ExponentFormFitsItsField) {
  TNumEdit* e = Edit();
  // The maximum is raised first; with the default of 10 the value would be cut.
  e->SetValueMax(1e6);
  e->SetDigits(-1);
  e->SetValueFloat(1234.5);
  Host->Process();
  EXPECT_EQ(e->ValueText(), "1.234500E+03");
  // Room for the sign too, so the field never edits a window shorter than its own text.
  EXPECT_EQ(e->CharCount(), 13);
  EXPECT_EQ(e->EditText(), " 1.234500E+03");
}

// ---- Editing ----------------------------------------------------------------------------------

TEST_F(NumEditTest, TypingOverwritesAndEnterAccepts) {
  TNumEdit* e = Edit();
  TypeInto(e, "7.5");
  // Typing starts at the left and the rest is blank, nine characters in all. The caret counts from
  // 1, so after three keys it stands at 4. Enter formats the value anew and moves it back to the
  // right.
  EXPECT_EQ(e->EditText(), "7.5      ");
  EXPECT_EQ(e->CaretPos(), 4);
  EXPECT_EQ(e->ValueFloat(), 0);  // nothing taken before Enter
  Host->Key(VK_RETURN);
  EXPECT_EQ(e->ValueFloat(), 7.5);
  EXPECT_EQ(Events, std::vector<std::string>{"Num.OnChange"});
  EXPECT_EQ(e->EditText(), "      7.5");
}

TEST_F(NumEditTest, KeysOutsideTheNumberBeepAndBackspaceStepsBack) {
  TNumEdit* e = Edit();
  TypeInto(e, "12");
  const int before = Beeps();
  Host->Type("x");
  EXPECT_EQ(Beeps(), before + 1);
  EXPECT_EQ(e->EditText(), "12       ");
  // Backspace steps from 3 to 2, so the 9 lands on the 2. A blank is a valid key too and moves the
  // caret on to 4.
  Host->Key(VK_BACK);
  EXPECT_EQ(e->CaretPos(), 2);
  Host->Type("9");
  EXPECT_EQ(e->EditText(), "19       ");
  Host->Type(" ");
  EXPECT_EQ(e->CaretPos(), 4);
}

TEST_F(NumEditTest, ReadOnlyFieldIgnoresKeysAndLeavesTheTabOrder) {
  TNumEdit* e = Edit();
  e->SetReadOnly(true);
  e->SetValueFloat(3);
  e->Invalidate();
  Host->Process();
  EXPECT_FALSE(e->TabStop());
  e->SetFocus();
  Host->Type("5");
  Host->Key(VK_RETURN);
  EXPECT_EQ(e->ValueFloat(), 3);
  EXPECT_TRUE(Events.empty());
}

TEST_F(NumEditTest, ACaretInvertsTheCellUnderIt) {
  TNumEdit* e = Edit();
  e->SetColTxtBack(clWhite);
  TypeInto(e, "1");  // caret on the second cell, which is blank
  Host->Process();
  const TRect r = e->TextRect();
  TCanvas* c = e->Canvas();
  const std::string text = e->EditText();
  // The text is right-aligned, so its left edge is found from the right one and the measured
  // width. Measuring the cells too keeps the test free of fixed font sizes.
  const int textX = r.Right - c->TextWidth(text);
  // The blank right of the typed "1" is inverted to black; the text area right of it stays white.
  const int cellLeft = textX + c->TextWidth(text.substr(0, 1));
  const int cellRight = textX + c->TextWidth(text.substr(0, 2));
  const int y = r.Top + r.Height() / 2;
  EXPECT_EQ(SurfacePixel(e, (cellLeft + cellRight) / 2, y), ColorToRGB(clBlack));
  EXPECT_EQ(SurfacePixel(e, cellRight + 1, y), ColorToRGB(clWhite));
}

TEST_F(NumEditTest, AMouseClickPlacesTheCaret) {
  TNumEdit* e = Edit();
  TypeInto(e, "123");
  TCanvas* c = e->Canvas();
  const int textX = e->TextRect().Right - c->TextWidth(e->EditText());
  // The clock moves on so that this click and the one in TypeInto do not count as a double click.
  AdvanceTime(1000);
  // Right of the first character, inside the second.
  Host->Click(e, textX + c->TextWidth("1") + 1, 10);
  EXPECT_EQ(e->CaretPos(), 2);
}

// ---- Accepting and leaving --------------------------------------------------------------------

struct CheckCase {
  const char* typed;
  bool errorShow;
  const char* message;     // shown on Enter, "" for none
  bool beep;
  double valueAfterEnter;  // with ErrorShow off an out-of-range text is clamped
};

TEST_F(NumEditTest, EnterChecksTheTypedText) {
  // A text that is no number beeps and leaves the value 0 in both modes. A number out of range is
  // refused with a message when ErrorShow is on; with it off, 12 is quietly taken as the maximum
  // 10.
  const CheckCase cases[] = {
      {"5", true, "", false, 5},
      {"--", true, "illegal value", true, 0},
      {"--", false, "", true, 0},
      {"12", true, "value too large", true, 0},
      {"12", false, "", false, 10},
      {"-1", true, "value too small", true, 0},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.errorShow ? " shown" : " silent"));
    ScriptedDialogs()->Clear();
    TNumEdit* e = Edit("N" + std::to_string(n++));
    e->SetErrorShow(c.errorShow);
    TypeInto(e, c.typed);
    // Read after typing, so that only the beep from Enter is counted.
    const int beeps = Beeps();
    Host->Key(VK_RETURN);
    EXPECT_EQ(e->ValueFloat(), c.valueAfterEnter);
    EXPECT_EQ(Beeps(), beeps + (c.beep ? 1 : 0));
    const std::string message = c.message;
    EXPECT_EQ(Messages(), message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
    delete e;
  }
}

TEST_F(NumEditTest, MessagesAreGermanUnlessEnglish) {
  english = false;
  const char* typed[] = {"--", "99", "-5"};
  int n = 0;
  for (const char* t : typed) {
    TNumEdit* e = Edit("N" + std::to_string(n++));
    e->SetErrorShow(true);
    TypeInto(e, t);
    Host->Key(VK_RETURN);
    delete e;
  }
  EXPECT_EQ(Messages(), (std::vector<std::string>{"Illegaler Wert", "Wert zu gross", "Wert zu klein"}));
}

TEST_F(NumEditTest, LeavingWithARefusedTextKeepsTheFocusUnlessErrorExit) {
  for (bool errorExit : {false, true}) {
    SCOPED_TRACE(errorExit);
    TNumEdit* a = Edit("A", 10);
    TNumEdit* b = Edit("B", 60);
    a->SetErrorExit(errorExit);
    TypeInto(a, "12");  // above ValueMax 10
    // The click moves the focus to b, and a then checks its text. With ErrorExit off the refused
    // 12 keeps the focus on a; with it on the focus may go. The value stays 0 in both cases,
    // unlike Enter with ErrorShow off, which cuts it to 10.
    ClickOn(b, 20, 10);
    EXPECT_EQ(a->Focused(), !errorExit);
    EXPECT_EQ(a->ValueFloat(), 0);  // never clamped on leaving
    delete a;
    delete b;
  }
}

TEST_F(NumEditTest, LeavingWithAValidTextTakesIt) {
  TNumEdit* a = Edit("A", 10);
  TNumEdit* b = Edit("B", 60);
  TypeInto(a, "4");
  ClickOn(b, 20, 10);
  EXPECT_EQ(a->ValueFloat(), 4);
  EXPECT_EQ(Events, std::vector<std::string>{"A.OnChange"});
  EXPECT_TRUE(b->Focused());
}

// ---- LED --------------------------------------------------------------------------------------

TEST_F(NumEditTest, LedLightsDimsAndBlinksWithTheSharedPhase) {
  TNumEdit* e = Edit();
  e->SetLedEnable(true);
  e->SetLedCol(clLime);
  Host->Process();
  const TRect led = e->LedRect();
  const int x = (led.Left + led.Right) / 2, y = (led.Top + led.Bottom) / 2;
  EXPECT_EQ(SurfacePixel(e, x, y), DimColor(clLime));
  e->SetLedOn(true);
  EXPECT_EQ(SurfacePixel(e, x, y), ColorToRGB(clLime));
  e->SetLedOn(false);
  e->SetLedBlink(true);
  std::vector<bool> lit;
  for (int i = 0; i < 4; ++i) {
    // Seven ticks carry the blink into its other phase, so the samples alternate. The test does
    // not assume where the shared phase starts, hence the samples are compared with one another
    // and not with a fixed state.
    Ticks(7);
    lit.push_back(SurfacePixel(e, x, y) == ColorToRGB(clLime));
  }
  EXPECT_NE(lit[0], lit[1]);
  EXPECT_EQ(lit[0], lit[2]);
  EXPECT_NE(lit[2], lit[3]);
}

// ---- Form files -------------------------------------------------------------------------------

TEST_F(NumEditTest, ReadingAFormStoresTheValueBeforeItsBounds) {
  const std::string text =
      "object F: TForm\n"
      "  object N: TNumEdit\n"
      "    ValueFloat = 50\n"
      "    ValueMin = 0\n"
      "    ValueMax = 20\n"
      "  end\n"
      "end\n";
  TForm target(nullptr);
  // Were 50 checked on reading, the default maximum of 10 would cut it at once and the result
  // would be 10. It is stored unchecked, and ValueMax = 20 then lowers it.
  ReadRootFromText(text, &target, "numedit");
  auto* n = dynamic_cast<TNumEdit*>(target.FindComponent("N"));
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->ValueFloat(), 20);  // the later ValueMax lowered it
}

TEST_F(NumEditTest, BothFieldsRoundTripThroughAFormFile) {
  TNumEdit* e = Edit();
  e->SetValueMax(100);
  e->SetValueFloat(42.5);
  e->SetUnitText("mA");
  e->SetLedEnable(true);
  auto* k = Place<TKvNumEdit>("K", 10, 60, 100, 22);
  k->SetValueMaxInt(1000);
  // SetMode copies the bounds into the pair that values are checked against, so it follows the new
  // maximum and comes before the 300.
  k->SetMode(edmHex);
  k->SetValueInt(300);
  k->SetPrecision(4);
  TForm target(nullptr);
  auto* e2 = RoundTrip(Host->Form(), e, &target);
  auto* k2 = dynamic_cast<TKvNumEdit*>(target.FindComponent("K"));
  ASSERT_TRUE(e2 && k2);
  // ValueText is the text a paint formatted last; the copies are not painted yet.
  ExpectSameLeafProperties(e, e2, TNumEdit::StaticProps(), {"ValueText"});
  ExpectSameLeafProperties(k, k2, TKvNumEdit::StaticProps(), {"ValueText"});
  EXPECT_EQ(e2->ValueFloat(), 42.5);
  EXPECT_EQ(k2->ValueInt(), 300);
  EXPECT_EQ(k2->Mode(), edmHex);
}

// ---- TKvNumEdit -------------------------------------------------------------------------------

class KvNumEditTest : public SystemTest {
 protected:
  // OnChanging records the integer value after a key and OnChange is just counted, so tests can
  // tell live updates from the accepted change.
  TKvNumEdit* Field(const std::string& Name = "K", int Top = 10) {
    auto* k = Place<TKvNumEdit>(Name, 10, Top, 160, 22);
    k->OnChanging = [this](TObject*, void*, double f, int i) {
      Changing.push_back(i);
      (void)f;
    };
    k->OnChange = [this](TObject*) { ++Changes; };
    return k;
  }
  std::vector<int> Changing;
  int Changes = 0;
};

TEST_F(KvNumEditTest, ModesFormatTheValue) {
  TKvNumEdit* k = Field();
  struct Case { TKvEditMode mode; int precision, value; const char* shown; } cases[] = {
      {edmHex, 4, 255, "00FF"},
      {edmBin, 8, 5, "00000101"},
      {edmBin, 16, 5, "0000000000000101"},
      {edmDec, 7, 42, "     42"},
  };
  k->SetValueMaxInt(1000);
  for (auto c : cases) {
    k->SetMode(c.mode);
    // Precision is the number of characters shown: hexadecimal and binary fill up with zeros,
    // decimal with blanks. It is set after the mode, because binary mode rounds it.
    k->SetPrecision(c.precision);
    k->SetValueInt(c.value);
    Host->Process();
    EXPECT_EQ(k->EditText(), c.shown) << c.shown;
  }
}

TEST_F(KvNumEditTest, BinaryPrecisionRoundsUpToWholeWords) {
  TKvNumEdit* k = Field();
  k->SetMode(edmBin);
  struct Case { int written, stored; } cases[] = {{3, 8}, {12, 16}, {20, 32}, {8, 8}};
  // The steps are 8, 16 and 32 bits: 12 goes up to 16 and 20 to 32, while 8 already fits.
  for (auto c : cases) {
    k->SetPrecision(c.written);
    EXPECT_EQ(k->Precision(), c.stored) << c.written;
  }
  EXPECT_EQ(k->Digits(), 0);
}

TEST_F(KvNumEditTest, TypingUpdatesTheValueLiveWithinTheWorkingPair) {
  TKvNumEdit* k = Field();
  k->SetMode(edmHex);
  k->SetPrecision(4);
  ClickOn(k, 10, 10);
  // Read as hexadecimal, the keys give 1, 16, 256 and 4096. The last two are not taken as values
  // but the handler still runs, so 16 repeats.
  Host->Type("1000");
  // OnChanging after each key; 0x100 and 0x1000 lie above the working maximum 100.
  EXPECT_EQ(Changing, (std::vector<int>{1, 16, 16, 16}));
  EXPECT_EQ(k->ValueInt(), 16);
  k->SetValueMaxInt(5000);
  k->SetMode(edmHex);  // the working pair follows only now
  AdvanceTime(1000);
  Host->DoubleClick(k, 10, 10);  // selects the text for typing over
  Host->Type("1000");
  EXPECT_EQ(k->ValueInt(), 4096);
}

TEST_F(KvNumEditTest, WorkingPairChangesOnlyWithMode) {
  TKvNumEdit* k = Field();
  k->SetValueMaxInt(1000);
  k->SetValueInt(500);
  // The new maximum is stored but not yet in force, so 500 is cut to the old 100.
  EXPECT_EQ(k->ValueInt(), 100);
  k->SetMode(edmDec);
  k->SetValueInt(500);
  EXPECT_EQ(k->ValueInt(), 500);
  EXPECT_EQ(k->WorkMax(), 1000);
}

TEST_F(KvNumEditTest, RefusedEditingBeepsOnEveryKeyAndPress) {
  TKvNumEdit* k = Field();
  k->OnEditing = [](TObject*, void*, bool& allowed) { allowed = false; };
  const int before = Beeps();
  k->SetFocus();
  Host->Type("12");
  ClickOn(k, 10, 10);
  // Two keys and one press give three beeps; setting the focus by code gives none.
  EXPECT_EQ(Beeps(), before + 3);
  EXPECT_EQ(k->EditState(), TKvNumEdit::esNone);
}

TEST_F(KvNumEditTest, DecimalSeparatorNeedsDecimals) {
  TKvNumEdit* k = Field();
  k->SetMode(edmFloat);
  k->SetDigits(0);
  ClickOn(k, 10, 10);
  const int before = Beeps();
  Host->Type(".");
  EXPECT_EQ(Beeps(), before + 1);
  k->SetDigits(2);
  Host->Type("1.5");
  Host->Key(VK_RETURN);
  EXPECT_EQ(k->ValueFloat(), 1.5);
  EXPECT_EQ(Changes, 1);
}

TEST_F(KvNumEditTest, GermanMessageForAnIllegalText) {
  english = false;
  TKvNumEdit* k = Field();
  k->SetErrorShow(true);
  ClickOn(k, 10, 10);
  Host->Type("--");
  Host->Key(VK_RETURN);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Illegaler Wert"});
  EXPECT_EQ(k->EditText(), "--");  // the typed text stays for mending
}

TEST_F(KvNumEditTest, EventsCarryTheUserDataBlock) {
  TKvNumEdit* k = Field();
  k->SetDataSize(16);
  EXPECT_EQ(k->DataSize(), 16);
  void* seen = nullptr;
  k->OnGetText = [&](TObject*, void* data, std::string& text) {
    seen = data;
    text = "<" + text + ">";
  };
  k->doUpdate();
  // The handler gets the field's own data block, so a program can hang its data on the field. A
  // negative size counts as 0.
  EXPECT_EQ(seen, k->DataPtr());
  EXPECT_EQ(k->EditText().front(), '<');
  k->SetDataSize(-3);
  EXPECT_EQ(k->DataSize(), 0);
}

TEST_F(KvNumEditTest, PictureOfBothFields) {
  auto* e = Place<TNumEdit>("E", 10, 10, 180, 34);
  e->SetValueMax(100);
  e->SetValueFloat(12.5);
  e->SetUnitText("V");
  e->SetLedEnable(true);
  e->SetLedOn(true);
  auto* k = Field("K", 60);
  k->SetValueMaxInt(1000);
  k->SetMode(edmHex);
  k->SetPrecision(4);
  // The mask keeps the value within the maximum: 0xBEEF & 0x3FF is 0x2EF, or 751.
  k->SetValueInt(0xBEEF & 0x3FF);
  auto* b = Place<TKvNumEdit>("B", 10, 100, 160, 22);
  b->SetMode(edmBin);
  b->SetValueInt(5);
  korvan::testing::DumpImage(Host->Image(), "numeric-fields");
  // No LED colour was set here, so the lit lamp shows the default red.
  EXPECT_TRUE(PixelIs(*Host, e, e->LedRect().Left + 2, e->LedRect().Top + 2, clRed));
}

}  // namespace
}  // namespace korvan::test
