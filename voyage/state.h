#pragma once

#include <array>
#include <string>

#include "console/precision.h"
#include "voyage/data/tables.h"

namespace voyage {

using console::Single;

// One row of the ship list.
struct ShipType {
    std::string name;  // ends in the length in feet, in its last three characters
    Single size_value = 0;
    std::string sail_grade;
    Single hull_max = 0;
    Single tightness_max = 0;
    Single rigging_max = 0;
    std::string rig;
};

// One row of a season's weather table.
struct WeatherRow {
    std::string day_word;
    std::string night_word;
    float sky = 0;  // 0 clear, 1 cloudy, 2 overcast
    std::string wind_direction;
    float low = 0;
    float high = 0;
    std::string event;
};

// The three sailing costs of each rig for one sail grade, smallest first.
struct SailGrade {
    std::array<float, 3> square{};
    std::array<float, 3> mixed{};
    std::array<float, 3> venyn{};
};

// Every value of a run that passes from step to step, with the tables of
// the run. Numbers are stored in single precision (console/precision.h);
// every field starts at 0 or empty.
struct VoyageState {
    // Ship and crew
    std::string ship_name;
    Single size_value = 0;
    std::string sail_grade;
    std::string rig;
    Single port_seamanship = 0, port_shipwright = 0, port_hazard_rating = 0;
    Single starboard_seamanship = 0, starboard_shipwright = 0, starboard_hazard_rating = 0;
    Single ship_number = 0;
    Single ship_modifier = 0;
    Single grade = 0;
    Single sailing_cost_1 = 0, sailing_cost_2 = 0, sailing_cost_3 = 0;

    // Condition
    Single hull_max = 0, tightness_max = 0, rigging_max = 0;
    Single hull_damage = 0;
    Single tightness_damage = 0;
    Single rigging_damage = 0;
    Single flooding = 0;
    Single river_mark = 0, coast_mark = 0, reef_mark = 0;

    // Calendar and weather of the watch
    Single day = 0, month = 0;
    Single season = 0;
    Single watch = 0;
    Single weather_row = 0;
    Single seamanship = 0, shipwright = 0, hazard_rating = 0;
    Single light = 0;
    std::string light_text, temperature_text;
    std::string sky_text;
    std::string wind_text;
    std::array<float, 6> direction_cost{};  // N, NE, SE, S, SW, NW
    Single wind_strength = 0;
    std::string event_text;
    std::string waters_name, waters_code;

    // Choice and checks
    std::string last_key;
    Single sail_quarters = 0;
    Single chosen_quarters = 0;
    Single movement = 0;
    Single hazard_modifier = 0;
    Single grounding_hazard = 0;
    Single target = 0, roll = 0;
    std::string result_code;
    std::string result_text;

    // Tables of the run, each with an entry 0, sized by the built-in data
    // they are loaded from (voyage/data/tables.h): entry 0 before the data's
    // entries, except for the wind names, whose data starts at strength 0.
    std::array<ShipType, data::ship_types.size() + 1> ship_types{};  // 0 the ship of the file
    std::array<std::array<WeatherRow, data::weather_rows + 1>, data::weather.size() + 1> weather_table{};
    std::array<std::string, data::wind_names.size()> wind_names{};
    std::array<std::string, data::season_names.size() + 1> season_names{};
    std::array<SailGrade, data::sail_grades.size() + 1> sail_grades{};
    std::array<std::string, data::months.size() + 1> month_names{};
    std::array<float, data::months.size() + 1> month_seasons{};
    std::array<std::string, data::watch_names.size() + 1> watch_names{};
};

}  // namespace voyage
