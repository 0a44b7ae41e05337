/*
 * Draws the six headings around a centre mark, each with the number of hexes the movement buys
 * that way. draw_compass places the cursor and compass_entry prints there. Movement and direction
 * costs must be set beforehand.
 */
#include <array>

#include "console/precision.h"
#include "console/runtime.h"
#include "voyage/step_lines.h"
#include "voyage/sail_quarter_table.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

struct CompassPoint {
    const char* label;
    int row, col;
};

// From the origin at row 16, column 69, in the order N, NE, SE, S, SW, NW.
constexpr int origin_row = 16, origin_col = 69;
// The index is shared with s.direction_cost, so a changed order would put costs under the wrong
// headings.
constexpr std::array<CompassPoint, 6> points = {{
    {"N ", origin_row, origin_col},
    {"NE", origin_row + 2, origin_col + 4},
    {"SE", origin_row + 4, origin_col + 4},
    {"S ", origin_row + 6, origin_col},
    {"SW", origin_row + 4, origin_col - 4},
    {"NW", origin_row + 2, origin_col - 4},
}};

}  // namespace

void draw_compass(VoyageState& s) {
    static_assert(points.size() == std::tuple_size_v<decltype(s.direction_cost)>);
    for (std::size_t d = 0; d < points.size(); ++d) {
        locate(points[d].row, points[d].col);
        compass_entry(s, points[d].label, s.direction_cost[d]);
    }
    locate(origin_row + 3, origin_col);
    print("<O>");
}

void compass_entry(VoyageState& s, std::string_view label, float cost) {
    // A movement of 12 at cost 3 gives 4 hexes.
    const Single hexes = s.movement / cost;
    print(label);
    step(line::compass_hexes, [&] { print_using_line("#", {single(hexes + shown_hexes_nudge)}); });
}

}  // namespace voyage
