// What the two x/y recorders share inside the unit.
#pragma once

#include <vector>

#include "charts/xygraph.h"

namespace korvan {

constexpr TColor kXyDefaultChanCol[kXyChannels] = {clRed, clBlue, clFuchsia, clGreen};

// A zeroed buffer of Len points; none when the memory is not there, and the channel then
// refuses every point.
void MakeXyBuffer(std::vector<xyCoo>& Points, int Len);

}  // namespace korvan
