// The runtime's steps and errors, table look-ups, fonts, the random source
// and the end of the program.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "console/errors.h"
#include "console/precision.h"
#include "console/random_source.h"
#include "console/runtime.h"
#include "test_backend.h"
#include "tests/support/case_names.h"

namespace {

using console::ProgramEnd;
using console_test::row_with;
using console_test::screen;

// The tests on this fixture count on a freshly started runtime: a cursor at row 1, column 1, an
// empty box list and a random sequence at its first value. The inherited `backend` stands in for
// the player and records the boxes shown.
class Runtime : public console_test::RuntimeTest<> {};

// ---- random source --------------------------------------------------------

int die(float value, int sides) { return static_cast<int>(std::floor(console::single(console::extended(value) * sides))) + 1; }

// The dice columns follow from the first: die() scales the value by the sides, drops the fraction
// and adds 1. For the first row 0.70555 * 20 = 14.11 gives 15, * 100 = 70.55 gives 71, and * 6 =
// 4.23 gives 5.
TEST(RandomSource, StartsWithTheKnownValues) {
    // Worked out by hand from the generator: 327680 * 16598013 + 12820163
    // is 11837123 modulo 2^24, and so on; each value is exact in a float.
    const struct {
        float value;
        int d20, d100, d6;
    } first[] = {
        {11837123 / 16777216.0f, 15, 71, 5}, {8949370 / 16777216.0f, 11, 54, 4},
        {9722709 / 16777216.0f, 12, 58, 4},  {4858052 / 16777216.0f, 6, 29, 2},
        {5065847 / 16777216.0f, 7, 31, 2},   {12997982 / 16777216.0f, 16, 78, 5},
        {235177 / 16777216.0f, 1, 2, 1},     {12762824 / 16777216.0f, 16, 77, 5},
    };
    console::RandomSource random;
    // `want` must stay a reference, because the trace message subtracts the array's start from its
    // address to get the position in the table.
    for (const auto& want : first) {
        const float v = random.next();
        SCOPED_TRACE(testing::Message() << "value " << (&want - first + 1));
        EXPECT_EQ(v, want.value);
        EXPECT_EQ(die(v, 20), want.d20);
        EXPECT_EQ(die(v, 100), want.d100);
        EXPECT_EQ(die(v, 6), want.d6);
    }
    // Ties the rounded literal to the exact first row, since later tests use 0.7055475f to
    // recognise the start of the sequence.
    EXPECT_FLOAT_EQ(first[0].value, 0.7055475f);
    // The range is half open for the sake of the dice: a value of exactly 1 would make die(v, 20)
    // return 21.
    for (int i = 0; i < 1000; ++i) {
        const float v = random.next();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
    }
}

// The two draws move the runtime's own source off its start, so the third can match the first
// value only if start_runtime put the source back.
TEST_F(Runtime, FreshRuntimeStartsTheSequenceAgain) {
    console::random_value();
    console::random_value();
    console::start_runtime(backend);
    EXPECT_FLOAT_EQ(console::random_value(), 0.7055475f);
}

// ---- the step rule ----------------------------------------------------------

// Each operation, done in a step that has already failed, must leave the
// screen, the key buffer and the random source as they were.
struct FailedStepCase {
    const char* name;
    std::function<void()> op;
};

class LaterOpInFailedStep : public console_test::RuntimeTestWithParam<FailedStepCase> {};

// The operation under test runs after select_font(-1) has failed the step. Everything it could
// touch is given a recognisable state first, and is compared both inside the step and after it has
// closed.
TEST_P(LaterOpInFailedStep, DoesNothing) {
    // After this print the cursor stands at row 5, column 16, so a stray locate(1, 1), row end or
    // clear would show up in the comparison.
    console::locate(5, 10);
    console::print("before");
    backend.keys = {"k"};
    // This has to be a copy; a reference would compare the live screen with itself and pass
    // whatever the operation did.
    const console::Screen was = screen();

    console::step(1, [&] {
        console::select_font(-1);
        // A failed ASSERT leaves only this lambda, before the operation runs. The step still
        // closes and the checks after it still run.
        ASSERT_TRUE(console::step_failed());
        GetParam().op();

        for (int row = 1; row <= console::Screen::rows; ++row)
            for (int col = 1; col <= console::Screen::cols; ++col)
                ASSERT_EQ(screen().at(row, col), was.at(row, col)) << row << "," << col;
        EXPECT_EQ(screen().cursor_row(), was.cursor_row());
        EXPECT_EQ(screen().cursor_col(), was.cursor_col());
        EXPECT_EQ(screen().font(), was.font());
        EXPECT_EQ(screen().palette(1), was.palette(1));
        EXPECT_EQ(backend.waits, 0);
        EXPECT_TRUE(backend.boxes.empty()) << "the box comes when the step closes";
    });
    // Exactly one box, with the code of select_font: the operation neither replaced the first
    // error nor added one.
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].caption, "Unhandled Error #258");
    // The key and the random source are untouched for the next step.
    EXPECT_EQ(console::poll_key(), "k");
    // Getting the first value here shows that a draw in a failed step returns 0 without advancing
    // the source.
    EXPECT_FLOAT_EQ(console::random_value(), 0.7055475f);
}

INSTANTIATE_TEST_SUITE_P(
    Runtime, LaterOpInFailedStep,
    testing::Values(
        FailedStepCase{"Print", [] { console::print("x", 1.0f); }},
        FailedStepCase{"PrintLine", [] { console::print_line("x"); }},
        FailedStepCase{"PrintUsing", [] { console::print_using_line("##", {5}); }},
        FailedStepCase{"Locate", [] { console::locate(1, 1); }},
        FailedStepCase{"EndRow", [] { console::end_row(); }},
        FailedStepCase{"ClearScreen", [] { console::clear_screen(); }},
        FailedStepCase{"SetColors", [] {
            console::set_colors(0, 1);
            // Palette entry 1 is the entry the test compares, so the change has to be made there
            // to be noticed.
            console::set_palette(1, 0xFF123456);
        }},
        FailedStepCase{"SelectFont", [] { console::select_font(32); }},
        FailedStepCase{"RandomDrawGives0", [] { EXPECT_EQ(console::random_value(), 0.0f); }}),
    [](const testing::TestParamInfo<FailedStepCase>& info) { return std::string(info.param.name); });

TEST_F(Runtime, TextsAndArithmeticStillHappenInAFailedStep) {
    console::step(1, [] {
        console::select_font(-1);
        EXPECT_EQ(console::number_text(2.5f), " 2.5");
        // Index 3 tells a real look-up from a refused one, which would return 0.
        EXPECT_EQ(console::table_index(3, 42), 3u);
    });
}

// Three errors arise in the step, 258, then 9, then 5, and only the first is kept for the box. An
// index out of range still returns entry 0, so the caller can carry on with a usable index.
TEST_F(Runtime, OnlyTheFirstErrorOfAStepIsReported) {
    console::step(7, [] {
        console::select_font(-1);
        EXPECT_EQ(console::table_index(50, 42), 0u);
        console::print_using("##", {std::numeric_limits<float>::infinity()});
    });
    // An empty step would bring a second box if the error of step 7 were not cleared when that
    // step closed.
    console::step(8, [] {});  // nothing went wrong in this one
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].caption, "Unhandled Error #258");
    EXPECT_EQ(backend.boxes[0].text, "Line: 7 (in main module)\nInvalid handle\nContinue?");
}

TEST_F(Runtime, EachStepReportsItsOwnError) {
    console::step(3, [] { console::select_font(-1); });
    console::step(4, [] { console::table_index(-1, 42); });
    ASSERT_EQ(backend.boxes.size(), 2u);
    EXPECT_EQ(backend.boxes[1].caption, "Unhandled Error #9");
    EXPECT_EQ(backend.boxes[1].text, "Line: 4 (in main module)\nSubscript out of range\nContinue?");
}

// With no answer queued the backend goes on. "kept" lands at column 1 because the suppressed print
// did not move the cursor either.
TEST_F(Runtime, YesGoesOnWithTheNextStep) {
    console::step(2, [] {
        console::select_font(-1);
        console::print("lost");
    });
    EXPECT_FALSE(console::step_failed());
    console::print("kept");
    EXPECT_EQ(screen().row_text(1), row_with("kept"));
}

// Answering no leaves the program body from inside the step call, so `after` is never set and
// run_program returns the reason. Row 25 stays blank because the closing prompt belongs to
// end_program.
TEST_F(Runtime, NoStopsTheProgramAtOnce) {
    backend.answers = {false};
    bool after = false;
    const auto reason = console::run_program(backend, [&] {
        console::print_line("running");
        console::step(5, [] { console::select_font(-1); });
        after = true;
    });
    EXPECT_EQ(reason, ProgramEnd::Reason::stopped);
    EXPECT_FALSE(after);
    EXPECT_FALSE(backend.last_key_awaited) << "no \"Press any key to continue\"";
    EXPECT_EQ(screen().row_text(25), std::string(80, ' '));
}

TEST(Errors, MessagesAndBoxText) {
    const struct {
        int code;
        const char* message;
    } cases[] = {{5, "Illegal function call"},  {6, "Overflow"},
                 {9, "Subscript out of range"}, {52, "Bad file name or number"},
                 {53, "File not found"},        {62, "Input past end of file"},
                 {70, "Permission denied"},     {75, "Path/File access error"},
                 {76, "Path not found"},        {258, "Invalid handle"}};
    for (const auto& c : cases) {
        EXPECT_EQ(console::error_message(c.code), c.message);
        EXPECT_EQ(console::error_caption(c.code), "Unhandled Error #" + std::to_string(c.code));
        // The largest 32-bit unsigned line number must print in full; held as a signed 32-bit
        // value it would read -1.
        EXPECT_EQ(console::error_box_text(c.code, 4294967295u),
                  std::string("Line: 4294967295 (in main module)\n") + c.message + "\nContinue?");
    }
}

// ---- tables -------------------------------------------------------------------

struct IndexCase {
    double index;
    std::size_t entry;
    // 0 means that no box is expected.
    int error;
};

class TableIndex : public console_test::RuntimeTestWithParam<IndexCase> {};

// Rounding comes before the range check, and 42 is the count of entries, so 41 is the last valid
// index. Thus 41.4 rounds to 41 and passes while 41.5 rounds to 42 and fails; -0.5 rounds to 0 and
// passes while -0.6 rounds to -1 and fails.
TEST_P(TableIndex, RoundsHalvesToEvenAndChecksTheRange) {
    // The step has to close before the boxes are examined, since the box appears only then.
    console::step(1, [] { EXPECT_EQ(console::table_index(GetParam().index, 42), GetParam().entry); });
    if (GetParam().error == 0) {
        EXPECT_TRUE(backend.boxes.empty());
    } else {
        ASSERT_EQ(backend.boxes.size(), 1u);
        EXPECT_EQ(backend.boxes[0].caption, "Unhandled Error #" + std::to_string(GetParam().error));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runtime, TableIndex,
    testing::Values(IndexCase{2.5, 2, 0}, IndexCase{3.5, 4, 0}, IndexCase{2.4999, 2, 0},
                    IndexCase{2.5001, 3, 0}, IndexCase{0.4, 0, 0}, IndexCase{-0.4, 0, 0},
                    IndexCase{-0.5, 0, 0}, IndexCase{41, 41, 0}, IndexCase{41.4, 41, 0},
                    IndexCase{40.5, 40, 0}, IndexCase{41.5, 0, 9}, IndexCase{42, 0, 9},
                    IndexCase{-0.6, 0, 9}, IndexCase{-1, 0, 9},
                    IndexCase{std::numeric_limits<double>::quiet_NaN(), 0, 9},
                    IndexCase{std::numeric_limits<double>::infinity(), 0, 9}),
    [](const testing::TestParamInfo<IndexCase>& info) { return test_support::name_of_number(info.param.index); });

// 2.5 is a tie and goes to the even 2, and 3.4 goes to 3. 13 lies beyond the four names, so the
// step fails and entry 0 is returned in its place.
TEST_F(Runtime, EntryOfATableGoesThroughTheCheckedIndex) {
    const char* const names[] = {"", "Nuzyael", "Peonu", "Kelen"};
    console::step(1, [&] {
        EXPECT_STREQ(console::entry(names, 2.5), "Peonu");
        EXPECT_STREQ(console::entry(names, 3.4), "Kelen");
        EXPECT_STREQ(console::entry(names, 13), "");
        EXPECT_TRUE(console::step_failed());
    });
}

// ---- fonts ----------------------------------------------------------------------

TEST_F(Runtime, SelectingAFontNoLoadGaveIsInvalidHandle) {
    console::step(3, [] {
        console::select_font(-1);
        EXPECT_EQ(screen().font(), 0) << "the built-in font stays";
    });
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].caption, "Unhandled Error #258");
    EXPECT_EQ(backend.boxes[0].text, "Line: 3 (in main module)\nInvalid handle\nContinue?");

    console::step(4, [] { console::select_font(32); });
    EXPECT_EQ(screen().font(), 32);
    // Still the one box from step 3: selecting 32 raised no error.
    EXPECT_EQ(backend.boxes.size(), 1u);
}

TEST_F(Runtime, FontPathTakesBackslashesAsFolderSeparators) {
    EXPECT_EQ(console::load_font("C:\\WINDOWS\\fonts\\DroidSansMono.ttf", 22, "MONOSPACE, BOLD, ITALIC"), 32);
    EXPECT_EQ(backend.font_path, "C:/WINDOWS/fonts/DroidSansMono.ttf");
}

// The load must not reach the backend, and it returns -1, the handle that select_font rejects with
// error 258.
TEST_F(Runtime, LoadingAFontInAFailedStepGivesNoHandle) {
    console::step(1, [&] {
        console::select_font(-1);
        EXPECT_EQ(console::load_font("font.ttf", 22, ""), -1);
        EXPECT_EQ(backend.font_path, "");
    });
}

// ---- end of program -----------------------------------------------------------

TEST_F(Runtime, EndProgramPromptsOnRow25ThenAwaitsTheLastKey) {
    const auto reason = console::run_program(backend, [] {
        console::print_line("last line");
        console::end_program();
    });
    EXPECT_EQ(reason, ProgramEnd::Reason::ended);
    ASSERT_TRUE(backend.last_key_awaited);
    EXPECT_EQ(backend.row_25, row_with("Press any key to continue"));
    EXPECT_EQ(backend.cursor_row, 25) << "no row end after the prompt";
    EXPECT_EQ(backend.cursor_col, 26);
    EXPECT_EQ(backend.waits, 0) << "the last key is the backend's own wait";
    EXPECT_EQ(screen().row_text(1), row_with("last line"));
    EXPECT_EQ(screen().row_text(24), std::string(80, ' ')) << "nothing scrolled";
}

}  // namespace
