#pragma once

#include <functional>

namespace console {

// Runs a program in the real window: starts `main` with a fresh runtime on
// a thread of its own, creates the window "Untitled" and runs the event
// loop on the calling thread. The window shows the text screen, puts the
// keys into the key buffer and shows the error boxes. Pause holds the
// program until the next key, which the pause takes. The process ends with
// status 0 when the program's run ends (by itself or from an error box),
// and at once when the window is closed (or destroyed by another client) or
// Ctrl+Break is pressed; with status 1 and one line on stderr when the
// window can't be opened (no X display, no OpenGL), the X server goes away
// or memory runs out outside the runtime's statements. argc and argv go to
// freeglut.
[[noreturn]] void run_in_window(int& argc, char** argv, std::function<void()> main);

}  // namespace console
