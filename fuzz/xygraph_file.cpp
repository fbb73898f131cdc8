// Fuzzes the record-file reader of the four-channel x/y recorder.
#include "fuzz/xygraph_fuzz.h"

using namespace korvan;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialize<TxyGraph>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadOne<TxyGraph>(data, size, kXyChannels, [](TxyGraph& g, int c) { return g.ChanFill(c); });
  return 0;
}
