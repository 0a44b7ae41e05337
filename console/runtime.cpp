#include "console/runtime.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

#include "console/errors.h"
#include "console/field_reader.h"
#include "console/number_parse.h"
#include "console/numeric_template.h"
#include "console/random_source.h"

namespace console {

namespace {

struct Runtime {
    Backend* backend = nullptr;
    RandomSource random;
    int error = 0;  // the first error of the current step, 0 when none
    std::map<int, FieldReader> files;
};

Runtime& runtime() {
    static Runtime instance;
    return instance;
}

Backend& backend() { return *runtime().backend; }

template <class Change>
void change_screen(Change change) {
    std::lock_guard lock(terminal().mutex);
    change(terminal().screen);
}

// The system's paths use "\" between folders.
std::string native_path(std::string_view path) {
    std::string out(path);
    for (char& ch : out)
        if (ch == '\\') ch = '/';
    return out;
}

std::string parent_folder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

int open_error(int err, const std::string& path) {
    switch (err) {
        case EACCES:
        case EPERM: return permission_denied;
        case ENOENT: {
            struct stat info{};
            if (::stat(parent_folder(path).c_str(), &info) != 0) return path_not_found;
            return file_not_found;
        }
        case ENOTDIR: return path_not_found;
        default: return path_file_access_error;
    }
}

// Reads a whole file, or gives the error number of the failure.
int read_whole_file(const std::string& path, std::string& bytes) {
    // Non-blocking, so that a named pipe without a writer is refused below
    // instead of holding the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return open_error(errno, path);
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return path_file_access_error;
    }
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return path_file_access_error;
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

std::string next_key() {
    while (true) {
        std::string key = poll_key();
        if (!key.empty()) return key;
    }
}

// Whether a typed entry is still the beginning of a valid number: an
// optional sign, digits with at most one point, then optionally an exponent
// letter with an optional sign and digits.
bool keeps_valid_number(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') digits = true;
        else if (ch == '.' && !point) point = true;
        else break;
    }
    if (i == text.size()) return true;
    const char letter = text[i];
    if (!digits || !(letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd')) return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

FieldReader* open_file(int file_number) {
    auto found = runtime().files.find(file_number);
    if (found == runtime().files.end()) {
        raise_error(bad_file_name_or_number);
        return nullptr;
    }
    return &found->second;
}

}  // namespace

Terminal& terminal() {
    static Terminal instance;
    return instance;
}

void start_runtime(Backend& b) {
    Runtime& r = runtime();
    r.backend = &b;
    r.random = RandomSource{};
    r.error = 0;
    r.files.clear();
    std::lock_guard lock(terminal().mutex);
    terminal().screen = Screen{};
    terminal().keys.clear();
}

ProgramEnd::Reason run_program(Backend& b, const std::function<void()>& main) {
    start_runtime(b);
    try {
        main();
    } catch (const ProgramEnd& end) {
        runtime().files.clear();
        return end.reason;
    }
    return ProgramEnd::Reason::ended;
}

// ---- steps and errors -------------------------------------------------

void raise_error(int code) {
    if (runtime().error == 0) runtime().error = code;
}

bool step_failed() { return runtime().error != 0; }

void end_step(unsigned line) {
    const int code = runtime().error;
    if (code == 0) return;
    runtime().error = 0;
    if (!backend().error_box(error_caption(code), error_box_text(code, line)))
        throw ProgramEnd{ProgramEnd::Reason::stopped};
}

// ---- screen -----------------------------------------------------------

void set_palette(int index, std::uint32_t argb) {
    if (step_failed()) return;
    change_screen([&](Screen& s) { s.set_palette(index, argb); });
}

void set_colors(int foreground, int background) {
    if (step_failed()) return;
    change_screen([&](Screen& s) { s.set_colors(foreground, background); });
}

int load_font(const std::string& path, int pixel_height, std::string_view style) {
    if (step_failed()) return -1;
    return backend().load_font(native_path(path), pixel_height, style);
}

void select_font(int handle) {
    if (step_failed()) return;
    if (!backend().font_loaded(handle)) {
        raise_error(invalid_handle);
        return;
    }
    change_screen([&](Screen& s) { s.set_font(handle); });
}

void clear_screen() {
    if (step_failed()) return;
    change_screen([](Screen& s) { s.clear(); });
}

void locate(int row, int col) {
    if (step_failed()) return;
    change_screen([&](Screen& s) { s.locate(row, col); });
}

void end_row() {
    if (step_failed()) return;
    change_screen([](Screen& s) { s.end_row(); });
}

void detail::print_items(const std::string* items, std::size_t count, bool end) {
    if (step_failed()) return;
    change_screen([&](Screen& s) {
        for (std::size_t i = 0; i < count; ++i) s.print_item(items[i]);
        if (end) s.end_row();
    });
}

namespace {
void print_template(std::string_view pattern, std::initializer_list<float> values, bool end) {
    if (step_failed()) return;
    const TemplateText made = format_template(pattern, std::span<const float>(values.begin(), values.size()));
    change_screen([&](Screen& s) {
        s.print_raw(made.text);
        if (end && !made.failed) s.end_row();
    });
    if (made.failed) raise_error(illegal_function_call);
}
}  // namespace

void print_using(std::string_view pattern, std::initializer_list<float> values) {
    print_template(pattern, values, false);
}

void print_using_line(std::string_view pattern, std::initializer_list<float> values) {
    print_template(pattern, values, true);
}

// ---- keys and typed entries ------------------------------------------

std::string poll_key() {
    if (step_failed()) return {};
    {
        std::lock_guard lock(terminal().mutex);
        if (!terminal().keys.empty()) return terminal().keys.pop();
    }
    backend().await_key(terminal());
    std::lock_guard lock(terminal().mutex);
    return terminal().keys.pop();
}

float input_number(std::string_view prompt) {
    if (step_failed()) return 0;
    change_screen([&](Screen& s) { s.print_item(prompt); });
    std::string typed;
    while (true) {
        const std::string key = next_key();
        if (key == key::enter) break;
        if (key == key::backspace) {
            if (typed.empty()) continue;
            typed.pop_back();
            change_screen([](Screen& s) { s.erase_back(); });
            continue;
        }
        if (key.size() != 1) continue;
        const std::string longer = typed + key;
        if (!keeps_valid_number(longer) || parse_number(longer, false).overflows_single) continue;
        typed = longer;
        change_screen([&](Screen& s) { s.put_char(static_cast<unsigned char>(key[0])); });
    }
    change_screen([](Screen& s) { s.end_row(); });
    const float value = parse_number(typed, false).single;
    return value == 0 ? 0.0f : value;  // "-0" gives 0
}

// ---- environment, files ------------------------------------------------

std::string environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return value ? value : "";
}

void open_input(std::string_view path, int file_number) {
    if (step_failed()) return;
    std::string bytes;
    if (const int error = read_whole_file(native_path(path), bytes)) {
        raise_error(error);
        return;
    }
    runtime().files.insert_or_assign(file_number, FieldReader(std::move(bytes)));
}

std::string input_text(int file_number) {
    if (step_failed()) return {};
    FieldReader* file = open_file(file_number);
    if (!file) return {};
    TextField field = file->read_text();
    if (field.status == FieldStatus::past_end) raise_error(input_past_end_of_file);
    return field.text;
}

float input_number_field(int file_number) {
    if (step_failed()) return 0;
    FieldReader* file = open_file(file_number);
    if (!file) return 0;
    const NumberField field = file->read_number();
    if (field.status == FieldStatus::past_end) raise_error(input_past_end_of_file);
    if (field.status == FieldStatus::overflow) {
        raise_error(overflow);
        return 0;
    }
    return field.value;
}

void close_file(int file_number) {
    if (step_failed()) return;
    runtime().files.erase(file_number);
}

// ---- random source ----------------------------------------------------

float random_value() {
    if (step_failed()) return 0;
    return runtime().random.next();
}

// ---- tables -------------------------------------------------------------

std::size_t table_index(double index, std::size_t size) {
    const double whole = std::nearbyint(index);  // halves to the even number
    if (!(whole >= 0 && whole < static_cast<double>(size))) {
        raise_error(subscript_out_of_range);
        return 0;
    }
    return static_cast<std::size_t>(whole);
}

// ---- end of program -----------------------------------------------------

void end_program() {
    runtime().files.clear();
    runtime().error = 0;
    {
        std::lock_guard lock(terminal().mutex);
        terminal().screen.locate(25, 1);
        terminal().screen.print_raw("Press any key to continue");
        terminal().keys.clear();
    }
    backend().await_last_key(terminal());
    throw ProgramEnd{ProgramEnd::Reason::ended};
}

}  // namespace console
