#include "console/window/wakeup.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace console {

Wakeup::Wakeup() {
    int ends[2];
    // Non-blocking ends let take() read until the pipe is empty and then return instead of waiting
    // for more.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("pipe");
        std::_Exit(1);
    }
    read_end_ = ends[0];
    write_end_ = ends[1];
}

Wakeup::~Wakeup() {
    ::close(read_end_);
    ::close(write_end_);
}

void Wakeup::signal() {
    if (pending_.exchange(true)) return;
    const char byte = 1;
    while (::write(write_end_, &byte, 1) < 0 && errno == EINTR) {
    }
}

// The pipe is emptied before the flag is taken: a signal that comes in
// between finds the flag still set and writes nothing, and this take sees
// it. Taking the flag first would let such a signal write a byte that the
// emptying then eats, leaving the flag set with the pipe empty: every later
// signal would return early and the loop would sleep through them.
bool Wakeup::take() {
    char bytes[64];
    while (::read(read_end_, bytes, sizeof bytes) > 0) {
    }
    return pending_.exchange(false);
}

}  // namespace console
