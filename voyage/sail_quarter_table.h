#pragma once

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

}  // namespace voyage
