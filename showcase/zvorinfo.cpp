/*
 * Shows the program's about box and draws its icon in code. The constructor reads the form
 * resource, looks up the controls and then paints the icon into the image's bitmap. The info
 * button reveals a help text, and OK hides it again before closing.
 */
#include "showcase/zvorinfo.h"

#include <cmath>

#include "classlib/components/formfile.h"
#include "showcase/demowin.h"

namespace korvan {

TAboutBox* AboutBox = nullptr;

KORVAN_PUBLISHED(TAboutBox) {}

TAboutBox::TAboutBox(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("OKButtonClick", &TAboutBox::OKButtonClick);
  RegisterHandler("InfoBtnClick", &TAboutBox::InfoBtnClick);
  ReadComponentRes("TABOUTBOX", this);
  Panel1 = FormPart<TPanel>(this, "Panel1");
  ProgramIcon = FormPart<TImage>(this, "ProgramIcon");
  ProductName = FormPart<TLabel>(this, "ProductName");
  Version = FormPart<TLabel>(this, "Version");
  Comments = FormPart<TLabel>(this, "Comments");
  OKButton = FormPart<TBitBtn>(this, "OKButton");
  InfoBtn = FormPart<TBitBtn>(this, "InfoBtn");
  HilfeText = FormPart<TMemo>(this, "HilfeText");
  DrawProgramIcon(ProgramIcon->Picture()->Bitmap());
}

void TAboutBox::OKButtonClick(TObject*) {
  // The same box object is shown again later, so the help text is hidden here to let the next
  // showing start without it.
  HilfeText->SetVisible(false);
  Close();
}

void TAboutBox::InfoBtnClick(TObject*) { HilfeText->SetVisible(true); }

void DrawProgramIcon(TBitmap* Icon) {
  constexpr int kSize = 48;
  Icon->SetSize(kSize, kSize);
  TCanvas* c = Icon->Canvas();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(clSilver);
  c->FillRect(Rect(0, 0, kSize, kSize));
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  c->Brush()->SetColor(clWhite);
  c->Ellipse(3, 3, kSize - 3, kSize - 3);
  // Scale marks over 270 degrees and the pointer at two thirds of the scale.
  const double cx = kSize / 2.0, cy = kSize / 2.0;
  for (int i = 0; i <= 10; ++i) {
    // Eleven marks stand 27 degrees apart, from 225 at the lower left through 90 at the top (i =
    // 5) to -45 at the lower right. The sine is subtracted below because y grows downwards on the
    // canvas.
    const double a = (225.0 - 27.0 * i) * M_PI / 180.0;
    // Marks 0, 5 and 10 start further in and so come out longer: 6 pixels against 3.
    const double r1 = i % 5 == 0 ? 13 : 16, r2 = 19;
    c->MoveTo(static_cast<int>(std::lround(cx + r1 * std::cos(a))), static_cast<int>(std::lround(cy - r1 * std::sin(a))));
    c->LineTo(static_cast<int>(std::lround(cx + r2 * std::cos(a))), static_cast<int>(std::lround(cy - r2 * std::sin(a))));
  }
  // The pointer stands at 6.5 of 10 divisions, which is 49.5 degrees, and ends near (35, 11).
  const double p = (225.0 - 27.0 * 6.5) * M_PI / 180.0;
  c->Pen()->SetColor(clRed);
  c->Pen()->SetWidth(2);
  c->MoveTo(static_cast<int>(cx), static_cast<int>(cy));
  c->LineTo(static_cast<int>(std::lround(cx + 17 * std::cos(p))), static_cast<int>(std::lround(cy - 17 * std::sin(p))));
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(clBlack);
  c->Brush()->SetColor(clBlack);
  // Drawn last so that the hub covers the start of the red pointer.
  c->Ellipse(static_cast<int>(cx) - 3, static_cast<int>(cy) - 3, static_cast<int>(cx) + 3, static_cast<int>(cy) + 3);
}

}  // namespace korvan
