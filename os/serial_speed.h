// Baud rates beyond the fixed Bnnn table go through termios2 (BOTHER). Its kernel header clashes
// with <termios.h>, so these calls live in a translation unit of their own.
#pragma once

namespace korvan::serial_detail {

// Sets input and output speed to Baud on an open terminal; 0 or errno.
int SetAnySpeed(int Fd, unsigned Baud);
// The output speed the terminal runs at, in baud; 0 or errno.
int GetAnySpeed(int Fd, unsigned& Baud);

}  // namespace korvan::serial_detail
