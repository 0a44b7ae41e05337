// The printing rules of the screen memory: where items, template output and
// row ends land, scrolling, clearing and moving the cursor.

#include <gtest/gtest.h>

#include <string>

#include "console/runtime.h"
#include "console/screen.h"
#include "test_backend.h"

namespace {

using console::Screen;
using console_test::row_with;

// A text of `length` characters that shows where each of them went.
std::string letters(int length, char first = 'a') {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(first + i % 26);
    return text;
}

struct ItemCase {
    const char* name;
    int col;          // where the cursor stands on row 1
    int length;       // of the item
    bool raw;         // template output (no fit test) instead of an item
    std::string row1, row2, row3;
    int end_row, end_col;
};

class Printing : public testing::TestWithParam<ItemCase> {};

TEST_P(Printing, PutsTheTextWhereTheRulesSay) {
    const ItemCase& c = GetParam();
    Screen s;
    s.locate(1, c.col);
    const std::string text = letters(c.length);
    if (c.raw) s.print_raw(text);
    else s.print_item(text);
    EXPECT_EQ(s.row_text(1), c.row1);
    EXPECT_EQ(s.row_text(2), c.row2);
    EXPECT_EQ(s.row_text(3), c.row3);
    EXPECT_EQ(s.cursor_row(), c.end_row);
    EXPECT_EQ(s.cursor_col(), c.end_col);
}

const std::string blank(80, ' ');

INSTANTIATE_TEST_SUITE_P(
    Screen, Printing,
    testing::Values(
        // Fits up to column 80 exactly: stays, the cursor stands past the end.
        ItemCase{"FitsToColumn80", 73, 8, false, row_with("abcdefgh", 73), blank, blank, 1, 81},
        // One character too many: the whole item moves to the next row.
        ItemCase{"MovedWhole", 74, 8, false, blank, row_with("abcdefgh"), blank, 2, 9},
        // At column 1 an item of a whole row fits.
        ItemCase{"WholeRowAtColumn1", 1, 80, false, letters(80), blank, blank, 1, 81},
        // Wider than a row from column 1: continued character by character.
        ItemCase{"WiderThanRowAtColumn1", 1, 100, false, letters(80), row_with(letters(100).substr(80)),
                 blank, 2, 21},
        // Wider than a row elsewhere: moved to the next row, then continued.
        ItemCase{"WiderThanRowMovedFirst", 5, 90, false, blank, letters(80),
                 row_with(letters(90).substr(80)), 3, 11},
        // Template output is not moved: it wraps at column 80.
        ItemCase{"TemplateWraps", 75, 8, true, row_with("abcdef", 75), row_with("gh"), blank, 2, 3}),
    [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

// After a print that fills column 80 the cursor stands past the end: the
// next character starts the next row, and a row end moves one row only.
struct AfterColumn80Case {
    const char* name;
    void (*next)(Screen&);
    std::string row2;
    int end_row, end_col;
};

class AfterColumn80 : public testing::TestWithParam<AfterColumn80Case> {};

TEST_P(AfterColumn80, LeavesNoEmptyRow) {
    const AfterColumn80Case& c = GetParam();
    Screen s;
    s.print_item(letters(80, 'A'));
    c.next(s);
    EXPECT_EQ(s.row_text(1), letters(80, 'A'));
    EXPECT_EQ(s.row_text(2), c.row2);
    EXPECT_EQ(s.row_text(3), blank);
    EXPECT_EQ(s.cursor_row(), c.end_row);
    EXPECT_EQ(s.cursor_col(), c.end_col);
}

INSTANTIATE_TEST_SUITE_P(
    Screen, AfterColumn80,
    testing::Values(
        AfterColumn80Case{"RowEnd", [](Screen& s) { s.end_row(); }, blank, 2, 1},
        AfterColumn80Case{"RowEndThenText", [](Screen& s) { s.end_row(); s.print_item("x"); }, row_with("x"), 2, 2},
        AfterColumn80Case{"Character", [](Screen& s) { s.print_raw("x"); }, row_with("x"), 2, 2},
        AfterColumn80Case{"Item", [](Screen& s) { s.print_item("xyz"); }, row_with("xyz"), 2, 4},
        AfterColumn80Case{"EmptyItem", [](Screen& s) { s.print_item(""); }, blank, 1, 81}),
    [](const testing::TestParamInfo<AfterColumn80Case>& info) { return std::string(info.param.name); });

// Rows 1 to 24 with their numbers, row 25 with a mark of its own.
Screen numbered_rows() {
    Screen s;
    for (int row = 1; row <= Screen::rows; ++row) {
        s.locate(row, 1);
        s.print_raw(row == 25 ? "bottom" : "row " + std::to_string(row));
    }
    return s;
}

TEST(Screen, RowEndOnRow24ScrollsRows1To24AndKeepsRow25) {
    Screen s = numbered_rows();
    s.locate(24, 7);
    s.end_row();
    for (int row = 1; row <= 23; ++row) EXPECT_EQ(s.row_text(row), row_with("row " + std::to_string(row + 1)));
    EXPECT_EQ(s.row_text(24), blank);
    EXPECT_EQ(s.row_text(25), row_with("bottom"));
    EXPECT_EQ(s.cursor_row(), 24);
    EXPECT_EQ(s.cursor_col(), 1);
}

TEST(Screen, TextRunningPastRow24ScrollsOnce) {
    Screen s = numbered_rows();
    s.locate(24, 79);
    s.print_raw("xyz");
    EXPECT_EQ(s.row_text(1), row_with("row 2"));
    EXPECT_EQ(s.row_text(23), row_with("row 24") .substr(0, 78) + "xy");
    EXPECT_EQ(s.row_text(24), row_with("z"));
    EXPECT_EQ(s.row_text(25), row_with("bottom"));
    EXPECT_EQ(s.cursor_row(), 24);
    EXPECT_EQ(s.cursor_col(), 2);
}

TEST(Screen, ScrolledInRowTakesTheCurrentColours) {
    Screen s;
    s.set_colors(0, 1);
    s.locate(24, 1);
    s.end_row();
    for (int col = 1; col <= Screen::cols; ++col) {
        EXPECT_EQ(s.at(24, col), (console::Cell{' ', 0, 1})) << "column " << col;
        EXPECT_EQ(s.at(23, col), (console::Cell{' ', 7, 0})) << "column " << col;
    }
}

TEST(Screen, ClearFillsEveryCellInTheCurrentColoursAndHomesTheCursor) {
    Screen s;
    s.locate(12, 40);
    s.print_raw("text");
    s.set_colors(0, 1);
    s.clear();
    for (int row = 1; row <= Screen::rows; ++row)
        for (int col = 1; col <= Screen::cols; ++col)
            ASSERT_EQ(s.at(row, col), (console::Cell{' ', 0, 1})) << row << "," << col;
    EXPECT_EQ(s.cursor_row(), 1);
    EXPECT_EQ(s.cursor_col(), 1);
    s.print_raw("k");
    EXPECT_EQ(s.at(1, 1), (console::Cell{'k', 0, 1}));
}

TEST(Screen, LocateMovesTheCursorForTheNextPrint) {
    Screen s;
    s.locate(25, 1);
    s.print_item("Press");
    s.locate(16, 65);
    s.print_item("N");
    EXPECT_EQ(s.row_text(25), row_with("Press"));
    EXPECT_EQ(s.row_text(16), row_with("N", 65));
    EXPECT_EQ(s.cursor_row(), 16);
    EXPECT_EQ(s.cursor_col(), 66);
}

TEST(Screen, EraseBackBlanksTheCharacterBeforeTheCursor) {
    Screen s;
    s.locate(1, 79);
    s.print_raw("abc");  // "ab" on row 1, "c" on row 2
    s.erase_back();
    s.erase_back();
    EXPECT_EQ(s.row_text(1), row_with("a", 79));
    EXPECT_EQ(s.row_text(2), blank);
    EXPECT_EQ(s.cursor_row(), 1);
    EXPECT_EQ(s.cursor_col(), 80);
}

// Through the runtime: a print list either stays on the row or ends it.
class PrintList : public console_test::RuntimeTest<> {};

TEST_F(PrintList, StaysOnTheRowOrEndsIt) {
    console::print("ab", "cd");
    EXPECT_EQ(console_test::screen().cursor_row(), 1);
    EXPECT_EQ(console_test::screen().cursor_col(), 5);
    console::print_line("ef");
    console::print_line();
    console::print("gh");
    EXPECT_EQ(console_test::screen().row_text(1), row_with("abcdef"));
    EXPECT_EQ(console_test::screen().row_text(2), blank);
    EXPECT_EQ(console_test::screen().row_text(3), row_with("gh"));
}

TEST_F(PrintList, EachItemOfTheListIsTestedOnItsOwn) {
    console::locate(1, 70);
    console::print_line("0123456789", "ab", "next");
    EXPECT_EQ(console_test::screen().row_text(1), row_with("0123456789", 70));
    EXPECT_EQ(console_test::screen().row_text(2), row_with("abnext"));
    EXPECT_EQ(console_test::screen().cursor_row(), 3);
    EXPECT_EQ(console_test::screen().cursor_col(), 1);
}

// A date line too long for row 1 moves its last items whole to row 2.
TEST_F(PrintList, LongDateLineMovesItsLastItemsWhole) {
    console::print_using(" ##. ", {30});
    console::print("Nuzyael", "-", "Spring", ", ");
    console::print("Morning", "watch, ", "Sunrise", ", ", "Dense fog, no sky visible", ", ");
    EXPECT_EQ(console_test::screen().cursor_col(), 72);
    console::print_line("cool later warm", ".");
    EXPECT_EQ(console_test::screen().row_text(1),
              row_with(" 30. Nuzyael-Spring, Morningwatch, Sunrise, Dense fog, no sky visible, "));
    EXPECT_EQ(console_test::screen().row_text(2), row_with("cool later warm."));
    EXPECT_EQ(console_test::screen().cursor_row(), 3);
}

TEST_F(PrintList, LineFillingColumn80EndsOneRowOnly) {
    console::print_line(letters(80));
    console::print_line("next");
    EXPECT_EQ(console_test::screen().row_text(1), letters(80));
    EXPECT_EQ(console_test::screen().row_text(2), row_with("next"));
}

}  // namespace
