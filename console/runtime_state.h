#pragma once

// The state of the program's one runtime, shared by the files that carry out
// its statements: runtime.cpp (run, steps, screen, keys, random source),
// typed_entry.cpp and file_input.cpp. Nothing outside console/ includes it.
// All of it belongs to the simulator's thread: the screen memory too, which
// a backend sees only as the runtime hands it over when it waits.

#include <map>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/field_reader.h"
#include "console/random_source.h"
#include "console/screen.h"

namespace console {

struct Runtime {
    Backend* backend = nullptr;
    Screen screen;
    RandomSource random;
    int error = 0;          // the first error of the current step, 0 when none
    unsigned step_line = 0;  // the line of the step running, 0 outside a step
    std::map<int, FieldReader> files;
};

extern Runtime the_runtime;
inline Runtime& runtime() { return the_runtime; }
inline Backend& backend() { return *runtime().backend; }
inline Screen& screen_memory() { return runtime().screen; }

// Every call into the runtime passes here first: between any two of the
// simulator's statements its backend may hold it (the Pause key).
inline void hold_point() {
    Runtime& r = runtime();
    r.backend->hold_point(r.screen);
}

// Reports a fault of the program (not of its input) and ends it at once.
[[noreturn]] void program_fault(const char* what);

// A key poll or a typed entry begins: a failed step shows its box first.
void before_wait();

// The program's paths use "\" between folders as well as "/".
std::string native_path(std::string_view path);

}  // namespace console
