#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace console {

// One character cell of the text screen.
struct Cell {
    unsigned char ch = ' ';
    std::uint8_t fg = 7;
    std::uint8_t bg = 0;
    bool operator==(const Cell&) const = default;
};

// Screen memory of 80 x 25 cells with its cursor, colours and palette, and
// the printing rules over it. Plain data: the runtime owns it on the
// simulator's thread and hands it to its backend to show.
//
// Rows and columns count from 1. After a character lands in column 80 the
// cursor stands at column 81, "past the end": the next character printed
// starts the next row, and a row end from there moves one row only. So a
// print that fills column 80 exactly leaves no empty row behind it.
class Screen {
public:
    static constexpr int rows = 25;
    static constexpr int cols = 80;
    // Rows 1 to 24 scroll; row 25 is reached only by moving the cursor.
    static constexpr int scroll_rows = 24;

    Screen();

    const Cell& at(int row, int col) const { return cells_[index(row, col)]; }
    Cell& at(int row, int col) { return cells_[index(row, col)]; }

    int cursor_row() const { return row_; }
    int cursor_col() const { return col_; }

    int foreground() const { return fg_; }
    int background() const { return bg_; }
    void set_colors(int fg, int bg);

    std::uint32_t palette(int index) const { return palette_[index & 15]; }
    void set_palette(int index, std::uint32_t argb);  // 0xAARRGGBB

    // The font the window draws with: 0 for the built-in font, else the
    // handle of a loaded font.
    int font() const { return font_; }
    void set_font(int handle);

    // Every cell blank in the background colour, cursor at row 1, column 1.
    void clear();
    // Moves the cursor; values outside the screen are clamped.
    void locate(int row, int col) {
        row_ = std::clamp(row, 1, rows);
        col_ = std::clamp(col, 1, cols);
        changed();
    }

    // Writes one character at the cursor and advances it (wrapping at
    // column 80, scrolling past row 24).
    void put_char(unsigned char ch);
    // Ends the row: column 1 of the next row, scrolling past row 24.
    void end_row();
    // An item of a print list: moved whole to the next row when the cursor
    // is not at column 1 and the item does not fit in the rest of the row;
    // an item wider than a row is continued character by character.
    void print_item(std::string_view text);
    // Text printed from the cursor without the fit test (the output of a
    // numeric template, the echo of a typed entry).
    void print_raw(std::string_view text);
    // Removes the character before the cursor (the Backspace of a typed entry).
    void erase_back();

    // The text of one row, 80 characters.
    std::string row_text(int row) const;

    // Bumped on every change that shows, so a window redraws only then.
    std::uint64_t version() const { return version_; }

private:
    static int index(int row, int col) { return (row - 1) * cols + (col - 1); }
    void next_row();
    void write_cells(Cell* cell, std::string_view text);
    void scroll();
    void changed() { ++version_; }

    std::array<Cell, rows * cols> cells_{};
    std::array<std::uint32_t, 16> palette_{};
    int row_ = 1;
    int col_ = 1;
    int fg_ = 7;
    int bg_ = 0;
    int font_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace console
