#pragma once

#include <string>
#include <string_view>

namespace console {

struct Terminal;

// What the runtime needs of the world outside the simulator: a window, or a
// script for tests. Every call comes from the simulator's thread.
class Backend {
public:
    virtual ~Backend() = default;

    // The simulator asks for a key and none waits. Returns once a key may
    // have come: the window after a key arrived, sleeping until then; a
    // script after typing its next key.
    // Throws ProgramEnd when the program must end now.
    virtual void await_key(Terminal& terminal) = 0;

    // The error box with its caption, its text (lines separated by "\n") and
    // the buttons Yes and No. True for Yes.
    virtual bool error_box(const std::string& caption, const std::string& text) = 0;

    // Loads a TrueType font from a file at a pixel height with style words:
    // a handle above 0, or -1 when the file can't be loaded.
    virtual int load_font(const std::string& path, int pixel_height, std::string_view style) = 0;

    // Whether `handle` names a font that `load_font` gave.
    virtual bool font_loaded(int handle) = 0;

    // The program ended by itself: "Press any key to continue" stands on
    // row 25 and the keys typed before are gone. Returns after the last key
    // (or throws ProgramEnd when the window closes first).
    virtual void await_last_key(Terminal& terminal) = 0;
};

}  // namespace console
