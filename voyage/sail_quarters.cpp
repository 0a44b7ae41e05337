/*
 * Prints one entry for each number of quarters the rigging can carry, adds the anchoring chance
 * and the prompt, then waits for a valid key. show_sail_quarters must run before read_choice,
 * which checks the key against the s.sail_quarters it sets. The printing works in s.movement and
 * s.hazard_modifier, so these hold the values of the last entry shown until something else sets
 * them.
 */
#include "console/precision.h"
#include "console/runtime.h"
#include "console/text.h"
#include "voyage/sail_quarter_table.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

// One entry of the sail-quarters line: the quarters, the hexes in the
// cheapest direction (or "/-") and, in a gale or a storm, the hazard chance.
void show_entry(VoyageState& s, float quarters) {
    s.hazard_modifier = 0;
    step(line::sail_quarters_number, [&] { print_using("##", {quarters}); });
    const SailChoice choice = sail_choice(s.wind_strength, quarters);
    s.movement = choice.movement;
    if (s.wind_strength > 2) s.hazard_modifier = choice.hazard_modifier;
    s.hazard_modifier = with_flooding(s.hazard_modifier, s);

    // The nudge also decides a half: movement 1 at cost 2 gives 0.51, which passes the test below,
    // where a bare 0.5 would print "/-".
    const Single hexes = s.movement / s.sailing_cost_1 + shown_hexes_nudge;
    step(line::sail_quarters_hexes, [&] {
        if (hexes > 0.5f) print_using("=#Hex", {hexes});
        else print("/-");
    });
    if (s.wind_strength > 2)
        step(line::sail_quarters_chance,
             [&] { print_using(" ##%,", {single(s.hazard_rating - s.hazard_modifier)}); });
}

void show_anchor_chance(const VoyageState& s) {
    if (s.wind_strength != 3 && s.wind_strength != 4) return;
    const extended anchor_modifier = with_flooding(anchor_choice(s.wind_strength).hazard_modifier, s);
    step(line::anchor_chance, [&] { print_using(" (A)nchor=##%", {single(s.hazard_rating - anchor_modifier)}); });
}

void show_prompt(const VoyageState& s) {
    step(line::sail_quarters_prompt, [&] { print_using(" ENTER [0-#", {s.sail_quarters}); });
    if (s.wind_strength > 2) print(",A");
    if (s.waters_code != "O") print_line(",G]");
    else print_line("]");
}

}  // namespace

void show_sail_quarters(VoyageState& s) {
    s.sail_quarters = sail_quarters_available(s);
    locate(9, 1);
    print(" SAIL QUARTERS");
    // Ends on the most quarters available; the grounding hazard below is built from the modifier
    // that this last entry leaves, so the order of the loop matters.
    for (float quarters = 0; quarters <= s.sail_quarters; ++quarters) show_entry(s, quarters);
    show_anchor_chance(s);
    end_row();
    end_row();
    show_prompt(s);
    // Its modifier already holds the flooding once, so the flooding counts twice.
    s.grounding_hazard = with_flooding(s.hazard_modifier, s) + s.ship_modifier;
}

void read_choice(VoyageState& s) {
    while (true) {
        s.last_key = upper_case(wait_key());
        const double value = value_of(s.last_key);
        // A value of 0 counts only for the keys 0, G and A. G and A therefore store 0 chosen
        // quarters, and s.last_key tells the three apart.
        if (value == 0 && s.last_key != "0" && s.last_key != "G" && s.last_key != "A") continue;
        s.chosen_quarters = value;
        if (s.chosen_quarters > s.sail_quarters) continue;
        return;
    }
}

}  // namespace voyage
