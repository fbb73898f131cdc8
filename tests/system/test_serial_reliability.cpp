// 1 MiB of random bytes each way through a pseudo-terminal pair at 115200 baud, with the event
// thread running and its handlers counting: not one byte may be lost or changed.
#include <atomic>
#include <mutex>
#include <random>
#include <thread>

#include "system/comports.h"
#include "tests/system/system_fixture.h"

namespace korvan {
namespace {

// On a real line at 115200 baud and ten bits a byte, 1,048,576 bytes would take about 91 seconds;
// a pseudo-terminal isn't paced by the baud rate, so limits of 60 seconds can do.
constexpr std::size_t kBytes = 1 << 20;
constexpr int kChunk = 4096;

// The standard fixes the output of mt19937, so a seed gives the same bytes in each run. They
// include control characters, which a terminal not in raw mode would alter.
std::string RandomBytes(std::uint32_t Seed) {
  std::mt19937 gen(Seed);
  std::string s(kBytes, '\0');
  for (char& c : s) c = static_cast<char>(gen() & 0xFF);
  return s;
}

class SerialReliability : public test::SerialTest {};

TEST_F(SerialReliability, MebibyteEachWayArrivesIntact) {
  test::PtyPair pty;
  TComPortT port(nullptr);
  port.SetComName(pty.Path);
  port.SetBaudRate(bd115200);
  port.SetStopbits(stp1);
  port.SetEvents({evRxChar, evTxEmpty});

  const std::string toPort = RandomBytes(1);
  const std::string fromPort = RandomBytes(2);
  std::mutex lock;
  std::string received;
  std::atomic<int> rxEvents{0}, txEvents{0};
  port.OnRxChar = [&](TObject*, int Count) {
    ++rxEvents;
    std::string chunk(static_cast<std::size_t>(Count), '\0');
    const int n = port.ReceiveBuf(chunk.data(), Count);
    // Keeps what was really read; a negative result becomes an empty chunk.
    chunk.resize(static_cast<std::size_t>(std::max(n, 0)));
    std::lock_guard l(lock);
    received += chunk;
  };
  port.OnTxEmpty = [&](TObject*) { ++txEvents; };
  ASSERT_EQ(port.OpenComPort(), 0);

  // Both directions run at once on their own threads, since a full terminal buffer would otherwise
  // stall a lone thread.
  std::thread farEndWriter([&] { pty.Send(toPort); });
  std::string farEndGot;
  std::thread farEndReader([&] { farEndGot = pty.Receive(kBytes, 60000); });

  std::size_t sent = 0;
  while (sent < kBytes) {
    const int n = port.TransmBuf(fromPort.data() + sent,
                                 static_cast<int>(std::min<std::size_t>(kChunk, kBytes - sent)));
    ASSERT_GE(n, 0);
    // A call may take fewer bytes than offered; the next one starts behind those accepted.
    sent += static_cast<std::size_t>(n);
  }
  farEndWriter.join();
  farEndReader.join();
  const bool all = test::WaitFor(
      [&] {
        std::lock_guard l(lock);
        return received.size() >= kBytes;
      },
      60000);
  // The handlers use locals that are destroyed before the port, so it is closed while they still
  // exist.
  port.CloseComPort();

  EXPECT_TRUE(all);
  EXPECT_EQ(farEndGot.size(), kBytes);
  // Compared inside EXPECT_TRUE so that a failure doesn't print a mebibyte of binary data.
  EXPECT_TRUE(farEndGot == fromPort) << "bytes sent by the port were changed";
  std::lock_guard l(lock);
  EXPECT_EQ(received.size(), kBytes);
  EXPECT_TRUE(received == toPort) << "bytes received by the port were changed";
  EXPECT_GT(rxEvents.load(), 0);
  EXPECT_GT(txEvents.load(), 0);
  std::printf("reliability: %d receive events, %d transmitter-empty events\n", rxEvents.load(),
              txEvents.load());
}

}  // namespace
}  // namespace korvan
