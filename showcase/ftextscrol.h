// Unit FTextScrol: the demo window of the text scroller, showing this unit's own source: text
// or hex view, hex offset, font size and editing mode; markers by double click; an info
// window with the word and position under the pointer; and the screen-saver switch.
#pragma once

#include <string>

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "displays/txtscroll.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"
#include "system/korvbits_bitwin.h"
#include "system/korvbits_scrnsave.h"

namespace korvan {

class TTextSrcollDemo : public TForm {
  KORVAN_CLASS(TTextSrcollDemo, TForm)

 public:
  explicit TTextSrcollDemo(TComponent* AOwner);

  TTextScroller* TextScroll = nullptr;
  TRadioGroup* TextMode = nullptr;
  TRadioGroup* HexOffs = nullptr;
  TRadioGroup* FontSize = nullptr;
  TRadioGroup* Mode = nullptr;
  TBitWin* BitWin = nullptr;
  TScrnSaveCtrl* ScrnSave = nullptr;
  TMultiBmp* MultiBmp = nullptr;
  TLabel* scLabel = nullptr;
  TTextSpin* TimeOutSpin = nullptr;

  void FormCreate(TObject* Sender);
  void TextModeClick(TObject* Sender);
  void HexOffsClick(TObject* Sender);
  void FontSizeClick(TObject* Sender);
  void ModeClick(TObject* Sender);
  void TextScrollDblClick(TObject* Sender);
  void BitWinShow(TObject* Sender, TPoint& Point, std::string& Info, bool& Show);
  void MultiBmpDown(TObject* Sender);
  void MultiBmpUp(TObject* Sender);
  void TimeOutSpinChanged(TObject* Sender);
};

extern TTextSrcollDemo* TextSrcollDemo;

// The file the scroller shows: this unit's source, placed beside the program.
std::string TextScrollFile();
// The info text for the word under the pointer at Point on Line and Column: the word, and
// when both coordinates are at least 1 the block "^Mx: ..^My: ..^ML: ..^MC: .." (true).
bool InfoText(const std::string& Word, TPoint Point, int Line, int Column, std::string& Info);

}  // namespace korvan
