#include "console/errors.h"
#include "console/number_parse.h"
#include "console/runtime.h"
#include "console/runtime_state.h"

// A typed number after a prompt: only keys that keep a valid number are
// taken and echoed, Backspace takes the last one back, Enter ends the entry.

namespace console {

float input_number(std::string_view prompt) {
    hold_point();
    before_wait();
    Screen& screen = screen_memory();
    screen.print_item(prompt);
    std::string typed;
    while (true) {
        const std::string key = wait_key();
        if (key == key::enter) break;
        if (key == key::backspace) {
            if (typed.empty()) continue;
            typed.pop_back();
            screen.erase_back();
            continue;
        }
        if (key.size() != 1) continue;
        const std::string longer = typed + key;
        if (!begins_decimal_number(longer) || parse_number(longer, false).overflows_single) continue;
        typed = longer;
        screen.put_char(static_cast<unsigned char>(key[0]));
    }
    screen.end_row();
    const float value = parse_number(typed, false).single;
    return value == 0 ? 0.0f : value;  // "-0" gives 0
}

}  // namespace console
