#pragma once

// The text-screen runtime as the simulator sees it: screen, printing,
// numbers, keys, typed entries, files, the environment, the random source,
// numbered errors and the end of the program. One runtime serves a run; its
// calls come from the simulator's thread.
//
// Errors follow the step rule. A failing operation records its error and
// gives its neutral result (0, an empty text, entry 0 of a table); the later
// screen, keyboard, file and random operations of the same step do nothing;
// end_step(N) closes a step, and when the step failed it shows the error
// box for "Line: N". Yes goes on, No ends the program at once.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/keys.h"
#include "console/number_text.h"
#include "console/screen.h"
#include "console/terminal.h"

namespace console {

// Starts a fresh runtime on `backend`: new screen, empty key buffer, the
// random source at its start, no files open, no error pending.
void start_runtime(Backend& backend);

// Runs `main` on the calling thread with a fresh runtime and gives the
// reason it ended.
ProgramEnd::Reason run_program(Backend& backend, const std::function<void()>& main);

// ---- steps and errors -------------------------------------------------
void raise_error(int code);  // only the first error of a step counts
bool step_failed();
void end_step(unsigned line);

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
inline std::string item(const std::string& text) { return text; }
inline std::string item(const char* text) { return text; }
inline std::string item(float number) { return number_text(number) + " "; }
inline std::string item(double number) { return number_text(number) + " "; }
template <class T> std::string item(T) = delete;  // say float or double
void print_items(const std::string* items, std::size_t count, bool end);
}  // namespace detail

template <class... Items>
void print(const Items&... items) {
    const std::string texts[] = {detail::item(items)..., std::string()};
    detail::print_items(texts, sizeof...(Items), false);
}

template <class... Items>
void print_line(const Items&... items) {
    const std::string texts[] = {detail::item(items)..., std::string()};
    detail::print_items(texts, sizeof...(Items), true);
}

// Values through a numeric template, printed from the cursor without the
// fit test. An infinite or undefined value is error 5: what the template
// made before it stays, the rest of the print is not done.
void print_using(std::string_view pattern, std::initializer_list<float> values);
void print_using_line(std::string_view pattern, std::initializer_list<float> values);

// ---- keys and typed entries ------------------------------------------
// A key poll: the empty text when no key waits; it never keeps a core busy.
std::string poll_key();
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
