#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <string_view>

namespace console {

// The one font check of the program, which both backends make: a TrueType
// font file opened with FreeType at a pixel height, ready for its glyphs.
class FontFace {
public:
    // Nothing when the file can't be a font of the text screen: not a
    // regular file (a named pipe or a folder is refused at once, without
    // waiting for a writer), not a scalable face that FreeType loads, no
    // size of that height, or no "W" whose advance makes the cell's width.
    static std::unique_ptr<FontFace> open(const std::string& path, int pixel_height);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    FT_Face face() const { return face_; }
    int pixel_height() const { return pixel_height_; }
    // The advance of "W" in pixels: the width of a cell.
    int cell_width() const { return cell_width_; }

    // The flags a glyph is loaded with: one colour, no smoothing.
    static constexpr FT_Int32 mono_load = FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME;

private:
    FontFace() = default;

    int fd_ = -1;
    FT_StreamRec stream_{};
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int pixel_height_ = 0;
    int cell_width_ = 0;
};

// Whether a comma-separated list of style words holds `word` (any case,
// blanks around the words ignored).
bool has_style_word(std::string_view styles, std::string_view word);

// Only a font loaded with the style word MONOSPACE can become the screen's
// font; selecting any other is "Invalid handle".
inline bool can_be_screen_font(std::string_view style) { return has_style_word(style, "MONOSPACE"); }

}  // namespace console
