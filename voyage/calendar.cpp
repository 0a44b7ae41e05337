#include "console/runtime.h"
#include "voyage/data/tables.h"
#include "voyage/step_lines.h"
#include "voyage/steps.h"

namespace voyage {

using namespace console;

void enter_date(VoyageState& s) {
    for (std::size_t month = 1; month <= data::months.size(); ++month) {
        s.month_names[month] = data::months[month - 1].name;
        s.month_seasons[month] = data::months[month - 1].season;
    }

    clear_screen();
    print_line("Choose Month and Day");
    end_row();
    for (float k = 1; k <= 12; ++k) {
        print_using("##. ", {k});
        print_line(s.month_names[static_cast<std::size_t>(k)]);
    }
    end_row();

    s.month = input_number(" Month     : ");
    if (s.month == 0) s.month = 3;
    step(line::season_of_month, [&] { s.season = entry(s.month_seasons, s.month); });
    s.day = input_number(" Day       : ");
    if (s.day == 0) s.day = 30;
    s.watch = input_number(" Watch 1-6 : ");
    if (s.watch == 0) s.watch = 3;
}

void fill_watch_names(VoyageState& s) {
    for (std::size_t watch = 1; watch <= data::watch_names.size(); ++watch)
        s.watch_names[watch] = data::watch_names[watch - 1];
}

}  // namespace voyage
