/*
 * Keeps the name and number of each step in one table macro and expands it twice: into constants
 * that callers pass to console::step, and into a plain array that a compile-time check searches
 * for repeats. A new step needs just one new row, since both expansions follow the table. The rows
 * from 201 to 230 are also used without their names: read_ship_file passes 201 and 230 as literals
 * and counts 211 to 226 upwards in the order of its pairs, so those rows and that routine must
 * change together.
 */
#pragma once

// Every step of the voyage that can raise a runtime error, with the number
// its error box shows as "Line:". Each is one statement run through
// console::step (console/runtime.h has the rule), so this list is every
// place where a runtime error can arise. The numbers are unique.

#define VOYAGE_STEP_LINES(X)                                                                     \
    /* set-up */                                                                                 \
    X(font, 105)                   /* load and select the font: 258 */                           \
    X(open_ship_file, 201)         /* open "ship.dat": 53, 76, 70, 75 */                         \
    X(ship_name_pair, 211)         /* the sixteen pairs: 62, 6; 52 */                            \
    X(size_value_pair, 212)                                                                      \
    X(sail_grade_pair, 213)                                                                      \
    X(rig_pair, 214)                                                                             \
    X(port_seamanship_pair, 215)                                                                 \
    X(starboard_seamanship_pair, 216)                                                            \
    X(port_shipwright_pair, 217)                                                                 \
    X(starboard_shipwright_pair, 218)                                                            \
    X(port_hazard_rating_pair, 219)                                                              \
    X(starboard_hazard_rating_pair, 220)                                                         \
    X(hull_max_pair, 221)                                                                        \
    X(hull_damage_pair, 222)                                                                     \
    X(tightness_max_pair, 223)                                                                   \
    X(tightness_damage_pair, 224)                                                                \
    X(rigging_max_pair, 225)                                                                     \
    X(rigging_damage_pair, 226)                                                                  \
    X(close_ship_file, 230)                                                                      \
    X(chosen_sail_grade, 311)      /* the chosen ship type's values: 9 */                        \
    X(chosen_tightness_max, 312)                                                                 \
    X(chosen_rigging_max, 313)                                                                   \
    X(chosen_ship_name, 314)                                                                     \
    X(chosen_rig, 315)                                                                           \
    X(chosen_hull_max, 316)                                                                      \
    X(chosen_ship_modifier, 317)                                                                 \
    X(season_of_month, 506)        /* the season of the month entered: 9 */                      \
    /* every watch */                                                                            \
    X(weather_for_light, 701)      /* the weather row of the watch: 9 */                         \
    X(weather_for_sky, 711)                                                                      \
    X(weather_for_wind, 801)                                                                     \
    X(wind_name, 802)              /* 9 */                                                       \
    X(day_of_month, 901)           /* the date line: 5, then 9 */                                \
    X(month_name, 902)                                                                           \
    X(season_name, 903)                                                                          \
    X(watch_name, 904)                                                                           \
    X(sailing_costs, 911)          /* the ship's block: 5 */                                     \
    X(hull_row, 921)               /* the condition block: 5 */                                  \
    X(tightness_row, 922)                                                                        \
    X(rigging_row, 923)                                                                          \
    X(flooding_row, 924)                                                                         \
    X(sail_quarters_number, 1011)  /* the sail-quarters line: 5 */                               \
    X(sail_quarters_hexes, 1012)                                                                 \
    X(sail_quarters_chance, 1013)                                                                \
    X(anchor_chance, 1021)                                                                       \
    X(sail_quarters_prompt, 1031)                                                                \
    X(roll_and_target, 1301)       /* a check's result line: 5 */                                \
    X(compass_hexes, 1901)         /* 5 */                                                       \
    X(end_of_watch_name, 2001)     /* 9 */                                                       \
    X(season_of_new_month, 2011)   /* 9 */

namespace voyage::line {

// First meaning of X: a row becomes an enumerator, so X(font, 105) turns into "font = 105,". The
// comma after the last row is allowed in an enum. The macro is undefined right after its use,
// which lets the same name be defined anew for the array below.
#define VOYAGE_STEP_LINE(name, number) name = number,
// Unscoped inside its own namespace, so callers write line::font and the value converts to
// unsigned without a cast. A repeated name fails to compile here, but a repeated number does not,
// as enumerators may share a value; hence the check below.
enum Line : unsigned { VOYAGE_STEP_LINES(VOYAGE_STEP_LINE) };
#undef VOYAGE_STEP_LINE

// Second meaning of X: only the number is kept, so X(font, 105) turns into "105,".
#define VOYAGE_STEP_LINE(name, number) number,
// Holds the numbers in table order, its length taken from the rows. Being inline constexpr, it can
// sit in a header that several source files include and be read during compilation.
inline constexpr unsigned all[] = {VOYAGE_STEP_LINES(VOYAGE_STEP_LINE)};
#undef VOYAGE_STEP_LINE

// Compares each number with the whole list, itself included. The work grows with the square of the
// list, but the assertion below has it done while compiling.
constexpr bool all_distinct() {
    for (unsigned a : all) {
        int same = 0;
        // A match adds 1. A unique number meets only itself and ends at 1; if two rows both had
        // 105, each would end at 2 and the check would fail.
        for (unsigned b : all) same += a == b;
        if (same != 1) return false;
    }
    return true;
}
// Stops the build when a number is used twice, so that a number in an error box points to one row
// of the table.
static_assert(all_distinct(), "two steps share a line number");

}  // namespace voyage::line
