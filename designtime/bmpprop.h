// The glyph and picture property editors and their browsing dialog: per picture kind the user
// keeps up to 15 directories, pages through the pictures of one (90 glyph buttons or 12 picture
// frames a page), clicks one to take it and closes with OK. The directory lists and the dialog's
// place live in the settings file BMPProp.Ini.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "designtime/propedit.h"
#include "operating/tasten.h"

namespace korvan {

// The declared class of an edited graphic property.
enum TGraphClass { gcGraphic, gcBitmap, gcIcon, gcMetafile };

// Picture kinds of the dialog.
constexpr int gtGlyph = 1;
constexpr int gtIcon = 2;
constexpr int gtMetaFile = 3;
constexpr int gtBitMap = 4;
constexpr int gtAllFormats = 5;

// Frames of a glyph strip: 1 when narrower than high, else (width + 4) div height.
int GlyphFrameCount(int Width, int Height);
// "BMPProp.Ini" in the user's configuration folder ($XDG_CONFIG_HOME/korvan, else
// ~/.config/korvan).
std::string BmpPropIniName();
// The class name of a picture's graphic, "" when it holds none.
std::string GraphicClassName(const TGraphic* Graphic);

// The files of one directory that match a mask ("*.bmp;*.png", any case), sorted by name.
class TKvFileList : public TListBox {
  KORVAN_CLASS(TKvFileList, TListBox)

 public:
  explicit TKvFileList(TComponent* AOwner);
  const std::string& Directory() const { return FDirectory; }
  // EInOutError when the name is no directory; the list keeps its entries then.
  void SetDirectory(const std::string& Dir);
  const std::string& Mask() const { return FMask; }
  void SetMask(const std::string& Mask);
  void Update();

 private:
  std::string FDirectory;
  std::string FMask = "*.bmp";
};

// The sub-directories of one directory, ".." first; a double click enters one.
class TKvDirList : public TListBox {
  KORVAN_CLASS(TKvDirList, TListBox)

 public:
  explicit TKvDirList(TComponent* AOwner);
  const std::string& Directory() const { return FDirectory; }
  void SetDirectory(const std::string& Dir);  // EInOutError when the name is no directory
  // A file list that follows the directory.
  void SetFileList(TKvFileList* List) { FFileList = List; }
  TNotifyEvent OnChange;

 protected:
  void DblClick() override;

 private:
  std::string FDirectory;
  TKvFileList* FFileList = nullptr;
};

// Pages with a row of tabs above them.
class TTabbedPages : public TPanel {
  KORVAN_CLASS(TTabbedPages, TPanel)

 public:
  explicit TTabbedPages(TComponent* AOwner);
  // Makes one page per caption, in place of the pages there were; the first is shown.
  void SetPages(const std::vector<std::string>& Captions);
  int PageCount() const { return static_cast<int>(FPages.size()); }
  TPanel* Page(int Index) const;  // ERangeError outside 0..PageCount-1
  TSpeedButton* Tab(int Index) const;
  int PageIndex() const { return FPageIndex; }
  void SetPageIndex(int Index);
  void SetPageCaption(int Index, const std::string& Caption);

 private:
  TPanel* FStrip;
  std::vector<TSpeedButton*> FTabs;
  std::vector<TPanel*> FPages;
  int FPageIndex = 0;
};

class TKorvBmpDialog : public TForm {
  KORVAN_CLASS(TKorvBmpDialog, TForm)

 public:
  static constexpr int kGlyphButtons = 90;
  static constexpr int kFrames = 12;
  static constexpr int kMaxDirs = 15;

  explicit TKorvBmpDialog(TComponent* AOwner);
  ~TKorvBmpDialog() override;

  int GraphType() const { return FGraphType; }
  int FileIndex() const { return FFileIndex; }
  TPicture* Result() const { return TabBitmap->Picture(); }
  const TStrings* IniList() const { return FIniList.get(); }
  const std::string& IniName() const { return FIniName; }

  // Handlers and steps of the dialog.
  void FormCreate();
  void FormDestroy();
  void SetGraphType(TGraphClass Class);
  void OptionsSetup();
  void DisplayAll();
  void BtnScrollDown();
  void ComboBoxDirChange();
  void ComboBoxDirKeyDown(Word& Key);
  void DynamicButtonClick(TObject* Sender);
  void BmpBtnClick();
  void IconBtnClick();
  void WMFBtnClick();
  void TempDirBtnClick();
  void TempDListBoxChange();
  void AddBtnClick();
  void RemoveDirBtnClick();
  void ClearBmpBtnClick();
  void SaveBtnClick();
  void AllIconsUp();
  void BitBtnClearClick() { ClearOldButs(); }
  void Display();
  bool NewPage();
  void ClearOldButs();
  static bool DirExists(const std::string& Dir);
  void CreateIniFile();
  void UpdateIniFile();
  void RefreshDelList();
  // Shows the result's name and size and enables Clear and Save when it holds a picture.
  void ShowResult(const std::string& Name);

  TPanel* PanelToolBar;
  TButton* PgDown;
  TLabel* LabelCurr;
  TButton* PgHome;
  TLabel* LabelDir;
  TComboBox* ComboBoxDir;
  TPanel* BmpPanel;
  TMultiBmp* MultiBmp[kGlyphButtons];
  TPanel* IconPanel;
  TPanel* Icon[kFrames];
  TImage* Image[kFrames];
  TTabbedPages* Tabb;
  TImage* TabBitmap;
  TButton* TempDirBtn;
  TPanel* SelPanel;
  TSpeedButton* BmpBtn;
  TSpeedButton* IconBtn;
  TSpeedButton* WMFBtn;
  TKvDirList* TempDListBox;
  TButton* AddBtn;
  TKvDirList* DirListBox;
  TKvFileList* FileListBox;
  TComboBox* FilterComboBox;
  TButton* RemoveDirBtn;
  TListBox* DelListBox;
  TGroupBox* GroupBox1;
  TLabel* BmpName;
  TLabel* BmpSize;
  TButton* ClearBmpBtn;
  TButton* EditCancelBtn;
  TButton* EditOkBtn;
  TButton* HelpBtn;
  TButton* SaveBtn;
  TSaveDialog* SaveDialog;

 private:
  // Fills the page's positions from the first on with the files from FFileIndex on.
  void FillPage(const char* LoadError);
  void SetDirText(const std::string& Text);  // without the change handler
  void SetKindFilter(int Kind);
  // The kind buttons: the kind's directories and its first page.
  void ChooseKind(int Kind);
  int PageSize() const { return FGraphType == gtGlyph ? kGlyphButtons : kFrames; }

  int FGraphType = gtGlyph;
  int FFileIndex = 0;
  bool FTempChanged = false;
  bool FIniLoaded = false;
  bool FQuiet = false;
  std::unique_ptr<TStringList> FIniList;
  std::string FIniName;
};

class TKorvBmpEditor : public TComponent {
  KORVAN_CLASS(TKorvBmpEditor, TComponent)

 public:
  explicit TKorvBmpEditor(TComponent* AOwner);
  ~TKorvBmpEditor() override;

  TGraphClass GraphClass() const { return FGraphClass; }
  void SetGraphClass(TGraphClass v) { FGraphClass = v; }
  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(const TPicture* Value) { FPicture->Assign(Value); }
  TKorvBmpDialog* Dialog() const { return FDialog; }
  // True when the user closed the dialog with OK; the picture then holds the choice.
  bool Execute();

 private:
  TGraphClass FGraphClass = gcGraphic;
  std::unique_ptr<TPicture> FPicture;
  TKorvBmpDialog* FDialog;
  std::string FSaveDir;
};

// Graphic properties (button glyphs): "none" or "(TBitmap)", the dialog on Edit.
class TKorvGraphProp : public TClassProperty {
 public:
  using TClassProperty::TClassProperty;
  static const char* StaticEditorName() { return "TKorvGraphProp"; }
  std::string ClassName() const override { return StaticEditorName(); }
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  std::string GetValue() const override;
  // An empty text empties the property; any other is ignored.
  void SetValue(const std::string& Value) override;
  // Raises Exception "Invalid Format" when the chosen picture is not of the property's class.
  void Edit() override;
  TGraphClass DeclaredClass() const;
};

// Picture properties: the same dialog on the whole picture.
class TKorvPictProp : public TPropertyEditor {
 public:
  using TPropertyEditor::TPropertyEditor;
  static const char* StaticEditorName() { return "TKorvPictProp"; }
  std::string ClassName() const override { return StaticEditorName(); }
  TPropertyAttributes GetAttributes() const override { return {paDialog}; }
  std::string GetValue() const override;
  void SetValue(const std::string& Value) override;
  void Edit() override;
};

// Registers the unit's classes for form files.
void RegisterBmpprop();

}  // namespace korvan
