/*
 * Carries out the program's screen, key, random and table operations on one shared runtime and one
 * shared terminal. A failing operation leaves its code in the runtime, and those that test it then
 * do nothing until end_step() clears it and asks the backend whether to go on. The end of the
 * program travels as a ProgramEnd exception up to run_program(). start_runtime() has to come
 * first, as it sets the backend that the others call.
 */
#include "console/runtime.h"

#include <cmath>
#include <cstdlib>

#include "console/errors.h"
#include "console/numeric_template.h"
#include "console/runtime_state.h"

namespace console {

Runtime& runtime() {
    static Runtime instance;
    return instance;
}

std::string native_path(std::string_view path) {
    std::string out(path);
    for (char& ch : out)
        if (ch == '\\') ch = '/';
    return out;
}

Terminal& terminal() {
    static Terminal instance;
    return instance;
}

void start_runtime(Backend& b) {
    Runtime& r = runtime();
    // The address is kept, so the backend must outlive the run.
    r.backend = &b;
    r.random = RandomSource{};
    r.error = 0;
    r.files.clear();
    // One lock covers both resets, so a thread that takes the mutex never finds the new screen
    // with the old keys.
    std::lock_guard lock(terminal().mutex);
    terminal().screen = Screen{};
    terminal().keys.clear();
}

ProgramEnd::Reason run_program(Backend& b, const std::function<void()>& main) {
    start_runtime(b);
    try {
        main();
    } catch (const ProgramEnd& end) {
        runtime().files.clear();
        return end.reason;
    }
    return ProgramEnd::Reason::ended;
}

// ---- steps and errors -------------------------------------------------

void raise_error(int code) {
    if (runtime().error == 0) runtime().error = code;
}

bool step_failed() { return runtime().error != 0; }

void end_step(unsigned line) {
    const int code = runtime().error;
    if (code == 0) return;
    // Cleared before the box is shown, so the next step starts without an error if the answer is
    // to go on.
    runtime().error = 0;
    if (!backend().error_box(error_caption(code), error_box_text(code, line)))
        throw ProgramEnd{ProgramEnd::Reason::stopped};
}

// ---- screen -----------------------------------------------------------

void set_palette(int index, std::uint32_t argb) {
    if (step_failed()) return;
    change_screen([&](Screen& s) { s.set_palette(index, argb); });
}

void set_colors(int foreground, int background) {
    if (step_failed()) return;
    change_screen([&](Screen& s) { s.set_colors(foreground, background); });
}

int load_font(const std::string& path, int pixel_height, std::string_view style) {
    if (step_failed()) return -1;
    return backend().load_font(native_path(path), pixel_height, style);
}

void select_font(int handle) {
    if (step_failed()) return;
    // Tested before the screen is changed, so an unknown handle leaves the current font selected.
    if (!backend().font_loaded(handle)) {
        raise_error(invalid_handle);
        return;
    }
    change_screen([&](Screen& s) { s.set_font(handle); });
}

void clear_screen() {
    if (step_failed()) return;
    change_screen([](Screen& s) { s.clear(); });
}

void locate(int row, int col) {
    if (step_failed()) return;
    change_screen([&](Screen& s) { s.locate(row, col); });
}

void end_row() {
    if (step_failed()) return;
    change_screen([](Screen& s) { s.end_row(); });
}

void detail::print_items(const std::string* items, std::size_t count, bool end) {
    if (step_failed()) return;
    change_screen([&](Screen& s) {
        // The count leaves out the empty text that print() and print_line() append to keep their
        // array from having no elements; print_line() without items thus just ends the row.
        for (std::size_t i = 0; i < count; ++i) s.print_item(items[i]);
        if (end) s.end_row();
    });
}

namespace {
void print_template(std::string_view pattern, std::initializer_list<float> values, bool end) {
    if (step_failed()) return;
    const TemplateText made = format_template(pattern, std::span<const float>(values.begin(), values.size()));
    change_screen([&](Screen& s) {
        s.print_raw(made.text);
        // Pattern "# #" with 1 and infinity prints "1 ", leaves the row open and raises the error.
        if (end && !made.failed) s.end_row();
    });
    if (made.failed) raise_error(illegal_function_call);
}
}  // namespace

void print_using(std::string_view pattern, std::initializer_list<float> values) {
    print_template(pattern, values, false);
}

void print_using_line(std::string_view pattern, std::initializer_list<float> values) {
    print_template(pattern, values, true);
}

// ---- keys ----------------------------------------------------------------

std::string poll_key() {
    if (step_failed()) return {};
    {
        // The block ends the lock before the wait below, so another thread can take the mutex to
        // add a key meanwhile.
        std::lock_guard lock(terminal().mutex);
        if (!terminal().keys.empty()) return terminal().keys.pop();
    }
    backend().await_key(terminal());
    std::lock_guard lock(terminal().mutex);
    return terminal().keys.pop();
}

// ---- environment ---------------------------------------------------------

std::string environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    // getenv gives null for a name that is not set, and a string must not be built from null.
    return value ? value : "";
}

// ---- random source ----------------------------------------------------

float random_value() {
    // A failed step draws nothing, so the sequence does not advance.
    if (step_failed()) return 0;
    return runtime().random.next();
}

// ---- tables -------------------------------------------------------------

std::size_t table_index(double index, std::size_t size) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4; -0.5 gives a negative zero, which
    // passes as entry 0.
    const double whole = std::nearbyint(index);  // halves to the even number
    // Written as a negated range test so that NaN, for which both comparisons are false, is an
    // error too.
    if (!(whole >= 0 && whole < static_cast<double>(size))) {
        raise_error(subscript_out_of_range);
        return 0;
    }
    return static_cast<std::size_t>(whole);
}

// ---- end of program -----------------------------------------------------

void end_program() {
    runtime().files.clear();
    // A pending error is dropped, so no error box follows the closing prompt.
    runtime().error = 0;
    {
        std::lock_guard lock(terminal().mutex);
        terminal().screen.locate(25, 1);
        terminal().screen.print_raw("Press any key to continue");
        // Keys typed ahead are discarded, so they cannot answer the prompt. The lock ends with
        // this block, before the wait.
        terminal().keys.clear();
    }
    backend().await_last_key(terminal());
    throw ProgramEnd{ProgramEnd::Reason::ended};
}

}  // namespace console
