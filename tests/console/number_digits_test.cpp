// The digits of a number text are those of printf's "%.*e", halves to even:
// the runtime makes them with std::to_chars, which must agree with it on the
// values where the two could part (halfway cases, powers of ten, the edges of
// the formats) and on random ones.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console/number_text.h"

namespace {

// The significant digits and the exponent that printf gives, in the form
// the number text shows (" 1.234568E+07" and so on), built independently.
// `digits_asked` significant digits, shown plain when `precision` digits can.
std::string printf_text(double magnitude, bool negative, int digits_asked, int precision, char letter) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits_asked - 1, magnitude);
    std::string digits;
    const char* e = std::strchr(buffer, 'e');
    for (const char* p = buffer; p < e; ++p)
        if (*p != '.') digits += *p;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(e + 1);
    const int count = static_cast<int>(digits.size());
    std::string text = negative ? "-" : " ";
    if (exponent >= 0 && exponent < precision) {
        if (count <= exponent + 1) return text + digits + std::string(exponent + 1 - count, '0');
        return text + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    }
    if (exponent < 0 && -exponent - 1 + count <= precision)
        return text + "." + std::string(-exponent - 1, '0') + digits;
    text += digits.substr(0, 1);
    if (count > 1) text += "." + digits.substr(1);
    std::snprintf(buffer, sizeof buffer, "%c%c%02d", letter, exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + buffer;
}

std::string expected(float value) {
    if (value == 0) return " 0";
    return printf_text(std::fabs(double(value)), value < 0, 7, 7, 'E');
}

std::string expected(double value) {
    if (value == 0) return " 0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15e", std::fabs(value));
    return printf_text(std::fabs(value), value < 0, buffer[16] == '9' ? 15 : 16, 16, 'D');
}

std::vector<float> tricky_floats() {
    std::vector<float> values = {-0.0f, FLT_MIN, FLT_MAX, FLT_TRUE_MIN, FLT_EPSILON, 0.1f, 1.0f / 3};
    for (int e = -45; e <= 38; ++e) {
        const float power = static_cast<float>(std::pow(10.0, e));
        values.insert(values.end(), {power, std::nextafter(power, 0.0f), std::nextafter(power, FLT_MAX)});
    }
    // Halfway between two texts of seven digits: n + .5 for n of seven
    // digits, and eight-digit whole numbers ending in 5, at several scales.
    for (long n = 1000000; n < 8388608; n += 7919)
        for (int scale : {-20, -7, 0, 7, 20}) values.push_back(std::ldexp(float(n) + 0.5f, scale));
    for (long n = 10000005; n < 16777216; n += 10 * 7919) values.push_back(float(n));
    for (std::uint32_t bits = 1; bits < 0x00800000u; bits += 65537) {  // denormals
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values.push_back(value);
    }
    return values;
}

std::vector<double> tricky_doubles() {
    std::vector<double> values = {-0.0, DBL_MIN, DBL_MAX, DBL_TRUE_MIN, DBL_EPSILON, 0.1, 16.47, 16.775};
    for (int e = -320; e <= 308; e += 3) {
        const double power = std::pow(10.0, e);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, DBL_MAX)});
    }
    // Halfway between two texts of sixteen digits, and of fifteen.
    for (long n = 1000000000000000L; n < 9000000000000000L; n += 999999999999L) values.push_back(double(n) + 0.5);
    for (long n = 100000000000000L; n < 900000000000000L; n += 99999999999L) values.push_back(double(n) + 0.5);
    return values;
}

TEST(NumberDigits, AgreeWithPrintfOnTrickyFloats) {
    for (float value : tricky_floats()) {
        EXPECT_EQ(console::number_text(value), expected(value)) << value;
        EXPECT_EQ(console::number_text(-value), expected(-value)) << -value;
    }
}

TEST(NumberDigits, AgreeWithPrintfOnTrickyDoubles) {
    for (double value : tricky_doubles()) {
        EXPECT_EQ(console::number_text(value), expected(value)) << value;
        EXPECT_EQ(console::number_text(-value), expected(-value)) << -value;
    }
}

TEST(NumberDigits, AgreeWithPrintfOnRandomBitPatterns) {
    std::mt19937_64 random(20261221);
    int differ = 0;
    for (int i = 0; i < 200000 && differ < 10; ++i) {
        const std::uint64_t bits = random();
        float single;
        double wide;
        const auto low = static_cast<std::uint32_t>(bits);
        std::memcpy(&single, &low, sizeof single);
        std::memcpy(&wide, &bits, sizeof wide);
        if (std::isfinite(single) && console::number_text(single) != expected(single)) {
            ADD_FAILURE() << console::number_text(single) << " " << expected(single);
            ++differ;
        }
        if (std::isfinite(wide) && console::number_text(wide) != expected(wide)) {
            ADD_FAILURE() << console::number_text(wide) << " " << expected(wide);
            ++differ;
        }
    }
}

}  // namespace
