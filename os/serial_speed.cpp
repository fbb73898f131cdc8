/*
 * Sets and reads a terminal's baud rate as a plain number, keeping its other settings by reading
 * them first.
 */
#include "os/serial_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>

namespace korvan::serial_detail {

int SetAnySpeed(int Fd, unsigned Baud) {
  struct termios2 t;
  if (ioctl(Fd, TCGETS2, &t) != 0) return errno;
  // Clears both rate fields, output and input, so no old Bnnn bits mix with BOTHER.
  t.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
  t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
  t.c_ispeed = Baud;
  t.c_ospeed = Baud;
  if (ioctl(Fd, TCSETS2, &t) != 0) return errno;
  return 0;
}

int GetAnySpeed(int Fd, unsigned& Baud) {
  struct termios2 t;
  if (ioctl(Fd, TCGETS2, &t) != 0) return errno;
  Baud = t.c_ospeed;
  return 0;
}

}  // namespace korvan::serial_detail
