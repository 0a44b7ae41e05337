/*
 * Turns a copy of the screen memory into 32-bit pixels in an Image, without touching a window.
 * ScreenPicture::of takes the copy, draw_screen sizes the image and paints all of it, and
 * draw_changed_rows then repaints single rows in that same image, so a full drawing has to come
 * first. Both go through draw_row, which does not clip; the rectangle and text helpers do.
 */
#include "console/window/raster.h"

#include <algorithm>

namespace console {

void Image::resize(int w, int h, std::uint32_t fill) {
    width = w;
    height = h;
    pixels.assign(static_cast<std::size_t>(w) * h, fill);
}

ScreenPicture ScreenPicture::of(const Screen& screen) {
    ScreenPicture p;
    for (int row = 1; row <= Screen::rows; ++row)
        for (int col = 1; col <= Screen::cols; ++col) p.at(row, col) = screen.at(row, col);
    for (int i = 0; i < 16; ++i) p.palette[i] = screen.palette(i);
    p.font = screen.font();
    p.version = screen.version();
    return p;
}

namespace {

void draw_row(const ScreenPicture& picture, int row, const GlyphSet& glyphs, Image& image) {
    const int gw = glyphs.width();
    const int gh = glyphs.height();
    for (int col = 1; col <= Screen::cols; ++col) {
        const Cell& cell = picture.at(row, col);
        // The mask keeps the index inside the 16 palette entries, so 17 picks entry 1.
        const std::uint32_t fg = picture.palette[cell.fg & 15] | 0xFF000000;
        const std::uint32_t bg = picture.palette[cell.bg & 15] | 0xFF000000;
        // Rows and columns count from 1: with 8 x 16 glyphs, row 2, column 3 starts at pixel (16,
        // 16).
        const int left = (col - 1) * gw;
        const int top = (row - 1) * gh;
        for (int y = 0; y < gh; ++y) {
            std::uint32_t* line = &image.at(left, top + y);
            for (int x = 0; x < gw; ++x) line[x] = glyphs.ink(cell.ch, x, y) ? fg : bg;
        }
    }
}

}  // namespace

void draw_screen(const ScreenPicture& picture, const GlyphSet& glyphs, Image& image) {
    const int gw = glyphs.width();
    const int gh = glyphs.height();
    // A matching image keeps its buffer; its old pixels need no clearing, since the cells cover
    // all of it.
    if (image.width != gw * Screen::cols || image.height != gh * Screen::rows)
        image.resize(gw * Screen::cols, gh * Screen::rows);
    for (int row = 1; row <= Screen::rows; ++row) draw_row(picture, row, glyphs, image);
}

void draw_changed_rows(const ScreenPicture& picture, const ScreenPicture& shown, const GlyphSet& glyphs, Image& image) {
    for (int row = 1; row <= Screen::rows; ++row) {
        const auto first = picture.cells.begin() + (row - 1) * Screen::cols;
        // One differing cell is enough to repaint its whole row.
        if (!std::equal(first, first + Screen::cols, shown.cells.begin() + (row - 1) * Screen::cols))
            draw_row(picture, row, glyphs, image);
    }
}

void fill_rect(Image& image, int x, int y, int w, int h, std::uint32_t colour) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // Clips to the image: x = -3 with w = 10 fills columns 0 to 6, and a rectangle wholly outside
    // leaves the loops empty.
    const int x1 = std::min(x + w, image.width), y1 = std::min(y + h, image.height);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) image.at(xx, yy) = colour;
}

// The border lies inside the w x h rectangle.
void frame_rect(Image& image, int x, int y, int w, int h, int thickness, std::uint32_t colour) {
    fill_rect(image, x, y, w, thickness, colour);
    fill_rect(image, x, y + h - thickness, w, thickness, colour);
    fill_rect(image, x, y, thickness, h, colour);
    fill_rect(image, x + w - thickness, y, thickness, h, colour);
}

void draw_text(Image& image, int x, int y, std::string_view text, const GlyphSet& glyphs, std::uint32_t colour) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = x + static_cast<int>(i) * glyphs.width();
        // Through a signed char, bytes above 127 would become negative glyph numbers.
        const auto ch = static_cast<unsigned char>(text[i]);
        for (int gy = 0; gy < glyphs.height(); ++gy)
            for (int gx = 0; gx < glyphs.width(); ++gx) {
                const int px = left + gx, py = y + gy;
                if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
                // Pixels without ink stay as they are, so text keeps the background already drawn.
                if (glyphs.ink(ch, gx, gy)) image.at(px, py) = colour;
            }
    }
}

}  // namespace console
