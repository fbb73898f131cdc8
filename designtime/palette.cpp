/*
 * Keeps the component palette as one shared list of pages and fills it from a fixed table of
 * calls. Register installs the property editors, then walks the table, drops the classes the class
 * registry does not know and passes the rest to RegisterComponents. Because of that filter a
 * program that links only some units still gets a palette of what it has. The query functions read
 * either the live pages or the table, and the table stays the same whatever is linked.
 */
#include "designtime/palette.h"

#include <algorithm>

#include "classlib/components/registry.h"
#include "classlib/controls/controls.h"
#include "designtime/bmpprop.h"
#include "designtime/hintedit.h"
#include "designtime/propedit.h"

namespace korvan {

namespace {

// A static inside the function is built on first use, so the palette can also be reached while
// other static objects are being initialised.
std::vector<TPalettePage>& Pages() {
  static std::vector<TPalettePage> pages;
  return pages;
}

// Searches every page, not just the target, so a class has one place on the whole palette.
bool OnPalette(const std::string& ClassName) {
  for (const TPalettePage& p : Pages())
    if (std::find(p.Classes.begin(), p.Classes.end(), ClassName) != p.Classes.end()) return true;
  return false;
}

}  // namespace

void RegisterComponents(const std::string& Page, const std::vector<std::string>& ClassNames) {
  // A pass of its own, before the palette changes: FindClass raises for an unknown name, and its
  // result is not needed.
  for (const std::string& c : ClassNames) FindClass(c);
  auto it = std::find_if(Pages().begin(), Pages().end(), [&](const TPalettePage& p) { return p.Name == Page; });
  if (it == Pages().end()) {
    Pages().push_back({Page, {}});
    // push_back may move the pages and invalidate the iterator, so it is taken anew.
    it = Pages().end() - 1;
  }
  // The test runs again before each insertion, so a name given twice in one call is placed once.
  for (const std::string& c : ClassNames)
    if (!OnPalette(c)) it->Classes.push_back(c);
}

const std::vector<TPalettePage>& PalettePages() { return Pages(); }

// The pointer refers into the page list; adding a page or clearing the palette can invalidate it.
const TPalettePage* FindPalettePage(const std::string& Name) {
  for (const TPalettePage& p : Pages())
    if (p.Name == Name) return &p;
  return nullptr;
}

void ClearPalette() { Pages().clear(); }

const std::vector<TPaletteCall>& PaletteLayout() {
  static const std::vector<TPaletteCall> layout = [] {
    std::vector<TPaletteCall> l;
    // Makes a separate call for each class: the three names of the first Korvan line become three
    // entries with one class each.
    auto one = [&l](const char* page, std::initializer_list<const char*> classes) {
      for (const char* c : classes) l.push_back({page, {c}});
    };
    const char* sys = "KvSystem";
    const char* korvan = "Korvan";
    const char* instr = "Instrumente";
    const char* disp = "Displays";
    one(sys, {"TSmartTimer"});
    one(korvan, {"TBevel3D", "TLedCheck", "TKvNCButton"});
    one(instr, {"TPictButton", "TLedButton"});
    one(korvan, {"TMultiBmp"});
    one(instr, {"TTextSpin", "TSerieSpin", "TCombiSpin", "TSlideButton"});
    one(korvan, {"TBoxLine", "TArrowBtn"});
    one(sys, {"TSysInfo", "TIconize", "TSpy", "TStack", "TKvDriveComboBox", "TKvFileListView",
              "TKvDirListView", "TKvAppComm"});
    one(korvan, {"TStroke", "TKvBeep"});
    one(instr, {"TSlider", "TPoti270", "TSelector270", "TPotiSlide", "TSelectorSlide", "TPoti10T",
                "TGaugeGp", "TGaugeSplit", "TMagicEye", "TMeterPanelH", "TMeterPanelV", "TMeter90",
                "TMeter120", "TMeter180", "TMeter270", "TMeter360"});
    one(korvan, {"TKompass", "TDurare"});
    one(instr, {"TDisp7Seg", "TDisp14Seg", "TSpin7Seg"});
    one(sys, {"TCtrlTimer"});
    one(korvan, {"TKvClock"});
    one(disp, {"TRecControl"});
    one(sys, {"TPlaySound", "TBitWin", "TScrnSaveCtrl", "TKvProcPriority"});
    one(korvan, {"TNumEdit", "TFiFo"});
    one(sys, {"TIniEditor", "TPrecTimer"});
    one(korvan, {"TAlphaBar", "TJoyStick", "TUpDownT", "TLeftRightT", "TPickBox"});
    one(sys, {"TDoubleInst"});
    one(korvan, {"TFormSize", "TRollBar", "TRotLabel", "TBackGround"});
    one(sys, {"TGamePort", "TVersInfo", "TDataStrings", "TExecExe", "TComPort", "TComPortT"});
    // The serial port component set, in one call.
    l.push_back({sys, {"TComPortN", "TComDataPacket", "TComComboBox", "TComRadioGroup", "TComLed", "TComTerminal"}});
    one(disp, {"TTextScroller"});
    one(korvan, {"TKvNumEdit"});
    one(disp, {"TChartBar", "TChartBase", "TOscillo", "TytGraph", "TxyGraph", "TxyGraphN", "TKvLCDdisp",
               "TKvDotMatrix", "TPlotter", "TLogic", "TCurveSynth", "TKvAKspline"});
    return l;
  }();
  return layout;
}

// Compares the text, not the pointers, since one side is a std::string. An unknown page gives an
// empty list.
std::vector<std::string> PaletteLayoutOf(const std::string& Page) {
  std::vector<std::string> r;
  for (const TPaletteCall& c : PaletteLayout())
    if (Page == c.Page) r.insert(r.end(), c.Classes.begin(), c.Classes.end());
  return r;
}

std::vector<std::string> MissingPaletteClasses() {
  std::vector<std::string> r;
  for (const TPaletteCall& c : PaletteLayout())
    for (const std::string& n : c.Classes)
      if (!GetClass(n)) r.push_back(n);
  return r;
}

// Running it again leaves the palette as it is, but adds the two property editors a second time.
void Register() {
  RegisterPropertyEditor<TControl, THintProperty>(pkString, "String", "Hint");
  // The empty name makes this entry fit a bitmap property of any name, and TPersistent lifts the
  // class test.
  RegisterPropertyEditor<TPersistent, TKorvGraphProp>(pkBitmap, "TGraphic", "");
  for (const TPaletteCall& call : PaletteLayout()) {
    std::vector<std::string> linked;
    // GetClass answers null for an unknown class where FindClass raises, so the names passed on
    // cannot fail the check in RegisterComponents.
    for (const std::string& n : call.Classes)
      if (GetClass(n)) linked.push_back(n);
    if (!linked.empty()) RegisterComponents(call.Page, linked);
  }
}

}  // namespace korvan
