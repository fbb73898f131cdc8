// The control foundation that nearly every component stands on: the frame base controls, the
// shared 55-ms tick with the smart timer and the unit start, the segment digit painters, and
// the number, angle, text and drawing routines.
#pragma once

#include "foundation/korvan_digits.h"
#include "foundation/korvan_drawing.h"
#include "foundation/korvan_frames.h"
#include "foundation/korvan_routines.h"
#include "foundation/korvan_timer.h"
#include "foundation/korvan_types.h"
