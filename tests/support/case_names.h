#pragma once

// Names for the cases of parameterised tests, made of the case's own values,
// so that every test name is readable and the same in every build: a
// number 2.5 reads "2p5", -0.4 "m0p4", a text keeps its letters and digits.
// (A name may hold only letters, digits and "_".)

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

namespace test_support {

// Letters and digits stay; "." is "p", "-" is "m", "+" is "plus", "&" is
// "amp", a blank is "_", anything else is dropped.
inline std::string identifier(std::string_view text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        else if (c == '.') name += 'p';
        else if (c == '-') name += 'm';
        else if (c == '+') name += "plus";
        else if (c == '&') name += "amp";
        else if (c == ' ') name += '_';
    }
    return name;
}

// A number with as many digits as its type holds: 37.49f reads "37p49".
inline std::string name_of_number(double value, int digits = 15) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "mInf";
    std::ostringstream text;
    text.precision(digits);
    text << value;
    return identifier(text.str());
}
inline std::string name_of_number(float value) { return name_of_number(value, 7); }

// Only the letters and digits of a text: " (A)nchor=##%" reads "Anchor".
inline std::string letters_of(std::string_view text) {
    std::string name;
    for (char c : text)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

// The parts joined by "_", empty parts left out.
inline std::string joined(std::initializer_list<std::string> parts) {
    std::string name;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!name.empty()) name += '_';
        name += part;
    }
    return name;
}

}  // namespace test_support
