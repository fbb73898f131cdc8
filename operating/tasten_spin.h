// The spinners: a value field with an up and a down button that step through a list, wrapping
// round at the ends or stopping there (Limiter), within LimitDown..LimitUp, repeating while a
// button is held. TTextSpin (wide, buttons stacked at the right) and TSerieSpin (tall, a strip
// above and below) step through item strings; TCombiSpin through records of its own, each with
// a bitmap, a text, a real and an integer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/korvan.h"
#include "operating/potis.h"

namespace korvan {

// What the spinners share: position, limits, the two buttons with their looks and arrows, the
// press, repeat and release, and the fitting of the canvas font to the value field.
class TSpinBase : public TRahmen {
  KORVAN_CLASS(TSpinBase, TRahmen)

 public:
  ~TSpinBase() override;

  // Brought into the list (wrapping, or held at the ends with Limiter), then into
  // LimitDown..LimitUp; redrawn when it changed.
  int Position() const { return FPosition; }
  void SetPosition(int N);
  bool Limiter() const { return FLimiter; }
  void SetLimiter(bool V) { FLimiter = V; }
  int RepSpeed() const { return FRepSpeed; }
  void SetRepSpeed(int V) { FRepSpeed = V; }
  // Not below LimitDown (LimitUp) or above LimitUp (LimitDown); then CheckPosition.
  int LimitUp() const { return FLimitUp; }
  void SetLimitUp(int V);
  int LimitDown() const { return FLimitDown; }
  void SetLimitDown(int V);
  bool SolidArrow() const { return FSolidArrow; }
  void SetSolidArrow(bool V);
  TColor ColDisabled() const { return FColDisabled; }
  void SetColDisabled(TColor V);

  // One step; False (and nothing changes) when Limiter holds it at a list end. True also when
  // the limits keep Position where it was.
  bool NextPosition(bool Up);
  void CheckPosition();
  void TimerExpired(TObject* Sender);
  void StyleChanged(TObject* Sender);
  void WndProc(TMessage& Message) override;
  void Loaded() override;

  const TRect& UpRect() const { return FUpRect; }
  const TRect& DownRect() const { return FDownRect; }
  const TRect& TextRect() const { return FTextRect; }
  bool Painted() const { return FPainted; }
  int TimerId() const { return FRepeat.Id(); }

  TNotifyEvent onChanging;  // after each step a button made
  TNotifyEvent onChanged;   // at the release, when the press made a step

 protected:
  explicit TSpinBase(TComponent* AOwner);
  virtual int ItemCount() const = 0;
  // Redraws the value field.
  virtual void DrawValue() = 0;

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

  // The frame, the sunken Field with the buttons stacked at its right end and their arrows;
  // Field is then the inside of its sunken edge.
  void PaintStackedField(TRect& Field);
  // The up and down buttons stacked at the right end of Field, which ends 3 x M left of them.
  void PlaceStackedButtons(TRect& Field, int M);
  // Frames both buttons, shrinks them by 1 and gives them the raised look.
  void FrameButtons();
  // Raised (clBtnHighlight top-left) or pressed (clBtnShadow top-left) look of a button.
  void DrawButtonLook(const TRect& R, bool Pressed);
  void DrawArrow(const std::vector<TPoint>& Triangle);
  // The canvas font fitted to a field TH high (with FontAutom); returns |font height|.
  int FitFont(int TH);
  // The brush of the value field: Back, or ColDisabled while disabled.
  TColor FieldColor(TColor Back) const { return Enabled() ? Back : FColDisabled; }

  TRect FUpRect, FDownRect, FTextRect;
  bool FUpPressed = false;
  bool FDownPressed = false;
  bool FPainted = false;
  int FPosition = 0;
  bool FLimiter = false;
  int FLimitUp = 1000;
  int FLimitDown = -1;
  bool FSolidArrow = false;
  int FTextY = 0;
  bool FStepped = false;
  TColor FColDisabled = static_cast<TColor>(0x808080);

 private:
  // N brought into the list, then into the limits.
  int Constrained(int N) const;
  void Stepped();
  TRepeatTimer FRepeat;
  int FRepSpeed = 0;
};

// ---- Value-list spinners ----------------------------------------------------------------------
// Items are the foundation's item strings "text | integer or colour | real"; the Pos* readers
// give the fields of the current item and raise EListError when Position names none; the
// writers select the first item whose field equals the value (not while loading).
class TValueSpin : public TSpinBase {
  KORVAN_CLASS(TValueSpin, TSpinBase)

 public:
  // Published after the frame's: Align, Font, FontAutom, ParentFont, onChanging, onChanged,
  // Limiter, RepSpeed, PosText, Position, PosString, PosInteger, PosColor, PosFloat, LimitUp,
  // LimitDown, SolidArrow, TextAdjust, ColTxtBack, ColDisabled (no stored defaults).
  ~TValueSpin() override;

  TStringList* PosText() const { return FItems.List(); }
  void SetPosText(const TStrings* V);  // copies the lines and repaints
  std::string PosString() const;
  void SetPosString(const std::string& V);
  int PosInteger() const { return FItems.Integer(FPosition); }
  void SetPosInteger(int V);
  TColor PosColor() const { return FItems.Color(FPosition); }
  void SetPosColor(TColor V);
  double PosFloat() const { return FItems.Float(FPosition); }
  void SetPosFloat(double V);
  bool HasItem() const { return FItems.Has(FPosition); }
  TTextStyle TextAdjust() const { return FTextAdjust; }
  void SetTextAdjust(TTextStyle V);
  TColor ColTxtBack() const { return FColTxtBack; }
  void SetColTxtBack(TColor V);

  // Inserts Text before item Index (Insert) or puts it in place of item Index and makes it the
  // current item; an Index outside the list appends it. Limits are not applied.
  void WritePosStr(int Index, bool Insert, const std::string& Text);
  bool ExistLong(int Value) const;
  bool ExistFloat(double Value) const;
  void DrawText();

 protected:
  TValueSpin(TComponent* AOwner, std::initializer_list<const char*> Items);
  int ItemCount() const override { return FItems.List()->Count(); }
  void DrawValue() override { DrawText(); }
  // The current item's text in the value field after Paint set FTextRect and FTextY.
  void FinishPaint(int TH);

  TPosItems FItems;
  TTextStyle FTextAdjust = ttCenter;
  TColor FColTxtBack = clBlack;

 private:
  bool Reading() const;
  void Select(int Found);
};

// Wide: the value in a sunken field, the buttons stacked at its right end. 100 x 30.
class TTextSpin : public TValueSpin {
  KORVAN_CLASS(TTextSpin, TValueSpin)

 public:
  explicit TTextSpin(TComponent* AOwner);

 protected:
  void Paint() override;
};

// Tall: an up strip above and a down strip below the value. 25 x 46, at least 35 high (plus
// the bevels).
class TSerieSpin : public TValueSpin {
  KORVAN_CLASS(TSerieSpin, TValueSpin)

 public:
  explicit TSerieSpin(TComponent* AOwner);
  void WndProc(TMessage& Message) override;
  int MinHeight() const;

 protected:
  void Paint() override;
};

// ---- Record spinner ---------------------------------------------------------------------------
enum TSpinType { tsBMP, tsBMPText };
KORVAN_ENUM_INFO(TSpinType, tsBMP, tsBMPText)

struct TCombiRec {
  std::unique_ptr<TBitmap> RecBitmap;
  TShortString<20> RecText;
  double RecValue = 0;
  int RecLong = 0;
};

class TCombiSpin : public TSpinBase {
  KORVAN_CLASS(TCombiSpin, TSpinBase)

 public:
  static constexpr int kMinRecords = 2;

  // Published after the frame's: Align, Font, FontAutom, ParentFont, onChanging, onChanged,
  // RepSpeed, Limiter, Position, MaxPos, PosLong, PosString, PosBitMap, PosFloat, LimitUp,
  // LimitDown, SolidArrow, SpinType, BMP_Ratio, ColorBack, ColDisabled (no stored defaults).
  // A form file's Position is taken as it stands, so the record fields that follow it fill
  // that record once MaxPos has made it; Loaded brings it into the list and the limits.
  explicit TCombiSpin(TComponent* AOwner);
  ~TCombiSpin() override;

  int MaxPos() const { return static_cast<int>(FRecords.size()); }
  void SetMaxPos(int N);
  // Fields of the current record: EListError when Position names none.
  int PosLong() const { return Current().RecLong; }
  void SetPosLong(int V);
  std::string PosString() const { return Current().RecText; }
  void SetPosString(const std::string& V);  // at most 20 characters
  TBitmap* PosBitMap() const { return Current().RecBitmap.get(); }
  void SetPosBitMap(const TBitmap* V);
  double PosFloat() const { return Current().RecValue; }
  void SetPosFloat(double V);
  TSpinType SpinType() const { return FSpinType; }
  void SetSpinType(TSpinType V);
  double BMP_Ratio() const { return FBmpRatio; }
  void SetBMP_Ratio(double V);
  TColor ColorBack() const { return FColorBack; }
  void SetColorBack(TColor V);

  // The first record whose field equals the value, or -1.
  int FindPosFloat(double Value) const;
  int FindPosStr(const std::string& Value) const;
  int FindPosLong(int Value) const;
  static std::unique_ptr<TCombiRec> NewRecord();
  void DrawCombi();

  const TRect& BmpRect() const { return FBmpRect; }

 protected:
  int ItemCount() const override { return MaxPos(); }
  void DrawValue() override { DrawCombi(); }
  void Paint() override;

 private:
  TCombiRec& Current() const;
  std::vector<std::unique_ptr<TCombiRec>> FRecords;
  TRect FBmpRect;
  double FBmpRatio = 1.0;
  TSpinType FSpinType = tsBMP;
  TColor FColorBack = clBlack;
};

void RegisterTastenSpin();

}  // namespace korvan
