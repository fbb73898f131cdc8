/*
 * Opens the port with DTR and RTS enabled, sends the command and gathers received text round by
 * round until the answer turns up or the line falls silent. The verdict goes to Out and becomes
 * the process exit code; a library exception is turned into an error result, with a readable cause
 * for port errors.
 */
#include "demos/serial_cli/probe.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "classlib/rtl/exceptions.h"
#include "system/cport.h"

namespace korvan::demo {

namespace {

// At most 20 waits of 2000 ms, so 40 s of waiting in total; a silent port is given up after the
// first.
constexpr int kRounds = 20;
constexpr int kRoundTimeoutMs = 2000;

// What a user can do something about, from the error code of a port that failed.
std::string Cause(int Code) {
  switch (Code) {
    case ENOENT:
    case ENXIO:
      return "there is no such port";
    case EBUSY:
      return "the port is in use by another program";
    case ENOTTY:
      return "that is not a serial port";
    case EACCES:
    case EPERM:
      return "no permission to open the port";
    default:
      return std::strerror(Code);
  }
}

}  // namespace

TProbeResult ProbeModem(const std::string& Port, std::ostream& Out, std::ostream& Err) {
  try {
    // Freed in every case; freeing closes the port.
    auto port = std::make_unique<TComPortN>(nullptr);
    port->SetPort(Port);
    port->SetEvents({});
    port->FlowControl()->SetControlDTR(dtrEnable);
    port->FlowControl()->SetControlRTS(rtsEnable);
    port->Open();
    port->WriteStr("AT\r\n");
    std::string reply;
    for (int round = 0; round < kRounds; ++round) {
      // Built anew each round, because the call's result is read back from the same set.
      TComEvents events{TComEvent::evRxChar};
      port->WaitForEvent(events, kRoundTimeoutMs);
      if (!events.Contains(TComEvent::evRxChar)) break;
      std::string s;
      port->ReadStr(s, port->InputCount());
      // Appended rather than tested alone, since O and K may arrive in separate reads.
      reply += s;
      if (reply.find("OK") != std::string::npos) break;
    }
    const bool found = reply.find("OK") != std::string::npos;
    Out << (found ? "Modem found on " : "Modem NOT found on ") << Port << std::endl;
    return found ? prFound : prNotFound;
  } catch (const Exception& e) {
    Out << "Error: " << e.Message() << std::endl;
    if (const auto* c = dynamic_cast<const EComPort*>(&e)) Err << "serial_cli: " << Port << ": " << Cause(c->ErrorCode) << std::endl;
    return prError;
  }
}

int SerialCliMain(int Argc, char** Argv, std::ostream& Out, std::ostream& Err) {
  const std::string port = Argc > 1 ? Argv[1] : "COM1";
  return ProbeModem(port, Out, Err);
}

}  // namespace korvan::demo
