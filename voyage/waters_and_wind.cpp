/*
 * Settles the waters, wind strength and event of a watch from the last key, the weather row and
 * dice. set_sky_and_costs must have run first, since the wind's name goes in front of its
 * direction text and fog may replace its sky text.
 */
#include <array>
#include <string>

#include "console/runtime.h"
#include "voyage/dice.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"
#include "voyage/weather_of_watch.h"

namespace voyage {

using namespace console;

namespace {

struct Waters {
    const char* key;
    const char* name;
    const char* code;
    float step_up_above;  // the d6 above this raises the wind by one
    float high_above;     // the d6 above this gives the high wind strength
};

// Inland water takes the high wind only on a 6.
constexpr std::array<Waters, 3> named_waters = {{
    {"S", "Sheltered Coast", "C", 2, 4},
    {"R", "Dangerous Coast", "R", 2, 4},
    {"I", "Inland water", "I", 3, 5},
}};
constexpr Waters open_sea = {"O", "Open Sea", "O", 1, 3};

const Waters& waters_for(const std::string& key) {
    for (const Waters& w : named_waters)
        if (key == w.key) return w;
    return open_sea;
}

}  // namespace

void set_waters_and_wind(VoyageState& s) {
    const float d6_roll = d6();
    const Waters& waters = waters_for(s.last_key);
    s.waters_name = waters.name;
    s.waters_code = waters.code;

    const WeatherRow& row = weather_of_watch(s, line::weather_for_wind);
    // With low 1 and high 3 on the open sea, a d6 of 1 keeps 1, a 2 or 3 gives 2, and 4 or more
    // gives 3.
    s.wind_strength = row.low;
    if (d6_roll > waters.step_up_above) {
        s.wind_strength = s.wind_strength + 1;
        if (d6_roll > waters.high_above) s.wind_strength = row.high;
    }

    step(line::wind_name, [&] { s.wind_text = entry(s.wind_names, s.wind_strength) + s.wind_text; });
    if (s.wind_strength == 0) s.wind_text = "No wind.";

    s.event_text = row.event;
    // Fog lasts only in a calm, where it also hides the sky; with wind the event is dropped.
    if (s.event_text == "Fog" && s.wind_strength == 0) s.sky_text = "Dense fog, no sky visible";
    if (s.event_text == "Fog" && s.wind_strength > 0) s.event_text = "";

    // Both d10 are rolled whatever the event, so the number of rolls made here does not depend on
    // the weather. Hail or a thunderstorm stays only on a 1.
    const float hail = roll_die(10);
    if (s.event_text == "Hail" && hail != 1) s.event_text = "";
    const float thunder = roll_die(10);
    if (s.event_text == "THUNDERSTORM" && thunder != 1) s.event_text = "";
}

}  // namespace voyage
