// Numeric templates: the text they make of their values, and how that text
// reaches the screen (no fit test, wrapping, error 5 for a value that
// cannot be shown).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/numeric_template.h"
#include "console/runtime.h"
#include "test_backend.h"
#include "tests/support/case_names.h"

namespace {

using console_test::row_with;
using console_test::screen;

struct TemplateCase {
    const char* pattern;
    std::vector<float> values;
    const char* text;
};

class Template : public testing::TestWithParam<TemplateCase> {};

// "=#Hex" with 0.51 reads "Hex_0p51", "##" with -2.5 "m2p5".
std::string name_of(const testing::TestParamInfo<TemplateCase>& info) {
    std::string values;
    for (float v : info.param.values) values = test_support::joined({values, test_support::name_of_number(v)});
    const std::string name = test_support::joined({test_support::letters_of(info.param.pattern), values});
    return name.empty() ? "NoValues" : name;
}

TEST_P(Template, MakesTheText) {
    const TemplateCase& c = GetParam();
    const console::TemplateText made = console::format_template(c.pattern, c.values);
    EXPECT_FALSE(made.failed);
    EXPECT_EQ(made.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rounding, Template,
    testing::Values(
        // Halves away from zero, judged on the stored value.
        TemplateCase{"##", {37.5f}, "38"}, TemplateCase{"##", {-2.5f}, "-3"},
        TemplateCase{"##", {2.5f}, " 3"}, TemplateCase{"##", {37.49f}, "37"},
        TemplateCase{"##", {0.5f}, " 1"}, TemplateCase{"##", {0.49f}, " 0"},
        // The float just below a half, and the largest float with a half.
        TemplateCase{"a##", {0.49999997f}, "a 0"}, TemplateCase{"#######", {8388607.5f}, "8388608"},
        TemplateCase{"########", {-8388607.5f}, "-8388608"},
        // A negative value keeps its minus sign, also when it rounds to 0.
        TemplateCase{"##", {-0.3f}, "-0"}, TemplateCase{"##", {-9.0f}, "-9"},
        TemplateCase{"##", {0.0f}, " 0"},
        // Too wide for the field: whole, behind "%".
        TemplateCase{"##", {99.5f}, "%100"}, TemplateCase{"##", {105.0f}, "%105"},
        TemplateCase{"##", {-12.0f}, "%-12"}, TemplateCase{"##", {-9.5f}, "%-10"},
        TemplateCase{"###", {-99.0f}, "-99"},
        // Every count of digits, odd and even.
        TemplateCase{"###", {10.0f}, " 10"}, TemplateCase{"#####", {10000.0f}, "10000"},
        TemplateCase{"##########", {1234567936.0f}, "1234567936"}),
    name_of);

INSTANTIATE_TEST_SUITE_P(
    Patterns, Template,
    testing::Values(
        // The result line of a check has its own table, through the check
        // (ChecksPercentile/ResultLine). The status screen and the
        // sail-quarters line:
        TemplateCase{" ##. ", {30}, " 30. "}, TemplateCase{"##/##/##", {2, 7, 12}, " 2/ 7/12"},
        TemplateCase{"Hull Factor ##/## ###%", {80, 80, 100}, "Hull Factor 80/80 100%"},
        TemplateCase{"Flooding       ## ###%", {1, 10}, "Flooding        1  10%"},
        TemplateCase{"Rigging     ##/## ###% SQ#", {75, 60, 80, 3}, "Rigging     75/60  80% SQ3"},
        TemplateCase{"##", {3}, " 3"}, TemplateCase{"=#Hex", {0.51f}, "=1Hex"},
        TemplateCase{"=#Hex", {1.01f}, "=1Hex"}, TemplateCase{"=#Hex", {4.51f}, "=5Hex"},
        TemplateCase{"=#Hex", {12.0f}, "=%12Hex"}, TemplateCase{" ##%,", {66}, " 66%,"},
        TemplateCase{" ##%,", {-9}, " -9%,"}, TemplateCase{" (A)nchor=##%", {91}, " (A)nchor=91%"},
        TemplateCase{" ENTER [0-#", {4}, " ENTER [0-4"},
        // Text after the last field is copied up to the next field.
        TemplateCase{"a#b#c", {1}, "a1b"}, TemplateCase{"no fields", {}, "no fields"}),
    name_of);

TEST(Template, StopsAtAValueThatCannotBeShown) {
    const float values[][3] = {
        {60, -6, std::numeric_limits<float>::infinity()},
        {60, -6, -std::numeric_limits<float>::infinity()},
        {60, -6, std::numeric_limits<float>::quiet_NaN()},
    };
    for (const auto& v : values) {
        const console::TemplateText made = console::format_template("Hull Factor ##/## ###%", v);
        EXPECT_TRUE(made.failed) << v[2];
        EXPECT_EQ(made.text, "Hull Factor 60/-6 ") << v[2];
    }
}

// Through the runtime.
class PrintUsing : public console_test::RuntimeTest<> {};

TEST_F(PrintUsing, TemplateOutputWrapsAtColumn80WithoutTheFitTest) {
    console::locate(3, 76);
    console::print_using_line("###/## ", {45, 62});
    EXPECT_EQ(screen().row_text(3), row_with(" 45/6", 76));
    EXPECT_EQ(screen().row_text(4), row_with("2 "));
    EXPECT_EQ(screen().cursor_row(), 5);
}

TEST_F(PrintUsing, ValueThatCannotBeShownIsError5AndEndsThePrint) {
    console::print("ab");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    console::step(12, [&] {
        console::print_using_line("Hull Factor ##/## ###%", {0, 0, nan});
        console::print_line("not printed");
        EXPECT_EQ(screen().row_text(1), row_with("abHull Factor  0/ 0 "));
        EXPECT_EQ(screen().cursor_row(), 1) << "the row end of the failed print is not done";
        EXPECT_EQ(screen().cursor_col(), 21);
    });
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].caption, "Unhandled Error #5");
    EXPECT_EQ(backend.boxes[0].text, "Line: 12 (in main module)\nIllegal function call\nContinue?");
    // The next step prints again, from where the failed print stopped.
    console::print_using("=#Hex", {1.01f});
    EXPECT_EQ(screen().row_text(1), row_with("abHull Factor  0/ 0 =1Hex"));
}

TEST_F(PrintUsing, TextBeforeTheFailedFieldStays) {
    console::locate(9, 1);
    console::step(40, [] { console::print_using("=#Hex", {std::numeric_limits<float>::infinity()}); });
    console::print_using("=#Hex", {1.01f});
    EXPECT_EQ(screen().row_text(9), row_with("==1Hex"));
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].caption, "Unhandled Error #5");
}

}  // namespace
