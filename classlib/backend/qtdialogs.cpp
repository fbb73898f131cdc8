// The dialog service of real windows: Qt message boxes, file, colour and print dialogs.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "classlib/backend/dialogs.h"
#include "classlib/backend/qtbackend_p.h"

namespace korvan {
namespace {

using qtbackend::DialogParent;
using qtbackend::ExecKeepingTimers;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// "Text files|*.txt;*.log|All files|*.*" -> "Text files (*.txt *.log);;All files (*.*)".
QStringList QtFilters(const std::string& filter) {
  QStringList parts = Q(filter).split('|');
  QStringList out;
  // Takes description and pattern in pairs. A last description without a pattern is dropped, so
  // "Text|*.txt|Other" gives one filter, and an empty string gives none.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    out << parts[i] + " (" + patterns + ")";
  }
  return out;
}

QMessageBox::Icon IconOfFlags(UINT flags) {
  // The mask keeps the icon bits and leaves out the button set and the default button, which
  // MessageBox reads from the same flags.
  switch (flags & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::Icon IconOfType(TMsgDlgType t) {
  switch (t) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
  }
}

const char* ButtonText(TMsgDlgBtn b) {
  // Indexed by the value of TMsgDlgBtn, so the texts must stay in the order of that enumeration.
  // The & marks the letter that works with Alt.
  static const char* kTexts[] = {"&Yes", "&No", "OK", "Cancel", "&Abort", "&Retry", "&Ignore", "&All", "N&o to All", "Yes to &All", "&Help"};
  return kTexts[b];
}

// The role guides where Qt places a button. The result doesn't depend on it, as RunBox compares
// the buttons themselves.
QMessageBox::ButtonRole RoleOf(TMsgDlgBtn b) {
  switch (b) {
    case mbYes:
    case mbOK:
    case mbAll:
    case mbYesToAll: return QMessageBox::AcceptRole;
    case mbNo:
    case mbNoToAll: return QMessageBox::RejectRole;
    case mbHelp: return QMessageBox::HelpRole;
    default: return QMessageBox::ActionRole;
  }
}

// Runs a box of buttons; returns the index of the chosen one. Escape chooses cancelIndex.
int RunBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
           const std::vector<TMsgDlgBtn>& buttons, int defaultIndex, int cancelIndex) {
  QMessageBox box(icon, Q(caption), Q(text), QMessageBox::NoButton, DialogParent());
  // pushed[i] belongs to buttons[i], which lets an index stand for a button throughout.
  std::vector<QPushButton*> pushed;
  for (TMsgDlgBtn b : buttons) pushed.push_back(box.addButton(ButtonText(b), RoleOf(b)));
  // An index of -1 leaves the choice to Qt, here and for the escape button.
  if (defaultIndex >= 0) box.setDefaultButton(pushed[defaultIndex]);
  if (cancelIndex >= 0) box.setEscapeButton(pushed[cancelIndex]);
  ExecKeepingTimers(box);
  // When no button of the list was clicked, the cancel index is returned, which may be -1; callers
  // must check for that before indexing.
  for (std::size_t i = 0; i < pushed.size(); ++i)
    if (box.clickedButton() == pushed[i]) return static_cast<int>(i);
  return cancelIndex;
}

int IndexOf(const std::vector<TMsgDlgBtn>& list, TMsgDlgBtn b) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] == b) return static_cast<int>(i);
  return -1;
}

class TQtDialogs : public TDialogService {
 public:
  int MessageBox(const std::string& text, const std::string& caption, UINT flags) override {
    // Indexed by the low four bits of the flags, so the order of the sets matters; values above 5
    // fall back to the lone OK.
    static const std::vector<TMsgDlgBtn> kSets[6] = {
        {mbOK}, {mbOK, mbCancel}, {mbAbort, mbRetry, mbIgnore}, {mbYes, mbNo, mbCancel}, {mbYes, mbNo}, {mbRetry, mbCancel}};
    UINT type = flags & 0x0F;
    if (type > 5) type = 0;
    const auto& set = kSets[type];
    // Flags 0x104 give set 4, Yes and No, with index 1, No, as the default. A number past the end
    // is cut to the last button: 0x204 gives No as well.
    const int def = std::min<int>((flags >> 8) & 0x0F, static_cast<int>(set.size()) - 1);
    int cancel = IndexOf(set, mbCancel);
    // A box with a single button lets Escape press it.
    if (cancel < 0 && set.size() == 1) cancel = 0;
    const int chosen = RunBox(IconOfFlags(flags), caption, text, set, def, cancel);
    return chosen < 0 ? IDCANCEL : MsgDlgButtonResult(set[chosen]);
  }

  int MessageDlg(const TMessageDlgRequest& r) override {
    std::vector<TMsgDlgBtn> set;
    // Walks the enumeration from mbYes to mbHelp, so the buttons are added in that order however
    // the request was put together.
    for (int b = mbYes; b <= mbHelp; ++b)
      if (r.Buttons.Contains(static_cast<TMsgDlgBtn>(b))) set.push_back(static_cast<TMsgDlgBtn>(b));
    if (set.empty()) set.push_back(mbOK);
    int cancel = IndexOf(set, mbCancel);
    // Escape stands for Cancel, else No, else OK: with Yes and No it gives No. A set with none of
    // these keeps -1.
    if (cancel < 0) cancel = IndexOf(set, mbNo);
    if (cancel < 0) cancel = IndexOf(set, mbOK);
    // Help closes the box, which is then shown again; any other choice ends the loop, so Help is
    // never the result.
    for (;;) {
      const int chosen = RunBox(IconOfType(r.DlgType), r.Caption, r.Text, set, IndexOf(set, DefaultMsgDlgButton(r.Buttons)), cancel);
      if (chosen < 0) return IDCANCEL;
      if (set[chosen] != mbHelp) return MsgDlgButtonResult(set[chosen]);
    }
  }

  bool FileDialog(TFileDialogRequest& r) override {
    QFileDialog dlg(DialogParent(), Q(r.Title), Q(r.InitialDir));
    dlg.setAcceptMode(r.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The file dialog component asks about missing and existing files itself.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    // AnyFile also accepts a name that doesn't exist yet, which leaves that question to the
    // component. Selecting several files works with existing ones only.
    dlg.setFileMode(r.Save ? QFileDialog::AnyFile : (r.Options & kAllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::AnyFile));
    const QStringList filters = QtFilters(r.Filter);
    if (!filters.isEmpty()) {
      dlg.setNameFilters(filters);
      // FilterIndex counts from 1; a value outside the list leaves Qt's own first choice.
      if (r.FilterIndex >= 1 && r.FilterIndex <= filters.size()) dlg.selectNameFilter(filters[r.FilterIndex - 1]);
    }
    if (!r.DefaultExt.empty()) dlg.setDefaultSuffix(Q(r.DefaultExt));
    if (!r.FileName.empty()) dlg.selectFile(Q(r.FileName));
    if (ExecKeepingTimers(dlg) != QDialog::Accepted) return false;
    const QStringList files = dlg.selectedFiles();
    if (files.isEmpty()) return false;
    // The request changes from here on only, so a cancelled dialog leaves it as it was.
    r.FileNames.clear();
    for (const QString& f : files) r.FileNames.push_back(f.toStdString());
    r.FileName = r.FileNames.front();
    // The second filter has index 1 and is stored as 2; a filter that isn't found leaves the old
    // number.
    const int index = filters.indexOf(dlg.selectedNameFilter());
    if (index >= 0) r.FilterIndex = index + 1;
    return true;
  }

  void MessageBeep(UINT) override { QApplication::beep(); }

  bool ColorDialog(TColorDialogRequest& r) override {
    const std::uint32_t c = r.Color;
    // Red is in the lowest byte and blue in the third: 0xFF8000 is red 0, green 128, blue 255. The
    // result is packed the same way, with the top byte 0.
    QColorDialog dlg(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), DialogParent());
    if (ExecKeepingTimers(dlg) != QDialog::Accepted) return false;
    const QColor chosen = dlg.selectedColor();
    r.Color = static_cast<std::uint32_t>(chosen.red()) | (static_cast<std::uint32_t>(chosen.green()) << 8) |
              (static_cast<std::uint32_t>(chosen.blue()) << 16);
    return true;
  }

  bool PrintDialog(TPrintDialogRequest& r) override {
    QPrinter printer(QPrinter::HighResolution);
    if (!r.PrinterName.empty()) printer.setPrinterName(Q(r.PrinterName));
    if (!r.OutputFileName.empty()) printer.setOutputFileName(Q(r.OutputFileName));
    printer.setPageOrientation(r.Orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(std::max(1, r.Copies));
    printer.setCollateCopies(r.Collate);
    int result;
    if (r.Setup) {
      QPageSetupDialog dlg(&printer, DialogParent());
      result = ExecKeepingTimers(dlg);
    } else {
      QPrintDialog dlg(&printer, DialogParent());
      if (r.MaxPage > 0) dlg.setMinMax(std::max(1, r.MinPage), r.MaxPage);
      // The end is raised to the start if it lies before it: from 3 to 0 becomes page 3 alone.
      if (r.FromPage > 0) printer.setFromTo(r.FromPage, std::max(r.FromPage, r.ToPage));
      result = ExecKeepingTimers(dlg);
    }
    if (result != QDialog::Accepted) return false;
    // Printing to a file reports no printer name, so the caller can tell the two targets apart.
    r.PrinterName = printer.outputFileName().isEmpty() ? printer.printerName().toStdString() : std::string();
    r.OutputFileName = printer.outputFileName().toStdString();
    r.Orientation = printer.pageLayout().orientation() == QPageLayout::Landscape ? 1 : 0;
    r.Copies = printer.copyCount();
    r.Collate = printer.collateCopies();
    // 2 is a page range, 1 the selection, and 0 covers whatever else the dialog offers.
    r.PrintRange = printer.printRange() == QPrinter::PageRange ? 2 : (printer.printRange() == QPrinter::Selection ? 1 : 0);
    r.FromPage = printer.fromPage();
    r.ToPage = printer.toPage();
    return true;
  }

 private:
  static constexpr UINT kAllowMultiSelect = 1u << 6;  // ofAllowMultiSelect in the file dialogs' option set
};

}  // namespace

std::unique_ptr<TDialogService> MakeQtDialogs() { return std::make_unique<TQtDialogs>(); }

}  // namespace korvan
