/*
 * Exercises a TOscillo through its public methods, from stored values and clamps to the pixels it
 * paints. Several tests of plain values build an unparented scope on the stack; drawing tests take
 * one from Make or MakePainted, feed samples through Record or SetBuffer and read colours back
 * from Surface(). A scope from Make has to be painted by Host.Process() first, since
 * SetRecStart(true) is ignored until then. The expected numbers rest on the defaults: 10 divisions
 * of 0.001 s with 100 samples each, a buffer of 2000 samples and values from -4095 to 4095.
 */
#include "charts/oscillo.h"

#include <cmath>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "classlib/components/formfile.h"
#include "tests/charts/oscillo_fixture.h"

namespace korvan {
namespace {

using testing::PixelIs;

// Layout of a frameless 270 x 280 scope: display inside its 2-pixel frame.
constexpr TRect kDisp = {4, 25, 266, 243};
// Right and bottom of kDisp are exclusive. kW is one less than its 262 columns, so kX0 + kW = 265
// is the last column inside, while kH is the full 218 rows and kY0 + kH = 243 is the row just
// below.
constexpr int kX0 = 4, kY0 = 25, kW = 261, kH = 218;

TEST_F(OscilloTest, CreatedWithTheDefaultsOfTheTable) {
  TOscillo o(nullptr);
  EXPECT_EQ(o.Width(), 270);
  EXPECT_EQ(o.Height(), 280);
  EXPECT_EQ(o.Caption(), "Oscilloscop");
  EXPECT_EQ(o.BufferLen(), 2000);
  EXPECT_EQ(o.BufferFill(), 0);
  EXPECT_DOUBLE_EQ(o.TimeEnd(), 0.01);
  EXPECT_DOUBLE_EQ(o.NormYsize(), 4095);
  EXPECT_EQ(o.Chan1Col(), clYellow);
  EXPECT_EQ(o.Chan2Col(), clAqua);
  EXPECT_EQ(o.Chan3Col(), clWhite);
  EXPECT_EQ(o.Chan4Col(), clLime);
  EXPECT_EQ(o.ColTxtCapt(), clLime);
  EXPECT_EQ(o.ColDisplay(), clGreen);
  for (int ch = 1; ch <= 4; ++ch) {
    EXPECT_DOUBLE_EQ(o.RecGain(ch), 0.001);
    EXPECT_EQ(o.ChanMode(ch), DC);
  }
  Single a = 1, b = 1, c = 1, d = 1;
  // Index 1999 can be read although the fill is still 0: the buffer's length bounds a read, not
  // the number of samples stored. The ones written beforehand show that the zeros come from the
  // call.
  ASSERT_TRUE(o.GetBuffer(1999, a, b, c, d));
  EXPECT_EQ(a + b + c + d, 0.0f);
}

TEST_F(OscilloTest, CouplingAndLocksWhenSamplesArrive) {
  TOscillo o(nullptr);
  // Puts a 7 into all four channels of slot 0 and leaves the fill at 0, so the SetBuffer below
  // writes to this same slot and a value that it skips can be recognised.
  o.ChangeBuffer(0, 7, 7, 7, 7);
  o.SetChan2Mode(GND);
  o.SetChan3Lock(true);
  o.SetChan4Mode(AC);
  o.SetBuffer(1.5f, 2.5f, 3.5f, -4.5f);
  Single a, b, c, d;
  ASSERT_TRUE(o.GetBuffer(0, a, b, c, d));
  EXPECT_EQ(a, 1.5f);
  EXPECT_EQ(b, 0.0f);   // GND
  EXPECT_EQ(c, 7.0f);   // locked: the stored value stays
  EXPECT_EQ(d, -4.5f);  // AC stores the sample unchanged
  EXPECT_EQ(o.BufferFill(), 1);
}

TEST_F(OscilloTest, FullBufferEndsTheRecordingOnce) {
  TOscillo* o = MakePainted();
  int full = 0, started = 0;
  o->onBuffFull = [&](TObject* s) {
    EXPECT_EQ(s, o);
    ++full;
  };
  o->onRecStart = [&](TObject*) { ++started; };
  // 1000 is the shortest buffer the default scale allows, 10 divisions of 100 samples.
  o->SetBufferLen(1000);
  // The callback gets a channel number counted from 0, so channel 1 of sample 999 holds 999 + 0,
  // the value read back below.
  Record(o, [](int c, int i) { return Single(i + c); });
  EXPECT_EQ(started, 1);
  EXPECT_EQ(full, 1);
  EXPECT_FALSE(o->RecStart());
  EXPECT_EQ(o->BufferFill(), 1000);
  o->SetBuffer(-1, -1, -1, -1);  // full: nothing changes
  Single a, b, c, d;
  o->GetBuffer(999, a, b, c, d);
  EXPECT_EQ(a, 999.0f);
  EXPECT_EQ(full, 1);
  EXPECT_EQ(o->BufferFill(), 1000);
}

TEST_F(OscilloTest, ChangeAndGetBufferStayInsideTheBuffer) {
  TOscillo o(nullptr);
  struct Case {
    int index;
    bool ok;
  } cases[] = {{-1, false}, {0, true}, {1999, true}, {2000, false}};
  for (const auto& c : cases) {
    // The 42s are sentinels: a refused read must leave the caller's variables as they were, so the
    // value stays 42 for the indexes -1 and 2000.
    Single a = 42, b = 42, x = 42, d = 42;
    EXPECT_EQ(o.ChangeBuffer(c.index, 1, 2, 3, 4), c.ok) << c.index;
    EXPECT_EQ(o.GetBuffer(c.index, a, b, x, d), c.ok) << c.index;
    EXPECT_EQ(a, c.ok ? 1.0f : 42.0f) << c.index;
  }
  EXPECT_EQ(o.BufferFill(), 1999);  // raised to the highest index written
  // A write below the fill replaces a sample and must not shorten the recording, hence 1999 again.
  o.ChangeBuffer(5, 0, 0, 0, 0);
  EXPECT_EQ(o.BufferFill(), 1999);
}

TEST_F(OscilloTest, ChannelNumbersOutsideOneToFourRaiseAndChangeNothing) {
  TOscillo* o = MakePainted();
  struct Access {
    const char* what;
    std::function<void(int)> call;
  };
  // Getters and setters share one signature, so a single loop can try every bad number on each.
  // The setters write values that differ from the defaults, such as gain 5.0 or offset 100, which
  // lets the checks after the loop notice a write that landed somewhere.
  const Access accesses[] = {
      {"ChanCol", [o](int c) { o->ChanCol(c); }},
      {"SetChanCol", [o](int c) { o->SetChanCol(c, clRed); }},
      {"ChanOff", [o](int c) { o->ChanOff(c); }},
      {"SetChanOff", [o](int c) { o->SetChanOff(c, true); }},
      {"ChanInv", [o](int c) { o->ChanInv(c); }},
      {"SetChanInv", [o](int c) { o->SetChanInv(c, true); }},
      {"ChanLock", [o](int c) { o->ChanLock(c); }},
      {"SetChanLock", [o](int c) { o->SetChanLock(c, true); }},
      {"ChanMode", [o](int c) { o->ChanMode(c); }},
      {"SetChanMode", [o](int c) { o->SetChanMode(c, GND); }},
      {"ChanGain", [o](int c) { o->ChanGain(c); }},
      {"SetChanGain", [o](int c) { o->SetChanGain(c, 5.0); }},
      {"ChanOffs", [o](int c) { o->ChanOffs(c); }},
      {"SetChanOffs", [o](int c) { o->SetChanOffs(c, 100); }},
      {"RecGain", [o](int c) { o->RecGain(c); }},
  };
  for (const Access& a : accesses)
    for (int ch : {0, 5, 7, -1}) {
      SCOPED_TRACE(::testing::Message() << a.what << "(" << ch << ")");
      // A plain try block instead of EXPECT_THROW, because the text of the exception is checked
      // too, including the number passed. ADD_FAILURE does not return, so the remaining accessors
      // are still tried after one accepts.
      try {
        a.call(ch);
        ADD_FAILURE() << "accepted";
      } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), "Channel index out of range (" + std::to_string(ch) + "), must be 1..4");
      }
    }
  // Neither the channels nor what lies beside them in the control took a value.
  for (int c = 1; c <= 4; ++c) {
    EXPECT_EQ(o->ChanGain(c), 0.001) << c;
    EXPECT_EQ(o->RecGain(c), 0.001) << c;
    EXPECT_EQ(o->ChanOffs(c), 0.0) << c;
    EXPECT_FALSE(o->ChanLock(c)) << c;
  }
  EXPECT_EQ(o->TimeBase(), 0.001);
  EXPECT_EQ(o->BufferLen(), 2000);
  // The upper end of the range still works after all the refused calls, and channel 4 reached by
  // number is the one that Chan4Gain reads.
  EXPECT_NO_THROW(o->SetChanGain(4, 0.5));
  EXPECT_EQ(o->Chan4Gain(), 0.5);
}

TEST_F(OscilloTest, BufferLenHeldWithinItsLimits) {
  struct Case {
    int samplesXdiv, partsX, written, expected;
  } cases[] = {
      {100, 10, 100, 1000},     {100, 10, 20000, 16000}, {100, 10, 5000, 5000},
      {10, 10, 100, 100},       {10, 1, 5, 10},
      {1000, 20, 100, 16000},  // the lower bound would be 20000, beyond the buffer's limit
  };
  for (const auto& c : cases) {
    TOscillo o(nullptr);
    // The scale comes first because the lower bound is taken from it when the length is written:
    // 100 samples x 10 divisions turn a written 100 into 1000, and 10 x 1 turn a written 5 into
    // 10. The upper limit of 16000 wins where the two collide.
    o.SetSamplesXdiv(c.samplesXdiv);
    o.SetScalaPartX(c.partsX);
    // Leaves a fill of 10 and a 1 at index 10, so that the reset of both by the new length can be
    // seen.
    o.ChangeBuffer(10, 1, 1, 1, 1);
    o.SetBufferLen(c.written);
    EXPECT_EQ(o.BufferLen(), c.expected) << c.written;
    EXPECT_EQ(o.BufferFill(), 0);
    Single a = 1, b, x, d;
    ASSERT_TRUE(o.GetBuffer(c.expected - 1, a, b, x, d));
    if (c.expected != 2000) {
      // A buffer of 10 samples ends at index 9, so the index is cut to the last valid one; the
      // longer buffers are read at 10, where the 1 was written.
      o.GetBuffer(std::min(10, c.expected - 1), a, b, x, d);
      EXPECT_EQ(a, 0.0f) << "made anew, zeroed";
    }
  }
}

TEST_F(OscilloTest, TimeWindowWriters) {
  TOscillo* o = MakePainted();
  // The start is limited to recorded length minus window, 0.02 - 0.01 = 0.01 s, and the end moves
  // along with it, so the window keeps its width.
  o->SetTimeStart(1.0);  // recorded length 0.02 s, window 0.01 s
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0.01);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.02);
  o->SetTimeEnd(0.015);  // ignored in the full view
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.02);
  o->SetTimeStart(-3);
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.01);

  // A window wider than the recording cannot scroll and never starts before 0.
  o->SetBufferLen(1000);
  // 1000 samples of 1e-5 s last 0.01 s, exactly one window, which leaves 0 as the only possible
  // start.
  o->SetTimeStart(0.005);
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0);
  o->SetSamplesXdiv(1000);
  // With 1000 samples to a division the 1000 stored ones last 0.001 s. Recorded length minus
  // window is then -0.009 s, and the start must be held at 0 rather than at that negative limit.
  o->SetTimeStart(0.5);
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0);
}

TEST_F(OscilloTest, ZoomWindowKeepsWhereItWasScrolled) {
  TOscillo* o = MakePainted();
  o->SetTimeStart(0.004);
  o->SetZoomFull(false);  // the zoom window of a new scope: a tenth inside the full view
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0.001);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.009);
  // The full view and the zoom window each keep a start of their own. Writing the start moves the
  // one being shown: the zoom window keeps its 0.008 s and ends at 0.013, while the full view's
  // 0.004 waits for the switch back.
  o->SetTimeStart(0.005);
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0.005);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.013);
  o->SetZoomFull(true);  // back where the full view was left
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0.004);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.014);
  o->SetZoomFull(false);
  EXPECT_DOUBLE_EQ(o->TimeStart(), 0.005);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.013);
  EXPECT_DOUBLE_EQ(o->ShownTimeSpan(), 0.008);
}

TEST_F(OscilloTest, TimeBaseAndGainsFollowOnlyWhileTheBufferIsEmpty) {
  TOscillo* o = MakePainted();
  o->SetTimeBase(0);
  EXPECT_DOUBLE_EQ(o->TimeBase(), 1e-8);
  o->SetTimeBase(1000);
  EXPECT_DOUBLE_EQ(o->TimeBase(), 100);
  // With nothing stored, the recorded time base takes the new value at once and the window becomes
  // 10 x 0.002 = 0.02 s.
  o->SetTimeBase(0.002);
  EXPECT_DOUBLE_EQ(o->RecTimeBase(), 0.002);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.02);
  o->SetChan2Gain(0.5);
  EXPECT_DOUBLE_EQ(o->RecGain(2), 0.5);

  o->SetRecStart(true);
  // One stored sample is enough to freeze the recorded time base and gains. Later writes change
  // the settings only, since the samples were taken at the old scale; the window therefore stays
  // at 0.02 s and does not become 10 x 0.005 = 0.05 s.
  o->SetBuffer(1, 1, 1, 1);
  o->SetTimeBase(0.005);
  o->SetChan2Gain(2);
  EXPECT_DOUBLE_EQ(o->TimeBase(), 0.005);
  EXPECT_DOUBLE_EQ(o->RecTimeBase(), 0.002);
  EXPECT_DOUBLE_EQ(o->RecGain(2), 0.5);
  EXPECT_DOUBLE_EQ(o->TimeEnd(), 0.02);
}

TEST_F(OscilloTest, ClampedWriters) {
  TOscillo o(nullptr);
  // The cases share one scope and run in order. The offsets come first, while NormYsize still has
  // its default of 4095, twice which is the expected 8190. A measuring channel outside 1..4 falls
  // back to 1 instead of going to the nearer end.
  struct Case {
    const char* what;
    std::function<void(double)> set;
    std::function<double()> get;
    double written, expected;
  } cases[] = {
      {"offset high", [&](double v) { o.SetChan1Offs(v); }, [&] { return o.Chan1Offs(); }, 9000, 8190},
      {"offset low", [&](double v) { o.SetChan4Offs(v); }, [&] { return o.Chan4Offs(); }, -9000, -8190},
      {"MeasChan 7", [&](double v) { o.SetMeasChan(int(v)); }, [&] { return double(o.MeasChan()); }, 7, 1},
      {"MeasChan 0", [&](double v) { o.SetMeasChan(int(v)); }, [&] { return double(o.MeasChan()); }, 0, 1},
      {"MeasChan 3", [&](double v) { o.SetMeasChan(int(v)); }, [&] { return double(o.MeasChan()); }, 3, 3},
      {"ScalaPartX", [&](double v) { o.SetScalaPartX(int(v)); }, [&] { return double(o.ScalaPartX()); }, 0, 1},
      {"ScalaPartY", [&](double v) { o.SetScalaPartY(int(v)); }, [&] { return double(o.ScalaPartY()); }, 50, 20},
      {"SamplesXdiv low", [&](double v) { o.SetSamplesXdiv(int(v)); }, [&] { return double(o.SamplesXdiv()); }, 1, 10},
      {"SamplesXdiv high", [&](double v) { o.SetSamplesXdiv(int(v)); }, [&] { return double(o.SamplesXdiv()); }, 5000, 1000},
      // 0 would make the vertical span 0 and divide every mapping by it.
      {"NormYsize 0", [&](double v) { o.SetNormYsize(v); }, [&] { return o.NormYsize(); }, 0, 1},
      {"NormYsize high", [&](double v) { o.SetNormYsize(v); }, [&] { return o.NormYsize(); }, 20000, 10000},
  };
  for (const auto& c : cases) {
    c.set(c.written);
    EXPECT_DOUBLE_EQ(c.get(), c.expected) << c.what;
  }
}

TEST_F(OscilloTest, LayoutAndCoordinates) {
  TOscillo* o = MakePainted();
  EXPECT_EQ(o->GetDispRect(), kDisp);
  struct Case {
    double t, v;
    int x, y;
  } cases[] = {{0, 0, kX0, kY0 + 109},    {0, 4095, kX0, kY0},  {0, -4095, kX0, kY0 + kH},
               {0.01, 0, kX0 + kW, 134},  {0.005, 2047.5, kX0 + 130, kY0 + 54}};
  // The last case falls on halves: 0.005 s is 130.5 columns and 2047.5 is 54.5 rows from the top.
  // Both are expected at the even number, 130 and 54, and the display's origin is added after the
  // rounding.
  for (const auto& c : cases) {
    int x, y;
    o->ScalePnt(c.t, c.v, x, y);
    EXPECT_EQ(x, c.x) << c.t << " " << c.v;
    EXPECT_EQ(y, c.y) << c.t << " " << c.v;
  }
  double t, v;
  // The way back from the lower right corner. The tolerances allow for the rounding of the
  // floating-point divisions.
  o->PointToScale(kX0 + kW, kY0 + kH, t, v);
  EXPECT_NEAR(t, 0.01, 1e-12);
  EXPECT_NEAR(v, -4095, 1e-9);
  // Frame, grid and size bar: the window's first half of the buffer is marked red.
  EXPECT_TRUE(PixelIs(o->Surface(), 2, 100, 0x808080));
  EXPECT_TRUE(PixelIs(o->Surface(), 267, 100, 0xFFFFFF));
  EXPECT_TRUE(PixelIs(o->Surface(), 190, 271, clRed));
  EXPECT_TRUE(PixelIs(o->Surface(), 230, 271, 0xC0C0C0));
  EXPECT_GT(Count(o, kDisp, clSilver), 0) << "grid";
}

TEST_F(OscilloTest, SizeBarFillsItsFrame) {
  TOscillo* o = Make();
  o->SetColBgnd(clNavy);  // shows any pixel the strip leaves unpainted
  // The first paint happens here, after the background colour is set, so navy can show up wherever
  // the bar leaves a gap.
  Host.Process();
  // Size bar of 270 x 280: frame (186, 267) .. (265, 275), interior 187..264 x 268..274;
  // the window (samples 0..999 of 2000) is the red part from 187 to 225.
  struct Case {
    int x, y;
    TColor color;
  } cases[] = {{186, 270, 0x808080}, {200, 267, 0x808080}, {265, 270, 0xFFFFFF},
               {200, 275, 0xFFFFFF}, {187, 268, clRed},    {224, 274, clRed},
               {225, 270, 0xC0C0C0}, {264, 268, 0xC0C0C0}, {264, 274, 0xC0C0C0}};
  // The red part ends where sample 999 falls: 999 x 78 / 2000 = 38.96, cut to 38, makes 187 + 38 =
  // 225 the first grey column. The other points are on the frame and at the corners of the
  // interior.
  for (const auto& c : cases) EXPECT_TRUE(PixelIs(o->Surface(), c.x, c.y, c.color)) << c.x << "," << c.y;
}

TEST_F(OscilloTest, SamplesLandWhereTheMappingSays) {
  TOscillo* o = MakePainted();
  // With the other channels off and channel 1 in a colour that nothing else on the scope uses,
  // each fuchsia pixel belongs to this one trace.
  o->SetChan2Off(true);
  o->SetChan3Off(true);
  o->SetChan4Off(true);
  o->SetChan1Col(clFuchsia);
  Record(o, [](int, int) { return Single(0); });
  // Dots stand at the earlier sample of each segment: samples 0 .. 998 of the window.
  for (int i : {0, 1, 500, 998}) {
    // 1000 samples make 999 steps over 261 columns, so sample 500 lands at 130.63, rounded to
    // column 131, and sample 998 at 260.74, the last column.
    int x = kX0 + static_cast<int>(std::nearbyint(i * double(kW) / 999));
    EXPECT_TRUE(PixelIs(o->Surface(), x, kY0 + 109, clFuchsia)) << i;
  }
  EXPECT_EQ(CountOutside(o, kDisp, clFuchsia), 0);
}

TEST_F(OscilloTest, InversionAndOffsetMoveTheShownValue) {
  TOscillo* o = MakePainted();
  for (int ch = 2; ch <= 4; ++ch) o->SetChanOff(ch, true);
  o->SetChan1Col(clFuchsia);
  Record(o, [](int, int) { return Single(2047.5); });
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + 131, kY0 + 54, clFuchsia));
  // The stored samples are not touched; the shown value changes sign and moves to (4095 + 2047.5)
  // x 218 / 8190 = 163.5, rounded to the even row 164.
  o->SetChan1Inv(true);  // -2047.5
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + 131, kY0 + 164, clFuchsia));
  // The offset is added after the inversion: -2047.5 + 2047.5 = 0. In the other order the sum
  // would be inverted to -4095, at the bottom of the display.
  o->SetChan1Offs(2047.5);  // back to 0
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + 131, kY0 + 109, clFuchsia));
}

TEST_F(OscilloTest, ChanAddShowsTheSumAndHidesTheAddedChannel) {
  TOscillo* o = MakePainted();
  o->SetChan1Off(true);
  // Channel 2 is aqua by default, so it has to be off for the aqua counts below to speak of
  // channel 4 alone.
  o->SetChan2Off(true);
  o->SetChan3Col(clFuchsia);
  o->SetChan4Col(clAqua);
  o->SetJoined(true);
  // The callback's channels 2 and 3 are the scope's channels 3 and 4. A value v shows at row (4095
  // - v) x 218 / 8190, which gives 82 for 1000, 69 for 1500 and 96 for 500.
  Record(o, [](int c, int) { return Single(c == 2 ? 1000 : c == 3 ? 500 : 0); });
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + 100, kY0 + 82, clFuchsia));  // 1000
  o->ChanAdd(3, 1);  // A = 3 always adds channel 4, whatever B is
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + 100, kY0 + 69, clFuchsia));  // 1500
  EXPECT_EQ(Count(o, kDisp, clAqua), 0);
  // The mode is the factor on the added channel: 1000 + (-1) x 500 = 500.
  o->SetChanAddMode(-1);
  EXPECT_TRUE(PixelIs(o->Surface(), kX0 + 100, kY0 + 96, clFuchsia));  // 500
  o->ChanAdd(0, 0);
  EXPECT_GT(Count(o, kDisp, clAqua), 0);
}

TEST_F(OscilloTest, WindowPastTheBufferDrawsOnlyStoredSamples) {
  TOscillo* o = MakePainted();
  for (int ch = 2; ch <= 4; ++ch) o->SetChanOff(ch, true);
  o->SetChan1Col(clFuchsia);
  o->SetJoined(true);
  Record(o, [](int, int) { return Single(1000); });
  // Ten divisions of 1000 samples now span 10000 indexes over a buffer of 2000.
  o->SetSamplesXdiv(1000);
  Host.Process();
  // Sample 1999 of the 10000 indexes falls at 1999 x 261 / 9999 = 52.18, so the trace must stop at
  // column 52 of the display, about a fifth of the way across.
  int lastX = kX0 + static_cast<int>(std::nearbyint(1999 * double(kW) / 9999));
  EXPECT_TRUE(PixelIs(o->Surface(), lastX - 1, kY0 + 82, clFuchsia));
  EXPECT_EQ(Count(o, Rect(lastX + 1, kDisp.Top, kDisp.Right, kDisp.Bottom), clFuchsia), 0);
}

TEST_F(OscilloTest, TracesStayInsideTheDisplayOutsideARecording) {
  TOscillo* o = MakePainted();
  for (int ch = 2; ch <= 4; ++ch) o->SetChanOff(ch, true);
  o->SetChan1Col(clFuchsia);
  o->SetJoined(true);
  // The values swing to more than seven times the visible 4095, so each joined segment runs across
  // the whole display and far beyond both edges. This first batch arrives with no recording
  // started.
  for (int i = 0; i < 300; ++i) o->SetBuffer(i % 2 ? 30000.0f : -30000.0f, 0, 0, 0);
  o->SetBuffer(NAN, 0, 0, 0);
  o->SetBuffer(INFINITY, 0, 0, 0);
  // Makes sure that a trace was drawn at all; without it, the count of 0 outside would also hold
  // for an empty picture.
  EXPECT_GT(Count(o, kDisp, clFuchsia), 0);
  EXPECT_EQ(CountOutside(o, kDisp, clFuchsia), 0);
  o->SetRecStart(true);
  for (int i = 0; i < 300; ++i) o->SetBuffer(i % 2 ? 30000.0f : -30000.0f, 0, 0, 0);
  EXPECT_EQ(CountOutside(o, kDisp, clFuchsia), 0);
}

TEST_F(OscilloTest, FullSizeHasNoHeadBarOrStrip) {
  TOscillo* o = Make();
  o->SetDisplayTyp(osDispType::fullSize);
  Host.Process();
  // Without the bars the display has 276 rows instead of 218, and its left edge moves from column
  // 4 to 7.
  EXPECT_EQ(o->GetDispRect(), Rect(7, 2, 266, 278));
  // No caption box and no time box: nothing black anywhere.
  EXPECT_EQ(Count(o, Rect(0, 0, 270, 280), clBlack), 0);
}

TEST_F(OscilloTest, RefreshEventsAndRecordingStart) {
  TOscillo* o = Make();
  int refreshed = 0;
  o->onRefresh = [&](TObject*) { ++refreshed; };
  o->SetRecStart(true);  // before the first paint: ignored
  EXPECT_FALSE(o->RecStart());
  Host.Process();
  EXPECT_EQ(refreshed, 1);
  o->SetRecStart(true);
  EXPECT_EQ(refreshed, 1) << "no refresh event while recording";
  o->SetRecStart(false);
  o->SetColDisplay(clNavy);
  // Ending the recording and changing the colour add one event between them.
  EXPECT_EQ(refreshed, 2);
  EXPECT_DOUBLE_EQ(o->ShownTimeSpan(), 0.01);
  EXPECT_DOUBLE_EQ(o->ShownValueSpan(), 8190);
}

TEST_F(OscilloTest, HardCopyIsKeptUntilCleared) {
  TOscillo* o = MakePainted();
  TBitmap* first = o->FHardCopy();
  ASSERT_NE(first, nullptr);
  // The scope owns the copy it returns. This call ends the life of the first one, so that pointer
  // must not be used from here on.
  TBitmap* second = o->FHardCopy();  // the first is freed, not leaked
  EXPECT_EQ(second->Width(), 270);
  EXPECT_EQ(ColorToRGB(second->Canvas()->Pixels(100, 100)), Pixel(o, 100, 100));
  o->FClearBmp(second);
  o->FHardCopy();  // the destructor frees a copy still held
}

TEST_F(OscilloTest, FormFileRoundTrip) {
  TOscillo o(nullptr);
  o.SetName("Scope1");
  o.SetCaption("Probe A");
  o.SetDisplayTyp(osDispType::bottomScreen);
  o.SetChan3Col(clRed);
  o.SetChan2Mode(GND);
  o.SetChan4Inv(true);
  o.SetTimeBase(0.02);
  o.SetBufferLen(4000);
  o.SetGraphMode(osGraphMode::gmNone);
  o.SetChanAddMode(-0.5);
  std::string text = WriteComponentToText(&o);
  EXPECT_NE(text.find("Chan2Mode = GND"), std::string::npos) << text;
  // Channel 1 still has its default coupling DC, and only values that differ from their default
  // reach the text. The properties written above are therefore all set to something else.
  EXPECT_EQ(text.find("Chan1Mode"), std::string::npos) << "defaults are not stored";
  std::unique_ptr<TComponent> back(ReadComponentFromText(text));
  auto* r = dynamic_cast<TOscillo*>(back.get());
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Caption(), "Probe A");
  EXPECT_EQ(r->DisplayTyp(), osDispType::bottomScreen);
  EXPECT_EQ(r->Chan3Col(), clRed);
  EXPECT_EQ(r->Chan2Mode(), GND);
  EXPECT_TRUE(r->Chan4Inv());
  EXPECT_DOUBLE_EQ(r->TimeBase(), 0.02);
  EXPECT_EQ(r->BufferLen(), 4000);
  EXPECT_EQ(r->GraphMode(), osGraphMode::gmNone);
  EXPECT_DOUBLE_EQ(r->ChanAddMode(), -0.5);
  // Reading ShowHint clears ParentShowHint, as the class library does; the rest comes back.
  auto withoutHints = [](std::string t) {
    const std::string line = "  ParentShowHint = False\n";
    // The search starts anew after each erased line and ends when none is left. Both texts go
    // through it, so a line present on one side only cannot make them differ.
    for (std::size_t at; (at = t.find(line)) != std::string::npos;) t.erase(at, line.size());
    return t;
  };
  EXPECT_EQ(withoutHints(WriteComponentToText(r)), withoutHints(text));
}

TEST_F(OscilloTest, FourChannelPictureForAPerson) {
  TOscillo* o = Make(600, 400);
  o->SetJoined(true);
  Host.Process();
  Record(o, Wave);
  EXPECT_GT(Count(o, o->GetDispRect(), clYellow), 100);
  std::string png = testing::DumpImage(o->Surface(), "scope");
  // A file name is demanded only when the environment variable is set; the pixel count above is
  // checked in every run.
  if (std::getenv("KORVAN_ARTIFACTS")) {
    EXPECT_FALSE(png.empty());
  }
}

}  // namespace
}  // namespace korvan
