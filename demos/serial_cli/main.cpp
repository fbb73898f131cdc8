// serial_cli: the console modem probe. serial_cli [port] sends "AT" and tells whether a modem
// answers "OK". Exit code 0: found, 1: not found, 2: the port could not be used.
#include <iostream>

#include "demos/serial_cli/probe.h"

int main(int argc, char** argv) { return korvan::demo::SerialCliMain(argc, argv, std::cout, std::cerr); }
