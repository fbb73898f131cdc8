// The picture strips of the showcase's multi-bitmap buttons, drawn rather than stored: frames
// of 32 x 32 pixels side by side on the transparent colour clOlive.
#pragma once

#include <memory>

#include "classlib/graphics/graphics.h"

namespace korvan {

enum class TGlyphStrip {
  Dog,          // 6 frames: a dog trotting
  Monkey,       // 10 frames: a monkey swinging its arms
  Rose,         // 20 frames: a rose opening
  Rocket,       // 20 frames: a rocket lifting off
  Jet,          // 20 frames: a jet crossing
  Car,          // 20 frames: a car driving by
  Dial8,        // 8 frames: a dial filling in eighths
  Dial4,        // 4 frames: a dial filling in quarters
  Exit,         // 2 frames: "EXIT" lit and dark
  FunctionOff,  // 2 frames: an arrow pointing right, then left (the function pictures)
};

int GlyphFrames(TGlyphStrip Strip);
std::unique_ptr<TBitmap> MakeGlyphStrip(TGlyphStrip Strip);

}  // namespace korvan
