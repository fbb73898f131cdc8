// Named resources: form files and bitmaps embedded into a program at build time and found by
// name, without regard to case (as the system's bitmap resources are found).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korvan {

struct TResourceData {
  const unsigned char* Data = nullptr;
  std::size_t Size = 0;
};

// Registers a resource; a later registration of the same name (any case) replaces the earlier.
// The bytes are not copied: they must outlive the program (embedded arrays do).
void RegisterResource(const std::string& name, const unsigned char* data, std::size_t size);

// Returns nullptr when no resource of that name exists.
const TResourceData* FindResource(const std::string& name);

std::vector<std::string> ResourceNames();

}  // namespace korvan
