#include "console/screen.h"

#include <algorithm>

namespace console {

namespace {

// The sixteen colours a screen starts with, as 0xAARRGGBB.
constexpr std::array<std::uint32_t, 16> start_palette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA,
    0xFFAA5500, 0xFFAAAAAA, 0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF,
    0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

}  // namespace

Screen::Screen() : palette_(start_palette) { clear(); }

void Screen::set_colors(int fg, int bg) {
    fg_ = fg & 15;
    bg_ = bg & 15;
}

void Screen::set_palette(int index, std::uint32_t argb) {
    palette_[index & 15] = argb;
    changed();
}

void Screen::set_font(int handle) {
    font_ = handle;
    changed();
}

// One blank cell is made, then the blank cells are copied onto the cells
// after them, twice as many each time.
void Screen::clear() {
    Cell blank;
    blank.fg = static_cast<std::uint8_t>(fg_);
    blank.bg = static_cast<std::uint8_t>(bg_);
    cells_[0] = blank;
    for (std::size_t done = 1; done < cells_.size(); done *= 2)
        std::copy_n(cells_.begin(), std::min(done, cells_.size() - done), cells_.begin() + done);
    row_ = 1;
    col_ = 1;
    changed();
}

void Screen::scroll() {
    std::copy(cells_.begin() + cols, cells_.begin() + scroll_rows * cols, cells_.begin());
    Cell blank;
    blank.fg = static_cast<std::uint8_t>(fg_);
    blank.bg = static_cast<std::uint8_t>(bg_);
    std::fill(cells_.begin() + (scroll_rows - 1) * cols, cells_.begin() + scroll_rows * cols, blank);
}

// Row 25 is never scrolled: a row end on it (or past row 24) scrolls rows
// 1 to 24 and leaves the cursor on row 24.
void Screen::next_row() {
    if (row_ < scroll_rows) {
        ++row_;
    } else {
        scroll();
        row_ = scroll_rows;
    }
}

void Screen::put_char(unsigned char ch) {
    if (col_ > cols) {
        next_row();
        col_ = 1;
    }
    Cell& cell = at(row_, col_);
    cell.ch = ch;
    cell.fg = static_cast<std::uint8_t>(fg_);
    cell.bg = static_cast<std::uint8_t>(bg_);
    ++col_;
    changed();
}

void Screen::end_row() {
    next_row();
    col_ = 1;
    changed();
}

// Writes the characters of `text` into the cells from `cell` on, in the
// current colours.
void Screen::write_cells(Cell* cell, std::string_view text) {
    const auto fg = static_cast<std::uint8_t>(fg_);
    const auto bg = static_cast<std::uint8_t>(bg_);
    // Most runs are a few characters long; unrolled, the loop spends fewer
    // steps on each cell.
#pragma GCC unroll 4
    for (const char ch : text) {
        cell->ch = static_cast<unsigned char>(ch);
        cell->fg = fg;
        cell->bg = bg;
        ++cell;
    }
}

void Screen::print_item(std::string_view text) {
    const int length = static_cast<int>(text.size());
    if (col_ != 1 && col_ + length - 1 > cols) end_row();
    print_raw(text);
}

// Row by row: the part of the text that fits in the rest of the row at once.
void Screen::print_raw(std::string_view text) {
    // Most texts fit in the rest of the row: written at once.
    if (!text.empty() && static_cast<std::size_t>(col_) + text.size() <= cols + 1) {
        write_cells(&at(row_, col_), text);
        col_ += static_cast<int>(text.size());
        changed();
        return;
    }
    while (!text.empty()) {
        if (col_ > cols) {
            next_row();
            col_ = 1;
        }
        const std::size_t room = static_cast<std::size_t>(cols - col_ + 1);
        const std::size_t count = std::min(room, text.size());
        write_cells(&at(row_, col_), text.substr(0, count));
        col_ += static_cast<int>(count);
        text.remove_prefix(count);
        changed();
    }
}

void Screen::erase_back() {
    if (col_ > 1) {
        --col_;
    } else if (row_ > 1) {
        --row_;
        col_ = cols;
    } else {
        return;
    }
    Cell& cell = at(row_, col_);
    cell.ch = ' ';
    cell.fg = static_cast<std::uint8_t>(fg_);
    cell.bg = static_cast<std::uint8_t>(bg_);
    changed();
}

std::string Screen::row_text(int row) const {
    std::string text(cols, ' ');
    for (int col = 1; col <= cols; ++col) text[col - 1] = static_cast<char>(at(row, col).ch);
    return text;
}

}  // namespace console
