/*
 * Copies the constant data tables into the state, then picks the ship's three sailing costs out of
 * them. load_tables must run before derive_sailing_costs, which reads s.sail_grades, and the
 * ship's sail grade and rig must be settled by then.
 */
#include "console/runtime.h"
#include "voyage/data/tables.h"
#include "voyage/steps.h"

namespace voyage {

void load_tables(VoyageState& s) {
    // The data counts from 0 and the state from 1, so data::weather[0][0] lands in
    // weather_table[1][1] and entry 0 is not filled.
    for (std::size_t season = 1; season <= data::weather.size(); ++season) {
        for (std::size_t row = 1; row <= data::weather[season - 1].size(); ++row) {
            const data::WeatherRowData& d = data::weather[season - 1][row - 1];
            s.weather_table[season][row] = {std::string(d.day_word), std::string(d.night_word), d.sky,
                                            std::string(d.wind_direction), d.low, d.high, std::string(d.event)};
        }
    }
    // Not shifted, as the wind strength itself is the index and starts at 0.
    for (std::size_t strength = 0; strength < data::wind_names.size(); ++strength)
        s.wind_names[strength] = data::wind_names[strength];
    for (std::size_t season = 1; season <= data::season_names.size(); ++season)
        s.season_names[season] = data::season_names[season - 1];
    for (std::size_t grade = 1; grade <= data::sail_grades.size(); ++grade) {
        const data::SailGradeRow& d = data::sail_grades[grade - 1];
        s.sail_grades[grade] = {d.square, d.mixed, d.venyn};
    }
}

// Exact comparisons, letter case included: a grade or rig that none of them
// knows leaves the costs at 0.
void derive_sailing_costs(VoyageState& s) {
    if (s.sail_grade == "A") s.grade = 1;
    if (s.sail_grade == "B") s.grade = 2;
    if (s.sail_grade == "C") s.grade = 3;
    if (s.sail_grade == "D") s.grade = 4;
    if (s.sail_grade == "E") s.grade = 5;

    // Grade "C" reads row 3. If s.grade has stayed 0, this is row 0, which load_tables does not
    // fill.
    const SailGrade& row = s.sail_grades[static_cast<std::size_t>(s.grade)];
    const std::array<float, 3>* costs = nullptr;
    if (s.rig == "Square") costs = &row.square;
    if (s.rig == "Mixed") costs = &row.mixed;
    if (s.rig == "Venyn") costs = &row.venyn;
    if (!costs) return;
    s.sailing_cost_1 = (*costs)[0];
    s.sailing_cost_2 = (*costs)[1];
    s.sailing_cost_3 = (*costs)[2];
}

}  // namespace voyage
