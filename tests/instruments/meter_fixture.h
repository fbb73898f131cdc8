// Fixture of the meter tests: the manual clock with a started foundation, a probe that opens
// the meter's state to the tests, an event recorder and pixel helpers on the meter's surface.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "classlib/backend/clock.h"
#include "classlib/components/formfile.h"
#include "classlib/graphics/graphics.h"
#include "foundation/korvan_timer.h"
#include "instruments/instrund.h"

namespace korvan::test {

// TMeter90 with its state in reach.
class TMeter90Probe : public TMeter90 {
 public:
  using TMeter90::TMeter90;
  using TCustomMeter::FCentre;
  using TKorvanBase::FBackBmp;
  using TCustomMeter::FDialExt;
  using TCustomMeter::FDigits;
  using TCustomMeter::FLogEnd;
  using TCustomMeter::FLogStart;
  using TCustomMeter::FPeakPoly;
  using TCustomMeter::FTripPoly;
  using TKorvanBase::FWorkBmp;
  using TCustomMeter::TimerExpired;
  using TCustomMeter::FDialOrg;
  using TCustomMeter::FFirstLabelRect;
  using TCustomMeter::FLastLabelRect;
  using TCustomMeter::FLed1Pos;
  using TCustomMeter::FLed2Pos;
  using TCustomMeter::FLedRadius;
  using TCustomMeter::FLedState1;
  using TCustomMeter::FOverMark;
  using TCustomMeter::FOverRange;
  using TCustomMeter::FPeakBase;
  using TCustomMeter::FPeakValue;
  using TCustomMeter::FPtrBase;
  using TCustomMeter::FPtrPoly;
  using TCustomMeter::FReadoutRect;
  using TCustomMeter::FShownValue;
  using TCustomMeter::FTimerId;
  using TCustomMeter::FTripBase;
  using TCustomMeter::FUnderRange;
  using TFrameBase::FInnerRect;

  // Counts the full redraws, and the dials drawn anew (not copied from the kept one).
  int Paints = 0;
  int Dials = 0;
  void Paint() override {
    ++Paints;
    TMeter90::Paint();
  }
  void DrawDial() override {
    ++Dials;
    TMeter90::DrawDial();
  }
};

// Any heir of TCustomMeter with its state in reach, counting the dials drawn anew.
template <class M>
class TDialProbe : public M {
 public:
  using M::M;
  using TCustomMeter::FCentre;
  using TKorvanBase::FBackBmp;
  using TCustomMeter::FDialExt;
  using TCustomMeter::FDialOrg;
  using TCustomMeter::FWinExt;
  using TCustomMeter::FWinOrg;
  using TCustomMeter::FFirstLabelRect;
  using TCustomMeter::FLastLabelRect;
  using TCustomMeter::FLed1Pos;
  using TCustomMeter::FLed2Pos;
  using TCustomMeter::FLedRadius;
  using TCustomMeter::FPeakBase;
  using TCustomMeter::FPtrBase;
  using TCustomMeter::FPtrPoly;
  using TCustomMeter::FReadoutRect;
  using TCustomMeter::FShownValue;
  using TCustomMeter::FTripBase;
  using TFrameBase::FInnerRect;

  int Dials = 0;
  void DrawDial() override {
    ++Dials;
    M::DrawDial();
  }
};

class MeterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KillAllTimers();
    UseManualClock();
    FoundationStart();
  }
  void TearDown() override {
    FoundationStop();
    KillAllTimers();
    UseRealClock();
  }
  static void Ticks(int n) { AdvanceTime(n * kTickMs); }

  // A painted meter of the given size.
  static std::unique_ptr<TMeter90Probe> PaintedMeter(int W = 200, int H = 200,
                                                     TOrient90 O = orTopRight) {
    auto m = std::make_unique<TMeter90Probe>(nullptr);
    m->SetBounds(0, 0, W, H);
    m->SetOrientation(O);
    m->Paint();
    return m;
  }
};

// Limit events as they arrive: which one, its direction and the shown value at that moment.
struct TEventLog {
  struct TEntry {
    std::string Name;
    bool Higher;
    friend bool operator==(const TEntry&, const TEntry&) = default;
  };
  std::vector<TEntry> Entries;

  void Attach(TCustomMeter& M) {
    M.OnUpperLim = Recorder("Upper");
    M.OnLowerLim = Recorder("Lower");
    M.OnTrip = Recorder("Trip");
    M.OnValueMax = Recorder("Max");
    M.OnValueMin = Recorder("Min");
  }
  TMeterEvent Recorder(std::string Name) {
    return [this, Name](TObject*, bool Higher) { Entries.push_back({Name, Higher}); };
  }
};

inline void PrintTo(const TEventLog::TEntry& e, std::ostream* os) {
  *os << e.Name << (e.Higher ? "+" : "-");
}

inline TColor PixelAt(TCustomControl& C, int x, int y) { return C.Canvas()->Pixels(x, y); }

// Saves the control's surface as PNG under $KORVAN_ARTIFACTS (when set).
inline void SaveArtefact(TBitmap& Image, const std::string& Name) {
  const char* dir = std::getenv("KORVAN_ARTIFACTS");
  if (!dir || !*dir) return;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  Image.SaveToFile(std::string(dir) + "/" + Name + ".png");
}

// Writes the component to a form text and reads it back: every published value property of
// the copy equals the original's. Returns the copy (null when it could not be read).
template <class T>
std::unique_ptr<T> RoundTrip(T& Original) {
  const std::string text = WriteComponentToText(&Original);
  std::unique_ptr<TComponent> c(ReadComponentFromText(text));
  std::unique_ptr<T> copy(dynamic_cast<T*>(c.get()));
  if (!copy) {
    ADD_FAILURE() << "no " << T::StaticClassName() << " read back";
    return nullptr;
  }
  c.release();
  const TPropList& props = T::StaticProps();
  for (int i = 0; i < props.Count(); ++i) {
    if (props[i].IsObject()) continue;
    EXPECT_EQ(props[i].Get(copy.get()), props[i].Get(&Original)) << props[i].Name;
  }
  return copy;
}

// The control's picture as it stands, and again after Full() draws it whole: the two agree
// pixel for pixel.
template <class F>
void ExpectPictureKept(TCustomControl& C, F Full, const std::string& What) {
  TBitmap before(C.Width(), C.Height());
  const TRect r = C.ClientRect();
  before.Canvas()->CopyRect(r, C.Canvas(), r);
  Full();
  for (int y = 0; y < C.Height(); ++y)
    for (int x = 0; x < C.Width(); ++x)
      if (before.Canvas()->Pixels(x, y) != C.Canvas()->Pixels(x, y)) {
        ADD_FAILURE() << What << ": the full redraw differs at " << x << "," << y;
        return;
      }
}

// What the control's canvas shows, drawn onto a sheet at (X, Y).
inline void PlaceShot(TBitmap& Sheet, TCustomControl& C, int X, int Y) {
  TBitmap shot(C.Width(), C.Height());
  const TRect r = C.ClientRect();
  shot.Canvas()->CopyRect(r, C.Canvas(), r);
  Sheet.Canvas()->Draw(X, Y, &shot);
}

}  // namespace korvan::test
