// make-builtin-font CONSOLE_FONT OUTPUT
//
// Writes the built-in 8 x 16 font of the text screen as C++ source: 256
// glyphs in code page 437 order, 16 rows of one byte each (the high bit is
// the leftmost pixel). The glyphs are taken from a Linux console font (PSF 1
// or 2, gzip-compressed or not) through its Unicode table, so the glyph of
// each cell byte is the one the console font draws for that character.

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "console/window/code_page.h"

namespace {

struct ConsoleFont {
    int width = 0;
    int height = 0;
    int bytes_per_glyph = 0;
    std::vector<std::uint8_t> glyphs;      // count * bytes_per_glyph
    std::map<char32_t, int> glyph_of;      // from the Unicode table
    int count = 0;
};

bool read_all(const char* path, std::vector<std::uint8_t>& out) {
    gzFile file = gzopen(path, "rb");
    if (!file) return false;
    std::uint8_t buffer[8192];
    int n;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) out.insert(out.end(), buffer, buffer + n);
    const bool ok = n == 0;
    gzclose(file);
    return ok;
}

std::uint32_t u32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// Decodes one UTF-8 character of a PSF 2 Unicode table; 0 on a bad byte.
char32_t utf8(const std::vector<std::uint8_t>& d, std::size_t& at) {
    const std::uint8_t lead = d[at++];
    int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (more < 0) return 0;
    char32_t value = more == 0 ? lead : lead & (0x3F >> more);
    for (; more > 0; --more) {
        if (at >= d.size() || (d[at] & 0xC0) != 0x80) return 0;
        value = value << 6 | (d[at++] & 0x3F);
    }
    return value;
}

bool parse(const std::vector<std::uint8_t>& d, ConsoleFont& font, std::string& error) {
    std::size_t table = 0;
    bool has_table = false;
    bool psf2 = false;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        const std::uint8_t mode = d[2];
        font.count = (mode & 1) ? 512 : 256;
        font.height = d[3];
        font.width = 8;
        font.bytes_per_glyph = font.height;
        has_table = (mode & 6) != 0;
        table = 4 + static_cast<std::size_t>(font.count) * font.bytes_per_glyph;
        if (d.size() < table) return error = "the font file is cut short", false;
        font.glyphs.assign(d.begin() + 4, d.begin() + static_cast<long>(table));
    } else if (d.size() >= 32 && u32(d, 0) == 0x864AB572) {
        psf2 = true;
        const std::uint32_t header = u32(d, 8);
        has_table = (u32(d, 12) & 1) != 0;
        font.count = static_cast<int>(u32(d, 16));
        font.bytes_per_glyph = static_cast<int>(u32(d, 20));
        font.height = static_cast<int>(u32(d, 24));
        font.width = static_cast<int>(u32(d, 28));
        table = header + static_cast<std::size_t>(font.count) * font.bytes_per_glyph;
        if (d.size() < table) return error = "the font file is cut short", false;
        font.glyphs.assign(d.begin() + header, d.begin() + static_cast<long>(table));
    } else {
        return error = "not a PSF console font", false;
    }
    if (font.width != 8 || font.height != 16) return error = "the console font is not 8 x 16", false;
    if (!has_table) {
        for (int i = 0; i < 256 && i < font.count; ++i) font.glyph_of.emplace(console::code_page_437[i], i);
        return true;
    }
    std::size_t at = table;
    for (int glyph = 0; glyph < font.count && at < d.size(); ++glyph) {
        bool sequence = false;  // combining sequences after the separator are skipped
        while (at < d.size()) {
            if (psf2) {
                if (d[at] == 0xFF) { ++at; break; }
                if (d[at] == 0xFE) { ++at; sequence = true; continue; }
                const char32_t ch = utf8(d, at);
                if (!sequence && ch) font.glyph_of.emplace(ch, glyph);
            } else {
                if (at + 1 >= d.size()) { at = d.size(); break; }
                const unsigned value = d[at] | d[at + 1] << 8;
                at += 2;
                if (value == 0xFFFF) break;
                if (value == 0xFFFE) { sequence = true; continue; }
                if (!sequence) font.glyph_of.emplace(value, glyph);
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-builtin-font CONSOLE_FONT OUTPUT\n");
        return 2;
    }
    std::vector<std::uint8_t> data;
    ConsoleFont font;
    std::string error;
    if (!read_all(argv[1], data)) error = "can't read the font file";
    if (error.empty()) parse(data, font, error);
    if (!error.empty()) {
        std::fprintf(stderr, "make-builtin-font: %s: %s\n", argv[1], error.c_str());
        return 1;
    }

    std::ofstream out(argv[2]);
    out << "// Made by make-builtin-font from " << argv[1] << "; do not edit.\n"
        << "#include \"console/window/glyphs.h\"\n\n"
        << "namespace console {\n\n"
        << "const std::uint8_t builtin_font_rows[256][16] = {\n";
    int missing = 0;
    for (int ch = 0; ch < 256; ++ch) {
        const char32_t code = console::code_page_437[ch];
        const auto found = font.glyph_of.find(code);
        const bool space = code == 0 || code == 0x20 || code == 0xA0;
        const bool has_glyph = found != font.glyph_of.end();
        if (!space && !has_glyph) ++missing;
        const bool blank = space || !has_glyph;
        out << "    {";
        for (int row = 0; row < 16; ++row) {
            const int bits = blank ? 0 : font.glyphs[static_cast<std::size_t>(found->second) * font.bytes_per_glyph + row];
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", bits);
            out << hex << (row < 15 ? "," : "");
        }
        out << "},\n";
    }
    out << "};\n\n}  // namespace console\n";
    if (!out) {
        std::fprintf(stderr, "make-builtin-font: can't write %s\n", argv[2]);
        return 1;
    }
    if (missing) std::fprintf(stderr, "make-builtin-font: %d characters have no glyph and stay blank\n", missing);
    return 0;
}
