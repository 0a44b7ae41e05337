/*
 * Rolls for damage to hull, tightness and rigging, for flooding and for harm to the crew. Each
 * check rolls against a target, takes the outcome row of the result code, applies its dice and
 * prints the line; the crew check only prints. Damage lowers the targets of later checks, so
 * tightness lost in hull_check already counts in flooding_check.
 */
#include "console/precision.h"
#include "console/runtime.h"
#include "voyage/data/outcomes.h"
#include "voyage/dice.h"
#include "voyage/result_index.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

// The grounding marks choose the table, the reef before the coast before the
// river; only a ship that has never run aground takes the wind's table.
template <class Table>
const Table* table_for(const VoyageState& s, const Table& reef, const Table& coast, const Table& river,
                       const Table& gale, const Table& storm) {
    if (s.reef_mark == 1) return &reef;
    if (s.coast_mark == 1) return &coast;
    if (s.river_mark == 1) return &river;
    if (s.wind_strength == 3) return &gale;
    if (s.wind_strength == 4) return &storm;
    // Without a mark or a gale or storm the roll is still made and printed, but with an empty text
    // and no new damage.
    return nullptr;
}

}  // namespace

void hull_check(VoyageState& s) {
    // Cleared because without a table the text of the previous check would be printed again.
    s.result_text = "";
    roll_against(s, s.hull_max - s.hull_damage);
    const data::HullTable* table =
        table_for(s, data::hull_reef, data::hull_coast, data::hull_river, data::hull_gale, data::hull_storm);
    if (table) {
        const data::HullOutcome& outcome = (*table)[result_index(s.result_code)];
        s.result_text = outcome.text;
        add_dice(s.tightness_damage, outcome.tightness_dice, 6);
        add_dice(s.hull_damage, outcome.hull_dice, 6);
    }
    print_result_line(s);
}

void flooding_check(VoyageState& s) {
    s.result_text = "";
    roll_against(s, s.tightness_max - s.tightness_damage);
    const data::FloodingOutcome& outcome = data::flooding_outcomes[result_index(s.result_code)];
    s.result_text = outcome.text;
    s.flooding = s.flooding + outcome.rise;
    add_dice(s.flooding, outcome.dice, outcome.sides);
    print_result_line(s);
    // The result line is printed first, so the player sees what ended the voyage: flooding 8 plus
    // a rise of 2 is 10 and ends it, 9 does not.
    if (s.flooding > 9) end_program();
}

void rigging_check(VoyageState& s) {
    s.result_text = "";
    roll_against(s, s.rigging_max - s.rigging_damage);
    const data::RiggingTable* table = table_for(s, data::rigging_reef, data::rigging_coast, data::rigging_river,
                                                data::rigging_gale, data::rigging_storm);
    if (table) {
        const data::RiggingOutcome& outcome = (*table)[result_index(s.result_code)];
        s.result_text = outcome.text;
        add_dice(s.rigging_damage, outcome.dice, 6);
    }
    // On the wind's tables, and with no table, the damage never passes the maximum.
    const bool grounding_table = table == &data::rigging_reef || table == &data::rigging_coast ||
                                 table == &data::rigging_river;
    // With a maximum of 40, damage 38 plus 4 is cut to 40; on a grounding table it stays 42 and
    // the next target is -2.
    if (!grounding_table && s.rigging_damage > s.rigging_max) s.rigging_damage = s.rigging_max;
    print_result_line(s);
}

void crew_check(VoyageState& s) {
    roll_against(s, s.seamanship);
    s.result_text = data::crew_outcomes[result_index(s.result_code)];
    print_result_line(s);
}

}  // namespace voyage
