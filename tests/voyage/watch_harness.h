#pragma once

// Small helpers for the watch and check tests: a scripted console for direct
// calls of one step, an independent model of the random source to pick and
// count draws, and a ship with round values. Whole voyages are scenario
// runs (scenario.h).

#include <cmath>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "console/runtime.h"
#include "console/scripted/scripted_backend.h"
#include "tests/support/idle_runtime.h"
#include "tests/voyage/scenario.h"
#include "voyage/state.h"
#include "voyage/steps.h"
#include "voyage/voyage.h"

namespace watch_test {

using scenario::file_ship_setup;
using scenario::kestrel_ship_file;
using scenario::pinda_setup;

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

// The random source is never reseeded, so a test cannot ask for a roll. It
// asks instead how many values a fresh run must draw and throw away so that
// the next `look_ahead` values give the dice it wants (`wanted` sees those
// values), then throws them away with Console::skip_draws.
inline int draws_to_skip_for(const std::function<bool(const std::vector<double>&)>& wanted, int look_ahead) {
    for (int n = 0; n < 200000; ++n)
        if (wanted(values_from(n, look_ahead))) return n;
    return -1;
}

// The code of the percentile check for a roll against a target.
inline std::string code_of(int roll, double target) {
    const bool five = roll % 5 == 0;
    return roll <= target ? (five ? "CS" : "MS") : (five ? "CF" : "MF");
}

// One step called on its own: a fresh runtime whose keys come from `keys`
// (the script syntax of the transcript tool), left idle when it goes.
struct Console {
    std::ostringstream out;
    console::ScriptedBackend backend;
    explicit Console(std::string_view keys = "") : backend(console::Script::parse(keys), "", out) {
        console::start_runtime(backend);
    }
    ~Console() { test_support::leave_runtime_idle(); }
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    static std::string row(int r) {
        return console::screen().row_text(r);
    }
    // A row without its trailing blanks.
    static std::string text(int r) { return scenario::trimmed(row(r)); }
    static int cursor_row() {
        return console::screen().cursor_row();
    }
    static int cursor_col() {
        return console::screen().cursor_col();
    }
    static void skip_draws(int n) {
        for (int i = 0; i < n; ++i) console::random_value();
    }
    // Skips to the first point of the random source whose next d100 gives
    // `code` against `target`; gives the number of values skipped.
    static int skip_to_code(double target, const std::string& code) {
        const int n = draws_to_skip_for([&](const std::vector<double>& v) { return code_of(die_of(v[0], 100), target) == code; }, 1);
        skip_draws(n);
        return n;
    }
    // How many values the run has drawn so far (uses up one more): the
    // place of the next value in the whole sequence.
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

// A scenario run on the ship of kestrel_54.dat.
inline scenario::Run play(std::string_view script, const std::string& ship_file = kestrel_ship_file) {
    return scenario::run(script, scenario::with_file(ship_file));
}

}  // namespace watch_test
