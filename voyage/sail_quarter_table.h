#pragma once

#include "console/precision.h"
#include "voyage/state.h"

namespace voyage {

// What a number of sail quarters brings at a wind strength: the movement
// points and, in a gale or a storm, the hazard modifier before flooding.
struct SailChoice {
    float movement = 0;
    float hazard_modifier = 0;
};

// 0 to 4 quarters: calm when the wind strength is not above 0, light wind
// when not above 1, steady wind when not above 2, the gale row when not above
// 3, else the storm row.
SailChoice sail_choice(float wind_strength, float quarters);

// Anchoring: the storm's values above wind strength 3, else the gale's.
SailChoice anchor_choice(float wind_strength);

// The sail quarters that the rigging left can carry, 1 to 4.
float sail_quarters_available(const VoyageState& s);

// A hazard modifier with the flooding's share: 5 for each point of flooding.
inline console::extended with_flooding(console::extended modifier, const VoyageState& s) {
    return modifier + 5 * s.flooding;
}

// Added (as a double) to a number of hexes before the template shows it.
constexpr double shown_hexes_nudge = 0.01;

}  // namespace voyage
