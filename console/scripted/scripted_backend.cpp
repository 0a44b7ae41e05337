#include "console/scripted/scripted_backend.h"

#include <cstring>

#include "console/font_file.h"
#include "console/runtime.h"

namespace console {

ScriptedBackend::ScriptedBackend(Script script, std::string answers, std::ostream& out)
    : script_(std::move(script)), answers_(std::move(answers)), out_(out) {}

void ScriptedBackend::write_screen(const Screen& screen) {
    static constexpr char heading[] = "=== screen\n";
    constexpr std::size_t heading_size = sizeof heading - 1;
    char text[heading_size + Screen::rows * (Screen::cols + 1)];
    std::memcpy(text, heading, heading_size);
    char* at = text + heading_size;
    for (int row = 1; row <= Screen::rows; ++row) {
        for (int col = 1; col <= Screen::cols; ++col) *at++ = static_cast<char>(screen.at(row, col).ch);
        *at++ = '\n';
    }
    out_.write(text, sizeof text);
}

void ScriptedBackend::write_marked_screens(const Screen& screen) {
    while (script_.at_screen()) {
        write_screen(screen);
        script_.advance();
    }
}

// The script's next key is typed only now, when the simulator waits with
// none waiting, as a person types after reading the screen.
std::string ScriptedBackend::next_key(const Screen& screen) {
    write_marked_screens(screen);
    if (script_.done()) {
        write_screen(screen);
        out_ << "=== waiting\n";
        throw ProgramEnd{ProgramEnd::Reason::used_up};
    }
    std::string key = script_.key();
    script_.advance();
    return key;
}

bool ScriptedBackend::error_box(const Screen&, const std::string& caption, const std::string& text) {
    out_ << "=== box " << caption << '\n' << text << '\n';
    bool yes = true;
    if (next_answer_ < answers_.size()) yes = answers_[next_answer_++] != 'n';
    out_ << (yes ? "=== answer yes\n" : "=== answer no\n");
    return yes;
}

// The window's font check, without rendering the glyphs.
int ScriptedBackend::load_font(const std::string& path, int pixel_height, std::string_view style) {
    if (!FontFace::open(path, pixel_height)) return -1;
    // Handles count up from 32. Entries are not removed from `fonts_`, so the size gives a fresh
    // number; a font that failed above uses none up.
    const int handle = 32 + static_cast<int>(fonts_.size());
    fonts_[handle] = can_be_screen_font(style);
    return handle;
}

bool ScriptedBackend::font_loaded(int handle) {
    const auto found = fonts_.find(handle);
    return found != fonts_.end() && found->second;
}

// The last wait is a wait like any other: the screens asked for there, then
// one key taken (none when the script is used up), then the final screen.
void ScriptedBackend::await_last_key(const Screen& screen) {
    write_marked_screens(screen);
    if (!script_.done()) script_.advance();
    write_screen(screen);
    out_ << "=== end\n";
}

void write_transcript(std::string_view script, std::string answers, std::ostream& out,
                      const std::function<void()>& main) {
    ScriptedBackend backend(Script::parse(script), std::move(answers), out);
    const ProgramEnd::Reason reason = run_program(backend, main);
    if (reason == ProgramEnd::Reason::stopped) out << "=== stopped\n";
    out.flush();
}

}  // namespace console
