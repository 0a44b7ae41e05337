// The error box's window: its face (error_box.h) in a freeglut window of its
// own, modal over the screen's window, answered by the keys, the mouse or
// closing it.

#include "console/window/box_window.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "console/window/gl_output.h"
#include "console/window/key_connection.h"
#include "console/window/process_end.h"
#include "console/window/window_state.h"

namespace console {

namespace {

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

void on_box_display() {
    WindowState& w = window();
    if (!w.box_window || glutGetWindow() != w.box_window) return;
    present(w.box_image, w.box_layout.width, w.box_layout.height);
}

// Y or Enter on Yes answers yes; N, Esc or Enter on No answers no; Space
// works like Enter; Tab and the arrow keys move between the buttons.
void on_box_key(unsigned char key, int, int) {
    without_abort([&] {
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
    });
}

void on_box_special(int glut_key, int, int) {
    without_abort([&] {
        WindowState& w = window();
        if (glut_key == GLUT_KEY_LEFT) w.box_focus = BoxButton::yes;
        else if (glut_key == GLUT_KEY_RIGHT) w.box_focus = BoxButton::no;
        else return;
        redraw_box();
    });
}

// A button answers when the left mouse button is pressed and let go on it.
void on_box_mouse(int button, int state, int x, int y) {
    without_abort([&] {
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
    });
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

// Where a box of `width` x `height` opens: centred on the screen's window
// where it stands now (asked of the X server, not as the window stood at an
// earlier box), and moved as little as needed to stand wholly on the X
// screen, its top left corner on it when it is larger.
void place_box(int width, int height) {
    WindowState& w = window();
    int x = 0, y = 0;
    ::Window child = 0;
    const ::Window root = DefaultRootWindow(w.display);
    if (w.screen_id) XTranslateCoordinates(w.display, w.screen_id, root, 0, 0, &x, &y, &child);
    x += (w.screen_width - width) / 2;
    y += (w.screen_height - height) / 2;
    const ::Screen* screen = DefaultScreenOfDisplay(w.display);
    x = std::max(0, std::min(x, WidthOfScreen(screen) - width));
    y = std::max(0, std::min(y, HeightOfScreen(screen) - height));
    glutInitWindowPosition(x, y);
}

}  // namespace

void box_destroyed_elsewhere() {
    WindowState& w = window();
    w.gone_x_id = w.box_x_id;
    answer_box(false);
}

void open_box(const BoxRequest& request) {
    WindowState& w = window();
    w.box_id = request.id;
    w.box_layout = ErrorBoxLayout::of(request.text);
    w.box_focus = BoxButton::yes;
    w.box_held = BoxButton::none;
    draw_error_box(w.box_layout, w.box_focus, w.box_held, w.box_image);

    place_box(w.box_layout.width, w.box_layout.height);
    glutInitWindowSize(w.box_layout.width, w.box_layout.height);
    w.box_window = glutCreateWindow(request.caption.c_str());
    glutDisplayFunc(on_box_display);
    glutReshapeFunc(on_box_reshape);
    glutKeyboardFunc(on_box_key);
    glutSpecialFunc(on_box_special);
    glutMouseFunc(on_box_mouse);
    glutCloseFunc(on_box_close);
    w.box_x_id = glXGetCurrentDrawable();
    make_dialog(w.box_x_id);
    listen_on_key_connection(w.box_x_id);
    glutSetWindow(w.screen_window);
}

}  // namespace console
