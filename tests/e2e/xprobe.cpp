// xprobe close WINDOW
//   Asks a window to close as a window manager does when its close button
//   is pressed (WM_DELETE_WINDOW).
// xprobe first-frame TITLE COMMAND [ARG...]
//   Starts COMMAND and waits until a top-level window titled TITLE shows
//   anything but black (the tests' X server has a black root). Prints the
//   command's process id and the milliseconds from the start to that
//   moment; the command goes on running.
// xprobe key-latency WINDOW COUNT
//   Moves WINDOW to the top left corner, gives it the keyboard and types COUNT keys into it as XTest key
//   events, alternately "1" and BackSpace, each after a random pause of up
//   to 50 ms. Times each key from its press to the first change of the
//   window's pixels, polling the rows that a first "1" changed (found by
//   comparing the whole window, not timed; at most 24 of them). Prints min, median and max in
//   milliseconds.
// xprobe hold-display
//   Takes the lowest display number that no X server here has, the way a
//   server takes it (by binding the abstract socket "/tmp/.X11-unix/X<n>",
//   where Xvfb and Xorg fail and pass on to the next number), but serves
//   nothing: clients of ":<n>" are refused, and no server can be given the
//   number while xprobe runs. Needs no display. Prints the number and
//   holds it until it is killed or its parent ends.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: xprobe close WINDOW | xprobe first-frame TITLE COMMAND [ARG...] |"
                 " xprobe key-latency WINDOW COUNT | xprobe hold-display\n");
    return 2;
}

int ignore_errors(Display*, XErrorEvent*) { return 0; }

int close_window(Display* display, ::Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

// Whether a mapped top-level window shows a pixel that is not black. Read
// from the root window, over the part of the window that is on the screen.
bool shows_something(Display* display, ::Window window) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a) || a.map_state != IsViewable) return false;
    const int screen_w = DisplayWidth(display, DefaultScreen(display));
    const int screen_h = DisplayHeight(display, DefaultScreen(display));
    const int x0 = a.x < 0 ? 0 : a.x, y0 = a.y < 0 ? 0 : a.y;
    const int x1 = a.x + a.width > screen_w ? screen_w : a.x + a.width;
    const int y1 = a.y + a.height > screen_h ? screen_h : a.y + a.height;
    if (x1 <= x0 || y1 <= y0) return false;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x0, y0, static_cast<unsigned>(x1 - x0),
                              static_cast<unsigned>(y1 - y0), AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; ++y)
        for (int x = 0; x < image->width && !found; ++x)
            if ((XGetPixel(image, x, y) & 0xFFFFFF) != 0) found = true;
    XDestroyImage(image);
    return found;
}

::Window find_window(Display* display, const char* title) {
    ::Window root_return, parent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count)) return 0;
    ::Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

int first_frame(Display* display, const char* title, char** command) {
    // The command must not share our X connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    const auto limit = start + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < limit) {
        const ::Window window = find_window(display, title);
        if (window && shows_something(display, window)) {
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
            std::printf("%d %.1f\n", static_cast<int>(pid), ms.count());
            return 0;
        }
        usleep(1000);
    }
    std::fprintf(stderr, "xprobe: no frame of \"%s\" within 20 s\n", title);
    std::printf("%d -1\n", static_cast<int>(pid));
    return 1;
}

// The pixels of rows y0 to y1 - 1 of a window, as one text to compare.
std::string band(Display* display, ::Window window, int width, int y0, int y1) {
    XImage* image = XGetImage(display, window, 0, y0, static_cast<unsigned>(width), static_cast<unsigned>(y1 - y0),
                              AllPlanes, ZPixmap);
    if (!image) return {};
    std::string pixels(image->data, static_cast<std::size_t>(image->bytes_per_line) * image->height);
    XDestroyImage(image);
    return pixels;
}

// The first and one past the last row in which two pictures of a whole
// window differ.
std::pair<int, int> changed_rows(const std::string& a, const std::string& b, int height) {
    const std::size_t line = a.size() / static_cast<std::size_t>(height);
    int first = -1, last = -1;
    for (int y = 0; y < height; ++y)
        if (a.compare(y * line, line, b, y * line, line) != 0) {
            if (first < 0) first = y;
            last = y;
        }
    return {first, last + 1};
}

void press(Display* display, KeySym sym) {
    const KeyCode code = XKeysymToKeycode(display, sym);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

// Waits until rows y0 to y1 - 1 differ from `before`; the milliseconds
// from `start`, or -1 after 10 s.
double wait_change(Display* display, ::Window window, int width, int y0, int y1, const std::string& before,
                   std::chrono::steady_clock::time_point start) {
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        if (band(display, window, width, y0, y1) != before)
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    return -1;
}

int key_latency(Display* display, ::Window window, int count) {
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
        std::fprintf(stderr, "xprobe: the X server has no XTest\n");
        return 1;
    }
    XWindowAttributes a;
    if (!XGetWindowAttributes(display, window, &a)) {
        std::fprintf(stderr, "xprobe: no window %lu\n", window);
        return 1;
    }
    // Only a window wholly on the screen gives its pixels.
    XMoveWindow(display, window, 0, 0);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    usleep(200000);
    const auto start = std::chrono::steady_clock::now();

    // A first "1" finds the rows it changes; BackSpace takes it back.
    const std::string whole = band(display, window, a.width, 0, a.height);
    press(display, XK_1);
    if (wait_change(display, window, a.width, 0, a.height, whole, start) < 0) {
        std::fprintf(stderr, "xprobe: a first key changed nothing within 10 s\n");
        return 1;
    }
    usleep(100000);
    // At most 24 rows, so that one look costs the same in any window.
    const auto [y0, changed_end] = changed_rows(whole, band(display, window, a.width, 0, a.height), a.height);
    const int y1 = std::min(changed_end, y0 + 24);
    press(display, XK_BackSpace);
    if (wait_change(display, window, a.width, y0, y1, band(display, window, a.width, y0, y1),
                    std::chrono::steady_clock::now()) < 0) {
        std::fprintf(stderr, "xprobe: BackSpace changed nothing within 10 s\n");
        return 1;
    }
    usleep(100000);

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pause_us(0, 50000);
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        usleep(static_cast<useconds_t>(pause_us(random)));
        const std::string before = band(display, window, a.width, y0, y1);
        const auto pressed = std::chrono::steady_clock::now();
        press(display, i % 2 == 0 ? XK_1 : XK_BackSpace);
        const double taken = wait_change(display, window, a.width, y0, y1, before, pressed);
        if (taken < 0) {
            std::fprintf(stderr, "xprobe: key %d changed nothing within 10 s\n", i + 1);
            return 1;
        }
        ms.push_back(taken);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%.1f %.1f %.1f\n", ms.front(), ms[ms.size() / 2], ms.back());
    return 0;
}

// A Unix socket address: abstract (a leading NUL, no trailing one) or a path.
socklen_t unix_address(sockaddr_un& address, const std::string& name, bool abstract) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    const std::size_t skip = abstract ? 1 : 0;
    std::memcpy(address.sun_path + skip, name.data(), name.size());
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + skip + name.size() + (abstract ? 0 : 1));
}

int hold_display() {
    // Ends with the test that started it, even if the test is killed.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) return 0;
    for (int n = 0; n < 65536 - 6000; ++n) {
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(n);
        sockaddr_un address;
        const int held = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (held < 0) break;
        if (bind(held, reinterpret_cast<sockaddr*>(&address), unix_address(address, name, true)) != 0) {
            close(held);
            continue;
        }
        // A server that has no abstract socket (another network namespace
        // sharing /tmp, or one started with -nolisten local) may still
        // serve the number on its path.
        const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool served =
            connect(probe, reinterpret_cast<sockaddr*>(&address), unix_address(address, name, false)) == 0;
        close(probe);
        if (served) {
            close(held);
            continue;
        }
        std::printf("%d\n", n);
        std::fflush(stdout);
        for (;;) pause();
    }
    std::fprintf(stderr, "xprobe: no display number is free\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "hold-display") return hold_display();
    if (argc < 3) return usage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: can't open the display\n");
        return 1;
    }
    XSetErrorHandler(ignore_errors);  // windows come and go while we look
    const std::string what = argv[1];
    if (what == "close" && argc == 3) return close_window(display, std::strtoul(argv[2], nullptr, 0));
    if (what == "first-frame" && argc >= 4) return first_frame(display, argv[2], argv + 3);
    if (what == "key-latency" && argc == 4)
        return key_latency(display, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]));
    return usage();
}
