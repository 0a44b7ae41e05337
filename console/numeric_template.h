#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace console {

// The text a numeric template makes of its values. Each run of "#" is a
// digit field that takes the next value, rounded to a whole number with
// halves away from zero; a negative value spends one position on its minus
// sign and keeps it when it rounds to 0; a value too wide for its field is
// printed whole behind "%". Every other character is copied. After the last
// value the template's characters up to its next field are copied too.

// Takes the text a template makes, piece by piece, as it is made.
class TemplateOutput {
public:
    virtual void put(std::string_view piece) = 0;

protected:
    ~TemplateOutput() = default;
};

// False when a value was infinite or not a number: what stands before it
// was put, the rest is not made.
bool write_template(std::string_view pattern, std::span<const float> values, TemplateOutput& out);

// The same text held whole.
struct TemplateText {
    std::string text;     // what is printed
    bool failed = false;  // a value was infinite or not a number: `text`
                          // holds what stands before it, the rest is not made
};

TemplateText format_template(std::string_view pattern, std::span<const float> values);

}  // namespace console
