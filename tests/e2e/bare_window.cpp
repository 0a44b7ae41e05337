// bare-window: the floor of the window benchmark. A freeglut window of the
// text screen's size that is drawn once, in white, and then only waits.

#include <GL/freeglut.h>

namespace {
void draw() {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glutSwapBuffers();
}
}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(1040, 550);
    glutCreateWindow("Floor");
    glutDisplayFunc(draw);
    glutMainLoop();
}
