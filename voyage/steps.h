#pragma once

// The step routines of the voyage. Each works on the run's one state and
// returns to its caller when it is done, unless the program ends inside it:
// the flooding check ends it when the flooding passes 9, and an error box
// answered No ends it in any step that can fail (voyage/step_lines.h).

#include <string_view>

#include "voyage/state.h"

namespace voyage {

// Set-up, once each
void set_up_screen();
void read_ship_file(VoyageState& s);
void choose_ship_type(VoyageState& s);
void enter_crew(VoyageState& s);
void enter_date(VoyageState& s);
void fill_watch_names(VoyageState& s);
void load_tables(VoyageState& s);
void derive_sailing_costs(VoyageState& s);

// Every watch, in this order
void begin_watch(VoyageState& s);
void set_sky_and_costs(VoyageState& s);
void set_waters_and_wind(VoyageState& s);
void show_status(VoyageState& s);
void show_sail_quarters(VoyageState& s);
void read_choice(VoyageState& s);
void hazard_check(VoyageState& s);
void repair_check(VoyageState& s);
void draw_compass(VoyageState& s);
void end_watch(VoyageState& s);

// Called by the steps above
void grounding_check(VoyageState& s);
// Sets the target, rolls the d100 and classifies the roll (percentile_check).
void roll_against(VoyageState& s, Single target);
void percentile_check(VoyageState& s);
void print_result_line(VoyageState& s);
void hull_check(VoyageState& s);
void flooding_check(VoyageState& s);
void rigging_check(VoyageState& s);
void crew_check(VoyageState& s);
void compass_entry(VoyageState& s, std::string_view label, float cost);

}  // namespace voyage
