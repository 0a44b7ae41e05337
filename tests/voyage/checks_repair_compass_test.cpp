// The repair check of every watch and the compass of hexes per direction.

#include <gtest/gtest.h>

#include "tests/voyage/watch_harness.h"

namespace {

using namespace watch_test;
using voyage::VoyageState;

// One repair: seamanship 62 for the flooding, shipwright 48 for the rest.
// Each repair has a row for each code that starts high enough for the floor
// at 0 to leave the amount whole.
TEST(ChecksRepair, OneRepairByItsCode) {
    const struct {
        console::Single VoyageState::*value;
        float before;
        const char* code;
        const char* line_tail;
        float after;
    } cases[] = {
        {&VoyageState::flooding, 1, "CS", "/62 CS -2 Flooding", 0},
        {&VoyageState::flooding, 5, "CS", "/62 CS -2 Flooding", 3},
        {&VoyageState::flooding, 3, "MS", "/62 MS -1 Flooding", 2},
        {&VoyageState::flooding, 3, "MF", "/62 MF Flooding unchanged", 3},
        {&VoyageState::flooding, 9, "CF", "/62 CF Flooding +2", 11},
        {&VoyageState::hull_damage, 5, "CS", "/48 CS -2 Hulldamage", 3},
        {&VoyageState::hull_damage, 3, "MS", "/48 MS -1 Hulldamage", 2},
        {&VoyageState::hull_damage, 5, "MF", "/48 MF No hull repairs", 5},
        {&VoyageState::hull_damage, 2, "CF", "/48 CF Hulldamage +2", 4},
        {&VoyageState::hull_damage, -3, "MF", "/48 MF No hull repairs", 0},
        {&VoyageState::hull_damage, -3, "CF", "/48 CF Hulldamage +2", 0},
        {&VoyageState::tightness_damage, 3, "CS", "/48 CS +4 Tightness", 0},
        {&VoyageState::tightness_damage, 9, "CS", "/48 CS +4 Tightness", 5},
        {&VoyageState::tightness_damage, 9, "MS", "/48 MS +2 Tightness", 7},
        {&VoyageState::tightness_damage, 1, "MF", "/48 MF No tightness repairs", 1},
        {&VoyageState::tightness_damage, 5, "CF", "/48 CF Tightness -2", 7},
        {&VoyageState::rigging_damage, 4, "MS", "/48 MS +3 Rigging", 1},
        {&VoyageState::rigging_damage, 9, "CS", "/48 CS +6 Rigging", 3},
        {&VoyageState::rigging_damage, 75, "CF", "/48 CF Rigging -2", 77},  // no upper limit
        {&VoyageState::rigging_damage, 9, "MF", "/48 MF No Rigging repairs", 9},
    };
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.*c.value = c.before;
        const int n = Console::skip_to_code(c.value == &VoyageState::flooding ? 62 : 48, c.code);
        console::locate(19, 1);
        voyage::repair_check(s);
        SCOPED_TRACE(c.line_tail);
        EXPECT_EQ(Console::text(19).substr(3), c.line_tail);
        EXPECT_EQ(Console::text(20), "");
        EXPECT_EQ(s.*c.value, c.after);
        EXPECT_EQ(Console::draws_used(), n + 1);
    }
}

TEST(ChecksRepair, FourRepairsInOrderOrNone) {
    {
        Console console;
        VoyageState s = plain_ship();
        // All four must differ from 0, because a value of 0 is passed over without a line or a
        // draw.
        s.flooding = 2, s.hull_damage = 2, s.tightness_damage = 2, s.rigging_damage = 2;
        console::locate(19, 1);
        voyage::repair_check(s);
        EXPECT_EQ(Console::text(19).substr(3, 4), "/62 ");
        // The rolls are not steered here, so any outcome may print. The first letter is left out
        // because its case depends on the text, as in "Hulldamage -" against "No hull repairs".
        EXPECT_NE(Console::text(19).find("looding"), std::string::npos);
        EXPECT_NE(Console::text(20).find("ull"), std::string::npos);
        EXPECT_NE(Console::text(21).find("ightness"), std::string::npos);
        EXPECT_NE(Console::text(22).find("igging"), std::string::npos);
        for (int r = 20; r <= 22; ++r) EXPECT_EQ(Console::text(r).substr(3, 4), "/48 ");
        EXPECT_EQ(Console::draws_used(), 4);
    }
    {
        Console console;
        VoyageState s = plain_ship();
        console::locate(18, 1);
        voyage::repair_check(s);
        EXPECT_EQ(Console::text(18), "");
        EXPECT_EQ(Console::draws_used(), 0);
    }
}

// Ship 0 with a damage from the ship file; the first watch is a steady wind
// (row 15, d6 4), so "4" draws nothing and the repair takes the fifth value
// of the run, 0.3019480: a d100 of 31 against shipwright 50. The title
// stands for each value above 0 on its own, and not for a negative one,
// which is repaired all the same. Flooding comes only from a check: with a
// port hazard rating of 50, "G" on the open sea has target 50 - 20 = 30 and
// fails with that 31; the hull and rigging checks find no table, and the
// flooding check's 2 against 40 is "Flooding +1". The flooding repair then
// takes the tenth value, a d100 of 71 against seamanship 60.
TEST(ChecksRepair, TitleOnlyForDamageAboveZero) {
    const struct {
        const char* file_line;  // the line of kestrel_54.dat it replaces, by its label
        const char* choice;
        console::Single VoyageState::*value;
        const char* row18;
        const char* row19;
        float after;
    } cases[] = {
        {"Hull damage,3", "4", &VoyageState::hull_damage, " Repaircheck", " 31/50 MS -1 Hulldamage", 2},
        {"Hull damage,-3", "4", &VoyageState::hull_damage, " 31/50 MS -1 Hulldamage", "", 0},
        {"Tightness damage,3", "4", &VoyageState::tightness_damage, " Repaircheck", " 31/50 MS +2 Tightness", 1},
        {"Tightness damage,-3", "4", &VoyageState::tightness_damage, " 31/50 MS +2 Tightness", "", 0},
        {"Rigging damage,3", "4", &VoyageState::rigging_damage, " Repaircheck", " 31/50 MS +3 Rigging", 0},
        {"Rigging damage,-3", "4", &VoyageState::rigging_damage, " 31/50 MS +3 Rigging", "", 0},
        {"Hazardrating port watch,50", "G", &VoyageState::flooding, " Repaircheck", " 71/60 MF Flooding unchanged", 1},
    };
    for (const auto& c : cases) {
        std::string file = kestrel_ship_file;
        const std::string line = c.file_line;
        const std::size_t at = file.find(line.substr(0, line.find(',') + 1));
        file.replace(at, file.find('\n', at) - at, line);
        const scenario::Run t = play(file_ship_setup + c.choice + "{Screen}o", file);
        SCOPED_TRACE(c.file_line);
        ASSERT_FALSE(t.screens.empty());
        EXPECT_EQ(t.left_of_compass(0, 18), c.row18);
        EXPECT_EQ(t.left_of_compass(0, 19), c.row19);
        EXPECT_EQ(t.state.*c.value, c.after);
    }
}

// Grade A on a square rig (2, 7, 12), wind from the north, movement 9.
TEST(ChecksCompass, HexesPerDirection) {
    Console console;
    VoyageState s = plain_ship();
    s.weather_row = 1;  // spring row 1: wind from the north
    // Must run before the compass is drawn: it sets the costs from the weather row, and costs left
    // at 0 raise an error for every direction.
    voyage::set_sky_and_costs(s);
    // Fills columns 1 to 64, so that anything the compass writes or blanks left of its own 16
    // columns shows up below.
    for (int r = 16; r <= 22; ++r) {
        console::locate(r, 1);
        console::print(std::string(64, 'x'));
    }
    s.movement = 9;
    voyage::draw_compass(s);
    // To the north 9/12 = 0.75 gives 1 hex; to the south 9/2 = 4.5 gives 5.
    EXPECT_EQ(Console::row(16).substr(64), "    N 1         ");
    EXPECT_EQ(Console::row(17).substr(64), std::string(16, ' '));
    EXPECT_EQ(Console::row(18).substr(64), "NW1     NE1     ");
    EXPECT_EQ(Console::row(19).substr(64), "    <O>         ");
    EXPECT_EQ(Console::row(20).substr(64), "SW5     SE5     ");
    EXPECT_EQ(Console::row(22).substr(64), "    S 5         ");
    for (int r = 16; r <= 22; ++r) EXPECT_EQ(Console::row(r).substr(0, 64), std::string(64, 'x')) << r;
    // The cursor stays just behind the "<O>" in columns 69 to 71, not after the southern entry on
    // row 22.
    EXPECT_EQ(Console::cursor_row(), 19);
    EXPECT_EQ(Console::cursor_col(), 72);
}

// The exact halves set this rule apart from rounding to even: 5/2 = 2.5 shows 3, not 2, and 1/2
// shows 1, not 0. Below a half the result drops, as 3/7 = 0.43 shows 0.
TEST(ChecksCompass, HalvesShowRoundedUp) {
    const struct {
        float movement, cost;
        char shown;
    } cases[] = {{9, 2, '5'}, {9, 12, '1'}, {3, 12, '0'}, {1, 2, '1'}, {5, 2, '3'},
                 {3, 7, '0'}, {4, 7, '1'}, {8, 8, '1'}, {0, 2, '0'}};
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.movement = c.movement;
        console::locate(16, 69);
        voyage::compass_entry(s, "N ", c.cost);
        // Columns count from 1 on the console but from 0 in the string, so column 69 is index 68.
        EXPECT_EQ(Console::row(16).substr(68, 3), std::string("N ") + c.shown) << c.movement << "/" << c.cost;
    }
}

TEST(ChecksCompass, ZerosAfterAnchoringAndGrounding) {
    for (const char* key : {"A", "G"}) {
        Console console;
        VoyageState s = plain_ship();
        s.weather_row = 1;
        voyage::set_sky_and_costs(s);
        s.wind_strength = 3;
        s.last_key = key;
        // Without the hazard check this movement would show 1 and 5 hexes, so the zeros below can
        // only come from that check having run first.
        s.movement = 9;
        // The roll is a plain success, at most 91 and no multiple of 5, so the zeros do not depend
        // on a failed check.
        Console::skip_to_code(91, "MS");
        console::locate(12, 1);
        voyage::hazard_check(s);
        voyage::draw_compass(s);
        EXPECT_EQ(Console::row(16).substr(68, 3), "N 0") << key;
        EXPECT_EQ(Console::row(18).substr(64, 11), "NW0     NE0") << key;
        EXPECT_EQ(Console::row(20).substr(64, 11), "SW0     SE0") << key;
        EXPECT_EQ(Console::row(22).substr(68, 3), "S 0") << key;
    }
}

// A cost of 0 gives an infinite (or, with no movement, undefined) number of
// hexes: error 5 for every direction, which shows its label alone.
TEST(ChecksCompass, CostOfZeroIsIllegalFunctionCall) {
    for (float movement : {9.0f, 0.0f}) {
        Console console;
        // The costs stay at their initial 0, since set_sky_and_costs is not called.
        VoyageState s;
        s.movement = movement;
        voyage::draw_compass(s);
        EXPECT_EQ(Console::row(16).substr(64), "    N           ");
        EXPECT_EQ(Console::row(18).substr(64), "NW      NE      ");
        // The centre still appears, so an error in one direction does not stop the rest of the
        // drawing.
        EXPECT_EQ(Console::row(19).substr(64), "    <O>         ");
        EXPECT_EQ(Console::row(20).substr(64), "SW      SE      ");
        EXPECT_EQ(Console::row(22).substr(64), "    S           ");
        const std::string boxes = console.out.str();
        std::size_t count = 0;
        // Counts the error boxes in the console's output; the search resumes one character after
        // each match until none is left.
        for (std::size_t at = boxes.find("Unhandled Error #5"); at != std::string::npos;
             at = boxes.find("Unhandled Error #5", at + 1))
            ++count;
        // One box for each of the six directions: N, NW, NE, SW, SE and S.
        EXPECT_EQ(count, 6u) << boxes;
        EXPECT_NE(boxes.find("Illegal function call"), std::string::npos);
    }
}

}  // namespace
