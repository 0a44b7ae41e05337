#pragma once

#include <cmath>

#include "console/precision.h"
#include "console/runtime.h"

namespace voyage {

// One die of `sides` sides: one value of the random source times the sides,
// rounded to single precision, its whole part plus 1.
inline float roll_die(float sides) {
    const console::Single scaled = console::Single(console::random_value()) * sides;
    return std::floor(scaled) + 1;
}

inline float d6() { return roll_die(6); }
inline float d100() { return roll_die(100); }

// Adds n dice of `sides` sides to a value, one die after another.
inline void add_dice(console::Single& value, int n, float sides) {
    for (int i = 0; i < n; ++i) value = value + roll_die(sides);
}

}  // namespace voyage
