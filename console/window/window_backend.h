#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "console/backend.h"
#include "console/keys.h"
#include "console/window/glyphs.h"
#include "console/window/raster.h"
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

// The backend of the real window, and everything that the simulator's
// thread and the window's thread (the event loop, see window.h) share: the
// key buffer, the picture of the screen handed over, the error box asked for
// and its answer, the Pause hold, the fonts and the end of the run. One lock
// guards all of it, and the simulator's thread waits for a key, an answer
// or the end of a hold on one condition variable.
//
// The simulator writes its screen memory without a lock; when it waits (for
// a key or a typed entry, for an error box, in a hold) it hands the window a
// copy of it, the picture, and wakes the event loop, which draws only what
// was handed to it. Neither thread wakes while the program waits for the
// user.
class WindowBackend : public Backend {
public:
    // ---- the simulator's thread ----
    // A key from the key buffer; when none waits, hands the screen over and
    // sleeps until a key is there.
    std::string next_key(const Screen& screen) override;
    // Hands the screen over with the box, and waits for the answer of that
    // box. A box is not asked for during a hold.
    bool error_box(const Screen& screen, const std::string& caption, const std::string& text) override;
    // Renders the font's glyphs at once, so the window only copies them.
    int load_font(const std::string& path, int pixel_height, std::string_view style) override;
    // True for a font loaded with the style word MONOSPACE: only such a font
    // can be the text screen's.
    bool font_loaded(int handle) override;
    void await_last_key(const Screen& screen) override;
    // The simulator's run is over; the event loop ends the process.
    void end_run();

    // ---- the window's thread ----
    // What wakes the event loop.
    Wakeup& wakeup() { return wakeup_; }
    // A key typed in the screen's window: into the key buffer (lost when 15
    // wait); during a hold, the key ends the hold and is used up.
    void type_key(std::string key);
    // The Pause key in the screen's window: the simulator is held at its
    // next call into the runtime until the next key. Nothing while a box is
    // asked for or shown.
    void pause();
    bool run_ended() const;
    // The picture handed over since the last call, if any. Before the first
    // hand-over, the picture of a screen as it starts.
    std::optional<ScreenPicture> take_picture();
    // The glyphs of a font handle; the built-in font for 0 or any other.
    std::shared_ptr<const GlyphSet> glyphs_for(int handle) const;
    // The box asked for and not yet shown, if any.
    std::optional<BoxRequest> take_box_request();
    // The answer of box `id`; the simulator's thread goes on. An answer for
    // a box that nobody waits on any more does nothing.
    void answer_box(std::uint64_t id, bool yes);

protected:
    // Hands the screen over and sleeps until the next key ends the hold.
    void hold(const Screen& screen) override;

private:
    struct Font {
        std::shared_ptr<const GlyphSet> glyphs;
        bool monospace = false;
    };

    // With the lock held: copies the screen into the picture when it
    // changed since the last hand-over, and wakes the event loop for it.
    void hand_over(const Screen& screen);
    // With the lock held: during a hold, hands the screen over and sleeps
    // until the next key ends the hold.
    void wait_while_held(std::unique_lock<std::mutex>& lock, const Screen& screen);

    Wakeup wakeup_;
    mutable std::mutex mutex_;
    std::condition_variable woken_;  // a key came, a box was answered, a hold ended

    KeyBuffer keys_;
    bool held_ = false;  // Pause was pressed and no key came since
    ScreenPicture picture_ = ScreenPicture::of(Screen{});
    bool picture_taken_ = false;
    std::map<int, Font> fonts_;
    int next_handle_ = 32;
    std::uint64_t boxes_ = 0;        // boxes asked for so far
    std::uint64_t waiting_box_ = 0;  // the box the simulator waits on, 0 for none
    std::optional<BoxRequest> box_request_;
    std::optional<bool> box_answer_;
    bool run_ended_ = false;
};

}  // namespace console
