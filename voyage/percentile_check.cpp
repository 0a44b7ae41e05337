/*
 * Rolls a hundred-sided die against a target and grades the result with one of four codes, keeping
 * target, roll and code in the state for the printed line.
 */
#include <cmath>

#include "console/precision.h"
#include "console/runtime.h"
#include "voyage/step_lines.h"
#include "voyage/dice.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

void roll_against(VoyageState& s, Single target) {
    s.target = target;
    s.roll = d100();
    percentile_check(s);
}

// The target is not rounded: 37.5 passes a roll of 37 and fails one of 38.
void percentile_check(VoyageState& s) {
    const bool passes = s.roll <= s.target;
    const extended fifth = s.roll / 5;
    // Against a target of 60, 35 gives CS, 36 MS, 65 CF and 66 MF.
    const bool multiple_of_5 = fifth == std::floor(fifth);
    if (passes && multiple_of_5) s.result_code = "CS";
    else if (passes) s.result_code = "MS";
    else if (multiple_of_5) s.result_code = "CF";
    else s.result_code = "MF";
}

void print_result_line(VoyageState& s) {
    step(line::roll_and_target, [&] { print_using("###/## ", {s.roll, s.target}); });
    print_line(s.result_code, " ", s.result_text);
}

}  // namespace voyage
