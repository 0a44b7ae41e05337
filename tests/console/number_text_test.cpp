// The decimal text of numbers: stored (single-precision) numbers, numbers
// printed as items, and double-precision numbers such as the length in
// metres.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "console/number_text.h"
#include "console/runtime.h"
#include "test_backend.h"
#include "tests/support/case_names.h"

namespace {

using console::number_text;

struct SingleCase {
    float value;
    const char* text;
};

class SingleText : public testing::TestWithParam<SingleCase> {};

TEST_P(SingleText, IsTheRuntimesDecimalText) {
    EXPECT_EQ(number_text(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, SingleText,
    testing::Values(SingleCase{62.0f, " 62"}, SingleCase{0.5f, " .5"}, SingleCase{-5.0f, "-5"},
                    SingleCase{-0.5f, "-.5"}, SingleCase{0.0f, " 0"}, SingleCase{-0.0f, " 0"},
                    SingleCase{100.0f, " 100"}, SingleCase{2.5f, " 2.5"},
                    SingleCase{1.0f / 3.0f, " .3333333"}, SingleCase{2.0f / 3.0f, " .6666667"},
                    SingleCase{0.1f, " .1"}, SingleCase{1234567.0f, " 1234567"},
                    SingleCase{12345678.0f, " 1.234568E+07"}, SingleCase{10000000.0f, " 1E+07"},
                    SingleCase{-12345678.0f, "-1.234568E+07"}, SingleCase{1e-8f, " 1E-08"},
                    SingleCase{0.0000001f, " .0000001"}, SingleCase{0.00001234f, " 1.234E-05"},
                    SingleCase{3.402823466e38f, " 3.402823E+38"}),
    [](const testing::TestParamInfo<SingleCase>& info) { return test_support::name_of_number(info.param.value); });

// A number printed as an item is its text and one blank.
class NumberItems : public console_test::RuntimeTest<> {};

TEST_F(NumberItems, CarryTheirBlanks) {
    console::print_line(62.0f);
    console::print_line(0.5f);
    console::print_line(-5.0f);
    console::print_line("Seamanship   :", 62.0f);
    console::print_line(-0.0f, 1.5f, -2.0f);
    EXPECT_EQ(console_test::screen().row_text(1), console_test::row_with(" 62 "));
    EXPECT_EQ(console_test::screen().row_text(2), console_test::row_with(" .5 "));
    EXPECT_EQ(console_test::screen().row_text(3), console_test::row_with("-5 "));
    EXPECT_EQ(console_test::screen().row_text(4), console_test::row_with("Seamanship   : 62 "));
    EXPECT_EQ(console_test::screen().row_text(5), console_test::row_with(" 0  1.5 -2 "));
}

TEST_F(NumberItems, NumberWithItsBlankMovesWholeToTheNextRow) {
    console::locate(1, 76);
    console::print(12345.0f);  // " 12345 " needs columns 76 to 82
    EXPECT_EQ(console_test::screen().row_text(1), std::string(80, ' '));
    EXPECT_EQ(console_test::screen().row_text(2), console_test::row_with(" 12345 "));
}

// The lengths in metres that the status screen shows for each ship type
// are checked there (WatchScreen/ShipLength); here a double prints as an
// item like a float.
TEST_F(NumberItems, LengthInMetresPrintsAsAnItemWithItsBlanks) {
    const double metres = 3.66;
    console::locate(3, 2);
    console::print_line("Pinda 12", metres, "m");
    EXPECT_EQ(console_test::screen().row_text(3), console_test::row_with("Pinda 12 3.66 m", 2));
}

// The digit rule itself: sixteen significant digits, fifteen when the
// sixteenth would be a 9, trailing zeros dropped.
struct DoubleCase {
    const char* literal;
    const char* text;
};

class DoubleText : public testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleText, KeepsSixteenDigitsUnlessTheLastIsA9) {
    EXPECT_EQ(number_text(std::strtod(GetParam().literal, nullptr)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, DoubleText,
    testing::Values(DoubleCase{"1.234567890123458", " 1.234567890123458"},
                    DoubleCase{"1.234567890123459", " 1.23456789012346"},
                    DoubleCase{"0.9999999999999999", " 1"},
                    DoubleCase{"3.141592653589793", " 3.141592653589793"},
                    DoubleCase{"-3.66", "-3.66"}, DoubleCase{"0.5", " .5"},
                    DoubleCase{"1234567890123456", " 1234567890123456"},
                    DoubleCase{"1e20", " 1D+20"}),
    [](const testing::TestParamInfo<DoubleCase>& info) { return test_support::identifier(info.param.literal); });

}  // namespace
