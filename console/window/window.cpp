// The window's side of the program: the event loop on the process's main
// thread, while the simulator runs on a thread of its own. The loop sleeps
// in poll() on its two X connections and the wake-up pipe of the backend,
// with no timeout: it wakes for X events (keys, the mouse, exposure,
// resizing, closing) and when the simulator's thread has something for it
// (a picture of the screen handed over as it waits, an error box, the end of
// the run). It draws only a new picture, or the last one when X asks.

#include "console/window/window.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <thread>

#include "console/runtime.h"
#include "console/window/box_window.h"
#include "console/window/key_connection.h"
#include "console/window/process_end.h"
#include "console/window/screen_window.h"
#include "console/window/window_state.h"

namespace console {

WindowState& window() {
    static WindowState instance;
    return instance;
}

namespace {

// What the simulator's thread left for the window: the end of its run, a
// box to open, a picture to show.
void serve_simulator() {
    WindowState& w = window();
    if (w.backend.run_ended()) end_process(0);
    if (!w.box_window)
        if (std::optional<BoxRequest> request = w.backend.take_box_request()) open_box(*request);
    show_new_picture();
}

// Handles what is there, then sleeps until an X connection or the
// simulator's thread has more.
[[noreturn]] void run_event_loop() {
    WindowState& w = window();
    pollfd waits[3] = {
        {ConnectionNumber(w.display), POLLIN, 0},
        {w.backend.wakeup().fd(), POLLIN, 0},
        {w.key_display ? ConnectionNumber(w.key_display) : -1, POLLIN, 0},
    };
    while (true) {
        without_abort([] { glutMainLoopEvent(); });
        read_key_connection();
        if (w.backend.wakeup().take()) {
            without_abort(serve_simulator);
            continue;  // freeglut draws what was served
        }
        if (XPending(w.display) || (w.key_display && XPending(w.key_display))) continue;
        while (poll(waits, 3, -1) < 0 && errno == EINTR) {
        }
    }
}

// The simulator's run, on its own thread; memory that runs out outside the
// runtime's statements (which make it error 7) ends the program as on the
// window's side.
void run_simulator(const std::function<void()>& main) {
    try {
        run_program(window().backend, main);
    } catch (const std::bad_alloc&) {
        window_failed("out of memory");
    }
    window().backend.end_run();
}

}  // namespace

void run_in_window(int& argc, char** argv, std::function<void()> main) {
    WindowState& w = window();
    if (argc > 0 && argv[0]) {
        const char* slash = std::strrchr(argv[0], '/');
        w.program_name = slash ? slash + 1 : argv[0];
    }
    std::thread([main = std::move(main)] { run_simulator(main); }).detach();

    without_abort([&] {
        // Before freeglut opens its connection: a server that goes away
        // during the start ends the program here too.
        catch_window_errors();
        glutInit(&argc, argv);
        catch_window_errors();
        glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
        create_screen_window();
        open_key_connection();
    });
    run_event_loop();
}

}  // namespace console
