// bare-window [--image]: the floors of the window benchmark. A freeglut
// window of the text screen's size, drawn once and then only waiting.
// Drawn with a clear to white; with --image by copying one white picture of
// the window's size (glDrawPixels), the least that shows arbitrary pixels.

#include <GL/freeglut.h>

#include <cstring>
#include <vector>

namespace {

constexpr int width = 1040;
constexpr int height = 550;
bool image = false;

void draw() {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (image) {
        static const std::vector<unsigned char> white(static_cast<std::size_t>(width) * height * 4, 0xFF);
        glRasterPos2f(-1.0f, -1.0f);
        glDrawPixels(width, height, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
    }
    glutSwapBuffers();
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    image = argc > 1 && std::strcmp(argv[1], "--image") == 0;
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(width, height);
    glutCreateWindow("Floor");
    glutDisplayFunc(draw);
    glutMainLoop();
}
