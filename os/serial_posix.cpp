// The operating system's serial devices: a terminal in raw mode, configured by termios and
// ioctl, with a reader thread that moves the marked input into the buffered device's queue and
// watches the modem-line and error counters.
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include "os/serial_buffered.h"
#include "os/serial_posix.h"
#include "os/serial_speed.h"

namespace korvan {

namespace {

// Upper limit of one sleep in the reader and in a blocked write. Line changes and error counts do
// not wake poll, so this bounds how late they are noticed, and likewise how late a write sees an
// abort.
constexpr int kPollMs = 10;

struct TSpeed {
  unsigned Baud;
  speed_t Code;
};
// The rates a plain termios can name; all others go through termios2.
constexpr TSpeed kSpeeds[] = {{110, B110},     {300, B300},     {600, B600},    {1200, B1200},
                              {2400, B2400},   {4800, B4800},   {9600, B9600},  {19200, B19200},
                              {38400, B38400}, {57600, B57600}, {115200, B115200}};

// Leaves code unset when it returns false. 9600 gives B9600; 250000 is not in the table, and
// LineApply then sets it through SetAnySpeed.
bool SpeedCode(unsigned baud, speed_t& code) {
  for (const auto& s : kSpeeds)
    if (s.Baud == baud) {
      code = s.Code;
      return true;
    }
  return false;
}

// Callers' threads write and configure the terminal while one reader thread does the reading. The
// reader moves input to Deliver and reports line changes, errors and an empty transmitter through
// Signal. FWake is an eventfd that interrupts its poll, for stopping and for room in a queue that
// was full. The object owns both descriptors.
class TPosixSerialDevice final : public TBufferedSerialDevice {
 public:
  TPosixSerialDevice(int Fd, int WakeFd) : FFd(Fd), FWake(WakeFd) {
    // Driver counters are preferred, since they also show changes that came and went between two
    // steps. The values read here are the baseline, so events from before the opening are not
    // reported.
    FHaveCounters = ioctl(FFd, TIOCGICOUNT, &FCounters) == 0;
    int lines = 0;
    FHaveLines = !FHaveCounters && ioctl(FFd, TIOCMGET, &lines) == 0;
    FLines = lines;
    // Without a readable DSR the base class keeps its default of high, so DSR sensitivity does not
    // block input on such a terminal.
    if (FHaveCounters || FHaveLines) UpdateDsr();
    // Started last, because the loop uses the descriptors, the baseline and the flags set above.
    FReader = std::thread([this] { ReaderLoop(); });
  }

  ~TPosixSerialDevice() override {
    // The flag is set before the wake, so the woken reader sees it. The join comes before the
    // closes; otherwise the reader could poll a descriptor number that has since been given to
    // something else.
    FStop = true;
    Wake();
    FReader.join();
    Shutdown();
    // Exclusive mode belongs to the terminal, not to this descriptor, and would last as long as
    // another descriptor kept the terminal open.
    ioctl(FFd, TIOCNXCL);
    flock(FFd, LOCK_UN);
    close(FFd);
    close(FWake);
  }

  int ModemStatus(std::uint32_t& Status) override {
    int lines = 0;
    if (ioctl(FFd, TIOCMGET, &lines) != 0) return errno;
    Status = ((lines & TIOCM_CTS) ? MS_CTS_ON : 0) | ((lines & TIOCM_DSR) ? MS_DSR_ON : 0) |
             ((lines & TIOCM_RNG) ? MS_RING_ON : 0) | ((lines & TIOCM_CAR) ? MS_RLSD_ON : 0);
    return 0;
  }

  // A driver that answers TIOCGSERIAL is taken for a real port; a pseudo-terminal does not answer
  // it.
  int ProviderSubType() override {
    struct serial_struct info;
    return ioctl(FFd, TIOCGSERIAL, &info) == 0 ? PST_RS232 : PST_UNSPECIFIED;
  }

 protected:
  // Expects a block that ValidateState has passed. It starts from the terminal's present settings,
  // clears what the block decides and sets it again, so nothing of an earlier configuration
  // remains in those bits.
  int LineApply(const DCB& s) override {
    termios t;
    if (tcgetattr(FFd, &t) != 0) return errno;
    cfmakeraw(&t);
    t.c_iflag &= ~(IGNBRK | BRKINT | ISTRIP | INLCR | IGNCR | ICRNL | IXANY | IGNPAR | INPCK |
                   IXON | IXOFF);
    // PARMRK, with IGNPAR and ISTRIP off, makes the terminal send the marks that Deliver decodes.
    // Without it a data byte 0xFF would arrive single and breaks would look like zero bytes.
    t.c_iflag |= PARMRK;
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // CLOCAL keeps the terminal usable without a carrier signal, and CREAD switches the receiver
    // on.
    t.c_cflag |= CREAD | CLOCAL;
    static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
    t.c_cflag |= kSizes[s.ByteSize - 5];
    switch (s.Parity) {
      case ODDPARITY: t.c_cflag |= PARENB | PARODD; break;
      case EVENPARITY: t.c_cflag |= PARENB; break;
      // With CMSPAR the parity bit is constant, and PARODD then selects 1 (mark) instead of 0
      // (space).
      case MARKPARITY: t.c_cflag |= PARENB | CMSPAR | PARODD; break;
      case SPACEPARITY: t.c_cflag |= PARENB | CMSPAR; break;
      default: break;
    }
    // 1.5 stop bits (only valid with 5 data bits) is what a UART gives for CSTOPB there.
    if (s.StopBits != ONESTOPBIT) t.c_cflag |= CSTOPB;
    if (s.Flags & fParity) t.c_iflag |= INPCK;
    // The terminal has one bit for both directions, so either request switches on RTS and CTS flow
    // control together, and LineRead reports both afterwards.
    if ((s.Flags & fOutxCtsFlow) || RtsControl(s) == RTS_CONTROL_HANDSHAKE) t.c_cflag |= CRTSCTS;
    if (s.Flags & fOutX) t.c_iflag |= IXON;
    if (s.Flags & fInX) t.c_iflag |= IXOFF;
    t.c_cc[VSTART] = static_cast<cc_t>(s.XonChar);
    t.c_cc[VSTOP] = static_cast<cc_t>(s.XoffChar);
    // With both at zero a read does not wait for bytes; waiting is left to poll in the reader.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    speed_t code;
    const bool plain = SpeedCode(s.BaudRate, code);
    if (plain) {
      cfsetispeed(&t, code);
      cfsetospeed(&t, code);
    }
    if (tcsetattr(FFd, TCSANOW, &t) != 0) return errno;
    // Must follow tcsetattr, which would write the speed held in t over the one set here.
    if (!plain)
      if (int err = serial_detail::SetAnySpeed(FFd, s.BaudRate)) return err;
    // Lines a terminal without modem control cannot switch are left alone.
    SetLine(TIOCM_DTR, DtrControl(s) != DTR_CONTROL_DISABLE);
    // Under handshake the driver moves RTS itself, so setting it by hand would disturb the flow
    // control.
    if (RtsControl(s) != RTS_CONTROL_HANDSHAKE)
      SetLine(TIOCM_RTS, RtsControl(s) != RTS_CONTROL_DISABLE);
    return 0;
  }

  // Changes only what the terminal can tell and leaves the other fields of s as GetState filled
  // them. A speed that cannot be read, or is 0, keeps the value already there.
  int LineRead(DCB& s) override {
    termios t;
    if (tcgetattr(FFd, &t) != 0) return errno;
    unsigned baud = 0;
    if (serial_detail::GetAnySpeed(FFd, baud) == 0 && baud != 0) s.BaudRate = baud;
    switch (t.c_cflag & CSIZE) {
      case CS5: s.ByteSize = 5; break;
      case CS6: s.ByteSize = 6; break;
      case CS7: s.ByteSize = 7; break;
      default: s.ByteSize = 8; break;
    }
    if (!(t.c_cflag & PARENB))
      s.Parity = NOPARITY;
    else if (t.c_cflag & CMSPAR)
      s.Parity = (t.c_cflag & PARODD) ? MARKPARITY : SPACEPARITY;
    else
      s.Parity = (t.c_cflag & PARODD) ? ODDPARITY : EVENPARITY;
    // CSTOPB is one bit for two meanings, so the size read above decides: 1.5 stop bits with 5
    // data bits, otherwise 2.
    if (!(t.c_cflag & CSTOPB))
      s.StopBits = ONESTOPBIT;
    else
      s.StopBits = s.ByteSize == 5 ? ONE5STOPBITS : TWOSTOPBITS;
    auto flag = [&s](std::uint32_t bit, bool on) { s.Flags = on ? (s.Flags | bit) : (s.Flags & ~bit); };
    flag(fBinary, true);
    flag(fParity, (t.c_iflag & INPCK) != 0);
    flag(fOutxCtsFlow, (t.c_cflag & CRTSCTS) != 0);
    // When the terminal has no flow control, a handshake mode left in the stored block would be
    // untrue and becomes plain ENABLE; a DISABLE stays as it is.
    if (t.c_cflag & CRTSCTS)
      SetRtsControl(s, RTS_CONTROL_HANDSHAKE);
    else if (RtsControl(s) == RTS_CONTROL_HANDSHAKE)
      SetRtsControl(s, RTS_CONTROL_ENABLE);
    flag(fOutX, (t.c_iflag & IXON) != 0);
    flag(fInX, (t.c_iflag & IXOFF) != 0);
    s.XonChar = static_cast<char>(t.c_cc[VSTART]);
    s.XoffChar = static_cast<char>(t.c_cc[VSTOP]);
    return 0;
  }

  // The descriptor does not block, so the loop writes what fits and sleeps in between. On failure
  // the count still holds the bytes accepted before it; a time-out or an abort ends with a short
  // count and no error.
  int LineWrite(const std::uint8_t* Data, int Count, TClock::time_point Deadline,
                unsigned Generation, int& Error) override {
    int done = 0;
    while (done < Count && !TxAborted(Generation)) {
      const ssize_t n = ::write(FFd, Data + done, static_cast<std::size_t>(Count - done));
      if (n > 0) {
        done += static_cast<int>(n);
        // Tells the reader to watch for the transmitter running empty, which it reports as
        // EV_TXEMPTY.
        FTxPending = true;
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno != EAGAIN) {
        Error = errno;
        break;
      }
      const auto now = TClock::now();
      if (now >= Deadline) break;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - now).count();
      pollfd p{FFd, POLLOUT, 0};
      // The cast rounds down, so with 0.4 ms left it gives 0 and poll would return at once, again
      // and again; adding 1 makes it sleep. The cap at kPollMs brings the loop back to TxAborted
      // in time.
      poll(&p, 1, static_cast<int>(std::min<long long>(left + 1, kPollMs)));
    }
    return done;
  }

  int LineEscape(int Function) override {
    int r = 0;
    switch (Function) {
      case SETXOFF: r = tcflow(FFd, TCOOFF); break;
      case SETXON: r = tcflow(FFd, TCOON); break;
      case SETRTS: return ChangeLine(TIOCMBIS, TIOCM_RTS);
      case CLRRTS: return ChangeLine(TIOCMBIC, TIOCM_RTS);
      case SETDTR: return ChangeLine(TIOCMBIS, TIOCM_DTR);
      case CLRDTR: return ChangeLine(TIOCMBIC, TIOCM_DTR);
      case SETBREAK: r = ioctl(FFd, TIOCSBRK); break;
      case CLRBREAK: r = ioctl(FFd, TIOCCBRK); break;
      default: return EINVAL;
    }
    return r == 0 ? 0 : errno;
  }

  // Purge calls this with at least one direction set, so the last choice means output alone.
  void LineFlush(bool Input, bool Output) override {
    tcflush(FFd, Input && Output ? TCIOFLUSH : Input ? TCIFLUSH : TCOFLUSH);
  }

  // A terminal that does not answer counts as holding nothing, so ClearError still succeeds.
  void LineQueues(std::uint32_t& In, std::uint32_t& Out) override {
    int in = 0, out = 0;
    In = ioctl(FFd, TIOCINQ, &in) == 0 && in > 0 ? static_cast<std::uint32_t>(in) : 0;
    Out = ioctl(FFd, TIOCOUTQ, &out) == 0 && out > 0 ? static_cast<std::uint32_t>(out) : 0;
  }

  // Called with the base class lock held. Writing to the eventfd takes no lock, and the reader
  // asks for the room itself once it is awake.
  void QueueHasRoom() override { Wake(); }

 private:
  // The eventfd adds up its writes and one read clears it, so several wakes before the reader runs
  // cost one step. A failed write can be ignored when the counter is full, as it is readable then
  // anyway.
  void Wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(FWake, &one, sizeof one);
  }

  void SetLine(int Bit, bool On) { ChangeLine(On ? TIOCMBIS : TIOCMBIC, Bit); }
  // The requests set or clear just the given bits, so switching RTS leaves DTR alone and no read
  // of the old state is needed.
  int ChangeLine(unsigned long Request, int Bit) {
    return ioctl(FFd, Request, &Bit) == 0 ? 0 : errno;
  }

  void UpdateDsr() {
    int lines = 0;
    if (ioctl(FFd, TIOCMGET, &lines) == 0) SetDsrState((lines & TIOCM_DSR) != 0);
  }

  // One step sleeps, samples lines and counters, reads, checks the transmitter and signals. When
  // the queue is full, input stays in the terminal, where flow control can act on it, instead of
  // being dropped here.
  void ReaderLoop() {
    std::uint8_t buffer[4096];
    bool hangup = false;
    while (!FStop) {
      const int room = QueueRoom();
      // A full queue or a hung-up line is left out of this step (poll reports a hang-up
      // whatever it is asked for), so the loop sleeps instead of spinning.
      pollfd p[2] = {{room > 0 && !hangup ? FFd : -1, POLLIN, 0}, {FWake, POLLIN, 0}};
      poll(p, 2, kPollMs);
      if (p[1].revents & POLLIN) {
        std::uint64_t v;
        [[maybe_unused]] ssize_t n = ::read(FWake, &v, sizeof v);
      }
      // Looks again after the sleep, so a device being destroyed delivers nothing more.
      if (FStop) break;
      std::uint32_t events = 0, errors = 0, markedError = CE_FRAME;
      // Sampled before the read, because markedError must be known when the bytes are decoded.
      WatchLines(events, errors, markedError);
      // A hang-up skips the terminal for one step, then it is tried again, so a line that comes
      // back is picked up without reopening.
      hangup = false;
      // Input is tested before the hang-up, so bytes sent before the other end closed are still
      // read.
      if (p[0].revents & POLLIN) {
        // Decoding the terminal's marks does not lengthen the input: FF FF becomes one byte and FF
        // 00 c at most one. Reading no more than room bytes therefore does not overflow the queue.
        const ssize_t n = ::read(FFd, buffer, std::min<std::size_t>(sizeof buffer, room));
        if (n > 0)
          Deliver(buffer, static_cast<std::size_t>(n), markedError);
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
          hangup = true;  // the other end is gone (a pty without master): wait, do not spin
      } else if (p[0].revents & (POLLHUP | POLLERR)) {
        hangup = true;
      }
      if (FTxPending && TransmitterEmpty()) {
        FTxPending = false;
        events |= EV_TXEMPTY;
      }
      if (events || errors) Signal(events, errors);
    }
  }

  // Line changes and error counts since the last step; where the driver keeps no counters,
  // the modem lines are compared (short pulses are then missed).
  void WatchLines(std::uint32_t& Events, std::uint32_t& Errors, std::uint32_t& MarkedError) {
    if (FHaveCounters) {
      serial_icounter_struct c;
      // Returning here keeps the old baseline, so changes show up at the next successful sample.
      if (ioctl(FFd, TIOCGICOUNT, &c) != 0) return;
      if (c.cts != FCounters.cts) Events |= EV_CTS;
      if (c.dsr != FCounters.dsr) Events |= EV_DSR;
      if (c.dcd != FCounters.dcd) Events |= EV_RLSD;
      if (c.rng != FCounters.rng) Events |= EV_RING;
      if (c.frame != FCounters.frame) Errors |= CE_FRAME;
      if (c.parity != FCounters.parity) Errors |= CE_RXPARITY;
      if (c.overrun != FCounters.overrun) Errors |= CE_OVERRUN;
      if (c.buf_overrun != FCounters.buf_overrun) Errors |= CE_RXOVER;
      // Marks do not say which error they stand for, so the counters decide for the whole batch.
      // If parity went from 3 to 4 and frame stood still, it is CE_RXPARITY; if both moved, it is
      // CE_FRAME.
      MarkedError = c.parity != FCounters.parity && c.frame == FCounters.frame ? CE_RXPARITY
                                                                                : CE_FRAME;
      if (Errors) Events |= EV_ERR;
      // The counter tells that DSR changed but not to what, so its level is read separately.
      if (Events & EV_DSR) UpdateDsr();
      FCounters = c;
    } else if (FHaveLines) {
      int lines = 0;
      if (ioctl(FFd, TIOCMGET, &lines) != 0) return;
      const int changed = lines ^ FLines;
      if (changed & TIOCM_CTS) Events |= EV_CTS;
      if (changed & TIOCM_DSR) Events |= EV_DSR;
      if (changed & TIOCM_CAR) Events |= EV_RLSD;
      // Reports a ring when the indicator goes off, so one ring gives one event.
      if ((changed & TIOCM_RNG) && !(lines & TIOCM_RNG)) Events |= EV_RING;
      if (changed & TIOCM_DSR) SetDsrState((lines & TIOCM_DSR) != 0);
      FLines = lines;
    }
  }

  // The line status register also covers the byte still being shifted out. Where it cannot be
  // read, an empty output queue has to do, and that may come slightly earlier.
  bool TransmitterEmpty() {
    unsigned int lsr = 0;
    if (ioctl(FFd, TIOCSERGETLSR, &lsr) == 0) return (lsr & TIOCSER_TEMT) != 0;
    int out = 0;
    return ioctl(FFd, TIOCOUTQ, &out) == 0 && out == 0;
  }

  int FFd;
  int FWake;
  std::atomic<bool> FStop{false};
  std::atomic<bool> FTxPending{false};
  bool FHaveCounters = false;
  bool FHaveLines = false;
  int FLines = 0;
  // Like FLines, used without a lock: the constructor fills it before the reader starts, and from
  // then on the reader alone touches it.
  serial_icounter_struct FCounters{};
  std::thread FReader;
};

// Opens without configuring; Exclusive also takes the device's lock.
int OpenTerminal(const std::string& Path, bool Exclusive, int& Fd) {
  // O_NONBLOCK keeps the open from waiting for a carrier, and O_NOCTTY keeps the terminal from
  // becoming the process's controlling one.
  Fd = ::open(Path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (Fd < 0) return errno;
  struct stat st;
  int err = 0;
  if (fstat(Fd, &st) != 0)
    err = errno;
  else if (!S_ISCHR(st.st_mode))
    err = ENODEV;
  else if (flock(Fd, LOCK_EX | LOCK_NB) != 0)
    err = errno == EWOULDBLOCK ? EBUSY : errno;
  // Closing also gives up the lock, and Fd is -1 for the caller after any failure.
  if (err) {
    close(Fd);
    Fd = -1;
  }
  return err;
}

}  // namespace

namespace serial_detail {

std::unique_ptr<TSerialDevice> OpenPosixSerial(const std::string& Path, int& Error) {
  int fd;
  Error = OpenTerminal(Path, true, fd);
  if (Error) return nullptr;
  // Root is not kept out by TIOCEXCL; the lock above is what holds for every opener.
  ioctl(fd, TIOCEXCL);
  // Non-blocking, so neither Wake nor the reader can hang on it. If it cannot be made, exclusive
  // mode is undone before closing, as in the destructor.
  const int wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wake < 0) {
    Error = errno;
    ioctl(fd, TIOCNXCL);
    close(fd);
    return nullptr;
  }
  return std::make_unique<TPosixSerialDevice>(fd, wake);
}

// Tries a real open with the lock, so a port in use reports EBUSY. The answer holds for that
// moment only; a later open can still fail.
bool ProbePosixSerial(const std::string& Path, int& Error) {
  int fd;
  Error = OpenTerminal(Path, true, fd);
  if (Error) return false;
  flock(fd, LOCK_UN);
  close(fd);
  return true;
}

}  // namespace serial_detail

}  // namespace korvan
