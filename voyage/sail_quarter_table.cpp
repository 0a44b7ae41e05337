/*
 * Turns a wind strength and a number of sail quarters into movement points and a hazard modifier
 * by indexing a fixed row, and derives from the rigging damage how many quarters can still be set.
 */
#include "voyage/sail_quarter_table.h"

#include <array>
#include <cstddef>

namespace voyage {

namespace {

using Row = std::array<float, 5>;  // 0 to 4 quarters

constexpr Row calm_movement = {0, 0, 0, 1, 2};
constexpr Row light_movement = {0, 1, 2, 3, 4};
constexpr Row steady_movement = {0, 2, 4, 6, 8};
constexpr Row gale_movement = {0, 3, 5, 7, 9};
constexpr Row gale_hazard = {25, 5, 10, 15, 20};
constexpr Row storm_movement = {0, 3, 5, 7, 9};
constexpr Row storm_hazard = {50, 10, 20, 30, 40};

constexpr SailChoice gale_anchor = {0, 0};
constexpr SailChoice storm_anchor = {0, 5};

}  // namespace

SailChoice sail_choice(float wind_strength, float quarters) {
    // Indexes a five-entry row unchecked, so the quarters must be 0 to 4; a fraction is cut off.
    const auto q = static_cast<std::size_t>(quarters);
    if (wind_strength <= 0) return {calm_movement[q], 0};
    if (wind_strength <= 1) return {light_movement[q], 0};
    if (wind_strength <= 2) return {steady_movement[q], 0};
    if (wind_strength <= 3) return {gale_movement[q], gale_hazard[q]};
    return {storm_movement[q], storm_hazard[q]};
}

SailChoice anchor_choice(float wind_strength) { return wind_strength > 3 ? storm_anchor : gale_anchor; }

float sail_quarters_available(const VoyageState& s) {
    // Each lower limit overwrites the one before: with a maximum of 10 and damage of 5, the share
    // 0.5 gives 3, then 2, and stops there.
    const console::extended left_share = (s.rigging_max - s.rigging_damage) / s.rigging_max;
    float quarters = 4;
    if (left_share < 0.8f) quarters = 3;
    if (left_share < 0.6f) quarters = 2;
    if (left_share < 0.4f) quarters = 1;
    return quarters;
}

}  // namespace voyage
