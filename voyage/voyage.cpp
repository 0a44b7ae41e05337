#include "voyage/voyage.h"

#include "console/runtime.h"

namespace voyage {

void voyage_main(VoyageState&) {
    console::clear_screen();
    console::print_line("Voyage");
    while (true) console::poll_key();
}

void voyage_main() {
    VoyageState s;
    voyage_main(s);
}

}  // namespace voyage
