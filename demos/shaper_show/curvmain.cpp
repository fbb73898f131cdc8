/*
 * Connects the curve form's spinners and buttons to the curve synthesiser: the constructor
 * registers the handlers, loads the form resource and then fetches the controls, keeping those of
 * each channel in parallel arrays. Settings travel from the controls to the synthesiser; after a
 * load the point counts travel back, so that the spinners match the document. While no mouse
 * function is active, the hint window is steered to the channel 3 curve and shows the coordinates
 * there.
 */
#include "demos/shaper_show/curvmain.h"

#include "classlib/components/formfile.h"
#include "classlib/rtl/sysutils.h"

namespace korvan::demo {

TcurvForm* curvForm = nullptr;

KORVAN_PUBLISHED(TcurvForm) {}

namespace {

// Replaces the first # with the channel number: PointSel# with 3 gives PointSel3. A pattern
// without # makes replace throw std::out_of_range.
std::string Numbered(const char* Pattern, int Ch) {
  std::string s = Pattern;
  s.replace(s.find('#'), 1, std::to_string(Ch));
  return s;
}

// The curve-type spinner lists Linear, Bezier, Spline; the synthesiser counts them otherwise.
constexpr TCurveTyp kSpinTyp[] = {ipLinear, ipBezier, ipSpline};
// Indexed by the spinner's position, so the order must match its entries: position 1 lets the
// mouse drag points, 2 measures.
constexpr TCurveSynth::TMouseFunc kSpinMouse[] = {TCurveSynth::none, TCurveSynth::mfDragPts, TCurveSynth::mfMeas};

}  // namespace

TcurvForm::TcurvForm(TComponent* AOwner) : TDemoForm(AOwner, kCaptionText) {
  RegisterHandler("FormCreate", &TcurvForm::FormCreate);
  RegisterHandler("FormPaint", &TcurvForm::FormPaint);
  RegisterHandler("FormClose", &TcurvForm::FormClose);
  for (int ch = 1; ch <= kSynthChannels; ++ch) RegisterChannelHandlers(ch);
  RegisterHandler("MouseSelChanged", [this](TObject*) {
    const int p = MouseSel->Position();
    if (p >= 0 && p < static_cast<int>(std::size(kSpinMouse))) CurveSynth->SetMouseFunct(kSpinMouse[p]);
  });
  RegisterHandler("xBtnDown", [this](TObject*) { CurveSynth->SetNonLinearX(true); });
  RegisterHandler("xBtnUp", [this](TObject*) { CurveSynth->SetNonLinearX(false); });
  RegisterHandler("yBtnDown", [this](TObject*) { CurveSynth->SetNonLinearY(true); });
  RegisterHandler("yBtnUp", [this](TObject*) { CurveSynth->SetNonLinearY(false); });
  // The window repaints what the print dialog covered before the job starts.
  RegisterHandler("Print11BtnClick", [this](TObject*) {
    PrintHardCopy(PrintDialog1, Document(), FrameRect(CurveSynth->Width(), CurveSynth->Height()),
                  [] { Application->ProcessMessages(); });
  });
  RegisterHandler("PrintFullBtnClick", [this](TObject*) {
    PrintHardCopyFull(PrintDialog1, Document(), [] { Application->ProcessMessages(); });
  });
  RegisterHandler("SaveBtnClick", &TcurvForm::SaveBtnClick);
  RegisterHandler("LoadBtnClick", &TcurvForm::LoadBtnClick);
  RegisterHandler("HelpBtnClick", [](TObject*) { ShowAboutBox(); });
  RegisterHandler("CloseBtnClick", [this](TObject*) {
    CloseBtn->SetDown(false);
    CloseBtn->SetLedOn(false);
    Close();
  });
  RegisterHandler("BitWinShow", &TcurvForm::BitWinShow);
  ReadComponentRes("TCURVFORM", this);

  CurveSynth = FormPart<TCurveSynth>(this, "CurveSynth");
  // The synthesiser publishes no alignment: it is given the client area here.
  CurveSynth->SetAlign(alClient);
  BitWin = FormPart<TBitWin>(this, "BitWin");
  ControlPanel = FormPart<TPanel>(this, "ControlPanel");
  for (int ch = 1; ch <= kSynthChannels; ++ch) {
    VisBtn[ch - 1] = FormPart<TSpeedButton>(this, Numbered("Ch#VisBtn", ch).c_str());
    SuccBtn[ch - 1] = FormPart<TSpeedButton>(this, Numbered("SuccBtn#", ch).c_str());
    PointSel[ch - 1] = FormPart<TTextSpin>(this, Numbered("PointSel#", ch).c_str());
    cTyp[ch - 1] = FormPart<TTextSpin>(this, Numbered("cTyp#", ch).c_str());
  }
  MouseSel = FormPart<TTextSpin>(this, "MouseSel");
  xBtn = FormPart<TBevel3D>(this, "xBtn");
  yBtn = FormPart<TBevel3D>(this, "yBtn");
  Print11Btn = FormPart<TSpeedButton>(this, "Print11Btn");
  PrintFullBtn = FormPart<TSpeedButton>(this, "PrintFullBtn");
  SaveBtn = FormPart<TSpeedButton>(this, "SaveBtn");
  LoadBtn = FormPart<TSpeedButton>(this, "LoadBtn");
  HelpBtn = FormPart<TSpeedButton>(this, "HelpBtn");
  CloseBtn = FormPart<TLedButton>(this, "CloseBtn");
  PrintDialog1 = FormPart<TPrintDialog>(this, "PrintDialog1");
  SaveDialog1 = FormPart<TSaveDialog>(this, "SaveDialog1");
  OpenDialog1 = FormPart<TOpenDialog>(this, "OpenDialog1");
}

void TcurvForm::RegisterChannelHandlers(int Ch) {
  // The synthesiser counts channels from 1, the control arrays from 0; the handlers capture both
  // by value, since they run after this call has returned.
  const int i = Ch - 1;
  RegisterHandler(Numbered("Ch#VisBtnClick", Ch), [this, Ch, i](TObject*) { CurveSynth->SetChanVis(Ch, VisBtn[i]->Down()); });
  RegisterHandler(Numbered("SuccBtn#Click", Ch),
                  [this, Ch, i](TObject*) { CurveSynth->SetChanX_Succ(Ch, SuccBtn[i]->Down()); });
  RegisterHandler(Numbered("PointSel#Changing", Ch),
                  [this, Ch, i](TObject*) { CurveSynth->SetChanCurvPts(Ch, PointSel[i]->PosInteger()); });
  RegisterHandler(Numbered("cTyp#Changing", Ch), [this, Ch, i](TObject*) {
    const int p = cTyp[i]->Position();
    // The check keeps the table access in range: position 2 gives ipSpline, while -1 or 3 leaves
    // the curve type as it was.
    if (p >= 0 && p < static_cast<int>(std::size(kSpinTyp))) CurveSynth->SetChanCurvTyp(Ch, kSpinTyp[p]);
  });
}

void TcurvForm::FormCreate(TObject*) { FrameCreate(); }

void TcurvForm::FormPaint(TObject*) { FramePaint(); }

void TcurvForm::FormClose(TObject*, TCloseAction&) { FrameClose(); }

void TcurvForm::SaveBtnClick(TObject*) {
  // The hard copy is taken of the control as it stands: drawn afresh first.
  SaveDocument(SaveDialog1, Document(), [this] {
    // The name is read when SaveDocument calls back, and the repaint is skipped for files that are
    // not bitmaps.
    if (IsBitmapName(SaveDialog1->FileName())) CurveSynth->Repaint();
  });
}

void TcurvForm::LoadBtnClick(TObject*) {
  // After a false result neither the spinners nor the display are touched.
  if (!LoadDocument(OpenDialog1, Document())) return;
  // A failed load leaves the channels as they were: the spinners show them either way.
  for (int ch = 1; ch <= kSynthChannels; ++ch) PointSel[ch - 1]->SetPosInteger(CurveSynth->ChanCurvPts(ch));
  CurveSynth->DispRefresh();
}

// With 1.5 and 2.25 this gives x: 1.50^My: 2.25; the ^M is two plain characters in the string, not
// a control character.
std::string TcurvForm::InfoText(double X, double Y) {
  return "x: " + FloatToStrF(X, ffFixed, 4, 2) + "^My: " + FloatToStrF(Y, ffFixed, 4, 2);
}

// Moves the hint from the mouse onto the channel 3 curve: the mouse pixel becomes a scale
// position, its x is looked up on the curve, and the curve point is turned back into pixels. Each
// early return before the lookup leaves Show as the caller set it.
void TcurvForm::BitWinShow(TObject*, TPoint& MousePos, std::string& Info, bool& Show) {
  if (CurveSynth->MouseFunct() != TCurveSynth::none) return;
  // AboutBox is a global pointer that may still be null, so it is tested first.
  if (AboutBox && AboutBox->Visible()) return;
  if (!CurveSynth->Chan3Vis()) return;
  if (!PtInRect(CurveSynth->GetDispRect(), MousePos)) return;
  double x = 0, y = 0;
  CurveSynth->PointToScale(MousePos.x, MousePos.y, x, y);
  double value = 0;
  // A false result hides the hint and leaves MousePos and Info unchanged, for they are written
  // only once a value exists.
  Show = CurveSynth->GetCh3ValueY(x, value);
  if (!Show) return;
  // The synthesiser's ScalePnt gives its own pixels, the plot area's corner counted in.
  int px = 0, py = 0;
  CurveSynth->ScalePnt(x, value, px, py);
  MousePos = {px, py};
  Info = InfoText(x, value);
}

}  // namespace korvan::demo
