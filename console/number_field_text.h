#pragma once

#include <cstdint>
#include <string>

namespace console {

// The characters of a number field as the field reader meets them, one at a
// time, held in bounded memory however long the number runs. It follows the
// shape of a number (an optional sign, digits with at most one point, an
// exponent letter D or E with an optional sign and digits; or "&H" with
// hexadecimal, "&O" with octal digits) only to know where the number ends;
// the number's value is left to parse_number, which gets the characters
// themselves, or, for a number longer than its verbatim limit, a short text
// of exactly the same value.
class NumberFieldText {
public:
    explicit NumberFieldText(std::size_t verbatim_limit = 4096) : verbatim_limit_(verbatim_limit) {}

    // Takes `ch` when it continues the number; false when the number ended
    // before it.
    bool take(int ch);

    // The text to parse.
    std::string text() const;

private:
    enum class Part { start, ampersand, based, mantissa, exponent_letter, exponent_sign, exponent, done };

    void mantissa_digit(int digit);
    void exponent_digit(int digit);
    void keep(int ch);

    std::size_t verbatim_limit_;
    Part part_ = Part::start;
    std::string verbatim_;
    bool verbatim_whole_ = true;

    // The same number in short: sign, significant digits (the first ones,
    // and a last 1 when a dropped one was not 0), where the point stands
    // among them, and the exponent.
    std::string sign_;
    int base_ = 10;
    bool point_ = false;
    bool digits_ = false;
    std::string significant_;
    bool dropped_nonzero_ = false;
    std::int64_t point_shift_ = 0;  // the value is 0.significant times 10 to this (before the exponent)
    bool exponent_negative_ = false;
    bool exponent_digits_ = false;
    std::int64_t exponent_ = 0;
};

}  // namespace console
