// The screen set-up, the built-in tables as the set-up leaves them, the
// sailing costs of grade and rig, and the first weather row.

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "tests/voyage/scenario.h"

namespace {

using voyage::VoyageState;

// The sample ship file with another grade and rig.
std::string ship_file_with(const std::string& grade, const std::string& rig) {
    // Works on a copy, so each case starts again from the same sample text.
    std::string file = scenario::sample_ship_file;
    // The 12 is the length of "Sail grade,E", so the old letter goes out with its label. If the
    // sample no longer held this text, find would return npos and replace would throw, so the case
    // fails instead of running with the wrong grade. An empty grade leaves the label with nothing
    // after its comma.
    file.replace(file.find("Sail grade,E"), 12, "Sail grade," + grade);
    // Here 10 is the length of "Rig,Square". Both counts must follow any change to the sample
    // file's wording.
    file.replace(file.find("Rig,Square"), 10, "Rig," + rig);
    return file;
}

// One row of the table below: the keys to play, the grade and rig written into the ship file, and
// the numbers the state must then hold. The grade number counts from A as 1 to E as 5 and is 0 for
// anything else.
struct CostCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string keys;  // the whole set-up
    std::string grade, rig;
    float grade_number;
    // In the order of sailing_cost_1 to sailing_cost_3; three zeros where the grade or the rig is
    // not recognised.
    float costs[3];
};

class SailingCosts : public testing::TestWithParam<CostCase> {};

// The ship file is rewritten in every case, even when the keys pick a built-in type. With "c" and
// "mixed" in the file and type 21 chosen, the state must show grade D as 4 and the square costs of
// that grade, 4, 10 and 21, none of which the file could have supplied.
TEST_P(SailingCosts, OfGradeAndRig) {
    const CostCase& c = GetParam();
    const scenario::Run r = scenario::run(c.keys, scenario::with_file(ship_file_with(c.grade, c.rig)));
    // Refers into r, so the run has to stay alive until the last check.
    const VoyageState& s = r.state;
    EXPECT_EQ(s.grade, c.grade_number);
    EXPECT_EQ(s.sailing_cost_1, c.costs[0]);
    EXPECT_EQ(s.sailing_cost_2, c.costs[1]);
    EXPECT_EQ(s.sailing_cost_3, c.costs[2]);
}

// With these keys the ship comes from the ship file, so the grade and rig written there reach the
// costs.
const std::string file_ship = scenario::file_ship_setup;
// The number is the entry in the ship list, so "21" is the Dak 84; ten line ends follow it and no
// other answer.
std::string built_in(const char* number) { return std::string(number) + "\n\n\n\n\n\n\n\n\n\n"; }

// The empty prefix gives names such as SailingCosts.OfGradeAndRig/CVenyn. Grade and rig must match
// to the letter, including case and blanks. The two are looked up apart: grade C with the rig
// "mixed" still gives grade number 3, but all its costs are 0.
INSTANTIATE_TEST_SUITE_P(
    , SailingCosts,
    testing::Values(CostCase{"CVenyn", file_ship, "C", "Venyn", 3, {4, 7, 10}},
                    CostCase{"ESquare", file_ship, "E", "Square", 5, {4, 11, 24}},
                    CostCase{"AVenyn", file_ship, "A", "Venyn", 1, {3, 5, 8}},
                    CostCase{"BMixed", file_ship, "B", "Mixed", 2, {3, 7, 12}},
                    CostCase{"DMixed", file_ship, "D", "Mixed", 4, {4, 9, 16}},
                    CostCase{"LowerCaseGrade", file_ship, "c", "Venyn", 0, {0, 0, 0}},
                    CostCase{"GradeAfterE", file_ship, "F", "Square", 0, {0, 0, 0}},
                    CostCase{"EmptyGrade", file_ship, "", "Square", 0, {0, 0, 0}},
                    CostCase{"LowerCaseRig", file_ship, "C", "mixed", 3, {0, 0, 0}},
                    CostCase{"RigWithTrailingBlank", file_ship, "C", "\"Mixed \"", 3, {0, 0, 0}},
                    // The file's grade and rig give way to those of the type.
                    CostCase{"Pinda15", built_in("2"), "c", "mixed", 3, {4, 7, 10}},
                    CostCase{"Dak84", built_in("21"), "c", "mixed", 4, {4, 10, 21}},
                    CostCase{"Karune60", built_in("22"), "c", "mixed", 3, {4, 8, 14}},
                    CostCase{"Warboat60", built_in("13"), "c", "mixed", 2, {2, 8, 15}}),
    [](const testing::TestParamInfo<CostCase>& info) { return std::string(info.param.name); });

// The tables are read from the state after a whole set-up, so a set-up step that spoiled an entry
// would show here. All tests of the suite share this one state and must only read it, since a
// write would be seen by the tests that run later.
class BuiltInTables : public testing::Test {
protected:
    // The run is a temporary that ends with this statement, so its state is copied to the heap to
    // outlive it.
    static void SetUpTestSuite() { tables = new VoyageState(scenario::run(scenario::file_ship_setup).state); }
    static void TearDownTestSuite() { delete tables; }
    static VoyageState* tables;
};
// Null until SetUpTestSuite has run; the declaration in the class alone would not give the pointer
// storage.
VoyageState* BuiltInTables::tables = nullptr;

// The whole table of each season, row by row.
TEST_F(BuiltInTables, WeatherRows) {
    struct Row {
        // Both count from 1 and are used directly as indexes into weather_table.
        int season, row;
        const char *day, *night;
        // 0 is clear, 1 cloudy and 2 overcast.
        float sky;
        const char* direction;
        // Wind strengths, used as indexes into wind_names: a row of 1 and 3 can bring Light Wind,
        // Steady Wind or Gale, as the d6 of the watch picks low, low + 1 or high.
        float low, high;
        // What the row may bring, not what it surely brings: Hail and THUNDERSTORM each need a 1
        // on their own d10, and Fog needs a calm, which is why each Fog row has a low of 0. Empty
        // means no event.
        const char* event;
    };
    const Row rows[] = {
        // Spring
        {1, 1, "cold", "cold", 2, "N", 1, 3, "Sleet"},
        {1, 2, "cool", "cool", 1, "NE", 1, 3, ""},
        {1, 3, "warm", "warm", 0, "SE", 0, 2, "Fog"},
        {1, 4, "warm", "warm", 1, "SW", 1, 3, "Light rain"},
        {1, 5, "cool", "cool", 2, "NW", 2, 4, "Light rain"},
        {1, 6, "cold", "cold", 2, "NW", 2, 4, "Hail"},
        {1, 7, "cold", "freezing", 1, "SW", 1, 3, ""},
        {1, 8, "cool", "cool", 1, "SW", 1, 3, ""},
        {1, 9, "cold", "cold", 1, "NW", 1, 3, ""},
        {1, 10, "freezing", "freezing", 1, "N", 0, 2, "Fog"},
        {1, 11, "cold", "freezing", 0, "N", 1, 3, ""},
        {1, 12, "cool", "freezing", 1, "NE", 1, 3, ""},
        {1, 13, "warm", "cool", 0, "SE", 0, 2, "Fog"},
        {1, 14, "hot", "warm", 0, "S", 0, 2, "Fog"},
        {1, 15, "warm", "warm", 1, "SW", 0, 2, "THUNDERSTORM"},
        {1, 16, "cool", "cold", 0, "NW", 1, 3, ""},
        {1, 17, "cool", "cool", 1, "SW", 2, 4, "Light rain"},
        {1, 18, "cool", "cool", 2, "SW", 2, 4, "Heavy rain"},
        {1, 19, "cold", "cold", 1, "NW", 2, 4, "Sleet"},
        {1, 20, "cold", "cold", 2, "NW", 1, 3, ""},
        // Summer
        {2, 1, "cool", "cool", 1, "N", 0, 2, ""},
        {2, 2, "warm", "warm", 1, "NE", 0, 2, "Light rain"},
        {2, 3, "hot", "cool", 0, "SE", 0, 2, ""},
        {2, 4, "hot", "warm", 0, "S", 0, 2, ""},
        {2, 5, "warm", "warm", 1, "SW", 0, 2, "THUNDERSTORM"},
        {2, 6, "warm", "cool", 1, "S", 0, 2, ""},
        {2, 7, "cool", "cool", 2, "SW", 1, 3, "Heavy rain"},
        {2, 8, "cool", "cool", 2, "NW", 2, 4, "Light rain"},
        {2, 9, "warm", "cool", 1, "SW", 1, 3, ""},
        {2, 10, "warm", "cool", 0, "NW", 1, 3, ""},
        {2, 11, "warm", "cool", 0, "N", 1, 3, ""},
        {2, 12, "hot", "cool", 0, "NE", 0, 2, "Fog"},
        {2, 13, "hot", "warm", 1, "SE", 0, 2, "THUNDERSTORM"},
        {2, 14, "warm", "cool", 1, "S", 0, 2, ""},
        {2, 15, "warm", "warm", 1, "SW", 0, 2, ""},
        {2, 16, "warm", "cool", 1, "SW", 1, 3, ""},
        {2, 17, "cool", "cool", 2, "SW", 2, 4, ""},
        {2, 18, "cool", "cool", 2, "SW", 1, 3, "Light rain"},
        {2, 19, "cool", "cool", 2, "SW", 2, 4, "Heavy rain"},
        {2, 20, "cold", "cold", 2, "NW", 0, 2, "Heavy rain"},
        // Autumn
        {3, 1, "cool", "cold", 1, "N", 0, 2, "Fog"},
        {3, 2, "warm", "cool", 1, "N", 0, 2, ""},
        {3, 3, "warm", "cool", 0, "NE", 0, 2, "Fog"},
        {3, 4, "hot", "warm", 0, "SE", 0, 2, "Fog"},
        {3, 5, "hot", "warm", 1, "S", 0, 2, "THUNDERSTORM"},
        {3, 6, "warm", "warm", 2, "SW", 0, 2, "Light rain"},
        {3, 7, "cool", "cool", 2, "NW", 1, 3, "Heavy Rain"},
        {3, 8, "cold", "cold", 2, "SW", 1, 3, "Heavy Rain"},
        {3, 9, "cold", "cold", 2, "NW", 2, 4, "Heavy Rain"},
        {3, 10, "cold", "cold", 2, "NW", 1, 3, ""},
        {3, 11, "cold", "cold", 2, "N", 2, 4, ""},
        {3, 12, "cool", "cool", 2, "NE", 1, 3, "Light rain"},
        {3, 13, "warm", "cool", 1, "SE", 0, 2, "Fog"},
        {3, 14, "cool", "cool", 2, "S", 1, 3, "Heavy Rain"},
        {3, 15, "cool", "cool", 2, "SW", 2, 4, ""},
        {3, 16, "warm", "cool", 1, "S", 1, 3, "Light rain"},
        {3, 17, "warm", "cool", 0, "SW", 1, 3, ""},
        {3, 18, "cool", "cold", 1, "NW", 2, 4, ""},
        {3, 19, "cold", "freezing", 2, "SW", 2, 4, "Sleet"},
        {3, 20, "freezing", "freezing", 1, "NW", 1, 3, ""},
        // Winter
        {4, 1, "cold", "freezing", 2, "N", 0, 2, "Snow"},
        {4, 2, "freezing", "freezing", 2, "NW", 1, 3, "Sleet"},
        {4, 3, "cold", "cold", 2, "N", 2, 4, ""},
        {4, 4, "cool", "cold", 1, "NE", 1, 3, ""},
        {4, 5, "warm", "cold", 0, "SE", 0, 2, "Fog"},
        {4, 6, "cool", "freezing", 2, "S", 0, 2, "Light rain"},
        {4, 7, "cold", "cold", 2, "SW", 1, 3, "Heavy Rain"},
        {4, 8, "cold", "cold", 2, "NW", 0, 2, "Sleet"},
        {4, 9, "cool", "cool", 2, "SW", 1, 3, "Light rain"},
        {4, 10, "cold", "cold", 2, "NW", 1, 3, "Sleet"},
        {4, 11, "cold", "cold", 2, "N", 2, 4, "Snow"},
        {4, 12, "freezing", "freezing", 2, "N", 1, 3, ""},
        {4, 13, "cool", "freezing", 0, "NE", 2, 4, ""},
        {4, 14, "cool", "cold", 1, "SE", 1, 3, ""},
        {4, 15, "cold", "freezing", 0, "S", 1, 3, ""},
        {4, 16, "cool", "cold", 2, "SW", 2, 4, "Light rain"},
        {4, 17, "cold", "freezing", 2, "NW", 1, 3, "Snow"},
        {4, 18, "cold", "cold", 2, "SW", 2, 4, "Sleet"},
        {4, 19, "cold", "cold", 1, "SW", 1, 3, "Hail"},
        {4, 20, "cold", "cold", 2, "NW", 1, 3, ""},
    };
    // Four seasons of 20 rows. The array takes its size from the list above, so a row lost in
    // editing stops the test here.
    ASSERT_EQ(std::size(rows), 80u);
    for (const Row& want : rows) {
        const voyage::WeatherRow& got = tables->weather_table[want.season][want.row];
        // The checks below go on after a failure, and this tells which row each message belongs
        // to.
        SCOPED_TRACE("season " + std::to_string(want.season) + " row " + std::to_string(want.row));
        // The table holds std::string, so this compares the text and not the pointer.
        EXPECT_EQ(got.day_word, want.day);
        EXPECT_EQ(got.night_word, want.night);
        EXPECT_EQ(got.sky, want.sky);
        EXPECT_EQ(got.wind_direction, want.direction);
        EXPECT_EQ(got.low, want.low);
        EXPECT_EQ(got.high, want.high);
        EXPECT_EQ(got.event, want.event);
    }
}

// Entries 1 to 41 of the ship list, whole.
TEST_F(BuiltInTables, ShipTypes) {
    const struct {
        // Compared with its blanks: "Larumamar  60" has two and "Laru120" has none.
        const char* name;
        // 2.4 has no exact float value, so the check asks for the very same rounded float in the
        // table.
        float size_value;
        const char* grade;
        float hull_max, tightness_max, rigging_max;
        const char* rig;
    } types[] = {
        {"Pinda 12", 2, "C", 75, 56, 67, "Venyn"},  // 1
        {"Pinda 15", 2.4f, "C", 75, 56, 67, "Venyn"},  // 2
        {"Pinda 18", 2.8f, "C", 75, 56, 68, "Venyn"},  // 3
        {"Pinda 21", 3.2f, "C", 75, 56, 68, "Venyn"},  // 4
        {"Talbar 24", 3, "D", 60, 56, 68, "Square"},  // 5
        {"Talbar 30", 3, "D", 60, 56, 69, "Square"},  // 6
        {"Talbar 36", 4, "D", 60, 56, 70, "Square"},  // 7
        {"Talbar 42", 5, "D", 60, 56, 70, "Square"},  // 8
        {"Nivik 24", 4, "C", 65, 57, 68, "Square"},  // 9
        {"Nivik 36", 4, "C", 65, 58, 69, "Square"},  // 10
        {"Nivik 48", 8, "C", 65, 58, 70, "Square"},  // 11
        {"Nivik 60", 10, "C", 65, 59, 71, "Square"},  // 12
        {"Warboat 60", 5, "B", 75, 57, 74, "Square"},  // 13
        {"Warboat 80", 6, "B", 75, 57, 75, "Square"},  // 14
        {"Longship 100", 8, "B", 75, 58, 77, "Square"},  // 15
        {"Dragonship 120", 10, "B", 75, 59, 78, "Square"},  // 16
        {"Dak 48", 10, "D", 70, 76, 71, "Square"},  // 17
        {"Dak 60", 13, "D", 70, 78, 73, "Square"},  // 18
        {"Dak 64", 14, "D", 84, 80, 82, "Square"},  // 19
        {"Dak 72", 16, "D", 70, 80, 75, "Square"},  // 20
        {"Dak 84", 19, "D", 70, 81, 76, "Square"},  // 21
        {"Karune 60", 11, "C", 65, 77, 67, "Mixed"},  // 22
        {"Karune 72", 13, "C", 65, 79, 69, "Mixed"},  // 23
        {"Karune 84", 15, "C", 65, 80, 70, "Mixed"},  // 24
        {"Karune 96", 17, "C", 65, 82, 72, "Mixed"},  // 25
        {"Venar 24", 4, "C", 55, 57, 58, "Venyn"},  // 26
        {"Venar 36", 6, "C", 55, 57, 59, "Venyn"},  // 27
        {"Venar 48", 8, "C", 55, 58, 60, "Venyn"},  // 28
        {"Venar 60", 10, "C", 55, 59, 62, "Venyn"},  // 29
        {"Raem 48", 9, "D", 60, 69, 61, "Venyn"},  // 30
        {"Raem 60", 11, "D", 60, 69, 62, "Venyn"},  // 31
        {"Raem 72", 13, "D", 60, 70, 63, "Venyn"},  // 32
        {"Raem 84", 15, "D", 60, 71, 65, "Venyn"},  // 33
        {"Laru 60", 5, "C", 60, 57, 59, "Venyn"},  // 34
        {"Laru 90", 7, "C", 60, 58, 61, "Venyn"},  // 35
        {"Laru120", 10, "C", 60, 59, 63, "Venyn"},  // 36
        {"Laru150", 12, "C", 60, 60, 65, "Venyn"},  // 37
        {"Larumamar  60", 6, "C", 55, 67, 60, "Venyn"},  // 38
        {"Larumamar  90", 9, "C", 55, 68, 63, "Venyn"},  // 39
        {"Larumamar 120", 12, "C", 55, 70, 65, "Venyn"},  // 40
        {"Larumamar 150", 15, "C", 55, 71, 68, "Venyn"},  // 41
    };
    ASSERT_EQ(std::size(types), 41u);
    for (std::size_t k = 1; k <= 41; ++k) {
        // The list here starts at 0 and the ship list at 1: entry 21 is types[20], the Dak 84.
        const auto& want = types[k - 1];
        const voyage::ShipType& got = tables->ship_types[k];
        SCOPED_TRACE("entry " + std::to_string(k));
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.size_value, want.size_value);
        EXPECT_EQ(got.sail_grade, want.grade);
        EXPECT_EQ(got.hull_max, want.hull_max);
        EXPECT_EQ(got.tightness_max, want.tightness_max);
        EXPECT_EQ(got.rigging_max, want.rigging_max);
        EXPECT_EQ(got.rig, want.rig);
    }
}

// The three costs of each rig for each grade, smallest first, whole.
TEST_F(BuiltInTables, SailGrades) {
    using Costs = std::array<float, 3>;
    const struct {
        // The initialisers below follow this order, so swapping two names would swap the rigs'
        // costs without a compile error.
        Costs square, mixed, venyn;
    } grades[] = {
        {{2, 7, 12}, {2, 6, 10}, {3, 5, 8}},    // 1, "A"
        {{2, 8, 15}, {3, 7, 12}, {4, 6, 9}},    // 2, "B"
        {{3, 9, 18}, {4, 8, 14}, {4, 7, 10}},   // 3, "C"
        {{4, 10, 21}, {4, 9, 16}, {5, 8, 11}},  // 4, "D"
        {{4, 11, 24}, {5, 10, 18}, {5, 9, 12}}, // 5, "E"
    };
    for (std::size_t grade = 1; grade <= 5; ++grade) {
        SCOPED_TRACE("grade " + std::to_string(grade));
        // std::array compares all three costs at once, in order.
        EXPECT_EQ(tables->sail_grades[grade].square, grades[grade - 1].square);
        EXPECT_EQ(tables->sail_grades[grade].mixed, grades[grade - 1].mixed);
        EXPECT_EQ(tables->sail_grades[grade].venyn, grades[grade - 1].venyn);
    }
}

// Checks rules of the table apart from its literal rows, so a mistake copied into both the table
// and the list above can still be caught.
TEST_F(BuiltInTables, EveryRowSpansTwoWindStrengthsAndSpellsHeavyRainBySeason) {
    for (int season = 1; season <= 4; ++season) {
        for (int row = 1; row <= 20; ++row) {
            const voyage::WeatherRow& r = tables->weather_table[season][row];
            // The step of 2 leaves exactly one strength between low and high, the one a middle
            // roll of the d6 gives.
            EXPECT_EQ(r.high, r.low + 2) << season << "/" << row;
            // Spring and summer write "Heavy rain", autumn and winter "Heavy Rain". Comparing
            // strings minds the case, so code that looks for this event has to allow for both.
            EXPECT_NE(r.event, season <= 2 ? "Heavy Rain" : "Heavy rain") << season << "/" << row;
        }
    }
}

// Seasons, rows, months, watches and grades count from 1, so index 0 is a spare entry. These
// checks would notice a table filled one place too early.
TEST_F(BuiltInTables, EntriesZeroStayEmpty) {
    for (int row = 0; row <= 20; ++row) {
        const voyage::WeatherRow& r = tables->weather_table[0][row];
        EXPECT_TRUE(r.day_word.empty() && r.night_word.empty() && r.wind_direction.empty() && r.event.empty());
        EXPECT_TRUE(r.sky == 0 && r.low == 0 && r.high == 0);
    }
    for (int season = 1; season <= 4; ++season) {
        EXPECT_TRUE(tables->weather_table[season][0].day_word.empty());
        EXPECT_EQ(tables->weather_table[season][0].high, 0);
    }
    EXPECT_EQ(tables->season_names[0], "");
    EXPECT_EQ(tables->month_names[0], "");
    EXPECT_EQ(tables->month_seasons[0], 0);
    EXPECT_EQ(tables->watch_names[0], "");
    // The outer brackets keep the macro from taking the commas inside the braces as further
    // arguments.
    EXPECT_EQ(tables->sail_grades[0].venyn, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(tables->sail_grades[0].square, (std::array<float, 3>{0, 0, 0}));
}

TEST_F(BuiltInTables, Names) {
    // The exception to counting from 1: strength 0 is a real value, a calm, so this list has no
    // empty first entry.
    EXPECT_EQ(tables->wind_names, (std::array<std::string, 5>{"Calm", "Light Wind", "Steady Wind", "Gale", "Storm"}));
    EXPECT_EQ(tables->season_names, (std::array<std::string, 5>{"", "Spring", "Summer", "Autumn", "Winter"}));
    EXPECT_EQ(tables->watch_names,
              (std::array<std::string, 7>{"", "Middle", "Morning", "Forenoon", "Afternoon", "Evening", "Night"}));
    EXPECT_EQ(tables->month_names[1], "Nuzyael");
    EXPECT_EQ(tables->month_names[12], "Morgat");
    // Indexed by month, giving an index into season_names: month 12, Morgat, gives 4, which is
    // Winter.
    EXPECT_EQ(tables->month_seasons,
              (std::array<float, 13>{0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
}

TEST(FirstWatch, FirstWeatherRowIs15) {
    // Plays both ways of getting a ship, from the file and from the built-in list, since the first
    // row must not depend on the choice.
    for (const std::string& keys : {scenario::file_ship_setup, built_in("21")}) {
        const scenario::Run r = scenario::run(keys);
        EXPECT_EQ(r.state.weather_row, 15) << keys;
    }
}

// The script gives no answer, so the screen is seen as it stands before a ship is chosen.
TEST(ScreenSetUp, BlackOnWhiteInTheFont) {
    const scenario::Run r = scenario::run("{Screen}");
    EXPECT_TRUE(r.boxes.empty());
    const console::Screen& screen = r.last_screen;
    EXPECT_EQ(screen.palette(1), 0xFFFFFFFFu);
    // Foreground and background are palette indexes, not colours: background 1 is the white
    // checked above.
    EXPECT_EQ(screen.foreground(), 0);
    EXPECT_EQ(screen.background(), 1);
    // The current colours alone would not show that the cells took them, so one cell is looked at
    // as well.
    EXPECT_EQ(screen.at(20, 40).fg, 0);
    EXPECT_EQ(screen.at(20, 40).bg, 1);
    EXPECT_NE(screen.font(), 0);
}

TEST(ScreenSetUp, MissingFontIsOneBoxBeforeTheShipList) {
    scenario::Options no_font;
    no_font.font = false;
    const scenario::Run r = scenario::run("{Screen}", no_font);
    // Braces make a list of the one code 258; round brackets would make 258 zeros. The assertion
    // also guards the use of boxes[0] below.
    ASSERT_EQ(r.box_codes(), std::vector<int>{258});
    EXPECT_EQ(r.boxes[0].lines.at(1), "Invalid handle");
    // A missing box gives npos and fails here, but a missing screen would give npos on the right
    // and pass, so the next check asks for a screen.
    EXPECT_LT(r.text.find("=== box"), r.text.find("=== screen"));
    ASSERT_FALSE(r.screens.empty());
    // Entry 0 is the ship of the file, listed ahead of the built-in types; S-E stands for its
    // square rig and grade E. The 26 characters take in the padding, so a shifted column fails
    // too.
    EXPECT_EQ(r.row(0, 1).substr(0, 26), " 0. Seawolf 54    S-E     ");
    EXPECT_EQ(r.last_screen.font(), 0);  // the built-in font
}

TEST(ScreenSetUp, MissingFontAndMissingFile) {
    scenario::Options neither;
    neither.font = false;
    // No file at all, which is not the same as an empty one.
    neither.ship_file = std::nullopt;
    const scenario::Run r = scenario::run("{Screen}", neither);
    std::vector<int> expected{258, 53};
    // The arguments are a count and a value: sixteen boxes of code 52 after the 258 and the 53, 18
    // in all. The run goes on after each error, and the order of the boxes is part of the check.
    expected.insert(expected.end(), 16, 52);
    EXPECT_EQ(r.box_codes(), expected);
}

}  // namespace
