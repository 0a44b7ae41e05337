/*
 * Two threads meet here under one mutex: the simulator's thread leaves a picture, a box request or
 * the end of its run and signals the wakeup, and the event loop then takes what was left. In the
 * other direction the loop stores a key, an answer or the end of a hold and notifies the condition
 * variable. Each wait tests its own state, since that one variable serves them all.
 */
#include "console/window/window_backend.h"

#include "console/font_file.h"

namespace console {

// ---- the simulator's thread ----

void WindowBackend::hand_over(const Screen& screen) {
    // An unchanged screen is not handed over twice, so a repeated wait causes no redraw.
    if (screen.version() == picture_.version && screen.font() == picture_.font) return;
    picture_ = ScreenPicture::of(screen);
    picture_taken_ = false;
    wakeup_.signal();
}

std::string WindowBackend::next_key(const Screen& screen) {
    std::unique_lock lock(mutex_);
    if (keys_.empty()) {
        hand_over(screen);
        woken_.wait(lock, [&] { return !keys_.empty(); });
    }
    return keys_.pop();
}

void WindowBackend::await_last_key(const Screen& screen) {
    std::unique_lock lock(mutex_);
    // Keys typed ahead are dropped; only one typed from here on ends the wait.
    keys_.clear();
    hand_over(screen);
    woken_.wait(lock, [&] { return !keys_.empty(); });
    keys_.pop();
}

void WindowBackend::wait_while_held(std::unique_lock<std::mutex>& lock, const Screen& screen) {
    if (!held_) return;
    hand_over(screen);
    woken_.wait(lock, [&] { return !held_; });
}

void WindowBackend::hold(const Screen& screen) {
    std::unique_lock lock(mutex_);
    wait_while_held(lock, screen);
}

bool WindowBackend::error_box(const Screen& screen, const std::string& caption, const std::string& text) {
    std::unique_lock lock(mutex_);
    wait_while_held(lock, screen);
    hand_over(screen);
    // Counting first makes the first id 1, which leaves 0 to mean that no box is waited on.
    const std::uint64_t id = ++boxes_;
    waiting_box_ = id;
    box_answer_.reset();
    box_request_ = BoxRequest{id, caption, text};
    // Needed even after hand_over(), which signals nothing when the screen is unchanged.
    wakeup_.signal();
    woken_.wait(lock, [&] { return box_answer_.has_value(); });
    const bool yes = *box_answer_;
    box_answer_.reset();
    waiting_box_ = 0;
    return yes;
}

void WindowBackend::end_run() {
    std::lock_guard lock(mutex_);
    run_ended_ = true;
    wakeup_.signal();
}

int WindowBackend::load_font(const std::string& path, int pixel_height, std::string_view style) {
    // Loaded before the lock is taken, so the event loop is not held up meanwhile.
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

// ---- the window's thread ----

void WindowBackend::type_key(std::string key) {
    {
        std::lock_guard lock(mutex_);
        if (held_) {
            held_ = false;
            // Relaxed order is enough: hold() tests held_ again under the lock.
            hold_asked_.store(false, std::memory_order_relaxed);
        } else {
            keys_.push(std::move(key));
        }
    }
    woken_.notify_all();
}

void WindowBackend::pause() {
    std::lock_guard lock(mutex_);
    if (waiting_box_) return;
    held_ = true;
    hold_asked_.store(true, std::memory_order_relaxed);
}

bool WindowBackend::run_ended() const {
    std::lock_guard lock(mutex_);
    return run_ended_;
}

std::optional<ScreenPicture> WindowBackend::take_picture() {
    std::lock_guard lock(mutex_);
    if (picture_taken_) return std::nullopt;
    picture_taken_ = true;
    return picture_;
}

std::optional<BoxRequest> WindowBackend::take_box_request() {
    std::lock_guard lock(mutex_);
    // A moved-from optional still holds a value; without the reset the next call would return a
    // second, hollow request.
    std::optional<BoxRequest> request = std::move(box_request_);
    box_request_.reset();
    return request;
}

void WindowBackend::answer_box(std::uint64_t id, bool yes) {
    {
        std::lock_guard lock(mutex_);
        // The first answer wins, and a late one for box 1 is dropped while box 2 waits.
        if (id != waiting_box_ || box_answer_) return;
        box_answer_ = yes;
    }
    woken_.notify_all();
}

std::shared_ptr<const GlyphSet> WindowBackend::glyphs_for(int handle) const {
    {
        std::lock_guard lock(mutex_);
        const auto found = fonts_.find(handle);
        // The returned copy shares ownership, so the glyphs outlive the lock.
        if (found != fonts_.end()) return found->second.glyphs;
    }
    // The built-in font lives for the whole run; hand it out without owning it.
    return std::shared_ptr<const GlyphSet>(std::shared_ptr<const GlyphSet>(), &builtin_glyphs());
}

}  // namespace console
