#include "console/window/window_backend.h"

#include <chrono>

#include "console/font_file.h"
#include "console/terminal.h"

namespace console {

namespace {
constexpr auto key_wait = std::chrono::milliseconds(100);
}

void WindowBackend::await_key(Terminal& terminal) {
    std::unique_lock lock(terminal.mutex);
    terminal.key_arrived.wait_for(lock, key_wait, [&] { return !terminal.keys.empty(); });
}

void WindowBackend::await_last_key(Terminal& terminal) {
    std::unique_lock lock(terminal.mutex);
    terminal.key_arrived.wait(lock, [&] { return !terminal.keys.empty(); });
    terminal.keys.pop();
}

bool WindowBackend::error_box(const std::string& caption, const std::string& text) {
    std::unique_lock lock(mutex_);
    box_answer_.reset();
    box_request_ = BoxRequest{caption, text};
    box_answered_.wait(lock, [&] { return box_answer_.has_value(); });
    const bool yes = *box_answer_;
    box_answer_.reset();
    return yes;
}

std::optional<BoxRequest> WindowBackend::take_box_request() {
    std::lock_guard lock(mutex_);
    std::optional<BoxRequest> request = std::move(box_request_);
    box_request_.reset();
    return request;
}

void WindowBackend::answer_box(bool yes) {
    {
        std::lock_guard lock(mutex_);
        box_answer_ = yes;
    }
    box_answered_.notify_all();
}

int WindowBackend::load_font(const std::string& path, int pixel_height, std::string_view style) {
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
