/*
 * Asks for the month, day and watch to start on and keeps them in the state. The built-in month
 * and watch names are copied there too, shifted so that they count from 1. The month table is
 * filled before the prompts because the season is read back from it.
 */
#include "console/runtime.h"
#include "voyage/data/tables.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

namespace {
// An empty entry (or 0) takes these: the Forenoon watch of 30 Kelen.
constexpr float default_month = 3, default_day = 30, default_watch = 3;
}  // namespace

void enter_date(VoyageState& s) {
    for (std::size_t month = 1; month <= data::months.size(); ++month) {
        s.month_names[month] = data::months[month - 1].name;
        s.month_seasons[month] = data::months[month - 1].season;
    }

    clear_screen();
    print_line("Choose Month and Day");
    end_row();
    for (std::size_t month = 1; month <= data::months.size(); ++month) {
        print_using("##. ", {Single(month)});
        print_line(s.month_names[month]);
    }
    end_row();

    s.month = input_number(" Month     : ");
    if (s.month == 0) s.month = default_month;
    // The default has to be in place first: an empty entry becomes month 3, Kelen, and so season
    // 1.
    step(line::season_of_month, [&] { s.season = entry(s.month_seasons, s.month); });
    s.day = input_number(" Day       : ");
    if (s.day == 0) s.day = default_day;
    s.watch = input_number(" Watch 1-6 : ");
    if (s.watch == 0) s.watch = default_watch;
}

void fill_watch_names(VoyageState& s) {
    for (std::size_t watch = 1; watch <= data::watch_names.size(); ++watch)
        s.watch_names[watch] = data::watch_names[watch - 1];
}

}  // namespace voyage
