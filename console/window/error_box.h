#pragma once

#include <string>
#include <vector>

#include "console/window/raster.h"

namespace console {

// The error box's face: its text lines in the built-in font over the two
// buttons Yes and No. Plain layout and drawing; window.cpp puts it in a
// window of its own and feeds it the mouse and the keys.
enum class BoxButton { none, yes, no };

struct ErrorBoxLayout {
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    };

    std::vector<std::string> lines;
    int width = 0;
    int height = 0;
    Rect yes;
    Rect no;

    static ErrorBoxLayout of(const std::string& text);
    BoxButton button_at(int x, int y) const;
};

// `focus` is the button that Enter and Space press; `held` the one the
// mouse holds down.
void draw_error_box(const ErrorBoxLayout& layout, BoxButton focus, BoxButton held, Image& image);

}  // namespace console
