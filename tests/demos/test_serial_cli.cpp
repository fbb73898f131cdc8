// serial_cli against a pseudo-terminal modem: the probe in process (the "AT" it sends, a reply
// in pieces, silence, chatter without "OK", a missing, busy or non-serial port) and the
// program itself with its default port, its lines and exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "demos/serial_cli/probe.h"
#include "system/cport.h"
#include "tests/os/pty_pair.h"

namespace korvan::test {
namespace {

using demo::ProbeModem;
using Clock = std::chrono::steady_clock;

// The far end: takes the probe's bytes and answers with the pieces given, a pause before each.
class Modem {
 public:
  // The pause runs from the piece before, so the times add up: {50, ...} followed by {150, ...}
  // sends the second piece about 200 ms after the request was heard.
  struct TPiece {
    int PauseMs;
    std::string Bytes;
  };
  // The thread starts within the constructor. Pieces are copied into it, but the pair is held by
  // reference and must outlive the modem, so tests declare it first. FThread has to stay declared
  // after Heard, because members are built in that order and the thread writes to Heard.
  Modem(const PtyPair& Pty, std::vector<TPiece> Pieces)
      : FThread([&Pty, this, Pieces] {
          // Waits up to three seconds for the four bytes of "AT" with its line end; the pieces are
          // sent afterwards whatever arrived.
          Heard = Pty.Receive(4, 3000);
          for (const TPiece& p : Pieces) {
            std::this_thread::sleep_for(std::chrono::milliseconds(p.PauseMs));
            Pty.Send(p.Bytes);
          }
        }) {}
  // A std::thread destroyed while still joinable ends the program, so this also covers a test that
  // leaves early on a failed assertion.
  ~Modem() { Join(); }
  void Join() {
    if (FThread.joinable()) FThread.join();
  }
  // Written by the thread without a lock, so it may be read only after Join.
  std::string Heard;

 private:
  std::thread FThread;
};

struct TProbe {
  demo::TProbeResult Result;
  std::string Out, Err;
  double Seconds;
};

TProbe Probe(const std::string& Port) {
  std::ostringstream out, err;
  const auto start = Clock::now();
  const demo::TProbeResult r = ProbeModem(Port, out, err);
  return {r, out.str(), err.str(), std::chrono::duration<double>(Clock::now() - start).count()};
}

TEST(SerialCliProbe, AnOkInTwoPiecesIsFoundAtOnce) {
  PtyPair pty;
  // The rest of the reply comes long after "OK" is complete: the probe does not wait for it.
  Modem modem(pty, {{50, "\r\nO"}, {150, "K"}, {2500, "\r\n"}});
  const TProbe p = Probe(pty.Path);
  EXPECT_EQ(p.Result, demo::prFound);
  EXPECT_EQ(p.Out, "Modem found on " + pty.Path + "\n");
  EXPECT_EQ(p.Err, "");
  // "OK" is complete after about 0.2 s and the rest comes at about 2.7 s, so the limit tells a
  // probe that stops at once from one that waits.
  EXPECT_LT(p.Seconds, 1.5);
  modem.Join();
  EXPECT_EQ(modem.Heard, "AT\r\n");
}

TEST(SerialCliProbe, SilenceOrChatterIsNoModem) {
  {
    PtyPair pty;
    Modem modem(pty, {});
    const TProbe p = Probe(pty.Path);
    EXPECT_EQ(p.Result, demo::prNotFound);
    EXPECT_EQ(p.Out, "Modem NOT found on " + pty.Path + "\n");
    EXPECT_GE(p.Seconds, 1.9) << "one round waits two seconds";
    EXPECT_LT(p.Seconds, 3.5) << "and a silent round ends the probe";
    modem.Join();
    EXPECT_EQ(modem.Heard, "AT\r\n");
  }
  {
    // A peer that talks without ever saying "OK": twenty rounds, then the verdict, while the
    // peer still talks.
    PtyPair pty;
    // 80 pieces at 40 ms keep the peer talking for at least 3.2 s, longer than the 2.8 s allowed
    // below, so a probe that waited for silence would fail.
    std::vector<Modem::TPiece> chatter(80, {40, "x"});
    Modem modem(pty, chatter);
    const TProbe p = Probe(pty.Path);
    EXPECT_EQ(p.Result, demo::prNotFound);
    EXPECT_EQ(p.Out, "Modem NOT found on " + pty.Path + "\n");
    EXPECT_LT(p.Seconds, 2.8) << "the rounds are counted, the peer's talk does not hold the probe";
  }
}

TEST(SerialCliProbe, PortsThatCannotBeUsedGiveAnErrorLineAndItsCause) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("korvan-serial-cli-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string plain = (dir / "plain.txt").string();
  std::ofstream(plain) << "keep";
  PtyPair pty;
  TComPortN holder(nullptr);
  holder.SetPort(pty.Path);
  // Stays open during the loop, so that the third case finds its port taken.
  holder.Open();
  struct TCase {
    std::string Port, Message, Cause;
  } cases[] = {
      {(dir / "missing").string(), "Unable to open com port " + (dir / "missing").string() + " (Error: 2)",
       "there is no such port"},
      {plain, "Unable to open com port " + plain + " (Error: 25)", "that is not a serial port"},
      {pty.Path, "Unable to open com port " + pty.Path + " (Error: 16)", "the port is in use by another program"},
  };
  // The numbers in the messages are the system's error codes on Linux: 2 for no such file, 25 for
  // not a terminal, 16 for busy.
  for (const TCase& c : cases) {
    const TProbe p = Probe(c.Port);
    EXPECT_EQ(p.Result, demo::prError) << c.Port;
    EXPECT_EQ(p.Out, "Error: " + c.Message + "\n");
    EXPECT_EQ(p.Err, "serial_cli: " + c.Port + ": " + c.Cause + "\n");
  }
  std::ifstream in(plain);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "keep") << "nothing is written into a file that is no port";
  std::filesystem::remove_all(dir);
}

// ---- the program itself

struct TRun {
  int Code;
  std::string Out, Err;
};

// Env is one NAME=value pair handed to env, which maps a COM name to a device for this run alone.
// popen pipes just the standard output, so the error output goes through a temporary file, read
// after pclose has waited for the program to end.
TRun RunProgram(const std::string& Env, const std::string& Args) {
  const std::string err = std::filesystem::temp_directory_path() / ("korvan-serial-cli-" + std::to_string(::getpid()) + ".err");
  const std::string command = "env " + Env + " '" SERIAL_CLI_PATH "' " + Args + " 2>'" + err + "'";
  FILE* f = popen(command.c_str(), "r");
  if (!f) return {-1, "", "popen failed"};
  std::string out;
  char buffer[256];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, f)) out.append(buffer, n);
  const int status = pclose(f);
  std::ifstream in(err);
  std::string e((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(err);
  // A program ended by a signal has no exit code and is given as -1, which no real exit code can
  // equal.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, e};
}

TEST(SerialCliProgram, ProbesCom1WithoutArgumentsAndTheNamedPortWithOne) {
  PtyPair pty;
  {
    Modem modem(pty, {{20, "OK\r\n"}});
    const TRun r = RunProgram("KORVAN_COM1=" + pty.Path, "");
    // The exit code carries the verdict: 0 for found, 1 for not found, 2 for a port that cannot be
    // opened.
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Out, "Modem found on COM1\n");
    EXPECT_EQ(r.Err, "");
    modem.Join();
    EXPECT_EQ(modem.Heard, "AT\r\n");
  }
  {
    // Uses the same pair again, which works because the first modem's thread has been joined and
    // no longer reads from it.
    Modem modem(pty, {});
    const TRun r = RunProgram("KORVAN_COM3=" + pty.Path, "COM3");
    EXPECT_EQ(r.Code, 1);
    EXPECT_EQ(r.Out, "Modem NOT found on COM3\n");
  }
  {
    const TRun r = RunProgram("KORVAN_COM3=/nonexistent/ttyX", "COM3");
    EXPECT_EQ(r.Code, 2);
    EXPECT_EQ(r.Out, "Error: Unable to open com port COM3 (Error: 2)\n");
    EXPECT_EQ(r.Err, "serial_cli: COM3: there is no such port\n");
  }
}

}  // namespace
}  // namespace korvan::test
