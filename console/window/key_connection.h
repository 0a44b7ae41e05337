#pragma once

#include <X11/Xlib.h>

namespace console {

// A connection of our own to the X server, beside freeglut's: it hears the
// keys that freeglut does not pass on (Pause, Break) and the destruction of
// our windows by another client.
void open_key_connection();

// Has the connection hear the key presses of window `id` and whether it is
// destroyed.
void listen_on_key_connection(::Window id);

// Handles what the connection heard. Ctrl+Break (Break, or Ctrl with Pause)
// ends the program at once, in any of our windows; Pause in the screen's
// window holds the program until the next key. The screen's window
// destroyed is the window closed; a box destroyed is the answer No. Called
// before every key that freeglut gives, so the order of the keys is kept.
void read_key_connection();

}  // namespace console
