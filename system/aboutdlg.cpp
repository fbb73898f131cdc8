/*
 * Builds an about dialog in code instead of reading a form resource, and supplies the text for its
 * memory and system lines. The constructor creates the controls with dashes as captions and a
 * timer that is stopped. The two text functions only return strings and do not touch the dialog.
 */
#include "system/aboutdlg.h"

#include <sys/utsname.h>

#include <cstdlib>

namespace korvan {

KORVAN_PUBLISHED(TfrmAboutDlg) {}

namespace {
TLabel* MakeLabel(TfrmAboutDlg* Form, const char* Name, int Left, int Top, const std::string& Text, TColor Colour) {
  auto* l = new TLabel(Form);
  l->SetName(Name);
  l->SetParent(Form);
  l->SetLeft(Left);
  l->SetTop(Top);
  l->SetCaption(Text);
  l->SetTransparent(true);
  // clNone means no colour of its own, so the label keeps the parent's font. Otherwise the link to
  // the parent's font is cut before the colour is set.
  if (Colour != clNone) {
    l->SetParentFont(false);
    l->Font()->SetColor(Colour);
  }
  return l;
}
}  // namespace

TfrmAboutDlg::TfrmAboutDlg(TComponent* AOwner) : TForm(AOwner) {
  SetBorderStyle(bsDialog);
  SetBorderIcons(TBorderIcons{biSystemMenu});
  SetPosition(poScreenCenter);
  SetClientWidth(276);
  SetClientHeight(212);
  Font()->SetName("MS Sans Serif");
  Font()->SetHeight(-11);
  imgPro = new TImage(this);
  imgPro->SetName("imgPro");
  imgPro->SetParent(this);
  imgPro->SetBounds(234, 8, 32, 32);
  b1 = new TBevel(this);
  b1->SetName("b1");
  b1->SetParent(this);
  b1->SetBounds(11, 158, 250, 2);
  lPhy = MakeLabel(this, "lPhy", 11, 169, "Physical Memory Available to Windows:", clBlack);
  lRAM = MakeLabel(this, "lRAM", 206, 169, "-----", clBlack);
  lPro = MakeLabel(this, "lPro", 11, 17, "-", clBlue);
  lPro->Font()->SetHeight(-13);
  lPro->Font()->SetStyle(TFontStyles{fsBold});
  lVer = MakeLabel(this, "lVer", 11, 34, "-", clPurple);
  lCop = MakeLabel(this, "lCop", 11, 51, "-", clPurple);
  lUsr = MakeLabel(this, "lUsr", 11, 116, "-", clBlack);
  lCom = MakeLabel(this, "lCom", 11, 132, "-", clBlack);
  lWVe = MakeLabel(this, "lWVe", 11, 188, "-", clNone);
  Timer = new TSmartTimer(this);
  Timer->SetName("Timer");
  Timer->TimerEvent = [this](TObject* s, bool b) { TimerTimerEvent(s, b); };
  Timer->SetTime(50);
  // The timer is left stopped, so the box closes by itself only after something starts it; its
  // event then calls Close.
  Timer->SetTimerMode(tmStopped);
  Timer->SetCycles(0);
}

void TfrmAboutDlg::TimerTimerEvent(TObject*, bool) { Close(); }

std::string AboutMemoryText(std::uint64_t KiloBytes) {
  std::string digits = std::to_string(KiloBytes);
  // Only one separator is inserted: 999 stays "999 KB", 16384 gives "16,384 KB" and 1234567 gives
  // "1234,567 KB".
  if (digits.size() > 3) digits.insert(digits.size() - 3, ",");
  return digits + " KB";
}

std::string AboutSystemText() {
  utsname u{};
  // When uname fails the result is an empty string.
  if (uname(&u) != 0) return "";
  // The release reads "major.minor.patch-more"; missing parts count as 0.
  long part[3] = {0, 0, 0};
  const char* p = u.release;
  for (int i = 0; i < 3 && *p; ++i) {
    char* end = nullptr;
    part[i] = std::strtol(p, &end, 10);
    // Stops at the first part not followed by a dot. "5.15.0-91" gives 5, 15 and 0, ending at the
    // hyphen; "6.1" leaves the third part at 0.
    if (end == p || *end != '.') break;
    p = end + 1;
  }
  return std::string(u.sysname) + " v" + std::to_string(part[0]) + "." + std::to_string(part[1]) + " (Build " +
         std::to_string(part[2]) + ")";
}

}  // namespace korvan
