#pragma once

#include "voyage/state.h"

namespace voyage {

// The program's main routine: sets up the screen, runs the set-up steps and
// then plays watch after watch until the program ends inside it.
void voyage_main();
// The same on a state that the caller keeps (tests read it afterwards).
void voyage_main(VoyageState& s);

}  // namespace voyage
