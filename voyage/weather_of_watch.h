#pragma once

#include "console/runtime.h"
#include "voyage/state.h"

namespace voyage {

// The weather row of the watch: season `season`, row `weather_row`.
inline const WeatherRow& weather_of_watch(const VoyageState& s) {
    return console::entry(console::entry(s.weather_table, s.season), s.weather_row);
}

}  // namespace voyage
