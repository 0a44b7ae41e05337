#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// The glyphs of one font for the 256 cell bytes, each cut to the cell: one
// byte per pixel, 1 where the glyph has ink. Drawing a cell is plain
// copying, so the window never calls FreeType while it draws.
class GlyphSet {
public:
    GlyphSet(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    bool ink(unsigned char ch, int x, int y) const { return pixels_[offset(ch, x, y)] != 0; }
    void set_ink(unsigned char ch, int x, int y) { pixels_[offset(ch, x, y)] = 1; }

private:
    std::size_t offset(unsigned char ch, int x, int y) const {
        return (static_cast<std::size_t>(ch) * height_ + y) * width_ + x;
    }
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

// The built-in font: 8 x 16 pixels, made at build time from a console font.
extern const std::uint8_t builtin_font_rows[256][16];
const GlyphSet& builtin_glyphs();

// A TrueType font at a pixel height, rendered in one colour without
// smoothing (FreeType's monochrome mode), upright and regular. Each cell is
// `pixel_height` high and as wide as the advance of "W"; the baseline
// divides the cell as the font's ascender and descender divide its height.
// Cell bytes map to characters through code page 437; a character the font
// lacks is blank. Nothing when the file fails the font check (FontFace).
std::optional<GlyphSet> load_truetype_glyphs(const std::string& path, int pixel_height);

}  // namespace console
