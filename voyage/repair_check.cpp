#include "console/precision.h"
#include "voyage/data/outcomes.h"
#include "voyage/dice.h"
#include "voyage/result_index.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

void repair(VoyageState& s, float& value, float target, const data::RepairRow& outcomes) {
    if (value == 0) return;  // a negative value is repaired too
    s.target = target;
    s.roll = d100();
    percentile_check(s);
    const data::RepairOutcome& outcome = outcomes[result_index(s.result_code)];
    s.result_text = outcome.text;
    value = single(extended(value) + outcome.change);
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
