#pragma once

#include "console/runtime.h"
#include "voyage/state.h"
#include "voyage/step_lines.h"

namespace voyage {

// The weather row of the watch, season `season` and row `weather_row`, as
// the step numbered `line`.
inline const WeatherRow& weather_of_watch(const VoyageState& s, line::Line line) {
    return console::step(line, [&]() -> const WeatherRow& {
        return console::entry(console::entry(s.weather_table, s.season), s.weather_row);
    });
}

}  // namespace voyage
