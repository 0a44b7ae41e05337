#include "console/scripted/script.h"

#include <map>

#include "console/keys.h"

namespace console {

namespace {

// Built on the first call and kept; `std::less<>` lets `find` take a string_view without making a
// string.
const std::map<std::string, std::string, std::less<>>& named_keys() {
    static const std::map<std::string, std::string, std::less<>> names = [] {
        std::map<std::string, std::string, std::less<>> m = {
            {"Enter", key::enter},
            {"Esc", key::esc},
            {"Backspace", key::backspace},
            {"Tab", key::tab},
            {"Up", key::extended(key::up)},
            {"Down", key::extended(key::down)},
            {"Left", key::extended(key::left)},
            {"Right", key::extended(key::right)},
            {"Home", key::extended(key::home)},
            {"End", key::extended(key::end)},
            {"PgUp", key::extended(key::page_up)},
            {"PgDn", key::extended(key::page_down)},
            {"Ins", key::extended(key::insert)},
            {"Del", key::extended(key::del)},
            {"F11", key::extended(key::f11)},
            {"F12", key::extended(key::f12)},
        };
        // F1 to F10 are taken as consecutive codes, so F3 is `f1` + 2; F11 and F12 have codes of
        // their own in the table above.
        for (int n = 1; n <= 10; ++n) m["F" + std::to_string(n)] = key::extended(key::f1 + n - 1);
        return m;
    }();
    return names;
}

// A step is a plain key, one byte; or the byte 0 then a second byte: 0 for
// the key of byte 0, `screen_mark` for {Screen}, else the code of an
// extended key (a 0 byte and the code, as a key poll gives it).
constexpr char escape = 0;
constexpr char screen_mark = static_cast<char>(0xff);

// An unknown name as its message shows it: its first 24 bytes, "..." when
// there are more; a byte outside printable ASCII as \xNN and the backslash
// as \\, so that no control byte reaches the terminal.
std::string shown_name(std::string_view name) {
    constexpr std::size_t shown = 24;
    constexpr char hex[] = "0123456789abcdef";
    std::string text;
    for (const char ch : name.substr(0, shown)) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte == '\\') text += "\\\\";
        else if (byte >= 0x20 && byte < 0x7f) text += ch;
        else text += {'\\', 'x', hex[byte >> 4], hex[byte & 0xf]};
    }
    if (name.size() > shown) text += "...";
    return text;
}

}  // namespace

Script Script::parse(std::string_view script) {
    Script parsed;
    std::string& steps = parsed.steps_;
    const auto add_key = [&](std::string_view key) {
        if (key.size() == 2) steps += key;  // an extended key: 0 and its code
        else if (key[0] == escape) steps += std::string{escape, escape};
        else steps += key[0];
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char ch = script[i];
        if (ch == '\r') continue;
        if (ch == '\n') {
            add_key(key::enter);
            continue;
        }
        if (ch != '{') {
            add_key(std::string_view(&ch, 1));
            continue;
        }
        if (i + 1 < script.size() && script[i + 1] == '{') {
            add_key("{");
            ++i;
            continue;
        }
        const auto close = script.find('}', i + 1);
        if (close == std::string_view::npos)
            throw ScriptError("unclosed key name at offset " + std::to_string(i));
        const std::string_view name = script.substr(i + 1, close - i - 1);
        if (name == "Screen") {
            steps += std::string{escape, screen_mark};
        } else {
            const auto found = named_keys().find(name);
            if (found == named_keys().end())
                throw ScriptError("unknown key name {" + shown_name(name) + "} at offset " + std::to_string(i));
            add_key(found->second);
        }
        i = close;
    }
    return parsed;
}

bool Script::at_screen() const {
    return !done() && steps_[next_] == escape && steps_[next_ + 1] == screen_mark;
}

std::string Script::key() const {
    if (steps_[next_] != escape) return std::string(1, steps_[next_]);
    if (steps_[next_ + 1] == escape) return std::string(1, escape);
    return steps_.substr(next_, 2);
}

// Needs a step to be left: at the end the string's closing zero byte would read as an escape and
// carry `next_` past the size that `done()` compares with.
void Script::advance() { next_ += steps_[next_] == escape ? 2 : 1; }

}  // namespace console
