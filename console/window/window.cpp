#include "console/window/window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "console/keys.h"
#include "console/runtime.h"
#include "console/window/error_box.h"
#include "console/window/raster.h"
#include "console/window/window_backend.h"

namespace console {

namespace {

// How often the event loop looks at the screen memory.
constexpr unsigned refresh_ms = 33;

// Everything here belongs to the event loop's thread, except `program_done`.
struct WindowState {
    WindowBackend backend;
    std::thread program;
    std::atomic<bool> program_done{false};

    int screen_window = 0;
    Image screen_image;
    std::uint64_t drawn_version = 0;
    bool drawn_once = false;
    int drawn_font = -1;
    std::shared_ptr<const GlyphSet> glyphs;

    // freeglut passes neither Pause nor Break on: a connection of our own
    // to the X server hears the key presses of our windows for them.
    Display* key_display = nullptr;
    ::Window screen_id = 0;
    bool paused = false;

    int box_window = 0;
    ErrorBoxLayout box_layout;
    BoxButton box_focus = BoxButton::yes;
    BoxButton box_held = BoxButton::none;
    Image box_image;
};

WindowState& window() {
    static WindowState instance;
    return instance;
}

[[noreturn]] void end_process() {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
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

void listen_for_pause_keys(::Window id) {
    WindowState& w = window();
    if (!w.key_display || !id) return;
    XSelectInput(w.key_display, id, KeyPressMask);
    XFlush(w.key_display);
}

void open_pause_key_connection() {
    WindowState& w = window();
    Display* glut_display = glXGetCurrentDisplay();
    if (!glut_display) return;
    w.key_display = XOpenDisplay(DisplayString(glut_display));
    w.screen_id = current_x_window();
    listen_for_pause_keys(w.screen_id);
}

// Ctrl+Break (Break, or Ctrl with Pause) ends the program at once, in any
// of our windows. Pause in the screen's window holds the program until the
// next key, which is taken by the pause and not passed on. The events of
// this connection are read before every key that freeglut gives, so the
// order of the keys is kept.
void read_pause_keys() {
    WindowState& w = window();
    if (!w.key_display) return;
    while (XPending(w.key_display)) {
        XEvent event;
        XNextEvent(w.key_display, &event);
        if (event.type != KeyPress) continue;
        const KeySym sym = XLookupKeysym(&event.xkey, 0);
        if (sym == XK_Break || (sym == XK_Pause && (event.xkey.state & ControlMask))) end_process();
        if (sym == XK_Pause && event.xkey.window == w.screen_id && !w.box_window) w.paused = true;
    }
}

// A key of the screen's window: into the key buffer, unless it ends a pause.
void deliver_key(std::string key) {
    read_pause_keys();
    WindowState& w = window();
    if (w.box_window) return;  // the error box is modal
    if (w.paused) {
        w.paused = false;
        return;
    }
    type_key(std::move(key));
}

// Copies an image to the current window's back buffer, top-left aligned,
// and shows it.
void present(const Image& image) {
    const int w = glutGet(GLUT_WINDOW_WIDTH);
    const int h = glutGet(GLUT_WINDOW_HEIGHT);
    glViewport(0, 0, w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!image.pixels.empty()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelZoom(1.0f, -1.0f);
        if (GLEW_VERSION_1_4) {
            glWindowPos2i(0, h);
        } else {
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glRasterPos2f(-1.0f, 1.0f);
        }
        glDrawPixels(image.width, image.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, image.pixels.data());
    }
    glutSwapBuffers();
}

// ---- the text screen ---------------------------------------------------

// Draws the screen memory again when it changed since the last drawing:
// the cells, the palette or the font (no cursor is drawn, but a move of the
// cursor counts as a change). The lock is held only for the copy.
void refresh_screen() {
    WindowState& w = window();
    ScreenPicture picture;
    {
        Terminal& t = terminal();
        std::lock_guard lock(t.mutex);
        if (w.drawn_once && t.screen.version() == w.drawn_version && t.screen.font() == w.drawn_font) return;
        picture = ScreenPicture::of(t.screen);
    }
    if (picture.font != w.drawn_font || !w.glyphs) {
        w.glyphs = w.backend.glyphs_for(picture.font);
        w.drawn_font = picture.font;
    }
    draw_screen(picture, *w.glyphs, w.screen_image);
    w.drawn_version = picture.version;
    w.drawn_once = true;
    glutSetWindow(w.screen_window);
    if (glutGet(GLUT_WINDOW_WIDTH) != w.screen_image.width || glutGet(GLUT_WINDOW_HEIGHT) != w.screen_image.height)
        glutReshapeWindow(w.screen_image.width, w.screen_image.height);
    glutPostRedisplay();
}

void on_screen_display() {
    WindowState& w = window();
    if (!w.drawn_once) refresh_screen();
    glutSetWindow(w.screen_window);
    present(w.screen_image);
}

void on_reshape(int, int) { glutPostRedisplay(); }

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
void make_dialog(int box, int owner) {
    Display* display = glXGetCurrentDisplay();
    if (!display) return;
    glutSetWindow(owner);
    const ::Window owner_id = current_x_window();
    glutSetWindow(box);
    const ::Window box_id = current_x_window();
    if (!owner_id || !box_id) return;
    XSetTransientForHint(display, box_id, owner_id);
    XSizeHints* hints = XAllocSizeHints();
    if (hints) {
        hints->flags = PMinSize | PMaxSize;
        hints->min_width = hints->max_width = window().box_layout.width;
        hints->min_height = hints->max_height = window().box_layout.height;
        XSetWMNormalHints(display, box_id, hints);
        XFree(hints);
    }
}

void redraw_box() {
    WindowState& w = window();
    draw_error_box(w.box_layout, w.box_focus, w.box_held, w.box_image);
    glutSetWindow(w.box_window);
    glutPostRedisplay();
}

void answer_box(bool yes, bool destroy) {
    WindowState& w = window();
    if (!w.box_window) return;
    const int box = w.box_window;
    w.box_window = 0;
    if (destroy) glutDestroyWindow(box);
    glutSetWindow(w.screen_window);
    w.backend.answer_box(yes);
}

void on_box_display() {
    WindowState& w = window();
    if (!w.box_window) return;
    glutSetWindow(w.box_window);
    present(w.box_image);
}

// Y or Enter on Yes answers yes; N, Esc or Enter on No answers no; Space
// works like Enter; Tab and the arrow keys move between the buttons.
void on_box_key(unsigned char key, int, int) {
    WindowState& w = window();
    switch (key) {
        case 'y': case 'Y': answer_box(true, true); return;
        case 'n': case 'N': case 27: answer_box(false, true); return;
        case '\r': case ' ': answer_box(w.box_focus == BoxButton::yes, true); return;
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
        answer_box(at == BoxButton::yes, true);
        return;
    }
    redraw_box();
}

// Closing the box's window is the answer No.
void on_box_close() { answer_box(false, false); }

void open_box(const BoxRequest& request) {
    WindowState& w = window();
    w.box_layout = ErrorBoxLayout::of(request.text);
    w.box_focus = BoxButton::yes;
    w.box_held = BoxButton::none;
    draw_error_box(w.box_layout, w.box_focus, w.box_held, w.box_image);

    glutSetWindow(w.screen_window);
    const int x = glutGet(GLUT_WINDOW_X) + (glutGet(GLUT_WINDOW_WIDTH) - w.box_layout.width) / 2;
    const int y = glutGet(GLUT_WINDOW_Y) + (glutGet(GLUT_WINDOW_HEIGHT) - w.box_layout.height) / 2;
    glutInitWindowPosition(x > 0 ? x : 0, y > 0 ? y : 0);
    glutInitWindowSize(w.box_layout.width, w.box_layout.height);
    w.box_window = glutCreateWindow(request.caption.c_str());
    glutDisplayFunc(on_box_display);
    glutReshapeFunc(on_reshape);
    glutKeyboardFunc(on_box_key);
    glutSpecialFunc(on_box_special);
    glutMouseFunc(on_box_mouse);
    glutCloseFunc(on_box_close);
    make_dialog(w.box_window, w.screen_window);
    glutSetWindow(w.box_window);
    listen_for_pause_keys(current_x_window());
    glutSetWindow(w.screen_window);
}

// ---- the event loop --------------------------------------------------------

void on_tick(int) {
    WindowState& w = window();
    read_pause_keys();
    if (w.program_done) {
        w.program.join();
        end_process();
    }
    if (!w.box_window)
        if (std::optional<BoxRequest> request = w.backend.take_box_request()) open_box(*request);
    refresh_screen();
    glutTimerFunc(refresh_ms, on_tick, 0);
}

// Closing the screen's window ends the program at once, whatever the
// simulator's thread is doing.
void on_screen_close() { end_process(); }

}  // namespace

void run_in_window(int& argc, char** argv, std::function<void()> main) {
    WindowState& w = window();
    w.program = std::thread([main = std::move(main)] {
        run_program(window().backend, main);
        window().program_done = true;
    });

    glutInit(&argc, argv);
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    int font;
    {
        std::lock_guard lock(terminal().mutex);
        font = terminal().screen.font();
    }
    const std::shared_ptr<const GlyphSet> glyphs = w.backend.glyphs_for(font);
    glutInitWindowSize(glyphs->width() * Screen::cols, glyphs->height() * Screen::rows);
    w.screen_window = glutCreateWindow("Untitled");
    glewInit();
    glutDisplayFunc(on_screen_display);
    glutReshapeFunc(on_reshape);
    glutKeyboardFunc(on_screen_key);
    glutSpecialFunc(on_screen_special);
    glutCloseFunc(on_screen_close);
    open_pause_key_connection();
    glutTimerFunc(0, on_tick, 0);
    glutMainLoop();
    end_process();
}

}  // namespace console
