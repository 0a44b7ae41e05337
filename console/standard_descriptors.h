#pragma once

namespace console {

// Which of the standard descriptors were closed when the process started.
struct ClosedDescriptors {
    bool input = false;   // 0
    bool output = false;  // 1
    bool error = false;   // 2
};

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so
// that none of them is taken by a descriptor the program opens later (a
// pipe, the X connection, a file), which would then receive what is written
// to standard output or standard error. Call it first thing in main, before
// anything opens a descriptor.
ClosedDescriptors open_closed_standard_descriptors();

}  // namespace console
