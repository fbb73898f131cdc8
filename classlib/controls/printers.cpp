// Pages are drawn on a bitmap and handed to Qt's print support page by page, so a long job
// holds one page in memory.
#include "classlib/controls/printers.h"

#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>

#include "classlib/graphics/bitmap_p.h"
#include "classlib/graphics/qtruntime.h"

namespace korvan {
namespace {

// PixelsPerInch() in the header returns the same number as a literal, and the page sizes below are
// worked out from it, so all of them change together.
constexpr int kDpi = 300;
// A4 at 300 pixels per inch: 210 x 297 mm.
constexpr int kA4Short = 2480;
// 297 / 25.4 * 300 is 3507.9, rounded to 3508; the short side is 2480.3, rounded to 2480.
constexpr int kA4Long = 3508;

// The one slot that Printer and SetPrinter share, returned by reference so that both can replace
// its content. It is created on the first call.
std::unique_ptr<TPrinter>& PrinterPtr() {
  static std::unique_ptr<TPrinter> p;
  return p;
}

}  // namespace

// A running job has either Pdf or Device set, not both. Painter is declared last so that it is
// destroyed first, while the device it paints on still exists.
struct TPrinter::TJob {
  std::unique_ptr<QPdfWriter> Pdf;
  std::unique_ptr<QPrinter> Device;
  QPainter Painter;
  QPagedPaintDevice* Paged() { return Pdf ? static_cast<QPagedPaintDevice*>(Pdf.get()) : Device.get(); }
};

TPrinter::TPrinter() : FPage(std::make_unique<TBitmap>()), FCanvas(std::make_unique<TCanvas>()) {
  // Font sizes count in points on the page, so the canvas font measures pixels at the page's
  // resolution.
  FCanvas->Font()->SetPixelsPerInch(kDpi);
  NewPageImage();
}

TPrinter::~TPrinter() {
  // A job still open is cancelled, not finished.
  if (FPrinting) Abort();
}

int TPrinter::PageWidth() const { return FOrientation == poPortrait ? kA4Short : kA4Long; }
int TPrinter::PageHeight() const { return FOrientation == poPortrait ? kA4Long : kA4Short; }

void TPrinter::NewPageImage() {
  // Going through an empty size drops the old drawing; asking for the same size again might keep
  // it.
  FPage->SetSize(0, 0);
  FPage->SetSize(PageWidth(), PageHeight());  // new pixels are white
  FCanvas->Attach(FPage.get());
}

void TPrinter::SetOrientation(TPrinterOrientation v) {
  if (FPrinting) throw EPrinter("Cannot perform this operation while printing");
  // Setting the same orientation keeps what is already drawn; a real change starts a blank page.
  if (v == FOrientation) return;
  FOrientation = v;
  NewPageImage();
}

TStrings* TPrinter::Printers() const {
  // The names are read once and kept, so printers added later don't show up in this object.
  if (!FPrinters) {
    FPrinters = std::make_unique<TStringList>();
    EnsureQtApplication();
    for (const QString& name : QPrinterInfo::availablePrinterNames()) FPrinters->Add(name.toStdString());
  }
  return FPrinters.get();
}

void TPrinter::SetPrinterIndex(int v) {
  if (v < -1 || v >= Printers()->Count()) throw EPrinter("Printer selected is not valid");
  FPrinterIndex = v;
}

void TPrinter::BeginDoc() {
  if (FPrinting) throw EPrinter("Printing in progress");
  EnsureQtApplication();
  // The job is built in a local and stored only once painting has begun, so a throw on the way
  // leaves the printer idle and frees the half-made job.
  auto job = std::make_unique<TJob>();
  const QPageLayout layout(QPageSize(QPageSize::A4),
                           FOrientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF());
  if (!FOutputFileName.empty()) {
    job->Pdf = std::make_unique<QPdfWriter>(QString::fromStdString(FOutputFileName));
    job->Pdf->setResolution(kDpi);
    job->Pdf->setTitle(QString::fromStdString(FTitle));
    job->Pdf->setCreator("Korvan7");
  } else {
    QString name;
    if (FPrinterIndex >= 0)
      name = QString::fromStdString(Printers()->Strings(FPrinterIndex));
    else
      name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) throw EPrinter("There is no default printer currently selected");
    job->Device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job->Device->setPrinterName(name);
    job->Device->setResolution(kDpi);
    job->Device->setDocName(QString::fromStdString(FTitle));
    job->Device->setCopyCount(FCopies);
  }
  // Set before the painter begins, so that it already holds for the first page.
  job->Paged()->setPageLayout(layout);
  if (!job->Painter.begin(job->Paged())) throw EPrinter("Printing could not be started");
  FJob = std::move(job);
  FPrinting = true;
  FAborted = false;
  FPageNumber = 1;
  NewPageImage();
}

void TPrinter::SendPage() {
  QPainter& p = FJob->Painter;
  const QRect target = p.viewport();
  // The page bitmap is stretched to the painter's viewport, whatever size the device reports.
  p.drawImage(target, ImageOf(*FPage));
}

void TPrinter::NewPage() {
  if (!FPrinting) throw EPrinter("Printer is not currently printing");
  // The drawn page must go out before the device moves on and the bitmap is cleared.
  SendPage();
  FJob->Paged()->newPage();
  ++FPageNumber;
  NewPageImage();
}

void TPrinter::EndDoc() {
  if (!FPrinting) throw EPrinter("Printer is not currently printing");
  SendPage();
  const bool ok = FJob->Painter.end();
  // The job is dropped and the state reset before the error is thrown, so a failed finish still
  // allows another BeginDoc.
  FJob.reset();
  FPrinting = false;
  NewPageImage();
  if (!ok) throw EPrinter("The print job could not be finished");
}

void TPrinter::Abort() {
  if (!FPrinting) return;
  if (FJob->Device) FJob->Device->abort();
  FJob->Painter.end();
  // Destroys the PDF writer before its file is removed.
  FJob.reset();
  if (!FOutputFileName.empty()) std::remove(FOutputFileName.c_str());
  FPrinting = false;
  FAborted = true;
  NewPageImage();
}

TPrinter* Printer() {
  auto& p = PrinterPtr();
  if (!p) p = std::make_unique<TPrinter>();
  return p.get();
}

TPrinter* SetPrinter(TPrinter* NewPrinter) {
  // Ownership of the old printer passes to the caller, who gets nullptr if none was made yet; the
  // slot takes ownership of the new one.
  TPrinter* old = PrinterPtr().release();
  PrinterPtr().reset(NewPrinter);
  return old;
}

}  // namespace korvan
