/*
 * Demonstrates two box lines in one window. In the first, eight check boxes set the status of the
 * boxes and eight more enable them, and a click on a box toggles its status check in return. The
 * second shows a byte put together from two hexadecimal digit spinners, with checks for its bit
 * order and orientation. The constructor wires everything by name: handlers first, then the form
 * resource, then the pointers to its parts.
 */
#include "showcase/fboxline.h"

#include <string>
#include "showcase/glyphs.h"
#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TBoxLineDemo* BoxLineDemo = nullptr;

KORVAN_PUBLISHED(TBoxLineDemo) {}

namespace {
// Runs during static initialisation; the value is unused, only the registration counts. The opener
// keeps a reference to the BoxLineDemo variable, which is still null at that point.
const bool kRegistered = RegisterDemoWindowOf("BoxLineBtn", BoxLineDemo);
}  // namespace

TBoxLineDemo::TBoxLineDemo(TComponent* AOwner) : TForm(AOwner) {
  // The handler names are registered ahead of ReadComponentRes, so they exist by the time the form
  // resource is read.
  RegisterHandler("StatusClick", &TBoxLineDemo::StatusClick);
  RegisterHandler("EnableClick", &TBoxLineDemo::EnableClick);
  RegisterHandler("BoxLine1Box0Click", &TBoxLineDemo::BoxLine1Box0Click);
  RegisterHandler("BoxLine1Box1Click", &TBoxLineDemo::BoxLine1Box1Click);
  RegisterHandler("BoxLine1Box2Click", &TBoxLineDemo::BoxLine1Box2Click);
  RegisterHandler("BoxLine1Box3Click", &TBoxLineDemo::BoxLine1Box3Click);
  RegisterHandler("BoxLine1Box4Click", &TBoxLineDemo::BoxLine1Box4Click);
  RegisterHandler("BoxLine1Box5Click", &TBoxLineDemo::BoxLine1Box5Click);
  RegisterHandler("BoxLine1Box6Click", &TBoxLineDemo::BoxLine1Box6Click);
  RegisterHandler("BoxLine1Box7Click", &TBoxLineDemo::BoxLine1Box7Click);
  RegisterHandler("OrderCheckClick", &TBoxLineDemo::OrderCheckClick);
  RegisterHandler("VertCheckClick", &TBoxLineDemo::VertCheckClick);
  RegisterHandler("NibbleChanging", &TBoxLineDemo::NibbleChanging);
  RegisterHandler("LowNibbleWrapCarry", &TBoxLineDemo::LowNibbleWrapCarry);
  RegisterHandler("LowNibbleWrapBorrow", &TBoxLineDemo::LowNibbleWrapBorrow);
  ReadComponentRes("TBOXLINEDEMO", this);
  // Works only once the resource is read, as the parts do not exist earlier. FormPart gives
  // nullptr for a missing part, and the code below uses both box lines unchecked, so the resource
  // must contain them under these names.
  BoxLine1 = FormPart<TBoxLine>(this, "BoxLine1");
  BoxLine2 = FormPart<TBoxLine>(this, "BoxLine2");
  HighNibble = FormPart<TSpin7Seg>(this, "HighNibble");
  LowNibble = FormPart<TSpin7Seg>(this, "LowNibble");
  VertCheck = FormPart<TCheckBox>(this, "VertCheck");
  OrderCheck = FormPart<TCheckBox>(this, "OrderCheck");
  for (int n = 0; n < 8; ++n) {
    // The checks are numbered from 1 in a single run: box 0 has LedCheck1 for its status and
    // LedCheck9 for enabling, box 7 has LedCheck8 and LedCheck16.
    Status[n] = FormPart<TLedCheck>(this, ("LedCheck" + std::to_string(n + 1)).c_str());
    Enable[n] = FormPart<TLedCheck>(this, ("LedCheck" + std::to_string(n + 9)).c_str());
  }
  // The boxes' characters, captions and glyphs.
  static const char* const kLong[] = {"Switch1", "Switch2", "Input 1", "Input 2", "Main", "Check", "Empty", "Running"};
  auto glyphs = MakeGlyphStrip(TGlyphStrip::FunctionOff);
  TBitmap on(32, 32), off(32, 32);
  // The strip holds its pictures side by side, 32 pixels wide each: the first becomes the "on"
  // glyph, the second the "off" glyph.
  on.Canvas()->CopyRect(Rect(0, 0, 32, 32), glyphs->Canvas(), Rect(0, 0, 32, 32));
  off.Canvas()->CopyRect(Rect(0, 0, 32, 32), glyphs->Canvas(), Rect(32, 0, 64, 32));
  for (int n = 0; n < 8; ++n) {
    TBoxLBox* b = BoxLine1->Box(n);
    b->SetCharOn('1');
    b->SetCharOff('0');
    b->SetCaptShort(static_cast<char>('0' + n));
    b->SetCaptLong(kLong[n]);
    // Boxes 2 and 3, the two inputs, go without glyphs.
    if (n != 2 && n != 3) {
      b->SetGlyphOn(&on);
      b->SetGlyphOff(&off);
      b->SetEnableGlyphs(true);
    }
    TBoxLBox* c = BoxLine2->Box(n);
    c->SetCharOn('H');
    c->SetCharOff('L');
    c->SetCaptLong("Bit " + std::to_string(n));
  }
}

void TBoxLineDemo::StatusClick(TObject* Sender) {
  // One handler serves all eight checks; comparing Sender with the array finds the box that
  // belongs to the clicked one.
  for (int n = 0; n < 8; ++n)
    if (Sender == Status[n]) BoxLine1->Box(n)->SetStatus(Status[n]->Checked());
}
void TBoxLineDemo::EnableClick(TObject* Sender) {
  for (int n = 0; n < 8; ++n)
    if (Sender == Enable[n]) BoxLine1->Box(n)->SetEnabled(Enable[n]->Checked());
}
void TBoxLineDemo::BoxClick(int N) {
  // The check holds the state: it is flipped first and the box then copies it, so the two agree
  // after a click on either.
  Status[N]->SetChecked(!Status[N]->Checked());
  BoxLine1->Box(N)->SetStatus(Status[N]->Checked());
}
void TBoxLineDemo::BoxLine1Box0Click(TObject*) { BoxClick(0); }
void TBoxLineDemo::BoxLine1Box1Click(TObject*) { BoxClick(1); }
void TBoxLineDemo::BoxLine1Box2Click(TObject*) { BoxClick(2); }
void TBoxLineDemo::BoxLine1Box3Click(TObject*) { BoxClick(3); }
void TBoxLineDemo::BoxLine1Box4Click(TObject*) { BoxClick(4); }
void TBoxLineDemo::BoxLine1Box5Click(TObject*) { BoxClick(5); }
void TBoxLineDemo::BoxLine1Box6Click(TObject*) { BoxClick(6); }
void TBoxLineDemo::BoxLine1Box7Click(TObject*) { BoxClick(7); }
void TBoxLineDemo::OrderCheckClick(TObject*) { BoxLine2->SetOrderUp(OrderCheck->Checked()); }
void TBoxLineDemo::VertCheckClick(TObject*) { BoxLine2->SetOrientation(VertCheck->Checked() ? orVertical : orHorizontal); }
void TBoxLineDemo::NibbleChanging(TObject*) {
  // The high digit counts sixteen: 10 and 5 give 10 * 16 + 5 = 165, or $A5.
  BoxLine2->SetBoxStatByte(static_cast<Byte>(HighNibble->ValueInt() * 16 + LowNibble->ValueInt()));
}
void TBoxLineDemo::LowNibbleWrapCarry(TObject* Sender) {
  // The mask keeps the digit in 0 to 15: 15 + 1 = 16 becomes 0, so a carry out of the high digit
  // is dropped.
  HighNibble->SetValueInt((HighNibble->ValueInt() + 1) & 15);
  NibbleChanging(Sender);
}
void TBoxLineDemo::LowNibbleWrapBorrow(TObject* Sender) {
  // Going below zero wraps as well: 0 - 1 = -1, and -1 & 15 is 15.
  HighNibble->SetValueInt((HighNibble->ValueInt() - 1) & 15);
  // Called directly so that BoxLine2 takes on the new high digit.
  NibbleChanging(Sender);
}

}  // namespace korvan
