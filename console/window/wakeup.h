#pragma once

#include <atomic>

namespace console {

// Wakes the window's event loop from another thread: a pipe whose reading
// end the loop waits on beside its X connections. Signals that come before
// the loop takes them count as one.
class Wakeup {
public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;

    // Any thread: the loop should look at what the simulator left for it.
    void signal();
    // The loop's thread: whether a signal came since the last take; empties
    // the pipe.
    bool take();
    // The descriptor to wait on for reading.
    int fd() const { return read_end_; }

private:
    int read_end_ = -1;
    int write_end_ = -1;
    std::atomic<bool> pending_{false};
};

}  // namespace console
