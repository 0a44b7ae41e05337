#pragma once

#include <string>

#include "voyage/data/outcomes.h"

namespace voyage {

// The row of an outcome table for a result code.
inline data::ResultIndex result_index(const std::string& code) {
    if (code == "CS") return data::cs;
    if (code == "MS") return data::ms;
    if (code == "MF") return data::mf;
    return data::cf;
}

inline bool check_passed(const std::string& code) { return code == "CS" || code == "MS"; }

}  // namespace voyage
