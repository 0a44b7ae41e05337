#pragma once

// What a backend sees of the runtime: the screen memory and key buffer that
// the simulator's thread shares with the backend's threads, and the end of a
// run.

#include <condition_variable>
#include <mutex>

#include "console/keys.h"
#include "console/screen.h"

namespace console {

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

// What the simulator's thread shares with a backend's threads. Hold `mutex`
// to read or change `screen` and `keys`; notify `key_arrived` after a push.
struct Terminal {
    std::mutex mutex;
    std::condition_variable key_arrived;
    Screen screen;
    KeyBuffer keys;
};

// The one terminal of the program.
Terminal& terminal();

}  // namespace console
