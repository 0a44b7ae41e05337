#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/window/glyphs.h"

namespace console {

// An error box that the simulator's thread waits on.
struct BoxRequest {
    std::string caption;
    std::string text;
};

// The backend of the real window. Its Backend calls come from the
// simulator's thread; the window's thread (the event loop, see window.h)
// reads the fonts, serves the error box and puts keys into the terminal.
class WindowBackend : public Backend {
public:
    // Waits on the key buffer for a short while: a waiting program wakes a
    // few times a second and costs next to nothing.
    void await_key(Terminal& terminal) override;
    // Asks the window's thread to show the box and waits for the answer.
    bool error_box(const std::string& caption, const std::string& text) override;
    // Renders the font's glyphs at once, so the window only copies them.
    int load_font(const std::string& path, int pixel_height, std::string_view style) override;
    // True for a font loaded with the style word MONOSPACE: only such a font
    // can be the text screen's.
    bool font_loaded(int handle) override;
    void await_last_key(Terminal& terminal) override;

    // ---- for the window's thread ----
    // The glyphs of a font handle; the built-in font for 0 or any other.
    std::shared_ptr<const GlyphSet> glyphs_for(int handle) const;
    // The box asked for and not yet shown, if any.
    std::optional<BoxRequest> take_box_request();
    // The answer of the box shown; the simulator's thread goes on.
    void answer_box(bool yes);

private:
    struct Font {
        std::shared_ptr<const GlyphSet> glyphs;
        bool monospace = false;
    };

    mutable std::mutex mutex_;
    std::map<int, Font> fonts_;
    int next_handle_ = 32;
    std::optional<BoxRequest> box_request_;
    std::optional<bool> box_answer_;
    std::condition_variable box_answered_;
};

}  // namespace console
