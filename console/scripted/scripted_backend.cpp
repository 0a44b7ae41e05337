#include "console/scripted/scripted_backend.h"

#include "console/font_file.h"
#include "console/runtime.h"

namespace console {

ScriptedBackend::ScriptedBackend(std::vector<ScriptItem> script, std::string answers, std::ostream& out)
    : script_(std::move(script)), answers_(std::move(answers)), out_(out) {}

void ScriptedBackend::write_screen(Terminal& terminal) {
    std::lock_guard lock(terminal.mutex);
    out_ << "=== screen\n";
    for (int row = 1; row <= Screen::rows; ++row) out_ << terminal.screen.row_text(row) << '\n';
}

void ScriptedBackend::await_key(Terminal& terminal) {
    while (next_ < script_.size() && script_[next_].screen) {
        write_screen(terminal);
        ++next_;
    }
    if (next_ == script_.size()) {
        write_screen(terminal);
        out_ << "=== waiting\n";
        throw ProgramEnd{ProgramEnd::Reason::used_up};
    }
    std::lock_guard lock(terminal.mutex);
    terminal.keys.push(script_[next_++].key);
}

bool ScriptedBackend::error_box(const std::string& caption, const std::string& text) {
    out_ << "=== box " << caption << '\n' << text << '\n';
    bool yes = true;
    if (next_answer_ < answers_.size()) yes = answers_[next_answer_++] != 'n';
    out_ << (yes ? "=== answer yes\n" : "=== answer no\n");
    return yes;
}

int ScriptedBackend::load_font(const std::string& path, int, std::string_view) {
    if (!looks_like_font_file(path)) return -1;
    const int handle = 32 + static_cast<int>(fonts_.size());
    fonts_.insert(handle);
    return handle;
}

bool ScriptedBackend::font_loaded(int handle) { return fonts_.count(handle) != 0; }

void ScriptedBackend::await_last_key(Terminal& terminal) {
    write_screen(terminal);
    out_ << "=== end\n";
}

void write_transcript(std::string_view script, std::string answers, std::ostream& out,
                      const std::function<void()>& main) {
    ScriptedBackend backend(parse_script(script), std::move(answers), out);
    const ProgramEnd::Reason reason = run_program(backend, main);
    if (reason == ProgramEnd::Reason::stopped) out << "=== stopped\n";
    out.flush();
}

}  // namespace console
