#include "console/precision.h"
#include "console/runtime.h"
#include "console/text.h"
#include "voyage/data/tables.h"
#include "voyage/dice.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {

bool is_waters_key(const std::string& key) { return key == "I" || key == "S" || key == "O" || key == "R"; }

void show_prompt(const VoyageState& s) {
    locate(24, 1);
    step(line::end_of_watch_name, [&] {
        print(" End of ");
        print(entry(s.watch_names, s.watch));
    });
    print("watch (I)nland, (S)heltered coast, (R)eef coast, (O)pen Sea");
}

void drift_weather_row(VoyageState& s) {
    const float drift = roll_die(10);
    if (drift == 1) s.weather_row = s.weather_row + 1;
    if (drift > 7) s.weather_row = s.weather_row - 1;
    if (drift == 10) s.weather_row = s.weather_row - 1;
    // The rows wrap round: after the last comes the first.
    constexpr float last_row = data::weather_rows;
    if (s.weather_row < 1) s.weather_row = last_row;
    if (s.weather_row > last_row) s.weather_row = 1;
}

// The watch wraps to 1, and the day advances, when its rise takes it to 7
// or more: a watch typed above 6 wraps at its first rise, one between whole
// numbers when it rises past 6 (6.5 wraps, 5.5 goes on to 6.5 and wraps a
// watch later), so the calendar is back on its six watches a day from the
// next day on.
// The day is tested only when it changes, and the month only when it
// changes: a day above 30 or a month above 12 typed at the start stands
// until then.
void advance_calendar(VoyageState& s) {
    s.watch = s.watch + 1;
    if (s.watch >= 7) {
        s.watch = 1;
        s.day = s.day + 1;
        if (s.day > 30) {
            s.day = 1;
            s.month = s.month + 1;
            if (s.month > 12) s.month = 1;
        }
    }
    step(line::season_of_new_month, [&] { s.season = entry(s.month_seasons, s.month); });
}

}  // namespace

void end_watch(VoyageState& s) {
    do {
        show_prompt(s);
        s.last_key = upper_case(wait_key());
    } while (!is_waters_key(s.last_key));
    drift_weather_row(s);
    advance_calendar(s);
}

}  // namespace voyage
