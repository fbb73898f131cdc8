// Test program: writes each argument after the first, then NUL, into the file named by the
// first; exits with the code of the environment variable ARGV_DUMP_EXIT (0 without it).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) return 100;
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 101;
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) std::fwrite(cwd, 1, std::strlen(cwd) + 1, f);
  for (int i = 2; i < argc; ++i) std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
  std::fclose(f);
  const char* code = std::getenv("ARGV_DUMP_EXIT");
  return code ? std::atoi(code) : 0;
}
