#include "console/number_parse.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace console {

namespace {

constexpr long double largest_single = 3.402823466e38L;

class Cursor {
public:
    Cursor(std::string_view text, bool skip_blanks) : text_(text), skip_blanks_(skip_blanks) {}
    int peek() {
        skip();
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
    }
    void take() { ++pos_; end_ = pos_; }
    std::size_t end() const { return end_; }

private:
    void skip() {
        if (!skip_blanks_) return;
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n'))
            ++pos_;
    }
    std::string_view text_;
    bool skip_blanks_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
};

void finish(ParsedNumber& n) {
    n.overflows_single = std::fabs(n.value) > largest_single;
}

ParsedNumber parse_based(Cursor& c, int base) {
    ParsedNumber n;
    long double value = 0;
    while (true) {
        const int ch = c.peek();
        int digit = -1;
        if (ch >= '0' && ch <= '9') digit = ch - '0';
        else if (base == 16 && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        else if (base == 16 && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        if (digit < 0 || digit >= base) break;
        value = value * base + digit;
        n.has_digits = true;
        c.take();
    }
    n.value = value;
    n.length = c.end();
    finish(n);
    n.single = n.overflows_single ? 0.0f : static_cast<float>(value);
    return n;
}

}  // namespace

ParsedNumber parse_number(std::string_view text, bool skip_blanks) {
    Cursor c(text, skip_blanks);
    if (c.peek() == '&') {
        Cursor probe = c;
        probe.take();
        const int letter = probe.peek();
        if (letter == 'h' || letter == 'H' || letter == 'o' || letter == 'O') {
            probe.take();
            return parse_based(probe, (letter == 'h' || letter == 'H') ? 16 : 8);
        }
        return {};
    }
    std::string literal;
    ParsedNumber n;
    if (c.peek() == '+' || c.peek() == '-') {
        literal += static_cast<char>(c.peek());
        c.take();
    }
    bool point = false;
    while (true) {
        const int ch = c.peek();
        if (ch >= '0' && ch <= '9') {
            n.has_digits = true;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
        literal += static_cast<char>(ch);
        c.take();
    }
    if (!n.has_digits) return {};
    std::size_t length = c.end();
    const int letter = c.peek();
    if (letter == 'e' || letter == 'E' || letter == 'd' || letter == 'D') {
        c.take();
        length = c.end();
        std::string exponent = "e";
        if (c.peek() == '+' || c.peek() == '-') {
            exponent += static_cast<char>(c.peek());
            c.take();
            length = c.end();
        }
        bool exponent_digits = false;
        while (c.peek() >= '0' && c.peek() <= '9') {
            exponent += static_cast<char>(c.peek());
            exponent_digits = true;
            c.take();
            length = c.end();
        }
        if (exponent_digits) literal += exponent;
    }
    n.length = length;
    n.value = std::strtold(literal.c_str(), nullptr);
    finish(n);
    n.single = n.overflows_single ? 0.0f : std::strtof(literal.c_str(), nullptr);
    return n;
}

}  // namespace console
