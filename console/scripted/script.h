#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace console {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A key script, played from its first step to its last: key presses and
// the marks {Screen}. Held flat, one byte per plain key and two for a named
// key or a mark, so that a long replay costs little.
//
// Every character is one key press, except: a line feed is Enter; a
// carriage return is ignored; {Name} names a key ({Enter} {Esc} {Backspace}
// {Tab} {Up} {Down} {Left} {Right} {Home} {End} {PgUp} {PgDn} {Ins} {Del}
// {F1} ... {F12}); "{{" is the key "{"; {Screen} is no key but a mark.
class Script {
public:
    // Throws ScriptError for a malformed {Name}.
    static Script parse(std::string_view script);

    bool done() const { return next_ == steps_.size(); }
    // Whether the next step is the mark {Screen}.
    bool at_screen() const;
    // The key of the next step as a key poll gives it (not at a mark).
    std::string key() const;
    // Goes on to the step after the next.
    void advance();

private:
    std::string steps_;
    std::size_t next_ = 0;
};

}  // namespace console
