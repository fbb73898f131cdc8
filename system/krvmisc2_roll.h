// Unit KrvMisc2, its roll-up part: TRollForm gives its owner form a caption panel of its own
// and rolls it up to that panel; TRollBar is a panel with its own caption strip that rolls
// between the strip and HeightMax. Both carry close, roll-down, roll-up and menu buttons.
#pragma once

#include <string>

#include "classlib/components/properties.h"
#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"

namespace korvan {

enum trRollSpeed { trImmediate, trFast, trMedium, trSlow };
KORVAN_ENUM_INFO(trRollSpeed, trImmediate, trFast, trMedium, trSlow)

// The roll step in pixels of a speed; 0 rolls in one jump.
int RollStep(trRollSpeed Speed);

// The four caption buttons both twins carry.
struct TRollButtons {
  TSpeedButton* Close = nullptr;
  TSpeedButton* RollDown = nullptr;
  TSpeedButton* RollUp = nullptr;
  TSpeedButton* Menu = nullptr;
};

class TRollForm : public TComponent {
  KORVAN_CLASS(TRollForm, TComponent)

 public:
  explicit TRollForm(TComponent* AOwner);
  ~TRollForm() override;

  TNotifyEvent OnUpDown;
  bool CanRoll() const { return FCanRoll; }
  void SetCanRoll(bool V);
  bool CanMove() const { return FCanMove; }
  void SetCanMove(bool V) { FCanMove = V; }
  bool CanClose() const { return FCanClose; }
  void SetCanClose(bool V);
  bool Down() const { return FDown; }
  void SetDown(bool V);
  bool StayOnTop() const { return FStayOnTop; }
  void SetStayOnTop(bool V);
  trRollSpeed RollSpeed() const { return FRollSpeed; }
  void SetRollSpeed(trRollSpeed V);
  int CapHeight() const { return FCapHeight; }
  void SetCapHeight(int V);  // 13 .. 22
  int ButtonSize() const { return FBtnSize; }
  int FullHeight() const { return FFullHeight; }

  TPanel* CaptionPanel() const { return FPanel; }
  const TRollButtons& Buttons() const { return FBtn; }

  void MoveDown();
  void MoveUp();
  void SetParams();
  void DrawTitleBar();
  void DrawWindowBorder();
  void CloseBtnClick(TObject* Sender);
  void RollDownBtnClick(TObject* Sender);
  void RollUpBtnClick(TObject* Sender);
  void MenuBtnClick(TObject* Sender);
  void MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void FormActivate(TObject* Sender);
  void FormDeactivate(TObject* Sender);
  void FormPaint(TObject* Sender);
  void FormCreate(TObject* Sender);
  void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
  void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

 private:
  TNotifyEvent FOldActivate, FOldDeactivate, FOldPaint, FOldCreate;
  TMouseEvent FOldMouseUp;
  TMouseMoveEvent FOldMouseMove;
  bool FCanRoll = true, FCanMove = true, FCanClose = true, FDown = true, FStayOnTop = false;
  trRollSpeed FRollSpeed = trImmediate;
  int FCapHeight = 18, FBtnSize = 16;
  TForm* FForm = nullptr;
  int FStep = 0, FFullHeight = 0;
  bool FDragging = false, FRolling = false;
  bool FCaptured = false;  // the form holds the mouse since the caption press
  TPanel* FPanel = nullptr;
  TRollButtons FBtn;
};

class TRollBar : public TCustomPanel {
  KORVAN_CLASS(TRollBar, TCustomPanel)

 public:
  explicit TRollBar(TComponent* AOwner);
  ~TRollBar() override;

  TNotifyEvent OnUpDown;
  TNotifyEvent OnClose;
  bool CanClose() const { return FCanClose; }
  void SetCanClose(bool V);
  bool CanRoll() const { return FCanRoll; }
  void SetCanRoll(bool V);
  bool CanMove() const { return FCanMove; }
  void SetCanMove(bool V) { FCanMove = V; }
  TColor ColCaptBack() const { return FColCaptBack; }
  void SetColBack(TColor V);
  TColor ColCaption() const { return FColCaption; }
  void SetColCaption(TColor V);
  // Its own caption text, drawn in the strip; the panel's text stays empty.
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& V);
  bool Down() const { return FDown; }
  void SetDown(bool V);
  trRollSpeed RollSpeed() const { return FRollSpeed; }
  void SetRollSpeed(trRollSpeed V);
  int CapHeight() const { return FCapHeight; }
  void SetCapHeight(int V);  // 13 .. 20
  int HeightMax() const { return FHeightMax; }
  void SetHeightMax(int V);
  int ButtonSize() const { return FBtnSize; }
  int RolledUpHeight() const { return FUpHeight; }
  const TRect& CaptionRect() const { return FCapRect; }
  const TRollButtons& Buttons() const { return FBtn; }

  void MoveUp();
  void MoveDown();
  void DrawTitleBar();
  void CloseBtnClick(TObject* Sender);
  void RollDownBtnClick(TObject* Sender);
  void RollUpBtnClick(TObject* Sender);
  void MenuBtnClick(TObject* Sender);

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 private:
  bool FPainted = false, FRolling = false;
  TRect FCapRect{};
  int FBtnSize = 16, FStep = 0;
  bool FDragging = false;
  int FUpHeight = 18;
  TRollButtons FBtn;
  int FLastX = 0, FLastY = 0;
  bool FCanClose = true, FCanRoll = true, FCanMove = false;
  TColor FColCaptBack = static_cast<TColor>(128), FColCaption = static_cast<TColor>(65535);
  std::string FCaption = "RollBar";
  bool FDown = true;
  trRollSpeed FRollSpeed = trImmediate;
  int FCapHeight = 18, FHeightMax = 145;
};

// Registers the roll-up panel (and the roll-up form) for form files; linking the unit does it.
void RegisterKrvMisc2Roll();

}  // namespace korvan
