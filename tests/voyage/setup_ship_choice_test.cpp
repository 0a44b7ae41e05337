// The ship list and the choice of an entry: the list screen, the rounding
// of the typed number, entries outside the list, and the values of the file
// that every choice keeps.

#include <gtest/gtest.h>

#include <vector>

#include "tests/voyage/scenario.h"

namespace {

const std::string row_of_entries_1_and_2 = " 1. Pinda 12      V-C      2. Pinda 15      V-C     ";
const std::string last_row = "39. Larumamar  90 V-C     40. Larumamar 120 V-C     41. Larumamar 150 V-C       ";

TEST(ShipList, ScreenWithTheSampleFile) {
    const scenario::Run r = scenario::run("{Screen}");
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.row(0, 1), " 0. Seawolf 54    S-E     " + row_of_entries_1_and_2 + "  ");
    // A name of 14 characters gets no blank after it.
    EXPECT_EQ(r.row(0, 6), "15. Longship 100  S-B     16. Dragonship 120S-B     17. Dak 48        S-D       ");
    EXPECT_EQ(r.row(0, 14), last_row);
    EXPECT_EQ(r.text_of(0, 15), "");
    EXPECT_EQ(r.text_of(0, 16), "");
    EXPECT_EQ(r.row(0, 17).substr(0, 21), " Choose a shiptype ? ");
    EXPECT_EQ(r.text_of(0, 18), "");
}

TEST(ShipList, MissingFileLeavesEntryZeroEmpty) {
    const scenario::Run r = scenario::run("{Screen}", scenario::with_file(std::nullopt));
    ASSERT_EQ(r.boxes.size(), 17u);
    ASSERT_EQ(r.screens.size(), 2u);  // the list, and the same at the end of the script
    // 24 columns for entry 0, so the rest of the row moves two to the left.
    EXPECT_EQ(r.row(0, 1), " 0. " + std::string(14, ' ') + "-" + std::string(5, ' ') + row_of_entries_1_and_2 + "    ");
    EXPECT_EQ(r.row(0, 14), last_row);
}

// A name of 30 characters: entry 2's name ends in column 80, so its blanks
// do not fit and go whole to the next row, and the list takes one row more.
TEST(ShipList, LongNameOfTheFileShip) {
    std::string file = scenario::sample_ship_file;
    file.replace(file.find("Seawolf 54"), 10, "The Very Long Ship Name Of 120");
    const scenario::Run r = scenario::run("{Screen}", scenario::with_file(file));
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.row(0, 1), " 0. The Very Long Ship Name Of 120S-E      1. Pinda 12      V-C      2. Pinda 15");
    EXPECT_EQ(r.row(0, 2), "      V-C     " + std::string(66, ' '));
    EXPECT_EQ(r.text_of(0, 3), " 3. Pinda 18      V-C      4. Pinda 21      V-C      5. Talbar 24     S-D");
    EXPECT_EQ(r.row(0, 15), last_row);
    EXPECT_EQ(r.row(0, 18).substr(0, 21), " Choose a shiptype ? ");
}

struct ChoiceCase {
    const char* typed;
    const char* name;
    const char* grade;
    const char* rig;
    float hull_max, tightness_max, rigging_max;
    float ship_modifier;
    float ship_number;
    std::size_t subscript_errors;
};

class ShipChoiceCases : public testing::TestWithParam<ChoiceCase> {};

// The values of the sample file's ship, entry 0.
#define FILE_SHIP "Seawolf 54", "E", "Square", 81, 64, 70, 22.5f

TEST_P(ShipChoiceCases, CopiesTheEntry) {
    const ChoiceCase& c = GetParam();
    // Stops at the next typed entry: the first crew value, or the month.
    const scenario::Run r = scenario::run(std::string(c.typed) + "\n");
    EXPECT_EQ(r.box_codes(), std::vector<int>(c.subscript_errors, 9));
    for (const scenario::Box& box : r.boxes) EXPECT_EQ(box.lines.at(1), "Subscript out of range");
    const voyage::VoyageState& s = r.state;
    EXPECT_EQ(s.ship_name, c.name);
    EXPECT_EQ(s.sail_grade, c.grade);
    EXPECT_EQ(s.rig, c.rig);
    EXPECT_EQ(s.hull_max, c.hull_max);
    EXPECT_EQ(s.tightness_max, c.tightness_max);
    EXPECT_EQ(s.rigging_max, c.rigging_max);
    EXPECT_EQ(s.ship_modifier, c.ship_modifier);
    EXPECT_EQ(s.ship_number, c.ship_number);
    // Whatever the entry, the size value, the damage and the crew of the
    // file stay until the crew entry.
    EXPECT_EQ(s.size_value, 9.5f);
    EXPECT_EQ(s.hull_damage, 3);
    EXPECT_EQ(s.tightness_damage, 2);
    EXPECT_EQ(s.rigging_damage, 5);
    EXPECT_EQ(s.port_seamanship, 61);
}

INSTANTIATE_TEST_SUITE_P(
    , ShipChoiceCases,
    testing::Values(ChoiceCase{"2", "Pinda 15", "C", "Venyn", 75, 56, 67, -13, 2, 0},
                    ChoiceCase{"2.5", "Pinda 15", "C", "Venyn", 75, 56, 67, -13, 2.5f, 0},
                    ChoiceCase{"3.5", "Pinda 21", "C", "Venyn", 75, 56, 68, -9, 3.5f, 0},
                    ChoiceCase{"1", "Pinda 12", "C", "Venyn", 75, 56, 67, -15, 1, 0},
                    ChoiceCase{"3", "Pinda 18", "C", "Venyn", 75, 56, 68, -11, 3, 0},
                    ChoiceCase{"8", "Talbar 42", "D", "Square", 60, 56, 70, 0, 8, 0},
                    ChoiceCase{"21", "Dak 84", "D", "Square", 70, 81, 76, 70, 21, 0},
                    ChoiceCase{"36", "Laru120", "C", "Venyn", 60, 59, 63, 25, 36, 0},
                    ChoiceCase{"41", "Larumamar 150", "C", "Venyn", 55, 71, 68, 50, 41, 0},
                    ChoiceCase{"0", FILE_SHIP, 0, 0},
                    ChoiceCase{"", FILE_SHIP, 0, 0},
                    ChoiceCase{"0.4", FILE_SHIP, 0.4f, 0},
                    ChoiceCase{"41.5", FILE_SHIP, 41.5f, 7},
                    ChoiceCase{"-0.6", FILE_SHIP, -0.6f, 7},
                    ChoiceCase{"42", FILE_SHIP, 42, 7},
                    ChoiceCase{"1e9", FILE_SHIP, 1e9f, 7},
                    // keys that make no number are not taken
                    ChoiceCase{"x2", "Pinda 15", "C", "Venyn", 75, 56, 67, -13, 2, 0}),
    [](const testing::TestParamInfo<ChoiceCase>& info) {
        std::string name = "Typed_";
        for (const char* c = info.param.typed; *c; ++c) name += *c == '.' ? 'p' : *c == '-' ? 'm' : *c;
        return *info.param.typed ? name : name + "nothing";
    });

#undef FILE_SHIP

TEST(ShipChoice, AfterTheErrorsTheCrewOfTheFileShipIsAskedFor) {
    const scenario::Run r = scenario::run("41.5\n{Screen}");
    ASSERT_EQ(r.boxes.size(), 7u);
    ASSERT_FALSE(r.screens.empty());
    EXPECT_EQ(r.text_of(0, 1), " Seawolf 54, Squarerigged, Sailgrade : E, Port Watch");
    EXPECT_EQ(r.text_of(0, 3), " Seamanship");
}

TEST(ShipChoice, NoAtASubscriptErrorStopsTheRun) {
    const scenario::Run r = scenario::run("42\n{Screen}", scenario::with_file(scenario::sample_ship_file, "yn"));
    EXPECT_EQ(r.box_codes(), (std::vector<int>{9, 9}));
    EXPECT_EQ(r.ending, "stopped");
    EXPECT_TRUE(r.screens.empty());
}

TEST(ShipChoice, BuiltInTypeKeepsTheDamageOfTheFile) {
    std::string file = scenario::sample_ship_file;
    file.replace(file.find("Hull damage,3"), 13, "Hull damage,10");
    const scenario::Run r = scenario::run("5\n", scenario::with_file(file));
    EXPECT_TRUE(r.boxes.empty());
    EXPECT_EQ(r.state.ship_name, "Talbar 24");
    EXPECT_EQ(r.state.hull_max, 60);
    EXPECT_EQ(r.state.hull_damage, 10);
}

}  // namespace
