#pragma once

// A backend for the console's unit tests: keys come from a list, one per
// wait; error boxes are recorded and answered from a list (Yes when it runs
// out); the last-key wait records what the screen showed at that moment.

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "console/backend.h"
#include "console/runtime.h"
#include "tests/support/idle_runtime.h"

namespace console_test {

struct Box {
    std::string caption;
    std::string text;
};

class TestBackend : public console::Backend {
public:
    std::deque<std::string> keys;     // typed one per wait
    std::deque<bool> answers;         // of the error boxes, Yes when empty
    std::vector<Box> boxes;           // every box shown, in order
    std::set<int> fonts = {32};       // handles that count as loaded
    int waits = 0;                    // calls of next_key
    std::string font_path;            // as the last load_font got it

    // What await_last_key saw.
    bool last_key_awaited = false;
    std::string row_25;
    int cursor_row = 0;
    int cursor_col = 0;

    std::string next_key(const console::Screen&) override {
        ++waits;
        if (keys.empty()) throw console::ProgramEnd{console::ProgramEnd::Reason::used_up};
        std::string key = keys.front();
        keys.pop_front();
        return key;
    }

    bool error_box(const console::Screen&, const std::string& caption, const std::string& text) override {
        boxes.push_back({caption, text});
        if (answers.empty()) return true;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }

    int load_font(const std::string& path, int, std::string_view) override {
        font_path = path;
        return 32;
    }
    bool font_loaded(int handle) override { return fonts.count(handle) != 0; }

    void await_last_key(const console::Screen& screen) override {
        last_key_awaited = true;
        row_25 = screen.row_text(25);
        cursor_row = screen.cursor_row();
        cursor_col = screen.cursor_col();
    }
};

// A fixture whose test runs on a fresh runtime started on `backend`; the
// runtime is left idle when the test is done, so that it keeps no pointer
// to the destroyed backend. `Base` is testing::Test or a
// testing::TestWithParam.
template <class Base = testing::Test>
class RuntimeTest : public Base {
protected:
    void SetUp() override { console::start_runtime(backend); }
    void TearDown() override { test_support::leave_runtime_idle(); }
    TestBackend backend;
};

template <class Param>
using RuntimeTestWithParam = RuntimeTest<testing::TestWithParam<Param>>;

// The screen of the running (or last) runtime.
inline const console::Screen& screen() { return console::screen(); }

// A row of 80 characters: `text` from column `col` on, blanks elsewhere.
inline std::string row_with(const std::string& text, int col = 1) {
    std::string row(80, ' ');
    row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row.substr(0, 80);
}

}  // namespace console_test
