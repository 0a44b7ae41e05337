#include "console/numeric_template.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "console/number_text.h"

namespace console {

namespace {

// Writes the digits of a whole number so that they end at `end`, and gives
// the first: all of them below 1e16 (where a double holds every whole number
// exactly), else its decimal text.
char* whole_number_digits(double magnitude, char* end) {
    char* first = end;
    if (magnitude < 1e16) {
        auto whole = static_cast<std::uint64_t>(magnitude);
        do {
            *--first = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        return first;
    }
    const std::string text = number_text(static_cast<float>(magnitude));
    return std::copy_backward(text.begin() + 1, text.end(), end);
}

// Gathers the text of one template and passes it on in blocks.
class Gathered {
public:
    explicit Gathered(TemplateOutput& out) : out_(out) {}
    ~Gathered() { flush(); }
    void add(char ch) {
        if (size_ == sizeof buffer_) flush();
        buffer_[size_++] = ch;
    }
    void add(std::string_view text) {
        for (char ch : text) add(ch);
    }
    void flush() {
        if (size_ > 0) out_.put(std::string_view(buffer_, size_));
        size_ = 0;
    }

private:
    TemplateOutput& out_;
    char buffer_[128];
    std::size_t size_ = 0;
};

void add_field(Gathered& out, float value, std::size_t width) {
    const double rounded = std::round(static_cast<double>(value));  // halves away from zero
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* first = whole_number_digits(std::fabs(rounded), end);
    if (value < 0) *--first = '-';
    const auto size = static_cast<std::size_t>(end - first);
    if (size > width) out.add('%');
    for (std::size_t blank = size; blank < width; ++blank) out.add(' ');
    out.add(std::string_view(first, size));
}

struct TextOutput final : TemplateOutput {
    std::string text;
    void put(std::string_view piece) override { text.append(piece); }
};

}  // namespace

bool write_template(std::string_view pattern, std::span<const float> values, TemplateOutput& out) {
    Gathered text(out);
    if (pattern.find('#') == std::string_view::npos) {
        text.add(pattern);
        return true;
    }
    std::size_t next = 0;
    std::size_t i = 0;
    while (true) {
        if (i == pattern.size()) {
            if (next == values.size()) return true;
            i = 0;  // more values than fields: the template starts again
        }
        if (pattern[i] != '#') {
            text.add(pattern[i++]);
            continue;
        }
        if (next == values.size()) return true;
        std::size_t width = 0;
        for (; i < pattern.size() && pattern[i] == '#'; ++i) ++width;
        const float value = values[next++];
        if (!std::isfinite(value)) return false;
        add_field(text, value, width);
    }
}

TemplateText format_template(std::string_view pattern, std::span<const float> values) {
    TextOutput out;
    const bool made = write_template(pattern, values, out);
    return {std::move(out.text), !made};
}

}  // namespace console
