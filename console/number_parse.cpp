/*
 * Reads a number from the beginning of a text. A cursor hands out characters, passing over blanks
 * if asked; after a leading "&" the digits are summed in base 16 or 8, and anything else goes
 * through the decimal scan. That scan collects a literal and its lengths, and the value then comes
 * either from an integer gathered on the way or from the C library's conversion. The check for
 * typed entries runs the same scan and compares how far it got with the text's size.
 */
#include "console/number_parse.h"

#include <cmath>
#include <cstdint>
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
        // The cast keeps bytes above 127 positive, so none of them can be mistaken for the -1 that
        // marks the end.
        return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1;
    }
    // The end moves here and not in peek(), so blanks skipped after the last character taken stay
    // outside the length: "12  " gives 2.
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

bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }
bool is_sign(int ch) { return ch == '+' || ch == '-'; }
bool is_exponent_letter(int ch) { return ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D'; }

// A decimal number as the grammar takes it, character by character.
struct DecimalScan {
    std::string literal;          // sign, digits, point and exponent, as strtold reads them
    std::size_t taken = 0;        // characters taken, a lone sign or point included
    std::size_t length = 0;       // characters of the number: 0 without digits
    bool has_digits = false;
    bool whole = true;            // no point and no exponent: the literal is a whole number
    int digit_count = 0;
    std::uint64_t digits = 0;     // the whole number, while it has at most 19 digits
};

DecimalScan scan_decimal(Cursor& c) {
    DecimalScan d;
    if (is_sign(c.peek())) {
        d.literal += static_cast<char>(c.peek());
        c.take();
    }
    bool point = false;
    while (true) {
        const int ch = c.peek();
        if (is_digit(ch)) {
            d.has_digits = true;
            // Nineteen digits stay below 2^64, so the sum cannot wrap. The count runs on past 19
            // to show that the sum is incomplete; leading zeros count too.
            if (!point && ++d.digit_count <= 19) d.digits = d.digits * 10 + static_cast<unsigned>(ch - '0');
        } else if (ch == '.' && !point) {
            point = true;
            d.whole = false;
        } else {
            break;
        }
        d.literal += static_cast<char>(ch);
        c.take();
    }
    // For "-" or "." this is 1 while the length stays 0.
    d.taken = c.end();
    if (!d.has_digits) return d;
    d.length = c.end();
    if (!is_exponent_letter(c.peek())) return d;
    c.take();
    // A D is written as "e" because strtold does not know it as an exponent letter.
    std::string exponent = "e";
    if (is_sign(c.peek())) {
        exponent += static_cast<char>(c.peek());
        c.take();
    }
    bool exponent_digits = false;
    while (is_digit(c.peek())) {
        exponent += static_cast<char>(c.peek());
        exponent_digits = true;
        c.take();
    }
    // For "1E+" the literal stays "1" and still counts as whole, yet the length becomes 3.
    if (exponent_digits) {
        d.literal += exponent;
        d.whole = false;
    }
    d.taken = c.end();
    d.length = c.end();
    return d;
}

void finish(ParsedNumber& n) {
    n.overflows_single = std::fabs(n.value) > largest_single;
}

ParsedNumber parse_based(Cursor& c, int base) {
    ParsedNumber n;
    long double value = 0;
    while (true) {
        const int ch = c.peek();
        int digit = -1;
        if (is_digit(ch)) digit = ch - '0';
        else if (base == 16 && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
        else if (base == 16 && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
        if (digit < 0 || digit >= base) break;
        // "FF" in base 16 goes 15, then 15 * 16 + 15 = 255.
        value = value * base + digit;
        n.has_digits = true;
        c.take();
    }
    n.value = value;
    // The prefix was taken on the same cursor, so "&HFF" has length 4.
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
    const DecimalScan d = scan_decimal(c);
    if (!d.has_digits) return {};
    ParsedNumber n;
    n.has_digits = true;
    n.length = d.length;
    if (d.whole && d.digit_count <= 19) {
        // A whole number of at most 19 digits is exact in extended precision,
        // and rounds to single precision as strtof rounds its digits.
        const bool negative = d.literal[0] == '-';
        // The sign is applied after the conversion, so "-0" becomes a negative zero.
        n.value = negative ? -static_cast<long double>(d.digits) : static_cast<long double>(d.digits);
        finish(n);
        n.single = negative ? -static_cast<float>(d.digits) : static_cast<float>(d.digits);
        return n;
    }
    n.value = std::strtold(d.literal.c_str(), nullptr);
    finish(n);
    // Rounded straight from the literal: narrowing the extended value instead would round twice
    // and could land on a neighbouring float.
    n.single = n.overflows_single ? 0.0f : std::strtof(d.literal.c_str(), nullptr);
    return n;
}

bool begins_decimal_number(std::string_view text) {
    Cursor c(text, false);
    // An empty text passes as well, since 0 characters taken equals its size.
    return scan_decimal(c).taken == text.size();
}

}  // namespace console
