// The hazard check with its gale and storm tables, the grounding check, and
// the follow-up checks of hull, flooding, rigging and crew.

#include <gtest/gtest.h>

#include <regex>

#include "tests/voyage/watch_harness.h"

namespace {

using namespace watch_test;
using voyage::VoyageState;

// The dice that the outcome texts of a check's lines name ("2D6", "1D3"),
// the crew's "3D6 Injury" excepted, which is a text only.
int dice_named(const std::vector<std::string>& lines) {
    int dice = 0;
    // The pattern takes a single digit before the D, so a text naming ten or more dice would be
    // counted wrongly. Codes such as "C1" or "C2" hold no D after a digit and add nothing.
    static const std::regex named(R"(([0-9])D[0-9])");
    for (const std::string& line : lines) {
        if (line.find("Injury") != std::string::npos) continue;
        // One line may name dice twice: "Tightness - 2D6 / Hull -1D6" matches at "2D6" and at
        // "1D6" and adds 2 + 1 = 3.
        for (auto it = std::sregex_iterator(line.begin(), line.end(), named); it != std::sregex_iterator(); ++it)
            dice += (*it)[1].str()[0] - '0';
    }
    return dice;
}

// Collects the rows from first_row down to the first empty one. Row 25 is left out because the
// prompt "Press any key to continue" stands there when a run ends, and it must not count as a
// check's line.
std::vector<std::string> lines_from(int first_row) {
    std::vector<std::string> lines;
    for (int r = first_row; r <= 24 && !Console::text(r).empty(); ++r) lines.push_back(Console::text(r));
    return lines;
}

// Calls a step that may end the program; true when it did.
bool ends_program(const std::function<void()>& step) {
    try {
        step();
    } catch (const console::ProgramEnd& end) {
        // An end for another reason gives false, just like a step that returns normally, so false
        // alone does not prove that the step ran through. Exceptions of other types pass on to the
        // test.
        return end.reason == console::ProgramEnd::Reason::ended;
    }
    return false;
}

// In winds 0 to 2 a digit sets the movement without a roll. The cases follow quarters - 2 but not
// below 0 in wind 0 (3 gives 1, 2 gives 0), the quarters themselves in wind 1, and twice the
// quarters in wind 2 (3 gives 6).
TEST(ChecksHazard, DigitInFairWindOnlyMoves) {
    const struct {
        float wind, quarters, movement;
    } cases[] = {{0, 0, 0}, {0, 2, 0}, {0, 3, 1}, {0, 4, 2}, {1, 3, 3}, {1, 4, 4}, {2, 1, 2}, {2, 3, 6}, {2, 4, 8}};
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.wind_strength = c.wind;
        s.chosen_quarters = c.quarters;
        // The state holds the choice twice, as the key typed and as a number, and the two must
        // agree. The cast to int keeps the key one character long; to_string of the float would
        // give "2.000000".
        s.last_key = std::to_string(static_cast<int>(c.quarters));
        // No case expects 99, so a check that left the movement alone would fail even where 0 is
        // expected.
        s.movement = 99;
        console::locate(11, 1);
        voyage::hazard_check(s);
        EXPECT_EQ(s.movement, c.movement) << c.wind << " " << c.quarters;
        EXPECT_EQ(Console::text(11), "");
        EXPECT_EQ(Console::draws_used(), 0);
    }
}

// The first d100 of a fresh run is 71 (0.7055475).
TEST(ChecksHazard, TargetsByTableChoiceAndFlooding) {
    const struct {
        float wind;
        const char* key;
        float flooding, rating;
        float movement, modifier;
        const char* line;
    } cases[] = {
        {3, "2", 0, 91, 5, 10, " 71/81 MS No problems"},
        {3, "0", 1, 67, 0, 30, " 71/37 MF F R C1"},
        {4, "A", 3, 91, 0, 20, " 71/71 MS F R C1"},
        {4, "4", 9, 67, 9, 85, " 71/%-18 MF F R L C2"},
        {4, "0", 0, 91, 0, 50, " 71/41 MF F R L C2"},
        {3, "A", 0, 150, 0, 0, " 71/%150 MS No problems"},
        {3, "4", 0, 91, 9, 20, " 71/71 MS No problems"},
        {0, "A", 0, 91, 0, 0, " 71/91 MS No problems"},
        {2, "A", 2, 91, 0, 10, " 71/81 MS No problems"},
    };
    // The target is the rating less the modifier, and each point of flooding adds 5 to the
    // modifier. In the fourth case a storm at 4 quarters costs 40 and flooding 9 costs 45,
    // together 85, so the target is 67 - 85 = -18. A target wider than two characters is printed
    // with a leading "%".
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.wind_strength = c.wind;
        s.last_key = c.key;
        // The key 'A' is no digit and goes with 0 quarters; for the others '4' - '0' gives 4.
        s.chosen_quarters = c.key[0] == 'A' ? 0 : static_cast<float>(c.key[0] - '0');
        s.flooding = c.flooding;
        s.hazard_rating = c.rating;
        console::locate(12, 1);
        // Whether the run ends is ignored on purpose. The case with flooding 9 goes on to a
        // flooding check that may end it, but the movement, the modifier and the line on row 12
        // are already set by then.
        ends_program([&] { voyage::hazard_check(s); });
        SCOPED_TRACE(c.line);
        EXPECT_EQ(s.movement, c.movement);
        EXPECT_EQ(s.hazard_modifier, c.modifier);
        EXPECT_EQ(Console::text(12), c.line);
    }
}

TEST(ChecksHazard, OutcomeRunsItsFollowUpChecksInOrder) {
    // The first word of each follow-up line tells its check.
    const struct {
        float wind;
        const char* code;
        const char* outcome;
        std::vector<std::string> checks;  // H, F, R, C
    } cases[] = {
        {3, "CS", "No problems", {}},
        {3, "MS", "No problems", {}},
        {3, "MF", "F R C1", {"F", "R", "C"}},
        {3, "CF", "H F R L C2", {"H", "F", "R", "C"}},
        {4, "CS", "No problems", {}},
        {4, "MS", "F R C1", {"F", "R", "C"}},
        {4, "MF", "F R L C2", {"F", "R", "C"}},
        {4, "CF", "H F R L C3", {"H", "F", "R", "C"}},
    };
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.wind_strength = c.wind;
        s.last_key = "2";
        s.chosen_quarters = 2;
        // At 2 quarters the modifier is 10 in a gale and 20 in a storm, so the targets are 81 and
        // 71. Both must match what hazard_check works out, or the roll chosen for this target
        // would give another code.
        const double target = 91 - (c.wind == 3 ? 10 : 20);
        // Moves the run of random values on until the next d100 gives the wanted code against this
        // target. The number of values passed over is kept, because draws_used counts them too.
        const int skipped = Console::skip_to_code(target, c.code);
        console::locate(12, 1);
        // The run can't end here: the ship starts without flooding, and the one flooding check
        // adds at most 8 (2D4), which stays within the 9 allowed.
        ASSERT_FALSE(ends_program([&] { voyage::hazard_check(s); }));
        const std::vector<std::string> lines = lines_from(12);
        SCOPED_TRACE(testing::Message() << c.wind << " " << c.code);
        // One line for the outcome and one for each follow-up check. The "L" of an outcome prints
        // no line, so "F R L C2" is followed by three lines and not four.
        ASSERT_EQ(lines.size(), 1 + c.checks.size());
        // In " 71/81 MS No problems" the code starts at position 7 and the text after it at 10.
        // Both hold only while roll and target take two characters each.
        EXPECT_EQ(lines[0].substr(7), std::string(c.code) + " " + c.outcome);
        for (std::size_t k = 0; k < c.checks.size(); ++k) {
            const std::string text = lines[k + 1].substr(10);
            const std::string& check = c.checks[k];
            if (check == "H") { EXPECT_EQ(text.rfind("Tightness", 0), 0u) << text; }
            if (check == "F") { EXPECT_EQ(text.rfind("Flooding", 0), 0u) << text; }
            if (check == "R") { EXPECT_EQ(text.rfind("Rigging", 0), 0u) << text; }
            if (check == "C") {
                EXPECT_TRUE(text == "No crew casualties!" || text == "3D6 Injury" || text == "Man Overboard!") << text;
            }
        }
        // Each line's own d100, then the dice its outcome names, nothing else.
        EXPECT_EQ(Console::draws_used(), skipped + static_cast<int>(lines.size()) + dice_named(lines));
    }
}

// The first watch of kestrel_54.dat (port watch: hazard rating 80,
// seamanship 60; tightness 40, rigging 60; costs 2, 7, 12) on weather row 15
// of the season of the month typed; the d6 of 4 gives the row's high wind:
// a steady wind in spring, a gale in winter, a storm in autumn. The choice
// "2" draws the fifth value of the run, a d100 of 31. In a gale or a storm
// the sail-quarters line runs over into row 10, the prompt stands on row 12,
// and the title on row 11 puts the check's lines from row 12 over it.
// Storm, 2 quarters: target 80 - 20 = 60, "MS" is "F R C1"; the flooding
// check's 78 against 40 is "MF" with a d3 of 1, the rigging check's 77
// against 60 "MF" on the storm table, the crew check's 87 against 60 "MF".
TEST(ChecksHazard, TitleAndLinesOfTheWatchByWind) {
    const struct {
        const char* month;
        const char* choice;
        std::vector<std::string> rows;  // rows 9 to 15
    } cases[] = {
        {"", "4", {" SAIL QUARTERS 0/- 1=1Hex 2=2Hex 3=3Hex 4=4Hex", "", " ENTER [0-4]", "", "", "", ""}},
        {"10", "2",
         {" SAIL QUARTERS 0/- 55%, 1=2Hex 75%, 2=3Hex 70%, 3=4Hex 65%, 4=5Hex 60%, (A)nchor", "=80%",
          " Hazardcheck", " 31/70 MS No problems", "", "", ""}},
        {"7", "2",
         {" SAIL QUARTERS 0/- 30%, 1=2Hex 70%, 2=3Hex 60%, 3=4Hex 50%, 4=5Hex 40%, (A)nchor", "=75%",
          " Hazardcheck", " 31/60 MS F R C1", " 78/40 MF Flooding +1D3", " 77/60 MF Rigging - 4D6",
          " 87/60 MF 3D6 Injury"}},
    };
    for (const auto& c : cases) {
        const scenario::Run t = play(std::string("0\n") + c.month + "\n\n\n" + c.choice + "{Screen}");
        SCOPED_TRACE(testing::Message() << "month '" << c.month << "'");
        ASSERT_FALSE(t.screens.empty());
        // The expected rows start at row 9, so row 12, the check's first line, is c.rows[3].
        for (int r = 9; r <= 15; ++r) EXPECT_EQ(t.text_of(0, r), c.rows[static_cast<std::size_t>(r - 9)]) << "row " << r;
        // No line may follow the crew check's on row 15. Only the part left of the compass is
        // looked at, so the compass itself can't fail this.
        EXPECT_EQ(t.left_of_compass(0, 16), "");
    }
}

TEST(ChecksGrounding, TextMarkAndTarget) {
    const struct {
        const char* waters;
        float grounding_hazard, rating;
        const char* text;
        float river, coast, reef;
        float target;
    } cases[] = {
        {"I", 15, 67, "Grounded in a River-15", 1, 0, 0, 52},
        {"C", 15, 67, "Grounded on a Coast-15", 0, 1, 0, 52},
        {"R", -12.5f, 80, "Grounded on a Reef 12.5", 0, 0, 1, 92.5f},
        {"O", 0, 91, "Grounding 0", 0, 0, 0, 91},
    };
    // The hazard is taken from the rating: 67 - 15 = 52, while a negative one raises the target,
    // 80 + 12.5 = 92.5. The text shows the hazard with its sign turned, so 15 reads "-15" and
    // -12.5 reads " 12.5".
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.waters_code = c.waters;
        s.grounding_hazard = c.grounding_hazard;
        s.hazard_rating = c.rating;
        s.last_key = "G";
        s.movement = 99;
        Console::skip_to_code(c.target, "MS");  // a passing roll marks all the same
        console::locate(12, 1);
        voyage::hazard_check(s);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Console::text(12).substr(10), c.text);
        // The passing roll runs no follow-up check, so the row below stays empty.
        EXPECT_EQ(Console::text(13), "");
        EXPECT_EQ(s.target, c.target);
        EXPECT_EQ(s.hazard_modifier, c.grounding_hazard);
        EXPECT_EQ(s.river_mark, c.river);
        EXPECT_EQ(s.coast_mark, c.coast);
        EXPECT_EQ(s.reef_mark, c.reef);
        EXPECT_EQ(s.movement, 0);
    }
}

TEST(ChecksGrounding, FailureRunsAllFourChecksAndKeepsEarlierMarks) {
    Console console;
    VoyageState s = plain_ship();
    s.waters_code = "R";
    s.coast_mark = 1;
    s.grounding_hazard = 20;
    s.last_key = "G";
    // The rating of 91 less the grounding hazard of 20 gives the target 71.
    const int skipped = Console::skip_to_code(71, "MF");
    console::locate(12, 1);
    ASSERT_FALSE(ends_program([&] { voyage::hazard_check(s); }));
    const std::vector<std::string> lines = lines_from(12);
    // The grounding line, then hull, flooding, rigging and crew.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].substr(3, 8), "/71 MF G");
    // The reef table already serves the checks that follow.
    EXPECT_EQ(lines[1].substr(3, 4), "/60 ");
    // The rolls of the follow-up checks are not chosen, so the pattern admits the reef table's
    // outcomes for any code. The coast table's "Tightness - 1D6" without hull dice would not
    // match, which shows that the new reef mark goes before the earlier coast mark.
    EXPECT_TRUE(std::regex_match(lines[1].substr(10), std::regex("Tightness (not compromised!|- [248]D6 / Hull -[124]D6)")))
        << lines[1];
    EXPECT_EQ(lines[2].substr(10, 8), "Flooding");
    EXPECT_TRUE(std::regex_match(lines[3].substr(10), std::regex("Rigging (damage averted!|- [235]D6)"))) << lines[3];
    EXPECT_EQ(lines[4].substr(3, 4), "/62 ");
    // A grounding adds its own mark and clears no earlier one.
    EXPECT_EQ(s.coast_mark, 1);
    EXPECT_EQ(s.reef_mark, 1);
    EXPECT_EQ(Console::draws_used(), skipped + 5 + dice_named(lines));
}

// The fields stand in the order in which the tables are chosen: reef before coast, coast before
// river, and the wind only without a mark. The cases fill them by position, so {0, 1, 1, 3} means
// coast and river marked in a gale, and the coast table serves.
struct Marks {
    float reef, coast, river, wind;
};

TEST(ChecksFollowUp, HullAndRiggingTablesByMarksThenWind) {
    const struct {
        Marks marks;
        const char* code;
        const char* hull_text;
        int tightness_dice, hull_dice;
        const char* rigging_text;
        int rigging_dice;
    } cases[] = {
        {{1, 1, 0, 4}, "CF", "Tightness - 8D6 / Hull -4D6", 8, 4, "Rigging - 5D6", 5},
        {{1, 0, 0, 0}, "MS", "Tightness - 2D6 / Hull -1D6", 2, 1, "Rigging - 2D6", 2},
        {{0, 1, 1, 3}, "MS", "Tightness - 1D6", 1, 0, "Rigging - 1D6", 1},
        {{0, 1, 0, 1}, "MF", "Tightness - 2D6 / Hull -1D6", 2, 1, "Rigging - 2D6", 2},
        {{0, 0, 1, 4}, "MS", "Tightness not compromised!", 0, 0, "Rigging damage averted!", 0},
        {{0, 0, 1, 4}, "CF", "Tightness - 3D6 / Hull -1D6", 3, 1, "Rigging - 8D6", 8},
        {{0, 0, 1, 0}, "MF", "Tightness - 2D6", 2, 0, "Rigging - 4D6", 4},
        {{0, 0, 0, 3}, "MS", "Tightness not compromised!", 0, 0, "Rigging - 1D6", 1},
        {{0, 0, 0, 3}, "MF", "Tightness -1D6", 1, 0, "Rigging - 2D6", 2},
        {{0, 0, 0, 3}, "CF", "Tightness -3D6", 3, 0, "Rigging - 4D6", 4},
        {{0, 0, 0, 4}, "MS", "Tightness - 1D6", 1, 0, "Rigging - 2D6", 2},
        {{0, 0, 0, 4}, "CF", "Tightness - 4D6 / Hull -1D6", 4, 1, "Rigging - 8D6", 8},
        {{0, 0, 0, 4}, "CS", "Tightness not compromised!", 0, 0, "Rigging damage averted!", 0},
        {{0, 0, 0, 2}, "CF", "", 0, 0, "", 0},
        {{0, 0, 0, 0}, "MS", "", 0, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "marks " << c.marks.reef << c.marks.coast << c.marks.river << " wind "
                                        << c.marks.wind << " " << c.code);
        // Hull and rigging checks each get a state of their own, so damage from the first can't
        // shift the target of the second.
        auto prepared = [&] {
            VoyageState s = plain_ship();
            s.reef_mark = c.marks.reef, s.coast_mark = c.marks.coast, s.river_mark = c.marks.river;
            s.wind_strength = c.marks.wind;
            s.hull_damage = 5, s.tightness_damage = 3, s.rigging_damage = 10;  // targets 55, and 65
            return s;
        };
        {
            Console console;
            VoyageState s = prepared();
            const int n = Console::skip_to_code(55, c.code);
            console::locate(12, 1);
            voyage::hull_check(s);
            EXPECT_EQ(Console::row(12).substr(3, 7), std::string("/55 ") + c.code + " ");
            // Without a table the outcome is empty and the line may be shorter than 10 characters.
            // A substr that starts past the end throws, so the start is held to the line's length
            // and gives an empty text.
            EXPECT_EQ(Console::text(12).substr(std::min<std::size_t>(10, Console::text(12).size())), c.hull_text);
            // Tightness dice first, then hull dice, all after the d100.
            const std::vector<double> v = values_from(n + 1, 12);
            int tightness = 0, hull = 0;
            for (int k = 0; k < c.tightness_dice; ++k) tightness += die_of(v[static_cast<std::size_t>(k)], 6);
            // The hull dice come after the tightness dice in the run: with 8D6 and 4D6 they are
            // v[8] to v[11], the last of the 12 values fetched.
            for (int k = 0; k < c.hull_dice; ++k) hull += die_of(v[static_cast<std::size_t>(c.tightness_dice + k)], 6);
            EXPECT_EQ(s.tightness_damage, 3 + tightness);
            EXPECT_EQ(s.hull_damage, 5 + hull);
            // The d100 is drawn even where no table serves and no dice follow.
            EXPECT_EQ(Console::draws_used(), n + 1 + c.tightness_dice + c.hull_dice);
        }
        {
            Console console;
            VoyageState s = prepared();
            const int n = Console::skip_to_code(65, c.code);
            console::locate(12, 1);
            voyage::rigging_check(s);
            EXPECT_EQ(Console::text(12).substr(std::min<std::size_t>(10, Console::text(12).size())), c.rigging_text);
            int rigging = 0;
            // Eight values are enough for the largest rigging outcome, 8D6; a case with more dice
            // needs more values here.
            const std::vector<double> v = values_from(n + 1, 8);
            for (int k = 0; k < c.rigging_dice; ++k) rigging += die_of(v[static_cast<std::size_t>(k)], 6);
            EXPECT_EQ(s.rigging_damage, 10 + rigging);
            EXPECT_EQ(Console::draws_used(), n + 1 + c.rigging_dice);
        }
    }
}

// On the wind tables, and with no table at all, the damage is held to rigging_max, and damage
// already above it is brought down, as 80 to 60. On the reef and river tables it may pass the
// maximum.
TEST(ChecksFollowUp, RiggingLimitOnTheWindTablesOnly) {
    const struct {
        Marks marks;
        float max, damage;
        const char* code;
        bool above_max;  // false: the damage ends at the maximum exactly
    } cases[] = {
        {{0, 0, 0, 3}, 60, 57, "CF", false},  // four dice always pass 60
        {{0, 0, 0, 4}, 60, 58, "MF", false},
        {{0, 0, 0, 1}, 60, 80, "MF", false},  // no table: only the limit
        {{0, 0, 0, 3}, 60, 70, "CF", false},
        {{1, 0, 0, 3}, 60, 60, "MF", true},   // reef: no limit
        {{0, 0, 1, 0}, 60, 60, "CF", true},
    };
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.reef_mark = c.marks.reef, s.coast_mark = c.marks.coast, s.river_mark = c.marks.river;
        s.wind_strength = c.marks.wind;
        s.rigging_max = c.max;
        s.rigging_damage = c.damage;
        // The target is what is left of the rigging, and it may be 0 or less: 60 - 80 = -20 in the
        // third case.
        Console::skip_to_code(c.max - c.damage, c.code);
        voyage::rigging_check(s);
        SCOPED_TRACE(testing::Message() << c.damage << " of " << c.max << " " << c.code);
        if (c.above_max) EXPECT_GT(s.rigging_damage, c.max);
        else EXPECT_EQ(s.rigging_damage, c.max);
    }
}

// The limit is on the total and not on the rise: flooding of 10 ends the run even when the check
// adds nothing, and 8 + 1 = 9 does not.
TEST(ChecksFollowUp, FloodingAboveNineEndsTheRunAfterItsLine) {
    const struct {
        float flooding;
        const char* code;
        int rise;  // 0 for the dice's own value
        bool ends;
    } cases[] = {
        {8, "MS", 1, false},  // to exactly 9: goes on
        {9, "CS", 0, false},
        {10, "CS", 0, true},  // raised above 9 by a repair
        {9, "MS", 1, true},
    };
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.flooding = c.flooding;
        Console::skip_to_code(40, c.code);
        console::locate(14, 1);
        const bool ended = ends_program([&] { voyage::flooding_check(s); });
        SCOPED_TRACE(testing::Message() << c.flooding << " " << c.code);
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(s.flooding, c.flooding + static_cast<float>(c.rise));
        EXPECT_EQ(Console::text(14).substr(3, 8), std::string("/40 ") + c.code + " F");
        // The line on row 14 is written before the end, and the prompt on row 25 appears only when
        // the run ends.
        EXPECT_EQ(Console::text(25), c.ends ? "Press any key to continue" : "");
    }
}

TEST(ChecksFollowUp, FloodingDice) {
    const struct {
        const char* code;
        const char* text;
        int dice, sides;
    } cases[] = {
        {"CS", "Flooding averted!", 0, 0},
        {"MS", "Flooding +1", 0, 0},
        {"MF", "Flooding +1D3", 1, 3},
        {"CF", "Flooding +2D4", 2, 4},
    };
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.flooding = 1;
        s.tightness_damage = 5;  // target 35
        const int n = Console::skip_to_code(35, c.code);
        console::locate(12, 1);
        voyage::flooding_check(s);
        const std::vector<double> v = values_from(n + 1, 2);
        // An "MS" adds a fixed 1 without a die; the rises of "MF" and "CF" come from the dice
        // alone, and a "CS" adds nothing.
        int rise = std::string(c.code) == "MS" ? 1 : 0;
        for (int k = 0; k < c.dice; ++k) rise += die_of(v[static_cast<std::size_t>(k)], c.sides);
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Console::text(12).substr(3), std::string("/35 ") + c.code + " " + c.text);
        EXPECT_EQ(s.flooding, 1 + rise);
        EXPECT_EQ(Console::draws_used(), n + 1 + c.dice);
    }
}

TEST(ChecksFollowUp, FloodingOfAnFRC1EndsBeforeRiggingAndCrew) {
    Console console;
    VoyageState s = plain_ship();
    s.wind_strength = 4;
    s.last_key = "2";
    s.chosen_quarters = 2;
    s.flooding = 9;
    // Storm, 2 quarters, flooding 9: target 91 - 20 - 45 = 26; an MS is
    // "F R C1", and its flooding check's +1 (or more) ends the run.
    const int n = draws_to_skip_for(
        [](const std::vector<double>& v) {
            // Looks for two values in a row: the first passes the hazard check as "MS" against 26,
            // the second is anything but "CS" against 40. The flooding then rises by at least 1,
            // from 9 to 10 or more.
            return code_of(die_of(v[0], 100), 26) == "MS" && code_of(die_of(v[1], 100), 40) != "CS";
        },
        2);
    Console::skip_draws(n);
    console::locate(12, 1);
    EXPECT_TRUE(ends_program([&] { voyage::hazard_check(s); }));
    // Only the outcome and the flooding line are there, so the rigging and crew checks named by
    // the outcome never ran.
    EXPECT_EQ(lines_from(12).size(), 2u);
    // The 18 characters asked for are more than the 13 expected, so further text after "C1" would
    // fail too.
    EXPECT_EQ(Console::text(12).substr(3, 18), "/26 MS F R C1");
    EXPECT_EQ(Console::text(13).substr(3, 4), "/40 ");
    EXPECT_EQ(Console::text(25), "Press any key to continue");
}

TEST(ChecksFollowUp, CrewCheckAgainstSeamanship) {
    const struct {
        float seamanship;
        const char* code;
        const char* text;
    } cases[] = {
        {62, "CS", "No crew casualties!"}, {62, "MS", "No crew casualties!"},
        {62, "MF", "3D6 Injury"},          {62, "CF", "Man Overboard!"},
        {0, "CF", "Man Overboard!"},       {150, "MS", "No crew casualties!"},
    };
    for (const auto& c : cases) {
        Console console;
        VoyageState s = plain_ship();
        s.seamanship = c.seamanship;
        const int n = Console::skip_to_code(c.seamanship, c.code);
        console::locate(12, 1);
        voyage::crew_check(s);
        const std::string line = Console::text(12);
        const std::string tail = std::string(" ") + c.code + " " + c.text;
        // Only the end of the line is compared, because targets of 0, 62 and 150 differ in width
        // and may shift the columns. The min keeps the start from running below zero on a line
        // shorter than the expected end.
        EXPECT_EQ(line.substr(line.size() - std::min(line.size(), tail.size())), tail);
        EXPECT_EQ(Console::draws_used(), n + 1);  // no dice for the injury
    }
    // A fractional seamanship is not rounded: 62.5 passes 62 and fails 63.
    for (int roll : {62, 63}) {
        // No Console is needed here, as the roll is put into the state and not drawn.
        VoyageState s;
        s.target = 62.5f;
        s.roll = static_cast<float>(roll);
        voyage::percentile_check(s);
        EXPECT_EQ(s.result_code, roll == 62 ? "MS" : "MF");
    }
}

}  // namespace
