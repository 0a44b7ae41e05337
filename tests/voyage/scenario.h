#pragma once

// Scenario runs of the whole voyage: the real voyage_main against a key
// script, in a folder of its own that holds a given ship.dat, with
// SYSTEMROOT naming a folder whose fonts/DroidSansMono.ttf is a real font.
// Gives the transcript, the final state and its screens and error boxes.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/scripted/scripted_backend.h"
#include "tests/support/idle_runtime.h"
#include "voyage/state.h"
#include "voyage/voyage.h"

namespace scenario {

// A text without its trailing blanks.
inline std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// A file of tests/voyage/fixtures, which the end-to-end tests share.
inline std::string fixture(const std::string& name) {
    std::ifstream in(std::string(VOYAGE_TEST_FIXTURES) + "/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("missing test fixture " + name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A ship file whose sixteen values all differ, so that a value in the wrong
// field shows.
inline const std::string sample_ship_file =
    "Ship name,Seawolf 54\n"
    "Size value,9.5\n"
    "Sail grade,E\n"
    "Rig,Square\n"
    "Seamanship port watch,61\n"
    "Seamanship starboard watch,73\n"
    "Shipwright port watch,44\n"
    "Shipwright starboard watch,47\n"
    "Hazardrating port watch,88\n"
    "Hazardrating starboard watch,66\n"
    "Hull factor maximum,81\n"
    "Hull damage,3\n"
    "Tightness maximum,64\n"
    "Tightness damage,2\n"
    "Rigging maximum,70\n"
    "Rigging damage,5\n";

// "Kestrel 54" with round values and no damage, the ship of the watch tests
// and of the long voyage: size value 9 (ship modifier 20), grade A on a
// square rig (costs 2, 7, 12), port watch 60/50/80, starboard watch
// 55/45/70, hull 60, tightness 40, rigging 60.
inline const std::string kestrel_ship_file = fixture("kestrel_54.dat");

// Keys that take a run through the set-up: ship 0 (no crew entry) and three
// empty date entries, the Forenoon watch of 30 Kelen.
inline const std::string file_ship_setup = "0\n\n\n\n";

// The same in ship 2, "Pinda 15", with six empty crew entries.
inline const std::string pinda_setup = "2\n\n\n\n\n\n\n\n\n\n";

// The key script of the long voyage of fixtures/long_voyage.watches: the
// set-up of ship 0, then per watch the choice, a {Screen} that shows the
// whole watch, and the keys of the end-of-watch prompt.
inline std::string long_voyage_script() {
    std::istringstream lines(fixture("long_voyage.watches"));
    std::string script = file_ship_setup, line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string choice, waters;
        words >> choice >> waters;
        script += choice + "{Screen}" + waters;
    }
    return script;
}

struct Box {
    std::string caption;             // "Unhandled Error #53"
    std::vector<std::string> lines;  // "Line: 201 (in main module)", the message, "Continue?"
    bool yes = true;
    int code() const { return std::atoi(caption.c_str() + caption.find('#') + 1); }
};

struct Run {
    std::string text;  // the whole transcript
    voyage::VoyageState state;
    std::vector<std::vector<std::string>> screens;  // 25 rows of 80 each
    std::vector<Box> boxes;
    std::string ending;           // "end", "stopped" or "waiting"
    console::Screen last_screen;  // the runtime's screen as the run ended, colours and font too

    bool ended() const { return ending == "end"; }
    // Row `r` (1 to 25) of screen `k`, all 80 columns.
    const std::string& row(std::size_t k, int r) const { return screens.at(k).at(static_cast<std::size_t>(r - 1)); }
    // The same without its trailing blanks.
    std::string text_of(std::size_t k, int r) const { return trimmed(row(k, r)); }
    // Columns 1 to 64, left of the compass, without trailing blanks.
    std::string left_of_compass(std::size_t k, int r) const { return trimmed(row(k, r).substr(0, 64)); }
    std::vector<int> box_codes() const {
        std::vector<int> codes;
        for (const Box& b : boxes) codes.push_back(b.code());
        return codes;
    }
};

struct Options {
    std::optional<std::string> ship_file = sample_ship_file;  // nullopt: no ship.dat
    std::string answers;                                      // one y or n per box, then yes
    bool font = true;                                         // false: SYSTEMROOT without a font
};

// Options with another ship file (nullopt: none), and answers.
inline Options with_file(std::optional<std::string> ship_file, std::string answers = "") {
    Options o;
    o.ship_file = std::move(ship_file);
    o.answers = std::move(answers);
    return o;
}

// The folder of one run, made the current folder and named by SYSTEMROOT
// for as long as it lives; on the way out, also when the run throws, the
// folder and SYSTEMROOT are as before and the runtime is left idle.
class RunFolder {
public:
    explicit RunFolder(const Options& options) {
        namespace fs = std::filesystem;
        static int runs = 0;
        dir_ = fs::temp_directory_path() /
               ("voyage_scenario_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        fs::create_directories(dir_ / "root" / "fonts");
        if (options.ship_file) std::ofstream(dir_ / "ship.dat", std::ios::binary) << *options.ship_file;
        if (options.font)
            fs::create_symlink("/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf",
                               dir_ / "root" / "fonts" / "DroidSansMono.ttf");
        if (const char* root = std::getenv("SYSTEMROOT")) old_root_ = root;
        ::setenv("SYSTEMROOT", (dir_ / "root").c_str(), 1);
        fs::current_path(dir_);
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::current_path(here_, ignored);
        if (old_root_) ::setenv("SYSTEMROOT", old_root_->c_str(), 1);
        else ::unsetenv("SYSTEMROOT");
        std::filesystem::remove_all(dir_, ignored);
        test_support::leave_runtime_idle();
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

private:
    std::filesystem::path here_ = std::filesystem::current_path();
    std::filesystem::path dir_;
    std::optional<std::string> old_root_;
};

// Plays `script` (the key script of the transcript tool) through voyage_main.
inline Run run(std::string_view script, const Options& options = {}) {
    Run result;
    std::ostringstream out;
    {
        RunFolder folder(options);
        console::write_transcript(script, options.answers, out, [&] { voyage::voyage_main(result.state); });
        result.last_screen = console::screen();
    }

    result.text = out.str();
    std::istringstream in(result.text);
    std::string line;
    while (std::getline(in, line)) {
        if (line == "=== screen") {
            std::vector<std::string> rows;
            for (int r = 0; r < 25 && std::getline(in, line); ++r) rows.push_back(line);
            result.screens.push_back(rows);
        } else if (line.starts_with("=== box ")) {
            Box box{line.substr(8), {}, true};
            while (std::getline(in, line) && !line.starts_with("=== answer ")) box.lines.push_back(line);
            box.yes = line == "=== answer yes";
            result.boxes.push_back(box);
        } else if (line.starts_with("=== ")) {
            result.ending = line.substr(4);
        }
    }
    return result;
}

}  // namespace scenario
