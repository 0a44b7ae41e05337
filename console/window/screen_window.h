#pragma once

namespace console {

// Creates the screen's window "Untitled", sized for the font of the picture
// it starts with, with its OpenGL context; ends the process with one line
// on stderr when that fails.
void create_screen_window();

// Draws the picture that the simulator handed over, when there is a new
// one, into the screen's image and has the window show it. A new font gives
// the window its new size.
void show_new_picture();

}  // namespace console
