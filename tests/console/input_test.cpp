// The input side: the key buffer, key polls and typed entries.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <sstream>
#include <string>

#include "console/keys.h"
#include "console/runtime.h"
#include "console/scripted/scripted_backend.h"
#include "test_backend.h"

namespace {

using console_test::row_with;
using console_test::screen;

// ---- key buffer --------------------------------------------------------------

TEST(KeyBuffer, HoldsFifteenKeysInTheOrderTypedAndLosesTheSixteenth) {
    console::KeyBuffer keys;
    // Pushes "a" to "o", which fills the buffer.
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(keys.push(std::string(1, static_cast<char>('a' + i))));
    EXPECT_FALSE(keys.push("p")) << "the 16th key is lost";
    EXPECT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys.pop(), "a");
    EXPECT_TRUE(keys.push("q")) << "room again after a key was taken";
    std::string order;
    while (!keys.empty()) order += keys.pop();
    // "p" is missing because it was refused, not kept for later; "q" went in at the end, into the
    // room that "a" left.
    EXPECT_EQ(order, "bcdefghijklmnoq");
    // Taking from an empty buffer gives an empty string, which can't be mistaken for a key.
    EXPECT_EQ(keys.pop(), "");
}

// An extended key is a zero byte followed by a code, 72 for Up. Its size is checked because code
// that treated the key as a C string would see it as empty, and the "x" after it shows that one
// pop took both characters.
TEST(KeyBuffer, ExtendedKeyIsOneKeyOfTwoCharacters) {
    console::KeyBuffer keys;
    keys.push(console::key::extended(console::key::up));
    keys.push("x");
    const std::string up = keys.pop();
    ASSERT_EQ(up.size(), 2u);
    EXPECT_EQ(up[0], '\0');
    EXPECT_EQ(static_cast<unsigned char>(up[1]), 72);
    EXPECT_EQ(keys.pop(), "x");
}


// ---- typed entries ------------------------------------------------------------

struct EntryCase {
    // Also becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Braces name special keys, "\n" is Enter, and other characters stand for themselves.
    const char* script;  // keys typed at the prompt
    float value;
    // Shows the accepted keys only, after the prompt "Day ".
    const char* echo;    // row 1 after the entry
};

// Each entry runs on a scripted backend of its own, which run_program
// starts; the fixture leaves the runtime idle afterwards.
class TypedEntry : public console_test::RuntimeTestWithParam<EntryCase> {};

TEST_P(TypedEntry, TakesOnlyKeysThatKeepANumber) {
    const EntryCase& c = GetParam();
    std::ostringstream out;
    console::ScriptedBackend scripted(console::Script::parse(c.script), "", out);
    // No case expects -99, so an entry that never finished can't pass for a result.
    float value = -99;
    int row = 0, col = 0;
    console::run_program(scripted, [&] {
        value = console::input_number("Day ");
        // The cursor is noted before print moves it on.
        row = screen().cursor_row();
        col = screen().cursor_col();
        console::print("next");
        console::poll_key();
    });
    EXPECT_EQ(value, c.value);
    // 0 and -0 compare equal, so the sign is checked apart; typing "-0" is the case that needs it.
    if (value == 0) {
        EXPECT_FALSE(std::signbit(value)) << "no negative zero";
    }
    EXPECT_EQ(screen().row_text(1), row_with(c.echo));
    EXPECT_EQ(row, 2) << "Enter ends the row";
    EXPECT_EQ(col, 1);
    EXPECT_EQ(screen().row_text(2), row_with("next"));
}

// Keys are judged one at a time against the text so far, so a refused key leaves no trace and
// typing goes on. "1.2.5" loses its second point and gives 1.25, and "E5" loses the E, which has
// no digit before it, and gives 5. In "3.402823467E38" the 3 is taken, making 3402.823467, but the
// 8 would pass the largest single, so the entry stays at E3. An exponent without digits counts for
// nothing: "7E" is 7.
INSTANTIATE_TEST_SUITE_P(
    Input, TypedEntry,
    testing::Values(EntryCase{"Empty", "\n", 0, "Day "},
                    EntryCase{"Fraction", "2.5\n", 2.5f, "Day 2.5"},
                    EntryCase{"MinusZero", "-0\n", 0, "Day -0"},
                    EntryCase{"SmallFraction", "0.4\n", 0.4f, "Day 0.4"},
                    EntryCase{"LeadingPoint", ".5\n", 0.5f, "Day .5"},
                    EntryCase{"LettersPassedOver", "1a2 b\n", 12, "Day 12"},
                    EntryCase{"ExtendedKeysPassedOver", "{Up}3{F1}{Esc}{Tab}\n", 3, "Day 3"},
                    EntryCase{"Backspace", "12{Backspace}3\n", 13, "Day 13"},
                    EntryCase{"BackspaceOnEmptyEntry", "{Backspace}{Backspace}5\n", 5, "Day 5"},
                    EntryCase{"BackspaceEverything", "42{Backspace}{Backspace}\n", 0, "Day "},
                    EntryCase{"ExponentE", "1E3\n", 1000, "Day 1E3"},
                    EntryCase{"ExponentD", "2D2\n", 200, "Day 2D2"},
                    EntryCase{"ExponentLowerWithSign", "25e-1\n", 2.5f, "Day 25e-1"},
                    EntryCase{"ExponentWithoutDigits", "7E\n", 7, "Day 7E"},
                    EntryCase{"SecondPointRefused", "1.2.5\n", 1.25f, "Day 1.25"},
                    EntryCase{"SecondSignRefused", "--5\n", -5, "Day -5"},
                    EntryCase{"ExponentNeedsDigitsBefore", "E5\n", 5, "Day 5"},
                    EntryCase{"Negative", "-12.75\n", -12.75f, "Day -12.75"},
                    // 3.402823466E+38, the largest number taken, rounds to the
                    // largest single; a key that takes the number past it is
                    // not taken, and the entry stands as it was.
                    EntryCase{"LargestSingle", "340282346600000000000000000000000000000\n", FLT_MAX, "Day 340282346600000000000000000000000000000"},
                    EntryCase{"DigitPastTheLargestSingleRefused", "3402823466000000000000000000000000000000\n", FLT_MAX, "Day 340282346600000000000000000000000000000"},
                    EntryCase{"ExponentPastTheLargestSingleRefused", "3.402823467E38\n", 3402.823467f,
                              "Day 3.402823467E3"},
                    EntryCase{"NegativePastTheLargestSingleRefused", "-3.402823467E38\n", -3402.823467f,
                              "Day -3.402823467E3"}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

class TypedEntryEcho : public console_test::RuntimeTest<> {};

// The prompt starts at column 30, where locate put the cursor, and the typed 7 follows directly
// after it. Enter then moves the cursor to row 13, the row below the prompt.
TEST_F(TypedEntryEcho, StandsAfterThePromptWhereverTheCursorWas) {
    std::ostringstream out;
    console::ScriptedBackend scripted(console::Script::parse("7\n"), "", out);
    console::run_program(scripted, [] {
        console::locate(12, 30);
        console::input_number(" Choose a shiptype ? ");
        console::poll_key();
    });
    EXPECT_EQ(screen().row_text(12), row_with(" Choose a shiptype ? 7", 30));
    EXPECT_EQ(screen().cursor_row(), 13);
}

}  // namespace
