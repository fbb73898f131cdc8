/*
 * Runs the plotter window and its modal pen and sheet setup. Each constructor registers its
 * handlers by name, reads the form resource and then looks up the parts that came out of it. The
 * windows reach each other through the two globals: the main window opens Setup, and the setup
 * takes the plotter from MainForm, reading it when shown and writing it back on OK. Saving and
 * printing each request a bitmap from the plotter and hand it back with FClearBmp, also when the
 * work in between throws.
 */
#include "demos/hpgl_show/hpglmain.h"

#include <cmath>
#include <string>

#include "classlib/components/formfile.h"
#include "classlib/controls/printers.h"
#include "classlib/rtl/sysutils.h"

namespace korvan::demo::hpgl {

TMainForm* MainForm = nullptr;
TSetup* Setup = nullptr;

KORVAN_PUBLISHED(TMainForm) {}
KORVAN_PUBLISHED(TSetup) {}

namespace {

std::string Numbered(const char* Stem, int N, const char* Tail = "") { return Stem + std::to_string(N) + Tail; }

// Pen counts from 0, so 0 reaches Pen1Width and 5 reaches Pen6Width. The result is a reference
// into the plotter: FormShow reads through it and OKBtnClick assigns through it. The index is not
// checked here; callers stay below kPens.
double& PenWidth(TPlotter* P, int Pen) {
  double* widths[] = {&P->Pen1Width, &P->Pen2Width, &P->Pen3Width, &P->Pen4Width, &P->Pen5Width, &P->Pen6Width};
  return *widths[Pen];
}

TColor& PenColor(TPlotter* P, int Pen) {
  TColor* colours[] = {&P->Pen1Color, &P->Pen2Color, &P->Pen3Color, &P->Pen4Color, &P->Pen5Color, &P->Pen6Color};
  return *colours[Pen];
}

}  // namespace

TMainForm::TMainForm(TComponent* AOwner) : TDemoForm(AOwner, kCaptionText) {
  // Registration comes before ReadComponentRes so that the names are known while the form's events
  // are read.
  RegisterHandler("FormPaint", &TMainForm::FormPaint);
  RegisterHandler("FormClose", &TMainForm::FormClose);
  RegisterHandler("ExitBtnClick", [this](TObject*) { Close(); });
  RegisterHandler("CopyBtnClick", [this](TObject*) { PrintCopy(false); });
  RegisterHandler("ZoomBtnClick", [this](TObject*) { PrintCopy(true); });
  RegisterHandler("PlotBtnClick", [this](TObject*) { Plotter1->PrintAll(); });
  RegisterHandler("FileBtnClick", &TMainForm::FileBtnClick);
  RegisterHandler("ScreenBtnClick", [this](TObject*) { Plotter1->SetFullSize(true); });
  RegisterHandler("SaveBtnClick", &TMainForm::SaveBtnClick);
  RegisterHandler("SetupBtnClick", [](TObject*) {
    if (Setup) Setup->ShowModal();
  });
  RegisterHandler("Plotter1ZoomSet", [this](TObject*) {
    Plotter1->SetZoomDim();
    Plotter1->Repaint();
  });
  ReadComponentRes("TMAINFORM", this);

  // A part that is absent from the form, or is of another class, leaves its pointer null.
  Plotter1 = FormPart<TPlotter>(this, "Plotter1");
  ButtonPanel = FormPart<TPanel>(this, "ButtonPanel");
  ExitBtn = FormPart<TSpeedButton>(this, "ExitBtn");
  CopyBtn = FormPart<TSpeedButton>(this, "CopyBtn");
  ZoomBtn = FormPart<TSpeedButton>(this, "ZoomBtn");
  PlotBtn = FormPart<TSpeedButton>(this, "PlotBtn");
  FileBtn = FormPart<TSpeedButton>(this, "FileBtn");
  ScreenBtn = FormPart<TSpeedButton>(this, "ScreenBtn");
  SaveBtn = FormPart<TSpeedButton>(this, "SaveBtn");
  SetupBtn = FormPart<TSpeedButton>(this, "SetupBtn");
  OpenDialog1 = FormPart<TOpenDialog>(this, "OpenDialog1");
  SaveDialog1 = FormPart<TSaveDialog>(this, "SaveDialog1");
}

void TMainForm::FormPaint(TObject*) { FramePaint(); }

void TMainForm::FormClose(TObject*, TCloseAction&) { FrameClose(); }

bool TMainForm::LoadPlot(const std::string& FileName) {
  // The plotter reports a missing or malformed file itself and keeps the plot it had: a new
  // list in its place tells a load that took.
  const std::vector<TPlotEntry>& list = Plotter1->PlotList();
  // Only the address is kept for the comparison after the load; it is not read through, since the
  // load may have replaced the storage behind it.
  const TPlotEntry* before = list.data();
  const bool wasEmpty = list.empty();
  Plotter1->SetLoadHPGL(FileName);
  // When the list is empty before and after, the addresses tell nothing, so the file's existence
  // alone decides.
  const bool loaded = FileExists(FileName) && (list.data() != before || (wasEmpty && list.empty()));
  // This runs after a refused file too, so the plot that was kept is then shown whole.
  Plotter1->SetFullSize(true);
  Plotter1->Repaint();
  if (loaded) SetCaption("Z-VOR hpgl_show [" + ExtractFileName(Plotter1->LoadHPGL()) + "]");
  return loaded;
}

void TMainForm::FileBtnClick(TObject*) {
  if (OpenDialog1->Execute()) LoadPlot(OpenDialog1->FileName());
}

void TMainForm::SaveBtnClick(TObject*) {
  if (!SaveDialog1->Execute()) return;
  // The picture is taken only once a name is chosen, so a cancel leaves nothing to release.
  TBitmap* copy = Plotter1->FHardCopy();
  try {
    copy->SaveToFile(SaveDialog1->FileName());
  } catch (...) {
    Plotter1->FClearBmp(copy);
    throw;
  }
  Plotter1->FClearBmp(copy);
}

void TMainForm::PrintCopy(bool Stretch) {
  // The guard puts the old cursor back on the normal way out and on a throw alike.
  TCursorGuard cursor(Plotter1, crHourGlass);
  TPrinter* printer = Printer();
  const TPrinterOrientation old = printer->Orientation();
  // The orientation has to be set before BeginDoc opens the job, and the old one is put back only
  // after the job has ended or been aborted.
  printer->SetOrientation(poLandscape);
  TBitmap* copy = Plotter1->FHardCopy();
  try {
    printer->BeginDoc();
    // A copy of 800 x 600 goes to (0, 0, 800, 600) when Stretch is false; when it is true, the
    // clip rectangle is the target whatever the size of the copy.
    printer->Canvas()->StretchDraw(CopyRect(Stretch, copy->Width(), copy->Height(), printer->Canvas()->ClipRect()), copy);
    // The job is with the spooler (or in its file) when EndDoc returns: nothing to wait for.
    printer->EndDoc();
  } catch (...) {
    // BeginDoc itself may have thrown, so the abort depends on a job being open.
    if (printer->Printing()) printer->Abort();
    printer->SetOrientation(old);
    Plotter1->FClearBmp(copy);
    throw;
  }
  printer->SetOrientation(old);
  MessageBeep(0xFFFF);
  Plotter1->FClearBmp(copy);
}

// ---- TSetup -----------------------------------------------------------------------------------

int NearestFloatItem(const TTextSpin* Spin, double Value) {
  int best = -1;
  // Starting at the tolerance makes one strict comparison serve both tests. With an item "0.35", a
  // Value of 0.35000001 differs by about 1e-8 and matches, while 0.36 leaves -1. Of two equally
  // near items the first wins.
  double bestDiff = 1e-6;
  for (int i = 0; i < Spin->PosText()->Count(); ++i) {
    const double d = std::fabs(GetFloatFromStr(Spin->PosText()->Strings(i)) - Value);
    if (d < bestDiff) {
      best = i;
      bestDiff = d;
    }
  }
  return best;
}

TSetup::TSetup(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormShow", &TSetup::FormShow);
  RegisterHandler("OKBtnClick", &TSetup::OKBtnClick);
  RegisterHandler("CancelBtnClick", [this](TObject*) { Close(); });
  RegisterHandler("PrSetupBtnClick", [this](TObject*) { PrinterSetupDialog1->Execute(); });
  RegisterHandler("HilfeClick", [](TObject*) { ShowAboutBox(); });
  // Each handler captures its own pen number by value, but looks up Farbe[pen] only when it runs,
  // because the array is filled further down.
  for (int pen = 0; pen < kPens; ++pen)
    RegisterHandler(Numbered("Farbe", pen + 1, "Change"), [this, pen](TObject*) {
      Farbe[pen]->SetColTxtBack(Farbe[pen]->PosColor());
    });
  ReadComponentRes("TSETUP", this);

  for (int pen = 0; pen < kPens; ++pen) {
    Size[pen] = FormPart<TTextSpin>(this, Numbered("Size", pen + 1).c_str());
    Farbe[pen] = FormPart<TTextSpin>(this, Numbered("Farbe", pen + 1).c_str());
  }
  Blatt = FormPart<TTextSpin>(this, "Blatt");
  OKBtn = FormPart<TBitBtn>(this, "OKBtn");
  CancelBtn = FormPart<TBitBtn>(this, "CancelBtn");
  PrSetupBtn = FormPart<TBitBtn>(this, "PrSetupBtn");
  Hilfe = FormPart<TBitBtn>(this, "Hilfe");
  PrinterSetupDialog1 = FormPart<TPrinterSetupDialog>(this, "PrinterSetupDialog1");
}

TPlotter* TSetup::Plotter() const { return MainForm ? MainForm->Plotter1 : nullptr; }

// Copies the plotter's pens and sheet into the controls at each showing. Edits stay in the
// controls until OK, so CancelBtn needs no undo: the next showing overwrites them.
void TSetup::FormShow(TObject*) {
  TPlotter* p = Plotter();
  if (!p) return;
  for (int pen = 0; pen < kPens; ++pen) {
    Farbe[pen]->SetPosColor(PenColor(p, pen));
    Farbe[pen]->SetColTxtBack(Farbe[pen]->PosColor());
    // The width read from a form or a file need not equal the item's text to the last bit.
    const int item = NearestFloatItem(Size[pen], PenWidth(p, pen));
    // A width that matches no item leaves the spin at its previous position.
    if (item >= 0) Size[pen]->SetPosition(item);
  }
  Blatt->SetPosition(p->NormBlatt());
}

void TSetup::OKBtnClick(TObject*) {
  // All pens and the sheet are set before the single repaint. Without a plotter the dialog just
  // closes.
  if (TPlotter* p = Plotter()) {
    for (int pen = 0; pen < kPens; ++pen) {
      PenWidth(p, pen) = Size[pen]->PosFloat();
      PenColor(p, pen) = Farbe[pen]->PosColor();
    }
    p->SetNormBlatt(static_cast<TNormBlatt>(Blatt->Position()));
    p->Repaint();
  }
  Close();
}

}  // namespace korvan::demo::hpgl
