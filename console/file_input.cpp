#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>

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

// The bytes of an open file, read as the field reader asks for them.
class FileSource : public ByteSource {
public:
    explicit FileSource(int fd) : fd_(fd) {}
    ~FileSource() override { ::close(fd_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    long read(char* buffer, std::size_t size) override {
        while (true) {
            const ssize_t n = ::read(fd_, buffer, size);
            if (n >= 0 || errno != EINTR) return n;
        }
    }

private:
    int fd_;
};

// Opens a regular file for reading, or gives the error number of the failure.
int open_regular_file(const std::string& path, std::unique_ptr<ByteSource>& source) {
    // Non-blocking, so that a named pipe without a writer is refused below
    // instead of holding the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return open_error(errno, path);
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return path_file_access_error;
    }
    source = std::make_unique<FileSource>(fd);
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

// The runtime error of a field read that did not end well, 0 for none.
int field_error(FieldStatus status) {
    switch (status) {
        case FieldStatus::ok: return 0;
        case FieldStatus::past_end: return input_past_end_of_file;
        case FieldStatus::overflow: return overflow;
        case FieldStatus::read_failed: return path_file_access_error;
    }
    return 0;
}

// Runs a statement of the file, with running out of memory a runtime
// error of its step like any other: error 7 and the neutral result.
template <class Result, class Read>
Result file_statement(Result neutral, Read read) {
    hold_point();
    if (step_failed()) return neutral;
    try {
        return read();
    } catch (const std::bad_alloc&) {
        raise_error(out_of_memory);
        return neutral;
    }
}

// The same for a statement that gives nothing.
template <class Read>
void file_statement(Read read) {
    file_statement(0, [&] {
        read();
        return 0;
    });
}

}  // namespace

void open_input(std::string_view path, int file_number) {
    file_statement([&] {
        std::unique_ptr<ByteSource> source;
        if (const int error = open_regular_file(native_path(path), source)) {
            raise_error(error);
            return;
        }
        runtime().files.insert_or_assign(file_number, FieldReader(std::move(source)));
    });
}

std::string input_text(int file_number) {
    return file_statement(std::string(), [&] {
        FieldReader* file = open_file(file_number);
        if (!file) return std::string();
        TextField field = file->read_text();
        if (const int error = field_error(field.status)) raise_error(error);
        return std::move(field.text);
    });
}

void skip_text_field(int file_number) {
    file_statement([&] {
        FieldReader* file = open_file(file_number);
        if (!file) return;
        if (const int error = field_error(file->skip_text())) raise_error(error);
    });
}

float input_number_field(int file_number) {
    return file_statement(0.0f, [&] {
        FieldReader* file = open_file(file_number);
        if (!file) return 0.0f;
        const NumberField field = file->read_number();
        if (const int error = field_error(field.status)) raise_error(error);
        return field.status == FieldStatus::overflow ? 0.0f : field.value;
    });
}

void close_file(int file_number) {
    hold_point();
    if (step_failed()) return;
    runtime().files.erase(file_number);
}

}  // namespace console
