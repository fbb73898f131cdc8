/*
 * Runs one multimedia timer event per component. Setters that accept a value store it and call
 * UpdateTimer, which kills the current event before it sets another, so two never run together.
 * The tick's time travels as WParam through WndProc to DoOnTimer.
 */
#include "classlib/backend/msgloop.h"
#include "system/korvmisc.h"

namespace korvan {

KORVAN_PUBLISHED(TPrecTimer) {
  p.Int("Interval", &TPrecTimer::Interval, &TPrecTimer::SetInterval, 1000);
  p.Int("Resolution", &TPrecTimer::Resolution, &TPrecTimer::SetResolution, 1);
  p.Bool("Periodic", &TPrecTimer::Periodic, &TPrecTimer::SetPeriodic, true);
  p.Bool("Enabled", &TPrecTimer::Enabled, &TPrecTimer::SetEnabled, true);
  p.Event("OnTimer", &TPrecTimer::OnTimer);
}

TPrecTimer::TPrecTimer(TComponent* AOwner) : TComponent(AOwner) {
  FHandle = AllocateHWnd([this](TMessage& m) { WndProc(m); });
  FCaps = MultimediaTimer().DevCaps();
  FResolution = FCaps.wPeriodMin;
}

TPrecTimer::~TPrecTimer() {
  // The event goes first, because its callback posts to this window.
  Kill();
  DeallocateHWnd(FHandle);
}

void TPrecTimer::Kill() {
  if (FTimerId) MultimediaTimer().KillEvent(FTimerId);
  FTimerId = 0;
}

void TPrecTimer::UpdateTimer() {
  if (ComponentState().Contains(csDesigning)) return;
  Kill();
  if (!FEnabled) return;
  const HWND window = FHandle;
  // The callback captures the window handle by value and not this, so the service's thread touches
  // no component field.
  FTimerId = MultimediaTimer().SetEvent(
      FInterval, FResolution,
      [window](unsigned) { PostMessage(window, kTimerMessage, MultimediaTimer().Time(), 0); },
      FPeriodic ? TIME_PERIODIC : TIME_ONESHOT);
}

void TPrecTimer::SetInterval(unsigned Value) {
  if (ComponentState().Contains(csLoading)) {
    FInterval = Value;
    UpdateTimer();
    return;
  }
  // Out-of-range values are dropped silently: with a minimum period of 1, setting 0 leaves the old
  // interval running.
  if (Value == FInterval || Value < FCaps.wPeriodMin || Value > FCaps.wPeriodMax) return;
  FInterval = Value;
  UpdateTimer();
}

void TPrecTimer::SetResolution(unsigned Value) {
  if (Value == FResolution || Value > FInterval) return;
  FResolution = Value;
  UpdateTimer();
}

void TPrecTimer::SetPeriodic(bool Value) {
  if (Value == FPeriodic) return;
  FPeriodic = Value;
  UpdateTimer();
}

void TPrecTimer::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  UpdateTimer();
}

void TPrecTimer::Loaded() {
  TComponent::Loaded();
  // Reading Interval may already have started the event; the FTimerId test avoids restarting it.
  if (FEnabled && !FTimerId) UpdateTimer();
}

void TPrecTimer::DoOnTimer(std::uint32_t Time) {
  if (OnTimer) OnTimer(this, Time);
}

void TPrecTimer::WndProc(TMessage& Message) {
  if (Message.Msg == kTimerMessage)
    DoOnTimer(static_cast<std::uint32_t>(Message.WParam));
  else
    Message.Result = 0;
}

}  // namespace korvan
