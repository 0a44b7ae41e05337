#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace console {

// A number's decimal text held in place: at most 23 characters, and room
// for a blank after them.
struct NumberText {
    char chars[32];
    std::size_t size = 0;
    std::string_view view() const { return {chars, size}; }
};

// The decimal text of a stored number: at most seven significant digits, no
// 0 before the point of a fraction, a leading blank when not negative
// (" 62", " .5", "-5"). Numbers that seven plain digits cannot show take the
// scientific form with a signed two-digit exponent (" 1.234568E+07",
// " 1E-08").
std::string number_text(float value);
NumberText decimal_text(float value);

// The decimal text of a double-precision number: up to sixteen significant
// digits (fifteen when the sixteenth would be a 9), trailing zeros dropped,
// otherwise as above (the exponent letter is D).
std::string number_text(double value);
NumberText decimal_text(double value);

}  // namespace console
