// A form holding every standard control: it survives a form-file round trip, and its picture
// is left in $KORVAN_ARTIFACTS for a person to look at. Bevels, shapes and images by pixels.
#include <gtest/gtest.h>

#include <memory>

#include "classlib/components/formfile.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/colorgrd.h"
#include "classlib/controls/comctrls.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/mask.h"
#include "classlib/controls/menus.h"
#include "classlib/controls/outline.h"
#include "classlib/controls/spin.h"
#include "classlib/controls/stdctrls.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

// Builds one form with the standard controls and puts it to two uses: it is written as form-file
// text, read back and compared, and it is shown so that its composed image can be dumped and
// probed. Further tests read hand-written form text, check which pen and brush properties a shape
// writes, and probe pixels of single controls. Add makes the form the owner and takes the parent
// separately, so FindComponent on the form finds a control even when it sits in a panel. Names and
// values set in BuildShowcase recur in the tests and must change with them.
template <class T>
T* Add(TForm* form, TWinControl* parent, const char* name, int x, int y, int w, int h) {
  auto* c = new T(form);
  c->SetName(name);
  c->SetParent(parent);
  c->SetBounds(x, y, w, h);
  return c;
}

// Every control once, with properties away from their defaults.
TForm* BuildShowcase() {
  // The form has no owner, so it belongs to the caller; both tests that use it hold it in a
  // unique_ptr.
  auto* f = new TForm(nullptr);
  f->SetName("StdForm");
  f->SetCaption("Standard controls");
  f->SetBorderStyle(bsSingle);
  f->SetClientWidth(560);
  f->SetClientHeight(400);
  auto* menu = new TPopupMenu(f);
  menu->SetName("Popup1");
  auto* item = new TMenuItem(f);
  item->SetName("OpenItem");
  item->SetCaption("&Open");
  item->SetShortCut(ShortCut('O', {ssCtrl}));
  item->SetChecked(true);
  menu->Items()->Add(item);
  auto* sub = new TMenuItem(f);
  sub->SetName("SubItem");
  sub->SetCaption("Recent");
  // Added to the item and not to the menu, so OpenItem heads a submenu of one entry, which the
  // round trip checks as Items(0).
  item->Add(sub);
  auto* panel = Add<TPanel>(f, f, "ToolBar", 0, 0, 560, 34);
  panel->SetAlign(alTop);
  auto* sp1 = Add<TSpeedButton>(f, panel, "DcBtn", 4, 4, 40, 26);
  sp1->SetCaption("DC");
  sp1->SetGroupIndex(1);
  sp1->SetDown(true);
  auto* sp2 = Add<TSpeedButton>(f, panel, "AcBtn", 44, 4, 40, 26);
  sp2->SetCaption("AC");
  sp2->SetGroupIndex(1);
  auto* sp3 = Add<TSpeedButton>(f, panel, "FlatBtn", 90, 4, 40, 26);
  sp3->SetCaption("Flat");
  sp3->SetFlat(true);
  auto* label = Add<TLabel>(f, f, "NameLabel", 10, 44, 60, 17);
  label->SetCaption("&Name:");
  auto* edit = Add<TEdit>(f, f, "NameEdit", 70, 40, 120, 21);
  edit->SetText("Korvan");
  edit->SetMaxLength(20);
  edit->SetPopupMenu(menu);
  label->SetFocusControl(edit);
  auto* mask = Add<TMaskEdit>(f, f, "ZipEdit", 200, 40, 70, 21);
  mask->SetEditMask("!00000;1;_");
  mask->SetText("12345");
  auto* spin = Add<TSpinEdit>(f, f, "CountSpin", 280, 40, 60, 22);
  spin->SetMaxValue(99);
  spin->SetValue(42);
  auto* ok = Add<TBitBtn>(f, f, "OkBtn", 350, 40, 90, 26);
  ok->SetKind(bkOK);
  auto* close = Add<TBitBtn>(f, f, "CloseBtn", 450, 40, 100, 26);
  // The kind brings a caption of its own, so the caption meant to stand is set after it.
  close->SetKind(bkClose);
  // A hex escape takes every hex digit that follows, and the e of the ending is one; splitting the
  // literal keeps \x9F a single byte.
  close->SetCaption("&Schlie\xC3\x9F" "en");
  auto* button = Add<TButton>(f, f, "PrintBtn", 350, 72, 90, 25);
  button->SetCaption("&Print");
  auto* help = Add<TBitBtn>(f, f, "HelpBtn", 450, 72, 100, 26);
  help->SetKind(bkHelp);
  auto* group = Add<TGroupBox>(f, f, "Options", 10, 70, 160, 70);
  group->SetCaption("Options");
  auto* check = Add<TCheckBox>(f, group, "LoudCheck", 10, 18, 120, 17);
  check->SetCaption("&Loud");
  check->SetChecked(true);
  auto* radio = Add<TRadioButton>(f, group, "QuietRadio", 10, 40, 120, 17);
  radio->SetCaption("Quiet");
  radio->SetChecked(true);
  auto* rg = Add<TRadioGroup>(f, f, "ColourGroup", 180, 70, 160, 70);
  rg->SetCaption("Colour");
  // The items must be there before the index, since index 2 means the third button, blue. Two
  // columns put the four buttons in two rows.
  rg->Items()->SetText("red\ngreen\nblue\nwhite\n");
  rg->SetColumns(2);
  rg->SetItemIndex(2);
  auto* memo = Add<TMemo>(f, f, "Notes", 10, 150, 160, 80);
  memo->Lines()->SetText("A memo with a few lines\nof text, wrapped\nat the right edge\nand a bar\nmore\nmore\n");
  memo->SetScrollBars(ssVertical);
  auto* list = Add<TListBox>(f, f, "Channels", 180, 150, 100, 80);
  for (const char* s : {"Channel 1", "Channel 2", "Channel 3", "Channel 4", "Channel 5", "Channel 6"})
    list->Items()->Add(s);
  list->SetItemIndex(1);
  auto* combo = Add<TComboBox>(f, f, "Lines", 290, 150, 120, 21);
  combo->SetStyle(csDropDownList);
  for (const char* s : {"line 1", "line 2", "line 3", "line 4"}) combo->Items()->Add(s);
  combo->SetItemIndex(0);
  auto* combo2 = Add<TComboBox>(f, f, "Entry", 290, 180, 120, 21);
  combo2->Items()->Add("typed");
  combo2->SetText("typed");
  auto* hbar = Add<TScrollBar>(f, f, "Level", 290, 210, 120, 16);
  hbar->SetParams(30, 0, 100);
  auto* vbar = Add<TScrollBar>(f, f, "Gain", 420, 110, 16, 120);
  vbar->SetKind(sbVertical);
  // Changing the kind swaps width and height, which would turn 16 by 120 into 120 by 16, so the
  // bounds are given again.
  vbar->SetBounds(420, 110, 16, 120);
  vbar->SetLargeChange(10);
  auto* grid = Add<TColorGrid>(f, f, "Colours", 440, 110, 112, 56);
  grid->SetGridOrdering(go8x2);
  grid->SetForegroundIndex(9);
  grid->SetBackgroundIndex(14);
  auto* bevel = Add<TBevel>(f, f, "Frame", 440, 172, 112, 30);
  bevel->SetShape(bsFrame);
  auto* shape = Add<TShape>(f, f, "Lamp", 444, 176, 30, 22);
  shape->SetShape(stEllipse);
  shape->Brush()->SetColor(clLime);
  auto* image = Add<TImage>(f, f, "Icon", 480, 174, 26, 26);
  TBitmap pic(24, 24);
  pic.Canvas()->Brush()->SetColor(clNavy);
  pic.Canvas()->FillRect(Rect(0, 0, 24, 24));
  pic.Canvas()->Brush()->SetColor(clYellow);
  pic.Canvas()->FillRect(Rect(6, 6, 18, 18));
  image->Picture()->SetBitmap(&pic);
  image->SetCenter(true);
  auto* tree = Add<TOutline>(f, f, "Dirs", 10, 240, 160, 150);
  // An outline index is a place in the tree order, so an insertion shifts the items behind it.
  // Here the root is 1 and windows 2, and the later additions go in behind them as 3, 4 and 5,
  // which keeps both saved indexes good.
  const int root = tree->Add(0, "c:\\");
  const int win = tree->AddChild(root, "windows");
  tree->AddChild(win, "system");
  tree->AddChild(root, "temp");
  tree->AddChild(root, "users");
  // Expanding comes before the selection because an item under a closed parent cannot be selected;
  // the outline throws EOutlineError for it.
  tree->FullExpand();
  tree->SetSelectedItem(win);
  auto* images = new TImageList(f);
  images->SetName("SmallIcons");
  TBitmap icon(16, 16);
  icon.Canvas()->Brush()->SetColor(clOlive);
  icon.Canvas()->FillRect(Rect(0, 0, 16, 16));
  icon.Canvas()->Brush()->SetColor(clYellow);
  icon.Canvas()->FillRect(Rect(1, 4, 15, 14));
  images->Add(&icon);
  auto* files = Add<TListView>(f, f, "Files", 180, 240, 370, 150);
  files->SetViewStyle(vsReport);
  files->SetSmallImages(images);
  // Naming std::pair in the first entry fixes the element type, which lets the others be plain
  // braces. The widths add up to 320 and leave room in the 370 of the view.
  for (auto [name, width] : {std::pair{"Name", 140}, {"Size", 70}, {"Modified", 110}}) {
    TListColumn* col = files->Columns()->Add();
    col->SetCaption(name);
    col->SetWidth(width);
  }
  files->Columns()->Items(1)->SetAlignment(taRightJustify);
  // The caption fills the first column and the subitems the next ones in the order they are added,
  // so the size must come before the time.
  for (auto [name, size] : {std::pair{"readme.txt", "1234"}, {"scope.exe", "65536"}, {"data", "0"}}) {
    TListItem* it = files->Items()->Add();
    it->SetCaption(name);
    it->SetImageIndex(0);
    it->SubItems()->Add(size);
    it->SubItems()->Add("01/02/2024 10:00");
  }
  files->SetSelected(files->Items()->Item(1));
  return f;
}

class StdForm : public testing::AppFixture {};

TEST_F(StdForm, EveryControlSurvivesAFormFileRoundTrip) {
  std::unique_ptr<TForm> form(BuildShowcase());
  const std::string text = WriteComponentToText(form.get());
  std::unique_ptr<TComponent> back(ReadComponentFromText(text, nullptr, "stdform.dfm"));
  auto* f = dynamic_cast<TForm*>(back.get());
  ASSERT_NE(f, nullptr) << text;
  // Equal texts cover all that is written, but a property left out by the writer is missing from
  // both. The checks below look at the objects to catch that.
  EXPECT_EQ(WriteComponentToText(f), text);
  auto find = [f](const char* name) { return f->FindComponent(name); };
  EXPECT_TRUE(dynamic_cast<TSpeedButton*>(find("DcBtn"))->Down());
  EXPECT_EQ(dynamic_cast<TEdit*>(find("NameEdit"))->Text(), "Korvan");
  // Links must lead to the components of the new form, so they are compared as pointers with what
  // find returns there.
  EXPECT_EQ(dynamic_cast<TEdit*>(find("NameEdit"))->PopupMenu(), find("Popup1"));
  EXPECT_EQ(dynamic_cast<TLabel*>(find("NameLabel"))->FocusControl(), find("NameEdit"));
  EXPECT_EQ(dynamic_cast<TMaskEdit*>(find("ZipEdit"))->Text(), "12345");
  EXPECT_EQ(dynamic_cast<TSpinEdit*>(find("CountSpin"))->Value(), 42);
  auto* close = dynamic_cast<TBitBtn*>(find("CloseBtn"));
  EXPECT_EQ(close->Kind(), bkClose);
  EXPECT_EQ(close->Caption(), "&Schlie\xC3\x9F" "en");
  EXPECT_EQ(dynamic_cast<TBitBtn*>(find("OkBtn"))->ModalResult(), mrOk);
  EXPECT_TRUE(dynamic_cast<TCheckBox*>(find("LoudCheck"))->Checked());
  EXPECT_EQ(dynamic_cast<TRadioButton*>(find("QuietRadio"))->Parent(), find("Options"));
  auto* rg = dynamic_cast<TRadioGroup*>(find("ColourGroup"));
  EXPECT_EQ(rg->ItemIndex(), 2);
  ASSERT_EQ(rg->ButtonCount(), 4);
  EXPECT_TRUE(rg->Buttons(2)->Checked());
  EXPECT_EQ(dynamic_cast<TMemo*>(find("Notes"))->Lines()->Count(), 6);
  EXPECT_EQ(dynamic_cast<TListBox*>(find("Channels"))->Items()->Count(), 6);
  EXPECT_EQ(dynamic_cast<TComboBox*>(find("Lines"))->Text(), "line 1");
  EXPECT_EQ(dynamic_cast<TComboBox*>(find("Entry"))->Text(), "typed");
  EXPECT_EQ(dynamic_cast<TScrollBar*>(find("Gain"))->Kind(), sbVertical);
  EXPECT_EQ(dynamic_cast<TScrollBar*>(find("Level"))->Position(), 30);
  EXPECT_EQ(dynamic_cast<TColorGrid*>(find("Colours"))->ForegroundColor(), clRed);
  EXPECT_EQ(dynamic_cast<TShape*>(find("Lamp"))->Brush()->Color(), clLime);
  EXPECT_EQ(dynamic_cast<TBevel*>(find("Frame"))->Shape(), bsFrame);
  EXPECT_EQ(dynamic_cast<TImage*>(find("Icon"))->Picture()->Width(), 24);
  auto* item = dynamic_cast<TMenuItem*>(find("OpenItem"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetParentMenu(), find("Popup1"));
  EXPECT_EQ(item->ShortCut(), ShortCut('O', {ssCtrl}));
  ASSERT_EQ(item->Count(), 1);
  EXPECT_EQ(item->Items(0), find("SubItem"));
  EXPECT_EQ(dynamic_cast<TListView*>(find("Files"))->SmallImages(), find("SmallIcons"));
  // The class stands right after object only for a component without a name; QuietRadio is written
  // with its name first and does not match.
  EXPECT_EQ(text.find("object TRadioButton"), std::string::npos) << "a radio group's buttons are not stored";
}

TEST_F(StdForm, ReadsTheFormFilesOfThePrograms) {
  // The order of the lines matters: Caption stands before Kind, and ItemIndex before the Items it
  // counts in, so the reader must not let a later property undo an earlier one.
  const std::string text =
      "object Demo: TForm\n"
      "  object ExitBtn: TBitBtn\n"
      "    Left = 8\n    Top = 8\n    Width = 90\n    Height = 25\n"
      "    Caption = '&Schlie'#223'en'\n"
      "    Kind = bkClose\n"
      "  end\n"
      "  object Zip: TMaskEdit\n"
      "    Left = 8\n    Top = 40\n    Width = 60\n    Height = 21\n"
      "    EditMask = '!00000;0;_'\n"
      "    Text = '4711'\n"
      "  end\n"
      "  object Lamp: TShape\n"
      "    Brush.Color = clRed\n"
      "    Shape = stCircle\n"
      "  end\n"
      "  object Picker: TRadioGroup\n"
      "    Columns = 4\n"
      "    ItemIndex = 1\n"
      "    Items.Strings = (\n      'black'\n      'red')\n"
      "  end\n"
      "end\n";
  std::unique_ptr<TComponent> back(ReadComponentFromText(text, nullptr, "demo.dfm"));
  auto* f = dynamic_cast<TForm*>(back.get());
  ASSERT_NE(f, nullptr);
  auto* exit = dynamic_cast<TBitBtn*>(f->FindComponent("ExitBtn"));
  EXPECT_EQ(exit->Caption(), "&Schlie\xC3\x9F" "en") << "a caption read before Kind stands";
  // Five places and four digits, so the last place still shows the blank character.
  EXPECT_EQ(dynamic_cast<TMaskEdit*>(f->FindComponent("Zip"))->EditText(), "4711_");
  EXPECT_EQ(dynamic_cast<TShape*>(f->FindComponent("Lamp"))->Brush()->Color(), clRed);
  auto* picker = dynamic_cast<TRadioGroup*>(f->FindComponent("Picker"));
  // ItemIndex 1 was read while the group had no buttons and has to hold until the items arrive.
  EXPECT_EQ(picker->ItemIndex(), 1);
  EXPECT_TRUE(picker->Buttons(1)->Checked());
}

TEST_F(StdForm, AShapeWritesWhatItsPenAndBrushChanged) {
  TForm form(nullptr);
  form.SetName("Form1");
  auto* shape = Add<TShape>(&form, &form, "Lamp", 10, 10, 30, 22);
  shape->Pen()->SetWidth(3);
  shape->Pen()->SetMode(pmXor);
  // The colour goes before the style, since setting a colour on a clear brush can make it solid
  // again.
  shape->Brush()->SetColor(clRed);
  shape->Brush()->SetStyle(bsClear);
  const std::string text = WriteComponentToText(&form);
  for (const char* line : {"Brush.Color = clRed", "Brush.Style = bsClear", "Pen.Mode = pmXor", "Pen.Width = 3"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  // Width and mode alone were changed on the pen, so its colour and style must stay out of the
  // text.
  for (const char* line : {"Pen.Color", "Pen.Style"}) EXPECT_EQ(text.find(line), std::string::npos) << line;
  std::unique_ptr<TComponent> back(ReadComponentFromText(text, nullptr, "lamp.dfm"));
  auto* read = dynamic_cast<TShape*>(back->FindComponent("Lamp"));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Pen()->Width(), 3);
  EXPECT_EQ(read->Pen()->Mode(), pmXor);
  EXPECT_EQ(read->Pen()->Color(), clBlack);
  EXPECT_EQ(read->Brush()->Color(), clRed);
  EXPECT_EQ(read->Brush()->Style(), bsClear) << "the colour, read first, leaves the style to come";
}

TEST_F(StdForm, BevelShapeAndImagePixels) {
  testing::FormHost host(200, 120);
  auto* bevel = new TBevel(host.Form());
  bevel->SetParent(host.Form());
  bevel->SetBounds(10, 10, 50, 40);
  auto* shape = new TShape(host.Form());
  shape->SetParent(host.Form());
  shape->SetBounds(70, 10, 40, 40);
  shape->Brush()->SetColor(clRed);
  auto* image = new TImage(host.Form());
  image->SetParent(host.Form());
  image->SetBounds(120, 10, 40, 40);
  TBitmap pic(10, 10);
  pic.Canvas()->Brush()->SetColor(clBlue);
  pic.Canvas()->FillRect(Rect(0, 0, 10, 10));
  image->Picture()->SetBitmap(&pic);
  // One step of a sequence: set changes the control, then the pixel at x, y within that control is
  // compared with color.
  struct Probe {
    const char* what;
    std::function<void()> set;
    TControl* control;
    int x, y;
    TColor color;
  };
  // The steps build on each other and cannot be reordered; an empty set tests the state left
  // before. The top line is drawn with the bevel still raised. For the 10-pixel picture, point 2,
  // 2 is inside and 30, 30 outside, stretching covers both, and centring moves it to 15 through
  // 24, which uncovers 2, 2.
  const std::vector<Probe> probes = {
      {"lowered box: top-left shadow", [] {}, bevel, 0, 0, clBtnShadow},
      {"lowered box: bottom-right highlight", [] {}, bevel, 49, 39, clBtnHighlight},
      {"raised box", [&] { bevel->SetStyle(bsRaised); }, bevel, 0, 0, clBtnHighlight},
      {"top line", [&] { bevel->SetShape(bsTopLine); }, bevel, 20, 1, clBtnShadow},
      {"top line leaves the rest", [] {}, bevel, 20, 20, clBtnFace},
      {"rectangle outline", [] {}, shape, 0, 20, clBlack},
      {"rectangle fill", [] {}, shape, 20, 20, clRed},
      {"circle leaves its corner", [&] { shape->SetShape(stCircle); }, shape, 1, 1, clBtnFace},
      {"image at the top-left", [] {}, image, 2, 2, clBlue},
      {"image does not stretch", [] {}, image, 30, 30, clBtnFace},
      {"stretched image", [&] { image->SetStretch(true); }, image, 30, 30, clBlue},
      {"centred image", [&] { image->SetStretch(false); image->SetCenter(true); }, image, 2, 2, clBtnFace},
  };
  for (const Probe& p : probes) {
    p.set();
    EXPECT_TRUE(testing::PixelIs(host, p.control, p.x, p.y, p.color)) << p.what;
  }
}

TEST_F(StdForm, PictureOfEveryControl) {
  std::unique_ptr<TForm> form(BuildShowcase());
  form->Show();
  auto* edit = dynamic_cast<TEdit*>(form->FindComponent("NameEdit"));
  edit->SetFocus();
  edit->SetSelStart(3);
  Application->ProcessMessages();
  // Taken after the messages are processed, so that the paints set off by showing and focusing are
  // in it.
  TBitmap* image = form->ComposedImage();
  const std::string path = testing::DumpImage(image, "stdcontrols");
  // An empty path is no failure; the pixel checks run either way.
  if (!path.empty()) SUCCEED() << path;
  // A few pixels that say the classic look came out: the button face, a sunken edit edge
  // and the window colour inside it.
  const TPoint o = form->ClientOffset();
  // The image includes the frame around the client area, so each point is shifted by o. 70, 40 is
  // the corner of NameEdit, and 110 pixels further in its 120 is past the end of the short text.
  EXPECT_TRUE(testing::PixelIs(image, o.x + 70, o.y + 40, clBtnShadow));
  EXPECT_TRUE(testing::PixelIs(image, o.x + 70 + 110, o.y + 40 + 10, clWindow));
  EXPECT_TRUE(testing::PixelIs(image, o.x + 350, o.y + 72, clBtnHighlight)) << "the Print button's face";
  form->Hide();
}

}  // namespace
}  // namespace korvan
