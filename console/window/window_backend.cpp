/*
 * Passes work between the simulator's thread and the window's thread. Box requests, their answers,
 * the fonts and the end of the run sit in members guarded by mutex_, and wakeup_ tells the event
 * loop that there is something for it. In the other direction condition variables wake the
 * simulator: key_arrived for keys, under the terminal's own mutex, and box_answered_ for error
 * boxes.
 */
#include "console/window/window_backend.h"

#include "console/font_file.h"
#include "console/terminal.h"

namespace console {

void WindowBackend::await_key(Terminal& terminal) {
    wakeup_.signal();
    std::unique_lock lock(terminal.mutex);
    terminal.key_arrived.wait(lock, [&] { return !terminal.keys.empty(); });
}

void WindowBackend::await_last_key(Terminal& terminal) {
    await_key(terminal);
    std::lock_guard lock(terminal.mutex);
    terminal.keys.pop();
}

bool WindowBackend::error_box(const std::string& caption, const std::string& text) {
    std::unique_lock lock(mutex_);
    const std::uint64_t id = ++boxes_;
    // Ids start at 1, so 0 is free to mean that no box is waited on.
    waiting_box_ = id;
    box_answer_.reset();
    box_request_ = BoxRequest{id, caption, text};
    wakeup_.signal();
    box_answered_.wait(lock, [&] { return box_answer_.has_value(); });
    const bool yes = *box_answer_;
    box_answer_.reset();
    waiting_box_ = 0;
    return yes;
}

std::optional<BoxRequest> WindowBackend::take_box_request() {
    std::lock_guard lock(mutex_);
    std::optional<BoxRequest> request = std::move(box_request_);
    box_request_.reset();
    return request;
}

void WindowBackend::answer_box(std::uint64_t id, bool yes) {
    {
        std::lock_guard lock(mutex_);
        // A late answer for an earlier box fails the id check; a second answer to the same box
        // finds the first still stored, so the first one counts.
        if (id != waiting_box_ || box_answer_) return;
        box_answer_ = yes;
    }
    box_answered_.notify_all();
}

void WindowBackend::end_run() {
    {
        std::lock_guard lock(mutex_);
        run_ended_ = true;
    }
    wakeup_.signal();
}

bool WindowBackend::run_ended() const {
    std::lock_guard lock(mutex_);
    return run_ended_;
}

int WindowBackend::load_font(const std::string& path, int pixel_height, std::string_view style) {
    // The glyphs are loaded before mutex_ is taken, so a slow load doesn't hold up the window's
    // thread. A failed load uses up no handle.
    std::optional<GlyphSet> glyphs = load_truetype_glyphs(path, pixel_height);
    if (!glyphs) return -1;
    std::lock_guard lock(mutex_);
    const int handle = next_handle_++;
    fonts_[handle] = Font{std::make_shared<const GlyphSet>(std::move(*glyphs)), can_be_screen_font(style)};
    return handle;
}

bool WindowBackend::font_loaded(int handle) {
    std::lock_guard lock(mutex_);
    const auto found = fonts_.find(handle);
    return found != fonts_.end() && found->second.monospace;
}

std::shared_ptr<const GlyphSet> WindowBackend::glyphs_for(int handle) const {
    {
        std::lock_guard lock(mutex_);
        const auto found = fonts_.find(handle);
        if (found != fonts_.end()) return found->second.glyphs;
    }
    // The built-in font lives for the whole run; hand it out without owning it.
    return std::shared_ptr<const GlyphSet>(std::shared_ptr<const GlyphSet>(), &builtin_glyphs());
}

}  // namespace console
