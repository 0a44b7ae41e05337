/*
 * Clears the screen and draws the watch's status in fixed places: the date line on top, three
 * blocks side by side for ship, condition and crew, and a line for waters, wind and event. It
 * reads the state that earlier steps filled; the one field it writes is s.sail_quarters. Values
 * that go through a template or a table lookup are printed inside a step with a line number of its
 * own.
 */
#include "console/precision.h"
#include "console/runtime.h"
#include "console/text.h"
#include "voyage/step_lines.h"
#include "voyage/sail_quarter_table.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

// The ship's length in metres from the feet that its name ends in (a double).
constexpr double metres_per_foot = 0.305;

double length_in_metres(const std::string& ship_name) {
    // The last three characters must read as the feet: "100" gives 100 * 0.305 = 30.5 metres.
    const double feet = value_of(right(ship_name, 3));
    return static_cast<double>(extended(feet) * metres_per_foot);
}

void show_date_line(const VoyageState& s) {
    step(line::day_of_month, [&] { print_using(" ##. ", {s.day}); });
    step(line::month_name, [&] { print(entry(s.month_names, s.month)); });
    print("-");
    step(line::season_name, [&] { print(entry(s.season_names, s.season)); });
    print(", ");
    step(line::watch_name, [&] { print(entry(s.watch_names, s.watch)); });
    print("watch, ", s.light_text, ", ", s.sky_text, ", ");
    print_line(s.temperature_text, ".");
}

void show_ship_block(const VoyageState& s) {
    locate(3, 2);
    print_line(s.ship_name, length_in_metres(s.ship_name), "m");
    locate(4, 2);
    print_line(s.rig, "rigged");
    locate(5, 2);
    print("Sailgrade ", s.sail_grade);
    step(line::sailing_costs,
         [&] { print_using_line("##/##/##", {s.sailing_cost_1, s.sailing_cost_2, s.sailing_cost_3}); });
}

// One row of the condition block: the maximum, what is left and the per
// cent left, each stored in single precision before the template rounds it.
void show_condition_row(int row, std::string_view pattern, Single max, Single damage, line::Line line) {
    // A maximum of 20 with damage 5 shows 15 and 75%. The share is taken from this extended value,
    // not from the one rounded for printing.
    const extended left_over = max - damage;
    locate(row, 26);
    step(line, [&] { print_using_line(pattern, {max, single(left_over), single(left_over / max * 100)}); });
}

void show_condition_block(const VoyageState& s) {
    show_condition_row(3, "Hull Factor ##/## ###%", s.hull_max, s.hull_damage, line::hull_row);
    show_condition_row(4, "Tightness   ##/## ###%", s.tightness_max, s.tightness_damage, line::tightness_row);
    const extended rigging_left = s.rigging_max - s.rigging_damage;
    locate(5, 26);
    step(line::rigging_row, [&] {
        print_using_line("Rigging     ##/## ###% SQ#", {s.rigging_max, single(rigging_left),
                                                      single(rigging_left / s.rigging_max * 100), s.sail_quarters});
    });
    locate(6, 26);
    // Each point of flooding counts as 10%, so 3 shows 30%. At 0 the row stays blank, as the
    // screen was cleared before.
    if (s.flooding > 0)
        step(line::flooding_row,
             [&] { print_using_line("Flooding       ## ###%", {s.flooding, single(s.flooding * 10)}); });
}

void show_watch_block(const VoyageState& s) {
    locate(3, 57);
    print_line("Seamanship   :", s.seamanship);
    locate(4, 57);
    print_line("Shipwright   :", s.shipwright);
    locate(5, 57);
    print_line("Hazardrating :", s.hazard_rating);
}

void show_weather_line(const VoyageState& s) {
    locate(7, 1);
    // The wind text brings its own full stop, so only the event needs one here.
    print(" ", s.waters_name, ", ", s.wind_text);
    if (!s.event_text.empty()) print(" ", s.event_text, ".");
    end_row();
}

}  // namespace

void show_status(VoyageState& s) {
    // Must come before the condition block, whose rigging row prints it after SQ.
    s.sail_quarters = sail_quarters_available(s);
    clear_screen();
    show_date_line(s);
    show_ship_block(s);
    show_condition_block(s);
    show_watch_block(s);
    show_weather_line(s);
}

}  // namespace voyage
