// Steps: an error can arise only inside one, a step never runs inside
// another, and a wait for a key inside a failed step shows the step's box
// before it waits, so that it cannot spin on the failed step.

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "console/runtime.h"
#include "test_backend.h"

namespace {

// A fresh runtime on the test's backend, left idle afterwards.
class StepRule : public console_test::RuntimeTest<> {};

TEST_F(StepRule, AKeyPollInAFailedStepShowsTheBoxThenReadsTheKey) {
    backend.keys = {"x"};
    std::string key;
    console::step(9, [&] {
        console::select_font(-1);
        key = console::poll_key();
        EXPECT_FALSE(console::step_failed()) << "the box closed the failure";
        console::print("after the box");
    });
    EXPECT_EQ(key, "x");
    // A second box at the end of the step would make this 2, so the count also shows that the
    // failure was used up.
    ASSERT_EQ(backend.boxes.size(), 1u) << "one box, before the wait; none when the step closes";
    EXPECT_EQ(backend.boxes[0].text, "Line: 9 (in main module)\nInvalid handle\nContinue?");
    EXPECT_EQ(backend.waits, 1);
    EXPECT_EQ(console_test::screen().row_text(1), console_test::row_with("after the box"));
}

TEST_F(StepRule, ATypedEntryInAFailedStepShowsTheBoxThenTakesTheEntry) {
    // One key per wait: "4", "2" and Enter make 42, which is echoed after the prompt.
    backend.keys = {"4", "2", console::key::enter};
    float value = 0;
    console::step(12, [&] {
        console::table_index(99, 42);
        value = console::input_number("? ");
    });
    EXPECT_EQ(value, 42.0f);
    ASSERT_EQ(backend.boxes.size(), 1u);
    EXPECT_EQ(backend.boxes[0].caption, "Unhandled Error #9");
    EXPECT_EQ(console_test::screen().row_text(1), console_test::row_with("? 42"));
}

TEST_F(StepRule, NoInTheBoxBeforeAWaitEndsTheProgram) {
    backend.answers = {false};
    // This key stays untouched: with zero waits, the No must have ended the program before the
    // poll.
    backend.keys = {"x"};
    const auto reason = console::run_program(backend, [] {
        console::step(3, [] {
            console::select_font(-1);
            console::poll_key();
        });
    });
    EXPECT_EQ(reason, console::ProgramEnd::Reason::stopped);
    EXPECT_EQ(backend.waits, 0);
}

TEST_F(StepRule, AStepLeftByTheEndOfTheProgramLeavesNoErrorBehind) {
    const auto reason = console::run_program(backend, [] {
        console::step(4, [] {
            console::table_index(99, 42);
            // Leaves the step by exception with its error still pending, so no box may follow.
            throw console::ProgramEnd{console::ProgramEnd::Reason::closed};  // the window closed
        });
    });
    EXPECT_EQ(reason, console::ProgramEnd::Reason::closed);
    console::step(5, [] { EXPECT_FALSE(console::step_failed()); });  // and no step is left open
    EXPECT_TRUE(backend.boxes.empty());
}

using StepRuleDeathTest = StepRule;

TEST_F(StepRuleDeathTest, AnErrorOutsideAStepIsAFaultOfTheProgram) {
    // The statement runs in a child process, whose error output must match the text.
    EXPECT_DEATH(console::table_index(99, 42), "fault in the program: a runtime error outside a step");
}

TEST_F(StepRuleDeathTest, AStepInsideAStepIsAFaultOfTheProgram) {
    EXPECT_DEATH(console::step(1, [] { console::step(2, [] {}); }), "fault in the program: a step inside a step");
}

}  // namespace
