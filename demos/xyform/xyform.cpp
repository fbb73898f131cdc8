/*
 * Supplies the shared behaviour of the x/y windows: a table of handlers, the lookup of the panel's
 * parts and four test curves. A derived class passes its recorder's name to the constructor, reads
 * its form file and then calls FindPanelParts. Clicks reach the recorder through the virtual
 * hooks, so this code never needs its concrete type. A fill empties the channel, then generates
 * points until the curve ends or the recorder refuses one.
 */
#include "demos/xyform/xyform.h"

#include "classlib/rtl/exceptions.h"

namespace korvan::demo {

KORVAN_PUBLISHED(TxyFormBase) {}

// CheckIndex limits Chan to 1..4, so the default branch is channel 4. At X = 2, channel 1 gives
// 4.11 and channel 2 gives 10.
double XyFillCurve(int Chan, double X) {
  switch (CheckIndex(Chan, 1, kXyFillChannels, "Fill channel")) {
    case 1: return X * X + 0.11;
    case 2: return X * X * X + 2;
    case 3: return X * X * X - 5 * X * X - 0.05 * X * X * X * X + 40;
    default: return -X * X * X * X + 3 * X * X * X + 8.7 * X * X + 10;
  }
}

int FillXyChannel(int Chan, const std::function<bool(Single, Single)>& Append) {
  CheckIndex(Chan, 1, kXyFillChannels, "Fill channel");
  // Channels 3 and 4 end at an x; channels 1 and 2 at a value.
  const double lastX = Chan == 3 ? 340 : Chan == 4 ? 150 : 0;
  int n = 0;
  for (double x = 0;; x += 0.1) {
    const double y = XyFillCurve(Chan, x);
    // A refused point ends the fill and is not counted.
    if (!Append(static_cast<Single>(x), static_cast<Single>(y))) break;
    ++n;
    // The test follows the append, so the value that reaches 1000 is still drawn: channel 1 goes
    // from 998.67 at x = 31.6 to 1005 at 31.7 and stops with 318 points. For channels 3 and 4 it
    // looks one step ahead, so no x beyond the limit is produced.
    if (lastX == 0 ? y >= 1000 : x + 0.1 > lastX) break;
  }
  return n;
}

namespace {

// Builds the names used in the form file: "Ch", 2 and "FillBtnClick" give "Ch2FillBtnClick".
std::string Numbered(const char* Stem, int N, const char* Tail = "") { return Stem + std::to_string(N) + Tail; }

}  // namespace

// The derived object doesn't exist yet while this runs, so the hooks must not be called here. The
// lambdas put off calls such as Graph() until an event arrives.
TxyFormBase::TxyFormBase(TComponent* AOwner, std::string CaptionText, const std::string& GraphName)
    : TDemoForm(AOwner, std::move(CaptionText)) {
  RegisterHandler("FormCreate", &TxyFormBase::FormCreate);
  RegisterHandler("FormPaint", &TxyFormBase::FormPaint);
  RegisterHandler("FormClose", &TxyFormBase::FormClose);
  for (int ch = 1; ch <= kXyFillChannels; ++ch) {
    // The channel number is captured by value, since the loop variable is gone by the time of a
    // click.
    RegisterHandler(Numbered("Ch", ch, "FillBtnClick"), [this, ch](TObject*) { FillChannel(ch); });
    RegisterHandler(Numbered("Ch", ch, "VisBtnClick"),
                    [this, ch](TObject*) { SetChannelVisible(ch, VisBtn[ch - 1]->Down()); });
  }
  // Pressed means zoomed in, so the button's state is the opposite of ZoomFull.
  RegisterHandler("ZoomBtnDown", [this](TObject*) { Graph()->SetZoomFull(false); });
  RegisterHandler("ZoomBtnUp", [this](TObject*) { Graph()->SetZoomFull(true); });
  RegisterHandler("LightBtnDown", [this](TObject*) { Graph()->SetZoomLight(true); });
  RegisterHandler("LightBtnUp", [this](TObject*) { Graph()->SetZoomLight(false); });
  RegisterHandler("MeasBtnDown", [this](TObject*) { Graph()->SetMeasEnable(true); });
  RegisterHandler("MeasBtnUp", [this](TObject*) { Graph()->SetMeasEnable(false); });
  RegisterHandler("JoinBtnDown", [this](TObject*) { SetJoined(true); });
  RegisterHandler("JoinBtnUp", [this](TObject*) { SetJoined(false); });
  RegisterHandler("Print11BtnClick",
                  [this](TObject*) { PrintHardCopy(PrintDialog1, Document(), FrameRect(Width(), Height())); });
  RegisterHandler("PrintFullBtnClick", [this](TObject*) { PrintHardCopyFull(PrintDialog1, Document()); });
  // Loading and saving go through virtual methods, so an override in a derived window takes effect
  // without registering the handler again.
  RegisterHandler("LoadBtnClick", [this](TObject*) { LoadClick(); });
  RegisterHandler("SaveBtnClick", [this](TObject*) { SaveClick(); });
  RegisterHandler("HelpBtnClick", [](TObject*) { ShowAboutBox(); });
  RegisterHandler("CloseBtnClick", [this](TObject*) {
    CloseBtn->SetDown(false);
    CloseBtn->SetLedOn(false);
    Close();
  });
  // Both events bring the button into line with the graph, so it also follows zoom changes that
  // didn't start with a click on it.
  RegisterHandler(GraphName + "ZoomSet", [this](TObject*) { ShowZoomState(); });
  RegisterHandler(GraphName + "Refresh", [this](TObject*) { ShowZoomState(); });
}

// Needs the form file to have been read, since the parts are looked up by name. Until then the
// pointers are null, and handlers that use them have to allow for that.
void TxyFormBase::FindPanelParts() {
  for (int ch = 1; ch <= kXyFillChannels; ++ch) {
    FillBtn[ch - 1] = FormPart<TSpeedButton>(this, Numbered("Ch", ch, "FillBtn").c_str());
    VisBtn[ch - 1] = FormPart<TSpeedButton>(this, Numbered("Ch", ch, "VisBtn").c_str());
  }
  RightPanel = FormPart<TPanel>(this, "RightPanel");
  ZoomBtn = FormPart<TBevel3D>(this, "ZoomBtn");
  LightBtn = FormPart<TBevel3D>(this, "LightBtn");
  MeasBtn = FormPart<TBevel3D>(this, "MeasBtn");
  JoinBtn = FormPart<TBevel3D>(this, "JoinBtn");
  Print11Btn = FormPart<TSpeedButton>(this, "Print11Btn");
  PrintFullBtn = FormPart<TSpeedButton>(this, "PrintFullBtn");
  LoadBtn = FormPart<TSpeedButton>(this, "LoadBtn");
  SaveBtn = FormPart<TSpeedButton>(this, "SaveBtn");
  HelpBtn = FormPart<TSpeedButton>(this, "HelpBtn");
  CloseBtn = FormPart<TLedButton>(this, "CloseBtn");
  PrintDialog1 = FormPart<TPrintDialog>(this, "PrintDialog1");
  SaveDialog1 = FormPart<TSaveDialog>(this, "SaveDialog1");
  OpenDialog1 = FormPart<TOpenDialog>(this, "OpenDialog1");
}

int TxyFormBase::FillChannel(int Chan) {
  // Without the reset the new curve would be added behind the old points, starting again at x = 0.
  ResetChannel(Chan);
  return FillXyChannel(Chan, [this, Chan](Single X, Single Y) { return AddPoint(Chan, X, Y); });
}

// The graph refreshes while its form is read, before the button is found.
void TxyFormBase::ShowZoomState() {
  if (ZoomBtn && Graph()) ZoomBtn->SetDown(!Graph()->ZoomFull());
}

void TxyFormBase::RepaintBeforeBitmap() {
  // The name is read from the dialog, so this is of use only after the user has chosen one. Other
  // file types skip the repaint.
  if (IsBitmapName(SaveDialog1->FileName())) Graph()->Repaint();
}

void TxyFormBase::SaveClick() {
  // The repaint is passed as a callback because the file name isn't known before SaveDocument has
  // run the dialog.
  SaveDocument(SaveDialog1, Document(), [this] { RepaintBeforeBitmap(); });
}

void TxyFormBase::LoadClick() { LoadDocument(OpenDialog1, Document()); }

}  // namespace korvan::demo
