// The glyph and picture editors: the settings file, the pages of the dialog, choosing a picture
// by a click and writing it into a multi-bitmap button and a picture property.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "classlib/controls/extctrls.h"
#include "classlib/rtl/classes.h"
#include "designtime/bmpprop.h"
#include "tests/designtime/designtime_fixture.h"

namespace korvan::test {
namespace {

namespace fs = std::filesystem;

// A picture of one colour, with a black left column so that a strip shows its frames.
void WritePicture(const std::string& Path, int W, int H, TColor Color) {
  // The brush colour has to be set before FillRect, which paints the whole area from (0, 0) to (W,
  // H). The pen draws afterwards, so its black column lies on top of the fill.
  TBitmap b(W, H);
  b.Canvas()->Brush()->SetColor(Color);
  b.Canvas()->FillRect(TRect(0, 0, W, H));
  b.Canvas()->Pen()->SetColor(clBlack);
  b.Canvas()->MoveTo(0, 0);
  // The point (0, H) is one row below the bitmap, so the line covers rows 0 to H - 1 whether or
  // not its end point is drawn.
  b.Canvas()->LineTo(0, H);
  b.SaveToFile(Path);
}

// Returns the lines in file order, which lets the tests check entries of the settings file by
// index as well as by content.
std::vector<std::string> FileLines(const std::string& Path) {
  TStringList l;
  l.LoadFromFile(Path);
  std::vector<std::string> r;
  for (int i = 0; i < l.Count(); ++i) r.push_back(l.Strings(i));
  return r;
}

class BmpProp : public DesignTest {
 protected:
  // A folder of N glyphs named g000.bmp ... (16 x 16).
  std::string GlyphFolder(const std::string& Name, int N) {
    const std::string d = Dir + "/" + Name;
    fs::create_directories(d);
    for (int i = 0; i < N; ++i) {
      // The three-digit padding makes alphabetical order equal numeric order (g009 before g010),
      // so the order of the page can be compared with Names(). The pattern must stay the same as
      // in Name(), apart from the leading slash.
      char n[32];
      std::snprintf(n, sizeof n, "/g%03d.bmp", i);
      WritePicture(d + n, 16, 16, clYellow);
    }
    return d;
  }
  // A settings file naming Folder as the glyph and bitmap directory shown.
  void Settings(const std::string& Folder, const std::vector<std::string>& Extra = {}) {
    // An output stream creates a file but no folders, so the path has to exist first. Opening the
    // stream replaces any earlier settings, and its destructor closes the file before the caller
    // constructs a dialog.
    fs::create_directories(Dir + "/config/korvan");
    std::ofstream f(Dir + "/config/korvan/BMPProp.Ini");
    f << "MainFormLeft=10\nMainFormTop=20\nGlyphDir1=" << Folder << "\nLastGlyphDir=" << Folder
      << "\nBitMapDir1=" << Folder << "\nLastBitMapDir=" << Folder << "\n";
    // The extra entries follow the standard ones. Tests use them for a second directory
    // (GlyphDir2) or for another kind (IconDir1).
    for (const std::string& l : Extra) f << l << "\n";
  }
  // Walks the buttons in page order and skips hidden ones, so the result is the list of file names
  // a user sees. A hidden button between two visible ones would leave no gap in the result; tests
  // that care about one position check MultiBmp[i] directly.
  static std::vector<std::string> ShownHints(TKorvBmpDialog* D) {
    std::vector<std::string> r;
    for (TMultiBmp* b : D->MultiBmp)
      if (b->Visible()) r.push_back(b->Hint());
    return r;
  }
  static std::string Name(int I) {
    char n[32];
    std::snprintf(n, sizeof n, "g%03d.bmp", I);
    return n;
  }
  // The range is half open: Names(90, 180) gives the 90 names g090.bmp to g179.bmp.
  static std::vector<std::string> Names(int From, int To) {
    std::vector<std::string> r;
    for (int i = From; i < To; ++i) r.push_back(Name(i));
    return r;
  }
  std::string IniName() const { return Dir + "/config/korvan/BMPProp.Ini"; }
};

// Each row holds width, height and the expected count. A strip of 47 x 16 gives 3 although 47 / 16
// is only 2.94, so the quotient must not simply be cut off. A picture taller than wide still
// counts as one frame, and 0 x 0 must give 1 without a division by zero.
TEST(GlyphFrames, CountFollowsTheStripsShape) {
  const int cases[][3] = {{16, 16, 1}, {32, 16, 2}, {47, 16, 3}, {64, 16, 4}, {16, 32, 1}, {0, 0, 1}};
  for (const auto& c : cases) EXPECT_EQ(GlyphFrameCount(c[0], c[1]), c[2]) << c[0] << " x " << c[1];
}

TEST_F(BmpProp, ANewSettingsFileListsTheThreeFamiliesWithoutMetafiles) {
  { TKorvBmpDialog d(nullptr); }
  const std::vector<std::string> lines = FileLines(IniName());
  // Two lines hold the position. Each family then takes 16: fifteen numbered directories and one
  // for the directory last shown.
  ASSERT_EQ(lines.size(), 2u + 3 * 16);
  EXPECT_EQ(lines[0], "MainFormLeft=192");
  EXPECT_EQ(lines[1], "MainFormTop=107");
  const char* families[][2] = {{"GlyphDir", "LastGlyphDir"}, {"BitMapDir", "LastBitMapDir"}, {"IconDir", "LastIconDir"}};
  for (int f = 0; f < 3; ++f) {
    const int at = 2 + f * 16;
    // A result of 0 from rfind with start position 0 means that the line begins with this text.
    // The first directory has to be an absolute path, but its value is left open because it
    // depends on the machine.
    EXPECT_EQ(lines[at].rfind(std::string(families[f][0]) + "1=/", 0), 0u) << lines[at];
    for (int i = 2; i <= 15; ++i) EXPECT_EQ(lines[at + i - 1], families[f][0] + std::to_string(i) + "=");
    // The text from the equals sign on is taken from the family's first line, so this checks that
    // the last directory starts out the same as directory 1.
    EXPECT_EQ(lines[at + 15], families[f][1] + lines[at].substr(lines[at].find('=')));
  }
  for (const std::string& l : lines) EXPECT_EQ(l.find("WMF"), std::string::npos);
}

// With 200 files and 90 buttons the pages hold files 0 to 89, 90 to 179 and 180 to 199. The last
// page must hide the buttons it does not need and disable PgDown.
TEST_F(BmpProp, GlyphPagesOfNinetyWithPageDownAndHome) {
  const std::string folder = GlyphFolder("many", 200);
  Settings(folder);
  TKorvBmpDialog d(nullptr);
  d.SetGraphType(gcBitmap);
  EXPECT_EQ(d.GraphType(), gtGlyph);
  EXPECT_TRUE(d.BmpPanel->Visible());
  EXPECT_FALSE(d.IconPanel->Visible());
  EXPECT_EQ(d.Tabb->Tab(0)->Caption(), "Glyph");
  EXPECT_EQ(d.Left(), 10);
  EXPECT_EQ(ShownHints(&d), Names(0, 90));
  EXPECT_TRUE(d.PgDown->Enabled());
  // The handler takes the key by reference and may replace it, so the test needs a variable and
  // looks at its value after the call.
  Word key = VK_NEXT;
  d.ComboBoxDirKeyDown(key);
  EXPECT_EQ(key, 29);
  EXPECT_EQ(ShownHints(&d), Names(90, 180));
  d.BtnScrollDown();
  EXPECT_EQ(ShownHints(&d), Names(180, 200)) << "the other 70 buttons are hidden";
  EXPECT_FALSE(d.PgDown->Enabled());
  // This is pressed on the third page and the first one appears, not the second: the key goes home
  // instead of one page back.
  key = VK_PRIOR;
  d.ComboBoxDirKeyDown(key);
  EXPECT_EQ(ShownHints(&d), Names(0, 90));
  // An empty list shows that none of the 200 files caused a warning or a load error.
  EXPECT_TRUE(Dialogs().MessageDlgs().empty());
}

// Tests the edge of a full page. The g files sort before strip.bmp and tall.png, so strip.bmp gets
// the 90th button (index 89) and tall.png is alone on the second page.
TEST_F(BmpProp, EightyNineGlyphsLeaveTheLastButtonHiddenAndStripsGetTheirFrames) {
  const std::string folder = GlyphFolder("some", 89);
  WritePicture(folder + "/strip.bmp", 64, 16, clLime);
  WritePicture(folder + "/tall.png", 16, 32, clAqua);
  Settings(folder);
  TKorvBmpDialog d(nullptr);
  d.SetGraphType(gcBitmap);
  ASSERT_EQ(ShownHints(&d).size(), 90u);  // 89 + strip.bmp; tall.png is the 91st
  EXPECT_EQ(d.MultiBmp[89]->Hint(), "strip.bmp");
  // 64 x 16 makes four frames; tall.png with 16 x 32 below stays at one.
  EXPECT_EQ(d.MultiBmp[89]->GlyphNums(), 4);
  d.BtnScrollDown();
  ASSERT_EQ(ShownHints(&d), std::vector<std::string>{"tall.png"});
  EXPECT_EQ(d.MultiBmp[0]->GlyphNums(), 1);
  EXPECT_FALSE(d.MultiBmp[1]->Visible());

  // DisplayAll reads the directory anew and starts at the first page again, although the second
  // was shown. With 90 files left the last button is needed, and after the next removal it is not.
  fs::remove(folder + "/tall.png");
  d.DisplayAll();
  EXPECT_EQ(ShownHints(&d).size(), 90u);
  EXPECT_TRUE(d.MultiBmp[89]->Visible());
  fs::remove(folder + "/strip.bmp");
  d.DisplayAll();
  EXPECT_FALSE(d.MultiBmp[89]->Visible()) << "89 files leave the 90th button hidden";
}

TEST_F(BmpProp, MissingEmptyAndBrokenDirectoriesAreReported) {
  const std::string folder = GlyphFolder("broken", 2);
  { std::ofstream(folder + "/zz.bmp") << "not a picture"; }
  // The missing folder is both the first entry and the one shown last, so the dialog tries it
  // first. The folder with the broken file only waits in the list as the second entry.
  Settings(Dir + "/gone", {"GlyphDir2=" + folder});
  TKorvBmpDialog d(nullptr);
  d.SetGraphType(gcBitmap);
  // A missing directory gives two messages in a fixed order: first the warning that it does not
  // exist, then the one that no files were found.
  ASSERT_EQ(Dialogs().MessageDlgs().size(), 2u);
  EXPECT_EQ(Dialogs().MessageDlgs()[0].Request.Text, "Directory " + Dir + "/gone does not exist");
  EXPECT_EQ(Dialogs().MessageDlgs()[0].Request.DlgType, mtWarning);
  EXPECT_EQ(Dialogs().MessageDlgs()[1].Request.Text, "No files found in " + Dir + "/gone");
  EXPECT_TRUE(ShownHints(&d).empty());
  // The recorded messages add up, so they are cleared before the next step counts its own.
  Dialogs().Clear();

  d.ComboBoxDir->SetText(folder);  // as if typed: the box re-reads at every change
  ASSERT_EQ(Dialogs().MessageDlgs().size(), 1u);
  // One unreadable file costs one message and its button; the two good glyphs of the same folder
  // are still shown.
  EXPECT_EQ(Dialogs().MessageDlgs()[0].Request.Text, "Error! - Unable to load zz.bmp into button");
  EXPECT_EQ(ShownHints(&d), (std::vector<std::string>{"g000.bmp", "g001.bmp"}));
}

TEST_F(BmpProp, TypingAPartialNameFailsAndRemovingADirectoryShowsTheNext) {
  const std::string one = GlyphFolder("one", 1);
  const std::string two = GlyphFolder("two", 2);
  Settings(one, {"GlyphDir2=" + two});
  TKorvBmpDialog d(nullptr);
  d.SetGraphType(gcBitmap);
  ASSERT_EQ(d.DelListBox->Count(), 2);
  // The path is only the beginning of the folder "two" and names nothing on disk. A missing
  // directory from the settings is reported by messages when the kind is chosen, but one entered
  // in the box raises an exception.
  EXPECT_THROW(d.ComboBoxDir->SetText(Dir + "/tw"), EInOutError);
  EXPECT_FALSE(d.PgDown->Enabled());
  EXPECT_TRUE(d.MultiBmp[0]->GetGlyph()->Empty()) << "the page was emptied";

  // Index 0 is the folder "one". Its removal must leave a single entry in the box and bring up the
  // two glyphs of the next directory.
  d.DelListBox->SetItemIndex(0);
  d.RemoveDirBtnClick();
  EXPECT_EQ(d.ComboBoxDir->Items()->Count(), 1);
  EXPECT_EQ(d.ComboBoxDir->Text(), two);
  EXPECT_EQ(ShownHints(&d).size(), 2u);
  EXPECT_EQ(d.BmpName->Caption(), "(Empty)");
  // This is the last entry. Without any directory left there is nothing to remove, so the button
  // has to go grey.
  d.DelListBox->SetItemIndex(0);
  d.RemoveDirBtnClick();
  EXPECT_FALSE(d.RemoveDirBtn->Enabled());
}

TEST_F(BmpProp, TheTemporaryDirectoryIsShownWithoutJoiningTheList) {
  const std::string one = GlyphFolder("one", 1);
  const std::string temp = GlyphFolder("temp", 3);
  Settings(one);
  TKorvBmpDialog d(nullptr);
  d.SetGraphType(gcBitmap);
  // The button works as a toggle: the first click opens the directory list, the second closes it
  // and shows the directory chosen in between.
  d.TempDirBtnClick();
  EXPECT_TRUE(d.TempDListBox->Visible());
  d.TempDListBox->SetDirectory(temp);
  d.TempDirBtnClick();
  EXPECT_FALSE(d.TempDListBox->Visible());
  EXPECT_EQ(d.ComboBoxDir->Text(), temp);
  // The text of the box and its list are separate here: the temporary path is displayed, but
  // IndexOf must not find it among the items.
  EXPECT_EQ(d.ComboBoxDir->Items()->IndexOf(temp), -1);
  EXPECT_EQ(ShownHints(&d).size(), 3u);
}

TEST_F(BmpProp, SettingsKeepTheShownKindsFifteenDirectories) {
  Settings(Dir, {"IconDir1=/icons", "LastIconDir=/icons"});
  std::vector<std::string> dirs;
  // Sixteen folders, one more than the settings file can number. Adding 10 gives them two-digit
  // names, d10 to d25.
  for (int i = 0; i < 16; ++i) {
    dirs.push_back(Dir + "/d" + std::to_string(i + 10));
    // The comma expression is a single argument: it creates the folder first and then yields the
    // path of the picture inside it.
    WritePicture((fs::create_directories(dirs.back()), dirs.back() + "/a.bmp"), 16, 16, clRed);
  }
  {
    // The dialog lives in its own block because the settings are read back below, after its
    // destructor has run.
    TKorvBmpDialog d(nullptr);
    d.SetGraphType(gcGraphic);
    EXPECT_EQ(d.GraphType(), gtAllFormats);
    d.WMFBtnClick();
    EXPECT_EQ(d.GraphType(), gtMetaFile);
    EXPECT_TRUE(d.WMFBtn->Down());
    EXPECT_EQ(d.Tabb->Tab(0)->Caption(), "MetaFile");
    EXPECT_EQ(d.SaveDialog->DefaultExt(), "WMF");
    for (const std::string& dir : dirs) {
      d.DirListBox->SetDirectory(dir);
      d.AddBtnClick();
    }
    EXPECT_EQ(d.ComboBoxDir->Items()->Count(), 16) << "the dialog keeps a sixteenth";
    EXPECT_EQ(d.ComboBoxDir->Text(), dirs.back());
  }
  const std::vector<std::string> lines = FileLines(IniName());
  auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(has("WMFDir" + std::to_string(i + 1) + "=" + dirs[i])) << i;
  // The sixteenth directory gets no numbered entry, yet it was the last one shown, so LastWMFDir
  // still names it.
  EXPECT_FALSE(has("WMFDir16=" + dirs[15]));
  EXPECT_TRUE(has("LastWMFDir=" + dirs[15]));
  EXPECT_TRUE(has("IconDir1=/icons")) << "the other kinds stay";
  EXPECT_TRUE(has("GlyphDir1=" + Dir));
}

// The two coordinates are read independently: the unreadable left value falls back to 192, while
// the valid top value of 20 is still used.
TEST_F(BmpProp, ADamagedPositionKeepsTheDesignedPlace) {
  const std::string folder = GlyphFolder("pos", 1);
  Settings(folder);
  std::vector<std::string> lines = FileLines(IniName());
  // Index 0 relies on Settings() writing MainFormLeft as its first line.
  lines[0] = "MainFormLeft=abc";
  {
    // The block closes the stream, so the changed file is complete before the dialog reads it.
    std::ofstream f(IniName());
    for (const std::string& l : lines) f << l << "\n";
  }
  TKorvBmpDialog d(nullptr);
  d.SetGraphType(gcBitmap);
  EXPECT_EQ(d.Left(), 192);
  EXPECT_EQ(d.Top(), 20);
}

// The editor as a property's Edit opens it: a click on a glyph, then OK or Cancel.
class GlyphEditor : public BmpProp {
 protected:
  void SetUp() override {
    BmpProp::SetUp();
    Folder = Dir + "/glyphs";
    fs::create_directories(Folder);
    // Arrow.bmp sorts first and becomes button 0 with one frame. Lamp.png becomes button 1, and
    // its 32 x 16 pixels make two frames. The tests below rely on these positions, sizes and
    // colours.
    WritePicture(Folder + "/Arrow.bmp", 16, 16, clYellow);
    WritePicture(Folder + "/Lamp.png", 32, 16, clLime);
    Settings(Folder);
    Host = std::make_unique<korvan::testing::FormHost>(120, 60);
    Key = Host->Place<TMultiBmp>(10, 10, 40, 30);
    Key->SetName("Key");
    Host->Process();
  }
  void TearDown() override {
    // The hosted form goes before the base fixture is taken down, in the reverse order of SetUp.
    Host.reset();
    BmpProp::TearDown();
  }
  std::string Folder;
  std::unique_ptr<korvan::testing::FormHost> Host;
  TMultiBmp* Key = nullptr;
};

TEST_F(GlyphEditor, AClickedGlyphGoesIntoTheButtonOnOk) {
  TKorvGraphProp prop({Key}, "Glyph");
  EXPECT_EQ(prop.GetValue(), "none");
  EXPECT_EQ(prop.GetAttributes(), TPropertyAttributes{paDialog});
  // The second function opens the dialog through Edit, and the first plays the user while it is
  // shown. The checks after the call therefore see the state after the dialog has closed.
  WhenShown<TKorvBmpDialog>(
      [&](TKorvBmpDialog* d) {
        EXPECT_EQ(d->Caption(), "Z-VOR Computers Glyph Property Editor");
        // The button holds no glyph yet, so the caption falls back to the property's name, the
        // size is 0 x 0 and there is nothing to clear.
        EXPECT_EQ(d->BmpName->Caption(), "(Glyph)");
        EXPECT_EQ(d->BmpSize->Caption(), "0 x 0");
        EXPECT_FALSE(d->ClearBmpBtn->Enabled());
        ASSERT_EQ(ShownHints(d), (std::vector<std::string>{"Arrow.bmp", "Lamp.png"}));
        EXPECT_EQ(d->MultiBmp[1]->GlyphNums(), 2);
        ClickOn(d, d->MultiBmp[1], 15, 15);
        // The caption shows the file name in capitals, unlike the hint of the button.
        EXPECT_EQ(d->BmpName->Caption(), "LAMP.PNG");
        EXPECT_EQ(d->BmpSize->Caption(), "32 x 16");
        EXPECT_TRUE(d->SaveBtn->Enabled());
        Application->ProcessMessages();
        korvan::testing::DumpImage(d->ComposedImage(), "glyph-dialog");
        ClickOn(d, d->EditOkBtn);
      },
      [&] { prop.Edit(); });
  EXPECT_EQ(prop.GetValue(), "(TBitmap)");
  EXPECT_EQ(Key->GetGlyph()->Width(), 32);
  EXPECT_EQ(Key->GetGlyph()->Height(), 16);
  // The point (5, 5) lies clear of the black column at x = 0, so it shows the fill colour of
  // Lamp.png.
  EXPECT_EQ(Key->GetGlyph()->Canvas()->Pixels(5, 5), clLime);
  korvan::testing::DumpImage(Host->Image(), "button-with-glyph");
}

TEST_F(GlyphEditor, CancelKeepsTheGlyphAndClearThenOkEmptiesIt) {
  TBitmap old(16, 16);
  old.Canvas()->Brush()->SetColor(clRed);
  old.Canvas()->FillRect(TRect(0, 0, 16, 16));
  Key->SetGlyph(&old);
  TKorvGraphProp prop({Key}, "Glyph");
  WhenShown<TKorvBmpDialog>(
      [&](TKorvBmpDialog* d) {
        EXPECT_EQ(d->BmpSize->Caption(), "16 x 16") << "the current glyph is the result at first";
        // The click changes only the result held by the dialog. After Cancel the button must still
        // show red and not the yellow of Arrow.bmp.
        ClickOn(d, d->MultiBmp[0], 15, 15);
        ClickOn(d, d->EditCancelBtn);
      },
      [&] { prop.Edit(); });
  EXPECT_EQ(Key->GetGlyph()->Canvas()->Pixels(5, 5), clRed);
  WhenShown<TKorvBmpDialog>(
      [&](TKorvBmpDialog* d) {
        // Clearing also counts as a result: OK then writes the emptiness into the button, and
        // while the result is empty there is nothing to save.
        ClickOn(d, d->ClearBmpBtn);
        EXPECT_EQ(d->BmpName->Caption(), "(Empty)");
        EXPECT_FALSE(d->SaveBtn->Enabled());
        ClickOn(d, d->EditOkBtn);
      },
      [&] { prop.Edit(); });
  EXPECT_EQ(prop.GetValue(), "none");
  EXPECT_TRUE(Key->GetGlyph()->Empty());
}

TEST_F(GlyphEditor, AnIconForABitmapPropertyIsAnInvalidFormat) {
  TIcon icon;
  {
    TPicture p;
    p.LoadFromFile(Folder + "/Arrow.bmp");
    icon.Assign(p.Graphic());
  }
  // Whether a bitmap can be turned into an icon depends on the platform layer. With an empty icon
  // the test would prove nothing, so it is skipped.
  if (icon.Empty()) GTEST_SKIP() << "no icon can be made from a bitmap here";
  TKorvGraphProp prop({Key}, "Glyph");
  bool raised = false;
  WhenShown<TKorvBmpDialog>(
      [&](TKorvBmpDialog* d) {
        // The icon is put straight into the dialog's result, without a choice from the file list.
        // Its type is then checked only when OK hands it to the property.
        d->Result()->SetIcon(&icon);
        ClickOn(d, d->EditOkBtn);
      },
      [&] {
        // The exception leaves Edit and is caught inside this function, so it does not pass
        // through WhenShown. The flag is needed because the check in the handler would not run at
        // all if nothing were thrown.
        try {
          prop.Edit();
        } catch (const Exception& e) {
          raised = true;
          EXPECT_EQ(std::string(e.what()), "Invalid Format");
        }
      });
  EXPECT_TRUE(raised);
  EXPECT_EQ(prop.GetValue(), "none");
}

TEST_F(GlyphEditor, SetValueEmptiesOnlyForAnEmptyText) {
  TBitmap old(8, 8);
  Key->SetGlyph(&old);
  TKorvGraphProp prop({Key}, "Glyph");
  // The displayed text cannot be turned back into a picture, so setting it leaves the glyph alone.
  prop.SetValue("(TBitmap)");
  EXPECT_EQ(prop.GetValue(), "(TBitmap)");
  prop.SetValue("");
  EXPECT_EQ(prop.GetValue(), "none");
}

TEST_F(GlyphEditor, SavingTheResultAsksBeforeReplacing) {
  TKorvBmpDialog d(nullptr);
  d.SetGraphType(gcBitmap);
  d.DynamicButtonClick(d.MultiBmp[0]);
  // The answer to the file dialog has to be queued before the click that asks for it.
  Dialogs().QueueFileName(Dir + "/saved.bmp");
  d.SaveBtnClick();
  ASSERT_EQ(Dialogs().FileDialogs().size(), 1u);
  EXPECT_EQ(Dialogs().FileDialogs()[0].Title, "Bild speichern unter");
  EXPECT_TRUE(fs::exists(Dir + "/saved.bmp"));
  TBitmap back;
  back.LoadFromFile(Dir + "/saved.bmp");
  // Button 0 is Arrow.bmp, which is 16 pixels wide.
  EXPECT_EQ(back.Width(), 16);
}

// The picture editor on a TImage's Picture: the page of picture frames.
TEST_F(GlyphEditor, PictureEditorTakesAClickedPictureAndCancelKeepsTheOld) {
  auto* image = Host->Place<TImage>(60, 10, 40, 40);
  TKorvPictProp prop({image}, "Picture");
  EXPECT_EQ(prop.GetValue(), "none");
  WhenShown<TKorvBmpDialog>(
      [&](TKorvBmpDialog* d) {
        // An empty picture gives no hint of its kind, so the editor opens on all formats.
        EXPECT_EQ(d->GraphType(), gtAllFormats);
        EXPECT_EQ(d->BmpName->Caption(), "(TPicture)");
        EXPECT_TRUE(d->IconPanel->Visible());
        EXPECT_TRUE(d->SelPanel->Visible());
        EXPECT_EQ(d->Tabb->Tab(0)->Caption(), "all Formats");
        EXPECT_EQ(d->Icon[0]->Hint(), "Arrow.bmp");
        EXPECT_EQ(d->Icon[1]->Hint(), "Lamp.png");
        EXPECT_FALSE(d->Icon[2]->Visible());
        ClickOn(d, d->Image[1], 32, 32);
        // The click lands on Image[1], but it is the frame Icon[1] with the same index that is
        // pressed in to mark the choice. The other frames stay raised.
        EXPECT_EQ(d->Icon[1]->BevelOuter(), bvLowered);
        EXPECT_EQ(d->Icon[0]->BevelOuter(), bvRaised);
        EXPECT_EQ(d->BmpSize->Caption(), "32 x 16");
        Application->ProcessMessages();
        korvan::testing::DumpImage(d->ComposedImage(), "picture-dialog");
        ClickOn(d, d->EditOkBtn);
      },
      [&] { prop.Edit(); });
  EXPECT_EQ(prop.GetValue(), "(TBitmap)");
  EXPECT_EQ(image->Picture()->Width(), 32);
  WhenShown<TKorvBmpDialog>(
      [&](TKorvBmpDialog* d) {
        EXPECT_EQ(d->GraphType(), gtBitMap) << "the kind follows the picture held";
        EXPECT_EQ(d->BmpName->Caption(), "(TBitmap)");
        // Arrow.bmp is 16 wide and the picture held is 32 wide, so the width after Escape shows
        // that the click was dropped.
        ClickOn(d, d->Image[0], 32, 32);
        KeyOn(d, VK_ESCAPE);
      },
      [&] { prop.Edit(); });
  EXPECT_EQ(image->Picture()->Width(), 32);
  prop.SetValue("");
  EXPECT_EQ(prop.GetValue(), "none");
}

TEST_F(GlyphEditor, AnIconPictureOpensTheIconKind) {
  const std::string icons = Dir + "/icons";
  fs::create_directories(icons);
  TIcon icon;
  {
    TBitmap b(32, 32);
    b.Canvas()->Brush()->SetColor(clFuchsia);
    b.Canvas()->FillRect(TRect(0, 0, 32, 32));
    icon.Assign(&b);
  }
  icon.SaveToFile(icons + "/Pump.ico");
  WritePicture(icons + "/not-an-icon.bmp", 16, 16, clRed);
  // Writes the settings file of SetUp again, now with an icon directory; Folder stays the
  // directory for glyphs and bitmaps.
  Settings(Folder, {"IconDir1=" + icons, "LastIconDir=" + icons});
  auto* image = Host->Place<TImage>(60, 10, 40, 40);
  image->Picture()->SetIcon(&icon);
  TKorvPictProp prop({image}, "Picture");
  EXPECT_EQ(prop.GetValue(), "(TIcon)");
  WhenShown<TKorvBmpDialog>(
      [&](TKorvBmpDialog* d) {
        EXPECT_EQ(d->GraphType(), gtIcon);
        EXPECT_TRUE(d->IconBtn->Down());
        EXPECT_EQ(d->Tabb->Tab(0)->Caption(), "Icon");
        EXPECT_EQ(d->BmpName->Caption(), "(TIcon)");
        ASSERT_TRUE(d->Icon[0]->Visible());
        // The folder also contains a bitmap whose name sorts before Pump.ico when case is ignored.
        // It must not take a frame, so frame 1 stays hidden.
        EXPECT_EQ(d->Icon[0]->Hint(), "Pump.ico") << "only the kind's files are listed";
        EXPECT_FALSE(d->Icon[1]->Visible());
        ClickOn(d, d->Image[0], 32, 32);
        EXPECT_EQ(d->BmpName->Caption(), "PUMP.ICO");
        EXPECT_EQ(d->BmpSize->Caption(), "32 x 32");
        ClickOn(d, d->EditOkBtn);
      },
      [&] { prop.Edit(); });
  EXPECT_EQ(prop.GetValue(), "(TIcon)");
  EXPECT_EQ(image->Picture()->Width(), 32);
}

}  // namespace
}  // namespace korvan::test
