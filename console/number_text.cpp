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

// Drops the last digit, a 9, and rounds up: the value rounded to one digit
// fewer. (The value itself lies within half a unit of that last 9, so its
// own rounding to one digit fewer goes up as well.)
void round_up_last_digit(Digits& d) {
    --d.count;
    int i = d.count - 1;
    while (i >= 0 && d.digits[i] == '9') --i;
    if (i < 0) {  // all nines: 1 and a higher exponent
        d.digits[0] = '1';
        d.count = 1;
        ++d.exponent;
        return;
    }
    ++d.digits[i];
    d.count = i + 1;  // the nines after it became zeros, which are dropped
}

// Plain form when it needs at most `precision` digits, else scientific with a
// signed exponent of at least two digits.
NumberText layout(bool negative, const Digits& d, int precision, char exponent_letter) {
    NumberText text;
    char* out = text.chars;
    const auto put = [&](char ch) { *out++ = ch; };
    const auto put_digits = [&](int from, int to) {
        for (int i = from; i < to; ++i) put(d.digits[i]);
    };
    const int count = d.count;
    const int e = d.exponent;
    put(negative ? '-' : ' ');
    if (e >= 0 && e < precision) {
        if (count <= e + 1) {
            put_digits(0, count);
            for (int i = count; i < e + 1; ++i) put('0');
        } else {
            put_digits(0, e + 1);
            put('.');
            put_digits(e + 1, count);
        }
    } else if (e < 0 && -e - 1 + count <= precision) {
        put('.');
        for (int i = 0; i < -e - 1; ++i) put('0');
        put_digits(0, count);
    } else {
        put_digits(0, 1);
        if (count > 1) {
            put('.');
            put_digits(1, count);
        }
        const int magnitude = std::abs(e);
        put(exponent_letter);
        put(e < 0 ? '-' : '+');
        if (magnitude < 10) put('0');
        out = std::to_chars(out, text.chars + sizeof text.chars, magnitude).ptr;
    }
    text.size = static_cast<std::size_t>(out - text.chars);
    return text;
}

NumberText fixed_text(std::string_view word) {
    NumberText text;
    text.size = word.copy(text.chars, word.size());
    return text;
}

NumberText special_text(double value) {
    if (std::isnan(value)) return fixed_text(" NAN");
    return fixed_text(value < 0 ? "-INF" : " INF");
}

}  // namespace

NumberText decimal_text(float value) {
    if (!std::isfinite(value)) return special_text(value);
    if (value == 0) return fixed_text(" 0");
    constexpr int precision = 7;
    return layout(value < 0, significant_digits(std::fabs(double(value)), precision), precision, 'E');
}

NumberText decimal_text(double value) {
    if (!std::isfinite(value)) return special_text(value);
    if (value == 0) return fixed_text(" 0");
    constexpr int precision = 16;
    Digits d = significant_digits(std::fabs(value), precision);
    // Sixteen digits, unless the sixteenth is a 9: then fifteen. (A sixteenth
    // digit of 0 was dropped with the trailing zeros.)
    if (d.count == precision && d.digits[precision - 1] == '9') round_up_last_digit(d);
    return layout(value < 0, d, precision, 'D');
}

std::string number_text(float value) { return std::string(decimal_text(value).view()); }
std::string number_text(double value) { return std::string(decimal_text(value).view()); }

}  // namespace console
