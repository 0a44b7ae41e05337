#pragma once

// The text-screen runtime as the simulator sees it: screen, printing,
// numbers, keys, typed entries, files, the environment, the random source,
// numbered errors and the end of the program. One runtime serves a run; its
// calls come from the simulator's thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "console/backend.h"
#include "console/keys.h"
#include "console/number_text.h"
#include "console/precision.h"
#include "console/screen.h"

namespace console {

// Starts a fresh runtime on `backend`: new screen, empty key buffer, the
// random source at its start, no files open, no error pending.
void start_runtime(Backend& backend);

// Runs `main` on the calling thread with a fresh runtime and gives the
// reason it ended.
ProgramEnd::Reason run_program(Backend& backend, const std::function<void()>& main);

// The screen memory of the runtime, as the simulator's last statement left
// it: for the simulator's thread (and tests, after a run).
const Screen& screen();

// ---- steps and errors -------------------------------------------------
// The step rule. The program runs each statement that can fail as a step:
// step(N, statement) runs the statement (a function, usually a lambda) and
// then closes the step; N is the number the error box shows as "Line: N".
// A failing operation records its error and gives its neutral result (0,
// an empty text, entry 0 of a table); the later screen, file and random
// operations of the same step do nothing; when the step closes after a
// failure, the error box shows the step's first error. Yes goes on after the
// step, No ends the program at once. Statements that cannot fail need no
// step.
//
// So that no fault in the steps goes unnoticed:
// - an error can arise only inside a step: an error outside one, or a step
//   inside a step, is a fault of the program, which it reports on standard
//   error before it ends at once (abort);
// - a key poll or a typed entry inside a failed step first shows the step's
//   error box (the step goes on as one that has not failed) and then reads
//   the keys: no wait for a key ever spins on a failed step.
void raise_error(int code);  // only the first error of a step counts
bool step_failed();

namespace detail {
void begin_step(unsigned line);
void close_step();   // shows the box when the step failed
void leave_step();   // a step left by an exception: no box
}  // namespace detail

template <class Statement>
decltype(auto) step(unsigned line, Statement&& statement) {
    struct Leave {
        bool closed = false;
        ~Leave() {
            if (!closed) detail::leave_step();
        }
    } leave;
    detail::begin_step(line);
    if constexpr (std::is_void_v<std::invoke_result_t<Statement&>>) {
        statement();
        leave.closed = true;
        detail::close_step();
    } else {
        decltype(auto) result = statement();
        leave.closed = true;
        detail::close_step();
        return result;
    }
}

// ---- screen -----------------------------------------------------------
void set_palette(int index, std::uint32_t argb);  // 0xAARRGGBB
void set_colors(int foreground, int background);
int load_font(const std::string& path, int pixel_height, std::string_view style);
void select_font(int handle);  // error 258 for a handle no font has
void clear_screen();
void locate(int row, int col);
void end_row();

// A print list of texts and numbers (a number prints as its decimal text and
// one blank), staying on the row; print_line ends the row after it.
namespace detail {
class Item {
public:
    Item(std::string_view text) : text_(text) {}
    Item(const std::string& text) : text_(text) {}
    Item(const char* text) : text_(text) {}
    Item(float number) : number_(decimal_text(number)) { with_blank(); }
    Item(double number) : number_(decimal_text(number)) { with_blank(); }
    Item(Single number) : Item(float(number)) {}
    template <class T> Item(T) = delete;  // say float or double
    Item(const Item&) = delete;
    std::string_view text() const { return number_.size ? number_.view() : text_; }

private:
    void with_blank() { number_.chars[number_.size++] = ' '; }
    std::string_view text_;
    NumberText number_;
};
void print_items(const Item* items, std::size_t count, bool end);
}  // namespace detail

template <class... Items>
void print(const Items&... items) {
    const detail::Item list[] = {items..., ""};
    detail::print_items(list, sizeof...(Items), false);
}

template <class... Items>
void print_line(const Items&... items) {
    const detail::Item list[] = {items..., ""};
    detail::print_items(list, sizeof...(Items), true);
}

// Values through a numeric template, printed from the cursor without the
// fit test. An infinite or undefined value is error 5: what the template
// made before it stays, the rest of the print is not done.
void print_using(std::string_view pattern, std::initializer_list<float> values);
void print_using_line(std::string_view pattern, std::initializer_list<float> values);

// ---- keys and typed entries ------------------------------------------
// A key poll: the next key typed; when none waits, the screen is shown and
// the simulator sleeps until one comes (it never keeps a core busy).
std::string poll_key();
// Key polls until a key comes; gives that key.
std::string wait_key();
// Prints the prompt, echoes the keys that keep a valid number, ends the
// row at Enter; an empty entry gives 0.
float input_number(std::string_view prompt);

// ---- environment, files ------------------------------------------------
std::string environment(std::string_view name);  // empty when not set
// File paths take "\" as a folder separator as well as "/". Running out
// of memory while reading is error 7.
void open_input(std::string_view path, int file_number);
std::string input_text(int file_number);
void skip_text_field(int file_number);  // a text field read and dropped
float input_number_field(int file_number);
void close_file(int file_number);

// ---- random source ----------------------------------------------------
float random_value();

// ---- tables -------------------------------------------------------------
// The entry of a table for a number: rounded to the nearest whole number,
// halves to the even one; outside 0 to size-1 error 9 and entry 0.
std::size_t table_index(double index, std::size_t size);

template <class Table>
auto& entry(Table& table, double index) {
    return table[table_index(index, std::size(table))];
}

// ---- end of program -----------------------------------------------------
// Closes the files, prints "Press any key to continue" on row 25, discards
// the keys typed before, waits for a key, then ends the program.
[[noreturn]] void end_program();

}  // namespace console
