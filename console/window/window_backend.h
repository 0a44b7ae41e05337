#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/window/glyphs.h"
#include "console/window/wakeup.h"

namespace console {

// An error box that the simulator's thread waits on. Each box has an
// identity of its own, so that an answer meant for one box never answers
// another.
struct BoxRequest {
    std::uint64_t id = 0;
    std::string caption;
    std::string text;
};

// The backend of the real window. Its Backend calls come from the
// simulator's thread; the window's thread (the event loop, see window.h)
// reads the fonts, serves the error box and puts keys into the terminal.
// The simulator's thread wakes the event loop only when it has something
// for it: a screen to show before it waits, a box to open, the end of the
// run. Neither thread wakes while the program waits for the user.
class WindowBackend : public Backend {
public:
    // Has the window show the screen, then waits until a key is there.
    void await_key(Terminal& terminal) override;
    // Has the window show the screen and the box, and waits for the answer
    // of that box.
    bool error_box(const std::string& caption, const std::string& text) override;
    // Renders the font's glyphs at once, so the window only copies them.
    int load_font(const std::string& path, int pixel_height, std::string_view style) override;
    // True for a font loaded with the style word MONOSPACE: only such a font
    // can be the text screen's.
    bool font_loaded(int handle) override;
    void await_last_key(Terminal& terminal) override;

    // The simulator's run is over; the event loop ends the process.
    void end_run();

    // ---- for the window's thread ----
    // What wakes the event loop.
    Wakeup& wakeup() { return wakeup_; }
    bool run_ended() const;
    // The glyphs of a font handle; the built-in font for 0 or any other.
    std::shared_ptr<const GlyphSet> glyphs_for(int handle) const;
    // The box asked for and not yet shown, if any.
    std::optional<BoxRequest> take_box_request();
    // The answer of box `id`; the simulator's thread goes on. An answer for
    // a box that nobody waits on any more does nothing.
    void answer_box(std::uint64_t id, bool yes);

private:
    struct Font {
        std::shared_ptr<const GlyphSet> glyphs;
        bool monospace = false;
    };

    Wakeup wakeup_;
    mutable std::mutex mutex_;
    std::map<int, Font> fonts_;
    int next_handle_ = 32;
    std::uint64_t boxes_ = 0;        // boxes asked for so far
    std::uint64_t waiting_box_ = 0;  // the box the simulator waits on, 0 for none
    std::optional<BoxRequest> box_request_;
    std::optional<bool> box_answer_;
    std::condition_variable box_answered_;
    bool run_ended_ = false;
};

}  // namespace console
