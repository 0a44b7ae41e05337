#include <cmath>

#include "console/precision.h"
#include "console/runtime.h"
#include "console/text.h"
#include "voyage/data/tables.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

void build_ship_types(VoyageState& s) {
    s.ship_types[0] = {s.ship_name, s.size_value, s.sail_grade, s.hull_max, s.tightness_max, s.rigging_max, s.rig};
    for (std::size_t k = 1; k < s.ship_types.size(); ++k) {
        const data::ShipTypeRow& row = data::ship_types[k - 1];
        s.ship_types[k] = {std::string(row.name), row.size_value, std::string(row.sail_grade),
                           row.hull_max, row.tightness_max, row.rigging_max, std::string(row.rig)};
    }
}

// The values of the chosen ship type, in this order. Each copy is a step of
// its own: an entry outside the list is an error at every copy, and going on
// takes entry 0, the ship of the file.
struct ChosenValue {
    line::Line line;
    void (*copy)(VoyageState& s, const ShipType& type);
};

constexpr ChosenValue chosen_values[] = {
    {line::chosen_sail_grade, [](VoyageState& s, const ShipType& t) { s.sail_grade = t.sail_grade; }},
    {line::chosen_tightness_max, [](VoyageState& s, const ShipType& t) { s.tightness_max = t.tightness_max; }},
    {line::chosen_rigging_max, [](VoyageState& s, const ShipType& t) { s.rigging_max = t.rigging_max; }},
    {line::chosen_ship_name, [](VoyageState& s, const ShipType& t) { s.ship_name = t.name; }},
    {line::chosen_rig, [](VoyageState& s, const ShipType& t) { s.rig = t.rig; }},
    {line::chosen_hull_max, [](VoyageState& s, const ShipType& t) { s.hull_max = t.hull_max; }},
    {line::chosen_ship_modifier,
     [](VoyageState& s, const ShipType& t) { s.ship_modifier = (t.size_value - 5) * 5; }},
};

// Three entries of 26 columns to a row: rows 1 to 14.
void show_ship_list(const VoyageState& s) {
    for (std::size_t number = 0; number < s.ship_types.size(); ++number) {
        const ShipType& type = s.ship_types[number];
        const Single k = number;
        print_using("##. ", {k});
        print(type.name, space(14 - static_cast<long>(type.name.size())), left(type.rig, 1), "-",
              type.sail_grade, "     ");
        const extended third = (k + 1) / 3;
        if (third == std::floor(third)) end_row();
    }
}

}  // namespace

void choose_ship_type(VoyageState& s) {
    build_ship_types(s);
    show_ship_list(s);
    end_row();
    end_row();
    s.ship_number = input_number(" Choose a shiptype ? ");
    for (const ChosenValue& value : chosen_values)
        step(value.line, [&] { value.copy(s, entry(s.ship_types, s.ship_number)); });
}

}  // namespace voyage
