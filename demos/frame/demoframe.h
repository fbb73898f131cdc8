// The frame the single-purpose demo programs share: the about box that greets at the first
// paint and says farewell at the end, the caption that names the file in use, printing of the
// component's hard copy, and saving and loading of its record file or a bitmap.
#pragma once

#include <functional>
#include <string>

#include "classlib/backend/messages.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"

namespace korvan::demo {

// The about box. Every program brings its own form file for it (resource TABOUTBOX) with the
// product and demo name in its labels and the demo's description in HilfeText.
class TAboutBox : public TForm {
  KORVAN_CLASS(TAboutBox, TForm)

 public:
  explicit TAboutBox(TComponent* AOwner);

  TImage* ProgramIcon = nullptr;
  TLabel* ProductName = nullptr;
  TLabel* Version = nullptr;
  TBitBtn* OKButton = nullptr;
  TBitBtn* HelpBtn = nullptr;
  TMemo* HilfeText = nullptr;

  void OKButtonClick(TObject* Sender);
  void HelpBtnClick(TObject* Sender);
};

extern TAboutBox* AboutBox;

// Shows the about box modally unless it is already up.
void ShowAboutBox();

// The component a demo shows, as the frame's print, save and load see it.
struct TDemoDocument {
  TControl* Control = nullptr;
  std::function<TBitmap*()> HardCopy;
  std::function<void(TBitmap*)> ClearBmp;
  std::function<bool(const std::string&)> Save;
  std::function<bool(const std::string&)> Load;
  std::function<void()> Refresh;
};

// The document of a component with FHardCopy, FClearBmp, SaveToFile, LoadFromFile and Refresh.
template <class C>
TDemoDocument DocumentOf(C* Component) {
  TDemoDocument d;
  d.Control = Component;
  d.HardCopy = [Component] { return Component->FHardCopy(); };
  d.ClearBmp = [Component](TBitmap* B) { Component->FClearBmp(B); };
  d.Save = [Component](const std::string& F) { return Component->SaveToFile(F); };
  d.Load = [Component](const std::string& F) { return Component->LoadFromFile(F); };
  d.Refresh = [Component] { Component->Refresh(); };
  return d;
}

// The file name without its directories.
std::string FileNameOnly(const std::string& Path);
// True when the name's extension is ".bmp" in any letter case.
bool IsBitmapName(const std::string& Path);

// The main window of a demo program: the greeting, the farewell and the file caption.
class TDemoForm : public TForm {
  KORVAN_CLASS(TDemoForm, TForm)

 public:
  const std::string& CaptionText() const { return FCaptionText; }
  const std::string& LastFileName() const { return FLastFileName; }

  // The caption while a run records or replays: the caption text and two spaces.
  void ShowRunCaption();
  // The caption text, two spaces and the file name without path in brackets.
  void ShowFileCaption(const std::string& FileName);

  // The print dialog (cancel: nothing), then the hard copy stretched into Rect on one page,
  // the beep, and the bitmap freed. Full stretches over the page's clip rectangle instead.
  // AfterDialog (when given) runs once the dialog is answered, before the job.
  void PrintHardCopy(TPrintDialog* Dialog, const TDemoDocument& Doc, const TRect& Rect,
                     const std::function<void()>& AfterDialog = {});
  void PrintHardCopyFull(TPrintDialog* Dialog, const TDemoDocument& Doc, const std::function<void()>& AfterDialog = {});
  // The 1:1 rectangle of the frame for a size W x H.
  static TRect FrameRect(int W, int H) { return TRect(100, 100, W + 110, H + 110); }
  // The save dialog (cancel: nothing); ".bmp" saves the hard copy, any other name the record
  // file, which also becomes the last file name. AfterChoice runs once a name is chosen.
  void SaveDocument(TSaveDialog* Dialog, const TDemoDocument& Doc, const std::function<void()>& AfterChoice = {});
  // The open dialog (cancel: false); the name becomes the last file name, then the load.
  // Pump (when given) runs just before and just after the hourglass is set.
  bool LoadDocument(TOpenDialog* Dialog, const TDemoDocument& Doc, const std::function<void()>& Pump = {});

 protected:
  TDemoForm(TComponent* AOwner, std::string CaptionText);

  // OnCreate: no last file, the caption text with two spaces and EmptyMarker.
  void FrameCreate(const std::string& EmptyMarker = "[ ]");
  // OnPaint: the greeting, once.
  void FramePaint();
  // OnClose: the farewell.
  void FrameClose();
  void WndProc(TMessage& Message) override;

  std::string FLastFileName;

 private:
  void Print(TPrintDialog* Dialog, const TDemoDocument& Doc, const TRect* Rect, const std::function<void()>& AfterDialog);

  std::string FCaptionText;
  bool FFirstPaintDone = false;
};

// The component's cursor for the lifetime of the guard, the one before it afterwards (also
// when a file or print operation throws).
class TCursorGuard {
 public:
  TCursorGuard(TControl* Control, TCursor Cursor);
  ~TCursorGuard();
  TCursorGuard(const TCursorGuard&) = delete;
  TCursorGuard& operator=(const TCursorGuard&) = delete;

 private:
  TControl* FControl;
  TCursor FOld;
};

// The component looked up by name in a form the form file made, as its class; nullptr when
// the file made none of that name and class.
template <class T>
T* FormPart(TComponent* Root, const char* Name) {
  return dynamic_cast<T*>(Root->FindComponent(Name));
}

// Draws the demo programs' icon: a trace on a small screen.
void DrawDemoIcon(TBitmap* Icon);

}  // namespace korvan::demo
