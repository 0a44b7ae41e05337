/*
 * Text helpers that accept any count: one below 1 gives an empty text, and one past the end gives
 * the whole text.
 */
#include "console/text.h"

#include "console/number_parse.h"

namespace console {

std::string space(long count) { return count > 0 ? std::string(count, ' ') : std::string(); }

std::string left(std::string_view text, long count) {
    // Tested before the cast, which would turn a negative count into a huge one.
    if (count <= 0) return {};
    return std::string(text.substr(0, static_cast<std::size_t>(count)));
}

std::string right(std::string_view text, long count) {
    if (count <= 0) return {};
    const auto n = static_cast<std::size_t>(count);
    // Without this, `text.size() - n` would wrap around below zero.
    if (n >= text.size()) return std::string(text);
    return std::string(text.substr(text.size() - n));
}

std::string upper_case(std::string_view text) {
    std::string out(text);
    for (char& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

double value_of(std::string_view text) {
    return static_cast<double>(parse_number(text, true).value);
}

}  // namespace console
