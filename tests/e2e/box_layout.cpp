// box-layout < TEXT
//
// Prints, as shell assignments, how the window lays out an error box with
// the text TEXT (its lines as voyage-transcript shows them after the box's
// "=== box" line): box_width and box_height, and for each of the buttons
// Yes and No its left, top, width and height (yes_x, yes_y, yes_width,
// yes_height, no_x, ...), in pixels from the box's top left corner. The
// end-to-end tests click the buttons there.

#include <iostream>
#include <iterator>
#include <string>

#include "console/window/error_box.h"

namespace {
void print_button(const char* name, const console::ErrorBoxLayout::Rect& r) {
    std::cout << name << "_x=" << r.x << ' ' << name << "_y=" << r.y << ' ' << name << "_width=" << r.w << ' '
              << name << "_height=" << r.h << '\n';
}
}  // namespace

int main(int argc, char**) {
    if (argc != 1) {
        std::cerr << "usage: box-layout < TEXT\n";
        return 2;
    }
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    // The last line's end is the transcript's, not the text's.
    if (!text.empty() && text.back() == '\n') text.pop_back();
    const console::ErrorBoxLayout layout = console::ErrorBoxLayout::of(text);
    std::cout << "box_width=" << layout.width << " box_height=" << layout.height << '\n';
    print_button("yes", layout.yes);
    print_button("no", layout.no);
    return 0;
}
