// Fuzzes the record-file reader of the sixteen-channel x/y recorder.
#include "fuzz/xygraph_fuzz.h"

using namespace korvan;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Initialize<TxyGraphN>();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::LoadOne<TxyGraphN>(data, size, kXyNChannels,
                           [](TxyGraphN& g, int c) { return g.Channel(c)->ChanFill(); });
  return 0;
}
