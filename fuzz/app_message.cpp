// The reader of inter-application messages on arbitrary bytes, fed in parts of varying size
// as they come from a socket: it never takes more than it is given or than the frame needs,
// and a whole frame encodes back to exactly the bytes it took.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "os/appmsg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 1) return 0;
  const std::size_t part = 1 + Data[0] % 32;
  ++Data;
  --Size;
  korvan::os::TAppFrameReader reader;
  std::size_t used = 0;
  while (used < Size && reader.State() == korvan::os::TAppFrameReader::rsNeedMore) {
    const std::size_t n = part < Size - used ? part : Size - used;
    const std::size_t took = reader.Feed(Data + used, n);
    if (took > n || took == 0) std::abort();
    used += took;
  }
  if (reader.Taken() != used && reader.State() != korvan::os::TAppFrameReader::rsError) std::abort();
  if (reader.State() == korvan::os::TAppFrameReader::rsDone) {
    const auto& f = reader.Frame();
    if (f.Data.size() > korvan::os::kAppMessageMax) std::abort();
    const auto bytes = korvan::os::EncodeAppFrame(f);
    if (bytes.size() != used || std::memcmp(bytes.data(), Data, used) != 0) std::abort();
  }
  if (reader.State() == korvan::os::TAppFrameReader::rsError && reader.Error().empty()) std::abort();
  return 0;
}
