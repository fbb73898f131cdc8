// The serial settings dialog that programs get when no other is installed: baud rate, data
// bits, parity and stop bits of a device control block in four lists, OK and Cancel.
#pragma once

#include <string>

#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "os/serial.h"

namespace korvan {

class TCommConfigForm : public TForm {
  KORVAN_CLASS(TCommConfigForm, TForm)
 public:
  explicit TCommConfigForm(TComponent* AOwner);

  // Shows State's values; a baud rate outside the list joins it.
  void Load(const DCB& State);
  // Writes the chosen values into State; the other fields stay.
  void Store(DCB& State) const;

  TComboBox* BaudBox;
  TComboBox* DataBox;
  TComboBox* ParityBox;
  TComboBox* StopBox;
  TButton* OkButton;
  TButton* CancelButton;
};

// Runs the dialog modally for the named port; true (State edited) when closed with OK.
bool ShowCommConfigForm(const std::string& Name, DCB& State);

}  // namespace korvan
