// The screen set-up, the built-in tables as the set-up leaves them, the
// sailing costs of grade and rig, and the first weather row.

#include <gtest/gtest.h>

#include <vector>

#include "tests/voyage/scenario.h"

namespace {

using voyage::VoyageState;

// The sample ship file with another grade and rig.
std::string ship_file_with(const std::string& grade, const std::string& rig) {
    // The counts 12 and 10 are the lengths of the two texts searched for, so each replace lays a
    // new label and value exactly over the old pair. Should the sample file stop holding either
    // text, find gives npos and replace throws std::out_of_range.
    std::string file = scenario::sample_ship_file;
    file.replace(file.find("Sail grade,E"), 12, "Sail grade," + grade);
    file.replace(file.find("Rig,Square"), 10, "Rig," + rig);
    return file;
}

// One play of the set-up and the state it must end in. Grades A to E number 1 to 5 and other texts
// 0 with zero costs; a known grade with an unknown rig keeps its number but still costs 0.
struct CostCase {
    const char* name;
    std::string keys;  // the whole set-up
    std::string grade, rig;
    float grade_number;
    // In the order of sailing_cost_1 to sailing_cost_3: away from the wind, beside it and into it.
    float costs[3];
};

class SailingCosts : public testing::TestWithParam<CostCase> {};

// The changed ship file is supplied in every case, also when the keys pick a built-in type, so
// those cases show which source wins.
TEST_P(SailingCosts, OfGradeAndRig) {
    const CostCase& c = GetParam();
    const scenario::Run r = scenario::run(c.keys, scenario::with_file(ship_file_with(c.grade, c.rig)));
    const VoyageState& s = r.state;
    EXPECT_EQ(s.grade, c.grade_number);
    EXPECT_EQ(s.sailing_cost_1, c.costs[0]);
    EXPECT_EQ(s.sailing_cost_2, c.costs[1]);
    EXPECT_EQ(s.sailing_cost_3, c.costs[2]);
}

const std::string file_ship = scenario::file_ship_setup;
// The first line end closes the number; the nine after it answer later questions with empty
// entries.
std::string built_in(const char* number) { return std::string(number) + "\n\n\n\n\n\n\n\n\n\n"; }

// In the last four cases the file holds "c" and "mixed", which on their own give zero costs, as
// the LowerCase cases show. Pinda15 ending at grade 3 with 4, 7, 10 therefore proves that the
// type's values replaced them. The inner quotes of the trailing-blank case keep the blank in the
// field, so the rig no longer matches.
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

class BuiltInTables : public testing::Test {
protected:
    // One run serves the whole suite, which holds only as long as its tests just read the tables.
    // The state goes to the heap because the Run it comes from is a temporary.
    static void SetUpTestSuite() { tables = new VoyageState(scenario::run(scenario::file_ship_setup).state); }
    static void TearDownTestSuite() { delete tables; }
    static VoyageState* tables;
};
VoyageState* BuiltInTables::tables = nullptr;

TEST_F(BuiltInTables, WeatherRows) {
    struct Row {
        int season, row;
        const char *day, *night;
        float sky;
        const char* direction;
        float low, high;
        const char* event;
    };
    // Ten of the eighty rows, with their exact spelling and case. Sky 0 is clear, 1 cloudy and 2
    // overcast.
    const Row rows[] = {
        {1, 1, "cold", "cold", 2, "N", 1, 3, "Sleet"},
        {1, 15, "warm", "warm", 1, "SW", 0, 2, "THUNDERSTORM"},
        {1, 20, "cold", "cold", 2, "NW", 1, 3, ""},
        {2, 12, "hot", "cool", 0, "NE", 0, 2, "Fog"},
        {2, 20, "cold", "cold", 2, "NW", 0, 2, "Heavy rain"},
        {3, 9, "cold", "cold", 2, "NW", 2, 4, "Heavy Rain"},
        {3, 19, "cold", "freezing", 2, "SW", 2, 4, "Sleet"},
        {4, 1, "cold", "freezing", 2, "N", 0, 2, "Snow"},
        {4, 19, "cold", "cold", 1, "SW", 1, 3, "Hail"},
        {4, 20, "cold", "cold", 2, "NW", 1, 3, ""},
    };
    for (const Row& want : rows) {
        const voyage::WeatherRow& got = tables->weather_table[want.season][want.row];
        SCOPED_TRACE("season " + std::to_string(want.season) + " row " + std::to_string(want.row));
        EXPECT_EQ(got.day_word, want.day);
        EXPECT_EQ(got.night_word, want.night);
        EXPECT_EQ(got.sky, want.sky);
        EXPECT_EQ(got.wind_direction, want.direction);
        EXPECT_EQ(got.low, want.low);
        EXPECT_EQ(got.high, want.high);
        EXPECT_EQ(got.event, want.event);
    }
}

TEST_F(BuiltInTables, EveryRowSpansTwoWindStrengthsAndSpellsHeavyRainBySeason) {
    for (int season = 1; season <= 4; ++season) {
        for (int row = 1; row <= 20; ++row) {
            const voyage::WeatherRow& r = tables->weather_table[season][row];
            // The d6 of a watch picks low, low + 1 or high, so this gap makes the three results
            // consecutive strengths: low 1 gives 1, 2 or 3.
            EXPECT_EQ(r.high, r.low + 2) << season << "/" << row;
            // Refuses only the other half-year's spelling, so rows with a different event or none
            // pass as well.
            EXPECT_NE(r.event, season <= 2 ? "Heavy Rain" : "Heavy rain") << season << "/" << row;
        }
    }
}

TEST_F(BuiltInTables, EntriesZeroStayEmpty) {
    for (int row = 0; row <= 20; ++row) {
        const voyage::WeatherRow& r = tables->weather_table[0][row];
        EXPECT_TRUE(r.day_word.empty() && r.night_word.empty() && r.wind_direction.empty() && r.event.empty());
        EXPECT_TRUE(r.sky == 0 && r.low == 0 && r.high == 0);
    }
    // Row 0 of the real seasons is sampled by one word and one number, not by every field as in
    // season 0.
    for (int season = 1; season <= 4; ++season) {
        EXPECT_TRUE(tables->weather_table[season][0].day_word.empty());
        EXPECT_EQ(tables->weather_table[season][0].high, 0);
    }
    EXPECT_EQ(tables->season_names[0], "");
    EXPECT_EQ(tables->month_names[0], "");
    EXPECT_EQ(tables->month_seasons[0], 0);
    EXPECT_EQ(tables->watch_names[0], "");
    EXPECT_EQ(tables->sail_grades[0].venyn, (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(tables->sail_grades[0].square, (std::array<float, 3>{0, 0, 0}));
}

TEST_F(BuiltInTables, Names) {
    // Unlike the other name lists, this one uses its entry 0: a wind strength of 0 is a calm.
    EXPECT_EQ(tables->wind_names, (std::array<std::string, 5>{"Calm", "Light Wind", "Steady Wind", "Gale", "Storm"}));
    EXPECT_EQ(tables->season_names, (std::array<std::string, 5>{"", "Spring", "Summer", "Autumn", "Winter"}));
    EXPECT_EQ(tables->watch_names,
              (std::array<std::string, 7>{"", "Middle", "Morning", "Forenoon", "Afternoon", "Evening", "Night"}));
    EXPECT_EQ(tables->month_names[1], "Nuzyael");
    EXPECT_EQ(tables->month_names[12], "Morgat");
    // Indexed by month, three months to a season after the unused entry 0: month 4 is the first of
    // season 2, month 12 the last of season 4.
    EXPECT_EQ(tables->month_seasons,
              (std::array<float, 13>{0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
}

TEST(FirstWatch, FirstWeatherRowIs15) {
    for (const std::string& keys : {scenario::file_ship_setup, built_in("21")}) {
        const scenario::Run r = scenario::run(keys);
        EXPECT_EQ(r.state.weather_row, 15) << keys;
    }
}

TEST(ScreenSetUp, BlackOnWhiteInTheFont) {
    // The script takes its picture before any key, so the run shows the screen as the set-up
    // leaves it, with the ship list waiting.
    const scenario::Run r = scenario::run("{Screen}");
    EXPECT_TRUE(r.boxes.empty());
    const console::Screen& screen = r.last_screen;
    EXPECT_EQ(screen.palette(1), 0xFFFFFFFFu);
    EXPECT_EQ(screen.foreground(), 0);
    EXPECT_EQ(screen.background(), 1);
    // A cell in the middle is checked too, since the current colours alone would not show that the
    // screen itself was filled with them.
    EXPECT_EQ(screen.at(20, 40).fg, 0);
    EXPECT_EQ(screen.at(20, 40).bg, 1);
    EXPECT_NE(screen.font(), 0);
}

TEST(ScreenSetUp, MissingFontIsOneBoxBeforeTheShipList) {
    scenario::Options no_font;
    no_font.font = false;
    const scenario::Run r = scenario::run("{Screen}", no_font);
    ASSERT_EQ(r.box_codes(), std::vector<int>{258});
    EXPECT_EQ(r.boxes[0].lines.at(1), "Invalid handle");
    // Without a screen in the text the second find would give npos and this would pass, so the
    // next check requires one.
    EXPECT_LT(r.text.find("=== box"), r.text.find("=== screen"));
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.row(0, 1).substr(0, 26), " 0. Seawolf 54    S-E     ");
    EXPECT_EQ(r.last_screen.font(), 0);  // the built-in font
}

TEST(ScreenSetUp, MissingFontAndMissingFile) {
    scenario::Options neither;
    neither.font = false;
    neither.ship_file = std::nullopt;
    const scenario::Run r = scenario::run("{Screen}", neither);
    std::vector<int> expected{258, 53};
    // Sixteen boxes of code 52, count first and value second, follow the font's 258 and the file's
    // 53: eighteen in all, in this order.
    expected.insert(expected.end(), 16, 52);
    EXPECT_EQ(r.box_codes(), expected);
}

}  // namespace
