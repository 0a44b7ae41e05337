#include "console/numeric_template.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "console/number_text.h"

namespace console {

namespace {

// The digits of a whole number: all of them below 1e16 (where a double holds
// every whole number exactly), else its decimal text.
void append_whole_number(std::string& out, double magnitude) {
    if (magnitude < 1e16) {
        char buffer[24];
        const auto whole = static_cast<std::uint64_t>(magnitude);
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, whole).ptr);
        return;
    }
    out += number_text(static_cast<float>(magnitude)).substr(1);
}

void append_field(std::string& out, float value, std::size_t width) {
    const double rounded = std::round(static_cast<double>(value));  // halves away from zero
    std::string text;
    if (value < 0) text = "-";
    append_whole_number(text, std::fabs(rounded));
    if (text.size() > width) out += '%';
    else out.append(width - text.size(), ' ');
    out += text;
}

}  // namespace

TemplateText format_template(std::string_view pattern, std::span<const float> values) {
    TemplateText out;
    const std::size_t first_field = pattern.find('#');
    if (first_field == std::string_view::npos) {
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
        const std::size_t field = std::min(pattern.find('#', i), pattern.size());
        out.text.append(pattern.substr(i, field - i));
        i = field;
        if (i == pattern.size()) continue;
        if (next == values.size()) break;
        const std::size_t end = std::min(pattern.find_first_not_of('#', i), pattern.size());
        const float value = values[next++];
        if (!std::isfinite(value)) {
            out.failed = true;
            return out;
        }
        append_field(out.text, value, end - i);
        i = end;
    }
    return out;
}

}  // namespace console
