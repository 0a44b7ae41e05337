#pragma once

// The outcome tables of the checks, one entry per result code in the order
// CS, MS, MF, CF.

#include <array>
#include <string_view>

namespace voyage::data {

enum ResultIndex { cs = 0, ms = 1, mf = 2, cf = 3 };

// The hazard check's gale and storm outcomes: the text, and which follow-up
// checks run (hull, flooding, rigging, crew, in this order).
struct HazardOutcome {
    std::string_view text;
    bool hull, flooding, rigging, crew;
};
inline constexpr std::array<HazardOutcome, 4> gale_outcomes = {{
    {"No problems", false, false, false, false},
    {"No problems", false, false, false, false},
    {"F R C1", false, true, true, true},
    {"H F R L C2", true, true, true, true},
}};
inline constexpr std::array<HazardOutcome, 4> storm_outcomes = {{
    {"No problems", false, false, false, false},
    {"F R C1", false, true, true, true},
    {"F R L C2", false, true, true, true},
    {"H F R L C3", true, true, true, true},
}};

// The hull check: tightness dice, then hull dice (six-sided).
struct HullOutcome {
    std::string_view text;
    int tightness_dice, hull_dice;
};
using HullTable = std::array<HullOutcome, 4>;
inline constexpr HullTable hull_reef = {{
    {"Tightness not compromised!", 0, 0},
    {"Tightness - 2D6 / Hull -1D6", 2, 1},
    {"Tightness - 4D6 / Hull -2D6", 4, 2},
    {"Tightness - 8D6 / Hull -4D6", 8, 4},
}};
inline constexpr HullTable hull_coast = {{
    {"Tightness not compromised!", 0, 0},
    {"Tightness - 1D6", 1, 0},
    {"Tightness - 2D6 / Hull -1D6", 2, 1},
    {"Tightness - 4D6 / Hull -2D6", 4, 2},
}};
inline constexpr HullTable hull_river = {{
    {"Tightness not compromised!", 0, 0},
    {"Tightness not compromised!", 0, 0},
    {"Tightness - 2D6", 2, 0},
    {"Tightness - 3D6 / Hull -1D6", 3, 1},
}};
inline constexpr HullTable hull_gale = {{
    {"Tightness not compromised!", 0, 0},
    {"Tightness not compromised!", 0, 0},
    {"Tightness -1D6", 1, 0},
    {"Tightness -3D6", 3, 0},
}};
inline constexpr HullTable hull_storm = {{
    {"Tightness not compromised!", 0, 0},
    {"Tightness - 1D6", 1, 0},
    {"Tightness - 2D6", 2, 0},
    {"Tightness - 4D6 / Hull -1D6", 4, 1},
}};

// The flooding check: the text, a fixed rise and dice to add.
struct FloodingOutcome {
    std::string_view text;
    float rise;
    int dice;
    float sides;
};
inline constexpr std::array<FloodingOutcome, 4> flooding_outcomes = {{
    {"Flooding averted!", 0, 0, 0},
    {"Flooding +1", 1, 0, 0},
    {"Flooding +1D3", 0, 1, 3},
    {"Flooding +2D4", 0, 2, 4},
}};

// The rigging check: six-sided dice added to the rigging damage.
struct RiggingOutcome {
    std::string_view text;
    int dice;
};
using RiggingTable = std::array<RiggingOutcome, 4>;
inline constexpr RiggingTable rigging_reef = {{
    {"Rigging damage averted!", 0}, {"Rigging - 2D6", 2}, {"Rigging - 3D6", 3}, {"Rigging - 5D6", 5},
}};
inline constexpr RiggingTable rigging_coast = {{
    {"Rigging damage averted!", 0}, {"Rigging - 1D6", 1}, {"Rigging - 2D6", 2}, {"Rigging - 3D6", 3},
}};
inline constexpr RiggingTable rigging_river = {{
    {"Rigging damage averted!", 0}, {"Rigging damage averted!", 0}, {"Rigging - 4D6", 4}, {"Rigging - 8D6", 8},
}};
inline constexpr RiggingTable rigging_gale = {{
    {"Rigging damage averted!", 0}, {"Rigging - 1D6", 1}, {"Rigging - 2D6", 2}, {"Rigging - 4D6", 4},
}};
inline constexpr RiggingTable rigging_storm = {{
    {"Rigging damage averted!", 0}, {"Rigging - 2D6", 2}, {"Rigging - 4D6", 4}, {"Rigging - 8D6", 8},
}};

inline constexpr std::array<std::string_view, 4> crew_outcomes = {
    "No crew casualties!", "No crew casualties!", "3D6 Injury", "Man Overboard!"};

// The repairs: the text and the change to the damage value.
struct RepairOutcome {
    std::string_view text;
    float change;
};
using RepairRow = std::array<RepairOutcome, 4>;
inline constexpr RepairRow flooding_repair = {{
    {"-2 Flooding", -2}, {"-1 Flooding", -1}, {"Flooding unchanged", 0}, {"Flooding +2", 2},
}};
inline constexpr RepairRow hull_repair = {{
    {"-2 Hulldamage", -2}, {"-1 Hulldamage", -1}, {"No hull repairs", 0}, {"Hulldamage +2", 2},
}};
inline constexpr RepairRow tightness_repair = {{
    {"+4 Tightness", -4}, {"+2 Tightness", -2}, {"No tightness repairs", 0}, {"Tightness -2", 2},
}};
inline constexpr RepairRow rigging_repair = {{
    {"+6 Rigging", -6}, {"+3 Rigging", -3}, {"No Rigging repairs", 0}, {"Rigging -2", 2},
}};

}  // namespace voyage::data
