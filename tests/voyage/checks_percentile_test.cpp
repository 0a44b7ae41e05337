// The percentile check's codes and the result line that every check prints:
// the roll and the target through "###/## " (the target rounded a half away
// from zero, "%" before a value too wide for its field), then the code, a
// blank and the outcome text as items, then the row ends.

#include <gtest/gtest.h>

#include "tests/support/case_names.h"
#include "tests/voyage/watch_harness.h"

namespace {

using namespace watch_test;
using test_support::name_of_number;
using voyage::VoyageState;

struct ResultCase {
    float roll, target;
    const char* text;
    const char* code;
    const char* line;  // from column 1, without trailing blanks
};

class ResultLine : public testing::TestWithParam<ResultCase> {};

TEST_P(ResultLine, CodeAndLine) {
    const ResultCase& c = GetParam();
    Console console;
    VoyageState s;
    s.roll = c.roll;
    s.target = c.target;
    s.result_text = c.text;
    console::locate(12, 1);
    voyage::percentile_check(s);
    voyage::print_result_line(s);
    EXPECT_EQ(s.result_code, c.code);
    EXPECT_EQ(Console::text(12), c.line);
    EXPECT_EQ(Console::cursor_row(), 13);
    EXPECT_EQ(Console::cursor_col(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ChecksPercentile, ResultLine,
    testing::Values(
        ResultCase{45, 62, "No problems", "CS", " 45/62 CS No problems"},
        // The four codes.
        ResultCase{5, 5, "x", "CS", "  5/ 5 CS x"}, ResultCase{4, 5, "x", "MS", "  4/ 5 MS x"},
        ResultCase{10, 5, "x", "CF", " 10/ 5 CF x"}, ResultCase{6, 5, "x", "MF", "  6/ 5 MF x"},
        // Targets of 100 and more, and below 0.
        ResultCase{100, 100, "x", "CS", "100/%100 CS x"}, ResultCase{100, 100, "", "CS", "100/%100 CS"},
        ResultCase{100, 99, "x", "CF", "100/99 CF x"}, ResultCase{100, 99, "", "CF", "100/99 CF"},
        ResultCase{45, -5, "x", "CF", " 45/-5 CF x"}, ResultCase{45, -5, "Hull -1", "CF", " 45/-5 CF Hull -1"},
        ResultCase{44, -12, "x", "MF", " 44/%-12 MF x"}, ResultCase{44, -12, "", "MF", " 44/%-12 MF"},
        ResultCase{44, 105, "x", "MS", " 44/%105 MS x"}, ResultCase{44, 105, "", "MS", " 44/%105 MS"},
        // A fractional target is not rounded for the code, only on the line.
        ResultCase{37, 37.5f, "x", "MS", " 37/38 MS x"}, ResultCase{38, 37.5f, "x", "MF", " 38/38 MF x"},
        ResultCase{38, 37.5f, "", "MF", " 38/38 MF"},
        ResultCase{7, 8, "x", "MS", "  7/ 8 MS x"}, ResultCase{7, 8, "", "MS", "  7/ 8 MS"},
        ResultCase{10, 99.5f, "x", "CS", " 10/%100 CS x"}, ResultCase{10, -2.5f, "x", "CF", " 10/-3 CF x"},
        // A negative target that rounds to 0 keeps its minus sign.
        ResultCase{3, -0.25f, "x", "MF", "  3/-0 MF x"}, ResultCase{5, -0.4f, "x", "CF", "  5/-0 CF x"},
        ResultCase{1, 0, "x", "MF", "  1/ 0 MF x"},
        // An empty outcome: the line ends with the code and a blank.
        ResultCase{44, 50, "", "MS", " 44/50 MS"}),
    [](const testing::TestParamInfo<ResultCase>& info) {
        const ResultCase& c = info.param;
        return test_support::joined({"Roll" + name_of_number(c.roll), "Target" + name_of_number(c.target),
                                     *c.text ? test_support::identifier(c.text) : "NoText"});
    });

}  // namespace
