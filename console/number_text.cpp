#include "console/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace console {

namespace {

// Significant digits (trailing zeros dropped) and decimal exponent of a
// finite, non-zero magnitude, at the given number of significant digits.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits significant_digits(double magnitude, int precision) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
    std::string text = buffer;
    const auto e = text.find('e');
    Digits result;
    result.exponent = std::atoi(text.c_str() + e + 1);
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') result.digits += text[i];
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

// Plain form when it needs at most `precision` digits, else scientific.
std::string layout(const Digits& d, int precision, char exponent_letter) {
    const int count = static_cast<int>(d.digits.size());
    const int e = d.exponent;
    std::string text;
    if (e >= 0 && e < precision) {
        if (count <= e + 1) {
            text = d.digits + std::string(e + 1 - count, '0');
        } else {
            text = d.digits.substr(0, e + 1) + "." + d.digits.substr(e + 1);
        }
    } else if (e < 0 && -e - 1 + count <= precision) {
        text = "." + std::string(-e - 1, '0') + d.digits;
    } else {
        text = d.digits.substr(0, 1);
        if (count > 1) text += "." + d.digits.substr(1);
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "%c%c%02d", exponent_letter, e < 0 ? '-' : '+',
                      std::abs(e));
        text += exponent;
    }
    return text;
}

std::string sign_of(bool negative) { return negative ? "-" : " "; }

std::string special_text(double value) {
    if (std::isnan(value)) return " NAN";
    return value < 0 ? "-INF" : " INF";
}

}  // namespace

std::string number_text(float value) {
    if (!std::isfinite(value)) return special_text(value);
    const bool negative = value < 0;
    if (value == 0) return " 0";
    return sign_of(negative) + layout(significant_digits(std::fabs(double(value)), 7), 7, 'E');
}

std::string number_text(double value) {
    if (!std::isfinite(value)) return special_text(value);
    const bool negative = value < 0;
    if (value == 0) return " 0";
    Digits d = significant_digits(std::fabs(value), 16);
    // Sixteen digits, unless the sixteenth is a 9: then fifteen.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15e", std::fabs(value));
    if (buffer[16] == '9') d = significant_digits(std::fabs(value), 15);
    return sign_of(negative) + layout(d, 16, 'D');
}

}  // namespace console
