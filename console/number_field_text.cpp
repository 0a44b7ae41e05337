#include "console/number_field_text.h"

#include <algorithm>

namespace console {

namespace {

// Enough significant digits that cutting the rest (a last 1 standing in for
// them when one was not 0) never changes the rounding to extended or single
// precision: every value halfway between two extended numbers has fewer.
constexpr std::size_t significant_limit = 12000;
// Digits of a hexadecimal or octal number past its leading zeros: any more
// than these is far above the largest single.
constexpr std::size_t based_limit = 64;
// Exponents beyond these give infinity or 0 alike; counts of digits stop
// growing at count_limit, far beyond any file.
constexpr std::int64_t exponent_limit = 100000000;
constexpr std::int64_t count_limit = 1000000000000000;

bool is_digit(int ch) { return ch >= '0' && ch <= '9'; }
bool is_exponent_letter(int ch) { return ch == 'e' || ch == 'E' || ch == 'd' || ch == 'D'; }

int based_digit(int ch, int base) {
    int digit = -1;
    if (is_digit(ch)) digit = ch - '0';
    else if (base == 16 && ch >= 'a' && ch <= 'f') digit = ch - 'a' + 10;
    else if (base == 16 && ch >= 'A' && ch <= 'F') digit = ch - 'A' + 10;
    return digit < base ? digit : -1;
}

}  // namespace

void NumberFieldText::keep(int ch) {
    if (!verbatim_whole_) return;
    if (verbatim_.size() == verbatim_limit_) {
        verbatim_whole_ = false;
        verbatim_.clear();
        verbatim_.shrink_to_fit();
        return;
    }
    verbatim_ += static_cast<char>(ch);
}

void NumberFieldText::mantissa_digit(int digit) {
    digits_ = true;
    if (significant_.empty() && digit == 0) {
        // A leading zero: after the point it moves the value one place down.
        if (point_ && point_shift_ > -count_limit) --point_shift_;
        return;
    }
    if (!point_ && point_shift_ < count_limit) ++point_shift_;
    if (significant_.size() < significant_limit) significant_ += static_cast<char>('0' + digit);
    else if (digit != 0) dropped_nonzero_ = true;
}

void NumberFieldText::exponent_digit(int digit) {
    exponent_digits_ = true;
    exponent_ = std::min(exponent_ * 10 + digit, count_limit);
}

bool NumberFieldText::take(int ch) {
    switch (part_) {
        case Part::start:
            if (ch == '&') {
                part_ = Part::ampersand;
            } else if (ch == '+' || ch == '-') {
                sign_ = static_cast<char>(ch);
                part_ = Part::mantissa;
            } else if (is_digit(ch) || ch == '.') {
                part_ = Part::mantissa;
                return take(ch);
            } else {
                part_ = Part::done;
                return false;
            }
            break;
        case Part::ampersand:
            if (ch == 'h' || ch == 'H') base_ = 16;
            else if (ch == 'o' || ch == 'O') base_ = 8;
            else {
                part_ = Part::done;
                return false;
            }
            part_ = Part::based;
            break;
        case Part::based: {
            const int digit = based_digit(ch, base_);
            if (digit < 0) {
                part_ = Part::done;
                return false;
            }
            digits_ = true;
            if (significant_.empty() && digit == 0) break;
            if (significant_.size() < based_limit) significant_ += static_cast<char>(ch);
            break;
        }
        case Part::mantissa:
            if (is_digit(ch)) {
                mantissa_digit(ch - '0');
            } else if (ch == '.' && !point_) {
                point_ = true;
            } else if (digits_ && is_exponent_letter(ch)) {
                part_ = Part::exponent_letter;
            } else {
                part_ = Part::done;
                return false;
            }
            break;
        case Part::exponent_letter:
            if (ch == '+' || ch == '-') {
                exponent_negative_ = ch == '-';
                part_ = Part::exponent_sign;
                break;
            }
            [[fallthrough]];
        case Part::exponent_sign:
        case Part::exponent:
            if (!is_digit(ch)) {
                part_ = Part::done;
                return false;
            }
            exponent_digit(ch - '0');
            part_ = Part::exponent;
            break;
        case Part::done:
            return false;
    }
    keep(ch);
    return true;
}

std::string NumberFieldText::text() const {
    if (verbatim_whole_) return verbatim_;
    if (base_ != 10) return std::string(base_ == 16 ? "&H" : "&O") + (significant_.empty() ? "0" : significant_);
    if (significant_.empty()) return sign_ + "0";
    std::int64_t exponent = exponent_negative_ ? -exponent_ : exponent_;
    if (!exponent_digits_) exponent = 0;
    exponent = std::clamp(point_shift_ + exponent, -exponent_limit, exponent_limit);
    return sign_ + "0." + significant_ + (dropped_nonzero_ ? "1" : "") + "e" + std::to_string(exponent);
}

}  // namespace console
