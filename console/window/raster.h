#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "console/screen.h"
#include "console/window/glyphs.h"

namespace console {

// Pixels as 0xAARRGGBB, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    void resize(int w, int h, std::uint32_t fill = 0xFF000000);
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// What the window draws of the screen memory: the cells, the palette and
// the font, copied out under the terminal's lock and drawn without it.
struct ScreenPicture {
    std::array<Cell, Screen::rows * Screen::cols> cells{};
    std::array<std::uint32_t, 16> palette{};
    int font = 0;
    std::uint64_t version = 0;

    static ScreenPicture of(const Screen& screen);
    const Cell& at(int row, int col) const { return cells[(row - 1) * Screen::cols + (col - 1)]; }
    Cell& at(int row, int col) { return cells[(row - 1) * Screen::cols + (col - 1)]; }
};

// Draws every cell: its glyph's ink in the foreground colour of the palette
// on the background colour, always opaque. The image takes the size of 80 x
// 25 cells of the glyphs.
void draw_screen(const ScreenPicture& picture, const GlyphSet& glyphs, Image& image);

// Draws only the rows of `picture` whose cells differ from those of
// `shown`, which the image shows drawn with the same glyphs and palette.
void draw_changed_rows(const ScreenPicture& picture, const ScreenPicture& shown, const GlyphSet& glyphs, Image& image);

// Small drawing for the error box.
void fill_rect(Image& image, int x, int y, int w, int h, std::uint32_t colour);
void frame_rect(Image& image, int x, int y, int w, int h, int thickness, std::uint32_t colour);
void draw_text(Image& image, int x, int y, std::string_view text, const GlyphSet& glyphs, std::uint32_t colour);

}  // namespace console
