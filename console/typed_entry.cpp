#include "console/errors.h"
#include "console/number_parse.h"
#include "console/runtime.h"
#include "console/runtime_state.h"

// A typed number after a prompt: only keys that keep a valid number are
// taken and echoed, Backspace takes the last one back, Enter ends the entry.

namespace console {

float input_number(std::string_view prompt) {
    before_wait();
    change_screen([&](Screen& s) { s.print_item(prompt); });
    std::string typed;
    while (true) {
        const std::string key = wait_key();
        if (key == key::enter) break;
        if (key == key::backspace) {
            if (typed.empty()) continue;
            typed.pop_back();
            change_screen([](Screen& s) { s.erase_back(); });
            continue;
        }
        if (key.size() != 1) continue;
        const std::string longer = typed + key;
        if (!begins_decimal_number(longer) || parse_number(longer, false).overflows_single) continue;
        typed = longer;
        change_screen([&](Screen& s) { s.put_char(static_cast<unsigned char>(key[0])); });
    }
    change_screen([](Screen& s) { s.end_row(); });
    const float value = parse_number(typed, false).single;
    return value == 0 ? 0.0f : value;  // "-0" gives 0
}

}  // namespace console
