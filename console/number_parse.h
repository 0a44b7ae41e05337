#pragma once

#include <cstddef>
#include <string_view>

namespace console {

// The number grammar of the runtime: an optional sign, digits with at most
// one decimal point, and optionally an exponent letter D or E (either case)
// with an optional sign and digits; or "&H" with hexadecimal digits, "&O"
// with octal digits (either case).

// The longest beginning of a text that forms a number.
struct ParsedNumber {
    long double value = 0;    // 0 when no digit was found
    std::size_t length = 0;   // characters that belong to the number
    bool has_digits = false;
    bool overflows_single = false;  // magnitude above 3.402823466e38
    float single = 0;         // the value rounded to single precision (0 on overflow)
};

// With `skip_blanks` blanks inside the number are passed over, as the
// numeric value of a text does; without, a blank ends the number.
ParsedNumber parse_number(std::string_view text, bool skip_blanks);

// Whether a text (a typed entry so far) is a decimal number or the beginning
// of one, by the same grammar: "-", "." and "1E+" are, "E5", "1.2." and
// "&H1" are not.
bool begins_decimal_number(std::string_view text);

}  // namespace console
