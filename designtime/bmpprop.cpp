/*
 * Lets the user choose a picture for a property by browsing directories of image files. Edit
 * builds a TKorvBmpEditor, which copies the current value into its dialog, runs it modally and
 * takes the result back on OK; Edit then assigns it to the edited objects. In the dialog,
 * OptionsSetup loads the directories and mask of the kind in FGraphType, DisplayAll points
 * FileListBox at the chosen directory, and FillPage turns its files into buttons or frames, with
 * FFileIndex marking how far it got. A click finds its file through the control's hint and loads
 * it into TabBitmap, whose picture is the result.
 */
#include "designtime/bmpprop.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "classlib/components/registry.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_timer.h"

namespace korvan {

namespace fs = std::filesystem;

namespace {

// Seeded into a new settings file: the system's picture folders.
constexpr const char* kGlyphFolder = "/usr/share/pixmaps";
constexpr const char* kBackgroundFolder = "/usr/share/backgrounds";
constexpr const char* kIconFolder = "/usr/share/icons/hicolor/32x32/apps";
// The dialog's place as designed.
constexpr int kDesignedLeft = 192;
constexpr int kDesignedTop = 107;

// What differs between picture kinds. DirKey is a stem that gets a number from 1 to kMaxDirs
// appended, as in "IconDir3", while LastKey is a complete settings key. Filter holds a caption and
// its masks, parted by a bar.
struct TKindInfo {
  const char* Caption;
  const char* DirKey;
  const char* LastKey;
  const char* Filter;
  const char* DefaultExt;
  const char* ResultName;
};

// The rows stand in the order of the gt constants, which count from 1: gtIcon is 2 and takes row
// 1. A new kind needs its row at the matching place and a wider upper bound in the check.
// gtAllFormats has the same keys as gtBitMap, so both share one directory list.
const TKindInfo& KindInfo(int Kind) {
  static const TKindInfo kKinds[] = {
      {"Glyph", "GlyphDir", "LastGlyphDir", "Bitmaps (*.bmp;*.png)|*.bmp;*.png", "bmp", "(Glyph)"},
      {"Icon", "IconDir", "LastIconDir", "Icons (*.ico)|*.ico", "ico", "(TIcon)"},
      {"MetaFile", "WMFDir", "LastWMFDir", "Metafiles (*.wmf;*.emf)|*.wmf;*.emf", "wmf", "(TMetaFile)"},
      {"BitMap", "BitMapDir", "LastBitMapDir", "Bitmaps (*.bmp;*.png)|*.bmp;*.png", "bmp", "(TBitmap)"},
      {"all Formats", "BitMapDir", "LastBitMapDir", "Bitmaps (*.bmp;*.png)|*.bmp;*.png", "bmp", "(TPicture)"},
  };
  return kKinds[CheckIndex(Kind, gtGlyph, gtAllFormats, "Picture kind") - 1];
}

// The masks of a filter's first entry ("Bitmaps|*.bmp;*.png|..." gives "*.bmp;*.png").
std::string FirstMask(const std::string& Filter) {
  // Text without a bar counts as a bare mask and comes back whole; with a single bar, everything
  // after it is the mask.
  const auto a = Filter.find('|');
  if (a == std::string::npos) return Filter;
  const auto b = Filter.find('|', a + 1);
  return Filter.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values other than EOF, and a plain char above 127 may be
  // negative, hence the cast to unsigned char first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Creates a control of class C with its place set. Owner decides who frees it, Parent where it is
// shown; callers get a borrowed pointer and must not delete it.
template <class C>
C* Make(TComponent* Owner, TWinControl* Parent, int X, int Y, int W, int H) {
  auto* c = new C(Owner);
  c->SetParent(Parent);
  c->SetBounds(X, Y, W, H);
  return c;
}

TButton* MakeButton(TComponent* Owner, TWinControl* Parent, int X, int Y, int W, const char* Caption) {
  auto* b = Make<TButton>(Owner, Parent, X, Y, W, 22);
  b->SetCaption(Caption);
  return b;
}

TLabel* MakeLabel(TComponent* Owner, TWinControl* Parent, int X, int Y, int W, const char* Caption) {
  auto* l = Make<TLabel>(Owner, Parent, X, Y, W, 14);
  l->SetCaption(Caption);
  return l;
}

// Both picture pages get the same bounds and start hidden; OptionsSetup shows one and hides the
// other, depending on the kind.
TPanel* MakePagePanel(TComponent* Owner, TWinControl* Parent) {
  auto* p = Make<TPanel>(Owner, Parent, 0, 30, 463, 192);
  p->SetCaption("");
  p->SetColor(clSilver);
  p->SetBevelInner(bvLowered);
  p->SetVisible(false);
  return p;
}

// Avoids a doubled slash: "/" and "a.bmp" give "/a.bmp", "/tmp" and "a.bmp" give "/tmp/a.bmp". An
// empty directory leaves the bare name, which is then relative to the current directory.
std::string JoinPath(const std::string& Dir, const std::string& File) {
  if (Dir.empty() || Dir.back() == '/') return Dir + File;
  return Dir + "/" + File;
}

}  // namespace

// Builds every control in code, so FormCreate has to come last: it already works on the tabs, the
// combo box and the buttons. The FoundationStart here is matched by the FoundationStop in the
// destructor.
TKorvBmpDialog::TKorvBmpDialog(TComponent* AOwner) : TForm(AOwner) {
  // The glyph buttons run on the shared tick; the dialog works in any program.
  FoundationStart();
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(463);
  SetClientHeight(427);
  SetLeft(kDesignedLeft);
  SetTop(kDesignedTop);
  Font()->SetName("Arial");
  Font()->SetHeight(-13);

  PanelToolBar = Make<TPanel>(this, this, 0, 0, 463, 30);
  PanelToolBar->SetCaption("");
  PgDown = MakeButton(this, PanelToolBar, 4, 4, 56, "&PgDn");
  PgDown->OnClick = [this](TObject*) { BtnScrollDown(); };
  LabelCurr = MakeLabel(this, PanelToolBar, 66, 8, 30, "Curr");
  PgHome = MakeButton(this, PanelToolBar, 98, 4, 56, "&Home");
  PgHome->OnClick = [this](TObject*) { DisplayAll(); };
  LabelDir = MakeLabel(this, PanelToolBar, 162, 8, 24, "Dir");
  ComboBoxDir = Make<TComboBox>(this, PanelToolBar, 188, 4, 270, 22);
  ComboBoxDir->SetStyle(csDropDown);
  // FQuiet tells text set by the program from a change made by the user; SetDirText raises it
  // around its own assignment.
  ComboBoxDir->OnChange = [this](TObject*) {
    if (!FQuiet) ComboBoxDirChange();
  };
  ComboBoxDir->OnKeyDown = [this](TObject*, Word& Key, TShiftState) { ComboBoxDirKeyDown(Key); };

  BmpPanel = MakePagePanel(this, this);
  // Fifteen buttons a row at a pitch of 30 pixels, so 90 buttons make six rows. Index 16 is column
  // 1 of row 1 and lands at 36, 36.
  for (int i = 0; i < kGlyphButtons; ++i) {
    auto* b = Make<TMultiBmp>(this, BmpPanel, 6 + (i % 15) * 30, 6 + (i / 15) * 30, 30, 30);
    b->SetName("MultiBmp" + std::to_string(i + 1));
    b->SetButtonStyle(tsPushPull);
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
    b->SetGlyphMode(true);
    b->SetColTransp(clOlive);
    b->SetColBtnBord(clBlack);
    b->SetColBack(clSilver);
    b->SetBevelOut(bvRaised);
    b->SetBevWidth(1);
    b->SetBordWidth(1);
    b->SetShowHint(true);
    b->SetVisible(false);
    // The buttons share one handler, which tells them apart by the sender's hint. FillPage
    // therefore has to keep each hint equal to the file name shown.
    b->onClick = [this](TObject* s) { DynamicButtonClick(s); };
    MultiBmp[i] = b;
  }
  IconPanel = MakePagePanel(this, this);
  // Two rows of six frames: index 7 is column 1 of the second row, at 82, 88. The image inside
  // receives the click, but the hint with the file name sits on the frame around it.
  for (int i = 0; i < kFrames; ++i) {
    auto* f = Make<TPanel>(this, IconPanel, 7 + (i % 6) * 75, (i < 6 ? 8 : 88), 74, 74);
    f->SetName("Icon" + std::to_string(i + 1));
    f->SetCaption("");
    f->SetBorderStyle(bsSingle);
    f->SetShowHint(true);
    Icon[i] = f;
    auto* img = Make<TImage>(this, f, 4, 4, 64, 64);
    img->SetName("Image" + std::to_string(i + 1));
    img->SetCenter(true);
    img->OnClick = [this](TObject* s) { DynamicButtonClick(s); };
    Image[i] = img;
  }

  Tabb = Make<TTabbedPages>(this, this, 0, 228, 369, 195);
  Tabb->SetPages({"Glyph", "Add Directory", "Del Directory"});
  TPanel* first = Tabb->Page(0);
  TabBitmap = Make<TImage>(this, first, 2, 2, 303, 164);
  TabBitmap->SetCenter(true);
  TempDirBtn = MakeButton(this, first, 310, 4, 54, "Temp");
  TempDirBtn->OnClick = [this](TObject*) { TempDirBtnClick(); };
  // Stays hidden for bitmap properties, which know only the glyph kind; SetGraphType shows it for
  // the others.
  SelPanel = Make<TPanel>(this, first, 310, 30, 54, 76);
  SelPanel->SetCaption("");
  SelPanel->SetVisible(false);
  auto kindButton = [this](int Y, const char* Caption) {
    auto* b = Make<TSpeedButton>(this, SelPanel, 2, Y, 50, 22);
    b->SetCaption(Caption);
    b->SetGroupIndex(1);
    return b;
  };
  BmpBtn = kindButton(2, "BMP");
  BmpBtn->SetDown(true);
  BmpBtn->OnClick = [this](TObject*) { BmpBtnClick(); };
  IconBtn = kindButton(26, "ICON");
  IconBtn->OnClick = [this](TObject*) { IconBtnClick(); };
  WMFBtn = kindButton(50, "WMF");
  WMFBtn->OnClick = [this](TObject*) { WMFBtnClick(); };
  // Has the same bounds as TabBitmap and covers the preview while visible. That is why the
  // handlers that bring the preview forward also hide this list.
  TempDListBox = Make<TKvDirList>(this, first, 2, 2, 303, 164);
  TempDListBox->SetVisible(false);
  TempDListBox->OnChange = [this](TObject*) { TempDListBoxChange(); };

  TPanel* add = Tabb->Page(1);
  AddBtn = MakeButton(this, add, 4, 4, 60, "&Add");
  AddBtn->OnClick = [this](TObject*) { AddBtnClick(); };
  DirListBox = Make<TKvDirList>(this, add, 4, 30, 170, 136);
  // Serves two purposes: it lists files on the Add Directory page, and it is the source from which
  // FillPage takes the pictures.
  FileListBox = Make<TKvFileList>(this, add, 180, 30, 182, 110);
  DirListBox->SetFileList(FileListBox);
  FilterComboBox = Make<TComboBox>(this, add, 180, 144, 182, 22);
  FilterComboBox->SetStyle(csDropDownList);
  FilterComboBox->OnChange = [this](TObject*) {
    if (FilterComboBox->ItemIndex() >= 0)
      FileListBox->SetMask(FirstMask("|" + FilterComboBox->Items()->Strings(FilterComboBox->ItemIndex())));
  };

  TPanel* del = Tabb->Page(2);
  RemoveDirBtn = MakeButton(this, del, 4, 4, 70, "&Remove");
  RemoveDirBtn->OnClick = [this](TObject*) { RemoveDirBtnClick(); };
  DelListBox = Make<TListBox>(this, del, 4, 30, 358, 136);

  GroupBox1 = Make<TGroupBox>(this, this, 372, 228, 88, 195);
  GroupBox1->SetCaption("Result");
  BmpName = MakeLabel(this, GroupBox1, 4, 16, 80, "(EMPTY)");
  BmpSize = MakeLabel(this, GroupBox1, 4, 32, 80, "0 x 0");
  for (TLabel* l : {BmpName, BmpSize}) {
    l->SetAlignment(taCenter);
    l->Font()->SetColor(clBlue);
  }
  ClearBmpBtn = MakeButton(this, GroupBox1, 6, 50, 76, "Clear");
  ClearBmpBtn->SetEnabled(false);
  ClearBmpBtn->OnClick = [this](TObject*) { ClearBmpBtnClick(); };
  EditCancelBtn = MakeButton(this, GroupBox1, 6, 76, 76, "Cancel");
  // Cancel and Ok need no handlers: their modal results end ShowModal, and TKorvBmpEditor::Execute
  // accepts nothing but mrOk.
  EditCancelBtn->SetModalResult(mrCancel);
  EditCancelBtn->SetCancel(true);
  EditOkBtn = MakeButton(this, GroupBox1, 6, 102, 76, "Ok");
  EditOkBtn->SetModalResult(mrOk);
  HelpBtn = MakeButton(this, GroupBox1, 6, 128, 76, "&Help");
  SaveBtn = MakeButton(this, GroupBox1, 6, 154, 76, "&Save");
  SaveBtn->SetEnabled(false);
  SaveBtn->OnClick = [this](TObject*) { SaveBtnClick(); };
  SaveDialog = new TSaveDialog(this);
  SaveDialog->SetTitle("Bild speichern unter");
  // A freed form frees its controls before its destructor runs: the settings go first.
  OnDestroy = [this](TObject*) { FormDestroy(); };
  FormCreate();
}

// The order matters: FormDestroy reads the directory list out of the combo box, so the controls
// must still exist, and the glyph buttons must be gone before the shared tick they run on is
// released.
TKorvBmpDialog::~TKorvBmpDialog() {
  FormDestroy();
  DestroyComponents();
  FoundationStop();
}

void TKorvBmpDialog::FormCreate() {
  Tabb->SetPageIndex(0);
  TempDListBox->SetVisible(false);
  PgDown->SetEnabled(false);
  ComboBoxDir->SetItemIndex(0);
  FIniList = std::make_unique<TStringList>();
  FIniName = BmpPropIniName();
  std::error_code ec;
  if (!fs::exists(FIniName, ec)) CreateIniFile();
}

// Reached from OnDestroy and again from the destructor. The first call releases FIniList, and the
// empty pointer turns the second into a no-op.
void TKorvBmpDialog::FormDestroy() {
  if (!FIniList) return;
  // A list never read would overwrite the other kinds' directories with nothing.
  if (FIniLoaded) {
    try {
      UpdateIniFile();
    } catch (const Exception&) {
      // Closing the dialog must not fail for a settings file it cannot write.
    }
  }
  FIniList.reset();
}

void TKorvBmpDialog::CreateIniFile() {
  TStringList l;
  l.Add("MainFormLeft=" + std::to_string(kDesignedLeft));
  l.Add("MainFormTop=" + std::to_string(kDesignedTop));
  // Writes one kind's block: for glyphs "GlyphDir1=" with the folder, "GlyphDir2=" to
  // "GlyphDir15=" empty, then "LastGlyphDir=" with the same folder. Metafiles get no block.
  auto family = [&l](const char* Key, const char* LastKey, const char* Folder) {
    l.Add(std::string(Key) + "1=" + Folder);
    for (int i = 2; i <= kMaxDirs; ++i) l.Add(std::string(Key) + std::to_string(i) + "=");
    l.Add(std::string(LastKey) + "=" + Folder);
  };
  family("GlyphDir", "LastGlyphDir", kGlyphFolder);
  family("BitMapDir", "LastBitMapDir", kBackgroundFolder);
  family("IconDir", "LastIconDir", kIconFolder);
  std::error_code ec;
  fs::create_directories(fs::path(FIniName).parent_path(), ec);
  l.SaveToFile(FIniName);
}

// Rewrites the position and the keys of the current kind; the other kinds keep what was loaded
// into FIniList, since the whole list is saved.
void TKorvBmpDialog::UpdateIniFile() {
  FIniList->SetValues("MainFormLeft", std::to_string(Left()));
  FIniList->SetValues("MainFormTop", std::to_string(Top()));
  const TKindInfo& k = KindInfo(FGraphType);
  const TStrings* dirs = ComboBoxDir->Items();
  // All 15 slots are set, not just those in use: with two directories, slots 3 to 15 get empty
  // text, so a removed directory does not survive. Entries past the fifteenth are not stored.
  for (int i = 0; i < kMaxDirs; ++i)
    FIniList->SetValues(k.DirKey + std::to_string(i + 1), i < dirs->Count() ? dirs->Strings(i) : std::string());
  FIniList->SetValues(k.LastKey, ComboBoxDir->Text());
  std::error_code ec;
  fs::create_directories(fs::path(FIniName).parent_path(), ec);
  FIniList->SaveToFile(FIniName);
}

// Chooses the starting kind, loads the settings and shows the first page. The picture to edit must
// already be in Result, because for anything but a bitmap property its class decides the kind. An
// empty result fails both casts and gives gtAllFormats.
void TKorvBmpDialog::SetGraphType(TGraphClass Class) {
  if (Class == gcBitmap) {
    FGraphType = gtGlyph;
  } else {
    SelPanel->SetVisible(true);
    const TGraphic* g = Result()->Graphic();
    if (dynamic_cast<const TIcon*>(g))
      FGraphType = gtIcon;
    else if (dynamic_cast<const TBitmap*>(g))
      FGraphType = gtBitMap;
    else
      FGraphType = gtAllFormats;
  }
  std::error_code ec;
  if (fs::exists(FIniName, ec)) FIniList->LoadFromFile(FIniName);
  FIniLoaded = true;
  // A damaged position keeps the designed one rather than blocking the editor.
  int v = 0;
  if (TryStrToInt(FIniList->Values("MainFormLeft"), v)) SetLeft(v);
  if (TryStrToInt(FIniList->Values("MainFormTop"), v)) SetTop(v);
  OptionsSetup();
  // With no last directory stored, browsing starts in the first one of the list.
  if (ComboBoxDir->Text().empty() && ComboBoxDir->Items()->Count() > 0) SetDirText(ComboBoxDir->Items()->Strings(0));
  DisplayAll();
}

// Splits the kind's filter between its users: for icons the save dialog gets the whole filter and
// the extension "ICO", the combo box "Icons (*.ico)", and the file list the mask "*.ico".
void TKorvBmpDialog::SetKindFilter(int Kind) {
  const TKindInfo& k = KindInfo(Kind);
  SaveDialog->SetDefaultExt(Upper(k.DefaultExt));
  SaveDialog->SetFilter(k.Filter);
  FilterComboBox->Items()->Clear();
  const std::string f = k.Filter;
  FilterComboBox->Items()->Add(f.substr(0, f.find('|')));
  FilterComboBox->SetItemIndex(0);
  FileListBox->SetMask(FirstMask(f));
}

// Brings the controls in line with FGraphType, using the settings already in FIniList. It reads no
// files and shows no pictures, so callers follow it with DisplayAll.
void TKorvBmpDialog::OptionsSetup() {
  ComboBoxDir->Items()->Clear();
  DelListBox->Items()->Clear();
  const TKindInfo& k = KindInfo(FGraphType);
  Tabb->SetPageCaption(0, k.Caption);
  BmpPanel->SetVisible(FGraphType == gtGlyph);
  IconPanel->SetVisible(FGraphType != gtGlyph);
  if (FGraphType == gtIcon)
    IconBtn->SetDown(true);
  else if (FGraphType == gtMetaFile)
    WMFBtn->SetDown(true);
  else
    BmpBtn->SetDown(true);
  for (int i = 1; i <= kMaxDirs; ++i) {
    const std::string d = FIniList->Values(k.DirKey + std::to_string(i));
    // Empty slots are skipped, which closes gaps: directories in slots 1 and 3 become entries 0
    // and 1 and are saved as slots 1 and 2. The combo box and the delete list receive the same
    // entries in the same order.
    if (d.empty()) continue;
    ComboBoxDir->Items()->Add(d);
    DelListBox->Items()->Add(d);
  }
  SetDirText(FIniList->Values(k.LastKey));
  RemoveDirBtn->SetEnabled(DelListBox->Count() > 0);
  SetKindFilter(FGraphType);
}

// Callers go on to DisplayAll, directly or through their own caller, so letting the change handler
// run as well would load the page twice.
void TKorvBmpDialog::SetDirText(const std::string& Text) {
  FQuiet = true;
  ComboBoxDir->SetText(Text);
  FQuiet = false;
}

bool TKorvBmpDialog::DirExists(const std::string& Dir) {
  std::error_code ec;
  return fs::is_directory(Dir, ec);
}

// Shows the first page of the directory named in the combo box. SetDirectory's exception is
// swallowed because the DirExists test below handles a bad name with a message of its own.
void TKorvBmpDialog::DisplayAll() {
  Screen->SetCursor(crHourGlass);
  const std::string dir = ComboBoxDir->Text();
  try {
    FileListBox->SetDirectory(dir);
  } catch (const EInOutError&) {
  }
  if (!dir.empty() && DirExists(dir)) {
    Display();
    // Turned on even when everything fits on one page; the first press then finds no further file,
    // and BtnScrollDown turns it off.
    PgDown->SetEnabled(true);
  } else {
    Screen->SetCursor(crDefault);
    MessageDlg("Directory " + dir + " does not exist", mtWarning, {mbOK}, 0);
    // A missing directory leaves the combo box if it was picked from the list; typed text has no
    // index and nothing to delete. RefreshDelList then copies the list across so that both stay
    // equal.
    if (ComboBoxDir->ItemIndex() >= 0) ComboBoxDir->Items()->Delete(ComboBoxDir->ItemIndex());
    RefreshDelList();
    // The files of the directory shown before are no files of this one.
    FileListBox->Items()->Clear();
    Display();
  }
  Screen->SetCursor(crDefault);
}

// Starts at FFileIndex and leaves it at the first file not yet tried, which is how the next page
// continues. With 100 glyph files the first call handles 0 to 89; the second handles 90 to 99 and
// hides the other 80 buttons.
void TKorvBmpDialog::FillPage(const char* LoadError) {
  const int n = PageSize();
  const TStrings* files = FileListBox->Items();
  const std::string dir = FileListBox->Directory();
  int pos = 0;
  while (FFileIndex < files->Count() && pos < n) {
    const std::string file = files->Strings(FFileIndex);
    try {
      if (FGraphType == gtGlyph) {
        TMultiBmp* b = MultiBmp[pos];
        // The old glyph goes before the load, so a file that fails cannot leave the previous
        // page's picture in the button.
        b->SetGlyph(nullptr);
        TBitmap glyph;
        glyph.LoadFromFile(JoinPath(dir, file));
        b->SetGlyph(&glyph);
        // A strip's frames follow from its proportions: 32 by 16 gives (32 + 4) / 16 = 2 frames,
        // 16 by 16 gives 1.
        b->SetGlyphNums(GlyphFrameCount(glyph.Width(), glyph.Height()));
        // More than a tooltip: DynamicButtonClick builds the path to load from this text.
        b->SetHint(file);
        b->SetBtnDown(false);
        b->SetVisible(true);
        b->Invalidate();
      } else {
        Image[pos]->Picture()->SetGraphic(nullptr);
        Image[pos]->Picture()->LoadFromFile(JoinPath(dir, file));
        Icon[pos]->SetHint(file);
        Icon[pos]->SetVisible(true);
      }
    } catch (const Exception&) {
      MessageDlg("Error! - Unable to load " + file + LoadError, mtError, {mbOK}, 0);
      if (FGraphType == gtGlyph) MultiBmp[pos]->SetVisible(false); else Icon[pos]->SetVisible(false);
    }
    // Keeps the window responsive during a long page. Other handlers may run here, so the loop
    // condition reads FFileIndex and the file count afresh each round.
    Application->ProcessMessages();
    // A file that failed to load also uses up its position, which stays hidden, so one unreadable
    // file neither stops the page nor is tried again on the next.
    ++FFileIndex;
    ++pos;
  }
  for (; pos < n; ++pos)
    if (FGraphType == gtGlyph) MultiBmp[pos]->SetVisible(false); else Icon[pos]->SetVisible(false);
}

// An empty list is reported but does not end the method: FillPage must still run to hide the
// pictures of the directory shown before.
void TKorvBmpDialog::Display() {
  if (FileListBox->Count() == 0) {
    MessageDlg("No files found in " + ComboBoxDir->Text(), mtError, {mbOK}, 0);
    Screen->SetCursor(crDefault);
  }
  FFileIndex = 0;
  FillPage(FGraphType == gtGlyph ? " into button" : " into image");
}

// Returns whether files remain after the page just shown, not whether a page was shown. With 180
// glyph files the second page ends exactly at the last file, and the answer is already false.
bool TKorvBmpDialog::NewPage() {
  if (FFileIndex >= FileListBox->Count()) return false;
  Screen->SetCursor(crHourGlass);
  // The sunken border marks a frame, not a file, so it must go before other pictures move into the
  // frames.
  if (FGraphType != gtGlyph) AllIconsUp();
  FillPage(FGraphType == gtGlyph ? " into button" : " into picture");
  Screen->SetCursor(crDefault);
  return FFileIndex < FileListBox->Count();
}

void TKorvBmpDialog::BtnScrollDown() {
  if (!NewPage()) PgDown->SetEnabled(false);
}

// Page keys typed in the combo box drive the picture pages. Key is passed by reference, and
// overwriting it keeps the caller from seeing a paging key. VK_PRIOR returns to the first page,
// not to the previous one.
void TKorvBmpDialog::ComboBoxDirKeyDown(Word& Key) {
  if (Key == VK_NEXT && PgDown->Enabled()) {
    Key = 29;
    BtnScrollDown();
  } else if (Key == VK_PRIOR) {
    Key = 29;
    DisplayAll();
  }
}

void TKorvBmpDialog::ComboBoxDirChange() {
  ClearOldButs();
  AllIconsUp();
  // Stays off until DisplayAll has found the directory and turns it on again.
  PgDown->SetEnabled(false);
  FileListBox->SetDirectory(ComboBoxDir->Text());
  Tabb->SetPageIndex(0);
  TempDListBox->SetVisible(false);
  DisplayAll();
}

// Drops the pictures of the current kind's controls but leaves their visibility alone; FillPage
// decides that.
void TKorvBmpDialog::ClearOldButs() {
  if (FGraphType == gtGlyph)
    for (TMultiBmp* b : MultiBmp) b->SetGlyph(nullptr);
  else
    for (TImage* i : Image) i->Picture()->SetGraphic(nullptr);
}

void TKorvBmpDialog::AllIconsUp() {
  for (TPanel* f : Icon) f->SetBevelOuter(bvRaised);
}

// Name is display text only: a class name such as "(TIcon)" when the dialog opens, an upper-case
// file name after a click.
void TKorvBmpDialog::ShowResult(const std::string& Name) {
  BmpName->SetCaption(Name);
  const int w = Result()->Width();
  const int h = Result()->Height();
  BmpSize->SetCaption(std::to_string(w) + " x " + std::to_string(h));
  ClearBmpBtn->SetEnabled(w != 0 || h != 0);
  SaveBtn->SetEnabled(w != 0 || h != 0);
}

// Loads the clicked file into Result. A glyph button carries the file name itself, an image finds
// it on its parent frame; any other sender, or an empty hint, does nothing.
void TKorvBmpDialog::DynamicButtonClick(TObject* Sender) {
  std::string hint;
  TPanel* frame = nullptr;
  if (auto* b = dynamic_cast<TMultiBmp*>(Sender)) {
    hint = b->Hint();
  } else if (auto* img = dynamic_cast<TImage*>(Sender)) {
    frame = dynamic_cast<TPanel*>(img->Parent());
    if (frame) hint = frame->Hint();
  }
  if (hint.empty()) return;
  // The file keeps its true name: the file system tells the cases apart.
  const std::string path = JoinPath(ComboBoxDir->Text(), hint);
  if (FGraphType == gtGlyph) {
    Result()->LoadFromFile(path);
  } else {
    AllIconsUp();
    if (frame) frame->SetBevelOuter(bvLowered);
    if (FGraphType == gtIcon) {
      // Loading through a TIcon makes the result's graphic an icon, the class SetGraphType looks
      // for when the picture is edited again.
      TIcon icon;
      icon.LoadFromFile(path);
      Result()->SetIcon(&icon);
    } else {
      Result()->SetGraphic(nullptr);
      Result()->LoadFromFile(path);
    }
  }
  ShowResult(Upper(fs::path(path).filename().string()));
  Tabb->SetPageIndex(0);
  TempDListBox->SetVisible(false);
  // Returns the focus to the combo box, whose key handler does the paging, so the page keys work
  // again after a click.
  if (ComboBoxDir->CanFocus()) ComboBoxDir->SetFocus();
}

// FGraphType has to change first: OptionsSetup picks the keys and the visible panel by it, and
// FillPage the page size.
void TKorvBmpDialog::ChooseKind(int Kind) {
  FGraphType = Kind;
  AllIconsUp();
  OptionsSetup();
  DisplayAll();
}

void TKorvBmpDialog::BmpBtnClick() { ChooseKind(gtBitMap); }

void TKorvBmpDialog::IconBtnClick() { ChooseKind(gtIcon); }

void TKorvBmpDialog::WMFBtnClick() { ChooseKind(gtMetaFile); }

void TKorvBmpDialog::TempDListBoxChange() { FTempChanged = true; }

// Works as a toggle: the first click opens the directory list over the preview, the second closes
// it and goes to the directory chosen there. That directory is not added to the saved list, but as
// the combo box text it is stored as the last one used.
void TKorvBmpDialog::TempDirBtnClick() {
  if (!TempDListBox->Visible()) {
    if (TempDListBox->Directory().empty()) {
      std::error_code ec;
      const std::string start = DirExists(ComboBoxDir->Text()) ? ComboBoxDir->Text() : fs::current_path(ec).string();
      if (DirExists(start)) TempDListBox->SetDirectory(start);
    }
    TempDListBox->SetVisible(true);
    // Cleared after SetDirectory, so that filling the list is not taken for a choice by the user.
    // Without a real change, the second click merely closes the list and keeps the result.
    FTempChanged = false;
    return;
  }
  if (FTempChanged) {
    ClearOldButs();
    PgDown->SetEnabled(false);
    FileListBox->SetDirectory(TempDListBox->Directory());
    SetDirText(TempDListBox->Directory());
    ClearBmpBtnClick();
    DisplayAll();
  }
  TempDListBox->SetVisible(false);
}

void TKorvBmpDialog::AddBtnClick() {
  const std::string dir = DirListBox->Directory();
  // An empty or already listed directory is ignored. A new one goes into both lists, which must
  // stay equal because RemoveDirBtnClick later copies one over the other.
  if (!dir.empty() && ComboBoxDir->Items()->IndexOf(dir) < 0) {
    ComboBoxDir->Items()->Add(dir);
    DelListBox->Items()->Add(dir);
    if (ComboBoxDir->Items()->Count() == 1) ComboBoxDir->SetItemIndex(0);
    Tabb->SetPageIndex(0);
    TempDListBox->SetVisible(false);
    SetDirText(dir);
    DisplayAll();
  }
  RemoveDirBtn->SetEnabled(DelListBox->Count() > 0);
}

void TKorvBmpDialog::RemoveDirBtnClick() {
  if (DelListBox->ItemIndex() >= 0) DelListBox->Items()->Delete(DelListBox->ItemIndex());
  // Here the delete list leads and the combo box follows, the reverse of RefreshDelList. With
  // nothing selected the lists stay as they are, but the result is still cleared and the first
  // directory shown.
  ComboBoxDir->Items()->Assign(*DelListBox->Items());
  ComboBoxDir->SetItemIndex(0);
  RemoveDirBtn->SetEnabled(DelListBox->Count() > 0);
  Tabb->SetPageIndex(0);
  TempDListBox->SetVisible(false);
  SetDirText(ComboBoxDir->Items()->Count() > 0 ? ComboBoxDir->Items()->Strings(0) : std::string());
  ClearBmpBtnClick();
  DisplayAll();
}

void TKorvBmpDialog::RefreshDelList() {
  DelListBox->Items()->Assign(*ComboBoxDir->Items());
  RemoveDirBtn->SetEnabled(DelListBox->Count() > 0);
}

// Resets buttons and frames alike, whatever the kind. Closing with OK afterwards hands back a
// picture without a graphic, which empties the property.
void TKorvBmpDialog::ClearBmpBtnClick() {
  for (TMultiBmp* b : MultiBmp) b->SetBtnDown(false);
  AllIconsUp();
  Result()->SetGraphic(nullptr);
  BmpName->SetCaption("(Empty)");
  BmpSize->SetCaption("");
  ClearBmpBtn->SetEnabled(false);
  SaveBtn->SetEnabled(false);
}

void TKorvBmpDialog::SaveBtnClick() {
  if (!Result()->Graphic()) return;
  // Asks before replacing a file, and lets the user name a new one.
  SaveDialog->SetOptions(TOpenOptions{ofHideReadOnly, ofShowHelp, ofOverwritePrompt});
  if (SaveDialog->Execute()) Result()->SaveToFile(SaveDialog->FileName());
}

KORVAN_PUBLISHED(TKorvBmpDialog) {}

// The current directory is remembered here and restored in the destructor, so a change made while
// the editor is in use does not outlast it. If it cannot be read, FSaveDir stays empty and nothing
// is restored.
TKorvBmpEditor::TKorvBmpEditor(TComponent* AOwner)
    : TComponent(AOwner), FPicture(std::make_unique<TPicture>()), FDialog(new TKorvBmpDialog(this)) {
  std::error_code ec;
  FSaveDir = fs::current_path(ec).string();
  FDialog->SetCaption("Z-VOR Computers Glyph Property Editor");
}

TKorvBmpEditor::~TKorvBmpEditor() {
  FPicture.reset();
  std::error_code ec;
  if (!FSaveDir.empty()) fs::current_path(FSaveDir, ec);
  // Deleting the dialog is also what saves its settings, so they are written after Cancel as well
  // as after OK, provided SetGraphType had loaded them.
  delete FDialog;
}

// Works on a copy: FPicture changes only after OK. The result is filled before SetGraphType, which
// inspects its class.
bool TKorvBmpEditor::Execute() {
  FDialog->Result()->SetGraphic(nullptr);
  FDialog->Result()->Assign(FPicture.get());
  FDialog->SetGraphType(FGraphClass);
  // Indexed by kind minus 1, so the order must follow the gt constants: gtBitMap is 4 and gives
  // "(TBitmap)".
  const char* names[] = {"(Glyph)", "(TIcon)", "(TMetaFile)", "(TBitmap)", "(TPicture)"};
  FDialog->ShowResult(names[FDialog->GraphType() - 1]);
  if (FDialog->ShowModal() != mrOk) return false;
  FPicture->Assign(FDialog->Result());
  return true;
}

KORVAN_PUBLISHED(TKorvBmpEditor) {}

// gcBitmap sends the dialog into its glyph kind and makes Edit insist on a TBitmap; gcGraphic lets
// the user switch kinds.
TGraphClass TKorvGraphProp::DeclaredClass() const {
  return PropInfo().Kind == pkBitmap ? gcBitmap : gcGraphic;
}

std::string TKorvGraphProp::GetValue() const {
  auto* g = dynamic_cast<const TGraphic*>(GetObjectValue());
  if (!g || g->Empty()) return "none";
  return "(" + GraphicClassName(g) + ")";
}

// Empties the graphic of each edited object and reports the change once, after the loop.
void TKorvGraphProp::SetValue(const std::string& Value) {
  if (!Value.empty()) return;
  for (int i = 0; i < PropCount(); ++i)
    if (auto* g = dynamic_cast<TGraphic*>(GetObjectValue(i))) g->Assign(nullptr);
  Modified();
}

void TKorvGraphProp::Edit() {
  TKorvBmpEditor editor(nullptr);
  editor.SetGraphClass(DeclaredClass());
  auto* current = dynamic_cast<TGraphic*>(GetObjectValue());
  if (current && !current->Empty()) editor.Picture()->SetGraphic(current);
  if (!editor.Execute()) return;
  // Borrowed from the editor's picture, so it is valid only while editor lives.
  const TGraphic* chosen = editor.Picture()->Graphic();
  // Checked before the loop, so a wrong class leaves all objects unchanged. A null choice passes
  // and empties the property.
  if (chosen && DeclaredClass() == gcBitmap && !dynamic_cast<const TBitmap*>(chosen))
    throw Exception("Invalid Format");
  for (int i = 0; i < PropCount(); ++i)
    if (auto* g = dynamic_cast<TGraphic*>(GetObjectValue(i))) g->Assign(chosen);
  Modified();
}

// Unlike TKorvGraphProp, this tests only whether a graphic is present; one that is present but
// empty still shows its class name.
std::string TKorvPictProp::GetValue() const {
  auto* p = dynamic_cast<const TPicture*>(GetObjectValue());
  if (!p || !p->Graphic()) return "none";
  return "(" + GraphicClassName(p->Graphic()) + ")";
}

void TKorvPictProp::SetValue(const std::string& Value) {
  if (!Value.empty()) return;
  for (int i = 0; i < PropCount(); ++i)
    if (auto* p = dynamic_cast<TPicture*>(GetObjectValue(i))) p->SetGraphic(nullptr);
  Modified();
}

// Sets no graphic class, so the editor keeps gcGraphic and the kind buttons appear. A class check
// is not needed, as the whole picture is assigned, whatever graphic it holds.
void TKorvPictProp::Edit() {
  TKorvBmpEditor editor(nullptr);
  if (auto* p = dynamic_cast<TPicture*>(GetObjectValue())) editor.SetPicture(p);
  if (!editor.Execute()) return;
  for (int i = 0; i < PropCount(); ++i)
    if (auto* p = dynamic_cast<TPicture*>(GetObjectValue(i))) p->Assign(editor.Picture());
  Modified();
}

// Runs from the initialiser of kRegistered, during static initialisation, where the order between
// translation units is not fixed.
void RegisterBmpprop() {
  RegisterClasses<TKvFileList, TKvDirList, TTabbedPages, TKorvBmpDialog, TKorvBmpEditor>();
}

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterBmpprop(), true);

}  // namespace korvan
