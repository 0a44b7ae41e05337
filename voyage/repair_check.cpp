/*
 * Tries to repair flooding, hull, tightness and rigging in turn, flooding against seamanship and
 * the others against shipwright.
 */
#include "console/precision.h"
#include "voyage/data/outcomes.h"
#include "voyage/result_index.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

void repair(VoyageState& s, Single& value, Single target, const data::RepairRow& outcomes) {
    // An undamaged value uses up no roll and prints no line.
    if (value == 0) return;  // a negative value is repaired too
    roll_against(s, target);
    const data::RepairOutcome& outcome = outcomes[result_index(s.result_code)];
    s.result_text = outcome.text;
    value = value + outcome.change;
    // Damage 1 with a change of -2 would be -1, so it stops at 0.
    if (value < 0) value = 0;
    print_result_line(s);
}

}  // namespace

void repair_check(VoyageState& s) {
    repair(s, s.flooding, s.seamanship, data::flooding_repair);
    repair(s, s.hull_damage, s.shipwright, data::hull_repair);
    repair(s, s.tightness_damage, s.shipwright, data::tightness_repair);
    repair(s, s.rigging_damage, s.shipwright, data::rigging_repair);
}

}  // namespace voyage
