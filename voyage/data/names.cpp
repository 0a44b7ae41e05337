/*
 * Defines the name, sail cost and month tables as constants; the arrays count from 0, while
 * months, watches, seasons and grades are numbered from 1, so index 0 holds number 1.
 */
#include "voyage/data/tables.h"

namespace voyage::data {

const std::array<std::string_view, 5> wind_names = {"Calm", "Light Wind", "Steady Wind", "Gale", "Storm"};

const std::array<std::string_view, 4> season_names = {"Spring", "Summer", "Autumn", "Winter"};

// Costs of "Square", "Mixed" and "Venyn", smallest first.
const std::array<SailGradeRow, 5> sail_grades = {{
    {{2, 7, 12}, {2, 6, 10}, {3, 5, 8}},    // A
    {{2, 8, 15}, {3, 7, 12}, {4, 6, 9}},    // B
    {{3, 9, 18}, {4, 8, 14}, {4, 7, 10}},   // C
    {{4, 10, 21}, {4, 9, 16}, {5, 8, 11}},  // D
    {{4, 11, 24}, {5, 10, 18}, {5, 9, 12}}, // E
}};

// The second value is the season's number: Nolus has 2, which is Summer at index 1 of
// season_names.
const std::array<MonthRow, 12> months = {{
    {"Nuzyael", 1}, {"Peonu", 1}, {"Kelen", 1},
    {"Nolus", 2}, {"Larane", 2}, {"Agrazhar", 2},
    {"Azura", 3}, {"Halane", 3}, {"Savor", 3},
    {"Ilvin", 4}, {"Navek", 4}, {"Morgat", 4},
}};

const std::array<std::string_view, 6> watch_names = {"Middle", "Morning", "Forenoon", "Afternoon", "Evening", "Night"};

}  // namespace voyage::data
