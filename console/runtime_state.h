#pragma once

// The state of the program's one runtime, shared by the files that carry out
// its statements: runtime.cpp (run, steps, screen, keys, random source),
// typed_entry.cpp and file_input.cpp. Nothing outside console/ includes it.

#include <map>
#include <string>
#include <string_view>

#include "console/backend.h"
#include "console/field_reader.h"
#include "console/random_source.h"
#include "console/terminal.h"

namespace console {

struct Runtime {
    Backend* backend = nullptr;
    RandomSource random;
    int error = 0;  // the first error of the current step, 0 when none
    std::map<int, FieldReader> files;
};

Runtime& runtime();
inline Backend& backend() { return *runtime().backend; }

template <class Change>
void change_screen(Change change) {
    std::lock_guard lock(terminal().mutex);
    change(terminal().screen);
}

// The program's paths use "\" between folders as well as "/".
std::string native_path(std::string_view path);

}  // namespace console
