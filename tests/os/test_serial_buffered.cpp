// The line-independent part of a serial device, driven through the fake: decoding of marked
// input, the input filters, queue overflow, events, the read time-outs and purging.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "os/serial_fake.h"

namespace korvan {
namespace {

using Clock = std::chrono::steady_clock;

// Every test gets a new device from this fixture, configured at 9600 baud with all the events used
// here unmasked and reads that never wait. Take, Events and Errors each fetch one kind of result
// and use it up, so a test can check what a single step caused without seeing leftovers of the
// step before.
class FakeDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    DCB d;
    d.BaudRate = 9600;
    d.Flags = fBinary;
    d.EvtChar = '\n';
    d.ErrorChar = '?';
    Configure(d);
    Dev.SetMask(EV_RXCHAR | EV_RXFLAG | EV_ERR | EV_BREAK | EV_CTS | EV_DSR | EV_RLSD | EV_RING |
                EV_TXEMPTY);
    // An interval of MAXDWORD with both read totals zero makes Read return at once with whatever
    // is queued. Take depends on this: with other time-outs it would wait for its 8192 bytes.
    Dev.SetTimeouts(COMMTIMEOUTS{MAXDWORD, 0, 0, 0, 0});
  }
  void Configure(const DCB& d) { ASSERT_EQ(Dev.SetState(d), 0); }
  // The string is built from the count Read reports and not from a terminator, so zero bytes in
  // the data survive.
  std::string Take() {
    char buffer[8192];
    int done = 0;
    Dev.Read(buffer, sizeof buffer, done);
    return std::string(buffer, static_cast<std::size_t>(done));
  }
  // A wait of 0 ms only polls. If nothing is pending the result stays 0, which the tests compare
  // against directly.
  std::uint32_t Events() {
    std::uint32_t ev = 0;
    Dev.WaitEvent(ev, 0);
    return ev;
  }
  // ClearError hands out the collected error bits and resets them; the null pointer skips the
  // queue status.
  std::uint32_t Errors() {
    std::uint32_t errors = 0;
    Dev.ClearError(errors, nullptr);
    return errors;
  }
  TFakeSerialDevice Dev;
};

// In marked input 0xFF is the escape: FF FF stands for one data byte FF, FF 00 00 for a break, and
// FF 00 x for a byte x received with an error. The stream does not say which error it was, so
// MarkedError supplies it: the same mark gives CE_RXPARITY in one case and CE_FRAME in the next.
// Strings with zero bytes need an explicit length, and "\xFF" is kept apart from a following "b",
// which would otherwise be read as another hex digit.
TEST_F(FakeDevice, DecodesMarkedInput) {
  struct Case {
    const char* What;
    std::string Marked;
    std::uint32_t MarkedError;
    std::string Data;
    std::uint32_t Events;
    std::uint32_t Errors;
  } cases[] = {
      {"plain", "ab", CE_FRAME, "ab", EV_RXCHAR, 0},
      {"doubled 0xFF", std::string("a\xFF\xFF" "b", 4), CE_FRAME, "a\xFF" "b", EV_RXCHAR, 0},
      {"break", std::string("\xFF\0\0", 3), CE_FRAME, "", EV_BREAK, CE_BREAK},
      {"parity error", std::string("\xFF\0x", 3), CE_RXPARITY, "x", EV_RXCHAR | EV_ERR, CE_RXPARITY},
      {"framing error", std::string("\xFF\0y", 3), CE_FRAME, "y", EV_RXCHAR | EV_ERR, CE_FRAME},
      {"event character", "a\n", CE_FRAME, "a\n", EV_RXCHAR | EV_RXFLAG, 0},
      {"zero byte kept", std::string("\0", 1), CE_FRAME, std::string("\0", 1), EV_RXCHAR, 0},
  };
  // All cases share one device, so each must collect its data, events and errors before the next;
  // an uncollected bit would show up in the following case.
  for (const Case& c : cases) {
    Dev.ReceiveMarked(c.Marked, c.MarkedError);
    EXPECT_EQ(Take(), c.Data) << c.What;
    EXPECT_EQ(Events(), c.Events) << c.What;
    EXPECT_EQ(Errors(), c.Errors) << c.What;
  }
}

// The decoder has to remember an unfinished mark between calls. FF, 00 and 00 arrive in three
// pieces and still make one break; the "b" behind the last zero is plain data again. The same
// holds for a doubled FF cut in the middle, which must give one byte and not two.
TEST_F(FakeDevice, KeepsAMarkSplitAcrossReads) {
  Dev.ReceiveMarked("a\xFF", CE_FRAME);
  Dev.ReceiveMarked(std::string("\0", 1), CE_FRAME);
  Dev.ReceiveMarked(std::string("\0b", 2), CE_FRAME);
  EXPECT_EQ(Take(), "ab");
  EXPECT_EQ(Events(), EV_RXCHAR | EV_BREAK);
  Dev.ReceiveMarked("\xFF", CE_FRAME);
  Dev.ReceiveMarked("\xFF", CE_FRAME);
  EXPECT_EQ(Take(), "\xFF");
}

TEST_F(FakeDevice, AppliesTheInputFilters) {
  DCB d;
  d.BaudRate = 9600;
  d.Flags = fBinary | fNull | fErrorChar | fDsrSensitivity;
  d.ErrorChar = '?';
  Configure(d);
  // With fDsrSensitivity set, input counts only while DSR is on, so the line has to be raised
  // before the first Receive.
  Dev.SetModemLines(MS_DSR_ON);
  Dev.Receive(std::string("a\0b", 3));
  Dev.ReceiveParityError('c');
  EXPECT_EQ(Take(), "ab?") << "zeros dropped, the bad byte replaced";
  Dev.SetModemLines(0);
  Dev.Receive("lost");
  EXPECT_EQ(Take(), "") << "input is dropped while DSR is low";
}

TEST_F(FakeDevice, OverflowDropsWhatDoesNotFitAndSaysSo) {
  ASSERT_EQ(Dev.Setup(4, 4), 0);
  // A refused Setup must leave the earlier sizes in force: the queue still holds four bytes
  // afterwards, so "abcdef" keeps "abcd", loses "ef" and reports CE_RXOVER.
  EXPECT_EQ(Dev.Setup(0, 4), EINVAL);
  Dev.Receive("abcdef");
  EXPECT_EQ(Errors(), CE_RXOVER);
  EXPECT_EQ(Events(), EV_RXCHAR | EV_ERR);
  EXPECT_EQ(Take(), "abcd");
}

TEST_F(FakeDevice, RaisesModemLineEvents) {
  Dev.SetModemLines(MS_CTS_ON);
  EXPECT_EQ(Events(), EV_CTS);
  Dev.SetModemLines(MS_CTS_ON | MS_DSR_ON | MS_RLSD_ON);
  EXPECT_EQ(Events(), EV_DSR | EV_RLSD);
  // This step switches CTS, DSR and RLSD off and RING on, and all four are reported: the first
  // three raise an event on a change in either direction, the ring only when it comes on.
  Dev.SetModemLines(MS_RING_ON);
  EXPECT_EQ(Events(), EV_CTS | EV_DSR | EV_RLSD | EV_RING);
  Dev.SetModemLines(0);
  EXPECT_EQ(Events(), 0u) << "the ring indicator going off is no ring";
  // Starting at 1 shows that ModemStatus really writes the zero.
  std::uint32_t status = 1;
  Dev.ModemStatus(status);
  EXPECT_EQ(status, 0u);
}

TEST_F(FakeDevice, MaskFiltersAndForgetsEvents) {
  Dev.Receive("a");
  Dev.SetMask(EV_BREAK);
  EXPECT_EQ(Events(), 0u) << "setting the mask forgets what was pending";
  // EV_RXCHAR is no longer in the mask, so this byte raises nothing, while the break after it
  // does.
  Dev.Receive("b");
  EXPECT_EQ(Events(), 0u);
  Dev.ReceiveBreak();
  EXPECT_EQ(Events(), EV_BREAK);
}

// Stop bits depend on the byte size: 1.5 go with 5 data bits but not with 8, and 2 go with 7 but
// not with 5. Sizes 4 and 9, parity 5, stop value 3 and a speed of 0 lie outside the accepted
// ranges and give EINVAL.
TEST_F(FakeDevice, RefusesSettingsNoLineCanHave) {
  struct Case {
    std::uint8_t Size, Parity, Stop;
    unsigned Baud;
    int Result;
  } cases[] = {
      {8, NOPARITY, ONESTOPBIT, 9600, 0},     {5, NOPARITY, ONE5STOPBITS, 9600, 0},
      {7, SPACEPARITY, TWOSTOPBITS, 300, 0},  {4, NOPARITY, ONESTOPBIT, 9600, EINVAL},
      {9, NOPARITY, ONESTOPBIT, 9600, EINVAL}, {8, NOPARITY, ONE5STOPBITS, 9600, EINVAL},
      {5, NOPARITY, TWOSTOPBITS, 9600, EINVAL}, {8, 5, ONESTOPBIT, 9600, EINVAL},
      {8, NOPARITY, 3, 9600, EINVAL},          {8, NOPARITY, ONESTOPBIT, 0, EINVAL},
  };
  for (const Case& c : cases) {
    DCB d;
    d.BaudRate = c.Baud;
    d.ByteSize = c.Size;
    d.Parity = c.Parity;
    d.StopBits = c.Stop;
    EXPECT_EQ(Dev.SetState(d), c.Result) << int(c.Size) << "/" << int(c.Parity) << "/" << int(c.Stop);
  }
}

// The total time-out is the multiplier times the bytes wanted plus the constant: 2*10+10 gives 30
// ms, and the lower bound of 25 allows for timer rounding. The third case would allow 2*4+1000 ms,
// but its four bytes are already there, so it has to finish well before that.
TEST_F(FakeDevice, ReadTimeOuts) {
  struct Case {
    const char* What;
    COMMTIMEOUTS Timeouts;
    int Want;
    int Got;
    int MinMs, MaxMs;
  } cases[] = {
      {"MAXDWORD,0,0 returns what is there", {MAXDWORD, 0, 0, 0, 0}, 10, 4, 0, 20},
      {"total time-out 2*10+10 ms", {MAXDWORD, 2, 10, 0, 0}, 10, 4, 25, 500},
      {"enough data returns at once", {MAXDWORD, 2, 1000, 0, 0}, 4, 4, 0, 200},
      {"interval after the last byte", {30, 0, 0, 0, 0}, 10, 4, 0, 500},
  };
  for (const Case& c : cases) {
    // Every case reads all four bytes, so the queue is empty again when the next one starts.
    Dev.Receive("wxyz");
    Dev.SetTimeouts(c.Timeouts);
    char buffer[16];
    int done = -1;
    const auto start = Clock::now();
    Dev.Read(buffer, c.Want, done);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    EXPECT_EQ(done, c.Got) << c.What;
    EXPECT_GE(ms, c.MinMs) << c.What;
    EXPECT_LE(ms, c.MaxMs) << c.What;
    EXPECT_EQ(std::string(buffer, 4), "wxyz") << c.What;
  }
}

TEST_F(FakeDevice, ReadWaitsForBytesStillComing) {
  // The total is 0*5+2000 ms with no interval limit, so the pause between the two pieces must not
  // end the read; it has to join "he" and "llo" into one result.
  Dev.SetTimeouts(COMMTIMEOUTS{0, 0, 2000, 0, 0});
  std::thread sender([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Dev.Receive("he");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Dev.Receive("llo");
  });
  char buffer[5];
  int done = 0;
  Dev.Read(buffer, 5, done);
  sender.join();
  EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(done)), "hello");
}

TEST_F(FakeDevice, PurgeAbortsAWaitingReadAndClearsTheQueue) {
  Dev.SetTimeouts(COMMTIMEOUTS{0, 0, 0, 0, 0});  // wait for ever
  Dev.Receive("ab");
  std::string got;
  std::thread reader([&] {
    char buffer[10];
    int done = 0;
    Dev.Read(buffer, 10, done);
    got.assign(buffer, static_cast<std::size_t>(done));
  });
  // The pause lets the reader get into its Read, which wants ten bytes and finds two. Without the
  // abort it would never return and the join would hang.
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  Dev.Purge(PURGE_RXABORT);
  reader.join();
  EXPECT_EQ(got, "ab") << "the aborted read keeps what it had";

  Dev.Receive("cd");
  Dev.Purge(PURGE_RXCLEAR);
  // The time-outs must change before Take, since under the endless ones a read of the emptied
  // queue would block.
  Dev.SetTimeouts(COMMTIMEOUTS{MAXDWORD, 0, 0, 0, 0});
  EXPECT_EQ(Take(), "");
  EXPECT_EQ(Dev.Purge(0x10), EINVAL);
}

// The wait could last 5000 ms. Ending in under 1000 shows that CancelWait woke it, and ev going
// from 1 to 0 shows that a cancelled wait reports no event.
TEST_F(FakeDevice, CancelWaitEndsAnEventWait) {
  std::uint32_t ev = 1;
  std::thread waiter([&] { Dev.WaitEvent(ev, 5000); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const auto start = Clock::now();
  Dev.CancelWait();
  waiter.join();
  EXPECT_EQ(ev, 0u);
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(1000));
}

TEST_F(FakeDevice, RecordsWritesAndLineFunctions) {
  int done = 0;
  Dev.Write("hi", 2, done);
  EXPECT_EQ(done, 2);
  EXPECT_EQ(Dev.Written(), "hi");
  EXPECT_EQ(Events(), EV_TXEMPTY);
  // Escapes are logged in call order, so the list checked below also proves the sequence. The
  // break state has to be looked at between SETBREAK and CLRBREAK.
  Dev.Escape(SETBREAK);
  EXPECT_TRUE(Dev.InBreak());
  Dev.Escape(CLRBREAK);
  Dev.Escape(CLRDTR);
  EXPECT_EQ(Dev.Escapes(), (std::vector<int>{SETBREAK, CLRBREAK, CLRDTR}));
  EXPECT_FALSE(Dev.Dtr());
}

}  // namespace
}  // namespace korvan
