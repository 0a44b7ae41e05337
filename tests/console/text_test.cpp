// Text operations: the numeric value of a text, leading and trailing
// characters, blanks, upper case.

#include <gtest/gtest.h>

#include <string>

#include "console/text.h"
#include "tests/support/case_names.h"

namespace {

// Checks the text functions against tables of literal inputs and results. The numeric value is
// tested alone first, then together with right(), the way a ship's length is read from its name.
// The rest covers counts that are zero, negative or longer than the text, and bytes that upper
// case must leave alone.
struct ValueCase {
    const char* text;
    double value;
};

class ValueOf : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueOf, TakesTheLongestBeginningThatFormsANumber) {
    EXPECT_EQ(console::value_of(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Blanks are skipped even between digits, so "1 2" is 12. An exponent without digits is dropped:
// "3E" is 3. D works like E: "1D2" is 1 * 100. &H1F is 16 + 15 = 31, &o17 is 8 + 7 = 15.
INSTANTIATE_TEST_SUITE_P(
    Text, ValueOf,
    testing::Values(ValueCase{" 60", 60}, ValueCase{"120", 120}, ValueCase{" 12", 12},
                    ValueCase{"a 12", 0}, ValueCase{"", 0}, ValueCase{"Pinda", 0},
                    ValueCase{"1 2", 12}, ValueCase{"12m", 12}, ValueCase{"-5", -5},
                    ValueCase{"+7", 7}, ValueCase{"2.5.1", 2.5}, ValueCase{".", 0},
                    ValueCase{"-", 0}, ValueCase{"1e3", 1000}, ValueCase{"1D2", 100},
                    ValueCase{"3E", 3}, ValueCase{"4E+", 4}, ValueCase{"&H1F", 31},
                    ValueCase{"&o17", 15}, ValueCase{"&", 0}, ValueCase{"0", 0}),
    [](const testing::TestParamInfo<ValueCase>& info) {
        // GoogleTest refuses an empty test name, so the empty text gets a name of its own.
        return *info.param.text ? test_support::identifier(info.param.text) : std::string("Empty");
    });

// "Larumamar  60" yields " 60" and so 60; "Skiff" yields "iff" and so 0.
TEST(Text, TheLengthOfAShipIsTheValueOfTheLastThreeCharacters) {
    const struct {
        const char* name;
        double feet;
    } ships[] = {{"Pinda 12", 12}, {"Laru120", 120}, {"Larumamar  60", 60}, {"Skiff", 0}, {"12", 12}};
    for (const auto& ship : ships)
        EXPECT_EQ(console::value_of(console::right(ship.name, 3)), ship.feet) << ship.name;
}

TEST(Text, LeftRightAndSpaceKeepToTheText) {
    EXPECT_EQ(console::left("abc", 2), "ab");
    EXPECT_EQ(console::left("abc", 5), "abc");
    EXPECT_EQ(console::left("abc", 0), "");
    EXPECT_EQ(console::left("abc", -1), "");
    EXPECT_EQ(console::right("abc", 2), "bc");
    EXPECT_EQ(console::right("abc", 5), "abc");
    EXPECT_EQ(console::right("abc", -3), "");
    EXPECT_EQ(console::space(3), "   ");
    EXPECT_EQ(console::space(0), "");
    EXPECT_EQ(console::space(-2), "");
}

TEST(Text, UpperCaseChangesOnlyTheLettersAToZ) {
    // The signs are the ASCII neighbours of a, z, A and Z, which catches a range that is off by
    // one.
    EXPECT_EQ(console::upper_case("az AZ 09 {`@[ \xe4\xfc"), "AZ AZ 09 {`@[ \xe4\xfc");
    EXPECT_EQ(console::upper_case(std::string{'\0', 'H'}), (std::string{'\0', 'H'}));
}

}  // namespace
