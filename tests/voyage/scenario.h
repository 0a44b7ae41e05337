#pragma once

// Scenario runs of the whole voyage: the real voyage_main against a key
// script, in a folder of its own that holds a given ship.dat, with
// SYSTEMROOT naming a folder whose fonts/DroidSansMono.ttf is a real font.
// Gives the transcript, the final state and its screens and error boxes.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/scripted/scripted_backend.h"
#include "voyage/state.h"
#include "voyage/voyage.h"

namespace scenario {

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
    std::string ending;  // "end", "stopped" or "waiting"

    // Row `r` (1 to 25) of screen `k`, all 80 columns.
    const std::string& row(std::size_t k, int r) const { return screens.at(k).at(static_cast<std::size_t>(r - 1)); }
    // The same without its trailing blanks.
    std::string text_of(std::size_t k, int r) const {
        std::string t = row(k, r);
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }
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

// Plays `script` (the key script of the transcript tool) through voyage_main.
inline Run run(std::string_view script, const Options& options = {}) {
    namespace fs = std::filesystem;
    static int runs = 0;
    const fs::path here = fs::current_path();
    const fs::path dir = fs::temp_directory_path() /
                         ("voyage_scenario_" + std::to_string(::getpid()) + "_" + std::to_string(++runs));
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(dir / "root" / "fonts");
    if (options.ship_file) std::ofstream(dir / "ship.dat", std::ios::binary) << *options.ship_file;
    if (options.font)
        fs::create_symlink("/usr/share/fonts/truetype/noto/NotoMono-Regular.ttf",
                           dir / "root" / "fonts" / "DroidSansMono.ttf");
    ::setenv("SYSTEMROOT", (dir / "root").c_str(), 1);
    fs::current_path(dir);

    Run result;
    std::ostringstream out;
    console::write_transcript(script, options.answers, out, [&] { voyage::voyage_main(result.state); });
    fs::current_path(here);
    fs::remove_all(dir, ignored);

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

// Keys that take a run through the set-up: ship 0 (no crew entry) and three
// empty date entries, the Forenoon watch of 30 Kelen.
inline const std::string file_ship_setup = "0\n\n\n\n";

}  // namespace scenario
