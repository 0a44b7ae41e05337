// The screen of a watch: the status rows, the sail quarters that the rigging
// allows, the sail-quarters line with its prompt, and the keys of the choice.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/case_names.h"
#include "tests/voyage/watch_harness.h"
#include "voyage/sail_quarter_table.h"

namespace {

using namespace watch_test;
using test_support::name_of_number;
using voyage::VoyageState;

// A row of 80 characters with texts at the given columns.
std::string row_of(std::initializer_list<std::pair<int, std::string>> parts) {
    std::string row(80, ' ');
    for (const auto& [col, text] : parts) row.replace(static_cast<std::size_t>(col - 1), text.size(), text);
    return row.substr(0, 80);
}

// Ship 2 with the default crew and date: the Forenoon watch of 30 Kelen on
// the open sea, weather row 15 of spring (warm, cloudy, wind from the
// southwest, low 0, high 2, thunderstorm). The d6 is 4, so the wind is the
// high one; the thunderstorm d10 is 3, so there is no thunderstorm.
TEST(WatchScreen, FirstWatchAfterEmptyEntries) {
    const scenario::Run t = play(pinda_setup + "{Screen}4{Screen}o{Screen}");
    ASSERT_GE(t.screens.size(), 3u);
    const auto& first = t.screens[0];
    EXPECT_EQ(first[0], row_of({{1, " 30. Kelen-Spring, Forenoonwatch, Daylight, cloudy skies, warm."}}));
    EXPECT_EQ(first[1], std::string(80, ' '));
    EXPECT_EQ(first[2], row_of({{2, "Pinda 15 4.575 m"}, {26, "Hull Factor 75/75 100%"}, {57, "Seamanship   : 62"}}));
    EXPECT_EQ(first[3], row_of({{2, "Venynrigged"}, {26, "Tightness   56/56 100%"}, {57, "Shipwright   : 48"}}));
    EXPECT_EQ(first[4],
              row_of({{2, "Sailgrade C 4/ 7/10"}, {26, "Rigging     67/67 100% SQ4"}, {57, "Hazardrating : 91"}}));
    EXPECT_EQ(first[5], std::string(80, ' '));
    EXPECT_EQ(first[6], row_of({{1, " Open Sea, Steady Wind from the Southwest."}}));
    // Steady wind: 0, 2, 4, 6, 8 points against a cheapest cost of 4.
    EXPECT_EQ(first[8], row_of({{1, " SAIL QUARTERS 0/- 1=1Hex 2=1Hex 3=2Hex 4=2Hex"}}));
    EXPECT_EQ(first[10], row_of({{1, " ENTER [0-4]"}}));

    const auto& end = t.screens[1];
    EXPECT_EQ(end[23], row_of({{1, " End of Forenoonwatch (I)nland, (S)heltered coast, (R)eef coast, (O)pen Sea"}}));

    // The next watch: the Afternoon, the starboard watch on duty, the same
    // row (drift d10 of 4); d6 5 gives the high wind again.
    EXPECT_EQ(t.text_of(2, 1), " 30. Kelen-Spring, Afternoonwatch, Daylight, cloudy skies, warm.");
    EXPECT_EQ(t.text_of(2, 3).substr(56), "Seamanship   : 72");
    EXPECT_EQ(t.text_of(2, 5).substr(56), "Hazardrating : 67");
    EXPECT_EQ(t.text_of(2, 7), " Open Sea, Steady Wind from the Southwest.");
}

// The damage that leaves exactly `share` of a rigging of 1.
float leaving(float share) {
    const float damage = 1 - share;
    EXPECT_EQ(1 - static_cast<long double>(damage), share) << "the damage leaves another share";
    return damage;
}
float step_below(float x) { return std::nextafter(x, 0.0f); }
float step_above(float x) { return std::nextafter(x, 1.0f); }

// Each boundary is the single-precision value of 0.8, 0.6 or 0.4, which
// lies just above the decimal one: a share exactly at it is not below it,
// one single-precision step under it is. (No rigging left can be exactly
// 0.4f: its damage 1 - 0.4f would need 25 bits.) A share can also fall
// between the decimal value and the single one: a damage d of 0xFFFFFBp-23
// with a maximum of 5d + 2^-23 leaves 0.8 + 0.2 * 2^-23 / max, about
// 0.8 + 2.4e-9, below 0.8f; with a maximum of 2.5d + 2^-24 it leaves about
// 0.6 + 4.8e-9, below 0.6f.
TEST(WatchScreen, SailQuartersFromTheRiggingLeft) {
    const struct {
        float max, damage, quarters;
    } cases[] = {
        {1, leaving(0.8f), 4},
        {1, leaving(step_below(0.8f)), 3},
        {1, leaving(step_above(0.8f)), 4},
        {1, leaving(0.6f), 3},
        {1, leaving(step_below(0.6f)), 2},
        {1, leaving(step_above(0.6f)), 3},
        {1, leaving(step_below(0.4f)), 1},
        {1, leaving(step_above(0.4f)), 2},
        {0x9FFFFDp-20f, 0xFFFFFBp-23f, 3},
        {0x9FFFFDp-21f, 0xFFFFFBp-23f, 2},
        {75, 14, 4},  // 61 of 75
        {75, 15, 3},  // exactly 80 per cent
        {75, 30, 2},  // exactly 60 per cent
        {75, 45, 1},  // exactly 40 per cent
        {75, 29, 3}, {75, 44, 2},
        {75, 80, 1},  // less than nothing left
        {75, -5, 4},
        {0, 0, 4},    // undefined share: every test fails
        {0, 3, 1},    // minus infinity
        {0, -3, 4},   // plus infinity
    };
    for (const auto& c : cases) {
        VoyageState s;
        s.rigging_max = c.max;
        s.rigging_damage = c.damage;
        EXPECT_EQ(voyage::sail_quarters_available(s), c.quarters) << c.damage << " of " << c.max;
    }
}

// The condition block: the value left and the per cent left are formed in
// extended precision and stored before the template rounds them (70 of 80
// is 87.5 per cent, shown 88). Rigging 60 of 75 (damage 15) throughout.
struct ConditionCase {
    float hull_max, hull_damage, flooding;
    const char* row3;  // from column 26
    const char* row6;  // from column 26, "" for no flooding row
};

class ConditionRows : public testing::TestWithParam<ConditionCase> {};

TEST_P(ConditionRows, ShowValueLeftAndPerCent) {
    const ConditionCase& c = GetParam();
    Console console;
    VoyageState s = plain_ship();
    s.hull_max = c.hull_max;
    s.hull_damage = c.hull_damage;
    s.flooding = c.flooding;
    s.rigging_damage = 15;
    voyage::show_status(s);
    EXPECT_EQ(Console::row(3).substr(25, 31), row_of({{1, c.row3}}).substr(0, 31));
    EXPECT_EQ(Console::text(6), std::string(*c.row6 ? std::string(25, ' ') + c.row6 : ""));
    EXPECT_EQ(Console::row(5).substr(25, 26), "Rigging     75/60  80% SQ3");
    EXPECT_EQ(s.sail_quarters, 3);
}

INSTANTIATE_TEST_SUITE_P(
    WatchScreen, ConditionRows,
    testing::Values(ConditionCase{80, 0, 0, "Hull Factor 80/80 100%", ""},
                    ConditionCase{80, 10, 1, "Hull Factor 80/70  88%", "Flooding        1  10%"},
                    ConditionCase{80, 1, 10, "Hull Factor 80/79  99%", "Flooding       10 100%"},
                    ConditionCase{60, 66, -1, "Hull Factor 60/-6 -10%", ""},
                    ConditionCase{60, 70, 0, "Hull Factor 60/%-10 -17%", ""},
                    ConditionCase{60, 75, 0, "Hull Factor 60/%-15 -25%", ""},
                    ConditionCase{75, 15, 0, "Hull Factor 75/60  80%", ""}),
    [](const testing::TestParamInfo<ConditionCase>& info) {
        const ConditionCase& c = info.param;
        return test_support::joined({"Hull" + name_of_number(c.hull_max), "Damage" + name_of_number(c.hull_damage),
                                     "Flooding" + name_of_number(c.flooding)});
    });

// Row 3 of the ship block: the name, the length in metres that the last
// three characters of the name give in feet, times 0.305, printed as a
// number with its blanks, then "m". One case for each length of the
// built-in ship types, and a name that ends in no number.
struct LengthCase {
    const char* ship_name;
    const char* metres;
};

class ShipLength : public testing::TestWithParam<LengthCase> {};

TEST_P(ShipLength, InMetresAfterTheName) {
    Console console;
    VoyageState s = plain_ship();
    s.ship_name = GetParam().ship_name;
    voyage::show_status(s);
    EXPECT_EQ(Console::row(3).substr(0, 25),
              row_of({{2, std::string(GetParam().ship_name) + " " + GetParam().metres + " m"}}).substr(0, 25));
}

INSTANTIATE_TEST_SUITE_P(
    WatchScreen, ShipLength,
    testing::Values(LengthCase{"Pinda 12", "3.66"}, LengthCase{"Pinda 15", "4.575"}, LengthCase{"Pinda 18", "5.49"},
                    LengthCase{"Pinda 21", "6.405"}, LengthCase{"Talbar 24", "7.32"}, LengthCase{"Talbar 30", "9.15"},
                    LengthCase{"Talbar 36", "10.98"}, LengthCase{"Talbar 42", "12.81"},
                    LengthCase{"Nivik 48", "14.64"}, LengthCase{"Larumamar  60", "18.3"},
                    LengthCase{"Dak 64", "19.52"}, LengthCase{"Dak 72", "21.96"}, LengthCase{"Warboat 80", "24.4"},
                    LengthCase{"Dak 84", "25.62"}, LengthCase{"Laru 90", "27.45"}, LengthCase{"Karune 96", "29.28"},
                    LengthCase{"Longship 100", "30.5"}, LengthCase{"Laru120", "36.6"},
                    LengthCase{"Larumamar 150", "45.75"}, LengthCase{"Skiff", "0"}),
    [](const testing::TestParamInfo<LengthCase>& info) { return test_support::identifier(info.param.ship_name); });

// Row 9, the rows below it and the prompt for a ship of cheapest cost 2.
// With four quarters in a gale the line runs 84 characters: " (A)nchor"
// ends row 9 and the rest of its template wraps into row 10, and the
// prompt follows one row further down.
struct LineCase {
    float wind, flooding, rigging_damage;
    const char* waters;
    std::vector<std::string> rows;  // rows 9 to 13, without trailing blanks
    float grounding_hazard;         // with a ship modifier of 20
};

class SailQuartersLine : public testing::TestWithParam<LineCase> {};

TEST_P(SailQuartersLine, AndPrompt) {
    const LineCase& c = GetParam();
    Console console;
    VoyageState s = plain_ship();
    s.wind_strength = c.wind;
    s.flooding = c.flooding;
    s.rigging_damage = c.rigging_damage;
    s.waters_code = c.waters;
    s.ship_modifier = 20;
    voyage::show_sail_quarters(s);
    for (int r = 9; r <= 13; ++r) EXPECT_EQ(Console::text(r), c.rows[static_cast<std::size_t>(r - 9)]) << r;
    EXPECT_EQ(s.grounding_hazard, c.grounding_hazard);
    const bool run_over = c.rows[1] != "";
    EXPECT_EQ(Console::cursor_row(), run_over ? 13 : 12);
    EXPECT_EQ(Console::cursor_col(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    WatchScreen, SailQuartersLine,
    testing::Values(
        LineCase{0, 0, 0, "O", {" SAIL QUARTERS 0/- 1/- 2/- 3=1Hex 4=1Hex", "", " ENTER [0-4]", "", ""}, 20},
        LineCase{3, 0, 0, "O",
                 {" SAIL QUARTERS 0/- 66%, 1=2Hex 86%, 2=3Hex 81%, 3=4Hex 76%, 4=5Hex 71%, (A)nchor", "=91%", "",
                  " ENTER [0-4,A]", ""},
                 40},
        LineCase{3, 2, 0, "C",
                 {" SAIL QUARTERS 0/- 56%, 1=2Hex 76%, 2=3Hex 71%, 3=4Hex 66%, 4=5Hex 61%, (A)nchor", "=81%", "",
                  " ENTER [0-4,A,G]", ""},
                 60},
        LineCase{4, 0, 30, "O",
                 {" SAIL QUARTERS 0/- 41%, 1=2Hex 81%, 2=3Hex 71%, (A)nchor=86%", "", " ENTER [0-2,A]", "", ""}, 40},
        LineCase{2, 1, 45, "R", {" SAIL QUARTERS 0/- 1=1Hex", "", " ENTER [0-1,G]", "", ""}, 30},
        LineCase{1, 0, 15, "I", {" SAIL QUARTERS 0/- 1=1Hex 2=1Hex 3=2Hex", "", " ENTER [0-3,G]", "", ""}, 20}),
    [](const testing::TestParamInfo<LineCase>& info) {
        const LineCase& c = info.param;
        return test_support::joined({"Wind" + name_of_number(c.wind), "Flooding" + name_of_number(c.flooding),
                                     "RiggingDamage" + name_of_number(c.rigging_damage), c.waters});
    });

TEST(WatchChoice, KeysPassedOverAndAccepted) {
    const struct {
        float rigging_damage;  // of 75: 0 gives 4 quarters, 45 gives 1
        const char* keys;
        const char* last_key;
        float chosen;
    } cases[] = {
        {0, "5x {Left}{Up}a", "A", 0},
        {0, "g", "G", 0},
        {0, "{F1}\n{Esc}-.3", "3", 3},
        {0, "0", "0", 0},
        {0, "4", "4", 4},
        {45, "2", "", 0},  // refused: the script runs out
        {45, "21", "1", 1},
    };
    for (const auto& c : cases) {
        Console console(c.keys);
        VoyageState s = plain_ship();
        s.rigging_damage = c.rigging_damage;
        voyage::show_status(s);
        voyage::show_sail_quarters(s);
        const std::string before = Console::row(11);
        SCOPED_TRACE(c.keys);
        if (*c.last_key == '\0') {
            EXPECT_THROW(voyage::read_choice(s), console::ProgramEnd);
            continue;
        }
        voyage::read_choice(s);
        EXPECT_EQ(s.last_key, c.last_key);
        EXPECT_EQ(s.chosen_quarters, c.chosen);
        EXPECT_EQ(Console::row(11), before);  // no message for a refused key
    }
}

}  // namespace
