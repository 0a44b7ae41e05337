#pragma once

#include <atomic>
#include <string>
#include <string_view>

namespace console {

class Screen;

// Ends the simulator's run: thrown on its thread and caught where the run
// was started.
struct ProgramEnd {
    enum class Reason {
        ended,    // the program ended by itself, after its last key
        stopped,  // an error box was answered No
        closed,   // the window was closed or the program was broken off
        used_up,  // a script ran out of keys while the simulator waited
    };
    Reason reason;
};

// What the runtime needs of the world outside the simulator: a window, or a
// script for tests. Every call comes from the simulator's thread, which owns
// the screen memory: a backend sees the screen only as these calls hand it
// over, at the moments the simulator waits.
class Backend {
public:
    virtual ~Backend() = default;

    // A key poll: the next key typed. When none waits, shows `screen` and
    // waits for one: the window until the user types, a script types its
    // next key. Throws ProgramEnd when the program must end now.
    virtual std::string next_key(const Screen& screen) = 0;

    // The error box over `screen`, with its caption, its text (lines
    // separated by "\n") and the buttons Yes and No. True for Yes.
    virtual bool error_box(const Screen& screen, const std::string& caption, const std::string& text) = 0;

    // Loads a TrueType font from a file at a pixel height with style words:
    // a handle above 0, or -1 when the file can't be loaded.
    virtual int load_font(const std::string& path, int pixel_height, std::string_view style) = 0;

    // Whether `handle` names a font that `load_font` gave.
    virtual bool font_loaded(int handle) = 0;

    // The program ended by itself: "Press any key to continue" stands on
    // row 25 of `screen`. Discards the keys typed before, shows the screen
    // and returns after one more key (or throws ProgramEnd when the window
    // closes first).
    virtual void await_last_key(const Screen& screen) = 0;

    // The runtime passes here at each of its calls: while a hold is asked
    // for (the Pause key), the simulator's thread stops here, `screen`
    // shown, until the hold ends.
    void hold_point(const Screen& screen) {
        if (hold_asked_.load(std::memory_order_relaxed)) hold(screen);
    }

protected:
    // Holds the simulator's thread until the hold ends.
    virtual void hold(const Screen&) {}

    // Set by the backend's own thread when the simulator should stop at its
    // next call; the backend's lock says whether it still should.
    std::atomic<bool> hold_asked_{false};
};

}  // namespace console
