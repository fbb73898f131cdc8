// The printer: a print job of pages drawn on a canvas at the printer's resolution (A4 at 300
// pixels per inch). Each finished page goes to a PDF file when OutputFileName is set, else to
// the chosen system printer. The print dialogs set the printer up.
#pragma once

#include <memory>
#include <string>

#include "classlib/graphics/graphics.h"
#include "classlib/rtl/classes.h"
#include "classlib/rtl/exceptions.h"

namespace korvan {

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter : public TObject {
 public:
  TPrinter();
  ~TPrinter() override;

  // Starts a job on a blank first page; EPrinter while a job runs or without a destination.
  void BeginDoc();
  // Sends the last page and ends the job; EPrinter when no job runs.
  void EndDoc();
  // Sends the page and starts a blank one; EPrinter when no job runs.
  void NewPage();
  // Ends the job sending nothing more; a PDF file begun is removed.
  void Abort();

  // The page being drawn (a blank page of the current size before BeginDoc).
  TCanvas* Canvas() const { return FCanvas.get(); }
  int PageWidth() const;
  int PageHeight() const;
  int PageNumber() const { return FPageNumber; }
  int PixelsPerInch() const { return 300; }
  TPrinterOrientation Orientation() const { return FOrientation; }
  // EPrinter while a job runs.
  void SetOrientation(TPrinterOrientation v);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& v) { FTitle = v; }
  bool Printing() const { return FPrinting; }
  bool Aborted() const { return FAborted; }
  int Copies() const { return FCopies; }
  void SetCopies(int v) { FCopies = v < 1 ? 1 : v; }

  // The system's printers; PrinterIndex -1 is the default one.
  TStrings* Printers() const;
  int PrinterIndex() const { return FPrinterIndex; }
  // EPrinter for an index outside -1..Printers()->Count()-1.
  void SetPrinterIndex(int v);
  // Not empty: the job goes to this PDF file instead of a printer.
  const std::string& OutputFileName() const { return FOutputFileName; }
  void SetOutputFileName(const std::string& v) { FOutputFileName = v; }

 private:
  struct TJob;
  void NewPageImage();
  void SendPage();

  std::unique_ptr<TBitmap> FPage;
  std::unique_ptr<TCanvas> FCanvas;
  std::unique_ptr<TJob> FJob;
  mutable std::unique_ptr<TStringList> FPrinters;
  TPrinterOrientation FOrientation = poPortrait;
  std::string FTitle;
  std::string FOutputFileName;
  int FPrinterIndex = -1;
  int FCopies = 1;
  int FPageNumber = 0;
  bool FPrinting = false;
  bool FAborted = false;
};

// The application's printer, made on first use.
TPrinter* Printer();
// Puts another printer object in place and returns the old one (nullptr: a fresh one next use).
TPrinter* SetPrinter(TPrinter* NewPrinter);

}  // namespace korvan
