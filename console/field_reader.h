#pragma once

#include <cstddef>
#include <string>

namespace console {

// How a field read ended.
enum class FieldStatus {
    ok,
    past_end,  // the file ended before the field: "Input past end of file"
    overflow,  // a number above 3.402823466e38: "Overflow"
};

struct TextField {
    std::string text;
    FieldStatus status = FieldStatus::ok;
};

struct NumberField {
    float value = 0;
    FieldStatus status = FieldStatus::ok;
};

// Reads comma-separated fields, one after another, from the bytes of a text
// file. A field ends at a comma or a line end alike (a carriage return, a
// line feed, or either pair of the two); a byte of value 26 is the end of the
// file.
class FieldReader {
public:
    explicit FieldReader(std::string bytes);

    // A text field: blanks and tabs before it skipped; in double quotes it
    // runs to the closing quote; otherwise to the next comma or line end,
    // with blanks and tabs at its end dropped.
    TextField read_text();

    // A number field: blanks before it skipped (a tab ends it at once); the
    // longest beginning that forms a number, 0 when it has no digit; the
    // rest of the field skipped, except that a blank followed by another
    // character than a blank, a comma or a line end begins the next field.
    NumberField read_number();

private:
    std::string bytes_;
    std::size_t pos_ = 0;
};

}  // namespace console
