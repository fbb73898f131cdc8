/*
 * Runs a bar chart from two buttons and a timer. The constructor registers the handlers, reads the
 * form and then looks up its parts by name. One button flips the chart's orientation, the other
 * starts or stops the timer, and each timer event gives the bars new values from the shared
 * generator.
 */
#include "demos/bars_show/barsmain.h"

#include <string>

#include "classlib/components/formfile.h"
#include "demos/frame/demoframe.h"

namespace korvan::demo {

TForm1* Form1 = nullptr;

KORVAN_PUBLISHED(TForm1) {}

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("Button1Click", &TForm1::Button1Click);
  RegisterHandler("Button2Click", &TForm1::Button2Click);
  RegisterHandler("SmartTimerTimerEvent", &TForm1::SmartTimerTimerEvent);
  ReadComponentRes("TFORM1", this);
  ChartBase = FormPart<TChartBase>(this, "ChartBase");
  for (int i = 0; i < kBars; ++i)
    ChartBar[i] = FormPart<TChartBar>(this, ("ChartBar" + std::to_string(i + 1)).c_str());
  ButtonPanel = FormPart<TPanel>(this, "ButtonPanel");
  Button1 = FormPart<TButton>(this, "Button1");
  Button2 = FormPart<TButton>(this, "Button2");
  SmartTimer = FormPart<TSmartTimer>(this, "SmartTimer");
}

void TForm1::Button1Click(TObject*) {
  ChartBase->SetBarOrient(ChartBase->BarOrient() == orVertical ? orHorizontal : orVertical);
}

void TForm1::Button2Click(TObject*) {
  if (SmartTimer->TimerMode() != tmStopped) {
    SmartTimer->SetTimerMode(tmStopped);
    return;
  }
  // A new seed at each start, so one animation does not repeat the last.
  FRandom.seed(std::random_device{}());
  SmartTimer->SetTimerMode(tmTicking);
}

void TForm1::SmartTimerTimerEvent(TObject*, bool) {
  // 0..199 minus 100, as the chart always showed it: +100 itself never comes.
  std::uniform_int_distribution<int> random(0, 199);
  // A draw of 0 gives -100 and 199 gives 99; each bar has its own draw.
  for (TChartBar* bar : ChartBar) bar->SetValue(random(FRandom) - 100);
}

}  // namespace korvan::demo
