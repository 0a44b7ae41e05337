#include "console/numeric_template.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "console/number_text.h"

namespace console {

namespace {

// The digits of a whole number: all of them below 1e16 (where a double holds
// every whole number exactly), else its decimal text.
std::string whole_number_digits(double magnitude) {
    if (magnitude < 1e16) {
        char buffer[24];
        const auto whole = static_cast<std::uint64_t>(magnitude);
        return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, whole).ptr);
    }
    return number_text(static_cast<float>(magnitude)).substr(1);
}

std::string field_text(float value, std::size_t width) {
    const double rounded = std::round(static_cast<double>(value));  // halves away from zero
    const bool negative = value < 0;
    std::string text = (negative ? "-" : "") + whole_number_digits(std::fabs(rounded));
    if (text.size() > width) return "%" + text;
    return std::string(width - text.size(), ' ') + text;
}

}  // namespace

TemplateText format_template(std::string_view pattern, std::span<const float> values) {
    TemplateText out;
    if (pattern.find('#') == std::string_view::npos) {
        out.text = pattern;
        return out;
    }
    std::size_t next = 0;
    std::size_t i = 0;
    while (true) {
        if (i == pattern.size()) {
            if (next == values.size()) break;
            i = 0;  // more values than fields: the template starts again
        }
        if (pattern[i] != '#') {
            out.text += pattern[i++];
            continue;
        }
        if (next == values.size()) break;
        std::size_t width = 0;
        while (i < pattern.size() && pattern[i] == '#') {
            ++width;
            ++i;
        }
        const float value = values[next++];
        if (!std::isfinite(value)) {
            out.failed = true;
            return out;
        }
        out.text += field_text(value, width);
    }
    return out;
}

}  // namespace console
