// xprobe close WINDOW
//   Asks a window to close as a window manager does when its close button
//   is pressed (WM_DELETE_WINDOW).
// xprobe first-frame TITLE COMMAND [ARG...]
//   Starts COMMAND and waits until a top-level window titled TITLE shows
//   anything but black (the tests' X server has a black root). Prints the
//   command's process id and the milliseconds from the start to that
//   moment; the command goes on running.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: xprobe close WINDOW | xprobe first-frame TITLE COMMAND [ARG...]\n");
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

}  // namespace

int main(int argc, char** argv) {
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
    return usage();
}
