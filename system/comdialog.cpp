/*
 * Fills a small modal form from a device control block and writes the user's choices back into it.
 * ShowCommConfigForm drives the sequence: build the form, Load the block, run it modally, and
 * Store only after OK, so a cancelled dialog leaves the caller's block untouched. List positions
 * carry the values: the parity or stop-bits index is itself the code in the block, the data-bits
 * index is the size less five, and the baud rate is read back as text.
 */
#include "system/comdialog.h"

#include <memory>

#include "classlib/rtl/sysutils.h"
#include "system/comports.h"

namespace korvan {

namespace {

// Load and Store use the position in this list as the Parity code, so the order must not change:
// Even, at position 2, is stored as 2.
constexpr const char* kParityNames[] = {"None", "Odd", "Even", "Mark", "Space"};
constexpr const char* kStopNames[] = {"1", "1.5", "2"};
constexpr int kFirstDataBits = 5;

TComboBox* AddRow(TCommConfigForm* Form, int Row, const char* Caption) {
  auto* label = new TLabel(Form);
  label->SetParent(Form);
  label->SetCaption(Caption);
  label->SetBounds(12, 16 + Row * 32, 80, 16);
  auto* box = new TComboBox(Form);
  box->SetParent(Form);
  box->SetStyle(csDropDownList);
  box->SetBounds(100, 12 + Row * 32, 120, 24);
  return box;
}

}  // namespace

TCommConfigForm::TCommConfigForm(TComponent* AOwner) : TForm(AOwner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(236);
  SetClientHeight(176);
  BaudBox = AddRow(this, 0, "Baud rate:");
  DataBox = AddRow(this, 1, "Data bits:");
  ParityBox = AddRow(this, 2, "Parity:");
  StopBox = AddRow(this, 3, "Stop bits:");
  for (Cardinal b : BaudRates) BaudBox->Items()->Add(IntToStr(static_cast<int>(b)));
  for (int d = kFirstDataBits; d <= 8; ++d) DataBox->Items()->Add(IntToStr(d));
  for (const char* p : kParityNames) ParityBox->Items()->Add(p);
  for (const char* s : kStopNames) StopBox->Items()->Add(s);
  OkButton = new TButton(this);
  OkButton->SetParent(this);
  OkButton->SetCaption("OK");
  OkButton->SetModalResult(mrOk);
  OkButton->SetDefault(true);
  OkButton->SetBounds(60, 140, 75, 25);
  CancelButton = new TButton(this);
  CancelButton->SetParent(this);
  CancelButton->SetCaption("Cancel");
  CancelButton->SetModalResult(mrCancel);
  CancelButton->SetCancel(true);
  CancelButton->SetBounds(145, 140, 75, 25);
}

void TCommConfigForm::Load(const DCB& State) {
  const std::string baud = IntToStr(static_cast<int>(State.BaudRate));
  // A rate missing from BaudRates, such as 31250, is appended so that it can be selected and comes
  // back unchanged on OK.
  int i = BaudBox->Items()->IndexOf(baud);
  if (i < 0) i = BaudBox->Items()->Add(baud);
  BaudBox->SetItemIndex(i);
  // 7 data bits select entry 2; a size outside 5 to 8 falls back to entry 3, which is 8 bits.
  DataBox->SetItemIndex(State.ByteSize >= kFirstDataBits && State.ByteSize <= 8
                            ? State.ByteSize - kFirstDataBits
                            : 3);
  ParityBox->SetItemIndex(State.Parity <= SPACEPARITY ? State.Parity : 0);
  StopBox->SetItemIndex(State.StopBits <= TWOSTOPBITS ? State.StopBits : 0);
}

void TCommConfigForm::Store(DCB& State) const {
  // An index of -1 means no selection; the field then keeps its value.
  if (BaudBox->ItemIndex() >= 0)
    State.BaudRate = static_cast<Cardinal>(StrToInt(BaudBox->Items()->Strings(BaudBox->ItemIndex())));
  if (DataBox->ItemIndex() >= 0)
    State.ByteSize = static_cast<std::uint8_t>(DataBox->ItemIndex() + kFirstDataBits);
  if (ParityBox->ItemIndex() >= 0) State.Parity = static_cast<std::uint8_t>(ParityBox->ItemIndex());
  if (StopBox->ItemIndex() >= 0) State.StopBits = static_cast<std::uint8_t>(StopBox->ItemIndex());
}

KORVAN_PUBLISHED(TCommConfigForm) {}

bool ShowCommConfigForm(const std::string& Name, DCB& State) {
  auto form = std::unique_ptr<TCommConfigForm>(new TCommConfigForm(nullptr));
  form->SetCaption(Name + " settings");
  form->Load(State);
  if (form->ShowModal() != mrOk) return false;
  form->Store(State);
  return true;
}

}  // namespace korvan
