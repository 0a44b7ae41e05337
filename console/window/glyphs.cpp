#include "console/window/glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cctype>
#include <cmath>

#include "console/window/code_page.h"

namespace console {

GlyphSet::GlyphSet(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(256) * width * height, 0) {}

const GlyphSet& builtin_glyphs() {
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

namespace {

// FreeType's library and face, released on every way out.
struct FreeTypeFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~FreeTypeFace() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

constexpr FT_Int32 mono_load = FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;

}  // namespace

std::optional<GlyphSet> load_truetype_glyphs(const std::string& path, int pixel_height) {
    if (pixel_height <= 0) return std::nullopt;
    FreeTypeFace ft;
    if (FT_Init_FreeType(&ft.library) != 0) return std::nullopt;
    if (FT_New_Face(ft.library, path.c_str(), 0, &ft.face) != 0) return std::nullopt;
    FT_Face face = ft.face;
    if (!FT_IS_SCALABLE(face) || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_height)) != 0)
        return std::nullopt;

    if (FT_Load_Char(face, 'W', mono_load) != 0) return std::nullopt;
    const int width = static_cast<int>((face->glyph->advance.x + 32) >> 6);
    if (width <= 0) return std::nullopt;
    const int height = pixel_height;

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
            const int y = baseline - slot->bitmap_top + static_cast<int>(row);
            if (y < 0 || y >= height) continue;
            const unsigned char* bits = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = slot->bitmap_left + static_cast<int>(col);
                if (x < 0 || x >= width) continue;
                if (bits[col / 8] & (0x80 >> (col % 8))) glyphs.set_ink(static_cast<unsigned char>(ch), x, y);
            }
        }
    }
    return glyphs;
}

bool has_style_word(std::string_view styles, std::string_view word) {
    std::size_t start = 0;
    while (start <= styles.size()) {
        std::size_t end = styles.find(',', start);
        if (end == std::string_view::npos) end = styles.size();
        std::string_view item = styles.substr(start, end - start);
        while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front()))) item.remove_prefix(1);
        while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back()))) item.remove_suffix(1);
        if (item.size() == word.size()) {
            bool same = true;
            for (std::size_t i = 0; i < item.size() && same; ++i)
                same = std::toupper(static_cast<unsigned char>(item[i])) ==
                       std::toupper(static_cast<unsigned char>(word[i]));
            if (same) return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace console
