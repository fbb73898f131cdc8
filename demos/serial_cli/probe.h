// The modem probe of serial_cli: sends "AT" on a serial port and waits for the modem's "OK".
#pragma once

#include <ostream>
#include <string>

namespace korvan::demo {

// The exit codes of serial_cli.
enum TProbeResult { prFound = 0, prNotFound = 1, prError = 2 };

// Probes Port (a "COMn" name or a device path): writes "Modem found on <Port>" or "Modem NOT
// found on <Port>" to Out, or "Error: <message>" for an error of the class library, with a
// line naming its cause on Err. Other exceptions pass on.
TProbeResult ProbeModem(const std::string& Port, std::ostream& Out, std::ostream& Err);

// The program: the port is the first argument, "COM1" without one.
int SerialCliMain(int Argc, char** Argv, std::ostream& Out, std::ostream& Err);

}  // namespace korvan::demo
