#pragma once

// What a backend sees of the runtime: the screen memory and key buffer that
// the simulator's thread shares with the backend's threads, and the end of a
// run.

#include <atomic>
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

// The lock of the terminal. The simulator's thread takes it for every
// statement that touches the screen or the keys, about a hundred times a
// watch, and almost always finds it free: taking a free lock is one atomic
// compare-and-swap, giving it back one exchange. A thread that finds it
// taken sleeps until it is given back (a futex lock).
class TerminalMutex {
public:
    void lock() {
        int state = unlocked;
        if (state_.compare_exchange_strong(state, taken, std::memory_order_acquire)) return;
        if (state != sleeper) state = state_.exchange(sleeper, std::memory_order_acquire);
        while (state != unlocked) {
            state_.wait(sleeper, std::memory_order_relaxed);
            state = state_.exchange(sleeper, std::memory_order_acquire);
        }
    }
    bool try_lock() {
        int state = unlocked;
        return state_.compare_exchange_strong(state, taken, std::memory_order_acquire);
    }
    void unlock() {
        if (state_.exchange(unlocked, std::memory_order_release) == sleeper) state_.notify_one();
    }

private:
    static constexpr int unlocked = 0, taken = 1, sleeper = 2;  // taken, a thread asleep on it
    std::atomic<int> state_{unlocked};
};

// What the simulator's thread shares with a backend's threads. Hold `mutex`
// to read or change `screen` and `keys`; notify `key_arrived` after a push.
struct Terminal {
    TerminalMutex mutex;
    std::condition_variable_any key_arrived;
    Screen screen;
    KeyBuffer keys;
};

// The one terminal of the program.
extern Terminal the_terminal;
inline Terminal& terminal() { return the_terminal; }

}  // namespace console
