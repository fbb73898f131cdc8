// Unit Logana: the windows of pulse_show. The logic analyser display fills the maximised main
// window; the fill dialog fills its buffer with random samples, imports any file as raw
// samples, and saves and restores the analyser's record file; the setup dialog sets the layout,
// the colours and the channel names and takes them back on cancel; the print sends the display
// or the whole control on a landscape page.
#pragma once

#include <memory>
#include <string>

#include "charts/dispdig.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/colorgrd.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/stdctrls.h"
#include "demos/frame/demoframe.h"
#include "operating/tasten.h"
#include "operating/tasten_spin.h"

namespace korvan::demo {

class TLogAna : public TDemoForm {
  KORVAN_CLASS(TLogAna, TDemoForm)

 public:
  explicit TLogAna(TComponent* AOwner);

  static constexpr const char* kCaptionText = "Z-VOR Logic Analyzer Demo";

  TLogic* Display = nullptr;
  TPanel* BottomPanel = nullptr;
  TTextSpin* TimeBase = nullptr;
  TBevel3D* TimeBaseText = nullptr;
  TBitBtn* CloseBtn = nullptr;
  TBitBtn* ScanBtn = nullptr;
  TBitBtn* HelpBtn = nullptr;
  TBitBtn* SetupBtn = nullptr;
  TBitBtn* TextGraphBtn = nullptr;
  TBitBtn* PrintBtn = nullptr;

  void FormPaint(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void PrintBtnClick(TObject* Sender);
  // The caption naming the buffer's source: the caption text, a blank and it in brackets.
  void ShowSource(const std::string& Source);
};

class TSetup : public TForm {
  KORVAN_CLASS(TSetup, TForm)

 public:
  explicit TSetup(TComponent* AOwner);

  TTextSpin* DispTyp = nullptr;
  TRadioGroup* FarbWahl = nullptr;
  TColorGrid* ColorGrid = nullptr;
  TTextSpin* KanalWahl = nullptr;
  TEdit* KanalEdit = nullptr;
  TBitBtn* NameStore = nullptr;
  TBitBtn* StoreBtn = nullptr;
  TBitBtn* CancelBtn = nullptr;
  TBitBtn* PrSetup = nullptr;
  TRadioGroup* PrZoom = nullptr;
  TRadioGroup* PrSelect = nullptr;
  TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void ColorGridClick(TObject* Sender);
  void NameStoreClick(TObject* Sender);

  bool Pending() const { return FPending; }
  // The eight colours in the order of FarbWahl's entries.
  static constexpr int kColours = 8;

 private:
  void SelectColourEntry();
  std::unique_ptr<TStringList> FNames;
  TColor FColours[kColours] = {};
  bool FPending = false;
};

class TBufferFill : public TForm {
  KORVAN_CLASS(TBufferFill, TForm)

 public:
  explicit TBufferFill(TComponent* AOwner);

  TBitBtn* RandomBtn = nullptr;
  TBitBtn* FileLoad = nullptr;
  TBitBtn* RestoreBtn = nullptr;
  TBitBtn* SaveBtn = nullptr;
  TBitBtn* BitBtn1 = nullptr;
  TOpenDialog* OpenDialog1 = nullptr;
  TSaveDialog* SaveDialog1 = nullptr;

  void RandomBtnClick(TObject* Sender);
  void FileLoadClick(TObject* Sender);
  void RestoreBtnClick(TObject* Sender);
  void SaveBtnClick(TObject* Sender);
};

// Fills the display's buffer from the file's bytes, each group of 1, 2 or 4 of them (by the
// sample width) one sample, the first byte most significant, from sample 0 on; stops at the
// end of the file or of the buffer, drops a partial group, leaves the samples after the last
// one read as they were. Returns the number of samples stored; EInOutError when the file cannot
// be read, before any sample has changed.
int ImportRawFile(TLogic* Display, const std::string& FileName);
// Gives every sample a random high and low half, each 0..65534, from a freshly seeded generator.
void FillRandom(TLogic* Display);

extern TLogAna* LogAna;
extern TSetup* Setup;
extern TBufferFill* BufferFill;

}  // namespace korvan::demo
