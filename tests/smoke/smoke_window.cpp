// Smoke program for the real-window path: a form with a button and a status panel in a native
// window. It prints where to click ("READY ..."), answers a click on the button with "CLICKED"
// and a green panel, reports a move of the window by its caption ("MOVED x y") and ends with
// exit code 0 when its close button is clicked; after 30 seconds it gives up with code 3.
// Its caption carries a button of a component (a frame hook) that reports its press, click and
// release ("NCDOWN", "NCCLICKED", "NCUP") and the mark of a form caption button; "NCREADY" says
// where they are. The click also makes the form a stay-on-top one.
#include <cstdio>

#include "classlib/backend/qtbackend.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten.h"
#include "system/korvbits_captbtn.h"

using namespace korvan;

int main() {
  Application->Initialize();
  if (!QtBackendActive()) {
    std::fprintf(stderr, "no window system reachable\n");
    return 2;
  }
  TForm* form = Application->CreateForm<TForm>();
  form->SetBorderStyle(bsSingle);
  form->SetCaption("Smoke");
  form->SetBounds(100, 80, 10, 10);
  form->SetClientWidth(300);
  form->SetClientHeight(160);

  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetBounds(20, 20, 100, 30);
  button->SetCaption("Press");

  auto* status = new TPanel(form);
  status->SetParent(form);
  status->SetBounds(20, 80, 260, 60);
  status->SetColor(clRed);
  status->SetCaption("");

  button->OnClick = [status](TObject*) {
    status->SetColor(clLime);
    Application->MainForm()->SetFormStyle(fsStayOnTop);
    std::printf("CLICKED\n");
    std::fflush(stdout);
  };

  auto* nc = new TKvNCButton(form);
  nc->SetCaption("NC");
  auto report = [](const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
  };
  nc->OnDown = [&](TObject*) { report("NCDOWN"); };
  nc->OnClick = [&](TObject*) { report("NCCLICKED"); };
  nc->OnUp = [&](TObject*) { report("NCUP"); };
  new TFormCaptBtn(form);

  int exitCode = 0;
  TPoint placed{form->Left(), form->Top()};
  auto* ready = new TTimer(form);
  ready->SetInterval(500);
  ready->OnTimer = [&](TObject*) {
    ready->SetEnabled(false);
    const TPoint b = button->ClientToScreen({50, 15});
    const TPoint s = status->ClientToScreen({130, 30});
    const TPoint close{form->Left() + form->Width() - 3 - 2 - 8, form->Top() + 3 + 9};
    const TPoint caption{form->Left() + 60, form->Top() + 10};
    const TRect n = nc->ButtonRect();
    std::printf("NCREADY %d %d %d %d %d %d\n", form->Left() + n.Left + n.Width() / 2, form->Top() + n.Top + n.Height() / 2,
                form->Left() + n.Left + 1, form->Top() + n.Top + 1, form->Left() + TFormCaptBtn::kMark.Left + 10,
                form->Top() + TFormCaptBtn::kMark.Top + 5);
    std::printf("READY %d %d %d %d %d %d %d %d\n", b.x, b.y, s.x, s.y, close.x, close.y, caption.x, caption.y);
    std::fflush(stdout);
  };
  auto* watch = new TTimer(form);
  watch->SetInterval(100);
  watch->OnTimer = [&](TObject*) {
    if (form->Left() == placed.x && form->Top() == placed.y) return;
    placed = {form->Left(), form->Top()};
    std::printf("MOVED %d %d\n", placed.x, placed.y);
    std::fflush(stdout);
  };
  auto* limit = new TTimer(form);
  limit->SetInterval(30000);
  limit->OnTimer = [&](TObject*) {
    exitCode = 3;
    Application->Terminate();
  };
  Application->Run();
  return exitCode;
}
