#include "console/scripted/script.h"

#include <map>

#include "console/keys.h"

namespace console {

namespace {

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
        for (int n = 1; n <= 10; ++n) m["F" + std::to_string(n)] = key::extended(key::f1 + n - 1);
        return m;
    }();
    return names;
}

}  // namespace

std::vector<ScriptItem> parse_script(std::string_view script) {
    std::vector<ScriptItem> items;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char ch = script[i];
        if (ch == '\r') continue;
        if (ch == '\n') {
            items.push_back({false, key::enter});
            continue;
        }
        if (ch != '{') {
            items.push_back({false, std::string(1, ch)});
            continue;
        }
        if (i + 1 < script.size() && script[i + 1] == '{') {
            items.push_back({false, "{"});
            ++i;
            continue;
        }
        const auto close = script.find('}', i + 1);
        if (close == std::string_view::npos)
            throw ScriptError("unclosed key name at offset " + std::to_string(i));
        const std::string_view name = script.substr(i + 1, close - i - 1);
        if (name == "Screen") {
            items.push_back({true, {}});
        } else {
            const auto found = named_keys().find(name);
            if (found == named_keys().end())
                throw ScriptError("unknown key name {" + std::string(name) + "} at offset " + std::to_string(i));
            items.push_back({false, found->second});
        }
        i = close;
    }
    return items;
}

}  // namespace console
