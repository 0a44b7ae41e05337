// The OpenGL output: a picture in memory copied into a window.

#include "console/window/gl_output.h"

#include <GL/glew.h>
#include <GL/freeglut.h>

#include <algorithm>

namespace console {

void present(const Image& image, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!image.pixels.empty() && width > 0 && height > 0) {
        float zoom = 1.0f;
        // The smaller ratio keeps the whole picture in view: 640 x 400 in a 1280 x 1000 window
        // gives min(2, 2.5) = 2, so 1280 x 800 with top = 100.
        if (width != image.width || height != image.height)
            zoom = std::min(static_cast<float>(width) / image.width, static_cast<float>(height) / image.height);
        const int left = (width - static_cast<int>(image.width * zoom)) / 2;
        const int top = (height - static_cast<int>(image.height * zoom)) / 2;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // glDrawPixels stacks rows upward from the raster position; the negative vertical zoom
        // stacks them downward, so the first row lies at the top edge, height - top.
        glPixelZoom(zoom, -zoom);
        // glWindowPos ignores the matrices; the fallback first needs a projection of one unit per
        // pixel.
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

}  // namespace console
