/*
 * Runs the set-up once and then the watches in an endless loop, each routine passing its results
 * on through the one state. The order counts: the ship is chosen and the tables are loaded before
 * the sailing costs are derived, and within a watch the weather is settled before the status and
 * the sail choices are shown.
 */
#include "voyage/voyage.h"

#include "console/runtime.h"
#include "voyage/data/tables.h"
#include "voyage/dice.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {
constexpr int font_pixel_height = 22;
}  // namespace

void set_up_screen() {
    set_palette(1, 0xFFFFFFFF);  // opaque white
    set_colors(0, 1);            // black on white
    const std::string font_path = environment("SYSTEMROOT") + "\\fonts\\DroidSansMono.ttf";
    step(line::font, [&] {
        // Loading and selecting share one step, so a failure of either is reported under the same
        // number.
        const int font = load_font(font_path, font_pixel_height, "MONOSPACE, BOLD, ITALIC");
        select_font(font);
    });
    clear_screen();
}

void voyage_main(VoyageState& s) {
    set_up_screen();
    read_ship_file(s);
    choose_ship_type(s);
    enter_crew(s);
    enter_date(s);
    load_tables(s);
    derive_sailing_costs(s);
    fill_watch_names(s);
    s.weather_row = roll_die(data::weather_rows);

    while (true) {
        begin_watch(s);
        set_sky_and_costs(s);
        set_waters_and_wind(s);
        show_status(s);
        show_sail_quarters(s);
        read_choice(s);

        locate(11, 1);
        // Only the heading depends on this test; hazard_check is called on every watch, and
        // repair_check below likewise.
        if (s.wind_strength > 2 || s.last_key == "G") print_line(" Hazardcheck               ");
        hazard_check(s);

        locate(18, 1);
        if (s.rigging_damage > 0 || s.hull_damage > 0 || s.tightness_damage > 0 || s.flooding > 0)
            print_line(" Repaircheck");
        repair_check(s);

        draw_compass(s);
        end_watch(s);
    }
}

void voyage_main() {
    VoyageState s;
    voyage_main(s);
}

}  // namespace voyage
