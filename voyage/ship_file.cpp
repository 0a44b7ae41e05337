#include "console/runtime.h"
#include "voyage/steps.h"

namespace voyage {

namespace {

// The sixteen pairs of the ship file: each value is a text or a number field.
struct Pair {
    std::string VoyageState::*text = nullptr;
    float VoyageState::*number = nullptr;
};

const Pair pairs[16] = {
    {&VoyageState::ship_name, nullptr},
    {nullptr, &VoyageState::size_value},
    {&VoyageState::sail_grade, nullptr},
    {&VoyageState::rig, nullptr},
    {nullptr, &VoyageState::port_seamanship},
    {nullptr, &VoyageState::starboard_seamanship},
    {nullptr, &VoyageState::port_shipwright},
    {nullptr, &VoyageState::starboard_shipwright},
    {nullptr, &VoyageState::port_hazard_rating},
    {nullptr, &VoyageState::starboard_hazard_rating},
    {nullptr, &VoyageState::hull_max},
    {nullptr, &VoyageState::hull_damage},
    {nullptr, &VoyageState::tightness_max},
    {nullptr, &VoyageState::tightness_damage},
    {nullptr, &VoyageState::rigging_max},
    {nullptr, &VoyageState::rigging_damage},
};

constexpr int ship_file = 1;

}  // namespace

void read_ship_file(VoyageState& s) {
    console::open_input("ship.dat", ship_file);
    console::end_step(201);

    unsigned step = 210;
    for (const Pair& pair : pairs) {
        console::skip_text_field(ship_file);  // the label
        // A failed label leaves the pair's value as it was.
        if (!console::step_failed()) {
            if (pair.text) s.*pair.text = console::input_text(ship_file);
            else s.*pair.number = console::input_number_field(ship_file);
        }
        console::end_step(++step);
    }

    console::close_file(ship_file);
    console::end_step(230);
}

}  // namespace voyage
