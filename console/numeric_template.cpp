#include "console/numeric_template.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/number_text.h"

namespace console {

namespace {

// The hundred pairs of digits "00" to "99", one after the other.
constexpr std::array<char, 200> digit_pairs = [] {
    std::array<char, 200> pairs{};
    for (int n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char>('0' + n / 10);
        pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return pairs;
}();

// Writes the digits of a whole number so that they end at `end`, and gives
// the first. Two digits for each division, taken from the pairs.
char* whole_number_digits(std::uint64_t whole, char* end) {
    char* first = end;
    while (whole >= 100) {
        const std::size_t pair = 2 * (whole % 100);
        whole /= 100;
        *--first = digit_pairs[pair + 1];
        *--first = digit_pairs[pair];
    }
    if (whole >= 10) {
        *--first = digit_pairs[2 * whole + 1];
        *--first = digit_pairs[2 * whole];
    } else {
        *--first = static_cast<char>('0' + whole);
    }
    return first;
}

// The same from 1e16 up, where a double no longer holds every whole number:
// the digits of its decimal text.
char* large_number_digits(double magnitude, char* end) {
    const std::string text = number_text(static_cast<float>(magnitude));
    return std::copy_backward(text.begin() + 1, text.end(), end);
}

// The text of a digit field, at the end of `end`: the value rounded with
// halves away from zero, its minus sign, and "%" when it is too wide for
// the field (the blanks before it are left to the caller). Gives the first
// character.
char* field_text(float value, std::size_t width, char* end) {
    const double magnitude = std::fabs(static_cast<double>(value));
    char* first = nullptr;
    if (magnitude < 1e16) {
        // Below 1e16 the whole part and the fraction are exact, so rounding
        // is one comparison with a half.
        auto whole = static_cast<std::uint64_t>(magnitude);
        if (magnitude - static_cast<double>(whole) >= 0.5) ++whole;
        first = whole_number_digits(whole, end);
    } else {
        first = large_number_digits(magnitude, end);
    }
    if (value < 0) *--first = '-';
    if (static_cast<std::size_t>(end - first) > width) *--first = '%';
    return first;
}

struct TextOutput final : TemplateOutput {
    std::string text;
    void put(std::string_view piece) override { text.append(piece); }
};

}  // namespace

// The text is gathered in a buffer and passed on whenever the buffer is
// full and at the end.
bool write_template(std::string_view pattern, std::span<const float> values, TemplateOutput& out) {
    char buffer[160];
    constexpr std::size_t field_room = 40;  // a field's text without its blanks
    char* to = buffer;
    const auto flush = [&] {
        if (to != buffer) out.put(std::string_view(buffer, static_cast<std::size_t>(to - buffer)));
        to = buffer;
    };
    const auto add = [&](char ch) {
        if (to == buffer + sizeof buffer) flush();
        *to++ = ch;
    };

    bool any_field = false;
    std::size_t next = 0;
    std::size_t i = 0;
    while (true) {
        if (i == pattern.size()) {
            if (next == values.size() || !any_field) break;
            i = 0;  // more values than fields: the template starts again
        }
        if (pattern[i] != '#') {
            add(pattern[i++]);
            continue;
        }
        if (next == values.size()) break;
        any_field = true;
        const std::size_t start = i;
        while (i < pattern.size() && pattern[i] == '#') ++i;
        const std::size_t width = i - start;
        const float value = values[next++];
        if (!std::isfinite(value)) {
            flush();
            return false;
        }
        // The text ends halfway through `field`, so that `field_room`
        // characters from its first one lie in `field`.
        char field[2 * field_room];
        char* const field_end = field + field_room;
        const char* first = field_text(value, width, field_end);
        const auto size = static_cast<std::size_t>(field_end - first);
        for (std::size_t shown = size; shown < width; ++shown) add(' ');
        if (static_cast<std::size_t>(buffer + sizeof buffer - to) < field_room) flush();
        // The text is copied `field_room` characters at once, which costs less
        // than copying its few characters one by one; those past it are
        // written over by what follows, or lie past the end of the text.
        std::memcpy(to, first, field_room);
        to += size;
    }
    flush();
    return true;
}

TemplateText format_template(std::string_view pattern, std::span<const float> values) {
    TextOutput out;
    const bool made = write_template(pattern, values, out);
    return {std::move(out.text), !made};
}

}  // namespace console
