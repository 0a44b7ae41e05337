#include "console/runtime.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"

namespace voyage {

namespace {

// The sixteen pairs of the ship file, each read as a step of its own: a
// label, then a value that is a text or a number field.
struct Pair {
    line::Line line;
    std::string VoyageState::*text = nullptr;
    Single VoyageState::*number = nullptr;
};

const Pair pairs[] = {
    {line::ship_name_pair, &VoyageState::ship_name, nullptr},
    {line::size_value_pair, nullptr, &VoyageState::size_value},
    {line::sail_grade_pair, &VoyageState::sail_grade, nullptr},
    {line::rig_pair, &VoyageState::rig, nullptr},
    {line::port_seamanship_pair, nullptr, &VoyageState::port_seamanship},
    {line::starboard_seamanship_pair, nullptr, &VoyageState::starboard_seamanship},
    {line::port_shipwright_pair, nullptr, &VoyageState::port_shipwright},
    {line::starboard_shipwright_pair, nullptr, &VoyageState::starboard_shipwright},
    {line::port_hazard_rating_pair, nullptr, &VoyageState::port_hazard_rating},
    {line::starboard_hazard_rating_pair, nullptr, &VoyageState::starboard_hazard_rating},
    {line::hull_max_pair, nullptr, &VoyageState::hull_max},
    {line::hull_damage_pair, nullptr, &VoyageState::hull_damage},
    {line::tightness_max_pair, nullptr, &VoyageState::tightness_max},
    {line::tightness_damage_pair, nullptr, &VoyageState::tightness_damage},
    {line::rigging_max_pair, nullptr, &VoyageState::rigging_max},
    {line::rigging_damage_pair, nullptr, &VoyageState::rigging_damage},
};

constexpr int ship_file = 1;

}  // namespace

void read_ship_file(VoyageState& s) {
    console::step(line::open_ship_file, [] { console::open_input("ship.dat", ship_file); });

    for (const Pair& pair : pairs) {
        console::step(pair.line, [&] {
            console::skip_text_field(ship_file);  // the label
            // A failed label leaves the pair's value as it was.
            if (console::step_failed()) return;
            if (pair.text) s.*pair.text = console::input_text(ship_file);
            else s.*pair.number = console::input_number_field(ship_file);
        });
    }

    console::step(line::close_ship_file, [] { console::close_file(ship_file); });
}

}  // namespace voyage
