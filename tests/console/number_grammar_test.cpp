// One number grammar serves the numeric value of a text, the ship file's
// number fields and the typed entry: a typed entry takes a key only while
// the text stays a decimal number or the beginning of one.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/number_parse.h"

namespace {

struct BeginsCase {
    const char* text;
    bool begins;
};

class BeginsDecimalNumber : public testing::TestWithParam<BeginsCase> {};

TEST_P(BeginsDecimalNumber, FollowsTheGrammar) {
    EXPECT_EQ(console::begins_decimal_number(GetParam().text), GetParam().begins) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    NumberGrammar, BeginsDecimalNumber,
    testing::Values(BeginsCase{"7", true}, BeginsCase{"-", true}, BeginsCase{"+", true}, BeginsCase{".", true},
                    BeginsCase{"-.", true}, BeginsCase{"12.5", true}, BeginsCase{"1E", true},
                    BeginsCase{"1e+", true}, BeginsCase{"1D-3", true}, BeginsCase{".5E2", true},
                    BeginsCase{"E5", false}, BeginsCase{".E", false}, BeginsCase{"1.2.", false},
                    BeginsCase{"--", false}, BeginsCase{"1-", false}, BeginsCase{"1E+-", false},
                    BeginsCase{"1e5e", false}, BeginsCase{"1 ", false}, BeginsCase{"&H1", false},
                    BeginsCase{"x", false}));

// Whole numbers are read without strtold: the same value in extended and in
// single precision, with single precision rounded to even.
struct WholeCase {
    const char* text;
    long double value;
    float single;
};

class WholeNumbers : public testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumbers, ReadAsTheirDigitsSay) {
    const console::ParsedNumber n = console::parse_number(GetParam().text, false);
    EXPECT_EQ(n.value, GetParam().value) << GetParam().text;
    EXPECT_EQ(std::memcmp(&n.single, &GetParam().single, sizeof n.single), 0) << GetParam().text << " " << n.single;
    EXPECT_EQ(n.length, std::strlen(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    NumberGrammar, WholeNumbers,
    testing::Values(WholeCase{"0", 0, 0.0f}, WholeCase{"-0", 0, -0.0f}, WholeCase{"+62", 62, 62.0f},
                    WholeCase{"16777217", 16777217, 16777216.0f},   // halfway: to even
                    WholeCase{"16777219", 16777219, 16777220.0f},   // halfway: to even
                    WholeCase{"9999999999999999999", 9999999999999999999.0L, 1e19f},
                    WholeCase{"99999999999999999999", 99999999999999999999.0L, 1e20f},  // 20 digits
                    WholeCase{"1E", 1, 1.0f}, WholeCase{"-7d+", -7, -7.0f}));

}  // namespace
