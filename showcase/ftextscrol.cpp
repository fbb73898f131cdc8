/*
 * Drives a text scroller from a handful of selectors. The constructor registers the handlers,
 * reads the form, binds its controls and equips the multi-bitmap button with a dial strip;
 * FormCreate then loads the text. The selector handlers turn an item index into a scroller setting
 * and ignore an index they don't know. Mouse position links the rest: the double click places
 * markers by it, and BitWinShow builds its info text from it through InfoText.
 */
#include "showcase/ftextscrol.h"

#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"
#include "os/profile.h"
#include "showcase/demowin.h"
#include "showcase/glyphs.h"

namespace korvan {

TTextSrcollDemo* TextSrcollDemo = nullptr;

KORVAN_PUBLISHED(TTextSrcollDemo) {}

namespace {
const bool kRegistered = RegisterDemoWindowOf("TextScrollBtn", TextSrcollDemo);
}  // namespace

// The file name is appended directly, so the folder has to end with its separator.
std::string TextScrollFile() { return ProgramFolder() + "ftextscrol.cpp"; }

bool InfoText(const std::string& Word, TPoint Point, int Line, int Column, std::string& Info) {
  Info = Word;
  if (Point.x < 1 || Point.y < 1) return false;
  Info += "^Mx: " + IntToStr(Point.x) + "^My: " + IntToStr(Point.y) + "^ML: " + IntToStr(Line) +
          "^MC: " + IntToStr(Column);
  return true;
}

TTextSrcollDemo::TTextSrcollDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormCreate", &TTextSrcollDemo::FormCreate);
  RegisterHandler("TextModeClick", &TTextSrcollDemo::TextModeClick);
  RegisterHandler("HexOffsClick", &TTextSrcollDemo::HexOffsClick);
  RegisterHandler("FontSizeClick", &TTextSrcollDemo::FontSizeClick);
  RegisterHandler("ModeClick", &TTextSrcollDemo::ModeClick);
  RegisterHandler("TextScrollDblClick", &TTextSrcollDemo::TextScrollDblClick);
  RegisterHandler("BitWinShow", &TTextSrcollDemo::BitWinShow);
  RegisterHandler("MultiBmpDown", &TTextSrcollDemo::MultiBmpDown);
  RegisterHandler("MultiBmpUp", &TTextSrcollDemo::MultiBmpUp);
  RegisterHandler("TimeOutSpinChanged", &TTextSrcollDemo::TimeOutSpinChanged);
  ReadComponentRes("TTEXTSRCOLLDEMO", this);
  TextScroll = FormPart<TTextScroller>(this, "TextScroll");
  TextMode = FormPart<TRadioGroup>(this, "TextMode");
  HexOffs = FormPart<TRadioGroup>(this, "HexOffs");
  FontSize = FormPart<TRadioGroup>(this, "FontSize");
  Mode = FormPart<TRadioGroup>(this, "Mode");
  BitWin = FormPart<TBitWin>(this, "BitWin");
  ScrnSave = FormPart<TScrnSaveCtrl>(this, "ScrnSave");
  MultiBmp = FormPart<TMultiBmp>(this, "MultiBmp");
  scLabel = FormPart<TLabel>(this, "scLabel");
  TimeOutSpin = FormPart<TTextSpin>(this, "TimeOutSpin");
  // The strip is a temporary that dies at the end of this statement, so SetGlyph must take what it
  // needs during the call. The frame count below has to come from the same enumerator to match the
  // strip's width.
  MultiBmp->SetGlyph(MakeGlyphStrip(TGlyphStrip::Dial8).get());
  MultiBmp->SetGlyphNums(GlyphFrames(TGlyphStrip::Dial8));
}

void TTextSrcollDemo::FormCreate(TObject*) { TextScroll->LoadFromFile(TextScrollFile()); }

void TTextSrcollDemo::TextModeClick(TObject*) {
  static constexpr tsHexSize kSizes[] = {hsByte, hsWord, hsLong};
  const int i = TextMode->ItemIndex();
  // Item 0 is the text view and leaves the hex size untouched; the check below then returns. Items
  // 1 to 3 set the size before hex mode goes on, with i - 1 as the index because the table has no
  // entry for text.
  if (i == 0) TextScroll->SetHexMode(false);
  if (i < 1 || i > 3) return;
  TextScroll->SetHexSize(kSizes[i - 1]);
  TextScroll->SetHexMode(true);
}

void TTextSrcollDemo::HexOffsClick(TObject*) {
  static constexpr int kOffsets[] = {0, 0x100, 0x1000, 0x10000};
  const int i = HexOffs->ItemIndex();
  if (i >= 0 && i <= 3) TextScroll->SetHexOffset(kOffsets[i]);
}

void TTextSrcollDemo::FontSizeClick(TObject*) {
  const int i = FontSize->ItemIndex();
  // The four items stand for the sizes 8, 9, 10 and 11.
  if (i >= 0 && i <= 3) TextScroll->SetFontSize(8 + i);
}

// Each case sets all three flags, so the result doesn't depend on the mode chosen before.
void TTextSrcollDemo::ModeClick(TObject*) {
  switch (Mode->ItemIndex()) {
    case 0:  // passive
      TextScroll->SetPassive(true);
      TextScroll->SetReadOnly(true);
      TextScroll->SetOverWrite(false);
      break;
    case 1:  // active
      TextScroll->SetPassive(false);
      TextScroll->SetReadOnly(true);
      TextScroll->SetOverWrite(false);
      break;
    case 2:  // overwrite
      TextScroll->SetPassive(false);
      TextScroll->SetReadOnly(false);
      TextScroll->SetOverWrite(true);
      break;
    default:
      break;
  }
}

// In the left margin a double click toggles the line's mini marker; in the text it puts
// bookmark 0 there.
void TTextSrcollDemo::TextScrollDblClick(TObject*) {
  int column = 0;
  const int line = TextScroll->GetMousePosition(column);
  // A negative column is how GetMousePosition reports the left margin here.
  if (column < 0)
    TextScroll->SetMiniMarker(line, !TextScroll->isMiniMarkerSet(line));
  else
    TextScroll->SetMarkerAt(0, line, column);
}

void TTextSrcollDemo::BitWinShow(TObject*, TPoint& Point, std::string& Info, bool& Show) {
  const std::string word = TextScroll->GetWordAtMouse(Point);
  int column = 0;
  const int line = TextScroll->GetMousePosition(column);
  // Show is only ever raised; when InfoText returns false, it keeps the value the caller passed
  // in.
  if (InfoText(word, Point, line, column, Info)) Show = true;
}

void TTextSrcollDemo::MultiBmpDown(TObject*) {
  scLabel->SetCaption("on");
  ScrnSave->SetEnabled(true);
}

void TTextSrcollDemo::MultiBmpUp(TObject*) {
  scLabel->SetCaption("off");
  ScrnSave->SetEnabled(false);
}

void TTextSrcollDemo::TimeOutSpinChanged(TObject*) {
  static constexpr int kSeconds[] = {5, 10, 20, 60};
  const int i = TimeOutSpin->Position();
  // The spin position is an index and not a number of seconds: position 2 selects 20. Positions
  // outside the table leave the time-out alone.
  if (i >= 0 && i <= 3) ScrnSave->SetTimeOut(kSeconds[i]);
}

}  // namespace korvan
