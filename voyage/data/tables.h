#pragma once

// The built-in tables of the voyage, as plain data.

#include <array>
#include <string_view>

namespace voyage::data {

struct ShipTypeRow {
    std::string_view name;
    float size_value;
    std::string_view sail_grade;
    float hull_max, tightness_max, rigging_max;
    std::string_view rig;
};
// Ship list entries 1 to 41, in their order.
extern const std::array<ShipTypeRow, 41> ship_types;

struct WeatherRowData {
    std::string_view day_word, night_word;
    float sky;
    std::string_view wind_direction;
    float low, high;
    std::string_view event;
};
// Rows 1 to 20 of seasons 1 to 4.
constexpr std::size_t weather_rows = 20;
extern const std::array<std::array<WeatherRowData, weather_rows>, 4> weather;

extern const std::array<std::string_view, 5> wind_names;    // 0 to 4
extern const std::array<std::string_view, 4> season_names;  // seasons 1 to 4

struct SailGradeRow {
    std::array<float, 3> square, mixed, venyn;
};
extern const std::array<SailGradeRow, 5> sail_grades;  // grades 1 to 5, "A" to "E"

struct MonthRow {
    std::string_view name;
    float season;
};
extern const std::array<MonthRow, 12> months;            // 1 to 12
extern const std::array<std::string_view, 6> watch_names;  // 1 to 6

}  // namespace voyage::data
