// render-screen [--font FILE] < SCREEN > IMAGE.ppm
//
// Draws 25 rows of 80 characters black on white as the window draws them:
// with the TrueType FILE loaded at 22 pixels, or the built-in font without
// --font. The rows are those of a "=== screen" of voyage-transcript. The
// end-to-end tests compare the window's pixels with this picture.

#include <cstdio>
#include <iostream>
#include <string>

#include "console/window/glyphs.h"
#include "console/window/raster.h"

int main(int argc, char** argv) {
    std::string font_file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--font" && i + 1 < argc) {
            font_file = argv[++i];
        } else {
            std::cerr << "usage: render-screen [--font FILE] < SCREEN > IMAGE.ppm\n";
            return 2;
        }
    }

    console::ScreenPicture picture;
    picture.palette[0] = 0xFF000000;
    picture.palette[1] = 0xFFFFFFFF;
    for (int row = 1; row <= console::Screen::rows; ++row) {
        std::string line;
        if (!std::getline(std::cin, line)) line.clear();
        for (int col = 1; col <= console::Screen::cols; ++col) {
            console::Cell& cell = picture.at(row, col);
            cell.ch = col <= static_cast<int>(line.size()) ? static_cast<unsigned char>(line[col - 1]) : ' ';
            cell.fg = 0;
            cell.bg = 1;
        }
    }

    std::optional<console::GlyphSet> loaded;
    if (!font_file.empty()) {
        loaded = console::load_truetype_glyphs(font_file, 22);
        if (!loaded) {
            std::cerr << "render-screen: can't load " << font_file << "\n";
            return 1;
        }
    }
    const console::GlyphSet& glyphs = loaded ? *loaded : console::builtin_glyphs();

    console::Image image;
    console::draw_screen(picture, glyphs, image);
    std::printf("P6\n%d %d\n255\n", image.width, image.height);
    for (const std::uint32_t pixel : image.pixels) {
        const unsigned char rgb[3] = {static_cast<unsigned char>(pixel >> 16), static_cast<unsigned char>(pixel >> 8),
                                      static_cast<unsigned char>(pixel)};
        std::fwrite(rgb, 1, 3, stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
