/*
 * Fills glyph sets from two sources: the built-in table of bit rows and a TrueType file rendered
 * by FreeType. Both end as one byte per pixel in a cell of fixed size, so drawing treats them
 * alike. A character that can't be rendered is left as it was made, without ink.
 */
#include "console/window/glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "console/font_file.h"
#include "console/window/code_page.h"

namespace console {

// Starting the product with a size_t keeps all of it in that type; an 8 x 16 font takes 32768
// bytes.
GlyphSet::GlyphSet(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(256) * width * height, 0) {}

const GlyphSet& builtin_glyphs() {
    // Made once, on the first call; later calls share it.
    static const GlyphSet glyphs = [] {
        GlyphSet g(8, 16);
        for (int ch = 0; ch < 256; ++ch)
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 8; ++x)
                    if (builtin_font_rows[ch][y] & (0x80 >> x)) g.set_ink(static_cast<unsigned char>(ch), x, y);
        return g;
    }();
    return glyphs;
}

std::optional<GlyphSet> load_truetype_glyphs(const std::string& path, int pixel_height) {
    const std::unique_ptr<FontFace> font = FontFace::open(path, pixel_height);
    if (!font) return std::nullopt;
    FT_Face face = font->face();
    constexpr FT_Int32 mono_load = FontFace::mono_load;
    const int width = font->cell_width();
    const int height = pixel_height;

    // FreeType's descender is normally negative, so subtracting it adds. With 1500 and -500 the
    // span is 2000, and a cell 16 high has its baseline at 12.
    const double span = static_cast<double>(face->ascender) - face->descender;
    const int baseline = span > 0 ? static_cast<int>(std::lround(height * face->ascender / span))
                                  : static_cast<int>(std::lround(height * 0.8));

    GlyphSet glyphs(width, height);
    for (int ch = 0; ch < 256; ++ch) {
        const char32_t code = code_page_437[ch];
        if (code == 0 || code == 0x20) continue;
        const FT_UInt index = FT_Get_Char_Index(face, code);
        if (index == 0) continue;
        if (FT_Load_Glyph(face, index, mono_load | FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) continue;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            // `bitmap_top` counts upwards from the baseline while y counts down: with baseline 12
            // and top 10, the first row lands at y = 2.
            const int y = baseline - slot->bitmap_top + static_cast<int>(row);
            if (y < 0 || y >= height) continue;
            // The pitch is signed and can be larger than the row's bits need, so rows are found by
            // it and not by the width.
            const unsigned char* bits = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = slot->bitmap_left + static_cast<int>(col);
                // `set_ink` checks no bounds: a pixel right of the cell would mark the next row or
                // the next character.
                if (x < 0 || x >= width) continue;
                // Eight pixels to a byte, highest bit first: column 10 is bit 0x20 of byte 1.
                if (bits[col / 8] & (0x80 >> (col % 8))) glyphs.set_ink(static_cast<unsigned char>(ch), x, y);
            }
        }
    }
    return glyphs;
}

}  // namespace console
