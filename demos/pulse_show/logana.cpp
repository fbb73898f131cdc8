/*
 * Runs a logic display with two modal dialogs that work on it through LogAna, so the main window
 * must exist before their handlers run. The setup dialog changes colours and channel names on the
 * display at once and keeps a snapshot taken when it is shown; closing writes the snapshot back
 * unless the user stored the changes. The fill dialog closes itself, then fills, loads or saves
 * the sample buffer and names the source in the main window's caption. Printing takes its choices
 * from the setup dialog's radio groups.
 */
#include "demos/pulse_show/logana.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/controls/printers.h"

namespace korvan::demo {

TLogAna* LogAna = nullptr;
TSetup* Setup = nullptr;
TBufferFill* BufferFill = nullptr;

KORVAN_PUBLISHED(TLogAna) {}
KORVAN_PUBLISHED(TSetup) {}
KORVAN_PUBLISHED(TBufferFill) {}

// ---- the main window

TLogAna::TLogAna(TComponent* AOwner) : TDemoForm(AOwner, kCaptionText) {
  RegisterHandler("FormPaint", &TLogAna::FormPaint);
  RegisterHandler("FormClose", &TLogAna::FormClose);
  RegisterHandler("PrintBtnClick", &TLogAna::PrintBtnClick);
  RegisterHandler("TimeBaseChanged", [this](TObject*) { Display->SetTimeBase(TimeBase->PosFloat()); });
  RegisterHandler("CloseBtnClick", [this](TObject*) { Close(); });
  RegisterHandler("ScanBtnClick", [](TObject*) {
    if (BufferFill) BufferFill->ShowModal();
  });
  RegisterHandler("HelpBtnClick", [](TObject*) { ShowAboutBox(); });
  RegisterHandler("SetupBtnClick", [](TObject*) {
    if (Setup) Setup->ShowModal();
  });
  // Diagram switches to TextDisp, and any other mode goes back to Diagram.
  RegisterHandler("TextGraphBtnClick",
                  [this](TObject*) { Display->SetModus(Display->Modus() == Diagram ? TextDisp : Diagram); });
  RegisterHandler("DisplayZoomSet", [this](TObject*) { Display->ZoomRefresh(); });
  ReadComponentRes("TLOGANA", this);
  Display = FormPart<TLogic>(this, "Display");
  BottomPanel = FormPart<TPanel>(this, "BottomPanel");
  TimeBase = FormPart<TTextSpin>(this, "TimeBase");
  TimeBaseText = FormPart<TBevel3D>(this, "TimeBaseText");
  CloseBtn = FormPart<TBitBtn>(this, "CloseBtn");
  ScanBtn = FormPart<TBitBtn>(this, "ScanBtn");
  HelpBtn = FormPart<TBitBtn>(this, "HelpBtn");
  SetupBtn = FormPart<TBitBtn>(this, "SetupBtn");
  TextGraphBtn = FormPart<TBitBtn>(this, "TextGraphBtn");
  PrintBtn = FormPart<TBitBtn>(this, "PrintBtn");
}

void TLogAna::FormPaint(TObject*) { FramePaint(); }

void TLogAna::FormClose(TObject*, TCloseAction&) { FrameClose(); }

// A Source of "random" gives the fixed caption text followed by " [random]", so an earlier source
// is replaced, not added to.
void TLogAna::ShowSource(const std::string& Source) { SetCaption(CaptionText() + std::string(" [") + Source + "]"); }

void TLogAna::PrintBtnClick(TObject*) {
  if (MessageDlg("HardCopy drucken ?", mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  Display->DispRefresh();
  TPrinter* printer = Printer();
  const TPrinterOrientation kept = printer->Orientation();
  printer->SetOrientation(poLandscape);
  // Without a setup dialog these two lines fall back to the displayed part, stretched over the
  // page.
  const bool all = Setup && Setup->PrSelect->ItemIndex() == 1;
  const bool page = !Setup || Setup->PrZoom->ItemIndex() == 1;
  TBitmap* copy = nullptr;
  try {
    printer->BeginDoc();
    TRect target;
    if (all) {
      copy = Display->FPrintAll();
      target = FrameRect(Width(), Height());
    } else {
      copy = Display->FPrintDisp();
      const TRect d = Display->GetDispRect();
      // Bounds takes a width and a height, not a second corner: a display area of 640 x 400 gives
      // the rectangle (100, 100, 740, 500).
      target = Bounds(100, 100, d.Width(), d.Height());
    }
    // The page choice overrides the rectangle of either branch, so it has to come after both.
    if (page) target = printer->Canvas()->ClipRect();
    printer->Canvas()->StretchDraw(target, copy);
    printer->EndDoc();
  } catch (...) {
    // Abort is called only for an open job, because BeginDoc may be what failed. The orientation
    // is restored after that, once no job depends on it.
    if (printer->Printing()) printer->Abort();
    printer->SetOrientation(kept);
    Display->FClearBmp(copy);
    throw;
  }
  printer->SetOrientation(kept);
  MessageBeep(0xFFFF);
  Display->FClearBmp(copy);
  Display->FClearBmp(copy);
}

// ---- the setup dialog

TSetup::TSetup(TComponent* AOwner) : TForm(AOwner), FNames(std::make_unique<TStringList>()) {
  RegisterHandler("FormShow", &TSetup::FormShow);
  RegisterHandler("FormClose", &TSetup::FormClose);
  RegisterHandler("ColorGridClick", &TSetup::ColorGridClick);
  RegisterHandler("NameStoreClick", &TSetup::NameStoreClick);
  RegisterHandler("DispTypChanged", [this](TObject*) {
    static constexpr tdispType kTypes[] = {tdispType::complete, tdispType::dispOnly, tdispType::dispTop,
                                           tdispType::dispCenter, tdispType::dispBottom};
    // The position picks the entry of the same index, so the spin's items must keep the order of
    // kTypes: position 1 is dispOnly. A position outside the table changes nothing.
    const int p = DispTyp->Position();
    if (p >= 0 && p < static_cast<int>(std::size(kTypes))) LogAna->Display->SetDisplayTyp(kTypes[p]);
  });
  // Choosing another channel replaces the edit's text, so a name typed but not yet taken over with
  // NameStore is dropped.
  RegisterHandler("KanalWahlChanged", [this](TObject*) {
    KanalEdit->SetText(LogAna->Display->ChanNamen()->Strings(KanalWahl->Position()));
  });
  RegisterHandler("StoreBtnClick", [this](TObject*) {
    // The flag must fall before Close, since FormClose puts the old settings back while it is set.
    // CancelBtn leaves it set and so gets the revert.
    FPending = false;
    Close();
  });
  RegisterHandler("CancelBtnClick", [this](TObject*) { Close(); });
  RegisterHandler("PrSetupClick", [this](TObject*) { PrinterSetupDialog1->Execute(); });
  ReadComponentRes("TSETUP", this);
  DispTyp = FormPart<TTextSpin>(this, "DispTyp");
  FarbWahl = FormPart<TRadioGroup>(this, "FarbWahl");
  ColorGrid = FormPart<TColorGrid>(this, "ColorGrid");
  KanalWahl = FormPart<TTextSpin>(this, "KanalWahl");
  KanalEdit = FormPart<TEdit>(this, "KanalEdit");
  NameStore = FormPart<TBitBtn>(this, "NameStore");
  StoreBtn = FormPart<TBitBtn>(this, "StoreBtn");
  CancelBtn = FormPart<TBitBtn>(this, "CancelBtn");
  PrSetup = FormPart<TBitBtn>(this, "PrSetup");
  PrZoom = FormPart<TRadioGroup>(this, "PrZoom");
  PrSelect = FormPart<TRadioGroup>(this, "PrSelect");
  PrinterSetupDialog1 = FormPart<TPrinterSetupDialog>(this, "PrinterSetupDialog1");
  // OnCreate: the revert list holds the display's names from the start.
  if (LogAna) FNames->Assign(*LogAna->Display->ChanNamen());
}

// Preselects the entry that suits the current view: 2, the text colour, in TextDisp mode,
// otherwise 0, the curve colour.
void TSetup::SelectColourEntry() { FarbWahl->SetItemIndex(LogAna->Display->Modus() == TextDisp ? 2 : 0); }

// Takes the snapshot that FormClose may write back. It has to be complete before FPending is set
// at the end.
void TSetup::FormShow(TObject*) {
  TLogic* d = LogAna->Display;
  SelectColourEntry();
  // The order is that of the cases in ColorGridClick, and FormClose relies on the same indices: 5
  // marker, 6 pointer, 7 trigger. A change here must be made in both.
  const TColor colours[kColours] = {d->ColCurve(), d->ColDisplay(), d->ColText(),    d->ColTextDisp(),
                                    d->ColGrid(),  d->ColMarker(),  d->ColPointer(), d->ColTrigger()};
  std::copy(std::begin(colours), std::end(colours), FColours);
  // The names are copied because NameStoreClick edits the display's own list, which would
  // otherwise change the snapshot too.
  FNames->Assign(*d->ChanNamen());
  KanalEdit->SetText(FNames->Strings(KanalWahl->Position()));
  FPending = true;
}

// Undoes the dialog's live changes for every way of closing except StoreBtn, which has cleared
// FPending beforehand.
void TSetup::FormClose(TObject*, TCloseAction&) {
  if (!FPending) return;
  TLogic* d = LogAna->Display;
  SelectColourEntry();
  d->SetColCurve(FColours[0]);
  d->SetColDisplay(FColours[1]);
  d->SetColText(FColours[2]);
  d->SetColTextDisp(FColours[3]);
  d->SetColGrid(FColours[4]);
  // The trigger colour is set ahead of the marker and pointer, but still comes from its own slot,
  // 7.
  d->SetColTrigger(FColours[7]);
  d->SetColMarker(FColours[5]);
  d->SetColPointer(FColours[6]);
  d->SetChanNamen(FNames.get());
  d->Repaint();
  // The snapshot is used up; only the next FormShow arms the revert again.
  FPending = false;
}

// Applies the grid's foreground colour to the display immediately, so the user sees the effect
// while the dialog is open. With no entry selected the index is -1 and nothing is set.
void TSetup::ColorGridClick(TObject*) {
  TLogic* d = LogAna->Display;
  const TColor c = ColorGrid->ForegroundColor();
  switch (FarbWahl->ItemIndex()) {
    case 0: d->SetColCurve(c); break;
    case 1: d->SetColDisplay(c); break;
    case 2: d->SetColText(c); break;
    case 3: d->SetColTextDisp(c); break;
    case 4: d->SetColGrid(c); break;
    case 5: d->SetColMarker(c); break;
    case 6: d->SetColPointer(c); break;
    case 7: d->SetColTrigger(c); break;
    default: break;
  }
}

void TSetup::NameStoreClick(TObject*) {
  // This is the display's live list, so a new name takes effect without StoreBtn but is lost again
  // if the dialog closes by another way.
  TStringList* names = LogAna->Display->ChanNamen();
  const int k = KanalWahl->Position();
  // An unchanged name is not written, which spares the list a needless change.
  if (KanalEdit->Text() != names->Strings(k)) names->SetStrings(k, KanalEdit->Text());
}

// ---- the fill dialog

TBufferFill::TBufferFill(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("RandomBtnClick", &TBufferFill::RandomBtnClick);
  RegisterHandler("FileLoadClick", &TBufferFill::FileLoadClick);
  RegisterHandler("RestoreBtnClick", &TBufferFill::RestoreBtnClick);
  RegisterHandler("SaveBtnClick", &TBufferFill::SaveBtnClick);
  RegisterHandler("BitBtn1Click", [this](TObject*) { Close(); });
  ReadComponentRes("TBUFFERFILL", this);
  RandomBtn = FormPart<TBitBtn>(this, "RandomBtn");
  FileLoad = FormPart<TBitBtn>(this, "FileLoad");
  RestoreBtn = FormPart<TBitBtn>(this, "RestoreBtn");
  SaveBtn = FormPart<TBitBtn>(this, "SaveBtn");
  BitBtn1 = FormPart<TBitBtn>(this, "BitBtn1");
  OpenDialog1 = FormPart<TOpenDialog>(this, "OpenDialog1");
  SaveDialog1 = FormPart<TSaveDialog>(this, "SaveDialog1");
}

// Gives every sample a fresh random value, built from two draws. The generator is seeded anew on
// each call, so fills are not meant to repeat.
void FillRandom(TLogic* Display) {
  std::mt19937 random(std::random_device{}());
  // With 65534 as the highest half, the largest sum is 65534 * 65536 + 65534 = 4294901758, which
  // still fits 32 unsigned bits.
  std::uniform_int_distribution<std::uint32_t> half(0, 65534);
  for (int i = 0; i < Display->BufferCount(); ++i) {
    // Unsigned: the high half times 65536 leaves the signed range.
    const std::uint32_t v = half(random) * 65536u + half(random);
    // The bit pattern is kept by the cast: values from 2147483648 up arrive as negative numbers.
    Display->SetBuffer(i, static_cast<int>(v));
  }
}

// Fills the buffer from its start with the file's raw samples and returns how many were stored.
// Samples beyond the end of a short file keep their old values, and an empty file stores none and
// returns 0. Failure to open or read throws EInOutError before the buffer is touched.
int ImportRawFile(TLogic* Display, const std::string& FileName) {
  const int bytes = LogSampleBytes(Display->LogSize());
  // The full buffer in bytes is also the upper limit of the read, so whatever a longer file holds
  // beyond it is ignored.
  const std::size_t wanted = static_cast<std::size_t>(Display->BufferCount()) * bytes;
  std::ifstream in(FileName, std::ios::binary);
  if (!in) throw EInOutError("Cannot open file \"" + FileName + "\": " + std::strerror(errno), errno);
  // Read first, store afterwards: a read error leaves the buffer as it was.
  std::vector<char> data(wanted);
  in.read(data.data(), static_cast<std::streamsize>(wanted));
  // Only bad() counts as an error. A file shorter than the buffer sets the end and fail bits, and
  // that is a normal case here.
  if (in.bad()) throw EInOutError("Read error in file \"" + FileName + "\"", EIO);
  const std::size_t got = static_cast<std::size_t>(in.gcount());
  std::uint32_t acc = 0;
  int index = 0;
  // Only whole samples are taken: 10 bytes at 4 bytes per sample store 2 samples, and the last 2
  // bytes are left over.
  for (std::size_t n = 0; n + bytes <= got; n += bytes) {
    // Bytes join with the high one first: a first sample of the two bytes 0x12 and 0x34 gives 18 *
    // 256 + 52 = 4660. The cast to unsigned char keeps a byte such as 0xFF at 255 where char is
    // signed.
    for (int b = 0; b < bytes; ++b) acc = acc * 256u + static_cast<unsigned char>(data[n + b]);
    Display->SetBuffer(index++, static_cast<int>(acc));
  }
  return index;
}

void TBufferFill::RandomBtnClick(TObject*) {
  // The dialog is closed before the fill, and the display is redrawn once at the end, when buffer
  // and caption agree.
  Close();
  FillRandom(LogAna->Display);
  LogAna->ShowSource("random");
  LogAna->Display->DispRefresh();
}

void TBufferFill::FileLoadClick(TObject*) {
  // RestoreBtnClick shares this dialog and selects filter 2, so the filter is set anew before each
  // use.
  OpenDialog1->SetFilterIndex(1);
  if (!OpenDialog1->Execute()) return;
  Close();
  // Pending messages are handled first, so the windows can repaint where the dialogs stood before
  // the file is read.
  Application->ProcessMessages();
  // A throw here skips the two lines below, and the caption goes on naming the previous source.
  ImportRawFile(LogAna->Display, OpenDialog1->FileName());
  LogAna->ShowSource(FileNameOnly(OpenDialog1->FileName()));
  LogAna->Display->DispRefresh();
}

// A record file the analyser refuses (or fails to write) does not name the caption: the
// caption names what the display shows.
void TBufferFill::RestoreBtnClick(TObject*) {
  OpenDialog1->SetFilterIndex(2);
  if (!OpenDialog1->Execute()) return;
  Close();
  Application->ProcessMessages();
  if (LogAna->Display->LoadFromFile(OpenDialog1->FileName())) LogAna->ShowSource(FileNameOnly(OpenDialog1->FileName()));
}

void TBufferFill::SaveBtnClick(TObject*) {
  if (!SaveDialog1->Execute()) return;
  Close();
  Application->ProcessMessages();
  // A successful save renames the caption too, since the file now holds what the display shows.
  if (LogAna->Display->SaveToFile(SaveDialog1->FileName())) LogAna->ShowSource(FileNameOnly(SaveDialog1->FileName()));
}

}  // namespace korvan::demo
