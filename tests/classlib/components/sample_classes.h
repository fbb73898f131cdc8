// Small components that publish one property of every kind, for the form-file tests and the
// form-reader fuzz target. Setters log their calls with the reading state seen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classlib/components/formfile.h"
#include "classlib/components/properties.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/shortstring.h"

namespace korvan::sample {

enum TSampleMode { smOff, smSlow, smFast };
KORVAN_ENUM_INFO(TSampleMode, smOff, smSlow, smFast)

enum TSampleOption { soLeft, soRight, soTop };
KORVAN_ENUM_INFO(TSampleOption, soLeft, soRight, soTop)

class TSampleOptions {
 public:
  using Element = TSampleOption;
  TSampleOptions() = default;
  TSampleOptions(std::initializer_list<TSampleOption> l) {
    for (auto o : l) FBits |= 1u << o;
  }
  unsigned Bits() const { return FBits; }
  static TSampleOptions FromBits(std::uint64_t b) {
    TSampleOptions s;
    s.FBits = static_cast<unsigned>(b);
    return s;
  }
  friend bool operator==(TSampleOptions, TSampleOptions) = default;

 private:
  unsigned FBits = 0;
};

using TValueEvent = std::function<void(TObject* Sender, int Value)>;

// Every setter call, in order: "Name.Prop" plus "!" when csReading was set.
std::vector<std::string>& Log();
// Live TSampleGadget instances, to prove that failed reads free what they built.
int& LiveGadgets();

// A sub-object with properties of its own, as a recorder's channel.
class TSampleChannel : public TPersistent {
  KORVAN_CLASS(TSampleChannel, TPersistent)
 public:
  void Assign(TPersistent* Source) override;
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }
  int Width() const { return FWidth; }
  void SetWidth(int v) { FWidth = v; }

 private:
  TColor FColor = clRed;
  int FWidth = 1;
};

class TSampleGadget : public TComponent {
  KORVAN_CLASS(TSampleGadget, TComponent)
 public:
  explicit TSampleGadget(TComponent* AOwner);
  ~TSampleGadget() override;

  int Count() const { return FCount; }
  void SetCount(int v) {
    Note("Count");
    FCount = v;
  }
  Byte Level() const { return FLevel; }
  void SetLevel(Byte v) {
    Note("Level");
    FLevel = v;
  }
  SmallInt Small() const { return FSmall; }
  void SetSmall(SmallInt v) { FSmall = v; }
  double Ratio() const { return FRatio; }
  void SetRatio(double v) {
    Note("Ratio");
    FRatio = v;
  }
  float Gain() const { return FGain; }
  void SetGain(float v) { FGain = v; }
  bool Active() const { return FActive; }
  void SetActive(bool v) {
    Note("Active");
    FActive = v;
  }
  char Key() const { return FKey; }
  void SetKey(char v) { FKey = v; }
  TSampleMode Mode() const { return FMode; }
  void SetMode(TSampleMode v) {
    Note("Mode");
    FMode = v;
  }
  TSampleOptions Options() const { return FOptions; }
  void SetOptions(TSampleOptions v) { FOptions = v; }
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }
  std::string Caption() const { return FCaption; }
  void SetCaption(const std::string& v) {
    Note("Caption");
    FCaption = v;
  }
  TShortString<4> Unit() const { return FUnit; }
  void SetUnit(const TShortString<4>& v) { FUnit = v; }
  TStrings* Lines() const { return FLines.get(); }
  TFont* Font() const { return FFont.get(); }
  TPicture* Picture() const { return FPicture.get(); }
  TBitmap* Glyph() const { return FGlyph.get(); }
  TSampleChannel* Chan1() const { return FChan1.get(); }
  TSampleGadget* Buddy() const { return FBuddy; }
  void SetBuddy(TSampleGadget* v);

  TNotifyEvent onClick;
  TValueEvent OnValue;

  // The reader's parent link, as controls keep it.
  void SetParentComponent(TComponent* Value) override;
  TComponent* GetParentComponent() const override { return FParent; }
  bool HasParent() const override { return true; }
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void Loaded() override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void Note(const char* prop);
  bool FDown = false;

 private:
  int FCount = 0;
  Byte FLevel = 10;
  SmallInt FSmall = 0;
  double FRatio = 1.5;
  float FGain = 0;
  bool FActive = false;
  char FKey = 'a';
  TSampleMode FMode = smOff;
  TSampleOptions FOptions;
  TColor FColor = clBtnFace;
  std::string FCaption;
  TShortString<4> FUnit;
  std::unique_ptr<TStringList> FLines;
  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TPicture> FPicture;
  std::unique_ptr<TBitmap> FGlyph;
  std::unique_ptr<TSampleChannel> FChan1;
  TSampleGadget* FBuddy = nullptr;
  TComponent* FParent = nullptr;
};

// Publishes the protected FDown of its base under a name of its own.
class TSampleSwitch : public TSampleGadget {
  KORVAN_CLASS(TSampleSwitch, TSampleGadget)
 public:
  using TSampleGadget::TSampleGadget;
  bool Down() const { return FDown; }
};

// Needs Time before TimerMode before Cycles, as a smart timer does.
class TSampleTimer : public TComponent {
  KORVAN_CLASS(TSampleTimer, TComponent)
 public:
  using TComponent::TComponent;
  Word Time() const { return FTime; }
  void SetTime(Word v) {
    Note("Time");
    FTime = v < 50 ? 50 : v;
  }
  TSampleMode TimerMode() const { return FMode; }
  void SetTimerMode(TSampleMode v) {
    Note("TimerMode");
    FMode = v;
  }
  int Cycles() const { return FCycles; }
  void SetCycles(int v) {
    Note("Cycles");
    FCycles = v;
  }

 private:
  void Note(const char* prop);
  Word FTime = 50;
  TSampleMode FMode = smOff;
  int FCycles = 1;
};

// Takes its font from its parent until given one of its own, as controls do; its Loaded calls
// the base first.
class TSampleLabel : public TComponent {
  KORVAN_CLASS(TSampleLabel, TComponent)
 public:
  explicit TSampleLabel(TComponent* AOwner);
  TFont* Font() const { return FFont.get(); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool v) { FParentFont = v; }
  void Loaded() override;

 private:
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
};

// A form root: registers its handlers and writes the gadgets parented to it.
class TSampleForm : public TComponent {
  KORVAN_CLASS(TSampleForm, TComponent)
 public:
  explicit TSampleForm(TComponent* AOwner);
  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;
  void Loaded() override;

  void Button1Click(TObject* Sender) { Clicks.push_back(static_cast<TComponent*>(Sender)->Name()); }
  void ValueChanged(TObject* Sender, int Value) { Values.push_back(Value); }
  std::vector<std::string> Clicks;
  std::vector<int> Values;
};

void RegisterSampleClasses();

}  // namespace korvan::sample
