// The screen's window: the picture of the text screen that the simulator
// handed over, drawn into an image and shown scaled to the window; the keys
// typed in it go to the key buffer; closing it ends the program.

#include "console/window/screen_window.h"

#include <GL/glew.h>
#include <GL/freeglut.h>
#include <GL/glx.h>

#include <string>

#include "console/keys.h"
#include "console/window/gl_output.h"
#include "console/window/key_connection.h"
#include "console/window/process_end.h"
#include "console/window/window_state.h"

namespace console {

namespace {

// Draws a new picture into the screen's image: only the rows that changed
// when the font and the palette stayed. A new font gives the window its new
// size. False when nothing new was handed over.
bool update_screen_image() {
    WindowState& w = window();
    std::optional<ScreenPicture> picture = w.backend.take_picture();
    if (!picture) return false;
    const bool same_look = w.drawn_once && w.glyphs && picture->font == w.drawn.font && picture->palette == w.drawn.palette;
    if (!same_look) w.glyphs = w.backend.glyphs_for(picture->font);
    const int old_width = w.screen_image.width, old_height = w.screen_image.height;
    if (same_look) draw_changed_rows(*picture, w.drawn, *w.glyphs, w.screen_image);
    else draw_screen(*picture, *w.glyphs, w.screen_image);
    w.drawn = *picture;
    w.drawn_once = true;
    if (w.screen_window && (w.screen_image.width != old_width || w.screen_image.height != old_height)) {
        glutSetWindow(w.screen_window);
        glutReshapeWindow(w.screen_image.width, w.screen_image.height);
    }
    return true;
}

// Draws the last picture: at exposure and resizing too.
void on_screen_display() {
    without_abort([] {
        WindowState& w = window();
        update_screen_image();
        present(w.screen_image, w.screen_width, w.screen_height);
    });
}

void on_screen_reshape(int width, int height) {
    WindowState& w = window();
    w.screen_width = width;
    w.screen_height = height;
    glutPostRedisplay();
}

// A key of the screen's window goes to the key buffer, unless the error box
// is up (it is modal). The keys that this program's own connection heard
// come first.
void deliver_key(std::string key) {
    read_key_connection();
    WindowState& w = window();
    if (w.box_window) return;
    w.backend.type_key(std::move(key));
}

// Ordinary keys come as their character; Delete, which freeglut gives as
// the character 127, is the extended key.
void on_screen_key(unsigned char key, int, int) {
    without_abort([&] {
        if (key == 127) {
            deliver_key(key::extended(key::del));
            return;
        }
        deliver_key(std::string(1, static_cast<char>(key)));
    });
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
    without_abort([&] {
        if (const int scan = scan_code(glut_key)) deliver_key(key::extended(scan));
    });
}

// Closing the screen's window ends the program at once, whatever the
// simulator's thread is doing.
void on_screen_close() { end_process(0); }

}  // namespace

void create_screen_window() {
    WindowState& w = window();
    update_screen_image();
    w.screen_width = w.screen_image.width;
    w.screen_height = w.screen_image.height;
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(w.screen_width, w.screen_height);
    w.screen_window = glutCreateWindow("Untitled");
    w.display = glXGetCurrentDisplay();
    if (!w.display) window_failed("no OpenGL context");
    if (const GLenum status = glewInit(); status != GLEW_OK)
        window_failed((std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(status))).c_str());
    w.screen_id = glXGetCurrentDrawable();
    w.window_open = true;
    glutDisplayFunc(on_screen_display);
    glutReshapeFunc(on_screen_reshape);
    glutKeyboardFunc(on_screen_key);
    glutSpecialFunc(on_screen_special);
    glutCloseFunc(on_screen_close);
}

void show_new_picture() {
    WindowState& w = window();
    if (update_screen_image()) {
        glutSetWindow(w.screen_window);
        glutPostRedisplay();
    }
}

}  // namespace console
