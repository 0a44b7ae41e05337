// bare-window [--image]: the floors of the window benchmark. A freeglut
// window of the text screen's size, drawn once and then only waiting; each
// key turns it from white to grey or back and draws it again.
// Drawn with a clear; with --image by copying one picture of the window's
// size (glDrawPixels), the least that shows arbitrary pixels.

#include <GL/freeglut.h>

#include <cstring>
#include <vector>

namespace {

constexpr int width = 1040;
constexpr int height = 550;
bool image = false;
bool grey = false;

void draw() {
    const unsigned char shade = grey ? 0xC0 : 0xFF;
    glClearColor(shade / 255.0f, shade / 255.0f, shade / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (image) {
        static std::vector<unsigned char> pixels;
        pixels.assign(static_cast<std::size_t>(width) * height * 4, shade);
        glRasterPos2f(-1.0f, -1.0f);
        glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glutSwapBuffers();
}

void key(unsigned char, int, int) {
    grey = !grey;
    glutPostRedisplay();
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    image = argc > 1 && std::strcmp(argv[1], "--image") == 0;
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(width, height);
    glutCreateWindow("Floor");
    glutDisplayFunc(draw);
    glutKeyboardFunc(key);
    glutMainLoop();
}
