// The window's side of the program: the screen's window and the error box
// on freeglut, served by one event loop on the process's main thread while
// the simulator runs on a thread of its own. The loop sleeps in poll() on
// its two X connections and the wake-up pipe of the backend, with no
// timeout: it wakes for X events (keys, the mouse, exposure, resizing,
// closing) and when the simulator's thread has something for it (a screen
// to show before it waits, an error box, the end of the run). It draws only
// when the screen memory changed or X asks for it.

#include "console/window/window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "console/keys.h"
#include "console/runtime.h"
#include "console/terminal.h"
#include "console/window/error_box.h"
#include "console/window/raster.h"
#include "console/window/window_backend.h"

namespace console {

namespace {

// Everything here belongs to the event loop's thread; the backend is shared
// with the simulator's thread through its own lock.
struct WindowState {
    WindowBackend backend;
    const char* program_name = "voyage";
    bool window_open = false;

    Display* display = nullptr;  // freeglut's connection
    int screen_window = 0;
    int screen_width = 0;  // the window's size as the last reshape gave it
    int screen_height = 0;
    Image screen_image;
    ScreenPicture drawn;  // what screen_image shows
    bool drawn_once = false;
    std::shared_ptr<const GlyphSet> glyphs;

    // freeglut passes neither Pause nor Break on: a connection of our own
    // to the X server hears the key presses of our windows for them, and
    // the destruction of a box by another client.
    Display* key_display = nullptr;
    ::Window screen_id = 0;
    bool paused = false;

    int box_window = 0;
    std::uint64_t box_id = 0;
    ::Window box_x_id = 0;
    ::Window gone_x_id = 0;  // a box window that another client destroyed
    ErrorBoxLayout box_layout;
    BoxButton box_focus = BoxButton::yes;
    BoxButton box_held = BoxButton::none;
    Image box_image;
};

WindowState& window() {
    static WindowState instance;
    return instance;
}

// Ends the process without running destructors: the simulator's thread may
// be anywhere in its run.
[[noreturn]] void end_process(int status) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(status);
}

// "DISPLAY=":0"" or "DISPLAY is not set", for the messages below.
std::string display_named() {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) return "DISPLAY is not set";
    return std::string("DISPLAY=\"") + name + "\"";
}

// The one line said when there is no window to run in, or no more.
[[noreturn]] void window_failed(const std::string& why) {
    WindowState& w = window();
    std::fprintf(stderr, "%s: the window %s (%s): %s\n", w.program_name,
                 w.window_open ? "was lost" : "could not be opened", display_named().c_str(), why.c_str());
    end_process(1);
}

// freeglut's fatal errors (no display, no OpenGL context) end here instead
// of in exit().
void on_glut_error(const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    window_failed(text);
}

int on_x_connection_lost(Display*) { window_failed("the connection to the X server broke"); }

// A box that another client destroys gives errors about its window, before
// and after its destruction is heard of; they mean nothing. Any other error
// is reported and the program goes on.
int on_x_error(Display* display, XErrorEvent* error) {
    WindowState& w = window();
    if (error->resourceid && (error->resourceid == w.box_x_id || error->resourceid == w.gone_x_id)) return 0;
    char text[256];
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "%s: X error: %s (request %d)\n", w.program_name, text, error->request_code);
    return 0;
}

void type_key(std::string key) {
    Terminal& t = terminal();
    {
        std::lock_guard lock(t.mutex);
        t.keys.push(std::move(key));
    }
    t.key_arrived.notify_all();
}

// The X window of the current freeglut window.
::Window current_x_window() { return glXGetCurrentDrawable(); }

void listen_on_key_connection(::Window id, long mask) {
    WindowState& w = window();
    if (!w.key_display || !id) return;
    XSelectInput(w.key_display, id, mask);
    XFlush(w.key_display);
}

void open_key_connection() {
    WindowState& w = window();
    w.key_display = XOpenDisplay(DisplayString(w.display));
    w.screen_id = current_x_window();
    listen_on_key_connection(w.screen_id, KeyPressMask);
}

void box_destroyed_elsewhere();

// Ctrl+Break (Break, or Ctrl with Pause) ends the program at once, in any
// of our windows. Pause in the screen's window holds the program until the
// next key, which is taken by the pause and not passed on. The events of
// this connection are read before every key that freeglut gives, so the
// order of the keys is kept.
void read_key_connection() {
    WindowState& w = window();
    if (!w.key_display) return;
    while (XPending(w.key_display)) {
        XEvent event;
        XNextEvent(w.key_display, &event);
        if (event.type == DestroyNotify) {
            if (w.box_window && event.xdestroywindow.window == w.box_x_id) box_destroyed_elsewhere();
            continue;
        }
        if (event.type != KeyPress) continue;
        const KeySym sym = XLookupKeysym(&event.xkey, 0);
        if (sym == XK_Break || (sym == XK_Pause && (event.xkey.state & ControlMask))) end_process(0);
        if (sym == XK_Pause && event.xkey.window == w.screen_id && !w.box_window) w.paused = true;
    }
}

// A key of the screen's window: into the key buffer, unless it ends a pause.
void deliver_key(std::string key) {
    read_key_connection();
    WindowState& w = window();
    if (w.box_window) return;  // the error box is modal
    if (w.paused) {
        w.paused = false;
        return;
    }
    type_key(std::move(key));
}

// Copies an image to the current window's back buffer and shows it. In a
// window of the image's size it fills the window; in any other it is
// scaled to fit, keeps its proportions and stands in the middle, on black.
void present(const Image& image, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!image.pixels.empty() && width > 0 && height > 0) {
        float zoom = 1.0f;
        if (width != image.width || height != image.height)
            zoom = std::min(static_cast<float>(width) / image.width, static_cast<float>(height) / image.height);
        const int left = (width - static_cast<int>(image.width * zoom)) / 2;
        const int top = (height - static_cast<int>(image.height * zoom)) / 2;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelZoom(zoom, -zoom);
        if (GLEW_VERSION_1_4) {
            glWindowPos2i(left, height - top);
        } else {
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrtho(0, width, 0, height, -1, 1);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glRasterPos2i(left, height - top);
        }
        glDrawPixels(image.width, image.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.pixels.data());
    }
    glutSwapBuffers();
}

// ---- the text screen ---------------------------------------------------

// Draws the screen memory into the screen's image when it changed since the
// last drawing: the cells, the palette or the font (no cursor is drawn, but
// a move of the cursor counts as a change); only the rows that changed when
// the font and the palette stayed. The lock is held only for the copy. A new
// font gives the window its new size.
bool update_screen_image() {
    WindowState& w = window();
    ScreenPicture picture;
    {
        Terminal& t = terminal();
        std::lock_guard lock(t.mutex);
        if (w.drawn_once && t.screen.version() == w.drawn.version && t.screen.font() == w.drawn.font) return false;
        picture = ScreenPicture::of(t.screen);
    }
    const bool same_look = w.drawn_once && w.glyphs && picture.font == w.drawn.font && picture.palette == w.drawn.palette;
    if (!same_look) w.glyphs = w.backend.glyphs_for(picture.font);
    const int old_width = w.screen_image.width, old_height = w.screen_image.height;
    if (same_look) draw_changed_rows(picture, w.drawn, *w.glyphs, w.screen_image);
    else draw_screen(picture, *w.glyphs, w.screen_image);
    w.drawn = picture;
    w.drawn_once = true;
    if (w.screen_image.width != old_width || w.screen_image.height != old_height) {
        glutSetWindow(w.screen_window);
        glutReshapeWindow(w.screen_image.width, w.screen_image.height);
    }
    return true;
}

void on_screen_display() {
    WindowState& w = window();
    update_screen_image();
    present(w.screen_image, w.screen_width, w.screen_height);
}

void on_screen_reshape(int width, int height) {
    WindowState& w = window();
    w.screen_width = width;
    w.screen_height = height;
    glutPostRedisplay();
}

// Ordinary keys come as their character; Delete, which freeglut gives as
// the character 127, is the extended key.
void on_screen_key(unsigned char key, int, int) {
    if (key == 127) {
        deliver_key(key::extended(key::del));
        return;
    }
    deliver_key(std::string(1, static_cast<char>(key)));
}

int scan_code(int glut_key) {
    switch (glut_key) {
        case GLUT_KEY_F1: return key::f1;
        case GLUT_KEY_F2: return key::f2;
        case GLUT_KEY_F3: return key::f3;
        case GLUT_KEY_F4: return key::f4;
        case GLUT_KEY_F5: return key::f5;
        case GLUT_KEY_F6: return key::f6;
        case GLUT_KEY_F7: return key::f7;
        case GLUT_KEY_F8: return key::f8;
        case GLUT_KEY_F9: return key::f9;
        case GLUT_KEY_F10: return key::f10;
        case GLUT_KEY_F11: return key::f11;
        case GLUT_KEY_F12: return key::f12;
        case GLUT_KEY_LEFT: return key::left;
        case GLUT_KEY_UP: return key::up;
        case GLUT_KEY_RIGHT: return key::right;
        case GLUT_KEY_DOWN: return key::down;
        case GLUT_KEY_PAGE_UP: return key::page_up;
        case GLUT_KEY_PAGE_DOWN: return key::page_down;
        case GLUT_KEY_HOME: return key::home;
        case GLUT_KEY_END: return key::end;
        case GLUT_KEY_INSERT: return key::insert;
        case GLUT_KEY_DELETE: return key::del;
        default: return 0;  // Shift, Ctrl, Alt, Num Lock alone are no keys
    }
}

void on_screen_special(int glut_key, int, int) {
    if (const int scan = scan_code(glut_key)) deliver_key(key::extended(scan));
}

// ---- the error box -------------------------------------------------------

// Marks the box as a dialog of the screen's window for the window manager,
// and keeps its size fixed.
void make_dialog(::Window box_id) {
    WindowState& w = window();
    if (!w.screen_id || !box_id) return;
    XSetTransientForHint(w.display, box_id, w.screen_id);
    XSizeHints* hints = XAllocSizeHints();
    if (hints) {
        hints->flags = PMinSize | PMaxSize;
        hints->min_width = hints->max_width = w.box_layout.width;
        hints->min_height = hints->max_height = w.box_layout.height;
        XSetWMNormalHints(w.display, box_id, hints);
        XFree(hints);
    }
}

void redraw_box() {
    WindowState& w = window();
    draw_error_box(w.box_layout, w.box_focus, w.box_held, w.box_image);
    glutSetWindow(w.box_window);
    glutPostRedisplay();
}

// The box shown is answered: it goes, and the answer goes to the simulator
// under the box's identity. Nothing of this box answers another: its close
// callback is taken away before freeglut destroys it, later.
void answer_box(bool yes) {
    WindowState& w = window();
    if (!w.box_window) return;
    const int box = w.box_window;
    w.box_window = 0;
    glutSetWindow(box);
    glutCloseFunc(nullptr);
    glutDestroyWindow(box);
    glutSetWindow(w.screen_window);
    w.backend.answer_box(w.box_id, yes);
}

// Another client destroyed the box's window: that is the answer No. What
// freeglut and OpenGL still do with the window gives errors to ignore.
void box_destroyed_elsewhere() {
    WindowState& w = window();
    w.gone_x_id = w.box_x_id;
    answer_box(false);
}

void on_box_display() {
    WindowState& w = window();
    if (!w.box_window || glutGetWindow() != w.box_window) return;
    present(w.box_image, w.box_layout.width, w.box_layout.height);
}

// Y or Enter on Yes answers yes; N, Esc or Enter on No answers no; Space
// works like Enter; Tab and the arrow keys move between the buttons.
void on_box_key(unsigned char key, int, int) {
    WindowState& w = window();
    switch (key) {
        case 'y': case 'Y': answer_box(true); return;
        case 'n': case 'N': case 27: answer_box(false); return;
        case '\r': case ' ': answer_box(w.box_focus == BoxButton::yes); return;
        case '\t':
            w.box_focus = w.box_focus == BoxButton::yes ? BoxButton::no : BoxButton::yes;
            redraw_box();
            return;
        default: return;
    }
}

void on_box_special(int glut_key, int, int) {
    WindowState& w = window();
    if (glut_key == GLUT_KEY_LEFT) w.box_focus = BoxButton::yes;
    else if (glut_key == GLUT_KEY_RIGHT) w.box_focus = BoxButton::no;
    else return;
    redraw_box();
}

// A button answers when the left mouse button is pressed and let go on it.
void on_box_mouse(int button, int state, int x, int y) {
    WindowState& w = window();
    if (button != GLUT_LEFT_BUTTON) return;
    const BoxButton at = w.box_layout.button_at(x, y);
    if (state == GLUT_DOWN) {
        w.box_held = at;
        if (at != BoxButton::none) w.box_focus = at;
        redraw_box();
        return;
    }
    const BoxButton held = w.box_held;
    w.box_held = BoxButton::none;
    if (held != BoxButton::none && held == at) {
        answer_box(at == BoxButton::yes);
        return;
    }
    redraw_box();
}

// Closing the box's window is the answer No. freeglut destroys the window
// itself after this call.
void on_box_close() {
    WindowState& w = window();
    if (!w.box_window || glutGetWindow() != w.box_window) return;
    w.box_window = 0;
    glutSetWindow(w.screen_window);
    w.backend.answer_box(w.box_id, false);
}

void on_box_reshape(int, int) { glutPostRedisplay(); }

void open_box(const BoxRequest& request) {
    WindowState& w = window();
    w.box_id = request.id;
    w.box_layout = ErrorBoxLayout::of(request.text);
    w.box_focus = BoxButton::yes;
    w.box_held = BoxButton::none;
    draw_error_box(w.box_layout, w.box_focus, w.box_held, w.box_image);

    glutSetWindow(w.screen_window);
    const int x = glutGet(GLUT_WINDOW_X) + (w.screen_width - w.box_layout.width) / 2;
    const int y = glutGet(GLUT_WINDOW_Y) + (w.screen_height - w.box_layout.height) / 2;
    glutInitWindowPosition(x > 0 ? x : 0, y > 0 ? y : 0);
    glutInitWindowSize(w.box_layout.width, w.box_layout.height);
    w.box_window = glutCreateWindow(request.caption.c_str());
    glutDisplayFunc(on_box_display);
    glutReshapeFunc(on_box_reshape);
    glutKeyboardFunc(on_box_key);
    glutSpecialFunc(on_box_special);
    glutMouseFunc(on_box_mouse);
    glutCloseFunc(on_box_close);
    w.box_x_id = current_x_window();
    make_dialog(w.box_x_id);
    listen_on_key_connection(w.box_x_id, KeyPressMask | StructureNotifyMask);
    glutSetWindow(w.screen_window);
}

// ---- the event loop --------------------------------------------------------

// What the simulator's thread left for the window: the end of its run, a
// box to open, a screen to show.
void serve_simulator() {
    WindowState& w = window();
    if (w.backend.run_ended()) end_process(0);
    if (!w.box_window)
        if (std::optional<BoxRequest> request = w.backend.take_box_request()) open_box(*request);
    if (update_screen_image()) {
        glutSetWindow(w.screen_window);
        glutPostRedisplay();
    }
}

// Handles what is there, then sleeps until an X connection or the
// simulator's thread has more.
[[noreturn]] void run_event_loop() {
    WindowState& w = window();
    pollfd waits[3] = {
        {ConnectionNumber(w.display), POLLIN, 0},
        {w.backend.wakeup().fd(), POLLIN, 0},
        {w.key_display ? ConnectionNumber(w.key_display) : -1, POLLIN, 0},
    };
    while (true) {
        glutMainLoopEvent();
        read_key_connection();
        if (w.backend.wakeup().take()) {
            serve_simulator();
            continue;  // freeglut draws what was served
        }
        if (XPending(w.display) || (w.key_display && XPending(w.key_display))) continue;
        while (poll(waits, 3, -1) < 0 && errno == EINTR) {
        }
    }
}

// Closing the screen's window ends the program at once, whatever the
// simulator's thread is doing.
void on_screen_close() { end_process(0); }

}  // namespace

void run_in_window(int& argc, char** argv, std::function<void()> main) {
    WindowState& w = window();
    if (argc > 0 && argv[0]) {
        const char* slash = std::strrchr(argv[0], '/');
        w.program_name = slash ? slash + 1 : argv[0];
    }
    std::thread([main = std::move(main)] {
        run_program(window().backend, main);
        window().backend.end_run();
    }).detach();

    // Before freeglut opens its connection: a server that goes away during
    // the start ends the program here too.
    XSetIOErrorHandler(on_x_connection_lost);
    XSetErrorHandler(on_x_error);
    glutInitErrorFunc(on_glut_error);
    glutInit(&argc, argv);
    XSetErrorHandler(on_x_error);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    int font;
    {
        std::lock_guard lock(terminal().mutex);
        font = terminal().screen.font();
    }
    const std::shared_ptr<const GlyphSet> glyphs = w.backend.glyphs_for(font);
    w.screen_width = glyphs->width() * Screen::cols;
    w.screen_height = glyphs->height() * Screen::rows;
    glutInitWindowSize(w.screen_width, w.screen_height);
    w.screen_window = glutCreateWindow("Untitled");
    w.display = glXGetCurrentDisplay();
    if (!w.display) window_failed("no OpenGL context");
    if (const GLenum status = glewInit(); status != GLEW_OK)
        window_failed(std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(status)));
    w.window_open = true;
    glutDisplayFunc(on_screen_display);
    glutReshapeFunc(on_screen_reshape);
    glutKeyboardFunc(on_screen_key);
    glutSpecialFunc(on_screen_special);
    glutCloseFunc(on_screen_close);
    open_key_connection();
    run_event_loop();
}

}  // namespace console
