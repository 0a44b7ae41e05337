// The end of the process, and the errors of freeglut and Xlib that end it or
// that mean nothing.

#include "console/window/process_end.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "console/window/window_state.h"

namespace console {

void end_process(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

namespace {

// freeglut's fatal errors (no display, no OpenGL context) end here instead
// of in exit().
void on_glut_error(const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    window_failed(text);
}

int on_x_connection_lost(Display*) { window_failed("the connection to the X server broke"); }

// Errors about the screen's window mean that another client destroyed it:
// that is the window closed, and the program ends. A box that another
// client destroys gives errors about its window, before and after its
// destruction is heard of; they mean nothing. Any other error is reported
// and the program goes on.
int on_x_error(Display* display, XErrorEvent* error) {
    WindowState& w = window();
    if (error->resourceid && error->resourceid == w.screen_id) end_process(0);
    if (error->resourceid && (error->resourceid == w.box_x_id || error->resourceid == w.gone_x_id)) return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "%s: X error: %s (request %d)\n", w.program_name, text, error->request_code);
    return 0;
}

}  // namespace

// Allocates nothing: it also reports that memory ran out.
void window_failed(const char* why) {
    WindowState& w = window();
    const char* what = w.window_open ? "was lost" : "could not be opened";
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name)
        std::fprintf(stderr, "%s: the window %s (DISPLAY is not set): %s\n", w.program_name, what, why);
    else
        std::fprintf(stderr, "%s: the window %s (DISPLAY=\"%s\"): %s\n", w.program_name, what, name, why);
    end_process(1);
}

void catch_window_errors() {
    XSetIOErrorHandler(on_x_connection_lost);
    XSetErrorHandler(on_x_error);
    glutInitErrorFunc(on_glut_error);
}

}  // namespace console
