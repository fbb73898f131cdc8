// The operating system's serial devices, behind OpenSerialDevice's default factory.
#pragma once

#include <memory>
#include <string>

#include "os/serial.h"

namespace korvan::serial_detail {

std::unique_ptr<TSerialDevice> OpenPosixSerial(const std::string& Path, int& Error);
bool ProbePosixSerial(const std::string& Path, int& Error);

}  // namespace korvan::serial_detail
