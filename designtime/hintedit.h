// The hint editor: a control's Hint holds the short hint (before the first "|") and the long
// one for a status line (after it); the dialog edits the two apart, the short one as lines.
#pragma once

#include <string>
#include <vector>

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "designtime/propedit.h"

namespace korvan {

// Character 13 ends a line, an empty one too; every other character, 10 included, belongs to
// the line; a last line is kept only when it is not empty.
std::vector<std::string> SplitHintLines(const std::string& Text);
// The lines joined with character 13 between them (none after the last).
std::string JoinHintLines(const std::vector<std::string>& Lines);

class TfrmHintEditor : public TForm {
  KORVAN_CLASS(TfrmHintEditor, TForm)

 public:
  explicit TfrmHintEditor(TComponent* AOwner);

  // Fills the fields from a Hint value, and builds the value back from them.
  void LoadHint(const std::string& Value);
  std::string HintValue() const;

  // The short hint's lines as one line, a blank between them, into txtHint.
  void btnCopyClick(TObject* Sender);

  TLabel* lblTip;
  TMemo* memTip;
  TLabel* lblHint;
  TEdit* txtHint;
  TImage* imgLogo;
  TLabel* lblProduct;
  TLabel* lblMaker;
  TBitBtn* btnCopy;
  TBitBtn* btnOK;
  TBitBtn* btnCancel;
};

class THintProperty : public TStringProperty {
 public:
  using TStringProperty::TStringProperty;
  static const char* StaticEditorName() { return "THintProperty"; }
  std::string ClassName() const override { return StaticEditorName(); }
  TPropertyAttributes GetAttributes() const override { return {paDialog, paMultiSelect, paAutoUpdate}; }
  void Edit() override;
};

// Registers the unit's classes for form files.
void RegisterHintEditor();

}  // namespace korvan
