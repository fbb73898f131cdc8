/*
 * Checks the library's own controls against form text: registration by class name, child order, a
 * write and read back, and event binding. Forms are built from text or in code, then examined
 * through FindComponent, Controls and the property getters. Components made with new are owned by
 * their form and go with it, unless a test deletes them sooner.
 */
#include <gtest/gtest.h>

#include <memory>

#include "classlib/components/formfile.h"
#include "classlib/components/registry.h"
#include "classlib/controls/extctrls.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

class FormFile : public testing::AppFixture {};

TEST_F(FormFile, EveryFormFileClassOfTheLibraryIsRegisteredAtStart) {
  // Named by text only, as a form file names them: this test mentions none of these classes.
  const char* names[] = {"TForm", "TPanel", "TTimer", "TRadioGroup", "TBevel", "TShape", "TImage", "TLabel",
                         "TGroupBox", "TButton", "TCheckBox", "TRadioButton", "TEdit", "TMemo", "TListBox",
                         "TComboBox", "TScrollBar", "TBitBtn", "TSpeedButton", "TMaskEdit", "TSpinEdit",
                         "TColorGrid", "TOutline", "TImageList", "TListView", "TMenuItem", "TMainMenu",
                         "TPopupMenu", "TOpenDialog", "TSaveDialog", "TColorDialog", "TPrintDialog",
                         "TPrinterSetupDialog"};
  TForm owner(nullptr);
  for (const char* name : names) {
    const TComponentFactory* factory = GetClass(name);
    // An assertion rather than an expectation, because the factory is called through this pointer
    // next.
    ASSERT_NE(factory, nullptr) << name;
    TComponent* made = (*factory)(&owner);
    EXPECT_EQ(made->ClassName(), name);
    // Deleted before the owner goes, so that instances do not pile up in it while the loop runs.
    delete made;
  }
}

// The form keeps its windowless children, here shapes and bevels, ahead of the panels in its
// control list, and keeps file order within each section.
TEST_F(FormFile, ChildrenReadFromAFormKeepWindowlessOnesBelowInFileOrder) {
  std::string text = "object F: TForm\n";
  const char* kinds[] = {"TPanel", "TShape", "TShape", "TPanel", "TBevel", "TPanel"};
  for (int i = 0; i < 6; ++i)
    text += std::string("  object C") + std::to_string(i) + ": " + kinds[i] + "\n  end\n";
  std::unique_ptr<TComponent> root(ReadComponentFromText(text + "end\n", nullptr, "order.dfm"));
  auto* form = dynamic_cast<TForm*>(root.get());
  ASSERT_NE(form, nullptr);
  auto names = [&] {
    std::string s;
    for (int i = 0; i < form->ControlCount(); ++i) s += form->Controls(i)->Name() + " ";
    return s;
  };
  // C1, C2 and C4 are the windowless ones, C0, C3 and C5 the panels.
  EXPECT_EQ(names(), "C1 C2 C4 C0 C3 C5 ");
  // Adding, raising and freeing children afterwards keeps the two sections apart.
  auto* shape = new TShape(form);
  shape->SetName("S");
  shape->SetParent(form);
  // The new shape joins the end of the windowless section, not the end of the list.
  EXPECT_EQ(names(), "C1 C2 C4 S C0 C3 C5 ");
  // Bringing to the front moves a control to the end of its own section: C1 lands behind S but
  // still before C3, while C0 becomes the last of the list.
  dynamic_cast<TControl*>(form->FindComponent("C1"))->BringToFront();
  dynamic_cast<TControl*>(form->FindComponent("C0"))->BringToFront();
  EXPECT_EQ(names(), "C2 C4 S C1 C3 C5 C0 ");
  // Removals from both sections must move the border between them too; otherwise the bevel and
  // panel added below would land in the wrong place.
  delete form->FindComponent("C0");
  delete form->FindComponent("C1");
  delete form->FindComponent("C3");
  EXPECT_EQ(names(), "C2 C4 S C5 ");
  auto* panel = new TPanel(form);
  panel->SetName("P");
  panel->SetParent(form);
  auto* bevel = new TBevel(form);
  bevel->SetName("B");
  bevel->SetParent(form);
  EXPECT_EQ(names(), "C2 C4 S B C5 P ");
}

TEST_F(FormFile, FormWithPanelAndChildSurvivesARoundTrip) {
  TForm form(nullptr);
  form.SetName("Form1");
  form.SetCaption("Probe");
  form.SetBorderStyle(bsDialog);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  auto* panel = new TPanel(&form);
  panel->SetName("Panel1");
  panel->SetParent(&form);
  panel->SetBounds(8, 8, 120, 60);
  panel->SetBevelInner(bvLowered);
  panel->SetAlign(alTop);
  // Owned by the form but parented to the panel, so that the read has to restore two different
  // relations.
  auto* child = new TPanel(&form);
  child->SetName("Panel2");
  child->SetParent(panel);
  child->SetBounds(4, 6, 50, 30);
  child->SetCaption("Child");
  child->SetColor(clRed);
  child->SetAnchors({akLeft, akBottom});
  // The timer has no parent and reaches the text through its owner alone.
  auto* timer = new TTimer(&form);
  timer->SetName("Timer1");
  timer->SetInterval(250);

  const std::string text = WriteComponentToText(&form);
  std::unique_ptr<TComponent> back(ReadComponentFromText(text, nullptr, "probe.dfm"));
  auto* f2 = dynamic_cast<TForm*>(back.get());
  ASSERT_NE(f2, nullptr) << text;
  auto* p2 = dynamic_cast<TPanel*>(f2->FindComponent("Panel1"));
  auto* c2 = dynamic_cast<TPanel*>(f2->FindComponent("Panel2"));
  auto* t2 = dynamic_cast<TTimer*>(f2->FindComponent("Timer1"));
  ASSERT_TRUE(p2 && c2 && t2) << text;
  EXPECT_EQ(p2->Parent(), f2);
  EXPECT_EQ(c2->Parent(), p2);
  EXPECT_EQ(c2->Owner(), f2);
  EXPECT_EQ(f2->Caption(), "Probe");
  EXPECT_EQ(f2->BorderStyle(), bsDialog);
  EXPECT_EQ(f2->ClientWidth(), 300);
  // Compared with the live panel and not with 8, 8, 120, 60, since aligning it to the top may have
  // changed the bounds set before.
  EXPECT_EQ(p2->BoundsRect(), panel->BoundsRect());
  EXPECT_EQ(p2->BevelInner(), bvLowered);
  EXPECT_EQ(p2->Align(), alTop);
  EXPECT_EQ(c2->BoundsRect(), Bounds(4, 6, 50, 30));
  EXPECT_EQ(c2->Caption(), "Child");
  EXPECT_EQ(c2->Color(), clRed);
  EXPECT_EQ(c2->Anchors(), (TAnchors{akLeft, akBottom}));
  EXPECT_EQ(t2->Interval(), 250u);
  // Writing the copy again must give the same text, which also covers written properties not
  // compared one by one above.
  EXPECT_EQ(WriteComponentToText(f2), text);
}

TEST_F(FormFile, EventsBindToTheRootsHandlers) {
  const std::string text =
      "object Form1: TForm\n"
      "  Caption = 'Bound'\n"
      "  object Panel1: TPanel\n"
      "    Left = 0\n"
      "    Top = 0\n"
      "    Width = 50\n"
      "    Height = 20\n"
      "    OnClick = PanelClick\n"
      "  end\n"
      "end\n";
  TForm form(nullptr);
  int clicks = 0;
  // Registered before the read, because the text holds just the name PanelClick and the reader
  // looks it up on the root.
  form.RegisterHandler("PanelClick", TNotifyEvent([&](TObject*) { ++clicks; }));
  ReadRootFromText(text, &form);
  auto* panel = dynamic_cast<TPanel*>(form.FindComponent("Panel1"));
  ASSERT_NE(panel, nullptr);
  // Stops here if the name was not bound, instead of calling an empty event.
  ASSERT_TRUE(panel->OnClick);
  panel->OnClick(panel);
  EXPECT_EQ(clicks, 1);
  // The text names no parent; the link comes from the nesting of the objects.
  EXPECT_EQ(panel->Parent(), &form);
}

}  // namespace
}  // namespace korvan
