// Unit Barsmain: the main window of bars_show. Twelve bars of a bar chart, one per month,
// that the smart timer fills with random values once a second while "Animate" runs;
// "Orient" turns the chart between upright and lying bars.
#pragma once

#include <array>
#include <random>

#include "charts/chartbar.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "foundation/korvan_timer.h"

namespace korvan::demo {

class TForm1 : public TForm {
  KORVAN_CLASS(TForm1, TForm)

 public:
  explicit TForm1(TComponent* AOwner);

  static constexpr int kBars = 12;

  TChartBase* ChartBase = nullptr;
  std::array<TChartBar*, kBars> ChartBar{};  // ChartBar1..ChartBar12 at index 0..11
  TPanel* ButtonPanel = nullptr;
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TSmartTimer* SmartTimer = nullptr;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void SmartTimerTimerEvent(TObject* Sender, bool BlinkHigh);

  // Seeds the random values of the next animation (the program seeds from the system).
  void Seed(unsigned Value) { FRandom.seed(Value); }

 private:
  std::mt19937 FRandom;
};

extern TForm1* Form1;

}  // namespace korvan::demo
