#include "console/errors.h"
#include "console/number_parse.h"
#include "console/runtime.h"
#include "console/runtime_state.h"

// A typed number after a prompt: only keys that keep a valid number are
// taken and echoed, Backspace takes the last one back, Enter ends the entry.

namespace console {

namespace {

std::string next_key() {
    while (true) {
        std::string key = poll_key();
        if (!key.empty()) return key;
    }
}

// Whether a typed entry is still the beginning of a valid number: an
// optional sign, digits with at most one point, then optionally an exponent
// letter with an optional sign and digits.
bool keeps_valid_number(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') digits = true;
        else if (ch == '.' && !point) point = true;
        else break;
    }
    if (i == text.size()) return true;
    const char letter = text[i];
    if (!digits || !(letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd')) return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

}  // namespace

float input_number(std::string_view prompt) {
    if (step_failed()) return 0;
    change_screen([&](Screen& s) { s.print_item(prompt); });
    std::string typed;
    while (true) {
        const std::string key = next_key();
        if (key == key::enter) break;
        if (key == key::backspace) {
            if (typed.empty()) continue;
            typed.pop_back();
            change_screen([](Screen& s) { s.erase_back(); });
            continue;
        }
        if (key.size() != 1) continue;
        const std::string longer = typed + key;
        if (!keeps_valid_number(longer) || parse_number(longer, false).overflows_single) continue;
        typed = longer;
        change_screen([&](Screen& s) { s.put_char(static_cast<unsigned char>(key[0])); });
    }
    change_screen([](Screen& s) { s.end_row(); });
    const float value = parse_number(typed, false).single;
    return value == 0 ? 0.0f : value;  // "-0" gives 0
}

}  // namespace console
