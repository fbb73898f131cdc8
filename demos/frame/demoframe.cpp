/*
 * Gives demo programs a common form and about box: captions, a greeting after the first paint, and
 * printing, saving and loading of a document. The document work goes through the callbacks of a
 * TDemoDocument, so the form needs no knowledge of the content. Print and SaveDocument borrow a
 * bitmap from HardCopy and hand it back through ClearBmp, also when an exception passes. The
 * hourglass cursor is held by a guard object and ends with the scope.
 */
#include "demos/frame/demoframe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "classlib/backend/dialogs.h"
#include "classlib/components/formfile.h"
#include "classlib/controls/printers.h"

namespace korvan::demo {

TAboutBox* AboutBox = nullptr;

KORVAN_PUBLISHED(TAboutBox) {}
KORVAN_PUBLISHED(TDemoForm) {}

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("OKButtonClick", &TAboutBox::OKButtonClick);
  RegisterHandler("HelpBtnClick", &TAboutBox::HelpBtnClick);
  ReadComponentRes("TABOUTBOX", this);
  ProgramIcon = FormPart<TImage>(this, "ProgramIcon");
  ProductName = FormPart<TLabel>(this, "ProductName");
  Version = FormPart<TLabel>(this, "Version");
  OKButton = FormPart<TBitBtn>(this, "OKButton");
  HelpBtn = FormPart<TBitBtn>(this, "HelpBtn");
  HilfeText = FormPart<TMemo>(this, "HilfeText");
  if (ProgramIcon) DrawDemoIcon(ProgramIcon->Picture()->Bitmap());
}

void TAboutBox::OKButtonClick(TObject*) {
  // Hidden again so that the next opening starts without the help text.
  HilfeText->SetVisible(false);
  Close();
}

void TAboutBox::HelpBtnClick(TObject*) { HilfeText->SetVisible(true); }

void ShowAboutBox() {
  // Does nothing when no box was created or it is already showing, since a visible form cannot be
  // run modally.
  if (AboutBox && !AboutBox->Visible()) AboutBox->ShowModal();
}

std::string FileNameOnly(const std::string& Path) {
  const auto slash = Path.find_last_of('/');
  return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

bool IsBitmapName(const std::string& Path) {
  // The directory is cut off first, so a dot in it is not taken for the extension: "/a.bmp/x" is
  // no bitmap name.
  const std::string name = FileNameOnly(Path);
  const auto dot = name.find_last_of('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot);
  // The parameter is unsigned char because toupper is undefined for negative values, which a plain
  // char may hold.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::toupper(c); });
  return ext == ".BMP";
}

// The old cursor is read before the body sets the new one. The control must outlive the guard,
// whose destructor still uses it.
TCursorGuard::TCursorGuard(TControl* Control, TCursor Cursor) : FControl(Control), FOld(Control->Cursor()) {
  FControl->SetCursor(Cursor);
}

TCursorGuard::~TCursorGuard() { FControl->SetCursor(FOld); }

TDemoForm::TDemoForm(TComponent* AOwner, std::string CaptionText)
    : TForm(AOwner), FCaptionText(std::move(CaptionText)) {}

void TDemoForm::FrameCreate(const std::string& EmptyMarker) {
  FLastFileName.clear();
  SetCaption(FCaptionText + "  " + EmptyMarker);
}

void TDemoForm::ShowRunCaption() { SetCaption(FCaptionText + "  "); }

void TDemoForm::ShowFileCaption(const std::string& FileName) {
  SetCaption(FCaptionText + "  [" + FileNameOnly(FileName) + "]");
}

// The greeting is shown once the paint that found it due is over: a modal run inside the
// paint phase would hold every other window's paint.
constexpr UINT kGreet = WM_USER + 1;

void TDemoForm::FramePaint() {
  if (FFirstPaintDone) return;
  // Set before posting, so later paints do not queue a second greeting.
  FFirstPaintDone = true;
  PostMessage(Handle(), kGreet);
}

void TDemoForm::WndProc(TMessage& Message) {
  if (Message.Msg == kGreet) {
    ShowAboutBox();
    return;
  }
  TForm::WndProc(Message);
}

void TDemoForm::FrameClose() { ShowAboutBox(); }

void TDemoForm::PrintHardCopy(TPrintDialog* Dialog, const TDemoDocument& Doc, const TRect& Rect,
                              const std::function<void()>& AfterDialog) {
  Print(Dialog, Doc, &Rect, AfterDialog);
}

void TDemoForm::PrintHardCopyFull(TPrintDialog* Dialog, const TDemoDocument& Doc,
                                  const std::function<void()>& AfterDialog) {
  Print(Dialog, Doc, nullptr, AfterDialog);
}

// A null Rect means the whole printable area. Cancelling the dialog returns before a callback runs
// or the cursor changes.
void TDemoForm::Print(TPrintDialog* Dialog, const TDemoDocument& Doc, const TRect* Rect,
                      const std::function<void()>& AfterDialog) {
  if (!Dialog->Execute()) return;
  if (AfterDialog) AfterDialog();
  TCursorGuard cursor(Doc.Control, crHourGlass);
  Doc.Refresh();
  TPrinter* printer = Printer();
  // The job is over when EndDoc returns (the page is with the spooler or in its file): no
  // waiting loop is needed.
  TBitmap* copy = Doc.HardCopy();
  try {
    printer->BeginDoc();
    // The canvas is asked only after BeginDoc, when the job is open.
    const TRect target = Rect ? *Rect : printer->Canvas()->ClipRect();
    printer->Canvas()->StretchDraw(target, copy);
    printer->EndDoc();
  } catch (...) {
    // BeginDoc itself may have thrown, so Abort runs only while a job is open.
    if (printer->Printing()) printer->Abort();
    Doc.ClearBmp(copy);
    throw;
  }
  MessageBeep(0xFFFF);
  Doc.ClearBmp(copy);
}

void TDemoForm::SaveDocument(TSaveDialog* Dialog, const TDemoDocument& Doc, const std::function<void()>& AfterChoice) {
  if (!Dialog->Execute()) return;
  if (AfterChoice) AfterChoice();
  const std::string name = Dialog->FileName();
  TCursorGuard cursor(Doc.Control, crHourGlass);
  // A bitmap name exports a picture and leaves FLastFileName and the caption alone; other names go
  // to Doc.Save.
  if (IsBitmapName(name)) {
    TBitmap* copy = Doc.HardCopy();
    try {
      copy->SaveToFile(name);
    } catch (...) {
      Doc.ClearBmp(copy);
      throw;
    }
    Doc.ClearBmp(copy);
    return;
  }
  // Remembered even if Save then returns false; the caption changes only on success.
  FLastFileName = name;
  if (Doc.Save(name)) ShowFileCaption(name);
}

// The result tells whether a file was chosen, not whether Load succeeded: a failed Load still
// returns true, with the caption unchanged. Pump is optional and runs once before and once after
// the cursor changes.
bool TDemoForm::LoadDocument(TOpenDialog* Dialog, const TDemoDocument& Doc, const std::function<void()>& Pump) {
  if (!Dialog->Execute()) return false;
  const std::string name = Dialog->FileName();
  FLastFileName = name;
  if (Pump) Pump();
  TCursorGuard cursor(Doc.Control, crHourGlass);
  if (Pump) Pump();
  if (Doc.Load(name)) ShowFileCaption(name);
  return true;
}

void DrawDemoIcon(TBitmap* Icon) {
  constexpr int kSize = 48;
  Icon->SetSize(kSize, kSize);
  TCanvas* c = Icon->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clSilver);
  c->FillRect(Rect(0, 0, kSize, kSize));
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(clGreen);
  c->Rectangle(4, 8, kSize - 4, kSize - 8);
  c->Pen()->SetColor(clYellow);
  c->Pen()->SetWidth(2);
  for (int x = 6; x < kSize - 6; ++x) {
    // One wave takes 20 pixels and swings 10 around the middle row 24. The sine is subtracted
    // because y grows downwards: x = 6 gives 24, x = 11 gives 14 and x = 21 gives 34, all inside
    // the green frame.
    const int y = kSize / 2 - static_cast<int>(std::lround(10 * std::sin((x - 6) * 2 * M_PI / 20.0)));
    // The first point only places the pen; a line to it would start from wherever the pen was.
    if (x == 6)
      c->MoveTo(x, y);
    else
      c->LineTo(x, y);
  }
  c->Pen()->SetWidth(1);
}

}  // namespace korvan::demo
