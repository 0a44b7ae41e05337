/*
 * Carries out the simulator's statements on one shared Runtime: steps, screen, keys, random
 * values, table lookups and the program's end. start_runtime has to come first, because hold_point
 * uses the backend it sets. An error recorded by raise_error stays pending until close_step or
 * before_wait passes it to show_error; until then the screen and random operations return without
 * effect. The end of the program travels as a thrown ProgramEnd, which run_program turns into its
 * reason.
 */
#include "console/runtime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "console/errors.h"
#include "console/numeric_template.h"
#include "console/runtime_state.h"

namespace console {

// Its backend is null until start_runtime sets it.
Runtime the_runtime;

std::string native_path(std::string_view path) {
    std::string out(path);
    for (char& ch : out)
        if (ch == '\\') ch = '/';
    return out;
}

void start_runtime(Backend& b) {
    Runtime& r = runtime();
    r.backend = &b;
    r.random = RandomSource{};
    r.error = 0;
    r.step_line = 0;
    r.files.clear();
    r.screen = Screen{};
}

const Screen& screen() { return runtime().screen; }

ProgramEnd::Reason run_program(Backend& b, const std::function<void()>& main) {
    start_runtime(b);
    try {
        // Only ProgramEnd is caught below; any other exception passes on to the caller.
        main();
    } catch (const ProgramEnd& end) {
        runtime().files.clear();
        return end.reason;
    }
    return ProgramEnd::Reason::ended;
}

// ---- steps and errors -------------------------------------------------

void program_fault(const char* what) {
    std::fprintf(stderr, "voyage: fault in the program: %s\n", what);
    std::abort();
}

void raise_error(int code) {
    if (runtime().step_line == 0) program_fault("a runtime error outside a step");
    // Later errors are dropped while one is pending, so the box names the cause and not what
    // followed from it.
    if (runtime().error == 0) runtime().error = code;
}

bool step_failed() { return runtime().error != 0; }

namespace {
// Shows the box of a failed step; the step goes on as one that has not failed.
void show_error(unsigned line) {
    const int code = runtime().error;
    // Cleared before the box, so the step can record a new error afterwards and nothing stays
    // pending if ProgramEnd is thrown.
    runtime().error = 0;
    if (!backend().error_box(screen_memory(), error_caption(code), error_box_text(code, line)))
        throw ProgramEnd{ProgramEnd::Reason::stopped};
}
}  // namespace

void detail::begin_step(unsigned line) {
    hold_point();
    if (runtime().step_line != 0) program_fault("a step inside a step");
    runtime().step_line = line;
}

void detail::close_step() {
    hold_point();
    const unsigned line = runtime().step_line;
    // The step is over before its box appears; the line is kept in a local because show_error
    // still needs it.
    runtime().step_line = 0;
    if (runtime().error != 0) show_error(line);
}

void detail::leave_step() {
    // Without this reset, the next begin_step after a caught exception would abort as a step
    // inside a step.
    runtime().step_line = 0;
    runtime().error = 0;
}

void before_wait() {
    // step_line stays set here: the step is still running and may fail again, which gives a second
    // box.
    if (runtime().error != 0) show_error(runtime().step_line);
}

// ---- screen -----------------------------------------------------------

void set_palette(int index, std::uint32_t argb) {
    hold_point();
    if (step_failed()) return;
    screen_memory().set_palette(index, argb);
}

void set_colors(int foreground, int background) {
    hold_point();
    if (step_failed()) return;
    screen_memory().set_colors(foreground, background);
}

int load_font(const std::string& path, int pixel_height, std::string_view style) {
    hold_point();
    if (step_failed()) return -1;
    return backend().load_font(native_path(path), pixel_height, style);
}

void select_font(int handle) {
    hold_point();
    if (step_failed()) return;
    if (!backend().font_loaded(handle)) {
        raise_error(invalid_handle);
        return;
    }
    screen_memory().set_font(handle);
}

void clear_screen() {
    hold_point();
    if (step_failed()) return;
    screen_memory().clear();
}

void locate(int row, int col) {
    hold_point();
    if (step_failed()) return;
    screen_memory().locate(row, col);
}

void end_row() {
    hold_point();
    if (step_failed()) return;
    screen_memory().end_row();
}

void detail::print_items(const Item* items, std::size_t count, bool end) {
    hold_point();
    if (step_failed()) return;
    Screen& s = screen_memory();
    // The callers' lists end with an extra empty item that keeps the array from having no
    // elements; count leaves it out.
    for (std::size_t i = 0; i < count; ++i) s.print_item(items[i].text());
    if (end) s.end_row();
}

namespace {
struct ScreenOutput final : TemplateOutput {
    explicit ScreenOutput(Screen& s) : screen(s) {}
    void put(std::string_view piece) override { screen.print_raw(piece); }
    Screen& screen;
};

void print_template(std::string_view pattern, std::initializer_list<float> values, bool end) {
    hold_point();
    if (step_failed()) return;
    Screen& s = screen_memory();
    ScreenOutput out(s);
    const bool made = write_template(pattern, std::span<const float>(values.begin(), values.size()), out);
    if (end && made) s.end_row();
    // Raised only after the pieces before the bad value are on the screen, since a pending error
    // would not undo them; the row is then not ended.
    if (!made) raise_error(illegal_function_call);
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
    hold_point();
    before_wait();
    return backend().next_key(screen_memory());
}

std::string wait_key() {
    while (true) {
        std::string key = poll_key();
        if (!key.empty()) return key;
    }
}

// ---- environment ---------------------------------------------------------

std::string environment(std::string_view name) {
    hold_point();
    // getenv needs a terminated string, which a string_view does not promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    return value ? value : "";
}

// ---- random source ----------------------------------------------------

float random_value() {
    hold_point();
    // A failed step draws nothing, so the generator's sequence does not advance.
    if (step_failed()) return 0;
    return runtime().random.next();
}

// ---- tables -------------------------------------------------------------

std::size_t table_index(double index, std::size_t size) {
    hold_point();
    const double whole = std::nearbyint(index);  // halves to the even number
    // Written as a negated test so that NaN, which fails both comparisons, is an error too. With
    // size 10, 8.5 gives entry 8, 9.5 rounds to 10 and fails, and -0.5 rounds to -0, which passes
    // as entry 0.
    if (!(whole >= 0 && whole < static_cast<double>(size))) {
        raise_error(subscript_out_of_range);
        return 0;
    }
    return static_cast<std::size_t>(whole);
}

// ---- end of program -----------------------------------------------------

void end_program() {
    hold_point();
    runtime().files.clear();
    // An error still pending is dropped without a box.
    runtime().error = 0;
    Screen& s = screen_memory();
    s.locate(25, 1);
    s.print_raw("Press any key to continue");
    backend().await_last_key(s);
    throw ProgramEnd{ProgramEnd::Reason::ended};
}

}  // namespace console
