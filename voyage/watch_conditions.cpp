/*
 * Derives the conditions of a watch from the calendar and the weather table: the crew on duty, the
 * light, the temperature and sky texts, and the cost of each hex direction. All of it goes into
 * the shared state, which both entry points read and write. The sailing costs must be set before
 * the direction costs are worked out.
 */
#include <array>
#include <cmath>

#include "console/precision.h"
#include "console/runtime.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"
#include "voyage/weather_of_watch.h"

namespace voyage {

using namespace console;

namespace {

void put_crew_on_duty(VoyageState& s) {
    // Watch 6 gives 3, a whole number, so starboard serves; watch 5 gives 2.5, so port does.
    const extended half = s.watch / 2;
    if (half == std::floor(half)) {  // watches 2, 4 and 6
        s.seamanship = s.starboard_seamanship;
        s.shipwright = s.starboard_shipwright;
        s.hazard_rating = s.starboard_hazard_rating;
    } else {
        s.seamanship = s.port_seamanship;
        s.shipwright = s.port_shipwright;
        s.hazard_rating = s.port_hazard_rating;
    }
}

void set_light(VoyageState& s) {
    // A watch between whole numbers, such as 5.5, matches no case below and stays at night.
    s.light = 0;
    if (s.watch == 1) s.light = 0;
    if (s.watch == 2) {
        s.light = 0.1f;
        if (s.season == 2) s.light = 1;
        if (s.season == 4) s.light = 0;
    }
    if (s.watch == 3) s.light = 1;
    if (s.watch == 4) s.light = 1;
    if (s.watch == 5) {
        s.light = 0.9f;
        if (s.season == 2) s.light = 1;
        if (s.season == 4) s.light = 0;
    }
    if (s.watch == 6) s.light = 0;
}

void set_light_and_temperature_text(VoyageState& s, const WeatherRow& row) {
    s.light_text = "Daylight";
    s.temperature_text = row.day_word;
    if (s.light == 0) {
        s.light_text = "Night";
        s.temperature_text = row.night_word;
    }
    // The f suffix matters: the light is stored in single precision, and a double 0.1 would not
    // equal it.
    if (s.light == 0.1f) {
        s.light_text = "Sunrise";
        if (row.night_word != row.day_word) s.temperature_text = row.night_word + " later " + row.day_word;
    }
    if (s.light == 0.9f) {
        s.light_text = "Sunset";
        if (row.night_word != row.day_word) s.temperature_text = row.day_word + " later " + row.night_word;
    }
}

struct Direction {
    const char* name;
    const char* phrase;
};

// The hex directions in ring order.
constexpr std::array<Direction, 6> directions = {{
    {"N", " from the North."},
    {"NE", " from the Northeast."},
    {"SE", " from the Southeast."},
    {"S", " from the South."},
    {"SW", " from the Southwest."},
    {"NW", " from the Northwest."},
}};
static_assert(directions.size() == std::tuple_size_v<decltype(VoyageState::direction_cost)>,
              "one direction cost for each hex direction");

}  // namespace

// The light comes before the texts, which are chosen by comparing it.
void begin_watch(VoyageState& s) {
    put_crew_on_duty(s);
    set_light(s);
    const WeatherRow& row = weather_of_watch(s, line::weather_for_light);
    set_light_and_temperature_text(s, row);
}

void set_sky_and_costs(VoyageState& s) {
    const WeatherRow& row = weather_of_watch(s, line::weather_for_sky);
    if (row.sky == 0) s.sky_text = "clear skies";
    if (row.sky == 1) s.sky_text = "cloudy skies";
    if (row.sky == 2) s.sky_text = "overcast";

    s.direction_cost.fill(0);
    for (std::size_t d = 0; d < directions.size(); ++d) {
        if (row.wind_direction != directions[d].name) continue;
        s.wind_text = directions[d].phrase;
        s.direction_cost[d] = s.sailing_cost_3;
        s.direction_cost[(d + 1) % directions.size()] = s.sailing_cost_2;  // the two beside it
        // Adding the size before subtracting 1 keeps the unsigned index from going below zero: for
        // N, 0 + 6 - 1 gives 5, NW.
        s.direction_cost[(d + directions.size() - 1) % directions.size()] = s.sailing_cost_2;
    }
    // Zero marks a direction not yet priced; with wind from N, SE, S and SW get the first cost
    // here.
    for (float& cost : s.direction_cost)
        if (cost == 0) cost = s.sailing_cost_1;
}

}  // namespace voyage
