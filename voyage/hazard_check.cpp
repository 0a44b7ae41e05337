/*
 * Turns the last key and the wind into the watch's movement and, where there is danger, a roll
 * against the hazard rating less a modifier. Anchoring rolls in any wind, "G" goes to
 * grounding_check, and other keys roll only above wind strength 2. The result code then decides
 * which follow-up checks run.
 */
#include "console/number_text.h"
#include "console/precision.h"
#include "voyage/data/outcomes.h"
#include "voyage/result_index.h"
#include "voyage/sail_quarter_table.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

void run_follow_up_checks(VoyageState& s, const data::HazardOutcome& outcome) {
    // The hull comes before the flooding because its tightness damage lowers the flooding target;
    // flooding above 9 ends the program before rigging and crew are rolled.
    if (outcome.hull) hull_check(s);
    if (outcome.flooding) flooding_check(s);
    if (outcome.rigging) rigging_check(s);
    if (outcome.crew) crew_check(s);
}

}  // namespace

void hazard_check(VoyageState& s) {
    // Cleared first, so a grounding leaves the ship without movement.
    s.movement = 0;
    const bool anchoring = s.last_key == "A";
    if (!anchoring) {
        if (s.last_key == "G") {
            grounding_check(s);
            return;
        }
        // In calm, light or steady wind a digit only sets the movement.
        if (s.wind_strength <= 2) {
            s.movement = sail_choice(s.wind_strength, s.chosen_quarters).movement;
            return;
        }
    }

    const bool storm = s.wind_strength > 3;
    // Anchoring at any wind strength up to a gale takes the gale's anchor values.
    const SailChoice choice = anchoring ? anchor_choice(s.wind_strength)
                                        : sail_choice(s.wind_strength, s.chosen_quarters);
    s.movement = choice.movement;
    s.hazard_modifier = with_flooding(choice.hazard_modifier, s);
    roll_against(s, s.hazard_rating - s.hazard_modifier);
    const data::HazardOutcome& outcome =
        (storm ? data::storm_outcomes : data::gale_outcomes)[result_index(s.result_code)];
    s.result_text = outcome.text;
    print_result_line(s);
    run_follow_up_checks(s, outcome);
}

// The mark is set before the roll and stays after a passed check, so later hull and rigging checks
// use the grounding tables even then.
void grounding_check(VoyageState& s) {
    s.result_text = "Grounding";
    if (s.waters_code == "I") {
        s.river_mark = 1;
        s.result_text = "Grounded in a River";
    }
    if (s.waters_code == "C") {
        s.coast_mark = 1;
        s.result_text = "Grounded on a Coast";
    }
    if (s.waters_code == "R") {
        s.reef_mark = 1;
        s.result_text = "Grounded on a Reef";
    }
    // The sign is turned because the hazard is subtracted: 20 shows as -20 and lowers a rating of
    // 91 to 71.
    s.result_text += number_text(-s.grounding_hazard);
    s.hazard_modifier = s.grounding_hazard;
    roll_against(s, s.hazard_rating - s.hazard_modifier);
    print_result_line(s);
    if (check_passed(s.result_code)) return;
    hull_check(s);
    flooding_check(s);
    rigging_check(s);
    crew_check(s);
}

}  // namespace voyage
