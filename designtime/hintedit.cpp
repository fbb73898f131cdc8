/*
 * Lets the user edit a Hint value in a modal dialog built wholly in code, without a form file.
 * THintProperty::Edit drives it: LoadHint spreads the value over a memo and an edit field,
 * ShowModal runs the dialog, and HintValue puts the parts together again. The fields themselves
 * hold the working state, so LoadHint must come before the dialog is shown. The line helpers
 * translate between the memo's lines and the single string of the property.
 */
#include "designtime/hintedit.h"

#include <memory>

#include "classlib/components/registry.h"

namespace korvan {

// "A\r\rB" gives "A", an empty line and "B"; empty text gives no lines at all. One closing
// character 13 is lost on the way back: "A\r" splits to "A" alone, which joins to "A".
std::vector<std::string> SplitHintLines(const std::string& Text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : Text) {
    if (c == '\r') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string JoinHintLines(const std::vector<std::string>& Lines) {
  std::string r;
  for (size_t i = 0; i < Lines.size(); ++i) {
    if (i) r += '\r';
    r += Lines[i];
  }
  return r;
}

namespace {

std::vector<std::string> LinesOf(const TStrings* S) {
  std::vector<std::string> r;
  for (int i = 0; i < S->Count(); ++i) r.push_back(S->Strings(i));
  return r;
}

// The form becomes both owner and parent: the first ties the control's lifetime to the form, the
// second makes it appear there.
template <class C>
C* Make(TForm* Form, int X, int Y, int W, int H) {
  auto* c = new C(Form);
  c->SetParent(Form);
  c->SetBounds(X, Y, W, H);
  return c;
}

TLabel* MakeLabel(TForm* Form, int X, int Y, const std::string& Caption) {
  auto* l = Make<TLabel>(Form, X, Y, 200, 14);
  l->SetCaption(Caption);
  return l;
}

// Two 16 x 16 faces of two sheets, the second greyed for the disabled button.
void DrawCopyGlyph(TBitmap& B) {
  B.SetSize(32, 16);
  TCanvas* c = B.Canvas();
  c->Brush()->SetColor(clOlive);
  c->FillRect(TRect(0, 0, 32, 16));
  // Face 0 is drawn at x 0 to 15 and face 1 at 16 to 31. In each, the second rectangle is drawn
  // later and so covers a corner of the first.
  for (int face = 0; face < 2; ++face) {
    const int x = face * 16;
    c->Pen()->SetColor(face ? clGray : clNavy);
    c->Brush()->SetColor(face ? clSilver : clWhite);
    c->Rectangle(x + 2, 1, x + 10, 11);
    c->Rectangle(x + 6, 5, x + 14, 15);
  }
}

void DrawLogo(TBitmap& B) {
  B.SetSize(32, 32);
  TCanvas* c = B.Canvas();
  c->Brush()->SetColor(clSilver);
  c->FillRect(TRect(0, 0, 32, 32));
  c->Pen()->SetColor(clMaroon);
  c->Brush()->SetColor(clRed);
  c->Ellipse(2, 2, 30, 30);
  c->Pen()->SetColor(clWhite);
  c->MoveTo(10, 8);
  c->LineTo(10, 24);
  c->MoveTo(22, 8);
  c->LineTo(11, 16);
  c->LineTo(22, 24);
}

}  // namespace

TfrmHintEditor::TfrmHintEditor(TComponent* AOwner) : TForm(AOwner) {
  SetCaption("Hint Editor");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetClientWidth(267);
  SetClientHeight(197);
  Font()->SetName("Arial");
  Font()->SetHeight(-12);
  lblTip = MakeLabel(this, 7, 4, "Component Hint");
  memTip = Make<TMemo>(this, 7, 19, 253, 53);
  memTip->SetMaxLength(255);
  memTip->SetWordWrap(false);
  memTip->SetTabOrder(0);
  lblHint = MakeLabel(this, 7, 78, "StatusLine Hint:");
  txtHint = Make<TEdit>(this, 7, 93, 253, 21);
  txtHint->SetMaxLength(100);
  txtHint->SetTabOrder(1);
  imgLogo = Make<TImage>(this, 7, 122, 32, 32);
  TBitmap logo;
  DrawLogo(logo);
  imgLogo->Picture()->SetBitmap(&logo);
  lblProduct = MakeLabel(this, 46, 120, "Korvan");
  lblProduct->Font()->SetName("Arial");
  lblProduct->Font()->SetHeight(-21);
  lblProduct->Font()->SetColor(clRed);
  lblProduct->Font()->SetStyle(TFontStyles{fsBold, fsItalic});
  lblProduct->SetHeight(24);
  lblMaker = MakeLabel(this, 46, 143, "by Z-VOR Computers");
  lblMaker->Font()->SetName("Arial");
  lblMaker->Font()->SetHeight(-15);
  lblMaker->Font()->SetStyle(TFontStyles{fsItalic});
  lblMaker->SetHeight(18);
  btnCopy = Make<TBitBtn>(this, 7, 165, 75, 25);
  btnCopy->SetCaption("Copy");
  TBitmap glyph;
  DrawCopyGlyph(glyph);
  btnCopy->SetGlyph(&glyph);
  // Has to agree with DrawCopyGlyph, whose 32 pixel wide bitmap holds two 16 pixel faces.
  btnCopy->SetNumGlyphs(2);
  btnCopy->OnClick = [this](TObject* s) { btnCopyClick(s); };
  btnOK = Make<TBitBtn>(this, 101, 165, 75, 25);
  btnOK->SetKind(bkOK);
  btnCancel = Make<TBitBtn>(this, 185, 165, 75, 25);
  btnCancel->SetKind(bkCancel);
  SetActiveControl(memTip);
  // Selecting on activation, after LoadHint has filled the memo, lets the first key typed replace
  // the old tip.
  OnActivate = [this](TObject*) { memTip->SelectAll(); };
}

// Both fields are emptied first, since Add appends to the memo. Only the first bar divides:
// "Save|Disk|A" puts "Save" in the memo and "Disk|A" in txtHint.
void TfrmHintEditor::LoadHint(const std::string& Value) {
  memTip->Lines()->Clear();
  txtHint->SetText("");
  const auto bar = Value.find('|');
  const std::string tip = bar == std::string::npos ? Value : Value.substr(0, bar);
  for (const std::string& l : SplitHintLines(tip)) memTip->Lines()->Add(l);
  if (bar != std::string::npos) txtHint->SetText(Value.substr(bar + 1));
}

// The bar is written only when txtHint has text, so a value "Save|" comes back as "Save".
std::string TfrmHintEditor::HintValue() const {
  std::string v = JoinHintLines(LinesOf(memTip->Lines()));
  if (!txtHint->Text().empty()) v += "|" + txtHint->Text();
  return v;
}

// Replaces whatever txtHint held: the lines "Open" and "file" become "Open file".
void TfrmHintEditor::btnCopyClick(TObject*) {
  std::string s = JoinHintLines(LinesOf(memTip->Lines()));
  for (char& c : s)
    if (c == '\r') c = ' ';
  txtHint->SetText(s);
}

KORVAN_PUBLISHED(TfrmHintEditor) {}

// The form has no owner, so the unique_ptr must free it on every way out. Any result but mrOk
// leaves the property untouched; mrOk writes the text to all selected components, although the
// dialog started from the first one's value.
void THintProperty::Edit() {
  auto form = std::make_unique<TfrmHintEditor>(nullptr);
  form->LoadHint(GetStrValue());
  if (form->ShowModal() != mrOk) return;
  SetStrValue(form->HintValue());
}

void RegisterHintEditor() { RegisterClasses<TfrmHintEditor>(); }

// Form files find the classes without the program calling anything.
[[maybe_unused]] const bool kRegistered = (RegisterHintEditor(), true);

}  // namespace korvan
