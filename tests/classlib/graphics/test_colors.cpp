// Colour resolution and the colour names that form files store.
#include <gtest/gtest.h>

#include "classlib/graphics/graphics.h"

namespace korvan {
namespace {

TEST(ColorToRGBTest, SystemColoursComeFromTheClassicTable) {
  struct Case {
    TColor color;
    TColor rgb;
  };
  // Values hold blue in the high byte: 0x800000 is dark blue, and 0xE1FFFF has full red and green
  // with blue 0xE1. The last two rows are plain colours, which must come back unchanged.
  const Case cases[] = {
      {clBtnFace, 0xC0C0C0},      {clBtnShadow, 0x808080},     {clBtnHighlight, 0xFFFFFF},
      {cl3DDkShadow, 0x000000},   {cl3DLight, 0xC0C0C0},       {clWindow, 0xFFFFFF},
      {clWindowText, 0x000000},   {clActiveCaption, 0x800000}, {clInactiveCaption, 0x808080},
      {clCaptionText, 0xFFFFFF},  {clHighlight, 0x800000},     {clHighlightText, 0xFFFFFF},
      {clGrayText, 0x808080},     {clInfoBk, 0xE1FFFF},        {clInfoText, 0x000000},
      {clMenu, 0xC0C0C0},         {clInactiveCaptionText, 0xC0C0C0},
      {clRed, clRed},             {0x123456, 0x123456},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << ColorToString(c.color);
}

TEST(ColorNamesTest, RoundTripThroughText) {
  // Mixes named colours, system colours and the special clNone and clDefault with two bare
  // numbers, one of them with its top byte set, so both the name and the hex form are read back.
  const TColor colors[] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal,
                           clGray, clSilver, clRed, clLime, clYellow, clBlue, clFuchsia,
                           clAqua, clWhite, clNone, clDefault, clScrollBar, clBtnFace,
                           clInfoBk, 0x00123456, static_cast<TColor>(0xFF606060)};
  for (TColor c : colors) EXPECT_EQ(StringToColor(ColorToString(c)), c) << ColorToString(c);
}

// Reading accepts more than writing produces: any letter case, aliases, short hex and decimal,
// where 4210752 is 64 * 65536 + 64 * 256 + 64, or 0x404040.
TEST(ColorNamesTest, NamesAndNumbers) {
  EXPECT_EQ(ColorToString(clRed), "clRed");
  EXPECT_EQ(ColorToString(clSilver), "clSilver");  // not its alias clLtGray
  EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
  EXPECT_EQ(ColorToString(0x00123456), "$00123456");
  EXPECT_EQ(StringToColor("CLRED"), clRed);
  EXPECT_EQ(StringToColor("clLtGray"), clSilver);
  EXPECT_EQ(StringToColor("clDkGray"), clGray);
  EXPECT_EQ(StringToColor("$FF"), 0xFF);
  EXPECT_EQ(StringToColor("4210752"), 0x404040);
  EXPECT_EQ(StringToColor("$FF00000F"), clBtnFace);
  std::string ident;
  // ColorToIdent reports a colour without a name as false, where ColorToString falls back to hex
  // digits.
  EXPECT_FALSE(ColorToIdent(0x010203, ident));
  // The 7 is a marker: a failed lookup must leave the caller's variable as it was.
  TColor c = 7;
  EXPECT_FALSE(IdentToColor("clNoSuchColour", c));
  EXPECT_EQ(c, 7);
}

// Empty text, an unknown name, bad hex digits, a number with a trailing letter, and a colour word
// lacking its cl prefix.
TEST(ColorNamesTest, BadTextRaisesConvertError) {
  for (const char* s : {"", "clNoSuchColour", "$xyz", "12a", "red"})
    EXPECT_THROW(StringToColor(s), EConvertError) << s;
}

// Three different bytes show up any swap: 0x12 + (0x34 << 8) + (0x56 << 16) is 0x563412.
TEST(ColorTest, RgbPacksRedLowest) {
  EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
  EXPECT_EQ(GetRValue(0x563412), 0x12);
  EXPECT_EQ(GetGValue(0x563412), 0x34);
  EXPECT_EQ(GetBValue(0x563412), 0x56);
}

}  // namespace
}  // namespace korvan
