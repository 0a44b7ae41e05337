#pragma once

#include "console/window/raster.h"

namespace console {

// Copies an image to the current window's back buffer and shows it. In a
// window of the image's size it fills the window; in any other it is
// scaled to fit, keeps its proportions and stands in the middle, on black.
void present(const Image& image, int width, int height);

}  // namespace console
