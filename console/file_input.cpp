#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "console/errors.h"
#include "console/runtime.h"
#include "console/runtime_state.h"

// The ship file's statements: open a text file for reading, read its fields
// as texts or numbers, close it. A failure to open maps the system's error
// to the runtime's error number.

namespace console {

namespace {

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

FieldReader* open_file(int file_number) {
    auto found = runtime().files.find(file_number);
    if (found == runtime().files.end()) {
        raise_error(bad_file_name_or_number);
        return nullptr;
    }
    return &found->second;
}

}  // namespace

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

}  // namespace console
