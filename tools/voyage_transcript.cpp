// voyage-transcript [--answers STRING] < SCRIPT
//
// Plays the voyage against a key script and prints what the screen shows
// whenever the script asks ({Screen}), every error box with its answer, and
// how the run ended.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <ostream>
#include <streambuf>
#include <string>

#include "console/scripted/scripted_backend.h"
#include "console/standard_descriptors.h"
#include "voyage/voyage.h"

namespace {

// A failure of the tool itself: one line on standard error, status 2.
int fail(const std::string& message) {
    std::cerr << "voyage-transcript: " << message << "\n";
    return 2;
}

int usage(const std::string& message) {
    fail(message);
    std::cerr << "usage: voyage-transcript [--answers STRING] < SCRIPT\n";
    return 2;
}

// The whole of standard input, or the error that stopped its reading.
int read_standard_input(std::string& text) {
    char chunk[1 << 16];
    while (true) {
        const ssize_t n = ::read(0, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return 0;
        text.append(chunk, static_cast<std::size_t>(n));
    }
}

// Standard output through a buffer of its own, a screen in one write and
// not character by character. The first write that fails is kept, with its
// error, and everything after it is dropped.
class StandardOutput : public std::streambuf {
public:
    StandardOutput() { setp(buffer_, buffer_ + sizeof buffer_); }
    int error() const { return error_; }

protected:
    int_type overflow(int_type ch) override {
        if (!drain()) return traits_type::eof();
        if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
        return ch;
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain() {
        const char* next = pbase();
        while (error_ == 0 && next < pptr()) {
            const ssize_t n = ::write(1, next, static_cast<std::size_t>(pptr() - next));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) error_ = errno;
            else if (n == 0) error_ = EIO;
            else next += n;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0;
    }

    char buffer_[1 << 16];
    int error_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const console::ClosedDescriptors closed = console::open_closed_standard_descriptors();
    std::string answers;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--answers" && i + 1 < argc) {
            answers = argv[++i];
        } else if (arg.rfind("--answers=", 0) == 0) {
            answers = arg.substr(std::strlen("--answers="));
        } else {
            return usage("unexpected argument '" + arg + "'");
        }
    }
    for (char answer : answers)
        if (answer != 'y' && answer != 'n') return usage("--answers takes only the letters y and n");
    if (closed.input) return fail("standard input is closed");
    if (closed.output) return fail("standard output is closed");

    std::string script;
    if (const int error = read_standard_input(script); error != 0)
        return fail(std::string("cannot read the script from standard input: ") + std::strerror(error));
    StandardOutput output;
    std::ostream out(&output);
    try {
        console::write_transcript(script, answers, out, [] { voyage::voyage_main(); });
    } catch (const console::ScriptError& error) {
        return usage(error.what());
    }
    if (output.error() != 0)
        return fail(std::string("cannot write the transcript to standard output: ") + std::strerror(output.error()));
    return 0;
}
