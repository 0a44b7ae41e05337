#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <map>
#include <string>

#include "console/backend.h"
#include "console/screen.h"
#include "console/scripted/script.h"

namespace console {

// The backend for tests and replays: keys come from a script, one at a time
// and only when the simulator waits with none waiting; screens, error boxes
// and the end of the run are written as text.
class ScriptedBackend : public Backend {
public:
    ScriptedBackend(Script script, std::string answers, std::ostream& out);

    std::string next_key(const Screen& screen) override;
    bool error_box(const Screen& screen, const std::string& caption, const std::string& text) override;
    int load_font(const std::string& path, int pixel_height, std::string_view style) override;
    // True for a font that can become the screen's font, as in the window.
    bool font_loaded(int handle) override;
    void await_last_key(const Screen& screen) override;

    // "=== screen" and the 25 rows of 80 characters, in one write.
    void write_screen(const Screen& screen);

private:
    // Prints a screen for each {Screen} that comes next in the script.
    void write_marked_screens(const Screen& screen);

    Script script_;
    std::string answers_;
    std::size_t next_answer_ = 0;
    std::map<int, bool> fonts_;  // each handle, and whether it can be the screen's font
    std::ostream& out_;
};

// Runs `main` against a script and writes its transcript to `out`, closed by
// "=== end", "=== stopped" or "=== waiting". Throws ScriptError for a
// malformed script before anything runs.
void write_transcript(std::string_view script, std::string answers, std::ostream& out,
                      const std::function<void()>& main);

}  // namespace console
