/*
 * Polls a second X connection and turns its events into the end of the process, a pause or a box's
 * answer. If the connection cannot be opened, listening and reading do nothing.
 */
#include "console/window/key_connection.h"

#include <X11/keysym.h>

#include "console/window/box_window.h"
#include "console/window/process_end.h"
#include "console/window/window_state.h"

namespace console {

void open_key_connection() {
    WindowState& w = window();
    w.key_display = XOpenDisplay(DisplayString(w.display));
    listen_on_key_connection(w.screen_id);
}

void listen_on_key_connection(::Window id) {
    WindowState& w = window();
    if (!w.key_display || !id) return;
    // X keeps event masks per client, so this leaves freeglut's own selection on the window as it
    // is.
    XSelectInput(w.key_display, id, KeyPressMask | StructureNotifyMask);
    XFlush(w.key_display);
}

void read_key_connection() {
    WindowState& w = window();
    if (!w.key_display) return;
    while (XPending(w.key_display)) {
        XEvent event;
        XNextEvent(w.key_display, &event);
        if (event.type == DestroyNotify) {
            const ::Window gone = event.xdestroywindow.window;
            if (gone == w.screen_id) end_process(0);
            // box_window is already 0 once the box is answered, so the later notice of its
            // destruction gives no second answer.
            if (w.box_window && gone == w.box_x_id) box_destroyed_elsewhere();
            continue;
        }
        if (event.type != KeyPress) continue;
        const KeySym sym = XLookupKeysym(&event.xkey, 0);
        if (sym == XK_Break || (sym == XK_Pause && (event.xkey.state & ControlMask))) end_process(0);
        if (sym == XK_Pause && event.xkey.window == w.screen_id && !w.box_window) w.backend.pause();
    }
}

}  // namespace console
