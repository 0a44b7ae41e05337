#pragma once

#include <string>
#include <string_view>

namespace console {

// Text operations of the runtime.
std::string space(long count);                       // blanks; none for a count below 1
std::string left(std::string_view text, long count);   // the leading characters
std::string right(std::string_view text, long count);  // the trailing characters
std::string upper_case(std::string_view text);       // the letters a to z only

// The numeric value of a text: blanks are skipped wherever they stand, then
// the longest beginning that forms a number counts ("&H" hexadecimal and
// "&O" octal included); 0 when none does (" 60" gives 60, "a 12" gives 0).
double value_of(std::string_view text);

}  // namespace console
