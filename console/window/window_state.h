#pragma once

// The state of the window's side of the program, shared by the files that
// make it up: the end of the process and X errors (process_end.cpp), the
// connection that hears Pause and Break (key_connection.cpp), the screen's
// window (screen_window.cpp), the error box's window (box_window.cpp) and
// the event loop (window.cpp). All of it belongs to the event loop's thread,
// except `backend`, which it shares with the simulator's thread under the
// backend's own lock.

#include <X11/Xlib.h>

#include <atomic>
#include <cstdint>
#include <memory>

#include "console/window/error_box.h"
#include "console/window/raster.h"
#include "console/window/window_backend.h"

namespace console {

struct WindowState {
    WindowBackend backend;
    const char* program_name = "voyage";
    std::atomic<bool> window_open{false};  // read by the messages of either thread

    // The screen's window.
    Display* display = nullptr;  // freeglut's connection
    int screen_window = 0;
    ::Window screen_id = 0;
    int screen_width = 0;  // the window's size as the last reshape gave it
    int screen_height = 0;
    Image screen_image;
    ScreenPicture drawn;  // what screen_image shows
    bool drawn_once = false;
    std::shared_ptr<const GlyphSet> glyphs;

    // freeglut passes neither Pause nor Break on, nor tells of a window that
    // another client destroyed: a connection of our own hears them.
    Display* key_display = nullptr;

    // The error box's window, while a box is shown.
    int box_window = 0;
    std::uint64_t box_id = 0;
    ::Window box_x_id = 0;
    ::Window gone_x_id = 0;  // a box window that another client destroyed
    ErrorBoxLayout box_layout;
    BoxButton box_focus = BoxButton::yes;
    BoxButton box_held = BoxButton::none;
    Image box_image;
};

WindowState& window();

}  // namespace console
