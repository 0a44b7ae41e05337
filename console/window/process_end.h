#pragma once

#include <new>

namespace console {

// Ends the process without running destructors: the simulator's thread may
// be anywhere in its run.
[[noreturn]] void end_process(int status);

// The one line said when there is no window to run in, or no more (no X
// display, no OpenGL, the X server gone, no memory left for the window),
// on standard error; then the process ends with status 1.
[[noreturn]] void window_failed(const char* why);

// Has freeglut's fatal errors and Xlib's errors end here: before freeglut
// opens its connection, and again after, over what freeglut set.
void catch_window_errors();

// Runs a piece of the window's work; running out of memory in it is a
// window that failed, not an abort.
template <class Work>
void without_abort(Work work) {
    try {
        work();
    } catch (const std::bad_alloc&) {
        window_failed("out of memory");
    }
}

}  // namespace console
