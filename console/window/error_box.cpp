/*
 * Lays out and draws an error box in two separate steps. The layout splits the text into lines,
 * sizes the box around them and places the buttons in the bottom right corner. Drawing and the
 * mouse test both use the stored rectangles, so what is seen and what is hit agree. Both steps
 * measure with the same built-in glyphs, and a change to the spacing in one must be made in the
 * other.
 */
#include "console/window/error_box.h"

#include <algorithm>

namespace console {

namespace {
constexpr int margin = 20;
constexpr int line_gap = 4;
constexpr int button_w = 80;
constexpr int button_h = 26;
constexpr int button_gap = 12;
constexpr int min_width = 300;

constexpr std::uint32_t face = 0xFFF0F0F0;
constexpr std::uint32_t ink = 0xFF000000;
constexpr std::uint32_t edge = 0xFF7A7A7A;
constexpr std::uint32_t button_face = 0xFFE1E1E1;
constexpr std::uint32_t button_held = 0xFFC4C4C4;
}  // namespace

ErrorBoxLayout ErrorBoxLayout::of(const std::string& text) {
    ErrorBoxLayout layout;
    std::size_t start = 0;
    // There is at least one line: an empty text gives one empty line, and a line feed at the end
    // adds an empty line after it.
    while (true) {
        const std::size_t end = text.find('\n', start);
        layout.lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const GlyphSet& glyphs = builtin_glyphs();
    std::size_t longest = 0;
    for (const std::string& line : layout.lines) longest = std::max(longest, line.size());
    const int text_w = static_cast<int>(longest) * glyphs.width();
    const int text_h = static_cast<int>(layout.lines.size()) * (glyphs.height() + line_gap);
    // The widest of three needs wins. With glyphs 8 pixels wide, a line of 20 characters needs 200
    // and the buttons 212, so the width is 300; a line of 40 needs 360.
    layout.width = std::max({min_width, text_w + 2 * margin, 2 * button_w + button_gap + 2 * margin});
    // One line of text gives 20 + 20 + 20 + 26 + 20 = 106, which puts the buttons' top at 60.
    layout.height = margin + text_h + margin + button_h + margin;
    // Counted from the right edge: at width 300 Yes starts at 108 and No at 200, ending 20 short
    // of the edge.
    const int buttons_left = layout.width - margin - 2 * button_w - button_gap;
    const int buttons_top = layout.height - margin - button_h;
    layout.yes = Rect{buttons_left, buttons_top, button_w, button_h};
    layout.no = Rect{buttons_left + button_w + button_gap, buttons_top, button_w, button_h};
    return layout;
}

BoxButton ErrorBoxLayout::button_at(int x, int y) const {
    if (yes.contains(x, y)) return BoxButton::yes;
    if (no.contains(x, y)) return BoxButton::no;
    return BoxButton::none;
}

namespace {
// Focus shows only in the frame and a held mouse button only in the fill, so the two can be seen
// together.
void draw_button(Image& image, const ErrorBoxLayout::Rect& r, const char* label, bool focused, bool held) {
    const GlyphSet& glyphs = builtin_glyphs();
    fill_rect(image, r.x, r.y, r.w, r.h, held ? button_held : button_face);
    frame_rect(image, r.x, r.y, r.w, r.h, focused ? 2 : 1, focused ? ink : edge);
    const int label_w = static_cast<int>(std::char_traits<char>::length(label)) * glyphs.width();
    // "Yes" is 24 pixels wide, so it starts 28 into the 80 of the button.
    const int lx = r.x + (r.w - label_w) / 2;
    const int ly = r.y + (r.h - glyphs.height()) / 2;
    draw_text(image, lx, ly, label, glyphs, ink);
    // The key letter of the button, underlined.
    fill_rect(image, lx, ly + glyphs.height(), glyphs.width(), 1, ink);
}
}  // namespace

void draw_error_box(const ErrorBoxLayout& layout, BoxButton focus, BoxButton held, Image& image) {
    image.resize(layout.width, layout.height, face);
    const GlyphSet& glyphs = builtin_glyphs();
    int y = margin;
    for (const std::string& line : layout.lines) {
        draw_text(image, margin, y, line, glyphs, ink);
        // The same step per line as in the layout's `text_h`, which keeps the last line clear of
        // the buttons.
        y += glyphs.height() + line_gap;
    }
    draw_button(image, layout.yes, "Yes", focus == BoxButton::yes, held == BoxButton::yes);
    draw_button(image, layout.no, "No", focus == BoxButton::no, held == BoxButton::no);
}

}  // namespace console
