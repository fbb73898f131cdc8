// The far end of uart_show's run in a real window: a pseudo-terminal whose slave the program
// opens as COM1. Writes the slave's path to <path file>, appends every byte it hears to
// <heard file> and echoes it back, until it is terminated.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: uart_peer <path file> <heard file>\n");
    return 2;
  }
  int master = -1, spare = -1;
  // The spare slave keeps the pair up while the program has its port closed.
  if (openpty(&master, &spare, nullptr, nullptr, nullptr) != 0) {
    std::perror("uart_peer: openpty");
    return 2;
  }
  char name[128];
  if (ptsname_r(master, name, sizeof name) != 0) return 2;
  {
    const std::string tmp = std::string(argv[1]) + ".tmp";
    std::ofstream(tmp) << name << "\n";
    std::rename(tmp.c_str(), argv[1]);  // the reader never sees half a name
  }
  std::ofstream heard(argv[2], std::ios::binary | std::ios::app);
  char buffer[256];
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 1000) <= 0) continue;
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) {
      usleep(10000);
      continue;
    }
    heard.write(buffer, n);
    heard.flush();
    for (ssize_t done = 0; done < n;) {
      const ssize_t w = ::write(master, buffer + done, static_cast<std::size_t>(n - done));
      if (w > 0)
        done += w;
      else
        usleep(1000);
    }
  }
}
