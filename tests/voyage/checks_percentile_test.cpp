// The percentile check's codes and the result line that every check prints.

#include <gtest/gtest.h>

#include "tests/voyage/watch_harness.h"

namespace {

using namespace watch_test;
using voyage::VoyageState;

TEST(ChecksPercentile, CodeAndLine) {
    const struct {
        float roll, target;
        const char* text;
        const char* code;
        const char* line;  // from column 1, without trailing blanks
    } cases[] = {
        {45, 62, "No problems", "CS", " 45/62 CS No problems"},
        {5, 5, "x", "CS", "  5/ 5 CS x"},
        {4, 5, "x", "MS", "  4/ 5 MS x"},
        {10, 5, "x", "CF", " 10/ 5 CF x"},
        {6, 5, "x", "MF", "  6/ 5 MF x"},
        {100, 100, "x", "CS", "100/%100 CS x"},
        {100, 99, "x", "CF", "100/99 CF x"},
        {45, -5, "x", "CF", " 45/-5 CF x"},
        {44, -12, "x", "MF", " 44/%-12 MF x"},
        {44, 105, "x", "MS", " 44/%105 MS x"},
        {37, 37.5f, "x", "MS", " 37/38 MS x"},
        {38, 37.5f, "x", "MF", " 38/38 MF x"},
        {7, 8, "x", "MS", "  7/ 8 MS x"},
        {10, 99.5f, "x", "CS", " 10/%100 CS x"},
        {10, -2.5f, "x", "CF", " 10/-3 CF x"},
        {3, -0.25f, "x", "MF", "  3/-0 MF x"},
        {1, 0, "x", "MF", "  1/ 0 MF x"},
        {44, 50, "", "MS", " 44/50 MS"},
    };
    for (const auto& c : cases) {
        Console console;
        VoyageState s;
        s.roll = c.roll;
        s.target = c.target;
        s.result_text = c.text;
        console::locate(12, 1);
        voyage::percentile_check(s);
        voyage::print_result_line(s);
        SCOPED_TRACE(c.line);
        EXPECT_EQ(s.result_code, c.code);
        EXPECT_EQ(Console::text(12), c.line);
        std::lock_guard lock(console::terminal().mutex);
        EXPECT_EQ(console::terminal().screen.cursor_row(), 13);
        EXPECT_EQ(console::terminal().screen.cursor_col(), 1);
    }
}

}  // namespace
