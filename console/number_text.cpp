#include "console/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace console {

namespace {

// The significant digits (trailing zeros dropped) and the decimal exponent of
// a finite, non-zero magnitude rounded to `precision` significant digits,
// halves to even, as printf's "%.*e" gives them.
struct Digits {
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// A whole number of at most seven digits (the most common number by far)
// needs no rounding: its digits are those of the whole number.
bool whole_digits(double magnitude, Digits& result) {
    if (!(magnitude < 1e7) || magnitude != std::floor(magnitude)) return false;
    const auto whole = static_cast<std::uint32_t>(magnitude);
    result.count = static_cast<int>(std::to_chars(result.digits, result.digits + sizeof result.digits, whole).ptr -
                                    result.digits);
    result.exponent = result.count - 1;
    while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
    return true;
}

Digits significant_digits(double magnitude, int precision) {
    Digits result;
    if (precision >= 7 && whole_digits(magnitude, result)) return result;
    char buffer[40];
    const char* const end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision - 1).ptr;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') result.digits[result.count++] = *p;
    while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, end, result.exponent);
    return result;
}

// Plain form when it needs at most `precision` digits, else scientific with a
// signed exponent of at least two digits.
std::string layout(bool negative, const Digits& d, int precision, char exponent_letter) {
    const std::string_view digits(d.digits, static_cast<std::size_t>(d.count));
    const int count = d.count;
    const int e = d.exponent;
    std::string text(1, negative ? '-' : ' ');
    if (e >= 0 && e < precision) {
        if (count <= e + 1) {
            text.append(digits).append(static_cast<std::size_t>(e + 1 - count), '0');
        } else {
            text.append(digits.substr(0, e + 1)).append(1, '.').append(digits.substr(e + 1));
        }
    } else if (e < 0 && -e - 1 + count <= precision) {
        text.append(1, '.').append(static_cast<std::size_t>(-e - 1), '0').append(digits);
    } else {
        text.append(digits.substr(0, 1));
        if (count > 1) text.append(1, '.').append(digits.substr(1));
        const int magnitude = std::abs(e);
        text.append(1, exponent_letter).append(1, e < 0 ? '-' : '+');
        if (magnitude < 10) text.append(1, '0');
        char exponent[8];
        text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, magnitude).ptr);
    }
    return text;
}

std::string special_text(double value) {
    if (std::isnan(value)) return " NAN";
    return value < 0 ? "-INF" : " INF";
}

}  // namespace

std::string number_text(float value) {
    if (!std::isfinite(value)) return special_text(value);
    if (value == 0) return " 0";
    constexpr int precision = 7;
    return layout(value < 0, significant_digits(std::fabs(double(value)), precision), precision, 'E');
}

std::string number_text(double value) {
    if (!std::isfinite(value)) return special_text(value);
    if (value == 0) return " 0";
    constexpr int precision = 16;
    Digits d = significant_digits(std::fabs(value), precision);
    // Sixteen digits, unless the sixteenth is a 9: then fifteen. (A sixteenth
    // digit of 0 was dropped with the trailing zeros.)
    if (d.count == precision && d.digits[precision - 1] == '9')
        d = significant_digits(std::fabs(value), precision - 1);
    return layout(value < 0, d, precision, 'D');
}

}  // namespace console
