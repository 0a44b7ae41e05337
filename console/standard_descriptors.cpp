#include "console/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace console {

namespace {

bool is_closed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

// /dev/null on the closed descriptor `fd`. The lower ones are open by now,
// so the lowest free descriptor, which open takes, is `fd` itself.
void open_null_on(int fd) {
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened < 0 || opened == fd) return;
    ::dup2(opened, fd);
    ::close(opened);
}

}  // namespace

ClosedDescriptors open_closed_standard_descriptors() {
    ClosedDescriptors closed;
    bool* const flags[] = {&closed.input, &closed.output, &closed.error};
    for (int fd = 0; fd <= 2; ++fd) {
        if (!is_closed(fd)) continue;
        *flags[fd] = true;
        open_null_on(fd);
    }
    return closed;
}

}  // namespace console
