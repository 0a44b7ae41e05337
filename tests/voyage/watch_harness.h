#pragma once

// Small helpers for the watch and check tests: a scripted console for direct
// calls of one step, an independent model of the random source to pick and
// count draws, and whole voyages played through the scripted backend.

#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "console/runtime.h"
#include "console/scripted/scripted_backend.h"
#include "tests/voyage/scenario.h"
#include "voyage/state.h"
#include "voyage/steps.h"
#include "voyage/voyage.h"

namespace watch_test {

// The random source worked out on its own: 24-bit LCG from 327680.
struct Lcg {
    std::uint32_t state = 327680;
    double next() {
        state = (state * 16598013u + 12820163u) & 0xFFFFFFu;
        return state / 16777216.0;
    }
};

// The die of `sides` sides that a value gives.
inline int die_of(double value, int sides) {
    return static_cast<int>(std::floor(static_cast<float>(value * sides))) + 1;
}

// The values of the random source from index `from` on (index 0 is the first
// value of a run).
inline std::vector<double> values_from(int from, int count) {
    Lcg g;
    for (int i = 0; i < from; ++i) g.next();
    std::vector<double> v;
    for (int i = 0; i < count; ++i) v.push_back(g.next());
    return v;
}

// The first index at which `wanted` holds for the values from there on.
inline int first_index(const std::function<bool(const std::vector<double>&)>& wanted, int look_ahead) {
    for (int n = 0; n < 200000; ++n)
        if (wanted(values_from(n, look_ahead))) return n;
    return -1;
}

// One step called on its own: a fresh runtime whose keys come from `keys`
// (the script syntax of the transcript tool).
struct Console {
    std::ostringstream out;
    console::ScriptedBackend backend;
    explicit Console(std::string_view keys = "") : backend(console::parse_script(keys), "", out) {
        console::start_runtime(backend);
    }
    static std::string row(int r) {
        std::lock_guard lock(console::terminal().mutex);
        return console::terminal().screen.row_text(r);
    }
    // A row without its trailing blanks.
    static std::string text(int r) {
        std::string t = row(r);
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }
    static void skip_draws(int n) {
        for (int i = 0; i < n; ++i) console::random_value();
    }
    // How many values the run has drawn so far (uses up one more).
    static int draws_used() {
        const double v = console::random_value();
        Lcg g;
        for (int i = 0; i < (1 << 24); ++i)
            if (g.next() == v) return i;
        return -1;
    }
};

// A ship with round values, as most direct tests want it: grade A on a
// square rig (costs 2, 7, 12), hazard rating 91, seamanship 62,
// shipwright 48, hull 60, tightness 40, rigging 75, no damage.
inline voyage::VoyageState plain_ship() {
    voyage::VoyageState s;
    voyage::load_tables(s);
    s.sail_grade = "A";
    s.rig = "Square";
    voyage::derive_sailing_costs(s);
    voyage::fill_watch_names(s);
    const char* months[] = {"Nuzyael", "Peonu", "Kelen", "Nolus", "Larane", "Agrazhar",
                            "Azura", "Halane", "Savor", "Ilvin", "Navek", "Morgat"};
    for (int m = 1; m <= 12; ++m) {
        s.month_names[m] = months[m - 1];
        s.month_seasons[m] = static_cast<float>((m - 1) / 3 + 1);
    }
    s.ship_name = "Kestrel 54";
    s.hull_max = 60;
    s.tightness_max = 40;
    s.rigging_max = 75;
    s.seamanship = s.port_seamanship = s.starboard_seamanship = 62;
    s.shipwright = s.port_shipwright = s.starboard_shipwright = 48;
    s.hazard_rating = s.port_hazard_rating = s.starboard_hazard_rating = 91;
    s.day = 30;
    s.month = 3;
    s.season = 1;
    s.watch = 3;
    s.weather_row = 15;
    s.waters_code = "O";
    s.waters_name = "Open Sea";
    return s;
}

// ---- whole voyages -------------------------------------------------------

inline const char* kestrel_ship_file =
    "Ship name,Kestrel 54\nSize value,9\nSail grade,A\nRig,Square\n"
    "Seamanship port watch,60\nSeamanship starboard watch,55\n"
    "Shipwright port watch,50\nShipwright starboard watch,45\n"
    "Hazardrating port watch,80\nHazardrating starboard watch,70\n"
    "Hull factor maximum,60\nHull damage,0\nTightness maximum,40\nTightness damage,0\n"
    "Rigging maximum,60\nRigging damage,0\n";

struct Transcript {
    std::string text;
    std::vector<std::vector<std::string>> screens;  // 25 rows of 80 each
    bool ended = false;                             // "=== end"
    voyage::VoyageState state;

    // Row `r` of screen `k` without trailing blanks.
    std::string text_of(std::size_t k, int r) const {
        std::string t = screens.at(k).at(static_cast<std::size_t>(r - 1));
        t.erase(t.find_last_not_of(' ') + 1);
        return t;
    }
};

// Plays `script` through the real main routine (the shared scenario run)
// with `ship_file` as ship.dat.
inline Transcript play(std::string_view script, const std::string& ship_file = kestrel_ship_file) {
    scenario::Options options;
    options.ship_file = ship_file;
    scenario::Run run = scenario::run(script, options);
    Transcript t;
    t.text = std::move(run.text);
    t.screens = std::move(run.screens);
    t.ended = run.ending == "end";
    t.state = std::move(run.state);
    return t;
}

// The set-up of a voyage in ship 0 (the ship file, no crew entry) with three
// empty date entries: the Forenoon watch of 30 Kelen.
using scenario::file_ship_setup;
// The same in ship 2, "Pinda 15", with six empty crew entries.
inline const std::string pinda_setup = "2\n\n\n\n\n\n\n\n\n\n";

}  // namespace watch_test
