// Numeric templates: the text they make of their values, and how that text
// reaches the screen (no fit test, wrapping, error 5 for a value that
// cannot be shown).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "console/numeric_template.h"
#include "console/precision.h"
#include "console/runtime.h"
#include "test_backend.h"

namespace {

using console::extended;
using console::single;
using console_test::row_with;
using console_test::screen;

struct TemplateCase {
    const char* pattern;
    std::vector<float> values;
    const char* text;
};

class Template : public testing::TestWithParam<TemplateCase> {};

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
        // A negative value keeps its minus sign, also when it rounds to 0.
        TemplateCase{"##", {-0.3f}, "-0"}, TemplateCase{"##", {-9.0f}, "-9"},
        TemplateCase{"##", {0.0f}, " 0"},
        // Too wide for the field: whole, behind "%".
        TemplateCase{"##", {99.5f}, "%100"}, TemplateCase{"##", {105.0f}, "%105"},
        TemplateCase{"##", {-12.0f}, "%-12"}, TemplateCase{"##", {-9.5f}, "%-10"},
        TemplateCase{"###", {-99.0f}, "-99"}));

INSTANTIATE_TEST_SUITE_P(
    Patterns, Template,
    testing::Values(
        // The result line of a check, with the blank after the target.
        TemplateCase{"###/## ", {100, 100}, "100/%100 "}, TemplateCase{"###/## ", {100, 99}, "100/99 "},
        TemplateCase{"###/## ", {45, -5}, " 45/-5 "}, TemplateCase{"###/## ", {44, -12}, " 44/%-12 "},
        TemplateCase{"###/## ", {44, 105}, " 44/%105 "}, TemplateCase{"###/## ", {7, 8}, "  7/ 8 "},
        TemplateCase{"###/## ", {37, 37.5f}, " 37/38 "}, TemplateCase{"###/## ", {5, -0.4f}, "  5/-0 "},
        // The status screen and the sail-quarters line.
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
        TemplateCase{"a#b#c", {1}, "a1b"}, TemplateCase{"no fields", {}, "no fields"}));

// The per cents of the status screen: the value left and the per cent left
// are formed in extended precision and stored before the template rounds
// them.
struct ConditionCase {
    float max, damage;
    const char* row;
};

class ConditionRow : public testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionRow, ShowsValueLeftAndPerCent) {
    const ConditionCase& c = GetParam();
    const float left = single(extended(c.max) - c.damage);
    const float per_cent = single(extended(left) / c.max * 100);
    const std::vector<float> values = {c.max, left, per_cent};
    EXPECT_EQ(console::format_template("Hull Factor ##/## ###%", values).text, c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Template, ConditionRow,
    testing::Values(ConditionCase{80, 10, "Hull Factor 80/70  88%"}, ConditionCase{80, 1, "Hull Factor 80/79  99%"},
                    ConditionCase{80, 0, "Hull Factor 80/80 100%"}, ConditionCase{60, 66, "Hull Factor 60/-6 -10%"},
                    ConditionCase{60, 75, "Hull Factor 60/%-15 -25%"},
                    ConditionCase{75, 15, "Hull Factor 75/60  80%"}));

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
class PrintUsing : public testing::Test {
protected:
    void SetUp() override { console::start_runtime(backend); }
    console_test::TestBackend backend;
};

// The result line of a check: the template, then the code, a blank and the
// outcome as items of one print list, then the row ends.
struct ResultLineCase {
    float roll, target;
    const char* code;
    const char* outcome;
    const char* row;
};

class ResultLine : public testing::TestWithParam<ResultLineCase> {
protected:
    void SetUp() override { console::start_runtime(backend); }
    console_test::TestBackend backend;
};

TEST_P(ResultLine, ReadsAsOnTheScreen) {
    const ResultLineCase& c = GetParam();
    console::print_using("###/## ", {c.roll, c.target});
    console::print_line(c.code, " ", c.outcome);
    EXPECT_EQ(screen().row_text(1), row_with(c.row));
    EXPECT_EQ(screen().cursor_row(), 2);
    EXPECT_EQ(screen().cursor_col(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Template, ResultLine,
    testing::Values(ResultLineCase{45, 62, "CS", "No problems", " 45/62 CS No problems"},
                    ResultLineCase{100, 100, "CS", "", "100/%100 CS "},
                    ResultLineCase{100, 99, "CF", "", "100/99 CF "},
                    ResultLineCase{45, -5, "CF", "Hull -1", " 45/-5 CF Hull -1"},
                    ResultLineCase{44, -12, "MF", "", " 44/%-12 MF "},
                    ResultLineCase{44, 105, "MS", "", " 44/%105 MS "},
                    ResultLineCase{7, 8, "MS", "", "  7/ 8 MS "},
                    ResultLineCase{38, 37.5f, "MF", "", " 38/38 MF "},
                    ResultLineCase{44, 50, "MS", "", " 44/50 MS "}));

TEST_F(PrintUsing, TemplateOutputWrapsAtColumn80WithoutTheFitTest) {
    console::locate(3, 76);
    console::print_using_line("###/## ", {45, 62});
    EXPECT_EQ(screen().row_text(3), row_with(" 45/6", 76));
    EXPECT_EQ(screen().row_text(4), row_with("2 "));
    EXPECT_EQ(screen().cursor_row(), 5);
}

// Row 9 of the status screen as the sail-quarters line prints it: the
// quarters and hexes through templates, "/-" as an item. With four
// quarters in a gale the line runs 84 characters: " (A)nchor" ends row 9
// and the rest of its template wraps into row 10.
struct SailLineCase {
    const char* name;
    float movement[5];
    float hazard[5];  // below 0: calm, no chances shown
    float anchor;
    const char* row9;
    const char* row10;
    int prompt_row;
};

class SailQuartersLine : public testing::TestWithParam<SailLineCase> {
protected:
    void SetUp() override { console::start_runtime(backend); }
    console_test::TestBackend backend;
};

TEST_P(SailQuartersLine, MatchesTheRow9Examples) {
    const SailLineCase& c = GetParam();
    const float sailing_cost_1 = 2;
    console::locate(9, 1);
    console::print(" SAIL QUARTERS");
    for (int q = 0; q <= 4; ++q) {
        console::print_using("##", {float(q)});
        const float v = single(extended(c.movement[q]) / sailing_cost_1 + 0.01);
        if (v > 0.5f) console::print_using("=#Hex", {v});
        else console::print("/-");
        if (c.hazard[q] >= 0) console::print_using(" ##%,", {c.hazard[q]});
    }
    if (c.anchor >= 0) console::print_using(" (A)nchor=##%", {c.anchor});
    console::print_line();
    console::print_line();
    EXPECT_EQ(screen().row_text(9), row_with(c.row9));
    EXPECT_EQ(screen().row_text(10), row_with(c.row10));
    // The prompt follows after one empty row.
    EXPECT_EQ(screen().cursor_row(), c.prompt_row);
    EXPECT_EQ(screen().cursor_col(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Template, SailQuartersLine,
    testing::Values(
        SailLineCase{"Calm", {0, 0, 0, 1, 2}, {-1, -1, -1, -1, -1}, -1,
                     " SAIL QUARTERS 0/- 1/- 2/- 3=1Hex 4=1Hex", "", 11},
        SailLineCase{"Gale", {0, 3, 5, 7, 9}, {66, 86, 81, 76, 71}, 91,
                     " SAIL QUARTERS 0/- 66%, 1=2Hex 86%, 2=3Hex 81%, 3=4Hex 76%, 4=5Hex 71%, (A)nchor",
                     "=91%", 12}),
    [](const testing::TestParamInfo<SailLineCase>& info) { return std::string(info.param.name); });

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
