#pragma once

// Every number of the simulator is stored in single precision; arithmetic
// and comparisons run in extended precision (the 80-bit x87 format of
// long double on x86-64) and are rounded to single precision when stored.
namespace console {

using extended = long double;

// Rounds a value worked out in extended precision to a stored number.
inline float single(extended value) { return static_cast<float>(value); }

}  // namespace console
