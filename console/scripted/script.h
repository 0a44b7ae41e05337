#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace console {

// One step of a key script: a key press, or the mark {Screen}.
struct ScriptItem {
    bool screen = false;
    std::string key;  // as a key poll gives it
};

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Every character is one key press, except: a line feed is Enter; a
// carriage return is ignored; {Name} names a key ({Enter} {Esc} {Backspace}
// {Tab} {Up} {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del}
// {F1} ... {F12}); "{{" is the key "{"; {Screen} is no key but a mark.
// Throws ScriptError for a malformed {Name}.
std::vector<ScriptItem> parse_script(std::string_view script);

}  // namespace console
