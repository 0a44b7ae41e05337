// The date screen: the month list, the three prompts and their defaults,
// the season of the month with its rounding, and months outside the table.

#include <gtest/gtest.h>

#include <vector>

#include "tests/voyage/scenario.h"

namespace {

// Two moments of one run: the first picture is taken before a month is typed, the second after
// month and day, while the watch prompt waits.
TEST(DateEntry, Screen) {
    const scenario::Run r = scenario::run("0\n{Screen}4\n12\n{Screen}");
    // Stops here if a picture is missing, because the checks below index pictures 0 and 1.
    ASSERT_GE(r.screens.size(), 2u);
    const char* const rows[] = {
        "Choose Month and Day", "",          " 1. Nuzyael", " 2. Peonu", " 3. Kelen",   " 4. Nolus",
        " 5. Larane",           " 6. Agrazhar", " 7. Azura",   " 8. Halane", " 9. Savor", "10. Ilvin",
        "11. Navek",            "12. Morgat", "",
    };
    for (int row = 1; row <= 15; ++row) EXPECT_EQ(r.text_of(0, row), rows[row - 1]) << "row " << row;
    // text_of drops the blanks at the end of a row, so the raw row is cut to 13 characters to
    // check the blank after the colon as well.
    EXPECT_EQ(r.row(0, 16).substr(0, 13), " Month     : ");
    EXPECT_EQ(r.text_of(0, 17), "");

    EXPECT_EQ(r.text_of(1, 16), " Month     : 4");
    EXPECT_EQ(r.text_of(1, 17), " Day       : 12");
    EXPECT_EQ(r.row(1, 18).substr(0, 13), " Watch 1-6 : ");
}

TEST(DateEntry, ThreeEmptyEntriesStartTheForenoonWatchOf30Kelen) {
    const scenario::Run r = scenario::run(scenario::file_ship_setup);
    const voyage::VoyageState& s = r.state;
    EXPECT_EQ(s.month, 3);
    EXPECT_EQ(s.day, 30);
    EXPECT_EQ(s.watch, 3);
    // Three months share a season: month 3 is the last of season 1, and month 4 already gives
    // season 2.
    EXPECT_EQ(s.season, 1);
    EXPECT_EQ(s.month_names[3], "Kelen");
    EXPECT_EQ(s.season_names[1], "Spring");
    EXPECT_EQ(s.watch_names[3], "Forenoon");
    EXPECT_EQ(s.seamanship, 61) << "watch 3 has the port watch on duty";
}

// Neither value is rounded or refused: 12.5 stays a fraction and -2 is kept although it names no
// watch.
TEST(DateEntry, DayAndWatchStandAsTyped) {
    // (The first watch then finds no name for watch -2; that is its own affair.)
    const scenario::Run r = scenario::run("0\n\n12.5\n-2\n");
    EXPECT_EQ(r.state.day, 12.5f);
    EXPECT_EQ(r.state.watch, -2);
}

TEST(DateEntry, WatchTwoStartsTheMorningWatchWithTheStarboardWatch) {
    const scenario::Run r = scenario::run("0\n\n\n2\n");
    EXPECT_EQ(r.state.watch, 2);
    EXPECT_EQ(r.state.watch_names[2], "Morning");
    // 73 and 66 are the starboard values of the sample file; the port watch would give 61 and 88.
    EXPECT_EQ(r.state.seamanship, 73);
    EXPECT_EQ(r.state.hazard_rating, 66);
}

// One typed month, the value the state keeps for it, the season found, and how many error 9 boxes
// the look-up raises.
struct MonthCase {
    const char* typed;
    float month;
    float season;
    std::size_t subscript_errors;
};

class MonthCases : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthCases, Season) {
    const MonthCase& c = GetParam();
    // Stops at the day entry, right after the season look-up.
    const scenario::Run r = scenario::run("0\n" + std::string(c.typed) + "\n");
    // The parentheses make a count of copies: 0 errors expects no box, 1 expects a single 9.
    EXPECT_EQ(r.box_codes(), std::vector<int>(c.subscript_errors, 9));
    // The month keeps its fraction and only the look-up rounds: 12.5 stays 12.5 but finds the
    // season of month 12, while 12.6 looks for month 13 and fails.
    EXPECT_EQ(r.state.month, c.month);
    EXPECT_EQ(r.state.season, c.season);
    // Also after a subscript error the run goes on, with season 0, to the day prompt.
    EXPECT_EQ(r.ending, "waiting");
}

INSTANTIATE_TEST_SUITE_P(, MonthCases,
                         testing::Values(MonthCase{"", 3, 1, 0}, MonthCase{"1", 1, 1, 0}, MonthCase{"4", 4, 2, 0},
                                         MonthCase{"6", 6, 2, 0}, MonthCase{"7", 7, 3, 0}, MonthCase{"9", 9, 3, 0},
                                         MonthCase{"10", 10, 4, 0}, MonthCase{"12", 12, 4, 0},
                                         // halves to the even month
                                         MonthCase{"12.5", 12.5f, 4, 0}, MonthCase{"3.5", 3.5f, 2, 0},
                                         MonthCase{"2.5", 2.5f, 1, 0}, MonthCase{"6.5", 6.5f, 2, 0},
                                         // entry 0: season 0 without an error
                                         MonthCase{"0.4", 0.4f, 0, 0}, MonthCase{"0.5", 0.5f, 0, 0},
                                         MonthCase{"-0.5", -0.5f, 0, 0},
                                         // outside the table
                                         MonthCase{"13", 13, 0, 1}, MonthCase{"-1", -1, 0, 1},
                                         MonthCase{"12.6", 12.6f, 0, 1}),
                         [](const testing::TestParamInfo<MonthCase>& info) {
                             // Test names allow only letters, digits and underscores and must
                             // differ, so -0.5 becomes Month_m0p5 and the empty entry
                             // Month_nothing.
                             std::string name = "Month_";
                             for (const char* c = info.param.typed; *c; ++c)
                                 name += *c == '.' ? 'p' : *c == '-' ? 'm' : *c;
                             return *info.param.typed ? name : name + "nothing";
                         });

TEST(DateEntry, NoAtTheSeasonErrorStopsTheRun) {
    // The answer n goes to the box raised by month 13, so the run ends before the script reaches
    // its picture.
    const scenario::Run r = scenario::run("0\n13\n{Screen}", scenario::with_file(scenario::sample_ship_file, "n"));
    EXPECT_EQ(r.box_codes(), std::vector<int>{9});
    EXPECT_EQ(r.ending, "stopped");
    EXPECT_TRUE(r.screens.empty());
}

}  // namespace
