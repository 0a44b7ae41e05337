// The crew entry: its screen, the defaults for a typed 0, values that stand
// as typed, and ship number 0, which asks for nothing.

#include <gtest/gtest.h>

#include "console/runtime.h"
#include "tests/voyage/watch_harness.h"
#include "voyage/steps.h"

namespace {

TEST(CrewEntry, ScreenOfBothWatches) {
    const scenario::Run r = scenario::run("2\n50\n40\n30\n20\n10\n{Screen}5\n");
    ASSERT_FALSE(r.screens.empty());
    const char* const expected[] = {
        " Pinda 15, Venynrigged, Sailgrade : C, Port Watch",
        "",
        " Seamanship   50",
        " Shipwright   40",
        " Hazardrating 30",
        "",
        " Starboard Watch",
        "",
        " Seamanship   20",
        " Shipwright   10",
        " Hazardrating",
        "",
    };
    for (int row = 1; row <= 12; ++row) EXPECT_EQ(r.text_of(0, row), expected[row - 1]) << "row " << row;
    EXPECT_EQ(r.row(0, 11).substr(0, 14), " Hazardrating ");

    const voyage::VoyageState& s = r.state;
    EXPECT_EQ(s.port_seamanship, 50);
    EXPECT_EQ(s.port_shipwright, 40);
    EXPECT_EQ(s.port_hazard_rating, 30);
    EXPECT_EQ(s.starboard_seamanship, 20);
    EXPECT_EQ(s.starboard_shipwright, 10);
    EXPECT_EQ(s.starboard_hazard_rating, 5);
}

TEST(CrewEntry, HeaderNamesTheChosenType) {
    const scenario::Run r = scenario::run("21\n{Screen}");
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.text_of(0, 1), " Dak 84, Squarerigged, Sailgrade : D, Port Watch");
}

struct CrewCase {
    const char* name;
    const char* keys;  // ship number and the six entries
    float port[3];     // seamanship, shipwright, hazard rating
    float starboard[3];
};

class CrewEntryCases : public testing::TestWithParam<CrewCase> {};

TEST_P(CrewEntryCases, Values) {
    const CrewCase& c = GetParam();
    // Stops at the month entry.
    const scenario::Run r = scenario::run(c.keys);
    const voyage::VoyageState& s = r.state;
    EXPECT_EQ(s.port_seamanship, c.port[0]);
    EXPECT_EQ(s.port_shipwright, c.port[1]);
    EXPECT_EQ(s.port_hazard_rating, c.port[2]);
    EXPECT_EQ(s.starboard_seamanship, c.starboard[0]);
    EXPECT_EQ(s.starboard_shipwright, c.starboard[1]);
    EXPECT_EQ(s.starboard_hazard_rating, c.starboard[2]);
    EXPECT_EQ(s.month, 0) << "a crew value went into the month";
}

INSTANTIATE_TEST_SUITE_P(
    , CrewEntryCases,
    testing::Values(CrewCase{"SixEmptyEntries", "2\n\n\n\n\n\n\n", {62, 48, 91}, {72, 48, 67}},
                    CrewCase{"SixZeros", "2\n0\n0\n0\n0\n0\n0\n", {62, 48, 91}, {72, 48, 67}},
                    CrewCase{"NegativeFractionAndMinusZero", "2\n-5\n0.5\n-0\n\n7\n\n", {-5, 0.5f, 91}, {72, 7, 67}},
                    // Entry 0 of the list, but not exactly 0: the crew is
                    // asked for, and empty entries take the defaults, not the
                    // values of the file.
                    CrewCase{"ShipNumberNearZero", "0.4\n\n\n\n\n\n\n", {62, 48, 91}, {72, 48, 67}},
                    CrewCase{"ShipNumberNearZeroTyped", "0.4\n1\n2\n3\n4\n5\n6\n", {1, 2, 3}, {4, 5, 6}},
                    // Ship 0 asks nothing: the file's crew stands.
                    CrewCase{"ShipZero", "0\n", {61, 44, 88}, {73, 47, 66}},
                    // Every entry that reads as 0 in single precision is ship
                    // 0: no digits, only zeros, or a value below the smallest
                    // single (about 1.4e-45, which 1e-45 rounds to).
                    CrewCase{"ShipEmpty", "\n", {61, 44, 88}, {73, 47, 66}},
                    CrewCase{"ShipDoubleZero", "00\n", {61, 44, 88}, {73, 47, 66}},
                    CrewCase{"ShipZeroPointZero", "0.0\n", {61, 44, 88}, {73, 47, 66}},
                    CrewCase{"ShipMinusZero", "-0\n", {61, 44, 88}, {73, 47, 66}},
                    CrewCase{"ShipPointAlone", ".\n", {61, 44, 88}, {73, 47, 66}},
                    CrewCase{"ShipMinusAlone", "-\n", {61, 44, 88}, {73, 47, 66}},
                    CrewCase{"ShipBelowSingle", "1e-50\n", {61, 44, 88}, {73, 47, 66}},
                    CrewCase{"ShipSmallestSingle", "1e-45\n\n\n\n\n\n\n", {62, 48, 91}, {72, 48, 67}}),
    [](const testing::TestParamInfo<CrewCase>& info) { return std::string(info.param.name); });

TEST(CrewEntry, ShipZeroGoesStraightToTheDate) {
    const scenario::Run r = scenario::run("0\n7\n{Screen}");
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(r.state.month, 7);
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.text_of(0, 16), " Month     : 7");
}

// The crew step on its own, for ship 0: the screen holds the header row and
// nothing else, and the cursor waits below the empty row 2.
TEST(CrewEntry, ShipZeroShowsOnlyTheHeader) {
    watch_test::Console console;
    voyage::VoyageState s;
    s.ship_name = "Seawolf 54";
    s.rig = "Square";
    s.sail_grade = "E";
    s.port_seamanship = 61;
    voyage::enter_crew(s);

    const console::Screen& screen = console::screen();
    EXPECT_EQ(screen.row_text(1), " Seawolf 54, Squarerigged, Sailgrade : E, Port Watch" + std::string(28, ' '));
    for (int row = 2; row <= 25; ++row) EXPECT_EQ(screen.row_text(row), std::string(80, ' ')) << "row " << row;
    EXPECT_EQ(screen.cursor_row(), 3);
    EXPECT_EQ(screen.cursor_col(), 1);
    EXPECT_EQ(s.port_seamanship, 61);
}

}  // namespace
