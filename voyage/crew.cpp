#include "console/runtime.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

struct WatchCrew {
    Single& seamanship;
    Single& shipwright;
    Single& hazard_rating;
};

struct CrewDefaults {
    float seamanship, shipwright, hazard_rating;
};

constexpr CrewDefaults port_defaults = {62, 48, 91};
constexpr CrewDefaults starboard_defaults = {72, 48, 67};

// The three prompts are 14 columns wide, so the entries line up in column 15;
// a typed 0 (or an empty entry) takes the default.
void enter_watch(WatchCrew crew, CrewDefaults defaults) {
    crew.seamanship = input_number(" Seamanship   ");
    crew.shipwright = input_number(" Shipwright   ");
    crew.hazard_rating = input_number(" Hazardrating ");
    if (crew.seamanship == 0) crew.seamanship = defaults.seamanship;
    if (crew.shipwright == 0) crew.shipwright = defaults.shipwright;
    if (crew.hazard_rating == 0) crew.hazard_rating = defaults.hazard_rating;
}

}  // namespace

void enter_crew(VoyageState& s) {
    clear_screen();
    print_line(" ", s.ship_name, ", ", s.rig, "rigged, Sailgrade : ", s.sail_grade, ", Port Watch");
    end_row();
    if (s.ship_number == 0) return;  // the crew of the ship file stands

    enter_watch({s.port_seamanship, s.port_shipwright, s.port_hazard_rating}, port_defaults);
    end_row();
    print_line(" Starboard Watch");
    end_row();
    enter_watch({s.starboard_seamanship, s.starboard_shipwright, s.starboard_hazard_rating}, starboard_defaults);
}

}  // namespace voyage
