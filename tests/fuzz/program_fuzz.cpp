// The whole program played headless, through the same path as
// voyage-transcript: the fuzzer's bytes are a ship file, a key script and the
// answers to the error boxes. The first byte says whether the font and the
// ship file are there (bit 0: the font, bit 1: the ship file); the rest is
// cut at the first two bytes 0x1e into the ship file, the script and the
// answers (a byte whose two lowest bits are 0 answers No, any other Yes).
// The script is cut to a bound of keys, so every run ends: each wait takes
// a key, and a used-up script ends the run.
//
// Besides crashes, hangs and sanitizer reports, the target stops when the
// transcript breaks its form: every screen 25 rows of 80 characters, every
// box answered, and one closing line, last, that fits the run.

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "console/scripted/scripted_backend.h"
#include "voyage/voyage.h"

namespace {

namespace fs = std::filesystem;

constexpr char section_end = 0x1e;
constexpr std::size_t script_bound = 1500;  // characters of the script, so keys too

void check(bool condition) {
    if (!condition) std::abort();
}

fs::path folder;  // the program's folder: ship.dat and two SYSTEMROOT folders

std::string_view next_section(std::string_view& rest) {
    const std::size_t end = rest.find(section_end);
    const std::string_view section = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return section;
}

// Walks the transcript: screens of exactly 25 rows of 80 characters (a cell
// may hold any byte, so a row is taken by its length), boxes each with an
// answer, and the closing line last.
void check_transcript(std::string_view out) {
    constexpr std::size_t row = 81;
    bool last_no = false;
    while (true) {
        const std::size_t line_end = out.find('\n');
        check(line_end != std::string_view::npos);
        const std::string_view line = out.substr(0, line_end);
        out.remove_prefix(line_end + 1);
        if (line == "=== screen") {
            check(out.size() >= 25 * row);
            for (std::size_t r = 1; r <= 25; ++r) check(out[r * row - 1] == '\n');
            out.remove_prefix(25 * row);
        } else if (line.starts_with("=== box Unhandled Error #")) {
            while (true) {
                const std::size_t end = out.find('\n');
                check(end != std::string_view::npos);
                const std::string_view text = out.substr(0, end);
                out.remove_prefix(end + 1);
                if (text == "=== answer yes" || text == "=== answer no") {
                    last_no = text == "=== answer no";
                    break;
                }
                check(!text.starts_with("=== "));
            }
            if (last_no) {
                check(out == "=== stopped\n");
                return;
            }
        } else {
            check(line == "=== end" || line == "=== waiting");
            check(out.empty());
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "program_fuzz_XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    fs::create_directories(folder / "with_font" / "fonts");
    fs::create_directories(folder / "without_font");
    fs::create_symlink("/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf",
                       folder / "with_font" / "fonts" / "DroidSansMono.ttf");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned flags = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view ship_file = next_section(rest);
    std::string_view script = next_section(rest);
    if (script.size() > script_bound) script = script.substr(0, script_bound);
    std::string answers;
    for (const char ch : rest) answers += (ch & 3) == 0 ? 'n' : 'y';

    ::setenv("SYSTEMROOT", (folder / ((flags & 1) ? "with_font" : "without_font")).c_str(), 1);
    std::error_code ignored;
    fs::remove(folder / "ship.dat", ignored);
    if (flags & 2) std::ofstream(folder / "ship.dat", std::ios::binary) << ship_file;

    // The program runs in its folder; the fuzzer's own paths are relative
    // to where it was started.
    const fs::path started = fs::current_path();
    fs::current_path(folder);
    std::ostringstream out;
    bool malformed = false;
    try {
        console::write_transcript(script, answers, out, [] { voyage::voyage_main(); });
    } catch (const console::ScriptError&) {
        malformed = true;
    }
    fs::current_path(started);
    if (malformed) check(out.str().empty());
    else check_transcript(out.str());
    return 0;
}
